// font_sdl.cpp - the package's faces and text rendered by SDL2_ttf into surfaces.
#include "engine/sdl/font_sdl.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <stdio.h>
#include <string.h>

namespace {

enum {
    SDL_FONT_SLOTS = 24,  // open (font file, pixel size) pairs
    SDL_FONT_NAMES = 16,  // font names resolved to files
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

struct SdlFontState {
    int ttfOn;
    SdlFont fonts[SDL_FONT_SLOTS];
    SdlFontName names[SDL_FONT_NAMES];
    long useClock;
};

SdlFontState fontState;

uint64_t SdlHash(const char* s, int* len) {
    uint64_t h = 1469598103934665603ull;
    int n = 0;
    for (; s[n]; n++) h = (h ^ (unsigned char)s[n]) * 1099511628211ull;
    *len = n;
    return h;
}

// ---- A label's font as the package has it: the name itself, or a bare name
// such as "LithosPro-Regular" as fonts/<name>.ttf or .otf. Cached per name.
const char* SdlPackageFont(const char* name) {
    if (!name || !name[0] || strlen(name) >= ENG_NAME_MAX) return nullptr;
    for (SdlFontName& n : fontState.names)
        if (n.used && strcmp(n.name, name) == 0) return n.path[0] ? n.path : nullptr;
    SdlFontName* slot = &fontState.names[0];
    for (SdlFontName& n : fontState.names) {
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
    SdlFont* victim = &fontState.fonts[0];
    for (SdlFont& f : fontState.fonts) {
        if (f.used && f.px == px && strcmp(f.path, path) == 0) {
            f.lastUse = ++fontState.useClock;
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
    victim->lastUse = ++fontState.useClock;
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

}  // namespace

int SdlOpenFonts() {
    if (!fontState.ttfOn) fontState.ttfOn = TTF_Init() == 0;
    return fontState.ttfOn;
}

void SdlCloseFonts() {
    for (SdlFont& f : fontState.fonts)
        if (f.used && f.font) TTF_CloseFont(f.font);
    memset(fontState.fonts, 0, sizeof fontState.fonts);
    memset(fontState.names, 0, sizeof fontState.names);
    if (fontState.ttfOn) TTF_Quit();
    fontState.ttfOn = 0;
}

SDL_Surface* SdlRenderText(const char* text, const char* font, int px, int wrap, int hAlign) {
    if (!fontState.ttfOn || !text || !font || strlen(font) >= ENG_NAME_MAX) return nullptr;
    TTF_Font* f = SdlFontFor(font, px, text);
    if (!f) return nullptr;
    TTF_SetFontWrappedAlign(f, hAlign == ENG_HALIGN_CENTER  ? TTF_WRAPPED_ALIGN_CENTER
                               : hAlign == ENG_HALIGN_RIGHT ? TTF_WRAPPED_ALIGN_RIGHT
                                                            : TTF_WRAPPED_ALIGN_LEFT);
    return TTF_RenderUTF8_Blended_Wrapped(f, text, SDL_Color{255, 255, 255, 255}, (Uint32)wrap);
}

// ==================================================================== cache keys
SdlTextProbe SdlMakeTextProbe(const char* text, const char* font, int px, int wrap, int hAlign) {
    SdlTextProbe p;
    p.text = text;
    p.font = font ? font : "";
    p.hash = SdlHash(text, &p.len);
    p.px = px;
    p.wrap = wrap;
    p.hAlign = hAlign;
    return p;
}

int SdlTextKeyIs(const SdlTextKey& k, const SdlTextProbe& p) {
    return k.hash == p.hash && k.len == p.len && k.px == p.px && k.wrap == p.wrap && k.hAlign == p.hAlign &&
           strncmp(k.text, p.text, SDL_TEXT_KEY - 1) == 0 && strcmp(k.font, p.font) == 0;
}

void SdlStoreTextKey(SdlTextKey* k, const SdlTextProbe& p) {
    k->hash = p.hash;
    k->len = p.len;
    k->px = p.px;
    k->wrap = p.wrap;
    k->hAlign = p.hAlign;
    snprintf(k->text, sizeof k->text, "%s", p.text);
    snprintf(k->font, sizeof k->font, "%s", p.font);
}
