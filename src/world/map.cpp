// map.cpp - map loading, the collision map built from the zone list, cell queries.
//
// Every read of a map entry is checked against the entry's length: a damaged index
// or grid reads as a missing map, a damaged zone list as fewer zones, and no cell
// is ever written or read outside the collision map.
#include "world/map.h"

#include <stdio.h>
#include <string.h>

#include "host/host.h"
#include "resources/memfile.h"
#include "resources/mixfile.h"

MapRecord mm;
int swMapW, swMapH;
int swMapType;
int swMapTile;
int swTY, swTH;
_IMAGE imgTile[255];

namespace {
const char kNoMapData[] = "the battlefield map has no data to load";

// Whatever the file says, the collision area and the floor band are fixed.
enum { MAP_PIXEL_W = 960, MAP_PIXEL_H = 720, MAP_FLOOR_TOP = 266, MAP_FLOOR_DEPTH = 240 };
enum { GRID_HEADER = 4, ZONE_HEADER = 6, ZONE_MAP_SETTINGS = 0, TILE_SET_GROUP = 0 };
enum { MAP_FILE_NAME_LEN = 64 };

void FreeHandle(int32_t* h) {
    MC_knlFree(*h);
    *h = 0;
}

void OutputCell(int* floorY, int* depth, int y, int z) {
    if (floorY) *floorY = y;
    if (depth) *depth = z;
}

// ---- MapNumber: the number of map `map` of `group` from the index entry; a group
// past the count (or below 0) means group 1. -1 when the index does not hold it or
// the map's entries cannot be in a MixFile.
int MapNumber(const uint8_t* index, int size, int group, int map) {
    int values = size / 2;
    if (values < 2) return -1;
    int groups = M_GetU16(index + 2);
    if (group < 0 || group >= groups) group = 1;
    if (2 + group >= values) return -1;
    long long n = (long long)M_GetU16(index + 2 * (2 + group)) + map;
    if (n < 0 || 2 * n + 2 >= MIXFILE_MAX_COUNT) return -1;
    return (int)n;
}

// ---- FillZone: depth rows d .. d + h - 1 into cell rows y .. y + h - 1; cells
// outside the grid are skipped, the depth row wraps in its 6 bits.
void FillZone(uint8_t* cells, int code, int x, int y, int w, int h, int d) {
    for (int j = d; j < d + h; j++) {
        int row = y + j - d;
        if (row >= mm.tilesH) break;
        for (int k = 0; k < w && x + k < mm.tilesW; k++)
            cells[row * mm.tilesW + x + k] = (uint8_t)(code | (j << 2));
    }
}

// ---- ParseZones: the count byte, then zones of 6 header bytes and n parameters.
// Parsing stops after the count or at the first zone that does not fit the entry.
void ParseZones(const uint8_t* zones, int size, uint8_t* cells) {
    mm.mapType = 0;
    if (!zones || size < 1) return;
    int count = zones[0];
    int pos = 1;
    for (int i = 0; i < count; i++) {
        if (size - pos < ZONE_HEADER) break;
        const uint8_t* z = zones + pos;
        int n = z[5];
        if (size - pos - ZONE_HEADER < n) break;
        uint8_t param[MAP_ZONE_PARAMS] = {};
        memcpy(param, z + ZONE_HEADER, n < MAP_ZONE_PARAMS ? n : MAP_ZONE_PARAMS);
        pos += ZONE_HEADER + n;

        int type = z[0];
        if (type == ZONE_MAP_SETTINGS) {
            if (n > 0) mm.mapType = param[0];
        } else if (type <= MAPCOL_WALL) {
            FillZone(cells, type, z[1], z[2], z[3], z[4], n > 0 ? param[0] : 0);
        }
    }
}

// ---- MakeMapCells: grid size from the tile grid in mm, a zeroed collision map of
// the grid entry's size, the zones, the fixed collision area. 0 when the grid is
// shorter than its header says or no handle is free.
int MakeMapCells() {
    const uint8_t* grid = (const uint8_t*)MC_GETDPTR(mm.tileGrid);
    if (!grid || mm.tileGridSize < GRID_HEADER) return 0;
    int w = M_GetU16(grid), h = M_GetU16(grid + 2);
    if ((long long)w * h > mm.tileGridSize - GRID_HEADER) return 0;
    mm.tilesW = w;
    mm.tilesH = h;

    FreeHandle(&mm.colMap);
    mm.colMap = MC_knlCalloc(mm.tileGridSize);
    uint8_t* cells = (uint8_t*)MC_GETDPTR(mm.colMap);
    if (!cells) return 0;
    memset(cells, 0, (size_t)mm.tileGridSize);
    ParseZones((const uint8_t*)MC_GETDPTR(mm.zoneList), mm.zoneListSize, cells);

    mm.pixelW = MAP_PIXEL_W;
    mm.pixelH = MAP_PIXEL_H;
    mm.floorTop = MAP_FLOOR_TOP;
    mm.floorDepth = MAP_FLOOR_DEPTH;
    return 1;
}

int CopyToHandle(int32_t* h, const void* bytes, int size) {
    if (!bytes || size <= 0) return 0;
    *h = MC_knlCalloc(size);
    void* block = MC_GETDPTR(*h);
    if (!block) return 0;
    memcpy(block, bytes, (size_t)size);
    return size;
}

// A failed load leaves no map: GetMapCol then answers nothing and reads no memory.
int FailLoad(int indexHandle) {
    MC_knlFree(indexHandle);
    FreeMap();
    MLogOnce(kNoMapData, "%s", kNoMapData);
    return 0;
}
}  // namespace

