// wave.cpp - waves (small version: the battle clock).
#include "battle/wave.h"

#include "actors/player.h"
#include "battle/stage.h"

// ---- PlayBattleSec: the battle second and the champion's regeneration.
void PlayBattleSec() {
    if (stBattle.battlePhase != PHASE_FIGHT) return;
    stBattle.battleSeconds++;
    DoPlayerSec();
}
