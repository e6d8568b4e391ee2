// Object records: placing, motion with gravity, box tests and the screen hit test.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "support/bytes.h"
#include "support/test_support.h"
#include "world/camera.h"
#include "world/map.h"
#include "world/object.h"
#include "world/sort.h"

namespace {

// Every test here starts from the same shared globals: a ground line at y 266, a zeroed camera and
// an empty object list. The tests depend on this, since MoveObj takes its landing height from no
// argument and SetObj is expected to fill slot 0 of pObject.
class ObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        swTY = 266;
        swTH = 240;
        Cam = CameraRecord{};
        InitObjPtr();
    }
};

// The record is zeroed first, so hitCount, the velocities and stepOn are 0 until a test sets them.
GameObj Body(float x, float y, float z, int flip, ObjBox body) {
    GameObj o = {};
    o.x = x;
    o.y = y;
    o.z = z;
    o.flip = flip;
    o.body = body;
    return o;
}

// ------------------------------------------------------------------ box overlap
struct RectCase {
    const char* what;
    ObjBox a;
    // Box a always stands at y 0 and z 0, so only box b carries by and bz.
    int ax, flipA;
    ObjBox b;
    int bx, by, bz, flipB;
    int overlap;
};

TEST_F(ObjectTest, IsColRectTouchingEdgesAndMirroredSpans) {
    // Edges are inclusive: at x 0 and x 10 the spans are 0..10 and 10..20, which share column 10
    // and so overlap, while x 11 leaves them apart.
    const ObjBox unit = {0, 0, 0, 10, 10, 10};
    const ObjBox dot = {0, 0, 0, 0, 0, 0};
    // Mirroring negates and swaps the ends, giving 100 - 30 = 70 and 100 + 10 = 110. The uneven
    // box is needed because a symmetric one would span the same columns either way.
    const ObjBox wide = {-10, 0, 0, 30, 0, 0};  // mirrored at 100: 70..110
    const RectCase cases[] = {
        {"shared x edge", unit, 0, 0, unit, 10, 0, 0, 0, 1},
        {"x gap of one", unit, 0, 0, unit, 11, 0, 0, 0, 0},
        {"shared y edge", unit, 0, 0, unit, 0, 10, 0, 0, 1},
        {"y gap of one", unit, 0, 0, unit, 0, 11, 0, 0, 0},
        {"shared z edge", unit, 0, 0, unit, 0, 0, 10, 0, 1},
        {"z gap of one", unit, 0, 0, unit, 0, 0, -11, 0, 0},
        {"mirrored left end", wide, 100, 1, dot, 70, 0, 0, 0, 1},
        {"left of mirrored", wide, 100, 1, dot, 69, 0, 0, 0, 0},
        {"mirrored right end", wide, 100, 1, dot, 110, 0, 0, 0, 1},
        {"right of mirrored", wide, 100, 1, dot, 111, 0, 0, 0, 0},
        {"unmirrored spans 90..130", wide, 100, 0, dot, 130, 0, 0, 0, 1},
        {"unmirrored misses 70", wide, 100, 0, dot, 70, 0, 0, 0, 0},
        {"both mirrored, apart", wide, 100, 1, wide, 141, 0, 0, 1, 0},  // 111..151
        {"both mirrored, touching", wide, 100, 1, wide, 140, 0, 0, 1, 1},  // 110..150
    };
    for (const RectCase& c : cases) {
        int expected = c.overlap;
        EXPECT_EQ(expected, IsColRect(&c.a, c.ax, 0, 0, c.flipA, &c.b, c.bx, c.by, c.bz, c.flipB))
            << c.what;
        // The test is symmetric.
        EXPECT_EQ(expected, IsColRect(&c.b, c.bx, c.by, c.bz, c.flipB, &c.a, c.ax, 0, 0, c.flipA))
            << c.what << " (swapped)";
    }
}

