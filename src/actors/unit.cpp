// unit.cpp - the unit pool: making, updating, hits, searches, drops and drawing.
//
// DoUnit walks the pool in index order and takes each unit of one side through a
// fixed sequence: boss report, revival and appearance countdowns, timers, dying,
// death, decisions (unitai.h), the movement step and animation (behaviour.h,
// motion.h), the hit test of an attack frame, then the side's bookkeeping. A
// step that frees or destroys the unit ends its turn.
#include "actors/unit.h"

#include <math.h>
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "actors/behaviour.h"
#include "actors/motion.h"
#include "actors/player.h"
#include "actors/tables.h"
#include "actors/unitai.h"
#include "actors/unitlane.h"
#include "battle/effect.h"
#include "battle/fog.h"
#include "battle/item.h"
#include "battle/magic.h"
#include "battle/stage.h"
#include "battle/tower.h"
#include "graphics/draw.h"
#include "graphics/number.h"
#include "host/gamestate.h"
#include "host/host.h"
#include "progression/progress.h"
#include "resources/motfile.h"
#include "world/camera.h"
#include "world/map.h"
#include "world/sort.h"

// Slots stay put while in use: DrawUnit gets a slot index through the draw list, and UnitAt turns
// a field's address back into its slot. A freed slot is handed out again by MakeUnit, so a pointer
// kept after FreeUnit may come to name a different fighter.
Unit stUnit[UNIT_COUNT];
// Recent drops, filled from the front. Each entry holds the drop kind plus one, so that zero can
// mark an empty entry and end the count in GetDropItemRand.
int32_t g_dropItemRand[DROP_HISTORY];

