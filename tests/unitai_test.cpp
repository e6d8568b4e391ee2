// unitai_test.cpp - the units' decisions on a hand-built field: target choice by
// battle type, taunts, the mop-up, the strike, leapers, chargers, bosses,
// burrowers, the healer, heroes, troops and marchers, and the three area effects.
#include <vector>

#include "actors/avatar.h"
#include "actors/behaviour.h"
#include "actors/motion.h"
#include "actors/player.h"
#include "actors/unit.h"
#include "actors/unitai.h"
#include "battle/effect.h"
#include "battle/stage.h"
#include "battle/tower.h"
#include "host/gamestate.h"
#include "progression/progress.h"
#include "support/test_support.h"
#include "world/map.h"
#include "world/sort.h"
#include "writer/avtwriter.h"

namespace {
// A motion set without pictures: one empty image group.
std::vector<std::vector<ImageDesc>> NoImages() { return std::vector<std::vector<ImageDesc>>(1); }

// StruckWith subtracts SKILL_ANIM_BASE from a unit's animation to get the skill index back, so
// SkillSet and the strike checks must share this base.
enum { SKILL_ANIM_BASE = 40, SKILL_COOLDOWN = 7, SKILLS = 6 };

// A motion set with one framed animation and six skills: skill i plays animation
// 40 + i and has a 7 s cooldown.
Bytes SkillSet() {
    AvtMotion m;
    AvtFrame f;
    f.body.push_back({-20, -60, 40, 60, -8, 16});
    m.frames.push_back(f);
    AvtAnim stand;
    stand.present = 1;
    stand.frames.push_back({0, 0, 0, 0, 0});
    m.anims.push_back(stand);
    for (int i = 0; i < SKILLS; i++) {
        AvtSkill s = MakeEmptySkill();
        // The set holds a single animation, so 40 to 45 name ones it does not contain. The tests
        // compare the animation number only and never need its frames.
        SetSkillField(&s, 32, 2, SKILL_ANIM_BASE + i);
        SetSkillField(&s, 56, 4, SKILL_COOLDOWN);
        m.skills.push_back(s);
    }
    Bytes out;
    // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros only compile in functions that
    // return void.
    EXPECT_EQ(1, MakeAvtMotFile(m, NoImages(), &out));
    return out;
}

// A place on the field: x runs along the map, z is the depth within the lane. Put adds the ground
// height itself.
struct Spot {
    float x, z;
};
}  // namespace

// Fixture for the decision tests. Units are written straight into stUnit and each call of AI_Enemy
// or AI_Unit stands for one frame. The tests run no motion step in between, so they set by hand
// whatever such a step would have changed, such as a landing.
class UnitAiTest : public HalvoranTest {
protected:
    void SetUp() override {
        HalvoranTest::SetUp();
        InitUnitAll();
        InitTowerAll();
        InitFXAll();
        InitObjPtr();
        // Both records are globals. Without the reset a champion pointer or a troop skill level
        // set by one test would still be there in the next.
        pm = PlayerRecord{};
        dtm = ProgressRecord{};
        swMapW = 1920;
        swTY = 266;
        swTH = 240;
        stBattle.battleType = BATTLE_DEFENSE;
        stBattle.battlePhase = PHASE_FIGHT;
        stBattle.laneTop = swTY;
        stBattle.laneHeight = 240;
        stBattle.gateZoneWidth = 128;
        stBattle.cellWidth = 48;
        stBattle.cellHeight = 60;
        // Derived from swMapW, so the map width has to be set first: 1920 - 96 = 1824, just short
        // of the map's end.
        stBattle.frontLineX = swMapW - 96;
        stBattle.enemyGateLifeMax = 1000;
        g.gameState = GS_PLAY;
        Bytes b = SkillSet();
        // A failure here skips the test body, but TearDown still runs and frees the set. That is
        // why the member starts out zeroed.
        ASSERT_EQ(1, LoadAvtMotFromMem(&set, "avt_9.mot", b.data(), (int)b.size(), 0));
    }
    void TearDown() override {
        FreeAvtMot(&set);
        HalvoranTest::TearDown();
    }

