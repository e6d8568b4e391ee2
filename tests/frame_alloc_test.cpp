// Once running, the frame loop allocates nothing: every allocation of the process
// is counted while the game runs frames in several states.
#include "support/test_support.h"

#include <atomic>
#include <stddef.h>

#include "battle/stage.h"
#include "host/gamestate.h"
#include "host/host.h"

// A sanitizer owns malloc: the counter stays out of such builds and the test is skipped.
#if defined(__SANITIZE_ADDRESS__)
#define HALVORAN_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HALVORAN_SANITIZED 1
#endif
#endif

namespace {
std::atomic<long> allocations(0);
std::atomic<bool> counting(false);
}  // namespace

#ifndef HALVORAN_SANITIZED
extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void __libc_free(void*);
}

extern "C" void* malloc(size_t n) {
    if (counting) allocations++;
    return __libc_malloc(n);
}
extern "C" void* calloc(size_t a, size_t b) {
    if (counting) allocations++;
    return __libc_calloc(a, b);
}
extern "C" void* realloc(void* p, size_t n) {
    if (counting) allocations++;
    return __libc_realloc(p, n);
}
extern "C" void free(void* p) { __libc_free(p); }
#endif

namespace {

class FrameAllocTest : public HalvoranTest {};

TEST_F(FrameAllocTest, FramesAllocateNothingOnceRunning) {
#ifdef HALVORAN_SANITIZED
    GTEST_SKIP() << "allocations are not counted under a sanitizer";
#endif
    StartGame();
    // The logo sequence loads the common sheets and sounds; the title then runs.
    ASSERT_TRUE(RunUntilState(GS_TITLE, 200));
    Frames(3);
    allocations = 0;
    counting = true;
    Frames(200);
    EngInputEvent down = {ENG_IN_TOUCH_BEGAN, 1, {{0, 10, 10}}};
    EngInputEvent up = {ENG_IN_TOUCH_ENDED, 1, {{0, 10, 10}}};
    for (int i = 0; i < 20; i++) {
        EngPostInput(&down);
        EngPostInput(&up);
        Frames(1);
    }
    counting = false;
    EXPECT_EQ(0, allocations.load());

    // A battle frame with the pause and the menu.
    SetGameState(GS_PLAY);
    Frames(3);
    allocations = 0;
    counting = true;
    Frames(100);
    GamePause();
    Frames(3);
    GameResume();
    TouchCLR();
    Frames(50);
    counting = false;
    EXPECT_EQ(0, allocations.load());

    // The result screen and the game over, each through its sequence.
    for (int state : {GS_CLEAR, GS_GAMEOVER}) {
        SetGameState(GS_PLAY);
        Frames(2);
        SetGameState(state);
        Frames(1);  // the first frame saves the game and may load pictures
        allocations = 0;
        counting = true;
        Frames(120);
        counting = false;
        EXPECT_EQ(0, allocations.load()) << "state " << state;
    }
}

}  // namespace
