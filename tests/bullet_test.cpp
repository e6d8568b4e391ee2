// bullet_test.cpp - the bullets of attack towers with the generated effect set
// (its flying balls, the ice chain and their hit boxes) and units of a small motion
// set built in the test: straight and aimed shots, the chain's growth and its hits
// under the per-unit hit guard, the state and action a hit gives, the units a
// bullet never hits, the full pool and bad input, the drawing, and in a battle of
// the generated content: a tower's ball striking the champion and a new battle
// starting without bullets.
#include <math.h>
#include <string.h>

#include <set>
#include <string>
#include <vector>

#include "actors/behaviour.h"
#include "battle/bullet.h"
#include "battle/flow.h"
#include "support/scenario.h"

namespace {

enum { MOTION = 1, PLAYER = 0, ENEMY = 1, TOP = 266, LANE_H = 240, MAP_W = 2000 };
enum { SOLDIER = 0, BARRICADE = 24 };
// Tower kinds by the bullet they fire: boss towers (team 1) and player towers.
enum { BOSS_STONE = 22, BOSS_FIRE = 23, BOSS_ICE = 24, BOSS_POISON = 25, OWN_FIRE = 14 };
enum { SHOT_HEIGHT = -16 };

// A standing body (x -10..10, height -60..0, depth -6..6) in animations 0, 6 and 10.
Bytes UnitSet() {
    AvtMotion m;
    m.frames = {AvtFrame{{{-10, -60, 20, 60, -6, 12}}, {}, {}}};
    m.anims.resize(11);
    AddLoopAnims(&m, {0, 6, 10}, 4);
    m.skills = {MakeEmptySkill()};
    return OnePictureSet(m);
}

int drawLayerStandIn;

int LiveBullets() {
    int n = 0;
    for (const Bullet& b : stBullet) n += b.live;
    return n;
}

Bullet* OnlyBullet() {
    Bullet* found = nullptr;
    for (Bullet& b : stBullet)
        if (b.live) {
            if (found) return nullptr;
            found = &b;
        }
    return found;
}

int Effects(int anim) {
    int n = 0;
    for (const FxRec& f : FX) n += f.live && f.anim == anim;
    return n;
}

bool Registered(const GameObj* obj) {
    for (GameObj* o : pObject)
        if (o == obj) return true;
    return false;
}

}  // namespace

class BulletTest : public HalvoranTest {
protected:
    void SetUp() override {
        HalvoranTest::SetUp();
        // The generated package (effect set, battle sheet) with the test's unit set.
        ASSERT_TRUE(MakeOverlayPackage(writableDir + "pkg", {{"avt_1.mot", UnitSet()}}));
        InitTextureRegistry();
        pDrawLayer = reinterpret_cast<HostLayer*>(&drawLayerStandIn);
        SetZoom(1);
        SetImageAlpha(0);
        mg.screenH = 320;
        InitFXDB();
        ASSERT_EQ(1, FXMot.loaded);
        M_LoadImageAllFromMotFile("play.mot", 2, imgPlay);
        ASSERT_NE(0, imgPlay[9].texture) << "the shadow";
        InitField();     // the battle pools, as a new field clears them
        InitTowerAll();
        InitFogAll();
        pm = PlayerRecord{};
        memset(dbHeros, 0, sizeof dbHeros);
        memset(dbEnemy, 0, sizeof dbEnemy);
        Row(&dbHeros[SOLDIER]);
        Row(&dbEnemy[SOLDIER]);
        Row(&dbEnemy[BARRICADE]);
        swTY = TOP;
        swTH = LANE_H;
        swMapW = MAP_W;
        g.gameState = GS_PLAY;
        SetFightLane(BATTLE_DEFENSE, (MAP_W - 128) / 48);
        EngClearDisplayList();
    }
    void TearDown() override {
        FreeAvtMot(&FXMot);
        ResetAvtMotDB();
        memset(imgPlay, 0, sizeof imgPlay);
        pDrawLayer = nullptr;
        HalvoranTest::TearDown();
    }

