// The drawing layer, checked on the headless display list in engine coordinates.
#include "support/test_support.h"

#include "graphics/draw.h"
#include "host/host.h"
#include "resources/motfile.h"
#include "world/camera.h"
#include "world/map.h"

namespace {

// Starts each test from a running game with an empty display list. img has different x and y
// anchors, so a mirrored x axis shows up as 0.75 in place of 0.25. imgRect[0] is the 100 x 100
// picture that FillRect stretches, so its expected scales are the size divided by 100.
class DrawTest : public HalvoranTest {
protected:
    void SetUp() override {
        HalvoranTest::SetUp();
        StartGame();
        EngClearDisplayList();
        img = _IMAGE{8, 16, 40, 40, 0.25f, 0.5f, 1};
        imgRect[0] = _IMAGE{0, 0, 100, 100, 0, 1, 1};
    }
    // Expects exactly one record and returns a reference into the display list itself, so read it
    // before the list is cleared or drawn to again.
    const EngSprite& Only() {
        int n = 0;
        const EngRecord* r = EngGetDisplayList(&n);
        EXPECT_EQ(1, n);
        return r[n - 1].sprite;
    }
    int Count() {
        int n = 0;
        EngGetDisplayList(&n);
        return n;
    }
    _IMAGE img;
};

TEST_F(DrawTest, ZoomScalesAboutTheTopLeftUnlessLookAt) {
    SetZoom(0.5f);
    M_CopyImage(100, 40, img);
    const EngSprite& s = Only();
    EXPECT_FLOAT_EQ(50, s.x);
    // Engine y grows upwards from the bottom edge, so a game y is subtracted from the screen
    // height after zooming: 40 * 0.5 = 20.
    EXPECT_FLOAT_EQ(mg.screenH - 20, s.y);
    EXPECT_FLOAT_EQ(0.5f, s.scaleX);
    EXPECT_FLOAT_EQ(8, s.srcX);
    EXPECT_FLOAT_EQ(16, s.srcY);
    EXPECT_FLOAT_EQ(0.25f, s.anchorX);
    EXPECT_FLOAT_EQ(0.5f, s.anchorY);

    EngClearDisplayList();
    // With look-at on, the zoom of 0.5 still set above is left out of both position and scale.
    SetLookAt(1);
    M_CopyImage(100, 40, img);
    const EngSprite& t = Only();
    EXPECT_FLOAT_EQ(100, t.x);
    EXPECT_FLOAT_EQ(mg.screenH - 40, t.y);
    EXPECT_FLOAT_EQ(1, t.scaleY);
}

// One row of the turn table. The high digit of dir is a count of quarter turns, each taking 90 off
// the rotation: 0x10 gives 270 and 0x30 gives 90. The low digit picks the flips: 1 for x, 2 for y,
// 3 for both. It is not a plain bit mask, since 0x05 flips nothing, and 0x40 turns nothing.
struct TurnCase {
    int dir;
    float angle;
    int ex;            // 1: M_CopyImageEx, 0: M_CopyImageDir
    float rotation;
    int flipX, flipY;
};

class TurnTest : public DrawTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TurnTest, FlipAndRotationTable) {
    const TurnCase& c = GetParam();
    // The free angle is subtracted from the quarter turn, and an x flip reverses both. So 0x10
    // with 30 gives 270 - 30 = 240, while 0x11 with 30 gives 90 + 30 = 120.
    if (c.ex)
        M_CopyImageEx(10, 10, img, c.dir, c.angle, 0, 0);
    else
        M_CopyImageDir(10, 10, img, c.dir);
    const EngSprite& s = Only();
    EXPECT_FLOAT_EQ(c.rotation, s.rotation);
    EXPECT_EQ(c.flipX, s.flipX);
    EXPECT_EQ(c.flipY, s.flipY);
    // A mirrored axis mirrors the anchor so the pivot stays on the same point.
    EXPECT_FLOAT_EQ(c.flipX ? 0.75f : 0.25f, s.anchorX);
    EXPECT_FLOAT_EQ(0.5f, s.anchorY);
    EXPECT_FLOAT_EQ(1, s.scaleX) << "scale arguments of 0 mean 1";
}

INSTANTIATE_TEST_SUITE_P(
    Codes, TurnTest,
    ::testing::Values(TurnCase{0x00, 0, 0, 0, 0, 0}, TurnCase{0x10, 0, 0, 270, 0, 0},
                      TurnCase{0x11, 0, 0, 90, 1, 0}, TurnCase{0x20, 0, 0, 180, 0, 0},
                      TurnCase{0x23, 0, 0, 180, 1, 1}, TurnCase{0x30, 0, 0, 90, 0, 0},
                      TurnCase{0x31, 0, 0, 270, 1, 0}, TurnCase{0x40, 0, 0, 0, 0, 0},
                      TurnCase{0x02, 0, 0, 0, 0, 1}, TurnCase{0x00, 30, 1, -30, 0, 0},
                      TurnCase{0x01, 30, 1, 30, 1, 0}, TurnCase{0x10, 30, 1, 240, 0, 0},
                      TurnCase{0x11, 30, 1, 120, 1, 0}, TurnCase{0x20, 30, 1, 150, 0, 0},
                      TurnCase{0x21, 30, 1, 210, 1, 0}, TurnCase{0x30, 30, 1, 60, 0, 0},
                      TurnCase{0x31, 30, 1, 300, 1, 0}, TurnCase{0x05, 0, 0, 0, 0, 0}));

