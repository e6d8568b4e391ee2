// draw_arms.cpp - weapons, shields and the things fighters carry on their backs
// and bellies. A weapon is drawn upright, blade or point up, with its grip at the
// pivot (the data's pivot for the part); a shield face-on about its handle; a back
// item hanging from the shoulders behind the body (to the right); a front item
// about its strap before the belly. The palette of the argument's colouring gives
// the metal, wood (trim) and paint (accent); the first word picks the variant, rank
// by rank ("rusty/iron/jagged").
#include <math.h>

#include <algorithm>

#include "gen/castart.h"
#include "gen/draws.h"
#include "gen/paint.h"

namespace {

const double INK_W = 0.85;
const uint32_t WOOD_HI = 0xB8844E, WOOD = 0x8E6034, WOOD_SHADE = 0x5E3C1E;

void Shaft(cairo_t* cr, double x, double y0, double y1, double w, uint32_t lit, uint32_t shade) {
    cairo_rectangle(cr, x - w / 2, y0, w, y1 - y0);
    PaintPart(cr, INK_W, lit, shade, x, y0, x, y1);
}

}  // namespace

// Swords, w x h with the grip at (w / 2, h - 9): rusty (chipped), iron, jagged
// (black and serrated), xiphos (a leaf blade with a bronze hilt), kopis (a blade
// curving forward), long (a hero's long sword).
void DrawArmSword(cairo_t* cr, double w, double h, const std::string& arg) {
    Look l = ParseLook(arg);
    Palette p = PaletteOf(l);
    std::string k = l.Word(0);
    double cx = w / 2, guard = h - 12, tip = 1.0;
    uint32_t hi = p.metalHi, mid = p.metal, lo = p.metalShade;
    if (k == "xiphos" || k == "kopis" || k == "long") {
        hi = STEEL_HI;
        mid = STEEL;
        lo = STEEL_SHADE;
    }
    if (k == "xiphos") {  // widest two thirds up, like a leaf
        cairo_move_to(cr, cx - 1.6, guard);
        cairo_curve_to(cr, cx - 3.0, guard * 0.55, cx - 2.2, guard * 0.2, cx, tip);
        cairo_curve_to(cr, cx + 2.2, guard * 0.2, cx + 3.0, guard * 0.55, cx + 1.6, guard);
        cairo_close_path(cr);
    } else if (k == "kopis") {  // the edge bellies forward near the tip
        cairo_move_to(cr, cx - 1.4, guard);
        cairo_curve_to(cr, cx - 1.6, guard * 0.6, cx - 4.6, guard * 0.3, cx - 3.4, tip + 1);
        cairo_curve_to(cr, cx - 0.6, tip + 2, cx + 1.8, guard * 0.4, cx + 1.6, guard);
        cairo_close_path(cr);
    } else if (k == "jagged") {
        cairo_move_to(cr, cx - 2.0, guard);
        for (int i = 0; i < 5; i++) {
            double y = guard - (guard - 6) * (i + 0.5) / 5;
            cairo_line_to(cr, cx - 3.2, y + 2);
            cairo_line_to(cr, cx - 1.8, y - 1);
        }
        cairo_line_to(cr, cx, tip);
        cairo_line_to(cr, cx + 2.0, 6);
        cairo_line_to(cr, cx + 2.0, guard);
        cairo_close_path(cr);
    } else {
        double bw = k == "long" ? 2.0 : 1.8;
        cairo_move_to(cr, cx - bw, guard);
        cairo_line_to(cr, cx - bw, 5);
        cairo_line_to(cr, cx, tip);
        cairo_line_to(cr, cx + bw, 5);
        cairo_line_to(cr, cx + bw, guard);
        cairo_close_path(cr);
    }
    PaintPart(cr, INK_W, hi, mid, cx, guard, cx, 0);
    Line(cr, cx, guard - 2, cx, 7, lo, 0.7);
    if (k == "rusty") {
        Dot(cr, cx - 0.8, guard * 0.5, 0.9, p.trim);
        Dot(cr, cx + 0.6, guard * 0.3, 0.7, p.trimShade);
        double nick[] = {cx - 2.0, guard * 0.62, cx - 0.6, guard * 0.66, cx - 2.0, guard * 0.7};
        PathPolygon(cr, nick, 3);
        SetRgb(cr, INK);
        cairo_fill(cr);
    }
    // Guard, grip and pommel.
    uint32_t gHi = k == "xiphos" || k == "kopis" || k == "long" ? BRONZE_HI : p.trimHi;
    uint32_t gLo = k == "xiphos" || k == "kopis" || k == "long" ? BRONZE_SHADE : p.trimShade;
    PathRoundRect(cr, cx - (k == "long" ? 5 : 4), guard - 0.6, k == "long" ? 10 : 8, 2.6, 1.0);
    PaintPart(cr, INK_W, gHi, gLo, 0, guard + 0.6, w, guard + 0.6);
    cairo_rectangle(cr, cx - 1.1, guard + 2, 2.2, h - guard - 5);
    PaintPart(cr, INK_W, LEATHER, LEATHER_SHADE, cx, guard + 2, cx, h - 3);
    cairo_arc(cr, cx, h - 2.2, 1.6, 0, 2 * M_PI);
    PaintPart(cr, INK_W, gHi, gLo, cx - 2, h - 4, cx + 2, h);
}

