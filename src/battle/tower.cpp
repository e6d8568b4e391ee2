// tower.cpp - the tower table and pool, a battle's towers, their frame, damage,
// planting flags, the queries and the drawing.
//
// A tower's object stands on the lane's base line (y = laneTop) at its depth z;
// its body box is the box attacks are tested against (x -32..32, height -128..0,
// the lane depth around it; wider for the player's gate, small for boxes). Spots
// lie flat on the floor and are drawn by DrawTowerSpot before the bodies; every
// other tower is drawn in depth order by DrawTower.
#include "battle/tower.h"

#include <stdio.h>
#include <string.h>

#include "actors/player.h"
#include "actors/tables.h"
#include "actors/unit.h"
#include "battle/bullet.h"
#include "battle/effect.h"
#include "battle/item.h"
#include "battle/stage.h"
#include "battle/troops.h"
#include "graphics/draw.h"
#include "graphics/number.h"
#include "graphics/sound.h"
#include "graphics/text.h"
#include "host/host.h"
#include "host/touch.h"
#include "progression/dialog.h"
#include "progression/progress.h"
#include "resources/motfile.h"
#include "resources/strings.h"
#include "world/camera.h"
#include "world/map.h"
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
enum { TEAM_PLAYER = 0, TEAM_ENEMY = 1 };
enum { TOWER_DRAW_SIZE = 32, TOWER_HIT_GUARD = 2, TOWER_FLASH = 4, GATE_WARNING = 24 };
enum { TOWER_KIND_BOSS_LAST = 25, GATE_HEAL = 10, SCREEN_W = 480 };
enum { FX_SPARK_FIRST = 24, FX_HEAL = 57, FX_APPEAR_A = 58, FX_APPEAR_B = 59, FX_APPEAR_C = 60,
       FX_FIRE_IDLE = 17, FX_POISON_IDLE = 18, FX_ICE_IDLE = 20 };
enum { SOUND_TOWER_HIT_FIRST = 154, SOUND_GATE_HEAL = 111, SOUND_PLANT = 615, SOUND_BAR = 618,
       SOUND_SHAKE = 610, SOUND_BURST = 623 };
enum { IMG_MARKER = 8, IMG_BOX_BROKEN = 98, IMG_BOX_WHOLE = 97, IMG_WRECK = 123,
       IMG_GATE_FRONT_A = 114, IMG_GATE_FRONT_B = 115, IMG_GATE_BACK_A = 116,
       IMG_GATE_BACK_B = 117, IMG_FLOOR_LEFT = 26, IMG_FLOOR_RIGHT = 45, IMG_MENU_ARROW = 4 };
enum { UIFX_SPIRIT_GAIN = 0 };
enum { CHEST_BAR_FRAMES = 80, CHEST_SHAKE_FRAMES = 24, CHEST_SOUND_EVERY = 12, WRECK_FADE = 15 };
enum { DEBRIS_PIECE = 24, TOWER_SHOT_HEIGHT = -16 };
enum { BAR_BUTTON = 40, BAR_STEP = 39, BAR_H = 48, NUM_FONT = 3 };

const TowerDB* Row(int kind) { return (kind >= 0 && kind < TOWER_KINDS) ? &dbTower[kind] : nullptr; }

void SetBox(ObjBox* b, int x1, int y1, int z1, int x2, int y2, int z2) {
    b->x1 = x1;
    b->y1 = y1;
    b->z1 = z1;
    b->x2 = x2;
    b->y2 = y2;
    b->z2 = z2;
}

int IsAttackTower(const Tower* t) {
    return t->db.type >= TOWER_ATTACK_FIRST && t->db.type <= TOWER_ATTACK_LAST;
}

// A tower that attacks and searches may aim at: alive, no wreck, not a spot or box.
int IsAttackable(const Tower* t) {
    return t->live && t->wreckSeconds <= 0 && t->life > 0 && t->db.type != TOWER_SPOT &&
           t->db.type != TOWER_BOX;
}

Unit* LiveUnit(Unit* u) { return (u && u->active && u->live && u->avt.hp > 0) ? u : nullptr; }

// Distance in x and depth between a tower and an object.
double TowerDistance(const Tower* t, const GameObj* o) {
    return GetDistance(t->obj.x, t->obj.z, o->x, o->z);
}

const _IMAGE* PlayImage(int n) { return (n >= 0 && n < 256) ? &imgPlay[n] : nullptr; }

// Top of a picture drawn with its pivot at screen y; 72 above it without a picture.
float PictureTop(const _IMAGE* img, float y) {
    if (!img || !img->texture || img->h <= 0) return y - 72;
    return y - img->h * (1.0f - img->anchorY);
}

