// draw_screens.cpp - the pictures around a battle: the clear sheet (the victory
// title, the result panel with its row labels and buttons, the bottom frame, the
// battle's banners and signs), the game-over sheet (type banners, the DEFEAT title
// and its decorations), the four ending scenes, the curtain of the event sheet and
// the blood-red frame of the title sheet.
//
// Large pictures are painted whole on their design frame and cut into tiles by the
// data's part= option; a picture's text comes from its argument, with "_" standing
// for a space.
#include <math.h>
#include <string.h>

#include <string>

#include "gen/draws.h"
#include "gen/paint.h"

namespace {
const uint32_t WOOD_HI = 0xB8844E, WOOD = 0x8E6034, WOOD_SHADE = 0x5E3C1E;
const uint32_t STONE_HI = 0xE4D3AE, STONE = 0xC2AC82, STONE_SHADE = 0x8C7656;
const uint32_t IRON = 0x3A3433, IRON_HI = 0x5E5654, DARK = 0x1E1614;
const uint32_t VELVET_HI = 0xC8323A, VELVET = 0x9A1C24, VELVET_SHADE = 0x5E0C14;
const uint32_t GRASS_HI = 0x9DB04E, GRASS = 0x6E8A36, GRASS_SHADE = 0x46602A;
const uint32_t NIGHT = 0x1C2448, DUSK_BLUE = 0x3A4C86;

// ------------------------------------------------------------------ lettering
// Capitals the shared block letters lack, on the same 100-unit grid and with the
// same chamfers: up to three outlines each; with even-odd filling the inner ones
// are counters.
struct Letter {
    char c;
    double advance;
    int n[3];
    double p[3][40];
};

const Letter letters[] = {
    {'B', 78, {9, 6, 6},
     {{0, 0, 58, 0, 76, 14, 76, 38, 66, 48, 78, 60, 78, 86, 62, 100, 0, 100},
      {26, 20, 46, 20, 51, 25, 51, 33, 46, 38, 26, 38},
      {26, 58, 48, 58, 53, 63, 53, 75, 48, 80, 26, 80}}},
    {'C', 76, {12, 0, 0}, {{22, 0, 76, 0, 76, 22, 32, 22, 26, 28, 26, 72, 32, 78, 76, 78, 76, 100, 22, 100, 0, 78, 0, 22}}},
    {'D', 80, {6, 6, 0},
     {{0, 0, 54, 0, 80, 24, 80, 76, 54, 100, 0, 100}, {26, 22, 44, 22, 54, 32, 54, 68, 44, 78, 26, 78}}},
    {'F', 66, {10, 0, 0}, {{0, 0, 66, 0, 66, 22, 26, 22, 26, 40, 58, 40, 58, 62, 26, 62, 26, 100, 0, 100}}},
    {'G', 80, {17, 0, 0},
     {{22, 0, 78, 0, 78, 22, 32, 22, 26, 28, 26, 72, 32, 78, 54, 78, 54, 64, 42, 64, 42, 44, 80, 44, 80, 80, 60,
       100, 22, 100, 0, 78, 0, 22}}},
    {'H', 80, {12, 0, 0}, {{0, 0, 26, 0, 26, 39, 54, 39, 54, 0, 80, 0, 80, 100, 54, 100, 54, 61, 26, 61, 26, 100, 0, 100}}},
    {'I', 26, {4, 0, 0}, {{0, 0, 26, 0, 26, 100, 0, 100}}},
    {'M', 100, {12, 0, 0},
     {{0, 0, 26, 0, 50, 40, 74, 0, 100, 0, 100, 100, 75, 100, 75, 46, 50, 86, 25, 46, 25, 100, 0, 100}}},
    {'O', 82, {8, 8, 0},
     {{22, 0, 60, 0, 82, 22, 82, 78, 60, 100, 22, 100, 0, 78, 0, 22},
      {32, 22, 50, 22, 56, 28, 56, 72, 50, 78, 32, 78, 26, 72, 26, 28}}},
    {'P', 78, {8, 6, 0},
     {{0, 0, 58, 0, 78, 16, 78, 48, 58, 64, 26, 64, 26, 100, 0, 100}, {26, 21, 47, 21, 52, 26, 52, 38, 47, 43, 26, 43}}},
    {'S', 74, {20, 0, 0},
     {{20, 0, 74, 0, 74, 22, 32, 22, 28, 26, 28, 34, 32, 38, 56, 38, 74, 56, 74, 80, 54, 100, 0, 100, 0, 78, 42, 78,
       46, 74, 46, 66, 42, 62, 18, 62, 0, 44, 0, 20}}},
    {'U', 80, {12, 0, 0}, {{0, 0, 26, 0, 26, 72, 32, 78, 48, 78, 54, 72, 54, 0, 80, 0, 80, 80, 60, 100, 20, 100, 0, 80}}},
    {'W', 112, {13, 0, 0},
     {{0, 0, 25, 0, 35, 58, 45, 20, 67, 20, 77, 58, 87, 0, 112, 0, 92, 100, 67, 100, 56, 60, 45, 100, 20, 100}}},
    {'Y', 84, {9, 0, 0}, {{0, 0, 28, 0, 42, 36, 56, 0, 84, 0, 55, 58, 55, 100, 29, 100, 29, 58}}},
    {'!', 26, {4, 4, 0}, {{0, 0, 26, 0, 21, 68, 5, 68}, {1, 78, 25, 78, 25, 100, 1, 100}}},
};

const double LETTER_GAP = 7, SPACE = 40;

const Letter* FindLetter(char c) {
    for (const Letter& l : letters)
        if (l.c == c) return &l;
    return nullptr;
}

// The advance of one character at `height`, without the gap after it.
double CharAdvance(char c, double height) {
    if (const Letter* l = FindLetter(c)) return l->advance * height / 100;
    if (c == ' ') return SPACE * height / 100;
    char one[2] = {c, 0};
    return WordWidth(one, height);
}

double TextWidth(const std::string& text, double height) {
    double w = 0;
    for (size_t i = 0; i < text.size(); i++) {
        w += CharAdvance(text[i], height);
        if (i + 1 < text.size()) w += LETTER_GAP * height / 100;
    }
    return w;
}

void PathText(cairo_t* cr, const std::string& text, double x, double y, double height) {
    double s = height / 100;
    for (char c : text) {
        if (const Letter* l = FindLetter(c)) {
            for (int k = 0; k < 3 && l->n[k]; k++) {
                const double* p = l->p[k];
                cairo_move_to(cr, x + p[0] * s, y + p[1] * s);
                for (int i = 1; i < l->n[k]; i++) cairo_line_to(cr, x + p[2 * i] * s, y + p[2 * i + 1] * s);
                cairo_close_path(cr);
            }
        } else if (c != ' ') {
            char one[2] = {c, 0};
            PathWord(cr, one, x, y, height);
        }
        x += CharAdvance(c, height) + LETTER_GAP * s;
    }
}

std::string ArgText(const std::string& arg) {
    std::string t = arg;
    for (char& c : t)
        if (c == '_') c = ' ';
    return t;
}

// Block letters centred on (cx, cy), `height` tall, condensed sideways when wider
// than maxW: a soft drop shadow, the ink outline and a two-tone fill split a
// little below the middle.
void PaintText(cairo_t* cr, const std::string& text, double cx, double cy, double height, double maxW,
               uint32_t lit, uint32_t shade, double ink) {
    double w = TextWidth(text, height), sx = w > maxW ? maxW / w : 1;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, sx, 1);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    double x = -w / 2, y = -height / 2;
    PathText(cr, text, x + ink * 0.8, y + ink * 1.2, height);
    SetRgb(cr, INK, 0.5);
    cairo_fill(cr);
    PathText(cr, text, x, y, height);
    PaintPart(cr, ink, lit, shade, x - 10, y + height * 0.58, x + w + 10, y + height * 0.58);
    cairo_restore(cr);
}

// Largest height at which `text` fits maxW x maxH on one line, or on two lines
// split at its middle space; fills the lines used.
double FitText(const std::string& text, double maxW, double maxH, std::string* line1, std::string* line2) {
    double one = fmin(maxH, maxW * 100 / TextWidth(text, 100));
    *line1 = text;
    line2->clear();
    size_t best = std::string::npos;
    for (size_t i = 0; i < text.size(); i++)
        if (text[i] == ' ' && (best == std::string::npos || fabs((double)i - text.size() / 2.0) <
                                                                  fabs((double)best - text.size() / 2.0)))
            best = i;
    if (best == std::string::npos) return one;
    std::string a = text.substr(0, best), b = text.substr(best + 1);
    double widest = fmax(TextWidth(a, 100), TextWidth(b, 100));
    double two = fmin(maxH * 0.44, maxW * 100 / widest);
    if (two <= one) return one;
    *line1 = a;
    *line2 = b;
    return two;
}

// ------------------------------------------------------------------ shared shapes
void VGradient(cairo_t* cr, double x, double y, double w, double h, uint32_t top, uint32_t mid, uint32_t bottom) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    const uint32_t c[3] = {top, mid, bottom};
    for (int i = 0; i < 3; i++)
        cairo_pattern_add_color_stop_rgb(g, i * 0.5, ((c[i] >> 16) & 0xFF) / 255.0, ((c[i] >> 8) & 0xFF) / 255.0,
                                         (c[i] & 0xFF) / 255.0);
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(g);
}

