// wave.h - waves and regen spots: how enemies enter a battle.
//
// Defense and attack battles: regular waves from the right end of the map on a
// timer (list 0 for the first waves, then list 1), plus a midway and a final rush
// of list-2 groups near the end. Champion and endless battles: enemies appear at
// random regen spots (pool stRegenSpot, refilled in one pass at set-up, so the live
// spots are the first regenSpotCount) inside the zone the champion fights through.
//
// RunWave is the per-frame part (champion-mode spawning and levels, from
// PlayBattle); PlayBattleSec is the battle's second (from RunSec while play is not
// paused): clocks, cooldowns, then RunWaveSec (waves, rushes, the time limit and
// endless spawning) and the army's second. The wave state lives in stBattle.
#ifndef HALVORAN_BATTLE_WAVE_H
#define HALVORAN_BATTLE_WAVE_H

#include <stdint.h>

enum { REGEN_SPOT_COUNT = 512, REGEN_TRIES = 512 };
enum { WAVE_FIRST_INTERVAL = 8, WAVE_FEW_ALIVE = 3, WAVE_CROWD = 100, WAVE_GROUP_UNITS = 4 };
enum { RUSH_BANNER_FRAMES = 32, CHAMPION_LEVEL_SECONDS = 60 };
enum { GOLD_DROP_MINUTE = 60, GOLD_DROPS_PER_MINUTE = 20 };
enum { FX_REGEN = 68, SOUND_WAVE = 26, SOUND_RUSH = 613 };

struct Unit;

struct RegenSpot {
    uint8_t live;
    int32_t x;                   // world pixels
    int32_t y;                   // world pixels, lane top included
};
extern RegenSpot stRegenSpot[REGEN_SPOT_COUNT];

// ------------------------------------------------------------------ regen spots
void  RandMakeRegenSpotAll();    // clear the pool, then about one spot every 24 px from x 216
int   MakeRegenSpot(int x, int y);  // first free spot; its index, or -1 when all are taken
Unit* MakeEnemyInRegenSpot();    // champion mode: one enemy of the level's slice near the front
Unit* MakeEnemyInRegenSpot_Infinity();  // endless mode: one enemy of the floor's stage list 0

// ------------------------------------------------------------------ waves
int   MakeWaveEnemy(int list, int x);  // one group of list 0, 1 or 2 at x; units made
void  RunWave();                 // per frame: champion-mode spawning and level steps
void  RunWaveSec();              // per second in the fight: waves, rushes, time limit, endless
void  PlayBattleSec();           // the battle second: clocks, cooldowns, RunWaveSec, the army

#endif
