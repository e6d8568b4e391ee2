// sound.cpp - music and effects over the engine's audio service.
#include "graphics/sound.h"

#include <math.h>
#include <stdio.h>

#include "engine/engine.h"
#include "host/host.h"

// Turns effect and track numbers into file names and hands them to the engine's audio service. A
// numbered effect passes EffectAllowed, sets the engine's effects volume and goes through
// StartEffect, which counts it; InitPlayFXFrame clears that count for the next frame. The music
// number is kept in g_PlayBGM, so PlayBGM leaves a track alone when it is asked for again. The
// mute flag and a master volume of 0 block numbered effects and music alike.
float g_MainVolume = 1.0f;
int32_t g_PlayBGM = -1;
int32_t g_FXFrameCnt = 0;
int32_t g_FXFrameMaxCnt = 1;

// The list must hold exactly 93 numbers: with fewer, the remaining entries would be 0 and
// LoadSoundRes would preload 0.ogg again for each.
const int kPreloadEffects[SOUND_PRELOAD_COUNT] = {
    0,   1,   10,  13,  15,  17,  22,  26,  28,  100, 101, 102, 103, 104, 105, 106,
    107, 108, 109, 110, 111, 113, 114, 115, 120, 121, 150, 151, 152, 154, 156, 157,
    158, 159, 160, 161, 162, 163, 164, 168, 169, 170, 171, 172, 173, 174, 175, 176,
    177, 178, 179, 180, 181, 301, 302, 303, 304, 305, 306, 307, 308, 309, 310, 311,
    312, 321, 322, 324, 501, 502, 503, 504, 505, 506, 604, 610, 611, 613, 614, 615,
    617, 618, 619, 620, 622, 623, 1081, 1082, 1083, 1121, 1122, 1123, 1711,
};

namespace {
void EffectName(char* out, int cap, int n) { snprintf(out, cap, "%d.ogg", n); }
void MusicName(char* out, int cap, int n) { snprintf(out, cap, "bgm_0%d.mp3", n); }

// The checks every effect passes: sound on, master volume up, frame quota left.
int EffectAllowed() {
    // The count is tested before it is raised: with a limit of 1, counts 0 and 1 pass and a third
    // request finds 2 and is dropped.
    return !mg.soundMute && g_MainVolume != 0 && g_FXFrameCnt <= g_FXFrameMaxCnt;
}

void StartEffect(int n) {
    char name[32];
    EffectName(name, sizeof name, n);
    EngAudioPlayEffect(name, 0);
    g_FXFrameCnt++;
}
}  // namespace

void InitSound() {
    g_MainVolume = 1.0f;
    g_PlayBGM = -1;
    g_FXFrameCnt = 0;
    g_FXFrameMaxCnt = 1;
}

void LoadSoundRes() {
    char name[32];
    for (int n : kPreloadEffects) {
        EffectName(name, sizeof name, n);
        LoadEffect(name);
    }
    LoadEffect("bgm_05.mp3");
    for (int n = 1; n <= 6; n++) {
        MusicName(name, sizeof name, n);
        LoadMusic(name);
    }
}

void LoadMusic(const char* file) { EngAudioPreloadMusic(file); }
void LoadEffect(const char* file) { EngAudioPreloadEffect(file); }

void PlayBGM(int n) {
    if (mg.soundMute || n == g_PlayBGM || g_MainVolume == 0) return;
    g_PlayBGM = n;
    EngAudioSetMusicVolume(g_MainVolume);
    char name[32];
    MusicName(name, sizeof name, n);
    EngAudioPlayMusic(name, 1);
}

void PlayBGMOnce(int n) {
    if (mg.soundMute || g_MainVolume == 0) return;
    g_PlayBGM = n;
    EngAudioSetMusicVolume(g_MainVolume);
    char name[32];
    MusicName(name, sizeof name, n);
    EngAudioPlayMusic(name, 0);
}

void StopBGM() {
    // Forgetting the number lets PlayBGM start the same track again.
    g_PlayBGM = -1;
    EngAudioStopMusic();
}

void PauseBGM() { EngAudioPauseMusic(); }
void ResumeBGM() { EngAudioResumeMusic(); }

void StopSoundAll() {
    EngAudioStopAllEffects();
    StopBGM();
}

void PlayFXSound(int n, int) {
    if (!EffectAllowed()) return;
    // Set again for each effect, because PlayFXSoundEx leaves its own volume in the engine.
    EngAudioSetEffectsVolume(g_MainVolume);
    StartEffect(n);
}

void PlayFXSoundEx(int n, float volume) {
    // A silent effect ends here and uses none of the frame's quota.
    if (!EffectAllowed() || volume == 0) return;
    EngAudioSetEffectsVolume(volume);
    StartEffect(n);
}

// ---- PlayFXSoundDist: full volume within `nearDist`, fading to silence at `farDist`.
void PlayFXSoundDist(int n, int x1, int y1, int x2, int y2, int nearDist, int farDist) {
    if (!EffectAllowed()) return;
    double dx = (double)x1 - x2, dy = (double)y1 - y2;
    double d = sqrt(dx * dx + dy * dy);
    double v = 1;
    if (d > nearDist) {
        // With nearDist 100 and farDist 400, distance 200 gives 1 - 200 / 400 = 0.5, and 400 or
        // more gives 0. A farDist of 0 means silence beyond nearDist and avoids a division by
        // zero.
        v = farDist != 0 ? 1 - d / farDist : 0;
        if (v < 0) v = 0;
    }
    PlayFXSoundEx(n, (float)v);
}

void PlaySound(const char* file, int) {
    // Only the mute flag is checked: the file is not counted and plays at the effects volume last
    // set.
    if (mg.soundMute) return;
    EngAudioPlayEffect(file, 0);
}

void StopFX() { EngAudioStopAllEffects(); }

void SetBGMVolume(float v) {
    g_MainVolume = v > 1 ? 1 : v;
    EngAudioSetMusicVolume(g_MainVolume);
    EngAudioSetEffectsVolume(g_MainVolume);
}

float GetBGMVolume() { return g_MainVolume; }
void SetFXVolume(float v) { EngAudioSetEffectsVolume(v); }
float GetFXVolume() { return 1.0f; }
void InitPlayFXFrame() { g_FXFrameCnt = 0; }
void RunSound() {}