// An axe, w x h, the haft's grip at (w / 2, h - 6): hand (a short bearded head) or
// broad (a wide crescent); the edge faces forward (left).
void DrawArmAxe(cairo_t* cr, double w, double h, const std::string& arg) {
    Look l = ParseLook(arg);
    Palette p = PaletteOf(l);
    double cx = w / 2 + 2;
    Shaft(cr, cx, 2, h - 1, 2.4, WOOD_HI, WOOD_SHADE);
    int broad = l.Word(0) == "broad";
    cairo_move_to(cr, cx + 1, 3);
    cairo_line_to(cr, cx - 3, 3.4);
    cairo_curve_to(cr, cx - (broad ? 9 : 7), broad ? -0.6 : 1.2, cx - (broad ? 11 : 8.4), 7, cx - (broad ? 9 : 7), broad ? 15 : 12);
    cairo_curve_to(cr, cx - 5, 10.6, cx - 3, 9.4, cx + 1, 9.6);
    cairo_close_path(cr);
    PaintPart(cr, INK_W, p.metalHi, p.metal, cx - 8, 12, cx, 2);
    Line(cr, cx - (broad ? 9.6 : 7.6), broad ? 2.4 : 3.4, cx - (broad ? 9.6 : 7.6), broad ? 12.6 : 10.4, p.metalHi, 0.9);
    // A spike behind.
    double s[] = {cx + 1, 4.4, cx + 4.6, 6.2, cx + 1, 8.0};
    PathPolygon(cr, s, 3);
    PaintFlat(cr, 0.6, p.metalShade);
    cairo_rectangle(cr, cx - 1.6, h - 9, 3.2, 2.0);
    PaintFlat(cr, 0.5, LEATHER);
}

// A spear, w x h, held at (w / 2, h - 24): a wooden shaft with a point: bone (a
// rusty leaf point), dory (a bronze-socketed steel point with a butt spike), barbed
// (a cruel barbed point).
void DrawArmSpear(cairo_t* cr, double w, double h, const std::string& arg) {
    Look l = ParseLook(arg);
    Palette p = PaletteOf(l);
    std::string k = l.Word(0);
    double cx = w / 2;
    Shaft(cr, cx, 10, h - 2, 2.2, WOOD_HI, WOOD_SHADE);
    uint32_t hi = k == "dory" ? STEEL_HI : p.metalHi, mid = k == "dory" ? STEEL : p.metal;
    if (k == "barbed") {
        double b[] = {cx, 0.5, cx + 2.6, 8, cx + 1.2, 8, cx + 3.8, 12.4, cx + 1.2, 11.4, cx + 1.2, 13,
                      cx - 1.2, 13, cx - 1.2, 11.4, cx - 3.8, 12.4, cx - 1.2, 8, cx - 2.6, 8};
        PathPolygon(cr, b, 11);
    } else {
        cairo_move_to(cr, cx, 0.5);
        cairo_curve_to(cr, cx + 2.8, 4, cx + 2.8, 8, cx + 1.2, 12);
        cairo_line_to(cr, cx - 1.2, 12);
        cairo_curve_to(cr, cx - 2.8, 8, cx - 2.8, 4, cx, 0.5);
        cairo_close_path(cr);
    }
    PaintPart(cr, INK_W, hi, mid, cx, 12, cx, 0);
    Line(cr, cx, 3, cx, 10, k == "dory" ? STEEL_SHADE : p.metalShade, 0.6);
    uint32_t sock = k == "dory" ? BRONZE : p.trim;
    cairo_rectangle(cr, cx - 1.6, 11.6, 3.2, 3.0);
    PaintFlat(cr, 0.6, sock);
    if (k == "dory") {  // the butt spike (the "lizard-killer")
        double s[] = {cx - 1.4, h - 6, cx + 1.4, h - 6, cx, h - 0.5};
        PathPolygon(cr, s, 3);
        PaintFlat(cr, 0.6, BRONZE);
    }
    if (k == "crest" || k == "barbed") {  // a rag tied below the point
        cairo_move_to(cr, cx + 1, 14);
        cairo_curve_to(cr, cx + 4, 15, cx + 3, 19, cx + 3.6, 22);
        cairo_line_to(cr, cx + 1, 18);
        cairo_close_path(cr);
        PaintFlat(cr, 0.5, p.accent);
    }
    cairo_rectangle(cr, cx - 1.5, h - 27, 3.0, 5.0);  // the grip binding
    PaintFlat(cr, 0.5, LEATHER);
}

