// player_test.cpp - the champion on a small battlefield built in the test: making
// it, the walk-in, targets from taps on the field, following a held finger, the
// combo cycle, slot skills with an aimed cast, revival timing and the sound helper.
// Touches go through the touch layer as the engine delivers them; battle frames run
// the champion, the units and their drawing in the battle's order.
#include <math.h>
#include <string.h>

#include <filesystem>
#include <string>
#include <vector>

#include "actors/avatar.h"
#include "actors/behaviour.h"
#include "actors/motion.h"
#include "actors/player.h"
#include "actors/tables.h"
#include "actors/unit.h"
#include "battle/effect.h"
#include "battle/fog.h"
#include "battle/item.h"
#include "battle/stage.h"
#include "battle/tower.h"
#include "graphics/draw.h"
#include "graphics/sound.h"
#include "host/gamestate.h"
#include "host/host.h"
#include "host/touch.h"
#include "progression/progress.h"
#include "support/bytes.h"
#include "support/test_support.h"
#include "world/camera.h"
#include "world/map.h"
#include "world/sort.h"
#include "writer/avtwriter.h"
#include "writer/motwriter.h"

namespace {
// A motion set without pictures: one empty image group.
std::vector<std::vector<ImageDesc>> NoImages() { return std::vector<std::vector<ImageDesc>>(1); }

enum { CHAMP_MOTION = 100, FOE_MOTION = 200, HERO_ROW = 168, ENEMY_ROW = 112 };
enum { COMBO_ANIM = 30, AIM_SKILL = 5, PLAIN_SKILL = 4, AIM_ANIM = 34, PLAIN_ANIM = 35 };
enum { BASE_LIFE = 200, LIFE_STEP = 20, BASE_ATT = 20, BASE_SPIRIT = 100 };

void Set32(Bytes* b, size_t at, int32_t v) {
    for (int i = 0; i < 4; i++) (*b)[at + i] = (uint8_t)((uint32_t)v >> (8 * i));
}

// Hero row 12, the champion: range 60, attack interval 12, skills from record 0.
Bytes HeroTable() {
    Bytes t(13 * HERO_ROW, 0);
    size_t r = 12 * HERO_ROW;
    t[r] = 1;
    Set32(&t, r + 96, CHAMP_MOTION);
    Set32(&t, r + 104, 1);
    Set32(&t, r + 112, BASE_LIFE);
    Set32(&t, r + 116, LIFE_STEP);
    Set32(&t, r + 120, BASE_ATT);
    Set32(&t, r + 124, 10);
    Set32(&t, r + 132, 60);
    Set32(&t, r + 136, 12);
    Set32(&t, r + 140, 8);
    Set32(&t, r + 148, BASE_SPIRIT);
    return t;
}

// Enemy kind 0: a dummy with much life that never strikes or walks.
Bytes EnemyTable() {
    Bytes t(ENEMY_ROW, 0);
    t[0] = 1;
    Set32(&t, 52, FOE_MOTION);
    Set32(&t, 72, 5000);
    Set32(&t, 76, 40);
    Set32(&t, 80, 1);
    Set32(&t, 84, 50);
    Set32(&t, 92, -1);
    return t;
}

Bytes TableMot(const Bytes& table) {
    Bytes entries[MOT_WRITE_ENTRIES];
    entries[MOT_ENTRY_TABLE] = table;
    Bytes out;
    EXPECT_EQ(1, MakeMotFile(entries, &out));
    return out;
}

AvtAnim Anim(const std::vector<int>& frames, int next) {
    AvtAnim a;
    a.present = 1;
    a.next = next;
    for (int f : frames) a.frames.push_back({f, 0, 0, 0, 0});
    return a;
}

// The champion's set: frame 1 has a hit box 0..50 in front. Combo skills 0..2
// strike with it; combo skill 3 has no hit frame (it always misses). Skill 4 is a
// plain cast, skill 5 waits for an aiming tap.
Bytes ChampionSet() {
    AvtMotion m;
    AvtFrame stand, hit;
    stand.body.push_back({-10, -60, 20, 60, -8, 16});
    hit.body = stand.body;
    hit.hit.push_back({-50, -50, 50, 40, -12, 36});
    m.frames = {stand, hit};
    m.anims.resize(36);
    for (int a : {0, 1, 2, 18, 25, 27}) m.anims[a] = Anim({0}, 0);
    m.anims[3] = Anim({0, 0, 0, 0}, 3);
    m.anims[11] = Anim({0, 0, 0, 0}, 11);
    m.anims[6] = Anim({0, 0}, 0);
    m.anims[10] = Anim({0, 0, 0}, 10);
    for (int k = 0; k < 3; k++) m.anims[COMBO_ANIM + k] = Anim({0, 1, 0, 0}, 0);
    m.anims[COMBO_ANIM + 3] = Anim({0, 0, 0, 0}, 0);
    m.anims[AIM_ANIM] = Anim({0, 0}, 0);
    m.anims[PLAIN_ANIM] = Anim({0, 0}, 0);
    for (int i = 0; i < 6; i++) {
        AvtSkill s = MakeEmptySkill();
        SetSkillField(&s, 32, 2, i < 4 ? COMBO_ANIM + i : (i == AIM_SKILL ? AIM_ANIM : PLAIN_ANIM));
        if (i == AIM_SKILL) {
            SetSkillField(&s, 26, 2, SKILL_USE_AIM);
            SetSkillField(&s, 48, 4, 20);
            SetSkillField(&s, 56, 4, 3);
        } else if (i == PLAIN_SKILL) {
            SetSkillField(&s, 48, 4, 10);
            SetSkillField(&s, 56, 4, 5);
        }
        m.skills.push_back(s);
    }
    Bytes out;
    EXPECT_EQ(1, MakeAvtMotFile(m, NoImages(), &out));
    return out;
}

Bytes FoeSet() {
    AvtMotion m;
    AvtFrame stand;
    stand.body.push_back({-10, -60, 20, 60, -8, 16});
    m.frames = {stand};
    m.anims.resize(19);
    for (int a : {0, 1, 2, 3, 18}) m.anims[a] = Anim({0}, a == 3 ? 3 : 0);
    m.anims[6] = Anim({0, 0}, 0);
    m.anims[10] = Anim({0, 0}, 10);
    Bytes out;
    EXPECT_EQ(1, MakeAvtMotFile(m, NoImages(), &out));
    return out;
}
}  // namespace

