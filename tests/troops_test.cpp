// troops_test.cpp - calling troops on a small motion set and hero rows built in the
// test: the troops-in-use rounding, what each troop type costs and gives back, the
// slot key's conditions, and the column formation of line squads.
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
#include "battle/troops.h"
#include "graphics/draw.h"
#include "host/gamestate.h"
#include "progression/progress.h"
#include "resources/motfile.h"
#include "support/bytes.h"
#include "support/scenario.h"
#include "support/test_support.h"
#include "world/map.h"
#include "world/sort.h"
#include "writer/avtwriter.h"

namespace {

enum { MOTION = 1, KIND_LINE = 0, KIND_HERO = 1, KIND_CASTER = 2, KIND_MARCHER = 3 };
enum { CAST_SKILL = 1, CAST_ANIM = 28 };

// Frame 0 with a body box; animations 0 stand, 3 walk, 10 dying, 27 and 28 the cast (4
// frames); skill 0 plain, skill 1 plays the cast.
Bytes TestMotionSet() {
    AvtMotion m;
    m.frames = {AvtFrame{{{-10, -60, 20, 60, -6, 12}}, {}, {{2, 0, 0, -20, 0, 0}}}};
    m.anims.resize(29);
    AddLoopAnims(&m, {0, 3, 10, 27, CAST_ANIM}, 4);
    m.anims[CAST_ANIM].next = 0;
    AvtSkill cast = MakeEmptySkill();
    SetSkillField(&cast, 32, 2, CAST_ANIM);
    m.skills = {MakeEmptySkill(), cast};
    return OnePictureSet(m);
}

int drawLayerStandIn;

}  // namespace

class TroopsTest : public HalvoranTest {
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
        memset(dbHeros, 0, sizeof dbHeros);

        swTY = 266;
        swTH = 240;
        swMapW = 960;
        g.gameState = GS_PLAY;
        SetFightLane(BATTLE_DEFENSE, 0);
        stBattle.frontLineX = 864;
        stBattle.championEntered = 1;

        dtm = ProgressRecord{};
        InitTroopSlotAll();
        SetData_SkillLevel(COMMAND_SKILL, 3);
        Hero(KIND_LINE, TROOP_LINE, 2, 5);
        Hero(KIND_HERO, TROOP_HERO, 6, 12);
        Hero(KIND_CASTER, TROOP_CASTER, 4, 20);
        dbHeros[KIND_CASTER].skillNo = CAST_SKILL;
        Hero(KIND_MARCHER, TROOP_MARCHER, 3, 7);
        Hero(KIND_CHAMPION, TROOP_HERO, 0, 0);
        for (int k = 0; k < 4; k++) {
            SetData_TroopSlot(k, k);
            SetData_TroopLevel(k, 2);
        }
        pm.champion = MakePlayer();
        ASSERT_NE(nullptr, pm.champion);
        pm.champion->live = 1;
        pm.champion->avt.obj.x = 300;
        pm.champion->avt.obj.z = 100;
        pm.champion->avt.maxMp = pm.champion->avt.mp = 100;
        SetTroops();
    }
    void TearDown() override {
        ResetAvtMotDB();
        pDrawLayer = nullptr;
        HalvoranTest::TearDown();
    }
    static void Hero(int kind, int type, int spirit, int delay) {
        HeroRow& r = dbHeros[kind];
        r.valid = 1;
        r.motion = MOTION;
        r.troopType = type;
        r.life = 100;
        r.lifeStep = 10;
        r.att = 10;
        r.range = 40;
        r.attSpd = 12;
        r.speed = 2;
        r.spirit = spirit;
        r.callDelay = delay;
    }
    // The player-side units other than the champion.
    static std::vector<Unit*> Troops() {
        std::vector<Unit*> out;
        for (Unit& u : stUnit)
            if (u.active && u.avt.team == 0 && &u != pm.champion) out.push_back(&u);
        return out;
    }
    // Frees every troop and restores the budget of a battle start.
    static void ClearTroops() {
        for (Unit* u : Troops()) FreeUnit(u);
        SetTroops();
        memset(stBattle.troopCooldown, 0, sizeof stBattle.troopCooldown);
    }
    // One unit update: the troops are present and counted on the field.
    static void Settle() { DoUnitAll(); }
};

