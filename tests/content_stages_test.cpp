// content_stages_test.cpp - the stage table writer against the game's reader: the
// design file of world 1 encodes into records the battle can play, every field
// lands where the reader looks for it, and bad rows are refused with their line.
#include <limits.h>
#include <stdint.h>
#include <string.h>
#include <unistd.h>

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/stage.h"
#include "writer/stagewriter.h"

namespace {

// content/data/stages.txt of the source tree: the tests run from <build>/tests.
std::string DesignFile() {
#ifdef HALVORAN_CONTENT_DIR
    // The configured content directory is tried first; if the file cannot be read there, the
    // search falls through to the path relative to the test binary.
    std::string design = std::string(HALVORAN_CONTENT_DIR) + "/data/stages.txt";
    if (access(design.c_str(), R_OK) == 0) return design;
#endif
    char exe[PATH_MAX];
    // readlink writes no terminating zero, so one byte is held back for the one stored at exe[n].
    // A result of zero or less means the path is unknown and nothing can be derived from it.
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return "";
    exe[n] = 0;
    std::string dir(exe);
    // Cutting at the last slash drops the binary's name: /src/build/tests/t becomes
    // /src/build/tests, and two levels up is /src. This fallback therefore needs the build
    // directory to sit directly in the source tree.
    dir = dir.substr(0, dir.rfind('/'));
    std::string path = dir + "/../../content/data/stages.txt";
    // An empty string means no readable design file, which makes the caller skip its test instead
    // of failing it.
    return access(path.c_str(), R_OK) == 0 ? path : "";
}

const char* const kColumnsLine =
    "columns stage type width towerRange gateLife champBase timeLimit waves list0Waves "
    "champStep list0 list1Interval list1 rushMode rushMark rushInterval list2 boss goldBudget reward\n";

// Values are kept as the text of the file, so that malformed ones such as "12x" or "0,,1" can be
// expressed too.
struct Field {
    const char* column;
    const char* value;
};

// One row of record `stage` in the order of kColumnsLine: a small defense stage with
// the given fields replaced.
std::string Row(int stage, const std::vector<Field>& changes) {
    // The defaults form a valid row: 4 waves are all covered by list 0, so list 1 may be empty,
    // and rush mode 0 needs no list 2. A case then only has to change what it wants refused.
    std::vector<Field> row = {
        {"type", "defense"}, {"width", "960"}, {"towerRange", "0"}, {"gateLife", "-"},
        {"champBase", "-"}, {"timeLimit", "-"}, {"waves", "4"}, {"list0Waves", "4"},
        {"champStep", "-"}, {"list0", "0,1"}, {"list1Interval", "-"}, {"list1", "-"},
        {"rushMode", "0"}, {"rushMark", "0"}, {"rushInterval", "0"}, {"list2", "-"},
        {"boss", "0"}, {"goldBudget", "10"}, {"reward", "100"}};
    // Replacement goes by column name. A name that matches no column changes nothing, and of two
    // changes to one column the later wins.
    for (const Field& c : changes)
        for (Field& f : row)
            if (strcmp(f.column, c.column) == 0) f.value = c.value;
    std::string s = std::to_string(stage);
    for (const Field& f : row) s += std::string(" ") + f.value;
    return s + " \"a note\"\n";
}

// Kinds count from 0, so 0 is a real foe inside a list, whereas a boss field of 0 stands for no
// boss.
bool InKinds(int kind) { return kind >= 0 && kind < STAGE_WRITE_KINDS; }

}  // namespace

