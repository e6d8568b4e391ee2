// The headless program driven only through the engine's touch and clock, as a
// player would: logo, title, intro, start, the first battle, a pause and back.
#include "support/test_support.h"
#include "support/scenario.h"

#include "host/gamestate.h"
#include "host/host.h"

namespace {

class PlayTest : public HalvoranTest {};

TEST_F(PlayTest, FromTheLogoIntoTheFirstBattle) {
    StartGame();
    EXPECT_EQ(GS_LOGO, g.gameState);
    // The logo's loading portions take a few seconds at 18.75 frames a second; a
    // new player agrees to the play record on the way.
    ASSERT_TRUE(RunToTitle(200));
    EXPECT_GT(EngGetTime(), 2.0);
    Frames(3);
    // The start button sits below the right of the title screen.
    Tap((float)(scrCx + 100), (float)(scrCy + 70));
    // No save file: the intro story, then the start state, then the battle.
    ASSERT_TRUE(TapThroughIntro(200));
    ASSERT_TRUE(RunUntilState(GS_PLAY, 50));
    // The start banners take 43 frames before the fight: the first lesson is read,
    // then the objective.
    Frames(50);
    ASSERT_TRUE(IsTutorial()) << "the first battle's lesson";
    ASSERT_TRUE(RunLessons());
    Frames(1);
    ASSERT_TRUE(TapAlarmAway()) << "the objective is read next";

    // Losing focus pauses the fight; coming back shows the battle menu.
    GamePause();
    Frames(5);
    GameResume();
    Frames(1);
    EXPECT_EQ(GS_PLAYMENU, g.gameState);
    TouchCLR();
    Frames(1);
    EXPECT_EQ(GS_PLAY, g.gameState);
}

TEST_F(PlayTest, TappingBesideTheStartButtonDoesNothing) {
    StartGame();
    ASSERT_TRUE(RunToTitle(200));
    Frames(3);
    Tap((float)(scrCx - 100), (float)(scrCy - 70));
    Frames(20);
    EXPECT_EQ(GS_TITLE, g.gameState);
}

}  // namespace
