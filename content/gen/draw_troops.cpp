// draw_troops.cpp - the body parts of the player's soldiers and heroes: helmets
// and faces, cuirasses and tunics, skirts, arms and legs, in warm bronze, red and
// linen. Parts are drawn upright with their joint at the pivot the figure's data
// gives and face left, like the champion's (draw_champion.cpp), at the same sizes:
// head 20 x 22 (neck 10,20), torso 20 x 24 (hips 10,22), pelvis 18 x 13 (9,2),
// upper arm 9 x 14 (4,3), forearm 8 x 15 (4,2), thigh 10 x 16 (5,2), shin 13 x 17
// (7,2). The first word picks the variant (rank by rank "a/b"), "far" gives the
// deeper tones of the far limbs, the skin after '|' the colouring (basic, elite,
// hero).
#include <math.h>

#include "gen/castart.h"
#include "gen/draws.h"
#include "gen/paint.h"

namespace {

const double INK_W = 0.9;

void Face(cairo_t* cr, const Palette& p, int beard) {
    // The face below the brim: cheek, nose and chin to the front (left).
    cairo_move_to(cr, 3.6, 10.6);
    cairo_line_to(cr, 10.4, 10.6);
    cairo_line_to(cr, 11.0, 16.8);
    cairo_curve_to(cr, 8.0, 17.8, 5.0, 17.2, 3.8, 15.6);
    cairo_line_to(cr, 2.4, 13.4);
    cairo_line_to(cr, 3.4, 12.6);
    cairo_close_path(cr);
    PaintPart(cr, INK_W, p.bone, p.boneShade, 3, 17, 10, 11);
    if (beard) {
        cairo_move_to(cr, 4.0, 15.0);
        cairo_curve_to(cr, 5.0, 18.6, 9.4, 18.8, 11.0, 15.4);
        cairo_line_to(cr, 9.6, 14.6);
        cairo_curve_to(cr, 8.0, 16.0, 6.0, 16.2, 4.0, 15.0);
        cairo_close_path(cr);
        PaintFlat(cr, 0.5, LEATHER);
    }
    Dot(cr, 5.4, 12.4, 0.95, INK);
    Line(cr, 4.2, 11.4, 7.0, 11.4, INK, 0.7);
}

void Neck(cairo_t* cr, const Palette& p) {
    cairo_rectangle(cr, 8, 15, 4.5, 6);
    PaintPart(cr, INK_W, p.bone, p.boneShade, 10, 15, 10, 21);
}

// A horsehair crest from brow to nape; tall for heroes.
void Crest(cairo_t* cr, uint32_t lit, uint32_t shade, double tall) {
    cairo_move_to(cr, 5.0, 5.0);
    cairo_curve_to(cr, 5.6, 0.6 - tall, 15.0, -tall, 19.4, 6.6);
    cairo_curve_to(cr, 19.8, 8.8, 18.6, 10.8, 17.6, 11.8);
    cairo_curve_to(cr, 17.0, 7.6, 12.6, 4.4, 6.6, 6.4);
    cairo_close_path(cr);
    PaintPart(cr, INK_W, lit, shade, 6, 1 - tall, 18, 9);
}

}  // namespace

