// engine.h - the 2D engine layer the game runs on.
//
// The engine owns the application, its frame loop and scheduler, one full-screen
// layer that receives touches and draws, the per-frame display list of sprites and
// labels, the texture cache, audio and file utilities. Three backends realise it:
// `headless` (virtual clock, everything in memory, read by tests), `sdl` (a real
// window, renderer, text and audio) and `gles` (the phone library: draws into the
// OpenGL ES 2 context its host made current). The game sees only this header.
//
// Flow of one engine frame (EngRunFrame):
//   1. backend input is polled; touches go to the layer's handlers, other events to
//      the input handler the shell installed;
//   2. the clock advances (exactly one frame interval on the headless backend);
//   3. unless paused, the scheduled callbacks that are due run, each at most once;
//   4. the display list is emptied and the layer's draw() runs;
//   5. the backend presents the list, sorted stably by z-order.
//
// Coordinates: display-list records are in engine coordinates: design points with
// the origin at the bottom-left and y upwards. Touches arrive in view coordinates:
// design points, origin top-left, y downwards.
#ifndef HALVORAN_ENGINE_ENGINE_H
#define HALVORAN_ENGINE_ENGINE_H

#include <stddef.h>
#include <stdint.h>
#include <string.h>

// ------------------------------------------------------------------ limits
enum {
    ENG_MAX_RECORDS = 8192,       // display-list records per frame; a full list drops more
    ENG_TEXT_ARENA = 128 * 1024,  // bytes of label text per frame
    ENG_MAX_TEXTURES = 256,       // texture cache slots (ids 1..255)
    ENG_MAX_SOUNDS = 160,         // preloaded audio files
    ENG_NAME_MAX = 128,           // longest file name the cache keeps
    ENG_PATH_MAX = 1024,
    ENG_MAX_TOUCHES = 5,
    ENG_MAX_SCHEDULES = 8,
};

// ------------------------------------------------------------------ records
struct EngColor {
    uint8_t r, g, b, a;
};

struct EngTouch {
    int id;        // stable while the finger is down
    float x, y;    // view coordinates: design points, origin top-left, y down
};

enum EngRecordKind { ENG_REC_SPRITE = 1, ENG_REC_LABEL = 2 };
enum EngHAlign { ENG_HALIGN_LEFT = 0, ENG_HALIGN_CENTER = 1, ENG_HALIGN_RIGHT = 2 };
enum EngVAlign { ENG_VALIGN_TOP = 0, ENG_VALIGN_CENTER = 1, ENG_VALIGN_BOTTOM = 2 };

// A sprite: a rectangle of a texture placed with its anchor at (x, y).
struct EngSprite {
    int texture;               // engine texture id; 0 draws nothing
    float srcX, srcY, srcW, srcH;  // texture pixels, origin top-left
    float anchorX, anchorY;    // fractions of the size, anchorY measured upwards
    float x, y;                // engine coordinates of the anchor point
    float rotation;            // degrees, clockwise on screen
    float scaleX, scaleY;
    uint8_t flipX, flipY;      // mirror the picture (texture coordinates)
    uint8_t opacity;           // 0 transparent .. 255 opaque
    uint8_t additive;          // blend one/one
    EngColor color;            // tint, multiplied in; (255,255,255) is none
};

// Label fonts are package files only: a label names a file ("fonts/x.otf") or a bare
// name the package has as fonts/<name>.ttf or .otf. An unknown name is drawn with
// ENG_DEFAULT_FONT, and a text with a character its face lacks (Hangul in a Latin
// face) with ENG_FALLBACK_FONT, which covers Latin, Korean and Japanese.
inline constexpr char ENG_DEFAULT_FONT[] = "fonts/LithosPro-Regular.otf";
inline constexpr char ENG_FALLBACK_FONT[] = "fonts/DroidSansJapanese.ttf";

// A text label centred at (x, y). boxW/boxH of 0 mean "sized to the text"; a
// boxW with boxH 0 wraps at boxW with automatic height.
struct EngLabel {
    const char* text;          // points into the frame's text arena
    const char* font;          // font file or name, as the game gives it
    float size;
    float boxW, boxH;
    int hAlign, vAlign;
    float x, y;
    EngColor color;
    int clip;                  // nonzero: clip to (clipX, clipY, clipW, clipH)
    float clipX, clipY, clipW, clipH;  // engine coordinates, bottom-left origin
};

struct EngRecord {
    int kind;                  // EngRecordKind
    int z;                     // z-order: higher is drawn later (above)
    int seq;                   // call order within the frame; ties in z keep it
    union {
        EngSprite sprite;
        EngLabel label;
    };
};

// ------------------------------------------------------------------ classes
// The application delegate: the game answers the life-cycle events.
class EngApplication {
public:
    virtual ~EngApplication() {}
    virtual void applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
};

// The one full-screen colour layer of the running scene. The engine calls init()
// once when the layer starts running, draw() once per frame, and the touch
// handlers between frames. Cancelled touches are not delivered.
class EngLayer {
public:
    virtual ~EngLayer() {}
    virtual bool init() { return true; }
    virtual void draw() {}
    virtual void onTouchesBegan(const EngTouch* touches, int count) {}
    virtual void onTouchesMoved(const EngTouch* touches, int count) {}
    virtual void onTouchesEnded(const EngTouch* touches, int count) {}

