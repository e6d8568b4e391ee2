// bullet.cpp - the bullet table and pool: launching, aimed and chain flight, hits
// on units, the ends, and the drawing.
#include "battle/bullet.h"

#include <math.h>
#include <stddef.h>
#include <string.h>

#include "actors/behaviour.h"
#include "actors/player.h"
#include "actors/unit.h"
#include "actors/unitlane.h"
#include "battle/effect.h"
#include "battle/flow.h"
#include "host/host.h"
#include "world/camera.h"
#include "world/sort.h"

static_assert(sizeof(BulletDB) == 48, "a bullet row is twelve 32-bit words");
static_assert(offsetof(BulletDB, damage) == 32, "damage is word 8");

// flight, animation, sound, chain delay, speed, life, reach, reserved, damage, hits,
// state, state value. Kind = attack tower type - 6.
const BulletDB dbBullet[BULLET_KINDS] = {
    {1, 74, 0, 0, 8, 20, 160, 1, 20, 1, 0, 0},
    {1, 70, 0, 0, 8, 20, 160, 1, 20, 1, 62, 16},
    {3, 19, 0, 2, 24, 12, 240, 1, 1, 0, 65, 5},
    {1, 71, 0, 0, 8, 28, 160, 1, 20, 1, 60, 16},
};

Bullet stBullet[BULLET_COUNT];

namespace {
enum { TEAM_PLAYER = 0 };
enum { BULLET_DRAW_W = 16, BULLET_DRAW_H = 20, BULLET_GRAVITY = 2, BULLET_HIT_GUARD = 2 };
enum { ACT_ATTACK_LAST = 26 };

int doPass;                      // the current DoBulletAll pass, 1.. (0: none)

int SetOk(const AvtMot* set) { return set && set->loaded; }

// A hit does not stagger a boss, a caster whose skill has just started, or an attacker.
int StaggerLocked(const Unit* u) {
    return u->boss || u->avt.castGuard > 0 || u->avt.action > ACT_ATTACK_LAST;
}

// ---- the first free record, zeroed and registered at (x, y, z) for drawing;
// the facing and direction of the shooter (by team when it has none).
Bullet* NewBullet(int team, int kind, int chainLinks, GameObj* shooter, float x, float y, float z) {
    if (kind < 0 || kind >= BULLET_KINDS) return nullptr;
    int index = -1;
    for (int i = 0; i < BULLET_COUNT && index < 0; i++)
        if (!stBullet[i].live) index = i;
    if (index < 0) return nullptr;
    Bullet* b = &stBullet[index];
    memset(b, 0, sizeof *b);
    GameObj* o = &b->obj;
    SetObj(o, (int)x, (int)y, (int)z, BULLET_DRAW_W, BULLET_DRAW_H, 0, 0, 0, index, DrawBullet);
    o->x = x;
    o->y = y;
    o->z = z;
    o->flip = shooter ? shooter->flip : 0;
    o->dir = shooter && shooter->dir != 0 ? shooter->dir : team == TEAM_PLAYER ? 2.0f : -2.0f;
    b->live = 1;
    b->team = team;
    b->kind = kind;
    b->db = dbBullet[kind];
    b->chainLinks = chainLinks;
    b->shooter = shooter;
    b->motSet = &FXMot;
    b->anim = b->db.anim;
    return b;
}

// ---- a chain link one step further on: same velocity and launch point, made
// launched; it waits for the next pass before it acts.
void MakeChainLink(Bullet* b) {
    GameObj* o = &b->obj;
    Bullet* c = NewBullet(b->team, b->kind, b->chainLinks, b->shooter, o->x + o->vx, o->y + o->vy,
                          o->z + o->vz);
    if (!c) return;
    c->obj.flip = o->flip;
    c->obj.dir = o->dir;
    c->obj.vx = o->vx;
    c->obj.vy = o->vy;
    c->obj.vz = o->vz;
    c->angle = b->angle;
    c->launched = 1;
    c->madePass = doPass;
    c->launchX = b->launchX;
    c->launchY = b->launchY;
    c->launchZ = b->launchZ;
    c->offX = b->offX + (int)o->vx;
    c->offY = b->offY + (int)o->vy;
    c->offZ = b->offZ + (int)o->vz;
    c->target = b->target;
}

// ---- aimed flight: its velocity; above the launch height it falls back onto it.
void FlyAimed(Bullet* b) { MoveObjArc(&b->obj, (float)b->launchY, BULLET_GRAVITY); }

int IsBulletOver(const Bullet* b) {
    const BulletDB& d = b->db;
    if (d.life != 0 && b->age >= d.life) return 1;
    if (d.hits != 0 && b->hits >= d.hits) return 1;
    return GetDistance(b->launchX, b->launchZ, b->obj.x, b->obj.z) >= d.reach;
}

// ---- the end of a bullet: an ice link shatters where it stands.
void EndBullet(Bullet* b) {
    if (b->db.anim == BULLET_ANIM_ICE) {
        const GameObj* o = &b->obj;
        SetFX(BULLET_FX_SHATTER, FXLAYER_OVER, (int)o->x, (int)(o->y + o->z), o->flip, nullptr);
    }
    DelBullet(b);
}

// One pass of one live bullet.
void DoBullet(Bullet* b, int index) {
    if (!SetOk(b->motSet)) {
        DelBullet(b);
        return;
    }
    if (b->madePass == doPass) return;
    if (!b->launched) {
        if (b->launchDelay > 0) b->launchDelay--;
        if (b->launchDelay > 0) return;
        b->launched = 1;
        if (b->db.sound > 0) PlayFXSoundRound(b->db.sound, (int)b->obj.x, (int)b->obj.z);
        return;
    }
    if (b->db.flight == BULLET_CHAIN) {
        if (b->chainLinks > 0 && ++b->chainTimer >= b->db.chainDelay) {
            MakeChainLink(b);
            b->chainLinks = 0;
        }
    } else {
        FlyAimed(b);
    }
    if (CheckBulletCol(index)) b->hits++;
    b->age++;
    if (IsBulletOver(b)) EndBullet(b);
}
}  // namespace

