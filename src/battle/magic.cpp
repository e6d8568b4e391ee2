// magic.cpp - the champion skill table, skill record fields, value formulas, and
// the magic pool: making, per-frame motion by type, hits, drawing.
#include "battle/magic.h"

#include <math.h>
#include <stddef.h>
#include <string.h>

#include "actors/motion.h"
#include "actors/player.h"
#include "actors/tables.h"
#include "actors/unit.h"
#include "actors/unitlane.h"
#include "battle/effect.h"
#include "battle/stage.h"
#include "battle/tower.h"
#include "graphics/draw.h"
#include "host/host.h"
#include "resources/memfile.h"
#include "resources/motfile.h"
#include "world/camera.h"
#include "world/map.h"
#include "world/sort.h"

MagicRec Magic[MAGIC_COUNT];

static_assert(sizeof(ChamSkillRec) == CHAMSKILL_REC_SIZE, "champion skill record is 568 bytes");
static_assert(offsetof(ChamSkillRec, priceStep) == 4, "price step at 4");
static_assert(offsetof(ChamSkillRec, name) == 8, "name at 8");
static_assert(offsetof(ChamSkillRec, desc) == 56, "description at 56");
static_assert(offsetof(ChamSkillRec, next) == 311, "next-level text at 311");

// Records 0..3 are the champion's statistics, 4..15 the active skills; 16..31 empty.
const ChamSkillRec dbChamSkill[CHAMSKILL_COUNT] = {
    {100, 150, "Health", "Increases health.\n+%d HP", "+%d HP"},
    {200, 150, "Attack", "Increases attack damage.\n+%d ATT", "+%d ATT"},
    {500, 150, "Spirit Power", "Increases maximum spirit.\n+%d SP", "+%d SP"},
    {200, 350, "Troop Commander",
     "Increases number of troops that can be called forth into battle.\n+1 Troop",
     "+%d Troop(s)."},
    {150, 50, "Sword Blast", "Attacks target with strong sword swing.\nAttack %d",
     "Next Level: Attack %d"},
    {150, 50, "Throw Spear", "Throws a spear at the target.\nAttack %d", "Next Level: Attack %d"},
    {150, 50, "Shield Bash", "Pushes the enemy back.\nAttack %d", "Next Level: Attack %d"},
    {150, 50, "Shoes of Zephyrus",
     "Increases attack and movement speed.\nSpeed +%d, %d seconds",
     "Next Level: Speed +%d, %d seconds"},
    {550, 60, "Multiple Stab", "Stabs with sword several times.\nAttack %d",
     "Next Level: Attack %d"},
    {550, 60, "Heart Seeking Spear",
     "Throws a spear with great force to pierce targets.\nAttack %d", "Next Level: Attack %d"},
    {550, 60, "Stun", "Hits and stuns target with a shield.\nAttack %d", "Next Level: Attack %d"},
    {550, 60, "Celestial Protection",
     "Restores health for a certain period of time.\nHealth +%d, %d seconds",
     "Next Level: Health +%d, %d seconds"},
    {950, 80, "Whirlwind", "Spins around and attacks nearby targets.\nAttack %d, %d seconds",
     "Next Level: Attack %d, %d seconds"},
    {950, 80, "Fire Spear",
     "Shoots a spear from the sky and burns surrounding area.\nAttack %d",
     "Next Level: Attack %d"},
    {950, 80, "Typhoon", "Blows targets away with a powerful storm attack.\nAttack %d",
     "Next Level: Attack %d"},
    {950, 80, "War Cry", "Temporarily increases attack damage.\nAttack x%d%%, %d seconds.",
     "Next Level: Attack x%d%%, %d seconds."},
};

