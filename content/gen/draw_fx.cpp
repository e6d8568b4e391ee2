// draw_fx.cpp - FX.mot: the shared effect set. Every effect is a short flip-book
// (content/data/fx.txt): each frame is drawn by one of these functions from the
// frame's time t (0 at the first frame, 1 at the last). Glows, sparks and light are
// drawn for additive blending (bright colours on transparency, no outline); solid
// things (coins, stars, hearts, rocks, bubbles) keep the house style's dark outline
// so that they read over any ground.
#include <math.h>

#include "gen/draws.h"
#include "gen/paint.h"

namespace {

double Clamp01(double v) {
    return v < 0 ? 0 : v > 1 ? 1 : v;
}

// 0 -> 1 -> 0 over the frames: bright in the middle of the effect.
double Swell(double t) {
    // The clamp keeps a phase outside 0..1 at zero brightness instead of a negative sine. Callers
    // that pass t * 0.9 + 0.1 start at sin(0.1 * pi), about 0.31, so that their first frame
    // already shows something.
    return sin(M_PI * Clamp01(t));
}

// Adds the outline to the path and leaves painting to the caller. The unit circle is scaled into
// an ellipse, and the matrix is restored before any stroke, so that the pen width stays even all
// round. The 0.01 floor matters because a zero scale cannot be inverted and would put the cairo
// context into an error state.
void Ellipse(cairo_t* cr, double x, double y, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx > 0.01 ? rx : 0.01, ry > 0.01 ? ry : 0.01);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void Star5(cairo_t* cr, double x, double y, double r, double turn) {
    for (int i = 0; i < 10; i++) {
        // Even points lie on the outer radius and odd ones at 0.45 of it. As y grows downward, the
        // -pi/2 puts the first tip straight up when turn is 0.
        double a = turn - M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * 0.45 : r;
        if (i == 0) cairo_move_to(cr, x + cos(a) * rr, y + sin(a) * rr);
        else cairo_line_to(cr, x + cos(a) * rr, y + sin(a) * rr);
    }
    cairo_close_path(cr);
}

void Heart(cairo_t* cr, double x, double y, double s) {
    // Starts at the bottom tip, runs up the left lobe to the notch at y - 0.35 * s, then mirrors
    // the same control points back down the right side.
    cairo_move_to(cr, x, y + s * 0.9);
    cairo_curve_to(cr, x - s * 1.3, y, x - s * 0.9, y - s * 1.0, x, y - s * 0.35);
    cairo_curve_to(cr, x + s * 0.9, y - s * 1.0, x + s * 1.3, y, x, y + s * 0.9);
    cairo_close_path(cr);
}

// Traces one tongue: up the left side to the tip, down the right, then back along a curve that
// sags a little below base to round the foot. sway shifts the tip fully and the sides partly,
// while the two base corners stay put, so the flame bends instead of sliding.
void Flame(cairo_t* cr, double x, double base, double w, double h, double sway) {
    cairo_move_to(cr, x - w / 2, base);
    cairo_curve_to(cr, x - w / 2, base - h * 0.45, x + sway - w * 0.15, base - h * 0.7, x + sway, base - h);
    cairo_curve_to(cr, x + sway * 0.3 + w * 0.2, base - h * 0.65, x + w / 2, base - h * 0.4, x + w / 2, base);
    cairo_curve_to(cr, x + w / 4, base + w * 0.25, x - w / 4, base + w * 0.25, x - w / 2, base);
    cairo_close_path(cr);
}

}  // namespace

// ---- 10: the self-destructor's aura, a pulsing ember-red glow around the body.
void DrawFxAura(cairo_t* cr, double w, double h, const std::string& arg) {
    double t = FrameTime(arg, nullptr, nullptr, nullptr);
    // pulse runs from 0.5 up to 1 and back, so the glow never goes out: its radius factor moves
    // between 0.9 and 1.0 and its alpha between 0.425 and 0.70.
    double cx = w / 2, cy = h * 0.5, pulse = 0.5 + 0.5 * Swell(t);
    PaintGlow(cr, cx, cy, w * 0.48 * (0.8 + 0.2 * pulse), 0xFF5A2A, 0.55 * pulse + 0.15);
    for (int k = 0; k < 6; k++) {  // embers swirling round
        // The embers sit 60 degrees apart and turn together by 144 degrees over the effect. The
        // sine term makes their distance from the centre wobble, with k putting them out of step
        // with one another.
        double a = k * M_PI / 3 + t * M_PI * 0.8, r = w * (0.3 + 0.06 * sin(k + t * 6));
        PaintGlow(cr, cx + cos(a) * r, cy + sin(a) * r * 0.9, 4.5, 0xFFC060, 0.8 * pulse);
    }
}

// ---- 16: the channel effect: motes of pale blue light spiralling up.
void DrawFxChannel(cairo_t* cr, double w, double h, const std::string& arg) {
    double t = FrameTime(arg, nullptr, nullptr, nullptr);
    double cx = w / 2, base = h * 0.83;
    PaintGlow(cr, cx, base, w * 0.35, 0x8AC8FF, 0.5 * (1 - t) + 0.1);
    for (int k = 0; k < 7; k++) {
        // The motes are spread a seventh of the climb apart, and fmod sends one that passes the
        // top back to the base. Mote 6, for example, starts at 6/7 and wraps at about t = 0.16.
        // The jump is not seen because Swell(p) is zero at both ends of the climb.
        double p = fmod(t * 0.9 + k / 7.0, 1.0);
        // The spiral narrows as it rises, from 0.32 * w at the base to 0.128 * w at the top.
        double a = k * 2.4 + p * 5, r = w * 0.32 * (1 - p * 0.6);
        double x = cx + cos(a) * r, y = base - p * h * 0.78;
        double fade = Swell(p) * (1 - t * 0.6);
        PaintGlow(cr, x, y, 5 - 2 * p, 0xCFEAFF, 0.9 * fade);
        cairo_arc(cr, x, y, 1.2, 0, 2 * M_PI);
        SetRgb(cr, WHITE, fade);
        cairo_fill(cr);
    }
}

