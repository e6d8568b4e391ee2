// map_test.cpp - map loading, the collision map built from zones, cell queries and
// damaged map files, on small map files written into a private package directory.
#include <stdint.h>
#include <string.h>

#include <filesystem>
#include <string>
#include <vector>

#include "graphics/draw.h"
#include "resources/memfile.h"
#include "resources/motfile.h"
#include "support/bytes.h"
#include "support/test_support.h"
#include "world/map.h"

namespace {

// A tile grid of w x h cells; `cells` < 0 writes w * h tile bytes, else that many.
Bytes Grid(int w, int h, int cells = -1) {
    // Starts with two 16-bit values, width then height, followed by tile bytes that are all 1. The
    // header and the tile count are set apart so that a case can make them disagree: Grid(4, 4,
    // 15) promises 16 tiles and carries 15.
    Bytes b;
    Put16(&b, w);
    Put16(&b, h);
    b.resize(b.size() + (size_t)(cells < 0 ? w * h : cells), 1);
    return b;
}

// One zone record: six header bytes (type, x, y, width, height, parameter count), then the
// parameters. Each value is cut to one byte, so keep arguments within 0..255. The count comes from
// params, so a case that needs a false count has to alter the bytes afterwards.
Bytes Zone(int type, int x, int y, int w, int h, const Bytes& params = {}) {
    Bytes b = {(uint8_t)type, (uint8_t)x, (uint8_t)y, (uint8_t)w, (uint8_t)h,
               (uint8_t)params.size()};
    b.insert(b.end(), params.begin(), params.end());
    return b;
}

// Takes the count byte separately from the records, so a list can claim more or fewer zones than
// it holds; Zones(9, {one zone}) makes the reader run out of data.
Bytes Zones(int count, const std::vector<Bytes>& zones) {
    Bytes b = {(uint8_t)count};
    for (const Bytes& z : zones) b.insert(b.end(), z.begin(), z.end());
    return b;
}

// The well-formed variant: the count byte matches the number of records.
Bytes Zones(const std::vector<Bytes>& zones) { return Zones((int)zones.size(), zones); }

// The two container entries that make up one map.
struct MapEntries {
    Bytes grid, zones;
};

// A map file: the index (group count, first map of each group), then each map's pair.
Bytes MapFile(int groupCount, const std::vector<int>& firsts, const std::vector<MapEntries>& maps) {
    // The index opens with a 16-bit 0, then the group count and the first map numbers. groupCount
    // is not taken from firsts.size(): MapFile(3, {0}, ...) declares three groups but lists a
    // start for only one.
    Bytes index;
    Put16(&index, 0);
    Put16(&index, groupCount);
    for (int f : firsts) Put16(&index, f);
    std::vector<Bytes> entries = {index};
    for (const MapEntries& m : maps) {
        // Order matters: after the index at entry 0, map m has its grid at entry 2m + 1 and its
        // zones at 2m + 2.
        entries.push_back(m.grid);
        entries.push_back(m.zones);
    }
    return MixOf(entries);
}

// Third byte 0 selects the seven-byte short form, which carries width, height and two anchor bytes
// but no position in the picture.
Bytes ShortImage(int w, int h) { return {0, 0, 0, (uint8_t)w, (uint8_t)h, 0, 0}; }

// A tile-set MotFile whose group 0 holds n images; image i is i + 1 pixels wide.
Bytes TileSet(int n) {
    std::vector<Bytes> images;
    for (int i = 0; i < n; i++) images.push_back(ShortImage(i + 1, 9));
    // Containers nest three deep here: entry 2 of the sheet is the image directory, its entry 0 is
    // group 0, and that group's entries are the images.
    return MixOf({{}, {}, MixOf({MixOf(images)}), {}, {}});
}

// Counts handles that own a block. It starts at 1 because handle 0 stands for "no handle".
int UsedHandles() {
    int n = 0;
    for (int h = 1; h < WMEM_COUNT; h++) n += wmem[h].block != nullptr;
    return n;
}

struct Cell {
    int code, floorY, depth;
};

// Presets the outputs to -7, a value none of the expected results use, so a caller can tell "left
// unwritten" from a real 0.
Cell At(int x, int y) {
    Cell c = {-1, -7, -7};
    c.code = GetMapCol(x, y, &c.floorY, &c.depth);
    return c;
}

int drawLayerStandIn;

}  // namespace

