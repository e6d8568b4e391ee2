// unitai.cpp - the decision functions of the enemies and of the player's side,
// and the three area effects (healing, attack aura, taunt).
#include "actors/unitai.h"

#include <math.h>

#include "actors/avatar.h"
#include "actors/behaviour.h"
#include "actors/motion.h"
#include "actors/player.h"
#include "actors/unit.h"
#include "actors/unitlane.h"
#include "battle/effect.h"
#include "battle/stage.h"
#include "battle/tower.h"
#include "host/gamestate.h"
#include "host/host.h"
#include "progression/champmenu.h"
#include "progression/progress.h"
#include "world/map.h"

namespace {
enum { FX_HEAL = 57, FX_SURFACE = 68 };
enum { LEAP_FRAMES = 128, LEAP_SPEED = 12, LEAP_RISE = -24, LEAP_REACH = 120 };
enum { CHARGE_SPEED = 4, CHARGE_DEPTH = 8, BURROW_SPEED = 4, BURROW_REACH = 96 };
enum { GATE_HEAL = 25, MOPUP_RADIUS = 480, TROOP_MIN_RADIUS = 160 };

// Because dir is 2 or -2, a velocity written as dir times a speed is twice that speed.
// BURROW_SPEED 4 moves a left-facing unit at vx -8.
void FaceLeft(GameObj* o) {
    o->dir = -2;
    o->flip = 0;
}

void FaceRight(GameObj* o) {
    o->dir = 2;
    o->flip = 1;
}

// Clears only the ground velocity; vy is left alone, so a unit in the air keeps its vertical
// motion.
void StandStill(Avatar* a) {
    SetAction(a, ACT_STAND);
    a->obj.vx = a->obj.vz = 0;
}

int IsLeaper(int kind) { return kind >= KIND_LEAPER_FIRST && kind <= KIND_LEAPER_LAST; }

int IsChampionAvt(const Avatar* a) { return a && pm.champion && a == &pm.champion->avt; }

// Measured on the ground plane from x and z; the height y plays no part, so an airborne unit is as
// near as its spot on the ground.
double Distance(const GameObj* a, const GameObj* b) { return GetDistance(a->x, a->z, b->x, b->z); }

// ---- Can an area effect reach this unit: live, present, seen and not charmed.
int IsAreaReachable(const Unit* u) {
    // Life is not tested here, so callers check hp themselves.
    return u->active && u->live && !u->hidden && !u->underground && !u->inFog &&
           u->avt.abnormal != ABNORMAL_CHARM;
}
}  // namespace