// ---- 17: burning: tongues of flame licking up from the feet.
void DrawFxBurn(cairo_t* cr, double w, double h, const std::string& arg) {
    double t = FrameTime(arg, nullptr, nullptr, nullptr);
    double base = h * 0.9, life = 1 - 0.5 * t;
    PaintGlow(cr, w / 2, base - 6, w * 0.5, 0xFF7A20, 0.45 * life);
    const double xs[] = {0.3, 0.5, 0.7, 0.42, 0.6};
    for (int k = 0; k < 5; k++) {
        double ph = t * 2 * M_PI + k * 1.7;
        // The sine swings a tongue between 0.13 and 0.57 of h. The one at k == 1 stands in the
        // middle and is half as tall again, at most 0.855 * h, which keeps its tip inside the
        // canvas because base is at 0.9 * h. life lowers the whole fire to half height by the last
        // frame.
        double fh = h * (0.35 + 0.22 * sin(ph)) * (k == 1 ? 1.5 : 1.0) * life;
        double fw = w * 0.26, x = w * xs[k], sway = 2.5 * sin(ph * 1.3);
        // Three nested flames share one base and are painted from the largest and darkest to the
        // smallest and brightest; another order would bury the hot core. The inner ones sway less,
        // in keeping with their smaller size.
        Flame(cr, x, base, fw, fh, sway);
        SetRgb(cr, FIRE_SHADE, 0.85);
        cairo_fill(cr);
        Flame(cr, x, base, fw * 0.6, fh * 0.7, sway * 0.8);
        SetRgb(cr, FIRE, 0.95);
        cairo_fill(cr);
        Flame(cr, x, base, fw * 0.3, fh * 0.4, sway * 0.6);
        SetRgb(cr, FIRE_HI, 1);
        cairo_fill(cr);
    }
}

// ---- 18: poisoned: sickly green bubbles rising and bursting.
void DrawFxPoison(cairo_t* cr, double w, double h, const std::string& arg) {
    double t = FrameTime(arg, nullptr, nullptr, nullptr);
    const double xs[] = {0.32, 0.64, 0.46, 0.72, 0.28}, delays[] = {0, 0.3, 0.14, 0.46, 0.6};
    for (int k = 0; k < 5; k++) {
        // A bubble's whole life takes 1 / 1.6 = 0.625 of the effect, counted from its own delay.
        // The first is gone by t = 0.625, while the last, starting at 0.6, gets no further than p
        // = 0.64 and so does not reach its burst.
        double p = Clamp01((t - delays[k]) * 1.6);
        if (p <= 0) continue;
        double x = w * xs[k] + 2 * sin(p * 6 + k), y = h * 0.85 - p * h * 0.7;
        // The three base sizes are 3.4, 4.6 and 5.8, and a bubble swells from 0.6 to 1.2 times its
        // base size as it rises.
        double r = (3.4 + 1.2 * (k % 3)) * (0.6 + 0.6 * p);
        if (p >= 1) continue;
        // The last fifth of the climb replaces the bubble with the burst; from p = 1 on nothing is
        // drawn for it.
        if (p > 0.8) {  // bursting: a ring of droplets
            for (int i = 0; i < 5; i++) {
                double a = i * 2 * M_PI / 5;
                cairo_arc(cr, x + cos(a) * r * 1.4, y + sin(a) * r * 1.4, 0.9, 0, 2 * M_PI);
            }
            SetRgb(cr, POISON_HI, 0.9);
            cairo_fill(cr);
            continue;
        }
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        PaintPart(cr, 0.7, POISON, POISON_SHADE, x - r, y + r, x + r, y - r);
        cairo_arc(cr, x - r * 0.35, y - r * 0.35, r * 0.3, 0, 2 * M_PI);
        SetRgb(cr, POISON_HI);
        cairo_fill(cr);
    }
}