void Rivet(cairo_t* cr, double x, double y, double r) {
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    PaintPart(cr, r * 0.4, STEEL_HI, STEEL_SHADE, x - r, y - r, x + r, y + r);
}

// A ribbon band with folded swallow tails behind both ends, from l to r.
void Ribbon(cairo_t* cr, double l, double r, double top, double bot, double tail, double drop, uint32_t hi,
            uint32_t mid, uint32_t shade, double ink) {
    double hgt = bot - top;
    for (int side = -1; side <= 1; side += 2) {
        double e = side < 0 ? l : r, o = e + side * tail;
        double t[] = {e - side * 4, top + drop, o, top + drop, o - side * hgt * 0.32, top + drop + hgt / 2,
                      o, bot + drop, e - side * 4, bot + drop};
        PathPolygon(cr, t, 5);
        PaintPart(cr, ink, mid, shade, o, bot + drop, e, top + drop);
        double fold[] = {e, bot, e + side * tail * 0.45, bot + drop, e + side * tail * 0.45, top + drop};
        PathPolygon(cr, fold, 3);
        PaintFlat(cr, ink, shade);
    }
    double band[] = {l, top, r, top, r, bot, l, bot};
    PathPolygon(cr, band, 4);
    PaintPart(cr, ink, mid, shade, l, bot - hgt * 0.25, r, bot - hgt * 0.25);
    cairo_move_to(cr, l + 4, top + 3.5);
    cairo_line_to(cr, r - 4, top + 3.5);
    StrokeLine(cr, hi, 2);
}

// A laurel sprig from (x, y) curving up and out to one side (side -1 left, +1 right).
void Laurel(cairo_t* cr, double x, double y, double len, int side, uint32_t lit, uint32_t shade) {
    for (int k = 0; k < 6; k++) {
        double t = k / 5.0, a = -M_PI / 2 - side * (0.2 + 1.1 * t);
        double px = x + side * len * 0.55 * sin(t * 1.6), py = y - len * t;
        for (int s = -1; s <= 1; s += 2) {
            cairo_save(cr);
            cairo_translate(cr, px, py);
            cairo_rotate(cr, a + s * 0.7 + M_PI / 2);
            cairo_scale(cr, 1, 0.42);
            cairo_arc(cr, 0, -len * 0.13, len * 0.13, 0, 2 * M_PI);
            cairo_restore(cr);
            PaintPart(cr, 1, lit, shade, px - 5, py, px + 5, py);
        }
    }
}

}  // namespace

// A crested helmet seen from the side, facing left, about 40 units tall at scale 1,
// centred on (x, y): the champion's sign.
void PaintCrestedHelmet(cairo_t* cr, double x, double y, double s, double ink) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s, s);
    // The crest: a red brush over the dome, sweeping back.
    cairo_move_to(cr, -14, -12);
    cairo_curve_to(cr, -12, -30, 10, -32, 22, -18);
    cairo_curve_to(cr, 20, -10, 16, -8, 12, -8);
    cairo_curve_to(cr, 6, -18, -6, -18, -8, -10);
    cairo_close_path(cr);
    PaintPart(cr, ink / s, RED_HI, RED_SHADE, -14, -30, 20, -6);
    // The bowl with its cheek guard and neck flare.
    cairo_move_to(cr, -16, 0);
    cairo_curve_to(cr, -16, -16, 14, -18, 16, -2);
    cairo_line_to(cr, 18, 14);
    cairo_line_to(cr, 8, 18);
    cairo_line_to(cr, 6, 6);
    cairo_line_to(cr, -4, 6);
    cairo_line_to(cr, -6, 18);
    cairo_line_to(cr, -14, 16);
    cairo_close_path(cr);
    PaintPart(cr, ink / s, BRONZE_HI, BRONZE_SHADE, -16, -16, 18, 18);
    double eye[] = {-15, 0, -4, 0, -4, 5, -15, 5};  // the eye slit
    PathPolygon(cr, eye, 4);
    SetRgb(cr, DARK);
    cairo_fill(cr);
    cairo_move_to(cr, -10, -8);
    cairo_curve_to(cr, -6, -12, 4, -13, 10, -9);
    StrokeLine(cr, BRONZE_HI, 1.6, 0.9);
    cairo_restore(cr);
}

namespace {
// A soldier of the home army seen from the side, feet at (x, y), about 44 * s tall;
// dir +1 walks right, -1 left; `raise` lifts the spear arm (0 walking, 1 cheering).
void Soldier(cairo_t* cr, double x, double y, double s, int dir, double raise, uint32_t tunic, uint32_t tunicShade,
             double step) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, dir * s, s);
    const double ink = 1.4;
    for (int leg = -1; leg <= 1; leg += 2) {  // legs: two greaved strokes
        double fx = leg * 5 * step;
        double l[] = {-3, -18, 3, -18, fx + 3, 0, fx - 4, 0};
        PathPolygon(cr, l, 4);
        PaintPart(cr, ink, BRONZE, BRONZE_SHADE, -4, -9, 4, -9);
    }
    double body[] = {-7, -34, 7, -34, 9, -16, -9, -16};
    PathPolygon(cr, body, 4);
    PaintPart(cr, ink, tunic, tunicShade, 0, -40, 0, -10);
    // The spear, then the round shield before the body.
    double a = 0.15 + raise * 0.55, ux = sin(a), uy = -cos(a);
    cairo_move_to(cr, 6 - ux * 14, -26 - uy * 14);
    cairo_line_to(cr, 6 + ux * 40, -26 + uy * 40);
    StrokeLine(cr, WOOD_SHADE, 2.2);
    double tipX = 6 + ux * 40, tipY = -26 + uy * 40, nx = -uy, ny = ux;
    double tip[] = {tipX + nx * 2.5, tipY + ny * 2.5, tipX + ux * 9, tipY + uy * 9, tipX - nx * 2.5, tipY - ny * 2.5};
    PathPolygon(cr, tip, 3);
    PaintFlat(cr, 0.8, STEEL_HI);
    cairo_arc(cr, -3, -25, 10, 0, 2 * M_PI);
    PaintPart(cr, ink, BRONZE_HI, BRONZE_SHADE, -12, -34, 6, -16);
    cairo_arc(cr, -3, -25, 3, 0, 2 * M_PI);
    PaintFlat(cr, 0.8, RED);
    cairo_arc(cr, 1, -39, 6, 0, 2 * M_PI);  // head and helmet
    PaintPart(cr, ink, BRONZE_HI, BRONZE_SHADE, -5, -45, 7, -33);
    cairo_move_to(cr, -5, -43);
    cairo_curve_to(cr, -2, -51, 6, -50, 9, -43);
    StrokeLine(cr, RED, 2.6);
    cairo_restore(cr);
}

// A war banner on a pole, foot at (x, y), pole `pole` tall, cloth streaming right.
void PoleBanner(cairo_t* cr, double x, double y, double pole, double s, uint32_t hi, uint32_t mid, uint32_t shade,
                double wave) {
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y - pole);
    StrokeLine(cr, INK, 2.6 * s);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y - pole);
    StrokeLine(cr, WOOD, 1.4 * s);
    double t = y - pole + 3 * s, len = 26 * s, hh = 20 * s;
    cairo_move_to(cr, x, t);
    cairo_curve_to(cr, x + len * 0.4, t - 4 * s * wave, x + len * 0.7, t + 4 * s * wave, x + len, t + 2 * s);
    cairo_line_to(cr, x + len * 0.8, t + hh * 0.55);
    cairo_line_to(cr, x + len, t + hh);
    cairo_curve_to(cr, x + len * 0.6, t + hh + 4 * s * wave, x + len * 0.3, t + hh - 3 * s * wave, x, t + hh);
    cairo_close_path(cr);
    PaintPart(cr, 1.2 * s, mid, shade, x, t + hh * 0.7, x + len, t + hh * 0.7);
    cairo_move_to(cr, x + 2 * s, t + 3 * s);
    cairo_line_to(cr, x + len * 0.7, t + 3 * s);
    StrokeLine(cr, hi, 1.2 * s, 0.8);
}

// A ridge of land across the picture: its top line a sum of waves about baseY,
// filled down to the bottom in two tones.
void Ridge(cairo_t* cr, double w, double h, double baseY, double amp, double phase, uint32_t lit, uint32_t shade,
           double ink) {
    cairo_move_to(cr, -4, h + 4);
    for (double x = -4; x <= w + 4; x += 4) {
        double y = baseY + amp * (0.6 * sin(x / 61 + phase) + 0.4 * sin(x / 23 + phase * 2.3));
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, w + 4, h + 4);
    cairo_close_path(cr);
    PaintPart(cr, ink, lit, shade, 0, baseY + amp * 1.4, w, baseY + amp * 1.4);
}

// A little house with a bronze roof, bottom-left at (x, y).
void House(cairo_t* cr, double x, double y, double w, double h, uint32_t wall, uint32_t wallShade, double lit) {
    cairo_rectangle(cr, x, y - h, w, h);
    PaintPart(cr, 1.2, wall, wallShade, x + w * 0.7, y, x + w * 0.7, y - h);
    double roof[] = {x - 3, y - h, x + w / 2, y - h - w * 0.38, x + w + 3, y - h};
    PathPolygon(cr, roof, 3);
    PaintPart(cr, 1.2, BRONZE, BRONZE_SHADE, x + w / 2, y - h, x + w / 2, y - h - w);
    for (double wx = x + 4; wx + 5 < x + w - 2; wx += 9) {
        cairo_rectangle(cr, wx, y - h * 0.7, 5, 6);
        SetRgb(cr, lit > 0 ? GOLD_HI : DARK, lit > 0 ? lit : 0.8);
        cairo_fill(cr);
    }
}

