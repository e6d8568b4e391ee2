// unitlane.cpp - the lane buckets of the unit pool and the walk over them.
#include "actors/unitlane.h"

#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {
enum { WILD = LANE_BUCKETS, NOT_IN_LANE = -1 };

struct LaneRec {
    int open;                                               // nesting depth of the passes
    int built;                                              // the records below are set up
    uint64_t bucket[LANE_SIDES][LANE_BUCKETS + 1][LANE_WORDS];  // + the wild bucket
    uint64_t cell[LANE_SIDES][LANE_BUCKETS][LANE_BANDS][LANE_WORDS];  // a bucket by depth band
    uint64_t side[LANE_SIDES][LANE_WORDS];                  // every unit of a side
    int16_t at[UNIT_COUNT];                                 // bucket of each unit, or NOT_IN_LANE
    int8_t band[UNIT_COUNT];
    int8_t sideOf[UNIT_COUNT];
    float reach;                                            // bound of every body's half-width
    float depth;                                            // ... and of its half-depth
    uint32_t stamp;                                         // counts the changes of the bits
};
LaneRec lane;

// Teams 0 and 1 have a side each; any other value shares the third.
int SideOf(int team) { return team == 0 ? 0 : team == 1 ? 1 : 2; }

// The bucket of a lane coordinate, clamped to the ends (x is finite).
int BucketOf(double x) {
    if (x < 0) return 0;
    double b = x / LANE_WIDTH;
    return b >= LANE_BUCKETS - 1 ? LANE_BUCKETS - 1 : (int)b;
}

// The depth band of a finite z, clamped to the nearest and farthest bands.
int BandOf(double z) {
    if (z < 0) return 0;
    double b = z / LANE_BAND;
    return b >= LANE_BANDS - 1 ? LANE_BANDS - 1 : (int)b;
}

int UnitBucket(const Unit* u) {
    const GameObj* o = &u->avt.obj;
    if (!isfinite(o->x) || !isfinite(o->z)) return WILD;
    return BucketOf(o->x);
}

float BoxReach(const ObjBox* b) {
    float l = fabsf((float)b->x1), r = fabsf((float)b->x2);
    return l > r ? l : r;
}

void PutBit(int s, int b, int z, int i) {
    lane.stamp++;
    uint64_t bit = (uint64_t)1 << (i & 63);
    lane.bucket[s][b][i >> 6] |= bit;
    if (b != WILD) lane.cell[s][b][z][i >> 6] |= bit;
    lane.side[s][i >> 6] |= bit;
}

void TakeBit(int s, int b, int z, int i) {
    lane.stamp++;
    uint64_t bit = ~((uint64_t)1 << (i & 63));
    lane.bucket[s][b][i >> 6] &= bit;
    if (b != WILD) lane.cell[s][b][z][i >> 6] &= bit;
    lane.side[s][i >> 6] &= bit;
}

void Take(int i) {
    if (lane.at[i] != NOT_IN_LANE) TakeBit(lane.sideOf[i], lane.at[i], lane.band[i], i);
    lane.at[i] = NOT_IN_LANE;
}

float BodyDepth(const GameObj* o) {
    float n = fabsf((float)o->body.z1), f = fabsf((float)o->body.z2);
    return n > f ? n : f;
}

void Bound(const Unit* u) {
    float r = GetBodyReach(&u->avt.obj), d = BodyDepth(&u->avt.obj);
    if (!(r <= lane.reach)) lane.reach = r;
    if (!(d <= lane.depth)) lane.depth = d;
}

void Place(int i) {
    const Unit* u = &stUnit[i];
    int s = u->active ? SideOf(u->avt.team) : 0, b = u->active ? UnitBucket(u) : NOT_IN_LANE;
    int z = b >= 0 && b != WILD ? BandOf(u->avt.obj.z) : 0;
    if (b != NOT_IN_LANE && lane.at[i] == b && lane.band[i] == z && lane.sideOf[i] == s) {  // in its cell
        Bound(u);
        return;
    }
    Take(i);
    if (!u->active) return;
    PutBit(s, b, z, i);
    lane.at[i] = (int16_t)b;
    lane.band[i] = (int8_t)z;
    lane.sideOf[i] = (int8_t)s;
    Bound(u);
}

