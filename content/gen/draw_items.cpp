// draw_items.cpp - the item icons (menu.mot group 0, repeated in iconui.mot group
// 1), the frames of the shop, the reward and the daily bonus, the enemy panel and
// the yes/no box, and the enemy portraits of iconui.mot group 0, in the house
// style: flasks, coins and chests with an ink outline, dark plates with a bronze
// rim.
#include <math.h>
#include <stdlib.h>

#include "gen/castart.h"
#include "gen/draws.h"
#include "gen/paint.h"

namespace {
const uint32_t PLATE = 0x3A2E28, PLATE_HI = 0x5A4A3E, PLATE_DEEP = 0x261C18;
const uint32_t BLUE_HI = 0x86B8F2, BLUE = 0x3C6EC8, BLUE_SHADE = 0x24458C;
const uint32_t GLASS = 0xDDEEF2;

// A framed plate: a rounded rectangle with an ink edge, a bronze rim and a dark
// face, lit from the top left.
void FramedPlate(cairo_t* cr, double x, double y, double w, double h, double r, double rim, uint32_t face) {
    PathRoundRect(cr, x, y, w, h, r);
    PaintPart(cr, 1.2, BRONZE_HI, BRONZE_SHADE, x, y + h, x + w, y);
    PathRoundRect(cr, x + rim, y + rim, w - 2 * rim, h - 2 * rim, fmax(r - rim, 1));
    FillTwoTone(cr, MixRgb(face, WHITE, 0.1), face, x, y + h, x + w, y);
}

// A flask about (cx, cy) of body radius r: a round glass body filled with the
// liquid's colours, a neck and a cork; tier 2 and 3 get a gold collar and gold
// wings.
void Flask(cairo_t* cr, double cx, double cy, double r, uint32_t hi, uint32_t mid, uint32_t lo, int tier) {
    double neckW = r * 0.42, neckTop = cy - r * 1.55;
    if (tier >= 3) {  // wings behind the flask
        for (int s = -1; s <= 1; s += 2) {
            cairo_move_to(cr, cx + s * r * 0.6, cy - r * 0.2);
            cairo_curve_to(cr, cx + s * r * 1.3, cy - r * 1.3, cx + s * r * 1.75, cy - r * 0.9, cx + s * r * 1.7, cy - r * 0.5);
            cairo_curve_to(cr, cx + s * r * 1.5, cy - r * 0.45, cx + s * r * 1.45, cy - r * 0.1, cx + s * r * 1.2, cy);
            cairo_close_path(cr);
            PaintPart(cr, 0.9, GOLD_HI, GOLD_SHADE, cx, cy, cx + s * r, cy - r);
        }
    }
    PaintGlow(cr, cx, cy, r * 1.5, mid, 0.3);
    cairo_rectangle(cr, cx - neckW / 2, neckTop, neckW, r * 0.8);
    PaintFlat(cr, 1.1, GLASS);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    InkOutline(cr, 1.2);
    SetRgb(cr, GLASS);
    cairo_fill(cr);
    // the liquid, up to a level line
    cairo_save(cr);
    cairo_arc(cr, cx, cy, r - 1.2, 0, 2 * M_PI);
    cairo_clip(cr);
    cairo_rectangle(cr, cx - r, cy - r * 0.35, 2 * r, 2 * r);
    FillTwoTone(cr, hi, lo, cx - r, cy + r, cx + r, cy - r);
    PathEllipse(cr, cx, cy - r * 0.35, r, r * 0.18);
    SetRgb(cr, MixRgb(hi, WHITE, 0.35));
    cairo_fill(cr);
    cairo_restore(cr);
    // cork and collar
    PathRoundRect(cr, cx - neckW * 0.62, neckTop - r * 0.38, neckW * 1.24, r * 0.45, 1.2);
    PaintFlat(cr, 0.9, 0xB07A48);
    if (tier >= 2) {
        cairo_rectangle(cr, cx - neckW * 0.75, cy - r * 1.02, neckW * 1.5, r * 0.22);
        PaintPart(cr, 0.8, GOLD_HI, GOLD_SHADE, cx, cy - r * 0.8, cx, cy - r * 1.02);
    }
    // a gleam on the glass
    cairo_arc(cr, cx, cy, r * 0.7, M_PI * 1.05, M_PI * 1.4);
    StrokeLine(cr, WHITE, r * 0.16, 0.85);
}

}  // namespace

