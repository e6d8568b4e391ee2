// item.cpp - the drop pool: flight, bounce, lying, homing and collection.
#include "battle/item.h"

#include <string.h>

#include "actors/avatar.h"
#include "actors/player.h"
#include "actors/unit.h"
#include "battle/effect.h"
#include "battle/stage.h"
#include "graphics/draw.h"
#include "graphics/sound.h"
#include "host/gamestate.h"
#include "host/host.h"
#include "progression/progress.h"
#include "resources/motfile.h"
#include "world/camera.h"
#include "world/map.h"
#include "world/sort.h"

// Runs the drops from a fixed pool in which a record is taken while its used flag is set.
// MakeDropItem fills the lowest free record and registers its map object; MoveDropItemAll then
// steps it once per call, through MoveLying until a collector is set and through MoveHoming
// afterwards. Homing starts either when MoveLying finds the champion near or when GetDropItem is
// called for a collector. The life ends in FreeDropItem, after CollectDrop has applied the effect
// or when the time on the ground has run out.
DropRec DropItem[DROP_COUNT];

namespace {
enum { DROP_LAYER = 8, DROP_NEAR = 64, DROP_BLINK = 32, COIN_ANIM = 32 };
enum { SOUND_COIN = 22, SOUND_HEALTH = 100, SOUND_SPIRIT = 604 };
enum { IMG_PLAY_SHADOW = 9, IMG_MENU_HEALTH = 125, IMG_MENU_SPIRIT = 11 };

// The drop keeps the collector's pointer and reads it every frame, so that object has to stay
// valid until the drop arrives. The value stored in homing is only tested for being non-zero.
void StartHoming(DropRec* d, GameObj* target) {
    d->homing = DROP_HOMING;
    d->homingFrames = 0;
    d->target = target;
}

// The drop reached its collector: it takes effect and is freed.
void CollectDrop(DropRec* d) {
    switch (d->kind) {
    case DROP_GOLD:
        stBattle.goldCollected += d->value;
        AddData_TotalGold(d->value);
        PlayFXSound(SOUND_COIN, 0);
        break;
    case DROP_HEALTH: {
        // The healing goes to whoever the drop flew to, unlike gold and spirit, which go to the
        // player's totals. A value of 40 heals by a roll between 10 and 40; if no avatar belongs
        // to the target, the drop is still used up with its sound.
        Avatar* a = GetAvtFromObj(d->target);
        if (a) AddAvtHP(a, (float)Rand(d->value / 4, d->value));
        PlayFXSound(SOUND_HEALTH, 0);
        break;
    }
    case DROP_SPIRIT:
        stBattle.mpCollected += d->value;
        AddPlayerMP((float)d->value);
        PlayFXSound(SOUND_SPIRIT, 0);
        break;
    default:
        break;
    }
    FreeDropItem(d);
}

void MoveLying(DropRec* d) {
    GameObj* o = &d->obj;
    // The walls are tested one step ahead and only against outward motion, so a drop that is
    // already past a limit and heading back is not turned round again.
    if ((o->vx > 0 && o->x + o->vx > swMapW - 32) || (o->vx < 0 && o->x + o->vx < 32)) o->vx = -o->vx;
    if ((o->vz > 0 && o->z + o->vz > stBattle.laneHeight - 16) || (o->vz < 0 && o->z + o->vz < 16))
        o->vz = -o->vz;
    o->x += o->vx;
    o->y += o->vy;
    o->z += o->vz;
    o->vy += 4;
    if (o->vy > 32) o->vy = 32;
    // Landing is also tested one step ahead, and the drop snaps to the ground line. A fall speed
    // of 20 bounces back as -10, while 8 or less stops it. A resting drop comes through here every
    // frame: gravity gives it 4, which is set back to 0, and its sideways speed halves again until
    // the slide dies out.
    if (o->y + o->vy >= swTY) {
        o->y = (float)swTY;
        o->vy = o->vy > 8 ? -o->vy * 0.5f : 0;
        o->vx *= 0.5f;
        o->vz *= 0.5f;
    }
    // The exact comparison works because landing assigns this very value. Time in the air
    // therefore costs no life, and a drop in flight cannot be picked up.
    if (o->y != (float)swTY) return;
    // The test is for below zero, so a life of 128 runs out on the 129th frame on the ground. The
    // return keeps the freed drop from starting to home.
    if (--d->life < 0) {
        FreeDropItem(d);
        return;
    }
    Unit* ch = pm.champion;
    int near = ch && ch->active &&
               GetDistance(o->x, o->z, ch->avt.obj.x, ch->avt.obj.z) < DROP_NEAR;
    // A reward in infinity state 2 flies from any distance and even to an inactive champion; it
    // needs only that one exists.
    if (near || (d->kind == DROP_REWARD && stBattle.infinityState == 2 && ch)) {
        StartHoming(d, &ch->avt.obj);
        PlayFXSound(SOUND_COIN, 0);
    }
}

// Homing moves in whole pixels, depth first, by up to 14 a frame; it arrives once
// it started the frame within twice that step of the collector.
void MoveHoming(DropRec* d) {
    // A drop that has lost its collector goes back to lying and is handled by MoveLying from the
    // next frame.
    if (!d->target) {
        d->homing = 0;
        return;
    }
    GameObj* o = &d->obj;
    // Height and depth are folded into one screen position, and only z is changed to close the
    // gap, so y keeps its value during the flight.
    int x = (int)o->x, s = (int)(o->z + o->y);
    int tx = (int)d->target->x, ts = (int)(d->target->y + d->target->z);
    // The step grows from 8 in the first frame to 14 in the seventh and stays there.
    int h = d->homingFrames + 8;
    if (h > DROP_HOMING) h = DROP_HOMING;
    // An axis stands still once it is within two steps, the same range the arrival test uses, so
    // it waits there for the other axis. At step 8, a drop at x 100 with its collector at 200
    // moves to 108.
    if (s > ts + 2 * h) o->z -= h;
    else if (s < ts - 2 * h) o->z += h;
    if (x > tx + 2 * h) o->x -= h;
    else if (x < tx - 2 * h) o->x += h;
    d->homingFrames++;
    if (x >= tx - 2 * h && x <= tx + 2 * h && s >= ts - 2 * h && s <= ts + 2 * h) CollectDrop(d);
}
}  // namespace

