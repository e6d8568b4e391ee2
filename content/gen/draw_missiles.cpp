// draw_missiles.cpp - the pictures of the magic that fighters release: arrows,
// javelins, thrown axes and bodies, clouds, orbs, bolts, spikes from the ground,
// rings and the champion's skill effects. They live in group 1 of the caster's
// motion set, which only the magic's drawing reads. Each flies left (the way an
// unmirrored caster faces) with its trail behind it on the right; an animated one
// gets "K/N" (frame K of N) first in its argument, and "K/N:VARIANT" where one
// drawing serves several casters.
#include <math.h>
#include <stdlib.h>

#include "gen/castart.h"
#include "gen/draws.h"
#include "gen/paint.h"

namespace {

const double INK_W = 0.8;
const uint32_t WOOD_HI = 0xB8844E;

double Phase(const std::string& arg, int* k, int* n) {
    return FrameTime(arg, k, n, nullptr);
}

}  // namespace

// An arrow, w x h about its middle, head to the left: plain (grey fletching) or
// long (a longbow's arrow, red fletching).
void DrawMissArrow(cairo_t* cr, double w, double h, const std::string& arg) {
    Look l = ParseLook(arg);
    double cy = h / 2;
    Line(cr, 4, cy, w - 3, cy, INK, 2.2);
    Line(cr, 4, cy, w - 3, cy, WOOD_HI, 1.0);
    double head[] = {0.6, cy, 5.6, cy - 2.2, 4.6, cy, 5.6, cy + 2.2};
    PathPolygon(cr, head, 4);
    PaintFlat(cr, 0.5, STEEL);
    uint32_t f = l.Has("long") ? RED : ASH;
    for (int s = -1; s <= 1; s += 2) {
        double fl[] = {w - 8, cy, w - 1, cy + s * 2.6, w - 3, cy};
        PathPolygon(cr, fl, 3);
        PaintFlat(cr, 0.4, f);
    }
}

// A javelin in flight, w x h about its middle, point to the left.
void DrawMissJavelin(cairo_t* cr, double w, double h, const std::string& arg) {
    double cy = h / 2;
    Line(cr, 7, cy, w - 1, cy, INK, 2.4);
    Line(cr, 7, cy, w - 1, cy, WOOD_HI, 1.2);
    double head[] = {0.6, cy, 8, cy - 1.8, 9, cy, 8, cy + 1.8};
    PathPolygon(cr, head, 4);
    PaintPart(cr, 0.5, STEEL_HI, STEEL, 0, cy, 9, cy);
    cairo_rectangle(cr, w * 0.55, cy - 1.2, 3, 2.4);
    PaintFlat(cr, 0.3, RED);
}

// A thrown axe, w x h about its centre, haft across the picture and the head at
// the upper left; the stored turns make it spin.
void DrawMissAxe(cairo_t* cr, double w, double h, const std::string& arg) {
    Look l = ParseLook(arg);
    Palette p = PaletteOf(l);
    Line(cr, w * 0.3, h * 0.3, w - 2, h - 2, INK, 3.2);
    Line(cr, w * 0.3, h * 0.3, w - 2, h - 2, WOOD_HI, 1.8);
    cairo_move_to(cr, w * 0.42, h * 0.18);
    cairo_curve_to(cr, w * 0.2, -1, -1, h * 0.2, 1, h * 0.48);
    cairo_line_to(cr, w * 0.2, h * 0.46);
    cairo_close_path(cr);
    PaintPart(cr, INK_W, p.metalHi, p.metal, 0, h * 0.5, w * 0.5, 0);
}

// A poison cloud standing over its victim, frame K of N: puffs swelling up from the
// ground and thinning out.
void DrawMissCloud(cairo_t* cr, double w, double h, const std::string& arg) {
    int k, n;
    double t = Phase(arg, &k, &n);
    Dice d = {(uint32_t)(91 + k)};
    double grow = 0.5 + 0.6 * sin(t * M_PI * 0.9 + 0.3), fade = t < 0.7 ? 1.0 : 1.0 - (t - 0.7) / 0.35;
    for (int i = 0; i < 7; i++) {
        double x = w * (0.2 + 0.6 * i / 6.0) + d.Range(-2, 2), y = h * 0.75 - d.Range(0, h * 0.45) * grow;
        double r = (4 + d.Range(0, 5)) * grow;
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        SetRgb(cr, i % 2 ? POISON : POISON_SHADE, 0.75 * fade);
        cairo_fill(cr);
    }
    for (int i = 0; i < 4; i++) {
        double x = w * (0.25 + 0.5 * i / 3.0), y = h * (0.5 - 0.3 * t) + d.Range(-3, 3);
        cairo_arc(cr, x, y, 1.4 + d.Range(0, 1.2), 0, 2 * M_PI);
        SetRgb(cr, POISON_HI, 0.9 * fade);
        cairo_fill(cr);
    }
}

