// progress.h - the player's progress record, its slots, and the statistics record.
//
// dtm holds the whole progress of a game. A few plain fields are read and written
// directly; every other number lives in a number cell: decimal text ("%d") in a
// fixed 8-byte cell (24 for the gold), read back by decimal conversion, an empty
// cell reading 0. An 8-byte cell keeps -999999..9999999; a value beyond is
// stored at the nearest limit. Cells are reached only through the GetData_ /
// SetData_ / AddData_ accessors; an index outside its table reads 0 and writes
// nothing. SetData fills dtm from the saved record gvm (resources/save.h) after
// loading, PostData fills gvm before saving.
//
// The skill slots keep, beside the skill numbers, copies of the slotted skills'
// records (SlotSkill), taken from the champion's motion set: the battle reads a
// slot's spirit cost and cooldown there. The troop getters read the hero table
// (actors/tables.h) by troop kind. playRec is the statistics file's record, its
// fields at fixed int32 indexes.
#ifndef HALVORAN_PROGRESSION_PROGRESS_H
#define HALVORAN_PROGRESSION_PROGRESS_H

#include <stdint.h>

#include "actors/avatar.h"

enum { NUM_CELL = 8, GOLD_CELL = 24 };
enum { NUM_CELL_MIN = -999999, NUM_CELL_MAX = 9999999 };
enum { DTM_WORLDS = 16, DTM_STAGES = 32, DTM_SKILLS = 32, DTM_TROOPS = 64, DTM_SLOTS = 16,
       DTM_ITEMS = 256, DTM_TUTORIALS = 255 };
enum { SKILL_SLOTS_USED = 5, TROOP_SLOTS_USED = 5, ITEM_SLOTS_USED = 3 };
enum { PASSIVE_SKILLS = 4 };     // champion skills 0..3 raise statistics: never slotted
enum { HERO_TROOP_FIRST = 8, HERO_TROOP_LAST = 11 };  // hero troop kinds, hired from the start
enum { TROOP_MAX_LEVEL = 20, PRE_TROOP_LEVEL = 6 };

typedef char NumCell[NUM_CELL];

struct ProgressRecord {
    int32_t worldIndex;          // current world (1 in play)
    int32_t stageLevel;          // non-zero: the battle plays music 4; nothing changes it
    int32_t stageIndex;          // 0 training stage, 1..30 regular, 31 endless
    int32_t heroIndex;           // hero kind of the champion
    int32_t troopSkillLevel;     // level troop units cast their arrival skill at
    NumCell stageValue[DTM_WORLDS][DTM_STAGES];  // 0 locked, 1 open, higher: the best score
    char    totalGold[GOLD_CELL];                // the gold, never negative
    NumCell skillLevel[DTM_SKILLS];              // champion skill levels, 0 not learned
    NumCell troopLevel[DTM_TROOPS];              // troop kind levels, 0 not hired
    NumCell skillSlot[DTM_SLOTS];                // champion skill in slot i, -1 empty
    NumCell troopSlot[DTM_SLOTS];                // troop kind in slot i, -1 empty
    NumCell itemInven[DTM_ITEMS];                // count owned of item i
    NumCell itemSlot[DTM_SLOTS];                 // item index + 1 in slot i, 0 empty
    uint8_t reservedA[16];       // kept from the save file unchanged
    uint8_t reservedB[16];
    uint8_t reservedC[64];
    uint8_t tutorialDone[DTM_TUTORIALS];  // non-zero: tutorial n was shown
    int32_t lastFloor;           // highest endless floor reached
    int32_t dailyDay;            // day 1..7 of the daily-bonus cycle
    int32_t dailyClaimedDay;     // day of the cycle already claimed, 0 none
    int32_t dailyClaimTime;      // time of the last claim, seconds since 1970
};
extern ProgressRecord dtm;
extern SkillRec SlotSkill[DTM_SLOTS];  // entry i: the record of skill slot i's skill, 0..4 used

// ------------------------------------------------------------------ header fields
int  GetData_WorldIndex();       // dtm.worldIndex
int  GetData_StageIndex();       // dtm.stageIndex
int  GetData_StageLevel();       // dtm.stageLevel
int  GetData_PlayerHeroIndex();  // dtm.heroIndex

// ------------------------------------------------------------------ number cells
int  GetNumCell(const char* cell, int size);  // decimal value of a cell, 0 when empty
void SetNumCell(char* cell, int size, int64_t v);  // writes v, held to what the cell keeps

// ------------------------------------------------------------------ cell accessors
void SetData_StageClearStar(int world, int stage, int value);  // write a stage value
int  GetData_StageClearStar(int world, int stage);  // 0 locked, 1 open, higher: best score
int  GetData_StageTotalScore(int world);  // sum of the world's 32 stage values
void AddData_TotalGold(int delta);        // gold = max(0, gold + delta)
int  GetData_TotalGold();                 // the gold
void SetData_SkillLevel(int i, int v);    // champion skill level
void AddData_SkillLevel(int i, int d);    // level + d, no clamp
int  GetData_SkillLevel(int i);           // 0 not learned
void SetData_TroopLevel(int k, int v);    // troop kind level
void AddData_TroopLevel(int k, int d);    // level + d, no clamp
int  GetData_TroopLevel(int k);           // 0 not hired
void SetData_SkillSlot(int i, int v);     // skill in slot i, -1 empty
int  GetData_SkillSlot(int i);            // -1 empty (a cleared record reads 0)
void SetData_TroopSlot(int i, int v);     // troop kind in slot i, -1 empty
int  GetData_TroopSlot(int i);            // -1 empty
void SetData_ItemInven(int i, int v);     // count of item i (may go negative)
void AddData_ItemInven(int i, int d);     // count + d, no lower clamp
int  GetData_ItemInven(int i);            // count owned
void SetData_ItemSlot(int i, int v);      // item index + 1 in slot i, 0 empty
int  GetData_ItemSlot(int i);             // 0 empty

