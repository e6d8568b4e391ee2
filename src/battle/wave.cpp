// wave.cpp - regen spots, wave groups and rushes, and the battle's second.
#include "battle/wave.h"

#include <string.h>

#include "actors/player.h"
#include "actors/tables.h"
#include "actors/unit.h"
#include "actors/unitlane.h"
#include "battle/effect.h"
#include "battle/flow.h"
#include "battle/stage.h"
#include "battle/troops.h"
#include "graphics/sound.h"
#include "host/gamestate.h"
#include "host/host.h"
#include "progression/progress.h"
#include "progression/tutorial.h"
#include "world/map.h"

RegenSpot stRegenSpot[REGEN_SPOT_COUNT];

namespace {
enum { TEAM_ENEMY_SIDE = 1, MAX_ENEMY_KIND = 120, ACTION_CASTING = 26 };
enum { SPOT_FIRST_X = 216, SPOT_PITCH = 24, SPOT_JITTER = 48, SPOT_MAP_MARGIN = 240 };
enum { FRONT_WINDOW = 600, CHAMPION_CLEARANCE = 120, LEVEL_REACH = 32 };
enum { GROUP_SPREAD = 96, WAVE_EDGE = 48, ENDLESS_PER_BOSS = 16, ENDLESS_STAGES = 30 };

int PosMod(int v, int m) {
    int r = v % m;
    return r < 0 ? r + m : r;
}

// A random lane y (lane top excluded): a random row, then a place inside the row
// clear of its edges.
int RandLaneY() {
    const BattleRecord& b = stBattle;
    int row = Rand(8, b.laneHeight - 8) / b.cellHeight;
    return row * b.cellHeight + Rand(10, b.cellHeight - 20);
}

// The lane base and depth of a unit made here: depth (y - laneTop + offset) wrapped
// into the lane, kept by the unit as its home depth.
void SetLaneDepth(Unit* u, int y, int offset) {
    GameObj* o = &u->avt.obj;
    int depth = PosMod(y - stBattle.laneTop + offset, stBattle.laneHeight);
    o->y = (float)stBattle.laneTop;
    o->z = (float)depth;
    u->avt.homeZ = depth;
    SetUnitLane(u);
}

// ---- the regen-spot placement shared by both modes: a random row near the spot,
// a random facing, the regen effect at its feet.
Unit* PlaceRegenEnemy(int kind, const RegenSpot* spot) {
    int y = RandLaneY();
    int x = spot->x + 48 - Rand(0, 96);
    int dir = Rand(0, 100) > 49 ? 2 : -2;
    Unit* u = MakeUnit(TEAM_ENEMY_SIDE, kind, x, stBattle.laneTop + y, 0, 1, 0);
    if (!u) return nullptr;
    u->avt.obj.dir = (float)dir;
    u->avt.obj.flip = dir > 0 ? 1 : 0;
    SetLaneDepth(u, stBattle.laneTop + y, 0);
    SetFX(FX_REGEN, FXLAYER_UNDER, (int)u->avt.obj.x, (int)(u->avt.obj.y + u->avt.obj.z), 0,
          nullptr);
    return u;
}

int IsLaneReady() { return stBattle.cellHeight > 0 && stBattle.laneHeight > 0; }

// One wave list of the stage: its kinds and count.
const uint8_t* WaveList(int list, int* count) {
    const StageInfo& s = stBattle.stage;
    switch (list) {
    case 0: *count = s.list0Count; return s.list0;
    case 1: *count = s.list1Count; return s.list1;
    case 2: *count = s.list2Count; return s.list2;
    default: *count = 0; return nullptr;
    }
}

// ---- rushes: a midway rush makes list-2-count groups, a final rush twice as many.
void RunRush() {
    BattleRecord& b = stBattle;
    const StageInfo& s = b.stage;
    if (!b.rushActive) {
        int number = 0;
        if (s.rushMode > 0 && b.wavesMade >= s.waveTotal - s.list2Count) number = 2;
        else if (s.rushMode == 2 && b.rushNumber == 0 &&
                 b.wavesMade >= (s.waveTotal - s.list2Count) / 2)
            number = 1;
        if (number) {
            b.rushNumber = number;
            b.rushActive = 1;
            b.rushBannerFrames = RUSH_BANNER_FRAMES;
            PlayFXSound(SOUND_RUSH, 0);
        }
    }
    if (!b.rushActive) return;
    b.rushMusic = 1;
    if (++b.rushTimer > s.rushInterval) {
        b.rushTimer = 0;
        MakeWaveEnemy(2, swMapW - WAVE_EDGE);
        b.rushSpawned++;
    }
    if (b.rushSpawned >= s.list2Count * b.rushNumber) b.rushActive = b.rushSpawned = b.rushMusic = 0;
}

// ---- regular waves: list 0 every 9 s, then list 1; at once with 3 or fewer alive.
void RunRegularWave() {
    BattleRecord& b = stBattle;
    const StageInfo& s = b.stage;
    if (b.enemiesAlive <= WAVE_FEW_ALIVE) b.waveTimer += b.waveInterval;
    if (++b.waveTimer <= b.waveInterval) return;
    b.waveTimer = 0;
    MakeWaveEnemy(b.waveList, swMapW - WAVE_EDGE);
    b.wavesMade++;
    if (b.waveList == 0 && b.wavesMade >= s.list0Waves) {
        b.waveList = 1;
        b.waveInterval = s.list1Interval;
    }
    PlayFXSound(SOUND_WAVE, 0);
}
}  // namespace