// A gold coin of radius r seen slightly from above, about (cx, cy).
void PaintCoin(cairo_t* cr, double cx, double cy, double r) {
    PathEllipse(cr, cx, cy + r * 0.18, r, r * 0.82);
    PaintFlat(cr, 1.1, GOLD_SHADE);
    PathEllipse(cr, cx, cy, r, r * 0.82);
    PaintPart(cr, 1, GOLD_HI, GOLD, cx - r, cy + r, cx + r, cy - r);
    PathEllipse(cr, cx, cy, r * 0.68, r * 0.55);
    StrokeLine(cr, GOLD_SHADE, r * 0.1);
    // an owl-less simple mark: a crossed helmet crest line
    cairo_move_to(cr, cx - r * 0.25, cy + r * 0.25);
    cairo_line_to(cr, cx, cy - r * 0.3);
    cairo_line_to(cr, cx + r * 0.25, cy + r * 0.25);
    StrokeLine(cr, GOLD_SHADE, r * 0.14);
}

// A chest standing on (cx, foot), bw wide: a body bh high, a domed lid rising dome
// above it (none when 0), two bands in `band` and a gold lock.
void PaintChest(cairo_t* cr, double cx, double foot, double bw, double bh, double dome, uint32_t hi, uint32_t mid,
                uint32_t lo, uint32_t band) {
    double x0 = cx - bw / 2;
    if (dome > 0) {
        PathEllipse(cr, cx, foot, bw / 2 + 2, bw * 0.07);
        SetRgb(cr, INK, 0.35);
        cairo_fill(cr);
        cairo_move_to(cr, x0, foot - bh);
        cairo_curve_to(cr, x0, foot - bh - dome * 1.3, x0 + bw, foot - bh - dome * 1.3, x0 + bw, foot - bh);
        cairo_close_path(cr);
        PaintPart(cr, 1.2, hi, mid, x0 + bw, foot - bh, x0, foot - bh - dome);
    }
    cairo_rectangle(cr, x0, foot - bh, bw, bh);
    PaintPart(cr, 1.2, hi, lo, x0 + bw, foot, x0, foot - bh);
    uint32_t bandHi = MixRgb(band, WHITE, 0.4), bandLo = ShadeRgb(band, 0.7);
    for (int s = 0; s < 2; s++) {
        double bx = x0 + bw * 0.12 + s * bw * 0.64, top = foot - bh - dome * 0.95;
        cairo_rectangle(cr, bx, top, bw * 0.12, foot - top);
        PaintPart(cr, 0.8, bandHi, bandLo, bx + bw * 0.12, foot, bx, top);
    }
    double lw = fmax(bw * 0.2, 8), ly = foot - bh - lw * 0.2;
    PathRoundRect(cr, cx - lw / 2, ly, lw, lw * 1.1, 1.5);
    PaintPart(cr, 0.9, GOLD_HI, GOLD_SHADE, cx + 3, ly + 6, cx - 3, ly);
    Dot(cr, cx, ly + lw * 0.45, lw * 0.17, INK);
}

