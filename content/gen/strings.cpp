// strings.cpp - the strings files of the package: one per language, every text the
// game draws keyed by the English text the code passes to its drawing calls. Data
// files, one per language (strings_en.txt gives the keys and their English texts):
//
//   KEY<TAB>TEXT, one a line ('#' starts a comment line); a backslash-n is a line
//   break, in the key as in the text.
//
// The package file is what the game's parser reads: "key" = "text"; one pair a
// line, in the order of the English file. That parser has no way to carry a double
// quote, cuts a text at any backslash but the line break and keeps 512 pairs of at
// most 5119 bytes each, so the checks refuse anything else; a translated format
// keeps the conversions of its key, in order, as the game fills it with the
// key's arguments.
#include <stdio.h>
#include <string.h>

#include <fstream>
#include <set>

#include "gen/gen.h"
#include "gen/textdata.h"
#include "writer/mixwriter.h"

namespace {

enum { STRINGS_PAIRS_MAX = 512, STRINGS_TEXT_MAX = 5119 };

// The conversions of a format in order ("%d", "%02d", "%s"), "%%" skipped; 0 when
// a '%' starts no conversion.
int Conversions(const std::string& t, std::vector<std::string>* out) {
    out->clear();
    for (size_t i = 0; i < t.size(); i++) {
        if (t[i] != '%') continue;
        if (i + 1 < t.size() && t[i + 1] == '%') {
            i++;
            continue;
        }
        size_t j = i + 1;
        while (j < t.size() && strchr("-+ #0123456789.hlLjzt", t[j])) j++;
        if (j >= t.size() || !strchr("diouxXeEfgGcsp", t[j])) return 0;
        out->push_back(t.substr(i, j + 1 - i));
        i = j;
    }
    return 1;
}

std::string ConversionList(const std::vector<std::string>& c) {
    std::string s;
    for (const std::string& x : c) s += (s.empty() ? "" : " ") + x;
    return s.empty() ? "none" : s;
}

// 1 when the game's parser stores the text as written: valid UTF-8, no control
// byte, no double quote, no backslash but in a line break, and short enough.
int TextFits(const std::string& list, int line, const char* role, const std::string& t) {
    std::string r = role;
    if (t.empty()) return DataFail(list, line, "empty " + r);
    if (t.size() > STRINGS_TEXT_MAX) return DataFail(list, line, r + " longer than 5119 bytes");
    for (size_t i = 0; i < t.size(); i++) {
        unsigned char c = (unsigned char)t[i];
        if (c == '"') return DataFail(list, line, r + " holds a double quote, which the strings file cannot carry");
        if (c == '\\' && (i + 1 >= t.size() || t[i + 1] != 'n'))
            return DataFail(list, line, r + " holds a backslash: the only escape is \\n (a line break)");
        if (c < 0x20 || c == 0x7f) return DataFail(list, line, r + " holds a control byte (write a line break as \\n)");
        if (c < 0x80) continue;
        int more = c >= 0xf5 ? -1 : c >= 0xf0 ? 3 : c >= 0xe0 ? 2 : c >= 0xc2 ? 1 : -1;
        if (more < 0 || i + more >= t.size()) return DataFail(list, line, r + " is not UTF-8");
        for (int k = 1; k <= more; k++)
            if (((unsigned char)t[i + k] & 0xc0) != 0x80) return DataFail(list, line, r + " is not UTF-8");
        i += more;
    }
    return 1;
}

const StringDef* FindText(const StringsFileDef& f, const std::string& key) {
    for (const StringDef& s : f.texts)
        if (s.key == key) return &s;
    return nullptr;
}

// A manifest table cell: the text as one line, its bars escaped.
std::string Cell(const std::string& t) {
    std::string out;
    for (char c : t) out += c == '|' ? std::string("\\|") : std::string(1, c);
    return out;
}

}  // namespace

