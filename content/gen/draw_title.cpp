// draw_title.cpp - the screens before the game: the title sheet's backdrop (the
// home gate on a battlefield at dawn, the champion's silhouette before the rising
// sun, the dark host on the far hills), its hanging banner, foreground, name plate,
// ribbon and start plaque; the menu sheet's title arrows and the options panel's
// pieces; and the event sheet's intro: a parchment page, the two story pictures,
// the six panels and the hanging banner with the game's name.
//
// The game's name is the only lettering, a logotype in chiselled serif capitals of
// this file's own; every other text is drawn by the game in the player's language.
// Large pictures are painted whole on their design frame and cut by the data's
// part= option.
#include <math.h>
#include <string.h>

#include <string>

#include "gen/draws.h"
#include "gen/paint.h"

namespace {
// Dawn over the field.
const uint32_t SKY_TOP = 0x1E2450, SKY_HIGH = 0x4A3C7A, SKY_ROSE = 0xD8786E, SKY_GOLD = 0xFFD28A;
const uint32_t HILL_FAR = 0x8A6890, HILL_MID = 0x5A4070, FIELD = 0x2A2030,
               FIELD_DEEP = 0x140E18;
const uint32_t SIL = 0x1C1422, SIL_HI = 0x3A2836;  // backlit shapes
const uint32_t WALL_HI = 0xB39A9A, WALL = 0x7E6A7C, WALL_SHADE = 0x4E3E52;
const uint32_t EYE_GREEN = 0xB8FF6A;
// The storybook.
const uint32_t PARCH_HI = 0xF6EACB, PARCH = 0xE9D5A6, PARCH_SHADE = 0xCDB27A, PARCH_EDGE = 0x9C7A46;
const uint32_t SEPIA = 0x6E4A2A, SEPIA_DEEP = 0x45291A;
const uint32_t NIGHT_GREEN = 0x24322C, MIST_GREEN = 0x6E8A5E, EMBER = 0xFF7A2A;
const uint32_t MORNING = 0xFFE6A8, MORNING_SKY = 0x9CC4E0;
const uint32_t PLATE = 0x3A2E28;

// ------------------------------------------------------------------ shared shapes
// A vertical gradient over (x, y, w, h) through n colours at the offsets `at`.
void Gradient(cairo_t* cr, double x, double y, double w, double h, const double* at, const uint32_t* rgb, int n) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    for (int i = 0; i < n; i++)
        cairo_pattern_add_color_stop_rgb(g, at[i], ((rgb[i] >> 16) & 0xFF) / 255.0, ((rgb[i] >> 8) & 0xFF) / 255.0,
                                         (rgb[i] & 0xFF) / 255.0);
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(g);
}

// A closed polygon wound clockwise on screen (a solid part), or counter-clockwise
// (a counter cut out of the parts around it under the non-zero rule).
void Poly(cairo_t* cr, const double* xy, int n, int hole = 0) {
    double area = 0;
    for (int i = 0; i < n; i++) {
        int j = (i + 1) % n;
        area += xy[2 * i] * xy[2 * j + 1] - xy[2 * j] * xy[2 * i + 1];
    }
    int reverse = hole ? area > 0 : area < 0;
    for (int k = 0; k < n; k++) {
        int i = reverse ? n - 1 - k : k;
        if (k == 0) cairo_move_to(cr, xy[2 * i], xy[2 * i + 1]);
        else cairo_line_to(cr, xy[2 * i], xy[2 * i + 1]);
    }
    cairo_close_path(cr);
}

void Box(cairo_t* cr, double x0, double y0, double x1, double y1) {
    double p[] = {x0, y0, x1, y0, x1, y1, x0, y1};
    Poly(cr, p, 4);
}

// An ellipse sub-path, clockwise, or counter-clockwise for a counter.
void Oval(cairo_t* cr, double cx, double cy, double rx, double ry, int hole = 0) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    if (hole) cairo_arc_negative(cr, 0, 0, 1, 2 * M_PI, 0);
    else cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// A stroke with an ink edge: the ink pen `w` + 2 ink wide, then the colour.
void InkStroke(cairo_t* cr, double x0, double y0, double x1, double y1, double w, uint32_t rgb, double ink) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    StrokeLine(cr, INK, w + 2 * ink);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    StrokeLine(cr, rgb, w);
}

// ------------------------------------------------------------------ the capitals
// Chiselled serif capitals on a 100-unit grid (stems 20 wide, hairlines 9, wedge
// serifs 6 high), made of overlapping solid parts and counters; painted as one
// shape (the ink outline of every part first, then the fill over them all) the
// overlaps leave no seams. Only the letters of the game's name are cut.
void TopSerif(cairo_t* cr, double x0, double x1) {
    double p[] = {x0, 0, x1, 0, x1 - 3, 6, x0 + 3, 6};
    Poly(cr, p, 4);
}
void FootSerif(cairo_t* cr, double x0, double x1) {
    double p[] = {x0 + 3, 94, x1 - 3, 94, x1, 100, x0, 100};
    Poly(cr, p, 4);
}

double PathCapital(cairo_t* cr, char c) {
    switch (c) {
    case 'H':
        Box(cr, 6, 0, 26, 100);
        Box(cr, 54, 0, 74, 100);
        Box(cr, 24, 44, 56, 54);
        TopSerif(cr, 0, 32), TopSerif(cr, 48, 80), FootSerif(cr, 0, 32), FootSerif(cr, 48, 80);
        return 80;
    case 'A': {
        double thick[] = {38, 0, 52, 0, 82, 96, 60, 96};
        double thin[] = {36, 0, 45, 0, 18, 96, 9, 96};
        double bar[] = {20, 60, 64, 60, 67, 69, 17, 69};
        Poly(cr, thick, 4), Poly(cr, thin, 4), Poly(cr, bar, 4);
        FootSerif(cr, 0, 28), FootSerif(cr, 54, 88);
        return 88;
    }
    case 'L': {
        Box(cr, 6, 0, 26, 100);
        Box(cr, 6, 84, 62, 100);
        double spur[] = {56, 70, 62, 70, 64, 100, 56, 100};
        Poly(cr, spur, 4);
        TopSerif(cr, 0, 32);
        FootSerif(cr, 0, 20);
        return 66;
    }
    case 'V': {
        double thick[] = {10, 0, 31, 0, 52, 98, 38, 98};
        double thin[] = {70, 0, 79, 0, 50, 98, 41, 98};
        Poly(cr, thick, 4), Poly(cr, thin, 4);
        double point[] = {38, 96, 52, 96, 47, 100, 43, 100};
        Poly(cr, point, 4);
        TopSerif(cr, 2, 40), TopSerif(cr, 62, 88);
        return 88;
    }
    case 'O':
        Oval(cr, 44, 50, 43, 50);
        Oval(cr, 45, 50, 24, 40, 1);
        return 88;
    case 'R': {
        Box(cr, 6, 0, 26, 100);
        // The bowl: a half ring right of the stem, its counter cut out.
        cairo_new_sub_path(cr);
        cairo_move_to(cr, 20, 0);
        cairo_line_to(cr, 50, 0);
        cairo_arc(cr, 50, 27, 27, -M_PI / 2, M_PI / 2);
        cairo_line_to(cr, 20, 54);
        cairo_close_path(cr);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, 24, 10);
        cairo_line_to(cr, 24, 44);
        cairo_line_to(cr, 47, 44);
        cairo_arc_negative(cr, 47, 27, 17, M_PI / 2, -M_PI / 2);
        cairo_close_path(cr);
        double leg[] = {36, 50, 56, 50, 84, 96, 62, 96};
        Poly(cr, leg, 4);
        TopSerif(cr, 0, 26), FootSerif(cr, 0, 32), FootSerif(cr, 56, 90);
        return 88;
    }
    case 'N': {
        Box(cr, 8, 0, 17, 100);
        Box(cr, 67, 0, 76, 100);
        double diag[] = {8, 0, 29, 0, 76, 100, 55, 100};
        Poly(cr, diag, 4);
        TopSerif(cr, 0, 26), TopSerif(cr, 59, 85), FootSerif(cr, 0, 25);
        return 84;
    }
    default:
        return 40;
    }
}

const double CAPITAL_GAP = 6;

// Widths are measured by laying the letters out on a scratch context.
double CapitalsWidth(const char* text) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(s);
    double w = 0;
    for (const char* c = text; *c; c++) w += PathCapital(cr, *c) + (c[1] ? CAPITAL_GAP : 0);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return w;
}

// The sub-paths of `text` with its top-left at (x, y), `height` tall, condensed to sx.
void PathCapitals(cairo_t* cr, const char* text, double x, double y, double height, double sx) {
    double s = height / 100;
    for (const char* c = text; *c; c++) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, s * sx, s);
        double adv = PathCapital(cr, *c);
        cairo_restore(cr);
        x += (adv + CAPITAL_GAP) * s * sx;
    }
}

// One letter centred on cx, its top at y.
void PathCapitalAt(cairo_t* cr, char c, double cx, double y, double height) {
    char one[2] = {c, 0};
    double w = CapitalsWidth(one) * height / 100;
    PathCapitals(cr, one, cx - w / 2, y, height, 1);
}

// A line of capitals centred on cx with its top at y, condensed to fit maxW: a soft
// drop shadow, the ink outline and a two-tone fill split below the middle, and a
// bright edge along the top of the lit tone.
void PaintCapitals(cairo_t* cr, const char* text, double cx, double y, double height, double maxW, uint32_t hi,
                   uint32_t lit, uint32_t shade, double ink) {
    double w = CapitalsWidth(text) * height / 100, sx = w > maxW ? maxW / w : 1, x = cx - w * sx / 2;
    PathCapitals(cr, text, x + ink * 0.9, y + ink * 1.5, height, sx);
    SetRgb(cr, INK, 0.55);
    cairo_fill(cr);
    PathCapitals(cr, text, x, y, height, sx);
    PaintPart(cr, ink, lit, shade, x - 10, y + height * 0.6, x + w + 10, y + height * 0.6);
    cairo_save(cr);
    PathCapitals(cr, text, x, y, height, sx);
    cairo_clip(cr);
    PathCapitals(cr, text, x, y + height * 0.08, height, sx);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, x - 20, y - 20, w + 40, height + 40);
    SetRgb(cr, hi, 0.85);
    cairo_fill(cr);
    cairo_restore(cr);
}

