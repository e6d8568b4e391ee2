// tower.cpp - the tower table, the pool, damage to towers and the tower queries.
//
// A tower's object stands on the lane's base line (y = laneTop) at its depth z;
// its body box is the box attacks are tested against (x -32..32, height -128..0,
// the lane depth around it; wider for the player's gate and for boxes).
#include "battle/tower.h"

#include <string.h>

#include "actors/player.h"
#include "actors/unit.h"
#include "battle/effect.h"
#include "battle/stage.h"
#include "graphics/draw.h"
#include "graphics/sound.h"
#include "host/host.h"
#include "resources/motfile.h"
#include "world/camera.h"
#include "world/sort.h"

const TowerDB dbTower[TOWER_KINDS] = {
    {0, 103, 0, 0, 64, 100, 0, 0, "Spot"},
    {1, 118, 20, 5, 240, 1000, 50, 0, "Drevan Gate"},
    {2, 96, 1, 1, 48, 200, 0, 50, "Command flag lv1"},
    {2, 96, 4, 1, 48, 300, 0, 180, "Command flag lv2"},
    {2, 96, 8, 1, 48, 400, 0, 360, "Command flag lv3"},
    {3, 111, 5, 1, 72, 200, 0, 50, "Heal flag lv1"},
    {3, 111, 25, 1, 72, 300, 0, 220, "Heal flag lv2"},
    {3, 111, 50, 1, 72, 400, 0, 450, "Heal flag lv3"},
    {4, 121, 2, 1, 240, 200, 0, 50, "Spirit flag lv1"},
    {4, 121, 5, 1, 240, 300, 0, 100, "Spirit flag lv2"},
    {4, 121, 10, 1, 240, 400, 0, 180, "Spirit flag lv3"},
    {5, 107, 0, 1, 240, 1000, 0, 100, "Defense flag lv1"},
    {5, 107, 0, 1, 240, 5000, 0, 250, "Defense flag lv2"},
    {5, 107, 0, 1, 240, 10000, 0, 500, "Defense flag lv3"},
    {7, 96, 20, 3, 240, 100, 150, 0, ""},
    {7, 96, 20, 3, 240, 100, 0, 800, ""},
    {8, 96, 20, 8, 240, 100, 150, 0, ""},
    {8, 96, 20, 8, 240, 100, 0, 800, ""},
    {9, 96, 20, 1, 240, 100, 150, 0, ""},
    {9, 96, 20, 1, 240, 100, 0, 8200, ""},
    {1, 122, 20, 5, 240, 1000, 50, 0, ""},
    {1, 7, 5, 5, 320, 500, 0, 0, ""},
    {6, 7, 10, 3, 320, 300, 0, 0, ""},
    {7, 120, 10, 3, 320, 300, 0, 0, ""},
    {8, 101, 10, 8, 320, 300, 0, 0, ""},
    {9, 102, 10, 1, 320, 300, 0, 0, ""},
    {10, 97, 0, 1, 64, 100, 0, 0, ""},
    {10, 125, 4, 1, 64, 1, 0, 0, ""},
};

Tower stTower[TOWER_COUNT];

namespace {
enum { TOWER_DRAW_SIZE = 32, TOWER_HIT_GUARD = 2, TOWER_FLASH = 4, GATE_WARNING = 24 };
enum { FX_SPARK_FIRST = 24, SOUND_TOWER_HIT_FIRST = 154 };

const TowerDB* Row(int kind) { return (kind >= 0 && kind < TOWER_KINDS) ? &dbTower[kind] : nullptr; }

void SetBox(ObjBox* b, int x1, int y1, int z1, int x2, int y2, int z2) {
    b->x1 = x1;
    b->y1 = y1;
    b->z1 = z1;
    b->x2 = x2;
    b->y2 = y2;
    b->z2 = z2;
}

// A tower that attacks and searches may aim at: alive, no wreck, not a spot or box.
int IsAttackable(const Tower* t) {
    return t->live && t->wreckSeconds <= 0 && t->life > 0 && t->db.type != TOWER_SPOT &&
           t->db.type != TOWER_BOX;
}
}  // namespace

