// engine.cpp - the engine core shared by every backend: clock and scheduler,
// display list, texture cache, audio bookkeeping, file lookup and input routing.
#include "engine/engine.h"
#include "engine/backend.h"

#include <algorithm>
#include <atomic>
#include <dlfcn.h>
#include <errno.h>
#include <limits.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

namespace {

// Runs the game frame by frame on one shared state, eng, and reaches the platform through the
// backend's function pointers. EngInit must come first, since it wipes that state; EngRunLayer
// then installs a layer, and EngRunFrame polls input, advances the clock, runs the due schedules,
// lets the layer draw and hands the z-sorted records to present. Sprites, labels and their text
// gather in one list that stays until EngClearDisplayList. Pictures and sounds are named relative
// to the package directory, and EngFullPathForFile turns such a name into a path before a file is
// opened or a backend sees it.
struct EngSchedule {
    void (*fn)(EngLayer* self, float dt);
    double interval;
    double elapsed;
};

// A cache slot. Its index in eng.tex is the texture id the game holds, so a reload may change the
// handle but not the id. Slot 0 is left unused, which lets id 0 mean no texture.
struct EngTexture {
    int used;
    char name[ENG_NAME_MAX];
    int handle;  // backend handle; 0 when the picture could not be decoded
    int w, h;
    int linear, clamp;
};

struct EngState {
    const EngBackend* be;
    int initialised;
    int runningLoop;
    int quit;
    double interval;
    // Counts the accepted EngSetFrameInterval calls, not frames.
    int intervalSets;
    double time;
    // Backend clock reading at the last frame; the next frame's dt is measured from it.
    double lastReal;
    long frame;
    EngApplication* app;
    EngLayer* layer;
    EngSchedule sched[ENG_MAX_SCHEDULES];
    int schedCount;

    float frameW, frameH;
    float designW, designH;
    int policy;
    // Design coordinates times scale, plus the offset, give frame pixels; EngApplyFit derives all
    // three.
    float scale, offX, offY;
    EngColor clear;
    int stats;

    // The frame's records are added to recs[front]; sorting writes them in order
    // into the other array, which then becomes the front one.
    EngRecord recs[2][ENG_MAX_RECORDS];
    int front;       // engList.recs is recs[front]
    EngRecord blank;  // all zero
    char text[ENG_TEXT_ARENA];
    int textUsed;

    EngTexture tex[ENG_MAX_TEXTURES];
    int lastTexture;
    int reloads;

    EngAudioLog audio;
    float musicVolume, effectsVolume;

    char resourceRoot[ENG_PATH_MAX];
    char searchPath[ENG_NAME_MAX];
    char writable[ENG_PATH_MAX];
    // 0 until the directory tree has been made; EngSetWritablePath clears it for a new path.
    int writableMade;

