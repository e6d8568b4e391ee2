// flow.h - the battle's flow: set-up, the battle frame, its menu, clear, game over
// and the ending.
//
// Each battle state has a frame function and a key function (the key code in
// swKey): state 6 starts the battle of the current stage (SetGame), state 8 plays
// it (PlayGame, RenderGame, KeyGame, TouchGame), state 9 is the pause menu, 10 the
// clear with its result and reward, 19 the game over and 4 the ending after the
// last stage. The sequences of the clear, game-over and ending screens count their
// steps and frames in the records below.
#ifndef HALVORAN_BATTLE_FLOW_H
#define HALVORAN_BATTLE_FLOW_H

#include <stdint.h>

struct GameObj;

// Button codes of the battle screens.
enum {
    KEY_SCREEN = 2,              // full-screen touch (game over, ending)
    KEY_PAUSE = 3,               // pause / back
    KEY_FLAG_INFO_CLOSE = 4,
    KEY_FLAG_BAR = 25,
    KEY_STORE = 26,
    KEY_EAGLE_EYES = 27,
    KEY_FLAG_BUILD = 28,
    KEY_SPEED = 30,
    KEY_NEXT = 32,               // next (result screen, game over, ending)
    KEY_CHAMP_MENU = 33,         // to the champion menu; restart in the pause menu
    KEY_REVIVE = 34,
    KEY_EXIT = 35,               // exit the stage (pause menu)
    KEY_ITEM_SLOT = 48,          // 48..51
    KEY_TROOP_SLOT = 54,         // 54..58
    KEY_SKILL_SLOT = 59,         // 59..63
    KEY_FLAG_KIND = 64,          // 64..75: flag kinds 2..13
};
enum { GAMEOVER_DEAD = 0, GAMEOVER_TIMEOUT = 1, GAMEOVER_GATE = 2 };
enum { REVIVAL_GOLD = 200, PACE_NORMAL = 4, PACE_DOUBLE = 2, LAST_STAGE = 30, RESULT_VEIL = 120 };

extern int32_t g_RewardGold;     // gold paid for this clear
extern int32_t g_totalScore;     // score of this clear
extern uint8_t g_isNewSore;      // the score beat the stored one
extern int32_t g_gameOverType;   // GAMEOVER_*
extern int32_t waitFrame;        // frames per picture step of the game over and ending

// The game-over and ending sequences.
struct SceneRecord {
    int32_t step;
    int32_t frame;
    uint8_t touchOk;             // a touch is accepted
};
extern SceneRecord g_scene;

void InitGame();                 // game, progress, battle and player records zeroed; world 1, stage 0
void NewGame();                  // InitGame, then the first battle
void LoadGame();                 // InitGame, then the save file
void FreeGame();                 // InitGame, the field emptied and the map freed
void SetGame();                  // builds the current stage's battle and enters state 8
void MoveNextMap(int map, int index);  // selects a map and enters state 6
int  IsPlayGame();               // 0 while the tutorial, store, reward, alarm or dialog holds play
void ManagerPlayBGM();
void PlayGame();                 // advances the battle by one frame
void RenderGame();               // draws the battle
void KeyGame();                  // the battle's keys
void TouchGame();                // touches on the battlefield
void PlayMenu();                 // state 9
void PlayMenu_KeyPress();
void PlayClear();                // state 10
void PlayClear_KeyPress();
// The result panel with its top edge at panelY, over a black veil of transparency
// `veil` (RESULT_VEIL once the panel is in place).
void DrawClear_Result(float panelY, int veil);
void RenderGameOver();           // state 19
void KeyGameOver();
void PlayGameOverSec();          // each second of the game over: the battle's second while it runs on
void RenderEnding();             // state 4
void KeyEnding();
void DrawEnding(int index);      // pictures index..index+3 as four tiles around the centre
void SelectRevival();
void SelectYes_Restart();
void SelectNo_Restart();
void SelectYes_Exit();
void SelectNo_Exit();
void DrawLoading();              // the loading picture: event pictures 20..23 and mirrors
void DrawShadow(const GameObj* obj);
void DrawBloodScreen(int t);     // the red frame over the battle at transparency t (0 opaque, 255 unseen)

#endif
