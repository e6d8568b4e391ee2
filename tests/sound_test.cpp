// sound_test.cpp - music and effects as the game asks the engine's audio service
// for them: the quota of two new effects a frame, a track asked for again not
// restarted, the master volume and the mute switch, the fading of effects by
// distance, and pause and resume.
#include <math.h>

#include "support/test_support.h"

#include "engine/engine.h"
#include "graphics/sound.h"
#include "host/host.h"

namespace {

class SoundTest : public HalvoranTest {
protected:
    void SetUp() override {
        HalvoranTest::SetUp();
        InitSound();
        mg.soundMute = 0;
        InitPlayFXFrame();
    }
    static long Effects() { return EngAudioGetLog()->effectStarts; }
    static long MusicStarts() { return EngAudioGetLog()->musicStarts; }
};

TEST_F(SoundTest, TwoNewEffectsAFrameAndTheRestDropped) {
    long before = Effects();
    for (int i = 0; i < 3; i++) PlayFXSound(22, 0);
    EXPECT_EQ(before + 2, Effects()) << "the third of the frame is dropped";
    EXPECT_STREQ("22.ogg", EngAudioGetLog()->lastEffect);
    InitPlayFXFrame();
    PlayFXSound(32, 0);
    PlayFXSoundEx(32, 0.5f);
    PlayFXSound(32, 0);
    EXPECT_EQ(before + 4, Effects()) << "the next frame allows two again";
}

TEST_F(SoundTest, ATrackAskedForAgainKeepsPlayingAndStopsOnlyWhenAsked) {
    PlayBGM(2);
    EXPECT_EQ(2, g_PlayBGM);
    EXPECT_STREQ("bgm_02.mp3", EngAudioGetLog()->music);
    long starts = MusicStarts();
    PlayBGM(2);
    EXPECT_EQ(starts, MusicStarts()) << "not restarted";
    StopBGM();
    EXPECT_EQ(-1, g_PlayBGM);
    EXPECT_FALSE(EngAudioGetLog()->musicPlaying);
    PlayBGM(2);
    EXPECT_EQ(starts + 1, MusicStarts()) << "after a stop it starts again";

    PauseBGM();
    EXPECT_TRUE(EngAudioGetLog()->musicPaused);
    ResumeBGM();
    EXPECT_FALSE(EngAudioGetLog()->musicPaused);
    EXPECT_EQ(2, g_PlayBGM) << "the track is kept over a pause";
}

TEST_F(SoundTest, MasterVolumeZeroAndMuteStartNothingNew) {
    SetBGMVolume(1.5f);
    EXPECT_FLOAT_EQ(1.0f, GetBGMVolume()) << "held to 1";
    SetBGMVolume(0);
    long effects = Effects(), music = MusicStarts();
    PlayBGM(3);
    PlayFXSound(22, 0);
    PlayFXSoundDist(22, 0, 0, 0, 0, 240, 960);
    EXPECT_EQ(-1, g_PlayBGM);
    EXPECT_EQ(music, MusicStarts());
    EXPECT_EQ(effects, Effects());

    SetBGMVolume(1);
    mg.soundMute = 1;
    PlayBGM(4);
    PlayFXSound(22, 0);
    PlaySound("bgm_05.mp3", 0);
    EXPECT_EQ(-1, g_PlayBGM) << "muted: the track number does not change";
    EXPECT_EQ(effects, Effects());
    mg.soundMute = 0;
    PlayBGM(4);
    EXPECT_EQ(4, g_PlayBGM);
}

TEST_F(SoundTest, EffectsFadeWithDistanceAndFarOnesAreNotPlayed) {
    struct Case {
        int distance;
        float volume;                // 0: not played
    } cases[] = {{0, 1}, {200, 1}, {240, 1}, {241, 1 - 241.0f / 960}, {480, 0.5f}, {960, 0}, {1000, 0}};
    for (const Case& c : cases) {
        InitPlayFXFrame();
        long before = Effects();
        PlayFXSoundDist(15, 0, 0, c.distance, 0, 240, 960);
        if (c.volume == 0) {
            EXPECT_EQ(before, Effects()) << c.distance;
        } else {
            EXPECT_EQ(before + 1, Effects()) << c.distance;
            EXPECT_NEAR(c.volume, EngAudioGetEffectsVolume(), 1e-4) << c.distance;
        }
    }
    // An effect of its own volume is not scaled by the master volume; the next
    // plain effect sets the master volume back.
    SetBGMVolume(0.5f);
    InitPlayFXFrame();
    PlayFXSoundEx(15, 0.8f);
    EXPECT_NEAR(0.8f, EngAudioGetEffectsVolume(), 1e-6);
    PlayFXSound(15, 0);
    EXPECT_NEAR(0.5f, EngAudioGetEffectsVolume(), 1e-6);
}

}  // namespace
