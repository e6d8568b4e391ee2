// draw_pages.cpp - the pieces of the champion skills, troops and shop pages and of
// the level-up dialogs in menu.mot: the buy button's labels, the marks over the
// entries (purchase, lock, prerequisite links, level badge, remove), the selection
// and slot-hint frames, the shop's tab and list cards, the info panel with its
// window on the battlefield, the grid's backdrop and the round close and champion
// buttons. Signs only: the game draws every text over them.
#include <math.h>

#include "gen/castart.h"
#include "gen/draws.h"
#include "gen/paint.h"

namespace {
const uint32_t PLATE = 0x3A2E28, PLATE_DEEP = 0x261C18, WELL = 0x1A1210;
const uint32_t PARCHMENT = 0xEAD7A8, PARCHMENT_SHADE = 0xCDB47E;
const uint32_t WARM = 0x5A3A22, WARM_WELL = 0x3A2416;  // the highlighted card
const uint32_t IRON_HI = 0x77706C, IRON = 0x4E4846, IRON_SHADE = 0x2E2A29;
const uint32_t PLUS_HI = 0x9BDC62, PLUS_SHADE = 0x3F7E26;

// A plus sign about (cx, cy): arms a long from the middle, 2 t thick, one outline.
void PathPlus(cairo_t* cr, double cx, double cy, double a, double t) {
    double p[] = {cx - t, cy - a, cx + t, cy - a, cx + t, cy - t, cx + a, cy - t, cx + a, cy + t, cx + t, cy + t,
                  cx + t, cy + a, cx - t, cy + a, cx - t, cy + t, cx - a, cy + t, cx - a, cy - t, cx - t, cy - t};
    PathPolygon(cr, p, 12);
}

// A cross of two strokes about (cx, cy), arms a long: ink under, `rgb` over.
void StrokeCross(cairo_t* cr, double cx, double cy, double a, double width, uint32_t rgb) {
    for (int pass = 0; pass < 2; pass++) {
        cairo_move_to(cr, cx - a, cy - a);
        cairo_line_to(cr, cx + a, cy + a);
        cairo_move_to(cr, cx + a, cy - a);
        cairo_line_to(cr, cx - a, cy + a);
        StrokeLine(cr, pass ? rgb : INK, pass ? width : width + 2.6);
    }
}

// An upward chevron with its point at (cx, top): a arms' half-width, b their drop,
// t the thickness.
void Chevron(cairo_t* cr, double cx, double top, double a, double b, double t, uint32_t hi, uint32_t lo) {
    double p[] = {cx - a, top + b, cx, top, cx + a, top + b, cx + a, top + b + t, cx, top + t, cx - a, top + b + t};
    PathPolygon(cr, p, 6);
    PaintPart(cr, 1.2, hi, lo, cx - a, top + b + t, cx + a, top);
    cairo_move_to(cr, cx - a + 1.6, top + b - 0.4);
    cairo_line_to(cr, cx, top + 1.3);
    StrokeLine(cr, WHITE, 1, 0.6);
}

// A chain link standing upright about (cx, cy), w x h: an oval ring of metal, the
// next links seen edge-on running through its ends up and down out of the picture.
void ChainLink(cairo_t* cr, double cx, double cy, double w, double h, double bar, uint32_t hi, uint32_t lo) {
    for (int s = -1; s <= 1; s += 2) {
        double end = cy + s * (h / 2 - bar / 2), out = cy + s * (h / 2 + 2.2);
        Line(cr, cx, end - s * 1.2, cx, out, INK, bar + 1.4);
        Line(cr, cx, end - s * 1.2, cx, out, lo, bar - 0.2);
    }
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    PathRoundRect(cr, cx - w / 2, cy - h / 2, w, h, w / 2);
    PathRoundRect(cr, cx - w / 2 + bar, cy - h / 2 + bar, w - 2 * bar, h - 2 * bar, w / 2 - bar);
    PaintPart(cr, 0.8, hi, lo, cx - w / 2, cy + h / 2, cx + w / 2, cy - h / 2);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// A rounded frame stroke round (x, y, s, s) in gold with a soft glow, the glow kept
// out of the square (gx, gy, gs, gs) it surrounds (none when gs is 0).
void GlowFrame(cairo_t* cr, double x, double y, double s, double r, double gx, double gs) {
    cairo_save(cr);
    if (gs > 0) {
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_rectangle(cr, -4, -4, 4096, 4096);
        PathRoundRect(cr, gx, gx, gs, gs, r);
        cairo_clip(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    }
    const double widths[] = {8, 5.5, 3.5};
    const double alphas[] = {0.22, 0.34, 0.5};
    for (int k = 0; k < 3; k++) {
        PathRoundRect(cr, x, y, s, s, r);
        StrokeLine(cr, GOLD_HI, widths[k], alphas[k]);
    }
    cairo_restore(cr);
    PathRoundRect(cr, x, y, s, s, r);
    StrokeLine(cr, INK, 4);
    PathRoundRect(cr, x, y, s, s, r);
    StrokeLine(cr, GOLD, 2.4);
    PathRoundRect(cr, x - 0.4, y - 0.4, s, s, r);
    StrokeLine(cr, GOLD_HI, 0.9, 0.9);
}

// A plate open at the bottom: straight sides from below the picture up to the
// rounded top corners (x, y, w, r), as a path.
void PathTab(cairo_t* cr, double x, double y, double w, double bottom, double r) {
    cairo_move_to(cr, x, bottom);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_arc(cr, x + w - r, y + r, r, 1.5 * M_PI, 2 * M_PI);
    cairo_line_to(cr, x + w, bottom);
    cairo_close_path(cr);
}
}  // namespace

// ---- The labels of the buy button, w x h about their centre, drawn on the upper
// half of the plate (picture 47): levelup, a bold gold double chevron pointing up;
// learn, a gold plus in a small laurel wreath (learn a skill, hire a troop).
void DrawMenuLabel(cairo_t* cr, double w, double h, const std::string& arg) {
    double cx = w / 2, cy = h / 2;
    PaintGlow(cr, cx, cy, h / 2, GOLD, 0.3);
    if (arg == "levelup") {
        double a = 12, b = 7, t = 4.6, top = cy - 9.2;
        Chevron(cr, cx, top + 7, a, b, t, GOLD, GOLD_SHADE);
        Chevron(cr, cx, top, a, b, t, GOLD_HI, GOLD);
    } else {  // learn
        PaintWreath(cr, cx, cy + 0.4, h * 0.4);
        PathPlus(cr, cx, cy, h * 0.27, h * 0.095);
        PaintPart(cr, 1.1, GOLD_HI, GOLD_SHADE, cx - 6, cy + 6, cx + 6, cy - 6);
        cairo_move_to(cr, cx - h * 0.2, cy - h * 0.095 + 0.8);
        cairo_line_to(cr, cx - h * 0.095 - 0.2, cy - h * 0.095 + 0.8);
        cairo_line_to(cr, cx - h * 0.095 - 0.2, cy - h * 0.2);
        StrokeLine(cr, WHITE, 0.9, 0.6);
    }
}

// ---- The small marks over the entries, w x h about their centre:
//   purchase     a gold coin with a small green plus (an unhired troop);
//   lock         a steel padlock (a missing prerequisite, a locked buy button);
//   link:closed  an upright iron chain link, dark and dull (a prerequisite not met);
//   link:open    the link bright gold in a soft glow (met);
//   badge        a dark plate in a bronze rim for the level's two digits;
//   remove       a red round plate with a cream cross (empties a slot).
void DrawMenuMark(cairo_t* cr, double w, double h, const std::string& arg) {
    double cx = w / 2, cy = h / 2;
    if (arg == "purchase") {
        PaintCoin(cr, cx - 1.6, cy - 1.4, w * 0.35);
        PathPlus(cr, w - 5.6, h - 5.6, 4, 1.5);
        PaintPart(cr, 0.9, PLUS_HI, PLUS_SHADE, w - 9.6, h - 1.6, w - 1.6, h - 9.6);
    } else if (arg == "lock") {
        PaintPadlock(cr, cx, cy - 1.4, fmin(h, w * 1.25));
    } else if (arg == "link:closed") {
        ChainLink(cr, cx, cy, w * 0.56, h - 4, 2, IRON_HI, IRON_SHADE);
        cairo_move_to(cr, cx - w * 0.28 + 1.4, cy + 1);
        cairo_line_to(cr, cx - w * 0.28 + 1.4, cy - 1.5);
        StrokeLine(cr, IRON, 0.8, 0.8);
    } else if (arg == "link:open") {
        PaintGlow(cr, cx, cy, w * 0.6, GOLD_HI, 0.75);
        ChainLink(cr, cx, cy, w * 0.56, h - 4, 2, GOLD_HI, GOLD_SHADE);
        cairo_move_to(cr, cx - w * 0.28 + 1.3, cy + 1);
        cairo_line_to(cr, cx - w * 0.28 + 1.3, cy - 1.8);
        StrokeLine(cr, WHITE, 0.9, 0.9);
    } else if (arg == "badge") {
        PaintRimPlate(cr, 1.2, 1.2, w - 2.4, h - 2.4, 4, 1.7, WELL);
    } else {  // remove
        double r = fmin(w, h) / 2 - 1.3;
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        PaintPart(cr, 1, RED_HI, RED_SHADE, cx - r, cy + r, cx + r, cy - r);
        cairo_arc(cr, cx, cy, r - 1.2, M_PI * 1.1, M_PI * 1.6);
        StrokeLine(cr, WHITE, 0.9, 0.45);
        StrokeCross(cr, cx, cy, r * 0.42, 1.8, CREAM);
    }
}

// ---- The frames and panels of the pages, by arg:
//   selected   the glowing gold frame round the selected 40 x 40 entry, pivot at
//              its centre (the entry fills the middle 40 x 40);
//   hint       a gold glowing frame inside an empty 40 x 40 slot's well (blinks);
//   tab        a shop tab, from its top left: bronze-rimmed, dark, rounded at the top;
//   entry, entry:lit  a shop list card from its top left: a plate for the owned
//              count at the top right, a plain field about (50, 66) for the item,
//              a strip along the bottom 30 points for the price; lit warmer, with
//              a gold rim and a faint glow;
//   info       the info panel of the skills and troops pages: a parchment field
//              (6..104) for the texts over a window framed in bronze (108..220),
//              see-through to the battlefield;
//   grid       the backdrop of the skill grid and the troop list: a dark plate at
//              70 % in a bronze rim.
void DrawMenuPageFrame(cairo_t* cr, double w, double h, const std::string& arg) {
    double cx = w / 2;
    if (arg == "selected") {
        double inner = 40, x = (w - inner) / 2 - 0.5;
        GlowFrame(cr, x, x, inner + 1, 5, x + 1.5, inner - 2);
        for (int k = 0; k < 4; k++) {
            double tx = k % 2 ? x + inner + 1 : x, ty = k / 2 ? x + inner + 1 : x;
            PathTwinkle(cr, tx, ty, 3.8, 0.9);
            PaintFlat(cr, 0.4, WHITE);
        }
    } else if (arg == "hint") {
        cairo_save(cr);
        PathRoundRect(cr, 2.5, 2.5, w - 5, h - 5, 3);
        cairo_clip(cr);
        PaintGlow(cr, cx, h / 2, w * 0.42, GOLD, 0.22);
        GlowFrame(cr, 5, 5, w - 10, 3, 0, 0);
        cairo_restore(cr);
    } else if (arg == "tab") {
        PathTab(cr, 1.5, 1.5, w - 3, h + 4, 8);
        PaintPart(cr, 1.2, BRONZE_HI, BRONZE_SHADE, 1.5, h, w - 1.5, 1.5);
        PathTab(cr, 4.5, 4.5, w - 9, h + 4, 5);
        FillTwoTone(cr, MixRgb(PLATE, WHITE, 0.1), PLATE_DEEP, 4.5, h, w - 4.5, 4.5);
        PathTab(cr, 6, 6, w - 12, 13, 4);
        SetRgb(cr, WHITE, 0.08);
        cairo_fill(cr);
    } else if (arg == "entry" || arg == "entry:lit") {
        int lit = arg == "entry:lit";
        uint32_t face = lit ? WARM : PLATE, well = lit ? WARM_WELL : PLATE_DEEP;
        PathRoundRect(cr, 1.5, 1.5, w - 3, h - 3, 9);
        PaintPart(cr, 1.2, lit ? GOLD_HI : BRONZE_HI, lit ? GOLD_SHADE : BRONZE_SHADE, 1.5, h, w, 1.5);
        PathRoundRect(cr, 5, 5, w - 10, h - 10, 6);
        FillTwoTone(cr, MixRgb(face, WHITE, 0.1), face, 5, h - 5, w - 5, 5);
        if (lit) {  // a faint glow along the inside of the rim
            cairo_save(cr);
            PathRoundRect(cr, 5, 5, w - 10, h - 10, 6);
            cairo_clip_preserve(cr);
            StrokeLine(cr, GOLD_HI, 6, 0.22);
            cairo_restore(cr);
        }
        PathRoundRect(cr, 5, 5, w - 10, 14, 6);  // a gloss along the top
        SetRgb(cr, WHITE, 0.07);
        cairo_fill(cr);
        PaintRimPlate(cr, w - 31, 6, 26, 16, 4, 1.6, WELL);  // the owned count
        // the item's field about (50, 66)
        PathRoundRect(cr, 9, 25, w - 18, 82, 6);
        InkOutline(cr, 1);
        SetRgb(cr, well);
        cairo_fill(cr);
        cairo_save(cr);
        PathRoundRect(cr, 9, 25, w - 18, 82, 6);
        cairo_clip(cr);
        PaintGlow(cr, cx, 66, 44, lit ? GOLD : PARCHMENT_SHADE, lit ? 0.3 : 0.16);
        cairo_restore(cr);
        // the price strip along the bottom, under a bronze rule
        Line(cr, 12, h - 32.5, w - 12, h - 32.5, lit ? GOLD_SHADE : BRONZE_SHADE, 1.6);
        Line(cr, 12, h - 33, w - 12, h - 33, lit ? GOLD_HI : BRONZE, 0.7);
        PathRoundRect(cr, 9, h - 28, w - 18, 21, 5);
        InkOutline(cr, 0.8);
        SetRgb(cr, well);
        cairo_fill(cr);
    } else if (arg == "info") {
        PaintRimPlate(cr, 1.5, 1.5, w - 3, h - 3, 10, 4, PLATE);
        PathRoundRect(cr, 6, 6, w - 12, 98, 6);
        PaintPart(cr, 1, PARCHMENT, MixRgb(PARCHMENT, PARCHMENT_SHADE, 0.55), 6, 104, w - 6, 6);
        Dice d = {0x7A9E};
        for (int k = 0; k < 26; k++) {  // fibres of the parchment
            double x = d.Range(12, w - 40), y = d.Range(11, 99), len = d.Range(6, 24);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + len, y + d.Range(-0.5, 0.5));
            StrokeLine(cr, PARCHMENT_SHADE, 0.8, 0.5);
        }
        // the window: a bronze frame, inked on both edges, and nothing inside
        PathRoundRect(cr, 6, 107, w - 12, 114, 6);
        PaintPart(cr, 1.2, BRONZE_HI, BRONZE_SHADE, 6, 221, w - 6, 107);
        PathRoundRect(cr, 10, 111, w - 20, 106, 3);
        StrokeLine(cr, INK, 2);
        PaintHole(cr, 10, 111, w - 20, 106, 3);
    } else {  // grid
        double rim = 3.5;
        cairo_push_group(cr);
        PathRoundRect(cr, 1.5 + rim, 1.5 + rim, w - 3 - 2 * rim, h - 3 - 2 * rim, 7);
        FillTwoTone(cr, MixRgb(PLATE_DEEP, WHITE, 0.08), PLATE_DEEP, 0, h, w, 0);
        PathRoundRect(cr, 1.5 + rim, 1.5 + rim, w - 3 - 2 * rim, 30, 7);
        SetRgb(cr, WHITE, 0.05);
        cairo_fill(cr);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 0.7);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        PathRoundRect(cr, 1.5, 1.5, w - 3, h - 3, 10);
        PathRoundRect(cr, 1.5 + rim, 1.5 + rim, w - 3 - 2 * rim, h - 3 - 2 * rim, 7);
        PaintPart(cr, 1.2, BRONZE_HI, BRONZE_SHADE, 1.5, h, w, 1.5);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    }
}

// ---- The round buttons, w x h from their top left: close, a bronze button with a
// cream X (the level-up dialogs, the enemy panel); champion, a bronze button with
// the champion's crested helmet (the champion's own panel).
void DrawMenuPageButton(cairo_t* cr, double w, double h, const std::string& arg) {
    double cx = w / 2, cy = h / 2, r = fmin(w, h) / 2 - 1.4;
    if (arg == "close") {
        PaintRoundButton(cr, cx, cy, r, PLATE);
        StrokeCross(cr, cx, cy, r * 0.34, 3.6, CREAM);
    } else {  // champion
        PaintRoundButton(cr, cx, cy, r, MixRgb(LEATHER, RED_SHADE, 0.5));
        double s = (r - 3) / 30;
        PaintCrestedHelmet(cr, cx - 3 * s, cy + 7 * s, s, 1.2);
    }
}
