// draw_champion.cpp - avt_1000.mot: the parts of the champion, a bronze-armoured
// hero in red with sword and shield. The figure faces left (-x), as every body's
// pictures do; the motion data turns and places the parts (content/data/
// avt_1000.txt). Each part is drawn upright in its rest direction with its joint at
// the pivot the data file gives: limbs hang down from their upper joint, torso and
// head rise from the hips and the neck, the sword points up from its grip. The far
// arm and leg are drawn with the arg "far" in deeper tones, so that the near side
// reads in front.
#include <math.h>

#include "gen/draws.h"
#include "gen/paint.h"

namespace {

const double INK_W = 0.9;        // outline half-width of the small parts

// The tones of one side of the body.
struct Tones {
    uint32_t bronzeHi, bronze, bronzeShade, red, redShade, redHi, skin, skinShade, leather, leatherShade;
};

Tones TonesFor(const std::string& arg) {
    double f = arg == "far" ? 0.74 : 1.0;
    Tones t = {ShadeRgb(BRONZE_HI, f), ShadeRgb(BRONZE, f), ShadeRgb(BRONZE_SHADE, f), ShadeRgb(RED, f),
               ShadeRgb(RED_SHADE, f), ShadeRgb(RED_HI, f), ShadeRgb(SKIN, f), ShadeRgb(SKIN_SHADE, f),
               ShadeRgb(LEATHER, f), ShadeRgb(LEATHER_SHADE, f)};
    return t;
}

void Rivet(cairo_t* cr, double x, double y, uint32_t c) {
    cairo_arc(cr, x, y, 0.8, 0, 2 * M_PI);
    SetRgb(cr, c);
    cairo_fill(cr);
}

}  // namespace

// Head, 20 x 22, neck at (10, 20): a crested bronze helmet with a cheek guard, the
// face showing at the front (left).
void DrawChampHead(cairo_t* cr, double, double, const std::string& arg) {
    Tones t = TonesFor(arg);
    // The neck.
    cairo_rectangle(cr, 8, 15, 4.5, 6);
    PaintPart(cr, INK_W, t.skin, t.skinShade, 10, 15, 10, 21);
    // The crest: a red horsehair arc from brow to nape.
    cairo_move_to(cr, 5.5, 5.5);
    cairo_curve_to(cr, 6.5, 0.8, 15.5, 0.2, 18.8, 7.5);
    cairo_curve_to(cr, 19.2, 9.5, 18.2, 11.5, 17.2, 12.5);
    cairo_curve_to(cr, 16.5, 8.0, 12.5, 4.6, 6.8, 7.0);
    cairo_close_path(cr);
    PaintPart(cr, INK_W, t.redHi, t.red, 6, 2, 18, 10);
    // The helmet bowl with its neck guard.
    cairo_move_to(cr, 3.2, 11.5);
    cairo_curve_to(cr, 3.2, 6.2, 7.0, 4.6, 10.5, 4.6);
    cairo_curve_to(cr, 14.8, 4.6, 17.0, 7.6, 17.0, 11.0);
    cairo_line_to(cr, 17.4, 16.0);
    cairo_line_to(cr, 13.0, 16.4);
    cairo_line_to(cr, 12.0, 12.5);
    cairo_line_to(cr, 5.0, 12.5);
    cairo_close_path(cr);
    PaintPart(cr, INK_W, t.bronzeHi, t.bronze, 3, 13, 16, 5);
    // The face below the brim, and the cheek guard.
    cairo_move_to(cr, 3.4, 11.8);
    cairo_line_to(cr, 9.6, 11.8);
    cairo_line_to(cr, 9.6, 16.6);
    cairo_curve_to(cr, 7.2, 17.4, 4.6, 16.6, 3.6, 15.2);
    cairo_line_to(cr, 2.6, 14.0);
    cairo_close_path(cr);
    PaintPart(cr, INK_W, t.skin, t.skinShade, 3, 17, 9, 12);
    double guard[] = {8.6, 11.6, 13.2, 11.6, 13.0, 17.2, 9.2, 17.6};
    PathPolygon(cr, guard, 4);
    PaintPart(cr, INK_W, t.bronze, t.bronzeShade, 9, 12, 13, 17);
    // Brim band and a rivet line.
    cairo_move_to(cr, 3.0, 11.6);
    cairo_line_to(cr, 17.0, 11.0);
    StrokeLine(cr, t.bronzeShade, 1.2);
    Rivet(cr, 12.5, 8.0, t.bronzeHi);
    Rivet(cr, 15.0, 9.0, t.bronzeHi);
    // The eye and brow.
    cairo_arc(cr, 5.6, 13.6, 0.95, 0, 2 * M_PI);
    SetRgb(cr, INK);
    cairo_fill(cr);
    cairo_move_to(cr, 4.2, 12.6);
    cairo_line_to(cr, 7.2, 12.6);
    StrokeLine(cr, INK, 0.7);
}

