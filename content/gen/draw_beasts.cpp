// draw_beasts.cpp - the parts of the four-legged wolves and of the barricades.
// Wolves face left: the body is drawn level about its middle, the head forward of
// the neck joint, the tail back from the rump, the legs hanging from their upper
// joints; the colourings grey, dusk and thorn (bone spikes along the back). A
// barricade is built of stakes, planks and spikes placed freely by its figure; the
// colourings wood, banded (steel bands) and steel.
#include <math.h>

#include "gen/castart.h"
#include "gen/draws.h"
#include "gen/paint.h"

namespace {

const double INK_W = 0.85;

// Fur: the palette's bone tones are the pelt, cloth its darker saddle, metal the
// teeth and claws.
void Claws(cairo_t* cr, double x, double y, const Palette& p) {
    for (int i = 0; i < 3; i++) Line(cr, x - 1.6 + i * 1.4, y, x - 2.4 + i * 1.4, y + 1.6, p.metalShade, 0.7);
}

}  // namespace

// The wolf's body, w x h (34 x 18) about its middle: chest forward (left), a lean
// belly, the haunch behind; the saddle darker; thorn wolves carry bone spikes.
void DrawWolfBody(cairo_t* cr, double w, double h, const std::string& arg) {
    Look l = ParseLook(arg);
    Palette p = PaletteOf(l);
    if (l.Rank() == 2) {  // the thorns along the spine
        for (int i = 0; i < 5; i++) {
            double x = w * (0.22 + 0.14 * i), s[] = {x - 2.4, 5, x + 1.2, -0.5 + (i % 2) * 1.6, x + 2.2, 5};
            PathPolygon(cr, s, 3);
            PaintPart(cr, 0.6, p.metalHi, p.metal, x - 2, 5, x + 2, 0);
        }
    }
    // The silhouette: a deep chest and a shaggy ruff at the front (left), a tucked
    // waist, a rounded rump behind.
    cairo_move_to(cr, 1.0, 6.0);
    cairo_curve_to(cr, 2.0, 1.0, 6.0, -0.4, 9.0, 1.6);
    cairo_line_to(cr, 10.4, 0.6);
    cairo_line_to(cr, 11.4, 2.8);
    cairo_curve_to(cr, 18.0, 3.8, 25.0, 2.0, 29.0, 3.2);
    cairo_curve_to(cr, 33.6, 4.4, 34.0, 10.4, 30.6, 13.4);
    cairo_curve_to(cr, 27.0, 14.0, 24.0, 11.0, 20.0, 10.6);
    cairo_curve_to(cr, 16.0, 10.4, 13.0, 16.6, 8.0, 17.0);
    cairo_curve_to(cr, 3.0, 17.2, 0.4, 12.0, 1.0, 6.0);
    cairo_close_path(cr);
    PaintPart(cr, INK_W, p.boneHi, p.bone, 2, 16, 32, 2);
    // The darker saddle along the back, the ruff's tufts and a rib shadow.
    cairo_move_to(cr, 9.0, 2.4);
    cairo_curve_to(cr, 16.0, 4.4, 24.0, 2.6, 30.0, 4.0);
    cairo_curve_to(cr, 25.0, 7.4, 16.0, 7.4, 9.0, 2.4);
    cairo_close_path(cr);
    SetRgb(cr, p.cloth);
    cairo_fill(cr);
    for (int i = 0; i < 4; i++) Line(cr, 2.4 + i * 1.5, 9.0 + i * 1.4, 4.6 + i * 1.6, 14.6, p.boneShade, 0.8);
    cairo_move_to(cr, 12.0, 12.0);
    cairo_curve_to(cr, 14.0, 9.4, 17.0, 8.8, 19.6, 9.6);
    StrokeLine(cr, p.boneShade, 0.8);
}

