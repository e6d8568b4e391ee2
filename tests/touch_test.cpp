// Touch record, gestures, the pinch zoom and button regions, driven through the
// engine's touch events.
#include "support/test_support.h"

#include "graphics/draw.h"
#include "host/gamestate.h"
#include "host/host.h"
#include "host/touch.h"
#include "resources/motfile.h"
#include "world/map.h"

namespace {

// Sends touches through the engine into a game state that draws nothing and records the keys that
// fire. With no frame function, the buttons present are those the test registers itself.
class TouchTest : public HalvoranTest {
protected:
    void SetUp() override {
        HalvoranTest::SetUp();
        StartGame();
        Frames(1);
        // A still state whose key function records what fired.
        SetGameState(GS_WORLDMAP);
        // Replaced only after StartGame and one frame, so the game has started normally before the
        // state is silenced.
        pGamePlay[GS_WORLDMAP] = nullptr;
        pGameKeyPress[GS_WORLDMAP] = RecordKey;
        keys.clear();
    }
    // Static because the key table holds plain function pointers. It reads swKey while the key is
    // being handled, so the list keeps the order of firing.
    static void RecordKey() { keys.push_back(swKey); }
    // Shared by the tests of this class, which is why SetUp empties it.
    static std::vector<int> keys;
};
std::vector<int> TouchTest::keys;

// A gesture of 0 means that the move is not yet classified; the release then turns it into a tap.
struct DragCase {
    float dx, dy;
    int gesture;
};

class DragTest : public TouchTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragTest, ClassifiesByThresholds) {
    const DragCase& c = GetParam();
    TouchDown(100, 100);
    TouchMove(100 + c.dx, 100 + c.dy);
    EXPECT_EQ(c.gesture, mTouch.gesture);
    EXPECT_FLOAT_EQ(c.dx, mTouch.moveX);
    EXPECT_FLOAT_EQ(c.dy, mTouch.dragY);
    TouchUp(100 + c.dx, 100 + c.dy);
    // An unclassified move ends as a tap, while a drag keeps its code through the release.
    EXPECT_EQ(c.gesture == 0 ? GESTURE_TAP : c.gesture, mTouch.gesture);
    EXPECT_FLOAT_EQ(0, mTouch.dragX);
    EXPECT_FLOAT_EQ(c.dx, mTouch.moveX) << "moveX is kept after the release";
}

// The pairs sit on the limits: a drag with 12 points along one axis is accepted with 8 across it
// and refused with 9. The negative values show that size counts and not direction.
INSTANTIATE_TEST_SUITE_P(Moves, DragTest,
                         ::testing::Values(DragCase{12, 8, GESTURE_HDRAG}, DragCase{12, 9, 0},
                                           DragCase{-20, 0, GESTURE_HDRAG},
                                           DragCase{8, 12, GESTURE_VDRAG}, DragCase{9, -12, 0},
                                           DragCase{5, 5, 0}, DragCase{0, 0, 0}));

TEST_F(TouchTest, AClassifiedDragKeepsItsCode) {
    TouchDown(100, 100);
    TouchMove(120, 100);
    // The total is now 20 across and 40 down, which would not count as horizontal if it were
    // judged afresh.
    TouchMove(120, 140);  // now mostly vertical, but the drag stays horizontal
    EXPECT_EQ(GESTURE_HDRAG, mTouch.gesture);
    TouchUp(120, 140);
    TouchDown(50, 50);
    // The code lasts until the next touch down, which clears it.
    EXPECT_EQ(GESTURE_NONE, mTouch.gesture);
}

TEST_F(TouchTest, PinchHasADeadZoneThenStepsTheZoom) {
    swMapW = 4000;
    mg.zoom = 0.5f;
    HostLayer* layer = pMainLayer;
    Touches(ENG_IN_TOUCH_BEGAN, {{0, 100, 100}, {1, 200, 100}});
    EXPECT_FLOAT_EQ(100, layer->pinchStartDist);
    // The fingers are 124 apart, exactly 24 more than at the start, so the edge still belongs to
    // the dead zone.
    Touches(ENG_IN_TOUCH_MOVED, {{0, 100, 100}, {1, 224, 100}});  // +24: dead zone
    EXPECT_FLOAT_EQ(0.5f, mg.zoom);
    EXPECT_NE(GESTURE_PINCH, mTouch.gesture);
    Touches(ENG_IN_TOUCH_MOVED, {{0, 100, 100}, {1, 234, 100}});  // +34: one step
    EXPECT_EQ(GESTURE_PINCH, mTouch.gesture);
    // Of the 34 points gained, 24 are dead zone and 10 count; 10 / 200 gives the step of 0.05.
    EXPECT_NEAR(0.05f, mg.zoomLastRate, 1e-6);
    EXPECT_NEAR(0.55f, mg.zoom, 1e-6);
    EXPECT_FLOAT_EQ(10, layer->pinchOffset);
    Touches(ENG_IN_TOUCH_MOVED, {{0, 100, 100}, {1, 230, 100}});  // back by 4
    // The counted part falls from 10 to 6, and the step follows that change: -4 / 200 = -0.02.
    EXPECT_NEAR(-0.02f, mg.zoomLastRate, 1e-6);
    EXPECT_NEAR(0.53f, mg.zoom, 1e-6);
    // Pinching in past the dead zone zooms out, within the limits.
    Touches(ENG_IN_TOUCH_MOVED, {{0, 100, 100}, {1, 140, 100}});
    // The zoom stops at 0.5, the lower limit here, although the fingers closed by 90 points.
    EXPECT_NEAR(0.5f, mg.zoom, 1e-6);
    EXPECT_TRUE(keys.empty()) << "two-finger events never reach buttons";
}

