// wave_test.cpp - waves and regen spots: regular waves by list and their timing,
// the three-alive and hundred-alive rules, rush counts, group formations, regen
// spots, champion-mode slices and levels, endless spawning, the battle second.
#include <set>
#include <vector>

#include "actors/player.h"
#include "actors/unit.h"
#include "battle/stage.h"
#include "battle/wave.h"
#include "host/gamestate.h"
#include "progression/progress.h"
#include "support/scenario.h"
#include "world/map.h"

namespace {

// Drives the wave code one battle second or one frame at a time and checks which enemies appear,
// when and where. The fixture registers four enemy kinds, puts a stage into the shared battle
// state and enters the fight. Tests then set counters in that state by hand, run one step and read
// the counters and the units on the field. Since battle, stage table and unit pool are globals, a
// test that loops over cases clears the units before each new battle.
enum { KIND_A = 1, KIND_B = 2, KIND_RUSH = 3, KIND_BOSS = 4 };

class WaveTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Enemy(KIND_A);
        Enemy(KIND_B);
        Enemy(KIND_RUSH);
        Enemy(KIND_BOSS);
        swMapW = 1440;
    }
    // A set-up battle of the type in its fight.
    void Battle(int type, const StageInfo& s) {
        // The order matters: the stage goes in after the battle is reset and before the type is
        // set, because entering the fight builds on the stage. The regen tests, for instance, find
        // their spots laid out as soon as this returns.
        InitBattle();
        stBattle.stage = s;
        SetBattleType(type, PHASE_FIGHT);
    }
    // One battle second with `alive` enemies counted on the field.
    void Second(int alive) {
        // The count is overwritten before each second, so the wave rules see the number passed in,
        // however many units really stand on the field.
        stBattle.enemiesAlive = alive;
        PlayBattleSec();
    }
    static int CountKind(int kind) {
        int n = 0;
        for (Unit* u : Enemies()) n += u->avt.kind == kind;
        return n;
    }
};

// ==================================================================== regular waves
TEST_F(WaveTest, RegularWavesComeFromListZeroThenListOneAndStopAtTheTotal) {
    StageInfo s = MakeStage(BATTLE_DEFENSE, 1440, 10, {KIND_A});
    // List zero supplies the first 4 waves and list one the other 6 of the total of 10. The two
    // lists hold different kinds, so the kind of a new unit tells which list its wave came from.
    s.list0Waves = 4;
    s.list1Count = 1;
    s.list1[0] = KIND_B;
    s.list1Interval = 5;
    Battle(BATTLE_DEFENSE, s);
    std::vector<int> secondsA, secondsB;
    for (int t = 1; t <= 90; t++) {
        // Counts are taken before and after the second, so a rise dates the wave to second t.
        int a = CountKind(KIND_A), b = CountKind(KIND_B);
        Second(10);              // more than three alive: the timer alone decides
        if (CountKind(KIND_A) > a) secondsA.push_back(t);
        if (CountKind(KIND_B) > b) secondsB.push_back(t);
    }
    EXPECT_EQ((std::vector<int>{1, 10, 19, 28}), secondsA);
    // An interval of 5 gives waves 6 seconds apart. The first list one wave already follows this
    // spacing, 28 to 34, and the sixth at 64 reaches the total, so the remaining seconds up to 90
    // add nothing.
    EXPECT_EQ((std::vector<int>{34, 40, 46, 52, 58, 64}), secondsB);
    EXPECT_EQ(10, stBattle.wavesMade);
    EXPECT_EQ(90, stBattle.battleSeconds);
}

