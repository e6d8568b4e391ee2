// Host layer, frame loop, clocks, pause and the back key.
#include "support/test_support.h"

#include <math.h>

#include "battle/stage.h"
#include "host/bridge.h"
#include "host/gamestate.h"
#include "host/host.h"
#include "progression/progress.h"

namespace {

// A frame size in pixels and what must follow from it: the design size as floats, and the screen
// size and centre as whole numbers. The whole numbers are cut down, not rounded: an 800x480 frame
// gives a design width of 533.33, so scrW is 533 and cx is 266.
struct DesignCase {
    int frameW, frameH;
    float designW, designH;
    int scrW, scrH, cx, cy;
};

class DesignSizeTest : public HalvoranTest, public ::testing::WithParamInterface<DesignCase> {
protected:
    // The frame size is put in place before the base set-up runs, so it already holds for anything
    // done there and in StartGame().
    void SetUp() override {
        frameW = GetParam().frameW;
        frameH = GetParam().frameH;
        HalvoranTest::SetUp();
    }
};

TEST_P(DesignSizeTest, FitsTheFrameAspect) {
    const DesignCase& c = GetParam();
    StartGame();
    float w = 0, h = 0;
    EngGetWinSize(&w, &h);
    EXPECT_NEAR(c.designW, w, 0.01);
    EXPECT_NEAR(c.designH, h, 0.01);
    EXPECT_EQ(c.scrW, scrWidth);
    EXPECT_EQ(c.scrH, scrHeight);
    EXPECT_EQ(c.cx, scrCx);
    EXPECT_EQ(c.cy, scrCy);
    EXPECT_FLOAT_EQ(h, mg.screenH);
    // No-border fitting with matching aspects cuts nothing off.
    EXPECT_NEAR(c.frameW, w * EngGetViewScale(), 0.5);
    EXPECT_NEAR(c.frameH, h * EngGetViewScale(), 0.5);
}

// The design is never smaller than 480x320; the side with room to spare grows. 1024x768 keeps the
// width 480 and gets the height 480 * 768 / 1024 = 360; 1280x720 keeps the height 320 and gets the
// width 320 * 1280 / 720 = 568.89, at a view scale of 2.25.
INSTANTIATE_TEST_SUITE_P(Frames, DesignSizeTest,
                         ::testing::Values(DesignCase{960, 640, 480, 320, 480, 320, 240, 160},
                                           DesignCase{1024, 768, 480, 360, 480, 360, 240, 180},
                                           DesignCase{1280, 720, 568.89f, 320, 568, 320, 284, 160},
                                           DesignCase{800, 480, 533.33f, 320, 533, 320, 266, 160}));

class HostTest : public HalvoranTest {};

TEST_F(HostTest, MainEntersTheLogoStateAtGamePace) {
    StartGame();
    EXPECT_EQ(GS_LOGO, g.gameState);
    EXPECT_EQ(0, g.stateStep);
    EXPECT_EQ(4, GetGameFrame());
    // A game frame of 4 means 4 * 0.8 / 60 = 0.0533 s between frames, the 18.75 frames a second
    // that the tick counts below rest on.
    EXPECT_NEAR(4 * 0.8 / 60, EngGetFrameInterval(), 1e-12);
    EXPECT_EQ(255, mg.alpha);
    EXPECT_FLOAT_EQ(1.0f, mg.zoom);
    Frames(1);
    EXPECT_EQ(1, isGameStart);  // the logo's first frame starts the game
    EXPECT_EQ(1, g.stateStep);
}

TEST_F(HostTest, SetGameFrameTouchesTheEngineOnlyOnChange) {
    StartGame();
    // Starting the game may set the interval too, so only the growth from here counts: the
    // repeated 2 adds nothing, the return to 4 adds one.
    int sets = EngSetIntervalCount();
    SetGameFrame(2);
    SetGameFrame(2);
    EXPECT_EQ(sets + 1, EngSetIntervalCount());
    EXPECT_NEAR(2 * 0.8 / 60, EngGetFrameInterval(), 1e-12);
    SetGameFrame(4);
    EXPECT_EQ(sets + 2, EngSetIntervalCount());
}

// At 18.75 frames a second the 1 s tick needs 19 frames and the 0.2 s tick 4.
TEST_F(HostTest, TicksRunWhenTheirIntervalHasPassed) {
    StartGame();
    // 18 frames last 0.96 s, just short of the first second; the 19th brings it to 1.013 s.
    Frames(18);
    EXPECT_EQ(0, playRec.sessionTime.seconds);
    EXPECT_EQ(18, swFrame);
    Frames(1);
    EXPECT_EQ(1, playRec.sessionTime.seconds);

    SetGameState(GS_PLAY);
    stBattle = BattleRecord{};
    int ticks = stBattle.battleTicks;
    // A 0.2 s tick falls due after 4 frames (0.213 s), so 8 frames make two.
    Frames(8);
    EXPECT_EQ(ticks + 2, stBattle.battleTicks);
}

TEST_F(HostTest, PlayClocksRollOver) {
    PlayClock c = {0, 59, 59};
    AddPlayClockSecond(&c);
    EXPECT_EQ(1, c.hours);
    EXPECT_EQ(0, c.minutes);
    EXPECT_EQ(0, c.seconds);
    c = {7, 3, 58};
    AddPlayClockSecond(&c);
    EXPECT_EQ(7, c.hours);
    EXPECT_EQ(3, c.minutes);
    EXPECT_EQ(59, c.seconds);
}

TEST_F(HostTest, PauseBeforeTheGameStartedIsIgnored) {
    StartGame();
    // No frame has run yet, so the logo has not set isGameStart and the pause must leave both
    // flags at 0.
    GamePause();
    EXPECT_EQ(0, mg.paused);
    EXPECT_EQ(0, EngIsPaused());
}

// A pause from the shell in a running fight lands in the battle menu; frames go
// on but draw nothing and the clocks stop until the game resumes.
TEST_F(HostTest, PauseInAFightOpensTheBattleMenu) {
    StartGame();
    Frames(1);
    SetGameState(GS_PLAY);
    // The start banners hold the fight for 43 frames; the objective comes after.
    for (int i = 0; i < 60 && stBattle.battlePhase == PHASE_READY; i++) Frames(1);
    Frames(1);
    // The wait above gives up after 60 frames; this stops the test if the fight has still not
    // begun.
    ASSERT_EQ(PHASE_FIGHT, stBattle.battlePhase);
    ASSERT_TRUE(TapAlarmAway()) << "the objective is read first";

    GamePause();
    EXPECT_EQ(1, EngIsPaused());
    Frames(1);
    EXPECT_EQ(GS_PLAYMENU, g.gameState);
    // Read only once the menu is entered, because a state change sets swFrame back to 0.
    int seconds = playRec.sessionTime.seconds, frame = swFrame;
    // 40 frames are about 2.1 s, enough for two session seconds if the clocks still ran.
    Frames(40);
    EXPECT_EQ(seconds, playRec.sessionTime.seconds);
    EXPECT_EQ(frame, swFrame);
    // Starts at -1 so that the 0 below must have been written by the call.
    int n = -1;
    EngGetDisplayList(&n);
    EXPECT_EQ(0, n);

    GameResume();
    // 20 frames are about 1.07 s, enough for the session clock to gain a second.
    Frames(20);
    EXPECT_EQ(GS_PLAYMENU, g.gameState);
    EXPECT_GT(playRec.sessionTime.seconds, seconds);
    // The back key in the battle menu returns to the fight.
    TouchCLR();
    Frames(1);
    EXPECT_EQ(GS_PLAY, g.gameState);
}

TEST_F(HostTest, PauseWhileTheChampionIsDownKeepsTheState) {
    StartGame();
    Frames(1);
    SetGameState(GS_PLAY);
    Frames(1);
    stBattle.championDown = 1;
    GamePause();
    Frames(1);
    EXPECT_EQ(GS_PLAY, g.gameState);
    GameResume();
}

// Globals, because the hooks are plain function pointers and cannot capture; each case sets them
// back to 0 before it starts the game.
int backKeyCalls;
int backKeySeen;
int exitWindowCalls;
void RecordKey() {
    backKeyCalls++;
    backKeySeen = swKey;
}
void CountExitWindow(int) { exitWindowCalls++; }

struct BackCase {
    int state, menuTab;
    int expectKey;     // key code the state's key function sees, 0: not called
    int expectExits;   // ShowExitWindow calls
};

class BackKeyTest : public HalvoranTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackKeyTest, ArrivesAsTheStatesKeyCode) {
    const BackCase& c = GetParam();
    // Static, so the pointer handed to SetShellServices stays valid after the test body returns.
    static ShellServices services;
    services.showExitWindow = CountExitWindow;
    SetShellServices(&services);
    backKeyCalls = backKeySeen = exitWindowCalls = 0;
    StartGame();
    Frames(1);
    SetGameState(c.state);
    g.menuTab = c.menuTab;
    pGamePlay[c.state] = nullptr;  // keep the state still
    // Hooked in after SetGameState, so the state's own set-up cannot replace the recorder.
    pGameKeyPress[c.state] = RecordKey;
    TouchCLR();
    Frames(1);
    EXPECT_EQ(c.expectKey ? 1 : 0, backKeyCalls);
    EXPECT_EQ(c.expectKey, backKeySeen);
    EXPECT_EQ(c.expectExits, exitWindowCalls);
    EXPECT_EQ(0, mg.backKey);
}

