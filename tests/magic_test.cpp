// magic_test.cpp - the magic pool on a small motion set built in the test: making
// (refusals, the full pool, the types' starts), each type's flight, landing, hits
// and end, the hit rules for buffs, structures, units and towers, steering,
// drawing with its animation chain, and the champion skill table.
#include <math.h>
#include <stddef.h>
#include <string.h>

#include <filesystem>
#include <string>
#include <vector>

#include "actors/motion.h"
#include "actors/player.h"
#include "actors/tables.h"
#include "actors/unit.h"
#include "battle/effect.h"
#include "battle/fog.h"
#include "battle/magic.h"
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

// MOTION has to match the number in the file name "avt_1.mot" that SetUp puts into the package,
// because LoadAvMot(MOTION) and each table row find the set by it. ENEMY and PLAYER are the team
// values handed to MakeUnit and MakeTower.
enum { MOTION = 1, ENEMY = 1, PLAYER = 0 };
// These kinds are row numbers in dbHeros and dbEnemy. SetUp clears both tables and fills only the
// rows it names, so a test that places another kind must first give it a row.
enum { KIND_SOLDIER = 0, KIND_BARRICADE = 24, KIND_ROTTING = 2, KIND_BOMBER = 22,
       KIND_THROWER_37 = 37, KIND_THROWER_38 = 38 };
// Magic animations of the test's set.
enum { A_FLY = 40, A_FALL = 41, A_BURST = 42, A_TRAP = 43, A_SPRUNG = 44, A_PUFF = 45,
       A_SHORT = 46 };
// The two source x values differ so that a test can tell the shadow sprite from the animation's
// part by srcX alone.
enum { SRC_PART = 200, SRC_SHADOW = 900 };

// The test's motion set:
//   frame 0 a standing body (no hit box); frame 1 a magic frame whose hit box spans
//   x -20..20, height -40..0, depth -10..10; frame 2 the same picture without one.
//   0 stand, 6 hit, 10 dying; 40 fly (2 frames, loops); 41 fall (no hit box) then
//   42 burst (3 frames, loops); 43 trap then 44 sprung (2 frames, no next);
//   45 a puff (the trail's effect); 46 a 3-frame magic that loops.
Bytes TestMotionSet() {
    AvtMotion m;
    // An AvtBox is written as origin then size on each axis: this one covers x -10..10, height
    // -60..0 and depth -6..6. The GameObj body in Place() is written as minimum corner then
    // maximum corner instead.
    AvtBox body = {-10, -60, 20, 60, -6, 12};
    AvtPart part = {2, 0, 0, 0, 0, 0};
    AvtFrame stand = {{body}, {}, {part}};
    AvtFrame hit = {{{-4, -20, 8, 20, -2, 4}}, {{-20, -40, 40, 40, -10, 20}}, {part}};
    AvtFrame plain = {{{-4, -20, 8, 20, -2, 4}}, {}, {part}};
    m.frames = {stand, hit, plain};
    // The highest animation number is A_SHORT, 46, so 47 slots are needed. The lambda below writes
    // m.anims[n] without a bounds check, so a higher number needs a larger size here.
    m.anims.resize(47);
    // `next` is the animation that follows when this one runs out: its own number makes a loop, -1
    // ends the chain. `frames` holds indexes into m.frames, so listing 1 gives a step with a hit
    // box and 2 one without.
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
    // The tests count on these lengths: two frames in A_FLY decide when a missile without a life
    // ends, and three in A_SHORT become the life of a standing magic. Changing a list changes the
    // expected frame counts further down.
    anim(A_FLY, A_FLY, {1, 1});
    anim(A_FALL, A_BURST, {2});
    anim(A_BURST, A_BURST, {1, 1, 1});
    anim(A_TRAP, A_SPRUNG, {1});
    anim(A_SPRUNG, -1, {1, 1});
    anim(A_PUFF, A_PUFF, {2});
    anim(A_SHORT, A_SHORT, {1, 1, 1});
    m.skills = {MakeEmptySkill()};
    // The part's leading 2 selects group 2, so groups 0 and 1 stay empty and the single image sits
    // in the third.
    std::vector<std::vector<ImageDesc>> groups(3);
    groups[2].push_back(MakeImageDesc(SRC_PART, 0, 8, 8, 4, 4));
    Bytes out;
    EXPECT_EQ(1, MakeAvtMotFile(m, groups, &out));
    return out;
}

void Put(SkillRec* s, int at, int size, int v) {
    // Stores v with its lowest byte first in `size` bytes; 200 in four bytes becomes C8 00 00 00.
    // The cast to unsigned keeps the shift well defined for a negative v, and bits beyond `size`
    // bytes are dropped.
    for (int i = 0; i < size; i++) s->data[at + i] = (uint8_t)((uint32_t)v >> (8 * i));
}

// A magic skill: type, animation, delay 1, speed, life, hostile (it keeps the
// caster's side), 100 % of the roll as damage.
SkillRec MagicSkill(int type, int anim, int speed = 0, int life = 0) {
    // Starting from zero leaves count, hit limit and state at 0, so a test only writes the fields
    // it is about with Put() afterwards.
    SkillRec s = {};
    Put(&s, SKILL_MAGIC_TYPE, 1, type);
    Put(&s, SKILL_MAGIC_ANIM, 1, anim);
    // With a delay of 1 the first MoveMagicAll after a cast only counts down. That is why the
    // tests spend one extra frame before they expect movement or a hit.
    Put(&s, SKILL_DELAY, 1, 1);
    Put(&s, SKILL_SPEED, 1, speed);
    Put(&s, SKILL_LIFE, 4, life);
    Put(&s, SKILL_HOSTILE, 2, 1);
    Put(&s, SKILL_EFFECT, 4, SKILL_EFFECT_PERCENT);
    Put(&s, SKILL_BASE, 4, 100);
    return s;
}

// Only the address of this int is used, to make pDrawLayer non-null; it is never read as a layer.
int drawLayerStandIn;

}  // namespace

