// fuzz_battle.h - what the targets that fight share: a tiny package of the run's
// own, written with the content writers (a one-frame motion set under every motion
// number the generated tables use, a one-map field), the game started on it as the
// shell starts it, and a writable directory for what a battle saves.
#ifndef HALVORAN_FUZZ_BATTLE_H
#define HALVORAN_FUZZ_BATTLE_H

#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "fuzz_support.h"
#include "host/host.h"
#include "writer/avtwriter.h"
#include "writer/mapwriter.h"
#include "writer/mixwriter.h"
#include "writer/motwriter.h"

// The motion numbers of the generated hero and enemy tables.
static const int kFuzzMotions[] = {1,     1000,  1100,  1104,  1108,  1109,  1110,  1111,
                                   11001, 11002, 11003, 12000, 12003, 12006, 12009, 12012,
                                   12015, 12018, 12021, 12024, 12027, 12030, 12033, 12036};
enum { FUZZ_ANIMS = 24 };

// One standing frame with a body box and a hit box, every animation 0..23 present
// with two frames of it; skills as given.
inline AvtMotion FuzzMotion() {
    AvtMotion m;
    AvtBox body = {-10, -60, 20, 60, -6, 12};
    AvtBox hit = {0, -50, 40, 40, -10, 20};
    m.frames = {AvtFrame{{body}, {}, {}}, AvtFrame{{body}, {hit}, {}}};
    m.anims.resize(FUZZ_ANIMS);
    for (int n = 0; n < FUZZ_ANIMS; n++) {
        m.anims[(size_t)n].present = 1;
        m.anims[(size_t)n].next = n == 10 ? 10 : 0;
        AvtAnimFrame first, second;
        second.frame = 1;
        m.anims[(size_t)n].frames = {first, second};
    }
    return m;
}

// The motion set's entries 0 and 1 (frames, animations) for a set made in memory.
inline void FuzzMotionEntries(Bytes* frames, Bytes* anims) {
    AvtMotion m = FuzzMotion();
    EncodeAvtFrames(m.frames, frames);
    EncodeAvtAnims(m.anims, anims);
}

inline bool WriteFuzzPackageFile(const std::string& name, const Bytes& bytes) {
    return WriteBytesFile(FuzzPackageDir() + "/" + name, bytes) == 1;
}

// A MotFile of the five entries with entry 4 = table, the rest empty.
inline Bytes FuzzTableFile(const uint8_t* table, size_t size) {
    Bytes entries[MOT_WRITE_ENTRIES];
    entries[MOT_ENTRY_TABLE].assign(table, table + size);
    Bytes out;
    MakeMotFile(entries, &out);
    return out;
}

inline std::string& FuzzWritableDir() {
    static std::string dir;
    return dir;
}

inline void RemoveFuzzWritable() {
    const std::string& dir = FuzzWritableDir();
    if (dir.empty()) return;
    for (const char* name : {"M300.svd", "M300.rec", "M300.svd.tmp", "M300.rec.tmp"})
        unlink((dir + name).c_str());
    rmdir(dir.c_str());
}

// The headless engine, the package, a writable directory and the game started on
// them; false when any of it could not be made (libFuzzer does not stop on a failed
// initialisation: the targets trap).
inline bool StartFuzzGame() {
    static AppDelegate app;
    if (!EngInit(EngHeadlessBackend(), 960, 640, 0)) return false;
    if (!MakeFuzzPackage()) return false;
    FuzzWritableDir() = MakeFuzzTempDir("writable");
    if (FuzzWritableDir().empty()) return false;
    FuzzWritableDir() += "/";
    atexit(RemoveFuzzWritable);
    EngSetWritablePath(FuzzWritableDir().c_str());

    Bytes set;
    // (one image of one group: a set's image directory holds at least one group)
    if (!MakeAvtMotFile(FuzzMotion(), {{MakeImageDesc(0, 0, 8, 8, 4, 4)}}, &set)) return false;
    for (int n : kFuzzMotions)
        if (!WriteFuzzPackageFile("avt_" + std::to_string(n) + ".mot", set)) return false;
    MapDef map = {60, 45, std::vector<uint8_t>(60 * 45, 0),
                  {MapZone{MAP_ZONE_SETTINGS, 0, 0, 1, 1, {1}},
                   MapZone{MAP_ZONE_FLOOR, 0, 16, 60, 15, {0}}}};
    Bytes field;
    if (!MakeMapFile({0, 0}, {map}, &field) || !WriteFuzzPackageFile("world1.mix", field))
        return false;
    return EngRunApplication(&app) == 1;
}

#endif