namespace {
enum { TEAM_PLAYER = 0, TEAM_ENEMY = 1 };
enum { MAGIC_DRAW_W = 16, MAGIC_DRAW_H = 20 };
enum { FALL_START_HEIGHT = 320, FALL_START_SPEED = 16, FALL_BACK_FRAMES = 5 };
enum { MAGIC_GRAVITY = 2, MAGIC_MAX_FALL = 32 };
enum { HOMING_PICK_AGE = 4, HOMING_STEER_AGE = 5, HOMING_RANGE = 240 };
enum { TRACE_NEAR = 16, TRACE_MAX_SPEED = 16 };
enum { THROW_MIN_DISTANCE = 80, THROW_FADE_FRAMES = 24 };
enum { HIT_MARKER_FRAMES = 32, MAGIC_HIT_GUARD = 3, KNOCK_FRAMES = 8, KNOCK_FRAMES_BOSS = 16 };
enum { ACT_HIT = 6, ACT_ATTACK_LAST = 26 };
enum { FX_KIND37_TRAIL = 18, FX_SPAWN = 68 };
enum { THROWER_ROTTING = 37, THROWER_BOMBER = 38, RISEN_ROTTING = 2, RISEN_BOMBER = 22 };
enum { IMG_PLAY_SHADOW = 9, SHADOW_ALPHA = 2, UIFX_MAGIC_DAMAGE = 1 };
enum { STEP_GOES_ON = 0, STEP_LANDED_NOW = 1, STEP_ENDED = 2 };

int SkillLevelOf(int level) { return level > 0 ? level : 1; }

// base + step x (level - 1) in 64 bits: table values are data and may be hostile.
int64_t LevelValue(const SkillRec* s, int level) {
    return (int64_t)GetSkillI32(s, SKILL_BASE) +
           (int64_t)GetSkillI32(s, SKILL_STEP) * (SkillLevelOf(level) - 1);
}

// The ranges skill record fields are held to as they are read (GetSkillI16,
// GetSkillI32), whoever reads them: the counts, radii, lives and delays drive
// loops and allocations, the values sums and products. Fields missing here are
// only compared (use, hostile) or bytes already (delay, speed, magic type).
struct SkillFieldRange {
    int offset, lo, hi;
};
const SkillFieldRange kSkillFieldRange[] = {
    {SKILL_SOUND, 0, TABLE_SOUND_MAX},
    {SKILL_TOP_LEVEL, 0, SKILL_LEVEL_MAX},
    {SKILL_RADIUS, 0, STAGE_MAX_MAP_WIDTH - 1},    // within the widest map
    {SKILL_ANIM, 0, SKILL_LEVEL_MAX},              // an animation of the set
    {SKILL_BUFF_SECONDS, 0, SKILL_SECONDS_MAX},
    {SKILL_EFFECT, 0, SKILL_LEVEL_MAX},            // a formula code or a buff kind
    {SKILL_BASE, -TABLE_VALUE_MAX, TABLE_VALUE_MAX},
    {SKILL_STEP, -TABLE_VALUE_MAX, TABLE_VALUE_MAX},
    {SKILL_SPIRIT, 0, TABLE_VALUE_MAX},
    {SKILL_COOLDOWN, 0, SKILL_SECONDS_MAX},
    {SKILL_HIT_LIMIT, 0, SKILL_HITS_MAX},
    {SKILL_STATE, 0, SKILL_LEVEL_MAX},             // an abnormal-state code
    {SKILL_STATE_VALUE, -TABLE_VALUE_MAX, TABLE_VALUE_MAX},
    {SKILL_LIFE, 0, SKILL_LIFE_MAX},               // frames, a link delay or a unit kind
    {SKILL_COUNT, 0, MAGIC_COUNT},                 // no more than the magic pool holds
};

int SkillFieldInRange(int offset, int v) {
    for (const SkillFieldRange& r : kSkillFieldRange)
        if (r.offset == offset) return ClampInt(v, r.lo, r.hi);
    return v;
}

int SetOk(const AvtMot* set) { return set && set->loaded; }

int Facing(const GameObj* o) { return o->dir < 0 ? -1 : 1; }

void Face(GameObj* o, float vx) {
    if (vx == 0) return;
    o->dir = vx > 0 ? 2.0f : -2.0f;
    o->flip = vx > 0 ? 1 : 0;
}

int FreeIndex() {
    for (int i = 0; i < MAGIC_COUNT; i++)
        if (!Magic[i].live) return i;
    return -1;
}

int IsChampionObj(const GameObj* o) { return o && pm.champion && o == &pm.champion->avt.obj; }

// The draw angle of a picture that points the way the magic faces, turned to
// follow a motion (vx, screen-vertical v); kept within +-90 degrees.
float DrawAngle(const GameObj* o, float vx, float v) {
    float ahead = o->flip ? vx : -vx;
    if (ahead == 0 && v == 0) return 0;
    float deg = (float)(atan2(-v, ahead) * 180.0 / M_PI);
    return deg > 90 ? 90 : deg < -90 ? -90 : deg;
}

// Velocity of the record's speed from the magic towards a floor point.
void AimAt(MagicRec* m, float x, float z) {
    float s = (float)GetSkillU8(&m->skill, SKILL_SPEED);
    float dx = x - m->obj.x, dz = z - m->obj.z;
    float d = sqrtf(dx * dx + dz * dz);
    if (d < 1) return;
    m->obj.vx = dx / d * s;
    m->obj.vz = dz / d * s;
    m->angle = DrawAngle(&m->obj, m->obj.vx, m->obj.vz);
}

// ---- SetThrow: the landing point (the aim, the champion's move target, the
// target, or half the radius ahead), the distance with its scatter, and the
// velocity that brings the arc down there: rising at the record speed against a
// gravity of 2 a frame, it is back on its height after speed + 1 frames.
void SetThrow(MagicRec* m, int aimed) {
    GameObj* o = &m->obj;
    int facing = Facing(o);
    float s = (float)GetSkillU8(&m->skill, SKILL_SPEED);
    o->vx = (float)(facing * 4);
    o->vy = -s;
    float tx, tz;
    if (aimed) {
        tx = pm.aimX;
        tz = pm.aimZ;
    } else if (IsChampionObj(m->caster) && pm.hasMoveTarget) {
        tx = pm.walkX;
        tz = pm.walkZ;
    } else if (m->target) {
        tx = m->target->x;
        tz = m->target->z;
    } else {
        tx = o->x + (float)(GetSkillI16(&m->skill, SKILL_RADIUS) * facing / 2);
        tz = o->z;
    }
    float dx = tx - o->x, dz = tz - o->z;
    float d = sqrtf(dx * dx + dz * dz);
    float ux = (float)facing, uz = 0;
    if (d >= 1) {
        ux = dx / d;
        uz = dz / d;
    }
    float reach = (d < (float)THROW_MIN_DISTANCE ? (float)THROW_MIN_DISTANCE : d) + (float)(Rand(0, 16) * 2 - 16);
    float frames = s + 1;
    o->vx = ux * reach / frames;
    o->vz = uz * reach / frames;
}

// A copy of a live magic in a free record, registered as a map object of its own.
MagicRec* CloneMagic(const MagicRec* m) {
    int j = FreeIndex();
    if (j < 0) return nullptr;
    MagicRec* c = &Magic[j];
    *c = *m;
    c->obj.owner = j;
    if (c->type != MAGICT_AURA) InsertObjPtr(&c->obj);
    return c;
}

// The next animation of the set, or the current one when the chain ends.
int NextAnim(const MagicRec* m) {
    int next = GetAvtMotNextAni(m->motSet, m->anim);
    return next < 0 ? m->anim : next;
}

void StartAnim(MagicRec* m, int anim) {
    m->anim = anim;
    m->animFrame = 0;
}

// An enemy of `kind` standing where the magic is, with the spawn effect.
Unit* RaiseUnit(const MagicRec* m, int team, int kind) {
    const GameObj* o = &m->obj;
    int z = Trunc(o->z);
    Unit* u = MakeUnit(team, kind, Trunc(o->x), swTY, z > 0 ? z : 1, 1, 0);
    if (!u) return nullptr;
    u->avt.obj.x = o->x;
    u->avt.obj.y = (float)swTY;
    u->avt.obj.z = o->z;
    u->avt.homeZ = z;
    SetUnitLane(u);
    return u;
}

// ==================================================================== per-type steps
// ---- chain (3): at its link delay the link makes the next one a step further on,
// which carries the rest of the count; each link lives as long as its animation.
void StepChain(MagicRec* m) {
    int len = GetAvtMotMaxAniFrame(m->motSet, m->anim);
    if (len < 1) len = 1;
    if (m->count > 0 && len <= m->linkDelay) len = m->linkDelay + 1;
    m->life = len;
    if (m->age == m->linkDelay && m->count > 0) {
        MagicRec* c = CloneMagic(m);
        if (c) {
            c->count = m->count - 1;
            c->delay = 0;
            c->age = 0;
            c->obj.x += m->speed;
            StartAnim(c, GetSkillU8(&m->skill, SKILL_MAGIC_ANIM));
        }
        m->count = 0;
    }
}

// ---- falling (4): the first drop of a rain scatters the rest around its launch
// point, one after another; a drop falls to the ground line and lands. 1 while
// it falls (its age stays 0 until it lands).
int StepFall(MagicRec* m) {
    GameObj* o = &m->obj;
    if (m->count > 0) {
        int n = m->count, reach = Trunc(m->reach);
        if (reach < 0) reach = 0;
        float back = (float)(GetSkillU8(&m->skill, SKILL_SPEED) * Facing(o) * FALL_BACK_FRAMES);
        m->count = 0;
        for (int i = 0; i < n; i++) {
            MagicRec* d = CloneMagic(m);
            if (!d) break;
            d->obj.x = (float)(m->launchX + Rand(0, 2 * reach + 1) - reach) - back;
            d->obj.z = (float)(m->launchZ + Rand(0, 2 * reach + 1) - reach);
            d->delay = Rand(0, 4) + 2 * i;
        }
    }
    if (m->landed) return 0;
    o->x += o->vx;
    o->y += o->vy;
    o->z += o->vz;
    o->vy += MAGIC_GRAVITY;
    if (o->vy > MAGIC_MAX_FALL) o->vy = MAGIC_MAX_FALL;
    m->age = 0;
    if (o->y >= (float)swTY) {
        o->y = (float)swTY;
        o->vx = o->vy = o->vz = 0;
        m->landed = 1;
        StartAnim(m, NextAnim(m));
        return 0;
    }
    return 1;
}

// ---- homing (6): picks the nearest foe within 240 at age 4 and steers to it
// from age 5; 1 when it touched it this frame.
int StepHoming(MagicRec* m) {
    GameObj* o = &m->obj;
    if (m->age == HOMING_PICK_AGE) {
        Avatar* t = SearchTargetUnitAvt(1 - m->side, o, HOMING_RANGE);
        m->target = t ? &t->obj : nullptr;
    }
    int contact = 0;
    if (m->age >= HOMING_STEER_AGE && m->target) {
        if (GetAvtFromObj(m->target))
            contact = TraceObject(o, m->target);
        else
            m->target = nullptr;
    }
    o->x += o->vx;
    o->y += o->vy;
    o->z += o->vz;
    Face(o, o->vx);
    return contact;
}

// ---- summon (11): `count` units of kind = life on its side, tossed up around it.
void Summon(MagicRec* m) {
    for (int i = 0; i < m->count; i++) {
        Unit* u = RaiseUnit(m, m->side, m->life);
        if (!u) break;
        GameObj* o = &u->avt.obj;
        o->vy = (float)-Rand(4, 16);
        o->vx = (float)(Rand(0, 16) - 8);
        o->vz = (float)(Rand(0, 16) - 8);
    }
}

// ---- thrown (14, 16): the arc, the landing animation; a landed 14 fades for 24
// frames, or rises as an enemy when one of the two throwing kinds threw it; a
// landed 16 slides on at half speed when it poisons, else stops.
int StepThrown(MagicRec* m) {
    GameObj* o = &m->obj;
    if (m->landed) {
        o->x += o->vx;
        o->z += o->vz;
        return STEP_GOES_ON;
    }
    m->angle = DrawAngle(o, o->vx, o->vy + o->vz);
    o->x += o->vx;
    o->y += o->vy;
    o->z += o->vz;
    o->vy += MAGIC_GRAVITY;
    if (o->y < (float)swTY) return STEP_GOES_ON;
    o->y = (float)swTY;
    o->vy = 0;
    m->landed = 1;
    m->angle = 0;
    StartAnim(m, NextAnim(m));
    if (m->type == MAGICT_THROWN) {
        o->vx = o->vz = 0;
        if (m->side == TEAM_ENEMY &&
            (m->casterKind == THROWER_ROTTING || m->casterKind == THROWER_BOMBER)) {
            if (RaiseUnit(m, TEAM_ENEMY,
                          m->casterKind == THROWER_ROTTING ? RISEN_ROTTING : RISEN_BOMBER))
                SetFX(FX_SPAWN, FXLAYER_UNDER, Trunc(o->x), Trunc(o->y + o->z), 0, nullptr);
            DelMagic(m);
            return STEP_ENDED;
        }
        m->life = m->age + THROW_FADE_FRAMES;
    } else if (GetSkillI32(&m->skill, SKILL_STATE) == ABNORMAL_POISON) {
        o->vx *= 0.5f;
        o->vz *= 0.5f;
    } else {
        o->vx = o->vz = 0;
    }
    return STEP_LANDED_NOW;
}

// ---- straight (1, 7, 8, 9, 10, 12): its velocity; above its launch height it
// falls back onto it.
void StepStraight(MagicRec* m) { MoveObjArc(&m->obj, (float)m->launchY, MAGIC_GRAVITY); }

// The hit test and its consequence: 1 while the magic lives on.
int HitAndCount(MagicRec* m, int index, int* result) {
    int r = CheckMagicCol(index);
    if (result) *result = r;
    if (r < 0) {
        DelMagic(m);
        return 0;
    }
    if (r > 0 && GetSkillI32(&m->skill, SKILL_HIT_LIMIT) != 0 && --m->hitsLeft <= 0) {
        DelMagic(m);
        return 0;
    }
    return 1;
}

int StaggerLocked(const Unit* u) {
    return u->boss || u->avt.castGuard > 0 || u->avt.action > ACT_ATTACK_LAST;
}

int LastingState(int code) {
    return code == ABNORMAL_FREEZE || code == ABNORMAL_POISON || code == ABNORMAL_BURN;
}

Unit* CasterUnit(const MagicRec* m) {
    Avatar* a = m->caster ? GetAvtFromObj(m->caster) : nullptr;
    return a ? GetUnitFromAvt(a) : nullptr;
}

void Paint(MagicRec* m, int shadow) {
    GameObj* o = &m->obj;
    float cx = (float)GetCamX(), cy = (float)GetCamY();
    if (shadow) {
        SetImageAlpha(SHADOW_ALPHA);
        M_CopyImage(o->x - cx, (float)m->launchY + o->z - cy, imgPlay[IMG_PLAY_SHADOW]);
        SetImageAlpha(0);
    }
    int fade = m->type == MAGICT_THROWN && m->landed && m->life > 0;
    if (fade) {
        int t = (int)(255LL * (m->age < 0 ? 0 : m->age) / m->life);
        SetAlpha(t > 255 ? 255 : t);
    }
    int n = DrawAvtMotion(m->motSet, o->x - cx, o->y + o->z - cy, m->anim, m->animFrame, o->flip,
                          m->angle, m->drawScale, m->drawScale);
    if (fade) SetAlpha(0);
    if (m->side == TEAM_ENEMY && m->casterKind == THROWER_ROTTING &&
        (m->type == MAGICT_THROWN || m->type == MAGICT_SLIDER))
        SetFX(FX_KIND37_TRAIL, FXLAYER_OVER, Trunc(o->x), Trunc(o->y + o->z), o->flip, nullptr);
    if (++m->animFrame < n) return;
    if (m->type == MAGICT_TRAP && !m->landed) {
        m->animFrame = 0;  // a trap waits in its first animation until it springs
        return;
    }
    int next = GetAvtMotNextAni(m->motSet, m->anim);
    if ((m->type == MAGICT_AIMED || m->type == MAGICT_TARGETED) && m->life == 0) {
        DelMagic(m);
        return;
    }
    if (m->type == MAGICT_TRAP && next < 0) {
        DelMagic(m);
        return;
    }
    StartAnim(m, next < 0 ? m->anim : next);
}
}  // namespace

