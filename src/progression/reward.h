// reward.h - the reward window, the daily bonus and the fortune draw.
//
// The reward window shows a prize the player has just received (a reward item
// picked up in battle, a daily prize, a fortune draw); the prize is credited when
// the window opens, so closing it never loses it. The daily bonus gives one prize
// a day in a cycle of seven days counted from the moment of the last claim. The
// fortune draw takes 50 gold for one prize of random table 3.
#ifndef HALVORAN_PROGRESSION_REWARD_H
#define HALVORAN_PROGRESSION_REWARD_H

#include <stdint.h>

#include "battle/item.h"

enum { REWARD_CLOSE_KEY = 2, REWARD_OPEN_CHEST_KEY = 6, FORTUNE_PRICE = 50, FORTUNE_TABLE = 3 };
enum { DAILY_CLAIM_KEY = 2, DAILY_CLOSE_KEY = 4, DAILY_VIEW_KEY = 64 };
enum { DAILY_DAYS = 7, DAILY_ROW_BASE = 32, REWARD_CANDIDATES = 12 };  // day d gives row 32 + d
enum { DAY_SECONDS = 86400 };
// g_RandomBoxState: the chest shut with its candidates; they fly in; the lock flies
// up onto it; the lock turns while the bar fills; the chest shakes; the chest at rest.
enum { CHEST_CLOSED = 0, CHEST_GATHER = 1, CHEST_LOCK_IN = 2, CHEST_UNLOCK = 3, CHEST_SHAKE = 4, CHEST_OPEN = 5 };
// Frames of the opening's states 1..4; the prize shows after the last.
enum { CHEST_GATHER_FRAMES = 13, CHEST_LOCK_IN_FRAMES = 24, CHEST_UNLOCK_FRAMES = 96, CHEST_SHAKE_FRAMES = 24 };

extern int32_t g_RewardItem, g_RewardItemNum;  // the prize row and count on show
extern int32_t g_RewardFrame;    // frames since the window opened
extern uint8_t g_isRewardRandomBox;  // the chest opening is still to be shown
extern uint8_t g_isOpenDailyBonus;   // the daily-bonus window was drawn since the map was entered
extern int32_t g_RandomBoxState, g_RandomBoxFrame;  // chest opening state 0..5 and its frames
extern RandItem g_RandBoxItem[REWARD_CANDIDATES];   // the chest's candidates; one is the prize
extern float g_rewardScrollX, g_rewardMoveScrollX, g_rewardMoveX;  // candidate list scroll
extern uint8_t g_isRewardListCenter;
extern int32_t g_itemMenuPointer;  // chest: the candidate centred; daily bonus: the viewed entry 0..6
extern int32_t g_itemIndex;        // daily bonus: the viewed entry's item row
extern float g_dailyListScrollX, g_dailyMoveScrollX, g_dailyMoveX;  // daily list scroll
extern uint8_t g_isDailyListCenter;

// ------------------------------------------------------------------ reward window
void OpenReward(int item, int count, int chest, int table);  // credit the prize, open the window
void CloseReward();              // closes the window, unlocks the camera
int  KeyReward();                // 1 while open: every key is taken
void DrawReward(int x, int y);   // the window, when open
// The chest opening at the chest's place (x, y): one frame of g_RandomBoxState,
// moving to the next state when its frames are done.
void DrawRandomBox(int x, int y);
// The twelve candidates in a row below the chest (scrolled by a drag while the chest
// is shut), flying into it and fading in state 1; nothing in the later states.
void DrawRandomBoxList(int x, int y);
// The chest's lock: the open button (key 6) while the chest is shut, the lock
// flying up onto the chest in state 2 and turning on it in state 3.
void DrawRandomBoxLock(int x, int y);

// ------------------------------------------------------------------ daily bonus
int  ChekcDailyBonus();          // 1 when a prize can be claimed now (advances the day)
void OpenDailyBonus();
void CloseDailyBonus();
int  IsDailyBonus();             // 1 while the window is open
int  KeyDailyBonus();            // 1 while open and shown: every key is taken
void DrawDailyBonus();
void DrawDailyBonusList();       // the seven days: today marked, claimed days marked

// ------------------------------------------------------------------ fortune draw
void SelectYes_ValueBonus();     // yes to the world map's fortune dialog

#endif
