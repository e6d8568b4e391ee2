// motion.cpp - avatar motion sets: loading, the frame and animation tables, the
// per-frame animation step of an avatar and the two frame painters.
//
// Entries 0 and 1 stay in memory as the file gave them and are read in place; every
// reader goes through FindFrame / FindAnim / ReadAnimEntry, which check each offset
// and length against the entry, so a damaged table reads as a missing frame or
// animation (no boxes, no frames, nothing drawn).
#include "actors/motion.h"
#include "actors/tables.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "engine/engine.h"
#include "graphics/draw.h"
#include "host/host.h"
#include "resources/memfile.h"
#include "resources/mixfile.h"

AvtMot AvtMotDB[AVTMOT_SLOTS];
AvtMot FXMot;

namespace {
enum { MOT_FRAMES = 0, MOT_ANIMS = 1, MOT_IMAGES = 2, MOT_SKILLS = 4 };
enum { BOX_LEN = 6, PART_LEN = 6, ANIM_HEAD_LEN = 3 };
enum { GROUP_IMAGES = 16, MODE1_FIRST_GROUP = 1, MODE1_LAST_GROUP = 11 };
enum { FRAME_FIRST_GROUP = 2, FRAME_LAST_GROUP = 12, SKINNED_ABOVE = 10999 };
enum { MIN_HALF_WIDTH = 28, MIN_HALF_DEPTH = 8, JUMP_ACTION = 7, JUMP_IMPULSE = -24 };

// One frame record located inside entry 0; counts are 0 for a missing frame.
struct FrameView {
    const uint8_t* body;
    int bodyCount;
    const uint8_t* hit;
    int hitCount;                // as stored (signed)
    const uint8_t* parts;
    int partCount;
};

// One animation record located inside entry 1.
struct AnimView {
    const uint8_t* entries;      // first entry; null for a missing animation
    int avail;                   // bytes from `entries` to the end of the entry
    int count;                   // frame count, 0 when missing or negative
    int kind;                    // 0, 1 or 2
    int next;                    // next animation
};

struct AnimEntry {
    int frameId, mirror, dx, dy, fx;
};

const int kEntryLen[3] = {2, 3, 5};

int IsLoaded(const AvtMot* set) { return set && set->loaded; }

// ---- TableOffset: record i of a table entry (16-bit offsets from byte 1); -1 missing.
int TableOffset(const MotEntry& e, int i) {
    if (!e.data || i < 0) return -1;
    const uint8_t* p = (const uint8_t*)e.data;
    int64_t at = 1 + 2 * (int64_t)i;
    if (at + 2 > e.size) return -1;
    int off = (int)M_GetU16(p + at);
    return off < e.size ? off : -1;
}

// ---- FindFrame: frame f's boxes and parts; 0 (all counts 0) when any section of the
// record would lie outside entry 0.
int FindFrame(const AvtMot* set, int f, FrameView* v) {
    memset(v, 0, sizeof *v);
    if (!IsLoaded(set)) return 0;
    const MotEntry& e = set->mot.entry[MOT_FRAMES];
    int off = TableOffset(e, f);
    if (off < 0) return 0;
    const uint8_t* p = (const uint8_t*)e.data;
    int64_t at = off;
    int counts[3];
    const uint8_t* starts[3];
    for (int s = 0; s < 3; s++) {
        if (at + 1 > e.size) return 0;
        int n = (int8_t)p[at];
        counts[s] = n;
        starts[s] = p + at + 1;
        at += 1 + BOX_LEN * (int64_t)(n > 0 ? n : 0);
        if (at > e.size) return 0;
    }
    v->body = starts[0];
    v->bodyCount = counts[0] > 0 ? counts[0] : 0;
    v->hit = starts[1];
    v->hitCount = counts[1];
    v->parts = starts[2];
    v->partCount = counts[2] > 0 ? counts[2] : 0;
    return 1;
}

// ---- FindAnim: animation a's header; a missing, unknown-kind or truncated record
// reads as an empty animation with next animation 0.
int FindAnim(const AvtMot* set, int a, AnimView* v) {
    memset(v, 0, sizeof *v);
    if (!IsLoaded(set)) return 0;
    const MotEntry& e = set->mot.entry[MOT_ANIMS];
    int off = TableOffset(e, a);
    if (off < 0 || off + ANIM_HEAD_LEN > e.size) return 0;
    const uint8_t* p = (const uint8_t*)e.data + off;
    int count = (int8_t)p[0], kind = (int8_t)p[1];
    if (kind < 0 || kind > 2) return 0;
    if (count < 0) count = 0;
    int avail = e.size - off - ANIM_HEAD_LEN;
    if (count * kEntryLen[kind] > avail) return 0;
    v->entries = p + ANIM_HEAD_LEN;
    v->avail = avail;
    v->count = count;
    v->kind = kind;
    v->next = (int8_t)p[2];
    return 1;
}

// ---- ReadAnimEntry: entry i of an animation; zeroes and 0 when its bytes are not
// in the entry. Entry 0 of an empty animation is read where it would stand.
int ReadAnimEntry(const AnimView& v, int i, AnimEntry* out) {
    memset(out, 0, sizeof *out);
    if (!v.entries || i < 0) return 0;
    int len = kEntryLen[v.kind];
    if ((int64_t)(i + 1) * len > v.avail) return 0;
    const uint8_t* p = v.entries + (int64_t)i * len;
    out->frameId = p[0];
    out->mirror = p[1];
    if (v.kind == 1) out->fx = p[2];
    if (v.kind == 2) {
        out->dx = (int8_t)p[2];
        out->dy = (int8_t)p[3];
        out->fx = p[4];
    }
    return 1;
}

int TimeIndex(int t, int count) {
    if (count <= 0) return 0;
    int i = t % count;
    return i < 0 ? i + count : i;
}

void ReadBox(const uint8_t* b, ObjBox* box) {
    int x = (int8_t)b[0], y = (int8_t)b[1], z = (int8_t)b[4];
    box->x1 = x;
    box->y1 = y;
    box->x2 = x + b[2];
    box->y2 = y + b[3];
    box->z1 = z;
    box->z2 = z + b[5];
}

// ---- Part drawing state: the frame's and the part's blend, opacity and gamma are
// set per part, and afterwards whatever was changed goes back to its earlier value.
enum { CHANGED_BLEND = 1, CHANGED_ALPHA = 2, CHANGED_GAMMA = 4 };

struct FrameFx {
    int blend, alpha, gamma;
};

struct SavedDrawState {
    float imageFx;
    int alpha, alphaLevel, gamma;
};

FrameFx DecodeFrameFx(int frameFx) {
    FrameFx f = {0, 0, 0};
    int v = frameFx & 0xFF;
    if (!v) return f;
    f.blend = (v >> 5) & 7;
    f.alpha = (v >> 3) & 3;
    // Bits 0-2 hold gamma + 3; 0 there means no gamma.
    f.gamma = (v & 7) ? (v & 7) - 3 : 0;
    return f;
}

SavedDrawState SaveDrawState() {
    SavedDrawState s;
    s.imageFx = mg.imageFx;
    s.alpha = GetAlpha();
    s.alphaLevel = GetImageAlpha();
    s.gamma = GetImageGamma();
    return s;
}

int ApplyPartFx(const FrameFx& f, int partFx) {
    int changed = 0;
    if (f.blend) {
        SetImageFX(f.blend);
        changed |= CHANGED_BLEND;
    }
    if (f.alpha) {
        SetImageAlpha(f.alpha);
        changed |= CHANGED_ALPHA;
    }
    if (f.gamma) {
        SetImageGamma(f.gamma);
        changed |= CHANGED_GAMMA;
    }
    int partBlend = (partFx >> 4) & 0x0F, partAlpha = partFx & 3;
    if (partBlend) {
        SetImageFX(partBlend);
        changed |= CHANGED_BLEND;
    }
    if (partAlpha) {
        SetImageAlpha(partAlpha);
        changed |= CHANGED_ALPHA;
    }
    return changed;
}

void RestorePartFx(int changed, const SavedDrawState& s) {
    if (changed & CHANGED_BLEND) SetImageFX((int)s.imageFx);
    if (changed & CHANGED_ALPHA) {
        SetImageAlpha(s.alphaLevel);
        SetAlpha(255 - s.alpha);
    }
    if (changed & CHANGED_GAMMA) SetImageGamma(s.gamma);
}

// Flip code of a part: bits 2-7 of its transform byte, swapped left-right when the
// frame is mirrored.
int PartFlip(int transform, int mirrored) {
    int t = transform >> 2;
    if (!mirrored) return t;
    static const int kMirror[4] = {1, 0, 3, 2};
    return t < 4 ? kMirror[t] : 0;
}

// ---- LoadImageGroups: groups of entry 2 into the slot images, 16 g + k.
void LoadImageGroups(AvtMot* set, int mode) {
    const MotEntry& e = set->mot.entry[MOT_IMAGES];
    // The group record carries the name its images take their texture from; a name
    // that does not fit it could only name the wrong picture.
    size_t nameLen = strnlen(set->fileName, sizeof set->fileName);
    if (!e.data || nameLen >= MIXFILE_NAME_LEN) return;
    MixFile dir;
    InitMixFile(&dir);
    int groups = M_GetMixFile(&dir, e.data, e.size);
    for (int g = 0; g < groups; g++) {
        if (!(mode == 0 || (mode == 1 && g >= MODE1_FIRST_GROUP && g <= MODE1_LAST_GROUP)))
            continue;
        int size = 0;
        void* bytes = M_GetResFromMixFile(&dir, g, &size);
        if (!bytes) continue;
        MixFile grp;
        InitMixFile(&grp);
        int count = M_GetMixFile(&grp, bytes, size);
        free(bytes);
        // The group's name gives its images the set's texture ("x.mot" -> "x.png").
        memcpy(grp.name, set->fileName, nameLen + 1);
        for (int k = 0; k < count; k++) {
            int slot = GROUP_IMAGES * g + k;
            if (slot >= AVTMOT_IMAGES) {
                MLogOnce(set->fileName, "%s: more pictures than a motion set holds (%d)", set->fileName, slot);
                continue;
            }
            M_LoadImageFromMixFile(&grp, &set->images[slot], k);
        }
        M_CloseMixFile(&grp);
    }
    M_CloseMixFile(&dir);
}

// Image of part (group, index) of a set; null when out of the slot table or empty.
const _IMAGE* PartImage(const AvtMot* set, int group, int index) {
    int slot = GROUP_IMAGES * group + index;
    if (slot < 0 || slot >= AVTMOT_IMAGES) return nullptr;
    const _IMAGE* img = &set->images[slot];
    return img->texture ? img : nullptr;
}
}  // namespace

