// host.cpp - application start, the host layer, the game frame and the clocks.
#include "host/host.h"

#include <math.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "actors/motion.h"
#include "actors/tables.h"
#include "actors/unit.h"
#include "battle/effect.h"
#include "battle/flow.h"
#include "battle/stage.h"
#include "battle/wave.h"
#include "graphics/draw.h"
#include "graphics/sound.h"
#include "host/bridge.h"
#include "host/gamestate.h"
#include "host/screens.h"
#include "host/touch.h"
#include "progression/dialog.h"
#include "progression/progress.h"
#include "progression/tutorial.h"
#include "resources/memfile.h"
#include "resources/save.h"
#include "resources/strings.h"
#include "world/camera.h"
#include "world/map.h"

// Connects the engine's callbacks to the game. Launching sets up the view and runs the host layer,
// whose init starts the timers and calls InitHostLayer, which resets mg, prepares the modules and
// ends in Main. From then on updateGame counts frames, while draw empties the layer and rebuilds
// the picture through Run. GamePause and TouchCLR leave flags in mg that Run handles at its next
// call, so state changes happen inside the game frame.
int scrWidth, scrHeight, scrCx, scrCy, scrY, swFrame;
int8_t isGameStart;
HostLayer* pMainLayer;
void* pUILayer;
HostRecord mg;

namespace {
HostLayer hostLayer;  // the one layer of the running scene
}

// ==================================================================== application
// ---- Application start: the engine's view, a 1/60 s interval, the design size
// and a scene of one host layer.
void AppDelegate::applicationDidFinishLaunching() {
    EngSetDisplayStats(0);
    EngSetFrameInterval(1.0 / 60);
    M_InitDesignResolutionSize();
    hostLayer.pinchStartDist = 0;
    hostLayer.pinchOffset = 0;
    EngRunLayer(&hostLayer);
}

void AppDelegate::applicationDidEnterBackground() {}
void AppDelegate::applicationWillEnterForeground() {}

// ==================================================================== host layer
bool HostLayer::init() {
    initWithColor(EngColor{0, 0, 0, 0});
    setTouchEnabled(1);
    // Three rates: the play clocks every second, the battle's system tick five times a second, and
    // the frame counter at interval 0.
    schedule(gameTimer, 1.0);
    schedule(gameLogic, 0.2);
    schedule(updateGame, 0);
    InitHostLayer(this);
    return true;
}

void HostLayer::draw() {
    // The picture is built anew each frame; without this the sprites of earlier frames would pile
    // up.
    removeAllChildren();
    DrawHostFrame();
}

void HostLayer::onTouchesBegan(const EngTouch* t, int n) { TouchBegan(this, t, n); }
void HostLayer::onTouchesMoved(const EngTouch* t, int n) { TouchMoved(this, t, n); }
void HostLayer::onTouchesEnded(const EngTouch* t, int n) { TouchEnded(this, t, n); }

void HostLayer::gameTimer(EngLayer*, float) { RunSec(); }
void HostLayer::gameLogic(EngLayer*, float) { RunSysSec(); }
void HostLayer::updateGame(EngLayer*, float) { RunHostFrame(); }

// ==================================================================== start-up
// ---- M_InitDesignResolutionSize: 480 x 320 stretched along the longer side so
// the design area has the frame's aspect and no-border fitting cuts nothing.
void M_InitDesignResolutionSize() {
    float fw = 0, fh = 0;
    EngGetFrameSize(&fw, &fh);
    float w = 480, h = 320;
    // An unknown frame size keeps 480 x 320 and avoids dividing by zero.
    if (fw > 0 && fh > 0) {
        // A 1024 x 768 frame has ratio 1.33, below 1.5, so the height grows to 480 * 768 / 1024 =
        // 360. A 1920 x 1080 frame has 1.78, so the width grows to about 569.
        if (480.0f / 320.0f >= fw / fh)
            h = 480 * fh / fw;
        else
            w = 320 * fw / fh;
    }
    EngSetDesignResolution(w, h, ENG_POLICY_NO_BORDER);
    EngSetSearchPath("resources-small");
    float ww = 0, wh = 0;
    EngGetWinSize(&ww, &wh);
    scrWidth = (int)ww;
    scrHeight = (int)wh;
    scrCx = scrWidth / 2;
    scrCy = scrHeight / 2;
}

