// fuzz_tables.cpp - arbitrary bytes as the hero table, the enemy table and the stage
// table, used as the game uses them: the hero and enemy rows read by LoadHeroTable
// and LoadEnemyTable, the stage table written as entry 4 of the package's
// "world1_1.mot" and read by the battle start (SetGame, LoadStageInfo), then a battle
// of a few frames on them: a wave of every stage list, four troop kinds called, the
// battle's second and its 0.2 s tick, blows and deaths, and engine frames of play
// and drawing.
//
// Input: byte 0 the stage, byte 1 the first troop kind, a 16-bit little-endian
// hero-table length h, a 16-bit enemy-table length e, h bytes of hero table, e bytes
// of enemy table, the rest the stage table. The package is a tiny one written at
// start (fuzz_battle.h): every motion number of the generated tables is the same
// one-frame set.
//
// Besides the sanitizers, the loaders' promises are checked: the rows read are the
// whole rows the bytes hold, within the tables, and a battle keeps its pools and
// counts within their bounds.
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "actors/motion.h"
#include "actors/player.h"
#include "actors/tables.h"
#include "actors/unit.h"
#include "battle/flow.h"
#include "battle/magic.h"
#include "battle/stage.h"
#include "battle/troops.h"
#include "battle/wave.h"
#include "fuzz_battle.h"
#include "host/gamestate.h"
#include "progression/progress.h"

namespace {
enum { HEADER = 6, FRAMES = 10 };

int Rows(size_t size, int rowSize, int rows) {
    size_t n = size / (size_t)rowSize;
    return n > (size_t)rows ? rows : (int)n;
}

// The battle's head counts stay counts of the unit pool.
void CheckUnits() {
    Require(stBattle.enemiesAlive >= 0 && stBattle.friendsAlive >= 0);
    Require(stBattle.enemiesAlive + stBattle.friendsAlive <= UNIT_COUNT);
}

// The blows the rows' attack intervals hold back for seconds, struck at once: every
// unit's hit box resolved, the first two foes striking each other, then the enemies'
// deaths (drops, records, a boss's return).
void Skirmish() {
    Unit* friendUnit = nullptr;
    Unit* enemyUnit = nullptr;
    for (Unit& u : stUnit) {
        if (!u.active) continue;
        CheckUnitAtt(&u);
        if (u.avt.team == 0 && !friendUnit) friendUnit = &u;
        if (u.avt.team == 1 && !enemyUnit) enemyUnit = &u;
    }
    if (friendUnit && enemyUnit) {
        SetUnitDamage(friendUnit, enemyUnit);
        SetUnitDamage(enemyUnit, friendUnit);
    }
    for (Unit& u : stUnit)
        if (u.active && u.avt.team == 1) DestroyUnit(&u);
    CheckUnits();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Require(StartFuzzGame());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < HEADER || size > 1 << 16) return 0;
    const int stage = data[0] % STAGE_COUNT;
    const int firstTroop = data[1];
    size_t heroLen = (size_t)(data[2] | data[3] << 8);
    size_t enemyLen = (size_t)(data[4] | data[5] << 8);
    const uint8_t* p = data + HEADER;
    size_t rest = size - HEADER;
    if (heroLen > rest) heroLen = rest;
    if (enemyLen > rest - heroLen) enemyLen = rest - heroLen;
    const uint8_t* hero = p;
    const uint8_t* enemy = p + heroLen;
    const uint8_t* stages = p + heroLen + enemyLen;
    const size_t stageLen = rest - heroLen - enemyLen;

    // The tables, as the game start and the battle start read them.
    memset(dbHeros, 0, sizeof dbHeros);
    memset(dbEnemy, 0, sizeof dbEnemy);
    Require(LoadHeroTable(hero, (int)heroLen) == Rows(heroLen, HERO_ROW_SIZE, HERO_ROWS));
    Require(LoadEnemyTable(enemy, (int)enemyLen) == Rows(enemyLen, ENEMY_ROW_SIZE, ENEMY_ROWS));
    Require(LoadStageTable(stages, (int)stageLen) == Rows(stageLen, STAGE_RECORD_SIZE, STAGE_COUNT));
    for (int k = 0; k < HERO_ROWS; k++) Require(dbHeros[k].name[HERO_NAME_LEN] == 0);
    if (!WriteFuzzPackageFile("world1_1.mot", FuzzTableFile(stages, stageLen))) return 0;

    // The battle start, as the load-stage state runs it, for a new game's progress.
    InitGameData();
    for (int n = 1; n < DTM_TUTORIALS; n++) dtm.tutorialDone[n] = 1;
    dtm.worldIndex = 1;
    dtm.stageIndex = stage;
    SetGame();
    Require(g_maxStage == Rows(stageLen, STAGE_RECORD_SIZE, STAGE_COUNT) - 1);
    Require(stBattle.stage.list0Count <= STAGE_LIST0 && stBattle.stage.list1Count <= STAGE_LIST1 &&
            stBattle.stage.list2Count <= STAGE_LIST2);

    // Into the fight at once, with a group of every list beside the troops.
    stBattle.battlePhase = PHASE_FIGHT;
    stBattle.objectiveShown = 1;
    for (int list = 0; list < 3; list++) MakeWaveEnemy(list, 150 + 40 * list);
    for (int k = 0; k < 4; k++) StartTroops((firstTroop + k) % TROOP_KINDS, -1);
    CheckUnits();
    // Frames of play; the last one an engine frame that draws as well (drawing sorts
    // every unit and effect, so it is done once).
    for (int i = 0; i < FRAMES; i++) {
        if (i == 2) PlayBattleSec();
        if (i == 3) PlayBattleSysSec();
        if (i == FRAMES / 2) Skirmish();
        if (GetGameState() != GS_PLAY) break;
        if (i + 1 < FRAMES) {
            PlayGame();
            PlayBattle();
        } else {
            EngRunFrame();
        }
        CheckUnits();
    }
    return 0;
}
