// gen.h - the content generator: the art department of the game.
//
// halvoran_gen writes every package file into the package directory. The design
// data are text files under content/data: manifest.txt names every package file
// and the data file it is made from:
//   sheet    a sprite sheet: a picture list gives, group by group, every picture's
//            number, size, pivot, the drawing that paints it and what it shows;
//   figure   an animated figure's motion set: its parts (each stored turned in
//            steps of 90 / angles degrees, once per skin), the skeleton that joins
//            them, poses and animations (figure.cpp);
//   heroes, enemies, skills
//            the hero and enemy tables of entry 4 of "play.mot" and "menu.mot", the
//            skill records of the motion sets (castdata.cpp);
//   strings  a strings file of one language: every text the game draws, keyed
//            by its English text (strings.cpp);
//   effects  the shared effect set: one line per effect animation, each frame a
//            picture of its own (effects.cpp);
//   map      a battlefield map file: tile grids and zones (mapdata.cpp);
//   sounds, music
//            the effects "n.ogg" and the music tracks "bgm_0n.mp3", synthesised
//            from recipes and scores (sound.h).
// The drawings are C++ functions (draw_*.cpp) registered by name in drawings.cpp,
// painted with Cairo in the house style of paint.h. Output is deterministic: the
// same bytes on every run.
#ifndef HALVORAN_CONTENT_GEN_H
#define HALVORAN_CONTENT_GEN_H

#include <cairo.h>

#include <string>
#include <vector>

#include "gen/sound.h"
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
    std::vector<int> hitAt;      // the frames that carry the hit box
};

// A colouring of a figure whose images repeat at an offset (skins).
struct SkinDef {
    int offset;
    std::string name, what;
};

// One skill record of a motion set as the manifest lists it.
struct SkillDoc {
    int number;
    std::string what;
    int line;
    std::string file;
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
    std::vector<SkinDef> skins;  // empty: one colouring
    std::vector<SkillDoc> skillDocs;
    // A table of fixed-size records in entry 4 (the hero and enemy tables).
    Bytes table;
    std::string tableKind;       // "heroes", "enemies" or "stages"; empty: none
    std::string tableWhat;       // the stage table's description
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

// One row of the hero or the enemy table: its values by column name.
struct TableRow {
    int kind;
    std::string key;             // hero rows: the name key
    std::vector<int> values;     // in the order of the table's columns
    std::string what;
    int line;
};

struct TableDef {
    std::string kind;            // "heroes" or "enemies"
    std::string list, what, mot;
    std::vector<std::string> columns;  // the numeric columns, in the data file's order
    std::vector<TableRow> rows;
};

struct StringDef {
    std::string key, text;       // as written: a backslash-n stands for a line break
    int line;                    // in the data file, for messages
};

// One strings file of the package: "key" = "text"; pairs in the English order.
struct StringsFileDef {
    std::string file;            // "Localizable_english.txt"
    std::string language;        // "en", "ko", "ja"
    std::string list;            // data file name
    std::string what;
    std::vector<StringDef> texts;
};

struct ContentDef {
    std::vector<SheetDef> sheets;
    std::vector<MapFileDef> maps;
    std::vector<TableDef> tables;
    std::vector<StringDef> strings;  // the English texts: the key set of every language
    std::string stringsList, stringsWhat;
    std::vector<StringsFileDef> stringsFiles;
    std::vector<SoundSetDef> soundSets;  // the effects (sound.h)
    std::vector<MusicSetDef> musicSets;  // the music tracks
};

// ------------------------------------------------------------------ design data
int  LoadManifest(const std::string& dataDir, ContentDef* content);  // 1 ok
int  LoadPictureList(const std::string& dataDir, SheetDef* sheet);   // 1 ok
int  LoadFigure(const std::string& dataDir, SheetDef* sheet);        // 1 ok
int  LoadEffects(const std::string& dataDir, SheetDef* sheet);       // 1 ok
int  LoadMapData(const std::string& dataDir, MapFileDef* map);       // 1 ok
// The cast (castdata.cpp): the hero or enemy table of a sheet's entry 4, the skill
// records of the motion sets, and the checks that tie them together (every row's
// set, skin and skill exist, every key the tables name has a text).
int  LoadTable(const std::string& dataDir, const std::string& kind, SheetDef* sheet, TableDef* table);
int  LoadSkills(const std::string& dataDir, const std::string& file, ContentDef* content);  // 1 ok
int  CheckCast(const ContentDef& content);  // 1 when every cross-reference holds
// The strings files (strings.cpp): a data file of KEY<TAB>TEXT lines per language,
// the English one first; every language holds the English key set, and every text
// keeps its key's conversions and what the game's parser can carry (no double
// quote, no backslash but the line break).
int  LoadStrings(const std::string& dataDir, StringsFileDef* file);  // 1 ok
int  CheckStrings(const ContentDef& content);  // 1 when every language holds every key
int  BuildStringsFile(const StringsFileDef& file, const std::string& outDir);  // 1 ok
std::string StringsManifest(const ContentDef& content);  // the files and every key's texts
int  TableValue(const TableDef& table, const TableRow& row, const char* column);  // 0 when absent
std::string CastManifest(const ContentDef& content);  // the tables and the skill records
void SkillManifest(const SheetDef& sheet, std::string* md);  // a set's skill records

// ------------------------------------------------------------------ drawings
const DrawingDef* FindDrawing(const std::string& name);  // null when unknown

// ------------------------------------------------------------------ output
// Packs, paints and writes <mot> and its texture into outDir; 1 ok.
int  BuildSheet(SheetDef* sheet, const std::string& outDir);
int  BuildMapFile(const MapFileDef& map, const std::string& outDir);  // 1 ok
// The sheet's pictures packed and painted into its texture (the caller destroys
// it); null on failure.
cairo_surface_t* PaintSheet(SheetDef* sheet, std::vector<struct SheetPic>* pics);
// Preview sheets for the art department: every kind of the hero and enemy tables
// in its main poses (`--lineup`), or every frame of one motion set, in one skin
// (`--frames`). 1 ok.
int  WriteLineup(ContentDef* content, const std::string& png);
int  WriteFrameSheet(ContentDef* content, int motion, int skin, double scale, int anim,
                     const std::string& png);  // anim -1: all
// The cast the portrait drawings paint the kinds from (set before building).
void SetPortraitCast(ContentDef* content);
// Previews for the art department: the 8 world-map tiles assembled with the spot
// pictures on the stage spots, and the item and map icons of the menu sheet. 1 ok.
int  WriteWorldPreview(ContentDef* content, const std::string& png);
int  WriteIconPreview(ContentDef* content, const std::string& png);
// The content manifest in Markdown: every file, group, picture and animation.
std::string ManifestMarkdown(const ContentDef& content);

#endif
