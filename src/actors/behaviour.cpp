// behaviour.cpp - the shared action logic, the movement step and the painter.
//
// AI_Avt runs in four stages each frame: the endless flee rule and the retreat,
// the target (a foe in attack reach, else the nearest attackable foe, else a
// tower), engaging it, then either moving (free or following) or fighting
// (engaged). Positions are world pixels: x along the field, z the depth.
#include "actors/behaviour.h"

#include <math.h>
#include <stdint.h>

#include "actors/motion.h"
#include "actors/player.h"
#include "actors/unit.h"
#include "actors/unitlane.h"
#include "battle/effect.h"
#include "battle/magic.h"
#include "battle/stage.h"
#include "battle/tower.h"
#include "graphics/draw.h"
#include "host/host.h"
#include "world/camera.h"
#include "world/map.h"

namespace {
enum { TEAM_ENEMY = 1 };
enum { FX_CHANNEL = 16, GETUP_FRAMES = 16 };
// A skill whose no-magic-on-hit byte is set releases its magic only through the
// skill's start, not on its hit frames.
enum { SKILL_NO_MAGIC_ON_HIT = 21 };

// Action numbers are laid out in ranges: 0 to 2 stand and 3 to 5 walk. Code elsewhere in the file
// compares against 5 for the same reason, so a new action number has to respect these limits.
int IsStanding(const Avatar* a) { return a->action <= 2; }
int IsWalking(const Avatar* a) { return a->action >= 3 && a->action <= 5; }

// Callers pass -2 or 2, and the size matters as well as the sign, because the direction is later
// used as a factor in speeds: spd * dir * 0.5 is full speed and spd * dir / 4 is half speed.
void Face(Avatar* a, int dir) {
    a->obj.dir = (float)dir;
    a->obj.flip = dir > 0 ? 1 : 0;
}

// Only the flat speeds are cleared; vy is left alone.
void Stop(Avatar* a) {
    SetAction(a, ACT_STAND);
    a->obj.vx = a->obj.vz = 0;
}

// ---- the endless flee rule: a weaker enemy close to the champion may run away.
void RunFleeRule(Avatar* a) {
    Unit* c = pm.champion;
    if (!c || !c->active) return;
    GameObj* o = &a->obj;
    float dx = fabsf(o->x - c->avt.obj.x);
    // Two thirds of the attack range: with range 24 the champion has to be closer than 16 pixels
    // for flight to start, and flight ends once it is 16 or more away.
    float near = 2 * a->range / 3;
    if (a->aiState == AISTATE_ENGAGED) {
        // Flight starts with about a one in ten chance per frame, and only more than 156 pixels
        // from either end. It ends at 128, and the gap keeps a runner from stopping on the spot
        // where it started.
        if (a->hp < c->avt.hp && Rand(0, 100) <= 9 && dx < near && o->x > 156 && o->x < swMapW - 156)
            a->aiState = AISTATE_RUSH;
    } else if (a->aiState == AISTATE_RUSH) {
        if (dx >= near || o->x <= 128 || o->x >= swMapW - 128 ||
            (a->aiCounter > 8 && Rand(0, 100) <= 49))
            a->aiState = AISTATE_FREE;
    }
}

// ---- step 4: the attack target; *inReach tells whether T itself is in reach.
GameObj* FindTarget(Avatar* a, Avatar* T, int mode, int* inReach) {
    GameObj* o = &a->obj;
    int r = Trunc(a->range);
    // The side decides how T is treated: the player's side drops a T that stands beyond the map's
    // right edge and finds no target at all while retreating.
    int enemy = a->team == TEAM_ENEMY;
    int charmed = a->abnormal == ABNORMAL_CHARM;
    GameObj* target = nullptr;
    *inReach = 0;
    if (!enemy && mode == AIMODE_RETREAT) return nullptr;
    if (!enemy && T && T->obj.x >= swMapW) T = nullptr;
    if (T && IsUnitAttRange(o, &T->obj, r)) {
        target = &T->obj;
        *inReach = 1;
        // A player's unit of a nonzero class settles for T. Class 0 and enemies go on to the
        // search below, where a nearer find may replace T while inReach stays 1.
        if (!enemy && a->unitClass != 0) return target;
    }
    // Charm swaps the side that is searched: a charmed enemy (team 1) looks for team 1, a charmed
    // friend for team 0.
    int foe = enemy ? (charmed ? 1 : 0) : (charmed ? 0 : 1);
    Avatar* near = SearchAttackUnitAvt(foe, o, r);
    if (near) target = &near->obj;
    // Towers are a last resort, considered only when no unit was found in reach.
    if (!target) {
        Tower* t = GetCloseTower(foe, o, r);
        if (t) target = &t->obj;
    }
    return target;
}

// ---- 6a: walk towards a T that is not in reach yet.
void HeadFor(Avatar* a, const Avatar* T, float spd) {
    GameObj* o = &a->obj;
    const GameObj* t = &T->obj;
    // The angle is measured from the z axis, hence sine for x and cosine for z.
    double ang = GetRadian(o->x, o->z, t->x, t->z);
    o->vx = (float)(sin(ang) * spd);
    o->vz = (float)(cos(ang) * spd);
    if (IsStanding(a) && (o->vx != 0 || o->vz != 0)) {
        SetAction(a, ACT_WALK);
        a->aiCounter = 0;
    }
    if (!IsWalking(a)) return;
    if (o->vx != 0) {
        // The 8 pixel margin on both sides keeps the body from flipping back and forth when it is
        // almost level with T.
        if (o->x > t->x + 8) Face(a, -2);
        else if (o->x < t->x - 8) Face(a, 2);
    }
    // A step that would pass T is dropped, not shortened: at x 100 with vx 5 and T at 103 the body
    // stays at 100. Each axis is handled alone, so the other may still move.
    if ((o->vx > 0 && o->x + o->vx > t->x) || (o->vx < 0 && o->x + o->vx < t->x)) o->vx = 0;
    if ((o->vz > 0 && o->z + o->vz > t->z) || (o->vz < 0 && o->z + o->vz < t->z)) o->vz = 0;
    if ((o->vx < 0 && o->x + o->vx <= 32) || (o->vx > 0 && o->x + o->vx >= swMapW)) o->vx = 0;
    if ((o->vz < 0 && o->z + o->vz <= 0) || (o->vz > 0 && o->z + o->vz >= stBattle.laneHeight))
        o->vz = 0;
    if (o->vx == 0 && o->vz == 0) SetAction(a, ACT_STAND);
}

// Depth towards homeZ: a step past it ends on it; a step away from it turns back.
void KeepHomeDepth(Avatar* a) {
    GameObj* o = &a->obj;
    float home = (float)a->homeZ;
    if (o->vz == 0) return;
    int away = o->vz > 0 ? o->z > home : o->z < home;
    // Moving away only reverses the speed; the approach is judged again on the next frame.
    if (away) {
        o->vz = -o->vz;
    } else if (o->z == home || (o->vz > 0 ? o->z + o->vz > home : o->z + o->vz < home)) {
        // With home 60, z 57 and vz 4 the step would reach 61, so z is set to 60. The position is
        // written directly here, so the unit's lane is set again afterwards.
        o->z = home;
        o->vz = 0;
        SetUnitLane(GetUnitFromAvt(a));
    }
}

// ---- 6b: walking with no T. 1 when the logic ends for this frame.
int WalkFree(Avatar* a, float spd) {
    GameObj* o = &a->obj;
    if (a->team != TEAM_ENEMY) {
        // Troops halt one attack range short of the front line: a line at 400 and range 24 give
        // 376.
        float line = (float)stBattle.frontLineX - a->range;
        if ((o->vx > 0 && o->x > line) || (o->vx < 0 && o->x < line)) {
            Stop(a);
            // Starting the count at 4 skips the standing pause, so StartFromStand picks a new
            // direction on the next frame. This is the case where the line has moved behind a
            // walking troop.
            a->aiCounter = 4;
            return 1;
        }
        if ((o->vx > 0 && o->x + o->vx > line) || (o->vx < 0 && o->x + o->vx < line)) {
            o->x = line;
            o->vx = 0;
            SetUnitLane(GetUnitFromAvt(a));
        }
        KeepHomeDepth(a);
        if (o->vx == 0 && o->vz == 0) SetAction(a, ACT_STAND);
        return 0;
    }
    int type = stBattle.battleType;
    if (type == BATTLE_CHAMPION || type == BATTLE_INFINITY) {
        if (o->z <= 0 || o->z >= stBattle.laneHeight) o->vz = -o->vz;
        // Roaming enemies are kept in a band from 480 pixels before the front line up to the line
        // itself, and are turned inward at half speed at its ends.
        if (o->x <= 0 || o->x <= stBattle.frontLineX - 480) {
            Face(a, 2);
            o->vx = spd / 2;
        } else if (o->x >= stBattle.frontLineX) {
            Face(a, -2);
            o->vx = -spd / 2;
        }
        a->aiCounter++;
        // The limit is drawn anew each frame, so a walk may end from count 24 on and has ended by
        // 47.
        if (a->aiCounter >= Rand(24, 48)) {
            SetAction(a, ACT_STAND);
            a->aiCounter = 0;
        }
        return 0;
    }
    KeepHomeDepth(a);
    if (o->vx == 0 && o->vz == 0) SetAction(a, ACT_STAND);
    return 0;
}

// ---- 6c: standing with no T: troops move up to the front line, enemies march on
// the gate or roam.
void StartFromStand(Avatar* a, float spd) {
    GameObj* o = &a->obj;
    a->aiCounter++;
    // The first three frames of standing do nothing, which leaves a short pause between walks.
    if (a->aiCounter <= 3) return;
    if (a->team != TEAM_ENEMY) {
        float line = (float)stBattle.frontLineX - a->range;
        if (o->x < line) {
            Face(a, 2);
            o->vx = o->x + spd >= line ? 0 : spd;
        } else if (o->x > line) {
            // Stepping back is done at half speed while still facing right, towards the enemy's
            // side.
            Face(a, 2);
            o->vx = o->x - spd / 2 < line ? 0 : -spd / 2;
        }
        if (o->z < a->homeZ) o->vz = spd / 2;
        else if (o->z > a->homeZ) o->vz = -spd / 2;
        if (o->vx != 0 || o->vz != 0) {
            SetAction(a, ACT_WALK);
            a->aiCounter = 0;
        }
        return;
    }
    int type = stBattle.battleType;
    if (type == BATTLE_DEFENSE || type == BATTLE_ATTACK) {
        Face(a, -2);
        o->vx = -spd;
        o->vz = 0;
    } else {
        Face(a, Rand(0, 2) == 0 ? -2 : 2);
        if (Rand(0, 2) == 0) {
            o->vx = spd * o->dir / 4;
            o->vz = 0;
        } else {
            o->vx = 0;
            o->vz = Rand(0, 2) == 0 ? spd / 4 : -spd / 4;
        }
    }
    SetAction(a, ACT_WALK);
    a->aiCounter = 0;
}

// ---- step 7: engaged. Face the target, snap back home, count ticks to a strike.
void Fight(Avatar* a, const GameObj* target) {
    GameObj* o = &a->obj;
    // Without a target the fight ends, but a pending homeX is still applied and cleared so that it
    // cannot move the body later. Zero in homeX means nothing is pending.
    if (!target) {
        a->aiState = AISTATE_FREE;
        a->aiCounter = 0;
        if (a->homeX) {
            o->x = (float)a->homeX;
            a->homeX = 0;
            SetUnitLane(GetUnitFromAvt(a));
        }
        return;
    }
    if (a->action == ACT_RUN || a->action == 12) {
        SetAction(a, ACT_POSE);
        return;
    }
    if (a->action == ACT_POSE || a->action > 5) return;
    Face(a, o->x > target->x ? -2 : 2);
    if (a->homeX) {
        o->x = (float)a->homeX;
        a->homeX = 0;
        SetUnitLane(GetUnitFromAvt(a));
    }
    if (!IsStanding(a)) Stop(a);
    // newTick is set by MoveAvt, so strikes are counted in battle ticks of 0.2 s and not in
    // frames: an attSpd of 12 gives one strike every 2.4 s.
    if (a->newTick) {
        a->attackTicks++;
        if (a->attackTicks >= a->attSpd && a->action != ACT_ATTACK) {
            a->attackTicks = 0;
            SetAction(a, ACT_ATTACK);
            o->vx = o->vz = 0;
        }
    }
}
}  // namespace

