// draw_hud.cpp - the battle HUD's pictures (menu.mot group 0), the champion skill
// icons (group 1), the troop icons (group 2) and the endless floor label of
// play.mot: dark plates with a bronze rim, bars in a dark well, round bronze
// buttons and flat symbols with an ink outline. No words: every label is a sign.
#include <math.h>
#include <stdlib.h>

#include "gen/castart.h"
#include "gen/draws.h"
#include "gen/paint.h"

namespace {
const uint32_t PLATE = 0x3A2E28, PLATE_DEEP = 0x211814, WELL = 0x140E0C;
const uint32_t BLUE_HI = 0x86B8F2, BLUE = 0x3C6EC8, BLUE_SHADE = 0x24458C;
const uint32_t LIFE_HI = 0xF0705A, LIFE = 0xC8281E, LIFE_SHADE = 0x861410;

// A rounded plate (x, y, w, h): ink edge, bronze rim `rim` wide, face lit from the
// top left.
void RimPlate(cairo_t* cr, double x, double y, double w, double h, double r, double rim, uint32_t face) {
    PathRoundRect(cr, x, y, w, h, r);
    PaintPart(cr, 1.2, BRONZE_HI, BRONZE_SHADE, x, y + h, x + w, y);
    PathRoundRect(cr, x + rim, y + rim, w - 2 * rim, h - 2 * rim, fmax(r - rim, 1));
    FillTwoTone(cr, MixRgb(face, WHITE, 0.1), face, x, y + h, x + w, y);
}

}  // namespace

// A round bronze button of radius r about (cx, cy) with a dark face.
void PaintRoundButton(cairo_t* cr, double cx, double cy, double r, uint32_t face) {
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    PaintPart(cr, 1.3, BRONZE_HI, BRONZE_SHADE, cx - r, cy + r, cx + r, cy - r);
    cairo_arc(cr, cx, cy, r - 3, 0, 2 * M_PI);
    FillTwoTone(cr, MixRgb(face, WHITE, 0.14), face, cx - r, cy + r, cx + r, cy - r);
    cairo_arc(cr, cx, cy - r * 0.35, r * 0.62, M_PI * 1.1, M_PI * 1.9);
    StrokeLine(cr, WHITE, 1.2, 0.18);
}

// Punches a transparent hole into what is drawn so far.
void PaintHole(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    PathRoundRect(cr, x, y, w, h, r);
    cairo_fill(cr);
    cairo_restore(cr);
}

namespace {
// A bar's fill (x, y, w, h): two tones split along its length and a bright line
// along the top.
void BarFill(cairo_t* cr, double x, double y, double w, double h, uint32_t hi, uint32_t mid, uint32_t lo) {
    cairo_rectangle(cr, x, y, w, h);
    FillTwoTone(cr, mid, lo, x, y + h * 0.55, x + w, y + h * 0.55);
    cairo_rectangle(cr, x, y + 1, w, fmax(h * 0.22, 1));
    SetRgb(cr, hi, 0.9);
    cairo_fill(cr);
}

// A bar in a dark well: the picture's edge is the well, the fill sits `inset` in.
void WellBar(cairo_t* cr, double w, double h, double inset, uint32_t hi, uint32_t mid, uint32_t lo) {
    PathRoundRect(cr, 0.5, 0.5, w - 1, h - 1, 2);
    PaintFlat(cr, 0.8, WELL);
    BarFill(cr, inset, inset, w - 2 * inset, h - 2 * inset, hi, mid, lo);
}

}  // namespace

