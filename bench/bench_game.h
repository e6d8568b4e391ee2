// bench_game.h - the game as the battle benchmarks run it: started once per
// process as the shell starts it (headless, or on the desktop backend offscreen),
// past the logo's loading; a regular battle entered; the pools filled as one crowd
// fills them. Header only, shared by battle_bench and worst_frame_bench.
#ifndef HALVORAN_BENCH_BENCH_GAME_H
#define HALVORAN_BENCH_BENCH_GAME_H

#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <string>

#include "actors/avatar.h"
#include "actors/player.h"
#include "actors/unit.h"
#include "battle/bullet.h"
#include "battle/effect.h"
#include "battle/item.h"
#include "battle/magic.h"
#include "battle/stage.h"
#include "battle/troops.h"
#include "engine/engine.h"
#include "host/gamestate.h"
#include "host/host.h"
#include "host/screens.h"
#include "progression/dialog.h"
#include "progression/progress.h"
#include "progression/tutorial.h"
#include "support/battle_fill.h"
#include "world/map.h"

enum { HEADLESS = 0, SDL = 1 };
inline AppDelegate benchApp;
inline std::string writable;
inline int runningOn = -1;  // the backend the game was started on, -1 none

inline void Key(int key) {
    swKey = key;
    GameKeyPress();
}

inline double NowSeconds() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

// The logo's loading frames, in seconds: [0] the first frame (the logo sheet, the
// event sheet and the sounds; outside Korea loading portion 1 as well), [1..3] the
// frame of each loading portion that loads in a frame of its own.
enum { LOGO_LOADS = 4 };

// The game started on a fresh engine as the shell starts it, run to the title; the
// frames of the logo that load are timed into `loads` when given. The desktop
// backend draws into a hidden offscreen window; its clock is the wall clock, so the
// frames are paced (untimed) at the frame interval for the logo's waits.
inline bool StartGame(int backend, double* loads) {
    runningOn = -1;
    if (backend == SDL) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    if (!EngInit(backend == SDL ? EngSdlBackend() : EngHeadlessBackend(), 960, 640,
                 backend == SDL ? ENG_FLAG_HIDDEN : 0))
        return false;
    if (writable.empty()) {
        char tmpl[] = "/tmp/halvoran-bench-XXXXXX";
        if (!mkdtemp(tmpl)) return false;
        writable = std::string(tmpl) + "/";
    }
    EngSetWritablePath(writable.c_str());
    EngSetSearchPath("resources-small");
    if (!EngRunApplication(&benchApp)) return false;
    for (int i = 0; i < 1200 && g.gameState != GS_TITLE; i++) {
        int load = -1;
        if (g.gameState == GS_LOGO && g.stateStep == 0) load = 0;
        if (g.gameState == GS_LOGO && g.stateStep == LOGO_STEP_LOAD && g_logoStep == 0 && g_logoState >= 1 &&
            g_logoState < LOGO_LOADS)
            load = g_logoState;
        double t0 = NowSeconds();
        EngRunFrame();
        if (loads && load >= 0) loads[load] += NowSeconds() - t0;
        // A new player answers the logo's question about the play record.
        if (g.gameState == GS_LOGO && g.stateStep == LOGO_STEP_AGREE) Key(SELECT_YES_KEY);
        if (backend == SDL) usleep(1000000 / 60);
    }
    if (g.gameState == GS_TITLE) runningOn = backend;
    return runningOn == backend;
}

// The game running on a backend, started once and kept, past the logo's loading.
inline bool StartOnce(int backend = HEADLESS) { return runningOn == backend || StartGame(backend, nullptr); }

// A regular battle: a player past the tutorial, so that no lesson holds the frame;
// an outfitted player has every slot of the HUD in use.
inline void EnterBattle(int stage, bool outfit = false) {
    InitGameData();
    for (int n = 1; n < TUTORIAL_COUNT; n++) dtm.tutorialDone[n] = 1;
    InsertTroopSlot(0);
    if (outfit) OutfitPlayer();
    dtm.worldIndex = 1;
    dtm.stageIndex = stage;
    SetGameState(GS_LOADSTAGE);
    EngRunFrame();
    stBattle.objectiveShown = 1;
}

// Every bullet of the pool along the lane, kinds taken in turn (launched by the next
// DoBulletAll pass).
inline void FillBullets() {
    InitBulletAll();
    for (int i = 0; i < BULLET_COUNT; i++)
        if (!MakeBullet(0, i % BULLET_KINDS, 1, nullptr, 200 + (i * 11) % (swMapW - 400),
                        stBattle.laneTop - 16, (i * 13) % 200, nullptr))
            break;
}

// `units` units of both sides across the field, then every other pool as full as
// it goes: magic from the champion's skills, effects, particles, drops, bullets.
inline void FillCrowd(int units) {
    int have = 0;
    for (const Unit& u : stUnit) have += u.active;
    for (int i = 0; have < units && i < UNIT_COUNT; i++) {
        int team = i % 2;
        int x = team ? swMapW - 200 - (i * 7) % 600 : 200 + (i * 7) % 600;
        if (!MakeUnit(team, team ? (i / 2) % 9 : (i / 2) % 4, x, stBattle.laneTop, (i * 13) % 200, 1, 0)) break;
        have++;
    }
    if (pm.champion) {
        SkillRec rec;
        for (int n = 0, s = 4; n < MAGIC_COUNT && s < 64; s++) {
            if (!GetSkill(&rec, pm.champion->avt.motSet, s % 16 + 4)) continue;
            if (GetSkillU8(&rec, SKILL_DELAY) == 0 || GetSkillU8(&rec, SKILL_MAGIC_TYPE) == 0) continue;
            while (n < MAGIC_COUNT && MakeMagicSkill(0, &pm.champion->avt.obj, pm.champion->avt.motSet, &rec, 1,
                                                     nullptr, 1.0f)) {
                n++;
                if (n % 32 == 0) break;
            }
        }
    }
    for (int i = 0; i < FX_COUNT; i++)
        if (SetFX(i % 8, i % 2, 100 + (i * 3) % 800, 300, i % 2, nullptr) < 0) break;
    for (int i = 0; i < PARTICLE_COUNT / 16 && pm.champion; i++)
        MakeAvtParicle(&pm.champion->avt, 0, i % 2, 1, 1, 16, 8, 16);
    for (int i = 0; i < DROP_COUNT; i++)
        if (!MakeDropItem(i % 3, 1, 200 + 10 * i, stBattle.laneTop, 50)) break;
    FillBullets();
}

#endif