namespace {
enum { TEAM_PLAYER = 0, TEAM_ENEMY = 1 };
enum { FX_APPEAR_A = 58, FX_APPEAR_B = 59, FX_APPEAR_C = 60, FX_SPARK_FIRST = 24,
       FX_BURROW_DUST = 67, FX_BURROW = 66 };
enum { UIFX_NO_DAMAGE = 6, UIFX_GUARDED = 7 };
enum { SOUND_DEATH_DEFAULT = 303, SOUND_WHIRL = 1121 };
enum { IMG_PLAY_SHADOW = 9, IMG_PLAY_MARKER = 8, IMG_PLAY_EXIT_LOCK = 126 };
// The units differ: BAR_FRAMES counts drawn frames, BOSS_RETURN_SECONDS and INFINITY_REVIVE count
// battle seconds, and the last three are distances on the map.
enum { REVIVE_BLINK = 48, BOSS_RETURN_SECONDS = 45, INFINITY_REVIVE = 25, BAR_FRAMES = 32,
       AMBUSH_NEAR = 96, COLLECT_RADIUS = 96, FLAG_TAUNT_RADIUS = 480 };

// Skill record values this module reads beyond magic.h's fields: the support
// skill's spread (0 the side around the caster, 2 the caster itself).
enum { SKILL_SPREAD = 52 };
// Values of a skill record's SKILL_USE field. The two magic uses make CheckUnitAtt leave without a
// hit test, and the channel use sends the attack through RunChannel.
enum { USE_MAGIC_A = 2, USE_MAGIC_B = 6, USE_CHANNEL = 7 };
enum { SPIKED_RADIUS = 63, SPIKED_VALUE = 24 };

// Stores the low bytes of v, lowest first: 300 in two bytes becomes 0x2C, 0x01. Nothing is checked
// here, so the caller must keep at + size inside the record.
void SetSkillField(SkillRec* s, int at, int size, int v) {
    for (int i = 0; i < size; i++) s->data[at + i] = (uint8_t)(((uint32_t)v >> (8 * i)) & 0xFF);
}

int IsEnemy(const Unit* u) { return u->avt.team == TEAM_ENEMY; }
int IsCharmed(const Avatar* a) { return a->abnormal == ABNORMAL_CHARM; }
int IsChampion(const Unit* u) { return u && u == pm.champion; }
int InKinds(int kind, int first, int last) { return kind >= first && kind <= last; }
void StopAvt(Avatar* a) { a->obj.vx = a->obj.vy = a->obj.vz = 0; }
void StopFlat(Avatar* a) { a->obj.vx = a->obj.vz = 0; }

// The three appearance effects at a body's feet.
void ShowAppear(const GameObj* o) {
    // The vertical place on the map is the sum y + z, since height and lane depth are kept apart
    // in the object.
    int x = Trunc(o->x), y = Trunc(o->y + o->z);
    SetFX(FX_APPEAR_A, FXLAYER_UNDER, x, y, 0, nullptr);
    SetFX(FX_APPEAR_B, FXLAYER_OVER, x, y, 0, nullptr);
    SetFX(FX_APPEAR_C, FXLAYER_OVER, x, y, 0, nullptr);
}

// Body-part debris from frame 0 of animation 6.
void BurstAvt(Avatar* a, float scale, int spreadX, int rise, int spreadZ) {
    int frame = a->motSet ? GetAvtMotSprite(a->motSet, ACT_HIT, 0) : 0;
    MakeAvtParicle(a, frame, a->obj.flip, scale, scale, spreadX, rise, spreadZ);
}

void DrawShadowAt(const GameObj* o) {
    // The caller may be in the middle of drawing with its own alpha, so the old level is put back
    // afterwards.
    int before = GetImageAlpha();
    SetImageAlpha(2);
    M_CopyImage(o->x - (float)GetCamX(), (float)swTY + o->z - (float)GetCamY(),
                imgPlay[IMG_PLAY_SHADOW]);
    SetImageAlpha(before);
}

// A filled bar: `filled` of w pixels from the left for value out of max.
void DrawBar(float x, float y, int w, int h, int value, int max) {
    // A maximum of zero or less counts as 1 to avoid a division by zero, and the value is held to
    // 0..m. With w 48, value 50 and max 200 the bar is 12 pixels; the division truncates, so 1 of
    // 100 gives no pixel at all.
    int m = max <= 0 ? 1 : max;
    int v = value < m ? value : m;
    if (v < 0) v = 0;
    FillRect(x, y, (float)(w * v / m), (float)h);
}

// The small number font of the seconds left in an abnormal state.
enum { STATE_SECONDS_FONT = 2 };

// Search filter shared by the target searches.
enum { SEARCH_TARGET = 0, SEARCH_ATTACK = 1, SEARCH_WEAK = 2 };

// Returns the nearest unit that passes the filters, or null. SEARCH_TARGET still accepts hidden,
// fogged and barricade units, which the other two modes pass over. SEARCH_WEAK also changes what
// it finds: it heals each match by amount, so the unit returned has already been healed.
Avatar* SearchUnit(int team, const GameObj* obj, int r, int mode, int amount) {
    if (!obj) return nullptr;
    Avatar* best = nullptr;
    double bestDist = 0;
    UnitWalk w;
    // The walk's depth must match the one IsUnitAttRange uses, or candidates would be missed: r
    // 100 gives 50. A negative r gives a negative depth there, so its size is taken here: r -100
    // gives 25.
    if (mode == SEARCH_ATTACK) StartUnitWalkNearObj(&w, team, obj, (float)r, (float)abs(r >= 0 ? r / 2 : r / 4));
    else StartUnitWalkWithin(&w, team, obj, (float)r);
    while (Unit* u = NextUnitWalk(&w)) {
        if (&u->avt.obj == obj || u->avt.hp <= 0 || u->underground) continue;
        if (mode != SEARCH_TARGET && (u->hidden || u->barricade || u->inFog)) continue;
        if (mode == SEARCH_WEAK && !(u->avt.hp < u->avt.maxHp)) continue;
        int in = mode == SEARCH_ATTACK ? IsUnitAttRange(obj, &u->avt.obj, r)
                                       : IsUnitTarRange(obj, &u->avt.obj, r);
        if (!in || IsCharmed(&u->avt)) continue;
        if (mode == SEARCH_WEAK) AddAvtHP(&u->avt, (float)amount);
        double d = GetDistance(obj->x, obj->z, u->avt.obj.x, u->avt.obj.z);
        // The strict comparison keeps the unit met first when two are equally far away.
        if (!best || d < bestDist) {
            best = &u->avt;
            bestDist = d;
            // Only a nearer unit can take its place; the weak search heals every
            // wounded unit in range, so it walks them all.
            if (mode != SEARCH_WEAK) NarrowUnitWalk(&w, d);
        }
    }
    return best;
}

// A unit a hit box may damage in the general pass of CheckUnitAtt.
int IsPlainTarget(const Unit* u) { return !u->hidden && !u->underground && !u->barricade; }

// The held unit's charm ends when its holder is hit.
void ReleaseLink(Unit* u) {
    // Both ends are undone: the held avatar's abnormal state is cleared first, while the pointer
    // still names it, and then the link is dropped so that DrawUnit stops renewing the charm.
    if (!u->linkAvt) return;
    u->linkAvt->abnormal = 0;
    u->linkAvt = nullptr;
}

// ---- the champion lies down and starts its revival countdown.
void LayChampionDown(Unit* u) {
    // This battle uses a fixed countdown of 25 seconds and leaves out SetPlayer. When it runs out,
    // RunRevival sets infinityState to 4 instead of standing the champion up.
    if (stBattle.battleType == BATTLE_INFINITY) {
        u->avt.anim = ACT_LYING;
        u->reviveSeconds = u->reviveTotal = INFINITY_REVIVE;
        UpdateAvtAni(&u->avt);
        return;
    }
    if (stBattle.battleType != BATTLE_CHAMPION) SetPlayer();
    // Read after SetPlayer, so the countdown lands on the unit that pm.champion names at that
    // point; u serves when there is none.
    Unit* c = pm.champion ? pm.champion : u;
    int deaths = stBattle.deathCount;
    c->avt.anim = ACT_LYING;
    // Ten seconds for each counted death: 3 deaths give 30 seconds, and a count of zero still
    // gives 10.
    c->reviveSeconds = c->reviveTotal = deaths > 0 ? 10 * deaths : 10;
    UpdateAvtAni(&c->avt);
}

// ---- the revival countdown (champion, returning boss). 1 when the turn ends.
int RunRevival(Unit* u) {
    if (u->reviveSeconds <= 0) return 0;
    // Held at 1 through the whole countdown. On the turn after reviveSeconds reaches zero, RunUnit
    // therefore takes its appearance branch, brings spawnFrames to zero and shows the effects; the
    // unit acts again from the turn after that.
    u->spawnFrames = 1;
    if (!u->unitNewSecond) return 1;
    u->reviveSeconds--;
    if (IsChampion(u)) {
        if (u->reviveSeconds == 0) {
            if (stBattle.battleType == BATTLE_INFINITY) {
                stBattle.infinityState = 4;
                return 1;
            }
            stBattle.championDown = 0;
            // LayChampionDown writes anim but not action. Were action still ACT_DIE, RunUnit would
            // enter its dying branch again and lay the champion down once more.
            SetAction(&u->avt, ACT_STAND);
            u->avt.flashA = REVIVE_BLINK;
        } else if (u->reviveSeconds % 2 == 1) {
            // Odd remaining seconds only: a countdown from 10 shows the effects at 9, 7, 5, 3 and
            // 1.
            ShowAppear(&u->avt.obj);
        }
    }
    return 1;
}

// ---- a channelled skill: whirl, count its seconds, steer to the champion's
// target point.
void RunChannel(Unit* u) {
    Avatar* a = &u->avt;
    GameObj* o = &a->obj;
    a->aiCounter++;
    // One sound every eight turns, rotating through three: counts 8, 16 and 24 leave remainders 2,
    // 1 and 0, so sounds 1123, 1122 and 1121 play in that order. UseUnitSkill zeroes the counter
    // for a player-side skill.
    if (a->aiCounter % 8 == 0)
        PlayFXSoundRound(SOUND_WHIRL + a->aiCounter % 3, Trunc(o->x), Trunc(o->z));
    // Counts changes of the battle second, not full seconds since the cast, so the first step may
    // come after a fraction of a second.
    if (u->unitNewSecond) a->skillSeconds++;
    if (a->skillSeconds >= GetSkillBuffSec(&a->skill)) {
        SetAction(a, ACT_STAND);
        StopFlat(a);
        return;
    }
    // Speed is rebuilt from nothing each turn. A target coordinate of zero means no target, and
    // the unit then whirls on the spot.
    StopFlat(a);
    int tx = Trunc(GetPlayerTarX()), tz = Trunc(GetPlayerTarZ());
    if (tx == 0 || tz == 0) return;
    float s = (float)GetSkillU8(&a->skill, SKILL_SPEED);
    // Steers only while the target is more than 16 + s away on either axis, so the body does not
    // overshoot and swing back and forth. With s 4 and tx 100, any x from 80 to 120 counts as
    // arrived on that axis.
    if (tx - 16 > o->x + s || tx + 16 < o->x - s || tz - 16 > o->z + s || tz + 16 < o->z - s) {
        // The angle is measured from the z axis, hence sine for x and cosine for z; the two parts
        // together have length s.
        double ang = GetRadian(o->x, o->z, tx, tz);
        o->vx = (float)(sin(ang) * s);
        o->vz = (float)(cos(ang) * s);
    } else {
        // On arrival the champion's walk order is cleared, so that it does not go on pulling at
        // the unit.
        pm.hasMoveTarget = 0;
        pm.walkX = pm.walkZ = 0;
    }
}

// ---- an enemy's bookkeeping after its move. 1 when it left the field.
int EnemyBookkeeping(Unit* u) {
    Avatar* a = &u->avt;
    GameObj* o = &a->obj;
    int kind = a->kind;
    stBattle.enemiesAlive++;
    if (u->boss) stBattle.bossUnit = u;
    // RunUnit zeroes this mark early in the turn, so fog is tested afresh at the place reached by
    // the move. It has to precede the CheckUnitCol calls below, because SetUnitDamage reads the
    // striker's mark for its 1.5 factor.
    u->inFog = (uint8_t)CheckFog(a);
    if (kind == KIND_THORNS) CheckUnitCol(u);
    // During play an enemy walking left is held at the gate zone's edge. Only leftward movement is
    // clamped, so one standing still or moving right is not shifted.
    if (g.gameState == GS_PLAY && o->vx < 0 && o->x < stBattle.gateZoneWidth)
        o->x = (float)stBattle.gateZoneWidth;
    if (o->vx > 0 && o->x >= swMapW - 8) {
        o->x = (float)(swMapW - 8);
        // A rushing enemy leaves at the right edge through FreeUnit, with no drop and no kill
        // recorded. A boss is kept instead: it goes back to free behaviour and stands at the edge.
        if (a->aiState == AISTATE_RUSH) {
            if (!u->boss) {
                FreeUnit(u);
                return 1;
            }
            a->aiState = AISTATE_FREE;
            SetAction(a, ACT_STAND);
            StopAvt(a);
        }
    }
    SetUnitLane(u);  // clamped at either end
    if (InKinds(kind, KIND_BARRICADE_FIRST, KIND_BARRICADE_LAST)) {
        // Written again each turn, after the animation step, so these fixed extents are the ones
        // in force when the lane is refreshed and the contact test runs.
        o->body.x1 = -40;
        o->body.z1 = -24;
        o->body.z2 = 24;
        SetUnitLane(u);  // its wider body
        if (kind == KIND_SPIKED_BARRICADE) {
            // The radius and value go into the barricade's own skill record before CheckUnitCol,
            // since SetUnitDamage works from the striker's avatar and the record inside it.
            SetSkillField(&a->skill, SKILL_RADIUS, 2, SPIKED_RADIUS);
            SetSkillField(&a->skill, SKILL_BASE, 4, SPIKED_VALUE);
            CheckUnitCol(u);
        }
    }
    if (InKinds(kind, KIND_AMBUSH_FIRST, KIND_AMBUSH_LAST)) {
        Unit* c = pm.champion;
        // Shown only while a live champion is closer than 96, measured in x and y + z. Once
        // hidden, the unit is passed over by attack searches and by the general pass of
        // CheckUnitAtt.
        int near = c && c->active && c->live &&
                   GetDistance(o->x, o->y + o->z, c->avt.obj.x, c->avt.obj.y + c->avt.obj.z) <
                       AMBUSH_NEAR;
        u->hidden = near ? 0 : 1;
    }
    return 0;
}

// ---- a player-side unit's bookkeeping after its move. 1 when it left the field.
int PlayerBookkeeping(Unit* u) {
    Avatar* a = &u->avt;
    GameObj* o = &a->obj;
    // A marcher that reaches the front line is freed, not destroyed, so it is not counted as a
    // lost troop.
    if (a->unitClass == UCLASS_MARCHER && o->x >= stBattle.frontLineX) {
        FreeUnit(u);
        return 1;
    }
    if (stBattle.battleType == BATTLE_CHAMPION && o->x > stBattle.frontLineX) {
        o->x = (float)stBattle.frontLineX;
        SetUnitLane(u);
    }
    if (a->aiState == AISTATE_RUSH && o->x < 8) {
        FreeUnit(u);
        return 1;
    }
    stBattle.friendsAlive++;
    if (IsChampion(u)) return 0;
    // The champion has already returned above: it counts in friendsAlive but takes no troop room.
    // Four line troops and one hero add up to 2.
    if (a->unitClass == UCLASS_TROOP || a->unitClass == UCLASS_MARCHER) stBattle.troopsCounted += 0.25f;
    else if (a->unitClass == UCLASS_HERO) stBattle.troopsCounted += 1;
    // The kind is bounded before it indexes troopKindOut. Heroes of these kinds also gather drops
    // lying within COLLECT_RADIUS.
    if (a->unitClass == UCLASS_HERO && a->kind >= 0 && a->kind <= 18) {
        stBattle.troopKindOut[a->kind] = 1;
        GetDropItem(o, COLLECT_RADIUS);
    }
    return 0;
}

// ---- one unit's turn, in the order of the file's banner.
void RunUnit(Unit* u) {
    Avatar* a = &u->avt;
    GameObj* o = &a->obj;
    int enemy = IsEnemy(u);

    // The boss's life is reported before anything in this turn can change it. With several bosses
    // the single fields keep the last one walked, while the sums add them all up. In the mop-up of
    // an attack battle its life is then set to zero, so the death branch below takes it in this
    // same turn.
    if (enemy && u->boss && u->spawnFrames <= 0 && u->reviveSeconds <= 0 && a->hp > 0) {
        stBattle.bossKind = a->kind;
        stBattle.bossLife = Trunc(a->hp);
        stBattle.bossLifeMax = Trunc(a->maxHp);
        stBattle.bossLifeSum += Trunc(a->hp);
        stBattle.bossLifeMaxSum += Trunc(a->maxHp);
        if (stBattle.battleType == BATTLE_ATTACK && stBattle.battlePhase == PHASE_MOPUP) a->hp = 0;
    }
    // Cleared first and set again only past both countdowns, so each early return above that point
    // leaves the unit unable to be touched or taken as the champion's target.
    u->live = 0;
    // True on one turn for each change of the battle second; the cooldown, the revival and the
    // channel all count by it.
    u->unitNewSecond = stBattle.battleSeconds != u->unitLastSecond;
    u->unitLastSecond = stBattle.battleSeconds;

    if (RunRevival(u)) return;
    if (u->spawnFrames > 0) {
        // In the mop-up phase an enemy still waiting to appear stays frozen and never enters the
        // field.
        if (enemy && stBattle.battlePhase == PHASE_MOPUP) return;
        if (--u->spawnFrames == 0) ShowAppear(o);
        return;
    }
    u->live = 1;
    u->inFog = 0;

    // The cooldown stands still while the unit is in an action above 5.
    if (u->unitNewSecond && a->action <= 5 && u->unitCooldown > 0) u->unitCooldown--;
    // When the window runs out the combo count goes with it. Zero is stored back each turn, so the
    // counter does not drift further below zero.
    if (--u->comboFrames <= 0) u->comboFrames = u->comboCount = 0;

    if (a->action == ACT_DIE) {
        a->actionFrame++;
        if (a->actionFrame >= a->frameCount) {
            // The champion's record must outlive the death animation, because the revival
            // countdown runs in it; other units are destroyed here.
            if (!IsChampion(u)) {
                DestroyUnit(u);
                return;
            }
            LayChampionDown(u);
            return;
        }
        UpdateAvtAni(a);
        return;
    }
    // The player's side first plays its death animation through ACT_DIE. An enemy has none here:
    // it sounds, bursts and is destroyed within this one turn.
    if (a->hp <= 0) {
        if (!enemy) {
            SetAction(a, ACT_DIE);
            return;
        }
        int sound = GetEnemyDeathSound(a->kind);
        sound = sound ? sound + Rand(0, 2) : SOUND_DEATH_DEFAULT;
        PlayFXSoundRound(sound, Trunc(o->x), Trunc(o->z));
        int spreadX = Rand(6, 9);
        int rise = -Rand(48, 72);
        BurstAvt(a, a->drawScale, spreadX, rise, 2);
        // Copied before DestroyUnit, which may wipe the record. A boss that returns later has its
        // life refilled there, so the reported life is set to zero afterwards.
        int boss = u->boss;
        DestroyUnit(u);
        if (boss) stBattle.bossLife = 0;
        return;
    }

    if (enemy) {
        if (a->action <= 26) AI_Enemy(u);
    } else if (u->castSkill) {
        // A unit that exists only to cast makes no decisions, does not move and is not counted
        // among friends. It is freed on the turn that finds the last frame: with frameCount 10,
        // when actionFrame was 9.
        int before = a->actionFrame++;
        if (before >= a->frameCount - 1) {
            u->castSkill = 0;
            FreeUnit(u);
        }
        return;
    } else if (a->action <= 26) {
        AI_Unit(u);
    }
    // The decision step may have freed the unit, and its record would then be blank.
    if (!u->active) return;
    if (a->action >= ACT_ATTACK && GetSkillI16(&a->skill, SKILL_USE) == USE_CHANNEL) RunChannel(u);

    if (enemy && InKinds(a->kind, KIND_BURST_FIRST, KIND_BURST_LAST) && a->action >= ACT_ATTACK) {
        // Renewed on each turn of the attack, which keeps flashA above zero so that IsUnitAttCol
        // and IsUnitCol refuse hits on it until it bursts.
        a->flashA = 19;
        if (a->animFrame == 18) {
            BurstAvt(a, 0, 8, -80, 2);
            StopAvt(a);
            // The burst skips DestroyUnit, so there is no drop and no kill, and the
            // remaining-enemy counters must be lowered here instead.
            if (stBattle.championMode) stBattle.championLeft--;
            if (stBattle.battleType == BATTLE_INFINITY) stBattle.infinityLeft--;
            FreeUnit(u);
            return;
        }
    }
    // Ends the sideways dash after six turns by stopping the motion in depth.
    if (enemy && InKinds(a->kind, KIND_AMBUSH_FIRST, KIND_AMBUSH_LAST) && u->dashOn == 1) {
        if (++a->actionFrame >= 6) {
            o->vz = 0;
            u->dashOn = 0;
        }
    }

    // The order matters: the lane entry must match the new position before other units are looked
    // up, and the animation step comes before the hit test so that the test sees the current
    // frame.
    MoveAvt(a);
    SetUnitLane(u);
    UpdateAvtAni(a);
    if (a->anim >= ACT_ATTACK) {
        CheckUnitAtt(u);
        if (!u->active) return;
    }
    if (enemy) EnemyBookkeeping(u);
    else PlayerBookkeeping(u);
}
}  // namespace