// ==================================================================== the budget
TEST_F(TroopsTest, TroopsInUseAreCutToTenthsAndRoundedUp) {
    struct Case {
        int capacity;
        float points, counted;
        int inUse;
    } cases[] = {
        {3, 3, 0, 0},    {3, 2, 0, 1},     {3, 0.5f, 0, 3},  {3, 0.75f, 0, 3},
        {4, 2.25f, 0, 2}, {4, 4, 1.0f, 1}, {4, 4, 1.25f, 2}, {3, 1, 2.5f, 3},
        {5, 5, 0.05f, 0},  // below a tenth: nothing in use
    };
    for (const Case& c : cases) {
        stBattle.troopCapacity = c.capacity;
        stBattle.troopPoints = c.points;
        stBattle.troopsCounted = c.counted;
        EXPECT_EQ(c.inUse, GetTroopLimit()) << c.capacity << " " << c.points << " " << c.counted;
    }

    // Capacity 3, three line squads of four: 3 in use. Dead soldiers give back a
    // quarter each, but 2.5 and 2.25 still round up to 3: only the fourth death
    // makes room for a squad.
    SetTroops();
    EXPECT_EQ(3, stBattle.troopCapacity);
    for (int i = 0; i < 3; i++) StartTroops(KIND_LINE, -1);
    Settle();
    EXPECT_EQ(3, GetTroopLimit());
    std::vector<Unit*> t = Troops();
    ASSERT_EQ(12u, t.size());
    for (int dead = 1; dead <= 4; dead++) {
        t[dead]->avt.hp = 0;
        DestroyUnit(t[dead]);
        Settle();
        EXPECT_EQ(dead < 4 ? 3 : 2, GetTroopLimit()) << dead;
    }
    EXPECT_FLOAT_EQ(1.0f, stBattle.troopPoints);
    EXPECT_EQ(4, stBattle.troopsLost);
}

