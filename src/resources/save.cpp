// save.cpp - save files (small version: existence only) and the saved-game record.
#include "resources/save.h"

#include <stddef.h>

#include "resources/memfile.h"

// The record is written to the file byte for byte: its layout is the file's.
static_assert(sizeof(SaveGameRecord) == GVM_SIZE, "gvm is 3756 bytes");
static_assert(offsetof(SaveGameRecord, stageValue) == 12, "stage values at 12");
static_assert(offsetof(SaveGameRecord, totalGold) == 2060, "gold at 2060");
static_assert(offsetof(SaveGameRecord, skillLevel) == 2072, "skill levels at 2072");
static_assert(offsetof(SaveGameRecord, troopLevel) == 2104, "troop levels at 2104");
static_assert(offsetof(SaveGameRecord, skillSlot) == 2168, "skill slots at 2168");
static_assert(offsetof(SaveGameRecord, troopSlot) == 2232, "troop slots at 2232");
static_assert(offsetof(SaveGameRecord, itemInven) == 2296, "items at 2296");
static_assert(offsetof(SaveGameRecord, itemSlot) == 3320, "item slots at 3320");
static_assert(offsetof(SaveGameRecord, tutorialDone) == 3384, "tutorial marks at 3384");
static_assert(offsetof(SaveGameRecord, goldShare) == 3640, "gold share at 3640");
static_assert(offsetof(SaveGameRecord, reservedA) == 3644, "reserved blocks at 3644");
static_assert(offsetof(SaveGameRecord, lastFloor) == 3740, "endless floor at 3740");
static_assert(offsetof(SaveGameRecord, dailyClaimTime) == 3752, "claim time at 3752");
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "the saved-game record is read and written as little-endian memory"
#endif

SaveGameRecord gvm;

int IsSaveFile() { return IsFile("M300.svd"); }
void InitSave() {}
void SaveResearch() {}
// Lead placeholders until the save module lands: remove when Save/Load are written.
void Save() {}
void Load() {}
