// draw_field.cpp - the battlefield tile sets world1_1.mot (regular battles: a grassy
// field at dusk behind earthworks) and world1_2.mot (endless battles: a ruined
// stone arena at night).
//
// Each scene is one 960 x 860 drawing in world coordinates (y -140 .. 720: the
// strip above the field, then the four 180-pixel bands) cut into the twenty
// pictures of the tile set. The field repeats every 960 pixels, so everything is
// periodic in x: outlines are sums of sines with whole periods in 960, and a shape
// near an edge is drawn again one period to the side. Units stand on the floor
// band (y 266 .. 505), which stays calm and mid-toned so that they read on it.
#include <math.h>

#include "gen/draws.h"
#include "gen/paint.h"

namespace {

// Wrapped shifts its copies by this width and Profile divides by it, so the shapes and the
// outlines repeat over the same distance.
const double W = 960;            // one period of the field
const double TOP = -140;         // world y of the drawing's first row
const double FLOOR_TOP = 266, FLOOR_BOTTOM = 505;

// A set of waves moves an outline by at most the sum of its amplitudes. kRampart adds up to 2.2 +
// 1.4 + 0.8 = 4.4, so a crest based at 243 stays within 238.6 and 247.4. The fixed heights used
// around an outline depend on that spread.
struct Wave {
    double amp, cycles, phase;   // cycles per 960 pixels: whole numbers keep the seam
};

// With whole cycles, x and x + 960 differ by whole turns of each sine and give the same y. Code
// that places things on an outline can therefore evaluate it at the original x or at a wrapped
// copy's x.
double Profile(double x, double base, const Wave* w, int n) {
    double y = base;
    for (int i = 0; i < n; i++) y += w[i].amp * sin(2 * M_PI * w[i].cycles * x / W + w[i].phase);
    return y;
}

// The region below (or above, when `below` is 0) a periodic outline.
void PathProfile(cairo_t* cr, double base, const Wave* w, int n, double to) {
    // The path starts 24 pixels left of the period and ends 24 right of it, so its upright sides
    // fall outside the picture. `to` is the y of the straight closing edge; a value greater than
    // the outline's gives the ground beneath it. The path is left current for the caller to fill
    // or clip.
    cairo_move_to(cr, -24, Profile(-24, base, w, n));
    for (double x = -20; x <= W + 24; x += 4) cairo_line_to(cr, x, Profile(x, base, w, n));
    cairo_line_to(cr, W + 24, to);
    cairo_line_to(cr, -24, to);
    cairo_close_path(cr);
}

// Fills the current path and uses it up, so a caller that needs the shape again must rebuild it.
// Stops are fractions of y0..y1: in DuskSky 0.5 lies at -140 + 0.5 * 345 = 32.5. Beyond either end
// cairo carries on the end colour, so a shape may be taller than its gradient.
void FillVertical(cairo_t* cr, double y0, double y1, const uint32_t* colours, const double* stops, int n) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    for (int i = 0; i < n; i++) {
        uint32_t c = colours[i];
        cairo_pattern_add_color_stop_rgb(g, stops[i], ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                                         (c & 0xFF) / 255.0);
    }
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this gives up only the local one.
    cairo_pattern_destroy(g);
}

// Calls draw(x) for x and for its copies one period to either side that can still
// show (shapes up to `reach` pixels wide around x).
template <class F> void Wrapped(double x, double reach, F draw) {
    // `reach` must cover the shape's extent to either side of x. With x = 5 and reach 10 the shape
    // is drawn at 5 and again at 965. Since draw may run twice, random numbers have to be taken
    // before the call, or from a fresh copy of the dice inside it; otherwise the two halves at the
    // seam would differ.
    draw(x);
    if (x - reach < 0) draw(x + W);
    if (x + reach > W) draw(x - W);
}

// 0 at the floor band's back edge, 1 at its front: things grow towards the viewer.
double DepthScale(double y) {
    // The factor returned runs from 0.65 at y 266 through 0.95 at mid-floor to 1.25 at y 505.
    // Clamping t keeps things placed slightly past the front edge, such as tufts down to 508, at
    // 1.25.
    double t = (y - FLOOR_TOP) / (FLOOR_BOTTOM - FLOOR_TOP);
    return 0.65 + 0.6 * (t < 0 ? 0 : t > 1 ? 1 : t);
}

void Stars(cairo_t* cr, uint32_t seed, int count, double y0, double y1, double alpha) {
    Dice d = {seed};
    for (int i = 0; i < count; i++) {
        double x = d.Range(0, W), y = d.Range(y0, y1), r = d.Range(0.5, 1.3);
        // Stars fade evenly to nothing at y1, where the bracket reaches 0, so the field of stars
        // has no hard lower edge. Halfway down, a star has at most half of `alpha`.
        double a = alpha * (1 - (y - y0) / (y1 - y0)) * d.Range(0.4, 1);
        Wrapped(x, 3, [&](double px) {
            cairo_arc(cr, px, y, r, 0, 2 * M_PI);
            SetRgb(cr, 0xFFF6E0, a);
            cairo_fill(cr);
        });
    }
}

// A grass tuft: a fan of blades from a base point, dark at the root, lit at the tips.
// The seed fixes its blades, so the copies of a tuft at the seam match.
void GrassTuft(cairo_t* cr, double x, double y, double s, uint32_t dark, uint32_t lit, uint32_t seed) {
    Dice dice = {seed};
    Dice* d = &dice;
    // The cast drops the fraction, so a draw of 2.7 gives 5 blades. The count comes from the
    // tuft's own dice and leaves the scene's dice untouched.
    int blades = 3 + (int)d->Range(0, 3);
    for (int b = 0; b < blades; b++) {
        // Leans are centred on the tuft: three blades get -2.2, 0 and 2.2 times s before the
        // random shift. The spread grows with the blade count and s, so the reach passed to
        // Wrapped by the callers has to grow with them.
        double lean = (b - (blades - 1) / 2.0) * 2.2 * s + d->Range(-1, 1);
        double h = s * d->Range(4, 8);
        cairo_move_to(cr, x - 1.2 * s + b * 0.8 * s, y);
        cairo_curve_to(cr, x + lean * 0.3, y - h * 0.5, x + lean * 0.7, y - h * 0.8, x + lean, y - h);
        cairo_line_to(cr, x + b * 0.8 * s, y);
        cairo_close_path(cr);
    }
    // The gradient spans 8 * s, the tallest blade possible, so a blade of only 4 * s stops at an
    // even mix of dark and lit. All the blades are one path and share this one fill.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y - 8 * s);
    cairo_pattern_add_color_stop_rgb(g, 0, ((dark >> 16) & 0xFF) / 255.0, ((dark >> 8) & 0xFF) / 255.0,
                                     (dark & 0xFF) / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 1, ((lit >> 16) & 0xFF) / 255.0, ((lit >> 8) & 0xFF) / 255.0,
                                     (lit & 0xFF) / 255.0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void Pebble(cairo_t* cr, double x, double y, double r, uint32_t lit, uint32_t shade) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, 0.6);
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    // Restoring before painting keeps the squashed path but drops the scale. The outline then has
    // an even thickness and the light runs in world coordinates.
    cairo_restore(cr);
    PaintPart(cr, 0.7, lit, shade, x - r, y + r * 0.1, x + r, y + r * 0.1);
}