// Twinkles and streaks of a firework burst.
void Firework(cairo_t* cr, double x, double y, double r, uint32_t hi, uint32_t mid) {
    PaintGlow(cr, x, y, r * 1.4, mid, 0.35);
    for (int k = 0; k < 12; k++) {
        double a = k * M_PI / 6;
        cairo_move_to(cr, x + cos(a) * r * 0.3, y + sin(a) * r * 0.3);
        cairo_line_to(cr, x + cos(a) * r, y + sin(a) * r);
        StrokeLine(cr, mid, 2);
        PathTwinkle(cr, x + cos(a) * r, y + sin(a) * r, 3.5, 1);
        SetRgb(cr, hi);
        cairo_fill(cr);
    }
    PathTwinkle(cr, x, y, r * 0.35, r * 0.08);
    SetRgb(cr, WHITE);
    cairo_fill(cr);
}

// The champion standing, facing right, feet at (x, y), about 110 * s tall: crested
// helmet, bronze cuirass, red cape streaming back, the sword raised or planted.
void Champion(cairo_t* cr, double x, double y, double s, double raise) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s, s);
    const double ink = 2.2;
    // The cape, behind everything, flowing out to the left.
    cairo_move_to(cr, -6, -86);
    cairo_curve_to(cr, -30, -80, -46, -56, -64, -30);
    cairo_curve_to(cr, -52, -28, -46, -20, -40, -8);
    cairo_curve_to(cr, -30, -20, -20, -24, -8, -30);
    cairo_close_path(cr);
    PaintPart(cr, ink, RED, RED_SHADE, -40, -80, -30, -10);
    // Legs with greaves.
    double legL[] = {-10, -44, -2, -44, -6, -2, -18, -2, -14, -8};
    PathPolygon(cr, legL, 5);
    PaintPart(cr, ink, BRONZE, BRONZE_SHADE, -10, -20, 0, -20);
    double legR[] = {2, -44, 10, -44, 18, -8, 22, -2, 8, -2};
    PathPolygon(cr, legR, 5);
    PaintPart(cr, ink, BRONZE_HI, BRONZE_SHADE, 6, -20, 18, -20);
    // The armoured skirt and the cuirass.
    double skirt[] = {-14, -52, 14, -52, 16, -38, -16, -38};
    PathPolygon(cr, skirt, 4);
    PaintPart(cr, ink, LEATHER, LEATHER_SHADE, 0, -52, 0, -38);
    for (int k = -1; k <= 1; k++) {
        cairo_move_to(cr, k * 7, -52);
        cairo_line_to(cr, k * 8, -39);
        StrokeLine(cr, LEATHER_SHADE, 1.2);
    }
    double chest[] = {-14, -82, 14, -82, 16, -62, 12, -50, -12, -50, -16, -62};
    PathPolygon(cr, chest, 6);
    PaintPart(cr, ink, BRONZE_HI, BRONZE_SHADE, 0, -84, 6, -48);
    cairo_move_to(cr, -8, -74);
    cairo_curve_to(cr, -4, -68, 4, -68, 8, -74);
    StrokeLine(cr, BRONZE_SHADE, 1.4);
    // The shield arm behind, a round shield at the hip.
    cairo_arc(cr, -12, -60, 15, 0, 2 * M_PI);
    PaintPart(cr, ink, BRONZE, BRONZE_SHADE, -26, -74, 2, -46);
    cairo_arc(cr, -12, -60, 10, 0, 2 * M_PI);
    PaintPart(cr, 1, RED_HI, RED, -22, -70, -2, -50);
    cairo_arc(cr, -12, -60, 3, 0, 2 * M_PI);
    PaintFlat(cr, 1, BRONZE_HI);
    // The sword arm: up with the blade raised high, or down with the point planted.
    double hx = raise > 0.5 ? 20 : 22, hy = raise > 0.5 ? -106 : -54;
    cairo_move_to(cr, 12, -78);
    cairo_line_to(cr, hx, hy);
    StrokeLine(cr, INK, 9);
    cairo_move_to(cr, 12, -78);
    cairo_line_to(cr, hx, hy);
    StrokeLine(cr, SKIN, 5.5);
    double bx = raise > 0.5 ? 0.05 : 0.04, by = raise > 0.5 ? -1 : 1;
    double len = raise > 0.5 ? 58 : 46, nx = -by, ny = bx;
    double blade[] = {hx + nx * 3, hy + ny * 3, hx + bx * len + nx * 2.5, hy + by * len + ny * 2.5, hx + bx * (len + 8),
                      hy + by * (len + 8), hx + bx * len - nx * 2.5, hy + by * len - ny * 2.5, hx - nx * 3, hy - ny * 3};
    PathPolygon(cr, blade, 5);
    PaintPart(cr, 1.6, STEEL_HI, STEEL, hx - nx, hy - ny, hx - nx + bx * len, hy - ny + by * len);
    cairo_move_to(cr, hx + nx * 8, hy + ny * 8);
    cairo_line_to(cr, hx - nx * 8, hy - ny * 8);
    StrokeLine(cr, INK, 5);
    cairo_move_to(cr, hx + nx * 7, hy + ny * 7);
    cairo_line_to(cr, hx - nx * 7, hy - ny * 7);
    StrokeLine(cr, BRONZE_HI, 2.6);
    cairo_arc(cr, hx, hy, 4, 0, 2 * M_PI);
    PaintFlat(cr, 1.4, SKIN);
    // The head last.
    cairo_save(cr);
    cairo_translate(cr, 2, -94);
    cairo_scale(cr, -1, 1);
    PaintCrestedHelmet(cr, 0, 0, 0.62, ink);
    cairo_restore(cr);
    cairo_restore(cr);
}

// The home city's crest: a round bronze shield with a crested helmet, two crossed
// spears behind, centred on (x, y) with radius r.
void Crest(cairo_t* cr, double x, double y, double r) {
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, side * 0.62);
        cairo_move_to(cr, 0, r * 1.35);
        cairo_line_to(cr, 0, -r * 1.25);
        StrokeLine(cr, INK, r * 0.16);
        cairo_move_to(cr, 0, r * 1.35);
        cairo_line_to(cr, 0, -r * 1.25);
        StrokeLine(cr, WOOD, r * 0.08);
        double tip[] = {-r * 0.12, -r * 1.2, 0, -r * 1.55, r * 0.12, -r * 1.2};
        PathPolygon(cr, tip, 3);
        PaintPart(cr, r * 0.03, STEEL_HI, STEEL_SHADE, 0, -r * 1.6, 0, -r * 1.2);
        cairo_restore(cr);
    }
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    PaintPart(cr, r * 0.05, BRONZE_HI, BRONZE_SHADE, x - r, y - r, x + r, y + r);
    cairo_arc(cr, x, y, r * 0.86, 0, 2 * M_PI);
    cairo_set_line_width(cr, r * 0.04);
    SetRgb(cr, BRONZE_SHADE);
    cairo_stroke(cr);
    cairo_arc(cr, x, y, r * 0.78, 0, 2 * M_PI);
    PaintPart(cr, r * 0.03, RED_HI, RED, x - r, y - r, x + r, y + r);
    for (int k = 0; k < 8; k++) Rivet(cr, x + cos(k * M_PI / 4) * r * 0.93, y + sin(k * M_PI / 4) * r * 0.93, r * 0.05);
    PaintCrestedHelmet(cr, x + r * 0.04, y + r * 0.04, r / 30, r * 0.05);
}
}  // namespace

// ================================================================== clear.mot
// The victory title: a red ribbon with gold block letters before a burst of light,
// a crest of laurels above; pivot at the centre, drawn zooming in.
void DrawClearBanner(cairo_t* cr, double w, double h, const std::string& arg) {
    std::string text = arg.empty() ? "VICTORY" : ArgText(arg);
    double cx = w / 2, top = h * 0.34, bot = h * 0.84;
    PaintGlow(cr, cx, h * 0.55, h * 0.44, GOLD_HI, 0.6);
    // Rays behind the ribbon, fading out before the picture's edges so that no
    // straight border shows when it is drawn over the field.
    double fade = h * 0.44;
    cairo_pattern_t* rays = cairo_pattern_create_radial(cx, h * 0.55, 0, cx, h * 0.55, fade);
    double gr = ((GOLD_HI >> 16) & 0xFF) / 255.0, gg = ((GOLD_HI >> 8) & 0xFF) / 255.0, gb = (GOLD_HI & 0xFF) / 255.0;
    cairo_pattern_add_color_stop_rgba(rays, 0, gr, gg, gb, 0.35);
    cairo_pattern_add_color_stop_rgba(rays, 1, gr, gg, gb, 0);
    for (int k = 0; k < 12; k++) {
        double a = k * M_PI / 6 + 0.13;
        double p[] = {cx, h * 0.55, cx + cos(a - 0.08) * w * 0.5, h * 0.55 + sin(a - 0.08) * h * 0.6,
                      cx + cos(a + 0.08) * w * 0.5, h * 0.55 + sin(a + 0.08) * h * 0.6};
        PathPolygon(cr, p, 3);
        cairo_set_source(cr, rays);
        cairo_fill(cr);
    }
    cairo_pattern_destroy(rays);
    Laurel(cr, cx - 6, top + 6, h * 0.32, -1, GRASS_HI, GRASS_SHADE);
    Laurel(cr, cx + 6, top + 6, h * 0.32, 1, GRASS_HI, GRASS_SHADE);
    PathTwinkle(cr, cx, h * 0.13, h * 0.13, h * 0.035);
    PaintFlat(cr, 1.2, GOLD_HI);
    double tail = w * 0.075;
    Ribbon(cr, tail + 4, w - tail - 4, top, bot, tail - 2, h * 0.08, RED_HI, RED, RED_SHADE, 2);
    double th = (bot - top) * 0.78;
    PaintText(cr, text, cx, (top + bot) / 2 + 1, th, w - 2 * tail - 22, GOLD_HI, GOLD, 2.2);
}