// An ice orb, w x h about its centre: a pale blue crystal ball with frost motes
// trailing behind (right).
void DrawMissOrb(cairo_t* cr, double w, double h, const std::string& arg) {
    double cx = w * 0.4, cy = h / 2, r = h * 0.3;
    PaintGlow(cr, cx, cy, r * 2.2, ICE, 0.7);
    for (int i = 0; i < 3; i++) {
        cairo_arc(cr, cx + r + 2 + i * 3.4, cy + (i % 2 ? 1.6 : -1.2), 1.4 - i * 0.3, 0, 2 * M_PI);
        SetRgb(cr, ICE_HI, 0.8);
        cairo_fill(cr);
    }
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    PaintPart(cr, INK_W, ICE_HI, ICE, cx - r, cy + r, cx + r, cy - r);
    PathTwinkle(cr, cx - r * 0.3, cy - r * 0.3, r * 0.6, r * 0.15);
    SetRgb(cr, WHITE);
    cairo_fill(cr);
}

// A fireball, w x h, the ball at the left and its flames streaming right.
void DrawMissFireball(cairo_t* cr, double w, double h, const std::string& arg) {
    double cx = h / 2 + 1, cy = h / 2, r = h * 0.34;
    PaintGlow(cr, cx, cy, r * 2.4, FIRE, 0.7);
    cairo_move_to(cr, cx, cy - r);
    cairo_curve_to(cr, cx + w * 0.4, cy - r * 1.2, w * 0.8, cy - r * 0.2, w - 1, cy);
    cairo_curve_to(cr, w * 0.8, cy + r * 0.4, cx + w * 0.4, cy + r * 1.2, cx, cy + r);
    cairo_close_path(cr);
    SetRgb(cr, FIRE_SHADE, 0.85);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    PaintPart(cr, 0.6, FIRE_HI, FIRE, cx - r, cy + r, cx + r, cy - r);
    cairo_arc(cr, cx - r * 0.2, cy - r * 0.2, r * 0.45, 0, 2 * M_PI);
    SetRgb(cr, WHITE, 0.85);
    cairo_fill(cr);
}

// A bolt of healing flame, w x h: a golden-white flame point with a soft tail.
void DrawMissBolt(cairo_t* cr, double w, double h, const std::string& arg) {
    double cy = h / 2;
    PaintGlow(cr, h * 0.5, cy, h * 0.9, GOLD, 0.7);
    cairo_move_to(cr, 1, cy);
    cairo_curve_to(cr, 4, cy - h * 0.45, w * 0.5, cy - h * 0.2, w - 1, cy);
    cairo_curve_to(cr, w * 0.5, cy + h * 0.2, 4, cy + h * 0.45, 1, cy);
    cairo_close_path(cr);
    SetRgb(cr, GOLD, 0.9);
    cairo_fill(cr);
    PathEllipse(cr, h * 0.45, cy, h * 0.3, h * 0.2);
    SetRgb(cr, WHITE);
    cairo_fill(cr);
}

// A golden wave from the standard bearer's banner, w x h: a crescent, its bright
// edge in front (left).
void DrawMissWave(cairo_t* cr, double w, double h, const std::string& arg) {
    for (int i = 0; i < 3; i++) {
        double in = i * 2.6;
        cairo_new_path(cr);
        cairo_move_to(cr, w - 1 - in, 1 + in);
        cairo_curve_to(cr, 1 + in, h * 0.2, 1 + in, h * 0.8, w - 1 - in, h - 1 - in);
        cairo_curve_to(cr, w * 0.5 + in, h * 0.7, w * 0.5 + in, h * 0.3, w - 1 - in, 1 + in);
        cairo_close_path(cr);
        SetRgb(cr, i == 0 ? GOLD_SHADE : i == 1 ? GOLD : GOLD_HI, 0.55 + 0.15 * i);
        cairo_fill(cr);
    }
}