class PlayerTest : public HalvoranTest {
protected:
    void SetUp() override {
        HalvoranTest::SetUp();
        UsePrivatePackage();
        Package("play.mot", TableMot(HeroTable()));
        Package("menu.mot", TableMot(EnemyTable()));
        Package("avt_100.mot", ChampionSet());
        Package("avt_200.mot", FoeSet());

        InitHeroInfo();
        InitField();     // the battle pools, as a new field clears them
        InitTowerAll();
        InitFogAll();
        pm = PlayerRecord{};
        dtm = ProgressRecord{};
        InitPlayerSlots();

        scrWidth = 480;
        scrHeight = 320;
        SetZoom(1);
        swMapW = 1920;
        swMapH = 640;
        swTY = 266;
        swTH = 240;
        stBattle.battleType = BATTLE_DEFENSE;
        stBattle.battlePhase = PHASE_FIGHT;
        stBattle.laneTop = swTY;
        stBattle.laneHeight = 240;
        stBattle.gateZoneWidth = 128;
        stBattle.cellWidth = 48;
        stBattle.cellHeight = 60;
        stBattle.frontLineX = swMapW - 96;
        g.gameState = GS_PLAY;
        SetCam(nullptr, scrWidth, scrHeight, 0, 0, swMapW, swMapH);
    }
    void TearDown() override {
        ResetAvtMotDB();
        HalvoranTest::TearDown();
    }
    void Package(const std::string& name, const Bytes& b) {
        ASSERT_TRUE(PutPackageFile(name, b));
    }

    // The champion made and already on the field; the view over the lane.
    Unit* Champion() {
        SetPlayer();
        EXPECT_NE(nullptr, pm.champion);
        stBattle.championEntered = 1;
        SetCamPos(0, 226);
        return pm.champion;
    }
    Unit* Foe(float x, float z) {
        Unit* u = MakeUnit(1, 0, (int)x, stBattle.laneTop, (int)z, 1, 0);
        EXPECT_NE(nullptr, u);
        u->avt.obj.x = x;
        u->avt.obj.y = (float)swTY;
        u->avt.obj.z = z;
        u->live = 1;  // present, as after its first update
        return u;
    }

    // One battle frame: the champion, the units, then their drawing (which runs
    // down the hit blinks).
    void Step() {
        InitPlayFXFrame();
        DoPlayer();
        DoUnitAll();
        for (int i = 0; i < UNIT_COUNT; i++)
            if (stUnit[i].active) DrawUnit(i);
        swFrame++;
    }

