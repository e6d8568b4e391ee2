// progress.cpp - the progress record's number cells and accessors, its copies to
// and from the saved record, the skill and troop slots, the troop getters, and
// the statistics record.
#include "progression/progress.h"

#include <stddef.h>
#include <stdio.h>
#include <string.h>

#include "actors/player.h"
#include "actors/tables.h"
#include "actors/unit.h"
#include "battle/magic.h"
#include "resources/save.h"
#include "resources/strings.h"

// Holds the player's progress in dtm, mostly as decimal text in fixed-size cells, and copies it to
// and from the saved record gvm. Accessors check the index: a bad one reads as 0 and a write to it
// is dropped. SetData and PostData mirror each other, so a field added to one belongs in the
// other. Slot lists mark an empty place with -1, and a change to the skill slots also rebuilds
// SlotSkill from the champion's records. Play statistics live apart in playRec and reach storage
// through SaveResearch.
static_assert(sizeof(PlayRecord) == PLAYREC_SIZE, "playRec is 16184 bytes");
// Positions given as a number times 4 count 32-bit words: 3586 * 4 is byte 14344. A field that is
// moved or resized stops the build instead of shifting the layout.
static_assert(offsetof(PlayRecord, totalFails) == 3586 * 4, "totalFails at 3586");
static_assert(offsetof(PlayRecord, playTime) == 3594 * 4, "playTime at 3594");
static_assert(offsetof(PlayRecord, totalKills) == 3603 * 4, "totalKills at 3603");
static_assert(offsetof(PlayRecord, totalDeaths) == 3608 * 4, "totalDeaths at 3608");
// Byte 14520 is word 3630, directly before rewardGoldSum at 3631.
static_assert(offsetof(PlayRecord, rateDone) == 14520, "rating byte at 14520");
static_assert(offsetof(PlayRecord, rewardGoldSum) == 3631 * 4, "rewardGoldSum at 3631");
static_assert(offsetof(PlayRecord, agreement) == 14532, "agreement byte at 14532");
static_assert(offsetof(PlayRecord, randBag) == 3642 * 4, "random bags at 3642");

ProgressRecord dtm;
SkillRec SlotSkill[DTM_SLOTS];
PlayRecord playRec;

namespace {
// Handed out for a slot outside the array, so GetSKillSlot never returns null.
const SkillRec kNoSkill = {};
// The largest int32. It also bounds parsed numbers and prices, and its negative is the lower limit
// for wide cells.
const int kGoldMax = 2147483647;

int InRange(int i, int n) { return i >= 0 && i < n; }

// The result does not tell a bad index from a stored 0.
int GetCell(const NumCell* table, int n, int i) {
    return InRange(i, n) ? GetNumCell(table[i], NUM_CELL) : 0;
}

void SetCell(NumCell* table, int n, int i, int64_t v) {
    if (InRange(i, n)) SetNumCell(table[i], NUM_CELL, v);
}

void AddCell(NumCell* table, int n, int i, int d) {
    // The sum is made in 64 bits, so it cannot overflow before SetNumCell limits it to the cell's
    // range.
    if (InRange(i, n)) SetNumCell(table[i], NUM_CELL, (int64_t)GetNumCell(table[i], NUM_CELL) + d);
}

// ---- PackSlots: slots 0..used-1 keep their non-empty values in order, then -1.
void PackSlots(NumCell* slots, int used) {
    int kept = 0;
    for (int i = 0; i < used; i++) {
        int v = GetNumCell(slots[i], NUM_CELL);
        // `kept` never passes i, so no unread slot is overwritten: 5, -1, 7, 9 becomes 5, 7, 9,
        // -1.
        if (v != -1) SetNumCell(slots[kept++], NUM_CELL, v);
    }
    while (kept < used) SetNumCell(slots[kept++], NUM_CELL, -1);
}

// Returns the first match; searching for -1 finds the first empty slot.
int FindSlot(const NumCell* slots, int n, int v) {
    for (int i = 0; i < n; i++)
        if (GetNumCell(slots[i], NUM_CELL) == v) return i;
    return -1;
}

int AnySlotFilled(const NumCell* slots) {
    // Looks at all DTM_SLOTS, not just the used ones. A zeroed cell reads as 0 and so counts as
    // filled, which is why slots must be set to -1 after a clear.
    for (int i = 0; i < DTM_SLOTS; i++)
        if (GetNumCell(slots[i], NUM_CELL) >= 0) return 1;
    return 0;
}

// ---- InsertSlot: the value into the first empty slot of 0..used-1 unless one
// already holds it; 1 when written.
int InsertSlot(NumCell* slots, int used, int v) {
    // The duplicate test comes before the search for space, so a value already present is never
    // written twice.
    if (FindSlot(slots, used, v) >= 0) return 0;
    int empty = FindSlot(slots, used, -1);
    if (empty < 0) return 0;
    SetNumCell(slots[empty], NUM_CELL, v);
    return 1;
}
}  // namespace

