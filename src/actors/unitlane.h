// unitlane.h - the units of each side along the lane: the one walk over the unit
// pool for every pass that keeps the units of a team (and, for the searches and
// hit tests, only those near a point of the lane).
//
// Design. The lane holds, for each side, a bit per pool index in the side's mask
// and a copy of each unit's x and z in two float arrays. A near walk tests a
// whole 64-unit word of a side at once on the copied positions (a vector compare
// against the walk's span, giving a bit mask ANDed with the side's bits) and
// visits the set bits in ascending index, re-reading the mask of the current word
// whenever the lane has changed since (a made, moved or freed unit) or the word is
// new. Those of a narrowed walk at or beyond the nearest distance found are
// dropped before reading a record, then the exact filter (active, the team, live)
// applies to the record itself: the visits are the plain pool scan's, in pool
// order, minus units that cannot pass the caller's own range test. Units made,
// moved or freed during a walk are seen exactly as the plain scan would see them.
//
// Invariant, while the lane is open: every active unit has its bit set in its
// side's mask, its copied x and z are its own (not numbers when x or z is not a
// finite number: such a unit is in every span), and laneReach is at least
// max(|body.x1|, |body.x2|) and laneDepth at least max(|body.z1|, |body.z2|) of
// every active unit. A near walk's span reaches reach + laneReach + 2 from its
// centre (2 for the truncation of box tests to whole pixels, a hair more far from
// the origin for float sums; a walk for distance tests, or one narrowed to the
// distance of the nearest unit found, needs no body bound), so a unit whose body
// or point could meet the caller's test is never left out; the caller's test
// decides. A point walk's span reaches as far in depth; a box walk with a depth
// reaches depth + laneDepth + 2 from the centre's z. A unit made during a walk
// with a wider body than any before it widens the walk's span from its next
// step.
//
// The lane is opened by the passes that search and hit (DoUnitAll, MoveMagicAll,
// DoBulletAll), rebuilt from the pool by the first walk of the outermost pass (a
// pass that walks nothing costs no rebuild), and kept
// right by the places that move a unit or change its body within those passes:
// SetUnitLane after a unit's turn and its movement step, after placing a made or
// raised unit, ClearUnitLane when a record is freed. Outside an open lane a walk
// reads the pool index by index, so callers that change records by hand between
// passes always get the plain result. Debug builds check the invariant at the
// start of every walk of an open lane and stop at the first unit that breaks it.
#ifndef HALVORAN_ACTORS_UNITLANE_H
#define HALVORAN_ACTORS_UNITLANE_H

#include <stdint.h>

#include "actors/unit.h"

enum { LANE_WORDS = UNIT_COUNT / 64, LANE_SIDES = 3 };
enum { WALK_ANY_TEAM = -1 };

// One walk over the pool: the active units of a team (or of every team), live
// ones only unless asked, optionally only those near a point.
struct UnitWalk {
    int team;         // the team walked, or WALK_ANY_TEAM
    int live;         // 1: live units only; 0: every active unit
    int span;         // 1: only units whose copied position lies in [lo, hi] x [zlo, zhi]
    int next;         // the next pool index to look at
    float x, z, reach;  // the centre (z not a number: unknown) and reach of a near walk
    int bodies;       // 1: the reach is to bodies (the lane's body bound is added)
    float depth;      // how deep a box walk reaches from z to a body; < 0 any depth
    float laneReach, laneDepth;  // the body bounds its span was chosen with
    float lo, hi;     // a near walk passes over units whose x lies outside [lo, hi]
    float zlo, zhi;   // ... or whose z lies outside [zlo, zhi]
    double nearest;   // a narrowed walk passes over units this far or farther; < 0 none
    int recover;      // 1: the span follows the narrowed reach from the next word on
    uint64_t bits;    // the covered bits of word `word` as of lane change `stamp`
    int word;
    uint32_t stamp;
};

// ------------------------------------------------------------------ lane upkeep
void OpenUnitLane();              // a searching pass starts (the outermost rebuilds)
void CloseUnitLane();             // ... and ends
int  IsUnitLaneOpen();
void SetUnitLane(const Unit* u);  // the unit was made, placed or moved (no-op when closed)
void ClearUnitLane(const Unit* u);  // the record is freed (no-op when closed)
int  CheckUnitLane();             // index of the first unit breaking the invariant, or -1

// ------------------------------------------------------------------ walks
void  StartUnitWalk(UnitWalk* w, int team, int live);  // anywhere on the lane
// Live units whose body may come within `reach` of x along the lane (box tests).
void  StartUnitWalkNear(UnitWalk* w, int team, float x, float reach);
// ... from the object, a box test reaching `depth` from its z to a body's box (the
// lane's body bound is added; negative: any depth).
void  StartUnitWalkNearObj(UnitWalk* w, int team, const GameObj* at, float reach, float depth);
// Live units whose point may lie within `reach` of the object's point (distance
// tests on x and z); the whole pool when its z is not a finite number.
void  StartUnitWalkWithin(UnitWalk* w, int team, const GameObj* at, float reach);
Unit* NextUnitWalk(UnitWalk* w);  // the next unit in pool order, or null
// A nearest-first search that has found a unit at distance d (GetDistance of the
// points) needs no unit at d or farther from the centre: the rest of the walk
// passes over them, telling them by the lane's copy of each unit's position.
void  NarrowUnitWalk(UnitWalk* w, double reach);

// Half-width along x of the hit boxes an attack frame tests (the reach of IsAttObj
// from the attacker's position), and of the body box (IsColObj); the half-depths
// in z of the same boxes, for the depth of a box walk.
float GetHitReach(const GameObj* o);
float GetBodyReach(const GameObj* o);
float GetHitDepth(const GameObj* o);
float GetBodyDepth(const GameObj* o);

#endif
