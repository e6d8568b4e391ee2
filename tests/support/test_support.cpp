// test_support.cpp - the common fixture.
#include "support/test_support.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <filesystem>

#include "actors/motion.h"
#include "battle/stage.h"
#include "graphics/draw.h"
#include "graphics/sound.h"
#include "host/bridge.h"
#include "host/gamestate.h"
#include "host/host.h"
#include "host/screens.h"
#include "host/touch.h"
#include "progression/dialog.h"
#include "progression/progress.h"
#include "resources/memfile.h"
#include "world/camera.h"
#include "world/map.h"

namespace {
// Static storage, so the pointer handed to EngRunApplication stays valid beyond the life of a
// single fixture object.
AppDelegate testApp;

// The path reaches the shell inside single quotes, so it must not hold a quote itself. A failed
// removal is only printed and does not fail the test.
void RemoveTree(const std::string& dir) {
    std::string cmd = "rm -rf '" + dir + "'";
    if (system(cmd.c_str()) != 0) fprintf(stderr, "could not remove %s\n", dir.c_str());
}
}  // namespace

void HalvoranTest::SetUp() {
    // A failed ASSERT leaves SetUp at once; gtest then skips the test body but still runs
    // TearDown, which is why TearDown checks writableDir for being empty.
    ASSERT_EQ(1, EngInit(EngHeadlessBackend(), frameW, frameH, 0));
    // A local array and not a pointer to a literal, because mkdtemp writes the final name over the
    // X characters.
    char tmpl[] = "/tmp/halvoran-test-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(tmpl));
    writableDir = std::string(tmpl) + "/";
    EngSetWritablePath(writableDir.c_str());
    EngSetSearchPath("resources-small");

    // Game records start zeroed, as in a fresh process.
    g = GameRecord{};
    mg = HostRecord{};
    stBattle = BattleRecord{};
    playRec = PlayRecord{};
    isGameStart = 0;
    swFrame = 0;
    FreeWipi();
    ResetTouchInput();
    InitSound();
    SetShellServices(nullptr);
    M_Gift_Clear();
    InitMap();
    InitCam();
    swMapW = swMapH = 0;
}

void HalvoranTest::TearDown() {
    ResetAvtMotDB();             // a test that starts the game again must not lose loaded sets
    EngShutdown();
    if (!writableDir.empty()) RemoveTree(writableDir);
}

// The ASSERT returns from this helper alone, so a test that must stop on a failed start has to
// check for the fatal failure itself.
void HalvoranTest::StartGame() {
    // The engine's frame size is the window; the design size follows from it.
    ASSERT_EQ(1, EngRunApplication(&testApp));
}

void HalvoranTest::Frames(int n) {
    for (int i = 0; i < n; i++) EngRunFrame();
}

// The state is tested before each frame, so a state already reached costs no frame; the last
// return covers a state reached by the final frame.
bool HalvoranTest::RunUntilState(int state, int limit) {
    for (int i = 0; i < limit; i++) {
        if (g.gameState == state) return true;
        EngRunFrame();
    }
    return g.gameState == state;
}

// Waits at most 40 frames for the box's frame counter to reach 16, then taps. The result is read
// straight after the tap, with no frame run in between.
bool HalvoranTest::TapAlarmAway() {
    if (!IsAlarm()) return false;
    for (int i = 0; i < 40 && Alarm.frame < 16; i++) EngRunFrame();
    Tap(240, 160);
    return !IsAlarm();
}

bool HalvoranTest::RunToTitle(int limit) {
    for (int i = 0; i < limit && g.gameState != GS_TITLE; i++) {
        EngRunFrame();
        // The agreement's box is up once its frame has drawn: its Yes button.
        if (g.gameState == GS_LOGO && g.stateStep == LOGO_STEP_AGREE) Tap((float)(scrCx + 53), (float)(scrCy + 74));
    }
    return g.gameState == GS_TITLE;
}