// Torso, 20 x 24, hips at (10, 22): a bronze cuirass over red cloth, belt at the
// waist; the chest swells towards the front (left).
void DrawChampTorso(cairo_t* cr, double, double, const std::string& arg) {
    Tones t = TonesFor(arg);
    // Red cloth showing at the shoulders and under the plate.
    cairo_move_to(cr, 4.0, 4.0);
    cairo_line_to(cr, 16.5, 3.6);
    cairo_line_to(cr, 16.0, 21.0);
    cairo_line_to(cr, 5.0, 21.0);
    cairo_close_path(cr);
    PaintPart(cr, INK_W, t.red, t.redShade, 4, 12, 16, 12);
    // The cuirass.
    cairo_move_to(cr, 4.6, 5.0);
    cairo_curve_to(cr, 8.0, 3.4, 13.0, 3.4, 15.6, 4.6);
    cairo_curve_to(cr, 16.6, 10.0, 16.0, 15.0, 15.0, 19.0);
    cairo_line_to(cr, 5.6, 19.0);
    cairo_curve_to(cr, 3.6, 16.0, 2.6, 11.0, 3.6, 7.5);
    cairo_close_path(cr);
    PaintPart(cr, INK_W, t.bronzeHi, t.bronze, 3, 16, 16, 6);
    // The muscle line of the breastplate and a lit edge.
    cairo_move_to(cr, 5.2, 9.0);
    cairo_curve_to(cr, 7.5, 11.5, 9.5, 11.5, 11.0, 9.5);
    StrokeLine(cr, t.bronzeShade, 0.9);
    cairo_move_to(cr, 10.5, 13.5);
    cairo_line_to(cr, 10.5, 17.5);
    StrokeLine(cr, t.bronzeShade, 0.7);
    cairo_move_to(cr, 5.2, 5.6);
    cairo_curve_to(cr, 8.0, 4.6, 12.0, 4.6, 14.8, 5.4);
    StrokeLine(cr, t.bronzeHi, 0.8);
    // The belt and its buckle.
    cairo_rectangle(cr, 4.8, 18.6, 11.2, 3.4);
    PaintPart(cr, INK_W, t.leather, t.leatherShade, 5, 20, 16, 20);
    cairo_rectangle(cr, 6.0, 18.8, 3.0, 3.0);
    PaintFlat(cr, 0.5, t.bronzeHi);
}