// A six-pointed ice crystal.
static void IceCrystal(cairo_t* cr, double x, double y, double r, double turn, double alpha) {
    // Three thin rhombi cross at the centre, 60 degrees apart. Each has two opposite tips at
    // distance r, which makes the six points, and a half-width of 0.22 * r.
    for (int i = 0; i < 3; i++) {
        double a = turn + i * M_PI / 3;
        double dx = cos(a) * r, dy = sin(a) * r, nx = -sin(a) * r * 0.22, ny = cos(a) * r * 0.22;
        double pts[] = {x - dx, y - dy, x + nx, y + ny, x + dx, y + dy, x - nx, y - ny};
        PathPolygon(cr, pts, 4);
    }
    cairo_save(cr);
    // The crystal is painted opaque into a temporary group, and the finished picture is then laid
    // down once with alpha. Fading outline and fill separately would let them show through each
    // other where they overlap. The path survives the push because cairo does not keep it in the
    // saved state, and the push and pop must stay paired inside the save and restore.
    cairo_push_group(cr);
    PaintPart(cr, 0.6, ICE_HI, ICE, x - r, y - r, x + r, y + r);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

// ---- 19: the ice chain: one link, a faceted crystal of ice that shimmers.
void DrawFxIceChain(cairo_t* cr, double w, double h, const std::string& arg) {
    double t = FrameTime(arg, nullptr, nullptr, nullptr);
    double cx = w / 2, cy = h / 2;
    PaintGlow(cr, cx, cy, w * 0.5, 0x9EDCF5, 0.35);
    // A hexagon pointed at the left and right ends, inset 2 pixels from the edges, with short flat
    // sides 8 pixels long at top and bottom.
    double link[] = {2, cy, cx - 4, 2, cx + 4, 2, w - 2, cy, cx + 4, h - 2, cx - 4, h - 2};
    PathPolygon(cr, link, 6);
    PaintPart(cr, 0.9, ICE, ICE_SHADE, 0, cy, w, cy);
    double facet[] = {cx - 4, 3.5, cx + 4, 3.5, w - 6, cy, cx, cy + 1};
    PathPolygon(cr, facet, 4);
    SetRgb(cr, ICE_HI, 0.9);
    cairo_fill(cr);
    // The glint goes from x = 5 to x = w - 5 over the frames, so it keeps clear of both points of
    // the link.
    double gx = 5 + (w - 10) * t;  // a glint running along the link
    PathTwinkle(cr, gx, cy - 2, 4, 1);
    SetRgb(cr, WHITE, 0.95);
    cairo_fill(cr);
}

// ---- 20: frozen: frost crystals glinting on and around the body.
void DrawFxFreeze(cairo_t* cr, double w, double h, const std::string& arg) {
    double t = FrameTime(arg, nullptr, nullptr, nullptr);
    // Frames are drawn by separate calls, so the seed is a constant: the crystals then keep their
    // places from one frame to the next.
    Dice d = {71};
    for (int k = 0; k < 7; k++) {
        // These three draws must come before the skip below. If a hidden crystal did not take its
        // numbers, the later ones would get different values and jump about between frames.
        double x = d.Range(w * 0.18, w * 0.82), y = d.Range(h * 0.15, h * 0.9), r = d.Range(4.5, 8);
        // The crystals appear one after another, 0.09 of phase apart. The first is over at t =
        // 0.625 and the seventh starts at about 0.34 and ends at about 0.96, so the last frame is
        // free of frost.
        double p = Clamp01(t * 1.6 - k * 0.09);
        double s = Swell(p);
        if (s <= 0.02) continue;
        IceCrystal(cr, x, y, r * (0.5 + 0.5 * s), k + t, s);
        PathTwinkle(cr, x + r * 0.6, y - r * 0.6, 3.5 * s, 0.7);
        SetRgb(cr, WHITE, s);
        cairo_fill(cr);
    }
}

// ---- 21: the ice breaks: shards bursting outward and falling, fading.
void DrawFxShatter(cairo_t* cr, double w, double h, const std::string& arg) {
    double t = FrameTime(arg, nullptr, nullptr, nullptr);
    double cx = w / 2, cy = h * 0.62;
    // The flash belongs to the first moments. The limit of 0.4 also keeps its alpha positive, as 1
    // - t * 2 would drop below zero after the halfway point.
    if (t < 0.4) PaintGlow(cr, cx, cy, w * 0.35 * (1 - t), 0xEAFBFF, 0.7 * (1 - t * 2));
    Dice d = {131};
    for (int k = 0; k < 10; k++) {
        // y grows downward, so angles from -pi to 0 point up and the extra 0.2 lets a few shards
        // leave slightly downward. The order of the draws here and at spin fixes each shard's look
        // across frames.
        double a = d.Range(-M_PI, 0.2) , v = d.Range(0.5, 1), r = d.Range(2.5, 5);
        double dist = w * 0.42 * v * t;
        // The shard flies outward at a steady speed while the squared term pulls it down, slowly
        // at first and by 18 pixels at t = 1. That drop is in pixels and does not scale with h.
        double x = cx + cos(a) * dist, y = cy + sin(a) * dist + 18 * t * t;
        double spin = d.Range(0, 3) + t * 4;
        // Three corners at unequal angles and distances (r, 0.5 * r and 0.8 * r) give a splinter
        // instead of a regular triangle.
        double sh[] = {x + cos(spin) * r, y + sin(spin) * r, x + cos(spin + 2.2) * r * 0.5,
                       y + sin(spin + 2.2) * r * 0.5, x + cos(spin + 3.6) * r * 0.8, y + sin(spin + 3.6) * r * 0.8};
        PathPolygon(cr, sh, 3);
        cairo_save(cr);
        cairo_push_group(cr);
        PaintPart(cr, 0.6, ICE_HI, ICE, x - r, y - r, x + r, y + r);
        cairo_pop_group_to_source(cr);
        // The shards fade to 0.2, not to zero, so they are still faintly there on the last frame.
        cairo_paint_with_alpha(cr, 1 - t * 0.8);
        cairo_restore(cr);
    }
}

// ---- 22: slowed: a cold blue spiral winding down round the body.
void DrawFxSlow(cairo_t* cr, double w, double h, const std::string& arg) {
    double t = FrameTime(arg, nullptr, nullptr, nullptr);
    double cx = w / 2, cy = h * 0.6, fade = Swell(t * 0.85 + 0.1);
    for (int k = 0; k < 2; k++) {
        // Two arms half a turn apart, both sweeping 270 degrees over the effect.
        double start = t * M_PI * 1.5 + k * M_PI;
        cairo_new_path(cr);
        for (int i = 0; i <= 20; i++) {
            // Twenty steps of 0.16 radians make an arm a little longer than half a turn, while its
            // radius shrinks from 0.42 * w to 0.18 * w. Flattening y by 0.45 makes it look like a
            // coil lying round the body, and the last term lifts its inner end by 8 pixels.
            double a = start + i * 0.16, r = w * (0.42 - i * 0.012);
            double x = cx + cos(a) * r, y = cy + sin(a) * r * 0.45 - i * 0.4;
            if (i == 0) cairo_move_to(cr, x, y);
            else cairo_line_to(cr, x, y);
        }
        StrokeLine(cr, 0x5AA2FF, 3.2, 0.55 * fade);
        cairo_new_path(cr);
        // Retraces the same arm for a thin pale core over the wide blue stroke. Both loops must
        // use the same formulas, or the core slips off its glow.
        for (int i = 0; i <= 20; i++) {
            double a = start + i * 0.16, r = w * (0.42 - i * 0.012);
            double x = cx + cos(a) * r, y = cy + sin(a) * r * 0.45 - i * 0.4;
            if (i == 0) cairo_move_to(cr, x, y);
            else cairo_line_to(cr, x, y);
        }
        StrokeLine(cr, 0xCFEAFF, 1.2, 0.9 * fade);
    }
}

// ---- 23: stunned: three yellow stars circling over the head.
void DrawFxStun(cairo_t* cr, double w, double h, const std::string& arg) {
    double t = FrameTime(arg, nullptr, nullptr, nullptr);
    double cx = w / 2, cy = h * 0.55;
    // The stars behind the head's line first, then those in front.
    for (int pass = 0; pass < 2; pass++) {
        for (int k = 0; k < 3; k++) {
            double a = t * 2 * M_PI * 0.8 + k * 2 * M_PI / 3;
            // A positive sine places the star lower on the flattened orbit, which reads as nearer.
            // Those stars wait for the second pass, so that they cover the far ones, and are drawn
            // larger.
            int front = sin(a) > 0;
            if (front != pass) continue;
            double x = cx + cos(a) * w * 0.36, y = cy + sin(a) * h * 0.22, r = front ? 4.4 : 3.4;
            Star5(cr, x, y, r, a);
            PaintPart(cr, 0.8, GOLD_HI, GOLD, x - r, y - r, x + r, y + r);
        }
    }
}

// ---- 24, 25, 26: hit sparks. a: a white-gold starburst; b: a crossed slash of
// orange light; c: a ring with radial streaks.
void DrawFxSpark(cairo_t* cr, double w, double h, const std::string& arg) {
    std::string v;
    double t = FrameTime(arg, nullptr, nullptr, &v);
    // The square root makes the spark shoot out and then slow down, while the squared term holds
    // the brightness back from fading: at t = 0.25 grow is already 0.725 and fade is still 0.95.
    // At the end fade is 0.2.
    double cx = w / 2, cy = h / 2, grow = 0.45 + 0.55 * sqrt(t), fade = 1 - 0.8 * t * t;
    if (v == "a") {
        PaintGlow(cr, cx, cy, w * 0.45 * grow, 0xFFE080, 0.7 * fade);
        for (int k = 0; k < 8; k++) {
            // Long and short rays alternate. They start a quarter of the way out, which leaves the
            // middle to the twinkle, and that shrinks while the rays grow.
            double a = k * M_PI / 4 + 0.2, len = w * (k % 2 ? 0.28 : 0.46) * grow;
            cairo_move_to(cr, cx + cos(a) * len * 0.25, cy + sin(a) * len * 0.25);
            cairo_line_to(cr, cx + cos(a) * len, cy + sin(a) * len);
            StrokeLine(cr, 0xFFF6D0, 2.6 * fade + 0.4, fade);
        }
        PathTwinkle(cr, cx, cy, w * 0.3 * (1 - t * 0.5), 2.5);
        SetRgb(cr, WHITE, fade);
        cairo_fill(cr);
    } else if (v == "b") {
        PaintGlow(cr, cx, cy, w * 0.4 * grow, 0xFF8A3A, 0.6 * fade);
        for (int k = 0; k < 2; k++) {
            // The two slashes lie 1.5 radians apart, close to a right angle but tilted, so the
            // cross does not look like a plus sign.
            double a = k ? -0.6 : 0.9, len = w * 0.48 * grow;
            // The wide orange stroke goes first and the narrow pale one on top of it, as a hot
            // core with a coloured edge.
            for (int s = 0; s < 2; s++) {
                cairo_move_to(cr, cx - cos(a) * len, cy - sin(a) * len);
                cairo_line_to(cr, cx + cos(a) * len, cy + sin(a) * len);
                StrokeLine(cr, s ? 0xFFF4C0 : 0xFF9A40, (s ? 1.6 : 4.5) * fade + 0.5, fade);
            }
        }
    } else {
        // Any variant other than "a" and "b" ends up here, not just "c".
        cairo_arc(cr, cx, cy, w * 0.42 * grow, 0, 2 * M_PI);
        StrokeLine(cr, 0xFFE8A0, 3 * fade + 0.5, fade);
        for (int k = 0; k < 12; k++) {
            // The streaks stay inside the ring, which has a radius of 0.42 * w * grow. They are
            // gathered into one path and stroked together after the loop.
            double a = k * M_PI / 6, r0 = w * 0.18 * grow, r1 = w * 0.36 * grow;
            cairo_move_to(cr, cx + cos(a) * r0, cy + sin(a) * r0);
            cairo_line_to(cr, cx + cos(a) * r1, cy + sin(a) * r1);
        }
        StrokeLine(cr, 0xFFFFFF, 1.4 * fade + 0.3, fade);
        PaintGlow(cr, cx, cy, w * 0.2, 0xFFFFE0, 0.9 * fade);
    }
}

// ---- 28, 54: marks over a body. a: a red target reticle closing in; b: a
// violet hex sigil pulsing.
void DrawFxMark(cairo_t* cr, double w, double h, const std::string& arg) {
    std::string v;
    double t = FrameTime(arg, nullptr, nullptr, &v);
    double cx = w / 2, cy = h / 2;
    if (v == "a") {
        // The reticle closes from 0.44 * w to 0.30 * w. Its alpha starts at about 0.52, peaks at 1
        // and ends at 0.3, so the mark stays visible throughout.
        double r = w * (0.44 - 0.14 * t), a = 0.3 + 0.7 * Swell(t * 0.9 + 0.1);
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        StrokeLine(cr, INK, 3.2, a);
        // The circle is traced again for the red line. Being 1.6 wide over 3.2 of ink, it leaves a
        // dark edge of 0.8 on either side.
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        StrokeLine(cr, RED_HI, 1.6, a);
        for (int k = 0; k < 4; k++) {
            double ang = k * M_PI / 2 + t * 0.8;
            cairo_move_to(cr, cx + cos(ang) * (r - 5), cy + sin(ang) * (r - 5));
            cairo_line_to(cr, cx + cos(ang) * (r + 3), cy + sin(ang) * (r + 3));
        }
        StrokeLine(cr, INK, 3.6, a);
        // The same four ticks once more, for red over ink. Their angles and lengths must match the
        // loop above, or the outline becomes uneven.
        for (int k = 0; k < 4; k++) {
            double ang = k * M_PI / 2 + t * 0.8;
            cairo_move_to(cr, cx + cos(ang) * (r - 5), cy + sin(ang) * (r - 5));
            cairo_line_to(cr, cx + cos(ang) * (r + 3), cy + sin(ang) * (r + 3));
        }
        StrokeLine(cr, RED_HI, 1.8, a);
        cairo_arc(cr, cx, cy, 1.8, 0, 2 * M_PI);
        PaintFlat(cr, 0.6, RED_HI);
    } else {
        double s = Swell(t), r = w * (0.3 + 0.1 * s);
        PaintGlow(cr, cx, cy, w * 0.5, 0xA36BE0, 0.45 * s + 0.1);
        cairo_new_path(cr);
        for (int k = 0; k < 6; k++) {
            // The first corner points up at t = 0, and the hexagon then turns by 0.6 radians. The
            // triangles inside turn by the same amount the other way.
            double a = -M_PI / 2 + k * M_PI / 3 + t * 0.6;
            if (k == 0) cairo_move_to(cr, cx + cos(a) * r, cy + sin(a) * r);
            else cairo_line_to(cr, cx + cos(a) * r, cy + sin(a) * r);
        }
        cairo_close_path(cr);
        StrokeLine(cr, 0xE0C8FF, 1.6, 0.4 + 0.6 * s);
        for (int k = 0; k < 2; k++) {  // two triangles inside
            cairo_new_path(cr);
            for (int i = 0; i < 3; i++) {
                // The k * pi / 3 term turns the second triangle upside down against the first, so
                // the pair forms a six-pointed star.
                double a = -M_PI / 2 + k * M_PI / 3 + i * 2 * M_PI / 3 - t * 0.6;
                if (i == 0) cairo_move_to(cr, cx + cos(a) * r * 0.7, cy + sin(a) * r * 0.7);
                else cairo_line_to(cr, cx + cos(a) * r * 0.7, cy + sin(a) * r * 0.7);
            }
            cairo_close_path(cr);
            StrokeLine(cr, 0xC8A0FF, 1.1, 0.4 + 0.6 * s);
        }
    }
}

// ---- 32: a gold coin spinning on the ground, eight frames of one turn.
void DrawFxCoin(cairo_t* cr, double w, double h, const std::string& arg) {
    int k = 0, n = 1;
    FrameTime(arg, &k, &n, nullptr);
    // The angle comes from k / n and not from t, because t reaches 1 on the last frame and would
    // repeat the first one. With eight frames the last stands at 315 degrees, and the step back to
    // frame 0 is as large as the others.
    double a = 2 * M_PI * k / n, squeeze = fabs(cos(a));
    // The width follows the cosine of the turn but keeps at least 0.12 * r, so that the coin seen
    // edge-on still shows a rim. At 45 degrees rx is about 0.74 * r.
    double cx = w / 2, cy = h * 0.45, r = w * 0.4, rx = r * (0.12 + 0.88 * squeeze);
    Ellipse(cr, cx, h - 2, r * 0.8, 1.4);  // its shadow
    SetRgb(cr, INK, 0.35);
    cairo_fill(cr);
    Ellipse(cr, cx, cy, rx, r);
    PaintPart(cr, 0.8, GOLD, GOLD_SHADE, cx + rx, cy - r, cx - rx, cy + r);
    // The inner ring and the shine would be squashed into a smear on a nearly edge-on coin. In an
    // eight-frame turn this leaves them out at k = 2 and k = 6.
    if (squeeze > 0.3) {
        Ellipse(cr, cx, cy, rx * 0.6, r * 0.6);
        StrokeLine(cr, GOLD_SHADE, 0.9);
        Ellipse(cr, cx - rx * 0.25, cy - r * 0.3, rx * 0.2, r * 0.2);
        SetRgb(cr, GOLD_HI);
        cairo_fill(cr);
    }
}

// ---- 57: a yellow twinkle: a four-pointed star that flares and fades.
void DrawFxTwinkle(cairo_t* cr, double w, double h, const std::string& arg) {
    double t = FrameTime(arg, nullptr, nullptr, nullptr);
    // Starts at about 0.31, peaks near t = 0.44 and dies out at t = 1.
    double cx = w / 2, cy = h / 2, s = Swell(t * 0.9 + 0.1);
    PaintGlow(cr, cx, cy, w * 0.5 * s, 0xFFE070, 0.7 * s);
    PathTwinkle(cr, cx, cy, w * 0.48 * s, 1.6 * s + 0.2);
    SetRgb(cr, 0xFFF6C0, s);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, M_PI / 4);
    PathTwinkle(cr, 0, 0, w * 0.22 * s, 0.8 * s + 0.1);
    // Restoring here undoes the rotation but keeps the path already traced under it. The colour is
    // set afterwards because a restore would bring back the earlier source.
    cairo_restore(cr);
    SetRgb(cr, WHITE, s);
    cairo_fill(cr);
}

