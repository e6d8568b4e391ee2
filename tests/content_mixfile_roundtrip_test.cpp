// content_mixfile_roundtrip_test.cpp - what the content writers write, the resource
// readers read back field for field: containers, nested image directories, both
// description forms, pivots as anchors, empty slots and whole MotFiles.
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <filesystem>
#include <string>
#include <vector>

#include "graphics/draw.h"
#include "resources/mixfile.h"
#include "resources/motfile.h"
#include "support/test_support.h"
#include "writer/mixwriter.h"
#include "writer/motwriter.h"

namespace {

// Only the address of this int is used, cast to a HostLayer pointer in SetUp.
int drawLayerStandIn;

// Byte i is (seed * 31 + i * 7) mod 256, so Filled(3, 1) gives 31, 38, 45. Because 7 and 256 share
// no factor, the pattern repeats only after 256 bytes, and an entry read from a slightly wrong
// offset does not compare equal.
Bytes Filled(size_t n, int seed) {
    Bytes b(n);
    for (size_t i = 0; i < n; i++) b[i] = (uint8_t)(seed * 31 + i * 7);
    return b;
}

// Entry `i` of a parsed container, as bytes; `ok` false when the reader refused it.
Bytes EntryOf(MixFile* mix, int i, bool* ok) {
    int size = -1;
    // The reader hands back a heap buffer that the caller must free. An empty entry is expected to
    // come back non-null with size 0, which is what tells it apart from a refused index.
    uint8_t* p = (uint8_t*)M_GetResFromMixFile(mix, i, &size);
    *ok = p != nullptr;
    Bytes b;
    if (p) b.assign(p, p + size);
    free(p);
    return b;
}

// Compares the raw bytes of the whole record, so it suits only tables that were zeroed before the
// load.
bool IsEmpty(const _IMAGE& img) {
    static const _IMAGE zero = {};
    return memcmp(&img, &zero, sizeof img) == 0;
}

// x and y stay 0 because the short form does not store them; only the size and the pivot are
// written.
ImageDesc ShortDesc(int w, int h, int px, int py) {
    ImageDesc d = {1, IMAGE_FORM_SHORT, 0, 0, w, h, px, py};
    return d;
}

}  // namespace

// Each test builds bytes with the writers and reads them back with the game's own loaders, either
// straight from memory or, after Package, by file name from a private package directory.
class ContentRoundTrip : public HalvoranTest {
protected:
    void SetUp() override {
        HalvoranTest::SetUp();
        root = UsePrivatePackage();
        InitTextureRegistry();
        // Images are made only once a draw layer exists; its identity does not matter.
        pDrawLayer = reinterpret_cast<HostLayer*>(&drawLayerStandIn);
    }
    void TearDown() override {
        pDrawLayer = nullptr;
        HalvoranTest::TearDown();
    }
    // Puts a file where the loaders find it by bare name. A failed ASSERT here returns only from
    // this helper; the calling test goes on and then fails at its load.
    void Package(const std::string& name, const Bytes& b) {
        ASSERT_TRUE(WriteBytesFile(root + "/resources-small/" + name, b));
    }
    std::string root;
};

// ==================================================================== containers
TEST_F(ContentRoundTrip, MixFileLayoutIsLittleEndianOffsetsFromTheDataArea) {
    Bytes mix;
    // The size 0x102 has two different non-zero bytes, so a swapped byte order would show in the
    // header.
    ASSERT_EQ(MakeMixFile({{'a', 'b', 'c'}, {}, Filled(0x102, 1)}, &mix), 1);
    const Bytes head = {3, 0,                              // count
                        0, 0, 0, 0, 3, 0, 0, 0,            // offset 0, size 3
                        3, 0, 0, 0, 0, 0, 0, 0,            // empty entry where it would begin
                        3, 0, 0, 0, 0x02, 0x01, 0, 0,      // offset 3, size 0x102
                        'a', 'b', 'c'};
    // Head is 2 + 3 * 8 + 3 = 29 bytes: the count, three offset and size pairs, and the first
    // entry's data. The total must be asserted first, since std::equal below reads 29 bytes from
    // mix without checking its end.
    ASSERT_EQ(mix.size(), head.size() + 0x102);
    EXPECT_TRUE(std::equal(head.begin(), head.end(), mix.begin()));
}

