// hud.h - the battle's heads-up display.
//
// Small version until the HUD's own pictures arrive: plain bars and buttons over
// the bottom frame. The troop slots (keys 54..58; none in an endless run) and skill
// slots (59..63) sit on the bottom bar with their costs and cooldowns; the top edge
// shows the champion's life and spirit, the gold, the gate or the clock, and the
// pause (3), speed (30) and Eagle Eyes (27) buttons; while the champion is down a full-screen revive
// button (34) and a champion-menu button (33) are up. The flag button, bar and
// info box are drawn by the towers' DrawBattleUI_TowerMenu.
#ifndef HALVORAN_BATTLE_HUD_H
#define HALVORAN_BATTLE_HUD_H

enum { HUD_SLOT = 44, HUD_SLOT_PITCH = 48, HUD_SLOTS = 5 };

void DrawBattleUI();

#endif