// ------------------------------------------------------------------ figures
// The champion against the light, facing right, feet at (x, y), about 100 * s tall
// to the helmet's crest; the sword raised towards the enemy. Filled dark, then
// rimmed with the light behind it.
void PathChampion(cairo_t* cr) {
    double legBack[] = {-12, -48, -2, -48, -9, -24, -15, -5, -12, 0, -28, 0, -26, -5, -20, -24};
    double legFront[] = {0, -48, 11, -48, 20, -28, 21, -5, 28, 0, 12, 0, 13, -5, 10, -26};
    double skirt[] = {-15, -56, 15, -56, 18, -42, 12, -40, 6, -43, 0, -40, -6, -43, -12, -40, -18, -42};
    double chest[] = {-14, -86, 14, -86, 16, -72, 11, -56, -11, -56, -16, -72};
    double cape[] = {-12, -86, -30, -80, -48, -66, -60, -44, -66, -24, -54, -30, -48, -20, -38, -30, -28, -28,
                     -20, -44, -13, -60};
    double neck[] = {-4, -90, 5, -90, 5, -84, -4, -84};
    double armUp[] = {5, -86, 13, -88, 22, -104, 16, -108};
    double foreArm[] = {16, -108, 22, -104, 26, -119, 21, -120};
    double blade[] = {21.5, -124, 25.5, -123, 30, -160, 28, -166, 26, -160};
    double guard[] = {15, -121, 31, -119, 31, -115, 15, -117};
    Poly(cr, cape, 11);
    Poly(cr, legBack, 8);
    Poly(cr, legFront, 8);
    Poly(cr, skirt, 9);
    Poly(cr, chest, 6);
    Poly(cr, neck, 4);
    // The helmet facing right: the bowl, the cheek guard down the front, the neck
    // guard flaring at the back, the horsehair crest sweeping back over it.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -9, -90);
    cairo_curve_to(cr, -11, -104, 8, -108, 11, -96);
    cairo_line_to(cr, 12, -86);
    cairo_line_to(cr, 5, -84);
    cairo_line_to(cr, 4, -90);
    cairo_line_to(cr, -3, -90);
    cairo_line_to(cr, -12, -84);
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 6, -103);
    cairo_curve_to(cr, 2, -116, -14, -116, -24, -104);
    cairo_curve_to(cr, -28, -98, -30, -90, -28, -84);
    cairo_curve_to(cr, -24, -92, -18, -100, -8, -102);
    cairo_curve_to(cr, -4, -104, 2, -103, 6, -100);
    cairo_close_path(cr);
    Poly(cr, armUp, 4);
    Poly(cr, foreArm, 4);
    Poly(cr, blade, 5);
    Poly(cr, guard, 4);
    Oval(cr, 10, -66, 14, 17);  // the shield on the near arm
}

void PaintChampionSilhouette(cairo_t* cr, double x, double y, double s) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s, s);
    PathChampion(cr);
    cairo_restore(cr);
    cairo_save(cr);
    SetRgb(cr, GOLD_HI, 0.9);
    cairo_set_line_width(cr, 2.4);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    SetRgb(cr, SIL);
    cairo_fill(cr);
    cairo_restore(cr);
    // The shield's rim and the blade's edge catch a little of the light.
    cairo_save(cr);
    cairo_translate(cr, x + 10 * s, y - 66 * s);
    cairo_scale(cr, 14 * s, 17 * s);
    cairo_arc(cr, 0, 0, 0.82, M_PI * 1.05, M_PI * 1.75);
    cairo_restore(cr);
    StrokeLine(cr, SIL_HI, 1.4);
    cairo_move_to(cr, x + 25 * s, y - 125 * s);
    cairo_line_to(cr, x + 28.5 * s, y - 160 * s);
    StrokeLine(cr, WHITE, 0.8, 0.7);
}

// A backlit soldier of the home army, feet at (x, y), h tall: helmet, round
// shield and a spear standing up.
void PaintSoldierSilhouette(cairo_t* cr, double x, double y, double h, double lean) {
    double s = h / 30;
    cairo_move_to(cr, x + 4 * s, y);
    cairo_line_to(cr, x + 4 * s + lean * s, y - 40 * s);
    StrokeLine(cr, SIL, 1.3 * s);
    double body[] = {x - 4 * s, y, x - 3 * s, y - 20 * s, x + 3 * s, y - 20 * s, x + 4 * s, y};
    PathPolygon(cr, body, 4);
    cairo_arc(cr, x, y - 23 * s, 3.6 * s, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x - 2 * s, y - 13 * s, 6 * s, 0, 2 * M_PI);
    SetRgb(cr, SIL);
    cairo_fill(cr);
    cairo_move_to(cr, x - 3 * s, y - 26 * s);
    cairo_curve_to(cr, x - 1 * s, y - 30 * s, x + 3 * s, y - 29 * s, x + 5 * s, y - 25 * s);
    StrokeLine(cr, SIL, 1.6 * s);
}

// A pole with a pennant streaming right, foot at (x, y).
void PaintPennant(cairo_t* cr, double x, double y, double pole, double len, uint32_t cloth, uint32_t shade,
                  double ink, double wave) {
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y - pole);
    StrokeLine(cr, SIL, 2);
    double t = y - pole + 2;
    cairo_move_to(cr, x, t);
    cairo_curve_to(cr, x + len * 0.4, t - 3 * wave, x + len * 0.7, t + 3 * wave, x + len, t + 4);
    cairo_line_to(cr, x + len * 0.78, t + 7);
    cairo_line_to(cr, x + len * 0.95, t + 12);
    cairo_curve_to(cr, x + len * 0.6, t + 13 + 3 * wave, x + len * 0.3, t + 10 - 2 * wave, x, t + 12);
    cairo_close_path(cr);
    PaintPart(cr, ink, cloth, shade, x, t + 8, x + len, t + 8);
}

// A storybook skeleton, front on, feet at (x, y), about 50 * s tall: bones in
// ink-edged strokes, a skull with green eyes; arm = 1 raises a rusty blade.
void PaintBookSkeleton(cairo_t* cr, double x, double y, double s, double arm, uint32_t bone) {
    double ink = 0.9;
    auto bonePair = [&](double x0, double y0, double x1, double y1, double w) {
        InkStroke(cr, x + x0 * s, y + y0 * s, x + x1 * s, y + y1 * s, w * s, bone, ink);
    };
    bonePair(-4, -22, -7, 0, 2.6);  // legs
    bonePair(4, -22, 7, 0, 2.6);
    bonePair(0, -24, 0, -40, 2.4);  // spine
    for (int k = 0; k < 3; k++) {   // ribs
        double ry = y + (-38 + 4.5 * k) * s, rw = (8 - k) * s;
        cairo_move_to(cr, x - rw, ry + 2 * s);
        cairo_curve_to(cr, x - rw, ry - 1 * s, x + rw, ry - 1 * s, x + rw, ry + 2 * s);
        StrokeLine(cr, INK, 3.2 * s);
        cairo_move_to(cr, x - rw, ry + 2 * s);
        cairo_curve_to(cr, x - rw, ry - 1 * s, x + rw, ry - 1 * s, x + rw, ry + 2 * s);
        StrokeLine(cr, bone, 1.6 * s);
    }
    Oval(cr, x, y - 23 * s, 6 * s, 3 * s);  // pelvis
    PaintFlat(cr, ink, bone);
    bonePair(-7, -39, -12, -26, 2.2);  // the left arm hangs
    if (arm > 0) {
        bonePair(7, -39, 13, -50, 2.2);
        InkStroke(cr, x + 13 * s, y - 50 * s, x + 16 * s, y - 66 * s, 2.4 * s, 0x8C7A6A, ink);
    } else {
        bonePair(7, -39, 12, -26, 2.2);
    }
    Oval(cr, x, y - 47 * s, 5.5 * s, 6 * s);  // the skull
    PaintFlat(cr, ink, bone);
    Oval(cr, x, y - 42.5 * s, 3.2 * s, 2 * s);
    PaintFlat(cr, ink * 0.6, MixRgb(bone, INK, 0.15));
    for (int side = -1; side <= 1; side += 2) {
        PaintGlow(cr, x + side * 2.2 * s, y - 47.5 * s, 3.2 * s, EYE_GREEN, 0.7);
        Oval(cr, x + side * 2.2 * s, y - 47.5 * s, 1.4 * s, 1.6 * s);
        SetRgb(cr, INK);
        cairo_fill(cr);
        Oval(cr, x + side * 2.2 * s, y - 47.5 * s, 0.6 * s, 0.6 * s);
        SetRgb(cr, EYE_GREEN);
        cairo_fill(cr);
    }
}