// Head, 20 x 22, neck at (10, 20). Words: corinthian (a closed bronze helmet with
// eye slots, crested), heavy (an attic helmet with cheek guards and a transverse
// crest), marine (a light bronze cap with two side feathers), cap (a leather cap),
// pilos (a conical bronze cap), plumed (a hero's helmet with a towering crest),
// veil (a priestess's white veil and laurel), lion (a lion's scalp over the head),
// sunhelm (a bronze helmet with a laurel wreath).
void DrawTroopHead(cairo_t* cr, double, double, const std::string& arg) {
    Look l = ParseLook(arg);
    Palette p = PaletteOf(l);
    std::string k = l.Word(0);
    Neck(cr, p);
    if (k == "veil") {
        cairo_move_to(cr, 4.0, 6.0);
        cairo_curve_to(cr, 6.0, 1.4, 14.0, 1.0, 17.0, 5.0);
        cairo_curve_to(cr, 19.6, 9.0, 19.4, 16.0, 18.0, 21.4);
        cairo_line_to(cr, 12.6, 20.0);
        cairo_line_to(cr, 12.0, 9.0);
        cairo_line_to(cr, 4.4, 9.4);
        cairo_close_path(cr);
        PaintPart(cr, INK_W, CREAM, CREAM_SHADE, 5, 9, 18, 18);
        Face(cr, p, 0);
        cairo_move_to(cr, 3.8, 9.4);
        cairo_curve_to(cr, 7.0, 7.6, 12.0, 7.4, 17.0, 8.4);
        StrokeLine(cr, 0x5E7A26, 1.8);
        for (int i = 0; i < 4; i++) Dot(cr, 5.0 + i * 3.2, 8.2 - (i % 2) * 0.6, 0.9, 0x8DB43A);
        return;
    }
    if (k == "lion") {
        Face(cr, p, 1);
        cairo_move_to(cr, 2.4, 9.6);
        cairo_curve_to(cr, 2.0, 3.6, 7.0, 0.8, 11.6, 1.0);
        cairo_curve_to(cr, 17.0, 1.4, 19.8, 5.6, 19.6, 10.4);
        cairo_line_to(cr, 19.6, 21.0);
        cairo_line_to(cr, 15.4, 18.6);
        cairo_line_to(cr, 13.4, 11.6);
        cairo_line_to(cr, 10.4, 10.6);
        cairo_line_to(cr, 3.2, 11.4);
        cairo_close_path(cr);
        PaintPart(cr, INK_W, 0xE0A854, 0xB07830, 3, 10, 18, 2);
        // The lion's brow and teeth over the forehead.
        for (int i = 0; i < 3; i++) {
            double t[] = {3.6 + i * 2.4, 10.8, 4.6 + i * 2.4, 13.0, 5.6 + i * 2.4, 10.8};
            PathPolygon(cr, t, 3);
            PaintFlat(cr, 0.4, CREAM);
        }
        Dot(cr, 6.0, 6.4, 0.9, INK);
        Dot(cr, 13.0, 3.4, 1.4, 0xB07830);  // an ear
        return;
    }
    if (k == "cap" || k == "pilos") {
        Face(cr, p, 0);
        cairo_move_to(cr, 3.0, 10.8);
        if (k == "pilos") {
            cairo_line_to(cr, 9.0, -0.4);
            cairo_line_to(cr, 12.6, -0.4);
            cairo_line_to(cr, 18.0, 10.4);
        } else {
            cairo_curve_to(cr, 3.0, 4.6, 7.0, 2.6, 10.6, 2.6);
            cairo_curve_to(cr, 15.0, 2.6, 17.8, 5.6, 17.8, 10.4);
            cairo_line_to(cr, 18.4, 14.0);
            cairo_line_to(cr, 15.0, 13.0);
        }
        cairo_close_path(cr);
        if (k == "pilos")
            PaintPart(cr, INK_W, p.metalHi, p.metal, 4, 10, 16, 0);
        else
            PaintPart(cr, INK_W, p.trimHi, p.trim, 4, 10, 16, 2);
        Line(cr, 2.8, 10.6, 18.0, 10.2, k == "pilos" ? p.metalShade : p.trimShade, 1.3);
        if (l.Rank() >= 1 && k == "pilos") Line(cr, 8.4, 2.0, 13.0, 2.0, p.accent, 1.2);
        return;
    }
    double tall = k == "plumed" ? 4.0 : (l.Rank() >= 1 ? 1.6 : 0.0);
    if (k == "corinthian" || k == "plumed") Crest(cr, p.accentHi, p.accent, tall);
    if (k == "heavy") {  // a transverse crest: seen end-on as a tall fan
        cairo_move_to(cr, 7.0, 3.0);
        cairo_curve_to(cr, 7.0, -2.0 - tall, 14.0, -2.0 - tall, 14.0, 3.0);
        cairo_close_path(cr);
        PaintPart(cr, INK_W, p.accentHi, p.accent, 8, -2, 13, 3);
    }
    if (k == "marine") {
        for (int side = 0; side < 2; side++) {
            cairo_save(cr);
            cairo_translate(cr, side ? 15.0 : 6.0, 4.0);
            cairo_rotate(cr, side ? 0.5 : -0.3);
            PathEllipse(cr, 0, -3.6, 1.4, 4.2);
            PaintPart(cr, 0.6, side ? p.accent : p.accentHi, p.accentShade, -1, -3, 1, -3);
            cairo_restore(cr);
        }
    }
    // The helmet bowl with its neck guard.
    cairo_move_to(cr, 3.2, 11.4);
    cairo_curve_to(cr, 3.2, 6.0, 7.0, 4.4, 10.5, 4.4);
    cairo_curve_to(cr, 14.8, 4.4, 17.2, 7.6, 17.2, 11.0);
    cairo_line_to(cr, 17.6, 16.2);
    cairo_line_to(cr, 13.0, 16.4);
    cairo_line_to(cr, 12.0, 12.4);
    cairo_line_to(cr, 5.0, 12.4);
    cairo_close_path(cr);
    PaintPart(cr, INK_W, p.metalHi, p.metal, 3, 13, 16, 5);
    if (k == "corinthian" || k == "plumed") {
        // The closed face: cheek plates with a T-shaped opening.
        cairo_move_to(cr, 3.2, 11.4);
        cairo_line_to(cr, 10.0, 11.6);
        cairo_line_to(cr, 10.6, 17.6);
        cairo_line_to(cr, 6.4, 17.6);
        cairo_line_to(cr, 6.0, 14.2);
        cairo_line_to(cr, 3.8, 14.0);
        cairo_close_path(cr);
        PaintPart(cr, INK_W, p.metal, p.metalShade, 4, 17, 10, 11);
        cairo_rectangle(cr, 3.4, 11.8, 3.2, 1.6);  // the eye slot
        SetRgb(cr, INK);
        cairo_fill(cr);
        Line(cr, 4.6, 13.4, 4.6, 17.0, INK, 0.9);  // the mouth gap
        Face(cr, p, 0);  // (hidden under the cheek plates but for the chin)
        cairo_move_to(cr, 3.2, 11.4);
        cairo_line_to(cr, 10.0, 11.6);
        cairo_line_to(cr, 10.6, 17.6);
        cairo_line_to(cr, 6.4, 17.6);
        cairo_line_to(cr, 6.0, 14.2);
        cairo_line_to(cr, 3.8, 14.0);
        cairo_close_path(cr);
        PaintPart(cr, 0.7, p.metal, p.metalShade, 4, 17, 10, 11);
        cairo_rectangle(cr, 3.4, 11.8, 3.0, 1.4);
        SetRgb(cr, INK);
        cairo_fill(cr);
    } else {
        Face(cr, p, k == "heavy");
        if (k == "heavy" || k == "sunhelm") {  // a cheek guard
            double g[] = {8.6, 11.4, 13.2, 11.4, 13.0, 17.2, 9.2, 17.6};
            PathPolygon(cr, g, 4);
            PaintPart(cr, INK_W, p.metal, p.metalShade, 9, 12, 13, 17);
        }
    }
    Line(cr, 3.0, 11.4, 17.0, 11.0, p.metalShade, 1.1);
    Dot(cr, 12.5, 7.8, 0.75, p.metalHi);
    if (k == "sunhelm") {  // a laurel wreath round the bowl
        cairo_move_to(cr, 3.6, 9.6);
        cairo_curve_to(cr, 7.0, 7.4, 12.0, 7.0, 16.8, 8.6);
        StrokeLine(cr, 0x5E7A26, 1.6);
        for (int i = 0; i < 5; i++) Dot(cr, 4.6 + i * 2.8, 8.6 - (i % 2) * 0.8, 0.9, i % 2 ? (uint32_t)GOLD : 0x8DB43Au);
    }
}

