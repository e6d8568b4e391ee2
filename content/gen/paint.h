// paint.h - the house style every drawing shares.
//
// Flat vector shapes with a dark ink outline and two-tone shading (a lit tone and
// a shadow tone split by a straight line), in a limited palette: the player's side
// warm bronze and red, the enemy's bone, ash and sickly green. Shapes are built on
// the current Cairo path and consumed by the fill calls.
#ifndef HALVORAN_CONTENT_PAINT_H
#define HALVORAN_CONTENT_PAINT_H

#include <cairo.h>
#include <stdint.h>

// ------------------------------------------------------------------ palette (0xRRGGBB)
enum : uint32_t {
    INK = 0x2A1812,              // outlines
    WHITE = 0xFFFFFF,
    CREAM = 0xF8ECCB, CREAM_SHADE = 0xE2C68C,
    BRONZE_HI = 0xF2CF83, BRONZE = 0xCB8B3E, BRONZE_SHADE = 0x8F5A26,
    RED_HI = 0xD8473A, RED = 0xAE2621, RED_SHADE = 0x731618,
    STEEL_HI = 0xE4E8EA, STEEL = 0xA9B3BA, STEEL_SHADE = 0x6C7780,
    LEATHER = 0x6B3A22, LEATHER_SHADE = 0x4A2616,
    BONE = 0xE6DDC3, BONE_SHADE = 0xB3A787, ASH = 0x77726E, ASH_SHADE = 0x4E4A48,
    SICK_GREEN = 0x8DB43A, SICK_GREEN_SHADE = 0x587A22,
    SKIN = 0xE9B48C, SKIN_SHADE = 0xB97B58,
    GOLD_HI = 0xFFF1A8, GOLD = 0xF4C542, GOLD_SHADE = 0xB8862A,
    ICE_HI = 0xEAFBFF, ICE = 0x9EDCF5, ICE_SHADE = 0x5AA2D0,
    FIRE_HI = 0xFFF3B0, FIRE = 0xFFA43A, FIRE_SHADE = 0xD8482A,
    POISON_HI = 0xD8F58A, POISON = 0x8DC23A, POISON_SHADE = 0x4F7A22,
    CHARM = 0xFF6FA8, CHARM_SHADE = 0xC23A72,
    VIOLET = 0xA36BE0, VIOLET_SHADE = 0x6A3AA8,
};

// ------------------------------------------------------------------ colour and paths
void SetRgb(cairo_t* cr, uint32_t rgb, double alpha = 1.0);
uint32_t MixRgb(uint32_t a, uint32_t b, double t);  // t = 0 gives a, 1 gives b
uint32_t ShadeRgb(uint32_t rgb, double f);          // each channel times f (clamped)
void PathPolygon(cairo_t* cr, const double* xy, int points);  // a closed sub-path
void PathRoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
// An arched opening r wide each side of cx: straight sides from `bottom` up to
// `spring`, a half circle over them (doors, gates, windows).
void PathArch(cairo_t* cr, double cx, double bottom, double spring, double r);

// ------------------------------------------------------------------ filling
// Strokes the current path's ink outline `ink` wide (outside the shape) and keeps
// the path; call before the fill so that the fill stays crisp.
void InkOutline(cairo_t* cr, double ink);
// Fills the current path with `lit`, then with `shade` on the side that lies to
// the right of someone walking from (x0, y0) to (x1, y1) on screen (y down): a
// line drawn upwards shades the right part, one drawn rightwards the lower part.
// Consumes the path.
void FillTwoTone(cairo_t* cr, uint32_t lit, uint32_t shade, double x0, double y0, double x1,
                 double y1);
// InkOutline then FillTwoTone: the usual way a part is painted.
void PaintPart(cairo_t* cr, double ink, uint32_t lit, uint32_t shade, double x0, double y0,
               double x1, double y1);
void PaintFlat(cairo_t* cr, double ink, uint32_t fill);  // outline and a single tone

// Strokes the current path with a round pen `width` wide in `rgb`; keeps nothing.
void StrokeLine(cairo_t* cr, uint32_t rgb, double width, double alpha = 1.0);
// A soft round glow: `rgb` at `alpha` in the centre fading to nothing at radius r.
void PaintGlow(cairo_t* cr, double x, double y, double r, uint32_t rgb, double alpha);
// A 4-pointed twinkle star of radius r (the long points) at (x, y).
void PathTwinkle(cairo_t* cr, double x, double y, double r, double waist);

// ------------------------------------------------------------------ determinism
// A small linear congruential source: the same seed gives the same picture.
struct Dice {
    uint32_t s;
    double Next();                        // 0 <= v < 1
    double Range(double lo, double hi);   // lo <= v < hi
};

// ------------------------------------------------------------------ block lettering
// Bold, chamfered capitals for logos and titles (the game's own texts come from
// the strings files). The path of `word` with its top-left at (x, y), `height`
// tall; even-odd filling keeps the counters open. Unknown letters are blanks.
double WordWidth(const char* word, double height);
void   PathWord(cairo_t* cr, const char* word, double x, double y, double height);

#endif
