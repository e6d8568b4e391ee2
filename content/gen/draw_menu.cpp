// draw_menu.cpp - menu.mot, the menu and HUD sheet: so far the enemy statistics
// panel and its four stat icons (life, attack, range, speed), the battle's arrows,
// drops, status marks and the flag button, in the house style: dark plates with a
// bronze rim, flat icons with an ink outline.
#include <math.h>

#include "gen/castart.h"
#include "gen/draws.h"
#include "gen/paint.h"

// The enemy statistics panel, w x h: a dark rounded plate with a bronze rim and
// four faint row bands behind the icons and numbers.
void DrawMenuStatPanel(cairo_t* cr, double w, double h, const std::string&) {
    PathRoundRect(cr, 1.5, 1.5, w - 3, h - 3, 6);
    InkOutline(cr, 1.2);
    SetRgb(cr, 0x3A2E28, 0.92);
    cairo_fill(cr);
    PathRoundRect(cr, 2.5, 2.5, w - 5, h - 5, 5);
    StrokeLine(cr, BRONZE, 1.4);
    for (int i = 0; i < 4; i++) {
        PathRoundRect(cr, 54, 4 + i * 14, w - 60, 12, 3);
        SetRgb(cr, i % 2 ? 0x4A3C34 : 0x54443A, 0.9);
        cairo_fill(cr);
    }
}

// A stat icon, w x h: life (a red heart), attack (a sword), range (a bow and
// arrow), speed (a winged sandal), spirit (a blue drop), command (a red banner on
// a pole).
void DrawMenuStatIcon(cairo_t* cr, double w, double h, const std::string& arg) {
    double cx = w / 2, cy = h / 2;
    if (arg == "life") {
        cairo_move_to(cr, cx, h - 1.5);
        cairo_curve_to(cr, 0.5, cy, 0.5, 1.5, cx - 2.5, 1.5);
        cairo_curve_to(cr, cx - 1, 1.5, cx, 3, cx, 4);
        cairo_curve_to(cr, cx, 3, cx + 1, 1.5, cx + 2.5, 1.5);
        cairo_curve_to(cr, w - 0.5, 1.5, w - 0.5, cy, cx, h - 1.5);
        cairo_close_path(cr);
        PaintPart(cr, 0.8, RED_HI, RED, 0, h, w, 0);
        Dot(cr, cx - 2.4, 4.2, 0.9, WHITE);
    } else if (arg == "attack") {
        double b[] = {1.5, h - 3.5, w - 3, 1.5, w - 1.5, 3, 3, h - 2};
        PathPolygon(cr, b, 4);
        PaintPart(cr, 0.7, STEEL_HI, STEEL, 0, h, w, 0);
        Line(cr, 2, h - 6, 6, h - 2, INK, 2.4);
        Line(cr, 2, h - 6, 6, h - 2, BRONZE, 1.4);
    } else if (arg == "range") {
        cairo_arc(cr, w - 2, cy, w * 0.62, M_PI * 0.62, M_PI * 1.38);
        StrokeLine(cr, INK, 2.4);
        cairo_arc(cr, w - 2, cy, w * 0.62, M_PI * 0.62, M_PI * 1.38);
        StrokeLine(cr, BRONZE, 1.2);
        Line(cr, 1.5, cy, w - 1.5, cy, INK, 1.8);
        Line(cr, 1.5, cy, w - 1.5, cy, CREAM, 0.8);
        double head[] = {0.5, cy, 3.5, cy - 2, 3.5, cy + 2};
        PathPolygon(cr, head, 3);
        PaintFlat(cr, 0.4, STEEL);
    } else if (arg == "spirit") {
        PaintSpiritDrop(cr, cx, cy + 0.1, cy - 1.1, 0);
    } else if (arg == "command") {
        Line(cr, 2.5, 1.8, 2.5, h - 1, INK, 2.4);
        Line(cr, 2.5, 1.8, 2.5, h - 1, 0x9A6A3A, 1.1);
        cairo_move_to(cr, 3.4, 2.2);
        cairo_curve_to(cr, 6, 1.4, 8.5, 3.2, w - 1, 2.4);
        cairo_line_to(cr, w - 3.2, 5.1);
        cairo_line_to(cr, w - 1, 7.8);
        cairo_curve_to(cr, 8.5, 8.6, 6, 6.8, 3.4, 7.6);
        cairo_close_path(cr);
        PaintPart(cr, 0.7, RED_HI, RED_SHADE, 3, 8, w, 2);
        Dot(cr, 2.5, 1.5, 1.2, GOLD);
    } else {  // speed
        cairo_move_to(cr, 1.5, h - 2);
        cairo_line_to(cr, w - 3, h - 2);
        cairo_curve_to(cr, w - 1, h - 4, w - 4, h - 6, w - 5, cy);
        cairo_line_to(cr, cx - 1, cy + 1);
        cairo_curve_to(cr, 3, cy + 1, 1, h - 5, 1.5, h - 2);
        cairo_close_path(cr);
        PaintPart(cr, 0.7, 0xB07040, LEATHER, 0, h, w, 0);
        cairo_move_to(cr, w - 5, cy);
        cairo_curve_to(cr, w - 4, 2, w, 1, w - 0.5, 2);
        cairo_curve_to(cr, w - 1, 4, w - 2, cy - 1, w - 5, cy);
        PaintFlat(cr, 0.5, WHITE);
    }
}