TEST_F(ContentRoundTrip, MixFileEntriesReadBackExactly) {
    struct Case {
        const char* what;
        std::vector<Bytes> entries;
    };
    std::vector<Bytes> full;
    // Sizes cycle through 0 to 4, so empty entries are scattered through a container of the
    // greatest count the writer accepts.
    for (int i = 0; i < MIX_WRITE_MAX_COUNT; i++) full.push_back(Filled(i % 5, i));
    // In the last case 70000 does not fit in 16 bits, so both the first size and the second
    // entry's offset need more than their two low bytes.
    const Case cases[] = {
        {"one entry", {Filled(4, 1)}},
        {"empty entries between data", {{}, Filled(9, 2), {}, Filled(1, 3), {}}},
        {"only empty entries", {{}, {}}},
        {"255 entries", full},
        {"a large entry", {Filled(70000, 4), Filled(3, 5)}},
    };
    for (const Case& c : cases) {
        Bytes bytes;
        ASSERT_EQ(MakeMixFile(c.entries, &bytes), 1) << c.what;
        MixFile mix;
        InitMixFile(&mix);
        ASSERT_EQ(M_GetMixFile(&mix, bytes.data(), (int)bytes.size()), (int)c.entries.size()) << c.what;
        for (int i = 0; i < (int)c.entries.size(); i++) {
            bool ok;
            Bytes got = EntryOf(&mix, i, &ok);
            EXPECT_TRUE(ok) << c.what << " entry " << i;
            EXPECT_EQ(got, c.entries[i]) << c.what << " entry " << i;
        }
        // Valid indices end at count - 1; asking for index count must give null rather than stray
        // bytes.
        bool ok;
        EntryOf(&mix, (int)c.entries.size(), &ok);
        EXPECT_FALSE(ok) << c.what << ": one past the last entry";
        M_CloseMixFile(&mix);
    }
}

TEST_F(ContentRoundTrip, NestedMixFilesReadBackThroughEveryLevel) {
    Bytes inner, middle, outer;
    ASSERT_EQ(MakeMixFile({Filled(5, 7), {'x'}}, &inner), 1);
    // Offsets count from each container's own data area. Inner is 2 + 16 + 6 = 24 bytes and middle
    // 2 + 16 + 24 = 42, so outer lists middle at offset 3 with size 42, and inner's offsets hold
    // unchanged at any depth.
    ASSERT_EQ(MakeMixFile({{}, inner}, &middle), 1);
    ASSERT_EQ(MakeMixFile({Filled(3, 8), middle, {}}, &outer), 1);

    MixFile a, b, c;
    InitMixFile(&a);
    InitMixFile(&b);
    InitMixFile(&c);
    bool ok;
    ASSERT_EQ(M_GetMixFile(&a, outer.data(), (int)outer.size()), 3);
    // The copies m and in stay in scope until all three containers are closed, so the parsed
    // containers never outlast the bytes they were read from.
    Bytes m = EntryOf(&a, 1, &ok);
    ASSERT_EQ(M_GetMixFile(&b, m.data(), (int)m.size()), 2);
    Bytes in = EntryOf(&b, 1, &ok);
    ASSERT_EQ(M_GetMixFile(&c, in.data(), (int)in.size()), 2);
    EXPECT_EQ(EntryOf(&c, 0, &ok), Filled(5, 7));
    EXPECT_EQ(EntryOf(&c, 1, &ok), Bytes({'x'}));
    M_CloseMixFile(&a);
    M_CloseMixFile(&b);
    M_CloseMixFile(&c);
}

TEST_F(ContentRoundTrip, WriterRefusesCountsTheReaderRefuses) {
    // Stale bytes are put in first to show that a refusal also clears the output, not just returns
    // 0.
    Bytes out = {1, 2, 3};
    EXPECT_EQ(MakeMixFile({}, &out), 0);
    EXPECT_TRUE(out.empty());
    out = {1};
    EXPECT_EQ(MakeMixFile(std::vector<Bytes>(MIX_WRITE_MAX_COUNT + 1), &out), 0);
    EXPECT_TRUE(out.empty());
}

