// motfile.cpp - image groups of MotFile sprite sheets, the texture registry and
// MotFile records.
//
// A MotFile's entry 2 is a directory of groups; each group is a MixFile of image
// descriptions (a short form with size and pivot, a long form that adds the
// rectangle's corner). Every image of a sheet names the sheet's texture, the MotFile
// name with its extension replaced by "png", by its slot in g_Texture.
#include "resources/motfile.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "engine/engine.h"
#include "graphics/draw.h"
#include "host/host.h"
#include "resources/memfile.h"

TextureSlot g_Texture[TEXTURE_SLOTS + 1];
_IMAGE imgLogo[32];
_IMAGE imgRect[4];

namespace {
enum { SHORT_FORM_LEN = 7, LONG_FORM_LEN = 11, LONG_FORM_MIN = 10 };

// ---- LoadMotEntries: entries first..last of a MotFile into its record; -1 when missing.
int LoadMotEntries(MotFile* mot, const char* name, int first, int last) {
    if (!mot) return -1;
    FreeMotFile(mot);
    MixFile mix;
    InitMixFile(&mix);
    if (!M_OpenMixFile(&mix, name)) return -1;
    snprintf(mot->name, sizeof mot->name, "%s", name);
    for (int e = first; e <= last && e < mix.count; e++) {
        int size = 0;
        mot->entry[e].data = M_GetResFromMixFile(&mix, e, &size);
        mot->entry[e].size = mot->entry[e].data ? size : 0;
    }
    M_CloseMixFile(&mix);
    return 0;
}

// ---- LoadSheetImages: entry 2 of the MotFile, then its group.
void LoadSheetImages(const char* name, int group, _IMAGE* table, int index, int tableLen) {
    MixFile mix;
    InitMixFile(&mix);
    if (!M_OpenMixFile(&mix, name)) return;
    int size = 0;
    void* directory = M_GetResFromMixFile(&mix, 2, &size);
    M_CloseMixFile(&mix);
    if (!directory) return;
    M_LoadImageTableFromRes(name, directory, size, group, table, index, tableLen);
    free(directory);
}
}  // namespace

// ==================================================================== texture registry
// ---- InsertMTexture: the slot of `name`, registering it on first use. A name that
// does not fit a slot gets none, like a full registry.
int InsertMTexture(const char* name) {
    if (!name || !name[0] || strlen(name) >= TEXTURE_NAME_LEN) return 0;
    for (int i = 1; i <= TEXTURE_SLOTS; i++) {
        if (g_Texture[i].used && strcmp(g_Texture[i].name, name) == 0) return i;
    }
    for (int i = 1; i <= TEXTURE_SLOTS; i++) {
        TextureSlot* t = &g_Texture[i];
        if (t->used) continue;
        t->used = 1;
        snprintf(t->name, sizeof t->name, "%s", name);
        // A missing picture keeps the slot with no engine texture: its images draw nothing.
        t->engineTexture = EngLoadTexture(name);
        if (t->engineTexture) EngSetTextureParams(t->engineTexture, 1, 1);
        return i;
    }
    return 0;
}

void InitTextureRegistry() { memset(g_Texture, 0, sizeof g_Texture); }

// ==================================================================== images
// ---- M_MakeImage: rectangle, pivot as fractions (y upwards) and texture slot. A zero
// size gives a zero fraction rather than an infinite one.
void M_MakeImage(_IMAGE* image, float x, float y, float w, float h, float pivotX, float pivotY,
                 const char* texture) {
    if (!image || !pDrawLayer || !texture || !texture[0]) return;
    image->x = Trunc(x);
    image->y = Trunc(y);
    image->w = Trunc(w);
    image->h = Trunc(h);
    image->anchorX = w != 0 ? pivotX / w : 0.0f;
    image->anchorY = 1.0f - (h != 0 ? pivotY / h : 0.0f);
    image->texture = InsertMTexture(texture);
}

