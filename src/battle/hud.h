// hud.h - the battle's heads-up display.
//
// Small version until the HUD's own pictures arrive: plain bars and buttons over
// the bottom frame. The bottom row holds the troop slots (keys 54..58; none in an
// endless run) from the left edge, the skill slots (59..63) from the middle, with
// their costs and cooldowns, and the store button (26) at the right end; the item
// slots (48..50) run down the left edge. The top edge shows the champion's life
// and spirit, the gate or the clock, and the pause (3), speed (30) and Eagle Eyes
// (27) buttons; the gold total shows for 24 frames after a coin is picked up
// (g.goldDisplay) and while the flag bar is out or the champion is down. While the
// champion is down a full-screen revive button (34) and a champion-menu button
// (33) are up. Nothing is drawn while the store or the reward window is open. The
// flag button, bar and info box are drawn by the towers' DrawBattleUI_TowerMenu.
#ifndef HALVORAN_BATTLE_HUD_H
#define HALVORAN_BATTLE_HUD_H

enum { HUD_SLOT = 40, HUD_SLOT_PITCH = 42, HUD_SLOTS = 5 };

void DrawBattleUI();

#endif
