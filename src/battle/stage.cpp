// stage.cpp - the stage table, the battle record, the field and the battle's rules.
#include "battle/stage.h"

#include <stdio.h>
#include <string.h>

#include "actors/motion.h"
#include "actors/player.h"
#include "actors/tables.h"
#include "actors/unit.h"
#include "battle/bullet.h"
#include "battle/effect.h"
#include "battle/flow.h"
#include "battle/fog.h"
#include "battle/item.h"
#include "battle/magic.h"
#include "battle/wave.h"
#include "graphics/draw.h"
#include "host/gamestate.h"
#include "host/host.h"
#include "progression/dialog.h"
#include "progression/progress.h"
#include "resources/memfile.h"
#include "resources/save.h"
#include "resources/motfile.h"
#include "world/camera.h"
#include "world/map.h"
#include "world/sort.h"

BattleRecord stBattle;
StageInfo g_dbStage[STAGE_COUNT];
int32_t g_maxStage;
int32_t g_curMapNumber = 1;
int32_t g_reqMapNumber = 1;
int32_t g_mapScroll[3];

namespace {
enum { TEAM_ENEMY_SIDE = 1, EXIT_MARGIN = 72, INFINITY_FRONT = 160, DEFENSE_FRONT = 96 };
enum { INFINITY_EXTRA_ENEMIES = 10 };

const char* const kLeaderDefeated =
    "The enemy leader has been defeated! Don't let any escape! Kill 'em all!";

// One record from its 168 bytes. Every number is held to a range around the
// content's values, small enough that the sums and products the battle makes of
// them stay in range; the list counts to the lists' sizes so that no reader of
// the record can index past a list. The ranges:
//   battleType 0..BATTLE_INFINITY (another type plays as defense anyway)
//   mapWidth 0..STAGE_MAX_MAP_WIDTH; towerRange 0..STAGE_TOWER_RANGE_MAX
//   gateLife, clearReward 0..TABLE_VALUE_MAX
//   championBase, championStep, waveTotal, list0Waves, rushMark, goldDrop
//     0..STAGE_COUNT_MAX; timeLimit, list1Interval, rushInterval 0..STAGE_SECONDS_MAX
//   rushMode 0..2; bossKind 0..ENEMY_ROWS - 1; list counts 0..their list size
void DecodeStage(const uint8_t* p, StageInfo* s) {
    const int N = STAGE_COUNT_MAX, T = STAGE_SECONDS_MAX;
    memcpy(s->reserved, p, sizeof s->reserved);
    s->battleType = M_GetI32In(p + 64, 0, BATTLE_INFINITY);
    s->mapWidth = M_GetI32In(p + 68, 0, STAGE_MAX_MAP_WIDTH);
    s->towerRange = M_GetI32In(p + 72, 0, STAGE_TOWER_RANGE_MAX);
    s->gateLife = M_GetI32In(p + 76, 0, TABLE_VALUE_MAX);
    s->championBase = M_GetI32In(p + 80, 0, N);
    s->timeLimit = M_GetI32In(p + 84, 0, T);
    s->waveTotal = M_GetI32In(p + 88, 0, N);
    s->list0Waves = M_GetI32In(p + 92, 0, N);
    s->championStep = M_GetI32In(p + 96, 0, N);
    s->list0Count = M_GetI32In(p + 100, 0, STAGE_LIST0);
    memcpy(s->list0, p + 104, sizeof s->list0);
    s->list1Interval = M_GetI32In(p + 116, 0, T);
    s->list1Count = M_GetI32In(p + 120, 0, STAGE_LIST1);
    memcpy(s->list1, p + 124, sizeof s->list1);
    s->rushMode = M_GetI32In(p + 132, 0, 2);
    s->rushMark = M_GetI32In(p + 136, 0, N);
    s->rushInterval = M_GetI32In(p + 140, 0, T);
    s->list2Count = M_GetI32In(p + 144, 0, STAGE_LIST2);
    memcpy(s->list2, p + 148, sizeof s->list2);
    s->bossKind = M_GetI32In(p + 156, 0, ENEMY_ROWS - 1);
    s->goldDrop = M_GetI32In(p + 160, 0, N);
    s->clearReward = M_GetI32In(p + 164, 0, TABLE_VALUE_MAX);
}

int ChampionX() { return pm.champion ? (int)pm.champion->avt.obj.x : 0; }

// The champion's life is at 0 (no champion on the field counts as alive: it is
// made at the battle start and never freed while the battle runs).
int IsChampionDead() { return pm.champion && pm.champion->avt.hp <= 0; }

// No enemy on the field: counting only units that have appeared, since an enemy
// still counting down to appear in the mop-up phase never appears.
int IsNoLiveEnemy() { return GetTotalLiveEnemy() == 0; }

// The last test of every clear: the field is empty and the last coins are in.
int IsFieldSettled() { return IsNoLiveEnemy() && !IsParticle(0) && IsAnyDropItem() == -1; }

void OpenBattleAlarm(const char* text) { OpenAlarm(text); }

void SaveProgress() { Save(); }

// The endless clear rule: the floor is done when its bosses are down and the last
// enemy is gone; the exit opens once the reward chest releases the lock.
void RunInfinityClear() {
    if (!IsEnemyBoss() && stBattle.infinityState <= 1) {
        if (stBattle.battlePhase != PHASE_MOPUP) {
            DestroyUnitAll(TEAM_ENEMY_SIDE);
            pm.exitLock = 1;
            stBattle.battlePhase = PHASE_MOPUP;
        }
        if (IsNoUnit()) {
            stBattle.infinityState = INFINITY_CLEARED;
            dtm.lastFloor++;
            SaveProgress();
        }
    }
    if (stBattle.infinityState == INFINITY_CLEARED && !pm.exitLock && pm.champion &&
        ChampionX() >= swMapW - EXIT_MARGIN)
        stBattle.infinityState = INFINITY_EXIT;
}
}  // namespace

