// progress_test.cpp - the progress record: number cells and their limits, the new
// game's progress, the copies to and from the saved record, the skill and troop
// slots with their copied skill records, the troop getters, and the statistics
// record's counters at their file indexes.
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <vector>

#include "actors/avatar.h"
#include "actors/motion.h"
#include "actors/player.h"
#include "actors/tables.h"
#include "actors/unit.h"
#include "battle/magic.h"
#include "progression/progress.h"
#include "resources/save.h"
#include "support/test_support.h"

namespace {
// Drives the progress code through its setters, adders and getters, then looks at the globals
// behind them as raw bytes. Before each test the fixture zeroes dtm, the live record, gvm, the
// image of the save file, and the copied skill records in SlotSkill. Values travel from dtm to gvm
// through PostData and back through SetData, and the tests check both the values and their byte
// offsets. SkillSlotTest adds a champion with its own skill records, since slot changes copy
// records out of the champion's motion set.
class ProgressTest : public HalvoranTest {
protected:
    void SetUp() override {
        HalvoranTest::SetUp();
        dtm = ProgressRecord{};
        gvm = SaveGameRecord{};
        memset(SlotSkill, 0, sizeof SlotSkill);
    }
};

// The offset counts bytes from the start of gvm. Copying four bytes avoids an aliased or
// misaligned read, and the value comes in the host's byte order.
int32_t GvmInt(size_t offset) {
    int32_t v;
    memcpy(&v, (const uint8_t*)&gvm + offset, 4);
    return v;
}

// The index counts 4-byte words, not bytes: word 3586 lies at byte 14344 of playRec.
int32_t RecWord(int index) {
    int32_t v;
    memcpy(&v, (const uint8_t*)&playRec + 4 * index, 4);
    return v;
}

std::vector<int> SkillSlots() {
    std::vector<int> v;
    for (int i = 0; i < SKILL_SLOTS_USED; i++) v.push_back(GetData_SkillSlot(i));
    return v;
}

std::vector<int> TroopSlots() {
    std::vector<int> v;
    for (int i = 0; i < TROOP_SLOTS_USED; i++) v.push_back(GetData_TroopSlot(i));
    return v;
}

// Writes the cells directly, past the checks of InsertSkillSlot, and leaves SlotSkill as it was.
// The copied records match again after UpdateSkillSlot, or after an insert or delete that
// refreshes them.
void PutSkillSlots(const std::vector<int>& v) {
    for (size_t i = 0; i < v.size(); i++) SetData_SkillSlot((int)i, v[i]);
}
}  // namespace

// ==================================================================== number cells
TEST_F(ProgressTest, CellsHoldDecimalTextWithinTheirWidth) {
    struct Case {
        int size;
        int64_t value;
        const char* text;
    };
    // A number cell holds seven characters and the terminator. The minus sign takes one of them,
    // so the low limit has six digits: 9999999 fits but -1000000 is held at -999999. The gold cell
    // is limited by value instead: 5000000000 has ten digits like 2147483647, yet is cut to the
    // int32 maximum.
    const Case cases[] = {
        {NUM_CELL, 0, "0"},
        {NUM_CELL, 42, "42"},
        {NUM_CELL, -999999, "-999999"},
        {NUM_CELL, 9999999, "9999999"},
        {NUM_CELL, 10000000, "9999999"},     // eight digits do not fit: held at the limit
        {NUM_CELL, -1000000, "-999999"},
        {GOLD_CELL, 2147483647, "2147483647"},
        {GOLD_CELL, 5000000000LL, "2147483647"},
    };
    for (const Case& c : cases) {
        char cell[GOLD_CELL + 1];
        memset(cell, 'x', sizeof cell);
        SetNumCell(cell, c.size, c.value);
        EXPECT_STREQ(c.text, cell) << c.value;
        EXPECT_EQ('x', cell[c.size]) << "wrote past the cell for " << c.value;
        EXPECT_EQ(atoll(c.text), GetNumCell(cell, c.size));
    }

    char empty[NUM_CELL] = {};
    EXPECT_EQ(0, GetNumCell(empty, NUM_CELL));
    const char unterminated[NUM_CELL] = {'1', '2', '3', '4', '5', '6', '7', '8'};
    EXPECT_EQ(12345678, GetNumCell(unterminated, NUM_CELL));  // reads no further than the cell
}

