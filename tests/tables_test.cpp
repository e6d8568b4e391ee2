// tables_test.cpp - the hero and enemy tables read from entry 4 of "play.mot" and
// "menu.mot" written into a private package: field layout, whole rows only, damaged
// and missing files, the getters by level, the text keys, the motion-set preload
// and the enemy panel.
#include <stdint.h>
#include <string.h>

#include <filesystem>
#include <string>
#include <vector>

#include "actors/motion.h"
#include "actors/tables.h"
#include "battle/stage.h"
#include "graphics/draw.h"
#include "host/host.h"
#include "resources/motfile.h"
#include "support/bytes.h"
#include "support/test_support.h"
#include "writer/avtwriter.h"

namespace {

// Writes the low byte first: 1096 is 0x448 and becomes 48 04 00 00. The cast to unsigned keeps the
// shifts well defined for negative values. The buffer must already hold at + 4 bytes, since the
// indexing is unchecked.
void Set32(Bytes* b, size_t at, int32_t v) {
    for (int i = 0; i < 4; i++) (*b)[at + i] = (uint8_t)(((uint32_t)v >> (8 * i)) & 0xFF);
}

// A hero row whose every field holds a value derived from its offset, so that a
// field read from the wrong place shows; fields of a narrow range hold a small
// value of their own instead (the offset's low part, or a class or rank).
Bytes HeroRowBytes(int mark, const char* name) {
    Bytes b(HERO_ROW_SIZE, 0);
    b[0] = (uint8_t)mark;
    // The name is copied without its terminator; the zero fill of the row supplies it.
    memcpy(&b[1], name, strlen(name));
    for (int at = 96; at < HERO_ROW_SIZE; at += 4) Set32(&b, at, 1000 + at);
    // Must come after the general fill, which it overwrites. The remainders are 0, 36, 40 and 56,
    // so the four fields still differ from each other.
    for (int at : {100, 136, 140, 156}) Set32(&b, at, at % 100);  // skin, interval, speed, skill
    Set32(&b, 104, 2);  // troop type
    return b;
}

// Built like the hero row, but with a base of 2000 in place of 1000, so a value taken from the
// other table's layout stands out. Bytes 1 to 47 stay zero.
Bytes EnemyRowBytes(int mark) {
    Bytes b(ENEMY_ROW_SIZE, 0);
    b[0] = (uint8_t)mark;
    for (int at = 48; at < ENEMY_ROW_SIZE; at += 4) Set32(&b, at, 2000 + at);
    for (int at : {48, 56, 60, 84, 88, 92}) Set32(&b, at, at);  // icon, skin, formation ...
    Set32(&b, 68, 3);   // class
    Set32(&b, 100, 1);  // rank
    return b;
}

Bytes Concat(const std::vector<Bytes>& parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The four empty entries in front put the rows at index 4, the entry the loader takes its table
// from.
Bytes TableFile(const Bytes& entry4) { return MixOf({{}, {}, {}, {}, entry4}); }

// A loadable motion set: one empty frame, one animation, one image, one empty skill.
Bytes TinySet() {
    AvtMotion m;
    m.frames.push_back(AvtFrame{});
    AvtAnim a = {1, AVT_KIND_PLAIN, 0, {{0, 0, 0, 0, 0}}};
    m.anims.push_back(a);
    m.skills.push_back(MakeEmptySkill());
    Bytes out;
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot be
    // used in a function that returns Bytes.
    EXPECT_EQ(1, MakeAvtMotFile(m, {{MakeImageDesc(0, 0, 8, 8, 4, 4)}}, &out));
    return out;
}

// Lends pDrawLayer a non-null address in the panel test. It is no HostLayer, so code that reads
// through that pointer cannot be exercised with it.
int drawLayerStandIn;

}  // namespace

// Runs on the headless engine without starting the game; tests fill the tables by hand or load
// them from a private package. dbHeros and dbEnemy are globals that SetUp does not assign itself,
// so a test should set the fields it relies on.
class TablesTest : public HalvoranTest {
protected:
    void SetUp() override {
        HalvoranTest::SetUp();
        // Needs the base SetUp to have run, since the package root is built from writableDir.
        root = UsePrivatePackage();
        InitAvtMotDB();
        stBattle = BattleRecord{};
    }
    void TearDown() override {
        ResetAvtMotDB();
        pDrawLayer = nullptr;
        HalvoranTest::TearDown();
    }
    void Package(const std::string& name, const Bytes& b) {
        ASSERT_TRUE(PutPackageFile(name, b));
    }
    // A valid hero row k with the given values; the rest of the row zero.
    static void Hero(int k, int life, int lifeStep, int att, int attStep, int def, int attSpd,
                     int spirit) {
        // Clearing the whole row first removes values left by an earlier test; speed and range
        // therefore stay 0 until the test sets them.
        dbHeros[k] = HeroRow{};
        dbHeros[k].valid = 1;
        dbHeros[k].life = life;
        dbHeros[k].lifeStep = lifeStep;
        dbHeros[k].att = att;
        dbHeros[k].attStep = attStep;
        dbHeros[k].def = def;
        dbHeros[k].attSpd = attSpd;
        dbHeros[k].spirit = spirit;
    }
    // Appends the ids in slot order, which the preload test compares. The returned count is the
    // size of the whole vector, so it equals the number of loaded slots only if the vector came in
    // empty.
    static int LoadedSlots(std::vector<int>* ids) {
        for (const AvtMot& s : AvtMotDB)
            if (s.loaded) ids->push_back(s.motId);
        return (int)ids->size();
    }
    std::string root;
};

// ==================================================================== loading
TEST_F(TablesTest, RowsAreDecodedFieldByFieldAndOnlyWholeRowsAreRead) {
    // 500 bytes of heroes: rows 0 and 1, and 164 bytes of a third that are ignored.
    Bytes heroes = Concat({HeroRowBytes(1, "Hero name 0"), HeroRowBytes(1, "Hero name 1"),
                           HeroRowBytes(1, "Hero name 2")});
    // A row takes 168 bytes: two make 336, and the 164 left over are four short of a third. That
    // third row has a set mark and a motion number, so a loader that accepted it would show in the
    // checks of row 2.
    heroes.resize(500);
    Package("play.mot", TableFile(heroes));
    // The first enemy row has mark 0, to show that an unused row keeps its place: the row marked 7
    // must arrive at index 1 and not move up to 0.
    Package("menu.mot", TableFile(Concat({EnemyRowBytes(0), EnemyRowBytes(7)})));
    InitHeroInfo();

    EXPECT_EQ(1, dbHeros[0].valid);
    EXPECT_STREQ("Hero name 1", dbHeros[1].name);
    EXPECT_EQ(0, dbHeros[2].valid);
    EXPECT_EQ(0, dbHeros[2].motion);
    const HeroRow& h = dbHeros[1];
    // Most values are 1000 plus the field's offset, so a mismatch tells which bytes were read:
    // life comes from offset 112 as 1112. The small ones are the narrow fields, such as attSpd,
    // 136 % 100 = 36.
    EXPECT_EQ((std::vector<int>{1096, 0, 2, 1112, 1116, 1120, 1124, 1128, 1132, 36, 40, 1144,
                                1148, 1152, 56, 1160}),
              (std::vector<int>{h.motion, h.skin, h.troopType, h.life, h.lifeStep, h.att,
                                h.attStep, h.def, h.range, h.attSpd, h.speed, h.price, h.spirit,
                                h.callDelay, h.skillNo, h.tableB}));

    EXPECT_EQ(0, dbEnemy[0].valid);
    // The mark is kept as the raw byte 7 and not reduced to 1.
    EXPECT_EQ(7, dbEnemy[1].valid);
    const EnemyRow& e = dbEnemy[1];
    // The same scheme with 2000: motion lies at offset 52 and reads 2052, while icon at 48 holds
    // the bare offset.
    EXPECT_EQ((std::vector<int>{48, 2052, 56, 60, 2064, 3, 2072, 2076, 2080, 84, 88, 92, 2096,
                                1, 2104, 2108}),
              (std::vector<int>{e.icon, e.motion, e.skin, e.formation, e.spiritDrop,
                                e.unitClass, e.life, e.range, e.att, e.attSpd, e.speed,
                                e.skillNo, e.tableB, e.rank, e.deathSound, e.hitSound}));
    EXPECT_EQ(0, dbEnemy[2].valid);
}

TEST_F(TablesTest, NameKeyIsAlwaysTerminatedAndExtraRowsAreDropped) {
    Bytes row = HeroRowBytes(1, "");
    // Fills the name field to its last byte, so the terminator has to come from the loader. The
    // decoded field therefore needs room for HERO_NAME_LEN + 1 characters, or strlen below would
    // run on into the fields after it.
    memset(&row[1], 'A', HERO_NAME_LEN);  // no terminator inside the field
    std::vector<Bytes> rows(HERO_ROWS + 3, row);
    Bytes all = Concat(rows);
    // The return value is the number of rows stored, not the number offered: three more than the
    // table holds are passed in. The check on the last row shows that the table was filled to its
    // end.
    EXPECT_EQ(HERO_ROWS, LoadHeroTable(all.data(), (int)all.size()));
    EXPECT_EQ((size_t)HERO_NAME_LEN, strlen(dbHeros[HERO_ROWS - 1].name));

    std::vector<Bytes> enemies(ENEMY_ROWS + 1, EnemyRowBytes(1));
    Bytes e = Concat(enemies);
    EXPECT_EQ(ENEMY_ROWS, LoadEnemyTable(e.data(), (int)e.size()));
    EXPECT_EQ(0, LoadEnemyTable(e.data(), ENEMY_ROW_SIZE - 1));
    // A null pointer gives 0 rows even when the size claims there are bytes.
    EXPECT_EQ(0, LoadEnemyTable(nullptr, 500));
}

TEST_F(TablesTest, MissingOrDamagedFilesLeaveBothTablesEmpty) {
    Bytes good = TableFile(HeroRowBytes(1, "x"));
    Bytes lying = good;                 // entry 4 claims to reach far past the file
    // The offset is 38: 2 bytes ahead of the index, four entries of 8 bytes, then 4 more to reach
    // the second word of entry 4. The 30 byte cut below ends before entry 4's own record, which
    // starts at 34.
    Set32(&lying, 2 + 8 * 4 + 4, 100000);
    Bytes truncated(good.begin(), good.begin() + 30);
    const struct {
        const char* what;
        Bytes file;
        bool write;
    } cases[] = {
        {"no file", {}, false},
        {"empty file", {}, true},
        {"three bytes", {5, 0, 1}, true},
        {"entry 4 empty", TableFile({}), true},
        {"four entries only", MixOf({{}, {}, {}, HeroRowBytes(1, "x")}), true},
        {"entry 4 beyond the end", lying, true},
        {"truncated", truncated, true},
        {"one byte short of a row", TableFile(Bytes(ENEMY_ROW_SIZE - 1, 1)), true},
    };
    for (const auto& c : cases) {
        // Both files go first, so that the case without a file does not find the one written by
        // the case before it. Removing a file that is not there is no error here.
        std::filesystem::remove(root + "/resources-small/play.mot");
        std::filesystem::remove(root + "/resources-small/menu.mot");
        if (c.write) {
            Package("play.mot", c.file);
            Package("menu.mot", c.file);
        }
        dbHeros[0].valid = dbEnemy[0].valid = 9;  // InitHeroInfo must clear old rows
        InitHeroInfo();
        EXPECT_EQ(0, dbHeros[0].valid) << c.what;
        EXPECT_EQ(0, dbEnemy[0].valid) << c.what;
        EXPECT_EQ(0, dbHeros[0].motion) << c.what;
    }
}

// ==================================================================== getters
TEST_F(TablesTest, HeroGettersFollowTheLevelFormulas) {
    Hero(0, 200, 30, 20, 15, 5, 12, 100);
    dbHeros[0].speed = 3;
    dbHeros[0].range = 119;
    // The expected values fit these rules. Health rises by lifeStep for each level above 1: 200 +
    // 3 * 30 = 290 at level 4. attStep counts in tenths with the fraction dropped: 20 + 15 / 10 =
    // 21 at level 2, 35 at level 11. Defence gains 1 after ten full levels, at 11. The attack
    // interval loses 1 for each ten levels begun: 12 at level 0, 11 from 1 to 10, 10 from 11 to
    // 20.
    const struct {
        float (*getter)(int, int);
        const char* name;
        int lv;
        float want;
    } cases[] = {
        {GetHeroMaxHP, "MaxHP", 0, 200},    {GetHeroMaxHP, "MaxHP", 1, 200},
        {GetHeroMaxHP, "MaxHP", 4, 290},    {GetHeroAddHP, "AddHP", 0, 0},
        {GetHeroAddHP, "AddHP", 1, 0},      {GetHeroAddHP, "AddHP", 6, 1.0f},
        {GetHeroMaxMP, "MaxMP", 0, 100},    {GetHeroMaxMP, "MaxMP", 2, 113},
        {GetHeroMaxMP, "MaxMP", 11, 232},   {GetHeroAddMP, "AddMP", 0, 0.5f},
        {GetHeroAddMP, "AddMP", 1, 0.6f},   {GetHeroAtt, "Att", 0, 20},
        {GetHeroAtt, "Att", 2, 21},         {GetHeroAtt, "Att", 11, 35},
        {GetHeroDef, "Def", 0, 5},          {GetHeroDef, "Def", 1, 5},
        {GetHeroDef, "Def", 10, 5},         {GetHeroDef, "Def", 11, 6},
        {GetHeroAttSpd, "AttSpd", 0, 12},   {GetHeroAttSpd, "AttSpd", 1, 11},
        {GetHeroAttSpd, "AttSpd", 10, 11},  {GetHeroAttSpd, "AttSpd", 11, 10},
        {GetHeroAttSpd, "AttSpd", 20, 10},  {GetHeroAttCri, "AttCri", 0, 0},
        {GetHeroAttCri, "AttCri", 3, 6},    {GetHeroSpd, "Spd", 9, 3},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(c.want, c.getter(0, c.lv)) << c.name << " lv " << c.lv;
    // 119 / 40 in whole numbers is 2; 119 is the largest range that still gives 2, so rounding up
    // would show.
    EXPECT_FLOAT_EQ(2, GetHeroRange(0));
    // Kinds outside the table answer 0.
    EXPECT_FLOAT_EQ(0, GetHeroMaxHP(HERO_ROWS, 1));
    EXPECT_FLOAT_EQ(0, GetHeroAddMP(-1, 1));
    EXPECT_EQ(0, GetHeroUnitID(HERO_ROWS));
}

TEST_F(TablesTest, EnemyGettersAndStatePanelValues) {
    dbEnemy[3] = EnemyRow{};
    dbEnemy[3].life = 80;
    dbEnemy[3].att = 9;
    dbEnemy[3].range = 30;
    dbEnemy[3].speed = 4;
    dbEnemy[3].motion = 1203;
    EXPECT_FLOAT_EQ(80, GetEnemyMaxHP(3, 0));
    // Enemy levels count from 0, unlike the hero's: level 0 gives the plain 80, and three levels
    // add 75. Attack goes from 9 to 15 over the same three, and the negative level -2 gives the
    // base value.
    EXPECT_FLOAT_EQ(155, GetEnemyMaxHP(3, 3));
    EXPECT_FLOAT_EQ(9, GetEnemyAtt(3, -2));
    EXPECT_FLOAT_EQ(15, GetEnemyAtt(3, 3));
    EXPECT_FLOAT_EQ(1, GetEnemyRange(3));  // 30 / 40 is 0, at least 1
    dbEnemy[4].range = 100;
    EXPECT_FLOAT_EQ(2, GetEnemyRange(4));
    EXPECT_EQ(1203, GetEnemyUnitID(3));
    // The second argument picks the value: 0 life, 1 attack, 2 range, 3 speed. The index 4 lies
    // past the last of them and answers 0. Life and attack are those of level 3, the same numbers
    // as from the getters above.
    EXPECT_EQ((std::vector<int>{155, 15, 1, 4, 0}),
              (std::vector<int>{GetEnemyState(3, 0, 3), GetEnemyState(3, 1, 3),
                                GetEnemyState(3, 2, 3), GetEnemyState(3, 3, 3),
                                GetEnemyState(3, 4, 3)}));
    EXPECT_EQ(0, GetEnemyState(ENEMY_ROWS, 0, 1));
}

TEST_F(TablesTest, SkinOffsetComesFromTheSideOfTheKind) {
    // Both sides use the same kind number with different offsets, so a lookup in the wrong table
    // gives the wrong number and not a chance match.
    dbHeros[5].skin = 16;
    dbEnemy[5].skin = 32;
    EXPECT_EQ(16, GetKindSkinOffset(0, 5));
    EXPECT_EQ(32, GetKindSkinOffset(1, 5));
    EXPECT_EQ(0, GetKindSkinOffset(0, HERO_ROWS));
    EXPECT_EQ(0, GetKindSkinOffset(1, -1));
}

TEST_F(TablesTest, TextKeysNameKindsThatHaveThem) {
    EXPECT_STREQ("Enemy name 0", GetEnemyName(0));
    EXPECT_STREQ("Enemy info 0", GetEnemyString(0));
    EXPECT_STREQ("Enemy name 36", GetEnemyName(36));
    EXPECT_STREQ("Enemy info 36", GetEnemyString(36));
    // Kind 36 is the last enemy with keys and troop 11 the last with a text. Outside these the
    // answer must be an empty string and not null, which EXPECT_STREQ would reject.
    EXPECT_STREQ("", GetEnemyName(37));
    EXPECT_STREQ("", GetEnemyString(38));
    EXPECT_STREQ("", GetEnemyName(-1));
    EXPECT_STREQ("Troop0", GetHeroString(0));
    EXPECT_STREQ("Troop11", GetHeroString(11));
    EXPECT_STREQ("", GetHeroString(12));
}

// ==================================================================== preload
TEST_F(TablesTest, PreloadTakesTroopsAndStageEnemiesSkippingEmptyKinds) {
    // One small set serves under seven ids. The file for 299 is there as well, so its absence from
    // the result means that it was not kept, not that it failed to load.
    Bytes set = TinySet();
    for (int id : {101, 102, 105, 201, 202, 203, 299})
        Package("avt_" + std::to_string(id) + ".mot", set);
    dbHeros[0].motion = 101;
    dbHeros[1].motion = 102;
    dbHeros[4].motion = 105;
    dbHeros[5].motion = 299;            // beyond the preloaded troop rows
    dbEnemy[0].motion = 299;            // kind 0 is never preloaded
    dbEnemy[1].motion = 201;
    dbEnemy[2].motion = 202;
    dbEnemy[3].motion = 203;
    dbEnemy[4].motion = 0;              // cannot be made
    StageInfo& s = stBattle.stage;
    s.list0Count = 3;
    s.list0[0] = 0;
    s.list0[1] = 1;
    s.list0[2] = 4;
    s.list1Count = 2;
    s.list1[0] = 2;
    s.list1[1] = 1;                     // already loaded: shared
    // The entries after list2[0] are still zero from the reset of stBattle, and kind 0 is skipped,
    // so the oversized count adds no set of its own.
    s.list2Count = 99;                  // more than the list holds: bounded
    s.list2[0] = 3;

    ASSERT_TRUE(LoadAvMot(299) != nullptr);  // an earlier battle's set is released
    LoadHeroAvtMot();
    std::vector<int> ids;
    LoadedSlots(&ids);
    // Hero rows 0, 1 and 4 come first. list0 then adds 201, since its kinds 0 and 4 are skipped;
    // list1 adds 202 and shares 201; list2 adds 203. Had the set loaded beforehand not been
    // released, 299 would show up too.
    EXPECT_EQ((std::vector<int>{101, 102, 105, 201, 202, 203}), ids);
}

// ==================================================================== panel
TEST_F(TablesTest, EnemyPanelDrawsFrameIconsAndNumbers) {
    InitTextureRegistry();
    pDrawLayer = reinterpret_cast<HostLayer*>(&drawLayerStandIn);
    SetZoom(1);
    SetImageAlpha(0);
    mg.screenH = 320;
    memset(imgMenu, 0, sizeof imgMenu);
    memset(imgNum, 0, sizeof imgNum);
    // The first number of each image comes back as the sprite's srcX, so giving it the image's own
    // index, or 400 plus the digit, lets the test tell from the display list which image was
    // drawn.
    for (int i = 73; i <= 77; i++) imgMenu[i] = _IMAGE{i, 0, 10, 10, 0, 1, 1};
    for (int d = 0; d < 10; d++) imgNum[40 + d] = _IMAGE{400 + d, 0, 6, 8, 0, 1, 1};
    dbEnemy[2].life = 10;
    dbEnemy[2].att = 3;
    // Shown as 2, because the panel prints the range divided by 40.
    dbEnemy[2].range = 80;
    dbEnemy[2].speed = 7;
    // Empties the list so that the records read back come from the panel alone.
    EngClearDisplayList();
    DrawEnemyState(20, 30, 2, -4);  // a negative level counts as 0

    int n = 0;
    const EngRecord* r = EngGetDisplayList(&n);
    std::vector<int> src;
    std::vector<float> xs, ys;
    for (int i = 0; i < n; i++)
        if (r[i].kind == ENG_REC_SPRITE) {
            src.push_back((int)r[i].sprite.srcX);
            xs.push_back(r[i].sprite.x);
            // Sprites are stored with y counted from the bottom; subtracting from the screen
            // height of 320 gives back the panel's downward y.
            ys.push_back(320 - r[i].sprite.y);
        }
    // Frame; then per row its icon and digits: 10, 3, 2, 7.
    EXPECT_EQ((std::vector<int>{73, 74, 401, 400, 75, 403, 76, 402, 77, 407}), src);
    // Relative to the panel's x of 20, the icons stand 56 to the right and the numbers 76. Digits
    // advance by 5, so the 0 of 10 stands at 101, although the digit images are 6 wide.
    EXPECT_EQ((std::vector<float>{20, 76, 96, 101, 76, 96, 76, 96, 76, 96}), xs);
    // The rows are 14 apart, starting at the panel's own y of 30; the first row has four sprites
    // at that height: frame, icon and two digits.
    EXPECT_EQ((std::vector<float>{30, 30, 30, 30, 44, 44, 58, 58, 72, 72}), ys);
}
