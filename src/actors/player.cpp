// player.cpp - the champion: making it, steering it by touch, its combos, slot
// skills and spirit, the target markers, and the distance-scaled battle sound.
#include "actors/player.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include "actors/avatar.h"
#include "actors/behaviour.h"
#include "actors/motion.h"
#include "actors/tables.h"
#include "actors/unit.h"
#include "actors/unitlane.h"
#include "battle/magic.h"
#include "battle/stage.h"
#include "battle/tower.h"
#include "graphics/draw.h"
#include "graphics/sound.h"
#include "host/bridge.h"
#include "host/gamestate.h"
#include "host/host.h"
#include "host/touch.h"
#include "progression/progress.h"
#include "progression/tutorial.h"
#include "resources/motfile.h"
#include "world/camera.h"
#include "world/map.h"

PlayerRecord pm;

namespace {
enum { STAT_LIFE = 0, STAT_ATTACK = 1, STAT_SPIRIT = 2 };  // champion skills raising statistics
enum { CHAMPION_SPEED = 8, WALK_IN_SPEED = 4, ENDLESS_WALK_IN_Z = 80 };
enum { RUN_DISTANCE = 120, FACE_SLACK = 8, FIELD_MARGIN = 32, COMBO_SKILLS = 4, COMBO_FRAMES = 32 };
enum { LANE_TOP_MARGIN = 16, LANE_BOTTOM_MARGIN = 32, AIM_SPEED = 16, SKILL_LOCK = 2 };
enum { SOUND_STEP = 168, SOUND_RUN = 170, SOUND_NEAR = 240, SOUND_FAR = 960 };
enum { HUD_BOTTOM = 54, REVIVE_BLINK = 48, CAST_GUARD = 4 };
enum { PIC_ARROW_UP = 0, PIC_ARROW_LEFT = 1, PIC_ARROW_RIGHT = 2, PIC_ARROW_DOWN = 3,
       PIC_MOVE_MARK = 4, PIC_TARGET_MARK = 5, PIC_FINGER = 6 };
const float kRunFactor = 1.5f;
const float kZoomNormal = 1.0f;


// The tutorial holds the champion while one of its pages waits.
int TutorialHolds() { return IsTutorialWait(); }

// Menus over the field that take the touches: the flag bar, the store, the reward.
int FieldMenuOpen() { return stBattle.towerBarOpen || stBattle.storeOpen || g.rewardOpen; }

void FaceLeft(GameObj* o) {
    o->dir = -2;
    o->flip = 0;
}

void FaceRight(GameObj* o) {
    o->dir = 2;
    o->flip = 1;
}

void StopMoving(GameObj* o) { o->vx = o->vz = 0; }

// ---- A lane y limited to the band the champion may walk.
int ClampLaneY(int y) {
    if (y <= stBattle.laneTop + LANE_TOP_MARGIN - 1) y = stBattle.laneTop + LANE_TOP_MARGIN;
    if (y >= stBattle.laneTop + stBattle.laneHeight - LANE_BOTTOM_MARGIN + 1)
        y = stBattle.laneTop + stBattle.laneHeight - LANE_BOTTOM_MARGIN;
    return y;
}

// ---- Drop a target that is gone: stand still and forget every target.
void DropTargets(Avatar* a) {
    SetAction(a, ACT_STAND);
    StopMoving(&a->obj);
    DelPlayerTar();
}

// ---- Reaching the goal, or an end of the field: stand unless a finger is held.
void ArriveAt(Avatar* a, int gx, int gz, int place) {
    GameObj* o = &a->obj;
    if (pm.touchX == 0 && pm.touchY == 0) SetAction(a, ACT_STAND);
    if (place && pm.hasMoveTarget) {
        o->x = (float)gx;
        o->z = (float)gz;
        SetUnitLane(GetUnitFromAvt(a));
    }
    pm.hasMoveTarget = 0;
    pm.walkX = pm.walkZ = 0;
    StopMoving(o);
}

// Whether this frame's step would reach either end of the field.
int StepReachesFieldEnd(const GameObj* o) {
    float nx = o->x + o->vx;
    return (o->vx < 0 && nx <= FIELD_MARGIN) || (o->vx > 0 && nx >= swMapW - FIELD_MARGIN);
}

// ---- One walking step towards the goal: gait by distance, facing, arrival.
void WalkToGoal(Avatar* a, int gx, int gz) {
    GameObj* o = &a->obj;
    int s = Trunc(a->speed + a->speedBonus);
    double ang = GetRadian(o->x, o->z, gx, gz);
    if (a->action == ACT_RUN) {
        o->vx = (float)(sin(ang) * s * kRunFactor);
        o->vz = (float)(cos(ang) * s * kRunFactor);
    } else {
        o->vx = (float)(sin(ang) * s);
        o->vz = (float)(cos(ang) * s);
        if (a->action <= 2 && (o->vx != 0 || o->vz != 0)) {
            SetAction(a, ACT_WALK);
            a->aiCounter = 0;
        }
    }
    if ((a->action >= ACT_WALK && a->action <= 5) || a->action == ACT_RUN) {
        double d = GetDistance(o->x, o->z, gx, gz);
        if (d < RUN_DISTANCE && a->action == ACT_RUN)
            SetAction(a, ACT_WALK);
        else if (d >= RUN_DISTANCE && a->action != ACT_RUN)
            SetAction(a, ACT_RUN);
        if (o->vx != 0) {
            if (o->x + o->vx > gx + FACE_SLACK) FaceLeft(o);
            if (o->x + o->vx < gx - FACE_SLACK) FaceRight(o);
        }
        if (pm.walkX != 0) {
            if (o->x > pm.walkX) FaceLeft(o);
            if (o->x < pm.walkX) FaceRight(o);
        }
    }
    float nx = o->x + o->vx, nz = o->z + o->vz;
    if ((o->vx > 0 && nx > gx) || (o->vx < 0 && nx < gx) || (o->vz > 0 && nz > gz) ||
        (o->vz < 0 && nz < gz)) {
        ArriveAt(a, gx, gz, 1);
    } else if (StepReachesFieldEnd(o)) {
        ArriveAt(a, gx, gz, 0);
    }
}

// ---- One combo strike: the next of the four combo skills, or the first again
// when the previous strike hit nothing.
void StrikeCombo(Unit* c) {
    Avatar* a = &c->avt;
    a->aiCounter = 0;
    SetAction(a, ACT_ATTACK);
    if (c->comboArmed) c->comboCount = 0;
    UseUnitSkill(c, a->skillNo + c->comboCount % COMBO_SKILLS, 0);
    c->comboArmed = 1;
    c->comboFrames = COMBO_FRAMES;
    a->obj.vx = a->obj.vy = a->obj.vz = 0;
}
}  // namespace