// ==================================================================== the table
void InitAvtMot(AvtMot* set) {
    if (!set) return;
    for (int i = 0; i < AVTMOT_IMAGES; i++) InitImage(&set->images[i]);
    memset(set, 0, sizeof *set);
}

void InitAvtMotAll() {
    for (int i = 0; i < AVTMOT_SLOTS; i++) InitAvtMot(&AvtMotDB[i]);
}

void InitAvtMotDB() { InitAvtMotAll(); }

void FreeAvtMot(AvtMot* set) {
    if (!set) return;
    FreeMotFile(&set->mot);
    for (int i = 0; i < AVTMOT_IMAGES; i++) FreeImage(&set->images[i]);
    memset(set, 0, sizeof *set);
}

void ResetAvtMotDB() {
    for (int i = 0; i < AVTMOT_SLOTS; i++) FreeAvtMot(&AvtMotDB[i]);
}

// ---- LoadAvtMotFromMem: a whole motion-set file image; entry 2 (the images) is
// parsed into the slot and released.
int LoadAvtMotFromMem(AvtMot* set, const char* fileName, const void* bytes, int size, int mode) {
    if (!set) return 0;
    FreeAvtMot(set);
    if (!fileName) return 0;
    snprintf(set->fileName, sizeof set->fileName, "%s", fileName);
    MixFile mix;
    InitMixFile(&mix);
    if (!M_GetMixFile(&mix, bytes, size)) return 0;
    snprintf(set->mot.name, sizeof set->mot.name, "%s", fileName);
    for (int e = 0; e < MOTFILE_ENTRIES && e < mix.count; e++) {
        int n = 0;
        set->mot.entry[e].data = M_GetResFromMixFile(&mix, e, &n);
        set->mot.entry[e].size = set->mot.entry[e].data ? n : 0;
    }
    M_CloseMixFile(&mix);
    set->loaded = 1;
    LoadImageGroups(set, mode);
    free(set->mot.entry[MOT_IMAGES].data);
    set->mot.entry[MOT_IMAGES].data = nullptr;
    set->mot.entry[MOT_IMAGES].size = 0;
    return 1;
}