// ---- the shot of an attack tower: a bullet of kind type - 6 from 16 pixels up,
// at the nearest foe in range, or straight along the lane when there is none.
void FireTowerShot(Tower* t) {
    GameObj* target = SearchCloseUnitObj(t->team == TEAM_PLAYER ? TEAM_ENEMY : TEAM_PLAYER, &t->obj,
                                         t->db.range);
    MakeBullet(t->team, t->db.type - TOWER_ATTACK_FIRST, 1, &t->obj, 0, TOWER_SHOT_HEIGHT, 0, target);
}

// ---- debris of a destroyed tower: one burst, three along the player's gate.
void BurstTower(Tower* t) {
    const _IMAGE* img = PlayImage(t->db.sprite);
    if (!img) return;
    int left = (int)(t->obj.x - img->w * img->anchorX);
    int top = (int)PictureTop(img, t->obj.y);
    if (t->isBase && t->team == TEAM_PLAYER) {
        int lh = stBattle.laneHeight, z = (int)t->obj.z;
        MakeImageParticle(*img, DEBRIS_PIECE, DEBRIS_PIECE, left, top, z, 8, -32, 4, 4, 0);
        MakeImageParticle(*img, DEBRIS_PIECE, DEBRIS_PIECE, left, top, z + lh / 2, 8, -32, 4, 12, 0);
        MakeImageParticle(*img, DEBRIS_PIECE, DEBRIS_PIECE, left, top, z + lh, 8, -32, 4, 4, 0);
        return;
    }
    MakeImageParticle(*img, DEBRIS_PIECE, DEBRIS_PIECE, left, top, (int)t->obj.z, 8, -32, 4, 0, 0);
}

// ---- a box breaks open once: the chest's reward, or the supply box's content.
void OpenBox(Tower* t) {
    if (t->db.sprite == IMG_BOX_WHOLE) t->db.sprite = IMG_BOX_BROKEN;
    if (t->state == TOWER_STATE_OPENED) return;
    t->state = TOWER_STATE_OPENED;
    int x = (int)t->obj.x, y = (int)t->obj.y - 16, z = (int)t->obj.z;
    if (t->kind == TOWER_KIND_CHEST) {
        MakeRandomBoxItem(x, y, z);
        return;
    }
    int clearedBefore = GetData_StageClearStar(dtm.worldIndex, dtm.stageIndex) > 100;
    switch (t->boxContent) {
    case 1:
        for (int i = 0; i < 10; i++) MakeDropItem(DROP_HEALTH, 50, x, y, z);
        break;
    case 2:
        for (int i = 0; i < 15; i++) MakeDropItem(DROP_SPIRIT, 20, x, y, z);
        break;
    case 3:
        for (int i = 0; i < 10; i++)
            MakeDropItem(DROP_GOLD, clearedBefore ? Rand(1, 5) : Rand(1, 10), x, y, z);
        break;
    default:
        break;
    }
}

// ---- a destroyed tower: boxes open and stay; an enemy tower leaves a wreck;
// everything else bursts and goes.
void DestroyTower(Tower* t) {
    if (t->db.type == TOWER_BOX) {
        OpenBox(t);
        return;
    }
    BurstTower(t);
    if (t->team == TEAM_ENEMY && !t->isBase) {
        t->wreckSeconds = TOWER_WRECK_SECONDS;
        t->building = 0;
        return;
    }
    DelTower(t);
}

// ---- a spot: the champion's current spot; a boss beside a free spot builds on it.
void RunSpot(Tower* t) {
    Unit* c = LiveUnit(pm.champion);
    if (c && TowerDistance(t, &c->avt.obj) <= t->db.range) pm.standSpot = t;
    Unit* boss = LiveUnit(stBattle.bossUnit);
    if (!boss || t->builtTower >= 0 || TowerDistance(t, &boss->avt.obj) > t->db.range) return;
    int kind = TOWER_KIND_BOSS_FIRST + Rand(0, stBattle.stage.towerRange + 1);
    if (kind > TOWER_KIND_BOSS_LAST) kind = TOWER_KIND_BOSS_LAST;
    Tower* b = MakeTower(TEAM_ENEMY, kind, (int)t->obj.x, stBattle.laneTop + (int)t->obj.z, 0);
    if (!b) return;
    b->building = 1;
    b->buildTime = TOWER_BUILD_SECONDS;
    t->builtTower = b->index;
}

