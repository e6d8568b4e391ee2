// motfile.h - MotFile sprite sheets and the image registry.
//
// A sprite sheet is one texture picture plus a MotFile (a MixFile whose entries
// have fixed roles: 0 motion frames, 1 motion sequences, 2 the image directory,
// 3 an information block, 4 a table of fixed-size records). Loading an image group
// fills a table of _IMAGE records; an image names its texture by slot number in
// the 255-slot registry g_Texture, so it is a small plain value.
#ifndef HALVORAN_RESOURCES_MOTFILE_H
#define HALVORAN_RESOURCES_MOTFILE_H

#include <stdint.h>

#include "resources/mixfile.h"

// One picture: a rectangle of a texture and its pivot.
struct _IMAGE {
    int32_t x, y, w, h;          // texture pixels, origin top-left
    float anchorX, anchorY;      // pivot as fractions; anchorY measured upwards
    int32_t texture;             // 1-based slot of g_Texture; 0: no picture
};

enum { TEXTURE_SLOTS = 255, TEXTURE_NAME_LEN = 51, MOTFILE_NAME_LEN = 64, MOTFILE_ENTRIES = 5 };
enum { IMAGE_TABLE_LEN = 256 };  // records of a full image table; the loaders never write more

struct TextureSlot {
    uint8_t used;
    char name[TEXTURE_NAME_LEN];
    int engineTexture;           // engine texture id, 0 when the picture is missing
};
extern TextureSlot g_Texture[TEXTURE_SLOTS + 1];  // index 1..255

struct MotEntry {
    void* data;                  // owned copy of the entry, or null
    int32_t size;
};

struct MotFile {
    char name[MOTFILE_NAME_LEN];
    MotEntry entry[MOTFILE_ENTRIES];
};

// ------------------------------------------------------------------ image tables
extern _IMAGE imgLogo[32];       // "logo.mot" group 0
extern _IMAGE imgRect[4];        // "logo.mot" group 1: entry 0 is a white 100 x 100
extern _IMAGE imgEvent[256];     // "event.mot" group 0
extern _IMAGE imgNum[256];       // "play.mot" group 0: the digit fonts
extern _IMAGE imgNumIcon[256];   // "play.mot" group 1: signs beside numbers
extern _IMAGE imgPlay[256];      // "play.mot" group 2: the battle sheet
extern _IMAGE imgMenu[256];      // "menu.mot" group 0
extern _IMAGE imgMenuIcon[256];  // "menu.mot" group 1
extern _IMAGE imgMenuIcon2[256]; // "menu.mot" group 2
extern _IMAGE imgOpUI[256];      // "menu.mot" group 3: the options panel
extern _IMAGE imgEnemyIcon[256]; // "iconui.mot" group 0
extern _IMAGE imgItemIcon[256];  // "iconui.mot" group 1
extern _IMAGE imgTitle[256];     // "title.mot" group 0
extern _IMAGE imgClear[256];     // "clear.mot" group 0
extern _IMAGE imgTuto[256];      // "tutorial.mot" group 0
extern _IMAGE imgWorld[256];     // "worldmap_00.mot" group 0
extern _IMAGE imgOver[256];      // "gameover.mot" group 0
extern _IMAGE imgEnding[32];     // "ending.mot" group 0

// ------------------------------------------------------------------ loading images
// A table holds IMAGE_TABLE_LEN records unless a length is given; shorter tables
// (imgLogo, imgRect, imgEnding) go through the ...Table... forms, which never write
// past tableLen records whatever the file holds.
void M_LoadImageAllFromMotFile(const char* name, int group, _IMAGE* table);  // every image
void M_LoadImageFromMotFile(const char* name, int group, _IMAGE* table, int index);  // -1: all
void LoadImageFromMotFile(const char* name, int group, _IMAGE* table, int index);  // the same
void LoadImageAllFromMotFile(const char* name, int group, _IMAGE* table);  // the same
void M_LoadImageTableFromMotFile(const char* name, int group, _IMAGE* table,
                                 int tableLen);  // every image, at most tableLen of them
void M_LoadImageFromRes(const char* name, const void* directory, int size, int group,
                        _IMAGE* table, int index);  // index < 0: image i -> table[i], else -> table[0]
void M_LoadImageTableFromRes(const char* name, const void* directory, int size, int group,
                             _IMAGE* table, int index, int tableLen);  // bounded by tableLen
int  M_LoadImageFromMixFile(MixFile* group, _IMAGE* image, int i);  // 1 when description i was read
void M_MakeImage(_IMAGE* image, float x, float y, float w, float h, float pivotX, float pivotY,
                 const char* texture);   // nothing before the draw layer exists
int  InsertMTexture(const char* name);   // registry slot 1..255, 0 when full
void InitTextureRegistry();              // clears every slot (InitGraphic)
void InitImage(_IMAGE* image);
void FreeImage(_IMAGE* image);
int  GetImageWidth(_IMAGE* image);

// ------------------------------------------------------------------ MotFile records
int  LoadMotFile(MotFile* mot, const char* name);       // 0, or -1 when missing
int  LoadInfoMotFile(MotFile* mot, const char* name);   // entry 3 only
int  LoadTableMotFile(MotFile* mot, const char* name);  // entry 4 only
void InitMotFile(MotFile* mot);
void FreeMotFile(MotFile* mot);

#endif
