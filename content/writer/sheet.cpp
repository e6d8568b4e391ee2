// sheet.cpp - shelf packing and drawing of sprite sheets.
#include "writer/sheet.h"

#include <stdint.h>
#include <string.h>

#include <algorithm>

// Lays pictures out on shelves and renders them into one cairo surface. PackSheet has to run
// first, because DrawSheet clips, translates and fills gutters by the x and y it sets, within the
// height it returns. DrawSheet finishes all cairo drawing before it copies edge pixels in memory,
// and WriteSheetPng saves the result.
int PackSheet(std::vector<SheetPic>* pics, int sheetW, int* sheetH) {
    std::vector<int> order(pics->size());
    for (size_t i = 0; i < order.size(); i++) {
        const SheetPic& p = (*pics)[i];
        if (p.w < 1 || p.h < 1 || p.w > SHEET_MAX_PICTURE || p.h > SHEET_MAX_PICTURE) return 0;
        // The gutter counts on both sides, so a picture 255 wide needs a sheet of at least 257.
        // This also ensures that each cell fits on a fresh shelf.
        if (p.w + 2 * SHEET_PAD > sheetW) return 0;
        order[i] = (int)i;
    }
    // Tallest first, then widest; the index keeps the order fixed between runs.
    std::stable_sort(order.begin(), order.end(), [pics](int a, int b) {
        const SheetPic& pa = (*pics)[a];
        const SheetPic& pb = (*pics)[b];
        if (pa.h != pb.h) return pa.h > pb.h;
        return pa.w > pb.w;
    });

    int x = 0, y = 0, shelfH = 0;
    for (int i : order) {
        SheetPic& p = (*pics)[i];
        int cellW = p.w + 2 * SHEET_PAD, cellH = p.h + 2 * SHEET_PAD;
        // With a sheet 256 wide and cells of 102, two fit at x 0 and 102; the third would end at
        // 306 and opens a new shelf below the tallest cell so far.
        if (x + cellW > sheetW) {
            y += shelfH;
            x = 0;
            shelfH = 0;
        }
        p.x = x + SHEET_PAD;
        p.y = y + SHEET_PAD;
        x += cellW;
        shelfH = std::max(shelfH, cellH);
    }
    *sheetH = (y + shelfH + 3) & ~3;
    // Only an empty list gets here with 0, since a cell is at least 3 high and rounds up to 4.
    if (*sheetH == 0) *sheetH = 4;
    return 1;
}

// Repeats the outermost rows and columns of a picture into its gutter.
static void FillGutter(uint8_t* px, int stride, int sheetW, int sheetH, const SheetPic& p) {
    for (int k = 1; k <= SHEET_PAD; k++) {
        int top = p.y - k, bottom = p.y + p.h - 1 + k;
        if (top >= 0) memcpy(px + top * stride + p.x * 4, px + p.y * stride + p.x * 4, p.w * 4);
        if (bottom < sheetH)
            memcpy(px + bottom * stride + p.x * 4, px + (p.y + p.h - 1) * stride + p.x * 4, p.w * 4);
    }
    // The span includes the gutter rows filled above, so the corners receive the picture's corner
    // pixels. The order of the two loops matters for this.
    int y0 = std::max(0, p.y - SHEET_PAD), y1 = std::min(sheetH - 1, p.y + p.h - 1 + SHEET_PAD);
    for (int yy = y0; yy <= y1; yy++) {
        uint8_t* row = px + yy * stride;
        for (int k = 1; k <= SHEET_PAD; k++) {
            int left = p.x - k, right = p.x + p.w - 1 + k;
            if (left >= 0) memcpy(row + left * 4, row + p.x * 4, 4);
            if (right < sheetW) memcpy(row + right * 4, row + (p.x + p.w - 1) * 4, 4);
        }
    }
}

cairo_surface_t* DrawSheet(const std::vector<SheetPic>& pics, int sheetW, int sheetH,
                           SheetDrawFn draw, void* user) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sheetW, sheetH);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    cairo_t* cr = cairo_create(s);
    for (size_t i = 0; i < pics.size(); i++) {
        const SheetPic& p = pics[i];
        cairo_save(cr);
        cairo_rectangle(cr, p.x, p.y, p.w, p.h);
        cairo_clip(cr);
        cairo_translate(cr, p.x, p.y);
        draw(cr, (int)i, user);
        cairo_restore(cr);
    }
    // A cairo context keeps its first error, so one check covers all the draw calls.
    int ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    if (!ok) {
        cairo_surface_destroy(s);
        return nullptr;
    }

    // Cairo must finish pending drawing before the pixels are touched directly, and be told
    // afterwards that they changed.
    cairo_surface_flush(s);
    uint8_t* px = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (const SheetPic& p : pics) FillGutter(px, stride, sheetW, sheetH, p);
    cairo_surface_mark_dirty(s);
    return s;
}

int WriteSheetPng(cairo_surface_t* surface, const std::string& path) {
    return cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}
