// backend_sdl.cpp - the desktop backend: an SDL2 window and renderer, pictures
// decoded by SDL2_image, labels rendered by SDL2_ttf into a cache of text textures,
// music and effects on SDL2_mixer, the mouse and the wheel as fingers.
#include "engine/sdl/backend_sdl.h"

#include "engine/backend.h"
#include "engine/sdl/audio_sdl.h"
#include "engine/sdl/font_sdl.h"

#include <SDL.h>
#include <SDL_image.h>

#include <math.h>
#include <stdio.h>
#include <string.h>

namespace {

// Runs the engine in an SDL2 window: display lists become renderer calls, and SDL events become
// engine input. SdlInit opens the window, renderer, fonts and audio; after that SdlPollEvents
// posts input and SdlPresent draws a frame, taking sprites from the handle table tex and labels
// from a cache of rendered text. The methods share the one static sdl, which SdlInit clears first
// and SdlShutdown clears last. Textures belong to the renderer, so they are destroyed before it,
// and the renderer before its window. The engine reaches all this through the table sdlBackend.
enum {
    SDLBE_TEX_SLOTS = ENG_MAX_TEXTURES * 2,  // backend handles 1.. (reloads reuse them)
    SDLBE_TEXT_SLOTS = 256,                  // rendered labels kept
    SDLBE_FINGER_BASE = 10,                  // touch ids of screen fingers
    SDLBE_MAX_PX = SDL_TEXT_MAX_PX,          // largest label font size in pixels
    SDLBE_MAX_WRAP = SDL_TEXT_MAX_WRAP,      // widest label wrap width in pixels
};

// One cached label rendering. The key holds what changes the pixels, while colour and opacity are
// left out, so a label that only fades or changes tint keeps its texture. w and h are the
// texture's size in pixels.
struct SdlText {
    int used;
    SdlTextKey key;
    SDL_Texture* tex;  // white text; the label's colour is applied as colour mod
    int w, h;
    long lastUse;
};

// A finger on the screen. Its slot index gives the touch id the engine sees, so a finger keeps its
// slot until it is lifted.
struct SdlFinger {
    int used;
    SDL_FingerID fid;
    float x, y;  // view coordinates
};

struct SdlState {
    SDL_Window* window;
    SDL_Renderer* renderer;
    char rendererName[32];
    int imgOn;
    // Set by SdlInit when the window came out at another size than asked for; the first
    // SdlPollEvents then posts the resize.
    int pendingResize;
    Uint64 perfStart;
    double perfFreq;

    // Indexed by backend handle. Slot 0 is never filled, because handle 0 means no texture.
    SDL_Texture* tex[SDLBE_TEX_SLOTS];

    SdlText text[SDLBE_TEXT_SLOTS];
    long useClock;
    long textRendered, textReused;
    long uploads;  // textures created from pixels: pictures and rendered labels

    int mouseDown;
    // The pinch the mouse wheel plays: pinchX and pinchY are where the first finger rests,
    // pinchDist is how far to its right the second one is, and pinchLast is the tick of the last
    // notch.
    int pinchOn;
    float pinchDist, pinchX, pinchY;
    Uint32 pinchLast;
    SdlFinger fingers[ENG_MAX_TOUCHES];

