// Unit frame costs: one DoUnitAll over a pool of fighting units (both sides in
// facing pairs, engaged and striking), and drawing every unit once, with the pool
// full (512) and with 100 units. The motion set is a small one written into a
// temporary package directory; the table rows are set in memory.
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

namespace {

typedef std::vector<uint8_t> Bytes;

HostLayer benchLayer;
std::string packageDir;
int frame;

void Put8(Bytes* b, int v) { b->push_back((uint8_t)(v & 0xFF)); }
void Put16(Bytes* b, int v) {
    Put8(b, v);
    Put8(b, v >> 8);
}
void Put32(Bytes* b, uint32_t v) {
    for (int i = 0; i < 4; i++) Put8(b, (int)(v >> (8 * i)));
}

Bytes Mix(const std::vector<Bytes>& entries) {
    Bytes out;
    Put16(&out, (int)entries.size());
    uint32_t at = 0;
    for (const Bytes& e : entries) {
        Put32(&out, at);
        Put32(&out, (uint32_t)e.size());
        at += (uint32_t)e.size();
    }
    for (const Bytes& e : entries) out.insert(out.end(), e.begin(), e.end());
    return out;
}

// Byte 0 unused, a 16-bit offset per record, then the records.
Bytes Table(const std::vector<Bytes>& records) {
    Bytes b = {0};
    int at = 1 + 2 * (int)records.size();
    for (const Bytes& r : records) {
        Put16(&b, at);
        at += (int)r.size();
    }
    for (const Bytes& r : records) b.insert(b.end(), r.begin(), r.end());
    return b;
}

void Box(Bytes* b, int x, int y, int w, int h, int z, int d) {
    for (int v : {x, y, w, h, z, d}) Put8(b, v);
}

// A frame: one body box, an optional hit box, three parts (head, body, weapon).
Bytes Frame(int strike) {
    Bytes b;
    Put8(&b, 1);
    Box(&b, -12, -60, 24, 60, -6, 12);
    Put8(&b, strike ? 1 : 0);
    if (strike) Box(&b, -10, -40, 20, 30, -4, 8);
    Put8(&b, 3);
    const int parts[3][4] = {{2, 0, 0, -50}, {3, 0, 0, -30}, {4, 0, strike ? -14 : -8, -30}};
    for (const auto& p : parts)
        for (int v : {p[0], p[1], p[2], p[3], 0, 0}) Put8(&b, v);
    return b;
}

Bytes Anim(int next, const std::vector<int>& frames) {
    Bytes b = {(uint8_t)frames.size(), 0, (uint8_t)next};
    for (int f : frames) {
        Put8(&b, f);
        Put8(&b, 0);
    }
    return b;
}

Bytes MotionSet() {
    std::vector<Bytes> anims(29, Bytes{0, 0, 0});
    anims[0] = Anim(0, {0, 0, 0, 0});
    anims[1] = Anim(1, {0, 0, 0, 0});
    anims[6] = Anim(0, {0, 0});
    anims[10] = Anim(10, {0, 0, 0});
    anims[18] = Anim(18, {0, 0});
    anims[28] = Anim(0, {0, 1, 0, 0});
    // Groups 2..4, one 16 x 16 image each (long form: rectangle x, y, size, pivot).
    std::vector<Bytes> groups(5);
    for (int g = 2; g <= 4; g++) {
        Bytes img;
        Put16(&img, 0);
        Put8(&img, 10);
        Put16(&img, 16 * g);
        Put16(&img, 0);
        for (int v : {16, 16, 8, 8}) Put8(&img, v);
        groups[g] = Mix({img});
    }
    Bytes skill(136, 0);
    skill[32] = 28;  // the strike plays animation 28
    return Mix({Table({Frame(0), Frame(1)}), Table(anims), Mix(groups), {}, skill});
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
    Bytes set = MotionSet();
    FILE* f = fopen((dir + "/avt_1.mot").c_str(), "wb");
    if (!f || fwrite(set.data(), 1, set.size(), f) != set.size()) abort();
    fclose(f);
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