// ==================================================================== pool
void InitUnitAll() { memset(stUnit, 0, sizeof stUnit); }

// Clears a slot without drops, refunds or records; DestroyUnit is the way for a death that counts.
// The draw-list entry and the effect have to be released before the record is blanked, since both
// are reached through it. fxSlot holds the effect's index plus one, zero meaning none.
void FreeUnit(Unit* u) {
    if (!u) return;
    u->active = 0;
    DelObjPtr(&u->avt.obj);
    if (u->avt.fxSlot) SetFXLive(u->avt.fxSlot - 1, 0);
    u->avt.hp = 0;
    *u = Unit{};
    ClearUnitLane(u);
}

void FreeUnitAll() {
    UnitWalk w;
    StartUnitWalk(&w, WALK_ANY_TEAM, 0);
    while (Unit* u = NextUnitWalk(&w)) FreeUnit(u);
}

// ---- MakeUnit: the first free record with its motion set, placed on the lane,
// statistics for its side and level, boxes from the standing frame.
Unit* MakeUnit(int team, int kind, int x, int y, int zOffset, int spare, int boss) {
    int motion = team == TEAM_ENEMY ? GetEnemyUnitID(kind) : GetHeroUnitID(kind);
    if (team == TEAM_ENEMY && motion == 0) return nullptr;
    int valid = team == TEAM_ENEMY ? (GetEnemyRow(kind) && GetEnemyRow(kind)->valid)
                                   : (GetHeroRow(kind) && GetHeroRow(kind)->valid);
    if (!valid) return nullptr;
    Unit* u = nullptr;
    for (int i = 0; i < UNIT_COUNT && !u; i++)
        if (!stUnit[i].active) u = &stUnit[i];
    if (!u) return nullptr;
    // Loaded before the record is touched, so a failed load returns null and leaves the slot free.
    AvtMot* set = LoadAvMot(motion);
    if (!set) return nullptr;
    int index = (int)(u - stUnit);

    *u = Unit{};
    u->active = 1;
    u->boss = boss ? 1 : 0;
    Avatar* a = &u->avt;
    a->motId = motion;
    a->team = team;
    a->aiState = AISTATE_FREE;

    GameObj* o = &a->obj;
    SetObjOnMap(o, x, y, zOffset, stBattle.cellWidth, stBattle.cellHeight, 1, 8, index, DrawUnit);
    // With an offset, y and z are taken as given. Without one, the depth comes from y within its
    // lane: laneTop 200, laneHeight 100 and y 350 give z 50. The height test avoids a remainder by
    // zero.
    if (zOffset != 0) {
        o->y = (float)y;
        o->z = (float)zOffset;
    } else {
        o->x = (float)x;
        if (stBattle.laneHeight > 0) o->z = (float)((y - stBattle.laneTop) % stBattle.laneHeight);
    }
    a->homeZ = Trunc(o->z);
    o->dir = team == TEAM_ENEMY ? -2.0f : 2.0f;
    o->flip = team == TEAM_ENEMY ? 0 : 1;

    // Floor 23 gives level 6 by whole division; other battles make their units at level 1.
    int level = stBattle.battleType == BATTLE_INFINITY ? dtm.lastFloor / 5 + 2 : 1;
    UpdateAvtSt(a, level, kind);
    // These factors must follow UpdateAvtSt, which sets the base statistics they multiply. In an
    // attack battle the enemy's attack grows with whole periods of 300 seconds: the factor is 1 up
    // to 599 seconds and 2 at 650.
    if (u->boss) {
        a->range *= 2;
    } else if (team == TEAM_ENEMY) {
        a->range *= 1.5f;
        if (stBattle.battleType == BATTLE_ATTACK && stBattle.battleSeconds > 300) {
            int f = stBattle.battleSeconds / 300;
            a->attMin *= (float)f;
            a->attMax *= (float)f;
        }
    }
    a->motSet = set;
    GetAvtMotCol(set, GetAvtMotSprite(set, 0, 0), o);
    // A random first frame, so units made together need not animate in step.
    a->animFrame = (int8_t)Rand(0, 4);
    // Fills life from maxHp, so it has to come after the statistics are set.
    SetUnit(u);

    if (team == TEAM_ENEMY) {
        stBattle.enemiesMade++;
        if (u->boss) stBattle.bossUnit = u;
    } else {
        u->aiMode = AIMODE_ENGAGE;
        a->def = 0;
        a->drawScale = a->unitClass == UCLASS_HERO ? 0.8f : 0.7f;
    }
    if (spare == 0) Rand(0, 2);
    SetUnitLane(u);
    return u;
}

