// mapwriter.h - writes battlefield map files, the layout src/world/map.h reads: a
// MixFile whose entry 0 is the map index (u16 values: [0] unused, [1] the group
// count, [2 + g] the number of the first map of group g) and whose entries 2n + 1
// and 2n + 2 are map n's tile grid (u16 width, u16 height in 16-pixel cells, one
// tile byte per cell, row by row) and its zone list (a count byte, then zones of
// type, x, y, w, h, n in cells and n parameter bytes).
#ifndef HALVORAN_CONTENT_MAPWRITER_H
#define HALVORAN_CONTENT_MAPWRITER_H

#include <vector>

#include "writer/mixwriter.h"

enum {
    MAP_ZONE_SETTINGS = 0, MAP_ZONE_FLOOR = 1, MAP_ZONE_HOLE = 2, MAP_ZONE_WALL = 3,
    MAP_CELL = 16,               // pixels per cell side
    MAP_WRITE_MAX_ZONES = 255, MAP_WRITE_MAX_PARAMS = 255,
    MAP_WRITE_MAX_MAPS = (MIX_WRITE_MAX_COUNT - 1) / 2,  // 127 maps fit a MixFile
};

// One zone in cells; a filling zone's first parameter is the depth row of its top
// row, a settings zone's first parameter the map type.
struct MapZone {
    int type;                    // 0..255
    int x, y, w, h;              // cells, 0..255 each
    std::vector<int> params;     // 0..255 each, at most 255
};

struct MapDef {
    int w, h;                    // grid size in cells, 1..65535 each
    std::vector<uint8_t> tiles;  // w x h tile bytes, row by row (t != 0: image t - 1)
    std::vector<MapZone> zones;
};

// ------------------------------------------------------------------ entries
int  MakeMapIndex(const std::vector<int>& firstMaps, Bytes* out);  // one value per group; 1 ok
int  MakeTileGrid(const MapDef& map, Bytes* out);                  // 1 ok, 0 bad size
int  MakeZoneList(const std::vector<MapZone>& zones, Bytes* out);  // 1 ok, 0 a value out of range
// ------------------------------------------------------------------ the file
// The whole map file: the index and every map's two entries. 1 ok, 0 when an index
// value names a map that is not there or any entry cannot be encoded.
int  MakeMapFile(const std::vector<int>& firstMaps, const std::vector<MapDef>& maps, Bytes* out);

#endif
