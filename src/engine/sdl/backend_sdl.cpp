// backend_sdl.cpp - the desktop backend: an SDL2 window and renderer, pictures
// decoded by SDL2_image, labels rendered by SDL2_ttf into a cache of text textures,
// music and effects on SDL2_mixer, the mouse and the wheel as fingers.
#include "engine/sdl/backend_sdl.h"

#include "engine/backend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <math.h>
#include <stdio.h>
#include <string.h>

namespace {

enum {
    SDLBE_TEX_SLOTS = ENG_MAX_TEXTURES * 2,  // backend handles 1.. (reloads reuse them)
    SDLBE_TEXT_SLOTS = 256,                  // rendered labels kept
    SDLBE_TEXT_KEY = 512,                    // text bytes compared in full
    SDLBE_FONT_SLOTS = 24,                   // open (font file, pixel size) pairs
    SDLBE_FONT_NAMES = 16,                   // font names resolved to files
    SDLBE_MUSIC_SLOTS = 8,
    SDLBE_CHANNELS = 32,
    SDLBE_FINGER_BASE = 10,                  // touch ids of screen fingers
    SDLBE_MAX_PX = 512,                      // largest label font size in pixels
    SDLBE_MAX_WRAP = 8192,                   // widest label wrap width in pixels
};

struct SdlText {
    int used;
    uint64_t hash;
    int len;
    char text[SDLBE_TEXT_KEY];
    char font[ENG_NAME_MAX];
    int px, wrap, hAlign;
    SDL_Texture* tex;  // white text; the label's colour is applied as colour mod
    int w, h;
    long lastUse;
};

struct SdlFont {
    int used;
    char path[ENG_PATH_MAX];
    int px;
    TTF_Font* font;
    long lastUse;
};

struct SdlFontName {
    int used;
    char name[ENG_NAME_MAX];
    char path[ENG_PATH_MAX];  // "" when the package has no such font
};

struct SdlChunk {
    int used;
    char path[ENG_PATH_MAX];
    Mix_Chunk* chunk;
    long lastUse;
};

struct SdlMusic {
    int used;
    char path[ENG_PATH_MAX];
    Mix_Music* music;
    long lastUse;
};

struct SdlFinger {
    int used;
    SDL_FingerID fid;
    float x, y;  // view coordinates
};

struct SdlState {
    SDL_Window* window;
    SDL_Renderer* renderer;
    char rendererName[32];
    int ttfOn, imgOn, audioOn;
    int pendingResize;
    Uint64 perfStart;
    double perfFreq;

    SDL_Texture* tex[SDLBE_TEX_SLOTS];

    SdlText text[SDLBE_TEXT_SLOTS];
    SdlFont fonts[SDLBE_FONT_SLOTS];
    SdlFontName names[SDLBE_FONT_NAMES];
    long useClock;
    long textRendered, textReused;
    long uploads;  // textures created from pixels: pictures and rendered labels

    SdlChunk chunks[ENG_MAX_SOUNDS];
    SdlMusic music[SDLBE_MUSIC_SLOTS];
    Mix_Music* playing;

    int mouseDown;
    int pinchOn;
    float pinchDist, pinchX, pinchY;
    Uint32 pinchLast;
    SdlFinger fingers[ENG_MAX_TOUCHES];

    const EngRecord* lastRecs;  // the list presented last, for screenshots
    int lastCount;
    EngColor lastClear;
    int presented;
};

SdlState sdl;

uint64_t SdlHash(const char* s, int* len) {
    uint64_t h = 1469598103934665603ull;
    int n = 0;
    for (; s[n]; n++) h = (h ^ (unsigned char)s[n]) * 1099511628211ull;
    *len = n;
    return h;
}

// ==================================================================== view mapping
// Engine coordinates (design points, y up) to window pixels (y down).
void SdlToPixels(float x, float y, float* px, float* py) {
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
    float px = ww > 0 ? wx * ow / ww : wx;
    float py = wh > 0 ? wy * oh / wh : wy;
    float ox = 0, oy = 0;
    EngGetViewOffset(&ox, &oy);
    float s = EngGetViewScale();
    if (s <= 0) s = 1;
    *vx = (px - ox) / s;
    *vy = (py - oy) / s;
}

// ==================================================================== renderer
int SdlDriverIndex(const char* name) {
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
        if (a.index < 0 && i != 1) continue;  // that driver is not compiled in
        sdl.window = SdlMakeWindow(w, h, flags);
        if (!sdl.window) return 0;
        sdl.renderer = SDL_CreateRenderer(sdl.window, a.index, a.flags);
        if (sdl.renderer) break;
        SDL_DestroyWindow(sdl.window);
        sdl.window = nullptr;
    }
    if (!sdl.renderer) return 0;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(sdl.renderer, &info) == 0)
        snprintf(sdl.rendererName, sizeof sdl.rendererName, "%s", info.name);
    SDL_SetRenderDrawBlendMode(sdl.renderer, SDL_BLENDMODE_NONE);
    return 1;
}

