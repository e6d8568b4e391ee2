// behaviour.h - the action logic, movement step and painting shared by every avatar.
//
// Each frame a unit's decision function (unitai.h, player.h) chooses a target and a
// mode and hands them to AI_Avt, which walks, stands, turns, engages and starts
// the strikes; then the unit update (unit.h) runs MoveAvt (timers, buffs,
// abnormal states, root motion, physics) and steps the animation. DrawAvt paints
// the avatar with its hit flashes. An avatar faces +x when obj.dir is +2.
#ifndef HALVORAN_ACTORS_BEHAVIOUR_H
#define HALVORAN_ACTORS_BEHAVIOUR_H

#include "actors/avatar.h"

// Modes handed to AI_Avt.
enum { AIMODE_FREE = 0, AIMODE_ENGAGE = 1, AIMODE_RETREAT = 2, AIMODE_FOLLOW = 3 };
// aiState values.
enum { AISTATE_FREE = 0, AISTATE_ENGAGED = 1, AISTATE_RUSH = 2 };
// Actions the logic uses (the animation of the same number is shown).
enum {
    ACT_STAND = 0, ACT_STAND_ENGAGED = 1, ACT_WALK = 3, ACT_HIT = 6, ACT_JUMP = 7,
    ACT_FALL = 8, ACT_KNOCK = 9, ACT_DIE = 10, ACT_RUN = 11, ACT_POSE = 13,
    ACT_GETUP = 17, ACT_WOUNDED = 18, ACT_CHANNEL = 19, ACT_STUN = 20, ACT_LYING = 25,
    ACT_ATTACK = 27,
};

void AI_Avt(Avatar* avt, Avatar* targetAvt, int mode);  // the action logic, once per frame
void MoveAvt(Avatar* avt);      // timers, buffs, states, root motion and physics
void DrawAvt(Avatar* avt, int frameId, int mirrored, float scaleX, float scaleY);  // paint

#endif
