// draw_frames.cpp - the frames of the menu pages and the dialogs in menu.mot: the
// title and bottom bar (one 480-point band cut in two halves), the side buttons of
// the title bar and the locked start, the page emblems, the stage plate of the
// bottom bar, the yes/no box's button and the No and Yes marks; and the mirrored
// right half of the event sheet's curtain. Words are no part of the pictures: the
// game draws the page names and the labels over them in the player's language.
#include <math.h>

#include "gen/castart.h"
#include "gen/draws.h"
#include "gen/paint.h"

namespace {
const uint32_t PLATE = 0x3A2E28, PLATE_DEEP = 0x261C18;
const uint32_t PARCHMENT = 0xEAD7A8, PARCHMENT_SHADE = 0xCDB47E;
const uint32_t NO_FACE = 0x7A1C1A, YES_FACE = 0x2F6A22;
const uint32_t WOOD_HI = 0xB8844E, WOOD_SHADE = 0x5E3C1E;
const uint32_t GREY_HI = 0x9A9490, GREY_SHADE = 0x6A6460, GREY_FACE_HI = 0x5E5854, GREY_FACE = 0x46413E;
}  // namespace

// A rounded plate: ink edge, bronze rim `rim` wide and a face lit from the top left.
void PaintRimPlate(cairo_t* cr, double x, double y, double w, double h, double r, double rim, uint32_t face) {
    PathRoundRect(cr, x, y, w, h, r);
    PaintPart(cr, 1.2, BRONZE_HI, BRONZE_SHADE, x, y + h, x + w, y);
    PathRoundRect(cr, x + rim, y + rim, w - 2 * rim, h - 2 * rim, fmax(r - rim, 1));
    FillTwoTone(cr, MixRgb(face, WHITE, 0.12), face, x, y + h, x + w, y);
}

void PaintRivet(cairo_t* cr, double x, double y, double r) {
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    PaintPart(cr, 0.6, GOLD_HI, GOLD_SHADE, x - r, y + r, x + r, y - r);
}

namespace {

// ---- The page emblems, each fitted into a square of side s about (cx, cy).
void CrossedSwords(cairo_t* cr, double cx, double cy, double s) {
    for (int k = -1; k <= 1; k += 2) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, k * M_PI / 4);
        double blade[] = {-s * 0.07, s * 0.22, -s * 0.07, -s * 0.38, 0, -s * 0.5, s * 0.07, -s * 0.38, s * 0.07, s * 0.22};
        PathPolygon(cr, blade, 5);
        PaintPart(cr, 0.8, STEEL_HI, STEEL_SHADE, 0, s, 0, -s);
        cairo_rectangle(cr, -s * 0.2, s * 0.2, s * 0.4, s * 0.08);
        PaintFlat(cr, 0.7, GOLD);
        cairo_rectangle(cr, -s * 0.05, s * 0.28, s * 0.1, s * 0.18);
        PaintFlat(cr, 0.7, LEATHER);
        cairo_restore(cr);
    }
}

void TroopHelmet(cairo_t* cr, double cx, double cy, double s) {
    double r = s * 0.34;
    // the crest over the bowl
    cairo_move_to(cr, cx - r * 1.1, cy - r * 0.6);
    cairo_curve_to(cr, cx - r * 0.6, cy - r * 1.7, cx + r * 0.8, cy - r * 1.7, cx + r * 1.2, cy - r * 0.5);
    cairo_line_to(cr, cx + r * 0.9, cy - r * 0.3);
    cairo_curve_to(cr, cx + r * 0.5, cy - r * 1.1, cx - r * 0.4, cy - r * 1.1, cx - r * 0.8, cy - r * 0.3);
    cairo_close_path(cr);
    PaintPart(cr, 0.8, RED_HI, RED_SHADE, cx - r, cy, cx + r, cy - r);
    // bowl and cheek guards, the eye slit left dark
    cairo_move_to(cr, cx - r, cy + r * 1.1);
    cairo_line_to(cr, cx - r, cy - r * 0.1);
    cairo_arc(cr, cx, cy - r * 0.1, r, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + r, cy + r * 1.1);
    cairo_line_to(cr, cx + r * 0.35, cy + r * 1.1);
    cairo_line_to(cr, cx + r * 0.25, cy + r * 0.2);
    cairo_line_to(cr, cx - r * 0.25, cy + r * 0.2);
    cairo_line_to(cr, cx - r * 0.35, cy + r * 1.1);
    cairo_close_path(cr);
    PaintPart(cr, 0.9, BRONZE_HI, BRONZE_SHADE, cx - r, cy + r, cx + r, cy - r);
}