// Torso, 20 x 24, hips at (10, 22). Words: linen (a white linen corselet with a
// bronze scale panel), bronze (a muscle cuirass), leather (a leather jerkin over a
// tunic), robe (a priestess's white robe with a red stole), pelt (a lion pelt over
// bronze); the belt at the waist.
void DrawTroopTorso(cairo_t* cr, double, double, const std::string& arg) {
    Look l = ParseLook(arg);
    Palette p = PaletteOf(l);
    std::string k = l.Word(0);
    // The tunic showing at the shoulders.
    cairo_move_to(cr, 4.0, 4.0);
    cairo_line_to(cr, 16.5, 3.6);
    cairo_line_to(cr, 16.0, 21.0);
    cairo_line_to(cr, 5.0, 21.0);
    cairo_close_path(cr);
    PaintPart(cr, INK_W, k == "robe" ? CREAM : RED, k == "robe" ? CREAM_SHADE : RED_SHADE, 4, 12, 16, 12);
    uint32_t lit = p.metalHi, mid = p.metal, shade = p.metalShade;
    if (k == "linen" || k == "robe") {
        lit = CREAM;
        mid = CREAM_SHADE;
        shade = 0xB49C6A;
    } else if (k == "leather") {
        lit = p.trimHi;
        mid = p.trim;
        shade = p.trimShade;
    }
    cairo_move_to(cr, 4.6, 5.0);
    cairo_curve_to(cr, 8.0, 3.4, 13.0, 3.4, 15.6, 4.6);
    cairo_curve_to(cr, 16.6, 10.0, 16.0, 15.0, 15.0, 19.0);
    cairo_line_to(cr, 5.6, 19.0);
    cairo_curve_to(cr, 3.6, 16.0, 2.6, 11.0, 3.6, 7.5);
    cairo_close_path(cr);
    PaintPart(cr, INK_W, lit, mid, 3, 16, 16, 6);
    if (k == "bronze" || k == "pelt") {
        cairo_move_to(cr, 5.2, 9.0);
        cairo_curve_to(cr, 7.5, 11.5, 9.5, 11.5, 11.0, 9.5);
        StrokeLine(cr, shade, 0.9);
        Line(cr, 10.5, 13.5, 10.5, 17.5, shade, 0.7);
    } else if (k == "linen") {  // the scale panel over the belly, shoulder straps
        cairo_rectangle(cr, 4.4, 11.0, 10.6, 7.0);
        PaintPart(cr, 0.6, p.metalHi, p.metal, 4, 14, 15, 14);
        for (int r = 0; r < 3; r++)
            for (int c = 0; c < 4; c++) Dot(cr, 5.8 + c * 2.6 + (r % 2) * 1.3, 12.2 + r * 2.2, 0.6, p.metalShade);
        Line(cr, 6.0, 4.4, 6.6, 10.8, shade, 1.2);
    } else if (k == "leather") {
        Line(cr, 5.0, 9.0, 15.4, 9.0, shade, 0.8);
        Line(cr, 5.0, 13.0, 15.4, 13.0, shade, 0.8);
    } else if (k == "robe") {  // the red stole over the shoulder
        cairo_move_to(cr, 12.0, 3.6);
        cairo_line_to(cr, 15.6, 4.4);
        cairo_line_to(cr, 8.0, 19.0);
        cairo_line_to(cr, 5.4, 18.6);
        cairo_close_path(cr);
        PaintPart(cr, 0.6, RED_HI, RED, 6, 18, 14, 4);
    }
    if (k == "pelt") {  // the lion's forepaws knotted over the chest
        cairo_move_to(cr, 13.0, 3.0);
        cairo_curve_to(cr, 17.6, 6.0, 17.6, 14.0, 16.0, 21.0);
        cairo_line_to(cr, 13.0, 20.0);
        cairo_curve_to(cr, 14.0, 14.0, 13.0, 8.0, 11.0, 4.0);
        cairo_close_path(cr);
        PaintPart(cr, INK_W, 0xE0A854, 0xB07830, 12, 4, 16, 20);
        cairo_move_to(cr, 4.0, 5.0);
        cairo_curve_to(cr, 7.0, 7.4, 9.0, 7.6, 12.0, 5.0);
        StrokeLine(cr, INK, 2.4);
        cairo_move_to(cr, 4.0, 5.0);
        cairo_curve_to(cr, 7.0, 7.4, 9.0, 7.6, 12.0, 5.0);
        StrokeLine(cr, 0xE0A854, 1.4);
    }
    // The belt and its buckle.
    cairo_rectangle(cr, 4.8, 18.6, 11.2, 3.4);
    PaintPart(cr, INK_W, k == "robe" ? RED : LEATHER, k == "robe" ? RED_SHADE : LEATHER_SHADE, 5, 20, 16, 20);
    cairo_rectangle(cr, 6.0, 18.8, 3.0, 3.0);
    PaintFlat(cr, 0.5, l.Rank() >= 1 ? GOLD : BRONZE_HI);
}