// A storybook hoplite, front on, feet at (x, y), about 50 * s tall: crested bronze
// helmet, a round shield with the home city's red star, a spear upright.
void PaintBookHoplite(cairo_t* cr, double x, double y, double s, int banner) {
    double ink = 1.0;
    InkStroke(cr, x + 12 * s, y, x + 12 * s, y - 70 * s, 1.6 * s, 0x8E6034, ink);  // spear
    double tip[] = {x + 10 * s, y - 68 * s, x + 12 * s, y - 76 * s, x + 14 * s, y - 68 * s};
    PathPolygon(cr, tip, 3);
    PaintFlat(cr, ink, STEEL_HI);
    if (banner) {
        double cloth[] = {x + 12.5 * s, y - 70 * s, x + 34 * s, y - 66 * s, x + 28 * s, y - 58 * s,
                          x + 34 * s, y - 50 * s, x + 12.5 * s, y - 52 * s};
        PathPolygon(cr, cloth, 5);
        PaintPart(cr, ink, RED_HI, RED_SHADE, x + 12 * s, y - 58 * s, x + 34 * s, y - 58 * s);
    }
    for (int side = -1; side <= 1; side += 2) {  // legs in greaves
        double l[] = {x + side * 2 * s, y - 20 * s, x + side * 6 * s, y - 20 * s, x + side * 6 * s, y,
                      x + side * 2 * s, y};
        PathPolygon(cr, l, 4);
        PaintPart(cr, ink, BRONZE, BRONZE_SHADE, x, y - 10 * s, x + side * 8 * s, y - 10 * s);
    }
    double tunic[] = {x - 9 * s, y - 40 * s, x + 9 * s, y - 40 * s, x + 11 * s, y - 18 * s, x - 11 * s, y - 18 * s};
    PathPolygon(cr, tunic, 4);
    PaintPart(cr, ink, RED, RED_SHADE, x, y - 40 * s, x + 4 * s, y - 18 * s);
    cairo_arc(cr, x, y - 47 * s, 6.5 * s, 0, 2 * M_PI);  // helmet
    PaintPart(cr, ink, BRONZE_HI, BRONZE_SHADE, x - 6 * s, y - 53 * s, x + 6 * s, y - 41 * s);
    cairo_rectangle(cr, x - 1.2 * s, y - 49 * s, 2.4 * s, 6 * s);
    SetRgb(cr, INK);
    cairo_fill(cr);
    cairo_move_to(cr, x - 7 * s, y - 52 * s);
    cairo_curve_to(cr, x - 4 * s, y - 62 * s, x + 4 * s, y - 62 * s, x + 7 * s, y - 52 * s);
    StrokeLine(cr, INK, 4.4 * s);
    cairo_move_to(cr, x - 7 * s, y - 52 * s);
    cairo_curve_to(cr, x - 4 * s, y - 62 * s, x + 4 * s, y - 62 * s, x + 7 * s, y - 52 * s);
    StrokeLine(cr, RED_HI, 2.6 * s);
    cairo_arc(cr, x - 2 * s, y - 29 * s, 11 * s, 0, 2 * M_PI);  // shield
    PaintPart(cr, ink, BRONZE_HI, BRONZE_SHADE, x - 12 * s, y - 40 * s, x + 8 * s, y - 18 * s);
    cairo_arc(cr, x - 2 * s, y - 29 * s, 8 * s, 0, 2 * M_PI);
    FillTwoTone(cr, BRONZE, BRONZE_SHADE, x - 12 * s, y - 40 * s, x + 8 * s, y - 18 * s);
    PathTwinkle(cr, x - 2 * s, y - 29 * s, 5.5 * s, 1.6 * s);
    PaintFlat(cr, 0.5, RED);
}

// A storybook archer, in profile facing right, drawing a bow towards the sky.
void PaintBookArcher(cairo_t* cr, double x, double y, double s) {
    double ink = 1.0;
    for (int side = -1; side <= 1; side += 2) {
        double l[] = {x + side * 1 * s, y - 20 * s, x + side * 5 * s, y - 20 * s, x + side * 8 * s, y,
                      x + side * 4 * s, y};
        PathPolygon(cr, l, 4);
        PaintPart(cr, ink, LEATHER, LEATHER_SHADE, x, y - 10 * s, x + side * 8 * s, y - 10 * s);
    }
    double tunic[] = {x - 7 * s, y - 40 * s, x + 7 * s, y - 40 * s, x + 9 * s, y - 18 * s, x - 9 * s, y - 18 * s};
    PathPolygon(cr, tunic, 4);
    PaintPart(cr, ink, CREAM, CREAM_SHADE, x, y - 40 * s, x + 4 * s, y - 18 * s);
    cairo_rectangle(cr, x - 8 * s, y - 26 * s, 16 * s, 3 * s);
    PaintFlat(cr, 0.6, RED);
    // The bow held out at arm's length up and forward, its string drawn to the cheek.
    double sx = x + 2 * s, sy = y - 38 * s;          // shoulder
    double hx = x + 19 * s, hy = y - 55 * s;         // bow hand
    double cx = x + 4 * s, cy = y - 45 * s;          // draw hand at the cheek
    double dx = 0.72, dy = -0.69, nx = -dy, ny = dx;  // along the arm, across it
    double len = 19 * s;
    double t1x = hx + nx * len, t1y = hy + ny * len, t2x = hx - nx * len, t2y = hy - ny * len;
    for (int pass = 0; pass < 2; pass++) {
        cairo_move_to(cr, t1x, t1y);
        cairo_curve_to(cr, hx + nx * len * 0.5 + dx * 9 * s, hy + ny * len * 0.5 + dy * 9 * s,
                       hx - nx * len * 0.5 + dx * 9 * s, hy - ny * len * 0.5 + dy * 9 * s, t2x, t2y);
        StrokeLine(cr, pass ? 0x8E6034u : (uint32_t)INK, pass ? 1.8 * s : 3.6 * s);
    }
    cairo_move_to(cr, t1x, t1y);
    cairo_line_to(cr, cx, cy);
    cairo_line_to(cr, t2x, t2y);
    StrokeLine(cr, CREAM, 0.6 * s);
    InkStroke(cr, cx, cy, hx + dx * 9 * s, hy + dy * 9 * s, 0.9 * s, 0x8E6034, 0.5);  // the arrow
    double head[] = {hx + dx * 13 * s, hy + dy * 13 * s, hx + dx * 9 * s + nx * 2 * s, hy + dy * 9 * s + ny * 2 * s,
                     hx + dx * 9 * s - nx * 2 * s, hy + dy * 9 * s - ny * 2 * s};
    PathPolygon(cr, head, 3);
    PaintFlat(cr, 0.5, STEEL_HI);
    InkStroke(cr, sx, sy, hx, hy, 2.4 * s, SKIN, ink);                  // bow arm
    InkStroke(cr, sx, sy, x - 7 * s, y - 43 * s, 2.4 * s, SKIN, ink);   // the drawing arm's elbow
    InkStroke(cr, x - 7 * s, y - 43 * s, cx, cy, 2.2 * s, SKIN, ink);
    cairo_arc(cr, x, y - 46 * s, 5.5 * s, 0, 2 * M_PI);  // head with a leather cap
    PaintPart(cr, ink, SKIN, SKIN_SHADE, x - 5 * s, y - 46 * s, x + 5 * s, y - 46 * s);
    cairo_arc(cr, x - 0.5 * s, y - 48 * s, 5.8 * s, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    PaintFlat(cr, ink, LEATHER);
}

// Flames rising from (x, y), w wide and h tall, three tongues.
void PaintFlames(cairo_t* cr, double x, double y, double w, double h, double phase) {
    PaintGlow(cr, x, y - h * 0.4, w * 1.3, EMBER, 0.55);
    for (int k = 0; k < 3; k++) {
        double fx = x + (k - 1) * w * 0.32, fh = h * (0.7 + 0.3 * sin(phase + k * 2.1)), fw = w * 0.28;
        cairo_move_to(cr, fx - fw, y);
        cairo_curve_to(cr, fx - fw, y - fh * 0.5, fx - fw * 0.2, y - fh * 0.7, fx + fw * 0.3, y - fh);
        cairo_curve_to(cr, fx + fw * 0.2, y - fh * 0.6, fx + fw, y - fh * 0.45, fx + fw, y);
        cairo_close_path(cr);
        PaintPart(cr, 0.8, FIRE_HI, FIRE, fx - fw, y, fx + fw, y - fh);
    }
}

// A plume of smoke from (x, y) drifting right.
void PaintSmoke(cairo_t* cr, double x, double y, double r, uint32_t rgb, double alpha) {
    for (int k = 0; k < 5; k++) {
        cairo_arc(cr, x + k * r * 0.7, y - k * r * 0.9, r * (0.6 + 0.15 * k), 0, 2 * M_PI);
        SetRgb(cr, rgb, alpha * (1 - k * 0.15));
        cairo_fill(cr);
    }
}

// A cottage, bottom-left at (x, y), thatched roof.
void PaintCottage(cairo_t* cr, double x, double y, double w, double h, uint32_t wall, uint32_t roof, double ink) {
    cairo_rectangle(cr, x, y - h, w, h);
    PaintPart(cr, ink, wall, MixRgb(wall, INK, 0.35), x + w * 0.65, y, x + w * 0.65, y - h);
    double r[] = {x - 3, y - h, x + w / 2, y - h - w * 0.55, x + w + 3, y - h};
    PathPolygon(cr, r, 3);
    PaintPart(cr, ink, roof, MixRgb(roof, INK, 0.35), x + w / 2, y - h, x + w / 2, y - h - w);
    cairo_rectangle(cr, x + w * 0.4, y - h * 0.55, w * 0.22, h * 0.55);
    PaintFlat(cr, ink * 0.6, MixRgb(INK, wall, 0.2));
}

// The crenellated top of a wall or tower from x0 to x1 at y: merlons `m` wide.
void PathBattlement(cairo_t* cr, double x0, double x1, double y, double m, double bottom) {
    cairo_move_to(cr, x0, bottom);
    cairo_line_to(cr, x0, y);
    for (double x = x0; x < x1 - 0.1; x += 2 * m) {
        double e = fmin(x + m, x1);
        cairo_line_to(cr, e, y);
        if (e >= x1) break;
        cairo_line_to(cr, e, y + m * 0.8);
        cairo_line_to(cr, fmin(e + m, x1), y + m * 0.8);
        cairo_line_to(cr, fmin(e + m, x1), y);
    }
    cairo_line_to(cr, x1, y);
    cairo_line_to(cr, x1, bottom);
    cairo_close_path(cr);
}

// A panel's frame: the picture clipped to a rounded rectangle inset by 2, a sepia
// ink border and a thin cream inner line. Call Frame begin, draw, then end.
void BeginPanel(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    PathRoundRect(cr, 2, 2, w - 4, h - 4, 3);
    cairo_clip(cr);
}
void EndPanel(cairo_t* cr, double w, double h) {
    cairo_restore(cr);
    PathRoundRect(cr, 2, 2, w - 4, h - 4, 3);
    StrokeLine(cr, SEPIA_DEEP, 2.6);
    PathRoundRect(cr, 4.5, 4.5, w - 9, h - 9, 2);
    StrokeLine(cr, PARCH_HI, 1, 0.7);
}

// A crest of the home city on a round bronze medallion: the crested helmet.
void PaintMedallion(cairo_t* cr, double cx, double cy, double r) {
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    PaintPart(cr, 1.2, GOLD_HI, GOLD_SHADE, cx - r, cy + r, cx + r, cy - r);
    cairo_arc(cr, cx, cy, r * 0.8, 0, 2 * M_PI);
    FillTwoTone(cr, RED, RED_SHADE, cx - r, cy + r, cx + r, cy - r);
    PaintCrestedHelmet(cr, cx + r * 0.05, cy + r * 0.12, r / 28, 1.0);
}
}  // namespace

