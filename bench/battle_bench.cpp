// Battle simulation costs on the generated package, headless (no drawing backend
// behind the display list):
// - BM_DefenseBattle: one whole defense battle of stage 1, from the load-stage
//   state to its result, played by a scripted player (troop calls and taps on the
//   nearest enemy); reports simulated frames per second of processor time.
// - BM_WorstCaseFrame: one battle frame with every pool full (units of both sides,
//   magic, effects, particles, drops), refilled before each frame; microseconds.
// - BM_SteadyFrames: 1000 frames of a running battle with the allocation counter
//   on; the "allocations" counter must read 0.
// - BM_DoBulletAllFullPool: one DoBulletAll pass over a full bullet pool (255
//   launched bullets of every kind along the lane) with the unit pool full, as
//   BM_WorstCaseFrame fills it; microseconds.
#include <benchmark/benchmark.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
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
#include "progression/dialog.h"
#include "progression/progress.h"
#include "support/alloc_count.h"
#include "world/map.h"

namespace {
enum { FIRST_DEFENSE = 1, BATTLE_LIMIT = 20000, THINK_EVERY = 6, TROOP_KEY = 54 };

AppDelegate benchApp;
bool started;
std::string writable;

// The game started once per process as the shell would, past the logo's loading.
bool StartOnce() {
    if (started) return true;
    if (!EngInit(EngHeadlessBackend(), 960, 640, 0)) return false;
    char tmpl[] = "/tmp/halvoran-bench-XXXXXX";
    if (!mkdtemp(tmpl)) return false;
    writable = std::string(tmpl) + "/";
    EngSetWritablePath(writable.c_str());
    EngSetSearchPath("resources-small");
    if (!EngRunApplication(&benchApp)) return false;
    for (int i = 0; i < 400 && g.gameState != GS_TITLE; i++) EngRunFrame();
    started = g.gameState == GS_TITLE;
    return started;
}

void Key(int key) {
    swKey = key;
    GameKeyPress();
}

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

void EnterBattle(int stage) {
    InitGameData();
    InsertTroopSlot(0);
    dtm.worldIndex = 1;
    dtm.stageIndex = stage;
    SetGameState(GS_LOADSTAGE);
    EngRunFrame();
    stBattle.objectiveShown = 1;
}

// Every pool as full as it goes: units of both sides across the field, magic from
// the champion's skills, effects, particles and drops.
void FillPools() {
    for (int i = 0; i < UNIT_COUNT; i++) {
        int team = i % 2;
        int x = team ? swMapW - 200 - (i * 7) % 600 : 200 + (i * 7) % 600;
        if (!MakeUnit(team, team ? (i / 2) % 9 : (i / 2) % 4, x, stBattle.laneTop, (i * 13) % 200, 1, 0)) break;
    }
    if (pm.champion) {
        SkillRec rec;
        for (int n = 0, s = 4; n < MAGIC_COUNT && s < 64; s++) {
            if (!GetSkill(&rec, pm.champion->avt.motSet, s % 16 + 4)) continue;
            if (GetSkillU8(&rec, SKILL_DELAY) == 0 || GetSkillU8(&rec, SKILL_MAGIC_TYPE) == 0) continue;
            while (n < MAGIC_COUNT && MakeMagicSkill(0, &pm.champion->avt.obj, pm.champion->avt.motSet, &rec, 1,
                                                     nullptr, 1.0f)) {
                n++;
                if (n % 32 == 0) break;
            }
        }
    }
    for (int i = 0; i < FX_COUNT; i++)
        if (SetFX(i % 8, i % 2, 100 + (i * 3) % 800, 300, i % 2, nullptr) < 0) break;
    for (int i = 0; i < PARTICLE_COUNT / 16 && pm.champion; i++)
        MakeAvtParicle(&pm.champion->avt, 0, i % 2, 1, 1, 16, 8, 16);
    for (int i = 0; i < DROP_COUNT; i++)
        if (!MakeDropItem(i % 3, 1, 200 + 10 * i, stBattle.laneTop, 50)) break;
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
    state.counters["frames"] = benchmark::Counter((double)frames, benchmark::Counter::kAvgIterations);
    state.counters["cleared"] = benchmark::Counter((double)cleared, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DefenseBattle)->Unit(benchmark::kMillisecond);

void BM_WorstCaseFrame(benchmark::State& state) {
    if (!StartOnce()) {
        state.SkipWithError("the game did not start (is the package built?)");
        return;
    }
    EnterBattle(FIRST_DEFENSE);
    long units = 0, magic = 0, fx = 0, particles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (g.gameState != GS_PLAY) EnterBattle(FIRST_DEFENSE);
        FillPools();
        for (const Unit& u : stUnit) units += u.active;
        for (const MagicRec& m : Magic) magic += m.live;
        for (const FxRec& f : FX) fx += f.live != 0;
        for (const ParticleRec& p : stParticle) particles += p.live != 0;
        state.ResumeTiming();
        EngRunFrame();
    }
    state.counters["units"] = benchmark::Counter((double)units, benchmark::Counter::kAvgIterations);
    state.counters["magic"] = benchmark::Counter((double)magic, benchmark::Counter::kAvgIterations);
    state.counters["effects"] = benchmark::Counter((double)fx, benchmark::Counter::kAvgIterations);
    state.counters["particles"] = benchmark::Counter((double)particles, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WorstCaseFrame)->Unit(benchmark::kMicrosecond);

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

// A full bullet pool: the player's side shooting along the lane, every kind in
// turn, launched by one pass.
void FillBullets() {
    InitBulletAll();
    for (int i = 0; i < BULLET_COUNT; i++)
        if (!MakeBullet(0, i % BULLET_KINDS, 1, nullptr, 200 + (i * 11) % (swMapW - 400),
                        stBattle.laneTop - 16, (i * 13) % 200, nullptr))
            break;
    DoBulletAll();
}

void BM_DoBulletAllFullPool(benchmark::State& state) {
    if (!StartOnce()) {
        state.SkipWithError("the game did not start (is the package built?)");
        return;
    }
    EnterBattle(FIRST_DEFENSE);
    FillPools();
    long bullets = 0, units = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FillBullets();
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

}  // namespace

BENCHMARK_MAIN();
