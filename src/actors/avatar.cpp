// avatar.cpp - the avatar's rules: statistics from the tables, damage and
// defence, timed buffs, the avatar side of magic hits, abnormal states, starting
// skills and releasing their magic, and the status marks drawn above a body.
#include "actors/avatar.h"

#include <string.h>

#include "actors/motion.h"
#include "actors/player.h"
#include "actors/tables.h"
#include "actors/unit.h"
#include "actors/unitlane.h"
#include "battle/effect.h"
#include "battle/magic.h"
#include "battle/stage.h"
#include "graphics/draw.h"
#include "graphics/number.h"
#include "host/host.h"
#include "world/camera.h"
#include "world/map.h"

namespace {
enum { TEAM_PLAYER = 0 };
enum { ACT_STAND = 0, ACT_KNOCK = 9, ACT_STUN = 20, ACT_SKILL = 27, ANIM_POISONED = 18 };
enum { DEF_HP = 50, DEF_ATT = 10, DEF_ATTSPD = 12, DEF_SPEED = 1, DEF_RANGE = 24 };
enum { BUFF_DEFAULT_SECONDS = 2, ORDER_ATT_SECONDS = 4, ORDER_REGEN_SECONDS = 2 };
enum { KNOCK_MAX = 16, KNOCKUP_PUSH = 5, CAST_GUARD = 4 };
enum { ORDER_DAMAGE = 9, ORDER_SHIELD_FX = 10, ORDER_CLEANSE = 51, ORDER_FIXED_DAMAGE = 71 };
// Effects of the shared set.
enum { FX_BURN = 17, FX_POISON = 18, FX_FREEZE_START = 19, FX_FROZEN = 20, FX_THAW = 21,
       FX_SLOW = 22, FX_STUN = 23, FX_MARK = 28, FX_MARK2 = 54, FX_SPARKLE = 57,
       FX_HOME_A = 58, FX_HOME_B = 59, FX_HOME_C = 60, FX_CHARM = 69, FX_SHIELD = 73 };
enum { UIFX_BURN = 1, UIFX_POISON = 4 };
enum { MAGIC_MULTI = 1, MAGIC_HOMING = 6, MAGIC_AREA = 8, MAGIC_TARGETED = 9, MAGIC_VOLLEY = 10 };
enum { SOUND_AT_ABOVE = 99, SOUND_SHORT_WHIRL = 112, SOUND_WHIRL = 1121 };
// Menu pictures of the status marks.
enum { IMG_SHIELD = 12, IMG_BUFF_ATT = 69, IMG_BUFF_DEF = 70, IMG_BUFF_HASTE = 37,
       IMG_BUFF_REGEN = 96 };
enum { MARK_RAISE = 64, MARK_ROW = 14, MARK_ICON_X = -6, MARK_NUM_X = 4, MARK_FONT = 2 };

int IsChampionAvt(const Avatar* a) { return pm.champion && a == &pm.champion->avt; }

// ---- AttackRoll: a whole number from (int) (attMin + bonus) to
// (int) (attMax + bonus + 1) - 1, passed through the current skill's damage.
int AttackRoll(const Avatar* a) {
    int lo = Trunc(a->attMin + a->attMinBonus), hi = Trunc(a->attMax + a->attMaxBonus + 1);
    return Trunc(GetSkillAttDamge(&a->skill, (float)Rand(lo, hi)));
}

void ClearAbnormal(Avatar* a) {
    a->abnormal = 0;
    a->abnormalValue = 0;
    a->abnormalEnd = 0;
    a->abnormalFrames = 0;
}

void StopFlat(Avatar* a) { a->obj.vx = a->obj.vz = 0; }

// Offsets of the attach points from the avatar's position.
int MidBody(const Avatar* a) { return a->obj.body.y1 / 2; }
int Head(const Avatar* a) { return a->obj.body.y1; }

// The life lost to a state each tick, shown as a number over the body.
void StateDamage(Avatar* a, int uiType) {
    AddAvtHP(a, -a->abnormalValue);
    SetUIFX(uiType, Trunc(a->obj.x), Trunc(a->obj.y + a->obj.z) + Head(a), 0,
            Trunc(a->abnormalValue));
}

int BuffIcon(int kind) {
    switch (kind) {
    case BUFFK_ATT: return IMG_BUFF_ATT;
    case BUFFK_DEF: return IMG_BUFF_DEF;
    case BUFFK_HASTE: return IMG_BUFF_HASTE;
    case BUFFK_REGEN:
    case BUFFK_REGEN2: return IMG_BUFF_REGEN;
    default: return -1;
    }
}
}  // namespace

