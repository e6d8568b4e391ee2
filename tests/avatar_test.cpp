// avatar_test.cpp - the avatar's rules on hand-built avatars and units: statistics
// from the tables for both sides and levels, the damage roll with skill formulas,
// defence and guard, buff slots and their seconds, magic-hit orders, every
// abnormal state's set rule and per-frame effect, attached effects, starting
// skills, releasing magic and its strike, and the status marks.
#include <math.h>
#include <stdint.h>
#include <string.h>

#include <set>
#include <vector>

#include "actors/avatar.h"
#include "actors/motion.h"
#include "actors/player.h"
#include "actors/tables.h"
#include "actors/unit.h"
#include "battle/effect.h"
#include "battle/magic.h"
#include "battle/stage.h"
#include "graphics/draw.h"
#include "host/host.h"
#include "support/test_support.h"
#include "world/camera.h"
#include "world/map.h"
#include "world/sort.h"
#include "writer/avtwriter.h"

namespace {
// These values are indexes into recs in CasterSet and must follow its order. SKILLS sizes that
// array and also serves as the first record number the motion set lacks.
enum { SK_PLAIN = 0, SK_VOLLEY = 1, SK_HOME = 2, SK_NO_DELAY = 3, SK_BUFF = 4, SKILLS = 5 };

// Stores v low byte first, so 300 in two bytes becomes 0x2C, 0x01. The unsigned cast keeps the
// shift well defined for negative values such as the -5 base used below. at + size must stay
// within the record.
void Field(SkillRec* s, int at, int size, int v) {
    for (int i = 0; i < size; i++) s->data[at + i] = (uint8_t)(((uint32_t)v >> (8 * i)) & 0xFF);
}

// Each inner list is offset, width and value, and must hold all three because they are indexed
// unchecked. The record starts zeroed, so a field that is not listed reads as 0.
SkillRec Skill(std::vector<std::vector<int>> fields) {
    SkillRec s = {};
    for (const auto& f : fields) Field(&s, f[0], f[1], f[2]);
    return s;
}

// The caster's motion set: one framed animation, a magic animation (1) whose
// frame reaches 40 pixels either side, and the skills above.
//   plain: animation 40.   volley: animation 41, magic type 1 after 2 frames,
//   6 missiles, top level 3, 100 % of the roll, hostile.   home: effect 70.
//   no delay: a magic type without a delay.   buff: a type-2 magic buffing its side.
Bytes CasterSet() {
    AvtMotion m;
    AvtFrame f;
    // Given as x, y, width, height, then depth start and depth size: -20 + 40 = 20, -60 + 60 = 0
    // and -8 + 16 = 8, the same box that Put writes as corner values.
    f.body.push_back({-20, -60, 40, 60, -8, 16});
    m.frames.push_back(f);
    // f is reused after the first push_back copied it, so frame 0 has a body box only, while frame
    // 1 has the body box and this hit box.
    f.hit.push_back({-40, -60, 80, 60, -8, 16});
    m.frames.push_back(f);
    m.anims.push_back(AvtAnim{1, AVT_KIND_PLAIN, 0, {{0, 0, 0, 0, 0}}});
    m.anims.push_back(AvtAnim{1, AVT_KIND_PLAIN, 1, {{1, 0, 0, 0, 0}}});
    const SkillRec recs[SKILLS] = {
        Skill({{SKILL_ANIM, 2, 40}}),
        Skill({{SKILL_ANIM, 2, 41}, {SKILL_MAGIC_TYPE, 1, 1}, {SKILL_DELAY, 1, 2}, {SKILL_MAGIC_ANIM, 1, 1},
               {SKILL_COUNT, 4, 6}, {SKILL_TOP_LEVEL, 2, 3}, {SKILL_EFFECT, 4, 9},
               {SKILL_BASE, 4, 100}, {SKILL_HOSTILE, 2, 1}}),
        Skill({{SKILL_ANIM, 2, 42}, {SKILL_EFFECT, 4, SKILL_EFFECT_HOME}}),
        Skill({{SKILL_ANIM, 2, 43}, {SKILL_MAGIC_TYPE, 1, 1}}),
        Skill({{SKILL_ANIM, 2, 44}, {SKILL_MAGIC_TYPE, 1, 2}, {SKILL_DELAY, 1, 1}, {SKILL_MAGIC_ANIM, 1, 1},
               {SKILL_USE, 2, SKILL_BUFF_USE}, {SKILL_EFFECT, 4, BUFFK_ATT},
               {SKILL_BASE, 4, 30}, {SKILL_BUFF_SECONDS, 2, 3}, {SKILL_HOSTILE, 2, 1}}),
    };
    // Records are appended in array order, which is what makes the SK_ numbers valid record
    // numbers in the loaded set.
    for (const SkillRec& r : recs) {
        AvtSkill s;
        memcpy(s.data, r.data, sizeof s.data);
        m.skills.push_back(s);
    }
    Bytes out;
    // EXPECT is needed here because a fatal ASSERT returns without a value and would not compile
    // in a function that returns Bytes. On failure the caller gets whatever was written to out.
    EXPECT_EQ(1, MakeAvtMotFile(m, {{MakeImageDesc(0, 0, 8, 8, 4, 4)}}, &out));
    return out;
}

// Only the address matters: the status mark test casts it to HostLayer* to make pDrawLayer
// non-null. It is no real layer, so nothing may read through that pointer.
int drawLayerStandIn;
}  // namespace