// The result panel: a steel frame round a parchment board, a bronze header with
// RESULT, five row slots (the last, the total, in gold) and room below them for a
// line of text; pivot top-centre.
void DrawClearPanel(cairo_t* cr, double w, double h, const std::string&) {
    PathRoundRect(cr, 2, 2, w - 4, h - 4, 10);
    PaintPart(cr, 2, STEEL_HI, STEEL_SHADE, w, h, 0, 0);
    PathRoundRect(cr, 7, 7, w - 14, h - 14, 6);
    cairo_set_line_width(cr, 1.5);
    SetRgb(cr, STEEL_SHADE);
    cairo_stroke(cr);
    PathRoundRect(cr, 9, 24, w - 18, h - 33, 4);
    PaintPart(cr, 1.5, CREAM, CREAM_SHADE, w, h * 0.2, 0, h);
    // The header plate.
    double plate[] = {w / 2 - 64, 0, w / 2 + 64, 0, w / 2 + 56, 22, w / 2 - 56, 22};
    PathPolygon(cr, plate, 4);
    PaintPart(cr, 1.8, BRONZE_HI, BRONZE_SHADE, 0, 14, w, 14);
    PaintText(cr, "RESULT", w / 2, 11.5, 13, 100, CREAM, CREAM_SHADE, 1.4);
    for (double x : {16.0, w - 16}) {
        Rivet(cr, x, 15, 2.8);
        Rivet(cr, x, h - 14, 2.8);
    }
    // Five row slots centred 40, 74, ... pixels below the top.
    for (int i = 0; i < 5; i++) {
        double y = 40 + 34 * i, total = i == 4;
        PathRoundRect(cr, 14, y - 13, w - 28, 26, 5);
        if (total) PaintPart(cr, 1.4, GOLD, GOLD_SHADE, 0, y + 4, w, y + 4);
        else PaintPart(cr, 1.2, MixRgb(LEATHER, CREAM_SHADE, 0.25), LEATHER_SHADE, 0, y + 5, w, y + 5);
        cairo_move_to(cr, 18, y - 9.5);
        cairo_line_to(cr, w - 18, y - 9.5);
        StrokeLine(cr, total ? GOLD_HI : MixRgb(LEATHER, CREAM, 0.4), 1.2, 0.8);
    }
    cairo_move_to(cr, 30, 203);
    cairo_line_to(cr, w - 30, 203);
    StrokeLine(cr, BRONZE_SHADE, 1.2, 0.6);
}

// A row label: small cream capitals on a clear ground, a bronze diamond before
// them; the picture's left end sits on the panel's frame, so the art starts inside.
void DrawClearLabel(cairo_t* cr, double w, double h, const std::string& arg) {
    double cy = h / 2;
    double d[] = {10, cy, 14.5, cy - 4.5, 19, cy, 14.5, cy + 4.5};
    PathPolygon(cr, d, 4);
    PaintPart(cr, 1, GOLD_HI, BRONZE, 10, cy, 19, cy);
    std::string text = ArgText(arg);
    double th = fmin(h - 7, 14), maxW = w - 27;
    double tw = fmin(TextWidth(text, th), maxW);
    // The total's row is gold: its label is inked in leather there, cream elsewhere.
    int onGold = arg == "TOTAL_SCORE";
    PaintText(cr, text, 24 + tw / 2, cy, th, maxW, onGold ? LEATHER : CREAM, onGold ? LEATHER_SHADE : CREAM_SHADE, 1.3);
}

// The result buttons: ring (a bronze ring with four studs that turns), icon (the
// champion menu's crested helmet), arrow (the gold "next" arrow, pointing right).
void DrawClearButton(cairo_t* cr, double w, double h, const std::string& arg) {
    double cx = w / 2, cy = h / 2, r = fmin(w, h) / 2;
    if (arg == "ring") {
        PaintGlow(cr, cx, cy, r, GOLD_HI, 0.35);
        cairo_arc(cr, cx, cy, r - 4, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, cx, cy, r - 11, 2 * M_PI, 0);
        PaintPart(cr, 1.8, BRONZE_HI, BRONZE_SHADE, cx - r, cy - r, cx + r, cy + r);
        for (int k = 0; k < 4; k++) {  // studs and arrowheads that show the turning
            double a = k * M_PI / 2;
            double px = cx + cos(a) * (r - 7.5), py = cy + sin(a) * (r - 7.5);
            double tx = -sin(a), ty = cos(a);
            double p[] = {px + tx * 7, py + ty * 7, px - tx * 3 + cos(a) * 5, py - ty * 3 + sin(a) * 5,
                          px - tx * 3 - cos(a) * 5, py - ty * 3 - sin(a) * 5};
            PathPolygon(cr, p, 3);
            PaintFlat(cr, 1.2, GOLD_HI);
        }
    } else if (arg == "icon") {
        cairo_arc(cr, cx, cy, r - 1.5, 0, 2 * M_PI);
        PaintPart(cr, 1.5, MixRgb(LEATHER, RED_SHADE, 0.5), LEATHER_SHADE, 0, h, w, 0);
        PaintCrestedHelmet(cr, cx + 1, cy + 3, (r - 4) / 22, 1.6);
    } else {
        double p[] = {6, cy - 9, cx + 2, cy - 9, cx + 2, 5, w - 4, cy, cx + 2, h - 5, cx + 2, cy + 9, 6, cy + 9};
        PaintGlow(cr, cx, cy, r, GOLD_HI, 0.4);
        PathPolygon(cr, p, 7);
        PaintPart(cr, 2, GOLD_HI, GOLD_SHADE, 0, cy, w, cy);
        cairo_move_to(cr, 9, cy - 5.5);
        cairo_line_to(cr, cx + 4, cy - 5.5);
        StrokeLine(cr, WHITE, 1.6, 0.7);
    }
}

// The bottom frame over the battle, 480 wide: a bronze rail on top of a dark wooden
// ledge with riveted plates; the HUD's slots sit on it.
void DrawBottomFrame(cairo_t* cr, double w, double h, const std::string&) {
    double top = 5;
    cairo_rectangle(cr, -2, top, w + 4, h - top + 2);
    PaintPart(cr, 1.5, WOOD, WOOD_SHADE, 0, top + 10, w, top + 10);
    for (double x = 0; x < w; x += 60) {  // plank joints and plates
        cairo_move_to(cr, x + 0.5, top + 2);
        cairo_line_to(cr, x + 0.5, h);
        StrokeLine(cr, INK, 1.2, 0.8);
        cairo_rectangle(cr, x + 22, top + 6, 16, h - top - 9);
        PaintPart(cr, 1, STEEL, STEEL_SHADE, 0, top + 12, w, top + 12);
        Rivet(cr, x + 26, top + 10, 1.6);
        Rivet(cr, x + 34, top + 10, 1.6);
    }
    double rail[] = {-2, top + 3, w + 2, top + 3, w + 2, top - 4, -2, top - 4};
    PathPolygon(cr, rail, 4);
    PaintPart(cr, 1.5, BRONZE_HI, BRONZE_SHADE, 0, top, w, top);
    for (double x = 30; x < w; x += 60) {  // the rail's little bosses between the plates
        double p[] = {x - 6, top - 4, x, top - 7, x + 6, top - 4, x, top + 3};
        PathPolygon(cr, p, 4);
        PaintPart(cr, 1, GOLD_HI, BRONZE, x, top - 6, x, top + 3);
    }
}

// A banner across the screen in two halves (the part option cuts them): arg "rush"
// the red warning of an enemy rush, "prize" the gold banner of a reward; the text
// follows a colon ("rush:ENEMY_RUSH!").
void DrawScreenBanner(cairo_t* cr, double w, double h, const std::string& arg) {
    size_t colon = arg.find(':');
    std::string kind = arg.substr(0, colon), text = colon == std::string::npos ? "" : ArgText(arg.substr(colon + 1));
    int rush = kind == "rush";
    double tail = h * 0.55, top = h * 0.14, bot = h * 0.78;
    if (rush) {
        Ribbon(cr, tail + 2, w - tail - 2, top, bot, tail - 2, h * 0.1, RED_HI, RED, RED_SHADE, 2);
        for (double x = tail + 10; x < w - tail - 10; x += 14) {  // warning stripes along the edges
            double p[] = {x, top + 1, x + 7, top + 1, x + 3, top + 6, x - 4, top + 6};
            PathPolygon(cr, p, 4);
            SetRgb(cr, GOLD, 0.9);
            cairo_fill(cr);
        }
        PaintText(cr, text, w / 2, (top + bot) / 2 + 2, (bot - top) * 0.62, w - 2 * tail - 30, GOLD_HI, GOLD, 2);
    } else {
        Ribbon(cr, tail + 2, w - tail - 2, top, bot, tail - 2, h * 0.1, GOLD_HI, GOLD, GOLD_SHADE, 2);
        PaintText(cr, text, w / 2, (top + bot) / 2 + 1, (bot - top) * 0.66, w - 2 * tail - 30, CREAM, CREAM_SHADE,
                  2);
    }
}