// Both boxes are single points, so they meet only when the truncated positions are equal, and any
// rounding difference shows.
TEST_F(ObjectTest, IsColObjNullAndTruncatedPositions) {
    GameObj a = Body(10.9f, 0, 0, 0, ObjBox{0, 0, 0, 0, 0, 0});
    GameObj b = Body(11, 0, 0, 0, ObjBox{0, 0, 0, 0, 0, 0});
    EXPECT_FALSE(IsColObj(nullptr, &b));
    EXPECT_FALSE(IsColObj(&a, nullptr));
    EXPECT_FALSE(IsColObj(&a, &b));  // 10.9 counts as 10
    a.x = 11.9f;
    EXPECT_TRUE(IsColObj(&a, &b));

    // Towards zero, not downwards: -0.9 counts as 0.
    GameObj c = Body(-0.9f, 0, 0, 0, ObjBox{0, 0, 0, 0, 0, 0});
    GameObj d = Body(0, 0, 0, 0, ObjBox{0, 0, 0, 0, 0, 0});
    // Rounding downwards would put c at -1, one column away from d, and the test would miss.
    EXPECT_TRUE(IsColObj(&c, &d));
}

// The target's body is the single column x 130, so each hit box's x span alone decides the result
// until z changes at the end.
TEST_F(ObjectTest, IsAttObjUsesValidHitBoxesMirroredByTheAttacker) {
    GameObj att = Body(100, 266, 50, 1, ObjBox{-10, -60, -5, 10, 0, 5});
    GameObj tgt = Body(130, 266, 50, 0, ObjBox{0, -60, -5, 0, 0, 5});
    att.hit[0] = ObjBox{-40, -40, -5, -10, -20, 5};  // mirrored: 110..140

    att.hitCount = 0;
    EXPECT_FALSE(IsAttObj(&att, &tgt));
    att.hitCount = 1;
    EXPECT_TRUE(IsAttObj(&att, &tgt));
    att.flip = 0;  // unmirrored: 60..90
    EXPECT_FALSE(IsAttObj(&att, &tgt));

    // Only the second box reaches the target; it counts only with hitCount 2.
    att.hit[1] = ObjBox{20, -40, -5, 35, -20, 5};
    // Unmirrored, the second box spans 120..135 and covers the target, but hitCount is still 1 and
    // the box is not considered.
    EXPECT_FALSE(IsAttObj(&att, &tgt));
    att.hitCount = 2;
    EXPECT_TRUE(IsAttObj(&att, &tgt));
    // The target's own body box is what is hit, not its hit boxes.
    tgt.z = 70;
    // The x and y spans still overlap; only depth separates them, with the hit boxes at z 45..55
    // and the body now at 65..75.
    EXPECT_FALSE(IsAttObj(&att, &tgt));
}

// ------------------------------------------------------------------ motion
TEST_F(ObjectTest, MoveObjGravityOnlyInTheAirAndLanding) {
    GameObj o = {};
    o.y = 266;
    // MoveObj returns 1 on the call that lands the object, and 0 both at rest and while still
    // falling.
    EXPECT_EQ(0, MoveObj(&o));  // on the ground at rest: no gravity
    EXPECT_FLOAT_EQ(266, o.y);
    EXPECT_FLOAT_EQ(0, o.vy);

    o.y = 265;  // one pixel up: falls 4 and lands
    // 265 + 4 = 269 is past the ground, so y is pulled back to 266 and the fall speed is cleared.
    EXPECT_EQ(1, MoveObj(&o));
    EXPECT_FLOAT_EQ(266, o.y);
    EXPECT_FLOAT_EQ(0, o.vy);

    o.y = 100;
    o.vx = 3;
    o.vz = -2;
    EXPECT_EQ(0, MoveObj(&o));
    EXPECT_FLOAT_EQ(4, o.vy);
    // Gravity is added to vy before vy moves the object, so the first airborne call already drops
    // it by 4.
    EXPECT_FLOAT_EQ(104, o.y);
    EXPECT_FLOAT_EQ(3, o.x);
    EXPECT_FLOAT_EQ(-2, o.z);
}

TEST_F(ObjectTest, MoveObjFallSpeedNeverExceeds32) {
    GameObj o = {};
    o.y = -100000;
    float maxVy = 0;
    int frames = 0;
    // Reaching the ground takes a little over 3100 calls at full speed. The limit of 10000 keeps a
    // fall that never lands from hanging the test. The landing call ends the loop before its vy,
    // already reset to 0, is sampled.
    while (!MoveObj(&o) && frames < 10000) {
        maxVy = o.vy > maxVy ? o.vy : maxVy;
        frames++;
    }
    EXPECT_FLOAT_EQ(32, maxVy);
    EXPECT_FLOAT_EQ(266, o.y);
    EXPECT_FLOAT_EQ(0, o.vy);
}

