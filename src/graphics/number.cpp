// number.cpp - digit fonts laid out as pictures, gauges, and the modal yes/no box.
#include "graphics/number.h"

#include "graphics/draw.h"
#include "graphics/text.h"
#include "host/host.h"
#include "host/touch.h"
#include "resources/motfile.h"

const uint8_t numFont[NUM_FONTS] = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};

const uint8_t GuageColor[GUAGE_SETS][4][3] = {
    {{255, 181, 34}, {203, 89, 26}, {255, 105, 22}, {255, 133, 24}},
    {{122, 246, 242}, {56, 173, 133}, {61, 200, 153}, {111, 240, 193}},
    {{206, 152, 248}, {124, 101, 192}, {133, 105, 213}, {167, 144, 243}},
    {{34, 255, 56}, {0, 176, 52}, {20, 209, 76}, {82, 240, 129}},
    {{255, 255, 255}, {255, 255, 255}, {255, 255, 255}, {255, 255, 255}},
    {{94, 94, 94}, {64, 64, 64}, {94, 94, 94}, {120, 120, 120}},
};

float NumCol;

namespace {
enum { MINUS_DROP = 2, FONT3_SIGN_DROP = 2, TEXT_MAX = 16, GLYPH_W_MAX = 0xFFFF };
enum { SELECT_BOX_IMG = 45, SELECT_BTN_IMG = 47, SELECT_NO_IMG = 146, SELECT_YES_IMG = 147 };
enum { SELECT_IMAGE_LAYER = 101, SELECT_TEXT_LAYER = 102, KEY_SELECT_NO = 5, KEY_SELECT_YES = 6 };
// The text area: from the parchment 70 points above the centre down to the buttons.
enum { SELECT_TEXT_TOP = 70, SELECT_TEXT_H = 116 };

const _IMAGE kNoImage = {};

// A font outside 0..10 uses font 0, so a bad caller still shows its number.
int FontBase(int font) { return numFont[font >= 0 && font < NUM_FONTS ? font : 0]; }

const _IMAGE& Glyph(int font, int digit) { return imgNum[FontBase(font) + digit]; }
const _IMAGE& Sign(int icon) { return icon >= 0 && icon < IMAGE_TABLE_LEN ? imgNumIcon[icon] : kNoImage; }

// Picture widths come from the sheet: kept within 0..65535 so eleven of them add up
// without overflow whatever the file holds.
int Width(const _IMAGE& img) {
    return img.w < 0 ? 0 : img.w > GLYPH_W_MAX ? (int)GLYPH_W_MAX : (int)img.w;
}

// Advance of one character of a number: digits overlap their neighbour by a pixel,
// signs take their full width; anything else takes no room.
int Advance(char c, int font) {
    if (c >= '0' && c <= '9') return Width(Glyph(font, c - '0')) - 1;
    if (c == '+') return Width(Sign(NUM_SIGN_PLUS));
    if (c == '-') return Width(Sign(NUM_SIGN_MINUS));
    if (c == '/') return Width(Sign(NUM_SIGN_SLASH));
    return 0;
}

int TextWidth(const char* s, int font) {
    int w = 0;
    for (; *s; s++) w += Advance(*s, font);
    return w;
}

// The start offset for a laid-out width W (centred: W halved towards minus infinity).
float AlignStart(int W, int align) {
    int a = align & 0x0F;
    if (a == 1) return (float)-(W >> 1);
    if (a == 2) return (float)-W;
    return 0;
}

// Lays out at most `count` characters of s from NumCol on: scale 0 draws with
// M_CopyImage, anything else with M_CopyImageEx at that scale.
void LayOut(int x, int y, const char* s, int count, int font, float scale) {
    float step = scale != 0 ? scale : 1;
    for (int i = 0; s[i] && i < count; i++) {
        char c = s[i];
        const _IMAGE* img = nullptr;
        float dy = 0;
        if (c == '-') {
            img = &Sign(NUM_SIGN_MINUS);
            dy = MINUS_DROP;
        } else if (c >= '0' && c <= '9') {
            img = &Glyph(font, c - '0');
        }
        if (img) {
            if (scale != 0)
                M_CopyImageEx(x + NumCol, y + dy, *img, 0, 0, scale, scale);
            else
                M_CopyImage(x + NumCol, y + dy, *img);
        }
        NumCol += Advance(c, font) * step;
    }
}

int SignY(int y, int font) { return font == 3 ? y + FONT3_SIGN_DROP : y; }

// The decimal text of a value, as "%d" writes it, into s (TEXT_MAX holds any int):
// the HUD writes several numbers a frame, and this avoids the formatted printing.
void DecimalText(char* s, int value) {
    char digits[TEXT_MAX];
    int n = 0;
    unsigned int v = value < 0 ? 0u - (unsigned int)value : (unsigned int)value;
    do {
        digits[n++] = (char)('0' + v % 10);
        v /= 10;
    } while (v);
    if (value < 0) *s++ = '-';
    while (n) *s++ = digits[--n];
    *s = 0;
}
}  // namespace

// ==================================================================== numbers
int GetNumWidth(int value, int font) {
    char s[TEXT_MAX];
    DecimalText(s, value);
    return TextWidth(s, font);
}

int DrawNum(int x, int y, int value, int font, int align) {
    char s[TEXT_MAX];
    DecimalText(s, value);
    int W = TextWidth(s, font);
    NumCol = AlignStart(W, align);
    LayOut(x, y, s, TEXT_MAX, font, 0);
    return (align & 0x0F) == 2 ? W : (int)NumCol;
}