TEST_F(ProgressTest, OnlyTheGoldAdderClampsAtZero) {
    AddData_TotalGold(300);
    AddData_TotalGold(-500);
    EXPECT_EQ(0, GetData_TotalGold());
    // The sum is 4000000000, beyond int32, so it has to be formed in a wider type before it is
    // limited.
    AddData_TotalGold(2000000000);
    AddData_TotalGold(2000000000);
    EXPECT_EQ(2147483647, GetData_TotalGold());  // the gold cell keeps any int32, no wrap

    AddData_ItemInven(3, -1);
    EXPECT_EQ(-1, GetData_ItemInven(3));
    SetData_SkillLevel(7, 2);
    AddData_SkillLevel(7, -5);
    EXPECT_EQ(-3, GetData_SkillLevel(7));
    AddData_TroopLevel(9, 4);
    EXPECT_EQ(4, GetData_TroopLevel(9));

    SetData_ItemInven(0, 123456789);  // too wide: held at the limit, the next cell untouched
    EXPECT_EQ(9999999, GetData_ItemInven(0));
    // Compared as text because an empty cell and a cell holding "0" both read back as 0.
    EXPECT_STREQ("", dtm.itemInven[1]);
}

TEST_F(ProgressTest, StageValuesAndTheWorldTotal) {
    SetData_StageClearStar(1, 0, 1);
    SetData_StageClearStar(1, 5, 250);
    SetData_StageClearStar(1, 31, 1);
    SetData_StageClearStar(2, 5, 999);  // another world
    EXPECT_EQ(250, GetData_StageClearStar(1, 5));
    EXPECT_EQ(252, GetData_StageTotalScore(1));
    // Outside the table: nothing read or written.
    SetData_StageClearStar(16, 0, 7);
    SetData_StageClearStar(1, 32, 7);
    EXPECT_EQ(0, GetData_StageClearStar(16, 0));
    EXPECT_EQ(0, GetData_StageClearStar(-1, 3));
    EXPECT_EQ(252, GetData_StageTotalScore(1));
}

// ==================================================================== new game
TEST_F(ProgressTest, ANewGameStartsWithTheStatSkillsAndTheHeroTroops) {
    // Put in first so the zeros checked below prove a reset rather than a record that was empty
    // already.
    SetData_StageClearStar(1, 3, 500);
    AddData_TotalGold(900);
    InitPlayerSlots();  // the champion's slot set-up is the new game's progress
    EXPECT_EQ(1, dtm.worldIndex);
    EXPECT_EQ(0, dtm.stageIndex);
    EXPECT_EQ(0, GetData_TotalGold());
    EXPECT_EQ(0, GetData_StageTotalScore(1));
    for (int i = 0; i < DTM_SKILLS; i++) EXPECT_EQ(i < 4 ? 1 : 0, GetData_SkillLevel(i)) << i;
    for (int k = 0; k < DTM_TROOPS; k++)
        EXPECT_EQ(k >= 8 && k <= 11 ? 1 : 0, GetData_TroopLevel(k)) << k;
    // An empty skill or troop slot is -1 because troop kind 0 is a real entry; an empty item slot
    // is 0.
    for (int i = 0; i < DTM_SLOTS; i++) {
        EXPECT_EQ(-1, GetData_SkillSlot(i));
        EXPECT_EQ(-1, GetData_TroopSlot(i));
        EXPECT_EQ(0, GetData_ItemSlot(i));
    }
    EXPECT_EQ(1, IsEmptySkillSlot());
    EXPECT_EQ(1, IsEmptyTroopSlot());
    EXPECT_EQ(-1, GetPlayerSlotSkill(0));
}