    // A unit standing on the ground line, facing the other side; range 40.
    Unit* Put(int slot, int team, int kind, int cls, Spot at) {
        // The caller picks the slot, and nothing checks whether it is taken. Reusing a slot
        // overwrites its unit, and pointers to the old one then see the new one.
        Unit* u = &stUnit[slot];
        *u = Unit{};
        u->active = u->live = 1;
        Avatar* a = &u->avt;
        a->team = team;
        a->kind = kind;
        a->unitClass = cls;
        // With a maximum of 100, hp values in the tests read directly as percentages.
        a->hp = a->maxHp = 100;
        // Equal bounds make each roll come out as 7, so heals and aura values can be checked
        // exactly.
        a->attMin = a->attMax = 7;
        a->attSpd = 5;
        a->range = 40;
        a->speed = 2;
        a->skillNo = 1;
        // All units share the fixture's one motion set and only point to it.
        a->motSet = &set;
        a->homeZ = (int)at.z;
        GameObj* o = &a->obj;
        o->x = at.x;
        // Standing on the ground means y equals swTY. Up is the smaller y, so a unit at swTY - 30
        // is in the air.
        o->y = (float)swTY;
        o->z = at.z;
        // The direction has size 2, not 1, and speeds derived from it carry that factor. Negative
        // is left, the way the enemy side faces.
        o->dir = team ? -2 : 2;
        o->flip = team ? 0 : 1;
        o->body = {-20, -60, -8, 20, 0, 8};
        return u;
    }
    // Engaged and in its attack action, as the action logic leaves a unit the
    // frame it decides to strike.
    static void Striking(Unit* u) {
        // A strike replaces the animation set here, so call this again before each further strike
        // a test wants.
        u->avt.aiState = AISTATE_ENGAGED;
        u->avt.action = u->avt.anim = ACT_ATTACK;
    }
    // Gives the index of the skill being played, for example animation 42 - 40 = 2. It means
    // something only once a strike has started a skill animation.
    static int StruckWith(const Unit* u) { return u->avt.anim - SKILL_ANIM_BASE; }

    AvtMot set = {};
};

// ==================================================================== enemy targets
TEST_F(UnitAiTest, EnemyDropsADistantTargetOnlyInDefenseAndAttackBattles) {
    struct Case {
        int type;
        bool kept;
    };
    const Case cases[] = {{BATTLE_DEFENSE, false}, {BATTLE_ATTACK, false},
                          {BATTLE_CHAMPION, true}, {BATTLE_INFINITY, true}};
    for (const Case& c : cases) {
        // Clears the units of the previous case, so that none of them can be found as a target.
        InitUnitAll();
        stBattle.battleType = c.type;
        Unit* e = Put(0, 1, 0, 0, {800, 120});
        Unit* p = Put(1, 0, 0, 0, {500, 120});  // 300 away, beyond 2 x range
        e->targetAvt = &p->avt;
        AI_Enemy(e);
        EXPECT_EQ(c.kept ? &p->avt : nullptr, e->targetAvt) << "battle type " << c.type;
    }
}

TEST_F(UnitAiTest, EnemyWalksOneFrameWithoutTargetThenSearchesAgain) {
    Unit* e = Put(0, 1, 0, 0, {800, 120});
    Unit* far = Put(1, 0, 0, 0, {500, 120});
    // Only 40 away and a better choice than the distant one, yet it is not taken until the second
    // call.
    Unit* near = Put(2, 0, 0, 0, {760, 120});
    e->targetAvt = &far->avt;
    AI_Enemy(e);
    EXPECT_EQ(nullptr, e->targetAvt);  // dropped; no search in the same frame
    AI_Enemy(e);
    EXPECT_EQ(&near->avt, e->targetAvt);

    // Wrong side or dead targets go as well; a dead one turns the enemy left.
    Unit* ally = Put(3, 1, 0, 0, {790, 120});
    // Alive and only 10 away, so its team is the one thing that rules it out.
    e->targetAvt = &ally->avt;
    AI_Enemy(e);
    EXPECT_EQ(nullptr, e->targetAvt);
    near->avt.hp = 0;
    e->targetAvt = &near->avt;
    // Put already faces enemies left. Turning this one right first makes the turn back visible;
    // other tests flip dir for the same reason.
    e->avt.obj.dir = 2;
    AI_Enemy(e);
    EXPECT_EQ(nullptr, e->targetAvt);
    EXPECT_EQ(-2, e->avt.obj.dir);
}

TEST_F(UnitAiTest, TauntedEnemyFightsTheTaunterUntilItDies) {
    Unit* e = Put(0, 1, 0, 0, {800, 120});
    Put(1, 0, 0, 0, {770, 120});                     // nearer foe
    // 50 away against 30 for the plain foe: a search by distance would pick the other one, so this
    // target can only come from the taunt.
    Unit* taunter = Put(2, 0, HERO_KIND_TAUNTER, UCLASS_HERO, {850, 120});
    e->tauntAvt = &taunter->avt;
    AI_Enemy(e);
    EXPECT_EQ(&taunter->avt, e->targetAvt);

    taunter->avt.hp = 0;
    AI_Enemy(e);
    EXPECT_EQ(nullptr, e->tauntAvt);
    // The living foe at 770 is still close by, but the call that ends the taunt does not search
    // for a new target.
    EXPECT_EQ(nullptr, e->targetAvt);
    EXPECT_EQ(-2, e->avt.obj.dir);

    Unit* other = Put(3, 1, 0, 0, {700, 120});  // an enemy-side taunt is void
    e->tauntAvt = &other->avt;
    AI_Enemy(e);
    EXPECT_EQ(nullptr, e->tauntAvt);
}