int LoadAvtMotFromFile(AvtMot* set, const char* fileName, int mode) {
    if (!set) return 0;
    int size = 0;
    unsigned char* bytes = fileName ? EngGetFileData(fileName, &size) : nullptr;
    int ok = LoadAvtMotFromMem(set, fileName, bytes, bytes ? size : 0, mode);
    free(bytes);
    return ok;
}

// ---- LoadAvMot: the loaded slot of motion N, else the first free slot loaded with
// "avt_N.mot" (returned even when the file is missing; it stays free for reuse).
AvtMot* LoadAvMot(int motId) {
    for (int i = 0; i < AVTMOT_SLOTS; i++)
        if (AvtMotDB[i].loaded && AvtMotDB[i].motId == motId) return &AvtMotDB[i];
    for (int i = 0; i < AVTMOT_SLOTS; i++) {
        AvtMot* set = &AvtMotDB[i];
        if (set->loaded) continue;
        char name[32];
        snprintf(name, sizeof name, "avt_%d.mot", motId);
        LoadAvtMotFromFile(set, name, 1);
        set->motId = motId;
        return set;
    }
    return nullptr;
}

int GetAvtMotSkill(const AvtMot* set, int i, SkillRec* skill) {
    if (!IsLoaded(set) || !skill || i < 0) return 0;
    const MotEntry& e = set->mot.entry[MOT_SKILLS];
    if (!e.data || (int64_t)(i + 1) * SKILL_REC_SIZE > e.size) return 0;
    memcpy(skill->data, (const uint8_t*)e.data + (int64_t)i * SKILL_REC_SIZE, SKILL_REC_SIZE);
    return 1;
}