    // Colour layer set-up and the layer's scheduler.
    void initWithColor(EngColor c);
    EngColor color() const { return color_; }
    void setTouchEnabled(int on) { touchEnabled_ = on; }
    int touchEnabled() const { return touchEnabled_; }
    // Runs fn every `interval` seconds (0: every frame); see EngRunFrame.
    void schedule(void (*fn)(EngLayer* self, float dt), double interval);
    void removeAllChildren();  // empties the display list

private:
    EngColor color_ = {0, 0, 0, 0};
    int touchEnabled_ = 0;
};

// ------------------------------------------------------------------ backends
struct EngBackend;
const EngBackend* EngHeadlessBackend();  // headless/backend_headless.cpp
const EngBackend* EngSdlBackend();       // sdl/backend_sdl.cpp (halvoran_engine_sdl)
const EngBackend* EngGlesBackend();      // gles/backend_gles.cpp (halvoran_engine_gles)

enum { ENG_FLAG_RESIZABLE = 1, ENG_FLAG_FULLSCREEN = 2, ENG_FLAG_HIDDEN = 4 };

// ------------------------------------------------------------------ application
int  EngInit(const EngBackend* backend, int frameW, int frameH, int flags);  // 1 ok
void EngShutdown();                      // releases everything; EngInit may follow
const char* EngBackendName();
int  EngRunApplication(EngApplication* app);  // calls applicationDidFinishLaunching
void EngEnterBackground();               // stops the frame loop (no game code runs)
void EngEnterForeground();               // restarts it
int  EngIsRunningLoop();                 // 0 while in the background

// One engine frame (see the top of this file). Returns 0 once a quit was asked.
int  EngRunFrame();
// Runs frames until quit, or `maxFrames` (> 0) frames. Sleeps to the frame interval
// on real-time backends. Returns the number of frames run.
long EngMainLoop(long maxFrames);
void EngRequestQuit();
int  EngQuitRequested();

void   EngSetFrameInterval(double seconds);
double EngGetFrameInterval();
int    EngSetIntervalCount();            // how often the interval was changed (tests)
double EngGetTime();                     // engine clock in seconds since EngInit
long   EngGetFrameCount();               // engine frames run since EngInit

// Pause stops the scheduled callbacks; frames keep drawing. Safe from any thread.
void EngPause();
void EngResume();
int  EngIsPaused();

void EngRunLayer(EngLayer* layer);       // the running scene's layer; calls init()
EngLayer* EngGetRunningLayer();

// ------------------------------------------------------------------ screen
enum { ENG_POLICY_NO_BORDER = 1, ENG_POLICY_SHOW_ALL = 2, ENG_POLICY_EXACT_FIT = 3 };
void EngSetDisplayStats(int on);
void EngGetFrameSize(float* w, float* h);       // the window in device pixels
void EngSetFrameSize(float w, float h);         // the window was resized
void EngSetDesignResolution(float w, float h, int policy);
void EngGetWinSize(float* w, float* h);         // visible size in design points
float EngGetViewScale();                        // device pixels per design point
void EngGetViewOffset(float* x, float* y);      // device-pixel offset of the design area
void EngSetClearColor(float r, float g, float b, float a);
EngColor EngGetClearColor();

// ------------------------------------------------------------------ display list
// Appends one record for this frame; returns it (zeroed but for kind, z and seq)
// or null when the list is full. The text of labels goes through EngPushText.
EngSprite* EngAddSprite(int z);
// As EngAddSprite, but only the bytes around the sprite are zeroed: the caller sets
// every field of the sprite (the record then matches EngAddSprite's filled in).
// Defined inline below: it runs once for every sprite of a frame.
inline EngSprite* EngAddSpriteToFill(int z);
EngLabel*  EngAddLabel(int z);
const char* EngPushText(const char* text);     // copy into the frame arena; null when full
void EngClearDisplayList();
// The frame's records; after presenting they are sorted by (z, seq).
const EngRecord* EngGetDisplayList(int* count);
int  EngDisplayListDropped();                   // records dropped this frame (list full)

// The display list's append point (engine.cpp keeps it; EngAddSpriteToFill reads it).
struct EngListCursor {
    EngRecord* recs;   // the array the frame's records are added to
    int count;         // records added this frame
    int lastZ;         // z-order of the record added last
    int zFalls;        // a record went in below the one before it: the list needs sorting
    int dropped;       // records dropped this frame (list full)
};
extern EngListCursor engList;

// The next record's slot for a record of z-order z (null when the list is full);
// notes whether the list stays in z-order. The caller writes it whole, then the
// header through EngListHead.
inline EngRecord* EngListNext(int z) {
    EngListCursor& c = engList;
    if (c.count >= ENG_MAX_RECORDS) {
        c.dropped++;
        return nullptr;
    }
    if (c.count && z < c.lastZ) c.zFalls = 1;
    c.lastZ = z;
    return c.recs + c.count;
}