// ==================================================================== statistics
// ---- UpdateAvtSt: defaults, then the kind's row. The player's side takes the
// hero getters at the level; an enemy its row's values, raised per level above 1.
void UpdateAvtSt(Avatar* a, int level, int kind) {
    if (!a) return;
    a->hp = a->maxHp = DEF_HP;
    a->attMin = a->attMax = DEF_ATT;
    a->attSpd = DEF_ATTSPD;
    a->speed = DEF_SPEED;
    a->range = DEF_RANGE;
    a->kind = kind;
    if (kind < 0) return;
    if (a->team == TEAM_PLAYER) {
        const HeroRow* r = GetHeroRow(kind);
        if (!r) return;
        a->unitClass = r->troopType;
        a->skillNo = r->skillNo;
        a->tableB = r->tableB;
        a->spiritDrop = r->price;
        a->range = (float)r->range;
        a->maxHp = a->hp = GetHeroMaxHP(kind, level);
        a->hpRegen = GetHeroAddHP(kind, level);
        a->maxMp = a->mp = GetHeroMaxMP(kind, level);
        a->mpRegen = GetHeroAddMP(kind, level);
        a->attMin = a->attMax = GetHeroAtt(kind, level);
        a->def = GetHeroDef(kind, level);
        a->attSpd = GetHeroAttSpd(kind, level);
        a->crit = GetHeroAttCri(kind, level);
        a->speed = GetHeroSpd(kind, level);
        return;
    }
    const EnemyRow* r = GetEnemyRow(kind);
    if (!r) return;
    a->unitClass = r->unitClass;
    a->hp = a->maxHp = (float)r->life;
    a->attMin = a->attMax = (float)r->att;
    a->attSpd = (float)r->attSpd;
    a->def = 0;
    a->skillNo = r->skillNo;
    a->tableB = r->tableB;
    a->range = (float)r->range;
    a->speed = (float)r->speed;
    a->spiritDrop = r->spiritDrop;
    if (level >= 1) {
        a->hp = a->maxHp = (float)((double)r->life + (double)r->life * (level - 1) * 0.1);
        a->attMin = a->attMax = (float)((double)r->att + 2.0 * (level - 1));
    }
}

void AddAvtHP(Avatar* a, float v) {
    if (!a) return;
    a->hp += v;
    if (a->hp > a->maxHp) a->hp = a->maxHp;
    if (a->hp < 0) a->hp = 0;
}

void AddAvtMP(Avatar* a, float v) {
    if (!a) return;
    a->mp += v;
    if (a->mp > a->maxMp) a->mp = a->maxMp;
    if (a->mp < 0) a->mp = 0;
}

// ==================================================================== damage
float GetAvtDamage(Avatar* attacker, Avatar* target) {
    if (!attacker || !target) return 0;
    return (float)Trunc(GetAvtDefDamage(target, (float)AttackRoll(attacker)));
}

// ---- GetAvtDefDamage: only the champion subtracts its defence (at least 1 gets
// through); a body guarding with its guard skill's animation returns -d.
float GetAvtDefDamage(Avatar* t, float d) {
    if (!t) return d;
    if (IsChampionAvt(t)) {
        d -= t->def;
        if (d <= 0) d = 1;
    }
    if (GetSkillI16(&t->skill, SKILL_USE) == SKILL_GUARD_USE &&
        t->anim == GetSkillI16(&t->skill, SKILL_ANIM))
        d = -d;
    return d;
}

// ==================================================================== buffs and orders
void SetAvtBuff(Avatar* a, int kind, int value, int seconds) {
    if (!a) return;
    if (seconds == 0) seconds = BUFF_DEFAULT_SECONDS;
    for (int i = 0; i < AVT_BUFFS; i++)
        if (a->buffs[i].on && a->buffs[i].buffKind == kind) {
            a->buffs[i].buffSeconds = seconds;
            return;
        }
    for (int i = 0; i < AVT_BUFFS; i++)
        if (!a->buffs[i].on) {
            a->buffs[i] = AvtBuff{1, kind, value, seconds};
            return;
        }
}