    // Only the pointer is kept, not a copy, so SdlScreenshot compares it with the engine's current
    // list before it draws from it.
    const EngRecord* lastRecs;  // the list presented last, for screenshots
    int lastCount;
    EngColor lastClear;
    int presented;
};

SdlState sdl;

// ==================================================================== view mapping
// Engine coordinates (design points, y up) to window pixels (y down).
void SdlToPixels(float x, float y, float* px, float* py) {
    // With a frame 720 high, an offset of 20 and a scale of 2, y = 100 lands at 720 - (20 + 200) =
    // 500.
    float fw = 0, fh = 0, ox = 0, oy = 0;
    EngGetFrameSize(&fw, &fh);
    EngGetViewOffset(&ox, &oy);
    float s = EngGetViewScale();
    *px = ox + x * s;
    *py = fh - (oy + y * s);
}

// Window coordinates of an event to view coordinates (design points, y down). The
// design area is centred, so its offset from the top equals the one from the bottom.
void SdlWindowToView(float wx, float wy, float* vx, float* vy) {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(sdl.window, &ww, &wh);
    SDL_GetRendererOutputSize(sdl.renderer, &ow, &oh);
    // Events come in window units, but the offset and scale are in output pixels, and the two
    // differ on high-density screens. In a window 800 wide with 1600 pixels of output, x = 100
    // becomes 200; with an offset of 40 and a scale of 2 the view x is 80.
    float px = ww > 0 ? wx * ow / ww : wx;
    float py = wh > 0 ? wy * oh / wh : wy;
    float ox = 0, oy = 0;
    EngGetViewOffset(&ox, &oy);
    float s = EngGetViewScale();
    // Keeps the divisions below from dividing by zero.
    if (s <= 0) s = 1;
    *vx = (px - ox) / s;
    *vy = (py - oy) / s;
}

// ==================================================================== renderer
int SdlDriverIndex(const char* name) {
    // Returns the index SDL_CreateRenderer expects, or -1 when no driver of that name exists. SDL
    // itself reads -1 as any driver, so SdlOpenRenderer has to tell the two meanings apart.
    int n = SDL_GetNumRenderDrivers();
    for (int i = 0; i < n; i++) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && strcmp(info.name, name) == 0) return i;
    }
    return -1;
}

SDL_Window* SdlMakeWindow(int w, int h, int flags) {
    Uint32 wf = 0;
    if (flags & ENG_FLAG_RESIZABLE) wf |= SDL_WINDOW_RESIZABLE;
    if (flags & ENG_FLAG_HIDDEN) wf |= SDL_WINDOW_HIDDEN;
    // This mode takes the desktop's resolution instead of w and h, so the output size can differ
    // from the one asked for.
    if (flags & ENG_FLAG_FULLSCREEN) wf |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    return SDL_CreateWindow("Halvoran", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, wf);
}

// ---- The OpenGL renderer first, then any other accelerated one, then software.
// A failed attempt may leave the window unusable, so each try gets a fresh one.
int SdlOpenRenderer(int w, int h, int flags) {
    int gl = SdlDriverIndex("opengl");
    int sw = SdlDriverIndex("software");
    struct Attempt {
        int index;  // -1: any driver SDL picks
        Uint32 flags;
    } tries[3] = {{gl, SDL_RENDERER_ACCELERATED}, {-1, SDL_RENDERER_ACCELERATED}, {sw, SDL_RENDERER_SOFTWARE}};
    for (int i = 0; i < 3; i++) {
        const Attempt& a = tries[i];
        // Only the middle try may pass -1 on to SDL; for the other two it means the named driver
        // was not found.
        if (a.index < 0 && i != 1) continue;  // that driver is not compiled in
        sdl.window = SdlMakeWindow(w, h, flags);
        if (!sdl.window) return 0;
        sdl.renderer = SDL_CreateRenderer(sdl.window, a.index, a.flags);
        if (sdl.renderer) break;
        // The window goes with the failed try. After the last failure both pointers are null,
        // which the check after the loop reports as 0.
        SDL_DestroyWindow(sdl.window);
        sdl.window = nullptr;
    }
    if (!sdl.renderer) return 0;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(sdl.renderer, &info) == 0)
        snprintf(sdl.rendererName, sizeof sdl.rendererName, "%s", info.name);
    // Affects fills and lines only; textures carry their own blend mode, set when they are created
    // and when sprites are drawn.
    SDL_SetRenderDrawBlendMode(sdl.renderer, SDL_BLENDMODE_NONE);
    return 1;
}

// ==================================================================== textures
int SdlTextureCreate(const unsigned char* data, int size, int* w, int* h) {
    if (!sdl.renderer || !data || size <= 0) return 0;
    int slot = 0;
    // Takes the lowest free handle from 1 up, and the search runs before decoding so that a full
    // table costs no work.
    for (int i = 1; i < SDLBE_TEX_SLOTS && !slot; i++)
        if (!sdl.tex[i]) slot = i;
    if (!slot) return 0;
    SDL_RWops* rw = SDL_RWFromConstMem(data, size);
    if (!rw) return 0;
    // The last argument makes SDL_image close rw in success and failure alike, so it must not be
    // closed here.
    SDL_Texture* t = IMG_LoadTexture_RW(sdl.renderer, rw, 1);
    if (!t) return 0;
    sdl.uploads++;
    int tw = 0, th = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    sdl.tex[slot] = t;
    *w = tw;
    *h = th;
    return slot;
}

