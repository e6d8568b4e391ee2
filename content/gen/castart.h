// castart.h - what the drawings of the cast share: the argument a part drawing
// gets ("WORD,WORD|SKIN": its variant words and the figure's colouring), the
// palettes of the colourings, and a few shapes every body is made of.
//
// Player-side colourings are warm bronze and red (basic, elite, hero); enemy
// colourings are bone, ash and sickly green, with one accent per family (poison,
// ice and fire shamans and bombers; wood, banded and steel barricades; grey, ash
// and thorn wolves).
#ifndef HALVORAN_CONTENT_CASTART_H
#define HALVORAN_CONTENT_CASTART_H

#include <cairo.h>
#include <stdint.h>

#include <string>
#include <vector>

// ------------------------------------------------------------------ the argument
struct Look {
    std::vector<std::string> words;  // before the '|'
    std::string skin;                // after it; empty when the figure has one colouring
    int Has(const char* word) const;  // 1 when the word is among the variant words
    int Far() const { return Has("far"); }
    std::string First() const { return words.empty() ? "" : words[0]; }
    // The colouring's place in its family: 0, 1 or 2 (bone, ash, rot; basic,
    // elite; poison, ice, fire; ...).
    int Rank() const;
    // Word i, where a word "a/b/c" means a for rank 0, b for rank 1, c for rank 2.
    std::string Word(size_t i) const;
};
Look ParseLook(const std::string& arg);

// ------------------------------------------------------------------ palettes
struct Palette {
    uint32_t boneHi, bone, boneShade;     // skeleton bones (player side: skin)
    uint32_t metalHi, metal, metalShade;  // armour and blades
    uint32_t clothHi, cloth, clothShade;  // tunics, rags, robes
    uint32_t trimHi, trim, trimShade;     // bronze trim, gold, leather
    uint32_t accentHi, accent, accentShade;  // plumes, paint, orbs, flames
    uint32_t eye;                         // eye glow; 0 for none
};
// The palette of a colouring; far limbs get deeper tones.
Palette PaletteOf(const Look& look);
Palette Deeper(const Palette& p, double f);

// ------------------------------------------------------------------ shapes
// A bone from (x0, y0) to (x1, y1): a shaft `w` wide with round knobs of radius
// `knob` at both ends, painted in the palette's bone tones.
void PaintBone(cairo_t* cr, double x0, double y0, double x1, double y1, double w, double knob,
               const Palette& p);
void PathEllipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void Dot(cairo_t* cr, double x, double y, double r, uint32_t rgb);
void Line(cairo_t* cr, double x0, double y0, double x1, double y1, uint32_t rgb, double w);
// A glowing eye: a soft halo and a bright core (skeletons of higher rank, shamans).
void GlowEye(cairo_t* cr, double x, double y, double r, uint32_t rgb);

#endif
