// draw_numbers.cpp - play.mot groups 0 and 1: the digit fonts and the signs beside
// numbers.
//
// Digits are bold blocks on a pixel grid: every filled cell of a glyph's pattern is
// `cell` pixels square, the whole shape wrapped in an ink border `ink` pixels
// thick (so counters narrower than two borders close up dark and the number reads
// on any ground) and filled in two tones, lit above the middle, shaded below. A
// glyph is exactly its pattern plus the border, so when the number painter
// advances by the width - 1 two neighbouring digits share one column of ink.
#include <stdlib.h>
#include <string.h>

#include "gen/draws.h"
#include "gen/paint.h"

namespace {
// The round digits, 5 x 6 cells: at one pixel a cell the small numbers over bodies
// (font 2), at two the counts on badges and slots (font 6).
const char* const SMALL[10][6] = {
    {".###.", "##.##", "##.##", "##.##", "##.##", ".###."},
    {"..##.", ".###.", "..##.", "..##.", "..##.", ".####"},
    {"####.", "...##", "..##.", ".##..", "##...", "#####"},
    {"####.", "...##", ".###.", "...##", "...##", "####."},
    {"##.##", "##.##", "##.##", "#####", "...##", "...##"},
    {"#####", "##...", "####.", "...##", "...##", "####."},
    {".###.", "##...", "####.", "##.##", "##.##", ".###."},
    {"#####", "...##", "..##.", "..##.", ".##..", ".##.."},
    {".###.", "##.##", ".###.", "##.##", "##.##", ".###."},
    {".###.", "##.##", "##.##", ".####", "...##", ".###."},
};

// The block digits, 6 x 8 cells: at one pixel a cell the battle's numbers (the
// HUD, spirit, costs short of spirit, gains), at two the large numbers (result
// rows and total, prices, day numbers, the endless floor).
const char* const BLOCK[10][8] = {
    {".####.", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##", ".####."},
    {"..##..", ".###..", "####..", "..##..", "..##..", "..##..", "..##..", "######"},
    {".####.", "##..##", "....##", "...##.", "..##..", ".##...", "##....", "######"},
    {".####.", "##..##", "....##", "..###.", "....##", "....##", "##..##", ".####."},
    {"##..##", "##..##", "##..##", "######", "....##", "....##", "....##", "....##"},
    {"######", "##....", "##....", "#####.", "....##", "....##", "##..##", ".####."},
    {".####.", "##....", "##....", "#####.", "##..##", "##..##", "##..##", ".####."},
    {"######", "....##", "....##", "...##.", "..##..", "..##..", "..##..", "..##.."},
    {".####.", "##..##", "##..##", ".####.", "##..##", "##..##", "##..##", ".####."},
    {".####.", "##..##", "##..##", ".#####", "....##", "....##", "##..##", ".####."},
};

// The signs, white in an ink border like the HUD digits they mostly stand beside:
// plus, minus, slash, colon. The minus keeps a clear row above its bar: drawn 2
// points lower than the digits, the bar then sits on the block digits' middle rows.
const char* const PLUS[] = {"..##..", "..##..", "######", "######", "..##..", "..##.."};
const char* const MINUS[] = {".....", "#####", "#####"};
const char* const SLASH[] = {"..##", "..##", ".##.", ".##.", "##..", "##.."};
const char* const COLON[] = {"##", "##", "..", "..", "##", "##"};

enum { NUM_FONT_COUNT = 11 };

struct NumStyle {
    const char* const* rows;  // the first row of digit 0; digits follow one another
    int count;                // rows per glyph
    int cell, ink;            // pixels
    uint32_t lit, shade, edge;  // edge 0: no bright top edge
};

const uint32_t WHITE_SHADE = 0xCDD6E0, GOLD_LIT = 0xFFDF6A, GREEN_LIT = 0x9CF06A, GREEN = 0x3FB04A;

// Font f is entry f, with the ground it is read on: the ink border carries each on
// light and dark grounds alike.
const NumStyle styles[NUM_FONT_COUNT] = {
    {&BLOCK[0][0], 8, 2, 1, CREAM, CREAM_SHADE, WHITE},      // result rows, on leather
    {&BLOCK[0][0], 8, 2, 1, RED_HI, RED, FIRE_HI},           // result total, on gold
    {&SMALL[0][0], 6, 1, 1, WHITE, WHITE_SHADE, 0},          // over bodies
    {&BLOCK[0][0], 8, 1, 1, WHITE, WHITE_SHADE, 0},          // HUD, on dark plates
    {&BLOCK[0][0], 8, 1, 1, ICE_HI, ICE, 0},                 // spirit, enemy stats
    {&BLOCK[0][0], 8, 2, 1, BRONZE_HI, BRONZE, GOLD_HI},     // prices, drawn at 65 %
    {&SMALL[0][0], 6, 2, 1, GOLD_HI, GOLD, 0},               // counts on badges, slots, prizes
    {&BLOCK[0][0], 8, 1, 1, RED_HI, RED, 0},                 // a cost short of spirit
    {&BLOCK[0][0], 8, 1, 1, GREEN_LIT, GREEN, 0},            // gains, next-level values
    {&BLOCK[0][0], 8, 2, 2, GOLD_LIT, GOLD, GOLD_HI},        // the endless floor
    {&BLOCK[0][0], 8, 2, 1, WHITE, WHITE_SHADE, ICE_HI},     // day numbers, countdowns
};

const NumStyle* FindStyle(int font) {
    return font >= 0 && font < NUM_FONT_COUNT ? &styles[font] : nullptr;
}

int Filled(const char* const* rows, int count, int c, int r) {
    return r >= 0 && r < count && c >= 0 && c < (int)strlen(rows[r]) && rows[r][c] == '#';
}

// The pattern's cells with their top-left at (x, y): the ink border first, then the
// two-tone body split at the pattern's middle, then (large glyphs) a bright pixel
// row along every top edge.
void PaintCells(cairo_t* cr, const char* const* rows, int count, double x, double y, int cell,
                int ink, uint32_t lit, uint32_t shade, uint32_t edge) {
    for (int r = 0; r < count; r++)
        for (int c = 0; rows[r][c]; c++)
            if (rows[r][c] == '#')
                cairo_rectangle(cr, x + c * cell - ink, y + r * cell - ink, cell + 2 * ink, cell + 2 * ink);
    SetRgb(cr, INK);
    cairo_fill(cr);
    for (int r = 0; r < count; r++)
        for (int c = 0; rows[r][c]; c++)
            if (rows[r][c] == '#') cairo_rectangle(cr, x + c * cell, y + r * cell, cell, cell);
    double mid = y + (count / 2) * cell;
    FillTwoTone(cr, lit, shade, x, mid, x + 1, mid);
    if (!edge) return;
    for (int r = 0; r < count; r++)
        for (int c = 0; rows[r][c]; c++)
            if (rows[r][c] == '#' && !Filled(rows, count, c, r - 1))
                cairo_rectangle(cr, x + c * cell, y + r * cell, cell, 1);
    SetRgb(cr, edge);
    cairo_fill(cr);
}
}  // namespace

// Glyph d of font f, arg "F:D" (fonts 0..10), drawn from the top left.
void DrawNumDigit(cairo_t* cr, double w, double h, const std::string& arg) {
    const NumStyle* s = FindStyle(atoi(arg.c_str()));
    size_t colon = arg.find(':');
    int d = colon == std::string::npos ? 0 : atoi(arg.c_str() + colon + 1);
    if (!s || d < 0 || d > 9) return;
    PaintCells(cr, s->rows + d * s->count, s->count, s->ink, s->ink, s->cell, s->ink, s->lit,
               s->shade, s->edge);
    (void)w;
    (void)h;
}

// A sign beside numbers, white like font 3: plus, minus, slash, colon. Slash and
// colon are drawn shorter than the digits, so that they sit inside the digits'
// height whether a layout puts them level with the digits or 2 points lower.
void DrawNumSign(cairo_t* cr, double w, double h, const std::string& arg) {
    const char* const* rows = arg == "plus" ? PLUS : arg == "minus" ? MINUS : arg == "slash" ? SLASH : COLON;
    int count = arg == "minus" ? 3 : 6;
    // The colon keeps a clear column each side, so that the numbers around it stand
    // one pixel off its dots.
    double x = arg == "colon" ? 2 : 1;
    PaintCells(cr, rows, count, x, 1, 1, 1, WHITE, WHITE_SHADE, 0);
    (void)w;
    (void)h;
}
