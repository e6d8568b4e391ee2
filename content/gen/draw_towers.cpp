// draw_towers.cpp - the towers of play.mot: the player's gate (gatehouse, the back
// and front that the units pass between), flag spots and the four flags, the enemy
// gate and the boss's towers, supply boxes, the endless reward chest, the wreck of
// a fallen enemy tower, the target marker and the end pieces of an endless floor.
// Standing pictures are drawn with their foot at the bottom centre of the picture
// (the pivot the data gives them); the gate halves and floor ends from the top left.
#include <math.h>

#include "gen/castart.h"
#include "gen/draws.h"
#include "gen/paint.h"

namespace {
const uint32_t WOOD_HI = 0xB8844E, WOOD = 0x8E6034, WOOD_SHADE = 0x5E3C1E;
const uint32_t SAND_HI = 0xE8D3A4, SAND = 0xC9AE7A, SAND_SHADE = 0x947B52;
const uint32_t DARK = 0x1E1614;
const uint32_t BLUE_HI = 0x86B8F2, BLUE = 0x3C6EC8, BLUE_SHADE = 0x24458C;
const uint32_t PURPLE_HI = 0xC79AF0, PURPLE = VIOLET, PURPLE_SHADE = VIOLET_SHADE;

struct Tones {
    uint32_t hi, mid, shade;
};

// The accent of an enemy tower by its word: fire, ice, poison, or the plain
// sickly green of the undead.
Tones Accent(const std::string& word) {
    if (word == "fire") return {FIRE_HI, FIRE, FIRE_SHADE};
    if (word == "ice") return {ICE_HI, ICE, ICE_SHADE};
    if (word == "poison") return {POISON_HI, POISON, POISON_SHADE};
    return {POISON_HI, SICK_GREEN, SICK_GREEN_SHADE};
}

void Rect(cairo_t* cr, double x, double y, double w, double h) { cairo_rectangle(cr, x, y, w, h); }

// A row of stone blocks filling the rectangle, joints in ink-tinted lines.
void Blocks(cairo_t* cr, double x, double y, double w, double h, double bw, double bh, uint32_t hi,
            uint32_t mid, uint32_t shade, uint32_t seed) {
    Dice d = {seed};
    Rect(cr, x, y, w, h);
    PaintPart(cr, 1.2, hi, mid, x + w, y + h, x, y);
    cairo_save(cr);
    Rect(cr, x, y, w, h);
    cairo_clip(cr);
    int row = 0;
    for (double yy = y; yy < y + h; yy += bh, row++) {
        for (double xx = x - (row % 2) * bw / 2; xx < x + w; xx += bw) {
            Rect(cr, xx + 1, yy + 1, bw - 2, bh - 2);
            SetRgb(cr, d.Next() < 0.3 ? shade : hi, 0.35);
            cairo_fill(cr);
            Rect(cr, xx + 0.5, yy + 0.5, bw - 1, bh - 1);
            StrokeLine(cr, shade, 1);
        }
    }
    cairo_restore(cr);
}

// ------------------------------------------------------------------ the marker
// A bouncing gold arrow pointing down at what the champion aims at.
void Marker(cairo_t* cr, double w, double h) {
    double p[] = {2, 2, w - 2, 2, w / 2, h - 1.5};
    PathPolygon(cr, p, 3);
    PaintPart(cr, 1.2, GOLD_HI, GOLD_SHADE, w / 2, h, w / 2, 0);
}

// ------------------------------------------------------------------ the spot
// A flat ring of dressed stones with a bronze socket, seen at a slant.
void Spot(cairo_t* cr, double w, double h) {
    double cx = w / 2, cy = h / 2;
    PathEllipse(cr, cx, cy + 1, w / 2 - 2, h / 2 - 2.5);
    SetRgb(cr, DARK, 0.3);
    cairo_fill(cr);
    PathEllipse(cr, cx, cy, w / 2 - 3, h / 2 - 3.5);
    PaintPart(cr, 1.2, SAND_HI, SAND_SHADE, 0, cy + 2, w, cy - 2);
    for (int k = 0; k < 10; k++) {
        double a = k * 2 * M_PI / 10;
        Line(cr, cx + cos(a) * (w / 2 - 12), cy + sin(a) * (h / 2 - 7), cx + cos(a) * (w / 2 - 3),
             cy + sin(a) * (h / 2 - 3.5), SAND_SHADE, 1);
    }
    PathEllipse(cr, cx, cy, w / 2 - 13, h / 2 - 7.5);
    PaintPart(cr, 1, BRONZE_HI, BRONZE_SHADE, 0, cy, w, cy);
    PathEllipse(cr, cx, cy + 0.5, 5, 2.2);
    SetRgb(cr, DARK);
    cairo_fill(cr);
}

// ------------------------------------------------------------------ the flags
// A flag on a bronze-shod pole standing in a stone foot at the pivot (x 20, the
// bottom); the cloth swallow-tailed, waving right, with its emblem.
void Flag(cairo_t* cr, double w, double h, const std::string& colour) {
    Tones c = {GOLD_HI, GOLD, GOLD_SHADE};
    if (colour == "red") c = {RED_HI, RED, RED_SHADE};
    if (colour == "blue") c = {BLUE_HI, BLUE, BLUE_SHADE};
    if (colour == "purple") c = {PURPLE_HI, PURPLE, PURPLE_SHADE};
    const double px = 20, foot = h - 4;
    PathEllipse(cr, px, foot, 14, 4);
    SetRgb(cr, DARK, 0.35);
    cairo_fill(cr);
    double base[] = {px - 10, foot, px + 10, foot, px + 7, foot - 8, px - 7, foot - 8};
    PathPolygon(cr, base, 4);
    PaintPart(cr, 1.2, SAND_HI, SAND_SHADE, px, foot, px, foot - 8);
    Rect(cr, px - 2, 10, 4, foot - 16);
    PaintPart(cr, 1, WOOD_HI, WOOD_SHADE, px, foot, px, 0);
    Rect(cr, px - 3, foot - 14, 6, 5);
    PaintPart(cr, 0.8, BRONZE_HI, BRONZE_SHADE, px, foot, px, 0);
    cairo_arc(cr, px, 8, 4, 0, 2 * M_PI);
    PaintPart(cr, 1, GOLD_HI, GOLD_SHADE, px - 4, 12, px + 4, 4);
    // the cloth
    double top = 14, bot = 52, r = w - 3;
    cairo_move_to(cr, px + 2, top);
    cairo_curve_to(cr, px + 12, top - 4, r - 12, top + 5, r, top + 1);
    cairo_line_to(cr, r - 9, (top + bot) / 2 + 2);
    cairo_line_to(cr, r, bot + 2);
    cairo_curve_to(cr, r - 12, bot + 6, px + 12, bot - 4, px + 2, bot);
    cairo_close_path(cr);
    PaintPart(cr, 1.2, c.hi, c.mid, px, bot + 8, r, top - 2);
    cairo_move_to(cr, px + 4, bot - 3);
    cairo_curve_to(cr, px + 12, bot - 7, r - 16, bot + 1, r - 3, bot - 1);
    StrokeLine(cr, c.shade, 2, 0.8);
    // the emblem
    double ex = px + 15, ey = (top + bot) / 2;
    if (colour == "red") {  // heal: a cream cross
        Rect(cr, ex - 2.5, ey - 8, 5, 16);
        Rect(cr, ex - 8, ey - 2.5, 16, 5);
        PaintFlat(cr, 0.9, CREAM);
    } else if (colour == "blue") {  // spirit: a white twinkle
        PaintGlow(cr, ex, ey, 11, WHITE, 0.5);
        PathTwinkle(cr, ex, ey, 9, 2.4);
        PaintFlat(cr, 0.8, ICE_HI);
    } else if (colour == "purple") {  // defense: a bronze shield
        cairo_move_to(cr, ex - 7, ey - 8);
        cairo_line_to(cr, ex + 7, ey - 8);
        cairo_curve_to(cr, ex + 7, ey + 2, ex + 3, ey + 7, ex, ey + 10);
        cairo_curve_to(cr, ex - 3, ey + 7, ex - 7, ey + 2, ex - 7, ey - 8);
        cairo_close_path(cr);
        PaintPart(cr, 1, BRONZE_HI, BRONZE_SHADE, ex, ey + 10, ex, ey - 8);
        Line(cr, ex, ey - 6, ex, ey + 7, BRONZE_SHADE, 1.4);
    } else {  // command: a red crested helmet
        cairo_arc(cr, ex, ey + 1, 7, M_PI, 2 * M_PI);
        cairo_line_to(cr, ex + 7, ey + 8);
        cairo_line_to(cr, ex + 2, ey + 8);
        cairo_line_to(cr, ex + 2, ey + 3);
        cairo_line_to(cr, ex - 7, ey + 3);
        cairo_close_path(cr);
        PaintPart(cr, 1, BRONZE_HI, BRONZE_SHADE, ex, ey + 8, ex, ey - 6);
        cairo_move_to(cr, ex - 8, ey - 5);
        cairo_curve_to(cr, ex - 4, ey - 11, ex + 4, ey - 11, ex + 9, ey - 4);
        StrokeLine(cr, INK, 4.5);
        cairo_move_to(cr, ex - 8, ey - 5);
        cairo_curve_to(cr, ex - 4, ey - 11, ex + 4, ey - 11, ex + 9, ey - 4);
        StrokeLine(cr, RED, 3);
    }
}

// ------------------------------------------------------------------ the player's gate
// The gatehouse standing on the far edge of the lane at the gate: a sandstone
// tower with a timber hoarding, a bronze roof and the red war banner.
void Gatehouse(cairo_t* cr, double w, double h) {
    double cx = w / 2, foot = h - 2;
    PathEllipse(cr, cx, foot - 2, w / 2 - 4, 4);
    SetRgb(cr, DARK, 0.35);
    cairo_fill(cr);
    Blocks(cr, cx - 40, 46, 80, foot - 46, 16, 10, SAND_HI, SAND, SAND_SHADE, 118);
    // the arched doorway
    cairo_move_to(cr, cx - 16, foot);
    cairo_line_to(cr, cx - 16, foot - 34);
    cairo_arc(cr, cx, foot - 34, 16, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + 16, foot);
    cairo_close_path(cr);
    PaintPart(cr, 1.2, WOOD, WOOD_SHADE, cx, foot, cx, foot - 50);
    for (int k = -1; k <= 1; k++) Line(cr, cx + k * 8, foot - 44 + abs(k) * 6, cx + k * 8, foot - 1, WOOD_SHADE, 1.2);
    Line(cr, cx - 15, foot - 22, cx + 15, foot - 22, BRONZE, 2.2);
    // the timber hoarding with arrow slits
    Rect(cr, cx - 46, 30, 92, 18);
    PaintPart(cr, 1.4, WOOD_HI, WOOD, cx + 46, 48, cx - 46, 30);
    for (int k = 0; k < 5; k++) {
        Rect(cr, cx - 38 + k * 17, 34, 4, 10);
        SetRgb(cr, DARK);
        cairo_fill(cr);
    }
    // the bronze roof
    double roof[] = {cx - 52, 31, cx + 52, 31, cx + 30, 12, cx - 30, 12};
    PathPolygon(cr, roof, 4);
    PaintPart(cr, 1.4, BRONZE_HI, BRONZE_SHADE, cx + 10, 31, cx - 10, 12);
    // the banner
    Line(cr, cx, 12, cx, 1, INK, 3.2);
    Line(cr, cx, 12, cx, 1, WOOD_HI, 1.6);
    cairo_move_to(cr, cx - 30, 50);
    cairo_line_to(cr, cx - 16, 50);
    cairo_line_to(cr, cx - 16, 76);
    cairo_line_to(cr, cx - 23, 70);
    cairo_line_to(cr, cx - 30, 76);
    cairo_close_path(cr);
    PaintPart(cr, 1.1, RED_HI, RED_SHADE, cx - 23, 76, cx - 23, 50);
    Dot(cr, cx - 23, 59, 2.6, GOLD);
    cairo_move_to(cr, cx + 16, 50);
    cairo_line_to(cr, cx + 30, 50);
    cairo_line_to(cr, cx + 30, 76);
    cairo_line_to(cr, cx + 23, 70);
    cairo_line_to(cr, cx + 16, 76);
    cairo_close_path(cr);
    PaintPart(cr, 1.1, RED_HI, RED_SHADE, cx + 23, 76, cx + 23, 50);
    Dot(cr, cx + 23, 59, 2.6, GOLD);
}

// The back of the gate at the left edge of the lane, one half of it: the inner
// face of the wall and the paving of the gate zone fading into the field.
void GateBack(cairo_t* cr, double w, double h, int lower) {
    cairo_pattern_t* g = cairo_pattern_create_linear(20, 0, w, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.62, 0.52, 0.36, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.6, 0.62, 0.52, 0.36, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.62, 0.52, 0.36, 0);
    Rect(cr, 20, 0, w - 20, h);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    Dice d = {lower ? 117u : 116u};
    for (double y = 4; y < h; y += 14) {
        for (double x = 26 + d.Range(0, 8); x < w - 20; x += 18 + d.Range(0, 6)) {
            double a = 1 - (x - 20) / (w - 20);
            PathRoundRect(cr, x, y, 13, 9, 3);
            SetRgb(cr, SAND_SHADE, 0.55 * a);
            cairo_fill(cr);
        }
    }
    Blocks(cr, 0, -2, 24, h + 4, 12, 12, SAND, SAND_SHADE, 0x6E5A3C, lower ? 17u : 16u);
}

// The front of the gate, one half: a thick timber post bound in bronze with its
// braces, over the units in the gate zone. The upper half carries the post's cap.
void GateFront(cairo_t* cr, double w, double h, int lower) {
    double top = lower ? -2 : 10;
    Rect(cr, 4, top, 20, h - top + 2);
    PaintPart(cr, 1.4, WOOD_HI, WOOD_SHADE, 14, h, 14, 0);
    for (double y = top + 16; y < h; y += 34) {
        Rect(cr, 3, y, 22, 6);
        PaintPart(cr, 1, BRONZE_HI, BRONZE_SHADE, 14, y + 6, 14, y);
        Dot(cr, 8, y + 3, 1.2, GOLD_HI);
        Dot(cr, 20, y + 3, 1.2, GOLD_HI);
    }
    for (int k = 0; k < 2; k++) {
        double y0 = 26 + k * 52;
        double b[] = {24, y0, w - 4, y0 + 30, w - 4, y0 + 38, 24, y0 + 8};
        PathPolygon(cr, b, 4);
        PaintPart(cr, 1.2, WOOD_HI, WOOD, 24, y0 + 8, w, y0 + 30);
    }
    if (!lower) {
        double cap[] = {1, 12, 27, 12, 14, 1};
        PathPolygon(cr, cap, 3);
        PaintPart(cr, 1.2, BRONZE_HI, BRONZE_SHADE, 14, 12, 14, 0);
    }
}

// ------------------------------------------------------------------ the enemy
// The enemy gate: two ash pillars crowned with skulls, an arch of bones over a
// dark doorway glowing sickly green, a spiked portcullis half raised.
void EnemyGate(cairo_t* cr, double w, double h) {
    double cx = w / 2, foot = h - 2;
    PathEllipse(cr, cx, foot - 2, w / 2 - 4, 4);
    SetRgb(cr, DARK, 0.4);
    cairo_fill(cr);
    // the doorway
    cairo_move_to(cr, cx - 32, foot);
    cairo_line_to(cr, cx - 32, 52);
    cairo_arc(cr, cx, 52, 32, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + 32, foot);
    cairo_close_path(cr);
    PaintFlat(cr, 1.2, DARK);
    PaintGlow(cr, cx, foot - 26, 34, SICK_GREEN, 0.5);
    for (int k = -3; k <= 3; k++) {
        double x = cx + k * 8.5;
        double top = 24 + abs(k) * 3.0;
        double b[] = {x - 1.5, top, x + 1.5, top, x + 1.5, 78, x, 84, x - 1.5, 78};
        PathPolygon(cr, b, 5);
        PaintFlat(cr, 0.8, ASH);
    }
    Line(cr, cx - 30, 48, cx + 30, 48, ASH_SHADE, 2.4);
    Line(cr, cx - 31, 66, cx + 31, 66, ASH_SHADE, 2.4);
    // the arch of bones
    Palette p = PaletteOf(ParseLook(""));
    p.boneHi = BONE;
    p.bone = BONE;
    p.boneShade = BONE_SHADE;
    for (int k = 0; k < 7; k++) {
        double a0 = M_PI + k * M_PI / 7, a1 = M_PI + (k + 1) * M_PI / 7;
        PaintBone(cr, cx + cos(a0) * 36, 52 + sin(a0) * 36, cx + cos(a1) * 36, 52 + sin(a1) * 36, 5, 3.4, p);
    }
    // the pillars
    for (int s = -1; s <= 1; s += 2) {
        double px = cx + s * 44;
        Blocks(cr, px - 11, 34, 22, foot - 34, 11, 12, 0x9A948E, ASH, ASH_SHADE, 122u + s);
        double cap[] = {px - 14, 36, px + 14, 36, px + 11, 28, px - 11, 28};
        PathPolygon(cr, cap, 4);
        PaintPart(cr, 1.2, ASH, ASH_SHADE, px + 6, 36, px - 6, 28);
        // the skull
        cairo_arc(cr, px, 16, 10, 0, 2 * M_PI);
        PaintPart(cr, 1.2, BONE, BONE_SHADE, px + 4, 26, px - 4, 6);
        Rect(cr, px - 6, 22, 12, 6);
        PaintPart(cr, 1, BONE, BONE_SHADE, px + 4, 28, px - 4, 22);
        GlowEye(cr, px - 4, 16, 2.6, SICK_GREEN);
        GlowEye(cr, px + 4, 16, 2.6, SICK_GREEN);
        for (int t = -1; t <= 1; t++) Line(cr, px + t * 3, 23, px + t * 3, 27, BONE_SHADE, 0.8);
    }
}

// A boss tower: an ash stone plinth, a column of stacked vertebrae between bone
// spikes, a horned skull and an orb of its element above (fire, ice, poison; the
// plain tower burns sickly green).
void BossTower(cairo_t* cr, double w, double h, const std::string& word) {
    Tones a = Accent(word);
    double cx = w / 2, foot = h - 3;
    PathEllipse(cr, cx, foot - 1, w / 2 - 6, 4);
    SetRgb(cr, DARK, 0.4);
    cairo_fill(cr);
    double plinth[] = {cx - 28, foot, cx + 28, foot, cx + 22, foot - 20, cx - 22, foot - 20};
    PathPolygon(cr, plinth, 4);
    PaintPart(cr, 1.4, ASH, ASH_SHADE, cx + 8, foot, cx - 8, foot - 20);
    Line(cr, cx - 24, foot - 10, cx + 24, foot - 10, ASH_SHADE, 1.2);
    // spikes of bone leaning out
    for (int s = -1; s <= 1; s += 2) {
        double b[] = {cx + s * 12, foot - 20, cx + s * 18, foot - 22, cx + s * 30, foot - 64};
        PathPolygon(cr, b, 3);
        PaintPart(cr, 1.1, BONE, BONE_SHADE, cx + s * 15, foot - 20, cx + s * 30, foot - 64);
    }
    // the column of vertebrae
    for (int k = 0; k < 5; k++) {
        double y = foot - 30 - k * 12;
        PathRoundRect(cr, cx - 11 + k * 0.6, y - 5, 22 - k * 1.2, 11, 4);
        PaintPart(cr, 1.2, BONE, BONE_SHADE, cx + 4, y + 6, cx - 4, y - 5);
        Line(cr, cx - 5, y, cx + 5, y, BONE_SHADE, 1);
    }
    // the horned skull
    double sy = 40;
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, cx + s * 10, sy - 4);
        cairo_curve_to(cr, cx + s * 22, sy - 6, cx + s * 26, sy - 16, cx + s * 22, sy - 26);
        cairo_curve_to(cr, cx + s * 20, sy - 16, cx + s * 16, sy - 12, cx + s * 9, sy - 11);
        cairo_close_path(cr);
        PaintPart(cr, 1, ASH, ASH_SHADE, cx, sy, cx + s * 22, sy - 26);
    }
    cairo_arc(cr, cx, sy - 2, 12, 0, 2 * M_PI);
    PaintPart(cr, 1.3, BONE, BONE_SHADE, cx + 5, sy + 10, cx - 5, sy - 14);
    Rect(cr, cx - 7, sy + 6, 14, 7);
    PaintPart(cr, 1, BONE, BONE_SHADE, cx + 4, sy + 13, cx - 4, sy + 6);
    for (int t = -1; t <= 1; t++) Line(cr, cx + t * 3.5, sy + 8, cx + t * 3.5, sy + 12, BONE_SHADE, 0.9);
    cairo_arc(cr, cx - 5, sy - 2, 3.4, 0, 2 * M_PI);
    cairo_arc(cr, cx + 5, sy - 2, 3.4, 0, 2 * M_PI);
    SetRgb(cr, DARK);
    cairo_fill(cr);
    GlowEye(cr, cx - 5, sy - 2, 2.4, a.mid);
    GlowEye(cr, cx + 5, sy - 2, 2.4, a.mid);
    // the orb
    PaintGlow(cr, cx, 13, 16, a.mid, 0.55);
    cairo_arc(cr, cx, 13, 8, 0, 2 * M_PI);
    PaintPart(cr, 1.2, a.hi, a.shade, cx - 6, 20, cx + 6, 6);
    Dot(cr, cx - 3, 10, 2, WHITE);
}

