// sdl_present_bench.cpp - 2000 sprites of one atlas texture per frame through the
// desktop backend (display list, sort, present) beside a plain loop of
// SDL_RenderCopyExF drawing the same sprites, in the same run and renderer.
// Without a display it draws offscreen; the renderer's name is in the context.
// Argument: 0 upright sprites, 1 rotated ones.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <stdio.h>
#include <stdlib.h>
#include <string>

#include "engine/backend.h"
#include "engine/engine.h"
#include "engine/sdl/backend_sdl.h"
#include "graphics/draw.h"
#include "host/host.h"
#include "resources/motfile.h"

namespace {

enum { kSprites = 2000, kCells = 16, kCellSize = 32 };

struct BenchSprite {
    float x, y, rotation;
    int cell;
    uint8_t opacity;
};

BenchSprite sprites[kSprites];
int atlas;
std::string tmpDir;

// A 128 x 128 atlas of 16 cells: soft discs of different colours, so that every
// sprite blends at its edges as the game's pictures do.
int MakeAtlas(const std::string& path) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 128, 128, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return 0;
    for (int y = 0; y < 128; y++)
        for (int x = 0; x < 128; x++) {
            int cell = (y / kCellSize) * 4 + x / kCellSize;
            float dx = (x % kCellSize) - 15.5f, dy = (y % kCellSize) - 15.5f;
            float d = 1 - (dx * dx + dy * dy) / (16.0f * 16.0f);
            Uint8 a = (Uint8)(d <= 0 ? 0 : d >= 1 ? 255 : d * 255);
            ((Uint32*)((Uint8*)s->pixels + y * s->pitch))[x] =
                SDL_MapRGBA(s->format, (Uint8)(cell * 15), (Uint8)(255 - cell * 12), (Uint8)(60 + cell * 8), a);
        }
    int ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

void PlaceSprites() {
    uint32_t r = 12345;
    auto next = [&r](int n) {
        r = r * 1103515245u + 12345u;
        return (int)((r >> 8) % (uint32_t)n);
    };
    for (BenchSprite& s : sprites)
        s = BenchSprite{(float)next(480), (float)next(320), (float)next(360), next(kCells), (uint8_t)(128 + next(128))};
}

// The game's way: a layer that adds every sprite to the display list each frame.
struct BenchLayer : EngLayer {
    int rotate = 0;
    void draw() override {
        removeAllChildren();
        for (const BenchSprite& b : sprites) {
            EngSprite* s = EngAddSprite(0);
            if (!s) return;
            s->texture = atlas;
            s->srcX = (float)(b.cell % 4 * kCellSize);
            s->srcY = (float)(b.cell / 4 * kCellSize);
            s->srcW = s->srcH = kCellSize;
            s->anchorX = s->anchorY = 0.5f;
            s->x = b.x;
            s->y = b.y;
            s->rotation = rotate ? b.rotation : 0;
            s->scaleX = s->scaleY = 1;
            s->opacity = b.opacity;
            s->color = EngColor{255, 255, 255, 255};
        }
    }
};

BenchLayer layer;

// The same sprites through the game's drawing layer: one M_CopyImageEx each, with
// the picture records and drawing state of the game.
struct CopyImageLayer : EngLayer {
    int rotate = 0;
    _IMAGE cells[kCells];
    void draw() override {
        removeAllChildren();
        for (const BenchSprite& b : sprites) {
            SetAlpha(255 - b.opacity);
            M_CopyImageEx(b.x, mg.screenH - b.y, cells[b.cell], 0, rotate ? -b.rotation : 0, 1, 1);
        }
        SetAlpha(0);
    }
};

CopyImageLayer copyLayer;

void BM_CopyImageExFrame(benchmark::State& state) {
    copyLayer.rotate = (int)state.range(0);
    EngRunLayer(&copyLayer);
    for (auto _ : state) EngRunFrame();
    EngRunLayer(nullptr);
    state.SetItemsProcessed(state.iterations() * kSprites);
    state.counters["fps"] = benchmark::Counter((double)state.iterations(), benchmark::Counter::kIsRate);
}

void BM_EngineFrame(benchmark::State& state) {
    layer.rotate = (int)state.range(0);
    EngRunLayer(&layer);
    for (auto _ : state) EngRunFrame();
    EngRunLayer(nullptr);
    state.SetItemsProcessed(state.iterations() * kSprites);
    state.counters["fps"] = benchmark::Counter((double)state.iterations(), benchmark::Counter::kIsRate);
}

// The same pictures, placed as the backend places them at view scale 2.
void BM_PlainRenderCopyEx(benchmark::State& state) {
    SDL_Renderer* r = EngSdlRenderer();
    SDL_Texture* t = EngSdlTexture(EngTextureHandle(atlas));
    if (!r || !t) {
        state.SkipWithError("no renderer");
        return;
    }
    int rotate = (int)state.range(0);
    float scale = EngGetViewScale(), fw = 0, fh = 0;
    EngGetFrameSize(&fw, &fh);
    float size = kCellSize * scale;
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (const BenchSprite& b : sprites) {
            SDL_Rect src = {b.cell % 4 * kCellSize, b.cell / 4 * kCellSize, kCellSize, kCellSize};
            SDL_FRect dst = {b.x * scale - size / 2, fh - b.y * scale - size / 2, size, size};
            SDL_FPoint c = {size / 2, size / 2};
            SDL_SetTextureColorMod(t, 255, 255, 255);
            SDL_SetTextureAlphaMod(t, b.opacity);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_RenderCopyExF(r, t, &src, &dst, rotate ? b.rotation : 0, &c, SDL_FLIP_NONE);
        }
        SDL_RenderPresent(r);
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
    state.counters["fps"] = benchmark::Counter((double)state.iterations(), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_EngineFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(0.25)->UseRealTime();
BENCHMARK(BM_CopyImageExFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(0.25)->UseRealTime();
BENCHMARK(BM_PlainRenderCopyEx)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(0.25)->UseRealTime();

int SetUpEngine() {
    const char* display = getenv("DISPLAY");
    if (!display || !display[0]) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!EngInit(EngSdlBackend(), 960, 640, ENG_FLAG_HIDDEN)) return 0;
    char tmpl[] = "/tmp/halvoran-bench-XXXXXX";
    if (!mkdtemp(tmpl)) return 0;
    tmpDir = tmpl;
    if (!MakeAtlas(tmpDir + "/atlas.png")) return 0;
    EngSetResourceRoot(tmpDir.c_str());
    EngSetSearchPath("");
    EngSetDesignResolution(480, 320, ENG_POLICY_NO_BORDER);
    atlas = EngLoadTexture("atlas.png");
    if (!atlas) return 0;
    EngSetTextureParams(atlas, 1, 1);
    PlaceSprites();
    // The drawing layer's state as the game sets it up, and one registered sheet.
    static HostLayer host;
    pDrawLayer = &host;
    mg.alpha = 255;
    mg.zoom = 1;
    mg.screenH = 320;
    g_Texture[1].used = 1;
    g_Texture[1].engineTexture = atlas;
    for (int c = 0; c < kCells; c++)
        copyLayer.cells[c] = _IMAGE{c % 4 * kCellSize, c / 4 * kCellSize, kCellSize, kCellSize, 0.5f, 0.5f, 1};
    // The first frames compile the renderer's shaders; keep that out of the timings.
    EngRunLayer(&layer);
    for (int i = 0; i < 4; i++) {
        layer.rotate = i & 1;
        EngRunFrame();
    }
    EngRunLayer(nullptr);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!SetUpEngine()) {
        fprintf(stderr, "sdl_present_bench: the SDL backend did not start\n");
        return 1;
    }
    benchmark::AddCustomContext("renderer", EngSdlRendererName());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    EngShutdown();
    std::string cmd = "rm -rf '" + tmpDir + "'";
    if (system(cmd.c_str()) != 0) fprintf(stderr, "could not remove %s\n", tmpDir.c_str());
    return 0;
}
