// tower_test.cpp - flag towers on a 1920-pixel lane with a boss kind and the
// champion built in the test: placement per battle type, damage and its guards,
// planting flags over flags and the command capacity, the mop-up collapse, the
// content of broken boxes, a defense battle lost with its gate, the endless chest
// and the flag menu's buttons.
#include <string.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "actors/motion.h"
#include "actors/player.h"
#include "actors/tables.h"
#include "actors/unit.h"
#include "battle/effect.h"
#include "battle/fog.h"
#include "battle/hud.h"
#include "battle/item.h"
#include "battle/magic.h"
#include "battle/stage.h"
#include "battle/tower.h"
#include "battle/troops.h"
#include "graphics/draw.h"
#include "host/gamestate.h"
#include "host/touch.h"
#include "progression/dialog.h"
#include "progression/progress.h"
#include "resources/motfile.h"
#include "support/scenario.h"
#include "support/test_support.h"
#include "world/map.h"
#include "world/sort.h"
#include "writer/avtwriter.h"

namespace {

// MOTION is also the number in the package file name avt_1.mot that SetUp writes, so the two must
// change together. TOP is the lane's upper edge: MakeTower takes a y that includes it, while z
// counts from it, so a tower made at TOP + 120 is reached by a Striker at depth 120.
enum { MOTION = 1, BOSS_KIND = 5, MAP_W = 1920, TOP = 266, LANE_H = 240 };

// Builds the smallest motion set the tests need: one frame, looping animations and one empty
// skill. The animation table has 11 entries because the highest index used is 10.
Bytes TestMotionSet() {
    AvtMotion m;
    m.frames = {AvtFrame{{{-10, -60, 20, 60, -6, 12}}, {}, {{2, 0, 0, -20, 0, 0}}}};
    m.anims.resize(11);
    AddLoopAnims(&m, {0, 3, 10}, 4);
    m.skills = {MakeEmptySkill()};
    return OnePictureSet(m);
}

// Only the address of this int is used, to give pDrawLayer a value that is not null. It is no real
// HostLayer, so nothing may read or write through that pointer.
int drawLayerStandIn;

// An attacker whose hit box covers (x, depth z) on the lane.
GameObj Striker(float x, float z) {
    // The braces zero every field not set below, so the striker carries no stray state into the
    // collision check.
    GameObj o{};
    o.x = x;
    o.y = TOP;
    o.z = z;
    o.hitCount = 1;
    o.hit[0] = ObjBox{-8, -60, -8, 8, 0, 8};
    return o;
}

// Returns pointers into the stTower pool itself, in pool order, so a test can read and change the
// real towers. Callers that take element 0 directly rely on at least one such tower being live.
// Ask again after planting or removing, since the list is not updated.
std::vector<Tower*> Live(int kind) {
    std::vector<Tower*> out;
    for (Tower& t : stTower)
        if (t.live && t.kind == kind) out.push_back(&t);
    return out;
}

}  // namespace