void Pennant(cairo_t* cr, double cx, double cy, double s) {
    double px = cx - s * 0.3, top = cy - s * 0.45, foot = cy + s * 0.45;
    cairo_rectangle(cr, px - s * 0.04, top, s * 0.08, foot - top);
    PaintPart(cr, 0.7, WOOD_HI, WOOD_SHADE, px, foot, px, top);
    Dot(cr, px, top, s * 0.06, GOLD);
    double c0 = top + s * 0.06, c1 = cy + s * 0.05, right = cx + s * 0.42;
    cairo_move_to(cr, px + s * 0.04, c0);
    cairo_curve_to(cr, px + s * 0.3, c0 - s * 0.08, right - s * 0.25, c0 + s * 0.1, right, c0 + s * 0.02);
    cairo_line_to(cr, right - s * 0.16, (c0 + c1) / 2);
    cairo_line_to(cr, right, c1);
    cairo_curve_to(cr, right - s * 0.25, c1 + s * 0.1, px + s * 0.3, c1 - s * 0.08, px + s * 0.04, c1);
    cairo_close_path(cr);
    PaintPart(cr, 0.8, GOLD_HI, GOLD_SHADE, px, c1, right, c0);
}

void CoinBag(cairo_t* cr, double cx, double cy, double s) {
    double r = s * 0.36, by = cy + s * 0.08;
    cairo_move_to(cr, cx - r * 0.3, by - r * 0.8);
    cairo_curve_to(cr, cx - r * 1.3, by - r * 0.2, cx - r * 1.1, by + r, cx, by + r);
    cairo_curve_to(cr, cx + r * 1.1, by + r, cx + r * 1.3, by - r * 0.2, cx + r * 0.3, by - r * 0.8);
    cairo_close_path(cr);
    PaintPart(cr, 0.9, 0xC08A50, LEATHER, cx - r, by + r, cx + r, by - r);
    double knot[] = {cx - r * 0.55, by - r * 1.25, cx, by - r * 0.8, cx + r * 0.55, by - r * 1.25, cx, by - r * 1.0};
    PathPolygon(cr, knot, 4);
    PaintFlat(cr, 0.7, 0xC08A50);
    Line(cr, cx - r * 0.4, by - r * 0.78, cx + r * 0.4, by - r * 0.78, GOLD, 1.4);
    cairo_arc(cr, cx + r * 0.1, by + r * 0.2, r * 0.34, 0, 2 * M_PI);
    PaintPart(cr, 0.7, GOLD_HI, GOLD_SHADE, cx - r, by + r, cx + r, by - r);
}