// ==================================================================== enemy side
// ---- AI_Enemy: the ordinary enemy; bosses and burrowers have their own rules.
void AI_Enemy(Unit* u) {
    if (!u) return;
    Avatar* a = &u->avt;
    GameObj* o = &a->obj;
    // Nothing below runs during a leap, so the dashFrames countdown also pauses until the unit is
    // down.
    if (IsLeaper(a->kind) && o->vy != 0 && o->y != swTY) return;  // in mid-leap
    if (u->underground) {
        AI_Enemy_Under(u);
        return;
    }
    if (u->boss) {
        // In a champion battle the boss makes no decisions until frontLineX has reached swMapW.
        if (stBattle.battleType == BATTLE_CHAMPION && stBattle.frontLineX < swMapW) return;
        AI_Enemy_Boss(u);
        return;
    }
    if (a->abnormal == ABNORMAL_STUN || a->hp <= 0) return;
    // Set again on each mop-up frame, so whatever state the action logic left behind is turned
    // back into a retreat. Bosses and underground burrowers have already returned above.
    if (stBattle.battlePhase == PHASE_MOPUP) {
        u->aiMode = AIMODE_RETREAT;
        a->aiState = AISTATE_RUSH;
    }
    // The link blocks all other decisions. Even on the frame where the held avatar dies the
    // function returns, so targeting resumes one frame later.
    if (u->linkAvt) {  // holding a charmed foe
        if (u->linkAvt->hp <= 0) {
            u->linkAvt = nullptr;
            FaceLeft(o);
        }
        return;
    }

    // A range of 100 searches 200 units around, or 300 in championMode. An infinity battle
    // replaces this with the whole map width.
    int r = Trunc(a->range * (stBattle.championMode ? 3 : 2));
    if (stBattle.battleType == BATTLE_INFINITY) r = swMapW;

    // Target: dropped when wrong side, dead, or (defense and attack) out of reach;
    // a dropped target is replaced on the next frame.
    Avatar* t = u->targetAvt;
    // Team 1 is this unit's own side, so a target now on that team must not be struck. Outside
    // defense and attack battles distance alone does not drop a target here.
    if (t) {
        if (t->team == 1) {
            u->targetAvt = nullptr;
        } else if (t->hp <= 0) {
            u->targetAvt = nullptr;
            FaceLeft(o);
        } else if ((stBattle.battleType == BATTLE_DEFENSE || stBattle.battleType == BATTLE_ATTACK) &&
                   !IsUnitTarRange(o, &t->obj, r)) {
            u->targetAvt = nullptr;
        }
    } else {
        u->targetAvt = SearchTargetUnitAvt(0, o, r);
    }

    // Runs after the normal search so that a living taunter on the other side overrides its
    // result. Reach is not tested: the taunt holds until the taunter dies or changes side.
    if (u->tauntAvt) {
        if (u->tauntAvt->team == 1) {
            u->tauntAvt = nullptr;
        } else if (u->tauntAvt->hp <= 0) {
            u->tauntAvt = nullptr;
            FaceLeft(o);
        } else {
            u->targetAvt = u->tauntAvt;
        }
    }

    AI_Avt(a, u->targetAvt, u->aiMode);

    // Re-arms a leap once its 128 frames have run down. A charger sets dashOn but leaves
    // dashFrames at 0, so this countdown never clears its flag and the charge is not repeated from
    // here.
    if (u->dashOn == 1 && u->dashFrames != 0) {
        if (--u->dashFrames == 0) u->dashOn = u->dashFrames = 0;
    }

    if (IsLeaper(a->kind)) {
        if (stBattle.battleType == BATTLE_CHAMPION || stBattle.battleType == BATTLE_INFINITY) {
            // Roaming wolves leap at the nearest foe in a wide circle.
            u->targetAvt = SearchTargetUnitAvt(0, o, 4 * r);
            Avatar* f = u->targetAvt;
            // dashOn must be 0, so a second leap waits for the countdown above even when a foe
            // stays within 120 units.
            if (f && Distance(o, &f->obj) < LEAP_REACH && u->dashOn == 0) {
                u->dashFrames = LEAP_FRAMES;
                u->dashOn = 1;
                SetAction(a, ACT_WALK);
                // Sine feeds x and cosine feeds z, so the two parts combine to a ground speed of
                // 12 whatever the direction.
                double ang = GetRadian(o->x, o->z, f->obj.x, f->obj.z);
                o->vx = (float)(sin(ang) * LEAP_SPEED);
                o->vz = (float)(cos(ang) * LEAP_SPEED);
                o->vy = LEAP_RISE;
                return;
            }
        } else if (a->action == ACT_ATTACK && u->dashOn == 0) {
            // Marching wolves leap over an ordinary troop instead of striking it.
            Avatar* f = u->targetAvt;
            // A missing target counts as an ordinary troop and also starts the leap. Against a
            // hero or the champion the code falls through to the normal strike below.
            if (!f || (f->unitClass != UCLASS_HERO && !IsChampionAvt(f))) {
                u->dashOn = 1;
                u->dashFrames = LEAP_FRAMES;
                // Replacing the attack action and returning keeps the strike from starting. The
                // leap then runs along x at dir times 12, that is 24 units a frame.
                SetAction(a, ACT_WALK);
                o->vx = o->dir * LEAP_SPEED;
                o->vy = LEAP_RISE;
                return;
            }
        }
    }

    if (a->action == ACT_ATTACK) {
        // The charge is added to the strike, not a replacement: the skill below is still used on
        // the same frame. vx becomes 8 or -8.
        if ((a->kind == KIND_CHARGER_A || a->kind == KIND_CHARGER_B) && u->dashOn == 0) {
            u->dashOn = 1;
            o->vx = o->dir * CHARGE_SPEED;
            // Without a target the charger steers for the middle of the lane. A unit at z 150 with
            // a target at z 100 gets vz -8; an equal depth gives +8.
            float tz = u->targetAvt ? u->targetAvt->obj.z : (float)(stBattle.laneHeight / 2);
            o->vz = tz < o->z ? -CHARGE_DEPTH : CHARGE_DEPTH;
        }
        // A negative skillNo means there is no skill to use, so the attack is cancelled.
        if (a->skillNo < 0)
            SetAction(a, ACT_STAND);
        else
            UseUnitSkill(u, a->skillNo, 0);
    }
}

