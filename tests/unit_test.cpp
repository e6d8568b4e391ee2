// unit_test.cpp - the unit pool on a small motion set and table rows built in the
// test: making and the full pool, the update's step order, damage, death and
// drops, the range tests and searches, hit resolution and the drawing order.
#include <stdint.h>
#include <string.h>

#include <filesystem>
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
#include "graphics/draw.h"
#include "host/gamestate.h"
#include "host/host.h"
#include "progression/progress.h"
#include "resources/motfile.h"
#include "support/test_support.h"
#include "world/camera.h"
#include "world/map.h"
#include "world/sort.h"
#include "writer/avtwriter.h"

namespace {

enum { MOTION = 1, ENEMY = 1, PLAYER = 0 };
enum { KIND_SOLDIER = 0, KIND_BIG = 1, KIND_BARRICADE = 24, KIND_NO_MOTION = 2 };
enum { GROUP_SRC_X = 100 };  // part image (g, k) has texture x 100 g + k
enum { SRC_SHADOW = 900, SRC_RECT = 700, SRC_MARKER = 800 };

// The test's motion set:
//   frame 0 stands: a body box, no hit box; frame 1 strikes: the same body, one hit box
//   animation 0 stand (4 frames), 6 hit (2), 10 dying (3), 25 lying, 28 the strike
//   (4 frames, the second striking, then back to 0); skill 0 a plain strike playing 28.
Bytes TestMotionSet() {
    AvtMotion m;
    AvtBox body = {-10, -60, 20, 60, -6, 12};
    AvtFrame stand = {{body}, {}, {{2, 0, 0, -20, 0, 0}, {3, 1, 4, -10, 0, 0}}};
    AvtFrame strike = {{body}, {{-10, -40, 20, 30, -4, 8}}, {{2, 0, 0, -20, 0, 0}}};
    m.frames = {stand, strike};
    m.anims.resize(29);
    auto anim = [&](int n, int next, std::vector<int> frames) {
        AvtAnim a;
        a.present = 1;
        a.kind = AVT_KIND_PLAIN;
        a.next = next;
        for (int f : frames) a.frames.push_back({f, 0, 0, 0, 0});
        m.anims[n] = a;
    };
    anim(0, 0, {0, 0, 0, 0});
    anim(6, 0, {0, 0});
    anim(10, 10, {0, 0, 0});
    anim(25, 25, {0});
    anim(28, 0, {0, 1, 0, 0});
    AvtSkill strikeSkill = MakeEmptySkill();
    SetSkillField(&strikeSkill, SKILL_ANIM, 2, 28);
    m.skills = {strikeSkill};
    std::vector<std::vector<ImageDesc>> groups(4);
    for (int g = 2; g <= 3; g++)
        for (int k = 0; k < 2; k++)
            groups[g].push_back(MakeImageDesc(GROUP_SRC_X * g + k, 0, 8, 8, 4, 4));
    Bytes out;
    EXPECT_EQ(1, MakeAvtMotFile(m, groups, &out));
    return out;
}

void PutSkill(SkillRec* s, int at, int size, int v) {
    for (int i = 0; i < size; i++) s->data[at + i] = (uint8_t)((uint32_t)v >> (8 * i));
}

_IMAGE Picture(int srcX) { return _IMAGE{srcX, 0, 8, 8, 0.5f, 0.5f, 1}; }

int drawLayerStandIn;

}  // namespace