namespace {
const uint32_t PLATE = 0x3A2E28, PLATE_HI = 0x5A4A3E;
const uint32_t BLUE_HI = 0x86B8F2, BLUE = 0x3C6EC8, BLUE_SHADE = 0x24458C;
const uint32_t WOOD_HI = 0xB8844E, WOOD_SHADE = 0x5E3C1E;

// A bold arrow along +x from the origin, len long and wide across (its tail's middle
// on the origin): a shaft about half as wide as the head, the head two fifths of
// the length.
void PathArrow(cairo_t* cr, double len, double wide) {
    double head = len * 0.42, shaft = wide * 0.24;
    double p[] = {0, -shaft, len - head, -shaft, len - head, -wide / 2, len, 0,
                  len - head, wide / 2, len - head, shaft, 0, shaft};
    PathPolygon(cr, p, 7);
}

// A round plate of radius r about (cx, cy): ink edge, bronze rim, dark face in
// `face`, lit from the top left.
void Plate(cairo_t* cr, double cx, double cy, double r, uint32_t face, double rim) {
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    PaintPart(cr, r > 10 ? 1.2 : 0.7, BRONZE_HI, BRONZE_SHADE, cx - r, cy + r, cx + r, cy - r);
    cairo_arc(cr, cx, cy, r - rim, 0, 2 * M_PI);
    FillTwoTone(cr, MixRgb(face, WHITE, 0.12), face, cx - r, cy + r, cx + r, cy - r);
}
}  // namespace

// A heater shield w wide from top y0 to its point at y1, centred on cx.
void PathHeater(cairo_t* cr, double cx, double y0, double y1, double w) {
    double h = y1 - y0;
    cairo_move_to(cr, cx - w / 2, y0);
    cairo_curve_to(cr, cx - w / 6, y0 + h * 0.08, cx + w / 6, y0 + h * 0.08, cx + w / 2, y0);
    cairo_curve_to(cr, cx + w / 2, y0 + h * 0.55, cx + w * 0.2, y0 + h * 0.82, cx, y1);
    cairo_curve_to(cr, cx - w * 0.2, y0 + h * 0.82, cx - w / 2, y0 + h * 0.55, cx - w / 2, y0);
    cairo_close_path(cr);
}

// A heart about (cx, cy) of half-width r.
void PathHeart(cairo_t* cr, double cx, double cy, double r) {
    cairo_move_to(cr, cx, cy + r);
    cairo_curve_to(cr, cx - r * 0.4, cy + r * 0.55, cx - r, cy + r * 0.1, cx - r, cy - r * 0.35);
    cairo_curve_to(cr, cx - r, cy - r * 0.95, cx - r * 0.15, cy - r, cx, cy - r * 0.45);
    cairo_curve_to(cr, cx + r * 0.15, cy - r, cx + r, cy - r * 0.95, cx + r, cy - r * 0.35);
    cairo_curve_to(cr, cx + r, cy + r * 0.1, cx + r * 0.4, cy + r * 0.55, cx, cy + r);
    cairo_close_path(cr);
}