void FoldedMap(cairo_t* cr, double cx, double cy, double s) {
    double w = s * 0.8, h = s * 0.6, x0 = cx - w / 2, y0 = cy - h / 2;
    for (int k = 0; k < 3; k++) {  // three panels folded in a zigzag
        double a = x0 + k * w / 3, b = a + w / 3, lift = k % 2 ? s * 0.06 : 0;
        double p[] = {a, y0 + lift, b, y0 + s * 0.06 - lift, b, y0 + h + s * 0.06 - lift, a, y0 + h + lift};
        PathPolygon(cr, p, 4);
        PaintFlat(cr, 0.8, k % 2 ? PARCHMENT_SHADE : CREAM);
    }
    cairo_move_to(cr, x0 + w * 0.12, y0 + h * 0.75);
    cairo_curve_to(cr, x0 + w * 0.35, y0 + h * 0.2, x0 + w * 0.6, y0 + h * 0.9, x0 + w * 0.82, y0 + h * 0.35);
    const double dash[] = {2.0, 1.6};
    cairo_set_dash(cr, dash, 2, 0);
    StrokeLine(cr, RED, 1.2);
    cairo_set_dash(cr, nullptr, 0, 0);
    Line(cr, x0 + w * 0.76, y0 + h * 0.25, x0 + w * 0.88, y0 + h * 0.45, RED_SHADE, 1.4);
    Line(cr, x0 + w * 0.88, y0 + h * 0.25, x0 + w * 0.76, y0 + h * 0.45, RED_SHADE, 1.4);
}

void DrawEmblem(cairo_t* cr, const std::string& kind, double cx, double cy, double s) {
    if (kind == "skills") CrossedSwords(cr, cx, cy, s);
    else if (kind == "troops") TroopHelmet(cr, cx, cy, s);
    else if (kind == "flags") Pennant(cr, cx, cy, s);
    else if (kind == "shop") CoinBag(cr, cx, cy, s);
    else FoldedMap(cr, cx, cy, s);
}

}  // namespace

// A steel padlock about (cx, cy), `s` high: the locked start, a locked entry.
void PaintPadlock(cairo_t* cr, double cx, double cy, double s) {
    double bw = s * 0.7, bh = s * 0.5, by = cy - s * 0.05;
    cairo_arc(cr, cx, by, bw * 0.32, M_PI, 2 * M_PI);
    StrokeLine(cr, INK, s * 0.16);
    cairo_arc(cr, cx, by, bw * 0.32, M_PI, 2 * M_PI);
    StrokeLine(cr, STEEL, s * 0.09);
    PathRoundRect(cr, cx - bw / 2, by, bw, bh, s * 0.06);
    PaintPart(cr, 1, STEEL_HI, STEEL_SHADE, cx - bw / 2, by + bh, cx + bw / 2, by);
    Dot(cr, cx, by + bh * 0.42, s * 0.06, INK);
    cairo_rectangle(cr, cx - s * 0.025, by + bh * 0.42, s * 0.05, bh * 0.32);
    SetRgb(cr, INK);
    cairo_fill(cr);
}

namespace {
// A crown about (cx, cy), 2 hw wide: a band under three points with a ball on each
// and a gem in the middle, in the tones hi and lo.
void Crown(cairo_t* cr, double cx, double cy, double hw, uint32_t hi, uint32_t lo) {
    double base = cy + hw * 0.55, top = cy - hw * 0.75;
    double p[] = {cx - hw, base, cx - hw * 1.08, top + hw * 0.3, cx - hw * 0.45, cy - hw * 0.05, cx, top,
                  cx + hw * 0.45, cy - hw * 0.05, cx + hw * 1.08, top + hw * 0.3, cx + hw, base};
    PathPolygon(cr, p, 7);
    PaintPart(cr, 1.1, hi, lo, cx - hw, base, cx + hw, top);
    for (int k = -1; k <= 1; k++) {
        double bx = k == 0 ? cx : cx + k * hw * 1.08, by = k == 0 ? top : top + hw * 0.3;
        cairo_arc(cr, bx, by, hw * 0.16, 0, 2 * M_PI);
        PaintFlat(cr, 0.8, hi);
    }
    cairo_rectangle(cr, cx - hw * 1.02, base - hw * 0.12, hw * 2.04, hw * 0.38);
    PaintPart(cr, 1, hi, lo, cx, base + hw * 0.3, cx, base - hw * 0.12);
    PathEllipse(cr, cx, base + hw * 0.07, hw * 0.14, hw * 0.11);
    PaintFlat(cr, 0.6, MixRgb(RED_SHADE, GREY_FACE, 0.4));
}
}  // namespace

