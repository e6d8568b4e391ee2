// troops.cpp - calling troops, the line formation and the command-point budget.
#include "battle/troops.h"

#include "actors/avatar.h"
#include "actors/behaviour.h"
#include "actors/motion.h"
#include "actors/player.h"
#include "actors/unit.h"
#include "actors/unitai.h"
#include "actors/unitlane.h"
#include "battle/stage.h"
#include "graphics/sound.h"
#include "host/gamestate.h"
#include "progression/progress.h"
#include "world/map.h"

namespace {
enum { TEAM_PLAYER = 0, ENTRY_X = 8, FIRST_COLUMN = 1, SOUND_CALL = 103 };

// A troop unit of the player's side at (x, y), then set to the kind's level. The
// level keeps the player side's own rules of MakeUnit (no defence of its own).
Unit* MakeTroopUnit(int kind, int x, int y) {
    Unit* u = MakeUnit(TEAM_PLAYER, kind, x, y, 0, 0, 0);
    if (!u) return nullptr;
    int level = GetData_TroopLevel(kind);
    UpdateAvtSt(&u->avt, level > 0 ? level : 1, kind);
    u->avt.def = 0;
    return u;
}

// One soldier per lane row at the left edge, in the first column.
int MakeLineSquad(int kind) {
    int made = 0;
    int ch = stBattle.cellHeight;
    for (int r = 0; r < stBattle.laneRows; r++) {
        int y = stBattle.laneTop + r * ch + ch / 2;
        Unit* u = MakeTroopUnit(kind, ENTRY_X, y);  // depth (y - laneTop) mod laneHeight
        if (!u) continue;
        u->laneColumn = FIRST_COLUMN;
        u->laneRow = r;
        made++;
    }
    return made;
}

// A one-shot caster at the champion: it casts the kind's skill at once and leaves
// the field when the cast's animation has played.
int MakeCaster(int kind) {
    Unit* c = pm.champion;
    if (!c || !c->active) return 0;
    const GameObj* co = &c->avt.obj;
    Unit* u = MakeTroopUnit(kind, (int)co->x, stBattle.laneTop + (int)co->z);
    if (!u) return 0;
    u->avt.obj.z = (float)(int)co->z;
    u->avt.homeZ = (int)u->avt.obj.z;
    SetUnitLane(u);
    u->castSkill = u->avt.skillNo;
    UseUnitSkill(u, u->avt.skillNo, dtm.troopSkillLevel);
    // The cast's frame data now: the unit update counts the caster out by its length.
    UpdateAvtAni(&u->avt);
    return 1;
}
}  // namespace

void InitPlayer() { pm = PlayerRecord{}; }

void InitTroops() {}

void SetTroops() {
    stBattle.troopCapacity = GetData_SkillLevel(COMMAND_SKILL);
    stBattle.troopPoints = (float)stBattle.troopCapacity;
}

// ---- StartTroops: the kind enters by its troop type. Types 0 and 1 take a command
// point once a unit stands on the field; a call that makes nothing costs nothing.
int StartTroops(int kind, int slot) {
    if (kind < 0 || kind >= TROOP_KINDS) return 0;
    if (slot >= 0 && slot < TROOP_SLOT_COUNT) {
        int delay = GetTroopDelay(kind);
        stBattle.troopCooldown[slot] = delay;
        stBattle.troopCooldownMax[slot] = delay;
    }
    int made = 0;
    switch (GetTroopType(kind)) {
    case TROOP_HERO:
        made = MakeTroopUnit(kind, ENTRY_X, stBattle.laneTop + stBattle.laneHeight / 2) ? 1 : 0;
        if (made) stBattle.troopPoints -= 1;
        break;
    case TROOP_CASTER:
        made = MakeCaster(kind);
        break;
    case TROOP_LINE:
        MoveCol_Forward(kind);
        made = MakeLineSquad(kind);
        if (made) stBattle.troopPoints -= 1;
        break;
    case TROOP_MARCHER:
        made = MakeLineSquad(kind);
        break;
    default:
        break;
    }
    return made > 0;
}

// ---- MoveCol_Forward: every standing player unit but the champion steps one
// column on; the unit AI walks it there. Marchers, units marching to the far end
// and one-shot casters keep their way, and the last column stays where it is.
void MoveCol_Forward(int) {
    int last = stBattle.cellWidth > 0 ? swMapW / stBattle.cellWidth : 0;
    UnitWalk w;
    StartUnitWalk(&w, TEAM_PLAYER, 1);
    while (Unit* u = NextUnitWalk(&w)) {
        Avatar* a = &u->avt;
        if (u == pm.champion) continue;
        if (a->hp <= 0 || u->castSkill || a->unitClass == UCLASS_MARCHER) continue;
        if (a->aiState == AISTATE_RUSH || u->laneColumn >= last) continue;
        u->laneColumn++;
        a->obj.vx = a->obj.vy = a->obj.vz = 0;
        SetAction(a, ACT_STAND);
    }
}

// ---- GetTroopLimit: the larger of the points spent and the weight on the field,
// cut to tenths and rounded up to a whole troop.
int GetTroopLimit() {
    float used = (float)stBattle.troopCapacity - stBattle.troopPoints;
    if (stBattle.troopsCounted > used) used = stBattle.troopsCounted;
    int v = (int)(used * 10);
    return v / 10 + (v % 10 > 0 ? 1 : 0);
}

int IsTroopSlotReady(int slot) {
    Unit* c = pm.champion;
    if (!c || slot < 0 || slot >= TROOP_SLOT_COUNT) return 0;
    int kind = GetTroopSlot(slot);
    if (kind < 0 || kind >= TROOP_KINDS) return 0;
    if (stBattle.troopCooldown[slot] != 0 || stBattle.troopKindOut[kind]) return 0;
    if (GetTroopLimit() >= stBattle.troopCapacity) return 0;
    return c->avt.mp >= (float)GetTroopUseMP(kind);
}

// ---- CallTroopSlot: the key of troop slot k (54..58 is slot 0..4).
int CallTroopSlot(int slot) {
    if (!IsTroopSlotReady(slot)) return 0;
    int kind = GetTroopSlot(slot);
    AddAvtMP(&pm.champion->avt, (float)-GetTroopUseMP(kind));
    StartTroops(kind, slot);
    PlayFXSound(SOUND_CALL, 0);
    return 1;
}

void RunArmy() {}

void RunArmySec() {
    if (stBattle.storeOpen || g.rewardOpen) return;
    DoPlayerSec();
}
