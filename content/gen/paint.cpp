// paint.cpp - the house style: outlines, two-tone fills, block letters.
#include "gen/paint.h"

#include <math.h>
#include <string.h>

// Paints shapes with cairo in two steps: a path is laid down first, then inked and filled. The
// Path functions only add to the current path; InkOutline keeps it, so that the fill after it can
// use the same shape, while StrokeLine, FillTwoTone and PaintFlat use it up. Colours are 0xRRGGBB
// integers that SetRgb splits into cairo's 0..1 channels. Words become paths too, from a small
// table of letter outlines, so they take ink and fill like other shapes.
void SetRgb(cairo_t* cr, uint32_t rgb, double alpha) {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                          (rgb & 0xFF) / 255.0, alpha);
}

static double Clamp01(double v) {
    return v < 0 ? 0 : v > 1 ? 1 : v;
}

// Blends each byte on its own and rounds by adding 0.5: 0x20 towards 0x60 at t = 0.25 gives 32 +
// 64 * 0.25 = 48, or 0x30. The clamp on t keeps a channel from spilling into its neighbour.
uint32_t MixRgb(uint32_t a, uint32_t b, double t) {
    t = Clamp01(t);
    uint32_t out = 0;
    for (int sh = 0; sh <= 16; sh += 8) {
        double ca = (a >> sh) & 0xFF, cb = (b >> sh) & 0xFF;
        out |= (uint32_t)(ca + (cb - ca) * t + 0.5) << sh;
    }
    return out;
}

uint32_t ShadeRgb(uint32_t rgb, double f) {
    uint32_t out = 0;
    for (int sh = 0; sh <= 16; sh += 8) {
        double c = ((rgb >> sh) & 0xFF) * f;
        // Capping at 255 stops a brightened channel from carrying into the next one: 200 * 1.5 =
        // 300 becomes 255.
        out |= (uint32_t)(c > 255 ? 255 : c < 0 ? 0 : c + 0.5) << sh;
    }
    return out;
}

