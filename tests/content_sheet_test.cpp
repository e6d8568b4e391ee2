// content_sheet_test.cpp - the sheet packer and painter: every picture inside the
// texture, none overlapping another's gutter, the same layout on every run, and a
// gutter that repeats the picture's own edge pixels; and the generated menu and
// battle sheets holding every picture the battle draws from them.
#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/effect.h"
#include "graphics/draw.h"
#include "resources/motfile.h"
#include "support/test_support.h"
#include "writer/sheet.h"

namespace {

struct Rect {
    int x0, y0, x1, y1;          // inclusive-exclusive
};

Rect Cell(const SheetPic& p) {
    return {p.x - SHEET_PAD, p.y - SHEET_PAD, p.x + p.w + SHEET_PAD, p.y + p.h + SHEET_PAD};
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

std::vector<SheetPic> Mixed() {
    std::vector<SheetPic> pics;
    const int sizes[][2] = {{254, 154}, {100, 100}, {1, 1},   {255, 255}, {40, 40},  {254, 154},
                            {12, 200},  {200, 12},  {64, 64}, {64, 64},   {128, 30}, {33, 77}};
    for (const auto& s : sizes) pics.push_back(SheetPic{s[0], s[1], 0, 0});
    return pics;
}

uint32_t Pixel(cairo_surface_t* s, int x, int y) {
    const uint8_t* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    uint32_t v;
    memcpy(&v, row + 4 * x, 4);
    return v;
}

// Picture i: a solid colour of its own, with a differently coloured top-left pixel.
void PaintIndex(cairo_t* cr, int i, void*) {
    cairo_set_source_rgb(cr, (i * 40 % 256) / 255.0, 0.5, 1.0 - i / 20.0);
    cairo_paint(cr);
    cairo_rectangle(cr, 0, 0, 1, 1);
    cairo_set_source_rgb(cr, 1, 1, 0);
    cairo_fill(cr);
}

}  // namespace

TEST(ContentSheet, PackedPicturesStayInsideAndApart) {
    for (int width : {258, 300, 512, 1024}) {
        std::vector<SheetPic> pics = Mixed();
        int h = 0;
        ASSERT_EQ(PackSheet(&pics, width, &h), 1) << width;
        EXPECT_EQ(h % 4, 0);
        for (size_t i = 0; i < pics.size(); i++) {
            Rect c = Cell(pics[i]);
            EXPECT_GE(c.x0, 0);
            EXPECT_GE(c.y0, 0);
            EXPECT_LE(c.x1, width);
            EXPECT_LE(c.y1, h);
            for (size_t j = 0; j < i; j++) EXPECT_FALSE(Overlap(c, Cell(pics[j]))) << i << " and " << j;
        }
        std::vector<SheetPic> again = Mixed();
        int h2 = 0;
        ASSERT_EQ(PackSheet(&again, width, &h2), 1);
        EXPECT_EQ(h2, h);
        for (size_t i = 0; i < pics.size(); i++) {
            EXPECT_EQ(again[i].x, pics[i].x);
            EXPECT_EQ(again[i].y, pics[i].y);
        }
    }
}

TEST(ContentSheet, PackerRefusesPicturesThatCannotBeImages) {
    const int bad[][3] = {{256, 10, 1024}, {10, 256, 1024}, {0, 10, 1024}, {10, -1, 1024}, {255, 10, 256}};
    for (const auto& b : bad) {
        std::vector<SheetPic> pics = {SheetPic{4, 4, 0, 0}, SheetPic{b[0], b[1], 0, 0}};
        int h = 0;
        EXPECT_EQ(PackSheet(&pics, b[2], &h), 0) << b[0] << "x" << b[1] << " in " << b[2];
    }
}

TEST(ContentSheet, PicturesAreDrawnInPlaceWithEdgeGutters) {
    std::vector<SheetPic> pics = Mixed();
    int w = 512, h = 0;
    ASSERT_EQ(PackSheet(&pics, w, &h), 1);
    cairo_surface_t* s = DrawSheet(pics, w, h, PaintIndex, nullptr);
    ASSERT_NE(s, nullptr);
    for (size_t i = 0; i < pics.size(); i++) {
        const SheetPic& p = pics[i];
        uint32_t body = Pixel(s, p.x + p.w - 1, p.y + p.h - 1);
        EXPECT_EQ(Pixel(s, p.x, p.y), 0xFFFFFF00u) << i << ": the marked corner";
        EXPECT_EQ(body >> 24, 0xFFu) << i;
        // Every gutter pixel repeats its nearest picture pixel.
        for (int y = p.y - SHEET_PAD; y < p.y + p.h + SHEET_PAD; y++) {
            for (int x = p.x - SHEET_PAD; x < p.x + p.w + SHEET_PAD; x++) {
                bool inside = x >= p.x && x < p.x + p.w && y >= p.y && y < p.y + p.h;
                if (inside) continue;
                int nx = x < p.x ? p.x : x >= p.x + p.w ? p.x + p.w - 1 : x;
                int ny = y < p.y ? p.y : y >= p.y + p.h ? p.y + p.h - 1 : y;
                ASSERT_EQ(Pixel(s, x, y), Pixel(s, nx, ny)) << i << " at " << x << "," << y;
            }
        }
    }
    // Outside every cell the texture stays transparent.
    std::vector<uint8_t> covered(w * h, 0);
    for (const SheetPic& p : pics) {
        Rect c = Cell(p);
        for (int y = c.y0; y < c.y1; y++)
            for (int x = c.x0; x < c.x1; x++) covered[y * w + x] = 1;
    }
    int stray = 0;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) stray += !covered[y * w + x] && Pixel(s, x, y) != 0;
    EXPECT_EQ(stray, 0);
    cairo_surface_destroy(s);
}

