// mixfile.cpp - the MixFile container: parse a whole image once, hand out entry copies.
//
// Every length and offset read from a file is checked against the bytes at hand, in
// 64-bit arithmetic so that no sum can wrap: a damaged container reads as a missing
// resource.
#include "resources/mixfile.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "engine/engine.h"
#include "host/host.h"
#include "resources/memfile.h"

void InitMixFile(MixFile* mix) {
    if (mix) memset(mix, 0, sizeof *mix);
}

namespace {
// ---- ParseMixFile: header, table, then a private copy of the data area. What is
// wrong with a refused image goes into `why` when it is given.
int ParseMixFile(MixFile* mix, const void* image, int size, char* why, int whyLen) {
    if (!mix) return 0;
    if (!image || size < 2) {
        if (why) snprintf(why, (size_t)whyLen, size <= 0 ? "empty" : "truncated at byte %d (no entry count)", size);
        return 0;
    }
    const uint8_t* p = (const uint8_t*)image;
    int count = M_GetI16(p);
    if (count < 1 || count > MIXFILE_MAX_COUNT) {
        if (why) snprintf(why, (size_t)whyLen, "entry count %d out of range 1..%d", count, MIXFILE_MAX_COUNT);
        return 0;
    }
    // The table must lie inside the image before a byte of it is read.
    int64_t dataSize = (int64_t)size - 8 * (int64_t)count - 2;
    if (dataSize < 0) {
        if (why)
            snprintf(why, (size_t)whyLen, "truncated at byte %d (its table of %d entries ends at byte %d)", size, count,
                     2 + 8 * count);
        return 0;
    }

    MixEntry* table = (MixEntry*)calloc((size_t)count, sizeof(MixEntry));
    if (!table) return 0;
    for (int i = 0; i < count; i++) {
        const uint8_t* e = p + 2 + 8 * i;
        table[i].offset = M_GetU32(e);
        table[i].size = M_GetI32(e + 4);
    }
    // An empty data area still gets a buffer, so a loaded record always owns one.
    uint8_t* data = (uint8_t*)calloc(dataSize > 0 ? (size_t)dataSize : 1, 1);
    if (!data) {
        free(table);
        return 0;
    }
    if (dataSize > 0) memcpy(data, p + 2 + 8 * count, (size_t)dataSize);

    mix->count = count;
    mix->tableSize = 8 * count;
    mix->table = table;
    mix->dataSize = (int32_t)dataSize;
    mix->data = data;
    mix->fileSize = 0;
    return count;
}
}  // namespace

int M_GetMixFile(MixFile* mix, const void* image, int size) { return ParseMixFile(mix, image, size, nullptr, 0); }

// ---- M_OpenMixFile: the whole package file through the search path. A file that is
// missing or refused is logged once with what is wrong, and reads as not there.
int M_OpenMixFile(MixFile* mix, const char* name) {
    if (!mix || !name || !name[0]) return 0;
    int size = 0;
    unsigned char* file = EngGetFileData(name, &size);
    if (!file) {
        MLogOnce(name, "%s: missing", name);
        return 0;
    }
    char why[128] = "";
    int count = ParseMixFile(mix, file, size, why, sizeof why);
    free(file);
    if (count) {
        snprintf(mix->name, sizeof mix->name, "%s", name);
        mix->fileSize = size;
    } else if (why[0]) MLogOnce(name, "%s: %s", name, why);
    return count;
}

// ---- M_GetResFromMixFile: a malloc'd copy of one entry; null when it is not there.
void* M_GetResFromMixFile(MixFile* mix, int index, int* size) {
    if (!mix || !mix->table || !mix->data) return nullptr;
    if (index < 0 || index >= mix->count) return nullptr;
    const MixEntry* e = &mix->table[index];
    if (e->size < 0 || (uint64_t)e->offset + (uint64_t)e->size > (uint64_t)mix->dataSize) {
        // Only a record opened from a package file speaks of its bytes; a group
        // inside one is named after its sheet.
        if (mix->fileSize > 0 && e->size < 0)
            MLogOnce(mix->name, "%s: entry %d has a size out of range (%d)", mix->name, index, e->size);
        else if (mix->fileSize > 0)
            MLogOnce(mix->name, "%s: truncated at byte %d (entry %d ends at byte %lld)", mix->name, mix->fileSize,
                     index, (long long)(2 + (int64_t)mix->tableSize + e->offset + e->size));
        else if (mix->name[0])
            MLogOnce(mix->name, "%s: damaged (entry %d of an image group lies outside the group)", mix->name, index);
        if (size) *size = 0;
        return nullptr;
    }
    void* copy = malloc(e->size > 0 ? (size_t)e->size : 1);
    if (!copy) {
        if (size) *size = 0;
        return nullptr;
    }
    if (e->size > 0) memcpy(copy, mix->data + e->offset, (size_t)e->size);
    if (size) *size = e->size;
    return copy;
}

void M_CloseMixFile(MixFile* mix) {
    if (!mix || mix->count == 0) return;
    free(mix->table);
    free(mix->data);
    mix->table = nullptr;
    mix->data = nullptr;
    mix->count = mix->tableSize = mix->dataSize = mix->fileSize = 0;
}

// ---- LoadFileFromMixFile: one entry into a memory handle (the map loader's read).
int LoadFileFromMixFile(int* handle, const char* name, int index) {
    if (!handle) return 0;
    *handle = 0;
    MixFile mix;
    InitMixFile(&mix);
    if (!M_OpenMixFile(&mix, name)) return 0;
    int size = 0;
    void* entry = M_GetResFromMixFile(&mix, index, &size);
    M_CloseMixFile(&mix);
    // A missing or empty entry hands out no handle, so 0 never leaves one to free.
    if (!entry || size <= 0) {
        free(entry);
        return 0;
    }
    int h = MC_knlCalloc(size);
    void* block = MC_GETDPTR(h);
    if (!block) {
        free(entry);
        return 0;
    }
    memcpy(block, entry, (size_t)size);
    free(entry);
    *handle = h;
    return size;
}