TEST_F(WaveTest, FewAliveBringsTheNextWaveAtOnceAndACrowdHoldsEveryTimer) {
    StageInfo s = MakeStage(BATTLE_DEFENSE, 1440, 50, {KIND_A});
    s.list0Waves = 50;
    s.rushMode = 1;
    s.list2Count = 1;
    s.list2[0] = KIND_RUSH;
    Battle(BATTLE_DEFENSE, s);
    // With three alive the timer is bypassed and each second brings a wave, so five seconds make
    // five.
    for (int t = 0; t < 5; t++) Second(3);
    EXPECT_EQ(5, stBattle.wavesMade);

    // 50 waves less one list two entry puts the final rush mark at 49.
    stBattle.wavesMade = 49;     // a rush would start now
    int timer = stBattle.waveTimer;
    for (int t = 0; t < 5; t++) Second(101);
    EXPECT_EQ(49, stBattle.wavesMade);
    // At 101 alive the timers are frozen, not just kept from firing: the wave timer holds its
    // value and the rush timer stays at 0. The limit itself is allowed, so 100 alive starts the
    // rush below.
    EXPECT_EQ(timer, stBattle.waveTimer);
    EXPECT_EQ(0, stBattle.rushActive);
    EXPECT_EQ(0, stBattle.rushTimer);
    Second(100);
    EXPECT_EQ(1, stBattle.rushActive);
}

TEST_F(WaveTest, AttackWavesStartOverAndNothingComesOutsideTheFight) {
    StageInfo s = MakeStage(BATTLE_ATTACK, 1440, 2, {KIND_A});
    Battle(BATTLE_ATTACK, s);
    Second(0);
    Second(0);
    EXPECT_EQ(2, stBattle.wavesMade);
    stBattle.rushNumber = 2;
    // With both waves of the total made, this second makes no wave. It clears the wave and rush
    // counters, and the next second brings the first wave of a new round.
    Second(0);
    EXPECT_EQ(0, stBattle.wavesMade);
    EXPECT_EQ(0, stBattle.rushNumber);
    Second(0);
    EXPECT_EQ(1, stBattle.wavesMade);

    // Phase and game state are tested one at a time. The phase goes back to the fight before the
    // second call, so there the menu state alone has to hold the waves back.
    stBattle.battlePhase = PHASE_READY;
    Second(0);
    g.gameState = GS_HEROMENU;
    stBattle.battlePhase = PHASE_FIGHT;
    Second(0);
    EXPECT_EQ(1, stBattle.wavesMade);
}

// ==================================================================== rushes
TEST_F(WaveTest, RushesMakeListTwoCountGroupsMidwayAndTwiceThatAtTheEnd) {
    // Seconds until the running rush ends; each second of interval 0 makes a group.
    auto runRush = [&]() {
        int seconds = 0;
        // The cap of 100 ends the loop if a rush never finishes, and the count then fails the
        // caller's check.
        while (stBattle.rushActive && seconds < 100) {
            EXPECT_EQ(1, stBattle.rushMusic);
            Second(50);
            seconds++;
        }
        EXPECT_EQ(0, stBattle.rushMusic);
        return seconds;
    };
    // Mode 1 has just the final rush, mode 2 has the midway rush as well.
    for (int mode : {1, 2}) {
        InitUnitAll();
        StageInfo s = MakeStage(BATTLE_DEFENSE, 1440, 20, {KIND_A});
        s.list0Waves = 20;
        s.rushMode = mode;
        s.list2Count = 3;
        for (int i = 0; i < 3; i++) s.list2[i] = KIND_RUSH;
        Battle(BATTLE_DEFENSE, s);
        // A timer this far below zero cannot come due within the test, and 50 alive keeps the
        // few-alive rule out, so wavesMade changes only where the test sets it.
        stBattle.waveTimer = -1000;  // no regular wave in between
        stBattle.wavesMade = 7;
        Second(50);
        EXPECT_EQ(0, stBattle.rushActive) << mode;
        stBattle.wavesMade = 8;      // (20 - 3) / 2: the midway mark
        Second(50);
        if (mode == 2) {
            EXPECT_EQ(1, stBattle.rushNumber);
            EXPECT_EQ(RUSH_BANNER_FRAMES, stBattle.rushBannerFrames);
            // List two's count of 3 means three groups: one in the starting second and two more
            // here. Each group is a single unit, so units and groups agree.
            EXPECT_EQ(2, runRush());  // its first group came with the start
            EXPECT_EQ(3, CountKind(KIND_RUSH));
        }
        EXPECT_EQ(0, stBattle.rushActive) << mode;
        stBattle.wavesMade = 16;
        Second(50);
        EXPECT_EQ(0, stBattle.rushActive) << mode;
        // Taken after the midway rush, so that mode 2's earlier three units do not count towards
        // the final one.
        int before = CountKind(KIND_RUSH);
        stBattle.wavesMade = 17;     // 20 - 3: the final rush
        Second(50);
        // The final rush is number 2 in mode 1 too, although no midway rush came before it.
        EXPECT_EQ(2, stBattle.rushNumber) << mode;
        // Twice three is six groups: one with the start, then five more seconds.
        EXPECT_EQ(5, runRush()) << mode;
        EXPECT_EQ(6, CountKind(KIND_RUSH) - before) << mode;
        // Regular waves still due: the final rush starts over on the next second.
        stBattle.rushBannerFrames = 0;
        Second(50);
        EXPECT_EQ(1, stBattle.rushActive) << mode;
        EXPECT_EQ(RUSH_BANNER_FRAMES, stBattle.rushBannerFrames) << mode;
    }
}

