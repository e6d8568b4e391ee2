// sort.h - draw ordering of the registered objects.
//
// Objects that should be drawn are registered in pObject (256 slots). Once per
// frame DarwObjPtr sorts them into a linked draw list back to front (by the height
// and depth of their body boxes) and calls each one's draw callback; afterwards
// the registry holds the same objects packed in draw order.
#ifndef HALVORAN_WORLD_SORT_H
#define HALVORAN_WORLD_SORT_H

#include "world/object.h"

enum { OBJPTR_COUNT = 256 };

struct SortNode {
    GameObj* obj;
    SortNode* next;
    SortNode* prev;
};

extern GameObj* pObject[OBJPTR_COUNT];
extern SortNode SortObj[OBJPTR_COUNT];
extern SortNode* pFirstObj;

void InitObjPtr();               // clears the registry and the list
void InsertObjPtr(GameObj* obj); // registers once; silently not when full
void DelObjPtr(GameObj* obj);
void SortObjPtr();               // builds the draw list from the registry
void AddSortObj(SortNode* node); // inserts one node by the depth rules
void DarwObjPtr();               // sorts, draws every object, re-registers in order

#endif
