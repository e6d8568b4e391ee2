// fog.cpp - fog cells, the fog map and the in-fog test.
//
// Cell (col, row) stands at x = W + 64 - 64 col - 24 (row mod 2), y = swTY - 32 +
// 48 row, with W the map width (at least two screens); columns count from the
// right end, odd rows are shifted so the clouds interlock.
#include "battle/fog.h"

#include <string.h>

#include "actors/player.h"
#include "actors/unit.h"
#include "battle/stage.h"
#include "graphics/draw.h"
#include "host/host.h"
#include "resources/motfile.h"
#include "world/camera.h"
#include "world/map.h"

FogRec stFog[FOG_COUNT];
uint8_t FogMap[FOG_COLUMNS][FOG_ROWS];

namespace {
enum { FOG_FADE_END = 64, FOG_OPEN_AFTER = 23, FOG_FIRST_SCREEN = 480 };

// Every live cell lies below it; the drawing pass stops there.
int fogTop;

int FogWidth() { return swMapW > 960 ? swMapW : 2 * scrWidth; }

// The champion is near when the cloud's box (x +-128, y -32..32) meets the
// champion's (x +-48, y + z - 72..+32).
int IsChampionNear(const FogRec* c) {
    Unit* ch = pm.champion;
    if (!ch || !ch->active) return 0;
    float x = ch->avt.obj.x, h = ch->avt.obj.y + ch->avt.obj.z;
    return x - 48 <= c->x + 128 && x + 48 >= c->x - 128 && h - 72 <= c->y + 32 &&
           h + 32 >= c->y - 32;
}
}  // namespace

void InitFogAll() {
    memset(stFog, 0, sizeof stFog);
    memset(FogMap, 0, sizeof FogMap);
    fogTop = 0;
}

FogRec* SetFog(int kind, int col, int row) {
    for (int i = 0; i < FOG_COUNT; i++) {
        FogRec* c = &stFog[i];
        if (c->live) continue;
        *c = FogRec{};
        c->live = 1;
        c->index = i;
        if (i >= fogTop) fogTop = i + 1;
        c->kind = (uint8_t)kind;
        c->col = col;
        c->row = row;
        c->x = (float)(FogWidth() + 64 - 64 * col - 24 * (row % 2));
        c->y = (float)(swTY - 32 + 48 * row);
        if (col >= 0 && col < FOG_COLUMNS && row >= 0 && row < FOG_USED_ROWS) FogMap[col][row] = 1;
        c->picture = FOG_PICTURE;
        return c;
    }
    return nullptr;
}

void SetFogAll(int mode) {
    InitFogAll();
    if (mode == 1) {
        for (int row = 0; row < FOG_USED_ROWS; row++) SetFog(1, 0, row);
        return;
    }
    for (int col = 0; col <= swMapW / 64 - 2; col++)
        for (int row = 0; row < FOG_USED_ROWS; row++) SetFog(mode, col, row);
}

// ---- DrawFogAll: standing clouds start clearing inside the opened field; a
// clearing cloud fades over 64 frames and stops hiding units after 23.
void DrawFogAll() {
    for (int i = 0; i < fogTop; i++) {
        FogRec* c = &stFog[i];
        if (!c->live) continue;
        c->index = i;
        if (c->state == 0) {
            if (stBattle.championMode && c->x < stBattle.frontLineX &&
                (c->x <= FOG_FIRST_SCREEN || IsChampionNear(c))) {
                c->state = 1;
                c->fade = 0;
            }
            if (c->state == 0) {
                DrawFog(c);
                continue;
            }
        }
        SetAlpha((c->fade % FOG_FADE_END) * 4);
        if (c->fade + 1 > FOG_FADE_END - 1) {
            c->fade = FOG_FADE_END;
            c->live = 0;
        } else {
            c->fade++;
        }
        if (c->fade > FOG_OPEN_AFTER && c->col >= 0 && c->col < FOG_COLUMNS && c->row >= 0 &&
            c->row < FOG_ROWS)
            FogMap[c->col][c->row] = 0;
        DrawFog(c);
        SetAlpha(0);
    }
    while (fogTop > 0 && !stFog[fogTop - 1].live) fogTop--;
}

// ---- DrawFog: the cloud twice (0.8 and 1.2); edge clouds shimmer by one pixel.
void DrawFog(const FogRec* c) {
    if (!c) return;
    float sx = (float)(int)(c->x - (float)GetCamX());
    float sy = (float)(int)(c->y - (float)GetCamY());
    if (c->kind == 1) {
        int t = swFrame % 32;
        int up = (c->index % 2) ? (t <= 16) : (t > 15);
        sx = (float)(int)(sx + (up ? 0.2f : -0.2f));
    }
    M_CopyImageEx(sx, sy, imgPlay[c->picture], 0, 0, 0.8f, 0.8f);
    M_CopyImageEx(sx, sy, imgPlay[c->picture], 0, 0, 1.2f, 1.2f);
}

int CheckFog(const Avatar* avt) {
    if (!avt || stBattle.frontLineX >= swMapW) return 0;
    const GameObj* o = &avt->obj;
    // Far outside the field (or not a number) is never under a cloud.
    if (!(o->x > -1e6f && o->x < 1e6f && o->y + o->z > -1e6f && o->y + o->z < 1e6f)) return 0;
    int row = (int)((o->y + o->z - (float)(swTY - 32) + 24) / 48);
    int col = (int)(((float)swMapW + 64 - o->x + 32 - (float)(24 * (row % 2))) * 0.015625f);
    if (col < 0 || col >= FOG_COLUMNS || row < 0 || row >= FOG_ROWS) return 0;
    return FogMap[col][row];
}
