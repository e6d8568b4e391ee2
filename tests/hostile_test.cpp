// hostile_test.cpp - hostile values from outside: table rows, stage records and
// skill records of INT32_MAX, INT32_MIN and negative counts are held to their
// ranges as they are read, and a battle of the generated content played on such
// rows, with touches far off any screen, runs without an overflow (the sanitizer
// build reports one as a failure).
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <stdint.h>
#include <string.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "resources/memfile.h"
#include "support/scenario.h"

namespace {

enum { FIRST_DEFENSE = 1, TROOP_SLOT_KEY = 54, HOSTILE_FRAMES = 600, TAP_EVERY = 15 };
enum { CHAMPION_ROW = 12 };
const int V = TABLE_VALUE_MAX;
// The most kills a champion stage can ask on its last screen.
const int KILLS_MAX = STAGE_COUNT_MAX * (1 + STAGE_MAX_MAP_WIDTH / STAGE_MIN_MAP_WIDTH);

void Set32(Bytes* b, size_t at, int32_t v) {
    for (int i = 0; i < 4; i++) (*b)[at + i] = (uint8_t)(((uint32_t)v >> (8 * i)) & 0xFF);
}

// ------------------------------------------------------------------ rows as bytes
// A hero row at the table's offsets (the inverse of the loader).
Bytes HeroBytes(const HeroRow& r) {
    Bytes b(HERO_ROW_SIZE, 0);
    b[0] = r.valid;
    memcpy(&b[1], r.name, HERO_NAME_LEN);
    const int32_t v[] = {r.motion, r.skin, r.troopType, 0 /* not read */, r.life, r.lifeStep,
                         r.att, r.attStep, r.def, r.range, r.attSpd, r.speed, r.price, r.spirit,
                         r.callDelay, r.skillNo, r.tableB};
    for (size_t i = 0; i < sizeof v / sizeof v[0]; i++) Set32(&b, 96 + 4 * i, v[i]);
    return b;
}

Bytes EnemyBytes(const EnemyRow& r) {
    Bytes b(ENEMY_ROW_SIZE, 0);
    b[0] = r.valid;
    const int32_t v[] = {r.icon, r.motion, r.skin, r.formation, r.spiritDrop, r.unitClass,
                         r.life, r.range, r.att, r.attSpd, r.speed, r.skillNo, r.tableB, r.rank,
                         r.deathSound, r.hitSound};
    for (size_t i = 0; i < sizeof v / sizeof v[0]; i++) Set32(&b, 48 + 4 * i, v[i]);
    return b;
}

// A row of bytes whose every number is v.
Bytes AllFields(int size, int first, int32_t v) {
    Bytes b(size, 0);
    b[0] = 1;
    for (int at = first; at + 4 <= size; at += 4) Set32(&b, at, v);
    return b;
}

std::vector<int> HeroFields(const HeroRow& h) {
    return {h.motion, h.skin, h.troopType, h.life, h.lifeStep, h.att, h.attStep, h.def,
            h.range, h.attSpd, h.speed, h.price, h.spirit, h.callDelay, h.skillNo, h.tableB};
}

std::vector<int> EnemyFields(const EnemyRow& e) {
    return {e.icon, e.motion, e.skin, e.formation, e.spiritDrop, e.unitClass, e.life, e.range,
            e.att, e.attSpd, e.speed, e.skillNo, e.tableB, e.rank, e.deathSound, e.hitSound};
}

void PutSkill(SkillRec* s, int at, int size, int32_t v) {
    for (int i = 0; i < size; i++) s->data[at + i] = (uint8_t)((uint32_t)v >> (8 * i));
}

}  // namespace

// ==================================================================== tables
class HostileTablesTest : public HalvoranTest {};

