// stage.cpp - battle rules (small version: phase and ticks only).
#include "battle/stage.h"

#include "host/gamestate.h"

BattleRecord stBattle;

void SetMapIndex(int world, int stage) {
    g.selectWorld = world;
    g.selectStage = stage;
}

void PlayBattle() {}

void PlayBattleSysSec() { stBattle.battleTicks++; }