// ---- AI_Enemy_Boss: keeps a living target however far it goes; in an attack
// battle a boss below 30 % life retreats, and fights again at its gate.
void AI_Enemy_Boss(Unit* u) {
    if (!u) return;
    Avatar* a = &u->avt;
    GameObj* o = &a->obj;
    if (a->abnormal == ABNORMAL_STUN || a->hp <= 0) return;
    int r = Trunc(a->range * 3);
    if (stBattle.battleType == BATTLE_INFINITY) r = swMapW;

    // The search comes first, so a target found on this frame passes through the same side and
    // life tests. tauntAvt is not read here, so a taunt does not change a boss's target.
    if (!u->targetAvt) u->targetAvt = SearchTargetUnitAvt(0, o, r);
    if (u->targetAvt && u->targetAvt->team == 1) {
        u->targetAvt = nullptr;
    } else if (u->targetAvt && u->targetAvt->hp <= 0) {
        u->targetAvt = nullptr;
        FaceLeft(o);
    }

    if (stBattle.battleType == BATTLE_ATTACK) {
        // The gate test comes before the life test, so a boss at its gate fights on even when
        // nearly dead. With maxHp 1000 the retreat starts below 300, and the mode then stays until
        // the gate is reached.
        if (CheckInBaseTower(a, 1)) {
            u->aiMode = AIMODE_FREE;
        } else if (a->hp < a->maxHp * 0.3) {
            // State and counter are reset only on entering the retreat; doing it each frame would
            // keep restarting the counter.
            if (u->aiMode != AIMODE_RETREAT) {
                u->aiMode = AIMODE_RETREAT;
                a->aiState = AISTATE_RUSH;
                a->aiCounter = 0;
            }
            u->targetAvt = nullptr;
        }
    }

    AI_Avt(a, u->targetAvt, u->aiMode);
    if (a->action == ACT_ATTACK) UseUnitSkill(u, a->skillNo, 0);
}

// ---- AI_Enemy_Under: a burrower passes ordinary troops by; the champion, a hero or
// a flag in reach makes it surface after attSpd frames.
void AI_Enemy_Under(Unit* u) {
    if (!u) return;
    Avatar* a = &u->avt;
    GameObj* o = &a->obj;
    const GameObj* goal = nullptr;
    // A range of 60 is raised to 96, while 150 stays 150. The tower search below uses the plain
    // range without this minimum.
    int reach = Trunc(a->range) > BURROW_REACH ? Trunc(a->range) : BURROW_REACH;
    Avatar* f = SearchAttackUnitAvt(0, o, reach);
    // Only the nearest attackable foe is judged. While that is an ordinary troop, goal stays null
    // and towers are not looked for, so the burrower moves on beneath it.
    if (f) {
        if (IsChampionAvt(f) || f->unitClass == UCLASS_HERO) goal = &f->obj;
    } else {
        Tower* t = GetCloseTower(0, o, Trunc(a->range));
        if (t && t->db.type != TOWER_SPOT) goal = &t->obj;
    }

    if (a->aiState == AISTATE_FREE) {
        if (goal) {
            // With attSpd 30 the unit surfaces on the 30th counted frame. If the goal is lost, the
            // walking branch below sets the count back to 0.
            a->aiCounter++;
            if (a->aiCounter >= a->attSpd) {
                u->underground = 0;
                SetFX(FX_SURFACE, FXLAYER_OVER, 0, 0, o->flip, o);
                a->aiState = AISTATE_ENGAGED;
                a->aiCounter = (int8_t)Trunc(a->attSpd);
                StandStill(a);
                a->homeX = 0;
            }
        } else {
            if (a->team == 1)
                FaceLeft(o);
            else
                FaceRight(o);
            if (a->action <= 2) {
                o->vx = o->dir * BURROW_SPEED;
                o->vz = 0;
                SetAction(a, ACT_WALK);
                a->aiCounter = 0;
            } else if (a->action <= 5) {
                // A burrower still moving keeps its full speed; one that has come to a halt is put
                // back into the standing action.
                if (o->vx != 0 || o->vz != 0)
                    o->vx = o->dir * BURROW_SPEED;
                else
                    SetAction(a, ACT_STAND);
            }
        }
    }
    // Any action numbered above 26 also ends the burrowing, without the counter or the surfacing
    // effect.
    if (a->action > 26) u->underground = 0;
}