// ==================================================================== wave groups
TEST_F(WaveTest, TheKindsFormationShapesTheGroup) {
    // One row is one call to MakeWaveEnemy. In these rows a group starts 96 past the given x,
    // except attack list zero and the single unit of formation 1, which start at the x itself.
    struct Case {
        int type, list, formation;
        int units, xFrom;        // x range [xFrom, xFrom + 96) from x = 1000
        std::vector<int> bands;  // home depth less the group's offset, by unit
    };
    const Case cases[] = {
        {BATTLE_DEFENSE, 0, 0, 4, 1096, {30, 90, 150, 210}},
        {BATTLE_ATTACK, 0, 0, 4, 1000, {30, 90, 150, 210}},
        {BATTLE_ATTACK, 2, 0, 4, 1096, {30, 90, 150, 210}},
        {BATTLE_DEFENSE, 1, 1, 1, 1000, {}},
        {BATTLE_DEFENSE, 2, 3, 4, 1096, {40, 120, 200, 40}},  // the fourth wraps round
    };
    for (const Case& c : cases) {
        InitUnitAll();
        Enemy(10, c.formation);
        StageInfo s = MakeStage(c.type, 1440, 10, {10});
        // The three lists hold the same kind, so the list number can affect placement but not
        // which enemy is made.
        s.list1Count = s.list2Count = 1;
        s.list1[0] = s.list2[0] = 10;
        Battle(c.type, s);
        ASSERT_EQ(c.units, MakeWaveEnemy(c.list, 1000)) << c.formation;
        std::vector<Unit*> made = Enemies();
        // A group shares one random depth offset from -12 to 11, recovered here from its first
        // unit. If that unit stands at 37 for band 30, the offset is 7 and the next must be at 97,
        // 157 and 217. Without bands the depth is left unchecked.
        int offset = c.bands.empty() ? 0 : made[0]->avt.homeZ - c.bands[0];
        EXPECT_GE(offset, -12);
        EXPECT_LT(offset, 12);
        for (size_t k = 0; k < made.size(); k++) {
            const Unit* u = made[k];
            EXPECT_GE(u->avt.obj.x, c.xFrom) << c.formation << " " << k;
            EXPECT_LT(u->avt.obj.x, c.xFrom + 96) << c.formation << " " << k;
            EXPECT_FLOAT_EQ(266, u->avt.obj.y);
            EXPECT_FLOAT_EQ((float)u->avt.homeZ, u->avt.obj.z);
            if (!c.bands.empty()) {
                EXPECT_EQ(c.bands[k] + offset, u->avt.homeZ) << c.formation << " " << k;
            }
            if (c.formation == 1) {
                // Formation 1 delays its unit by a multiple of 4 frames, never zero; the others
                // wait 1 to 15 frames.
                EXPECT_EQ(0, u->spawnFrames % 4);
                EXPECT_GE(u->spawnFrames, 4);
            } else {
                EXPECT_GE(u->spawnFrames, 1);
                EXPECT_LE(u->spawnFrames, 15);
            }
        }
    }
    // Nothing from an empty list or a kind the enemy table does not hold.
    StageInfo s = MakeStage(BATTLE_DEFENSE, 1440, 10, {200});
    Battle(BATTLE_DEFENSE, s);
    EXPECT_EQ(0, MakeWaveEnemy(0, 1000));
    EXPECT_EQ(0, MakeWaveEnemy(1, 1000));
    EXPECT_EQ(0, MakeWaveEnemy(5, 1000));
}