// A banner step of the battle start, pivot at the centre: "ready" a bronze plate
// with the word, "fight" a red burst with the word in gold; the word follows a
// colon.
void DrawStartBanner(cairo_t* cr, double w, double h, const std::string& arg) {
    size_t colon = arg.find(':');
    std::string kind = arg.substr(0, colon), text = colon == std::string::npos ? "" : ArgText(arg.substr(colon + 1));
    double cx = w / 2, cy = h / 2;
    if (kind == "ready") {
        double p[] = {14, cy, 30, 6, w - 30, 6, w - 14, cy, w - 30, h - 6, 30, h - 6};
        PathPolygon(cr, p, 6);
        PaintPart(cr, 2, BRONZE_HI, BRONZE_SHADE, 0, cy + 4, w, cy + 4);
        double q[] = {24, cy, 36, 11, w - 36, 11, w - 24, cy, w - 36, h - 11, 36, h - 11};
        PathPolygon(cr, q, 6);
        PaintPart(cr, 1.2, RED, RED_SHADE, 0, cy + 4, w, cy + 4);
        PaintText(cr, text, cx, cy + 1, h * 0.5, w - 80, CREAM, CREAM_SHADE, 1.8);
    } else {
        PaintGlow(cr, cx, cy, w * 0.5, FIRE, 0.55);
        cairo_move_to(cr, cx + w * 0.46, cy);
        for (int k = 1; k <= 24; k++) {  // a jagged burst behind the word
            double a = k * M_PI / 12, r = k % 2 ? 0.72 : 1.0;
            cairo_line_to(cr, cx + cos(a) * w * 0.46 * r, cy + sin(a) * h * 0.46 * r);
        }
        cairo_close_path(cr);
        PaintPart(cr, 2, RED_HI, RED_SHADE, 0, cy + 6, w, cy + 6);
        PaintText(cr, text, cx, cy + 1, h * 0.44, w * 0.8, GOLD_HI, GOLD, 2.2);
    }
}

// Signs of the battle HUD: "down" the champion fallen (a dented helmet on a broken
// sword before a dark ribbon), "gate" the warning sign of the gate out of view (a
// red shield with a gate and a mark), "wing" a bronze wing beside the sign, "flash"
// a white-gold burst of light, "ray" one ray of the prize burst (pivot at its base).
void DrawBattleSign(cairo_t* cr, double w, double h, const std::string& arg) {
    double cx = w / 2, cy = h / 2;
    if (arg == "down") {
        Ribbon(cr, 26, w - 26, cy + 2, h - 8, 22, 6, ASH, ASH_SHADE, INK, 1.8);
        double bl[] = {cx - 44, cy - 18, cx + 30, cy - 6, cx + 28, cy - 1, cx - 46, cy - 13};
        PathPolygon(cr, bl, 4);
        PaintPart(cr, 1.4, STEEL_HI, STEEL, cx - 44, cy - 16, cx + 30, cy - 4);
        double shard[] = {cx + 36, cy - 5, cx + 50, cy - 1, cx + 48, cy + 3, cx + 34, cy};
        PathPolygon(cr, shard, 4);
        PaintPart(cr, 1.2, STEEL_HI, STEEL, cx + 36, cy - 4, cx + 50, cy + 1);
        cairo_save(cr);
        cairo_translate(cr, cx - 6, cy - 14);
        cairo_rotate(cr, 0.35);
        PaintCrestedHelmet(cr, 0, 0, 0.62, 1.6);
        cairo_restore(cr);
        PaintText(cr, "DOWN", cx, cy + 14, 15, w - 80, BONE, BONE_SHADE, 1.5);
    } else if (arg == "gate") {
        double r = fmin(w, h) / 2 - 3;
        cairo_move_to(cr, cx - r, cy - r * 0.8);
        cairo_line_to(cr, cx + r, cy - r * 0.8);
        cairo_curve_to(cr, cx + r, cy + r * 0.2, cx + r * 0.5, cy + r * 0.8, cx, cy + r);
        cairo_curve_to(cr, cx - r * 0.5, cy + r * 0.8, cx - r, cy + r * 0.2, cx - r, cy - r * 0.8);
        cairo_close_path(cr);
        PaintPart(cr, 2, RED_HI, RED_SHADE, cx, h, cx, 0);
        cairo_move_to(cr, cx - r * 0.5, cy + r * 0.35);  // the gate: an arch with bars
        cairo_line_to(cr, cx - r * 0.5, cy - r * 0.2);
        cairo_arc(cr, cx, cy - r * 0.2, r * 0.5, M_PI, 2 * M_PI);
        cairo_line_to(cr, cx + r * 0.5, cy + r * 0.35);
        cairo_close_path(cr);
        PaintPart(cr, 1.5, STONE_HI, STONE_SHADE, cx, cy + r, cx, cy - r);
        for (int k = -1; k <= 1; k++) {
            cairo_move_to(cr, cx + k * r * 0.22, cy + r * 0.35);
            cairo_line_to(cr, cx + k * r * 0.22, cy - r * 0.45 + fabs((double)k) * r * 0.12);
            StrokeLine(cr, IRON, 2.2);
        }
        double mark[] = {cx + r * 0.55, cy - r * 0.95, cx + r * 0.95, cy - r * 0.95, cx + r * 0.82, cy - r * 0.2,
                         cx + r * 0.68, cy - r * 0.2};
        PathPolygon(cr, mark, 4);
        PaintFlat(cr, 1.2, GOLD_HI);
        cairo_arc(cr, cx + r * 0.75, cy + r * 0.02, r * 0.1, 0, 2 * M_PI);
        PaintFlat(cr, 1.2, GOLD_HI);
    } else if (arg == "wing") {
        // Feathers fanning up and out to the left from the root at the bottom right.
        for (int k = 4; k >= 0; k--) {
            double a = -3.0 + k * 0.3, len = w * (0.98 - 0.07 * k);
            cairo_save(cr);
            cairo_translate(cr, w - 5, h - 7);
            cairo_rotate(cr, a);
            cairo_move_to(cr, 0, -5);
            cairo_curve_to(cr, len * 0.4, -8, len * 0.8, -6, len, 0);
            cairo_curve_to(cr, len * 0.8, 5, len * 0.4, 6, 0, 5);
            cairo_close_path(cr);
            cairo_restore(cr);
            PaintPart(cr, 1.4, k % 2 ? BRONZE_HI : CREAM, k % 2 ? BRONZE_SHADE : CREAM_SHADE, w, h, 0, 0);
        }
        cairo_arc(cr, w - 6, h - 8, 5, 0, 2 * M_PI);
        PaintFlat(cr, 1.4, GOLD);
    } else if (arg == "flash") {
        PaintGlow(cr, cx, cy, fmin(w, h) / 2, GOLD_HI, 0.9);
        PaintGlow(cr, cx, cy, fmin(w, h) / 4, WHITE, 1);
        PathTwinkle(cr, cx, cy, fmin(w, h) / 2 - 2, fmin(w, h) * 0.06);
        SetRgb(cr, WHITE, 0.9);
        cairo_fill(cr);
    } else {  // ray: narrow at its base (the bottom centre), wide and faded at its tip
        cairo_pattern_t* g = cairo_pattern_create_linear(0, h, 0, 0);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.66, 0.95);
        cairo_pattern_add_color_stop_rgba(g, 0.7, 0.96, 0.77, 0.26, 0.5);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.96, 0.77, 0.26, 0);
        double p[] = {cx - 2, h, cx + 2, h, w - 1, 0, 1, 0};
        PathPolygon(cr, p, 4);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
}

// ================================================================== gameover.mot
// A game-over banner: bone capitals on a torn dark-red ribbon; pivot at the centre.
void DrawOverBanner(cairo_t* cr, double w, double h, const std::string& arg) {
    std::string text = ArgText(arg), a, b;
    double tail = h * 0.3, top = h * 0.1, bot = h * 0.82;
    Ribbon(cr, tail + 2, w - tail - 2, top, bot, tail - 2, h * 0.08, RED, RED_SHADE, MixRgb(RED_SHADE, DARK, 0.5),
           2);
    for (double x = tail + 10; x < w - tail; x += 17) {  // torn notches on the lower edge
        double p[] = {x, bot + 0.5, x + 5, bot - 5, x + 9, bot + 0.5};
        PathPolygon(cr, p, 3);
        SetRgb(cr, INK);
        cairo_fill(cr);
    }
    double th = FitText(text, w - 2 * tail - 20, bot - top - 10, &a, &b);
    double mid = (top + bot) / 2;
    if (b.empty()) {
        PaintText(cr, a, w / 2, mid + 1, th, w - 2 * tail - 20, BONE, BONE_SHADE, 1.8);
    } else {
        PaintText(cr, a, w / 2, mid - th * 0.58, th, w - 2 * tail - 20, BONE, BONE_SHADE, 1.6);
        PaintText(cr, b, w / 2, mid + th * 0.62, th, w - 2 * tail - 20, BONE, BONE_SHADE, 1.6);
    }
}

