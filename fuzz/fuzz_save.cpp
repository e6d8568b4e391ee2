// fuzz_save.cpp - arbitrary bytes as the saved game and the statistics file: parsed
// directly as unscrambled save bytes, then placed as "M300.svd" and "M300.rec" in a
// temporary writable directory and read by Load and LoadResearch, then saved again.
//
// Besides the sanitizers, every answer is checked against the loader's promises: a
// load changes the record only when the file holds the whole body, a loaded record
// is clamped and its gold joined, and a save writes files of the fixed sizes.
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "fuzz_support.h"
#include "actors/player.h"
#include "actors/tables.h"
#include "battle/magic.h"
#include "battle/stage.h"
#include "engine/engine.h"
#include "host/host.h"
#include "progression/progress.h"
#include "resources/memfile.h"
#include "resources/save.h"
#include "resources/strings.h"

namespace {
std::string writable;


int UsedHandles() {
    int n = 0;
    for (int h = 0; h < WMEM_COUNT; h++) n += wmem[h].block != nullptr || wmem[h].stream != nullptr;
    return n;
}

void RemoveWritable() {
    for (const char* name : {"M300.svd", "M300.rec", "M300.svd.tmp", "M300.rec.tmp"})
        unlink((writable + name).c_str());
    rmdir(writable.c_str());
}

void WriteFile(const char* name, const uint8_t* data, size_t size) {
    FILE* f = fopen((writable + name).c_str(), "wb");
    if (!f) return;
    if (size) fwrite(data, 1, size, f);
    fclose(f);
}

int FileSize(const char* name) {
    struct stat st;
    return stat((writable + name).c_str(), &st) == 0 ? (int)st.st_size : -1;
}

// A marked record: a load that must not happen leaves these values.
void MarkRecords() {
    dtm = ProgressRecord{};
    AddData_TotalGold(777);
    dtm.stageIndex = 7;
    gvm = SaveGameRecord{};
    gvm.totalGold = 4242;
    g_curMapNumber = 3;
    g_reqMapNumber = 5;
}

int RecordsMarked() {
    return GetData_TotalGold() == 777 && dtm.stageIndex == 7 && gvm.totalGold == 4242 &&
           g_reqMapNumber == 5;
}

// Whether the unscrambled bytes hold a whole body (the only packing is none).
int HoldsBody(const uint8_t* plain, size_t size) {
    if (size < (size_t)SAVE_BODY_AT) return 0;
    int32_t bodySize;
    memcpy(&bodySize, plain + SAVE_BODY_AT - 4, 4);
    return bodySize <= 0 && size - SAVE_BODY_AT >= (size_t)GVM_SIZE;
}

void CheckLoaded(int loaded, int expected) {
    Require(loaded == expected);
    if (!loaded) {
        Require(RecordsMarked());
        return;
    }
    Require(gvm.goldShare == 0 && gvm.worldIndex <= 2 && gvm.stageIndex <= 31);
    Require(dtm.worldIndex == gvm.worldIndex && dtm.stageIndex == gvm.stageIndex);
    Require(GetData_TotalGold() >= 0 && g_reqMapNumber == g_curMapNumber);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!EngInit(EngHeadlessBackend(), 960, 640, 0)) return 1;
    writable = MakeFuzzTempDir("save");
    if (writable.empty()) return 1;
    writable += "/";
    atexit(RemoveWritable);
    EngSetWritablePath(writable.c_str());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 15) return 0;

    // The parse of unscrambled bytes, as Load hands them over.
    MarkRecords();
    CheckLoaded(LoadSaveBytes(data, (int)size), HoldsBody(data, size));

    // The same bytes as both files on disk: they are unscrambled on the way in.
    WriteFile("M300.svd", data, size);
    WriteFile("M300.rec", data, size);
    uint8_t* plain = (uint8_t*)malloc(size ? size : 1);
    for (size_t i = 0; i < size; i++) plain[i] = data[i] ^ SCKeyByte((uint32_t)i);
    size_t held = size < (size_t)SAVE_READ_MAX ? size : (size_t)SAVE_READ_MAX;
    MarkRecords();
    Load();
    const int loaded = !RecordsMarked();
    CheckLoaded(loaded, size > 0 && HoldsBody(plain, held));
    free(plain);
    Require(UsedHandles() == 0);

    memset(&playRec, 0x5A, sizeof playRec);
    LoadResearch();
    if (size > 0 && size <= (size_t)SAVE_VERSION_LEN) {
        const uint8_t* rec = (const uint8_t*)&playRec;
        for (size_t i = 0; i < sizeof playRec; i++) Require(rec[i] == 0);
    }
    Require(UsedHandles() == 0);

    // What was loaded saves again as whole files of the fixed sizes.
    if (!loaded) return 0;
    isAvableSave = 1;
    Save();
    Require(FileSize("M300.svd") == SAVE_FILE_SIZE && FileSize("M300.rec") == REC_FILE_SIZE);
    Require(FileSize("M300.svd.tmp") < 0 && FileSize("M300.rec.tmp") < 0);
    Require(UsedHandles() == 0);
    return 0;
}
