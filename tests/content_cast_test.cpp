// content_cast_test.cpp - the generated cast as the game reads it: the hero table
// of "play.mot" and the enemy table of "menu.mot" through InitHeroInfo, every
// kind's motion set through LoadAvMot with the animations the action logic plays
// and the strike its row names, and the champion's sixteen skill records against
// the rules of the skills menu.
#include <stdlib.h>
#include <string.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "actors/avatar.h"
#include "actors/motion.h"
#include "actors/tables.h"
#include "battle/magic.h"
#include "graphics/draw.h"
#include "resources/motfile.h"
#include "support/content_gen.h"
#include "support/test_support.h"

namespace {

int drawLayerStandIn;

// The animations the action logic shows on every avatar.
const int kActionAnims[] = {0, 1, 3, 6, 7, 8, 9, 10, 11, 17, 18, 19, 20, 24, 25, 27};
enum { HERO_KINDS = 13, ENEMY_KINDS = 39, CHAMPION = 12, CHAMPION_SKILLS = 16, SKIN_SHIFT_ABOVE = 10999 };
enum { USE_STRIKE = 0, USE_MAGIC = 2, USE_BUFF = 5, USE_AIMED = 6, USE_CHANNEL = 7 };

struct Kind {
    int team, kind, motion, skin, skill;
    std::string name;
};

std::vector<Kind> AllKinds() {
    std::vector<Kind> out;
    for (int k = 0; k < HERO_KINDS; k++)
        out.push_back(Kind{0, k, dbHeros[k].motion, dbHeros[k].skin, dbHeros[k].skillNo, "hero " + std::to_string(k)});
    for (int k = 0; k < ENEMY_KINDS; k++)
        out.push_back(Kind{1, k, dbEnemy[k].motion, dbEnemy[k].skin, dbEnemy[k].skillNo, "enemy " + std::to_string(k)});
    return out;
}

int SkinnedIndex(const AvtMot* set, int index, int skin) {
    return set->motId > SKIN_SHIFT_ABOVE && index <= 15 ? index + skin : index;
}

// The frames of an animation that carry exactly one hit box.
std::vector<int> HitFrames(AvtMot* set, int anim) {
    std::vector<int> hits;
    for (int t = 0; t < GetAvtMotMaxAniFrame(set, anim); t++) {
        GameObj o = {};
        GetAvtMotCol(set, GetAvtMotSprite(set, anim, t), &o);
        if (o.hitCount == 1) hits.push_back(t);
    }
    return hits;
}

}  // namespace

class ContentCast : public HalvoranTest {
protected:
    void SetUp() override {
        HalvoranTest::SetUp();
        InitTextureRegistry();
        pDrawLayer = reinterpret_cast<HostLayer*>(&drawLayerStandIn);
        InitAvtMotDB();
        InitHeroInfo();
    }
    void TearDown() override {
        ResetAvtMotDB();
        pDrawLayer = nullptr;
        HalvoranTest::TearDown();
    }
};