// ==================================================================== regen spots
TEST_F(WaveTest, RegenSpotsFillTheFieldOnePerTwentyFourPixels) {
    StageInfo s = MakeStage(BATTLE_CHAMPION, 1440, 5, {KIND_A});
    Battle(BATTLE_CHAMPION, s);
    // 1200 pixels at 24 each make 50 spots.
    ASSERT_EQ((1440 - 240) / 24, stBattle.regenSpotCount);
    for (int i = 0; i < REGEN_SPOT_COUNT; i++) {
        const RegenSpot& r = stRegenSpot[i];
        ASSERT_EQ(i < stBattle.regenSpotCount, r.live != 0) << i;
        if (!r.live) continue;
        // Spot i lies within 24 pixels of 24 * i + 240. The first falls in 216 to 263 and the
        // last, number 49, in 1392 to 1439, still inside the map.
        EXPECT_GE(r.x, 24 * i + 216);
        EXPECT_LT(r.x, 24 * i + 264);
        // Depth falls into four rows of 60 starting at 266, and a spot keeps to 10 to 39 within
        // its row. A y of 351, for example, is 85 past the start, which is 25 into the second row.
        int inRow = (r.y - 266) % 60;
        EXPECT_GE(inRow, 10);
        EXPECT_LT(inRow, 40);
        EXPECT_LT(r.y, 266 + 240);
    }
    // A full pool takes no more.
    for (int i = stBattle.regenSpotCount; i < REGEN_SPOT_COUNT; i++) EXPECT_EQ(i, MakeRegenSpot(0, 0));
    // MakeRegenSpot returns the index it filled, or -1 when the pool is full, and then leaves the
    // count alone.
    EXPECT_EQ(-1, MakeRegenSpot(5, 5));
    EXPECT_EQ(REGEN_SPOT_COUNT, stBattle.regenSpotCount);
}

// The slice grows from the start of the list and does not move along it: level 0 draws from kinds
// 20 to 22, level 1 from 20 to 25.
TEST_F(WaveTest, ChampionModeDrawsTheLevelsSliceOfListZero) {
    std::vector<int> kinds;
    for (int k = 20; k < 32; k++) {
        Enemy(k);
        kinds.push_back(k);
    }
    StageInfo s = MakeStage(BATTLE_CHAMPION, 1920, 100, kinds);  // 4 screens: 3 kinds a level
    s.championBase = 100;
    Battle(BATTLE_CHAMPION, s);
    for (int level : {0, 1}) {
        SetBattleChampionMode(level);
        std::set<int> seen;
        for (int i = 0; i < 24; i++) {
            // The spawn count is stepped by hand and the unit freed after each draw, so 24 draws
            // can cover the slice without filling the field.
            stBattle.regenSpawned = i;
            Unit* u = MakeEnemyInRegenSpot();
            ASSERT_NE(nullptr, u) << level << " " << i;
            seen.insert(u->avt.kind);
            // Spawns reach from 600 behind the front line up to the line itself, with a further 48
            // of scatter at either side.
            EXPECT_GE(u->avt.obj.x, stBattle.frontLineX - 600 - 48);
            EXPECT_LE(u->avt.obj.x, stBattle.frontLineX + 48);
            EXPECT_FLOAT_EQ(266, u->avt.obj.y);
            EXPECT_NE(0.0f, u->avt.obj.dir);
            FreeUnit(u);
        }
        std::set<int> slice(kinds.begin(), kinds.begin() + 3 * (level + 1));
        EXPECT_EQ(slice, seen) << level;
    }
}

