// stage.h - stages and the battle's rules.
//
// Every battle is set up from one record of the stage table g_dbStage (entry 4 of
// "world1_<world>.mot", 168-byte records): its battle type, map width, the three
// enemy lists the waves draw from, wave and rush timing, boss and gold. stBattle
// is the one battle-state record all battle modules share; InitBattle zeroes it at
// every battle start.
//
// The battle start (flow.cpp, SetGame) calls, in order: InitBattle, LoadStageInfo,
// LoadField, the motion sets, SetBattleType. SetBattleType lays the lane grid
// (48 x 60 cells right of the 128-pixel gate zone) and sets up the mode: waves for
// defense and attack (wave.h), regen spots, fog and levels for champion battles,
// floors of bosses for endless battles. Each play frame PlayBattle runs the
// per-frame spawning and the two rules, IsBattleClear and IsBattleGameOver; a game
// over found in the same frame as a clear wins.
//
// The map numbers, map scroll values and the highest stage number live here until
// the game-state record takes them (g_curMapNumber ... g_maxStage).
#ifndef HALVORAN_BATTLE_STAGE_H
#define HALVORAN_BATTLE_STAGE_H

#include <stdint.h>

enum { BATTLE_DEFENSE = 0, BATTLE_CHAMPION = 1, BATTLE_ATTACK = 2, BATTLE_INFINITY = 3 };
enum { PHASE_READY = 0, PHASE_FIGHT = 1, PHASE_MOPUP = 2 };
enum { INFINITY_FIGHT = 0, INFINITY_CLEARED = 2, INFINITY_EXIT = 3, INFINITY_DEAD = 4 };
enum { STAGE_COUNT = 120, STAGE_RECORD_SIZE = 168, STAGE_LIST0 = 12, STAGE_LIST1 = 8,
       STAGE_LIST2 = 8, STAGE_BOSS_RECORDS = 30 };
enum { STAGE_MIN_MAP_WIDTH = 480, STAGE_MAX_MAP_WIDTH = 32768 };
// Held at load: counts (waves, kills, drops) and seconds of a stage record, and
// the boss tower kinds it may plant beyond the first (towerRange).
enum { STAGE_COUNT_MAX = 10000, STAGE_SECONDS_MAX = 36000, STAGE_TOWER_RANGE_MAX = 3 };
enum { LANE_CELL_W = 48, LANE_CELL_H = 60, GATE_ZONE_W = 128 };
enum { SKILL_COOLDOWNS = 16, TROOP_COOLDOWNS = 16, TROOP_KINDS_OUT = 19 };

struct Unit;

// One 168-byte stage record (little-endian words), as the stage table holds it.
// List counts are held to their lists' sizes when the table is read.
struct StageInfo {
    uint8_t reserved[64];
    int32_t battleType, mapWidth, towerRange, gateLife, championBase, timeLimit;
    int32_t waveTotal, list0Waves, championStep;
    int32_t list0Count;          // at most 12
    uint8_t list0[STAGE_LIST0];  // enemy kinds of list 0
    int32_t list1Interval;
    int32_t list1Count;          // at most 8
    uint8_t list1[STAGE_LIST1];
    int32_t rushMode, rushMark, rushInterval;
    int32_t list2Count;          // at most 8; also the group count of a rush
    uint8_t list2[STAGE_LIST2];
    int32_t bossKind, goldDrop, clearReward;
};
static_assert(sizeof(StageInfo) == STAGE_RECORD_SIZE, "a stage record is 168 bytes");

