// host.h - the host layer and the frame loop.
//
// The host folder is the spine of the game: it receives control from the engine
// (application start, the host layer's init, draw, scheduled ticks and touches) and
// from the Java shell (exported calls that only set flags in `mg`), sets up the
// screen, initialises every subsystem in a fixed order (Main) and runs one game
// frame per engine frame (Run). The state table (gamestate.h) decides what a frame
// does; touch.h turns touches into gestures and button keys.
#ifndef HALVORAN_HOST_HOST_H
#define HALVORAN_HOST_HOST_H

#include <stdint.h>

#include "engine/engine.h"

// ------------------------------------------------------------------ screen globals
extern int scrWidth, scrHeight;  // visible size in design points
extern int scrCx, scrCy;         // its centre
extern int scrY;                 // vertical screen offset, always 0
extern int swFrame;              // frame counter; reset by every state change
extern int8_t isGameStart;       // set on the first logo frame; Java calls wait for it

class HostLayer;
extern HostLayer* pMainLayer;    // the host layer, the drawing target
extern void* pUILayer;           // a second layer handle; nothing draws into it

// ------------------------------------------------------------------ host record
struct HostRecord {
    int32_t languageCode;        // 0 Korean, 2 Japanese, else English
    float screenW, screenH;      // window size in design points
    int32_t gameFrame;           // frame-interval factor last set
    // drawing state (draw.h)
    float imageFx;
    uint8_t colorR, colorG, colorB;
    uint8_t alpha;
    uint8_t tintR, tintG, tintB;
    int8_t paused;               // 1 while the Java side paused the game
    int8_t pauseRelease;         // set by GamePause, consumed by the next Run
    int8_t musicPaused;
    int8_t soundMute;
    int8_t backKey;              // back-key request, consumed by the next Run
    // zoom state (draw.h)
    int32_t lookAt;
    float zoom, zoomMin, zoomMax, zoomLastRate;
    int8_t zoomAnimating;
    float zoomTarget;
    int32_t stateMirror, stepMirror;  // refreshed by Run before the state function
    int8_t camTouchScroll;       // camera: the field is being dragged (camera.h)
    int64_t timeMs;              // last platform time in milliseconds (progression/reward.h)
};
extern HostRecord mg;

// ------------------------------------------------------------------ engine classes
// The full-screen colour layer: its scheduled methods drive the game's clocks,
// its draw runs one game frame, its touch handlers feed touch.h.
class HostLayer : public EngLayer {
public:
    float pinchStartDist = 0;    // finger distance when the two-finger gesture began
    float pinchOffset = 0;       // pinch distance beyond the dead zone at the last step

    bool init() override;
    void draw() override;
    void onTouchesBegan(const EngTouch* touches, int count) override;
    void onTouchesMoved(const EngTouch* touches, int count) override;
    void onTouchesEnded(const EngTouch* touches, int count) override;

    static void gameTimer(EngLayer* self, float dt);   // every 1.0 s: RunSec
    static void gameLogic(EngLayer* self, float dt);   // every 0.2 s: RunSysSec
    static void updateGame(EngLayer* self, float dt);  // every frame: RunHostFrame
};

// The application delegate: start, background, foreground.
class AppDelegate : public EngApplication {
public:
    void applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

// ------------------------------------------------------------------ frame loop
void M_InitDesignResolutionSize();  // design size from the frame's aspect; search path
void InitHostLayer(HostLayer* layer);  // screen globals, subsystems, strings, Main
void Main();                        // the game's own initialisation; enters the logo state
void RunHostFrame();                // swFrame + 1
void DrawHostFrame();               // SetLookAt(0), InitPlayFXFrame, Run
void Run();                         // one game frame
void RunSec();                      // every second: play clocks, battle second
void RunSysSec();                   // every 0.2 s: battle system tick
void SetGameFrame(float n);         // frame interval n * 0.8 / 60 s

// ------------------------------------------------------------------ Java-side entries
void GamePause();
void GameResume();
void PauseMusic();
void ResumeMusic();
void SetSoundMute(int on);
void TouchCLR();                    // the Android back key
void GameExit();
void ExitHost();
void Exit();                        // writes the statistics file
void GameStart();
const char* GetVersion();           // "V1.0.0"
int GetFlatform();                  // 0
int GetMarket();                    // 0
void SetScale(float s);
int GetGameFrame();
void SetUILayer(void* layer);
void Render();
void MLog(const char* text);                 // one line "halvoran: text" on standard error
void MLog1(const char* format, int value);   // the same with the value in place of its %d
// A fault logged once: the first call with a key logs the formatted text and gives 1;
// later calls with that key give 0 and log nothing.
int  MLogOnce(const char* key, const char* format, ...) __attribute__((format(printf, 2, 3)));
void ClearLogOnce();                         // every key may be logged again

// ------------------------------------------------------------------ math helpers
int Rand(int a, int b);             // a + lrand48() % (b - a); a when b <= a
// Saturating conversion of a float or double to int: NaN gives 0, values beyond
// the int range its nearest end. Every conversion of a value that comes from
// outside (tables, records, touches) goes through it.
int Trunc(double v);
int ClampInt(int v, int lo, int hi);  // v held to lo..hi
double GetDistance(double a1, double a2, double b1, double b2);
double GetRadian(double a1, double a2, double b1, double b2);  // atan2(b1-a1, b2-a2)
double GetAngle(double a1, double a2, double b1, double b2);   // GetRadian in degrees
double GetRadianAngle(double degrees);

// The largest magnitude a table or record may give a life, an attack, a price or
// a like amount: well above any content, and far enough below the int range that
// the sums and products the game makes of such values cannot overflow.
enum { TABLE_VALUE_MAX = 10000000 };

#endif
