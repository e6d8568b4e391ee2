// troopmenu.h - the troops page (page 1 of the champion menu, state 11).
//
// Troop kinds 0..11 are rows of the hero table: hired for gold (level 0 = not
// hired), levelled up to 20, and put into the five troop slots the battle offers.
// Kinds 4..7 need the kind four below at level 6; the hero kinds 8..11 are hired
// from the start. The price of hiring and of each level-up is GetTroopGold
// (progress.h). A hired kind's key opens the level-up dialog, which buys only at
// rest; every purchase is saved at once. From this page the battle starts.
#ifndef HALVORAN_PROGRESSION_TROOPMENU_H
#define HALVORAN_PROGRESSION_TROOPMENU_H

#include <stdint.h>

enum { TROOP_MENU_KINDS = 12, TROOP_LIST_COLUMNS = 4 };
enum { TROOP_KEY_CLOSE = 4, TROOP_KEY_BUY = 12, TROOP_KEY_INFO = 13, TROOP_KEY_BACK = 31,
       TROOP_KEY_START = 32, TROOP_KEY_SLOT = 54, TROOP_KEY_LIST = 64 };
enum { TROOP_STAT_LIFE = 0, TROOP_STAT_ATTACK = 1, TROOP_STAT_RANGE = 2, TROOP_STAT_SPEED = 3 };

extern uint8_t g_isTroopLevelInfo;     // the level-up dialog is open
extern int32_t g_TroopLevelInfoFrame;  // its slide: -2 opening, 0 open, +2 closing

void LevelUpTroop(int kind);     // level + 1
int  GetTroopState(int kind, int stat, int level);  // life, attack, range, speed as whole numbers
void OpenTroopLevelUp();
void CloseTroopLevelUp();

void KeyTroopsMenu();            // the page's keys (called by KeyChampMenu on page 1)
void PlayTroopsMenu(int x);      // draws the page at x and its dialog
void DrawTroopMenu(int x);       // info panel, list, frames, slots
void DrawTroopInfo(int x, int y, int kind);  // the kind standing, name, description, stats, button
void DrawTroopsList(int x, int y);  // the twelve kinds (keys 64..75)
void DrawTroopState(int x, int y, int kind, int level);      // life, attack, range, speed
void DrawTroopNextState(int x, int y, int kind, int level);  // the same, life and attack highlighted
void DrawTroopSlot(int x, int y, int menuMode);  // troop slots 54..58
void DrawTroopSlotCancel(int x, int y);          // remove marks on the filled slots
void DrawTroopLevelUp();

#endif