// Gives each test empty global pools and tables, a loaded caster motion set and helpers to place
// units. The code under test works on globals, so anything a test leaves behind would otherwise
// reach the next one.
class AvatarTest : public HalvoranTest {
protected:
    void SetUp() override {
        HalvoranTest::SetUp();
        InitUnitAll();
        InitFXAll();
        InitUIFX();
        InitMagicAll();
        InitObjPtr();
        // Also drops pm.champion, which would otherwise still point at a stUnit slot that the next
        // test may reuse for a plain troop, and defence would then count for that unit.
        pm = PlayerRecord{};
        stBattle = BattleRecord{};
        memset(dbHeros, 0, sizeof dbHeros);
        memset(dbEnemy, 0, sizeof dbEnemy);
        // The ground height: Put stands units on it, and the return to the gate is expected to
        // land on it.
        swTY = 266;
        swTH = 240;
        Bytes b = CasterSet();
        // A fatal failure here skips the test body, but TearDown still runs, so set is
        // zero-initialized and FreeAvtMot then receives it in that state.
        ASSERT_EQ(1, LoadAvtMotFromMem(&set, "avt_7.mot", b.data(), (int)b.size(), 0));
    }
    void TearDown() override {
        FreeAvtMot(&set);
        pDrawLayer = nullptr;
        HalvoranTest::TearDown();
    }
    // A live unit standing on the ground, facing the other side.
    Unit* Put(int slot, int team, float x, float z = 120) {
        // The pointer goes straight into stUnit, so it stays valid for the whole test, but a
        // second Put on the same slot overwrites the unit behind any earlier pointer.
        Unit* u = &stUnit[slot];
        *u = Unit{};
        u->active = u->live = 1;
        Avatar* a = &u->avt;
        a->team = team;
        a->hp = a->maxHp = 100;
        // Equal limits make the damage roll exactly 10, so the magic tests can expect exact life
        // values.
        a->attMin = a->attMax = 10;
        a->range = 80;
        a->motSet = &set;
        a->obj.x = x;
        a->obj.y = (float)swTY;
        a->obj.z = z;
        a->obj.dir = team ? -2 : 2;
        a->obj.flip = team ? 0 : 1;
        // The lower edge is 0, so the feet are at obj.y, and the head is 60 above.
        a->obj.body = {-20, -60, -8, 20, 0, 8};
        return u;
    }
    static int LiveMagic() {
        int n = 0;
        // Adds up the flags themselves, so it is a count only as long as live is 0 or 1.
        for (const MagicRec& m : Magic) n += m.live;
        return n;
    }
    AvtMot set = {};
};

// ==================================================================== statistics
TEST_F(AvatarTest, StatisticsComeFromTheKindsRowForBothSidesAndLevels) {
    HeroRow& h = dbHeros[3];
    h = HeroRow{};
    h.valid = 1;
    h.troopType = 1;
    h.life = 200;
    h.lifeStep = 30;
    h.att = 20;
    h.attStep = 15;
    h.def = 5;
    h.range = 60;
    h.attSpd = 12;
    h.speed = 3;
    h.price = 150;
    h.spirit = 100;
    h.skillNo = 4;
    h.tableB = 7;
    Avatar a = {};
    // Level 2 of row 3. Life is the base plus one step for the level above the first, 200 + 30 =
    // 230, while defence, range and speed come through from the row unchanged.
    UpdateAvtSt(&a, 2, 3);
    EXPECT_EQ((std::vector<float>{230, 230, 0.2f, 113, 113, 0.7f, 21, 21, 5, 11, 4, 3, 60}),
              (std::vector<float>{a.hp, a.maxHp, a.hpRegen, a.mp, a.maxMp, a.mpRegen, a.attMin,
                                  a.attMax, a.def, a.attSpd, a.crit, a.speed, a.range}));
    EXPECT_EQ((std::vector<int>{3, 1, 4, 7, 150}),
              (std::vector<int>{a.kind, a.unitClass, a.skillNo, a.tableB, a.spiritDrop}));

    EnemyRow& e = dbEnemy[6];
    e = EnemyRow{};
    e.valid = 1;
    e.unitClass = 2;
    e.life = 100;
    e.att = 9;
    e.attSpd = 8;
    e.range = 50;
    e.speed = 2;
    e.skillNo = 3;
    e.tableB = 5;
    e.spiritDrop = 4;
    // Life 100 grows by 10 and attack 9 by 2 for each level above the first: level 3 gives 120 and
    // 13, level 11 gives 200 and 29. Level 0 gives the same as level 1.
    const struct {
        int level;
        float hp, att;
    } levels[] = {{0, 100, 9}, {1, 100, 9}, {3, 120, 13}, {11, 200, 29}};
    for (const auto& c : levels) {
        Avatar en = {};
        en.team = 1;
        en.def = 30;  // enemies have no defence
        UpdateAvtSt(&en, c.level, 6);
        EXPECT_EQ((std::vector<float>{c.hp, c.hp, c.att, c.att, 0, 8, 50, 2}),
                  (std::vector<float>{en.hp, en.maxHp, en.attMin, en.attMax, en.def, en.attSpd,
                                      en.range, en.speed}))
            << "level " << c.level;
        EXPECT_EQ((std::vector<int>{2, 3, 5, 4}),
                  (std::vector<int>{en.unitClass, en.skillNo, en.tableB, en.spiritDrop}));
    }

    // No row: the defaults only.
    for (int kind : {-1, (int)ENEMY_ROWS}) {
        // -1 and ENEMY_ROWS lie just below and just above the table, so they probe both ends of
        // the range check.
        Avatar d = {};
        d.team = 1;
        UpdateAvtSt(&d, 3, kind);
        EXPECT_EQ((std::vector<float>{50, 50, 10, 10, 12, 1, 24}),
                  (std::vector<float>{d.hp, d.maxHp, d.attMin, d.attMax, d.attSpd, d.speed,
                                      d.range}));
        // The kind is stored even though it names no row, so a.kind alone does not prove that a
        // row exists.
        EXPECT_EQ(kind, d.kind);
    }
}

TEST_F(AvatarTest, LifeAndSpiritStayWithinTheirMaximum) {
    Avatar a = {};
    a.maxHp = 100;
    a.hp = 90;
    a.maxMp = 40;
    // 90 + 25 would be 115 and stops at 100; the -130 that follows would reach -30 and stops at 0.
    AddAvtHP(&a, 25);
    EXPECT_FLOAT_EQ(100, a.hp);
    AddAvtHP(&a, -130);
    EXPECT_FLOAT_EQ(0, a.hp);
    AddAvtMP(&a, 12.5f);
    EXPECT_FLOAT_EQ(12.5f, a.mp);
    AddAvtMP(&a, 99);
    EXPECT_FLOAT_EQ(40, a.mp);
    AddAvtMP(&a, -99);
    EXPECT_FLOAT_EQ(0, a.mp);
}

