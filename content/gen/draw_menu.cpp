// draw_menu.cpp - menu.mot, the menu and HUD sheet: so far the enemy statistics
// panel and its four stat icons (life, attack, range, speed), in the house style:
// a dark frame with a bronze edge, flat icons with an ink outline.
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
// arrow), speed (a winged sandal).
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