    // A one-finger event through the touch layer; the battle's field handler hands
    // it to TouchPlayer.
    void Field(int phase, float sx, float sy) {
        EngTouch t = {0, sx, sy};
        if (phase == TOUCH_BEGAN)
            TouchBegan(&layer, &t, 1);
        else if (phase == TOUCH_MOVED)
            TouchMoved(&layer, &t, 1);
        else
            TouchEnded(&layer, &t, 1);
    }
    // The screen point of a world point on the lane (world y = ground + depth).
    static float ScreenX(float x) { return x - GetCamX(); }
    static float ScreenY(float depth) { return stBattle.laneTop + depth - GetCamY(); }
    void TapWorld(float x, float depth) {
        Field(TOUCH_BEGAN, ScreenX(x), ScreenY(depth));
        Field(TOUCH_ENDED, ScreenX(x), ScreenY(depth));
    }

    HostLayer layer;
};

// ==================================================================== making
TEST_F(PlayerTest, RemadeChampionHasFullLifeNoSpiritAndTheLevelledStatistics) {
    SetPlayerSkillLevel(0, 3);
    SetPlayerSkillLevel(1, 11);
    SetPlayerSkillLevel(2, 2);
    SetPlayerSlotSkill(0, PLAIN_SKILL);  // before the champion exists: no record yet
    EXPECT_EQ(0, GetPlayerSlotRec(0)->data[32]);
    SetPlayer();
    Unit* c = pm.champion;
    ASSERT_NE(nullptr, c);
    const Avatar& a = c->avt;
    EXPECT_EQ(12, dtm.heroIndex);
    EXPECT_FLOAT_EQ(BASE_LIFE + 2 * LIFE_STEP, a.maxHp);
    EXPECT_FLOAT_EQ(a.maxHp, a.hp);
    EXPECT_FLOAT_EQ(BASE_ATT + 10, a.attMin);  // 20 + 1.0 x 10 levels
    EXPECT_FLOAT_EQ(a.attMin, a.attMax);
    EXPECT_FLOAT_EQ(113, a.maxMp);             // (int) (100 + 13.2)
    EXPECT_FLOAT_EQ(0, a.mp);
    EXPECT_NEAR(0.7, a.mpRegen, 1e-6);
    EXPECT_FLOAT_EQ(8, a.speed);
    EXPECT_FLOAT_EQ(1, a.drawScale);
    EXPECT_FLOAT_EQ(104, a.obj.x);
    EXPECT_FLOAT_EQ(120, a.obj.z);
    EXPECT_FLOAT_EQ((float)swTY, a.obj.y);
    EXPECT_EQ(PLAIN_ANIM, GetPlayerSlotRec(0)->data[32]);  // slot records refreshed

    // Remaking frees the old body: one champion on the field, with no targets.
    pm.targetUnit = Foe(600, 120);
    pm.walkX = 300;
    SetPlayer();
    int champions = 0;
    for (const Unit& u : stUnit) champions += u.active && u.avt.team == 0;
    EXPECT_EQ(1, champions);
    EXPECT_EQ(nullptr, pm.targetUnit);
    EXPECT_FLOAT_EQ(0, pm.walkX);

    // Spirit: regeneration per second, drops up to the maximum.
    DoPlayerSec();
    EXPECT_NEAR(0.7, pm.champion->avt.mp, 1e-6);
    AddPlayerMP(500);
    EXPECT_FLOAT_EQ(113, pm.champion->avt.mp);
}

TEST_F(PlayerTest, ChampionWalksInFromTheLeftEdgeBeforeAnythingElse) {
    SetPlayer();
    Unit* c = pm.champion;
    Foe(200, 120);  // within reach of the gate: ignored during the walk-in
    Step();
    EXPECT_FLOAT_EQ(4, c->avt.obj.x);
    EXPECT_EQ(ACT_WALK, c->avt.action);
    int frames = 1;
    while (!stBattle.championEntered && frames < 100) {
        EXPECT_EQ(nullptr, pm.targetUnit);
        Step();
        frames++;
    }
    EXPECT_EQ(28, frames);  // past 104 at 4 pixels a frame, then back on it
    EXPECT_FLOAT_EQ(104, c->avt.obj.x);
    EXPECT_EQ(ACT_STAND, c->avt.action);
    EXPECT_FLOAT_EQ(0, c->avt.obj.vx);
    Step();
    EXPECT_NE(nullptr, pm.targetUnit);  // now it looks for foes

    // Endless floors enter at depth 80; outside the play state there is no walk-in.
    stBattle = BattleRecord{};
    stBattle.battleType = BATTLE_INFINITY;
    stBattle.laneTop = swTY;
    stBattle.laneHeight = 240;
    stBattle.gateZoneWidth = 128;
    stBattle.cellWidth = 48;
    SetPlayer();
    AI_Player();
    EXPECT_FLOAT_EQ(80, pm.champion->avt.obj.z);
    EXPECT_FLOAT_EQ(0, pm.champion->avt.obj.x);
    g.gameState = GS_HEROMENU;
    SetPlayer();
    AI_Player();
    EXPECT_FLOAT_EQ(104, pm.champion->avt.obj.x);
}