// ==================================================================== stage table
int LoadStageTable(const void* bytes, int size) {
    memset(g_dbStage, 0, sizeof g_dbStage);
    if (!bytes || size < STAGE_RECORD_SIZE) return 0;
    int count = size / STAGE_RECORD_SIZE;
    if (count > STAGE_COUNT) count = STAGE_COUNT;  // the table has 120 places
    const uint8_t* p = (const uint8_t*)bytes;
    for (int i = 0; i < count; i++) DecodeStage(p + i * STAGE_RECORD_SIZE, &g_dbStage[i]);
    return count;
}

// ---- LoadStageInfo: a missing file changes nothing; an empty or short entry
// leaves an empty table (a zero record: a defense battle with no waves).
int LoadStageInfo(int world) {
    char name[MOTFILE_NAME_LEN];
    snprintf(name, sizeof name, "world1_%d.mot", world);
    MotFile mot;
    InitMotFile(&mot);
    int err = LoadTableMotFile(&mot, name);
    if (err != 0) return err;
    int count = LoadStageTable(mot.entry[4].data, mot.entry[4].size);
    FreeMotFile(&mot);
    g_maxStage = count - 1;
    int stage = dtm.stageIndex;
    if (stage >= 0 && stage < STAGE_COUNT) stBattle.stage = g_dbStage[stage];
    else stBattle.stage = StageInfo{};
    return 0;
}

int GetStageBattleType(int stage) {
    return stage >= 0 && stage < STAGE_COUNT ? g_dbStage[stage].battleType : 0;
}

void GoNextStage() {
    if (dtm.stageIndex < g_maxStage) dtm.stageIndex++;
    LoadStageInfo(dtm.worldIndex);
    SetGameState(GS_WORLDMAP);
}

// ==================================================================== battle and field
void InitBattle() {
    stBattle = BattleRecord{};
    InitFogAll();
}

void FinishBattle() { InitBattle(); }

void InitField() {
    ResetAvtMotDB();
    InitObjPtr();
    InitFXAll();
    InitParticleAll();
    InitUIFX();
    InitUnitAll();
    InitMagicAll();
    InitBulletAll();
    InitDropItemAll();
}

// ---- LoadField: widths beyond what the fog and the lane can cover are cut.
void LoadField(int mapArg, int width) {
    InitField();
    int w = ClampInt(width, STAGE_MIN_MAP_WIDTH, STAGE_MAX_MAP_WIDTH);
    LoadMapFreeSize("world1", g_reqMapNumber, mapArg, w, 0);
    g_curMapNumber = g_reqMapNumber;
    memset(g_mapScroll, 0, sizeof g_mapScroll);
}

int SetMapIndex(int map, int index) {
    if (map == g_curMapNumber && index == g.mapIndex) return 0;
    g_reqMapNumber = map == 0 ? 1 : map;
    g.mapIndex = index;
    return 1;
}

void DrawField() {
    if (stBattle.battleType != BATTLE_INFINITY && swMapW < 2 * scrWidth) swMapW = 2 * scrWidth;
    DrawMapFreeSize(swMapW);
}

