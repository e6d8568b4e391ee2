// mixfile_test.cpp - the MixFile container: header and table checks, entry bounds,
// package reads and the memory-handle copy.
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "host/host.h"
#include "resources/memfile.h"
#include "resources/mixfile.h"
#include "support/bytes.h"
#include "support/test_support.h"

namespace {

// A container with the given header count, entry table and data area, written as is.
Bytes MixImage(int count, const std::vector<std::pair<uint32_t, int32_t>>& table,
               const Bytes& data) {
    // The count is written apart from the table's real length, so a test can announce more entries
    // than it lists. The data area starts at byte 2 + 8 * entries, and table offsets are relative
    // to that point.
    Bytes b;
    Put16(&b, count);
    for (const auto& e : table) {
        Put32(&b, e.first);
        Put32(&b, (uint32_t)e.second);
    }
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

// Copies an entry out and frees the block, which M_GetResFromMixFile hands over to its caller. A
// null result and an empty entry both come back as empty Bytes, so tests that must tell them apart
// call the getter directly.
Bytes Entry(MixFile* mix, int index, int* size) {
    uint8_t* p = (uint8_t*)M_GetResFromMixFile(mix, index, size);
    Bytes out;
    // The size is read only after a non-null result, because an index outside the table leaves it
    // as the caller set it.
    if (p) out.assign(p, p + *size);
    free(p);
    return out;
}

// The state of a record that holds no file, after a refused parse as well as after a close.
// dataSize is left out here, and the close test checks it separately.
void ExpectEmpty(const MixFile& mix) {
    EXPECT_EQ(mix.count, 0);
    EXPECT_EQ(mix.tableSize, 0);
    EXPECT_EQ(mix.table, nullptr);
    EXPECT_EQ(mix.data, nullptr);
}

}  // namespace

// ==================================================================== parsing
TEST(MixFileParse, OneEntryYieldsItsBytesAndNothingBeyond) {
    // The image has 14 bytes: 2 for the count, 8 for one table entry and 4 of data. tableSize
    // therefore leaves out the count, and dataSize is 14 - 10 = 4.
    Bytes img = MixImage(1, {{0, 4}}, {1, 2, 3, 4});
    MixFile mix;
    InitMixFile(&mix);
    ASSERT_EQ(M_GetMixFile(&mix, img.data(), (int)img.size()), 1);
    EXPECT_EQ(mix.tableSize, 8);
    EXPECT_EQ(mix.dataSize, 4);

    // The -7 is a marker that no good entry yields, so a size left untouched can be told from one
    // set to 0.
    int size = -7;
    EXPECT_EQ(Entry(&mix, 0, &size), (Bytes{1, 2, 3, 4}));
    EXPECT_EQ(size, 4);
    for (int index : {1, -1, 255}) {
        size = -7;
        EXPECT_EQ(M_GetResFromMixFile(&mix, index, &size), nullptr) << index;
        EXPECT_EQ(size, -7) << "an index outside the table leaves the size alone";
    }

    M_CloseMixFile(&mix);
    ExpectEmpty(mix);
    EXPECT_EQ(mix.dataSize, 0);
    M_CloseMixFile(&mix);  // closing an empty record does nothing
    // After the close the table has no entries, so index 0 is now outside it and the size stays as
    // it was.
    size = -7;
    EXPECT_EQ(M_GetResFromMixFile(&mix, 0, &size), nullptr);
    EXPECT_EQ(size, -7);
}

// The table is unaligned and little-endian, and the record keeps its own copy.
TEST(MixFileParse, ReadsUnalignedTableAndCopiesTheImage) {
    // 300 bytes make room for entry 1, which covers bytes 258 to 260. With the two low bytes of
    // its offset swapped it would start at 0x0201 = 513, past the end.
    Bytes data(300);
    for (size_t i = 0; i < data.size(); i++) data[i] = (uint8_t)(i * 7 + 1);
    Bytes img = MixImage(2, {{0, 1}, {0x0102, 3}}, data);
    MixFile mix;
    InitMixFile(&mix);
    ASSERT_EQ(M_GetMixFile(&mix, img.data(), (int)img.size()), 2);
    // Overwriting the caller's buffer after the parse shows up any record that still points into
    // it.
    std::fill(img.begin(), img.end(), 0xEE);

    int size = 0;
    EXPECT_EQ(Entry(&mix, 1, &size), (Bytes{data[258], data[259], data[260]}));
    EXPECT_EQ(Entry(&mix, 0, &size), (Bytes{data[0]}));
    M_CloseMixFile(&mix);
}

TEST(MixFileParse, RejectsBadHeaders) {
    struct Case {
        const char* what;
        Bytes image;
    };
    // This table is complete, so only the limit on the count can refuse the image.
    Bytes tableOf256 = MixImage(256, std::vector<std::pair<uint32_t, int32_t>>(256, {0, 0}), {});
    Bytes twoEntriesOneListed = MixImage(2, {{0, 0}}, {9, 9, 9, 9});  // 14 bytes, needs 18
    // A length check alone would pass a count of -1: 2 + 8 * -1 = -6 is less than the 11 bytes
    // present. Read as unsigned, the count is 65535 and out of range too.
    Bytes countMinus1 = MixImage(-1, {{0, 1}}, {5});
    Bytes countMax = MixImage(32767, {{0, 1}}, {5});
    Bytes shortOfTable = MixImage(1, {{0, 0}}, {});
    shortOfTable.pop_back();
    const Case cases[] = {
        {"count 0", MixImage(0, {}, {1, 2, 3})},
        {"count 256", tableOf256},
        {"negative count", countMinus1},
        {"count 32767", countMax},
        {"file shorter than its table", twoEntriesOneListed},
        {"one byte short of the table", shortOfTable},
        {"one byte", Bytes{1}},
    };
    for (const Case& c : cases) {
        MixFile mix;
        InitMixFile(&mix);
        EXPECT_EQ(M_GetMixFile(&mix, c.image.data(), (int)c.image.size()), 0) << c.what;
        ExpectEmpty(mix);
    }

    // A good image with a length of 0 or below must be refused as firmly as a null buffer with a
    // positive length.
    Bytes ok = MixImage(1, {{0, 1}}, {5});
    MixFile mix;
    InitMixFile(&mix);
    EXPECT_EQ(M_GetMixFile(&mix, nullptr, 10), 0);
    EXPECT_EQ(M_GetMixFile(&mix, ok.data(), 0), 0);
    EXPECT_EQ(M_GetMixFile(&mix, ok.data(), -5), 0);
    ExpectEmpty(mix);

    // 255 is the highest count accepted. All the entries name the same single data byte, so
    // entries may overlap, and 254 is the last valid index.
    Bytes full = MixImage(255, std::vector<std::pair<uint32_t, int32_t>>(255, {0, 1}), {42});
    EXPECT_EQ(M_GetMixFile(&mix, full.data(), (int)full.size()), 255);
    int size = 0;
    EXPECT_EQ(Entry(&mix, 254, &size), (Bytes{42}));
    M_CloseMixFile(&mix);
}

TEST(MixFileParse, TableOnlyFileHasEmptyDataArea) {
    Bytes img = MixImage(3, {{0, 1}, {0, 0}, {1, 0}}, {});
    ASSERT_EQ(img.size(), 2u + 8 * 3);
    MixFile mix;
    InitMixFile(&mix);
    ASSERT_EQ(M_GetMixFile(&mix, img.data(), (int)img.size()), 3);
    EXPECT_EQ(mix.dataSize, 0);

    int size = -7;
    // The index is in the table but its byte lies past the empty area: the result is null and the
    // size becomes 0, unlike an index outside the table.
    EXPECT_EQ(M_GetResFromMixFile(&mix, 0, &size), nullptr);
    EXPECT_EQ(size, 0);
    void* empty = M_GetResFromMixFile(&mix, 1, &size);  // (0, 0) lies inside an empty area
    EXPECT_NE(empty, nullptr);
    EXPECT_EQ(size, 0);
    free(empty);
    size = -7;
    // A size of 0 does not excuse an offset past the end: offset 1 is beyond an area of 0 bytes.
    EXPECT_EQ(M_GetResFromMixFile(&mix, 2, &size), nullptr);
    EXPECT_EQ(size, 0);
    M_CloseMixFile(&mix);
}

// Entries against a 4-byte data area: every sum is taken without wrapping.
TEST(MixFileParse, EntriesOutsideTheDataAreaGiveNullAndSizeZero) {
    struct Case {
        uint32_t offset;
        int32_t size;
        bool inside;
    };
    // Offset 4 with size 0 sits exactly at the end and is inside; offset 5 is not. In 32 bits
    // 0xFFFFFFFC + 4 wraps to 0, which would pass as in range, and 0x7FFFFFFF + 0x7FFFFFFF gives
    // 0xFFFFFFFE, or -2 when signed.
    const Case cases[] = {
        {0, 4, true},           {3, 1, true},          {4, 0, true},
        {0, 5, false},          {4, 1, false},         {5, 0, false},
        {1, -1, false},         {0, INT32_MIN, false}, {0xFFFFFFFFu, 1, false},
        {0xFFFFFFFCu, 4, false}, {0xFFFFFFFFu, 0, false}, {0x7FFFFFFF, 0x7FFFFFFF, false},
    };
    // Case i becomes entry i of one container, so the same index serves both in the loop below.
    std::vector<std::pair<uint32_t, int32_t>> table;
    for (const Case& c : cases) table.push_back({c.offset, c.size});
    Bytes data = {10, 11, 12, 13};
    Bytes img = MixImage((int)table.size(), table, data);
    MixFile mix;
    InitMixFile(&mix);
    ASSERT_EQ(M_GetMixFile(&mix, img.data(), (int)img.size()), (int)table.size());
    for (size_t i = 0; i < table.size(); i++) {
        const Case& c = cases[i];
        int size = -7;
        void* p = M_GetResFromMixFile(&mix, (int)i, &size);
        if (c.inside) {
            ASSERT_NE(p, nullptr) << c.offset << "," << c.size;
            EXPECT_EQ(size, c.size);
            EXPECT_EQ(memcmp(p, data.data() + c.offset, (size_t)c.size), 0);
        } else {
            EXPECT_EQ(p, nullptr) << c.offset << "," << c.size;
            EXPECT_EQ(size, 0);
        }
        // Serves both branches, since freeing a null pointer does nothing.
        free(p);
    }
    M_CloseMixFile(&mix);
}

// ==================================================================== package files
class MixFileTest : public HalvoranTest {
protected:
    void SetUp() override {
        HalvoranTest::SetUp();
        UsePrivatePackage();
    }
    // A failed ASSERT_TRUE in a helper returns from the helper only; the test is marked failed but
    // runs on.
    void Package(const std::string& name, const Bytes& b) {
        ASSERT_TRUE(PutPackageFile(name, b));
    }
};

TEST_F(MixFileTest, OpenReadsThroughTheSearchPathAndKeepsTheName) {
    Package("res.mix", MixOf({{1, 2}, {3}}));
    MixFile mix;
    InitMixFile(&mix);
    ASSERT_EQ(M_OpenMixFile(&mix, "res.mix"), 2);
    EXPECT_STREQ(mix.name, "res.mix");
    int size = 0;
    EXPECT_EQ(Entry(&mix, 1, &size), (Bytes{3}));
    M_CloseMixFile(&mix);

    // The record keeps at most 47 characters of a long name.
    std::string longName = std::string(56, 'n') + ".mix";
    // The name has 60 characters, and the file is still opened by all of them; only the copy in
    // the record is cut, losing the ".mix".
    Package(longName, MixOf({{7}}));
    InitMixFile(&mix);
    ASSERT_EQ(M_OpenMixFile(&mix, longName.c_str()), 1);
    EXPECT_EQ(std::string(mix.name), longName.substr(0, MIXFILE_NAME_LEN - 1));
    M_CloseMixFile(&mix);

    // This file exists but its header is refused, so the loop covers a failed parse beside failed
    // lookups. In each case the record must not keep the name.
    Package("bad.mix", MixImage(0, {}, {1, 2}));
    for (const char* name : {"missing.mix", "", "bad.mix"}) {
        InitMixFile(&mix);
        EXPECT_EQ(M_OpenMixFile(&mix, name), 0) << name;
        ExpectEmpty(mix);
        EXPECT_STREQ(mix.name, "") << name;
    }
    EXPECT_EQ(M_OpenMixFile(&mix, nullptr), 0);
}

// A package file that is missing or damaged is named on standard error with what is
// wrong, once however often it is read.
TEST_F(MixFileTest, AFaultyFileIsReportedOnceWithWhatIsWrong) {
    // Forgets what was reported before, so that each line expected below is printed afresh.
    ClearLogOnce();
    // An entry of -1 marks a file whose open must fail. The byte positions count from the start of
    // the file: in entry.mix the table ends at 2 + 2 * 8 = 18, so entry 1 at offset 1 with size 4
    // runs from 19 to 23, while the file stops at 20. many.mix is also too short for its table,
    // yet the count is what gets reported.
    struct Case {
        const char* name;
        Bytes bytes;
        int entry;               // the entry read after a good open
        const char* line;
    } cases[] = {
        {"gone.mix", {}, -1, "gone.mix: missing"},
        {"empty.mix", {}, -1, "empty.mix: empty"},
        {"one.mix", {1}, -1, "one.mix: truncated at byte 1 (no entry count)"},
        {"zero.mix", MixImage(0, {}, {1}), -1, "zero.mix: entry count 0 out of range 1..255"},
        {"many.mix", MixImage(300, {}, {}), -1, "many.mix: entry count 300 out of range 1..255"},
        {"table.mix", MixImage(3, {{0, 1}}, {}), -1,
         "table.mix: truncated at byte 10 (its table of 3 entries ends at byte 26)"},
        {"entry.mix", MixImage(2, {{0, 1}, {1, 4}}, {9, 8}), 1,
         "entry.mix: truncated at byte 20 (entry 1 ends at byte 23)"},
        {"negative.mix", MixImage(1, {{0, -5}}, {9}), 0, "negative.mix: entry 0 has a size out of range (-5)"},
    };
    // gone.mix is left unwritten, which sets it apart from empty.mix, a file of 0 bytes.
    for (const Case& c : cases)
        if (strcmp(c.name, "gone.mix") != 0) Package(c.name, c.bytes);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::internal::CaptureStderr();
        // Both passes run under one capture with a new record each, so the memory of what was
        // reported cannot live in the MixFile.
        for (int twice = 0; twice < 2; twice++) {
            MixFile mix;
            InitMixFile(&mix);
            int count = M_OpenMixFile(&mix, c.name);
            EXPECT_EQ(c.entry >= 0, count > 0);
            int size = 7;
            if (count) {
                EXPECT_EQ(nullptr, M_GetResFromMixFile(&mix, c.entry, &size));
            }
            M_CloseMixFile(&mix);
        }
        // Comparing the whole output catches a repeated line as well as a wrong one.
        EXPECT_EQ(std::string("halvoran: ") + c.line + "\n", testing::internal::GetCapturedStderr());
    }

