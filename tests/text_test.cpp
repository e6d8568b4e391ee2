// text_test.cpp - text labels: placement and alignment of DrawStr, DrawText and
// DrawTextView, the text layer, and the colour.
#include "support/test_support.h"

#include "engine/engine.h"
#include "graphics/draw.h"
#include "graphics/text.h"
#include "host/bridge.h"
#include "host/host.h"
#include "host/touch.h"
#include "resources/motfile.h"

namespace {
int languageCode, languageAsked;
int CountedLanguage() {
    languageAsked++;
    return languageCode;
}

class TextTest : public HalvoranTest {
protected:
    void SetUp() override {
        HalvoranTest::SetUp();
        EngClearDisplayList();
        scrHeight = 320;
        mg.screenH = 320;
        g_TextLayer = 1;
        SetFontColorRGB(0, 0, 0);
        mTouch = TouchRecord{};
        mTouch.touchPhase = TOUCH_ENDED;
    }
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
    SetFontColorRGB(255, 128.9f, 300);
    SetTextLayer(100);
    DrawStr(0, 0, "Yes", 1);
    int n = 0;
    const EngRecord* r = EngGetDisplayList(&n);
    ASSERT_EQ(1, n);
    EXPECT_EQ(100, r[0].z);
    EXPECT_EQ(255, r[0].label.color.r);
    EXPECT_EQ(128, r[0].label.color.g) << "channels are truncated";
    EXPECT_EQ(255, r[0].label.color.b);
    SetTextLayer(1);
}
// The y-down design point is turned over with the window's fractional height, not
// the truncated integer one.
TEST_F(TextTest, PositionsFollowTheFractionalScreenHeight) {
    mg.screenH = 333.75f;
    scrHeight = 333;
    DrawStr(10, 40, "Start", 1);
    EXPECT_FLOAT_EQ(333.75f - 40, Last().y);
    DrawText(20, 30, 100, 40, "Gold", 0, 0);
    EXPECT_FLOAT_EQ(333.75f - 30 - 20, Last().y);
    DrawTextView(10, 50, 200, 60, "Story", 0, 0);
    EXPECT_FLOAT_EQ(333.75f - 50 - 60, Last().y);
    EXPECT_FLOAT_EQ(333.75f - 50 - 60, Last().clipY);
}

// DrawStr and DrawTextView always name the display face; DrawText asks the shell for
// the language on every call and takes the Japanese face for code 2 only.
TEST_F(TextTest, FontsFollowTheCallAndTheLanguageAskedEachTime) {
    ShellServices services = {};
    services.getLanguageCode = CountedLanguage;
    SetShellServices(&services);
    languageAsked = 0;
    struct Case {
        int language;
        const char* boxFont;
    } cases[] = {{0, "fonts/LithosPro-Regular.otf"}, {1, "fonts/LithosPro-Regular.otf"},
                 {2, "fonts/DroidSansJapanese.ttf"}, {3, "fonts/LithosPro-Regular.otf"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        languageCode = c.language;
        DrawText(0, 0, 100, 20, "Gold", 0, 0);
        EXPECT_STREQ(c.boxFont, Last().font);
        DrawStr(0, 0, "Gold", 0);
        EXPECT_STREQ("LithosPro-Regular", Last().font);
        DrawTextView(0, 0, 100, 20, "Gold", 0, 0);
        EXPECT_STREQ("LithosPro-Regular", Last().font);
    }
    EXPECT_EQ(4, languageAsked) << "one question per DrawText call";
    SetShellServices(nullptr);
}

// Out-of-range and not-a-number colour channels become 0 or 255, never undefined.
TEST_F(TextTest, ColourChannelsAreClampedBytes) {
    SetFontColorRGB(-5, 254.99f, __builtin_nanf(""));
    DrawStr(0, 0, "Yes", 1);
    EXPECT_EQ(0, Last().color.r);
    EXPECT_EQ(254, Last().color.g);
    EXPECT_EQ(0, Last().color.b);
    EXPECT_EQ(255, Last().color.a);
}

// A text drawn before an image, both in screen space under a zoom, with every image
// state set: the label keeps the font colour, full opacity and its unzoomed place,
// and is drawn above the image once the frame is sorted by z-order.
struct TextThenImage : EngLayer {
    void draw() override {
        EngClearDisplayList();
        SetAlpha(100);
        SetImageColorRGB(10, 20, 30);
        SetImageFX(1);
        DrawStr(100, 40, "Over", 1);
        M_CopyImage(100, 40, imgRect[0]);
        SetImageFX(0);
        SetAlpha(0);
    }
};

TEST_F(TextTest, TextIgnoresTheImageStateAndStaysAboveImagesDrawnLater) {
    StartGame();
    mg.zoom = 2;
    SetLookAt(0);
    SetFontColorRGB(255, 255, 255);
    TextThenImage layer;
    EngRunLayer(&layer);
    EngRunFrame();
    int n = 0;
    const EngRecord* r = EngGetDisplayList(&n);
    ASSERT_EQ(2, n);
    EXPECT_EQ(ENG_REC_SPRITE, r[0].kind);
    ASSERT_EQ(ENG_REC_LABEL, r[1].kind) << "the text is drawn last, above the image";
    EXPECT_FLOAT_EQ(200, r[0].sprite.x) << "the image is zoomed";
    const EngLabel& l = r[1].label;
    EXPECT_FLOAT_EQ(100, l.x) << "the text is not";
    EXPECT_FLOAT_EQ(mg.screenH - 40, l.y);
    EXPECT_EQ(255, l.color.r);
    EXPECT_EQ(255, l.color.g);
    EXPECT_EQ(255, l.color.b);
    EXPECT_EQ(255, l.color.a);
}
}  // namespace