// ==================================================================== taps
TEST_F(PlayerTest, TapOnAnEnemysPictureTargetsItAndTheChampionRunsWalksAndStrikes) {
    Unit* c = Champion();
    Unit* foe = Foe(420, 120);
    TapWorld(420, 90);  // on the body, which is drawn from y + z - 68 to y + z + 8
    ASSERT_EQ(foe, pm.targetUnit);
    EXPECT_EQ(0, pm.hasMoveTarget);

    std::vector<int> gaits;
    float lastX = c->avt.obj.x;
    for (int f = 0; f < 80 && c->avt.action != ACT_ATTACK; f++) {
        Step();
        float dx = c->avt.obj.x - lastX;
        lastX = c->avt.obj.x;
        if (c->avt.action == ACT_RUN && dx > 11) gaits.push_back(ACT_RUN);
        if (c->avt.action == ACT_WALK && fabsf(dx - 8) < 0.01f) gaits.push_back(ACT_WALK);
    }
    ASSERT_FALSE(gaits.empty());
    EXPECT_EQ(ACT_RUN, gaits.front());
    EXPECT_EQ(ACT_WALK, gaits.back());
    ASSERT_EQ(ACT_ATTACK, c->avt.action);
    EXPECT_EQ(COMBO_ANIM, c->avt.anim);
    EXPECT_GE(c->avt.obj.x, 420 - 14 - 60);  // in reach of the target's halved body
    EXPECT_EQ(2, c->avt.obj.dir);
    for (int f = 0; f < 4; f++) Step();
    EXPECT_FLOAT_EQ(5000 - 20, foe->avt.hp);  // one strike at attack 20
}

TEST_F(PlayerTest, TapsSetTargetsTowersAndGroundPointsWithinTheLane) {
    Champion();
    Unit* foe = Foe(600, 120);
    Tower* gate = MakeTower(1, 20, 1000, stBattle.laneTop + 100, 1);
    ASSERT_NE(nullptr, gate);

    SetPlayerTar(300, stBattle.laneTop - 20);  // above the lane: taken at its top
    EXPECT_EQ(1, pm.hasMoveTarget);
    EXPECT_FLOAT_EQ(300, pm.walkX);
    EXPECT_FLOAT_EQ(16, pm.walkZ);
    SetPlayerTar(300, stBattle.laneTop + 400);
    EXPECT_FLOAT_EQ(stBattle.laneHeight - 32, pm.walkZ);
    EXPECT_FLOAT_EQ(300, GetPlayerTarX());

    SetPlayerTar(1000, stBattle.laneTop + 120);
    EXPECT_EQ(gate, pm.targetTower);
    EXPECT_EQ(0, pm.hasMoveTarget);
    EXPECT_FLOAT_EQ(1000, pm.walkX);
    EXPECT_FLOAT_EQ(100, pm.walkZ);
    EXPECT_FLOAT_EQ(100, GetPlayerTarZ());

    SetPlayerTar(600, stBattle.laneTop + 90);
    EXPECT_EQ(foe, pm.targetUnit);
    EXPECT_EQ(nullptr, pm.targetTower);
    EXPECT_FLOAT_EQ(0, pm.walkX);
    EXPECT_FLOAT_EQ(600, GetPlayerTarX());

    // Nothing while the flag bar is open or the champion is down.
    stBattle.towerBarOpen = 1;
    SetPlayerTar(300, stBattle.laneTop + 100);
    EXPECT_EQ(foe, pm.targetUnit);
    stBattle.towerBarOpen = 0;
    stBattle.championDown = 1;
    SetPlayerTar(300, stBattle.laneTop + 100);
    EXPECT_EQ(foe, pm.targetUnit);
    stBattle.championDown = 0;

    // A tap on the bottom bar or before the fight begins does nothing.
    Field(TOUCH_BEGAN, ScreenX(300), (float)(scrHeight - 20));
    Field(TOUCH_ENDED, ScreenX(300), (float)(scrHeight - 20));
    EXPECT_EQ(foe, pm.targetUnit);
    stBattle.battlePhase = PHASE_READY;
    TapWorld(300, 100);
    EXPECT_EQ(foe, pm.targetUnit);
    EXPECT_EQ(0, pm.touching);
}

