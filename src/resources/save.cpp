// save.cpp - the scrambled file layer, the saved game and the statistics file.
#include "resources/save.h"

#include <errno.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "battle/stage.h"
#include "engine/engine.h"
#include "host/bridge.h"
#include "host/host.h"
#include "progression/dialog.h"
#include "progression/progress.h"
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
static_assert(REC_FILE_SIZE == SAVE_VERSION_LEN + PLAYREC_SIZE, "statistics file size");
static_assert(SAVE_FILE_SIZE == 3830 && SAVE_READ_MAX >= SAVE_FILE_SIZE, "save file size");
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "the saved-game record is read and written as little-endian memory"
#endif

SaveGameRecord gvm;
ScrambleState sfs;
int8_t isAvableSave;

// Two fixed tables of our own; files written with them are read back with them.
const uint8_t sfsTableA[SFS_TABLE] = {
    0xC6, 0x8C, 0x2A, 0x37, 0x6A, 0x70, 0x90, 0x68, 0xD9, 0x48, 0x44, 0x6B, 0x12, 0x7A, 0x48, 0xFB,
    0xD4, 0xB3, 0xD2, 0xEC, 0x34, 0x7F, 0xB5, 0x2C, 0xE0, 0xAB, 0x8F, 0x7B, 0x30, 0x5B, 0xB5, 0xEA,
    0xF2, 0xEA, 0xDF, 0x15, 0xF2, 0x84, 0x92, 0x20, 0x4B, 0x85, 0x51, 0x72, 0x71, 0x90, 0x82, 0x34,
    0xFA, 0x6F, 0x22, 0x88, 0x2F, 0xAE, 0x28, 0x8A, 0x56, 0xF6, 0xBA, 0x07, 0xBD, 0x2A, 0x13, 0xFF,
    0x87, 0x43, 0x2F, 0xDD, 0x36, 0xEC, 0x3B, 0x71, 0xFC, 0xDD, 0xBF, 0xB1, 0xC1, 0xF8, 0x89, 0x34,
    0xF3, 0x24, 0x59, 0x6A, 0x12, 0xED, 0x4E, 0x9C, 0xF7, 0xD8, 0x13, 0xA7, 0xE7, 0x87, 0xC9, 0x78,
    0x5B, 0x91, 0xB3, 0x46, 0x8D, 0x1F, 0xA3, 0x92, 0xC2, 0x47, 0x28, 0xE0, 0x5A, 0x28, 0x74, 0x32,
    0x99, 0xCA, 0x0F, 0x49, 0x33, 0xB3, 0x3E, 0x9B, 0x99, 0x48, 0x31,
};
const uint8_t sfsTableB[SFS_TABLE] = {
    0x03, 0x08, 0xDF, 0x84, 0xB7, 0x19, 0xCD, 0xED, 0x34, 0x83, 0x65, 0x6A, 0x1A, 0xC5, 0xF6, 0x62,
    0x66, 0xC7, 0xC2, 0x88, 0x90, 0xC7, 0x7C, 0xA3, 0x64, 0x08, 0x82, 0x1B, 0xA1, 0x39, 0xDB, 0x42,
    0x53, 0xA6, 0xEF, 0x68, 0xF0, 0x20, 0x08, 0x9D, 0x35, 0xAD, 0x8C, 0x44, 0xBE, 0xF0, 0xF7, 0x5C,
    0x68, 0x57, 0x9B, 0x8E, 0x67, 0x06, 0x17, 0xF6, 0x26, 0x87, 0x99, 0xB2, 0xE1, 0x2E, 0xD3, 0x2B,
    0x04, 0x4D, 0xBE, 0x26, 0x43, 0x1D, 0x11, 0x89, 0x76, 0x67, 0x80, 0xEE, 0x3A, 0xF5, 0xB5, 0xE9,
    0x48, 0xBC, 0x0F, 0x19, 0x93, 0xC6, 0x1D, 0xF1, 0x24, 0xE1, 0xD9, 0x44, 0xB6, 0x0A, 0xA4, 0x92,
    0x10, 0x97, 0x05, 0x14, 0x26, 0x26, 0x21, 0x89, 0xEF, 0x48, 0xFA, 0xBF, 0x05, 0xEE, 0x68, 0xE0,
    0xFE, 0x8F, 0xD7, 0x82, 0x8C, 0x1F, 0xC6, 0x6C, 0x57, 0xB0, 0xFB,
};

