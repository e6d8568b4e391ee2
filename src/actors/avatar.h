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
    int8_t fxSlot;               // 1 + index of the attached effect; 0 none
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

#endif