// ---- a gate regenerates, and heals its defender (the champion or the boss) each
// second it touches the gate.
void RunGate(Tower* t) {
    int player = t->team == TEAM_PLAYER;
    if (t->newSecond > 0) {
        t->life += player ? 1.0f : 0.5f;
        if (t->life > t->maxLife) t->life = t->maxLife;
        Unit* d = LiveUnit(player ? pm.champion : stBattle.bossUnit);
        if (d && IsColObj(&d->avt.obj, &t->obj)) {
            Avatar* a = &d->avt;
            int healed = 0;
            if (a->hp < a->maxHp) {
                AddAvtHP(a, GATE_HEAL);
                int fx = (int)a->obj.x, fy = (int)(a->obj.y + a->obj.z);
                SetFX(FX_HEAL, FXLAYER_OVER, fx, fy, 0, nullptr);
                PlayFXSoundRound(SOUND_GATE_HEAL, fx, (int)a->obj.z);
                healed = 1;
            }
            if (player && a->mp < a->maxMp) AddAvtMP(a, 1);
            if (healed && stBattle.battlePhase == PHASE_FIGHT) {
                int fx = (int)a->obj.x, fy = (int)(a->obj.y + a->obj.z);
                SetFX(FX_APPEAR_A, FXLAYER_UNDER, fx, fy, 0, nullptr);
                SetFX(FX_APPEAR_B, FXLAYER_OVER, fx, fy, 0, nullptr);
                SetFX(FX_APPEAR_C, FXLAYER_OVER, fx, fy, 0, nullptr);
            }
        }
    }
}

void RunHealFlag(Tower* t) {
    Unit* c = LiveUnit(pm.champion);
    if (t->newSecond <= 0 || !c || TowerDistance(t, &c->avt.obj) > t->db.range) return;
    Avatar* a = &c->avt;
    if (!(a->hp < a->maxHp)) return;
    AddAvtHP(a, (float)t->db.arg);
    SetFX(FX_HEAL, FXLAYER_OVER, (int)a->obj.x, (int)(a->obj.y + a->obj.z), 0, nullptr);
}

void RunSpiritFlag(Tower* t) {
    Unit* c = LiveUnit(pm.champion);
    if (t->newSecond <= 0 || !c || !(c->avt.mp < c->avt.maxMp)) return;
    AddAvtMP(&c->avt, (float)t->db.arg);
    SetUIFX(UIFX_SPIRIT_GAIN, (int)t->obj.x, (int)(t->obj.y + t->obj.z) - 64, 0, t->db.arg);
}

// ---- attack towers: idle effects, and a shot once `interval` seconds have passed.
void RunAttackTower(Tower* t) {
    int x = (int)t->obj.x, y = (int)(t->obj.y + t->obj.z) - 48;
    switch (t->db.type) {
    case 7:
        if (swFrame % 4 == 0) SetFX(FX_FIRE_IDLE, FXLAYER_OVER, x, y, 0, nullptr);
        break;
    case 8:
        if (swFrame % 5 == 0) SetFX(FX_ICE_IDLE, FXLAYER_OVER, x, y, 0, nullptr);
        break;
    case 9:
        if (swFrame % 3 == 0)
            SetFX(FX_POISON_IDLE, FXLAYER_OVER, x + Rand(0, 16) - 8, y + Rand(0, 16) - 8, 0, nullptr);
        break;
    default:
        break;
    }
    if (t->building || t->seconds <= t->db.interval) return;
    t->seconds = 0;
    FireTowerShot(t);
}

// The summed life of each side's living gates.
void SumGateLife() {
    stBattle.gateLife = stBattle.gateLifeMax = 0;
    stBattle.enemyGateLife = stBattle.enemyGateLifeMax = 0;
    for (const Tower& t : stTower) {
        if (!t.live || t.db.type != TOWER_GATE || t.life <= 0 || t.wreckSeconds > 0) continue;
        if (t.team == TEAM_PLAYER) {
            stBattle.gateLife += t.life;
            stBattle.gateLifeMax += t.maxLife;
        } else {
            stBattle.enemyGateLife += t.life;
            stBattle.enemyGateLifeMax += t.maxLife;
        }
    }
}