// ==================================================================== dusk field
const Wave kMountains[] = {{16, 2, 0.3}, {9, 5, 1.1}, {5, 11, 2.4}, {2.5, 23, 0.7}};
// The hills vary by up to 14 about 200, so their lowest dip is at 214, just where DuskLand starts
// the far field. A larger amplitude would open a gap showing the hills' own fill further down.
const Wave kHills[] = {{7, 3, 2.0}, {5, 7, 0.4}, {2, 17, 1.3}};
const Wave kRampart[] = {{2.2, 4, 0.9}, {1.4, 9, 2.2}, {0.8, 19, 0.2}};
// Based at 512 and varying by 4, the lip stays between 508 and 516: in front of the unit band
// ending at 505, yet above y 522, where the floor's grass rectangle stops.
const Wave kFrontLip[] = {{2.5, 5, 1.7}, {1.5, 13, 0.6}};
const Wave kForeMound[] = {{6, 3, 0.2}, {3, 8, 1.9}, {1.5, 21, 0.5}};

void DuskSky(cairo_t* cr) {
    // The sky reaches down to y 260, well behind the land, so the mountains' uneven outline has
    // colour behind it everywhere. The gradient itself ends at 205.
    cairo_rectangle(cr, -24, TOP, W + 48, 260 - TOP);
    const uint32_t c[] = {0x262650, 0x3E3566, 0x7A4E78, 0xC26A6A, 0xF09A5E, 0xFAD08A};
    const double s[] = {0, 0.22, 0.5, 0.72, 0.88, 1};
    FillVertical(cr, TOP, 205, c, s, 6);
    Stars(cr, 11, 70, TOP, 10, 0.8);

    // Long cloud streaks lit from below by the low sun.
    Dice d = {29};
    for (int i = 0; i < 9; i++) {
        double x = d.Range(0, W), y = d.Range(-80, 120), len = d.Range(60, 150), th = d.Range(5, 11);
        // Warmth follows height: 0 at y -80, 0.5 at 20 and 1 at 120, so the clouds nearest the
        // horizon get the brightest rims.
        double warm = (y + 80) / 200;
        uint32_t body = MixRgb(0x4A3A66, 0x8A5A78, warm), rim = MixRgb(0xB0707A, 0xFFC888, warm);
        int lumps = 3 + (int)d.Range(0, 3);
        // Six places are enough even if the draw returns its upper bound, as 3 + 3 = 6. A wider
        // range of lumps needs larger arrays.
        double off[6], rad[6];
        for (int k = 0; k < lumps; k++) {
            off[k] = d.Range(-0.5, 0.5) * len;
            rad[k] = th * d.Range(0.6, 1.2);
        }
        // A lump's centre lies up to len / 2 from px and its half-width is len / 4, so the cloud
        // extends at most 0.75 * len, within the reach given.
        Wrapped(x, len, [&](double px) {
            // The first pass draws the rim colour 2.5 pixels lower, then the second lays the body
            // over it. What stays visible is a bright edge along the underside.
            for (int pass = 0; pass < 2; pass++) {
                for (int k = 0; k < lumps; k++) {
                    cairo_save(cr);
                    cairo_translate(cr, px + off[k], y + (pass ? 0 : 2.5));
                    // The radius cancels out: rad * len / (2.2 * rad) * 0.55 = len / 4. Lumps of
                    // one cloud are thus equally wide and differ only in height.
                    cairo_scale(cr, len / (2.2 * rad[k]) * 0.55, 1);
                    cairo_arc(cr, 0, 0, rad[k], 0, 2 * M_PI);
                    cairo_restore(cr);
                }
                SetRgb(cr, pass ? body : rim, pass ? 0.9 : 0.85);
                // The lumps are gathered in one path and filled once; separate translucent fills
                // would show darker patches where they overlap.
                cairo_fill(cr);
            }
        });
    }
}

// Layers go from far to near, each nearer one covering the lower part of the one behind. The
// two-stop array ms serves all three gradients.
void DuskLand(cairo_t* cr) {
    // Far mountains in the haze, then the nearer hills.
    PathProfile(cr, 162, kMountains, 4, 240);
    const uint32_t m[] = {0x7C6288, 0xA07A8C};
    const double ms[] = {0, 1};
    FillVertical(cr, 130, 215, m, ms, 2);
    PathProfile(cr, 200, kHills, 3, 260);
    const uint32_t h[] = {0x5A4E68, 0x5E5A5E};
    FillVertical(cr, 185, 230, h, ms, 2);

    // The far field reaching to the earthworks.
    cairo_rectangle(cr, -24, 214, W + 48, 60);
    const uint32_t f[] = {0x4C5238, 0x56653A};
    FillVertical(cr, 214, 262, f, ms, 2);

    // A line of trees along the far field.
    Dice d = {47};
    for (int i = 0; i < 46; i++) {
        double x = i * W / 46 + d.Range(-6, 6), r = d.Range(5, 10), y = 221 + d.Range(-2, 3);
        Wrapped(x, 14, [&](double px) {
            cairo_arc(cr, px, y - r * 0.6, r, 0, 2 * M_PI);
            cairo_arc(cr, px + r * 0.7, y - r * 0.2, r * 0.75, 0, 2 * M_PI);
            SetRgb(cr, 0x3A3E36);
            cairo_fill(cr);
            cairo_arc(cr, px - r * 0.3, y - r * 1.1, r * 0.45, 0, 2 * M_PI);
            SetRgb(cr, 0x5C5840, 0.7);
            cairo_fill(cr);
        });
    }
    // The strip from 219 to 225 overlaps the feet of the trees and closes the gaps between them
    // into one line of growth.
    cairo_rectangle(cr, -24, 219, W + 48, 6);
    SetRgb(cr, 0x3F4634);
    cairo_fill(cr);
}