// Every number of a row at either end of the int range lands on its range's end.
TEST_F(HostileTablesTest, RowValuesAreHeldToTheirRangesAtLoad) {
    const struct {
        int32_t v;
        std::vector<int> hero, enemy;
    } cases[] = {
        {INT32_MAX,
         {TABLE_MOTION_MAX, TABLE_SKIN_MAX, TABLE_CLASS_MAX, V, V, V, V, V, STAGE_MAX_MAP_WIDTH,
          TABLE_ATTSPD_MAX, TABLE_SPEED_MAX, V, V, TABLE_DELAY_MAX, TABLE_SKILL_MAX, V},
         {TABLE_ICON_MAX, TABLE_MOTION_MAX, TABLE_SKIN_MAX, TABLE_FORMATION_MAX, V,
          TABLE_CLASS_MAX, V, STAGE_MAX_MAP_WIDTH, V, TABLE_ATTSPD_MAX, TABLE_SPEED_MAX,
          TABLE_SKILL_MAX, V, TABLE_RANK_MAX, TABLE_SOUND_MAX, TABLE_SOUND_MAX}},
        {INT32_MIN,
         {0, 0, 0, -V, -V, -V, -V, -V, 0, 0, 0, 0, 0, 0, -1, -V},
         {-1, 0, 0, -1, 0, 0, -V, 0, -V, 0, 0, -1, -V, 0, 0, 0}},
        {-1,  // a negative count or distance is none; a skill of -1 stays "never strikes"
         {0, 0, 0, -1, -1, -1, -1, -1, 0, 0, 0, 0, 0, 0, -1, -1},
         {-1, 0, 0, -1, 0, 0, -1, 0, -1, 0, 0, -1, -1, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        Bytes h = AllFields(HERO_ROW_SIZE, 96, c.v), e = AllFields(ENEMY_ROW_SIZE, 48, c.v);
        ASSERT_EQ(1, LoadHeroTable(h.data(), (int)h.size()));
        ASSERT_EQ(1, LoadEnemyTable(e.data(), (int)e.size()));
        EXPECT_EQ(c.hero, HeroFields(dbHeros[0])) << c.v;
        EXPECT_EQ(c.enemy, EnemyFields(dbEnemy[0])) << c.v;
        // The getters and the panel's values stay finite at any level.
        for (int lv : {0, 1, 99, 255}) {
            EXPECT_TRUE(std::isfinite(GetHeroMaxHP(0, lv)) && std::isfinite(GetHeroAtt(0, lv)));
            for (int stat = 0; stat < 4; stat++)
                EXPECT_LE(abs(GetEnemyState(0, stat, lv)), V + 25 * 255) << c.v;
        }
    }
}

// The stage record's numbers at INT32_MAX: held, and the champion mode's kill
// count at a late screen (base + level x step) stays in range.
TEST_F(HostileTablesTest, StageValuesAreHeldToTheirRangesAtLoad) {
    Bytes rec = AllFields(STAGE_RECORD_SIZE, 64, INT32_MAX);
    ASSERT_EQ(1, LoadStageTable(rec.data(), (int)rec.size()));
    const StageInfo& s = g_dbStage[0];
    EXPECT_EQ((std::vector<int>{BATTLE_INFINITY, STAGE_MAX_MAP_WIDTH, STAGE_TOWER_RANGE_MAX, V,
                                STAGE_COUNT_MAX, STAGE_SECONDS_MAX, STAGE_COUNT_MAX,
                                STAGE_COUNT_MAX, STAGE_COUNT_MAX, STAGE_LIST0, STAGE_SECONDS_MAX,
                                STAGE_LIST1, 2, STAGE_COUNT_MAX, STAGE_SECONDS_MAX, STAGE_LIST2,
                                ENEMY_ROWS - 1, STAGE_COUNT_MAX, V}),
              (std::vector<int>{s.battleType, s.mapWidth, s.towerRange, s.gateLife,
                                s.championBase, s.timeLimit, s.waveTotal, s.list0Waves,
                                s.championStep, s.list0Count, s.list1Interval, s.list1Count,
                                s.rushMode, s.rushMark, s.rushInterval, s.list2Count, s.bossKind,
                                s.goldDrop, s.clearReward}));
    stBattle.stage = s;
    SetBattleChampionMode(STAGE_MAX_MAP_WIDTH / STAGE_MIN_MAP_WIDTH);
    EXPECT_EQ(KILLS_MAX, stBattle.championLeft);

    rec = AllFields(STAGE_RECORD_SIZE, 64, INT32_MIN);
    ASSERT_EQ(1, LoadStageTable(rec.data(), (int)rec.size()));
    EXPECT_EQ(0, g_dbStage[0].waveTotal);
    EXPECT_EQ(0, g_dbStage[0].list0Count);
    EXPECT_EQ(0, g_dbStage[0].gateLife);
}

// Skill record fields are held as they are read, whoever reads them; the stun's
// level bonus on a value at the top of its range stays in range.
TEST_F(HostileTablesTest, SkillFieldsAreHeldToTheirRangesAsRead) {
    const struct {
        int offset, size;
        int atMax, atMin;
    } fields[] = {
        {SKILL_SOUND, 4, TABLE_SOUND_MAX, 0},     {SKILL_TOP_LEVEL, 2, SKILL_LEVEL_MAX, 0},
        {SKILL_RADIUS, 2, 32767, 0},              {SKILL_BUFF_SECONDS, 2, SKILL_SECONDS_MAX, 0},
        {SKILL_EFFECT, 4, SKILL_LEVEL_MAX, 0},    {SKILL_BASE, 4, V, -V},
        {SKILL_STEP, 4, V, -V},                   {SKILL_SPIRIT, 4, V, 0},
        {SKILL_COOLDOWN, 4, SKILL_SECONDS_MAX, 0}, {SKILL_HIT_LIMIT, 4, SKILL_HITS_MAX, 0},
        {SKILL_STATE_VALUE, 4, V, -V},            {SKILL_LIFE, 4, SKILL_LIFE_MAX, 0},
        {SKILL_COUNT, 4, MAGIC_COUNT, 0},
    };
    for (const auto& f : fields) {
        SkillRec s = {};
        PutSkill(&s, f.offset, f.size, f.size == 2 ? INT16_MAX : INT32_MAX);
        int got = f.size == 2 ? GetSkillI16(&s, f.offset) : GetSkillI32(&s, f.offset);
        EXPECT_EQ(f.atMax, got) << "offset " << f.offset;
        PutSkill(&s, f.offset, f.size, f.size == 2 ? INT16_MIN : INT32_MIN);
        got = f.size == 2 ? GetSkillI16(&s, f.offset) : GetSkillI32(&s, f.offset);
        EXPECT_EQ(f.atMin, got) << "offset " << f.offset;
    }
    SkillRec stun = {};
    PutSkill(&stun, SKILL_STATE, 4, ABNORMAL_STUN);
    PutSkill(&stun, SKILL_STATE_VALUE, 4, INT32_MAX);
    PutSkill(&stun, SKILL_LEVEL, 1, 255);
    EXPECT_EQ(V + 255 / 4, GetSkillOpArg(&stun));
    PutSkill(&stun, SKILL_BASE, 4, INT32_MAX);
    PutSkill(&stun, SKILL_STEP, 4, INT32_MAX);
    EXPECT_FLOAT_EQ((float)V * 255, GetSkillArg(&stun));
}

// The shared conversion saturates: NaN is 0, the ends of the range hold.
TEST_F(HostileTablesTest, TruncSaturates) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double v;
        int want;
    } cases[] = {
        {std::numeric_limits<double>::quiet_NaN(), 0}, {inf, INT32_MAX}, {-inf, INT32_MIN},
        {3e9, INT32_MAX}, {-3e9, INT32_MIN}, {2147483647.0, INT32_MAX}, {-2147483648.0, INT32_MIN},
        {-2.7, -2}, {2.7, 2}, {(double)3e9f, INT32_MAX},
    };
    for (const auto& c : cases) EXPECT_EQ(c.want, Trunc(c.v)) << c.v;
}