class UnitTest : public HalvoranTest {
protected:
    void SetUp() override {
        HalvoranTest::SetUp();
        UsePrivatePackage();
        Bytes set = TestMotionSet();
        ASSERT_TRUE(PutPackageFile("avt_1.mot", set));

        InitTextureRegistry();
        pDrawLayer = reinterpret_cast<HostLayer*>(&drawLayerStandIn);
        SetZoom(1);
        SetImageAlpha(0);
        mg.screenH = 320;
        InitField();     // the battle pools, as a new field clears them
        InitTowerAll();
        InitFogAll();
        pm = PlayerRecord{};
        memset(g_dropItemRand, 0, sizeof g_dropItemRand);
        memset(dbHeros, 0, sizeof dbHeros);
        memset(dbEnemy, 0, sizeof dbEnemy);

        swTY = 266;
        swTH = 240;
        swMapW = 1200;
        g.gameState = GS_PLAY;
        stBattle.battleType = BATTLE_DEFENSE;
        stBattle.battlePhase = PHASE_FIGHT;
        stBattle.laneTop = 266;
        stBattle.laneHeight = 240;
        stBattle.cellWidth = 48;
        stBattle.cellHeight = 60;
        stBattle.gateZoneWidth = 128;
        stBattle.frontLineX = 1104;

        Hero(KIND_SOLDIER, 0);
        Hero(KIND_CHAMPION, 1);
        Enemy(KIND_SOLDIER, 100, 10);
        Enemy(KIND_BIG, 500, 30);
        Enemy(KIND_BARRICADE, 300, 0);
        Enemy(KIND_NO_MOTION, 100, 10);
        dbEnemy[KIND_NO_MOTION].motion = 0;
    }
    void TearDown() override {
        ResetAvtMotDB();
        pDrawLayer = nullptr;
        HalvoranTest::TearDown();
    }
    static void Hero(int kind, int troopType) {
        HeroRow& r = dbHeros[kind];
        r.valid = 1;
        r.motion = MOTION;
        r.troopType = troopType;
        r.life = 100;
        r.att = 10;
        r.range = 40;
        r.attSpd = 12;
        r.speed = 2;
    }
    static void Enemy(int kind, int life, int att) {
        EnemyRow& r = dbEnemy[kind];
        r.valid = 1;
        r.motion = MOTION;
        r.life = life;
        r.att = att;
        r.range = 40;
        r.attSpd = 12;
        r.speed = 2;
        r.spiritDrop = 3;
        r.hitSound = 150;
    }
    // A unit standing on the ground at (x, depth z), already present on the field.
    static Unit* Place(int team, int kind, int x, int z, int boss = 0) {
        Unit* u = MakeUnit(team, kind, x, swTY, z, 1, boss);
        if (!u) return nullptr;
        u->avt.obj.x = (float)x;
        u->avt.obj.y = (float)swTY;
        u->live = 1;
        return u;
    }
    static void Fixed(Unit* u, float att) { u->avt.attMin = u->avt.attMax = att; }
    static int Trunc(float v) { return (int)v; }
    static std::vector<EngSprite> Drawn() {
        int n = 0;
        const EngRecord* r = EngGetDisplayList(&n);
        std::vector<EngSprite> out;
        for (int i = 0; i < n; i++)
            if (r[i].kind == ENG_REC_SPRITE) out.push_back(r[i].sprite);
        return out;
    }
    static int CountUIFX(int type) {
        int n = 0;
        for (const UIFxRec& u : UIFX) n += u.live && u.type == type;
        return n;
    }
};

// ==================================================================== special kinds
TEST_F(UnitTest, ASelfDestructorSwellsAsItStrikesThenBurstsWithoutDropOrKill) {
    Enemy(21, 100, 10);
    Unit* e = Place(ENEMY, 21, 600, 100);
    SetAction(&e->avt, 28);
    e->avt.animFrame = 10;
    DrawUnit((int)(e - stUnit));
    EXPECT_FLOAT_EQ(0.8f + 0.3f, e->avt.drawScale);
    e->avt.animFrame = 17;
    DoUnitAll();
    EXPECT_EQ(19, e->avt.flashA) << "it flashes while it swells";
    ASSERT_EQ(1, e->active);
    e->avt.animFrame = 18;
    DoUnitAll();
    EXPECT_EQ(0, e->active);
    EXPECT_EQ(1, IsParticle(0)) << "it bursts into pieces";
    EXPECT_EQ(0, playRec.totalKills);
    EXPECT_LT(IsAnyDropItem(), 0) << "and leaves nothing";
}

TEST_F(UnitTest, SpikesAndThornsHurtWhatTouchesThemAndNothingFurther) {
    struct Case {
        int kind;
        bool hurts;
    };
    for (Case c : {Case{26, true}, Case{29, true}, Case{KIND_SOLDIER, false}}) {
        InitUnitAll();
        Enemy(26, 300, 0);
        Enemy(29, 300, 0);
        Unit* e = Place(ENEMY, c.kind, 600, 100);
        Fixed(e, 7);
        Unit* touching = Place(PLAYER, KIND_SOLDIER, 605, 100);
        Unit* apart = Place(PLAYER, KIND_SOLDIER, 900, 100);
        DoUnitAll();
        EXPECT_EQ(c.hurts, touching->avt.hp < touching->avt.maxHp) << "kind " << c.kind;
        EXPECT_FLOAT_EQ(apart->avt.maxHp, apart->avt.hp) << "kind " << c.kind;
    }
}

TEST_F(UnitTest, AnAmbusherHidesUntilTheChampionComesNearAndItsDashStopsAfterSixFrames) {
    Enemy(33, 100, 10);
    Unit* e = Place(ENEMY, 33, 600, 100);
    Unit* c = Place(PLAYER, KIND_SOLDIER, 900, 100);
    pm.champion = c;
    DoUnit(ENEMY);  // the enemies alone: the stand-in champion stays where it is put
    EXPECT_EQ(1, e->hidden);
    c->avt.obj.x = 600 + 90;
    DoUnit(ENEMY);
    EXPECT_EQ(0, e->hidden);

    // A dash in depth runs for six frames of its strike (held in its first frame).
    pm.champion = nullptr;
    SetAction(&e->avt, 28);
    e->dashOn = 1;
    e->avt.actionFrame = 0;
    for (int f = 1; f <= 5; f++) {
        e->avt.obj.vz = 3;
        e->avt.hitStop = 2;
        DoUnitAll();
        EXPECT_EQ(1, e->dashOn) << "frame " << f;
    }
    e->avt.obj.vz = 3;
    e->avt.hitStop = 2;
    DoUnitAll();
    EXPECT_EQ(0, e->dashOn);
    EXPECT_FLOAT_EQ(0, e->avt.obj.vz);
}

