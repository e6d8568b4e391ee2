// magic.h - the champion skill table, skill records, their value formulas, and
// the magic pool.
//
// dbChamSkill names the champion's sixteen skills for the skills menu (price,
// name, description and next-level texts). A skill record is 136 bytes in entry 4
// of the caster's motion set, read by offset (little-endian). The formulas turn a
// record and its level into values: attack damage, buff seconds, state arguments.
//
// Casting a skill (avatar.h, MakeAvtMagic) makes magic records: the caster fills
// damage and reach after MakeMagicSkill. Each magic is a map object drawn by
// DrawMagic in depth order (aura magic, type 15, only by DrawMagicAurora). Every
// play frame MoveMagicAll counts delays down, moves each magic by its type (aimed
// and straight 1/9, chain 3, falling rain 4, attached 5/15, homing 6, standing 8,
// trail 2, summon 11, trap 13, thrown 14/16), resolves what it touches
// (CheckMagicCol: buffs for its side, structures, units, towers) and ends it by
// hits or life. The drawing advances its animation along the set's chain.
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
// Ranges of the fields as read (GetSkillI16, GetSkillI32; the table in magic.cpp):
// levels and codes within a byte, seconds within an hour, a magic's life within
// 20 minutes of frames, hits within SKILL_HITS_MAX.
enum { SKILL_LEVEL_MAX = 255, SKILL_SECONDS_MAX = 3600, SKILL_LIFE_MAX = 36000,
       SKILL_HITS_MAX = 10000 };
enum { SKILL_EFFECT_PERCENT = 9, SKILL_EFFECT_BONUS = 22, SKILL_EFFECT_HOME = 70,
       SKILL_EFFECT_FIXED = 71 };

// ------------------------------------------------------------------ champion skill table
enum { CHAMSKILL_COUNT = 32, CHAMSKILL_USED = 16, CHAMSKILL_REC_SIZE = 568 };

// One record of the table, laid out as the game's program data holds it.
struct ChamSkillRec {
    int32_t basePrice;           // gold price at level 1
    int32_t priceStep;           // price growth per level
    char name[48];               // zero-padded
    char desc[255];              // format text with this level's values
    char next[257];              // format text for the next level
};
extern const ChamSkillRec dbChamSkill[CHAMSKILL_COUNT];

const char* GetChamSkillName(int i);  // "" outside the table or for an empty record
const char* GetChamSkillDesc(int i);
const char* GetChamSkillNext(int i);
int   GetChamSkillBasePrice(int i);   // 0 outside the table
int   GetChamSkillPriceStep(int i);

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
enum {
    MAGICT_AIMED = 1, MAGICT_TRAIL = 2, MAGICT_CHAIN = 3, MAGICT_FALL = 4, MAGICT_ATTACHED = 5,
    MAGICT_HOMING = 6, MAGICT_STANDING = 8, MAGICT_TARGETED = 9, MAGICT_SUMMON = 11,
    MAGICT_TRAP = 13, MAGICT_THROWN = 14, MAGICT_AURA = 15, MAGICT_SLIDER = 16,
};

struct MagicRec {
    uint8_t live;
    int32_t side;                // 0 player, 1 enemy
    int32_t type;                // magic type 1..16
    SkillRec skill;              // copy of the caster's skill record
    int32_t casterKind;          // filled by the caster
    float damage;                // filled by the caster: the rolled damage
    float reach;                 // filled by the caster: its attack range
    GameObj obj;                 // position, facing, velocity, boxes of the frame
    int32_t launchX, launchY, launchZ;  // the shadow stays on the launch height
    int32_t delay;               // frames before it acts
    int32_t landed;              // falling and thrown: on the ground; trap: sprung
    float speed;                 // signed: negative when cast facing -x
    float angle;                 // draw angle in degrees
    int32_t animFrame;           // frames of the current animation shown
    int32_t anim;                // current animation of the caster's set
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
                         int count, GameObj* target, float scale);  // null: full, or no magic
void      DelMagic(MagicRec* magic);  // unregister and zero; type 9 frees the aimed unit
void      MoveMagicAll();        // per play frame: delay, motion by type, hits, life
int       CheckMagicCol(int index);  // -1 used up, > 0 something hit, 0 nothing
float     GetMagicDamage(const MagicRec* magic, Avatar* target);  // after defence; shows it
int       TraceObject(GameObj* obj, const GameObj* target);  // steer one step; 1 on contact
void      DrawMagic(int index);  // map-object callback: shadow, frame, animation chain
void      DrawMagicAurora();     // the aura magics, under the map objects

#endif
