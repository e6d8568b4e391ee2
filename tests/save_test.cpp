// The scrambled file layer, the saved game and the statistics file: bytes on disk,
// the gold split, clamps, short and damaged files, and saves cut off by a kill.
#include "support/test_support.h"

#include <fcntl.h>
#include <signal.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "battle/stage.h"
#include "host/bridge.h"
#include "host/host.h"
#include "progression/dialog.h"
#include "progression/progress.h"
#include "resources/memfile.h"
#include "resources/save.h"

namespace {
// Writes real files into the test's writable folder through the game's own functions, then takes
// off the key stream and compares the bytes with the expected layout; other tests build such files
// by hand and load them. The fixture clears dtm, gvm, the scramble state and the save flag, so a
// test must call InitSave before Save writes anything. A save goes from dtm through gvm to
// M300.svd, and playRec goes to M300.rec; Load and LoadResearch bring them back. Write failures
// and kills happen in forked children, and the parent judges the files left behind.
typedef std::vector<unsigned char> Bytes;

// Positions in the unscrambled file: header first, then the record, then the gold once more as
// text.
const int kGoldAt = SAVE_BODY_AT + (int)offsetof(SaveGameRecord, totalGold);
const int kShareAt = SAVE_BODY_AT + (int)offsetof(SaveGameRecord, goldShare);
const int kGoldTextAt = SAVE_BODY_AT + GVM_SIZE;

int32_t Int32At(const Bytes& b, size_t at) {
    int32_t v;
    memcpy(&v, b.data() + at, 4);
    return v;
}

void PutInt32(Bytes* b, size_t at, int32_t v) { memcpy(b->data() + at, &v, 4); }

// The file's bytes with the key stream taken off.
Bytes Unscramble(Bytes b) {
    // The key depends on the position alone, so the buffer must begin at the file's first byte.
    // XOR undoes itself, which lets WritePlain use the same function.
    for (size_t i = 0; i < b.size(); i++) b[i] ^= SCKeyByte((uint32_t)i);
    return b;
}

class SaveTest : public HalvoranTest {
protected:
    void SetUp() override {
        HalvoranTest::SetUp();
        dtm = ProgressRecord{};
        gvm = SaveGameRecord{};
        // A counter left over from an earlier file would shift the key stream of the next.
        sfs = ScrambleState{};
        isAvableSave = 0;
        g_curMapNumber = g_reqMapNumber = 1;
    }

    std::string Path(const char* name) { return writableDir + name; }
    Bytes Plain(const char* name) { return Unscramble(ReadFileBytes(Path(name))); }
    bool WritePlain(const char* name, const Bytes& plain) {
        Bytes b = Unscramble(plain);  // XOR both ways
        return WriteFileBytes(Path(name), b.data(), b.size());
    }
    bool Exists(const char* name) {
        struct stat st;
        return stat(Path(name).c_str(), &st) == 0;
    }

    // A save file as the game writes it, around the given record.
    Bytes SaveImage(const SaveGameRecord& rec, const char* version = "V1.0.0") {
        // What is not copied stays 0: the id, the body size, where 0 stands for a body stored
        // unpacked, and the gold text.
        Bytes b(SAVE_FILE_SIZE, 0);
        memcpy(b.data(), version, SAVE_VERSION_LEN);
        memcpy(b.data() + SAVE_BODY_AT, &rec, GVM_SIZE);
        return b;
    }

