// fuzz_replay.cpp - arbitrary bytes as a recording of the shell: written to a file
// and read by LoadReplay, then replayed as the shell does: every recorded frame's
// events posted, the clock of every frame and the wall-clock readings taken.
//
// Besides the sanitizers, every answer is checked against the reader's promises: a
// damaged file leaves no replay, an event comes out once at most, the clock is
// finite, and the wall-clock readings run out into the fallback.
#include <limits.h>
#include <math.h>
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>

#include "app/replay.h"
#include "engine/engine.h"
#include "fuzz_support.h"

namespace {
std::string path;
long posted;
int badEvent;

// The engine's input hook sees every event a replay posts.
void CountPost(long, const EngInputEvent* ev) {
    if (!ev || ev->count < 0 || ev->count > ENG_MAX_TOUCHES) badEvent = 1;
    posted++;
}

void RemoveRecording() {
    unlink(path.c_str());
    rmdir(path.substr(0, path.rfind('/')).c_str());
}

// The number of lines of the file (the last one may lack its line break).
long Lines(const uint8_t* data, size_t size) {
    long n = 0;
    for (size_t i = 0; i < size; i++) n += data[i] == '\n';
    return n + (size && data[size - 1] != '\n');
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Require(EngInit(EngHeadlessBackend(), 960, 640, 0) == 1);
    std::string dir = MakeFuzzTempDir("replay");
    Require(!dir.empty());
    path = dir + "/input.txt";
    atexit(RemoveRecording);
    EngSetInputHook(CountPost);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 16) return 0;
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return 0;
    if (size) fwrite(data, 1, size, f);
    fclose(f);

    int ok = LoadReplay(path.c_str());
    Require(ok == 0 || ok == 1);
    Require(IsReplaying() == ok);
    if (!ok) {
        Require(ReplayFrames() == 0 && ReplayHasClock() == 0);
        Require(ReplayWallTime(-5) == -5);
        return 0;
    }
    const long frames = ReplayFrames();
    Require(frames >= 0 && frames <= 0x7fffffffL);

    // The first frames one by one, then the rest of the events at once: an event
    // comes out at its own frame only, never twice.
    posted = 0;
    badEvent = 0;
    const long stepped = frames < 2048 ? frames : 2048;
    for (long frame = 0; frame <= stepped; frame++) ReplayPostInput(frame);
    const long once = posted;
    for (long frame = 0; frame <= stepped; frame++) ReplayPostInput(frame);
    Require(posted == once);
    ReplayPostInput(LONG_MAX);
    const long all = posted;
    ReplayPostInput(LONG_MAX);
    Require(!badEvent && posted == all);
    Require(posted <= Lines(data, size));

    for (long t : {0L, 1L, stepped, frames, frames + 1, -1L}) Require(isfinite(ReplayClock(t)));
    long readings = 0;
    while (ReplayWallTime(INT64_MIN) != INT64_MIN && (size_t)readings <= size) readings++;
    Require(readings <= Lines(data, size));
    Require(ReplayWallTime(-5) == -5);

    FreeReplay();
    Require(!IsReplaying() && ReplayFrames() == 0);
    return 0;
}