void SdlTextureDestroy(int handle) {
    // Handle 0, a handle out of range and an empty slot are all ignored, so destroying a handle
    // twice does nothing the second time.
    if (handle <= 0 || handle >= SDLBE_TEX_SLOTS || !sdl.tex[handle]) return;
    SDL_DestroyTexture(sdl.tex[handle]);
    sdl.tex[handle] = nullptr;
}

// Clamping to the edge is what SDL always does; only the filter is a choice.
void SdlTextureParams(int handle, int linear, int) {
    if (handle <= 0 || handle >= SDLBE_TEX_SLOTS || !sdl.tex[handle]) return;
    SDL_SetTextureScaleMode(sdl.tex[handle], linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

// ==================================================================== text cache
// ---- The rendered texture of a text: from the cache, or rendered into the least
// recently used slot. The texture is white; colour and opacity come from mods.
SdlText* SdlTextFor(const char* text, const char* font, int px, int wrap, int hAlign) {
    SdlTextProbe probe = SdlMakeTextProbe(text, font, px, wrap, hAlign);
    // The search for a hit also picks the slot to replace: the first free one, or else the one
    // with the smallest lastUse.
    SdlText* victim = &sdl.text[0];
    for (SdlText& t : sdl.text) {
        if (t.used && SdlTextKeyIs(t.key, probe)) {
            t.lastUse = ++sdl.useClock;
            sdl.textReused++;
            return &t;
        }
        if (victim->used && (!t.used || t.lastUse < victim->lastUse)) victim = &t;
    }
    SDL_Surface* s = SdlRenderText(text, probe.font, px, wrap, hAlign);
    // A failed rendering is not remembered, so the same label is tried again the next time it is
    // drawn.
    if (!s) return nullptr;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(sdl.renderer, s);
    int w = s->w, h = s->h;
    SDL_FreeSurface(s);
    if (!tex) return nullptr;
    sdl.uploads++;
    // The old label is dropped only now that the new texture exists; a failure above leaves the
    // cache untouched.
    if (victim->used && victim->tex) SDL_DestroyTexture(victim->tex);
    memset(victim, 0, sizeof *victim);
    victim->used = 1;
    SdlStoreTextKey(&victim->key, probe);
    victim->tex = tex;
    victim->w = w;
    victim->h = h;
    victim->lastUse = ++sdl.useClock;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    sdl.textRendered++;
    return victim;
}

// Frees the label textures while their renderer still exists and empties the cache, so the next
// frame renders its labels anew. Called at shutdown and after the renderer lost its device.
void SdlDropTexts() {
    for (SdlText& t : sdl.text)
        if (t.used && t.tex) SDL_DestroyTexture(t.tex);
    memset(sdl.text, 0, sizeof sdl.text);
}

// ==================================================================== drawing
// A frame's view mapping, read once, and the modulation last set on a sprite's
// picture: a run of sprites of one picture with one tint, opacity and blending sets
// them once.
struct SdlFrameState {
    float scale, offX, offY, frameH;
    SDL_Texture* tex;
    EngColor color;
    uint8_t opacity, additive;
};

void SdlDrawSprite(const EngSprite& s, SdlFrameState* f) {
    SDL_Texture* t = EngSdlTexture(EngTextureHandle(s.texture));
    // A texture that is not loaded and a fully transparent sprite both draw nothing.
    if (!t || s.opacity == 0) return;
    float scale = f->scale;
    float w = s.srcW * s.scaleX * scale, h = s.srcH * s.scaleY * scale;
    float ax = s.anchorX, ay = s.anchorY;
    // Kept as bits so that a negative scale can toggle them below: flipX together with a negative
    // scaleX cancels out and the picture is drawn unmirrored.
    int flip = (s.flipX ? SDL_FLIP_HORIZONTAL : 0) | (s.flipY ? SDL_FLIP_VERTICAL : 0);
    // A negative scale mirrors the picture about its anchor.
    if (w < 0) {
        // A source width of 100 at scaleX -1 and view scale 2 gives w = -200. It becomes 200, and
        // an anchor of 0.25 becomes 0.75, so 150 pixels lie left of the anchor and 50 right of it,
        // the mirror of the 50 and 150 before.
        w = -w;
        ax = 1 - ax;
        flip ^= SDL_FLIP_HORIZONTAL;
    }
    if (h < 0) {
        h = -h;
        ay = 1 - ay;
        flip ^= SDL_FLIP_VERTICAL;
    }
    if (w <= 0 || h <= 0) return;
    // As SdlToPixels maps it, with the frame's mapping.
    float px = f->offX + s.x * scale, py = f->frameH - (f->offY + s.y * scale);
    // The anchor is measured upwards from the bottom edge; SDL's centre from the top.
    SDL_FPoint c = {ax * w, (1 - ay) * h};
    // Placed so that the anchor point c falls exactly on px, py, which is also the point SDL
    // rotates about.
    SDL_FRect dst = {px - c.x, py - c.y, w, h};
    SDL_Rect src = {(int)s.srcX, (int)s.srcY, (int)s.srcW, (int)s.srcH};
    uint8_t additive = s.additive ? 1 : 0;
    // The mods belong to the texture, not to the draw call, so they are set again whenever the
    // picture or one of these values differs from the last sprite's. Labels use textures of their
    // own and do not disturb this record.
    if (t != f->tex || s.color.r != f->color.r || s.color.g != f->color.g || s.color.b != f->color.b ||
        s.opacity != f->opacity || additive != f->additive) {
        SDL_SetTextureColorMod(t, s.color.r, s.color.g, s.color.b);
        SDL_SetTextureAlphaMod(t, s.opacity);
        SDL_SetTextureBlendMode(t, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        f->tex = t;
        f->color = s.color;
        f->opacity = s.opacity;
        f->additive = additive;
    }
    SDL_RenderCopyExF(sdl.renderer, t, &src, &dst, s.rotation, &c, (SDL_RendererFlip)flip);
}

void SdlDrawLabel(const EngLabel& l, float scale) {
    if (!l.text || !l.text[0] || l.color.a == 0) return;
    // Sizes are limited as floats, so that no value converts out of range.
    float size = l.size > 0 ? l.size : 14;
    float pxf = size * scale + 0.5f, wrapf = l.boxW * scale + 0.5f;
    // Written as !(pxf >= 1) so that a NaN also ends up as 1 instead of reaching the cast. Size 14
    // at scale 1.5 gives 21.5, cut to 21.
    int px = !(pxf >= 1) ? 1 : pxf > SDLBE_MAX_PX ? SDLBE_MAX_PX : (int)pxf;
    // Without a box width the wrap is 0, and the box then takes the text's own width below.
    int wrap = !(l.boxW > 0) ? 0 : wrapf > SDLBE_MAX_WRAP ? SDLBE_MAX_WRAP : (int)wrapf;
    SdlText* t = SdlTextFor(l.text, l.font, px, wrap, l.hAlign);
    if (!t) return;
    float bw = l.boxW > 0 ? l.boxW * scale : (float)t->w;
    float bh = l.boxH > 0 ? l.boxH * scale : (float)t->h;
    float cx, cy;
    SdlToPixels(l.x, l.y, &cx, &cy);
    // The label's position is the centre of its box, and dx and dy shift the text inside it. A box
    // 200 wide with text 120 wide gives dx = 40 when centred and 80 when aligned right.
    float dx = l.hAlign == ENG_HALIGN_CENTER ? (bw - t->w) / 2 : l.hAlign == ENG_HALIGN_RIGHT ? bw - t->w : 0;
    float dy = l.vAlign == ENG_VALIGN_CENTER ? (bh - t->h) / 2 : l.vAlign == ENG_VALIGN_BOTTOM ? bh - t->h : 0;
    // Rounded to whole pixels and drawn at the texture's own size, so the glyphs are not
    // resampled.
    SDL_Rect dst = {(int)lroundf(cx - bw / 2 + dx), (int)lroundf(cy - bh / 2 + dy), t->w, t->h};
    if (l.clip) {
        float x0, y0, x1, y1;
        // With y up, clipY is the lower edge, so the upper edge is clipY + clipH.
        SdlToPixels(l.clipX, l.clipY + l.clipH, &x0, &y0);  // top-left corner
        SdlToPixels(l.clipX + l.clipW, l.clipY, &x1, &y1);
        SDL_Rect clip = {(int)lroundf(x0), (int)lroundf(y0), (int)lroundf(x1 - x0), (int)lroundf(y1 - y0)};
        if (clip.w <= 0 || clip.h <= 0) return;
        SDL_RenderSetClipRect(sdl.renderer, &clip);
    }
    // Set for every label, because one cached texture can serve several labels of different
    // colours.
    SDL_SetTextureColorMod(t->tex, l.color.r, l.color.g, l.color.b);
    SDL_SetTextureAlphaMod(t->tex, l.color.a);
    SDL_RenderCopy(sdl.renderer, t->tex, nullptr, &dst);
    // The clip is renderer state and would otherwise cut off the records drawn after this label.
    if (l.clip) SDL_RenderSetClipRect(sdl.renderer, nullptr);
}

void SdlDrawFrame(const EngRecord* recs, int count, EngColor clear) {
    SDL_SetRenderDrawColor(sdl.renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(sdl.renderer);
    float scale = EngGetViewScale(), frameW = 0;
    // The null texture makes the first sprite drawn differ from the record, so its mods are always
    // set whatever an earlier frame left on the texture.
    SdlFrameState f = {scale, 0, 0, 0, nullptr, {}, 0, 0};
    EngGetFrameSize(&frameW, &f.frameH);
    EngGetViewOffset(&f.offX, &f.offY);
    // List order is drawing order: later records cover earlier ones.
    for (int i = 0; i < count; i++) {
        if (recs[i].kind == ENG_REC_SPRITE)
            SdlDrawSprite(recs[i].sprite, &f);
        else if (recs[i].kind == ENG_REC_LABEL)
            SdlDrawLabel(recs[i].label, scale);
    }
}

void SdlPresent(const EngRecord* recs, int count, EngColor clear) {
    if (!sdl.renderer) return;
    SdlDrawFrame(recs, count, clear);
    SDL_RenderPresent(sdl.renderer);
    sdl.lastRecs = recs;
    sdl.lastCount = count;
    sdl.lastClear = clear;
    sdl.presented = 1;
}

// ---- The presented frame as a PNG: the same list is drawn again into the back
// buffer and read, so frames that nobody photographs cost no read-back. Fails when
// the engine's list changed since it was presented.
int SdlScreenshot(const char* path) {
    int n = 0;
    const EngRecord* cur = EngGetDisplayList(&n);
    if (!sdl.renderer || !path || !sdl.presented || cur != sdl.lastRecs || n != sdl.lastCount) return 0;
    // Drawn from the remembered list and not presented again, so the window does not change.
    SdlDrawFrame(sdl.lastRecs, sdl.lastCount, sdl.lastClear);
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(sdl.renderer, &w, &h) != 0 || w <= 0 || h <= 0) return 0;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    if (!s) return 0;
    // The file is written only when the read-back succeeded, and s is freed either way.
    int ok = SDL_RenderReadPixels(sdl.renderer, nullptr, SDL_PIXELFORMAT_RGB24, s->pixels, s->pitch) == 0 &&
             IMG_SavePNG(s, path) == 0;
    SDL_FreeSurface(s);
    return ok;
}

void SdlSetFullscreen(int on) {
    if (!sdl.window) return;
    // A negative value toggles, going by the window's present state.
    if (on < 0) on = (SDL_GetWindowFlags(sdl.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) ? 0 : 1;
    SDL_SetWindowFullscreen(sdl.window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

// ==================================================================== input
void SdlPost(int type, const EngTouch* touches, int count) {
    // Zeroed first, so that events without touches, such as quit or the back key, go out with
    // empty touch data. touches may be null when count is 0.
    EngInputEvent ev;
    memset(&ev, 0, sizeof ev);
    ev.type = type;
    ev.count = count;
    for (int i = 0; i < count && i < ENG_MAX_TOUCHES; i++) ev.touches[i] = touches[i];
    EngPostInput(&ev);
}

void SdlPostResize() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(sdl.renderer, &w, &h) != 0 || w <= 0 || h <= 0) return;
    // A resize carries the new output size in pixels as x and y of a single touch.
    EngTouch size = {0, (float)w, (float)h};
    SdlPost(ENG_IN_RESIZED, &size, 1);
}

// The wheel's two fingers have ids 1 and 2, the mouse has 0 and screen fingers start at 10, so the
// ids do not collide.
void SdlPinchTouches(EngTouch* t) {
    t[0] = EngTouch{1, sdl.pinchX, sdl.pinchY};
    t[1] = EngTouch{2, sdl.pinchX + sdl.pinchDist, sdl.pinchY};
}

void SdlEndPinch() {
    if (!sdl.pinchOn) return;
    EngTouch t[2];
    // The touches are built before the pinch is switched off, so both fingers lift where they last
    // were.
    SdlPinchTouches(t);
    sdl.pinchOn = 0;
    SdlPost(ENG_IN_TOUCH_ENDED, t, 2);
}

// ---- One wheel notch as a pinch step: the first notch puts two fingers down and
// every notch moves the second one by a step (dir +1 apart, -1 together).
void SdlWheelNotch(int dir, float vx, float vy) {
    EngTouch t[2];
    float d = (sdl.pinchOn ? sdl.pinchDist : (float)ENG_PINCH_START) + dir * ENG_PINCH_STEP;
    // A step that would leave the allowed range lifts both fingers and starts a new pinch from the
    // start distance, so scrolling on keeps zooming.
    if (sdl.pinchOn && (d < ENG_PINCH_MIN || d > ENG_PINCH_MAX)) {
        SdlEndPinch();
        d = (float)ENG_PINCH_START + dir * ENG_PINCH_STEP;
    }
    // The pointer position is taken only here; later notches of the same pinch keep the first
    // finger in place even if the mouse moves.
    if (!sdl.pinchOn) {
        sdl.pinchOn = 1;
        sdl.pinchDist = (float)ENG_PINCH_START;
        sdl.pinchX = vx;
        sdl.pinchY = vy;
        SdlPinchTouches(t);
        SdlPost(ENG_IN_TOUCH_BEGAN, t, 2);
    }
    sdl.pinchDist = d;
    SdlPinchTouches(t);
    SdlPost(ENG_IN_TOUCH_MOVED, t, 2);
    // Restarts the wait after which SdlPollEvents ends the pinch.
    sdl.pinchLast = SDL_GetTicks();
}

int SdlFingerId(int slot) { return SDLBE_FINGER_BASE + slot; }

int SdlFingerSlot(SDL_FingerID fid) {
    for (int i = 0; i < ENG_MAX_TOUCHES; i++)
        if (sdl.fingers[i].used && sdl.fingers[i].fid == fid) return i;
    return -1;
}

void SdlFingerEvent(const SDL_TouchFingerEvent& e) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(sdl.window, &ww, &wh);
    float vx, vy;
    // Finger positions come as fractions of the window, 0 to 1, so they are scaled to window units
    // first.
    SdlWindowToView(e.x * ww, e.y * wh, &vx, &vy);
    int slot = SdlFingerSlot(e.fingerId);
    if (e.type == SDL_FINGERDOWN) {
        if (slot >= 0) return;
        for (int i = 0; i < ENG_MAX_TOUCHES && slot < 0; i++)
            if (!sdl.fingers[i].used) slot = i;
        // A finger too many gets no slot, and its later motion and release are then ignored
        // because they find none.
        if (slot < 0) return;
        sdl.fingers[slot] = SdlFinger{1, e.fingerId, vx, vy};
        EngTouch t = {SdlFingerId(slot), vx, vy};
        SdlPost(ENG_IN_TOUCH_BEGAN, &t, 1);
        return;
    }
    if (slot < 0) return;
    sdl.fingers[slot].x = vx;
    sdl.fingers[slot].y = vy;
    if (e.type == SDL_FINGERUP) {
        // Freed before the post, so the slot can serve the next finger; the release reports this
        // finger alone.
        sdl.fingers[slot].used = 0;
        EngTouch t = {SdlFingerId(slot), vx, vy};
        SdlPost(ENG_IN_TOUCH_ENDED, &t, 1);
        return;
    }
    EngTouch all[ENG_MAX_TOUCHES];
    int n = 0;
    // A move reports every finger that is down, not just the one that moved, each at its last
    // known position.
    for (int i = 0; i < ENG_MAX_TOUCHES; i++)
        if (sdl.fingers[i].used) all[n++] = EngTouch{SdlFingerId(i), sdl.fingers[i].x, sdl.fingers[i].y};
    SdlPost(ENG_IN_TOUCH_MOVED, all, n);
}

void SdlMouseEvent(const SDL_Event& e) {
    float vx, vy;
    if (e.type == SDL_MOUSEMOTION) {
        // Motion counts only while the button is held. Mouse events that SDL makes up from touches
        // are dropped, since SdlFingerEvent already handles the touch itself.
        if (!sdl.mouseDown || e.motion.which == SDL_TOUCH_MOUSEID) return;
        SdlWindowToView((float)e.motion.x, (float)e.motion.y, &vx, &vy);
        EngTouch t = {0, vx, vy};
        SdlPost(ENG_IN_TOUCH_MOVED, &t, 1);
        return;
    }
    if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) return;
    SdlWindowToView((float)e.button.x, (float)e.button.y, &vx, &vy);
    EngTouch t = {0, vx, vy};
    if (e.type == SDL_MOUSEBUTTONDOWN) {
        if (sdl.mouseDown) return;
        // Lifts the wheel's two fingers first, so that the press does not arrive as a third touch.
        SdlEndPinch();
        sdl.mouseDown = 1;
        SdlPost(ENG_IN_TOUCH_BEGAN, &t, 1);
    } else if (sdl.mouseDown) {
        sdl.mouseDown = 0;
        SdlPost(ENG_IN_TOUCH_ENDED, &t, 1);
    }
}

void SdlWheelEvent(const SDL_MouseWheelEvent& e) {
    if (sdl.mouseDown || e.which == SDL_TOUCH_MOUSEID) return;
    // SDL marks flipped scrolling instead of undoing it, so the sign is turned back here. y = 3
    // makes three notches apart and y = 0, as in a purely sideways scroll, makes none.
    int y = e.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.y : e.y;
    float vx, vy;
    SdlWindowToView((float)e.mouseX, (float)e.mouseY, &vx, &vy);
    for (int i = 0; i < (y < 0 ? -y : y); i++) SdlWheelNotch(y > 0 ? 1 : -1, vx, vy);
}

void SdlPollEvents() {
    if (!sdl.window) return;
    if (sdl.pendingResize) {
        sdl.pendingResize = 0;
        SdlPostResize();
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            SdlPost(ENG_IN_QUIT, nullptr, 0);
            break;
        case SDL_KEYDOWN:
            // Holding a key down sends repeats; only the first press counts.
            if (e.key.repeat) break;
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE ||
                e.key.keysym.sym == SDLK_AC_BACK)
                SdlPost(ENG_IN_BACK_KEY, nullptr, 0);
            else if (e.key.keysym.sym == SDLK_F11)
                SdlPost(ENG_IN_FULLSCREEN, nullptr, 0);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                SdlPost(ENG_IN_FOCUS_LOST, nullptr, 0);
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                SdlPost(ENG_IN_FOCUS_GAINED, nullptr, 0);
            else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                SdlPostResize();
            // A minimised window is the application in the background: no frames run.
            else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                EngEnterBackground();
            else if (e.window.event == SDL_WINDOWEVENT_RESTORED)
                EngEnterForeground();
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            SdlMouseEvent(e);
            break;
        case SDL_MOUSEWHEEL:
            SdlWheelEvent(e.wheel);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            SdlFingerEvent(e.tfinger);
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // The pictures were lost with the device: decode them again.
            SdlDropTexts();
            // Runs after the labels are dropped; those need no reload, as SdlTextFor renders them
            // again when they are next drawn.
            EngReloadAllTextures();
            break;
        default:
            break;
        }
    }
    // A wheel has no release event, so the pinch ends after a pause without notches.
    // SDL_TICKS_PASSED stays right when the 32-bit tick counter wraps around.
    if (sdl.pinchOn && SDL_TICKS_PASSED(SDL_GetTicks(), sdl.pinchLast + ENG_PINCH_END_MS)) SdlEndPinch();
}

