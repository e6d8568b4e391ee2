// unit.h - the unit pool: every fighting body on the battlefield.
//
// A unit is an avatar (avatar.h) plus bookkeeping: appearance and revival
// countdowns, its targets, the boss flag, the special flags of a few enemy kinds
// and the champion's combo state. The 512 records of stUnit are updated once per
// frame, the player's side first, then the enemies (DoUnitAll). Each unit's
// object is drawn by DrawUnit in depth order (sort.h). The decisions of a unit are
// the behaviour modules: the shared action logic and movement step in
// behaviour.h, the per-side decision functions in unitai.h, the champion in
// player.h. Hits are resolved here (CheckUnitAtt, SetUnitDamage), as are the
// range tests and target searches the decisions use.
#ifndef HALVORAN_ACTORS_UNIT_H
#define HALVORAN_ACTORS_UNIT_H

#include <stdint.h>

#include "actors/avatar.h"
#include "world/object.h"

enum { UNIT_COUNT = 512, DROP_HISTORY = 100 };

// Enemy kinds (rows of the enemy table) with their own handling here.
enum {
    KIND_BURST_FIRST = 21, KIND_BURST_LAST = 23,          // self-destructors
    KIND_BARRICADE_FIRST = 24, KIND_BARRICADE_LAST = 26,  // barricades
    KIND_SPIKED_BARRICADE = 26, KIND_THORNS = 29,         // damage what touches them
    KIND_BURROW_FIRST = 30, KIND_BURROW_LAST = 32,        // burrowers
    KIND_AMBUSH_FIRST = 33, KIND_AMBUSH_LAST = 35,        // ambushers
    KIND_LARGE_FIRST = 36, KIND_LARGE_LAST = 38,          // drawn 0.4 larger
    KIND_CHAMPION = 12,                                   // hero row of the champion
};

struct Unit {
    uint8_t active;              // the record is in use
    uint8_t live;                // processed as present this frame (not counting down)
    uint8_t drawn;               // drawn this frame
    int32_t castSkill;           // one-shot caster's skill; non-zero marks a caster
    int32_t spawnFrames;         // frames until the unit appears
    int32_t dashOn, dashFrames;  // dash of the leaping and charging kinds
    int32_t unitCooldown;        // seconds until the unit's skill may be used again
    uint8_t comboArmed;          // the champion's combo strike waits for its hit
    int32_t comboCount;          // hits in the current combo
    int32_t comboFrames;         // frames before the combo resets
    int32_t laneColumn, laneRow; // grid cell of a troop
    uint8_t boss;
    int32_t barFrames;           // frames the life bar stays after a hit
    uint8_t hidden;              // an ambusher waits unseen
    uint8_t underground;         // a burrower is under the ground
    uint8_t barricade;
    uint8_t inFog;               // stands in fog this frame
    int32_t reviveSeconds;       // seconds until revival (champion) or a boss's return
    int32_t reviveTotal;
    int32_t aiMode;              // mode handed to the action logic
    uint8_t unitNewSecond;       // 1 during the first frame of each battle second
    int32_t unitLastSecond;
    Avatar* targetAvt;           // the avatar the unit fights
    Avatar* linkAvt;             // a charmed avatar this unit holds
    Avatar* tauntAvt;            // an avatar that taunted this unit
    Avatar avt;                  // the body
};

extern Unit stUnit[UNIT_COUNT];
extern int32_t g_dropItemRand[DROP_HISTORY];  // drop history: kind + 1 per drop, 0 empty

// ------------------------------------------------------------------ pool
void  InitUnitAll();             // zero every record
void  FreeUnit(Unit* unit);      // unregister, end its effect, hp 0, zero the record
void  FreeUnitAll();
Unit* MakeUnit(int team, int kind, int x, int y, int zOffset, int spare, int boss);  // or null
void  SetUnit(Unit* unit);       // (re)initialise a made unit: flags, motion set, full life
void  DestroyUnit(Unit* unit);   // the death of a unit: drops, records, free (a boss may return)
void  DestroyUnitAll(int team);  // countdowns freed, every other unit of the team dies

// ------------------------------------------------------------------ per frame
void  DoUnitAll();               // clear the frame counters, then both sides in turn
void  DoUnit(int team);          // update every unit of a team in pool order

// ------------------------------------------------------------------ hits
int   SetUnitDamage(Unit* attacker, Unit* target);  // 1 if the target lost life
void  CheckUnitAtt(Unit* attacker);  // resolve the attacker's current hit box
void  CheckUnitCol(Unit* unit);  // damage the foes touching a spiked unit
int   IsUnitAttCol(const Unit* attacker, const Unit* target);  // hit box meets a hittable body
int   IsUnitCol(const Unit* a, const Unit* b);  // body boxes meet, b hittable
void  PlayUnitDamageSound(const Unit* attacker, const Unit* target);

// ------------------------------------------------------------------ range tests and searches
int     IsUnitTarRange(const GameObj* obj, const GameObj* target, int r);  // (x, z) within r
int     IsUnitAttRange(const GameObj* obj, const GameObj* target, int r);  // attack reach
Avatar* SearchTargetUnitAvt(int team, const GameObj* obj, int r);  // nearest in IsUnitTarRange
Avatar* SearchAttackUnitAvt(int team, const GameObj* obj, int r);  // nearest attackable
GameObj* SearchCloseUnitObj(int team, const GameObj* obj, int r);  // object of the nearest
Avatar* SearchWeakUnitAvt(int team, const GameObj* obj, int r, int amount);  // nearest wounded
Unit*   TargetUnit(int x, int y);  // first live enemy whose body covers world point (x, y)
int     IsTouchUnit(const Unit* unit, int x, int y);  // the same test for one live enemy

// ------------------------------------------------------------------ queries
int     IsUnitInBattle(int team, int kind);  // a live unit of that team and kind exists
int     GetTotalLiveEnemy();     // live enemy units
int     IsNoUnit();              // no active enemy unit
int     IsEnemyBoss();           // a live enemy boss exists
Unit*   GetUnitFromAvt(const Avatar* avt);  // the active unit owning the avatar
Avatar* GetAvtFromObj(const GameObj* obj);  // the avatar of the active unit owning obj
void    SetUnitLinkAvtObj(const GameObj* obj, Avatar* avt);  // linkAvt of obj's unit
void    SetAllUnitAction(int team, int action);  // live units of a team enter the action

// ------------------------------------------------------------------ skills and drops
void  UseUnitSkill(Unit* unit, int i, int level);  // cast skill i of the unit's motion set
void  MakeUnitMagic(int team, Avatar* avt, const SkillRec* skill, int level);  // per unit hit
void  DropUnitItem(Unit* unit);  // the drops of a killed enemy
int   GetDropItemRand(int k);    // drops of kind k in the history
void  SetDropItemRand(int k);    // record a drop of kind k; a full history is cleared

// ------------------------------------------------------------------ drawing
void  DrawUnit(int index);       // draw callback of a unit's object
void  DrawUnitStand(Unit* unit, int sx, int sy, float scale);  // its standing pose at a screen point (menus)

#endif
