// draw_play.cpp - play.mot, the battle sheet: the champion's markers (the arrows
// closing in on a marker, the move and target markers, the finger-move arrow),
// the soft shadow drawn under bodies, bullets, drops and debris, the extra debris
// pieces of the barricades, the fog cloud and the exit-lock mark. The towers are
// drawn by draw_towers.cpp, the digits and signs by draw_numbers.cpp.
#include <math.h>

#include "gen/castart.h"
#include "gen/draws.h"
#include "gen/paint.h"

// The shadow: a soft dark ellipse filling the picture, densest at its centre. The
// game draws it half-transparent on the ground line.
void DrawPlayShadow(cairo_t* cr, double w, double h, const std::string&) {
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, w / 2, h / 2);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.08, 0.05, 0.04, 0.85);
    cairo_pattern_add_color_stop_rgba(g, 0.6, 0.08, 0.05, 0.04, 0.6);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.08, 0.05, 0.04, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

namespace {
const uint32_t WOOD_HI = 0xB8844E, WOOD = 0x8E6034, WOOD_SHADE = 0x5E3C1E;

void Nail(cairo_t* cr, double x, double y) {
    cairo_arc(cr, x, y, 1.1, 0, 2 * M_PI);
    PaintFlat(cr, 0.5, STEEL_HI);
}

void Grain(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    StrokeLine(cr, WOOD_SHADE, 0.8, 0.7);
}
}  // namespace

// Barricade debris in a 24 x 24 picture about its centre. arg: plank, stake (the
// wooden barricade), bandplank, bentplate (wood and steel), plate, spike (steel).
void DrawPlayDebris(cairo_t* cr, double w, double h, const std::string& arg) {
    if (arg == "plank") {  // a broken plank, splintered at one end
        double p[] = {2, 9, 15, 8, 17, 6, 18, 10, 22, 9, 19, 14, 21, 16, 3, 16};
        PathPolygon(cr, p, 8);
        PaintPart(cr, 1, WOOD_HI, WOOD, 2, 12, 22, 12);
        Grain(cr, 4, 12, 16, 11.5);
        Nail(cr, 5, 12.5);
    } else if (arg == "stake") {  // a sharpened stake snapped off
        double p[] = {10, 2, 14, 7, 14, 20, 12, 18, 10, 21, 9, 7};
        PathPolygon(cr, p, 6);
        PaintPart(cr, 1, WOOD_HI, WOOD_SHADE, 9, 12, 14, 12);
        Grain(cr, 11.5, 8, 11.5, 17);
    } else if (arg == "bandplank") {  // a plank with a riveted steel band
        double p[] = {3, 7, 21, 6, 21, 17, 16, 16, 14, 19, 11, 16, 3, 17};
        PathPolygon(cr, p, 7);
        PaintPart(cr, 1, WOOD_HI, WOOD, 3, 12, 21, 12);
        cairo_rectangle(cr, 9, 6.2, 5, 10.6);
        PaintPart(cr, 0.8, STEEL_HI, STEEL_SHADE, 9, 11, 14, 11);
        Nail(cr, 11.5, 8.5);
        Nail(cr, 11.5, 14.5);
    } else if (arg == "bentplate") {  // a bent strip of steel
        cairo_move_to(cr, 3, 17);
        cairo_curve_to(cr, 8, 9, 14, 6, 21, 7);
        cairo_line_to(cr, 21, 12);
        cairo_curve_to(cr, 15, 11, 10, 14, 7, 20);
        cairo_close_path(cr);
        PaintPart(cr, 1, STEEL_HI, STEEL_SHADE, 12, 6, 12, 20);
        Nail(cr, 18, 9.5);
    } else if (arg == "plate") {  // a torn steel plate with rivets
        double p[] = {3, 5, 19, 4, 21, 10, 18, 13, 21, 19, 5, 20, 6, 14, 2, 11};
        PathPolygon(cr, p, 8);
        PaintPart(cr, 1, STEEL_HI, STEEL, 3, 20, 21, 4);
        for (int k = 0; k < 3; k++) Nail(cr, 6 + k * 5.5, 7.5);
        cairo_move_to(cr, 7, 16);
        cairo_line_to(cr, 14, 12);
        StrokeLine(cr, STEEL_SHADE, 0.9);
    } else {  // a spiked steel bolt
        double p[] = {12, 1, 15, 9, 14, 9, 14, 19, 16, 19, 16, 22, 8, 22, 8, 19, 10, 19, 10, 9, 9, 9};
        PathPolygon(cr, p, 11);
        PaintPart(cr, 1, STEEL_HI, STEEL_SHADE, 9, 12, 15, 12);
    }
    (void)w;
    (void)h;
}