// ==================================================================== saved record
TEST_F(ProgressTest, PostDataThenSetDataGivesBackTheRecord) {
    dtm.worldIndex = 1;
    dtm.stageLevel = 3;
    dtm.stageIndex = 17;
    dtm.heroIndex = 12;
    dtm.troopSkillLevel = 2;
    // The value names its cell: world 2, stage 9 holds 2009, which is read back by offset below.
    for (int w = 0; w < DTM_WORLDS; w++)
        for (int s = 0; s < DTM_STAGES; s++) SetData_StageClearStar(w, s, w * 1000 + s);
    AddData_TotalGold(1000);
    // The top skill, 31, gets 217, still below 256: the file keeps one byte for each level, so
    // larger values would not come back whole.
    for (int i = 0; i < DTM_SKILLS; i++) SetData_SkillLevel(i, i * 7);
    // The levels run 1..21 and avoid 0, since SetData raises a hero troop stored as 0 to 1 and the
    // records would then differ.
    for (int k = 0; k < DTM_TROOPS; k++) SetData_TroopLevel(k, k % 21 + 1);
    for (int i = 0; i < DTM_SLOTS; i++) {
        SetData_SkillSlot(i, i < 5 ? i + 4 : -1);
        SetData_TroopSlot(i, i < 5 ? 11 - i : -1);
        SetData_ItemSlot(i, i < 3 ? i + 1 : 0);
    }
    for (int i = 0; i < DTM_ITEMS; i++) SetData_ItemInven(i, i - 2);
    for (int i = 0; i < 16; i++) {
        dtm.reservedA[i] = (uint8_t)(i + 1);
        dtm.reservedB[i] = (uint8_t)(40 + i);
    }
    for (int i = 0; i < 64; i++) dtm.reservedC[i] = (uint8_t)(100 + i);
    for (int i = 0; i < DTM_TUTORIALS; i++) dtm.tutorialDone[i] = (uint8_t)(i % 3);
    dtm.lastFloor = 23;
    dtm.dailyDay = 6;
    dtm.dailyClaimedDay = 5;
    dtm.dailyClaimTime = 1700000000;
    const ProgressRecord before = dtm;

    memset(&gvm, 0xee, sizeof gvm);  // PostData starts from a zeroed record
    PostData();
    EXPECT_EQ(1, GvmInt(0));
    EXPECT_EQ(17, GvmInt(4));  // the stage index comes before the stage level in the file
    EXPECT_EQ(3, GvmInt(8));
    // Stage values start at byte 12, with 128 bytes for each world and 4 for each stage: 12 + 256
    // + 36 = 304.
    EXPECT_EQ(2 * 1000 + 9, GvmInt(12 + 2 * 128 + 9 * 4));
    EXPECT_EQ(1000, GvmInt(2060));
    EXPECT_EQ(12, GvmInt(2064));
    EXPECT_EQ(2, GvmInt(2068));
    EXPECT_EQ(31 * 7 % 256, ((const uint8_t*)&gvm)[2072 + 31]);  // levels as their low byte
    EXPECT_EQ(8, GvmInt(2232 + 4 * 3));
    EXPECT_EQ(-2, GvmInt(2296));
    EXPECT_EQ(3, GvmInt(3320 + 4 * 2));
    EXPECT_EQ(2, ((const uint8_t*)&gvm)[3384 + 254]);
    // The flags end at byte 3638. These gap bytes would still read 0xee if PostData wrote over the
    // old record without zeroing it.
    for (int b = 3639; b < 3644; b++) EXPECT_EQ(0, ((const uint8_t*)&gvm)[b]) << b;
    EXPECT_EQ(100 + 63, ((const uint8_t*)&gvm)[3676 + 63]);
    EXPECT_EQ(23, GvmInt(3740));
    EXPECT_EQ(1700000000, GvmInt(3752));

    dtm = ProgressRecord{};
    SetData();
    // A byte comparison, so the number cells must agree in the bytes after their terminators as
    // well.
    EXPECT_EQ(0, memcmp(&before, &dtm, sizeof dtm));
    EXPECT_EQ(17, GetData_StageIndex());
    EXPECT_EQ(3, GetData_StageLevel());
}