// ------------------------------------------------------------------ record copies
void SetData();                  // dtm from gvm (after loading); hero troops at least level 1
void PostData();                 // gvm from dtm (before saving); gvm zeroed first
void InitGameData();             // new game: world 1, slots empty, skills 0..3, troops 8..11 at 1
void InitHeroTroopLevel();       // hero troop kinds 8..11 below level 1 get level 1

// ------------------------------------------------------------------ skill slots
void InitSkillSlotAll();         // all 16 skill slots empty
void InsertSkillSlot(int skill); // into the first free slot 0..4; skills 0..3 and doubles refused
void DelSkillSlot(int slot);     // empties a slot, packs slots 0..4 to the left
void UpdateSkillSlot();          // SlotSkill 0..4 from the slots and the champion's set
const SkillRec* GetSKillSlot(int slot);  // the slot's copied record; a zero record outside
int  GetSkillSlotMP(int slot);   // spirit cost of the slot's skill
int  IsSkillSlot(int skill);     // 1 when any slot holds the skill
int  IsEmptySkillSlot();         // 1 when no slot holds a skill
int  GetSkillSlot(int slot);     // GetData_SkillSlot

// ------------------------------------------------------------------ troop slots
void InitTroopSlotAll();         // all 16 troop slots empty
void InsertTroopSlot(int kind);  // into the first free slot 0..4; doubles refused
void DelTroopSlot(int slot);     // empties a slot, packs slots 0..4 to the left
int  IsTroopSlot(int kind);      // 1 when any slot holds the kind
int  GetTroopSlotIndex(int kind);  // first slot holding the kind, -1 none
int  IsEmptyTroopSlot();         // 1 when no slot holds a kind
int  GetTroopSlot(int slot);     // GetData_TroopSlot
void InitHeroSlotAll();          // troop and skill slots all empty (a new game)

// ------------------------------------------------------------------ troop getters
const char* GetTroopName(int kind);  // localised name of the kind; "" outside the table
int  GetTroopType(int kind);     // 0 line, 1 hero, 2 one-shot caster, 3 marcher
int  GetTroopUseMP(int kind);    // spirit cost of a call
int  GetTroopDelay(int kind);    // call delay in seconds
int  GetTroopGold(int kind);     // next level's price: base x (1 + 0.25 x level), truncated
int  GetTroopLevel(int kind);    // the kind's level, 0 for a negative kind
int  GetTroopMaxLevel(int kind); // 20, 0 for a negative kind
int  GetPreTroopLevel(int kind); // level needed of the kind four below: 6 above kind 3, else 0
const char* GetPreTroopName(int kind);  // "None" for kinds 0..3, else the kind four below's name

// ------------------------------------------------------------------ statistics record
enum { PLAYREC_SIZE = 16184, RAND_BAGS = 4, RAND_BAG_ENTRIES = 100 };

struct PlayClock {
    int32_t hours, minutes, seconds;
};

struct StageStats {
    int32_t reserved[4];
    int32_t failCount;
    int32_t failStreak;
    int32_t bestFailStreak;
};

struct RandBag {
    int32_t count;
    int32_t entry[RAND_BAG_ENTRIES];
};

// The statistics file's record; each field at its int32 index.
struct PlayRecord {
    int32_t launchCount;         //    0
    StageStats stageStats[DTM_WORLDS][DTM_STAGES];  // 1 + (w x 32 + s) x 7
    int32_t reserved0;           // 3585
    int32_t totalFails;          // 3586
    int32_t reserved1[2];
    int32_t failStreak;          // 3589
    int32_t bestFailStreak;      // 3590
    int32_t reserved2[3];
    PlayClock playTime;          // 3594: total play time
    PlayClock sessionTime;       // 3597: this run's play time
    int32_t reserved3[3];
    int32_t totalKills;          // 3603: enemy units destroyed
    int32_t reserved4[4];
    int32_t totalDeaths;         // 3608: player-side units lost
    int32_t reserved5[21];
    uint8_t rateDone;            // 3630 (byte 14520): the rating prompt was answered
    uint8_t pad0[3];
    int32_t rewardGoldSum;       // 3631
    int32_t worldScore;          // 3632
    uint8_t agreement;           // 3633 (byte 14532): the agreement was accepted
    uint8_t pad1[3];
    int32_t reserved6[8];
    RandBag randBag[RAND_BAGS];  // 3642 + t x 101: random item tables' bags
};
extern PlayRecord playRec;

void InitRecord();               // program start: counts the launch, zeroes the session clock
void AddPlayClockSecond(PlayClock* clock);  // + 1 s, rolling at 60 s and 60 min
void Record_Fail();              // a lost battle on the current stage: fail counts and streaks
void Record_Kill(int kind);      // an enemy unit of that kind was destroyed
void Record_Dead(int kind);      // a player-side unit of that kind was lost

#endif
