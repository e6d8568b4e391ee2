// autoplay_test.cpp - the generated campaign as a whole: the shell's autoplayer
// plays it from a new game to the ending, and no defense or siege is won by
// standing still.
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "support/alloc_count.h"
#include "support/scenario.h"
#include "support/shell_program.h"

#include "battle/flow.h"

namespace {

// The autoplayer runs in the shell `halvoran`, headless, on the exact frame clock:
// the run is the same every time. Its summary line is on stdout.
class AutoPlayCampaignTest : public ShellProgramTest {
protected:
    // Runs the shell; its stdout is returned, its exit status in *status.
    std::string Run(const std::string& args, int* status) {
        std::string cmd = ShellCommand() + args + " 2>/dev/null";
        std::string out;
        FILE* p = popen(cmd.c_str(), "r");
        if (!p) return out;
        char buf[512];
        while (fgets(buf, sizeof buf, p)) out += buf;
        int st = pclose(p);
        *status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        return out;
    }
};

// From the logo to the ending: every stage of the map cleared, the ending shown,
// then the endless mode entered.
TEST_F(AutoPlayCampaignTest, ClearsEveryStageAndReachesTheEnding) {
#ifdef HALVORAN_SANITIZED
    GTEST_SKIP() << "the whole campaign is too slow for a sanitizer build; the standing-still case runs there";
#endif
    int status = -1;
    std::string out = Run("--autoplay --headless --frames 1500000", &status);
    RecordProperty("summary", out);
    EXPECT_NE(std::string::npos, out.find("highest stage 30 ")) << out;
    EXPECT_NE(std::string::npos, out.find("ending seen")) << out;
    EXPECT_EQ(std::string::npos, out.find("endless floor 0\n")) << "the endless mode was not entered\n" << out;
    EXPECT_EQ(0, status) << out;
}

// The defenses and sieges of the generated table, entered with a new game's
// progress and left alone once the fight starts (only the objective's message is
// read away): the gate falls in each.
class AloneTest : public HalvoranTest {};

TEST_F(AloneTest, EveryDefenseAndSiegeIsLostWithoutInput) {
    enum { LIMIT = 20000 };
    StartGame();
    EnterStage(1);
    Frames(1);
    ASSERT_GE(g_maxStage, LAST_STAGE);
    int checked = 0;
    for (int stage = 0; stage <= LAST_STAGE; stage++) {
        int type = g_dbStage[stage].battleType;
        if (type != BATTLE_DEFENSE && type != BATTLE_ATTACK) continue;
        SCOPED_TRACE("stage " + std::to_string(stage));
        EnterStage(stage);
        int f = 0;
        for (; f < LIMIT && g.gameState != GS_GAMEOVER && g.gameState != GS_CLEAR; f++) {
            TapOpenAlarm();
            EngRunFrame();
        }
        EXPECT_EQ(GS_GAMEOVER, g.gameState) << "after " << f << " frames, gate " << stBattle.gateLife;
        EXPECT_LE(stBattle.gateLife, 0);
        checked++;
        FinishBattle();
        SetGameState(GS_WORLDMAP);
        EngRunFrame();
    }
    EXPECT_GE(checked, 20);
}

}  // namespace