// A spirit drop about (cx, cy), r across, with a twinkle; `glow` makes it the
// bright drop of full spirit in an ice glow.
void PaintSpiritDrop(cairo_t* cr, double cx, double cy, double r, int glow) {
    if (glow) PaintGlow(cr, cx, cy, r * 1.6, ICE, 0.7);
    cairo_move_to(cr, cx, cy - r);
    cairo_curve_to(cr, cx + r * 0.25, cy - r * 0.4, cx + r * 0.8, cy, cx + r * 0.8, cy + r * 0.3);
    cairo_curve_to(cr, cx + r * 0.8, cy + r * 0.8, cx + r * 0.4, cy + r, cx, cy + r);
    cairo_curve_to(cr, cx - r * 0.4, cy + r, cx - r * 0.8, cy + r * 0.8, cx - r * 0.8, cy + r * 0.3);
    cairo_curve_to(cr, cx - r * 0.8, cy, cx - r * 0.25, cy - r * 0.4, cx, cy - r);
    cairo_close_path(cr);
    PaintPart(cr, 1, glow ? ICE_HI : BLUE_HI, glow ? BLUE : BLUE_SHADE, cx - r, cy + r, cx + r, cy - r);
    PathTwinkle(cr, cx - r * 0.25, cy + r * 0.15, r * 0.35, r * 0.08);
    PaintFlat(cr, 0, WHITE);
}

namespace {

// A spear or blade from its butt (x0, y0) to its point (x1, y1): a wooden shaft (or
// a steel blade when `blade`) and a steel head.
void Spear(cairo_t* cr, double x0, double y0, double x1, double y1, double w, int blade) {
    double dx = x1 - x0, dy = y1 - y0, len = sqrt(dx * dx + dy * dy);
    double ux = dx / len, uy = dy / len, nx = -uy, ny = ux;
    double head = blade ? len * 0.75 : len * 0.3, hw = blade ? w * 0.9 : w * 1.5;
    double bx = x1 - ux * head, by = y1 - uy * head;
    Line(cr, x0, y0, bx, by, INK, w + 1.6);
    Line(cr, x0, y0, bx, by, blade ? (uint32_t)BRONZE : 0x9A6A3A, w);
    double p[] = {bx + nx * hw, by + ny * hw, x1, y1, bx - nx * hw, by - ny * hw};
    PathPolygon(cr, p, 3);
    PaintPart(cr, 0.8, STEEL_HI, STEEL_SHADE, bx - nx * hw, by - ny * hw, x1, y1);
    if (blade) Line(cr, bx + nx * hw * 1.8, by + ny * hw * 1.8, bx - nx * hw * 1.8, by - ny * hw * 1.8, GOLD_SHADE, 2);
}

// A small flame licking upwards from (cx, foot), h tall.
void Flame(cairo_t* cr, double cx, double foot, double w, double h) {
    cairo_move_to(cr, cx, foot - h);
    cairo_curve_to(cr, cx + w * 0.6, foot - h * 0.6, cx + w * 0.7, foot - h * 0.2, cx + w * 0.3, foot);
    cairo_line_to(cr, cx - w * 0.3, foot);
    cairo_curve_to(cr, cx - w * 0.7, foot - h * 0.2, cx - w * 0.5, foot - h * 0.5, cx, foot - h);
    cairo_close_path(cr);
    PaintPart(cr, 0.8, FIRE_HI, FIRE_SHADE, cx - w, foot, cx + w, foot - h);
}

// A wing of feathers from (x, y) spreading to the side s (-1 left, 1 right).
void Wing(cairo_t* cr, double x, double y, double s, double r, uint32_t hi, uint32_t lo) {
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + s * r * 0.4, y - r * 0.9, x + s * r * 1.1, y - r, x + s * r * 1.2, y - r * 0.6);
    cairo_curve_to(cr, x + s * r * 0.9, y - r * 0.5, x + s * r * 1.0, y - r * 0.2, x + s * r * 0.7, y - r * 0.05);
    cairo_curve_to(cr, x + s * r * 0.6, y + r * 0.1, x + s * r * 0.3, y + r * 0.15, x, y);
    cairo_close_path(cr);
    PaintPart(cr, 0.8, hi, lo, x, y, x + s * r, y - r);
}