class MapTest : public HalvoranTest {
protected:
    // The base set-up runs first, then the package directory is swapped and the registry and map
    // state are reset. The tile table and the sw globals are cleared by hand so that what a test
    // reads there was put there by its own loads.
    void SetUp() override {
        HalvoranTest::SetUp();
        root = UsePrivatePackage();
        InitTextureRegistry();
        InitMap();
        memset(imgTile, 0, sizeof imgTile);
        swMapW = swMapH = swMapType = swMapTile = swTY = swTH = 0;
    }
    void TearDown() override {
        FreeMap();
        pDrawLayer = nullptr;
        HalvoranTest::TearDown();
    }
    // A failed ASSERT in this helper leaves only the helper; the calling test is marked failed but
    // runs on.
    void Package(const std::string& name, const Bytes& b) {
        ASSERT_TRUE(PutPackageFile(name, b));
    }
    // "world1.mix" holding one map in one group.
    int LoadOne(const Bytes& grid, const Bytes& zones) {
        // Every call replaces the same file name, so a test can load one map after another and
        // compare the results.
        Package("world1.mix", MapFile(1, {0}, {{grid, zones}}));
        return LoadMap("world1", 0, 0, 1);
    }
    // The private package directory; the damaged-file test deletes a map file beneath it.
    std::string root;
};

// ==================================================================== loading
TEST_F(MapTest, GroupsPickTheMapAndAGroupPastTheCountMeansGroupOne) {
    // Group 0 starts at map 0, group 1 at map 1; each map's type names it.
    std::vector<MapEntries> maps;
    // A type 0 zone has no area; its first parameter becomes the map type. Here that number tells
    // which of the three maps was loaded.
    for (int type : {5, 7, 9}) maps.push_back({Grid(4, 3), Zones({Zone(0, 0, 0, 0, 0, {(uint8_t)type})})});
    Package("world1.mix", MapFile(2, {0, 1}, maps));
    struct Case {
        int group, map, type;
    };
    // The map number is added to the group's first map. Group 1, map 1 gives 1 + 1 = 2, the map of
    // type 9. Group 2 equals the count and is read as group 1, so map 0 gives 1 + 0 = 1, type 7;
    // 40 and -1 are treated the same way.
    const Case cases[] = {{0, 0, 5}, {1, 0, 7}, {1, 1, 9}, {2, 0, 7}, {40, 1, 9}, {-1, 0, 7}};
    for (const Case& c : cases) {
        ASSERT_EQ(1, LoadMap("world1", c.group, c.map, 3)) << c.group << "/" << c.map;
        EXPECT_EQ(c.type, swMapType) << c.group << "/" << c.map;
        EXPECT_EQ(c.type, mm.mapType);
    }
    EXPECT_EQ(4, mm.tilesW);
    EXPECT_EQ(3, mm.tilesH);
    // The pixel size does not follow the grid, which at 16 pixels per cell would be 64 x 48.
    EXPECT_EQ(960, mm.pixelW);
    EXPECT_EQ(720, mm.pixelH);
    EXPECT_EQ(266, mm.floorTop);
    EXPECT_EQ(240, mm.floorDepth);
    EXPECT_EQ(3, swMapTile);
    EXPECT_EQ(266, swTY);
    EXPECT_EQ(240, swTH);
    // Six loads came before this line, so a count of three also shows that each load released the
    // map before it.
    EXPECT_EQ(3, UsedHandles()) << "grid, zones and collision map; the index is freed";
    FreeMap();
    EXPECT_EQ(0, UsedHandles());
}

TEST_F(MapTest, MapSizeIsFixedUnlessTheSizeFreeLoaderGivesOne) {
    Package("world1.mix", MapFile(1, {0}, {{Grid(10, 4), Zones({})}}));
    // A marker value: LoadMap has to overwrite it with the fixed height.
    swMapH = 33;
    ASSERT_EQ(1, LoadMap("world1", 0, 0, 2));
    EXPECT_EQ(960, swMapW) << "the grid is only 160 pixels wide";
    EXPECT_EQ(720, swMapH);
    // A size of 0 asks for the default, here the height of 720; the next call does the same for
    // the width and must not keep 2400.
    ASSERT_EQ(1, LoadMapFreeSize("world1", 0, 0, 2400, 0));
    EXPECT_EQ(2400, swMapW);
    EXPECT_EQ(720, swMapH);
    EXPECT_EQ(1, swMapTile) << "the size-free loader always takes tile set 1";
    ASSERT_EQ(1, LoadMapFreeSize("world1", 0, 0, 0, 500));
    EXPECT_EQ(960, swMapW);
    EXPECT_EQ(500, swMapH);
    // A failed load must not publish the requested 3000.
    EXPECT_EQ(0, LoadMapFreeSize("nomap", 0, 0, 3000, 3000));
    EXPECT_EQ(960, swMapW);
}

