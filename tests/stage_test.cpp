// stage_test.cpp - the stage table and the battle's rules: reading whole records
// from damaged and short tables, the next stage, the lane grid and each mode's
// set-up, the clear and game-over rules per battle type and their order in one
// frame, the endless floor's states and boss cycle, and a stage run end to end.
#include <string.h>

#include <string>
#include <vector>

#include "actors/player.h"
#include "actors/unit.h"
#include "battle/effect.h"
#include "battle/fog.h"
#include "battle/item.h"
#include "battle/stage.h"
#include "battle/wave.h"
#include "host/gamestate.h"
#include "host/host.h"
#include "progression/progress.h"
#include "support/scenario.h"
#include "world/map.h"

namespace {

// Drives the stage table loader, the battle set-up and the frame-end rules directly, mostly
// without running the engine. The cases work on shared globals: they write stBattle, dtm, pm and
// the unit pool by hand, call one rule, then read the same globals back, so the order of
// assignments within a case matters. Table cases build records in memory, write them as entry 4 of
// a container file and load that. Rule cases place fake units, coins or debris and ask
// IsBattleClear or IsBattleGameOver for a verdict. The last case plays two generated stages
// through the real engine loop.
class StageTest : public BattleTest {
protected:
    // A defense battle in the fight, its waves all made, its gate standing.
    void DefenseDone() {
        // Only the battle record is filled in here. Enemies, coins and debris are left as they
        // are, so a caller adds whatever should hold the clear back. The phase is put back to the
        // fight each time, which lets a loop call this again after a battle has ended.
        stBattle.battleType = BATTLE_DEFENSE;
        stBattle.battlePhase = PHASE_FIGHT;
        stBattle.stage.waveTotal = 3;
        stBattle.wavesMade = 3;
        stBattle.gateLife = 200;
    }
};

int LiveFog() {
    // Counts cells whose live flag is any nonzero value, not just 1.
    int n = 0;
    for (const FogRec& f : stFog) n += f.live != 0;
    return n;
}

// ==================================================================== the stage table
TEST_F(StageTest, LoadStageInfoReadsWholeRecordsAndCopiesTheCurrentOne) {
    // The three records differ in type, width and lists, so a record read from a wrong offset
    // shows up in the checks below.
    StageInfo a = MakeStage(BATTLE_DEFENSE, 1440, 10, {3, 4});
    StageInfo b = MakeStage(BATTLE_CHAMPION, 1920, 6, {5});
    StageInfo c = MakeStage(BATTLE_ATTACK, 2400, 12, {6, 7, 8});
    c.list2Count = 2;
    c.list2[1] = 9;
    c.bossKind = 40;
    c.clearReward = 500;
    b.list0Count = 200;          // damaged counts are held to the lists
    b.list1Count = -3;
    Bytes table = StageTableBytes({a, b, c});
    // Three whole records plus 100 bytes: the loader must stop after index 2, which is the value
    // expected in g_maxStage.
    table.resize(table.size() + 100, 0xEE);  // a trailing part shorter than a record
    WriteStageFile(MixOf({{}, {}, {}, {}, table}));
    dtm.stageIndex = 2;

    ASSERT_EQ(0, LoadStageInfo(1));
    EXPECT_EQ(2, g_maxStage);
    EXPECT_EQ(BATTLE_ATTACK, stBattle.stage.battleType);
    EXPECT_EQ(2400, stBattle.stage.mapWidth);
    EXPECT_EQ(3, stBattle.stage.list0Count);
    EXPECT_EQ(8, stBattle.stage.list0[2]);
    EXPECT_EQ(9, stBattle.stage.list2[1]);
    EXPECT_EQ(40, stBattle.stage.bossKind);
    EXPECT_EQ(500, stBattle.stage.clearReward);
    // The count of 200 is cut to the list's capacity and the -3 is raised to 0, so code looping
    // over these counts stays inside the arrays.
    EXPECT_EQ(STAGE_LIST0, g_dbStage[1].list0Count);
    EXPECT_EQ(0, g_dbStage[1].list1Count);
    EXPECT_EQ(0, g_dbStage[3].mapWidth);  // nothing made of the trailing bytes
    EXPECT_EQ(BATTLE_CHAMPION, GetStageBattleType(1));
    // Indices just outside the table on either side give type 0 instead of an array read.
    EXPECT_EQ(0, GetStageBattleType(-1));
    EXPECT_EQ(0, GetStageBattleType(STAGE_COUNT));
}

TEST_F(StageTest, DamagedShortOrMissingTablesNeverReadPastTheirBytes) {
    struct Case {
        const char* what;
        int write;               // 0 no file, 1 the bytes below
        Bytes file;
        int stageIndex;
        // A return of -1 means the container could not be read. A readable container without a
        // whole record still returns 0, but with maxStage -1 and a zeroed current stage.
        int rc, maxStage, mapWidth;  // mapWidth of the copied record; -1: left as it was
    };
    StageInfo s = MakeStage(BATTLE_DEFENSE, 1440, 4);
    // More records than the table can hold: 125 are offered and the highest index kept is 119,
    // which the matching case also selects as its current stage.
    std::vector<StageInfo> many(125, s);
    Bytes one = StageTableBytes({s});
    Bytes cut(one.begin(), one.begin() + 100);
    Bytes big = StageTableBytes(many);
    const std::vector<Case> cases = {
        {"missing file", 0, {}, 0, -1, 7, -1},
        {"not a container", 1, {1, 2, 3}, 0, -1, 7, -1},
        {"offsets past the end", 1, {5, 0, 0, 0, 0, 0, 255, 255, 0, 0}, 0, -1, 7, -1},
        {"no entry 4", 1, MixOf({{}, {}, {}}), 0, 0, -1, 0},
        {"entry shorter than a record", 1, MixOf({{}, {}, {}, {}, cut}), 0, 0, -1, 0},
        {"more records than places", 1, MixOf({{}, {}, {}, {}, big}), 119, 0, 119, 1440},
        {"stage beyond the records", 1, MixOf({{}, {}, {}, {}, one}), 5, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Marker values that no record here contains. After a failed load they must still be in
        // place, which shows that the loader changes nothing before it has accepted the container.
        g_maxStage = 7;
        g_dbStage[0].bossKind = 77;
        stBattle.stage = StageInfo{};
        stBattle.stage.mapWidth = 1234;
        std::string path = root + "/resources-small/world1_1.mot";
        // Removes the file left by the previous case, so that a case with write 0 really finds
        // none.
        unlink(path.c_str());
        if (c.write) WriteStageFile(c.file);
        dtm.stageIndex = c.stageIndex;
        EXPECT_EQ(c.rc, LoadStageInfo(1)) << c.what;
        EXPECT_EQ(c.maxStage, g_maxStage) << c.what;
        EXPECT_EQ(c.mapWidth < 0 ? 1234 : c.mapWidth, stBattle.stage.mapWidth) << c.what;
        // The old boss kind survives only a failed load. A successful one replaces it even when
        // the file held no record at all.
        EXPECT_EQ(c.rc != 0 ? 77 : 0, g_dbStage[0].bossKind) << c.what;
    }
}

TEST_F(StageTest, GoNextStageKeepsTheLastStageNumber) {
    std::vector<StageInfo> stages;
    // Each stage gets its own width, 960, 1440, 1920 and 2400, so the width alone tells which
    // record was copied.
    for (int i = 0; i < 4; i++) stages.push_back(MakeStage(BATTLE_DEFENSE, 960 + 480 * i, 4));
    WriteStages(stages);
    dtm.worldIndex = 1;
    dtm.stageIndex = 2;
    ASSERT_EQ(0, LoadStageInfo(1));

    GoNextStage();
    EXPECT_EQ(3, dtm.stageIndex);
    EXPECT_EQ(2400, stBattle.stage.mapWidth);  // the table was read again
    EXPECT_EQ(GS_WORLDMAP, g.gameState);
    // Index 3 is the last of four records, so a second advance must leave the number alone instead
    // of stepping past the table.
    GoNextStage();
    EXPECT_EQ(3, dtm.stageIndex);
}

// ==================================================================== field and set-up
TEST_F(StageTest, NarrowMapsAreRaisedAndDrawnTwoScreensWideOutsideEndless) {
    scrWidth = 480;
    // The result tells whether the request changed anything: 0 for the map already in place, 1 for
    // a new one.
    EXPECT_EQ(0, SetMapIndex(1, 0));  // the map loaded at start and index 0: unchanged
    EXPECT_EQ(1, SetMapIndex(0, 3));  // map 0 counts as 1
    EXPECT_EQ(1, g_reqMapNumber);
    EXPECT_EQ(3, g.mapIndex);

    // A leftover scroll offset, to show that loading a field starts its scrolling from zero.
    g_mapScroll[1] = 9;
    LoadField(0, 300);
    EXPECT_EQ(480, swMapW);
    EXPECT_EQ(0, g_mapScroll[1]);
    LoadField(0, 1500);
    EXPECT_EQ(1500, swMapW);

    // Loaded narrow again, because the 1500 of the previous load already exceeds two screens. With
    // a 480 screen, loading raises 300 to 480; drawing then raises it to 960 in a defense but
    // leaves it at 480 in the endless mode.
    LoadField(0, 300);
    stBattle.battleType = BATTLE_INFINITY;
    DrawField();
    EXPECT_EQ(480, swMapW);
    stBattle.battleType = BATTLE_DEFENSE;
    DrawField();
    EXPECT_EQ(960, swMapW);
}

TEST_F(StageTest, SetBattleTypeLaysTheLaneGridAndSetsUpEachMode) {
    struct Case {
        int type;
        // A fogCells of -1 skips the exact count; the champion mode's clouds are checked
        // separately after the loop.
        int frontLineX, fogCells, spots, waveTimer;
    };
    // 1200 pixels: 22 columns of 48 right of the gate zone, 4 rows of 60.
    const Case cases[] = {
        {BATTLE_DEFENSE, 1104, 6, 0, 8},
        {BATTLE_ATTACK, 1104, 6, 0, 8},
        {BATTLE_CHAMPION, 480, -1, 40, 8},
        {BATTLE_INFINITY, 1040, 0, 40, 8},
        {7, 1104, 6, 0, 8},      // an unknown type plays as defense
    };
    for (const Case& c : cases) {
        InitBattle();
        swMapW = 1200;
        // The endless case raises this saved floor to 1, so it is cleared on each pass to keep the
        // cases independent.
        dtm.lastFloor = 0;
        stBattle.stage = MakeStage(c.type, 1200, 5);
        stBattle.stage.goldDrop = 30;
        stBattle.stage.gateLife = 900;
        stBattle.stage.timeLimit = 180;
        stBattle.stage.championBase = 6;
        SetBattleType(c.type, PHASE_READY);
        const BattleRecord& b = stBattle;
        EXPECT_EQ(c.type == 7 ? BATTLE_DEFENSE : c.type, b.battleType) << c.type;
        // Only whole columns count: 1200 - 128 leaves 1072, and 1072 / 48 gives 22 with 16 pixels
        // over. The lane width is therefore 22 * 48 = 1056, not 1072.
        EXPECT_EQ(22, b.laneColumns) << c.type;
        EXPECT_EQ(4, b.laneRows) << c.type;
        EXPECT_EQ(1056, b.laneWidth) << c.type;
        EXPECT_EQ(240, b.laneHeight) << c.type;
        EXPECT_EQ(266, b.laneTop) << c.type;
        EXPECT_EQ(128, b.gateZoneWidth) << c.type;
        EXPECT_EQ(30, b.goldDropLeft) << c.type;
        EXPECT_FLOAT_EQ(900, b.enemyGateLifeMax) << c.type;
        EXPECT_EQ(8, b.waveInterval) << c.type;
        EXPECT_EQ(c.waveTimer, b.waveTimer) << c.type;
        EXPECT_EQ(c.frontLineX, b.frontLineX) << c.type;
        EXPECT_EQ(c.spots, b.regenSpotCount) << c.type;
        if (c.fogCells >= 0) {
            EXPECT_EQ(c.fogCells, LiveFog()) << c.type;
        }
        EXPECT_EQ(1, b.cameraFollow) << c.type;
        if (c.type == BATTLE_INFINITY) {
            EXPECT_EQ(1, dtm.lastFloor);      // floor 0 became 1
            EXPECT_EQ(1, b.infinityFloor);
            EXPECT_EQ(11, b.infinityLeft);
        }
    }
    // The champion mode's own counters.
    InitBattle();
    stBattle.stage = MakeStage(BATTLE_CHAMPION, 1200, 5);
    stBattle.stage.timeLimit = 180;
    stBattle.stage.championBase = 6;
    stBattle.stage.championStep = 2;
    SetBattleType(BATTLE_CHAMPION, PHASE_READY);
    EXPECT_EQ(180, stBattle.timeLeft);
    EXPECT_EQ(1, stBattle.championMode);
    EXPECT_EQ(5, stBattle.maxAlive);
    // With a base of 6 and a step of 2 the first champion mode starts from the plain base;
    // switching to mode 2 below gives 10 and moves the front line from 480 to 1440.
    EXPECT_EQ(6, stBattle.championLeft);
    EXPECT_GT(LiveFog(), 6);                  // the whole field under clouds
    SetBattleChampionMode(2);
    EXPECT_EQ(1440, stBattle.frontLineX);
    EXPECT_EQ(10, stBattle.championLeft);
}

// ==================================================================== clear rules
TEST_F(StageTest, DefenseClearsAfterTheLastWaveEnemyAndCoin) {
    DefenseDone();
    // One wave short of the total of 3. The field is empty, yet the battle must not even enter the
    // mop-up.
    stBattle.wavesMade = 2;
    EXPECT_EQ(0, IsBattleClear());
    EXPECT_EQ(PHASE_FIGHT, stBattle.battlePhase);

    stBattle.wavesMade = 3;
    // A unit that is not live but has spawn frames left still counts as an enemy. Without that, a
    // defense could be won in the gap before its last wave appears.
    Unit* late = FakeUnit(1);
    late->live = 0;              // the last wave still counting down to appear
    late->spawnFrames = 20;
    EXPECT_EQ(0, IsBattleClear());
    EXPECT_EQ(PHASE_FIGHT, stBattle.battlePhase);
    FreeUnit(late);

    stBattle.battlePhase = PHASE_FIGHT;
    // With all waves made and no enemy left the phase moves on to the mop-up, but the clear itself
    // waits for the ground to be empty.
    DropRec* coin = MakeDropItem(DROP_GOLD, 5, 600, 266, 100);
    ASSERT_NE(nullptr, coin);
    EXPECT_EQ(0, IsBattleClear());  // the last coin is still on the ground
    EXPECT_EQ(PHASE_MOPUP, stBattle.battlePhase);
    FreeDropItem(coin);
    stParticle[3].live = 1;
    EXPECT_EQ(0, IsBattleClear());  // debris still flying
    stParticle[3].live = 0;
    EXPECT_EQ(1, IsBattleClear());
}

TEST_F(StageTest, AttackAndChampionBattlesMopUpOnceTheirObjectiveFalls) {
    stBattle.battleType = BATTLE_ATTACK;
    stBattle.battlePhase = PHASE_FIGHT;
    stBattle.enemyGateLife = 10;
    Unit* soldier = FakeUnit(1);
    Unit* late = FakeUnit(1);
    late->live = 0;
    // Unlike in a defense, a unit still waiting to appear does not hold back the clear here: the
    // last check passes while this one is still counting down.
    late->spawnFrames = 8;       // never appears once the mop-up has begun
    EXPECT_EQ(0, IsBattleClear());
    EXPECT_EQ(PHASE_FIGHT, stBattle.battlePhase);
    stBattle.enemyGateLife = 0;
    // The fallen gate only starts the mop-up; the living soldier keeps the result at 0 until it is
    // freed.
    EXPECT_EQ(0, IsBattleClear());
    EXPECT_EQ(PHASE_MOPUP, stBattle.battlePhase);
    FreeUnit(soldier);
    EXPECT_EQ(1, IsBattleClear());

    InitBattle();
    // Empties the unit pool, since the waiting unit of the attack battle is still in it.
    InitUnitAll();
    stBattle.battleType = BATTLE_CHAMPION;
    stBattle.battlePhase = PHASE_FIGHT;
    // The second argument makes this unit a boss. The champion battle's objective is the boss
    // alone, so an ordinary soldier does not keep the phase in the fight.
    Unit* boss = FakeUnit(1, 1);
    soldier = FakeUnit(1);
    EXPECT_EQ(0, IsBattleClear());
    EXPECT_EQ(PHASE_FIGHT, stBattle.battlePhase);
    FreeUnit(boss);
    EXPECT_EQ(0, IsBattleClear());
    EXPECT_EQ(PHASE_MOPUP, stBattle.battlePhase);
    FreeUnit(soldier);
    EXPECT_EQ(1, IsBattleClear());
}

TEST_F(StageTest, EndlessFloorIsClearedThenLeftThroughTheExit) {
    swMapW = 1200;
    stBattle.battleType = BATTLE_INFINITY;
    stBattle.battlePhase = PHASE_FIGHT;
    dtm.lastFloor = 4;
    Unit* champion = FakeUnit(0);
    pm.champion = champion;
    Unit* boss = FakeUnit(1, 1);
    Unit* soldier = FakeUnit(1);
    Unit* late = FakeUnit(1);
    late->live = 0;
    late->spawnFrames = 5;

    // IsBattleClear returns 0 throughout this mode. Progress shows in infinityState instead, which
    // goes from 0 to cleared and then to exit.
    EXPECT_EQ(0, IsBattleClear());
    EXPECT_EQ(PHASE_FIGHT, stBattle.battlePhase);
    FreeUnit(boss);
    EXPECT_EQ(0, IsBattleClear());  // every enemy destroyed, the exit locked
    EXPECT_EQ(PHASE_MOPUP, stBattle.battlePhase);
    EXPECT_EQ(1, pm.exitLock);
    // The waiting unit is dropped at once, while the live soldier only has its life set to 0 and
    // stays in the pool. The floor is not cleared until that soldier is gone too.
    EXPECT_EQ(0, late->active);
    EXPECT_FLOAT_EQ(0, soldier->avt.hp);
    EXPECT_EQ(0, stBattle.infinityState);
    FreeUnit(soldier);           // it died on its update
    EXPECT_EQ(0, IsBattleClear());
    EXPECT_EQ(INFINITY_CLEARED, stBattle.infinityState);
    // The saved floor advances when the floor is cleared, not when the champion leaves. The last
    // check of this test confirms that the exit does not add a second one.
    EXPECT_EQ(5, dtm.lastFloor);

    // Already far enough right to leave, so the lock is the only thing that stops the exit.
    champion->avt.obj.x = 1190;
    EXPECT_EQ(0, IsBattleClear());  // the chest has not released the lock
    EXPECT_EQ(INFINITY_CLEARED, stBattle.infinityState);
    pm.exitLock = 0;
    // The exit begins 72 pixels before the right edge: 1200 - 72 = 1128, so 1127 is still outside
    // and 1128 is in.
    champion->avt.obj.x = 1127;
    EXPECT_EQ(0, IsBattleClear());
    EXPECT_EQ(INFINITY_CLEARED, stBattle.infinityState);
    champion->avt.obj.x = 1128;
    EXPECT_EQ(0, IsBattleClear());
    EXPECT_EQ(INFINITY_EXIT, stBattle.infinityState);
    EXPECT_EQ(5, dtm.lastFloor);
}

// ==================================================================== game-over rules
TEST_F(StageTest, GameOverRulesPerBattleType) {
    struct Case {
        const char* what;
        int type;
        float championHp, gateLife;
        int bossLifeSum, timeLeft, infinityState;
        int over;
    };
    // Each row changes little from a neighbour, so a failure points to one condition. Time running
    // out loses a champion battle only while bossLifeSum is above 0, and a gate life of 0 means
    // nothing in the endless mode.
    const Case cases[] = {
        {"defense, gate standing", BATTLE_DEFENSE, 100, 50, 0, 0, 0, 0},
        {"defense, gate fallen", BATTLE_DEFENSE, 100, 0, 0, 0, 0, 1},
        {"defense, champion down waits for revival", BATTLE_DEFENSE, 0, 50, 0, 0, 0, 0},
        {"attack, gate fallen", BATTLE_ATTACK, 100, 0, 0, 0, 0, 1},
        {"champion, champion dead", BATTLE_CHAMPION, 0, 50, 500, 30, 0, 1},
        {"champion, time out with the boss alive", BATTLE_CHAMPION, 100, 50, 500, 0, 0, 1},
        {"champion, time out after the boss fell", BATTLE_CHAMPION, 100, 50, 0, 0, 0, 0},
        {"champion, time left", BATTLE_CHAMPION, 100, 50, 500, 1, 0, 0},
        {"endless, champion dead", BATTLE_INFINITY, 0, 0, 500, 0, 0, 1},
        {"endless, death animation ended", BATTLE_INFINITY, 100, 0, 500, 0, INFINITY_DEAD, 1},
        {"endless, fighting without a gate", BATTLE_INFINITY, 100, 0, 500, 0, 0, 0},
    };
    // One champion serves every row; only its life is changed between them.
    Unit* champion = FakeUnit(0);
    pm.champion = champion;
    for (const Case& c : cases) {
        stBattle.battleType = c.type;
        champion->avt.hp = c.championHp;
        stBattle.gateLife = c.gateLife;
        stBattle.bossLifeSum = c.bossLifeSum;
        stBattle.timeLeft = c.timeLeft;
        stBattle.infinityState = c.infinityState;
        EXPECT_EQ(c.over, IsBattleGameOver()) << c.what;
    }
}

TEST_F(StageTest, PlayBattleEndsInGameOverWhenBothHoldInOneFrame) {
    struct Case {
        int mapType;
        float gateLife;
        int state;
    };
    const Case cases[] = {
        {1, 200, GS_CLEAR},
        {1, 0, GS_GAMEOVER},     // cleared and lost in the same frame
        {0, 0, GS_PLAY},         // no map loaded: nothing is checked
    };
    for (const Case& c : cases) {
        g.gameState = GS_PLAY;
        swMapType = c.mapType;
        DefenseDone();
        // Must follow DefenseDone, which sets the gate life to 200 and would hide the fallen gate.
        stBattle.gateLife = c.gateLife;
        PlayBattle();
        // In the second case both rules hold, and the loss must be the state that remains.
        EXPECT_EQ(c.state, g.gameState) << c.mapType << " " << c.gateLife;
    }
}

// ==================================================================== endless bosses
TEST_F(StageTest, EndlessBossesCycleThroughTheStagesAddingOneEachCycle) {
    // The boss stages are deliberately not adjacent, so the cycle has to skip records without a
    // boss.
    g_dbStage[2].bossKind = 40;
    g_dbStage[7].bossKind = 41;
    g_dbStage[29].bossKind = 42;
    g_dbStage[30].bossKind = 99;  // beyond records 0..29: never a floor's boss
    // Columns are floor, boss kind and count. With three bosses the index is (floor - 1) % 3 and
    // the count (floor - 1) / 3 + 1: floor 9 gives index 2, kind 42, and 8 / 3 + 1 = 3 of them.
    const int cases[][3] = {{1, 40, 1}, {2, 41, 1}, {3, 42, 1}, {4, 40, 2}, {9, 42, 3}, {10, 40, 4}};
    for (const auto& c : cases) {
        GetInfinityBoss(c[0]);
        EXPECT_EQ(c[1], stBattle.infinityBossKind) << c[0];
        EXPECT_EQ(c[2], stBattle.infinityBossCount) << c[0];
    }
    // With no boss in any record there is nothing to cycle through, and the count must come out as
    // 0.
    memset(g_dbStage, 0, sizeof g_dbStage);
    GetInfinityBoss(3);
    EXPECT_EQ(0, stBattle.infinityBossCount);
}

// ==================================================================== end to end
// The generated package with a stage table of its own: a stage with no waves is
// won at once, one with waves keeps fighting and sends them on the engine clock.
class StageRunTest : public HalvoranTest {};

TEST_F(StageRunTest, AStageRunsOnTheEngineClockUntilItsRuleEndsIt) {
    StageInfo empty = MakeStage(BATTLE_DEFENSE, 960, 0);
    StageInfo waves = MakeStage(BATTLE_DEFENSE, 1440, 6, {0});
    waves.list0Waves = 6;
    StartGame();
    // The package has to hold the replacement table before RunStage, because the stage is read
    // from it.
    ASSERT_TRUE(MakeOverlayPackage(writableDir + "pkg",
                                   {{"world1_1.mot", TileSetWithStages(StageTableBytes({empty, waves}))}}));
    RunStage(1, 40 + READY_FRAMES);
    EXPECT_EQ(GS_PLAY, g.gameState);
    EXPECT_EQ(1440, swMapW);
    EXPECT_EQ(1, g_maxStage);
    // Bounds instead of exact values: the run must have started sending waves but not finished all
    // 6, so the battle cannot have been won yet.
    EXPECT_GE(stBattle.battleSeconds, 1);
    EXPECT_GE(stBattle.wavesMade, 1);
    EXPECT_LT(stBattle.wavesMade, 6);

    // Won as soon as the start banners are over and the objective has been read.
    RunStage(0, 24 + READY_FRAMES);
    // With a wave total of 0 the defense rule is met without any wave having been made.
    EXPECT_EQ(GS_CLEAR, g.gameState);
}

}  // namespace