void StrokeLine(cairo_t* cr, uint32_t rgb, double width, double alpha) {
    cairo_save(cr);
    SetRgb(cr, rgb, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Call with no path pending: cairo_save does not cover the path, so leftovers would be filled
// along with the circle.
void PaintGlow(cairo_t* cr, double x, double y, double r, uint32_t rgb, double alpha) {
    if (r <= 0 || alpha <= 0) return;
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
    double red = ((rgb >> 16) & 0xFF) / 255.0, cg = ((rgb >> 8) & 0xFF) / 255.0, cb = (rgb & 0xFF) / 255.0;
    cairo_pattern_add_color_stop_rgba(g, 0, red, cg, cb, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.45, red, cg, cb, alpha * 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, red, cg, cb, 0);
    cairo_save(cr);
    cairo_set_source(cr, g);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(g);
}

// The waist points sit at (±waist, ±waist). Below r / 2 they pull the sides in to a star; at
// exactly r / 2 the shape is a plain diamond.
void PathTwinkle(cairo_t* cr, double x, double y, double r, double waist) {
    cairo_move_to(cr, x, y - r);
    cairo_line_to(cr, x + waist, y - waist);
    cairo_line_to(cr, x + r, y);
    cairo_line_to(cr, x + waist, y + waist);
    cairo_line_to(cr, x, y + r);
    cairo_line_to(cr, x - waist, y + waist);
    cairo_line_to(cr, x - r, y);
    cairo_line_to(cr, x - waist, y - waist);
    cairo_close_path(cr);
}

// Each call advances s, so the same start replays the same numbers, and an added draw shifts those
// after it.
double Dice::Next() {
    s = s * 1664525u + 1013904223u;
    return (s >> 8) / 16777216.0;
}

double Dice::Range(double lo, double hi) {
    return lo + (hi - lo) * Next();
}

void PathArch(cairo_t* cr, double cx, double bottom, double spring, double r) {
    cairo_move_to(cr, cx - r, bottom);
    cairo_line_to(cr, cx - r, spring);
    // cairo_arc raises the end angle past the start, so this sweeps from pi to 2 pi, over the top
    // with y pointing down.
    cairo_arc(cr, cx, spring, r, M_PI, 0);
    cairo_line_to(cr, cx + r, bottom);
    cairo_close_path(cr);
}

void PathPolygon(cairo_t* cr, const double* xy, int points) {
    cairo_move_to(cr, xy[0], xy[1]);
    for (int i = 1; i < points; i++) cairo_line_to(cr, xy[2 * i], xy[2 * i + 1]);
    cairo_close_path(cr);
}

void PathRoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Without a new sub-path, a line would run from any current point to the first corner.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void InkOutline(cairo_t* cr, double ink) {
    if (ink <= 0) return;
    cairo_save(cr);
    SetRgb(cr, INK);
    // The stroke is centred on the path and the later fill hides its inner half, so ink 2 needs
    // width 4 to show 2 outside. Inking must therefore come before filling.
    cairo_set_line_width(cr, 2 * ink);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    cairo_restore(cr);
}

// The shade lies to the right when facing from (x0, y0) to (x1, y1). Straight down from (50, 0) to
// (50, 100) the normal is (-1, 0), so x < 50 is shaded; swapping the ends swaps the sides. A
// zero-length line leaves the shape all lit.
void FillTwoTone(cairo_t* cr, uint32_t lit, uint32_t shade, double x0, double y0, double x1,
                 double y1) {
    cairo_save(cr);
    cairo_clip_preserve(cr);
    SetRgb(cr, lit);
    // This fill also clears the path, so the quad below starts fresh; the clip alone keeps it
    // within the shape.
    cairo_fill(cr);
    // The half-plane right of the line, as a large quad.
    double dx = x1 - x0, dy = y1 - y0, len = sqrt(dx * dx + dy * dy);
    if (len > 0 && lit != shade) {
        dx /= len;
        dy /= len;
        const double far = 4096;
        double nx = -dy, ny = dx;  // right-hand normal in y-down coordinates
        double q[8] = {x0 - dx * far, y0 - dy * far, x0 + dx * far, y0 + dy * far,
                       x0 + dx * far + nx * far, y0 + dy * far + ny * far,
                       x0 - dx * far + nx * far, y0 - dy * far + ny * far};
        PathPolygon(cr, q, 4);
        SetRgb(cr, shade);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
}

void PaintPart(cairo_t* cr, double ink, uint32_t lit, uint32_t shade, double x0, double y0,
               double x1, double y1) {
    InkOutline(cr, ink);
    FillTwoTone(cr, lit, shade, x0, y0, x1, y1);
}

void PaintFlat(cairo_t* cr, double ink, uint32_t fill) {
    InkOutline(cr, ink);
    SetRgb(cr, fill);
    cairo_fill(cr);
}

// ------------------------------------------------------------------ block lettering
// Letters on a 100-unit-high grid: an advance width and up to two outlines (the
// second a counter, cut out by even-odd filling).
struct Glyph {
    char c;
    double advance;
    // Counts points, not numbers: E's 12 points fill all 24 entries of p1.
    int n1;
    double p1[24];
    int n2;
    double p2[12];
};

static const Glyph glyphs[] = {
    {'A', 84, 8, {28, 0, 56, 0, 84, 100, 58, 100, 53, 80, 31, 80, 26, 100, 0, 100}, 3,
     {35, 60, 49, 60, 42, 34}},
    {'E', 68, 12, {0, 0, 68, 0, 68, 22, 26, 22, 26, 39, 60, 39, 60, 61, 26, 61, 26, 78, 68, 78, 68, 100, 0, 100},
     0, {0}},
    {'L', 64, 6, {0, 0, 26, 0, 26, 78, 64, 78, 64, 100, 0, 100}, 0, {0}},
    {'N', 80, 10, {0, 0, 25, 0, 55, 54, 55, 0, 80, 0, 80, 100, 55, 100, 25, 46, 25, 100, 0, 100}, 0, {0}},
    {'R', 82, 11, {0, 0, 58, 0, 78, 14, 78, 44, 62, 57, 82, 100, 55, 100, 38, 61, 26, 61, 26, 100, 0, 100}, 6,
     {26, 21, 48, 21, 53, 26, 53, 35, 48, 40, 26, 40}},
    {'T', 80, 8, {0, 0, 80, 0, 80, 23, 53, 23, 53, 100, 27, 100, 27, 23, 0, 23}, 0, {0}},
    {'V', 84, 7, {0, 0, 27, 0, 42, 62, 57, 0, 84, 0, 56, 100, 28, 100}, 0, {0}},
};

static const double LETTER_GAP = 7;

static const Glyph* FindGlyph(char c) {
    for (const Glyph& g : glyphs)
        if (g.c == c) return &g;
    return nullptr;
}

// Must advance as PathWord does, or centred words drift. "TEN" at height 50 is (80 + 7 + 68 + 7 +
// 80) / 2 = 121; an unlisted character takes 40 units.
double WordWidth(const char* word, double height) {
    double w = 0;
    size_t n = strlen(word);
    for (size_t i = 0; i < n; i++) {
        const Glyph* g = FindGlyph(word[i]);
        w += g ? g->advance : 40;
        if (i + 1 < n) w += LETTER_GAP;
    }
    return w * height / 100;
}

static void PathGlyphOutline(cairo_t* cr, const double* p, int n, double x, double y, double s) {
    cairo_move_to(cr, x + p[0] * s, y + p[1] * s);
    for (int i = 1; i < n; i++) cairo_line_to(cr, x + p[2 * i] * s, y + p[2 * i + 1] * s);
    cairo_close_path(cr);
}

// Here (x, y) is the word's top left. The caller has to set the even-odd rule: R's counter runs
// the same way round as its outline, so cairo's default winding rule would fill it in.
void PathWord(cairo_t* cr, const char* word, double x, double y, double height) {
    double s = height / 100;
    for (const char* c = word; *c; c++) {
        const Glyph* g = FindGlyph(*c);
        if (g) {
            PathGlyphOutline(cr, g->p1, g->n1, x, y, s);
            if (g->n2) PathGlyphOutline(cr, g->p2, g->n2, x, y, s);
        }
        x += ((g ? g->advance : 40) + LETTER_GAP) * s;
    }
}