TEST_F(PlayerTest, ChampionPicksTheNearestFoeItselfAndDropsADeadTarget) {
    Unit* c = Champion();
    Unit* foe = Foe(200, 120);  // within twice its range
    stBattle.towerBarOpen = stBattle.towerPickActive = 1;
    Step();
    EXPECT_EQ(nullptr, pm.targetUnit);  // not while a flag is being picked
    stBattle.towerBarOpen = stBattle.towerPickActive = 0;
    Step();
    EXPECT_EQ(foe, pm.targetUnit);

    foe->avt.hp = 0;
    c->avt.action = ACT_WALK;
    AI_Player();
    EXPECT_EQ(nullptr, pm.targetUnit);
    EXPECT_EQ(ACT_STAND, c->avt.action);
}

// ==================================================================== hold-move
TEST_F(PlayerTest, HeldFingerIsFollowedRunningWhenFarAndReachedExactly) {
    Unit* c = Champion();
    float sx = ScreenX(304), sy = ScreenY(120);
    Field(TOUCH_BEGAN, sx, sy);
    EXPECT_EQ(1, pm.touching);
    EXPECT_EQ(1, pm.hasMoveTarget);
    EXPECT_FLOAT_EQ(304, pm.walkX);
    EXPECT_FLOAT_EQ(120, pm.walkZ);

    bool ran = false, walkedNear = false;
    float lastX = c->avt.obj.x;
    for (int f = 0; f < 40 && c->avt.obj.x != 304; f++) {
        Step();
        float dx = c->avt.obj.x - lastX, left = 304 - c->avt.obj.x;
        lastX = c->avt.obj.x;
        if (c->avt.action == ACT_RUN && fabsf(dx - 12) < 0.01f) ran = true;
        if (ran && c->avt.action == ACT_WALK && left > 0 && left < 120 && fabsf(dx - 8) < 0.01f)
            walkedNear = true;
    }
    EXPECT_TRUE(ran);
    EXPECT_TRUE(walkedNear);
    EXPECT_FLOAT_EQ(304, c->avt.obj.x);
    EXPECT_FLOAT_EQ(120, c->avt.obj.z);
    for (int f = 0; f < 3; f++) Step();
    EXPECT_EQ(ACT_WALK, c->avt.action);  // the finger is still down
    EXPECT_FLOAT_EQ(304, c->avt.obj.x);

    Field(TOUCH_MOVED, sx + 14, sy);  // a drag, then the release
    Field(TOUCH_ENDED, sx + 14, sy);
    EXPECT_EQ(0, pm.touching);
    EXPECT_EQ(ACT_STAND, c->avt.action);
    EXPECT_FLOAT_EQ(0, c->avt.obj.vx);
}

TEST_F(PlayerTest, ReleasedFingerAtTheGoalLetsTheChampionStand) {
    Unit* c = Champion();
    SetPlayerMovTar((int)ScreenX(150), (int)ScreenY(120));
    for (int f = 0; f < 20 && c->avt.obj.x != 150; f++) Step();
    ASSERT_FLOAT_EQ(150, c->avt.obj.x);
    EXPECT_EQ(ACT_WALK, c->avt.action);
    DelPlayerMovTar();  // a tap lifts the finger; the move point goes with it
    SetPlayerTar(170, stBattle.laneTop + 120);
    for (int f = 0; f < 5; f++) Step();
    EXPECT_EQ(ACT_STAND, c->avt.action);
    EXPECT_FLOAT_EQ(170, c->avt.obj.x);
    EXPECT_EQ(0, pm.hasMoveTarget);

    // A finger on the current target keeps the target.
    Unit* foe = Foe(600, 120);
    pm.targetUnit = foe;
    SetPlayerMovTar((int)ScreenX(600), (int)ScreenY(90));
    EXPECT_EQ(foe, pm.targetUnit);
    EXPECT_EQ(0, pm.hasMoveTarget);
    // Not while the view scrolls freely or a skill waits for its aim.
    DelPlayerMovTar();
    SetTouchScroll(1);
    SetPlayerMovTar((int)ScreenX(300), (int)ScreenY(120));
    EXPECT_EQ(0, pm.touching);
    SetTouchScroll(0);
    pm.aimingSlot = 1;
    SetPlayerMovTar((int)ScreenX(300), (int)ScreenY(120));
    EXPECT_EQ(0, pm.touching);
}

