// strings.cpp - localised strings (small version: file choice, identity lookup).
#include "resources/strings.h"

#include <stdio.h>

#include "engine/engine.h"

namespace {
char localFile[64];
}

int M_OpenLocalString(const char* file) {
    // Names over 63 characters are cut, and the lookup below uses the stored, cut name.
    snprintf(localFile, sizeof localFile, "%s", file ? file : "");
    char path[ENG_PATH_MAX];
    return EngFullPathForFile(localFile, path, sizeof path);
}

const char* GetLocalStringFile() { return localFile; }

// The result is the caller's own pointer, valid only as long as the key.
const char* GetLocalString(const char* key) { return key ? key : ""; }