// A javelin, w x h, held at (w / 2, h - 16): a light shaft with a long thin head.
void DrawArmJavelin(cairo_t* cr, double w, double h, const std::string& arg) {
    double cx = w / 2;
    Shaft(cr, cx, 8, h - 1, 1.8, WOOD_HI, WOOD_SHADE);
    double t[] = {cx, 0.4, cx + 1.6, 6, cx + 0.9, 9, cx - 0.9, 9, cx - 1.6, 6};
    PathPolygon(cr, t, 5);
    PaintPart(cr, INK_W, STEEL_HI, STEEL, cx, 9, cx, 0);
    cairo_rectangle(cr, cx - 1.3, h - 19, 2.6, 4.0);
    PaintFlat(cr, 0.5, RED);
}

// A bow, w x h, held at its grip (w / 2 + 1, h / 2): the limbs curve forward
// (left), the string runs down the back. short, long (taller, deeper), recurve
// (tips flicked back).
void DrawArmBow(cairo_t* cr, double w, double h, const std::string& arg) {
    Look l = ParseLook(arg);
    Palette p = PaletteOf(l);
    std::string k = l.Word(0);
    double cx = w / 2 + 1, top = 1.0, bottom = h - 1.0, bend = k == "long" ? w * 0.45 : w * 0.36;
    Line(cr, cx + 1.6, top + 1, cx + 1.6, bottom - 1, k == "recurve" ? CREAM : p.boneHi, 0.6);
    for (int pass = 0; pass < 2; pass++) {
        cairo_move_to(cr, cx + 1.6, top);
        if (k == "recurve") cairo_curve_to(cr, cx - 1, top + 1, cx + 1, top + 4, cx - 1, top + 6);
        cairo_curve_to(cr, cx - bend, h * 0.3, cx - bend, h * 0.42, cx - 1, h / 2);
        cairo_curve_to(cr, cx - bend, h * 0.58, cx - bend, h * 0.7, k == "recurve" ? cx - 1 : cx + 1.6,
                       k == "recurve" ? bottom - 6 : bottom);
        if (k == "recurve") cairo_curve_to(cr, cx + 1, bottom - 4, cx - 1, bottom - 1, cx + 1.6, bottom);
        StrokeLine(cr, pass ? (k == "recurve" ? BRONZE : p.trim) : INK, pass ? 1.7 : 3.1);
    }
    PathRoundRect(cr, cx - 2.4, h / 2 - 3, 3.0, 6, 1);
    PaintFlat(cr, 0.5, k == "recurve" ? RED : LEATHER);
}

// A dagger, w x h, grip at (w / 2, h - 5).
void DrawArmDagger(cairo_t* cr, double w, double h, const std::string& arg) {
    Look l = ParseLook(arg);
    Palette p = PaletteOf(l);
    double cx = w / 2;
    double b[] = {cx - 1.5, h - 7, cx - 1.2, 4, cx, 0.5, cx + 1.4, 4, cx + 1.5, h - 7};
    PathPolygon(cr, b, 5);
    PaintPart(cr, INK_W, p.metalHi, p.metal, cx, h - 7, cx, 0);
    cairo_rectangle(cr, cx - 2.6, h - 7.4, 5.2, 1.6);
    PaintFlat(cr, 0.5, p.trim);
    cairo_rectangle(cr, cx - 1, h - 5.8, 2, 4.6);
    PaintFlat(cr, 0.5, LEATHER_SHADE);
}

// A pick, w x h, haft grip at (w / 2, h - 6): a curved iron head across the top.
void DrawArmPick(cairo_t* cr, double w, double h, const std::string& arg) {
    Look l = ParseLook(arg);
    Palette p = PaletteOf(l);
    double cx = w / 2;
    Shaft(cr, cx, 3, h - 1, 2.4, WOOD_HI, WOOD_SHADE);
    cairo_move_to(cr, 1.0, 9.0);
    cairo_curve_to(cr, 4.0, 3.0, w - 4, 2.0, w - 1, 6.0);
    cairo_curve_to(cr, w - 5, 4.8, 5.0, 6.0, 1.0, 9.0);
    cairo_close_path(cr);
    PaintPart(cr, INK_W, p.metalHi, p.metal, 2, 8, w - 2, 3);
    cairo_rectangle(cr, cx - 2, 3, 4, 3.4);
    PaintFlat(cr, 0.5, p.metalShade);
}

