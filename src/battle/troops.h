// troops.h - troops and army: calling troops and the command-point budget.
//
// The player calls troops from the five troop slots; a troop is a unit of the
// player's side made from a hero-table row (troop kinds 0..18). Each kind enters
// by its troop type: 0 a line squad (one soldier per lane row at the left edge;
// earlier squads step a column forward), 1 a single hero mid-lane, 2 a one-shot
// caster at the champion that casts its skill at once, 3 a line squad that leaves
// the earlier squads where they are.
//
// The budget lives in stBattle: troopCapacity (whole points), troopPoints (free
// points) and troopsCounted (the weight recounted on the field each frame by the
// unit update: 0.25 per line or marcher soldier, 1 per hero). Types 0 and 1 take
// one point when called; a dead type-0 soldier gives 0.25 back and a hero 1 (the
// unit update does that). Command flags (tower.h) add capacity; the capacity item
// adds 5.
#ifndef HALVORAN_BATTLE_TROOPS_H
#define HALVORAN_BATTLE_TROOPS_H

enum { TROOP_KINDS = 19, TROOP_SLOT_COUNT = 16 };
enum { TROOP_LINE = 0, TROOP_HERO = 1, TROOP_CASTER = 2, TROOP_MARCHER = 3 };
enum { COMMAND_SKILL = 3 };      // champion skill whose level is the base capacity

// ------------------------------------------------------------------ set-up
void InitPlayer();               // zero the player record
void InitTroops();               // nothing beyond the player record
void SetTroops();                // battle start: capacity = points = command skill level

// ------------------------------------------------------------------ calling
int  StartTroops(int kind, int slot);  // make the kind's troop; slot >= 0 starts its cooldown;
                                       // 1 when at least one unit was made
void MoveCol_Forward(int kind);  // standing player units one lane column forward
int  GetTroopLimit();            // troops in use, cut to tenths and rounded up
int  IsTroopSlotReady(int slot); // 1 when the troop in slot may be called now
int  CallTroopSlot(int slot);    // a troop-slot key: checks, spirit, call, sound; 1 when called

// ------------------------------------------------------------------ per frame and second
void RunArmy();                  // per frame: nothing
void RunArmySec();               // per second: the champion's update unless store or reward is open

#endif