    // A usable hero or enemy row of the test's motion set.
    template <typename R>
    static void Row(R* r) {
        r->valid = 1;
        r->motion = MOTION;
        r->life = 100;
        r->range = 40;
        r->speed = 2;
    }
    // A unit standing on the ground at (x, depth z), present on the field.
    static Unit* Place(int team, int kind, float x, float z) {
        Unit* u = MakeUnit(team, kind, (int)x, TOP, (int)z, 1, 0);
        if (!u) return nullptr;
        u->avt.obj.x = x;
        u->avt.obj.y = TOP;
        u->avt.obj.z = z;
        u->avt.obj.body = {-10, -60, -6, 10, 0, 6};
        u->live = 1;
        return u;
    }
    // An attack tower at (x, depth z) whose shot timer has run out.
    static Tower* ReadyTower(int team, int kind, float x, float z) {
        Tower* t = MakeTower(team, kind, (int)x, TOP + (int)z, 0);
        if (t) t->seconds = t->db.interval + 1;
        return t;
    }
    // One play frame of the towers and bullets, then the bodies drawn (which counts
    // the units' hit guards down and steps the bullets' animations).
    static void Frame() {
        DoTowerAll();
        DoBulletAll();
        DarwObjPtr();
        swFrame++;
    }
};

// ==================================================================== the content
// The generated effect set flies every kind with a hit box in every frame, and
// has the shattering effect an ice chain ends in.
TEST_F(BulletTest, EveryKindFliesWithAHitBoxInTheGeneratedEffectSet) {
    EXPECT_EQ(48u, sizeof(BulletDB));
    for (int k = 0; k < BULLET_KINDS; k++) {
        SCOPED_TRACE(k);
        int anim = dbBullet[k].anim;
        int n = GetAvtMotMaxAniFrame(&FXMot, anim);
        ASSERT_GT(n, 0);
        EXPECT_EQ(anim, GetAvtMotNextAni(&FXMot, anim)) << "a ball's animation follows on to itself";
        for (int t = 0; t < n; t++) {
            GameObj o = {};
            GetAvtMotCol(&FXMot, GetAvtMotSprite(&FXMot, anim, t), &o);
            EXPECT_EQ(1, o.hitCount) << "frame " << t;
            EXPECT_LT(o.hit[0].x1, o.hit[0].x2);
            EXPECT_LT(o.hit[0].z1, o.hit[0].z2);
        }
    }
    EXPECT_GT(GetAvtMotMaxAniFrame(&FXMot, BULLET_FX_SHATTER), 0);
}

// ==================================================================== straight shots
// With no foe in range a tower shoots along the lane towards the other side at the
// bullet's full speed, from 16 pixels up; the ball ends after its life or reach.
TEST_F(BulletTest, WithoutAFoeInRangeATowerShootsStraightAtTheOtherSide) {
    struct Case {
        int team, kind, bullet, frames;  // frames of flight until it ends
        float vx;
    } cases[] = {
        {ENEMY, BOSS_STONE, 0, 20, -8},   // reach 160 and life 20 at once
        {ENEMY, BOSS_POISON, 3, 20, -8},  // life 28, but the reach ends it
        {PLAYER, OWN_FIRE, 1, 20, 8},
    };
    Place(ENEMY, SOLDIER, 1000 - 400, 120);  // beyond the range of 320
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        InitBulletAll();
        InitTowerAll();
        Tower* t = ReadyTower(c.team, c.kind, 1000, 120);
        ASSERT_TRUE(t);
        Frame();
        EXPECT_EQ(0, t->seconds) << "the shot timer starts again";
        Bullet* b = OnlyBullet();
        ASSERT_TRUE(b);
        EXPECT_EQ(c.bullet, b->kind);
        EXPECT_EQ(c.team, b->team);
        EXPECT_EQ(1, b->launched);
        EXPECT_EQ(nullptr, b->target);
        EXPECT_FLOAT_EQ(c.vx, b->obj.vx);
        EXPECT_FLOAT_EQ(0, b->obj.vz);
        EXPECT_FLOAT_EQ(0, b->angle);
        EXPECT_FLOAT_EQ(1000, b->obj.x);
        EXPECT_FLOAT_EQ(TOP + SHOT_HEIGHT, b->obj.y);
        EXPECT_FLOAT_EQ(120, b->obj.z);
        int flown = 0;
        while (b->live && flown < 100) {
            Frame();
            flown++;
            if (b->live) {
                EXPECT_FLOAT_EQ(TOP + SHOT_HEIGHT, b->obj.y);
            }
        }
        EXPECT_EQ(c.frames, flown);
        EXPECT_FALSE(Registered(&b->obj));
        EXPECT_EQ(0, LiveBullets()) << "one shot per interval";
    }
}