// ==================================================================== champion skill table
const char* GetChamSkillName(int i) {
    return i >= 0 && i < CHAMSKILL_COUNT ? dbChamSkill[i].name : "";
}

const char* GetChamSkillDesc(int i) {
    return i >= 0 && i < CHAMSKILL_COUNT ? dbChamSkill[i].desc : "";
}

const char* GetChamSkillNext(int i) {
    return i >= 0 && i < CHAMSKILL_COUNT ? dbChamSkill[i].next : "";
}

int GetChamSkillBasePrice(int i) {
    return i >= 0 && i < CHAMSKILL_COUNT ? dbChamSkill[i].basePrice : 0;
}

int GetChamSkillPriceStep(int i) {
    return i >= 0 && i < CHAMSKILL_COUNT ? dbChamSkill[i].priceStep : 0;
}

// ==================================================================== skill record fields
int GetSkillU8(const SkillRec* s, int offset) {
    if (!s || offset < 0 || offset >= SKILL_REC_SIZE) return 0;
    return s->data[offset];
}

int GetSkillI16(const SkillRec* s, int offset) {
    if (!s || offset < 0 || offset + 2 > SKILL_REC_SIZE) return 0;
    return SkillFieldInRange(offset, M_GetI16(s->data + offset));
}

int GetSkillI32(const SkillRec* s, int offset) {
    if (!s || offset < 0 || offset + 4 > SKILL_REC_SIZE) return 0;
    return SkillFieldInRange(offset, M_GetI32(s->data + offset));
}

