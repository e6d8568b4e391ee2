// flow.cpp - battle flow (small version: a fight on the battle map with the
// champion, the units, magic, drops and debris; no stage table, waves, HUD or
// result screens yet). The back key opens the battle menu and the back key there
// returns to the fight.
#include "battle/flow.h"

#include "actors/motion.h"
#include "actors/player.h"
#include "actors/tables.h"
#include "actors/unit.h"
#include "battle/effect.h"
#include "battle/fog.h"
#include "battle/item.h"
#include "battle/magic.h"
#include "battle/stage.h"
#include "battle/tower.h"
#include "graphics/draw.h"
#include "graphics/sound.h"
#include "host/gamestate.h"
#include "host/host.h"
#include "host/touch.h"
#include "progression/progress.h"
#include "world/camera.h"
#include "world/map.h"
#include "world/sort.h"

namespace {
// The battle map is "world1"; without a stage table every battle is one two
// screens wide.
const int kFieldWidth = 960;

// The game records a battle starts from (the save file is not read yet).
void InitGame() {
    stBattle = BattleRecord{};
    pm = PlayerRecord{};
    InitTowerAll();
    InitFogAll();
    InitPlayerSlots();
}
}  // namespace

void NewGame() {
    InitGame();
    dtm.worldIndex = 1;
    dtm.stageIndex = 0;
    SetGame();
}

void LoadGame() { InitGame(); }

// ---- SetGame: the field, the camera over it, an empty battle with the champion.
void SetGame() {
    stBattle = BattleRecord{};
    FreeUnitAll();
    InitObjPtr();
    InitFXAll();
    InitParticleAll();
    InitUIFX();
    InitMagicAll();
    InitDropItemAll();
    InitTowerAll();
    InitFogAll();
    LoadHeroAvtMot();
    LoadMapFreeSize("world1", dtm.worldIndex > 0 ? dtm.worldIndex : 1, 0, kFieldWidth, 0);
    // The lane grid of the battle rules: 48 x 60 cells right of the gate zone.
    stBattle.cellWidth = 48;
    stBattle.cellHeight = 60;
    stBattle.gateZoneWidth = 128;
    stBattle.laneTop = swTY;
    stBattle.laneColumns = (swMapW - 128) / 48;
    stBattle.laneRows = swTH / 60;
    stBattle.laneWidth = 48 * stBattle.laneColumns;
    stBattle.laneHeight = 60 * stBattle.laneRows;
    stBattle.frontLineX = swMapW - 96;
    SetCamLock(0);
    SetTouchScroll(0);
    SetCam(nullptr, scrWidth, scrHeight, 0, 0, swMapW, swMapH);
    SetCamPos(0, 0);
    pm = PlayerRecord{};
    SetPlayer();
    stBattle.cameraFollow = 1;
    SetZoom(1.0f);
    StopZoomInOut();
    SetGameState(GS_PLAY);
}

void MoveNextMap(int mapIndex) {
    g.mapIndex = mapIndex;
    SetGameState(GS_LOADSTAGE);
}

// ---- PlayGame: the champion, magic, units, drops and particles, in that order.
void PlayGame() {
    if (stBattle.battlePhase == PHASE_READY) stBattle.battlePhase = PHASE_FIGHT;
    DoPlayer();
    MoveMagicAll();
    DoUnitAll();
    MoveDropItemAll();
    DoParticleAll();
    if (g.gameState == GS_PLAY) PlayBGM(dtm.stageLevel ? 4 : 3);
}

// ---- RenderGame: the field, markers, effects and bodies in depth order.
void RenderGame() {
    SetLookAt(0);
    DrawMapFreeSize(swMapW);
    DrawPlayerUI();
    DrawFXAll(FXLAYER_UNDER);
    DarwObjPtr();
    DrawFXAll(FXLAYER_OVER);
    DrawFogAll();
    DrawUIFXAll();
    SetLookAt(1);
}

void KeyGame() {
    if (swKey == 3) {
        SetGameState(GS_PLAYMENU);
    } else if (swKey >= 59 && swKey <= 63) {
        int slot = swKey - 59;
        DelPlayerMovTar();
        if (pm.champion && GetPlayerSlotSkill(slot) >= 0) UsePlayerSlotSkill(slot);
    }
}

void TouchGame() { TouchPlayer(); }

// ---- The battle menu: the fight drawn still, under a veil; the back key resumes.
void PlayMenu() {
    RenderGame();
    ClearFrame(120);
}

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
