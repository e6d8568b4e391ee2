// sdl_audio_test.cpp - the game's sound on the desktop backend: through SDL's disk
// audio driver, which writes the mixed output to a file, a battle plays its music
// and effects and what reaches the file is not silence; with no audio device the
// battle runs on silent.
#include <gtest/gtest.h>

#include <SDL.h>

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "battle/flow.h"
#include "graphics/sound.h"
#include "host/screens.h"
#include "support/scenario.h"
#include "support/sdl_game.h"

namespace {

enum { FIRST_DEFENSE = 1 };

std::string AudioFile() { return "/tmp/halvoran-disk-audio-" + std::to_string(getpid()) + ".raw"; }

class SdlAudioTest : public SdlGameTest {
protected:
    // The driver is chosen when the engine opens audio, before each test's set-up.
    static void SetUpTestSuite() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", AudioFile().c_str(), 1);
        remove(AudioFile().c_str());
    }
    static void TearDownTestSuite() { remove(AudioFile().c_str()); }
};

// The loudest 16-bit sample of the file.
int Peak(const std::string& path) {
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return -1;
    std::vector<int16_t> buf(4096);
    int peak = 0;
    size_t n;
    while ((n = fread(buf.data(), sizeof(int16_t), buf.size(), f)) > 0)
        for (size_t i = 0; i < n; i++) peak = std::max(peak, abs((int)buf[i]));
    fclose(f);
    return peak;
}

TEST_F(SdlAudioTest, ABattleWritesItsMusicAndEffects) {
    LoadCommonSheets();
    LoadSoundRes();
    EnterStage(FIRST_DEFENSE);
    for (int i = 0; i < 10 && g.gameState != GS_PLAY; i++) EngRunFrame();
    ASSERT_EQ(GS_PLAY, g.gameState);
    // A second of the battle in real time: the music and the effects the fight
    // starts are mixed while the frames run.
    for (int i = 0; i < 40; i++) {
        TapOpenAlarm();
        EngRunFrame();
        if (i % 8 == 0) PlayFXSound(22, 0);
        SDL_Delay(25);
    }
    EXPECT_NE(-1, g_PlayBGM) << "a battle track plays";
    EngShutdown();
    EXPECT_GT(Peak(AudioFile()), 1000) << "the mixed output is not silence";
    ASSERT_EQ(1, EngInit(&desktop, 960, 640, ENG_FLAG_HIDDEN)) << "for the fixture's shutdown";
}

}  // namespace

// Without an audio device the game runs on silent: the battle goes on and asks
// for its sounds as before.
class SdlNoAudioTest : public SdlGameTest {
protected:
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "no-such-driver", 1); }
};

TEST_F(SdlNoAudioTest, ABattleRunsSilentWithoutADevice) {
    LoadCommonSheets();
    LoadSoundRes();
    EnterStage(FIRST_DEFENSE);
    for (int i = 0; i < 10 && g.gameState != GS_PLAY; i++) EngRunFrame();
    ASSERT_EQ(GS_PLAY, g.gameState);
    long before = EngAudioGetLog()->effectStarts;
    for (int i = 0; i < 40; i++) {
        TapOpenAlarm();
        EngRunFrame();
        if (i % 8 == 0) PlayFXSound(22, 0);
    }
    EXPECT_EQ(GS_PLAY, g.gameState);
    EXPECT_NE(-1, g_PlayBGM);
    EXPECT_GE(EngAudioGetLog()->effectStarts, before + 5) << "the sounds are still asked for";
}
