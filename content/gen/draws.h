// draws.h - every drawing function of the generator, sheet by sheet; drawings.cpp
// puts them in the table the data files name them from.
#ifndef HALVORAN_CONTENT_DRAWS_H
#define HALVORAN_CONTENT_DRAWS_H

#include <cairo.h>

#include <string>

// Effect frames get the argument "K/N" or "K/N:VARIANT": frame K of N. Returns the
// animation time K / (N - 1) (0 for a single frame) and fills the rest.
double FrameTime(const std::string& arg, int* frame, int* frames, std::string* variant);

// ------------------------------------------------------------------ logo.mot
void DrawVantrelLogo(cairo_t* cr, double w, double h, const std::string& arg);      // the whole logo
void DrawVantrelEmblem(cairo_t* cr, double w, double h, const std::string& arg);    // shield and swords
void DrawVantrelWordmark(cairo_t* cr, double w, double h, const std::string& arg);  // the name banner
void DrawPlainWhite(cairo_t* cr, double w, double h, const std::string& arg);       // opaque white

// ------------------------------------------------------------------ world1_1.mot, world1_2.mot
void DrawFieldDusk(cairo_t* cr, double w, double h, const std::string& arg);   // grassy field at dusk
void DrawFieldArena(cairo_t* cr, double w, double h, const std::string& arg);  // ruined arena at night

// ------------------------------------------------------------------ avt_1000.mot (the champion)
void DrawChampHead(cairo_t* cr, double w, double h, const std::string& arg);      // crested helmet
void DrawChampTorso(cairo_t* cr, double w, double h, const std::string& arg);     // cuirass, belt
void DrawChampPelvis(cairo_t* cr, double w, double h, const std::string& arg);    // armoured skirt
void DrawChampUpperArm(cairo_t* cr, double w, double h, const std::string& arg);  // pauldron, arm
void DrawChampForearm(cairo_t* cr, double w, double h, const std::string& arg);   // bracer, fist
void DrawChampThigh(cairo_t* cr, double w, double h, const std::string& arg);     // thigh, knee
void DrawChampShin(cairo_t* cr, double w, double h, const std::string& arg);      // greave, boot
void DrawChampSword(cairo_t* cr, double w, double h, const std::string& arg);     // blade up
void DrawChampShield(cairo_t* cr, double w, double h, const std::string& arg);    // heater shield
void DrawChampCape(cairo_t* cr, double w, double h, const std::string& arg);      // red cape
void DrawChampSlash(cairo_t* cr, double w, double h, const std::string& arg);     // stroke trail

// ------------------------------------------------------------------ FX.mot (frame time in arg)
void DrawFxAura(cairo_t* cr, double w, double h, const std::string& arg);      // 10
void DrawFxChannel(cairo_t* cr, double w, double h, const std::string& arg);   // 16
void DrawFxBurn(cairo_t* cr, double w, double h, const std::string& arg);      // 17
void DrawFxPoison(cairo_t* cr, double w, double h, const std::string& arg);    // 18
void DrawFxIceChain(cairo_t* cr, double w, double h, const std::string& arg);  // 19
void DrawFxFreeze(cairo_t* cr, double w, double h, const std::string& arg);    // 20
void DrawFxShatter(cairo_t* cr, double w, double h, const std::string& arg);   // 21
void DrawFxSlow(cairo_t* cr, double w, double h, const std::string& arg);      // 22
void DrawFxStun(cairo_t* cr, double w, double h, const std::string& arg);      // 23
void DrawFxSpark(cairo_t* cr, double w, double h, const std::string& arg);     // 24..26 (a, b, c)
void DrawFxMark(cairo_t* cr, double w, double h, const std::string& arg);      // 28 (a), 54 (b)
void DrawFxCoin(cairo_t* cr, double w, double h, const std::string& arg);      // 32
void DrawFxTwinkle(cairo_t* cr, double w, double h, const std::string& arg);   // 57
void DrawFxRing(cairo_t* cr, double w, double h, const std::string& arg);      // 58
void DrawFxColumn(cairo_t* cr, double w, double h, const std::string& arg);    // 59
void DrawFxSparkles(cairo_t* cr, double w, double h, const std::string& arg);  // 60
void DrawFxBurrow(cairo_t* cr, double w, double h, const std::string& arg);    // 66
void DrawFxDust(cairo_t* cr, double w, double h, const std::string& arg);      // 67
void DrawFxEmerge(cairo_t* cr, double w, double h, const std::string& arg);    // 68
void DrawFxCharm(cairo_t* cr, double w, double h, const std::string& arg);     // 69
void DrawFxBall(cairo_t* cr, double w, double h, const std::string& arg);      // 70, 71, 74
void DrawFxShock(cairo_t* cr, double w, double h, const std::string& arg);     // 73

// ------------------------------------------------------------------ play.mot
void DrawPlayShadow(cairo_t* cr, double w, double h, const std::string& arg);  // soft shadow
void DrawPlayDebris(cairo_t* cr, double w, double h, const std::string& arg);  // barricade pieces

#endif