// ---- AI_Avt: see the banner at the top of the file.
void AI_Avt(Avatar* a, Avatar* T, int mode) {
    if (!a) return;
    GameObj* o = &a->obj;
    float spd = a->speed + a->speedBonus;
    int enemy = a->team == TEAM_ENEMY;
    // Cleared before the early returns, so a dead or struck body never keeps a target from an
    // earlier frame.
    a->target = nullptr;
    if (a->hp <= 0) return;
    // Speeds are left untouched here, since MoveAvt still needs them to carry a knocked body
    // through the air.
    if ((a->action >= ACT_HIT && a->action <= ACT_DIE) || a->action == ACT_POSE) return;

    if (enemy && stBattle.battleType == BATTLE_INFINITY) RunFleeRule(a);
    if (enemy && (a->aiState == AISTATE_RUSH || mode == AIMODE_RETREAT)) {
        Face(a, 2);
        if (!IsWalking(a)) SetAction(a, ACT_WALK);
        o->vx = spd * o->dir * 0.5f;
        o->vz = 0;
        a->aiCounter++;
        return;
    }

    int inReach = 0;
    GameObj* target = FindTarget(a, T, mode, &inReach);
    a->target = target;

    if ((a->aiState == AISTATE_FREE || mode == AIMODE_FOLLOW) && target) {
        if (!IsStanding(a)) Stop(a);
        else o->vx = o->vz = 0;
        // A follower stops for a target but never becomes engaged, so it does not reach Fight.
        // Others record their place in homeX and return; Fight puts them back on it from the next
        // frame.
        if (mode != AIMODE_FOLLOW) {
            a->aiState = AISTATE_ENGAGED;
            a->aiCounter = 0;
            int home = Trunc(o->x);
            a->homeX = home < swMapW - 16 ? home : swMapW - 16;
            if (!enemy) a->aiCounter = (int8_t)Trunc(a->attSpd);
            return;
        }
    }

    if (a->aiState == AISTATE_FREE || mode == AIMODE_FOLLOW) {
        // An enemy leaves T alone once it has any target, whereas a following troop keeps walking
        // to T until T itself is in reach, even with another foe at hand.
        int headFor = T && (enemy ? !target : !inReach);
        if (headFor) {
            HeadFor(a, T, spd);
        } else if (!T) {
            if (IsWalking(a) && WalkFree(a, spd)) return;
            if (IsStanding(a)) StartFromStand(a, spd);
        }
        if ((o->vz < 0 && o->z + o->vz <= 0) || (o->vz > 0 && o->z + o->vz >= stBattle.laneHeight))
            o->vz = -o->vz;
    }

    if (a->aiState == AISTATE_ENGAGED && mode != AIMODE_FOLLOW) Fight(a, target);
}