// ==================================================================== damage
TEST_F(AvatarTest, DamageRollAndDefenceOnlyForTheChampion) {
    Unit* champion = Put(0, 0, 100);
    Unit* troop = Put(1, 0, 120);
    Unit* enemy = Put(2, 1, 140);
    pm.champion = champion;
    // Defence counts only when the target is the unit in pm.champion. There 20 - 5 leaves 15, and
    // 20 - 30 is raised to 1, so an unguarded hit on the champion still costs life.
    const struct {
        const char* what;
        float att, bonus;
        Unit* target;
        float def, want;
    } cases[] = {
        {"troop ignores defence", 10, 0, troop, 30, 10},
        {"enemy ignores defence", 20, 0, enemy, 30, 20},
        {"champion: at least 1", 20, 0, champion, 30, 1},
        {"champion subtracts", 20, 0, champion, 5, 15},
        {"attack bonus", 10, 5, troop, 0, 15},
    };
    for (const auto& c : cases) {
        Avatar a = {};
        a.attMin = a.attMax = c.att;
        a.attMinBonus = a.attMaxBonus = c.bonus;
        c.target->avt.def = c.def;
        // Repeated because the result comes from a roll; the ASSERT below ends the test at the
        // first wrong value instead of reporting the same case twenty times.
        for (int i = 0; i < 20; i++)
            ASSERT_FLOAT_EQ(c.want, GetAvtDamage(&a, &c.target->avt)) << c.what;
    }

    Avatar a = {};
    a.attMin = 10;
    a.attMax = 12;
    std::set<int> seen;
    // Both limits must turn up, so the roll includes its upper end. With three roughly equally
    // likely values, 300 rolls make missing one practically impossible.
    for (int i = 0; i < 300; i++) seen.insert((int)GetAvtDamage(&a, &troop->avt));
    EXPECT_EQ((std::set<int>{10, 11, 12}), seen);

    // The attacker's skill shapes the roll before defence.
    a.attMin = a.attMax = 10;
    a.skill = Skill({{SKILL_EFFECT, 4, SKILL_EFFECT_BONUS}, {SKILL_BASE, 4, 50}});
    EXPECT_FLOAT_EQ(15, GetAvtDamage(&a, &troop->avt));
    // Shows the order of the steps: the skill makes 10 into 15 and defence then leaves 10. Taking
    // defence first would give (10 - 5) x 1.5 = 7.5.
    champion->avt.def = 5;
    EXPECT_FLOAT_EQ(10, GetAvtDamage(&a, &champion->avt));
}

TEST_F(AvatarTest, GuardingWithTheGuardAnimationTurnsTheHitNegative) {
    Unit* champion = Put(0, 0, 100);
    Unit* enemy = Put(1, 1, 140);
    pm.champion = champion;
    Avatar a = {};
    a.attMin = a.attMax = 20;
    // Both conditions of a guard are set up here: the skill's use is the guard code, and the
    // avatar is playing the animation that this skill names. Each is broken in turn further down.
    for (Avatar* t : {&champion->avt, &enemy->avt}) {
        t->skill = Skill({{SKILL_USE, 2, SKILL_GUARD_USE}, {SKILL_ANIM, 2, 33}});
        t->anim = 33;
    }
    champion->avt.def = 5;
    // The sign is turned after defence: 20 - 5 = 15 becomes -15. The enemy's hit becomes the full
    // -20, since defence does not count for it.
    EXPECT_FLOAT_EQ(-15, GetAvtDamage(&a, &champion->avt));
    EXPECT_FLOAT_EQ(-20, GetAvtDamage(&a, &enemy->avt));
    enemy->avt.anim = 34;  // not in the guard animation
    EXPECT_FLOAT_EQ(20, GetAvtDamage(&a, &enemy->avt));
    // Back in the guard animation, so that the changed use code is the only thing that can stop
    // the guard.
    enemy->avt.anim = 33;
    Field(&enemy->avt.skill, SKILL_USE, 2, 5);  // not a guard skill
    EXPECT_FLOAT_EQ(20, GetAvtDamage(&a, &enemy->avt));
}

TEST_F(AvatarTest, SkillFormulasReadTheRecordAtItsLevel) {
    // The percentage is base + step x (level - 1). With base 10, step 5 and level 3 that is 20, so
    // a bonus effect turns a roll of 10 into 12. A value of 0 or less, or an effect that is no
    // formula, leaves the roll as it was.
    const struct {
        int effect, base, step, level;
        float roll, want;
    } cases[] = {
        {SKILL_EFFECT_BONUS, 50, 0, 1, 10, 15},   {SKILL_EFFECT_BONUS, 10, 5, 3, 10, 12},
        {SKILL_EFFECT_BONUS, 10, 5, 0, 10, 11},   // level 0 counts as 1
        {SKILL_EFFECT_FIXED, 7, 0, 1, 10, 7},     {SKILL_EFFECT_PERCENT, 50, 0, 1, 10, 5},
        {SKILL_EFFECT_PERCENT, 0, 0, 1, 10, 10},  // no value: the plain roll
        {SKILL_EFFECT_FIXED, -5, 0, 1, 10, 10},   {0, 50, 0, 1, 10, 10},
    };
    for (const auto& c : cases) {
        SkillRec s = Skill({{SKILL_EFFECT, 4, c.effect}, {SKILL_BASE, 4, c.base},
                            {SKILL_STEP, 4, c.step}, {SKILL_LEVEL, 1, c.level}});
        EXPECT_FLOAT_EQ(c.want, GetSkillAttDamge(&s, c.roll))
            << c.effect << " base " << c.base << " level " << c.level;
    }
    SkillRec s = Skill({{SKILL_BASE, 4, 10}, {SKILL_STEP, 4, 5}, {SKILL_LEVEL, 1, 8},
                        {SKILL_STATE, 4, ABNORMAL_STUN}, {SKILL_STATE_VALUE, 4, 3},
                        {SKILL_BUFF_SECONDS, 2, 3}});
    // 10 + 5 x (8 - 1) = 45 at level 8.
    EXPECT_FLOAT_EQ(45, GetSkillArg(&s));
    EXPECT_EQ(5, GetSkillOpArg(&s));            // stun lasts + level / 4
    // Buff seconds also grow by a quarter of the level in whole numbers: 3 + 8 / 4 = 5.
    EXPECT_EQ(5, GetSkillBuffSec(&s));
    // The level passed in replaces the record's 8: 3 / 4 adds nothing, while 9 / 4 adds 2.
    EXPECT_EQ(3, GetSkillBuffSecLevel(&s, 3));
    EXPECT_EQ(5, GetSkillBuffSecLevel(&s, 9));
    // With the same level 8, poison keeps its plain 3: the lengthening by level that stun gets
    // does not apply to it.
    Field(&s, SKILL_STATE, 4, ABNORMAL_POISON);
    EXPECT_EQ(3, GetSkillOpArg(&s));
    // Four bytes from two before the end would run past the record, so the read gives 0 instead of
    // touching what follows.
    EXPECT_EQ(0, GetSkillI32(&s, SKILL_REC_SIZE - 2));  // a read past the record
}