// ---- one frame of one live tower, in the order of the tower rules.
void RunTower(Tower* t) {
    t->newSecond = 0;
    if ((float)stBattle.battleSeconds != t->lastSecond) {
        t->lastSecond = (float)stBattle.battleSeconds;
        t->newSecond = 1.0f;
        t->seconds++;
    }
    if (t->hitGuard > 0) t->hitGuard--;

    if (t->wreckSeconds > 0) {
        if (t->newSecond > 0 && --t->wreckSeconds <= 0) DelTower(t);
        return;
    }
    int type = t->db.type;
    if (stBattle.battlePhase == PHASE_MOPUP && t->team == TEAM_ENEMY && !t->isBase &&
        type != TOWER_SPOT && type != TOWER_BOX)
        t->life = 0;
    if (t->kind == TOWER_KIND_CHEST) {
        if (stBattle.infinityState == 2) t->team = TEAM_ENEMY;
        if (t->chestStep > 0) pm.exitLock = 0;
    }
    if (t->life <= 0 && type != TOWER_SPOT) {
        DestroyTower(t);
        return;
    }
    switch (type) {
    case TOWER_SPOT: RunSpot(t); break;
    case TOWER_GATE: RunGate(t); break;
    case TOWER_HEAL: RunHealFlag(t); break;
    case TOWER_SPIRIT: RunSpiritFlag(t); break;
    default:
        if (IsAttackTower(t)) RunAttackTower(t);
        break;
    }
}

// ---- chest opening, run while it is drawn: the progress bar, the shaking, the burst.
void RunChestOpening(Tower* t, float* sx, float sy) {
    if (t->chestStep == 1) {
        if (t->animFrame % CHEST_SOUND_EVERY == 0) PlayFXSound(SOUND_BAR, 0);
        SetColorRGB(20, 20, 20);
        FillRect(*sx - 24, sy + 6, 48, 6);
        SetColorRGB(255, 214, 64);
        FillRect(*sx - 24, sy + 6, (float)(48 * t->animFrame / CHEST_BAR_FRAMES), 6);
        if (++t->animFrame >= CHEST_BAR_FRAMES) {
            t->chestStep = 2;
            t->animFrame = 0;
        }
    } else if (t->chestStep == 2) {
        if (t->animFrame % CHEST_SOUND_EVERY == 0) PlayFXSound(SOUND_SHAKE, 0);
        *sx += (float)(Rand(0, 5) - 2);
        if (++t->animFrame >= CHEST_SHAKE_FRAMES) {
            PlayFXSound(SOUND_BURST, 0);
            t->life = 0;
            t->chestStep = 3;
        }
    }
}

// The description format of a tower type, "" for types the flag bar does not offer.
const char* InfoFormat(int type) {
    switch (type) {
    case 0: return "Tower Spot";
    case 1:
    case 2: return "Increases command skills.\n +%d Troops.\n %d life";
    case 3: return "Heals the Champion.\n +%d HP per 1 sec.\n %d life";
    case 4: return "Charges spirit power.\n +%d SP per 1 sec.\n %d life";
    case 5: return "Powerful defense.\n %d life";
    case 6: return "Attack Fire ball. %d damage.\n%d life";
    case 7: return "Attack Ice ball. Prizen Enemy.\n%d life";
    case 8: return "Attack Poison ball. %d damage.\n%d life";
    default: return "";
    }
}

// A text of the info box: left-aligned from (x, y) in the box's right part.
void DrawInfoText(int x, int y, const char* text) {
    SetFontColorRGB(240, 226, 190);
    DrawText((float)x, (float)y, 144, 56, text, 11, 10);
}

// The description in `out`: the translation when its conversions match the key's,
// else the key itself; filled with arg and life (life alone for a defense flag).
void FormatTowerInfo(const TowerDB* row, char* out, int size) {
    const char* format = GetLocalFormat(InfoFormat(row->type));
    int values[2] = {row->arg, row->life};
    if (row->type == TOWER_DEFENSE)
        FillFormat(out, size, format, &row->life, 1, nullptr);
    else if (row->type >= TOWER_GATE && row->type <= TOWER_SPIRIT)
        FillFormat(out, size, format, values, 2, nullptr);
    else
        FillFormat(out, size, format, values, 0, nullptr);
}

// A 1-pixel frame of FillRects (outlines of DrawRect draw nothing).
void FrameRect(float x, float y, float w, float h) {
    FillRect(x, y, w, 2);
    FillRect(x, y + h - 2, w, 2);
    FillRect(x, y, 2, h);
    FillRect(x + w - 2, y, 2, h);
}
}  // namespace

// ==================================================================== table
int GetTowerDBType(int kind) { return Row(kind) ? Row(kind)->type : 0; }
int GetTowerDBSprite(int kind) { return Row(kind) ? Row(kind)->sprite : 0; }
int GetTowerDBSP(int kind) { return Row(kind) ? Row(kind)->spirit : 0; }
int GetTowerDBGold(int kind) { return Row(kind) ? Row(kind)->gold : 0; }
int GetTowerDBArg(int kind) { return Row(kind) ? Row(kind)->arg : 0; }
const char* GetTowerDBName(int kind) { return Row(kind) ? Row(kind)->name : ""; }