// The title asks for the exit window and sees no key. In the hero menu the code depends on the
// tab: 31 on tabs 0 and 1, 3 on tab 2.
INSTANTIATE_TEST_SUITE_P(States, BackKeyTest,
                         ::testing::Values(BackCase{GS_TITLE, 0, 0, 1}, BackCase{GS_PLAY, 0, 3, 0},
                                           BackCase{GS_WORLDMAP, 0, 3, 0},
                                           BackCase{GS_HEROMENU, 0, 31, 0},
                                           BackCase{GS_HEROMENU, 1, 31, 0},
                                           BackCase{GS_HEROMENU, 2, 3, 0}));

TEST_F(HostTest, SetGameStateTwiceKeepsTheLast) {
    StartGame();
    Frames(5);
    // Made non-zero, like swFrame by the five frames, so that the resets checked below can be
    // seen.
    g.stateStep = 3;
    SetGameState(GS_WORLDMAP);
    SetGameState(GS_GAMEOVER);
    EXPECT_EQ(GS_GAMEOVER, g.gameState);
    EXPECT_EQ(0, g.stateStep);
    EXPECT_EQ(0, swFrame);
}

TEST_F(HostTest, StatesWithoutKeyFunctionsIgnoreKeys) {
    StartGame();
    InitGameState(GS_LOADSTAGE);
    EXPECT_EQ(nullptr, pGameKeyPress[GS_LOADSTAGE]);
    GameKeyPress();  // no crash, nothing happens
    for (int s : {1, 7, 13, 14, 16, 17, 18}) {
        EXPECT_EQ(nullptr, pGamePlay[s]) << s;
        EXPECT_EQ(nullptr, pGameKeyPress[s]) << s;
    }
}

