// Unit frame costs: one DoUnitAll over a pool of fighting units (both sides in
// facing pairs, engaged and striking), and drawing every unit once, with the pool
// full (512) and with 100 units. The motion set is a small one written with the
// content generator's writer into a temporary package directory; the table rows are
// set in memory.
#include <benchmark/benchmark.h>

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "actors/behaviour.h"
#include "actors/motion.h"
#include "actors/player.h"
#include "actors/tables.h"
#include "actors/unit.h"
#include "battle/effect.h"
#include "battle/fog.h"
#include "battle/item.h"
#include "battle/magic.h"
#include "battle/stage.h"
#include "battle/tower.h"
#include "engine/engine.h"
#include "graphics/draw.h"
#include "host/gamestate.h"
#include "host/host.h"
#include "resources/motfile.h"
#include "world/camera.h"
#include "world/map.h"
#include "world/sort.h"
#include "writer/avtwriter.h"
#include "writer/motwriter.h"

namespace {

HostLayer benchLayer;
std::string packageDir;
int frame;

// The motion set, through the content generator's writer: a stand (frame 0: one
// body box, three parts - head, body, weapon) and a strike (frame 1: the same with
// a hit box and the weapon forward); animations 0 and 1 stand, 6 staggers, 10 dies,
// 18 lies, 28 strikes (its second frame hitting); groups 2..4 hold one 16 x 16
// image each; skill 0 plays animation 28.
Bytes MotionSet() {
    AvtBox body = {-12, -60, 24, 60, -6, 12};
    auto frameOf = [&](int strike) {
        AvtFrame f;
        f.body = {body};
        if (strike) f.hit = {{-10, -40, 20, 30, -4, 8}};
        f.parts = {{2, 0, 0, -50, 0, 0}, {3, 0, 0, -30, 0, 0}, {4, 0, strike ? -14 : -8, -30, 0, 0}};
        return f;
    };
    AvtMotion m;
    m.frames = {frameOf(0), frameOf(1)};
    m.anims.resize(29);
    auto anim = [&](int n, int next, std::vector<int> frames) {
        AvtAnim& a = m.anims[n];
        a.present = 1;
        a.next = next;
        for (int f : frames) a.frames.push_back({f, 0, 0, 0, 0});
    };
    anim(0, 0, {0, 0, 0, 0});
    anim(1, 1, {0, 0, 0, 0});
    anim(6, 0, {0, 0});
    anim(10, 10, {0, 0, 0});
    anim(18, 18, {0, 0});
    anim(28, 0, {0, 1, 0, 0});
    AvtSkill strike = MakeEmptySkill();
    SetSkillField(&strike, SKILL_ANIM, 2, 28);
    m.skills = {strike};
    std::vector<std::vector<ImageDesc>> groups(5);
    for (int g = 2; g <= 4; g++) groups[g] = {MakeImageDesc(16 * g, 0, 16, 16, 8, 8)};
    Bytes out;
    if (!MakeAvtMotFile(m, groups, &out)) abort();
    return out;
}

void InitBench() {
    static int done;
    if (done) return;
    done = EngInit(EngHeadlessBackend(), 960, 640, 0);
    char tmpl[] = "/tmp/halvoran-unit-bench-XXXXXX";
    if (!mkdtemp(tmpl)) abort();
    packageDir = tmpl;
    std::string dir = packageDir + "/resources-small";
    if (mkdir(dir.c_str(), 0700) != 0) abort();
    if (!WriteBytesFile(dir + "/avt_1.mot", MotionSet())) abort();
    EngSetResourceRoot(packageDir.c_str());
    EngSetSearchPath("resources-small");
    pDrawLayer = &benchLayer;
    mg.screenH = 320;
    SetZoom(1);
    SetImageAlpha(0);
    InitCam();
    g_Texture[1].used = 1;
    g_Texture[1].engineTexture = 1;
    imgPlay[9] = _IMAGE{0, 16, 32, 8, 0.5f, 0.5f, 1};   // shadow
    imgRect[0] = _IMAGE{0, 32, 100, 100, 0, 1, 1};      // life bar rectangles
    for (int k : {0, 12}) {
        HeroRow& r = dbHeros[k];
        r.valid = 1;
        r.motion = 1;
        r.troopType = k == 12 ? 1 : 0;
        r.life = 10000000;  // long fights: nobody falls while measured
        r.att = 10;
        r.range = 40;
        r.attSpd = 4;
        r.speed = 2;
    }
    EnemyRow& e = dbEnemy[0];
    e.valid = 1;
    e.motion = 1;
    e.life = 10000000;
    e.att = 10;
    e.range = 30;
    e.attSpd = 4;
    e.speed = 2;
    e.hitSound = 150;
}

// n units in facing pairs: troops on the left, enemies 30 pixels to their right,
// ten rows deep; then 40 frames so that every pair has engaged.
int SetupField(int n) {
    InitAvtMotDB();
    InitObjPtr();
    InitUnitAll();
    InitFXAll();
    InitParticleAll();
    InitUIFX();
    InitDropItemAll();
    InitTowerAll();
    InitFogAll();
    InitMagicAll();
    pm = PlayerRecord{};
    stBattle = BattleRecord{};
    swTY = 266;
    swTH = 240;
    swMapW = 1600;
    g.gameState = GS_PLAY;
    stBattle.battleType = BATTLE_DEFENSE;
    stBattle.battlePhase = PHASE_FIGHT;
    stBattle.laneTop = 266;
    stBattle.laneHeight = 240;
    stBattle.cellWidth = 48;
    stBattle.cellHeight = 60;
    stBattle.gateZoneWidth = 128;
    stBattle.frontLineX = 1500;
    for (int i = 0; i < n / 2; i++) {
        int x = 150 + (i / 10) * 48, z = 20 + (i % 10) * 22;
        Unit* t = MakeUnit(0, 0, x, swTY, z, 1, 0);
        Unit* e = MakeUnit(1, 0, x + 30, swTY, z, 1, 0);
        if (!t || !e) abort();
        t->avt.obj.x = (float)x;
        e->avt.obj.x = (float)(x + 30);
    }
    frame = 0;
    return 0;
}

// One game frame's clocks: a 0.2 s tick every 4 frames, a second every 19.
void StepClocks() {
    frame++;
    swFrame = frame;
    if (frame % 4 == 0) stBattle.battleTicks++;
    if (frame % 19 == 0) stBattle.battleSeconds++;
}

void FrameOfUnits() {
    StepClocks();
    InitFXAll();   // the battle drawing ends most effects every frame
    InitUIFX();
    DoUnitAll();
}

int CountEngaged() {
    int n = 0;
    for (const Unit& u : stUnit) n += u.active && u.avt.aiState == AISTATE_ENGAGED;
    return n;
}

// Every unit once, as DarwObjPtr would for a registry without the 256-object cap
// (drawing also counts down each unit's blink, which keeps it unhittable).
int DrawAllUnits() {
    EngClearDisplayList();
    for (int i = 0; i < UNIT_COUNT; i++)
        if (stUnit[i].active) DrawUnit(i);
    int n = 0;
    EngGetDisplayList(&n);
    return n;
}

// Life lost per unit per frame over the measured frames: the fights go on.
void CountFights(benchmark::State& state, int n, int frames, double lifeBefore) {
    double life = 0;
    for (const Unit& u : stUnit)
        if (u.active) life += u.avt.hp;
    state.counters["engaged"] = CountEngaged();
    state.counters["lifeLostPerUnitFrame"] = frames ? (lifeBefore - life) / n / frames : 0;
}

double TotalLife() {
    double life = 0;
    for (const Unit& u : stUnit)
        if (u.active) life += u.avt.hp;
    return life;
}

void Warm(int n) {
    SetupField(n);
    for (int i = 0; i < 40; i++) {
        FrameOfUnits();
        DrawAllUnits();
    }
}

void BM_DoUnitAll(benchmark::State& state) {
    InitBench();
    int n = (int)state.range(0);
    Warm(n);
    double life = TotalLife();
    int frames = 0;
    for (auto _ : state) {
        FrameOfUnits();
        state.PauseTiming();
        DrawAllUnits();
        frames++;
        state.ResumeTiming();
    }
    CountFights(state, n, frames, life);
}
BENCHMARK(BM_DoUnitAll)->Arg(512)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_DrawUnits(benchmark::State& state) {
    InitBench();
    int n = (int)state.range(0);
    Warm(n);
    int sprites = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FrameOfUnits();
        state.ResumeTiming();
        sprites = DrawAllUnits();
    }
    state.counters["sprites"] = sprites;
}
BENCHMARK(BM_DrawUnits)->Arg(512)->Arg(100)->Unit(benchmark::kMicrosecond);

// Both together: the unit share of one battle frame.
void BM_UnitFrame(benchmark::State& state) {
    InitBench();
    int n = (int)state.range(0);
    Warm(n);
    for (auto _ : state) {
        FrameOfUnits();
        DrawAllUnits();
    }
}
BENCHMARK(BM_UnitFrame)->Arg(512)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
