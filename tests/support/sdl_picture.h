// sdl_picture.h - a screenshot read back as RGBA pixels, for the tests that run the
// desktop backend on a hidden window (sdl_*_test.cpp, which link SDL2_image).
// Header only: the common test library does not link SDL.
#ifndef HALVORAN_TESTS_SDL_PICTURE_H
#define HALVORAN_TESTS_SDL_PICTURE_H

#include <SDL.h>
#include <SDL_image.h>

#include <string>

struct SdlPicture {
    SDL_Surface* img = nullptr;  // null when the file could not be read
    explicit SdlPicture(const std::string& path) {
        SDL_Surface* raw = IMG_Load(path.c_str());
        if (raw) img = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
    }
    ~SdlPicture() { SDL_FreeSurface(img); }
    SdlPicture(const SdlPicture&) = delete;
    SdlPicture& operator=(const SdlPicture&) = delete;
    SDL_Color At(int x, int y) const {
        const uint8_t* p = (const uint8_t*)img->pixels + y * img->pitch + x * 4;
        return SDL_Color{p[0], p[1], p[2], p[3]};
    }
};

#endif
