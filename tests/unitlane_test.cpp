// unitlane_test.cpp - the lane walk against the plain pool scan: over random pools
// (empty, full, spread past both ends of the lane, clustered, all at one x) the
// searches, the walks under every range test the game uses and the magic hit test
// give what a scan of the whole pool in index order gives, also while units move,
// die and are made between and during the walks.
#include <math.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "actors/avatar.h"
#include "actors/motion.h"
#include "actors/unit.h"
#include "actors/unitlane.h"
#include "battle/magic.h"
#include "host/host.h"
#include "support/test_support.h"
#include "world/camera.h"
#include "world/object.h"
#include "writer/avtwriter.h"

namespace {

enum { PLAYER = 0, ENEMY = 1, LANE_TOP = 266 };
enum { SEARCH_TARGET, SEARCH_ATTACK, SEARCH_WEAK };
enum Shape { EMPTY, FULL, SPREAD, CLUSTER, ONE_X, FEW };
const char* const kShapeName[] = {"empty", "full", "spread", "cluster", "one x", "few"};

// ---- the reference: the searches as a scan of the whole pool in index order,
// the nearest first and ties to the first.
Avatar* PlainSearch(int team, const GameObj* obj, int r, int mode, int amount) {
    if (!obj) return nullptr;
    Avatar* best = nullptr;
    double bestDist = 0;
    for (int i = 0; i < UNIT_COUNT; i++) {
        Unit* u = &stUnit[i];
        if (!u->active || !u->live || u->avt.team != team || &u->avt.obj == obj) continue;
        if (u->avt.hp <= 0 || u->underground) continue;
        if (mode != SEARCH_TARGET && (u->hidden || u->barricade || u->inFog)) continue;
        if (mode == SEARCH_WEAK && !(u->avt.hp < u->avt.maxHp)) continue;
        int in = mode == SEARCH_ATTACK ? IsUnitAttRange(obj, &u->avt.obj, r) : IsUnitTarRange(obj, &u->avt.obj, r);
        if (!in || u->avt.abnormal == ABNORMAL_CHARM) continue;
        if (mode == SEARCH_WEAK) AddAvtHP(&u->avt, (float)amount);
        double d = GetDistance(obj->x, obj->z, u->avt.obj.x, u->avt.obj.z);
        if (!best || d < bestDist) {
            best = &u->avt;
            bestDist = d;
        }
    }
    return best;
}

int Index(const Avatar* a) {
    Unit* u = GetUnitFromAvt(a);
    return u ? (int)(u - stUnit) : -1;
}

// ---- random pools
struct Pools {
    std::mt19937 rng;
    Shape shape;
    explicit Pools(unsigned seed, Shape s) : rng(seed), shape(s) {}

    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    bool Chance(int percent) { return Int(0, 99) < percent; }

    float LaneX() {
        switch (shape) {
        case CLUSTER: return 800 + (float)Int(0, 60);
        case ONE_X: return 500;
        default: return (float)Int(-150, 4400);  // past both ends of the lane
        }
    }

    void Box(ObjBox* b, int half) {
        *b = ObjBox{-Int(0, half), -Int(20, 80), -Int(0, 24), Int(0, half), Int(0, 4), Int(0, 24)};
    }

    // A record as the game leaves it: mostly live fighters of either side, some
    // hidden, underground, structures, casters, charmed, wounded or down.
    void Fill(Unit* u, int wideBody = 0) {
        *u = Unit{};
        u->active = 1;
        u->live = Chance(85);
        u->castSkill = Chance(5);
        u->hidden = Chance(8);
        u->underground = Chance(8);
        u->barricade = Chance(8);
        u->inFog = Chance(8);
        Avatar* a = &u->avt;
        a->team = Int(0, 1);
        a->maxHp = 100;
        a->hp = Chance(10) ? 0 : Chance(30) ? (float)Int(1, 99) : 100;
        a->abnormal = Chance(5) ? ABNORMAL_CHARM : 0;
        GameObj* o = &a->obj;
        o->x = LaneX() + (float)Int(0, 99) / 100;
        o->y = (float)(LANE_TOP - (Chance(20) ? Int(1, 90) : 0));
        o->z = (float)Int(0, 240);
        o->flip = Int(0, 1);
        Box(&o->body, wideBody ? wideBody : Chance(5) ? 0 : Int(10, 70));
        o->hitCount = Int(0, 2);
        Box(&o->hit[0], Int(0, 120));
        Box(&o->hit[1], Int(0, 120));
    }