// The game-over title on its whole frame (cut into a left and a right half at the
// middle): a cracked shield split down the middle, two broken spears, and DEFEAT
// in red capitals on an iron band.
void DrawOverTitle(cairo_t* cr, double w, double h, const std::string& arg) {
    std::string text = arg.empty() ? "DEFEAT" : ArgText(arg);
    double cx = w / 2, cy = h / 2;
    PaintGlow(cr, cx, cy, w * 0.5, RED_SHADE, 0.55);
    for (int side = -1; side <= 1; side += 2) {  // broken spears crossing behind
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, side * 0.9);
        cairo_move_to(cr, 0, h * 0.45);
        cairo_line_to(cr, 0, -h * 0.3);
        StrokeLine(cr, INK, 5);
        cairo_move_to(cr, 0, h * 0.45);
        cairo_line_to(cr, 0, -h * 0.3);
        StrokeLine(cr, WOOD_SHADE, 2.6);
        double snap[] = {-3, -h * 0.3, 3, -h * 0.3, 1, -h * 0.36, -1, -h * 0.33};
        PathPolygon(cr, snap, 4);
        PaintFlat(cr, 1, WOOD);
        cairo_restore(cr);
    }
    // The shield halves, leaning a little apart along the crack.
    for (int side = -1; side <= 1; side += 2) {
        double r = h * 0.44;
        cairo_save(cr);
        cairo_translate(cr, cx + side * 3, cy - 4);
        cairo_rotate(cr, side * 0.06);
        cairo_scale(cr, side, 1);
        cairo_move_to(cr, 0, -r);
        cairo_arc(cr, 0, 0, r, -M_PI / 2, M_PI / 2);
        for (int k = 0; k < 5; k++) cairo_line_to(cr, (k % 2) ? 4.0 : -2.0, r - (k + 1) * r / 3);
        cairo_close_path(cr);
        cairo_restore(cr);
        PaintPart(cr, 2.2, ASH, ASH_SHADE, cx, 0, cx + side * w, h);
        cairo_save(cr);
        cairo_translate(cr, cx + side * 3, cy - 4);
        cairo_rotate(cr, side * 0.06);
        cairo_scale(cr, side, 1);
        cairo_move_to(cr, 5, -r + 9);
        cairo_arc(cr, 0, 0, r - 9, -M_PI / 2 + 0.1, M_PI / 2 - 0.1);
        cairo_restore(cr);
        StrokeLine(cr, MixRgb(ASH, BRONZE_SHADE, 0.5), 3);
    }
    double bandTop = cy - h * 0.17, bandBot = cy + h * 0.2;
    double band[] = {6, bandTop, w - 6, bandTop + 3, w - 2, bandBot, 2, bandBot - 3};
    PathPolygon(cr, band, 4);
    PaintPart(cr, 2, IRON_HI, IRON, 0, bandBot - 8, w, bandBot - 8);
    for (double x : {14.0, w - 14}) Rivet(cr, x, (bandTop + bandBot) / 2, 3);
    PaintText(cr, text, cx, (bandTop + bandBot) / 2 + 1, (bandBot - bandTop) * 0.82, w - 40, RED_HI, RED, 2.2);
}

