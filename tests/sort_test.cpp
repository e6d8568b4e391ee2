// Draw ordering: the registry, the back-to-front list and the drawing walk.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "world/object.h"
#include "world/sort.h"

namespace {

enum { POOL = OBJPTR_COUNT + 1 };
GameObj objs[POOL];
std::vector<int> drawn;

void RecordDraw(int owner) { drawn.push_back(owner); }

class SortTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void Reset() {
        InitObjPtr();
        drawn.clear();
        for (int i = 0; i < POOL; i++) objs[i] = GameObj{};
    }
    // Object i at height y and depth z with a body box, registered with the callback.
    GameObj* Put(int i, float y, float z, ObjBox body, ObjDrawFn fn = RecordDraw) {
        GameObj* o = &objs[i];
        SetObj(o, 0, 0, 0, 0, 0, 0, 0, 8, i, fn);
        o->y = y;
        o->z = z;
        o->body = body;
        return o;
    }
    // Owners in list order; checks the back links on the way.
    std::vector<int> ListOrder() {
        std::vector<int> out;
        const SortNode* prev = nullptr;
        for (const SortNode* n = pFirstObj; n; n = n->next) {
            EXPECT_EQ(prev, n->prev);
            out.push_back(n->obj->owner);
            prev = n;
        }
        return out;
    }
    std::vector<int> Registry() {
        std::vector<int> out;
        for (int i = 0; i < OBJPTR_COUNT; i++) out.push_back(pObject[i] ? pObject[i]->owner : -1);
        while (!out.empty() && out.back() == -1) out.pop_back();
        return out;
    }
};

const ObjBox kUnit = {-10, -60, -5, 10, 0, 5};
const ObjBox kBird = {-8, -20, -5, 8, 0, 5};
const ObjBox kTower = {-20, -266, -25, 20, 0, 25};

TEST_F(SortTest, EmptyRegistryDrawsNothing) {
    DarwObjPtr();
    EXPECT_EQ(nullptr, pFirstObj);
    EXPECT_TRUE(drawn.empty());
    EXPECT_TRUE(Registry().empty());
}

struct Placed {
    float y, z;
    ObjBox body;
};
struct OrderCase {
    const char* what;
    std::vector<Placed> objects;  // in registration order, owner = index
    std::vector<int> order;       // expected draw order
};

TEST_F(SortTest, BackToFrontOrder) {
    const OrderCase cases[] = {
        {"ground units by depth", {{266, 100, kUnit}, {266, 40, kUnit}}, {1, 0}},
        {"ground units, three depths", {{266, 90, kUnit}, {266, 10, kUnit}, {266, 50, kUnit}},
         {1, 2, 0}},
        {"equal keys keep slot order", {{266, 40, kUnit}, {266, 40, kUnit}}, {0, 1}},
        // A flying body above a ground unit within its depth span covers it, in
        // either registration order.
        {"flying registered first", {{100, 40, kBird}, {266, 40, kUnit}}, {1, 0}},
        {"flying registered last", {{266, 40, kUnit}, {100, 40, kBird}}, {0, 1}},
        // A tall body wholly in front of a flying one covers it.
        {"tall body in front", {{266, 200, kTower}, {150, 40, kBird}}, {1, 0}},
        {"tall body behind", {{266, 10, kTower}, {150, 100, kBird}}, {0, 1}},
    };
    for (const OrderCase& c : cases) {
        Reset();
        for (int i = 0; i < (int)c.objects.size(); i++)
            Put(i, c.objects[i].y, c.objects[i].z, c.objects[i].body);
        DarwObjPtr();
        EXPECT_EQ(c.order, drawn) << c.what;
        EXPECT_EQ(c.order, ListOrder()) << c.what;
        EXPECT_EQ(c.order, Registry()) << c.what << ": registry packed in draw order";
    }
}

