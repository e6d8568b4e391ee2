// test_support.h - the common fixture: a fresh headless engine, a private writable
// directory, and helpers that drive the game as a player would (frames, touches).
#ifndef HALVORAN_TESTS_TEST_SUPPORT_H
#define HALVORAN_TESTS_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"

class HalvoranTest : public ::testing::Test {
protected:
    void SetUp() override;       // headless engine 960 x 640, temp writable directory
    void TearDown() override;    // engine shut down, temp directory removed

    // Starts the game the way the shell does: application start, host layer, Main.
    void StartGame();
    void Frames(int n);          // runs n engine frames
    // Runs frames until the game state is `state` (at most `limit` frames); true if reached.
    bool RunUntilState(int state, int limit = 2000);
    // Runs frames until an open alarm box takes a touch, then taps it closed, as a
    // player reading it would; false when no alarm was open or it stayed open.
    bool TapAlarmAway();
    // The way from the logo to the title as a new player takes it: frames until the
    // title, tapping "yes" when the logo asks for the agreement to the play record;
    // true if the title was reached within `limit` frames.
    bool RunToTitle(int limit = 400);
    // Frames until the intro shows, then a tap on every page until it leaves for the
    // start state; true if it did within `limit` frames.
    bool TapThroughIntro(int limit = 400);

    // One-finger touches in view coordinates (design points, y down).
    void TouchDown(float x, float y, int id = 0);
    void TouchMove(float x, float y, int id = 0);
    void TouchUp(float x, float y, int id = 0);
    void Tap(float x, float y);  // down and up at one point, no frame between
    void Touches(int type, const std::vector<EngTouch>& touches);  // any event

    // A package directory of the test's own, writableDir + "pkg/resources-small",
    // searched in place of the generated one; returns the package root.
    std::string UsePrivatePackage();
    // Writes a file into that directory.
    bool PutPackageFile(const std::string& name, const std::vector<unsigned char>& bytes);

    // The sprites of the last presented frame, in drawing order.
    std::vector<EngSprite> Sprites();
    std::vector<EngLabel> Labels();

    std::string writableDir;     // ends in '/'
    int frameW = 960, frameH = 640;
};

// Writes bytes to a file (creating directories is the caller's job).
bool WriteFileBytes(const std::string& path, const void* data, size_t size);
std::vector<unsigned char> ReadFileBytes(const std::string& path);

// The desktop shell built beside the tests (build/halvoran for build/tests/x), or
// "" when it is not there.
std::string ShellProgramPath();

#endif
