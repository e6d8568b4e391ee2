// gamestate.h - the table of game states.
//
// The game is a table of numbered states, each with at most one frame function
// (called once per game frame by Run) and one key function (called when a button
// region fires or the back key arrives; the key code is in swKey). A state keeps
// its progress in stateStep; SetGameState resets it and the frame counter.
#ifndef HALVORAN_HOST_GAMESTATE_H
#define HALVORAN_HOST_GAMESTATE_H

#include <stdint.h>

enum {
    GS_LOGO = 0,
    GS_TITLE = 2,
    GS_INTRO = 3,
    GS_ENDING = 4,
    GS_START = 5,
    GS_LOADSTAGE = 6,
    GS_PLAY = 8,
    GS_PLAYMENU = 9,
    GS_CLEAR = 10,
    GS_HEROMENU = 11,
    GS_TROOPSMENU = 12,
    GS_WORLDMAP = 15,
    GS_GAMEOVER = 19,
    GS_ALARM = 20,
    GS_COUNT = 21,
};

// The game-state record. The first two fields belong to the state machine; the
// others to the screens that use them.
struct GameRecord {
    int32_t gameState;           // current state 0..20
    int32_t stateStep;           // the state's sub-state; 0 on entry
    int32_t mapIndex;            // map index chosen for the next battle
    int32_t selectWorld, selectStage;
    int32_t menuTab;             // champion menu page: 0 skills, 1 troops
    int32_t selectSkill, selectTroop;  // champion menu: skill (-1 the champion), troop kind
    uint8_t infoSwitch;          // champion menu: the troop page's info panel raised (key 13)
    int8_t dailyBonusOpen;       // the world map opens with the daily bonus
    int8_t rewardOpen;           // the reward window is open (progression/reward.h)
    int8_t dailyBonusWindow;     // the daily-bonus window is open
    int32_t goldDisplay;         // frames the battle HUD still shows the gold total
    int32_t clearStep;           // clear sequence: 0 title, 1 panel slides in, 2 result
    int32_t clearFrame;          // frames of the clear step
};
extern GameRecord g;

typedef void (*GameFn)();
extern GameFn pGamePlay[GS_COUNT];      // frame function per state
extern GameFn pGameKeyPress[GS_COUNT];  // key function per state
extern int swKey;                       // key code of the current key event

void InitGameState(int initial);  // fills both tables; gameState = initial
void SetGameState(int s);         // the only way states change: step 0, swFrame 0
int  GetGameState();
void GameKeyPress();              // the current state's key function, if any

void Gp_StartGame();              // state 5: new game or continue
void Gp_StartGame_KeyPress();
void Gp_LoadGame();               // state 6
void Gp_Play();                   // state 8: one battle frame
void Gp_Play_KeyPress();
void Gp_PlayMenu();
void Gp_PlayMenu_KeyPress();
void Gp_PlayClear();
void Gp_PlayClear_KeyPress();
void Gp_HeroMenu();
void Gp_HeroMenu_KeyPress();
void Gp_TroopsMenu();
void Gp_TroopsMenu_KeyPress();
void Gp_WorldMap();
void Gp_WorldMap_KeyPress();
void Gp_GameOver();
void Gp_GameOver_KeyPress();
void Gp_Ending();
void Gp_Ending_KeyPress();
void Gp_Alarm();
void Gp_Alarm_KeyPress();

#endif
