// sort.cpp - the object registry and the back-to-front draw list.
#include "world/sort.h"

#include <string.h>

GameObj* pObject[OBJPTR_COUNT];
SortNode SortObj[OBJPTR_COUNT];
SortNode* pFirstObj;

namespace {
// Set while DarwObjPtr walks the list; counts registrations made by draw callbacks.
int walking;
int walkInserts;

float Bottom(const GameObj* o) { return o->y + o->body.y2; }
float Top(const GameObj* o) { return o->y + o->body.y1; }
float Back(const GameObj* o) { return o->z + o->body.z1; }
float Front(const GameObj* o) { return o->z + o->body.z2; }

// True when n is drawn before e (e covers it).
int DrawsBefore(const GameObj* n, const GameObj* e) {
    float bN = Bottom(n), bE = Bottom(e);
    float fN = Front(n), fE = Front(e);
    // e floats wholly above n within n's depth span
    if (bE < bN && bE <= Top(n) && fE <= fN && fE > Back(n)) return 1;
    // same height level: the nearer front is drawn later
    if (bE == bN && fE > fN) return 1;
    // e reaches up past n's feet and lies wholly in front of n
    if (bE > bN && Top(e) <= bN && Back(e) > fN) return 1;
    return 0;
}

// Puts a drawn object back at `slot` when callbacks registered objects during
// the walk: the drawn object keeps its place in draw order, an object registered
// from a callback moves on to the next free slot (dropped only when none is left),
// and an object registered ahead of its own turn is not kept twice.
void PutBackCareful(GameObj* obj, int slot) {
    for (int i = slot + 1; i < OBJPTR_COUNT; i++)
        if (pObject[i] == obj) pObject[i] = nullptr;
    GameObj* occupant = pObject[slot];
    pObject[slot] = obj;
    if (!occupant || occupant == obj) return;
    for (int i = slot + 1; i < OBJPTR_COUNT; i++) {
        if (!pObject[i]) {
            pObject[i] = occupant;
            return;
        }
    }
}
}  // namespace

// ==================================================================== registry
void InitObjPtr() {
    memset(pObject, 0, sizeof(pObject));
    memset(SortObj, 0, sizeof(SortObj));
    pFirstObj = nullptr;
}

void InsertObjPtr(GameObj* obj) {
    if (!obj) return;
    int empty = -1;
    for (int i = 0; i < OBJPTR_COUNT; i++) {
        if (pObject[i] == obj) return;
        if (!pObject[i] && empty < 0) empty = i;
    }
    if (empty < 0) return;
    pObject[empty] = obj;
    if (walking) walkInserts++;
}

void DelObjPtr(GameObj* obj) {
    if (!obj) return;
    for (int i = 0; i < OBJPTR_COUNT; i++)
        if (pObject[i] == obj) pObject[i] = nullptr;
}

// ==================================================================== draw list
// ---- SortObjPtr: move every registered object, in slot order, into the list.
void SortObjPtr() {
    pFirstObj = nullptr;
    memset(SortObj, 0, sizeof(SortObj));
    int n = 0;
    for (int i = 0; i < OBJPTR_COUNT; i++) {
        if (!pObject[i]) continue;
        SortObj[n].obj = pObject[i];
        pObject[i] = nullptr;
        AddSortObj(&SortObj[n]);
        n++;
    }
}

// ---- AddSortObj: insert before the first node that covers it, else at the end.
void AddSortObj(SortNode* node) {
    node->next = node->prev = nullptr;
    if (!pFirstObj) {
        pFirstObj = node;
        return;
    }
    SortNode* last = nullptr;
    for (SortNode* e = pFirstObj; e; e = e->next) {
        if (DrawsBefore(node->obj, e->obj)) {
            node->prev = e->prev;
            node->next = e;
            if (e->prev)
                e->prev->next = node;
            else
                pFirstObj = node;
            e->prev = node;
            return;
        }
        last = e;
    }
    last->next = node;
    node->prev = last;
}

// ---- DarwObjPtr: sort, draw back to front, and re-register every visited object
// in draw order (also one its owner unregistered from inside the callback).
void DarwObjPtr() {
    SortObjPtr();
    walking = 1;
    walkInserts = 0;
    int slot = 0;
    for (SortNode* node = pFirstObj; node && slot < OBJPTR_COUNT; node = node->next) {
        GameObj* obj = node->obj;
        if (obj->drawFn) obj->drawFn(obj->owner);
        if (walkInserts)
            PutBackCareful(obj, slot);
        else
            pObject[slot] = obj;
        slot++;
    }
    walking = 0;
}
