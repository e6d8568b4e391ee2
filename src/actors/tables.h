// tables.h - the hero and enemy tables: every kind of fighter.
//
// Two content tables, read once at start from entry 4 of "play.mot" (64 hero
// rows of 168 bytes: rows 0..11 the troop kinds, row 12 the champion) and of
// "menu.mot" (120 enemy rows of 112 bytes). A row is usable only when its valid
// mark is non-zero. The getters turn a row and a level into the statistics the
// fighters get (avatar.h, UpdateAvtSt) and the values the menus show; the text
// keys name the kinds in the strings file. LoadHeroAvtMot preloads the motion
// sets a battle needs.
#ifndef HALVORAN_ACTORS_TABLES_H
#define HALVORAN_ACTORS_TABLES_H

#include <stdint.h>

enum { HERO_ROWS = 64, HERO_ROW_SIZE = 168, ENEMY_ROWS = 120, ENEMY_ROW_SIZE = 112 };
enum { HERO_NAME_LEN = 95, ENEMY_INFO_KEYS = 74, HERO_INFO_KEYS = 12 };

// Every number of a row is held at load to the range given beside it (a value
// outside is moved to the nearer end), so that no sum, product or conversion the
// game makes of it can overflow. The ranges lie well around all content values.
enum { TABLE_MOTION_MAX = 99999, TABLE_SKIN_MAX = 255, TABLE_CLASS_MAX = 15,
       TABLE_ATTSPD_MAX = 120, TABLE_SPEED_MAX = 480, TABLE_DELAY_MAX = 3600,
       TABLE_SKILL_MAX = 255, TABLE_SOUND_MAX = 99999, TABLE_FORMATION_MAX = 100,
       TABLE_RANK_MAX = 3, TABLE_ICON_MAX = 255 };

struct HeroRow {                 // one 168-byte row, decoded
    uint8_t valid;               // non-zero: a usable row
    char name[HERO_NAME_LEN + 1];  // name key (always terminated)
    int32_t motion;              // motion number of the kind's set; 0..TABLE_MOTION_MAX
    int32_t skin;                // skin offset of sets numbered above 10999; 0..TABLE_SKIN_MAX
    int32_t troopType;           // the unitClass: 0 line, 1 hero, 2 caster, 3 marcher;
                                 // 0..TABLE_CLASS_MAX
    int32_t life, lifeStep;      // base life, life per level; each within +-TABLE_VALUE_MAX
    int32_t att, attStep;        // base attack, attack per level in tenths; +-TABLE_VALUE_MAX
    int32_t def;                 // +-TABLE_VALUE_MAX
    int32_t range;               // pixels; 0..STAGE_MAX_MAP_WIDTH (the widest map)
    int32_t attSpd;              // attack interval in 0.2 s ticks; 0..TABLE_ATTSPD_MAX
    int32_t speed;               // pixels per frame; 0..TABLE_SPEED_MAX (a screen)
    int32_t price;               // base gold price, also the spiritDrop; 0..TABLE_VALUE_MAX
    int32_t spirit;              // champion: base spirit; troop: spirit cost; 0..TABLE_VALUE_MAX
    int32_t callDelay;           // troop call delay in seconds; 0..TABLE_DELAY_MAX
    int32_t skillNo;             // -1..TABLE_SKILL_MAX (far beyond any set's records)
    int32_t tableB;              // +-TABLE_VALUE_MAX
};

struct EnemyRow {                // one 112-byte row, decoded; ranges as for heroes
    uint8_t valid;
    int32_t icon;                // index in imgEnemyIcon; -1..TABLE_ICON_MAX
    int32_t motion;              // 0: the kind cannot be made; 0..TABLE_MOTION_MAX
    int32_t skin;                // 0..TABLE_SKIN_MAX
    int32_t formation;           // formation value of a wave group; -1..TABLE_FORMATION_MAX
    int32_t spiritDrop;          // spirit value of the death drop; 0..TABLE_VALUE_MAX
    int32_t unitClass;           // a class code (content: 0..5); 0..TABLE_CLASS_MAX
    int32_t life;                // +-TABLE_VALUE_MAX
    int32_t range;               // pixels; 0..STAGE_MAX_MAP_WIDTH
    int32_t att;                 // +-TABLE_VALUE_MAX
    int32_t attSpd;              // attack interval in 0.2 s ticks; 0..TABLE_ATTSPD_MAX
    int32_t speed;               // pixels per frame; 0..TABLE_SPEED_MAX
    int32_t skillNo;             // negative: never strikes; -1..TABLE_SKILL_MAX
    int32_t tableB;              // +-TABLE_VALUE_MAX
    int32_t rank;                // rank within its family of three, 0 none; 0..TABLE_RANK_MAX
    int32_t deathSound;          // first death sound, 0 none; 0..TABLE_SOUND_MAX
    int32_t hitSound;            // first hit sound; 0..TABLE_SOUND_MAX
};

