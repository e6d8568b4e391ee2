// worldmap.cpp - the world map's small version: one stage at a time.
#include "progression/worldmap.h"

#include <stdio.h>

#include "battle/flow.h"
#include "battle/stage.h"
#include "graphics/draw.h"
#include "graphics/sound.h"
#include "graphics/text.h"
#include "host/gamestate.h"
#include "host/host.h"
#include "host/touch.h"
#include "progression/dialog.h"
#include "progression/progress.h"

namespace {
enum { SOUND_KEY = 32, BUTTON_W = 64, BUTTON_H = 48, START_W = 160, START_H = 48 };

const char* BattleTypeName(int type) {
    switch (type) {
    case BATTLE_CHAMPION: return "Champion battle";
    case BATTLE_ATTACK: return "Attack battle";
    case BATTLE_INFINITY: return "Endless battle";
    default: return "Defense battle";
    }
}

// Stage 0 needs no unlocking; any other needs a value of at least 1. An index outside the table
// reads 0 and so counts as locked.
int IsStageOpen(int stage) { return stage == 0 || GetData_StageClearStar(dtm.worldIndex, stage) > 0; }

}  // namespace

// Step 0 runs the setup once, then stateStep 1 leaves only the drawing. The page is redrawn from
// g.selectStage, which KeyWorldMap changes.
void PlayWorldMap() {
    if (g.stateStep == 0) {
        // A cleared record holds world 0; it is raised first because the stage load and the stage
        // values below use this index.
        if (dtm.worldIndex < 1) dtm.worldIndex = 1;
        LoadStageInfo(dtm.worldIndex);
        g.selectWorld = dtm.worldIndex;
        // Browsing moves only this copy; dtm.stageIndex keeps the last stage entered until Start.
        g.selectStage = dtm.stageIndex;
        PlayBGM(3);
        g.stateStep = 1;
    }
    SetLookAt(1);
    ClearRGB(24, 30, 40);
    SetColorRGB(44, 52, 66);
    FillRect(0, 0, (float)scrWidth, (float)scrHeight);

    char line[64];
    SetFontColorRGB(240, 226, 190);
    snprintf(line, sizeof line, "World %d", g.selectWorld);
    DrawStr((float)scrCx, 30, line, 1);
    // The "Training" format has no conversion, so the extra argument is ignored.
    snprintf(line, sizeof line, g.selectStage == 0 ? "Training" : "Stage %d", g.selectStage);
    DrawStr((float)scrCx, (float)scrCy - 60, line, 1);
    DrawStr((float)scrCx, (float)scrCy - 34, BattleTypeName(GetStageBattleType(g.selectStage)), 1);
    int value = GetData_StageClearStar(dtm.worldIndex, g.selectStage);
    // A value of 1 only marks the stage open, so scores show from 2 up.
    if (value > 1) {
        snprintf(line, sizeof line, "Best score %d", value);
        DrawStr((float)scrCx, (float)scrCy - 8, line, 1);
    }
    snprintf(line, sizeof line, "Gold %d", GetData_TotalGold());
    DrawStr((float)scrWidth - 60, 30, line, 1);

    if (g.selectStage > 0) DrawTextButton(16, scrCy - 60, BUTTON_W, BUTTON_H, WORLDMAP_PREV_KEY, "<");
    // With stage 4 selected and stage 5's value 0, no arrow appears; KeyWorldMap repeats this test
    // before stepping.
    if (g.selectStage < g_maxStage && IsStageOpen(g.selectStage + 1))
        DrawTextButton(scrWidth - 16 - BUTTON_W, scrCy - 60, BUTTON_W, BUTTON_H, WORLDMAP_NEXT_KEY, ">");
    DrawTextButton(scrCx - START_W / 2, scrCy + 40, START_W, START_H, WORLDMAP_START_KEY, "Start");
    DrawTextButton(8, 8, BUTTON_W, 32, WORLDMAP_BACK_KEY, "Back");
    DrawSelect();
    DrawBlind(1);
}

void KeyWorldMap() {
    if (KeySelect()) return;
    switch (swKey) {
    case WORLDMAP_PREV_KEY:
        if (g.selectStage > 0) g.selectStage--;
        break;
    case WORLDMAP_NEXT_KEY:
        if (g.selectStage < g_maxStage && IsStageOpen(g.selectStage + 1)) g.selectStage++;
        break;
    case WORLDMAP_START_KEY:
        // Returning here, as for an unknown key, skips the key sound; an arrow that cannot step
        // still plays it.
        if (!IsStageOpen(g.selectStage)) return;
        dtm.stageIndex = g.selectStage;
        MoveNextMap(1, 0);
        break;
    case WORLDMAP_BACK_KEY:
        SetGameState(GS_TITLE);
        break;
    default:
        return;
    }
    PlayFXSound(SOUND_KEY, 0);
}