// ---- 58: the appearance's ring: a golden ring spreading over the ground.
void DrawFxRing(cairo_t* cr, double w, double h, const std::string& arg) {
    double t = FrameTime(arg, nullptr, nullptr, nullptr);
    // The ring starts at a quarter of its size and spreads fast, then slows; it still has 0.15 of
    // its brightness at the end.
    double cx = w / 2, cy = h / 2, grow = 0.25 + 0.75 * sqrt(t), fade = 1 - t * 0.85;
    PaintGlow(cr, cx, cy, w * 0.3 * grow, 0xFFE8A0, 0.5 * fade);
    for (int k = 0; k < 2; k++) {
        // The second ring follows inside the first at three quarters of its size, thinner and
        // paler.
        double g = grow * (1 - 0.25 * k);
        Ellipse(cr, cx, cy, w * 0.46 * g, h * 0.42 * g);
        StrokeLine(cr, k ? 0xFFFFF0 : 0xFFC850, (k ? 1.4 : 3.6) * fade + 0.4, fade);
    }
}

// ---- 59: the appearance's column of light rising from the ground.
void DrawFxColumn(cairo_t* cr, double w, double h, const std::string& arg) {
    double t = FrameTime(arg, nullptr, nullptr, nullptr);
    // The column is at full height by t = 0.45 and starts to fade at 0.55, so it stands complete
    // for a moment in between. The fade then reaches zero exactly at t = 1.
    double cx = w / 2, base = h - 4, rise = Clamp01(t * 2.2), fade = t < 0.55 ? 1 : 1 - (t - 0.55) / 0.45;
    double top = base - (h - 8) * rise, bw = w * (0.2 + 0.2 * Swell(t));
    // Runs across the column: clear at both sides and brightest in the middle, which gives it soft
    // edges. bw is half the column's width.
    cairo_pattern_t* g = cairo_pattern_create_linear(cx - bw, 0, cx + bw, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.85, 0.4, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 0.97, 0.82, 0.85 * fade);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.85, 0.4, 0);
    cairo_rectangle(cr, cx - bw, top, 2 * bw, base - top);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The context took its own reference in cairo_set_source, so this releases just the one held
    // here; without it the pattern would leak on every frame.
    cairo_pattern_destroy(g);
    // Fades in over the top 24 pixels. Below them the last colour carries on to the ground, since
    // cairo pads a gradient past its end stops by default.
    cairo_pattern_t* v = cairo_pattern_create_linear(0, top, 0, top + 24);  // soft top
    cairo_pattern_add_color_stop_rgba(v, 0, 1, 1, 0.9, 0.0);
    cairo_pattern_add_color_stop_rgba(v, 1, 1, 1, 0.9, 0.5 * fade);
    cairo_rectangle(cr, cx - bw * 0.4, top, bw * 0.8, base - top);
    cairo_set_source(cr, v);
    cairo_fill(cr);
    cairo_pattern_destroy(v);
    PaintGlow(cr, cx, base, w * 0.5, 0xFFE8A0, 0.6 * fade);
}

