// draw_skeletons.cpp - the body parts of the skeleton host: skulls with their
// headgear, ribcages with armour, robes and cloaks, pelvises, and the long bones
// of arms and legs. Every part is drawn upright with its joint at the pivot the
// figure's data gives (limbs hang down from their upper joint, torso and head rise
// from the hips and the neck) and faces left. The argument's first word picks the
// variant, rank by rank ("bare/cap/horned"); the skin after '|' the colouring.
// Sizes: head 20 x 22 (neck 10,20), torso 20 x 24 (hips 10,22), pelvis 18 x 13
// (9,2), upper arm 9 x 14 (4,3), forearm 8 x 15 (4,2), thigh 10 x 16 (5,2), shin
// 13 x 17 (7,2); "thick" bones for the giants.
#include <math.h>

#include "gen/castart.h"
#include "gen/draws.h"
#include "gen/paint.h"

namespace {

const double INK_W = 0.85;

double Thick(const Look& l) {
    return l.Has("thick") ? 1.55 : 1.0;
}

// The skull in profile, facing left: cranium, cheek and jaw, the dark eye socket
// (glowing for the higher ranks) and the teeth.
void Skull(cairo_t* cr, const Palette& p, double big, int jawOpen) {
    cairo_save(cr);
    cairo_translate(cr, 10, 11);
    cairo_scale(cr, big, big);
    cairo_translate(cr, -10, -11);
    // Neck vertebrae.
    for (int k = 0; k < 2; k++) {
        PathRoundRect(cr, 8.6, 15.6 + k * 2.6, 3.2, 2.2, 0.8);
        PaintPart(cr, 0.6, p.bone, p.boneShade, 8.6, 17, 11.8, 17);
    }
    // The jaw.
    double j = jawOpen ? 1.2 : 0;
    cairo_move_to(cr, 4.2, 13.6 + j);
    cairo_line_to(cr, 9.6, 13.8);
    cairo_line_to(cr, 11.6, 12.0);
    cairo_line_to(cr, 12.4, 15.6);
    cairo_curve_to(cr, 10.0, 17.6 + j, 6.4, 17.6 + j, 4.4, 16.2 + j);
    cairo_close_path(cr);
    PaintPart(cr, INK_W, p.bone, p.boneShade, 4, 14, 12, 17);
    // The cranium and the face.
    cairo_move_to(cr, 3.0, 10.5);
    cairo_curve_to(cr, 2.6, 4.6, 6.4, 2.2, 10.6, 2.2);
    cairo_curve_to(cr, 15.2, 2.2, 17.6, 5.4, 17.4, 9.4);
    cairo_curve_to(cr, 17.2, 12.2, 15.4, 13.8, 13.0, 14.2);
    cairo_line_to(cr, 9.0, 14.2);
    cairo_line_to(cr, 3.6, 14.0);
    cairo_curve_to(cr, 2.8, 13.0, 2.6, 11.6, 3.0, 10.5);
    cairo_close_path(cr);
    PaintPart(cr, INK_W, p.boneHi, p.bone, 3, 13, 16, 3);
    // Shading at the back and the temple line.
    cairo_move_to(cr, 12.0, 13.2);
    cairo_curve_to(cr, 14.8, 12.6, 16.2, 10.6, 16.2, 8.0);
    StrokeLine(cr, p.boneShade, 1.0);
    // Eye socket, nose hole, teeth.
    PathEllipse(cr, 6.8, 9.2, 2.2, 2.4);
    SetRgb(cr, INK);
    cairo_fill(cr);
    if (p.eye) GlowEye(cr, 6.6, 9.4, 0.9, p.eye);
    double nose[] = {3.6, 11.4, 4.8, 10.6, 5.0, 12.6};
    PathPolygon(cr, nose, 3);
    SetRgb(cr, INK);
    cairo_fill(cr);
    for (int k = 0; k < 4; k++) Line(cr, 4.8 + k * 1.3, 13.2, 4.8 + k * 1.3, 14.8, INK, 0.5);
    cairo_restore(cr);
}

// Headgear over the skull.
void Headgear(cairo_t* cr, const std::string& kind, const Palette& p) {
    if (kind == "cap") {  // an iron skullcap with a rim
        cairo_move_to(cr, 2.6, 8.4);
        cairo_curve_to(cr, 3.0, 3.0, 7.0, 1.2, 10.6, 1.2);
        cairo_curve_to(cr, 15.4, 1.2, 18.0, 4.4, 18.0, 8.2);
        cairo_close_path(cr);
        PaintPart(cr, INK_W, p.metalHi, p.metal, 3, 8, 17, 2);
        Line(cr, 2.2, 8.3, 18.4, 8.1, p.metalShade, 1.4);
        Dot(cr, 10.4, 4.2, 0.8, p.metalHi);
    } else if (kind == "horned") {  // a dark half-helm with two horns sweeping forward
        for (int side = 0; side < 2; side++) {
            double dx = side ? 4.0 : 0;
            cairo_move_to(cr, 13.0 + dx * 0.6, 3.6);
            cairo_curve_to(cr, 14.4 + dx, -0.8, 9.6 + dx, -2.8, 5.4 + dx * 0.8, -1.6);
            cairo_curve_to(cr, 9.0 + dx, -0.4, 10.6 + dx, 1.4, 9.8 + dx * 0.6, 4.4);
            cairo_close_path(cr);
            PaintPart(cr, 0.7, side ? p.boneShade : p.boneHi, p.boneShade, 8 + dx, -1, 13 + dx, 4);
        }
        cairo_move_to(cr, 2.4, 7.8);
        cairo_curve_to(cr, 2.8, 2.6, 7.0, 1.0, 10.6, 1.0);
        cairo_curve_to(cr, 15.6, 1.0, 18.2, 4.4, 18.2, 8.4);
        cairo_line_to(cr, 18.0, 12.6);
        cairo_line_to(cr, 15.2, 11.4);
        cairo_line_to(cr, 14.6, 7.6);
        cairo_close_path(cr);
        PaintPart(cr, INK_W, p.metalHi, p.metal, 3, 8, 17, 1);
        cairo_rectangle(cr, 8.8, 6.4, 1.8, 6.0);  // the nasal between eye and nose
        PaintPart(cr, 0.5, p.metalHi, p.metalShade, 8.8, 9, 10.6, 9);
        Line(cr, 2.4, 7.6, 14.6, 7.4, p.metalShade, 1.0);
        Dot(cr, 12.0, 4.0, 0.7, p.metalHi);
    } else if (kind == "hood") {  // a ragged hood falling to the nape
        cairo_move_to(cr, 3.4, 7.0);
        cairo_curve_to(cr, 4.0, 1.6, 9.0, 0.0, 12.6, 0.8);
        cairo_curve_to(cr, 17.4, 2.0, 19.4, 7.0, 19.4, 12.0);
        cairo_line_to(cr, 19.6, 20.0);
        cairo_line_to(cr, 16.4, 18.0);
        cairo_line_to(cr, 14.6, 20.4);
        cairo_line_to(cr, 12.8, 14.0);
        cairo_curve_to(cr, 15.6, 10.6, 14.6, 6.0, 11.0, 4.8);
        cairo_curve_to(cr, 8.0, 4.0, 5.4, 5.2, 3.4, 7.0);
        cairo_close_path(cr);
        PaintPart(cr, INK_W, p.clothHi, p.cloth, 4, 6, 18, 14);
    } else if (kind == "bandana") {  // a cloth band knotted at the back, tails flying
        cairo_move_to(cr, 2.8, 7.0);
        cairo_curve_to(cr, 5.0, 3.0, 13.0, 2.0, 17.6, 5.4);
        cairo_line_to(cr, 17.6, 8.4);
        cairo_curve_to(cr, 12.0, 6.0, 6.0, 6.6, 3.0, 9.4);
        cairo_close_path(cr);
        PaintPart(cr, INK_W, p.accentHi, p.accent, 4, 5, 17, 8);
        cairo_move_to(cr, 17.0, 6.0);
        cairo_curve_to(cr, 19.0, 7.0, 19.6, 9.6, 19.6, 12.0);
        cairo_line_to(cr, 18.0, 10.0);
        cairo_line_to(cr, 16.6, 8.6);
        cairo_close_path(cr);
        PaintPart(cr, 0.7, p.accent, p.accentShade, 17, 6, 19, 12);
    } else if (kind == "tall" || kind == "crest") {  // a tall pointed helm with a nasal
        if (kind == "crest") {
            cairo_move_to(cr, 9.0, 0.6);
            cairo_curve_to(cr, 12.0, -1.0, 17.0, 0.6, 19.4, 6.0);
            cairo_line_to(cr, 17.0, 6.4);
            cairo_curve_to(cr, 15.4, 3.6, 13.0, 2.6, 10.0, 3.0);
            cairo_close_path(cr);
            PaintPart(cr, 0.7, p.accentHi, p.accent, 10, 0, 18, 6);
        }
        cairo_move_to(cr, 2.4, 9.2);
        cairo_curve_to(cr, 3.4, 5.0, 6.6, 2.6, 10.2, -0.2);
        cairo_curve_to(cr, 14.4, 2.6, 18.0, 4.8, 18.4, 9.0);
        cairo_close_path(cr);
        PaintPart(cr, INK_W, p.metalHi, p.metal, 4, 9, 16, 1);
        cairo_rectangle(cr, 4.6, 8.6, 1.8, 5.0);
        PaintPart(cr, 0.5, p.metalHi, p.metalShade, 4.6, 11, 6.4, 11);
        Line(cr, 2.4, 9.1, 18.4, 9.0, p.metalShade, 1.2);
    } else if (kind == "kettle") {  // a kettle hat with a broad brim
        cairo_move_to(cr, 4.2, 7.6);
        cairo_curve_to(cr, 4.6, 2.6, 8.0, 1.4, 10.6, 1.4);
        cairo_curve_to(cr, 14.0, 1.4, 16.6, 3.2, 16.8, 7.6);
        cairo_close_path(cr);
        PaintPart(cr, INK_W, p.metalHi, p.metal, 5, 7, 16, 2);
        PathEllipse(cr, 10.4, 8.0, 9.2, 1.8);
        PaintPart(cr, INK_W, p.metal, p.metalShade, 1, 7.6, 20, 7.6);
    } else if (kind == "plume" || kind == "feathers") {  // a crown of bones and feathers
        for (int k = 0; k < 4; k++) {
            double x = 5.0 + k * 3.2, a = -0.5 + k * 0.3;
            cairo_save(cr);
            cairo_translate(cr, x, 4.0);
            cairo_rotate(cr, a);
            PathEllipse(cr, 0, -3.6, 1.5, 4.0);
            PaintPart(cr, 0.6, k % 2 ? p.accentHi : p.accent, p.accentShade, -1, -3, 1, -3);
            cairo_restore(cr);
        }
        cairo_rectangle(cr, 3.0, 4.0, 15.0, 2.4);
        PaintPart(cr, 0.7, p.trimHi, p.trim, 3, 5, 18, 5);
        for (int k = 0; k < 4; k++) Dot(cr, 5.0 + k * 3.6, 5.2, 0.7, p.boneHi);
    } else if (kind == "miner") {  // a dented leather cap with a candle stub
        cairo_rectangle(cr, 13.6, -0.6, 2.0, 3.6);
        PaintPart(cr, 0.6, CREAM, CREAM_SHADE, 13.6, 1, 15.6, 1);
        PaintGlow(cr, 14.6, -1.8, 3.0, FIRE, 0.9);
        Dot(cr, 14.6, -1.6, 0.9, FIRE_HI);
        cairo_move_to(cr, 2.6, 8.6);
        cairo_curve_to(cr, 3.0, 3.4, 7.0, 2.0, 10.6, 2.0);
        cairo_curve_to(cr, 15.0, 2.0, 17.8, 4.6, 18.0, 8.6);
        cairo_close_path(cr);
        PaintPart(cr, INK_W, p.trimHi, p.trim, 3, 8, 17, 2);
        Line(cr, 2.2, 8.5, 18.4, 8.5, p.trimShade, 1.4);
    } else if (kind == "cowl") {  // a deep cowl: only the glowing eye shows
        cairo_move_to(cr, 2.4, 10.4);
        cairo_curve_to(cr, 2.2, 3.6, 7.0, 0.2, 11.4, 0.4);
        cairo_curve_to(cr, 17.0, 0.8, 19.6, 6.4, 19.4, 12.0);
        cairo_line_to(cr, 19.2, 21.0);
        cairo_line_to(cr, 12.0, 19.0);
        cairo_line_to(cr, 9.0, 16.6);
        cairo_line_to(cr, 3.6, 16.0);
        cairo_close_path(cr);
        PaintPart(cr, INK_W, p.clothHi, p.cloth, 3, 14, 18, 4);
        cairo_move_to(cr, 3.0, 11.0);
        cairo_curve_to(cr, 3.6, 6.6, 6.6, 5.0, 9.6, 5.4);
        cairo_curve_to(cr, 10.6, 8.6, 10.2, 12.6, 8.6, 15.4);
        cairo_line_to(cr, 3.6, 15.0);
        cairo_close_path(cr);
        SetRgb(cr, ShadeRgb(p.clothShade, 0.5));
        cairo_fill(cr);
        GlowEye(cr, 6.0, 9.8, 0.9, p.eye ? p.eye : 0xE04030);
        // A scarf over the mouth.
        cairo_move_to(cr, 2.6, 12.4);
        cairo_line_to(cr, 10.0, 12.0);
        cairo_line_to(cr, 10.6, 16.6);
        cairo_line_to(cr, 3.4, 16.2);
        cairo_close_path(cr);
        PaintPart(cr, 0.6, p.accent, p.accentShade, 3, 14, 10, 14);
    } else if (kind == "bandage") {  // wrapped in bandages, a fuse in the crown
        cairo_move_to(cr, 10.0, 2.4);
        cairo_curve_to(cr, 11.0, -0.4, 13.6, -0.6, 14.6, -2.0);
        StrokeLine(cr, INK, 0.9);
        PaintGlow(cr, 14.8, -2.2, 2.8, FIRE, 0.9);
        Dot(cr, 14.8, -2.2, 0.8, FIRE_HI);
        for (int k = 0; k < 3; k++) {
            cairo_move_to(cr, 2.8, 5.6 + k * 2.6);
            cairo_line_to(cr, 18.0, 3.6 + k * 2.8);
            StrokeLine(cr, INK, 2.4);
            cairo_move_to(cr, 2.8, 5.6 + k * 2.6);
            cairo_line_to(cr, 18.0, 3.6 + k * 2.8);
            StrokeLine(cr, k == 1 ? p.clothShade : p.clothHi, 1.4);
        }
    } else if (kind == "giant") {  // a heavy horned brow
        for (int side = 0; side < 2; side++) {
            double dx = side * 4.0;
            cairo_move_to(cr, 9.0 + dx, 4.0);
            cairo_curve_to(cr, 8.0 + dx, -0.6, 3.0 + dx, -1.0, 0.6 + dx, 1.6);
            cairo_curve_to(cr, 4.0 + dx, 1.4, 6.0 + dx, 3.2, 6.2 + dx, 5.6);
            cairo_close_path(cr);
            PaintPart(cr, 0.7, side ? p.boneShade : p.boneHi, p.boneShade, 2 + dx, 0, 8 + dx, 5);
        }
    }
}

}  // namespace