// ==================================================================== audio
void SdlOpenAudio() {
    sdl.audioOn = 0;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(SDLBE_CHANNELS);
    sdl.audioOn = 1;
}

void SdlCloseAudio() {
    if (!sdl.audioOn) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (SdlChunk& c : sdl.chunks)
        if (c.used && c.chunk) Mix_FreeChunk(c.chunk);
    for (SdlMusic& m : sdl.music)
        if (m.used && m.music) Mix_FreeMusic(m.music);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    sdl.audioOn = 0;
}

Mix_Chunk* SdlChunkFor(const char* path) {
    if (!sdl.audioOn || !path) return nullptr;
    SdlChunk* victim = &sdl.chunks[0];
    for (SdlChunk& c : sdl.chunks) {
        if (c.used && strcmp(c.path, path) == 0) {
            c.lastUse = ++sdl.useClock;
            return c.chunk;
        }
        if (victim->used && (!c.used || c.lastUse < victim->lastUse)) victim = &c;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(path);
    if (!chunk) return nullptr;
    if (victim->used && victim->chunk) Mix_FreeChunk(victim->chunk);  // halts its channels
    victim->used = 1;
    snprintf(victim->path, sizeof victim->path, "%s", path);
    victim->chunk = chunk;
    victim->lastUse = ++sdl.useClock;
    return chunk;
}

Mix_Music* SdlMusicFor(const char* path) {
    if (!sdl.audioOn || !path) return nullptr;
    SdlMusic* victim = nullptr;
    for (SdlMusic& m : sdl.music) {
        if (m.used && strcmp(m.path, path) == 0) {
            m.lastUse = ++sdl.useClock;
            return m.music;
        }
        if (m.used && m.music == sdl.playing) continue;  // never evict what plays
        if (!victim || (victim->used && (!m.used || m.lastUse < victim->lastUse))) victim = &m;
    }
    if (!victim) return nullptr;
    Mix_Music* music = Mix_LoadMUS(path);
    if (!music) return nullptr;
    if (victim->used && victim->music) Mix_FreeMusic(victim->music);
    victim->used = 1;
    snprintf(victim->path, sizeof victim->path, "%s", path);
    victim->music = music;
    victim->lastUse = ++sdl.useClock;
    return music;
}

int SdlVolume(float v) { return (int)(v <= 0 ? 0 : v >= 1 ? MIX_MAX_VOLUME : v * MIX_MAX_VOLUME + 0.5f); }

void SdlMusicPreload(const char* path) { SdlMusicFor(path); }

void SdlMusicPlay(const char* path, int loop) {
    Mix_Music* m = SdlMusicFor(path);
    if (!m) return;
    if (Mix_PlayMusic(m, loop ? -1 : 0) == 0) sdl.playing = m;
}

void SdlMusicStop() {
    if (!sdl.audioOn) return;
    Mix_HaltMusic();
    sdl.playing = nullptr;
}

void SdlMusicPause() { if (sdl.audioOn) Mix_PauseMusic(); }
void SdlMusicResume() { if (sdl.audioOn) Mix_ResumeMusic(); }
void SdlMusicVolume(float v) { if (sdl.audioOn) Mix_VolumeMusic(SdlVolume(v)); }
void SdlEffectPreload(const char* path) { SdlChunkFor(path); }

int SdlEffectPlay(const char* path, int loop) {
    Mix_Chunk* c = SdlChunkFor(path);
    if (!c) return 0;
    int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    return ch >= 0 ? ch + 1 : 0;
}

void SdlEffectsStop() { if (sdl.audioOn) Mix_HaltChannel(-1); }
void SdlEffectsPause() { if (sdl.audioOn) Mix_Pause(-1); }
void SdlEffectsResume() { if (sdl.audioOn) Mix_Resume(-1); }
void SdlEffectsVolume(float v) { if (sdl.audioOn) Mix_Volume(-1, SdlVolume(v)); }

// ==================================================================== textures
int SdlTextureCreate(const unsigned char* data, int size, int* w, int* h) {
    if (!sdl.renderer || !data || size <= 0) return 0;
    int slot = 0;
    for (int i = 1; i < SDLBE_TEX_SLOTS && !slot; i++)
        if (!sdl.tex[i]) slot = i;
    if (!slot) return 0;
    SDL_RWops* rw = SDL_RWFromConstMem(data, size);
    if (!rw) return 0;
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
    if (handle <= 0 || handle >= SDLBE_TEX_SLOTS || !sdl.tex[handle]) return;
    SDL_DestroyTexture(sdl.tex[handle]);
    sdl.tex[handle] = nullptr;
}

// Clamping to the edge is what SDL always does; only the filter is a choice.
void SdlTextureParams(int handle, int linear, int) {
    if (handle <= 0 || handle >= SDLBE_TEX_SLOTS || !sdl.tex[handle]) return;
    SDL_SetTextureScaleMode(sdl.tex[handle], linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

// ==================================================================== fonts
// ---- A label's font as the package has it: the name itself, or a bare name
// such as "LithosPro-Regular" as fonts/<name>.ttf or .otf. Cached per name.
const char* SdlPackageFont(const char* name) {
    if (!name || !name[0] || strlen(name) >= ENG_NAME_MAX) return nullptr;
    for (SdlFontName& n : sdl.names)
        if (n.used && strcmp(n.name, name) == 0) return n.path[0] ? n.path : nullptr;
    SdlFontName* slot = &sdl.names[0];
    for (SdlFontName& n : sdl.names) {
        if (!n.used) {
            slot = &n;
            break;
        }
    }
    memset(slot, 0, sizeof *slot);
    slot->used = 1;
    snprintf(slot->name, sizeof slot->name, "%s", name);
    if (!EngFullPathForFile(name, slot->path, sizeof slot->path)) {
        struct Form {
            const char *dir, *ext;
        };
        static const Form forms[] = {{"fonts/", ".ttf"}, {"fonts/", ".otf"}, {"fonts/", ""}, {"", ".ttf"}, {"", ".otf"}};
        char probe[ENG_NAME_MAX + 16];
        for (const Form& f : forms) {
            snprintf(probe, sizeof probe, "%s%s%s", f.dir, name, f.ext);
            if (EngFullPathForFile(probe, slot->path, sizeof slot->path)) break;
        }
    }
    return slot->path[0] ? slot->path : nullptr;
}

TTF_Font* SdlOpenFont(const char* path, int px) {
    if (!path) return nullptr;
    SdlFont* victim = &sdl.fonts[0];
    for (SdlFont& f : sdl.fonts) {
        if (f.used && f.px == px && strcmp(f.path, path) == 0) {
            f.lastUse = ++sdl.useClock;
            return f.font;
        }
        if (victim->used && (!f.used || f.lastUse < victim->lastUse)) victim = &f;
    }
    TTF_Font* font = TTF_OpenFontIndex(path, px, 0);
    if (!font) return nullptr;
    if (victim->used && victim->font) TTF_CloseFont(victim->font);
    victim->used = 1;
    snprintf(victim->path, sizeof victim->path, "%s", path);
    victim->px = px;
    victim->font = font;
    victim->lastUse = ++sdl.useClock;
    return font;
}

// Next code point of UTF-8 text; malformed bytes come out as themselves.
uint32_t SdlNextCodePoint(const unsigned char** p) {
    const unsigned char* s = *p;
    uint32_t c = s[0];
    int n = c >= 0xF0 && c < 0xF8 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (c >= 0xF8) n = 0;
    uint32_t cp = n == 3 ? c & 0x07 : n == 2 ? c & 0x0F : n == 1 ? c & 0x1F : c;
    int i = 1;
    for (; i <= n; i++) {
        if ((s[i] & 0xC0) != 0x80) break;
        cp = cp << 6 | (s[i] & 0x3F);
    }
    if (i <= n) {
        *p = s + 1;
        return c;
    }
    *p = s + n + 1;
    return cp;
}

int SdlCovers(TTF_Font* font, const char* text) {
    const unsigned char* p = (const unsigned char*)text;
    while (*p) {
        uint32_t cp = SdlNextCodePoint(&p);
        if (cp >= 0x20 && !TTF_GlyphIsProvided32(font, cp)) return 0;
    }
    return 1;
}

// ---- The label's face from the package (the default face for a name the package
// lacks) when it has every glyph of the text, else the package's fallback face
// when that one has them, so Korean and Japanese show in a Latin-only face. Fonts
// are never looked for outside the package.
TTF_Font* SdlFontFor(const char* name, int px, const char* text) {
    const char* path = SdlPackageFont(name);
    TTF_Font* own = SdlOpenFont(path ? path : SdlPackageFont(ENG_DEFAULT_FONT), px);
    if (own && SdlCovers(own, text)) return own;
    TTF_Font* fallback = SdlOpenFont(SdlPackageFont(ENG_FALLBACK_FONT), px);
    if (fallback && (SdlCovers(fallback, text) || !own)) return fallback;
    return own;
}

// ==================================================================== text cache
int SdlTextMatches(const SdlText& t, uint64_t hash, int len, const char* text, const char* font,
                   int px, int wrap, int hAlign) {
    return t.used && t.hash == hash && t.len == len && t.px == px && t.wrap == wrap &&
           t.hAlign == hAlign && strncmp(t.text, text, SDLBE_TEXT_KEY - 1) == 0 &&
           strcmp(t.font, font) == 0;
}

// ---- The rendered texture of a text: from the cache, or rendered into the least
// recently used slot. The texture is white; colour and opacity come from mods.
SdlText* SdlTextFor(const char* text, const char* font, int px, int wrap, int hAlign) {
    if (!font) font = "";
    int len = 0;
    uint64_t hash = SdlHash(text, &len);
    SdlText* victim = &sdl.text[0];
    for (SdlText& t : sdl.text) {
        if (SdlTextMatches(t, hash, len, text, font, px, wrap, hAlign)) {
            t.lastUse = ++sdl.useClock;
            sdl.textReused++;
            return &t;
        }
        if (victim->used && (!t.used || t.lastUse < victim->lastUse)) victim = &t;
    }
    if (!sdl.ttfOn || strlen(font) >= ENG_NAME_MAX) return nullptr;
    TTF_Font* f = SdlFontFor(font, px, text);
    if (!f) return nullptr;
    TTF_SetFontWrappedAlign(f, hAlign == ENG_HALIGN_CENTER  ? TTF_WRAPPED_ALIGN_CENTER
                               : hAlign == ENG_HALIGN_RIGHT ? TTF_WRAPPED_ALIGN_RIGHT
                                                            : TTF_WRAPPED_ALIGN_LEFT);
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text, SDL_Color{255, 255, 255, 255}, (Uint32)wrap);
    if (!s) return nullptr;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(sdl.renderer, s);
    int w = s->w, h = s->h;
    SDL_FreeSurface(s);
    if (!tex) return nullptr;
    sdl.uploads++;
    if (victim->used && victim->tex) SDL_DestroyTexture(victim->tex);
    memset(victim, 0, sizeof *victim);
    victim->used = 1;
    victim->hash = hash;
    victim->len = len;
    snprintf(victim->text, sizeof victim->text, "%s", text);
    snprintf(victim->font, sizeof victim->font, "%s", font);
    victim->px = px;
    victim->wrap = wrap;
    victim->hAlign = hAlign;
    victim->tex = tex;
    victim->w = w;
    victim->h = h;
    victim->lastUse = ++sdl.useClock;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    sdl.textRendered++;
    return victim;
}

void SdlDropTexts() {
    for (SdlText& t : sdl.text)
        if (t.used && t.tex) SDL_DestroyTexture(t.tex);
    memset(sdl.text, 0, sizeof sdl.text);
}

void SdlCloseFonts() {
    for (SdlFont& f : sdl.fonts)
        if (f.used && f.font) TTF_CloseFont(f.font);
    memset(sdl.fonts, 0, sizeof sdl.fonts);
    memset(sdl.names, 0, sizeof sdl.names);
}

// ==================================================================== drawing
void SdlDrawSprite(const EngSprite& s, float scale) {
    SDL_Texture* t = EngSdlTexture(EngTextureHandle(s.texture));
    if (!t || s.opacity == 0) return;
    float w = s.srcW * s.scaleX * scale, h = s.srcH * s.scaleY * scale;
    float ax = s.anchorX, ay = s.anchorY;
    int flip = (s.flipX ? SDL_FLIP_HORIZONTAL : 0) | (s.flipY ? SDL_FLIP_VERTICAL : 0);
    // A negative scale mirrors the picture about its anchor.
    if (w < 0) {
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
    float px, py;
    SdlToPixels(s.x, s.y, &px, &py);
    // The anchor is measured upwards from the bottom edge; SDL's centre from the top.
    SDL_FPoint c = {ax * w, (1 - ay) * h};
    SDL_FRect dst = {px - c.x, py - c.y, w, h};
    SDL_Rect src = {(int)s.srcX, (int)s.srcY, (int)s.srcW, (int)s.srcH};
    SDL_SetTextureColorMod(t, s.color.r, s.color.g, s.color.b);
    SDL_SetTextureAlphaMod(t, s.opacity);
    SDL_SetTextureBlendMode(t, s.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_RenderCopyExF(sdl.renderer, t, &src, &dst, s.rotation, &c, (SDL_RendererFlip)flip);
}

void SdlDrawLabel(const EngLabel& l, float scale) {
    if (!l.text || !l.text[0] || l.color.a == 0) return;
    // Sizes are limited as floats, so that no value converts out of range.
    float size = l.size > 0 ? l.size : 14;
    float pxf = size * scale + 0.5f, wrapf = l.boxW * scale + 0.5f;
    int px = !(pxf >= 1) ? 1 : pxf > SDLBE_MAX_PX ? SDLBE_MAX_PX : (int)pxf;
    int wrap = !(l.boxW > 0) ? 0 : wrapf > SDLBE_MAX_WRAP ? SDLBE_MAX_WRAP : (int)wrapf;
    SdlText* t = SdlTextFor(l.text, l.font, px, wrap, l.hAlign);
    if (!t) return;
    float bw = l.boxW > 0 ? l.boxW * scale : (float)t->w;
    float bh = l.boxH > 0 ? l.boxH * scale : (float)t->h;
    float cx, cy;
    SdlToPixels(l.x, l.y, &cx, &cy);
    float dx = l.hAlign == ENG_HALIGN_CENTER ? (bw - t->w) / 2 : l.hAlign == ENG_HALIGN_RIGHT ? bw - t->w : 0;
    float dy = l.vAlign == ENG_VALIGN_CENTER ? (bh - t->h) / 2 : l.vAlign == ENG_VALIGN_BOTTOM ? bh - t->h : 0;
    SDL_Rect dst = {(int)lroundf(cx - bw / 2 + dx), (int)lroundf(cy - bh / 2 + dy), t->w, t->h};
    if (l.clip) {
        float x0, y0, x1, y1;
        SdlToPixels(l.clipX, l.clipY + l.clipH, &x0, &y0);  // top-left corner
        SdlToPixels(l.clipX + l.clipW, l.clipY, &x1, &y1);
        SDL_Rect clip = {(int)lroundf(x0), (int)lroundf(y0), (int)lroundf(x1 - x0), (int)lroundf(y1 - y0)};
        if (clip.w <= 0 || clip.h <= 0) return;
        SDL_RenderSetClipRect(sdl.renderer, &clip);
    }
    SDL_SetTextureColorMod(t->tex, l.color.r, l.color.g, l.color.b);
    SDL_SetTextureAlphaMod(t->tex, l.color.a);
    SDL_RenderCopy(sdl.renderer, t->tex, nullptr, &dst);
    if (l.clip) SDL_RenderSetClipRect(sdl.renderer, nullptr);
}

void SdlDrawFrame(const EngRecord* recs, int count, EngColor clear) {
    SDL_SetRenderDrawColor(sdl.renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(sdl.renderer);
    float scale = EngGetViewScale();
    for (int i = 0; i < count; i++) {
        if (recs[i].kind == ENG_REC_SPRITE)
            SdlDrawSprite(recs[i].sprite, scale);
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
    SdlDrawFrame(sdl.lastRecs, sdl.lastCount, sdl.lastClear);
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(sdl.renderer, &w, &h) != 0 || w <= 0 || h <= 0) return 0;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    if (!s) return 0;
    int ok = SDL_RenderReadPixels(sdl.renderer, nullptr, SDL_PIXELFORMAT_RGB24, s->pixels, s->pitch) == 0 &&
             IMG_SavePNG(s, path) == 0;
    SDL_FreeSurface(s);
    return ok;
}

void SdlSetFullscreen(int on) {
    if (!sdl.window) return;
    if (on < 0) on = (SDL_GetWindowFlags(sdl.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) ? 0 : 1;
    SDL_SetWindowFullscreen(sdl.window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

// ==================================================================== input
void SdlPost(int type, const EngTouch* touches, int count) {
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
    EngTouch size = {0, (float)w, (float)h};
    SdlPost(ENG_IN_RESIZED, &size, 1);
}

void SdlPinchTouches(EngTouch* t) {
    t[0] = EngTouch{1, sdl.pinchX, sdl.pinchY};
    t[1] = EngTouch{2, sdl.pinchX + sdl.pinchDist, sdl.pinchY};
}

void SdlEndPinch() {
    if (!sdl.pinchOn) return;
    EngTouch t[2];
    SdlPinchTouches(t);
    sdl.pinchOn = 0;
    SdlPost(ENG_IN_TOUCH_ENDED, t, 2);
}

// ---- One wheel notch as a pinch step: the first notch puts two fingers down and
// every notch moves the second one by a step (dir +1 apart, -1 together).
void SdlWheelNotch(int dir, float vx, float vy) {
    EngTouch t[2];
    float d = (sdl.pinchOn ? sdl.pinchDist : (float)ENG_PINCH_START) + dir * ENG_PINCH_STEP;
    if (sdl.pinchOn && (d < ENG_PINCH_MIN || d > ENG_PINCH_MAX)) {
        SdlEndPinch();
        d = (float)ENG_PINCH_START + dir * ENG_PINCH_STEP;
    }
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
    SdlWindowToView(e.x * ww, e.y * wh, &vx, &vy);
    int slot = SdlFingerSlot(e.fingerId);
    if (e.type == SDL_FINGERDOWN) {
        if (slot >= 0) return;
        for (int i = 0; i < ENG_MAX_TOUCHES && slot < 0; i++)
            if (!sdl.fingers[i].used) slot = i;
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
        sdl.fingers[slot].used = 0;
        EngTouch t = {SdlFingerId(slot), vx, vy};
        SdlPost(ENG_IN_TOUCH_ENDED, &t, 1);
        return;
    }
    EngTouch all[ENG_MAX_TOUCHES];
    int n = 0;
    for (int i = 0; i < ENG_MAX_TOUCHES; i++)
        if (sdl.fingers[i].used) all[n++] = EngTouch{SdlFingerId(i), sdl.fingers[i].x, sdl.fingers[i].y};
    SdlPost(ENG_IN_TOUCH_MOVED, all, n);
}

void SdlMouseEvent(const SDL_Event& e) {
    float vx, vy;
    if (e.type == SDL_MOUSEMOTION) {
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
            EngReloadAllTextures();
            break;
        default:
            break;
        }
    }
    if (sdl.pinchOn && SDL_TICKS_PASSED(SDL_GetTicks(), sdl.pinchLast + ENG_PINCH_END_MS)) SdlEndPinch();
}

// ==================================================================== clock
double SdlNow() { return (double)(SDL_GetPerformanceCounter() - sdl.perfStart) / sdl.perfFreq; }

void SdlSleepUntil(double t) {
    double d = t - SdlNow();
    if (d > 0) SDL_Delay((Uint32)(d * 1000));
}

// ==================================================================== life cycle
void SdlShutdown();

int SdlInit(int frameW, int frameH, int flags) {
    memset(&sdl, 0, sizeof sdl);
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_APP_NAME, "Halvoran");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        fprintf(stderr, "halvoran: no video: %s\n", SDL_GetError());
        return 0;
    }
    if (!SdlOpenRenderer(frameW, frameH, flags)) {
        fprintf(stderr, "halvoran: no renderer: %s\n", SDL_GetError());
        SdlShutdown();
        return 0;
    }
    sdl.imgOn = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    sdl.ttfOn = TTF_Init() == 0;
    SdlOpenAudio();
    sdl.perfFreq = (double)SDL_GetPerformanceFrequency();
    sdl.perfStart = SDL_GetPerformanceCounter();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl.renderer, &w, &h);
    sdl.pendingResize = w != frameW || h != frameH;  // the window manager had its say
    return 1;
}

void SdlShutdown() {
    SdlCloseAudio();
    SdlDropTexts();
    SdlCloseFonts();
    if (sdl.ttfOn) TTF_Quit();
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

SDL_Texture* EngSdlTexture(int handle) {
    return handle > 0 && handle < SDLBE_TEX_SLOTS ? sdl.tex[handle] : nullptr;
}

const char* EngSdlRendererName() { return sdl.rendererName; }
int EngSdlAudioOpen() { return sdl.audioOn; }

void EngSdlTextStats(long* rendered, long* reused) {
    if (rendered) *rendered = sdl.textRendered;
    if (reused) *reused = sdl.textReused;
}

long EngSdlTextureUploads() { return sdl.uploads; }