// A crowd of ground units, flyers and tall bodies on a few heights and depths, with
// ties, is ordered as inserting each in turn before the first listed one that
// covers it: a list long enough to reach past any block the search takes at once.
TEST_F(SortTest, ACrowdIsOrderedByFirstCoveringNode) {
    const ObjBox bodies[] = {kUnit, kBird, kTower};
    const float heights[] = {266, 266, 100, 150, 266};
    for (int count : {9, 100, (int)OBJPTR_COUNT}) {
        Reset();
        uint32_t seed = 777u + (uint32_t)count;
        for (int i = 0; i < count; i++) {
            seed = seed * 1103515245u + 12345u;
            uint32_t r = seed >> 8;
            Put(i, heights[r % 5], (float)((r / 5) % 23 * 10), bodies[(r / 200) % 3]);
        }
        // The rule, on the objects as placed: e covers n.
        auto covers = [](const GameObj& n, const GameObj& e) {
            float bN = n.y + n.body.y2, bE = e.y + e.body.y2;
            float fN = n.z + n.body.z2, fE = e.z + e.body.z2;
            if (bE < bN && bE <= n.y + n.body.y1 && fE <= fN && fE > n.z + n.body.z1) return true;
            if (bE == bN && fE > fN) return true;
            return bE > bN && e.y + e.body.y1 <= bN && e.z + e.body.z1 > fN;
        };
        // Inserted in the given order, each before the first listed one covering it.
        auto expected = [&](const std::vector<int>& in) {
            std::vector<int> want;
            for (int i : in) {
                auto at = std::find_if(want.begin(), want.end(),
                                       [&](int e) { return covers(objs[i], objs[e]); });
                want.insert(at, i);
            }
            return want;
        };
        std::vector<int> slots(count);
        for (int i = 0; i < count; i++) slots[i] = i;
        std::vector<int> want = expected(slots);
        DarwObjPtr();
        EXPECT_EQ(want, drawn) << count << " objects";
        EXPECT_EQ(want, ListOrder()) << count << " objects";
        // The next frames start from the registry in draw order, a few objects moved.
        for (int frame = 1; frame <= 3; frame++) {
            for (int i = frame; i < count; i += 7) objs[i].z = (float)((i * frame * 37) % 23 * 10);
            want = expected(Registry());
            drawn.clear();
            DarwObjPtr();
            EXPECT_EQ(want, drawn) << count << " objects, frame " << frame;
            EXPECT_EQ(want, ListOrder()) << count << " objects, frame " << frame;
        }
    }
}

TEST_F(SortTest, RegistrationOnceAndFullRegistry) {
    GameObj* a = Put(0, 266, 10, kUnit);
    InsertObjPtr(a);
    EXPECT_EQ(std::vector<int>{0}, Registry());
    DelObjPtr(a);
    EXPECT_TRUE(Registry().empty());

    for (int i = 0; i < POOL; i++) Put(i, 266, (float)(i % 200), kUnit);
    EXPECT_EQ(OBJPTR_COUNT, (int)Registry().size());
    for (int i = 0; i < OBJPTR_COUNT; i++) EXPECT_NE(&objs[POOL - 1], pObject[i]);
    DarwObjPtr();
    EXPECT_EQ(OBJPTR_COUNT, (int)drawn.size());
    for (int owner : drawn) EXPECT_NE(POOL - 1, owner);

    // A freed slot takes the next registration.
    DelObjPtr(&objs[5]);
    InsertObjPtr(&objs[POOL - 1]);
    drawn.clear();
    DarwObjPtr();
    EXPECT_EQ(OBJPTR_COUNT, (int)drawn.size());
    EXPECT_EQ(1, std::count(drawn.begin(), drawn.end(), POOL - 1));
    EXPECT_EQ(0, std::count(drawn.begin(), drawn.end(), 5));
}

// Bullets and magic unregister themselves from inside their draw callback.
void DrawAndDie(int owner) {
    drawn.push_back(owner);
    DelObjPtr(&objs[owner]);
}

TEST_F(SortTest, ObjectUnregisteredInItsOwnDrawIsPutBack) {
    Put(0, 266, 90, kUnit);
    Put(1, 266, 10, kUnit, DrawAndDie);
    Put(2, 266, 50, kUnit);
    DarwObjPtr();
    EXPECT_EQ((std::vector<int>{1, 2, 0}), drawn);
    EXPECT_EQ((std::vector<int>{1, 2, 0}), Registry());

    // It keeps its slot with the callback the owner leaves; reusing the record
    // registers nothing twice; only a reset removes it.
    objs[1].drawFn = nullptr;
    DarwObjPtr();
    EXPECT_EQ((std::vector<int>{1, 2, 0, 2, 0}), drawn);
    InsertObjPtr(&objs[1]);
    EXPECT_EQ((std::vector<int>{1, 2, 0}), Registry());
    InitObjPtr();
    EXPECT_TRUE(Registry().empty());
    EXPECT_EQ(nullptr, pFirstObj);
}

// A draw callback that registers another object (a body spawning an effect).
void DrawAndSpawn(int owner) {
    drawn.push_back(owner);
    InsertObjPtr(&objs[10]);
    InsertObjPtr(&objs[2]);  // one still waiting in the list
}

TEST_F(SortTest, ObjectsRegisteredDuringTheWalkAreKept) {
    Put(0, 266, 10, kUnit, DrawAndSpawn);
    Put(1, 266, 50, kUnit);
    Put(2, 266, 90, kUnit);
    objs[10].owner = 10;
    objs[10].drawFn = RecordDraw;
    objs[10].y = 266;
    objs[10].body = kUnit;
    DarwObjPtr();
    EXPECT_EQ((std::vector<int>{0, 1, 2}), drawn);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 10}), Registry());
    drawn.clear();
    objs[0].drawFn = RecordDraw;
    DarwObjPtr();
    EXPECT_EQ((std::vector<int>{10, 0, 1, 2}), drawn);  // 10 stands at depth 0
}

}  // namespace
