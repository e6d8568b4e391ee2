// strings.cpp - localised strings (small version: file choice, identity lookup).
#include "resources/strings.h"

#include <stdio.h>
#include <string.h>

#include "engine/engine.h"

namespace {
char localFile[64];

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

int M_OpenLocalString(const char* file) {
    snprintf(localFile, sizeof localFile, "%s", file ? file : "");
    char path[ENG_PATH_MAX];
    return EngFullPathForFile(localFile, path, sizeof path);
}

const char* GetLocalStringFile() { return localFile; }

const char* GetLocalString(const char* key) { return key ? key : ""; }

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