int GetSkillLevel(const SkillRec* s) { return SkillLevelOf(GetSkillU8(s, SKILL_LEVEL)); }

// ==================================================================== value formulas
float GetSkillArg(const SkillRec* s) {
    return (float)LevelValue(s, GetSkillLevel(s));
}

int GetSkillOpArg(const SkillRec* s) {
    int v = GetSkillI32(s, SKILL_STATE_VALUE);
    if (GetSkillI32(s, SKILL_STATE) == ABNORMAL_STUN) v += GetSkillLevel(s) / 4;
    return v;
}

int GetSkillBuffSec(const SkillRec* s) { return GetSkillBuffSecLevel(s, GetSkillLevel(s)); }

int GetSkillBuffSecLevel(const SkillRec* s, int level) {
    return GetSkillI16(s, SKILL_BUFF_SECONDS) + SkillLevelOf(level) / 4;
}

// ---- GetSkillAttDamge: effect 22 adds v % to the roll, 71 replaces it by v, 9
// makes it v % of the roll (v the level's value); anything else keeps the roll.
float GetSkillAttDamge(const SkillRec* s, float roll) {
    int64_t v = LevelValue(s, GetSkillLevel(s));
    if (v <= 0) return roll;
    switch (GetSkillI32(s, SKILL_EFFECT)) {
    case SKILL_EFFECT_BONUS: return roll + roll * (float)v / 100;
    case SKILL_EFFECT_FIXED: return (float)v;
    case SKILL_EFFECT_PERCENT: return roll * (float)v / 100;
    default: return roll;
    }
}