// ==================================================================== header fields
int GetData_WorldIndex() { return dtm.worldIndex; }
int GetData_StageIndex() { return dtm.stageIndex; }
int GetData_StageLevel() { return dtm.stageLevel; }
int GetData_PlayerHeroIndex() { return dtm.heroIndex; }

// ==================================================================== number cells
// ---- GetNumCell: optional sign and digits up to the terminator or the cell's end.
int GetNumCell(const char* cell, int size) {
    int i = 0, neg = 0;
    // The size test comes before each read because a full cell need not hold a terminator. An
    // empty cell gives 0.
    if (i < size && (cell[i] == '-' || cell[i] == '+')) neg = cell[i++] == '-';
    int64_t v = 0;
    for (; i < size && cell[i] >= '0' && cell[i] <= '9'; i++) {
        v = v * 10 + (cell[i] - '0');
        // Limiting after each digit keeps v small enough that the next multiplication by 10 fits
        // in 64 bits, however long the cell is.
        if (v > kGoldMax) v = kGoldMax;
    }
    return (int)(neg ? -v : v);
}

// ---- SetNumCell: "%d" of v; an 8-byte cell keeps seven characters, so v is held
// to -999999..9999999 there; a wider cell keeps any int32.
void SetNumCell(char* cell, int size, int64_t v) {
    int64_t lo = -kGoldMax, hi = kGoldMax;
    // A minus sign costs one of the seven characters, so the negative side has one digit fewer.
    if (size <= NUM_CELL) lo = NUM_CELL_MIN, hi = NUM_CELL_MAX;
    if (v < lo) v = lo;
    if (v > hi) v = hi;
    // Clears what a longer number left behind, so equal values also have equal bytes.
    memset(cell, 0, (size_t)size);
    snprintf(cell, (size_t)size, "%d", (int)v);
}

// ==================================================================== cell accessors
void SetData_StageClearStar(int world, int stage, int value) {
    // The world is checked here because it selects the row; SetCell can only check the stage
    // within that row.
    if (InRange(world, DTM_WORLDS)) SetCell(dtm.stageValue[world], DTM_STAGES, stage, value);
}

int GetData_StageClearStar(int world, int stage) {
    return InRange(world, DTM_WORLDS) ? GetCell(dtm.stageValue[world], DTM_STAGES, stage) : 0;
}

int GetData_StageTotalScore(int world) {
    int sum = 0;
    // A world outside the range adds 0 for each stage, so its total is 0.
    for (int s = 0; s < DTM_STAGES; s++) sum += GetData_StageClearStar(world, s);
    return sum;
}

void AddData_TotalGold(int delta) {
    // Spending more than there is leaves 0: 100 gold with a delta of -150 does not go negative.
    // The upper end is limited by SetNumCell.
    int64_t gold = (int64_t)GetData_TotalGold() + delta;
    SetNumCell(dtm.totalGold, GOLD_CELL, gold < 0 ? 0 : gold);
}

int GetData_TotalGold() { return GetNumCell(dtm.totalGold, GOLD_CELL); }

// These accessors share the narrow cell's limits: 10000000 is stored as 9999999. The Add forms
// have no floor at 0, so level 1 with -3 becomes -2.
void SetData_SkillLevel(int i, int v) { SetCell(dtm.skillLevel, DTM_SKILLS, i, v); }
void AddData_SkillLevel(int i, int d) { AddCell(dtm.skillLevel, DTM_SKILLS, i, d); }
int  GetData_SkillLevel(int i) { return GetCell(dtm.skillLevel, DTM_SKILLS, i); }
void SetData_TroopLevel(int k, int v) { SetCell(dtm.troopLevel, DTM_TROOPS, k, v); }
void AddData_TroopLevel(int k, int d) { AddCell(dtm.troopLevel, DTM_TROOPS, k, d); }
int  GetData_TroopLevel(int k) { return GetCell(dtm.troopLevel, DTM_TROOPS, k); }
void SetData_SkillSlot(int i, int v) { SetCell(dtm.skillSlot, DTM_SLOTS, i, v); }
int  GetData_SkillSlot(int i) { return GetCell(dtm.skillSlot, DTM_SLOTS, i); }
void SetData_TroopSlot(int i, int v) { SetCell(dtm.troopSlot, DTM_SLOTS, i, v); }
int  GetData_TroopSlot(int i) { return GetCell(dtm.troopSlot, DTM_SLOTS, i); }
void SetData_ItemInven(int i, int v) { SetCell(dtm.itemInven, DTM_ITEMS, i, v); }
void AddData_ItemInven(int i, int d) { AddCell(dtm.itemInven, DTM_ITEMS, i, d); }
int  GetData_ItemInven(int i) { return GetCell(dtm.itemInven, DTM_ITEMS, i); }
void SetData_ItemSlot(int i, int v) { SetCell(dtm.itemSlot, DTM_SLOTS, i, v); }
int  GetData_ItemSlot(int i) { return GetCell(dtm.itemSlot, DTM_SLOTS, i); }

