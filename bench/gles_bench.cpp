// gles_bench.cpp - 2000 sprites of one texture per frame, three ways in one run:
// the GLES backend (display list, sort, batched present) in an offscreen OpenGL
// ES context, the desktop backend (the same display list through SDL's renderer)
// on a hidden window, and a plain loop of SDL_RenderCopyExF on that renderer.
// Every frame ends with a one-pixel read-back, so the rasteriser has finished it.
// Argument: 0 upright sprites, 1 rotated and tinted ones.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <stdlib.h>

#include <string>

#include "engine/backend.h"
#include "engine/engine.h"
#include "engine/gles/backend_gles.h"
#include "engine/sdl/backend_sdl.h"
#include "jni/egl_offscreen.h"

namespace {

enum { kSprites = 2000, kFrameW = 960, kFrameH = 640, kSheet = 256, kCell = 32 };

struct Placed {
    float x, y, rotation;
    int cellX, cellY;
    uint8_t opacity;
    EngColor tint;
};

Placed placed[kSprites];
std::string packageDir;

// A 256 x 256 sheet of 8 x 8 cells, each a ring of its own colour with a soft
// edge, so that sprites blend at their borders.
int WriteSheet(const std::string& path) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSheet, kSheet, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return 0;
    for (int y = 0; y < kSheet; y++) {
        Uint32* row = (Uint32*)((Uint8*)s->pixels + y * s->pitch);
        for (int x = 0; x < kSheet; x++) {
            int cell = (y / kCell) * 8 + x / kCell;
            float dx = x % kCell - 15.5f, dy = y % kCell - 15.5f;
            float r = SDL_sqrtf(dx * dx + dy * dy);
            float a = r > 15 ? 0 : r < 6 ? 0.3f : r > 13 ? (15 - r) / 2 : 1;
            row[x] = SDL_MapRGBA(s->format, (Uint8)(40 + cell * 3), (Uint8)(250 - cell * 3), (Uint8)(cell * 4),
                                 (Uint8)(a * 255));
        }
    }
    int ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// The sprites, the same for every arm: spread over the frame by a fixed sequence.
void Place(int rotated) {
    uint32_t r = 2463534242u;
    auto next = [&r](int n) {
        r ^= r << 13;
        r ^= r >> 17;
        r ^= r << 5;
        return (int)(r % (uint32_t)n);
    };
    for (Placed& p : placed) {
        p.x = (float)next(kFrameW);
        p.y = (float)next(kFrameH);
        p.rotation = rotated ? (float)next(360) : 0;
        p.cellX = next(8) * kCell;
        p.cellY = next(8) * kCell;
        p.opacity = (uint8_t)(128 + next(128));
        p.tint = rotated ? EngColor{(uint8_t)(128 + next(128)), 255, (uint8_t)(128 + next(128)), 255}
                         : EngColor{255, 255, 255, 255};
    }
}

class SpriteLayer : public EngLayer {
public:
    int texture = 0;
    void draw() override {
        removeAllChildren();
        for (int i = 0; i < kSprites; i++) {
            const Placed& p = placed[i];
            EngSprite* s = EngAddSprite(0);
            if (!s) return;
            *s = EngSprite{texture, (float)p.cellX, (float)p.cellY, kCell, kCell, 0.5f, 0.5f, p.x, p.y,
                           p.rotation, 1, 1, 0, 0, p.opacity, 0, p.tint};
        }
    }
};

SpriteLayer layer;

// The engine on `backend` at 960 x 640, one design point a pixel, the sheet loaded.
int StartEngine(const EngBackend* backend) {
    if (packageDir.empty()) {
        char tmpl[] = "/tmp/halvoran-gles-bench-XXXXXX";
        if (!mkdtemp(tmpl)) return 0;
        packageDir = tmpl;
        std::string cmd = "mkdir -p '" + packageDir + "/pkg'";
        if (system(cmd.c_str()) != 0 || !WriteSheet(packageDir + "/pkg/sheet.png")) return 0;
    }
    if (!EngInit(backend, kFrameW, kFrameH, ENG_FLAG_HIDDEN)) return 0;
    EngSetResourceRoot(packageDir.c_str());
    EngSetSearchPath("pkg");
    EngSetDesignResolution(kFrameW, kFrameH, ENG_POLICY_SHOW_ALL);
    layer.texture = EngLoadTexture("sheet.png");
    if (!layer.texture) return 0;
    EngRunLayer(&layer);
    return 1;
}

void SdlSync() {
    Uint8 px[4];
    SDL_Rect one = {0, 0, 1, 1};
    SDL_RenderReadPixels(EngSdlRenderer(), &one, SDL_PIXELFORMAT_RGBA32, px, 4);
}

void BM_GlesBackend(benchmark::State& state) {
    Place((int)state.range(0));
    EglOffscreen egl;
    EngBackend backend = *EngGlesBackend();
    backend.realTime = 0;
    if (!egl.Open(kFrameW, kFrameH) || !StartEngine(&backend)) {
        state.SkipWithError("no OpenGL ES context");
        return;
    }
    unsigned char px[4];
    for (auto _ : state) {
        EngRunFrame();
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
    }
    state.counters["draw_calls"] = (double)EngGlesDrawCalls();
    state.counters["sprites"] = (double)EngGlesQuads();
    state.SetLabel((const char*)glGetString(GL_RENDERER));
    EngShutdown();
}

void BM_SdlBackend(benchmark::State& state) {
    Place((int)state.range(0));
    EngBackend backend = *EngSdlBackend();
    backend.realTime = 0;
    if (!StartEngine(&backend)) {
        state.SkipWithError("no SDL renderer");
        return;
    }
    for (auto _ : state) {
        EngRunFrame();
        SdlSync();
    }
    state.SetLabel(EngSdlRendererName());
    EngShutdown();
}

// The same sprites straight to SDL's renderer: no display list, no sort.
void BM_SdlRawLoop(benchmark::State& state) {
    Place((int)state.range(0));
    EngBackend backend = *EngSdlBackend();
    backend.realTime = 0;
    if (!StartEngine(&backend)) {
        state.SkipWithError("no SDL renderer");
        return;
    }
    SDL_Renderer* r = EngSdlRenderer();
    SDL_Texture* t = EngSdlTexture(EngTextureHandle(layer.texture));
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (const Placed& p : placed) {
            SDL_Rect src = {p.cellX, p.cellY, kCell, kCell};
            SDL_FRect dst = {p.x - kCell / 2.0f, (kFrameH - p.y) - kCell / 2.0f, kCell, kCell};
            SDL_SetTextureColorMod(t, p.tint.r, p.tint.g, p.tint.b);
            SDL_SetTextureAlphaMod(t, p.opacity);
            SDL_RenderCopyExF(r, t, &src, &dst, p.rotation, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderPresent(r);
        SdlSync();
    }
    state.SetLabel(EngSdlRendererName());
    EngShutdown();
}

BENCHMARK(BM_GlesBackend)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SdlBackend)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SdlRawLoop)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
