// memfile.cpp - memory handles, integer file handles and whole-file helpers over
// the writable directory.
#include "resources/memfile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "engine/engine.h"

WmemEntry wmem[WMEM_COUNT];
int32_t g_filePointer;

namespace {
// A pending replacement: the handle writing the temporary and the file it replaces.
struct ReplaceEntry {
    int handle;                  // -1: free
    int8_t failed;               // a write came up short
    char name[REPLACE_NAME_MAX];
};
ReplaceEntry replaces[REPLACE_COUNT] = {{-1, 0, {}}, {-1, 0, {}}, {-1, 0, {}}, {-1, 0, {}}};

ReplaceEntry* FindReplace(int h) {
    if (h < 0) return nullptr;
    for (ReplaceEntry& r : replaces)
        if (r.handle == h) return &r;
    return nullptr;
}

int TempName(const char* name, char* out, int cap) {
    int n = snprintf(out, cap, "%s.tmp", name);
    return n > 0 && n < cap;
}

// The rename is on disk only once the directory is; not every file system allows it.
void SyncWritableDirectory() {
    int fd = open(EngGetWritablePath(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// Closes the handle's stream; 1 when everything written reached the disk.
int CloseSynced(int h) {
    FILE* f = wmem[h].stream;
    wmem[h].stream = nullptr;
    if (!f) return 0;
    int ok = fflush(f) == 0 && !ferror(f);
    ok = fsync(fileno(f)) == 0 && ok;
    ok = fclose(f) == 0 && ok;
    return ok;
}
}  // namespace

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
    for (ReplaceEntry& r : replaces) r.handle = -1;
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
    if (FindReplace(h)) {
        MC_fsAbort(h);
        return 1;
    }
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
    int n = M_WriteFile(wmem[h].stream, buffer, len);
    if (n != len && len > 0) {
        if (ReplaceEntry* r = FindReplace(h)) r->failed = 1;
    }
    return n;
}

int MC_fsIsExist(const char* name) { return IsFile(name); }

int IsFile(const char* name) {
    FILE* f = M_OpenFile(name, "r");
    if (!f) return 0;
    fclose(f);
    return 1;
}

// ==================================================================== replacement
// ---- MC_fsOpenReplace: a truncated "<name>.tmp" (a leftover of a crash is reused).
int MC_fsOpenReplace(const char* name) {
    char path[ENG_PATH_MAX], tmp[REPLACE_NAME_MAX + 4];
    if (!name || strlen(name) >= REPLACE_NAME_MAX || !EngWritableFilePath(name, path, sizeof path) ||
        !TempName(name, tmp, sizeof tmp))
        return -1;
    ReplaceEntry* r = nullptr;
    for (ReplaceEntry& e : replaces)
        if (e.handle < 0 && !r) r = &e;
    if (!r) return -1;
    int h = MC_fsOpen(tmp, 1);
    if (h < 0) return -1;
    r->handle = h;
    r->failed = 0;
    memcpy(r->name, name, strlen(name) + 1);
    return h;
}

// ---- MC_fsCommit: the temporary takes the file's place only when all of it was
// written and synced; otherwise it is removed and the old file stays.
int MC_fsCommit(int h) {
    ReplaceEntry* r = FindReplace(h);
    if (!r || h >= WMEM_COUNT) return 0;
    char tmp[REPLACE_NAME_MAX + 4], tmpPath[ENG_PATH_MAX], path[ENG_PATH_MAX];
    int ok = CloseSynced(h) && !r->failed;
    int named = TempName(r->name, tmp, sizeof tmp) && EngWritableFilePath(tmp, tmpPath, sizeof tmpPath) &&
                EngWritableFilePath(r->name, path, sizeof path);
    r->handle = -1;
    if (!named) return 0;
    if (ok && rename(tmpPath, path) == 0) {
        SyncWritableDirectory();
        return 1;
    }
    unlink(tmpPath);
    return 0;
}

void MC_fsAbort(int h) {
    ReplaceEntry* r = FindReplace(h);
    if (!r || h >= WMEM_COUNT) return;
    FILE* f = wmem[h].stream;
    wmem[h].stream = nullptr;
    if (f) fclose(f);
    r->handle = -1;
    char tmp[REPLACE_NAME_MAX + 4];
    if (TempName(r->name, tmp, sizeof tmp)) M_FileDel(tmp);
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