TEST_F(UnitTest, GiantsAreDrawnLargerAndBossesLargerStill) {
    struct Case {
        int kind, boss;
        float scale;
    };
    for (Case c : {Case{KIND_SOLDIER, 0, 0.8f}, Case{36, 0, 1.2f}, Case{38, 0, 1.2f}, Case{KIND_SOLDIER, 1, 1.5f},
                   Case{36, 1, 1.9f}}) {
        InitUnitAll();
        Enemy(c.kind, 100, 10);
        Unit* e = Place(ENEMY, c.kind, 600, 100, c.boss);
        DrawUnit((int)(e - stUnit));
        EXPECT_FLOAT_EQ(c.scale, e->avt.drawScale) << "kind " << c.kind << " boss " << c.boss;
    }
}

// ==================================================================== the pool
TEST_F(UnitTest, MakeUnitFillsThePoolThenMakesNothing) {
    std::vector<Unit*> made;
    for (int i = 0; i < UNIT_COUNT; i++) {
        Unit* u = MakeUnit(ENEMY, KIND_SOLDIER, 600, swTY, 100, 1, 0);
        ASSERT_NE(nullptr, u) << i;
        made.push_back(u);
    }
    EXPECT_EQ(nullptr, MakeUnit(ENEMY, KIND_SOLDIER, 600, swTY, 100, 1, 0));
    EXPECT_EQ(UNIT_COUNT, stBattle.enemiesMade);
    EXPECT_EQ(made[0]->avt.motSet, made[511]->avt.motSet);  // one shared motion set

    // A freed record is the next one made; rows that are empty or lack a motion fail.
    FreeUnit(made[300]);
    EXPECT_EQ(made[300], MakeUnit(PLAYER, KIND_SOLDIER, 100, swTY, 100, 1, 0));
    FreeUnit(made[5]);
    EXPECT_EQ(nullptr, MakeUnit(ENEMY, KIND_NO_MOTION, 600, swTY, 100, 1, 0));
    EXPECT_EQ(nullptr, MakeUnit(ENEMY, 50, 600, swTY, 100, 1, 0));
    EXPECT_EQ(nullptr, MakeUnit(PLAYER, 40, 600, swTY, 100, 1, 0));
    EXPECT_EQ(0, made[5]->active);
}

TEST_F(UnitTest, MakeUnitPlacesEachSideWithItsRangeAndScale) {
    Unit* e = MakeUnit(ENEMY, KIND_SOLDIER, 600, 250, 100, 1, 0);
    Unit* b = MakeUnit(ENEMY, KIND_BIG, 900, 250, 120, 1, 1);
    Unit* t = MakeUnit(PLAYER, KIND_SOLDIER, 200, 250, 60, 1, 0);
    ASSERT_TRUE(e && b && t);
    // x is the footprint's centre; y and z as given.
    EXPECT_FLOAT_EQ(624, e->avt.obj.x);
    EXPECT_FLOAT_EQ(250, e->avt.obj.y);
    EXPECT_FLOAT_EQ(100, e->avt.obj.z);
    EXPECT_EQ(100, e->avt.homeZ);
    EXPECT_FLOAT_EQ(-2, e->avt.obj.dir);
    EXPECT_EQ(0, e->avt.obj.flip);
    EXPECT_FLOAT_EQ(60, e->avt.range);   // enemies reach 1.5 times as far
    EXPECT_FLOAT_EQ(80, b->avt.range);   // bosses twice
    EXPECT_EQ(b, stBattle.bossUnit);
    EXPECT_FLOAT_EQ(2, t->avt.obj.dir);
    EXPECT_EQ(1, t->avt.obj.flip);
    EXPECT_FLOAT_EQ(40, t->avt.range);
    EXPECT_FLOAT_EQ(0.7f, t->avt.drawScale);
    EXPECT_EQ(AIMODE_ENGAGE, t->aiMode);
    EXPECT_FLOAT_EQ(100, e->avt.hp);
    EXPECT_EQ(0, e->avt.action);
    // The standing frame's body box, widened to the minimum.
    EXPECT_EQ(-28, e->avt.obj.body.x1);
    EXPECT_EQ(-60, e->avt.obj.body.y1);

    // Barricades and burrowers get their flags; burrowing needs a defense or attack battle.
    dbEnemy[30] = dbEnemy[KIND_SOLDIER];
    Unit* bar = MakeUnit(ENEMY, KIND_BARRICADE, 700, 250, 100, 1, 0);
    Unit* bur = MakeUnit(ENEMY, 30, 700, 250, 100, 1, 0);
    EXPECT_EQ(1, bar->barricade);
    EXPECT_EQ(1, bur->underground);
    stBattle.battleType = BATTLE_CHAMPION;
    EXPECT_EQ(0, MakeUnit(ENEMY, 30, 700, 250, 100, 1, 0)->underground);
}

