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
// Every registry slot from here on is empty: the scans of the registry stop here.
int slotsTop;

void SetSlot(int i, GameObj* obj) {
    pObject[i] = obj;
    if (obj && i >= slotsTop) slotsTop = i + 1;
}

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

// The draw list in list order with the depth keys of each node's object. A block
// test reads keys past the list's end (stale ones, harmless: the lane-by-lane look
// stops at the end); the arrays hold a spare block for it.
enum { SCAN_BLOCK = 8 };
typedef float Key4 __attribute__((vector_size(16)));
typedef int Mask4 __attribute__((vector_size(16)));
SortNode* listNode[OBJPTR_COUNT];
float keyBottom[OBJPTR_COUNT + SCAN_BLOCK], keyTop[OBJPTR_COUNT + SCAN_BLOCK],
    keyBack[OBJPTR_COUNT + SCAN_BLOCK], keyFront[OBJPTR_COUNT + SCAN_BLOCK];
int listCount;
int nodesUsed;  // SortObj nodes the last SortObjPtr filled; the rest are zero

// Bounds of the keys of each run of SPAN_BLOCK list places (NaN keys left out: they
// fail every test they take part in). A run none of whose nodes can cover a node by
// these bounds is passed over whole: in a list built in last frame's draw order most
// new nodes go in at the end, and most runs cannot cover them.
enum { SPAN_BLOCK = 32, SPAN_COUNT = (OBJPTR_COUNT + SPAN_BLOCK - 1) / SPAN_BLOCK };
struct KeySpan {
    float minBottom, maxBottom, minTop, minFront, maxFront, maxBack;
};
KeySpan keySpan[SPAN_COUNT];

void OpenSpan(KeySpan* s) {
    s->minBottom = s->minTop = s->minFront = __builtin_inff();
    s->maxBottom = s->maxFront = s->maxBack = -__builtin_inff();
}

void WidenSpan(KeySpan* s, int i) {
    float b = keyBottom[i], t = keyTop[i], k = keyBack[i], f = keyFront[i];
    if (b < s->minBottom) s->minBottom = b;
    if (b > s->maxBottom) s->maxBottom = b;
    if (t < s->minTop) s->minTop = t;
    if (f < s->minFront) s->minFront = f;
    if (f > s->maxFront) s->maxFront = f;
    if (k > s->maxBack) s->maxBack = k;
}

// Whether a node of the run could cover the node with these keys: each of the three
// rules of Covers, tested on the run's bounds, holds for some node only if it holds
// on the bounds.
int SpanMayCover(const KeySpan& s, float bN, float tN, float kN, float fN) {
    int may = (s.minBottom < bN) & (s.minBottom <= tN) & (s.minFront <= fN) & (s.maxFront > kN);
    may |= (s.minBottom <= bN) & (s.maxBottom >= bN) & (s.maxFront > fN);
    may |= (s.maxBottom > bN) & (s.minTop <= bN) & (s.maxBack > fN);
    return may;
}

// DrawsBefore(node, the list's i-th node) on the stored keys, node's keys given.
int Covers(int i, float bN, float tN, float kN, float fN) {
    float bE = keyBottom[i], fE = keyFront[i];
    int covers = (bE < bN) & (bE <= tN) & (fE <= fN) & (fE > kN);
    covers |= (bE == bN) & (fE > fN);
    covers |= (bE > bN) & (keyTop[i] <= bN) & (keyBack[i] > fN);
    return covers;
}

// Whether any of the SCAN_BLOCK nodes from `base` on covers the node with these
// keys: Covers four lanes at a time.
int CoversAny(int base, float bN, float tN, float kN, float fN) {
    Mask4 c = {0, 0, 0, 0};
    for (int h = base; h < base + SCAN_BLOCK; h += 4) {
        Key4 bE, tE, kE, fE;
        memcpy(&bE, &keyBottom[h], sizeof bE);
        memcpy(&tE, &keyTop[h], sizeof tE);
        memcpy(&kE, &keyBack[h], sizeof kE);
        memcpy(&fE, &keyFront[h], sizeof fE);
        c |= (bE < bN) & (bE <= tN) & (fE <= fN) & (fE > kN);
        c |= (bE == bN) & (fE > fN);
        c |= (bE > bN) & (tE <= bN) & (kE > fN);
    }
    return (c[0] | c[1] | c[2] | c[3]) != 0;
}

// Links the node into the draw list before e, or after last (the list's end).
void LinkBefore(SortNode* node, SortNode* e) {
    node->prev = e->prev;
    node->next = e;
    if (e->prev)
        e->prev->next = node;
    else
        pFirstObj = node;
    e->prev = node;
}

void LinkAfter(SortNode* node, SortNode* last) {
    last->next = node;
    node->prev = last;
}

// The plain walk of the linked list, for a list longer than the mirror holds.
void AddSortObjWalk(SortNode* node) {
    SortNode* last = nullptr;
    for (SortNode* e = pFirstObj; e; e = e->next) {
        if (DrawsBefore(node->obj, e->obj)) {
            LinkBefore(node, e);
            return;
        }
        last = e;
    }
    LinkAfter(node, last);
}