TEST_F(UnitAiTest, MopUpSendsOrdinaryEnemiesToTheRightEndButNotBosses) {
    stBattle.battlePhase = PHASE_MOPUP;
    Unit* e = Put(0, 1, 0, 0, {800, 120});
    Unit* boss = Put(1, 1, 0, 0, {900, 120});
    // Apart from its place, the boss flag is all that distinguishes this unit from the one that
    // has to retreat.
    boss->boss = 1;
    AI_Enemy(e);
    AI_Enemy(boss);
    EXPECT_EQ(AIMODE_RETREAT, e->aiMode);
    EXPECT_EQ(AISTATE_RUSH, e->avt.aiState);
    EXPECT_EQ(2, e->avt.obj.dir);
    EXPECT_GT(e->avt.obj.vx, 0);
    EXPECT_EQ(AIMODE_FREE, boss->aiMode);
    EXPECT_NE(AISTATE_RUSH, boss->avt.aiState);
}

TEST_F(UnitAiTest, HoldingACharmedFoeDoesNothingElseAndLetsGoWhenItDies) {
    Unit* e = Put(0, 1, 0, 0, {800, 120});
    // 20 away, so an ordinary search would find it. The empty target below shows that holding
    // comes before searching.
    Unit* held = Put(1, 0, 0, 0, {780, 120});
    e->linkAvt = &held->avt;
    AI_Enemy(e);
    EXPECT_EQ(nullptr, e->targetAvt);  // no search while holding
    held->avt.hp = 0;
    e->avt.obj.dir = 2;
    AI_Enemy(e);
    EXPECT_EQ(nullptr, e->linkAvt);
    EXPECT_EQ(-2, e->avt.obj.dir);
}

// ==================================================================== strikes
TEST_F(UnitAiTest, EnemyStrikesWithItsSkillOrStandsWithoutOne) {
    Unit* e = Put(0, 1, 0, 0, {800, 120});
    Put(1, 0, 0, 0, {770, 120});
    e->avt.skillNo = 2;
    Striking(e);
    AI_Enemy(e);
    EXPECT_EQ(2, StruckWith(e));
    // Starting a skill also sets castGuard, here to 4.
    EXPECT_EQ(4, e->avt.castGuard);

    Unit* mute = Put(2, 1, 0, 0, {800, 140});
    // A skill number of -1 means there is nothing to strike with. The unit drops from its attack
    // action to standing instead of staying in it.
    mute->avt.skillNo = -1;
    Striking(mute);
    AI_Enemy(mute);
    EXPECT_EQ(ACT_STAND, mute->avt.action);
}

TEST_F(UnitAiTest, StunnedOrDeadEnemyDecidesNothing) {
    Unit* e = Put(0, 1, 0, 0, {800, 120});
    Put(1, 0, 0, 0, {770, 120});
    e->avt.abnormal = 64;
    AI_Enemy(e);
    EXPECT_EQ(nullptr, e->targetAvt);
    // Cleared so that the second half depends on hp alone.
    e->avt.abnormal = 0;
    e->avt.hp = 0;
    AI_Enemy(e);
    EXPECT_EQ(nullptr, e->targetAvt);
}

// ==================================================================== leapers and chargers
TEST_F(UnitAiTest, RoamingWolfLeapsAtANearFoeOncePerCooldown) {
    stBattle.battleType = BATTLE_CHAMPION;
    Unit* w = Put(0, 1, KIND_LEAPER_FIRST, 0, {800, 120});
    Put(1, 0, 0, 0, {720, 60});  // 100 away: 80 left and 60 back
    AI_Enemy(w);
    // The leap has speed 12 along the line to the foe. That line is 80 left and 60 back over a
    // length of 100, giving shares of 0.8 and 0.6. The upward speed of -24 does not depend on the
    // direction.
    EXPECT_EQ(1, w->dashOn);
    EXPECT_EQ(128, w->dashFrames);
    EXPECT_EQ(ACT_WALK, w->avt.action);
    EXPECT_FLOAT_EQ(-24, w->avt.obj.vy);
    EXPECT_NEAR(-12 * 0.8, w->avt.obj.vx, 1e-3);
    EXPECT_NEAR(-12 * 0.6, w->avt.obj.vz, 1e-3);

    // In the air it decides nothing; back on the ground the cooldown blocks a leap.
    w->avt.obj.y = (float)swTY - 30;
    w->targetAvt = nullptr;
    AI_Enemy(w);
    EXPECT_EQ(nullptr, w->targetAvt);
    w->avt.obj.y = (float)swTY;
    // No motion step runs here, so the landing is done by hand. The zero also lets the last check
    // show that no new leap began.
    w->avt.obj.vy = 0;
    AI_Enemy(w);
    // Two calls have passed since 128 but only one was counted: the cooldown does not run while
    // the wolf is in the air.
    EXPECT_EQ(127, w->dashFrames);
    EXPECT_FLOAT_EQ(0, w->avt.obj.vy);
}