// Hips and armoured skirt, 18 x 13, hip joint at (9, 2): red pteruges edged in
// bronze, flaring a little.
void DrawChampPelvis(cairo_t* cr, double, double, const std::string& arg) {
    Tones t = TonesFor(arg);
    cairo_move_to(cr, 3.4, 0.8);
    cairo_line_to(cr, 14.6, 0.8);
    cairo_line_to(cr, 16.4, 10.6);
    cairo_line_to(cr, 1.6, 10.6);
    cairo_close_path(cr);
    PaintPart(cr, INK_W, t.red, t.redShade, 2, 6, 16, 6);
    for (int k = 1; k < 4; k++) {  // the strips
        double x = 1.6 + k * 3.7;
        cairo_move_to(cr, x + 0.6, 1.5);
        cairo_line_to(cr, x, 10.4);
        StrokeLine(cr, t.redShade, 0.9);
    }
    cairo_move_to(cr, 1.8, 10.2);
    cairo_line_to(cr, 16.2, 10.2);
    StrokeLine(cr, t.bronze, 1.4);
    for (int k = 0; k < 4; k++) Rivet(cr, 3.5 + k * 3.7, 8.6, t.bronzeHi);
}

// Upper arm, 9 x 14, shoulder at (4, 3): a round bronze pauldron over a red sleeve,
// elbow at (4, 13).
void DrawChampUpperArm(cairo_t* cr, double, double, const std::string& arg) {
    Tones t = TonesFor(arg);
    cairo_move_to(cr, 2.2, 5.0);
    cairo_line_to(cr, 6.6, 5.0);
    cairo_line_to(cr, 6.2, 13.2);
    cairo_line_to(cr, 2.4, 13.2);
    cairo_close_path(cr);
    PaintPart(cr, INK_W, t.skin, t.skinShade, 2, 9, 7, 9);
    cairo_move_to(cr, 0.9, 7.5);
    cairo_curve_to(cr, 0.6, 2.4, 2.4, 0.9, 4.5, 0.9);
    cairo_curve_to(cr, 6.6, 0.9, 8.4, 2.4, 8.1, 7.5);
    cairo_curve_to(cr, 6.0, 8.6, 3.0, 8.6, 0.9, 7.5);
    cairo_close_path(cr);
    PaintPart(cr, INK_W, t.bronzeHi, t.bronze, 1, 7, 8, 2);
    cairo_move_to(cr, 1.4, 6.0);
    cairo_curve_to(cr, 3.4, 6.9, 5.6, 6.9, 7.6, 6.0);
    StrokeLine(cr, t.bronzeShade, 0.7);
}

// Forearm with the fist, 8 x 15, elbow at (4, 2): a bronze bracer and a leather
// glove; the fist (the grip) is centred at (4, 12).
void DrawChampForearm(cairo_t* cr, double, double, const std::string& arg) {
    Tones t = TonesFor(arg);
    cairo_move_to(cr, 1.8, 1.0);
    cairo_line_to(cr, 6.2, 1.0);
    cairo_line_to(cr, 6.6, 9.4);
    cairo_line_to(cr, 1.4, 9.4);
    cairo_close_path(cr);
    PaintPart(cr, INK_W, t.bronzeHi, t.bronze, 1.5, 5, 6.5, 5);
    cairo_move_to(cr, 1.6, 3.0);
    cairo_line_to(cr, 6.4, 3.0);
    StrokeLine(cr, t.bronzeShade, 0.7);
    PathRoundRect(cr, 1.0, 9.0, 6.0, 5.6, 2.2);
    PaintPart(cr, INK_W, t.leather, t.leatherShade, 1, 12, 7, 12);
}

// Thigh, 10 x 16, hip at (5, 2): red breeches with a bronze knee cop at (5, 15).
void DrawChampThigh(cairo_t* cr, double, double, const std::string& arg) {
    Tones t = TonesFor(arg);
    cairo_move_to(cr, 1.2, 1.0);
    cairo_line_to(cr, 8.8, 1.0);
    cairo_line_to(cr, 7.8, 14.0);
    cairo_line_to(cr, 2.2, 14.0);
    cairo_close_path(cr);
    PaintPart(cr, INK_W, t.redShade, ShadeRgb(t.redShade, 0.8), 1, 7, 9, 7);
    cairo_arc(cr, 5, 13.6, 2.6, 0, 2 * M_PI);
    PaintPart(cr, INK_W, t.bronzeHi, t.bronze, 2.4, 13.6, 7.6, 13.6);
}