// ==================================================================== queries
int GetAvtMotSprite(AvtMot* set, int anim, int t) {
    AnimView v;
    FindAnim(set, anim, &v);
    AnimEntry en;
    ReadAnimEntry(v, TimeIndex(t, v.count), &en);
    return en.frameId;
}

int GetAvtMotMaxAniFrame(AvtMot* set, int anim) {
    AnimView v;
    FindAnim(set, anim, &v);
    return v.count;
}

int GetAvtMotNextAni(AvtMot* set, int anim) {
    AnimView v;
    FindAnim(set, anim, &v);
    return v.next;
}

int GetAvtMotParts(const AvtMot* set, int frame, const uint8_t** parts) {
    FrameView v;
    FindFrame(set, frame, &v);
    if (parts) *parts = v.parts;
    return v.partCount;
}

// ---- GetAvtMotCol: the last body box wins, widened to at least 56 x 16 about the
// position; more than one hit box switches hits off.
void GetAvtMotCol(AvtMot* set, int frame, GameObj* obj) {
    if (!IsLoaded(set) || !obj) return;
    FrameView v;
    FindFrame(set, frame, &v);
    for (int i = 0; i < v.bodyCount; i++) {
        ObjBox* b = &obj->body;
        ReadBox(v.body + BOX_LEN * i, b);
        if (b->x1 > -MIN_HALF_WIDTH) b->x1 = -MIN_HALF_WIDTH;
        if (b->x2 < MIN_HALF_WIDTH) b->x2 = MIN_HALF_WIDTH;
        if (b->z1 > -MIN_HALF_DEPTH) b->z1 = -MIN_HALF_DEPTH;
        if (b->z2 < MIN_HALF_DEPTH) b->z2 = MIN_HALF_DEPTH;
    }
    obj->hitCount = v.hitCount == 1 ? 1 : 0;
    if (obj->hitCount) ReadBox(v.hit, &obj->hit[0]);
}

