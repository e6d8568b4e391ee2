// mapdata.cpp - reads a map file's design data:
//   group G FIRST "what"                the first map of group G
//   map N WxH tiles=field|none "what"   map N's tile grid, W x H cells of 16 pixels
//   zone TYPE X Y W H [P,P,...] "what"  a zone of the map above, in cells; TYPE is
//                                       settings, floor, hole, wall or a number
// tiles=field fills each cell with 1 + the number of the field picture that covers
// it (the 240 x 180 pitch of the battle's tile set); none leaves the cells 0.
#include <stdio.h>

#include "gen/gen.h"
#include "gen/textdata.h"

// Parses a map file's text lines into two parallel sets: the maps with their tile grids and zones,
// and a readable description of each. LoadMapData walks the lines once, so order matters: a zone
// belongs to the last map line before it, and groups and maps must be numbered in the order they
// appear. A line is checked before it is stored, and the first bad one ends the load with the map
// left partly filled. The numbers here describe the field tile set as 4 by 4 pictures.
enum { FIELD_PIC_W = 240, FIELD_PIC_H = 180, FIELD_COLUMNS = 4, FIELD_BANDS = 4 };

// Writing 2 is the same as writing hole, since a name stands for its position in the list.
static int ZoneType(const std::string& s, int* type) {
    static const char* names[] = {"settings", "floor", "hole", "wall"};
    for (int i = 0; i < 4; i++)
        if (s == names[i]) {
            *type = i;
            return 1;
        }
    return ParseInt(s, type) && *type >= 0 && *type <= 255;
}

// A cell takes the picture under its top-left corner. With 16-pixel cells, cell (20, 12) starts at
// pixel (320, 192): column 1, band 1, so tile 1 + 4 + 1 = 6. Columns repeat after four pictures,
// but rows below the fourth band keep 0. Needs w and h to be set already.
static void FillFieldTiles(MapDef* m) {
    m->tiles.assign((size_t)m->w * m->h, 0);
    for (int cy = 0; cy < m->h; cy++) {
        int band = cy * MAP_CELL / FIELD_PIC_H;
        if (band >= FIELD_BANDS) continue;
        for (int cx = 0; cx < m->w; cx++) {
            int column = (cx * MAP_CELL / FIELD_PIC_W) % FIELD_COLUMNS;
            m->tiles[(size_t)cy * m->w + cx] = (uint8_t)(1 + FIELD_COLUMNS * band + column);
        }
    }
}

static std::string ZoneDoc(int type, const MapZone& z, const std::string& what) {
    static const char* names[] = {"settings", "floor", "hole", "wall"};
    char buf[160];
    // Ranges are inclusive: x 4 with width 3 prints 4..6.
    if (z.w > 0 && z.h > 0)
        snprintf(buf, sizeof buf, "zone %s: cells x %d..%d, y %d..%d", type < 4 ? names[type] : "(ignored)",
                 z.x, z.x + z.w - 1, z.y, z.y + z.h - 1);
    else
        snprintf(buf, sizeof buf, "zone %s: no cells", type < 4 ? names[type] : "(ignored)");
    std::string s = buf;
    if (!z.params.empty()) {
        s += ", parameters";
        for (size_t i = 0; i < z.params.size(); i++) s += (i ? ", " : " ") + std::to_string(z.params[i]);
    }
    return s + ": " + what;
}

int LoadMapData(const std::string& dataDir, MapFileDef* map) {
    const std::string& file = map->list;
    std::vector<DataLine> lines;
    if (!ReadDataLines(dataDir, file, &lines)) return 0;
    for (const DataLine& l : lines) {
        const std::vector<std::string>& f = l.f;
        if (f[0] == "group") {
            int g, first;
            // The field count is tested first because the later tests index f.
            if (f.size() != 4 || !IsText(f[3]) || !ParseInt(f[1], &g) || !ParseInt(f[2], &first) ||
                first < 0)
                return DataFail(file, l.line, "expected: group G first-map \"what\"");
            // The number has to equal the position, so that a group's number is also its index in
            // the vectors.
            if (g != (int)map->firstMaps.size()) return DataFail(file, l.line, "groups must be listed 0, 1, 2, ...");
            map->firstMaps.push_back(first);
            map->groupWhat.push_back(TextOf(f[3]));
        } else if (f[0] == "map") {
            MapDef m = MapDef();
            int n;
            if (f.size() != 5 || !IsText(f[4]) || !ParseInt(f[1], &n) ||
                !ParsePair(f[2], 'x', &m.w, &m.h) || m.w < 1 || m.h < 1 || m.w > 255 || m.h > 255)
                return DataFail(file, l.line, "expected: map N WxH tiles=field|none \"what\" (cells 1..255)");
            if (n != (int)map->maps.size()) return DataFail(file, l.line, "maps must be listed 0, 1, 2, ...");
            if (f[3] == "tiles=field") FillFieldTiles(&m);
            else if (f[3] == "tiles=none") m.tiles.assign((size_t)m.w * m.h, 0);
            else return DataFail(file, l.line, "tiles must be field or none");
            map->maps.push_back(m);
            map->docs.push_back(MapDoc{n, TextOf(f[4]), {}});
        } else if (f[0] == "zone") {
            if (map->maps.empty()) return DataFail(file, l.line, "zone before the first map");
            MapZone z = MapZone();
            // The description comes last; an eighth field puts the parameters at f[6].
            if ((f.size() != 7 && f.size() != 8) || !IsText(f.back()) || !ZoneType(f[1], &z.type) ||
                !ParseInt(f[2], &z.x) || !ParseInt(f[3], &z.y) || !ParseInt(f[4], &z.w) ||
                !ParseInt(f[5], &z.h))
                return DataFail(file, l.line, "expected: zone TYPE X Y W H [P,P,...] \"what\"");
            if (f.size() == 8 && !ParseInts(f[6], &z.params))
                return DataFail(file, l.line, "parameters must be numbers separated by commas");
            map->maps.back().zones.push_back(z);
            map->docs.back().zones.push_back(ZoneDoc(z.type, z, TextOf(f.back())));
        } else {
            return DataFail(file, l.line, "unknown line: " + f[0]);
        }
    }
    if (map->firstMaps.empty() || map->maps.empty()) return DataFail(file, 1, "no groups or no maps");
    // Checked only after the whole file is read, because a group line may come before the maps it
    // refers to. Negative numbers were already refused.
    for (int first : map->firstMaps)
        if (first >= (int)map->maps.size()) return DataFail(file, 1, "a group names a map that is not listed");
    return 1;
}
