// flow.h - the battle's flow: set-up, the battle frame, its menu, clear, game over.
//
// Small version: SetGame starts the current stage's battle from the stage rules
// (stage.h) and the fight begins on its first frame (no start banners); the back
// key opens the battle menu and the back key there returns to the fight; the
// clear, game-over and ending states draw nothing yet. The battle module completes
// every function in place.
#ifndef HALVORAN_BATTLE_FLOW_H
#define HALVORAN_BATTLE_FLOW_H

void NewGame();                  // clears the game and sets up the first battle
void LoadGame();                 // clears the game records and loads the save file
void SetGame();                  // builds the selected battle and enters state 8
void MoveNextMap(int mapIndex);  // selects a map and enters state 6
int  IsPlayGame();               // 0 while the tutorial, store, reward, alarm or dialog holds play
void PlayGame();                 // advances the battle by one frame
void RenderGame();               // draws the battle
void KeyGame();                  // the battle's keys
void TouchGame();                // touches on the battlefield
void PlayMenu();                 // state 9
void PlayMenu_KeyPress();
void PlayClear();                // state 10
void PlayClear_KeyPress();
void RenderGameOver();           // state 19
void KeyGameOver();
void PlayGameOverSec();
void RenderEnding();             // state 4
void KeyEnding();
void DrawLoading();

#endif