// ================================================================== title.mot
// The title backdrop on a 481 x 320 frame (the right quarters are 241 wide, so that
// their mirrored copies, which end 481 points right of the centre, meet them): a
// dawn sky over violet hills, the dark host on the far right horizon, the home
// gate on the left with its red banners, the army's spears in the meadow and the
// champion on a rock before the rising sun; the ground darkens towards the bottom,
// where the notice is written.
void DrawTitleBackdrop(cairo_t* cr, double w, double h, const std::string&) {
    cairo_scale(cr, w / 481, h / 320);
    const double W = 481, H = 320, SUN_X = 184, SUN_Y = 196;
    Dice d = {0x7171E};
    const double skyAt[] = {0, 0.38, 0.7, 1};
    const uint32_t sky[] = {SKY_TOP, SKY_HIGH, SKY_ROSE, SKY_GOLD};
    Gradient(cr, 0, 0, W, 212, skyAt, sky, 4);
    for (int k = 0; k < 50; k++) {  // the last stars
        double x = d.Range(0, W), y = d.Range(0, 70);
        cairo_arc(cr, x, y, d.Range(0.4, 1.1), 0, 2 * M_PI);
        SetRgb(cr, CREAM, d.Range(0.3, 0.8));
        cairo_fill(cr);
    }
    // The rising sun: a wide glow, faint rays and the disc on the horizon.
    PaintGlow(cr, SUN_X, SUN_Y, 230, SKY_GOLD, 0.55);
    for (int k = 0; k < 14; k++) {
        double a = M_PI + (k + 0.5) * M_PI / 14, spread = 0.05;
        cairo_move_to(cr, SUN_X, SUN_Y);
        cairo_line_to(cr, SUN_X + cos(a - spread) * 420, SUN_Y + sin(a - spread) * 420);
        cairo_line_to(cr, SUN_X + cos(a + spread) * 420, SUN_Y + sin(a + spread) * 420);
        cairo_close_path(cr);
        SetRgb(cr, GOLD_HI, k % 2 ? 0.05 : 0.09);
        cairo_fill(cr);
    }
    PaintGlow(cr, SUN_X, SUN_Y, 80, WHITE, 0.8);
    cairo_arc(cr, SUN_X, SUN_Y, 40, 0, 2 * M_PI);
    SetRgb(cr, 0xFFF4D6);
    cairo_fill(cr);
    // Long thin clouds lit from below.
    for (int k = 0; k < 7; k++) {
        double cx = d.Range(20, W - 20), cy = d.Range(96, 176), cw = d.Range(50, 120);
        PathRoundRect(cr, cx - cw / 2, cy, cw, d.Range(3, 6), 3);
        SetRgb(cr, MixRgb(SKY_ROSE, SKY_GOLD, cy / 200), 0.55);
        cairo_fill(cr);
        PathRoundRect(cr, cx - cw / 2 + 6, cy - 2, cw - 12, 2.5, 1.2);
        SetRgb(cr, MixRgb(SKY_HIGH, SKY_ROSE, 0.5), 0.6);
        cairo_fill(cr);
    }
    // The far hills and the dark host massing on them, spears and tattered banners
    // against the dawn, the eyes glinting green.
    cairo_move_to(cr, -2, H);
    for (double x = -2; x <= W + 2; x += 3)
        cairo_line_to(cr, x, 204 - 8 * sin(x / 47 + 0.6) - 5 * sin(x / 17) + (x > 300 ? -(x - 300) * 0.04 : 0));
    cairo_line_to(cr, W + 2, H);
    cairo_close_path(cr);
    FillTwoTone(cr, MixRgb(HILL_FAR, SKY_ROSE, 0.3), HILL_FAR, 0, 214, W, 214);
    for (int k = 0; k < 46; k++) {
        double x = 300 + k * 4 + d.Range(-1.5, 1.5), y = 206 - (x - 300) * 0.04 - 6 * sin(x / 47 + 0.6);
        double hh = d.Range(6, 9);
        cairo_rectangle(cr, x - 1.2, y - hh, 2.4, hh);
        cairo_arc(cr, x, y - hh - 1, 1.6, 0, 2 * M_PI);
        SetRgb(cr, HILL_MID);
        cairo_fill(cr);
        if (k % 3 == 0) {
            cairo_move_to(cr, x + 1.5, y);
            cairo_line_to(cr, x + 2.5, y - hh - 8);
            StrokeLine(cr, HILL_MID, 0.8);
        }
        if (k % 4 == 1) {
            cairo_arc(cr, x, y - hh - 1, 0.7, 0, 2 * M_PI);
            SetRgb(cr, EYE_GREEN, 0.9);
            cairo_fill(cr);
        }
    }
    for (int k = 0; k < 4; k++) {
        double x = 324 + k * 42, y = 200 - (x - 300) * 0.04 - 6 * sin(x / 47 + 0.6);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x, y - 26);
        StrokeLine(cr, HILL_MID, 1.2);
        double rag[] = {x, y - 26, x + 10, y - 24, x + 7, y - 20, x + 11, y - 16, x, y - 17};
        PathPolygon(cr, rag, 5);
        SetRgb(cr, HILL_MID);
        cairo_fill(cr);
    }
    // The nearer ridge.
    cairo_move_to(cr, -2, H);
    for (double x = -2; x <= W + 2; x += 3) cairo_line_to(cr, x, 226 - 7 * sin(x / 61 + 2.0) - 3 * sin(x / 23));
    cairo_line_to(cr, W + 2, H);
    cairo_close_path(cr);
    FillTwoTone(cr, MixRgb(HILL_MID, SKY_ROSE, 0.18), HILL_MID, 0, 232, W, 232);

    // The home gate on the left: two towers and the gatehouse between them, lit
    // from the right by the sun, red banners hanging from the towers.
    const double GATE_FOOT = 250;
    PathBattlement(cr, -4, 150, 188, 6, GATE_FOOT);  // the curtain wall
    PaintPart(cr, 1.4, WALL, WALL_SHADE, 150, 220, -4, 220);
    for (int t = 0; t < 2; t++) {
        double x0 = t ? 96 : 18, x1 = x0 + 34;
        PathBattlement(cr, x0 - 3, x1 + 3, 136, 5, 146);
        PaintPart(cr, 1.4, WALL_HI, WALL, x1 + 3, 142, x0 - 3, 142);
        cairo_rectangle(cr, x0, 144, x1 - x0, GATE_FOOT - 144);
        PaintPart(cr, 1.4, WALL_HI, WALL_SHADE, x0 + (x1 - x0) * 0.62, GATE_FOOT, x0 + (x1 - x0) * 0.62, 144);
        for (int row = 0; row < 5; row++) {  // courses of stone
            cairo_move_to(cr, x0 + 1, 160 + row * 18);
            cairo_line_to(cr, x1 - 1, 160 + row * 18);
            StrokeLine(cr, WALL_SHADE, 0.8, 0.7);
        }
        PathArch(cr, (x0 + x1) / 2, 170, 162, 3);  // an arrow slit
        SetRgb(cr, SIL);
        cairo_fill(cr);
        // The long banner with a gold edge and the crest's helmet.
        double bx = (x0 + x1) / 2, top = 150;
        double cloth[] = {bx - 9, top, bx + 9, top, bx + 9, top + 52, bx, top + 44, bx - 9, top + 52};
        PathPolygon(cr, cloth, 5);
        PaintPart(cr, 1.1, RED_HI, RED_SHADE, bx + 3, top, bx + 3, top + 52);
        cairo_move_to(cr, bx - 7, top + 3);
        cairo_line_to(cr, bx + 7, top + 3);
        StrokeLine(cr, GOLD, 1.4);
        PaintCrestedHelmet(cr, bx, top + 20, 0.3, 0.6);
        PaintPennant(cr, bx, 136, 22, 18, RED_HI, RED_SHADE, 0.9, 1);
    }
    cairo_rectangle(cr, 52, 160, 44, GATE_FOOT - 160);  // the gatehouse
    PaintPart(cr, 1.4, WALL_HI, WALL_SHADE, 82, GATE_FOOT, 82, 160);
    PathBattlement(cr, 50, 98, 154, 5, 162);
    PaintPart(cr, 1.3, WALL_HI, WALL, 98, 158, 50, 158);
    PathArch(cr, 74, GATE_FOOT, 212, 15);
    PaintPart(cr, 1.4, 0x3A2A2E, SIL, 74, GATE_FOOT, 74, 200);
    for (int k = 0; k < 4; k++) {  // the portcullis
        cairo_move_to(cr, 62 + k * 8, 200);
        cairo_line_to(cr, 62 + k * 8, GATE_FOOT);
        StrokeLine(cr, 0x5A4A46, 1.2);
    }
    for (int k = 0; k < 4; k++) {
        cairo_move_to(cr, 59, 212 + k * 10);
        cairo_line_to(cr, 89, 212 + k * 10);
        StrokeLine(cr, 0x5A4A46, 1.2);
    }
    PathArch(cr, 74, GATE_FOOT, 212, 15);
    StrokeLine(cr, GOLD_SHADE, 1.6);
    PaintGlow(cr, 150, 200, 60, SKY_GOLD, 0.2);

    // The meadow before the gate, the army's spears and pennants in it.
    cairo_move_to(cr, -2, H + 2);
    cairo_line_to(cr, -2, 246);
    cairo_curve_to(cr, 120, 240, 300, 238, W + 2, 244);
    cairo_line_to(cr, W + 2, H + 2);
    cairo_close_path(cr);
    const double fieldAt[] = {0, 0.45, 1};
    const uint32_t field[] = {MixRgb(FIELD, SKY_ROSE, 0.28), FIELD, FIELD_DEEP};
    cairo_save(cr);
    cairo_clip(cr);
    Gradient(cr, 0, 236, W, H - 236, fieldAt, field, 3);
    PaintGlow(cr, SUN_X, 246, 150, SKY_GOLD, 0.22);
    cairo_restore(cr);
    for (int k = 0; k < 16; k++) {
        double x = 4 + k * 9 + d.Range(-2, 2), y = 254 + d.Range(0, 4);
        if (x > 150) x += 60;
        PaintSoldierSilhouette(cr, x, y, 17 + d.Range(-1, 2), d.Range(-1.5, 1.5));
    }
    PaintPennant(cr, 34, 254, 46, 22, RED_HI, RED_SHADE, 0.9, 1);
    PaintPennant(cr, 122, 256, 40, 20, RED_HI, RED_SHADE, 0.9, -1);
    // The rock the champion stands on, and the champion against the sun.
    cairo_move_to(cr, 126, 290);
    cairo_curve_to(cr, 136, 268, 152, 258, 176, 256);
    cairo_curve_to(cr, 198, 256, 210, 266, 224, 290);
    cairo_close_path(cr);
    PaintPart(cr, 1.2, 0x3A2C3E, SIL, 146, 290, 216, 256);
    cairo_move_to(cr, 158, 258);
    cairo_curve_to(cr, 170, 255, 186, 255, 200, 260);
    StrokeLine(cr, GOLD, 1.4, 0.7);
    PaintChampionSilhouette(cr, 178, 258, 0.96);
    // Grass in the foreground, and the deepening dark at the bottom.
    for (int k = 0; k < 90; k++) {
        double x = d.Range(-2, W + 2), y = d.Range(268, H), hh = d.Range(4, 9);
        cairo_move_to(cr, x - 2, y);
        cairo_line_to(cr, x + d.Range(-2, 2), y - hh);
        cairo_line_to(cr, x + 2, y);
        SetRgb(cr, y > 290 ? FIELD_DEEP : MixRgb(FIELD, SIL, 0.5), 0.9);
        cairo_fill(cr);
    }
    const double shadeAt[] = {0, 1};
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 268, 0, H);
    cairo_pattern_add_color_stop_rgba(g, shadeAt[0], 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(g, shadeAt[1], 0.04, 0.02, 0.05, 0.7);
    cairo_rectangle(cr, 0, 268, W, H - 268);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// The start plaque, 96 x 38: a dark red plate in a bronze rim with a rivet at each
// end and a bold gold play sign; the game writes no word over it.
void DrawTitleStart(cairo_t* cr, double w, double h, const std::string&) {
    PaintGlow(cr, w / 2, h / 2, w * 0.5, GOLD, 0.25);
    PaintRimPlate(cr, 4, 3, w - 8, h - 6, (h - 6) / 2, 3, RED_SHADE);
    PaintRivet(cr, 13, h / 2, 2.6);
    PaintRivet(cr, w - 13, h / 2, 2.6);
    double cx = w / 2 + 2, cy = h / 2, r = h * 0.3;
    double tri[] = {cx - r * 0.8, cy - r, cx + r * 1.05, cy, cx - r * 0.8, cy + r};
    PathPolygon(cr, tri, 3);
    PaintPart(cr, 1.4, GOLD_HI, GOLD_SHADE, cx - r, cy + 0.5, cx + r, cy + 0.5);
    cairo_move_to(cr, cx - r * 0.6, cy - r * 0.6);
    cairo_line_to(cr, cx + r * 0.55, cy - 0.5);
    StrokeLine(cr, WHITE, 1.1, 0.6);
}

// The game's name on a 254 x 72 frame: gold chiselled capitals over a soft dark
// halo, with a thin gold rule and a diamond under them.
void DrawTitleName(cairo_t* cr, double w, double h, const std::string&) {
    cairo_save(cr);
    cairo_translate(cr, w / 2, h * 0.46);
    cairo_scale(cr, w * 0.5, h * 0.42);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.06, 0.04, 0.12, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.06, 0.04, 0.12, 0);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    PaintCapitals(cr, "HALVORAN", w / 2, 10, 46, w - 12, WHITE, GOLD_HI, GOLD_SHADE, 1.8);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, w / 2 + side * 8, 64);
        cairo_line_to(cr, w / 2 + side * (w / 2 - 24), 64);
        StrokeLine(cr, INK, 3.2, 0.7);
        cairo_move_to(cr, w / 2 + side * 8, 64);
        cairo_line_to(cr, w / 2 + side * (w / 2 - 24), 64);
        StrokeLine(cr, GOLD, 1.4);
    }
    double dia[] = {w / 2, 59, w / 2 + 5, 64, w / 2, 69, w / 2 - 5, 64};
    PathPolygon(cr, dia, 4);
    PaintPart(cr, 1, GOLD_HI, GOLD_SHADE, w / 2 - 5, 64, w / 2 + 5, 64);
}

