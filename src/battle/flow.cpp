// flow.cpp - battle flow (small version: an empty fight with its pause menu).
#include "battle/flow.h"

#include "battle/stage.h"
#include "host/gamestate.h"
#include "host/touch.h"

void NewGame() {
    stBattle = BattleRecord{};
}

void LoadGame() { stBattle = BattleRecord{}; }

void SetGame() {
    stBattle = BattleRecord{};
    SetGameState(GS_PLAY);
}

void MoveNextMap(int mapIndex) {
    g.mapIndex = mapIndex;
    SetGameState(GS_LOADSTAGE);
}

void PlayGame() {
    if (stBattle.battlePhase == PHASE_READY) stBattle.battlePhase = PHASE_FIGHT;
}

void RenderGame() {}

void KeyGame() {
    if (swKey == 3) SetGameState(GS_PLAYMENU);
}

void TouchGame() {}

void PlayMenu() {}

void PlayMenu_KeyPress() {
    if (swKey == 3) {
        SetGameState(GS_PLAY);
        g.stateStep = 1;
    }
}

void PlayClear() {}
void PlayClear_KeyPress() {}
void RenderGameOver() {}
void KeyGameOver() {}
void PlayGameOverSec() {}
void RenderEnding() {}
void KeyEnding() {}
void DrawLoading() {}
