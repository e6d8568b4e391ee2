// audio_sdl.cpp - music and effects on SDL2_mixer over SDL's audio subsystem alone.
#include "engine/sdl/audio_sdl.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <stdio.h>
#include <string.h>

#include "engine/engine.h"

namespace {

// Plays music and effects by file path through SDL2_mixer, keeping loaded sounds in two slot
// tables. Preload and play calls go through SdlChunkFor or SdlMusicFor, which return the cached
// sound or load it into a free or least recently used slot. Both tables live in the one static
// audio, whose flag audioOn is set by SdlOpenAudio when a device opens; while it is 0, the calls
// return before they reach the mixer.
enum {
    SDL_MUSIC_SLOTS = 8,
    SDL_CHANNELS = 32,
};

struct SdlChunk {
    int used;
    char path[ENG_PATH_MAX];
    Mix_Chunk* chunk;
    long lastUse;
};

struct SdlMusic {
    int used;
    char path[ENG_PATH_MAX];
    Mix_Music* music;
    long lastUse;
};

struct SdlAudioState {
    int audioOn;
    SdlChunk chunks[ENG_MAX_SOUNDS];
    SdlMusic music[SDL_MUSIC_SLOTS];
    Mix_Music* playing;
    // Grows by one at each lookup hit or load, so the smallest lastUse marks the slot used longest
    // ago.
    long useClock;
};

SdlAudioState audio;

Mix_Chunk* SdlChunkFor(const char* path) {
    if (!audio.audioOn || !path) return nullptr;
    SdlChunk* victim = &audio.chunks[0];
    for (SdlChunk& c : audio.chunks) {
        if (c.used && strcmp(c.path, path) == 0) {
            c.lastUse = ++audio.useClock;
            return c.chunk;
        }
        // The first free slot found is kept as victim. With all slots used and lastUse values of
        // 9, 4 and 7, the second one is replaced.
        if (victim->used && (!c.used || c.lastUse < victim->lastUse)) victim = &c;
    }
    // Loaded before the old chunk is freed, so a file that fails to load leaves the cache as it
    // was.
    Mix_Chunk* chunk = Mix_LoadWAV(path);
    if (!chunk) return nullptr;
    if (victim->used && victim->chunk) Mix_FreeChunk(victim->chunk);  // halts its channels
    victim->used = 1;
    snprintf(victim->path, sizeof victim->path, "%s", path);
    victim->chunk = chunk;
    victim->lastUse = ++audio.useClock;
    return chunk;
}

Mix_Music* SdlMusicFor(const char* path) {
    if (!audio.audioOn || !path) return nullptr;
    SdlMusic* victim = nullptr;
    for (SdlMusic& m : audio.music) {
        if (m.used && strcmp(m.path, path) == 0) {
            m.lastUse = ++audio.useClock;
            return m.music;
        }
        if (m.used && m.music == audio.playing) continue;  // never evict what plays
        if (!victim || (victim->used && (!m.used || m.lastUse < victim->lastUse))) victim = &m;
    }
    if (!victim) return nullptr;
    Mix_Music* music = Mix_LoadMUS(path);
    if (!music) return nullptr;
    if (victim->used && victim->music) Mix_FreeMusic(victim->music);
    victim->used = 1;
    snprintf(victim->path, sizeof victim->path, "%s", path);
    victim->music = music;
    victim->lastUse = ++audio.useClock;
    return music;
}

// Maps 0..1 to the mixer's 0..128 with rounding: 0.3 gives 38.9, cut to 38. Values outside the
// range are clamped.
int SdlVolume(float v) { return (int)(v <= 0 ? 0 : v >= 1 ? MIX_MAX_VOLUME : v * MIX_MAX_VOLUME + 0.5f); }

}  // namespace

void SdlOpenAudio() {
    audio.audioOn = 0;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(SDL_CHANNELS);
    audio.audioOn = 1;
}

void SdlCloseAudio() {
    if (!audio.audioOn) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (SdlChunk& c : audio.chunks)
        if (c.used && c.chunk) Mix_FreeChunk(c.chunk);
    for (SdlMusic& m : audio.music)
        if (m.used && m.music) Mix_FreeMusic(m.music);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Clears audioOn along with the cached pointers, so a second call returns at once.
    memset(&audio, 0, sizeof audio);
}

int SdlAudioIsOn() { return audio.audioOn; }

void SdlMusicPreload(const char* path) { SdlMusicFor(path); }

void SdlMusicPlay(const char* path, int loop) {
    Mix_Music* m = SdlMusicFor(path);
    if (!m) return;
    // Set only once playback has started; SdlMusicFor reads it to spare this music from eviction.
    if (Mix_PlayMusic(m, loop ? -1 : 0) == 0) audio.playing = m;
}

void SdlMusicStop() {
    if (!audio.audioOn) return;
    Mix_HaltMusic();
    audio.playing = nullptr;
}

void SdlMusicPause() { if (audio.audioOn) Mix_PauseMusic(); }
void SdlMusicResume() { if (audio.audioOn) Mix_ResumeMusic(); }
void SdlMusicVolume(float v) { if (audio.audioOn) Mix_VolumeMusic(SdlVolume(v)); }
void SdlEffectPreload(const char* path) { SdlChunkFor(path); }

int SdlEffectPlay(const char* path, int loop) {
    Mix_Chunk* c = SdlChunkFor(path);
    if (!c) return 0;
    int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    // Mixer channels count from 0, so channel 0 is returned as 1 and 0 stays free to mean that
    // nothing plays.
    return ch >= 0 ? ch + 1 : 0;
}

void SdlEffectsStop() { if (audio.audioOn) Mix_HaltChannel(-1); }
void SdlEffectsPause() { if (audio.audioOn) Mix_Pause(-1); }
void SdlEffectsResume() { if (audio.audioOn) Mix_Resume(-1); }
void SdlEffectsVolume(float v) { if (audio.audioOn) Mix_Volume(-1, SdlVolume(v)); }

