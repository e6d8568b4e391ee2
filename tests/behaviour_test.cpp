// behaviour_test.cpp - the shared action logic and movement step on bodies placed
// straight into the unit pool: engaging and the strike tick, retreat, snap-back,
// marching and moving up to the front line, falls and getting up, the lane's
// depth limits, and the painter's flashes.
#include <math.h>
#include <stdint.h>
#include <string.h>

#include <vector>

#include "actors/behaviour.h"
#include "actors/motion.h"
#include "actors/player.h"
#include "actors/unit.h"
#include "battle/effect.h"
#include "battle/stage.h"
#include "battle/tower.h"
#include "graphics/draw.h"
#include "host/gamestate.h"
#include "host/host.h"
#include "resources/motfile.h"
#include "support/test_support.h"
#include "world/camera.h"
#include "world/map.h"
#include "world/sort.h"
#include "writer/avtwriter.h"

namespace {
// Tests drive two global steps over the unit pool: AI_Avt picks an action, facing and velocity for
// one body, and MoveAvt then carries the motion out and settles falls, depth and the shown
// animation. Body fills a slot of stUnit by index, and other slots keep what the same test put
// there, so a leftover body can still be found as a foe. SetUp resets the pools, lane and battle
// globals for each test. Tests that call AI_Avt without MoveAvt check the decision only, and
// positions mostly stay put between calls.
enum { PLAYER = 0, ENEMY = 1 };
// Only its address is used, to make pDrawLayer non-null for the painting test.
int drawLayerStandIn;
}  // namespace

class BehaviourTest : public HalvoranTest {
protected:
    void SetUp() override {
        HalvoranTest::SetUp();
        InitUnitAll();
        InitObjPtr();
        InitTowerAll();
        InitFXAll();
        pm = PlayerRecord{};
        swTY = 266;
        swTH = 240;
        swMapW = 1200;
        g.gameState = GS_PLAY;
        stBattle.battleType = BATTLE_DEFENSE;
        stBattle.battlePhase = PHASE_FIGHT;
        // The lane is held twice, here and in swTY and swTH; both pairs must carry the same
        // numbers, since the depth and landing checks are worked out from 266 and 240.
        stBattle.laneTop = 266;
        stBattle.laneHeight = 240;
        stBattle.frontLineX = 1104;
    }
    // Runs after tests that loaded no motion too, which is why set starts zeroed. The layer
    // pointer is cleared so that it does not carry over into the next test.
    void TearDown() override {
        FreeAvtMot(&set);
        pDrawLayer = nullptr;
        HalvoranTest::TearDown();
    }
    // A standing body of record i, present on the field, facing its foes.
    static Avatar* Body(int i, int team, float x, float z) {
        // The returned pointer points into the pool, so calling Body again with the same index
        // resets the body behind any pointer handed out earlier. The loops below rely on this for
        // a fresh start in each case.
        Unit* u = &stUnit[i];
        *u = Unit{};
        u->active = u->live = 1;
        Avatar* a = &u->avt;
        a->team = team;
        a->hp = a->maxHp = 100;
        a->range = 40;
        a->speed = 4;
        // Attack interval in ticks: the third counted tick strikes.
        a->attSpd = 3;
        a->obj.x = x;
        a->obj.y = (float)swTY;
        a->obj.z = z;
        // Home depth equals the starting depth, so a body has no reason to drift in z.
        a->homeZ = (int)z;
        // The sign of dir is the facing and its size enters the walking speed: 4 x 2 x 0.5 gives
        // the 4 expected below.
        a->obj.dir = team == ENEMY ? -2.0f : 2.0f;
        a->obj.flip = team == ENEMY ? 0 : 1;
        // Offsets from the object's position, with the feet at y 0. The 8 on either side in z is
        // what narrows the usable lane depth to 8..232.
        a->obj.body = ObjBox{-20, -60, -8, 20, 0, 8};
        return a;
    }
    AvtMot set = {};
};