// ---- M_LoadImageFromMixFile: description i of the group; one shorter than its form
// needs is skipped.
int M_LoadImageFromMixFile(MixFile* group, _IMAGE* image, int i) {
    if (!group || !image) return 0;
    size_t len = strnlen(group->name, sizeof group->name);
    if (len <= 3 || len >= sizeof group->name || i < 0 || group->count == 0) return 0;
    if (i >= group->count) return 0;
    char texture[MIXFILE_NAME_LEN];
    memcpy(texture, group->name, len - 3);
    memcpy(texture + len - 3, "png", 4);

    int size = 0;
    const uint8_t* d = (const uint8_t*)M_GetResFromMixFile(group, i, &size);
    if (!d) return 0;
    int read = 0;
    int form = size >= 3 ? (int8_t)d[2] : 0;
    if (form < LONG_FORM_MIN && size >= SHORT_FORM_LEN) {
        // x and y are not part of the short form: the record keeps its own.
        M_MakeImage(image, (float)image->x, (float)image->y, d[3], d[4], (int8_t)d[5],
                    (int8_t)d[6], texture);
        read = 1;
    } else if (form >= LONG_FORM_MIN && size >= LONG_FORM_LEN) {
        M_MakeImage(image, (float)M_GetU16(d + 3), (float)M_GetU16(d + 5), d[7], d[8],
                    (int8_t)d[9], (int8_t)d[10], texture);
        read = 1;
    }
    free((void*)d);
    return read;
}

// ---- M_LoadImageTableFromRes: directory -> group -> images, at most tableLen records.
void M_LoadImageTableFromRes(const char* name, const void* directory, int size, int group,
                             _IMAGE* table, int index, int tableLen) {
    if (!table || tableLen <= 0) return;
    MixFile dir, grp;
    InitMixFile(&dir);
    InitMixFile(&grp);
    if (!M_GetMixFile(&dir, directory, size)) return;
    int groupSize = 0;
    void* groupData = M_GetResFromMixFile(&dir, group, &groupSize);
    M_CloseMixFile(&dir);
    if (!groupData) return;
    int count = M_GetMixFile(&grp, groupData, groupSize);
    free(groupData);
    if (!count) return;
    snprintf(grp.name, sizeof grp.name, "%s", name ? name : "");
    if (index < 0) {
        for (int i = 0; i < count && i < tableLen; i++) M_LoadImageFromMixFile(&grp, &table[i], i);
    } else if (index < count) {
        M_LoadImageFromMixFile(&grp, &table[0], index);
    }
    M_CloseMixFile(&grp);
}

void M_LoadImageFromRes(const char* name, const void* directory, int size, int group,
                        _IMAGE* table, int index) {
    M_LoadImageTableFromRes(name, directory, size, group, table, index, IMAGE_TABLE_LEN);
}

void M_LoadImageFromMotFile(const char* name, int group, _IMAGE* table, int index) {
    LoadSheetImages(name, group, table, index, IMAGE_TABLE_LEN);
}

void M_LoadImageAllFromMotFile(const char* name, int group, _IMAGE* table) {
    LoadSheetImages(name, group, table, -1, IMAGE_TABLE_LEN);
}

void M_LoadImageTableFromMotFile(const char* name, int group, _IMAGE* table, int tableLen) {
    LoadSheetImages(name, group, table, -1, tableLen);
}

void LoadImageFromMotFile(const char* name, int group, _IMAGE* table, int index) {
    LoadSheetImages(name, group, table, index, IMAGE_TABLE_LEN);
}

void LoadImageAllFromMotFile(const char* name, int group, _IMAGE* table) {
    LoadSheetImages(name, group, table, -1, IMAGE_TABLE_LEN);
}

void InitImage(_IMAGE* image) {
    if (image) memset(image, 0, sizeof *image);
}

void FreeImage(_IMAGE* image) {
    if (image) memset(image, 0, sizeof *image);
}

int GetImageWidth(_IMAGE* image) { return image ? image->w : 0; }

// ==================================================================== MotFile records
int LoadMotFile(MotFile* mot, const char* name) { return LoadMotEntries(mot, name, 0, 4); }

int LoadInfoMotFile(MotFile* mot, const char* name) { return LoadMotEntries(mot, name, 3, 3); }

int LoadTableMotFile(MotFile* mot, const char* name) { return LoadMotEntries(mot, name, 4, 4); }

void InitMotFile(MotFile* mot) {
    if (mot) memset(mot, 0, sizeof *mot);
}

// ---- FreeMotFile: an entry of size 0 may still own its (one-byte) copy, so every
// pointer is freed.
void FreeMotFile(MotFile* mot) {
    if (!mot) return;
    for (int e = 0; e < MOTFILE_ENTRIES; e++) free(mot->entry[e].data);
    memset(mot, 0, sizeof *mot);
}
