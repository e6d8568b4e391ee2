// object.h - the object record shared by every body on the battlefield.
//
// Avatars, flag spots, bullets, magic, particles and drops each embed one object
// record: world position (x along the field, y the height axis growing downwards
// with the ground at swTY, z the depth into the floor band), velocity, facing, one
// body box and up to two hit boxes. Boxes are offsets from the position; when
// `flip` is 1 the x extent is mirrored to (-x2, -x1). Registered objects are drawn
// in depth order by sort.h.
#ifndef HALVORAN_WORLD_OBJECT_H
#define HALVORAN_WORLD_OBJECT_H

#include <stdint.h>

struct ObjBox {
    int32_t x1, y1, z1, x2, y2, z2;
};

typedef void (*ObjDrawFn)(int owner);

struct GameObj {
    int32_t owner;               // passed to drawFn (the owner's pool index)
    float layer;                 // kept for the owner; no world operation reads it
    float x, y, z;
    float dir;                   // +2 facing +x, -2 facing -x
    int32_t flip;                // 1 when facing +x: art and boxes mirrored
    float vx, vy, vz;            // per frame; vy > 0 falls
    int32_t stepOn;              // apply the animation step this frame
    int32_t stepX, stepY, stepZ; // root motion of the current animation frame
    ObjBox body;
    int32_t hitCount;            // valid hit boxes, 0..2
    ObjBox hit[2];
    ObjDrawFn drawFn;
};

void SetObjPos(GameObj* obj, float x, float y, float z, int dir);
void SetObj(GameObj* obj, int x, int y, int z, int width, int height, int depth, int extra,
            float layer, int owner, ObjDrawFn drawFn);  // zeroes, places, registers
void SetObjOnMap(GameObj* obj, int x, int y, int zOffset, int width, int height, int extra1,
                 float extra2, int owner, ObjDrawFn drawFn);  // placed by the collision map
int  MoveObj(GameObj* obj);      // one frame with gravity; 1 when it landed
void MoveObjArc(GameObj* obj, float floorY, float gravity);  // a flight's frame: fall back onto floorY
int  IsColRect(const ObjBox* a, int ax, int ay, int az, int flipA, const ObjBox* b, int bx,
               int by, int bz, int flipB);  // overlap, touching edges count
int  IsColObj(const GameObj* a, const GameObj* b);   // body boxes overlap
int  IsAttObj(const GameObj* attacker, const GameObj* target);  // a hit box meets the body
int  IsColObj2DPixel(const GameObj* obj, int sx, int sy);  // screen point on the body

#endif