// ==================================================================== player side
// ---- AI_Unit: by troop class; the champion is steered by AI_Player.
void AI_Unit(Unit* u) {
    if (!u) return;
    Avatar* a = &u->avt;
    GameObj* o = &a->obj;
    if (a->abnormal == ABNORMAL_STUN || a->hp <= 0) return;
    // Placed after the stun and life test, so the champion is not steered from here while stunned
    // or dead.
    if (u == pm.champion) {
        AI_Player();
        return;
    }
    // A range of 70 gives 140 and is raised to 160; a range of 100 gives 200. Mop-up replaces
    // either with 480.
    int r = Trunc(2 * a->range);
    if (r < TROOP_MIN_RADIUS) r = TROOP_MIN_RADIUS;
    if (stBattle.battlePhase == PHASE_MOPUP) r = MOPUP_RADIUS;

    switch (a->unitClass) {
    case UCLASS_HERO:
        // Heroes return without reaching the common ending; AI_Unit_Hero starts its own strikes.
        if (a->kind == HERO_KIND_HEALER)
            AI_Unit_Support(u);
        else
            AI_Unit_Hero(u);
        return;
    case UCLASS_MARCHER:  // walks right, striking without pause
        FaceRight(o);
        if (a->action <= 3) {
            UseUnitSkill(u, a->skillNo, 0);
            // The 0.5 cancels the 2 in dir, so a speed of 3 gives vx 3.
            o->vx = a->speed * o->dir * 0.5f;
        }
        return;
    case UCLASS_SUPPORT:
        AI_Unit_Support(u);
        break;
    // Casters choose no target here and go straight to the common ending, which acts only if their
    // action is already an attack.
    case UCLASS_CASTER:
        break;
    default: {  // ordinary troops
        Avatar* t = u->targetAvt;
        // Losing the target halts the troop, so it does not drift on with its old velocity if the
        // search below finds nobody.
        if (t && (t->team == 0 || t->hp <= 0 || !IsUnitTarRange(o, &t->obj, r))) {
            u->targetAvt = nullptr;
            StandStill(a);
        }
        // Searched every frame, unlike in AI_Enemy, so a nearer foe takes over at once.
        u->targetAvt = SearchTargetUnitAvt(1, o, r);
        if (u->tauntAvt) {
            if (u->tauntAvt->team == 0) {
                u->tauntAvt = nullptr;
            } else if (u->tauntAvt->hp <= 0) {
                u->tauntAvt = nullptr;
                FaceRight(o);
            } else {
                u->targetAvt = u->tauntAvt;
            }
        }
        u->aiMode = AIMODE_ENGAGE;
        AI_Avt(a, u->targetAvt, AIMODE_ENGAGE);
        break;
    }
    }

    // Common ending: start the strike the action logic asked for.
    if (g.gameState == GS_HEROMENU && a->kind == HERO_KIND_HEALER && u->unitCooldown == 0 &&
        a->action == ACT_STAND && a->aiCounter > 2)
        SetAction(a, ACT_ATTACK);
    // A non-zero skillNo is cast at the troops' skill level. With skillNo 0 the hero menu shows
    // the previewed skill at level 1 once the cooldown is 0; otherwise skill 0 is used at level 0.
    if (a->action == ACT_ATTACK) {
        if (a->skillNo != 0)
            UseUnitSkill(u, a->skillNo, dtm.troopSkillLevel);
        else if (g.gameState == GS_HEROMENU && u->unitCooldown == 0)
            UseUnitSkill(u, GetPreviewSkillPointer(), 1);
        else
            UseUnitSkill(u, 0, 0);
    }
}

// ---- AI_Unit_Hero: hero troops fight the nearest foe; the gate heals them, the
// taunter draws foes at the start of a strike, the aura bearer buffs each second.
void AI_Unit_Hero(Unit* u) {
    if (!u) return;
    Avatar* a = &u->avt;
    GameObj* o = &a->obj;
    if (a->abnormal == ABNORMAL_STUN || a->hp <= 0) return;
    if (u->targetAvt && u->targetAvt->team == 0) {
        u->targetAvt = nullptr;
    } else if (u->targetAvt && u->targetAvt->hp <= 0) {
        u->targetAvt = nullptr;
        StandStill(a);
    }
    // Replaces the target on every frame, so the lasting effect of the tests above is the halt
    // after a target's death.
    u->targetAvt = SearchTargetUnitAvt(1, o, Trunc(2 * a->range));
    u->aiMode = AIMODE_ENGAGE;
    if (a->newSecond && CheckInBaseTower(a, 0)) AddAvtHP(a, GATE_HEAL);

    AI_Avt(a, u->targetAvt, u->aiMode);

    if (a->action == ACT_ATTACK) {
        UseUnitSkill(u, a->skillNo, 0);
        // Needs an attack and the first frame of a second together, so a strike taunts at most
        // once per second. A range of 50 draws foes within 200.
        if (a->kind == HERO_KIND_TAUNTER && a->newSecond) FuryCloseAvt(a->team, a, Trunc(4 * a->range));
    }
    // Outside the attack test, so the aura also works while its bearer walks or stands.
    if (a->kind == HERO_KIND_AURA && a->newSecond) AddAttCloseAvt(a);
}