// ==================================================================== reading
int LoadStrings(const std::string& dataDir, StringsFileDef* file) {
    const std::string& list = file->list;
    std::ifstream in(dataDir + "/" + list);
    if (!in) {
        fprintf(stderr, "halvoran_gen: cannot read %s/%s\n", dataDir.c_str(), list.c_str());
        return 0;
    }
    std::string text;
    std::set<std::string> seen;
    int line = 0;
    while (std::getline(in, text)) {
        line++;
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (text.empty() || text[0] == '#') continue;
        size_t tab = text.find('\t');
        if (tab == std::string::npos) return DataFail(list, line, "expected: KEY<TAB>TEXT");
        StringDef s = {text.substr(0, tab), text.substr(tab + 1), line};
        if (!TextFits(list, line, "key", s.key) || !TextFits(list, line, "text", s.text)) return 0;
        std::vector<std::string> want, got;
        if (!Conversions(s.key, &want) || !Conversions(s.text, &got))
            return DataFail(list, line, "a '%' starts no conversion (a percent sign is written %%)");
        if (got != want)
            return DataFail(list, line, "the text's conversions (" + ConversionList(got) + ") are not its key's (" +
                                            ConversionList(want) + ")");
        if (!seen.insert(s.key).second) return DataFail(list, line, "key given twice: " + s.key);
        file->texts.push_back(s);
    }
    if (file->texts.size() > STRINGS_PAIRS_MAX)
        return DataFail(list, line, "more than 512 keys: the game keeps the first 512 pairs only");
    return 1;
}

// ==================================================================== checks
int CheckStrings(const ContentDef& c) {
    if (c.stringsFiles.empty()) return 1;
    const StringsFileDef& en = c.stringsFiles[0];
    for (const StringsFileDef& f : c.stringsFiles) {
        for (const StringDef& e : en.texts)
            if (!FindText(f, e.key))
                return DataFail(en.list, e.line, "\"" + e.key + "\" has no text in " + f.list + " (" + f.file + ")");
        for (const StringDef& t : f.texts)
            if (!FindText(en, t.key)) return DataFail(f.list, t.line, "\"" + t.key + "\" is no key of " + en.list);
    }
    return 1;
}

// ==================================================================== writing
int BuildStringsFile(const StringsFileDef& f, const std::string& outDir) {
    std::string out = "// " + f.file + " - written by halvoran_gen from " + f.list + ": key = text, one a line.\n";
    for (const StringDef& t : f.texts) out += "\"" + t.key + "\" = \"" + t.text + "\";\n";
    if (!WriteBytesFile(outDir + "/" + f.file, Bytes(out.begin(), out.end()))) {
        fprintf(stderr, "halvoran_gen: cannot write %s into %s\n", f.file.c_str(), outDir.c_str());
        return 0;
    }
    return 1;
}

// ==================================================================== manifest
std::string StringsManifest(const ContentDef& c) {
    if (c.stringsFiles.empty()) return "";
    std::string md = "\n## Strings files\n\nEvery text the game draws, keyed by the English text its code passes "
                     "to the drawing calls (a backslash-n is a line break). The pairs follow the order of the "
                     "English data file.\n\n| File | Language | Data file | What it holds |\n|---|---|---|---|\n";
    std::vector<const StringsFileDef*> columns;  // one per data file
    for (const StringsFileDef& f : c.stringsFiles) {
        md += "| " + f.file + " | " + f.language + " | " + f.list + " | " + f.what + " |\n";
        int known = 0;
        for (const StringsFileDef* k : columns) known |= k->list == f.list;
        if (!known) columns.push_back(&f);
    }
    md += "\n### Keys and texts (" + std::to_string(c.stringsFiles[0].texts.size()) + " keys)\n\n| Key |";
    std::string rule = "|---|";
    for (const StringsFileDef* k : columns) {
        md += " " + k->language + " (`" + k->list + "`) |";
        rule += "---|";
    }
    md += "\n" + rule + "\n";
    for (const StringDef& e : c.stringsFiles[0].texts) {
        md += "| " + Cell(e.key) + " |";
        for (const StringsFileDef* k : columns) md += " " + Cell(FindText(*k, e.key)->text) + " |";
        md += "\n";
    }
    return md;
}