// An item icon, w x h about the centre, by arg: revival, heal:N, spirit:N,
// antidote:N (N = 1 small .. 3 large), recall, coin, chest:small|medium|large,
// troop:KIND and hero:KIND (the troop's helmet and shoulders on a plate, painted
// from its motion set).
void DrawItemIcon(cairo_t* cr, double w, double h, const std::string& arg) {
    size_t colon = arg.find(':');
    std::string what = arg.substr(0, colon), word = colon == std::string::npos ? "" : arg.substr(colon + 1);
    int tier = atoi(word.c_str());
    double cx = w / 2, cy = h / 2, s = fmin(w, h);
    if (what == "heal" || what == "spirit" || what == "antidote") {
        double r = s * (0.22 + 0.035 * tier);
        double y = cy + s * 0.14;
        if (what == "heal") Flask(cr, cx, y, r, RED_HI, RED, RED_SHADE, tier);
        else if (what == "spirit") Flask(cr, cx, y, r, BLUE_HI, BLUE, BLUE_SHADE, tier);
        else Flask(cr, cx, y, r, POISON_HI, POISON, POISON_SHADE, tier);
        if (what == "heal") {  // a cream cross on the glass
            double a = r * 0.36, t = r * 0.13;
            cairo_rectangle(cr, cx - t, y - a + r * 0.2, 2 * t, 2 * a);
            cairo_rectangle(cr, cx - a, y - t + r * 0.2, 2 * a, 2 * t);
            PaintFlat(cr, 0.5, CREAM);
        } else if (what == "spirit") {
            PathTwinkle(cr, cx, y + r * 0.22, r * 0.45, r * 0.12);
            PaintFlat(cr, 0, WHITE);
        } else {  // a small shield on the antidote
            cairo_move_to(cr, cx - r * 0.35, y - r * 0.05);
            cairo_line_to(cr, cx + r * 0.35, y - r * 0.05);
            cairo_curve_to(cr, cx + r * 0.35, y + r * 0.4, cx, y + r * 0.6, cx, y + r * 0.6);
            cairo_curve_to(cr, cx, y + r * 0.6, cx - r * 0.35, y + r * 0.4, cx - r * 0.35, y - r * 0.05);
            cairo_close_path(cr);
            PaintPart(cr, 0.6, STEEL_HI, STEEL_SHADE, cx, y + r * 0.6, cx, y);
        }
    } else if (what == "revival") {
        // a golden feather rising out of a glow: the champion called back
        PaintGlow(cr, cx, cy, s / 2, GOLD_HI, 0.7);
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, 0.45);
        cairo_move_to(cr, 0, -s * 0.42);
        cairo_curve_to(cr, s * 0.24, -s * 0.22, s * 0.2, s * 0.16, 0, s * 0.3);
        cairo_curve_to(cr, -s * 0.2, s * 0.16, -s * 0.24, -s * 0.22, 0, -s * 0.42);
        cairo_close_path(cr);
        PaintPart(cr, 1.2, 0xFFE3A0, FIRE, 0, s * 0.3, 0, -s * 0.42);
        cairo_move_to(cr, 0, -s * 0.34);
        cairo_line_to(cr, 0, s * 0.42);
        StrokeLine(cr, INK, 2.2);
        cairo_move_to(cr, 0, -s * 0.34);
        cairo_line_to(cr, 0, s * 0.42);
        StrokeLine(cr, GOLD_HI, 1);
        for (int k = 0; k < 4; k++) {
            double y = -s * 0.2 + k * s * 0.11;
            cairo_move_to(cr, 0, y);
            cairo_line_to(cr, s * 0.14, y - s * 0.08);
            cairo_move_to(cr, 0, y);
            cairo_line_to(cr, -s * 0.14, y - s * 0.08);
            StrokeLine(cr, FIRE_SHADE, 0.9, 0.8);
        }
        cairo_restore(cr);
        PathTwinkle(cr, cx + s * 0.25, cy - s * 0.28, s * 0.12, s * 0.03);
        PaintFlat(cr, 0, WHITE);
    } else if (what == "recall") {
        // the player's gate with a curved arrow coming home
        double foot = cy + s * 0.36, gw = s * 0.56, top = cy - s * 0.2;
        cairo_move_to(cr, cx - gw / 2, foot);
        cairo_line_to(cr, cx - gw / 2, top);
        cairo_line_to(cr, cx, top - s * 0.16);
        cairo_line_to(cr, cx + gw / 2, top);
        cairo_line_to(cr, cx + gw / 2, foot);
        cairo_close_path(cr);
        PaintPart(cr, 1.2, BRONZE_HI, BRONZE_SHADE, cx + gw / 2, foot, cx - gw / 2, top);
        PathArch(cr, cx, foot, top + s * 0.14, gw * 0.24);
        PaintFlat(cr, 0.8, 0x2A1A14);
        cairo_rectangle(cr, cx - gw / 2 - 1, top - 2, gw * 0.2, 4);
        PaintFlat(cr, 0.7, RED);
        for (int pass = 0; pass < 2; pass++) {
            cairo_arc(cr, cx, cy - s * 0.02, s * 0.38, M_PI * 1.15, M_PI * 1.85);
            StrokeLine(cr, pass ? GOLD : INK, pass ? 2.2 : 4.2);
        }
        double ax = cx + cos(M_PI * 1.15) * s * 0.38, ay = cy - s * 0.02 + sin(M_PI * 1.15) * s * 0.38;
        double head[] = {ax - s * 0.1, ay - s * 0.02, ax + s * 0.07, ay - s * 0.08, ax + s * 0.02, ay + s * 0.12};
        PathPolygon(cr, head, 3);
        PaintFlat(cr, 0.9, GOLD);
    } else if (what == "coin") {
        PaintCoin(cr, cx + s * 0.12, cy + s * 0.1, s * 0.28);
        PaintCoin(cr, cx - s * 0.14, cy - s * 0.04, s * 0.28);
        PathTwinkle(cr, cx - s * 0.26, cy - s * 0.2, s * 0.1, s * 0.025);
        PaintFlat(cr, 0, WHITE);
    } else if (what == "chest") {
        double bw = word == "large" ? s * 0.86 : word == "medium" ? s * 0.74 : s * 0.62;
        PaintGlow(cr, cx, cy, s / 2, word == "large" ? GOLD : CREAM, word == "small" ? 0.25 : 0.5);
        double foot = cy + s * (word == "large" ? 0.36 : word == "medium" ? 0.34 : 0.3);
        if (word == "large") PaintChest(cr, cx, foot, bw, bw * 0.45, bw * 0.32, 0x8E5FD0, VIOLET, VIOLET_SHADE, GOLD);
        else if (word == "medium") PaintChest(cr, cx, foot, bw, bw * 0.45, bw * 0.32, RED_HI, RED, RED_SHADE, GOLD);
        else PaintChest(cr, cx, foot, bw, bw * 0.45, bw * 0.32, 0xB8844E, LEATHER, LEATHER_SHADE, STEEL);
        if (word != "small") {
            PathTwinkle(cr, cx + bw * 0.38, cy - s * 0.18, s * 0.1, s * 0.025);
            PaintFlat(cr, 0, WHITE);
        }
    } else {  // troop:KIND, hero:KIND
        int hero = what == "hero";
        double r = s / 2 - 1.5;
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        PaintPart(cr, 1.2, hero ? GOLD_HI : BRONZE_HI, hero ? GOLD_SHADE : BRONZE_SHADE, cx - r, cy + r, cx + r, cy - r);
        cairo_arc(cr, cx, cy, r - 2.5, 0, 2 * M_PI);
        FillTwoTone(cr, hero ? 0x6A2A2A : 0x4A3A30, hero ? 0x4A1A1C : PLATE, cx - r, cy + r, cx + r, cy - r);
        cairo_save(cr);
        cairo_arc(cr, cx, cy, r - 2.5, 0, 2 * M_PI);
        cairo_clip(cr);
        PaintKindPortrait(cr, cx - r + 2, cy - r + 3, 2 * r - 4, "heroes", tier);
        cairo_restore(cr);
        // a small banner in the corner: the call
        double bx = cx + r * 0.5, by = cy + r * 0.25;
        cairo_rectangle(cr, bx - 0.8, by - r * 0.55, 1.6, r * 0.9);
        PaintFlat(cr, 0.6, 0x8A5A30);
        double flag[] = {bx + 0.8, by - r * 0.55, bx + r * 0.42, by - r * 0.42, bx + 0.8, by - r * 0.25};
        PathPolygon(cr, flag, 3);
        PaintFlat(cr, 0.7, hero ? GOLD : RED);
    }
}

