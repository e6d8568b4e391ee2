// effect.cpp - one-shot effects, debris particles and floating UI markers.
//
// All three are fixed pools searched from index 0 for the lowest free record; a
// full pool makes nothing. Effects advance only when drawn and end after one pass
// of their animation. Particles are map objects (drawn in depth order through
// DrawParticle) that fall, bounce on the floor line and die after 33 updates.
#include "battle/effect.h"

#include <stdio.h>
#include <string.h>

#include "actors/tables.h"
#include "graphics/draw.h"
#include "graphics/number.h"
#include "host/host.h"
#include "progression/dialog.h"
#include "world/camera.h"
#include "world/map.h"
#include "world/sort.h"

// In these pools a zero live field marks a free record, so clearing a pool with memset frees all
// of it.
FxRec FX[FX_COUNT];
ParticleRec stParticle[PARTICLE_COUNT];
// The object that SetImageEx takes position and speeds from. MakeAvtParicle points it at the
// avatar's object and leaves it set on return.
GameObj* pPartObj;
UIFxRec UIFX[UIFX_COUNT];
_IMAGE imgUICombo[UIFX_COMBO_IMAGES];

namespace {
enum { FRAME_PART_LEN = 6, GROUP_IMAGES = 16 };
enum { PARTICLE_GRAVITY = 4, PARTICLE_MAX_FALL = 32, PARTICLE_BOUNCE_ABOVE = 8,
       PARTICLE_LAST_AGE = 32 };
enum { UIFX_LIFE = 24, UIFX_AVT_LIFE = 8, UIFX_ITEM_LIFE = 32, UIFX_ITEM_SPARKLE = 57 };
enum { IMG_PLAY_SHADOW = 9, IMG_MENU_SPIRIT = 11, IMG_COMBO_NONE = 8, IMG_COMBO_MINUS = 10 };
enum { SKINNED_ABOVE = 10999, BREAK_ACTION = 6 };
enum { DAMAGE_NUM_FONT = 2, SPIRIT_NUM_FONT = 4, NUM_CENTRED = 1 };

// Every live record of a pool lies below its bound, raised as records start and
// lowered past dead ones after each pass; the passes stop there (records are taken
// from the bottom, so it stays low).
int fxTop, particleTop;

int FreeFX() {
    for (int i = 0; i < FX_COUNT; i++)
        if (!FX[i].live) return i;
    return -1;
}

// from lets a caller making many pieces go on from the last slot it filled instead of searching
// from 0 again.
int FreeParticle(int from) {
    for (int i = from; i < PARTICLE_COUNT; i++)
        if (!stParticle[i].live) return i;
    return -1;
}

UIFxRec* FreeUIFX() {
    for (int i = 0; i < UIFX_COUNT; i++)
        if (!UIFX[i].live) return &UIFX[i];
    return nullptr;
}

// ---- StartParticle: record i zeroed, live, its object placed and registered.
ParticleRec* StartParticle(int i, float x, float y, float z) {
    ParticleRec* p = &stParticle[i];
    memset(p, 0, sizeof *p);
    p->live = 1;
    if (i >= particleTop) particleTop = i + 1;
    SetObj(&p->obj, Trunc(x), Trunc(y), Trunc(z), 0, 0, 0, 0, 0, i, DrawParticle);
    p->obj.x = x;
    p->obj.y = y;
    p->obj.z = z;
    return p;
}

void DrawFadedNum(int level, int x, int y, int value) {
    int before = GetImageAlpha(), alpha = GetAlpha();
    SetImageAlpha(level);
    DrawNum(x, y, value, DAMAGE_NUM_FONT, NUM_CENTRED);
    SetImageAlpha(before);
    SetAlpha(255 - alpha);
}

// ---- DrawComboMark: a marker that lands from scale 8 to natural size, then fades.
void DrawComboMark(const _IMAGE& img, int a, int x, int y) {
    // Ages 0 to 3 draw at scales 8, 7, 6 and 5. From age 4 the mark has natural size and the image
    // alpha level is the age minus 3: 1 at age 4, 20 at age 23.
    if (a <= 3) {
        float s = (float)(8 - a);
        M_CopyImageEx((float)x, (float)y, img, 0, 0, s, s);
        return;
    }
    int before = GetImageAlpha(), alpha = GetAlpha();
    SetImageAlpha(a - 3);
    M_CopyImage((float)x, (float)y, img);
    SetImageAlpha(before);
    SetAlpha(255 - alpha);
}
}  // namespace