// ---- 60: the appearance's sparkles drifting up around the figure.
void DrawFxSparkles(cairo_t* cr, double w, double h, const std::string& arg) {
    double t = FrameTime(arg, nullptr, nullptr, nullptr);
    Dice d = {613};
    for (int k = 0; k < 9; k++) {
        double x0 = d.Range(w * 0.12, w * 0.88), y0 = d.Range(h * 0.5, h * 0.95), delay = d.Range(0, 0.4);
        // A sparkle lives for 0.6 of the effect. Delays go up to 0.4, so even the latest one
        // finishes by t = 1.
        double p = Clamp01((t - delay) / 0.6);
        double s = Swell(p);
        if (s < 0.05) continue;
        double x = x0 + 3 * sin(p * 5 + k), y = y0 - p * h * 0.45, r = d.Range(3.5, 6.5) * s;
        PaintGlow(cr, x, y, r * 1.8, 0xFFE070, 0.6 * s);
        PathTwinkle(cr, x, y, r, 0.9);
        SetRgb(cr, 0xFFFBE0, s);
        cairo_fill(cr);
    }
}

// ---- 66: a burrower moving underground: a heaving mound of earth with cracks.
void DrawFxBurrow(cairo_t* cr, double w, double h, const std::string& arg) {
    double t = FrameTime(arg, nullptr, nullptr, nullptr);
    // The mound heaves one and a half times over the effect, between 0.6 and 1.0 of its full
    // height.
    double cx = w / 2, base = h * 0.85, heave = 0.8 + 0.2 * sin(t * 2 * M_PI * 1.5);
    cairo_move_to(cr, 2, base);
    // The curve reaches three quarters of its control points' height, so the crest is at about
    // 0.41 * h * heave. The middle crack starts just below that, at 0.4 * h * heave.
    cairo_curve_to(cr, cx - w * 0.3, base - h * 0.55 * heave, cx + w * 0.3, base - h * 0.55 * heave, w - 2, base);
    cairo_close_path(cr);
    PaintPart(cr, 0.9, 0x8A6440, 0x5C4028, cx, base - h * 0.4, cx, base);
    for (int k = 0; k < 3; k++) {
        double x = cx - 8 + k * 8;
        cairo_move_to(cr, x, base - h * 0.4 * heave);
        // k - 1 is -1, 0 and 1, so the outer cracks lean away from the middle one, which runs
        // straight down.
        cairo_line_to(cr, x + 2 * (k - 1), base - h * 0.22);
        cairo_line_to(cr, x + 3 * (k - 1), base - 2);
    }
    StrokeLine(cr, INK, 0.9, 0.8);
    Dice d = {666};
    for (int k = 0; k < 4; k++) {  // clods jumping off the top
        // The clods are a quarter of a cycle apart and start again from the crest when fmod wraps.
        // The angles point upward, and the 14 * p * p term below brings a clod back down.
        double a = d.Range(-2.6, -0.5), p = fmod(t + k * 0.25, 1.0);
        double x = cx + cos(a) * 10 * p, y = base - h * 0.45 + sin(a) * 10 * p + 14 * p * p;
        cairo_arc(cr, x, y, 1.4, 0, 2 * M_PI);
        PaintFlat(cr, 0.5, 0x7A5634);
    }
}