    // A progress record that a failed load must leave alone.
    void MarkProgress() {
        // dtm and gvm get different gold, 777 and 4242, so a copy in either direction would be
        // noticed.
        InitGameData();
        AddData_TotalGold(777);
        dtm.stageIndex = 7;
        gvm.totalGold = 4242;
    }
    void ExpectProgressUntouched() {
        EXPECT_EQ(777, GetData_TotalGold());
        EXPECT_EQ(7, dtm.stageIndex);
        EXPECT_EQ(4242, gvm.totalGold);
    }
};

// ==================================================================== scrambled file layer
TEST_F(SaveTest, KeyStreamSwitchesTablesEvery1024Bytes) {
    // The tables swap every 1024 bytes, but the place in them follows the whole count modulo 123
    // and does not restart: 1024 % 123 = 40 in table B, 2048 % 123 = 80 back in table A.
    struct Case {
        uint32_t n;
        uint8_t key;
    } cases[] = {
        {0, sfsTableA[0]},        {122, sfsTableA[122]},   {123, sfsTableA[0]},
        {1023, sfsTableA[1023 % 123]}, {1024, sfsTableB[40]}, {2047, sfsTableB[2047 % 123]},
        {2048, sfsTableA[80]},    {3072, sfsTableB[3072 % 123]},
    };
    for (const Case& c : cases) EXPECT_EQ(c.key, SCKeyByte(c.n)) << c.n;
    EXPECT_NE(0, memcmp(sfsTableA, sfsTableB, SFS_TABLE));
}

TEST_F(SaveTest, OneCounterRunsThroughEveryWriteAndRead) {
    // Three writes of odd lengths crossing the table switch and the stack chunk.
    Bytes zeros(2100, 0);
    int h = SCFileOpen("k.dat", 1);
    ASSERT_GE(h, 0);
    // Zeros XORed with the key leave the key itself on disk. The pieces cover 0..699, 700 and
    // 701..2099, the last crossing the switches at 1024 and 2048.
    EXPECT_EQ(700, SCFileWrite(h, zeros.data(), 700));
    EXPECT_EQ(1, SCFileWrite(h, zeros.data(), 1));
    EXPECT_EQ(1399, SCFileWrite(h, zeros.data(), 1399));
    EXPECT_EQ(2100, sfs.counter);
    SCFileClose(h);
    EXPECT_EQ(0, sfs.on);
    EXPECT_EQ(0, sfs.counter);
    Bytes raw = ReadFileBytes(Path("k.dat"));
    ASSERT_EQ(2100u, raw.size());
    for (uint32_t i = 0; i < raw.size(); i++) ASSERT_EQ(SCKeyByte(i), raw[i]) << i;

    // Reading back in pieces gives the plain bytes; past the end the key still
    // moves on by the requested length and the destination's tail is left alone.
    h = SCFileOpen("k.dat", 0);
    ASSERT_GE(h, 0);
    Bytes back(2200, 0xEE);
    EXPECT_EQ(1030, SCFileRead(h, back.data(), 1030));
    // Asks for 1170 with only 2100 - 1030 = 1070 left, yet the counter moves by 1170 to 2200.
    EXPECT_EQ(1070, SCFileRead(h, back.data() + 1030, 1170));
    EXPECT_EQ(2200, sfs.counter);
    EXPECT_EQ(0, SCFileRead(h, nullptr, 10));
    SCFileClose(h);
    for (int i = 0; i < 2100; i++) ASSERT_EQ(0, back[i]) << i;
    for (int i = 2100; i < 2200; i++) ASSERT_EQ(0xEE, back[i]) << i;

    // Not scrambled: plain bytes.
    h = NSCFileOpen("p.dat", 1);
    ASSERT_GE(h, 0);
    // The same write call serves both kinds of handle; the way it was opened decides about the
    // key.
    EXPECT_EQ(3, SCFileWrite(h, "abc", 3));
    SCFileClose(h);
    EXPECT_EQ((Bytes{'a', 'b', 'c'}), ReadFileBytes(Path("p.dat")));
}

// ==================================================================== whole-file replacement
TEST_F(SaveTest, AReplacementTakesThePlaceOnlyWhenCommitted) {
    ASSERT_TRUE(WriteFileBytes(Path("r.dat"), "old", 3));
    // Longer than the new content, as a run that was killed might leave it; opening must cope with
    // it.
    ASSERT_TRUE(WriteFileBytes(Path("r.dat.tmp"), "stale leftover", 14));

    int h = MC_fsOpenReplace("r.dat");
    ASSERT_GE(h, 0);
    EXPECT_EQ(5, MC_fsWrite(h, "newer", 5));
    // Returning 1 means the handle was closed, not that the file was replaced.
    EXPECT_EQ(1, MC_fsClose(h));  // closed without a commit: dropped
    EXPECT_EQ((Bytes{'o', 'l', 'd'}), ReadFileBytes(Path("r.dat")));
    EXPECT_FALSE(Exists("r.dat.tmp"));

    h = MC_fsOpenReplace("r.dat");
    ASSERT_GE(h, 0);
    MC_fsWrite(h, "newer", 5);
    MC_fsAbort(h);
    EXPECT_EQ(3, M_GetFileSize("r.dat"));

    h = MC_fsOpenReplace("r.dat");
    ASSERT_GE(h, 0);
    MC_fsWrite(h, "newer", 5);
    EXPECT_EQ(1, MC_fsCommit(h));
    EXPECT_EQ((Bytes{'n', 'e', 'w', 'e', 'r'}), ReadFileBytes(Path("r.dat")));
    EXPECT_FALSE(Exists("r.dat.tmp"));
    EXPECT_EQ(0, MC_fsCommit(h));  // the handle is gone

    // A name leading out of the folder is refused, and so is one of REPLACE_NAME_MAX characters.
    EXPECT_EQ(-1, MC_fsOpenReplace("../r.dat"));
    EXPECT_EQ(-1, MC_fsOpenReplace(std::string(REPLACE_NAME_MAX, 'x').c_str()));
    int open[REPLACE_COUNT];
    // Each opening takes an entry even for the same name; the aborts below free them for later
    // users.
    for (int& o : open) ASSERT_GE(o = MC_fsOpenReplace("r.dat"), 0);
    EXPECT_EQ(-1, MC_fsOpenReplace("r.dat")) << "every replacement entry is in use";
    for (int o : open) MC_fsAbort(o);
}

// A save whose writes fail (the file-size limit) keeps both old files whole; the
// game ignores the signal of the limit, so the save only fails, and each file's
// failure is reported once however often it is saved.
TEST_F(SaveTest, AFailedWriteKeepsTheOldFilesAndIsReportedOnce) {
    StartGame();
    // Reports made earlier in this process would otherwise count as already given and be missing
    // from the log.
    ClearLogOnce();
    InitSave();
    InitGameData();
    AddData_TotalGold(1234);
    Save();
    Bytes oldSave = ReadFileBytes(Path("M300.svd")), oldRec = ReadFileBytes(Path("M300.rec"));
    ASSERT_EQ((size_t)SAVE_FILE_SIZE, oldSave.size());

    // Capture starts before the fork so the child inherits it and its messages land in the same
    // log.
    testing::internal::CaptureStderr();
    pid_t pid = fork();
    // The limit is set in a child because an ordinary process cannot raise a lowered hard limit
    // again.
    if (pid == 0) {
        // 1000 bytes is less than either file needs, so neither can be written in full.
        struct rlimit lim = {1000, 1000};
        setrlimit(RLIMIT_FSIZE, &lim);
        AddData_TotalGold(1);
        playRec.launchCount = 99;
        Save();
        Save();
        // Leaves without running the parent's exit handlers or the remaining tests.
        _exit(0);
    }
    int status = 0;
    bool waited = pid > 0 && waitpid(pid, &status, 0) == pid;
    std::string log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(waited);
    ASSERT_TRUE(WIFEXITED(status)) << "the save ended the game";
    EXPECT_EQ(oldSave, ReadFileBytes(Path("M300.svd")));
    EXPECT_EQ(oldRec, ReadFileBytes(Path("M300.rec")));
    EXPECT_FALSE(Exists("M300.svd.tmp"));
    EXPECT_FALSE(Exists("M300.rec.tmp"));
    for (const char* name : {"M300.svd", "M300.rec"}) {
        std::string line = std::string("halvoran: ") + name + ": could not be written (";
        size_t at = log.find(line);
        EXPECT_NE(std::string::npos, at) << log;
        if (at != std::string::npos) {
            EXPECT_EQ(std::string::npos, log.find(line, at + 1)) << log;
        }
    }
}

// ==================================================================== saved game
TEST_F(SaveTest, FilesHaveTheirLayout) {
    InitSave();
    InitGameData();
    dtm.stageIndex = 9;
    SetData_StageClearStar(1, 3, 250);
    playRec.totalKills = 31337;
    Save();

    Bytes svd = Plain("M300.svd");
    ASSERT_EQ((size_t)SAVE_FILE_SIZE, svd.size());
    EXPECT_EQ(0, memcmp(svd.data(), "V1.0.0", 6));
    char id[SAVE_ID_LEN] = {};
    memcpy(id, GetUDID(), strlen(GetUDID()));
    EXPECT_EQ(0, memcmp(svd.data() + 6, id, SAVE_ID_LEN));
    EXPECT_EQ(0, Int32At(svd, 38)) << "body size";
    EXPECT_EQ(1, Int32At(svd, SAVE_BODY_AT + 0));
    EXPECT_EQ(9, Int32At(svd, SAVE_BODY_AT + 4));
    EXPECT_EQ(250, Int32At(svd, SAVE_BODY_AT + 12 + 1 * 128 + 3 * 4));
    EXPECT_EQ(1, svd[SAVE_BODY_AT + 2104 + 8]) << "hero troop level";

    Bytes rec = Plain("M300.rec");
    ASSERT_EQ((size_t)REC_FILE_SIZE, rec.size());
    EXPECT_EQ(0, memcmp(rec.data(), "V1.0.0", 6));
    EXPECT_EQ(0, memcmp(rec.data() + 6, &playRec, PLAYREC_SIZE));
    EXPECT_FALSE(Exists("M300.svd.tmp"));
    EXPECT_EQ(1, IsSaveFile());
}

TEST_F(SaveTest, GoldIsStoredSplitAndJoinedOnLoad) {
    // The second part is 42 percent rounded down, the first is the rest, so no coin is lost: 1
    // gives 1 and 0. For 2147483647 the second is 901943131 and the first 1245540516; the product
    // before the division does not fit 32 bits.
    struct Case {
        int gold, first, second;
        const char* text;
    } cases[] = {
        {1000, 580, 420, "1000"},
        {1, 1, 0, "1"},
        {0, 0, 0, "0"},
        {2147483647, 1245540516, 901943131, "2147483647"},
    };
    InitSave();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        InitGameData();
        AddData_TotalGold(c.gold);
        Save();
        // Save splits the gold for writing and leaves it whole in gvm, so code reading gvm
        // afterwards sees the full sum.
        EXPECT_EQ(c.gold, gvm.totalGold) << "joined again in memory";
        EXPECT_EQ(0, gvm.goldShare);

        Bytes svd = Plain("M300.svd");
        ASSERT_EQ((size_t)SAVE_FILE_SIZE, svd.size());
        EXPECT_EQ(c.first, Int32At(svd, kGoldAt));
        EXPECT_EQ(c.second, Int32At(svd, kShareAt));
        char text[SAVE_GOLD_TEXT] = {};
        memcpy(text, c.text, strlen(c.text));
        EXPECT_EQ(0, memcmp(svd.data() + kGoldTextAt, text, SAVE_GOLD_TEXT));

        dtm = ProgressRecord{};
        gvm = SaveGameRecord{};
        Load();
        EXPECT_EQ(c.gold, GetData_TotalGold());
        EXPECT_EQ(0, gvm.goldShare);
    }
}