// The ribbon under the name on a 266 x 40 frame (cut in two): a red band with gold
// edges and swallow tails folded behind, the home city's medallion in the middle.
void DrawTitleRibbon(cairo_t* cr, double w, double h, const std::string&) {
    const double top = 9, bot = 27, l = 30, r = w - 30, ink = 1.3;
    for (int side = -1; side <= 1; side += 2) {
        double e = side < 0 ? l : r, o = side < 0 ? 3 : w - 3;
        double tail[] = {e, top + 6, o, top + 6, o - side * 9, top + 15, o, bot + 6, e, bot + 6};
        PathPolygon(cr, tail, 5);
        PaintPart(cr, ink, RED, RED_SHADE, o, bot + 6, e, top + 6);
        double fold[] = {e, bot, e + side * 10, bot + 6, e + side * 10, top + 6};
        PathPolygon(cr, fold, 3);
        PaintFlat(cr, ink, RED_SHADE);
    }
    cairo_move_to(cr, l, top);
    cairo_curve_to(cr, l + 60, top - 3, r - 60, top - 3, r, top);
    cairo_line_to(cr, r, bot);
    cairo_curve_to(cr, r - 60, bot - 3, l + 60, bot - 3, l, bot);
    cairo_close_path(cr);
    PaintPart(cr, ink, RED_HI, RED, l, bot - 5, r, bot - 5);
    for (int edge = 0; edge < 2; edge++) {
        double y = edge ? bot - 2.5 : top + 2.5;
        cairo_move_to(cr, l + 3, y);
        cairo_curve_to(cr, l + 60, y - 3, r - 60, y - 3, r - 3, y);
        StrokeLine(cr, GOLD, 1.3);
    }
    PaintMedallion(cr, w / 2, 18, 15);
}

// The banner hanging in the top-left corner, 72 x 128: a bronze rod with knobs, the
// red cloth with a gold border and fringe, the medallion of the home city, a
// swallow-tailed foot.
void DrawTitleBanner(cairo_t* cr, double w, double h, const std::string&) {
    const double l = 12, r = w - 12, top = 8, foot = h - 24, ink = 1.4;
    double cloth[] = {l, top, r, top, r, foot, (l + r) / 2, h - 6, l, foot};
    PathPolygon(cr, cloth, 5);
    PaintPart(cr, ink, RED_HI, RED, r - 14, h, r - 14, top);
    for (int k = 0; k < 4; k++) {  // folds
        double x = l + 8 + k * 12;
        cairo_move_to(cr, x, top + 4);
        cairo_curve_to(cr, x + 2, top + 40, x - 2, foot - 30, x + 1, foot - 2);
        StrokeLine(cr, RED_SHADE, 1.2, 0.5);
    }
    double border[] = {l + 4, top + 2, r - 4, top + 2, r - 4, foot - 2, (l + r) / 2, h - 11, l + 4, foot - 2};
    PathPolygon(cr, border, 5);
    StrokeLine(cr, GOLD, 1.4);
    PaintMedallion(cr, (l + r) / 2, 52, 17);
    cairo_move_to(cr, l + 10, 82);
    cairo_line_to(cr, r - 10, 82);
    StrokeLine(cr, GOLD, 1.2, 0.8);
    PathRoundRect(cr, 1, top - 5, w - 2, 8, 4);  // the rod
    PaintPart(cr, 1.2, BRONZE_HI, BRONZE_SHADE, 0, top + 1, w, top + 1);
    cairo_arc(cr, w - 5, top - 1, 4.5, 0, 2 * M_PI);
    PaintPart(cr, 1, GOLD_HI, GOLD_SHADE, w - 9, top + 3, w - 1, top - 5);
    for (int k = 0; k < 2; k++) {  // cords hanging from the rod
        double x = k ? r + 4 : l - 4;
        cairo_move_to(cr, x, top + 2);
        cairo_curve_to(cr, x + (k ? 2 : -2), top + 20, x, top + 30, x, top + 40);
        StrokeLine(cr, GOLD_SHADE, 1.4);
        PathRoundRect(cr, x - 2.5, top + 38, 5, 10, 2);
        PaintFlat(cr, 0.8, GOLD);
    }
}