// A gatehouse about (cx, foot), w wide: walls, an arched doorway and a pennant.
void Gatehouse(cairo_t* cr, double cx, double foot, double w, uint32_t hi, uint32_t lo, uint32_t door,
               uint32_t flag) {
    double h = w * 0.8;
    cairo_rectangle(cr, cx - w / 2, foot - h, w, h);
    PaintPart(cr, 1, hi, lo, cx - w / 2, foot, cx + w / 2, foot - h);
    for (int i = 0; i < 3; i++) {
        cairo_rectangle(cr, cx - w / 2 + i * w * 0.4, foot - h - w * 0.14, w * 0.2, w * 0.15);
        PaintPart(cr, 0.8, hi, lo, cx - w / 2, foot, cx + w / 2, foot - h);
    }
    PathArch(cr, cx, foot, foot - h * 0.4, w * 0.2);
    PaintFlat(cr, 0.8, door);
    Line(cr, cx, foot - h - w * 0.14, cx, foot - h - w * 0.5, INK, 1.6);
    double p[] = {cx + 0.6, foot - h - w * 0.5, cx + w * 0.32, foot - h - w * 0.4, cx + 0.6, foot - h - w * 0.3};
    PathPolygon(cr, p, 3);
    PaintFlat(cr, 0.6, flag);
}

// A skull about (cx, cy), r across.
void Skull(cairo_t* cr, double cx, double cy, double r) {
    PathEllipse(cr, cx, cy - r * 0.1, r, r * 0.9);
    PaintPart(cr, 0.8, BONE, BONE_SHADE, cx - r, cy + r, cx + r, cy - r);
    Dot(cr, cx - r * 0.4, cy, r * 0.28, INK);
    Dot(cr, cx + r * 0.4, cy, r * 0.28, INK);
}

// The eye of Eagle Eyes on its button (38 x 35): a gold eagle's eye under a brow,
// lit by `glow` (0 off, 1 on, more: the flicker's brighter frames).
void EagleButton(cairo_t* cr, double w, double h, int glow) {
    double cx = w / 2, cy = h / 2, r = fmin(w, h) / 2 - 1;
    PaintRoundButton(cr, cx, cy, r, glow ? 0x2E3E58 : PLATE);
    if (glow) PaintGlow(cr, cx, cy, r * 0.9, GOLD_HI, 0.25 + 0.15 * glow);
    // the eye
    cairo_move_to(cr, cx - r * 0.62, cy);
    cairo_curve_to(cr, cx - r * 0.3, cy - r * 0.42, cx + r * 0.3, cy - r * 0.42, cx + r * 0.62, cy);
    cairo_curve_to(cr, cx + r * 0.3, cy + r * 0.42, cx - r * 0.3, cy + r * 0.42, cx - r * 0.62, cy);
    cairo_close_path(cr);
    PaintFlat(cr, 1, glow ? CREAM : CREAM_SHADE);
    cairo_arc(cr, cx, cy, r * 0.26, 0, 2 * M_PI);
    PaintFlat(cr, 0.6, glow ? GOLD : GOLD_SHADE);
    Dot(cr, cx, cy, r * 0.11, INK);
    // the brow, sharp like a bird of prey's
    double b[] = {cx - r * 0.7, cy - r * 0.32, cx + r * 0.7, cy - r * 0.52, cx + r * 0.3, cy - r * 0.26};
    PathPolygon(cr, b, 3);
    PaintFlat(cr, 0.8, glow ? BRONZE_HI : BRONZE);
    if (glow > 1) {
        PathTwinkle(cr, cx + r * 0.45, cy - r * 0.45, r * (0.2 + 0.1 * glow), r * 0.05);
        PaintFlat(cr, 0, WHITE);
    }
}
}  // namespace