// ==================================================================== the tables
TEST_F(ContentCast, TablesHoldThirteenHeroKindsAndThirtyNineEnemyKinds) {
    for (int k = 0; k < HERO_ROWS; k++) EXPECT_EQ(dbHeros[k].valid != 0, k < HERO_KINDS) << "hero row " << k;
    for (int k = 0; k < ENEMY_ROWS; k++) EXPECT_EQ(dbEnemy[k].valid != 0, k < ENEMY_KINDS) << "enemy row " << k;

    // The kinds the code gives roles: troops 0..7 line or marching squads, 4..7
    // stronger than the forms they grow from; heroes 8..11; the champion.
    for (int k = 0; k < 8; k++) {
        EXPECT_TRUE(dbHeros[k].troopType == 0 || dbHeros[k].troopType == 3) << k;
        EXPECT_GT(dbHeros[k].spirit, 0) << "a troop call costs spirit: " << k;
        EXPECT_GT(dbHeros[k].callDelay, 0) << k;
        EXPECT_STRNE(dbHeros[k].name, "") << k;
    }
    for (int k = 4; k < 8; k++) {
        EXPECT_GT(GetHeroMaxHP(k, 1), GetHeroMaxHP(k - 4, 1)) << k;
        EXPECT_GT(GetHeroAtt(k, 1), GetHeroAtt(k - 4, 1)) << k;
        EXPECT_GT(dbHeros[k].price, dbHeros[k - 4].price) << k;
        EXPECT_EQ(dbHeros[k].troopType, dbHeros[k - 4].troopType) << k;
    }
    for (int k = 8; k < 12; k++) EXPECT_EQ(dbHeros[k].troopType, 1) << "hero troop " << k;
    EXPECT_GE(dbHeros[9].range, 100) << "the healer heals within her range";
    EXPECT_GE(dbHeros[11].range, 100) << "the aura reaches the soldiers around";
    EXPECT_GT(dbHeros[10].life, dbHeros[8].life) << "the taunter draws the blows";
    EXPECT_EQ(dbHeros[CHAMPION].motion, 1000);
    EXPECT_EQ(dbHeros[CHAMPION].skillNo, 0);
    EXPECT_GE(dbHeros[CHAMPION].spirit, 50) << "the champion's base spirit";
    EXPECT_GE(dbHeros[1].range, dbHeros[2].range + 16) << "a spearman reaches further than a swordsman";

    // Enemy families: three kinds of one set in three colourings, ranked 1..3.
    for (int first = 0; first < ENEMY_KINDS; first += 3) {
        if (first == 18) continue;  // the three shamans stand alone
        std::set<int> skins;
        for (int r = 0; r < 3; r++) {
            const EnemyRow& e = dbEnemy[first + r];
            EXPECT_EQ(e.rank, r + 1) << first + r;
            EXPECT_EQ(e.motion, dbEnemy[first].motion) << first + r;
            skins.insert(e.skin);
        }
        EXPECT_EQ(skins.size(), 3u) << "family from kind " << first;
        EXPECT_GT(dbEnemy[first].motion, SKIN_SHIFT_ABOVE) << "skins shift only above 10999";
    }
    for (int k = 24; k <= 26; k++) {
        EXPECT_LT(dbEnemy[k].skillNo, 0) << "a barricade never strikes: " << k;
        EXPECT_EQ(dbEnemy[k].speed, 0) << k;
    }
    EXPECT_GT(dbEnemy[26].att, 0) << "the spiked barricade hurts what touches it";
    EXPECT_GT(dbEnemy[2].att, dbEnemy[1].att);
    EXPECT_LT(dbEnemy[2].life, dbEnemy[1].life) << "the strongest swordsman has little life";
    EXPECT_GT(dbEnemy[11].range, dbEnemy[9].range) << "the sniper shoots from very far";
    EXPECT_LT(dbEnemy[10].attSpd, dbEnemy[9].attSpd) << "the rapid archer shoots fast";
    EXPECT_GT(dbEnemy[36].life, 4 * dbEnemy[0].life) << "the giants have great life";
    for (int k = 0; k < ENEMY_KINDS; k++) {
        EXPECT_EQ(dbEnemy[k].icon, k);
        EXPECT_NE(dbEnemy[k].deathSound, 0) << k;
        if (k <= 36) {
            EXPECT_STRNE(GetEnemyName(k), "") << k;
        }
    }
}