// ==================================================================== making
void ResetPlayer() {
    if (pm.champion) FreeUnit(pm.champion);
    pm.champion = nullptr;
    pm.targetUnit = nullptr;
    pm.targetTower = nullptr;
    pm.walkX = pm.walkZ = 0;
}

// ---- MakePlayer: hero row 12 at the gate; life, attack and spirit from the
// levels of champion skills 0, 1 and 2.
Unit* MakePlayer() {
    dtm.heroIndex = KIND_CHAMPION;
    int x0 = stBattle.gateZoneWidth - stBattle.cellWidth / 2;
    Unit* u = MakeUnit(0, KIND_CHAMPION, x0, stBattle.laneTop, swTH / 2, 0, 0);
    if (!u) return nullptr;
    Avatar* a = &u->avt;
    a->obj.x = (float)x0;
    a->obj.y = (float)stBattle.laneTop;
    a->obj.z = (float)(swTH / 2);
    SetUnitLane(u);
    a->maxHp = GetHeroMaxHP(KIND_CHAMPION, GetPlayerSkillLevel(STAT_LIFE));
    a->maxMp = GetHeroMaxMP(KIND_CHAMPION, GetPlayerSkillLevel(STAT_SPIRIT));
    a->attMin = a->attMax = GetHeroAtt(KIND_CHAMPION, GetPlayerSkillLevel(STAT_ATTACK));
    a->hp = a->maxHp;
    a->mp = a->maxMp;
    return u;
}

void SetPlayer() {
    ResetPlayer();
    pm.champion = MakePlayer();
    if (pm.champion) {
        Avatar* a = &pm.champion->avt;
        a->speed = CHAMPION_SPEED;
        SetCamFocus((int)a->obj.x, (int)(a->obj.y + a->obj.z));
        a->mp = 0;
        a->mpRegen = GetHeroAddMP(KIND_CHAMPION, GetPlayerSkillLevel(STAT_SPIRIT));
        a->drawScale = 1;
    }
    pm.walkX = pm.walkZ = 0;
    pm.targetUnit = nullptr;
    pm.targetTower = nullptr;
    UpdatePlayerSlots();
}

