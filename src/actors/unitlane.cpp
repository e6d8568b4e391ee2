// unitlane.cpp - the sides and copied positions of the unit pool and the walk over them.
#include "actors/unitlane.h"

#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "host/host.h"

namespace {
// A side's word of 64 units is tested at once on the copied positions: the lane
// needs no bits but each side's mask, so placing a unit costs a few stores.
struct LaneRec {
    alignas(64) float x[UNIT_COUNT];  // each unit's position (NaN: wild)
    alignas(64) float z[UNIT_COUNT];
    alignas(64) uint64_t side[LANE_SIDES][LANE_WORDS];      // every unit of a side
    int open;                                               // nesting depth of the passes
    int stale;                                              // opened, not rebuilt yet
    int built;                                              // the records below are set up
    int8_t sideOf[UNIT_COUNT];                              // side of each unit, or NOT_IN_LANE
    float reach;                                            // bound of every body's half-width
    float depth;                                            // ... and of its half-depth
    uint32_t stamp;                                         // counts the changes of bits and positions
};
LaneRec lane;

enum { NOT_IN_LANE = -1 };

// Teams 0 and 1 have a side each; any other value shares the third.
int SideOf(int team) { return team == 0 ? 0 : team == 1 ? 1 : 2; }

int IsWild(const GameObj* o) { return !isfinite(o->x) || !isfinite(o->z); }

float BoxReach(const ObjBox* b) {
    float l = fabsf((float)b->x1), r = fabsf((float)b->x2);
    return l > r ? l : r;
}

float BoxDepth(const ObjBox* b) {
    float n = fabsf((float)b->z1), f = fabsf((float)b->z2);
    return n > f ? n : f;
}

void Take(int i) {
    if (lane.sideOf[i] != NOT_IN_LANE) {
        lane.stamp++;
        lane.side[lane.sideOf[i]][i >> 6] &= ~((uint64_t)1 << (i & 63));
    }
    lane.sideOf[i] = NOT_IN_LANE;
}

void Bound(const Unit* u) {
    float r = GetBodyReach(&u->avt.obj), d = GetBodyDepth(&u->avt.obj);
    if (!(r <= lane.reach)) lane.reach = r;
    if (!(d <= lane.depth)) lane.depth = d;
}

void Place(int i) {
    const Unit* u = &stUnit[i];
    if (!u->active) {
        Take(i);
        return;
    }
    const GameObj* o = &u->avt.obj;
    int wild = IsWild(o), s = SideOf(u->avt.team);
    float px = wild ? NAN : o->x, pz = wild ? NAN : o->z;
    // Bitwise: a wild copy stays NaN and so unchanged.
    if (memcmp(&lane.x[i], &px, sizeof px) || memcmp(&lane.z[i], &pz, sizeof pz)) {
        lane.stamp++;  // the walks' span bits follow
        lane.x[i] = px;
        lane.z[i] = pz;
    }
    if (lane.sideOf[i] != s) {
        Take(i);
        lane.stamp++;
        lane.side[s][i >> 6] |= (uint64_t)1 << (i & 63);
        lane.sideOf[i] = (int8_t)s;
    }
    Bound(u);
}

// Every record is placed anew: a unit freed by hand since the last pass is taken
// out, so the masks end as a build from nothing would leave them.
void Rebuild() {
    if (!lane.built) {
        memset(lane.side, 0, sizeof lane.side);
        for (int i = 0; i < UNIT_COUNT; i++) lane.sideOf[i] = NOT_IN_LANE;
        lane.built = 1;
    }
    lane.reach = lane.depth = 0;
    for (int i = 0; i < UNIT_COUNT; i++)
        if (stUnit[i].active || lane.sideOf[i] != NOT_IN_LANE) Place(i);
}

int IndexOf(const Unit* u) {
    if (!u || u < stUnit || u >= stUnit + UNIT_COUNT) return -1;
    return (int)(u - stUnit);
}

int Passes(const UnitWalk* w, const Unit* u) {
    if (!u->active || (w->live && !u->live)) return 0;
    return w->team == WALK_ANY_TEAM || u->avt.team == w->team;
}

// The bits of word k whose copied position lies within the walk's span, tested
// as !(x < lo) && !(x > hi) (and so for z): a wild unit (NaN) always passes.
uint64_t InSpanPlain(const UnitWalk* w, int k) {
    const float* px = lane.x + (k << 6);
    const float* pz = lane.z + (k << 6);
    uint64_t in = 0;
#ifdef __SSE2__
    const __m128 lo = _mm_set1_ps(w->lo), hi = _mm_set1_ps(w->hi);
    const __m128 zlo = _mm_set1_ps(w->zlo), zhi = _mm_set1_ps(w->zhi);
    for (int j = 0; j < 64; j += 4) {
        __m128 x = _mm_load_ps(px + j), z = _mm_load_ps(pz + j);
        __m128 ok = _mm_and_ps(_mm_and_ps(_mm_cmpnlt_ps(x, lo), _mm_cmpngt_ps(x, hi)),
                               _mm_and_ps(_mm_cmpnlt_ps(z, zlo), _mm_cmpngt_ps(z, zhi)));
        in |= (uint64_t)_mm_movemask_ps(ok) << j;
    }
#else
    for (int j = 0; j < 64; j++) {
        float x = px[j], z = pz[j];
        uint64_t ok = !(x < w->lo) & !(x > w->hi) & !(z < w->zlo) & !(z > w->zhi);
        in |= ok << j;
    }
#endif
    return in;
}

#if defined(__x86_64__) && defined(__GNUC__)
#define LANE_WIDE 1
// The same test eight units at a time, on processors that have the wider vectors.
__attribute__((target("avx"))) uint64_t InSpanWide(const UnitWalk* w, int k) {
    const float* px = lane.x + (k << 6);
    const float* pz = lane.z + (k << 6);
    const __m256 lo = _mm256_set1_ps(w->lo), hi = _mm256_set1_ps(w->hi);
    const __m256 zlo = _mm256_set1_ps(w->zlo), zhi = _mm256_set1_ps(w->zhi);
    uint64_t in = 0;
    for (int j = 0; j < 64; j += 8) {
        __m256 x = _mm256_load_ps(px + j), z = _mm256_load_ps(pz + j);
        __m256 ok = _mm256_and_ps(_mm256_and_ps(_mm256_cmp_ps(x, lo, _CMP_NLT_UQ), _mm256_cmp_ps(x, hi, _CMP_NGT_UQ)),
                                  _mm256_and_ps(_mm256_cmp_ps(z, zlo, _CMP_NLT_UQ), _mm256_cmp_ps(z, zhi, _CMP_NGT_UQ)));
        in |= (uint64_t)(uint32_t)_mm256_movemask_ps(ok) << j;
    }
    return in;
}

const int laneWide = __builtin_cpu_supports("avx");
#endif

uint64_t InSpan(const UnitWalk* w, int k) {
#ifdef LANE_WIDE
    if (laneWide) return InSpanWide(w, k);
#endif
    return InSpanPlain(w, k);
}

// The lane's bits of word k that the walk covers.
uint64_t WordOf(const UnitWalk* w, int k) {
    uint64_t m = 0;
    if (w->team == WALK_ANY_TEAM) {
        for (int s = 0; s < LANE_SIDES; s++) m |= lane.side[s][k];
    } else {
        m = lane.side[SideOf(w->team)][k];
    }
    if (m && w->span) m &= InSpan(w, k);
    return m;
}

// Whether unit i is nearer than the nearest a narrowed walk has found (a wild one
// always is: the caller decides).
int Nearer(const UnitWalk* w, int i) {
    float x = lane.x[i], z = lane.z[i];
    if (x != x) return 1;
    // Clearly farther or clearly nearer by the squares (the margin dwarfs their
    // rounding); otherwise the caller's own distance decides.
    double dx = (double)w->x - x, dz = (double)w->z - z, d2 = dx * dx + dz * dz;
    double n2 = w->nearest * w->nearest;
    if (d2 > n2 * (1 + 1e-6)) return 0;
    if (d2 < n2 * (1 - 1e-6)) return 1;
    return GetDistance(w->x, w->z, x, z) < w->nearest;
}

// The slack of a span: 2 for the truncation of box tests to whole pixels, and a
// little more far from the origin for the callers' float sums.
double Slack(double centre, double span) { return 2 + (fabs(centre) + span) * (1.0 / (1 << 18)); }

// A float at or below a double, and one at or above it, a hair outside: the
// widening outweighs the rounding to the nearest float (relative 2^-24, or the
// smallest step near zero), so the span only ever grows.
float FloatBelow(double d) { return (float)(d - fabs(d) * (1.0 / (1 << 22)) - 1e-40); }
float FloatAbove(double d) { return (float)(d + fabs(d) * (1.0 / (1 << 22)) + 1e-40); }

// The span of a near walk for the lane's present body bound.
void Cover(UnitWalk* w) {
    w->laneReach = lane.reach;
    w->laneDepth = lane.depth;
    w->word = -1;
    w->span = 0;
    w->lo = w->zlo = -INFINITY;
    w->hi = w->zhi = INFINITY;
    double span = fabs((double)w->reach) + (w->bodies ? lane.reach : 0);
    span += Slack(w->x, span);
    double lo = (double)w->x - span, hi = (double)w->x + span;
    if (!isfinite(lo) || !isfinite(hi)) return;  // the whole pool
    w->span = 1;
    w->lo = FloatBelow(lo);
    w->hi = FloatAbove(hi);
    // A point test reaches no farther in depth than along the lane; a box test as
    // far as its depth and the lane's body bound.
    if (!isfinite(w->z) || (w->bodies && w->depth < 0)) return;
    double zspan = span;
    if (w->bodies) {
        zspan = (double)w->depth + lane.depth;
        zspan += Slack(w->z, zspan);
    }
    if (!isfinite(zspan)) return;
    w->zlo = FloatBelow((double)w->z - zspan);
    w->zhi = FloatAbove((double)w->z + zspan);
}

// The lane is open and its bits follow the pool.
int Ready() { return lane.open > 0 && !lane.stale; }

void Verify() {
#ifndef NDEBUG
    int i = CheckUnitLane();
    if (i >= 0) {
        const GameObj* o = &stUnit[i].avt.obj;
        fprintf(stderr, "unit lane out of date: unit %d (x %g, z %g, body %d..%d) side %d, reach %g\n", i,
                (double)o->x, (double)o->z, o->body.x1, o->body.x2, lane.sideOf[i], (double)lane.reach);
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
        const GameObj* o = &u->avt.obj;
        int s = SideOf(u->avt.team);
        if (lane.sideOf[i] != s || !(lane.side[s][i >> 6] & ((uint64_t)1 << (i & 63)))) return i;
        if (IsWild(o) ? lane.x[i] == lane.x[i] || lane.z[i] == lane.z[i] : lane.x[i] != o->x || lane.z[i] != o->z)
            return i;
        if (!(GetBodyReach(o) <= lane.reach) || !(GetBodyDepth(o) <= lane.depth)) return i;
    }
    return -1;
}

// ==================================================================== walks
void StartUnitWalk(UnitWalk* w, int team, int live) {
    w->team = team;
    w->live = live;
    w->span = 0;
    w->next = 0;
    w->x = w->reach = w->laneReach = w->laneDepth = 0;
    w->depth = -1;
    w->z = NAN;
    w->bodies = 0;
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
    // too far, and the span narrows when the walk moves to its next word.
    if (Ready() && w->span) w->recover = 1;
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
        if (w->span && w->bodies && (w->laneReach < lane.reach || w->laneDepth < lane.depth)) Cover(w);
        int k = w->next >> 6;
        if (w->recover && w->word != k) {
            w->recover = 0;
            Cover(w);
        }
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
        if (w->span && w->nearest >= 0 && !Nearer(w, i)) continue;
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