// ---- AI_Unit_Support: the healer goes to the nearest wounded ally, else fights a
// foe within its range, else follows the champion; it heals around it each second.
void AI_Unit_Support(Unit* u) {
    if (!u) return;
    Avatar* a = &u->avt;
    GameObj* o = &a->obj;
    if (a->abnormal == ABNORMAL_STUN || a->hp <= 0) return;
    // Wounded allies are sought four times as far as foes: with range 80, up to 320 against 80.
    Avatar* t = SearchWeakUnitAvt(0, o, Trunc(4 * a->range), 0);
    int mode = AIMODE_FOLLOW;
    if (!t) {
        t = SearchTargetUnitAvt(1, o, Trunc(a->range));
        mode = AIMODE_ENGAGE;
        if (!t) {
            mode = AIMODE_FOLLOW;
            t = pm.champion ? &pm.champion->avt : nullptr;
        }
    }
    u->targetAvt = t;
    u->aiMode = mode;
    AI_Avt(a, t, mode);
    // In follow mode the target is an ally or the champion. It is cleared once AI_Avt has used it,
    // so that a friend is not left recorded as the avatar to fight.
    if (mode == AIMODE_FOLLOW) u->targetAvt = nullptr;
    // The amount is rolled once per call, so every ally healed in that second gets the same.
    // Passing the healer's own object leaves the healer out.
    if (a->newSecond) HealCloseAvt(a->team, o, Trunc(a->range), Rand(Trunc(a->attMin), Trunc(a->attMax)));
}

// ==================================================================== area effects
void HealCloseAvt(int team, const GameObj* obj, int radius, int amount) {
    if (!obj) return;
    UnitWalk w;
    StartUnitWalkWithin(&w, team, obj, (float)radius);
    while (Unit* u = NextUnitWalk(&w)) {
        Avatar* a = &u->avt;
        if (&a->obj == obj) continue;
        // Dead units are not brought back, and those at full life show no glow or effect.
        if (!(a->hp > 0 && a->hp < a->maxHp)) continue;
        if (u->hidden || u->underground || u->inFog || a->abnormal == ABNORMAL_CHARM) continue;
        if (Distance(obj, &a->obj) >= radius) continue;
        AddAvtHP(a, (float)amount);
        a->hitGamma = 2;
        // Height and depth are added into one vertical position, and the roll lifts the effect by
        // up to 32 so that several do not line up.
        SetFX(FX_HEAL, FXLAYER_OVER, (int)a->obj.x, (int)(a->obj.y + a->obj.z) - Rand(0, 32), 0,
              nullptr);
    }
}

void AddAttCloseAvt(Avatar* src) {
    if (!src) return;
    // One roll is shared by all allies buffed in this call.
    int v = Rand(Trunc(src->attMin), Trunc(src->attMax));
    UnitWalk w;
    StartUnitWalkWithin(&w, src->team, &src->obj, (float)Trunc(src->range));
    while (Unit* u = NextUnitWalk(&w)) {
        Avatar* a = &u->avt;
        if (a == src || a->hp <= 0 || !IsAreaReachable(u)) continue;
        if (Distance(&src->obj, &a->obj) >= Trunc(src->range)) continue;
        SetAvtBuff(a, BUFFK_ATT, v, 0);
        // Set inside the loop, so the source glows only if at least one ally received the buff.
        src->hitGamma = 2;
    }
}

void FuryCloseAvt(int team, Avatar* src, int radius) {
    if (!src) return;
    UnitWalk w;
    StartUnitWalkWithin(&w, WALK_ANY_TEAM, &src->obj, (float)radius);
    while (Unit* u = NextUnitWalk(&w)) {
        Avatar* a = &u->avt;
        // The walk covers both sides, so units of the given team are filtered out here.
        if (a->team == team || a->hp <= 0 || !IsAreaReachable(u)) continue;
        if (Distance(&src->obj, &a->obj) >= radius) continue;
        // A later taunt overwrites an earlier one. The pointer stays set until AI_Enemy or AI_Unit
        // finds the taunter dead or on its own side.
        u->tauntAvt = src;
        src->hitGamma = 2;
    }
}