// ---- DoAvtBuffSec: the bonuses are rebuilt each second from the slots that are
// still running; a slot whose seconds go below 0 ends.
void DoAvtBuffSec(Avatar* a) {
    if (!a) return;
    if (a->shieldSeconds > 0) a->shieldSeconds--;
    a->attMinBonus = a->attMaxBonus = a->defBonus = a->attSpdBonus = a->speedBonus = 0;
    for (int i = 0; i < AVT_BUFFS; i++) {
        AvtBuff* b = &a->buffs[i];
        if (!b->on) continue;
        if (--b->buffSeconds < 0) {
            *b = AvtBuff{};
            continue;
        }
        float v = (float)b->buffValue;
        switch (b->buffKind) {
        case BUFFK_ATT:
            a->attMinBonus = v * a->attMin / 100;
            a->attMaxBonus = v * a->attMax / 100;
            break;
        case BUFFK_DEF: a->defBonus += (v - 100) * a->def / 100; break;
        case BUFFK_HASTE:
            a->speedBonus = v;
            a->attSpdBonus = -0.8f * v < -8 ? -8 : -0.8f * v;
            break;
        case BUFFK_REGEN:
        case BUFFK_REGEN2: AddAvtHP(a, v); break;
        default: break;
        }
    }
}

int UseAvtOrder(Avatar* a, int kind, int v) {
    if (!a) return 0;
    switch (kind) {
    case ORDER_DAMAGE:
    case ORDER_FIXED_DAMAGE: AddAvtHP(a, (float)-v); return 0;
    case ORDER_SHIELD_FX:
        if (v < 1) return 0;
        SetAvtFX(FX_SHIELD, a, 0, -8, 0);
        return 1;
    case BUFFK_ATT:
        if (v < 1) return 0;
        SetAvtBuff(a, BUFFK_ATT, v, ORDER_ATT_SECONDS);
        return 1;
    case BUFFK_REGEN:
    case BUFFK_REGEN2:
        if (a->hp >= a->maxHp) return 0;
        SetAvtBuff(a, kind, v, ORDER_REGEN_SECONDS);
        return 1;
    case ORDER_CLEANSE:
        if (!a->abnormal) return 0;
        ClearAbnormal(a);
        return 1;
    default: return 0;
    }
}

// ==================================================================== abnormal states
// ---- SetAdnormal: knock-back (63) and knock-up (68) only push the body; the
// other codes become the running state, replacing any earlier one. A shield, a
// non-positive amount or a code outside 60..69 sets nothing.
void SetAdnormal(Avatar* a, int code, int amount, int value, int force) {
    if (!a || code == 0 || amount <= 0 || a->shieldSeconds > 0) return;
    if (code < ABNORMAL_POISON || code > ABNORMAL_MARK2) return;
    GameObj* o = &a->obj;
    if (code == ABNORMAL_KNOCKBACK) {
        if (a->action != ACT_KNOCK) SetAction(a, ACT_KNOCK);
        float vx = -(float)amount * (force != 0 ? (float)force : o->dir);
        if (vx > KNOCK_MAX) vx = KNOCK_MAX;
        if (vx < -KNOCK_MAX) vx = -KNOCK_MAX;
        if (vx == 0) vx = -KNOCK_MAX * o->dir;
        o->vx = vx;
        int up = -(amount / 2);
        o->vy = (float)(up < -KNOCK_MAX ? -KNOCK_MAX : up);
        return;
    }
    if (code == ABNORMAL_KNOCKUP) {
        if (a->action != ACT_KNOCK) SetAction(a, ACT_KNOCK);
        o->vx = -KNOCKUP_PUSH * o->dir;
        o->vy = (float)-amount;
        return;
    }
    float v = (float)value;
    if (code == ABNORMAL_POISON || code == ABNORMAL_BURN) {
        int perTick = value / amount;
        v = (float)(perTick < 1 ? 1 : perTick);
    } else if (code == ABNORMAL_FREEZE) {
        v = 0;
    }
    a->abnormal = (int8_t)code;
    a->abnormalValue = v;
    int64_t end = (int64_t)stBattle.battleSeconds + amount;
    a->abnormalEnd = (int32_t)(end > INT32_MAX ? INT32_MAX : end);
    a->abnormalFrames = 0;
}