extern HeroRow dbHeros[HERO_ROWS];
extern EnemyRow dbEnemy[ENEMY_ROWS];
extern const char* const strEnemyInfo[ENEMY_INFO_KEYS];  // "Enemy name k", "Enemy info k"
extern const char* const strHeroInfo[HERO_INFO_KEYS];    // "Troop0" .. "Troop11"

// ------------------------------------------------------------------ loading
void InitHeroInfo();             // both tables from "play.mot" / "menu.mot" entry 4
int  LoadHeroTable(const void* bytes, int size);   // hero rows from an entry; rows read
int  LoadEnemyTable(const void* bytes, int size);  // enemy rows from an entry; rows read
void LoadHeroAvtMot();           // reset the motion sets, preload troops and stage enemies

// ------------------------------------------------------------------ rows
const HeroRow*  GetHeroRow(int kind);   // the row, null outside the table
const EnemyRow* GetEnemyRow(int kind);  // the row, null outside the table
int  GetKindSkinOffset(int team, int kind);  // skin offset: hero row (team 0) or enemy row

// ------------------------------------------------------------------ hero getters (kind, level)
float GetHeroMaxHP(int kind, int lv);   // base + (lv - 1) x per level
float GetHeroAddHP(int kind, int lv);   // life per second: (lv - 1) x 0.2
float GetHeroMaxMP(int kind, int lv);   // (int) (base + (lv - 1) x 13.2)
float GetHeroAddMP(int kind, int lv);   // spirit per second: lv x 0.1 + 0.5
float GetHeroAtt(int kind, int lv);     // (int) (base + tenths x 0.1 x (lv - 1))
float GetHeroDef(int kind, int lv);     // (int) (def + (lv - 1) x 0.1)
float GetHeroAttSpd(int kind, int lv);  // (int) (interval - lv x 0.1)
float GetHeroAttCri(int kind, int lv);  // 2 x lv
float GetHeroSpd(int kind, int lv);     // walking speed
float GetHeroRange(int kind);    // range / 40 (display value)
int   GetHeroUnitID(int kind);   // motion number
int   GetHeroPrice(int kind);    // base gold price
int   GetHeroSpirit(int kind);   // base spirit (champion) or spirit cost (troop)
int   GetHeroCallDelay(int kind);  // troop call delay in seconds

// ------------------------------------------------------------------ enemy getters
float GetEnemyMaxHP(int kind, int lv);  // life + 25 x lv (display value)
float GetEnemyAtt(int kind, int lv);    // attack + 2 x lv (display value)
float GetEnemyRange(int kind);   // max (range / 40, 1)
float GetEnemySpd(int kind);     // walking speed
int   GetEnemyUnitID(int kind);  // motion number; 0 cannot be made
int   GetEnemyState(int kind, int stat, int lv);  // 0 life, 1 attack, 2 range, 3 speed
int   GetEnemyDeathSound(int kind);  // first death sound, 0 none
int   GetEnemyHitSound(int kind);    // first hit sound
int   GetEnemyIcon(int kind);    // index in imgEnemyIcon
int   GetEnemyRank(int kind);    // rank in its family of three, 0 none

// ------------------------------------------------------------------ texts and panel
const char* GetHeroString(int kind);   // description key "Troop<k>"; "" without one
const char* GetEnemyName(int kind);    // "Enemy name <k>"; "" without one
const char* GetEnemyString(int kind);  // "Enemy info <k>"; "" without one
void DrawEnemyState(int x, int y, int kind, int lv);  // four-line statistics panel

#endif