void InitHostLayer(HostLayer* layer) {
    // A save past the file-size limit must fail as a short write, not end the game.
    signal(SIGXFSZ, SIG_IGN);
    memset(&mg, 0, sizeof mg);
    pMainLayer = layer;

    float w = 0, h = 0;
    EngGetWinSize(&w, &h);
    mg.screenW = w;
    mg.screenH = h;
    scrWidth = (int)w;
    scrHeight = (int)h;
    scrCx = scrWidth / 2;
    scrCy = scrHeight / 2;
    scrY = 0;
    swFrame = 0;

    mg.alpha = 255;
    SetZoom(1.0f);
    InitCam();
    InitMap();
    InitGraphic();

    mg.languageCode = GetLanguageCode();
    const char* file = "Localizable_english.txt";
    if (mg.languageCode == 0)
        file = GetMarket() ? "Localizable_korean.txt" : "Localizable_korean_google.txt";
    else if (mg.languageCode == 2)
        file = "Localizable_japan.txt";
    M_OpenLocalString(file);
    Main();
}

void Main() {
    SetGameFrame(4);
    // Both records are cleared before the Init calls, so that nothing those store in them is lost.
    g = GameRecord{};
    dtm = ProgressRecord{};
    InitAlarm();
    InitTutorial();
    InitHeroInfo();
    InitAvtMotDB();
    InitFXDB();
    InitUnitAll();
    InitRecord();
    InitOption();
    // State 0 is GS_LOGO, so the first frame runs Gp_Logo.
    InitGameState(0);
}

// ==================================================================== the frame
void RunHostFrame() { swFrame++; }

void DrawHostFrame() {
    // Returns to world zoom in case the last frame ended in screen space. The effect count is
    // cleared before Run so that each frame has its own quota.
    SetLookAt(0);
    InitPlayFXFrame();
    Run();
}

void Run() {
    // A pause from the shell releases a held touch and, in a running fight,
    // opens the battle menu so the player comes back to a paused game.
    if (mg.pauseRelease == 1) {
        // Handled before the paused test and cleared at once, so one pause gives one release even
        // though GameResume clears only mg.paused.
        mg.pauseRelease = 0;
        mTouch.touchPhase = TOUCH_ENDED;
        TouchGame();
        if (!IsTutorial() && !IsAlarm() && !IsSelect() && g.gameState == GS_PLAY &&
            stBattle.battlePhase == PHASE_FIGHT && !stBattle.championDown)
            SetGameState(GS_PLAYMENU);
    }
    // A back key pressed meanwhile stays in mg.backKey until frames run again.
    if (mg.paused) return;

    InitMBtn();

    if (mg.backKey) {
        swKey = 3;
        if (g.gameState == GS_TITLE) {
            ShowExitWindow(0);
        } else {
            // The first two champion menu tabs get 31 instead of 3, so their key function can tell
            // this back key apart.
            if (g.gameState == GS_HEROMENU && (g.menuTab == 0 || g.menuTab == 1)) swKey = 31;
            GameKeyPress();
        }
        mg.backKey = 0;
    }

    // Copied after the key event, which may have changed the state, so the mirrors show the state
    // whose frame function runs next.
    mg.stateMirror = g.gameState;
    mg.stepMirror = g.stateStep;
    if (g.gameState >= 0 && g.gameState < GS_COUNT && pGamePlay[g.gameState])
        pGamePlay[g.gameState]();

    if (IsAlarm()) RenderAlarm();
    RunSound();
    // The zoom limits return to 0.5 to 1 after every frame, so a state that needs others has to
    // set them in its own frame function.
    SetZoomSize(0.5f, 1.0f);
}

// ---- RunSec: the play clocks and the battle second.
void RunSec() {
    if (g.gameState == GS_GAMEOVER) PlayGameOverSec();
    // The play clocks advance in every state, while the battle second counts only in the battle
    // and the champion menu.
    AddPlayClockSecond(&playRec.playTime);
    AddPlayClockSecond(&playRec.sessionTime);
    if (g.gameState == GS_PLAY || g.gameState == GS_HEROMENU) PlayBattleSec();
}

void RunSysSec() {
    // Called every 0.2 seconds, despite the name.
    if (g.gameState == GS_PLAY || g.gameState == GS_HEROMENU) PlayBattleSysSec();
}

// ---- SetGameFrame: the engine's interval is touched only when the factor changes.
void SetGameFrame(float n) {
    if (n == (float)mg.gameFrame) return;
    mg.gameFrame = (int)n;
    // Factor 4 gives 4 * 0.8 / 60 = 0.053 seconds, about 19 frames a second. The factor is stored
    // as an int, so a fractional one never matches and sets the interval on each call.
    EngSetFrameInterval((double)n * 0.8 / 60.0);
}