// ==================================================================== the generated content
class HostileContentTest : public HalvoranTest {
protected:
    // Entry 4 of a package file, as the loaders read it; empty when missing.
    static Bytes Entry4(const char* name) {
        MotFile mot;
        InitMotFile(&mot);
        Bytes out;
        if (LoadTableMotFile(&mot, name) == 0 && mot.entry[4].data)
            out.assign((const uint8_t*)mot.entry[4].data,
                       (const uint8_t*)mot.entry[4].data + mot.entry[4].size);
        FreeMotFile(&mot);
        return out;
    }
};

// The ranges hold no value of the generated tables: every row as loaded equals
// its bytes, and every field of every skill record of the tables' motion sets
// reads as it is stored.
TEST_F(HostileContentTest, TheGeneratedContentLiesWithinTheRanges) {
    StartGame();
    Bytes heroes = Entry4("play.mot"), enemies = Entry4("menu.mot");
    Bytes stages = Entry4("world1_1.mot");
    ASSERT_GE(heroes.size(), (size_t)(CHAMPION_ROW + 1) * HERO_ROW_SIZE);
    ASSERT_GE(enemies.size(), (size_t)39 * ENEMY_ROW_SIZE);
    ASSERT_GE(stages.size(), (size_t)STAGE_RECORD_SIZE);
    std::vector<int> motions;
    for (size_t k = 0; k < heroes.size() / HERO_ROW_SIZE && k < HERO_ROWS; k++) {
        Bytes raw(heroes.begin() + (long)(k * HERO_ROW_SIZE),
                  heroes.begin() + (long)((k + 1) * HERO_ROW_SIZE));
        Bytes again = HeroBytes(dbHeros[k]);
        for (int at = 96; at < 164; at += 4) {
            if (at == 108) continue;  // not read
            EXPECT_EQ(M_GetI32(&raw[at]), M_GetI32(&again[at])) << "hero " << k << " @" << at;
        }
        if (dbHeros[k].motion) motions.push_back(dbHeros[k].motion);
    }
    for (size_t k = 0; k < enemies.size() / ENEMY_ROW_SIZE && k < ENEMY_ROWS; k++) {
        Bytes raw(enemies.begin() + (long)(k * ENEMY_ROW_SIZE),
                  enemies.begin() + (long)((k + 1) * ENEMY_ROW_SIZE));
        Bytes again = EnemyBytes(dbEnemy[k]);
        for (int at = 48; at < ENEMY_ROW_SIZE; at += 4)
            EXPECT_EQ(M_GetI32(&raw[at]), M_GetI32(&again[at])) << "enemy " << k << " @" << at;
        if (dbEnemy[k].motion) motions.push_back(dbEnemy[k].motion);
    }
    int count = LoadStageTable(stages.data(), (int)stages.size());
    for (int i = 0; i < count; i++) {
        Bytes raw(stages.begin() + (long)i * STAGE_RECORD_SIZE,
                  stages.begin() + (long)(i + 1) * STAGE_RECORD_SIZE);
        EXPECT_EQ(raw, StageRecordBytes(g_dbStage[i])) << "stage " << i;
    }
    const struct {
        int offset, size;
    } fields[] = {{SKILL_SOUND, 4},  {SKILL_TOP_LEVEL, 2}, {SKILL_RADIUS, 2}, {SKILL_ANIM, 2},
                  {SKILL_BUFF_SECONDS, 2}, {SKILL_EFFECT, 4}, {SKILL_BASE, 4}, {SKILL_STEP, 4},
                  {SKILL_SPIRIT, 4}, {SKILL_COOLDOWN, 4}, {SKILL_HIT_LIMIT, 4}, {SKILL_STATE, 4},
                  {SKILL_STATE_VALUE, 4}, {SKILL_LIFE, 4}, {SKILL_COUNT, 4}};
    int records = 0;
    for (int motion : motions) {
        const AvtMot* set = LoadAvMot(motion);
        ASSERT_TRUE(set) << motion;
        SkillRec r;
        for (int i = 0; i < 256; i++) {
            if (!GetSkill(&r, set, i)) continue;
            records++;
            for (const auto& f : fields) {
                const uint8_t* p = r.data + f.offset;
                int stored = f.size == 2 ? M_GetI16(p) : M_GetI32(p);
                int read = f.size == 2 ? GetSkillI16(&r, f.offset) : GetSkillI32(&r, f.offset);
                EXPECT_EQ(stored, read) << "set " << motion << " skill " << i << " @" << f.offset;
            }
        }
    }
    EXPECT_GT(records, 30);
}