// The wreck of a fallen enemy tower: a heap of ash stones and broken bones with
// a wisp of smoke.
void Wreck(cairo_t* cr, double w, double h) {
    double cx = w / 2, foot = h - 4;
    PathEllipse(cr, cx, foot, w / 2 - 4, 4);
    SetRgb(cr, DARK, 0.4);
    cairo_fill(cr);
    Dice d = {123};
    for (int k = 0; k < 9; k++) {
        double x = cx - 26 + k * 6.5 + d.Range(-2, 2), y = foot - 3 - (4 - abs(k - 4)) * 3.5;
        double r = d.Range(5, 8);
        double p[] = {x - r, y + 3, x - r * 0.5, y - r * 0.8, x + r * 0.7, y - r * 0.6, x + r, y + 3};
        PathPolygon(cr, p, 4);
        PaintPart(cr, 1.1, k % 3 ? (uint32_t)ASH : 0x9A948Eu, ASH_SHADE, x + 2, y + 3, x - 2, y - r);
    }
    Palette p = PaletteOf(ParseLook(""));
    p.boneHi = BONE;
    p.bone = BONE;
    p.boneShade = BONE_SHADE;
    PaintBone(cr, cx - 18, foot - 8, cx - 4, foot - 18, 3.4, 2.6, p);
    PaintBone(cr, cx + 6, foot - 20, cx + 24, foot - 10, 3.4, 2.6, p);
    cairo_arc(cr, cx + 2, foot - 22, 6, 0, 2 * M_PI);
    PaintPart(cr, 1.1, BONE, BONE_SHADE, cx + 4, foot - 16, cx, foot - 28);
    Dot(cr, cx, foot - 22, 1.6, DARK);
    Dot(cr, cx + 4, foot - 22, 1.6, DARK);
    for (int k = 0; k < 3; k++) {
        cairo_arc(cr, cx - 8 + k * 7, 9 - k * 2 + k * k, 5 + k, 0, 2 * M_PI);
        SetRgb(cr, ASH, 0.35);
        cairo_fill(cr);
    }
}