// ==================================================================== effects
void InitFXDB() { LoadAvtMotFromFile(&FXMot, "FX.mot", 0); }

void InitFXAll() {
    memset(FX, 0, sizeof FX);
    fxTop = 0;
}

void SetFXData(int index, int anim, int layer, int x, int y, int flip) {
    if (index < 0 || index >= FX_COUNT) return;
    FxRec* f = &FX[index];
    memset(f, 0, sizeof *f);
    f->live = 1;
    if (index >= fxTop) fxTop = index + 1;
    f->anim = anim;
    f->layer = layer;
    f->x = x;
    f->y = y;
    f->flip = flip;
}

// Returns the slot, or -1 when the pool is full. The slot is reused once the effect ends, so a
// kept index may later name another effect. follow is read at each draw and must stay valid while
// the effect lives.
int SetFXEx(int anim, int layer, int x, int y, int flip, GameObj* follow, float scaleX,
            float scaleY) {
    int i = FreeFX();
    if (i < 0) return -1;
    SetFXData(i, anim, layer, x, y, flip);
    FX[i].follow = follow;
    FX[i].motSet = &FXMot;
    FX[i].scaleX = scaleX;
    FX[i].scaleY = scaleY;
    return i;
}

int SetFX(int anim, int layer, int x, int y, int flip, GameObj* follow) {
    return SetFXEx(anim, layer, x, y, flip, follow, 1.0f, 1.0f);
}

// The record keeps the pointer, not a copy, so the set must outlive the effect.
int SetAvtMotFX(AvtMot* set, int anim, int layer, int x, int y, int flip) {
    int i = FreeFX();
    if (i < 0) return -1;
    SetFXData(i, anim, layer, x, y, flip);
    FX[i].motSet = set;
    return i;
}

int GetFXLive(int index) {
    if (index < 0 || index >= FX_COUNT) return 0;
    return FX[index].live;
}

void SetFXLive(int index, int value) {
    if (index < 0 || index >= FX_COUNT) return;
    FX[index].live = (int8_t)value;
    if (FX[index].live && index >= fxTop) fxTop = index + 1;
}

// ---- DrawFX: one frame at the effect's (followed) position; the effect ends once
// every frame of its animation has been shown.
void DrawFX(int index) {
    if (index < 0 || index >= FX_COUNT || !FX[index].live) return;
    FxRec* f = &FX[index];
    int x = f->x, y = f->y;
    // With an object to follow, x and y are offsets from it, and its z is added to the vertical
    // position.
    if (f->follow) {
        x = Trunc(f->x + f->follow->x);
        y = Trunc(f->y + f->follow->y + f->follow->z);
    }
    // Screen-layer positions are already screen coordinates; the other layers hold world positions
    // and need the camera taken off.
    if (f->layer != FXLAYER_SCREEN) {
        x -= GetCamX();
        y -= GetCamY();
    }
    // DrawAvtMotion returns the frame count, so the end is known only after drawing. With 5
    // frames, draws 0 to 4 are shown and the fifth draw frees the slot. Drawing an effect twice in
    // a game frame would run it at double speed.
    int count = DrawAvtMotion(f->motSet ? f->motSet : &FXMot, (float)x, (float)y, f->anim,
                              f->frame, f->flip, 0, f->scaleX, f->scaleY);
    f->frame++;
    if (f->frame >= count) f->live = 0;
}

// An effect a drawn one starts further up is drawn in the same pass, as the bound
// rises with it.
void DrawFXAll(int layer) {
    for (int i = 0; i < fxTop; i++)
        if (FX[i].live && FX[i].layer == layer) DrawFX(i);
    while (fxTop > 0 && !FX[fxTop - 1].live) fxTop--;
}

// ==================================================================== particles
void InitParticleAll() {
    memset(stParticle, 0, sizeof stParticle);
    particleTop = 0;
}