// Head, 20 x 22, neck at (10, 20): the skull and its headgear. Words: the headgear
// per rank (bare, cap, horned, hood, bandana, tall, crest, kettle, plume,
// feathers, miner, cowl, bandage, giant).
void DrawSkelHead(cairo_t* cr, double, double, const std::string& arg) {
    Look l = ParseLook(arg);
    Palette p = PaletteOf(l);
    std::string gear = l.Word(0);
    if (gear == "hood" || gear == "feathers") Headgear(cr, gear == "feathers" ? "hood" : gear, p);
    if (gear != "cowl") Skull(cr, p, gear == "giant" ? 1.06 : 1.0, gear == "giant");
    if (gear == "feathers") {
        Headgear(cr, "plume", p);
        return;
    }
    if (gear != "hood" && gear != "bare") Headgear(cr, gear, p);
}

// Torso, 20 x 24, hips at (10, 22): the spine and ribcage. Words (per rank):
// ribs, plate (a breastplate over the ribs), robe, cloak, giant, strap (a
// bomber's harness).
void DrawSkelTorso(cairo_t* cr, double, double, const std::string& arg) {
    Look l = ParseLook(arg);
    Palette p = PaletteOf(l);
    std::string kind = l.Word(0);
    double t = kind == "giant" ? 1.25 : 1.0;
    if (kind == "robe" || kind == "cloak") {
        // Cloth over the shoulders falling to the hips, the ribs showing at the
        // front for the robe.
        cairo_move_to(cr, 4.0, 4.0);
        cairo_curve_to(cr, 7.0, 2.4, 13.4, 2.4, 16.6, 4.2);
        cairo_curve_to(cr, 17.6, 10.0, 17.0, 17.0, 15.4, 22.6);
        cairo_line_to(cr, 5.0, 22.6);
        cairo_curve_to(cr, 3.0, 16.0, 2.6, 9.0, 4.0, 4.0);
        cairo_close_path(cr);
        PaintPart(cr, INK_W, p.clothHi, p.cloth, 4, 20, 16, 5);
        if (kind == "robe") {
            for (int k = 0; k < 3; k++) {
                cairo_move_to(cr, 5.4, 7.0 + k * 3.0);
                cairo_curve_to(cr, 7.0, 8.4 + k * 3.0, 9.0, 8.2 + k * 3.0, 10.0, 7.2 + k * 3.0);
                StrokeLine(cr, p.boneShade, 1.4);
                cairo_move_to(cr, 5.4, 7.0 + k * 3.0);
                cairo_curve_to(cr, 7.0, 8.4 + k * 3.0, 9.0, 8.2 + k * 3.0, 10.0, 7.2 + k * 3.0);
                StrokeLine(cr, p.bone, 0.8);
            }
            cairo_rectangle(cr, 4.6, 17.6, 11.6, 2.6);  // a rope belt
            PaintPart(cr, 0.6, p.trimHi, p.trim, 5, 19, 16, 19);
            Dot(cr, 6.0, 21.4, 1.0, p.accent);
        } else {
            cairo_move_to(cr, 13.0, 3.6);
            cairo_curve_to(cr, 15.0, 10.0, 15.0, 16.0, 13.6, 22.0);
            StrokeLine(cr, p.clothShade, 0.9);
            cairo_rectangle(cr, 4.2, 16.6, 12.4, 2.0);
            PaintPart(cr, 0.6, p.trim, p.trimShade, 5, 17, 16, 17);
        }
        return;
    }
    cairo_save(cr);
    cairo_translate(cr, 10, 22);
    cairo_scale(cr, t, 1.0);
    cairo_translate(cr, -10, -22);
    // The cage: a rounded bone shell from the collarbone down to the last ribs,
    // fuller at the chest (front, left), with the spine along its back.
    auto cage = [cr]() {
        cairo_move_to(cr, 4.2, 5.4);
        cairo_curve_to(cr, 6.6, 2.8, 13.4, 2.6, 15.8, 4.6);
        cairo_curve_to(cr, 16.8, 8.6, 16.0, 13.0, 13.6, 15.8);
        cairo_curve_to(cr, 11.0, 16.8, 8.0, 16.8, 5.6, 15.6);
        cairo_curve_to(cr, 3.0, 12.8, 2.6, 8.6, 4.2, 5.4);
        cairo_close_path(cr);
    };
    cage();
    PaintPart(cr, INK_W, p.boneHi, p.bone, 4, 15, 16, 4);
    // The gaps between the ribs, dark, curving down towards the breastbone.
    cairo_save(cr);
    cage();
    cairo_clip(cr);
    for (int k = 0; k < 4; k++) {
        double y = 5.6 + k * 2.7;
        cairo_move_to(cr, 13.6, y);
        cairo_curve_to(cr, 10.6, y - 0.8, 7.6, y + 0.2, 5.8, y + 2.2);
        StrokeLine(cr, ShadeRgb(p.boneShade, 0.55), 1.2);
    }
    // Shadow on the back of the cage.
    cairo_move_to(cr, 13.2, 3.0);
    cairo_curve_to(cr, 16.0, 7.0, 16.0, 12.0, 13.0, 16.6);
    cairo_line_to(cr, 17.0, 17.0);
    cairo_line_to(cr, 17.0, 3.0);
    cairo_close_path(cr);
    SetRgb(cr, p.boneShade, 0.6);
    cairo_fill(cr);
    cairo_restore(cr);
    // The breastbone at the front.
    cairo_move_to(cr, 5.0, 5.6);
    cairo_curve_to(cr, 4.2, 8.6, 4.4, 11.4, 5.6, 14.0);
    StrokeLine(cr, p.boneHi, 1.3);
    // The collarbone.
    cairo_move_to(cr, 3.6, 4.8);
    cairo_curve_to(cr, 8.0, 2.6, 12.0, 2.6, 16.4, 4.0);
    StrokeLine(cr, INK, 2.4);
    cairo_move_to(cr, 3.6, 4.8);
    cairo_curve_to(cr, 8.0, 2.6, 12.0, 2.6, 16.4, 4.0);
    StrokeLine(cr, p.boneHi, 1.3);
    cairo_restore(cr);
    if (kind == "plate") {  // a battered breastplate over the front of the ribs
        cairo_move_to(cr, 3.6, 5.6);
        cairo_curve_to(cr, 6.4, 4.0, 10.0, 4.0, 11.4, 5.0);
        cairo_line_to(cr, 11.0, 15.6);
        cairo_line_to(cr, 6.0, 15.8);
        cairo_curve_to(cr, 3.8, 13.0, 3.0, 9.0, 3.6, 5.6);
        cairo_close_path(cr);
        PaintPart(cr, INK_W, p.metalHi, p.metal, 3, 15, 11, 5);
        Dot(cr, 5.6, 7.4, 0.7, p.metalHi);
        Dot(cr, 9.4, 7.2, 0.7, p.metalHi);
        Line(cr, 5.0, 11.6, 10.6, 11.0, p.metalShade, 0.8);
    } else if (kind == "strap") {  // crossed straps holding the keg
        Line(cr, 5.0, 4.6, 14.0, 15.0, INK, 2.6);
        Line(cr, 5.0, 4.6, 14.0, 15.0, p.trim, 1.6);
        Line(cr, 14.6, 4.6, 5.6, 15.0, INK, 2.6);
        Line(cr, 14.6, 4.6, 5.6, 15.0, p.trimShade, 1.6);
    }
    // The lower spine down to the hips.
    for (int k = 0; k < 2; k++) {
        PathRoundRect(cr, 8.8, 16.4 + k * 2.8, 3.0, 2.4, 0.9);
        PaintPart(cr, 0.55, p.bone, p.boneShade, 8.8, 17.6 + k * 2.8, 11.8, 17.6 + k * 2.8);
    }
}