// ==================================================================== magic pool
void InitMagicAll() {
    for (int i = 0; i < MAGIC_COUNT; i++)
        if (Magic[i].live) DelObjPtr(&Magic[i].obj);
    memset(Magic, 0, sizeof Magic);
}

void DelMagicAll() { InitMagicAll(); }

int IsNoMagic() {
    for (int i = 0; i < MAGIC_COUNT; i++)
        if (Magic[i].live) return 0;
    return 1;
}

// ---- MakeMagicSkill: the first free record, set up at the caster with the skill's
// timing and registered for drawing (an aura is not); a player-side cast of a
// non-hostile skill belongs to side 1. Then the type's own start: aimed flight,
// the fall from above, the homing scatter, the standing cloud, the throw's arc.
MagicRec* MakeMagicSkill(int side, GameObj* caster, AvtMot* motSet, const SkillRec* skill,
                         int count, GameObj* target, float scale) {
    if (!caster || !skill) return nullptr;
    int type = GetSkillU8(skill, SKILL_MAGIC_TYPE);
    if (type == 0 || GetSkillU8(skill, SKILL_DELAY) == 0) return nullptr;
    int index = FreeIndex();
    if (index < 0) return nullptr;
    MagicRec* m = &Magic[index];
    memset(m, 0, sizeof *m);
    GameObj* o = &m->obj;
    if (type != MAGICT_AURA)
        SetObj(o, Trunc(caster->x), Trunc(caster->y), Trunc(caster->z), MAGIC_DRAW_W, MAGIC_DRAW_H,
               0, 0, 0, index, DrawMagic);
    o->owner = index;
    o->x = caster->x;
    o->y = caster->y;
    o->z = caster->z;
    o->dir = caster->dir;
    o->flip = caster->flip;
    m->live = 1;
    m->side = side == TEAM_PLAYER && GetSkillI16(skill, SKILL_HOSTILE) == 0 ? TEAM_ENEMY : side;
    m->type = type;
    m->skill = *skill;
    m->delay = GetSkillU8(skill, SKILL_DELAY);
    m->hitsLeft = GetSkillI32(skill, SKILL_HIT_LIMIT);
    m->count = count ? count : GetSkillI32(skill, SKILL_COUNT);
    m->life = m->linkDelay = GetSkillI32(skill, SKILL_LIFE);
    m->speed = (float)GetSkillU8(skill, SKILL_SPEED);
    if (caster->dir < 0) m->speed = -m->speed;
    o->vx = m->speed;
    m->launchX = Trunc(caster->x);
    m->launchY = Trunc(caster->y);
    m->launchZ = Trunc(caster->z);
    m->anim = GetSkillU8(skill, SKILL_MAGIC_ANIM);
    m->caster = caster;
    m->motSet = motSet;
    m->target = target;
    m->lastSecond = stBattle.battleSeconds;
    m->drawScale = scale;

    int aimed = IsChampionObj(caster) && pm.aimed;
    int facing = Facing(o);
    switch (type) {
    case MAGICT_AIMED:
    case MAGICT_TARGETED:
        if (type == MAGICT_TARGETED && aimed && pm.aimUnit) m->target = &pm.aimUnit->avt.obj;
        if (aimed) AimAt(m, pm.aimX, pm.aimZ);
        if (type == MAGICT_TARGETED && !m->target) m->type = MAGICT_AIMED;
        break;
    case MAGICT_FALL:
        if (aimed) {
            o->x = pm.aimX;
            o->z = pm.aimZ;
            m->launchX = Trunc(o->x);
            m->launchZ = Trunc(o->z);
        }
        o->x -= (float)(GetSkillU8(skill, SKILL_SPEED) * facing * FALL_BACK_FRAMES);
        o->y = caster->y - FALL_START_HEIGHT;
        o->vy = FALL_START_SPEED;
        break;
    case MAGICT_HOMING:
        o->vx = (float)(facing * Rand(8, 16));
        o->vy = (float)(Rand(4, 6) * (Rand(0, 2) ? 1 : -1));
        o->vz = (float)(Rand(4, 6) * (Rand(0, 2) ? 1 : -1));
        m->count += GetSkillLevel(skill) - 1;
        break;
    case MAGICT_STANDING:
        // A standing magic covers the foe it was made for (one per foe in reach).
        if (target) {
            o->x = target->x;
            o->y = target->y;
            o->z = target->z;
            m->launchX = Trunc(o->x);
            m->launchY = Trunc(o->y);
            m->launchZ = Trunc(o->z);
        }
        o->vx = o->vy = o->vz = 0;
        m->life = GetAvtMotMaxAniFrame(motSet, m->anim);
        break;
    case MAGICT_THROWN:
    case MAGICT_SLIDER:
        SetThrow(m, aimed);
        break;
    default:
        break;
    }
    return m;
}