// The design file as the battle reads it: 32 records, all four battle types, every
// foe of the enemy table met on the way, and the endless mode fed by the stages.
TEST(StageTableData, WorldOneLoadsAsTheBattleReadsIt) {
    std::string path = DesignFile();
    if (path.empty()) GTEST_SKIP() << "content/data/stages.txt not beside the build";
    Bytes entry;
    std::string error;
    ASSERT_EQ(LoadStageTableData(path, &entry, &error), 32) << error;
    ASSERT_EQ(entry.size(), 32u * STAGE_RECORD_SIZE);
    for (int i = 0; i < 32; i++)
        for (int b = 0; b < 64; b++) ASSERT_EQ(entry[i * STAGE_RECORD_SIZE + b], 0) << "record " << i;
    // This fills the global g_dbStage, which the checks below read, so it has to come before them.
    ASSERT_EQ(LoadStageTable(entry.data(), (int)entry.size()), 32);

    std::set<int> types, met;
    for (int i = 0; i < 32; i++) {
        const StageInfo& s = g_dbStage[i];
        SCOPED_TRACE("record " + std::to_string(i));
        types.insert(s.battleType);
        EXPECT_GE(s.mapWidth, STAGE_MIN_MAP_WIDTH);
        EXPECT_TRUE(s.towerRange >= 0 && s.towerRange <= 3);
        const int counts[3] = {s.list0Count, s.list1Count, s.list2Count};
        const uint8_t* lists[3] = {s.list0, s.list1, s.list2};
        for (int l = 0; l < 3; l++)
            for (int k = 0; k < counts[l]; k++) {
                EXPECT_TRUE(InKinds(lists[l][k])) << "list " << l << " kind " << (int)lists[l][k];
                // Record 31 is the endless mode and is left out, so a kind found only there does
                // not count as met in the stages.
                if (i <= 30) met.insert(lists[l][k]);
            }
        EXPECT_TRUE(s.bossKind == 0 || InKinds(s.bossKind));
        if (i <= 30 && s.bossKind > 0) met.insert(s.bossKind);
        if (s.battleType == BATTLE_CHAMPION) {
            EXPECT_GT(s.bossKind, 0) << "a champion battle is won by killing the boss";
            EXPECT_EQ(s.mapWidth % STAGE_MIN_MAP_WIDTH, 0) << "one champion level per screen";
            EXPECT_GT(s.timeLimit, 0);
        }
        if (s.battleType == BATTLE_ATTACK) {
            EXPECT_GT(s.gateLife, 0);
        }
        if (s.battleType == BATTLE_DEFENSE || s.battleType == BATTLE_ATTACK) {
            EXPECT_GT(s.waveTotal, 0);
            // Waves beyond those list 0 covers need foes from list 1: 4 waves with list0Waves 4
            // need none, 6 waves do.
            EXPECT_TRUE(s.waveTotal <= s.list0Waves || s.list1Count > 0);
            EXPECT_TRUE(s.rushMode == 0 || s.list2Count > 0);
        }
    }
    EXPECT_EQ(types, (std::set<int>{BATTLE_DEFENSE, BATTLE_CHAMPION, BATTLE_ATTACK, BATTLE_INFINITY}));
    EXPECT_EQ(g_dbStage[0].battleType, BATTLE_DEFENSE) << "the training stage";
    EXPECT_EQ(g_dbStage[31].battleType, BATTLE_INFINITY) << "stage 31 is the endless mode";
    // Comparing sizes is enough because each kind put into the set is also checked to be in range.
    EXPECT_EQ((int)met.size(), STAGE_WRITE_KINDS) << "every enemy kind appears in stages 0..30";

    // Endless floors: a boss from records 0..29 on every floor, foes from list 0
    // of record (floor mod 30) + 1.
    for (int floor = 1; floor <= 31; floor++) {
        // The boss lands in the global stBattle. Floors 29, 30 and 31 take their foes from records
        // 30, 1 and 2, so the loop covers the whole cycle and its wrap.
        GetInfinityBoss(floor);
        EXPECT_GT(stBattle.infinityBossKind, 0) << "floor " << floor;
        EXPECT_GT(g_dbStage[floor % 30 + 1].list0Count, 0) << "floor " << floor;
    }
}

// Every column reaches its own offset, whatever the order of the columns line.
TEST(StageTableData, EachColumnLandsAtItsField) {
    // The columns run backwards after the stage number. Apart from rushMode and towerRange, both
    // 2, the single numbers all differ, so a value landing in the wrong field shows up.
    std::string text =
        "columns stage reward goldBudget boss list2 rushInterval rushMark rushMode list1 "
        "list1Interval list0 champStep list0Waves waves timeLimit champBase gateLife towerRange "
        "width type\n"
        "# a comment line\n"
        "0 12 11 10 9,38 8 7 2 4,5,6,7,8,9,10,11 6 1,2,3,4,5,6,7,8,9,10,11,12 4 3 9 66 5 777 2 "
        "1234 attack \"every field\"\n";
    Bytes entry;
    std::string error;
    ASSERT_EQ(MakeStageTable(text, "t.txt", &entry, &error), 1) << error;
    ASSERT_EQ(LoadStageTable(entry.data(), (int)entry.size()), 1);
    const StageInfo& s = g_dbStage[0];
    EXPECT_EQ(s.battleType, BATTLE_ATTACK);
    EXPECT_EQ(s.mapWidth, 1234);
    EXPECT_EQ(s.towerRange, 2);
    EXPECT_EQ(s.gateLife, 777);
    EXPECT_EQ(s.championBase, 5);
    EXPECT_EQ(s.timeLimit, 66);
    EXPECT_EQ(s.waveTotal, 9);
    EXPECT_EQ(s.list0Waves, 3);
    EXPECT_EQ(s.championStep, 4);
    EXPECT_EQ(s.list1Interval, 6);
    EXPECT_EQ(s.rushMode, 2);
    EXPECT_EQ(s.rushMark, 7);
    EXPECT_EQ(s.rushInterval, 8);
    EXPECT_EQ(s.bossKind, 10);
    EXPECT_EQ(s.goldDrop, 11);
    EXPECT_EQ(s.clearReward, 12);
    // Twelve kinds here and eight in list 1 are the longest lists accepted; the refusal cases
    // below try 13 and 9.
    ASSERT_EQ(s.list0Count, 12);
    for (int k = 0; k < 12; k++) EXPECT_EQ(s.list0[k], k + 1);
    ASSERT_EQ(s.list1Count, 8);
    for (int k = 0; k < 8; k++) EXPECT_EQ(s.list1[k], k + 4);
    ASSERT_EQ(s.list2Count, 2);
    EXPECT_EQ(s.list2[0], 9);
    EXPECT_EQ(s.list2[1], 38);
    // The slot after the last listed kind reads as zero.
    EXPECT_EQ(s.list2[2], 0);
}