TEST_F(WaveTest, RegenSpotsNearTheChampionAreNeverUsed) {
    StageInfo s = MakeStage(BATTLE_CHAMPION, 1440, 5, {KIND_A});
    Battle(BATTLE_CHAMPION, s);
    Unit* champion = FakeUnit(0);
    pm.champion = champion;
    champion->avt.obj.x = 300;
    // Battle has already laid out spots. Both the array and its count are cleared, so that the
    // choice is limited to the ones placed here.
    memset(stRegenSpot, 0, sizeof stRegenSpot);
    stBattle.regenSpotCount = 0;
    MakeRegenSpot(180, 300);     // 120 to the left: too close
    MakeRegenSpot(420, 300);     // 120 to the right: too close
    MakeRegenSpot(700, 300);     // beyond the front line at 480
    EXPECT_EQ(nullptr, MakeEnemyInRegenSpot());
    EXPECT_TRUE(Enemies().empty());

    // One pixel more, 121 from the champion at 300, is enough. The unit then appears within 48 of
    // the spot, from 373 to 469.
    MakeRegenSpot(421, 300);
    Unit* u = MakeEnemyInRegenSpot();
    ASSERT_NE(nullptr, u);
    EXPECT_GE(u->avt.obj.x, 421 + 48 - 96);
    EXPECT_LE(u->avt.obj.x, 421 + 48);
}

TEST_F(WaveTest, ChampionModeKeepsTheZoneFilledThenOpensTheNextScreen) {
    StageInfo s = MakeStage(BATTLE_CHAMPION, 1920, 3, {KIND_A});
    s.championBase = 5;
    s.championStep = 2;
    s.timeLimit = 100;
    Battle(BATTLE_CHAMPION, s);
    Unit* champion = FakeUnit(0);
    pm.champion = champion;
    champion->avt.obj.x = 100;
    champion->avt.range = 40;
    FakeUnit(1, 1);              // the boss
    for (int frame = 0; frame < 10; frame++) {
        // RunWave is called directly, without the battle second, so the living are recounted for
        // it before each frame.
        stBattle.enemiesAlive = (int)Enemies().size();
        RunWave();
    }
    // Ten frames are more than enough to fill the zone, so the number standing still at three
    // shows the limit and not a lack of time.
    EXPECT_EQ(4, (int)Enemies().size());  // the boss and the stage's three at once
    EXPECT_EQ(3, stBattle.regenSpawned);

    // Opening the next screen takes two things: nobody left to beat on this level, and the
    // champion far enough forward.
    stBattle.championLeft = 0;
    // 408 plus the range of 40 plus 32 is exactly 480, the front line, and that does not count as
    // past it. One pixel further does.
    champion->avt.obj.x = 480 - 40 - 32;  // not yet past the front line's reach
    RunWave();
    EXPECT_EQ(0, stBattle.championLevel);
    champion->avt.obj.x += 1;
    RunWave();
    EXPECT_EQ(1, stBattle.championLevel);
    EXPECT_EQ(960, stBattle.frontLineX);
    // The base of 5 plus one step of 2 for level 1. The time left becomes 160, the limit of 100
    // and 60 more.
    EXPECT_EQ(7, stBattle.championLeft);
    EXPECT_EQ(160, stBattle.timeLeft);

    // Without a living boss nothing spawns.
    for (Unit* u : Enemies()) FreeUnit(u);
    RunWave();
    EXPECT_TRUE(Enemies().empty());
}