// ---- DelMagic: unregister and zero; a targeted magic frees the champion's aimed
// unit when that was its target.
void DelMagic(MagicRec* m) {
    if (!m) return;
    if (m->type == MAGICT_TARGETED && pm.aimUnit && m->target == &pm.aimUnit->avt.obj)
        pm.aimUnit = nullptr;
    DelObjPtr(&m->obj);
    memset(m, 0, sizeof *m);
}

// ---- MoveMagicAll: each live magic past its delay moves by its type, then its
// hit test (a trap tests in its own step, a summon has ended), then its life; the
// hit tests walk the unit lane.
static void MoveMagics();

void MoveMagicAll() {
    OpenUnitLane();
    MoveMagics();
    CloseUnitLane();
}

static void MoveMagics() {
    for (int i = 0; i < MAGIC_COUNT; i++) {
        MagicRec* m = &Magic[i];
        if (!m->live) continue;
        m->newSecond = stBattle.battleSeconds != m->lastSecond;
        m->lastSecond = stBattle.battleSeconds;
        if (!SetOk(m->motSet)) {
            DelMagic(m);
            continue;
        }
        if (m->delay > 0) {
            m->delay--;
            continue;
        }
        GameObj* o = &m->obj;
        int testHit = 1, endAfterHit = 0, ages = 1;
        switch (m->type) {
        case MAGICT_CHAIN:
            StepChain(m);
            break;
        case MAGICT_FALL:
            ages = !StepFall(m);
            break;
        case MAGICT_HOMING:
            endAfterHit = StepHoming(m);
            break;
        case MAGICT_TRAIL:
            StepStraight(m);
            if (m->age % 2 == 0)
                SetAvtMotFX(m->motSet, GetAvtMotNextAni(m->motSet, m->anim), FXLAYER_UNDER,
                            Trunc(o->x), Trunc(o->y + o->z), o->flip);
            break;
        case MAGICT_SUMMON:
            Summon(m);
            DelMagic(m);
            continue;
        case MAGICT_TRAP: {
            int r = 0;
            if (!HitAndCount(m, i, &r)) continue;
            if (r > 0 && !m->landed) {
                m->landed = 1;
                m->age = 0;
                StartAnim(m, NextAnim(m));
            }
            testHit = 0;
            ages = m->landed;
            break;
        }
        case MAGICT_THROWN:
        case MAGICT_SLIDER: {
            int r = StepThrown(m);
            if (r == STEP_ENDED) continue;
            if (r == STEP_LANDED_NOW && m->type == MAGICT_SLIDER) testHit = 0;
            break;
        }
        case MAGICT_ATTACHED:
        case MAGICT_AURA:
            if (m->caster && GetAvtFromObj(m->caster)) {
                o->x = m->caster->x;
                o->y = m->caster->y;
                o->z = m->caster->z;
            }
            break;
        default:
            StepStraight(m);
            break;
        }
        if (testHit && !HitAndCount(m, i, nullptr)) continue;
        if (endAfterHit) {
            DelMagic(m);
            continue;
        }
        if (ages && m->life != 0 && ++m->age >= m->life) DelMagic(m);
    }
}