// ---- 67: a puff of dust at the feet, spreading and thinning.
void DrawFxDust(cairo_t* cr, double w, double h, const std::string& arg) {
    double t = FrameTime(arg, nullptr, nullptr, nullptr);
    double base = h * 0.85, fade = 1 - t;
    for (int k = 0; k < 5; k++) {
        double dir = (k - 2) * 0.5, r = (3.5 + 4 * t) * (k == 2 ? 1.3 : 1);
        // The 0.1 under the root keeps the puffs apart on the first frame already. k == 2 counts
        // as 1 or 0 here, so the larger middle puff is the one that lifts.
        double x = w / 2 + dir * w * 0.45 * sqrt(t + 0.1), y = base - r * 0.6 - 6 * t * (k == 2);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        SetRgb(cr, 0xC8B08A, 0.75 * fade);
        cairo_fill(cr);
        cairo_arc(cr, x - r * 0.3, y - r * 0.3, r * 0.5, 0, 2 * M_PI);
        SetRgb(cr, 0xE8D8B8, 0.6 * fade);
        cairo_fill(cr);
    }
}

// ---- 68: emergence: the ground bursts, rocks fly and dark smoke rolls up.
void DrawFxEmerge(cairo_t* cr, double w, double h, const std::string& arg) {
    double t = FrameTime(arg, nullptr, nullptr, nullptr);
    double cx = w / 2, base = h * 0.88;
    // The smoke goes down first, so that the torn ground and the rocks are painted over it.
    for (int k = 0; k < 5; k++) {  // smoke
        double r = (6 + 10 * t) * (0.7 + 0.1 * k), x = cx + (k - 2) * 7 * (0.5 + t), y = base - 6 - t * h * 0.45 * (0.6 + 0.1 * k);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        SetRgb(cr, MixRgb(0x6A6470, 0x3A3644, k / 4.0), 0.65 * (1 - t));
        cairo_fill(cr);
    }
    // The opening starts at 0.3 of its size and is fully torn by t = 1/3.
    double crack = 0.3 + 0.7 * Clamp01(t * 3);  // the torn ground
    Ellipse(cr, cx, base, w * 0.38 * crack, 4 * crack);
    PaintFlat(cr, 0.9, 0x2A2018);
    Dice d = {680};
    for (int k = 0; k < 8; k++) {  // rocks and clods
        double a = d.Range(-2.8, -0.35), v = d.Range(0.6, 1.0), r = d.Range(2, 4.2);
        double p = Clamp01(t * 1.2);
        // Launch speed against a squared fall. A rock thrown straight up with v = 0.6 is back at
        // ground level at p = 0.45 / 0.55, about 0.82, or t = 0.68; with v = 1 it is still in the
        // air at the end.
        double x = cx + cos(a) * w * 0.45 * v * p, y = base + sin(a) * h * 0.75 * v * p + h * 0.55 * p * p;
        // A rock that has come down past the ground line vanishes. Its random numbers are already
        // drawn by then, so the remaining rocks keep their paths.
        if (y > base + 2) continue;
        double pts[] = {x - r, y, x - r * 0.3, y - r, x + r, y - r * 0.4, x + r * 0.5, y + r * 0.7};
        PathPolygon(cr, pts, 4);
        PaintPart(cr, 0.8, 0x8A7A66, 0x5A4C3E, x - r, y - r, x + r, y + r);
    }
}