// A goal that goes away mid-walk (a move point cleared by a channelled skill, say)
// leaves the champion its velocity; the field's ends still stop it.
TEST_F(PlayerTest, AChampionWithoutAGoalStopsAtTheFieldsEnds) {
    Unit* c = Champion();
    for (int dir : {-1, 1}) {
        SCOPED_TRACE(dir);
        c->avt.obj.x = dir < 0 ? 100.0f : (float)swMapW - 100;
        SetAction(&c->avt, ACT_RUN);
        c->avt.obj.vx = 8.0f * dir;
        DelPlayerTar();
        pm.walkX = pm.walkZ = 0;
        for (int f = 0; f < 40; f++) Step();
        EXPECT_GT(c->avt.obj.x, 0);
        EXPECT_LT(c->avt.obj.x, swMapW);
        EXPECT_FLOAT_EQ(0, c->avt.obj.vx);
        EXPECT_EQ(ACT_STAND, c->avt.action);
    }
}

// ==================================================================== combos
TEST_F(PlayerTest, CombosCycleFourSkillsAndAMissStartsAgainAtTheFirst) {
    Unit* c = Champion();
    c->avt.obj.x = 540;
    Unit* foe = Foe(600, 120);
    pm.targetUnit = foe;

    std::vector<int> combo;
    std::vector<int> standingBefore;
    int standing = 0;
    for (int f = 0; f < 200 && combo.size() < 6; f++) {
        int wasAttacking = c->avt.action == ACT_ATTACK;
        if (!wasAttacking) standing++;
        Step();
        if (!wasAttacking && c->avt.action == ACT_ATTACK) {
            combo.push_back(c->avt.anim - COMBO_ANIM);
            standingBefore.push_back(standing);
            standing = 0;
        }
    }
    // Skills 0..2 hit, skill 3 has no hit frame: the fifth strike is skill 0 again.
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 0, 1}), combo);
    ASSERT_EQ(6u, standingBefore.size());
    EXPECT_EQ(1, standingBefore[0]);  // attack interval 11: strikes as it engages
    for (size_t i = 1; i < standingBefore.size(); i++)
        EXPECT_EQ(12, standingBefore[i]) << "strike " << i;  // then on the 12th frame
    EXPECT_FLOAT_EQ(5000 - 4 * 20, foe->avt.hp);
}

// ==================================================================== slot skills
TEST_F(PlayerTest, AimedSkillWaitsForATapThenCastsTowardsIt) {
    Unit* c = Champion();
    SetPlayerSkillLevel(AIM_SKILL, 3);
    SetPlayerSlotSkill(2, AIM_SKILL);
    c->avt.mp = 50;
    UsePlayerSlotSkill(2);
    EXPECT_EQ(3, pm.aimingSlot);
    EXPECT_FLOAT_EQ(50, c->avt.mp);
    EXPECT_NE(ACT_ATTACK, c->avt.action);

    TapWorld(c->avt.obj.x - 100, 150);
    EXPECT_EQ(0, pm.aimingSlot);
    EXPECT_EQ(0, pm.aimed);
    EXPECT_EQ(0, pm.touching);  // the press did not start a hold-move
    EXPECT_FLOAT_EQ(4, pm.aimX);
    EXPECT_FLOAT_EQ(150, pm.aimZ);
    EXPECT_EQ(-2, c->avt.obj.dir);
    EXPECT_EQ(ACT_ATTACK, c->avt.action);
    EXPECT_EQ(AIM_ANIM, c->avt.anim);
    EXPECT_EQ(3, c->avt.skill.data[20]);
    EXPECT_FLOAT_EQ(30, c->avt.mp);
    EXPECT_EQ(3, stBattle.skillCooldown[2]);
    EXPECT_EQ(2, stBattle.skillLock);
    EXPECT_EQ(0, pm.hasMoveTarget);

    // While casting the lock holds and hits cannot stagger it; standing again, the
    // lock is lifted.
    c->avt.castGuard = 0;
    DoPlayer();
    EXPECT_EQ(4, c->avt.castGuard);
    EXPECT_EQ(2, stBattle.skillLock);
    for (int f = 0; f < 6; f++) Step();
    EXPECT_NE(ACT_ATTACK, c->avt.action);
    EXPECT_EQ(0, stBattle.skillLock);
}