void RevivalPlayer() {
    if (pm.champion) pm.champion->reviveSeconds = 0;
    stBattle.championDown = 0;
    SetPlayer();
    if (!pm.champion) return;
    SetAction(&pm.champion->avt, ACT_STAND);
    pm.champion->avt.flashA = REVIVE_BLINK;
}

// ==================================================================== targets and touches
void DelPlayerTar() {
    pm.targetUnit = nullptr;
    pm.targetTower = nullptr;
    pm.hasMoveTarget = 0;
    pm.walkX = pm.walkZ = 0;
}

void DelPlayerMovTar() {
    pm.touching = 0;
    pm.touchX = pm.touchY = 0;
    pm.hasMoveTarget = 0;
    pm.targetTower = nullptr;
    pm.walkX = pm.walkZ = 0;
}

// ---- SetPlayerMovTar: the walk-to point follows a held finger (screen point),
// unless the finger rests on the current target.
void SetPlayerMovTar(int sx, int sy) {
    if (pm.aimingSlot != 0 || IsTouchScroll() || FieldMenuOpen() || TutorialHolds()) return;
    pm.touching = 1;
    pm.touchX = (float)sx;
    pm.touchY = (float)sy;
    int wx = (int)(GetWorldX((float)sx) + GetCamX());
    int wy = ClampLaneY((int)(GetWorldY((float)sy) + GetCamY()));
    if (pm.targetUnit && IsTouchUnit(pm.targetUnit, wx, wy)) return;
    pm.hasMoveTarget = 1;
    pm.targetUnit = nullptr;
    pm.targetTower = nullptr;
    pm.walkX = (float)wx;
    pm.walkZ = (float)(wy - stBattle.laneTop);
}

// ---- SetPlayerTar: a tap at a world point casts a waiting aimed skill there, or
// targets the enemy tower or unit under it, or sets a point to walk to.
void SetPlayerTar(int x, int y) {
    if (TutorialHolds() || FieldMenuOpen() || !pm.champion || stBattle.championDown) return;
    Unit* c = pm.champion;
    GameObj* o = &c->avt.obj;
    y = ClampLaneY(y);

    if (pm.aimingSlot != 0) {
        if (x < o->x)
            FaceLeft(o);
        else
            FaceRight(o);
        pm.aimed = 1;
        pm.aimSpeed = AIM_SPEED;
        pm.aimX = (float)x;
        pm.aimZ = (float)(y - stBattle.laneTop);
        pm.aimUnit = TargetUnit(x, y);
        if (pm.aimUnit) {
            DelPlayerTar();
            c->targetAvt = nullptr;
        }
        UsePlayerSlotSkill(pm.aimingSlot - 1);
        pm.aimingSlot = 0;
        pm.aimed = 0;
        return;
    }

    pm.hasMoveTarget = 1;
    pm.targetUnit = nullptr;
    pm.targetTower = nullptr;
    pm.walkX = (float)x;
    pm.walkZ = (float)(y - stBattle.laneTop);
    Tower* t = TargetTower(1, x, y);
    if (t) {
        pm.targetTower = t;
        pm.hasMoveTarget = 0;
        pm.walkX = t->obj.x;
        pm.walkZ = t->obj.z;
        if (t->db.type == TOWER_BOX) return;
    }
    // The target was cleared above, so any unit under the point is a new one.
    Unit* u = TargetUnit(x, y);
    pm.targetUnit = u;
    if (u) {
        pm.hasMoveTarget = 0;
        pm.targetTower = nullptr;
        pm.walkX = pm.walkZ = 0;
    }
    c->avt.aiState = AISTATE_FREE;
    c->avt.aiCounter = 0;
    if (IsTouchScroll()) {
        SetTouchScroll(0);
        SetZoomOut(kZoomNormal);
    }
}