// The fixture builds a complete small battle for each test: a package with one motion set, cleared
// pools, a lane and a few table rows. Units come from Place(), magics from Cast(). Tests step only
// the magics, so units keep their position, hit guard and buff times unless a magic or the test
// changes them.
class MagicTest : public HalvoranTest {
protected:
    void SetUp() override {
        HalvoranTest::SetUp();
        // The private package must be in use before the motion set is put into it, and the file
        // must be there before LoadAvMot at the end of SetUp asks for it.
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
        stBattle = BattleRecord{};
        // The tables are zeroed before Hero() and Enemy() fill their rows; the other way round
        // would wipe the rows again.
        memset(dbHeros, 0, sizeof dbHeros);
        memset(dbEnemy, 0, sizeof dbEnemy);
        imgPlay[9] = _IMAGE{SRC_SHADOW, 0, 8, 8, 0.5f, 0.5f, 1};

        // The ground line swTY equals laneTop and swTH equals laneHeight. Units stand at y 266,
        // which is the height the falling and thrown magics are expected to land on.
        swTY = 266;
        swTH = 240;
        swMapW = 2000;
        g.gameState = GS_PLAY;
        stBattle.battleType = BATTLE_DEFENSE;
        stBattle.battlePhase = PHASE_FIGHT;
        stBattle.laneTop = 266;
        stBattle.laneHeight = 240;
        stBattle.cellWidth = 48;
        stBattle.cellHeight = 60;
        stBattle.gateZoneWidth = 128;

        Hero(KIND_SOLDIER);
        Hero(KIND_CHAMPION);
        for (int k : {KIND_SOLDIER, KIND_ROTTING, KIND_BOMBER, KIND_BARRICADE, KIND_THROWER_37,
                      KIND_THROWER_38})
            Enemy(k);
        // Kept because Cast() passes it to every magic and the trail test compares it with the
        // effects' motSet. The pointer belongs to the motion database, which TearDown resets.
        mot = LoadAvMot(MOTION);
        ASSERT_NE(nullptr, mot);
    }
    void TearDown() override {
        // The motion database, the shadow image and the draw layer are globals that outlive the
        // fixture object, so they are put back before the base class tears down the rest.
        ResetAvtMotDB();
        imgPlay[9] = _IMAGE{};
        pDrawLayer = nullptr;
        HalvoranTest::TearDown();
    }
    static void Hero(int kind) {
        HeroRow& r = dbHeros[kind];
        // Life 100 is the hp the hit tests count from, so one hit of 10 leaves 90.
        r.valid = 1;
        r.motion = MOTION;
        r.life = 100;
        r.att = 10;
        r.range = 40;
        r.attSpd = 12;
        r.speed = 2;
    }
    static void Enemy(int kind) {
        EnemyRow& r = dbEnemy[kind];
        r.valid = 1;
        r.motion = MOTION;
        r.life = 100;
        r.att = 10;
        r.range = 40;
        r.attSpd = 12;
        r.speed = 2;
        r.hitSound = 150;
    }
    // A unit standing on the ground at (x, depth z), present on the field.
    static Unit* Place(int team, int kind, int x, int z = 100) {
        Unit* u = MakeUnit(team, kind, x, swTY, z, 1, 0);
        if (!u) return nullptr;
        // The position is written again as floats and the body box is set by hand, because no unit
        // frame is drawn in these tests. The box is minimum corner then maximum corner: x -10..10,
        // y -60..0, z -8..8.
        u->avt.obj.x = (float)x;
        u->avt.obj.y = (float)swTY;
        u->avt.obj.z = (float)z;
        u->avt.obj.body = {-10, -60, -8, 10, 0, 8};  // as widened from any frame
        u->live = 1;
        return u;
    }
    // A magic of `skill` cast by `caster` with damage 10 and reach 40.
    MagicRec* Cast(Unit* caster, const SkillRec& skill, GameObj* target = nullptr, int count = 0) {
        // The skill has no part in the final damage here: the fixed 10 written below replaces
        // whatever was worked out at making, so hits have exact results. casterKind is also filled
        // in by hand, since a thrown magic's landing depends on it. When making is refused the
        // null is passed on to the test.
        MagicRec* m = MakeMagicSkill(caster->avt.team, &caster->avt.obj, mot, &skill, count, target, 1);
        if (m) {
            m->casterKind = caster->avt.kind;
            m->damage = 10;
            m->reach = 40;
        }
        return m;
    }
    static int Live() {
        // `live` is 0 or 1 here, so adding it up counts the magics in use.
        int n = 0;
        for (const MagicRec& m : Magic) n += m.live;
        return n;
    }
    static int Frames(int n) {
        // This moves magics but draws nothing. Animations step on in DrawMagic and
        // DrawMagicAurora, so a test about the end of an animation must draw as well.
        for (int i = 0; i < n; i++) MoveMagicAll();
        return n;
    }
    static int CountUnits(int team, int kind) {
        int n = 0;
        for (const Unit& u : stUnit) n += u.active && u.avt.team == team && u.avt.kind == kind;
        return n;
    }
    static std::vector<EngSprite> Drawn() {
        // Copies the sprites in drawing order and leaves out other record kinds, so that s[0] is
        // what was drawn first.
        int n = 0;
        const EngRecord* r = EngGetDisplayList(&n);
        std::vector<EngSprite> out;
        for (int i = 0; i < n; i++)
            if (r[i].kind == ENG_REC_SPRITE) out.push_back(r[i].sprite);
        return out;
    }
    AvtMot* mot = nullptr;
};