// ------------------------------------------------------------------ the champion's markers
// A marker arrow, w x h about its centre, one of the four that close in on a
// marker: arg "down" (the one above it), "right" (left of it), "left" (right of
// it), "up" (below it). A gold arrowhead with a notched back, lit from the top left.
void DrawPlayMarkArrow(cairo_t* cr, double w, double h, const std::string& arg) {
    double ux = 0, uy = 1;  // the way it points
    if (arg == "up") uy = -1;
    if (arg == "right") ux = 1, uy = 0;
    if (arg == "left") ux = -1, uy = 0;
    double half = (uy != 0 ? w : h) / 2 - 1.5, len = (uy != 0 ? h : w) / 2 - 1.5;
    // (across, along) pointing along +along, placed about the centre
    const double p[] = {-half, -len, 0, -len * 0.6, half, -len, 0, len};
    double q[8];
    for (int i = 0; i < 4; i++) {
        q[2 * i] = w / 2 + p[2 * i] * uy + p[2 * i + 1] * ux;
        q[2 * i + 1] = h / 2 + p[2 * i] * ux + p[2 * i + 1] * uy;
    }
    PathPolygon(cr, q, 4);
    PaintPart(cr, 1, GOLD_HI, GOLD_SHADE, 0, h, w, 0);
}

// A marker on the ground, w x h about its centre, drawn pulsing between 100 and
// 84 %: arg "move" (the point the champion walks to) a gold ring round a faint gold
// floor and a centre dot, "target" (an enemy or enemy tower targeted) a red ring
// with an inner ring and a red centre.
void DrawPlayMarker(cairo_t* cr, double w, double h, const std::string& arg) {
    int target = arg == "target";
    double cx = w / 2, cy = h / 2, rx = w / 2 - 1.5, ry = h / 2 - 1.5;
    uint32_t lit = target ? RED_HI : GOLD_HI, shade = target ? RED : GOLD_SHADE;
    PathEllipse(cr, cx, cy, rx - 2, ry - 2);
    SetRgb(cr, target ? RED_HI : GOLD, 0.28);
    cairo_fill(cr);
    // the ring, its hole cut out by even-odd filling
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    PathEllipse(cr, cx, cy, rx, ry);
    PathEllipse(cr, cx, cy, rx - 3.2, ry - 2.4);
    PaintPart(cr, 0.8, lit, shade, 0, cy, w, cy);
    cairo_restore(cr);
    if (target) {
        PathEllipse(cr, cx, cy, rx * 0.45, ry * 0.45);
        cairo_set_line_width(cr, 1.2);
        SetRgb(cr, RED_SHADE);
        cairo_stroke(cr);
    }
    PathEllipse(cr, cx, cy, 2.2, 1.5);
    PaintFlat(cr, 0.6, target ? RED_HI : GOLD_HI);
}

// The finger-move arrow, w x h, pointing down with its point at the bottom centre
// (the walk-to point; the game turns it about the point towards where the champion
// stands): a cream arrow with a gold edge, lit on its left.
void DrawPlayFinger(cairo_t* cr, double w, double h, const std::string&) {
    double cx = w / 2, tip = h - 1.5, neck = h * 0.5, shaft = w * 0.18, head = w / 2 - 1.5;
    double p[] = {cx - shaft, 1.5, cx + shaft, 1.5, cx + shaft, neck, cx + head, neck,
                  cx, tip, cx - head, neck, cx - shaft, neck};
    PathPolygon(cr, p, 7);
    PaintPart(cr, 1.3, CREAM, CREAM_SHADE, cx, h, cx, 0);
    cairo_move_to(cr, cx - shaft + 1.3, 3);
    cairo_line_to(cr, cx - shaft + 1.3, neck + 1.6);
    cairo_line_to(cr, cx - head + 3.4, neck + 1.6);
    cairo_line_to(cr, cx - 0.6, tip - 3);
    StrokeLine(cr, GOLD, 1.2);
}