TEST_F(MapTest, TheTileSetIsLoadedOncePerName) {
    // Images are made only while pDrawLayer is non-null, so any non-null address will do to get
    // the tile set loaded.
    pDrawLayer = reinterpret_cast<HostLayer*>(&drawLayerStandIn);
    Package("world1_1.mot", TileSet(20));
    Package("world1_2.mot", TileSet(3));
    Package("world1.mix", MapFile(1, {0}, {{Grid(2, 2), Zones({})}}));
    // The tile set name is built from the map name and the last argument: "world1" and 1 give
    // "world1_1.mot".
    ASSERT_EQ(1, LoadMap("world1", 0, 0, 1));
    EXPECT_STREQ("world1_1.mot", mm.tileSetName);
    for (int i = 0; i < 20; i++) EXPECT_EQ(i + 1, imgTile[i].w) << i;
    // The set has 20 images, so record 20 still holds the zero from SetUp.
    EXPECT_EQ(0, imgTile[20].w);
    EXPECT_NE(0, imgTile[0].texture);

    // Same name: the table is not read again.
    imgTile[0].w = 77;
    // A second read would put the width of 1 back over the marker 77.
    ASSERT_EQ(1, LoadMap("world1", 0, 0, 1));
    EXPECT_EQ(77, imgTile[0].w);
    // Another set overwrites the images it has and leaves the rest.
    LoadMapTile("world1_2.mot");
    EXPECT_STREQ("world1_2.mot", mm.tileSetName);
    EXPECT_EQ(1, imgTile[0].w);
    // The second set has three images, so index 3 keeps width 4 from the first set.
    EXPECT_EQ(4, imgTile[3].w);
}

// ==================================================================== collision map
TEST_F(MapTest, ZonesFillCellsWithCodeAndDepthRow) {
    // 10 x 8 cells.
    Bytes zones = Zones({
        Zone(3, 0, 0, 10, 1),           // wall over row 0 ...
        Zone(1, 1, 2, 3, 2),            // floor, depth rows 0..1
        Zone(1, 6, 0, 2, 1, {5}),       // ... partly overwritten: floor, depth row 5 first
        Zone(2, 8, 6, 5, 5),            // hole running off the grid's corner
        Zone(4, 0, 4, 3, 3),            // an unknown type fills nothing
        Zone(1, 0, 5, 1, 3, {62}),      // depth rows 62, 63, 64: the last wraps to 0
        Zone(0, 0, 0, 0, 0, {6, 1, 2}), // map settings: type 6
    });
    // The type is 6 although the settings zone comes last in the list. Area zones are applied in
    // list order, so the floor at column 6 replaces the wall laid down earlier.
    ASSERT_EQ(1, LoadOne(Grid(10, 8), zones));
    EXPECT_EQ(6, swMapType);
    struct Case {
        const char* what;
        int x, y;
        Cell expect;
    };
    // For a filled cell, depth is its depth row x 16 and floorY is (cell row - depth row) x 16. A
    // depth row counts down from the zone's top, starting at the first parameter or 0: cell row 3
    // in the zone that starts at row 2 has depth row 1, giving floorY 32 and depth 16. Cell row 0
    // with depth row 5 gives -80 and 80. Points beside or below the grid answer 3, 0, 255, while
    // points above it answer zeros.
    const Case cases[] = {
        {"wall row", 5 * 16, 3, {3, 0, 0}},
        {"floor over the wall, depth row 5", 6 * 16 + 15, 0, {1, -80, 80}},
        {"floor, depth row 0", 1 * 16, 2 * 16, {1, 32, 0}},
        {"floor, depth row 1", 3 * 16 + 15, 3 * 16 + 15, {1, 32, 16}},
        {"beside the floor", 4 * 16, 2 * 16, {0, 32, 0}},
        {"hole inside the grid", 9 * 16, 7 * 16, {2, 96, 16}},
        {"unknown zone type", 1 * 16, 4 * 16, {0, 64, 0}},
        {"depth row 62", 0, 5 * 16, {1, (5 - 62) * 16, 62 * 16}},
        {"depth row 63", 0, 6 * 16, {1, (6 - 63) * 16, 63 * 16}},
        {"depth row 64 wraps", 0, 7 * 16, {1, 7 * 16, 0}},
        {"x repeats every 960", 960 + 1 * 16, 2 * 16, {1, 32, 0}},
        {"x = -960 is column 0", -960, 0, {3, 0, 0}},
        {"negative x is wall", -1, 2 * 16, {3, 0, 255}},
        {"right of the grid", 10 * 16, 2 * 16, {3, 0, 255}},
        {"below the grid", 16, 8 * 16, {3, 0, 255}},
        {"above the grid", 16, -1, {0, 0, 0}},
        {"above and left: wall first", -1, -100, {3, 0, 255}},
    };
    for (const Case& c : cases) {
        Cell got = At(c.x, c.y);
        EXPECT_EQ(c.expect.code, got.code) << c.what;
        EXPECT_EQ(c.expect.floorY, got.floorY) << c.what;
        EXPECT_EQ(c.expect.depth, got.depth) << c.what;
    }

    // A grid as wide as the collision area: only the sign makes a negative x a wall.
    ASSERT_EQ(1, LoadOne(Grid(60, 2), Zones({Zone(1, 0, 0, 60, 2)})));
    // 60 columns x 16 pixels = 960, so each wrapped x has a column: 1904 becomes 944, column 59.
    // -960 has remainder 0 and lands in column 0.
    for (int x : {0, 959, 960 + 944, -960}) EXPECT_EQ(1, At(x, 0).code) << x;
    // Division in C++ truncates toward zero, so the remainder keeps the sign: -961 leaves -1, not
    // 959.
    for (int x : {-1, -16, -961}) EXPECT_EQ(3, At(x, 0).code) << x;
}

