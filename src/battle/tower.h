// tower.h - flag towers: gates, flag spots, flags, attack towers, boxes, the chest.
//
// Everything on the lane that is not a unit is a tower of the 64-record pool
// stTower, described by a row of the fixed table dbTower. This version holds the
// table, the pool, making and removing towers, damage to towers and the queries
// the units and the champion use (nearest reachable tower, tower under a point,
// gate contact). Placing a battle's towers, their per-frame work, the flag bar
// and their drawing come with the battle's tower module.
#ifndef HALVORAN_BATTLE_TOWER_H
#define HALVORAN_BATTLE_TOWER_H

#include <stdint.h>

#include "actors/avatar.h"
#include "world/object.h"

enum { TOWER_COUNT = 64, TOWER_KINDS = 28, TOWER_NAME_LEN = 48 };
enum {
    TOWER_SPOT = 0, TOWER_GATE = 1, TOWER_COMMAND = 2, TOWER_HEAL = 3, TOWER_SPIRIT = 4,
    TOWER_DEFENSE = 5, TOWER_ATTACK_FIRST = 6, TOWER_ATTACK_LAST = 9, TOWER_BOX = 10,
};
enum { TOWER_KIND_CHEST = 27 };

struct TowerDB {
    int32_t type;                // TOWER_*
    int32_t sprite;              // picture in the play sheet
    int32_t arg;                 // command: troops; heal: life/s; spirit: spirit/s
    int32_t interval;            // attack towers: seconds between shots
    int32_t range;               // reach in pixels
    int32_t life;                // maximum life of a non-gate tower
    int32_t spirit;
    int32_t gold;                // price for the player
    char name[TOWER_NAME_LEN];
};
extern const TowerDB dbTower[TOWER_KINDS];

struct Tower {
    uint8_t live, isBase, building;
    int32_t index;               // place in the pool
    int32_t team;                // 0 player, 1 enemy
    int32_t state;               // 10 once a box has broken open
    int32_t kind;
    TowerDB db;                  // copy of the table row
    float life, maxLife;
    int32_t seconds;             // shot timer
    int32_t buildProgress, buildTime;
    int32_t wreckSeconds;        // seconds before a wreck is removed
    int32_t hitGuard;            // frames during which it cannot be hit again
    int32_t flashFrames;
    int32_t animFrame;
    GameObj obj;                 // hit box used for attacks; z is the depth in the lane
    float lastSecond, newSecond;
    int32_t builtTower;          // on a spot: index of the flag on it, -1 free
    int32_t chestStep;
    int32_t boxContent;
};
extern Tower stTower[TOWER_COUNT];

int         GetTowerDBType(int kind);   // table accessors; 0 outside the table
int         GetTowerDBSprite(int kind);
int         GetTowerDBSP(int kind);
int         GetTowerDBGold(int kind);
int         GetTowerDBArg(int kind);
const char* GetTowerDBName(int kind);   // "" outside the table

void   InitTowerAll();           // zero the pool
Tower* MakeTower(int team, int kind, int x, int y, int isBase);  // or null when full
void   DelTower(Tower* tower);   // remove; a command flag returns its troops
Tower* GetTower(int index);      // null outside the pool
Tower* CheckColTowerCol(int team, const GameObj* attacker, int damage, const Tower* only);  // first hit
Tower* GetCloseTower(int team, const GameObj* unitObj, int range);  // nearest reachable tower
Tower* TargetTower(int team, int x, int y);  // attackable tower under world point (x, y)
int    CheckInBaseTower(const Avatar* avt, int team);  // 1 when touching a living gate
void   DrawTower(int index);     // draw callback: the tower's picture

#endif
