// strings_test.cpp - the strings file: its grammar read from package files, the
// lookup (first key wins, exact bytes, odd last key, a full table), missing and
// empty files, checked format translation and filling, the list of missed keys,
// and a package strings file translating what the title screen draws.
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/scenario.h"

#include "engine/engine.h"
#include "host/host.h"
#include "host/screens.h"
#include "resources/strings.h"

namespace {

// The iterator pair copies by length, not up to a terminator, so NUL bytes inside a test string
// reach the file.
std::vector<unsigned char> FileOf(const std::string& s) { return std::vector<unsigned char>(s.begin(), s.end()); }

// Load fills the game's global string table, and Texts and Misses copy that table and the miss
// list into vectors, so one EXPECT_EQ checks contents, order and count together.
class StringsTest : public HalvoranTest {
protected:
    void SetUp() override {
        HalvoranTest::SetUp();
        UsePrivatePackage();
    }
    // Writes the file and loads it as the game does.
    void Load(const std::string& bytes, const char* name = "Localizable_english.txt") {
        // A failed ASSERT here leaves only Load, not the test that called it, so the checks after
        // the call still run against whatever table is there.
        ASSERT_TRUE(PutPackageFile(name, FileOf(bytes)));
        ASSERT_EQ(1, M_OpenLocalString(name));
    }
    // A null slot becomes the text "<null>", because building a std::string from a null pointer is
    // undefined. Each text is read as a C string, so anything after a stored zero byte does not
    // show.
    static std::vector<std::string> Texts() {
        std::vector<std::string> out;
        for (int i = 0; i < g_localTextNum; i++) out.push_back(g_localString[i] ? g_localString[i] : "<null>");
        return out;
    }
    static std::vector<std::string> Misses() {
        std::vector<std::string> out;
        for (int i = 0; i < GetLocalMissCount(); i++) out.push_back(GetLocalMiss(i));
        return out;
    }
};

// ------------------------------------------------------------------ the grammar
TEST_F(StringsTest, TheFileGrammarStoresTheTextsBetweenQuotes) {
    // 5120 is where the writing position returns to the start of the text. 5119 bytes stay whole,
    // 5120 leave an empty text, and 5125 leave the last 5. With "a", a backslash t and 5120 z, the
    // first two take places 0 and 1, 5118 z reach the wrap, and the other two overwrite the start,
    // giving "zz".
    const std::string a5120(5120, 'a');
    // The NUL case passes its length, 12, because a std::string made from the bare literal would
    // stop at its first byte. A text counts only once its closing quote is read, so the unclosed
    // ones at the end of a file add nothing.
    struct Case {
        const char* what;
        std::string file;
        std::vector<std::string> texts;
    } cases[] = {
        {"key = value;", "\"Start\" = \"Go\";\n", {"Start", "Go"}},
        {"backslash n", "\"a\\nb\"", {"a\nb"}},
        {"backslash t ends the text", "\"a\\tb\"", {"a"}},
        {"backslash quote does not close", "\"a\\\"b\" \"c\"", {"a", "c"}},
        {"a caret is kept", "\"x^y\"", {"x^y"}},
        {"UTF-8 carried through", "\"Start\"=\"\xEC\x8B\x9C\xEC\x9E\x91\" \"Gold\"=\"\xE3\x82\xB4\xE3\x83\xBC\xE3\x83\xAB\xE3\x83\x89\"",
         {"Start", "\xEC\x8B\x9C\xEC\x9E\x91", "Gold", "\xE3\x82\xB4\xE3\x83\xBC\xE3\x83\xAB\xE3\x83\x89"}},
        {"comments and line breaks outside", "// menu\r\n\"k\" /* = */ \"v\"\n;;", {"k", "v"}},
        {"empty texts", "\"\" \"x\" \"\"", {"", "x", ""}},
        {"the file ends inside a text", "\"k\" \"v\" \"dangling", {"k", "v"}},
        {"the file ends after a backslash", "\"k\" \"v\\", {"k"}},
        {"NUL bytes inside and outside", std::string("\0\"ab\0cd\"\0\"e\"", 12), {"ab", "e"}},
        {"no quotes at all", "Start = Go;", {}},
        {"5119 bytes kept", "\"" + std::string(5119, 'a') + "\"", {std::string(5119, 'a')}},
        {"5120 bytes stored empty", "\"" + a5120 + "\" \"next\"", {"", "next"}},
        {"5125 bytes keep the last 5", "\"" + a5120 + "bcdef\"", {"bcdef"}},
        {"an escape takes one place", "\"" + std::string(5119, 'a') + "\\nxy\"", {"xy"}},
        {"a zero before the wrap is overwritten", "\"a\\t" + std::string(5120, 'z') + "\"", {"zz"}},
        {"two wraps keep the rest", "\"" + a5120 + a5120 + "xyz\"", {"xyz"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load(c.file);
        EXPECT_EQ(1, g_isLocalText);
        EXPECT_EQ(c.texts, Texts());
    }
}

// ------------------------------------------------------------------ lookup
TEST_F(StringsTest, TheFirstExactKeyWinsAndAnOddLastKeyIsNeverMatched) {
    // Nine texts make four pairs and a leftover: Start to Go, Start to Later, Gold to Or, Go to
    // Back, then Lonely. Texts at even positions from 0 are keys and the one after each is its
    // value.
    Load("\"Start\" \"Go\" \"Start\" \"Later\" \"Gold\" \"Or\" \"Go\" \"Back\" \"Lonely\"");
    struct Case {
        const char* text;
        const char* shown;
    } cases[] = {
        {"Start", "Go"},             // the first of two equal keys
        {"start", "start"},          // case-sensitive
        {"Start ", "Start "},        // byte for byte
        {"Star", "Star"},            // a prefix is no key
        {"Gold", "Or"},
        {"Go", "Back"},              // a value is no key, but "Go" is also a key here
        {"Or", "Or"},
        {"Later", "Later"},
        {"Lonely", "Lonely"},        // the odd last key has no value
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_STREQ(c.shown, GetLocalString(c.text));
    }
    const char* own = "Lonely";
    // EXPECT_EQ on two char pointers compares addresses, so this demands the caller's own pointer
    // back, where EXPECT_STREQ above would accept an equal copy.
    EXPECT_EQ(own, GetLocalString(own)) << "a text without an entry is returned itself";
    EXPECT_STREQ("", GetLocalString(nullptr));
}

TEST_F(StringsTest, BeforeLoadingEveryTextIsItsOwnTranslation) {
    // The file is in the package but is not opened in this test, so a lookup that answered "Go"
    // would mean that the table was filled without M_OpenLocalString.
    ASSERT_TRUE(PutPackageFile("Localizable_english.txt", FileOf("\"Start\" \"Go\"")));
    const char* text = "Start";
    EXPECT_EQ(text, GetLocalString(text));
    EXPECT_EQ(0, M_OpenLocalString(""));
    EXPECT_EQ(0, M_OpenLocalString(nullptr));
    EXPECT_EQ(0, g_isLocalText) << "an empty name loads nothing";
    EXPECT_EQ(text, GetLocalString(text));
    // "Start" was looked up twice above without a table. Misses count only while one is loaded,
    // even an empty one.
    EXPECT_EQ(0, GetLocalMissCount()) << "nothing is missed before a table is loaded";
}

TEST_F(StringsTest, MissingAndEmptyFilesLoadAnEmptyTable) {
    // This file exists with no bytes, while the Japanese one is not written at all. Both must give
    // the same state: loaded, no texts, and the name remembered.
    ASSERT_TRUE(PutPackageFile("Localizable_korean.txt", {}));
    for (const char* name : {"Localizable_japan.txt", "Localizable_korean.txt", "../escape.txt"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(1, M_OpenLocalString(name));
        EXPECT_EQ(1, g_isLocalText);
        EXPECT_EQ(0, g_localTextNum);
        EXPECT_STREQ(name, GetLocalStringFile());
        EXPECT_STREQ("Start", GetLocalString("Start"));
    }
}

// What is wrong with a strings file is reported once per file; a whole one says nothing.
TEST_F(StringsTest, AFaultyFileIsReportedOnceWithWhatIsWrong) {
    ClearLogOnce();
    // The expected numbers follow from the bytes. In c.txt the first line takes 16 bytes and the
    // rest 12, so byte 28 is the end of the file, not the place of the open quote. In d.txt Start,
    // Go and Menu make 3 texts, an odd count.
    struct Case {
        const char* name;
        const char* bytes;       // null: no such file
        const char* line;        // null: nothing to report
    } cases[] = {
        {"a.txt", nullptr, "a.txt: missing"},
        {"b.txt", "", "b.txt: empty"},
        {"c.txt", "\"Start\" = \"Go\";\n\"Menu\" = \"Me", "c.txt: truncated at byte 28 (a text is not closed)"},
        {"d.txt", "\"Start\" = \"Go\";\n\"Menu\";", "d.txt: damaged (3 texts: the last key has no text)"},
        {"e.txt", "\"Start\" = \"Go\";\n", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.bytes) {
            ASSERT_TRUE(PutPackageFile(c.name, FileOf(c.bytes)));
        }
        // The capture spans both loads, so a report repeated by the second one would double the
        // line and fail the comparison.
        testing::internal::CaptureStderr();
        M_OpenLocalString(c.name);
        M_OpenLocalString(c.name);
        EXPECT_EQ(c.line ? std::string("halvoran: ") + c.line + "\n" : std::string(),
                  testing::internal::GetCapturedStderr());
        // Files c, d and e all hold the whole pair Start and Go, so it translates despite a later
        // fault. Files a and b give no texts, so the key comes back.
        EXPECT_STREQ(c.name[0] >= 'c' ? "Go" : "Start", GetLocalString("Start")) << "what is whole is used";
    }
}

TEST_F(StringsTest, TextsBeyondTheTableAreDropped) {
    std::string file;
    // This writes ten pairs more than fit. A pair takes two slots, so the literal keys below rest
    // on a table of 1024: pair 511 fills the last two slots and pair 512 is the first one dropped.
    for (int i = 0; i < LOCAL_TEXT_SLOTS / 2 + 10; i++)
        file += "\"k" + std::to_string(i) + "\" = \"v" + std::to_string(i) + "\";\n";
    Load(file);
    EXPECT_EQ(LOCAL_TEXT_SLOTS, g_localTextNum);
    EXPECT_STREQ("v0", GetLocalString("k0"));
    EXPECT_STREQ("v511", GetLocalString("k511"));
    EXPECT_STREQ("k512", GetLocalString("k512"));
}

// A reload replaces the table: the old texts go, the new ones answer.
TEST_F(StringsTest, AReloadReplacesTheTable) {
    Load("\"Start\" \"Go\" \"Gold\" \"Or\"");
    EXPECT_STREQ("Go", GetLocalString("Start"));
    // This puts a miss in the list before the reload, so that the last check can tell a cleared
    // list from one that was empty all along.
    GetLocalString("Missing");
    Load("\"Start\" \"Los\"", "Localizable_japan.txt");
    EXPECT_EQ(2, g_localTextNum);
    EXPECT_STREQ("Los", GetLocalString("Start"));
    EXPECT_STREQ("Gold", GetLocalString("Gold"));
    EXPECT_EQ(std::vector<std::string>{"Gold"}, Misses()) << "a load forgets the earlier misses";
}

TEST_F(StringsTest, TextCmpTestsAPrefix) {
    struct Case {
        const char* prefix;
        const char* text;
        int result;
    } cases[] = {{"Sta", "Start", 1}, {"Start", "Start", 1}, {"Start", "Sta", 0}, {"", "x", 1},
                 {"start", "Start", 0}, {nullptr, "x", 0}, {"x", nullptr, 0}};
    for (const Case& c : cases) EXPECT_EQ(c.result, textCmp(c.prefix, c.text)) << (c.prefix ? c.prefix : "null");
}

// ------------------------------------------------------------------ formats
// A translated format is used only when it asks for the key's own arguments.
TEST_F(StringsTest, AFormatIsTranslatedOnlyWithTheKeysConversions) {
    // The conversions must agree in kind, number and order. A doubled percent sign asks for no
    // argument, so "100%% %d" still matches "Gold %d". A key with %x is refused even when its
    // translation has the same %x.
    struct Case {
        const char* key;
        const char* translation;
        bool used;
    } cases[] = {
        {"Gold %d", "%d Gold", true},
        {"Gold %d", "%s%s%n", false},
        {"Gold %d", "%d %d", false},
        {"Gold %d", "%s", false},
        {"Gold %d", "Gold", false},
        {"Gold %d", "100%% %d", true},
        {"%s Lv %d", "Lv %d %s", false},   // the order counts
        {"%s Lv %d", "%s: Lv %d", true},
        {"Lv %x", "Niveau %x", false},     // a key with other conversions draws as it is
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " -> " + c.translation);
        // Key and translation go between quotes unescaped, so a new case must not contain a quote
        // or a backslash.
        Load("\"" + std::string(c.key) + "\" \"" + c.translation + "\"");
        EXPECT_STREQ(c.used ? c.translation : c.key, GetLocalFormat(c.key));
    }
    Load("");
    EXPECT_STREQ("Gold %d", GetLocalFormat("Gold %d")) << "no translation";
    EXPECT_STREQ("", GetLocalFormat(nullptr));
}

TEST_F(StringsTest, FillFormatFillsWhatItHasAndCutsToSize) {
    const int values[] = {7, -3};
    // The size includes the terminator: "Gold 7" needs 7 bytes, and with 6 it is cut to "Gold ". A
    // cut may fall inside a number, as 7 and -3 in 3 bytes give "7-". A null name fills %s with
    // nothing.
    struct Case {
        const char* format;
        int count, size;
        const char* name;
        const char* out;
    } cases[] = {
        {"Gold %d", 1, 64, nullptr, "Gold 7"},
        {"%d / %d", 2, 64, nullptr, "7 / -3"},
        {"%d / %d", 1, 64, nullptr, "7 / %d"},      // no value left: kept as it is
        {"%s Lv %d", 1, 64, "Ares", "Ares Lv 7"},
        {"%s!", 0, 64, nullptr, "!"},
        {"100%% %d", 1, 64, nullptr, "100% 7"},
        {"Gold %d", 1, 7, nullptr, "Gold 7"},
        {"Gold %d", 2, 6, nullptr, "Gold "},
        {"%d%d%d", 2, 3, nullptr, "7-"},
        {"%", 0, 64, nullptr, "%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        char out[64];
        // Filling with X keeps a chance zero byte from passing for the terminator that FillFormat
        // must write.
        memset(out, 'X', sizeof out);
        FillFormat(out, c.size, c.format, values, c.count, c.name);
        EXPECT_STREQ(c.out, out);
    }
    // One byte has room for the terminator alone, so the X must turn into zero.
    char none[1] = {'X'};
    FillFormat(none, 1, "Gold %d", values, 1, nullptr);
    EXPECT_EQ(0, none[0]);
    FillFormat(nullptr, 8, "Gold", values, 0, nullptr);
}

// ------------------------------------------------------------------ missed keys
TEST_F(StringsTest, MissedKeysAreListedOnceInTheirOrder) {
    Load("\"Start\" \"Go\"");
    // Start is found, the second Gold is already listed and the empty text is not recorded, which
    // leaves Gold, "Lv %d" and Back. GetLocalFormat then adds its key to the same list.
    for (const char* t : {"Start", "Gold", "Lv %d", "Gold", "", "Start", "Back"}) GetLocalString(t);
    GetLocalFormat("Gold %d");
    EXPECT_EQ((std::vector<std::string>{"Gold", "Lv %d", "Back", "Gold %d"}), Misses());
    EXPECT_EQ(nullptr, GetLocalMiss(-1));
    EXPECT_EQ(nullptr, GetLocalMiss(4));

    std::string longKey(300, 'k');
    GetLocalString(longKey.c_str());
    // Both keys shorten to the same LOCAL_MISS_BYTES - 1 characters, so the search for a known
    // miss must compare the shortened form, or this would become a sixth entry.
    GetLocalString((longKey + "tail").c_str());  // the same once cut
    ASSERT_EQ(5, GetLocalMissCount());
    EXPECT_EQ(std::string(LOCAL_MISS_BYTES - 1, 'k'), GetLocalMiss(4));
    ClearLocalMiss();
    EXPECT_EQ(0, GetLocalMissCount());
}

TEST_F(StringsTest, AFullMissListCountsWhatItDrops) {
    Load("");
    // Each key is a temporary string that dies after the call, so the list must hold its own copy
    // for the last check to read "text 0".
    for (int i = 0; i < LOCAL_MISS_SLOTS + 5; i++) GetLocalString(("text " + std::to_string(i)).c_str());
    GetLocalString("text 0");    // remembered: not dropped again
    EXPECT_EQ(LOCAL_MISS_SLOTS, GetLocalMissCount());
    EXPECT_EQ(5, GetLocalMissDropped());
    EXPECT_STREQ("text 0", GetLocalMiss(0));
}

// ------------------------------------------------------------------ through the game
// The agreement's and the title's texts, drawn through the strings file the
// language chose.
TEST_F(StringsTest, APackageStringsFileTranslatesWhatTheTitleDraws) {
    ASSERT_TRUE(MakeOverlayPackage(writableDir + "overlay",
                                   {{"Localizable_english.txt",
                                     FileOf("\"Your progress is saved on this device.\" = \"Saved h\xC3\xA4re.\";\n"
                                            "\"_Agree\" = \"Agree?\";")}}));
    StartGame();
    EXPECT_STREQ("Localizable_english.txt", GetLocalStringFile());
    std::vector<std::string> shown;
    auto has = [&](const char* t) { return std::find(shown.begin(), shown.end(), t) != shown.end(); };
    // The label texts are copied at the moment of the call, so look must run again after further
    // frames before has is asked.
    auto look = [&]() {
        shown.clear();
        for (const EngLabel& l : Labels()) shown.push_back(l.text ? l.text : "");
    };
    // The loop stops as soon as the agreement step is set, and the limit of 300 frames ends it if
    // that never happens. The extra frame after it runs with the step already in place.
    for (int i = 0; i < 300 && g.stateStep != LOGO_STEP_AGREE; i++) Frames(1);
    Frames(1);
    look();
    EXPECT_TRUE(has("Agree?"));
    EXPECT_FALSE(has("_Agree"));
    ASSERT_TRUE(RunToTitle(300));
    Frames(3);
    look();
    // A hex escape takes in every hex digit that follows. Here the r ends it, but a text going on
    // with a digit or a letter from a to f would need the literal split.
    EXPECT_TRUE(has("Saved h\xC3\xA4re."));
    EXPECT_FALSE(has("Your progress is saved on this device."));
}

}  // namespace