// ==================================================================== clock
double SdlNow() { return (double)(SDL_GetPerformanceCounter() - sdl.perfStart) / sdl.perfFreq; }

void SdlSleepUntil(double t) {
    double d = t - SdlNow();
    // Cut to whole milliseconds: a wait of 0.0167 s asks for 16 ms. A time already past returns at
    // once.
    if (d > 0) SDL_Delay((Uint32)(d * 1000));
}

// ==================================================================== life cycle
void SdlShutdown();

int SdlInit(int frameW, int frameH, int flags) {
    memset(&sdl, 0, sizeof sdl);
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_APP_NAME, "Halvoran");
    // Stops SDL from turning mouse input into finger events, which would make one click arrive as
    // two touches.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        fprintf(stderr, "halvoran: no video: %s\n", SDL_GetError());
        return 0;
    }
    if (!SdlOpenRenderer(frameW, frameH, flags)) {
        fprintf(stderr, "halvoran: no renderer: %s\n", SDL_GetError());
        // Works on a half-finished start too, because what was not opened is still null or 0 in
        // the cleared state.
        SdlShutdown();
        return 0;
    }
    // Pictures, fonts and sound do not decide the result: the backend starts once it has a window
    // and a renderer.
    sdl.imgOn = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    SdlOpenFonts();
    SdlOpenAudio();
    sdl.perfFreq = (double)SDL_GetPerformanceFrequency();
    // Read after the slow opening steps, so the clock starts near 0 for the first frame.
    sdl.perfStart = SDL_GetPerformanceCounter();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl.renderer, &w, &h);
    sdl.pendingResize = w != frameW || h != frameH;  // the window manager had its say
    return 1;
}