// ==================================================================== the update
TEST_F(UnitTest, CountdownsKeepAUnitOffTheFieldUntilItAppears) {
    Unit* u = Place(ENEMY, KIND_SOLDIER, 600, 100);
    u->spawnFrames = 2;
    u->avt.obj.vx = -5;
    DoUnitAll();
    EXPECT_EQ(0, u->live);
    EXPECT_EQ(0, stBattle.enemiesAlive);
    EXPECT_FLOAT_EQ(600, u->avt.obj.x);  // neither moved nor updated
    DoUnitAll();
    EXPECT_EQ(0, u->spawnFrames);
    int appear = 0;
    for (const FxRec& f : FX) appear += f.live && f.anim >= 58 && f.anim <= 60;
    EXPECT_EQ(3, appear);
    EXPECT_EQ(0, u->live);
    DoUnitAll();
    EXPECT_EQ(1, u->live);
    EXPECT_EQ(1, stBattle.enemiesAlive);

    // In the mop-up phase a waiting enemy never appears.
    Unit* late = Place(ENEMY, KIND_SOLDIER, 700, 100);
    late->spawnFrames = 1;
    stBattle.battlePhase = PHASE_MOPUP;
    for (int i = 0; i < 10; i++) DoUnitAll();
    EXPECT_EQ(1, late->spawnFrames);
    EXPECT_EQ(0, late->live);
}

TEST_F(UnitTest, AOneShotCasterIsFreedAfterItsAnimationWithoutMoving) {
    Unit* c = Place(PLAYER, KIND_SOLDIER, 300, 100);
    c->castSkill = 5;
    c->avt.frameCount = 3;
    c->avt.obj.vx = 6;
    DoUnitAll();
    DoUnitAll();
    EXPECT_EQ(1, c->active);
    EXPECT_FLOAT_EQ(300, c->avt.obj.x);
    DoUnitAll();  // the value before this frame's count reached frameCount - 1
    EXPECT_EQ(0, c->active);
    EXPECT_EQ(0, playRec.totalDeaths);
}

TEST_F(UnitTest, AKilledEnemyBurstsDropsAndIsCounted) {
    Unit* e = Place(ENEMY, KIND_SOLDIER, 600, 100);
    e->avt.hp = 0;
    DoUnitAll();
    EXPECT_EQ(0, e->active);
    EXPECT_EQ(1, IsParticle(0));          // debris of the hit pose's parts
    EXPECT_EQ(1, playRec.totalKills);
    EXPECT_EQ(1, IsDropItem(DROP_SPIRIT));
    EXPECT_EQ(4, DropItem[IsAnyDropItem()].value);  // the row's spirit value + 1
    EXPECT_EQ(1, GetDropItemRand(DROP_SPIRIT));
    EXPECT_EQ(0, stBattle.enemiesAlive);
}

TEST_F(UnitTest, APlayerUnitDiesThroughItsDyingActionAndRefundsItsPoints) {
    Unit* t = Place(PLAYER, KIND_SOLDIER, 300, 100);
    stBattle.troopCapacity = 3;
    stBattle.troopPoints = 1;
    t->avt.hp = 0;
    DoUnitAll();
    EXPECT_EQ(ACT_DIE, t->avt.action);
    EXPECT_EQ(1, t->active);
    for (int i = 0; i < 3 && t->active; i++) DoUnitAll();  // the dying animation has 3 frames
    EXPECT_EQ(0, t->active);
    EXPECT_FLOAT_EQ(1.25f, stBattle.troopPoints);
    EXPECT_EQ(1, stBattle.troopsLost);
    EXPECT_EQ(1, playRec.totalDeaths);
}

TEST_F(UnitTest, TheChampionLiesDownAndRevivesAfterTenSecondsPerDeath) {
    stBattle.battleType = BATTLE_CHAMPION;  // no remaking at the gate
    Unit* c = Place(PLAYER, KIND_CHAMPION, 300, 100);
    pm.champion = c;
    stBattle.deathCount = 2;
    stBattle.championDown = 1;
    SetAction(&c->avt, ACT_DIE);
    for (int i = 0; i < 3; i++) DoUnitAll();
    EXPECT_EQ(1, c->active);
    EXPECT_EQ(ACT_LYING, c->avt.anim);
    EXPECT_EQ(20, c->reviveSeconds);
    for (int s = 1; s <= 19; s++) {
        stBattle.battleSeconds = s;
        DoUnitAll();
    }
    EXPECT_EQ(1, c->reviveSeconds);
    EXPECT_EQ(1, stBattle.championDown);
    stBattle.battleSeconds = 20;
    DoUnitAll();
    EXPECT_EQ(0, c->reviveSeconds);
    EXPECT_EQ(0, stBattle.championDown);
    EXPECT_EQ(ACT_STAND, c->avt.action);
    EXPECT_EQ(48, c->avt.flashA);
}