TEST_F(UnitAiTest, MarchingWolfLeapsOverATroopButStrikesAHeroOrTheChampion) {
    struct Case {
        const char* name;
        // The champion case uses the troop class on purpose, so that only pm.champion can make the
        // difference.
        int cls;
        bool champion;
        bool leaps;
    };
    const Case cases[] = {{"troop", UCLASS_TROOP, false, true},
                          {"hero", UCLASS_HERO, false, false},
                          {"champion", UCLASS_TROOP, true, false}};
    for (const Case& c : cases) {
        InitUnitAll();
        Unit* w = Put(0, 1, KIND_LEAPER_LAST, 0, {800, 120});
        Unit* foe = Put(1, 0, 0, c.cls, {770, 120});
        // Set for each case, null included, since the pointer from the case before would otherwise
        // still name slot 1.
        pm.champion = c.champion ? foe : nullptr;
        w->targetAvt = &foe->avt;
        Striking(w);
        AI_Enemy(w);
        if (c.leaps) {
            EXPECT_EQ(1, w->dashOn) << c.name;
            // The leap takes the place of the strike: the wolf goes back to walking and passes
            // over the troop.
            EXPECT_EQ(ACT_WALK, w->avt.action) << c.name;
            EXPECT_FLOAT_EQ(-24, w->avt.obj.vx) << c.name;  // dir -2 x 12
            EXPECT_FLOAT_EQ(-24, w->avt.obj.vy) << c.name;
        } else {
            EXPECT_EQ(0, w->dashOn) << c.name;
            EXPECT_EQ(1, StruckWith(w)) << c.name;
        }
    }
}

TEST_F(UnitAiTest, ChargersDashInDepthTowardsTheTargetWhenTheyStrike) {
    struct Case {
        int kind;
        float targetZ;  // < 0: no target (the middle of the lane counts)
        int dash;
        float vz;
    };
    // The unit stands at depth 120, so a target at 60 gives -8 and one at 180 gives +8. Kind 34 is
    // the counter-check: it strikes without a dash.
    const Case cases[] = {{KIND_CHARGER_A, 60, 1, -8}, {KIND_CHARGER_B, 180, 1, 8},
                          {KIND_CHARGER_A, -1, 1, 8}, {34, 60, 0, 0}};
    for (const Case& c : cases) {
        InitUnitAll();
        // Without a target the middle of the lane counts, 240 / 2 = 120. Starting at 100 puts the
        // unit off the middle, so the dash has a direction, +8.
        Unit* u = Put(0, 1, c.kind, 0, {800, c.targetZ < 0 ? 100.0f : 120.0f});
        if (c.targetZ >= 0) {
            Unit* foe = Put(1, 0, 0, 0, {1400, c.targetZ});  // out of every radius
            // The foe is 600 away. In a defense battle the enemy would drop it before striking; a
            // champion battle lets it keep the target.
            stBattle.battleType = BATTLE_CHAMPION;
            u->targetAvt = &foe->avt;
        } else {
            stBattle.battleType = BATTLE_DEFENSE;
        }
        Striking(u);
        AI_Enemy(u);
        EXPECT_EQ(c.dash, u->dashOn) << "kind " << c.kind;
        if (c.dash) {
            EXPECT_FLOAT_EQ(-8, u->avt.obj.vx) << "kind " << c.kind;
            EXPECT_FLOAT_EQ(c.vz, u->avt.obj.vz) << "kind " << c.kind;
        }
        // Unlike a leaper, a charger dashes and strikes in the same call.
        EXPECT_EQ(1, StruckWith(u)) << "kind " << c.kind;
    }
}