// ==================================================================== pool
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
        if (team == TEAM_PLAYER) {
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

// ---- SetTower: gates and spots by battle type, the bosses, a spot every screen
// from the third on, and supply boxes inside the front line.
void SetTower() {
    for (int i = 0; i < TOWER_COUNT; i++)
        if (stTower[i].live) DelObjPtr(&stTower[i].obj);
    InitTowerAll();
    int w = swMapW, top = stBattle.laneTop, mid = top + stBattle.laneHeight / 2;
    int type = stBattle.battleType;
    if (type == BATTLE_INFINITY) {
        MakeTower(TEAM_ENEMY, TOWER_KIND_SPOT, w - 64 - 220, mid - 32, 0);
        MakeTower(TEAM_PLAYER, TOWER_KIND_SPOT, 64 + 220, mid - 32, 0);
        MakeTower(TEAM_PLAYER, TOWER_KIND_CHEST, w / 2, top + 16, 0);
    } else {
        MakeTower(TEAM_PLAYER, TOWER_KIND_GATE, 64, top, 1);
        MakeTower(TEAM_PLAYER, TOWER_KIND_SPOT, 264, mid - 16, 0);
    }
    if (type == BATTLE_ATTACK) {
        MakeTower(TEAM_ENEMY, TOWER_KIND_ENEMY_GATE, w - 64, mid - 16, 1);
        if (stBattle.laneWidth > 2000) MakeTower(TEAM_PLAYER, TOWER_KIND_SPOT, w - 64 - 160, mid - 16, 0);
    }
    if (type == BATTLE_INFINITY) {
        for (int i = 0; i < stBattle.infinityBossCount && stBattle.infinityBossKind > 0; i++) {
            int x = w - 284 + Rand(0, 120) - 60;
            int y = mid - 32 + Rand(0, 120) - 60;
            MakeUnit(TEAM_ENEMY, stBattle.infinityBossKind, x, y, 0, 0, 1);
        }
    } else if ((type == BATTLE_CHAMPION || type == BATTLE_ATTACK) && stBattle.stage.bossKind > 0) {
        MakeUnit(TEAM_ENEMY, stBattle.stage.bossKind, w - 64 - 48, mid, 0, 0, 1);
    }
    int screens = w / SCREEN_W;
    if (screens < 1) screens = 1;
    for (int k = 2; k <= screens - 1; k++) MakeTower(TEAM_PLAYER, TOWER_KIND_SPOT, SCREEN_W * k, mid - 16, 0);
    if (type != BATTLE_CHAMPION) {
        for (int k = 0; k <= screens - 2; k++) {
            int x = SCREEN_W * k + 720;
            if (x >= stBattle.frontLineX) continue;
            int y = Rand(0, 2) == 0 ? top + 16 : top + stBattle.laneHeight - 16;
            MakeTower(TEAM_ENEMY, TOWER_KIND_SUPPLY, x, y, 0);
        }
    }
    // The gates' life holds from the start, before the first tower frame sums it.
    SumGateLife();
}

// ---- DelTower: a command flag takes its troops back (never below the command
// skill's level); spots carrying it become free.
void DelTower(Tower* t) {
    if (!t || !t->live) return;
    if (t->db.type == TOWER_COMMAND) {
        int floor = GetData_SkillLevel(COMMAND_SKILL);
        stBattle.troopCapacity -= t->db.arg;
        if (stBattle.troopCapacity < floor) stBattle.troopCapacity = floor;
        if (stBattle.troopPoints > (float)stBattle.troopCapacity)
            stBattle.troopPoints = (float)stBattle.troopCapacity;
    }
    for (int i = 0; i < TOWER_COUNT; i++)
        if (stTower[i].live && stTower[i].builtTower == t->index) stTower[i].builtTower = -1;
    if (pm.targetTower == t) pm.targetTower = nullptr;
    if (pm.standSpot == t) pm.standSpot = nullptr;
    DelObjPtr(&t->obj);
    *t = Tower{};
}

Tower* GetTower(int index) {
    if (index < 0 || index >= TOWER_COUNT) return nullptr;
    return &stTower[index];
}

// ==================================================================== per frame
void DoTowerAll() {
    pm.standSpot = nullptr;
    for (int i = 0; i < TOWER_COUNT; i++)
        if (stTower[i].live) RunTower(&stTower[i]);
    SumGateLife();
}

// ---- CheckColTowerCol: the first tower of the team that the attacker's hit box
// meets takes the damage (1.5 times, and no hit guard, while under construction).
// The reward chest only starts opening.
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
            if (t->chestStep == 0) {
                t->chestStep = 1;
                t->animFrame = 0;
            }
            DelPlayerTar();
            return t;
        }
        if (t->flashFrames == 0) {
            SetFX(FX_SPARK_FIRST + Rand(0, 3), FXLAYER_OVER, (int)t->obj.x,
                  (int)(t->obj.y + t->obj.z) - 32, 0, nullptr);
            PlayFXSoundRound(SOUND_TOWER_HIT_FIRST + Rand(0, 4), (int)t->obj.x, (int)t->obj.z);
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
        if (t->isBase && t->team == TEAM_PLAYER) stBattle.warningFrames = GATE_WARNING;
        return t;
    }
    return nullptr;
}