// ==================================================================== engaging and fighting
TEST_F(BehaviourTest, EngagingStopsRemembersHomeAndStrikesOnTheAttackTick) {
    // The two stand 30 apart, inside the range of 40.
    Avatar* e = Body(0, ENEMY, 500, 100);
    Avatar* t = Body(1, PLAYER, 470, 100);
    SetAction(e, ACT_WALK);
    e->obj.vx = -4;
    AI_Avt(e, nullptr, AIMODE_ENGAGE);
    EXPECT_EQ(&t->obj, e->target);
    EXPECT_EQ(AISTATE_ENGAGED, e->aiState);
    EXPECT_EQ(500, e->homeX);
    EXPECT_EQ(ACT_STAND, e->action);
    EXPECT_FLOAT_EQ(0, e->obj.vx);
    EXPECT_EQ(0, e->aiCounter);

    // Ticks count only on the first frame of a tick; the third one strikes.
    e->newTick = 0;
    AI_Avt(e, nullptr, AIMODE_ENGAGE);
    EXPECT_EQ(0, e->attackTicks);
    EXPECT_EQ(0, e->homeX);  // the first fighting frame puts it back on its home x
    e->newTick = 1;
    AI_Avt(e, nullptr, AIMODE_ENGAGE);
    AI_Avt(e, nullptr, AIMODE_ENGAGE);
    EXPECT_EQ(ACT_STAND, e->action);
    AI_Avt(e, nullptr, AIMODE_ENGAGE);
    EXPECT_EQ(ACT_ATTACK, e->action);
    EXPECT_EQ(0, e->attackTicks);
    EXPECT_FLOAT_EQ(-2, e->obj.dir);

    // A player-side body engages with its counter already at its attack interval.
    Avatar* p = Body(2, PLAYER, 700, 100);
    // The first pair is still in the pool, but 200 or more away, so only this enemy is in reach.
    Body(3, ENEMY, 730, 100);
    AI_Avt(p, nullptr, AIMODE_ENGAGE);
    EXPECT_EQ(AISTATE_ENGAGED, p->aiState);
    EXPECT_EQ(3, p->aiCounter);
}

// No enemy is in the pool, so the engagement set up by hand has lost its foe: x goes from 320 back
// to the stored 300, and the stored value is cleared.
TEST_F(BehaviourTest, ATroopWhoseTargetLeftSnapsBackToWhereItEngaged) {
    Avatar* t = Body(0, PLAYER, 320, 100);
    t->aiState = AISTATE_ENGAGED;
    t->homeX = 300;
    t->aiCounter = 5;
    AI_Avt(t, nullptr, AIMODE_ENGAGE);
    EXPECT_FLOAT_EQ(300, t->obj.x);
    EXPECT_EQ(0, t->homeX);
    EXPECT_EQ(AISTATE_FREE, t->aiState);
    EXPECT_EQ(0, t->aiCounter);
}

TEST_F(BehaviourTest, ARetreatingEnemyWalksRightAtHalfItsSpeedDoubled) {
    // Two ways into the same retreat: the mode asks for it, or the body's own state does while the
    // mode still says engage.
    struct Case {
        int aiState, mode;
    } cases[] = {{AISTATE_FREE, AIMODE_RETREAT}, {AISTATE_RUSH, AIMODE_ENGAGE}};
    for (const Case& c : cases) {
        Avatar* e = Body(0, ENEMY, 500, 100);
        Body(1, PLAYER, 480, 100);  // a foe in reach does not stop a retreat
        e->aiState = (int8_t)c.aiState;
        AI_Avt(e, nullptr, c.mode);
        EXPECT_FLOAT_EQ(2, e->obj.dir);
        EXPECT_EQ(1, e->obj.flip);
        EXPECT_EQ(ACT_WALK, e->action);
        EXPECT_FLOAT_EQ(4, e->obj.vx);  // speed x dir x 0.5
        EXPECT_FLOAT_EQ(0, e->obj.vz);
        EXPECT_EQ(1, e->aiCounter);
        EXPECT_EQ(nullptr, e->target);
    }
}

TEST_F(BehaviourTest, BodiesOutOfControlAreLeftAlone) {
    for (int action : {ACT_HIT, ACT_JUMP, ACT_FALL, ACT_KNOCK, ACT_DIE, ACT_POSE}) {
        Avatar* e = Body(0, ENEMY, 500, 100);
        Body(1, PLAYER, 480, 100);
        // Set directly rather than through SetAction, so the test depends on the action value
        // alone. The foe 20 away would otherwise be engaged and vx cleared.
        e->action = (int8_t)action;
        e->obj.vx = 3;
        AI_Avt(e, nullptr, AIMODE_ENGAGE);
        EXPECT_EQ(AISTATE_FREE, e->aiState) << action;
        EXPECT_FLOAT_EQ(3, e->obj.vx) << action;
        EXPECT_EQ(action, e->action);
    }
}