// ---- MoveAvt: clocks and buffs, animation chains into actions, ground rules,
// abnormal state, root motion and boxes, physics, falls and get-up, strikes.
void MoveAvt(Avatar* a) {
    if (!a) return;
    GameObj* o = &a->obj;
    // This flag and newTick hold until the next call. DoAdnormal reads newSecond below for poison
    // damage, so the clocks have to be compared first.
    a->newSecond = stBattle.battleSeconds != a->lastSecond;
    if (a->newSecond) {
        a->lastSecond = stBattle.battleSeconds;
        DoAvtBuffSec(a);
    }
    a->newTick = stBattle.battleTicks != a->lastTick;
    a->lastTick = stBattle.battleTicks;

    // Animations 0 to 2 pull the action back to standing, with 1 as the engaged pose. From 3 to 15
    // the animation leads and the action follows it; higher numbers leave the action as it is.
    if (a->anim <= 2) {
        a->anim = a->action = 0;
        if (a->aiState == AISTATE_ENGAGED) a->anim = 1;
    } else if (a->anim <= 15 && a->anim != a->action) {
        SetAction(a, a->anim);
    }

    int onGround = o->y == (float)swTY;
    if (IsStanding(a) && onGround) o->vx = o->vz = 0;
    if (a->action == ACT_HIT) {
        if (!onGround) {
            SetAction(a, ACT_FALL);
        } else {
            // The push of a blow lasts through the first counted frame, and after that a body on
            // the ground stops sliding.
            a->actionFrame++;
            o->vz = 0;
            if (a->actionFrame > 1) o->vx = 0;
        }
    }

    // Runs before MoveObj so that a stun's stop or a slow's halved speed already counts for this
    // frame's movement.
    DoAdnormal(a);
    UpdateAvtCol(a);
    int landed = MoveObj(o);

    if (a->action == ACT_DIE) o->vx = o->vy = o->vz = 0;
    if (a->action == ACT_CHANNEL) {
        a->actionFrame++;
        if (a->actionFrame % 8 == 0)
            SetFX(FX_CHANNEL, FXLAYER_OVER, Trunc(o->x), Trunc(o->y + o->z) + o->body.y1, o->flip, nullptr);
    }
    if (a->action == ACT_JUMP && a->animFrame == 1 && o->vx == 0) o->vx = -2 * o->dir;
    if (a->action == ACT_FALL && (landed || o->y == (float)swTY)) {
        o->vx = o->vy = o->vz = 0;
        SetAction(a, ACT_GETUP);
        a->actionFrame = 0;
    }
    if (a->anim == ACT_GETUP) {
        if (o->y == (float)swTY) o->vx = o->vy = o->vz = 0;
        // The count stands still while an abnormal state runs, so a body gets up only after the
        // state has ended and 16 free frames have passed.
        if (!a->abnormal && ++a->actionFrame >= GETUP_FRAMES) SetAction(a, ACT_STAND);
    }
    if (a->anim == 0 && a->hp < a->maxHp / 3) a->anim = ACT_WOUNDED;

    if (a->anim >= ACT_ATTACK && o->hitCount > 0) {
        int magic = GetSkillU8(&a->skill, SKILL_MAGIC_TYPE);
        int sound = GetSkillI32(&a->skill, SKILL_SOUND);
        // No target is passed, so MakeAvtMagic searches for one within the caster's range. The
        // skill's own sound is played here only when it makes no magic.
        if (magic && GetSkillU8(&a->skill, SKILL_NO_MAGIC_ON_HIT) == 0) MakeAvtMagic(a->team, a, nullptr);
        if (!magic && sound) PlayFXSoundRound(sound, Trunc(o->x), Trunc(o->z));
    }

    float top = (float)(stBattle.laneHeight - 8);
    if (o->z > top) o->z = top;
    // Applied last, so 8 wins if the lane is too low for both limits.
    if (o->z < 8) o->z = 8;
}

