// World frame costs: the depth-sorted drawing walk over a full registry, and one
// frame of motion over the full unit pool.
#include <benchmark/benchmark.h>

#include <string.h>

#include <algorithm>
#include <random>

#include "engine/engine.h"
#include "graphics/draw.h"
#include "host/host.h"
#include "resources/motfile.h"
#include "world/camera.h"
#include "world/map.h"
#include "world/object.h"
#include "world/sort.h"

namespace {

enum { UNIT_POOL = 512 };

GameObj objs[UNIT_POOL];
HostLayer benchLayer;
const _IMAGE kFigure = {0, 0, 32, 48, 0.5f, 0.0f, 1};

// One sprite per object, at its screen position, as the unit drawing does.
void DrawFigure(int owner) {
    const GameObj& o = objs[owner];
    M_CopyImage(o.x - GetCamX(), o.y + o.z - GetCamY(), kFigure);
}

// Headless engine with a drawing target and one texture slot; no package files.
void InitWorld() {
    static int done;
    if (done) return;
    done = EngInit(EngHeadlessBackend(), 960, 640, 0);
    pDrawLayer = &benchLayer;
    g_Texture[1].used = 1;
    g_Texture[1].engineTexture = 1;
    SetZoom(1);
    SetAlpha(0);
    InitCam();
    swTY = 266;
    swTH = 240;
    swMapW = 960;
}

// n bodies at random places: most on the ground, one in eight in the air.
void PlaceObjects(int n, int registered) {
    std::mt19937 rng(12345);
    std::uniform_real_distribution<float> fx(0, 960), fz(0, 240), fy(40, 250), fv(-6, 6);
    InitObjPtr();
    for (int i = 0; i < n; i++) {
        GameObj* o = &objs[i];
        if (registered)
            SetObj(o, 0, 0, 0, 0, 0, 0, 0, 8, i, DrawFigure);
        else
            *o = GameObj{};
        o->x = fx(rng);
        o->z = fz(rng);
        o->y = (rng() % 8 == 0) ? fy(rng) : 266;
        o->vx = fv(rng);
        o->vz = fv(rng) * 0.25f;
        o->body = ObjBox{-12, -60, -6, 12, 0, 6};
        o->flip = (int)(rng() % 2);
        o->stepOn = (int)(rng() % 2);
        o->stepX = (int)(rng() % 5) - 2;
    }
}

// The registry as the previous frame left it (packed in draw order).
void BM_DarwObjPtr256(benchmark::State& state) {
    InitWorld();
    PlaceObjects(OBJPTR_COUNT, 1);
    for (auto _ : state) {
        EngClearDisplayList();
        DarwObjPtr();
    }
    int n = 0;
    EngGetDisplayList(&n);
    state.counters["sprites"] = n;
}
BENCHMARK(BM_DarwObjPtr256)->Unit(benchmark::kMicrosecond);

// The registry in a random slot order every frame (copying it back is included).
void BM_DarwObjPtr256Shuffled(benchmark::State& state) {
    InitWorld();
    PlaceObjects(OBJPTR_COUNT, 1);
    GameObj* shuffled[OBJPTR_COUNT];
    memcpy(shuffled, pObject, sizeof shuffled);
    std::shuffle(shuffled, shuffled + OBJPTR_COUNT, std::mt19937(7));
    for (auto _ : state) {
        memcpy(pObject, shuffled, sizeof shuffled);
        EngClearDisplayList();
        DarwObjPtr();
    }
    int n = 0;
    EngGetDisplayList(&n);
    state.counters["sprites"] = n;
}
BENCHMARK(BM_DarwObjPtr256Shuffled)->Unit(benchmark::kMicrosecond);

// One frame of motion for the whole unit pool; landed bodies hop again so that
// gravity stays in play.
void BM_MoveObj512(benchmark::State& state) {
    InitWorld();
    PlaceObjects(UNIT_POOL, 0);
    for (auto _ : state) {
        int landed = 0;
        for (int i = 0; i < UNIT_POOL; i++) {
            if (MoveObj(&objs[i])) {
                objs[i].vy = -24;
                landed++;
            }
        }
        benchmark::DoNotOptimize(landed);
    }
}
BENCHMARK(BM_MoveObj512)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