// Sets the marks that follow from the kind, fills life and stands the unit still. It serves new
// units and also a boss being reset by DestroyUnit, so it must not rely on a blank record.
void SetUnit(Unit* u) {
    if (!u) return;
    Avatar* a = &u->avt;
    if (IsEnemy(u)) {
        if (InKinds(a->kind, KIND_BARRICADE_FIRST, KIND_BARRICADE_LAST)) u->barricade = 1;
        if (InKinds(a->kind, KIND_BURROW_FIRST, KIND_BURROW_LAST)) u->underground = 1;
        int motion = GetEnemyUnitID(a->kind);
        // The set is exchanged only if the kind's motion differs from the one in use, and a failed
        // load keeps the old set and number together.
        if (motion != a->motId) {
            AvtMot* set = LoadAvMot(motion);
            if (set) {
                a->motSet = set;
                a->motId = motion;
            }
        }
        // Comes after the burrow mark above and overrides it: no unit starts underground in these
        // two battles.
        if (stBattle.battleType == BATTLE_CHAMPION || stBattle.battleType == BATTLE_INFINITY)
            u->underground = 0;
    }
    a->hp = a->maxHp;
    SetAction(a, ACT_STAND);
    StopAvt(a);
}

// ---- DestroyUnit: drops and records; a defense or attack battle's boss is reset
// at the far end and returns after 45 seconds instead of being freed.
void DestroyUnit(Unit* u) {
    // The active test makes a second call on a freed unit do nothing, so drops and counters are
    // not applied twice.
    if (!u || !u->active) return;
    Avatar* a = &u->avt;
    if (IsEnemy(u)) {
        // The champion menu's preview dummies die for show: no drops, no kills.
        int counts = g.gameState != GS_HEROMENU;
        if (counts) DropUnitItem(u);
        // The player's pointers are dropped before the slot can be freed, or they would later name
        // whichever unit takes it over.
        if (pm.targetUnit == u) DelPlayerTar();
        if (pm.aimUnit == u) pm.aimUnit = nullptr;
        if (counts) Record_Kill(a->kind);
        if (u->boss) stBattle.bossKills++;
        if (stBattle.championMode) stBattle.championLeft--;
        if (stBattle.battleType == BATTLE_INFINITY) stBattle.infinityLeft--;
        if (u->boss) {
            if (stBattle.battleType == BATTLE_DEFENSE || stBattle.battleType == BATTLE_ATTACK) {
                // Restores full life, so that the boss is not found dead again when its countdown
                // ends. The countdown is set below, and RunRevival holds the unit until it is
                // over.
                SetUnit(u);
                a->obj.x = (float)(swMapW - stBattle.gateZoneWidth / 2);
                a->obj.z = (float)(stBattle.laneHeight / 2);
                a->aiState = AISTATE_FREE;
                u->live = 0;
                u->aiMode = AIMODE_FREE;
                u->targetAvt = nullptr;
                u->reviveSeconds = u->reviveTotal = BOSS_RETURN_SECONDS;
                SetUnitLane(u);
                return;
            }
            // In the other battle types the boss is gone for good, so the reported values are
            // cleared before its record is freed.
            stBattle.bossKind = stBattle.bossLife = stBattle.bossLifeMax = 0;
            u->boss = 0;
        }
    } else if (!u->castSkill) {
        if (!IsChampion(u)) {
            // A lost unit gives back its room, except for classes other than line troop and hero,
            // which give nothing. The total is capped: with capacity 10 and 9.5 points, losing a
            // hero gives 10, not 10.5.
            float refund = a->unitClass == UCLASS_TROOP ? 0.25f : (a->unitClass == UCLASS_HERO ? 1.0f : 0);
            stBattle.troopPoints += refund;
            if (stBattle.troopPoints > (float)stBattle.troopCapacity)
                stBattle.troopPoints = (float)stBattle.troopCapacity;
            stBattle.troopsLost++;
        }
        Record_Dead(a->kind);
    }
    FreeUnit(u);
}