// Pelvis, 18 x 13, hip joint at (9, 2): the hip bones. Words (per rank): bare,
// rag (a loincloth), skirt (a robe's hem), belt (with a buckle), giant.
void DrawSkelPelvis(cairo_t* cr, double, double, const std::string& arg) {
    Look l = ParseLook(arg);
    Palette p = PaletteOf(l);
    std::string kind = l.Word(0);
    if (kind == "skirt") {
        cairo_move_to(cr, 3.6, 0.6);
        cairo_line_to(cr, 14.6, 0.6);
        cairo_line_to(cr, 17.0, 12.4);
        cairo_line_to(cr, 13.4, 11.4);
        cairo_line_to(cr, 10.0, 12.6);
        cairo_line_to(cr, 6.0, 11.4);
        cairo_line_to(cr, 1.2, 12.4);
        cairo_close_path(cr);
        PaintPart(cr, INK_W, p.clothHi, p.cloth, 2, 6, 16, 6);
        Line(cr, 9.0, 2.0, 8.4, 11.4, p.clothShade, 0.8);
        return;
    }
    double t = kind == "giant" ? 1.2 : 1.0;
    cairo_save(cr);
    cairo_translate(cr, 9, 2);
    cairo_scale(cr, t, t);
    cairo_translate(cr, -9, -2);
    // The hip bones: two wings about the sacrum.
    cairo_move_to(cr, 2.6, 1.6);
    cairo_curve_to(cr, 5.0, 0.2, 13.0, 0.2, 15.4, 1.6);
    cairo_curve_to(cr, 16.0, 4.4, 14.0, 7.0, 11.6, 7.6);
    cairo_line_to(cr, 9.0, 9.6);
    cairo_line_to(cr, 6.4, 7.6);
    cairo_curve_to(cr, 4.0, 7.0, 2.0, 4.4, 2.6, 1.6);
    cairo_close_path(cr);
    PaintPart(cr, INK_W, p.bone, p.boneShade, 3, 7, 15, 2);
    PathEllipse(cr, 6.0, 3.8, 1.6, 1.4);
    SetRgb(cr, ShadeRgb(p.boneShade, 0.6));
    cairo_fill(cr);
    PathEllipse(cr, 12.0, 3.8, 1.6, 1.4);
    cairo_fill(cr);
    cairo_restore(cr);
    if (kind == "rag" || kind == "belt") {
        cairo_move_to(cr, 2.0, 2.6);
        cairo_line_to(cr, 16.0, 2.6);
        cairo_line_to(cr, 16.4, 5.0);
        cairo_line_to(cr, 1.6, 5.0);
        cairo_close_path(cr);
        PaintPart(cr, 0.7, kind == "belt" ? p.trim : p.clothHi, kind == "belt" ? p.trimShade : p.cloth, 2, 4, 16, 4);
        // A hanging flap at the front.
        cairo_move_to(cr, 3.4, 4.6);
        cairo_line_to(cr, 8.4, 4.6);
        cairo_line_to(cr, 7.6, 12.4);
        cairo_line_to(cr, 5.6, 11.0);
        cairo_line_to(cr, 3.8, 12.0);
        cairo_close_path(cr);
        PaintPart(cr, 0.7, p.clothHi, p.clothShade, 4, 8, 8, 8);
        if (kind == "belt") {
            cairo_rectangle(cr, 4.2, 2.2, 3.0, 3.2);
            PaintFlat(cr, 0.5, p.metalHi);
        }
    }
}