TEST_F(HostTest, StartWithoutSaveBeginsANewBattle) {
    StartGame();
    Frames(1);
    SetGameState(GS_START);
    Frames(1);
    EXPECT_EQ(GS_PLAY, g.gameState);
}

TEST_F(HostTest, StartWithSaveOfAnUnclearedFirstStageLoadsIt) {
    // Written before the game starts; a single byte is enough to lead GS_START to loading instead
    // of a new battle.
    ASSERT_TRUE(WriteFileBytes(writableDir + "M300.svd", "x", 1));
    StartGame();
    Frames(1);
    SetGameState(GS_START);
    Frames(1);
    EXPECT_EQ(GS_LOADSTAGE, g.gameState);
    EXPECT_EQ(1, dtm.worldIndex);
    EXPECT_EQ(0, dtm.stageIndex);
}

TEST(MathTest, RandStaysInItsRange) {
    for (int i = 0; i < 1000; i++) {
        int r = Rand(3, 7);
        EXPECT_GE(r, 3);
        EXPECT_LT(r, 7);
    }
    // An empty or reversed range gives the lower bound.
    EXPECT_EQ(5, Rand(5, 5));
    EXPECT_EQ(5, Rand(5, 2));
}

// The angle grows from the second axis towards the first, as atan2(dx, dy) does: (10, 0) gives 90
// degrees and (0, 10) gives 0. Swapping the arguments would turn every direction.
TEST(MathTest, AnglesMeasureFromTheSecondAxis) {
    EXPECT_DOUBLE_EQ(5.0, GetDistance(0, 0, 3, 4));
    // Straight along the first axis: sin 1, cos 0.
    EXPECT_NEAR(M_PI / 2, GetRadian(0, 0, 10, 0), 1e-12);
    EXPECT_NEAR(0.0, GetRadian(0, 0, 0, 10), 1e-12);
    EXPECT_NEAR(90.0, GetAngle(0, 0, 10, 0), 1e-12);
    EXPECT_NEAR(M_PI, GetRadianAngle(180), 1e-12);
}

}  // namespace