// ---- TouchPlayer: a touch on the field (no button under it) in the play state.
// A tap above the bottom bar targets the touched world point, dropping a
// hold-move first; a press there or a drag makes the champion follow the finger;
// any other release, or a drag while the view scrolls freely, ends the hold-move
// and stops a walking champion.
void TouchPlayer() {
    if (stBattle.battlePhase == PHASE_READY) return;
    int sx = Trunc(mTouch.curX), sy = Trunc(mTouch.curY);
    int aboveBar = sy < scrHeight - HUD_BOTTOM;
    if (mTouch.touchPhase == TOUCH_ENDED && mTouch.gesture == GESTURE_TAP && aboveBar) {
        DelPlayerMovTar();
        SetPlayerTar(GetMapScrX(sx), GetMapScrY(sy));
        return;
    }
    if (!IsTouchScroll() && ((mTouch.touchPhase == TOUCH_BEGAN && aboveBar) ||
                             mTouch.touchPhase == TOUCH_MOVED)) {
        SetPlayerMovTar(sx, sy);
        return;
    }
    if (mTouch.touchPhase == TOUCH_BEGAN) return;  // a press on the bottom bar
    int wasHolding = pm.touching;
    DelPlayerMovTar();
    if (!wasHolding || !pm.champion) return;
    Avatar* a = &pm.champion->avt;
    if (a->action == ACT_WALK || a->action == ACT_RUN) {
        SetAction(a, ACT_STAND);
        StopMoving(&a->obj);
    }
}

float GetPlayerTarX() {
    if (pm.hasMoveTarget) return pm.walkX;
    if (pm.targetTower) return pm.targetTower->obj.x;
    if (pm.targetUnit) return pm.targetUnit->avt.obj.x;
    return pm.walkX;
}

float GetPlayerTarZ() {
    if (pm.hasMoveTarget) return pm.walkZ;
    if (pm.targetTower) return pm.targetTower->obj.z;
    if (pm.targetUnit) return pm.targetUnit->avt.obj.z;
    return pm.walkZ;
}

// ==================================================================== per frame
// ---- AI_Player: the champion's control while its action is at most 26. Its
// attack interval counts frames, not 0.2 s ticks.
void AI_Player() {
    Unit* c = pm.champion;
    if (!c) return;
    Avatar* a = &c->avt;
    GameObj* o = &a->obj;
    if (a->hp <= 0 || stBattle.championDown || (a->action >= ACT_HIT && a->action <= ACT_DIE) ||
        a->abnormal == ABNORMAL_FREEZE || o->y != swTY)
        return;

    // Walk-in from the left edge at the start of the battle.
    if (g.gameState == GS_PLAY && !stBattle.championEntered) {
        if (a->action != ACT_WALK) {
            SetAction(a, ACT_WALK);
            o->x = 0;
            o->vx = WALK_IN_SPEED;
            if (stBattle.battleType == BATTLE_INFINITY) o->z = ENDLESS_WALK_IN_Z;
            SetUnitLane(c);
        }
        int x0 = stBattle.gateZoneWidth - stBattle.cellWidth / 2;
        if (o->x > x0) {
            o->x = (float)x0;
            SetUnitLane(c);
            SetAction(a, ACT_STAND);
            o->vx = o->vy = o->vz = 0;
            stBattle.championEntered = 1;
        }
        return;
    }

    if (!(stBattle.towerPickActive && stBattle.towerBarOpen) && !pm.hasMoveTarget &&
        !pm.targetUnit && !pm.targetTower) {
        Avatar* t = SearchTargetUnitAvt(1, o, Trunc(2 * a->range));
        pm.targetUnit = t ? GetUnitFromAvt(t) : nullptr;
    }

    if (pm.targetUnit) {
        const Unit* t = pm.targetUnit;
        if (!t->active || !t->live || t->avt.hp <= 0 || t->avt.action == ACT_DIE)
            DropTargets(a);
        else
            pm.targetTower = nullptr;
    }
    if (pm.targetTower && (!pm.targetTower->live || pm.targetTower->life <= 0)) DropTargets(a);

    GameObj* strike = nullptr;
    int gx, gz;
    if (pm.targetTower && IsUnitAttRange(o, &pm.targetTower->obj, Trunc(a->range)))
        strike = &pm.targetTower->obj;
    if (pm.targetUnit) {
        GameObj* to = &pm.targetUnit->avt.obj;
        if (IsUnitAttRange(o, to, Trunc(a->range))) strike = to;
        gx = (int)to->x;
        gz = (int)to->z;
    } else {
        gx = (int)pm.walkX;
        gz = (int)pm.walkZ;
    }
    int hasGoal = gx != 0 || gz != 0;

    if (a->aiState == AISTATE_FREE && hasGoal) {
        WalkToGoal(a, gx, gz);
    } else if (!hasGoal) {
        if (a->action == ACT_RUN) SetAction(a, ACT_WALK);
        // A goal dropped mid-step leaves the velocity: the field's ends still stop
        // the champion, which would otherwise walk on off the field.
        if (StepReachesFieldEnd(o)) ArriveAt(a, 0, 0, 0);
    }

    if (a->aiState == AISTATE_FREE && strike && o->x >= 0 && o->x <= swMapW) {
        a->aiState = AISTATE_ENGAGED;
        a->aiCounter = (int8_t)Trunc(a->attSpd);
        SetAction(a, ACT_STAND);
        StopMoving(o);
    }

    if (a->aiState == AISTATE_ENGAGED) {
        if (!strike) {
            a->aiState = AISTATE_FREE;
            a->aiCounter = 0;
        } else if (a->action <= 5) {
            if (o->x > strike->x)
                FaceLeft(o);
            else
                FaceRight(o);
            if (a->action > 2) SetAction(a, ACT_STAND);
            a->aiCounter++;
            if (a->aiCounter > a->attSpd + a->attSpdBonus) StrikeCombo(c);
        }
    }
    o->flip = o->dir == 2 ? 1 : 0;
}