// A sharpened stake from its foot, leaning `lean` pixels at the top.
void Stake(cairo_t* cr, double x, double y, double h, double lean, double w) {
    // Only the top is shifted by `lean`; the foot stays centred on x. The point starts 1.4 * w
    // below the tip, so a stake 4.4 wide tapers over its last 6.2 pixels.
    double tx = x + lean;
    double pts[] = {x - w / 2, y, x + w / 2, y, tx + w / 2, y - h + w * 1.4, tx, y - h, tx - w / 2, y - h + w * 1.4};
    PathPolygon(cr, pts, 5);
    PaintPart(cr, 0.9, 0x9A6E42, 0x684628, x, y, tx, y - h);
}

// The pole is stroked twice, the wide dark line first, so that a dark edge remains on both sides
// of the brown one. The flag flies to the right as far as x + 19, which the caller's reach of 24
// allows for.
void Pennant(cairo_t* cr, double x, double y) {
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y - 34);
    StrokeLine(cr, INK, 2.6);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y - 34);
    StrokeLine(cr, 0x8A6038, 1.2);
    double flag[] = {x + 1, y - 33, x + 19, y - 29, x + 13, y - 26, x + 18, y - 22, x + 1, y - 21};
    PathPolygon(cr, flag, 5);
    PaintPart(cr, 0.9, RED_HI, RED_SHADE, x, y - 27, x + 20, y - 27);
    cairo_arc(cr, x, y - 35, 1.6, 0, 2 * M_PI);
    PaintFlat(cr, 0.7, BRONZE_HI);
}

void DuskEarthworks(cairo_t* cr) {
    // Palisade stakes standing on the rampart's crest, in runs with gaps.
    Dice d = {83};
    for (int run = 0; run < 6; run++) {
        // A run starts at most 20 pixels into its 160-pixel slot and is at most 125 long, which
        // leaves a gap of 15 or more. The last one ends by 800 + 145 = 945.
        double start = run * 160 + d.Range(0, 20), len = d.Range(90, 125);
        for (double x = start; x < start + len; x += 6.5) {
            double crest = Profile(x, 243, kRampart, 3);
            double h = d.Range(14, 20), lean = d.Range(-1.5, 2.5);
            // The foot is set 3 pixels below the crest and the rampart is painted afterwards, so
            // the mound hides the cut-off ends. Height and lean are drawn outside the lambda to
            // keep both copies alike.
            Wrapped(x, 8, [&](double px) { Stake(cr, px, crest + 3, h, lean, 4.4); });
        }
        if (run % 2 == 0) {
            double px = start + len * 0.5;
            Wrapped(px, 24, [&](double p) { Pennant(cr, p, Profile(p, 243, kRampart, 3) + 1); });
        }
    }
    // The rampart: a mound of dug earth, lit along its crest, grass on top.
    PathProfile(cr, 243, kRampart, 3, 272);
    const uint32_t e[] = {0xA07650, 0x7E5A3A, 0x6A4E34, 0x5C6638};
    const double es[] = {0, 0.2, 0.75, 1};
    FillVertical(cr, 240, 272, e, es, 4);
    // The fill above used up the path, so the outline is laid again to serve as the clip for the
    // clods.
    PathProfile(cr, 243, kRampart, 3, 272);
    cairo_save(cr);
    cairo_clip(cr);
    for (int i = 0; i < 60; i++) {  // clods and stones in the bank
        double x = d.Range(0, W), y = d.Range(250, 266), r = d.Range(1, 2.6);
        uint32_t c = d.Next() < 0.5 ? 0x5A402A : 0xB08A5E;
        Wrapped(x, 4, [&](double px) {
            cairo_arc(cr, px, y, r, 0, 2 * M_PI);
            SetRgb(cr, c, 0.7);
            cairo_fill(cr);
        });
    }
    // A cairo clip can only be narrowed, so the saved state is brought back here. Otherwise the
    // grass would be cut off where it rises above the crest.
    cairo_restore(cr);
    for (int i = 0; i < 150; i++) {  // grass along the crest
        double x = d.Range(0, W), crest = Profile(x, 243, kRampart, 3) + d.Range(0, 3);
        // The seed is worked out once per tuft, before Wrapped, so both copies grow the same
        // blades. The unsigned product may overflow; it then wraps in a defined way.
        uint32_t seed = d.s * 2654435761u + 977u;
        Wrapped(x, 8, [&](double px) { GrassTuft(cr, px, crest + 2, 0.6, 0x4A5A2C, 0x9AA85A, seed); });
    }
}