// A club, w x h, grip at (w / 2, h - 7): wood (a knotted club with bronze bands),
// bone (a giant's thighbone), spiked (bone studded with iron).
void DrawArmClub(cairo_t* cr, double w, double h, const std::string& arg) {
    Look l = ParseLook(arg);
    Palette p = PaletteOf(l);
    std::string k = l.Word(0);
    double cx = w / 2;
    if (k == "wood") {
        cairo_move_to(cr, cx - 1.6, h - 1);
        cairo_line_to(cr, cx - w * 0.38, 5);
        cairo_curve_to(cr, cx - w * 0.3, 0.4, cx + w * 0.3, 0.4, cx + w * 0.38, 5);
        cairo_line_to(cr, cx + 1.6, h - 1);
        cairo_close_path(cr);
        PaintPart(cr, INK_W, WOOD_HI, WOOD, cx, h, cx, 0);
        for (int i = 0; i < 2; i++) {
            cairo_rectangle(cr, cx - w * 0.3 + i * 1.2, 8 + i * 9, w * 0.6 - i * 2.4, 2.2);
            PaintFlat(cr, 0.5, BRONZE);
        }
        Dot(cr, cx - 1, 4, 0.8, WOOD_SHADE);
        return;
    }
    Palette b = p;
    PaintBone(cr, cx, 4, cx, h - 3, w * 0.34, w * 0.26, b);
    if (k == "spiked")
        for (int i = 0; i < 3; i++) {
            double y = 4 + i * 4.5, s[] = {cx - w * 0.3, y, cx - w * 0.5, y + 1.5, cx - w * 0.3, y + 3};
            PathPolygon(cr, s, 3);
            PaintFlat(cr, 0.5, p.metal);
            double s2[] = {cx + w * 0.3, y + 1, cx + w * 0.5, y + 2.5, cx + w * 0.3, y + 4};
            PathPolygon(cr, s2, 3);
            PaintFlat(cr, 0.5, p.metal);
        }
}

// A staff, w x h, held at (w / 2, h - 22): orb (a gnarled staff with a glowing
// orb in the accent colour in a claw of bone), flame (the healer's staff with a
// bronze bowl of pale flame).
void DrawArmStaff(cairo_t* cr, double w, double h, const std::string& arg) {
    Look l = ParseLook(arg);
    Palette p = PaletteOf(l);
    double cx = w / 2;
    if (l.Word(0) == "flame") {
        Shaft(cr, cx, 8, h - 1, 2.0, CREAM, CREAM_SHADE);
        cairo_move_to(cr, cx - 4, 7);
        cairo_curve_to(cr, cx - 4, 11, cx + 4, 11, cx + 4, 7);
        cairo_close_path(cr);
        PaintPart(cr, INK_W, BRONZE_HI, BRONZE, cx - 4, 7, cx + 4, 11);
        PaintGlow(cr, cx, 4, 6, GOLD, 0.8);
        cairo_move_to(cr, cx - 2.6, 7);
        cairo_curve_to(cr, cx - 3, 3, cx, 2, cx, 0.4);
        cairo_curve_to(cr, cx + 1, 2, cx + 3, 3, cx + 2.6, 7);
        cairo_close_path(cr);
        PaintPart(cr, 0.5, GOLD_HI, GOLD, cx, 7, cx, 0);
        for (int i = 0; i < 2; i++) {  // a twined ribbon
            cairo_move_to(cr, cx - 1.4, 14 + i * 8);
            cairo_line_to(cr, cx + 1.4, 18 + i * 8);
            StrokeLine(cr, RED, 1.2);
        }
        return;
    }
    cairo_move_to(cr, cx, h - 1);
    cairo_curve_to(cr, cx - 1.2, h * 0.7, cx + 1.4, h * 0.4, cx, 10);
    StrokeLine(cr, INK, 3.4);
    cairo_move_to(cr, cx, h - 1);
    cairo_curve_to(cr, cx - 1.2, h * 0.7, cx + 1.4, h * 0.4, cx, 10);
    StrokeLine(cr, p.trim, 2.0);
    PaintGlow(cr, cx, 5, 7, p.accent, 0.7);
    cairo_arc(cr, cx, 5, 3.2, 0, 2 * M_PI);
    PaintPart(cr, 0.7, p.accentHi, p.accent, cx - 2, 3, cx + 2, 7);
    Dot(cr, cx - 1, 4, 0.9, WHITE);
    for (int side = -1; side <= 1; side += 2) {  // the claw
        cairo_move_to(cr, cx, 10.6);
        cairo_curve_to(cr, cx + side * 4, 9, cx + side * 4.4, 5, cx + side * 2.4, 2.6);
        StrokeLine(cr, INK, 1.8);
        cairo_move_to(cr, cx, 10.6);
        cairo_curve_to(cr, cx + side * 4, 9, cx + side * 4.4, 5, cx + side * 2.4, 2.6);
        StrokeLine(cr, p.bone, 0.9);
    }
}

