// content_sheet_test.cpp - the sheet packer and painter: every picture inside the
// texture, none overlapping another's gutter, the same layout on every run, and a
// gutter that repeats the picture's own edge pixels; the generated menu and
// battle sheets holding every picture the battle draws from them; and the world
// map, the icon sheet and the menus' pictures and texts.
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "actors/tables.h"
#include "battle/effect.h"
#include "battle/item.h"
#include "engine/engine.h"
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

// ==================================================================== the world map and the menus
// The item rows that have an icon: every row of the item table but the empty ones.
std::vector<int> IconItemRows() {
    std::vector<int> rows;
    for (int row = 0; row < ITEM_ROWS; row++)
        if (g_dbItem[row].icon > 0) rows.push_back(row);
    return rows;
}

class ContentMenuSheets : public ContentBattleSheets {
protected:
    void SetUp() override {
        ContentBattleSheets::SetUp();
        for (_IMAGE* t : {imgWorld, imgEnemyIcon, imgItemIcon, imgClear}) memset(t, 0, IMAGE_TABLE_LEN * sizeof *t);
        M_LoadImageAllFromMotFile("worldmap_00.mot", 0, imgWorld);
        M_LoadImageAllFromMotFile("iconui.mot", 0, imgEnemyIcon);
        M_LoadImageAllFromMotFile("iconui.mot", 1, imgItemIcon);
        M_LoadImageAllFromMotFile("clear.mot", 0, imgClear);
    }
    static cairo_surface_t* Texture(const char* png) {
        char path[ENG_PATH_MAX];
        if (!EngFullPathForFile(png, path, sizeof path)) return nullptr;
        cairo_surface_t* s = cairo_image_surface_create_from_png(path);
        if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(s);
            return nullptr;
        }
        return s;
    }
    // The mean difference of n pixel pairs, from (x0, y0) and (x1, y1) on in steps
    // of (dx, dy), per channel.
    static double LineDiff(cairo_surface_t* s, int x0, int y0, int x1, int y1, int dx, int dy, int n) {
        double sum = 0;
        for (int k = 0; k < n; k++) {
            uint32_t a = Pixel(s, x0 + k * dx, y0 + k * dy), b = Pixel(s, x1 + k * dx, y1 + k * dy);
            for (int c = 0; c < 32; c += 8) sum += abs((int)((a >> c) & 255) - (int)((b >> c) & 255));
        }
        return sum / (4.0 * n);
    }
};

// The map is 8 tiles of 255 x 160 laid out 4 across and 2 down from their top left,
// and where two tiles meet the picture runs on (one drawing, cut).
TEST_F(ContentMenuSheets, TheWorldMapIsEightTilesThatJoinWithoutSeams) {
    std::vector<Use> tiles;
    for (int i = 0; i < 8; i++) tiles.push_back({imgWorld, i, TOP_LEFT, "tile " + std::to_string(i)});
    ExpectPictures(tiles, "worldmap_00.png");
    EXPECT_EQ(imgWorld[8].texture, 0);
    for (int i = 0; i < 8; i++) {
        EXPECT_EQ(imgWorld[i].w, 255) << i;
        EXPECT_EQ(imgWorld[i].h, 160) << i;
    }
    cairo_surface_t* s = Texture("worldmap_00.png");
    ASSERT_NE(s, nullptr);
    auto tile = [](int column, int row) -> const _IMAGE& { return imgWorld[2 * column + row]; };
    // The mean step across a seam against the mean step of the three pixel lines
    // on either side of it. An edge of the landscape that happens to fall on the
    // seam may double it; a tile cut from the wrong place or painted apart (a
    // drawing that comes out differently each time) jumps far more, all along.
    auto expectSmooth = [&](const _IMAGE& a, const _IMAGE& b, int acrossX, const std::string& where) {
        int n = acrossX ? a.h : a.w, dx = acrossX ? 0 : 1, dy = acrossX ? 1 : 0;
        int ax = acrossX ? a.x + a.w - 1 : a.x, ay = acrossX ? a.y : a.y + a.h - 1;
        double seam = LineDiff(s, ax, ay, b.x, b.y, dx, dy, n), beside = 0;
        for (int k = 1; k <= 3; k++) {
            beside += LineDiff(s, ax - k * dy, ay - k * dx, ax - (k - 1) * dy, ay - (k - 1) * dx, dx, dy, n);
            beside += LineDiff(s, b.x + (k - 1) * dy, b.y + (k - 1) * dx, b.x + k * dy, b.y + k * dx, dx, dy, n);
        }
        EXPECT_LE(seam, 2.5 * beside / 6 + 2.0) << where;
    };
    for (int row = 0; row < 2; row++)
        for (int c = 0; c + 1 < 4; c++)
            expectSmooth(tile(c, row), tile(c + 1, row), 1,
                         "columns " + std::to_string(c) + " and " + std::to_string(c + 1) + ", row " + std::to_string(row));
    for (int c = 0; c < 4; c++) expectSmooth(tile(c, 0), tile(c, 1), 0, "rows of column " + std::to_string(c));
    cairo_surface_destroy(s);
}

