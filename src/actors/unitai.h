// unitai.h - the decision functions of the units.
//
// Every unit under its own control decides once per frame whom it fights and in
// which mode, hands that to the shared action logic AI_Avt (behaviour.h) and
// starts its skill once the action logic has entered the attack action (27). The
// unit update (unit.h, DoUnit) calls AI_Enemy for an enemy and AI_Unit for a
// player-side unit while its action is at most 26; AI_Unit forwards the champion
// to AI_Player (player.h). Bosses, burrowers, leapers and chargers have their own
// enemy rules; heroes, the healer and marchers their own player-side rules. The
// three area effects that heroes spread (healing, an attack aura, a taunt) live
// here too.
#ifndef HALVORAN_ACTORS_UNITAI_H
#define HALVORAN_ACTORS_UNITAI_H

#include "actors/avatar.h"
#include "world/object.h"

struct Unit;

// Kinds and classes with their own decisions (rows of the enemy and hero tables).
enum {
    KIND_LEAPER_FIRST = 27, KIND_LEAPER_LAST = 29,   // wolves that leap at their foes
    KIND_CHARGER_A = 33, KIND_CHARGER_B = 35,        // a depth dash when they strike
    HERO_KIND_HEALER = 9, HERO_KIND_TAUNTER = 10, HERO_KIND_AURA = 11,
};
enum { UCLASS_TROOP = 0, UCLASS_HERO = 1, UCLASS_CASTER = 2, UCLASS_MARCHER = 3, UCLASS_SUPPORT = 4 };

// ------------------------------------------------------------------ enemy side
void AI_Enemy(Unit* unit);       // search, taunt, leap, charge, then the strike
void AI_Enemy_Boss(Unit* unit);  // keeps its target; a weak attack-battle boss retreats
void AI_Enemy_Under(Unit* unit); // a burrower under the ground: surfaces under a hero

// ------------------------------------------------------------------ player side
void AI_Unit(Unit* unit);        // troops, casters, marchers; the champion goes to AI_Player
void AI_Unit_Hero(Unit* unit);   // hero troops: gate healing, the taunt, the attack aura
void AI_Unit_Support(Unit* unit);  // the healer: wounded ally, else foe, else the champion

// ------------------------------------------------------------------ area effects
void HealCloseAvt(int team, const GameObj* obj, int radius, int amount);  // wounded allies
void AddAttCloseAvt(Avatar* avt);  // attack buff to the allies within its range
void FuryCloseAvt(int team, Avatar* avt, int radius);  // foes within radius target avt

#endif