// ---- DoPlayer: once per battle frame, before the units.
void DoPlayer() {
    Unit* c = pm.champion;
    if (!c || stBattle.championDown) return;
    Avatar* a = &c->avt;
    GameObj* o = &a->obj;
    if (a->action > 26) a->castGuard = CAST_GUARD;

    int dead = 0;
    if (a->hp == 0) {
        stBattle.championDown = 1;
        stBattle.deathCount++;
        char text[32];
        snprintf(text, sizeof text, "[%d]%s", stBattle.deathCount, "Dead");
        AMC_doPlayLog_NonStatic(0, dtm.worldIndex, dtm.stageIndex, stBattle.battleSeconds,
                                stBattle.championKills, stBattle.deathCount, "Dead", text);
        if (stBattle.battleType != BATTLE_CHAMPION) return;
        dead = 1;
    }

    if (pm.touchX != 0 && pm.touchY != 0) SetPlayerMovTar((int)pm.touchX, (int)pm.touchY);

    if (!dead && stBattle.cameraFollow && !IsTouchScroll())
        SetCamFocus((int)(o->x + 16 * stBattle.towerInfoFrames),
                    (int)(o->y + o->z - 16 + 4 * pm.flagBarStep));

    if (a->action == ACT_WALK) {
        pm.stepCount++;
        if (pm.stepCount % 4 == 0) PlayFXSound(SOUND_STEP + (pm.stepCount / 4) % 2, 0);
    } else if (a->action == ACT_RUN) {
        pm.stepCount++;
        if (pm.stepCount % 2 == 0) PlayFXSound(SOUND_STEP + (pm.stepCount / 2) % 2, 0);
        if (pm.stepCount % 8 == 0) PlayFXSound(SOUND_RUN, 0);
    }

    if (a->action <= 26) stBattle.skillLock = 0;
}

void DoPlayerSec() {
    if (pm.champion) AddAvtMP(&pm.champion->avt, pm.champion->avt.mpRegen);
}

void AddPlayerMP(float v) {
    if (!pm.champion) return;
    Avatar* a = &pm.champion->avt;
    a->mp += v;
    if (a->mp > a->maxMp) a->mp = a->maxMp;
}

