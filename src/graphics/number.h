// number.h - numbers, gauges and boxes drawn from pictures.
//
// Numbers are laid out from the bitmap digit fonts of the battle sheet: eleven
// fonts of ten glyphs in imgNum ("play.mot" group 0; digit d of font f is entry
// numFont[f] + d) and the signs in imgNumIcon (group 1: 0 plus, 1 minus, 2 slash,
// 3 colon). A digit advances by its width - 1 (neighbours overlap a pixel), the
// minus sign by its full width, 2 points lower. Alignment (align & 15): 1 centred
// on x, 2 right-aligned ending at x, else left-aligned from x. NumCol keeps the
// offset just behind the last glyph laid out. A font outside 0..10 draws with font
// 0 and a separator icon outside the table is empty, so no call reads past a table.
#ifndef HALVORAN_GRAPHICS_NUMBER_H
#define HALVORAN_GRAPHICS_NUMBER_H

#include <stdint.h>

enum { NUM_FONTS = 11, NUM_SIGN_PLUS = 0, NUM_SIGN_MINUS = 1, NUM_SIGN_SLASH = 2, NUM_SIGN_COLON = 3 };
enum { GUAGE_SETS = 6 };

extern const uint8_t numFont[NUM_FONTS];          // first glyph of each digit font in imgNum
extern const uint8_t GuageColor[GUAGE_SETS][4][3];  // gauge colour sets, four RGB triples each
extern float NumCol;             // offset behind the last glyph of the last number

// ------------------------------------------------------------------ numbers
int   GetNumWidth(int value, int font);  // laid-out width of the decimal text
int   DrawNum(int x, int y, int value, int font, int align);  // width (right) or final NumCol
float DrawNumEx(int x, int y, int value, int font, int align, float scale);  // scaled; final NumCol
int   DrawNum00(int x, int y, int value, int font, int align, float scale);  // two characters, leading 0
int   DrawNumSlot(int x, int y, int a, int b, int icon, int font, int type);  // a, separator, b
int   DrawTimeEx(int x, int y, int seconds, int font, int type, float scale);  // mm:ss

// ------------------------------------------------------------------ bars and boxes
void  DrawUIBar(int set, int x, int y, int w, int h, int value, int max);  // gauge in triple 1 of the set
void  FillRectR(int x, int y, int w, int h);  // FillRect with negative sizes made 1
void  DrawSelectMenu(const char* text, int size);  // the modal yes/no box (keys 5 no, 6 yes)

#endif
