// text_test.cpp - text labels: placement and alignment of DrawStr, DrawText and
// DrawTextView, the text layer, and the colour.
#include "support/test_support.h"

#include "engine/engine.h"
#include "graphics/text.h"
#include "host/host.h"
#include "host/touch.h"

namespace {
// Draws text straight into the display list and reads the labels back. The layer, colour, screen
// height and touch record are globals that change the result, so SetUp gives each a known value.
class TextTest : public HalvoranTest {
protected:
    void SetUp() override {
        HalvoranTest::SetUp();
        EngClearDisplayList();
        scrHeight = 320;
        g_TextLayer = 1;
        SetFontColorRGB(0, 0, 0);
        // An ended touch with no drag keeps DrawTextView at its resting position until a test
        // moves the finger.
        mTouch = TouchRecord{};
        mTouch.touchPhase = TOUCH_ENDED;
    }
    // Takes the newest label, so tests can draw several times without clearing the list. With no
    // label it returns an empty one, and the comparisons fail instead of reading past the vector.
    EngLabel Last() {
        std::vector<EngLabel> labels = Labels();
        return labels.empty() ? EngLabel{} : labels.back();
    }
};

TEST_F(TextTest, DrawStrPlacesAParagraphByItsLeftEdgeAndOthersByTheirCentre) {
    // A label's x is the middle of its box. For alignment 0 the 200-wide box is centred at 10 +
    // 200 / 2 = 110, which puts its left edge at the given 10.
    struct Case {
        int align;
        float x, boxW;
        int hAlign;
    } cases[] = {
        {0, 110, 200, ENG_HALIGN_LEFT},   // left edge at 10, wraps at 200
        {1, 10, 0, ENG_HALIGN_CENTER},
        {2, 10, 0, ENG_HALIGN_RIGHT},
        {3, 10, 0, ENG_HALIGN_LEFT},
        {0x11, 10, 0, ENG_HALIGN_CENTER},  // only the low four bits count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.align);
        DrawStr(10, 40, "Start", c.align);
        EngLabel l = Last();
        EXPECT_STREQ("Start", l.text);
        EXPECT_FLOAT_EQ(c.x, l.x);
        EXPECT_FLOAT_EQ(280, l.y) << "engine y is measured upwards";
        EXPECT_FLOAT_EQ(c.boxW, l.boxW);
        EXPECT_EQ(c.hAlign, l.hAlign);
        EXPECT_FLOAT_EQ(14, l.size);
    }
}

TEST_F(TextTest, DrawTextLaysTextOutInItsBox) {
    // The label sits at the centre of the box: x is 20 + 100 / 2 = 70, and y is 30 + 40 / 2 = 50
    // from the top, 270 from the bottom.
    DrawText(20, 30, 100, 40, "Gold", 0, 22);
    EngLabel l = Last();
    EXPECT_FLOAT_EQ(70, l.x);
    EXPECT_FLOAT_EQ(320 - 30 - 20, l.y);
    EXPECT_EQ(ENG_HALIGN_RIGHT, l.hAlign);
    EXPECT_EQ(ENG_VALIGN_BOTTOM, l.vAlign);
    EXPECT_FLOAT_EQ(14, l.size) << "size 0 means 14";
    DrawText(20, 30, 100, 40, "Gold", 18, 0);
    l = Last();
    EXPECT_EQ(ENG_HALIGN_LEFT, l.hAlign);
    EXPECT_EQ(ENG_VALIGN_CENTER, l.vAlign);
    EXPECT_FLOAT_EQ(18, l.size);
    DrawText(20, 30, 100, 40, "Gold", 18, 11);
    l = Last();
    EXPECT_EQ(ENG_HALIGN_CENTER, l.hAlign);
    EXPECT_EQ(ENG_VALIGN_TOP, l.vAlign);
    // 11 and 22 would give the same result if the two digits were swapped; 21 tells them apart.
    DrawText(20, 30, 100, 40, "Gold", 18, 21);  // units: horizontal, tens: vertical
    l = Last();
    EXPECT_EQ(ENG_HALIGN_CENTER, l.hAlign);
    EXPECT_EQ(ENG_VALIGN_BOTTOM, l.vAlign);
}

TEST_F(TextTest, DrawTextViewScrollsWithTheDragInsideItsClip) {
    DrawTextView(10, 50, 200, 60, "A long story", 0, 0);
    EngLabel still = Last();
    EXPECT_FLOAT_EQ(120, still.boxH) << "twice the visible height";
    EXPECT_EQ(ENG_VALIGN_TOP, still.vAlign);
    EXPECT_EQ(1, still.clip);
    EXPECT_FLOAT_EQ(10, still.clipX);
    // The clip is given by its lower edge: the box spans 50 to 110 from the top, so it starts at
    // 210 from the bottom.
    EXPECT_FLOAT_EQ(320 - 50 - 60, still.clipY);
    EXPECT_FLOAT_EQ(200, still.clipW);
    EXPECT_FLOAT_EQ(60, still.clipH);

    mTouch.touchPhase = TOUCH_MOVED;
    // View y grows downwards, so an upward drag is negative, while the label's engine y has to
    // grow by the same 30.
    mTouch.dragY = -30;  // the finger moved 30 points up
    DrawTextView(10, 50, 200, 60, "A long story", 0, 0);
    EXPECT_FLOAT_EQ(still.y + 30, Last().y) << "the text moves up with the finger";
}

TEST_F(TextTest, TextGoesToTheTextLayerInTheCurrentColour) {
    // 128.9 loses its fraction, and 300 is limited to 255 instead of wrapping round.
    SetFontColorRGB(255, 128.9f, 300);
    SetTextLayer(100);
    DrawStr(0, 0, "Yes", 1);
    int n = 0;
    const EngRecord* r = EngGetDisplayList(&n);
    // Stops the test if nothing was drawn, because the lines below read record 0.
    ASSERT_EQ(1, n);
    EXPECT_EQ(100, r[0].z);
    EXPECT_EQ(255, r[0].label.color.r);
    EXPECT_EQ(128, r[0].label.color.g) << "channels are truncated";
    EXPECT_EQ(255, r[0].label.color.b);
    // The layer is a global that outlives the test, so it is put back for whatever draws text
    // next.
    SetTextLayer(1);
}
}  // namespace
