// fuzz_motion.cpp - arbitrary bytes as a whole motion-set file: the set is loaded
// (images included, with the draw layer present) and every animation 0..255 and
// every frame 0..255 is queried, stepped and painted through the real drawing layer,
// on the screen and field sizes set at start.
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "actors/motion.h"
#include "engine/engine.h"
#include "fuzz_support.h"
#include "graphics/draw.h"
#include "host/host.h"
#include "resources/motfile.h"
#include "world/camera.h"
#include "world/map.h"

namespace {
int drawLayerStandIn;
AvtMot set;
Avatar avt;


void CheckBoxes(const GameObj& obj) {
    Require(obj.hitCount == 0 || obj.hitCount == 1);
    Require(obj.body.x1 <= obj.body.x2 && obj.body.z1 <= obj.body.z2);
}

// Steps an avatar through animation a for a few frames, with and without a freeze.
void StepAvatar(int a) {
    avt.obj = GameObj{};
    avt.range = (float)(a * 3);
    avt.obj.flip = a & 1;
    SetAction(&avt, a);
    avt.hitStop = (int8_t)(a % 5);
    for (int i = 0; i < 6; i++) {
        UpdateAvtCol(&avt);
        UpdateAvtAni(&avt);
        Require(avt.frameCount >= 0);
        Require(avt.hitStop >= 0);
        Require(avt.obj.hitCount == 0 || avt.obj.hitCount == 1);
    }
    DrawAvtFrame(&avt, 100, 200, (uint8_t)avt.frameId, avt.frameFx, avt.frameMirror, 0, 0.7f,
                 0.7f);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!EngInit(EngHeadlessBackend(), 960, 640, 0)) return 1;
    if (!MakeFuzzPackage()) return 1;
    pDrawLayer = reinterpret_cast<HostLayer*>(&drawLayerStandIn);
    scrWidth = 480;
    scrHeight = 320;
    swMapW = 960;
    mg.zoom = 1;
    mg.screenH = 320;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 16) return 0;
    InitTextureRegistry();
    const int mode = size & 1;  // groups 1..11 or every group
    int loaded = LoadAvtMotFromMem(&set, "fuzz.mot", data, (int)size, mode);
    Require(loaded == set.loaded);
    Require(set.mot.entry[2].data == nullptr);
    for (int i = 0; i < AVTMOT_IMAGES; i++) {
        const _IMAGE& img = set.images[i];
        Require(img.texture == 0 || img.texture == 1);
        Require(img.w >= 0 && img.w <= 255 && img.h >= 0 && img.h <= 255);
    }
    Require(g_Texture[2].used == 0);

    avt = Avatar{};
    avt.motSet = &set;
    avt.motId = 11000 + (int)(size & 3);  // a skinned set: the skin path is taken too
    for (int a = 0; a < 256; a++) {
        EngClearDisplayList();
        int count = GetAvtMotMaxAniFrame(&set, a);
        Require(count >= 0 && count <= 127);
        GetAvtMotNextAni(&set, a);
        const int times[] = {0, 1, count - 1, count, 255};
        for (int t : times) {
            int f = GetAvtMotSprite(&set, a, t);
            Require(f >= 0 && f <= 255);
            Require(DrawAvtMotion(&set, 240, 160, a, t, t & 1, (a & 1) ? 33.0f : 0.0f, 0, 2) ==
                    count);
        }
        StepAvatar(a);
    }
    for (int f = 0; f < 256; f++) {
        EngClearDisplayList();
        GameObj obj = {};
        GetAvtMotCol(&set, f, &obj);
        CheckBoxes(obj);
        const uint8_t* parts = nullptr;
        int n = GetAvtMotParts(&set, f, &parts);
        Require(n >= 0 && n <= 127 && (n == 0 || parts != nullptr));
        DrawAvtFrame(&avt, 240, 160, f, f, f & 1, 0, (f & 2) ? 1.5f : 0.0f, 1);
    }
    SkillRec skill;
    for (int i = 0; i < 4; i++) GetAvtMotSkill(&set, i, &skill);
    FreeAvtMot(&set);
    return 0;
}