// ---- 69: charmed: pink hearts rising and fading.
void DrawFxCharm(cairo_t* cr, double w, double h, const std::string& arg) {
    double t = FrameTime(arg, nullptr, nullptr, nullptr);
    for (int k = 0; k < 3; k++) {
        // The hearts follow each other 0.15 of phase apart; the third reaches p = 1 just at t = 1,
        // so none is cut off while still bright.
        double p = Clamp01(t * 1.3 - k * 0.15);
        double s = Swell(p);
        if (s < 0.05) continue;
        double x = w * (0.3 + 0.2 * k) + 2.5 * sin(p * 6 + k), y = h * 0.85 - p * h * 0.65, r = (5.2 + 1.2 * (k % 2)) * (0.6 + 0.4 * s);
        Heart(cr, x, y, r);
        cairo_save(cr);
        // Grouped as in IceCrystal, so that the outline and the fill fade as one picture.
        cairo_push_group(cr);
        PaintPart(cr, 0.8, CHARM, CHARM_SHADE, x - r, y - r, x + r, y + r);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, s);
        cairo_restore(cr);
    }
}

// ---- 70, 71, 74: balls in flight, moving left with their trail behind (right).
// fire: a burning ball with flames streaming; poison: a green glob dripping;
// stone: a plain iron ball with speed lines.
void DrawFxBall(cairo_t* cr, double w, double h, const std::string& arg) {
    std::string v;
    int k = 0, n = 1;
    FrameTime(arg, &k, &n, &v);
    // Phase from the frame number, as for the coin, so that the wobble closes when the flight
    // loops.
    double ph = 2 * M_PI * k / n;
    // The fire and poison balls sit at x = 12 to leave room for the trail on their right; "stone"
    // is centred instead.
    double cx = v == "stone" ? w / 2 : 12, cy = h / 2;
    if (v == "fire") {
        PaintGlow(cr, cx, cy, 12, 0xFF8A3A, 0.6);
        // Drawn from the far end inward, so that the larger, brighter blobs cover the smaller
        // ones: i = 3 has radius 2.2 and alpha 0.40, i = 0 has 5.5 and 0.85.
        for (int i = 3; i >= 0; i--) {  // the trail
            double x = cx + 4 + i * 4.5, r = 5.5 - i * 1.1, y = cy + 1.5 * sin(ph + i);
            cairo_arc(cr, x, y, r, 0, 2 * M_PI);
            SetRgb(cr, i > 1 ? FIRE_SHADE : FIRE, 0.85 - 0.15 * i);
            cairo_fill(cr);
        }
        cairo_arc(cr, cx, cy, 6, 0, 2 * M_PI);
        SetRgb(cr, FIRE);
        cairo_fill(cr);
        cairo_arc(cr, cx - 1, cy - 1, 3.6, 0, 2 * M_PI);
        SetRgb(cr, FIRE_HI);
        cairo_fill(cr);
    } else if (v == "poison") {
        for (int i = 3; i >= 1; i--) {
            // Drops further back are smaller and hang lower, by 0.6 pixel per step, as if they
            // were falling off the glob.
            double x = cx + 3 + i * 4.5, y = cy + 1.2 * sin(ph + i) + i * 0.6, r = 3.4 - i * 0.7;
            cairo_arc(cr, x, y, r, 0, 2 * M_PI);
            PaintFlat(cr, 0.6, i > 1 ? POISON_SHADE : POISON);
        }
        // Width and height change by the same amount in opposite directions, so the glob wobbles
        // without seeming to grow.
        Ellipse(cr, cx, cy, 6.2 + 0.5 * sin(ph), 5.6 - 0.5 * sin(ph));
        PaintPart(cr, 0.9, POISON, POISON_SHADE, cx - 6, cy + 6, cx + 6, cy - 6);
        cairo_arc(cr, cx - 2, cy - 2, 1.8, 0, 2 * M_PI);
        SetRgb(cr, POISON_HI);
        cairo_fill(cr);
    } else {
        for (int i = 0; i < 3; i++) {
            double y = cy - 3 + i * 3;
            cairo_move_to(cr, cx + 5, y);
            // The line ends alternate between w - 1 and w - 3 with the parity of i + k, which
            // makes the speed lines flicker from frame to frame.
            cairo_line_to(cr, w - 1 - 2 * ((i + k) % 2), y);
        }
        StrokeLine(cr, 0xE8E4DA, 1, 0.7);
        cairo_arc(cr, cx - 2, cy, 5, 0, 2 * M_PI);
        PaintPart(cr, 0.9, STEEL, STEEL_SHADE, cx - 7, cy - 5, cx + 3, cy + 5);
        cairo_arc(cr, cx - 3.5, cy - 1.5, 1.5, 0, 2 * M_PI);
        SetRgb(cr, STEEL_HI);
        cairo_fill(cr);
    }
}

// ---- 73: a shock burst: a white-blue ring snapping outward with a flash.
void DrawFxShock(cairo_t* cr, double w, double h, const std::string& arg) {
    double t = FrameTime(arg, nullptr, nullptr, nullptr);
    double cx = w / 2, cy = h / 2, grow = 0.2 + 0.8 * sqrt(t), fade = 1 - t;
    // The flash is over by half time; the test also keeps its alpha from going negative.
    if (t < 0.5) PaintGlow(cr, cx, cy, w * 0.3, 0xE0F0FF, 0.9 * (1 - 2 * t));
    cairo_arc(cr, cx, cy, w * 0.44 * grow, 0, 2 * M_PI);
    StrokeLine(cr, 0x8AC8FF, 4 * fade + 0.4, fade);
    // The ring is traced again at the same radius, for a thin white core over the blue stroke.
    cairo_arc(cr, cx, cy, w * 0.44 * grow, 0, 2 * M_PI);
    StrokeLine(cr, WHITE, 1.5 * fade + 0.3, fade);
}