// ==================================================================== making
TEST_F(MagicTest, NoDelayOrNoTypeMakesNothingAndAFullPoolReturnsNull) {
    Unit* caster = Place(PLAYER, KIND_SOLDIER, 400);
    SkillRec noDelay = MagicSkill(MAGICT_AIMED, A_FLY);
    // Overwrites the 1 that MagicSkill stored, so the delay alone decides the refusal; the second
    // skill keeps its delay and lacks the type.
    Put(&noDelay, SKILL_DELAY, 1, 0);
    SkillRec noType = MagicSkill(0, A_FLY);
    EXPECT_EQ(nullptr, Cast(caster, noDelay));
    EXPECT_EQ(nullptr, Cast(caster, noType));
    EXPECT_EQ(1, IsNoMagic());

    SkillRec s = MagicSkill(MAGICT_AIMED, A_FLY, 4);
    for (int i = 0; i < MAGIC_COUNT; i++) ASSERT_NE(nullptr, Cast(caster, s)) << i;
    EXPECT_EQ(nullptr, Cast(caster, s));
    // Every magic is a map object drawn by DrawMagic; an aura is not.
    // (the caster's own object holds one of the registry's slots).
    int registered = 0;
    // The function pointer marks the magics, which keeps the caster's entry out of the count.
    for (GameObj* o : pObject) registered += o && o->drawFn == DrawMagic;
    EXPECT_EQ(OBJPTR_COUNT - 1, registered);
    // Both the pool and the registry are emptied, so the aura has free slots and its absence from
    // pObject cannot come from a full registry.
    InitMagicAll();
    InitObjPtr();
    MagicRec* aura = Cast(caster, MagicSkill(MAGICT_AURA, A_FLY));
    ASSERT_NE(nullptr, aura);
    for (GameObj* o : pObject) EXPECT_NE(&aura->obj, o);
}

// ==================================================================== flight by type
TEST_F(MagicTest, EachTypeMovesItsOwnWayAfterItsDelay) {
    // The offsets are counted from the place of the cast, not from where the caster stands later.
    // For example speed 6 over three moving frames gives dx 18.
    struct Case {
        int type, speed, life;
        float dx, dy, dz;    // from the caster after the delay and three frames
        int live;            // still live then
    };
    const Case cases[] = {
        {MAGICT_AIMED, 6, 0, 18, 0, 0, 1},     // straight ahead at its speed
        {MAGICT_TARGETED, 6, 0, 18, 0, 0, 1},  // without a target it flies as type 1
        {MAGICT_TRAIL, 5, 0, 15, 0, 0, 1},
        {MAGICT_ATTACHED, 6, 0, 30, 0, 10, 1}, // follows its caster, who moved
        {MAGICT_AIMED, 6, 2, 12, 0, 0, 0},     // a life of 2 frames ends it
    };
    for (const Case& c : cases) {
        InitMagicAll();
        Unit* caster = Place(PLAYER, KIND_SOLDIER, 400, 100);
        MagicRec* m = Cast(caster, MagicSkill(c.type, c.type == MAGICT_STANDING ? A_SHORT : A_FLY,
                                              c.speed, c.life));
        ASSERT_NE(nullptr, m);
        // The change of type happens at making: with neither a target argument nor an aimed unit
        // there is nothing to follow.
        if (c.type == MAGICT_TARGETED) {
            EXPECT_EQ(MAGICT_AIMED, m->type);
        }
        MoveMagicAll();  // the delay
        EXPECT_FLOAT_EQ(400, m->obj.x) << "type " << c.type;
        // The caster moves only after the launch. An aimed magic still ends at 400 + 18 = 418,
        // while the attached one goes to 430 and z 110 and ignores its own speed of 6.
        caster->avt.obj.x += 30;
        caster->avt.obj.z += 10;
        if (c.live) {
            Frames(3);
            ASSERT_EQ(1, m->live) << "type " << c.type << " life " << c.life;
            EXPECT_FLOAT_EQ(400 + c.dx, m->obj.x) << "type " << c.type;
            EXPECT_FLOAT_EQ(266 + c.dy, m->obj.y) << "type " << c.type;
            EXPECT_FLOAT_EQ(100 + c.dz, m->obj.z) << "type " << c.type;
        } else {
            Frames(2);
            EXPECT_EQ(0, m->live) << "type " << c.type;
        }
    }
    // A standing magic covers the foe it was made for, for its animation's length;
    // the trail leaves its next animation as effects on every even age.
    InitMagicAll();
    InitFXAll();
    Unit* caster = Place(PLAYER, KIND_SOLDIER, 400);
    Unit* foe = Place(ENEMY, KIND_SOLDIER, 640, 150);
    // The foe stands away from the caster on both axes, so x 640 and z 150 can only come from the
    // target. vx is 0 in spite of the speed of 6, and the life of 3 is the length of A_SHORT.
    MagicRec* standing = Cast(caster, MagicSkill(MAGICT_STANDING, A_SHORT, 6), &foe->avt.obj);
    EXPECT_EQ((std::vector<float>{640, 150, 0, 3}),
              (std::vector<float>{standing->obj.x, standing->obj.z, standing->obj.vx,
                                  (float)standing->life}));
    // One frame of delay and three of life.
    Frames(4);
    EXPECT_EQ(0, standing->live);
    // A_FALL is chosen because its next animation is a different one, A_BURST, which is what the
    // effects must show. Ages 0 and 2 are the even ones among 0..3, hence two effects.
    SkillRec trail = MagicSkill(MAGICT_TRAIL, A_FALL, 5, 10);
    Cast(caster, trail);
    Frames(5);  // delay, ages 0..3
    int puffs = 0;
    for (const FxRec& f : FX) puffs += f.live && f.anim == A_BURST && f.motSet == mot;
    EXPECT_EQ(2, puffs);
}

TEST_F(MagicTest, AMissileFacingLeftFliesLeftAndAnAimedOneFliesAtThePoint) {
    Unit* enemy = Place(ENEMY, KIND_SOLDIER, 800);
    MagicRec* left = Cast(enemy, MagicSkill(MAGICT_AIMED, A_FLY, 8));
    // The sign is already in `speed`, not only in the velocity: an enemy faces left, so 8 becomes
    // -8 in both.
    EXPECT_FLOAT_EQ(-8, left->speed);
    EXPECT_FLOAT_EQ(-8, left->obj.vx);

    Unit* champion = Place(PLAYER, KIND_CHAMPION, 400, 100);
    pm.champion = champion;
    pm.aimed = 1;
    pm.aimX = 700;
    pm.aimZ = 500;  // 300 ahead, 400 nearer the viewer: 3-4-5
    // The offset to the point is (300, 400) with length 500, so speed 10 splits into 10 * 300 /
    // 500 = 6 and 10 * 400 / 500 = 8.
    MagicRec* aimed = Cast(champion, MagicSkill(MAGICT_AIMED, A_FLY, 10));
    EXPECT_NEAR(6, aimed->obj.vx, 1e-4);
    EXPECT_NEAR(8, aimed->obj.vz, 1e-4);
    EXPECT_LT(aimed->angle, 0);  // the nose turns down the screen
    EXPECT_GE(aimed->angle, -90);
    // The aim point stays set and only the flag is cleared, which shows that the flag decides
    // whether the point is used.
    pm.aimed = 0;
    MagicRec* plain = Cast(champion, MagicSkill(MAGICT_AIMED, A_FLY, 10));
    EXPECT_FLOAT_EQ(10, plain->obj.vx);
    EXPECT_FLOAT_EQ(0, plain->obj.vz);
}