namespace {
const char kSaveName[] = "M300.svd";
const char kRecName[] = "M300.rec";
const char kDamagedName[] = "M300.svd.damaged";
const char kSaveUnreadable[] = "The saved game could not be read.";
enum { XOR_CHUNK = 2048, MAX_WORLD = 2, MAX_STAGE = 31 };

// The file's bytes, read whole before they are parsed.
uint8_t loadBuf[SAVE_READ_MAX];

// XORs n bytes with the key stream from the counter on; the counter moves on by n.
void Scramble(uint8_t* bytes, int n) {
    for (int i = 0; i < n; i++) {
        bytes[i] ^= SCKeyByte((uint32_t)sfs.counter);
        sfs.counter = (int32_t)((uint32_t)sfs.counter + 1);
    }
}

// A fixed-width text field: the text, zero-padded to the width (at most 32).
int WriteText(int h, const char* text, int width) {
    char field[SAVE_ID_LEN] = {};
    size_t n = text ? strnlen(text, (size_t)width) : 0;
    if (n) memcpy(field, text, n);
    return SCFileWrite(h, field, width);
}

// The whole file into the open replacement; 1 when every byte was written. The gold
// is stored split (42 % in the second share, the rest in the first) and joined again.
int WriteSaveFile(int h) {
    int written = SCFileWrite(h, GetVersion(), SAVE_VERSION_LEN);
    written += WriteText(h, GetUDID(), SAVE_ID_LEN);

    int32_t gold = gvm.totalGold;
    int32_t share = (int32_t)(gold * 0.42);
    gvm.totalGold = gold - share;
    gvm.goldShare = share;

    int zipLen = 0;
    void* zip = M_Compress2(&gvm, GVM_SIZE, &zipLen);
    if (!zip || zipLen <= 0) {
        zipLen = 0;
        const uint8_t none[4] = {};
        written += SCFileWrite(h, none, 4) + SCFileWrite(h, &gvm, GVM_SIZE);
    } else {
        const uint8_t size[4] = {(uint8_t)zipLen, (uint8_t)(zipLen >> 8), (uint8_t)(zipLen >> 16),
                                 (uint8_t)(zipLen >> 24)};
        written += SCFileWrite(h, size, 4) + SCFileWrite(h, zip, zipLen);
    }
    free(zip);

    gvm.totalGold = gold;
    gvm.goldShare = 0;
    char text[SAVE_GOLD_TEXT + 1];
    snprintf(text, sizeof text, "%d", gold);
    written += WriteText(h, text, SAVE_GOLD_TEXT);
    return written == SAVE_BODY_AT + (zipLen ? zipLen : GVM_SIZE) + SAVE_GOLD_TEXT;
}
// A file that could not be written is logged once per file and kind of failure;
// the game goes on with what is in memory.
void LogWriteFault(const char* name, const char* kind, int err) {
    char key[64];
    snprintf(key, sizeof key, "%s write: %s", name, kind);
    if (err) MLogOnce(key, "%s: could not be written (%s: %s)", name, kind, strerror(err));
    else MLogOnce(key, "%s: could not be written (%s)", name, kind);
}

// The whole replacement of `name`, written by `write`; failures are logged.
void WriteWhole(const char* name, int (*write)(int h)) {
    errno = 0;
    int h = SCFileOpenReplace(name);
    if (h < 0) {
        LogWriteFault(name, "open failed", errno);
        return;
    }
    if (!write(h)) {
        int err = errno;
        SCFileClose(h);
        LogWriteFault(name, "short write", err);
        return;
    }
    errno = 0;
    if (!SCFileCommit(h)) LogWriteFault(name, "flush or rename failed", errno);
}

int WriteRecFile(int h) {
    int written = SCFileWrite(h, GetVersion(), SAVE_VERSION_LEN);
    written += SCFileWrite(h, &playRec, PLAYREC_SIZE);
    return written == REC_FILE_SIZE;
}

// A save that Load refuses is kept aside under its own name (the one kept before it
// goes), so the next save does not write over it; the player is told once.
int8_t damagedTold;
const char* loadFault = "";     // what LoadSaveBytes found wrong last

void PutDamagedSaveAside() {
    char from[ENG_PATH_MAX], to[ENG_PATH_MAX];
    if (EngWritableFilePath(kSaveName, from, sizeof from) && EngWritableFilePath(kDamagedName, to, sizeof to) &&
        rename(from, to) == 0)
        MLogOnce(kDamagedName, "%s: could not be read (%s); kept as %s", kSaveName, loadFault, kDamagedName);
    else
        MLogOnce(kDamagedName, "%s: could not be read (%s)", kSaveName, loadFault);
    if (!damagedTold) {
        damagedTold = 1;
        OpenAlarm(kSaveUnreadable);
    }
}
}  // namespace

// ==================================================================== scrambled file layer
// ---- SCKeyByte: table A in the first 1024 bytes of every 2048, table B in the rest.
uint8_t SCKeyByte(uint32_t n) {
    return n % SFS_PERIOD < SFS_HALF ? sfsTableA[n % SFS_TABLE] : sfsTableB[n % SFS_TABLE];
}

int SCFileOpen(const char* name, int type) {
    sfs.on = 1;
    sfs.counter = 0;
    return MC_fsOpen(name, type);
}

int NSCFileOpen(const char* name, int type) {
    sfs.on = 0;
    sfs.counter = 0;
    return MC_fsOpen(name, type);
}

int SCFileOpenReplace(const char* name) {
    sfs.on = 1;
    sfs.counter = 0;
    return MC_fsOpenReplace(name);
}

int SCFileCommit(int h) {
    sfs.on = 0;
    sfs.counter = 0;
    return MC_fsCommit(h);
}

void SCFileClose(int h) {
    sfs.on = 0;
    sfs.counter = 0;
    MC_fsClose(h);
}

