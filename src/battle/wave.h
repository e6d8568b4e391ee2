// wave.h - waves and regen spots.
//
// Small version: the battle second is counted; no wave is sent yet.
#ifndef HALVORAN_BATTLE_WAVE_H
#define HALVORAN_BATTLE_WAVE_H

void PlayBattleSec();            // every second in battle

#endif
