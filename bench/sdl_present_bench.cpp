// sdl_present_bench.cpp - the desktop backend's drawing beside plain SDL loops of
// the same sprites, in the same run and renderer (the one the backend opened, with
// the hints it sets: render batching on). Without a display it draws offscreen; the
// renderer's name and the batching hint are in the context.
// - BM_GameListPresent: the display list of a heavy battle frame of the game (100
//   enemies, 60 troops, magic, effects, flags, the HUD), presented by the backend
//   and drawn by a plain SDL loop from the same records turned into SDL draw
//   arguments beforehand, the two interleaved frame by frame; counters: both times
//   and their ratio beside its target (not above 1).
// - 2000 sprites of one atlas texture per frame through the backend (display list,
//   sort, present) beside a plain loop of SDL_RenderCopyExF drawing the same
//   sprites. Argument: 0 upright sprites, 1 rotated ones.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/backend.h"
#include "engine/engine.h"
#include "engine/sdl/backend_sdl.h"
#include "graphics/draw.h"
#include "host/gamestate.h"
#include "host/host.h"
#include "host/screens.h"
#include "progression/dialog.h"
#include "progression/tutorial.h"
#include "resources/motfile.h"
#include "support/battle_fill.h"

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

// ---- the game's display list
AppDelegate benchApp;
std::vector<EngRecord> gameList;  // the sprites of one heavy battle frame, in order
EngColor gameClear;

// One sprite as SDL draws it: the arguments the backend passes for the record.
struct RawDraw {
    SDL_Texture* tex;
    SDL_Rect src;
    SDL_FRect dst;
    SDL_FPoint centre;
    double angle;
    SDL_RendererFlip flip;
    Uint8 r, g, b, a;
    SDL_BlendMode blend;
};
std::vector<RawDraw> rawList;

double ClockSeconds(clockid_t clock) {
    timespec t;
    clock_gettime(clock, &t);
    return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}
double NowSeconds() { return ClockSeconds(CLOCK_MONOTONIC); }
// The processor time of this thread: the submission of the draws, without the
// rasteriser's own threads.
double ThreadSeconds() { return ClockSeconds(CLOCK_THREAD_CPUTIME_ID); }

void Key(int key) {
    swKey = key;
    GameKeyPress();
}

// The game started on the backend, a heavy battle played for a while, the sprites
// of its last frame kept (labels left out: the plain loop draws no text).
int CaptureGameList() {
    if (!EngRunApplication(&benchApp)) return 0;
    for (int i = 0; i < 1200 && g.gameState != GS_TITLE; i++) {
        EngRunFrame();
        if (g.gameState == GS_LOGO && g.stateStep == LOGO_STEP_AGREE) Key(SELECT_YES_KEY);
        usleep(1000000 / 60);  // the logo's waits run on the wall clock
    }
    if (g.gameState != GS_TITLE) return 0;
    InitGameData();
    for (int n = 1; n < TUTORIAL_COUNT; n++) dtm.tutorialDone[n] = 1;
    OutfitPlayer();
    dtm.worldIndex = 1;
    dtm.stageIndex = 1;
    SetGameState(GS_LOADSTAGE);
    const BattleFill heavy = {100, 60, 32, 64, 256, 12, 1};
    for (int f = 0; f < 150 && (g.gameState == GS_PLAY || g.gameState == GS_LOADSTAGE); f++) {
        if (IsAlarm()) CloseAlarm();
        if (g.gameState == GS_PLAY && f % 50 == 10) FillBattle(heavy);
        EngRunFrame();
    }
    int n = 0;
    const EngRecord* recs = EngGetDisplayList(&n);
    for (int i = 0; i < n; i++)
        if (recs[i].kind == ENG_REC_SPRITE) gameList.push_back(recs[i]);
    gameClear = EngGetClearColor();
    // The same sprites as SDL draw calls, placed as the backend places them.
    float scale = EngGetViewScale(), fw = 0, fh = 0, ox = 0, oy = 0;
    EngGetFrameSize(&fw, &fh);
    EngGetViewOffset(&ox, &oy);
    for (const EngRecord& r : gameList) {
        const EngSprite& sp = r.sprite;
        SDL_Texture* t = EngSdlTexture(EngTextureHandle(sp.texture));
        float w = sp.srcW * sp.scaleX * scale, h = sp.srcH * sp.scaleY * scale;
        float ax = sp.anchorX, ay = sp.anchorY;
        int flip = (sp.flipX ? SDL_FLIP_HORIZONTAL : 0) | (sp.flipY ? SDL_FLIP_VERTICAL : 0);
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
        if (!t || sp.opacity == 0 || w <= 0 || h <= 0) continue;
        float px = ox + sp.x * scale, py = fh - (oy + sp.y * scale);
        SDL_FPoint c = {ax * w, (1 - ay) * h};
        rawList.push_back(RawDraw{t, SDL_Rect{(int)sp.srcX, (int)sp.srcY, (int)sp.srcW, (int)sp.srcH},
                                  SDL_FRect{px - c.x, py - c.y, w, h}, c, sp.rotation, (SDL_RendererFlip)flip,
                                  sp.color.r, sp.color.g, sp.color.b, sp.opacity,
                                  sp.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND});
    }
    EngRunLayer(nullptr);
    return !gameList.empty();
}