// ---- DrawAvt: gamma flashes while hit, the frame, a second additive pass while
// slowed, then the attached effect.
void DrawAvt(Avatar* a, int frameId, int mirrored, float scaleX, float scaleY) {
    if (!a) return;
    GameObj* o = &a->obj;
    float sx = o->x - (float)GetCamX(), sy = o->y + o->z - (float)GetCamY();
    if (a->frameMirror) mirrored = !mirrored;
    int gamma = a->hitGamma;
    if (a->flashA > 0) {
        // The count runs down through changing strengths: 3, 2, 1 give gamma 3, 1, 2. If both
        // flashes run, flashB decides. These counters drop once per drawing, so a second draw in
        // one frame would shorten them.
        gamma = 3 - a->flashA % 3;
        a->flashA--;
    }
    if (a->flashB > 0) {
        gamma = 3 - a->flashB % 3;
        a->flashB--;
    }
    if (a->castGuard > 0) a->castGuard--;
    if (gamma) SetImageGamma(gamma);
    DrawAvtFrame(a, sx, sy, frameId, a->frameFx, mirrored, 0, scaleX, scaleY);
    SetImageGamma(0);
    SetImageAlpha(0);
    if (a->abnormal == ABNORMAL_SLOW) {
        static const uint8_t kSlowTint[3][3] = {{22, 149, 255}, {180, 200, 255}, {255, 156, 60}};
        const uint8_t* c = kSlowTint[swFrame % 3];
        SetImageFX(1);
        SetImageColorRGB(c[0], c[1], c[2]);
        if (Rand(0, 10) <= 2) SetImageGamma(-4);
        DrawAvtFrame(a, sx, sy, frameId, a->frameFx, mirrored, 0, scaleX, scaleY);
        SetImageGamma(0);
        SetImageColor(0);
        SetImageFX(0);
    }
    if (a->hitGamma > 0) a->hitGamma--;
    if (a->fxSlot) {
        // fxSlot holds the index plus 1. It is freed once the effect has ended, so that SetAvtFX
        // starts a new record next time.
        DrawFX(a->fxSlot - 1);
        if (!GetFXLive(a->fxSlot - 1)) a->fxSlot = 0;
    }
}
