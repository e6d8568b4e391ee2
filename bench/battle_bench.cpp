// Battle simulation costs on the generated package, headless (no drawing backend
// behind the display list) unless said otherwise; targets are counters beside the
// figures (*_target_min, *_target_max):
// - BM_DefenseBattle: one whole defense battle of stage 1, from the load-stage
//   state to its result, played by a scripted player (troop calls and taps on the
//   nearest enemy); reports simulated frames per second of processor time.
// - BM_HeavyFrame: one frame of a heavy battle (100 enemies, 60 troops, magic,
//   effects, drops, flags, every HUD slot in use); microseconds.
// - BM_LoadStage: a stage from the load-stage state to its first play frame,
//   headless and on the desktop backend, cold and warm; milliseconds.
// - BM_LogoLoading: the logo's loading frames from a fresh engine, per portion.
// - BM_SteadyFrames: 1000 frames of a running battle with the allocation counter
//   on; the "allocations" counter must read 0.
// - BM_DoBulletAllFullPool: one DoBulletAll pass over a full bullet pool (255
//   launched bullets of every kind along the lane) with the unit pool full, as
//   FillCrowd fills it; microseconds.
// The worst-case frame has its own program, worst_frame_bench.
#include <benchmark/benchmark.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include <string>

#include "actors/avatar.h"
#include "actors/motion.h"
#include "actors/player.h"
#include "actors/unit.h"
#include "battle/bullet.h"
#include "battle/effect.h"
#include "battle/flow.h"
#include "battle/hud.h"
#include "battle/item.h"
#include "battle/magic.h"
#include "battle/stage.h"
#include "battle/troops.h"
#include "engine/engine.h"
#include "host/gamestate.h"
#include "host/host.h"
#include "host/screens.h"
#include "progression/dialog.h"
#include "progression/progress.h"
#include "progression/tutorial.h"
#include "support/alloc_count.h"
#include "support/battle_fill.h"
#include "bench_game.h"
#include "world/map.h"