// ==================================================================== moving
TEST_F(BehaviourTest, AnEnemyOfADefenseBattleWithNoFoeMarchesOnTheGate) {
    Avatar* e = Body(0, ENEMY, 900, 100);
    for (int i = 0; i < 3; i++) {
        AI_Avt(e, nullptr, AIMODE_ENGAGE);
        EXPECT_EQ(ACT_STAND, e->action) << i;
    }
    AI_Avt(e, nullptr, AIMODE_ENGAGE);  // standing more than 3 frames
    EXPECT_EQ(ACT_WALK, e->action);
    EXPECT_FLOAT_EQ(-4, e->obj.vx);
    EXPECT_FLOAT_EQ(0, e->obj.vz);
    EXPECT_EQ(0, e->aiCounter);
}

TEST_F(BehaviourTest, AnEnemyHeadsForAFoeOutOfReachAndTurnsToIt) {
    Avatar* e = Body(0, ENEMY, 500, 100);
    Avatar* t = Body(1, PLAYER, 300, 100);
    e->obj.dir = 2;
    // The foe is handed in as the one to head for; at 200 away it is beyond range, so target stays
    // null while the body walks.
    AI_Avt(e, t, AIMODE_ENGAGE);
    EXPECT_EQ(nullptr, e->target);
    EXPECT_EQ(ACT_WALK, e->action);
    EXPECT_NEAR(-4, e->obj.vx, 1e-4);
    EXPECT_NEAR(0, e->obj.vz, 1e-4);
    EXPECT_FLOAT_EQ(-2, e->obj.dir);
    // A step that would pass the foe's x is cancelled on that axis.
    e->obj.x = 302;
    AI_Avt(e, t, AIMODE_ENGAGE);
    EXPECT_FLOAT_EQ(0, e->obj.vx);
}

TEST_F(BehaviourTest, ATroopMovesUpToTheFrontLineAndStopsOnItAtItsHomeDepth) {
    stBattle.frontLineX = 600;  // the line is 600 - range 40
    // Plain steps of 4 from 530 would give 558 and then 562, so standing at exactly 560 shows that
    // the line itself ends the walk.
    Avatar* t = Body(0, PLAYER, 530, 100);
    for (int f = 0; f < 60; f++) {
        AI_Avt(t, nullptr, AIMODE_ENGAGE);
        MoveAvt(t);
    }
    EXPECT_FLOAT_EQ(560, t->obj.x);
    EXPECT_FLOAT_EQ(100, t->obj.z);  // standing on its home depth: no depth motion
    EXPECT_EQ(ACT_STAND, t->action);

    // Beyond the line it backs off at half speed, still facing the foe's side.
    t->obj.x = 600;
    // Four calls, because a standing body waits three frames before it moves. MoveAvt is not run,
    // so x stays 40 past the line.
    for (int f = 0; f < 4; f++) AI_Avt(t, nullptr, AIMODE_ENGAGE);
    EXPECT_FLOAT_EQ(-2, t->obj.vx);
    EXPECT_FLOAT_EQ(2, t->obj.dir);
}

// ==================================================================== the movement step
TEST_F(BehaviourTest, AStaggerInTheAirFallsAndGetsUpSixteenFramesAfterLanding) {
    Avatar* a = Body(0, PLAYER, 300, 100);
    // Smaller y is higher; the ground is y == swTY.
    a->obj.y = (float)(swTY - 40);
    SetAction(a, ACT_HIT);
    MoveAvt(a);
    EXPECT_EQ(ACT_FALL, a->action);
    int frames = 0;
    // The cap keeps a body that never lands from hanging the test.
    while (a->obj.y < swTY && frames < 50) {
        MoveAvt(a);
        frames++;
    }
    ASSERT_LT(frames, 50);
    EXPECT_EQ(ACT_GETUP, a->action);
    EXPECT_FLOAT_EQ(0, a->obj.vx);
    EXPECT_FLOAT_EQ(0, a->obj.vy);
    // The landing step counts as the first of the sixteen: with these 14 it makes 15, and the next
    // one stands the body up.
    for (int i = 0; i < 14; i++) MoveAvt(a);
    EXPECT_EQ(ACT_GETUP, a->action);
    MoveAvt(a);
    EXPECT_EQ(ACT_STAND, a->action);

    // On the ground a stagger keeps its push for one frame only.
    SetAction(a, ACT_HIT);
    a->obj.vx = 5;
    MoveAvt(a);
    EXPECT_FLOAT_EQ(5, a->obj.vx);
    MoveAvt(a);
    EXPECT_FLOAT_EQ(0, a->obj.vx);
}