TEST_F(UnitTest, ABossOfADefenseBattleReturnsAfterFortyFiveSeconds) {
    Unit* b = Place(ENEMY, KIND_BIG, 600, 100, 1);
    b->avt.hp = 0;
    DoUnitAll();
    ASSERT_EQ(1, b->active);
    EXPECT_EQ(45, b->reviveSeconds);
    EXPECT_FLOAT_EQ(500, b->avt.hp);
    EXPECT_FLOAT_EQ(1200 - 64, b->avt.obj.x);
    EXPECT_FLOAT_EQ(120, b->avt.obj.z);
    EXPECT_EQ(1, stBattle.bossKills);
    EXPECT_EQ(0, IsEnemyBoss());

    stBattle.battleType = BATTLE_CHAMPION;
    Unit* c = Place(ENEMY, KIND_BIG, 600, 100, 1);
    c->avt.hp = 0;
    DoUnitAll();
    EXPECT_EQ(0, c->active);
}

// The movement step takes its boxes from the frame the animation showed last, the
// animation then steps, and the hit test follows: the striking entry 1 of the
// attack animation hits in the third update.
TEST_F(UnitTest, AStrikeLandsTwoUpdatesAfterItsFrameIsShown) {
    Unit* e = Place(ENEMY, KIND_SOLDIER, 600, 100);
    Unit* t = Place(PLAYER, KIND_SOLDIER, 590, 100);
    t->avt.attSpd = 100;
    UseUnitSkill(e, 0, 0);  // animation 28: stand, strike, stand
    ASSERT_EQ(28, e->avt.anim);
    DoUnitAll();
    DoUnitAll();
    EXPECT_FLOAT_EQ(100, t->avt.hp);
    DoUnitAll();
    EXPECT_FLOAT_EQ(90, t->avt.hp);
    EXPECT_EQ(32, t->barFrames);
}

// ==================================================================== damage
TEST_F(UnitTest, DamageAppliesOnlyWhenPositiveAndFogAddsHalf) {
    struct Case {
        float att;
        int inFog, guard;
        float lost;
        int uiType;
    } cases[] = {
        {10, 0, 0, 10, -1},
        {10, 1, 0, 15, -1},
        {0, 0, 0, 0, 6},   // no damage: the miss marker
        {10, 0, 1, 0, 7},  // guarded: a negative result, the guard marker
    };
    for (const Case& c : cases) {
        InitUnitAll();
        InitUIFX();
        Unit* a = Place(PLAYER, KIND_SOLDIER, 300, 100);
        Unit* t = Place(PLAYER, KIND_SOLDIER, 320, 100);
        Fixed(a, c.att);
        a->inFog = (uint8_t)c.inFog;
        if (c.guard) {
            PutSkill(&t->avt.skill, SKILL_USE, 2, 4);
            PutSkill(&t->avt.skill, SKILL_ANIM, 2, 28);
            t->avt.anim = 28;
        }
        EXPECT_EQ(c.lost > 0 ? 1 : 0, SetUnitDamage(a, t)) << c.att << " " << c.inFog;
        EXPECT_FLOAT_EQ(100 - c.lost, t->avt.hp);
        EXPECT_EQ(3, t->avt.hitGamma);
        if (c.uiType >= 0) {
            EXPECT_EQ(1, CountUIFX(c.uiType));
        }
        EXPECT_EQ(c.lost > 0 ? 3 : 0, t->avt.flashA);
    }
}

TEST_F(UnitTest, AHitEnemyTurnsOnItsAttackerAndStaggersUnlessABoss) {
    Unit* a = Place(PLAYER, KIND_SOLDIER, 300, 100);
    Unit* e = Place(ENEMY, KIND_SOLDIER, 320, 100);
    Unit* b = Place(ENEMY, KIND_BIG, 330, 100, 1);
    Fixed(a, 10);
    e->avt.obj.dir = 2;
    ASSERT_EQ(1, SetUnitDamage(a, e));
    EXPECT_EQ(&a->avt, e->targetAvt);
    EXPECT_FLOAT_EQ(-2, e->avt.obj.dir);  // faces the attacker, which faces +x
    EXPECT_EQ(ACT_HIT, e->avt.action);
    // While it blinks it cannot be hit again.
    EXPECT_EQ(0, IsUnitAttCol(a, e));
    ASSERT_EQ(1, SetUnitDamage(a, b));
    EXPECT_EQ(ACT_STAND, b->avt.action);
    EXPECT_EQ(&a->avt, b->targetAvt);
}