// Hips and skirt, 18 x 13, hip joint at (9, 2). Words: pteruges (red leather
// strips edged in bronze), tunic (a red hem), robe (a long white skirt), kilt (white
// linen strips).
void DrawTroopPelvis(cairo_t* cr, double, double, const std::string& arg) {
    Look l = ParseLook(arg);
    Palette p = PaletteOf(l);
    std::string k = l.Word(0);
    uint32_t lit = RED, shade = RED_SHADE;
    if (k == "robe" || k == "kilt") {
        lit = CREAM;
        shade = CREAM_SHADE;
    }
    double bottom = k == "robe" ? 12.6 : 10.6;
    cairo_move_to(cr, 3.4, 0.8);
    cairo_line_to(cr, 14.6, 0.8);
    cairo_line_to(cr, 16.4, bottom);
    cairo_line_to(cr, 1.6, bottom);
    cairo_close_path(cr);
    PaintPart(cr, INK_W, lit, shade, 2, 6, 16, 6);
    if (k != "tunic") {
        for (int i = 1; i < 4; i++) {
            double x = 1.6 + i * 3.7;
            Line(cr, x + 0.6, 1.5, x, bottom - 0.2, shade, 0.9);
        }
    }
    if (k == "pteruges" || k == "kilt") {
        Line(cr, 1.8, bottom - 0.4, 16.2, bottom - 0.4, p.metal, 1.4);
        for (int i = 0; i < 4; i++) Dot(cr, 3.5 + i * 3.7, bottom - 2.0, 0.8, p.metalHi);
    }
}