// ==================================================================== pool
void InitBulletAll() {
    for (int i = 0; i < BULLET_COUNT; i++)
        if (stBullet[i].live) DelObjPtr(&stBullet[i].obj);
    memset(stBullet, 0, sizeof stBullet);
}

void DelBulletAll() { InitBulletAll(); }

// ---- MakeBullet: at the shooter's position plus the offset; aimed at the target
// in the x/depth plane (an aimed ball turned towards it), or straight ahead at
// full speed without one.
Bullet* MakeBullet(int team, int kind, int chainLinks, GameObj* shooter, int dx, int dy, int dd,
                   GameObj* target) {
    float x = (float)dx, y = (float)dy, z = (float)dd;
    if (shooter) {
        x += shooter->x;
        y += shooter->y;
        z += shooter->z;
    }
    Bullet* b = NewBullet(team, kind, chainLinks, shooter, x, y, z);
    if (!b) return nullptr;
    GameObj* o = &b->obj;
    b->offX = dx;
    b->offY = dy;
    b->offZ = dd;
    b->target = target;
    b->launchX = (int)x;
    b->launchY = (int)y;
    b->launchZ = (int)z;
    float speed = (float)b->db.speed;
    if (target) {
        double a = GetRadian(b->launchX, b->launchZ, target->x, target->z);
        o->vx = (float)sin(a) * speed;
        o->vz = (float)cos(a) * speed;
        if (b->db.flight == BULLET_AIMED)
            b->angle = (float)GetAngle(b->launchX, b->launchZ, target->x, target->z) + 90;
    } else {
        o->vx = speed * o->dir * 0.5f;
    }
    return b;
}

void DelBullet(Bullet* b) {
    if (!b) return;
    DelObjPtr(&b->obj);
    memset(b, 0, sizeof *b);
}

// ==================================================================== per frame
// Links made during a pass act from the next one, so a chain grows one link every
// chain delay whichever free record a link takes. The hit tests walk the unit lane.
void DoBulletAll() {
    doPass = doPass < INT32_MAX ? doPass + 1 : 1;
    OpenUnitLane();
    for (int i = 0; i < BULLET_COUNT; i++)
        if (stBullet[i].live) DoBullet(&stBullet[i], i);
    CloseUnitLane();
}

// ---- CheckBulletCol: the hit box of the current frame against the first unit of
// the other side that can be hit (no caster, no structure, out of its hit guard,
// alive): damage, the bullet's state (not on a charmed unit), the hit or death
// action, the hit guard and the damage sound. At most one unit a frame.
int CheckBulletCol(int index) {
    if (index < 0 || index >= BULLET_COUNT) return 0;
    Bullet* b = &stBullet[index];
    if (!b->live || !SetOk(b->motSet) || b->db.damage <= 0) return 0;
    GameObj* o = &b->obj;
    GetAvtMotCol(b->motSet, GetAvtMotSprite(b->motSet, b->anim, b->animFrame), o);
    if (o->hitCount <= 0) return 0;
    int foe = 1 - b->team;
    UnitWalk w;
    StartUnitWalkNearObj(&w, foe, o, GetHitReach(o), GetHitDepth(o));
    while (Unit* u = NextUnitWalk(&w)) {
        Avatar* a = &u->avt;
        if (u->castSkill || u->barricade) continue;
        if (a->hitGamma > 0 || a->hp <= 0 || !IsAttObj(o, &a->obj)) continue;
        AddAvtHP(a, (float)-b->db.damage);
        if (b->db.state && a->abnormal != ABNORMAL_CHARM)
            SetAdnormal(a, b->db.state, b->db.stateValue, b->db.damage, o->x > a->obj.x ? 2 : -2);
        if (!StaggerLocked(u) && a->abnormal != ABNORMAL_POISON) SetAction(a, ACT_HIT);
        if (a->hp <= 0) SetAction(a, ACT_DIE);
        a->hitGamma = BULLET_HIT_GUARD;
        PlayUnitDamageSound(nullptr, u);
        return 1;
    }
    return 0;
}

// ==================================================================== drawing
// ---- DrawBullet: the shadow on the lane, the frame with its facing and draw
// angle; at the end of its animation the set's next animation follows.
void DrawBullet(int index) {
    if (index < 0 || index >= BULLET_COUNT) return;
    Bullet* b = &stBullet[index];
    if (!b->live) return;
    if (!SetOk(b->motSet)) {
        DelBullet(b);
        return;
    }
    if (!b->launched) return;
    GameObj* o = &b->obj;
    DrawShadow(o);
    int n = DrawAvtMotion(b->motSet, o->x - (float)GetCamX(), o->y + o->z - (float)GetCamY(), b->anim,
                          b->animFrame, o->flip, b->angle, 1, 1);
    if (++b->animFrame < n) return;
    int next = GetAvtMotNextAni(b->motSet, b->anim);
    if (next >= 0) b->anim = next;
    b->animFrame = 0;
}