// Puts a drawn object back at `slot` when callbacks registered objects during
// the walk: the drawn object keeps its place in draw order, an object registered
// from a callback moves on to the next free slot (dropped only when none is left),
// and an object registered ahead of its own turn is not kept twice.
void PutBackCareful(GameObj* obj, int slot) {
    for (int i = slot + 1; i < slotsTop; i++)
        if (pObject[i] == obj) pObject[i] = nullptr;
    GameObj* occupant = pObject[slot];
    SetSlot(slot, obj);
    if (!occupant || occupant == obj) return;
    for (int i = slot + 1; i < OBJPTR_COUNT; i++) {
        if (!pObject[i]) {
            SetSlot(i, occupant);
            return;
        }
    }
}
}  // namespace

// ==================================================================== registry
void InitObjPtr() {
    memset(pObject, 0, sizeof(pObject));
    memset(SortObj, 0, sizeof(SortObj));
    nodesUsed = 0;
    slotsTop = 0;
    pFirstObj = nullptr;
}

void InsertObjPtr(GameObj* obj) {
    if (!obj) return;
    int empty = -1;
    for (int i = 0; i < slotsTop; i++) {
        if (pObject[i] == obj) return;
        if (!pObject[i] && empty < 0) empty = i;
    }
    if (empty < 0) empty = slotsTop;
    if (empty >= OBJPTR_COUNT) return;
    SetSlot(empty, obj);
    if (walking) walkInserts++;
}

void DelObjPtr(GameObj* obj) {
    if (!obj) return;
    for (int i = 0; i < slotsTop; i++)
        if (pObject[i] == obj) pObject[i] = nullptr;
}

// ==================================================================== draw list
// ---- SortObjPtr: move every registered object, in slot order, into the list.
// Nodes past the ones filled are left zeroed: only those the last list used are
// cleared (every filled node is written whole).
void SortObjPtr() {
    pFirstObj = nullptr;
    int n = 0, top = slotsTop;
    slotsTop = 0;
    for (int i = 0; i < top; i++) {
        if (!pObject[i]) continue;
        SortObj[n].obj = pObject[i];
        pObject[i] = nullptr;
        AddSortObj(&SortObj[n]);
        n++;
    }
    if (nodesUsed > n) memset(&SortObj[n], 0, (nodesUsed - n) * sizeof SortObj[0]);
    nodesUsed = n;
}

// ---- AddSortObj: insert before the first node that covers it, else at the end.
// The list is mirrored in list order by the depth keys of its objects, taken when
// each node went in (nothing moves while a list is built), so the search for the
// first covering node is a scan over packed numbers instead of a pointer walk.
void AddSortObj(SortNode* node) {
    node->next = node->prev = nullptr;
    const GameObj* o = node->obj;
    float bN = Bottom(o), tN = Top(o), kN = Back(o), fN = Front(o);
    if (!pFirstObj) listCount = 0;
    if (listCount >= OBJPTR_COUNT) {
        // Only nodes added beyond a full registry's worth reach here.
        AddSortObjWalk(node);
        return;
    }
    int n = listCount, at = n;
    // Runs that cannot cover are passed over; in the others a block of keys is tested
    // at once, the first block with a covering node then lane by lane.
    for (int span = 0; span * SPAN_BLOCK < n && at == n; span++) {
        if (!SpanMayCover(keySpan[span], bN, tN, kN, fN)) continue;
        int end = (span + 1) * SPAN_BLOCK < n ? (span + 1) * SPAN_BLOCK : n;
        for (int base = span * SPAN_BLOCK; base < end && at == n; base += SCAN_BLOCK) {
            if (!CoversAny(base, bN, tN, kN, fN)) continue;
            for (int i = base; i < end && i < base + SCAN_BLOCK; i++) {
                if (Covers(i, bN, tN, kN, fN)) {
                    at = i;
                    break;
                }
            }
        }
    }
    if (at < n) {
        LinkBefore(node, listNode[at]);
        int tail = n - at;
        memmove(&listNode[at + 1], &listNode[at], tail * sizeof listNode[0]);
        memmove(&keyBottom[at + 1], &keyBottom[at], tail * sizeof keyBottom[0]);
        memmove(&keyTop[at + 1], &keyTop[at], tail * sizeof keyTop[0]);
        memmove(&keyBack[at + 1], &keyBack[at], tail * sizeof keyBack[0]);
        memmove(&keyFront[at + 1], &keyFront[at], tail * sizeof keyFront[0]);
    } else if (n == 0) {
        pFirstObj = node;
    } else {
        LinkAfter(node, listNode[n - 1]);
    }
    listNode[at] = node;
    keyBottom[at] = bN;
    keyTop[at] = tN;
    keyBack[at] = kN;
    keyFront[at] = fN;
    listCount = n + 1;
    // Each run from the new node's on took in the node before it, and gave its last
    // node to the next run: widened by the node it took in, its bounds still hold every
    // node it has (and maybe one it gave away, which only costs a scan).
    int last = n / SPAN_BLOCK;
    if (n % SPAN_BLOCK == 0) OpenSpan(&keySpan[last]);
    WidenSpan(&keySpan[at / SPAN_BLOCK], at);
    for (int span = at / SPAN_BLOCK + 1; span <= last; span++)
        WidenSpan(&keySpan[span], span * SPAN_BLOCK);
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
            SetSlot(slot, obj);
        slot++;
    }
    walking = 0;
}