// ==================================================================== Java-side entries
void GamePause() {
    if (!isGameStart) return;
    PauseMusic();
    // Only a note for Run, which releases the touch and opens the battle menu; GamePause itself
    // changes no game state.
    mg.pauseRelease = 1;
    mg.paused = 1;
    EngPause();
}

void GameResume() {
    if (!isGameStart) return;
    ResumeMusic();
    mg.paused = 0;
    EngResume();
}

void PauseMusic() {
    // The flag makes a repeated pause harmless and lets ResumeMusic act only after a real one.
    if (!isGameStart || mg.musicPaused) return;
    mg.musicPaused = 1;
    PauseBGM();
    EngAudioPauseAllEffects();
}

void ResumeMusic() {
    if (!isGameStart || !mg.musicPaused) return;
    mg.musicPaused = 0;
    ResumeBGM();
    EngAudioResumeAllEffects();
}

void SetSoundMute(int on) {
    mg.soundMute = (int8_t)on;
    if (on) {
        // StopBGM also forgets the track, so unmuting stays silent until the next PlayBGM or
        // PlayBGMOnce.
        StopBGM();
        StopFX();
    }
}

// Several presses before the next frame count as one.
void TouchCLR() { mg.backKey = 1; }

void GameExit() { ExitHost(); }

void ExitHost() {
    Exit();
    FreeWipi();
}

void Exit() { SaveResearch(); }

void GameStart() { isGameStart = 1; }
const char* GetVersion() { return "V1.0.0"; }
int GetFlatform() { return 0; }
int GetMarket() { return 0; }
void SetScale(float s) { mg.zoom = s == 0 ? 1.0f : s; }
int GetGameFrame() { return mg.gameFrame; }
void SetUILayer(void* layer) { pUILayer = layer; }
void Render() {}
// ==================================================================== the log
// The log is standard error. A fault is reported once per key: a small table of the
// keys already reported; when it is full, further faults are still reported.
namespace {
enum { LOG_ONCE_SLOTS = 64, LOG_KEY_LEN = 64 };
char logOnce[LOG_ONCE_SLOTS][LOG_KEY_LEN];
int logOnceCount;
}  // namespace

void MLog(const char* text) { fprintf(stderr, "halvoran: %s\n", text ? text : ""); }

void MLog1(const char* format, int value) {
    char text[256];
    snprintf(text, sizeof text, "%s", format ? format : "");
    char out[320];
    // The format comes from the code and holds one %d at most.
    const char* d = strstr(text, "%d");
    if (d) snprintf(out, sizeof out, "%.*s%d%s", (int)(d - text), text, value, d + 2);
    else snprintf(out, sizeof out, "%s", text);
    MLog(out);
}

int MLogOnce(const char* key, const char* format, ...) {
    char k[LOG_KEY_LEN];
    snprintf(k, sizeof k, "%s", key ? key : "");
    for (int i = 0; i < logOnceCount; i++)
        if (strcmp(logOnce[i], k) == 0) return 0;
    if (logOnceCount < LOG_ONCE_SLOTS) memcpy(logOnce[logOnceCount++], k, sizeof k);
    char text[320];
    text[0] = 0;
    va_list ap;
    va_start(ap, format);
    if (format) vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    MLog(text);
    return 1;
}

void ClearLogOnce() { logOnceCount = 0; }

// ==================================================================== math helpers
int Rand(int a, int b) {
    int64_t d = (int64_t)b - a;  // 64 bits: a span of hostile values cannot overflow
    if (d <= 0) return a;
    return (int)(a + lrand48() % d);
}

int Trunc(double v) {
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return INT32_MAX;
    if (v <= -2147483648.0) return INT32_MIN;
    return (int)v;
}

int ClampInt(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

double GetDistance(double a1, double a2, double b1, double b2) {
    return sqrt((a1 - b1) * (a1 - b1) + (a2 - b2) * (a2 - b2));
}

// The first difference is passed as atan2's y, so the angle is measured from the second axis: from
// (0, 0), the point (0, 10) gives 0 and (10, 0) gives pi / 2, or 90 in GetAngle.
double GetRadian(double a1, double a2, double b1, double b2) { return atan2(b1 - a1, b2 - a2); }

double GetAngle(double a1, double a2, double b1, double b2) {
    return GetRadian(a1, a2, b1, b2) * 180.0 / M_PI;
}

double GetRadianAngle(double degrees) { return degrees * M_PI / 180.0; }
