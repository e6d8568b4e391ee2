// gen.h - the content generator: the art department of the game.
//
// halvoran_gen writes every package file into the package directory. The design
// data are text files under content/data: manifest.txt names every package file
// and the data file it is made from:
//   sheet    a sprite sheet: a picture list gives, group by group, every picture's
//            number, size, pivot, the drawing that paints it and what it shows;
//   figure   an animated figure's motion set: its parts (each stored turned in
//            15-degree steps), the skeleton that joins them, poses, animations and
//            skill records (figure.cpp);
//   effects  the shared effect set: one line per effect animation, each frame a
//            picture of its own (effects.cpp);
//   map      a battlefield map file: tile grids and zones (mapdata.cpp).
// The drawings are C++ functions (draw_*.cpp) registered by name in drawings.cpp,
// painted with Cairo in the house style of paint.h. Output is deterministic: the
// same bytes on every run.
#ifndef HALVORAN_CONTENT_GEN_H
#define HALVORAN_CONTENT_GEN_H

#include <cairo.h>

#include <string>
#include <vector>

#include "writer/avtwriter.h"
#include "writer/mapwriter.h"

// Paints a picture of w x h pixels with its top-left corner at the origin. A
// picture cut from a larger drawing gets that drawing's size; the context is then
// offset and clipped to the piece.
typedef void (*DrawingFn)(cairo_t* cr, double w, double h, const std::string& arg);

struct DrawingDef {
    const char* name;
    DrawingFn fn;
};

struct PictureDef {
    int group, index;
    int w, h;                    // texture pixels, 1..255
    int pivotX, pivotY;          // from the top-left corner, -128..127
    std::string drawing;         // name in the drawing table
    std::string arg;             // free option passed to the drawing ("arg=...")
    int partW, partH;            // size of the whole drawing; 0: the picture itself
    int partX, partY;            // this picture's offset inside the whole drawing
    // A turned picture: the drawing is made srcW x srcH with its pivot at
    // (srcPivotX, srcPivotY) and turned counter-clockwise by `turn` degrees about
    // it; 0 x 0 when the picture is drawn as it is.
    int srcW, srcH, srcPivotX, srcPivotY;
    double turn;
    std::string what;            // what it shows (manifest)
    int line;                    // in the data file, for messages
};

struct GroupDef {
    int group;
    std::string table;           // the game's image table filled from it
    std::string what;
};

// One animation of a motion set as the manifest lists it.
struct AnimDoc {
    int number;
    std::string name;
    int frames, next, kind, hitFrames;
    std::string what;
};

struct SheetDef {
    std::string kind;            // "sheet", "figure" or "effects"
    std::string mot;             // "logo.mot"; the texture is "logo.png"
    int textureW;
    std::string list;            // data file name
    std::string what;
    std::vector<GroupDef> groups;
    std::vector<PictureDef> pictures;
    int textureH;                // after packing
    // Motion sets (figures and effects):
    int hasMotion;
    int motionNumber;            // "avt_%d.mot"; -1 for the effect set
    AvtMotion motion;
    std::vector<AnimDoc> anims;
    std::string motionWhat;
};

struct MapDoc {
    int number;
    std::string what;
    std::vector<std::string> zones;  // one line per zone
};

struct MapFileDef {
    std::string file;            // "world1.mix"
    std::string list;            // data file name
    std::string what;
    std::vector<int> firstMaps;  // per group
    std::vector<std::string> groupWhat;
    std::vector<MapDef> maps;
    std::vector<MapDoc> docs;
};

struct ContentDef {
    std::vector<SheetDef> sheets;
    std::vector<MapFileDef> maps;
};

// ------------------------------------------------------------------ design data
int  LoadManifest(const std::string& dataDir, ContentDef* content);  // 1 ok
int  LoadPictureList(const std::string& dataDir, SheetDef* sheet);   // 1 ok
int  LoadFigure(const std::string& dataDir, SheetDef* sheet);        // 1 ok
int  LoadEffects(const std::string& dataDir, SheetDef* sheet);       // 1 ok
int  LoadMapData(const std::string& dataDir, MapFileDef* map);       // 1 ok

// ------------------------------------------------------------------ drawings
const DrawingDef* FindDrawing(const std::string& name);  // null when unknown

// ------------------------------------------------------------------ output
// Packs, paints and writes <mot> and its texture into outDir; 1 ok.
int  BuildSheet(SheetDef* sheet, const std::string& outDir);
int  BuildMapFile(const MapFileDef& map, const std::string& outDir);  // 1 ok
// The content manifest in Markdown: every file, group, picture and animation.
std::string ManifestMarkdown(const ContentDef& content);

#endif
