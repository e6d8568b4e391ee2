// draw_logo.cpp - logo.mot: the maker's logo and the plain white rectangle.
//
// The logo is drawn on a 508 x 308 frame: a bronze-rimmed red heater shield with a
// bronze chevron, two crossed swords behind it, and a red banner across its foot
// carrying the name in cream block letters. The logo screen shows it at half size
// from four quarters of 254 x 154 pixels.
#include <math.h>

#include "gen/draws.h"
#include "gen/paint.h"

static const double LOGO_W = 508, LOGO_H = 308;
static const double CX = 254;    // the emblem's vertical axis
static const double SWORD_ANGLE = 0.66;  // radians from the vertical

// A sword in its own frame: the blade points up (negative y), the hilt hangs below
// the origin, which is where the two swords cross.
static void DrawSword(cairo_t* cr, double angle) {
    cairo_save(cr);
    cairo_translate(cr, CX, 168);
    cairo_rotate(cr, angle);
    const double ink = 3.5;
    double blade[] = {-9, 72, -9, -186, 0, -204, 9, -186, 9, 72};
    PathPolygon(cr, blade, 5);
    PaintPart(cr, ink, STEEL_HI, STEEL, 0, 80, 0, -210);
    double fuller[] = {-2, 66, -2, -176, 2, -176, 2, 66};
    PathPolygon(cr, fuller, 4);
    SetRgb(cr, STEEL_SHADE);
    cairo_fill(cr);
    PathRoundRect(cr, -30, 70, 60, 12, 5);  // cross-guard
    PaintPart(cr, ink, BRONZE_HI, BRONZE_SHADE, -40, 76, 40, 76);
    PathRoundRect(cr, -6, 82, 12, 44, 3);   // grip
    PaintPart(cr, ink, LEATHER, LEATHER_SHADE, 0, 80, 0, 130);
    for (int k = 0; k < 4; k++) {           // its leather wrapping
        cairo_move_to(cr, -6, 90 + 10 * k);
        cairo_line_to(cr, 6, 86 + 10 * k);
    }
    SetRgb(cr, LEATHER_SHADE);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_arc(cr, 0, 134, 10, 0, 2 * M_PI);  // pommel
    PaintPart(cr, ink, BRONZE_HI, BRONZE_SHADE, -10, 124, 10, 144);
    cairo_restore(cr);
}

// Heater shield outline, inset by `in` pixels.
static void PathShield(cairo_t* cr, double in) {
    double l = CX - 84 + in, r = CX + 84 - in, top = 34 + in, tip = 226 - in * 1.25;
    cairo_move_to(cr, l, top);
    cairo_curve_to(cr, CX - 40, top + 12 - in * 0.2, CX + 40, top + 12 - in * 0.2, r, top);
    cairo_line_to(cr, r, top + 78);
    cairo_curve_to(cr, r, top + 138 - in * 0.6, CX + 40, tip - 22, CX, tip);
    cairo_curve_to(cr, CX - 40, tip - 22, l, top + 138 - in * 0.6, l, top + 78);
    cairo_close_path(cr);
}

static void DrawShield(cairo_t* cr) {
    PathShield(cr, 0);
    PaintPart(cr, 4.5, BRONZE, BRONZE_SHADE, CX, LOGO_H, CX, 0);
    PathShield(cr, 5);
    SetRgb(cr, BRONZE_HI);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    PathShield(cr, 13);
    PaintPart(cr, 3, RED_HI, RED, CX, LOGO_H, CX, 0);

    // The chevron: a broad bronze V over the field.
    double v[] = {CX - 56, 66, CX - 26, 66, CX, 140, CX + 26, 66, CX + 56, 66, CX + 15, 178, CX - 15, 178};
    PathPolygon(cr, v, 7);
    PaintPart(cr, 3.5, BRONZE_HI, BRONZE, CX, LOGO_H, CX, 0);
    double gem[] = {CX, 74, CX + 11, 90, CX, 106, CX - 11, 90};  // a cream star-gem in its fork
    PathPolygon(cr, gem, 4);
    PaintPart(cr, 3, CREAM, CREAM_SHADE, CX - 11, 90, CX + 11, 90);

    // Rivets on the rim.
    const double rivets[][2] = {{CX - 70, 46}, {CX + 70, 46}, {CX - 72, 118}, {CX + 72, 118}};
    for (const auto& p : rivets) {
        cairo_arc(cr, p[0], p[1], 3.6, 0, 2 * M_PI);
        PaintPart(cr, 1.5, CREAM, BRONZE_HI, p[0] - 4, p[1] - 4, p[0] + 4, p[1] + 4);
    }
}