// The arrows, w x h, gold with an ink outline: "onwards" points right across the
// picture (the way to the exit), "pointer" points down with its tip at the bottom
// centre (turned by the game where it points sideways).
void DrawMenuArrow(cairo_t* cr, double w, double h, const std::string& arg) {
    cairo_save(cr);
    double len = w - 4, wide = h - 4;
    if (arg == "pointer") {
        cairo_translate(cr, w / 2, 1.5);
        cairo_rotate(cr, M_PI / 2);
        cairo_scale(cr, 1, -1);  // keeps the lit side on the left
        len = h - 3;
        wide = w - 4;
    } else {
        cairo_translate(cr, 2, h / 2);
    }
    PathArrow(cr, len, wide);
    PaintPart(cr, 1.5, GOLD_HI, GOLD_SHADE, 0, 0, len, 0);
    // a bright edge along the lit side
    cairo_move_to(cr, 1.5, -wide * 0.24 + 1.2);
    cairo_line_to(cr, len * 0.58 + 0.5, -wide * 0.24 + 1.2);
    cairo_line_to(cr, len * 0.58 + 0.5, -wide / 2 + 2.8);
    cairo_line_to(cr, len - 3, 0);
    StrokeLine(cr, WHITE, 1, 0.55);
    cairo_restore(cr);
}

// The drops the fallen leave, w x h about the centre, in a soft glow that keeps
// them readable on any ground: "spirit" a blue teardrop of spirit with a white
// twinkle (also the spirit icon beside a spirit gain), "health" a red heart with a
// cream cross.
void DrawMenuDrop(cairo_t* cr, double w, double h, const std::string& arg) {
    double cx = w / 2, cy = h / 2, r = w / 2 - 1.5;
    if (arg == "spirit") {
        PaintGlow(cr, cx, cy + 1, w / 2, ICE, 0.55);
        cairo_move_to(cr, cx + r * 0.1, 1.2);
        cairo_curve_to(cr, cx + r * 0.9, cy - r * 0.3, cx + r, cy + r * 0.3, cx + r * 0.72, cy + r * 0.62);
        cairo_arc(cr, cx, cy + r * 0.25, r * 0.78, M_PI * 0.1, M_PI * 0.9);
        cairo_curve_to(cr, cx - r, cy + r * 0.1, cx - r * 0.5, cy - r * 0.55, cx + r * 0.1, 1.2);
        cairo_close_path(cr);
        PaintPart(cr, 1.1, BLUE_HI, BLUE, cx - r, cy + r, cx + r, cy - r);
        PaintGlow(cr, cx, cy + r * 0.3, r * 0.7, WHITE, 0.6);
        PathTwinkle(cr, cx, cy + r * 0.3, r * 0.55, r * 0.15);
        PaintFlat(cr, 0, WHITE);
    } else {  // health
        PaintGlow(cr, cx, cy, w / 2, RED_HI, 0.45);
        PathHeart(cr, cx, cy + 0.5, r);
        PaintPart(cr, 1.1, RED_HI, RED, cx - r, cy + r, cx + r, cy - r);
        double a = r * 0.42, t = r * 0.15;
        cairo_rectangle(cr, cx - t, cy - a + 0.5, 2 * t, 2 * a);
        cairo_rectangle(cr, cx - a, cy - t + 0.5, 2 * a, 2 * t);
        PaintFlat(cr, 0.5, CREAM);
        Dot(cr, cx - r * 0.55, cy - r * 0.35, r * 0.16, WHITE);
    }
}

// The shield mark over a shielded body, w x h about the centre: a bronze-rimmed
// heater shield with a blue ward face and a white glint.
void DrawMenuShieldMark(cairo_t* cr, double w, double h, const std::string&) {
    double cx = w / 2;
    PathHeater(cr, cx, 2.5, h - 1.5, w - 4);
    PaintPart(cr, 1.4, BRONZE_HI, BRONZE_SHADE, cx, h, cx, 0);
    PathHeater(cr, cx, 5, h - 5, w - 9);
    FillTwoTone(cr, BLUE_HI, BLUE, cx, h, cx, 0);
    Line(cr, cx, 6, cx, h - 6, BLUE_SHADE, 1.6);
    Line(cr, cx - w * 0.26, h * 0.36, cx + w * 0.26, h * 0.36, BLUE_SHADE, 1.6);
    PathTwinkle(cr, cx - w * 0.16, h * 0.3, w * 0.14, w * 0.04);
    PaintFlat(cr, 0, WHITE);
}