// ==================================================================== bosses
TEST_F(UnitAiTest, BossKeepsALivingTargetHoweverFarItGoes) {
    Unit* b = Put(0, 1, 0, 0, {1500, 120});
    b->boss = 1;
    // 1300 away in a defense battle, where an ordinary enemy would let go.
    Unit* foe = Put(1, 0, 0, 0, {200, 120});
    b->targetAvt = &foe->avt;
    AI_Enemy(b);
    EXPECT_EQ(&foe->avt, b->targetAvt);

    // In a champion battle a boss waits until the front line reaches the map's end.
    stBattle.battleType = BATTLE_CHAMPION;
    stBattle.frontLineX = 960;
    b->targetAvt = nullptr;
    // Only 20 away, so distance is not what keeps the boss waiting.
    Put(2, 0, 0, 0, {1480, 120});
    AI_Enemy(b);
    EXPECT_EQ(nullptr, b->targetAvt);
    stBattle.frontLineX = swMapW;
    AI_Enemy(b);
    EXPECT_NE(nullptr, b->targetAvt);
}

TEST_F(UnitAiTest, WeakAttackBattleBossRetreatsAndFightsAgainAtItsGate) {
    stBattle.battleType = BATTLE_ATTACK;
    Unit* b = Put(0, 1, 0, 0, {1200, 120});
    b->boss = 1;
    // One point under the 30 % limit. With the case of 30 further down this pins the limit as
    // exclusive.
    b->avt.hp = 29;
    // In reach and already targeted: the retreat goes ahead of a fight in progress and drops the
    // target.
    Unit* foe = Put(1, 0, 0, 0, {1170, 120});
    b->targetAvt = &foe->avt;
    b->avt.aiCounter = 5;
    AI_Enemy(b);
    EXPECT_EQ(AIMODE_RETREAT, b->aiMode);
    EXPECT_EQ(AISTATE_RUSH, b->avt.aiState);
    EXPECT_EQ(nullptr, b->targetAvt);
    EXPECT_GT(b->avt.obj.vx, 0);

    // Placed at the boss's own x. The test leaves the boss at 29 hp, so it is reaching a standing
    // gate that ends the retreat.
    Tower* gate = MakeTower(1, 20, 1200, stBattle.laneTop, 1);
    ASSERT_NE(nullptr, gate);
    gate->life = gate->maxLife = 1000;
    AI_Enemy(b);
    EXPECT_EQ(AIMODE_FREE, b->aiMode);

    // At 30 % it does not retreat.
    DelTower(gate);
    Unit* b2 = Put(2, 1, 0, 0, {1000, 120});
    b2->boss = 1;
    b2->avt.hp = 30;
    AI_Enemy(b2);
    EXPECT_EQ(AIMODE_FREE, b2->aiMode);
}

// ==================================================================== burrowers
TEST_F(UnitAiTest, BurrowerPassesTroopsAndSurfacesUnderAHeroOrTheChampion) {
    struct Case {
        const char* name;
        int cls;
        bool champion;
        bool surfaces;
    };
    const Case cases[] = {{"troop", UCLASS_TROOP, false, false},
                          {"hero", UCLASS_HERO, false, true},
                          {"champion", UCLASS_TROOP, true, true}};
    for (const Case& c : cases) {
        InitUnitAll();
        Unit* u = Put(0, 1, 30, 0, {800, 120});
        u->underground = 1;
        Unit* foe = Put(1, 0, 0, c.cls, {740, 120});
        pm.champion = c.champion ? foe : nullptr;
        // Surfacing takes as many calls as attSpd, here 5: the unit is still under after the
        // fourth and up after the fifth.
        for (int f = 1; f <= 5; f++) {
            AI_Enemy(u);
            if (c.surfaces) {
                EXPECT_EQ(f < 5 ? 1 : 0, u->underground) << c.name << " frame " << f;
            }
        }
        if (c.surfaces) {
            EXPECT_EQ(AISTATE_ENGAGED, u->avt.aiState) << c.name;
            EXPECT_EQ(5, u->avt.aiCounter) << c.name;
        } else {
            // Five calls would have been enough to surface, yet it is still walking on
            // underground.
            EXPECT_EQ(1, u->underground) << c.name;
            EXPECT_EQ(ACT_WALK, u->avt.action) << c.name;
            EXPECT_FLOAT_EQ(-8, u->avt.obj.vx) << c.name;
        }
        // Holds for the surfaced cases too: the call that brings the unit up does not pick a
        // target yet.
        EXPECT_EQ(nullptr, u->targetAvt) << c.name;
    }
}