TEST_F(MagicTest, ARainOfFiveDropsFiveMoreAroundItsLaunchPointOneAfterAnother) {
    Unit* caster = Place(PLAYER, KIND_SOLDIER, 600, 100);
    SkillRec s = MagicSkill(MAGICT_FALL, A_FALL);
    Put(&s, SKILL_COUNT, 4, 5);
    // The scatter is random, so the round is repeated and checked against ranges instead of exact
    // places.
    for (int round = 0; round < 20; round++) {
        InitMagicAll();
        MagicRec* first = Cast(caster, s);
        ASSERT_NE(nullptr, first);
        // The drop starts one screen height above the ground, at 266 - 320 = -54. At 16 a frame it
        // needs 320 / 16 = 20 frames to come down.
        EXPECT_FLOAT_EQ(266 - 320, first->obj.y);
        EXPECT_FLOAT_EQ(16, first->obj.vy);
        MoveMagicAll();  // its delay
        ASSERT_EQ(1, Live());
        MoveMagicAll();  // the first drop scatters the rest (they are made after it)
        ASSERT_EQ(6, Live());
        // The count falls to 0 on the first drop and is 0 on the others, so no drop scatters a
        // second time and the rain stays at six.
        EXPECT_EQ(0, first->count);
        int i = 0;
        // Pool order is taken as the order of making here, so i numbers the drops. Each waits
        // about two frames longer than the one before: drop 4 must lie in 8..11.
        for (const MagicRec& d : Magic) {
            if (!d.live || &d == first) continue;
            EXPECT_EQ(0, d.count);
            EXPECT_LE(fabsf(d.obj.x - 600), 40.0f);
            EXPECT_LE(fabsf(d.obj.z - 100), 40.0f);
            // Made during this frame's pass, a later drop had its first count-down.
            int wait = d.delay + 1;
            EXPECT_GE(wait, 2 * i);
            EXPECT_LE(wait, 2 * i + 3);
            i++;
        }
        EXPECT_EQ(5, i);
    }
    // A drop falls to the ground line, lands in its next animation and only then
    // counts its life.
    InitMagicAll();
    SkillRec one = MagicSkill(MAGICT_FALL, A_FALL, 0, 3);
    MagicRec* m = Cast(caster, one);
    MoveMagicAll();
    int frames = 0;
    // The limit of 40 frames only stops the loop if the drop never lands; the fall itself takes
    // about 20.
    while (m->live && !m->landed && frames < 40) {
        MoveMagicAll();
        frames++;
        if (!m->landed) {
            EXPECT_EQ(0, m->age);
        }
    }
    ASSERT_EQ(1, m->landed);
    EXPECT_FLOAT_EQ(266, m->obj.y);
    EXPECT_EQ(A_BURST, m->anim);
    // The landing frame already counts as the first of the three frames of life, so two more end
    // it.
    EXPECT_EQ(1, m->age);
    Frames(2);
    EXPECT_EQ(0, m->live);
}

TEST_F(MagicTest, AChainLaysItsLinksOneStepFurtherAtTheLinkDelay) {
    Unit* caster = Place(PLAYER, KIND_SOLDIER, 400);
    // For a chain the speed field is the step between links and the life field the delay before
    // the next one, so neither has its usual meaning.
    SkillRec s = MagicSkill(MAGICT_CHAIN, A_SHORT, 30, 1);  // link delay 1
    Put(&s, SKILL_COUNT, 4, 3);
    MagicRec* first = Cast(caster, s);
    // Set to something other than Cast()'s 10, so that a 7 on a later link proves the damage is
    // handed on from link to link.
    first->damage = 7;
    MoveMagicAll();                // delay
    std::vector<float> xs;
    // Each new link is recognised by lying further right than the last one noted. The first link
    // and the count of 3 give four places: 400, 430, 460 and 490.
    for (int f = 0; f < 12; f++) {
        MoveMagicAll();
        for (const MagicRec& m : Magic)
            if (m.live && (xs.empty() || m.obj.x > xs.back())) {
                xs.push_back(m.obj.x);
                EXPECT_FLOAT_EQ(7, m.damage);
            }
    }
    EXPECT_EQ((std::vector<float>{400, 430, 460, 490}), xs);
    EXPECT_EQ(1, IsNoMagic());     // each link ends with its animation
}

TEST_F(MagicTest, AHomingMagicPicksTheNearestFoeAtAgeFourAndEndsOnContact) {
    Unit* caster = Place(PLAYER, KIND_SOLDIER, 400, 100);
    Unit* near = Place(ENEMY, KIND_SOLDIER, 520, 120);
    Place(ENEMY, KIND_SOLDIER, 900, 120);
    SkillRec s = MagicSkill(MAGICT_HOMING, A_FLY, 0, 200);
    // The launch velocity is random, so ten flights are tried. Hp and hit guard are restored each
    // time, otherwise a leftover guard would block the next hit.
    for (int round = 0; round < 10; round++) {
        InitMagicAll();
        near->avt.hp = 100;
        near->avt.hitGamma = 0;
        MagicRec* m = Cast(caster, s);
        EXPECT_GE(m->obj.vx, 8);
        EXPECT_LT(m->obj.vx, 16);
        EXPECT_GE(fabsf(m->obj.vz), 4);
        MoveMagicAll();
        // These four frames cover ages 0..3, during which the magic flies freely; the next pass
        // has age 4 and chooses. The foe at 520 is 120 away in x, the other one 500.
        Frames(4);  // ages 0..3
        EXPECT_EQ(nullptr, m->target);
        MoveMagicAll();
        EXPECT_EQ(&near->avt.obj, m->target);
        // The limit of 100 frames lies well below the life of 200, so a magic that is gone by then
        // ended on contact and not by age.
        int frames = 0;
        while (m->live && frames++ < 100) MoveMagicAll();
        EXPECT_EQ(0, m->live) << "round " << round;
        EXPECT_FLOAT_EQ(90, near->avt.hp);  // the contact frame's hit came first
    }
}