// The banner: a straight band with folded, swallow-tailed ends behind it.
static void DrawBanner(cairo_t* cr) {
    const double top = 190, bot = 252, l = 62, r = LOGO_W - 62;
    for (int side = -1; side <= 1; side += 2) {
        double e = side < 0 ? l : r;          // the band's end
        double o = side < 0 ? 10 : LOGO_W - 10;  // the tail's outer end
        double tail[] = {e - side * 4, top + 16, o, top + 16, o + side * -22, (top + bot) / 2 + 16,
                         o, bot + 16, e - side * 4, bot + 16};
        PathPolygon(cr, tail, 5);
        PaintPart(cr, 4, RED, RED_SHADE, o, bot + 16, e, top + 16);
        double fold[] = {e, bot, e + side * 26, bot + 16, e + side * 26, top + 16};
        PathPolygon(cr, fold, 3);
        PaintFlat(cr, 4, RED_SHADE);
    }
    double band[] = {l, top, r, top, r, bot, l, bot};
    PathPolygon(cr, band, 4);
    PaintPart(cr, 4.5, RED, RED_SHADE, l, bot - 14, r, bot - 14);
    cairo_move_to(cr, l + 6, top + 6);  // a thin lit line along the top edge
    cairo_line_to(cr, r - 6, top + 6);
    SetRgb(cr, RED_HI);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);

    const char* name = "VANTREL";
    const double h = 42, w = WordWidth(name, h), x = CX - w / 2, y = (top + bot) / 2 - h / 2;
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    PathWord(cr, name, x + 2, y + 3, h);  // drop shadow
    SetRgb(cr, INK, 0.55);
    cairo_fill(cr);
    PathWord(cr, name, x, y, h);
    PaintPart(cr, 3, CREAM, CREAM_SHADE, 0, y + h * 0.58, LOGO_W, y + h * 0.58);
    cairo_restore(cr);
}

static void DrawLogo(cairo_t* cr) {
    DrawSword(cr, -SWORD_ANGLE);
    DrawSword(cr, SWORD_ANGLE);
    DrawShield(cr);
    DrawBanner(cr);
}

void DrawVantrelLogo(cairo_t* cr, double w, double h, const std::string&) {
    cairo_scale(cr, w / LOGO_W, h / LOGO_H);
    DrawLogo(cr);
}

// The emblem alone: shield and swords, without the banner.
void DrawVantrelEmblem(cairo_t* cr, double w, double h, const std::string&) {
    const double x0 = CX - 148, y0 = 0, side = 296;  // the square around shield and swords
    double s = fmin(w, h) / side;
    cairo_translate(cr, (w - side * s) / 2, (h - side * s) / 2);
    cairo_scale(cr, s, s);
    cairo_translate(cr, -x0, -y0);
    DrawSword(cr, -SWORD_ANGLE);
    DrawSword(cr, SWORD_ANGLE);
    DrawShield(cr);
}

// The banner with the name alone.
void DrawVantrelWordmark(cairo_t* cr, double w, double h, const std::string&) {
    const double x0 = 4, y0 = 184, bw = LOGO_W - 8, bh = 90;
    double s = fmin(w / bw, h / bh);
    cairo_translate(cr, (w - bw * s) / 2, (h - bh * s) / 2);
    cairo_scale(cr, s, s);
    cairo_translate(cr, -x0, -y0);
    DrawBanner(cr);
}

// Opaque white: FillRect tints and scales it to any colour and size.
void DrawPlainWhite(cairo_t* cr, double w, double h, const std::string&) {
    cairo_rectangle(cr, 0, 0, w, h);
    SetRgb(cr, WHITE);
    cairo_fill(cr);
}