// Upper arm, 9 x 14, shoulder at (4, 3): the humerus; "guard" adds a pauldron
// (per rank: -, guard), "thick" for giants.
void DrawSkelUpperArm(cairo_t* cr, double, double, const std::string& arg) {
    Look l = ParseLook(arg);
    Palette p = PaletteOf(l);
    double t = Thick(l);
    PaintBone(cr, 4.5, 3.0, 4.5, 12.4, 2.2 * t, 1.6 * t, p);
    std::string gear = l.Word(0);
    if (gear == "guard" || gear == "spiked") {
        cairo_move_to(cr, 0.8, 6.8);
        cairo_curve_to(cr, 0.6, 2.0, 2.4, 0.8, 4.5, 0.8);
        cairo_curve_to(cr, 6.6, 0.8, 8.4, 2.0, 8.2, 6.8);
        cairo_curve_to(cr, 6.0, 7.8, 3.0, 7.8, 0.8, 6.8);
        cairo_close_path(cr);
        PaintPart(cr, INK_W, p.metalHi, p.metal, 1, 6, 8, 1);
        if (gear == "spiked") {
            double s[] = {3.4, 1.2, 4.5, -1.8, 5.6, 1.2};
            PathPolygon(cr, s, 3);
            PaintFlat(cr, 0.5, p.metalHi);
        }
    }
}