// The foreground in the bottom-left corner, 130 x 65: tall grass, a stone, a round
// shield leaning on it and a spear planted beside it, dark against the light.
void DrawTitleGround(cairo_t* cr, double w, double h, const std::string&) {
    Dice d = {0x6A55};
    cairo_move_to(cr, 0, h);
    cairo_line_to(cr, 0, h - 22);
    cairo_curve_to(cr, 30, h - 30, 70, h - 24, 100, h - 12);
    cairo_curve_to(cr, 112, h - 6, 122, h - 2, w, h);
    cairo_close_path(cr);
    SetRgb(cr, FIELD_DEEP);
    cairo_fill(cr);
    cairo_move_to(cr, 22, h - 4);  // the stone
    cairo_curve_to(cr, 24, h - 30, 56, h - 36, 66, h - 12);
    cairo_line_to(cr, 68, h - 4);
    cairo_close_path(cr);
    PaintPart(cr, 1, 0x3A2C3E, SIL, 30, h, 66, h - 34);
    cairo_move_to(cr, 82, h);  // the spear
    cairo_line_to(cr, 96, 4);
    StrokeLine(cr, SIL, 2.4);
    double tip[] = {93.5, 6, 97.5, -2, 98.5, 7};
    PathPolygon(cr, tip, 3);
    SetRgb(cr, SIL);
    cairo_fill(cr);
    cairo_move_to(cr, 96, 10);
    cairo_line_to(cr, 83, h - 1);
    StrokeLine(cr, GOLD, 0.7, 0.5);
    cairo_save(cr);  // the shield, leaning
    cairo_translate(cr, 60, h - 18);
    cairo_scale(cr, 0.78, 1);
    cairo_arc(cr, 0, 0, 17, 0, 2 * M_PI);
    cairo_restore(cr);
    PaintFlat(cr, 1, SIL);
    cairo_save(cr);
    cairo_translate(cr, 60, h - 18);
    cairo_scale(cr, 0.78, 1);
    cairo_arc(cr, 0, 0, 15.5, -1.4, 0.4);
    cairo_restore(cr);
    StrokeLine(cr, GOLD, 1.2, 0.6);
    for (int k = 0; k < 40; k++) {  // grass blades
        double x = d.Range(0, w - 10), base = h - d.Range(0, 14), hh = d.Range(8, 22) * (1 - x / w * 0.6);
        cairo_move_to(cr, x - 1.6, base);
        cairo_curve_to(cr, x, base - hh * 0.5, x + d.Range(-3, 5), base - hh * 0.8, x + d.Range(-4, 6), base - hh);
        cairo_line_to(cr, x + 1.6, base);
        cairo_close_path(cr);
        SetRgb(cr, k % 5 ? SIL : SIL_HI);
        cairo_fill(cr);
    }
}

// ================================================================== menu.mot
// The title's arrows, 24 x 24 from the top left: "right" points right (drawn left
// of the start plaque), "left" points left (drawn right of it); a gold arrowhead
// with an ink edge.
void DrawTitleArrow(cairo_t* cr, double w, double h, const std::string& arg) {
    cairo_save(cr);
    if (arg == "left") {
        cairo_translate(cr, w, 0);
        cairo_scale(cr, -1, 1);
    }
    double p[] = {4, 3, w - 3, h / 2, 4, h - 3, 9, h / 2};
    PathPolygon(cr, p, 4);
    PaintPart(cr, 1.5, GOLD_HI, GOLD_SHADE, 2, h / 2, w, h / 2);
    cairo_move_to(cr, 6.5, 6);
    cairo_line_to(cr, w - 7, h / 2 - 1);
    StrokeLine(cr, WHITE, 1, 0.6);
    cairo_restore(cr);
}

// The options panel's pieces (arg): "base" the gear button, 50 x 50 from its top
// left; "gear" the wheel turned over it, 34 x 34 about its centre; "top" the
// panel's rounded top, 50 x 24 with its pivot at the middle of its foot (drawn at
// half opacity over the panel's dark body, behind the button at rest); "reset" the
// data reset (a round red button with a cream turning arrow), "speaker" the sound
// switch (a round dark button with a speaker and its waves), "saved" the mark over
// the reset button while a save exists (a red seal at its lower right) and "muted"
// the mark over the speaker while the sound is off (a red ring struck through),
// each 40 x 40 about its centre.
void DrawOptionPiece(cairo_t* cr, double w, double h, const std::string& arg) {
    double cx = w / 2, cy = h / 2;
    if (arg == "base") {
        PaintRoundButton(cr, cx, cy, 22, PLATE);
    } else if (arg == "gear") {
        const int teeth = 8;
        double ro = 15.5, ri = 11.5;
        for (int k = 0; k < teeth; k++) {
            double a = k * 2 * M_PI / teeth, da = M_PI / teeth * 0.55;
            double t[] = {cx + cos(a - da) * ri, cy + sin(a - da) * ri, cx + cos(a - da * 0.7) * ro,
                          cy + sin(a - da * 0.7) * ro, cx + cos(a + da * 0.7) * ro, cy + sin(a + da * 0.7) * ro,
                          cx + cos(a + da) * ri, cy + sin(a + da) * ri};
            Poly(cr, t, 4);
        }
        Oval(cr, cx, cy, ri + 0.5, ri + 0.5);
        Oval(cr, cx, cy, 4.5, 4.5, 1);
        PaintPart(cr, 1.3, STEEL_HI, STEEL_SHADE, cx - ro, cy + ro, cx + ro, cy - ro);
        cairo_arc(cr, cx, cy, 8, 0, 2 * M_PI);
        StrokeLine(cr, STEEL_SHADE, 1.2);
    } else if (arg == "top") {
        const double r = 14;
        cairo_move_to(cr, 1, h);
        cairo_line_to(cr, 1, r + 1);
        cairo_arc(cr, r + 1, r + 1, r, M_PI, 1.5 * M_PI);
        cairo_line_to(cr, w - r - 1, 1);
        cairo_arc(cr, w - r - 1, r + 1, r, 1.5 * M_PI, 2 * M_PI);
        cairo_line_to(cr, w - 1, h);
        cairo_close_path(cr);
        InkOutline(cr, 0.8);
        SetRgb(cr, 0x000000);
        cairo_fill(cr);
        cairo_move_to(cr, 3, h);
        cairo_line_to(cr, 3, r + 1);
        cairo_arc(cr, r + 1, r + 1, r - 2, M_PI, 1.5 * M_PI);
        cairo_line_to(cr, w - r - 1, 3);
        cairo_arc(cr, w - r - 1, r + 1, r - 2, 1.5 * M_PI, 2 * M_PI);
        cairo_line_to(cr, w - 3, h);
        StrokeLine(cr, BRONZE, 1.6);
    } else if (arg == "reset") {
        // A turning arrow round the button: a gap at the top, the head at the arc's
        // upper-left end pointing on into the gap.
        PaintRoundButton(cr, cx, cy, 17, RED_SHADE);
        const double r = 8, a0 = -M_PI / 3, a1 = 4 * M_PI / 3;
        cairo_arc(cr, cx, cy, r, a0, a1 - 0.2);
        StrokeLine(cr, INK, 5.4);
        cairo_arc(cr, cx, cy, r, a0, a1 - 0.2);
        StrokeLine(cr, CREAM, 2.8);
        double ex = cx + cos(a1) * r, ey = cy + sin(a1) * r, tx = -sin(a1), ty = cos(a1);
        double head[] = {ex + tx * 5, ey + ty * 5, ex - tx * 2 - ty * 5, ey - ty * 2 + tx * 5,
                         ex - tx * 2 + ty * 5, ey - ty * 2 - tx * 5};
        PathPolygon(cr, head, 3);
        PaintFlat(cr, 1, CREAM);
    } else if (arg == "speaker") {
        PaintRoundButton(cr, cx, cy, 17, PLATE);
        double sp[] = {cx - 9, cy - 3.5, cx - 4, cy - 3.5, cx + 2, cy - 9, cx + 2, cy + 9, cx - 4, cy + 3.5,
                       cx - 9, cy + 3.5};
        PathPolygon(cr, sp, 6);
        PaintPart(cr, 1, CREAM, CREAM_SHADE, cx - 9, cy + 1, cx + 2, cy + 1);
        for (int k = 0; k < 2; k++) {
            cairo_arc(cr, cx + 2, cy, 5 + 4 * k, -0.32 * M_PI, 0.32 * M_PI);
            StrokeLine(cr, CREAM, 1.6);
        }
    } else if (arg == "saved") {
        double sx = cx + 10, sy = cy + 10;
        cairo_arc(cr, sx, sy, 6.5, 0, 2 * M_PI);
        PaintPart(cr, 1.1, GOLD_HI, GOLD_SHADE, sx - 6, sy + 6, sx + 6, sy - 6);
        cairo_arc(cr, sx, sy, 4.5, 0, 2 * M_PI);
        FillTwoTone(cr, RED_HI, RED_SHADE, sx - 5, sy + 5, sx + 5, sy - 5);
        cairo_move_to(cr, sx - 2.4, sy);
        cairo_line_to(cr, sx - 0.6, sy + 2);
        cairo_line_to(cr, sx + 2.6, sy - 2.2);
        StrokeLine(cr, CREAM, 1.2);
    } else {  // muted
        cairo_arc(cr, cx, cy, 13, 0, 2 * M_PI);
        StrokeLine(cr, INK, 5.2);
        cairo_move_to(cr, cx - 9, cy + 9);
        cairo_line_to(cr, cx + 9, cy - 9);
        StrokeLine(cr, INK, 5.2);
        cairo_arc(cr, cx, cy, 13, 0, 2 * M_PI);
        StrokeLine(cr, RED_HI, 2.8);
        cairo_move_to(cr, cx - 9, cy + 9);
        cairo_line_to(cr, cx + 9, cy - 9);
        StrokeLine(cr, RED_HI, 2.8);
    }
}

