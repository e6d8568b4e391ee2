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

#include "bench_game.h"

namespace {
enum { FIRST_DEFENSE = 1 };

int CountUnits() {
    int n = 0;
    for (const Unit& u : stUnit) n += u.active;
    return n;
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
        FillCrowd(wanted);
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