    void Pool() {
        InitUnitAll();
        int n = shape == EMPTY ? 0 : shape == FULL ? UNIT_COUNT : shape == FEW ? Int(1, 6) : Int(40, 400);
        for (int k = 0; k < n; k++) {
            int i = n == UNIT_COUNT ? k : Int(0, UNIT_COUNT - 1);
            Fill(&stUnit[i]);
        }
    }

    Unit* Any() { return &stUnit[Int(0, UNIT_COUNT - 1)]; }

    // What happens to units during a frame: moves, teleports, deaths, new units
    // (some with a wider body than any before), a body changing with its frame.
    void Change() {
        for (int k = Int(1, 12); k > 0; k--) {
            Unit* u = Any();
            switch (Int(0, 6)) {
            case 0:
            case 1:
                if (!u->active) break;
                u->avt.obj.x += (float)Int(-40, 40);
                SetUnitLane(u);
                break;
            case 2:
                if (!u->active) break;
                u->avt.obj.x = LaneX();
                SetUnitLane(u);
                break;
            case 3:
                FreeUnit(u);
                break;
            case 4:
                u->live = !u->live;
                u->avt.hp = Chance(50) ? 0 : u->avt.hp;
                break;
            case 5:
                if (u->active) break;
                Fill(u, Chance(20) ? Int(80, 200) : 0);
                SetUnitLane(u);  // as MakeUnit leaves it
                break;
            case 6:
                if (!u->active) break;
                Box(&u->avt.obj.body, Int(0, 150));
                SetUnitLane(u);  // as the movement step leaves it
                break;
            }
        }
    }

    // A point to search from: a unit of the pool, or an object of its own.
    const GameObj* From(GameObj* own) {
        Unit* u = Any();
        if (u->active && Chance(60)) return &u->avt.obj;
        *own = GameObj{};
        own->x = LaneX();
        own->y = LANE_TOP;
        own->z = (float)Int(0, 240);
        own->flip = Int(0, 1);
        Box(&own->body, Int(10, 70));
        own->hitCount = Int(1, 2);
        Box(&own->hit[0], Int(0, 150));
        Box(&own->hit[1], Int(0, 150));
        return own;
    }