// Shin and boot, 13 x 17, knee at (7, 2): a bronze greave over a leather boot whose
// toe points forward (left); the sole is 14 pixels below the knee.
void DrawChampShin(cairo_t* cr, double, double, const std::string& arg) {
    Tones t = TonesFor(arg);
    // The boot.
    cairo_move_to(cr, 4.6, 10.0);
    cairo_line_to(cr, 10.2, 10.0);
    cairo_line_to(cr, 10.6, 16.0);
    cairo_line_to(cr, 1.4, 16.0);
    cairo_curve_to(cr, 0.6, 16.0, 0.6, 13.4, 2.2, 13.0);
    cairo_line_to(cr, 4.8, 12.4);
    cairo_close_path(cr);
    PaintPart(cr, INK_W, t.leather, t.leatherShade, 1, 14.5, 11, 14.5);
    cairo_rectangle(cr, 1.0, 15.0, 9.6, 1.2);
    SetRgb(cr, t.leatherShade);
    cairo_fill(cr);
    // The greave.
    cairo_move_to(cr, 4.4, 1.2);
    cairo_curve_to(cr, 7.0, 0.6, 9.6, 1.2, 9.8, 2.4);
    cairo_line_to(cr, 9.6, 11.4);
    cairo_line_to(cr, 4.8, 11.4);
    cairo_curve_to(cr, 3.8, 8.0, 3.8, 4.0, 4.4, 1.2);
    cairo_close_path(cr);
    PaintPart(cr, INK_W, t.bronzeHi, t.bronze, 4, 6, 10, 6);
    cairo_move_to(cr, 5.0, 4.0);
    cairo_curve_to(cr, 5.2, 7.0, 5.4, 9.0, 5.6, 10.6);
    StrokeLine(cr, t.bronzeHi, 0.7);
}

// The sword, 12 x 40, grip at (6, 31), blade up: a broad steel blade with a fuller,
// a bronze cross-guard and pommel, a leather grip.
void DrawChampSword(cairo_t* cr, double, double, const std::string&) {
    double blade[] = {4.2, 27.0, 4.2, 4.5, 6.0, 1.0, 7.8, 4.5, 7.8, 27.0};
    PathPolygon(cr, blade, 5);
    PaintPart(cr, INK_W, STEEL_HI, STEEL, 6, 30, 6, 0);
    cairo_move_to(cr, 6.0, 5.5);
    cairo_line_to(cr, 6.0, 25.5);
    StrokeLine(cr, STEEL_SHADE, 0.9);
    PathRoundRect(cr, 1.0, 26.4, 10.0, 2.8, 1.2);
    PaintPart(cr, INK_W, BRONZE_HI, BRONZE_SHADE, 1, 27.8, 11, 27.8);
    cairo_rectangle(cr, 4.8, 29.0, 2.4, 5.6);
    PaintPart(cr, INK_W, LEATHER, LEATHER_SHADE, 6, 29, 6, 35);
    cairo_arc(cr, 6.0, 36.4, 1.9, 0, 2 * M_PI);
    PaintPart(cr, INK_W, BRONZE_HI, BRONZE_SHADE, 4, 35, 8, 38);
}

