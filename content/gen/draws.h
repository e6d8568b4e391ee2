// draws.h - every drawing function of the generator, sheet by sheet; drawings.cpp
// puts them in the table the picture lists name them from.
#ifndef HALVORAN_CONTENT_DRAWS_H
#define HALVORAN_CONTENT_DRAWS_H

#include <cairo.h>

#include <string>

// ------------------------------------------------------------------ logo.mot
void DrawVantrelLogo(cairo_t* cr, double w, double h, const std::string& arg);      // the whole logo
void DrawVantrelEmblem(cairo_t* cr, double w, double h, const std::string& arg);    // shield and swords
void DrawVantrelWordmark(cairo_t* cr, double w, double h, const std::string& arg);  // the name banner
void DrawPlainWhite(cairo_t* cr, double w, double h, const std::string& arg);       // opaque white

#endif