TEST_F(MapTest, ZoneListEdges) {
    const Bytes floorAll = Zone(1, 0, 0, 4, 4);
    struct Case {
        const char* what;
        Bytes zones;
        int type;           // swMapType after loading
        int floorCells;     // cells of the 4 x 4 grid that are floor
    };
    // The type and the floor count together show how far the reader got. A list that breaks off
    // keeps the zones already read. In the 12-parameter case the one floor cell is found only if
    // all 12 bytes are stepped over, though just 10 are stored.
    const Case cases[] = {
        {"empty entry", {}, 0, 0},
        {"count 0 ignores what follows", Zones(0, {Zone(0, 0, 0, 0, 0, {8}), floorAll}), 0, 0},
        {"12 parameters: 10 kept, all skipped",
         Zones({Zone(0, 0, 0, 0, 0, {4, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}), Zone(1, 0, 0, 1, 1)}), 4, 1},
        {"count past the end", Zones(9, {Zone(1, 0, 0, 2, 1)}), 0, 2},
        {"zone header cut short", Zones(2, {Zone(1, 0, 0, 2, 1), {1, 0, 0}}), 0, 2},
        {"parameters run past the end",
         [] {
             Bytes b = Zones(2, {Zone(1, 0, 0, 3, 1), Zone(0, 0, 0, 0, 0, {7, 7, 7})});
             // The settings zone still claims three parameters but has two left, so the whole zone
             // is dropped: the type stays 0, while the three floor cells of the zone before it
             // remain.
             b.pop_back();
             return b;
         }(),
         0, 3},
        {"map type without parameters stays 0", Zones({Zone(0, 0, 0, 0, 0), floorAll}), 0, 16},
    };
    for (const Case& c : cases) {
        // A type-9 map first: every load sets the type again.
        ASSERT_EQ(1, LoadOne(Grid(4, 4), Zones({Zone(0, 0, 0, 0, 0, {9}), floorAll}))) << c.what;
        // Makes sure the old type really is 9, otherwise an expected 0 would prove nothing.
        ASSERT_EQ(9, swMapType);
        ASSERT_EQ(1, LoadOne(Grid(4, 4), c.zones)) << c.what;
        EXPECT_EQ(c.type, swMapType) << c.what;
        int floors = 0;
        for (int y = 0; y < 4; y++)
            for (int x = 0; x < 4; x++) {
                int code = At(x * 16, y * 16).code;
                // Only floor zones are listed, so a 2 or 3 here would mean that stray bytes were
                // read as a zone or the grid size was wrong.
                EXPECT_TRUE(code == 0 || code == 1) << c.what;
                floors += code == 1;
            }
        EXPECT_EQ(c.floorCells, floors) << c.what;
    }
}