TEST_F(MagicTest, SteeringSpeedsUpTowardsTheTargetAndEasesOffNearIt) {
    // TraceObject is called directly on two bare objects, without pools or a field. The middle of
    // the target is at y 266 - 30 = 236, above the tracer's 266, so vy is reduced by 1 from 3 to
    // 2.
    GameObj o = {}, t = {};
    o.x = 0;
    o.y = 266;
    o.z = 100;
    o.vx = 15.5f;
    o.vy = 3;
    o.vz = -0.5f;
    t.x = 200;
    t.y = 266;
    t.z = 105;
    t.body = {-10, -60, -8, 10, 0, 8};  // middle 30 above the feet
    EXPECT_EQ(0, TraceObject(&o, &t));
    EXPECT_FLOAT_EQ(16, o.vx);      // at most 16
    // y grows downwards, so less vy means turning upwards. vx would pass the limit from 15.5 and
    // is held at 16.
    EXPECT_FLOAT_EQ(2, o.vy);       // 30 up: speed drops by 1
    EXPECT_FLOAT_EQ(0, o.vz);       // within 16: eases to 0
    // Now 5 short of the target in x and 5 in z, which counts as contact; the return value 1
    // reports it.
    o.x = 195;
    EXPECT_EQ(1, TraceObject(&o, &t));
}

TEST_F(MagicTest, ASummonMakesItsUnitsTossedUpAndEnds) {
    Unit* caster = Place(ENEMY, KIND_SOLDIER, 700, 80);
    // For a summon the life field carries the kind of unit to make, so it does not limit how long
    // the magic lasts.
    SkillRec s = MagicSkill(MAGICT_SUMMON, A_FLY, 0, KIND_ROTTING);  // life = the kind
    Put(&s, SKILL_COUNT, 4, 3);
    MagicRec* m = Cast(caster, s);
    Frames(2);
    EXPECT_EQ(0, m->live);
    EXPECT_EQ(3, CountUnits(ENEMY, KIND_ROTTING));
    for (const Unit& u : stUnit) {
        if (!u.active || u.avt.kind != KIND_ROTTING) continue;
        EXPECT_FLOAT_EQ(700, u.avt.obj.x);
        // A negative vy is upwards. The toss is random, so only its range is checked.
        EXPECT_LE(u.avt.obj.vy, -4);
        EXPECT_GT(u.avt.obj.vy, -16);
        EXPECT_LT(fabsf(u.avt.obj.vx), 9);
    }
}

TEST_F(MagicTest, ATrapWaitsUntilItHitsThenSpringsAndEndsWithItsLastAnimation) {
    Unit* caster = Place(PLAYER, KIND_SOLDIER, 400);
    SkillRec s = MagicSkill(MAGICT_TRAP, A_TRAP);
    MagicRec* m = Cast(caster, s);
    // Moving alone never advances the animation, so the trap can keep A_TRAP for any number of
    // frames while nobody is inside its box.
    Frames(10);
    EXPECT_EQ(1, m->live);
    EXPECT_EQ(A_TRAP, m->anim);
    Unit* foe = Place(ENEMY, KIND_SOLDIER, 405);
    MoveMagicAll();
    EXPECT_FLOAT_EQ(90, foe->avt.hp);
    EXPECT_EQ(A_SPRUNG, m->anim);
    // The trap is the only magic made, so it sits in slot 0. A_SPRUNG has two frames: the first
    // draw shows one and the second uses up the last.
    DrawMagic(0);
    EXPECT_EQ(1, m->live);
    DrawMagic(0);  // the sprung animation has no next one
    EXPECT_EQ(0, m->live);
}

TEST_F(MagicTest, AThrowLandsNearItsTargetThenFadesOrRisesAsAnEnemy) {
    Unit* thrower = Place(ENEMY, KIND_SOLDIER, 800, 100);
    Unit* target = Place(PLAYER, KIND_SOLDIER, 600, 140);
    // The target is hit in many of the ten rounds, so it gets enough hp to outlast them all.
    target->avt.hp = 1000;
    SkillRec s = MagicSkill(MAGICT_THROWN, A_FALL, 10);  // lands in the burst
    for (int round = 0; round < 10; round++) {
        InitMagicAll();
        MagicRec* m = Cast(thrower, s, &target->avt.obj);
        EXPECT_FLOAT_EQ(-10, m->obj.vy);
        Frames(3);
        EXPECT_GT(m->angle, 0);  // rising to the left: the nose turns up
        Frames(8);
        EXPECT_EQ(0, m->landed);
        EXPECT_LT(m->angle, 0);  // falling: down
        MoveMagicAll();          // speed + 1 frames: back on the ground
        ASSERT_EQ(1, m->landed);
        EXPECT_EQ(A_BURST, m->anim);
        // The cast is 200 away in x and 40 in z, and the root of 40000 + 1600 is about 204. The
        // distance is measured over the ground, leaving out y.
        float d = sqrtf((m->obj.x - 800) * (m->obj.x - 800) + (m->obj.z - 100) * (m->obj.z - 100));
        EXPECT_GE(d, 204.0f - 16.5f);  // the target is 204 away; the scatter -16..14
        EXPECT_LE(d, 204.0f + 14.5f);
        EXPECT_EQ(24, m->life);  // counting the landing frame
        // The landing frame was the first of 24, so 22 more make 23 and the next one ends the
        // magic.
        Frames(22);
        EXPECT_EQ(1, m->live);
        MoveMagicAll();
        EXPECT_EQ(0, m->live);
    }
    // Thrown by kind 38 it lands as an enemy of kind 22 and hurts nobody; kind 37's
    // throw rises as kind 2.
    struct Case {
        int thrower, risen;
    } cases[] = {{KIND_THROWER_38, KIND_BOMBER}, {KIND_THROWER_37, KIND_ROTTING}};
    for (const Case& c : cases) {
        InitMagicAll();
        // Clearing the effects limits the count below to those of this one landing.
        InitFXAll();
        Unit* giant = Place(ENEMY, c.thrower, 800, 100);
        MagicRec* m = Cast(giant, s, &target->avt.obj);
        float hp = target->avt.hp;
        // The number of units is compared before and after, because units made earlier stay in the
        // pool. The 12 frames are one of delay and speed + 1 = 11 in the air.
        int before = CountUnits(ENEMY, c.risen);
        Frames(12);
        EXPECT_EQ(0, m->live);
        EXPECT_EQ(before + 1, CountUnits(ENEMY, c.risen));
        EXPECT_FLOAT_EQ(hp, target->avt.hp);
        int spawnFx = 0;
        for (const FxRec& f : FX) spawnFx += f.live && f.anim == 68;
        EXPECT_EQ(1, spawnFx);
    }
}