namespace {
// A round puff of fog: `rgb` at `alpha` over most of its radius, fading out at the
// rim, so that overlapping puffs make one body.
void FogPuff(cairo_t* cr, double x, double y, double r, uint32_t rgb, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
    double fr = ((rgb >> 16) & 0xFF) / 255.0, fg = ((rgb >> 8) & 0xFF) / 255.0, fb = (rgb & 0xFF) / 255.0;
    cairo_pattern_add_color_stop_rgba(g, 0, fr, fg, fb, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.55, fr, fg, fb, alpha * 0.8);
    cairo_pattern_add_color_stop_rgba(g, 1, fr, fg, fb, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}
}  // namespace

// The fog cloud, w x h about its centre, drawn at 80 and 120 % on a grid 64 across
// and 48 down: soft grey-white puffs over a greyer underside, filling the picture
// but for a rim that fades to nothing (the edge pixels are repeated into the
// gutter), so that neighbouring clouds run together.
void DrawPlayFog(cairo_t* cr, double w, double h, const std::string&) {
    Dice dice = {109};
    double cx = w / 2, cy = h / 2;
    for (int layer = 0; layer < 2; layer++) {
        uint32_t rgb = layer ? 0xEEF1F4 : 0xAEB6BF;
        double drop = layer ? -2 : 3, alpha = layer ? 0.55 : 0.5;
        for (int k = 0; k < 11; k++) {
            // puffs about an ellipse, each at most 20 pixels round, so that the
            // cloud stays clear of the edge
            double a = dice.Range(0, 2 * M_PI), d = k == 0 ? 0 : dice.Range(0.45, 1);
            double px = cx + cos(a) * d * (w / 2 - 21), py = cy + drop + sin(a) * d * (h / 2 - 24);
            FogPuff(cr, px, py, k == 0 ? 20 : dice.Range(16, 20), rgb, alpha);
        }
    }
}

// The exit-lock mark over the champion, w x h about its centre: a gold padlock
// with a steel shackle and a dark keyhole.
void DrawPlayExitLock(cairo_t* cr, double w, double h, const std::string&) {
    double cx = w / 2, top = h * 0.44, r = w * 0.22;
    for (int pass = 0; pass < 2; pass++) {
        cairo_move_to(cr, cx - r, top + 1.5);
        cairo_arc(cr, cx, top - r * 0.35, r, M_PI, 2 * M_PI);
        cairo_line_to(cr, cx + r, top + 1.5);
        if (pass == 0) StrokeLine(cr, INK, 4.4);
        else StrokeLine(cr, STEEL, 2.2);
    }
    cairo_arc(cr, cx - r * 0.15, top - r * 0.35, r, M_PI * 1.1, M_PI * 1.45);
    StrokeLine(cr, STEEL_HI, 0.9);
    PathRoundRect(cr, cx - w * 0.32, top, w * 0.64, h - top - 2, 2.2);
    PaintPart(cr, 1.1, GOLD_HI, GOLD_SHADE, cx - w * 0.3, h, cx + w * 0.3, top);
    double ky = top + (h - top - 2) * 0.4;
    cairo_arc(cr, cx, ky, 1.7, 0, 2 * M_PI);
    double slot[] = {cx - 0.9, ky, cx + 0.9, ky, cx + 1.3, ky + 4.2, cx - 1.3, ky + 4.2};
    PathPolygon(cr, slot, 4);
    SetRgb(cr, INK);
    cairo_fill(cr);
}

// ---- the markers of blows that did no harm (group 3): a steel cross for a hit
// without damage, a steel shield struck by a spark for a guarded hit. They land
// large and settle at natural size, so they stay plain and bold.
void DrawPlayHitMark(cairo_t* cr, double w, double h, const std::string& arg) {
    double cx = w / 2;
    if (arg == "guard") {
        double shield[] = {cx - w * 0.34, h * 0.14, cx + w * 0.34, h * 0.14, cx + w * 0.32, h * 0.5,
                           cx, h * 0.9, cx - w * 0.32, h * 0.5};
        PathPolygon(cr, shield, 5);
        PaintPart(cr, 1.2, STEEL_HI, STEEL_SHADE, cx, h * 0.9, cx, h * 0.14);
        cairo_move_to(cr, cx, h * 0.22);
        cairo_line_to(cr, cx, h * 0.78);
        StrokeLine(cr, BRONZE, 1.4);
        PaintGlow(cr, w * 0.72, h * 0.22, w * 0.28, WHITE, 0.8);
        PathTwinkle(cr, w * 0.72, h * 0.22, w * 0.24, 0.3);
        SetRgb(cr, WHITE);
        cairo_fill(cr);
        return;
    }
    double r = w * 0.32, cy = h / 2;
    for (int pass = 0; pass < 2; pass++) {
        cairo_move_to(cr, cx - r, cy - r);
        cairo_line_to(cr, cx + r, cy + r);
        cairo_move_to(cr, cx + r, cy - r);
        cairo_line_to(cr, cx - r, cy + r);
        if (pass == 0) StrokeLine(cr, INK, w * 0.26);
        else StrokeLine(cr, STEEL_HI, w * 0.13);
    }
}