// Fixture that builds a battle without loading a real stage: the tables hold one hero and one
// enemy row, and Battle fills the battle record directly. Tests then place towers with SetTower or
// MakeTower and advance them by calling DoTowerAll by hand, one call for each frame.
class TowerTest : public HalvoranTest {
protected:
    void SetUp() override {
        HalvoranTest::SetUp();
        UsePrivatePackage();
        Bytes set = TestMotionSet();
        ASSERT_TRUE(PutPackageFile("avt_1.mot", set));
        InitTextureRegistry();
        pDrawLayer = reinterpret_cast<HostLayer*>(&drawLayerStandIn);
        InitField();     // the battle pools, as a new field clears them
        InitTowerAll();
        InitFogAll();
        InitPlayer();
        // Both tables are emptied first, so the champion and the boss kind are the only valid rows
        // and no shipped balance value can sway a result.
        memset(dbHeros, 0, sizeof dbHeros);
        memset(dbEnemy, 0, sizeof dbEnemy);
        // The cast makes this a list of int. Another hero kind can be added to the braces and gets
        // the same row.
        for (int kind : {(int)KIND_CHAMPION}) {
            HeroRow& r = dbHeros[kind];
            r.valid = 1;
            r.motion = MOTION;
            r.life = 300;
            r.range = 40;
            r.speed = 2;
        }
        EnemyRow& e = dbEnemy[BOSS_KIND];
        e.valid = 1;
        e.motion = MOTION;
        e.life = 500;
        e.range = 40;

        swTY = TOP;
        swTH = LANE_H;
        swMapW = MAP_W;
        g.gameState = GS_PLAY;
        dtm = ProgressRecord{};
        // World 1, stage 4 is the stage whose clear record the box test sets to change the gold
        // amount.
        dtm.worldIndex = 1;
        dtm.stageIndex = 4;
        // Level 3 gives the troop capacity of 3 that the flag tests count from: a +1 flag makes 4,
        // a +8 flag makes 11.
        SetData_SkillLevel(COMMAND_SKILL, 3);
        Battle(BATTLE_DEFENSE);
    }
    void TearDown() override {
        ResetAvtMotDB();
        pDrawLayer = nullptr;
        HalvoranTest::TearDown();
    }
    // The battle record as the battle set-up leaves it for a battle type.
    static void Battle(int type) {
        // Integer division: (1920 - 128) / 48 is 37, with the remainder dropped.
        SetFightLane(type, (MAP_W - 128) / 48);
        // This gives 1760 for an endless battle and 1824 for the other types.
        stBattle.frontLineX = type == BATTLE_INFINITY ? MAP_W - 160 : MAP_W - 96;
        stBattle.stage.gateLife = 900;
        stBattle.stage.bossKind = BOSS_KIND;
        stBattle.infinityBossKind = BOSS_KIND;
        // The placement test expects exactly this many bosses in the endless battle.
        stBattle.infinityBossCount = 2;
        SetTroops();
    }
    // The champion standing at (x, depth z), present on the field.
    static Unit* Champion(float x, float z) {
        // The champion is made once and then only moved, so a test can call this again to walk it
        // elsewhere. The spot it stands on is worked out by the next DoTowerAll, not here.
        if (!pm.champion) pm.champion = MakePlayer();
        Unit* c = pm.champion;
        c->live = 1;
        c->avt.obj.x = x;
        c->avt.obj.z = z;
        return c;
    }
    static int Bosses() {
        int n = 0;
        for (Unit& u : stUnit) n += u.active && u.boss;
        return n;
    }
    static int Drops(int kind, int lo, int hi) {
        int n = 0;
        // Both ends of the value range count, which lets a test check random amounts as well as
        // fixed ones.
        for (DropRec& d : DropItem) n += d.used && d.kind == kind && d.value >= lo && d.value <= hi;
        return n;
    }
    // Moves the battle clock as well as the towers. A plain DoTowerAll is another frame within the
    // same second and does not run down a wreck's time.
    static void NextSecond() {
        stBattle.battleSeconds++;
        DoTowerAll();
    }
};

