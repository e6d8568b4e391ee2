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

struct Unit;

// One 168-byte stage record (little-endian words), as the stage table holds it.
struct StageInfo {
    uint8_t reserved[64];
    int32_t battleType, mapWidth, towerRange, gateLife, championBase, timeLimit;
    int32_t waveTotal, list0Waves, championStep;
    int32_t list0Count;          // at most 12
    uint8_t list0[12];           // enemy kinds of list 0
    int32_t list1Interval;
    int32_t list1Count;          // at most 8
    uint8_t list1[8];
    int32_t rushMode, rushMark, rushInterval;
    int32_t list2Count;          // at most 8; also the group count of a rush
    uint8_t list2[8];
    int32_t bossKind, goldDrop, clearReward;
};

struct BattleRecord {
    int32_t battleType;
    int32_t battlePhase;
    int32_t battleSeconds;       // whole seconds of play
    int32_t battleTicks;         // 0.2 s ticks
    uint8_t championDown;        // the champion waits for revival
    uint8_t storeOpen;           // the in-battle store is open
    int32_t infinityState;       // endless floor state; 3: the exit was reached
    // units, towers, fog and drops
    float gateLife, gateLifeMax;             // player's gate towers, summed each frame
    float enemyGateLife, enemyGateLifeMax;   // enemy gate towers
    Unit* bossUnit;              // the last boss unit made or seen
    int32_t warningFrames;       // gate-under-attack warning
    float troopsCounted;         // troop weight on the field this frame
    float troopPoints;           // free command points
    int32_t troopCapacity;       // command-point capacity
    int32_t goldDropLeft;        // gold drops left for the stage
    int32_t deathCount;          // champion deaths in this battle
    int32_t bossKind, bossLife, bossLifeMax;  // the boss seen by this frame's unit update
    int32_t bossLifeSum, bossLifeMaxSum;      // summed over all bosses this frame
    uint8_t championMode;        // champion-mode spawning is active
    int32_t frontLineX;          // right edge of the zone being fought
    int32_t championLeft;        // champion mode: enemies still to come at this level
    int32_t championKills;       // enemies whose last hit came from the champion
    int32_t bossKills;
    int32_t enemiesMade;
    int32_t enemiesAlive;        // recounted each frame by the unit update
    int32_t friendsAlive;        // recounted each frame by the unit update
    int32_t troopsLost;
    int32_t goldDropWindow;      // gold drops allowed in the current minute
    int32_t mpCollected, goldCollected;  // picked up from drops
    uint8_t troopKindOut[19];    // per troop kind: one is on the field (recounted)
    int32_t gateZoneWidth;       // 128: the player's gate zone at the left end
    int32_t laneTop;             // top y of the lane (swTY)
    int32_t laneColumns, laneRows;  // lane grid right of the gate zone
    int32_t laneWidth, laneHeight;  // lane size in whole cells
    int32_t cellWidth, cellHeight;  // 48 and 60
    int32_t infinityLeft;        // endless: floor + 10, less one per kill
    // the champion's control
    int32_t championEntered;     // the champion has walked onto the field
    uint8_t cameraFollow;        // the camera follows the champion
    uint8_t towerBarOpen;        // the flag bar is open
    uint8_t towerPickActive;     // a flag kind is picked in the flag bar
    int32_t towerPickKind;       // bar index of the picked flag
    int32_t towerInfoFrames;     // slide counter of the flag info box, 0..8
    int32_t skillCooldown[16];   // seconds left per skill slot
    int32_t skillLock;           // seconds during which no slot skill may start
    // the current stage
    StageInfo stage;             // copy of the current stage record
};
extern BattleRecord stBattle;

void SetMapIndex(int world, int stage);
void PlayBattle();               // per-frame spawning and end checks
void PlayBattleSysSec();         // every 0.2 s in battle

#endif