// Every enemy row's icon index is distinct and names a portrait in iconui group 0,
// centred (the stage bar scales it); no two kinds share the same picture, so each
// was painted from its own figure and colouring.
TEST_F(ContentMenuSheets, TheIconSheetHasAPortraitForEveryEnemyRow) {
    InitHeroInfo();
    cairo_surface_t* s = Texture("iconui.png");
    ASSERT_NE(s, nullptr);
    std::set<int> icons;
    std::vector<Use> uses;
    for (int kind = 0; kind < 39; kind++) {
        int icon = GetEnemyIcon(kind);
        ASSERT_GE(icon, 0) << kind;
        ASSERT_LT(icon, IMAGE_TABLE_LEN) << kind;
        EXPECT_TRUE(icons.insert(icon).second) << "kind " << kind << " shares icon " << icon;
        uses.push_back({imgEnemyIcon, icon, CENTRE, "portrait of kind " + std::to_string(kind)});
    }
    ExpectPictures(uses, "iconui.png");
    for (auto a = icons.begin(); a != icons.end(); ++a) {
        for (auto b = icons.begin(); b != a; ++b) {
            const _IMAGE& p = imgEnemyIcon[*a];
            const _IMAGE& q = imgEnemyIcon[*b];
            if (p.w != q.w || p.h != q.h) continue;
            EXPECT_GT(LineDiff(s, p.x, p.y + p.h / 2, q.x, q.y + q.h / 2, 1, 0, p.w) +
                          LineDiff(s, p.x + p.w / 2, p.y, q.x + q.w / 2, q.y, 0, 1, p.h),
                      0.5)
                << "icons " << *a << " and " << *b << " look the same";
        }
    }
    cairo_surface_destroy(s);
}

