// fuzz_map.cpp - arbitrary bytes as a map's tile grid and zone list, then cell
// queries over the whole collision area and around it; and the same bytes as a
// whole map file loaded by name.
//
// Input: a 16-bit little-endian length n, n bytes of tile grid, the rest zone list.
// Besides the sanitizers, every answer is checked against the loader's promises: a
// loaded grid fits its entry, a failed load leaves no map and no handle, and cell
// answers stay within their codes and depths.
#include <limits.h>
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
#include "resources/memfile.h"
#include "world/map.h"

// The drawing layer is never set up here: no images are made.

namespace {

int UsedHandles() {
    int n = 0;
    for (int h = 1; h < WMEM_COUNT; h++) n += wmem[h].block != nullptr;
    return n;
}

void CheckCell(int x, int y) {
    int floorY = INT_MIN, depth = INT_MIN;
    int code = GetMapCol(x, y, &floorY, &depth);
    Require(code >= MAPCOL_NONE && code <= MAPCOL_WALL);
    if (mm.pixelW == 0) {
        Require(code == 0 && floorY == INT_MIN && depth == INT_MIN);
        return;
    }
    if (depth == 255) {
        Require(code == MAPCOL_WALL && floorY == 0);
        return;
    }
    Require(depth >= 0 && depth <= 63 * 16 && depth % 16 == 0);
}

// One point in every cell column of the area and beside it, over the grid's first 40
// rows and the rows around them, at an offset inside the cell the input chooses; then
// the extremes.
void ProbeMap(int offset) {
    int rows = mm.tilesH < 40 ? mm.tilesH : 40;
    for (int y = -32 + offset; y <= rows * 16 + 32; y += 16)
        for (int x = -32 + offset; x <= mm.pixelW + 32; x += 16) CheckCell(x, y);
    const int extremes[] = {INT_MIN, -961, -960, -1, 0, 959, 960, INT_MAX};
    for (int x : extremes)
        for (int y : extremes) CheckCell(x, y);
}

void CheckLoad(int ok, int offset) {
    if (ok) {
        Require(mm.pixelW == 960 && mm.pixelH == 720);
        Require((long long)mm.tilesW * mm.tilesH <= mm.tileGridSize - 4);
        Require(mm.colMap && wmem[mm.colMap].size == mm.tileGridSize);
    } else {
        Require(mm.pixelW == 0 && mm.colMap == 0 && mm.tileGrid == 0 && mm.zoneList == 0);
    }
    ProbeMap(offset);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!EngInit(EngHeadlessBackend(), 960, 640, 0)) return 1;
    return MakeFuzzPackage() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 16) return 0;
    InitMap();
    const int offset = size > 2 ? data[2] & 15 : 0;

    // The split entries, through the loader's own parsing.
    size_t gridLen = size >= 2 ? (size_t)(data[0] | data[1] << 8) : 0;
    const uint8_t* grid = size >= 2 ? data + 2 : data;
    size_t rest = size >= 2 ? size - 2 : 0;
    if (gridLen > rest) gridLen = rest;
    int ok = LoadMapFromEntries(grid, (int)gridLen, grid + gridLen, (int)(rest - gridLen));
    CheckLoad(ok, offset);
    FreeMap();
    Require(UsedHandles() == 0);

    // The whole input as a map file; the group and map numbers come from its last bytes.
    FILE* f = fopen((FuzzPackageDir() + "/fuzz.mix").c_str(), "wb");
    if (!f) return 0;
    fwrite(data, 1, size, f);
    fclose(f);
    int group = size > 0 ? (int)(int8_t)data[size - 1] : 0;
    int map = size > 1 ? (int)(int8_t)data[size - 2] : 0;
    ok = LoadMap("fuzz", group, map, 1);
    CheckLoad(ok, offset);
    FreeMap();
    Require(UsedHandles() == 0);
    return 0;
}
