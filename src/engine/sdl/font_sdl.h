// font_sdl.h - label text rasterised by SDL2_ttf, shared by the desktop and the
// GLES backends: the package's faces (a name resolved to a file once, a face kept
// open per file and pixel size, least recently used closed first) and the key by
// which each backend caches the texture it makes of a rendered text.
#ifndef HALVORAN_ENGINE_SDL_FONT_SDL_H
#define HALVORAN_ENGINE_SDL_FONT_SDL_H

#include <stdint.h>

#include "engine/engine.h"

struct SDL_Surface;

enum {
    SDL_TEXT_KEY = 512,       // text bytes a cache key compares in full
    SDL_TEXT_MAX_PX = 512,    // largest label font size in pixels
    SDL_TEXT_MAX_WRAP = 8192, // widest label wrap width in pixels
};

int  SdlOpenFonts();   // starts SDL2_ttf; 1 ok
void SdlCloseFonts();  // closes every face, forgets the names, stops SDL2_ttf

// The text in white on transparent (ARGB8888), wrapped at `wrap` pixels (0: no
// wrap) with the lines aligned by `hAlign`, in the label's face or the fallback
// face (engine.h); null when no face has it or SDL2_ttf is not running. The
// caller frees the surface.
SDL_Surface* SdlRenderText(const char* text, const char* font, int px, int wrap, int hAlign);

// What a rendered text is cached by.
struct SdlTextKey {
    uint64_t hash;
    int len;
    int px, wrap, hAlign;
    char text[SDL_TEXT_KEY];
    char font[ENG_NAME_MAX];
};

// The key of a label's text looked up in a cache: the strings are only pointed to.
struct SdlTextProbe {
    const char* text;
    const char* font;  // never null ("" for none)
    uint64_t hash;
    int len;
    int px, wrap, hAlign;
};

SdlTextProbe SdlMakeTextProbe(const char* text, const char* font, int px, int wrap, int hAlign);
int  SdlTextKeyIs(const SdlTextKey& key, const SdlTextProbe& probe);  // 1 when they match
void SdlStoreTextKey(SdlTextKey* key, const SdlTextProbe& probe);

#endif