// A buff icon, w x h about the centre: a small dark plate with a bronze rim and a
// coloured face, the buff's sign on it: haste (a double chevron), attack (a sword),
// defence (a steel shield), regen (a cream cross).
void DrawMenuBuffIcon(cairo_t* cr, double w, double h, const std::string& arg) {
    double cx = w / 2, cy = h / 2, r = w / 2 - 0.6;
    uint32_t face = arg == "haste" ? 0x1F5E66 : arg == "attack" ? RED_SHADE : arg == "defence" ? BLUE_SHADE : 0x2F6A22;
    Plate(cr, cx, cy, r, face, 0.9);
    if (arg == "haste") {
        for (int pass = 0; pass < 2; pass++) {
            for (int k = 0; k < 2; k++) {
                double x = cx - 2.9 + k * 3;
                cairo_move_to(cr, x, cy - 2.9);
                cairo_line_to(cr, x + 2.5, cy);
                cairo_line_to(cr, x, cy + 2.9);
                if (pass == 0) StrokeLine(cr, INK, 2.6);
                else StrokeLine(cr, 0xB8FFF8, 1.3);
            }
        }
    } else if (arg == "attack") {  // a sword across the face, point up right
        double b[] = {cx - 2, cy + 0.6, cx + 2.4, cy - 3.8, cx + 3.4, cy - 3.4, cx + 3, cy - 2.4, cx - 1.4, cy + 2};
        PathPolygon(cr, b, 5);
        PaintFlat(cr, 0.5, STEEL_HI);
        Line(cr, cx - 3.2, cy - 0.2, cx - 0.8, cy + 3.2, INK, 2.2);
        Line(cr, cx - 3.2, cy - 0.2, cx - 0.8, cy + 3.2, GOLD, 1.1);
        Line(cr, cx - 2.2, cy + 2.2, cx - 3.6, cy + 3.6, INK, 1.8);
    } else if (arg == "defence") {
        PathHeater(cr, cx, cy - 3.5, cy + 4, 6.8);
        PaintPart(cr, 0.5, STEEL_HI, STEEL_SHADE, cx, cy + 4, cx, cy - 4);
        Dot(cr, cx, cy - 0.4, 1.1, GOLD);
    } else {  // regen
        cairo_rectangle(cr, cx - 1.1, cy - 3.4, 2.2, 6.8);
        cairo_rectangle(cr, cx - 3.4, cy - 1.1, 6.8, 2.2);
        PaintFlat(cr, 0.45, CREAM);
    }
}

// The flag button, w x h about the centre: a round bronze-rimmed button with a
// golden flag standing on its spot; the flag bar opens from it.
void DrawMenuFlagButton(cairo_t* cr, double w, double h, const std::string&) {
    double cx = w / 2, cy = h / 2, r = w / 2 - 1.5;
    Plate(cr, cx, cy, r, PLATE, 3.2);
    // a gloss over the upper face
    cairo_save(cr);
    cairo_arc(cr, cx, cy, r - 3.2, 0, 2 * M_PI);
    cairo_clip(cr);
    PathEllipse(cr, cx, cy - r * 0.55, r * 0.8, r * 0.45);
    SetRgb(cr, PLATE_HI, 0.5);
    cairo_fill(cr);
    cairo_restore(cr);
    // the spot and the pole
    double px = cx - r * 0.3, foot = cy + r * 0.6, top = cy - r * 0.6;
    PathEllipse(cr, px + 1, foot, r * 0.42, r * 0.14);
    PaintPart(cr, 0.8, STEEL, STEEL_SHADE, px, foot + 3, px, foot - 3);
    cairo_rectangle(cr, px - 1.3, top + 2, 2.6, foot - top - 2);
    PaintPart(cr, 0.8, WOOD_HI, WOOD_SHADE, px, foot, px, top);
    Dot(cr, px, top + 1, 2.2, GOLD);
    // the cloth, swallow-tailed and waving right
    double c0 = top + 3, c1 = cy + r * 0.12, right = cx + r * 0.62;
    cairo_move_to(cr, px + 1.3, c0);
    cairo_curve_to(cr, px + 7, c0 - 2.5, right - 7, c0 + 3, right, c0 + 0.5);
    cairo_line_to(cr, right - 5, (c0 + c1) / 2 + 1);
    cairo_line_to(cr, right, c1 + 1);
    cairo_curve_to(cr, right - 7, c1 + 3.5, px + 7, c1 - 2.5, px + 1.3, c1);
    cairo_close_path(cr);
    PaintPart(cr, 1, GOLD_HI, GOLD_SHADE, px, c1 + 5, right, c0 - 2);
    Line(cr, px + 4, (c0 + c1) / 2 + 0.5, right - 8, (c0 + c1) / 2 + 1.5, RED, 2.2);
}