// ==================================================================== the motion sets
TEST_F(ContentCast, EveryKindsMotionSetHoldsTheActionAnimationsAndItsStrike) {
    for (const Kind& k : AllKinds()) {
        AvtMot* set = LoadAvMot(k.motion);
        ASSERT_NE(set, nullptr) << k.name;
        ASSERT_TRUE(set->loaded) << k.name << ": avt_" << k.motion << ".mot";
        for (int a : kActionAnims) {
            int n = GetAvtMotMaxAniFrame(set, a);
            EXPECT_GT(n, 0) << k.name << " animation " << a;
            EXPECT_GT(GetAvtMotMaxAniFrame(set, GetAvtMotNextAni(set, a)), 0) << k.name << " next of " << a;
            for (int t = 0; t < n; t++) {
                const uint8_t* parts = nullptr;
                int p = GetAvtMotParts(set, GetAvtMotSprite(set, a, t), &parts);
                for (int i = 0; i < p; i++) {
                    int slot = 16 * parts[6 * i] + SkinnedIndex(set, parts[6 * i + 1], k.skin);
                    ASSERT_LT(slot, AVTMOT_IMAGES) << k.name;
                    EXPECT_NE(set->images[slot].texture, 0) << k.name << " animation " << a << " frame " << t;
                }
            }
        }
        // Death cuts frame 0 of animation 6 into debris: it needs pieces the cut
        // takes (groups 2..11; on the player's side not group 3 but its image 6).
        const uint8_t* parts = nullptr;
        int n = GetAvtMotParts(set, GetAvtMotSprite(set, 6, 0), &parts), debris = 0;
        for (int i = 0; i < n; i++) {
            int group = parts[6 * i], index = parts[6 * i + 1];
            if (group >= 2 && group <= 11 && !(k.team == 0 && group == 3 && index != 6)) debris++;
        }
        EXPECT_GE(debris, 3) << k.name;

        if (k.skill < 0) continue;
        SkillRec rec;
        ASSERT_EQ(GetAvtMotSkill(set, k.skill, &rec), 1) << k.name << " record " << k.skill;
        int anim = GetSkillI16(&rec, SKILL_ANIM), magic = GetSkillU8(&rec, SKILL_MAGIC_TYPE);
        int use = GetSkillI16(&rec, SKILL_USE);
        EXPECT_GE(anim, 27) << k.name;
        EXPECT_GT(GetAvtMotMaxAniFrame(set, anim), 0) << k.name << " caster animation " << anim;
        if (magic) {
            // A shooter's strike releases its missile: made as the cast starts, it
            // flies after its delay and hits with the boxes of its own frames. A
            // summon hurts nothing itself: it goes with a strike that does.
            int flight = GetSkillU8(&rec, SKILL_MAGIC_ANIM);
            EXPECT_GE(GetSkillU8(&rec, SKILL_DELAY), 1) << k.name;
            ASSERT_GT(GetAvtMotMaxAniFrame(set, flight), 0) << k.name << " magic animation " << flight;
            int strikes = !HitFrames(set, anim).empty();
            if (magic == MAGICT_SUMMON)
                EXPECT_TRUE(strikes) << k.name << ": its strike hits, its summon does not";
            else
                EXPECT_FALSE(HitFrames(set, flight).empty()) << k.name << " magic " << flight;
            EXPECT_TRUE(use == USE_MAGIC || use == USE_AIMED || use == USE_BUFF || (use == USE_STRIKE && strikes))
                << k.name;
        } else {
            EXPECT_FALSE(HitFrames(set, anim).empty()) << k.name << ": a strike needs a hit frame";
        }
    }
}

TEST_F(ContentCast, StrikesReachAndShootersRelease) {
    // A shooter's strike makes its missile at once, waiting for the release.
    AvtMot* archers = LoadAvMot(dbEnemy[9].motion);
    ASSERT_NE(archers, nullptr);
    Avatar avt = {};
    avt.team = 1;
    avt.kind = 9;
    avt.motSet = archers;
    avt.attMin = avt.attMax = 7;
    avt.range = 180;
    avt.obj.dir = -2;
    InitMagicAll();
    UseAvtSkill(1, &avt, dbEnemy[9].skillNo, 0, nullptr);
    int live = 0;
    for (const MagicRec& m : Magic)
        if (m.live) {
            live++;
            EXPECT_EQ(m.type, 1);
            EXPECT_GT(m.delay, 0);
            EXPECT_LT(m.obj.vx, 0) << "flies the way the archer faces";
        }
    EXPECT_EQ(live, 1);
    EXPECT_EQ(avt.action, 27);

    // Every melee hit box lies at body height (the reader sets its front to the
    // range); a self-destructor's strike lasts past its 18th frame and hits before.
    struct Case {
        int motion, anim;
    };
    for (const Case& c : {Case{dbEnemy[0].motion, 27}, Case{dbEnemy[6].motion, 28}, Case{dbHeros[1].motion, 28},
                          Case{dbEnemy[27].motion, 28}, Case{1000, 31}}) {
        AvtMot* set = LoadAvMot(c.motion);
        std::vector<int> hits = HitFrames(set, c.anim);
        ASSERT_FALSE(hits.empty()) << c.motion;
        GameObj o = {};
        GetAvtMotCol(set, GetAvtMotSprite(set, c.anim, hits[0]), &o);
        EXPECT_LT(o.hit[0].y1, -20) << c.motion;
        EXPECT_GE(o.hit[0].y2, -30) << c.motion;
        EXPECT_GT(o.hit[0].x2, 0) << c.motion;
    }
    for (int k = 21; k <= 23; k++) {
        AvtMot* set = LoadAvMot(dbEnemy[k].motion);
        SkillRec rec;
        ASSERT_EQ(GetAvtMotSkill(set, dbEnemy[k].skillNo, &rec), 1);
        int anim = GetSkillI16(&rec, SKILL_ANIM);
        EXPECT_GE(GetAvtMotMaxAniFrame(set, anim), 19) << "kind " << k << " bursts at frame 18";
        std::vector<int> hits = HitFrames(set, anim);
        ASSERT_FALSE(hits.empty()) << k;
        EXPECT_LT(hits.back(), 18) << "its blast lands before it bursts";
    }
    // The giants' throws land as enemies: a thrown magic.
    for (int k = 37; k <= 38; k++) {
        SkillRec rec;
        ASSERT_EQ(GetAvtMotSkill(LoadAvMot(dbEnemy[k].motion), dbEnemy[k].skillNo, &rec), 1);
        EXPECT_EQ(GetSkillU8(&rec, SKILL_MAGIC_TYPE), 14) << k;
    }
}

