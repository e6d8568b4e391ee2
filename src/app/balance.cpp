// balance.cpp - the balance report (see balance.h).
#include "app/balance.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/autoplay.h"
#include "app/shell.h"
#include "actors/player.h"
#include "actors/unit.h"
#include "battle/flow.h"
#include "battle/stage.h"
#include "engine/engine.h"
#include "host/gamestate.h"
#include "host/host.h"
#include "host/screens.h"
#include "progression/champmenu.h"
#include "progression/progress.h"
#include "progression/tutorial.h"

namespace {

enum { STAGES = LAST_STAGE + 1, FRAME_CAP = 60000 };
// The weak player thinks this many times slower than the strong one.
enum { WEAK_REACTION_FACTOR = 4 };

struct RunResult {
    int won;
    int seconds;                 // battle seconds to the end
    int lifePercent;             // gate life left, per cent of its maximum (-1: no gate)
    int spirit;                  // the champion's spirit unspent at the end
    int deaths;                  // champion deaths
    int gold;                    // gold picked up and paid for the clear
};

struct StageResult {
    int type;
    RunResult run[BALANCE_LEVELS][BALANCE_TIMINGS];
    int aloneLost;               // lost with no input after the start
    int aloneSeconds;
};

AppDelegate balanceApp;

int Min(int a, int b) { return a < b ? a : b; }

// The progress a player reaching this stage would have: weak (level 0) has put
// little into the champion and the troops, strong (level 1) much.
void SetUpProgress(int stage, int strong) {
    InitGameData();
    for (int n = 1; n < TUTORIAL_COUNT; n++) dtm.tutorialDone[n] = 1;
    dtm.worldIndex = 1;
    for (int s = 0; s < stage; s++) SetData_StageClearStar(1, s, 2);
    SetData_StageClearStar(1, stage, 1);
    int stat = strong ? 1 + stage * 2 / 3 : 1 + stage / 6;
    for (int s = 0; s < CHAMP_STAT_SKILLS; s++) SetData_SkillLevel(s, Min(stat, GetChampSkillMaxLevel(s)));
    int active = strong ? 1 + stage / 4 : (stage >= 5 ? 1 + stage / 10 : 0);
    for (int s = CHAMP_STAT_SKILLS; s < 8; s++) {
        if (!strong && s > CHAMP_STAT_SKILLS) break;
        if (active > 0) SetData_SkillLevel(s, Min(active, GetChampSkillMaxLevel(s)));
    }
    if (strong && stage >= 10)
        for (int s = 8; s < 12; s++) SetData_SkillLevel(s, Min(1 + (stage - 10) / 4, GetChampSkillMaxLevel(s)));
    int line = strong ? 1 + stage / 2 : stage / 6;
    int hero = strong ? 1 + stage / 3 : 1;
    for (int k = 0; k < (strong ? 4 : 1); k++) SetData_TroopLevel(k, Min(line, TROOP_MAX_LEVEL));
    for (int k = HERO_TROOP_FIRST; k <= HERO_TROOP_LAST; k++) SetData_TroopLevel(k, Min(hero, TROOP_MAX_LEVEL));
    InitHeroSlotAll();
    for (int s = 11; s >= CHAMP_STAT_SKILLS; s--)
        if (GetData_SkillLevel(s) > 0) InsertSkillSlot(s);
    static const int kTroops[] = {8, 10, 9, 0, 11, 1, 2, 3};
    for (int k : kTroops)
        if (GetData_TroopLevel(k) > 0) InsertTroopSlot(k);
    UpdateSkillSlot();
}

// One battle from the load-stage state to its result.
RunResult PlayOnce(int stage, int strong, uint32_t seed, int reaction) {
    SetUpProgress(stage, strong);
    dtm.stageIndex = stage;
    SetGameState(GS_LOADSTAGE);
    StartAutoPlay(AUTOPLAY_BATTLE, seed, reaction);
    RunResult r = {};
    int done = 0;
    for (int f = 0; f < FRAME_CAP && !done; f++) {
        AutoPlayFrame();
        EngRunFrame();
        if (g.gameState == GS_CLEAR || g.gameState == GS_GAMEOVER) done = 1;
    }
    r.won = g.gameState == GS_CLEAR;
    r.seconds = stBattle.battleSeconds;
    r.lifePercent = stBattle.gateLifeMax > 0 ? (int)(100 * stBattle.gateLife / stBattle.gateLifeMax) : -1;
    if (r.lifePercent < -1) r.lifePercent = 0;
    r.spirit = pm.champion ? (int)pm.champion->avt.mp : 0;
    r.deaths = stBattle.deathCount;
    r.gold = stBattle.goldCollected + (r.won ? stBattle.stage.clearReward : 0);
    // Out of the battle again, as leaving it through the menu would.
    FinishBattle();
    SetGameState(GS_WORLDMAP);
    EngRunFrame();
    return r;
}

void PlayStage(int stage, const char* resources, StageResult* out) {
    char dir[] = "/tmp/halvoran-balance-XXXXXX";
    if (!mkdtemp(dir)) return;
    if (!EngInit(EngHeadlessBackend(), 960, 640, 0)) return;
    EngSetWritablePath(dir);
    if (resources) EngSetResourceRoot(resources);
    InstallShellServices(1);
    EngSetInputHandler(AppInputHandler);
    EngRunApplication(&balanceApp);
    LoadCommonSheets();
    for (int level = 0; level < BALANCE_LEVELS; level++)
        for (int t = 0; t < BALANCE_TIMINGS; t++)
            out->run[level][t] = PlayOnce(stage, level, 1000u + (uint32_t)t * 7919u,
                                          level ? 2 + t : (2 + t) * WEAK_REACTION_FACTOR);
    out->type = g_dbStage[stage].battleType;  // the table is read by the first battle
    RunResult alone = PlayOnce(stage, 0, 1, -1);
    out->aloneLost = !alone.won;
    out->aloneSeconds = alone.seconds;
    AppExitGame();
    EngShutdown();
    char cmd[64];
    snprintf(cmd, sizeof cmd, "rm -rf '%s'", dir);
    if (system(cmd) != 0) fprintf(stderr, "halvoran: could not remove %s\n", dir);
}

const char* TypeName(int type) {
    switch (type) {
    case BATTLE_DEFENSE: return "defense";
    case BATTLE_CHAMPION: return "champion";
    case BATTLE_ATTACK: return "attack";
    default: return "endless";
    }
}

struct Summary {
    int wins;
    int seconds, life, spirit, deaths, gold;  // means over the won runs (deaths over all)
};

Summary Summarise(const RunResult* runs) {
    Summary s = {};
    int deaths = 0;
    for (int t = 0; t < BALANCE_TIMINGS; t++) {
        deaths += runs[t].deaths;
        if (!runs[t].won) continue;
        s.wins++;
        s.seconds += runs[t].seconds;
        s.life += runs[t].lifePercent;
        s.spirit += runs[t].spirit;
        s.gold += runs[t].gold;
    }
    if (s.wins) {
        s.seconds /= s.wins;
        s.life /= s.wins;
        s.spirit /= s.wins;
        s.gold /= s.wins;
    }
    s.deaths = deaths;
    return s;
}

void WriteCell(FILE* f, const Summary& s, int type) {
    if (!s.wins) {
        fprintf(f, " %d/%d | - | - | - | %d | - |", s.wins, BALANCE_TIMINGS, s.deaths);
        return;
    }
    if (type == BATTLE_CHAMPION)
        fprintf(f, " %d/%d | %d | - | %d | %d | %d |", s.wins, BALANCE_TIMINGS, s.seconds, s.spirit, s.deaths, s.gold);
    else
        fprintf(f, " %d/%d | %d | %d %% | %d | %d | %d |", s.wins, BALANCE_TIMINGS, s.seconds, s.life, s.spirit,
                s.deaths, s.gold);
}

}  // namespace