// A war banner, w x h, the pole held at (4, h - 20): a tall pole with a red cloth
// flying back (right) from its top, a golden sun on it, a bronze finial.
void DrawArmBanner(cairo_t* cr, double w, double h, const std::string& arg) {
    double x = 4;
    Shaft(cr, x, 4, h - 1, 2.2, WOOD_HI, WOOD_SHADE);
    double f[] = {x, 0.4, x + 2, 4, x - 2, 4};
    PathPolygon(cr, f, 3);
    PaintFlat(cr, 0.6, GOLD);
    cairo_move_to(cr, x + 1, 5);
    cairo_curve_to(cr, x + 8, 3.4, w - 6, 7, w - 1, 5.6);
    cairo_line_to(cr, w - 3, 18);
    cairo_line_to(cr, w - 1, 30);
    cairo_curve_to(cr, w - 8, 31, x + 8, 27, x + 1, 29);
    cairo_close_path(cr);
    PaintPart(cr, INK_W, RED_HI, RED, x, 29, w, 5);
    cairo_arc(cr, x + (w - x) * 0.45, 17, 4.2, 0, 2 * M_PI);
    PaintPart(cr, 0.6, GOLD_HI, GOLD, x + 6, 13, x + 14, 21);
    for (int i = 0; i < 8; i++) {
        double a = i * M_PI / 4, r0 = 5.4, r1 = 7.2, cx0 = x + (w - x) * 0.45;
        Line(cr, cx0 + cos(a) * r0, 17 + sin(a) * r0, cx0 + cos(a) * r1, 17 + sin(a) * r1, GOLD, 1.0);
    }
    Line(cr, x + 1, 5, x + 1, 29, BRONZE_SHADE, 0.6);
}

// A drumstick, w x h, held at (w / 2, h - 4): a bone with a knob.
void DrawArmStick(cairo_t* cr, double w, double h, const std::string& arg) {
    Look l = ParseLook(arg);
    Palette p = PaletteOf(l);
    PaintBone(cr, w / 2, 3, w / 2, h - 2, 1.6, 1.4, p);
    cairo_arc(cr, w / 2, 2.6, 2.2, 0, 2 * M_PI);
    PaintPart(cr, 0.6, p.clothHi, p.cloth, w / 2 - 2, 1, w / 2 + 2, 4);
}