void DestroyUnitAll(int team) {
    UnitWalk w;
    StartUnitWalk(&w, team, 0);
    while (Unit* u = NextUnitWalk(&w)) {
        // A unit on a countdown would not reach the life test in RunUnit, so it is freed directly.
        // The rest get zero life and die in their next turn with the usual drops and records.
        if (u->spawnFrames > 0 || u->reviveSeconds > 0) FreeUnit(u);
        else u->avt.hp = 0;
    }
}

// ==================================================================== per frame
void DoUnitAll() {
    // The bookkeeping steps rebuild these counts from zero each frame, so they must be cleared
    // once, before both sides run. The player's side acts first, and the enemies then act on the
    // result.
    stBattle.enemiesAlive = 0;
    stBattle.friendsAlive = 0;
    stBattle.troopsCounted = 0;
    memset(stBattle.troopKindOut, 0, sizeof stBattle.troopKindOut);
    stBattle.bossLifeSum = stBattle.bossLifeMaxSum = 0;
    OpenUnitLane();
    DoUnit(TEAM_PLAYER);
    DoUnit(TEAM_ENEMY);
    CloseUnitLane();
}

void DoUnit(int team) {
    UnitWalk w;
    StartUnitWalk(&w, team, 0);
    while (Unit* u = NextUnitWalk(&w)) {
        RunUnit(u);
        // RunUnit leaves at many points, some after moving or freeing the unit, so its lane entry
        // is refreshed here whichever way the turn ended.
        SetUnitLane(u);
    }
}

// ==================================================================== hits
// ---- SetUnitDamage: roll, show, apply (1.5 times from fog), turn and stagger an
// enemy, the skill's status effect, the sound, the combo count.
int SetUnitDamage(Unit* A, Unit* T) {
    // The rolled value has three meanings: above zero it is damage, below zero a guarded hit whose
    // size is shown, and zero a hit without effect. Returns 1 only when damage was applied; in the
    // other cases no life, target or status changes.
    if (!A || !T) return 0;
    Avatar* ta = &T->avt;
    GameObj* to = &ta->obj;
    int d = Trunc(GetAvtDamage(&A->avt, ta));
    int x = Trunc(to->x), mid = Trunc(to->y + to->z) + to->body.y1 / 2;
    int rightward = A->avt.obj.dir > 0;
    if (d > 0) {
        SetFX(FX_SPARK_FIRST + Rand(0, 3), FXLAYER_OVER, x, mid, 0, nullptr);
        SetCamVib(2, 2);
    } else if (d < 0) {
        SetFX(FX_SPARK_FIRST + Rand(0, 3), FXLAYER_OVER, x, mid, 0, nullptr);
        SetAvtUIFX(UIFX_GUARDED, nullptr, x, mid, rightward, -d);
    } else {
        SetAvtUIFX(UIFX_NO_DAMAGE, nullptr, x, mid, rightward, 0);
    }
    ta->hitGamma = 3;
    if (d <= 0) return 0;
    // The raised figure is truncated, so 7 becomes 10, and it is also the amount handed to the
    // status effect below.
    if (A->inFog) d = Trunc((float)d * 1.5f);
    AddAvtHP(ta, (float)-d);
    // While flashA is above zero, IsUnitAttCol and IsUnitCol refuse the target, which keeps one
    // attack from hitting it on each successive frame.
    ta->flashA = 3;
    T->barFrames = BAR_FRAMES;
    if (IsEnemy(T)) {
        if (IsChampion(A)) {
            // A champion striking a barricade from its right side applies the damage a second
            // time: 10 becomes 20.
            if (T->barricade && A->avt.obj.x > to->x) AddAvtHP(ta, (float)-d);
            if (ta->hp == 0) stBattle.championKills++;
        }
        // A struck enemy takes its attacker as its target, even when a guarded cast keeps it from
        // turning.
        T->targetAvt = &A->avt;
        if (!ta->castGuard) {
            // Turns the enemy towards its attacker: one facing right has flip 1, so the enemy gets
            // direction -2 and flip 0. A boss turns as well but is not staggered.
            to->dir = A->avt.obj.flip == 1 ? -2.0f : 2.0f;
            to->flip = to->dir > 0 ? 1 : 0;
            if (!T->boss && ta->action <= 26) {
                SetAction(ta, ACT_HIT);
                StopAvt(ta);
            }
        }
    }
    // The status effect is applied on each damaging hit to an ordinary target, but on a boss only
    // when the roll comes out zero.
    if (!T->boss || Rand(0, 2) == 0)
        SetAdnormal(ta, GetSkillI32(&A->avt.skill, SKILL_STATE), GetSkillOpArg(&A->avt.skill), d, 0);
    PlayUnitDamageSound(A, T);
    // The flag is spent by the first damaging hit, so an attack that strikes several targets adds
    // only one to the combo.
    if (A->comboArmed) {
        A->comboCount++;
        A->comboArmed = 0;
    }
    return 1;
}

// ---- CheckUnitAtt: support buffs, then the first barricade, then the foes under
// the hit box up to the skill's hit limit, then the towers.
void CheckUnitAtt(Unit* A) {
    if (!A || !A->active) return;
    Avatar* a = &A->avt;
    const SkillRec* sk = &a->skill;
    // Without hit boxes this is not an attack frame, so there is nothing to test.
    if (a->obj.hitCount <= 0) return;
    int use = GetSkillI16(sk, SKILL_USE);
    if (use == USE_MAGIC_A || use == USE_MAGIC_B) return;

    if (use == SKILL_BUFF_USE) {
        int spread = GetSkillI16(sk, SKILL_SPREAD);
        int kind = GetSkillI32(sk, SKILL_EFFECT), value = Trunc(GetSkillArg(sk)), secs = GetSkillBuffSec(sk);
        if (spread == 2) {
            SetAvtBuff(a, kind, value, secs);
            return;
        }
        if (spread != 0) return;
        int radius = GetSkillI16(sk, SKILL_RADIUS);
        UnitWalk w;
        // The walk has to cover the same area as the reach test below: an enemy caster's buff
        // follows its hit box, a player-side one the skill's radius.
        if (IsEnemy(A)) StartUnitWalkNearObj(&w, a->team, &a->obj, GetHitReach(&a->obj), GetHitDepth(&a->obj));
        else StartUnitWalkWithin(&w, a->team, &a->obj, (float)radius);
        while (Unit* u = NextUnitWalk(&w)) {
            if (u == A) continue;
            if (IsCharmed(&u->avt) || u->avt.unitClass == 5) continue;
            int reach = IsEnemy(A) ? IsAttObj(&a->obj, &u->avt.obj)
                                   : GetDistance(a->obj.x, a->obj.z, u->avt.obj.x, u->avt.obj.z) < radius;
            if (reach) SetAvtBuff(&u->avt, kind, value, secs);
        }
        return;
    }

    float hitReach = GetHitReach(&a->obj), hitDepth = GetHitDepth(&a->obj);
    UnitWalk bw;
    StartUnitWalkNearObj(&bw, WALK_ANY_TEAM, &a->obj, hitReach, hitDepth);
    while (Unit* b = NextUnitWalk(&bw)) {
        // A barricade of either side absorbs the whole attack: the first one touched takes the
        // damage, and neither foes nor towers are tested after it.
        if (b == A || !b->barricade || !IsUnitAttCol(A, b)) continue;
        SetUnitDamage(A, b);
        // Tested after the damage, whose status effect may just have charmed the target. The link
        // makes the attacker its holder.
        if (IsCharmed(&b->avt)) A->linkAvt = &b->avt;
        return;
    }

    int limit = GetSkillI32(sk, SKILL_HIT_LIMIT);
    // A charmed attacker strikes its own side: an enemy of team 1 then looks for team 1 instead of
    // team 0.
    int foe = IsCharmed(a) ? a->team : 1 - a->team;
    int hits = 0;
    Unit* first = nullptr;
    // With a hit limit, the champion's chosen target is struck first, so that nearer bodies cannot
    // use up the hits. It is remembered in first so that the walk below does not strike it twice.
    if (IsChampion(A) && limit > 0 && pm.targetUnit && pm.targetUnit->active && pm.targetUnit->live) {
        Unit* t = pm.targetUnit;
        if (IsPlainTarget(t) && IsUnitAttCol(A, t)) {
            first = t;
            SetUnitDamage(A, t);
            if (IsCharmed(&t->avt)) A->linkAvt = &t->avt;
            ReleaseLink(t);
            hits++;
        }
    }
    UnitWalk fw;
    StartUnitWalkNearObj(&fw, foe, &a->obj, hitReach, hitDepth);
    // A limit of zero or less means no limit. The limit is tested before the next unit is fetched,
    // so the walk stops as soon as the hits are spent.
    for (Unit* t; !(limit > 0 && hits >= limit) && (t = NextUnitWalk(&fw));) {
        if (t == A || t == first) continue;
        if (!IsPlainTarget(t) || IsCharmed(&t->avt) || !IsUnitAttCol(A, t)) continue;
        SetUnitDamage(A, t);
        ReleaseLink(t);
        hits++;
    }

    // An ordinary unit reaches for a tower only when it struck nobody, while the champion may
    // strike both in one frame. If a tower was struck and still stands, FuryCloseAvt is called
    // with a radius of 480.
    if (hits == 0 || IsChampion(A)) {
        int lo = Trunc(a->attMin + a->attMinBonus), hi = Trunc(a->attMax + a->attMaxBonus + 1);
        Tower* t = CheckColTowerCol(foe, &a->obj, Rand(lo, hi), nullptr);
        if (t && t->live) FuryCloseAvt(a->team, a, FLAG_TAUNT_RADIUS);
    }
}