// Upper arm, 9 x 14, shoulder at (4, 3). Words: sleeve (a short red sleeve over a
// bare arm), bronze (a bronze pauldron), robe (a white sleeve).
void DrawTroopUpperArm(cairo_t* cr, double, double, const std::string& arg) {
    Look l = ParseLook(arg);
    Palette p = PaletteOf(l);
    std::string k = l.Word(0);
    cairo_move_to(cr, 2.2, 5.0);
    cairo_line_to(cr, 6.6, 5.0);
    cairo_line_to(cr, 6.2, 13.2);
    cairo_line_to(cr, 2.4, 13.2);
    cairo_close_path(cr);
    PaintPart(cr, INK_W, p.bone, p.boneShade, 2, 9, 7, 9);
    cairo_move_to(cr, 0.9, 7.5);
    cairo_curve_to(cr, 0.6, 2.4, 2.4, 0.9, 4.5, 0.9);
    cairo_curve_to(cr, 6.6, 0.9, 8.4, 2.4, 8.1, 7.5);
    cairo_curve_to(cr, 6.0, 8.6, 3.0, 8.6, 0.9, 7.5);
    cairo_close_path(cr);
    if (k == "bronze")
        PaintPart(cr, INK_W, p.metalHi, p.metal, 1, 7, 8, 2);
    else if (k == "robe")
        PaintPart(cr, INK_W, CREAM, CREAM_SHADE, 1, 7, 8, 2);
    else
        PaintPart(cr, INK_W, l.Far() ? RED_SHADE : RED, l.Far() ? ShadeRgb(RED_SHADE, 0.8) : RED_SHADE, 1, 7, 8, 2);
}