// ==================================================================== touches
class HostileTouchTest : public HalvoranTest {};

// Touches at 3e9, -3e9, infinity and NaN are held inside the touch range before
// any conversion; a drag between two of them stays finite.
TEST_F(HostileTouchTest, TouchesFarOffAnyScreenAreHeld) {
    StartGame();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float m = TOUCH_COORD_MAX;
    const struct {
        float x, y;
        float wantX, wantY;
    } cases[] = {
        {3e9f, 3e9f, m, m}, {-3e9f, -3e9f, -m, -m}, {inf, -inf, m, -m}, {nan, nan, 0, 0},
        {100, 50, 100, 50},
    };
    HostLayer* layer = pMainLayer;
    ASSERT_TRUE(layer);
    for (const auto& c : cases) {
        EngTouch t = {1, c.x, c.y};
        EngTouch far = {1, -c.x, -c.y};
        TouchBegan(layer, &t, 1);
        EXPECT_EQ(c.wantX, mTouch.curX) << c.x;
        EXPECT_EQ(c.wantY, mTouch.curY) << c.y;
        TouchMoved(layer, &far, 1);
        EXPECT_TRUE(std::isfinite(mTouch.moveX) && std::isfinite(mTouch.moveY)) << c.x;
        EngTouch pair[2] = {t, far};
        TouchBegan(layer, pair, 2);
        TouchMoved(layer, pair, 2);
        EXPECT_TRUE(std::isfinite(layer->pinchStartDist)) << c.x;
        TouchEnded(layer, &t, 1);
        EXPECT_EQ(c.wantX, mTouch.curX) << c.x;
    }
}

