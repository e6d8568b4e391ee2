// content_strings_test.cpp - the generated strings files by the file grammar and
// through the game's own loader: the four files by language, one key set, a text
// for every key that keeps the key's conversions, the Korean and Japanese scripts,
// the keys of the game's own tables; and the generator refusing texts the files
// cannot carry.
#include <ctype.h>
#include <string.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "battle/item.h"
#include "battle/magic.h"
#include "battle/tower.h"
#include "resources/strings.h"
#include "support/content_gen.h"
#include "support/test_support.h"

namespace {

const char* const kFiles[] = {"Localizable_english.txt", "Localizable_korean.txt", "Localizable_korean_google.txt",
                              "Localizable_japan.txt"};

// One file as the game reads it: texts in file order (key, value, key, ...).
struct Parsed {
    std::vector<std::string> texts;
    int cut = 0;  // texts ended early by a backslash other than a line break
};

// The file grammar: outside quotes every byte is ignored; a double quote opens and
// the next one closes a text; inside, backslash-n is a line break and a backslash
// with any other byte ends the stored text there.
Parsed ParseStrings(const std::vector<unsigned char>& bytes) {
    Parsed p;
    std::string text;
    int inside = 0, ended = 0;
    for (size_t i = 0; i < bytes.size(); i++) {
        char c = (char)bytes[i];
        if (!inside) {
            if (c == '"') inside = 1;
            continue;
        }
        if (c == '"') {
            p.texts.push_back(text);
            text.clear();
            inside = ended = 0;
        } else if (c == '\\' && i + 1 < bytes.size()) {
            i++;
            if (bytes[i] == 'n' && !ended) {
                text += '\n';
            } else if (bytes[i] != 'n') {
                if (!ended) p.cut++;
                ended = 1;
            }
        } else if (!ended) {
            text += c;
        }
    }
    return p;
}

// The conversions of a format in order ("%d", "%02d", "%s"); "%%" is no conversion.
std::vector<std::string> Conversions(const std::string& t) {
    std::vector<std::string> out;
    for (size_t i = 0; i < t.size(); i++) {
        if (t[i] != '%') continue;
        size_t j = i + 1;
        if (j < t.size() && t[j] == '%') {
            i = j;
            continue;
        }
        while (j < t.size() && strchr("-+ #0123456789.", t[j])) j++;
        out.push_back(t.substr(i, j + 1 - i));
        i = j;
    }
    return out;
}

// Decodes UTF-8 (the files are checked to be well formed by the generator) and
// counts the code points in [lo, hi].
int CountIn(const std::string& s, unsigned lo, unsigned hi) {
    int n = 0;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = (unsigned char)s[i];
        int more = c >= 0xf0 ? 3 : c >= 0xe0 ? 2 : c >= 0xc0 ? 1 : 0;
        unsigned cp = more ? c & (0x3f >> more) : c;
        for (int k = 1; k <= more && i + k < s.size(); k++) cp = cp << 6 | ((unsigned char)s[i + k] & 0x3f);
        if (cp >= lo && cp <= hi) n++;
        i += more + 1;
    }
    return n;
}
int HasHangul(const std::string& s) { return CountIn(s, 0xac00, 0xd7a3) > 0; }
int HasKanaOrKanji(const std::string& s) {
    return CountIn(s, 0x3040, 0x30ff) + CountIn(s, 0x4e00, 0x9fff) > 0;
}

std::string PackagePath(const char* name) {
    char path[ENG_PATH_MAX];
    if (!EngFullPathForFile(name, path, sizeof path)) return "";
    return path;
}

}  // namespace

class ContentStrings : public HalvoranTest {
protected:
    void SetUp() override {
        HalvoranTest::SetUp();
        for (const char* f : kFiles) {
            std::string path = PackagePath(f);
            ASSERT_FALSE(path.empty()) << f << " is not in the package";
            Parsed p = ParseStrings(ReadFileBytes(path));
            ASSERT_EQ(p.texts.size() % 2, 0u) << f << ": a key without a value";
            for (size_t k = 0; k + 1 < p.texts.size(); k += 2) pairs[f].push_back({p.texts[k], p.texts[k + 1]});
            cuts[f] = p.cut;
        }
    }
    // Every file's pairs in file order.
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> pairs;
    std::map<std::string, int> cuts;