TEST_F(PlayerTest, SlotSkillNeedsSpiritAFreeSlotAndAChampionAbleToCast) {
    struct Case {
        const char* name;
        void (*setup)(Unit*);
        bool casts;
    };
    const Case cases[] = {
        {"ready", [](Unit*) {}, true},
        {"spirit short", [](Unit* c) { c->avt.mp = 9; }, false},
        {"cooling down", [](Unit*) { stBattle.skillCooldown[0] = 1; }, false},
        {"locked", [](Unit*) { stBattle.skillLock = 1; }, false},
        {"stunned", [](Unit* c) { c->avt.abnormal = 64; }, false},
        {"frozen", [](Unit* c) { c->avt.abnormal = 65; }, false},
        {"reviving", [](Unit* c) { c->reviveSeconds = 3; }, false},
        {"empty slot", [](Unit*) { SetPlayerSlotSkill(0, -1); }, false},
    };
    for (const Case& k : cases) {
        stBattle.skillCooldown[0] = stBattle.skillLock = 0;
        Unit* c = Champion();
        SetPlayerSlotSkill(0, PLAIN_SKILL);
        c->avt.mp = 40;
        c->avt.obj.vx = 3;
        k.setup(c);
        float mp = c->avt.mp;
        UsePlayerSlotSkill(0);
        EXPECT_EQ(k.casts, c->avt.anim == PLAIN_ANIM) << k.name;
        EXPECT_EQ(0, pm.aimingSlot) << k.name;
        if (k.casts) {
            EXPECT_FLOAT_EQ(30, c->avt.mp);
            EXPECT_EQ(5, stBattle.skillCooldown[0]);
            EXPECT_FLOAT_EQ(0, c->avt.obj.vx);
        } else {
            EXPECT_FLOAT_EQ(mp, c->avt.mp) << k.name;
        }
    }
}

// ==================================================================== death and revival
TEST_F(PlayerTest, RevivalTakesTenSecondsPerDeathAndCanBeBought) {
    Champion();
    int second = 0;
    auto killAndCount = [&]() {
        pm.champion->avt.hp = 0;
        for (int f = 0; f < 20 && pm.champion->reviveSeconds == 0; f++) Step();
        EXPECT_EQ(1, stBattle.championDown);
        int waited = 0;
        while (stBattle.championDown && waited < 100) {
            stBattle.battleSeconds = ++second;
            Step();
            waited++;
        }
        return waited;
    };
    EXPECT_EQ(10, killAndCount());
    EXPECT_EQ(1, stBattle.deathCount);
    EXPECT_GE(pm.champion->avt.flashA, 46);  // blinking, unhittable
    EXPECT_FLOAT_EQ(104, pm.champion->avt.obj.x);  // remade at the gate
    EXPECT_FLOAT_EQ(pm.champion->avt.maxHp, pm.champion->avt.hp);
    EXPECT_EQ(20, killAndCount());
    EXPECT_EQ(2, stBattle.deathCount);

    // Paid revival ends the countdown at once.
    pm.champion->avt.hp = 0;
    for (int f = 0; f < 20 && pm.champion->reviveSeconds == 0; f++) Step();
    ASSERT_EQ(30, pm.champion->reviveSeconds);
    RevivalPlayer();
    EXPECT_EQ(0, stBattle.championDown);
    EXPECT_EQ(0, pm.champion->reviveSeconds);
    EXPECT_EQ(ACT_STAND, pm.champion->avt.action);
    EXPECT_EQ(48, pm.champion->avt.flashA);
    EXPECT_FLOAT_EQ(0, pm.champion->avt.mp);
}