TEST_F(ProgressTest, SetDataClearsFirstAndRepairsWhatTheFileCannotHold) {
    SetData_ItemInven(200, 5);  // stale progress must not survive a load
    dtm.tutorialDone[7] = 1;
    gvm.totalGold = -40;
    gvm.skillLevel[5] = 200;    // unsigned byte
    // Kind 8 is lifted to level 1, the new game's value. Kind 10 keeps its 3, and 12, outside
    // 8..11, keeps its 0.
    gvm.troopLevel[8] = 0;      // a hero troop not hired in the file
    gvm.troopLevel[10] = 3;
    gvm.troopLevel[12] = 0;
    gvm.itemSlot[0] = 4;
    SetData();
    EXPECT_EQ(0, GetData_TotalGold());
    EXPECT_EQ(200, GetData_SkillLevel(5));
    EXPECT_EQ(1, GetData_TroopLevel(8));
    EXPECT_EQ(3, GetData_TroopLevel(10));
    EXPECT_EQ(0, GetData_TroopLevel(12));
    EXPECT_EQ(0, GetData_ItemInven(200));
    EXPECT_EQ(0, dtm.tutorialDone[7]);
    EXPECT_EQ(4, GetData_ItemSlot(0));
}

// ==================================================================== skill slots
// A champion whose motion set holds skill records 0..19, each marked with its number.
class SkillSlotTest : public ProgressTest {
protected:
    // FIRST_SKILL is not 0, so a copy that forgot the champion's base would take the wrong record:
    // skill 5 lives in record 3 + 5 = 8. The largest skill tried, 9, would need record 12, within
    // the 20.
    enum { RECORDS = 20, FIRST_SKILL = 3, MARK = 100 };
    void SetUp() override {
        ProgressTest::SetUp();
        records.assign(RECORDS * SKILL_REC_SIZE, 0);
        for (int i = 0; i < RECORDS; i++) {
            records[i * SKILL_REC_SIZE + MARK] = (uint8_t)i;
            records[i * SKILL_REC_SIZE + SKILL_SPIRIT] = (uint8_t)(10 + i);
        }
        set = AvtMot{};
        set.loaded = 1;
        // Entry 4 is where the slot code looks for the skill records. The set borrows the vector's
        // memory, so records must not be resized from here on.
        set.mot.entry[4].data = records.data();
        set.mot.entry[4].size = (int32_t)records.size();
        champ = Unit{};
        champ.avt.motSet = &set;
        champ.avt.skillNo = FIRST_SKILL;
        pm.champion = &champ;
        InitHeroSlotAll();
    }
    void TearDown() override {
        // champ, set and records die with the fixture, so the global and the borrowed pointer are
        // cleared before they do.
        pm.champion = nullptr;
        set.mot.entry[4].data = nullptr;
        ProgressTest::TearDown();
    }
    // The record number copied into SlotSkill entry i, -1 for a zero entry.
    int Copied(int i) {
        const SkillRec* r = GetSKillSlot(i);
        SkillRec zero = {};
        // Record 0 would not be mistaken for an empty entry: its mark is 0 but its spirit is 10.
        if (memcmp(r, &zero, sizeof zero) == 0) return -1;
        return r->data[MARK];
    }
    std::vector<uint8_t> records;
    AvtMot set;
    Unit champ;
};

TEST_F(SkillSlotTest, InsertRefusesTheStatSkillsDoublesAndAFullSet) {
    InsertSkillSlot(2);
    EXPECT_EQ(1, IsEmptySkillSlot());
    InsertSkillSlot(5);
    InsertSkillSlot(5);
    EXPECT_EQ((std::vector<int>{5, -1, -1, -1, -1}), SkillSlots());
    EXPECT_EQ(FIRST_SKILL + 5, Copied(0));
    EXPECT_EQ(10 + FIRST_SKILL + 5, GetSkillSlotMP(0));

    PutSkillSlots({4, 5, 6, 7, 8});
    InsertSkillSlot(9);
    EXPECT_EQ((std::vector<int>{4, 5, 6, 7, 8}), SkillSlots());
    EXPECT_EQ(0, IsSkillSlot(9));
    EXPECT_EQ(FIRST_SKILL + 8, Copied(4));  // a full set still refreshes the records
    EXPECT_EQ(-1, GetData_SkillSlot(5));   // cells 5..15 are never used
}