TEST_F(BehaviourTest, DepthStaysInsideTheLaneAfterTheMovementStep) {
    // The lane is 240 deep and the body reaches 8 each way. 100 - 120 = -20 is raised to 8, and
    // 200 + 50 = 250 is lowered to 232; bodies starting outside are pulled in even without motion.
    struct Case {
        float z, vz, expect;
    } cases[] = {{100, 0, 100}, {2, 0, 8}, {100, -120, 8}, {235, 0, 232}, {200, 50, 232}};
    for (const Case& c : cases) {
        Avatar* a = Body(0, ENEMY, 500, c.z);
        SetAction(a, ACT_WALK);
        a->obj.vz = c.vz;
        MoveAvt(a);
        EXPECT_FLOAT_EQ(c.expect, a->obj.z) << c.z << " " << c.vz;
    }
}

TEST_F(BehaviourTest, AnEngagedStandShowsAnimationOneAndLowLifeEighteen) {
    Avatar* a = Body(0, PLAYER, 300, 100);
    a->aiState = AISTATE_ENGAGED;
    MoveAvt(a);
    EXPECT_EQ(1, a->anim);
    // Engagement is cleared first so that the low life, 30 of 100, alone decides the animation;
    // the action itself stays a stand.
    a->aiState = AISTATE_FREE;
    a->hp = 30;
    MoveAvt(a);
    EXPECT_EQ(ACT_WOUNDED, a->anim);
    EXPECT_EQ(ACT_STAND, a->action);
}

// ==================================================================== painting
TEST_F(BehaviourTest, DrawAvtCountsDownItsFlashesAndDrawsASlowedBodyTwice) {
    AvtMotion m;
    m.frames = {{{{-10, -60, 20, 60, -6, 12}}, {}, {{2, 0, 0, -20, 0, 0}}}};
    AvtAnim stand;
    stand.present = 1;
    stand.kind = AVT_KIND_PLAIN;
    stand.next = 0;
    stand.frames = {{0, 0, 0, 0, 0}};
    m.anims = {stand};
    // The frame's single part refers to group 2, so groups 0 and 1 exist but stay empty.
    std::vector<std::vector<ImageDesc>> groups(3);
    groups[2] = {MakeImageDesc(200, 0, 8, 8, 4, 4)};
    Bytes bytes;
    ASSERT_EQ(1, MakeAvtMotFile(m, groups, &bytes));
    InitTextureRegistry();
    pDrawLayer = reinterpret_cast<HostLayer*>(&drawLayerStandIn);
    SetZoom(1);
    SetImageAlpha(0);
    mg.screenH = 320;
    ASSERT_EQ(1, LoadAvtMotFromMem(&set, "avt_1.mot", bytes.data(), (int)bytes.size(), 1));

    Avatar* a = Body(0, ENEMY, 300, 100);
    a->motSet = &set;
    a->flashA = 3;
    a->castGuard = 4;
    a->hitGamma = 2;
    // The list is emptied before each draw so that the count covers that draw alone.
    EngClearDisplayList();
    DrawAvt(a, 0, 0, 1, 1);
    EXPECT_EQ(2, a->flashA);
    EXPECT_EQ(3, a->castGuard);
    EXPECT_EQ(1, a->hitGamma);
    int n = 0;
    const EngRecord* r = EngGetDisplayList(&n);
    ASSERT_EQ(1, n);
    EXPECT_FLOAT_EQ(300, r[0].sprite.x);
    // Screen y runs the other way: lane y 266 plus depth 100, less the part's offset of 20, is
    // 346, and 320 - 346 = -26.
    EXPECT_FLOAT_EQ(320 - (266 + 100 - 20), r[0].sprite.y);

    a->abnormal = ABNORMAL_SLOW;
    EngClearDisplayList();
    DrawAvt(a, 0, 0, 1, 1);
    r = EngGetDisplayList(&n);
    // The slowed body is drawn normally first, then once more with additive blending on top.
    ASSERT_EQ(2, n);
    EXPECT_EQ(0, r[0].sprite.additive);
    EXPECT_EQ(1, r[1].sprite.additive);
    EXPECT_EQ(0, mg.imageFx);  // the blend is reset afterwards
}
