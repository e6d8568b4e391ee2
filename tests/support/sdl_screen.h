// sdl_screen.h - the fixture of the screenshot tests of the game's screens: the
// common fixture's engine set-up on a hidden 960 x 640 desktop window, the
// generated package, no platform clock, the game started with its common sheets.
// Screenshot keeps a screenshot in the test's directory, Shot also a copy in
// HALVORAN_SHOT_DIR when that is set; Colours and Changed measure boxes of design points (two
// pixels a point). A subclass that sets steadyClock in its constructor gets the
// headless clock (one frame interval a frame) in place of the wall clock.
// Header only: the common test library does not link SDL.
#ifndef HALVORAN_TESTS_SDL_SCREEN_H
#define HALVORAN_TESTS_SDL_SCREEN_H

#include <stdlib.h>

#include <set>
#include <string>

#include "engine/backend.h"
#include "engine/sdl/backend_sdl.h"
#include "host/bridge.h"
#include "host/screens.h"
#include "support/sdl_picture.h"
#include "support/test_support.h"

class SdlScreenTest : public HalvoranTest {
protected:
    enum { SCALE = 2 };

    void SetUp() override {
        HalvoranTest::SetUp();
        steady = *EngSdlBackend();
        if (steadyClock) steady.realTime = 0;
        ASSERT_EQ(1, EngInit(&steady, frameW, frameH, ENG_FLAG_HIDDEN)) << SDL_GetError();
        EngSetWritablePath(writableDir.c_str());
        EngSetSearchPath("resources-small");
        services.getCurrentTime1970 = NoClock;
        SetShellServices(&services);
        StartGame();
        LoadCommonSheets();
    }

    std::string Screenshot(const std::string& name) {
        std::string path = writableDir + name;
        EXPECT_EQ(1, EngSaveScreenshot(path.c_str()));
        return path;
    }
    std::string Shot(const std::string& name) {
        if (const char* dir = getenv("HALVORAN_SHOT_DIR")) {
            EXPECT_EQ(1, EngSaveScreenshot((std::string(dir) + "/" + name).c_str()));
        }
        return Screenshot(name);
    }

    // Distinct colours (4 bits a channel) of a box, sampling every other pixel.
    static size_t Colours(const SdlPicture& p, int x0, int y0, int x1, int y1) {
        std::set<int> seen;
        for (int y = y0 * SCALE; y < y1 * SCALE; y += 2)
            for (int x = x0 * SCALE; x < x1 * SCALE; x += 2) {
                SDL_Color c = p.At(x, y);
                seen.insert((c.r >> 4) << 8 | (c.g >> 4) << 4 | c.b >> 4);
            }
        return seen.size();
    }

    // Pixels of a box that differ clearly (over 60 in the sum of the channels).
    static int Changed(const SdlPicture& a, const SdlPicture& b, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0 * SCALE; y < y1 * SCALE; y++)
            for (int x = x0 * SCALE; x < x1 * SCALE; x++) {
                SDL_Color p = a.At(x, y), q = b.At(x, y);
                n += abs(p.r - q.r) + abs(p.g - q.g) + abs(p.b - q.b) > 60;
            }
        return n;
    }

    static int64_t NoClock() { return 0; }
    ShellServices services = {};
    int steadyClock = 0;
    EngBackend steady = {};
};

#endif