// The HUD's pieces, w x h, by arg: buttons (pause, eagle:off, eagle:on, eagle:1..3),
// panels and frames (champ, barframe, bossframe, skillrow, bottom, time), bars
// (life, wave, gatebar, spiritbar, spiritbar:full), icons (spirit, spirit:full,
// gold, gate, enemygate, rush), the slot well and the endless floor label.
void DrawHudPiece(cairo_t* cr, double w, double h, const std::string& arg) {
    double cx = w / 2, cy = h / 2;
    if (arg == "pause") {
        PaintRoundButton(cr, cx, cy, cx - 1, PLATE);
        for (int s = -1; s <= 1; s += 2) {
            PathRoundRect(cr, cx + s * 4.5 - 2.5, cy - 8, 5, 16, 1.2);
            PaintPart(cr, 1, CREAM, CREAM_SHADE, cx - 8, cy + 8, cx + 8, cy - 8);
        }
    } else if (arg.compare(0, 6, "eagle:") == 0) {
        std::string v = arg.substr(6);
        EagleButton(cr, w, h, v == "off" ? 0 : v == "on" ? 1 : 1 + atoi(v.c_str()));
    } else if (arg == "champ") {
        // the panel under the life bar, with a socket at its left end for the button
        RimPlate(cr, 8, 2, w - 9, h - 4, 5, 2.2, PLATE);
        PathRoundRect(cr, 8.5, 8.5, 64, 13, 2);
        PaintFlat(cr, 0.8, WELL);
        cairo_arc(cr, 12, cy, 10, 0, 2 * M_PI);
        PaintPart(cr, 1.1, BRONZE_HI, BRONZE_SHADE, 2, h, 22, 0);
        PathHeart(cr, w - 4.5, cy + 0.5, 3.2);
        PaintFlat(cr, 0.6, RED);
    } else if (arg == "life") {
        WellBar(cr, w, h, 1.5, LIFE_HI, LIFE, LIFE_SHADE);
    } else if (arg == "wave") {
        WellBar(cr, w, h, 1, POISON_HI, SICK_GREEN, SICK_GREEN_SHADE);
    } else if (arg == "gatebar") {
        WellBar(cr, w, h, 2, LIFE_HI, LIFE, LIFE_SHADE);
    } else if (arg == "spiritbar" || arg == "spiritbar:full") {
        int full = arg == "spiritbar:full";
        PathRoundRect(cr, 0.5, 0.5, w - 1, h - 1, 3);
        PaintPart(cr, 0.8, full ? GOLD_HI : BRONZE_HI, full ? GOLD_SHADE : BRONZE_SHADE, 0, h, w, 0);
        cairo_rectangle(cr, 2, 2, w - 4, h - 4);
        SetRgb(cr, WELL);
        cairo_fill(cr);
        BarFill(cr, 2, 2, w - 4, h - 4, full ? ICE_HI : BLUE_HI, full ? ICE : BLUE, full ? ICE_SHADE : BLUE_SHADE);
    } else if (arg == "spirit" || arg == "spirit:full") {
        PaintSpiritDrop(cr, cx, cy, fmin(w, h) * (arg == "spirit" ? 0.42 : 0.34), arg == "spirit:full");
    } else if (arg == "barframe") {
        // a bronze frame round a bar's window at (9, 6), 96 x 16
        RimPlate(cr, 1, 1, w - 2, h - 2, 5, 2.4, PLATE_DEEP);
        PaintHole(cr, 9, 6, 96, 16, 1.5);
        cairo_rectangle(cr, 8.5, 5.5, 97, 17);
        StrokeLine(cr, INK, 1);
        for (int s = 0; s < 2; s++) Dot(cr, s ? w - 5 : 5, cy, 1.4, GOLD);
    } else if (arg == "bossframe") {
        // a square frame round the 40 x 40 portrait at (3, 3), horned at the top
        for (int s = -1; s <= 1; s += 2) {
            double p[] = {cx + s * 12, 5, cx + s * 21, -1, cx + s * 17, 8};
            PathPolygon(cr, p, 3);
            PaintPart(cr, 0.8, BONE, BONE_SHADE, cx, 8, cx + s * 20, 0);
        }
        PathRoundRect(cr, 1, 1, w - 2, h - 2, 5);
        PaintPart(cr, 1.2, 0x8A8A70, ASH_SHADE, 1, h, w, 1);
        PaintHole(cr, 3.5, 3.5, w - 7, h - 7, 3);
        Dot(cr, cx, h - 2, 2, SICK_GREEN);
    } else if (arg == "gate" || arg == "enemygate") {
        int enemy = arg == "enemygate";
        PaintRoundButton(cr, cx, cy, cx - 1, enemy ? 0x2E3A26 : PLATE);
        if (enemy) Gatehouse(cr, cx, h - 8, w * 0.52, BONE, ASH, 0x9FE060, SICK_GREEN_SHADE);
        else Gatehouse(cr, cx, h - 8, w * 0.52, BRONZE_HI, BRONZE_SHADE, LEATHER_SHADE, RED);
    } else if (arg == "rush") {
        // a red pennant on a short pole with a skull: a rush of the enemy
        Line(cr, 3, 1, 3, h - 1, INK, 2.4);
        Line(cr, 3, 1, 3, h - 1, 0x9A6A3A, 1.2);
        double p[] = {4, 2, w - 0.5, 6, 4, 12};
        PathPolygon(cr, p, 3);
        PaintPart(cr, 0.8, RED_HI, RED_SHADE, 4, 12, w, 2);
        Skull(cr, 6.5, 6.6, 2.2);
    } else if (arg == "skillrow") {
        // the rail round the five skill slots: wells 40 x 40 at (41 i, 7)
        RimPlate(cr, 0.5, 4.5, w - 1, h - 5, 5, 2, PLATE_DEEP);
        for (int i = 0; i < 5; i++) PaintHole(cr, 41 * i + 1.5, 8.5, 38, 38, 3);
        for (int i = 1; i < 5; i++) Dot(cr, 41 * i - 0.5, 27.5, 1.3, GOLD);
    } else if (arg == "bottom") {
        // the tab above the troop slots holding the troop counter
        RimPlate(cr, 0.5, 0.5, w - 1, h - 1, 5, 2, PLATE);
        cairo_move_to(cr, 6, 15);
        cairo_curve_to(cr, 6, 6, 15, 6, 15, 15);
        cairo_close_path(cr);
        PaintPart(cr, 0.8, STEEL_HI, STEEL_SHADE, 6, 15, 15, 6);
        Line(cr, 10.5, 6, 10.5, 3.5, RED, 2.2);
    } else if (arg == "time") {
        // the plate under the clock (numbers at 22 .. 30) with an hourglass above
        RimPlate(cr, 6, 17, w - 12, h - 18, 6, 2.2, PLATE);
        PathRoundRect(cr, 11, 20, w - 22, 14, 3);
        SetRgb(cr, WELL, 0.8);
        cairo_fill(cr);
        cairo_arc(cr, cx, 9, 9, 0, 2 * M_PI);
        PaintPart(cr, 1.1, BRONZE_HI, BRONZE_SHADE, cx - 9, 18, cx + 9, 0);
        double glass[] = {cx - 4.5, 3.5, cx + 4.5, 3.5, cx, 9, cx + 4.5, 14.5, cx - 4.5, 14.5, cx, 9};
        PathPolygon(cr, glass, 6);
        PaintFlat(cr, 0.8, 0xDDEEF2);
        double sand[] = {cx - 2.5, 13.5, cx + 2.5, 13.5, cx, 10.5};
        PathPolygon(cr, sand, 3);
        PaintFlat(cr, 0, GOLD);
    } else if (arg == "gold") {
        cairo_arc(cr, cx, cy, fmin(w, h) / 2 - 1.5, 0, 2 * M_PI);
        PaintPart(cr, 1.2, GOLD_HI, GOLD_SHADE, 0, h, w, 0);
        cairo_arc(cr, cx, cy, fmin(w, h) / 2 - 4.5, 0, 2 * M_PI);
        StrokeLine(cr, GOLD_SHADE, 1.1);
        PathTwinkle(cr, cx - 2.5, cy - 2.5, 3, 0.8);
        PaintFlat(cr, 0, WHITE);
    } else if (arg == "slot") {
        PathRoundRect(cr, 0.5, 0.5, w - 1, h - 1, 4);
        PaintPart(cr, 1, BRONZE, BRONZE_SHADE, 0, h, w, 0);
        PathRoundRect(cr, 2.5, 2.5, w - 5, h - 5, 3);
        FillTwoTone(cr, 0x2A201C, WELL, 0, h, w, 0);
    } else if (arg == "floor") {
        // the endless floor: stairs climbing to a gold star, the number follows
        double s = h - 4, x0 = w - 4 - s * 1.4;
        double p[] = {x0, h - 1.5, x0, h - 1.5 - s / 3, x0 + s * 0.45, h - 1.5 - s / 3,
                      x0 + s * 0.45, h - 1.5 - 2 * s / 3, x0 + s * 0.9, h - 1.5 - 2 * s / 3,
                      x0 + s * 0.9, h - 1.5 - s, x0 + s * 1.35, h - 1.5 - s, x0 + s * 1.35, h - 1.5};
        PathPolygon(cr, p, 8);
        PaintPart(cr, 1.2, STEEL_HI, STEEL_SHADE, x0, h, x0 + s * 1.4, h - s);
        PathTwinkle(cr, x0 - s * 0.2, h * 0.35, s * 0.36, s * 0.1);
        PaintFlat(cr, 0.8, GOLD);
    }
}