// Shields face-on about their handle at the centre: aspis (a round bronze hoplon
// with a painted emblem: lambda, pegasus, sun per rank), tower (a tall curved
// shield with a boss), pelta (a crescent of wicker and bronze), buckler (small and
// round), board (a skeleton's planks with a painted skull; iron-bound, iron per
// rank), gorgon (a giant's shield with a snake-haired face).
void DrawArmShield(cairo_t* cr, double w, double h, const std::string& arg) {
    Look l = ParseLook(arg);
    Palette p = PaletteOf(l);
    std::string k = l.Word(0);
    double cx = w / 2, cy = h / 2;
    if (k == "aspis" || k == "buckler") {
        double r = std::min(w, h) / 2 - 1;
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        PaintPart(cr, INK_W, p.metalHi, p.metal, cx - r, cy + r, cx + r, cy - r);
        cairo_arc(cr, cx, cy, r - 1.8, 0, 2 * M_PI);
        uint32_t face = k == "buckler" ? p.metal : (l.Rank() ? p.cloth : p.metal);
        uint32_t faceShade = k == "buckler" ? p.metalShade : (l.Rank() ? p.clothShade : p.metalShade);
        PaintPart(cr, 0, face, faceShade, cx - r, cy + r, cx + r, cy - r);
        if (k == "buckler") {
            cairo_arc(cr, cx, cy, r * 0.35, 0, 2 * M_PI);
            PaintFlat(cr, 0.5, p.metalHi);
            return;
        }
        std::string emblem = l.Word(1);
        uint32_t paint = l.Rank() ? p.trim : p.accent;
        if (emblem == "lambda") {
            double a[] = {cx - r * 0.5, cy + r * 0.5, cx - r * 0.12, cy - r * 0.55, cx + r * 0.12, cy - r * 0.55,
                          cx + r * 0.5, cy + r * 0.5, cx + r * 0.22, cy + r * 0.5, cx, cy - r * 0.15,
                          cx - r * 0.22, cy + r * 0.5};
            PathPolygon(cr, a, 7);
            PaintFlat(cr, 0.5, paint);
        } else if (emblem == "pegasus") {  // a winged horse, reduced to its sign
            cairo_move_to(cr, cx - r * 0.5, cy + r * 0.3);
            cairo_curve_to(cr, cx - r * 0.2, cy - r * 0.1, cx + r * 0.2, cy + r * 0.1, cx + r * 0.45, cy - r * 0.3);
            StrokeLine(cr, paint, 2.0);
            cairo_move_to(cr, cx - r * 0.05, cy);
            cairo_curve_to(cr, cx - r * 0.2, cy - r * 0.6, cx + r * 0.3, cy - r * 0.7, cx + r * 0.4, cy - r * 0.6);
            cairo_line_to(cr, cx + r * 0.1, cy - r * 0.1);
            cairo_close_path(cr);
            PaintFlat(cr, 0.4, paint);
        } else {  // a sun
            cairo_arc(cr, cx, cy, r * 0.3, 0, 2 * M_PI);
            PaintFlat(cr, 0.5, paint);
            for (int i = 0; i < 8; i++) {
                double a = i * M_PI / 4;
                Line(cr, cx + cos(a) * r * 0.42, cy + sin(a) * r * 0.42, cx + cos(a) * r * 0.62,
                     cy + sin(a) * r * 0.62, paint, 1.2);
            }
        }
        return;
    }
    if (k == "pelta") {
        cairo_move_to(cr, 1, 2);
        cairo_curve_to(cr, cx - 2, 5, cx + 2, 5, w - 1, 2);
        cairo_curve_to(cr, w + 1, h * 0.6, cx + 4, h - 1, cx, h - 1);
        cairo_curve_to(cr, cx - 4, h - 1, -1, h * 0.6, 1, 2);
        cairo_close_path(cr);
        PaintPart(cr, INK_W, p.trimHi, p.trim, 1, h, w, 0);
        for (int i = 1; i < 4; i++) {
            cairo_arc(cr, cx, 2, i * 3.6, 0.3, M_PI - 0.3);
            StrokeLine(cr, p.trimShade, 0.7);
        }
        cairo_move_to(cr, 1, 2);
        cairo_curve_to(cr, cx - 2, 5, cx + 2, 5, w - 1, 2);
        StrokeLine(cr, p.metal, 1.6);
        Dot(cr, cx, cy + 1, 1.4, p.metalHi);
        return;
    }
    if (k == "tower" || k == "gorgon") {
        PathRoundRect(cr, 1, 1, w - 2, h - 2, k == "gorgon" ? 5 : 3);
        PaintPart(cr, INK_W, p.metalHi, p.metal, 1, h, w, 0);
        PathRoundRect(cr, 2.6, 2.6, w - 5.2, h - 5.2, k == "gorgon" ? 4 : 2);
        if (l.Rank() == 0 && k == "tower")  // the soldier's shield is painted red
            PaintPart(cr, 0, p.accentHi, p.accent, 1, h, w, 0);
        else
            PaintPart(cr, 0, p.clothHi, p.cloth, 1, h, w, 0);
        if (k == "tower") {
            Line(cr, cx, 4, cx, h - 4, p.clothShade, 1.0);
            cairo_arc(cr, cx, cy, 3.2, 0, 2 * M_PI);
            PaintPart(cr, 0.6, p.metalHi, p.metal, cx - 3, cy + 3, cx + 3, cy - 3);
            for (int i = 0; i < 4; i++) Dot(cr, i % 2 ? w - 4.4 : 4.4, i < 2 ? 4.4 : h - 4.4, 0.8, p.metalHi);
        } else {  // the gorgon: a bronze face with snakes for hair, staring eyes, fangs
            const uint32_t snake = 0x5E7A26, snakeHi = 0x8DB43A;
            for (int i = 0; i < 9; i++) {
                double a = M_PI * (0.95 + i * 0.125), x0 = cx + cos(a) * 5.6, y0 = cy - 2 + sin(a) * 5.6;
                double x1 = cx + cos(a) * 11.0, y1 = cy - 2 + sin(a) * 10.0;
                cairo_move_to(cr, x0, y0);
                cairo_curve_to(cr, (x0 + x1) / 2 + 2, (y0 + y1) / 2 - 1, (x0 + x1) / 2 - 2, (y0 + y1) / 2 + 1, x1, y1);
                StrokeLine(cr, INK, 2.6);
                cairo_move_to(cr, x0, y0);
                cairo_curve_to(cr, (x0 + x1) / 2 + 2, (y0 + y1) / 2 - 1, (x0 + x1) / 2 - 2, (y0 + y1) / 2 + 1, x1, y1);
                StrokeLine(cr, i % 2 ? snake : snakeHi, 1.4);
            }
            cairo_arc(cr, cx, cy - 1, 6.4, 0, 2 * M_PI);
            PaintPart(cr, 0.8, BRONZE_HI, BRONZE, cx - 6, cy + 5, cx + 6, cy - 7);
            for (int side = -1; side <= 1; side += 2) {
                PathEllipse(cr, cx + side * 2.5, cy - 2.4, 1.6, 1.2);
                PaintFlat(cr, 0.4, WHITE);
                Dot(cr, cx + side * 2.5, cy - 2.4, 0.6, INK);
            }
            cairo_move_to(cr, cx - 3.2, cy + 1.4);
            cairo_curve_to(cr, cx - 1.6, cy + 4.4, cx + 1.6, cy + 4.4, cx + 3.2, cy + 1.4);
            cairo_close_path(cr);
            PaintFlat(cr, 0.5, RED_SHADE);
            for (int side = -1; side <= 1; side += 2) {
                double f[] = {cx + side * 1.6, cy + 1.8, cx + side * 1.0, cy + 3.6, cx + side * 0.4, cy + 1.8};
                PathPolygon(cr, f, 3);
                PaintFlat(cr, 0.2, WHITE);
            }
            for (int i = 0; i < 6; i++) Dot(cr, 4 + (i % 2) * (w - 8), 5 + (i / 2) * (h - 10) / 2.0, 1.0, p.metalHi);
        }
        return;
    }
    // The skeletons' board shield: planks, a rim by rank, a painted skull.
    PathRoundRect(cr, 1, 1, w - 2, h - 2, 2);
    PaintPart(cr, INK_W, WOOD_HI, WOOD, 1, h, w, 0);
    for (int i = 1; i < 3; i++) Line(cr, i * w / 3, 2, i * w / 3, h - 2, WOOD_SHADE, 0.8);
    if (l.Rank() >= 1) {
        for (int i = 0; i < 2; i++) {
            cairo_rectangle(cr, 1, 3 + i * (h - 9), w - 2, 3);
            PaintFlat(cr, 0.5, p.metal);
        }
    }
    if (l.Rank() >= 2) {
        PathRoundRect(cr, 1, 1, w - 2, h - 2, 2);
        cairo_set_line_width(cr, 2.0);
        SetRgb(cr, p.metal);
        cairo_stroke(cr);
    }
    cairo_arc(cr, cx, cy - 1, 4.0, 0, 2 * M_PI);
    PaintFlat(cr, 0.5, p.boneHi);
    Dot(cr, cx - 1.6, cy - 1.4, 1.0, INK);
    Dot(cr, cx + 1.6, cy - 1.4, 1.0, INK);
    cairo_rectangle(cr, cx - 2, cy + 2, 4, 2);
    PaintFlat(cr, 0.4, p.boneHi);
}