TEST_F(TouchTest, TwoFingerDragInsideTheDeadZone) {
    Touches(ENG_IN_TOUCH_BEGAN, {{0, 100, 100}, {1, 200, 100}});
    // Both fingers move down by 30 and stay 100 apart, so this is a drag and not a pinch.
    Touches(ENG_IN_TOUCH_MOVED, {{0, 100, 130}, {1, 200, 130}});
    EXPECT_EQ(GESTURE_VDRAG2, mTouch.gesture);
    EXPECT_FLOAT_EQ(30, mTouch.moveY);
}

_IMAGE FakeImage() {
    _IMAGE img = {0, 0, 20, 20, 0, 1, 1};
    return img;
}

TEST_F(TouchTest, AButtonFiresOnReleaseOverItself) {
    MakeMBtn(10, 10, 50, 30, 7, nullptr, nullptr);
    Tap(20, 20);
    EXPECT_EQ(std::vector<int>{7}, keys);
    // Edges are inclusive.
    keys.clear();
    // The region spans x 10 to 60 and y 10 to 40, so this is its far corner.
    Tap(60, 40);
    EXPECT_EQ(std::vector<int>{7}, keys);
}

TEST_F(TouchTest, SlidingOffAndBack) {
    MakeMBtn(10, 10, 50, 30, 7, nullptr, nullptr);
    TouchDown(20, 20);
    TouchMove(200, 200);
    TouchUp(200, 200);
    EXPECT_TRUE(keys.empty());
    // A release outside leaves no key behind that a later frame could act on.
    EXPECT_EQ(0, swKey);

    // No frame has run, so the same region is still registered for the second touch.
    TouchDown(20, 20);
    TouchMove(200, 200);
    TouchMove(25, 25);
    TouchUp(25, 25);
    EXPECT_EQ(std::vector<int>{7}, keys);
}

TEST_F(TouchTest, ReleasingOverAnotherButtonFiresNothing) {
    MakeMBtn(10, 10, 50, 30, 7, nullptr, nullptr);
    MakeMBtn(100, 10, 50, 30, 8, nullptr, nullptr);
    TouchDown(20, 20);
    TouchMove(110, 20);
    TouchUp(110, 20);
    EXPECT_TRUE(keys.empty());
}

TEST_F(TouchTest, TheLaterOfOverlappingButtonsWins) {
    MakeMBtn(10, 10, 100, 100, 7, nullptr, nullptr);
    MakeMBtn(50, 50, 100, 100, 8, nullptr, nullptr);
    // (60, 60) lies in both regions and goes to the one registered last; (20, 20) lies in the
    // first alone.
    Tap(60, 60);
    Tap(20, 20);
    EXPECT_EQ((std::vector<int>{8, 7}), keys);
}

TEST_F(TouchTest, KeyOneIsTheBackKey) {
    MakeMBtn(10, 10, 50, 30, 1, nullptr, nullptr);
    Tap(20, 20);
    EXPECT_TRUE(keys.empty());
    // Key 1 is diverted into backKey and does not reach the state's key function.
    EXPECT_EQ(1, mg.backKey);
}

TEST_F(TouchTest, ExtraButtonsAreNeitherRegisteredNorDrawn) {
    // Fills the whole table with small regions near the origin, so the tap at (305, 305) could
    // only hit the extra button.
    for (int i = 0; i < MBTN_COUNT; i++) MakeMBtn(0, 0, 5, 5, 100 + i, nullptr, nullptr);
    _IMAGE img = FakeImage();
    EXPECT_EQ(0, MakeMBtn(300, 300, 20, 20, 9, &img, nullptr));
    Tap(305, 305);
    EXPECT_TRUE(keys.empty());
}

// The pressed look: 2 points lower, at half opacity when there is no pressed image.
TEST_F(TouchTest, AHeldButtonIsDrawnPressed) {
    _IMAGE img = FakeImage();
    ASSERT_EQ(0, MakeMBtn(10, 10, 50, 30, 7, &img, nullptr));
    TouchDown(20, 20);
    EngClearDisplayList();
    // Clears the regions as a new frame would, then registers the button again while the finger is
    // down. The held state has to survive this, and the return value changes from 0 to 4.
    InitMBtn();
    EXPECT_EQ(4, MakeMBtn(10, 10, 50, 30, 7, &img, nullptr));
    int n = 0;
    const EngRecord* r = EngGetDisplayList(&n);
    ASSERT_EQ(1, n);
    // The top edge is 10 + 2 = 12 points down, measured here from the bottom of the screen.
    EXPECT_FLOAT_EQ(mg.screenH - 12, r[0].sprite.y);
    EXPECT_EQ(127, r[0].sprite.opacity);
    EXPECT_EQ(255, mg.alpha) << "opacity is restored after the pressed look";

    _IMAGE pressed = FakeImage();
    // A source x of its own shows which of the two images was drawn.
    pressed.x = 40;
    EngClearDisplayList();
    InitMBtn();
    EXPECT_EQ(4, MakeMBtn(10, 10, 50, 30, 7, &img, &pressed));
    r = EngGetDisplayList(&n);
    ASSERT_EQ(1, n);
    EXPECT_FLOAT_EQ(40, r[0].sprite.srcX);
    EXPECT_EQ(255, r[0].sprite.opacity);

    TouchUp(20, 20);
    EngClearDisplayList();
    InitMBtn();
    EXPECT_EQ(0, MakeMBtn(10, 10, 50, 30, 7, &img, nullptr));
}

TEST_F(TouchTest, RegionsLiveForOneFrame) {
    MakeMBtn(10, 10, 50, 30, 7, nullptr, nullptr);
    Frames(1);  // the still state registers nothing
    Tap(20, 20);
    EXPECT_TRUE(keys.empty());
}

}  // namespace