void SdlShutdown() {
    // Sound, textures and fonts go before SDL_Quit, which shuts down the library they rest on.
    SdlCloseAudio();
    SdlDropTexts();
    SdlCloseFonts();
    if (sdl.imgOn) IMG_Quit();
    for (SDL_Texture*& t : sdl.tex) {
        if (t) SDL_DestroyTexture(t);
        t = nullptr;
    }
    if (sdl.renderer) SDL_DestroyRenderer(sdl.renderer);
    if (sdl.window) SDL_DestroyWindow(sdl.window);
    SDL_Quit();
    memset(&sdl, 0, sizeof sdl);
}

// Filled by position, so the entries must stay in the order of EngBackend's fields.
const EngBackend sdlBackend = {
    "sdl", 1,
    SdlInit, SdlShutdown, SdlPollEvents, SdlNow, SdlSleepUntil, SdlPresent,
    SdlTextureCreate, SdlTextureDestroy, SdlTextureParams,
    SdlMusicPreload, SdlMusicPlay, SdlMusicStop, SdlMusicPause, SdlMusicResume, SdlMusicVolume,
    SdlEffectPreload, SdlEffectPlay, SdlEffectsStop, SdlEffectsPause, SdlEffectsResume, SdlEffectsVolume,
    SdlScreenshot, SdlSetFullscreen,
};

}  // namespace

const EngBackend* EngSdlBackend() { return &sdlBackend; }

SDL_Renderer* EngSdlRenderer() { return sdl.renderer; }

// Gives null for handle 0, a handle out of range or an empty slot, which SdlDrawSprite relies on
// to skip the sprite.
SDL_Texture* EngSdlTexture(int handle) {
    return handle > 0 && handle < SDLBE_TEX_SLOTS ? sdl.tex[handle] : nullptr;
}

const char* EngSdlRendererName() { return sdl.rendererName; }
int EngSdlAudioOpen() { return SdlAudioIsOn(); }

// Either pointer may be null when only the other count is wanted.
void EngSdlTextStats(long* rendered, long* reused) {
    if (rendered) *rendered = sdl.textRendered;
    if (reused) *reused = sdl.textReused;
}

long EngSdlTextureUploads() { return sdl.uploads; }