// ==================================================================== avatar steps
void SetAction(Avatar* avt, int action) {
    if (!avt) return;
    avt->action = (int8_t)(action < AVT_ACTION_MAX ? action : AVT_ACTION_MAX);
    if (action <= AVT_ACTION_MAX) avt->actionFrame = 0;
    avt->anim = (int8_t)action;
    avt->animFrame = 0;
    if (avt->action == JUMP_ACTION) avt->obj.vy = JUMP_IMPULSE;
}

// ---- UpdateAvtAni: current frame data, then the hit-stop hold or the advance.
void UpdateAvtAni(Avatar* avt) {
    if (!avt || !IsLoaded(avt->motSet)) return;
    AnimView v;
    FindAnim(avt->motSet, avt->anim, &v);
    AnimEntry en;
    ReadAnimEntry(v, avt->animFrame, &en);
    avt->frameCount = (int8_t)v.count;
    avt->nextAnim = (int8_t)v.next;
    avt->frameId = (int8_t)en.frameId;
    avt->frameMirror = (int8_t)en.mirror;
    avt->frameFx = (int8_t)en.fx;

    if (avt->hitStop != 0) {
        avt->hitStop--;
        if (avt->hitStop > 0) {
            avt->frozen = 1;
            return;
        }
        avt->hitStop = 0;
    }
    int next = avt->animFrame + 1;
    if (next >= avt->frameCount) {
        avt->animFrame = 0;
        avt->anim = avt->nextAnim;
    } else {
        avt->animFrame = (int8_t)next;
    }
}

// ---- UpdateAvtCol: root motion of the current frame (kind 2), then its boxes; the
// hit box reaches `range` in front of the body.
void UpdateAvtCol(Avatar* avt) {
    if (!avt) return;
    GameObj* obj = &avt->obj;
    if (avt->frozen) {
        avt->frozen = 0;
        obj->hitCount = 0;
        obj->stepX = obj->stepY = 0;
        return;
    }
    if (!IsLoaded(avt->motSet)) return;
    AnimView v;
    FindAnim(avt->motSet, avt->anim, &v);
    obj->stepX = obj->stepY = obj->stepOn = 0;
    if (v.kind == 2) {
        AnimEntry cur, prev;
        ReadAnimEntry(v, avt->animFrame, &cur);
        if (avt->animFrame > 0) ReadAnimEntry(v, avt->animFrame - 1, &prev);
        else prev = AnimEntry{0, 0, 0, 0, 0};
        obj->stepX = cur.dx - prev.dx;
        obj->stepY = cur.dy - prev.dy;
        if (obj->stepX != 0) obj->vx = 0;
        obj->stepOn = (cur.dx != 0 || cur.dy != 0) ? 1 : 0;
    }
    if (obj->flip == 1) obj->stepX = -obj->stepX;

    GetAvtMotCol(avt->motSet, (uint8_t)avt->frameId, obj);
    int reach = Trunc(avt->range);
    int halfDepth = Trunc(avt->range / 2);
    for (int i = 0; i < obj->hitCount && i < 2; i++) {
        ObjBox* h = &obj->hit[i];
        h->x1 = -reach;
        if (h->z1 > -halfDepth) h->z1 = -halfDepth;
        if (h->z2 < halfDepth) h->z2 = halfDepth;
        if (avt->frameMirror) {
            int x1 = h->x1;
            h->x1 = -h->x2;
            h->x2 = -x1;
        }
    }
}