TEST_F(DrawTest, ExScalesOnTopOfTheZoom) {
    SetZoom(0.5f);
    M_CopyImageEx(0, 0, img, 0, 0, 2, 3);
    const EngSprite& s = Only();
    EXPECT_FLOAT_EQ(1.0f, s.scaleX);
    EXPECT_FLOAT_EQ(1.5f, s.scaleY);
}

// Three ways to be empty: an all-zero image, a good rectangle without a texture, and a texture
// with a zero-sized rectangle. None may leave a record, not even an invisible one.
TEST_F(DrawTest, EmptyImagesDrawNothing) {
    _IMAGE none = {};
    M_CopyImage(0, 0, none);
    _IMAGE noTexture = img;
    noTexture.texture = 0;
    M_CopyImage(0, 0, noTexture);
    _IMAGE zeroRect = {0, 0, 0, 0, 0.5f, 0.5f, 1};
    M_CopyImageEx(0, 0, zeroRect, 0, 0, 1, 1);
    EXPECT_EQ(0, Count());
}

TEST_F(DrawTest, ImageAlphaLevels) {
    // Levels 0 to 3 take 64 off the opacity each, 255 - 64 * n; from level 4 on it stays at 0 and
    // does not go negative.
    const int expect[] = {255, 191, 127, 63, 0, 0};
    for (int n = 0; n <= 5; n++) {
        SetImageAlpha(n);
        EXPECT_EQ(expect[n], GetAlpha()) << n;
        EXPECT_EQ(n, GetImageAlpha());
    }
    SetImageAlpha(4);
    // A fully transparent picture is still recorded, with opacity 0, unlike an empty image.
    M_CopyImage(0, 0, img);
    EXPECT_EQ(0, Only().opacity);
    SetImageAlpha(0);
    // SetAlpha() takes a transparency while GetAlpha() returns an opacity: 255 - 55 = 200.
    SetAlpha(55);
    EXPECT_EQ(200, GetAlpha());
}

TEST_F(DrawTest, TintIsAlwaysOnAfterSetImageColorRGB) {
    // Tint channels are kept within 1 to 254, so black becomes 1, 1, 1 and 255 becomes 254, while
    // 128 passes unchanged. A black tint therefore stays different from no tint, which
    // SetImageColor(0) selects below.
    SetImageColorRGB(0, 0, 0);
    M_CopyImage(0, 0, img);
    EngColor c = Only().color;
    EXPECT_EQ(1, c.r);
    EXPECT_EQ(1, c.g);
    EXPECT_EQ(1, c.b);

    EngClearDisplayList();
    SetImageColorRGB(255, 128, 0);
    M_CopyImage(0, 0, img);
    c = Only().color;
    EXPECT_EQ(254, c.r);
    EXPECT_EQ(128, c.g);
    EXPECT_EQ(1, c.b);

    EngClearDisplayList();
    SetImageColor(0);
    M_CopyImage(0, 0, img);
    c = Only().color;
    EXPECT_EQ(255, c.r) << "no tint draws the picture as it is";
}

TEST_F(DrawTest, AdditiveBlendingAndZOrder) {
    M_SetImageLayer(3);
    SetImageFX(1);
    M_CopyImage(0, 0, img);
    SetImageFX(0);
    M_SetImageLayer(0);
    M_CopyImage(5, 0, img);
    int n = 0;
    // Layer and blend mode are copied into the record when the picture is drawn, so the later
    // changes do not reach the first one. The records are read here in call order, with the layer
    // 3 picture first.
    const EngRecord* r = EngGetDisplayList(&n);
    ASSERT_EQ(2, n);
    EXPECT_EQ(3, r[0].z);
    EXPECT_EQ(1, r[0].sprite.additive);
    EXPECT_EQ(0, r[1].sprite.additive);
}