// ================================================================== event.mot
// The intro's page on a 480 x 320 frame: parchment with stains and fibres, lighter
// in the middle, a book's soft fold down the centre, and a double sepia rule with
// knotted corners a little inside the edge.
void DrawIntroBackdrop(cairo_t* cr, double w, double h, const std::string&) {
    cairo_scale(cr, w / 480, h / 320);
    const double W = 480, H = 320;
    Dice d = {0xB00C};
    cairo_rectangle(cr, 0, 0, W, H);
    SetRgb(cr, PARCH);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, W / 2, H / 2);
    cairo_scale(cr, W / 2, H / 2);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1.45);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.97, 0.92, 0.8, 0.9);
    cairo_pattern_add_color_stop_rgba(g, 0.55, 0.97, 0.92, 0.8, 0);
    cairo_pattern_add_color_stop_rgba(g, 1.0, 0.61, 0.48, 0.27, 0.45);
    cairo_rectangle(cr, -1, -1, 2, 2);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    for (int k = 0; k < 26; k++) {  // stains
        double x = d.Range(0, W), y = d.Range(0, H), r = d.Range(8, 34);
        PaintGlow(cr, x, y, r, PARCH_SHADE, d.Range(0.15, 0.35));
    }
    for (int k = 0; k < 260; k++) {  // fibres
        double x = d.Range(0, W), y = d.Range(0, H), a = d.Range(-0.4, 0.4), l = d.Range(3, 10);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + cos(a) * l, y + sin(a) * l);
        StrokeLine(cr, k % 3 ? PARCH_SHADE : PARCH_HI, 0.6, 0.5);
    }
    // The fold of the book down the middle.
    cairo_pattern_t* fold = cairo_pattern_create_linear(W / 2 - 18, 0, W / 2 + 18, 0);
    cairo_pattern_add_color_stop_rgba(fold, 0, 0.45, 0.3, 0.15, 0);
    cairo_pattern_add_color_stop_rgba(fold, 0.5, 0.45, 0.3, 0.15, 0.28);
    cairo_pattern_add_color_stop_rgba(fold, 1, 0.45, 0.3, 0.15, 0);
    cairo_rectangle(cr, W / 2 - 18, 0, 36, H);
    cairo_set_source(cr, fold);
    cairo_fill(cr);
    cairo_pattern_destroy(fold);
    // The rules and their corner knots.
    for (int k = 0; k < 2; k++) {
        double in = 8 + 4 * k;
        cairo_rectangle(cr, in, in, W - 2 * in, H - 2 * in);
        StrokeLine(cr, k ? SEPIA : PARCH_EDGE, k ? 1.0 : 1.8, 0.85);
    }
    for (int c = 0; c < 4; c++) {
        double x = c % 2 ? W - 10 : 10, y = c / 2 ? H - 10 : 10;
        double p[] = {x, y - 7, x + 7, y, x, y + 7, x - 7, y};
        PathPolygon(cr, p, 4);
        PaintPart(cr, 0.8, BRONZE_HI, BRONZE_SHADE, x - 7, y, x + 7, y);
        cairo_arc(cr, x, y, 2, 0, 2 * M_PI);
        PaintFlat(cr, 0.5, RED);
    }
    for (int side = 0; side < 2; side++) {  // a small flourish mid-top and mid-bottom
        double y = side ? H - 10 : 10;
        for (int k = -1; k <= 1; k += 2) {
            cairo_move_to(cr, W / 2 + k * 6, y);
            cairo_curve_to(cr, W / 2 + k * 20, y - 6, W / 2 + k * 34, y + 6, W / 2 + k * 50, y);
            StrokeLine(cr, SEPIA, 1.2, 0.8);
        }
        cairo_arc(cr, W / 2, y, 3, 0, 2 * M_PI);
        PaintFlat(cr, 0.7, BRONZE);
    }
}

// The intro's two story pictures, 190 wide and 218 or 208 high (they end above the
// prompt under the captions), framed plates of the storybook:
// "threat" the dark host marching out of the dead lands under a green moon, a
// village burning on the hills behind it; "allies" the free cities' army under
// the red banner on a golden morning, the champion at its head.
void DrawIntroPicture(cairo_t* cr, double w, double h, const std::string& arg) {
    Dice d = {arg == "threat" ? 0x7EA7u : 0xA111u};
    BeginPanel(cr, w, h);
    if (arg == "threat") {
        const double at[] = {0, 0.6, 1};
        const uint32_t sky[] = {0x141C1C, NIGHT_GREEN, 0x52603E};
        Gradient(cr, 0, 0, w, h * 0.55, at, sky, 3);
        PaintGlow(cr, 138, 44, 44, 0xD8F0B0, 0.5);
        cairo_arc(cr, 138, 44, 15, 0, 2 * M_PI);
        SetRgb(cr, 0xE8F4C8);
        cairo_fill(cr);
        cairo_arc(cr, 132, 40, 13, 0, 2 * M_PI);
        SetRgb(cr, NIGHT_GREEN, 0.55);
        cairo_fill(cr);
        // Hills, a burning village on the left one.
        cairo_move_to(cr, -2, h);
        cairo_line_to(cr, -2, 112);
        cairo_curve_to(cr, 40, 96, 70, 104, 100, 118);
        cairo_curve_to(cr, 140, 108, 170, 104, w + 2, 110);
        cairo_line_to(cr, w + 2, h);
        cairo_close_path(cr);
        PaintPart(cr, 1.2, 0x3E4A36, 0x2A3426, 0, 130, w, 130);
        PaintCottage(cr, 18, 106, 16, 12, 0x6A5A4A, 0x4A3A2A, 0.8);
        PaintCottage(cr, 40, 103, 14, 10, 0x6A5A4A, 0x4A3A2A, 0.8);
        PaintFlames(cr, 28, 96, 12, 16, 0.3);
        PaintFlames(cr, 48, 94, 10, 14, 1.9);
        PaintSmoke(cr, 36, 78, 7, 0x2A2E2A, 0.55);
        // The host coming down the hill in ranks, smaller further off.
        for (int row = 0; row < 4; row++) {
            double y = 128 + row * 26, s = 0.34 + row * 0.16;
            int n = 6 - row;
            for (int k = 0; k < n; k++) {
                double x = 22 + (w - 44) * (k + 0.5 * (row % 2)) / (n - 0.5) + d.Range(-3, 3);
                PaintBookSkeleton(cr, x, y, s, (k + row) % 2, MixRgb(BONE, MIST_GREEN, 0.3 - row * 0.07));
            }
        }
        // A mist of the dead lands along the ground.
        for (int k = 0; k < 9; k++) PaintGlow(cr, d.Range(0, w), d.Range(h - 46, h), d.Range(18, 34), MIST_GREEN, 0.35);
        // In front, the host's leader: a tall skeleton with a tattered black banner.
        cairo_move_to(cr, 150, h - 4);
        cairo_line_to(cr, 160, 120);
        StrokeLine(cr, INK, 3);
        double rag[] = {160, 122, 184, 128, 176, 140, 186, 152, 158, 150};
        PathPolygon(cr, rag, 5);
        PaintPart(cr, 1, 0x3A3A36, 0x222220, 158, 140, 186, 140);
        PaintBookSkeleton(cr, 150, h - 2, 1.5, 0, BONE);
    } else {
        const double at[] = {0, 0.55, 1};
        const uint32_t sky[] = {MORNING_SKY, 0xF4D8A8, MORNING};
        Gradient(cr, 0, 0, w, h * 0.55, at, sky, 3);
        PaintGlow(cr, 96, 104, 110, WHITE, 0.7);
        for (int k = 0; k < 12; k++) {  // rays of the morning
            double a = M_PI + (k + 0.5) * M_PI / 12;
            cairo_move_to(cr, 96, 104);
            cairo_line_to(cr, 96 + cos(a - 0.06) * 200, 104 + sin(a - 0.06) * 200);
            cairo_line_to(cr, 96 + cos(a + 0.06) * 200, 104 + sin(a + 0.06) * 200);
            cairo_close_path(cr);
            SetRgb(cr, WHITE, 0.14);
            cairo_fill(cr);
        }
        // The walls of a free city on the hill.
        PathBattlement(cr, 120, 188, 78, 4, 108);
        PaintPart(cr, 1, 0xE8D8B8, 0xB8A07A, 160, 108, 160, 78);
        cairo_rectangle(cr, 138, 62, 16, 46);
        PaintPart(cr, 1, 0xE8D8B8, 0xB8A07A, 150, 108, 150, 62);
        PaintPennant(cr, 146, 62, 16, 14, RED_HI, RED_SHADE, 0.8, 1);
        cairo_move_to(cr, -2, h);
        cairo_line_to(cr, -2, 106);
        cairo_curve_to(cr, 50, 100, 120, 104, w + 2, 112);
        cairo_line_to(cr, w + 2, h);
        cairo_close_path(cr);
        PaintPart(cr, 1.2, 0xA8B85A, 0x7A8E3E, 0, 140, w, 140);
        // Ranks of hoplites, the nearer larger.
        for (int row = 0; row < 3; row++) {
            double y = 136 + row * 26, s = 0.42 + row * 0.2;
            int n = 7 - row * 2;
            for (int k = 0; k < n; k++) {
                double x = 14 + (w - 28) * (k + 0.5 * (row % 2)) / (n - 0.5) + d.Range(-2, 2);
                if (row == 2 && k == 1) continue;
                PaintBookHoplite(cr, x, y, s, 0);
            }
        }
        // At their head the champion with the red banner, crest high.
        PaintGlow(cr, 62, h - 42, 46, GOLD_HI, 0.45);
        PaintBookHoplite(cr, 60, h - 2, 1.45, 1);
    }
    EndPanel(cr, w, h);
}