// ==================================================================== aimed shots
// The ball is aimed at the nearest foe in range in the x/depth plane, turned to
// point at it, and strikes it once: 20 life, a burn, the hit action, the guard.
TEST_F(BulletTest, AnAimedBallFliesToTheNearestFoeAndStrikesIt) {
    Unit* nearFoe = Place(PLAYER, SOLDIER, 900, 60);
    Unit* farFoe = Place(PLAYER, SOLDIER, 860, 200);
    Unit* friendly = Place(ENEMY, SOLDIER, 960, 100);
    ASSERT_TRUE(nearFoe && farFoe && friendly);
    Tower* t = ReadyTower(ENEMY, BOSS_FIRE, 1000, 120);
    ASSERT_TRUE(t);
    Frame();
    Bullet* b = OnlyBullet();
    ASSERT_TRUE(b);
    EXPECT_EQ(&nearFoe->avt.obj, b->target);
    float dx = 900 - 1000, dz = 60 - 120, d = sqrtf(dx * dx + dz * dz);
    EXPECT_NEAR(8 * dx / d, b->obj.vx, 1e-4);
    EXPECT_NEAR(8 * dz / d, b->obj.vz, 1e-4);
    EXPECT_NEAR(atan2(dx, dz) * 180 / M_PI + 90, b->angle, 1e-3);

    // Its hit box (8 each way) first meets the body (10 wide, 6 deep each way).
    float x = b->obj.x, z = b->obj.z, vx = b->obj.vx, vz = b->obj.vz;
    int contact = 0;
    while (contact < 30 && !(fabsf(x - 900) <= 18 && fabsf(z - 60) <= 14)) {
        x += vx;
        z += vz;
        contact++;
    }
    int frames = 0;
    while (b->live && frames < 30) {
        Frame();
        frames++;
    }
    EXPECT_EQ(contact, frames) << "it ends at its first hit";
    EXPECT_LT(frames, 20) << "before its life and reach";
    EXPECT_FLOAT_EQ(80, nearFoe->avt.hp);
    EXPECT_EQ(ABNORMAL_BURN, nearFoe->avt.abnormal);
    EXPECT_EQ(ACT_HIT, nearFoe->avt.action);
    EXPECT_GT(nearFoe->avt.hitGamma, 0);
    EXPECT_FLOAT_EQ(100, farFoe->avt.hp);
    EXPECT_FLOAT_EQ(100, friendly->avt.hp);
    EXPECT_EQ(0, Effects(BULLET_FX_SHATTER)) << "only ice shatters";
}