TEST_F(MagicTest, ASliderGlidesOnAtHalfSpeedWhenItPoisonsAndSkipsItsLandingFrameHit) {
    Unit* thrower = Place(PLAYER, KIND_SOLDIER, 400, 100);
    for (int poison : {0, 1}) {
        InitMagicAll();
        SkillRec s = MagicSkill(MAGICT_SLIDER, A_FALL, 4);
        if (poison) Put(&s, SKILL_STATE, 4, ABNORMAL_POISON);
        MagicRec* m = Cast(thrower, s);
        Frames(5);  // delay and 4 frames in the air
        // vx is read before the landing because landing changes it; the poison case is checked
        // against half of this value.
        float vx = m->obj.vx;
        EXPECT_EQ(0, m->landed);
        // The foe is put where the magic will be one frame later, so its box is certain to cover
        // the foe on landing. Full hp then means the hit was left out, not that it missed.
        Unit* foe = Place(ENEMY, KIND_SOLDIER, (int)(m->obj.x + vx), 100);
        MoveMagicAll();
        ASSERT_EQ(1, m->landed);
        EXPECT_FLOAT_EQ(100, foe->avt.hp) << "no hit in the landing frame";
        EXPECT_FLOAT_EQ(poison ? vx / 2 : 0, m->obj.vx);
        float x = m->obj.x;
        MoveMagicAll();
        EXPECT_FLOAT_EQ(x + (poison ? vx / 2 : 0), m->obj.x);
        EXPECT_LT(foe->avt.hp, 100) << "hit once it lies on the ground";
        // Removed so that the second round meets only its own foe.
        FreeUnit(foe);
    }
}

// ==================================================================== hits
TEST_F(MagicTest, ABuffMagicRenewsItsBuffEveryFrameAUnitStaysInside) {
    Unit* caster = Place(PLAYER, KIND_SOLDIER, 400);
    Unit* ally = Place(PLAYER, KIND_SOLDIER, 410);
    Unit* far = Place(PLAYER, KIND_SOLDIER, 700);
    // The foe stands inside the hit box of x 380..420 like the ally, so the missing buff is due to
    // its team and not to distance.
    Unit* foe = Place(ENEMY, KIND_SOLDIER, 405);
    SkillRec s = MagicSkill(MAGICT_ATTACHED, A_FLY, 0, 20);
    // With a buff skill the effect field holds the buff's kind and the base field its value, so
    // the percentage and the 100 from MagicSkill have to be overwritten.
    Put(&s, SKILL_USE, 2, SKILL_BUFF_USE);
    Put(&s, SKILL_EFFECT, 4, BUFFK_ATT);
    Put(&s, SKILL_BASE, 4, 30);
    Put(&s, SKILL_BUFF_SECONDS, 2, 5);
    Cast(caster, s);
    Frames(2);
    for (Unit* u : {caster, ally}) {
        EXPECT_EQ((std::vector<int>{1, BUFFK_ATT, 30, 5}),
                  (std::vector<int>{u->avt.buffs[0].on, u->avt.buffs[0].buffKind,
                                    u->avt.buffs[0].buffValue, u->avt.buffs[0].buffSeconds}));
    }
    EXPECT_EQ(0, far->avt.buffs[0].on);
    EXPECT_EQ(0, foe->avt.buffs[0].on);
    EXPECT_FLOAT_EQ(100, foe->avt.hp);
    // Lowered by hand to show the renewal: back to 5 while inside, left at 1 once the ally is out
    // of reach. Moving magics does not itself count the seconds down.
    ally->avt.buffs[0].buffSeconds = 1;
    MoveMagicAll();
    EXPECT_EQ(5, ally->avt.buffs[0].buffSeconds);
    ally->avt.obj.x = 1000;  // stepped out
    ally->avt.buffs[0].buffSeconds = 1;
    MoveMagicAll();
    EXPECT_EQ(1, ally->avt.buffs[0].buffSeconds);
}

TEST_F(MagicTest, AStructureUsesTheMagicUpWhateverItsHitLimit) {
    Unit* caster = Place(PLAYER, KIND_SOLDIER, 400);
    Unit* wall = Place(ENEMY, KIND_BARRICADE, 410);
    // The soldier is inside the same hit box as the structure, so its untouched 100 hp shows that
    // the magic ended at the structure before reaching it.
    Unit* behind = Place(ENEMY, KIND_SOLDIER, 412);
    ASSERT_EQ(1, wall->barricade);
    SkillRec s = MagicSkill(MAGICT_AIMED, A_FLY);  // hit limit 0: unlimited
    Put(&s, SKILL_STATE, 4, ABNORMAL_BURN);
    Put(&s, SKILL_STATE_VALUE, 4, 3);
    MagicRec* m = Cast(caster, s);
    Frames(2);
    EXPECT_EQ(0, m->live);
    // A structure takes the full damage of 10 and the burn state as well; compare the towers
    // further down, where burning takes only 1.
    EXPECT_FLOAT_EQ(90, wall->avt.hp);
    EXPECT_EQ(32, wall->barFrames);
    EXPECT_EQ(ABNORMAL_BURN, wall->avt.abnormal);
    EXPECT_FLOAT_EQ(100, behind->avt.hp);
}