// The bits are cleared unit by unit (the cells are too many to wipe every pass).
void Rebuild() {
    if (!lane.built) {
        memset(lane.bucket, 0, sizeof lane.bucket);
        memset(lane.cell, 0, sizeof lane.cell);
        memset(lane.side, 0, sizeof lane.side);
        for (int i = 0; i < UNIT_COUNT; i++) lane.at[i] = NOT_IN_LANE;
        lane.built = 1;
    }
    for (int s = 0; s < LANE_SIDES; s++)
        for (int k = 0; k < LANE_WORDS; k++)
            for (uint64_t m = lane.side[s][k]; m; m &= m - 1) Take((k << 6) + __builtin_ctzll(m));
    lane.reach = lane.depth = 0;
    for (int i = 0; i < UNIT_COUNT; i++)
        if (stUnit[i].active) Place(i);
}

int IndexOf(const Unit* u) {
    if (!u || u < stUnit || u >= stUnit + UNIT_COUNT) return -1;
    return (int)(u - stUnit);
}

int Passes(const UnitWalk* w, const Unit* u) {
    if (!u->active || (w->live && !u->live)) return 0;
    return w->team == WALK_ANY_TEAM || u->avt.team == w->team;
}

// The lane's bits of word k that the walk covers.
uint64_t WordOf(const UnitWalk* w, int k) {
    uint64_t m = 0;
    for (int s = 0; s < LANE_SIDES; s++) {
        if (w->team != WALK_ANY_TEAM && s != SideOf(w->team)) continue;
        if (w->first < 0) {
            m |= lane.side[s][k];
            continue;
        }
        if (w->near < 0) {
            for (int b = w->first; b <= w->last; b++) m |= lane.bucket[s][b][k];
        } else {
            for (int b = w->first; b <= w->last; b++)
                for (int z = w->near; z <= w->far; z++) m |= lane.cell[s][b][z][k];
        }
        m |= lane.bucket[s][WILD][k];
    }
    return m;
}

// The buckets of a near walk for the lane's present body bound.
void Cover(UnitWalk* w) {
    w->laneReach = lane.reach;
    w->laneDepth = lane.depth;
    w->word = -1;
    double span = fabs((double)w->reach) + (w->bodies ? lane.reach : 0) + 2;
    double lo = (double)w->x - span, hi = (double)w->x + span;
    if (!isfinite(lo) || !isfinite(hi)) {  // the whole pool
        w->first = w->last = -1;
        return;
    }
    w->first = BucketOf(lo);
    w->last = BucketOf(hi);
    // A point test reaches no farther in depth than along the lane; a box test as
    // far as its depth and the lane's body bound.
    w->near = w->far = -1;
    if (!isfinite(w->z) || (w->bodies && w->depth < 0)) return;
    double zspan = w->bodies ? (double)w->depth + lane.depth + 2 : span;
    int nearBand = BandOf((double)w->z - zspan), farBand = BandOf((double)w->z + zspan);
    if (nearBand == 0 && farBand == LANE_BANDS - 1) return;  // every band: the buckets serve
    w->near = nearBand;
    w->far = farBand;
}

void Verify() {
#ifndef NDEBUG
    int i = CheckUnitLane();
    if (i >= 0) {
        const GameObj* o = &stUnit[i].avt.obj;
        fprintf(stderr, "unit lane out of date: unit %d (x %g, z %g, body %d..%d) bucket %d, reach %g\n", i,
                (double)o->x, (double)o->z, o->body.x1, o->body.x2, lane.at[i], (double)lane.reach);
        abort();
    }
#endif
}
}  // namespace

// ==================================================================== lane upkeep
void OpenUnitLane() {
    if (lane.open++ == 0) Rebuild();
}

void CloseUnitLane() {
    if (lane.open > 0) lane.open--;
}

int IsUnitLaneOpen() { return lane.open > 0; }

void SetUnitLane(const Unit* u) {
    int i = IndexOf(u);
    if (lane.open && i >= 0) Place(i);
}