void RawFrame(SDL_Renderer* r) {
    SDL_SetRenderDrawColor(r, gameClear.r, gameClear.g, gameClear.b, gameClear.a);
    SDL_RenderClear(r);
    for (const RawDraw& d : rawList) {
        SDL_SetTextureColorMod(d.tex, d.r, d.g, d.b);
        SDL_SetTextureAlphaMod(d.tex, d.a);
        SDL_SetTextureBlendMode(d.tex, d.blend);
        SDL_RenderCopyExF(r, d.tex, &d.src, &d.dst, d.angle, &d.centre, d.flip);
    }
    SDL_RenderPresent(r);
}

void BM_GameListPresent(benchmark::State& state) {
    SDL_Renderer* r = EngSdlRenderer();
    const EngBackend* be = EngSdlBackend();
    if (!r || gameList.empty()) {
        state.SkipWithError("no game display list");
        return;
    }
    // The two take turns in going first, so that neither always follows the other.
    double backendTime = 0, rawTime = 0, backendCpu = 0, rawCpu = 0;
    long turn = 0;
    for (auto _ : state) {
        double tb = 0, tr = 0;
        for (int k = 0; k < 2; k++) {
            int backend = (k + turn) % 2 == 0;
            double t0 = NowSeconds(), c0 = ThreadSeconds();
            if (backend)
                be->present(gameList.data(), (int)gameList.size(), gameClear);
            else
                RawFrame(r);
            double c = ThreadSeconds() - c0;
            (backend ? tb : tr) = NowSeconds() - t0;
            (backend ? backendCpu : rawCpu) += c;
        }
        turn++;
        backendTime += tb;
        rawTime += tr;
        state.SetIterationTime(tb);
    }
    double n = (double)state.iterations();
    state.counters["sprites"] = (double)gameList.size();
    state.counters["raw_draws"] = (double)rawList.size();
    state.counters["backend_ms"] = backendTime / n * 1000;
    state.counters["raw_ms"] = rawTime / n * 1000;
    state.counters["ratio"] = rawTime > 0 ? backendTime / rawTime : 0;
    state.counters["ratio_target_max"] = 1;
    state.counters["backend_thread_ms"] = backendCpu / n * 1000;
    state.counters["raw_thread_ms"] = rawCpu / n * 1000;
}
BENCHMARK(BM_GameListPresent)->Unit(benchmark::kMillisecond)->MinTime(1)->UseManualTime();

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
    EngSetWritablePath((tmpDir + "/data").c_str());
    EngSetSearchPath("resources-small");
    if (!CaptureGameList()) fprintf(stderr, "sdl_present_bench: no game display list (is the package built?)\n");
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
    const char* batching = SDL_GetHint(SDL_HINT_RENDER_BATCHING);
    benchmark::AddCustomContext("render batching hint", batching ? batching : "(unset)");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    EngShutdown();
    std::string cmd = "rm -rf '" + tmpDir + "'";
    if (system(cmd.c_str()) != 0) fprintf(stderr, "could not remove %s\n", tmpDir.c_str());
    return 0;
}
