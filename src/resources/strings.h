// strings.h - localised strings.
//
// Every text the game draws is written in English in the code and used as a key.
// At start one strings file of the player's language is read: a flat sequence of
// quoted texts that pair up by position, key then value. The texts live in one
// arena allocated at load (the old one is freed on a reload); the table holds
// pointers into it, so a lookup allocates nothing and its answer stays valid until
// the next load. A lookup is a linear scan over the keys; the first equal key
// wins. Formats are translated only when the translation asks for the same
// arguments as the key. The lookups that found no key since the last load are kept
// in a small fixed list, so a test can see which drawn texts lack a translation.
//
// File grammar (bytes; UTF-8 passes through):
//   outside quotes every byte is ignored; a double quote opens a text, the next
//   one closes it; inside, backslash n is a line break and backslash + any other
//   byte leaves a zero byte (the text ends there); the 5120-byte work buffer wraps,
//   so of a longer text only the bytes written after the last wrap are kept; a
//   file ending inside a text drops that text.
#ifndef HALVORAN_RESOURCES_STRINGS_H
#define HALVORAN_RESOURCES_STRINGS_H

#include <stdint.h>

enum {
    LOCAL_TEXT_SLOTS = 1024,     // texts of the table: 512 key-value pairs
    LOCAL_TEXT_BUFFER = 5120,    // the parser's work buffer; its position wraps
    LOCAL_MISS_SLOTS = 384,      // distinct missed keys remembered
    LOCAL_MISS_BYTES = 96,       // bytes of one remembered key, its zero included
};

// ------------------------------------------------------------------ the table
extern const char* g_localString[LOCAL_TEXT_SLOTS];  // slot 2k a key, 2k + 1 its value
extern int32_t g_localTextNum;                        // texts stored, at most LOCAL_TEXT_SLOTS
extern uint8_t g_isLocalText;                         // a strings file has been processed

// ------------------------------------------------------------------ loading
int M_OpenLocalString(const char* file);          // reads a package file; 0 for an empty name, else 1
int M_ParseLocalString(const unsigned char* data, int size);  // the table from bytes; texts stored
const char* GetLocalStringFile();                 // the file last opened, "" before

// ------------------------------------------------------------------ lookup
const char* GetLocalString(const char* text);     // the value of the key `text`, else `text`
int textCmp(const char* prefix, const char* text);  // 1 when `text` starts with `prefix`
// The translation of a format key when its conversions (%d and %s, in order) are
// the key's own, else the key: a translated format never asks for an argument the
// caller does not pass.
const char* GetLocalFormat(const char* key);
// `format` with each %d replaced by the next of `count` values (one with no value
// left stays as it is), %s by name and %% by %, cut to size.
void FillFormat(char* out, int size, const char* format, const int* values, int count, const char* name);
// The translated format of a key with one %d filled by value, into out.
void FormatLocal(char* out, int size, const char* key, int value);

// ------------------------------------------------------------------ missed keys
// Non-empty texts looked up since the table was loaded that matched no key, each
// once, in the order first missed, cut to LOCAL_MISS_BYTES - 1 bytes.
int GetLocalMissCount();                          // distinct missed keys remembered
const char* GetLocalMiss(int n);                  // the n-th of them; null out of range
int GetLocalMissDropped();                        // misses not remembered: the list was full
void ClearLocalMiss();                            // forgets them (a load does too)

#endif