void CheckUnitCol(Unit* U) {
    // Damage by body contact instead of hit boxes, with no hit limit, for thorns and spiked
    // barricades. It runs on every turn, so the flashA test in IsUnitCol is what spaces out the
    // hits.
    if (!U || !U->active) return;
    int foe = IsCharmed(&U->avt) ? U->avt.team : 1 - U->avt.team;
    UnitWalk w;
    StartUnitWalkNearObj(&w, foe, &U->avt.obj, GetBodyReach(&U->avt.obj), GetBodyDepth(&U->avt.obj));
    while (Unit* v = NextUnitWalk(&w)) {
        if (v == U || v->castSkill) continue;
        if (IsUnitCol(U, v)) SetUnitDamage(U, v);
    }
}

int IsUnitAttCol(const Unit* A, const Unit* T) {
    if (!A || !T) return 0;
    return T->avt.hp > 0 && T->avt.flashA <= 0 && IsAttObj(&A->avt.obj, &T->avt.obj);
}

int IsUnitCol(const Unit* a, const Unit* b) {
    if (!a || !b) return 0;
    return b->avt.hp > 0 && b->avt.flashA <= 0 && IsColObj(&a->avt.obj, &b->avt.obj);
}

void PlayUnitDamageSound(const Unit* A, const Unit* T) {
    if (!T) return;  // A may be null: a magic whose caster is gone
    int x = Trunc(T->avt.obj.x), z = Trunc(T->avt.obj.z);
    if (T->avt.team == TEAM_PLAYER) {
        int s = Rand(0, 2) == 0 ? 154 : (Rand(0, 2) == 0 ? 163 : 164);
        PlayFXSoundRound(s, x, z);
        return;
    }
    if (T->barricade) {
        PlayFXSoundRound(156 + Rand(0, 2), x, z);
        return;
    }
    // The kill sound depends on life that has already been reduced, so this must be called after
    // the damage is applied.
    if (T->avt.hp <= 0) {
        static const int kKillSounds[4] = {13, 15, 17, 1};
        PlayFXSoundRound(kKillSounds[Rand(0, 4)], x, z);
        return;
    }
    // The champion's strike sound is added to the enemy's own hit sound, so there is no return
    // here.
    if (IsChampion(A)) PlayFXSoundRound(159 + Rand(0, 4), x, z);
    int s = GetEnemyHitSound(T->avt.kind);
    PlayFXSoundRound(s + (s <= 179 ? Rand(0, 3) : Rand(0, 2)), x, z);
}

// ==================================================================== range tests and searches
int IsUnitTarRange(const GameObj* obj, const GameObj* t, int r) {
    if (!obj || !t) return 0;
    if (GetDistance(obj->x, obj->z, t->x, t->z) > r) return 0;
    // Up to r 97 the circle alone decides. From 98 on, the body must also reach into a band of
    // half the radius in depth: with r 200, within 100 of the searcher's z.
    int half = r / 2;
    if (half > 48)
        return t->z + t->body.z1 <= obj->z + half && obj->z - half <= t->z + t->body.z2;
    return 1;
}

int IsUnitAttRange(const GameObj* obj, const GameObj* t, int r) {
    if (!obj || !t) return 0;
    // The body's width is halved for this test. A negative r tightens it: with r -40 the halved
    // body must reach at least 40 past the searcher on both sides.
    float lo = t->x + t->body.x1 / 2, hi = t->x + t->body.x2 / 2;
    if (lo > obj->x + r || hi < obj->x - r) return 0;
    int depth = r >= 0 ? r / 2 : r / 4;
    if (t->z + t->body.z1 > obj->z + depth || t->z + t->body.z2 < obj->z - depth) return 0;
    // The searcher's y may lie inside the body's height or up to 48 beyond its y2.
    return obj->y >= t->y + t->body.y1 && obj->y - 48 <= t->y + t->body.y2;
}

Avatar* SearchTargetUnitAvt(int team, const GameObj* obj, int r) {
    return SearchUnit(team, obj, r, SEARCH_TARGET, 0);
}

Avatar* SearchAttackUnitAvt(int team, const GameObj* obj, int r) {
    return SearchUnit(team, obj, r, SEARCH_ATTACK, 0);
}

GameObj* SearchCloseUnitObj(int team, const GameObj* obj, int r) {
    Avatar* a = SearchTargetUnitAvt(team, obj, r);
    return a ? &a->obj : nullptr;
}

Avatar* SearchWeakUnitAvt(int team, const GameObj* obj, int r, int amount) {
    return SearchUnit(team, obj, r, SEARCH_WEAK, amount);
}

Unit* TargetUnit(int x, int y) {
    UnitWalk w;
    StartUnitWalkNear(&w, TEAM_ENEMY, (float)x, 0);
    while (Unit* u = NextUnitWalk(&w))
        if (IsTouchUnit(u, x, y)) return u;
    return nullptr;
}

int IsTouchUnit(const Unit* u, int x, int y) {
    if (!u || !u->active || !u->live || u->avt.team != TEAM_ENEMY) return 0;
    return IsColObj2DPixel(&u->avt.obj, x - GetCamX(), y - GetCamY());
}

// ==================================================================== queries
int IsUnitInBattle(int team, int kind) {
    UnitWalk w;
    StartUnitWalk(&w, team, 1);
    while (const Unit* u = NextUnitWalk(&w))
        if (u->avt.kind == kind) return 1;
    return 0;
}

int GetTotalLiveEnemy() {
    int n = 0;
    UnitWalk w;
    StartUnitWalk(&w, TEAM_ENEMY, 1);
    while (NextUnitWalk(&w)) n++;
    return n;
}