void DuskFloor(cairo_t* cr) {
    // The grass of the floor band, warmer towards the viewer.
    cairo_rectangle(cr, -24, 262, W + 48, 260);
    const uint32_t g[] = {0x5C6C38, 0x66803E, 0x6E8A44};
    const double gs[] = {0, 0.55, 1};
    FillVertical(cr, 262, 515, g, gs, 3);

    // Mown strips, wider towards the front.
    double y = 268;
    // Strip heights grow by 2.2 each: 10, 12.2, 14.4 and so on. Only even ones are tinted, and the
    // last of these runs from 467 to 499. The strip that starts at 499 would pass the floor's
    // front edge but is odd, so it stays unpainted.
    for (int i = 0; y < FLOOR_BOTTOM; i++) {
        double h = 10 + i * 2.2;
        if (i % 2 == 0) {
            cairo_rectangle(cr, -24, y, W + 48, h);
            SetRgb(cr, 0xC8D890, 0.05);
            cairo_fill(cr);
        }
        y += h;
    }
    Dice d = {131};
    // Trampled earth where the fighting has worn the grass.
    for (int i = 0; i < 16; i++) {
        double x = d.Range(0, W), py = d.Range(280, 495), s = DepthScale(py);
        // Both radii take the depth factor, so a patch 64 wide and 9 high at the front becomes 80
        // by 11.25, and the same draw at the back 41.6 by 5.85.
        double rx = d.Range(24, 64) * s, ry = d.Range(4, 9) * s;
        Wrapped(x, rx + 4, [&](double px) {
            // The second ellipse is 65 percent of the first and lies on top of it, so the two
            // translucent fills add up to a more worn middle.
            for (int k = 0; k < 2; k++) {
                cairo_save(cr);
                cairo_translate(cr, px, py);
                cairo_scale(cr, rx * (1 - 0.35 * k), ry * (1 - 0.35 * k));
                cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
                cairo_restore(cr);
                SetRgb(cr, k ? 0x7A6440 : 0x7C7446, k ? 0.35 : 0.4);
                cairo_fill(cr);
            }
        });
    }
    // Two cart ruts along the field.
    for (int r = 0; r < 2; r++) {
        // The second rut's phase is shifted by only 0.2, so the pair runs nearly parallel, 13
        // pixels apart, without being exact copies.
        const Wave rut[] = {{3, 2, 0.4 + r * 0.2}, {1.5, 5, 1.0}};
        cairo_move_to(cr, -24, Profile(-24, 392 + r * 13, rut, 2));
        for (double x = -20; x <= W + 24; x += 6) cairo_line_to(cr, x, Profile(x, 392 + r * 13, rut, 2));
        StrokeLine(cr, 0x50602E, 2.2, 0.45);
        // The pale line follows the same waves 1.5 pixels lower, giving the rut a lit lower edge.
        // It must come after the dark stroke, which is wide enough to cover it.
        cairo_move_to(cr, -24, Profile(-24, 393.5 + r * 13, rut, 2));
        for (double x = -20; x <= W + 24; x += 6) cairo_line_to(cr, x, Profile(x, 393.5 + r * 13, rut, 2));
        StrokeLine(cr, 0x8E9A58, 1, 0.3);
    }
    // Tufts, pebbles and a few late flowers, sparse enough to keep the units clear.
    for (int i = 0; i < 330; i++) {
        double x = d.Range(0, W), py = d.Range(272, 508), s = DepthScale(py);
        uint32_t dark = MixRgb(0x3E5426, 0x48602A, d.Next()), lit = MixRgb(0x8EA44E, 0xB4B45E, d.Next());
        uint32_t seed = d.s * 2654435761u + 977u;
        // At the front s is 1.25, and a tuft of five blades leans at most 4.4 * 1.25 + 1 = 6.5
        // pixels sideways, inside the reach of 10.
        Wrapped(x, 10, [&](double px) { GrassTuft(cr, px, py, s, dark, lit, seed); });
    }
    for (int i = 0; i < 36; i++) {
        double x = d.Range(0, W), py = d.Range(280, 500), s = DepthScale(py), r = d.Range(1.2, 2.6) * s;
        Wrapped(x, 4, [&](double px) { Pebble(cr, px, py, r, 0xB0A88E, 0x7A7260); });
    }
    for (int i = 0; i < 40; i++) {
        double x = d.Range(0, W), py = d.Range(280, 500), s = DepthScale(py);
        uint32_t c = d.Next() < 0.5 ? 0xF4E09A : 0xF0F0E0;
        Wrapped(x, 3, [&](double px) {
            // The flower head sits 3 * s above its ground point, so it is lifted and enlarged by
            // the same depth factor.
            cairo_arc(cr, px, py - 3 * s, 1.1 * s, 0, 2 * M_PI);
            SetRgb(cr, c, 0.9);
            cairo_fill(cr);
        });
    }
}

// Needs to run after DuskFloor, since the trench covers the floor's straight lower edge with its
// wavy lip.
void DuskForeground(cairo_t* cr) {
    // The trench in front of the field: its grassy lip, the dug wall, the dark floor.
    PathProfile(cr, 512, kFrontLip, 2, 720);
    const uint32_t t[] = {0x6A4E32, 0x54402C, 0x3A2C20, 0x2A2018};
    const double ts[] = {0, 0.25, 0.7, 1};
    FillVertical(cr, 505, 620, t, ts, 4);
    Dice d = {173};
    for (int layer = 0; layer < 3; layer++) {  // strata in the trench wall
        // The layer number is added to the cycles as a whole number, giving 3, 4 and 5. A
        // fractional step would make the lines jump at the seam.
        const Wave s[] = {{2, 3.0 + layer, 0.5 * layer}, {1, 9, 1.2}};
        cairo_move_to(cr, -24, Profile(-24, 528 + 16 * layer, s, 2));
        for (double x = -20; x <= W + 24; x += 6) cairo_line_to(cr, x, Profile(x, 528 + 16 * layer, s, 2));
        StrokeLine(cr, 0x7E6040, 1.4, 0.35);
    }
    for (int i = 0; i < 200; i++) {  // grass hanging over the lip
        double x = d.Range(0, W);
        uint32_t seed = d.s * 2654435761u + 977u;
        Wrapped(x, 10, [&](double px) {
            // The root height is taken at px inside the lambda. The outline is periodic, so both
            // copies still sit equally deep, 3 pixels under the lip.
            GrassTuft(cr, px, Profile(px, 512, kFrontLip, 2) + 3, 1.0, 0x4A6028, 0x86A046, seed);
        });
    }
    // The near bank rising out of the trench, with a row of crossed stakes.
    Dice s = {191};
    for (int i = 0; i < 10; i++) {
        // Feet stand 6 pixels below the mound's outline and are covered when the mound is painted
        // next. These stakes have their own dice, so changing them leaves the grass drawn from d
        // as it was.
        double x = i * 96 + s.Range(0, 30), y = Profile(x, 632, kForeMound, 3) + 6;
        Wrapped(x, 30, [&](double px) {
            double a[] = {px - 18, y, px - 15, y + 4, px + 19, y - 30, px + 15, y - 33};
            double b[] = {px + 18, y, px + 15, y + 4, px - 19, y - 30, px - 15, y - 33};
            PathPolygon(cr, a, 4);
            PaintPart(cr, 1.2, 0x5A4028, 0x3A2818, px, y, px, y - 30);
            PathPolygon(cr, b, 4);
            PaintPart(cr, 1.2, 0x5A4028, 0x3A2818, px, y, px, y - 30);
        });
    }
    // This must follow the stakes to bury their feet. It closes at 730, ten pixels beyond the
    // drawing's lower edge, so that edge stays out of sight.
    PathProfile(cr, 632, kForeMound, 3, 730);
    const uint32_t f[] = {0x34402A, 0x262E1E, 0x1A1E14};
    const double fs[] = {0, 0.4, 1};
    FillVertical(cr, 615, 720, f, fs, 3);
    for (int i = 0; i < 140; i++) {
        double x = d.Range(0, W);
        uint32_t seed = d.s * 2654435761u + 977u;
        Wrapped(x, 14, [&](double px) {
            GrassTuft(cr, px, Profile(px, 632, kForeMound, 3) + 4, 1.6, 0x1E2616, 0x46562E, seed);
        });
    }
}

