// tower.h - flag towers: gates, flag spots, flags, attack towers, boxes, the chest.
//
// Everything on the lane that is not a unit is a tower of the 64-record pool
// stTower, described by a row of the fixed table dbTower (28 kinds): kind 0 the
// flag spot, 1 the player's gate, 2..13 the flags the player plants from the flag
// bar (command, heal, spirit, defense; three levels each), 14..19 attack towers,
// 20 the enemy gate, 21 a small gate, 22..25 the attack towers a boss plants, 26
// the supply box, 27 the endless floor's reward chest.
//
// SetTower places a battle's towers, gates and bosses. DoTowerAll runs them once
// per frame: gates regenerate and heal their defender, flags heal and charge the
// champion, attack towers fire, a boss builds towers on free spots, broken boxes
// drop their content, wrecks fade. CheckColTowerCol applies an attack to a side's
// towers. The champion plants flags on the spot it stands on (BuildTower) from the
// flag bar (DrawTowerSlot, codes 64..75) and the info box (DrawTowerInfoBox, build
// code 28, close code 4). A tower's object stands on the lane's base line
// (y = laneTop) at its depth z and is drawn in depth order by DrawTower.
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
enum {
    TOWER_KIND_SPOT = 0, TOWER_KIND_GATE = 1, TOWER_KIND_FLAG_FIRST = 2, TOWER_KIND_FLAG_LAST = 13,
    TOWER_KIND_ENEMY_GATE = 20, TOWER_KIND_BOSS_FIRST = 22, TOWER_KIND_SUPPLY = 26,
    TOWER_KIND_CHEST = 27,
};
enum { TOWER_BAR_COUNT = 12, TOWER_BAR_KEY = 64, TOWER_BUILD_KEY = 28, TOWER_CLOSE_KEY = 4 };
enum { TOWER_STATE_OPENED = 10, TOWER_BUILD_SECONDS = 25, TOWER_WRECK_SECONDS = 30 };

struct TowerDB {
    int32_t type;                // TOWER_*
    int32_t sprite;              // picture in the play sheet
    int32_t arg;                 // command: troops; heal: life/s; spirit: spirit/s
    int32_t interval;            // attack towers: seconds between shots
    int32_t range;               // reach in pixels
    int32_t life;                // maximum life of a non-gate tower
    int32_t spirit;              // not read during play
    int32_t gold;                // price for the player
    char name[TOWER_NAME_LEN];
};
extern const TowerDB dbTower[TOWER_KINDS];

struct Tower {
    uint8_t live, isBase, building;  // in use; a gate; under construction
    int32_t index;               // place in the pool
    int32_t team;                // 0 player, 1 enemy
    int32_t state;               // TOWER_STATE_OPENED once a box has broken open
    int32_t kind;
    TowerDB db;                  // copy of the table row
    float life, maxLife;
    int32_t seconds;             // whole seconds counted by the tower: its shot timer
    int32_t buildProgress, buildTime;  // seconds built so far, seconds needed
    int32_t wreckSeconds;        // seconds before a destroyed enemy tower's wreck goes
    int32_t hitGuard;            // frames during which it cannot be hit again
    int32_t flashFrames;         // frames of white flash after a hit
    int32_t animFrame;
    GameObj obj;                 // y = laneTop, z = depth in the lane; body = hit box
    float lastSecond, newSecond; // battle second last seen; 1 on a new second's frame
    int32_t builtTower;          // on a spot: index of the flag on it, -1 free
    int32_t chestStep;           // reward chest: 0 closed, 1 opening, 2 bursting
    int32_t boxContent;          // supply box: 1, 2 or 3
};
extern Tower stTower[TOWER_COUNT];

// ------------------------------------------------------------------ table
int         GetTowerDBType(int kind);   // table accessors; 0 outside the table
int         GetTowerDBSprite(int kind);
int         GetTowerDBSP(int kind);     // the spirit column
int         GetTowerDBGold(int kind);
int         GetTowerDBArg(int kind);
const char* GetTowerDBName(int kind);   // "" outside the table

// ------------------------------------------------------------------ pool
void   InitTowerAll();           // zero the pool
Tower* MakeTower(int team, int kind, int x, int y, int isBase);  // or null when full
void   SetTower();               // a new battle's towers, gates, spots, boxes and bosses
void   DelTower(Tower* tower);   // remove; a command flag takes its troops back
Tower* GetTower(int index);      // null outside the pool

// ------------------------------------------------------------------ per frame and actions
void   DoTowerAll();             // one frame of every tower (play frame step)
Tower* CheckColTowerCol(int team, const GameObj* attacker, int damage, const Tower* only);  // first hit
int    BuildTower(int barIndex); // plant flag kind barIndex + 2 on the champion's spot; 1 done
void   MakeRandomBoxItem(int x, int y, int depth);  // the endless chest's reward drop

// ------------------------------------------------------------------ queries
Tower* GetCloseTower(int team, const GameObj* unitObj, int range);  // nearest reachable tower
Tower* TargetTower(int team, int x, int y);  // attackable tower under world point (x, y)
int    CheckInBaseTower(const Avatar* avt, int team);  // 1 when touching a living gate

// ------------------------------------------------------------------ drawing
void   DrawTower(int index);     // map-object callback: picture, flash, building, wreck, bar
void   DrawTowerSpot();          // field pass: back of the player's gate, every spot
void   DrawTowerFront();         // field pass: front of the gate, or the endless floor's ends
void   DrawTowerHP(int x, int y);       // the player's gate life bar, 60 x 11
void   DrawTower_Mini(int x, int y);    // minimap marks of gates, enemy towers, own flags
void   DrawTowerSlot(int x, int y);     // the flag bar: 12 buttons, codes 64..75
void   DrawTowerInfo(int kind, int x, int y);     // the kind's description
void   DrawTowerInfoBox(int kind, int x, int y);  // panel, picture, name, build (28), close (4)

#endif