// ==================================================================== the battle's sheets
// The generated menu and battle sheets, loaded as the logo sequence loads them.
class ContentBattleSheets : public HalvoranTest {
protected:
    void SetUp() override {
        HalvoranTest::SetUp();
        InitTextureRegistry();
        pDrawLayer = reinterpret_cast<HostLayer*>(&drawLayerStandIn);
        for (_IMAGE* t : {imgMenu, imgNum, imgNumIcon, imgPlay}) memset(t, 0, IMAGE_TABLE_LEN * sizeof *t);
        memset(imgUICombo, 0, sizeof imgUICombo);
        M_LoadImageAllFromMotFile("menu.mot", 0, imgMenu);
        M_LoadImageAllFromMotFile("play.mot", 0, imgNum);
        M_LoadImageAllFromMotFile("play.mot", 1, imgNumIcon);
        M_LoadImageAllFromMotFile("play.mot", 2, imgPlay);
        M_LoadImageTableFromMotFile("play.mot", 3, imgUICombo, UIFX_COMBO_IMAGES);
    }
    void TearDown() override {
        pDrawLayer = nullptr;
        HalvoranTest::TearDown();
    }

    // How a picture is placed by its painter: anyhow, scaled about its centre, laid
    // out from its top left, or turned about its point at the bottom centre.
    enum Pivot { ANY, CENTRE, TOP_LEFT, POINT };
    struct Use {
        const _IMAGE* table;
        int index;
        Pivot pivot;
        std::string what;
    };
    // Each use is a picture of `texture` with a size and the pivot it is drawn by.
    static void ExpectPictures(const std::vector<Use>& uses, const char* texture) {
        for (const Use& u : uses) {
            const _IMAGE& img = u.table[u.index];
            SCOPED_TRACE(std::to_string(u.index) + " (" + u.what + ")");
            if (img.texture == 0) {
                ADD_FAILURE() << "missing";
                continue;
            }
            EXPECT_STREQ(g_Texture[img.texture].name, texture);
            EXPECT_GT(img.w, 0);
            EXPECT_GT(img.h, 0);
            switch (u.pivot) {
            case ANY:
                break;
            case CENTRE:
                EXPECT_FLOAT_EQ(img.anchorX, 0.5f);
                EXPECT_FLOAT_EQ(img.anchorY, 0.5f);
                break;
            case TOP_LEFT:
                EXPECT_FLOAT_EQ(img.anchorX, 0.0f);
                EXPECT_FLOAT_EQ(img.anchorY, 1.0f);
                break;
            case POINT:  // the bottom centre, within a pixel or two of the edge
                EXPECT_FLOAT_EQ(img.anchorX, 0.5f);
                EXPECT_LE(img.anchorY * img.h, 2.0f);
                break;
            }
        }
    }
    int drawLayerStandIn = 0;
};