void InitDropItemAll() { memset(DropItem, 0, sizeof DropItem); }

// Returns null outside play, in the ready phase and when all 32 records are taken, so callers have
// to expect no drop.
DropRec* MakeDropItem(int kind, int value, int x, int y, int z) {
    if (g.gameState != GS_PLAY || stBattle.battlePhase == PHASE_READY) return nullptr;
    for (int i = 0; i < DROP_COUNT; i++) {
        DropRec* d = &DropItem[i];
        if (d->used) continue;
        *d = DropRec{};
        d->value = value;
        d->life = DROP_LIFE;
        d->used = 1;
        d->index = i;
        d->kind = kind;
        // The pool index is handed over with the callback, since DrawDropItem finds its record by
        // that number.
        SetObj(&d->obj, x, y, z, 0, 0, 0, 0, DROP_LAYER, i, DrawDropItem);
        // Negative vy is upwards. With gravity 4, a gold drop starting at -16 climbs 16 + 12 + 8 +
        // 4 = 40 pixels; the other kinds start slower and scatter less.
        if (kind == DROP_GOLD) {
            d->obj.vx = (float)(Rand(0, 24) - 12);
            d->obj.vy = (float)-Rand(16, 32);
            d->obj.vz = (float)(Rand(0, 24) - 12);
        } else {
            d->obj.vx = (float)(Rand(0, 16) - 8);
            d->obj.vy = (float)-Rand(8, 24);
            d->obj.vz = (float)(Rand(0, 16) - 8);
        }
        d->obj.body.z1 = -48;
        d->obj.body.z2 = 48;
        return d;
    }
    return nullptr;
}

void FreeDropItem(DropRec* d) {
    if (!d) return;
    d->used = 0;
    DelObjPtr(&d->obj);
}

// The result is an index, so 0 means that a drop was found; compare with -1 instead of testing for
// truth.
int IsAnyDropItem() {
    for (int i = 0; i < DROP_COUNT; i++)
        if (DropItem[i].used) return i;
    return -1;
}

int IsDropItem(int kind) {
    int n = 0;
    for (int i = 0; i < DROP_COUNT; i++)
        if (DropItem[i].used && DropItem[i].kind == kind) n++;
    return n;
}

void GetDropItem(GameObj* collector, int radius) {
    if (!collector) return;
    for (int i = 0; i < DROP_COUNT; i++) {
        DropRec* d = &DropItem[i];
        // Drops in the air or already flying to someone are passed over, so a second collector
        // cannot take over a drop.
        if (!d->used || d->homing || d->obj.y != (float)swTY) continue;
        if (GetDistance(d->obj.x, d->obj.z, collector->x, collector->z) <= radius)
            StartHoming(d, collector);
    }
}

void MoveDropItemAll() {
    for (int i = 0; i < DROP_COUNT; i++) {
        DropRec* d = &DropItem[i];
        if (!d->used) continue;
        // The choice is made once per drop, so one that starts homing in MoveLying makes its first
        // flying step in the next frame.
        if (d->homing) MoveHoming(d);
        else MoveLying(d);
    }
}

// ---- DrawDropItem: shadow and picture; a drop about to vanish blinks.
void DrawDropItem(int index) {
    if (index < 0 || index >= DROP_COUNT) return;
    DropRec* d = &DropItem[index];
    if (!d->used) return;
    // In the last 32 frames a resting drop is hidden for two frames out of four: life 31 and 30
    // are drawn, 29 and 28 are not. Leaving here skips the shadow too.
    if (!d->homing && d->obj.y == (float)swTY && d->life < DROP_BLINK && d->life % 4 < 2) return;
    float sx = d->obj.x - (float)GetCamX();
    float sy = d->obj.z + d->obj.y - (float)GetCamY();
    SetImageAlpha(2);
    // The shadow leaves out y and stays on the ground line, so its distance from the picture shows
    // how high the drop is.
    M_CopyImage(sx, (float)swTY + d->obj.z - (float)GetCamY(), imgPlay[IMG_PLAY_SHADOW]);
    SetImageAlpha(0);
    if (d->kind == DROP_GOLD) {
        int n = DrawAvtMotion(&FXMot, sx, sy, COIN_ANIM, d->animFrame, 0, 0, 1, 1);
        // The drawing call's result serves as the animation length, so the frame wraps to 0 after
        // the last one; the test avoids a remainder by zero when it is not positive.
        d->animFrame = n > 0 ? (d->animFrame + 1) % n : 0;
    } else if (d->kind == DROP_HEALTH) {
        M_CopyImage(sx, sy - 8, imgMenu[IMG_MENU_HEALTH]);
    } else if (d->kind == DROP_SPIRIT) {
        M_CopyImage(sx, sy - 8, imgMenu[IMG_MENU_SPIRIT]);
    }
}