// ==================================================================== the four types
TEST_F(TroopsTest, EachTroopTypeEntersCostsAndGivesBackItsOwnWay) {
    struct Case {
        int kind, made;
        float spent, weight, refund;
    } cases[] = {
        {KIND_LINE, 4, 1, 1.0f, 0.25f},
        {KIND_HERO, 1, 1, 1.0f, 1.0f},
        {KIND_CASTER, 1, 0, 0, 0},
        {KIND_MARCHER, 4, 0, 1.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ClearTroops();
        EXPECT_EQ(1, StartTroops(c.kind, 1));
        EXPECT_EQ(dbHeros[c.kind].callDelay, stBattle.troopCooldown[1]);
        EXPECT_EQ(dbHeros[c.kind].callDelay, stBattle.troopCooldownMax[1]);
        std::vector<Unit*> t = Troops();
        ASSERT_EQ((size_t)c.made, t.size());
        EXPECT_FLOAT_EQ(3 - c.spent, stBattle.troopPoints);
        // Set to the kind's troop level (2): 100 + 10 life.
        EXPECT_FLOAT_EQ(110, t[0]->avt.maxHp);
        if (c.made == 4) {
            for (int r = 0; r < 4; r++) {
                EXPECT_FLOAT_EQ(8, t[r]->avt.obj.x);
                EXPECT_FLOAT_EQ(30 + 60 * r, t[r]->avt.obj.z);
                EXPECT_EQ(1, t[r]->laneColumn);
                EXPECT_EQ(r, t[r]->laneRow);
            }
        } else if (c.kind == KIND_HERO) {
            EXPECT_FLOAT_EQ(8, t[0]->avt.obj.x);
            EXPECT_FLOAT_EQ(120, t[0]->avt.obj.z);
        } else {
            // The caster stands at the champion and is already casting its skill.
            EXPECT_FLOAT_EQ(300, t[0]->avt.obj.x);
            EXPECT_FLOAT_EQ(100, t[0]->avt.obj.z);
            EXPECT_EQ(CAST_SKILL, t[0]->castSkill);
            EXPECT_EQ(CAST_ANIM, t[0]->avt.anim);
        }
        // Weight on the field as the unit update counts it, and the refund of a death.
        DoUnitAll();
        EXPECT_FLOAT_EQ(c.weight, stBattle.troopsCounted);
        EXPECT_EQ(c.kind == KIND_HERO ? 1 : 0, (int)stBattle.troopKindOut[KIND_HERO]);
        float before = stBattle.troopPoints;
        DestroyUnit(Troops()[0]);
        EXPECT_FLOAT_EQ(before + c.refund, stBattle.troopPoints);
    }
}

TEST_F(TroopsTest, ASlotKeyCallsOnlyWhenEveryConditionHolds) {
    // Slot 1 holds the hero (6 spirit); each blocker alone refuses the call.
    struct Blocker {
        const char* what;
        void (*apply)();
    } blockers[] = {
        {"cooling down", [] { stBattle.troopCooldown[1] = 1; }},
        {"hero of the kind out", [] { stBattle.troopKindOut[KIND_HERO] = 1; }},
        {"spirit short", [] { pm.champion->avt.mp = 5; }},
        {"capacity used", [] { stBattle.troopPoints = 0; }},
        {"no champion", [] { pm.champion = nullptr; }},
        {"empty slot", [] { SetData_TroopSlot(1, -1); }},
    };
    for (const Blocker& b : blockers) {
        SCOPED_TRACE(b.what);
        Unit* champion = pm.champion;
        b.apply();
        int called = CallTroopSlot(1);
        pm.champion = champion;
        EXPECT_EQ(0, called);
        EXPECT_TRUE(Troops().empty());
        pm.champion->avt.mp = 100;
        SetData_TroopSlot(1, KIND_HERO);
        memset(stBattle.troopKindOut, 0, sizeof stBattle.troopKindOut);
        ClearTroops();
    }
    EXPECT_EQ(1, CallTroopSlot(1));
    EXPECT_FLOAT_EQ(94, pm.champion->avt.mp);
    EXPECT_EQ(12, stBattle.troopCooldown[1]);
    EXPECT_EQ(1u, Troops().size());

    // Slot k holds kind k. A marcher squad costs no points but its weight fills the
    // capacity all the same.
    ClearTroops();
    stBattle.troopCapacity = 1;
    stBattle.troopPoints = 1;
    EXPECT_EQ(1, CallTroopSlot(KIND_MARCHER));
    EXPECT_FLOAT_EQ(1, stBattle.troopPoints);
    Settle();
    EXPECT_EQ(0, IsTroopSlotReady(KIND_LINE));
    // A caster costs spirit and its cooldown, no points.
    for (Unit* u : Troops()) FreeUnit(u);
    stBattle.troopsCounted = 0;
    float mp = pm.champion->avt.mp;
    EXPECT_EQ(1, CallTroopSlot(KIND_CASTER));
    EXPECT_FLOAT_EQ(mp - 4, pm.champion->avt.mp);
    EXPECT_FLOAT_EQ(1, stBattle.troopPoints);
    EXPECT_EQ(20, stBattle.troopCooldown[KIND_CASTER]);
}

// ==================================================================== the formation
TEST_F(TroopsTest, ANewLineSquadPushesStandingTroopsOneColumnUpToTheLast) {
    StartTroops(KIND_LINE, -1);
    std::vector<Unit*> first = Troops();
    ASSERT_EQ(4u, first.size());
    Settle();
    first[3]->laneColumn = 960 / 48;  // already in the last column
    StartTroops(KIND_MARCHER, -1);    // a marcher squad moves nobody
    EXPECT_EQ(1, first[0]->laneColumn);
    Settle();
    first[0]->avt.obj.vx = 4;
    first[0]->avt.action = ACT_WALK;
    StartTroops(KIND_LINE, -1);

    for (int r = 0; r < 3; r++) EXPECT_EQ(2, first[r]->laneColumn) << r;
    EXPECT_EQ(20, first[3]->laneColumn);
    EXPECT_FLOAT_EQ(0, first[0]->avt.obj.vx);
    EXPECT_EQ(ACT_STAND, first[0]->avt.action);
    EXPECT_EQ(0, pm.champion->laneColumn);
    int newSquad = 0, marchers = 0;
    for (Unit* u : Troops()) {
        if (u->avt.unitClass == TROOP_MARCHER) marchers += u->laneColumn == 1;
        else if (u->laneColumn == 1) newSquad++;
    }
    EXPECT_EQ(4, newSquad);
    EXPECT_EQ(4, marchers);
}
