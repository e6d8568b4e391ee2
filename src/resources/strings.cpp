// strings.cpp - localised strings: the strings file's parser, the lookup, the
// checked format translation and the list of missed keys.
#include "resources/strings.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "engine/engine.h"
#include "host/host.h"

const char* g_localString[LOCAL_TEXT_SLOTS];
int32_t g_localTextNum;
uint8_t g_isLocalText;

namespace {
char localFile[64];
int parseOpenAt = -1;            // the last parse ended inside a text at this byte, else -1

// The stored texts, one after another with their zero bytes; g_localString points
// into it. Sized at load to the file, which every stored text fits in: a text is
// never longer than the bytes between its quotes.
char* arena;
size_t arenaSize, arenaUsed;
unsigned char work[LOCAL_TEXT_BUFFER];

struct MissList {
    char keys[LOCAL_MISS_SLOTS][LOCAL_MISS_BYTES];
    int count;
    int dropped;
};
MissList miss;

// ------------------------------------------------------------------ the table
void FreeTable() {
    free(arena);
    arena = nullptr;
    arenaSize = arenaUsed = 0;
    memset(g_localString, 0, sizeof g_localString);
    g_localTextNum = 0;
}

// The work buffer's text: the bytes written since it was last at 0, up to the
// first zero, into the next slot; dropped when the table or the arena is full.
void StoreText(int length) {
    if (g_localTextNum >= LOCAL_TEXT_SLOTS || !arena) return;
    size_t n = strnlen((const char*)work, (size_t)length);
    if (n + 1 > arenaSize - arenaUsed) return;
    char* text = arena + arenaUsed;
    memcpy(text, work, n);
    text[n] = 0;
    arenaUsed += n + 1;
    g_localString[g_localTextNum++] = text;
}

// ------------------------------------------------------------------ missed keys
void RememberMiss(const char* text) {
    if (!text[0]) return;
    char key[LOCAL_MISS_BYTES];
    snprintf(key, sizeof key, "%s", text);
    for (int i = 0; i < miss.count; i++)
        if (strcmp(miss.keys[i], key) == 0) return;
    if (miss.count >= LOCAL_MISS_SLOTS) {
        miss.dropped++;
        return;
    }
    memcpy(miss.keys[miss.count++], key, sizeof key);
}

// The conversions of a format in order ("d" for %d, "s" for %s) into out; 0 when
// it holds any other conversion or more than fit.
int Conversions(const char* f, char* out, int size) {
    int n = 0;
    for (; *f; f++) {
        if (*f != '%') continue;
        if (f[1] == '%') {
            f++;
            continue;
        }
        if ((f[1] != 'd' && f[1] != 's') || n + 1 >= size) return 0;
        out[n++] = f[1];
        f++;
    }
    out[n] = 0;
    return 1;
}
}  // namespace

// ------------------------------------------------------------------ loading
// Scans the bytes once, switching between outside and inside a text at each double
// quote; every closed text takes the next slot. A reload frees the old table and
// forgets the missed keys.
int M_ParseLocalString(const unsigned char* data, int size) {
    FreeTable();
    ClearLocalMiss();
    if (!data || size < 0) size = 0;
    if (size > 0) {
        arena = (char*)malloc((size_t)size);
        arenaSize = arena ? (size_t)size : 0;
    }
    int inside = 0, pos = 0;
    for (int i = 0; i < size && g_localTextNum < LOCAL_TEXT_SLOTS; i++) {
        unsigned char c = data[i];
        if (c == '"') {
            if (inside) StoreText(pos);
            inside = !inside;
            pos = 0;
            continue;
        }
        if (!inside) continue;
        if (c == '\\') {
            if (++i >= size) break;
            c = data[i] == 'n' ? '\n' : 0;
        }
        work[pos] = c;
        pos = pos + 1 < LOCAL_TEXT_BUFFER ? pos + 1 : 0;
    }
    g_isLocalText = 1;
    parseOpenAt = inside ? size : -1;
    return g_localTextNum;
}

int M_OpenLocalString(const char* file) {
    if (!file || !file[0]) return 0;
    snprintf(localFile, sizeof localFile, "%s", file);
    int size = 0;
    unsigned char* data = EngGetFileData(file, &size);
    int n = M_ParseLocalString(data, data ? size : 0);
    free(data);
    // The game goes on untranslated (or in part); what is wrong is logged once.
    if (!data) MLogOnce(file, "%s: missing", file);
    else if (size <= 0) MLogOnce(file, "%s: empty", file);
    else if (parseOpenAt >= 0) MLogOnce(file, "%s: truncated at byte %d (a text is not closed)", file, parseOpenAt);
    else if (n % 2) MLogOnce(file, "%s: damaged (%d texts: the last key has no text)", file, n);
    return 1;
}

const char* GetLocalStringFile() { return localFile; }

// ------------------------------------------------------------------ lookup
const char* GetLocalString(const char* text) {
    if (!text) return "";
    if (!g_isLocalText) return text;
    for (int k = 0; k + 1 < g_localTextNum; k += 2)
        if (strcmp(g_localString[k], text) == 0) return g_localString[k + 1];
    RememberMiss(text);
    return text;
}

int textCmp(const char* prefix, const char* text) {
    if (!prefix || !text) return 0;
    return strncmp(prefix, text, strlen(prefix)) == 0;
}

const char* GetLocalFormat(const char* key) {
    if (!key) return "";
    const char* t = GetLocalString(key);
    char want[8], got[8];
    if (t && Conversions(key, want, sizeof want) && Conversions(t, got, sizeof got) && strcmp(want, got) == 0)
        return t;
    return key;
}

void FillFormat(char* out, int size, const char* format, const int* values, int count, const char* name) {
    if (!out || size <= 0) return;
    int n = 0, next = 0;
    for (const char* f = format ? format : ""; *f && n < size - 1; f++) {
        int fill = f[0] == '%' && (f[1] == '%' || f[1] == 's' || (f[1] == 'd' && next < count));
        if (!fill) {
            out[n++] = *f;
            continue;
        }
        if (f[1] == '%') out[n++] = '%';
        else if (f[1] == 'd') n += snprintf(out + n, (size_t)(size - n), "%d", values[next++]);
        else n += snprintf(out + n, (size_t)(size - n), "%s", name ? name : "");
        if (n > size - 1) n = size - 1;
        f++;
    }
    out[n] = 0;
}

// ------------------------------------------------------------------ missed keys
int GetLocalMissCount() { return miss.count; }

const char* GetLocalMiss(int n) { return n >= 0 && n < miss.count ? miss.keys[n] : nullptr; }

int GetLocalMissDropped() { return miss.dropped; }

void ClearLocalMiss() {
    miss.count = 0;
    miss.dropped = 0;
}

void FormatLocal(char* out, int size, const char* key, int value) {
    FillFormat(out, size, GetLocalFormat(key), &value, 1, nullptr);
}