// A quiver hung from the shoulder, w x h, strap at (w / 2, 3): leather with
// fletchings showing at its mouth.
void DrawArmQuiver(cairo_t* cr, double w, double h, const std::string& arg) {
    Look l = ParseLook(arg);
    Palette p = PaletteOf(l);
    for (int i = 0; i < 3; i++) {
        double x = w / 2 - 2 + i * 2;
        double f[] = {x, h - 3, x - 1.4, h - 0.5, x + 1.4, h - 0.5};
        PathPolygon(cr, f, 3);
        PaintFlat(cr, 0.4, i == 1 ? p.accent : CREAM);
    }
    PathRoundRect(cr, w / 2 - 3.4, 2, 6.8, h - 5, 2.4);
    PaintPart(cr, INK_W, p.trimHi, p.trim, w / 2 - 3, h, w / 2 + 3, 0);
    Line(cr, w / 2 - 3.4, 6, w / 2 + 3.4, 6, p.trimShade, 1.0);
}

// A cape hung from the shoulders, w x h, fastened at (4, 2): red (a short soldier's
// cloak) or long (a hero's flowing cape), flaring behind the body.
void DrawArmCape(cairo_t* cr, double w, double h, const std::string& arg) {
    Look l = ParseLook(arg);
    Palette p = PaletteOf(l);
    uint32_t lit = l.Has("white") ? CREAM : RED, shade = l.Has("white") ? CREAM_SHADE : RED_SHADE;
    if (l.Rank() == 1 && !l.Has("white")) {
        lit = RED_HI;
        shade = RED;
    }
    cairo_move_to(cr, 2.0, 1.0);
    cairo_curve_to(cr, 5.0, 0.4, 7.0, 1.0, 7.4, 2.0);
    cairo_curve_to(cr, w * 0.68, h * 0.3, w * 0.9, h * 0.6, w - 0.8, h - 1.6);
    cairo_curve_to(cr, w * 0.75, h - 2.8, w * 0.6, h - 0.6, w * 0.43, h - 2.0);
    cairo_curve_to(cr, w * 0.3, h - 1.0, w * 0.17, h - 1.8, 1.2, h - 2.6);
    cairo_curve_to(cr, 1.6, h * 0.58, 1.0, h * 0.3, 2.0, 1.0);
    cairo_close_path(cr);
    PaintPart(cr, INK_W, lit, shade, 3, 0, w * 0.7, h);
    cairo_move_to(cr, 4.6, 6.0);
    cairo_curve_to(cr, 5.6, h * 0.46, 6.2, h * 0.65, 6.2, h - 3);
    StrokeLine(cr, shade, 0.8);
    Dot(cr, 4.0, 2.4, 1.4, p.trimHi);
}