// ---- DoAdnormal: the running state's per-frame rule; the state ends at its
// battle second or when the body has no life left.
void DoAdnormal(Avatar* a) {
    if (!a || !a->abnormal) return;
    GameObj* o = &a->obj;
    int f = a->abnormalFrames;
    switch (a->abnormal) {
    case ABNORMAL_POISON:
        if (f % 4 == 0) SetAvtFX(FX_POISON, a, 0, MidBody(a), 0);
        if (a->action == ACT_STAND) a->anim = ANIM_POISONED;
        if (a->newSecond) StateDamage(a, UIFX_POISON);
        break;
    case ABNORMAL_CHARM:
        if (f % 8 == 0) SetAvtFX(FX_CHARM, a, 0, Head(a), 0);
        break;
    case ABNORMAL_BURN:
        if (f % 4 == 0) {
            SetAvtFX(FX_BURN, a, 0, -4, 0);
            StateDamage(a, UIFX_BURN);
        }
        break;
    case ABNORMAL_STUN:
        StopFlat(a);
        if (a->action != ACT_STUN && a->action != ACT_KNOCK) SetAction(a, ACT_STUN);
        if (f % 4 == 0) SetAvtFX(FX_STUN, a, 0, Head(a), 0);
        break;
    case ABNORMAL_FREEZE:
        StopFlat(a);
        if (a->action != ACT_STUN) SetAction(a, ACT_STUN);
        a->animFrame = 0;
        if (f == 0) SetAvtFX(FX_FREEZE_START, a, 0, 0, 0);
        else if (f > 5 && f % 5 == 0) SetAvtFX(FX_FROZEN, a, 0, 0, 0);
        break;
    case ABNORMAL_SLOW:
        if (a->hitStop == 0) a->hitStop = 4;
        o->vx *= 0.5f;
        o->vz *= 0.5f;
        if (f % 4 == 0) SetAvtFX(FX_SLOW, a, 0, 0, 0);
        break;
    case ABNORMAL_MARK:
        if (f % 4 == 0) SetAvtFX(FX_MARK, a, 0, 0, 0);
        break;
    case ABNORMAL_MARK2:
        if (f % 8 == 0) SetAvtFX(FX_MARK2, a, 0, Head(a), 0);
        break;
    default: break;
    }
    if (a->abnormalFrames < INT32_MAX) a->abnormalFrames++;
    if (stBattle.battleSeconds >= a->abnormalEnd || a->hp <= 0) {
        if (a->abnormal == ABNORMAL_FREEZE) SetAvtFX(FX_THAW, a, 0, 0, 0);
        if (a->abnormal == ABNORMAL_STUN || a->abnormal == ABNORMAL_FREEZE)
            SetAction(a, ACT_STAND);
        ClearAbnormal(a);
    }
}

// ---- SetAvtFX: the avatar keeps one attached effect; a new one restarts it in
// place while that record still plays for this avatar.
void SetAvtFX(int effect, Avatar* a, int x, int y, int flip) {
    if (!a) return;
    int i = a->fxSlot - 1;
    if (i >= 0 && i < FX_COUNT && FX[i].live && FX[i].follow == &a->obj &&
        FX[i].layer == FXLAYER_AVATAR) {
        SetFXData(i, effect, FXLAYER_AVATAR, x, y, flip);
        FX[i].follow = &a->obj;
        FX[i].motSet = &FXMot;
        FX[i].scaleX = FX[i].scaleY = 1.0f;
        return;
    }
    i = SetFX(effect, FXLAYER_AVATAR, x, y, flip, &a->obj);
    a->fxSlot = (int16_t)(i < 0 ? 0 : i + 1);
}

// ==================================================================== skills
int GetSkill(SkillRec* dest, const AvtMot* motSet, int i) {
    if (!dest || !motSet) return 0;
    if (GetAvtMotSkill(motSet, i, dest)) return 1;
    memset(dest, 0, sizeof *dest);
    return 0;
}

// ---- UseAvtSkill: copy the record with its level, release its magic when it
// makes one, run the gate return, then play the skill's animation and sound.
void UseAvtSkill(int team, Avatar* a, int i, int level, GameObj* target) {
    if (!a || !a->motSet || !a->motSet->loaded) return;
    SkillRec rec;
    if (!GetSkill(&rec, a->motSet, i)) return;
    a->skill = rec;
    a->skill.data[SKILL_LEVEL] = (uint8_t)(level > 0 ? (level > 255 ? 255 : level) : 1);
    const SkillRec* s = &a->skill;
    if (GetSkillU8(s, SKILL_MAGIC_TYPE) && GetSkillU8(s, SKILL_DELAY))
        MakeAvtMagic(team, a, target);
    if (GetSkillI32(s, SKILL_EFFECT) == SKILL_EFFECT_HOME) {
        GameObj* o = &a->obj;
        o->x = (float)(stBattle.gateZoneWidth - stBattle.cellWidth + 32);
        o->y = (float)swTY;
        o->z = (float)(swTH / 2);
        SetUnitLane(GetUnitFromAvt(a));
        SetFX(FX_HOME_A, FXLAYER_UNDER, Trunc(o->x), Trunc(o->y + o->z), 0, nullptr);
        SetFX(FX_HOME_B, FXLAYER_OVER, 0, 0, 0, o);
        SetFX(FX_HOME_C, FXLAYER_OVER, 0, 0, 0, o);
    }
    SetAction(a, ACT_SKILL);
    a->anim = (int8_t)GetSkillI16(s, SKILL_ANIM);
    a->castGuard = CAST_GUARD;
    int sound = GetSkillI32(s, SKILL_SOUND);
    if (sound > SOUND_AT_ABOVE)
        PlayFXSoundRound(sound == SOUND_SHORT_WHIRL ? SOUND_WHIRL : sound, Trunc(a->obj.x),
                         Trunc(a->obj.z));
}