// ---- UsePlayerSlotSkill: pay the spirit and cast, or, for a skill that is aimed,
// wait for the tap that picks its point (SetPlayerTar).
void UsePlayerSlotSkill(int slot) {
    int s = GetPlayerSlotSkill(slot);
    const SkillRec* r = GetPlayerSlotRec(slot);
    Unit* c = pm.champion;
    if (s < 0 || !c) return;
    Avatar* a = &c->avt;
    int cost = GetSkillI32(r, SKILL_SPIRIT);
    if (a->abnormal == ABNORMAL_STUN || a->abnormal == ABNORMAL_FREEZE || c->reviveSeconds > 0 ||
        stBattle.skillCooldown[slot] > 0 || stBattle.skillLock > 0 || a->mp < cost)
        return;
    if (GetSkillI16(r, SKILL_USE) == SKILL_USE_AIM && pm.aimingSlot == 0) {
        pm.aimingSlot = slot + 1;
        return;
    }
    pm.aimingSlot = 0;
    a->mp -= cost;
    stBattle.skillCooldown[slot] = GetSkillI32(r, SKILL_COOLDOWN);
    stBattle.skillLock = SKILL_LOCK;
    UseUnitSkill(c, a->skillNo + s, GetPlayerSkillLevel(s));
    a->obj.vx = a->obj.vz = 0;
}

// ==================================================================== drawing and sound
void DrawPlayerUI() {
    if (g.gameState != GS_PLAY) return;
    float camX = (float)GetCamX(), camY = (float)GetCamY();
    float tx = 0, tz = 0;
    if (pm.targetTower) {
        tx = pm.targetTower->obj.x;
        tz = pm.targetTower->obj.z;
    } else if (pm.targetUnit) {
        tx = pm.targetUnit->avt.obj.x;
        tz = pm.targetUnit->avt.obj.z;
    }
    int isTarget = tx != 0 && tz != 0;
    if (isTarget) DrawPlayerTarUI((int)(tx - camX), (int)(stBattle.laneTop + tz - camY), 1);

    if (pm.walkX == 0 || pm.walkZ == 0) return;
    float mx = pm.walkX - camX, my = stBattle.laneTop + pm.walkZ - camY;
    if (pm.touching) {
        float angle = 0;
        if (pm.champion) {
            const GameObj* o = &pm.champion->avt.obj;
            angle = (float)(int)GetAngle(o->x, o->z, pm.walkX, pm.walkZ);
        }
        M_CopyImageEx(mx, my, imgPlay[PIC_FINGER], 0, angle, 1, 1);
    } else if (pm.hasMoveTarget) {
        DrawPlayerTarUI((int)mx, (int)my, isTarget);
    }
}

// ---- DrawPlayerTarUI: the marker pulses and four arrows close in on it over a
// five-frame cycle.
void DrawPlayerTarUI(int x, int y, int isTarget) {
    int f = swFrame % 5;
    float s = (float)(1 - 0.04 * f);
    M_CopyImageEx((float)x, (float)y, imgPlay[isTarget ? PIC_TARGET_MARK : PIC_MOVE_MARK], 0, 0, s, s);
    SetAlpha(40 * f);
    M_CopyImage((float)x, (float)(y - 14 + 2 * f), imgPlay[PIC_ARROW_UP]);
    M_CopyImage((float)x, (float)(y + 16 - 2 * f), imgPlay[PIC_ARROW_DOWN]);
    M_CopyImage((float)(x - 20 + 3 * f), (float)y, imgPlay[PIC_ARROW_LEFT]);
    M_CopyImage((float)(x + 20 - 3 * f), (float)y, imgPlay[PIC_ARROW_RIGHT]);
    SetAlpha(0);
}

void PlayFXSoundRound(int sound, int x, int z) {
    if (!pm.champion) {
        PlayFXSound(sound, 0);
        return;
    }
    const GameObj* o = &pm.champion->avt.obj;
    PlayFXSoundDist(sound, (int)o->x, (int)o->z, x, z, SOUND_NEAR, SOUND_FAR);
}

// ==================================================================== skill slots
void InitPlayerSlots() { InitGameData(); }

int GetPlayerSkillLevel(int s) { return GetData_SkillLevel(s); }

void SetPlayerSkillLevel(int s, int level) { SetData_SkillLevel(s, level); }

int GetPlayerSlotSkill(int slot) {
    if (slot < 0 || slot >= PLAYER_SKILL_SLOTS) return -1;
    return GetSkillSlot(slot);
}

void SetPlayerSlotSkill(int slot, int s) {
    if (slot < 0 || slot >= PLAYER_SKILL_SLOTS) return;
    SetData_SkillSlot(slot, s < 0 ? -1 : s);
    UpdateSkillSlot();
}

const SkillRec* GetPlayerSlotRec(int slot) { return GetSKillSlot(slot); }

void UpdatePlayerSlots() { UpdateSkillSlot(); }