// A thrown skeleton curled into a ball, w x h about its centre: a skull, knees and
// ribs; rot (the grave giant's rotting skeleton) or bomber (a bone bomber with its
// keg and a burning fuse).
void DrawMissBody(cairo_t* cr, double w, double h, const std::string& arg) {
    Look l = ParseLook(arg);
    int bomber = l.Has("bomber");
    Palette p = PaletteOf(l);
    double cx = w / 2, cy = h / 2;
    cairo_arc(cr, cx + 1, cy + 1, w * 0.36, 0, 2 * M_PI);
    PaintPart(cr, INK_W, p.bone, p.boneShade, cx - 8, cy + 8, cx + 8, cy - 8);
    for (int i = 0; i < 3; i++) {
        cairo_arc(cr, cx + 2, cy + 2, w * 0.12 + i * 2.2, M_PI * 0.1, M_PI * 0.9);
        StrokeLine(cr, ShadeRgb(p.boneShade, 0.6), 1.0);
    }
    cairo_arc(cr, cx - w * 0.15, cy - h * 0.12, w * 0.2, 0, 2 * M_PI);  // the skull
    PaintPart(cr, INK_W, p.boneHi, p.bone, cx - 8, cy, cx, cy - 8);
    Dot(cr, cx - w * 0.22, cy - h * 0.14, 1.3, INK);
    PaintBone(cr, cx + w * 0.05, cy + h * 0.28, cx + w * 0.36, cy - h * 0.05, 2.0, 1.5, p);
    if (bomber) {
        PathRoundRect(cr, cx, cy - h * 0.05, w * 0.32, h * 0.3, 2);
        PaintPart(cr, INK_W, 0x5A4E46, 0x3A322C, cx, cy + h * 0.25, cx + w * 0.3, cy);
        PaintGlow(cr, cx + w * 0.4, cy - h * 0.2, 3.6, FIRE, 0.9);
        Dot(cr, cx + w * 0.4, cy - h * 0.2, 1.0, FIRE_HI);
    } else {
        for (int i = 0; i < 3; i++) Dot(cr, cx + (i - 1) * 4, cy + h * 0.2, 1.2, POISON);
    }
}

// Dust thrown up where a body lands, frame K of N.
void DrawMissDust(cairo_t* cr, double w, double h, const std::string& arg) {
    int k, n;
    double t = Phase(arg, &k, &n);
    Dice d = {(uint32_t)(17 + k)};
    for (int i = 0; i < 8; i++) {
        double a = M_PI * (0.05 + 0.9 * i / 7.0), r = (3 + 10 * t) * (0.7 + d.Range(0, 0.5));
        double x = w / 2 + cos(a) * r * 1.8, y = h - 2 - sin(a) * r;
        cairo_arc(cr, x, y, 2 + 3 * (1 - t), 0, 2 * M_PI);
        SetRgb(cr, i % 2 ? 0xB8A888 : 0x8E7E64, 0.8 * (1 - t));
        cairo_fill(cr);
    }
}

// The champion's sword blast, w x h: a tall crescent of white-gold light, its
// bright edge in front (left).
void DrawMissBlast(cairo_t* cr, double w, double h, const std::string& arg) {
    PaintGlow(cr, w * 0.35, h / 2, h * 0.45, GOLD, 0.5);
    for (int i = 0; i < 3; i++) {
        double in = i * 2.4;
        cairo_new_path(cr);
        cairo_move_to(cr, w - 2 - in * 0.5, 1 + in);
        cairo_curve_to(cr, 1 + in, h * 0.15, 1 + in, h * 0.85, w - 2 - in * 0.5, h - 1 - in);
        cairo_curve_to(cr, w * 0.55 + in, h * 0.7, w * 0.55 + in, h * 0.3, w - 2 - in * 0.5, 1 + in);
        cairo_close_path(cr);
        SetRgb(cr, i == 0 ? 0xE07A2A : i == 1 ? 0xFFD27A : 0xFFFFF0, 0.6 + 0.15 * i);
        cairo_fill(cr);
    }
}