// Every picture the battle draws from "menu.mot" group 0 is in the generated sheet;
// those drawn scaled about their point (pulsing, shrunk) are centred on it.
TEST_F(ContentBattleSheets, TheMenuSheetHoldsEveryPictureTheBattleDraws) {
    ExpectPictures({{imgMenu, 4, ANY, "arrow towards the exit"},      {imgMenu, 11, CENTRE, "spirit drop and gain"},
                    {imgMenu, 12, CENTRE, "shield mark"},             {imgMenu, 37, CENTRE, "haste buff"},
                    {imgMenu, 66, ANY, "pointer at the flag button"}, {imgMenu, 69, CENTRE, "attack buff"},
                    {imgMenu, 70, CENTRE, "defence buff"},            {imgMenu, 73, ANY, "enemy stats panel"},
                    {imgMenu, 74, ANY, "life stat icon"},             {imgMenu, 75, ANY, "attack stat icon"},
                    {imgMenu, 76, ANY, "range stat icon"},            {imgMenu, 77, ANY, "speed stat icon"},
                    {imgMenu, 96, CENTRE, "regeneration buff"},       {imgMenu, 103, CENTRE, "flag button"},
                    {imgMenu, 125, ANY, "health drop"}},
                   "menu.png");
}

// Every picture the battle draws from "play.mot" groups 0..3 is in the generated
// sheet, with the pivot its painter places it by: markers and clouds scaled about
// their centre, the finger arrow turned about its point, digits and signs laid out
// from their top left; the ten digits of a font are equally high, so a number's
// glyphs line up.
TEST_F(ContentBattleSheets, TheBattleSheetHoldsEveryPictureTheBattleDraws) {
    std::vector<Use> uses = {
        {imgPlay, 0, CENTRE, "arrow above a marker"},     {imgPlay, 1, CENTRE, "arrow left of a marker"},
        {imgPlay, 2, CENTRE, "arrow right of a marker"},  {imgPlay, 3, CENTRE, "arrow below a marker"},
        {imgPlay, 4, CENTRE, "move-point marker"},        {imgPlay, 5, CENTRE, "target marker"},
        {imgPlay, 6, POINT, "finger-move arrow"},         {imgPlay, 109, CENTRE, "fog cloud"},
        {imgPlay, 126, CENTRE, "exit-lock mark"},         {imgNumIcon, 0, TOP_LEFT, "plus"},
        {imgNumIcon, 1, TOP_LEFT, "minus"},               {imgNumIcon, 2, TOP_LEFT, "slash"},
        {imgNumIcon, 3, TOP_LEFT, "colon"},               {imgUICombo, 8, CENTRE, "hit without damage"},
        {imgUICombo, 10, CENTRE, "guarded hit"},
    };
    const int fonts[] = {2, 3, 4, 9};
    for (int f : fonts)
        for (int d = 0; d < 10; d++)
            uses.push_back({imgNum, 10 * f + d, TOP_LEFT,
                            "digit " + std::to_string(d) + " of font " + std::to_string(f)});
    ExpectPictures(uses, "play.png");
    for (int f : fonts)
        for (int d = 1; d < 10; d++)
            EXPECT_EQ(imgNum[10 * f + d].h, imgNum[10 * f].h) << "digit " << d << " of font " << f;
}