// ==================================================================== the magic in play
// Every magic behaviour the battle code has is cast by some kind: a kind's strike
// record or one of the champion's skills makes it, and the caster's motion set
// holds its animation, with the next one where the type goes on into it (a trail's
// wake, a landing, a trap springing); a summon raises a kind its side can make.
TEST_F(ContentCast, EveryMagicTypeIsCastByAKindInPlay) {
    struct Cast {
        int team;
        AvtMot* set;
        SkillRec rec;
        std::string who;
    };
    std::vector<Cast> casts;
    for (const Kind& k : AllKinds()) {
        if (k.skill < 0) continue;
        AvtMot* set = LoadAvMot(k.motion);
        ASSERT_NE(set, nullptr) << k.name;
        int records = k.team == 0 && k.kind == CHAMPION ? CHAMPION_SKILLS : 1;
        for (int r = 0; r < records; r++) {
            Cast c = {k.team, set, {}, k.name + " record " + std::to_string(k.skill + r)};
            if (GetAvtMotSkill(set, k.skill + r, &c.rec) == 1) casts.push_back(c);
        }
    }
    struct TypeCase {
        int type;
        const char* what;
        int goesOnToNext;
    };
    const TypeCase kTypes[] = {
        {MAGICT_AIMED, "missile", 0},         {MAGICT_TRAIL, "trail", 1},
        {MAGICT_CHAIN, "chain", 0},           {MAGICT_FALL, "falling", 1},
        {MAGICT_ATTACHED, "attached", 0},     {MAGICT_HOMING, "homing", 0},
        {MAGICT_STANDING, "standing", 0},     {MAGICT_TARGETED, "aimed at its target", 0},
        {MAGICT_SUMMON, "summon", 0},         {MAGICT_TRAP, "trap", 1},
        {MAGICT_THROWN, "thrown", 1},         {MAGICT_AURA, "aura", 0},
    };
    for (const TypeCase& t : kTypes) {
        std::string users;
        for (const Cast& c : casts) {
            if (GetSkillU8(&c.rec, SKILL_MAGIC_TYPE) != t.type) continue;
            int anim = GetSkillU8(&c.rec, SKILL_MAGIC_ANIM);
            if (GetAvtMotMaxAniFrame(c.set, anim) <= 0) continue;
            int next = GetAvtMotNextAni(c.set, anim);
            if (t.goesOnToNext && (next < 0 || next == anim || GetAvtMotMaxAniFrame(c.set, next) <= 0)) continue;
            if (t.type == MAGICT_SUMMON) {
                int kind = GetSkillI32(&c.rec, SKILL_LIFE);
                int makeable = c.team == 0 ? kind >= 0 && kind < HERO_ROWS && dbHeros[kind].valid
                                           : kind >= 0 && kind < ENEMY_KINDS && dbEnemy[kind].valid &&
                                                 dbEnemy[kind].motion != 0;
                if (!makeable || GetSkillI32(&c.rec, SKILL_COUNT) < 1) continue;
            }
            users += " " + c.who;
        }
        EXPECT_FALSE(users.empty()) << "no kind in play casts magic type " << t.type << " (" << t.what << ")";
    }
}

