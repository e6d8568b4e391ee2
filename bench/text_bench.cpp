// text_bench.cpp - a running battle drawn by the desktop backend on an offscreen
// window (960 x 640, view scale 2) with the generated package, HUD and all. After
// warm-up frames, each iteration is one engine frame: the game frame, the sort and
// the presentation. Counters per frame: labels drawn, text textures rendered (the
// target is 0: a steady frame takes every label from the cache) and textures
// uploaded. The battle is entered again, untimed, whenever it ends.
// Argument: 0 the plain battle; 1 the battle with the yes/no dialog open over it;
// 2 the battle menu (three text buttons) over the paused battle.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <string>

#include "engine/engine.h"
#include "engine/sdl/backend_sdl.h"
#include "host/gamestate.h"
#include "host/host.h"
#include "progression/dialog.h"
#include "progression/progress.h"

namespace {
enum { FIRST_DEFENSE = 1, WARM_UP_FRAMES = 60 };

AppDelegate benchApp;

bool StartGameOnce() {
    static int started = -1;
    if (started >= 0) return started == 1;
    started = 0;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!EngInit(EngSdlBackend(), 960, 640, ENG_FLAG_HIDDEN)) return false;
    char tmpl[] = "/tmp/halvoran-bench-XXXXXX";
    if (!mkdtemp(tmpl)) return false;
    static std::string writable = std::string(tmpl) + "/";
    EngSetWritablePath(writable.c_str());
    EngSetSearchPath("resources-small");
    if (!EngRunApplication(&benchApp)) return false;
    // The logo's loading runs on the wall clock here: frames at the frame interval.
    for (int i = 0; i < 1200 && g.gameState != GS_TITLE; i++) EngMainLoop(1);
    started = g.gameState == GS_TITLE;
    return started == 1;
}

enum { PLAIN = 0, DIALOG = 1, MENU = 2 };
void Nothing() {}
int mode;

void EnterBattle() {
    InitGameData();
    InsertTroopSlot(0);
    dtm.worldIndex = 1;
    dtm.stageIndex = FIRST_DEFENSE;
    SetGameState(GS_LOADSTAGE);
    for (int i = 0; i < WARM_UP_FRAMES; i++) {
        if (IsAlarm()) CloseAlarm();
        if (mode == DIALOG && !IsSelect() && i >= WARM_UP_FRAMES / 2)
            OpenSelect("Do you want to exit this stage?", Nothing, Nothing);
        if (mode == MENU && i == WARM_UP_FRAMES / 2) SetGameState(GS_PLAYMENU);
        EngRunFrame();
    }
}

int LabelsInFrame() {
    int n = 0, labels = 0;
    const EngRecord* r = EngGetDisplayList(&n);
    for (int i = 0; i < n; i++) labels += r[i].kind == ENG_REC_LABEL;
    return labels;
}

void BM_BattleFrameText(benchmark::State& state) {
    if (!StartGameOnce()) {
        state.SkipWithError("the game did not start on the SDL backend (is the package built?)");
        return;
    }
    mode = (int)state.range(0);
    int steady = mode == MENU ? GS_PLAYMENU : GS_PLAY;
    long before = 0, reused = 0, rendered0 = 0;
    EngSdlTextStats(&before, &reused);
    EnterBattle();
    EngSdlTextStats(&rendered0, &reused);
    state.counters["text_renders_warm_up"] = (double)(rendered0 - before);
    long uploads0 = EngSdlTextureUploads();
    long labels = 0, frames = 0, reentries = 0;
    for (auto _ : state) {
        if (g.gameState != steady) {
            state.PauseTiming();
            long r = 0;
            EngSdlTextStats(&r, &reused);
            long u = EngSdlTextureUploads();
            EnterBattle();  // its first frames render their texts: not counted
            long r2 = 0;
            EngSdlTextStats(&r2, &reused);
            rendered0 += r2 - r;
            uploads0 += EngSdlTextureUploads() - u;
            reentries++;
            state.ResumeTiming();
        }
        if (IsAlarm()) CloseAlarm();
        EngRunFrame();
        labels += LabelsInFrame();
        frames++;
    }
    long rendered = 0;
    EngSdlTextStats(&rendered, &reused);
    if (const char* shot = getenv("HALVORAN_BENCH_SHOT")) EngSaveScreenshot(shot);
    double n = frames > 0 ? (double)frames : 1;
    state.counters["labels_per_frame"] = labels / n;
    state.counters["text_renders_per_frame"] = (rendered - rendered0) / n;
    state.counters["uploads_per_frame"] = (EngSdlTextureUploads() - uploads0) / n;
    state.counters["battles_entered_again"] = (double)reentries;
    state.SetLabel(EngSdlRendererName());
}
BENCHMARK(BM_BattleFrameText)->Arg(PLAIN)->Arg(DIALOG)->Arg(MENU)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