// The wolf's head, w x h (20 x 16), neck at (w - 6, h - 6): a long muzzle forward,
// ears back, an eye that glows for the higher ranks; "open" bares the teeth.
void DrawWolfHead(cairo_t* cr, double w, double h, const std::string& arg) {
    Look l = ParseLook(arg);
    Palette p = PaletteOf(l);
    int open = l.Has("open");
    // The ears.
    double ear[] = {12.0, 4.6, 14.2, -0.4, 16.4, 5.0};
    PathPolygon(cr, ear, 3);
    PaintPart(cr, 0.7, p.bone, p.cloth, 12, 5, 16, 0);
    // The lower jaw.
    cairo_move_to(cr, 2.0, 10.6 + open * 1.6);
    cairo_line_to(cr, 10.0, 10.4);
    cairo_line_to(cr, 12.0, 12.6);
    cairo_curve_to(cr, 8.0, 14.2 + open * 1.8, 4.0, 13.6 + open * 2.2, 2.0, 12.0 + open * 2.0);
    cairo_close_path(cr);
    PaintPart(cr, INK_W, p.bone, p.boneShade, 2, 12, 12, 12);
    if (open) {
        cairo_move_to(cr, 2.0, 10.4);
        cairo_line_to(cr, 10.0, 10.2);
        cairo_line_to(cr, 2.0, 12.2);
        cairo_close_path(cr);
        SetRgb(cr, RED_SHADE);
        cairo_fill(cr);
    }
    // The skull and muzzle, the neck ruff behind.
    cairo_move_to(cr, 0.6, 8.6);
    cairo_curve_to(cr, 0.8, 7.0, 3.0, 6.6, 6.0, 5.8);
    cairo_curve_to(cr, 9.0, 3.0, 14.6, 2.6, 17.6, 5.4);
    cairo_curve_to(cr, 19.6, 7.6, 19.6, 12.0, 17.6, 14.6);
    cairo_line_to(cr, 12.0, 12.2);
    cairo_line_to(cr, 9.0, 10.6);
    cairo_line_to(cr, 1.2, 10.8);
    cairo_curve_to(cr, 0.4, 10.2, 0.4, 9.4, 0.6, 8.6);
    cairo_close_path(cr);
    PaintPart(cr, INK_W, p.boneHi, p.bone, 1, 10, 18, 3);
    Dot(cr, 1.2, 8.4, 1.0, INK);  // the nose
    for (int i = 0; i < 3; i++) {  // the teeth
        double t[] = {2.6 + i * 2.4, 10.6, 3.4 + i * 2.4, 12.2 + open * 0.6, 4.2 + i * 2.4, 10.6};
        PathPolygon(cr, t, 3);
        PaintFlat(cr, 0.3, p.metalHi);
    }
    if (p.eye)
        GlowEye(cr, 10.2, 6.8, 0.9, p.eye);
    else
        Dot(cr, 10.2, 6.8, 1.0, INK);
    Line(cr, 8.0, 5.8, 11.6, 5.4, INK, 0.7);
}

// The tail, w x h (20 x 8), root at (1, h / 2): a bushy brush streaming back.
void DrawWolfTail(cairo_t* cr, double w, double h, const std::string& arg) {
    Look l = ParseLook(arg);
    Palette p = PaletteOf(l);
    cairo_move_to(cr, 1.0, h / 2 - 1.4);
    cairo_curve_to(cr, w * 0.4, 0.2, w * 0.8, 0.6, w - 0.6, h / 2);
    cairo_curve_to(cr, w * 0.8, h - 0.6, w * 0.4, h - 0.8, 1.0, h / 2 + 1.4);
    cairo_close_path(cr);
    PaintPart(cr, INK_W, p.bone, p.boneShade, 1, h, w, 0);
    cairo_move_to(cr, w * 0.7, 1.8);
    cairo_curve_to(cr, w * 0.85, h * 0.35, w * 0.9, h * 0.5, w - 0.6, h / 2);
    cairo_curve_to(cr, w * 0.85, h * 0.65, w * 0.8, h * 0.7, w * 0.7, h - 1.8);
    cairo_close_path(cr);
    SetRgb(cr, p.cloth);
    cairo_fill(cr);
}

// A leg, w x h, upper joint at (w / 2, 2). Words: fore or hind, upper or lower;
// a lower leg ends in its paw pointing forward, the sole at the bottom.
void DrawWolfLeg(cairo_t* cr, double w, double h, const std::string& arg) {
    Look l = ParseLook(arg);
    Palette p = PaletteOf(l);
    double cx = w / 2;
    if (l.Has("upper")) {
        double top = l.Has("hind") ? w * 0.48 : w * 0.34;
        cairo_move_to(cr, cx - top, 1.0);
        cairo_curve_to(cr, cx - top, h * 0.5, cx - 1.6, h * 0.8, cx - 1.4, h - 1);
        cairo_line_to(cr, cx + 1.6, h - 1);
        cairo_curve_to(cr, cx + top, h * 0.6, cx + top, h * 0.3, cx + top, 1.0);
        cairo_close_path(cr);
        PaintPart(cr, INK_W, p.bone, p.boneShade, cx - top, h / 2, cx + top, h / 2);
        return;
    }
    cairo_move_to(cr, cx - 1.3, 1.0);
    cairo_line_to(cr, cx + 1.4, 1.0);
    cairo_curve_to(cr, cx + 1.0, h * 0.5, cx + 1.2, h - 5, cx + 1.6, h - 3.0);
    cairo_curve_to(cr, cx + 2.2, h - 1.6, cx + 1.6, h - 0.4, cx, h - 0.4);
    cairo_line_to(cr, cx - 3.4, h - 0.4);
    cairo_curve_to(cr, cx - 4.4, h - 2.0, cx - 2.6, h - 3.2, cx - 1.0, h - 3.6);
    cairo_curve_to(cr, cx - 1.0, h * 0.6, cx - 1.4, h * 0.3, cx - 1.3, 1.0);
    cairo_close_path(cr);
    PaintPart(cr, INK_W, p.bone, p.boneShade, cx - 2, h / 2, cx + 2, h / 2);
    Claws(cr, cx - 2.4, h - 1.0, p);
}

