// motfile_test.cpp - image descriptions, group loading, the texture registry and
// MotFile records, on small sheets written into a private package directory.
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <filesystem>
#include <string>
#include <vector>

#include "graphics/draw.h"
#include "resources/mixfile.h"
#include "resources/motfile.h"
#include "support/bytes.h"
#include "support/test_support.h"

namespace {

// Seven bytes, with the form in the third. The casts keep negative values as two's complement: -20
// is stored as 0xEC and must be read back as a signed byte.
Bytes ShortImage(int form, int w, int h, int px, int py) {
    return {0, 0, (uint8_t)form, (uint8_t)w, (uint8_t)h, (uint8_t)px, (uint8_t)py};
}

// Eleven bytes. Form 10 adds a 16-bit x and y, low byte first, before the size; width, height and
// anchor stay one byte each.
Bytes LongImage(int x, int y, int w, int h, int px, int py) {
    return {0, 0, 10, (uint8_t)(x & 0xFF), (uint8_t)(x >> 8), (uint8_t)(y & 0xFF),
            (uint8_t)(y >> 8), (uint8_t)w, (uint8_t)h, (uint8_t)px, (uint8_t)py};
}

// A group of n long-form images; image i sits at x = 10 i + 1.
std::vector<Bytes> Strip(int n) {
    // x starts at 1 and steps by 10, so the x of a loaded record tells which image it came from:
    // 31 is image 3.
    std::vector<Bytes> g;
    for (int i = 0; i < n; i++) g.push_back(LongImage(10 * i + 1, 2, 8, 8, 0, 0));
    return g;
}

// A MotFile: empty motion entries, the image directory of `groups`, empty info and table.
Bytes Sheet(const std::vector<std::vector<Bytes>>& groups) {
    // The directory is a container whose entries are groups, and each group is again a container
    // of image descriptions.
    std::vector<Bytes> dir;
    for (const auto& g : groups) dir.push_back(MixOf(g));
    return MixOf({{}, {}, MixOf(dir), {}, {}});
}

// Only the header of a PNG: the headless backend reads the size from it.
Bytes PngHeader(uint32_t w, uint32_t h) {
    // The signature, then the length 13 and the name of the IHDR chunk. PNG stores numbers with
    // the high byte first, hence the loop from shift 24 down to 0.
    Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (uint32_t v : {w, h})
        for (int i = 3; i >= 0; i--) b.push_back((uint8_t)(v >> (8 * i)));
    // Bit depth 8, colour type 6 (RGBA), three zero method bytes that bring the chunk to 13, and
    // four zero bytes where the checksum goes.
    b.insert(b.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
    return b;
}

// Compares the whole record bytewise, so even one stray field counts as a change. It relies on the
// tests clearing their records first.
bool IsEmpty(const _IMAGE& img) {
    static const _IMAGE zero = {};
    return memcmp(&img, &zero, sizeof img) == 0;
}

// Slots run from 1 to TEXTURE_SLOTS; 0 in an image means that it has no texture.
int UsedSlots() {
    int n = 0;
    for (int i = 1; i <= TEXTURE_SLOTS; i++) n += g_Texture[i].used;
    return n;
}

int drawLayerStandIn;

}  // namespace

class MotFileTest : public HalvoranTest {
protected:
    // The registry is reset for each test, so slot numbers start at 1 and can be checked exactly.
    void SetUp() override {
        HalvoranTest::SetUp();
        UsePrivatePackage();
        InitTextureRegistry();
        // Images are made only once a draw layer exists; its identity does not matter here.
        pDrawLayer = reinterpret_cast<HostLayer*>(&drawLayerStandIn);
    }
    void TearDown() override {
        pDrawLayer = nullptr;
        HalvoranTest::TearDown();
    }
    void Package(const std::string& name, const Bytes& b) {
        ASSERT_TRUE(PutPackageFile(name, b));
    }
    // A group record named like the MotFile it came from.
    void Group(MixFile* grp, const std::vector<Bytes>& images, const char* name = "sheet.mot") {
        Bytes b = MixOf(images);
        InitMixFile(grp);
        ASSERT_EQ(M_GetMixFile(grp, b.data(), (int)b.size()), (int)images.size());
        // The name is set after parsing, since bytes from memory bring none with them. The loader
        // derives the picture name from it: sheet.mot gives sheet.png.
        snprintf(grp->name, sizeof grp->name, "%s", name);
    }
};

// ==================================================================== descriptions
TEST_F(MotFileTest, DescriptionFormsGiveRectangleAndAnchor) {
    // "before" is the record's content ahead of the load, which shows which fields the short form
    // leaves alone.
    struct Case {
        const char* what;
        Bytes desc;
        _IMAGE before;
        int read;
        int x, y, w, h;
        float anchorX, anchorY;
    };
    // Forms 10 and up are long; 9 and below, negatives included, are short. anchorX is px / w and
    // anchorY is 1 - py / h, with px and py signed: a 40 x 20 image with (-20, 5) gives -0.5 and 1
    // - 0.25 = 0.75. A zero size counts as a fraction of 0, hence 0 and 1. In the first case the
    // bytes 0x34, 0x12 read as 0x1234 = 4660.
    const Case cases[] = {
        {"long form", {0, 0, 10, 0x34, 0x12, 0x78, 0x56, 40, 40, 10, 20}, {}, 1,
         4660, 0x5678, 40, 40, 0.25f, 0.5f},
        {"long form, form 127", {0, 0, 127, 0xFF, 0xFF, 1, 0, 255, 200, 0x80, 50}, {}, 1,
         65535, 1, 255, 200, -128.0f / 255, 0.75f},
        {"short form on a cleared record", ShortImage(0, 40, 20, -20, 5), {}, 1,
         0, 0, 40, 20, -0.5f, 0.75f},
        {"short form keeps x and y", ShortImage(9, 16, 16, 8, 16), {7, 9, 1, 1, 0, 0, 0}, 1,
         7, 9, 16, 16, 0.5f, 0.0f},
        {"negative form is short", ShortImage(-3, 10, 10, 5, 5), {}, 1,
         0, 0, 10, 10, 0.5f, 0.5f},
        {"zero size gives zero fractions", ShortImage(0, 0, 0, 5, 5), {}, 1,
         0, 0, 0, 0, 0.0f, 1.0f},
        {"long form one byte short", {0, 0, 10, 1, 0, 1, 0, 8, 8, 0}, {}, 0, 0, 0, 0, 0, 0, 0},
        {"short form one byte short", {0, 0, 0, 8, 8, 0}, {}, 0, 0, 0, 0, 0, 0, 0},
        {"no form byte", {0, 0}, {}, 0, 0, 0, 0, 0, 0, 0},
    };
    // Registered in advance, so each load has to find this slot again instead of taking a new one.
    int slot = InsertMTexture("sheet.png");
    for (const Case& c : cases) {
        MixFile grp;
        Group(&grp, {c.desc});
        _IMAGE img = c.before;
        EXPECT_EQ(M_LoadImageFromMixFile(&grp, &img, 0), c.read) << c.what;
        if (!c.read) {
            // A description that is too short must not fill in part of the record.
            EXPECT_TRUE(IsEmpty(img)) << c.what;
        } else {
            EXPECT_EQ(img.x, c.x) << c.what;
            EXPECT_EQ(img.y, c.y) << c.what;
            EXPECT_EQ(img.w, c.w) << c.what;
            EXPECT_EQ(img.h, c.h) << c.what;
            EXPECT_FLOAT_EQ(img.anchorX, c.anchorX) << c.what;
            EXPECT_FLOAT_EQ(img.anchorY, c.anchorY) << c.what;
            EXPECT_EQ(img.texture, slot) << c.what;
        }
        M_CloseMixFile(&grp);
    }
    EXPECT_EQ(UsedSlots(), 1);
}

TEST_F(MotFileTest, DescriptionRefusals) {
    MixFile grp;
    Group(&grp, {ShortImage(0, 4, 4, 0, 0), ShortImage(0, 4, 4, 0, 0)});
    _IMAGE img = {};
    for (int i : {-1, 2, 255}) EXPECT_EQ(M_LoadImageFromMixFile(&grp, &img, i), 0) << i;
    // Too short to hold a name and an extension that could be swapped for .png, so the load fails.
    // "a.mot" below is long enough.
    for (const char* name : {"mot", "", "ab"}) {
        snprintf(grp.name, sizeof grp.name, "%s", name);
        EXPECT_EQ(M_LoadImageFromMixFile(&grp, &img, 0), 0) << name;
    }
    snprintf(grp.name, sizeof grp.name, "a.mot");
    EXPECT_EQ(M_LoadImageFromMixFile(&grp, &img, 1), 1);
    EXPECT_STREQ(g_Texture[img.texture].name, "a.png");
    M_CloseMixFile(&grp);
    EXPECT_EQ(M_LoadImageFromMixFile(&grp, &img, 0), 0) << "closed group";

    // Before the draw layer exists nothing is made and nothing is registered.
    pDrawLayer = nullptr;
    _IMAGE none = {};
    M_MakeImage(&none, 1, 2, 3, 4, 0, 0, "x.png");
    EXPECT_TRUE(IsEmpty(none));
    pDrawLayer = reinterpret_cast<HostLayer*>(&drawLayerStandIn);
    // With the layer back, an empty picture name is still refused and leaves the record alone.
    M_MakeImage(&none, 1, 2, 3, 4, 0, 0, "");
    EXPECT_TRUE(IsEmpty(none));
    // Only a.png was registered; none of the refusals took a slot.
    EXPECT_EQ(UsedSlots(), 1);
}

// ==================================================================== groups
TEST_F(MotFileTest, GroupLoadsShareOneTextureSlot) {
    Package("sheet.mot", Sheet({Strip(3), {ShortImage(0, 5, 5, 0, 0)}}));
    Package("sheet.png", PngHeader(64, 32));
    // A nearest-filtered, wrapping texture of that name is set to linear, clamped.
    int engineId = EngLoadTexture("sheet.png");
    ASSERT_NE(engineId, 0);
    // The zeros select nearest filtering and wrapping, the opposite of what the loader should set.
    EngSetTextureParams(engineId, 0, 0);

    _IMAGE table[IMAGE_TABLE_LEN] = {};
    M_LoadImageAllFromMotFile("sheet.mot", 0, table);
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(table[i].x, 10 * i + 1);
        EXPECT_EQ(table[i].texture, table[0].texture);
    }
    // The group has three images; records past them are not written.
    EXPECT_TRUE(IsEmpty(table[3]));
    int slot = table[0].texture;
    ASSERT_GE(slot, 1);
    EXPECT_STREQ(g_Texture[slot].name, "sheet.png");
    // The registry takes over the texture the engine already had under that name instead of making
    // a second one.
    EXPECT_EQ(g_Texture[slot].engineTexture, engineId);
    EXPECT_EQ(EngGetTextureFilter(engineId), 1);