// Forearm with the bony hand, 8 x 15, elbow at (4, 2): the two forearm bones and a
// hand curled round its grip at (4, 12); "bracer" per rank, "thick" for giants.
void DrawSkelForearm(cairo_t* cr, double, double, const std::string& arg) {
    Look l = ParseLook(arg);
    Palette p = PaletteOf(l);
    double t = Thick(l);
    PaintBone(cr, 3.4, 2.2, 3.6, 10.2, 1.5 * t, 1.3 * t, p);
    PaintBone(cr, 5.0, 2.6, 4.8, 10.2, 1.3 * t, 1.1 * t, p);
    // The hand: a knuckled fist.
    PathRoundRect(cr, 1.6 - (t - 1) * 2, 10.0, 4.8 + (t - 1) * 4, 4.4, 1.6);
    PaintPart(cr, INK_W, p.bone, p.boneShade, 2, 12, 6.4, 12);
    for (int k = 0; k < 3; k++) Line(cr, 2.4 + k * 1.4, 11.4, 2.4 + k * 1.4, 13.6, p.boneShade, 0.5);
    if (l.Word(0) == "bracer") {
        cairo_rectangle(cr, 1.8, 5.0, 4.6, 3.6);
        PaintPart(cr, 0.7, p.metalHi, p.metal, 2, 7, 6.4, 7);
    }
}