// ---- SCFileWrite: scrambled through a small stack chunk; the source stays as it is.
int SCFileWrite(int h, const void* source, int len) {
    if (!sfs.on) return MC_fsWrite(h, source, len);
    if (!source || len <= 0) return 0;
    const uint8_t* src = (const uint8_t*)source;
    uint8_t chunk[XOR_CHUNK];
    int written = 0;
    for (int at = 0; at < len; at += XOR_CHUNK) {
        int n = len - at < XOR_CHUNK ? len - at : XOR_CHUNK;
        memcpy(chunk, src + at, (size_t)n);
        Scramble(chunk, n);
        written += MC_fsWrite(h, chunk, n);
    }
    return written;
}

// ---- SCFileRead: the key moves on by the requested length even when the file ends
// first, as the file position does; bytes past the end are left as they were.
int SCFileRead(int h, void* destination, int len) {
    if (!destination) return 0;
    if (!sfs.on) return MC_fsRead(h, destination, len);
    if (len <= 0) return 0;
    int n = MC_fsRead(h, destination, len);
    if (n < 0) n = 0;
    if (n > len) n = len;
    Scramble((uint8_t*)destination, n);
    sfs.counter = (int32_t)((uint32_t)sfs.counter + (uint32_t)(len - n));
    return n;
}

// ==================================================================== saved game
int IsSaveFile() { return M_GetFileSize(kSaveName) > 0 && IsFile(kSaveName); }

void InitSave() { isAvableSave = 1; }

// ---- Save: the whole file is written to a temporary and replaces the old one only
// when every byte is down, so an interrupted save keeps the last good one.
void Save() {
    if (!isAvableSave) return;
    PostData();
    WriteWhole(kSaveName, WriteSaveFile);
    SaveResearch();
}

// ---- LoadSaveBytes: every length is checked against the bytes present; a body the
// file does not hold whole, or cannot be unpacked, loads nothing.
int LoadSaveBytes(const uint8_t* plain, int size) {
    // Another version's file is read all the same.
    if (!plain || size < SAVE_BODY_AT) {
        loadFault = "truncated before its body";
        return 0;
    }
    int32_t bodySize = M_GetI32(plain + SAVE_VERSION_LEN + SAVE_ID_LEN);
    const uint8_t* body = plain + SAVE_BODY_AT;
    int present = size - SAVE_BODY_AT;
    if (bodySize <= 0) {
        if (present < GVM_SIZE) {
            loadFault = "its body is cut short";
            return 0;
        }
        memcpy(&gvm, body, GVM_SIZE);
    } else {
        if (bodySize > present) {
            loadFault = "its packed body is longer than the file";
            return 0;
        }
        void* unpacked = M_Decompress2(body, bodySize, GVM_SIZE);
        if (!unpacked) {
            loadFault = "its packed body cannot be unpacked";
            return 0;
        }
        memcpy(&gvm, unpacked, GVM_SIZE);
        free(unpacked);
    }

    g_reqMapNumber = g_curMapNumber;
    int64_t gold = (int64_t)gvm.totalGold + gvm.goldShare;
    gvm.totalGold = gold > INT32_MAX ? INT32_MAX : gold < INT32_MIN ? INT32_MIN : (int32_t)gold;
    gvm.goldShare = 0;
    if (gvm.worldIndex > MAX_WORLD) gvm.worldIndex = MAX_WORLD;
    if (gvm.stageIndex > MAX_STAGE) gvm.stageIndex = MAX_STAGE;
    SetData();
    return 1;
}

void Load() {
    int size = M_GetFileSize(kSaveName);
    if (size <= 0) return;
    int h = SCFileOpen(kSaveName, 0);
    if (h < 0) return;
    int n = SCFileRead(h, loadBuf, size < SAVE_READ_MAX ? size : SAVE_READ_MAX);
    SCFileClose(h);
    if (!LoadSaveBytes(loadBuf, n)) PutDamagedSaveAside();
}

void ResetSaveAlarm() { damagedTold = 0; }

void DelSaveFile() {
    if (M_GetFileSize(kSaveName) > 0) M_FileDel(kSaveName);
    playRec.rewardGoldSum = 0;
    playRec.worldScore = 0;
    SaveResearch();
}

// ==================================================================== statistics
void SaveResearch() { WriteWhole(kRecName, WriteRecFile); }

// ---- LoadResearch: size - 6 bytes for a short file, the whole record otherwise;
// never more than the record or the file holds.
void LoadResearch() {
    int size = M_GetFileSize(kRecName);
    if (size <= 0) return;
    int h = SCFileOpen(kRecName, 0);
    if (h < 0) return;
    char version[SAVE_VERSION_LEN];
    SCFileRead(h, version, SAVE_VERSION_LEN);
    playRec = PlayRecord{};
    int len = size < REC_FILE_SIZE ? size - SAVE_VERSION_LEN : PLAYREC_SIZE;
    if (len < 0) len = 0;
    SCFileRead(h, &playRec, len);
    SCFileClose(h);
}

void CheckRate() {
    playRec.rateDone = 1;
    SaveResearch();
}
