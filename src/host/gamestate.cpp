// gamestate.cpp - the state table, state changes and the start and battle states.
#include "host/gamestate.h"

#include <string.h>

#include "battle/flow.h"
#include "battle/stage.h"
#include "host/host.h"
#include "host/screens.h"
#include "progression/champmenu.h"
#include "progression/dialog.h"
#include "progression/progress.h"
#include "progression/shop.h"
#include "progression/troopmenu.h"
#include "progression/tutorial.h"
#include "progression/worldmap.h"
#include "resources/save.h"

// Sends each frame and key event to the current state's function, through two tables indexed by
// g.gameState. InitGameState must fill them before the first frame; Run then calls the frame
// entry, and GameKeyPress the key entry. Handlers move on through SetGameState, which restarts
// stateStep and swFrame. The start state chooses between a new battle, the first stage and the
// world map, while most other handlers just forward to their screen's module.
GameRecord g;
GameFn pGamePlay[GS_COUNT];
GameFn pGameKeyPress[GS_COUNT];
int swKey;

namespace {
int startIsNewGame;  // state 5: no save file existed when it began
}

// ---- InitGameState: the table of every state's frame and key function.
void InitGameState(int initial) {
    // Numbers without a row, such as 1 or 7, stay null, which is why both dispatchers test the
    // entry before calling it.
    memset(pGamePlay, 0, sizeof pGamePlay);
    memset(pGameKeyPress, 0, sizeof pGameKeyPress);
    g.gameState = initial;
    struct Row {
        int state;
        GameFn play, key;
    };
    // Each state number is used as an index unchecked, so it must lie below GS_COUNT. Loading a
    // stage has no key function, so keys do nothing there.
    static const Row rows[] = {
        {GS_LOGO, Gp_Logo, Gp_Logo_KeyPress},
        {GS_TITLE, Gp_Title, Gp_Title_KeyPress},
        {GS_INTRO, Gp_IntroEvent, Gp_IntroEvent_KeyPress},
        {GS_ENDING, Gp_Ending, Gp_Ending_KeyPress},
        {GS_START, Gp_StartGame, Gp_StartGame_KeyPress},
        {GS_LOADSTAGE, Gp_LoadGame, nullptr},
        {GS_PLAY, Gp_Play, Gp_Play_KeyPress},
        {GS_PLAYMENU, Gp_PlayMenu, Gp_PlayMenu_KeyPress},
        {GS_CLEAR, Gp_PlayClear, Gp_PlayClear_KeyPress},
        {GS_HEROMENU, Gp_HeroMenu, Gp_HeroMenu_KeyPress},
        {GS_TROOPSMENU, Gp_TroopsMenu, Gp_TroopsMenu_KeyPress},
        {GS_WORLDMAP, Gp_WorldMap, Gp_WorldMap_KeyPress},
        {GS_GAMEOVER, Gp_GameOver, Gp_GameOver_KeyPress},
        {GS_ALARM, Gp_Alarm, Gp_Alarm_KeyPress},
    };
    for (const Row& r : rows) {
        pGamePlay[r.state] = r.play;
        pGameKeyPress[r.state] = r.key;
    }
}

void SetGameState(int s) {
    g.gameState = s;
    // Step 0 is how a handler recognises its first frame. The caller keeps running after this
    // returns, so it should leave at once if the rest belongs to the old state.
    g.stateStep = 0;
    swFrame = 0;
}

int GetGameState() { return g.gameState; }

void GameKeyPress() {
    // SetGameState accepts any number, so the range is checked here.
    if (g.gameState >= 0 && g.gameState < GS_COUNT && pGameKeyPress[g.gameState])
        pGameKeyPress[g.gameState]();
}

// ==================================================================== state 5: start
// ---- Gp_StartGame: a new game goes straight into its first battle; a continued
// game to the world map, or to the first stage while that is not cleared.
void Gp_StartGame() {
    if (g.stateStep == 0) {
        DrawBlind(0);
        startIsNewGame = !IsSaveFile();
        // Going to step 2 lets the same call fall through to the work below, so the start takes a
        // single frame.
        g.stateStep = 2;
    }
    if (g.stateStep != 2) return;
    DrawBlind(0);
    SetMapIndex(0, 0);
    if (startIsNewGame) {
        NewGame();
        // A new game enters the battle without passing through GS_LOADSTAGE.
        SetGameState(GS_PLAY);
        return;
    }
    LoadGame();
    MoveNextMap(g_reqMapNumber, g.mapIndex);
    // World 1, stage 0 is the first stage, the same pair that is set below. A value of 2 or more
    // counts as cleared; 0 or 1 sends the player back to it.
    if (GetData_StageClearStar(1, 0) > 1) {
        SetGameState(GS_WORLDMAP);
        // Setting this after the state change works because SetGameState leaves the flag alone.
        g.dailyBonusOpen = 1;
    } else {
        dtm.worldIndex = 1;
        dtm.stageIndex = 0;
        SetGameState(GS_LOADSTAGE);
    }
}

void Gp_StartGame_KeyPress() {}

// ==================================================================== state 8: battle
void Gp_Play() {
    // A state change made by one of these calls does not stop the others: Run picks the handler
    // once per frame, so the new state's function first runs in the next one.
    PlayGame();
    RenderGame();
    if (stBattle.storeOpen) DrawStoreMenu(0, 0);
    DrawTutorial();
    DrawSelect();
    PlayBattle();
    DrawBlind(1);
    // Infinity mode sets up its next round here without leaving GS_PLAY. It comes last so that the
    // calls above finish the frame on the old round.
    if (stBattle.battleType == BATTLE_INFINITY && stBattle.infinityState == 3) SetGame();
}

void Gp_Play_KeyPress() { KeyGame(); }

// ==================================================================== the other states
void Gp_LoadGame() {
    // No state is set here: while state 6 stays current, SetGame runs again every frame.
    SetGame();
    DrawBlind(0);
}

void Gp_PlayMenu() { PlayMenu(); }
void Gp_PlayMenu_KeyPress() { PlayMenu_KeyPress(); }
void Gp_PlayClear() { PlayClear(); }
void Gp_PlayClear_KeyPress() { PlayClear_KeyPress(); }
void Gp_HeroMenu() { PlayChampMenu(); }
void Gp_HeroMenu_KeyPress() { KeyChampMenu(); }
// The wrapper supplies the argument, as table entries take none.
void Gp_TroopsMenu() { PlayTroopsMenu(0); }
void Gp_TroopsMenu_KeyPress() { KeyTroopsMenu(); }
void Gp_WorldMap() { PlayWorldMap(); }
void Gp_WorldMap_KeyPress() { KeyWorldMap(); }
void Gp_GameOver() { RenderGameOver(); }
void Gp_GameOver_KeyPress() { KeyGameOver(); }
void Gp_Ending() { RenderEnding(); }
void Gp_Ending_KeyPress() { KeyEnding(); }
// Run also calls RenderAlarm over other states while IsAlarm() holds; this entry serves the alarm
// as a state of its own.
void Gp_Alarm() { RenderAlarm(); }
void Gp_Alarm_KeyPress() { KeyAlarm(); }