// ==================================================================== battle set-up
// ---- SetBattleType: a type outside the four is played as a defense battle.
void SetBattleType(int type, int phase) {
    if (type < BATTLE_DEFENSE || type > BATTLE_INFINITY) type = BATTLE_DEFENSE;
    BattleRecord& b = stBattle;
    b.battlePhase = phase;
    b.waveInterval = b.waveTimer = WAVE_FIRST_INTERVAL;
    b.battleType = type;
    b.goldDropLeft = b.stage.goldDrop;
    b.enemyGateLife = b.enemyGateLifeMax = (float)b.stage.gateLife;

    b.cellWidth = LANE_CELL_W;
    b.cellHeight = LANE_CELL_H;
    b.gateZoneWidth = GATE_ZONE_W;
    b.laneTop = swTY;
    b.laneColumns = (swMapW - GATE_ZONE_W) / LANE_CELL_W;
    if (b.laneColumns < 0) b.laneColumns = 0;
    b.laneRows = swTH / LANE_CELL_H;
    b.laneWidth = LANE_CELL_W * b.laneColumns;
    b.laneHeight = LANE_CELL_H * b.laneRows;

    SetCamPos(0, 0);
    b.cameraFollow = 1;

    if (type == BATTLE_CHAMPION) {
        b.timeLeft = b.stage.timeLimit;
        SetFogAll(0);
        RandMakeRegenSpotAll();
        SetBattleChampionMode(0);
    } else if (type == BATTLE_INFINITY) {
        if (dtm.lastFloor == 0) dtm.lastFloor = 1;
        SetBattleInfinityMode(dtm.lastFloor);
    } else {
        b.frontLineX = swMapW - DEFENSE_FRONT;
        SetFogAll(1);
        b.waveTimer = b.waveInterval;
    }
}

void SetBattleChampionMode(int level) {
    BattleRecord& b = stBattle;
    b.championMode = 1;
    b.frontLineX = STAGE_MIN_MAP_WIDTH * (level + 1);
    b.championLevel = level;
    b.maxAlive = b.stage.waveTotal;
    b.championLeft = b.stage.championBase + level * b.stage.championStep;
}

void SetBattleInfinityMode(int floor) {
    if (floor == 0) floor = 1;
    BattleRecord& b = stBattle;
    b.infinityFloor = floor;
    b.frontLineX = swMapW - INFINITY_FRONT;
    RandMakeRegenSpotAll();
    b.infinityLeft = floor + INFINITY_EXTRA_ENEMIES;
    GetInfinityBoss(floor);
    LoadMapTile("world1_2.mot");
    b.infinityState = INFINITY_FIGHT;
}

// ---- GetInfinityBoss: the bosses of records 0..29 in turn; each full cycle adds
// one boss. Without any boss kind the floor has none.
void GetInfinityBoss(int floor) {
    int kinds[STAGE_BOSS_RECORDS];
    int n = 0;
    for (int i = 0; i < STAGE_BOSS_RECORDS; i++)
        if (g_dbStage[i].bossKind != 0) kinds[n++] = g_dbStage[i].bossKind;
    if (n == 0) {
        stBattle.infinityBossKind = stBattle.infinityBossCount = 0;
        return;
    }
    int f = floor < 1 ? 0 : floor - 1;
    stBattle.infinityBossCount = f / n + 1;
    stBattle.infinityBossKind = kinds[f % n];
}

// ==================================================================== rules
// ---- IsBattleClear: once the type's objective is met the battle is in mop-up;
// it is won when the field has settled. Endless floors never end in a clear.
int IsBattleClear() {
    BattleRecord& b = stBattle;
    switch (b.battleType) {
    case BATTLE_INFINITY:
        RunInfinityClear();
        return 0;
    case BATTLE_CHAMPION:
        if (IsEnemyBoss()) return 0;
        if (b.battlePhase != PHASE_MOPUP) OpenBattleAlarm(kLeaderDefeated);
        break;
    case BATTLE_ATTACK:
        if (b.enemyGateLife > 0) return 0;
        break;
    default:
        // Units still counting down to appear count here: the last wave has been
        // made, but the defense is not over before it has come.
        if (b.wavesMade < b.stage.waveTotal || !IsNoUnit()) return 0;
        break;
    }
    b.battlePhase = PHASE_MOPUP;
    return IsFieldSettled();
}

int IsBattleGameOver() {
    const BattleRecord& b = stBattle;
    if (b.battleType == BATTLE_INFINITY) return IsChampionDead() || b.infinityState == INFINITY_DEAD;
    if (b.battleType == BATTLE_CHAMPION) {
        if (IsChampionDead()) return 1;
        if (b.bossLifeSum > 0 && b.timeLeft <= 0) return 1;
    }
    return b.gateLife <= 0;
}

void SetObjectiveAlarm() {
    if (stBattle.objectiveShown) return;
    if (stBattle.battleType == BATTLE_DEFENSE) OpenBattleAlarm("Defense Object");
    else if (stBattle.battleType == BATTLE_ATTACK) OpenBattleAlarm("Attack Object");
    else OpenBattleAlarm("Champion Object");
    stBattle.objectiveShown = 1;
}

// ---- PlayBattle: a game over found in the same frame as a clear wins.
void PlayBattle() {
    if (swMapType == 0 || !IsPlayGame()) return;
    RunWave();
    if (IsBattleClear()) SetGameState(GS_CLEAR);
    if (IsBattleGameOver()) SetGameState(GS_GAMEOVER);
}

void PlayBattleSysSec() { stBattle.battleTicks++; }