float DrawNumEx(int x, int y, int value, int font, int align, float scale) {
    if (scale == 0) scale = 1;
    char s[TEXT_MAX];
    DecimalText(s, value);
    NumCol = AlignStart((int)(TextWidth(s, font) * scale), align);
    LayOut(x, y, s, TEXT_MAX, font, scale);
    return NumCol;
}

// Below 10 a leading "0" is put in front (its full glyph width counted); only the
// first two characters are drawn, while the width covers the whole text.
int DrawNum00(int x, int y, int value, int font, int align, float scale) {
    if (scale == 0) scale = 1;
    char s[TEXT_MAX];
    int width;
    if (value <= 9) {
        s[0] = '0';
        DecimalText(s + 1, value);
        width = GetNumWidth(value, font) + Width(Glyph(font, 0));
    } else {
        DecimalText(s, value);
        width = GetNumWidth(value, font);
    }
    int W = (int)(width * scale);
    NumCol = AlignStart(W, align);
    LayOut(x, y, s, 2, font, scale);
    return (align & 0x0F) == 2 ? W : (int)NumCol;
}

// ==================================================================== pairs and clocks
int DrawNumSlot(int x, int y, int a, int b, int icon, int font, int type) {
    const _IMAGE& sep = Sign(icon);
    int f = Width(sep);
    if (type == 1) {
        int r = DrawNum(x - f / 2, y, a, font, 2);
        DrawNum(x + f / 2, y, b, font, 0);
        M_CopyImage((float)(x - f / 2), (float)y, sep);
        return r;
    }
    if (type == 2) {
        DrawNum(x, y, b, font, 2);
        int w = GetNumWidth(b, font);
        M_CopyImage((float)(x - w - 4), (float)y, sep);
        DrawNum(x - w - 5, y, a, font, 2);
        return w;
    }
    int m = DrawNum(x, y, a, font, 0);
    M_CopyImage((float)(x + m), (float)SignY(y, font), sep);
    DrawNum(x + m + f, y, b, font, 0);
    return f;
}

// A negative clock shows 00:00. Right-aligned, the colon and the minutes go left of
// the seconds as drawn (their padded, scaled width), so they never cover a digit.
int DrawTimeEx(int x, int y, int seconds, int font, int type, float scale) {
    if (scale == 0) scale = 1;
    if (seconds < 0) seconds = 0;
    int minutes = seconds / 60, secs = seconds % 60;
    const _IMAGE& colon = Sign(NUM_SIGN_COLON);
    int e = (int)(Width(colon) * scale);
    if (type == 1) {
        int r = DrawNum00(x - e / 2, y, minutes, font, 2, scale);
        DrawNum00(x + e / 2, y, secs, font, 0, scale);
        M_CopyImage((float)(x - e / 2 - 1), (float)y, colon);
        return r;
    }
    if (type == 2) {
        int w = DrawNum00(x, y, secs, font, 2, scale);
        M_CopyImage((float)(x - w - 4), (float)y, colon);
        DrawNum00(x - w - 5, y, minutes, font, 2, scale);
        return w;
    }
    DrawNum00(x, y, minutes, font, 0, scale);
    M_CopyImage(x + NumCol + 1, (float)SignY(y, font), colon);
    DrawNum00((int)(x + NumCol + 6), y, secs, font, 0, scale);
    return e;
}

// ==================================================================== bars and boxes
// A set outside 0..5 uses set 0; the product is taken in 64 bits.
void DrawUIBar(int set, int x, int y, int w, int h, int value, int max) {
    const uint8_t* c = GuageColor[set >= 0 && set < GUAGE_SETS ? set : 0][1];
    if (max <= 0) max = 1;
    if (value > max) value = max;
    SetColorRGB(c[0], c[1], c[2]);
    FillRect((float)x, (float)y, (float)((int64_t)w * value / max), (float)h);
}

void FillRectR(int x, int y, int w, int h) {
    FillRect((float)x, (float)y, (float)(w < 0 ? 1 : w), (float)(h < 0 ? 1 : h));
}

// Drops every button registered so far this frame, so only "no" (key 5) and "yes"
// (key 6) answer; the box sits above everything else of the frame.
void DrawSelectMenu(const char* text, int size) {
    InitMBtn();
    int layer = M_GetImageLayer();
    M_SetImageLayer(SELECT_IMAGE_LAYER);
    SetTextLayer(SELECT_TEXT_LAYER);
    M_CopyImage((float)(scrCx - 127), (float)(scrCy - 120), imgMenu[SELECT_BOX_IMG]);
    // The text from the top of the box's parchment field, under its header band.
    DrawText((float)(scrCx - 100), (float)(scrCy - SELECT_TEXT_TOP), 200, SELECT_TEXT_H, text, (float)size, 11);
    int p = MakeMBtn(scrCx - 103, scrCy + 48, 99, 53, KEY_SELECT_NO, &imgMenu[SELECT_BTN_IMG],
                     nullptr);
    M_CopyImage((float)(scrCx - 54), (float)(scrCy + 74 + p), imgMenu[SELECT_NO_IMG]);
    p = MakeMBtn(scrCx + 4, scrCy + 48, 99, 53, KEY_SELECT_YES, &imgMenu[SELECT_BTN_IMG], nullptr);
    M_CopyImage((float)(scrCx + 53), (float)(scrCy + 74 + p), imgMenu[SELECT_YES_IMG]);
    SetTextLayer(layer + 1);
    M_SetImageLayer(layer);
}
