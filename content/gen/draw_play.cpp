// draw_play.cpp - play.mot, the battle sheet: the soft shadow drawn under bodies,
// bullets, drops and debris, and the extra debris pieces of the barricades.
#include <math.h>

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