// ==================================================================== a battle on hostile rows
class HostileBattleTest : public HalvoranTest {
protected:
    // The generated rows with every number that sums, scales or converts set to v;
    // the motion sets, skins and classes are kept so that the units can be made.
    static void MakeRowsHostile(int32_t v) {
        Bytes heroes, enemies;
        for (int k = 0; k < HERO_ROWS; k++) {
            HeroRow r = dbHeros[k];
            if (r.valid) {
                r.life = r.lifeStep = r.att = r.attStep = r.def = r.range = v;
                r.attSpd = r.speed = r.price = r.spirit = r.callDelay = r.tableB = v;
                if (k == CHAMPION_ROW || v < 0) r.skillNo = v;  // the champion's skills
            }
            PutBytes(&heroes, HeroBytes(r));
        }
        for (int k = 0; k < ENEMY_ROWS; k++) {
            EnemyRow r = dbEnemy[k];
            if (r.valid) {
                r.life = r.att = r.range = r.attSpd = r.speed = r.spiritDrop = v;
                r.formation = r.tableB = r.deathSound = r.hitSound = v;
            }
            PutBytes(&enemies, EnemyBytes(r));
        }
        ASSERT_EQ(HERO_ROWS, LoadHeroTable(heroes.data(), (int)heroes.size()));
        ASSERT_EQ(ENEMY_ROWS, LoadEnemyTable(enemies.data(), (int)enemies.size()));
    }

    static void TapAt(float x, float y) {
        EngInputEvent ev = {};
        ev.count = 1;
        ev.touches[0] = EngTouch{0, x, y};
        ev.type = ENG_IN_TOUCH_BEGAN;
        EngPostInput(&ev);
        ev.touches[0] = EngTouch{0, -x, y};
        ev.type = ENG_IN_TOUCH_MOVED;
        EngPostInput(&ev);
        ev.type = ENG_IN_TOUCH_ENDED;
        EngPostInput(&ev);
    }

