// save.h - the save and statistics files and the scrambled file layer under them.
//
// gvm is the saved game as it lies in "M300.svd": 3756 little-endian bytes whose
// layout is fixed by the file. SetData / PostData (progression/progress.h) copy
// it from and into the progress record. "M300.rec" holds the statistics record
// playRec. Both files are written whole through the scrambler (every byte XORed
// with a key byte of its position) and replaced atomically: a crash while saving
// leaves the old file or the new one. Loading checks every length against the
// bytes the file has; a file too short for its body loads nothing.
//
//   M300.svd (3830): version 6 | id 32 | body size int32 (0) | gvm 3756 | gold text 32
//   M300.rec (16190): version 6 | playRec 16184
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

// ------------------------------------------------------------------ scrambled file layer
enum { SFS_TABLE = 123, SFS_HALF = 1024, SFS_PERIOD = 2048 };

struct ScrambleState {
    int32_t on;                  // scrambling switch
    int32_t counter;             // bytes read or written since the scrambled open
};
extern ScrambleState sfs;
extern const uint8_t sfsTableA[SFS_TABLE];  // key bytes of the first half of each 2048
extern const uint8_t sfsTableB[SFS_TABLE];  // and of the second half

uint8_t SCKeyByte(uint32_t n);   // key byte of stream position n
int  SCFileOpen(const char* name, int type);   // scrambled MC_fsOpen (0 read, 1 write, 2 "w+")
int  NSCFileOpen(const char* name, int type);  // the same, not scrambled
int  SCFileOpenReplace(const char* name);      // scrambled whole-file replacement
int  SCFileCommit(int h);        // the replacement takes the file's place: 1, else 0
void SCFileClose(int h);         // scrambling off; a pending replacement is dropped
int  SCFileWrite(int h, const void* source, int len);  // count written
int  SCFileRead(int h, void* destination, int len);    // count read; the key advances by len

// ------------------------------------------------------------------ saved game
enum { SAVE_VERSION_LEN = 6, SAVE_ID_LEN = 32, SAVE_GOLD_TEXT = 32,
       SAVE_BODY_AT = SAVE_VERSION_LEN + SAVE_ID_LEN + 4,              // 42
       SAVE_FILE_SIZE = SAVE_BODY_AT + GVM_SIZE + SAVE_GOLD_TEXT,       // 3830
       SAVE_READ_MAX = 8192 };
extern int8_t isAvableSave;      // saving is on (the title screen has started)

int  IsSaveFile();               // 1 when "M300.svd" has bytes and opens
void InitSave();                 // saving allowed from now on
void Save();                     // progress record into "M300.svd", then SaveResearch
void Load();                     // "M300.svd" into gvm and dtm; nothing when missing or short.
                                 // A file it refuses becomes "M300.svd.damaged" and an alarm
                                 // tells the player, once a run
void ResetSaveAlarm();           // the next refused save opens the alarm again
int  LoadSaveBytes(const uint8_t* plain, int size);  // Load's parse of unscrambled bytes: 1 loaded
void DelSaveFile();              // data reset: the save goes, the statistics keep all but two sums

// ------------------------------------------------------------------ statistics
enum { REC_FILE_SIZE = SAVE_VERSION_LEN + 16184 };  // 16190
void SaveResearch();             // playRec into "M300.rec"
void LoadResearch();             // "M300.rec" into playRec, at most what both hold
void CheckRate();                // the rating prompt was answered; saved

#endif