    int Range() {
        static const int kRanges[] = {-20, 0, 1, 30, 45, 96, 150, 300, 1200};
        return kRanges[Int(0, 8)];
    }
};

std::string Where(unsigned seed, Shape shape, int step) {
    std::ostringstream s;
    s << "seed " << seed << ", " << kShapeName[shape] << " pool, step " << step << ": ";
    return s.str();
}

Unit gSnapshot[UNIT_COUNT];

void Save() { memcpy((void*)gSnapshot, (const void*)stUnit, sizeof stUnit); }
void Restore() { memcpy((void*)stUnit, (const void*)gSnapshot, sizeof stUnit); }

// The first record that differs from the other copy, or -1.
int FirstDifference(const Unit* a, const Unit* b) {
    for (int i = 0; i < UNIT_COUNT; i++)
        if (memcmp((const void*)&a[i], (const void*)&b[i], sizeof(Unit)) != 0) return i;
    return -1;
}

const Shape kShapes[] = {EMPTY, FULL, SPREAD, CLUSTER, ONE_X, FEW};

class UnitLaneTest : public ::testing::Test {
protected:
    void TearDown() override {
        while (IsUnitLaneOpen()) CloseUnitLane();
        InitUnitAll();
    }
};

// ---- every search, through a frame of changes, against the plain scan.
TEST_F(UnitLaneTest, SearchesFindWhatThePlainScanFinds) {
    for (Shape shape : kShapes) {
        for (unsigned seed = 1; seed <= 12; seed++) {
            Pools p(seed * 7919 + shape, shape);
            p.Pool();
            OpenUnitLane();
            for (int step = 0; step < 30; step++) {
                for (int q = 0; q < 12; q++) {
                    GameObj own;
                    const GameObj* from = p.From(&own);
                    int team = p.Int(0, 1), r = p.Range();
                    std::ostringstream what;
                    what << Where(seed, shape, step) << "team " << team << " from x " << from->x << " z "
                         << from->z << " r " << r << ": ";
                    ASSERT_EQ(Index(PlainSearch(team, from, r, SEARCH_TARGET, 0)),
                              Index(SearchTargetUnitAvt(team, from, r)))
                        << what.str() << "SearchTargetUnitAvt";
                    ASSERT_EQ(Index(PlainSearch(team, from, r, SEARCH_ATTACK, 0)),
                              Index(SearchAttackUnitAvt(team, from, r)))
                        << what.str() << "SearchAttackUnitAvt";
                    Avatar* close = PlainSearch(team, from, r, SEARCH_TARGET, 0);
                    ASSERT_EQ(close ? &close->obj : nullptr, SearchCloseUnitObj(team, from, r))
                        << what.str() << "SearchCloseUnitObj";

                    // The weak search heals every wounded unit it passes over.
                    Save();
                    int plain = Index(PlainSearch(team, from, r, SEARCH_WEAK, 5));
                    static Unit healed[UNIT_COUNT];
                    memcpy((void*)healed, (const void*)stUnit, sizeof stUnit);
                    Restore();
                    ASSERT_EQ(plain, Index(SearchWeakUnitAvt(team, from, r, 5))) << what.str() << "SearchWeakUnitAvt";
                    ASSERT_EQ(-1, FirstDifference(healed, stUnit)) << what.str() << "SearchWeakUnitAvt healed another unit";
                }
                p.Change();
                ASSERT_EQ(-1, CheckUnitLane()) << Where(seed, shape, step);
            }
            CloseUnitLane();
        }
    }
}

// ---- the walk under each range test the game's walks use, against the plain
// scan: the same units in the same order.
enum { NEAR, WITHIN, DEEP };

struct RangeTest {
    const char* name;
    int start;  // WITHIN: a distance test; NEAR: a box test; DEEP: a box test pruned in depth too
    std::function<float(const GameObj* from, int r)> reach;  // the walk's reach
    std::function<int(const GameObj* from, const GameObj* t, int r)> passes;
    std::function<float(const GameObj* from, int r)> depth;  // DEEP: the walk's depth
};

float AttDepth(const GameObj*, int r) { return (float)abs(r >= 0 ? r / 2 : r / 4); }

const RangeTest kRangeTests[] = {
    {"IsUnitTarRange", WITHIN, [](const GameObj*, int r) { return (float)r; },
     [](const GameObj* f, const GameObj* t, int r) { return IsUnitTarRange(f, t, r); }, nullptr},
    {"IsUnitAttRange", NEAR, [](const GameObj*, int r) { return (float)r; },
     [](const GameObj* f, const GameObj* t, int r) { return IsUnitAttRange(f, t, r); }, nullptr},
    {"IsUnitAttRange in depth", DEEP, [](const GameObj*, int r) { return (float)r; },
     [](const GameObj* f, const GameObj* t, int r) { return IsUnitAttRange(f, t, r); }, AttDepth},
    {"distance below r", WITHIN, [](const GameObj*, int r) { return (float)r; },
     [](const GameObj* f, const GameObj* t, int r) { return GetDistance(f->x, f->z, t->x, t->z) < r; }, nullptr},
    {"IsAttObj", NEAR, [](const GameObj* f, int) { return GetHitReach(f); },
     [](const GameObj* f, const GameObj* t, int) { return IsAttObj(f, t); }, nullptr},
    {"IsColObj", NEAR, [](const GameObj* f, int) { return GetBodyReach(f); },
     [](const GameObj* f, const GameObj* t, int) { return IsColObj(f, t); }, nullptr},
    // The hit and body tests as the attacks, magic, bullets and spikes walk them.
    {"IsAttObj in depth", DEEP, [](const GameObj* f, int) { return GetHitReach(f); },
     [](const GameObj* f, const GameObj* t, int) { return IsAttObj(f, t); },
     [](const GameObj* f, int) { return GetHitDepth(f); }},
    {"IsColObj in depth", DEEP, [](const GameObj* f, int) { return GetBodyReach(f); },
     [](const GameObj* f, const GameObj* t, int) { return IsColObj(f, t); },
     [](const GameObj* f, int) { return GetBodyDepth(f); }},
    {"IsColObj2DPixel", NEAR, [](const GameObj*, int) { return 0.0f; },
     [](const GameObj* f, const GameObj* t, int) {
         return IsColObj2DPixel(t, (int)f->x - GetCamX(), (int)(f->y + f->z) - GetCamY());
     }, nullptr},
};

TEST_F(UnitLaneTest, NearWalksVisitWhatThePlainScanPassesInPoolOrder) {
    for (const RangeTest& test : kRangeTests) {
        for (Shape shape : kShapes) {
            for (unsigned seed = 1; seed <= 8; seed++) {
                Pools p(seed * 104729 + shape, shape);
                p.Pool();
                OpenUnitLane();
                for (int step = 0; step < 20; step++) {
                    for (int q = 0; q < 10; q++) {
                        GameObj own;
                        const GameObj* from = p.From(&own);
                        int team = p.Int(0, 2) == 2 ? WALK_ANY_TEAM : p.Int(0, 1), r = p.Range();
                        std::vector<int> plain, lane;
                        for (int i = 0; i < UNIT_COUNT; i++) {
                            const Unit* u = &stUnit[i];
                            if (!u->active || !u->live || (team != WALK_ANY_TEAM && u->avt.team != team)) continue;
                            if (test.passes(from, &u->avt.obj, r)) plain.push_back(i);
                        }
                        UnitWalk w;
                        float reach = test.reach(from, r);
                        if (test.start == WITHIN) StartUnitWalkWithin(&w, team, from, reach);
                        else if (test.start == DEEP) StartUnitWalkNearObj(&w, team, from, reach, test.depth(from, r));
                        else StartUnitWalkNear(&w, team, from->x, reach);
                        while (Unit* u = NextUnitWalk(&w))
                            if (test.passes(from, &u->avt.obj, r)) lane.push_back((int)(u - stUnit));
                        ASSERT_EQ(plain, lane) << Where(seed, shape, step) << test.name << ", team " << team
                                               << ", x " << from->x << ", r " << r;
                    }
                    p.Change();
                }
                CloseUnitLane();
            }
        }
    }
}

// ---- changes during a walk: a unit made ahead of it, one freed ahead of it, one
// moved into (or out of) its span, one given a wide body, as the plain scan
// sees them; and the whole-pool walks with and without the lane.
TEST_F(UnitLaneTest, ChangesDuringAWalkAreSeenAsThePlainScanSeesThem) {
    for (Shape shape : kShapes) {
        for (unsigned seed = 1; seed <= 150; seed++) {
            Pools p(seed * 31 + shape, shape);
            p.Pool();
            GameObj own;
            const GameObj* from = p.From(&own);
            GameObj centre = *from;
            int team = p.Int(0, 1), r = p.Range(), after = p.Int(0, UNIT_COUNT / 2), kind = p.Int(0, 3);
            int target = p.Int(after, UNIT_COUNT - 1);  // mostly ahead of the walk
            unsigned changeSeed = (unsigned)p.Int(0, 1 << 30);
            auto change = [&]() {
                Pools c(changeSeed, shape);
                Unit* u = &stUnit[target];
                // A body wider than any in the pool, its middle just beyond the
                // walk's reach: only the wide body brings it in.
                ObjBox wide = {-200, -60, -8, 200, 0, 8};
                float beyond = (float)((abs(r) + 72 + c.Int(0, 100)) * (c.Chance(50) ? 1 : -1));
                if (kind == 0 && !u->active) {
                    c.Fill(u);
                    u->avt.obj.body = wide;
                    u->avt.obj.x = centre.x + beyond;
                    u->avt.obj.z = centre.z;
                    u->avt.obj.y = centre.y;
                    u->avt.team = team;
                    u->live = 1;
                } else if (kind == 1) {
                    FreeUnit(u);
                    return;
                } else if (kind == 2 && u->active) {
                    u->avt.obj.x = centre.x + (float)c.Int(-300, 300);
                } else if (kind == 3 && u->active) {
                    u->avt.obj.body = wide;
                }
                SetUnitLane(u);
            };
            auto walk = [&](bool open) {
                std::vector<int> seen;
                Save();
                if (open) OpenUnitLane();
                UnitWalk w;
                StartUnitWalkNear(&w, team, centre.x, (float)r);
                bool changed = false;
                while (Unit* u = NextUnitWalk(&w)) {
                    int i = (int)(u - stUnit);
                    if (!IsUnitAttRange(&centre, &u->avt.obj, r)) continue;
                    seen.push_back(i);
                    // As a hit would: the change comes with the first unit hit past `after`.
                    if (!changed && i >= after) {
                        change();
                        changed = true;
                    }
                }
                if (open) CloseUnitLane();
                Restore();
                return seen;
            };
            std::vector<int> plain = walk(false), lane = walk(true);
            ASSERT_EQ(plain, lane) << Where(seed, shape, 0) << "change " << kind << " of unit " << target
                                   << " after unit " << after;

            for (int live = 0; live <= 1; live++) {
                for (int t : {(int)PLAYER, (int)ENEMY, (int)WALK_ANY_TEAM}) {
                    std::vector<int> all;
                    for (int i = 0; i < UNIT_COUNT; i++) {
                        const Unit* u = &stUnit[i];
                        if (u->active && (!live || u->live) && (t == WALK_ANY_TEAM || u->avt.team == t)) all.push_back(i);
                    }
                    for (int open = 0; open <= 1; open++) {
                        if (open) OpenUnitLane();
                        std::vector<int> got;
                        UnitWalk w;
                        StartUnitWalk(&w, t, live);
                        while (Unit* u = NextUnitWalk(&w)) got.push_back((int)(u - stUnit));
                        if (open) CloseUnitLane();
                        ASSERT_EQ(all, got) << Where(seed, shape, 0) << "whole pool, team " << t << ", live " << live
                                            << (open ? ", lane open" : ", lane closed");
                    }
                }
            }
        }
    }
}

// ---- units whose x or z is not a finite number lie in every span: a near walk
// leaves it to the caller's test, in pool order, as the plain scan does, whatever
// word, side or neighbours they share.
TEST_F(UnitLaneTest, NearWalksVisitUnitsWithoutAFinitePosition) {
    const float kWild[][2] = {{NAN, 100}, {500, NAN}, {INFINITY, 100}, {-INFINITY, 0}, {500, INFINITY}, {NAN, NAN}};
    Pools p(17, SPREAD);
    p.Pool();
    std::vector<int> wild;
    for (int k = 0; k < 40; k++) {
        int i = p.Int(0, UNIT_COUNT - 1);
        p.Fill(&stUnit[i]);
        stUnit[i].live = 1;
        stUnit[i].avt.obj.x = kWild[k % 6][0];
        stUnit[i].avt.obj.z = kWild[k % 6][1];
    }
    for (int i = 0; i < UNIT_COUNT; i++)
        if (stUnit[i].active && stUnit[i].live && !(isfinite(stUnit[i].avt.obj.x) && isfinite(stUnit[i].avt.obj.z)))
            wild.push_back(i);
    ASSERT_GT(wild.size(), 10u);
    OpenUnitLane();
    GameObj from = {};
    from.x = 500;
    from.z = 100;
    for (int start = 0; start < 3; start++) {
        for (int team : {(int)WALK_ANY_TEAM, 0, 1}) {
            std::vector<int> plain, lane;
            for (int i : wild)
                if (team == WALK_ANY_TEAM || stUnit[i].avt.team == team) plain.push_back(i);
            UnitWalk w;
            if (start == WITHIN) StartUnitWalkWithin(&w, team, &from, 30);
            else if (start == DEEP) StartUnitWalkNearObj(&w, team, &from, 30, 10);
            else StartUnitWalkNear(&w, team, from.x, 30);
            while (Unit* u = NextUnitWalk(&w))
                if (!(isfinite(u->avt.obj.x) && isfinite(u->avt.obj.z))) lane.push_back((int)(u - stUnit));
            EXPECT_EQ(plain, lane) << "walk " << start << ", team " << team;
        }
    }
    ASSERT_EQ(-1, CheckUnitLane());
    CloseUnitLane();
}

// ---- between passes: records changed by hand (moved a little within their
// span, moved far, freed, made) after one pass are seen by the next pass's
// walks, even when the change comes after the lane is opened but before its first
// walk; and a position changed by hand inside an open lane is reported.
TEST_F(UnitLaneTest, HandChangesBetweenPassesAreSeenAndStaleCopiesReported) {
    for (Shape shape : {FULL, SPREAD, CLUSTER}) {
        for (unsigned seed = 1; seed <= 20; seed++) {
            Pools p(seed * 7919 + shape, shape);
            p.Pool();
            for (int pass = 0; pass < 6; pass++) {
                bool lateEdit = pass % 2 == 1;
                auto edit = [&]() {
                    for (int k = 0; k < 20; k++) {
                        Unit* u = p.Any();
                        switch (p.Int(0, 3)) {
                        case 0: u->avt.obj.x += 0.25f; break;  // a small move, new position
                        case 1: u->avt.obj.x = p.LaneX(); break;
                        case 2: u->active = 0; break;           // freed without the lane
                        case 3: if (!u->active) p.Fill(u); break;
                        }
                    }
                };
                if (!lateEdit) edit();
                OpenUnitLane();
                if (lateEdit) edit();
                GameObj own;
                const GameObj* from = p.From(&own);
                int team = p.Int(0, 1), r = p.Range();
                std::vector<int> plain, lane;
                for (int i = 0; i < UNIT_COUNT; i++) {
                    const Unit* u = &stUnit[i];
                    if (u->active && u->live && u->avt.team == team && IsUnitTarRange(from, &u->avt.obj, r))
                        plain.push_back(i);
                }
                UnitWalk w;
                StartUnitWalkWithin(&w, team, from, (float)r);
                while (Unit* u = NextUnitWalk(&w))
                    if (IsUnitTarRange(from, &u->avt.obj, r)) lane.push_back((int)(u - stUnit));
                ASSERT_EQ(plain, lane) << Where(seed, shape, pass) << (lateEdit ? "edited after opening" : "");
                ASSERT_EQ(-1, CheckUnitLane()) << Where(seed, shape, pass);
                int moved = -1;
                for (int i = 0; i < UNIT_COUNT && moved < 0; i++)
                    if (stUnit[i].active) moved = i;
                if (moved >= 0) {
                    stUnit[moved].avt.obj.x += 0.25f;
                    EXPECT_EQ(moved, CheckUnitLane()) << Where(seed, shape, pass);
                    SetUnitLane(&stUnit[moved]);
                    EXPECT_EQ(-1, CheckUnitLane()) << Where(seed, shape, pass);
                }
                CloseUnitLane();
            }
        }
    }
}

// ---- the magic hit test on a motion set of the test's own: frame 1 has a narrow
// hit box, frame 2 a wide one (animations 40 and 41).
Bytes MagicMotionSet() {
    AvtMotion m;
    AvtPart part = {2, 0, 0, 0, 0, 0};
    AvtFrame stand = {{{-10, -60, 20, 60, -6, 12}}, {}, {part}};
    AvtFrame narrow = {{{-4, -20, 8, 20, -2, 4}}, {{-20, -60, 40, 70, -30, 60}}, {part}};
    AvtFrame wide = {{{-4, -20, 8, 20, -2, 4}}, {{-120, -60, 240, 70, -120, 240}}, {part}};
    m.frames = {stand, narrow, wide};
    m.anims.resize(42);
    auto anim = [&](int n, int frame) {
        AvtAnim& a = m.anims[n];
        a.present = 1;
        a.kind = AVT_KIND_PLAIN;
        a.next = n;
        a.frames.push_back({frame, 0, 0, 0, 0});
    };
    anim(0, 0);
    anim(40, 1);
    anim(41, 2);
    m.skills = {MakeEmptySkill()};
    std::vector<std::vector<ImageDesc>> groups(3);
    groups[2] = {MakeImageDesc(0, 0, 8, 8, 4, 4)};
    Bytes out;
    EXPECT_EQ(1, MakeAvtMotFile(m, groups, &out));
    return out;
}

void PutSkill(SkillRec* s, int at, int size, int v) {
    for (int i = 0; i < size; i++) s->data[at + i] = (uint8_t)((uint32_t)v >> (8 * i));
}

class MagicLaneTest : public HalvoranTest {
protected:
    void SetUp() override {
        HalvoranTest::SetUp();
        UsePrivatePackage();
        ASSERT_TRUE(PutPackageFile("avt_1.mot", MagicMotionSet()));
        InitMagicAll();
        mot = LoadAvMot(1);
        ASSERT_NE(nullptr, mot);
    }
    void TearDown() override {
        while (IsUnitLaneOpen()) CloseUnitLane();
        InitUnitAll();
        InitMagicAll();
        ResetAvtMotDB();
        HalvoranTest::TearDown();
    }
    AvtMot* mot = nullptr;
};

// The units the plain scan hits: for a buff every unit of the side under the box,
// else the first structure it hurts, else the first unit it hurts.
std::vector<int> PlainMagicHits(MagicRec* m) {
    GameObj* o = &m->obj;
    GetAvtMotCol(m->motSet, GetAvtMotSprite(m->motSet, m->anim, m->animFrame), o);
    std::vector<int> hits;
    if (o->hitCount <= 0) return hits;
    if (GetSkillI16(&m->skill, SKILL_USE) == SKILL_BUFF_USE) {
        for (int i = 0; i < UNIT_COUNT; i++) {
            Unit* u = &stUnit[i];
            if (u->active && u->live && !u->castSkill && u->avt.team == m->side && IsAttObj(o, &u->avt.obj))
                hits.push_back(i);
        }
        return hits;
    }
    int foe = 1 - m->side;
    for (int pass = 0; pass < 2; pass++) {
        for (int i = 0; i < UNIT_COUNT; i++) {
            Unit* u = &stUnit[i];
            Avatar* a = &u->avt;
            if (!u->active || !u->live || u->castSkill || a->team != foe || a->hitGamma > 0 || a->hp <= 0) continue;
            if (pass == 0 ? !u->barricade : (u->barricade || u->underground)) continue;
            if (pass == 1 && m->type == MAGICT_TARGETED && &a->obj != m->target) continue;
            if (!IsAttObj(o, &a->obj) || Trunc(GetAvtDefDamage(a, m->damage)) <= 0) continue;
            return {i};
        }
    }
    return hits;
}

TEST_F(MagicLaneTest, CheckMagicColHitsWhatThePlainScanHitsInTheSameOrder) {
    for (Shape shape : kShapes) {
        for (unsigned seed = 1; seed <= 30; seed++) {
            Pools p(seed * 613 + shape, shape);
            p.Pool();
            OpenUnitLane();
            for (int step = 0; step < 10; step++) {
                for (int q = 0; q < 8; q++) {
                    MagicRec* m = &Magic[q];
                    *m = MagicRec{};
                    m->live = 1;
                    m->motSet = mot;
                    m->side = p.Int(0, 1);
                    m->anim = p.Chance(50) ? 40 : 41;
                    m->damage = (float)p.Int(1, 30);
                    m->obj.x = p.LaneX();
                    m->obj.y = LANE_TOP;
                    m->obj.z = (float)p.Int(0, 240);
                    m->obj.flip = p.Int(0, 1);
                    Unit* aimed = p.Any();
                    if (p.Chance(20) && aimed->active) {
                        m->type = MAGICT_TARGETED;
                        m->target = &aimed->avt.obj;
                    }
                    int buff = p.Chance(25);
                    PutSkill(&m->skill, SKILL_USE, 2, buff ? SKILL_BUFF_USE : 0);
                    PutSkill(&m->skill, SKILL_EFFECT, 4, buff ? 1 : p.Chance(50) ? SKILL_EFFECT_PERCENT : 0);
                    PutSkill(&m->skill, SKILL_BASE, 4, 3);

                    for (Unit& u : stUnit) {  // each hit shows in its record
                        memset((void*)u.avt.buffs, 0, sizeof u.avt.buffs);
                        u.barFrames = 0;
                    }
                    std::vector<int> expected = PlainMagicHits(m);
                    Save();
                    MagicRec before = *m;
                    long seedRand = p.Int(0, 1 << 30);
                    srand48(seedRand);
                    CheckMagicCol(q);
                    std::vector<int> changed;
                    for (int i = 0; i < UNIT_COUNT; i++)
                        if (memcmp((const void*)&gSnapshot[i], (const void*)&stUnit[i], sizeof(Unit)) != 0)
                            changed.push_back(i);
                    std::ostringstream what;
                    what << Where(seed, shape, step) << (buff ? "buff" : "damage") << " magic of side " << m->side
                         << " at x " << m->obj.x << ", animation " << m->anim;
                    ASSERT_EQ(expected, changed) << what.str();

                    // The same hit with the lane closed (the pool read index by
                    // index) leaves every record the same.
                    static Unit laneResult[UNIT_COUNT];
                    memcpy((void*)laneResult, (const void*)stUnit, sizeof stUnit);
                    Restore();
                    *m = before;
                    int depth = 0;
                    for (; IsUnitLaneOpen(); depth++) CloseUnitLane();
                    srand48(seedRand);
                    CheckMagicCol(q);
                    for (int k = 0; k < depth; k++) OpenUnitLane();
                    ASSERT_EQ(-1, FirstDifference(laneResult, stUnit)) << what.str();
                }
                p.Change();
            }
            CloseUnitLane();
        }
    }
}

}  // namespace