// ---- MakeImageParticle: the picture cut into pieceW x pieceH pieces, row by row,
// each starting where it lies in the picture and bursting outwards.
void MakeImageParticle(_IMAGE image, int pieceW, int pieceH, int x, int y, int z, float spreadX,
                       float rise, float spreadZ, float pushX, float pushY) {
    if (!image.texture || pieceW <= 0 || pieceH <= 0) return;
    // Whole pieces only: a 50 x 30 picture cut by 16 x 16 gives 3 columns and 1 row, and the
    // remaining edges are dropped. A picture narrower than a piece gives a total of 0, so the loop
    // never divides by zero columns.
    int columns = image.w / pieceW;
    int total = (image.h / pieceH) * columns;
    int slot = 0;
    for (int i = 0; i < total; i++) {
        // The slot just filled is live, so the search moves past it. When the pool runs out, the
        // pieces already made stay.
        slot = FreeParticle(slot);
        if (slot < 0) return;
        int c = i % columns, r = i / columns;
        ParticleRec* p = StartParticle(slot, (float)(x - pieceW / 2 + c * pieceW),
                                       (float)(y - pieceH / 2 + r * pieceH), (float)z);
        p->image = image;
        // Each piece shows its own part of the source picture. With 3 columns, piece 4 is column
        // 1, row 1.
        p->image.x = image.x + c * pieceW;
        p->image.y = image.y + r * pieceH;
        p->image.w = pieceW;
        p->image.h = pieceH;
        p->image.anchorX = p->image.anchorY = 0.5f;
        float absRise = rise < 0 ? -rise : rise;
        // With spreadX 5 and pushX 2, the draw from 0 to 10 becomes -5 to 5, then -3 to 7.
        p->obj.vx = (float)Rand(0, Trunc(2 * spreadX)) - spreadX + pushX;
        // Negative y is up, and the sign of rise is ignored: a rise of 20 or -20 gives an upward
        // speed of 10 to 20 before the push.
        p->obj.vy = (float)-Rand(Trunc(absRise * 0.5f), Trunc(absRise)) + pushY;
        p->obj.vz = (float)Rand(0, Trunc(2 * spreadZ)) - spreadZ;
        p->spin = Rand(0, 72) - 36;
    }
}

// ---- SetImageEx: one piece at pPartObj's position plus (dx, dy), its speeds drawn
// from pPartObj's velocity (the spreads) plus the push.
int SetImageEx(int dx, int dy, _IMAGE image, int flags, float angle, float scaleX,
               float scaleY, float pushX, float pushY) {
    // The velocity of this object serves as the spread, not as a motion to copy, so the caller
    // must set it first. The result is 1 when a piece was made and 0 without a texture, a source
    // or a free record.
    const GameObj* src = pPartObj;
    if (!image.texture || !src) return 0;
    int i = FreeParticle(0);
    if (i < 0) return 0;
    ParticleRec* p = StartParticle(i, src->x + dx, src->y + dy, src->z);
    p->kind = 0;
    p->image = image;
    p->image.anchorX = p->image.anchorY = 0.5f;
    p->scaleX = scaleX;
    p->scaleY = scaleY;
    p->obj.vx = (float)Rand(0, Trunc(2 * src->vx)) - src->vx + pushX;
    // Unlike in MakeImageParticle, the vertical speed keeps the sign of the source's vy.
    p->obj.vy = (float)Rand(Trunc(src->vy * 0.5f), Trunc(src->vy)) + pushY;
    p->obj.vz = (float)Rand(0, Trunc(2 * src->vz)) - src->vz;
    p->spin = Rand(0, 72) - 36;
    return 1;
}

