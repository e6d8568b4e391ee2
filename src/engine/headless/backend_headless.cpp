// backend_headless.cpp - the in-memory backend: no window, a virtual clock that the
// core advances by exactly one frame interval per frame, pictures known only by
// their size. Tests read the presented frame through EngGetDisplayList.
#include "engine/backend.h"

#include <string.h>

namespace {

struct HeadlessTexture {
    int used;
    int w, h;
    int linear, clamp;
};

HeadlessTexture hlTex[ENG_MAX_TEXTURES * 4];

uint32_t HlBig32(const unsigned char* p) {
    return (uint32_t)p[0] << 24 | (uint32_t)p[1] << 16 | (uint32_t)p[2] << 8 | p[3];
}

int HlInit(int, int, int) {
    memset(hlTex, 0, sizeof hlTex);
    return 1;
}

// Only the PNG header is read: the size is all a headless frame needs.
int HlTextureCreate(const unsigned char* data, int size, int* w, int* h) {
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!data || size < 24 || memcmp(data, sig, 8) != 0 || memcmp(data + 12, "IHDR", 4) != 0)
        return 0;
    uint32_t pw = HlBig32(data + 16), ph = HlBig32(data + 20);
    if (pw == 0 || ph == 0 || pw > 65535 || ph > 65535) return 0;
    for (int i = 1; i < (int)(sizeof hlTex / sizeof hlTex[0]); i++) {
        if (hlTex[i].used) continue;
        hlTex[i] = HeadlessTexture{1, (int)pw, (int)ph, 1, 0};
        *w = (int)pw;
        *h = (int)ph;
        return i;
    }
    return 0;
}

void HlTextureDestroy(int handle) {
    if (handle > 0 && handle < (int)(sizeof hlTex / sizeof hlTex[0])) hlTex[handle].used = 0;
}

void HlTextureParams(int handle, int linear, int clamp) {
    if (handle > 0 && handle < (int)(sizeof hlTex / sizeof hlTex[0])) {
        hlTex[handle].linear = linear;
        hlTex[handle].clamp = clamp;
    }
}

const EngBackend hlBackend = {
    "headless", 0,
    HlInit, nullptr, nullptr, nullptr, nullptr, nullptr,
    HlTextureCreate, HlTextureDestroy, HlTextureParams,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr,
};

}  // namespace

const EngBackend* EngHeadlessBackend() { return &hlBackend; }