// ==================================================================== buffs and orders
TEST_F(AvatarTest, BuffSlotsHoldFourAndRenewalKeepsTheFirstValue) {
    Avatar a = {};
    SetAvtBuff(&a, BUFFK_ATT, 50, 3);
    SetAvtBuff(&a, BUFFK_DEF, 150, 0);  // 0 seconds means 2
    SetAvtBuff(&a, BUFFK_HASTE, 5, 4);
    SetAvtBuff(&a, BUFFK_REGEN, 3, 4);
    SetAvtBuff(&a, BUFFK_REGEN2, 9, 4);  // fifth kind: no slot
    // Done while all four slots are taken, so it can succeed only if a slot of the same kind is
    // looked for before a free one.
    SetAvtBuff(&a, BUFFK_ATT, 99, 7);   // renewal: seconds only
    std::vector<int> kinds, values, seconds;
    for (const AvtBuff& b : a.buffs) {
        // A slot that is off is reported as 0, so a leftover kind in it cannot pass for a running
        // buff.
        kinds.push_back(b.on ? b.buffKind : 0);
        values.push_back(b.buffValue);
        seconds.push_back(b.buffSeconds);
    }
    EXPECT_EQ((std::vector<int>{22, 23, 29, 45}), kinds);
    EXPECT_EQ((std::vector<int>{50, 150, 5, 3}), values);
    EXPECT_EQ((std::vector<int>{7, 2, 4, 4}), seconds);
}

TEST_F(AvatarTest, BuffsApplyOnTheirSecondsAndClearTheirBonusWhenTheyEnd) {
    Avatar a = {};
    a.attMin = 10;
    a.attMax = 20;
    a.def = 10;
    a.hp = 50;
    a.maxHp = 100;
    // Shield seconds are no buff slot but are counted down by the same call, and they stop at 0 on
    // the later ticks.
    a.shieldSeconds = 2;
    SetAvtBuff(&a, BUFFK_ATT, 50, 2);
    SetAvtBuff(&a, BUFFK_DEF, 150, 1);
    SetAvtBuff(&a, BUFFK_HASTE, 5, 3);
    SetAvtBuff(&a, BUFFK_REGEN, 3, 3);
    struct Tick {
        float attMin, attMax, def, speed, attSpd, hp;
        int shield;
    };
    // A buff of n seconds acts on n ticks and its bonus is cleared on the next one. Attack 50
    // gives half of 10 and 20 on ticks 1 and 2 and is 0 on tick 3; haste, with 3 seconds, is
    // cleared on tick 4. Regeneration adds 3 on ticks 1 to 3, taking life from 50 to 59.
    const Tick want[] = {
        {5, 10, 5, 5, -4, 53, 1},
        {5, 10, 0, 5, -4, 56, 0},
        {0, 0, 0, 5, -4, 59, 0},
        {0, 0, 0, 0, 0, 59, 0},
    };
    for (const Tick& t : want) {
        DoAvtBuffSec(&a);
        EXPECT_EQ((std::vector<float>{t.attMin, t.attMax, t.def, t.speed, t.attSpd, t.hp}),
                  (std::vector<float>{a.attMinBonus, a.attMaxBonus, a.defBonus, a.speedBonus,
                                      a.attSpdBonus, a.hp}));
        EXPECT_EQ(t.shield, a.shieldSeconds);
    }
    for (const AvtBuff& b : a.buffs) EXPECT_EQ(0, b.on);

    SetAvtBuff(&a, BUFFK_HASTE, 20, 1);  // haste caps the interval change at -8
    DoAvtBuffSec(&a);
    EXPECT_FLOAT_EQ(-8, a.attSpdBonus);
}

TEST_F(AvatarTest, MagicOrdersActOnTheAvatar) {
    // The result is not a sign that life changed: orders 9 and 71 take life and still return 0.
    // Order 45 returns 1 on a wounded avatar without healing at once; life stays at 60 and a
    // 2-second buff is left to do the work.
    const struct {
        int kind, v, wounded, poisoned;
        int result;
        float hp;
        int buffKind, buffSeconds, effect;
    } cases[] = {
        {9, 5, 0, 0, 0, 95, 0, 0, -1},      {71, 30, 0, 0, 0, 70, 0, 0, -1},
        {10, 1, 0, 0, 1, 100, 0, 0, 73},    {10, 0, 0, 0, 0, 100, 0, 0, -1},
        {22, 4, 0, 0, 1, 100, 22, 4, -1},   {22, 0, 0, 0, 0, 100, 0, 0, -1},
        {45, 6, 1, 0, 1, 60, 45, 2, -1},    {48, 6, 0, 0, 0, 100, 0, 0, -1},
        {51, 0, 0, 1, 1, 100, 0, 0, -1},    {51, 0, 0, 0, 0, 100, 0, 0, -1},
        {99, 9, 0, 0, 0, 100, 0, 0, -1},
    };
    for (const auto& c : cases) {
        // Attached effects follow the avatar's obj, and a lives for one pass only. Emptying the
        // pool drops records that would point at the previous pass's avatar.
        InitFXAll();
        Avatar a = {};
        a.maxHp = 100;
        a.hp = c.wounded ? 60 : 100;
        // Order 51 needs a state to cure. Poison alone attaches no effect yet, so fxSlot is still
        // 0 afterwards.
        if (c.poisoned) SetAdnormal(&a, ABNORMAL_POISON, 5, 3, 0);
        EXPECT_EQ(c.result, UseAvtOrder(&a, c.kind, c.v)) << c.kind << " v " << c.v;
        EXPECT_FLOAT_EQ(c.hp, a.hp) << c.kind;
        EXPECT_EQ(c.buffKind, a.buffs[0].on ? a.buffs[0].buffKind : 0) << c.kind;
        if (c.buffKind) {
            EXPECT_EQ(c.buffSeconds, a.buffs[0].buffSeconds) << c.kind;
        }
        EXPECT_EQ(0, a.abnormal) << c.kind;
        if (c.effect < 0) {
            EXPECT_EQ(0, a.fxSlot) << c.kind;
        } else {
            ASSERT_NE(0, a.fxSlot);
            // fxSlot is one-based so that 0 can mean no effect; slot 1 is FX[0].
            const FxRec& f = FX[a.fxSlot - 1];
            EXPECT_EQ((std::vector<int>{c.effect, FXLAYER_AVATAR, 0, -8}),
                      (std::vector<int>{f.anim, f.layer, f.x, f.y}));
        }
    }
}