// ==================================================================== ruined arena
const Wave kRuinsLow[] = {{6, 3, 0.5}, {3, 8, 2.1}};
// The low ruins' top stays within 9 pixels of 150, above y 159. The far towers stand at 175, so
// their bases are hidden once these ruins are painted.
const Wave kWallTop[] = {{2, 6, 0.3}, {1, 15, 1.7}};
const Wave kPitLip[] = {{1.5, 4, 0.8}, {1, 11, 2.0}};
const Wave kCrags[] = {{14, 2, 1.4}, {8, 5, 0.2}, {4, 13, 2.2}};
const double WALL_TOP = 160;

void ArenaSky(cairo_t* cr) {
    cairo_rectangle(cr, -24, TOP, W + 48, 260 - TOP);
    const uint32_t c[] = {0x0C0C1C, 0x171630, 0x2A2440, 0x3A3448, 0x4A5648};
    const double s[] = {0, 0.3, 0.6, 0.85, 1};
    FillVertical(cr, TOP, 205, c, s, 5);
    Stars(cr, 7, 140, TOP, 120, 0.9);
    // Thin sickly mist banks.
    Dice d = {59};
    for (int i = 0; i < 7; i++) {
        double x = d.Range(0, W), y = d.Range(60, 170), len = d.Range(90, 200);
        Wrapped(x, len, [&](double px) {
            cairo_save(cr);
            cairo_translate(cr, px, y);
            // The unit circle becomes an ellipse len wide and 10 high. Its half-width is len / 2,
            // so the reach of len has room to spare.
            cairo_scale(cr, len / 2, 5);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            SetRgb(cr, 0x7A9A6A, 0.12);
            cairo_fill(cr);
        });
    }
}

// A ruined tower: a shaft with a broken top and a few dim green windows.
void RuinTower(cairo_t* cr, double x, double base, double w, double h, Dice* d, uint32_t tone) {
    double top = base - h;
    cairo_move_to(cr, x - w / 2, base);
    cairo_line_to(cr, x - w / 2, top + d->Range(0, 8));
    // The number of teeth, and so of random draws, differs between towers. Two copies of one tower
    // therefore match only if both start from the same dice state.
    int teeth = 3 + (int)d->Range(0, 3);
    for (int k = 1; k <= teeth; k++) {
        // A tooth takes two points, one at its middle and one at its end. The last end is exactly
        // x + w / 2, so the shaft's right side drops straight to the base.
        double tx = x - w / 2 + w * k / teeth;
        cairo_line_to(cr, tx - w / teeth * 0.5, top + d->Range(-6, 14));
        cairo_line_to(cr, tx, top + d->Range(0, 10));
    }
    cairo_line_to(cr, x + w / 2, base);
    cairo_close_path(cr);
    SetRgb(cr, tone);
    cairo_fill(cr);
    for (int k = 0; k < 3; k++) {
        double wy = top + 16 + k * d->Range(14, 22);
        // Windows closer than 10 pixels to the base are dropped, and about a third of the others
        // by chance. The random draw is skipped when the height test already holds, so the draws
        // used depend on the tower's height too.
        if (wy > base - 10 || d->Next() < 0.35) continue;
        cairo_rectangle(cr, x - 2 + d->Range(-w / 4, w / 4), wy, 3, 5);
        SetRgb(cr, 0x9ACC6A, 0.55);
        cairo_fill(cr);
    }
}

