// mixfile.h - the MixFile resource container.
//
// Every binary resource of the package is a MixFile: an int16 count, count pairs
// of (uint32 offset, int32 size) counted from the start of the data area, then the
// data area. Containers nest: an entry can itself be a MixFile. Readers copy the
// whole file once, then hand out copies of single entries. The layout is shared
// with the content generator's writer (content/), which writes what this reads.
#ifndef HALVORAN_RESOURCES_MIXFILE_H
#define HALVORAN_RESOURCES_MIXFILE_H

#include <stdint.h>

enum { MIXFILE_NAME_LEN = 48, MIXFILE_MAX_COUNT = 255 };

struct MixEntry {
    uint32_t offset;             // from the start of the data area
    int32_t size;
};

struct MixFile {
    char name[MIXFILE_NAME_LEN]; // the file the record was opened from
    int32_t count;               // entries; 0 when nothing is loaded
    int32_t tableSize;           // 8 * count
    MixEntry* table;
    int32_t dataSize;
    uint8_t* data;
    int32_t fileSize;            // bytes of the package file when opened from one, else 0
};

void  InitMixFile(MixFile* mix);
int   M_GetMixFile(MixFile* mix, const void* image, int size);  // count, 0 on failure
int   M_OpenMixFile(MixFile* mix, const char* name);            // count, 0 on failure
void* M_GetResFromMixFile(MixFile* mix, int index, int* size);  // malloc'd copy or null
void  M_CloseMixFile(MixFile* mix);
// Copies entry `index` of file `name` into a new memory handle; returns its size,
// 0 when the file cannot be opened or the index is not an entry.
int   LoadFileFromMixFile(int* handle, const char* name, int index);

#endif