TEST_F(UnitTest, TheChampionHitsABarricadeTwiceFromItsRightSideAndCountsItsKills) {
    Unit* c = Place(PLAYER, KIND_CHAMPION, 400, 100);
    pm.champion = c;
    Unit* bar = Place(ENEMY, KIND_BARRICADE, 380, 100);
    Fixed(c, 10);
    SetUnitDamage(c, bar);
    EXPECT_FLOAT_EQ(280, bar->avt.hp);
    bar->avt.obj.x = 420;  // now the champion is on its left
    bar->avt.flashA = 0;
    SetUnitDamage(c, bar);
    EXPECT_FLOAT_EQ(270, bar->avt.hp);
    Unit* e = Place(ENEMY, KIND_SOLDIER, 410, 100);
    Fixed(c, 100);
    SetUnitDamage(c, e);
    EXPECT_EQ(1, stBattle.championKills);
}

TEST_F(UnitTest, AHitBoxDamagesTheFirstBarricadeAloneOrFoesUpToItsLimit) {
    Unit* a = Place(ENEMY, KIND_SOLDIER, 600, 100);
    std::vector<Unit*> foes;
    for (int i = 0; i < 3; i++) foes.push_back(Place(PLAYER, KIND_SOLDIER, 585 + i, 100));
    Fixed(a, 5);
    a->avt.obj.hitCount = 1;
    a->avt.obj.hit[0] = ObjBox{-40, -40, -8, 0, 0, 8};
    PutSkill(&a->avt.skill, SKILL_HIT_LIMIT, 4, 2);
    CheckUnitAtt(a);
    EXPECT_FLOAT_EQ(95, foes[0]->avt.hp);
    EXPECT_FLOAT_EQ(95, foes[1]->avt.hp);
    EXPECT_FLOAT_EQ(100, foes[2]->avt.hp);

    // A barricade under the hit box takes the hit alone (of either side).
    for (Unit* f : foes) f->avt.flashA = 0;
    Unit* bar = Place(ENEMY, KIND_BARRICADE, 590, 100);
    CheckUnitAtt(a);
    EXPECT_FLOAT_EQ(295, bar->avt.hp);
    EXPECT_FLOAT_EQ(95, foes[0]->avt.hp);
}

TEST_F(UnitTest, AStrikeWithNoUnitUnderItHitsTheGateOncePerGuard) {
    Tower* gate = MakeTower(PLAYER, 1, 64, stBattle.laneTop, 1);
    ASSERT_NE(nullptr, gate);
    Unit* e = Place(ENEMY, KIND_SOLDIER, 100, 100);
    EXPECT_EQ(gate, GetCloseTower(PLAYER, &e->avt.obj, Trunc(e->avt.range)));
    Fixed(e, 10);
    e->avt.obj.hitCount = 1;
    e->avt.obj.hit[0] = ObjBox{-60, -40, -30, 10, -10, 30};
    CheckUnitAtt(e);
    EXPECT_FLOAT_EQ(190, gate->life);
    EXPECT_EQ(24, stBattle.warningFrames);
    CheckUnitAtt(e);  // the hit guard holds for two frames
    EXPECT_FLOAT_EQ(190, gate->life);
}

TEST_F(UnitTest, AnEnemyUnderAStandingCloudIsInFogAndNoAttackTarget) {
    stBattle.battleType = BATTLE_CHAMPION;
    stBattle.frontLineX = 600;
    SetFogAll(0);
    Unit* e = Place(ENEMY, KIND_SOLDIER, 1000, 100);
    Unit* t = Place(PLAYER, KIND_SOLDIER, 500, 100);
    DoUnitAll();
    EXPECT_EQ(1, e->inFog);
    t->avt.obj.x = 980;
    EXPECT_EQ(nullptr, SearchAttackUnitAvt(ENEMY, &t->avt.obj, 100));
    EXPECT_EQ(&e->avt, SearchTargetUnitAvt(ENEMY, &t->avt.obj, 100));
    stBattle.frontLineX = swMapW;  // the whole field is open: no fog anywhere
    DoUnitAll();
    EXPECT_EQ(0, e->inFog);
}

// ==================================================================== drops
TEST_F(UnitTest, TheDropHistoryCountsUpToTheFirstGapAndClearsWhenFull) {
    SetDropItemRand(DROP_GOLD);
    SetDropItemRand(DROP_SPIRIT);
    SetDropItemRand(DROP_GOLD);
    EXPECT_EQ(2, GetDropItemRand(DROP_GOLD));
    EXPECT_EQ(1, GetDropItemRand(DROP_SPIRIT));
    g_dropItemRand[1] = 0;  // a gap hides what follows
    EXPECT_EQ(1, GetDropItemRand(DROP_GOLD));

    memset(g_dropItemRand, 0, sizeof g_dropItemRand);
    for (int i = 0; i < DROP_HISTORY; i++) SetDropItemRand(DROP_SPIRIT);
    EXPECT_EQ(100, GetDropItemRand(DROP_SPIRIT));
    SetDropItemRand(DROP_GOLD);  // full: cleared, nothing recorded
    EXPECT_EQ(0, GetDropItemRand(DROP_SPIRIT));
    EXPECT_EQ(0, GetDropItemRand(DROP_GOLD));
}

