// player.h - the player's champion: its record, its control and its touch targets.
//
// The champion is a player-side unit (hero kind 12) that the player steers by
// touch: a tap on an enemy or an enemy tower makes it the target, a tap on the
// ground sets a point to walk to, a held finger is followed. AI_Player (called by
// AI_Unit, unitai.h) walks it in at the start of a battle, picks targets, walks or
// runs to the goal and strikes in combos of four; DoPlayer (once per battle frame)
// handles its death, the held finger, the camera and footsteps. Slot skills are
// cast for spirit, some after an aiming tap. PlayFXSoundRound plays any battle
// sound by its distance from the champion.
#ifndef HALVORAN_ACTORS_PLAYER_H
#define HALVORAN_ACTORS_PLAYER_H

#include <stdint.h>

#include "actors/avatar.h"

struct Unit;
struct Tower;

enum { PLAYER_SKILL_SLOTS = 5, PLAYER_SLOT_RECS = 16, PLAYER_SKILLS = 32 };
enum { SKILL_USE_AIM = 6 };      // use value of a skill cast at a tapped point

struct PlayerRecord {
    Unit* champion;              // the champion's unit; null while none exists
    Unit* targetUnit;            // the enemy the champion is ordered or chose to attack
    Unit* aimUnit;               // the unit under the point of an aimed cast
    Tower* targetTower;          // the enemy tower the champion is ordered to attack
    Tower* standSpot;            // the flag spot it stands on (kept by the towers)
    int32_t flagBarStep;         // slide step of the flag bar, 0 hidden .. 8 shown
    uint8_t hasMoveTarget;       // a walk-to point is set
    float walkX, walkZ;          // walk-to point: world x and depth; (0, 0) none
    uint8_t touching;            // a finger is held on the field
    float touchX, touchY;        // screen point of the held finger; 0, 0 released
    int32_t aimingSlot;          // 1 + the slot whose cast waits for a tap; 0 none
    uint8_t aimed;               // the cast being started was aimed at a point
    float aimSpeed;              // speed handed to aimed magic
    float aimX, aimZ;            // the aimed point: world x and depth
    int32_t stepCount;           // footstep counter
    uint8_t exitLock;            // endless battles: the floor's exit is locked
};
extern PlayerRecord pm;

// ------------------------------------------------------------------ making
void  ResetPlayer();             // free the champion's unit, clear its targets
Unit* MakePlayer();              // the champion's unit at the gate with full life and spirit
void  SetPlayer();               // (re)make the champion: speed 8, no spirit, camera, slots
void  RevivalPlayer();           // end the revival countdown now; it blinks unhittable

// ------------------------------------------------------------------ targets and touches
void  DelPlayerTar();            // drop the target unit, tower and move point
void  DelPlayerMovTar();         // drop the held finger and the move point (target unit stays)
void  SetPlayerMovTar(int sx, int sy);  // hold-move: walk towards a screen point
void  SetPlayerTar(int x, int y);  // a tap at a world point: target, move point or aimed cast
void  TouchPlayer();             // a field touch of the fight (mTouch): tap, hold, release
float GetPlayerTarX();           // the champion's target point: x
float GetPlayerTarZ();           // the champion's target point: depth

// ------------------------------------------------------------------ per frame and second
void  AI_Player();               // walk-in, target choice, walk or run, arrival, combos
void  DoPlayer();                // death, held finger, camera, footsteps, skill lock
void  DoPlayerSec();             // spirit regeneration
void  AddPlayerMP(float v);      // spirit from a drop, at most the maximum
void  UsePlayerSlotSkill(int slot);  // cast a slot's skill, or arm its aim

// ------------------------------------------------------------------ drawing and sound
void  DrawPlayerUI();            // target marker, held-finger arrow, move-point marker
void  DrawPlayerTarUI(int x, int y, int isTarget);  // one marker with closing arrows
void  PlayFXSoundRound(int sound, int x, int z);  // louder near the champion, silent at 960

// ------------------------------------------------------------------ skill slots
// The champion's control reads its skill levels and slots only through these;
// they forward to the progress record's cells and slots (progression/progress.h).
void  InitPlayerSlots();         // a new game's progress (InitGameData): slots empty
int   GetPlayerSkillLevel(int s);  // level of champion skill s; 0 outside
void  SetPlayerSkillLevel(int s, int level);  // SetData_SkillLevel
int   GetPlayerSlotSkill(int slot);  // the skill in slot 0..4, -1 empty or outside
void  SetPlayerSlotSkill(int slot, int s);  // put a skill in a slot (-1 empties), refresh
const SkillRec* GetPlayerSlotRec(int slot);  // the slot's copied record (GetSKillSlot)
void  UpdatePlayerSlots();       // UpdateSkillSlot: records from the champion's set

#endif