// Both loops share the counter, so `limit` bounds the whole way: an intro that shows after 30
// frames leaves 370 of the default 400 for its pages.
bool HalvoranTest::TapThroughIntro(int limit) {
    int i = 0;
    for (; i < limit && g.gameState != GS_INTRO; i++) EngRunFrame();
    if (g.gameState != GS_INTRO) return false;
    for (; i < limit && g.gameState == GS_INTRO; i++) {
        EngRunFrame();
        // The state is tested again after the frame, so that no tap lands in the state that
        // follows the intro.
        if (g.gameState == GS_INTRO) Tap((float)scrCx, (float)scrCy);
    }
    return g.gameState != GS_INTRO;
}

void HalvoranTest::Touches(int type, const std::vector<EngTouch>& touches) {
    EngInputEvent ev = {};
    ev.type = type;
    // The count keeps the full size of the list, while the copy below stops at ENG_MAX_TOUCHES so
    // as not to overrun the event's array.
    ev.count = (int)touches.size();
    for (int i = 0; i < ev.count && i < ENG_MAX_TOUCHES; i++) ev.touches[i] = touches[i];
    EngPostInput(&ev);
}

void HalvoranTest::TouchDown(float x, float y, int id) { Touches(ENG_IN_TOUCH_BEGAN, {{id, x, y}}); }
void HalvoranTest::TouchMove(float x, float y, int id) { Touches(ENG_IN_TOUCH_MOVED, {{id, x, y}}); }
void HalvoranTest::TouchUp(float x, float y, int id) { Touches(ENG_IN_TOUCH_ENDED, {{id, x, y}}); }

void HalvoranTest::Tap(float x, float y) {
    TouchDown(x, y);
    TouchUp(x, y);
}

// The package lies under writableDir, so TearDown removes it too. Call this before PutPackageFile,
// which creates no directories and returns false when the folder is missing.
std::string HalvoranTest::UsePrivatePackage() {
    std::string root = writableDir + "pkg";
    std::filesystem::create_directories(root + "/resources-small");
    EngSetResourceRoot(root.c_str());
    EngSetSearchPath("resources-small");
    return root;
}

bool HalvoranTest::PutPackageFile(const std::string& name, const std::vector<unsigned char>& bytes) {
    return WriteFileBytes(writableDir + "pkg/resources-small/" + name, bytes.data(), bytes.size());
}

// The records are copied out, so the result does not depend on the display list staying unchanged
// in later frames.
std::vector<EngSprite> HalvoranTest::Sprites() {
    int n = 0;
    const EngRecord* r = EngGetDisplayList(&n);
    std::vector<EngSprite> out;
    for (int i = 0; i < n; i++)
        if (r[i].kind == ENG_REC_SPRITE) out.push_back(r[i].sprite);
    return out;
}

std::vector<EngLabel> HalvoranTest::Labels() {
    int n = 0;
    const EngRecord* r = EngGetDisplayList(&n);
    std::vector<EngLabel> out;
    for (int i = 0; i < n; i++)
        if (r[i].kind == ENG_REC_LABEL) out.push_back(r[i].label);
    return out;
}

std::string ShellProgramPath() {
    char self[4096];
    // readlink adds no terminator, hence the byte held back for it.
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return "";
    self[n] = 0;
    std::string dir(self);
    dir = dir.substr(0, dir.rfind('/'));                                // build/tests
    std::string shell = dir.substr(0, dir.rfind('/')) + "/halvoran";  // build/halvoran
    return access(shell.c_str(), X_OK) == 0 ? shell : "";
}

bool WriteFileBytes(const std::string& path, const void* data, size_t size) {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return false;
    // An empty write succeeds without calling fwrite, so `data` may be null when `size` is 0.
    bool ok = size == 0 || fwrite(data, 1, size, f) == size;
    // fclose comes first in the condition so that the file is closed even after a short write; its
    // own failure counts because buffered bytes may only be written out there.
    return fclose(f) == 0 && ok;
}

// A file that cannot be opened and an empty file both give an empty vector; a caller that must
// tell them apart needs another check.
std::vector<unsigned char> ReadFileBytes(const std::string& path) {
    std::vector<unsigned char> out;
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return out;
    unsigned char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
    fclose(f);
    return out;
}