TEST_F(DrawTest, FillRectUsesTheColourAndTheWhiteRectangle) {
    SetColorRGB(10, 20, 30);
    SetAlpha(100);
    FillRect(5, 6, 50, 200);
    const EngSprite& s = Only();
    EXPECT_FLOAT_EQ(0.5f, s.scaleX);
    EXPECT_FLOAT_EQ(2.0f, s.scaleY);
    EXPECT_EQ(10, s.color.r);
    EXPECT_EQ(30, s.color.b);
    EXPECT_EQ(155, s.opacity);
    EXPECT_FLOAT_EQ(0, s.anchorX);
    EXPECT_FLOAT_EQ(1, s.anchorY);
    // Without this reset the fill colour would tint the next picture drawn.
    EXPECT_EQ(0, mg.tintR) << "the tint is switched off afterwards";
    SetAlpha(0);

    EngClearDisplayList();
    // A zero or negative side makes no record.
    FillRect(0, 0, 0, 10);
    FillRect(0, 0, 10, -1);
    EXPECT_EQ(0, Count());
}

TEST_F(DrawTest, ClearFrameDarkensTheWholeScreen) {
    // The argument is a transparency: 255 gives opacity 0, and the record is still made. The black
    // colour is stored as 1 and the transparency stays in mg.alpha after the call.
    ClearFrame(255);
    const EngSprite& s = Only();
    EXPECT_EQ(0, s.opacity);
    EXPECT_FLOAT_EQ(scrWidth / 100.0f, s.scaleX);
    EXPECT_EQ(1, mg.colorR);
    EXPECT_EQ(255, mg.alpha);
}

TEST_F(DrawTest, ClearRGBUsesIntegerIntensity) {
    // Each channel is reduced to 0 or 1 by whole-number division before use, so only a full 255
    // survives: 128 / 255 is 0.
    ClearRGB(255, 128, 0);
    EngColor c = EngGetClearColor();
    EXPECT_EQ(255, c.r);
    EXPECT_EQ(0, c.g);
    EXPECT_EQ(0, c.b);
    EXPECT_EQ(255, c.a);
}

TEST_F(DrawTest, SetZoomLimits) {
    // Small values are raised to 0.5 and large ones lowered to 2, but zero and negative values
    // fall back to 1 and not to the lower limit.
    const float in[] = {0.3f, 0, -1, 5, 0.75f, 0.5f, 2};
    const float out[] = {0.5f, 1, 1, 2, 0.75f, 0.5f, 2};
    for (int i = 0; i < 7; i++) {
        SetZoom(in[i]);
        EXPECT_FLOAT_EQ(out[i], GetZoom()) << in[i];
    }
}

TEST_F(DrawTest, PinchStepsStayInsideTheLimits) {
    swMapW = 4000;
    SetZoomSize(0.5f, 1.0f);
    SetZoom(1);
    // Neither 0.07 nor 0.09 divides the range of 0.5 evenly, so landing exactly on 0.5 and 1.0
    // shows that the last step is cut at the limit.
    for (int i = 0; i < 30; i++) {
        SetZoomRate(-0.07f);
        EXPECT_GE(GetZoom(), 0.5f);
    }
    EXPECT_FLOAT_EQ(0.5f, GetZoom());
    for (int i = 0; i < 30; i++) {
        SetZoomRate(0.09f);
        EXPECT_LE(GetZoom(), 1.0f);
    }
    EXPECT_FLOAT_EQ(1.0f, GetZoom());
    // The lock makes SetZoomRate() leave the zoom alone, even for a step that would stay within
    // the limits.
    SetZoomLock(1);
    SetZoomRate(-0.2f);
    EXPECT_FLOAT_EQ(1.0f, GetZoom());
}

TEST_F(DrawTest, PlayZoomStepsToTheTarget) {
    // Two screens is the narrowest map that may zoom out. Each PlayZoom() moves by 0.2 and the
    // last step is cut to the target: 1, 0.8, 0.6, then 0.5 and not 0.4. Reaching the target also
    // clears zoomAnimating.
    swMapW = 2 * scrWidth;
    SetZoom(1);
    SetZoomOut(0.5f);
    const float steps[] = {0.8f, 0.6f, 0.5f};
    for (float expect : steps) {
        ASSERT_TRUE(mg.zoomAnimating);
        PlayZoom();
        EXPECT_NEAR(expect, GetZoom(), 1e-6);
    }
    EXPECT_FALSE(mg.zoomAnimating);
    SetZoomIn(1.0f);
    PlayZoom();
    PlayZoom();
    PlayZoom();
    EXPECT_FLOAT_EQ(1.0f, GetZoom());
    EXPECT_FALSE(mg.zoomAnimating);

    // A map narrower than two screens never zooms out.
    swMapW = scrWidth;
    SetZoomOut(0.5f);
    PlayZoom();
    EXPECT_FLOAT_EQ(1.0f, GetZoom());
    EXPECT_FALSE(mg.zoomAnimating);
}

TEST_F(DrawTest, NothingDrawsBeforeInitGraphic) {
    // A null pDrawLayer makes the draw calls return without a record, so drawing before the layer
    // exists does no harm.
    pDrawLayer = nullptr;
    M_CopyImage(0, 0, img);
    FillRect(0, 0, 10, 10);
    EXPECT_EQ(0, Count());
}

}  // namespace