// ---- BuildTower: a flag of kind barIndex + 2 on the champion's spot, replacing the
// flag standing there; paid in gold.
int BuildTower(int b) {
    if (b < 0 || b >= TOWER_COUNT) return 0;
    int kind = b + TOWER_KIND_FLAG_FIRST;
    int price = GetTowerDBGold(kind);
    if (price > 0 && GetData_TotalGold() < price) {
        OpenNoFunds();  // the yes/no dialog says why
        return 0;
    }
    Tower* spot = pm.standSpot;
    if (!spot || !spot->live) return 0;
    Tower* old = spot->builtTower >= 0 ? GetTower(spot->builtTower) : nullptr;
    // The old flag goes first, so that a command flag's troops are not counted twice
    // and its record may take the new flag.
    int x = (int)spot->obj.x, y = stBattle.laneTop + (int)spot->obj.z;
    if (old && old->live) {
        if (!Row(kind)) return 0;
        DelTower(old);
    }
    Tower* t = MakeTower(TEAM_PLAYER, kind, x, y, 0);
    if (!t) return 0;
    spot->builtTower = t->index;
    AddData_TotalGold(-price);
    PlayFXSound(SOUND_PLANT, 0);
    return 1;
}

// ---- MakeRandomBoxItem: 30 in 100 nothing; else a troop item (30 in 100) or a
// reward of 1..9 with an amount growing with the endless floor.
void MakeRandomBoxItem(int x, int y, int depth) {
    if (Rand(0, 100) < 30) return;
    int item, amount = 1;
    if (Rand(0, 100) < 30) {
        item = Rand(11, 18);
    } else {
        item = Rand(1, 10);
        int floor = dtm.lastFloor;
        int lo = floor / 2 > 3 ? floor / 2 : 3, hi = floor > 5 ? floor : 5;
        amount = Rand(lo, hi);
    }
    DropRec* d = MakeDropItem(DROP_REWARD, amount, x, y, depth);
    if (d) d->item = item;
}

// ==================================================================== queries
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
        if (t->db.type == TOWER_BOX && t->state == TOWER_STATE_OPENED) continue;
        const _IMAGE* img = PlayImage(t->db.sprite);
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

// ==================================================================== drawing
// ---- DrawTower: wreck, construction, flash, an opened box tipping over, the
// chest's opening, the life bar of a damaged tower and the target marker.
void DrawTower(int index) {
    Tower* t = GetTower(index);
    if (!t || !t->live || t->db.type == TOWER_SPOT) return;
    float sx = t->obj.x - (float)GetCamX(), sy = t->obj.y + t->obj.z - (float)GetCamY();
    int alpha = GetAlpha();
    if (t->wreckSeconds > 0) {
        if (t->wreckSeconds < WRECK_FADE) SetAlpha(255 - 255 * t->wreckSeconds / WRECK_FADE);
        M_CopyImage(sx, sy, imgPlay[IMG_WRECK]);
        SetAlpha(255 - alpha);
        return;
    }
    const _IMAGE* img = PlayImage(t->db.sprite);
    if (!img) return;
    float top = PictureTop(img, sy);
    if (t->building) {
        if (t->newSecond > 0 && ++t->buildProgress >= t->buildTime) {
            t->building = 0;
            t->life = t->maxLife;
        }
    }
    if (t->kind == TOWER_KIND_CHEST) RunChestOpening(t, &sx, sy);
    if (t->flashFrames > 0) {
        t->flashFrames--;
        SetImageGamma(3);
    }
    if (t->building) {
        // Under construction: the tower shows through, rising with its progress.
        int built = t->buildTime > 0 ? t->buildProgress * 100 / t->buildTime : 100;
        SetImageAlpha(2);
        M_CopyImage(sx, sy + (float)((100 - built) * img->h / 200), *img);
        SetAlpha(255 - alpha);
        SetColorRGB(20, 20, 20);
        FillRect(sx - 24, sy + 4, 48, 4);
        SetColorRGB(120, 200, 255);
        FillRect(sx - 24, sy + 4, (float)(48 * built / 100), 4);
    } else if (t->db.type == TOWER_BOX && t->state == TOWER_STATE_OPENED && t->kind != TOWER_KIND_CHEST) {
        if (t->animFrame < 90) t->animFrame += 15;
        M_CopyImageEx(sx, sy, *img, 0, (float)(t->animFrame > 90 ? 90 : t->animFrame), 0, 0);
    } else {
        M_CopyImage(sx, sy, *img);
    }
    SetImageGamma(0);
    if (!t->isBase && t->life > 0 && t->life < t->maxLife) {
        SetColorRGB(20, 20, 20);
        FillRect(sx - 24, top - 10, 48, 6);
        SetColorRGB(t->team == TEAM_PLAYER ? 80 : 230, t->team == TEAM_PLAYER ? 220 : 60, 60);
        FillRect(sx - 24, top - 10, (float)(int)(48 * t->life / t->maxLife), 6);
    }
    if (pm.targetTower == t)
        M_CopyImage(sx, top - 14 - (float)(swFrame % 5), imgPlay[IMG_MARKER]);
    else if (t->kind == TOWER_KIND_CHEST && t->chestStep == 0 && pm.exitLock)
        M_CopyImage(sx, top - 14 - (float)(swFrame % 5), imgPlay[IMG_MARKER]);
}