TEST_F(SaveTest, SaveThenLoadGivesBackTheProgress) {
    InitSave();
    InitGameData();
    dtm.stageIndex = 12;
    dtm.lastFloor = 5;
    dtm.dailyClaimTime = 1700000000;
    SetData_SkillLevel(6, 3);
    SetData_TroopLevel(4, 7);
    SetData_SkillSlot(0, 6);
    SetData_ItemInven(10, -1);
    SetData_ItemSlot(2, 11);
    SetData_StageClearStar(1, 12, 1);
    dtm.tutorialDone[13] = 1;
    dtm.reservedC[63] = 0x5A;
    AddData_TotalGold(98765);
    Save();
    const SaveGameRecord saved = gvm;

    // Differing maps, to show that Load replaces the requested 5 by the current 3.
    g_curMapNumber = 3;
    g_reqMapNumber = 5;
    dtm = ProgressRecord{};
    gvm = SaveGameRecord{};
    Load();
    EXPECT_EQ(98765, GetData_TotalGold());
    EXPECT_EQ(6, GetData_SkillSlot(0));
    EXPECT_EQ(-1, GetData_ItemInven(10));
    EXPECT_EQ(0x5A, dtm.reservedC[63]);
    // Rebuilds gvm from dtm, so the comparison covers the way from file to gvm to dtm and back.
    PostData();
    EXPECT_EQ(0, memcmp(&saved, &gvm, sizeof gvm)) << "every field came back";
    EXPECT_EQ(3, g_reqMapNumber) << "the requested map is the loaded one";
}