TEST_F(MagicTest, AUnitHitIsStaggeredStatedGuardedAndCountsAgainstTheHitLimit) {
    Unit* caster = Place(PLAYER, KIND_SOLDIER, 400);
    Unit* foe = Place(ENEMY, KIND_SOLDIER, 415);
    SkillRec s = MagicSkill(MAGICT_AIMED, A_FLY);
    Put(&s, SKILL_HIT_LIMIT, 4, 2);
    Put(&s, SKILL_STATE, 4, ABNORMAL_KNOCKBACK);
    Put(&s, SKILL_STATE_VALUE, 4, 8);
    MagicRec* m = Cast(caster, s);
    Frames(2);
    EXPECT_FLOAT_EQ(90, foe->avt.hp);
    EXPECT_EQ(9, foe->avt.action);          // knocked back (over the stagger)
    // Only the velocity changes. Units are not moved in this test, so the foe stays inside the box
    // for the second hit.
    EXPECT_GT(foe->avt.obj.vx, 0);          // away from the magic on its left
    EXPECT_EQ(3, foe->avt.hitGamma);
    EXPECT_EQ(32, foe->barFrames);
    EXPECT_EQ(1, m->hitsLeft);
    // The magic still overlaps the foe, but hitGamma is above 0, so this frame costs neither hp
    // nor one of the hits left.
    MoveMagicAll();
    EXPECT_FLOAT_EQ(90, foe->avt.hp);       // hit guard
    // The unit's own update is not run here, so the guard has to be cleared by hand before a
    // second hit can count.
    foe->avt.hitGamma = 0;
    MoveMagicAll();
    EXPECT_FLOAT_EQ(80, foe->avt.hp);
    EXPECT_EQ(0, m->live);                  // the second hit used it up

    // Poison turns the damage into the state: no damage now, a knock time of 8.
    InitMagicAll();
    Unit* other = Place(ENEMY, KIND_SOLDIER, 385);
    SkillRec p = MagicSkill(MAGICT_AIMED, A_FLY);
    Put(&p, SKILL_STATE, 4, ABNORMAL_POISON);
    Put(&p, SKILL_STATE_VALUE, 4, 5);
    Cast(caster, p);
    Frames(2);
    EXPECT_FLOAT_EQ(100, other->avt.hp);
    EXPECT_EQ(ABNORMAL_POISON, other->avt.abnormal);
    EXPECT_FLOAT_EQ(2, other->avt.abnormalValue);  // 10 over 5 seconds
    // Poison has no knockback of its own, so action 6 from the stagger remains, unlike the 9
    // above.
    EXPECT_EQ(6, other->avt.action);               // staggered before the state
    EXPECT_EQ(8, other->avt.hitStop);
}

TEST_F(MagicTest, TheChampionsDefenceAndGuardApplyAndAGuardedUnitIsPassedBy) {
    Unit* caster = Place(ENEMY, KIND_SOLDIER, 400);
    Unit* champion = Place(PLAYER, KIND_CHAMPION, 395);
    pm.champion = champion;
    champion->avt.def = 4;
    // An empty skill keeps the guard out of the first half, leaving only defence: 10 - 4 = 6, so
    // 94 hp and a shown number of 6.
    champion->avt.skill = SkillRec{};
    Cast(caster, MagicSkill(MAGICT_AIMED, A_FLY));
    Frames(2);
    EXPECT_FLOAT_EQ(94, champion->avt.hp);
    int numbers = 0;
    for (const UIFxRec& u : UIFX) numbers += u.live && u.value == 6;
    EXPECT_EQ(1, numbers);

    InitMagicAll();
    // Without this the hit guard left by the first magic would protect the champion, and the check
    // would say nothing about the guard skill.
    champion->avt.hitGamma = 0;
    // Guarding needs both a skill of guard use and the champion being in that skill's animation,
    // so the skill's number and the current animation are both set to 30.
    Put(&champion->avt.skill, SKILL_USE, 2, SKILL_GUARD_USE);
    Put(&champion->avt.skill, SKILL_ANIM, 2, 30);
    champion->avt.anim = 30;
    Unit* troop = Place(PLAYER, KIND_SOLDIER, 405);
    SkillRec one = MagicSkill(MAGICT_AIMED, A_FLY);
    // With a single hit allowed, the troop can only be hurt if the guarded champion did not use it
    // up.
    Put(&one, SKILL_HIT_LIMIT, 4, 1);
    MagicRec* m = Cast(caster, one);
    Frames(2);
    EXPECT_FLOAT_EQ(94, champion->avt.hp);  // guarded: not hit
    EXPECT_FLOAT_EQ(90, troop->avt.hp);     // the next one is
    EXPECT_EQ(0, m->live);
}

TEST_F(MagicTest, TowersTakeTheMagicWhenNoUnitWasHit) {
    Unit* caster = Place(PLAYER, KIND_SOLDIER, 400, 100);
    struct Case {
        // The state decides how much a tower loses from a magic of damage 10: all of it without a
        // state, 1 for burning, nothing for freezing or poison.
        int state;
        float lifeLost;
    } cases[] = {{0, 10}, {ABNORMAL_BURN, 1}, {ABNORMAL_FREEZE, 0}, {ABNORMAL_POISON, 0}};
    for (const Case& c : cases) {
        InitTowerAll();
        InitMagicAll();
        Tower* t = MakeTower(ENEMY, 14, 420, stBattle.laneTop + 100, 0);
        ASSERT_NE(nullptr, t);
        float life = t->life;
        SkillRec s = MagicSkill(MAGICT_AIMED, A_FLY);
        if (c.state) Put(&s, SKILL_STATE, 4, c.state);
        MagicRec* m = Cast(caster, s);
        Frames(2);
        EXPECT_FLOAT_EQ(life - c.lifeLost, t->life) << "state " << c.state;
        // Unlike a structure unit, a tower does not use the magic up.
        EXPECT_EQ(1, m->live);
    }
}