// ==================================================================== record copies
// ---- SetData: the saved record into a cleared dtm. The saved record keeps the
// stage index before the stage level; dtm the other way round.
void SetData() {
    // The clear matters for the gold below, which is added rather than set.
    dtm = ProgressRecord{};
    dtm.worldIndex = gvm.worldIndex;
    dtm.stageLevel = gvm.stageLevel;
    dtm.stageIndex = gvm.stageIndex;
    dtm.heroIndex = gvm.heroIndex;
    dtm.troopSkillLevel = gvm.troopSkillLevel;
    for (int w = 0; w < DTM_WORLDS; w++)
        for (int s = 0; s < DTM_STAGES; s++) SetData_StageClearStar(w, s, gvm.stageValue[w][s]);
    // The cleared cell reads 0, so adding equals setting, with a negative saved amount raised to
    // 0.
    AddData_TotalGold(gvm.totalGold);
    for (int i = 0; i < DTM_SKILLS; i++) SetData_SkillLevel(i, gvm.skillLevel[i]);
    for (int k = 0; k < DTM_TROOPS; k++) SetData_TroopLevel(k, gvm.troopLevel[k]);
    for (int i = 0; i < DTM_SLOTS; i++) {
        SetData_SkillSlot(i, gvm.skillSlot[i]);
        SetData_TroopSlot(i, gvm.troopSlot[i]);
    }
    for (int i = 0; i < DTM_ITEMS; i++) SetData_ItemInven(i, gvm.itemInven[i]);
    for (int i = 0; i < DTM_SLOTS; i++) SetData_ItemSlot(i, gvm.itemSlot[i]);
    // The size is that of the destination, so the matching arrays in the two records must stay
    // equally long.
    memcpy(dtm.reservedA, gvm.reservedA, sizeof dtm.reservedA);
    memcpy(dtm.reservedB, gvm.reservedB, sizeof dtm.reservedB);
    memcpy(dtm.reservedC, gvm.reservedC, sizeof dtm.reservedC);
    memcpy(dtm.tutorialDone, gvm.tutorialDone, sizeof dtm.tutorialDone);
    dtm.lastFloor = gvm.lastFloor;
    dtm.dailyDay = gvm.dailyDay;
    dtm.dailyClaimedDay = gvm.dailyClaimedDay;
    dtm.dailyClaimTime = gvm.dailyClaimTime;
    // Runs after the troop levels are copied, or the copy would overwrite the minimum it sets.
    InitHeroTroopLevel();
}

// ---- PostData: dtm into a zeroed saved record; levels keep their low byte.
void PostData() {
    gvm = SaveGameRecord{};
    gvm.worldIndex = dtm.worldIndex;
    gvm.stageIndex = dtm.stageIndex;
    gvm.stageLevel = dtm.stageLevel;
    gvm.heroIndex = dtm.heroIndex;
    gvm.troopSkillLevel = dtm.troopSkillLevel;
    // Going through the getters turns the text cells back into the plain integers of the saved
    // record.
    for (int w = 0; w < DTM_WORLDS; w++)
        for (int s = 0; s < DTM_STAGES; s++) gvm.stageValue[w][s] = GetData_StageClearStar(w, s);
    gvm.totalGold = GetData_TotalGold();
    // The cast wraps: a level of 300 would be saved as 44, so levels have to stay within 0 to 255.
    for (int i = 0; i < DTM_SKILLS; i++) gvm.skillLevel[i] = (uint8_t)GetData_SkillLevel(i);
    for (int k = 0; k < DTM_TROOPS; k++) gvm.troopLevel[k] = (uint8_t)GetData_TroopLevel(k);
    for (int i = 0; i < DTM_SLOTS; i++) {
        gvm.skillSlot[i] = GetData_SkillSlot(i);
        gvm.troopSlot[i] = GetData_TroopSlot(i);
    }
    for (int i = 0; i < DTM_ITEMS; i++) gvm.itemInven[i] = GetData_ItemInven(i);
    for (int i = 0; i < DTM_SLOTS; i++) gvm.itemSlot[i] = GetData_ItemSlot(i);
    memcpy(gvm.reservedA, dtm.reservedA, sizeof gvm.reservedA);
    memcpy(gvm.reservedB, dtm.reservedB, sizeof gvm.reservedB);
    memcpy(gvm.reservedC, dtm.reservedC, sizeof gvm.reservedC);
    memcpy(gvm.tutorialDone, dtm.tutorialDone, sizeof gvm.tutorialDone);
    gvm.lastFloor = dtm.lastFloor;
    gvm.dailyDay = dtm.dailyDay;
    gvm.dailyClaimedDay = dtm.dailyClaimedDay;
    gvm.dailyClaimTime = dtm.dailyClaimTime;
}