TEST_F(UnitAiTest, BurrowerComesUpAtAFlagButNotAtAnEmptySpot) {
    Unit* u = Put(0, 1, 31, 0, {800, 120});
    u->underground = 1;
    // With 1 a single call is enough to surface, so each call below gives a clear yes or no.
    u->avt.attSpd = 1;
    Tower* spot = MakeTower(0, 0, 780, stBattle.laneTop + 120, 0);
    ASSERT_NE(nullptr, spot);
    AI_Enemy(u);
    EXPECT_EQ(1, u->underground);
    // Same place as the empty spot, which stays on the field; only the second argument differs.
    Tower* flag = MakeTower(0, 5, 780, stBattle.laneTop + 120, 0);
    ASSERT_NE(nullptr, flag);
    AI_Enemy(u);
    EXPECT_EQ(0, u->underground);
}

// ==================================================================== player side
TEST_F(UnitAiTest, HealerGoesToTheWoundedElseFightsElseFollowsTheChampion) {
    Unit* h = Put(0, 0, HERO_KIND_HEALER, UCLASS_HERO, {400, 120});
    Unit* champ = Put(1, 0, 12, UCLASS_HERO, {700, 120});
    pm.champion = champ;

    AI_Unit(h);  // nothing wounded, no foe in range: follow the champion
    EXPECT_EQ(AIMODE_FOLLOW, h->aiMode);
    EXPECT_EQ(nullptr, h->targetAvt);
    EXPECT_GT(h->avt.obj.vx, 0);

    // 30 away and within range, so fighting now goes before following the champion.
    Unit* foe = Put(2, 1, 0, 0, {430, 120});
    AI_Unit(h);
    EXPECT_EQ(AIMODE_ENGAGE, h->aiMode);
    EXPECT_EQ(&foe->avt, h->targetAvt);

    // 120 away: inside the search radius of 4 x 40 = 160 but outside the healing range of 40. The
    // healer leaves its foe and walks over.
    Unit* hurt = Put(3, 0, 0, 0, {520, 120});  // within 4 x range
    hurt->avt.hp = 50;
    AI_Unit(h);
    EXPECT_EQ(AIMODE_FOLLOW, h->aiMode);
    EXPECT_EQ(nullptr, h->targetAvt);
    EXPECT_FLOAT_EQ(50, hurt->avt.hp);  // the search heals nothing

    // Each new second it heals the wounded within its range by attMin..attMax.
    Unit* close = Put(4, 0, 0, 0, {420, 120});
    close->avt.hp = 60;
    h->avt.newSecond = 1;
    AI_Unit(h);
    // 60 + 7 = 67. The other one, 120 away, gets nothing until the healer is closer.
    EXPECT_FLOAT_EQ(67, close->avt.hp);
    EXPECT_FLOAT_EQ(50, hurt->avt.hp);
    EXPECT_EQ(2, close->avt.hitGamma);
}

TEST_F(UnitAiTest, HeroesHealAtTheGateTauntOnTheSecondAndSpreadTheAura) {
    // The three parts share one field. Their heroes stand 400 apart, beyond the taunt's reach of
    // 160, so they do not disturb each other.
    Unit* hero = Put(0, 0, 8, UCLASS_HERO, {200, 120});
    hero->avt.hp = 50;
    Tower* gate = MakeTower(0, 1, 200, stBattle.laneTop, 1);
    ASSERT_NE(nullptr, gate);
    AI_Unit(hero);
    EXPECT_FLOAT_EQ(50, hero->avt.hp);  // only on a new second
    hero->avt.newSecond = 1;
    AI_Unit(hero);
    // One new second at the gate gave 25 to a hero with a maximum of 100.
    EXPECT_FLOAT_EQ(75, hero->avt.hp);
    DelTower(gate);

    Unit* taunter = Put(1, 0, HERO_KIND_TAUNTER, UCLASS_HERO, {600, 120});
    Unit* foe = Put(2, 1, 0, 0, {740, 120});  // within 4 x range
    Striking(taunter);
    AI_Unit(taunter);
    // The strike itself goes ahead; only the taunt waits for the new second.
    EXPECT_EQ(nullptr, foe->tauntAvt);
    EXPECT_EQ(1, StruckWith(taunter));
    taunter->avt.newSecond = 1;
    // The strike above replaced the attack animation, so the attack has to be set up again.
    Striking(taunter);
    AI_Unit(taunter);
    EXPECT_EQ(&taunter->avt, foe->tauntAvt);

    Unit* bearer = Put(3, 0, HERO_KIND_AURA, UCLASS_HERO, {1000, 120});
    Unit* ally = Put(4, 0, 0, 0, {1030, 120});
    bearer->avt.newSecond = 1;
    AI_Unit(bearer);
    EXPECT_EQ(1, ally->avt.buffs[0].on);
    EXPECT_EQ(22, ally->avt.buffs[0].buffKind);
    EXPECT_EQ(7, ally->avt.buffs[0].buffValue);
}