    _IMAGE again[IMAGE_TABLE_LEN] = {}, other[IMAGE_TABLE_LEN] = {};
    LoadImageAllFromMotFile("sheet.mot", 0, again);
    // Image index -1 asks for the whole group.
    M_LoadImageFromMotFile("sheet.mot", 1, other, -1);
    EXPECT_EQ(memcmp(again, table, sizeof table), 0);
    // Groups of one sheet share one picture, so group 1 gets the same slot as group 0.
    EXPECT_EQ(other[0].texture, slot);
    EXPECT_EQ(other[0].w, 5);
    EXPECT_EQ(UsedSlots(), 1);
}

TEST_F(MotFileTest, IndexedLoadFillsOnlyTheFirstRecord) {
    Package("strip.mot", Sheet({Strip(10)}));
    _IMAGE table[IMAGE_TABLE_LEN] = {};
    // Image 3 goes to table[0], not table[3]; its x is 10 x 3 + 1 = 31.
    LoadImageFromMotFile("strip.mot", 0, table, 3);
    EXPECT_EQ(table[0].x, 31);
    for (int i = 1; i < IMAGE_TABLE_LEN; i++) ASSERT_TRUE(IsEmpty(table[i])) << i;

    // Nothing is loaded for an image or group that is not there.
    _IMAGE untouched[IMAGE_TABLE_LEN] = {};
    // Indices 0 to 9 exist, so 10 is the first one missing. The next two calls name a group past
    // the end and a negative one.
    M_LoadImageFromMotFile("strip.mot", 0, untouched, 10);
    M_LoadImageFromMotFile("strip.mot", 1, untouched, -1);
    M_LoadImageFromMotFile("strip.mot", -1, untouched, -1);
    for (int i = 0; i < IMAGE_TABLE_LEN; i++) ASSERT_TRUE(IsEmpty(untouched[i])) << i;
}

