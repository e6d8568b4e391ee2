// Once running, the frame loop allocates nothing: every allocation of the process
// is counted while the game runs frames in several states.
#include "support/test_support.h"

#include "battle/stage.h"
#include "host/gamestate.h"
#include "host/host.h"
#include "support/alloc_count.h"

namespace {

class FrameAllocTest : public HalvoranTest {};

TEST_F(FrameAllocTest, FramesAllocateNothingOnceRunning) {
#ifdef HALVORAN_SANITIZED
    GTEST_SKIP() << "allocations are not counted under a sanitizer";
#endif
    StartGame();
    // The logo sequence loads the common sheets and sounds; the title then runs.
    ASSERT_TRUE(RunToTitle(200));
    Frames(3);
    g_allocations = 0;
    g_countAllocations = true;
    Frames(200);
    EngInputEvent down = {ENG_IN_TOUCH_BEGAN, 1, {{0, 10, 10}}};
    EngInputEvent up = {ENG_IN_TOUCH_ENDED, 1, {{0, 10, 10}}};
    for (int i = 0; i < 20; i++) {
        EngPostInput(&down);
        EngPostInput(&up);
        Frames(1);
    }
    g_countAllocations = false;
    EXPECT_EQ(0, g_allocations.load());

    // A battle frame with the pause and the menu.
    SetGameState(GS_PLAY);
    Frames(3);
    g_allocations = 0;
    g_countAllocations = true;
    Frames(100);
    GamePause();
    Frames(3);
    GameResume();
    TouchCLR();
    Frames(50);
    g_countAllocations = false;
    EXPECT_EQ(0, g_allocations.load());

    // The result screen and the game over, each through its sequence.
    for (int state : {GS_CLEAR, GS_GAMEOVER}) {
        SetGameState(GS_PLAY);
        Frames(2);
        SetGameState(state);
        Frames(1);  // the first frame saves the game and may load pictures
        g_allocations = 0;
        g_countAllocations = true;
        Frames(120);
        g_countAllocations = false;
        EXPECT_EQ(0, g_allocations.load()) << "state " << state;
    }
}

}  // namespace