// Zero in the last argument also walks units on a countdown, as DestroyUnitAll relies on, so an
// enemy still waiting to appear or to return keeps the answer at 0.
int IsNoUnit() {
    UnitWalk w;
    StartUnitWalk(&w, TEAM_ENEMY, 0);
    return NextUnitWalk(&w) ? 0 : 1;
}

int IsEnemyBoss() {
    UnitWalk w;
    StartUnitWalk(&w, TEAM_ENEMY, 1);
    while (const Unit* u = NextUnitWalk(&w))
        if (u->boss) return 1;
    return 0;
}

// The record owning a field at `offset` inside Unit, by address.
static Unit* UnitAt(const void* p, size_t offset) {
    // Works on plain addresses, so a pointer from outside the pool gives null instead of a wrong
    // record. The distance to the field in slot 0 must be a whole number of records and below
    // UNIT_COUNT; a match in an inactive slot also gives null.
    if (!p) return nullptr;
    uintptr_t base = (uintptr_t)stUnit, at = (uintptr_t)p;
    if (at < base + offset) return nullptr;
    uintptr_t rel = at - base - offset;
    if (rel % sizeof(Unit) != 0 || rel / sizeof(Unit) >= UNIT_COUNT) return nullptr;
    Unit* u = &stUnit[rel / sizeof(Unit)];
    return u->active ? u : nullptr;
}

Unit* GetUnitFromAvt(const Avatar* avt) { return UnitAt(avt, offsetof(Unit, avt)); }

Avatar* GetAvtFromObj(const GameObj* obj) {
    Unit* u = UnitAt(obj, offsetof(Unit, avt) + offsetof(Avatar, obj));
    return u ? &u->avt : nullptr;
}

void SetUnitLinkAvtObj(const GameObj* obj, Avatar* avt) {
    Unit* u = UnitAt(obj, offsetof(Unit, avt) + offsetof(Avatar, obj));
    if (u) u->linkAvt = avt;
}

void SetAllUnitAction(int team, int action) {
    UnitWalk w;
    StartUnitWalk(&w, team, 1);
    while (Unit* u = NextUnitWalk(&w)) {
        SetAction(&u->avt, action);
        StopAvt(&u->avt);
    }
}

// ==================================================================== skills and drops
void UseUnitSkill(Unit* u, int i, int level) {
    if (!u || i < 0 || !u->active) return;
    Avatar* a = &u->avt;
    GameObj* target = u->targetAvt ? &u->targetAvt->obj : nullptr;
    // Must come before the cooldown is read, because that value is taken from the avatar's current
    // skill record.
    UseAvtSkill(a->team, a, i, level, target);
    if (a->team == TEAM_PLAYER && i != 0) {
        u->unitCooldown = GetSkillI32(&a->skill, SKILL_COOLDOWN);
        StopFlat(a);
        // RunChannel counts its sounds and seconds in aiCounter and skillSeconds, so both must
        // start at zero. Skill 0 skips this block and sets no cooldown.
        a->aiCounter = 0;
        a->actionFrame = 0;
        a->skillSeconds = 0;
    }
}

// ---- MakeUnitMagic: one magic of the skill, with its own damage roll, for every
// live foe within the skill's radius; the magics are numbered in pool order.
void MakeUnitMagic(int team, Avatar* avt, const SkillRec* skill, int level) {
    if (!avt || !skill) return;
    // A copy, so that writing the level does not change the caller's record. A level of zero or
    // less is stored as 1.
    SkillRec rec = *skill;
    rec.data[SKILL_LEVEL] = (uint8_t)(level > 0 ? level : 1);
    int reach = GetSkillI16(&rec, SKILL_RADIUS);
    int lo = Trunc(avt->attMin + avt->attMinBonus), hi = Trunc(avt->attMax + avt->attMaxBonus + 1);
    int n = 0;
    UnitWalk w;
    StartUnitWalkNear(&w, WALK_ANY_TEAM, avt->obj.x, (float)reach);
    while (Unit* u = NextUnitWalk(&w)) {
        if (&u->avt == avt || u->avt.team == avt->team) continue;
        if (!IsUnitAttRange(&avt->obj, &u->avt.obj, reach)) continue;
        int roll = Rand(lo, hi);
        MagicRec* m = MakeMagicSkill(team, &avt->obj, avt->motSet, &rec, n, &u->avt.obj, avt->drawScale);
        // Ends the whole cast when no magic can be made; those already made stay. n rises only
        // after a success, so the numbers have no gaps.
        if (!m) return;
        m->casterKind = avt->kind;
        m->damage = (float)Trunc(GetSkillAttDamge(&rec, (float)roll));
        m->reach = avt->range;
        n++;
    }
}

// ---- DropUnitItem: rushing units drop one coin; otherwise a chance of health
// for the champion's target, gold within the stage's budget, and spirit.
void DropUnitItem(Unit* u) {
    if (!u) return;
    Avatar* a = &u->avt;
    int x = Trunc(a->obj.x), y = Trunc(a->obj.y), z = Trunc(a->obj.z);
    if (a->aiState == AISTATE_RUSH) {
        MakeDropItem(DROP_GOLD, 1, x, y, z);
        return;
    }
    Unit* c = pm.champion;
    // Tested from left to right, so the chance is rolled only when the champion is below three
    // quarters of its life and this was its target.
    if (pm.targetUnit == u && c && c->avt.hp < c->avt.maxHp * 3 / 4 && Rand(0, 100) < 20 &&
        GetDropItemRand(DROP_HEALTH) <= 9) {
        int n = Rand(1, 5);
        // The 50 points are split with truncation: 3 items carry 16 each, 48 in all. The history
        // gets one entry for the whole batch.
        for (int i = 0; i < n; i++) MakeDropItem(DROP_HEALTH, 50 / n, x, y, z);
        SetDropItemRand(DROP_HEALTH);
    }
    int cleared = GetData_StageClearStar(dtm.worldIndex, dtm.stageIndex) > 100;
    int n = Rand(1, 5);
    int budget = stBattle.goldDropLeft;
    if (cleared) {
        n = Rand(1, 3);
        // Only the test below uses the halved figure, while the real budget is charged in full.
        // With 1 coin left the half is 0 and no gold drops.
        budget /= 2;
    }
    if (budget > 0 && (stBattle.goldDropWindow > 0 || u->boss) && Rand(0, 100) <= 24 &&
        GetDropItemRand(DROP_GOLD) < 20) {
        for (int i = 0; i < n; i++) MakeDropItem(DROP_GOLD, 1, x, y, z);
        // A batch is not cut to fit, so either counter may fall below zero: a window of 2 less 4
        // coins is -2, which blocks ordinary enemies until it is raised again. A boss ignores the
        // window but not the budget.
        stBattle.goldDropWindow -= n;
        stBattle.goldDropLeft -= n;
        SetDropItemRand(DROP_GOLD);
    }
    int v = a->spiritDrop + 1;
    int bonus = 10;
    if (cleared) {
        // On a cleared stage the value ends at 0 or 1: a spiritDrop of 6 gives 7, then 3, then 1,
        // while a spiritDrop of 0 gives 0.
        v /= 2;
        if (v > 1) v = 1;
        bonus = 5;
    }
    MakeDropItem(DROP_SPIRIT, v, x, y, z);
    SetDropItemRand(DROP_SPIRIT);
    if (u->boss) {
        int kind = stBattle.battleType == BATTLE_ATTACK ? DROP_SPIRIT : DROP_GOLD;
        for (int i = 0; i < bonus; i++) MakeDropItem(kind, v, x, y, z);
    }
}

// Entries are filled without gaps, so the first zero ends the count. DropUnitItem uses the result
// as a quota for health and gold within the current history.
int GetDropItemRand(int k) {
    int n = 0;
    for (int i = 0; i < DROP_HISTORY && g_dropItemRand[i] != 0; i++)
        if (g_dropItemRand[i] == k + 1) n++;
    return n;
}