// ==================================================================== placement
TEST_F(TowerTest, SetTowerPlacesGatesSpotsBoxesAndBossesByBattleType) {
    // A tuple brings its own ordering and equality, which the sort and the comparison below depend
    // on.
    typedef std::tuple<int, int, int, int> T;  // kind, team, x, depth
    enum { SPOT = 0, GATE = 1, EGATE = 20, BOX = 26, CHEST = 27 };
    std::vector<T> lane = {{GATE, 0, 64, 0}, {SPOT, 0, 264, 104}, {SPOT, 0, 960, 104}, {SPOT, 0, 1440, 104}};
    // Depth -1 stands for either of the two depths a box may have; the loop below checks the real
    // depth before replacing it.
    std::vector<T> boxes = {{BOX, 1, 720, -1}, {BOX, 1, 1200, -1}, {BOX, 1, 1680, -1}};
    struct Case {
        int type, laneWidth;
        // The expected towers are the parts joined together, so the common lane and box lists are
        // written only once.
        std::vector<std::vector<T>> parts;
        int bosses;
    } cases[] = {
        {BATTLE_DEFENSE, 0, {lane, boxes}, 0},
        {BATTLE_CHAMPION, 0, {lane}, 1},
        {BATTLE_ATTACK, 0, {lane, boxes, {{EGATE, 1, 1856, 104}}}, 1},
        {BATTLE_ATTACK, 2016, {lane, boxes, {{EGATE, 1, 1856, 104}, {SPOT, 0, 1696, 104}}}, 1},
        {BATTLE_INFINITY, 0,
         {{{SPOT, 1, 1636, 88}, {SPOT, 0, 284, 88}, {CHEST, 0, 960, 16}, {SPOT, 0, 960, 104},
           {SPOT, 0, 1440, 104}},
          boxes},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Without this the bosses of the previous case would still be counted.
        FreeUnitAll();
        Battle(c.type);
        // Set after Battle so that the set-up cannot overwrite it. Zero keeps the width Battle
        // left; 2016 brings the additional spot at 1696.
        if (c.laneWidth) stBattle.laneWidth = c.laneWidth;
        SetTower();
        std::vector<T> want, got;
        for (const auto& p : c.parts) want.insert(want.end(), p.begin(), p.end());
        for (const Tower& t : stTower) {
            if (!t.live) continue;
            int depth = (int)t.obj.z;
            if (t.kind == BOX) {
                // A box stands near one edge of the lane, at 16 or at 240 - 16 = 224.
                EXPECT_TRUE(depth == 16 || depth == LANE_H - 16) << depth;
                depth = -1;
            }
            got.push_back(T{t.kind, t.team, (int)t.obj.x, depth});
        }
        // Both lists are sorted because the order of towers in the pool is not part of what is
        // tested. The exact match also shows that no tower of the previous case is left over.
        std::sort(want.begin(), want.end());
        std::sort(got.begin(), got.end());
        EXPECT_EQ(want, got);
        EXPECT_EQ(c.bosses, Bosses());
    }
    // The player's gate always has 200 life; the enemy gate the stage's.
    EXPECT_TRUE(Live(EGATE).empty());
    Battle(BATTLE_ATTACK);
    SetTower();
    EXPECT_FLOAT_EQ(200, Live(GATE)[0]->maxLife);
    EXPECT_FLOAT_EQ(900, Live(EGATE)[0]->life);
    EXPECT_FLOAT_EQ(100, Live(BOX)[0]->life);
}

// ==================================================================== damage
TEST_F(TowerTest, DamageHonoursTheHitGuardExceptUnderConstruction) {
    // The first argument is the team and the second the kind. CheckColTowerCol's first argument
    // likewise names the team whose towers can be hit, not the striker's own.
    Tower* flag = MakeTower(0, 2, 500, TOP + 120, 0);
    Tower* built = MakeTower(1, 22, 800, TOP + 120, 0);
    Tower* spot = MakeTower(0, 0, 1100, TOP + 120, 0);
    Tower* gate = MakeTower(0, 1, 64, TOP, 1);
    ASSERT_TRUE(flag && built && spot && gate);
    built->building = 1;
    GameObj atFlag = Striker(500, 120), atBuilt = Striker(800, 120);

    // Zero damage reports no hit and starts no guard: the real hit three lines on still lands.
    EXPECT_EQ(nullptr, CheckColTowerCol(0, &atFlag, 0, nullptr));
    EXPECT_EQ(nullptr, CheckColTowerCol(1, &atFlag, 10, nullptr));  // wrong side
    EXPECT_EQ(nullptr, CheckColTowerCol(0, &atFlag, 10, gate));      // not the tower asked for
    EXPECT_EQ(flag, CheckColTowerCol(0, &atFlag, 10, nullptr));
    EXPECT_FLOAT_EQ(190, flag->life);
    EXPECT_EQ(nullptr, CheckColTowerCol(0, &atFlag, 10, nullptr));   // guarded for 2 frames
    // The guard runs down in DoTowerAll. After one update the flag still refuses the hit, after
    // the second it takes it.
    DoTowerAll();
    EXPECT_EQ(nullptr, CheckColTowerCol(0, &atFlag, 10, nullptr));
    DoTowerAll();
    EXPECT_EQ(flag, CheckColTowerCol(0, &atFlag, 10, nullptr));
    EXPECT_FLOAT_EQ(180, flag->life);

    // Under construction: 1.5 times the damage, every frame.
    for (int i = 0; i < 3; i++) EXPECT_EQ(built, CheckColTowerCol(1, &atBuilt, 10, nullptr));
    // Three hits of 10 at 1.5 times make 45, with no DoTowerAll between them, so the guard plays
    // no part.
    EXPECT_FLOAT_EQ(300 - 45, built->life);

    // Spots cannot be hit; a hit on the player's gate raises the warning.
    GameObj atSpot = Striker(1100, 120), atGate = Striker(64, 120);
    EXPECT_EQ(nullptr, CheckColTowerCol(0, &atSpot, 10, nullptr));
    // The hits on the flag and on the enemy tower have not raised the warning either.
    EXPECT_EQ(0, stBattle.warningFrames);
    EXPECT_EQ(gate, CheckColTowerCol(0, &atGate, 500, nullptr));
    EXPECT_FLOAT_EQ(0, gate->life);  // never below 0
    EXPECT_EQ(24, stBattle.warningFrames);
}

// ==================================================================== flags
TEST_F(TowerTest, APlantedFlagReplacesTheFlagOnItsSpot) {
    SetTower();
    Tower* spot = Live(0)[0];
    // Being 20 pixels off the spot still counts as standing on it; 200 pixels, further down, does
    // not.
    Champion(spot->obj.x + 20, spot->obj.z);
    AddData_TotalGold(1000);
    // BuildTower needs pm.standSpot, which this update sets from the champion's position.
    DoTowerAll();
    ASSERT_EQ(spot, pm.standSpot);

    // The argument is a place in the flag bar, not a tower kind: 0, 1 and 2 plant kinds 2, 3 and
    // 4. Capacity goes from 3 to 4.
    EXPECT_EQ(1, BuildTower(0));  // command flag lv1: +1
    ASSERT_EQ(1u, Live(2).size());
    EXPECT_EQ(Live(2)[0]->index, spot->builtTower);
    EXPECT_EQ(4, stBattle.troopCapacity);
    // The old flag's bonus is taken back before the new one counts: 4 - 1 + 4 = 7.
    EXPECT_EQ(1, BuildTower(1));  // lv2 over it: +4 in all, not +5
    EXPECT_TRUE(Live(2).empty());
    ASSERT_EQ(1u, Live(3).size());
    // The spot must follow the replacement, otherwise it would keep the index of a flag that is
    // gone.
    EXPECT_EQ(Live(3)[0]->index, spot->builtTower);
    EXPECT_FLOAT_EQ(Live(3)[0]->obj.z, spot->obj.z);
    EXPECT_EQ(7, stBattle.troopCapacity);
    EXPECT_FLOAT_EQ(7, stBattle.troopPoints);
    EXPECT_EQ(1000 - 50 - 180, GetData_TotalGold());

    // Again the old bonus goes first: 7 - 4 + 8 = 11.
    EXPECT_EQ(1, BuildTower(2));  // lv3: +8
    EXPECT_EQ(11, stBattle.troopCapacity);

    // Refused without enough gold, outside the bar, and away from a spot.
    AddData_TotalGold(100 - GetData_TotalGold());
    EXPECT_EQ(0, BuildTower(4));  // heal flag lv2 costs 220
    EXPECT_EQ(1, IsSelect());     // and the dialog says why
    EXPECT_STREQ("Insufficient war funds. I should get more funds.", SelMenu.message);
    swKey = SELECT_YES_KEY;       // either answer only closes it
    EXPECT_EQ(1, KeySelect());
    EXPECT_EQ(0, IsSelect());
    // 64 is a button code of the flag menu, far beyond the bar's own numbering, so it is refused
    // as an index.
    EXPECT_EQ(0, BuildTower(64));
    Champion(spot->obj.x + 200, spot->obj.z);
    DoTowerAll();
    EXPECT_EQ(0, BuildTower(0));
    // None of the refused attempts took gold, and the lines below show that flag and capacity were
    // left alone too.
    EXPECT_EQ(100, GetData_TotalGold());
    EXPECT_EQ(11, stBattle.troopCapacity);
    EXPECT_EQ(1u, Live(4).size());
}

TEST_F(TowerTest, ALostCommandFlagTakesItsTroopsBackDownToTheCommandLevel) {
    Tower* flag = MakeTower(0, 4, 500, TOP + 120, 0);  // lv3: +8
    ASSERT_NE(nullptr, flag);
    EXPECT_EQ(11, stBattle.troopCapacity);
    // The points are capped at the new capacity rather than lowered by the bonus: 9 becomes 3, not
    // 9 - 8 = 1.
    stBattle.troopPoints = 9;  // two points in use
    flag->life = 0;
    DoTowerAll();
    EXPECT_FALSE(flag->live);
    EXPECT_EQ(3, stBattle.troopCapacity);
    EXPECT_FLOAT_EQ(3, stBattle.troopPoints);

    // Capacity from elsewhere that is gone already: the command level is the floor.
    flag = MakeTower(0, 3, 500, TOP + 120, 0);  // lv2: +4
    // Taking 4 from 5 would leave 1, so the floor lifts the capacity to 3. The single point is
    // already below that and stays as it is.
    stBattle.troopCapacity = 5;
    stBattle.troopPoints = 1;
    DelTower(flag);
    EXPECT_EQ(3, stBattle.troopCapacity);
    EXPECT_FLOAT_EQ(1, stBattle.troopPoints);
}

// ==================================================================== mop-up
TEST_F(TowerTest, MopUpCollapsesEnemyTowersIntoWrecksThatFreeTheirSpot) {
    Tower* spot = MakeTower(0, 0, 960, TOP + 104, 0);
    Tower* fire = MakeTower(1, 23, 960, TOP + 104, 0);
    Tower* ice = MakeTower(1, 24, 1200, TOP + 104, 0);
    Tower* box = MakeTower(1, 26, 720, TOP + 16, 0);
    Tower* egate = MakeTower(1, 20, 1856, TOP + 104, 1);
    Tower* flag = MakeTower(0, 5, 400, TOP + 104, 0);
    ASSERT_TRUE(spot && fire && ice && box && egate && flag);
    // Links the spot to the fire tower by hand, as planting would, so that its release can be
    // watched.
    spot->builtTower = fire->index;
    // An update before the mop-up shows that the towers keep their life until the phase changes.
    DoTowerAll();
    EXPECT_FLOAT_EQ(300, fire->life);

    stBattle.battlePhase = PHASE_MOPUP;
    DoTowerAll();
    // Only the enemy's fighting towers collapse. The box and the enemy gate are on the same team
    // but are spared, as is the player's flag.
    for (Tower* t : {fire, ice}) {
        EXPECT_TRUE(t->live);
        EXPECT_FLOAT_EQ(0, t->life);
        EXPECT_EQ(30, t->wreckSeconds);
    }
    EXPECT_FLOAT_EQ(100, box->life);
    EXPECT_FLOAT_EQ(900, egate->life);
    EXPECT_FLOAT_EQ(200, flag->life);
    // A wreck still occupies its spot; the link is released only when the wreck disappears.
    EXPECT_EQ(fire->index, spot->builtTower);

    // Runs 29 seconds, which leaves the wreck on its last one; the next call is the thirtieth and
    // removes it.
    for (int s = 1; s < 30; s++) NextSecond();
    EXPECT_TRUE(fire->live);
    NextSecond();
    EXPECT_FALSE(fire->live);
    EXPECT_FALSE(ice->live);
    // -1 marks a spot with nothing built on it.
    EXPECT_EQ(-1, spot->builtTower);
    EXPECT_TRUE(box->live && egate->live && flag->live);
}

// ==================================================================== boxes
TEST_F(TowerTest, ABrokenBoxDropsItsContentOnce) {
    // lo and hi bound the value of each single drop, while count is the number of drops.
    struct Case {
        int content, clearedBefore, kind, count, lo, hi;
    } cases[] = {
        {1, 0, DROP_HEALTH, 10, 50, 50},
        {2, 0, DROP_SPIRIT, 15, 20, 20},
        {3, 0, DROP_GOLD, 10, 1, 9},
        {3, 1, DROP_GOLD, 10, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content * 10 + c.clearedBefore);
        InitDropItemAll();
        InitTowerAll();
        // Uses the same world and stage as SetUp. A stored 150 counts as cleared before and lowers
        // the gold from 1..9 to 1..4 a drop; a stored 1 does not.
        SetData_StageClearStar(1, 4, c.clearedBefore ? 150 : 1);
        Tower* box = MakeTower(1, 26, 720, TOP + 16, 0);
        ASSERT_NE(nullptr, box);
        box->boxContent = c.content;
        box->life = 0;
        DoTowerAll();
        // The second update would double the drops if the opened box were still treated as freshly
        // broken.
        DoTowerAll();
        EXPECT_EQ(c.count, Drops(c.kind, c.lo, c.hi));
        // Counting every used drop as well shows that nothing of another kind or value came out.
        int all = 0;
        for (DropRec& d : DropItem) all += d.used;
        EXPECT_EQ(c.count, all);
        // Unlike a fallen flag, a broken box stays in the pool and only changes its state and
        // picture.
        EXPECT_TRUE(box->live);
        EXPECT_EQ(TOWER_STATE_OPENED, box->state);
        EXPECT_EQ(98, box->db.sprite);
    }
}

// ==================================================================== the gate
TEST_F(TowerTest, ADefenseBattleIsLostWhenItsGateFalls) {
    SetTower();
    Champion(600, 120);
    DoTowerAll();
    // This is the life of the player's gate tower, copied by DoTowerAll, and not the 900 that
    // Battle sets for the enemy gate.
    EXPECT_FLOAT_EQ(200, stBattle.gateLife);
    EXPECT_FLOAT_EQ(200, stBattle.gateLifeMax);
    EXPECT_EQ(0, IsBattleGameOver());

    Tower* gate = Live(1)[0];
    GameObj atGate = Striker(64, 120);
    int hits = 0;
    // One strike is tried each frame and the hit guard turns some away, so only those that land
    // are counted. The limit of 200 frames keeps the loop finite if the gate never falls.
    for (int frame = 0; frame < 200 && gate->live; frame++) {
        hits += CheckColTowerCol(0, &atGate, 30, nullptr) != nullptr;
        DoTowerAll();
    }
    // Six hits take 180 and leave 20; the seventh brings the life to 0.
    EXPECT_EQ(7, hits);  // 200 life, 30 a hit
    EXPECT_TRUE(Live(1).empty());
    EXPECT_FLOAT_EQ(0, stBattle.gateLife);
    EXPECT_EQ(1, IsBattleGameOver());
}

// ==================================================================== the endless chest
TEST_F(TowerTest, TheEndlessChestOpensOnAClearedFloorAndReleasesTheExit) {
    Battle(BATTLE_INFINITY);
    Tower* chest = MakeTower(0, 27, 960, TOP + 16, 0);
    ASSERT_NE(nullptr, chest);
    pm.exitLock = 1;
    GameObj atChest = Striker(960, 16);
    DoTowerAll();
    // The chest starts on team 0, so a strike aimed at team 1 towers misses it until the floor is
    // cleared and DoTowerAll changes its team.
    EXPECT_EQ(nullptr, CheckColTowerCol(1, &atChest, 10, nullptr));  // still the player's
    stBattle.infinityState = 2;                                     // floor cleared
    DoTowerAll();
    EXPECT_EQ(1, chest->team);
    EXPECT_EQ(chest, CheckColTowerCol(1, &atChest, 10, nullptr));
    EXPECT_EQ(1, chest->chestStep);
    EXPECT_FLOAT_EQ(1, chest->life);  // a hit only starts the opening
    DoTowerAll();
    EXPECT_EQ(0, pm.exitLock);

    // 80 frames of progress, 24 of shaking, then it bursts and drops its reward once.
    for (int f = 0; f < 80 + 23; f++) DrawTower(chest->index);
    EXPECT_EQ(2, chest->chestStep);
    EXPECT_FLOAT_EQ(1, chest->life);
    DrawTower(chest->index);
    EXPECT_FLOAT_EQ(0, chest->life);
    DoTowerAll();
    DoTowerAll();
    EXPECT_EQ(TOWER_STATE_OPENED, chest->state);
    EXPECT_TRUE(chest->live);
    int drops = 0;
    for (DropRec& d : DropItem) drops += d.used;
    // The reward is random and may be nothing, hence at most one drop instead of exactly one.
    EXPECT_LE(drops, 1);

    // The reward: nothing 30 times in 100, else a troop item or 1..9 of a reward
    // whose amount grows with the saved floor.
    dtm.lastFloor = 12;
    int none = 0;
    for (int i = 0; i < 400; i++) {
        // Emptying the pool each time guarantees that a new drop lands in entry 0, the only one
        // read below.
        InitDropItemAll();
        MakeRandomBoxItem(960, TOP, 16);
        const DropRec& d = DropItem[0];
        if (!d.used) {
            none++;
            continue;
        }
        EXPECT_EQ(DROP_REWARD, d.kind);
        // Items from 11 to 17 are troop items and come singly; the others are rewards whose amount
        // lies between 6 and 11 at floor 12.
        if (d.item >= 11) {
            EXPECT_LE(d.item, 17);
            EXPECT_EQ(1, d.value);
        } else {
            EXPECT_GE(d.item, 1);
            EXPECT_LE(d.item, 9);
            EXPECT_GE(d.value, 6);
            EXPECT_LE(d.value, 11);
        }
    }
    // 30 in 100 of 400 tries is 120. The spread of such a count is about 9, so a margin of 40
    // makes a chance failure very unlikely.
    EXPECT_NEAR(120, none, 40);
}

// ==================================================================== the flag menu
TEST_F(TowerTest, TheFlagMenuOffersItsKindsAndItsBarSlidesInAndOut) {
    SetTower();
    // Exactly on the first lane spot, which has no flag yet.
    Champion(264, 104);
    DoTowerAll();
    // Sorted, so the tests depend on which buttons are offered and not on the order they are
    // registered in.
    auto keys = [] {
        std::vector<int> out;
        for (const MBtnRegion& b : MBtn)
            if (b.used) out.push_back(b.key);
        std::sort(out.begin(), out.end());
        return out;
    };
    // On a free spot with the bar closed: only the flag button.
    InitMBtn();
    DrawBattleUI_TowerMenu(0);
    EXPECT_EQ(std::vector<int>{25}, keys());
    EXPECT_EQ(1, stBattle.towerButtonShown);

    // The bar slides open over 8 frames and offers codes 64..75.
    stBattle.towerBarOpen = 1;
    for (int f = 0; f < 8; f++) {
        // The button list is emptied before each drawing, so the check after the loop sees the
        // last frame's buttons only.
        InitMBtn();
        DrawBattleUI_TowerMenu(0);
    }
    EXPECT_EQ(8, pm.flagBarStep);
    std::vector<int> bar;
    for (int k = 64; k <= 75; k++) bar.push_back(k);
    EXPECT_EQ(bar, keys());

    // Away from every spot the bar slides shut and closes itself.
    Champion(600, 120);
    DoTowerAll();
    // The bar moves one step with each drawing, so eight calls bring it from 8 back to 0, and
    // towerBarOpen is cleared without any key being pressed.
    for (int f = 0; f < 8; f++) DrawBattleUI_TowerMenu(0);
    EXPECT_EQ(0, pm.flagBarStep);
    EXPECT_EQ(0, stBattle.towerBarOpen);
    EXPECT_EQ(0, stBattle.towerButtonShown);
}