// A champion skill's icon, w x h, arg the skill 0..15: its sign on a framed plate
// tinted by its tier (the stat skills bronze, then steel, red and violet).
void DrawHudSkillIcon(cairo_t* cr, double w, double h, const std::string& arg) {
    int s = atoi(arg.c_str());
    static const uint32_t faces[] = {0x4A3A30, 0x2E3E50, 0x4E2424, 0x3A2A52};
    RimPlate(cr, 1, 1, w - 2, h - 2, 6, 2.4, faces[(s / 4) & 3]);
    double cx = w / 2, cy = h / 2, r = w * 0.34;
    switch (s) {
    case 0:  // Health
        PathHeart(cr, cx, cy + 1, r);
        PaintPart(cr, 1.1, RED_HI, RED_SHADE, cx - r, cy + r, cx + r, cy - r);
        Dot(cr, cx - r * 0.45, cy - r * 0.3, 1.6, WHITE);
        break;
    case 1:  // Attack
        Spear(cr, cx - r, cy + r, cx + r, cy - r, 3, 1);
        break;
    case 2:  // Spirit Power
        PaintSpiritDrop(cr, cx, cy, r, 1);
        break;
    case 3: {  // Troop Commander: a banner over two helmets
        Line(cr, cx - r * 0.7, cy + r, cx - r * 0.7, cy - r, INK, 2.6);
        Line(cr, cx - r * 0.7, cy + r, cx - r * 0.7, cy - r, 0x9A6A3A, 1.4);
        double f[] = {cx - r * 0.6, cy - r, cx + r, cy - r * 0.65, cx - r * 0.6, cy - r * 0.1};
        PathPolygon(cr, f, 3);
        PaintPart(cr, 0.9, RED_HI, RED_SHADE, cx, cy, cx + r, cy - r);
        for (int i = 0; i < 2; i++) {
            double hx = cx + r * (0.05 + 0.6 * i), hy = cy + r * 0.85;
            cairo_move_to(cr, hx - r * 0.3, hy);
            cairo_curve_to(cr, hx - r * 0.3, hy - r * 0.6, hx + r * 0.3, hy - r * 0.6, hx + r * 0.3, hy);
            cairo_close_path(cr);
            PaintPart(cr, 0.8, BRONZE_HI, BRONZE_SHADE, hx - r * 0.3, hy, hx + r * 0.3, hy - r * 0.6);
        }
        break;
    }
    case 4:  // Sword Blast: a crescent of light off a blade
        cairo_arc(cr, cx - r * 0.3, cy, r * 1.05, -M_PI * 0.45, M_PI * 0.45);
        cairo_arc_negative(cr, cx - r * 0.55, cy, r * 0.85, M_PI * 0.4, -M_PI * 0.4);
        cairo_close_path(cr);
        PaintGlow(cr, cx + r * 0.4, cy, r, GOLD_HI, 0.5);
        cairo_arc(cr, cx - r * 0.3, cy, r * 1.05, -M_PI * 0.45, M_PI * 0.45);
        cairo_arc_negative(cr, cx - r * 0.55, cy, r * 0.85, M_PI * 0.4, -M_PI * 0.4);
        cairo_close_path(cr);
        PaintPart(cr, 0.8, GOLD_HI, GOLD, cx, cy - r, cx, cy + r);
        Spear(cr, cx - r, cy + r * 0.9, cx - r * 0.1, cy - r * 0.7, 2.2, 1);
        break;
    case 5:  // Throw Spear
        Spear(cr, cx - r * 1.1, cy + r * 0.8, cx + r * 1.1, cy - r * 0.8, 2.2, 0);
        Line(cr, cx - r * 1.1, cy - r * 0.1, cx - r * 0.5, cy - r * 0.5, CREAM, 1.2);
        Line(cr, cx - r * 0.8, cy + r * 0.4, cx - r * 0.2, cy, CREAM, 1.2);
        break;
    case 6:  // Shield Bash: a shield with the lines of its blow
        PathHeater(cr, cx - r * 0.15, cy - r * 0.9, cy + r, r * 1.3);
        PaintPart(cr, 1.1, BRONZE_HI, BRONZE_SHADE, cx - r, cy + r, cx + r, cy - r);
        for (int i = -1; i <= 1; i++) Line(cr, cx + r * 0.75, cy + i * r * 0.45, cx + r * 1.15, cy + i * r * 0.6, CREAM, 1.4);
        break;
    case 7:  // Shoes of Zephyrus: a winged sandal
        cairo_move_to(cr, cx - r, cy + r * 0.7);
        cairo_line_to(cr, cx + r * 0.9, cy + r * 0.7);
        cairo_curve_to(cr, cx + r, cy + r * 0.3, cx + r * 0.4, cy + r * 0.2, cx + r * 0.1, cy - r * 0.2);
        cairo_line_to(cr, cx - r * 0.5, cy - r * 0.2);
        cairo_curve_to(cr, cx - r * 0.7, cy + r * 0.2, cx - r, cy + r * 0.3, cx - r, cy + r * 0.7);
        cairo_close_path(cr);
        PaintPart(cr, 1, 0xB07040, LEATHER, cx - r, cy + r, cx + r, cy - r);
        Wing(cr, cx - r * 0.3, cy - r * 0.1, -1, r * 0.9, WHITE, ICE);
        break;
    case 8:  // Multiple Stab: three points in a row
        for (int i = -1; i <= 1; i++) Spear(cr, cx - r, cy + i * r * 0.6 + r * 0.2, cx + r, cy + i * r * 0.6 - r * 0.1, 1.6, 1);
        break;
    case 9:  // Heart Seeking Spear: a spear through a heart
        PathHeart(cr, cx + r * 0.2, cy + r * 0.1, r * 0.7);
        PaintPart(cr, 1, RED_HI, RED_SHADE, cx - r, cy + r, cx + r, cy - r);
        Spear(cr, cx - r * 1.1, cy + r * 0.9, cx + r * 1.1, cy - r * 0.9, 2, 0);
        break;
    case 10:  // Stun: stars round a struck shield
        PathHeater(cr, cx, cy - r * 0.5, cy + r, r * 1.2);
        PaintPart(cr, 1, STEEL_HI, STEEL_SHADE, cx - r, cy + r, cx + r, cy - r);
        for (int i = 0; i < 3; i++) {
            PathTwinkle(cr, cx + (i - 1) * r * 0.75, cy - r * 0.85 + (i == 1 ? -2 : 0), r * 0.3, r * 0.08);
            PaintFlat(cr, 0.7, GOLD_HI);
        }
        break;
    case 11:  // Celestial Protection: a cream cross in a halo
        PaintGlow(cr, cx, cy, r * 1.3, GOLD_HI, 0.6);
        cairo_arc(cr, cx, cy - r * 0.1, r * 0.95, 0, 2 * M_PI);
        StrokeLine(cr, GOLD, 1.6);
        cairo_rectangle(cr, cx - r * 0.22, cy - r * 0.7, r * 0.44, r * 1.3);
        cairo_rectangle(cr, cx - r * 0.6, cy - r * 0.32, r * 1.2, r * 0.44);
        PaintFlat(cr, 1, CREAM);
        break;
    case 12:  // Whirlwind: a spinning blade trail
        for (int i = 0; i < 3; i++) {
            cairo_arc(cr, cx, cy, r * (0.45 + 0.28 * i), M_PI * (0.2 + 0.6 * i), M_PI * (1.3 + 0.6 * i));
            StrokeLine(cr, INK, 3.4);
            cairo_arc(cr, cx, cy, r * (0.45 + 0.28 * i), M_PI * (0.2 + 0.6 * i), M_PI * (1.3 + 0.6 * i));
            StrokeLine(cr, i == 1 ? STEEL_HI : ICE, 1.8);
        }
        break;
    case 13:  // Fire Spear: a burning spear falling
        Flame(cr, cx + r * 0.3, cy + r * 1.05, r * 0.8, r * 1.1);
        Spear(cr, cx - r * 0.8, cy - r * 1.1, cx + r * 0.45, cy + r * 0.75, 2, 0);
        break;
    case 14:  // Typhoon: a funnel of wind
        for (int i = 0; i < 4; i++) {
            double ry = r * 0.18, rx = r * (1 - 0.2 * i), yy = cy - r * 0.8 + i * r * 0.5, xx = cx + (i % 2 ? 2 : -2);
            PathEllipse(cr, xx, yy, rx, ry);
            StrokeLine(cr, INK, 3);
            PathEllipse(cr, xx, yy, rx, ry);
            StrokeLine(cr, i % 2 ? ICE : STEEL_HI, 1.6);
        }
        break;
    default: {  // War Cry: a horn sounding
        cairo_move_to(cr, cx - r, cy + r * 0.15);
        cairo_curve_to(cr, cx - r * 0.3, cy + r * 0.2, cx + r * 0.2, cy - r * 0.1, cx + r * 0.25, cy - r * 0.8);
        cairo_line_to(cr, cx + r * 0.65, cy - r * 0.45);
        cairo_curve_to(cr, cx + r * 0.2, cy + r * 0.5, cx - r * 0.4, cy + r * 0.6, cx - r, cy + r * 0.45);
        cairo_close_path(cr);
        PaintPart(cr, 1, BONE, BONE_SHADE, cx - r, cy + r, cx + r, cy - r);
        for (int i = 1; i <= 2; i++) {
            cairo_arc(cr, cx + r * 0.35, cy - r * 0.7, r * 0.35 * i, -M_PI * 0.1, M_PI * 0.4);
            StrokeLine(cr, GOLD_HI, 1.4);
        }
        break;
    }
    }
}