int WriteBalanceReport(const char* path, const char* resources) {
    static StageResult results[STAGES];
    int pipes[STAGES][2];
    pid_t pids[STAGES];
    int running = 0, next = 0, finished = 0;
    // Stages go to workers; each sends its whole result down its pipe.
    while (finished < STAGES) {
        while (running < BALANCE_JOBS && next < STAGES) {
            if (pipe(pipes[next]) != 0) return 0;
            pid_t pid = fork();
            if (pid < 0) return 0;
            if (pid == 0) {
                close(pipes[next][0]);
                StageResult r = {};
                PlayStage(next, resources, &r);
                ssize_t n = write(pipes[next][1], &r, sizeof r);
                _exit(n == (ssize_t)sizeof r ? 0 : 1);
            }
            close(pipes[next][1]);
            pids[next] = pid;
            next++;
            running++;
        }
        int status = 0;
        pid_t done = wait(&status);
        if (done < 0) return 0;
        for (int s = 0; s < next; s++) {
            if (pids[s] != done) continue;
            ssize_t n = read(pipes[s][0], &results[s], sizeof results[s]);
            close(pipes[s][0]);
            if (n != (ssize_t)sizeof results[s] || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
                fprintf(stderr, "halvoran: the balance worker of stage %d failed\n", s);
                return 0;
            }
            fprintf(stderr, "stage %d done\n", s);
        }
        running--;
        finished++;
    }

    FILE* f = fopen(path, "w");
    if (!f) return 0;
    fprintf(f, "# Balance of world 1\n\n");
    fprintf(f, "Generated by `halvoran --balance content/BALANCE.md`; do not edit by hand.\n\n");
    fprintf(f, "The autoplayer plays each stage %d times per player, once per reaction delay (the strong\n",
            BALANCE_TIMINGS);
    fprintf(f, "player waits 2 to %d frames between two decisions, the weak one %d times as long), each\n",
            1 + BALANCE_TIMINGS, WEAK_REACTION_FACTOR);
    fprintf(f, "with its own seed; neither drinks potions. The weak player has the stat skills at\n");
    fprintf(f, "1 + stage / 6, from stage 5 the first active skill at 1 + stage / 10, from stage 6 one\n");
    fprintf(f, "line troop at stage / 6, and the heroes at 1; the strong one the stat skills at\n");
    fprintf(f, "1 + 2 x stage / 3, the tier-1 skills at 1 + stage / 4 (tier 2 from stage 10), four line\n");
    fprintf(f, "troops at 1 + stage / 2 and the heroes at 1 + stage / 3 (all held to their level limits).\n");
    fprintf(f, "Time (battle seconds), gate life, spirit and gold (picked up, and the first clear's\n");
    fprintf(f, "reward) are means over the won runs; deaths are summed over all runs. \"Alone\" is a run\n");
    fprintf(f, "with no input after the start (only the objective's message is read away): every defense\n");
    fprintf(f, "and attack must be lost.\n\n");
    fprintf(f, "| Stage | Type | Weak wins | Time s | Gate | Spirit | Deaths | Gold | Strong wins | Time s | Gate "
               "| Spirit | Deaths | Gold | Alone |\n");
    fprintf(f, "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (int s = 0; s < STAGES; s++) {
        const StageResult& r = results[s];
        fprintf(f, "| %d | %s |", s, TypeName(r.type));
        WriteCell(f, Summarise(r.run[0]), r.type);
        WriteCell(f, Summarise(r.run[1]), r.type);
        fprintf(f, " %s |\n", r.aloneLost ? "lost" : "won");
    }
    fclose(f);
    return 1;
}
