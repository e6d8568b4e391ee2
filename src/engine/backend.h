// backend.h - what a backend provides to the engine core (engine.cpp).
//
// The core owns the clock rules, scheduler, display list, caches and file lookup;
// a backend owns the window, the pixels, the sound device and the real clock.
// Every function pointer may be left null where the backend has nothing to do.
#ifndef HALVORAN_ENGINE_BACKEND_H
#define HALVORAN_ENGINE_BACKEND_H

#include "engine/engine.h"

struct EngBackend {
    const char* name;
    int realTime;  // 1: the clock is the wall clock and frames wait for it

    int  (*init)(int frameW, int frameH, int flags);  // 1 ok
    void (*shutdown)();
    // Delivers pending window events through EngPostInput.
    void (*pollEvents)();
    // Seconds on the backend's clock (real-time backends only).
    double (*now)();
    void (*sleepUntil)(double t);
    // Draws the sorted display list over the clear colour and shows it.
    void (*present)(const EngRecord* recs, int count, EngColor clear);

    // Textures: a handle > 0 for the decoded picture, 0 on failure.
    int  (*textureCreate)(const unsigned char* data, int size, int* w, int* h);
    void (*textureDestroy)(int handle);
    void (*textureParams)(int handle, int linear, int clamp);

    // Audio by package file name; the core resolves names to full paths.
    void (*musicPreload)(const char* path);
    void (*musicPlay)(const char* path, int loop);
    void (*musicStop)();
    void (*musicPause)();
    void (*musicResume)();
    void (*musicVolume)(float v);
    void (*effectPreload)(const char* path);
    int  (*effectPlay)(const char* path, int loop);
    void (*effectsStop)();
    void (*effectsPause)();
    void (*effectsResume)();
    void (*effectsVolume)(float v);

    int  (*screenshot)(const char* path);
    void (*setFullscreen)(int on);
};

// The backend handle of a cached texture id (0 when none), for drawing sprites.
int EngTextureHandle(int id);

#endif