void InitMap() { mm = MapRecord{}; }

void FreeMap() {
    FreeHandle(&mm.tileGrid);
    FreeHandle(&mm.colMap);
    FreeHandle(&mm.zoneList);
    InitMap();
}

// ---- LoadMap: index, the map's grid and zones, the collision map, the tile set.
int LoadMap(const char* name, int group, int map, int tileSet) {
    if (!name) name = "";
    char file[MAP_FILE_NAME_LEN];
    int len = snprintf(file, sizeof file, "%s.mix", name);
    if (len < 0 || len >= (int)sizeof file) {
        MLogOnce(kNoMapData, "%s", kNoMapData);
        return 0;
    }
    int index = 0;
    int indexSize = LoadFileFromMixFile(&index, file, 0);
    if (indexSize <= 0) {
        MLogOnce(kNoMapData, "%s", kNoMapData);
        return 0;
    }
    const uint8_t* values = (const uint8_t*)MC_GETDPTR(index);
    if (!values) {
        MC_knlFree(index);
        return 0;
    }
    // Up to here the old map is untouched; a failure from the tile grid on leaves none.
    int n = MapNumber(values, indexSize, group, map);
    if (n < 0) {
        MC_knlFree(index);
        MLogOnce(kNoMapData, "%s", kNoMapData);
        return 0;
    }

    FreeHandle(&mm.tileGrid);
    mm.tileGridSize = LoadFileFromMixFile(&mm.tileGrid, file, 2 * n + 1);
    if (mm.tileGridSize <= 0) return FailLoad(index);
    FreeHandle(&mm.zoneList);
    mm.zoneListSize = LoadFileFromMixFile(&mm.zoneList, file, 2 * n + 2);
    if (!MakeMapCells()) return FailLoad(index);

    swMapW = MAP_PIXEL_W;
    swMapH = MAP_PIXEL_H;
    swMapType = mm.mapType;
    swMapTile = tileSet;
    swTH = MAP_FLOOR_DEPTH;
    swTY = MAP_FLOOR_TOP;

    // A name too long for the buffer loads no tile set rather than a cut-off name.
    char tiles[MAP_FILE_NAME_LEN];
    len = snprintf(tiles, sizeof tiles, "%s_%d.mot", name, tileSet);
    if (len > 0 && len < (int)sizeof tiles) LoadMapTile(tiles);
    MC_knlFree(index);
    return 1;
}

int LoadMapFreeSize(const char* name, int group, int map, int width, int height) {
    if (!LoadMap(name, group, map, 1)) return 0;
    if (width) swMapW = width;
    if (height) swMapH = height;
    return 1;
}

// ---- LoadMapTile: the tile set's images into imgTile, once per file name.
void LoadMapTile(const char* fileName) {
    if (!fileName || strcmp(fileName, mm.tileSetName) == 0) return;
    M_LoadImageTableFromMotFile(fileName, TILE_SET_GROUP, imgTile,
                                (int)(sizeof imgTile / sizeof imgTile[0]));
    snprintf(mm.tileSetName, sizeof mm.tileSetName, "%s", fileName);
}

int LoadMapFromEntries(const void* grid, int gridSize, const void* zones, int zoneSize) {
    FreeHandle(&mm.tileGrid);
    FreeHandle(&mm.zoneList);
    mm.tileGridSize = CopyToHandle(&mm.tileGrid, grid, gridSize);
    mm.zoneListSize = CopyToHandle(&mm.zoneList, zones, zoneSize);
    if (!mm.tileGridSize || !MakeMapCells()) {
        FreeMap();
        return 0;
    }
    return 1;
}

// ---- GetMapCol: the cell under (x, y). x repeats every pixelW pixels; left, right
// and below the grid is wall, above it nothing.
int GetMapCol(int x, int y, int* floorY, int* depth) {
    if (mm.pixelW == 0) return MAPCOL_NONE;
    const uint8_t* cells = (const uint8_t*)MC_GETDPTR(mm.colMap);
    if (!cells) {
        OutputCell(floorY, depth, 0, 0);
        return MAPCOL_NONE;
    }
    // Remainder and shift both keep the sign: a negative x lands left of the grid.
    int cx = (x % mm.pixelW) >> 4;
    int cy = y >> 4;
    if (cx < 0 || cx >= mm.tilesW || cy >= mm.tilesH) {
        OutputCell(floorY, depth, 0, 255);
        return MAPCOL_WALL;
    }
    if (cy < 0) {
        OutputCell(floorY, depth, 0, 0);
        return MAPCOL_NONE;
    }
    long long i = (long long)cy * mm.tilesW + cx;
    if (i >= mm.tileGridSize) {
        OutputCell(floorY, depth, 0, 255);
        return MAPCOL_WALL;
    }
    int b = cells[i];
    OutputCell(floorY, depth, (cy - (b >> 2)) * 16, (b >> 2) * 16);
    return b & 3;
}