    void (*inputHandler)(const EngInputEvent*);
    void (*inputHook)(long, const EngInputEvent*);
};

EngState eng;
// The z-order group of each record while the list is sorted.
uint8_t engGroupOf[ENG_MAX_RECORDS];
// Holds back only the scheduled callbacks: the clock, drawing and presenting go on. It lies
// outside eng, so EngInit has to reset it separately.
std::atomic<int> engPaused(0);

// Fits the design area into the frame and centres it. For a 960x640 design in a 1280x720 frame the
// ratios are 1.333 and 1.125. NO_BORDER takes the larger, and offY becomes about -67, so the top
// and bottom are cut off; any other policy takes the smaller, and offX becomes 100, a bar at each
// side.
void EngApplyFit() {
    // A size of zero would divide by zero below, so the view falls back to scale 1 without an
    // offset.
    if (eng.designW <= 0 || eng.designH <= 0 || eng.frameW <= 0 || eng.frameH <= 0) {
        eng.scale = 1;
        eng.offX = eng.offY = 0;
        return;
    }
    float sx = eng.frameW / eng.designW, sy = eng.frameH / eng.designH;
    switch (eng.policy) {
    case ENG_POLICY_NO_BORDER: eng.scale = std::max(sx, sy); break;
    default: eng.scale = std::min(sx, sy); break;
    }
    eng.offX = (eng.frameW - eng.designW * eng.scale) / 2;
    eng.offY = (eng.frameH - eng.designH * eng.scale) / 2;
}

// Accepts only names that stay below the directory they are joined to. It walks the name segment
// by segment: "a/../b" and "a//b" are refused, while "a/b..c" passes because only a segment of
// exactly two dots counts.
int EngNameIsRelative(const char* name) {
    if (!name || !name[0] || name[0] == '/' || strchr(name, '\\')) return 0;
    const char* p = name;
    while (*p) {
        const char* e = strchr(p, '/');
        size_t n = e ? (size_t)(e - p) : strlen(p);
        if (n == 0 || (n == 2 && p[0] == '.' && p[1] == '.')) return 0;
        if (!e) break;
        p = e + 1;
    }
    return 1;
}

int EngIsDir(const char* path) {
    struct stat st;
    return stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

// The directory of the module (program or shared library) holding this code.
void EngModuleDir(char* out, int cap) {
    out[0] = 0;
    Dl_info info;
    if (dladdr((void*)&EngModuleDir, &info) && info.dli_fname) {
        // The loader names a program as it was started ("./prog"): made absolute,
        // the walk up to the package directory works from any working directory.
        char full[PATH_MAX];
        // When realpath fails it returns null, and the name as the loader gave it is used instead.
        snprintf(out, cap, "%s", realpath(info.dli_fname, full) ? full : info.dli_fname);
        char* slash = strrchr(out, '/');
        if (slash) *slash = 0; else snprintf(out, cap, ".");
    }
}

// Looks for a directory that contains the search path, first beside the module, then one level up.
// With the module in /x/tests it probes /x/tests/resources-small and then /x/resources-small, and
// the root becomes /x/tests or /x accordingly.
void EngDefaultResourceRoot() {
    // The package directory sits beside the binaries or one level up (tests/).
    char dir[ENG_PATH_MAX], probe[ENG_PATH_MAX + ENG_NAME_MAX + 8];
    EngModuleDir(dir, sizeof dir);
    for (int up = 0; up < 2 && dir[0]; up++) {
        snprintf(probe, sizeof probe, "%s/%s", dir, eng.searchPath);
        if (EngIsDir(probe)) {
            snprintf(eng.resourceRoot, sizeof eng.resourceRoot, "%s", dir);
            return;
        }
        char* slash = strrchr(dir, '/');
        if (!slash) break;
        *slash = 0;
    }
    // Neither place matched, so the module's own directory is taken; dir has been shortened by now
    // and must be worked out again.
    EngModuleDir(eng.resourceRoot, sizeof eng.resourceRoot);
}

// Creates each missing directory along the path, cutting the string at every slash in turn. For
// "/a/b/" it makes /a, then /a/b, and the last mkdir finds /a/b/ present, which EEXIST lets pass.
int EngMakeDirs(const char* path) {
    char buf[ENG_PATH_MAX];
    snprintf(buf, sizeof buf, "%s", path);
    // Starts after the first character, so the leading slash of an absolute path does not yield an
    // empty name.
    for (char* p = buf + 1; *p; p++) {
        if (*p != '/') continue;
        *p = 0;
        if (mkdir(buf, 0700) != 0 && errno != EEXIST) return 0;
        *p = '/';
    }
    if (mkdir(buf, 0700) != 0 && errno != EEXIST) return 0;
    return 1;
}

// Relative values in the environment are passed over, as they would tie the saves to the working
// directory. Each form ends in a slash because EngWritableFilePath appends the file name directly.
void EngDefaultWritable() {
    const char* xdg = getenv("XDG_DATA_HOME");
    const char* home = getenv("HOME");
    if (xdg && xdg[0] == '/')
        snprintf(eng.writable, sizeof eng.writable, "%s/halvoran/", xdg);
    else if (home && home[0] == '/')
        snprintf(eng.writable, sizeof eng.writable, "%s/.local/share/halvoran/", home);
    else
        snprintf(eng.writable, sizeof eng.writable, "./halvoran-data/");
}

// Fills the handle and size of a slot whose name, linear and clamp are already set. It overwrites
// the handle without destroying it, so a caller that reloads must release the old one first. The
// file bytes are freed right after textureCreate, so a backend may not keep a pointer to them.
int EngTextureLoadInto(EngTexture* t) {
    int size = 0;
    unsigned char* data = EngGetFileData(t->name, &size);
    t->handle = 0;
    t->w = t->h = 0;
    if (data && eng.be->textureCreate) t->handle = eng.be->textureCreate(data, size, &t->w, &t->h);
    free(data);
    // A new handle knows nothing of the slot's settings; sending them here is what carries filter
    // and clamp over a reload.
    if (t->handle && eng.be->textureParams) eng.be->textureParams(t->handle, t->linear, t->clamp);
    return t->handle != 0;
}

// Breaking ties by seq makes the order total, so std::sort, which is not stable, still keeps
// records of one z in call order.
bool EngRecordLess(const EngRecord& a, const EngRecord& b) {
    return a.z != b.z ? a.z < b.z : a.seq < b.seq;
}

enum { ENG_SORT_GROUPS = 64 };

// Orders n records by (z, seq). A frame uses a few z-orders, each in a run of
// records added in call order, so the records are counted into their z-order's
// group and copied once into `out` group by group, keeping the call order within
// each: the order a stable sort by z gives. Returns the array that holds the order:
// `in` itself when it was in order already, or when the list holds more z-orders
// than the groups (or records not in call order), which are sorted in place.
EngRecord* EngSortRecords(EngRecord* in, int n, EngRecord* out) {
    int groupZ[ENG_SORT_GROUPS], groupCount[ENG_SORT_GROUPS], groupStart[ENG_SORT_GROUPS];
    int groups = 0, last = -1, ordered = 1;
    for (int i = 0; i < n; i++) {
        int z = in[i].z;
        if (i > 0) {
            // Counting keeps the array's order within a group, which is right only while seq
            // rises. Otherwise the group count is pushed past its limit, which selects the
            // comparison sort below. A list that an earlier frame sorted can land here.
            if (in[i].seq <= in[i - 1].seq) groups = ENG_SORT_GROUPS + 1;
            if (z < in[i - 1].z) ordered = 0;
        }
        if (groups > ENG_SORT_GROUPS) break;
        // Tries the previous record's group first, so a run of equal z costs one comparison per
        // record; the search through the groups happens only when z changes.
        if (last < 0 || groupZ[last] != z) {
            last = 0;
            while (last < groups && groupZ[last] != z) last++;
            if (last == groups) {
                // A further z-order has no group left; going one past the limit marks the overflow
                // and leaves the loop.
                if (groups == ENG_SORT_GROUPS) {
                    groups++;
                    break;
                }
                groupZ[groups] = z;
                groupCount[groups++] = 0;
            }
        }
        groupCount[last]++;
        engGroupOf[i] = (uint8_t)last;
    }
    if (groups > ENG_SORT_GROUPS) {
        std::sort(in, in + n, EngRecordLess);
        return in;
    }
    if (ordered) return in;
    // The groups in z-order; each starts where the lower ones end.
    int rank[ENG_SORT_GROUPS];
    // An insertion sort of group numbers by z; the groups themselves stay put because engGroupOf
    // refers to them by number.
    for (int g = 0; g < groups; g++) {
        int k = g;
        while (k > 0 && groupZ[rank[k - 1]] > groupZ[g]) {
            rank[k] = rank[k - 1];
            k--;
        }
        rank[k] = g;
    }
    // Turns counts into start positions. With z values 5, 0, 5, 2 the groups are z 5 (two
    // records), z 0 and z 2; rank is 1, 2, 0, and the starts are 2 for z 5, 0 for z 0 and 1 for z
    // 2.
    for (int k = 0, at = 0; k < groups; k++) {
        groupStart[rank[k]] = at;
        at += groupCount[rank[k]];
    }
    // Each start moves on as its group fills. In that example the records go to places 2, 0, 3 and
    // 1, so the two with z 5 keep their order.
    for (int i = 0; i < n; i++) out[groupStart[engGroupOf[i]]++] = in[i];
    return out;
}

// Returns a cleared record in the front array, or null when EngListNext has none to give. The
// pointer is good only while the list is being built: sorting moves records, and clearing lets
// their places be used again.
EngRecord* EngAddRecord(int kind, int z) {
    EngRecord* r = EngListNext(z);
    if (!r) return nullptr;
    // Copied from the blank record: a few vector moves, where zeroing this size
    // becomes a string instruction with a slow start.
    *r = eng.blank;
    // Must follow the copy, which would otherwise wipe the head.
    EngListHead(r, kind, z);
    return r;
}

}  // namespace

EngListCursor engList = {eng.recs[0], 0, 0, 0, 0};

// ==================================================================== layer
void EngLayer::initWithColor(EngColor c) { color_ = c; }

// A negative interval becomes 0, which means every frame. A null function or a full table is
// ignored without notice. The callback later receives whichever layer is running then, not
// necessarily the one that scheduled it.
void EngLayer::schedule(void (*fn)(EngLayer* self, float dt), double interval) {
    if (eng.schedCount >= ENG_MAX_SCHEDULES || !fn) return;
    eng.sched[eng.schedCount++] = EngSchedule{fn, interval < 0 ? 0 : interval, 0};
}

// There is one display list for the whole engine, so this empties it whichever layer is asked.
void EngLayer::removeAllChildren() { EngClearDisplayList(); }

// ==================================================================== application
int EngInit(const EngBackend* backend, int frameW, int frameH, int flags) {
    if (eng.initialised) EngShutdown();
    // Everything set earlier is lost here, including the resource root, writable path, volumes and
    // input callbacks, so those have to be set after EngInit.
    memset(&eng, 0, sizeof eng);
    engList = EngListCursor{eng.recs[0], 0, 0, 0, 0};
    engPaused = 0;
    eng.be = backend ? backend : EngHeadlessBackend();
    eng.interval = 1.0 / 60;
    eng.runningLoop = 1;
    eng.frameW = (float)frameW;
    eng.frameH = (float)frameH;
    eng.designW = eng.frameW;
    eng.designH = eng.frameH;
    eng.policy = ENG_POLICY_NO_BORDER;
    EngApplyFit();
    eng.clear = EngColor{0, 0, 0, 255};
    eng.musicVolume = eng.effectsVolume = 1;
    snprintf(eng.searchPath, sizeof eng.searchPath, "resources-small");
    if (eng.be->init && !eng.be->init(frameW, frameH, flags)) {
        eng.be = nullptr;
        return 0;
    }
    // Read after the backend's init, so the time spent opening it does not count towards the first
    // frame.
    eng.lastReal = eng.be->realTime && eng.be->now ? eng.be->now() : 0;
    eng.initialised = 1;
    return 1;
}

// Textures are released while the backend still runs, since their handles belong to it. A second
// call does nothing.
void EngShutdown() {
    if (!eng.initialised) return;
    for (int i = 1; i < ENG_MAX_TEXTURES; i++)
        if (eng.tex[i].handle && eng.be->textureDestroy) eng.be->textureDestroy(eng.tex[i].handle);
    if (eng.be->shutdown) eng.be->shutdown();
    eng.initialised = 0;
    eng.be = nullptr;
}

const char* EngBackendName() { return eng.be ? eng.be->name : ""; }

// Keeps the pointer for the background and foreground calls, so the application object must
// outlive the loop.
int EngRunApplication(EngApplication* app) {
    if (!eng.initialised || !app) return 0;
    eng.app = app;
    app->applicationDidFinishLaunching();
    return 1;
}

void EngEnterBackground() {
    if (!eng.runningLoop) return;
    eng.runningLoop = 0;
    if (eng.app) eng.app->applicationDidEnterBackground();
}

void EngEnterForeground() {
    if (eng.runningLoop) return;
    eng.runningLoop = 1;
    // Moves the clock's mark to now, so the time spent in the background does not arrive as one
    // large step.
    if (eng.be && eng.be->realTime && eng.be->now) eng.lastReal = eng.be->now();
    if (eng.app) eng.app->applicationWillEnterForeground();
}

int EngIsRunningLoop() { return eng.runningLoop; }

// Returns 0 only when the engine is not initialised or is to quit. In the background it still
// returns 1, so the main loop keeps going, but time, schedules and drawing stand still.
int EngRunFrame() {
    if (!eng.initialised || eng.quit) return 0;
    // Polled before the running check, as an event may be what brings the engine back to the
    // foreground. It may also ask to quit, hence the second test.
    if (eng.be->pollEvents) eng.be->pollEvents();
    if (eng.quit) return 0;
    if (!eng.runningLoop) return 1;

    // Without a real-time clock each frame advances by exactly the set interval, however long it
    // took to compute.
    double dt = eng.interval;
    if (eng.be->realTime && eng.be->now) {
        double t = eng.be->now();
        dt = t - eng.lastReal;
        eng.lastReal = t;
        if (dt < 0) dt = 0;
        if (dt > 0.5) dt = 0.5;  // a stall (debugger, suspend) is not game time
    }
    eng.time += dt;
    eng.frame++;

    if (!engPaused) {
        for (int i = 0; i < eng.schedCount; i++) {
            EngSchedule* s = &eng.sched[i];
            s->elapsed += dt;
            // Runs a schedule at most once a frame and passes the time really gathered. With
            // interval 1 and frames of 0.3 s it fires on the fourth frame with 1.2; the extra 0.2
            // is dropped, not carried over.
            if (s->interval <= 0 || s->elapsed >= s->interval) {
                float ran = (float)s->elapsed;
                // Cleared before the call, because the callback may switch layers through
                // EngRunLayer and refill this very slot.
                s->elapsed = 0;
                s->fn(eng.layer, ran);
            }
        }
    }
    // Read again after the schedules, which may have installed another layer.
    if (eng.layer) eng.layer->draw();

    // Records added in z-order, each with a later seq, are in order already.
    EngRecord* list = eng.recs[eng.front];
    // A result other than list means the order was written to the other array, so that one becomes
    // the front. The cursor has to follow, or later records would be added to the old array.
    if (engList.zFalls && EngSortRecords(list, engList.count, eng.recs[!eng.front]) != list) {
        eng.front = !eng.front;
        engList.recs = eng.recs[eng.front];
    }
    if (eng.be->present) eng.be->present(eng.recs[eng.front], engList.count, eng.clear);
    return 1;
}

// Runs until a frame returns 0 or maxFrames have run; zero or less means no limit. Deadlines step
// by the interval from the last deadline rather than from the wake-up time, so small oversleeps do
// not add up.
long EngMainLoop(long maxFrames) {
    long n = 0;
    double next = eng.be && eng.be->realTime && eng.be->now ? eng.be->now() : 0;
    while (maxFrames <= 0 || n < maxFrames) {
        if (eng.be && eng.be->realTime && eng.be->now) {
            next += eng.interval;
            double t = eng.be->now();
            if (next < t - eng.interval) next = t;  // fell behind: do not race to catch up
            if (eng.be->sleepUntil) eng.be->sleepUntil(next);
        }
        if (!EngRunFrame()) break;
        n++;
    }
    return n;
}

void EngRequestQuit() { eng.quit = 1; }
int EngQuitRequested() { return eng.quit; }

// On a real-time backend this only sets the pace of the main loop; otherwise it is also the time
// step of each frame.
void EngSetFrameInterval(double seconds) {
    if (seconds <= 0) return;
    eng.interval = seconds;
    eng.intervalSets++;
}

double EngGetFrameInterval() { return eng.interval; }
int EngSetIntervalCount() { return eng.intervalSets; }
double EngGetTime() { return eng.time; }
long EngGetFrameCount() { return eng.frame; }

void EngPause() { engPaused = 1; }
void EngResume() { engPaused = 0; }
int EngIsPaused() { return engPaused; }

// Drops the old layer's schedules before init, because init may add new ones to the same table.
// The layer is set first, so it already counts as running inside init. The engine does not delete
// the layer it replaces.
void EngRunLayer(EngLayer* layer) {
    eng.layer = layer;
    eng.schedCount = 0;
    if (layer) layer->init();
}

EngLayer* EngGetRunningLayer() { return eng.layer; }

// ==================================================================== screen
void EngSetDisplayStats(int on) { eng.stats = on; }

void EngGetFrameSize(float* w, float* h) {
    if (w) *w = eng.frameW;
    if (h) *h = eng.frameH;
}

// Sizes of zero or less are ignored, which keeps the last usable fit.
void EngSetFrameSize(float w, float h) {
    if (w <= 0 || h <= 0) return;
    eng.frameW = w;
    eng.frameH = h;
    // After a resize the whole design area stays visible (letterboxed); at start
    // the game picks a design size with the window's aspect, where both agree.
    int policy = eng.policy;
    eng.policy = ENG_POLICY_SHOW_ALL;
    EngApplyFit();
    eng.policy = policy;
}

void EngSetDesignResolution(float w, float h, int policy) {
    eng.designW = w;
    eng.designH = h;
    eng.policy = policy;
    EngApplyFit();
}

void EngGetWinSize(float* w, float* h) {
    if (w) *w = eng.designW;
    if (h) *h = eng.designH;
}

float EngGetViewScale() { return eng.scale; }

void EngGetViewOffset(float* x, float* y) {
    if (x) *x = eng.offX;
    if (y) *y = eng.offY;
}

void EngSetClearColor(float r, float g, float b, float a) {
    // Clamps to 0..1 and rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128.
    auto c = [](float v) { return (uint8_t)(v <= 0 ? 0 : v >= 1 ? 255 : v * 255 + 0.5f); };
    eng.clear = EngColor{c(r), c(g), c(b), c(a)};
}

EngColor EngGetClearColor() { return eng.clear; }

// ==================================================================== display list
EngSprite* EngAddSprite(int z) {
    EngRecord* r = EngAddRecord(ENG_REC_SPRITE, z);
    return r ? &r->sprite : nullptr;
}

EngLabel* EngAddLabel(int z) {
    EngRecord* r = EngAddRecord(ENG_REC_LABEL, z);
    return r ? &r->label : nullptr;
}

// Copies the text with its terminator into the frame's arena, so the caller's buffer may change
// afterwards. The copy lasts until EngClearDisplayList. Null text is stored as an empty string; a
// null result means the arena has no room.
const char* EngPushText(const char* text) {
    if (!text) text = "";
    int n = (int)strlen(text) + 1;
    if (eng.textUsed + n > ENG_TEXT_ARENA) return nullptr;
    char* p = eng.text + eng.textUsed;
    memcpy(p, text, n);
    eng.textUsed += n;
    return p;
}

// Records and text are reset together, since a kept label could point at text that new strings
// overwrite.
void EngClearDisplayList() {
    engList.count = 0;
    engList.zFalls = 0;
    engList.dropped = 0;
    eng.textUsed = 0;
}

// The records are in call order while being added and in z-order only once EngRunFrame has sorted
// them.
const EngRecord* EngGetDisplayList(int* count) {
    if (count) *count = engList.count;
    return eng.recs[eng.front];
}

int EngDisplayListDropped() { return engList.dropped; }

// ==================================================================== textures
int EngLoadTexture(const char* name) {
    if (!eng.initialised || !name || !name[0] || strlen(name) >= ENG_NAME_MAX) return 0;
    int freeSlot = 0;
    for (int i = 1; i < ENG_MAX_TEXTURES; i++) {
        EngTexture* t = &eng.tex[i];
        if (t->used && strcmp(t->name, name) == 0) {
            // The slot lost its picture in a failed reload; it stays reserved, and a later
            // EngReloadAllTextures may fill it again.
            if (!t->handle) return 0;
            eng.lastTexture = i;
            return i;
        }
        if (!t->used && !freeSlot) freeSlot = i;
    }
    if (!freeSlot) return 0;
    EngTexture* t = &eng.tex[freeSlot];
    // A failed load leaves its name and settings in the unused slot, so they are cleared.
    memset(t, 0, sizeof *t);
    snprintf(t->name, sizeof t->name, "%s", name);
    // Set before loading, which passes it on to the backend.
    t->linear = 1;
    if (!EngTextureLoadInto(t)) return 0;  // not cached: a later call tries again
    t->used = 1;
    eng.lastTexture = freeSlot;
    return freeSlot;
}

// The settings are stored even when the slot has no handle, so a later successful reload applies
// them.
void EngSetTextureParams(int id, int linearFilter, int clampToEdge) {
    if (id <= 0 || id >= ENG_MAX_TEXTURES || !eng.tex[id].used) return;
    EngTexture* t = &eng.tex[id];
    t->linear = linearFilter ? 1 : 0;
    t->clamp = clampToEdge ? 1 : 0;
    if (t->handle && eng.be->textureParams) eng.be->textureParams(t->handle, t->linear, t->clamp);
}

int EngGetTextureSize(int id, int* w, int* h) {
    if (id <= 0 || id >= ENG_MAX_TEXTURES || !eng.tex[id].used) return 0;
    if (w) *w = eng.tex[id].w;
    if (h) *h = eng.tex[id].h;
    return 1;
}

int EngGetTextureFilter(int id) {
    if (id <= 0 || id >= ENG_MAX_TEXTURES || !eng.tex[id].used) return 0;
    return eng.tex[id].linear;
}

int EngGetLastTexture() { return eng.lastTexture; }

// Recreates each cached picture from its file under the same id. The old handle goes first, as the
// load overwrites it.
void EngReloadAllTextures() {
    for (int i = 1; i < ENG_MAX_TEXTURES; i++) {
        EngTexture* t = &eng.tex[i];
        if (!t->used) continue;
        if (t->handle && eng.be->textureDestroy) eng.be->textureDestroy(t->handle);
        EngTextureLoadInto(t);
    }
    eng.reloads++;
}

int EngTextureReloadCount() { return eng.reloads; }

// Backends draw a sprite with the backend handle of its texture.
int EngTextureHandle(int id) {
    if (id <= 0 || id >= ENG_MAX_TEXTURES || !eng.tex[id].used) return 0;
    return eng.tex[id].handle;
}

// ==================================================================== audio
namespace {
// Calls f only if the name resolves to a file. The path lives on this stack frame, so the backend
// must copy it to use it after the call.
template <typename F>
void EngWithPath(const char* name, F f) {
    char path[ENG_PATH_MAX];
    if (EngFullPathForFile(name, path, sizeof path)) f(path);
}
}  // namespace

void EngAudioPreloadMusic(const char* name) {
    eng.audio.preloadedMusic++;
    if (eng.be && eng.be->musicPreload) EngWithPath(name, eng.be->musicPreload);
}

// The log records the request before the backend is reached, so it also shows music that has no
// file or no sound device. Stop, pause and resume keep their log entries the same way.
void EngAudioPlayMusic(const char* name, int loop) {
    if (!name) return;
    snprintf(eng.audio.music, sizeof eng.audio.music, "%s", name);
    eng.audio.musicPlaying = 1;
    eng.audio.musicPaused = 0;
    eng.audio.musicStarts++;
    if (eng.be && eng.be->musicPlay)
        EngWithPath(name, [loop](const char* p) { eng.be->musicPlay(p, loop); });
}

void EngAudioStopMusic() {
    eng.audio.musicPlaying = 0;
    eng.audio.musicPaused = 0;
    if (eng.be && eng.be->musicStop) eng.be->musicStop();
}

void EngAudioPauseMusic() {
    eng.audio.musicPaused = 1;
    if (eng.be && eng.be->musicPause) eng.be->musicPause();
}

void EngAudioResumeMusic() {
    eng.audio.musicPaused = 0;
    if (eng.be && eng.be->musicResume) eng.be->musicResume();
}

void EngAudioSetMusicVolume(float v) {
    eng.musicVolume = v < 0 ? 0 : v > 1 ? 1 : v;
    if (eng.be && eng.be->musicVolume) eng.be->musicVolume(eng.musicVolume);
}

float EngAudioGetMusicVolume() { return eng.musicVolume; }

void EngAudioPreloadEffect(const char* name) {
    eng.audio.preloadedEffects++;
    if (eng.be && eng.be->effectPreload) EngWithPath(name, eng.be->effectPreload);
}

// Returns the backend's id when the effect reaches it; without effectPlay or a matching file it
// returns the running count of starts. A null name gives 0 and is not counted.
int EngAudioPlayEffect(const char* name, int loop) {
    if (!name) return 0;
    eng.audio.effectStarts++;
    snprintf(eng.audio.lastEffect, sizeof eng.audio.lastEffect, "%s", name);
    int id = (int)eng.audio.effectStarts;
    if (eng.be && eng.be->effectPlay)
        EngWithPath(name, [loop, &id](const char* p) { id = eng.be->effectPlay(p, loop); });
    return id;
}

void EngAudioStopAllEffects() {
    if (eng.be && eng.be->effectsStop) eng.be->effectsStop();
}

void EngAudioPauseAllEffects() {
    eng.audio.effectsPaused = 1;
    if (eng.be && eng.be->effectsPause) eng.be->effectsPause();
}

void EngAudioResumeAllEffects() {
    eng.audio.effectsPaused = 0;
    if (eng.be && eng.be->effectsResume) eng.be->effectsResume();
}

void EngAudioSetEffectsVolume(float v) {
    eng.effectsVolume = v < 0 ? 0 : v > 1 ? 1 : v;
    if (eng.be && eng.be->effectsVolume) eng.be->effectsVolume(eng.effectsVolume);
}

float EngAudioGetEffectsVolume() { return eng.effectsVolume; }

const EngAudioLog* EngAudioGetLog() { return &eng.audio; }

// ==================================================================== files
void EngSetResourceRoot(const char* dir) {
    snprintf(eng.resourceRoot, sizeof eng.resourceRoot, "%s", dir ? dir : "");
}

// Searches once and keeps the result, so changing the search path later does not move the root.
// Setting an empty root makes the next call search again.
const char* EngGetResourceRoot() {
    if (!eng.resourceRoot[0]) EngDefaultResourceRoot();
    return eng.resourceRoot;
}

void EngSetSearchPath(const char* dir) {
    snprintf(eng.searchPath, sizeof eng.searchPath, "%s", dir ? dir : "");
}

// Succeeds only for an existing regular file. A path that does not fit is rejected before stat,
// because the shortened text could name something else.
int EngFullPathForFile(const char* name, char* out, int cap) {
    if (!EngNameIsRelative(name) || !out || cap <= 0) return 0;
    int n = eng.searchPath[0]
                ? snprintf(out, cap, "%s/%s/%s", EngGetResourceRoot(), eng.searchPath, name)
                : snprintf(out, cap, "%s/%s", EngGetResourceRoot(), name);
    struct stat st;
    if (n < 0 || n >= cap || stat(out, &st) != 0 || !S_ISREG(st.st_mode)) {
        out[0] = 0;
        return 0;
    }
    return 1;
}

// Returns the whole file in a malloc buffer that the caller frees, with no terminator added. An
// empty file gives a non-null buffer and size 0, which tells it apart from a failure, where the
// result is null.
unsigned char* EngGetFileData(const char* name, int* size) {
    if (size) *size = 0;
    char path[ENG_PATH_MAX];
    if (!EngFullPathForFile(name, path, sizeof path)) return nullptr;
    FILE* f = fopen(path, "rb");
    if (!f) return nullptr;
    unsigned char* buf = nullptr;
    long len = -1;
    if (fseek(f, 0, SEEK_END) == 0) len = ftell(f);
    // Larger lengths would not fit the int that reports the size.
    if (len >= 0 && len < 0x7fffffffL && fseek(f, 0, SEEK_SET) == 0) {
        buf = (unsigned char*)malloc(len > 0 ? (size_t)len : 1);
        if (buf && fread(buf, 1, (size_t)len, f) != (size_t)len) {
            free(buf);
            buf = nullptr;
        }
    }
    fclose(f);
    if (buf && size) *size = (int)len;
    return buf;
}

// Adds the closing slash that the name joining relies on. A null or empty dir brings back the
// default on the next EngGetWritablePath.
void EngSetWritablePath(const char* dir) {
    if (!dir || !dir[0]) {
        eng.writable[0] = 0;
    } else {
        size_t n = strlen(dir);
        snprintf(eng.writable, sizeof eng.writable, "%s%s", dir, dir[n - 1] == '/' ? "" : "/");
    }
    eng.writableMade = 0;
}

const char* EngGetWritablePath() {
    if (!eng.writable[0]) EngDefaultWritable();
    // If creation fails the flag stays 0 and the next call tries again; the path is returned
    // either way.
    if (!eng.writableMade) eng.writableMade = EngMakeDirs(eng.writable);
    return eng.writable;
}

// Takes a bare file name only, so the result lies directly in the writable directory. It does not
// check that the file exists, which lets it serve for new files too.
int EngWritableFilePath(const char* name, char* out, int cap) {
    if (!out || cap <= 0) return 0;
    out[0] = 0;
    if (!name || !name[0] || strchr(name, '/') || strchr(name, '\\') || strcmp(name, ".") == 0 ||
        strcmp(name, "..") == 0)
        return 0;
    int n = snprintf(out, cap, "%s%s", EngGetWritablePath(), name);
    if (n < 0 || n >= cap) {
        out[0] = 0;
        return 0;
    }
    return 1;
}

// ==================================================================== input
void EngPostInput(const EngInputEvent* ev) {
    if (!ev || !eng.initialised) return;
    if (eng.inputHook) eng.inputHook(eng.frame, ev);
    // Limits the count to the touch array, so a layer is not told of more touches than the array
    // can hold.
    int n = ev->count < 0 ? 0 : ev->count > ENG_MAX_TOUCHES ? ENG_MAX_TOUCHES : ev->count;
    EngLayer* l = eng.layer;
    switch (ev->type) {
    case ENG_IN_TOUCH_BEGAN:
        if (l && l->touchEnabled() && n) l->onTouchesBegan(ev->touches, n);
        return;
    case ENG_IN_TOUCH_MOVED:
        if (l && l->touchEnabled() && n) l->onTouchesMoved(ev->touches, n);
        return;
    case ENG_IN_TOUCH_ENDED:
        if (l && l->touchEnabled() && n) l->onTouchesEnded(ev->touches, n);
        return;
    case ENG_IN_TOUCH_CANCELLED:
        return;
    case ENG_IN_RESIZED:
        // A resize event carries the new width and height in its first touch. The fit is updated
        // before the handler runs, so the handler reads the new scale.
        if (n) EngSetFrameSize(ev->touches[0].x, ev->touches[0].y);
        break;
    case ENG_IN_FULLSCREEN:
        if (eng.be->setFullscreen) eng.be->setFullscreen(-1);
        break;
    default:
        break;
    }
    if (eng.inputHandler) eng.inputHandler(ev);
}

void EngSetInputHandler(void (*fn)(const EngInputEvent* ev)) { eng.inputHandler = fn; }
void EngSetInputHook(void (*fn)(long frame, const EngInputEvent* ev)) { eng.inputHook = fn; }

// ==================================================================== presentation
int EngSaveScreenshot(const char* path) {
    if (!eng.initialised || !path || !eng.be->screenshot) return 0;
    return eng.be->screenshot(path);
}
