// fuzz_motfile.cpp - arbitrary bytes as a MotFile image directory, and as a whole
// MotFile whose entry 2 is the directory: every group is loaded whole, by index and
// into a short table, with the draw layer present so that images are made and
// their texture registered.
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "engine/engine.h"
#include "fuzz_support.h"
#include "graphics/draw.h"
#include "resources/mixfile.h"
#include "resources/motfile.h"

// The drawing layer is never set up here; images are made once pDrawLayer is
// non-null, so it is pointed at a stand-in that is never drawn on.

namespace {
int drawLayerStandIn;
_IMAGE table[IMAGE_TABLE_LEN];
_IMAGE shortTable[4];


void WriteFile(const std::string& path, const void* bytes, size_t n) {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return;
    fwrite(bytes, 1, n, f);
    fclose(f);
}

// Every made image names the sheet's texture, slot 1 (the registry is cleared per input).
void CheckTable(const _IMAGE* t, int n) {
    for (int i = 0; i < n; i++) {
        Require(t[i].texture == 0 || t[i].texture == 1);
        Require(t[i].w >= 0 && t[i].w <= 255 && t[i].h >= 0 && t[i].h <= 255);
        Require(t[i].x >= 0 && t[i].x <= 65535 && t[i].y >= 0 && t[i].y <= 65535);
    }
}

void LoadEveryGroup(const uint8_t* dir, int size, int groups, int index) {
    for (int g = -1; g <= groups; g++) {
        memset(table, 0, sizeof table);
        M_LoadImageFromRes("fuzz.mot", dir, size, g, table, -1);
        CheckTable(table, IMAGE_TABLE_LEN);
        M_LoadImageFromRes("fuzz.mot", dir, size, g, table, index);
        CheckTable(table, IMAGE_TABLE_LEN);
        memset(shortTable, 0, sizeof shortTable);
        M_LoadImageTableFromRes("fuzz.mot", dir, size, g, shortTable, -1, 4);
        CheckTable(shortTable, 4);
    }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A headless engine and a package holding the sheet's picture, so that
    // registering the texture goes through the engine's cache as in the game.
    if (!EngInit(EngHeadlessBackend(), 960, 640, 0)) return 1;
    if (!MakeFuzzPackage()) return 1;
    std::string dir = FuzzPackageDir();
    static const uint8_t png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13,
                                  'I', 'H', 'D', 'R', 0, 0, 1, 0, 0, 0, 1, 0,
                                  8, 6, 0, 0, 0, 0, 0, 0, 0};
    WriteFile(dir + "/fuzz.png", png, sizeof png);
    pDrawLayer = reinterpret_cast<HostLayer*>(&drawLayerStandIn);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 16) return 0;
    InitTextureRegistry();
    const int index = size ? data[size - 1] : 0;  // an image index the input chooses

    MixFile mix;
    InitMixFile(&mix);
    int count = M_GetMixFile(&mix, data, (int)size);
    LoadEveryGroup(data, (int)size, count, index);

    // The same bytes as a MotFile: its entry 2 is the directory.
    int dirSize = 0;
    uint8_t* dir = (uint8_t*)M_GetResFromMixFile(&mix, 2, &dirSize);
    M_CloseMixFile(&mix);
    if (dir) {
        MixFile d;
        InitMixFile(&d);
        int groups = M_GetMixFile(&d, dir, dirSize);
        M_CloseMixFile(&d);
        LoadEveryGroup(dir, dirSize, groups, index);
        free(dir);
    }
    Require(g_Texture[2].used == 0);
    return 0;
}