// ---- DrawTowerSpot: the back of the player's gate (upper and lower half of the
// lane at the left edge) and every spot, flat on the floor.
void DrawTowerSpot() {
    int cx = GetCamX(), cy = GetCamY();
    if (stBattle.battleType != BATTLE_INFINITY) {
        M_CopyImage((float)-cx, (float)(stBattle.laneTop - cy), imgPlay[IMG_GATE_BACK_A]);
        M_CopyImage((float)-cx, (float)(stBattle.laneTop + stBattle.laneHeight / 2 - cy),
                    imgPlay[IMG_GATE_BACK_B]);
    }
    for (int i = 0; i < TOWER_COUNT; i++) {
        const Tower* t = &stTower[i];
        if (!t->live || t->db.type != TOWER_SPOT) continue;
        const _IMAGE* img = PlayImage(t->db.sprite);
        if (img) M_CopyImage(t->obj.x - (float)cx, t->obj.y + t->obj.z - (float)cy, *img);
    }
}

// ---- DrawTowerFront: the front of the gate, see-through while the champion is in
// the gate zone; in endless battles the floor's end pieces and, once the floor is
// cleared and the exit open, a blinking arrow towards it.
void DrawTowerFront() {
    int cx = GetCamX(), cy = GetCamY();
    float top = (float)(stBattle.laneTop - cy);
    if (stBattle.battleType != BATTLE_INFINITY) {
        Unit* c = pm.champion;
        int inZone = c && c->active && c->avt.obj.x < stBattle.gateZoneWidth;
        stBattle.championAtGate = (uint8_t)inZone;
        int before = GetImageAlpha();
        if (inZone) SetImageAlpha(2);
        M_CopyImage((float)-cx, top, imgPlay[IMG_GATE_FRONT_A]);
        M_CopyImage((float)-cx, top + stBattle.laneHeight / 2, imgPlay[IMG_GATE_FRONT_B]);
        SetImageAlpha(before);
        return;
    }
    stBattle.championAtGate = 0;
    M_CopyImage((float)-cx, top, imgPlay[IMG_FLOOR_LEFT]);
    M_CopyImageDir((float)(swMapW - cx), top, imgPlay[IMG_FLOOR_RIGHT], 1);
    if (stBattle.infinityState == 2 && !pm.exitLock && swFrame % 8 < 4) {
        SetLookAt(1);
        M_CopyImage((float)(scrWidth - 48), 48, imgMenu[IMG_MENU_ARROW]);
        SetLookAt(0);
    }
}

// ---- DrawTowerHP: the player's gate life, 60 x 11, the missing part dark.
void DrawTowerHP(int x, int y) {
    SetColorRGB(40, 30, 26);
    FillRect((float)x, (float)y, 60, 11);
    float max = stBattle.gateLifeMax > 0 ? stBattle.gateLifeMax : 1;
    float life = stBattle.gateLife < 0 ? 0 : (stBattle.gateLife > max ? max : stBattle.gateLife);
    SetColorRGB(214, 60, 40);
    FillRect((float)x, (float)y, (float)(int)(60 * life / max), 11);
}

