// fontsubset.cpp - halvoran_fontsubset: the package's CJK face cut down to the
// characters the game can be asked to draw, so that the package stays small.
//
//   halvoran_fontsubset <font in> <font out> <text file>...
//
// Kept: every character of the given text files (the strings data of each
// language), Latin and its punctuation, the kana, every Hangul syllable and jamo,
// the kanji of JIS X 0208 (the common set of Japanese texts) and the CJK symbols
// and full-width forms, so that a text from the platform (a gift's message) in
// one of the game's languages still finds its glyphs. The subset keeps the face's
// layout tables; the first face of a collection is used.
#include <hb-subset.h>
#include <hb.h>
#include <iconv.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

namespace {

std::string ReadFile(const char* path) {
    std::string bytes;
    FILE* f = fopen(path, "rb");
    if (!f) return bytes;
    char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
    fclose(f);
    return bytes;
}

// Every code point of UTF-8 text; malformed bytes are skipped.
void AddUtf8(hb_set_t* set, const std::string& text) {
    size_t i = 0;
    while (i < text.size()) {
        unsigned char c = (unsigned char)text[i];
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + (size_t)len > text.size()) {
            i++;
            continue;
        }
        hb_codepoint_t cp = len == 1 ? c : (hb_codepoint_t)(c & (0x7F >> len));
        for (int k = 1; k < len; k++) cp = cp << 6 | ((unsigned char)text[i + (size_t)k] & 0x3F);
        hb_set_add(set, cp);
        i += (size_t)len;
    }
}

// The kanji of JIS X 0208 rows 16..84, converted from EUC-JP.
void AddJisKanji(hb_set_t* set) {
    iconv_t cd = iconv_open("UTF-8", "EUC-JP");
    if (cd == (iconv_t)-1) return;
    std::string utf8;
    for (int row = 16; row <= 84; row++)
        for (int cell = 1; cell <= 94; cell++) {
            char in[2] = {(char)(0xA0 + row), (char)(0xA0 + cell)}, out[8];
            char* ip = in;
            char* op = out;
            size_t il = 2, ol = sizeof out;
            if (iconv(cd, &ip, &il, &op, &ol) != (size_t)-1) utf8.append(out, (size_t)(op - out));
        }
    iconv_close(cd);
    AddUtf8(set, utf8);
}

const hb_codepoint_t kRanges[][2] = {
    {0x0020, 0x00FF},  // Latin and Latin-1
    {0x2000, 0x206F},  // general punctuation
    {0x2190, 0x21FF},  // arrows
    {0x25A0, 0x25FF},  // geometric shapes
    {0x1100, 0x11FF},  // Hangul jamo
    {0x3000, 0x30FF},  // CJK symbols, hiragana, katakana
    {0x3130, 0x318F},  // Hangul compatibility jamo
    {0xAC00, 0xD7A3},  // Hangul syllables
    {0xFF00, 0xFFEF},  // half-width and full-width forms
};
}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: %s <font in> <font out> <text file>...\n", argv[0]);
        return 2;
    }
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(argv[1]);
    if (!blob) {
        fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    hb_face_t* face = hb_face_create(blob, 0);
    hb_subset_input_t* input = hb_subset_input_create_or_fail();
    if (!input) return 1;
    hb_set_t* unicodes = hb_subset_input_unicode_set(input);
    for (const auto& r : kRanges) hb_set_add_range(unicodes, r[0], r[1]);
    AddJisKanji(unicodes);
    for (int i = 3; i < argc; i++) {
        std::string text = ReadFile(argv[i]);
        if (text.empty()) {
            fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[i]);
            return 1;
        }
        AddUtf8(unicodes, text);
    }
    hb_face_t* subset = hb_subset_or_fail(face, input);
    if (!subset) {
        fprintf(stderr, "%s: the subset failed\n", argv[0]);
        return 1;
    }
    hb_blob_t* out = hb_face_reference_blob(subset);
    unsigned int size = 0;
    const char* data = hb_blob_get_data(out, &size);
    FILE* f = fopen(argv[2], "wb");
    int ok = f && size > 0 && fwrite(data, 1, size, f) == size;
    if (f && fclose(f) != 0) ok = 0;
    if (!ok) fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
    hb_blob_destroy(out);
    hb_face_destroy(subset);
    hb_subset_input_destroy(input);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return ok ? 0 : 1;
}