// ==================================================================== painting
// ---- DrawAvtFrame: the parts of groups 2..12 of frame f, offsets scaled, the skin
// offset applied to the first 16 images of skinned sets.
void DrawAvtFrame(Avatar* avt, float sx, float sy, int frame, int frameFx, int mirrored,
                  int ignored, float scaleX, float scaleY) {
    if (!avt || !IsLoaded(avt->motSet)) return;
    const AvtMot* set = avt->motSet;
    FrameView v;
    FindFrame(set, frame, &v);
    if (v.partCount == 0) return;
    FrameFx f = DecodeFrameFx(frameFx);
    int frameHasFx = f.blend || f.alpha || f.gamma;
    SavedDrawState saved = SaveDrawState();
    // The skin offset is the same for every part of the frame.
    int skin = avt->motId > SKINNED_ABOVE ? GetAvtSkinOffset(avt) : 0;
    for (int i = 0; i < v.partCount; i++) {
        const uint8_t* p = v.parts + PART_LEN * i;
        int group = p[0];
        if (group < FRAME_FIRST_GROUP || group > FRAME_LAST_GROUP) continue;
        float x = (float)(int8_t)p[2], y = (float)(int8_t)p[3];
        int t = PartFlip(p[4], mirrored);
        if (mirrored) x = -x;
        if (scaleX != 0) x *= scaleX;
        if (scaleY != 0) y *= scaleY;
        int index = p[1];
        if (index <= 15) index += skin;
        const _IMAGE* img = PartImage(set, group, index);
        if (!img) continue;
        // Most parts carry no blend or opacity of their own: nothing to set or restore.
        int changed = frameHasFx || (p[5] & 0xF3) ? ApplyPartFx(f, p[5]) : 0;
        M_CopyImageEx(sx + x, sy + y, *img, t | (p[4] & 3) << 4, 0, scaleX, scaleY);
        if (changed) RestorePartFx(changed, saved);
    }
}

// ---- DrawAvtMotion: the frame at time t of animation a of any set, every group,
// moved by the frame's root motion; with an angle the whole frame turns.
int DrawAvtMotion(AvtMot* set, float x, float y, int anim, int t, int mirrored, float angle,
                  float scaleX, float scaleY) {
    if (!IsLoaded(set)) return 0;
    AnimView av;
    FindAnim(set, anim, &av);
    if (av.count == 0) return 0;
    AnimEntry en;
    ReadAnimEntry(av, TimeIndex(t, av.count), &en);
    if (av.kind == 2) {
        x += mirrored ? -en.dx : en.dx;
        y += en.dy;
    }
    if (scaleX == 0) scaleX = 1;
    if (scaleY == 0) scaleY = 1;
    double rad = GetRadianAngle(angle);
    float sinA = (float)sin(rad), cosA = (float)cos(rad);

    FrameView v;
    FindFrame(set, en.frameId, &v);
    FrameFx f = DecodeFrameFx(en.fx);
    SavedDrawState saved = SaveDrawState();
    for (int i = 0; i < v.partCount; i++) {
        const uint8_t* p = v.parts + PART_LEN * i;
        const _IMAGE* img = PartImage(set, p[0], p[1]);
        if (!img) continue;
        float px = (float)(int8_t)p[2], py = (float)(int8_t)p[3];
        int flip = PartFlip(p[4], mirrored);
        if (mirrored) px = -px;
        if (angle != 0) {
            px = sinA * px * scaleX;
            py = cosA * py * scaleY;
        }
        int changed = ApplyPartFx(f, p[5]);
        M_CopyImageEx(x + px, y + py, *img, flip | (p[4] & 3) << 4, angle, scaleX, scaleY);
        RestorePartFx(changed, saved);
    }
    return av.count;
}

// The colouring a kind wears: its skin offset from the hero or enemy table.
int GetAvtSkinOffset(const Avatar* avt) { return avt ? GetKindSkinOffset(avt->team, avt->kind) : 0; }