// A bad value is refused with the file and the line of its row, and nothing is encoded.
TEST(StageTableData, RefusesBadRowsWithTheirLine) {
    struct Case {
        std::vector<Field> changes;
        const char* says;
    };
    // Some cases change several fields so that only the intended rule is broken: nine kinds in
    // list 1 come with 6 waves and an interval, and the champion gets a time limit so that its
    // missing boss is what is refused.
    const Case cases[] = {
        {{{"list0", "0,39"}}, "enemy kind 39"},
        {{{"list0", "0,1,2,3,4,5,6,7,8,9,10,11,12"}}, "13 kinds"},
        {{{"list1", "0,1,2,3,4,5,6,7,8"}, {"waves", "6"}, {"list1Interval", "5"}}, "9 kinds"},
        {{{"list2", "0,1,2,3,4,5,6,7,8"}, {"rushMode", "1"}}, "9 kinds"},
        {{{"list0", "0,,1"}}, "list0"},
        {{{"width", "479"}}, "width"},
        {{{"towerRange", "4"}}, "towerRange"},
        {{{"boss", "39"}}, "boss"},
        {{{"rushMode", "3"}}, "rushMode"},
        {{{"goldBudget", "-5"}}, "goldBudget"},
        {{{"reward", "12x"}}, "not a whole number"},
        {{{"type", "siege"}}, "battle type"},
        {{{"waves", "6"}}, "list1"},
        {{{"rushMode", "1"}}, "list2"},
        {{{"type", "champion"}, {"timeLimit", "100"}, {"champBase", "5"}}, "boss"},
        {{{"type", "attack"}}, "gate"},
        {{{"type", "endless"}}, "boss in records 0..29"},
    };
    for (const Case& c : cases) {
        std::string text = std::string(kColumnsLine) + Row(0, c.changes);
        // The output starts with junk, so finding it empty proves that a refusal clears it.
        Bytes entry = {1, 2, 3};
        std::string error;
        EXPECT_EQ(MakeStageTable(text, "t.txt", &entry, &error), 0) << Row(0, c.changes);
        EXPECT_TRUE(entry.empty());
        // rfind from position 0 matches only at the very start, making this a prefix test.
        EXPECT_EQ(error.rfind("t.txt:2: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }

    // Records out of order, a short row, an incomplete columns line.
    std::string error;
    Bytes entry;
    EXPECT_EQ(MakeStageTable(std::string(kColumnsLine) + Row(0, {}) + Row(2, {}), "t.txt", &entry, &error), 0);
    EXPECT_EQ(error.rfind("t.txt:3: expected record 1", 0), 0u) << error;
    // The leading stage number is not counted: "0 defense 960 0" holds 3 values.
    EXPECT_EQ(MakeStageTable(std::string(kColumnsLine) + "0 defense 960 0\n", "t.txt", &entry, &error), 0);
    EXPECT_EQ(error.rfind("t.txt:2: 3 values", 0), 0u) << error;
    EXPECT_EQ(MakeStageTable("columns stage type width\n", "t.txt", &entry, &error), 0);
    EXPECT_EQ(error.rfind("t.txt:1: column 'towerRange' missing", 0), 0u) << error;
    // With no row to point at, the message has to name the path.
    EXPECT_EQ(LoadStageTableData("/nonexistent/stages.txt", &entry, &error), 0);
    EXPECT_NE(error.find("/nonexistent/stages.txt"), std::string::npos);
}