void ClearUnitLane(const Unit* u) {
    int i = IndexOf(u);
    if (lane.open && i >= 0) Take(i);
}

int CheckUnitLane() {
    if (!lane.open) return -1;
    for (int i = 0; i < UNIT_COUNT; i++) {
        const Unit* u = &stUnit[i];
        if (!u->active) continue;
        int s = SideOf(u->avt.team), b = UnitBucket(u);
        uint64_t bit = (uint64_t)1 << (i & 63);
        if (!(lane.bucket[s][b][i >> 6] & bit) || !(lane.side[s][i >> 6] & bit)) return i;
        if (b != WILD && !(lane.cell[s][b][BandOf(u->avt.obj.z)][i >> 6] & bit)) return i;
        if (!(GetBodyReach(&u->avt.obj) <= lane.reach) || !(BodyDepth(&u->avt.obj) <= lane.depth)) return i;
    }
    return -1;
}

// ==================================================================== walks
void StartUnitWalk(UnitWalk* w, int team, int live) {
    w->team = team;
    w->live = live;
    w->first = w->last = -1;
    w->next = 0;
    w->x = w->reach = w->laneReach = w->laneDepth = 0;
    w->depth = -1;
    w->z = NAN;
    w->bodies = 0;
    w->near = w->far = -1;
    w->word = -1;
    if (lane.open) Verify();
}

void StartUnitWalkNear(UnitWalk* w, int team, float x, float reach) {
    StartUnitWalk(w, team, 1);
    w->x = x;
    w->reach = reach;
    w->bodies = 1;
    if (lane.open) Cover(w);
}

void StartUnitWalkNearObj(UnitWalk* w, int team, const GameObj* at, float reach, float depth) {
    StartUnitWalkNear(w, team, at->x, reach);
    w->z = at->z;
    w->depth = depth < 0 || !(depth == depth) ? -1 : depth;
    if (lane.open) Cover(w);
}

void StartUnitWalkWithin(UnitWalk* w, int team, const GameObj* at, float reach) {
    StartUnitWalk(w, team, 1);
    if (!at || !isfinite(at->z)) return;  // every distance is not a number
    w->x = at->x;
    w->z = at->z;
    w->reach = reach;
    if (lane.open) Cover(w);
}

void NarrowUnitWalk(UnitWalk* w, double reach) {
    double now = fabs((double)w->reach) + (w->bodies ? w->laneReach : 0);
    if (!(fabs(reach) < now)) return;  // wider, or not a number
    float r = (float)fabs(reach);
    if ((double)r < fabs(reach)) r = nextafterf(r, INFINITY);  // never below the distance
    w->reach = r;
    w->bodies = 0;
    if (lane.open && w->first >= 0) Cover(w);
}

Unit* NextUnitWalk(UnitWalk* w) {
    if (!lane.open) {
        for (; w->next < UNIT_COUNT; w->next++) {
            Unit* u = &stUnit[w->next];
            if (Passes(w, u)) {
                w->next++;
                return u;
            }
        }
        return nullptr;
    }
    while (w->next < UNIT_COUNT) {
        if (w->first >= 0 && w->bodies && (w->laneReach < lane.reach || w->laneDepth < lane.depth)) Cover(w);
        int k = w->next >> 6;
        if (w->word != k || w->stamp != lane.stamp) {  // the lane moved on since
            w->bits = WordOf(w, k);
            w->word = k;
            w->stamp = lane.stamp;
        }
        uint64_t m = w->bits & (~(uint64_t)0 << (w->next & 63));
        if (!m) {
            w->next = (k + 1) << 6;
            continue;
        }
        int i = (k << 6) + __builtin_ctzll(m);
        w->next = i + 1;
        if (Passes(w, &stUnit[i])) return &stUnit[i];
    }
    return nullptr;
}

float GetHitReach(const GameObj* o) {
    float r = 0;
    int n = o->hitCount > 2 ? 2 : o->hitCount;
    for (int i = 0; i < n; i++) {
        float h = BoxReach(&o->hit[i]);
        if (h > r) r = h;
    }
    return r;
}

float GetBodyReach(const GameObj* o) { return BoxReach(&o->body); }