// ==================================================================== failures
TEST_F(MapTest, DamagedOrMissingMapsFail) {
    // Floor everywhere, so code 1 at (0, 0) means this map is still loaded.
    const MapEntries good = {Grid(4, 4), Zones({Zone(1, 0, 0, 4, 4)})};
    Bytes indexOnly;
    // Two bytes only: the index ends before its group count.
    Put16(&indexOnly, 0);
    struct Case {
        const char* what;
        Bytes file;         // empty: no file at all
        int group, map;
        bool keepsOld;      // failed before the old map was touched
    };
    // Errors found through the file or its index leave the old map in place; errors found in the
    // map's own entries come after it was released. With one map the container has entries 0 to 2,
    // so map 1 would need 3 and 4. The number 0x7FFFFFFF would overflow an int once doubled to an
    // entry number.
    const Case cases[] = {
        {"no file", {}, 0, 0, true},
        {"not a container", {1, 2, 3}, 0, 0, true},
        {"index without a group count", MixOf({indexOnly, good.grid, good.zones}), 0, 0, true},
        {"group missing from the index", MapFile(3, {0}, {good}), 2, 0, true},
        {"map number beyond any container", MapFile(1, {0}, {good}), 0, 0x7FFFFFFF, true},
        {"negative map number", MapFile(1, {0}, {good}), 0, -1, true},
        {"map past the last entry", MapFile(1, {0}, {good}), 0, 1, false},
        {"empty grid entry", MapFile(1, {0}, {{{}, good.zones}}), 0, 0, false},
        {"grid header cut", MapFile(1, {0}, {{{4, 0, 4}, good.zones}}), 0, 0, false},
        {"grid shorter than its header", MapFile(1, {0}, {{Grid(4, 4, 15), good.zones}}), 0, 0, false},
    };
    for (const Case& c : cases) {
        // Reloaded for each case, because an earlier failure may have released the map.
        ASSERT_EQ(1, LoadOne(good.grid, good.zones)) << c.what;
        ASSERT_EQ(1, At(0, 0).code);
        // Removes the good file first; without this the "no file" case would load it.
        std::filesystem::remove(root + "/resources-small/world1.mix");
        if (!c.file.empty()) Package("world1.mix", c.file);
        EXPECT_EQ(0, LoadMap("world1", c.group, c.map, 1)) << c.what;
        // Either the old map's three handles or none at all: a failure must not leave a
        // half-loaded map behind.
        EXPECT_EQ(c.keepsOld ? 3 : 0, UsedHandles()) << c.what;
        Cell got = At(0, 0);
        if (c.keepsOld) {
            EXPECT_EQ(1, got.code) << c.what;
        } else {
            // No map: nothing answers, and no output is written.
            EXPECT_EQ(0, got.code) << c.what;
            EXPECT_EQ(-7, got.floorY) << c.what;
        }
    }
}

TEST_F(MapTest, QueriesWithoutACollisionMap) {
    // Both output pointers may be null.
    EXPECT_EQ(0, GetMapCol(10, 10, nullptr, nullptr));
    Cell none = At(10, 10);
    EXPECT_EQ(0, none.code);
    EXPECT_EQ(-7, none.depth);
    // With a width set but still no collision map, the query takes another path: it writes zeros
    // instead of leaving the outputs alone.
    mm.pixelW = 960;
    Cell zero = At(10, 10);
    EXPECT_EQ(0, zero.code);
    EXPECT_EQ(0, zero.floorY);
    EXPECT_EQ(0, zero.depth);
}

TEST_F(MapTest, EntriesInMemoryParseAsFromAFile) {
    Bytes grid = Grid(3, 2), zones = Zones({Zone(2, 1, 1, 1, 1, {2})});
    ASSERT_EQ(1, LoadMapFromEntries(grid.data(), (int)grid.size(), zones.data(), (int)zones.size()));
    EXPECT_EQ(2, At(16, 16).code);
    // Cell row 1 with depth row 2: (1 - 2) x 16 = -16.
    EXPECT_EQ(-16, At(16, 16).floorY);
    // The grid takes 4 header bytes and 6 tiles, so a length of 9 is one short. The map loaded
    // just above is released as well, which leaves no handle in use.
    EXPECT_EQ(0, LoadMapFromEntries(grid.data(), 9, zones.data(), (int)zones.size()));
    EXPECT_EQ(0, UsedHandles());
    EXPECT_EQ(0, LoadMapFromEntries(nullptr, 0, nullptr, 0));
}