// ---- MakeAvtMagic: one magic per missile of the skill, each with its own damage
// roll (the target's defence applies when it strikes); volleys after the first
// are scattered around the caster.
void MakeAvtMagic(int team, Avatar* a, GameObj* target) {
    if (!a) return;
    const SkillRec* s = &a->skill;
    int type = GetSkillU8(s, SKILL_MAGIC_TYPE), level = GetSkillLevel(s);
    int count = 1;
    if (type == MAGIC_MULTI || type == MAGIC_HOMING) {
        int64_t n = GetSkillI32(s, SKILL_COUNT);
        int top = GetSkillI16(s, SKILL_TOP_LEVEL);
        if (a->team == TEAM_PLAYER && top > 0) n = n * level / top;
        count = n < 1 ? 1 : n > MAGIC_COUNT ? MAGIC_COUNT : (int)n;
    } else if (type == MAGIC_VOLLEY) {
        int n = GetSkillI32(s, SKILL_COUNT);
        count = n < 0 ? 0 : n > MAGIC_COUNT ? MAGIC_COUNT : n;
    } else if (type == MAGIC_AREA) {
        MakeUnitMagic(team, a, s, level);
        return;
    }
    if (!target) {
        Avatar* t = SearchAttackUnitAvt(team == 0 ? 1 : 0, &a->obj, Trunc(a->range));
        if (t) target = &t->obj;
    }
    for (int i = 0; i < count; i++) {
        int d = AttackRoll(a);
        MagicRec* m = MakeMagicSkill(team, &a->obj, a->motSet, s, i, target, a->drawScale);
        if (!m) return;
        m->casterKind = a->kind;
        m->damage = (float)d;
        m->reach = a->range;
        if (i > 0 && (type == MAGIC_MULTI || type == MAGIC_HOMING || type == MAGIC_TARGETED)) {
            m->obj.x += (float)((Rand(1, 2 * i + 10) - i - 5) * 3);
            m->obj.z += (float)((Rand(1, 2 * i + 10) - i - 5) * 3);
        }
    }
}

// ---- DrawAvtBuff: above the head, the shield's seconds, then one pulsing row per
// shown buff with its value; regeneration also sparkles on the body.
void DrawAvtBuff(Avatar* a) {
    if (!a) return;
    const GameObj* o = &a->obj;
    int px = Trunc(o->x) - GetCamX();
    int py = Trunc(o->y + o->z) - MARK_RAISE - GetCamY();
    if (a->shieldSeconds >= 1) {
        M_CopyImageEx((float)(px + MARK_ICON_X), (float)py, imgMenu[IMG_SHIELD], 0, 0, 0.5f, 0.5f);
        DrawNum(px + MARK_NUM_X, py, a->shieldSeconds, MARK_FONT, 0);
    }
    float pulse = 1 - 0.1f * (float)(swFrame % 4);
    int row = 0;
    for (int i = 0; i < AVT_BUFFS; i++) {
        const AvtBuff* b = &a->buffs[i];
        int icon = b->on ? BuffIcon(b->buffKind) : -1;
        if (icon < 0) continue;
        int y = py - MARK_ROW * ++row;
        M_CopyImageEx((float)(px + MARK_ICON_X), (float)y, imgMenu[icon], 0, 0, pulse, pulse);
        DrawNum(px + MARK_NUM_X, y, b->buffValue, MARK_FONT, 0);
        if (icon == IMG_BUFF_REGEN && swFrame % 2 == 0)
            SetFX(FX_SPARKLE, FXLAYER_OVER, Trunc(o->x) + Rand(o->body.x1, o->body.x2 + 1),
                  Trunc(o->y + o->z) + Rand(o->body.y1, o->body.y2 + 1), 0, nullptr);
    }
}