TEST_F(MagicTest, ATargetedMagicHitsOnlyItsTargetAndFreesTheAimedUnit) {
    Unit* caster = Place(PLAYER, KIND_CHAMPION, 400);
    Unit* first = Place(ENEMY, KIND_SOLDIER, 405);
    Unit* aim = Place(ENEMY, KIND_SOLDIER, 410);
    pm.champion = caster;
    pm.aimed = 1;
    pm.aimX = 410;
    pm.aimZ = 100;
    pm.aimUnit = aim;
    // Cast() gets no target here, so the magic has to take it from pm.aimUnit. With an aimed unit
    // present the type stays MAGICT_TARGETED.
    SkillRec s = MagicSkill(MAGICT_TARGETED, A_FLY, 0);
    // One allowed hit, and `first` is met before the aimed unit in the pool. If it were not passed
    // over, it would take the hit and the aimed unit would keep 100 hp.
    Put(&s, SKILL_HIT_LIMIT, 4, 1);
    MagicRec* m = Cast(caster, s);
    EXPECT_EQ(MAGICT_TARGETED, m->type);
    EXPECT_EQ(&aim->avt.obj, m->target);
    Frames(2);
    EXPECT_FLOAT_EQ(100, first->avt.hp);
    EXPECT_FLOAT_EQ(90, aim->avt.hp);
    EXPECT_EQ(0, m->live);
    EXPECT_EQ(nullptr, pm.aimUnit);
}

// ==================================================================== drawing
TEST_F(MagicTest, DrawingShowsTheShadowAndFrameAndEndsAMissileWithItsAnimation) {
    Unit* caster = Place(PLAYER, KIND_SOLDIER, 400, 100);
    MagicRec* m = Cast(caster, MagicSkill(MAGICT_AIMED, A_FLY));
    // Set apart from the magic's own y of 266, so the shadow's height can be told from the
    // picture's: 266 - 250 = 16.
    m->launchY = 250;
    DrawMagic(0);
    EXPECT_TRUE(Drawn().empty());  // nothing during the delay
    MoveMagicAll();
    DrawMagic(0);
    std::vector<EngSprite> s = Drawn();
    ASSERT_EQ(2u, s.size());
    EXPECT_EQ(SRC_SHADOW, (int)s[0].srcX);
    EXPECT_EQ(127, s[0].opacity);  // half-transparent
    EXPECT_EQ(SRC_PART, (int)s[1].srcX);
    EXPECT_FLOAT_EQ(16, s[0].y - s[1].y);  // the shadow on the launch height (y runs up)
    EXPECT_EQ(1, m->live);
    // Without a life the end of the animation ends the missile, even though A_FLY names itself as
    // the next one.
    DrawMagic(0);  // the second and last frame of the flight, life 0
    EXPECT_EQ(0, m->live);

    // With a life it loops its animation; a lost motion set ends it.
    MagicRec* lasting = Cast(caster, MagicSkill(MAGICT_AIMED, A_FLY, 0, 50));
    MoveMagicAll();
    // DrawMagic takes a pool index, hence the pointer difference. Five draws of a two-frame loop
    // leave it at frame 5 mod 2 = 1.
    for (int i = 0; i < 5; i++) DrawMagic((int)(lasting - Magic));
    EXPECT_EQ(1, lasting->live);
    EXPECT_EQ(1, lasting->animFrame);
    mot->loaded = 0;
    DrawMagic((int)(lasting - Magic));
    EXPECT_EQ(0, lasting->live);
}

TEST_F(MagicTest, TheAuraPassDrawsOnlyAuras) {
    Unit* caster = Place(PLAYER, KIND_SOLDIER, 400, 100);
    // The missile is there to be left out: one sprite in the list means that this pass skipped it.
    Cast(caster, MagicSkill(MAGICT_AIMED, A_FLY, 0, 50));
    MagicRec* aura = Cast(caster, MagicSkill(MAGICT_AURA, A_FLY, 0, 50));
    MoveMagicAll();
    DrawMagicAurora();
    std::vector<EngSprite> s = Drawn();
    ASSERT_EQ(1u, s.size());  // the aura's frame, no shadow
    EXPECT_EQ(SRC_PART, (int)s[0].srcX);
    // The aura pass also steps the animation on, so one call moves it from frame 0 to 1.
    EXPECT_EQ(1, aura->animFrame);
}

// ==================================================================== champion skill table
TEST(ChamSkillTable, RecordsHoldTheTextsAndPricesAtTheirOffsets) {
    // The size and offsets fix the record's layout: `desc` has 255 bytes before `next` begins at
    // 311. A field added or resized ahead of them breaks these checks.
    EXPECT_EQ(568u, sizeof(ChamSkillRec));
    EXPECT_EQ(56u, offsetof(ChamSkillRec, desc));
    EXPECT_EQ(311u, offsetof(ChamSkillRec, next));
    EXPECT_STREQ("Health", GetChamSkillName(0));
    EXPECT_STREQ("Troop Commander", GetChamSkillName(3));
    EXPECT_STREQ("War Cry", GetChamSkillName(15));
    // The placeholders come back unfilled, so the caller has to format the text with the skill's
    // numbers.
    EXPECT_STREQ("Temporarily increases attack damage.\nAttack x%d%%, %d seconds.",
                 GetChamSkillDesc(15));
    EXPECT_STREQ("Next Level: Speed +%d, %d seconds", GetChamSkillNext(7));
    EXPECT_EQ((std::vector<int>{100, 150, 950, 80, 0, 0}),
              (std::vector<int>{GetChamSkillBasePrice(0), GetChamSkillPriceStep(0),
                                GetChamSkillBasePrice(12), GetChamSkillPriceStep(12),
                                GetChamSkillBasePrice(16), GetChamSkillBasePrice(32)}));
    // A number without a skill, even a negative one, gives an empty string and not null, so the
    // result can be used as text directly.
    EXPECT_STREQ("", GetChamSkillName(16));
    EXPECT_STREQ("", GetChamSkillName(-1));
}
