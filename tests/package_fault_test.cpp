// package_fault_test.cpp - damaged package files: each is named once on standard
// error with what is wrong, and the game plays on through its screens and a battle
// with empty pictures and untranslated texts.
#include "support/scenario.h"

#include <stdlib.h>
#include <string.h>

#include <string>

#include "host/host.h"
#include "host/screens.h"
#include "resources/motfile.h"
#include "resources/strings.h"

namespace {

// The current package's file, cut to its first `keep` bytes.
Bytes PackageFileCut(const char* name, int keep) {
    int size = 0;
    unsigned char* data = EngGetFileData(name, &size);
    Bytes b;
    if (data) b.assign(data, data + (size < keep ? size : keep));
    free(data);
    return b;
}

int Occurrences(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) n++;
    return n;
}

class PackageFaultTest : public HalvoranTest {
protected:
    void SetUp() override {
        HalvoranTest::SetUp();
        ClearLogOnce();
    }
};

TEST_F(PackageFaultTest, DamagedFilesAreNamedOnceAndTheGamePlaysOn) {
    // play.mot keeps its entry count and part of its table; menu.mot is empty;
    // iconui.mot is gone.
    Bytes play = PackageFileCut("play.mot", 10);
    ASSERT_EQ(10u, play.size());
    // The strings file ends three bytes into a text (after its opening quote).
    Bytes strings = PackageFileCut("Localizable_english.txt", 1 << 20);
    size_t cut = 0;
    for (size_t i = 0, quotes = 0; i < strings.size() && !cut; i++)
        if (strings[i] == '"' && ++quotes % 2 == 1 && i >= 2000) cut = i + 4;
    ASSERT_GT(cut, 0u);
    strings.resize(cut);
    std::string stringsCut = "Localizable_english.txt: truncated at byte " + std::to_string(cut) +
                             " (a text is not closed)";
    std::string root = writableDir + "pkg";
    ASSERT_TRUE(MakeOverlayPackage(root, {{"play.mot", play},
                                          {"Localizable_english.txt", strings},
                                          {"menu.mot", Bytes()}}));
    ASSERT_EQ(0, unlink((root + "/resources-small/iconui.mot").c_str()));

    testing::internal::CaptureStderr();
    StartGame();
    ASSERT_TRUE(RunToTitle());
    LoadCommonSheets();  // a second load of the same files is not reported again
    M_OpenLocalString("Localizable_english.txt");
    EnterStage(1);
    Frames(80);
    std::string log = testing::internal::GetCapturedStderr();

    EXPECT_EQ(GS_PLAY, g.gameState) << log;
    int count = 0;
    for (const std::string& line : {std::string("play.mot: truncated at byte 10 (its table of 5 entries"), stringsCut,
                                    std::string("menu.mot: empty"), std::string("iconui.mot: missing")}) {
        EXPECT_EQ(1, Occurrences(log, line)) << line << "\n" << log;
        count++;
    }
    EXPECT_EQ(count, Occurrences(log, "halvoran: ")) << "nothing else is reported:\n" << log;
    EXPECT_EQ(0, imgPlay[0].texture) << "the damaged sheet's pictures stay empty";
}

}  // namespace