// The champion's thrown spear, w x h about its middle, point to the left; "glow"
// for the heart-seeking spear wrapped in red light.
void DrawMissSpear(cairo_t* cr, double w, double h, const std::string& arg) {
    Look l = ParseLook(arg);
    double cy = h / 2;
    if (l.Has("glow")) {
        for (int i = 0; i < 3; i++) {
            cairo_move_to(cr, 6 + i * 8, cy);
            cairo_line_to(cr, w - 1, cy - 2.6 + i * 2.6);
            StrokeLine(cr, RED_HI, 1.4, 0.6);
        }
        PaintGlow(cr, 8, cy, 8, RED_HI, 0.8);
    }
    Line(cr, 9, cy, w - 1, cy, INK, 2.6);
    Line(cr, 9, cy, w - 1, cy, WOOD_HI, 1.4);
    double head[] = {0.6, cy, 9, cy - 2.4, 11, cy, 9, cy + 2.4};
    PathPolygon(cr, head, 4);
    PaintPart(cr, 0.6, STEEL_HI, STEEL, 0, cy, 11, cy);
    cairo_rectangle(cr, 10, cy - 1.6, 3, 3.2);
    PaintFlat(cr, 0.4, BRONZE);
    cairo_rectangle(cr, w * 0.55, cy - 1.4, 4, 2.8);
    PaintFlat(cr, 0.4, RED);
}

// The fire spear falling from the sky, w x h, point down at (w / 2, h - 3), flames
// streaming up behind it.
void DrawMissFireSpear(cairo_t* cr, double w, double h, const std::string& arg) {
    double cx = w / 2;
    cairo_move_to(cr, cx - w * 0.45, h * 0.2);
    cairo_curve_to(cr, cx - w * 0.4, h * 0.6, cx - 2, h * 0.75, cx, h - 6);
    cairo_curve_to(cr, cx + 2, h * 0.75, cx + w * 0.4, h * 0.6, cx + w * 0.45, h * 0.2);
    cairo_curve_to(cr, cx + 1, h * 0.35, cx - 1, h * 0.35, cx - w * 0.45, h * 0.2);
    SetRgb(cr, FIRE, 0.85);
    cairo_fill(cr);
    PaintGlow(cr, cx, h - 10, w * 0.7, FIRE_HI, 0.8);
    Line(cr, cx, 2, cx, h - 10, INK, 2.6);
    Line(cr, cx, 2, cx, h - 10, WOOD_HI, 1.4);
    double head[] = {cx, h - 1, cx - 2.4, h - 10, cx, h - 12, cx + 2.4, h - 10};
    PathPolygon(cr, head, 4);
    PaintPart(cr, 0.6, FIRE_HI, FIRE, cx, h - 12, cx, h);
}

// The fire spear's burst where it lands, frame K of N: a ring of flame rising from
// the ground and dying down, embers flying.
void DrawMissFireBurst(cairo_t* cr, double w, double h, const std::string& arg) {
    int k, n;
    double t = Phase(arg, &k, &n);
    Dice d = {(uint32_t)(41 + k)};
    double cx = w / 2, base = h - 4, height = h * (0.4 + 0.55 * sin(M_PI * (0.25 + 0.75 * t)));
    PaintGlow(cr, cx, base - 6, w * 0.5, FIRE, 0.7 * (1 - 0.6 * t));
    for (int i = 0; i < 9; i++) {
        double x = cx + (i - 4) * w * 0.1 + d.Range(-2, 2), top = base - height * (0.5 + d.Range(0, 0.5)) *
                                                                           (1 - fabs(i - 4) / 6.0);
        cairo_move_to(cr, x - 4, base);
        cairo_curve_to(cr, x - 5, base - (base - top) * 0.5, x + 1, top + 6, x, top);
        cairo_curve_to(cr, x + 2, top + 6, x + 5, base - (base - top) * 0.5, x + 4, base);
        cairo_close_path(cr);
        SetRgb(cr, i % 2 ? FIRE_SHADE : FIRE, 0.9);
        cairo_fill(cr);
    }
    for (int i = 0; i < 5; i++) {
        double x = cx + d.Range(-w * 0.3, w * 0.3), y = base - height * d.Range(0.2, 0.6);
        cairo_move_to(cr, x - 2, base);
        cairo_curve_to(cr, x - 2, y + 4, x, y + 2, x, y);
        cairo_curve_to(cr, x, y + 2, x + 2, y + 4, x + 2, base);
        cairo_close_path(cr);
        SetRgb(cr, FIRE_HI, 0.95);
        cairo_fill(cr);
    }
    for (int i = 0; i < 6; i++) {
        cairo_arc(cr, cx + d.Range(-w * 0.45, w * 0.45), base - height * d.Range(0.6, 1.1), 1.2, 0, 2 * M_PI);
        SetRgb(cr, FIRE_HI, 0.9);
        cairo_fill(cr);
    }
}

