// fuzz_mixfile.cpp - arbitrary bytes as a MixFile: parse, take every entry, parse
// each entry again as a nested container, as the image and map loaders do.
//
// Besides the sanitizers, every entry handed out is checked against the input: it
// must lie inside the data area and hold exactly the bytes found there.
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "fuzz_support.h"
#include "resources/mixfile.h"

namespace {

// Every index of the record, and a few outside it.
void TakeEntries(MixFile* mix, const uint8_t* image, size_t size, int depth) {
    const size_t dataStart = 2 + 8 * (size_t)mix->count;
    for (int i = -1; i <= mix->count; i++) {
        int len = -7;
        uint8_t* entry = (uint8_t*)M_GetResFromMixFile(mix, i, &len);
        if (i < 0 || i >= mix->count) {
            Require(!entry && len == -7);
            continue;
        }
        const MixEntry e = mix->table[i];
        const bool inside = e.size >= 0 && (uint64_t)e.offset + (uint64_t)e.size <= (uint64_t)mix->dataSize;
        Require(inside == (entry != nullptr));
        if (!entry) {
            Require(len == 0);
            continue;
        }
        Require(len == e.size && dataStart + e.offset + (size_t)len <= size);
        Require(memcmp(entry, image + dataStart + e.offset, (size_t)len) == 0);
        if (depth < 2) {
            MixFile inner;
            InitMixFile(&inner);
            if (M_GetMixFile(&inner, entry, len)) TakeEntries(&inner, entry, (size_t)len, depth + 1);
            M_CloseMixFile(&inner);
        }
        free(entry);
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 20) return 0;
    MixFile mix;
    InitMixFile(&mix);
    int count = M_GetMixFile(&mix, data, (int)size);
    Require(count >= 0 && count <= MIXFILE_MAX_COUNT && count == mix.count);
    if (count) {
        Require(mix.tableSize == 8 * count && 2 + 8 * (size_t)count + (size_t)mix.dataSize == size);
        TakeEntries(&mix, data, size, 0);
    }
    M_CloseMixFile(&mix);
    Require(mix.count == 0 && !mix.table && !mix.data);
    return 0;
}