// What a hit leaves on the unit by kind: the bullet's state unless the unit is
// charmed; the hit action unless the unit is stagger-locked or poisoned (a poison
// ball's own state counts); the death action at life 0.
TEST_F(BulletTest, AHitGivesTheStateAndActionByTheUnitsCondition) {
    enum { PLAIN, CHARMED, BOSS, ATTACKING, LAST_LIFE };
    struct Case {
        int kind, condition, state, action;
        float hp;
    } cases[] = {
        {0, PLAIN, 0, ACT_HIT, 80},
        {1, PLAIN, ABNORMAL_BURN, ACT_HIT, 80},
        {2, PLAIN, ABNORMAL_FREEZE, ACT_HIT, 99},
        {3, PLAIN, ABNORMAL_POISON, ACT_STAND, 80},
        {1, CHARMED, ABNORMAL_CHARM, ACT_HIT, 80},
        {2, CHARMED, ABNORMAL_CHARM, ACT_HIT, 99},
        {0, BOSS, 0, ACT_STAND, 80},
        {0, ATTACKING, 0, ACT_ATTACK, 80},
        {1, LAST_LIFE, ABNORMAL_BURN, ACT_DIE, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " condition " << c.condition);
        InitField();
        Unit* u = Place(ENEMY, SOLDIER, 500, 100);
        ASSERT_TRUE(u);
        Avatar* a = &u->avt;
        if (c.condition == CHARMED) SetAdnormal(a, ABNORMAL_CHARM, 5, 0, 0);
        if (c.condition == BOSS) u->boss = 1;
        if (c.condition == ATTACKING) SetAction(a, ACT_ATTACK);
        if (c.condition == LAST_LIFE) a->hp = 20;
        // From the left of it, so that a push would be towards -x.
        Bullet* b = MakeBullet(PLAYER, c.kind, 0, nullptr, 492, TOP + SHOT_HEIGHT, 100, nullptr);
        ASSERT_TRUE(b);
        DoBulletAll();  // launch
        DoBulletAll();  // the hit
        EXPECT_FLOAT_EQ(c.hp, a->hp);
        EXPECT_EQ(c.state, a->abnormal);
        EXPECT_EQ(c.action, a->action);
        EXPECT_EQ(2, a->hitGamma);
    }
}

// A knock-back given by a bullet pushes away from the side the bullet is on.
TEST_F(BulletTest, ThePushDirectionFollowsTheSideOfTheBullet) {
    Unit* u = Place(ENEMY, SOLDIER, 500, 100);
    ASSERT_TRUE(u);
    for (float from : {492.0f, 508.0f}) {
        SCOPED_TRACE(from);
        InitBulletAll();
        u->avt.hitGamma = 0;
        u->avt.obj.vx = 0;
        Bullet* b = MakeBullet(PLAYER, 0, 0, nullptr, (int)from, TOP + SHOT_HEIGHT, 100, nullptr);
        ASSERT_TRUE(b);
        b->db.state = ABNORMAL_KNOCKBACK;
        b->db.stateValue = 6;
        b->obj.vx = 0;
        DoBulletAll();
        DoBulletAll();
        // vx = -amount x force: force +2 with the bullet on the right, else -2.
        EXPECT_FLOAT_EQ(from > 500 ? -12 : 12, u->avt.obj.vx);
    }
}

// ==================================================================== the ice chain
// An ice tower's chain grows a link one 24-pixel step further every 2 frames up
// to its reach of 240; each link stands, lives 12 frames and shatters when it ends.
TEST_F(BulletTest, AnIceChainGrowsToItsReachInLinksOf24Pixels) {
    Tower* t = ReadyTower(ENEMY, BOSS_ICE, 1500, 120);
    ASSERT_TRUE(t);
    std::set<int> offsets;
    std::vector<int> newestAt;  // frame at which each new link appeared
    int newest = 0, frames = 0, seenAtReach = 0;
    for (; frames < 60; frames++) {
        Frame();
        for (const Bullet& b : stBullet) {
            if (!b.live) continue;
            int off = 1500 - (int)b.obj.x;
            EXPECT_EQ(0, off % 24) << off;
            EXPECT_FLOAT_EQ(120, b.obj.z);
            EXPECT_FLOAT_EQ(-24, b.obj.vx);
            EXPECT_EQ(1500, b.launchX);
            EXPECT_LE(b.age, 12);
            offsets.insert(off);
            seenAtReach += off == 240;
            if (off > newest || (off == 0 && newestAt.empty())) {
                newest = off;
                newestAt.push_back(frames);
            }
        }
        if (frames > 0 && LiveBullets() == 0) break;
    }
    EXPECT_EQ(0, LiveBullets());
    // Ten links up to 216; the eleventh, at the reach, ends on its first pass.
    std::set<int> want;
    for (int k = 0; k <= 10; k++) want.insert(24 * k);
    EXPECT_EQ(want, offsets);
    EXPECT_EQ(1, seenAtReach) << "made at the end of one frame, gone in the next";
    ASSERT_EQ(11u, newestAt.size());
    for (size_t k = 1; k < newestAt.size(); k++) EXPECT_EQ(2, newestAt[k] - newestAt[k - 1]) << k;
    EXPECT_EQ(11, Effects(BULLET_FX_SHATTER)) << "every link shatters as it ends";
}

