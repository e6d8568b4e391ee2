// sheet.h - packs the pictures of a sprite sheet into one texture and draws them.
//
// Every sheet's pictures share one texture so that consecutive sprites batch. The
// packer puts pictures on shelves (tallest first), each inside a gutter of
// SHEET_PAD pixels that repeats the picture's edge pixels, so that filtered or
// scaled drawing never pulls in a neighbour or a transparent seam.
#ifndef HALVORAN_CONTENT_SHEET_H
#define HALVORAN_CONTENT_SHEET_H

#include <cairo.h>

#include <string>
#include <vector>

enum { SHEET_PAD = 1, SHEET_MAX_PICTURE = 255 };

struct SheetPic {
    int w, h;                    // picture size in pixels, 1..255 each
    int x, y;                    // top-left in the texture; set by PackSheet
};

// Places every picture; the texture is `sheetW` wide and *sheetH high (a multiple
// of 4). 1 ok, 0 when a picture has a bad size or is wider than the sheet.
int  PackSheet(std::vector<SheetPic>* pics, int sheetW, int* sheetH);

// Draws picture `index` with the origin at its top-left corner, clipped to it.
typedef void (*SheetDrawFn)(cairo_t* cr, int index, void* user);
// A transparent ARGB32 surface with every packed picture drawn and its gutter
// filled; null on failure. The caller destroys it.
cairo_surface_t* DrawSheet(const std::vector<SheetPic>& pics, int sheetW, int sheetH,
                           SheetDrawFn draw, void* user);
int  WriteSheetPng(cairo_surface_t* surface, const std::string& path);  // 1 ok

#endif
