// Memory handles, file handles and the writable-directory streams.
#include "support/test_support.h"

#include <string.h>
#include <sys/stat.h>

#include "resources/memfile.h"

namespace {

// Runs the handle table and the file calls against real files in the writable directory. The tests
// rely on HalvoranTest giving each one an empty handle table, which is why they can name exact
// handle numbers, and on writableDir for looking at files behind the calls' back.
class MemFileTest : public HalvoranTest {};

TEST_F(MemFileTest, HandlesStartAtOneAndAreReused) {
    int a = MC_knlCalloc(16);
    // A zero-byte request still takes a handle of its own.
    int b = MC_knlCalloc(0);
    EXPECT_EQ(1, a);
    EXPECT_EQ(2, b);
    EXPECT_NE(nullptr, MC_GETDPTR(a));
    EXPECT_EQ(16, wmem[a].size);
    MC_knlFree(a);
    EXPECT_EQ(nullptr, MC_GETDPTR(a));
    // The lowest free handle is given out again, although 2 is still in use.
    EXPECT_EQ(1, MC_knlCalloc(8));
    for (int bad : {0, -1, (int)WMEM_COUNT, 5000}) {
        EXPECT_EQ(nullptr, MC_GETDPTR(bad));
        MC_knlFree(bad);  // ignored
    }
}

TEST_F(MemFileTest, AllHandlesInUse) {
    // Handle 0 is never given out, so the table holds WMEM_COUNT - 1 blocks and 0 can report that
    // it is full.
    for (int i = 1; i < WMEM_COUNT; i++) ASSERT_EQ(i, MC_knlCalloc(1));
    EXPECT_EQ(0, MC_knlCalloc(1));
    FreeWipi();
    EXPECT_EQ(1, MC_knlCalloc(1));
}

TEST_F(MemFileTest, OpenTypes) {
    struct stat st;
    // Types 0 and 2 need an existing file; only type 1 creates one.
    EXPECT_EQ(-1, MC_fsOpen("missing.dat", 2));
    EXPECT_NE(0, stat((writableDir + "missing.dat").c_str(), &st)) << "type 2 creates nothing";
    EXPECT_EQ(-1, MC_fsOpen("missing.dat", 0));

    int h = MC_fsOpen("new.dat", 1);
    ASSERT_GE(h, 0);
    EXPECT_EQ(5, MC_fsWrite(h, "hello", 5));
    EXPECT_EQ(1, MC_fsClose(h));
    EXPECT_EQ(0, MC_fsClose(h));
    EXPECT_EQ(5, M_GetFileSize("new.dat"));
    EXPECT_EQ(1, MC_fsIsExist("new.dat"));

    h = MC_fsOpen("new.dat", 1);  // type 1 truncates
    ASSERT_GE(h, 0);
    MC_fsClose(h);
    EXPECT_EQ(0, M_GetFileSize("new.dat"));
    // A missing file and an empty one both report size 0, so use MC_fsIsExist to tell them apart.
    EXPECT_EQ(0, M_GetFileSize("none.dat"));
}

TEST_F(MemFileTest, TheFilePointerAdvancesByTheRequestedLength) {
    ASSERT_TRUE(WriteFileBytes(writableDir + "five.dat", "abcde", 5));
    int h = MC_fsOpen("five.dat", 0);
    ASSERT_GE(h, 0);
    EXPECT_EQ(0, g_filePointer);
    char buf[16] = {};
    EXPECT_EQ(3, MC_fsRead(h, buf, 3));
    EXPECT_EQ(0, memcmp(buf, "abc", 3));
    EXPECT_EQ(2, MC_fsRead(h, buf, 10));  // at the end: fewer bytes, full advance
    EXPECT_EQ(0, memcmp(buf, "de", 2));
    // 3 + 10 = 13, although the file has only 5 bytes.
    EXPECT_EQ(13, g_filePointer);
    EXPECT_EQ(0, MC_fsRead(h, buf, 4));
    MC_fsClose(h);
}

TEST_F(MemFileTest, NamesStayInTheWritableDirectory) {
    // Parent paths, subdirectories, absolute paths and the empty name are all refused, even when
    // opening to create.
    for (const char* bad : {"../escape.dat", "sub/x.dat", "/tmp/x.dat", ""}) {
        EXPECT_EQ(-1, MC_fsOpen(bad, 1)) << bad;
        EXPECT_EQ(nullptr, M_OpenFile(bad, "w")) << bad;
        EXPECT_EQ(0, IsFile(bad)) << bad;
    }
    ASSERT_TRUE(WriteFileBytes(writableDir + "gone.dat", "x", 1));
    M_FileDel("gone.dat");
    EXPECT_EQ(0, IsFile("gone.dat"));
}

TEST_F(MemFileTest, NoCompressorIsBuiltIn) {
    int n = 7;
    EXPECT_EQ(nullptr, M_Compress2("abc", 3, &n));
    EXPECT_EQ(nullptr, M_Decompress2("abc", 3, 10));
}

}  // namespace