// The links hit every foe along the chain, 1 life and a freeze at a time, never
// again while its 2-frame hit guard runs.
TEST_F(BulletTest, TheChainHitsEveryFoeOnItOncePerHitGuard) {
    std::vector<Unit*> foes;
    for (int off : {30, 100, 170}) foes.push_back(Place(PLAYER, SOLDIER, (float)(1500 - off), 120));
    for (Unit* u : foes) ASSERT_TRUE(u);
    ASSERT_TRUE(ReadyTower(ENEMY, BOSS_ICE, 1500, 120));
    std::vector<std::vector<int>> hitAt(foes.size());
    for (int f = 0; f < 40; f++) {
        std::vector<float> before;
        for (Unit* u : foes) before.push_back(u->avt.hp);
        Frame();
        for (size_t i = 0; i < foes.size(); i++) {
            float lost = before[i] - foes[i]->avt.hp;
            if (lost == 0) continue;
            EXPECT_FLOAT_EQ(1, lost) << "foe " << i << " frame " << f;
            hitAt[i].push_back(f);
        }
    }
    for (size_t i = 0; i < foes.size(); i++) {
        SCOPED_TRACE(i);
        EXPECT_GE(hitAt[i].size(), 2u) << "hit by more than one link, or more than once";
        for (size_t k = 1; k < hitAt[i].size(); k++) EXPECT_GE(hitAt[i][k] - hitAt[i][k - 1], 2);
        EXPECT_EQ(ABNORMAL_FREEZE, foes[i]->avt.abnormal);
    }
}

// One link over two foes hits one a frame: the first in pool order, then the
// other while the first is guarded, and so on by turns.
TEST_F(BulletTest, ALinkHitsOneUnitAFrameAndTheGuardHoldsForTwoFrames) {
    Unit* a = Place(PLAYER, SOLDIER, 600, 100);
    Unit* b = Place(PLAYER, SOLDIER, 600, 100);
    ASSERT_TRUE(a && b);
    Bullet* link = MakeBullet(ENEMY, 2, 0, nullptr, 600, TOP + SHOT_HEIGHT, 100, nullptr);
    ASSERT_TRUE(link);
    Frame();  // launch
    std::string order;
    for (int f = 0; f < 6 && link->live; f++) {
        float ha = a->avt.hp, hb = b->avt.hp;
        Frame();
        order += ha != a->avt.hp ? (hb != b->avt.hp ? "+" : "a") : (hb != b->avt.hp ? "b" : "-");
    }
    EXPECT_EQ("ababab", order);
}