// The generator refuses a magic that would show its landing while still in the
// air (its flying animation shorter than the flight) and one that would never end
// (a type that ends only by its life, given none).
TEST_F(ContentCast, GeneratorRefusesMagicThatLandsInTheAirOrNeverEnds) {
    if (GeneratorPath().empty()) GTEST_SKIP() << "no generator in the build";
    const DataChange kChanges[] = {
        {"skills_enemies.txt", "magicType=14 magicAnim=40 delay=7 speed=18",
         "magicType=14 magicAnim=40 delay=7 speed=30", "shorter than its flight of 31 frames"},
        {"skills_enemies.txt", "magicType=15 magicAnim=40 delay=2 life=9", "magicType=15 magicAnim=40 delay=2 life=0",
         "ends only by its life"},
    };
    for (const DataChange& c : kChanges) ExpectGeneratorRefuses(writableDir, c);
}

// ==================================================================== the champion's skills
TEST_F(ContentCast, ChampionSkillRecordsFollowTheSkillsMenu) {
    AvtMot* set = LoadAvMot(dbHeros[CHAMPION].motion);
    ASSERT_NE(set, nullptr);
    for (int s = 0; s < CHAMPION_SKILLS; s++) {
        SkillRec r;
        ASSERT_EQ(GetAvtMotSkill(set, dbHeros[CHAMPION].skillNo + s, &r), 1) << s;
        EXPECT_GE(GetSkillI16(&r, SKILL_TOP_LEVEL), 10) << "level limit of skill " << s;
        EXPECT_GT(GetAvtMotMaxAniFrame(set, GetSkillI16(&r, SKILL_ANIM)), 0) << s;
        if (s >= 8) {
            // The grid's link over a skill looks at the one four places before it.
            EXPECT_EQ(GetSkillU8(&r, SKILL_PREREQ), s - 4) << s;
            EXPECT_GE(GetSkillU8(&r, SKILL_PREREQ_LEVEL), 1) << s;
        } else {
            EXPECT_EQ(GetSkillU8(&r, SKILL_PREREQ_LEVEL), 0) << "no lock and no link for " << s;
        }
        if (s < 4) continue;
        EXPECT_GT(GetSkillI32(&r, SKILL_SPIRIT), 0) << s;
        EXPECT_GT(GetSkillI32(&r, SKILL_COOLDOWN), 0) << s;
        EXPECT_GT(GetSkillI32(&r, SKILL_BASE), 0) << "the value the menu shows at level 1: " << s;
        EXPECT_GE(GetSkillI32(&r, SKILL_STEP), 0) << s;
        r.data[SKILL_LEVEL] = 5;
        float at5 = GetSkillArg(&r);
        r.data[SKILL_LEVEL] = 1;
        EXPECT_GE(at5, GetSkillArg(&r)) << s;
        int use = GetSkillI16(&r, SKILL_USE);
        if (s == 5 || s == 9 || s == 13 || s == 14) {
            EXPECT_EQ(use, USE_AIMED) << "the preview casts skill " << s << " at a point";
            EXPECT_NE(GetSkillU8(&r, SKILL_MAGIC_TYPE), 0) << s;
            EXPECT_EQ(GetSkillI16(&r, SKILL_HOSTILE), 1) << "its magic stays on the champion's side";
        }
        if (s == 7 || s == 11 || s == 12 || s == 15) {
            EXPECT_GT(GetSkillBuffSecLevel(&r, 1), 0) << "the menu shows the seconds of " << s;
        }
    }
    const int buffs[][2] = {{7, 29}, {11, 45}, {15, 22}};
    for (const auto& b : buffs) {
        SkillRec r;
        GetAvtMotSkill(set, b[0], &r);
        EXPECT_EQ(GetSkillI16(&r, SKILL_USE), USE_BUFF) << b[0];
        EXPECT_EQ(GetSkillI32(&r, SKILL_EFFECT), b[1]) << b[0];
    }
    SkillRec whirl, stun;
    GetAvtMotSkill(set, 12, &whirl);
    GetAvtMotSkill(set, 10, &stun);
    EXPECT_EQ(GetSkillI16(&whirl, SKILL_USE), USE_CHANNEL);
    EXPECT_EQ(GetAvtMotNextAni(set, GetSkillI16(&whirl, SKILL_ANIM)), GetSkillI16(&whirl, SKILL_ANIM))
        << "the spin repeats while the skill lasts";
    EXPECT_EQ(GetSkillI32(&stun, SKILL_STATE), 64);
}