// ---- DrawTower_Mini: enemy gates (large red), enemy towers (orange) and the
// player's flags (yellow) on the minimap.
void DrawTower_Mini(int x, int y) {
    for (int i = 0; i < TOWER_COUNT; i++) {
        const Tower* t = &stTower[i];
        if (!t->live || t->wreckSeconds > 0) continue;
        int type = t->db.type;
        if (type == TOWER_SPOT || type == TOWER_BOX || (t->isBase && t->team == TEAM_PLAYER)) continue;
        float mx = (float)x + t->obj.x / 10, my = (float)y + t->obj.z / 8;
        if (t->team == TEAM_ENEMY && t->isBase) {
            SetColorRGB(255, 0, 0);
            FillRect(mx - 4, my - 4, 8, 8);
        } else if (t->team == TEAM_ENEMY) {
            SetColorRGB(255, 140, 0);
            FillRect(mx - 3, my - 3, 6, 6);
        } else {
            SetColorRGB(255, 230, 80);
            FillRect(mx - 2, my - 3, 4, 6);
        }
    }
}

// ---- DrawTowerSlot: the flag bar, kinds 2..13 with their price; kinds the gold
// does not cover are dimmed, the picked one framed.
void DrawTowerSlot(int x, int y) {
    int alpha = GetAlpha();
    SetAlpha(128);
    SetColorRGB(10, 10, 10);
    FillRect((float)x, (float)y, (float)(BAR_STEP * (TOWER_BAR_COUNT - 1) + BAR_BUTTON + 12), BAR_H);
    SetAlpha(255 - alpha);
    int gold = GetData_TotalGold();
    for (int i = 0; i < TOWER_BAR_COUNT; i++) {
        int kind = i + TOWER_KIND_FLAG_FIRST;
        int bx = x + 6 + BAR_STEP * i, by = y + 4;
        MakeMBtn(bx, by, BAR_BUTTON, BAR_BUTTON, TOWER_BAR_KEY + i, nullptr, nullptr);
        int dim = GetTowerDBGold(kind) > gold;
        int before = GetAlpha();
        if (dim) SetImageAlpha(2);
        M_CopyImageEx((float)(bx + BAR_BUTTON / 2), (float)(by + 30), imgPlay[GetTowerDBSprite(kind)], 0, 0,
                      0.5f, 0.5f);
        DrawNum(bx + BAR_BUTTON / 2, by + 30, GetTowerDBGold(kind), NUM_FONT, 1);
        SetAlpha(255 - before);
        if (stBattle.towerPickActive && stBattle.towerPickKind == i) {
            SetColorRGB(255, 220, 90);
            FrameRect((float)bx, (float)by, BAR_BUTTON, BAR_BUTTON);
        }
    }
}

// ---- DrawTowerInfo: the localised description of the kind's type, filled with
// its argument and life (life alone for a defense flag).
void DrawTowerInfo(int kind, int x, int y) {
    const TowerDB* row = Row(kind);
    if (!row) return;
    char text[192];
    FormatTowerInfo(row, text, sizeof text);
    DrawInfoText(x, y, text);
}

// ---- DrawTowerInfoBox: the panel of a picked flag kind with its picture, name,
// description, a build button (code 28) with the price and a close button (code 4).
void DrawTowerInfoBox(int kind, int x, int y) {
    if (!Row(kind)) return;
    int alpha = GetAlpha();
    SetAlpha(64);
    SetColorRGB(34, 26, 20);
    FillRect((float)x, (float)(y + 16), 248, 150);
    SetAlpha(255 - alpha);
    SetColorRGB(170, 120, 60);
    FrameRect((float)x, (float)(y + 16), 248, 150);
    M_CopyImage((float)(x + 44), (float)(y + 140), imgPlay[GetTowerDBSprite(kind)]);
    DrawInfoText(x + 96, y + 36, GetLocalString(GetTowerDBName(kind)));
    DrawTowerInfo(kind, x + 96, y + 56);
    MakeMBtn(x + 140, y + 118, 99, 40, TOWER_BUILD_KEY, nullptr, nullptr);
    SetColorRGB(90, 60, 30);
    FillRect((float)(x + 140), (float)(y + 118), 99, 40);
    DrawNum(x + 190, y + 130, GetTowerDBGold(kind), NUM_FONT, 1);
    MakeMBtn(x + 210, y + 20, 34, 34, TOWER_CLOSE_KEY, nullptr, nullptr);
    SetColorRGB(120, 40, 30);
    FillRect((float)(x + 214), (float)(y + 24), 26, 26);
}