// ==================================================================== image descriptions
TEST_F(ContentRoundTrip, DescriptionsReadBackAsImages) {
    struct Case {
        const char* what;
        ImageDesc d;
        _IMAGE before;
        int x, y, w, h;
        float anchorX, anchorY;
    };
    // The pivot is in pixels from the top-left corner, the anchor a fraction with y turned upward:
    // anchorX = px / w and anchorY = 1 - py / h. For 40 x 20 with pivot (-20, 5) that gives -0.5
    // and 0.75, so a pivot outside the image is legal.
    const Case cases[] = {
        {"long form", MakeImageDesc(4660, 0x5678, 40, 40, 10, 20), {}, 4660, 0x5678, 40, 40, 0.25f, 0.5f},
        {"long form extremes", MakeImageDesc(65535, 0, 255, 255, -128, 127), {}, 65535, 0, 255, 255,
         -128.0f / 255, 1.0f - 127.0f / 255},
        {"top-left pivot", MakeImageDesc(1, 1, 100, 100, 0, 0), {}, 1, 1, 100, 100, 0.0f, 1.0f},
        {"bottom-right pivot", MakeImageDesc(3, 4, 127, 64, 127, 64), {}, 3, 4, 127, 64, 1.0f, 0.0f},
        {"short form on a cleared record", ShortDesc(40, 20, -20, 5), {}, 0, 0, 40, 20, -0.5f, 0.75f},
        {"short form keeps x and y", ShortDesc(16, 16, 8, 16), {7, 9, 1, 1, 0, 0, 0}, 7, 9, 16, 16,
         0.5f, 0.0f},
    };
    // Registered beforehand so that the slot is known; every case must then find this texture
    // again instead of adding another.
    int slot = InsertMTexture("sheet.png");
    for (const Case& c : cases) {
        Bytes group;
        ASSERT_EQ(MakeImageGroup({c.d}, &group), 1) << c.what;
        MixFile grp;
        InitMixFile(&grp);
        ASSERT_EQ(M_GetMixFile(&grp, group.data(), (int)group.size()), 1) << c.what;
        // The loader derives the texture from the container's name, sheet.mot giving sheet.png. A
        // container parsed from memory has to be named by hand before an image is loaded.
        snprintf(grp.name, sizeof grp.name, "sheet.mot");
        _IMAGE img = c.before;
        EXPECT_EQ(M_LoadImageFromMixFile(&grp, &img, 0), 1) << c.what;
        EXPECT_EQ(img.x, c.x) << c.what;
        EXPECT_EQ(img.y, c.y) << c.what;
        EXPECT_EQ(img.w, c.w) << c.what;
        EXPECT_EQ(img.h, c.h) << c.what;
        EXPECT_FLOAT_EQ(img.anchorX, c.anchorX) << c.what;
        EXPECT_FLOAT_EQ(img.anchorY, c.anchorY) << c.what;
        EXPECT_EQ(img.texture, slot) << c.what;
        M_CloseMixFile(&grp);
    }
}

TEST_F(ContentRoundTrip, DescriptionEncodingSizesAndRefusals) {
    Bytes b;
    ASSERT_EQ(EncodeImageDesc(MakeImageDesc(0x1234, 2, 3, 4, -1, 5), &b), 1);
    // After the three leading bytes come x and y as 16-bit little-endian values, then w, h and the
    // signed pivot in one byte each: 0x1234 becomes 0x34, 0x12 and -1 becomes 0xFF.
    EXPECT_EQ(b, Bytes({0, 0, 10, 0x34, 0x12, 2, 0, 3, 4, 0xFF, 5}));
    ASSERT_EQ(EncodeImageDesc(ShortDesc(3, 4, -1, 5), &b), 1);
    EXPECT_EQ(b.size(), (size_t)IMAGE_SHORT_SIZE);
    ImageDesc empty = {};
    // An absent image encodes successfully to no bytes at all, which is how a group keeps a gap
    // without shifting the indices after it.
    ASSERT_EQ(EncodeImageDesc(empty, &b), 1);
    EXPECT_TRUE(b.empty());

    // Each row breaks one limit by one step: x and y must fit 0..65535, w and h 0..255, the pivot
    // -128..127. The last row has a form the encoder does not know.
    const ImageDesc bad[] = {
        MakeImageDesc(65536, 0, 1, 1, 0, 0), MakeImageDesc(0, -1, 1, 1, 0, 0),
        MakeImageDesc(0, 0, 256, 1, 0, 0),   MakeImageDesc(0, 0, 1, -1, 0, 0),
        MakeImageDesc(0, 0, 1, 1, 128, 0),   MakeImageDesc(0, 0, 1, 1, 0, -129),
        {1, 200, 0, 0, 1, 1, 0, 0},
    };
    for (const ImageDesc& d : bad) {
        EXPECT_EQ(EncodeImageDesc(d, &b), 0) << d.x << " " << d.y << " " << d.w << " " << d.h;
        // One bad description after a good one refuses the whole directory, so no partly filled
        // output is left.
        std::vector<std::vector<ImageDesc>> groups = {{MakeImageDesc(0, 0, 1, 1, 0, 0), d}};
        EXPECT_EQ(MakeImageDirectory(groups, &b), 0);
        EXPECT_TRUE(b.empty());
    }
    // The short form carries no rectangle corner, so any x and y encode.
    ImageDesc s = ShortDesc(1, 1, 0, 0);
    s.x = 70000;
    EXPECT_EQ(EncodeImageDesc(s, &b), 1);
}

