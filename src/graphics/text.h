// text.h - text labels.
//
// Text is drawn as engine labels, one per call and frame, always in screen space
// (the world zoom, image opacity, tint and blending leave it alone). Every text is
// looked up in the strings file first, so the game writes English and the player
// reads the loaded language. Labels go to z-order g_TextLayer (1 at start: above
// images drawn at 0 whatever the call order).
#ifndef HALVORAN_GRAPHICS_TEXT_H
#define HALVORAN_GRAPHICS_TEXT_H

extern float g_fontR, g_fontG, g_fontB;  // text colour 0..255, black at start
extern int g_TextLayer;

void SetFontColorRGB(float r, float g, float b);
void SetFontSize(float s);       // no effect: sizes are given per call
void SetTextLayer(int z);
// One line at a point. align & 15: 0 a 200-point wide paragraph whose left edge is
// at x; 1 centred on x; 2 right-aligned text centred on x; else left-aligned text
// centred on x.
void DrawStr(float x, float y, const char* text, int align);
// Text in a box with its top-left corner at (x, y). align % 10: 1 centre, 2 right,
// else left; align / 10: 1 top, 2 bottom, else centre. Size 0 means 14.
void DrawText(float x, float y, float w, float h, const char* text, float size, int align);
// A ScrollTextView of the box's width and twice its height, clipped to (x, y, w, h)
// and moved up with the vertical drag of the touch in progress.
void DrawTextView(float x, float y, float w, float h, const char* text, float size, int align);

struct EngLabel;
// The clipped text view: a label of this frame (text looked up, colour, text layer,
// top-aligned in a box of w x h) that the backend draws through a clip rectangle.
class ScrollTextView {
public:
    EngLabel* label = nullptr;  // null when the display list is full
    static ScrollTextView create(const char* text, float w, float h, int hAlign, const char* font, float size);
    // Clip rectangle in design points, origin top-left; nothing outside it shows.
    void setClipRect(float x, float y, float w, float h);
};

#endif