// The shield, 18 x 22, held at its centre (9, 11): a bronze-rimmed red heater
// shield with a bronze boss and chevron, seen face-on.
void DrawChampShield(cairo_t* cr, double, double, const std::string&) {
    auto outline = [cr](double in) {
        double l = 2 + in, r = 16 - in, top = 1.4 + in, tip = 20.8 - in * 1.3;
        cairo_move_to(cr, l, top + 1.2);
        cairo_curve_to(cr, 6, top - 0.2, 12, top - 0.2, r, top + 1.2);
        cairo_line_to(cr, r, top + 8.0);
        cairo_curve_to(cr, r, top + 13.5, 12.5, tip - 2.0, 9, tip);
        cairo_curve_to(cr, 5.5, tip - 2.0, l, top + 13.5, l, top + 8.0);
        cairo_close_path(cr);
    };
    outline(0);
    PaintPart(cr, INK_W, BRONZE, BRONZE_SHADE, 9, 22, 9, 0);
    outline(1.7);
    PaintPart(cr, 0, RED_HI, RED, 9, 22, 9, 0);
    double v[] = {4.4, 5.0, 6.6, 5.0, 9.0, 10.0, 11.4, 5.0, 13.6, 5.0, 10.0, 13.6, 8.0, 13.6};
    PathPolygon(cr, v, 7);
    PaintPart(cr, 0.6, BRONZE_HI, BRONZE, 9, 22, 9, 0);
    cairo_arc(cr, 9, 11, 2.0, 0, 2 * M_PI);
    PaintPart(cr, 0.6, CREAM, BRONZE_HI, 7, 9, 11, 13);
}

// The cape, 14 x 26, fastened at (4, 2): red cloth falling from the shoulders and
// flaring behind the body (to the right), its lining darker.
void DrawChampCape(cairo_t* cr, double, double, const std::string&) {
    cairo_move_to(cr, 2.0, 1.0);
    cairo_curve_to(cr, 5.0, 0.4, 7.0, 1.0, 7.4, 2.0);
    cairo_curve_to(cr, 9.5, 8.0, 12.5, 16.0, 13.2, 24.4);
    cairo_curve_to(cr, 10.6, 23.2, 8.4, 25.4, 6.0, 24.0);
    cairo_curve_to(cr, 4.2, 25.0, 2.4, 24.2, 1.2, 23.4);
    cairo_curve_to(cr, 1.6, 15.0, 1.0, 8.0, 2.0, 1.0);
    cairo_close_path(cr);
    PaintPart(cr, INK_W, RED, RED_SHADE, 3, 0, 10, 26);
    cairo_move_to(cr, 4.6, 6.0);
    cairo_curve_to(cr, 5.6, 12.0, 6.2, 17.0, 6.2, 23.0);
    StrokeLine(cr, RED_SHADE, 0.8);
    cairo_move_to(cr, 8.0, 8.0);
    cairo_curve_to(cr, 9.4, 13.0, 10.6, 18.0, 11.0, 23.0);
    StrokeLine(cr, RED_SHADE, 0.8);
}

// A sword stroke's trail about the picture's centre: a crescent of light along the
// upper left of a circle (the path of the blade), bright at its leading end: the
// lower left for a downward stroke, the upper right for a rising one (arg "up").
// Drawn additively.
void DrawChampSlash(cairo_t* cr, double w, double h, const std::string& arg) {
    double cx = w / 2, cy = h / 2, r = w / 2 - 3;
    int up = arg == "up";
    for (int k = 0; k < 3; k++) {
        double a0 = M_PI * 0.9, a1 = M_PI * 1.7;
        double width = 11.0 - 3.4 * k;
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r, a0, a1);
        cairo_arc_negative(cr, cx, cy, r - width, a1 - 0.05, a0 + 0.25);
        cairo_close_path(cr);
        uint32_t c = k == 0 ? 0xE07A2A : k == 1 ? 0xFFD27A : 0xFFFFF0;
        cairo_pattern_t* g = cairo_pattern_create_linear(cx - r, cy + r * 0.3, cx + r * 0.4, cy - r);
        double rr = ((c >> 16) & 0xFF) / 255.0, gg = ((c >> 8) & 0xFF) / 255.0, bb = (c & 0xFF) / 255.0;
        cairo_pattern_add_color_stop_rgba(g, up, rr, gg, bb, 0.75);
        cairo_pattern_add_color_stop_rgba(g, 1 - up, rr, gg, bb, 0.0);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
}