// A supply box: a wooden crate with steel corners and a rope; broken, its lid
// knocked off and its planks split, the sack inside spilling.
void Box(cairo_t* cr, double w, double h, int broken) {
    double cx = w / 2, foot = h - 2, bw = 48, bh = 34, x0 = cx - bw / 2, y0 = foot - bh;
    PathEllipse(cr, cx, foot - 1, w / 2 - 4, 3.5);
    SetRgb(cr, DARK, 0.35);
    cairo_fill(cr);
    if (!broken) {
        Rect(cr, x0, y0, bw, bh);
        PaintPart(cr, 1.4, WOOD_HI, WOOD, x0 + bw, foot, x0, y0);
        for (int k = 1; k < 3; k++) Line(cr, x0 + 1, y0 + k * bh / 3, x0 + bw - 1, y0 + k * bh / 3, WOOD_SHADE, 1);
        double brace[] = {x0 + 3, foot - 3, x0 + 8, foot - 3, x0 + bw - 3, y0 + 3, x0 + bw - 8, y0 + 3};
        PathPolygon(cr, brace, 4);
        PaintPart(cr, 0.8, WOOD_HI, WOOD_SHADE, x0, foot, x0 + bw, y0);
        Rect(cr, x0 - 2, y0 - 5, bw + 4, 6);
        PaintPart(cr, 1.2, WOOD_HI, WOOD_SHADE, cx, y0 + 1, cx, y0 - 5);
        for (int s = 0; s < 2; s++)
            for (int t = 0; t < 2; t++) {
                Rect(cr, x0 - 2 + s * (bw - 4), t ? foot - 6 : y0 - 5, 6, 6);
                PaintFlat(cr, 0.8, STEEL);
            }
        Line(cr, cx - 3, y0 - 5, cx - 3, foot, INK, 3);
        Line(cr, cx - 3, y0 - 5, cx - 3, foot, CREAM_SHADE, 1.8);
        Dot(cr, cx + 10, y0 + 16, 4, GOLD);
        Dot(cr, cx + 10, y0 + 16, 2, GOLD_HI);
    } else {
        double back[] = {x0, foot, x0 + 2, y0 + 8, x0 + bw - 6, y0 + 4, x0 + bw, foot};
        PathPolygon(cr, back, 4);
        PaintFlat(cr, 1.2, WOOD_SHADE);
        cairo_arc(cr, cx + 2, foot - 10, 13, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        PaintPart(cr, 1.1, CREAM, CREAM_SHADE, cx, foot, cx + 10, foot - 22);
        for (int k = 0; k < 4; k++) Dot(cr, cx - 10 + k * 6, foot - 18 + (k % 2) * 3, 2.6, GOLD);
        double front[] = {x0, foot, x0 + bw, foot, x0 + bw, foot - 14, x0 + bw * 0.6, foot - 18,
                          x0 + bw * 0.45, foot - 12, x0 + bw * 0.2, foot - 20, x0, foot - 15};
        PathPolygon(cr, front, 7);
        PaintPart(cr, 1.4, WOOD_HI, WOOD, x0 + bw, foot, x0, foot - 20);
        Line(cr, x0 + 2, foot - 7, x0 + bw - 2, foot - 7, WOOD_SHADE, 1);
        double lid[] = {x0 + bw - 10, foot - 2, x0 + bw + 8, foot - 26, x0 + bw + 12, foot - 23, x0 + bw - 5, foot};
        PathPolygon(cr, lid, 4);
        PaintPart(cr, 1.2, WOOD_HI, WOOD_SHADE, x0 + bw, foot, x0 + bw + 10, foot - 26);
    }
}

// The endless reward chest: a bronze-bound chest with a domed lid, gold studs
// and a lock.
void Chest(cairo_t* cr, double w, double h) {
    double cx = w / 2, foot = h - 2, bw = 50, x0 = cx - bw / 2;
    PathEllipse(cr, cx, foot - 1, w / 2 - 4, 3.5);
    SetRgb(cr, DARK, 0.35);
    cairo_fill(cr);
    PaintGlow(cr, cx, foot - 20, 30, GOLD, 0.3);
    Rect(cr, x0, foot - 24, bw, 24);
    PaintPart(cr, 1.4, RED_HI, RED_SHADE, x0 + bw, foot, x0, foot - 24);
    cairo_move_to(cr, x0, foot - 24);
    cairo_curve_to(cr, x0, foot - 44, x0 + bw, foot - 44, x0 + bw, foot - 24);
    cairo_close_path(cr);
    PaintPart(cr, 1.4, RED_HI, RED, x0 + bw, foot - 24, x0, foot - 40);
    for (int s = 0; s < 2; s++) {
        double bx = x0 + 6 + s * (bw - 18);
        cairo_move_to(cr, bx, foot);
        cairo_line_to(cr, bx, foot - 24);
        cairo_curve_to(cr, bx, foot - 36, bx + 6, foot - 38, bx + 6, foot - 38);
        cairo_line_to(cr, bx + 6, foot);
        cairo_close_path(cr);
        PaintPart(cr, 0.9, GOLD_HI, GOLD_SHADE, bx + 6, foot, bx, foot - 38);
    }
    Rect(cr, x0 - 1, foot - 26, bw + 2, 4);
    PaintPart(cr, 1, BRONZE_HI, BRONZE_SHADE, cx, foot - 22, cx, foot - 26);
    PathRoundRect(cr, cx - 5, foot - 27, 10, 11, 2);
    PaintPart(cr, 1, GOLD_HI, GOLD_SHADE, cx + 5, foot - 16, cx - 5, foot - 27);
    Dot(cr, cx, foot - 22, 1.6, DARK);
    PathTwinkle(cr, x0 + 12, foot - 36, 4, 1);
    PaintFlat(cr, 0.5, WHITE);
}

// An end piece of an endless floor: the broken arena wall at the edge, stone
// blocks with rubble at its foot fading into the floor (drawn mirrored at the
// right end).
void FloorEnd(cairo_t* cr, double w, double h) {
    Blocks(cr, -2, -2, 30, h + 4, 15, 12, 0x9A948E, ASH, ASH_SHADE, 26);
    Dice d = {45};
    for (double y = 10; y < h - 6; y += d.Range(18, 30)) {
        double x = 30 + d.Range(0, 8), r = d.Range(4, 8);
        double p[] = {x - r, y + r * 0.6, x - r * 0.4, y - r * 0.7, x + r * 0.8, y - r * 0.4, x + r, y + r * 0.6};
        PathPolygon(cr, p, 4);
        PaintPart(cr, 1, ASH, ASH_SHADE, x + 2, y + r, x - 2, y - r);
    }
    cairo_pattern_t* g = cairo_pattern_create_linear(28, 0, w, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.05, 0.04, 0.05, 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.05, 0.04, 0.05, 0);
    Rect(cr, 28, 0, w - 28, h);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}
}  // namespace

// The tower pictures by arg: marker, spot, flag:COLOUR (gold, red, blue, purple),
// gatehouse, gateback:top|bottom, gatefront:top|bottom, enemygate,
// boss:plain|fire|ice|poison, wreck, box:whole|broken, chest, floorend.
void DrawPlayTower(cairo_t* cr, double w, double h, const std::string& arg) {
    size_t colon = arg.find(':');
    std::string what = arg.substr(0, colon), word = colon == std::string::npos ? "" : arg.substr(colon + 1);
    if (what == "marker") Marker(cr, w, h);
    else if (what == "spot") Spot(cr, w, h);
    else if (what == "flag") Flag(cr, w, h, word);
    else if (what == "gatehouse") Gatehouse(cr, w, h);
    else if (what == "gateback") GateBack(cr, w, h, word == "bottom");
    else if (what == "gatefront") GateFront(cr, w, h, word == "bottom");
    else if (what == "enemygate") EnemyGate(cr, w, h);
    else if (what == "boss") BossTower(cr, w, h, word);
    else if (what == "wreck") Wreck(cr, w, h);
    else if (what == "box") Box(cr, w, h, word == "broken");
    else if (what == "chest") Chest(cr, w, h);
    else FloorEnd(cr, w, h);
}