// ==================================================================== frame duties and sound
TEST_F(PlayerTest, CameraFollowsTheChampionAndFootstepsKeepTheGait) {
    Unit* c = Champion();
    c->avt.obj.x = 900;
    stBattle.cameraFollow = 1;
    stBattle.towerInfoFrames = 2;
    DoPlayer();
    EXPECT_FLOAT_EQ(900 + 32 - 240, Cam.focusX);

    auto steps = [&](int action) {
        std::vector<std::string> heard;
        SetAction(&c->avt, action);
        pm.stepCount = 0;
        for (int f = 0; f < 8; f++) {
            InitPlayFXFrame();
            long before = EngAudioGetLog()->effectStarts;
            DoPlayer();
            std::string s;
            if (EngAudioGetLog()->effectStarts > before) s = EngAudioGetLog()->lastEffect;
            heard.push_back(s);
        }
        return heard;
    };
    EXPECT_EQ((std::vector<std::string>{"", "", "", "169.ogg", "", "", "", "168.ogg"}),
              steps(ACT_WALK));
    EXPECT_EQ((std::vector<std::string>{"", "169.ogg", "", "168.ogg", "", "169.ogg", "", "170.ogg"}),
              steps(ACT_RUN));
}

TEST_F(PlayerTest, BattleSoundsFadeWithDistanceFromTheChampion) {
    PlayFXSoundRound(301, 0, 0);  // no champion: full volume
    EXPECT_STREQ("301.ogg", EngAudioGetLog()->lastEffect);
    Champion();
    struct Case {
        int x;
        float volume;  // < 0: silent
    };
    const Case cases[] = {{104 + 200, 1}, {104 + 480, 0.5f}, {104 + 720, 0.25f}, {104 + 960, -1}};
    for (const Case& k : cases) {
        InitPlayFXFrame();
        long before = EngAudioGetLog()->effectStarts;
        PlayFXSoundRound(302, k.x, 120);
        if (k.volume < 0) {
            EXPECT_EQ(before, EngAudioGetLog()->effectStarts) << k.x;
        } else {
            EXPECT_EQ(before + 1, EngAudioGetLog()->effectStarts) << k.x;
            EXPECT_NEAR(k.volume, EngAudioGetEffectsVolume(), 1e-4) << k.x;
        }
    }
}

// ==================================================================== markers
TEST_F(PlayerTest, MarkersShowTheTargetTheHeldFingerAndTheMovePoint) {
    pDrawLayer = &layer;
    mg.screenH = 320;
    for (int i = 0; i <= 6; i++) imgPlay[i] = _IMAGE{100 + i, 0, 8, 8, 0.5f, 0.5f, 1};
    SetAlpha(0);
    auto drawn = [&]() {
        EngClearDisplayList();
        DrawPlayerUI();
        return Sprites();
    };
    auto picture = [](const EngSprite& s) { return (int)s.srcX - 100; };

    Unit* c = Champion();
    Unit* foe = Foe(420, 120);
    pm.targetUnit = foe;
    swFrame = 2;  // arrows two steps into their five-frame cycle
    std::vector<EngSprite> s = drawn();
    ASSERT_EQ(5u, s.size());
    EXPECT_EQ(5, picture(s[0]));
    EXPECT_FLOAT_EQ(420, s[0].x);
    EXPECT_FLOAT_EQ(320 - (266 + 120 - 226), s[0].y);
    EXPECT_FLOAT_EQ(0.92f, s[0].scaleX);
    EXPECT_EQ(255, s[0].opacity);
    // Up, down, left, right, closing in by 2 and 3 pixels a frame.
    EXPECT_EQ((std::vector<int>{0, 3, 1, 2}),
              (std::vector<int>{picture(s[1]), picture(s[2]), picture(s[3]), picture(s[4])}));
    EXPECT_FLOAT_EQ(s[0].y + 10, s[1].y);
    EXPECT_FLOAT_EQ(s[0].y - 12, s[2].y);
    EXPECT_FLOAT_EQ(420 - 14, s[3].x);
    EXPECT_FLOAT_EQ(420 + 14, s[4].x);
    EXPECT_EQ(255 - 80, s[1].opacity);

    // A held finger shows the pointer turned from the champion towards it; a move
    // point without a finger its own marker.
    pm.targetUnit = nullptr;
    SetPlayerMovTar((int)ScreenX(c->avt.obj.x + 200), (int)ScreenY(120));
    s = drawn();
    ASSERT_EQ(1u, s.size());
    EXPECT_EQ(6, picture(s[0]));
    EXPECT_FLOAT_EQ(-90, s[0].rotation);
    pm.touching = 0;
    s = drawn();
    ASSERT_EQ(5u, s.size());
    EXPECT_EQ(4, picture(s[0]));
    EXPECT_FLOAT_EQ(c->avt.obj.x + 200, s[0].x);

    g.gameState = GS_HEROMENU;
    EXPECT_TRUE(drawn().empty());
    pDrawLayer = nullptr;
}