// Decoration above (arg top) or below (arg bottom) the game-over title: an iron bar
// with thorns towards the middle of the screen and a skull at its centre, fading
// out at both ends.
void DrawOverDecor(cairo_t* cr, double w, double h, const std::string& arg) {
    int bottom = arg == "bottom";
    cairo_save(cr);
    if (bottom) {  // the bottom one is the top one upside down
        cairo_translate(cr, 0, h);
        cairo_scale(cr, 1, -1);
    }
    double cx = w / 2, bar = 10;
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(fade, 0.25, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(fade, 0.75, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
    cairo_push_group(cr);
    for (double x = 8; x < w - 8; x += 16) {  // thorns
        double len = 9 + 6 * (1 - fabs(x - cx) / cx);
        double p[] = {x - 4, bar + 3, x + 4, bar + 3, x + 1, bar + 3 + len};
        PathPolygon(cr, p, 3);
        PaintPart(cr, 1.2, IRON_HI, IRON, x, bar, x, bar + 20);
    }
    double b[] = {0, bar - 5, w, bar - 5, w, bar + 5, 0, bar + 5};
    PathPolygon(cr, b, 4);
    PaintPart(cr, 1.5, IRON_HI, IRON, 0, bar + 1, w, bar + 1);
    cairo_move_to(cr, 4, bar - 2.5);
    cairo_line_to(cr, w - 4, bar - 2.5);
    StrokeLine(cr, RED, 1.2, 0.8);
    cairo_pop_group_to_source(cr);
    cairo_mask(cr, fade);
    cairo_pattern_destroy(fade);
    cairo_restore(cr);
    // The skull stays upright on both.
    double sy = bottom ? h - 20 : 20;
    cairo_arc(cr, cx, sy - 2, 13, 0, 2 * M_PI);
    cairo_rectangle(cr, cx - 8, sy + 4, 16, 10);
    PaintPart(cr, 1.8, BONE, BONE_SHADE, cx - 12, sy - 14, cx + 12, sy + 14);
    for (int s = -1; s <= 1; s += 2) {
        cairo_arc(cr, cx + s * 5, sy, 3.6, 0, 2 * M_PI);
        SetRgb(cr, DARK);
        cairo_fill(cr);
    }
    double nose[] = {cx, sy + 4, cx - 2, sy + 8, cx + 2, sy + 8};
    PathPolygon(cr, nose, 3);
    SetRgb(cr, DARK);
    cairo_fill(cr);
    for (int k = -1; k <= 1; k++) {
        cairo_move_to(cr, cx + k * 3.5, sy + 10);
        cairo_line_to(cr, cx + k * 3.5, sy + 14);
        StrokeLine(cr, BONE_SHADE, 1.2);
    }
}

// ================================================================== ending.mot
// The four ending scenes on a 480 x 320 frame: arg return (the army marching home
// at sunset), gate (the open gate of the home city), feast (the celebration in the
// square at night), dawn (the champion on a hill at sunrise).
void DrawEndingScene(cairo_t* cr, double w, double h, const std::string& arg) {
    cairo_scale(cr, w / 480, h / 320);
    w = 480;
    h = 320;
    Dice d = {0x5EED};
    if (arg == "return") {
        VGradient(cr, 0, 0, w, 200, DUSK_BLUE, FIRE, GOLD_HI);
        PaintGlow(cr, 390, 150, 90, GOLD_HI, 0.9);
        cairo_arc(cr, 390, 150, 26, 0, 2 * M_PI);
        SetRgb(cr, GOLD_HI);
        cairo_fill(cr);
        Ridge(cr, w, h, 160, 10, 1.3, MixRgb(VIOLET_SHADE, FIRE_SHADE, 0.45), MixRgb(VIOLET_SHADE, INK, 0.3), 0);
        // The city far away on the right ridge.
        for (int k = 0; k < 6; k++) {
            double x = 400 + k * 11, hh = 10 + (k % 3) * 6;
            cairo_rectangle(cr, x, 158 - hh, 9, hh + 6);
            SetRgb(cr, MixRgb(VIOLET_SHADE, INK, 0.5));
            cairo_fill(cr);
        }
        Ridge(cr, w, h, 196, 12, 4.1, MixRgb(GRASS, BRONZE, 0.4), MixRgb(GRASS_SHADE, BRONZE_SHADE, 0.4), 1.5);
        // The road, from the front left to the far right.
        cairo_move_to(cr, 40, h + 2);
        cairo_curve_to(cr, 170, 260, 300, 230, 420, 196);
        cairo_line_to(cr, 436, 198);
        cairo_curve_to(cr, 330, 240, 240, 280, 200, h + 2);
        cairo_close_path(cr);
        PaintPart(cr, 1.2, STONE_HI, STONE, 0, 250, w, 250);
        // The column on the road, smaller towards the city.
        for (int k = 0; k < 14; k++) {
            double t = k / 13.0;
            double x = 150 + 260 * t + d.Range(-6, 6), y = 300 - 96 * t + d.Range(-4, 4), s = 1.05 - 0.7 * t;
            if (k % 4 == 2) PoleBanner(cr, x - 6 * s, y, 70 * s, s, RED_HI, RED, RED_SHADE, 1);
            Soldier(cr, x, y, s, 1, 0, RED, RED_SHADE, (k % 2) ? 0.6 : -0.6);
        }
        Champion(cr, 96, 306, 0.9, 0);
        for (int k = 0; k < 5; k++) {  // birds over the sunset
            double bx = 240 + k * 26 + d.Range(-8, 8), by = 60 + d.Range(0, 30);
            cairo_move_to(cr, bx - 6, by);
            cairo_curve_to(cr, bx - 3, by - 4, bx - 1, by - 3, bx, by);
            cairo_curve_to(cr, bx + 1, by - 3, bx + 3, by - 4, bx + 6, by);
            StrokeLine(cr, INK, 1.4);
        }
    } else if (arg == "gate") {
        VGradient(cr, 0, 0, w, 220, DUSK_BLUE, MixRgb(FIRE, RED_HI, 0.3), GOLD_HI);
        // The wall across the picture with two towers round the gate.
        cairo_rectangle(cr, -2, 100, w + 4, 150);
        PaintPart(cr, 2, STONE_HI, STONE_SHADE, 0, 180, w, 180);
        for (double y = 112; y < 250; y += 16)
            for (double x = ((int)(y / 16) % 2) * 16 - 16; x < w; x += 32) {
                cairo_rectangle(cr, x + 0.5, y + 0.5, 31, 15);
                StrokeLine(cr, STONE_SHADE, 1, 0.7);
            }
        for (int k = 0; k < 16; k++) {  // townsfolk waving behind the battlements
            double x = 20 + k * 29 + d.Range(-4, 4);
            if (x > 120 && x < 360) continue;
            cairo_rectangle(cr, x - 4, 84, 8, 14);
            PaintFlat(cr, 1, k % 2 ? CREAM_SHADE : RED);
            cairo_arc(cr, x, 80, 4, 0, 2 * M_PI);
            PaintFlat(cr, 1, SKIN);
            cairo_move_to(cr, x + 3, 86);
            cairo_line_to(cr, x + 8, 72);
            StrokeLine(cr, INK, 1.8);
        }
        for (double x = -4; x < w; x += 24) {  // battlements
            cairo_rectangle(cr, x, 88, 14, 14);
            PaintPart(cr, 1.6, STONE_HI, STONE, x, 95, x + 14, 95);
        }
        for (int side = -1; side <= 1; side += 2) {
            double tx = 240 + side * 110 - 38;
            cairo_rectangle(cr, tx, 66, 76, 184);
            PaintPart(cr, 2, STONE_HI, STONE_SHADE, tx + 50, 250, tx + 50, 66);
            PoleBanner(cr, tx + 38, 36, 30, 1, RED_HI, RED, RED_SHADE, 1);
            double roof[] = {tx - 8, 68, tx + 38, 30, tx + 84, 68};
            PathPolygon(cr, roof, 3);
            PaintPart(cr, 2, BRONZE_HI, BRONZE_SHADE, tx + 38, 68, tx + 38, 20);
            cairo_rectangle(cr, tx + 30, 84, 16, 22);
            SetRgb(cr, GOLD_HI, 0.9);
            cairo_fill(cr);
            // Long red hangings on the tower faces.
            double hang[] = {tx + 12, 118, tx + 64, 118, tx + 64, 210, tx + 38, 196, tx + 12, 210};
            PathPolygon(cr, hang, 5);
            PaintPart(cr, 1.6, RED_HI, RED_SHADE, tx + 38, 118, tx + 38, 210);
            Crest(cr, tx + 38, 148, 14);
        }
        // The gate: an open arch with golden light inside and the doors swung in.
        cairo_move_to(cr, 190, 250);
        cairo_line_to(cr, 190, 150);
        cairo_arc(cr, 240, 150, 50, M_PI, 2 * M_PI);
        cairo_line_to(cr, 290, 250);
        cairo_close_path(cr);
        InkOutline(cr, 2.5);
        cairo_pattern_t* g = cairo_pattern_create_radial(240, 210, 10, 240, 190, 90);
        cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.98, 0.8);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.96, 0.66, 0.2);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        for (int side = -1; side <= 1; side += 2) {
            double e = 240 + side * 50;
            double door[] = {e, 250, e, 130, e - side * 16, 138, e - side * 16, 240};
            PathPolygon(cr, door, 4);
            PaintPart(cr, 1.6, WOOD_HI, WOOD_SHADE, e, 200, e - side * 16, 200);
        }
        // The ground and the soldiers marching in.
        cairo_rectangle(cr, -2, 248, w + 4, 74);
        PaintPart(cr, 1.5, MixRgb(GRASS, STONE, 0.5), MixRgb(GRASS_SHADE, STONE_SHADE, 0.5), 0, 290, w, 290);
        double road[] = {200, 250, 280, 250, 380, 322, 100, 322};
        PathPolygon(cr, road, 4);
        PaintPart(cr, 1.2, STONE_HI, STONE, 240, 322, 240, 250);
        for (int k = 0; k < 9; k++) {
            double t = k / 8.0, x = 190 + (k % 3) * 46 - 20 * (1 - t) + d.Range(-4, 4), y = 318 - 64 * t;
            Soldier(cr, x, y, 1.0 - 0.5 * t, 1, 0, RED, RED_SHADE, (k % 2) ? 0.5 : -0.5);
        }
    } else if (arg == "feast") {
        VGradient(cr, 0, 0, w, 240, NIGHT, DUSK_BLUE, MixRgb(VIOLET_SHADE, FIRE_SHADE, 0.4));
        Firework(cr, 110, 62, 34, GOLD_HI, GOLD);
        Firework(cr, 360, 48, 40, CHARM, RED_HI);
        Firework(cr, 250, 96, 24, ICE_HI, ICE);
        for (int k = 0; k < 40; k++) {  // stars
            cairo_arc(cr, d.Range(0, w), d.Range(0, 140), d.Range(0.6, 1.4), 0, 2 * M_PI);
            SetRgb(cr, CREAM, 0.7);
            cairo_fill(cr);
        }
        // Houses round the square, windows lit.
        const double hx[] = {-10, 50, 120, 300, 360, 420};
        for (int k = 0; k < 6; k++)
            House(cr, hx[k], 240, 56 + (k % 2) * 10, 70 + (k % 3) * 18, MixRgb(STONE, DUSK_BLUE, 0.35),
                  MixRgb(STONE_SHADE, NIGHT, 0.4), 0.95);
        // The temple front in the middle, columns and a pediment.
        cairo_rectangle(cr, 184, 128, 112, 112);
        PaintPart(cr, 1.8, MixRgb(STONE_HI, DUSK_BLUE, 0.25), MixRgb(STONE_SHADE, NIGHT, 0.3), 240, 240, 240, 128);
        double ped[] = {176, 130, 240, 92, 304, 130};
        PathPolygon(cr, ped, 3);
        PaintPart(cr, 1.8, BRONZE_HI, BRONZE_SHADE, 240, 130, 240, 92);
        for (int k = 0; k < 5; k++) {
            cairo_rectangle(cr, 192 + k * 22, 136, 10, 104);
            PaintPart(cr, 1.2, MixRgb(CREAM, DUSK_BLUE, 0.15), STONE_SHADE, 197 + k * 22, 140, 197 + k * 22, 240);
        }
        Crest(cr, 240, 116, 10);
        // Garlands of pennants over the square.
        for (int row = 0; row < 2; row++) {
            double y0 = 120 + row * 26, sag = 26;
            cairo_move_to(cr, 0, y0);
            cairo_curve_to(cr, 160, y0 + sag, 320, y0 + sag, w, y0);
            StrokeLine(cr, INK, 1.2);
            for (int k = 1; k < 16; k++) {
                double t = k / 16.0, x = w * t;
                double y = y0 + sag * 3 * t * (1 - t) * 1.0 + 0.5;
                double p[] = {x - 5, y, x + 5, y, x, y + 11};
                PathPolygon(cr, p, 3);
                const uint32_t c[] = {RED, GOLD, CREAM, BRONZE};
                PaintFlat(cr, 0.8, c[(k + row) % 4]);
            }
        }
        // The square and the crowd, arms and spears raised.
        cairo_rectangle(cr, -2, 238, w + 4, 84);
        PaintPart(cr, 1.5, MixRgb(STONE, FIRE_SHADE, 0.25), MixRgb(STONE_SHADE, NIGHT, 0.35), 0, 280, w, 280);
        PaintGlow(cr, 240, 270, 70, FIRE, 0.6);  // a bonfire
        for (int k = 0; k < 5; k++) {
            double fx = 224 + 8.0 * k, fy = 244 - 12.0 * (k % 2);
            double p[] = {fx, 280, fx + 6, fy, fx + 12, 280};
            PathPolygon(cr, p, 3);
            PaintPart(cr, 1, FIRE_HI, FIRE, 0, 270, w, 270);
        }
        for (int k = 0; k < 15; k++) {
            double x = 14 + k * 32 + d.Range(-6, 6), y = 318 - (k % 2) * 8;
            if (x > 205 && x < 275) continue;
            Soldier(cr, x, y, 1.0, x < 240 ? 1 : -1, 1, k % 3 ? RED : CREAM_SHADE, k % 3 ? RED_SHADE : BRONZE_SHADE,
                    0);
        }
        for (int k = 0; k < 60; k++) {  // confetti
            cairo_rectangle(cr, d.Range(0, w), d.Range(90, 300), 3, 2);
            const uint32_t c[] = {GOLD_HI, RED_HI, CREAM, CHARM};
            SetRgb(cr, c[k % 4], 0.9);
            cairo_fill(cr);
        }
    } else {  // dawn
        VGradient(cr, 0, 0, w, 230, MixRgb(DUSK_BLUE, ICE_SHADE, 0.5), MixRgb(CHARM, CREAM, 0.5), GOLD_HI);
        PaintGlow(cr, 330, 190, 150, GOLD_HI, 0.9);
        cairo_arc(cr, 330, 196, 34, M_PI, 2 * M_PI);
        SetRgb(cr, WHITE);
        cairo_fill(cr);
        for (int k = 0; k < 4; k++) {  // long thin clouds lit from below
            double cx = 60 + k * 120 + d.Range(-20, 20), cy = 60 + d.Range(0, 70);
            PathRoundRect(cr, cx - 50, cy, 100, 8, 4);
            SetRgb(cr, MixRgb(CHARM, WHITE, 0.45), 0.8);
            cairo_fill(cr);
        }
        Ridge(cr, w, h, 196, 6, 2.2, MixRgb(VIOLET, DUSK_BLUE, 0.4), MixRgb(VIOLET_SHADE, DUSK_BLUE, 0.4), 0);
        for (int k = 0; k < 7; k++) {  // the home city far off, towers against the sun
            double x = 360 + k * 12, hh = 14 + (k % 3) * 8;
            cairo_rectangle(cr, x, 196 - hh, 10, hh + 4);
            SetRgb(cr, MixRgb(VIOLET_SHADE, DUSK_BLUE, 0.3));
            cairo_fill(cr);
        }
        Ridge(cr, w, h, 232, 8, 5.4, MixRgb(GRASS_HI, GOLD, 0.25), MixRgb(GRASS, GRASS_SHADE, 0.3), 1.2);
        for (int k = 0; k < 5; k++) {  // fields in the valley, lit by the low sun
            double fx = 250 + k * 48, fy = 252 + (k % 2) * 16;
            double p[] = {fx, fy, fx + 40, fy - 4, fx + 46, fy + 10, fx + 4, fy + 14};
            PathPolygon(cr, p, 4);
            FillTwoTone(cr, k % 2 ? MixRgb(GOLD, GRASS_HI, 0.5) : MixRgb(GRASS_HI, GOLD_HI, 0.2), MixRgb(GRASS, GOLD, 0.2), fx,
                        fy + 6, fx + 46, fy + 6);
        }
        // The hill the champion stands on, rising from the left.
        cairo_move_to(cr, -4, h + 4);
        cairo_line_to(cr, -4, 238);
        cairo_curve_to(cr, 60, 226, 150, 228, 200, 252);
        cairo_curve_to(cr, 240, 270, 300, 300, 340, h + 4);
        cairo_close_path(cr);
        PaintPart(cr, 2, GRASS_HI, GRASS_SHADE, 0, 262, w, 262);
        for (int k = 0; k < 30; k++) {  // tufts of grass
            double x = d.Range(0, 300), y = 240 + d.Range(0, 70) + x * 0.1;
            cairo_move_to(cr, x - 3, y);
            cairo_line_to(cr, x, y - 6);
            cairo_line_to(cr, x + 3, y);
            StrokeLine(cr, GRASS_SHADE, 1.2);
        }
        Champion(cr, 120, 236, 1.25, 1);
        for (int k = 0; k < 4; k++) {
            double bx = 200 + k * 34 + d.Range(-8, 8), by = 40 + d.Range(0, 40);
            cairo_move_to(cr, bx - 6, by);
            cairo_curve_to(cr, bx - 3, by - 4, bx - 1, by - 3, bx, by);
            cairo_curve_to(cr, bx + 1, by - 3, bx + 3, by - 4, bx + 6, by);
            StrokeLine(cr, MixRgb(VIOLET_SHADE, INK, 0.4), 1.4);
        }
    }
}

