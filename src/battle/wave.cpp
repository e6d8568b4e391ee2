// wave.cpp - waves (small version: the battle clock).
#include "battle/wave.h"

#include "battle/stage.h"

void PlayBattleSec() {
    if (stBattle.battlePhase == PHASE_FIGHT) stBattle.battleSeconds++;
}