// A drum before the belly, w x h, strap at the centre: a hide drum in a wooden
// shell, laced, its skin facing up towards the beating hand.
void DrawArmDrum(cairo_t* cr, double w, double h, const std::string& arg) {
    Look l = ParseLook(arg);
    Palette p = PaletteOf(l);
    PathRoundRect(cr, 1, 4, w - 2, h - 6, 3);
    PaintPart(cr, INK_W, WOOD_HI, WOOD, 1, h, w, 4);
    for (int i = 0; i < 5; i++) {
        double x = 3 + i * (w - 6) / 4.0;
        Line(cr, x, 5, x + (i % 2 ? -2 : 2), h - 3, p.trimShade, 0.8);
    }
    PathEllipse(cr, w / 2, 4.2, w / 2 - 1, 3.0);
    PaintPart(cr, INK_W, p.boneHi, p.bone, 1, 4, w, 4);
    cairo_rectangle(cr, 1, h - 4, w - 2, 2);
    PaintFlat(cr, 0.5, l.Rank() >= 1 ? p.accent : p.trimShade);
    if (l.Rank() >= 2) Dot(cr, w / 2, h / 2 + 2, 2.2, p.boneHi);  // a skull boss
}

// A keg before the chest, w x h, strap at the centre: blast (black powder keg with
// a fuse), poison (a green glass jar) or fire (a red clay pot of oil) by rank.
void DrawArmKeg(cairo_t* cr, double w, double h, const std::string& arg) {
    Look l = ParseLook(arg);
    Palette p = PaletteOf(l);
    int r = l.Rank();
    if (r == 1) {  // the jar
        cairo_move_to(cr, w / 2 - 2.6, 1.2);
        cairo_line_to(cr, w / 2 + 2.6, 1.2);
        cairo_line_to(cr, w / 2 + 2.6, 4);
        cairo_curve_to(cr, w, 5, w, h - 1, w / 2, h - 1);
        cairo_curve_to(cr, 0, h - 1, 0, 5, w / 2 - 2.6, 4);
        cairo_close_path(cr);
        PaintPart(cr, INK_W, p.accentHi, p.accent, 1, h, w, 2);
        PaintGlow(cr, w / 2, h * 0.6, w * 0.4, p.accentHi, 0.5);
        Dot(cr, w * 0.35, h * 0.45, 1.2, WHITE);
        return;
    }
    PathRoundRect(cr, 1.4, 1.6, w - 2.8, h - 3.2, 4);
    if (r == 2)
        PaintPart(cr, INK_W, p.accent, p.accentShade, 1, h, w, 0);
    else
        PaintPart(cr, INK_W, 0x5A4E46, 0x3A322C, 1, h, w, 0);
    for (int i = 0; i < 2; i++) {
        cairo_rectangle(cr, 1, 4 + i * (h - 10), w - 2, 2.0);
        PaintFlat(cr, 0.5, r == 2 ? p.trim : STEEL_SHADE);
    }
    cairo_move_to(cr, w / 2, 2);
    cairo_curve_to(cr, w / 2 + 1, -1, w / 2 + 4, 0, w / 2 + 4, -3);
    StrokeLine(cr, INK, 1.0);
    PaintGlow(cr, w / 2 + 4, -3, 2.6, FIRE, 0.9);
    if (r == 2) {
        cairo_move_to(cr, w / 2 - 3, 2);
        cairo_curve_to(cr, w / 2 - 3, -1, w / 2, -2, w / 2, 0.5);
        cairo_curve_to(cr, w / 2 + 1, -1.4, w / 2 + 3, -0.6, w / 2 + 3, 2);
        PaintFlat(cr, 0.4, FIRE);
    } else {
        cairo_arc(cr, w / 2, h / 2, 2.4, 0, 2 * M_PI);
        PaintFlat(cr, 0.5, 0xE8E0D0);
        Dot(cr, w / 2 - 0.8, h / 2 - 0.5, 0.5, INK);
        Dot(cr, w / 2 + 0.8, h / 2 - 0.5, 0.5, INK);
    }
}