// Thigh, 10 x 16, hip at (5, 2): the femur; "thick" for giants.
void DrawSkelThigh(cairo_t* cr, double, double, const std::string& arg) {
    Look l = ParseLook(arg);
    Palette p = PaletteOf(l);
    double t = Thick(l);
    PaintBone(cr, 5.0, 2.4, 5.0, 14.2, 2.6 * t, 1.9 * t, p);
}

// Shin and foot, 13 x 17, knee at (7, 2): the shinbone and the bones of the foot
// pointing forward (left), the sole 14 pixels below the knee; "greave" per rank
// wraps it in iron, "thick" for giants.
void DrawSkelShin(cairo_t* cr, double, double, const std::string& arg) {
    Look l = ParseLook(arg);
    Palette p = PaletteOf(l);
    double t = Thick(l);
    // The foot.
    cairo_move_to(cr, 1.2, 14.2);
    cairo_curve_to(cr, 1.0, 13.0, 2.4, 12.4, 4.0, 12.4);
    cairo_line_to(cr, 8.6, 11.6);
    cairo_curve_to(cr, 10.4, 12.0, 10.8, 14.0, 10.2, 16.0);
    cairo_line_to(cr, 1.4, 16.0);
    cairo_close_path(cr);
    PaintPart(cr, INK_W, p.bone, p.boneShade, 1, 14.6, 11, 14.6);
    for (int k = 0; k < 3; k++) Line(cr, 2.4 + k * 1.8, 14.0, 2.2 + k * 1.8, 15.8, p.boneShade, 0.5);
    PaintBone(cr, 7.0, 2.4, 7.6, 12.0, 2.3 * t, 1.7 * t, p);
    if (l.Word(0) == "greave") {
        cairo_move_to(cr, 5.0, 4.0);
        cairo_line_to(cr, 9.8, 3.6);
        cairo_line_to(cr, 9.8, 10.4);
        cairo_line_to(cr, 5.6, 10.8);
        cairo_close_path(cr);
        PaintPart(cr, INK_W, p.metalHi, p.metal, 5, 7, 10, 7);
    }
}
