// memfile.cpp - memory handles, integer file handles and whole-file helpers over
// the writable directory.
#include "resources/memfile.h"

#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "engine/engine.h"

WmemEntry wmem[WMEM_COUNT];
int32_t g_filePointer;

// ==================================================================== memory handles
// ---- MC_knlCalloc: first handle without a block; contents are not cleared.
int MC_knlCalloc(int size) {
    for (int h = 1; h < WMEM_COUNT; h++) {
        if (wmem[h].block) continue;
        void* p = malloc(size > 0 ? (size_t)size : 1);
        if (!p) return 0;
        wmem[h].block = p;
        wmem[h].size = size > 0 ? size : 0;
        return h;
    }
    return 0;
}

void MC_knlFree(int h) {
    if (h < 1 || h >= WMEM_COUNT || !wmem[h].block) return;
    free(wmem[h].block);
    wmem[h].block = nullptr;
    wmem[h].size = 0;
}

void* MC_GETDPTR(int h) {
    if (h < 1 || h >= WMEM_COUNT) return nullptr;
    return wmem[h].block;
}

// ---- FreeWipi: at exit. Streams are forgotten, not closed: their owners close them.
void FreeWipi() {
    for (int h = 0; h < WMEM_COUNT; h++) {
        free(wmem[h].block);
        wmem[h].block = nullptr;
        wmem[h].size = 0;
        wmem[h].stream = nullptr;
    }
}

// ==================================================================== file handles
int MC_fsOpen(const char* name, int type) {
    const char* mode = type == 1 ? "w" : type == 2 ? "w+" : "r";
    if (type != 1 && !IsFile(name)) return -1;
    for (int h = 0; h < WMEM_COUNT; h++) {
        if (wmem[h].stream) continue;
        FILE* f = M_OpenFile(name, mode);
        if (!f) return -1;
        wmem[h].stream = f;
        return h;
    }
    return -1;
}

int MC_fsClose(int h) {
    if (h < 0 || h >= WMEM_COUNT || !wmem[h].stream) return 0;
    fclose(wmem[h].stream);
    wmem[h].stream = nullptr;
    return 1;
}

int MC_fsRead(int h, void* buffer, int len) {
    if (h < 0 || h >= WMEM_COUNT) return 0;
    return M_ReadFile(wmem[h].stream, buffer, len);
}

int MC_fsWrite(int h, const void* buffer, int len) {
    if (h < 0 || h >= WMEM_COUNT) return 0;
    return M_WriteFile(wmem[h].stream, buffer, len);
}

int MC_fsIsExist(const char* name) { return IsFile(name); }

int IsFile(const char* name) {
    FILE* f = M_OpenFile(name, "r");
    if (!f) return 0;
    fclose(f);
    return 1;
}

// ==================================================================== streams
FILE* M_OpenFile(const char* name, const char* mode) {
    char path[ENG_PATH_MAX];
    if (!mode || !EngWritableFilePath(name, path, sizeof path)) return nullptr;
    FILE* f = fopen(path, mode);
    if (f) g_filePointer = 0;
    return f;
}

// ---- M_ReadFile: the position advances by the requested length, not the count read.
int M_ReadFile(FILE* stream, void* buffer, int len) {
    if (!stream || !buffer || len <= 0) return 0;
    if (fseek(stream, g_filePointer, SEEK_SET) != 0) return 0;
    int n = (int)fread(buffer, 1, (size_t)len, stream);
    g_filePointer += len;
    return n;
}

int M_WriteFile(FILE* stream, const void* buffer, int len) {
    if (!stream || !buffer || len <= 0) return 0;
    if (fseek(stream, g_filePointer, SEEK_SET) != 0) return 0;
    int n = (int)fwrite(buffer, 1, (size_t)len, stream);
    g_filePointer += len;
    return n;
}

void M_FileDel(const char* name) {
    char path[ENG_PATH_MAX];
    if (EngWritableFilePath(name, path, sizeof path)) unlink(path);
}

int M_GetFileSize(const char* name) {
    char path[ENG_PATH_MAX];
    if (!EngWritableFilePath(name, path, sizeof path)) return 0;
    FILE* f = fopen(path, "r");
    if (!f) return 0;
    long n = 0;
    if (fseek(f, 0, SEEK_END) == 0) n = ftell(f);
    fclose(f);
    return n > 0 && n < 0x7fffffffL ? (int)n : 0;
}

// ==================================================================== compression hooks
// No compressor is built in: callers store their data as it is.
void* M_Compress2(const void*, int, int* outLen) {
    if (outLen) *outLen = 0;
    return nullptr;
}

void* M_Decompress2(const void*, int, int) { return nullptr; }