// A barricade stake, w x h, foot at (w / 2, h - 2): a sharpened wooden post (wood),
// bound with steel bands (banded), or a riveted steel beam (steel).
void DrawBarrStake(cairo_t* cr, double w, double h, const std::string& arg) {
    Look l = ParseLook(arg);
    Palette p = PaletteOf(l);
    int r = l.Rank();
    double cx = w / 2;
    if (r == 2) {
        cairo_rectangle(cr, cx - w * 0.38, 3, w * 0.76, h - 5);
        PaintPart(cr, INK_W, p.boneHi, p.bone, cx - w * 0.4, h, cx + w * 0.4, 0);
        Line(cr, cx, 4, cx, h - 3, p.boneShade, 1.0);
        for (int i = 0; i < 4; i++) Dot(cr, cx - w * 0.2, 6 + i * (h - 12) / 3.0, 0.8, p.metalHi);
        double cap[] = {cx - w * 0.42, 4, cx, 0.2, cx + w * 0.42, 4};
        PathPolygon(cr, cap, 3);
        PaintFlat(cr, 0.6, p.metalHi);
        return;
    }
    cairo_move_to(cr, cx - w * 0.36, h - 2);
    cairo_line_to(cr, cx - w * 0.4, 7);
    cairo_line_to(cr, cx, 0.4);
    cairo_line_to(cr, cx + w * 0.4, 7);
    cairo_line_to(cr, cx + w * 0.36, h - 2);
    cairo_close_path(cr);
    PaintPart(cr, INK_W, p.boneHi, p.bone, cx - w * 0.4, h, cx + w * 0.4, 0);
    Line(cr, cx - 0.6, 8, cx - 0.2, h - 4, p.boneShade, 0.8);
    double knot = h * 0.55;
    Dot(cr, cx + 0.8, knot, 0.9, p.boneShade);
    if (r == 1)
        for (int i = 0; i < 2; i++) {
            cairo_rectangle(cr, cx - w * 0.44, h * (0.3 + 0.35 * i), w * 0.88, 3);
            PaintFlat(cr, 0.6, p.metal);
            Dot(cr, cx, h * (0.3 + 0.35 * i) + 1.5, 0.6, p.metalHi);
        }
}

// A barricade plank, w x h about its middle: wood, banded or a steel plate.
void DrawBarrPlank(cairo_t* cr, double w, double h, const std::string& arg) {
    Look l = ParseLook(arg);
    Palette p = PaletteOf(l);
    int r = l.Rank();
    PathRoundRect(cr, 1, 1, w - 2, h - 2, r == 2 ? 1.0 : 2.0);
    PaintPart(cr, INK_W, p.boneHi, p.bone, 0, h, w, 0);
    if (r == 2) {
        for (int i = 0; i < 6; i++) Dot(cr, 4 + i * (w - 8) / 5.0, h / 2, 0.9, p.metalHi);
        Line(cr, 2, h - 2.4, w - 2, h - 2.4, p.boneShade, 1.0);
        return;
    }
    Line(cr, 3, h * 0.4, w * 0.45, h * 0.45, p.boneShade, 0.7);
    Line(cr, w * 0.55, h * 0.6, w - 3, h * 0.55, p.boneShade, 0.7);
    for (int i = 0; i < 2; i++) Dot(cr, 4 + i * (w - 8), h / 2, 0.9, STEEL_HI);
    if (r == 1)
        for (int i = 0; i < 3; i++) {
            cairo_rectangle(cr, w * (0.15 + 0.33 * i), 0.6, 3.2, h - 1.2);
            PaintFlat(cr, 0.5, p.metal);
        }
}

// A spike pointing forward (left), w x h, its root at (w - 2, h / 2): a sharpened
// stake (wood), a banded one (banded), a steel spike (steel).
void DrawBarrSpike(cairo_t* cr, double w, double h, const std::string& arg) {
    Look l = ParseLook(arg);
    Palette p = PaletteOf(l);
    int r = l.Rank();
    double s[] = {0.6, h / 2, w - 1, 1, w - 1, h - 1};
    PathPolygon(cr, s, 3);
    if (r == 2)
        PaintPart(cr, INK_W, p.metalHi, p.metal, 0, h, w, 0);
    else
        PaintPart(cr, INK_W, p.boneHi, p.bone, 0, h, w, 0);
    if (r == 1) {
        cairo_rectangle(cr, w * 0.6, 0.8, 2.6, h - 1.6);
        PaintFlat(cr, 0.5, p.metal);
    }
}