TEST_F(ObjectTest, MoveObjStepComesBeforeTheAirTest) {
    GameObj o = {};
    o.y = 266;
    o.stepOn = 1;
    o.stepX = 5;
    o.stepY = -10;  // the animation lifts the body: now in the air
    EXPECT_EQ(0, MoveObj(&o));
    EXPECT_FLOAT_EQ(5, o.x);
    EXPECT_FLOAT_EQ(4, o.vy);
    // The step gives 266 - 10 = 256, then gravity adds 4. Had the air test come first, the object
    // would have counted as grounded and ended at 256 with vy 0.
    EXPECT_FLOAT_EQ(260, o.y);

    GameObj p = {};
    p.y = 266;
    p.stepX = 5;
    p.stepY = -10;  // stepOn 0: ignored
    EXPECT_EQ(0, MoveObj(&p));
    EXPECT_FLOAT_EQ(0, p.x);
    EXPECT_FLOAT_EQ(266, p.y);
}

// ------------------------------------------------------------------ screen hit test
TEST_F(ObjectTest, IsColObj2DPixelProjectsTheMirroredBodyBox) {
    Cam.x = 50;
    Cam.y = 20;
    // Mirrored x 70..110, screen 20..60; rows 266 - 60 + 40 - 5 - 20 = 221 to 266 + 40 + 5 - 20 = 291.
    GameObj o = Body(100, 266, 40, 1, ObjBox{-10, -60, -5, 30, 0, 5});
    struct { int sx, sy, in; } pts[] = {
        {20, 221, 1}, {60, 291, 1}, {40, 250, 1},
        {19, 250, 0}, {61, 250, 0}, {40, 220, 0}, {40, 292, 0},
    };
    // The first two points are opposite corners of the projected box and must count as inside; the
    // last four each lie one pixel beyond one side.
    for (auto& p : pts) EXPECT_EQ(p.in, IsColObj2DPixel(&o, p.sx, p.sy)) << p.sx << "," << p.sy;
    o.flip = 0;  // 90..130 on the field: screen 40..80
    // Screen x 30 was inside the mirrored span 20..60, so this miss shows that the facing is
    // applied.
    EXPECT_FALSE(IsColObj2DPixel(&o, 30, 250));
    EXPECT_TRUE(IsColObj2DPixel(&o, 80, 250));
}

// ------------------------------------------------------------------ placing
void DrawNothing(int) {}

TEST_F(ObjectTest, SetObjPosAndSetObj) {
    GameObj o = {};
    o.vx = o.vy = o.vz = 7;
    // A positive dir sets flip to 1 and a negative one sets it to 0; the velocities left at 7 must
    // be cleared as well.
    SetObjPos(&o, 1.5f, 2, 3, 2);
    EXPECT_FLOAT_EQ(1.5f, o.x);
    EXPECT_FLOAT_EQ(2, o.dir);
    EXPECT_EQ(1, o.flip);
    EXPECT_FLOAT_EQ(0, o.vx + o.vy + o.vz);
    SetObjPos(&o, 0, 0, 0, 0);  // dir 0 keeps the facing
    EXPECT_EQ(1, o.flip);
    SetObjPos(&o, 0, 0, 0, -2);
    EXPECT_FLOAT_EQ(-2, o.dir);
    EXPECT_EQ(0, o.flip);

    // Stale values go in first so that the checks below show SetObj clearing them, not just
    // finding them zero.
    o.hitCount = 2;
    o.body = ObjBox{1, 2, 3, 4, 5, 6};
    o.stepOn = 1;
    SetObj(&o, 10, 20, 30, 99, 99, 99, 99, 8, 17, DrawNothing);
    EXPECT_FLOAT_EQ(10, o.x);
    EXPECT_FLOAT_EQ(20, o.y);
    EXPECT_FLOAT_EQ(30, o.z);
    EXPECT_FLOAT_EQ(8, o.layer);
    EXPECT_EQ(17, o.owner);
    EXPECT_EQ(DrawNothing, o.drawFn);
    EXPECT_EQ(0, o.hitCount);
    EXPECT_EQ(0, o.body.x2);
    EXPECT_EQ(0, o.stepOn);
    EXPECT_EQ(0, o.flip);
    EXPECT_EQ(&o, pObject[0]);
}