// ==================================================================== who is never hit
TEST_F(BulletTest, CastersStructuresOwnSideAndGuardedOrAbsentUnitsAreNotHit) {
    enum { PLAIN, CASTER, STRUCTURE, OWN_SIDE, GUARDED, NO_LIFE, ABSENT };
    for (int c : {PLAIN, CASTER, STRUCTURE, OWN_SIDE, GUARDED, NO_LIFE, ABSENT}) {
        SCOPED_TRACE(c);
        InitField();
        int team = c == OWN_SIDE ? ENEMY : PLAYER;
        int kind = c == STRUCTURE ? BARRICADE : SOLDIER;
        if (c == STRUCTURE) team = ENEMY;
        Unit* u = Place(team, kind, 700, 100);
        ASSERT_TRUE(u);
        if (c == CASTER) u->castSkill = 3;
        if (c == GUARDED) u->avt.hitGamma = 2;
        if (c == NO_LIFE) u->avt.hp = 0;
        if (c == ABSENT) u->live = 0;
        EXPECT_EQ(c == STRUCTURE, u->barricade);
        int shooter = c == STRUCTURE ? PLAYER : ENEMY;
        Bullet* b = MakeBullet(shooter, 0, 0, nullptr, 700, TOP + SHOT_HEIGHT, 100, nullptr);
        ASSERT_TRUE(b);
        b->obj.vx = 0;  // stays over the unit
        DoBulletAll();
        DoBulletAll();
        int index = (int)(b - stBullet);
        EXPECT_EQ(c == PLAIN ? 0 : 1, b->live) << "a kind-0 ball ends at its first hit";
        if (c != PLAIN) {
            EXPECT_EQ(0, CheckBulletCol(index));
        }
        EXPECT_FLOAT_EQ(c == PLAIN ? 80 : c == NO_LIFE ? 0 : 100, u->avt.hp);
    }
}

// ==================================================================== bounds
TEST_F(BulletTest, AFullPoolDropsShotsAndBadInputMakesNothing) {
    for (int i = 0; i < BULLET_COUNT; i++)
        ASSERT_TRUE(MakeBullet(ENEMY, i % BULLET_KINDS, 1, nullptr, 100 + i, 250, 100, nullptr)) << i;
    EXPECT_EQ(nullptr, MakeBullet(ENEMY, 0, 1, nullptr, 100, 250, 100, nullptr));
    Tower* t = ReadyTower(ENEMY, BOSS_STONE, 1000, 120);
    ASSERT_TRUE(t);
    Frame();  // fires into the full pool: nothing, and the timer starts again
    EXPECT_EQ(0, t->seconds);
    EXPECT_EQ(BULLET_COUNT, LiveBullets());
    for (int i = 0; i < 30; i++) Frame();
    EXPECT_EQ(0, LiveBullets()) << "every one ends by its life or reach";

    EXPECT_EQ(nullptr, MakeBullet(ENEMY, -1, 1, nullptr, 100, 250, 100, nullptr));
    EXPECT_EQ(nullptr, MakeBullet(ENEMY, BULLET_KINDS, 1, nullptr, 100, 250, 100, nullptr));
    EXPECT_EQ(0, LiveBullets());
    EXPECT_EQ(0, CheckBulletCol(-1));
    EXPECT_EQ(0, CheckBulletCol(BULLET_COUNT));
    DrawBullet(-1);
    DrawBullet(BULLET_COUNT);
    DelBullet(nullptr);

    // A target standing on the launch point: a defined direction, no division.
    GameObj spot = {};
    spot.x = 300;
    spot.z = 100;
    Bullet* b = MakeBullet(ENEMY, 0, 1, nullptr, 300, 250, 100, &spot);
    ASSERT_TRUE(b);
    EXPECT_FLOAT_EQ(8, sqrtf(b->obj.vx * b->obj.vx + b->obj.vz * b->obj.vz));

    // The effect set gone: the update and the drawing delete the bullets.
    MakeBullet(ENEMY, 1, 1, nullptr, 400, 250, 100, nullptr);
    EXPECT_EQ(2, LiveBullets());
    FreeAvtMot(&FXMot);
    DrawBullet((int)(b - stBullet));
    EXPECT_EQ(0, b->live);
    DoBulletAll();
    EXPECT_EQ(0, LiveBullets());
}