// A troop kind's icon, w x h, arg the kind 0..11: the kind's standing figure, head
// and shoulders, on a framed plate (gold-rimmed red for the heroes 8..11).
void DrawHudTroopIcon(cairo_t* cr, double w, double h, const std::string& arg) {
    int kind = atoi(arg.c_str()), hero = kind >= 8;
    PathRoundRect(cr, 1, 1, w - 2, h - 2, 6);
    PaintPart(cr, 1.2, hero ? GOLD_HI : BRONZE_HI, hero ? GOLD_SHADE : BRONZE_SHADE, 1, h, w, 1);
    PathRoundRect(cr, 3.4, 3.4, w - 6.8, h - 6.8, 4);
    FillTwoTone(cr, hero ? 0x6A2A2A : 0x4A3A30, hero ? 0x4A1A1C : PLATE, 1, h, w, 1);
    cairo_save(cr);
    PathRoundRect(cr, 3.4, 3.4, w - 6.8, h - 6.8, 4);
    cairo_clip(cr);
    PaintGlow(cr, w / 2, h * 0.45, w * 0.5, hero ? (uint32_t)GOLD : 0x8A7A70, 0.35);
    PaintKindPortrait(cr, 3, 4, w - 6, "heroes", kind);
    cairo_restore(cr);
}