// ---- The bar band on a 480 x 64 frame (arg: none; cut into the halves 43 and 44):
// parchment down to a bronze rail along the lower edge, rivets every 40 points (the
// pattern runs on at both ends, so mirrored copies widen it). Upside down it is
// the bottom bar with its rail on top.
void DrawMenuBar(cairo_t* cr, double w, double h, const std::string&) {
    double rail = h - 9;
    cairo_rectangle(cr, -2, 0, w + 4, rail);
    FillTwoTone(cr, PARCHMENT, PARCHMENT_SHADE, 0, rail, 0, rail - 14);
    Dice d = {0xBA55};
    for (int k = 0; k < 60; k++) {  // fibres of the parchment
        double x = d.Range(0, w), y = d.Range(4, rail - 4), len = d.Range(6, 22);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + len, y + d.Range(-0.6, 0.6));
        StrokeLine(cr, PARCHMENT_SHADE, 0.8, 0.55);
    }
    cairo_rectangle(cr, -2, 0, w + 4, 3);
    SetRgb(cr, BRONZE_SHADE);
    cairo_fill(cr);
    cairo_rectangle(cr, -2, rail, w + 4, 8);
    PaintPart(cr, 1.2, BRONZE_HI, BRONZE_SHADE, 0, rail + 8, 0, rail);
    for (double x = 20; x < w; x += 40) PaintRivet(cr, x, rail + 4, 2);
}

// ---- A side button of the title bar, w x h from its top left: a dark plate in a
// bronze rim (the game bobs an arrow over it); arg "locked": greyed, a padlock on it.
void DrawMenuSideButton(cairo_t* cr, double w, double h, const std::string& arg) {
    int locked = arg == "locked";
    if (locked) {
        PathRoundRect(cr, 2, 2, w - 4, h - 4, 9);
        PaintPart(cr, 1.2, GREY_HI, GREY_SHADE, 2, h, w, 2);
        PathRoundRect(cr, 5.5, 5.5, w - 11, h - 11, 6);
        FillTwoTone(cr, GREY_FACE_HI, GREY_FACE, 2, h, w, 2);
        PaintPadlock(cr, w / 2, h / 2, h * 0.62);
        return;
    }
    PaintRimPlate(cr, 2, 2, w - 4, h - 4, 9, 3.5, PLATE);
    PathRoundRect(cr, 7, 7, w - 14, (h - 14) / 2, 5);  // a gloss on the upper face
    SetRgb(cr, WHITE, 0.08);
    cairo_fill(cr);
    PaintRivet(cr, 8, h / 2, 1.6);
    PaintRivet(cr, w - 8, h / 2, 1.6);
}

// ---- A page emblem, w x h about its centre: a cream cartouche in a bronze rim with
// the page's sign at both ends (arg skills, troops, flags, shop, map), the middle
// left free for the page's name.
void DrawMenuEmblem(cairo_t* cr, double w, double h, const std::string& arg) {
    PaintRimPlate(cr, 1.5, 3, w - 3, h - 6, (h - 6) / 2, 2.5, CREAM);
    PathRoundRect(cr, h * 0.7, 6.5, w - h * 1.4, h - 13, 3);
    SetRgb(cr, PARCHMENT_SHADE, 0.45);
    cairo_fill(cr);
    double s = h / 2, x = s * 0.5 + 6;
    DrawEmblem(cr, arg, x, h / 2, s);
    cairo_save(cr);
    cairo_translate(cr, w, 0);
    cairo_scale(cr, -1, 1);
    DrawEmblem(cr, arg, x, h / 2, s);
    cairo_restore(cr);
}