TEST_F(UnitAiTest, TroopSearchRadiusIsTwiceItsRangeAtLeast160And480InTheMopUp) {
    struct Case {
        int phase;
        float foeX;
        bool found;
    };
    // Twice the range is only 80, so the minimum of 160 applies: 150 away is found, 170 is not. In
    // the mop-up the limit is 480, tested with 470 and 490.
    const Case cases[] = {{PHASE_FIGHT, 550, true}, {PHASE_FIGHT, 570, false},
                          {PHASE_MOPUP, 870, true}, {PHASE_MOPUP, 890, false}};
    for (const Case& c : cases) {
        InitUnitAll();
        stBattle.battlePhase = c.phase;
        Unit* t = Put(0, 0, 0, UCLASS_TROOP, {400, 120});
        Unit* foe = Put(1, 1, 0, 0, {c.foeX, 120});
        AI_Unit(t);
        EXPECT_EQ(c.found ? &foe->avt : nullptr, t->targetAvt) << c.phase << " at " << c.foeX;
    }
}

TEST_F(UnitAiTest, TroopStrikesAtTheTroopSkillLevelAndMarchersNeverPause) {
    dtm.troopSkillLevel = 3;
    Unit* t = Put(0, 0, 0, UCLASS_TROOP, {400, 120});
    Put(1, 1, 0, 0, {430, 120});
    t->avt.skillNo = 2;
    Striking(t);
    AI_Unit(t);
    EXPECT_EQ(2, StruckWith(t));
    // The level shows up in the unit's own copy of the skill, and the 7 s from SkillSet arrive as
    // the unit's cooldown.
    EXPECT_EQ(3, t->avt.skill.data[20]);
    EXPECT_EQ(SKILL_COOLDOWN, t->unitCooldown);

    Unit* m = Put(2, 0, 0, UCLASS_MARCHER, {600, 120});
    m->avt.obj.dir = -2;
    m->avt.speed = 3;
    AI_Unit(m);
    EXPECT_EQ(2, m->avt.obj.dir);
    // Striking was not called for the marcher: it plays its skill by itself and walks on at full
    // speed meanwhile.
    EXPECT_EQ(1, StruckWith(m));
    EXPECT_FLOAT_EQ(3, m->avt.obj.vx);
}

TEST_F(UnitAiTest, PlayerSideTauntIsFollowedAndClearedWhenTheTaunterDies) {
    Unit* t = Put(0, 0, 0, UCLASS_TROOP, {400, 120});
    Put(1, 1, 0, 0, {430, 120});
    // 100 away against 30 for the other foe, so the taunt has to override the distance.
    Unit* taunter = Put(2, 1, 0, 0, {500, 120});
    t->tauntAvt = &taunter->avt;
    AI_Unit(t);
    EXPECT_EQ(&taunter->avt, t->targetAvt);
    taunter->avt.hp = 0;
    // The mirror of the enemy's case: a player unit turns back to the right when its taunter dies.
    t->avt.obj.dir = -2;
    AI_Unit(t);
    EXPECT_EQ(nullptr, t->tauntAvt);
    EXPECT_EQ(2, t->avt.obj.dir);
}

// ==================================================================== area effects
// Around a source at (500, 120): one neighbour per rule, each of the given team.
class AreaTest : public UnitAiTest {
protected:
    // One row of the table: where the unit stands, whether an effect should reach it, and an
    // optional change that rules it out. A null tweak means no change.
    struct Neighbour {
        const char* name;
        Spot at;
        bool reached;
        void (*tweak)(Unit*);
    };
    std::vector<Neighbour> Neighbours() {
        // Made for a radius of 60 around x = 500. The unit exactly 60 away is not reached, so the
        // edge is exclusive. The altered ones stand only 20 away, so their state alone excludes
        // them.
        return {
            {"near", {530, 120}, true, nullptr},
            {"at the radius", {560, 120}, false, nullptr},
            {"hidden", {520, 120}, false, [](Unit* u) { u->hidden = 1; }},
            {"underground", {520, 120}, false, [](Unit* u) { u->underground = 1; }},
            {"in fog", {520, 120}, false, [](Unit* u) { u->inFog = 1; }},
            {"charmed", {520, 120}, false, [](Unit* u) { u->avt.abnormal = 61; }},
            {"not present", {520, 120}, false, [](Unit* u) { u->live = 0; }},
            {"dead", {520, 120}, false, [](Unit* u) { u->avt.hp = 0; }},
        };
    }
    // Fills slots 10 to 17 in the order of Neighbours, so index i means the same unit in both
    // lists. Sources use slot 0 and extra units start at 30.
    std::vector<Unit*> Surround(int team, float hp) {
        std::vector<Unit*> out;
        std::vector<Neighbour> ns = Neighbours();
        for (size_t i = 0; i < ns.size(); i++) {
            Unit* u = Put(10 + (int)i, team, 0, 0, ns[i].at);
            // Has to come before the tweak, otherwise the dead neighbour would get its hp back.
            u->avt.hp = hp;
            if (ns[i].tweak) ns[i].tweak(u);
            out.push_back(u);
        }
        return out;
    }
};

