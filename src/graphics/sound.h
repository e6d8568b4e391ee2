// sound.h - music and sound effects.
//
// One looping music track at a time and short numbered effects: effect n is the
// package file "n.ogg", track n is "bgm_0n.mp3". At most two effects start per
// game frame; effects placed in the world can be attenuated by distance.
#ifndef HALVORAN_GRAPHICS_SOUND_H
#define HALVORAN_GRAPHICS_SOUND_H

#include <stdint.h>

extern float g_MainVolume;       // master volume 0..1; 0 silences everything new
extern int32_t g_PlayBGM;        // the track playing, -1 none
extern int32_t g_FXFrameCnt;     // effects started this frame
extern int32_t g_FXFrameMaxCnt;  // effects start while the count is at most this

enum { SOUND_PRELOAD_COUNT = 93 };
extern const int kPreloadEffects[SOUND_PRELOAD_COUNT];

void  InitSound();               // initial volumes and counters
void  LoadSoundRes();            // preloads every effect and track
void  LoadMusic(const char* file);
void  LoadEffect(const char* file);
void  PlayBGM(int n);
void  PlayBGMOnce(int n);        // music n without looping (the clear fanfare)
void  StopBGM();
void  PauseBGM();
void  ResumeBGM();
void  StopSoundAll();
void  PlayFXSound(int n, int ignored);
void  PlayFXSoundEx(int n, float volume);
void  PlayFXSoundDist(int n, int x1, int y1, int x2, int y2, int nearDist, int farDist);
void  PlaySound(const char* file, int ignored);
void  StopFX();
void  SetBGMVolume(float v);
float GetBGMVolume();
void  SetFXVolume(float v);
float GetFXVolume();
void  InitPlayFXFrame();         // start of every frame: the effect count is 0
void  RunSound();                // per-frame hook

#endif