// The intro's tall panels, 78 x 236 (the threat) or 76 x 236 (the allies), comic
// frames of the storybook: "rise" the dead climbing out of their graves under the
// green moon, "burn" a village in flames with the host's torches, "gate" the gate
// of Drevan besieged, a bone giant looming over its walls; "hoplites" a shield wall,
// "archers" the archers loosing at the sky, "champion" the champion raising the
// banner on the walls at sunrise.
void DrawIntroPanel(cairo_t* cr, double w, double h, const std::string& arg) {
    Dice d = {(uint32_t)arg.size() * 977u + (uint32_t)arg[0]};
    BeginPanel(cr, w, h);
    if (arg == "rise") {
        const double at[] = {0, 1};
        const uint32_t sky[] = {0x101818, NIGHT_GREEN};
        Gradient(cr, 0, 0, w, h, at, sky, 2);
        PaintGlow(cr, w * 0.6, 40, 30, 0xD8F0B0, 0.4);
        cairo_arc(cr, w * 0.6, 40, 10, 0, 2 * M_PI);
        SetRgb(cr, 0xE8F4C8);
        cairo_fill(cr);
        for (int k = 0; k < 3; k++) {  // tombstones
            double x = 8 + k * 24, y = 150 + (k % 2) * 10;
            PathArch(cr, x + 8, y + 30, y + 8, 8);
            PaintPart(cr, 1, 0x8A8A80, 0x5A5A54, x + 8, y + 30, x + 12, y);
        }
        cairo_rectangle(cr, -2, 178, w + 4, h - 178);
        PaintPart(cr, 1.2, 0x3A3026, 0x241C16, 0, 200, w, 200);
        for (int k = 0; k < 3; k++) PaintGlow(cr, d.Range(0, w), d.Range(170, 200), 20, MIST_GREEN, 0.45);
        // The dead rising: a skull and its arms breaking through the earth.
        cairo_save(cr);
        cairo_rectangle(cr, 0, 0, w, 200);
        cairo_clip(cr);
        PaintBookSkeleton(cr, w / 2, 226, 1.55, 1, BONE);
        cairo_restore(cr);
        for (int k = 0; k < 5; k++) {  // clods of earth
            cairo_arc(cr, w / 2 - 20 + k * 10, 199 + (k % 2) * 3, 4, 0, 2 * M_PI);
            PaintFlat(cr, 0.8, 0x4A3C2E);
        }
        InkStroke(cr, 14, 196, 10, 176, 2.4, BONE, 0.9);  // a hand from another grave
        for (int f = -1; f <= 1; f++) InkStroke(cr, 10, 176, 10 + f * 3, 168, 1.2, BONE, 0.6);
    } else if (arg == "burn") {
        const double at[] = {0, 0.6, 1};
        const uint32_t sky[] = {0x1E1414, 0x6A2A1A, 0xC8602A};
        Gradient(cr, 0, 0, w, h, at, sky, 3);
        PaintSmoke(cr, 20, 110, 12, 0x2A1E1A, 0.7);
        PaintCottage(cr, 10, 170, 40, 36, 0x8A6A4A, 0x5A4028, 1.1);
        PaintFlames(cr, 30, 134, 34, 44, 0.8);
        PaintFlames(cr, 58, 168, 18, 22, 2.6);
        cairo_rectangle(cr, -2, 168, w + 4, h - 168);
        PaintPart(cr, 1.2, 0x3A2418, 0x20140E, 0, 190, w, 190);
        for (int k = 0; k < 3; k++) {
            double x = 16 + k * 24, y = 222 - (k % 2) * 10;
            PaintBookSkeleton(cr, x, y, 0.9, 0, MixRgb(BONE, EMBER, 0.15));
            InkStroke(cr, x + 8, y - 30, x + 12, y - 52, 1.6, 0x6A4A2A, 0.7);  // a torch
            PaintFlames(cr, x + 12, y - 50, 6, 10, k);
        }
        for (int k = 0; k < 20; k++) {  // sparks
            cairo_arc(cr, d.Range(0, w), d.Range(20, 160), d.Range(0.6, 1.4), 0, 2 * M_PI);
            SetRgb(cr, FIRE_HI, d.Range(0.5, 1));
            cairo_fill(cr);
        }
    } else if (arg == "gate") {
        const double at[] = {0, 1};
        const uint32_t sky[] = {0x181420, 0x4A3A5A};
        Gradient(cr, 0, 0, w, h, at, sky, 2);
        // The bone giant behind the walls: skull, shoulders and a raised club.
        PaintGlow(cr, w / 2, 70, 36, EYE_GREEN, 0.2);
        PaintBookSkeleton(cr, w / 2 + 4, 190, 2.6, 1, MixRgb(BONE, 0x4A3A5A, 0.25));
        PathBattlement(cr, -4, w + 4, 118, 7, h);  // the walls of Drevan
        PaintPart(cr, 1.3, WALL_HI, WALL_SHADE, w * 0.6, h, w * 0.6, 118);
        PathArch(cr, w / 2, 214, 170, 16);
        PaintPart(cr, 1.2, 0x3A2A2E, SIL, w / 2, 214, w / 2, 160);
        for (int k = 0; k < 3; k++) {
            cairo_move_to(cr, w / 2 - 10 + k * 10, 160);
            cairo_line_to(cr, w / 2 - 10 + k * 10, 214);
            StrokeLine(cr, 0x5A4A46, 1.2);
        }
        for (int side = -1; side <= 1; side += 2) {  // the banners on the walls
            double bx = w / 2 + side * 24;
            double cloth[] = {bx - 7, 126, bx + 7, 126, bx + 7, 164, bx, 158, bx - 7, 164};
            PathPolygon(cr, cloth, 5);
            PaintPart(cr, 1, RED_HI, RED_SHADE, bx + 2, 126, bx + 2, 164);
        }
        cairo_rectangle(cr, -2, 214, w + 4, h - 214);
        PaintPart(cr, 1.2, 0x2E2430, 0x1C1620, 0, 224, w, 224);
        for (int k = 0; k < 2; k++) {  // ladders against the wall
            double x = 8 + k * 52;
            for (int r = 0; r < 2; r++) InkStroke(cr, x + r * 8, 232, x + 6 + r * 8, 128, 1.4, 0x8E6034, 0.6);
            for (int s = 0; s < 6; s++) {
                double t = s / 6.0;
                InkStroke(cr, x + 6 * t, 224 - 90 * t, x + 8 + 6 * t, 224 - 90 * t, 1, 0x8E6034, 0.4);
            }
        }
    } else if (arg == "hoplites") {
        const double at[] = {0, 1};
        const uint32_t sky[] = {MORNING_SKY, MORNING};
        Gradient(cr, 0, 0, w, h, at, sky, 2);
        cairo_rectangle(cr, -2, 160, w + 4, h - 160);
        PaintPart(cr, 1, 0xA8B85A, 0x7A8E3E, 0, 190, w, 190);
        for (int row = 0; row < 3; row++)
            for (int k = 0; k < 3 - (row == 2); k++)
                PaintBookHoplite(cr, 12 + k * 26 + (row % 2) * 13, 120 + row * 50, 0.8 + row * 0.22, 0);
    } else if (arg == "archers") {
        const double at[] = {0, 1};
        const uint32_t sky[] = {0x7AA8D0, MORNING};
        Gradient(cr, 0, 0, w, h, at, sky, 2);
        for (int k = 0; k < 14; k++) {  // a flight of arrows
            double x = d.Range(10, w), y = d.Range(16, 110);
            InkStroke(cr, x - 8, y + 8, x + 2, y - 2, 1, 0x6E4A2A, 0.3);
            double head[] = {x + 4, y - 4, x + 1, y - 3, x + 3, y - 1};
            PathPolygon(cr, head, 3);
            SetRgb(cr, INK);
            cairo_fill(cr);
        }
        cairo_rectangle(cr, -2, 176, w + 4, h - 176);
        PaintPart(cr, 1, 0xA8B85A, 0x7A8E3E, 0, 200, w, 200);
        PaintBookArcher(cr, 18, 180, 0.95);
        PaintBookArcher(cr, 30, 228, 1.2);
    } else {  // champion
        const double at[] = {0, 0.6, 1};
        const uint32_t sky[] = {0x5A6AA0, SKY_ROSE, SKY_GOLD};
        Gradient(cr, 0, 0, w, h, at, sky, 3);
        PaintGlow(cr, w / 2, 100, 60, WHITE, 0.7);
        cairo_arc(cr, w / 2, 100, 18, 0, 2 * M_PI);
        SetRgb(cr, 0xFFF4D6);
        cairo_fill(cr);
        PathBattlement(cr, -4, w + 4, 176, 7, h);
        PaintPart(cr, 1.3, WALL_HI, WALL_SHADE, w * 0.6, h, w * 0.6, 176);
        PaintBookHoplite(cr, w / 2 - 6, 182, 1.6, 1);
    }
    EndPanel(cr, w, h);
}

// The hanging banner of the intro's last page on a 182 x 320 frame (cut in eight
// strips of 40): a bronze rod with spear-point finials and gold cords, a red
// swallow-tailed cloth with gold borders and the game's name in gold capitals
// stacked down it, the home city's medallion above them.
void DrawIntroLetters(cairo_t* cr, double w, double h, const std::string&) {
    const double l = w / 2 - 46, r = w / 2 + 46, top = 14, foot = h - 26, ink = 1.5;
    double cloth[] = {l, top, r, top, r, h - 4, w / 2, foot, l, h - 4};
    PathPolygon(cr, cloth, 5);
    PaintPart(cr, ink, RED_HI, RED, r - 22, h, r - 22, top);
    for (int k = 0; k < 2; k++) {
        double x = k ? r - 5 : l + 5;
        cairo_move_to(cr, x, top + 2);
        cairo_line_to(cr, x, h - 12);
        StrokeLine(cr, GOLD, 1.6);
    }
    cairo_move_to(cr, l + 5, h - 12);
    cairo_line_to(cr, w / 2, foot - 7);
    cairo_line_to(cr, r - 5, h - 12);
    StrokeLine(cr, GOLD, 1.6);
    PaintMedallion(cr, w / 2, 36, 14);
    const char* name = "HALVORAN";
    for (int k = 0; name[k]; k++) {
        double y = 58 + k * 28;
        PathCapitalAt(cr, name[k], w / 2 + 1, y + 1.5, 22);
        SetRgb(cr, INK, 0.5);
        cairo_fill(cr);
        PathCapitalAt(cr, name[k], w / 2, y, 22);
        PaintPart(cr, 1.3, GOLD_HI, GOLD_SHADE, l, y + 13, r, y + 13);
    }
    PathRoundRect(cr, 10, top - 6, w - 20, 9, 4.5);  // the rod
    PaintPart(cr, 1.3, BRONZE_HI, BRONZE_SHADE, 0, top, w, top);
    for (int side = -1; side <= 1; side += 2) {
        double x = side < 0 ? 10 : w - 10;
        double tip[] = {x, top - 6, x + side * 12, top - 1.5, x, top + 3};
        PathPolygon(cr, tip, 3);
        PaintPart(cr, 1.1, STEEL_HI, STEEL_SHADE, x, top - 1.5, x + side * 12, top - 1.5);
        double cx = w / 2 + side * 58;  // a cord and tassel
        cairo_move_to(cr, cx, top + 2);
        cairo_curve_to(cr, cx + side * 4, top + 30, cx - side * 2, top + 50, cx, top + 66);
        StrokeLine(cr, GOLD_SHADE, 1.6);
        double t[] = {cx - 3, top + 64, cx + 3, top + 64, cx + 5, top + 82, cx - 5, top + 82};
        PathPolygon(cr, t, 4);
        PaintPart(cr, 1, GOLD_HI, GOLD_SHADE, cx, top + 64, cx + 5, top + 82);
    }
}