// ==================================================================== regen spots
void RandMakeRegenSpotAll() {
    memset(stRegenSpot, 0, sizeof stRegenSpot);
    stBattle.regenSpotCount = 0;
    if (!IsLaneReady()) return;
    int spots = (swMapW - SPOT_MAP_MARGIN) / SPOT_PITCH;
    for (int i = 0; i < spots; i++) {
        int y = RandLaneY();
        int x = SPOT_PITCH * i + SPOT_FIRST_X + Rand(0, SPOT_JITTER);
        MakeRegenSpot(x, y + stBattle.laneTop);
    }
}

int MakeRegenSpot(int x, int y) {
    for (int i = 0; i < REGEN_SPOT_COUNT; i++) {
        RegenSpot* s = &stRegenSpot[i];
        if (s->live) continue;
        s->live = 1;
        s->x = x;
        s->y = y;
        stBattle.regenSpotCount++;
        return i;
    }
    return -1;
}

// ---- MakeEnemyInRegenSpot: each champion level unlocks the next slice of list 0;
// the spot must lie in the 600 pixels behind the front line and away from the
// champion.
Unit* MakeEnemyInRegenSpot() {
    const BattleRecord& b = stBattle;
    const StageInfo& s = b.stage;
    int screens = s.mapWidth / STAGE_MIN_MAP_WIDTH;
    if (screens < 1) screens = 1;
    int per = s.list0Count / screens;
    if (per < 1) per = 1;
    int n = (b.championLevel + 1) * per;
    if (n > s.list0Count) n = s.list0Count;
    if (n < 1) n = 1;
    int kind = s.list0[PosMod(b.regenSpawned, n)];
    if (b.regenSpotCount <= 0 || kind >= MAX_ENEMY_KIND || !IsLaneReady()) return nullptr;
    int count = b.regenSpotCount < REGEN_SPOT_COUNT ? b.regenSpotCount : REGEN_SPOT_COUNT;
    for (int t = 0; t < REGEN_TRIES; t++) {
        const RegenSpot* spot = &stRegenSpot[Rand(0, count)];
        if (!spot->live || spot->x < b.frontLineX - FRONT_WINDOW || spot->x > b.frontLineX) continue;
        if (pm.champion) {
            int dx = spot->x - (int)pm.champion->avt.obj.x;
            if (dx >= -CHAMPION_CLEARANCE && dx <= CHAMPION_CLEARANCE) continue;
        }
        return PlaceRegenEnemy(kind, spot);
    }
    return nullptr;
}

// ---- MakeEnemyInRegenSpot_Infinity: kinds of the stage record the floor maps to,
// anywhere on the field.
Unit* MakeEnemyInRegenSpot_Infinity() {
    const BattleRecord& b = stBattle;
    const StageInfo& s = g_dbStage[PosMod(dtm.lastFloor, ENDLESS_STAGES) + 1];
    int kind = s.list0[Rand(0, s.list0Count)];
    if (b.regenSpotCount <= 0 || kind >= MAX_ENEMY_KIND || !IsLaneReady()) return nullptr;
    int count = b.regenSpotCount < REGEN_SPOT_COUNT ? b.regenSpotCount : REGEN_SPOT_COUNT;
    for (int t = 0; t < REGEN_TRIES; t++) {
        const RegenSpot* spot = &stRegenSpot[Rand(0, count)];
        if (spot->live) return PlaceRegenEnemy(kind, spot);
    }
    return nullptr;
}