void InitGameData() {
    dtm = ProgressRecord{};
    // Must follow the clear: zeroed slots read as 0, which is a valid troop kind, and only -1
    // means empty.
    InitHeroSlotAll();
    dtm.worldIndex = 1;
    dtm.stageIndex = 0;
    // The passive skills start learned at level 1; all others keep the 0 from the clear.
    for (int i = 0; i < PASSIVE_SKILLS; i++) SetData_SkillLevel(i, 1);
    InitHeroTroopLevel();
}

// Only raises levels below 1, so it can run again after a load without touching earned levels.
void InitHeroTroopLevel() {
    for (int k = HERO_TROOP_FIRST; k <= HERO_TROOP_LAST; k++)
        if (GetData_TroopLevel(k) < 1) SetData_TroopLevel(k, 1);
}

// ==================================================================== skill slots
void InitSkillSlotAll() {
    // Covers the slots beyond SKILL_SLOTS_USED too, because IsSkillSlot and IsEmptySkillSlot
    // search all of them.
    for (int i = 0; i < DTM_SLOTS; i++) SetData_SkillSlot(i, -1);
}

// ---- InsertSkillSlot: the passive stat skills never take a slot; a full set of
// slots only refreshes the records.
void InsertSkillSlot(int skill) {
    if (skill < PASSIVE_SKILLS) return;
    // A skill already slotted returns before the records are rebuilt.
    if (FindSlot(dtm.skillSlot, SKILL_SLOTS_USED, skill) >= 0) return;
    InsertSlot(dtm.skillSlot, SKILL_SLOTS_USED, skill);
    UpdateSkillSlot();
}

// Later skills move down to close the gap, so slot numbers a caller kept may name another skill
// afterwards. A slot outside the range clears nothing, but the list is still packed.
void DelSkillSlot(int slot) {
    SetData_SkillSlot(slot, -1);
    PackSlots(dtm.skillSlot, SKILL_SLOTS_USED);
    UpdateSkillSlot();
}

// ---- UpdateSkillSlot: entry i is the champion's record number (its first skill
// record + the slotted skill); zero for an empty slot or while no champion exists.
void UpdateSkillSlot() {
    for (int i = 0; i < SKILL_SLOTS_USED; i++) {
        SkillRec* r = &SlotSkill[i];
        // Clearing first keeps a removed skill's record from staying behind when the loop skips
        // the slot.
        memset(r, 0, sizeof *r);
        int s = GetData_SkillSlot(i);
        // Without a champion there is no motion set to read from, so this has to run again once
        // one exists.
        if (s == -1 || !pm.champion) continue;
        const Avatar* a = &pm.champion->avt;
        // With skillNo 100, slotted skill 12 reads record 112.
        GetSkill(r, a->motSet, a->skillNo + s);
    }
}

const SkillRec* GetSKillSlot(int slot) {
    return InRange(slot, DTM_SLOTS) ? &SlotSkill[slot] : &kNoSkill;
}

int GetSkillSlotMP(int slot) { return GetSkillI32(GetSKillSlot(slot), SKILL_SPIRIT); }
int IsSkillSlot(int skill) { return FindSlot(dtm.skillSlot, DTM_SLOTS, skill) >= 0; }
int IsEmptySkillSlot() { return !AnySlotFilled(dtm.skillSlot); }
int GetSkillSlot(int slot) { return GetData_SkillSlot(slot); }

// ==================================================================== troop slots
void InitTroopSlotAll() {
    for (int i = 0; i < DTM_SLOTS; i++) SetData_TroopSlot(i, -1);
}