void SetDropItemRand(int k) {
    for (int i = 0; i < DROP_HISTORY; i++) {
        if (g_dropItemRand[i] == 0) {
            g_dropItemRand[i] = k + 1;
            return;
        }
    }
    // Reached only when the table is full. It starts the history over, which reopens the quotas,
    // and this drop is not itself recorded.
    memset(g_dropItemRand, 0, sizeof g_dropItemRand);
}

// ==================================================================== drawing
// ---- DrawUnitStand: the menus show a kind standing, outside the battle's draw
// list: the stand animation advances and the body is painted at the screen point.
void DrawUnitStand(Unit* u, int sx, int sy, float scale) {
    if (!u || !u->active) return;
    Avatar* a = &u->avt;
    if (a->action != ACT_STAND) SetAction(a, ACT_STAND);
    UpdateAvtAni(a);
    // Adding the camera offset turns the screen point into a map position, so the body stays at
    // that point wherever the camera is.
    a->obj.x = (float)(sx + GetCamX());
    a->obj.y = (float)(sy + GetCamY());
    a->obj.z = 0;
    SetUnitLane(u);
    DrawAvt(a, (uint8_t)a->frameId, 0, scale, scale);
}

// ---- DrawUnit: shadow, body, life bar, markers, status marks, the charm line.
void DrawUnit(int index) {
    if (index < 0 || index >= UNIT_COUNT) return;
    Unit* u = &stUnit[index];
    u->drawn = 0;
    if (!u->active) return;
    Avatar* a = &u->avt;
    GameObj* o = &a->obj;
    // A unit on a countdown is not drawn, except for the champion, whose body stays visible while
    // it waits to revive.
    if (u->spawnFrames > 0 || u->reviveSeconds > 0) {
        if (IsChampion(u) && u->reviveSeconds > 0) {
            DrawShadowAt(o);
            DrawAvt(a, (uint8_t)a->frameId, o->flip, a->drawScale, a->drawScale);
        }
        return;
    }
    int enemy = IsEnemy(u);
    int cx = GetCamX(), cy = GetCamY();
    if (u->underground) {
        // A burrowed unit shows no body, bar or marks, only its effects, which are renewed every
        // fourth frame while its y is at swTY.
        if (o->y == (float)swTY && swFrame % 4 == 0) {
            float s = u->boss ? 1.5f : 1.0f;
            SetFXEx(FX_BURROW_DUST, FXLAYER_UNDER, Trunc(o->x), Trunc(o->y + o->z), 0, nullptr, s, s);
            SetAvtFX(FX_BURROW, a, 0, 0, 0);
            if (a->fxSlot) FX[a->fxSlot - 1].scaleX = FX[a->fxSlot - 1].scaleY = s;
        }
        return;
    }
    if (!(enemy && a->action == ACT_DIE)) DrawShadowAt(o);
    if (u->hidden || u->inFog) SetImageAlpha(3);

    float sx = o->x - (float)cx, sy = o->y + o->z - (float)cy;
    if (enemy) {
        // The scale is rebuilt on each draw and kept in drawScale, which RunUnit hands to the
        // death burst. A bursting kind swells by 0.03 per animation frame: at frame 10 an ordinary
        // one goes from 0.8 to 1.1.
        float s = u->boss ? 1.5f : (stBattle.battleType == BATTLE_INFINITY ? 1.0f : 0.8f);
        if (InKinds(a->kind, KIND_BURST_FIRST, KIND_BURST_LAST) && a->action >= ACT_ATTACK)
            s += 0.03f * a->animFrame;
        if (InKinds(a->kind, KIND_LARGE_FIRST, KIND_LARGE_LAST)) s += 0.4f;
        a->drawScale = s;
        DrawAvt(a, (uint8_t)a->frameId, o->flip, s, s);
        u->drawn = 1;
        int midY = o->body.y1 / 2;
        if (a->kind == 21 && swFrame % 4 == 0) SetFX(10, FXLAYER_OVER, 0, midY, 0, o);
        if (a->kind == 22 && swFrame % 6 == 0) SetFX(18, FXLAYER_OVER, 0, midY, 0, o);
        if (a->kind == 23 && swFrame % 4 == 0) SetFX(17, FXLAYER_OVER, 0, midY, 0, o);
        if (InKinds(a->kind, KIND_BARRICADE_FIRST, KIND_BARRICADE_LAST)) {
            // Each barricade kind uses a pair of pictures, counted downwards: the first kind 95
            // and 94, the second 93 and 92. The second picture of the pair is drawn over the first
            // with the fraction of life left.
            int first = 95 - 2 * (a->kind - KIND_BARRICADE_FIRST);
            float frac = a->maxHp > 0 ? a->hp / a->maxHp : 0;
            M_CopyImage(sx - 24, sy, imgPlay[first]);
            M_CopyImageEx(sx - 24, sy, imgPlay[first - 1], 0, 0, 1, frac);
        }
    } else {
        DrawAvt(a, (uint8_t)a->frameId, o->flip, a->drawScale, a->drawScale);
        u->drawn = 1;
    }
    // Ends the fading of hidden and fogged units, so that it does not carry over to the bar and
    // marks.
    SetImageAlpha(0);

    float rowUp = enemy ? 64.0f : 64.0f * a->drawScale;
    float bx = sx - 24, by = sy - rowUp;
    int lowLife = a->hp < a->maxHp / 3;
    // Below a third of its life a unit shows its bar all the time; otherwise the bar shows for a
    // while after a hit.
    int shown = u->barFrames > 1 || lowLife;
    if (u->barFrames > 0) u->barFrames--;
    if (shown) {
        int level = 1;
        // Raises the alpha level over the last frames: 6 left gives 1, 4 gives 2, 2 gives 3 and 1
        // gives 4.
        if (!lowLife && u->barFrames < 7) level = 4 - u->barFrames / 2;
        SetImageAlpha(level);
        int champion = IsChampion(u);
        int h = champion ? 5 : 3;
        SetColorRGB(52, 46, 44);
        FillRect(bx - 2, by - 2, 52, (float)(h + 4));
        if (enemy) SetColorRGB(0, 255, 124);
        else SetColorRGB(237, 26, 33);
        DrawBar(bx, by, 48, h, Trunc(a->hp), Trunc(a->maxHp));
        SetImageAlpha(0);
    }
    if (u->live && ((u == pm.aimUnit && pm.aimingSlot != 0) || u == pm.targetUnit))
        M_CopyImage(sx, sy + o->body.y1 - 8 - swFrame % 5, imgPlay[IMG_PLAY_MARKER]);
    DrawAvtBuff(a);
    if (a->abnormal && a->abnormal != ABNORMAL_CHARM) {
        // The end time may already have passed when this is drawn, so the figure is held at zero.
        int left = a->abnormalEnd - stBattle.battleSeconds;
        DrawNum((int)(bx + 24), (int)(by - 12), left < 0 ? 0 : left, STATE_SECONDS_FONT, 1);
    }
    if (u->linkAvt) {
        Avatar* held = u->linkAvt;
        // Drawing keeps the charm alive: each draw of the holder moves its end to two seconds
        // ahead. A held unit whose state is already zero is not charmed again, though the line is
        // still drawn while the link stands.
        if (held->abnormal) {
            held->abnormal = ABNORMAL_CHARM;
            held->abnormalEnd = stBattle.battleSeconds + 2;
        }
        SetColorRGB(255, 0, 0);
        DrawLine(sx, sy + o->body.y1, held->obj.x - (float)cx,
                 held->obj.y + held->obj.z + held->obj.body.y1 - (float)cy);
    }
    if (IsChampion(u) && pm.exitLock) M_CopyImage(sx, sy - 80, imgPlay[IMG_PLAY_EXIT_LOCK]);
    // The image settings are shared by all drawing, so they are put back to neutral for whatever
    // is drawn next.
    SetImageFX(0);
    SetImageAlpha(0);
    SetImageGamma(0);
}