    // The motion set of a package with every number of its skill records that
    // counts, scales or times set to v (the codes, animations and bytes kept, so
    // that each skill still makes its magic); empty when the set is missing.
    static Bytes HostileSkillSet(int motion, int32_t v) {
        char name[32];
        snprintf(name, sizeof name, "avt_%d.mot", motion);
        int size = 0;
        unsigned char* data = EngGetFileData(name, &size);
        Bytes file;
        if (data) file.assign(data, data + size);
        free(data);
        std::vector<Bytes> entries = MixEntries(file);
        if ((int)entries.size() <= MOT_ENTRY_TABLE) return {};
        Bytes& t = entries[MOT_ENTRY_TABLE];  // the records one after another
        int16_t v16 = v < 0 ? INT16_MIN : INT16_MAX;
        for (size_t off = 0; off + SKILL_REC_SIZE <= t.size(); off += SKILL_REC_SIZE) {
            for (int f : {SKILL_TOP_LEVEL, SKILL_RADIUS, SKILL_BUFF_SECONDS})
                for (int i = 0; i < 2; i++) t[off + f + i] = (uint8_t)((uint16_t)v16 >> (8 * i));
            for (int f : {SKILL_SOUND, SKILL_BASE, SKILL_STEP, SKILL_SPIRIT, SKILL_COOLDOWN,
                          SKILL_HIT_LIMIT, SKILL_STATE_VALUE, SKILL_LIFE, SKILL_COUNT})
                Set32(&t, off + f, v);
        }
        return MixOf(entries);
    }

    // Every set of the generated tables with hostile skill records, in a package
    // laid over the generated one.
    void MakeSkillsHostile(int32_t v) {
        std::map<std::string, Bytes> files;
        std::vector<int> motions;
        for (const HeroRow& r : dbHeros) motions.push_back(r.motion);
        for (const EnemyRow& r : dbEnemy) motions.push_back(r.motion);
        for (int m : motions) {
            if (m == 0) continue;
            Bytes set = HostileSkillSet(m, v);
            if (set.empty()) continue;
            files["avt_" + std::to_string(m) + ".mot"] = set;
        }
        ASSERT_GT(files.size(), 10u);
        ASSERT_TRUE(MakeOverlayPackage(writableDir + "pkg", files));
    }

    void PlayHostile(int32_t v) {
        StartGame();
        MakeRowsHostile(v);
        Play();
    }

    // The first defense entered, a skill slotted, then frames with troop calls and
    // taps far off the screen.
    void Play() {
        EnterStage(FIRST_DEFENSE);
        Frames(1);
        ASSERT_EQ(GS_PLAY, g.gameState);
        ASSERT_TRUE(pm.champion);
        SetData_SkillSlot(0, 4);
        UpdateSkillSlot();  // the champion's first record + the slot's skill
        const float taps[][2] = {{3e9f, 100}, {100, 3e9f}, {-3e9f, -3e9f}, {240, 200}};
        for (int f = 0; f < HOSTILE_FRAMES && g.gameState == GS_PLAY; f++) {
            TapOpenAlarm();
            if (f % TAP_EVERY == 0) {
                if (IsTroopSlotReady(0)) PressGameKey(TROOP_SLOT_KEY);
                const float* t = taps[(f / TAP_EVERY) % 4];
                TapAt(t[0], t[1]);
            }
            EngRunFrame();
            if (!IsNoMagic()) magicSeen = 1;
        }
        EXPECT_TRUE(g.gameState == GS_PLAY || g.gameState == GS_GAMEOVER || g.gameState == GS_CLEAR)
            << g.gameState;
        for (const Unit& u : stUnit) {
            if (!u.active) continue;
            EXPECT_LE(u.avt.range, 2.0f * STAGE_MAX_MAP_WIDTH);  // a class may double it
            EXPECT_TRUE(std::isfinite(u.avt.obj.x) && std::isfinite(u.avt.hp));
        }
        EXPECT_LE(fabsf(mTouch.curX), (float)TOUCH_COORD_MAX);
    }