namespace {
enum { FIRST_DEFENSE = 1, BATTLE_LIMIT = 20000, THINK_EVERY = 6, TROOP_KEY = 54 };

Unit* NearestEnemy(float x) {
    Unit* best = nullptr;
    for (Unit& u : stUnit) {
        if (!u.active || !u.live || u.avt.team != 1 || u.avt.hp <= 0) continue;
        if (!best || abs((int)(u.avt.obj.x - x)) < abs((int)(best->avt.obj.x - x))) best = &u;
    }
    return best;
}

// The scripted player: alarms read, a troop whenever it may come, the nearest
// enemy made the target.
void Think() {
    if (IsAlarm()) CloseAlarm();
    if (!pm.champion || stBattle.championDown) return;
    if (IsTroopSlotReady(0)) Key(TROOP_KEY);
    Unit* e = NearestEnemy(pm.champion->avt.obj.x);
    if (e && e != pm.targetUnit) SetPlayerTar((int)e->avt.obj.x, (int)(e->avt.obj.y + e->avt.obj.z - 30));
}

void BM_DefenseBattle(benchmark::State& state) {
    if (!StartOnce()) {
        state.SkipWithError("the game did not start (is the package built?)");
        return;
    }
    long frames = 0, cleared = 0;
    for (auto _ : state) {
        EnterBattle(FIRST_DEFENSE);
        int f = 0;
        for (; f < BATTLE_LIMIT && g.gameState == GS_PLAY; f++) {
            if (f % THINK_EVERY == 0) Think();
            EngRunFrame();
        }
        frames += f;
        cleared += g.gameState == GS_CLEAR;
    }
    state.counters["fps"] = benchmark::Counter((double)frames, benchmark::Counter::kIsRate);
    state.counters["fps_target_min"] = 100000;
    state.counters["frames"] = benchmark::Counter((double)frames, benchmark::Counter::kAvgIterations);
    state.counters["cleared"] = benchmark::Counter((double)cleared, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DefenseBattle)->Unit(benchmark::kMillisecond);

void BM_SteadyFrames(benchmark::State& state) {
    if (!StartOnce()) {
        state.SkipWithError("the game did not start (is the package built?)");
        return;
    }
    long counted = 0;
    for (auto _ : state) {
        EnterBattle(FIRST_DEFENSE);
        for (int i = 0; i < 30; i++) EngRunFrame();
        g_allocations = 0;
        g_countAllocations = true;
        for (int f = 0; f < 1000; f++) {
            if (g.gameState != GS_PLAY) break;
            if (f % THINK_EVERY == 0) Think();
            EngRunFrame();
        }
        g_countAllocations = false;
        counted += g_allocations.load();
    }
    state.counters["allocations"] = benchmark::Counter((double)counted);
    if (counted != 0) state.SkipWithError("battle frames allocated memory");
}
BENCHMARK(BM_SteadyFrames)->Unit(benchmark::kMillisecond)->Iterations(3);


void BM_DoBulletAllFullPool(benchmark::State& state) {
    if (!StartOnce()) {
        state.SkipWithError("the game did not start (is the package built?)");
        return;
    }
    EnterBattle(FIRST_DEFENSE);
    FillCrowd(UNIT_COUNT);
    long bullets = 0, units = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FillBullets();
        DoBulletAll();  // launched
        for (const Bullet& b : stBullet) bullets += b.live;
        for (const Unit& u : stUnit) units += u.active;
        state.ResumeTiming();
        DoBulletAll();
    }
    state.counters["bullets"] = benchmark::Counter((double)bullets, benchmark::Counter::kAvgIterations);
    state.counters["units"] = benchmark::Counter((double)units, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DoBulletAllFullPool)->Unit(benchmark::kMicrosecond);

// The HUD's share of a battle frame: argument 0 one engine frame of the running
// first defense (the play frame with its HUD), argument 1 the HUD alone
// (DrawBattleUI into an emptied display list) over the same battle.
void BM_BattleHud(benchmark::State& state) {
    if (!StartOnce()) {
        state.SkipWithError("the game did not start (is the package built?)");
        return;
    }
    int hudOnly = state.range(0) == 1;
    auto enter = [] {
        EnterBattle(FIRST_DEFENSE);
        for (int i = 0; i < 60; i++) {
            if (IsAlarm()) CloseAlarm();
            EngRunFrame();
        }
    };
    enter();
    for (auto _ : state) {
        if (g.gameState != GS_PLAY) {
            state.PauseTiming();
            enter();
            state.ResumeTiming();
        }
        if (IsAlarm()) CloseAlarm();
        if (hudOnly) {
            EngClearDisplayList();
            DrawBattleUI();
        } else {
            EngRunFrame();
        }
    }
    int n = 0;
    EngGetDisplayList(&n);
    state.counters["records"] = (double)n;
}
BENCHMARK(BM_BattleHud)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A heavy battle frame: the first defense with 100 enemies and 60 troops along the
// lane, the champion's magic, effects, particles, drops, a flag on every spot and
// every HUD slot in use; the pools are topped up every 50 frames (untimed).
const BattleFill kHeavyFrame = {100, 60, 32, 64, 256, 12, 1};

void BM_HeavyFrame(benchmark::State& state) {
    if (!StartOnce()) {
        state.SkipWithError("the game did not start (is the package built?)");
        return;
    }
    auto enter = [] {
        EnterBattle(FIRST_DEFENSE, true);
        for (int f = 0; f < 120; f++) {
            if (f % 50 == 0) FillBattle(kHeavyFrame);
            if (f % THINK_EVERY == 0) Think();
            EngRunFrame();
        }
    };
    enter();
    long f = 0, units = 0, records = 0;
    for (auto _ : state) {
        if (g.gameState != GS_PLAY || f % 50 == 0) {
            state.PauseTiming();
            if (g.gameState != GS_PLAY) enter();
            FillBattle(kHeavyFrame);
            state.ResumeTiming();
        }
        if (f++ % THINK_EVERY == 0) Think();
        EngRunFrame();
        units += CountUnits(0) + CountUnits(1);
        int n = 0;
        EngGetDisplayList(&n);
        records += n;
    }
    state.counters["units"] = benchmark::Counter((double)units, benchmark::Counter::kAvgIterations);
    state.counters["records"] = benchmark::Counter((double)records, benchmark::Counter::kAvgIterations);
    state.counters["target_us_max"] = 150;
}
BENCHMARK(BM_HeavyFrame)->Unit(benchmark::kMicrosecond);

// Loading a stage: from the load-stage state of the first defense to the end of
// its first play frame (the set-up reads the stage, the field and the motion sets
// of the stage's units). Arguments: the backend (0 headless, 1 the desktop backend
// offscreen), and 1 for a cold load, the first stage after a fresh start (the game
// restarted untimed before each), 0 for a load after an earlier battle, whose
// pictures the texture cache keeps.
void BM_LoadStage(benchmark::State& state) {
    int backend = (int)state.range(0), cold = (int)state.range(1);
    if (!StartOnce(backend)) {
        state.SkipWithError("the game did not start (is the package built?)");
        return;
    }
    auto prepare = [] {
        InitGameData();
        for (int n = 1; n < TUTORIAL_COUNT; n++) dtm.tutorialDone[n] = 1;
        InsertTroopSlot(0);
        dtm.worldIndex = 1;
        dtm.stageIndex = FIRST_DEFENSE;
    };
    if (!cold) {  // the earlier battle, untimed
        prepare();
        SetGameState(GS_LOADSTAGE);
        for (int i = 0; i < 10 && g.gameState != GS_PLAY; i++) EngRunFrame();
    }
    long frames = 0;
    double setUp = 0, firstFrame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (cold && !StartGame(backend, nullptr)) {
            state.SkipWithError("the game did not start");
            return;
        }
        prepare();
        state.ResumeTiming();
        double t0 = NowSeconds();
        SetGameState(GS_LOADSTAGE);
        for (int i = 0; i < 10 && g.gameState != GS_PLAY; i++, frames++) EngRunFrame();
        double t1 = NowSeconds();
        EngRunFrame();
        frames++;
        setUp += t1 - t0;
        firstFrame += NowSeconds() - t1;
    }
    if (g.gameState != GS_PLAY) state.SkipWithError("the stage did not start");
    state.counters["frames"] = benchmark::Counter((double)frames, benchmark::Counter::kAvgIterations);
    // The share of the load-stage frames (the set-up) and of the first play frame.
    state.counters["setup_ms"] = benchmark::Counter(setUp * 1000, benchmark::Counter::kAvgIterations);
    state.counters["first_frame_ms"] = benchmark::Counter(firstFrame * 1000, benchmark::Counter::kAvgIterations);
    state.counters["target_ms_max"] = 30;
}
BENCHMARK(BM_LoadStage)->Args({HEADLESS, 0})->Args({HEADLESS, 1})->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadStage)->Args({SDL, 0})->Args({SDL, 1})->Iterations(4)->Unit(benchmark::kMillisecond);

// The logo's loading from a fresh engine: the time of its loading frames (the
// first frame, then portions 1 to 3 where they load in a frame of their own), each
// as a counter in milliseconds; the iteration's time is their sum. Argument: the
// backend, as above.
void BM_LogoLoading(benchmark::State& state) {
    double sums[LOGO_LOADS] = {};
    for (auto _ : state) {
        double loads[LOGO_LOADS] = {};
        if (!StartGame((int)state.range(0), loads)) {
            state.SkipWithError("the game did not start (is the package built?)");
            return;
        }
        double total = 0;
        for (int i = 0; i < LOGO_LOADS; i++) {
            sums[i] += loads[i];
            total += loads[i];
        }
        state.SetIterationTime(total);
    }
    const char* names[LOGO_LOADS] = {"start_ms", "portion1_ms", "portion2_ms", "portion3_ms"};
    for (int i = 0; i < LOGO_LOADS; i++)
        state.counters[names[i]] = benchmark::Counter(sums[i] * 1000, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LogoLoading)->Arg(HEADLESS)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LogoLoading)->Arg(SDL)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
