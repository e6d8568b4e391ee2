// sdl_shell_test.cpp - the desktop shell `halvoran` as a program: recordings replay
// bit for bit, damaged recordings are refused, screenshots are written without a
// display. Skipped when the shell has not been built beside the tests.
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "support/sdl_picture.h"
#include "support/shell_program.h"
#include "support/test_support.h"

#include "app/shell.h"

namespace {

class ShellTest : public ShellProgramTest {
protected:
    // Runs the shell with its own data directory; stderr goes to `log`. Returns the
    // exit status.
    // `env` goes before the command, as the arguments of env(1).
    int Run(const std::string& args, const std::string& log = "run.log", const std::string& env = "") {
        std::string cmd = (env.empty() ? "" : "env " + env + " ") + ShellCommand() + args + " >/dev/null 2>'" +
                          Path(log) + "'";
        int st = system(cmd.c_str());
        return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }

    std::string Read(const std::string& name) {
        std::vector<unsigned char> b = ReadFileBytes(Path(name));
        return std::string(b.begin(), b.end());
    }

    void Write(const std::string& name, const std::string& text) {
        ASSERT_TRUE(WriteFileBytes(Path(name), text.data(), text.size()));
    }
};

// A touch, a pinch and a window close, on an uneven real-time clock: the replay
// re-records the very same file, and two replays trace the same states.
TEST_F(ShellTest, ReplayRecordsTheSameRunAgain) {
    std::string rec = "halvoran-input 1\nc 0 0x0p+0\n";
    double t = 0;
    for (int f = 1; f <= 40; f++) {
        t += (f % 3 ? 0x1.b4e81b4e81b4fp-5 : 0x1.2p-4);  // frames of 53 and 70 ms
        char line[64];
        snprintf(line, sizeof line, "c %d %a\n", f, t);
        rec += line;
        if (f == 12) rec += "e 12 1 1 0 0x1.9p+5 0x1.4p+5\ne 12 3 1 0 0x1.9p+5 0x1.4p+5\n";
        if (f == 20) rec += "e 20 1 2 1 0x1p+4 0x1p+4 2 0x1.2p+7 0x1p+4\ne 20 2 2 1 0x1p+4 0x1p+4 2 0x1.38p+7 0x1p+4\n";
        if (f == 30) rec += "e 30 13 0\n";
    }
    rec += "end 30\n";
    // The clock lines after the quit are never used: the run ends at frame 30.
    std::string want = rec.substr(0, rec.find("c 31 ")) + "end 30\n";
    Write("in.txt", rec);

    ASSERT_EQ(0, Run("--replay '" + Path("in.txt") + "' --record '" + Path("out.txt") + "' --trace", "a.log"));
    EXPECT_EQ(want, Read("out.txt"));
    ASSERT_EQ(0, Run("--replay '" + Path("out.txt") + "' --trace", "b.log"));
    EXPECT_EQ(Read("a.log"), Read("b.log"));
    EXPECT_NE(std::string::npos, Read("a.log").find("frame 0: state 0 step 0"));
}

TEST_F(ShellTest, DamagedRecordingsAreRefused) {
    const char* bad[] = {
        "not-a-recording 1\n",
        "halvoran-input 1\ne 5 77 0\n",                       // unknown event
        "halvoran-input 1\ne 5 1 1 0 0x1p+3\n",                // a coordinate missing
        "halvoran-input 1\ne 5 1 1 0 nan 0x1p+3\n",            // not a number
        "halvoran-input 1\ne 5 1 6 0 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\n",  // six touches
        "halvoran-input 1\ne 5 10 0\ne 4 10 0\n",              // frames going back
        "halvoran-input 1\nc 0 0x0p+0\nc 2 0x1p-4\n",          // a clock value skipped
        "halvoran-input 1\nc 2147483647 0x0p+0\n",
        "halvoran-input 1\ne 5 10 0 trailing\n",
        "halvoran-input 1\nend 10\ne 12 10 0\n",
        "halvoran-input 1\nt 99999999999999999999\n",           // a wall-clock reading overflowing
        "halvoran-input 1\nt -9223372036854775808\n",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        Write("bad.txt", text);
        EXPECT_EQ(2, Run("--replay '" + Path("bad.txt") + "'"));
        EXPECT_NE(std::string::npos, Read("run.log").find("damaged")) << Read("run.log");
    }
    std::string huge = "halvoran-input 1\ne 5 10 0" + std::string(600, ' ') + "\n";
    Write("bad.txt", huge);
    EXPECT_EQ(2, Run("--replay '" + Path("bad.txt") + "'"));
}

TEST_F(ShellTest, CommandLine) {
    EXPECT_EQ(0, Run("--help"));
    EXPECT_EQ(2, Run("--headless"));  // would never end
    EXPECT_EQ(2, Run("--frames 0"));
    EXPECT_EQ(2, Run("--lang fr --headless --frames 1"));
    EXPECT_EQ(2, Run("--headless --frames 1 --lang"));
    EXPECT_EQ(2, Run("--headless --frames 3 --screenshot x.png"));
    EXPECT_EQ(2, Run("--bogus"));
    EXPECT_EQ(0, Run("--headless --frames 3 --lang ja"));
    ASSERT_EQ(0, Run("--headless --frames 200 --trace", "trace.log"));
    EXPECT_NE(std::string::npos, Read("trace.log").find("frame 0: state 0 step 0"));
    EXPECT_NE(std::string::npos, Read("trace.log").find(": state 0 step 5")) << "a new device is asked to agree";
    EXPECT_EQ(std::string::npos, Read("trace.log").find(": state 2 step 0")) << "and waits for the answer";
    // Its No button (scrCx - 54, scrCy + 74) leaves the game at once, unagreed: the
    // next launch asks again, and its Yes button (scrCx + 53, scrCy + 74) opens the
    // title.
    Write("refuse.txt", "halvoran-input 1\ne 150 1 1 0 0x1.74p+7 0x1.d4p+7\ne 150 3 1 0 0x1.74p+7 0x1.d4p+7\nend 200\n");
    ASSERT_EQ(0, Run("--replay '" + Path("refuse.txt") + "' --record '" + Path("refused.txt") + "'"));
    EXPECT_NE(std::string::npos, Read("refused.txt").find("end 151\n")) << Read("refused.txt");
    Write("agree.txt", "halvoran-input 1\ne 150 1 1 0 0x1.25p+8 0x1.d4p+7\ne 150 3 1 0 0x1.25p+8 0x1.d4p+7\nend 200\n");
    ASSERT_EQ(0, Run("--replay '" + Path("agree.txt") + "' --trace", "agree.log"));
    EXPECT_NE(std::string::npos, Read("agree.log").find(": state 2 step 0")) << "the title follows";
}

// A run to be played needs a window that shows: without a display, or with a video
// driver that shows nothing, the shell says so and exits 1.
TEST_F(ShellTest, APlayedRunWithoutAVisibleWindowSaysSoAndExits1) {
    EXPECT_EQ(1, Run("--frames 5", "none.log", "-u DISPLAY -u WAYLAND_DISPLAY"));
    EXPECT_NE(std::string::npos, Read("none.log").find("halvoran: no display")) << Read("none.log");
    EXPECT_EQ(1, Run("--frames 5", "unseen.log", "DISPLAY=:0 SDL_VIDEODRIVER=offscreen"));
    EXPECT_NE(std::string::npos, Read("unseen.log").find("SDL_VIDEODRIVER=offscreen shows no window"))
        << Read("unseen.log");
    EXPECT_EQ(0, Run("--headless --frames 5", "headless.log", "-u DISPLAY -u WAYLAND_DISPLAY"));
}

// The usage log grows to its cap, then becomes usage.log.1 and a new one starts.
TEST_F(ShellTest, TheUsageLogIsRotatedAtItsCap) {
    ASSERT_EQ(0, mkdir(Path("data").c_str(), 0755));
    std::string full(USAGE_LOG_MAX, 'x');
    Write("data/usage.log", full);
    Write("data/usage.log.1", "older");
    ASSERT_EQ(0, Run("--headless --stage 1 --frames 5"));
    EXPECT_EQ(full, Read("data/usage.log.1")) << "the full log is the one kept";
    std::string log = Read("data/usage.log");
    EXPECT_NE(std::string::npos, log.find("\tStartStage\t")) << log;
    EXPECT_LT(log.size(), 1024u);

    // Below the cap it grows on.
    ASSERT_EQ(0, Run("--headless --stage 1 --frames 5"));
    EXPECT_EQ(full, Read("data/usage.log.1"));
    EXPECT_GT(Read("data/usage.log").size(), log.size());
}

// Without a display the window is drawn offscreen; the picture has the window's size.
TEST_F(ShellTest, ScreenshotWithoutDisplay) {
    ASSERT_EQ(0, Run("--frames 5 --screenshot '" + Path("shot.png") + "'"));
    std::string png = Read("shot.png");
    ASSERT_GE(png.size(), 24u);
    EXPECT_EQ(0, memcmp(png.data(), "\x89PNG", 4));
    const unsigned char* p = (const unsigned char*)png.data();
    EXPECT_EQ(960u, (unsigned)(p[16] << 24 | p[17] << 16 | p[18] << 8 | p[19]));
    EXPECT_EQ(640u, (unsigned)(p[20] << 24 | p[21] << 16 | p[22] << 8 | p[23]));
}

// The logo state draws the generated logo on white: white corners, the logo's red
// and bronze in the middle.
TEST_F(ShellTest, TheLogoShowsOnWhite) {
    ASSERT_EQ(0, Run("--frames 20 --screenshot '" + Path("logo.png") + "'"));
    SdlPicture pic(Path("logo.png"));
    ASSERT_NE(nullptr, pic.img) << IMG_GetError();
    auto at = [&pic](int x, int y) { return pic.At(x, y); };
    for (auto corner : {std::make_pair(5, 5), std::make_pair(954, 5), std::make_pair(5, 634),
                        std::make_pair(954, 634)}) {
        SDL_Color c = at(corner.first, corner.second);
        EXPECT_GE(c.r + c.g + c.b, 3 * 250) << corner.first << "," << corner.second;
    }
    int coloured = 0, reddish = 0;
    for (int y = 160; y < 480; y += 4)
        for (int x = 220; x < 740; x += 4) {
            SDL_Color c = at(x, y);
            if (c.r + c.g + c.b < 3 * 230) coloured++;
            if (c.r > 150 && c.g < 90 && c.b < 90) reddish++;
        }
    EXPECT_GT(coloured, 2000) << "the logo covers much of the centre";
    EXPECT_GT(reddish, 300) << "the shield and banner are red";
}

// The field preview: the tiled ground fills the lower part of the window, the sky
// the top, and figures in bronze and red stand on the ground.
TEST_F(ShellTest, TheFieldPreviewShowsGroundAndFigures) {
    ASSERT_EQ(0, Run("--preview-field --frames 60 --screenshot '" + Path("field.png") + "'"));
    SdlPicture pic(Path("field.png"));
    ASSERT_NE(nullptr, pic.img) << IMG_GetError();
    int green = 0, bronze = 0, samples = 0;
    for (int y = 340; y < 640; y += 4)
        for (int x = 0; x < 960; x += 4) {
            SDL_Color c = pic.At(x, y);
            samples++;
            if (c.g > c.r && c.g > c.b) green++;
            if (c.r > 170 && c.g > 110 && c.b < 90 && c.r > c.g) bronze++;
        }
    EXPECT_GT(green, samples / 2) << "grass covers the floor band";
    EXPECT_GT(bronze, 40) << "armoured figures stand on it";
    SDL_Color top = pic.At(480, 10), bottom = pic.At(480, 630);
    EXPECT_NE(top.r + top.g * 256 + top.b * 65536, bottom.r + bottom.g * 256 + bottom.b * 65536)
        << "not a blank frame";
}

// The skirmish preview: the champion and troops in bronze and red, skeletons in
// bone and ash, all on the grass of the field.
TEST_F(ShellTest, TheSkirmishShowsBothSidesOnTheField) {
    ASSERT_EQ(0, Run("--preview-skirmish --frames 300 --screenshot '" + Path("skirmish.png") + "'"));
    SdlPicture pic(Path("skirmish.png"));
    ASSERT_NE(nullptr, pic.img) << IMG_GetError();
    int bronze = 0, bone = 0, green = 0, samples = 0;
    for (int y = 180; y < 440; y += 2)
        for (int x = 0; x < 960; x += 2) {
            SDL_Color c = pic.At(x, y);
            samples++;
            if (c.g > c.r && c.g > c.b) green++;
            if (c.r > 170 && c.g > 100 && c.b < 90 && c.r > c.g) bronze++;
            int lo = c.r < c.g ? (c.r < c.b ? c.r : c.b) : (c.g < c.b ? c.g : c.b);
            int hi = c.r > c.g ? (c.r > c.b ? c.r : c.b) : (c.g > c.b ? c.g : c.b);
            if (lo > 150 && hi - lo < 40) bone++;
        }
    EXPECT_GT(green, samples / 2) << "the field";
    EXPECT_GT(bronze, 60) << "the champion and the troops";
    EXPECT_GT(bone, 60) << "the skeletons";
}

// Started by a relative path through a link in another directory (as from ~/bin),
// the shell still finds the package beside the real program.
TEST_F(ShellTest, FindsItsPackageWhenStartedThroughALink) {
    ASSERT_EQ(0, symlink(shell.c_str(), Path("halvoran").c_str()));
    std::string cmd = "cd '" + tmp + "' && ./halvoran --frames 40 --data-dir '" + tmp +
                      "/data' --screenshot shot.png >/dev/null 2>run.log";
    int st = system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(st));
    EXPECT_EQ(0, WEXITSTATUS(st)) << Read("run.log");
    EXPECT_EQ(std::string::npos, Read("run.log").find("missing")) << Read("run.log");
}

}  // namespace
