// map.h - the battlefield map and its collision cells.
//
// A map file "<name>.mix" is a MixFile: entry 0 the map index (u16 values: [1] the
// group count, [2 + g] the first map of group g), then for map n entry 2n + 1 its
// tile grid (u16 width, u16 height in 16-pixel cells, one tile byte per cell) and
// entry 2n + 2 its zone list (count byte, zones of type, x, y, w, h, n and n
// parameters). The loader builds a collision map from the zones: one byte per cell,
// code in bits 0-1 (0 nothing, 1 floor, 2 hole, 3 wall) and the depth row in bits
// 2-7. The collision area is then fixed at 960 x 720 and the floor band at y 266
// with a depth of 240; the battle field's tile set paints it (camera.h).
#ifndef HALVORAN_WORLD_MAP_H
#define HALVORAN_WORLD_MAP_H

#include <stdint.h>

#include "resources/motfile.h"

enum { MAP_TILESET_NAME_LEN = 28, MAP_ZONE_PARAMS = 10 };
enum { MAPCOL_NONE = 0, MAPCOL_FLOOR = 1, MAPCOL_HOLE = 2, MAPCOL_WALL = 3 };

struct MapRecord {
    int32_t tileGrid;            // memory handle: the tile-grid entry
    int32_t tileGridSize;        // its length; also the collision map's size
    int32_t colMap;              // memory handle: the collision map
    int32_t zoneList;            // memory handle: the zone-list entry
    int32_t zoneListSize;
    char tileSetName[MAP_TILESET_NAME_LEN];  // tile set now in imgTile
    int32_t mapType;             // from the map-settings zone; 0 none
    int32_t pixelW, pixelH;      // collision area in pixels
    int32_t tilesW, tilesH;      // grid size in cells
    int32_t floorTop, floorDepth;
};
extern MapRecord mm;

extern int swMapW, swMapH;       // battlefield size for camera, movement and drawing
extern int swMapType;            // waves run only while this is non-zero
extern int swMapTile;            // tile-set number passed to the loader; -1 freed
extern int swTY;                 // floor top line (266)
extern int swTH;                 // floor band depth (240)
extern _IMAGE imgTile[255];      // the map's tile set

void InitMap();                  // zero mm
void FreeMap();                  // free mm's handles, then InitMap
int  LoadMap(const char* name, int group, int map, int tileSet);  // 1 ok, 0 failure
int  LoadMapFreeSize(const char* name, int group, int map, int width, int height);
void LoadMapTile(const char* fileName);  // fills imgTile unless already loaded
int  GetMapCol(int x, int y, int* floorY, int* depth);  // cell code, see above
int  LoadMapFromEntries(const void* grid, int gridSize, const void* zones,
                        int zoneSize);  // LoadMap's parsing on entries in memory; 0: no map

#endif