TEST_F(MotFileTest, ShortTablesAreNotOverrun) {
    Package("logo.mot", Sheet({Strip(10), Strip(10)}));
    _IMAGE table[6] = {};
    // Markers behind the four records the loader is told about; the group has ten images and would
    // otherwise reach them.
    table[4].x = table[5].x = 77;
    M_LoadImageTableFromMotFile("logo.mot", 0, table, 4);
    EXPECT_EQ(table[3].x, 31);
    EXPECT_EQ(table[4].x, 77);
    EXPECT_EQ(table[4].w, 0);

    M_LoadImageTableFromMotFile("logo.mot", 1, imgRect, 4);
    EXPECT_EQ(imgRect[3].x, 31);
}

TEST_F(MotFileTest, MissingOrDamagedSheetsLeaveTheTable) {
    // The image directory is entry 2, which a container with two entries does not have.
    Package("noentry2.mot", MixOf({{}, {}}));
    // The directory's first two bytes make its count 0.
    Package("baddir.mot", MixOf({{}, {}, {0, 0, 1, 2}, {}, {}}));
    // The directory is valid but its group is not: bytes 0, 1 read as a count of 256, one more
    // than a container may have.
    Bytes badGroup = MixOf({{}, {}, MixOf({{0, 1, 0}}), {}, {}});
    Package("badgroup.mot", badGroup);
    _IMAGE table[IMAGE_TABLE_LEN] = {};
    for (const char* name : {"absent.mot", "noentry2.mot", "baddir.mot", "badgroup.mot"}) {
        M_LoadImageAllFromMotFile(name, 0, table);
        M_LoadImageFromMotFile(name, 0, table, 0);
    }
    for (int i = 0; i < IMAGE_TABLE_LEN; i++) ASSERT_TRUE(IsEmpty(table[i])) << i;
    // A sheet that yields no image must not use up a slot either.
    EXPECT_EQ(UsedSlots(), 0);

    // Directory bytes straight from memory: garbage and null load nothing either.
    Bytes junk = {0xFF, 0x7F, 1, 2, 3};
    // The first two bytes give a count of 32767, far more than five bytes can hold.
    M_LoadImageFromRes("junk.mot", junk.data(), (int)junk.size(), 0, table, -1);
    M_LoadImageFromRes("junk.mot", nullptr, 100, 0, table, -1);
    EXPECT_TRUE(IsEmpty(table[0]));
}

