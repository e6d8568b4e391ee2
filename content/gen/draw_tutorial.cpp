// draw_tutorial.cpp - the tutorial sheet: the guide (an old veteran of the gate's
// wars, half-length, with his mouth and blink frames), his speech balloons, the
// pointing gauntlet, the Eagle Eyes face label, the label frame and the next mark.
//
// The guide and the balloons are drawn mirrored by the game (the guide stands at
// the lower left facing the balloon): their pictures hold the mirror image, the
// guide facing left like every figure and the balloons' tails reaching right.
#include <math.h>
#include <stdlib.h>

#include <string>

#include "gen/draws.h"
#include "gen/paint.h"

namespace {
const uint32_t HAIR = 0xF1EDE4, HAIR_SHADE = 0xB9B2A6;
const uint32_t CLOAK_HI = 0xB8312A, CLOAK_SHADE = 0x5E1214;
const uint32_t WOOD_HI = 0xB8844E, WOOD_SHADE = 0x5E3C1E;
const uint32_t MOUTH = 0x4A1A16, EYE = 0x2A1A14;
const double INK_W = 1.6;

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

// ---- The guide's mouth under the moustache: 0 closed, 1 ajar, 2 open, 3 round.
void GuideMouth(cairo_t* cr, int shape) {
    const double x = 45, y = 67;
    if (shape == 0) {
        cairo_move_to(cr, x - 6, y);
        cairo_curve_to(cr, x - 3, y + 1.5, x + 3, y + 1.5, x + 6, y - 0.5);
        StrokeLine(cr, MOUTH, 1.8);
        return;
    }
    double rx = shape == 3 ? 3.6 : 5.5, ry = shape == 1 ? 2.2 : shape == 2 ? 4.2 : 3.8;
    Ellipse(cr, x, y + ry * 0.5, rx, ry);
    PaintFlat(cr, 1, MOUTH);
    if (shape == 2) {  // the tongue in the open mouth
        Ellipse(cr, x + 0.5, y + ry * 1.05, rx * 0.6, ry * 0.4);
        SetRgb(cr, 0xB0504A);
        cairo_fill(cr);
    }
}

// ---- His eye under the bushy brow: 0 open, 1 half shut, 2 shut (blink 1..3 is
// half, shut, half).
void GuideEye(cairo_t* cr, int shut) {
    const double x = 48, y = 44;
    Ellipse(cr, x, y, 4.6, 3.2);
    SetRgb(cr, WHITE);
    cairo_fill(cr);
    Ellipse(cr, x - 1.2, y + 0.2, 2.2, 2.6);
    SetRgb(cr, EYE);
    cairo_fill(cr);
    if (shut) {
        // the lid comes down over the eye in skin
        double lid = shut == 2 ? 7.2 : 3.8;
        cairo_rectangle(cr, x - 5.5, y - 3.8, 11, lid);
        SetRgb(cr, SKIN_SHADE);
        cairo_fill(cr);
        cairo_move_to(cr, x - 5, y - 3.8 + lid);
        cairo_curve_to(cr, x - 2, y - 2.6 + lid, x + 2, y - 2.6 + lid, x + 5, y - 3.8 + lid);
        StrokeLine(cr, INK, 1.3);
    } else {
        cairo_move_to(cr, x - 5, y - 1.6);
        cairo_curve_to(cr, x - 2, y - 4.4, x + 2, y - 4.4, x + 5, y - 2);
        StrokeLine(cr, INK, 1.3);
    }
    // the brow: a white tuft sweeping back over the eye
    double brow[] = {x - 8, y - 4, x - 2, y - 9.5, x + 7, y - 9, x + 11, y - 5, x + 4, y - 6, x - 3, y - 5};
    PathPolygon(cr, brow, 6);
    PaintPart(cr, 1, HAIR, HAIR_SHADE, x - 8, y - 10, x + 11, y - 4);
}

// ---- The guide, 140 x 186, facing left: a red cloak over a bronze cuirass, a
// staff in his front hand, a white beard to his chest, a gold wreath on his white
// hair. arg "" is his resting face; "mouth:K" and "blink:K" the frames that the game
// draws over it.
void PaintGuide(cairo_t* cr, int mouth, int blink) {
    // The staff behind the front hand, its bronze head above his shoulder.
    cairo_rectangle(cr, 11, 58, 6, 130);
    PaintPart(cr, INK_W, WOOD_HI, WOOD_SHADE, 11, 120, 17, 120);
    double knob[] = {14, 40, 21, 52, 18, 62, 10, 62, 7, 52};
    PathPolygon(cr, knob, 5);
    PaintPart(cr, INK_W, BRONZE_HI, BRONZE_SHADE, 7, 40, 21, 62);
    cairo_arc(cr, 14, 50, 2.4, 0, 2 * M_PI);
    PaintFlat(cr, 0.6, RED_HI);

    // The cloak: over both shoulders, falling to the bottom edge.
    cairo_move_to(cr, 2, 188);
    cairo_curve_to(cr, 6, 140, 14, 112, 34, 104);
    cairo_curve_to(cr, 60, 94, 96, 94, 118, 100);
    cairo_curve_to(cr, 134, 108, 140, 140, 142, 188);
    cairo_close_path(cr);
    PaintPart(cr, INK_W, CLOAK_HI, CLOAK_SHADE, 70, 90, 78, 188);
    // The cuirass between the cloak's edges, its chest plate lit from the front.
    cairo_move_to(cr, 34, 188);
    cairo_curve_to(cr, 30, 150, 34, 124, 44, 112);
    cairo_line_to(cr, 96, 110);
    cairo_curve_to(cr, 104, 126, 108, 156, 106, 188);
    cairo_close_path(cr);
    PaintPart(cr, INK_W, BRONZE_HI, BRONZE_SHADE, 50, 110, 104, 170);
    // The chest's modelling: two pectoral curves, the line of the ribs, the belt.
    cairo_move_to(cr, 50, 128);
    cairo_curve_to(cr, 58, 138, 70, 138, 74, 128);
    cairo_move_to(cr, 76, 128);
    cairo_curve_to(cr, 82, 138, 94, 138, 100, 128);
    StrokeLine(cr, BRONZE_SHADE, 1.4);
    cairo_move_to(cr, 74, 140);
    cairo_line_to(cr, 75, 158);
    StrokeLine(cr, BRONZE_SHADE, 1.2);
    cairo_move_to(cr, 46, 162);
    cairo_curve_to(cr, 62, 168, 88, 168, 104, 160);
    cairo_line_to(cr, 105, 172);
    cairo_curve_to(cr, 88, 180, 62, 180, 44, 174);
    cairo_close_path(cr);
    PaintPart(cr, 1.2, LEATHER, LEATHER_SHADE, 46, 162, 104, 176);
    for (int i = 0; i < 3; i++) {  // the belt's studs
        cairo_arc(cr, 54 + 18 * i, 172 - (i == 1 ? 2 : 0), 2.4, 0, 2 * M_PI);
        PaintFlat(cr, 0.7, GOLD);
    }
    // The cloak's brooch on the back shoulder.
    cairo_arc(cr, 104, 110, 6, 0, 2 * M_PI);
    PaintPart(cr, 1.2, GOLD_HI, GOLD_SHADE, 98, 104, 110, 116);

    // The neck, then the head seen three-quarters from the left.
    cairo_rectangle(cr, 52, 76, 26, 30);
    PaintPart(cr, INK_W, SKIN, SKIN_SHADE, 52, 90, 78, 90);
    // White hair at the back of the head.
    cairo_move_to(cr, 62, 22);
    cairo_curve_to(cr, 84, 18, 94, 40, 90, 62);
    cairo_curve_to(cr, 88, 76, 80, 84, 72, 86);
    cairo_line_to(cr, 62, 40);
    cairo_close_path(cr);
    PaintPart(cr, INK_W, HAIR, HAIR_SHADE, 62, 20, 92, 84);
    // The face: brow, nose and cheek on the left contour.
    cairo_move_to(cr, 44, 24);
    cairo_curve_to(cr, 58, 18, 80, 22, 84, 42);
    cairo_curve_to(cr, 86, 58, 78, 72, 66, 78);
    cairo_line_to(cr, 46, 76);
    cairo_curve_to(cr, 40, 70, 38, 64, 38, 60);
    cairo_line_to(cr, 34, 56);   // the nose's tip
    cairo_curve_to(cr, 34, 52, 38, 48, 40, 44);
    cairo_curve_to(cr, 38, 36, 38, 30, 44, 24);
    cairo_close_path(cr);
    PaintPart(cr, INK_W, SKIN, SKIN_SHADE, 40, 60, 86, 40);
    // The ear among the hair, the wrinkles of the brow.
    Ellipse(cr, 74, 50, 4.5, 7);
    PaintPart(cr, 1.1, SKIN, SKIN_SHADE, 70, 50, 78, 50);
    for (int i = 0; i < 2; i++) {
        cairo_move_to(cr, 46, 30 + 4 * i);
        cairo_curve_to(cr, 52, 28 + 4 * i, 58, 28 + 4 * i, 62, 30 + 4 * i);
        StrokeLine(cr, SKIN_SHADE, 1);
    }
    // The gold wreath round the hair.
    for (int i = 0; i < 7; i++) {
        double t = i / 6.0, lx = 46 + 40 * t, ly = 25 - 6 * sin(t * M_PI) + 8 * t;
        double a = -0.6 + 1.4 * t;
        cairo_save(cr);
        cairo_translate(cr, lx, ly);
        cairo_rotate(cr, a);
        Ellipse(cr, 0, 0, 5.5, 2.6);
        PaintPart(cr, 0.9, GOLD_HI, GOLD_SHADE, -5, -3, 5, 3);
        cairo_restore(cr);
    }

    GuideEye(cr, blink == 2 ? 2 : blink ? 1 : 0);

    // The beard from cheek to chest, the moustache over the mouth.
    cairo_move_to(cr, 40, 62);
    cairo_curve_to(cr, 48, 66, 62, 66, 76, 60);
    cairo_curve_to(cr, 80, 76, 78, 96, 70, 112);
    cairo_curve_to(cr, 66, 120, 60, 126, 54, 128);
    cairo_curve_to(cr, 50, 118, 42, 106, 36, 96);
    cairo_curve_to(cr, 32, 84, 34, 70, 40, 62);
    cairo_close_path(cr);
    PaintPart(cr, INK_W, HAIR, HAIR_SHADE, 40, 70, 78, 110);
    for (int i = 0; i < 4; i++) {  // strands
        cairo_move_to(cr, 44 + 8 * i, 80);
        cairo_curve_to(cr, 44 + 8 * i, 96, 50 + 5 * i, 108, 54 + 3 * i, 118);
        StrokeLine(cr, HAIR_SHADE, 1);
    }
    // The mouth's opening in the beard, then the moustache over it.
    Ellipse(cr, 45, 70, 8.5, 6.5);
    SetRgb(cr, HAIR_SHADE);
    cairo_fill(cr);
    GuideMouth(cr, mouth);
    double moustache[] = {34, 66, 38, 60, 46, 61, 56, 59, 62, 64, 54, 65, 46, 64, 40, 67};
    PathPolygon(cr, moustache, 8);
    PaintPart(cr, 1.1, HAIR, HAIR_SHADE, 34, 58, 62, 66);

    // The front arm from under the cloak: the sleeve, a bronze bracer, and the fist
    // round the staff with its thumb over the fingers.
    cairo_move_to(cr, 44, 154);
    cairo_curve_to(cr, 38, 146, 30, 140, 24, 136);
    cairo_line_to(cr, 18, 148);
    cairo_curve_to(cr, 26, 154, 34, 160, 40, 166);
    cairo_close_path(cr);
    PaintPart(cr, INK_W, CLOAK_HI, CLOAK_SHADE, 18, 136, 44, 166);
    double bracer[] = {29, 132, 20, 148, 12, 143, 19, 127};
    PathPolygon(cr, bracer, 4);
    PaintPart(cr, INK_W, BRONZE_HI, BRONZE_SHADE, 12, 127, 29, 148);
    cairo_move_to(cr, 16, 131);
    cairo_line_to(cr, 25, 137);
    StrokeLine(cr, GOLD_HI, 1.1, 0.8);
    PathRoundRect(cr, 4, 118, 21, 17, 7);
    PaintPart(cr, INK_W, SKIN, SKIN_SHADE, 4, 120, 25, 134);
    for (int i = 0; i < 3; i++) {  // the fingers' joints on the front of the fist
        cairo_move_to(cr, 5, 123 + 4 * i);
        cairo_curve_to(cr, 8, 122 + 4 * i, 10, 122 + 4 * i, 12, 123 + 4 * i);
        StrokeLine(cr, SKIN_SHADE, 1.1);
    }
    Ellipse(cr, 13, 119, 7, 3.6);
    PaintPart(cr, 1.2, SKIN, SKIN_SHADE, 6, 116, 20, 122);
}

// ---- A balloon: the rounded body (x, y, w, h) and the tail to (tipX, tipY) from
// its lower edge between baseL and baseR, both outlined as one shape: the ink, a
// bronze rim, and cream parchment inside, a highlight along the top.
void PaintBalloon(cairo_t* cr, double x, double y, double w, double h, double baseL, double baseR, double tipX,
                  double tipY) {
    const double r = 18;
    double by = y + h;
    auto body = [&](double in) { PathRoundRect(cr, x + in, y + in, w - 2 * in, h - 2 * in, r - in); };
    auto tail = [&](double in) {
        cairo_move_to(cr, baseL + in, by - 8);
        cairo_curve_to(cr, baseL + in, by + 8, tipX - 30, tipY - 10 - in, tipX - in * 1.6, tipY - in * 1.2);
        cairo_curve_to(cr, tipX - 18, tipY - 20, baseR - in, by + 2, baseR - in, by - 8);
        cairo_close_path(cr);
    };
    body(0);
    InkOutline(cr, 2.4);
    cairo_new_path(cr);
    tail(0);
    InkOutline(cr, 2.4);
    cairo_new_path(cr);
    body(0);
    SetRgb(cr, BRONZE);
    cairo_fill(cr);
    tail(0);
    SetRgb(cr, BRONZE);
    cairo_fill(cr);
    body(2.5);
    FillTwoTone(cr, CREAM, CREAM_SHADE, x, by - 16, x + w, by - 16);
    tail(2.5);
    SetRgb(cr, CREAM_SHADE);
    cairo_fill(cr);
    cairo_move_to(cr, x + r, y + 6);
    cairo_line_to(cr, x + w - r, y + 6);
    StrokeLine(cr, WHITE, 2, 0.55);
}

// ---- The pointing gauntlet, 40 x 58: the index finger up (its tip the picture's
// pivot), bronze plates, the cuff in red below; a white rim round the whole hand
// keeps it clear of whatever it points at.
void PathHandFinger(cairo_t* cr) { PathRoundRect(cr, 14.5, 2, 10, 30, 5); }
void PathHandFist(cairo_t* cr) {
    cairo_move_to(cr, 10, 26);
    cairo_curve_to(cr, 16, 22, 30, 22, 34, 28);
    cairo_curve_to(cr, 36, 34, 35, 40, 31, 44);
    cairo_line_to(cr, 10, 44);
    cairo_curve_to(cr, 6, 38, 6, 30, 10, 26);
    cairo_close_path(cr);
}
void PathHandCuff(cairo_t* cr) {
    double cuff[] = {7, 43, 33, 43, 36, 56, 4, 56};
    PathPolygon(cr, cuff, 4);
}

void PaintHand(cairo_t* cr) {
    for (void (*path)(cairo_t*) : {PathHandFinger, PathHandFist, PathHandCuff}) {
        path(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cr, 5);
        SetRgb(cr, WHITE, 0.9);
        cairo_stroke(cr);
    }
    PathHandCuff(cr);
    PaintPart(cr, INK_W, RED_HI, RED_SHADE, 4, 50, 36, 50);
    cairo_rectangle(cr, 6, 42, 28, 5);
    PaintPart(cr, 1.2, GOLD_HI, GOLD_SHADE, 6, 42, 34, 47);
    // The finger, in three plates, rising from the fist.
    PathHandFinger(cr);
    PaintPart(cr, INK_W, BRONZE_HI, BRONZE_SHADE, 14.5, 14, 24.5, 14);
    for (int i = 1; i <= 2; i++) {
        cairo_move_to(cr, 15, 2 + 8.5 * i);
        cairo_curve_to(cr, 18, 3.5 + 8.5 * i, 21, 3.5 + 8.5 * i, 24, 2 + 8.5 * i);
        StrokeLine(cr, BRONZE_SHADE, 1.1);
    }
    cairo_arc(cr, 18.5, 7, 1.8, 0, 2 * M_PI);
    SetRgb(cr, WHITE, 0.75);
    cairo_fill(cr);
    // The fist: the curled fingers' knuckles on the right, the thumb across the front.
    PathHandFist(cr);
    PaintPart(cr, INK_W, BRONZE_HI, BRONZE_SHADE, 8, 40, 34, 24);
    for (int i = 0; i < 3; i++) {
        cairo_move_to(cr, 25, 28 + 5 * i);
        cairo_curve_to(cr, 29, 27 + 5 * i, 32, 28 + 5 * i, 34, 30 + 5 * i);
        StrokeLine(cr, BRONZE_SHADE, 1.2);
    }
    cairo_move_to(cr, 6, 33);
    cairo_curve_to(cr, 10, 30, 20, 30, 24, 34);
    cairo_curve_to(cr, 20, 38, 10, 38, 6, 37);
    cairo_close_path(cr);
    PaintPart(cr, 1.2, BRONZE_HI, BRONZE_SHADE, 6, 30, 24, 38);
    cairo_arc(cr, 20, 26.5, 1.6, 0, 2 * M_PI);
    PaintFlat(cr, 0.5, RED_HI);
}

// The eagle's eye of the Eagle Eyes button on a round bronze medallion at (cx, cy).
void PaintEagleMedallion(cairo_t* cr, double cx, double cy, double r) {
    PaintRoundButton(cr, cx, cy, r, 0x2E3E58);
    PaintGlow(cr, cx, cy, r * 0.9, GOLD_HI, 0.3);
    cairo_move_to(cr, cx - r * 0.62, cy);
    cairo_curve_to(cr, cx - r * 0.3, cy - r * 0.42, cx + r * 0.3, cy - r * 0.42, cx + r * 0.62, cy);
    cairo_curve_to(cr, cx + r * 0.3, cy + r * 0.42, cx - r * 0.3, cy + r * 0.42, cx - r * 0.62, cy);
    cairo_close_path(cr);
    PaintFlat(cr, 1, CREAM);
    cairo_arc(cr, cx, cy, r * 0.26, 0, 2 * M_PI);
    PaintFlat(cr, 0.6, GOLD);
    cairo_arc(cr, cx, cy, r * 0.11, 0, 2 * M_PI);
    SetRgb(cr, INK);
    cairo_fill(cr);
    double b[] = {cx - r * 0.7, cy - r * 0.32, cx + r * 0.7, cy - r * 0.52, cx + r * 0.3, cy - r * 0.26};
    PathPolygon(cr, b, 3);
    PaintFlat(cr, 0.8, BRONZE_HI);
}

// A label's plate: parchment in a bronze rim.
void PaintLabelPlate(cairo_t* cr, double x, double y, double w, double h) {
    PathRoundRect(cr, x, y, w, h, 7);
    InkOutline(cr, 2);
    cairo_new_path(cr);
    PaintRimPlate(cr, x, y, w, h, 7, 2.2, CREAM);
}

int ArgValue(const std::string& arg, const char* name) {
    std::string prefix = std::string(name) + ":";
    return arg.compare(0, prefix.size(), prefix) == 0 ? atoi(arg.c_str() + prefix.size()) : 0;
}
}  // namespace

