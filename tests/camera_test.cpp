// camera_test.cpp - map limits, easing, touch scroll, lock and the field painter,
// on a started game (480 x 320 design size).
#include <vector>

#include "engine/engine.h"
#include "graphics/draw.h"
#include "host/host.h"
#include "host/touch.h"
#include "resources/motfile.h"
#include "support/test_support.h"
#include "world/camera.h"
#include "world/map.h"

class CameraTest : public HalvoranTest {
protected:
    void SetUp() override {
        HalvoranTest::SetUp();
        StartGame();
        ASSERT_EQ(480, scrWidth);
        ASSERT_EQ(320, scrHeight);
        swMapW = 2000;
        swMapH = 720;
        SetCam(nullptr, scrWidth, scrHeight, 0, 0, swMapW, swMapH);
        SetCamPos(0, 0);
    }
    // One frame of a drag in progress: the finger is `moveX` points right of its start.
    void Drag(float moveX, float moveY = 0) {
        mTouch.touchPhase = TOUCH_MOVED;
        mTouch.moveX = moveX;
        mTouch.moveY = moveY;
        PlayCam();
    }
};

TEST_F(CameraTest, AMapNarrowerThanTheViewIsCentred) {
    struct Case {
        int mapW;
        float zoom;
        int x;
    };
    // Visible width 480 at zoom 1, 960 at zoom 0.5.
    const Case cases[] = {{300, 1, -90}, {800, 0.5f, -80}, {480, 1, 0}};
    for (const Case& c : cases) {
        swMapW = c.mapW;
        SetZoom(c.zoom);
        // The battle's set-up.
        SetCam(nullptr, scrWidth, scrHeight, 0, 0, swMapW, swMapH);
        SetCamPos(0, 0);
        EXPECT_EQ(c.x, Cam.x) << c.mapW;
        // Drags do not move it.
        RevisionCam(-200, 0);
        RevisionCam(150, 0);
        EXPECT_EQ(c.x, Cam.x) << c.mapW;
    }
    // Nor does a champion walking on it.
    SetZoom(1);
    swMapW = 300;
    SetCam(nullptr, 480, 320, 0, 0, 300, 720);
    EXPECT_EQ(480, Cam.worldW);
    EXPECT_EQ(-90, Cam.ofsX);
    EXPECT_EQ(720, Cam.worldH);
    for (int px : {10, 150, 290}) {
        SetCamFocus(px, 300);
        PlayCam();
        EXPECT_EQ(-90, Cam.x) << px;
    }
}

// A wide phone screen zoomed out over a 960-wide stage: the view (1136 world
// pixels) is wider than the map, and the map stays centred while the focus eases
// towards a champion walking to the right end.
TEST_F(CameraTest, AViewWiderThanTheMapKeepsItCentredWhileTheFocusMoves) {
    scrWidth = 568;
    swMapW = 960;
    SetZoom(0.5f);
    SetCam(nullptr, scrWidth, scrHeight, 0, 0, swMapW, swMapH);
    SetCamPos(0, 0);
    ASSERT_EQ(-88, Cam.x);
    for (int px = 100; px <= 940; px += 40) {
        SetCamFocus(px, 300);
        PlayCam();
        ASSERT_EQ(-88, Cam.x) << "champion at " << px;
    }
}

TEST_F(CameraTest, TheViewStopsAtTheMapEdges) {
    struct Case {
        float zoom;
        int x, y;              // SetCamPos
        int expectX, expectY;
    };
    const Case cases[] = {
        {1, 5000, 1000, 2000 - 480, 720 - 320},
        {0.5f, 5000, 1000, 2000 - 960, 720 - 640},
        {1, -30, -1, 0, 0},
        {1, 700, 200, 700, 200},
    };
    for (const Case& c : cases) {
        SetZoom(c.zoom);
        SetCamPos(c.x, c.y);
        EXPECT_EQ(c.expectX, Cam.x) << c.zoom << " " << c.x;
        EXPECT_EQ(c.expectY, Cam.y) << c.zoom << " " << c.y;
    }
    // At the right end a drag further on does nothing; a drag back moves by the
    // drag in world pixels.
    SetZoom(0.5f);
    SetCamPos(5000, 0);
    RevisionCam(-100, 0);
    EXPECT_EQ(1040, Cam.x);
    RevisionCam(100, 0);
    EXPECT_EQ(1040 - 50, Cam.x);
    // Screen points in world coordinates.
    EXPECT_EQ(990 + 20, GetMapScrX(10));
    EXPECT_EQ(0 + 60, GetMapScrY(30));
    // A drag of less than a point is a move too: the step is taken in float.
    RevisionCam(0.6f, 0);
    EXPECT_EQ(990 - 1, Cam.x);
}

TEST_F(CameraTest, FocusEasesAQuarterOfTheWayAndZeroMeansNoTarget) {
    SetCamFocus(1240, 160 + 200);  // top-left target (1000, 200)
    EXPECT_EQ(250, Cam.x);
    EXPECT_EQ(50, Cam.y);
    PlayCam();
    EXPECT_EQ(437, Cam.x) << "250 + 750 / 4, truncated";
    EXPECT_EQ(87, Cam.y);

    // A target at 0 on one axis leaves that axis alone.
    SetCamPos(600, 100);
    SetCamFocus(240, 400);
    EXPECT_EQ(600, Cam.x);
    EXPECT_EQ(100 + (240 - 100) / 4, Cam.y);
    SetCamPos(600, 100);
    SetCamFocus(1000, 160);
    EXPECT_EQ(600 + (760 - 600) / 4, Cam.x);
    EXPECT_EQ(100, Cam.y);

    // Without touch scroll the last drag fades.
    mTouch.moveX = 14;
    mTouch.moveY = -7;
    PlayCam();
    EXPECT_FLOAT_EQ(10, mTouch.moveX);
    EXPECT_FLOAT_EQ(-5, mTouch.moveY);
}