TEST_F(MotFileTest, MissingPictureStillTakesItsSlot) {
    Package("nopic.mot", Sheet({Strip(2)}));
    _IMAGE table[IMAGE_TABLE_LEN] = {};
    M_LoadImageAllFromMotFile("nopic.mot", 0, table);
    ASSERT_EQ(table[0].texture, 1);
    EXPECT_EQ(table[1].texture, 1);
    EXPECT_EQ(g_Texture[1].used, 1);
    EXPECT_STREQ(g_Texture[1].name, "nopic.png");
    // The slot keeps the name with engine texture 0, so the images still carry a slot number
    // although there is no picture behind it.
    EXPECT_EQ(g_Texture[1].engineTexture, 0);
}

// ==================================================================== registry
TEST_F(MotFileTest, RegistryHoldsTwoHundredFiftyFiveNames) {
    char name[32];
    for (int i = 1; i <= TEXTURE_SLOTS; i++) {
        snprintf(name, sizeof name, "t%03d.png", i);
        // Slots are filled in ascending order, so name i lands in slot i.
        ASSERT_EQ(InsertMTexture(name), i);
    }
    EXPECT_EQ(InsertMTexture("one-too-many.png"), 0);
    // A full registry still finds the names it has; only new ones are refused.
    EXPECT_EQ(InsertMTexture("t100.png"), 100);
    _IMAGE img = {};
    M_MakeImage(&img, 0, 0, 8, 8, 0, 0, "another.png");
    // The rectangle is filled in even when no slot is left, and texture 0 marks the image as
    // having none.
    EXPECT_EQ(img.w, 8);
    EXPECT_EQ(img.texture, 0);

    InitTextureRegistry();
    // The limit includes the terminator: TEXTURE_NAME_LEN - 1 characters are the longest name that
    // fits. The refused name takes no slot, so the next one gets slot 1.
    EXPECT_EQ(InsertMTexture(std::string(TEXTURE_NAME_LEN, 'n').c_str()), 0) << "name too long";
    EXPECT_EQ(InsertMTexture(std::string(TEXTURE_NAME_LEN - 1, 'n').c_str()), 1);
    EXPECT_EQ(InsertMTexture(nullptr), 0);
}