TEST_F(WaveTest, EndlessFloorsSpawnEveryOtherSecondWhileFewEnoughLive) {
    std::vector<StageInfo> stages(31, MakeStage(BATTLE_DEFENSE, 1440, 0, {KIND_A}));
    // The other records hold KIND_A, so KIND_B on the field proves that the floor's own record was
    // used.
    stages[5] = MakeStage(BATTLE_DEFENSE, 1440, 0, {KIND_B});  // floor 4 maps to record 5
    stages[3].bossKind = KIND_BOSS;
    for (int i = 0; i < 31; i++) g_dbStage[i] = stages[i];
    dtm.lastFloor = 4;
    Battle(BATTLE_INFINITY, stages[5]);
    stBattle.timeLeft = 50;
    stBattle.infinityBossCount = 2;
    FakeUnit(1, 1);
    int made = 0;
    for (int t = 0; t < 8; t++) {
        Second(32);
        // The boss is taken off the count, leaving the spawned enemies.
        if ((int)Enemies().size() - 1 > made) {
            made++;
            EXPECT_EQ(0, stBattle.battleSeconds % 2);
        }
    }
    EXPECT_EQ(4, made);
    EXPECT_EQ(4, stBattle.infinitySpawned);
    EXPECT_EQ(4, CountKind(KIND_B));
    EXPECT_EQ(42, stBattle.timeLeft);
    // 32 alive still lets an enemy in and 33 does not. Two seconds are run because spawns fall on
    // even seconds, and one of any two in a row is even.
    Second(33);
    Second(33);
    EXPECT_EQ(4, stBattle.infinitySpawned);
    stBattle.infinityState = INFINITY_CLEARED;
    Second(0);
    Second(0);
    EXPECT_EQ(4, stBattle.infinitySpawned);
    EXPECT_EQ(40, stBattle.timeLeft);  // the clock stops with the floor
}

// ==================================================================== the battle second
TEST_F(WaveTest, TheBattleSecondCountsClocksAndCooldowns) {
    Hero(8, 1);                  // a hero troop
    Hero(0, 0);
    SetData_TroopSlot(0, 8);
    SetData_TroopSlot(1, 0);
    StageInfo s = MakeStage(BATTLE_DEFENSE, 1440, 0);
    Battle(BATTLE_DEFENSE, s);
    stBattle.troopCooldown[0] = stBattle.troopCooldown[1] = 5;
    stBattle.troopKindOut[8] = 1;  // the slot's hero is on the field
    stBattle.skillCooldown[15] = 2;
    stBattle.skillLock = 3;
    Second(0);
    EXPECT_EQ(1, stBattle.battleSeconds);
    EXPECT_EQ(60, stBattle.goldDropTimer);  // the first minute's window opens at once
    EXPECT_EQ(20, stBattle.goldDropWindow);
    // The cooldown of slot 0 stands still while its hero is out, whereas slot 1 drops from 5 to 4.
    EXPECT_EQ(5, stBattle.troopCooldown[0]);
    EXPECT_EQ(4, stBattle.troopCooldown[1]);
    EXPECT_EQ(1, stBattle.skillCooldown[15]);
    EXPECT_EQ(2, stBattle.skillLock);
    stBattle.troopKindOut[8] = 0;
    stBattle.goldDropWindow = 3;
    // These seconds bring the battle to 60. Cooldowns that run out early stop at 0 and do not go
    // negative, and the drop timer falls from 60 to 1.
    for (int t = 0; t < 59; t++) Second(0);
    EXPECT_EQ(0, stBattle.troopCooldown[0]);
    EXPECT_EQ(0, stBattle.skillCooldown[15]);
    EXPECT_EQ(1, stBattle.goldDropTimer);
    // The window is not counted down by the battle second. It keeps the 3 set above until the
    // timer runs out in the next second and refills it to 20.
    EXPECT_EQ(3, stBattle.goldDropWindow);
    Second(0);
    EXPECT_EQ(20, stBattle.goldDropWindow);

    // A champion that is not casting lifts the skill lock at once.
    Unit* champion = FakeUnit(0);
    pm.champion = champion;
    stBattle.skillLock = 9;
    // Action 27 counts as casting, so the lock just loses its usual one per second; with action 26
    // it drops from 8 straight to 0.
    champion->avt.action = 27;
    Second(0);
    EXPECT_EQ(8, stBattle.skillLock);
    champion->avt.action = 26;
    Second(0);
    EXPECT_EQ(0, stBattle.skillLock);
}

}  // namespace
