// mapwriter.cpp - the map file writer.
#include "writer/mapwriter.h"

// Encodes a set of maps as one container. MakeMapFile checks the group index against the number of
// maps, has a tile grid and a zone list built for each map, and passes all entries to MakeMixFile.
// The first part that fails ends the work with 0.
static int InByte(int v) {
    return v >= 0 && v <= 255;
}

int MakeMapIndex(const std::vector<int>& firstMaps, Bytes* out) {
    out->clear();
    if (firstMaps.empty() || firstMaps.size() > 65535) return 0;
    PutU16(out, 0);
    PutU16(out, (int)firstMaps.size());
    for (int m : firstMaps) {
        if (m < 0 || m > 65535) {
            out->clear();
            return 0;
        }
        PutU16(out, m);
    }
    return 1;
}

int MakeTileGrid(const MapDef& map, Bytes* out) {
    out->clear();
    if (map.w < 1 || map.h < 1 || map.w > 65535 || map.h > 65535) return 0;
    // Both factors are widened before multiplying, since 65535 * 65535 does not fit a 32-bit int.
    if (map.tiles.size() != (size_t)map.w * (size_t)map.h) return 0;
    PutU16(out, map.w);
    PutU16(out, map.h);
    out->insert(out->end(), map.tiles.begin(), map.tiles.end());
    return 1;
}

int MakeZoneList(const std::vector<MapZone>& zones, Bytes* out) {
    out->clear();
    if (zones.size() > MAP_WRITE_MAX_ZONES) return 0;
    PutU8(out, (int)zones.size());
    for (const MapZone& z : zones) {
        // The whole zone is tested before any of it is written, including the parameter count,
        // which must itself fit a byte.
        int ok = InByte(z.type) && InByte(z.x) && InByte(z.y) && InByte(z.w) && InByte(z.h) &&
                 z.params.size() <= MAP_WRITE_MAX_PARAMS;
        for (int p : z.params) ok = ok && InByte(p);
        if (!ok) {
            out->clear();
            return 0;
        }
        PutU8(out, z.type);
        PutU8(out, z.x);
        PutU8(out, z.y);
        PutU8(out, z.w);
        PutU8(out, z.h);
        PutU8(out, (int)z.params.size());
        for (int p : z.params) PutU8(out, p);
    }
    return 1;
}

int MakeMapFile(const std::vector<int>& firstMaps, const std::vector<MapDef>& maps, Bytes* out) {
    out->clear();
    if (maps.empty() || maps.size() > MAP_WRITE_MAX_MAPS) return 0;
    // MakeMapIndex tests only the 16-bit range, so the comparison with the real number of maps has
    // to be made here.
    for (int m : firstMaps)
        if (m < 0 || m >= (int)maps.size()) return 0;
    std::vector<Bytes> entries(1 + 2 * maps.size());
    if (!MakeMapIndex(firstMaps, &entries[0])) return 0;
    for (size_t n = 0; n < maps.size(); n++) {
        // Map 0 fills entries 1 and 2, map 1 entries 3 and 4.
        if (!MakeTileGrid(maps[n], &entries[2 * n + 1]) ||
            !MakeZoneList(maps[n].zones, &entries[2 * n + 2]))
            return 0;
    }
    return MakeMixFile(entries, out);
}
