// save.h - the save and statistics files.
//
// gvm is the saved game as it lies in "M300.svd": 3756 little-endian bytes whose
// layout is fixed by the file. SetData / PostData (progression/progress.h) copy
// it from and into the progress record; the file layer reads and writes it
// whole. Small version of the files: whether a save file exists, and a
// statistics write that keeps nothing yet.
#ifndef HALVORAN_RESOURCES_SAVE_H
#define HALVORAN_RESOURCES_SAVE_H

#include <stdint.h>

enum { GVM_SIZE = 3756, GVM_WORLDS = 16, GVM_STAGES = 32, GVM_SKILLS = 32, GVM_TROOPS = 64,
       GVM_SLOTS = 16, GVM_ITEMS = 256, GVM_TUTORIALS = 255 };

// The saved-game record; every field sits at its byte offset in the file.
struct SaveGameRecord {
    int32_t worldIndex;                            //    0
    int32_t stageIndex;                            //    4 (dtm keeps it after stageLevel)
    int32_t stageLevel;                            //    8
    int32_t stageValue[GVM_WORLDS][GVM_STAGES];    //   12 + w x 128 + s x 4
    int32_t totalGold;                             // 2060: whole gold; its first share in the file
    int32_t heroIndex;                             // 2064
    int32_t troopSkillLevel;                       // 2068
    uint8_t skillLevel[GVM_SKILLS];                // 2072
    uint8_t troopLevel[GVM_TROOPS];                // 2104
    int32_t skillSlot[GVM_SLOTS];                  // 2168
    int32_t troopSlot[GVM_SLOTS];                  // 2232
    int32_t itemInven[GVM_ITEMS];                  // 2296
    int32_t itemSlot[GVM_SLOTS];                   // 3320
    uint8_t tutorialDone[GVM_TUTORIALS];           // 3384
    uint8_t unused;                                // 3639, always 0
    int32_t goldShare;                             // 3640: second share in the file, 0 in memory
    uint8_t reservedA[16];                         // 3644, copied unchanged
    uint8_t reservedB[16];                         // 3660, copied unchanged
    uint8_t reservedC[64];                         // 3676, copied unchanged
    int32_t lastFloor;                             // 3740
    int32_t dailyDay;                              // 3744
    int32_t dailyClaimedDay;                       // 3748
    int32_t dailyClaimTime;                        // 3752: seconds since 1970
};
extern SaveGameRecord gvm;

int  IsSaveFile();               // 1 when "M300.svd" exists in the writable directory
void InitSave();                 // saving allowed from now on
void SaveResearch();             // writes the statistics file
void Save();                     // (lead placeholder until the save module lands) the progress record
void Load();                     // (lead placeholder until the save module lands)

#endif