    std::map<std::string, std::string> Table(const char* file) {
        std::map<std::string, std::string> t;
        for (const auto& kv : pairs[file]) t.insert(kv);
        return t;
    }
};

// ==================================================================== the files
TEST_F(ContentStrings, FourFilesHoldOneKeySetWithATextForEveryKey) {
    const auto& english = pairs["Localizable_english.txt"];
    ASSERT_GT(english.size(), 250u);
    for (const char* f : kFiles) {
        const auto& p = pairs[f];
        EXPECT_EQ(cuts[f], 0) << f << ": a text cut by a backslash";
        EXPECT_LE(p.size(), 512u) << f << ": the game keeps 512 pairs";
        ASSERT_EQ(p.size(), english.size()) << f;
        std::map<std::string, int> seen;
        for (size_t i = 0; i < p.size(); i++) {
            const std::string& key = p[i].first;
            const std::string& text = p[i].second;
            EXPECT_EQ(key, english[i].first) << f << " pair " << i << ": keys in the English order";
            EXPECT_EQ(seen[key]++, 0) << f << ": \"" << key << "\" twice (the second never matches)";
            EXPECT_FALSE(text.empty()) << f << ": \"" << key << "\"";
            EXPECT_LT(text.size(), 5120u) << f << ": \"" << key << "\"";
            EXPECT_EQ(Conversions(text), Conversions(key)) << f << ": \"" << key << "\" -> \"" << text << "\"";
        }
    }
    EXPECT_EQ(pairs["Localizable_korean.txt"], pairs["Localizable_korean_google.txt"]) << "the two Korean markets";
}

// The English file shows most keys as they stand and the table keys as English
// prose; a line break in a key reaches the game as a line break.
TEST_F(ContentStrings, EnglishTextsAreTheKeysButForTheTableKeys) {
    std::map<std::string, std::string> en = Table("Localizable_english.txt");
    EXPECT_EQ(en["Troop0"], "Light archers who shoot from behind the line.");
    EXPECT_EQ(en["Enemy name 0"], "Skeleton Recruit");
    EXPECT_EQ(en["Start"], "Start");
    EXPECT_EQ(en["Get Fortune!!\nValue 50 Gold."], "Get Fortune!!\nValue 50 Gold.");
    EXPECT_EQ(en.count("Get Fortune!!\\nValue 50 Gold."), 0u);
    for (const auto& kv : en) {
        const std::string& k = kv.first;
        int tableKey = (k.compare(0, 5, "Troop") == 0 && k.size() > 5 && isdigit((unsigned char)k[5])) ||
                       k.compare(0, 6, "Enemy ") == 0 || k == "_Agree";
        if (tableKey) {
            EXPECT_NE(kv.second, k) << "a table key shown as itself";
        }
    }
}

// Korean texts are Hangul and Japanese texts kana and kanji: every text with a
// word of three or more Latin letters beyond the unit marks is translated.
TEST_F(ContentStrings, KoreanAndJapaneseTextsAreInTheirScripts) {
    struct Lang {
        const char* file;
        int (*own)(const std::string&);
        int (*other)(const std::string&);
    };
    const Lang kLangs[] = {{"Localizable_korean.txt", HasHangul, HasKanaOrKanji},
                           {"Localizable_japan.txt", HasKanaOrKanji, HasHangul}};
    for (const Lang& l : kLangs) {
        int translated = 0;
        for (const auto& kv : pairs[l.file]) {
            EXPECT_FALSE(l.other(kv.second)) << l.file << ": \"" << kv.second << "\"";
            std::string words = kv.second;
            for (const char* mark : {"ATT", "HP", "SP", "Lv", "OK"})
                for (size_t at; (at = words.find(mark)) != std::string::npos;) words.replace(at, strlen(mark), " ");
            int latinRun = 0, longest = 0;
            for (char c : words) {
                latinRun = isalpha((unsigned char)c) ? latinRun + 1 : 0;
                longest = std::max(longest, latinRun);
            }
            EXPECT_LT(longest, 3) << l.file << ": \"" << kv.first << "\" left in English: \"" << kv.second << "\"";
            translated += l.own(kv.second);
        }
        EXPECT_GT(translated, (int)pairs[l.file].size() * 9 / 10) << l.file;
    }
}