// The typhoon, frame K of N: a funnel of pale wind and dust, narrow at the ground
// (h - 2) and wide at the top, its streaks turning.
void DrawMissTornado(cairo_t* cr, double w, double h, const std::string& arg) {
    int k, n;
    Phase(arg, &k, &n);
    double cx = w / 2, base = h - 2;
    for (int i = 0; i < 10; i++) {
        double y = base - (i + 0.5) * (h - 4) / 10.0, half = 3 + (base - y) * (w * 0.45 - 3) / (h - 4);
        double sway = sin(i * 0.9 + k * 1.6) * 2.0;
        PathEllipse(cr, cx + sway, y, half, 2.6 + i * 0.2);
        SetRgb(cr, i % 2 ? 0xD8E4E8 : 0xA8B8C0, 0.55);
        cairo_fill(cr);
        cairo_move_to(cr, cx + sway - half, y);
        cairo_curve_to(cr, cx + sway - half * 0.3, y + 2.4, cx + sway + half * 0.3, y + 2.4, cx + sway + half, y);
        StrokeLine(cr, WHITE, 1.0, 0.8);
    }
    Dice d = {(uint32_t)(5 + k)};
    for (int i = 0; i < 6; i++) {
        cairo_arc(cr, cx + d.Range(-w * 0.4, w * 0.4), d.Range(6, h - 8), 1.2, 0, 2 * M_PI);
        SetRgb(cr, 0x8E7E64, 0.9);
        cairo_fill(cr);
    }
}

// Spikes bursting from the ground, frame K of N, standing on (w / 2, h - 2).
// "K/4:ice": a frost chain's link: a spike bursting up in a spray of chips, at
// full height, cracking, shattered to shards. "K/4:snare": a bone snare: a hump of
// turned earth with the tips of its teeth showing, the jaws flung open, shut high,
// sinking back.
void DrawMissSpikes(cairo_t* cr, double w, double h, const std::string& arg) {
    int k, n;
    std::string variant;
    FrameTime(arg, &k, &n, &variant);
    double cx = w / 2, base = h - 2;
    Dice d = {(uint32_t)(29 + k)};
    auto spike = [&](double x, double lean, double height, double half, uint32_t hi, uint32_t lo) {
        double tip[] = {x - half, base, x + lean, base - height, x + half, base};
        PathPolygon(cr, tip, 3);
        PaintPart(cr, INK_W, hi, lo, x + lean, base - height, x, base);
    };
    if (variant == "ice") {
        static const double kHeight[] = {0.45, 0.95, 0.9, 0};
        double top = (h - 4) * kHeight[k < 0 ? 0 : k > 3 ? 3 : k];
        PathEllipse(cr, cx, base, w * 0.42, 2.2);  // frost on the ground
        SetRgb(cr, ICE, k == 3 ? 0.35 : 0.6);
        cairo_fill(cr);
        if (k == 3) {
            for (int i = 0; i < 7; i++) {
                double x = cx + d.Range(-w * 0.4, w * 0.4), y = base - d.Range(0, h * 0.35);
                double s3[] = {x, y - 3, x + 2, y, x - 1.5, y + 1.5};
                PathPolygon(cr, s3, 3);
                PaintFlat(cr, 0.4, i % 2 ? ICE_HI : ICE);
            }
            PathTwinkle(cr, cx - 2, base - h * 0.3, 3.5, 0.8);
            SetRgb(cr, WHITE, 0.9);
            cairo_fill(cr);
            return;
        }
        PaintGlow(cr, cx, base - top * 0.5, w * 0.5, ICE, 0.45);
        spike(cx + 4, 2, top * 0.55, 3, ICE, ICE_SHADE);
        spike(cx - 1, -1, top, 5, ICE_HI, ICE);
        if (k == 2) {
            cairo_move_to(cr, cx - 2, base - top * 0.8);
            cairo_line_to(cr, cx + 1, base - top * 0.55);
            cairo_line_to(cr, cx - 2, base - top * 0.3);
            StrokeLine(cr, WHITE, 0.9, 0.9);
        }
        if (k == 0) {
            for (int i = 0; i < 5; i++) Dot(cr, cx + d.Range(-w * 0.45, w * 0.45), base - d.Range(2, h * 0.5), 1.1, ICE_HI);
        } else {
            PathTwinkle(cr, cx - 2, base - top * 0.85, 3.0, 0.7);
            SetRgb(cr, WHITE, 0.9);
            cairo_fill(cr);
        }
        return;
    }
    // The snare: earth below, bone teeth.
    const uint32_t EARTH = 0x6E5236, EARTH_SHADE = 0x4A3622;
    Palette p = PaletteOf(ParseLook("|rot"));
    double hump = k == 0 ? 5 : k == 3 ? 4 : 3;
    cairo_move_to(cr, cx - w * 0.45, base);
    cairo_curve_to(cr, cx - w * 0.3, base - hump * 1.4, cx + w * 0.3, base - hump * 1.4, cx + w * 0.45, base);
    cairo_close_path(cr);
    PaintPart(cr, INK_W, EARTH, EARTH_SHADE, cx - w * 0.4, base - hump, cx + w * 0.4, base);
    static const double kSpread[] = {0, 1.0, 0.25, 0.4}, kRise[] = {0.12, 0.7, 0.9, 0.3};
    int kk = k < 0 ? 0 : k > 3 ? 3 : k;
    double rise = (h - 4) * kRise[kk];
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < 3; i++) {
            double x = cx + side * (3 + i * 5.5);
            double lean = -side * (1 - kSpread[kk]) * (3 + i * 2.5) + side * kSpread[kk] * (2 + i * 2);
            spike(x, lean, rise * (1 - 0.18 * i), 2.2, p.boneHi, p.boneShade);
        }
    }
    if (k == 1 || k == 3) {
        for (int i = 0; i < 6; i++) {  // earth thrown up
            cairo_arc(cr, cx + d.Range(-w * 0.45, w * 0.45), base - d.Range(2, h * (k == 1 ? 0.7 : 0.3)),
                      1.2 + d.Range(0, 1.0), 0, 2 * M_PI);
            SetRgb(cr, i % 2 ? EARTH : 0x8E7E64, 0.85);
            cairo_fill(cr);
        }
    }
}