// ---- CheckMagicCol: the hit box of the magic's frame against, for a buff, every
// unit of its side (each frame it overlaps); otherwise the first structure of the
// other side (which uses the magic up), else the first unit it hurts, else the
// towers.
int CheckMagicCol(int index) {
    if (index < 0 || index >= MAGIC_COUNT) return 0;
    MagicRec* m = &Magic[index];
    if (!m->live || !SetOk(m->motSet)) return 0;
    GameObj* o = &m->obj;
    GetAvtMotCol(m->motSet, GetAvtMotSprite(m->motSet, m->anim, m->animFrame), o);
    if (o->hitCount <= 0) return 0;
    const SkillRec* s = &m->skill;
    int effect = GetSkillI32(s, SKILL_EFFECT), state = GetSkillI32(s, SKILL_STATE);
    int base = GetSkillI32(s, SKILL_BASE);

    if (GetSkillI16(s, SKILL_USE) == SKILL_BUFF_USE) {
        int value = Trunc(GetSkillArg(s)), seconds = GetSkillBuffSec(s);
        UnitWalk w;
        StartUnitWalkNearObj(&w, m->side, o, GetHitReach(o), GetHitDepth(o));
        while (Unit* u = NextUnitWalk(&w)) {
            if (u->castSkill) continue;
            if (IsAttObj(o, &u->avt.obj)) SetAvtBuff(&u->avt, effect, value, seconds);
        }
        return 0;
    }

    int foe = 1 - m->side;
    int damageOrder = effect == SKILL_EFFECT_PERCENT || effect == SKILL_EFFECT_FIXED;
    float reach = GetHitReach(o), depth = GetHitDepth(o);
    UnitWalk bw;
    StartUnitWalkNearObj(&bw, foe, o, reach, depth);
    while (Unit* u = NextUnitWalk(&bw)) {
        Avatar* a = &u->avt;
        if (!u->barricade || u->castSkill) continue;
        if (a->hitGamma > 0 || a->hp <= 0 || !IsAttObj(o, &a->obj)) continue;
        int d = Trunc(GetMagicDamage(m, a));
        if (d <= 0) continue;
        u->barFrames = HIT_MARKER_FRAMES;
        UseAvtOrder(a, effect, damageOrder ? d : base);
        if (state && state != ABNORMAL_KNOCKBACK && a->abnormal != ABNORMAL_CHARM)
            SetAdnormal(a, state, GetSkillOpArg(s), d, o->x > a->obj.x ? 2 : -2);
        return -1;
    }

    UnitWalk w;
    StartUnitWalkNearObj(&w, foe, o, reach, depth);
    while (Unit* u = NextUnitWalk(&w)) {
        Avatar* a = &u->avt;
        if (u->barricade || u->underground || u->castSkill) continue;
        if (a->hitGamma > 0 || a->hp <= 0) continue;
        if (m->type == MAGICT_TARGETED && &a->obj != m->target) continue;
        if (!IsAttObj(o, &a->obj)) continue;
        int d = Trunc(GetMagicDamage(m, a));
        if (d <= 0) continue;
        u->barFrames = HIT_MARKER_FRAMES;
        if (!damageOrder) {
            UseAvtOrder(a, effect, base);
            return 1;
        }
        if (a->team == TEAM_ENEMY && a->abnormal != ABNORMAL_POISON && !StaggerLocked(u)) {
            SetAction(a, ACT_HIT);
            a->obj.vx = a->obj.vz = 0;
        }
        if (a->abnormal != ABNORMAL_CHARM)
            SetAdnormal(a, state, GetSkillOpArg(s), d, o->x > a->obj.x ? 2 : -2);
        if (a->abnormal != ABNORMAL_POISON) UseAvtOrder(a, effect, d);
        a->hitGamma = MAGIC_HIT_GUARD;
        if (LastingState(a->abnormal)) a->hitStop = u->boss ? KNOCK_FRAMES_BOSS : KNOCK_FRAMES;
        PlayUnitDamageSound(CasterUnit(m), u);
        return 1;
    }

    if (state == ABNORMAL_FREEZE || state == ABNORMAL_POISON) return 0;
    int towerDamage = state == ABNORMAL_BURN ? 1 : Trunc(m->damage);
    if (towerDamage <= 0) return 0;
    const Tower* only = nullptr;
    if (m->type == MAGICT_TARGETED) {
        for (int i = 0; i < TOWER_COUNT && !only; i++)
            if (stTower[i].live && &stTower[i].obj == m->target) only = &stTower[i];
        if (!only) return 0;
    }
    return CheckColTowerCol(foe, o, towerDamage, only) ? 1 : 0;
}

