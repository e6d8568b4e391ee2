// Numbers, gauges and the yes/no box, read back from the headless display list.
// Fake fonts mark every glyph by its texture x: digit d of font f at 10 f + d, sign
// i of imgNumIcon at 1000 + i.
#include "support/test_support.h"

#include <limits.h>
#include <string.h>

#include <string>

#include "battle/flow.h"
#include "battle/stage.h"
#include "graphics/draw.h"
#include "graphics/number.h"
#include "graphics/text.h"
#include "host/host.h"
#include "host/touch.h"
#include "resources/motfile.h"

namespace {

enum { DIGIT_W = 8, DIGIT_H = 10, SIGN_ID = 1000, RECT_ID = 5000, ICON = 7 };
// Sign widths: plus, minus, slash, colon; the extra separator `ICON` is kIconW wide.
const int kSignW[] = {6, 5, 4, 3};
const int kIconW = 9;

struct Glyph {
    int id;
    float x, y, scale;
};

class NumberTest : public HalvoranTest {
protected:
    void SetUp() override {
        HalvoranTest::SetUp();
        StartGame();
        SetLookAt(1);
        memset(imgNum, 0, sizeof imgNum);
        memset(imgNumIcon, 0, sizeof imgNumIcon);
        for (int f = 0; f < NUM_FONTS; f++)
            for (int d = 0; d < 10; d++)
                imgNum[10 * f + d] = _IMAGE{10 * f + d, 0, DIGIT_W, DIGIT_H, 0, 1, 1};
        for (int i = 0; i < 4; i++) imgNumIcon[i] = _IMAGE{SIGN_ID + i, 0, kSignW[i], 6, 0, 1, 1};
        imgNumIcon[ICON] = _IMAGE{SIGN_ID + ICON, 0, kIconW, 6, 0, 1, 1};
        imgRect[0] = _IMAGE{RECT_ID, 0, 100, 100, 0, 1, 1};
        EngClearDisplayList();
    }
    // The glyphs drawn so far, in design points.
    std::vector<Glyph> Glyphs() {
        std::vector<Glyph> out;
        for (const EngSprite& s : Sprites())
            out.push_back({(int)s.srcX, s.x, (float)mg.screenH - s.y, s.scaleX});
        return out;
    }
    std::string Ids() {
        std::string s;
        for (const Glyph& g : Glyphs()) {
            if (!s.empty()) s += ' ';
            s += g.id >= SIGN_ID ? "s" + std::to_string(g.id - SIGN_ID) : std::to_string(g.id);
        }
        return s;
    }
};

// ==================================================================== DrawNum
TEST_F(NumberTest, MinusSignSitsTwoLowerAndAdvancesByItsFullWidth) {
    int r = DrawNum(100, 0, -5, 0, 0);
    std::vector<Glyph> g = Glyphs();
    ASSERT_EQ(2u, g.size());
    EXPECT_EQ(SIGN_ID + NUM_SIGN_MINUS, g[0].id);
    EXPECT_FLOAT_EQ(100, g[0].x);
    EXPECT_FLOAT_EQ(2, g[0].y);
    EXPECT_EQ(5, g[1].id);
    EXPECT_FLOAT_EQ(100 + kSignW[NUM_SIGN_MINUS], g[1].x);
    EXPECT_FLOAT_EQ(0, g[1].y);
    EXPECT_EQ(kSignW[NUM_SIGN_MINUS] + DIGIT_W - 1, r);
    EXPECT_EQ(r, GetNumWidth(-5, 0));
}

struct AlignCase {
    int align;
    float firstX;   // of "123" at x 100, each digit advancing 7
    int result;
};

class NumberAlignTest : public NumberTest, public ::testing::WithParamInterface<AlignCase> {};

// Width 21: left starts at x and returns the final offset (the width), centred
// starts at -(21 >> 1) and returns what lies right of x, right ends at x and
// returns the width; only the low four bits choose.
TEST_P(NumberAlignTest, AlignmentPlacesTheFirstGlyphAndChoosesTheResult) {
    const AlignCase& c = GetParam();
    int r = DrawNum(100, 30, 123, 1, c.align);
    EXPECT_EQ("11 12 13", Ids());
    std::vector<Glyph> g = Glyphs();
    for (int i = 0; i < 3; i++) EXPECT_FLOAT_EQ(c.firstX + 7 * i, g[i].x) << i;
    EXPECT_FLOAT_EQ(30, g[0].y);
    EXPECT_EQ(c.result, r);
    EXPECT_FLOAT_EQ((float)(c.firstX - 100 + 21), NumCol);
}

INSTANTIATE_TEST_SUITE_P(Alignments, NumberAlignTest,
                         ::testing::Values(AlignCase{0, 100, 21}, AlignCase{3, 100, 21}, AlignCase{1, 90, 11},
                                           AlignCase{2, 79, 21}, AlignCase{0x12, 79, 21},
                                           AlignCase{0x21, 90, 11}));

// A font outside 0..10 draws with font 0; INT_MIN lays out its eleven characters.
TEST_F(NumberTest, BadFontsAndExtremeValuesStayInsideTheTables) {
    for (int font : {-1, (int)NUM_FONTS, INT_MAX, INT_MIN}) {
        EngClearDisplayList();
        EXPECT_EQ(2 * (DIGIT_W - 1), DrawNum(0, 0, 47, font, 2)) << font;
        EXPECT_EQ("4 7", Ids()) << font;
    }
    EngClearDisplayList();
    int w = kSignW[NUM_SIGN_MINUS] + 10 * (DIGIT_W - 1);
    EXPECT_EQ(w, GetNumWidth(INT_MIN, 3));
    EXPECT_EQ(w, DrawNum(500, 0, INT_MIN, 3, 2));
    EXPECT_EQ("s1 32 31 34 37 34 38 33 36 34 38", Ids());
    EXPECT_FLOAT_EQ(500 - w, Glyphs()[0].x);
}

// Widths read from the sheet are bounded, so a wild picture cannot overflow the sum.
TEST_F(NumberTest, HugeGlyphWidthsDoNotOverflow) {
    imgNum[1].w = INT_MAX;
    imgNum[2].w = -40;
    EXPECT_EQ(10 * 0xFFFE, GetNumWidth(1111111111, 0));
    EXPECT_EQ(-1, GetNumWidth(2, 0));
}

TEST_F(NumberTest, DrawNumExScalesGlyphsAndAdvances) {
    float r = DrawNumEx(50, 10, 12, 0, 2, 2);
    std::vector<Glyph> g = Glyphs();
    ASSERT_EQ(2u, g.size());
    EXPECT_FLOAT_EQ(50 - 28, g[0].x);
    EXPECT_FLOAT_EQ(50 - 14, g[1].x);
    EXPECT_FLOAT_EQ(2, g[0].scale);
    EXPECT_FLOAT_EQ(0, r);

    EngClearDisplayList();
    EXPECT_FLOAT_EQ(14, DrawNumEx(50, 10, 12, 0, 0, 0)) << "scale 0 means 1";
    EXPECT_FLOAT_EQ(1, Glyphs()[0].scale);
}

// ==================================================================== DrawNum00
TEST_F(NumberTest, DrawNum00PadsOneDigitAndDrawsOnlyTwoCharacters) {
    // 7: "07", its width the 7's advance plus the full width of the "0".
    EXPECT_EQ(DIGIT_W - 1 + DIGIT_W, DrawNum00(100, 0, 7, 0, 2, 0));
    EXPECT_EQ("0 7", Ids());
    EXPECT_FLOAT_EQ(100 - (2 * DIGIT_W - 1), Glyphs()[0].x);

    EngClearDisplayList();
    EXPECT_EQ(3 * (DIGIT_W - 1), DrawNum00(100, 0, 123, 0, 2, 0));
    EXPECT_EQ("1 2", Ids());
    EXPECT_FLOAT_EQ(100 - 3 * (DIGIT_W - 1), Glyphs()[0].x);

    EngClearDisplayList();
    EXPECT_EQ(2 * (DIGIT_W - 1), DrawNum00(100, 0, 42, 0, 0, 0));
    EXPECT_EQ("4 2", Ids());
}

// ==================================================================== DrawTimeEx
// 125 seconds: minutes 02, the colon, seconds 05, for every layout type; the
// left-aligned layout puts the colon a point behind the minutes (2 lower in font 3)
// and the seconds 6 points behind them.
TEST_F(NumberTest, DrawTimeExDrawsMinutesColonSeconds) {
    EXPECT_EQ(kSignW[NUM_SIGN_COLON], DrawTimeEx(100, 20, 125, 0, 0, 0));
    EXPECT_EQ("0 2 s3 0 5", Ids());
    std::vector<Glyph> g = Glyphs();
    EXPECT_FLOAT_EQ(100, g[0].x);
    EXPECT_FLOAT_EQ(107, g[1].x);
    EXPECT_FLOAT_EQ(115, g[2].x);
    EXPECT_FLOAT_EQ(20, g[2].y);
    EXPECT_FLOAT_EQ(120, g[3].x);
    EXPECT_FLOAT_EQ(127, g[4].x);

    EngClearDisplayList();
    DrawTimeEx(100, 20, 125, 3, 0, 0);
    EXPECT_FLOAT_EQ(22, Glyphs()[2].y) << "font 3 lowers the colon";

    // Centred: "02" (15 wide, padded) ends at x - 1, "05" starts at x + 1, the colon last.
    EngClearDisplayList();
    EXPECT_EQ(15, DrawTimeEx(100, 20, 125, 0, 1, 0));
    EXPECT_EQ("0 2 0 5 s3", Ids());
    g = Glyphs();
    EXPECT_FLOAT_EQ(84, g[0].x);
    EXPECT_FLOAT_EQ(101, g[2].x);
    EXPECT_FLOAT_EQ(98, g[4].x);
}

// Right-aligned: "05" ends at x; the colon and "02" stand left of its padded width,
// so the colon does not cover the leading 0.
TEST_F(NumberTest, RightAlignedTimeKeepsTheColonOffThePaddedSeconds) {
    EXPECT_EQ(15, DrawTimeEx(100, 20, 125, 0, 2, 0));
    EXPECT_EQ("0 5 s3 0 2", Ids());
    std::vector<Glyph> g = Glyphs();
    EXPECT_FLOAT_EQ(85, g[0].x);
    EXPECT_FLOAT_EQ(81, g[2].x);
    EXPECT_FLOAT_EQ(80 - 15, g[3].x);
    EXPECT_LE(g[2].x + kSignW[NUM_SIGN_COLON], g[0].x);

    EngClearDisplayList();
    EXPECT_EQ(30, DrawTimeEx(100, 20, 125, 0, 2, 2)) << "the width is the scaled one";
    EXPECT_FLOAT_EQ(100 - 30 - 4, Glyphs()[2].x);
}

TEST_F(NumberTest, NegativeTimesShowZero) {
    DrawTimeEx(100, 20, -61, 0, 0, 0);
    EXPECT_EQ("0 0 s3 0 0", Ids());
}

// ==================================================================== DrawNumSlot
struct SlotCase {
    int type, font;
    const char* ids;
    float xs[5];
    float iconY;
    int result;
};

class NumberSlotTest : public NumberTest, public ::testing::WithParamInterface<SlotCase> {};

// 12 and 30 round the 9-wide icon at x 200, y 40.
TEST_P(NumberSlotTest, PairsLayOutRoundTheSeparator) {
    const SlotCase& c = GetParam();
    EXPECT_EQ(c.result, DrawNumSlot(200, 40, 12, 30, ICON, c.font, c.type));
    EXPECT_EQ(c.ids, Ids());
    std::vector<Glyph> g = Glyphs();
    ASSERT_EQ(5u, g.size());
    for (int i = 0; i < 5; i++) EXPECT_FLOAT_EQ(c.xs[i], g[i].x) << i;
    for (const Glyph& k : g) EXPECT_FLOAT_EQ(k.id == SIGN_ID + ICON ? c.iconY : 40, k.y);
}

INSTANTIATE_TEST_SUITE_P(
    Types, NumberSlotTest,
    ::testing::Values(SlotCase{1, 0, "1 2 3 0 s7", {182, 189, 204, 211, 196}, 40, 14},
                      SlotCase{2, 0, "3 0 s7 1 2", {186, 193, 182, 167, 174}, 40, 14},
                      SlotCase{0, 0, "1 2 s7 3 0", {200, 207, 214, 223, 230}, 40, kIconW},
                      SlotCase{0, 3, "31 32 s7 33 30", {200, 207, 214, 223, 230}, 42, kIconW},
                      SlotCase{1, 3, "31 32 33 30 s7", {182, 189, 204, 211, 196}, 40, 14}));

TEST_F(NumberTest, AnIconOutsideTheTableTakesNoRoom) {
    EXPECT_EQ(0, DrawNumSlot(200, 40, 12, 30, 256, 0, 0));
    EXPECT_EQ(0, DrawNumSlot(200, 40, 12, 30, -1, 0, 0));
    EXPECT_EQ("1 2 3 0 1 2 3 0", Ids());
}

// ==================================================================== bars
struct BarCase {
    int set, w, value, max;
    float filled;  // 0: nothing drawn
    EngColor color;
};

class NumberBarTest : public NumberTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(NumberBarTest, GaugeFillsItsShareInTripleOneOfTheSet) {
    const BarCase& c = GetParam();
    DrawUIBar(c.set, 10, 20, c.w, 6, c.value, c.max);
    std::vector<EngSprite> s = Sprites();
    if (c.filled == 0) {
        EXPECT_TRUE(s.empty());
        return;
    }
    ASSERT_EQ(1u, s.size());
    EXPECT_FLOAT_EQ(c.filled / 100, s[0].scaleX);
    EXPECT_FLOAT_EQ(0.06f, s[0].scaleY);
    EXPECT_EQ(c.color.r, s[0].color.r);
    EXPECT_EQ(c.color.g, s[0].color.g);
    EXPECT_EQ(c.color.b, s[0].color.b);
}

INSTANTIATE_TEST_SUITE_P(
    Values, NumberBarTest,
    ::testing::Values(BarCase{0, 100, 30, 0, 100, {203, 89, 26, 255}},     // max 0 counts as 1
                      BarCase{3, 81, 5, 10, 40, {1, 176, 52, 255}},        // truncated; 0 tints as 1
                      BarCase{5, 50, 99, 10, 50, {64, 64, 64, 255}},       // capped at max
                      BarCase{2, 1000, INT_MAX, INT_MAX, 1000, {124, 101, 192, 255}},  // no overflow
                      BarCase{9, 100, 1, 2, 50, {203, 89, 26, 255}},       // unknown set: set 0
                      BarCase{-1, 100, 1, 2, 50, {203, 89, 26, 255}},
                      BarCase{1, 100, -5, 10, 0, {}}));                    // below zero: empty

TEST_F(NumberTest, GaugeColourTableIsTheGamesSixSets) {
    EXPECT_EQ(255, GuageColor[0][0][0]);
    EXPECT_EQ(133, GuageColor[0][3][1]);
    EXPECT_EQ(111, GuageColor[1][3][0]);
    EXPECT_EQ(213, GuageColor[2][2][2]);
    EXPECT_EQ(82, GuageColor[3][3][0]);
    EXPECT_EQ(120, GuageColor[5][3][2]);
}

TEST_F(NumberTest, FillRectRMakesNegativeSizesOne) {
    FillRectR(5, 5, -30, 20);
    FillRectR(5, 5, 30, -1);
    std::vector<EngSprite> s = Sprites();
    ASSERT_EQ(2u, s.size());
    EXPECT_FLOAT_EQ(0.01f, s[0].scaleX);
    EXPECT_FLOAT_EQ(0.2f, s[0].scaleY);
    EXPECT_FLOAT_EQ(0.3f, s[1].scaleX);
    EXPECT_FLOAT_EQ(0.01f, s[1].scaleY);
}

// ==================================================================== DrawSelectMenu
class SelectMenuTest : public NumberTest {
protected:
    void SetUp() override {
        NumberTest::SetUp();
        for (int n : {45, 47, 146, 147}) imgMenu[n] = _IMAGE{n, 0, 20, 20, 0, 1, 1};
    }
    const EngRecord* Find(int id, int* z) {
        int n = 0;
        const EngRecord* r = EngGetDisplayList(&n);
        for (int i = 0; i < n; i++)
            if (r[i].kind == ENG_REC_SPRITE && (int)r[i].sprite.srcX == id) {
                *z = r[i].z;
                return &r[i];
            }
        return nullptr;
    }
    float Y(int id) {
        int z = 0;
        const EngRecord* r = Find(id, &z);
        return r ? (float)mg.screenH - r->sprite.y : -1;
    }
};

// Buttons made before the box are dropped; the box, its buttons and labels sit at
// z 101, its text at 102; the layers are put back, text one above images.
TEST_F(SelectMenuTest, TheBoxOwnsTheButtonsAndTheTopLayers) {
    M_SetImageLayer(7);
    SetTextLayer(3);
    MakeMBtn(0, 0, 50, 50, 40, nullptr, nullptr);
    DrawSelectMenu("Delete all data?", 14);

    int keys = 0;
    for (const MBtnRegion& b : MBtn) {
        if (!b.used) continue;
        keys++;
        EXPECT_TRUE(b.key == 5 || b.key == 6) << b.key;
        EXPECT_EQ(b.key == 5 ? scrCx - 103 : scrCx + 4, b.x);
        EXPECT_EQ(scrCy + 48, b.y);
        EXPECT_EQ(99, b.w);
        EXPECT_EQ(53, b.h);
        EXPECT_EQ(&imgMenu[47], b.image);
    }
    EXPECT_EQ(2, keys);

    int z = 0;
    const EngRecord* box = Find(45, &z);
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(101, z);
    EXPECT_FLOAT_EQ((float)(scrCx - 127), box->sprite.x);
    EXPECT_FLOAT_EQ((float)(scrCy - 120), Y(45));
    ASSERT_NE(nullptr, Find(146, &z));
    EXPECT_EQ(101, z);
    EXPECT_FLOAT_EQ((float)(scrCx - 54), Find(146, &z)->sprite.x);
    EXPECT_FLOAT_EQ((float)(scrCy + 74), Y(146));
    EXPECT_FLOAT_EQ((float)(scrCx + 53), Find(147, &z)->sprite.x);
    EXPECT_FLOAT_EQ((float)(scrCy + 74), Y(147));

    int n = 0;
    const EngRecord* r = EngGetDisplayList(&n);
    int labels = 0;
    for (int i = 0; i < n; i++) {
        if (r[i].kind != ENG_REC_LABEL) continue;
        labels++;
        EXPECT_EQ(102, r[i].z);
        EXPECT_STREQ("Delete all data?", r[i].label.text);
        EXPECT_FLOAT_EQ(200, r[i].label.boxW);
        EXPECT_FLOAT_EQ(116, r[i].label.boxH);
    }
    EXPECT_EQ(1, labels);
    EXPECT_EQ(7, M_GetImageLayer());
    EXPECT_EQ(8, g_TextLayer);
}

// The button under the finger draws its label 4 points lower.
TEST_F(SelectMenuTest, AHeldButtonLowersItsLabel) {
    ClickMBtn = 1;  // the second region made after the drop: key 6
    ClickMBtnKey = 6;
    DrawSelectMenu("?", 14);
    EXPECT_FLOAT_EQ((float)(scrCy + 74), Y(146));
    EXPECT_FLOAT_EQ((float)(scrCy + 78), Y(147));
}

// ==================================================================== callers
// The result panel's rows use font 0 and its total font 1, right-aligned 100
// points right of the centre and centred on their rows.
TEST_F(NumberTest, ResultPanelDrawsItsNumbersWithTheDigitFonts) {
    memset(imgClear, 0, 32 * sizeof(_IMAGE));
    stBattle.goldCollected = 78;
    g_totalScore = 345;
    DrawClear_Result(34, 120);
    std::string ids = Ids();
    EXPECT_NE(std::string::npos, ids.find("7 8")) << ids;
    EXPECT_NE(std::string::npos, ids.find("13 14 15")) << ids;
    for (const Glyph& g : Glyphs()) {
        if (g.id == RECT_ID) continue;
        int row = g.id >= 10 ? 4 : -1;
        if (g.id == 7 || g.id == 8) row = 1;
        if (row >= 0) {
            EXPECT_FLOAT_EQ(34 + 40 + 34 * row - DIGIT_H / 2, g.y) << g.id;
        }
        EXPECT_LT(g.x, scrCx + 100);
        EXPECT_GE(g.x, scrCx + 100 - 3 * (DIGIT_W - 1));
    }
    for (const EngLabel& l : Labels()) {
        EXPECT_STRNE("345", l.text);
        EXPECT_STRNE("78", l.text);
    }
}

// ==================================================================== content
// Every glyph of the eleven fonts and the four signs is in the generated sheet,
// laid out from its top left; a font's ten digits are equally high and wide.
class NumberContentTest : public HalvoranTest {};

TEST_F(NumberContentTest, EveryFontHasTenGlyphsOfOneSize) {
    StartGame();
    memset(imgNum, 0, sizeof imgNum);
    memset(imgNumIcon, 0, sizeof imgNumIcon);
    M_LoadImageAllFromMotFile("play.mot", 0, imgNum);
    M_LoadImageAllFromMotFile("play.mot", 1, imgNumIcon);
    for (int f = 0; f < NUM_FONTS; f++) {
        const _IMAGE& zero = imgNum[numFont[f]];
        for (int d = 0; d < 10; d++) {
            const _IMAGE& g = imgNum[numFont[f] + d];
            EXPECT_NE(0, g.texture) << "font " << f << " digit " << d;
            EXPECT_GT(g.w, 1) << "font " << f << " digit " << d;
            EXPECT_EQ(zero.h, g.h) << "font " << f << " digit " << d;
            EXPECT_EQ(zero.w, g.w) << "font " << f << " digit " << d;
            EXPECT_FLOAT_EQ(0, g.anchorX);
            EXPECT_FLOAT_EQ(1, g.anchorY);
        }
        EXPECT_GT(zero.h, 0) << "font " << f;
    }
    for (int i = 0; i < 4; i++) {
        EXPECT_NE(0, imgNumIcon[i].texture) << "sign " << i;
        EXPECT_GT(imgNumIcon[i].w, 0) << "sign " << i;
        EXPECT_LE(imgNumIcon[i].h, imgNum[numFont[3]].h) << "sign " << i << " fits font 3";
    }
}

}  // namespace
