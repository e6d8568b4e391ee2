// effect.h - effects, particles and UI effects.
//
// Three fixed pools: effects (one-shot animations of a motion set, by default the
// shared FXMot), particles (picture pieces that fly, spin, bounce and vanish after
// 33 updates; map objects drawn in depth order) and UI effects (floating numbers
// and markers). Other modules start effects by animation number.
#ifndef HALVORAN_BATTLE_EFFECT_H
#define HALVORAN_BATTLE_EFFECT_H

#include <stdint.h>

#include "actors/avatar.h"
#include "actors/motion.h"
#include "resources/motfile.h"
#include "world/object.h"

enum { FX_COUNT = 512, PARTICLE_COUNT = 1024, UIFX_COUNT = 16, UIFX_COMBO_IMAGES = 16 };
enum { FXLAYER_UNDER = 0, FXLAYER_OVER = 1, FXLAYER_SCREEN = 2, FXLAYER_AVATAR = 3 };

struct FxRec {
    int8_t live;
    int32_t layer;               // FXLAYER_*
    int32_t anim;
    int32_t frame;               // frames played so far
    int32_t x, y;                // world pixels; offsets from `follow` when set
    int32_t flip;
    GameObj* follow;
    float scaleX, scaleY;        // 0: natural size
    AvtMot* motSet;              // null: FXMot
};
extern FxRec FX[FX_COUNT];

struct ParticleRec {
    int8_t live;
    int32_t kind;                // always 0
    int32_t age;
    int32_t angle;
    int32_t spin;
    GameObj obj;
    _IMAGE image;
    float scaleX, scaleY;
};
extern ParticleRec stParticle[PARTICLE_COUNT];
extern GameObj* pPartObj;        // the object being broken into particles

struct UIFxRec {
    int8_t live;
    int32_t life;
    int32_t value;
    int32_t type;
    int32_t age;
    int32_t x, y;
    int32_t vx, vy;
    GameObj* follow;
};
extern UIFxRec UIFX[UIFX_COUNT];
extern _IMAGE imgUICombo[UIFX_COMBO_IMAGES];  // "play.mot" group 3: hit markers

// ------------------------------------------------------------------ effects
void InitFXDB();                 // loads "FX.mot" into FXMot, all groups
void InitFXAll();
void SetFXData(int index, int anim, int layer, int x, int y, int flip);
int  SetFX(int anim, int layer, int x, int y, int flip, GameObj* follow);  // index or -1
int  SetFXEx(int anim, int layer, int x, int y, int flip, GameObj* follow, float scaleX,
             float scaleY);
int  SetAvtMotFX(AvtMot* set, int anim, int layer, int x, int y, int flip);
int  GetFXLive(int index);
void SetFXLive(int index, int value);
void DrawFX(int index);          // draws and advances one effect
void DrawFXAll(int layer);

// ------------------------------------------------------------------ particles
void InitParticleAll();
void MakeImageParticle(_IMAGE image, int pieceW, int pieceH, int x, int y, int z, float spreadX,
                       float rise, float spreadZ, float pushX, float pushY);
int  SetImageEx(int dx, int dy, _IMAGE image, int flags, float angle, float scaleX,
                float scaleY, float pushX, float pushY);
void MakeAvtParicle(Avatar* avt, int frameId, int mirrored, float scaleX, float scaleY,
                    int spreadX, int rise, int spreadZ);
void DoParticleAll();
void DrawParticle(int index);
void DelParticle(ParticleRec* p);
int  IsParticle(int kind);

// ------------------------------------------------------------------ UI effects
void InitUIFX();
void SetUIFX(int type, int x, int y, int extra, int value);
void SetAvtUIFX(int type, GameObj* follow, int x, int y, int rightward, int value);
void DrawUIFXAll();

#endif