// ==================================================================== directories and sheets
TEST_F(ContentRoundTrip, DirectoryGroupsLoadIntoImageTables) {
    ImageDesc gap = {};
    std::vector<std::vector<ImageDesc>> groups = {
        {MakeImageDesc(1, 2, 30, 40, 15, 40), gap, ShortDesc(8, 8, 4, 4), MakeImageDesc(300, 5, 10, 10, 0, 0)},
        {},  // a group with no images
        {MakeImageDesc(9, 9, 100, 100, 0, 0)},
    };
    Bytes dir;
    ASSERT_EQ(MakeImageDirectory(groups, &dir), 1);

    _IMAGE table[IMAGE_TABLE_LEN] = {};
    // The argument after the size picks the group, and the last one the image within it; -1 loads
    // the whole group, each image at its own index.
    M_LoadImageFromRes("sheet.mot", dir.data(), (int)dir.size(), 0, table, -1);
    EXPECT_EQ(table[0].x, 1);
    EXPECT_EQ(table[0].h, 40);
    EXPECT_FLOAT_EQ(table[0].anchorX, 0.5f);
    EXPECT_FLOAT_EQ(table[0].anchorY, 0.0f);
    EXPECT_TRUE(IsEmpty(table[1])) << "an empty slot stays an empty image";
    EXPECT_EQ(table[2].w, 8);
    EXPECT_EQ(table[3].x, 300);
    EXPECT_TRUE(IsEmpty(table[4])) << "beyond the group";
    EXPECT_STREQ(g_Texture[table[0].texture].name, "sheet.png");

    _IMAGE one[4] = {};
    M_LoadImageFromRes("sheet.mot", dir.data(), (int)dir.size(), 0, one, 3);
    EXPECT_EQ(one[0].x, 300) << "a single image lands in the first record";
    _IMAGE none[4] = {};
    M_LoadImageFromRes("sheet.mot", dir.data(), (int)dir.size(), 1, none, -1);
    M_LoadImageFromRes("sheet.mot", dir.data(), (int)dir.size(), 3, none, -1);
    for (const _IMAGE& img : none) EXPECT_TRUE(IsEmpty(img)) << "empty or missing group";
    // The same table is used again, showing that the two fruitless loads do not hinder a later
    // one.
    M_LoadImageFromRes("sheet.mot", dir.data(), (int)dir.size(), 2, none, -1);
    EXPECT_EQ(none[0].w, 100);
}

TEST_F(ContentRoundTrip, MotFileEntriesAndImagesFromThePackage) {
    Bytes entries[MOT_WRITE_ENTRIES] = {Filled(12, 1), Filled(7, 2), {}, Filled(3, 3), Filled(168 * 2, 4)};
    // Fills the entry left empty in the initialiser above; the other four are arbitrary bytes,
    // which the container must carry unchanged.
    ASSERT_EQ(MakeImageDirectory({{MakeImageDesc(5, 6, 7, 8, 1, 2)}, {ShortDesc(3, 3, 0, 0)}},
                                 &entries[MOT_ENTRY_IMAGES]),
              1);
    Bytes mot;
    ASSERT_EQ(MakeMotFile(entries, &mot), 1);
    Package("unit.mot", mot);

    MotFile rec;
    InitMotFile(&rec);
    // LoadMotFile reports success as 0, while the Make functions report it as 1.
    ASSERT_EQ(LoadMotFile(&rec, "unit.mot"), 0);
    EXPECT_STREQ(rec.name, "unit.mot");
    for (int e = 0; e < MOT_WRITE_ENTRIES; e++) {
        // Sizes are asserted before the memcmp, which would otherwise read past a shorter entry.
        ASSERT_EQ(rec.entry[e].size, (int32_t)entries[e].size()) << "entry " << e;
        EXPECT_EQ(0, memcmp(rec.entry[e].data, entries[e].data(), entries[e].size())) << "entry " << e;
    }
    FreeMotFile(&rec);

    _IMAGE table[IMAGE_TABLE_LEN] = {};
    M_LoadImageAllFromMotFile("unit.mot", 0, table);
    EXPECT_EQ(table[0].x, 5);
    EXPECT_EQ(table[0].y, 6);
    // 1 - 2 / 8 = 0.75, from a pivot 2 pixels down an image 8 high.
    EXPECT_FLOAT_EQ(table[0].anchorY, 0.75f);
    EXPECT_STREQ(g_Texture[table[0].texture].name, "unit.png");

    // A sheet with images only has four empty entries beside its directory.
    Bytes images;
    ASSERT_EQ(MakeImageMotFile({{MakeImageDesc(1, 1, 2, 2, 0, 0)}}, &images), 1);
    Package("plain.mot", images);
    // The record is reused after FreeMotFile without a new InitMotFile, so the zero sizes below
    // also show that nothing of unit.mot lingers.
    ASSERT_EQ(LoadMotFile(&rec, "plain.mot"), 0);
    for (int e : {0, 1, 3, 4}) EXPECT_EQ(rec.entry[e].size, 0) << "entry " << e;
    EXPECT_GT(rec.entry[MOT_ENTRY_IMAGES].size, 0);
    FreeMotFile(&rec);
}