// ==================================================================== waves
// ---- MakeWaveEnemy: the kind's formation value shapes the group: 0 one unit per
// row, 1 a single unit, n >= 2 four units spread over the lane in n bands.
int MakeWaveEnemy(int list, int x) {
    int count = 0;
    const uint8_t* kinds = WaveList(list, &count);
    if (!kinds || count <= 0 || !IsLaneReady()) return 0;
    const BattleRecord& b = stBattle;
    int kind = kinds[PosMod(b.wavesMade, count)];
    int offset = Rand(0, 24) - 12;
    const EnemyRow* row = GetEnemyRow(kind);
    if (!row) return 0;
    int formation = row->formation < 0 ? 1 : row->formation;
    int far = list == 2 ? GROUP_SPREAD : 0;
    int units = formation == 1 ? 1 : WAVE_GROUP_UNITS;
    int made = 0;
    for (int k = 0; k < units; k++) {
        int ux, uy;
        if (formation == 0) {
            ux = x + Rand(0, GROUP_SPREAD) + (b.battleType == BATTLE_DEFENSE ? GROUP_SPREAD : far);
            uy = b.laneTop + k * b.cellHeight + b.cellHeight / 2;
        } else if (formation == 1) {
            ux = x + Rand(0, GROUP_SPREAD) + far;
            uy = b.laneTop + Rand(0, WAVE_GROUP_UNITS) * b.cellHeight + b.cellHeight / 2;
        } else {
            int step = b.laneHeight / formation;
            ux = x + Rand(0, GROUP_SPREAD) + far;
            uy = b.laneTop + k * step + step / 2;
        }
        Unit* u = MakeUnit(TEAM_ENEMY_SIDE, kind, ux, uy, 0, 1, 0);
        if (!u) continue;
        SetLaneDepth(u, uy, offset);
        u->spawnFrames = Rand(1, 16) * (formation == 1 ? 4 : 1);
        made++;
    }
    return made;
}

// ---- RunWave: champion mode keeps the zone filled up to the stage's limit and
// opens the next screen once its enemies are down and the champion reaches the
// front line.
void RunWave() {
    BattleRecord& b = stBattle;
    if (!b.championMode || !IsEnemyBoss() || IsTutorialWait()) return;
    if (b.championLeft > 0) {
        if (b.enemiesAlive - 1 < b.maxAlive && b.enemiesAlive - 1 < b.championLeft) {
            MakeEnemyInRegenSpot();
            b.regenSpawned++;
        }
        return;
    }
    if (!pm.champion) return;
    const GameObj* o = &pm.champion->avt.obj;
    if (o->x > (float)b.frontLineX - pm.champion->avt.range - LEVEL_REACH) {
        b.timeLeft += CHAMPION_LEVEL_SECONDS;
        SetBattleChampionMode(b.championLevel + 1);
    }
}

void RunWaveSec() {
    BattleRecord& b = stBattle;
    if (g.gameState != GS_PLAY || b.battlePhase != PHASE_FIGHT) return;
    if (b.battleType == BATTLE_INFINITY) {
        if (b.infinityState > 1 || IsTutorialWait()) return;
        if (IsEnemyBoss() && b.battleSeconds % 2 == 0 &&
            b.enemiesAlive <= ENDLESS_PER_BOSS * b.infinityBossCount) {
            MakeEnemyInRegenSpot_Infinity();
            b.infinitySpawned++;
        }
    }
    if (b.battleType == BATTLE_CHAMPION || b.battleType == BATTLE_INFINITY) {
        if (b.timeLeft > 0) b.timeLeft--;
        return;
    }
    if (b.enemiesAlive > WAVE_CROWD) return;
    if (b.wavesMade >= b.stage.waveTotal) {
        if (b.battleType == BATTLE_ATTACK) b.wavesMade = b.rushNumber = 0;
        return;
    }
    RunRush();
    RunRegularWave();
}

// ---- PlayBattleSec: nothing moves while play waits (store, reward, alarm,
// dialog, tutorial).
void PlayBattleSec() {
    if (!IsPlayGame()) return;
    BattleRecord& b = stBattle;
    b.battleSeconds++;
    if (--b.goldDropTimer <= 0) {
        b.goldDropTimer = GOLD_DROP_MINUTE;
        b.goldDropWindow = GOLD_DROPS_PER_MINUTE;
    }
    for (int i = 0; i < SKILL_COOLDOWNS; i++)
        if (b.skillCooldown[i] > 0) b.skillCooldown[i]--;
    // A hero troop's slot waits while that hero is on the field.
    for (int k = 0; k < TROOP_COOLDOWNS; k++) {
        if (b.troopCooldown[k] <= 0) continue;
        int kind = GetData_TroopSlot(k);
        int heroOut = kind >= 0 && kind < TROOP_KINDS_OUT && GetTroopType(kind) == TROOP_HERO &&
                      b.troopKindOut[kind];
        if (!heroOut) b.troopCooldown[k]--;
    }
    if (b.skillLock > 0) b.skillLock--;
    if (pm.champion && pm.champion->avt.action <= ACTION_CASTING) b.skillLock = 0;
    RunWaveSec();
    RunArmySec();
}