void ArenaRuins(cairo_t* cr) {
    PathProfile(cr, 120, kCrags, 3, 240);  // crags far behind, faint in the mist
    const uint32_t c[] = {0x262638, 0x34384A};
    const double cs[] = {0, 1};
    FillVertical(cr, 95, 180, c, cs, 2);
    Dice d = {97};
    for (int i = 0; i < 7; i++) {  // far towers
        double x = i * W / 7 + 50 + d.Range(-30, 30), w = d.Range(26, 48), h = d.Range(70, 130);
        // The dice state is saved before the tower is drawn, and each call of the lambda starts
        // from it, so the halves at the seam get the same broken top and windows.
        Dice copy = d;
        Wrapped(x, w, [&](double px) {
            Dice local = copy;
            RuinTower(cr, px, 175, w, h, &local, 0x1E1C2A);
        });
        // The tower used up numbers from a copy only, leaving d where it was. This step moves d on
        // before the next tower's position is drawn.
        d.Next();
    }
    PathProfile(cr, 150, kRuinsLow, 2, 240);
    SetRgb(cr, 0x2C2A36);
    cairo_fill(cr);
    for (int i = 0; i < 4; i++) {  // broken arches on the low ruins
        double x = i * 240 + 80 + d.Range(-20, 20);
        Wrapped(x, 40, [&](double px) {
            double y = Profile(px, 150, kRuinsLow, 2);
            cairo_rectangle(cr, px - 30, y - 30, 60, 34);
            // Starts the opening as a separate outline; without it cairo_arc_negative would add a
            // line from the rectangle's corner to the arc.
            cairo_new_sub_path(cr);
            cairo_arc_negative(cr, px, y - 6, 18, 0, M_PI);
            cairo_line_to(cr, px - 18, y + 4);
            cairo_line_to(cr, px + 18, y + 4);
            cairo_close_path(cr);
            // Under the even-odd rule the inner outline becomes a hole through the block, so what
            // lies behind shows through the arch.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            SetRgb(cr, 0x302E3C);
            cairo_fill(cr);
            // The winding rule has to come back, as later fills rely on overlapping shapes
            // merging, which even-odd would turn into holes.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        });
    }
}

void StoneBlockRow(cairo_t* cr, double y, double h, int count, double shift, uint32_t lit, uint32_t base,
                   uint32_t shade, Dice* d) {
    // The width is a fraction of the period, so `count` stones fill it exactly whatever the shift:
    // 16 stones are 60 wide. A stone pushed past the right edge by the shift is completed by its
    // copy on the left.
    double bw = W / count;
    for (int i = 0; i < count; i++) {
        double x = shift + i * bw;
        double tone = d->Range(-0.08, 0.08);
        // Wrapped gets the stone's centre, and the lambda works back to its left edge. The tone is
        // drawn beforehand, so a stone split by the seam has one shade.
        Wrapped(x + bw / 2, bw, [&](double cx) {
            double x0 = cx - bw / 2;
            cairo_rectangle(cr, x0 + 0.5, y + 0.5, bw - 1, h - 1);
            SetRgb(cr, ShadeRgb(base, 1 + tone));
            cairo_fill(cr);
            cairo_rectangle(cr, x0 + 0.5, y + 0.5, bw - 1, 2);
            SetRgb(cr, ShadeRgb(lit, 1 + tone));
            cairo_fill(cr);
            cairo_rectangle(cr, x0 + 0.5, y + h - 3, bw - 1, 2.5);
            SetRgb(cr, shade);
            cairo_fill(cr);
            // The joint is stroked on the full cell while the faces are inset by half a pixel, so
            // neighbours share one joint line instead of showing two.
            cairo_rectangle(cr, x0, y, bw, h);
            StrokeLine(cr, 0x24202C, 1.2);
        });
    }
}

void Brazier(cairo_t* cr, double x, double y) {
    // The glow goes down first so that it lies behind the bowl and flames.
    PaintGlow(cr, x, y - 22, 34, 0x8ADC5A, 0.35);
    double bowl[] = {x - 10, y - 16, x + 10, y - 16, x + 6, y - 8, x - 6, y - 8};
    PathPolygon(cr, bowl, 4);
    PaintPart(cr, 1.2, 0x7A7480, 0x4A4652, x, y, x, y - 16);
    double leg[] = {x - 2, y - 8, x + 2, y - 8, x + 4, y, x - 4, y};
    PathPolygon(cr, leg, 4);
    PaintFlat(cr, 1.0, 0x4A4652);
    for (int k = 0; k < 3; k++) {
        // The comparison counts as 0 or 1, making the middle flame 14 high and the outer two 11.
        // All three are one path, painted together below.
        double fx = x + (k - 1) * 4, fh = 14 - 3 * (k != 1);
        cairo_move_to(cr, fx - 4, y - 16);
        cairo_curve_to(cr, fx - 5, y - 16 - fh * 0.5, fx + 1, y - 16 - fh * 0.6, fx, y - 16 - fh);
        cairo_curve_to(cr, fx + 3, y - 16 - fh * 0.5, fx + 5, y - 18, fx + 4, y - 16);
        cairo_close_path(cr);
    }
    PaintPart(cr, 0.8, 0xD8F58A, 0x7AC040, x - 6, y - 20, x + 6, y - 20);
}

void Column(cairo_t* cr, double x, double base, double h, Dice* d) {
    double w = 14, top = base - h;
    cairo_move_to(cr, x - w / 2, base - 6);
    // The broken top takes exactly four random draws, in this order. ArenaWall moves its own dice
    // on by four steps after each column, so the two places belong together.
    cairo_line_to(cr, x - w / 2, top + d->Range(0, 5));
    cairo_line_to(cr, x - 2, top - d->Range(0, 5));
    cairo_line_to(cr, x + 2, top + d->Range(2, 7));
    cairo_line_to(cr, x + w / 2, top + d->Range(-3, 3));
    cairo_line_to(cr, x + w / 2, base - 6);
    cairo_close_path(cr);
    PaintPart(cr, 1.2, 0x9A94A2, 0x6A6474, x + 2, base, x + 2, top);
    for (int k = -1; k <= 1; k += 2) {  // flutes
        cairo_move_to(cr, x + k * 3, base - 8);
        cairo_line_to(cr, x + k * 3, top + 8);
        StrokeLine(cr, 0x5A5464, 1, 0.6);
    }
    // Drawn last, the plinth covers the shaft's lower end at base - 6 with its own top at base -
    // 7.
    cairo_rectangle(cr, x - w / 2 - 3, base - 7, w + 6, 7);  // plinth
    PaintPart(cr, 1.2, 0x8A8494, 0x5E5868, x, base, x, base - 7);
}

void ArenaWall(cairo_t* cr) {
    // The back wall of the arena: three courses of blocks under a broken crest.
    Dice d = {211};
    // The outline is used as a clip rather than filled: the straight rows of blocks below are
    // trimmed to the broken crest by it.
    PathProfile(cr, WALL_TOP, kWallTop, 2, 270);
    cairo_save(cr);
    cairo_clip(cr);
    // This backing starts at 144, above the highest crest at 157. It shows where the crest rises
    // over the first row of blocks, which begins at 158.
    cairo_rectangle(cr, -24, WALL_TOP - 16, W + 48, 130);
    SetRgb(cr, 0x3C3846);
    cairo_fill(cr);
    // The rows meet edge to edge: 158 + 26 = 184, + 26 = 210, + 27 = 237, + 29 = 266, the floor's
    // back edge. A changed height means moving the rows after it. The shifts keep joints from
    // lining up between neighbouring rows.
    StoneBlockRow(cr, 158, 26, 20, 12, 0x6E6876, 0x58525F, 0x423E4A, &d);
    StoneBlockRow(cr, 184, 26, 20, 0, 0x746E7C, 0x5C5666, 0x46424F, &d);
    StoneBlockRow(cr, 210, 27, 16, 30, 0x7A7482, 0x625C6C, 0x4A4654, &d);
    StoneBlockRow(cr, 237, 29, 12, 10, 0x807A88, 0x686272, 0x4E4A58, &d);
    // Arched gateways of the arena with a green glow behind them.
    for (int i = 0; i < 4; i++) {
        double x = i * 240 + 140;
        Wrapped(x, 30, [&](double px) {
            cairo_move_to(cr, px - 22, 266);
            cairo_line_to(cr, px - 22, 212);
            cairo_arc(cr, px, 212, 22, M_PI, 2 * M_PI);
            cairo_line_to(cr, px + 22, 266);
            cairo_close_path(cr);
            InkOutline(cr, 1.5);
            SetRgb(cr, 0x16141E);
            cairo_fill(cr);
            PaintGlow(cr, px, 246, 30, 0x86C85A, 0.3);
            cairo_arc(cr, px, 212, 28, M_PI, 2 * M_PI);  // the arch ring
            // The inner arc runs back the other way, so the path encloses just the band between
            // radius 22 and 28.
            cairo_arc_negative(cr, px, 212, 22, 2 * M_PI, M_PI);
            cairo_close_path(cr);
            PaintPart(cr, 1.2, 0x7E7888, 0x5E5868, px - 30, 190, px + 30, 212);
            // Six joints cut the half circle into seven equal stones. Angles run from M_PI at the
            // left over the top to 2 * M_PI at the right, as y points down.
            for (int k = 1; k < 7; k++) {  // its voussoir joints
                double a = M_PI + M_PI * k / 7;
                cairo_move_to(cr, px + cos(a) * 22, 212 + sin(a) * 22);
                cairo_line_to(cr, px + cos(a) * 28, 212 + sin(a) * 28);
            }
            StrokeLine(cr, 0x2A2632, 1.1);
        });
    }
    // The clip must be gone before the crest is stroked, since the line lies on the clip's edge
    // and would lose its upper half.
    cairo_restore(cr);
    cairo_move_to(cr, -24, Profile(-24, WALL_TOP, kWallTop, 2));
    for (double x = -20; x <= W + 24; x += 4) cairo_line_to(cr, x, Profile(x, WALL_TOP, kWallTop, 2));
    StrokeLine(cr, 0x9A94A4, 1.6, 0.6);
    // Broken columns and braziers before the wall.
    for (int i = 0; i < 8; i++) {
        double x = i * 120 + 40 + d.Range(-10, 10), h = d.Range(44, 92);
        Dice copy = d;
        Wrapped(x, 14, [&](double px) {
            Dice local = copy;
            Column(cr, px, 270, h, &local);
        });
        // Column drew from copies, so d is moved on here by four steps, one for each draw a column
        // makes.
        d.Next();
        d.Next();
        d.Next();
        d.Next();
    }
    for (int i = 0; i < 2; i++) {
        double x = 100 + i * 480;
        Wrapped(x, 40, [&](double px) { Brazier(cr, px, 268); });
    }
}

// A small bone lying on the floor.
void Bone(cairo_t* cr, double x, double y, double len, double angle) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, -len / 2, -0.9);
    cairo_line_to(cr, len / 2, -0.9);
    cairo_arc(cr, len / 2, -1.2, 1.5, -M_PI / 2, M_PI / 2);
    cairo_arc(cr, len / 2, 1.2, 1.5, -M_PI / 2, M_PI / 2);
    cairo_line_to(cr, -len / 2, 0.9);
    cairo_arc(cr, -len / 2, 1.2, 1.5, M_PI / 2, 3 * M_PI / 2);
    cairo_arc(cr, -len / 2, -1.2, 1.5, M_PI / 2, 3 * M_PI / 2);
    cairo_close_path(cr);
    // The rotation is dropped before painting, so bones are lit from the same side whatever their
    // angle.
    cairo_restore(cr);
    PaintPart(cr, 0.8, BONE, BONE_SHADE, x - len, y, x + len, y);
}