// ---- The bottom bar's stage plate, w x h from its top left: a parchment plaque in
// a bronze rim with a red pennant at its right end; the stage's text goes on its
// left part.
void DrawMenuStagePlate(cairo_t* cr, double w, double h, const std::string&) {
    PaintRimPlate(cr, 1, 1, w - 2, h - 2, 6, 2.5, PARCHMENT);
    double px = w - 16;
    cairo_rectangle(cr, px - 1, 5, 2, h - 10);
    PaintFlat(cr, 0.5, WOOD_SHADE);
    cairo_move_to(cr, px + 1, 6);
    cairo_line_to(cr, w - 4, 9);
    cairo_line_to(cr, w - 7, 12);
    cairo_line_to(cr, w - 4, 15);
    cairo_line_to(cr, px + 1, 17);
    cairo_close_path(cr);
    PaintPart(cr, 0.6, RED_HI, RED_SHADE, px, 17, w, 6);
}

// ---- The yes/no box's button, w x h from its top left: a large dark plate in a
// bronze rim; its label picture goes over its middle. arg "limit": the same plate
// greyed with a dim gold crown, in place of the buy button of an entry at its
// highest level.
void DrawMenuButtonPlate(cairo_t* cr, double w, double h, const std::string& arg) {
    if (arg != "limit") {
        PaintRimPlate(cr, 1.5, 1.5, w - 3, h - 3, 12, 4, PLATE);
        PathRoundRect(cr, 8, 8, w - 16, h - 16, 8);
        FillTwoTone(cr, MixRgb(PLATE, WHITE, 0.08), PLATE_DEEP, 8, h - 8, w - 8, 8);
        return;
    }
    PathRoundRect(cr, 1.5, 1.5, w - 3, h - 3, 12);
    PaintPart(cr, 1.2, GREY_HI, GREY_SHADE, 1.5, h - 1.5, w - 1.5, 1.5);
    PathRoundRect(cr, 5.5, 5.5, w - 11, h - 11, 8);
    FillTwoTone(cr, GREY_FACE_HI, GREY_FACE, 5.5, h - 5.5, w - 5.5, 5.5);
    PathRoundRect(cr, 8, 8, w - 16, h - 16, 8);
    FillTwoTone(cr, MixRgb(GREY_FACE, WHITE, 0.06), ShadeRgb(GREY_FACE, 0.85), 8, h - 8, w - 8, 8);
    Crown(cr, w / 2, h / 2 + 1, 13, MixRgb(GOLD, GREY_FACE, 0.45), MixRgb(GOLD_SHADE, GREY_FACE, 0.45));
}

// ---- The No and Yes marks, w x h about their centre: a small plate, dark red with
// a cream cross (arg no) or dark green with a cream tick (arg yes).
void DrawMenuAnswer(cairo_t* cr, double w, double h, const std::string& arg) {
    int yes = arg == "yes";
    PaintRimPlate(cr, 1.5, 1.5, w - 3, h - 3, 8, 2.5, yes ? YES_FACE : NO_FACE);
    double cx = w / 2, cy = h / 2, r = h * 0.24;
    for (int pass = 0; pass < 2; pass++) {
        uint32_t c = pass ? CREAM : INK;
        double wd = pass ? 3.2 : 5.6;
        if (yes) {
            cairo_move_to(cr, cx - r * 1.2, cy);
            cairo_line_to(cr, cx - r * 0.3, cy + r);
            cairo_line_to(cr, cx + r * 1.3, cy - r);
            StrokeLine(cr, c, wd);
        } else {
            Line(cr, cx - r, cy - r, cx + r, cy + r, c, wd);
            Line(cr, cx + r, cy - r, cx - r, cy + r, c, wd);
        }
    }
}

// ---- The curtain's right half drawn as its mirror image: the game draws its four
// tiles mirrored, so on screen it is the right half itself (arg as DrawCurtain's).
void DrawCurtainMirrored(cairo_t* cr, double w, double h, const std::string& arg) {
    cairo_translate(cr, w, 0);
    cairo_scale(cr, -1, 1);
    DrawCurtain(cr, w, h, arg);
}