TEST_F(SkillSlotTest, DeletePacksTheSlotsAndTheirRecords) {
    PutSkillSlots({4, 5, 6, -1, -1});
    // Brings entry 2 to record 9 first, so the delete has a stale copy to clear.
    UpdateSkillSlot();
    // The argument is a slot position, not a skill number: position 0 holds skill 4.
    DelSkillSlot(0);
    EXPECT_EQ((std::vector<int>{5, 6, -1, -1, -1}), SkillSlots());
    EXPECT_EQ(FIRST_SKILL + 5, Copied(0));
    EXPECT_EQ(FIRST_SKILL + 6, Copied(1));
    for (int i = 2; i < 5; i++) EXPECT_EQ(-1, Copied(i)) << i;

    PutSkillSlots({4, 5, 6, 7, 8});
    DelSkillSlot(2);
    EXPECT_EQ((std::vector<int>{4, 5, 7, 8, -1}), SkillSlots());
    EXPECT_EQ(FIRST_SKILL + 8, Copied(3));
    EXPECT_EQ(GetData_SkillSlot(1), GetPlayerSlotSkill(1));  // what the champion reads
}

TEST_F(SkillSlotTest, RecordsStayEmptyWithoutAChampion) {
    // Without a champion there is no motion set to copy from; the slot is still taken, only its
    // record stays zero.
    pm.champion = nullptr;
    InsertSkillSlot(6);
    EXPECT_EQ(6, GetData_SkillSlot(0));
    EXPECT_EQ(-1, Copied(0));
    EXPECT_EQ(0, GetSkillSlotMP(0));
    EXPECT_EQ(-1, Copied(99));  // outside: a zero record, not a stray pointer
}

// ==================================================================== troop slots
TEST_F(ProgressTest, TroopSlotsTakeAnyKindOnceAndStayPacked) {
    InitHeroSlotAll();
    InsertTroopSlot(0);
    InsertTroopSlot(9);
    InsertTroopSlot(0);
    InsertTroopSlot(3);
    EXPECT_EQ((std::vector<int>{0, 9, 3, -1, -1}), TroopSlots());
    EXPECT_EQ(1, GetTroopSlotIndex(9));
    EXPECT_EQ(-1, GetTroopSlotIndex(4));
    EXPECT_EQ(1, IsTroopSlot(0));
    InsertTroopSlot(4);
    InsertTroopSlot(5);
    InsertTroopSlot(6);  // no sixth slot
    EXPECT_EQ((std::vector<int>{0, 9, 3, 4, 5}), TroopSlots());
    // Positions shift after each delete: removing 0 leaves 9, 3, 4, 5, so position 2 now holds
    // kind 4.
    DelTroopSlot(0);
    DelTroopSlot(2);
    EXPECT_EQ((std::vector<int>{9, 3, 5, -1, -1}), TroopSlots());
    EXPECT_EQ(0, IsEmptyTroopSlot());
    for (int i = 0; i < 3; i++) DelTroopSlot(0);
    EXPECT_EQ(1, IsEmptyTroopSlot());
}

// ==================================================================== troop getters
TEST_F(ProgressTest, TroopGettersReadTheHeroTableAndTheLevels) {
    for (int k = 0; k < 12; k++) {
        dbHeros[k] = HeroRow{};
        dbHeros[k].valid = 1;
        snprintf(dbHeros[k].name, sizeof dbHeros[k].name, "Troop name %d", k);
        dbHeros[k].price = 100;
        dbHeros[k].troopType = k % 4;
        dbHeros[k].spirit = 30 + k;
        dbHeros[k].callDelay = 5 + k;
    }
    // Each level adds a quarter of the base price: 100 + 19 * 25 = 575. A negative level is priced
    // as level 0.
    const struct {
        int level, gold;
    } prices[] = {{0, 100}, {1, 125}, {4, 200}, {19, 575}, {-2, 100}};
    for (const auto& p : prices) {
        SetData_TroopLevel(2, p.level);
        EXPECT_EQ(p.gold, GetTroopGold(2)) << "level " << p.level;
    }
    EXPECT_EQ(-2, GetTroopLevel(2));
    EXPECT_EQ(0, GetTroopLevel(-1));
    EXPECT_EQ(20, GetTroopMaxLevel(0));
    EXPECT_EQ(0, GetTroopMaxLevel(-1));
    EXPECT_EQ(3, GetTroopType(7));
    EXPECT_EQ(37, GetTroopUseMP(7));
    EXPECT_EQ(12, GetTroopDelay(7));
    EXPECT_STREQ("Troop name 7", GetTroopName(7));  // key text until a strings file says more
    EXPECT_STREQ("", GetTroopName(70));
    // Kind 3 has no predecessor. Kind 5 depends on the kind four below it, 1, and kind 4 asks for
    // level 6 of its own.
    EXPECT_EQ(0, GetPreTroopLevel(3));
    EXPECT_EQ(6, GetPreTroopLevel(4));
    EXPECT_STREQ("None", GetPreTroopName(3));
    EXPECT_STREQ("Troop name 1", GetPreTroopName(5));
}