int GetTowerDBType(int kind) { return Row(kind) ? Row(kind)->type : 0; }
int GetTowerDBSprite(int kind) { return Row(kind) ? Row(kind)->sprite : 0; }
int GetTowerDBSP(int kind) { return Row(kind) ? Row(kind)->spirit : 0; }
int GetTowerDBGold(int kind) { return Row(kind) ? Row(kind)->gold : 0; }
int GetTowerDBArg(int kind) { return Row(kind) ? Row(kind)->arg : 0; }
const char* GetTowerDBName(int kind) { return Row(kind) ? Row(kind)->name : ""; }

void InitTowerAll() { memset(stTower, 0, sizeof stTower); }

// ---- MakeTower: the first free record; life from the stage for gates, else the table.
Tower* MakeTower(int team, int kind, int x, int y, int isBase) {
    const TowerDB* row = Row(kind);
    if (!row) return nullptr;
    Tower* t = nullptr;
    for (int i = 0; i < TOWER_COUNT && !t; i++)
        if (!stTower[i].live) t = &stTower[i];
    if (!t) return nullptr;
    int index = (int)(t - stTower);
    *t = Tower{};
    t->live = 1;
    t->isBase = isBase ? 1 : 0;
    t->kind = kind;
    t->index = index;
    t->db = *row;
    t->builtTower = -1;
    t->team = team;
    float gateLife = (float)stBattle.stage.gateLife;
    t->maxLife = t->isBase ? gateLife : gateLife / 3;
    int lh = stBattle.laneHeight;
    SetObj(&t->obj, x, stBattle.laneTop, y - stBattle.laneTop, TOWER_DRAW_SIZE, TOWER_DRAW_SIZE,
           TOWER_DRAW_SIZE, 0, 0, index, DrawTower);
    SetBox(&t->obj.body, -32, -128, -lh / 2, 32, 0, lh / 2);
    if (t->isBase) {
        if (team == 0) {
            t->maxLife = 200;
            SetBox(&t->obj.body, -60, -128, 0, 60, 0, lh);
        }
    } else {
        t->maxLife = (float)row->life;
        if (row->type == TOWER_COMMAND) {
            stBattle.troopCapacity += row->arg;
            stBattle.troopPoints += (float)row->arg;
        }
        if (row->type == TOWER_BOX) {
            SetBox(&t->obj.body, -48, -48, -8, 48, 0, 8);
            int r = Rand(0, 100);
            t->boxContent = r <= 32 ? 1 : (r <= 65 ? 2 : 3);
        }
    }
    t->life = t->maxLife;
    return t;
}

// ---- DelTower: a command flag takes its troops back; spots carrying it become free.
void DelTower(Tower* t) {
    if (!t || !t->live) return;
    if (t->db.type == TOWER_COMMAND) {
        stBattle.troopCapacity -= t->db.arg;
        if (stBattle.troopCapacity < 0) stBattle.troopCapacity = 0;
        if (stBattle.troopPoints > (float)stBattle.troopCapacity)
            stBattle.troopPoints = (float)stBattle.troopCapacity;
    }
    for (int i = 0; i < TOWER_COUNT; i++)
        if (stTower[i].live && stTower[i].builtTower == t->index) stTower[i].builtTower = -1;
    DelObjPtr(&t->obj);
    *t = Tower{};
}

Tower* GetTower(int index) {
    if (index < 0 || index >= TOWER_COUNT) return nullptr;
    return &stTower[index];
}

