// object.cpp - placing and moving object records, and their box tests.
#include "world/object.h"

#include "world/camera.h"
#include "world/map.h"
#include "world/sort.h"

namespace {
enum { GRAVITY = 4, MAX_FALL = 32 };

// World x extent of a box at x, mirrored when the body faces +x.
void SpanX(const ObjBox* b, int x, int flip, int* left, int* right) {
    if (flip) {
        *left = x - b->x2;
        *right = x - b->x1;
    } else {
        *left = x + b->x1;
        *right = x + b->x2;
    }
}
}  // namespace

// ==================================================================== placing
void SetObjPos(GameObj* obj, float x, float y, float z, int dir) {
    obj->x = x;
    obj->y = y;
    obj->z = z;
    if (dir != 0) {
        obj->dir = (float)dir;
        obj->flip = dir == 2 ? 1 : 0;
    }
    obj->vx = obj->vy = obj->vz = 0;
}

void SetObj(GameObj* obj, int x, int y, int z, int width, int height, int depth, int extra,
            float layer, int owner, ObjDrawFn drawFn) {
    *obj = GameObj{};
    SetObjPos(obj, (float)x, (float)y, (float)z, 0);
    obj->owner = owner;
    obj->drawFn = drawFn;
    obj->layer = layer;
    InsertObjPtr(obj);
}

// ---- SetObjOnMap: (x, y) is the top-left of the footprint on the map picture; a
// zero zOffset takes the height line and depth from the collision cell.
void SetObjOnMap(GameObj* obj, int x, int y, int zOffset, int width, int height, int extra1,
                 float extra2, int owner, ObjDrawFn drawFn) {
    int px = x + (width >> 1);
    int py, pz;
    if (zOffset == 0) {
        int floorY = 0, depth = 0;
        GetMapCol(x, y, &floorY, &depth);
        py = floorY;
        pz = depth + (height >> 1);
    } else {
        py = y - zOffset;
        pz = zOffset + (height >> 1);
    }
    SetObj(obj, px, py, pz, width, height, height, extra1, extra2, owner, drawFn);
}

// ==================================================================== motion
// ---- MoveObj: animation step, gravity while in the air, velocity, landing.
int MoveObj(GameObj* obj) {
    if (obj->stepOn) {
        obj->x += obj->stepX;
        obj->y += obj->stepY;
        obj->z += obj->stepZ;
    }
    if (obj->y < swTY) {
        obj->vy += GRAVITY;
        if (obj->vy > MAX_FALL) obj->vy = MAX_FALL;
    }
    obj->x += obj->vx;
    obj->y += obj->vy;
    obj->z += obj->vz;
    if (obj->y > swTY) {
        obj->y = (float)swTY;
        obj->vy = 0;
        return 1;
    }
    return 0;
}

// ==================================================================== collision
int IsColRect(const ObjBox* a, int ax, int ay, int az, int flipA, const ObjBox* b, int bx,
              int by, int bz, int flipB) {
    int aLeft, aRight, bLeft, bRight;
    SpanX(a, ax, flipA, &aLeft, &aRight);
    SpanX(b, bx, flipB, &bLeft, &bRight);
    if (aLeft > bRight || aRight < bLeft) return 0;
    if (ay + a->y1 > by + b->y2 || ay + a->y2 < by + b->y1) return 0;
    if (az + a->z1 > bz + b->z2 || az + a->z2 < bz + b->z1) return 0;
    return 1;
}

int IsColObj(const GameObj* a, const GameObj* b) {
    if (!a || !b) return 0;
    return IsColRect(&a->body, (int)a->x, (int)a->y, (int)a->z, a->flip, &b->body, (int)b->x,
                     (int)b->y, (int)b->z, b->flip);
}

int IsAttObj(const GameObj* attacker, const GameObj* target) {
    if (!attacker || !target) return 0;
    int n = attacker->hitCount;
    if (n > 2) n = 2;
    for (int i = 0; i < n; i++) {
        if (IsColRect(&attacker->hit[i], (int)attacker->x, (int)attacker->y, (int)attacker->z,
                      attacker->flip, &target->body, (int)target->x, (int)target->y,
                      (int)target->z, target->flip))
            return 1;
    }
    return 0;
}

// ---- IsColObj2DPixel: the body box projected on the screen (y and z both add to
// the row) against a screen point.
int IsColObj2DPixel(const GameObj* obj, int sx, int sy) {
    if (!obj) return 0;
    float cx = (float)GetCamX();
    float cy = (float)GetCamY();
    const ObjBox& b = obj->body;
    float l = obj->flip ? obj->x - b.x2 : obj->x + b.x1;
    float r = obj->flip ? obj->x - b.x1 : obj->x + b.x2;
    int left = (int)(l - cx);
    int right = (int)(r - cx);
    int top = (int)(obj->y + b.y1 + obj->z + b.z1 - cy);
    int bottom = (int)(obj->y + b.y2 + obj->z + b.z2 - cy);
    return left <= sx && sx <= right && top <= sy && sy <= bottom;
}

// ---- MoveObjArc: a shot's frame. Its velocity moves it; above floorY the height
// speed grows by gravity, and it comes to rest on floorY, never below.
void MoveObjArc(GameObj* o, float floorY, float gravity) {
    o->x += o->vx;
    o->y += o->vy;
    o->z += o->vz;
    if (o->y < floorY) o->vy += gravity;
    if (o->y > floorY) {
        o->y = floorY;
        o->vy = 0;
    }
}