// ==================================================================== statistics
TEST_F(ProgressTest, FailsCountPerStageAndInTotalAtTheirFileIndexes) {
    dtm.worldIndex = 1;
    dtm.stageIndex = 4;
    Record_Fail();
    Record_Fail();
    // Word 0 is the launch count, followed by seven words for each stage, 32 stages to a world: 1
    // + 36 * 7 = 253.
    const int stage = 1 + (1 * 32 + 4) * 7;
    EXPECT_EQ(2, RecWord(stage + 4));  // fail count
    EXPECT_EQ(2, RecWord(stage + 5));  // fail streak
    EXPECT_EQ(2, RecWord(stage + 6));  // best fail streak
    for (int r = 0; r < 4; r++) EXPECT_EQ(0, RecWord(stage + r));
    // The 16 * 32 stage blocks end at word 3584; these are the totals after them.
    EXPECT_EQ(2, RecWord(3586));
    EXPECT_EQ(2, RecWord(3589));
    EXPECT_EQ(2, RecWord(3590));

    playRec.failStreak = 0;  // the best streak keeps its maximum
    Record_Fail();
    EXPECT_EQ(1, RecWord(3589));
    EXPECT_EQ(2, RecWord(3590));

    Record_Kill(3);
    Record_Dead(8);
    Record_Dead(9);
    EXPECT_EQ(1, RecWord(3603));
    EXPECT_EQ(2, RecWord(3608));

    dtm.worldIndex = 40;  // a world outside the table counts only the totals
    Record_Fail();
    EXPECT_EQ(4, RecWord(3586));
}

// A statistics file may hold any counts: a counter at the top of the int range
// stays there, and a clock with fields out of their range rolls over.
TEST_F(ProgressTest, CountersFromTheFileStopAtTheTopAndClocksRollOver) {
    dtm.worldIndex = 1;
    dtm.stageIndex = 4;
    StageStats& st = playRec.stageStats[1][4];
    st.failCount = st.failStreak = INT32_MAX;
    playRec.totalFails = playRec.failStreak = playRec.totalKills = playRec.totalDeaths = INT32_MAX;
    // Adding one would overflow, so the full counters hold their value; the best streak is still
    // raised to the full one.
    Record_Fail();
    Record_Kill(0);
    Record_Dead(0);
    EXPECT_EQ(INT32_MAX, st.failCount);
    EXPECT_EQ(INT32_MAX, st.bestFailStreak);
    EXPECT_EQ(INT32_MAX, playRec.totalFails);
    EXPECT_EQ(INT32_MAX, playRec.totalKills);
    EXPECT_EQ(INT32_MAX, playRec.totalDeaths);

    // A field outside its range carries once and returns to 0, whatever its size: 900 seconds give
    // one minute, not fifteen. Minutes -3 and seconds -7 also carry, making one hour. Hours at the
    // top stay there.
    struct Case {
        PlayClock before, after;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 1}},        {{0, 0, 59}, {0, 1, 0}},           {{0, 59, 59}, {1, 0, 0}},
        {{0, 0, 900}, {0, 1, 0}},      {{0, -3, -7}, {1, 0, 0}},          {{INT32_MAX, 59, 59}, {INT32_MAX, 0, 0}},
    };
    for (const Case& c : cases) {
        PlayClock t = c.before;
        AddPlayClockSecond(&t);
        EXPECT_EQ(c.after.hours, t.hours);
        EXPECT_EQ(c.after.minutes, t.minutes);
        EXPECT_EQ(c.after.seconds, t.seconds);
    }
}

TEST_F(ProgressTest, InitRecordCountsTheLaunchAndStartsTheSessionClock) {
    playRec.sessionTime = PlayClock{1, 2, 3};
    InitRecord();
    EXPECT_EQ(1, RecWord(0));
    EXPECT_EQ(0, RecWord(3597));
    EXPECT_EQ(0, RecWord(3599));
}
