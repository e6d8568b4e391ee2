// avatar.h - the avatar record: the fighting body inside every unit.
//
// An avatar holds its statistics and their buff bonuses, its object record
// (object.h), its animation state (motion.h), its action-logic state, its current
// skill, up to four timed buffs and one abnormal state. The rules that fill and
// use these fields (statistics, damage, buffs, abnormal states, skills) come with
// the fighters; the world module reads and writes the animation state and the
// object record.
#ifndef HALVORAN_ACTORS_AVATAR_H
#define HALVORAN_ACTORS_AVATAR_H

#include <stdint.h>

#include "world/object.h"

struct AvtMot;

enum { SKILL_REC_SIZE = 136, AVT_BUFFS = 4 };

// A skill record as stored in entry 4 of a motion set: read by offset.
struct SkillRec {
    uint8_t data[SKILL_REC_SIZE];
};

struct AvtBuff {
    uint8_t on;
    int32_t buffKind;
    int32_t buffValue;
    int32_t buffSeconds;
};

struct Avatar {
    int32_t motId;               // motion number of the motion set
    int8_t aiState;              // 0 free, 1 engaged, 2 rushing to the far end
    int8_t aiCounter;
    int8_t attackTicks;
    int8_t action, actionFrame, anim, animFrame;  // animation state
    int32_t team;                // 0 player's side, 1 enemy side
    int32_t kind;                // row of the hero or enemy table
    int32_t unitClass;
    float hp, maxHp, hpRegen;
    float mp, maxMp, mpRegen;
    float attMin, attMax;
    float def;
    float attSpd;                // attack interval in 0.2 s ticks
    float crit;
    float range;                 // attack range in pixels
    float speed;                 // pixels per frame
    int32_t skillNo;
    int32_t tableB;
    int32_t spiritDrop;
    float attMinBonus, attMaxBonus, defBonus, attSpdBonus, speedBonus;
    GameObj obj;
    int32_t newSecond, lastSecond, newTick, lastTick;
    int8_t frameCount, nextAnim, frameId, frameMirror, frameFx;  // current frame data
    int8_t hitGamma;
    int8_t flashA, flashB;
    int8_t castGuard;
    int8_t hitStop, frozen;      // animation freeze
    int16_t fxSlot;              // 1 + index of the attached effect; 0 none (wide enough for all 512)
    float drawScale;
    int32_t homeZ, homeX;
    int8_t abnormal;
    float abnormalValue;
    int32_t abnormalEnd;
    int32_t abnormalFrames;
    int32_t shieldSeconds;
    AvtBuff buffs[AVT_BUFFS];
    SkillRec skill;
    int32_t skillSeconds;
    AvtMot* motSet;              // the motion set in use
    GameObj* target;             // current attack target; null none
};

// Buff kinds and abnormal states (codes 60..69).
enum { BUFFK_ATT = 22, BUFFK_DEF = 23, BUFFK_HASTE = 29, BUFFK_REGEN = 45, BUFFK_REGEN2 = 48 };
enum {
    ABNORMAL_POISON = 60, ABNORMAL_CHARM = 61, ABNORMAL_BURN = 62, ABNORMAL_KNOCKBACK = 63,
    ABNORMAL_STUN = 64, ABNORMAL_FREEZE = 65, ABNORMAL_SLOW = 66, ABNORMAL_MARK = 67,
    ABNORMAL_KNOCKUP = 68, ABNORMAL_MARK2 = 69,
};

// ------------------------------------------------------------------ statistics
void  UpdateAvtSt(Avatar* avt, int level, int kind);  // defaults, then the kind's row at level
void  AddAvtHP(Avatar* avt, float v);  // add life, kept within 0 .. maxHp
void  AddAvtMP(Avatar* avt, float v);  // add spirit, kept within 0 .. maxMp

// ------------------------------------------------------------------ damage
float GetAvtDamage(Avatar* attacker, Avatar* target);  // roll, skill damage, target's defence
float GetAvtDefDamage(Avatar* target, float d);  // champion's defence (at least 1); guard: -d

// ------------------------------------------------------------------ buffs and orders
void  SetAvtBuff(Avatar* avt, int kind, int value, int seconds);  // 0 s = 2; renewal keeps value
void  DoAvtBuffSec(Avatar* avt);  // once a second: shield, bonuses from the running buffs
int   UseAvtOrder(Avatar* avt, int kind, int v);  // avatar side of a magic hit; 1 applied

// ------------------------------------------------------------------ abnormal states
void  SetAdnormal(Avatar* avt, int code, int amount, int value, int force);  // knock or a state
void  DoAdnormal(Avatar* avt);  // once a frame: the running state's effect, then its end
void  SetAvtFX(int effect, Avatar* avt, int x, int y, int flip);  // attach (or restart) its effect

// ------------------------------------------------------------------ skills
int   GetSkill(SkillRec* dest, const AvtMot* motSet, int i);  // copy record i; 0 missing
void  UseAvtSkill(int team, Avatar* avt, int i, int level, GameObj* target);  // start skill i
void  MakeAvtMagic(int team, Avatar* avt, GameObj* target);  // release the skill's magic
void  DrawAvtBuff(Avatar* avt);  // shield seconds and buff icons above the avatar

#endif