void InsertTroopSlot(int kind) {
    // A negative kind is refused because -1 is the mark of an empty slot.
    if (kind < 0) return;
    InsertSlot(dtm.troopSlot, TROOP_SLOTS_USED, kind);
}

// Packs like DelSkillSlot, but troops have no record copies to rebuild.
void DelTroopSlot(int slot) {
    SetData_TroopSlot(slot, -1);
    PackSlots(dtm.troopSlot, TROOP_SLOTS_USED);
}

int IsTroopSlot(int kind) { return GetTroopSlotIndex(kind) >= 0; }
int GetTroopSlotIndex(int kind) { return FindSlot(dtm.troopSlot, DTM_SLOTS, kind); }
int IsEmptyTroopSlot() { return !AnySlotFilled(dtm.troopSlot); }
int GetTroopSlot(int slot) { return GetData_TroopSlot(slot); }

void InitHeroSlotAll() {
    InitTroopSlotAll();
    InitSkillSlotAll();
}

// ==================================================================== troop getters
const char* GetTroopName(int kind) {
    // A kind without a table row gives an empty name, and GetTroopType gives 0 for it.
    const HeroRow* r = GetHeroRow(kind);
    return r ? GetLocalString(r->name) : "";
}

int GetTroopType(int kind) {
    const HeroRow* r = GetHeroRow(kind);
    return r ? r->troopType : 0;
}

int GetTroopUseMP(int kind) { return GetHeroSpirit(kind); }
int GetTroopDelay(int kind) { return GetHeroCallDelay(kind); }

int GetTroopGold(int kind) {
    int g = GetHeroPrice(kind);
    int level = GetData_TroopLevel(kind);
    if (level < 0) return g;
    // Each level adds a quarter of the base price, and the fraction is dropped at the end: base 75
    // at level 3 is 131.25, so 131.
    double price = g + g * 0.25 * level;
    // The limits come before the cast, because converting a double outside the int range is
    // undefined.
    if (price >= kGoldMax) return kGoldMax;
    if (price <= -kGoldMax) return -kGoldMax;
    return (int)price;
}

int GetTroopLevel(int kind) { return kind < 0 ? 0 : GetData_TroopLevel(kind); }
int GetTroopMaxLevel(int kind) { return kind < 0 ? 0 : TROOP_MAX_LEVEL; }
// Kinds 0 to 3 have no predecessor and so no level to require.
int GetPreTroopLevel(int kind) { return kind > 3 ? PRE_TROOP_LEVEL : 0; }

const char* GetPreTroopName(int kind) {
    if (kind >= 0 && kind <= 3) return "None";
    // The predecessor sits four kinds lower: kind 6 names kind 2.
    return GetTroopName(kind - 4);
}

// ==================================================================== statistics
// ---- InitRecord: the statistics as saved, one more launch, written back; the
// session clock starts again.
namespace {
// ---- Count: a statistics counter one up, held at the int range (the file may say
// anything; a counter that has reached the top stays there).
void Count(int32_t* n) {
    if (*n < INT32_MAX) ++*n;
}
}  // namespace

void InitRecord() {
    playRec = PlayRecord{};
    LoadResearch();
    Count(&playRec.launchCount);
    SaveResearch();
    playRec.sessionTime = PlayClock{};
}

// A clock read from the file may hold any fields: a second past 59 (or below 0)
// rolls over as usual, and the hours stop at the top of the int range.
void AddPlayClockSecond(PlayClock* c) {
    if (c->seconds < 0 || c->seconds >= 59) {
        c->seconds = 0;
    } else {
        c->seconds++;
        return;
    }
    if (c->minutes < 0 || c->minutes >= 59) {
        c->minutes = 0;
    } else {
        c->minutes++;
        return;
    }
    Count(&c->hours);
}

// ---- Record_Fail: the stage's counts first, then the totals; then written.
void Record_Fail() {
    if (InRange(dtm.worldIndex, DTM_WORLDS) && InRange(dtm.stageIndex, DTM_STAGES)) {
        StageStats* st = &playRec.stageStats[dtm.worldIndex][dtm.stageIndex];
        Count(&st->failCount);
        Count(&st->failStreak);
        if (st->bestFailStreak < st->failStreak) st->bestFailStreak = st->failStreak;
    }
    Count(&playRec.totalFails);
    Count(&playRec.failStreak);
    if (playRec.bestFailStreak < playRec.failStreak) playRec.bestFailStreak = playRec.failStreak;
    SaveResearch();
}

// ---- Record_Kill, Record_Dead: counted here; the next statistics save keeps them.
void Record_Kill(int) { Count(&playRec.totalKills); }

void Record_Dead(int) { Count(&playRec.totalDeaths); }