struct BattleRecord {
    int32_t battleType;          // BATTLE_*
    int32_t battlePhase;         // PHASE_*
    int32_t championEntered;     // the champion has walked onto the field
    int32_t readyStep, readyFrame;  // start banners
    StageInfo stage;             // copy of the current stage record
    int32_t battleSeconds;       // whole seconds of play
    int32_t battleTicks;         // 0.2 s ticks
    uint8_t objectiveShown;      // the objective alarm was shown
    uint8_t championDown;        // the champion waits for revival
    float gateLife, gateLifeMax;             // player's gate towers, summed each frame
    float enemyGateLife, enemyGateLifeMax;   // enemy gate towers
    Unit* bossUnit;              // the last boss unit made
    int32_t warningFrames;       // gate-under-attack warning
    uint8_t championAtGate;      // the champion stands in the gate zone this frame
    uint8_t towerPickActive;     // a flag kind is picked in the flag bar
    int32_t towerPickKind;       // bar index of the picked flag (kind - 2)
    int32_t towerInfoFrames;     // slide counter of the flag info box, 0..8
    float troopsCounted;         // troop weight on the field this frame
    float troopPoints;           // free command points
    int32_t troopCapacity;       // command-point capacity
    int32_t goldDropLeft;        // gold drops left for the stage
    int32_t deathCount;          // champion deaths in this battle
    int32_t bossKind, bossLife, bossLifeMax;  // the boss seen by this frame's unit update
    int32_t bossLifeSum, bossLifeMaxSum;      // summed over all bosses this frame
    uint8_t championMode;        // champion-mode spawning is active
    int32_t frontLineX;          // right edge of the zone being fought
    int32_t championLevel;       // champion mode: screens advanced
    int32_t maxAlive;            // champion mode: most regen-spot enemies alive at once
    int32_t regenSpawned;        // enemies made in regen spots
    int32_t championLeft;        // champion mode: enemies still to come at this level
    int32_t timeLeft;            // champion mode: seconds left
    int32_t regenSpotCount;      // regen spots made (wave.h)
    int32_t championKills;       // enemies whose last hit came from the champion
    int32_t bossKills;
    int32_t enemiesMade;
    int32_t enemiesAlive;        // recounted each frame by the unit update
    int32_t friendsAlive;        // recounted each frame by the unit update
    int32_t troopsLost;
    int32_t goldDropWindow;      // gold drops allowed in the current minute
    int32_t goldDropTimer;       // seconds to the window's reset
    int32_t mpCollected, goldCollected;  // picked up from drops
    int32_t wavesMade;           // regular waves made
    int32_t waveList;            // 0 or 1: the list regular waves draw from
    int32_t waveInterval;        // seconds between regular waves
    int32_t waveTimer;
    int32_t rushActive, rushSpawned;
    int32_t rushNumber;          // 1 midway rush, 2 final rush
    int32_t rushTimer;
    int32_t rushMusic;           // the rush music plays
    int32_t rushBannerFrames;    // frames left of the rush banner
    int32_t skillCooldown[SKILL_COOLDOWNS];  // seconds left per skill slot
    int32_t skillLock;           // seconds during which no slot skill may start
    int32_t troopCooldown[TROOP_COOLDOWNS];     // seconds left per troop slot
    int32_t troopCooldownMax[TROOP_COOLDOWNS];  // full cooldown per troop slot
    uint8_t troopKindOut[TROOP_KINDS_OUT];  // per troop kind: one is on the field (recounted)
    uint8_t towerButtonShown;    // the flag button is shown
    uint8_t towerBarOpen;        // the flag bar is open
    int32_t towerButtonFrame;    // animation counter of the flag button
    uint8_t storeOpen;           // the in-battle store is open
    int32_t gateZoneWidth;       // 128: the player's gate zone at the left end
    int32_t laneTop;             // top y of the lane (swTY)
    int32_t laneWidth, laneHeight;  // lane size in whole cells
    int32_t cellWidth, cellHeight;  // 48 and 60
    int32_t laneColumns, laneRows;  // lane grid right of the gate zone
    uint8_t cameraFollow;        // the camera follows the champion
    int32_t infinityFloor;       // current endless floor
    int32_t infinityState;       // INFINITY_*: 0 fighting, 2 cleared, 3 exit reached, 4 dead
    int32_t infinityBossKind, infinityBossCount;  // the floor's bosses
    int32_t infinityLeft;        // floor + 10, less one per kill
    int32_t infinitySpawned;     // enemies made by endless spawning
};
extern BattleRecord stBattle;

extern StageInfo g_dbStage[STAGE_COUNT];
extern int32_t g_maxStage;       // highest stage number: records read - 1
extern int32_t g_curMapNumber;   // map number of the loaded field
extern int32_t g_reqMapNumber;   // map number the next field is loaded with
extern int32_t g_mapScroll[3];   // map-scroll values, cleared by every field load

// ------------------------------------------------------------------ stage table
int  LoadStageInfo(int world);   // "world1_<world>.mot" entry 4 into the table; 0, or -1 missing
int  LoadStageTable(const void* bytes, int size);  // whole records of an entry; records read
int  GetStageBattleType(int stage);  // battle type of a record; 0 outside the table
void GoNextStage();              // next stage (kept at the highest), table reloaded, world map

// ------------------------------------------------------------------ battle and field
void InitBattle();               // zero stBattle and the fog
void FinishBattle();             // the same, when a battle is left
void InitField();                // motion sets, draw list, effects, particles, units, magic, bullets, drops
void LoadField(int mapArg, int width);  // InitField, then map "world1" at max(width, 480)
int  SetMapIndex(int map, int index);   // select map (0 counts as 1) and index; 0 when unchanged
void DrawField();                // the map, at least two screens wide outside endless mode

// ------------------------------------------------------------------ battle set-up
void SetBattleType(int type, int phase);  // lane grid, camera, the mode's set-up
void SetBattleChampionMode(int level);    // front line and enemy count of a champion level
void SetBattleInfinityMode(int floor);    // an endless floor: spots, bosses, tile set
void GetInfinityBoss(int floor); // the floor's boss kind and count, cycling through the stages

// ------------------------------------------------------------------ rules
int  IsBattleClear();            // 1 when won; moves to mop-up once the objective is met
int  IsBattleGameOver();         // 1 when lost
void SetObjectiveAlarm();        // the objective alarm, once per battle
void PlayBattle();               // per frame after drawing: spawning, then clear, then game over
void PlayBattleSysSec();         // every 0.2 s in battle: battleTicks + 1

#endif