    // A whole file and its good entries say nothing; a group parsed from memory
    // has no file name to report.
    Package("good.mix", MixOf({{1, 2}}));
    testing::internal::CaptureStderr();
    MixFile mix;
    InitMixFile(&mix);
    ASSERT_EQ(1, M_OpenMixFile(&mix, "good.mix"));
    int size = 0;
    free(M_GetResFromMixFile(&mix, 0, &size));
    M_CloseMixFile(&mix);
    // The entry wants 4 bytes and 1 is there, the same damage as in entry.mix, but here it must
    // stay silent.
    Bytes bad = MixImage(1, {{0, 4}}, {1});
    InitMixFile(&mix);
    ASSERT_EQ(1, M_GetMixFile(&mix, bad.data(), (int)bad.size()));
    EXPECT_EQ(nullptr, M_GetResFromMixFile(&mix, 0, &size));
    M_CloseMixFile(&mix);
    EXPECT_EQ("", testing::internal::GetCapturedStderr());
}

TEST_F(MixFileTest, LoadFileCopiesOneEntryIntoAHandle) {
    Package("map.mix", MixOf({{1, 2, 3}, {4, 5, 6, 7, 8}, {}}));
    int handle = 99;
    // Refused requests hand out no handle: the first valid load still gets handle 1.
    for (int index : {3, -1, 2, 1000}) {
        // The 99 shows that a refused load sets the handle to 0 rather than leaving it. Index 2 is
        // an empty entry, which this call refuses although M_GetResFromMixFile accepts a size of
        // 0.
        handle = 99;
        EXPECT_EQ(LoadFileFromMixFile(&handle, "map.mix", index), 0) << index;
        EXPECT_EQ(handle, 0) << index;
    }
    handle = 99;
    EXPECT_EQ(LoadFileFromMixFile(&handle, "nothing.mix", 0), 0);
    EXPECT_EQ(handle, 0);

    // The result is the entry's size in bytes, so 0 can stand for failure.
    ASSERT_EQ(LoadFileFromMixFile(&handle, "map.mix", 1), 5);
    EXPECT_EQ(handle, 1);
    const uint8_t* p = (const uint8_t*)MC_GETDPTR(handle);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Bytes(p, p + 5), (Bytes{4, 5, 6, 7, 8}));
    // The block is released through its handle, not with free on p, and only after the bytes have
    // been compared.
    MC_knlFree(handle);
}