// Forearm with the fist, 8 x 15, elbow at (4, 2): a bare forearm with a bracer
// (bronze or leather by the word) and the fist at (4, 12).
void DrawTroopForearm(cairo_t* cr, double, double, const std::string& arg) {
    Look l = ParseLook(arg);
    Palette p = PaletteOf(l);
    cairo_move_to(cr, 2.0, 1.0);
    cairo_line_to(cr, 6.0, 1.0);
    cairo_line_to(cr, 6.4, 9.6);
    cairo_line_to(cr, 1.6, 9.6);
    cairo_close_path(cr);
    PaintPart(cr, INK_W, p.bone, p.boneShade, 1.5, 5, 6.5, 5);
    if (l.Word(0) != "bare") {
        cairo_rectangle(cr, 1.4, 4.0, 5.2, 5.0);
        if (l.Word(0) == "leather")
            PaintPart(cr, INK_W, p.trimHi, p.trim, 1.5, 6, 6.5, 6);
        else
            PaintPart(cr, INK_W, p.metalHi, p.metal, 1.5, 6, 6.5, 6);
    }
    PathRoundRect(cr, 1.0, 9.0, 6.0, 5.6, 2.2);
    PaintPart(cr, INK_W, p.bone, p.boneShade, 1, 12, 7, 12);
}

// Thigh, 10 x 16, hip at (5, 2): a bare thigh with the knee at (5, 15).
void DrawTroopThigh(cairo_t* cr, double, double, const std::string& arg) {
    Look l = ParseLook(arg);
    Palette p = PaletteOf(l);
    cairo_move_to(cr, 1.2, 1.0);
    cairo_line_to(cr, 8.8, 1.0);
    cairo_line_to(cr, 7.8, 14.0);
    cairo_line_to(cr, 2.2, 14.0);
    cairo_close_path(cr);
    PaintPart(cr, INK_W, p.bone, p.boneShade, 1, 7, 9, 7);
    cairo_arc(cr, 5, 13.6, 2.4, 0, 2 * M_PI);
    PaintPart(cr, INK_W, p.bone, p.boneShade, 2.4, 13.6, 7.6, 13.6);
}

// Shin and foot, 13 x 17, knee at (7, 2), the sole 14 below the knee: greave (a
// bronze greave over a sandal), boot (a leather boot), sandal (bare shin, a laced
// sandal).
void DrawTroopShin(cairo_t* cr, double, double, const std::string& arg) {
    Look l = ParseLook(arg);
    Palette p = PaletteOf(l);
    std::string k = l.Word(0);
    // The foot.
    cairo_move_to(cr, 4.6, 10.0);
    cairo_line_to(cr, 10.2, 10.0);
    cairo_line_to(cr, 10.6, 16.0);
    cairo_line_to(cr, 1.4, 16.0);
    cairo_curve_to(cr, 0.6, 16.0, 0.6, 13.4, 2.2, 13.0);
    cairo_line_to(cr, 4.8, 12.4);
    cairo_close_path(cr);
    if (k == "boot")
        PaintPart(cr, INK_W, p.trim, p.trimShade, 1, 14.5, 11, 14.5);
    else
        PaintPart(cr, INK_W, p.bone, p.boneShade, 1, 14.5, 11, 14.5);
    cairo_rectangle(cr, 1.0, 15.0, 9.6, 1.2);
    SetRgb(cr, LEATHER_SHADE);
    cairo_fill(cr);
    // The shin.
    cairo_move_to(cr, 4.4, 1.2);
    cairo_curve_to(cr, 7.0, 0.6, 9.6, 1.2, 9.8, 2.4);
    cairo_line_to(cr, 9.6, 11.4);
    cairo_line_to(cr, 4.8, 11.4);
    cairo_curve_to(cr, 3.8, 8.0, 3.8, 4.0, 4.4, 1.2);
    cairo_close_path(cr);
    if (k == "greave") {
        PaintPart(cr, INK_W, p.metalHi, p.metal, 4, 6, 10, 6);
        Line(cr, 5.0, 4.0, 5.6, 10.6, p.metalHi, 0.7);
    } else if (k == "boot") {
        PaintPart(cr, INK_W, p.trimHi, p.trim, 4, 6, 10, 6);
        Line(cr, 4.6, 4.0, 9.6, 4.0, p.trimShade, 0.8);
    } else {
        PaintPart(cr, INK_W, p.bone, p.boneShade, 4, 6, 10, 6);
        for (int i = 0; i < 3; i++) Line(cr, 4.4, 7.0 + i * 1.6, 9.6, 6.2 + i * 1.6, LEATHER, 0.7);
    }
}
