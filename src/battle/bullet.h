// bullet.h - the balls that attack towers fire: the bullet table and pool.
//
// An attack tower (tower.h) fires one bullet of kind type - 6 at the nearest foe
// in range, or straight along the lane towards the other side when there is
// none. A bullet is a record of the 255-record pool stBullet with a copy of its
// row of the fixed table dbBullet; it flies as an animation of the shared effect
// set FXMot, registered as a map object and drawn in depth order by DrawBullet.
// Every play frame DoBulletAll launches new bullets, moves aimed ones (flight 1)
// and grows chains (flight 3: each link stands still and, after the chain delay,
// makes the next link one step further on until a link lies beyond the reach),
// tests the hit box of the current animation frame against the units of the
// other side (CheckBulletCol: damage, abnormal state, hit or death action, a
// 2-frame hit guard) and ends bullets by life, hits or reach; an ice link ends
// in the shattering effect. The drawing advances the animation along the set's
// chain of animations.
#ifndef HALVORAN_BATTLE_BULLET_H
#define HALVORAN_BATTLE_BULLET_H

#include <stdint.h>

#include "actors/motion.h"
#include "world/object.h"

enum { BULLET_COUNT = 255, BULLET_KINDS = 4 };
enum { BULLET_AIMED = 1, BULLET_CHAIN = 3 };           // flight
enum { BULLET_ANIM_ICE = 19, BULLET_FX_SHATTER = 21 };  // an ice link ends in effect 21

// One row of the table: twelve little-endian 32-bit words.
struct BulletDB {
    int32_t flight;              // BULLET_AIMED or BULLET_CHAIN
    int32_t anim;                // animation of the shared effect set
    int32_t sound;               // launch sound; 0 none
    int32_t chainDelay;          // frames after which a chain link makes the next
    int32_t speed;               // pixels per frame
    int32_t life;                // frames; 0 no limit
    int32_t reach;               // pixels from the launch point at which it ends
    int32_t reserved;            // not read
    int32_t damage;              // life taken from the unit hit
    int32_t hits;                // hits after which it ends; 0 no limit
    int32_t state;               // abnormal state given to the unit hit; 0 none
    int32_t stateValue;          // its strength or duration
};
extern const BulletDB dbBullet[BULLET_KINDS];

struct Bullet {
    uint8_t live, launched;
    int32_t team;                // the shooter's side
    int32_t kind;
    BulletDB db;                 // copy of the table row
    int32_t launchDelay;         // frames before it starts
    AvtMot* motSet;              // the shared effect set
    int32_t anim, animFrame;
    int32_t age, hits;           // frames flown, units hit
    int32_t chainLinks, chainTimer;  // links still to make, frames towards the next
    int32_t madePass;            // pass that made a chain link (it acts from the next); 0 none
    GameObj obj;                 // position, obj.dir the direction, obj.flip the facing,
                                 // velocity, the hit box of the current frame
    float angle;                 // draw angle in degrees
    int32_t launchX, launchY, launchZ;
    GameObj* shooter;
    int32_t offX, offY, offZ;    // offset from the shooter
    GameObj* target;             // null: straight along the lane
};
extern Bullet stBullet[BULLET_COUNT];

// ------------------------------------------------------------------ pool
void    InitBulletAll();         // clear the pool (battle start)
void    DelBulletAll();          // delete every bullet
Bullet* MakeBullet(int team, int kind, int chainLinks, GameObj* shooter, int dx, int dy, int dd,
                   GameObj* target);  // launched next frame; null when full or no such kind
void    DelBullet(Bullet* bullet);  // unregister its map object and zero it

// ------------------------------------------------------------------ per frame
void    DoBulletAll();           // launch, flight, chains, hits and ends (play frame step)
int     CheckBulletCol(int index);  // 1 when the bullet hit a unit this frame

// ------------------------------------------------------------------ drawing
void    DrawBullet(int index);   // map-object callback: shadow, frame, animation chain

#endif
