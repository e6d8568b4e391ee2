// flow.cpp - battle flow (small version: the battle start of the stage rules, a
// fight with the champion, army, magic, towers, units, drops and debris, no HUD or
// result screens yet). The back key opens the battle menu and the back key there
// returns to the fight.
#include "battle/flow.h"

#include <stdio.h>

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
#include "battle/troops.h"
#include "battle/wave.h"
#include "graphics/draw.h"
#include "graphics/sound.h"
#include "host/bridge.h"
#include "host/gamestate.h"
#include "host/host.h"
#include "host/touch.h"
#include "progression/dialog.h"
#include "progression/progress.h"
#include "progression/tutorial.h"
#include "world/camera.h"
#include "world/map.h"
#include "world/sort.h"

namespace {
enum { TRAINING_STAGE = 0, FIRST_STAGE = 1, TRAINING_SKILL = 4, FIRST_TROOP = 0 };

// The game records a battle starts from (the save file is not read yet).
void InitGame() {
    stBattle = BattleRecord{};
    pm = PlayerRecord{};
    InitTowerAll();
    InitFogAll();
    InitPlayerSlots();
    g_curMapNumber = g_reqMapNumber = 1;
}

// The first two stages hand out the first skill and the first troop.
void GiveStageStartGifts() {
    if (dtm.stageIndex == TRAINING_STAGE && GetData_SkillLevel(TRAINING_SKILL) <= 0) {
        SetData_SkillLevel(TRAINING_SKILL, 1);
        InsertSkillSlot(TRAINING_SKILL);
    } else if (dtm.stageIndex == FIRST_STAGE && GetData_SkillLevel(0) <= 0) {
        AddData_SkillLevel(0, 1);
        InsertTroopSlot(FIRST_TROOP);
    }
}
}  // namespace

void NewGame() {
    InitGame();
    dtm.worldIndex = 1;
    dtm.stageIndex = 0;
    SetGame();
}

void LoadGame() { InitGame(); }

// ---- SetGame: the battle of the current stage, from the stage table to the
// champion, towers and troops.
void SetGame() {
    InitBattle();
    LoadStageInfo(dtm.worldIndex);
    LoadField(0, stBattle.stage.mapWidth);
    LoadHeroAvtMot();
    SetBattleType(stBattle.stage.battleType, PHASE_READY);

    SetCamLock(0);
    SetCam(nullptr, scrWidth, scrHeight, 0, 0, swMapW, swMapH);
    pm = PlayerRecord{};
    SetPlayer();
    SetTower();
    SetTroops();

    SetGameState(GS_PLAY);
    char text[32];
    snprintf(text, sizeof text, "[%d]%s", dtm.stageIndex, "StartStage");
    AMC_doPlayLog_NonStatic(0, dtm.worldIndex, dtm.stageIndex, GetData_TotalGold(), 0, 0,
                            "StartStage", text);
    GiveStageStartGifts();

    SetTouchScroll(0);
    SetZoom(1.0f);
    StopZoomInOut();
}

int IsPlayGame() {
    return !IsTutorial() && !stBattle.storeOpen && !g.rewardOpen && !IsAlarm() && !IsSelect();
}

void MoveNextMap(int mapIndex) {
    g.mapIndex = mapIndex;
    SetGameState(GS_LOADSTAGE);
}

// ---- PlayGame: the champion, army, magic, towers, units, drops and particles, in
// that order. The start banners are not drawn yet: the fight begins at once.
void PlayGame() {
    if (!IsPlayGame()) return;
    if (stBattle.battlePhase == PHASE_READY) stBattle.battlePhase = PHASE_FIGHT;
    if (stBattle.battlePhase == PHASE_FIGHT) SetObjectiveAlarm();
    DoPlayer();
    RunArmy();
    MoveMagicAll();
    DoTowerAll();
    DoUnitAll();
    MoveDropItemAll();
    DoParticleAll();
    if (g.gameState == GS_PLAY) PlayBGM(stBattle.rushMusic ? 1 : (dtm.stageLevel ? 4 : 3));
}

// ---- RenderGame: the field, flag spots, markers, effects, bodies in depth order,
// tower fronts, fog.
void RenderGame() {
    SetLookAt(0);
    DrawField();
    DrawTowerSpot();
    DrawPlayerUI();
    DrawFXAll(FXLAYER_UNDER);
    DarwObjPtr();
    DrawTowerFront();
    DrawFXAll(FXLAYER_OVER);
    DrawFogAll();
    DrawUIFXAll();
    SetLookAt(1);
}

// ---- KeyGame: the pause, troop and skill slots, and the flag bar.
void KeyGame() {
    if (stBattle.towerInfoFrames > 0 && swKey == 4) stBattle.towerPickActive = 0;
    if (swKey == 3) {
        SetGameState(GS_PLAYMENU);
        return;
    }
    if (stBattle.championDown) return;
    int champion = pm.champion && pm.champion->avt.hp > 0;
    if (swKey == 25 && champion) {
        stBattle.towerBarOpen = 1;
    } else if (swKey >= 54 && swKey <= 58) {
        CallTroopSlot(swKey - 54);
    } else if (swKey >= 59 && swKey <= 63) {
        int slot = swKey - 59;
        DelPlayerMovTar();
        if (pm.champion && GetPlayerSlotSkill(slot) >= 0) UsePlayerSlotSkill(slot);
    } else if (swKey >= 64 && swKey <= 75) {
        int i = swKey - 64;
        if (stBattle.towerPickActive && stBattle.towerPickKind == i) {
            stBattle.towerPickActive = 0;
        } else {
            stBattle.towerPickKind = i;
            stBattle.towerPickActive = 1;
        }
        PlayFXSound(32, 0);
    } else if (swKey == 28 && BuildTower(stBattle.towerPickKind)) {
        stBattle.towerPickActive = 0;
        stBattle.towerBarOpen = 0;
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