// ---- MakeAvtParicle: one piece per body part of a frame; weapons held by the
// player's side, and the group-2 pieces that group 12 replaces, stay out.
void MakeAvtParicle(Avatar* avt, int frameId, int mirrored, float scaleX, float scaleY,
                    int spreadX, int rise, int spreadZ) {
    if (!avt || !avt->motSet || !avt->motSet->loaded) return;
    const AvtMot* set = avt->motSet;
    pPartObj = &avt->obj;
    // The avatar's own velocity carries the spreads to SetImageEx. It is overwritten and not
    // restored.
    avt->obj.vx = (float)spreadX;
    avt->obj.vy = (float)rise;
    avt->obj.vz = (float)spreadZ;
    // A spreadX of 8 pushes every piece by 4 across and 2 down; an avatar in BREAK_ACTION gets no
    // push.
    float pushX = spreadX / 2.0f, pushY = spreadX / 4.0f;
    if (avt->action == BREAK_ACTION) pushX = pushY = 0;

    const uint8_t* parts = nullptr;
    int partCount = GetAvtMotParts(set, frameId, &parts);
    for (int i = 0; i < partCount; i++) {
        const uint8_t* part = parts + FRAME_PART_LEN * i;
        int group = part[0], index = part[1];
        if (index >= 128 || group < 2 || group > 12) continue;
        // Indexes 3 to 5 of group 2 map to the first three slots of group 12: index 4 looks at
        // slot 193, and a texture there drops this piece.
        if (group == 2 && index >= 3 && index <= 5 &&
            set->images[GROUP_IMAGES * 12 + index - 3].texture)
            continue;
        if (avt->team == 0 && group == 3 && index != 6) continue;
        // The offset bytes are signed: 246 means -10. Mirroring flips only the horizontal one, and
        // a scale of 0 leaves the offset as it is.
        float dx = (float)(int8_t)part[2], dy = (float)(int8_t)part[3];
        if (mirrored) dx = -dx;
        if (scaleX != 0) dx *= scaleX;
        if (scaleY != 0) dy *= scaleY;
        // The skin offset is added after the group tests above, which need the unshifted index,
        // and before the slot is computed.
        if (avt->motId > SKINNED_ABOVE && index <= 15) index += GetAvtSkinOffset(avt);
        int slot = GROUP_IMAGES * group + index;
        if (slot < 0 || slot >= AVTMOT_IMAGES || !set->images[slot].texture) continue;
        SetImageEx(Trunc(dx), Trunc(dy), set->images[slot], 0, 0, scaleX, scaleY, pushX, pushY);
    }
    if (avt->kind >= 24 && avt->kind <= 26) {
        // Kinds 24, 25 and 26 add the imgPlay pairs 95 and 94, 93 and 92, and 91 and 90.
        int first = 95 - 2 * (avt->kind - 24);
        SetImageEx(-24, 0, imgPlay[first], 0, 0, 0, 0, pushX, pushY);
        SetImageEx(-24, 0, imgPlay[first - 1], 0, 0, 0, 0, pushX, pushY);
    }
}

// ---- DoParticleAll: flight, gravity, the floor bounce and ageing; all held while
// an alert is open.
void DoParticleAll() {
    if (IsAlarm()) return;
    for (int i = 0; i < particleTop; i++) {
        ParticleRec* p = &stParticle[i];
        if (!p->live) continue;
        GameObj* o = &p->obj;
        o->x += o->vx;
        o->y += o->vy;
        o->z += o->vz;
        o->vy += PARTICLE_GRAVITY;
        if (o->vy > PARTICLE_MAX_FALL) o->vy = PARTICLE_MAX_FALL;
        if (o->y + o->vy >= swTY) {
            o->y = (float)swTY;
            if (o->vy > PARTICLE_BOUNCE_ABOVE) {
                o->vy = -o->vy * 0.5f;
                p->spin /= 2;
            } else {
                o->vy = 0;
            }
            o->vx *= 0.5f;
            o->vz *= 0.5f;
        } else {
            p->angle += p->spin;
        }
        p->age++;
        if (p->age > PARTICLE_LAST_AGE) DelParticle(p);
    }
    while (particleTop > 0 && !stParticle[particleTop - 1].live) particleTop--;
}

void DrawParticle(int index) {
    if (index < 0 || index >= PARTICLE_COUNT) return;
    const ParticleRec* p = &stParticle[index];
    if (!p->live || !p->image.texture) return;
    float cx = (float)GetCamX(), cy = (float)GetCamY();
    SetImageAlpha(3);
    // The shadow lies on the floor line at the piece's depth and ignores its height.
    M_CopyImage(p->obj.x - cx, swTY + p->obj.z - cy, imgPlay[IMG_PLAY_SHADOW]);
    SetImageAlpha(2);
    M_CopyImageEx(p->obj.x - cx, p->obj.y + p->obj.z - cy - p->image.h / 4, p->image, 0,
                  (float)p->angle, p->scaleX, p->scaleY);
    // The image alpha is left at 0, not at the value it had before the call.
    SetImageAlpha(0);
}