// The game's own loader reads each file into its table, and every key looks up its
// text.
TEST_F(ContentStrings, TheGameLooksUpEveryKeyInEachFile) {
    for (const char* f : kFiles) {
        ASSERT_EQ(M_OpenLocalString(f), 1) << f;
        EXPECT_EQ(g_localTextNum, (int32_t)(2 * pairs[f].size())) << f;
        for (const auto& kv : pairs[f]) EXPECT_STREQ(GetLocalString(kv.first.c_str()), kv.second.c_str()) << f;
    }
    EXPECT_STREQ(GetLocalString("Start"), "スタート") << "the last file read, Japanese";
}

// ==================================================================== the game's keys
// Every key the game's own tables pass to the drawing calls has a text.
TEST_F(ContentStrings, EveryKeyOfTheGameTablesHasAText) {
    std::vector<std::string> keys;
    for (int row = 0; row < ITEM_ROWS; row++)
        if (g_dbItem[row].info[0]) keys.push_back(g_dbItem[row].info);
    for (int kind = 0; kind < TOWER_KINDS; kind++)
        if (GetTowerDBName(kind)[0]) keys.push_back(GetTowerDBName(kind));
    for (int s = 0; s < 16; s++)
        for (const char* k : {GetChamSkillName(s), GetChamSkillDesc(s), GetChamSkillNext(s)}) {
            EXPECT_NE(k[0], 0) << "champion skill " << s;
            keys.push_back(k);
        }
    for (const char* k : {"Defense Object", "Attack Object", "Champion Object", "Touch Screen!", "Touch the screen.",
                          "Instant resurrection costs 200 Gold. Resurrect?", "Do you want to restart this stage?",
                          "Do you want to exit this stage?", "OK", "Back", "Start", "Buy", "Use",
                          "Close", "Open", "Shop", "Locked", "Give up", "New record!", "Call Hero %s.", "None",
                          "You must first upgrade %s to level %d.", "[Tap the screen]", "_Agree"})
        keys.push_back(k);
    for (const char* f : kFiles) {
        std::map<std::string, std::string> t = Table(f);
        for (const std::string& k : keys) EXPECT_EQ(t.count(k), 1u) << f << ": \"" << k << "\" has no text";
    }
}

// ==================================================================== the generator's checks
// The generator refuses what the strings files cannot carry or the game cannot
// fill: a double quote, a backslash other than a line break, a key one language
// lacks or an extra one, a translation whose conversions differ from its key's.
TEST_F(ContentStrings, GeneratorRefusesTextsTheFilesCannotCarry) {
    if (GeneratorPath().empty()) GTEST_SKIP() << "no generator in the build";
    const DataChange kChanges[] = {
        {"strings_ko.txt", "Back\t뒤로\n", "Back\t\"뒤로\"\n", "double quote"},
        {"strings_ja.txt", "Back\t戻る\n", "Back\t戻\\tる\n", "the only escape is \\n"},
        {"strings_ja.txt", "Back\t戻る\n", "", "\"Back\" has no text in strings_ja.txt"},
        {"strings_ko.txt", "Back\t뒤로\n", "Back\t뒤로\nBackk\t뒤로\n", "\"Backk\" is no key of strings_en.txt"},
        {"strings_ko.txt", "Stage %d\t스테이지 %d\n", "Stage %d\t스테이지\n", "conversions (none) are not its key's (%d)"},
        {"strings_ja.txt", "Call Hero %s.\t英雄%sを召喚。\n", "Call Hero %s.\t英雄%dを召喚。\n",
         "conversions (%d) are not its key's (%s)"},
        {"strings_ko.txt", "%s level %d\t%s 레벨 %d\n", "%s level %d\t레벨 %d %s\n",
         "conversions (%d %s) are not its key's (%s %d)"},
        {"strings_en.txt", "Start\tStart\n", "Start\tStart 100%\n", "starts no conversion"},
    };
    for (const DataChange& c : kChanges) ExpectGeneratorRefuses(writableDir, c);
}