void Skull(cairo_t* cr, double x, double y) {
    cairo_arc(cr, x, y - 4, 4.2, 0, 2 * M_PI);
    // The jaw overlaps the round skull and both are painted as one path, so no outline runs
    // between them.
    cairo_rectangle(cr, x - 2.5, y - 2, 5, 3.5);
    PaintPart(cr, 0.9, BONE, BONE_SHADE, x + 4, y - 8, x - 4, y);
    cairo_arc(cr, x - 1.6, y - 4, 1.1, 0, 2 * M_PI);
    cairo_arc(cr, x + 1.8, y - 4, 1.1, 0, 2 * M_PI);
    SetRgb(cr, INK);
    cairo_fill(cr);
}

void ArenaFloor(cairo_t* cr) {
    cairo_rectangle(cr, -24, 264, W + 48, 250);
    SetRgb(cr, 0x4A4656);
    cairo_fill(cr);
    // Wide flagstones seen at a glancing angle: low courses at the back growing
    // towards the viewer, quiet joints. Each course's stone count divides the
    // period, so the joints repeat every 960 pixels.
    Dice d = {307};
    const int counts[] = {16, 14, 12, 12, 12, 10, 10, 10, 8, 8, 8, 8, 8, 6, 6};
    double y = 266;
    for (int row = 0; y < FLOOR_BOTTOM + 2; row++) {
        double h = 10 + row * 1.5;
        // The floor needs 13 rows, the last from 485 to 513, so the table has entries to spare.
        // The clamp repeats the final count if the rows ever run past it.
        int n = counts[row < 15 ? row : 14];
        double bw = W / n, shift = d.Range(0, bw);
        double t = (y - FLOOR_TOP) / (FLOOR_BOTTOM - FLOOR_TOP);
        uint32_t base = MixRgb(0x5E5868, 0x7C7684, t), lit = MixRgb(0x6E6878, 0x928C9A, t);
        for (int i = 0; i < n; i++) {
            // All the random values of a stone are taken before Wrapped, and even when it has no
            // crack or moss. Copies therefore match, and altering the crack or moss odds leaves
            // the other stones as they are.
            double tone = d.Range(-0.05, 0.05), cx = shift + i * bw + bw / 2;
            int cracked = d.Next() < 0.12, mossy = d.Next() < 0.25;
            double c0 = d.Range(0.2, 0.8), c1 = d.Range(0.2, 0.8), c2 = d.Range(-0.3, 0.3);
            Wrapped(cx, bw, [&](double px) {
                double x0 = px - bw / 2 + 0.8, x1 = px + bw / 2 - 0.8, y0 = y + 0.8, y1 = y + h - 0.4;
                PathRoundRect(cr, x0, y0, x1 - x0, y1 - y0, 2);
                SetRgb(cr, ShadeRgb(base, 1 + tone));
                cairo_fill(cr);
                cairo_rectangle(cr, x0 + 2, y0, x1 - x0 - 4, 1.2);
                SetRgb(cr, ShadeRgb(lit, 1 + tone), 0.8);
                cairo_fill(cr);
                if (cracked) {
                    // The crack's middle and lower points stray at most 0.09 of the stone's width
                    // from c0. With c0 between 0.2 and 0.8 they stay between 0.11 and 0.89, inside
                    // the stone.
                    cairo_move_to(cr, x0 + (x1 - x0) * c0, y0 + 1);
                    cairo_line_to(cr, x0 + (x1 - x0) * (c0 + c2 * 0.3), y0 + (y1 - y0) * 0.5);
                    cairo_line_to(cr, x0 + (x1 - x0) * (c0 + c2 * 0.1 + 0.06), y1 - 1);
                    StrokeLine(cr, 0x46424F, 1, 0.7);
                }
                if (mossy) {
                    cairo_save(cr);
                    // The moss is centred on the stone's lower edge. The next course is painted
                    // later and cuts off what reaches onto its stones.
                    cairo_translate(cr, x0 + (x1 - x0) * c1, y1 - 0.5);
                    cairo_scale(cr, bw * 0.16, 1.6 + row * 0.15);
                    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
                    cairo_restore(cr);
                    SetRgb(cr, SICK_GREEN_SHADE, 0.4);
                    cairo_fill(cr);
                }
            });
        }
        y += h;
    }
    // The shadow of the wall along the back of the floor.
    cairo_rectangle(cr, -24, 264, W + 48, 40);
    // Only the opacity changes, from 0.55 at y 264 to 0 at 304, where the rectangle ends, so the
    // shadow has no visible front edge. It is laid over the finished stones.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 264, 0, 304);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.08, 0.07, 0.12, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.08, 0.07, 0.12, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Scattered bones, sparse.
    for (int i = 0; i < 9; i++) {
        // Half a turn is enough for the angle, since a bone looks the same from either end.
        double x = d.Range(0, W), py = d.Range(285, 495), len = d.Range(5, 9) * DepthScale(py), a = d.Range(0, M_PI);
        Wrapped(x, 12, [&](double px) { Bone(cr, px, py, len, a); });
    }
    for (int i = 0; i < 3; i++) {
        double x = 170 + i * 320 + d.Range(-30, 30), py = d.Range(300, 480);
        Wrapped(x, 8, [&](double px) { Skull(cr, px, py); });
    }
}