    int magicSeen = 0;
};

TEST_F(HostileBattleTest, ABattleOnRowsAtInt32MaxRuns) {
    PlayHostile(INT32_MAX);
    EXPECT_GT(stBattle.wavesMade, 0);
}

TEST_F(HostileBattleTest, ABattleOnRowsAtInt32MinRuns) { PlayHostile(INT32_MIN); }

// Skill records at the ends of the int range in every motion set of the battle:
// the archers' arrows, the casters' and the champion's magic are made and run.
TEST_F(HostileBattleTest, ABattleOnSkillRecordsAtInt32MaxRuns) {
    StartGame();
    MakeSkillsHostile(INT32_MAX);
    Play();
    EXPECT_TRUE(magicSeen);
    SkillRec r;
    ASSERT_TRUE(pm.champion && GetSkill(&r, pm.champion->avt.motSet, 0));
    EXPECT_EQ(MAGIC_COUNT, GetSkillI32(&r, SKILL_COUNT));  // the hostile set was played
}

TEST_F(HostileBattleTest, ABattleOnSkillRecordsAtInt32MinRuns) {
    StartGame();
    MakeSkillsHostile(INT32_MIN);
    Play();
    EXPECT_TRUE(magicSeen);
    SkillRec r;
    ASSERT_TRUE(pm.champion && GetSkill(&r, pm.champion->avt.motSet, 0));
    EXPECT_EQ(0, GetSkillI32(&r, SKILL_COUNT));  // the hostile set was played
}

// Stage records whose every number is at an end of the int range, one of each
// battle type (and types beyond them), each played for some frames of the
// generated content: the counts, seconds and sums of the battle stay in range.
TEST_F(HostileBattleTest, BattlesOnStageRecordsAtTheIntEndsRun) {
    const int32_t types[] = {BATTLE_CHAMPION, BATTLE_ATTACK, BATTLE_INFINITY, INT32_MAX, INT32_MIN};
    std::vector<StageInfo> stages;
    for (int32_t type : types) {
        for (int32_t v : {INT32_MAX, INT32_MIN}) {
            StageInfo s = {};
            int32_t* fields[] = {&s.mapWidth, &s.towerRange, &s.gateLife, &s.championBase,
                                 &s.timeLimit, &s.waveTotal, &s.list0Waves, &s.championStep,
                                 &s.list0Count, &s.list1Interval, &s.list1Count, &s.rushMode,
                                 &s.rushMark, &s.rushInterval, &s.list2Count, &s.bossKind,
                                 &s.goldDrop, &s.clearReward};
            for (int32_t* f : fields) *f = v;
            s.battleType = type;
            for (size_t i = 0; i < sizeof s.list0; i++) s.list0[i] = (uint8_t)(i % 3);
            for (size_t i = 0; i < sizeof s.list1; i++) s.list1[i] = (uint8_t)(i % 3);
            for (size_t i = 0; i < sizeof s.list2; i++) s.list2[i] = (uint8_t)(i % 3);
            stages.push_back(s);
        }
    }
    StartGame();
    ASSERT_TRUE(MakeOverlayPackage(writableDir + "pkg",
                                   {{"world1_1.mot", TileSetWithStages(StageTableBytes(stages))}}));
    for (int k = 0; k < (int)stages.size(); k++) {
        RunStage(k, HOSTILE_FRAMES / 2);
        EXPECT_TRUE(g.gameState == GS_PLAY || g.gameState == GS_GAMEOVER || g.gameState == GS_CLEAR)
            << "stage " << k << ": state " << g.gameState;
        EXPECT_LE(swMapW, STAGE_MAX_MAP_WIDTH) << k;
        EXPECT_LE(stBattle.championLeft, KILLS_MAX) << k;
    }
}
