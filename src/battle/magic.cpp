// magic.cpp - skill record fields, value formulas, and the magic pool (small
// version: each magic strikes once, without flight or drawing, and ends).
#include "battle/magic.h"

#include <string.h>

#include "actors/unit.h"

MagicRec Magic[MAGIC_COUNT];

namespace {
int SkillLevelOf(int level) { return level > 0 ? level : 1; }

// base + step x (level - 1) in 64 bits: table values are data and may be hostile.
int64_t LevelValue(const SkillRec* s, int level) {
    return (int64_t)GetSkillI32(s, SKILL_BASE) +
           (int64_t)GetSkillI32(s, SKILL_STEP) * (SkillLevelOf(level) - 1);
}

int Trunc(float v) {
    if (!(v == v)) return 0;
    if (v >= 2147483520.0f) return INT32_MAX;
    if (v <= -2147483520.0f) return INT32_MIN;
    return (int)v;
}

// ---- StrikeMagic: the magic's one hit. A buff magic buffs every live unit of its
// side within reach of it; any other magic hits its target, or the nearest
// attackable unit of the other side within reach.
void StrikeMagic(MagicRec* m) {
    const SkillRec* s = &m->skill;
    int reach = Trunc(m->reach);
    if (GetSkillI16(s, SKILL_USE) == SKILL_BUFF_USE) {
        int kind = GetSkillI32(s, SKILL_EFFECT), value = Trunc(GetSkillArg(s));
        int seconds = GetSkillBuffSec(s);
        for (int i = 0; i < UNIT_COUNT; i++) {
            Unit* u = &stUnit[i];
            if (u->active && u->live && u->avt.team == m->side && u->avt.hp > 0 &&
                IsUnitTarRange(&m->obj, &u->avt.obj, reach))
                SetAvtBuff(&u->avt, kind, value, seconds);
        }
        return;
    }
    Avatar* t = m->target ? GetAvtFromObj(m->target) : nullptr;
    if (t && (t->team == m->side || t->hp <= 0)) t = nullptr;
    if (!t && !m->target) t = SearchAttackUnitAvt(m->side ? 0 : 1, &m->obj, reach);
    if (!t) return;
    int d = Trunc(GetMagicDamage(m, t));
    if (d <= 0) return;
    int effect = GetSkillI32(s, SKILL_EFFECT);
    int v = effect == SKILL_EFFECT_PERCENT || effect == SKILL_EFFECT_FIXED
                ? d : GetSkillI32(s, SKILL_BASE);
    int state = GetSkillI32(s, SKILL_STATE);
    if (state && t->abnormal != ABNORMAL_CHARM)
        SetAdnormal(t, state, GetSkillOpArg(s), d, m->obj.x > t->obj.x ? 2 : -2);
    if (t->abnormal != ABNORMAL_POISON) UseAvtOrder(t, effect, v);
    t->hitGamma = 3;
    Unit* u = GetUnitFromAvt(t);
    if (u) u->barFrames = 32;
}
}  // namespace

// ==================================================================== skill record fields
int GetSkillU8(const SkillRec* s, int offset) {
    if (!s || offset < 0 || offset >= SKILL_REC_SIZE) return 0;
    return s->data[offset];
}

int GetSkillI16(const SkillRec* s, int offset) {
    if (!s || offset < 0 || offset + 2 > SKILL_REC_SIZE) return 0;
    return (int16_t)(uint16_t)(s->data[offset] | s->data[offset + 1] << 8);
}

int GetSkillI32(const SkillRec* s, int offset) {
    if (!s || offset < 0 || offset + 4 > SKILL_REC_SIZE) return 0;
    const uint8_t* p = s->data + offset;
    return (int32_t)((uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 |
                     (uint32_t)p[3] << 24);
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
void InitMagicAll() { memset(Magic, 0, sizeof Magic); }

void DelMagicAll() { InitMagicAll(); }

int IsNoMagic() {
    for (int i = 0; i < MAGIC_COUNT; i++)
        if (Magic[i].live) return 0;
    return 1;
}

// ---- MakeMagicSkill: the first free record, set up at the caster with the skill's
// timing; a player-side cast of a non-hostile skill belongs to side 1.
MagicRec* MakeMagicSkill(int side, GameObj* caster, AvtMot* motSet, const SkillRec* skill,
                         int count, GameObj* target, float scale) {
    if (!caster || !skill) return nullptr;
    MagicRec* m = nullptr;
    for (int i = 0; i < MAGIC_COUNT && !m; i++)
        if (!Magic[i].live) m = &Magic[i];
    if (!m) return nullptr;
    memset(m, 0, sizeof *m);
    m->live = 1;
    m->side = side == 0 && GetSkillI16(skill, SKILL_HOSTILE) == 0 ? 1 : side;
    m->type = GetSkillU8(skill, SKILL_MAGIC_TYPE);
    m->skill = *skill;
    m->obj.x = caster->x;
    m->obj.y = caster->y;
    m->obj.z = caster->z;
    m->obj.dir = caster->dir;
    m->obj.flip = caster->flip;
    m->launchX = Trunc(caster->x);
    m->launchY = Trunc(caster->y);
    m->launchZ = Trunc(caster->z);
    m->delay = GetSkillU8(skill, SKILL_DELAY);
    m->hitsLeft = GetSkillI32(skill, SKILL_HIT_LIMIT);
    m->count = count ? count : GetSkillI32(skill, SKILL_COUNT);
    m->life = m->linkDelay = GetSkillI32(skill, SKILL_LIFE);
    m->speed = (float)GetSkillU8(skill, SKILL_SPEED);
    if (caster->dir < 0) m->speed = -m->speed;
    m->obj.vx = m->speed;
    m->caster = caster;
    m->motSet = motSet;
    m->target = target;
    m->drawScale = scale;
    return m;
}

void DelMagic(MagicRec* m) {
    if (m) memset(m, 0, sizeof *m);
}

// ---- MoveMagicAll: a magic counts its delay down, then strikes once and ends.
void MoveMagicAll() {
    for (int i = 0; i < MAGIC_COUNT; i++) {
        MagicRec* m = &Magic[i];
        if (!m->live) continue;
        if (m->delay > 0) {
            m->delay--;
            continue;
        }
        StrikeMagic(m);
        DelMagic(m);
    }
}

float GetMagicDamage(const MagicRec* m, Avatar* target) {
    if (!m || !target) return 0;
    return GetAvtDefDamage(target, m->damage);
}

// Lead placeholder until the magic drawing lands: remove when DrawMagicAurora is written.
void DrawMagicAurora() {}