TEST_F(ObjectTest, SetObjOnMapWithADepthOffset) {
    // x gains half the width, y loses zOffset, and z is zOffset plus half the height: 100 + 10,
    // 300 - 20 and 20 + 15 in the first row.
    struct { int x, y, zOffset, width, height; float ex, ey, ez; } cases[] = {
        {100, 300, 20, 21, 31, 110, 280, 35},
        {100, 300, 20, -3, -3, 98, 280, 18},  // halves are arithmetic shifts: -3 >> 1 = -2
        {0, 0, -8, 0, 5, 0, 8, -6},
    };
    for (auto& c : cases) {
        GameObj o = {};
        SetObjOnMap(&o, c.x, c.y, c.zOffset, c.width, c.height, 5, 8, 3, DrawNothing);
        EXPECT_FLOAT_EQ(c.ex, o.x) << c.width;
        EXPECT_FLOAT_EQ(c.ey, o.y) << c.width;
        EXPECT_FLOAT_EQ(c.ez, o.z) << c.width;
        EXPECT_FLOAT_EQ(8, o.layer);
        EXPECT_EQ(3, o.owner);
        EXPECT_EQ(DrawNothing, o.drawFn);
        // The list holds a pointer to the local o, so it is emptied before o goes out of scope.
        InitObjPtr();
    }
}

// ------------------------------------------------------------------ placing by the collision map
class ObjectMapTest : public HalvoranTest {
protected:
    void SetUp() override {
        HalvoranTest::SetUp();
        InitObjPtr();
        InitMap();
        // One group whose first map is 0; a 60 x 45 cell grid.
        Bytes index, grid, zones;
        Put16(&index, 0);
        Put16(&index, 1);
        Put16(&index, 0);
        Put16(&grid, 60);
        Put16(&grid, 45);
        // The four bytes of dimensions stay in front, followed by one zero byte for each cell.
        grid.resize(4 + 60 * 45, 0);
        // Map settings (type 1); floor from cell row 16, depth rows 0..14, over x 0..59;
        // a floor at x 10..11 starting part-way into the band (depth rows 3..4).
        zones = {3, 0, 0, 0, 0, 0, 1, 1, 1, 0, 16, 60, 15, 1, 0, 1, 10, 20, 2, 2, 1, 3};
        std::string dir = writableDir + "maps";
        ASSERT_EQ(0, mkdir(dir.c_str(), 0755));
        Bytes file = MixOf({index, grid, zones});
        ASSERT_TRUE(WriteFileBytes(dir + "/objmap.mix", file.data(), file.size()));
        // Root and search path together must lead to the folder just written, and both have to be
        // set before LoadMap looks up objmap.
        EngSetResourceRoot(writableDir.c_str());
        EngSetSearchPath("maps");
        ASSERT_EQ(1, LoadMap("objmap", 0, 0, 1));
    }
};

TEST_F(ObjectMapTest, SetObjOnMapTakesHeightLineAndDepthFromTheCell) {
    // With a zOffset of 0 the height line and depth come from the 16-pixel cell under the point;
    // half of width 20 and height 30 then add 10 to x and 15 to z. Cell (10, 21) lies in both
    // floors. The first alone would give depth row 5 and floorY 256, so the expected 272 and 64
    // show the later zone winning.
    struct { int x, y; float ex, ey, ez; } cases[] = {
        // cell (2, 18): depth row 2 -> floorY (18 - 2) * 16 = 256, depth 32
        {40, 18 * 16 + 5, 50, 256, 32 + 15},
        // cell (10, 21): depth row 3 + 1 = 4 -> floorY (21 - 4) * 16 = 272, depth 64
        {160, 21 * 16, 170, 272, 64 + 15},
        // above the collision area: nothing, floorY and depth 0
        {40, -1, 50, 0, 15},
    };
    for (auto& c : cases) {
        GameObj o = {};
        SetObjOnMap(&o, c.x, c.y, 0, 20, 30, 0, 8, 1, nullptr);
        EXPECT_FLOAT_EQ(c.ex, o.x) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(c.ey, o.y) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(c.ez, o.z) << c.x << "," << c.y;
        // This holds for each case only because the list is emptied at the end of the previous
        // pass.
        EXPECT_EQ(&o, pObject[0]);
        InitObjPtr();
    }
}

}  // namespace