void DelParticle(ParticleRec* p) {
    if (!p) return;
    // The object is part of the record, so it must be unregistered before the record is wiped.
    DelObjPtr(&p->obj);
    memset(p, 0, sizeof *p);
}

// Both makers here leave kind at 0, so asking for 0 tells whether any of their pieces is still in
// flight.
int IsParticle(int kind) {
    for (int i = 0; i < PARTICLE_COUNT; i++)
        if (stParticle[i].live && stParticle[i].kind == kind) return 1;
    return 0;
}

// ==================================================================== UI effects
void InitUIFX() { memset(UIFX, 0, sizeof UIFX); }

void SetUIFX(int type, int x, int y, int extra, int value) {
    UIFxRec* u = FreeUIFX();
    if (!u) return;
    memset(u, 0, sizeof *u);
    u->live = 1;
    u->life = type == 8 ? UIFX_ITEM_LIFE : UIFX_LIFE;
    u->value = value;
    u->type = type;
    u->x = x;
    u->y = y;
    u->vy = -2;
}

// Markers made here last 8 draws, or 32 for type 8, and start at 2 to 10 sideways and 4 to 8
// upward. Only type 8 reads follow, and x and y are then offsets from that object.
void SetAvtUIFX(int type, GameObj* follow, int x, int y, int rightward, int value) {
    UIFxRec* u = FreeUIFX();
    if (!u) return;
    memset(u, 0, sizeof *u);
    u->live = 1;
    u->life = type == 8 ? UIFX_ITEM_LIFE : UIFX_AVT_LIFE;
    u->value = value;
    u->type = type;
    u->x = x;
    u->y = y;
    u->vx = (rightward ? 2 : -2) * Rand(1, 5);
    u->vy = -Rand(4, 8);
    u->follow = follow;
}

// ---- DrawUIFXAll: each marker moves and draws by its type, then ages out.
void DrawUIFXAll() {
    int cx = GetCamX(), cy = GetCamY();
    for (int i = 0; i < UIFX_COUNT; i++) {
        UIFxRec* u = &UIFX[i];
        if (!u->live) continue;
        int a = u->age;
        int sx = u->x - cx, sy = u->y - cy;
        int r = sy - 2 * a;
        switch (u->type) {
        case 0: {
            u->x += u->vx;
            u->y += u->vy;
            int mx = u->x - cx, my = u->y - cy;
            int alpha = GetAlpha();
            SetAlpha((a % 32) * 8);
            int w = DrawNum(mx + 2, my, u->value, SPIRIT_NUM_FONT, NUM_CENTRED);
            M_CopyImageEx((float)(mx - w - 2), (float)(my + 5), imgMenu[IMG_MENU_SPIRIT], 0, 0,
                          0.4f, 0.4f);
            SetAlpha(255 - alpha);
            break;
        }
        case 1:
            u->x += u->vx;
            u->y += u->vy;
            u->vy += 4;
            if (a <= 3) DrawNum(sx, r + a - 8, u->value, DAMAGE_NUM_FONT, NUM_CENTRED);
            else DrawFadedNum(a - 3, sx, r, u->value);
            break;
        case 4:
            u->y -= 4;
            if (a >= 4) DrawFadedNum(a - 3, sx, r, u->value);
            else DrawNum(sx, r, u->value, DAMAGE_NUM_FONT, NUM_CENTRED);
            break;
        case 6:
            DrawComboMark(imgUICombo[IMG_COMBO_NONE], a, sx, r);
            break;
        case 7:
            DrawComboMark(imgUICombo[IMG_COMBO_MINUS], a, sx, r);
            break;
        case 8:
            if (a % 4 == 0) {
                int px = u->x, py = u->y;
                if (u->follow) {
                    px = Trunc(u->follow->x + u->x);
                    py = Trunc(u->follow->y + u->follow->z + u->y);
                }
                int ox = Rand(0, 32);
                int oy = Rand(0, 32);
                SetFX(UIFX_ITEM_SPARKLE, FXLAYER_OVER, px + ox, py + oy, 0, nullptr);
            }
            break;
        default:
            break;
        }
        u->age++;
        if (u->age >= u->life) u->live = 0;
    }
}