TEST_F(CameraTest, TouchScrollDragsTheViewAndDropsTheFocus) {
    SetCamPos(800, 0);
    SetCamFocus(1240, 160);
    ASSERT_NE(0, Cam.focusX);
    SetTouchScroll(1);
    EXPECT_TRUE(IsTouchScroll());
    SetCamFocus(1240, 160);
    EXPECT_EQ(0, Cam.focusX);
    EXPECT_EQ(0, Cam.focusY);
    int x = Cam.x;

    // Each frame applies only the part of the drag not yet applied.
    Drag(-30);
    EXPECT_EQ(x + 30, Cam.x);
    EXPECT_FLOAT_EQ(-30, g_camMove[0]);
    Drag(-50);
    EXPECT_EQ(x + 50, Cam.x);
    Drag(-50);
    EXPECT_EQ(x + 50, Cam.x);
    EXPECT_FLOAT_EQ(-50, mTouch.moveX) << "no fading under touch scroll";
    mTouch.touchPhase = TOUCH_ENDED;
    PlayCam();
    EXPECT_EQ(0, g_camMove[0]);
    EXPECT_EQ(x + 50, Cam.x);
    // No drift back to the champion while scrolling.
    for (int i = 0; i < 5; i++) SetCamFocus(240, 160);
    EXPECT_EQ(x + 50, Cam.x);
    // A drag past the end stops at it.
    Drag(-5000);
    EXPECT_EQ(2000 - 480, Cam.x);

    // Off again: easing resumes from where the drag left the view.
    SetTouchScroll(0);
    mTouch.touchPhase = TOUCH_ENDED;
    SetCamFocus(240 + 1000, 160);
    EXPECT_EQ(1520 + (1000 - 1520) / 4, Cam.x);
}

TEST_F(CameraTest, ALockedCameraStillAdvancesTheZoom) {
    swMapW = 4000;
    SetCamPos(1000, 100);
    SetCamLock(1);
    SetCamFocus(3000, 160);
    EXPECT_EQ(1000, Cam.x);
    SetTouchScroll(1);
    Drag(-100);
    EXPECT_EQ(1000, Cam.x);
    EXPECT_EQ(0, g_camMove[0]);
    SetZoom(1);
    SetZoomOut(0.5f);
    PlayCam();
    EXPECT_NEAR(0.8f, GetZoom(), 1e-6);
    EXPECT_EQ(1000, Cam.x);

    // Shake requests are kept but never move the picture.
    SetCamVib(5, 3);
    EXPECT_EQ(5, Cam.shakeLeft);
    EXPECT_EQ(3, Cam.shakePower);
    Cam.shakeX = 4;
    PlayCam();
    EXPECT_EQ(1000, GetCamX());

    SetCamLock(0);
    Drag(-100);
    EXPECT_GT(Cam.x, 1000);
}

TEST_F(CameraTest, TheFieldIsFourBandsOfRepeatingColumnsAndAStripRow) {
    int slot = InsertMTexture("field.png");
    ASSERT_NE(0, slot);
    for (int i = 0; i < 20; i++) imgTile[i] = _IMAGE{i, 0, 240, 180, 0, 1, slot};
    SetCamPos(100, 50);
    struct Case {
        int width, columns;
        float zoom;
    };
    const Case cases[] = {{1000, 5, 1}, {1000, 5, 0.5f}, {0, 1, 1}, {239, 1, 1}, {240, 2, 1}};
    for (const Case& c : cases) {
        SetZoom(c.zoom);
        SetCamPos(100, 50);
        EngClearDisplayList();
        DrawMapFreeSize(c.width);
        std::vector<EngSprite> s = Sprites();
        ASSERT_EQ((size_t)(5 * c.columns), s.size()) << c.width;
        float z = c.zoom;
        for (int b = 0; b < 5; b++)
            for (int col = 0; col < c.columns; col++) {
                const EngSprite& sp = s[b * c.columns + col];
                int image = b < 4 ? 4 * b + col % 4 : 16 + col % 4;
                float y = b < 4 ? 180.0f * b : -140.0f;
                EXPECT_EQ((float)image, sp.srcX) << c.width << " band " << b << " col " << col;
                EXPECT_FLOAT_EQ((240.0f * col - 100) * z, sp.x) << c.width << " " << b << " " << col;
                EXPECT_FLOAT_EQ(mg.screenH - (y - 50) * z, sp.y) << c.width << " " << b << " " << col;
                EXPECT_FLOAT_EQ(z, sp.scaleX);
            }
    }
}

// Start-up loads no map: the field has no width yet, so pinch steps change nothing.
class CameraStartTest : public HalvoranTest {};

TEST_F(CameraStartTest, BeforeAnyMapPinchStepsLeaveZoomAndCameraAlone) {
    swMapW = swMapH = 0;  // as in a fresh process
    StartGame();
    EXPECT_EQ(0, swMapW);
    EXPECT_EQ(0, mm.pixelW);
    SetZoomSize(0.5f, 1.0f);
    SetZoomRate(-0.1f);
    SetZoomRate(0.1f);
    EXPECT_FLOAT_EQ(1.0f, GetZoom());
    EXPECT_EQ(0, Cam.x);
    EXPECT_EQ(0, Cam.y);
}
