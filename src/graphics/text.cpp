// text.cpp - text labels over the engine's display list.
#include "graphics/text.h"

#include "engine/engine.h"
#include "host/bridge.h"
#include "host/host.h"
#include "host/touch.h"
#include "resources/strings.h"

// Builds one engine label per draw call. NewLabel translates the text, stores it for the frame and
// fills in font, size, colour and layer; the caller then adds box, alignment and position. Colour
// and layer are sticky globals that hold until they are set again. Input y runs down from the top,
// so each caller subtracts it from scrHeight.
float g_fontR, g_fontG, g_fontB;
int g_TextLayer = 1;

namespace {
enum { DEFAULT_SIZE = 14, PARAGRAPH_WIDTH = 200, JAPANESE = 2 };
const char kLabelFont[] = "LithosPro-Regular";
const char kBoxFont[] = "fonts/LithosPro-Regular.otf";
const char kJapaneseFont[] = "fonts/DroidSansJapanese.ttf";

// Clamped before the cast, since converting an out-of-range float to unsigned char is undefined.
unsigned char Channel(float v) { return v <= 0 ? 0 : v >= 255 ? 255 : (unsigned char)v; }

// A label of this frame with the text looked up, the colour and the text layer;
// null when the display list or its text arena is full.
EngLabel* NewLabel(const char* text, const char* font, float size) {
    // Text is stored before the label is added, so a full text arena cannot leave a label without
    // text.
    const char* shown = EngPushText(GetLocalString(text ? text : ""));
    if (!shown) return nullptr;
    EngLabel* l = EngAddLabel(g_TextLayer);
    if (!l) return nullptr;
    l->text = shown;
    l->font = font;
    l->size = size > 0 ? size : (float)DEFAULT_SIZE;
    l->color = EngColor{Channel(g_fontR), Channel(g_fontG), Channel(g_fontB), 255};
    return l;
}

// The units digit is horizontal and the tens digit vertical: align 12 gives 2, right, and 1, top.
int BoxHAlign(int align) {
    int h = align % 10;
    return h == 1 ? ENG_HALIGN_CENTER : h == 2 ? ENG_HALIGN_RIGHT : ENG_HALIGN_LEFT;
}
int BoxVAlign(int align) {
    int v = align / 10;
    return v == 1 ? ENG_VALIGN_TOP : v == 2 ? ENG_VALIGN_BOTTOM : ENG_VALIGN_CENTER;
}
}  // namespace

void SetFontColorRGB(float r, float g, float b) {
    g_fontR = r;
    g_fontG = g;
    g_fontB = b;
}

void SetFontSize(float) {}
void SetTextLayer(int z) { g_TextLayer = z; }

void DrawStr(float x, float y, const char* text, int align) {
    EngLabel* l = NewLabel(text, kLabelFont, DEFAULT_SIZE);
    if (!l) return;
    int a = align & 0x0F;
    l->vAlign = ENG_VALIGN_CENTER;
    if (a == 0) {
        l->boxW = PARAGRAPH_WIDTH;
        l->hAlign = ENG_HALIGN_LEFT;
        // A label is placed by its centre: x = 20 gives 120, and the 200-point box spans 20 to
        // 220.
        l->x = x + PARAGRAPH_WIDTH / 2;
    } else {
        l->hAlign = a == 1 ? ENG_HALIGN_CENTER : a == 2 ? ENG_HALIGN_RIGHT : ENG_HALIGN_LEFT;
        l->x = x;
    }
    l->y = (float)scrHeight - y;
}

void DrawText(float x, float y, float w, float h, const char* text, float size, int align) {
    const char* font = GetLanguageCode() == JAPANESE ? kJapaneseFont : kBoxFont;
    EngLabel* l = NewLabel(text, font, size);
    if (!l) return;
    l->boxW = w;
    l->boxH = h;
    l->hAlign = BoxHAlign(align);
    l->vAlign = BoxVAlign(align);
    l->x = x + w / 2;
    l->y = (float)scrHeight - y - h / 2;
}

void DrawTextView(float x, float y, float w, float h, const char* text, float size, int align) {
    EngLabel* l = NewLabel(text, kLabelFont, size);
    if (!l) return;
    // Once the touch has ended the text returns to its rest position.
    float dragY = mTouch.touchPhase == TOUCH_ENDED ? 0 : mTouch.dragY;
    l->boxW = w;
    l->boxH = 2 * h;
    l->hAlign = BoxHAlign(align);
    l->vAlign = ENG_VALIGN_TOP;
    l->x = x + w / 2;
    // At scrHeight 320, y = 40 and h = 100 the centre is 180, so the 200-point box reaches up to
    // 280, the top edge of the view. A dragY of -30 lifts it to 210, while the clip rectangle
    // stays at 180 to 280.
    l->y = (float)scrHeight - y - h - dragY;
    l->clip = 1;
    l->clipX = x;
    l->clipY = (float)scrHeight - y - h;
    l->clipW = w;
    l->clipH = h;
}