// ---- GetMagicDamage: the magic's roll through the target's defence rule; a hit
// shows its number, except a lasting state's magic on a target already under one.
float GetMagicDamage(const MagicRec* m, Avatar* target) {
    if (!m || !target) return 0;
    float d = GetAvtDefDamage(target, m->damage);
    int state = GetSkillI32(&m->skill, SKILL_STATE);
    if (d > 0 && !(LastingState(state) && target->abnormal)) {
        const GameObj* t = &target->obj;
        SetAvtUIFX(UIFX_MAGIC_DAMAGE, nullptr, Trunc(t->x), Trunc(t->y + t->z) + t->body.y1,
                   m->obj.x < t->x, Trunc(d));
    }
    return d;
}

// ---- TraceObject: each axis speeds up by 1 towards the target (its middle in
// height) while more than 16 pixels off, up to 16, and eases off by 1 when near.
int TraceObject(GameObj* obj, const GameObj* target) {
    if (!obj || !target) return 0;
    float off[3] = {target->x - obj->x,
                    target->y + (float)(target->body.y1 + target->body.y2) / 2 - obj->y,
                    target->z - obj->z};
    float* v[3] = {&obj->vx, &obj->vy, &obj->vz};
    for (int k = 0; k < 3; k++) {
        float& s = *v[k];
        const float top = (float)TRACE_MAX_SPEED;
        if (off[k] > TRACE_NEAR)
            s = s + 1 > top ? top : s + 1;
        else if (off[k] < -TRACE_NEAR)
            s = s - 1 < -top ? -top : s - 1;
        else
            s = s > 1 ? s - 1 : s < -1 ? s + 1 : 0;
    }
    return IsColObj(obj, target);
}

// ---- DrawMagic: the shadow on the launch height, the frame (a landed throw
// fading), then the animation's chain; a missile without a life ends with its
// animation, a sprung trap with the last of its chain.
void DrawMagic(int index) {
    if (index < 0 || index >= MAGIC_COUNT) return;
    MagicRec* m = &Magic[index];
    if (!m->live) return;
    if (!SetOk(m->motSet)) {
        DelMagic(m);
        return;
    }
    if (m->delay > 0) return;
    Paint(m, m->type != MAGICT_AURA);
}

void DrawMagicAurora() {
    for (int i = 0; i < MAGIC_COUNT; i++)
        if (Magic[i].live && Magic[i].type == MAGICT_AURA) DrawMagic(i);
}
