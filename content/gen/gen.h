// gen.h - the content generator: the art department of the game.
//
// halvoran_gen writes every package file into the package directory. The design
// data are text files under content/data: manifest.txt names the sheets, and each
// sheet's picture list gives, group by group, every picture's number, size, pivot,
// the drawing that paints it and what it shows. The drawings are C++ functions
// (draw_*.cpp) registered by name in drawings.cpp, painted with Cairo in the house
// style of paint.h. Adding a sheet is a line in manifest.txt, its picture list and
// its drawing functions. Output is deterministic: the same bytes on every run.
#ifndef HALVORAN_CONTENT_GEN_H
#define HALVORAN_CONTENT_GEN_H

#include <cairo.h>

#include <string>
#include <vector>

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
    std::string what;            // what it shows (manifest)
    int line;                    // in the picture list, for messages
};

struct GroupDef {
    int group;
    std::string table;           // the game's image table filled from it
    std::string what;
};

struct SheetDef {
    std::string mot;             // "logo.mot"; the texture is "logo.png"
    int textureW;
    std::string list;            // picture list file name
    std::string what;
    std::vector<GroupDef> groups;
    std::vector<PictureDef> pictures;
    int textureH;                // after packing
};

// ------------------------------------------------------------------ design data
int  LoadManifest(const std::string& dataDir, std::vector<SheetDef>* sheets);  // 1 ok
int  LoadPictureList(const std::string& dataDir, SheetDef* sheet);              // 1 ok

// ------------------------------------------------------------------ drawings
const DrawingDef* FindDrawing(const std::string& name);  // null when unknown

// ------------------------------------------------------------------ output
// Packs, paints and writes <mot> and its texture into outDir; 1 ok.
int  BuildSheet(SheetDef* sheet, const std::string& outDir);
// The content manifest in Markdown: every sheet, group and picture.
std::string ManifestMarkdown(const std::vector<SheetDef>& sheets);

#endif
