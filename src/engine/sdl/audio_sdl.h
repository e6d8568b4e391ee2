// audio_sdl.h - music and effects by file path on SDL2_mixer, shared by the desktop
// and the GLES backends (their EngBackend audio entries). Only SDL's audio
// subsystem is started, so a backend without an SDL window can play too. Without
// a sound device every entry does nothing and the game goes on silent. Decoded
// effects and music are kept in fixed caches, least recently used freed first
// (never the music that plays).
#ifndef HALVORAN_ENGINE_SDL_AUDIO_SDL_H
#define HALVORAN_ENGINE_SDL_AUDIO_SDL_H

void SdlOpenAudio();   // starts the audio subsystem and the mixer when a device opens
void SdlCloseAudio();  // frees every sound and stops the subsystem
int  SdlAudioIsOn();   // 1 when a sound device plays

void SdlMusicPreload(const char* path);
void SdlMusicPlay(const char* path, int loop);
void SdlMusicStop();
void SdlMusicPause();
void SdlMusicResume();
void SdlMusicVolume(float v);
void SdlEffectPreload(const char* path);
int  SdlEffectPlay(const char* path, int loop);  // channel + 1, 0 when none played
void SdlEffectsStop();
void SdlEffectsPause();
void SdlEffectsResume();
void SdlEffectsVolume(float v);

#endif