inline void EngListHead(EngRecord* r, int kind, int z) {
    r->kind = kind;
    r->z = z;
    r->seq = engList.count++;
}

inline EngSprite* EngAddSpriteToFill(int z) {
    EngRecord* r = EngListNext(z);
    if (!r) return nullptr;
    // Zeros in the header's padding and in the union past the sprite: the bytes the
    // blank record leaves there. The record is then written only once.
    enum { HEAD = offsetof(EngRecord, sprite), BODY_END = HEAD + sizeof(EngSprite) };
    memset(r, 0, HEAD);
    memset((char*)r + BODY_END, 0, sizeof(EngRecord) - BODY_END);
    EngListHead(r, ENG_REC_SPRITE, z);
    return &r->sprite;
}

// ------------------------------------------------------------------ textures
// Loads a picture by file name through the search path (cached by name). Returns an
// id 1..255, or 0 when the file is missing, unreadable or the cache is full.
int  EngLoadTexture(const char* name);
void EngSetTextureParams(int id, int linearFilter, int clampToEdge);
int  EngGetTextureSize(int id, int* w, int* h);  // 1 when the id is loaded
int  EngGetTextureFilter(int id);                // 1 linear, 0 nearest
int  EngGetLastTexture();                        // the texture loaded or bound last
void EngReloadAllTextures();                     // after the rendering context was lost
int  EngTextureReloadCount();

// ------------------------------------------------------------------ audio
void  EngAudioPreloadMusic(const char* name);
void  EngAudioPlayMusic(const char* name, int loop);
void  EngAudioStopMusic();
void  EngAudioPauseMusic();
void  EngAudioResumeMusic();
void  EngAudioSetMusicVolume(float v);
float EngAudioGetMusicVolume();
void  EngAudioPreloadEffect(const char* name);
int   EngAudioPlayEffect(const char* name, int loop);  // effect id, 0 when none played
void  EngAudioStopAllEffects();
void  EngAudioPauseAllEffects();
void  EngAudioResumeAllEffects();
void  EngAudioSetEffectsVolume(float v);
float EngAudioGetEffectsVolume();

// What the audio service was asked, for tests and the trace.
struct EngAudioLog {
    int musicPlaying;          // 1 while music plays (not stopped; may be paused)
    int musicPaused;
    int effectsPaused;
    char music[ENG_NAME_MAX];  // the music file last played
    long musicStarts;          // times music was (re)started
    long effectStarts;         // effects started since EngInit
    char lastEffect[ENG_NAME_MAX];
    int preloadedMusic, preloadedEffects;
};
const EngAudioLog* EngAudioGetLog();

// ------------------------------------------------------------------ files
// Package files are looked up as <resource root>/<search path>/<name>. Names are
// relative: an absolute name or one with a ".." component is never found.
void EngSetResourceRoot(const char* dir);
const char* EngGetResourceRoot();
void EngSetSearchPath(const char* dir);          // one directory, e.g. "resources-small"
int  EngFullPathForFile(const char* name, char* out, int cap);  // 1 found
// Reads a whole package file into a malloc'd buffer the caller frees; null when
// missing. `size` receives the byte count.
unsigned char* EngGetFileData(const char* name, int* size);
// The writable directory, ending in '/'; created on first use.
void EngSetWritablePath(const char* dir);
const char* EngGetWritablePath();
// Joins a plain file name to the writable directory. Returns 0 (and no path) when
// the name is empty, absolute, has a directory part or is too long.
int  EngWritableFilePath(const char* name, char* out, int cap);

// ------------------------------------------------------------------ input
enum EngInputType {
    ENG_IN_TOUCH_BEGAN = 1,
    ENG_IN_TOUCH_MOVED = 2,
    ENG_IN_TOUCH_ENDED = 3,
    ENG_IN_TOUCH_CANCELLED = 4,  // never reaches the layer
    ENG_IN_BACK_KEY = 10,        // the device's back key
    ENG_IN_FOCUS_LOST = 11,
    ENG_IN_FOCUS_GAINED = 12,
    ENG_IN_QUIT = 13,            // the window was closed
    ENG_IN_FULLSCREEN = 14,      // toggle full screen
    ENG_IN_RESIZED = 15,         // touches[0].x/.y hold the new frame size
};

struct EngInputEvent {
    int type;                    // EngInputType
    int count;                   // touches carried
    EngTouch touches[ENG_MAX_TOUCHES];
};

// Posts an input event now: touch events go to the running layer's handlers (when
// touch is enabled), every event to the input hook and the input handler.
void EngPostInput(const EngInputEvent* ev);
// The shell's handler of non-touch events (back key, focus, quit, ...).
void EngSetInputHandler(void (*fn)(const EngInputEvent* ev));
// Sees every posted event with the number of the frame it arrives before (record).
void EngSetInputHook(void (*fn)(long frame, const EngInputEvent* ev));

// ------------------------------------------------------------------ presentation
int  EngSaveScreenshot(const char* path);  // writes the last presented frame as PNG; 1 ok

#endif