// ================================================================== event.mot
namespace {
// Red velvet falling in folds over [x0, x1], from y0 to y1: light and dark stripes
// following the folds, a shadow gathering towards the bottom.
void Velvet(cairo_t* cr, double x0, double x1, double y0, double y1, double fold) {
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    SetRgb(cr, VELVET);
    cairo_fill(cr);
    for (double x = x0; x < x1; x += fold) {
        cairo_pattern_t* g = cairo_pattern_create_linear(x, 0, x + fold, 0);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.37, 0.05, 0.08);
        cairo_pattern_add_color_stop_rgb(g, 0.35, 0.78, 0.2, 0.23);
        cairo_pattern_add_color_stop_rgb(g, 0.55, 0.6, 0.11, 0.14);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.37, 0.05, 0.08);
        cairo_rectangle(cr, x, y0, fold, y1 - y0);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        cairo_move_to(cr, x + 0.5, y0);
        cairo_line_to(cr, x + 0.5, y1);
        StrokeLine(cr, INK, 1, 0.5);
    }
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.7, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.1, 0.02, 0.02, 0.45);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// The gold fringe along the curtain's foot and the swagged valance along its top.
void CurtainTrim(cairo_t* cr, double x0, double x1, double h) {
    cairo_rectangle(cr, x0 - 2, h - 14, x1 - x0 + 4, 6);
    PaintPart(cr, 1.2, GOLD_HI, GOLD_SHADE, 0, h - 11, 1000, h - 11);
    for (double x = x0 + 2; x < x1; x += 6) {
        cairo_rectangle(cr, x, h - 8, 3, 7);
        SetRgb(cr, GOLD);
        cairo_fill(cr);
        cairo_rectangle(cr, x + 2, h - 8, 1, 7);
        SetRgb(cr, GOLD_SHADE);
        cairo_fill(cr);
    }
    for (double x = x0; x < x1; x += 80) {  // the swags of the valance, a tassel between them
        cairo_move_to(cr, x - 1, 0);
        cairo_line_to(cr, x + 81, 0);
        cairo_line_to(cr, x + 81, 22);
        cairo_curve_to(cr, x + 60, 44, x + 20, 44, x - 1, 22);
        cairo_close_path(cr);
        PaintPart(cr, 1.6, VELVET_HI, VELVET_SHADE, 0, 28, 1000, 28);
        cairo_move_to(cr, x + 2, 25);
        cairo_curve_to(cr, x + 20, 42, x + 60, 42, x + 78, 25);
        StrokeLine(cr, GOLD, 2.4);
        if (x > x0) {
            double t[] = {x - 4, 22, x + 4, 22, x + 6, 44, x - 6, 44};
            PathPolygon(cr, t, 4);
            PaintPart(cr, 1.2, GOLD_HI, GOLD_SHADE, x, 30, x + 6, 30);
            cairo_arc(cr, x, 22, 4, 0, 2 * M_PI);
            PaintFlat(cr, 1.2, GOLD);
        }
    }
    cairo_rectangle(cr, x0 - 2, 0, x1 - x0 + 4, 8);
    PaintPart(cr, 1.4, GOLD_HI, GOLD_SHADE, 0, 5, 1000, 5);
}
}  // namespace

// The curtain on a 480 x 320 frame: arg closed (the loading picture: the whole
// curtain with the crest and a bronze plaque reading LOADING), left or right (the
// halves that slide apart, each 240 x 320, the crest split between them).
void DrawCurtain(cairo_t* cr, double w, double h, const std::string& arg) {
    const double W = 480, H = 320;
    int left = arg == "left", right = arg == "right";
    cairo_scale(cr, (left || right ? w * 2 : w) / W, h / H);
    if (right) cairo_translate(cr, -240, 0);
    double x0 = right ? 240 : 0, x1 = left ? 240 : W;
    Velvet(cr, x0, x1, 0, H, 40);
    // Where the halves meet: a deeper shadow and a gold edge on each side.
    for (int side = -1; side <= 1; side += 2) {
        double e = 240 + side * 1.5;
        if ((left && side > 0) || (right && side < 0)) continue;
        cairo_move_to(cr, e, 0);
        cairo_line_to(cr, e, H);
        StrokeLine(cr, GOLD_SHADE, 3);
    }
    CurtainTrim(cr, x0, x1, H);
    cairo_save(cr);
    cairo_rectangle(cr, x0, 0, x1 - x0, H);
    cairo_clip(cr);
    PaintGlow(cr, 240, 140, 90, GOLD, 0.25);
    Crest(cr, 240, 140, 44);
    if (!left && !right) {
        double p[] = {160, 212, 320, 212, 332, 232, 320, 252, 160, 252, 148, 232};
        PathPolygon(cr, p, 6);
        PaintPart(cr, 2, BRONZE_HI, BRONZE_SHADE, 0, 236, W, 236);
        Rivet(cr, 160, 232, 3);
        Rivet(cr, 320, 232, 3);
        PaintText(cr, "LOADING", 240, 233, 22, 140, CREAM, CREAM_SHADE, 1.8);
    }
    cairo_restore(cr);
}

// ================================================================== title.mot
// The blood-red frame on a 480 x 320 frame: clear in the middle, deepening red
// towards the edges and corners, dark veins creeping in from the border.
void DrawBloodFrame(cairo_t* cr, double w, double h, const std::string&) {
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, w / 2, h / 2);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1.42);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.55, 0.02, 0.03, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.5, 0.55, 0.02, 0.03, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.72, 0.6, 0.03, 0.04, 0.45);
    cairo_pattern_add_color_stop_rgba(g, 0.9, 0.5, 0.02, 0.03, 0.8);
    cairo_pattern_add_color_stop_rgba(g, 1.0, 0.36, 0.01, 0.02, 0.92);
    cairo_rectangle(cr, -1, -1, 2, 2);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    // Veins: branching strokes from the border towards the middle.
    Dice d = {0xB100D};
    for (int k = 0; k < 26; k++) {
        double t = k / 26.0 * 2 * M_PI + d.Range(0, 0.2);
        double ex = w / 2 + cos(t) * w * 0.62, ey = h / 2 + sin(t) * h * 0.62;
        double x = ex, y = ey, len = d.Range(30, 70);
        cairo_move_to(cr, x, y);
        for (int s = 0; s < 5; s++) {
            double a = atan2(h / 2 - y, w / 2 - x) + d.Range(-0.6, 0.6);
            x += cos(a) * len / 5;
            y += sin(a) * len / 5;
            cairo_line_to(cr, x, y);
        }
        StrokeLine(cr, 0x4A0408, d.Range(1.2, 2.6), 0.55);
    }
}