TEST_F(AreaTest, HealingReachesWoundedAlliesInsideTheRadius) {
    Unit* src = Put(0, 0, HERO_KIND_HEALER, UCLASS_HERO, {500, 120});
    // Wounded, so that being left out is a rule and not the result of full health.
    src->avt.hp = 40;
    std::vector<Unit*> us = Surround(0, 50);
    Unit* full = Put(30, 0, 0, 0, {510, 120});
    Unit* foe = Put(31, 1, 0, 0, {510, 120});
    foe->avt.hp = 50;
    // A barricade is healed like any ally: 50 + 9 = 59.
    Unit* wall = Put(32, 0, 24, 0, {505, 120});
    wall->barricade = 1;
    wall->avt.hp = 50;
    // Each unit is compared with its own start, because the dead one begins at 0 and has to stay
    // there.
    std::vector<float> before;
    for (Unit* u : us) before.push_back(u->avt.hp);
    HealCloseAvt(0, &src->avt.obj, 60, 9);
    std::vector<Neighbour> ns = Neighbours();
    for (size_t i = 0; i < ns.size(); i++)
        EXPECT_FLOAT_EQ(before[i] + (ns[i].reached ? 9 : 0), us[i]->avt.hp) << ns[i].name;
    EXPECT_FLOAT_EQ(40, src->avt.hp);  // not the healer itself
    EXPECT_FLOAT_EQ(100, full->avt.hp);
    EXPECT_FLOAT_EQ(50, foe->avt.hp);
    EXPECT_FLOAT_EQ(59, wall->avt.hp);
    EXPECT_EQ(2, us[0]->avt.hitGamma);
}

TEST_F(AreaTest, AuraBuffsAlliesWithinRangeWithOneRoll) {
    Unit* src = Put(0, 0, HERO_KIND_AURA, UCLASS_HERO, {500, 120});
    // The aura takes its radius from the bearer's range. The table is made for 60, so the usual 40
    // has to be raised.
    src->avt.range = 60;
    src->avt.attMin = 10;
    src->avt.attMax = 30;
    std::vector<Unit*> us = Surround(0, 100);
    Unit* near2 = Put(30, 0, 0, 0, {470, 120});
    Unit* foe = Put(31, 1, 0, 0, {510, 120});
    AddAttCloseAvt(&src->avt);
    std::vector<Neighbour> ns = Neighbours();
    for (size_t i = 0; i < ns.size(); i++) EXPECT_EQ(ns[i].reached ? 1 : 0, us[i]->avt.buffs[0].on) << ns[i].name;
    ASSERT_EQ(1, near2->avt.buffs[0].on);
    // The roll is random, so only its bounds can be checked. The upper one is exclusive: 10 to 29.
    int v = us[0]->avt.buffs[0].buffValue;
    EXPECT_GE(v, 10);
    EXPECT_LT(v, 30);
    // The value is rolled once per call and given to each ally, so two units on opposite sides
    // must agree.
    EXPECT_EQ(v, near2->avt.buffs[0].buffValue);
    EXPECT_EQ(22, near2->avt.buffs[0].buffKind);
    EXPECT_EQ(2, near2->avt.buffs[0].buffSeconds);
    // The bearer gets no buff of its own, only the flash checked below.
    EXPECT_EQ(0, src->avt.buffs[0].on);
    EXPECT_EQ(0, foe->avt.buffs[0].on);
    EXPECT_EQ(2, src->avt.hitGamma);
}

TEST_F(AreaTest, TauntMarksFoesWithinTheRadius) {
    Unit* src = Put(0, 0, HERO_KIND_TAUNTER, UCLASS_HERO, {500, 120});
    // The same table on the foe's side: what shields an ally from healing and the aura also
    // shields a foe from the taunt.
    std::vector<Unit*> us = Surround(1, 100);
    Unit* ally = Put(30, 0, 0, 0, {510, 120});
    FuryCloseAvt(0, &src->avt, 60);
    std::vector<Neighbour> ns = Neighbours();
    for (size_t i = 0; i < ns.size(); i++)
        EXPECT_EQ(ns[i].reached ? &src->avt : nullptr, us[i]->tauntAvt) << ns[i].name;
    EXPECT_EQ(nullptr, ally->tauntAvt);
    EXPECT_EQ(2, src->avt.hitGamma);
}