// ==================================================================== abnormal states
TEST_F(AvatarTest, AbnormalStatesAreSetByTheirCodesRules) {
    stBattle.battleSeconds = 100;
    // States end at battleSeconds + amount, so 5 from second 100 ends at 105. Poison and burn
    // divide the value by the amount in whole numbers: 3 / 5 is raised to 1 and 9 / 2 gives 4.
    // Rejected cases leave all three fields at 0.
    const struct {
        const char* what;
        int code, amount, value, shield;
        int abnormal;
        float stored;
        int end;
    } cases[] = {
        {"poison 3 over 5: at least 1", 60, 5, 3, 0, 60, 1, 105},
        {"burn 9 over 2", 62, 2, 9, 0, 62, 4, 102},
        {"stun keeps its value", 64, 3, 40, 0, 64, 40, 103},
        {"freeze stores 0", 65, 3, 40, 0, 65, 0, 103},
        {"slow", 66, 2, 7, 0, 66, 7, 102},
        {"charm", 61, 4, 1, 0, 61, 1, 104},
        {"amount 0", 60, 0, 3, 0, 0, 0, 0},
        {"negative amount", 64, -2, 3, 0, 0, 0, 0},
        {"shielded", 60, 5, 3, 1, 0, 0, 0},
        {"no code", 0, 5, 3, 0, 0, 0, 0},
        {"not a state code", 50, 5, 3, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        Avatar a = {};
        a.shieldSeconds = c.shield;
        SetAdnormal(&a, c.code, c.amount, c.value, 0);
        EXPECT_EQ(c.abnormal, a.abnormal) << c.what;
        EXPECT_FLOAT_EQ(c.stored, a.abnormalValue) << c.what;
        EXPECT_EQ(c.end, a.abnormalEnd) << c.what;
    }
    Avatar a = {};
    SetAdnormal(&a, ABNORMAL_POISON, 5, 3, 0);
    // A count left from poison would shift the new state's rhythm, so replacing the state must
    // reset it to 0.
    a.abnormalFrames = 9;
    SetAdnormal(&a, ABNORMAL_STUN, 2, 1, 0);  // a new code replaces the running state
    EXPECT_EQ((std::vector<int>{64, 102, 0}),
              (std::vector<int>{a.abnormal, a.abnormalEnd, a.abnormalFrames}));
    // Code 0 is ignored rather than taken as a request to clear: the stun keeps running.
    SetAdnormal(&a, 0, 5, 3, 0);
    EXPECT_EQ(ABNORMAL_STUN, a.abnormal);
}

TEST_F(AvatarTest, KnockBackAndKnockUpPushTheBodyWithoutAState) {
    // Knock-back pushes sideways by twice the amount and up by half of it, each limited to 16: 6
    // gives 12 and 3, 20 gives 16 and 10, and 40 gives 16 and 16. The push goes against the sign
    // of force or, when force is 0, against the facing direction. Knock-up uses its amount as the
    // rise, 12 here.
    const struct {
        const char* what;
        int code, amount, force;
        float dir, vx, vy;
        int knocked;
    } cases[] = {
        {"no force, facing +x: pushed to -x", 63, 6, 0, 2, -12, -3, 1},
        {"no force, facing -x", 63, 6, 0, -2, 12, -3, 1},
        {"clamped to 16", 63, 20, 0, 2, -16, -10, 1},
        {"force from the magic's side", 63, 4, -2, 2, 8, -2, 1},
        {"rise at most 16", 63, 40, 2, 2, -16, -16, 1},
        {"knock-up", 68, 12, 0, 2, -10, -12, 1},
        {"amount 0: nothing", 63, 0, 0, 2, 0, 0, 0},
    };
    for (const auto& c : cases) {
        Avatar a = {};
        a.obj.dir = c.dir;
        SetAdnormal(&a, c.code, c.amount, 50, c.force);
        EXPECT_FLOAT_EQ(c.vx, a.obj.vx) << c.what;
        EXPECT_FLOAT_EQ(c.vy, a.obj.vy) << c.what;
        EXPECT_EQ(c.knocked ? 9 : 0, a.action) << c.what;
        EXPECT_EQ(0, a.abnormal) << c.what;
    }
    // A shield stops the push as well as the states, and the action is left alone.
    Avatar shielded = {};
    shielded.obj.dir = 2;
    shielded.shieldSeconds = 3;
    SetAdnormal(&shielded, ABNORMAL_KNOCKBACK, 6, 50, 0);
    EXPECT_FLOAT_EQ(0, shielded.obj.vx);
    EXPECT_EQ(0, shielded.action);
}

TEST_F(AvatarTest, PoisonTakesItsValueEachSecondAndShowsIt) {
    Avatar a = {};
    a.hp = a.maxHp = 50;
    a.obj.body = {-20, -60, -8, 20, 0, 8};
    stBattle.battleSeconds = 10;
    // 3 over 5 seconds is stored as 1 per second, and the end is battle second 15.
    SetAdnormal(&a, ABNORMAL_POISON, 5, 3, 0);
    std::vector<int> effectFrames;
    for (int f = 0; f < 20; f++) {
        // Frames 0 and 10 start a second, so life drops twice, from 50 to 48. battleSeconds stays
        // at 10 meanwhile, which keeps the poison from expiring inside the loop.
        a.newSecond = f % 10 == 0;
        // Skipped before the first effect exists, because slot 0 would index FX[-1].
        if (a.fxSlot) FX[a.fxSlot - 1].frame = 7;  // a restart sets it back to 0
        DoAdnormal(&a);
        if (a.fxSlot && FX[a.fxSlot - 1].frame == 0) effectFrames.push_back(f);
    }
    EXPECT_FLOAT_EQ(48, a.hp);
    EXPECT_EQ((std::vector<int>{0, 4, 8, 12, 16}), effectFrames);
    const FxRec& fx = FX[a.fxSlot - 1];
    EXPECT_EQ((std::vector<int>{18, 0, -30}), (std::vector<int>{fx.anim, fx.x, fx.y}));
    EXPECT_EQ(&a.obj, fx.follow);
    EXPECT_EQ(18, a.anim);  // standing: the poisoned pose
    int numbers = 0;
    for (const UIFxRec& u : UIFX)
        if (u.live && u.type == 4 && u.value == 1) numbers++;
    EXPECT_EQ(2, numbers);
    // It ends at its battle second.
    stBattle.battleSeconds = 15;
    // Second 15 equals the stored end, so a state is already over in its end second.
    DoAdnormal(&a);
    EXPECT_EQ(0, a.abnormal);
}

TEST_F(AvatarTest, BurnStunFreezeAndSlowActEveryFrame) {
    stBattle.battleSeconds = 0;
    Avatar burn = {};
    burn.hp = burn.maxHp = 50;
    // 9 / 2 gives 4 per hit. Burn acts on its own count of frames: newSecond stays 0 here and life
    // still drops.
    SetAdnormal(&burn, ABNORMAL_BURN, 2, 9, 0);
    for (int f = 0; f < 8; f++) DoAdnormal(&burn);
    EXPECT_FLOAT_EQ(42, burn.hp);  // 4 on frames 0 and 4
    EXPECT_EQ(17, FX[burn.fxSlot - 1].anim);
    EXPECT_EQ(-4, FX[burn.fxSlot - 1].y);
    int burnNumbers = 0;
    for (const UIFxRec& u : UIFX) burnNumbers += u.live && u.type == 1 && u.value == 4;
    EXPECT_EQ(2, burnNumbers);

    Avatar stun = {};
    // Some life is needed, because a state on an avatar without life is dropped at once and the
    // stun could not be seen.
    stun.hp = 10;
    stun.obj.vx = stun.obj.vz = 5;
    SetAdnormal(&stun, ABNORMAL_STUN, 2, 1, 0);
    DoAdnormal(&stun);
    EXPECT_EQ((std::vector<float>{20, 0, 0}),
              (std::vector<float>{(float)stun.action, stun.obj.vx, stun.obj.vz}));
    EXPECT_EQ(23, FX[stun.fxSlot - 1].anim);
    stBattle.battleSeconds = 2;
    // The end has to put the action back as well as clear the state; otherwise the avatar would
    // stay in the stunned action.
    DoAdnormal(&stun);
    EXPECT_EQ(0, stun.action);
    EXPECT_EQ(0, stun.abnormal);

    stBattle.battleSeconds = 0;
    Avatar freeze = {};
    freeze.hp = 10;
    // Starts away from 0 so that the 0 expected below shows that the freeze resets the animation.
    freeze.animFrame = 3;
    SetAdnormal(&freeze, ABNORMAL_FREEZE, 2, 1, 0);
    DoAdnormal(&freeze);
    EXPECT_EQ((std::vector<int>{20, 0, 19}),
              (std::vector<int>{freeze.action, freeze.animFrame, FX[freeze.fxSlot - 1].anim}));
    freeze.animFrame = 2;
    // The call above was frame 0, so these ten calls are frames 1 to 10 and the last one lands on
    // the glint.
    for (int f = 1; f <= 10; f++) DoAdnormal(&freeze);  // the frozen glint at frame 10
    EXPECT_EQ(0, freeze.animFrame);
    EXPECT_EQ(20, FX[freeze.fxSlot - 1].anim);
    stBattle.battleSeconds = 2;
    DoAdnormal(&freeze);
    EXPECT_EQ(0, freeze.action);
    EXPECT_EQ(21, FX[freeze.fxSlot - 1].anim);  // the thaw
    EXPECT_EQ(0, freeze.abnormal);

    stBattle.battleSeconds = 0;
    Avatar slow = {};
    slow.hp = 10;
    slow.obj.vx = 8;
    slow.obj.vz = -4;
    // One call halves both speeds, 8 to 4 and -4 to -2, and sets hitStop to 4.
    SetAdnormal(&slow, ABNORMAL_SLOW, 3, 1, 0);
    DoAdnormal(&slow);
    EXPECT_EQ((std::vector<float>{4, 4, -2}),
              (std::vector<float>{(float)slow.hitStop, slow.obj.vx, slow.obj.vz}));
    slow.hitStop = 2;  // a running freeze of the animation is kept
    DoAdnormal(&slow);
    EXPECT_EQ(2, slow.hitStop);

    // No life left ends any state at once.
    Avatar dead = {};
    // Nine seconds remain, so the missing life is the only thing that can end this state.
    SetAdnormal(&dead, ABNORMAL_STUN, 9, 1, 0);
    DoAdnormal(&dead);
    EXPECT_EQ(0, dead.abnormal);
}

TEST_F(AvatarTest, AttachedEffectRestartsInPlaceOnlyWhileItIsStillTheAvatars) {
    Avatar a = {};
    SetAvtFX(18, &a, 0, -30, 0);
    ASSERT_EQ(1, a.fxSlot);
    // The first effect is still live and still follows this avatar, so its record is overwritten
    // and no second one is used.
    SetAvtFX(23, &a, 0, -60, 1);
    EXPECT_EQ(1, a.fxSlot);
    EXPECT_EQ((std::vector<int>{23, -60, 1}), (std::vector<int>{FX[0].anim, FX[0].y, FX[0].flip}));
    EXPECT_EQ(&a.obj, FX[0].follow);

    // The effect ended and its record went to someone else: a new record is taken.
    FX[0].live = 0;
    // The returned index 0 confirms that the new effect took the freed record. a.fxSlot still says
    // 1, although that record now follows nothing.
    ASSERT_EQ(0, SetFX(5, FXLAYER_OVER, 1, 2, 0, nullptr));
    SetAvtFX(17, &a, 0, -4, 0);
    EXPECT_EQ(2, a.fxSlot);
    EXPECT_EQ(5, FX[0].anim);
    EXPECT_EQ(17, FX[1].anim);

    // Deep in a busy pool the record is still found again: the slot holds every index.
    for (int i = 0; i < FX_COUNT - 1; i++) FX[i].live = 1;
    Avatar c = {};
    SetAvtFX(17, &c, 0, 0, 0);
    EXPECT_EQ(FX_COUNT, c.fxSlot);
    // The pool is full by now, so this works only by finding the avatar's own record again.
    SetAvtFX(18, &c, 0, 0, 0);
    EXPECT_EQ(FX_COUNT, c.fxSlot);
    EXPECT_EQ(18, FX[FX_COUNT - 1].anim);

    // A full pool leaves the avatar without an effect.
    for (int i = 0; i < FX_COUNT; i++) FX[i].live = 1;
    Avatar b = {};
    SetAvtFX(17, &b, 0, 0, 0);
    EXPECT_EQ(0, b.fxSlot);
}

// ==================================================================== skills
TEST_F(AvatarTest, StartingASkillCopiesItWithItsLevelAndPlaysItsAnimation) {
    Avatar a = {};
    a.motSet = &set;
    a.actionFrame = 5;
    // Level 0 is stored in the copied record as 1. The start also sets the action, the animation
    // from the record and the cast guard, and takes actionFrame from 5 back to 0.
    UseAvtSkill(0, &a, SK_PLAIN, 0, nullptr);
    EXPECT_EQ((std::vector<int>{1, 27, 40, 4, 0}),
              (std::vector<int>{GetSkillU8(&a.skill, SKILL_LEVEL), a.action, a.anim, a.castGuard,
                                a.actionFrame}));
    UseAvtSkill(0, &a, SK_PLAIN, 5, nullptr);
    EXPECT_EQ(5, GetSkillLevel(&a.skill));

    // No motion set, or a record the table lacks: nothing starts.
    Avatar none = {};
    UseAvtSkill(0, &none, SK_PLAIN, 1, nullptr);
    EXPECT_EQ(0, none.action);
    // Cleared first, so that a start by mistake would show as a non-zero action.
    a.action = a.anim = 0;
    UseAvtSkill(0, &a, SKILLS, 1, nullptr);
    EXPECT_EQ(0, a.action);
    SkillRec rec = {};
    EXPECT_EQ(0, GetSkill(&rec, nullptr, 0));
    EXPECT_EQ(1, GetSkill(&rec, &set, SK_HOME));
    EXPECT_EQ(SKILL_EFFECT_HOME, GetSkillI32(&rec, SKILL_EFFECT));
}

TEST_F(AvatarTest, ReturnToTheGatePlacesTheCasterInTheGateZone) {
    stBattle.gateZoneWidth = 128;
    stBattle.cellWidth = 48;
    // Placed far from the gate and off the ground line, and y is changed too, so all three
    // coordinates have to be set by the skill.
    Unit* u = Put(0, 0, 900, 30);
    u->avt.obj.y = 200;
    UseAvtSkill(0, &u->avt, SK_HOME, 1, nullptr);
    EXPECT_EQ((std::vector<float>{112, 266, 120}),
              (std::vector<float>{u->avt.obj.x, u->avt.obj.y, u->avt.obj.z}));
    std::vector<int> anims;
    for (const FxRec& f : FX)
        if (f.live) anims.push_back(f.anim);
    EXPECT_EQ((std::vector<int>{58, 59, 60}), anims);
    // The second effect is tied to the caster, while the first stands at a fixed spot, where
    // ground height and depth add up to its y: 266 + 120 = 386.
    EXPECT_EQ(&u->avt.obj, FX[1].follow);
    EXPECT_EQ(112, FX[0].x);
    EXPECT_EQ(266 + 120, FX[0].y);
    EXPECT_EQ(42, u->avt.anim);
}

TEST_F(AvatarTest, MissileCountScalesWithLevelForThePlayersSideOnly) {
    // The player's side gets count x level / top level: 6 x 2 / 3 = 4 and 6 x 1 / 3 = 2. The other
    // side gets all 6 at either level.
    const struct {
        int team, level, want;
    } cases[] = {{0, 2, 4}, {0, 3, 6}, {0, 1, 2}, {1, 2, 6}, {1, 1, 6}};
    for (const auto& c : cases) {
        // Missiles of the previous case would still be live and be counted again.
        InitMagicAll();
        Unit* caster = Put(0, c.team, 400);
        UseAvtSkill(c.team, &caster->avt, SK_VOLLEY, c.level, nullptr);
        EXPECT_EQ(c.want, LiveMagic()) << "team " << c.team << " level " << c.level;
    }
    // A magic type without a delay makes no magic at the start of the skill.
    InitMagicAll();
    UseAvtSkill(0, &Put(0, 0, 400)->avt, SK_NO_DELAY, 1, nullptr);
    EXPECT_EQ(0, LiveMagic());
}

TEST_F(AvatarTest, MagicCarriesTheRollAndStrikesTheNearestFoeAfterItsDelay) {
    Unit* caster = Put(0, 0, 400);
    caster->avt.kind = 5;
    caster->avt.drawScale = 0.7f;
    // The farther foe has the lower slot, so taking the first foe found would pick the wrong
    // target.
    Unit* far = Put(1, 1, 470);
    Unit* near = Put(2, 1, 440);
    UseAvtSkill(0, &caster->avt, SK_VOLLEY, 1, nullptr);  // 6 x 1 / 3 = 2 missiles
    ASSERT_EQ(2, LiveMagic());
    const MagicRec& m = Magic[0];
    EXPECT_EQ((std::vector<float>{5, 10, 80, 400, 120, 0.7f}),
              (std::vector<float>{(float)m.casterKind, m.damage, m.reach, m.obj.x, m.obj.z,
                                  m.drawScale}));
    EXPECT_EQ(&near->avt.obj, m.target);
    EXPECT_EQ(0, m.side);
    EXPECT_EQ(1, m.type);
    // The second missile is scattered within the spread of its index.
    EXPECT_LE(fabsf(Magic[1].obj.x - 400), 15.0f);
    EXPECT_LE(fabsf(Magic[1].obj.z - 120), 15.0f);

    // The delay is 2 frames: two moves pass without a hit and the third one strikes.
    MoveMagicAll();
    MoveMagicAll();
    EXPECT_FLOAT_EQ(100, near->avt.hp);  // still in its delay
    MoveMagicAll();
    EXPECT_FLOAT_EQ(90, near->avt.hp);   // the first missile; its hit guard holds off the second
    EXPECT_FLOAT_EQ(100, far->avt.hp);
}

TEST_F(AvatarTest, MagicOnTheChampionPassesItsDefenceAndGuard) {
    Unit* caster = Put(0, 1, 400);
    Unit* champion = Put(1, 0, 360);
    pm.champion = champion;
    champion->avt.def = 4;
    caster->avt.skill = Skill({{SKILL_EFFECT, 4, SKILL_EFFECT_PERCENT}, {SKILL_BASE, 4, 100},
                               {SKILL_MAGIC_TYPE, 1, 1}, {SKILL_DELAY, 1, 1}, {SKILL_MAGIC_ANIM, 1, 1}});
    MakeAvtMagic(1, &caster->avt, &champion->avt.obj);
    ASSERT_EQ(1, LiveMagic());  // no count: one magic
    // The defence of 4 comes off at the strike instead: 10 - 4 = 6, so life goes from 100 to 94.
    // Taking it here as well would count it twice.
    EXPECT_FLOAT_EQ(10, Magic[0].damage);  // defence is not taken at the roll
    MoveMagicAll();
    MoveMagicAll();
    EXPECT_FLOAT_EQ(94, champion->avt.hp);

    InitMagicAll();
    // Cleared so that a hold-off left by the first hit cannot be what keeps life at 94; the guard
    // has to do it.
    champion->avt.hitGamma = 0;
    champion->avt.skill = Skill({{SKILL_USE, 2, SKILL_GUARD_USE}, {SKILL_ANIM, 2, 30}});
    champion->avt.anim = 30;
    MakeAvtMagic(1, &caster->avt, &champion->avt.obj);
    MoveMagicAll();
    MoveMagicAll();
    EXPECT_FLOAT_EQ(94, champion->avt.hp);  // guarded: nothing
}

TEST_F(AvatarTest, MagicSideFollowsTheHostileFlagAndBuffMagicBuffsItsSide) {
    Unit* caster = Put(0, 0, 400);
    SkillRec friendly = Skill({{SKILL_HOSTILE, 2, 0}, {SKILL_MAGIC_TYPE, 1, 1}, {SKILL_DELAY, 1, 1}});
    SkillRec hostile = Skill({{SKILL_HOSTILE, 2, 1}, {SKILL_MAGIC_TYPE, 1, 1}, {SKILL_DELAY, 1, 1}});
    // Flag 0 gives side 1 for both teams, and the hostile flag gives side 0 for team 0.
    EXPECT_EQ(1, MakeMagicSkill(0, &caster->avt.obj, &set, &friendly, 0, nullptr, 1)->side);
    EXPECT_EQ(0, MakeMagicSkill(0, &caster->avt.obj, &set, &hostile, 0, nullptr, 1)->side);
    EXPECT_EQ(1, MakeMagicSkill(1, &caster->avt.obj, &set, &friendly, 0, nullptr, 1)->side);
    // The three calls above used up records, and the fill below expects exactly MAGIC_COUNT free
    // ones.
    InitMagicAll();
    for (int i = 0; i < MAGIC_COUNT; i++)
        ASSERT_NE(nullptr, MakeMagicSkill(0, &caster->avt.obj, &set, &hostile, 0, nullptr, 1));
    // A full pool returns null, so callers have to check before they use the result.
    EXPECT_EQ(nullptr, MakeMagicSkill(0, &caster->avt.obj, &set, &hostile, 0, nullptr, 1));
    InitMagicAll();

    Unit* ally = Put(1, 0, 450);
    Unit* distant = Put(2, 0, 900);
    // Nearer to the caster than the ally is, so it is the side and not the distance that keeps the
    // buff from it.
    Unit* enemy = Put(3, 1, 420);
    UseAvtSkill(0, &caster->avt, SK_BUFF, 1, nullptr);
    ASSERT_EQ(1, LiveMagic());
    // The delay is 1 frame, so the second move is the one that hands out the buff. It reaches the
    // caster too, but not the ally at 900.
    MoveMagicAll();
    MoveMagicAll();
    for (Unit* u : {caster, ally}) {
        EXPECT_EQ(1, u->avt.buffs[0].on);
        EXPECT_EQ((std::vector<int>{BUFFK_ATT, 30, 3}),
                  (std::vector<int>{u->avt.buffs[0].buffKind, u->avt.buffs[0].buffValue,
                                    u->avt.buffs[0].buffSeconds}));
    }
    EXPECT_EQ(0, distant->avt.buffs[0].on);
    EXPECT_EQ(0, enemy->avt.buffs[0].on);
    EXPECT_FLOAT_EQ(100, enemy->avt.hp);
}

// ==================================================================== status marks
TEST_F(AvatarTest, StatusMarksShowShieldSecondsAndOneRowPerShownBuff) {
    InitTextureRegistry();
    // Gives the drawing code a non-null layer; the sprites are read back from the display list.
    pDrawLayer = reinterpret_cast<HostLayer*>(&drawLayerStandIn);
    SetZoom(1);
    SetImageAlpha(0);
    mg.screenH = 320;
    InitCam();
    memset(imgMenu, 0, sizeof imgMenu);
    memset(imgNum, 0, sizeof imgNum);
    // The first value comes back as srcX in the display list, so it tells which mark was drawn.
    // The digits below use 200 + d in the same way, and 203 is a 3.
    for (int i : {12, 37, 69, 70, 96}) imgMenu[i] = _IMAGE{i, 0, 10, 10, 0, 1, 1};
    for (int d = 0; d < 10; d++) imgNum[20 + d] = _IMAGE{200 + d, 0, 6, 8, 0, 1, 1};
    Avatar a = {};
    a.obj.x = 100;
    a.obj.y = 266;
    a.obj.z = 20;
    a.obj.body = {-20, -60, -8, 20, 0, 8};
    a.shieldSeconds = 3;
    SetAvtBuff(&a, BUFFK_ATT, 25, 3);
    // Takes a buff slot but no row: regeneration still follows directly after attack, 14 higher,
    // without a gap.
    SetAvtBuff(&a, 99, 1, 3);        // a kind without a mark
    SetAvtBuff(&a, BUFFK_REGEN, 7, 3);
    swFrame = 1;
    EngClearDisplayList();
    DrawAvtBuff(&a);

    int n = 0;
    const EngRecord* r = EngGetDisplayList(&n);
    std::vector<int> src;
    std::vector<float> ys, scales;
    for (int i = 0; i < n; i++)
        if (r[i].kind == ENG_REC_SPRITE) {
            src.push_back((int)r[i].sprite.srcX);
            // Sprite y counts from the opposite edge of the 320-high screen; subtracting it gives
            // back the y used by the game.
            ys.push_back(320 - r[i].sprite.y);
            scales.push_back(r[i].sprite.scaleX);
        }
    // 222, the shield's row. The attack row is at 208 and the regeneration row at 194.
    int py = 266 + 20 - 64;
    // Read in drawing order: the shield mark with 3, the attack mark with 2 and 5, then the
    // regeneration mark with 7. The numbers are the shield's seconds but the buffs' values.
    EXPECT_EQ((std::vector<int>{12, 203, 69, 202, 205, 96, 207}), src);
    EXPECT_EQ((std::vector<float>{(float)py, (float)py, (float)py - 14, (float)py - 14,
                                  (float)py - 14, (float)py - 28, (float)py - 28}),
              ys);
    EXPECT_FLOAT_EQ(0.5f, scales[0]);
    EXPECT_FLOAT_EQ(0.9f, scales[2]);  // the pulse at frame 1
    for (const FxRec& f : FX) EXPECT_EQ(0, f.live);  // sparkles on even frames only
    swFrame = 2;
    DrawAvtBuff(&a);
    int sparkles = 0;
    for (const FxRec& f : FX) sparkles += f.live && f.anim == 57;
    // One sparkle for the whole call, although two buffs show a mark.
    EXPECT_EQ(1, sparkles);
}
