// unitlane.cpp - the lane buckets of the unit pool and the walk over them.
#include "actors/unitlane.h"

#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "host/host.h"

namespace {
enum { WILD = LANE_BUCKETS, NOT_IN_LANE = -1 };

// The cells of a bucket keep the bands of one word side by side: a word of a walk
// reads one cache line for each bucket it covers, whatever its bands.
struct LaneRec {
    alignas(64) uint64_t bucket[LANE_SIDES][LANE_BUCKETS + 1][LANE_WORDS];  // + the wild bucket
    alignas(64) uint64_t cell[LANE_SIDES][LANE_BUCKETS][LANE_WORDS][LANE_BANDS];  // a bucket by depth band
    alignas(64) uint64_t side[LANE_SIDES][LANE_WORDS];      // every unit of a side
    uint64_t used[LANE_SIDES][LANE_WORDS][LANE_BUCKETS / 64];  // buckets with a bit in the word
    float x[UNIT_COUNT], z[UNIT_COUNT];                     // each unit's position (NaN: wild)
    int open;                                               // nesting depth of the passes
    int stale;                                              // opened, not rebuilt yet
    int built;                                              // the records below are set up
    int16_t at[UNIT_COUNT];                                 // bucket of each unit, or NOT_IN_LANE
    int8_t band[UNIT_COUNT];
    int8_t sideOf[UNIT_COUNT];
    float reach;                                            // bound of every body's half-width
    float depth;                                            // ... and of its half-depth
    uint32_t stamp;                                         // counts the changes of bits and positions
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

float BoxDepth(const ObjBox* b) {
    float n = fabsf((float)b->z1), f = fabsf((float)b->z2);
    return n > f ? n : f;
}

void PutBit(int s, int b, int z, int i) {
    lane.stamp++;
    uint64_t bit = (uint64_t)1 << (i & 63);
    lane.bucket[s][b][i >> 6] |= bit;
    if (b != WILD) {
        lane.cell[s][b][i >> 6][z] |= bit;
        lane.used[s][i >> 6][b >> 6] |= (uint64_t)1 << (b & 63);
    }
    lane.side[s][i >> 6] |= bit;
}

void TakeBit(int s, int b, int z, int i) {
    lane.stamp++;
    uint64_t bit = ~((uint64_t)1 << (i & 63));
    lane.bucket[s][b][i >> 6] &= bit;
    if (b != WILD) {
        lane.cell[s][b][i >> 6][z] &= bit;
        if (!lane.bucket[s][b][i >> 6]) lane.used[s][i >> 6][b >> 6] &= ~((uint64_t)1 << (b & 63));
    }
    lane.side[s][i >> 6] &= bit;
}

void Take(int i) {
    if (lane.at[i] != NOT_IN_LANE) TakeBit(lane.sideOf[i], lane.at[i], lane.band[i], i);
    lane.at[i] = NOT_IN_LANE;
}

void Bound(const Unit* u) {
    float r = GetBodyReach(&u->avt.obj), d = GetBodyDepth(&u->avt.obj);
    if (!(r <= lane.reach)) lane.reach = r;
    if (!(d <= lane.depth)) lane.depth = d;
}

void Place(int i) {
    const Unit* u = &stUnit[i];
    int s = u->active ? SideOf(u->avt.team) : 0, b = u->active ? UnitBucket(u) : NOT_IN_LANE;
    int z = b >= 0 && b != WILD ? BandOf(u->avt.obj.z) : 0;
    float px = b == WILD ? NAN : u->avt.obj.x, pz = b == WILD ? NAN : u->avt.obj.z;
    if (!(lane.x[i] == px && lane.z[i] == pz)) lane.stamp++;  // the walks' span bits follow
    lane.x[i] = px;
    lane.z[i] = pz;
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

// Every record is placed anew: a unit still in its cell keeps its bit, one that
// moved or was freed by hand since the last pass is moved or taken out, so the
// bits end as a build from nothing would leave them.
void Rebuild() {
    if (!lane.built) {
        memset(lane.bucket, 0, sizeof lane.bucket);
        memset(lane.cell, 0, sizeof lane.cell);
        memset(lane.side, 0, sizeof lane.side);
        memset(lane.used, 0, sizeof lane.used);
        for (int i = 0; i < UNIT_COUNT; i++) lane.at[i] = NOT_IN_LANE;
        lane.built = 1;
    }
    lane.reach = lane.depth = 0;
    for (int i = 0; i < UNIT_COUNT; i++)
        if (stUnit[i].active || lane.at[i] != NOT_IN_LANE) Place(i);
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
        if (w->first < 0 || !lane.side[s][k]) {  // the whole pool, or no unit of the side here
            m |= lane.side[s][k];
            continue;
        }
        // Only the covered buckets holding a unit of this word are read.
        for (int h = w->first >> 6; h <= w->last >> 6; h++) {
            uint64_t u = lane.used[s][k][h];
            if (h == w->first >> 6) u &= ~(uint64_t)0 << (w->first & 63);
            if (h == w->last >> 6) u &= ~(uint64_t)0 >> (63 - (w->last & 63));
            for (; u; u &= u - 1) {
                int b = (h << 6) + __builtin_ctzll(u);
                if (w->near < 0) {
                    m |= lane.bucket[s][b][k];
                } else {
                    for (int z = w->near; z <= w->far; z++) m |= lane.cell[s][b][k][z];
                }
            }
        }
        m |= lane.bucket[s][WILD][k];
    }
    return m;
}

// The bits of word k of m whose unit lies within the walk's span (a wild one
// always does: the caller decides); tested without a branch for each unit.
uint64_t InSpan(const UnitWalk* w, int k, uint64_t m) {
    uint64_t in = 0;
    for (; m; m &= m - 1) {
        int j = __builtin_ctzll(m);
        double x = lane.x[(k << 6) + j], z = lane.z[(k << 6) + j];
        uint64_t ok = !(x < w->lo) & !(x > w->hi) & !(z < w->zlo) & !(z > w->zhi);
        in |= ok << j;
    }
    return in;
}

// Whether unit i is nearer than the nearest a narrowed walk has found (a wild one
// always is: the caller decides).
int Nearer(const UnitWalk* w, int i) {
    float x = lane.x[i], z = lane.z[i];
    if (x != x) return 1;
    // Clearly as far or farther by the squares (the margin dwarfs their rounding);
    // otherwise the caller's own distance decides.
    double dx = (double)w->x - x, dz = (double)w->z - z;
    if (dx * dx + dz * dz > w->nearest * w->nearest * (1 + 1e-6)) return 0;
    return GetDistance(w->x, w->z, x, z) < w->nearest;
}

// The slack of a span: 2 for the truncation of box tests to whole pixels, and a
// little more far from the origin for the callers' float sums.
double Slack(double centre, double span) { return 2 + (fabs(centre) + span) * (1.0 / (1 << 18)); }

// The buckets and span of a near walk for the lane's present body bound.
void Cover(UnitWalk* w) {
    w->laneReach = lane.reach;
    w->laneDepth = lane.depth;
    w->word = -1;
    w->lo = w->zlo = -INFINITY;
    w->hi = w->zhi = INFINITY;
    double span = fabs((double)w->reach) + (w->bodies ? lane.reach : 0);
    span += Slack(w->x, span);
    double lo = (double)w->x - span, hi = (double)w->x + span;
    if (!isfinite(lo) || !isfinite(hi)) {  // the whole pool
        w->first = w->last = -1;
        return;
    }
    w->first = BucketOf(lo);
    w->last = BucketOf(hi);
    w->lo = lo;
    w->hi = hi;
    // A point test reaches no farther in depth than along the lane; a box test as
    // far as its depth and the lane's body bound.
    w->near = w->far = -1;
    if (!isfinite(w->z) || (w->bodies && w->depth < 0)) return;
    double zspan = span;
    if (w->bodies) {
        zspan = (double)w->depth + lane.depth;
        zspan += Slack(w->z, zspan);
    }
    if (!isfinite(zspan)) return;
    w->zlo = (double)w->z - zspan;
    w->zhi = (double)w->z + zspan;
    int nearBand = BandOf(w->zlo), farBand = BandOf(w->zhi);
    if (nearBand == 0 && farBand == LANE_BANDS - 1) return;  // every band: the buckets serve
    w->near = nearBand;
    w->far = farBand;
}

// The lane is open and its bits follow the pool.
int Ready() { return lane.open > 0 && !lane.stale; }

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
    if (lane.open++ == 0) lane.stale = 1;  // rebuilt by the first walk: a pass may make none
}

void CloseUnitLane() {
    if (lane.open > 0) lane.open--;
}

int IsUnitLaneOpen() { return lane.open > 0; }

void SetUnitLane(const Unit* u) {
    int i = IndexOf(u);
    if (Ready() && i >= 0) Place(i);
}

void ClearUnitLane(const Unit* u) {
    int i = IndexOf(u);
    if (Ready() && i >= 0) Take(i);
}

int CheckUnitLane() {
    if (!Ready()) return -1;
    for (int i = 0; i < UNIT_COUNT; i++) {
        const Unit* u = &stUnit[i];
        if (!u->active) continue;
        int s = SideOf(u->avt.team), b = UnitBucket(u);
        uint64_t bit = (uint64_t)1 << (i & 63);
        if (!(lane.bucket[s][b][i >> 6] & bit) || !(lane.side[s][i >> 6] & bit)) return i;
        if (b != WILD && !(lane.cell[s][b][i >> 6][BandOf(u->avt.obj.z)] & bit)) return i;
        if (b != WILD && (lane.x[i] != u->avt.obj.x || lane.z[i] != u->avt.obj.z)) return i;
        if (!(GetBodyReach(&u->avt.obj) <= lane.reach) || !(GetBodyDepth(&u->avt.obj) <= lane.depth)) return i;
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
    w->lo = w->zlo = -INFINITY;
    w->hi = w->zhi = INFINITY;
    w->nearest = -1;
    w->recover = 0;
    w->word = -1;
    if (lane.open && lane.stale) {
        Rebuild();
        lane.stale = 0;
    }
    if (lane.open) Verify();
}

void StartUnitWalkNear(UnitWalk* w, int team, float x, float reach) {
    StartUnitWalk(w, team, 1);
    w->x = x;
    w->reach = reach;
    w->bodies = 1;
    if (Ready()) Cover(w);
}

void StartUnitWalkNearObj(UnitWalk* w, int team, const GameObj* at, float reach, float depth) {
    StartUnitWalk(w, team, 1);
    w->x = at->x;
    w->reach = reach;
    w->bodies = 1;
    w->z = at->z;
    w->depth = depth < 0 || !(depth == depth) ? -1 : depth;
    if (Ready()) Cover(w);
}

void StartUnitWalkWithin(UnitWalk* w, int team, const GameObj* at, float reach) {
    StartUnitWalk(w, team, 1);
    if (!at || !isfinite(at->z)) return;  // every distance is not a number
    w->x = at->x;
    w->z = at->z;
    w->reach = reach;
    if (Ready()) Cover(w);
}

void NarrowUnitWalk(UnitWalk* w, double reach) {
    if (reach >= 0 && !(w->nearest >= 0 && w->nearest <= reach)) w->nearest = reach;
    double now = fabs((double)w->reach) + (w->bodies ? w->laneReach : 0);
    if (!(fabs(reach) < now)) return;  // wider, or not a number
    float r = (float)fabs(reach);
    if ((double)r < fabs(reach)) r = nextafterf(r, INFINITY);  // never below the distance
    w->reach = r;
    w->bodies = 0;
    // The bits read for the present word stay: the nearest distance drops those now
    // too far, and the buckets narrow when the walk moves to its next word.
    if (Ready() && w->first >= 0) w->recover = 1;
}

Unit* NextUnitWalk(UnitWalk* w) {
    if (!Ready()) {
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
        if (w->recover && w->word != k) {
            w->recover = 0;
            Cover(w);
        }
        if (w->word != k || w->stamp != lane.stamp) {  // the lane moved on since
            w->bits = WordOf(w, k);
            if (w->first >= 0) w->bits = InSpan(w, k, w->bits);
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
        if (w->first >= 0 && w->nearest >= 0 && !Nearer(w, i)) continue;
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

float GetHitDepth(const GameObj* o) {
    float d = 0;
    int n = o->hitCount > 2 ? 2 : o->hitCount;
    for (int i = 0; i < n; i++) {
        float h = BoxDepth(&o->hit[i]);
        if (h > d) d = h;
    }
    return d;
}

float GetBodyDepth(const GameObj* o) { return BoxDepth(&o->body); }