// ==================================================================== MotFile records
TEST_F(MotFileTest, MotFileRecordsCopyTheirEntries) {
    // The first five entries differ in length and in byte value, so a copy stored in the wrong
    // place shows up.
    const std::vector<Bytes> entries = {{1}, {2, 2}, {3, 3, 3}, {4, 4, 4, 4}, {5, 5, 5, 5, 5}, {6}};
    Package("unit.mot", MixOf(entries));
    MotFile mot;
    InitMotFile(&mot);
    // These loaders return 0 on success and -1 when the file cannot be opened.
    ASSERT_EQ(LoadMotFile(&mot, "unit.mot"), 0);
    EXPECT_STREQ(mot.name, "unit.mot");
    for (int e = 0; e < MOTFILE_ENTRIES; e++) {
        ASSERT_EQ(mot.entry[e].size, (int)entries[e].size()) << e;
        EXPECT_EQ(memcmp(mot.entry[e].data, entries[e].data(), entries[e].size()), 0) << e;
    }
    FreeMotFile(&mot);
    static const MotFile zero = {};
    // Freeing clears the name and the sizes along with the pointers.
    EXPECT_EQ(memcmp(&mot, &zero, sizeof mot), 0);

    ASSERT_EQ(LoadTableMotFile(&mot, "unit.mot"), 0);
    // The table loader fills entry 4 alone and leaves the earlier ones empty; the info loader
    // below does the same with entry 3.
    for (int e = 0; e < 4; e++) EXPECT_EQ(mot.entry[e].data, nullptr) << e;
    ASSERT_EQ(mot.entry[4].size, 5);
    EXPECT_EQ(((uint8_t*)mot.entry[4].data)[4], 5);

    // Loading again releases what the record held; a missing file leaves it empty.
    ASSERT_EQ(LoadInfoMotFile(&mot, "unit.mot"), 0);
    EXPECT_EQ(mot.entry[4].data, nullptr);
    ASSERT_EQ(mot.entry[3].size, 4);
    EXPECT_EQ(LoadMotFile(&mot, "absent.mot"), -1);
    // Even a failed load releases the previous contents first, so the info entry from the load
    // before is gone.
    EXPECT_EQ(memcmp(&mot, &zero, sizeof mot), 0);
    // Freeing an empty record is allowed.
    FreeMotFile(&mot);
}

TEST_F(MotFileTest, MotFileWithFewOrDamagedEntries) {
    // Three entries, the second pointing past the data area.
    Bytes b;
    Put16(&b, 3);
    // The data area has 2 bytes. Entry 1 starts at 1 and asks for 50, so it is refused; entry 2
    // starts right at the end with size 0, which is valid.
    const uint32_t table[3][2] = {{0, 2}, {1, 50}, {2, 0}};
    for (const auto& e : table) {
        Put32(&b, e[0]);
        Put32(&b, e[1]);
    }
    b.insert(b.end(), {9, 8});
    Package("few.mot", b);

    MotFile mot;
    InitMotFile(&mot);
    // One bad entry does not fail the load; it is left empty and the others are still copied.
    ASSERT_EQ(LoadMotFile(&mot, "few.mot"), 0);
    EXPECT_EQ(mot.entry[0].size, 2);
    EXPECT_EQ(mot.entry[1].data, nullptr);
    EXPECT_EQ(mot.entry[1].size, 0);
    EXPECT_EQ(mot.entry[2].size, 0);
    // Entries that the file does not have read as null with size 0.
    for (int e = 3; e < MOTFILE_ENTRIES; e++) {
        EXPECT_EQ(mot.entry[e].data, nullptr) << e;
        EXPECT_EQ(mot.entry[e].size, 0) << e;
    }
    FreeMotFile(&mot);
    // Success here means only that the file was opened: entry 4 does not exist, so callers must
    // check the entry's pointer.
    EXPECT_EQ(LoadTableMotFile(&mot, "few.mot"), 0);
    EXPECT_EQ(mot.entry[4].data, nullptr);
}