// ==================================================================== drawing
// Once launched: the half-transparent shadow on the lane under it, then the ball
// turned by its draw angle; the animation steps each draw and starts over.
TEST_F(BulletTest, TheDrawingShowsTheShadowAndTheTurnedBallAndStepsTheAnimation) {
    GameObj target = {};
    target.x = 400;
    target.z = 180;
    Bullet* b = MakeBullet(ENEMY, 1, 1, nullptr, 400, TOP + SHOT_HEIGHT, 100, &target);
    ASSERT_TRUE(b);
    EXPECT_FLOAT_EQ(90, b->angle) << "straight down the lane's depth";
    int index = (int)(b - stBullet);
    DrawBullet(index);
    EXPECT_TRUE(Sprites().empty()) << "not before its launch";
    DoBulletAll();
    int frames = GetAvtMotMaxAniFrame(&FXMot, b->anim);
    ASSERT_GT(frames, 1);
    const _IMAGE& shadow = imgPlay[9];
    for (int t = 0; t <= frames; t++) {
        SCOPED_TRACE(t);
        EXPECT_EQ(t % frames, b->animFrame);
        EXPECT_EQ(70, b->anim) << "the ball's animation follows on to itself";
        EngClearDisplayList();
        DrawBullet(index);
        std::vector<EngSprite> s = Sprites();
        ASSERT_GE(s.size(), 2u);
        EXPECT_EQ(shadow.x, (int)s[0].srcX);
        EXPECT_EQ(shadow.y, (int)s[0].srcY);
        EXPECT_FLOAT_EQ(400, s[0].x);
        EXPECT_FLOAT_EQ(320 - (TOP + 100), s[0].y) << "on the lane at its depth";
        EXPECT_LT(s[0].opacity, 255);
        EXPECT_GT(s[0].opacity, 0);
        for (size_t k = 1; k < s.size(); k++) {
            EXPECT_FLOAT_EQ(-90, s[k].rotation) << k;
            EXPECT_GT(s[k].y, s[0].y) << "the ball above its shadow";
        }
    }
}

// ==================================================================== in a battle
// The generated content's first defense, entered as a new game's progress does.
class BulletBattleTest : public HalvoranTest {
protected:
    void Enter() {
        StartGame();
        EnterStage(1);
        Frames(1);
        ASSERT_EQ(GS_PLAY, g.gameState);
        ASSERT_TRUE(pm.champion);
    }
    void Play(int frames) {
        for (int i = 0; i < frames; i++) {
            TapOpenAlarm();
            EngRunFrame();
        }
    }
};

TEST_F(BulletBattleTest, AFireTowersBallStrikesTheChampion) {
    Enter();
    Play(30);
    Avatar* c = &pm.champion->avt;
    Tower* t = MakeTower(ENEMY, BOSS_FIRE, (int)c->obj.x + 150, stBattle.laneTop + (int)c->obj.z, 0);
    ASSERT_TRUE(t);
    t->seconds = t->db.interval + 1;
    int struck = -1;
    for (int f = 0; f < 40 && struck < 0; f++) {
        float before = c->hp;
        Play(1);
        if (before - c->hp >= 20) struck = f;
    }
    ASSERT_GE(struck, 0) << "the ball reached the champion";
    EXPECT_EQ(ABNORMAL_BURN, c->abnormal);
    EXPECT_EQ(0, LiveBullets()) << "used up by its hit";
}

TEST_F(BulletBattleTest, ANewBattleAndALeftBattleHaveNoBullets) {
    Enter();
    GameObj* champion = &pm.champion->avt.obj;
    std::vector<Bullet*> made;
    for (int k = 0; k < BULLET_KINDS; k++) made.push_back(MakeBullet(ENEMY, k, 1, champion, 100, -16, 0, nullptr));
    for (Bullet* b : made) ASSERT_TRUE(b && Registered(&b->obj));
    EnterStage(1);
    Frames(1);
    ASSERT_EQ(GS_PLAY, g.gameState);
    EXPECT_EQ(0, LiveBullets());
    for (Bullet* b : made) EXPECT_FALSE(Registered(&b->obj));

    Bullet* left = MakeBullet(ENEMY, 0, 1, &pm.champion->avt.obj, 100, -16, 0, nullptr);
    ASSERT_TRUE(left);
    FreeGame();
    EXPECT_EQ(0, LiveBullets());
    EXPECT_FALSE(Registered(&left->obj));
}
