// item.h - drops: the pick-ups that fall out of killed units, boxes and chests.
//
// Drops live in the 32-record pool DropItem. They jump out, bounce on the ground,
// lie for 128 frames and fly to the champion (or a collecting hero) when it comes
// near; on arrival they take effect. This version holds the pool and the drops'
// flight and collection; the item table, the shop's items and the reward window
// come with the items module.
#ifndef HALVORAN_BATTLE_ITEM_H
#define HALVORAN_BATTLE_ITEM_H

#include <stdint.h>

#include "world/object.h"

enum { DROP_COUNT = 32, DROP_LIFE = 128, DROP_HOMING = 14 };
enum { DROP_HEALTH = 1, DROP_SPIRIT = 2, DROP_REWARD = 10, DROP_GOLD = 11 };

struct DropRec {
    int32_t used;
    int32_t index;               // own number in the pool (the object's owner)
    int32_t kind;                // DROP_*
    int32_t item;                // item row of a reward
    int32_t value;               // life, spirit, count or gold
    int32_t life;                // frames left lying on the ground
    int32_t homing;              // 0 lying or bouncing, 14 flying to its collector
    int32_t homingFrames;
    int32_t animFrame;
    GameObj obj;
    GameObj* target;             // the collector while homing
};
extern DropRec DropItem[DROP_COUNT];

void     InitDropItemAll();       // zero the pool
DropRec* MakeDropItem(int kind, int value, int x, int y, int z);  // only while fighting
void     FreeDropItem(DropRec* drop);
int      IsAnyDropItem();         // first used drop, or -1
int      IsDropItem(int kind);    // used drops of that kind
void     GetDropItem(GameObj* collector, int radius);  // lying drops within radius fly to it
void     MoveDropItemAll();       // one frame of every drop: bounce, lie, home, collect
void     DrawDropItem(int index); // draw callback of a drop's object

#endif
