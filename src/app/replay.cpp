// replay.cpp - the recording file of a session and its replay.
#include "app/replay.h"

#include <errno.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <vector>

namespace {

const char kMagic[] = "halvoran-input 1";
const long long kWallTimeMax = 1LL << 62;  // milliseconds, about 146 million years

struct ReplayEvent {
    long frame;
    int key;                     // a game key (k line); 0: the input event ev
    EngInputEvent ev;
};

struct ReplayState {
    FILE* out;
    std::vector<ReplayEvent> events;
    std::vector<double> clock;      // the clock value of frame i, from 0
    std::vector<int64_t> wall;
    size_t nextEvent, nextWall;
    long frames;
    int loaded, hasClock;
    void (*keyFn)(int key);
};

ReplayState rp;

int IsKnownType(long t) {
    return (t >= ENG_IN_TOUCH_BEGAN && t <= ENG_IN_TOUCH_CANCELLED) ||
           (t >= ENG_IN_BACK_KEY && t <= ENG_IN_RESIZED);
}

// ---- Number readers: each takes the next blank-separated token and fails on
// anything but a whole number in range.
int ReadLong(char** p, long lo, long hi, long* out) {
    char* end = nullptr;
    long v = strtol(*p, &end, 10);
    // The token must stop at a blank, a newline or the end, so "12x" fails. *out and *p change
    // only on success.
    if (end == *p || (*end && *end != ' ' && *end != '\n') || v < lo || v > hi) return 0;
    *out = v;
    *p = end;
    return 1;
}

int ReadDouble(char** p, double* out) {
    char* end = nullptr;
    double v = strtod(*p, &end);
    // strtod reads the hexadecimal form that %a wrote, such as 0x1.8p+1 for 3. It also accepts
    // "inf" and "nan", which isfinite turns away here.
    if (end == *p || (*end && *end != ' ' && *end != '\n') || !isfinite(v)) return 0;
    *out = v;
    *p = end;
    return 1;
}

int AtLineEnd(const char* p) {
    while (*p == ' ') p++;
    return *p == 0 || *p == '\n';
}

// An event's frame stays below the largest frame count, so that a recording cut
// short (its frames up to the last event's and one more) still has a count.
int ParseEvent(char* p, long lastFrame) {
    ReplayEvent r;
    memset(&r, 0, sizeof r);
    long type = 0, count = 0;
    if (!ReadLong(&p, lastFrame, 0x7ffffffeL, &r.frame) || !ReadLong(&p, 0, 100, &type) ||
        !IsKnownType(type) || !ReadLong(&p, 0, ENG_MAX_TOUCHES, &count))
        return 0;
    r.ev.type = (int)type;
    r.ev.count = (int)count;
    for (long i = 0; i < count; i++) {
        long id = 0;
        double x = 0, y = 0;
        if (!ReadLong(&p, -0x7fffffffL, 0x7fffffffL, &id) || !ReadDouble(&p, &x) || !ReadDouble(&p, &y))
            return 0;
        r.ev.touches[i] = EngTouch{(int)id, (float)x, (float)y};
    }
    if (!AtLineEnd(p)) return 0;
    rp.events.push_back(r);
    return 1;
}

// A game key: a frame as an event's, a key code above 0.
int ParseKey(char* p, long lastFrame) {
    ReplayEvent r;
    memset(&r, 0, sizeof r);
    long key = 0;
    if (!ReadLong(&p, lastFrame, 0x7ffffffeL, &r.frame) || !ReadLong(&p, 1, 0x7fffffffL, &key) || !AtLineEnd(p))
        return 0;
    r.key = (int)key;
    rp.events.push_back(r);
    return 1;
}

// Clock values come one per frame in order, so the table grows only with the file.
int ParseClock(char* p) {
    long frame = 0;
    double t = 0;
    if (!ReadLong(&p, 0, 0x7fffffffL, &frame) || !ReadDouble(&p, &t) || !AtLineEnd(p)) return 0;
    // The frame number must equal the table's size, so the first line is frame 0 and a skipped or
    // repeated frame fails the load. This lets ReplayClock index the table by frame.
    if ((size_t)frame != rp.clock.size()) return 0;
    rp.clock.push_back(t);
    rp.hasClock = 1;
    return 1;
}

}  // namespace

// ==================================================================== recording
int OpenRecord(const char* path) {
    rp.out = fopen(path, "w");
    if (!rp.out) return 0;
    fprintf(rp.out, "%s\n", kMagic);
    return 1;
}

int IsRecording() { return rp.out != nullptr; }

void RecordInput(long frame, const EngInputEvent* ev) {
    if (!rp.out || !ev) return;
    // The count is clamped so that it matches the touches listed after it and stays within what
    // ParseEvent accepts.
    int n = ev->count < 0 ? 0 : ev->count > ENG_MAX_TOUCHES ? ENG_MAX_TOUCHES : ev->count;
    fprintf(rp.out, "e %ld %d %d", frame, ev->type, n);
    for (int i = 0; i < n; i++)
        fprintf(rp.out, " %d %a %a", ev->touches[i].id, (double)ev->touches[i].x, (double)ev->touches[i].y);
    fputc('\n', rp.out);
}