TEST_F(UnitTest, ABossDropsTenMoreSpiritDropsInAnAttackBattleAndARusherOneCoin) {
    stBattle.battleType = BATTLE_ATTACK;
    Unit* b = Place(ENEMY, KIND_BIG, 600, 100, 1);
    DropUnitItem(b);
    EXPECT_EQ(11, IsDropItem(DROP_SPIRIT));
    InitDropItemAll();
    Unit* r = Place(ENEMY, KIND_SOLDIER, 600, 100);
    r->avt.aiState = AISTATE_RUSH;
    DropUnitItem(r);
    EXPECT_EQ(1, IsDropItem(DROP_GOLD));
    EXPECT_EQ(0, IsDropItem(DROP_SPIRIT));
}

// ==================================================================== range tests and searches
TEST_F(UnitTest, RangeTestsUseDistanceDepthSpanAndHalvedWidth) {
    GameObj o = {}, t = {};
    o.x = 100;
    o.y = 266;
    o.z = 100;
    t.y = 266;
    t.body = ObjBox{-20, -60, -10, 20, 0, 10};
    struct Case {
        float tx, tz;
        int r, tar, att;
    } cases[] = {
        {150, 100, 50, 1, 1},    // exactly r away
        {151, 100, 50, 0, 1},    // beyond r, but the halved box (x - 10) reaches
        {161, 100, 50, 0, 0},    // the halved box starts at 151
        {130, 141, 60, 1, 0},    // depth 141 - 10 is past 100 + 30
        {100, 155, 120, 1, 1},   // r / 2 = 60 > 48: the depth spans meet
        {100, 200, 120, 0, 0},   // within r, but the depth spans do not meet
        {100, 160, 96, 1, 0},    // r / 2 = 48: no depth test for the distance
    };
    for (const Case& c : cases) {
        t.x = c.tx;
        t.z = c.tz;
        EXPECT_EQ(c.tar, IsUnitTarRange(&o, &t, c.r)) << c.tx << "," << c.tz << " r " << c.r;
        EXPECT_EQ(c.att, IsUnitAttRange(&o, &t, c.r)) << c.tx << "," << c.tz << " r " << c.r;
    }
    // The attack reach also needs the heights to meet: a target 100 above is out of it.
    t.x = 120;
    t.z = 100;
    t.y = 166;
    EXPECT_EQ(0, IsUnitAttRange(&o, &t, 50));
}

TEST_F(UnitTest, SearchesTakeTheNearestEligibleUnitAndTheFirstOnTies) {
    Unit* me = Place(PLAYER, KIND_SOLDIER, 500, 100);
    Unit* far = Place(ENEMY, KIND_SOLDIER, 560, 100);
    Unit* tieA = Place(ENEMY, KIND_SOLDIER, 530, 100);
    Unit* tieB = Place(ENEMY, KIND_SOLDIER, 470, 100);
    EXPECT_EQ(&tieA->avt, SearchTargetUnitAvt(ENEMY, &me->avt.obj, 200));
    EXPECT_EQ(&tieA->avt.obj, SearchCloseUnitObj(ENEMY, &me->avt.obj, 200));
    EXPECT_EQ(nullptr, SearchTargetUnitAvt(ENEMY, &me->avt.obj, 20));

    // Not chosen: underground or charmed by any search; hidden, barricades and units
    // in fog by the attack search.
    tieA->underground = 1;
    tieB->avt.abnormal = ABNORMAL_CHARM;
    EXPECT_EQ(&far->avt, SearchTargetUnitAvt(ENEMY, &me->avt.obj, 200));
    far->inFog = 1;
    EXPECT_EQ(&far->avt, SearchTargetUnitAvt(ENEMY, &me->avt.obj, 200));
    EXPECT_EQ(nullptr, SearchAttackUnitAvt(ENEMY, &me->avt.obj, 200));
    far->inFog = 0;
    EXPECT_EQ(&far->avt, SearchAttackUnitAvt(ENEMY, &me->avt.obj, 200));
    // A unit never finds itself; a side of one finds nothing.
    EXPECT_EQ(nullptr, SearchTargetUnitAvt(PLAYER, &me->avt.obj, 200));

    // The weak search heals every wounded unit in range while it looks.
    Unit* hurt = Place(PLAYER, KIND_SOLDIER, 540, 100);
    Unit* hurt2 = Place(PLAYER, KIND_SOLDIER, 450, 100);
    hurt->avt.hp = 50;
    hurt2->avt.hp = 60;
    EXPECT_EQ(&hurt->avt, SearchWeakUnitAvt(PLAYER, &me->avt.obj, 100, 5));
    EXPECT_FLOAT_EQ(55, hurt->avt.hp);
    EXPECT_FLOAT_EQ(65, hurt2->avt.hp);
}

