// hud.h - the battle's heads-up display.
//
// Everything drawn in screen space over a running battle (state 8), rebuilt every
// frame; drawing it also registers the battle's buttons for the frame (codes in
// flow.h). DrawBattleUI runs the pieces in a fixed order: the start banners, the
// warnings, the champion panel (with the minimap under Eagle Eyes), the flag button
// and bar, the objective panel and bottom bar of the battle type, the item slots,
// the store button, the champion-down prompt or the low-life frame, the flag info
// box, the gold total and the pause button. With the store or the reward window
// open nothing is drawn, so no HUD button exists; while the champion is down only
// the full-screen revival button (34) and the pause button (3) do.
//
// Three pieces of battle logic live here: the start banners end PHASE_READY (17 +
// 26 frames) and set the slide offsets g_ux, g_uy by which the panels slide in;
// the flag button, flag bar and info box run their slide counters (stBattle,
// pm.flagBarStep); and the boss panel keeps the rush music on (rushMusic).
#ifndef HALVORAN_BATTLE_HUD_H
#define HALVORAN_BATTLE_HUD_H

struct _IMAGE;

enum { HUD_SLOT = 40, HUD_SLOT_PITCH = 41, HUD_SLOTS = 5, HUD_BOTTOM_BAR = 54 };
enum { READY_STEP0_FRAMES = 17, READY_STEP1_FRAMES = 26 };

extern int g_ux, g_uy;           // slide offsets of the panels, set by the start banners

// ------------------------------------------------------------------ the whole HUD
void DrawBattleUI();             // every piece, in order; nothing while store or reward is open

// ------------------------------------------------------------------ pieces
void DrawBattleUI_Ready();       // start banners (end PHASE_READY); the endless floor number
void DrawBattleUI_Warning();     // gate warning sign and life bar, the shaking rush banner
void DrawBattleUI_Player(int px, int py);  // champion panel, Eagle Eyes (27), spirit; minimap
void DrawBattleUI_MiniMap();     // overview of the field and its units, while Eagle Eyes is on
void DrawBattleUI_TowerMenu(int py);  // flag button (25) with its pulse, the flag bar's slide
void DrawBattleUIBar(int x, int y, int w, int h, int value, int max, int fromRight);  // filled part

// ------------------------------------------------------------------ slots
// A filled slot at (x, y): its well, the icon (greyed on request) and the spirit
// cost, red when the spirit is short. The battle and the menus draw slots with it.
void DrawSlotFace(int x, int y, const _IMAGE* icons, int icon, int cost, int grey, int costRed);
// The cooldown cover over a slot, filled from the bottom in proportion to left /
// full, with the seconds left; nothing once left is 0.
void DrawSlotBlind(int x, int y, int left, int full);

// bottom-bar slots (battle mode)
void DrawBattleSkillSlot(int x, int y);  // five skill slots (59..63): icon, cost, covers
void DrawBattleTroopSlot(int x, int y);  // five troop slots (54..58): icon, cost, covers

#endif
