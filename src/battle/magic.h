// magic.h - skill records, their value formulas, and the magic pool.
//
// A skill record is 136 bytes in entry 4 of the caster's motion set, read by
// offset (little-endian; the offsets below are the fields the battle reads). The
// formulas turn a record and its level into values: attack damage, buff seconds,
// state arguments. Casting a skill (avatar.h, MakeAvtMagic) makes magic records:
// the caster fills damage and reach after MakeMagicSkill, and MoveMagicAll
// resolves them.
//
// Small version of the pool: a magic does not fly, draw or chain yet. Once its
// delay has run out it strikes on its next step: a buff magic buffs the units of
// its side within its reach, any other magic hits its target object (or, without
// one, the nearest attackable foe within reach) with its damage through the
// target's defence rule, its order and its abnormal state, and ends.
#ifndef HALVORAN_BATTLE_MAGIC_H
#define HALVORAN_BATTLE_MAGIC_H

#include <stdint.h>

#include "actors/avatar.h"
#include "world/object.h"

// Skill record fields (byte offsets; sizes in the comments).
enum {
    SKILL_SOUND = 16,          // int32: sound started with the skill when above 99
    SKILL_LEVEL = 20,          // u8: filled in when used; 0 counts as 1
    SKILL_PREREQ = 22,         // u8: skill that must be learned first
    SKILL_PREREQ_LEVEL = 23,   // u8: level required of it
    SKILL_TOP_LEVEL = 24,      // int16: divides the missile count of player casts
    SKILL_USE = 26,            // int16: 4 guard, 5 buff for the own side, 7 channelled
    SKILL_HOSTILE = 28,        // int16: 0 on a player-side cast turns the magic to side 1
    SKILL_RADIUS = 30,         // int16: pixels
    SKILL_ANIM = 32,           // int16: the caster's animation
    SKILL_BUFF_SECONDS = 34,   // int16: base buff duration
    SKILL_EFFECT = 36,         // int32: 9, 22, 71, 70 or a buff kind
    SKILL_BASE = 40,           // int32: value at level 1
    SKILL_STEP = 44,           // int32: added per level above 1
    SKILL_SPIRIT = 48,         // int32: spirit cost
    SKILL_COOLDOWN = 56,       // int32: seconds between uses by a unit
    SKILL_HIT_LIMIT = 64,      // int32: hits before the magic ends; 0 unlimited
    SKILL_STATE = 68,          // int32: abnormal state given on hit; 0 none
    SKILL_STATE_VALUE = 72,    // int32: value of that state
    SKILL_DELAY = 76,          // u8: frames before the magic; 0: the skill makes none
    SKILL_MAGIC_TYPE = 77,     // u8: 0 none, 1..16
    SKILL_MAGIC_ANIM = 78,     // u8: the magic's animation in the caster's set
    SKILL_SPEED = 79,          // u8: pixels per frame
    SKILL_LIFE = 80,           // int32: frames; link delay (type 3), unit kind (type 11)
    SKILL_COUNT = 84,          // int32: missiles, drops, links or units
};
enum { SKILL_GUARD_USE = 4, SKILL_BUFF_USE = 5 };   // use values read here
enum { SKILL_EFFECT_PERCENT = 9, SKILL_EFFECT_BONUS = 22, SKILL_EFFECT_HOME = 70,
       SKILL_EFFECT_FIXED = 71 };

// ------------------------------------------------------------------ skill record fields
int   GetSkillU8(const SkillRec* skill, int offset);   // unsigned byte; 0 outside the record
int   GetSkillI16(const SkillRec* skill, int offset);  // signed little-endian 16-bit; 0 outside
int   GetSkillI32(const SkillRec* skill, int offset);  // signed little-endian 32-bit; 0 outside
int   GetSkillLevel(const SkillRec* skill);  // the level byte, 0 counted as 1

// ------------------------------------------------------------------ value formulas
float GetSkillArg(const SkillRec* skill);     // base + step x (level - 1)
int   GetSkillOpArg(const SkillRec* skill);   // state value, + level / 4 for stun (64)
int   GetSkillBuffSec(const SkillRec* skill); // buff seconds + level / 4
int   GetSkillBuffSecLevel(const SkillRec* skill, int level);  // the same at a given level
float GetSkillAttDamge(const SkillRec* skill, float roll);  // damage of an attack roll

// ------------------------------------------------------------------ magic pool
enum { MAGIC_COUNT = 256 };

struct MagicRec {
    uint8_t live;
    int32_t side;                // 0 player, 1 enemy
    int32_t type;                // magic type 1..16
    SkillRec skill;              // copy of the caster's skill record
    int32_t casterKind;          // filled by the caster
    float damage;                // filled by the caster: the rolled damage
    float reach;                 // filled by the caster: its attack range
    GameObj obj;                 // position, facing, velocity
    int32_t launchX, launchY, launchZ;
    int32_t delay;               // frames before it acts
    int32_t landed;
    float speed;                 // signed: negative when cast facing -x
    float angle;
    int32_t animFrame;
    int32_t life, age, hitsLeft, count, linkDelay;
    GameObj* caster;
    struct AvtMot* motSet;       // the caster's motion set
    GameObj* target;             // the target object; null none
    int32_t lastSecond, newSecond;
    float drawScale;
};
extern MagicRec Magic[MAGIC_COUNT];

void      InitMagicAll();        // clear every record (battle start)
void      DelMagicAll();         // the same (skill preview)
int       IsNoMagic();           // 1 when no magic is live
MagicRec* MakeMagicSkill(int side, GameObj* caster, struct AvtMot* motSet, const SkillRec* skill,
                         int count, GameObj* target, float scale);  // null when the pool is full
void      DelMagic(MagicRec* magic);  // zero the record
void      MoveMagicAll();        // per frame: delays, then each magic strikes once and ends
void      DrawMagicAurora();     // (lead placeholder until the magic drawing lands)
float     GetMagicDamage(const MagicRec* magic, Avatar* target);  // damage after defence

#endif
