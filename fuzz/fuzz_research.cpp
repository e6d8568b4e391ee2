// fuzz_research.cpp - arbitrary bytes as the statistics file "M300.rec" on its own:
// the bytes are the file's unscrambled content (so that the fuzzer and its dictionary
// work on the record's fields), scrambled into the file as the game writes it, read
// by LoadResearch, then used as the game uses it (the play clocks, kills and
// losses, every random-item bag, a lost battle, which writes it) and read back.
//
// Besides the sanitizers, every answer is checked against the loader's promises: a
// missing or empty file leaves the record as it was, a read record holds the
// unscrambled bytes after the version and zeros past the file's end, and what is
// written reads back the same.
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>

#include "battle/item.h"
#include "engine/engine.h"
#include "fuzz_support.h"
#include "progression/progress.h"
#include "resources/memfile.h"
#include "resources/save.h"

namespace {
std::string writable;
PlayRecord before;

void RemoveWritable() {
    for (const char* name : {"M300.rec", "M300.rec.tmp", "M300.svd", "M300.svd.tmp"})
        unlink((writable + name).c_str());
    rmdir(writable.c_str());
}

int UsedHandles() {
    int n = 0;
    for (int h = 0; h < WMEM_COUNT; h++) n += wmem[h].block != nullptr || wmem[h].stream != nullptr;
    return n;
}

// The record the file should give: the bytes after the version, as many as both
// hold, the rest zero.
void ExpectedRecord(const uint8_t* data, size_t size, PlayRecord* out) {
    memset(out, 0, sizeof *out);
    if (size > SAVE_VERSION_LEN)
        memcpy(out, data + SAVE_VERSION_LEN, size - SAVE_VERSION_LEN < sizeof *out
                                                 ? size - SAVE_VERSION_LEN : sizeof *out);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Require(EngInit(EngHeadlessBackend(), 960, 640, 0) == 1);
    writable = MakeFuzzTempDir("research");
    Require(!writable.empty());
    writable += "/";
    atexit(RemoveWritable);
    EngSetWritablePath(writable.c_str());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 15) return 0;
    FILE* f = fopen((writable + "M300.rec").c_str(), "wb");
    if (!f) return 0;
    for (size_t i = 0; i < size; i++) fputc(data[i] ^ SCKeyByte((uint32_t)i), f);
    fclose(f);

    memset(&playRec, 0x5A, sizeof playRec);
    LoadResearch();
    Require(UsedHandles() == 0);
    if (size == 0) {
        const uint8_t* rec = (const uint8_t*)&playRec;
        for (size_t i = 0; i < sizeof playRec; i++) Require(rec[i] == 0x5A);
        return 0;
    }
    PlayRecord want;
    ExpectedRecord(data, size, &want);
    Require(memcmp(&want, &playRec, sizeof want) == 0);

    // The game's uses: the clocks for a while, a kill and a loss, every bag, and a
    // lost battle on a stage the input chooses, which writes the file.
    dtm = ProgressRecord{};
    dtm.worldIndex = data[0] % (DTM_WORLDS + 1);
    dtm.stageIndex = size > 1 ? data[1] % (DTM_STAGES + 1) : 0;
    for (int s = 0; s < 3700; s += 61) {
        AddPlayClockSecond(&playRec.playTime);
        AddPlayClockSecond(&playRec.sessionTime);
    }
    Record_Kill(1);
    Record_Dead(1);
    const RandItem row = {1, 1};
    for (int t = -1; t <= RAND_BAGS; t++) {
        Require(GetRandItemDB(t, &row, 1) == 0);
        Require(GetRandItemDB(t, nullptr, 0) == 0);
    }
    Record_Fail();
    Require(UsedHandles() == 0);

    // What was written reads back the same.
    before = playRec;
    memset(&playRec, 0x5A, sizeof playRec);
    LoadResearch();
    Require(memcmp(&before, &playRec, sizeof before) == 0);
    Require(UsedHandles() == 0);
    return 0;
}
