// The worst battle frame and its growth with the number of units, on the generated
// package, headless: BM_WorstCaseFrame/N is one battle frame with N units of both
// sides across the field and every other pool full (256 magic from the champion's
// skills, 512 effects, 1024 particles, 32 drops, 255 bullets along the lane), the
// pools refilled before each frame; microseconds. The "updated" counter is the
// number of units that went through a whole turn of the frame.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "actors/avatar.h"
#include "actors/motion.h"
#include "actors/player.h"
#include "actors/unit.h"
#include "battle/bullet.h"
#include "battle/effect.h"
#include "battle/flow.h"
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
#include "world/map.h"

namespace {
enum { FIRST_DEFENSE = 1 };

AppDelegate benchApp;
bool started;
std::string writable;

void Key(int key) {
    swKey = key;
    GameKeyPress();
}

// The game started once per process as the shell would, past the logo's loading.
bool StartOnce() {
    if (started) return true;
    if (!EngInit(EngHeadlessBackend(), 960, 640, 0)) return false;
    char tmpl[] = "/tmp/halvoran-worst-bench-XXXXXX";
    if (!mkdtemp(tmpl)) return false;
    writable = std::string(tmpl) + "/";
    EngSetWritablePath(writable.c_str());
    EngSetSearchPath("resources-small");
    if (!EngRunApplication(&benchApp)) return false;
    for (int i = 0; i < 400 && g.gameState != GS_TITLE; i++) {
        EngRunFrame();
        // A new player answers the logo's question about the play record.
        if (g.gameState == GS_LOGO && g.stateStep == LOGO_STEP_AGREE) Key(SELECT_YES_KEY);
    }
    started = g.gameState == GS_TITLE;
    return started;
}

// A regular battle: a player past the tutorial, so that no lesson holds the frame.
void EnterBattle(int stage) {
    InitGameData();
    for (int n = 1; n < TUTORIAL_COUNT; n++) dtm.tutorialDone[n] = 1;
    InsertTroopSlot(0);
    dtm.worldIndex = 1;
    dtm.stageIndex = stage;
    SetGameState(GS_LOADSTAGE);
    EngRunFrame();
    stBattle.objectiveShown = 1;
}

int CountUnits() {
    int n = 0;
    for (const Unit& u : stUnit) n += u.active;
    return n;
}

// `units` units of both sides across the field, then every other pool as full as
// it goes: magic from the champion's skills, effects, particles, drops, bullets.
void FillPools(int units) {
    for (int i = 0, n = CountUnits(); n < units && i < UNIT_COUNT; i++) {
        int team = i % 2;
        int x = team ? swMapW - 200 - (i * 7) % 600 : 200 + (i * 7) % 600;
        if (!MakeUnit(team, team ? (i / 2) % 9 : (i / 2) % 4, x, stBattle.laneTop, (i * 13) % 200, 1, 0)) break;
        n++;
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
    InitBulletAll();
    for (int i = 0; i < BULLET_COUNT; i++)
        if (!MakeBullet(0, i % BULLET_KINDS, 1, nullptr, 200 + (i * 11) % (swMapW - 400),
                        stBattle.laneTop - 16, (i * 13) % 200, nullptr))
            break;
}

void BM_WorstCaseFrame(benchmark::State& state) {
    if (!StartOnce()) {
        state.SkipWithError("the game did not start (is the package built?)");
        return;
    }
    int wanted = (int)state.range(0);
    EnterBattle(FIRST_DEFENSE);
    long units = 0, magic = 0, fx = 0, particles = 0, drops = 0, bullets = 0, updated = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (g.gameState != GS_PLAY) EnterBattle(FIRST_DEFENSE);
        FillPools(wanted);
        units += CountUnits();
        for (const MagicRec& m : Magic) magic += m.live;
        for (const FxRec& f : FX) fx += f.live != 0;
        for (const ParticleRec& p : stParticle) particles += p.live != 0;
        for (const DropRec& d : DropItem) drops += d.used != 0;
        for (const Bullet& b : stBullet) bullets += b.live != 0;
        state.ResumeTiming();
        EngRunFrame();
        updated += stBattle.friendsAlive + stBattle.enemiesAlive;
    }
    auto avg = [&](long n) { return benchmark::Counter((double)n, benchmark::Counter::kAvgIterations); };
    state.counters["units"] = avg(units);
    state.counters["magic"] = avg(magic);
    state.counters["effects"] = avg(fx);
    state.counters["particles"] = avg(particles);
    state.counters["drops"] = avg(drops);
    state.counters["bullets"] = avg(bullets);
    state.counters["updated"] = avg(updated);  // units through a whole turn: the frame played
}
BENCHMARK(BM_WorstCaseFrame)->Arg(64)->Arg(128)->Arg(256)->Arg(512)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
