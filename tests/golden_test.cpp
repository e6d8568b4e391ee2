// golden_test.cpp - the golden sessions replayed: every frame's per-pool state
// hashes must equal the ones kept in tests/golden (tools/golden re-records them).
// A failure names the first frame and the pools that differ there.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "battle/bullet.h"
#include "battle/effect.h"
#include "battle/item.h"
#include "battle/magic.h"
#include "golden/session.h"
#include "support/shell_program.h"

// Parameters print as their names.
void PrintTo(const GoldenSession& s, std::ostream* os) { *os << s.name; }

namespace {

typedef std::array<uint32_t, HASH_POOLS> PoolHashes;

// Reads NAME.hash: its header, then one line a frame from 0 ("=" repeats the
// pool's value of the line before). "" when it is well formed, else why not.
std::string LoadExpected(const GoldenSession& s, std::vector<PoolHashes>* out) {
    std::string path = std::string(HALVORAN_GOLDEN_DIR) + "/" + s.name + ".hash";
    std::ifstream in(path);
    if (!in) return "cannot read " + path + " (tools/golden records it)";
    std::string header = HashFileHeader(s), line, got;
    for (int i = 0; i < 3 && std::getline(in, line); i++) got += line + "\n";
    if (got != header) return path + ": the header is not\n" + header + "(re-record with tools/golden)";
    PoolHashes last;
    last.fill(0xffffffffu);
    while (std::getline(in, line)) {
        std::istringstream words(line);
        long frame = -1;
        words >> frame;
        if (frame != (long)out->size()) return path + ": line of frame " + std::to_string(out->size()) + " missing";
        for (int i = 0; i < HASH_POOLS; i++) {
            std::string w;
            if (!(words >> w)) return path + ": frame " + std::to_string(frame) + " has too few pools";
            if (w != "=") last[i] = (uint32_t)strtoul(w.c_str(), nullptr, 16);
        }
        out->push_back(last);
    }
    return "";
}

// Replays the session's recording and compares every frame; `afterFrame` (may be
// empty) runs after each frame, before its hashes are taken. "" when all agree.
std::string ReplaySession(const GoldenSession& s, const std::function<void(long)>& afterFrame = {}) {
    std::vector<PoolHashes> expected;
    std::string err = LoadExpected(s, &expected);
    if (!err.empty()) return err;
    std::string rec = std::string(HALVORAN_GOLDEN_DIR) + "/" + s.name + ".rec";
    if (!LoadReplay(rec.c_str())) return "cannot load " + rec;
    if (ReplayFrames() != s.frames || (long)expected.size() != s.frames + 1)
        return std::string(s.name) + ": the recording or the hashes do not hold " + std::to_string(s.frames) +
               " frames (re-record with tools/golden)";
    if (!StartSession(s)) return std::string(s.name) + ": the session does not start";
    SetReplayKeyHandler([](int key) {
        swKey = key;
        GameKeyPress();
    });
    std::string message;
    uint64_t hashes[HASH_POOLS];
    for (long f = 0; f <= s.frames && message.empty(); f++) {
        if (f > 0) {
            ReplayPostInput(f - 1);
            EngRunFrame();
            if (afterFrame) afterFrame(f);
        }
        GetStateHashes(hashes);
        for (int i = 0; i < HASH_POOLS; i++) {
            if ((uint32_t)hashes[i] == expected[(size_t)f][(size_t)i]) continue;
            char buf[96];
            snprintf(buf, sizeof buf, "%s%s (expected %08x, got %08x)", message.empty() ? "" : ", ",
                     GetStatePoolName(i), expected[(size_t)f][(size_t)i], (uint32_t)hashes[i]);
            message += buf;
        }
        if (!message.empty())
            message = std::string(s.name) + ": frame " + std::to_string(f) + " differs in " + message;
    }
    EndSession();
    FreeReplay();
    return message;
}

class GoldenReplay : public ::testing::TestWithParam<GoldenSession> {};

TEST_P(GoldenReplay, EveryFrameMatchesTheKeptHashes) {
    std::string message = ReplaySession(GetParam());
    EXPECT_EQ("", message);
}

INSTANTIATE_TEST_SUITE_P(Sessions, GoldenReplay, ::testing::ValuesIn(kGoldenSessions),
                         [](const ::testing::TestParamInfo<GoldenSession>& param) {
                             std::string n = param.param.name;
                             for (char& c : n)
                                 if (c == '-') c = '_';
                             return n;
                         });

// A change to one pool in the middle of a replay is reported at that frame, and
// only that pool is named.
struct Perturbation {
    const char* session;
    long frame;
    const char* pool;
    void (*change)();
};

void WoundFirstUnit() {
    for (Unit& u : stUnit)
        if (u.active) {
            u.avt.hp -= 1;
            return;
        }
}

const Perturbation kPerturbations[] = {
    {"defense", 300, "units", WoundFirstUnit},
    {"defense-fast", 420, "random", [] { (void)lrand48(); }},
    {"attack", 250, "towers",
     [] {
         for (Tower& t : stTower)
             if (t.live && t.team == 1 && t.isBase) t.life -= 1;
     }},
    {"menus", 150, "progress", [] { AddData_TotalGold(1); }},
};

void PrintTo(const Perturbation& p, std::ostream* os) { *os << p.session << " " << p.pool; }

class GoldenPerturbed : public ::testing::TestWithParam<Perturbation> {};

TEST_P(GoldenPerturbed, TheFirstDifferenceNamesItsFrameAndPool) {
    const Perturbation& p = GetParam();
    const GoldenSession* s = FindGoldenSession(p.session);
    ASSERT_TRUE(s);
    std::string message = ReplaySession(*s, [&p](long f) {
        if (f == p.frame) p.change();
    });
    std::string want = std::string(p.session) + ": frame " + std::to_string(p.frame) + " differs in " + p.pool + " (";
    EXPECT_EQ(0u, message.find(want)) << message;
    EXPECT_EQ(std::string::npos, message.find("), ")) << "only " << p.pool << " should differ: " << message;
}

INSTANTIATE_TEST_SUITE_P(Pools, GoldenPerturbed, ::testing::ValuesIn(kPerturbations),
                         [](const ::testing::TestParamInfo<Perturbation>& param) {
                             return std::string(param.param.pool);
                         });

// Each pool's hash sees its own records and no other pool's.
struct PoolChange {
    int pool;
    void (*change)();
};

const PoolChange kPoolChanges[] = {
    {HASH_UNITS, [] { stUnit[7].active = 1; stUnit[7].avt.obj.x = 12; }},
    {HASH_MAGIC, [] { Magic[3].live = 1; Magic[3].age = 4; }},
    {HASH_EFFECTS, [] { stParticle[9].live = 1; }},
    {HASH_BULLETS, [] { stBullet[2].live = 1; stBullet[2].obj.vx = 3; }},
    {HASH_TOWERS, [] { stTower[1].live = 1; stTower[1].kind = TOWER_KIND_ENEMY_GATE; }},
    {HASH_FLAGS, [] { stTower[2].live = 1; stTower[2].kind = TOWER_KIND_FLAG_FIRST; }},
    {HASH_DROPS, [] { DropItem[5].used = 1; DropItem[5].value = 10; }},
    {HASH_BATTLE, [] { stBattle.battleSeconds = 9; }},
    {HASH_PROGRESS, [] { AddData_TotalGold(5); }},
    {HASH_GAME, [] { g.stateStep = 2; }},
    {HASH_RANDOM, [] { (void)lrand48(); }},
};

TEST(StateHash, EachPoolAnswersForItsOwnRecordsOnly) {
    for (const PoolChange& c : kPoolChanges) {
        uint64_t before[HASH_POOLS], after[HASH_POOLS];
        GetStateHashes(before);
        uint64_t whole = GetStateHash();
        c.change();
        GetStateHashes(after);
        for (int i = 0; i < HASH_POOLS; i++)
            EXPECT_EQ(i == c.pool, before[i] != after[i])
                << "changing " << GetStatePoolName(c.pool) << ", pool " << GetStatePoolName(i);
        EXPECT_NE(whole, GetStateHash()) << GetStatePoolName(c.pool);
    }
}

// A pointer counts by the record it points at, and a free record counts not at all.
TEST(StateHash, PointersByIndexAndFreeRecordsIgnored) {
    stUnit[1].active = stUnit[2].active = 1;
    stUnit[1].targetAvt = &stUnit[2].avt;
    uint64_t a = GetStateHash();
    stUnit[1].targetAvt = &stUnit[1].avt;
    EXPECT_NE(a, GetStateHash());
    stUnit[1].targetAvt = &stUnit[2].avt;
    stUnit[300].avt.hp = 77;     // not active
    Magic[8].age = 5;            // not live
    EXPECT_EQ(a, GetStateHash());
}

// A recording's k lines: each key goes to the handler at its own frame, in the
// file's order among the touches; a damaged k line refuses the file.
int keysSeen[8], keysCount;
long keyFrames[8];
TEST(ReplayKeys, KeysComeAtTheirFramesAndDamagedLinesAreRefused) {
    ASSERT_EQ(1, EngInit(EngHeadlessBackend(), 960, 640, 0));
    char tmpl[] = "/tmp/halvoran-keys-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(tmpl));
    std::string path = std::string(tmpl) + "/r.rec";
    auto load = [&](const std::string& text) {
        EXPECT_TRUE(WriteFileBytes(path, text.data(), text.size()));
        return LoadReplay(path.c_str());
    };
    SetReplayKeyHandler([](int key) {
        if (keysCount < 8) {
            keyFrames[keysCount] = EngGetFrameCount();
            keysSeen[keysCount++] = key;
        }
    });
    ASSERT_EQ(1, load("halvoran-input 1\nk 3 30\ne 3 10 0\nk 3 31\nk 7 30\nend 9\n"));
    for (long f = 0; f < 9; f++) {
        ReplayPostInput(f);
        EngRunFrame();
    }
    ASSERT_EQ(3, keysCount);
    EXPECT_EQ((std::vector<int>{30, 31, 30}), std::vector<int>(keysSeen, keysSeen + 3));
    EXPECT_EQ((std::vector<long>{3, 3, 7}), std::vector<long>(keyFrames, keyFrames + 3));
    for (const char* bad : {"k 3\n", "k 3 0\n", "k 3 30 x\n", "k -1 30\n", "e 5 10 0\nk 4 30\n"})
        EXPECT_EQ(0, load(std::string("halvoran-input 1\n") + bad)) << bad;
    FreeReplay();
    EngShutdown();
    std::string cmd = std::string("rm -rf '") + tmpl + "'";
    EXPECT_EQ(0, system(cmd.c_str()));
}

// The desktop shell's --hash-out: a run and the replay of its recording write the
// same lines, one for the start and one a frame, and the lines follow the battle.
class ShellHashes : public ShellProgramTest {};

TEST_F(ShellHashes, ARunAndItsReplayWriteTheSameLines) {
    auto run = [&](const std::string& args) {
        std::string cmd = ShellCommand() + "--stage 2 " + args + " >/dev/null 2>&1";
        int st = system(cmd.c_str());
        return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    };
    ASSERT_EQ(0, run("--headless --frames 300 --record '" + tmp + "/run.rec' --hash-out '" + tmp + "/a.hash'"));
    ASSERT_EQ(0, run("--replay '" + tmp + "/run.rec' --hash-out '" + tmp + "/b.hash'"));
    std::vector<unsigned char> a = ReadFileBytes(tmp + "/a.hash"), b = ReadFileBytes(tmp + "/b.hash");
    EXPECT_EQ(a, b);
    std::string text(a.begin(), a.end());
    std::istringstream lines(text);
    std::string line;
    long count = 0, unitsChanged = 0;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        long frame = -1;
        std::string units;
        words >> frame >> units;
        EXPECT_EQ(count, frame);
        unitsChanged += units != "=";
        count++;
    }
    EXPECT_EQ(301, count);
    EXPECT_GT(unitsChanged, 10);
    EXPECT_EQ(2, run("--headless --frames 5 --hash-out '" + tmp + "/no/such/dir/x.hash'"));
}

}  // namespace
