// memfile.h - memory handles and file access.
//
// The game was written for a platform whose memory and file services work with
// small integer handles; this module keeps that shape over the standard library.
// Read-only game data is read whole through the engine's file utilities; files
// the game writes live in the engine's writable directory, and every name given
// here is a plain file name inside it (names with a directory part are refused).
#ifndef HALVORAN_RESOURCES_MEMFILE_H
#define HALVORAN_RESOURCES_MEMFILE_H

#include <stdint.h>
#include <stdio.h>

enum { WMEM_COUNT = 1024 };

struct WmemEntry {
    void* block;                 // memory block owned by the handle, or null
    FILE* stream;                // open stream owned by the handle, or null
    int32_t size;                // size of the block in bytes
};
extern WmemEntry wmem[WMEM_COUNT];
extern int32_t g_filePointer;    // the one read/write position of M_ReadFile/M_WriteFile

// ------------------------------------------------------------------ byte order
// Every package file and saved record is little-endian; these read its fields
// byte by byte, whatever the machine's order and alignment.
inline uint32_t M_GetU16(const uint8_t* p) { return (uint32_t)p[0] | (uint32_t)p[1] << 8; }
inline uint32_t M_GetU32(const uint8_t* p) {
    return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}
inline int32_t M_GetI16(const uint8_t* p) { return (int16_t)(uint16_t)M_GetU16(p); }
inline int32_t M_GetI32(const uint8_t* p) { return (int32_t)M_GetU32(p); }
// A table's int32 field held to lo..hi: a hostile value comes out at the nearer end.
inline int32_t M_GetI32In(const uint8_t* p, int32_t lo, int32_t hi) {
    int32_t v = M_GetI32(p);
    return v < lo ? lo : v > hi ? hi : v;
}

// ------------------------------------------------------------------ memory handles
int   MC_knlCalloc(int size);    // handle 1..1023, 0 when none is free
void  MC_knlFree(int h);
void* MC_GETDPTR(int h);         // the block of h, or null
void  FreeWipi();                // releases every block; forgets every stream

// ------------------------------------------------------------------ file handles
int MC_fsOpen(const char* name, int type);  // 1 "w", 2 "w+", else "r"; -1 on failure
int MC_fsClose(int h);
int MC_fsRead(int h, void* buffer, int len);
int MC_fsWrite(int h, const void* buffer, int len);
int MC_fsIsExist(const char* name);
int IsFile(const char* name);

// ------------------------------------------------------------------ whole-file replacement
// A replacement writes "<name>.tmp" beside the file and takes the file's place only
// when committed, so a crash, a failed write or an abort leaves the old file whole.
// Its handle writes like any other; MC_fsClose on it is an abort.
enum { REPLACE_COUNT = 4, REPLACE_NAME_MAX = 128 };
int  MC_fsOpenReplace(const char* name);  // handle as MC_fsOpen gives; -1 on failure
int  MC_fsCommit(int h);     // flush, sync, rename over the file: 1; else 0, temporary removed
void MC_fsAbort(int h);      // closes and removes the temporary; the file stays as it was

// ------------------------------------------------------------------ streams
FILE* M_OpenFile(const char* name, const char* mode);  // g_filePointer = 0 on success
int   M_ReadFile(FILE* stream, void* buffer, int len);
int   M_WriteFile(FILE* stream, const void* buffer, int len);
void  M_FileDel(const char* name);
int   M_GetFileSize(const char* name);

// ------------------------------------------------------------------ compression hooks
// A result is a malloc'd block the caller frees.
void* M_Compress2(const void* source, int len, int* outLen);        // null: none
void* M_Decompress2(const void* source, int len, int expectedLen);  // null: none

#endif
