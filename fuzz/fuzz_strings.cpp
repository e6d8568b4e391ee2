// fuzz_strings.cpp - arbitrary bytes as a strings file: parsed from memory and
// loaded by name from a temporary package, then looked up and used as formats.
//
// Besides the sanitizers, every answer is checked against a plain reading of the
// grammar written here on its own: the stored texts are the reference's texts, a
// lookup answers the first equal key's value or the text itself, the missed-key
// list stays in its bounds, and a translated format never asks for other
// arguments than its key.
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "fuzz_support.h"
#include "resources/strings.h"

namespace {

// The texts as the grammar reads them: quotes open and close, backslash n a line
// break, backslash and another byte a zero, every 5120 bytes written start the
// text over, a zero ends it, an unclosed text is dropped, 1024 at most.
std::vector<std::string> ReferenceTexts(const uint8_t* data, size_t size) {
    std::vector<std::string> texts;
    std::string text;
    bool inside = false;
    size_t written = 0;
    for (size_t i = 0; i < size && texts.size() < LOCAL_TEXT_SLOTS; i++) {
        char c = (char)data[i];
        if (c == '"') {
            if (inside) texts.push_back(text.substr(0, strnlen(text.c_str(), text.size())));
            inside = !inside;
            text.clear();
            written = 0;
            continue;
        }
        if (!inside) continue;
        if (c == '\\') {
            if (++i >= size) break;
            c = data[i] == 'n' ? '\n' : 0;
        }
        text.push_back(c);
        if (++written % LOCAL_TEXT_BUFFER == 0) text.clear();
    }
    return texts;
}

// The conversions of a format ("d", "s", in order); false with any other one.
bool Conversions(const char* f, std::string* out) {
    out->clear();
    for (; *f; f++) {
        if (*f != '%') continue;
        if (f[1] == '%') {
            f++;
            continue;
        }
        if (f[1] != 'd' && f[1] != 's') return false;
        out->push_back(f[1]);
        f++;
    }
    return true;
}

void CheckTable(const std::vector<std::string>& want) {
    Require(g_isLocalText == 1);
    Require(g_localTextNum == (int32_t)want.size());
    for (int i = 0; i < g_localTextNum; i++) {
        Require(g_localString[i] != nullptr);
        Require(want[(size_t)i] == g_localString[i]);
    }
}

// The first pair's value for a key, else the key.
const char* ReferenceLookup(const std::vector<std::string>& texts, const char* key) {
    for (size_t k = 0; k + 1 < texts.size(); k += 2)
        if (texts[k] == key) return texts[k + 1].c_str();
    return key;
}

void CheckLookup(const std::vector<std::string>& texts, const char* key) {
    const char* got = GetLocalString(key);
    Require(got != nullptr);
    Require(strcmp(got, ReferenceLookup(texts, key)) == 0);

    const char* format = GetLocalFormat(key);
    Require(format != nullptr);
    if (format != key) {
        std::string want, have;
        Require(Conversions(key, &want) && Conversions(format, &have) && want == have);
    }
    int values[8] = {INT32_MIN, -1, 0, 7, 99999, INT32_MAX, 3, 4};
    char out[24];
    std::string conv;
    int count = Conversions(format, &conv) ? (int)conv.size() : 0;
    FillFormat(out, (int)sizeof out, format, values, count < 8 ? count : 8, key);
    Require(strlen(out) < sizeof out);
}

void CheckMisses() {
    int n = GetLocalMissCount();
    Require(n >= 0 && n <= LOCAL_MISS_SLOTS);
    for (int i = 0; i < n; i++) Require(strlen(GetLocalMiss(i)) < LOCAL_MISS_BYTES);
    Require(GetLocalMiss(n) == nullptr);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    EngInit(EngHeadlessBackend(), 960, 640, 0);
    MakeFuzzPackage();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1 << 20)) return 0;
    std::vector<std::string> texts = ReferenceTexts(data, size);

    Require(M_ParseLocalString(data, (int)size) == (int)texts.size());
    CheckTable(texts);

    // The keys of the table (the later of equal keys too), the texts the game
    // draws most, and texts made of the input's first bytes.
    for (size_t k = 0; k < texts.size() && k < 48; k++) CheckLookup(texts, texts[k].c_str());
    for (const char* key : {"Start", "Gold %d", "%s Lv %d", "Stage %d", "", "%", "%d%%"}) CheckLookup(texts, key);
    std::string raw((const char*)data, size < 64 ? size : 64);
    CheckLookup(texts, raw.c_str());
    CheckMisses();

    // The same bytes as the package file the language chose.
    FILE* f = fopen((FuzzPackageDir() + "/Localizable_english.txt").c_str(), "wb");
    if (f) {
        if (size) fwrite(data, 1, size, f);
        fclose(f);
        Require(M_OpenLocalString("Localizable_english.txt") == 1);
        CheckTable(texts);
        Require(GetLocalMissCount() == 0);
        if (!texts.empty()) CheckLookup(texts, texts.back().c_str());
        CheckMisses();
    }
    return 0;
}