// ---- CheckColTowerCol: the first tower of the team that the attacker's hit box
// meets takes the damage (1.5 times while under construction).
Tower* CheckColTowerCol(int team, const GameObj* attacker, int damage, const Tower* only) {
    if (!attacker || damage <= 0) return nullptr;
    for (int i = 0; i < TOWER_COUNT; i++) {
        Tower* t = &stTower[i];
        if (!t->live || t->team != team || t->hitGuard > 0 || t->wreckSeconds > 0) continue;
        if (t->db.type == TOWER_SPOT || t->life <= 0) continue;
        int chest = t->kind == TOWER_KIND_CHEST;
        if (chest && !(stBattle.infinityState >= 2 && pm.exitLock)) continue;
        if (only && only != t) continue;
        if (!IsAttObj(attacker, &t->obj)) continue;
        if (chest) {
            if (t->chestStep == 0) t->chestStep = 1;
            DelPlayerTar();
            return t;
        }
        if (t->flashFrames == 0) {
            SetFX(FX_SPARK_FIRST + Rand(0, 3), FXLAYER_OVER, (int)t->obj.x,
                  (int)(t->obj.y + t->obj.z) - 32, 0, nullptr);
            PlayFXSoundRound(SOUND_TOWER_HIT_FIRST + Rand(0, 4), t->obj.x, t->obj.z);
        }
        t->flashFrames = TOWER_FLASH;
        float d = (float)damage;
        if (t->building) {
            d *= 1.5f;
        } else {
            t->hitGuard = TOWER_HIT_GUARD;
        }
        t->life -= d;
        if (t->life < 0) t->life = 0;
        if (t->isBase && t->team == 0) stBattle.warningFrames = GATE_WARNING;
        return t;
    }
    return nullptr;
}

// ---- GetCloseTower: nearest (x, depth) among the towers within the unit's reach.
Tower* GetCloseTower(int team, const GameObj* unitObj, int range) {
    if (!unitObj) return nullptr;
    Tower* best = nullptr;
    double bestDist = 0;
    for (int i = 0; i < TOWER_COUNT; i++) {
        Tower* t = &stTower[i];
        if (t->team != team || !IsAttackable(t)) continue;
        if (!IsUnitAttRange(unitObj, &t->obj, range)) continue;
        double d = GetDistance(unitObj->x, unitObj->z, t->obj.x, t->obj.z);
        if (!best || d < bestDist) {
            best = t;
            bestDist = d;
        }
    }
    return best;
}

// ---- TargetTower: the picture's rectangle on the screen, or the body box when the
// picture is missing.
Tower* TargetTower(int team, int x, int y) {
    int sx = x - GetCamX(), sy = y - GetCamY();
    for (int i = 0; i < TOWER_COUNT; i++) {
        Tower* t = &stTower[i];
        if (!t->live || t->team != team || t->wreckSeconds > 0 || t->db.type == TOWER_SPOT)
            continue;
        if (t->db.type == TOWER_BOX && t->state == 10) continue;
        const _IMAGE* img = (t->db.sprite >= 0 && t->db.sprite < 256) ? &imgPlay[t->db.sprite] : nullptr;
        if (img && img->texture && img->w > 0 && img->h > 0) {
            float px = t->obj.x - (float)GetCamX(), py = t->obj.y + t->obj.z - (float)GetCamY();
            float left = px - img->w * img->anchorX, top = py - img->h * (1.0f - img->anchorY);
            if (sx >= left && sx <= left + img->w && sy >= top && sy <= top + img->h) return t;
        } else if (IsColObj2DPixel(&t->obj, sx, sy)) {
            return t;
        }
    }
    return nullptr;
}

int CheckInBaseTower(const Avatar* avt, int team) {
    if (!avt) return 0;
    for (int i = 0; i < TOWER_COUNT; i++) {
        const Tower* t = &stTower[i];
        if (t->live && t->isBase && t->team == team && t->life > 0 && IsColObj(&avt->obj, &t->obj))
            return 1;
    }
    return 0;
}

// ---- DrawTower: the tower's picture at its foot point; a white flash after a hit.
void DrawTower(int index) {
    Tower* t = GetTower(index);
    if (!t || !t->live) return;
    if (t->db.sprite < 0 || t->db.sprite >= 256) return;
    float sx = t->obj.x - (float)GetCamX(), sy = t->obj.y + t->obj.z - (float)GetCamY();
    if (t->flashFrames > 0) {
        t->flashFrames--;
        SetImageGamma(3);
    }
    M_CopyImage(sx, sy, imgPlay[t->db.sprite]);
    SetImageGamma(0);
}