// The war cry's ring, frame K of N: a golden ring spreading over the ground about
// the champion and fading. "K/N:beat" is a drummer's war beat instead: a throbbing
// ring of sickly light that fills its picture (each frame is drawn wider), its
// edge brightest as the pulse spreads.
void DrawMissRing(cairo_t* cr, double w, double h, const std::string& arg) {
    int k, n;
    std::string variant;
    double t = FrameTime(arg, &k, &n, &variant);
    if (variant == "beat") {
        double rx = w / 2 - 3, ry = h / 2 - 3;
        PathEllipse(cr, w / 2, h / 2, rx, ry);
        SetRgb(cr, SICK_GREEN_SHADE, 0.18 + 0.1 * t);
        cairo_fill(cr);
        for (int i = 0; i < 3; i++) {
            double in = i * (2.5 + 2 * t);
            PathEllipse(cr, w / 2, h / 2, rx - in, ry - in * h / w);
            StrokeLine(cr, i == 0 ? POISON_HI : i == 1 ? SICK_GREEN : SICK_GREEN_SHADE, 3.0 - i * 0.8,
                       0.85 - 0.2 * i);
        }
        Dice d = {(uint32_t)(63 + k)};
        for (int i = 0; i < 6; i++) {  // bone-white motes thrown up by the beat
            double a = d.Range(0, 2 * M_PI);
            Dot(cr, w / 2 + cos(a) * rx * 0.9, h / 2 + sin(a) * ry * 0.9 - d.Range(0, 3), 1.2, BONE);
        }
        return;
    }
    double rx = (w / 2 - 3) * (0.35 + 0.65 * t), ry = (h / 2 - 3) * (0.35 + 0.65 * t);
    for (int i = 0; i < 3; i++) {
        PathEllipse(cr, w / 2, h / 2, rx - i * 3, ry - i * 1.2);
        StrokeLine(cr, i == 1 ? GOLD_HI : GOLD, 3.0 - i, 0.9 * (1 - 0.7 * t));
    }
}