void ArenaForeground(cairo_t* cr) {
    // A broken parapet at the floor's front edge, then the dark pit below.
    cairo_rectangle(cr, -24, 505, W + 48, 230);
    const uint32_t p[] = {0x2A2632, 0x1A1822, 0x0E0D14};
    const double ps[] = {0, 0.4, 1};
    FillVertical(cr, 505, 720, p, ps, 3);
    PaintGlow(cr, 240, 700, 260, 0x5A8A4A, 0.12);
    PaintGlow(cr, 720, 690, 220, 0x5A8A4A, 0.1);
    Dice d = {401};
    double x = 0;
    while (x < W) {  // parapet blocks, some missing, some fallen
        double bw = d.Range(34, 58), top = Profile(x, 512, kPitLip, 2) + d.Range(-2, 4);
        // The last block is fitted to end exactly at the period, and no remainder under 20 pixels
        // is left over. At x = 900 a width of 45 would end at 945, past 940, so the block becomes
        // 60 wide. This also ends the loop.
        if (x + bw > W - 20) bw = W - x;
        int broken = d.Next() < 0.25;
        double h = broken ? d.Range(8, 14) : d.Range(20, 28);
        double bx = x;
        Wrapped(bx + bw / 2, bw, [&](double cx) {
            double x0 = cx - bw / 2;
            // Sides go 14 pixels further down than h. The top is worked out once per block, so its
            // copy across the seam has the same height.
            cairo_move_to(cr, x0 + 1, top + h + 14);
            cairo_line_to(cr, x0 + 1, top + (broken ? 3 : 0));
            if (broken) {
                cairo_line_to(cr, x0 + bw * 0.4, top - 2);
                cairo_line_to(cr, x0 + bw * 0.6, top + 4);
            }
            cairo_line_to(cr, x0 + bw - 1, top + (broken ? 1 : 0));
            cairo_line_to(cr, x0 + bw - 1, top + h + 14);
            cairo_close_path(cr);
            PaintPart(cr, 1.4, 0x5E586A, 0x3E3A48, x0, top + 5, x0 + bw, top + 5);
            cairo_rectangle(cr, x0 + 2, top + 1, bw - 4, 2);
            SetRgb(cr, 0x8A8494, 0.8);
            cairo_fill(cr);
        });
        x += bw;
    }
    for (int i = 0; i < 22; i++) {  // rubble falling into the pit
        double rx = d.Range(0, W), ry = d.Range(560, 700), r = d.Range(5, 14);
        // Depth darkens the rubble: k is 0.125 at y 560 and 1 at 700, where the stones take the
        // darkest tones.
        double k = (ry - 540) / 160;
        Wrapped(rx, r + 2, [&](double px) {
            double pts[] = {px - r, ry, px - r * 0.6, ry - r * 0.7, px + r * 0.4, ry - r * 0.8, px + r, ry - r * 0.1,
                            px + r * 0.6, ry + r * 0.4, px - r * 0.5, ry + r * 0.4};
            PathPolygon(cr, pts, 6);
            PaintPart(cr, 1.0, MixRgb(0x4E4A5A, 0x1E1C26, k), MixRgb(0x34303E, 0x121018, k), px - r, ry - r, px + r,
                      ry + r);
        });
    }
}

}  // namespace

// ==================================================================== entry points
void DrawFieldDusk(cairo_t* cr, double w, double h, const std::string&) {
    // The later translation acts on points first, so it is in world units: y -140 lands on row 0
    // and y 720 on row h. The transform stays set on cr when the function returns.
    cairo_scale(cr, w / W, h / 860);
    cairo_translate(cr, 0, -TOP);
    DuskSky(cr);
    DuskLand(cr);
    // The floor comes before the earthworks because the rampart's foot, down to 272, has to cover
    // the floor's straight back edge at 262.
    DuskFloor(cr);
    DuskEarthworks(cr);
    DuskForeground(cr);
}

void DrawFieldArena(cairo_t* cr, double w, double h, const std::string&) {
    cairo_scale(cr, w / W, h / 860);
    cairo_translate(cr, 0, -TOP);
    ArenaSky(cr);
    ArenaRuins(cr);
    // The floor starts at 264 and the wall reaches 270, so the wall goes on afterwards to hide
    // that edge; its columns and braziers then stand on the paved floor.
    ArenaFloor(cr);
    ArenaWall(cr);
    ArenaForeground(cr);
}