// Every icon of the item table is in the menu sheet, centred (drawn scaled), and
// fits a 40 x 40 slot; the icon sheet repeats it by item row; the world map's,
// shop's, reward's and daily bonus's pictures are there with the pivot they are
// placed by.
TEST_F(ContentMenuSheets, TheMenuSheetHoldsEveryItemIconAndMenuPicture) {
    std::vector<Use> uses;
    for (int row : IconItemRows()) {
        int icon = g_dbItem[row].icon;
        uses.push_back({imgMenu, icon, CENTRE, "icon of item row " + std::to_string(row)});
        EXPECT_LE(imgMenu[icon].w, 40) << row;
        EXPECT_LE(imgMenu[icon].h, 40) << row;
    }
    ExpectPictures(uses, "menu.png");
    uses.clear();
    for (int row : IconItemRows())
        uses.push_back({imgItemIcon, row, CENTRE, "item icon sheet, row " + std::to_string(row)});
    ExpectPictures(uses, "iconui.png");
    ExpectPictures({{imgMenu, 2, CENTRE, "champion battle marker"}, {imgMenu, 3, CENTRE, "attack battle marker"},
                    {imgMenu, 13, CENTRE, "spot base"},             {imgMenu, 14, ANY, "open stage's flag"},
                    {imgMenu, 16, CENTRE, "locked spot"},           {imgMenu, 152, CENTRE, "cleared defense"},
                    {imgMenu, 153, CENTRE, "cleared champion"},     {imgMenu, 154, CENTRE, "cleared attack"},
                    {imgMenu, 155, CENTRE, "cleared endless, glow in front"},
                    {imgMenu, 156, CENTRE, "glow behind, mirrored"}, {imgMenu, 66, ANY, "arrow over the stage"},
                    {imgMenu, 107, CENTRE, "enemy icon frame"},     {imgMenu, 45, TOP_LEFT, "yes/no box, enemy panel"},
                    {imgMenu, 158, TOP_LEFT, "enemy panel rule"},   {imgMenu, 22, TOP_LEFT, "info panel half"},
                    {imgMenu, 119, TOP_LEFT, "disabled button"},    {imgMenu, 165, TOP_LEFT, "shop button"},
                    {imgMenu, 168, TOP_LEFT, "item slot frame"},    {imgMenu, 134, ANY, "revival countdown"},
                    {imgMenu, 135, ANY, "revival countdown"},       {imgMenu, 8, CENTRE, "daily bonus entry"},
                    {imgMenu, 196, CENTRE, "viewed daily bonus entry"}, {imgMenu, 35, CENTRE, "today's highlight"},
                    {imgMenu, 218, CENTRE, "claimed mark"}},
                   "menu.png");
    // The skills and troops pages, their dialogs and the shop's cards and tabs.
    ExpectPictures({{imgMenu, 60, CENTRE, "level-up label"},        {imgMenu, 61, CENTRE, "learn label"},
                    {imgMenu, 62, TOP_LEFT, "level-limit button"},  {imgMenu, 132, CENTRE, "purchase mark"},
                    {imgMenu, 133, CENTRE, "lock"},                 {imgMenu, 144, TOP_LEFT, "spirit stat icon"},
                    {imgMenu, 160, TOP_LEFT, "command stat icon"},  {imgMenu, 202, CENTRE, "closed link"},
                    {imgMenu, 203, CENTRE, "open link"},            {imgMenu, 205, CENTRE, "selection frame"},
                    {imgMenu, 206, CENTRE, "level badge"},          {imgMenu, 207, CENTRE, "remove mark"},
                    {imgMenu, 209, TOP_LEFT, "close button"},       {imgMenu, 211, TOP_LEFT, "shop tab"},
                    {imgMenu, 212, TOP_LEFT, "shop card"},          {imgMenu, 213, TOP_LEFT, "lit shop card"},
                    {imgMenu, 214, TOP_LEFT, "slot hint"},          {imgMenu, 220, TOP_LEFT, "info panel"},
                    {imgMenu, 221, TOP_LEFT, "grid backdrop"},      {imgMenu, 222, TOP_LEFT, "champion button"}},
                   "menu.png");
    ExpectPictures({{imgPlay, 124, ANY, "fortune chest front"}, {imgPlay, 125, ANY, "chest body"},
                    {imgPlay, 126, CENTRE, "chest lid"},         {imgPlay, 127, CENTRE, "world-map chest"},
                    {imgPlay, 128, CENTRE, "its turning halo"}},
                   "play.png");
    ExpectPictures({{imgClear, 33, TOP_LEFT, "prize banner, left"}, {imgClear, 34, TOP_LEFT, "prize banner, right"},
                    {imgClear, 35, ANY, "prize ray"}},
                   "clear.png");
    // The open stage's flag stands on its pole's foot; the front goes over the body.
    EXPECT_LE(imgMenu[14].anchorY * imgMenu[14].h, 2.0f);
    EXPECT_EQ(imgPlay[124].w, imgPlay[125].w);
    EXPECT_FLOAT_EQ(imgPlay[124].anchorY, imgPlay[125].anchorY);
    // Panels and frames large enough for what is laid out on them: the info panel
    // of two halves 480 across, the three slots at (8 + 41 i, 7), the enemy panel's
    // picture and text at 162..166 below its top.
    EXPECT_EQ(imgMenu[22].w, 240);
    EXPECT_GE(imgMenu[168].w, 8 + 41 * 2 + 40);
    EXPECT_GE(imgMenu[168].h, 7 + 40);
    EXPECT_GE(imgMenu[45].w, 254);
    EXPECT_GE(imgMenu[45].h, 230);
    EXPECT_GE(imgMenu[165].w, 55);
}

// Every text key of the items, the shop, the world map, the daily bonus and the
// fortune chest has an English text, and the design file keeps to what the
// strings loader reads: KEY<TAB>TEXT, no double quote.
TEST(ContentStrings, EveryMenuKeyHasAnEnglishText) {
    std::ifstream in(std::string(HALVORAN_CONTENT_DIR) + "/data/strings_en.txt");
    ASSERT_TRUE(in.good());
    std::set<std::string> keys;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        size_t tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        EXPECT_EQ(line.find('"'), std::string::npos) << line;
        keys.insert(line.substr(0, tab));
    }
    std::vector<std::string> wanted = {"All", "Potions", "Troops", "Can be used from stage %d", "Stage %d",
                                       "Last Floor: %d", "High Score: 0", "High Score: %d",
                                       "Get Fortune!!\\nValue 50 Gold.", "Daily Bonus", "Fortune Chest",
                                       "Insufficient war funds. I should get more funds.", "Call Hero %s."};
    for (int row : IconItemRows()) wanted.push_back(g_dbItem[row].info);
    for (const std::string& k : wanted) EXPECT_EQ(keys.count(k), 1u) << "\"" << k << "\" has no text";
}