TEST_F(UnitTest, OwnersAreFoundFromTheirAvatarOrObject) {
    Unit* a = Place(ENEMY, KIND_SOLDIER, 500, 100);
    EXPECT_EQ(a, GetUnitFromAvt(&a->avt));
    EXPECT_EQ(&a->avt, GetAvtFromObj(&a->avt.obj));
    GameObj loose = {};
    EXPECT_EQ(nullptr, GetAvtFromObj(&loose));
    EXPECT_EQ(nullptr, GetAvtFromObj(reinterpret_cast<const GameObj*>(&a->avt.hp)));
    FreeUnit(a);
    EXPECT_EQ(nullptr, GetUnitFromAvt(&a->avt));
}

TEST_F(UnitTest, TargetUnitFindsTheLiveEnemyUnderAWorldPoint) {
    Unit* t = Place(PLAYER, KIND_SOLDIER, 300, 100);
    Unit* e = Place(ENEMY, KIND_SOLDIER, 500, 100);
    // The body spans x 472..528 and, on the screen, y + z - 60 - 8 .. y + z + 8.
    EXPECT_EQ(e, TargetUnit(500, 266 + 100 - 30));
    EXPECT_EQ(nullptr, TargetUnit(300, 266 + 100 - 30));  // the player's side is not a target
    EXPECT_EQ(nullptr, TargetUnit(560, 266 + 100 - 30));
    e->live = 0;
    EXPECT_EQ(nullptr, TargetUnit(500, 266 + 100 - 30));
    (void)t;
}

// ==================================================================== drawing
TEST_F(UnitTest, DrawUnitPaintsShadowBodyBarAndMarkerInThatOrder) {
    imgPlay[9] = Picture(SRC_SHADOW);
    imgPlay[8] = Picture(SRC_MARKER);
    imgRect[0] = _IMAGE{SRC_RECT, 0, 100, 100, 0, 1, 1};
    Unit* e = Place(ENEMY, KIND_SOLDIER, 300, 100);
    DoUnitAll();
    e->barFrames = 20;
    pm.targetUnit = e;
    EngClearDisplayList();
    DrawUnit((int)(e - stUnit));
    std::vector<EngSprite> s = Drawn();
    std::vector<int> order;
    for (const EngSprite& sp : s) order.push_back((int)sp.srcX);
    EXPECT_EQ((std::vector<int>{SRC_SHADOW, 200, 301, SRC_RECT, SRC_RECT, SRC_MARKER}), order);
    EXPECT_EQ(1, e->drawn);
    EXPECT_EQ(19, e->barFrames);
    // The bar's fill is green for an enemy, 48 wide at full life.
    EXPECT_EQ(1, s[4].color.r);    // tints keep off 0 and 255
    EXPECT_EQ(254, s[4].color.g);
    EXPECT_FLOAT_EQ(0.48f, s[4].scaleX);
    EXPECT_FLOAT_EQ(0.8f, e->avt.drawScale);

    // A hidden unit's body is drawn at alpha level 3; an underground or waiting one not at all.
    e->hidden = 1;
    e->barFrames = 0;
    pm.targetUnit = nullptr;
    EngClearDisplayList();
    DrawUnit((int)(e - stUnit));
    s = Drawn();
    ASSERT_EQ(3u, s.size());
    EXPECT_EQ(255 - 3 * 64, s[1].opacity);
    e->hidden = 0;
    e->underground = 1;
    EngClearDisplayList();
    DrawUnit((int)(e - stUnit));
    EXPECT_TRUE(Drawn().empty());
    // On the floor line a burrowing boss raises dust and carries its effect, both 1.5 large.
    e->boss = 1;
    float y = e->avt.obj.y;
    e->avt.obj.y = (float)swTY;
    swFrame = 8;
    DrawUnit((int)(e - stUnit));
    ASSERT_NE(0, e->avt.fxSlot);
    EXPECT_FLOAT_EQ(1.5f, FX[e->avt.fxSlot - 1].scaleX);
    int dust = 0;
    for (const FxRec& f : FX) dust += f.live && f.layer == FXLAYER_UNDER && f.scaleX == 1.5f;
    EXPECT_EQ(1, dust);
    e->boss = 0;
    e->avt.obj.y = y;
    e->underground = 0;
    e->spawnFrames = 3;
    DrawUnit((int)(e - stUnit));
    EXPECT_TRUE(Drawn().empty());
    EXPECT_EQ(0, e->drawn);
}
