// stage.h - stages and the battle's rules.
//
// Small version: the battle-state record with the fields the frame loop reads, and
// a battle that starts fighting at once and never ends by itself. The stage
// module completes the record, the stage table and the end checks.
#ifndef HALVORAN_BATTLE_STAGE_H
#define HALVORAN_BATTLE_STAGE_H

#include <stdint.h>

enum { BATTLE_DEFENSE = 0, BATTLE_CHAMPION = 1, BATTLE_ATTACK = 2, BATTLE_INFINITY = 3 };
enum { PHASE_READY = 0, PHASE_FIGHT = 1, PHASE_MOPUP = 2 };

struct BattleRecord {
    int32_t battleType;
    int32_t battlePhase;
    int32_t battleSeconds;       // whole seconds of play
    int32_t battleTicks;         // 0.2 s ticks
    uint8_t championDown;        // the champion waits for revival
    uint8_t storeOpen;           // the in-battle store is open
    int32_t infinityState;       // endless floor state; 3: the exit was reached
};
extern BattleRecord stBattle;

void SetMapIndex(int world, int stage);
void PlayBattle();               // per-frame spawning and end checks
void PlayBattleSysSec();         // every 0.2 s in battle

#endif
