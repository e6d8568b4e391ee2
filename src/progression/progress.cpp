// progress.cpp - progress and statistics records (small version: play clocks).
#include "progression/progress.h"

ProgressRecord dtm;
PlayRecord playRec;

// ---- InitRecord: the statistics file is not read yet; count this launch.
void InitRecord() {
    playRec.launchCount++;
    playRec.sessionTime = PlayClock{};
}

void AddPlayClockSecond(PlayClock* c) {
    if (++c->seconds < 60) return;
    c->seconds = 0;
    if (++c->minutes < 60) return;
    c->minutes = 0;
    c->hours++;
}

int GetData_StageClearStar(int world, int stage) {
    if (world < 0 || world >= 16 || stage < 0 || stage >= 32) return 0;
    return dtm.stageValue[world][stage];
}

// ---- Record_Kill, Record_Dead: counted here; the next statistics save keeps them.
void Record_Kill(int) { playRec.totalKills++; }

void Record_Dead(int) { playRec.totalDeaths++; }