// An enemy kind's portrait, w x h: the kind's standing figure, head and shoulders
// (or whole, for the beasts and barricades), on a framed dark plate. arg: the kind.
void DrawEnemyPortrait(cairo_t* cr, double w, double h, const std::string& arg) {
    FramedPlate(cr, 1, 1, w - 2, h - 2, 5, 2.2, 0x3E3438);
    cairo_save(cr);
    PathRoundRect(cr, 3.2, 3.2, w - 6.4, h - 6.4, 3);
    cairo_clip(cr);
    PaintGlow(cr, w / 2, h * 0.45, w * 0.5, 0x8A7A70, 0.45);
    PaintKindPortrait(cr, 3, 4, w - 6, "enemies", atoi(arg.c_str()));
    cairo_restore(cr);
    // a gloss over the top of the frame
    PathRoundRect(cr, 3.2, 3.2, w - 6.4, (h - 6.4) * 0.3, 3);
    SetRgb(cr, WHITE, 0.06);
    cairo_fill(cr);
}

// The frames and panels of the menus, by arg:
//   panel      the yes/no box and the enemy panel: a dark plate with a bronze rim and
//              a parchment field below the header (pivot top left);
//   rule       the ornament above the enemy description;
//   iconframe  the frame of an enemy icon, also the count badge;
//   infohalf   the left half of the info panel (the right half is it mirrored, so
//              its right edge runs straight on);
//   disabled   the greyed button in place of Use and Buy;
//   shop       the shop button: a coin purse on a round bronze button;
//   slots      the frame of three 40 x 40 item slots;
//   entry, viewed  a daily-bonus entry, normal and viewed;
//   today      the highlight round today's entry;
//   claimed    the red stamp on a claimed day;
//   hourglass, dial  the revival countdown.
void DrawMenuFrame(cairo_t* cr, double w, double h, const std::string& arg) {
    double cx = w / 2, cy = h / 2;
    if (arg == "panel") {
        FramedPlate(cr, 1.5, 1.5, w - 3, h - 3, 10, 4, PLATE);
        PathRoundRect(cr, 12, 50, w - 24, h - 62, 6);
        PaintPart(cr, 1, CREAM, CREAM_SHADE, 12, h - 12, w - 12, 50);
        PathRoundRect(cr, 16, 14, w - 32, 28, 5);
        FillTwoTone(cr, PLATE_HI, PLATE_DEEP, 16, 42, w - 16, 14);
        for (int s = -1; s <= 1; s += 2) {
            double x = cx + s * (w / 2 - 6), y = 6;
            Dot(cr, x, y, 2.4, GOLD);
            Dot(cr, x, h - 6, 2.4, GOLD);
        }
    } else if (arg == "rule") {
        cairo_move_to(cr, 4, cy);
        cairo_line_to(cr, w - 4, cy);
        StrokeLine(cr, BRONZE_SHADE, 2.4);
        cairo_move_to(cr, 6, cy - 0.5);
        cairo_line_to(cr, w - 6, cy - 0.5);
        StrokeLine(cr, BRONZE_HI, 1);
        double d[] = {cx - 6, cy, cx, cy - 3.5, cx + 6, cy, cx, cy + 3.5};
        PathPolygon(cr, d, 4);
        PaintFlat(cr, 0.8, GOLD);
        Dot(cr, 3, cy, 2, GOLD);
        Dot(cr, w - 3, cy, 2, GOLD);
    } else if (arg == "iconframe") {
        FramedPlate(cr, 1, 1, w - 2, h - 2, 5, 2.2, 0x2E2428);
    } else if (arg == "infohalf") {
        // rounded on the left, open and straight at the right edge (the seam)
        double r = 10;
        cairo_move_to(cr, w + 2, 1.5);
        cairo_line_to(cr, 1.5 + r, 1.5);
        cairo_arc_negative(cr, 1.5 + r, 1.5 + r, r, -M_PI / 2, -M_PI);
        cairo_line_to(cr, 1.5, h - 1.5 - r);
        cairo_arc_negative(cr, 1.5 + r, h - 1.5 - r, r, M_PI, M_PI / 2);
        cairo_line_to(cr, w + 2, h - 1.5);
        cairo_close_path(cr);
        PaintPart(cr, 1.2, BRONZE_HI, BRONZE_SHADE, 0, h, 0, 0);
        cairo_move_to(cr, w + 2, 5);
        cairo_line_to(cr, 5 + r, 5);
        cairo_arc_negative(cr, 5 + r, 5 + r, r - 1, -M_PI / 2, -M_PI);
        cairo_line_to(cr, 5, h - 5 - r);
        cairo_arc_negative(cr, 5 + r, h - 5 - r, r - 1, M_PI, M_PI / 2);
        cairo_line_to(cr, w + 2, h - 5);
        cairo_close_path(cr);
        FillTwoTone(cr, 0x44362E, PLATE, 0, h, 0, 0);
        Dot(cr, 10, 10, 2, GOLD);
        Dot(cr, 10, h - 10, 2, GOLD);
    } else if (arg == "disabled") {
        PathRoundRect(cr, 1.5, 1.5, w - 3, h - 3, 10);
        PaintPart(cr, 1.2, 0x9A9490, 0x6A6460, 0, h, 0, 0);
        PathRoundRect(cr, 5, 5, w - 10, h - 10, 7);
        FillTwoTone(cr, 0x7C7672, 0x625C58, 0, h, 0, 0);
        // a bar across: not available
        cairo_move_to(cr, cx - 12, cy);
        cairo_line_to(cr, cx + 12, cy);
        StrokeLine(cr, 0x4A4440, 4);
    } else if (arg == "shop") {
        double r = fmin(w, h) / 2 - 1.5;
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        PaintPart(cr, 1.2, BRONZE_HI, BRONZE_SHADE, cx - r, cy + r, cx + r, cy - r);
        cairo_arc(cr, cx, cy, r - 3.2, 0, 2 * M_PI);
        FillTwoTone(cr, 0x6A2A24, 0x4A1A18, cx - r, cy + r, cx + r, cy - r);
        // a coin purse with a coin in front
        double py = cy + r * 0.05;
        cairo_move_to(cr, cx - r * 0.2, py - r * 0.35);
        cairo_curve_to(cr, cx - r * 0.75, py - r * 0.1, cx - r * 0.6, py + r * 0.55, cx, py + r * 0.55);
        cairo_curve_to(cr, cx + r * 0.6, py + r * 0.55, cx + r * 0.75, py - r * 0.1, cx + r * 0.2, py - r * 0.35);
        cairo_close_path(cr);
        PaintPart(cr, 1, 0xC08A50, LEATHER, cx - r, py + r, cx + r, py - r);
        cairo_move_to(cr, cx - r * 0.3, py - r * 0.55);
        cairo_line_to(cr, cx, py - r * 0.32);
        cairo_line_to(cr, cx + r * 0.3, py - r * 0.55);
        StrokeLine(cr, INK, 3);
        cairo_move_to(cr, cx - r * 0.3, py - r * 0.55);
        cairo_line_to(cr, cx, py - r * 0.32);
        cairo_line_to(cr, cx + r * 0.3, py - r * 0.55);
        StrokeLine(cr, 0xC08A50, 1.6);
        Line(cr, cx - r * 0.24, py - r * 0.3, cx + r * 0.24, py - r * 0.3, GOLD, 1.6);
        PaintCoin(cr, cx + r * 0.38, py + r * 0.4, r * 0.26);
    } else if (arg == "slots") {
        FramedPlate(cr, 1, 1, w - 2, h - 2, 7, 2.5, PLATE);
        for (int i = 0; i < 3; i++) {
            PathRoundRect(cr, 8 + 41 * i, 7, 40, 40, 4);
            InkOutline(cr, 1);
            SetRgb(cr, PLATE_DEEP);
            cairo_fill(cr);
        }
    } else if (arg == "entry" || arg == "viewed") {
        int viewed = arg == "viewed";
        FramedPlate(cr, 1.5, 1.5, w - 3, h - 3, 9, 3.5, viewed ? 0x5A3A22 : PLATE);
        PathRoundRect(cr, 10, 28, w - 20, w - 20, 6);
        PaintPart(cr, 1, viewed ? (uint32_t)CREAM : 0xCFC2A2u, viewed ? (uint32_t)CREAM_SHADE : 0xA89C80u, 10, w + 8, w - 10, 28);
        PathRoundRect(cr, 10, 6, w - 20, 18, 5);
        FillTwoTone(cr, viewed ? RED_HI : PLATE_HI, viewed ? RED_SHADE : PLATE_DEEP, 10, 24, w - 10, 6);
    } else if (arg == "today") {
        PaintGlow(cr, cx, cy, fmax(w, h) / 2, GOLD_HI, 0.55);
        PathRoundRect(cr, 3, 3, w - 6, h - 6, 12);
        StrokeLine(cr, INK, 5);
        PathRoundRect(cr, 3, 3, w - 6, h - 6, 12);
        StrokeLine(cr, GOLD, 3);
        PathRoundRect(cr, 3.5, 3.5, w - 7, h - 7, 12);
        StrokeLine(cr, GOLD_HI, 1, 0.8);
        for (int k = 0; k < 4; k++) {
            double x = k % 2 ? w - 7 : 7, y = k / 2 ? h - 7 : 7;
            PathTwinkle(cr, x, y, 6, 1.5);
            PaintFlat(cr, 0.5, WHITE);
        }
    } else if (arg == "claimed") {
        double r = fmin(w, h) / 2 - 2;
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        StrokeLine(cr, RED_SHADE, 4.5);
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        StrokeLine(cr, RED, 3);
        cairo_arc(cr, cx, cy, r - 4, 0, 2 * M_PI);
        StrokeLine(cr, RED, 1.2);
        cairo_move_to(cr, cx - r * 0.45, cy);
        cairo_line_to(cr, cx - r * 0.1, cy + r * 0.38);
        cairo_line_to(cr, cx + r * 0.5, cy - r * 0.4);
        StrokeLine(cr, INK, 7);
        cairo_move_to(cr, cx - r * 0.45, cy);
        cairo_line_to(cr, cx - r * 0.1, cy + r * 0.38);
        cairo_line_to(cr, cx + r * 0.5, cy - r * 0.4);
        StrokeLine(cr, RED_HI, 4.4);
    } else if (arg == "hourglass") {
        for (int s = 0; s < 2; s++) {
            cairo_rectangle(cr, 2, s ? h - 4 : 1, w - 4, 3);
            PaintFlat(cr, 0.8, BRONZE);
        }
        cairo_move_to(cr, 4, 4);
        cairo_line_to(cr, w - 4, 4);
        cairo_curve_to(cr, w - 4, cy - 2, cx + 1.5, cy - 1, cx + 1.5, cy);
        cairo_curve_to(cr, cx + 1.5, cy + 1, w - 4, cy + 2, w - 4, h - 4);
        cairo_line_to(cr, 4, h - 4);
        cairo_curve_to(cr, 4, cy + 2, cx - 1.5, cy + 1, cx - 1.5, cy);
        cairo_curve_to(cr, cx - 1.5, cy - 1, 4, cy - 2, 4, 4);
        cairo_close_path(cr);
        PaintFlat(cr, 1, GLASS);
        double sand[] = {6, h - 4.5, w - 6, h - 4.5, cx, cy + 3};
        PathPolygon(cr, sand, 3);
        SetRgb(cr, GOLD);
        cairo_fill(cr);
        double top[] = {7, 6, w - 7, 6, cx, cy - 2};
        PathPolygon(cr, top, 3);
        SetRgb(cr, GOLD, 0.8);
        cairo_fill(cr);
    } else {  // dial
        double r = fmin(w, h) / 2 - 1.5;
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        PaintPart(cr, 1.1, BRONZE_HI, BRONZE_SHADE, cx - r, cy + r, cx + r, cy - r);
        cairo_arc(cr, cx, cy, r - 2.5, 0, 2 * M_PI);
        FillTwoTone(cr, CREAM, CREAM_SHADE, cx - r, cy + r, cx + r, cy - r);
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r - 3.5, -M_PI / 2, M_PI * 0.9);
        cairo_close_path(cr);
        SetRgb(cr, RED, 0.8);
        cairo_fill(cr);
        Line(cr, cx, cy, cx, cy - r + 4, INK, 1.4);
        Dot(cr, cx, cy, 1.6, INK);
    }
}