void RecordKey(long frame, int key) {
    if (rp.out) fprintf(rp.out, "k %ld %d\n", frame, key);
}

void RecordClock(long frame, double t) {
    if (rp.out) fprintf(rp.out, "c %ld %a\n", frame, t);
}

void RecordWallTime(int64_t ms) {
    if (rp.out) fprintf(rp.out, "t %lld\n", (long long)ms);
}

void CloseRecord(long frames) {
    if (!rp.out) return;
    fprintf(rp.out, "end %ld\n", frames);
    // Buffered text may reach the disk only at fclose, so its result is checked. out is cleared
    // either way, which makes a second call harmless.
    if (fclose(rp.out) != 0) fprintf(stderr, "halvoran: the recording could not be written\n");
    rp.out = nullptr;
}

// ==================================================================== replay
int LoadReplay(const char* path) {
    FreeReplay();
    FILE* f = fopen(path, "r");
    if (!f) {
        fprintf(stderr, "halvoran: cannot open the replay %s\n", path);
        return 0;
    }
    char line[512];
    long lineNo = 0, lastFrame = 0;
    int ok = 1, ended = 0;
    while (ok && fgets(line, sizeof line, f)) {
        lineNo++;
        size_t len = strlen(line);
        if (len == sizeof line - 1 && line[len - 1] != '\n') ok = 0;  // longer than any valid line
        else if (lineNo == 1) ok = strncmp(line, kMagic, sizeof kMagic - 1) == 0 && AtLineEnd(line + sizeof kMagic - 1);
        else if (ended) ok = AtLineEnd(line);
        else if (line[0] == 'e' && line[1] == ' ') {
            ok = ParseEvent(line + 2, lastFrame);
            if (ok) lastFrame = rp.events.back().frame;
        } else if (line[0] == 'k' && line[1] == ' ') {
            ok = ParseKey(line + 2, lastFrame);
            if (ok) lastFrame = rp.events.back().frame;
        } else if (line[0] == 'c' && line[1] == ' ') {
            ok = ParseClock(line + 2);
        } else if (line[0] == 't' && line[1] == ' ') {
            char* p = line + 2;
            char* end = nullptr;
            errno = 0;
            long long ms = strtoll(p, &end, 10);
            // A reading past what a millisecond clock can hold is damage (an overflowed
            // number comes back as the type's end, which callers may use as "none").
            ok = end != p && errno == 0 && ms >= -kWallTimeMax && ms <= kWallTimeMax && AtLineEnd(end);
            if (ok) rp.wall.push_back((int64_t)ms);
        } else if (strncmp(line, "end ", 4) == 0) {
            char* p = line + 4;
            ok = ReadLong(&p, lastFrame, 0x7fffffffL, &rp.frames) && AtLineEnd(p);
            ended = 1;
        } else {
            ok = AtLineEnd(line);
        }
    }
    fclose(f);
    if (!ok || lineNo == 0) {
        fprintf(stderr, "halvoran: the replay %s is damaged (line %ld)\n", path, lineNo);
        FreeReplay();
        return 0;
    }
    // A recording cut short runs up to the frame of its last event.
    if (!ended) rp.frames = rp.events.empty() ? 0 : lastFrame + 1;
    rp.loaded = 1;
    return 1;
}

int IsReplaying() { return rp.loaded; }
int ReplayHasClock() { return rp.hasClock; }
long ReplayFrames() { return rp.frames; }

void ReplayPostInput(long frame) {
    while (rp.nextEvent < rp.events.size() && rp.events[rp.nextEvent].frame <= frame) {
        const ReplayEvent& r = rp.events[rp.nextEvent++];
        if (r.frame != frame) continue;
        if (!r.key) EngPostInput(&r.ev);
        else if (rp.keyFn) rp.keyFn(r.key);
    }
}

void SetReplayKeyHandler(void (*fn)(int key)) { rp.keyFn = fn; }

// Frames past the recorded values go on from the last one by the frame interval.
double ReplayClock(long frame) {
    size_t i = frame < 0 ? 0 : (size_t)frame;
    if (i < rp.clock.size()) return rp.clock[i];
    if (rp.clock.empty()) return (double)i * EngGetFrameInterval();
    // With three values, frames 0 to 2, frame 5 gives the last value plus three intervals.
    return rp.clock.back() + (double)(i - (rp.clock.size() - 1)) * EngGetFrameInterval();
}

// Each call uses up one reading, so the game must ask in the same order as in the recorded run.
int64_t ReplayWallTime(int64_t fallback) {
    return rp.nextWall < rp.wall.size() ? rp.wall[rp.nextWall++] : fallback;
}

void FreeReplay() {
    rp.events.clear();
    rp.clock.clear();
    rp.wall.clear();
    rp.nextEvent = rp.nextWall = 0;
    rp.frames = 0;
    rp.loaded = rp.hasClock = 0;
}