TEST_F(SaveTest, LoadClampsWorldAndStageAndReadsOtherVersions) {
    // World is held to at most 2 and stage to at most 31, while negative values pass unchanged.
    // The version text does not decide: each case loads, and 58 + 42 gives 100 gold.
    struct Case {
        int world, stage, wantWorld, wantStage;
        const char* version;
    } cases[] = {
        {5, 40, 2, 31, "V1.0.0"},
        {2, 31, 2, 31, "V1.0.0"},
        {1, 4, 1, 4, "V0.9.7"},
        {-1, -3, -1, -3, "XXXXXX"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        SaveGameRecord rec = {};
        rec.worldIndex = c.world;
        rec.stageIndex = c.stage;
        rec.totalGold = 58;
        rec.goldShare = 42;
        ASSERT_TRUE(WritePlain("M300.svd", SaveImage(rec, c.version)));
        dtm = ProgressRecord{};
        Load();
        EXPECT_EQ(c.wantWorld, dtm.worldIndex);
        EXPECT_EQ(c.wantStage, dtm.stageIndex);
        EXPECT_EQ(100, GetData_TotalGold());
    }
}

TEST_F(SaveTest, SaveBeforeTheTitleWritesNothing) {
    InitGameData();
    Save();
    EXPECT_FALSE(Exists("M300.svd"));
    EXPECT_FALSE(Exists("M300.rec"));
    EXPECT_EQ(0, IsSaveFile());
}

TEST_F(SaveTest, ShortOrDamagedFilesLoadNothing) {
    SaveGameRecord rec = {};
    rec.worldIndex = 1;
    rec.totalGold = 5;
    const Bytes whole = SaveImage(rec);
    // Size is what is left of the file. A body size above 0 marks a packed body, which is refused
    // if it is larger than the file or cannot be unpacked.
    struct Case {
        const char* what;
        int size;
        int32_t bodySize;
    } cases[] = {
        {"empty", 0, 0},
        {"version only", 6, 0},
        {"header cut", SAVE_BODY_AT - 1, 0},
        {"no body", SAVE_BODY_AT, 0},
        {"body cut", SAVE_BODY_AT + GVM_SIZE - 1, 0},
        {"packed body larger than the file", SAVE_FILE_SIZE, SAVE_FILE_SIZE},
        {"packed body that cannot be unpacked", SAVE_FILE_SIZE, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes b(whole.begin(), whole.begin() + c.size);
        // Only files that hold the whole header have room for the body size; in shorter ones this
        // would write past the buffer.
        if (c.size >= SAVE_BODY_AT) PutInt32(&b, 38, c.bodySize);
        // Written anew in each pass, because the load before moved its file aside.
        ASSERT_TRUE(WritePlain("M300.svd", b));
        MarkProgress();
        Load();
        ExpectProgressUntouched();
    }

    // Each refused file was put aside: no save is left to load.
    EXPECT_FALSE(Exists("M300.svd"));
    EXPECT_TRUE(Exists("M300.svd.damaged"));

    // An empty file is no save; a whole body without the gold text still loads.
    ASSERT_TRUE(WritePlain("M300.svd", Bytes()));
    EXPECT_EQ(0, IsSaveFile());
    // The gold text at the end is not needed: the sum comes from the two number fields, 5 + 0.
    ASSERT_TRUE(WritePlain("M300.svd", Bytes(whole.begin(), whole.begin() + SAVE_BODY_AT + GVM_SIZE)));
    MarkProgress();
    Load();
    EXPECT_EQ(5, GetData_TotalGold());
}

// A refused save is kept aside, out of the next save's way, and the player is told
// once in a run that it could not be read.
TEST_F(SaveTest, ADamagedSaveIsKeptAsideAndThePlayerToldOnce) {
    // Both the log line and the alarm are given once in a process, so earlier tests' marks are
    // wiped first.
    ClearLogOnce();
    ResetSaveAlarm();
    InitAlarm();
    Bytes cut = SaveImage(SaveGameRecord{});
    cut.resize(SAVE_BODY_AT + 100);
    ASSERT_TRUE(WritePlain("M300.svd", cut));
    Bytes damaged = ReadFileBytes(Path("M300.svd"));

    testing::internal::CaptureStderr();
    MarkProgress();
    Load();
    ExpectProgressUntouched();
    EXPECT_FALSE(Exists("M300.svd"));
    EXPECT_EQ(damaged, ReadFileBytes(Path("M300.svd.damaged")));
    EXPECT_TRUE(Alarm.open);
    EXPECT_STREQ("The saved game could not be read.", Alarm.message);

    // The next save is a new file beside it; a second refused file is not told again.
    InitSave();
    Save();
    EXPECT_EQ((size_t)SAVE_FILE_SIZE, ReadFileBytes(Path("M300.svd")).size());
    EXPECT_EQ(damaged, ReadFileBytes(Path("M300.svd.damaged")));
    CloseAlarm();
    ASSERT_TRUE(WritePlain("M300.svd", Bytes(cut.begin(), cut.begin() + 20)));
    Load();
    EXPECT_FALSE(Alarm.open);
    EXPECT_EQ(20u, ReadFileBytes(Path("M300.svd.damaged")).size()) << "the latest damaged file is kept";
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(std::string::npos, log.find("halvoran: M300.svd: could not be read (its body is cut short); kept as M300.svd.damaged\n")) << log;
}

TEST_F(SaveTest, LoadSaveBytesRejectsNullAndShortBuffers) {
    MarkProgress();
    EXPECT_EQ(0, LoadSaveBytes(nullptr, SAVE_FILE_SIZE));
    uint8_t small[SAVE_BODY_AT] = {};
    EXPECT_EQ(0, LoadSaveBytes(small, sizeof small));
    ExpectProgressUntouched();
}

TEST_F(SaveTest, DeletingTheSaveKeepsTheStatistics) {
    InitSave();
    InitGameData();
    playRec.launchCount = 4;
    playRec.totalKills = 300;
    playRec.rewardGoldSum = 9000;
    playRec.worldScore = 1234;
    Save();
    ASSERT_TRUE(Exists("M300.svd"));

    DelSaveFile();
    EXPECT_FALSE(Exists("M300.svd"));
    EXPECT_EQ(0, IsSaveFile());
    // Wiped so that what is checked comes from M300.rec. Launches and kills survive the deletion,
    // while the reward gold sum and the world score are stored as 0.
    playRec = PlayRecord{};
    LoadResearch();
    EXPECT_EQ(4, playRec.launchCount);
    EXPECT_EQ(300, playRec.totalKills);
    EXPECT_EQ(0, playRec.rewardGoldSum);
    EXPECT_EQ(0, playRec.worldScore);

    MarkProgress();
    Load();  // nothing to load
    ExpectProgressUntouched();
}

// ==================================================================== statistics
TEST_F(SaveTest, LaunchesAreCountedAcrossStarts) {
    InitRecord();
    playRec.playTime = PlayClock{1, 2, 3};
    // playTime runs over all sessions and is still there after the second InitRecord; sessionTime
    // starts at 0 again.
    playRec.sessionTime = PlayClock{0, 5, 0};
    CheckRate();
    InitRecord();
    EXPECT_EQ(2, playRec.launchCount);
    EXPECT_EQ(3, playRec.playTime.seconds);
    EXPECT_EQ(2, playRec.playTime.minutes);
    EXPECT_EQ(0, playRec.sessionTime.minutes) << "each start begins a new session";
    EXPECT_EQ(1, playRec.rateDone);
    EXPECT_EQ(REC_FILE_SIZE, M_GetFileSize("M300.rec"));
}

TEST_F(SaveTest, LoadResearchReadsNoMoreThanTheFileAndTheRecordHold) {
    PlayRecord full = {};
    // Word i holds i + 1, so 0 can only mean a word that was not read.
    for (int i = 0; i < PLAYREC_SIZE / 4; i++) ((int32_t*)&full)[i] = i + 1;
    Bytes image(SAVE_VERSION_LEN + PLAYREC_SIZE + 5000, 0x77);
    memcpy(image.data(), "V0.0.1", 6);
    memcpy(image.data() + 6, &full, PLAYREC_SIZE);

    // 400 bytes after the version hold 100 whole words. Three bytes do not even complete the
    // version, so nothing is read.
    struct Case {
        int fileSize, wantWords;
    } cases[] = {
        {SAVE_VERSION_LEN + PLAYREC_SIZE + 5000, PLAYREC_SIZE / 4},  // longer: the record only
        {REC_FILE_SIZE, PLAYREC_SIZE / 4},
        {SAVE_VERSION_LEN + 400, 100},                               // short: what is there
        {3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileSize);
        ASSERT_TRUE(WritePlain("M300.rec", Bytes(image.begin(), image.begin() + c.fileSize)));
        // The words beyond the file must come out as 0, not as 0x33: LoadResearch clears what it
        // cannot fill.
        memset(&playRec, 0x33, sizeof playRec);
        LoadResearch();
        const int32_t* words = (const int32_t*)&playRec;
        for (int i = 0; i < PLAYREC_SIZE / 4; i++)
            ASSERT_EQ(i < c.wantWords ? i + 1 : 0, words[i]) << i;
    }
}

// ==================================================================== saves cut off
// A child saves with rising gold and reports each finished save through a pipe; it
// is killed at varied moments. Afterwards both files are whole and hold the last
// finished value or the one being written, never anything older or broken. The
// suite kills 150 times; HALVORAN_KILLS=N (tools/killtest) kills N times and
// prints the count of kills and of lost saves and statistics.
TEST_F(SaveTest, ASaveKilledAtAnyMomentLeavesAWholeFile) {
    InitSave();
    InitGameData();
    playRec = PlayRecord{};
    long rounds = 150;
    if (const char* n = getenv("HALVORAN_KILLS")) rounds = atol(n) > 0 ? atol(n) : rounds;

    // How long one save takes here, to spread the kills across it.
    struct timespec t0, t1;
    clock_gettime(CLOCK_MONOTONIC, &t0);
    for (int i = 0; i < 5; i++) Save();
    clock_gettime(CLOCK_MONOTONIC, &t1);
    long saveUs = ((t1.tv_sec - t0.tv_sec) * 1000000L + (t1.tv_nsec - t0.tv_nsec) / 1000) / 5;
    // The bounds keep the delays useful: long enough to differ, and at most 39 ms in a round.
    if (saveUs < 20) saveUs = 20;
    if (saveUs > 10000) saveUs = 10000;

    // The values on disk before the next child starts.
    int32_t knownGold = 0, knownRec = 0;
    dtm = ProgressRecord{};
    Load();
    ASSERT_EQ(knownGold, GetData_TotalGold());
    long kills = 0, finishedTotal = 0, lostSaves = 0, lostRecs = 0;
    for (long k = 0; k < rounds; k++) {
        int fds[2];
        ASSERT_EQ(0, pipe(fds));
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The child dies with its parent, so an aborted run does not leave it saving on.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            close(fds[0]);
            for (int32_t v = knownGold + 1; v < knownGold + 100000; v++) {
                // Resets the gold to 0, so adding v gives exactly v instead of a growing sum.
                InitGameData();
                AddData_TotalGold(v);
                playRec.totalKills = v;
                Save();
                // Sent after Save returns, so a value in the pipe stands for two finished files.
                // The child may die after saving but before this report, which is why last + 1 is
                // also accepted below.
                if (write(fds[1], &v, sizeof v) != (ssize_t)sizeof v) _exit(1);
            }
            _exit(0);
        }
        // The parent's own copy of the write end must go, or the read loop below would wait for
        // more after the child's death.
        close(fds[1]);
        // Delays from before the first write to a few saves in.
        long delayUs = (long)((k * 7919L) % 40) * saveUs / 10;
        // k * 7919 % 40 visits each of 0..39 once in 40 rounds, so delays range from 0 to 3.9
        // saves in steps of a tenth.
        struct timespec d = {delayUs / 1000000, (delayUs % 1000000) * 1000};
        nanosleep(&d, nullptr);
        kill(pid, SIGKILL);
        int status = 0;
        // Waiting first means that the child can no longer touch the files or the pipe when they
        // are read.
        ASSERT_EQ(pid, waitpid(pid, &status, 0));
        kills += WIFSIGNALED(status);

        // The last save the child finished, if any: both files were whole with it.
        int32_t last = knownGold, lowRec = knownRec, v;
        while (read(fds[0], &v, sizeof v) == (ssize_t)sizeof v) {
            EXPECT_EQ(last + 1, v);
            last = lowRec = v;
            finishedTotal++;
        }
        close(fds[0]);

        // A file cut short, or one older than the last finished save, is a lost save.
        int saveWhole = M_GetFileSize("M300.svd") == SAVE_FILE_SIZE;
        int recWhole = M_GetFileSize("M300.rec") == REC_FILE_SIZE;
        dtm = ProgressRecord{};
        // A short file is not loaded: dtm stays empty and the size alone counts as the loss.
        if (saveWhole) Load();
        int32_t gold = GetData_TotalGold();
        if (!saveWhole || (gold != last && gold != last + 1)) {
            lostSaves++;
            ADD_FAILURE() << "kill " << k << ": save of " << M_GetFileSize("M300.svd") << " bytes, gold " << gold
                          << " after " << last;
        }
        playRec = PlayRecord{};
        if (recWhole) LoadResearch();
        // The save is replaced before the statistics, so a kill between them leaves the kill count
        // one behind the gold. A count above the gold would mean that order was broken.
        if (!recWhole || playRec.totalKills < lowRec || playRec.totalKills > gold) {
            lostRecs++;
            ADD_FAILURE() << "kill " << k << ": statistics of " << M_GetFileSize("M300.rec") << " bytes, kills "
                          << playRec.totalKills << " for gold " << gold;
        }
        knownGold = gold;
        knownRec = playRec.totalKills;
        if (lostSaves + lostRecs > 20) break;  // a broken build need not run all the kills
    }
    printf("kill test: %ld kills in %ld rounds, %ld saves finished, %ld saves lost, %ld statistics files lost\n",
           kills, rounds, finishedTotal, lostSaves, lostRecs);
    // Guards the test itself: if children ended on their own or no save finished, the zero losses
    // would prove little.
    EXPECT_GT(kills, rounds * 2 / 3) << "most children died by the kill";
    EXPECT_GT(finishedTotal, 0) << "some saves finished between kills";
    EXPECT_EQ(0, lostSaves);
    EXPECT_EQ(0, lostRecs);
    RecordProperty("kills", (int)kills);
    RecordProperty("lostSaves", (int)lostSaves);
    RecordProperty("lostStatistics", (int)lostRecs);
    RecordProperty("finishedSaves", (int)finishedTotal);
    RecordProperty("saveMicroseconds", (int)saveUs);
}
}  // namespace
