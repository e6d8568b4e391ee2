// main.cpp - the desktop shell `halvoran`: what the phone's Java shell does, on a
// desktop. It starts the engine with a window (or headless), runs the game's
// application delegate, forwards the window's life-cycle events to the game, and
// offers the shell's debugging switches: a state trace, input recording and replay,
// and a screenshot of a given frame. Nothing but the command line decides what it
// does; the environment only tells where home and the display are.
#include <SDL.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

#include "app/autoplay.h"
#include "app/balance.h"
#include "app/replay.h"
#include "app/shell.h"
#include "engine/backend.h"
#include "engine/engine.h"
#include "engine/sdl/backend_sdl.h"
#include "host/gamestate.h"
#include "app/preview.h"
#include "host/host.h"
#include "host/screens.h"
#include "host/statehash.h"
#include "progression/progress.h"

namespace {

const char kUsage[] =
    "usage: halvoran [options]\n"
    "  --lang en|ko|ja      language of the game's texts (default en)\n"
    "  --frames N           stop after N frames\n"
    "  --headless           no window: the in-memory backend on the exact frame clock\n"
    "                       (needs --frames or --replay)\n"
    "  --trace              print every game-state change with its frame number\n"
    "  --record FILE        write every input event to FILE\n"
    "  --replay FILE        run a recording again exactly as it ran, without a window\n"
    "                       (with --screenshot drawn, to photograph its last frame)\n"
    "  --hash-out FILE      write the state hashes of every frame to FILE, one line a frame\n"
    "                       (a recording and its replay write the same lines)\n"
    "  --screenshot FILE    after the run (e.g. --frames N), write the last frame as PNG;\n"
    "                       frames run on the exact clock, and without a display offscreen\n"
    "  --data-dir DIR       where saves and logs go (default $XDG_DATA_HOME/halvoran\n"
    "                       or ~/.local/share/halvoran)\n"
    "  --resources DIR      the directory that holds resources-small/\n"
    "  --preview-field      a preview of the battlefield: the champion's animations,\n"
    "                       figures in depth order, effects and debris (drag to scroll)\n"
    "  --preview-skirmish   the champion, troops and a stream of enemies on the field:\n"
    "                       tap an enemy to strike it, hold the finger to lead\n"
    "  --stage N            straight into stage N (0..31) of world 1 with a new game's\n"
    "                       progress and the first troop (the save file is not read)\n"
    "  --autoplay           the game plays itself from a new game through the campaign,\n"
    "                       the ending and a few endless floors, then stops (with\n"
    "                       --headless: as fast as it runs; a summary on stdout)\n"
    "  --autoplay-seed N    the autoplayer's seed (default 1): other seeds play otherwise\n"
    "  --balance FILE       the autoplayer plays every stage with a weak and a strong\n"
    "                       player and several reaction delays; a Markdown table to FILE\n"
    "  --help               this text\n"
    "controls: left mouse button = finger, wheel = pinch zoom, Esc or Backspace = back,\n"
    "          F11 = full screen\n";

struct AppOptions {
    int languageCode;
    int headless;
    long frames;
    int trace;
    const char* record;
    const char* replay;
    const char* screenshot;
    const char* hashOut;
    const char* dataDir;
    const char* resources;
    int previewField;
    int previewSkirmish;
    int stage;                   // -1: the game's own start
    int autoplay;
    long autoplaySeed;           // the autoplayer's own random (1 by default)
    const char* balance;
};

struct AppRun {
    const EngBackend* base;      // the backend the shell's table wraps
    EngBackend table;            // the base with the shell's per-frame hooks
    double lastNow;              // the clock value handed out last
    double replayNow;            // the clock value of the frame being replayed
    int traceState, traceStep;
    FILE* hashFile;              // --hash-out
    uint32_t hashLast[HASH_POOLS];
};

AppOptions opt;
AppRun run;
AppDelegate appDelegate;

int ParseCount(const char* s, long* out) {
    char* end = nullptr;
    long v = s ? strtol(s, &end, 10) : 0;
    if (!s || end == s || *end || v <= 0) return 0;
    *out = v;
    return 1;
}

// Returns 0 when the command line is to be refused (the reason is printed).
int ParseOptions(int argc, char** argv, int* help) {
    opt = AppOptions{};
    opt.languageCode = 1;
    opt.stage = -1;
    opt.autoplaySeed = 1;
    for (int i = 1; i < argc; i++) {
        const char* a = argv[i];
        const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
        int takes = 1;
        if (strcmp(a, "--help") == 0 || strcmp(a, "-h") == 0) {
            *help = 1;
            takes = 0;
        } else if (strcmp(a, "--headless") == 0) {
            opt.headless = 1;
            takes = 0;
        } else if (strcmp(a, "--trace") == 0) {
            opt.trace = 1;
            takes = 0;
        } else if (strcmp(a, "--autoplay") == 0) {
            opt.autoplay = 1;
            takes = 0;
        } else if (strcmp(a, "--preview-field") == 0) {
            opt.previewField = 1;
            takes = 0;
        } else if (strcmp(a, "--preview-skirmish") == 0) {
            opt.previewSkirmish = 1;
            takes = 0;
        } else if (strcmp(a, "--lang") == 0) {
            if (v && strcmp(v, "en") == 0) opt.languageCode = 1;
            else if (v && strcmp(v, "ko") == 0) opt.languageCode = 0;
            else if (v && strcmp(v, "ja") == 0) opt.languageCode = 2;
            else {
                fprintf(stderr, "halvoran: --lang takes en, ko or ja\n");
                return 0;
            }
        } else if (strcmp(a, "--frames") == 0) {
            if (!ParseCount(v, &opt.frames)) {
                fprintf(stderr, "halvoran: --frames takes a positive number\n");
                return 0;
            }
        } else if (strcmp(a, "--stage") == 0) {
            long n = 0;
            if (!v || (strcmp(v, "0") != 0 && (!ParseCount(v, &n) || n >= DTM_STAGES))) {
                fprintf(stderr, "halvoran: --stage takes a stage number 0..%d\n", DTM_STAGES - 1);
                return 0;
            }
            opt.stage = (int)n;
        } else if (strcmp(a, "--autoplay-seed") == 0) {
            if (!ParseCount(v, &opt.autoplaySeed) || opt.autoplaySeed > 0x7fffffff) {
                fprintf(stderr, "halvoran: --autoplay-seed takes a number 1..2147483647\n");
                return 0;
            }
        } else if (strcmp(a, "--balance") == 0) {
            opt.balance = v;
        } else if (strcmp(a, "--record") == 0) {
            opt.record = v;
        } else if (strcmp(a, "--replay") == 0) {
            opt.replay = v;
        } else if (strcmp(a, "--hash-out") == 0) {
            opt.hashOut = v;
        } else if (strcmp(a, "--screenshot") == 0) {
            opt.screenshot = v;
        } else if (strcmp(a, "--data-dir") == 0) {
            opt.dataDir = v;
        } else if (strcmp(a, "--resources") == 0) {
            opt.resources = v;
        } else {
            fprintf(stderr, "halvoran: unknown option %s (see --help)\n", a);
            return 0;
        }
        if (takes && !v) {
            fprintf(stderr, "halvoran: %s needs a value\n", a);
            return 0;
        }
        i += takes;
    }
    if (opt.headless && opt.screenshot) {
        fprintf(stderr, "halvoran: --screenshot draws with the window backend; drop --headless\n");
        return 0;
    }
    if (opt.stage >= 0 && (opt.previewField || opt.previewSkirmish)) {
        fprintf(stderr, "halvoran: --stage and the previews each set up the field; pick one\n");
        return 0;
    }
    if (opt.autoplay && (opt.replay || opt.stage >= 0 || opt.previewField || opt.previewSkirmish)) {
        fprintf(stderr, "halvoran: --autoplay plays from the game's own start; drop --replay, --stage and the previews\n");
        return 0;
    }
    if (opt.headless && !opt.frames && !opt.replay && !opt.autoplay) {
        fprintf(stderr, "halvoran: --headless needs --frames N (or --replay FILE, or --autoplay)\n");
        return 0;
    }
    return 1;
}

// ==================================================================== backend hooks
double AppNow() {
    run.lastNow = IsReplaying() ? run.replayNow : run.base->now();
    return run.lastNow;
}

// A replay feeds the recorded events and clock instead of the window's.
void AppPoll() {
    if (IsReplaying()) {
        long f = EngGetFrameCount();
        ReplayPostInput(f);
        run.replayNow = ReplayClock(f + 1);
        // A replay drawn in a window draws at that window's size, not the recorded
        // one; the game's logic never sees the frame size after its start.
        int w = 0, h = 0;
        float fw = 0, fh = 0;
        EngGetFrameSize(&fw, &fh);
        if (EngSdlRenderer() && SDL_GetRendererOutputSize(EngSdlRenderer(), &w, &h) == 0 && w > 0 && h > 0 &&
            ((float)w != fw || (float)h != fh))
            EngSetFrameSize((float)w, (float)h);
        return;
    }
    if (opt.autoplay) AutoPlayFrame();
    if (run.base->pollEvents) run.base->pollEvents();
}

// ---- The --hash-out file: a line of state hashes for the start and after every frame.
void WriteFrameHashes(long frame) {
    if (!run.hashFile) return;
    uint64_t hashes[HASH_POOLS];
    char line[STATE_HASH_LINE];
    GetStateHashes(hashes);
    FormatStateHashLine(line, sizeof line, frame, hashes, run.hashLast);
    fprintf(run.hashFile, "%s\n", line);
}

// ---- After every frame (the engine presents once per frame): the clock value the
// frame ran on goes into the recording, state changes into the trace.
void AppPresent(const EngRecord* recs, int count, EngColor clear) {
    if (run.base->present) run.base->present(recs, count, clear);
    long frame = EngGetFrameCount();
    if (run.table.realTime) RecordClock(frame, run.lastNow);
    if (opt.trace && (g.gameState != run.traceState || g.stateStep != run.traceStep)) {
        run.traceState = g.gameState;
        run.traceStep = g.stateStep;
        fprintf(stderr, "frame %ld: state %d step %d\n", frame, g.gameState, g.stateStep);
    }
    WriteFrameHashes(frame);
    AppAfterFrame();
    if (opt.autoplay && IsAutoPlayDone()) EngRequestQuit();
}

void MakeBackendTable() {
    run.base = opt.headless || (opt.replay && !opt.screenshot) ? EngHeadlessBackend() : EngSdlBackend();
    run.table = *run.base;
    run.table.pollEvents = AppPoll;
    run.table.present = AppPresent;
    if (opt.replay) {
        run.table.realTime = ReplayHasClock();
        run.table.now = ReplayHasClock() ? AppNow : nullptr;
        run.table.sleepUntil = nullptr;
        run.replayNow = ReplayClock(0);
    } else if (opt.screenshot) {
        // A picture of frame N is the same every time: the exact frame clock, no waiting.
        run.table.realTime = 0;
        run.table.now = nullptr;
        run.table.sleepUntil = nullptr;
    } else if (run.base->realTime && run.base->now) {
        run.table.now = AppNow;
    }
}

// ---- The --stage switch: the progress of a new game that holds the first troop,
// then the load-stage state, which sets the battle up on the first frame.
void EnterStage(int stage) {
    LoadCommonSheets();
    InitGameData();
    InsertTroopSlot(0);
    dtm.worldIndex = 1;
    dtm.stageIndex = stage;
    SetGameState(GS_LOADSTAGE);
}

// A recorded game key (a button without a touch region) pressed as its region
// would; a replay that records writes it again.
void AppPressKey(int key) {
    RecordKey(EngGetFrameCount(), key);
    swKey = key;
    GameKeyPress();
}

int IsDir(const char* path) {
    struct stat st;
    return stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

int main(int argc, char** argv) {
    int help = 0;
    if (!ParseOptions(argc, argv, &help)) return 2;
    if (help) {
        fputs(kUsage, stdout);
        return 0;
    }
    if (opt.balance) {
        if (opt.resources && !IsDir(opt.resources)) {
            fprintf(stderr, "halvoran: --resources %s is not a directory\n", opt.resources);
            return 2;
        }
        if (WriteBalanceReport(opt.balance, opt.resources)) return 0;
        fprintf(stderr, "halvoran: the balance report %s could not be written\n", opt.balance);
        return 1;
    }
    if (opt.replay && !LoadReplay(opt.replay)) return 2;
    SetReplayKeyHandler(AppPressKey);
    if (opt.record && !OpenRecord(opt.record)) {
        fprintf(stderr, "halvoran: cannot write the recording %s\n", opt.record);
        return 2;
    }
    if (opt.hashOut && !(run.hashFile = fopen(opt.hashOut, "w"))) {
        fprintf(stderr, "halvoran: cannot write the hashes %s\n", opt.hashOut);
        return 2;
    }
    memset(run.hashLast, 0xff, sizeof run.hashLast);
    if (opt.resources && !IsDir(opt.resources)) {
        fprintf(stderr, "halvoran: --resources %s is not a directory\n", opt.resources);
        return 2;
    }
    MakeBackendTable();
    const char* display = getenv("DISPLAY");
    const char* wayland = getenv("WAYLAND_DISPLAY");
    const char* driver = getenv("SDL_VIDEODRIVER");
    int noDisplay = (!display || !display[0]) && (!wayland || !wayland[0]);
    // A window nobody can see is no window: a run that is to be played needs a
    // display and a driver that shows it. Only a screenshot draws offscreen.
    int unseen = driver && (strcmp(driver, "offscreen") == 0 || strcmp(driver, "dummy") == 0);
    if (run.base != EngHeadlessBackend() && !opt.screenshot && (noDisplay || unseen)) {
        if (noDisplay)
            fprintf(stderr, "halvoran: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); try "
                            "--headless --frames N or --screenshot FILE\n");
        else
            fprintf(stderr, "halvoran: SDL_VIDEODRIVER=%s shows no window; try --headless --frames N or "
                            "--screenshot FILE\n", driver);
        CloseRecord(0);
        return 1;
    }
    if (run.base != EngHeadlessBackend() && opt.screenshot && noDisplay)
        setenv("SDL_VIDEODRIVER", "offscreen", 0);

    if (!EngInit(&run.table, 960, 640, ENG_FLAG_RESIZABLE)) {
        if (noDisplay)
            fprintf(stderr, "halvoran: no display; try --headless --frames N or --screenshot FILE\n");
        else
            fprintf(stderr, "halvoran: the window could not be opened\n");
        CloseRecord(0);
        return 1;
    }
    if (run.table.realTime) RecordClock(0, run.lastNow);
    if (opt.dataDir) EngSetWritablePath(opt.dataDir);
    if (opt.resources) EngSetResourceRoot(opt.resources);
    InstallShellServices(opt.languageCode);
    EngSetInputHandler(AppInputHandler);
    if (opt.record) EngSetInputHook(RecordInput);

    EngRunApplication(&appDelegate);
    if (opt.previewField && !StartFieldPreview(1920)) {
        fprintf(stderr, "halvoran: the field preview needs the package's world1.mix\n");
        AppExitGame();
        EngShutdown();
        return 1;
    }
    if (opt.previewSkirmish && !StartSkirmishPreview()) {
        fprintf(stderr, "halvoran: the skirmish preview needs the package's hero table\n");
        AppExitGame();
        EngShutdown();
        return 1;
    }
    if (opt.stage >= 0) EnterStage(opt.stage);
    if (opt.autoplay) StartAutoPlay(AUTOPLAY_CAMPAIGN, (uint32_t)opt.autoplaySeed, AUTOPLAY_REACTION);
    run.traceState = g.gameState;
    run.traceStep = g.stateStep;
    if (opt.trace) {
        if (run.base == EngSdlBackend())
            fprintf(stderr, "backend sdl: renderer %s, audio %s\n", EngSdlRendererName(),
                    EngSdlAudioOpen() ? "on" : "silent");
        else
            fprintf(stderr, "backend %s\n", run.base->name);
        fprintf(stderr, "frame 0: state %d step %d\n", g.gameState, g.stateStep);
    }

    WriteFrameHashes(EngGetFrameCount());
    long limit = opt.frames;
    if (opt.replay && (!limit || limit > ReplayFrames())) limit = ReplayFrames();
    if (!opt.replay || limit > 0) EngMainLoop(limit);  // 0: until the game quits
    // What arrived after the recording's last frame (the window closing) comes too.
    if (opt.replay && limit == ReplayFrames() && !EngQuitRequested()) ReplayPostInput(EngGetFrameCount());

    int status = 0;
    if (opt.autoplay) {
        printf("autoplay: frames %ld battles %d won %d lost %d highest stage %d ending %s endless floor %d\n",
               EngGetFrameCount(), autoPlay.battles, autoPlay.wins, autoPlay.losses, autoPlay.highestCleared,
               autoPlay.endingSeen ? "seen" : "not seen", autoPlay.endlessFloor);
        for (int st = 0; st < AUTOPLAY_STAGES; st++)
            if (autoPlay.stageLosses[st]) printf("autoplay: stage %d lost %d times\n", st, autoPlay.stageLosses[st]);
        if (!autoPlay.endingSeen) status = 1;
    }
    if (opt.screenshot && !EngSaveScreenshot(opt.screenshot)) {
        fprintf(stderr, "halvoran: the screenshot %s could not be written\n", opt.screenshot);
        status = 1;
    }
    AppExitGame();
    CloseRecord(EngGetFrameCount());
    if (run.hashFile && fclose(run.hashFile) != 0) {
        fprintf(stderr, "halvoran: the hashes %s could not be written\n", opt.hashOut);
        status = 1;
    }
    EngShutdown();
    FreeReplay();
    return status;
}