// The guide, 140 x 186 (the mouth and blink frames are cut from the same drawing).
void DrawTutoGuide(cairo_t* cr, double, double, const std::string& arg) {
    PaintGuide(cr, ArgValue(arg, "mouth"), ArgValue(arg, "blink"));
}

// The balloons, mirrored: "single" 254 x 172 (the body over the text box, the tail
// at the right), "wide" 296 x 172 (a longer tail, cut into two halves).
void DrawTutoBalloon(cairo_t* cr, double, double, const std::string& arg) {
    if (arg == "wide") PaintBalloon(cr, 2, 2, 238, 142, 190, 222, 290, 166);
    else PaintBalloon(cr, 4, 4, 222, 138, 178, 208, 248, 168);
}

// The small pieces: "hand" the gauntlet pointing up, "face" the Eagle Eyes face
// over its label plate, "label" the label frame with its pointer 27 points left of
// its middle, "next" the gold mark asking for a tap (pointing down).
void DrawTutoPiece(cairo_t* cr, double w, double h, const std::string& arg) {
    if (arg == "hand") {
        PaintHand(cr);
    } else if (arg == "face") {
        PaintLabelPlate(cr, 4, 30, w - 8, 28);
        PaintEagleMedallion(cr, w / 2, 16, 14);
    } else if (arg == "label") {
        double cx = w / 2 - 27;
        double pointer[] = {cx - 9, 17, cx, 2, cx + 9, 17};
        PathPolygon(cr, pointer, 3);
        PaintPart(cr, 1.6, BRONZE_HI, BRONZE_SHADE, cx - 9, 17, cx + 9, 2);
        PaintLabelPlate(cr, 6, 14, w - 12, h - 20);
    } else if (arg == "next") {
        double mark[] = {2, 3, w - 2, 3, w / 2, h - 2};
        PathPolygon(cr, mark, 3);
        PaintPart(cr, 1.4, GOLD_HI, GOLD_SHADE, 2, 3, w - 2, h - 2);
    }
}
