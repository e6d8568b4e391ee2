// dialog_test.cpp - the alarm box, the yes/no dialog, the blind and the menu frames:
// the alarm's quiet frames and touch arming, the dialog's answers and its buttons
// over the world map (whose own keys it swallows), the blind's steps and the
// screen its curtain covers, every page type's side buttons and title, the bottom
// bar, and the generated pictures they are drawn from.
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/test_support.h"

#include "battle/stage.h"
#include "engine/engine.h"
#include "graphics/number.h"
#include "host/bridge.h"
#include "host/gamestate.h"
#include "host/host.h"
#include "host/screens.h"
#include "host/touch.h"
#include "progression/dialog.h"
#include "progression/progress.h"
#include "progression/shop.h"
#include "progression/worldmap.h"
#include "resources/motfile.h"
#include "resources/save.h"

namespace {
int yesCalls, noCalls;
// Each answer closes the dialog itself, which is why IsSelect() is false right after an answer
// key.
void Yes() { yesCalls++; CloseSelect(); }
void No() { noCalls++; CloseSelect(); }

class DialogTest : public HalvoranTest {
protected:
    void SetUp() override {
        HalvoranTest::SetUp();
        StartGame();
        InitAlarm();
        yesCalls = noCalls = 0;
    }

    // The records drawn since the display list was last emptied.
    static std::vector<EngRecord> Records() {
        int n = 0;
        const EngRecord* r = EngGetDisplayList(&n);
        std::vector<EngRecord> out;
        for (int i = 0; i < n; i++) out.push_back(r[i]);
        return out;
    }
    static const EngLabel* FindLabel(const std::vector<EngRecord>& recs, const std::string& text, int* z = nullptr) {
        for (const EngRecord& r : recs)
            if (r.kind == ENG_REC_LABEL && r.label.text && text == r.label.text) {
                if (z) *z = r.z;
                return &r.label;
            }
        return nullptr;
    }
    // The sprites of one picture (by its texture and source corner).
    static std::vector<EngRecord> SpritesOf(const std::vector<EngRecord>& recs, const _IMAGE& img) {
        std::vector<EngRecord> out;
        for (const EngRecord& r : recs)
            if (r.kind == ENG_REC_SPRITE && img.texture && r.sprite.texture == g_Texture[img.texture].engineTexture &&
                r.sprite.srcX == (float)img.x && r.sprite.srcY == (float)img.y)
                out.push_back(r);
        return out;
    }
    static const MBtnRegion* Button(int key) {
        for (const MBtnRegion& b : MBtn)
            if (b.used && b.key == key) return &b;
        return nullptr;
    }
    static int ButtonCount() {
        int n = 0;
        for (const MBtnRegion& b : MBtn) n += b.used;
        return n;
    }
};

// ==================================================================== alarm
TEST_F(DialogTest, AnAlarmKeepsItsFirstTextAndClosesOnlyAfterItsQuietFrames) {
    OpenAlarm("first");
    OpenAlarm("second");
    EXPECT_STREQ("first", Alarm.message);
    Frames(5);
    int z = 0;
    EXPECT_NE(nullptr, FindLabel(Records(), "first", &z)) << "the host draws the open alarm";
    EXPECT_EQ(100, z);
    EXPECT_EQ(nullptr, FindLabel(Records(), "second"));
    Tap(100, 100);
    EXPECT_TRUE(IsAlarm()) << "a touch in the first 16 frames is ignored";
    // A touch that began early and ends late does not close it either.
    TouchDown(100, 100);
    Frames(16);
    TouchUp(100, 100);
    EXPECT_TRUE(IsAlarm());
    Tap(100, 100);
    EXPECT_FALSE(IsAlarm());
    OpenAlarm("second");
    EXPECT_STREQ("second", Alarm.message);
}

// ==================================================================== yes/no dialog
TEST_F(DialogTest, TheDialogTakesEveryKeyAndRunsItsAnswers) {
    OpenSelect("Resurrect?", Yes, No);
    ASSERT_TRUE(IsSelect());
    swKey = 3;
    EXPECT_EQ(1, KeySelect()) << "other keys are swallowed";
    EXPECT_TRUE(IsSelect());
    swKey = SELECT_NO_KEY;
    EXPECT_EQ(1, KeySelect());
    EXPECT_EQ(1, noCalls);
    EXPECT_FALSE(IsSelect());
    swKey = SELECT_YES_KEY;
    EXPECT_EQ(0, KeySelect()) << "closed: the key goes on";
    OpenSelect("Resurrect?", Yes, No);
    EXPECT_EQ(1, KeySelect());
    EXPECT_EQ(1, yesCalls);
    // An answer given no action just closes the dialog.
    OpenSelect("Resurrect?", nullptr, nullptr);
    EXPECT_EQ(1, KeySelect());
    EXPECT_FALSE(IsSelect());
}

int64_t NoClock() { return 0; }

// The world map of a game that cleared the training stage, stage 1 selected.
class DialogMapTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        LoadCommonSheets();
        services.getCurrentTime1970 = NoClock;
        SetShellServices(&services);
        InitSave();
        InitGameData();
        SetData_StageClearStar(1, 0, 250);
        dtm.stageIndex = 1;
        SetGameState(GS_WORLDMAP);
        Frames(12);
        ASSERT_EQ(WORLDMAP_RUN, g.stateStep);
    }
    ShellServices services = {};
};

// The dialog's No and Yes: regions of 40 x 30 and 44 x 30 under the message, their
// pictures over them above everything; while it is open the map's spots, shop and
// title bar take no key, and its own buttons answer it.
TEST_F(DialogMapTest, TheDialogsButtonsStandUnderItsMessageAndTheMapBehindIsDeaf) {
    swKey = WORLDMAP_FORTUNE_KEY;
    GameKeyPress();
    ASSERT_TRUE(IsSelect());
    Frames(1);
    struct Place {
        int key, x, y, w, h, picture, px, py;
    } places[] = {{SELECT_NO_KEY, scrCx - 68, scrCy - 25, 40, 30, 146, scrCx - 48, scrCy},
                  {SELECT_YES_KEY, scrCx + 28, scrCy - 25, 44, 30, 147, scrCx + 50, scrCy}};
    std::vector<EngRecord> recs = Records();
    for (const Place& p : places) {
        SCOPED_TRACE(p.key);
        const MBtnRegion* b = Button(p.key);
        ASSERT_NE(nullptr, b);
        EXPECT_EQ(p.x, b->x);
        EXPECT_EQ(p.y, b->y);
        EXPECT_EQ(p.w, b->w);
        EXPECT_EQ(p.h, b->h);
        std::vector<EngRecord> pics = SpritesOf(recs, imgMenu[p.picture]);
        ASSERT_EQ(1u, pics.size());
        EXPECT_EQ(99, pics[0].z);
        EXPECT_FLOAT_EQ((float)p.px, pics[0].sprite.x);
        EXPECT_FLOAT_EQ((float)(scrHeight - p.py), pics[0].sprite.y);
    }
    int z = 0;
    EXPECT_NE(nullptr, FindLabel(recs, "Get Fortune!!\nValue 50 Gold.", &z));
    EXPECT_EQ(100, z);

    int gold = GetData_TotalGold();
    Tap(g_worldMapScollX + (float)WorldMapSpot[1].x, (float)(8 * WORLDMAP_SLIDE_FRAMES - 17 + WorldMapSpot[1].y));
    Frames(1);
    Tap((float)(scrWidth - 7 - 8 * 6 + 27), (float)(scrHeight - 6 - 8 * 6 + 27));  // the shop button
    Frames(1);
    Tap(20, 19);  // the title bar's back
    Frames(1);
    EXPECT_EQ(1, g.selectStage) << "the spot behind the dialog did nothing";
    EXPECT_FALSE(stBattle.storeOpen);
    EXPECT_EQ(WORLDMAP_RUN, g.stateStep);
    EXPECT_TRUE(IsSelect());

    Tap((float)(scrCx - 48), (float)(scrCy - 10));
    Frames(1);
    EXPECT_FALSE(IsSelect()) << "No closes the fortune dialog";
    EXPECT_EQ(gold, GetData_TotalGold());
    swKey = WORLDMAP_FORTUNE_KEY;
    GameKeyPress();
    Frames(1);
    Tap((float)(scrCx + 50), (float)(scrCy - 10));
    Frames(1);
    EXPECT_STREQ("Insufficient war funds. I should get more funds.", SelMenu.message) << "Yes answered it";
}

// ==================================================================== blind
TEST_F(DialogTest, TheBlindTakesTwelveFramesEachWayAndThenStays) {
    SetBlind(1);
    int calls = 1;
    while (!DrawBlind(0) && calls < 40) calls++;
    EXPECT_EQ(13, calls) << "8 of movement, 4 closed, then done";
    EXPECT_EQ(-4, g_blindFrame);
    EXPECT_FALSE(IsBlindOpen());
    for (int i = 0; i < 3; i++) EXPECT_EQ(1, DrawBlind(0)) << "closed stays closed";
    EXPECT_EQ(-4, g_blindFrame);
    calls = 1;
    while (!DrawBlind(1) && calls < 40) calls++;
    EXPECT_EQ(13, calls);
    EXPECT_EQ(8, g_blindFrame);
    EXPECT_TRUE(IsBlindOpen());
    EXPECT_EQ(1, DrawBlind(1));
    EXPECT_EQ(8, g_blindFrame);
}

// A screen wider than the curtain's 480 points, so that the mirrored copies count.
class DialogWideTest : public DialogTest {
protected:
    void SetUp() override {
        frameW = 1280;
        DialogTest::SetUp();
        LoadCommonSheets();
        M_LoadImageAllFromMotFile("clear.mot", 0, imgClear);
    }
    // The x spans the event sheet's sprites cover in the row through design y.
    std::vector<std::pair<float, float>> Covered(float y) {
        std::vector<std::pair<float, float>> spans;
        int tex = g_Texture[imgEvent[20].texture].engineTexture;
        for (const EngRecord& r : Records()) {
            const EngSprite& s = r.sprite;
            if (r.kind != ENG_REC_SPRITE || s.texture != tex) continue;
            EXPECT_EQ(2, r.z);
            float w = s.srcW * s.scaleX, h = s.srcH * s.scaleY;
            float left = s.x - s.anchorX * w, bottom = s.y - s.anchorY * h;
            float ey = (float)scrHeight - y;
            if (ey > bottom && ey < bottom + h) spans.push_back({left, left + w});
        }
        std::sort(spans.begin(), spans.end());
        std::vector<std::pair<float, float>> merged;
        for (const auto& p : spans) {
            if (!merged.empty() && p.first <= merged.back().second + 0.5f)
                merged.back().second = std::max(merged.back().second, p.second);
            else
                merged.push_back(p);
        }
        return merged;
    }
};

// While it moves the two halves cover the screen from both edges up to their gap
// of 80 points a frame about the centre; closed, the curtain covers it all.
TEST_F(DialogWideTest, TheCurtainCoversAllButItsGap) {
    ASSERT_GT(scrWidth, 480);
    for (int f : {0, 3, 7, -2}) {
        SCOPED_TRACE(f);
        EngClearDisplayList();
        g_blindFrame = f;
        DrawBlind(0);
        for (float y : {(float)scrCy - 80, (float)scrCy + 80}) {
            std::vector<std::pair<float, float>> spans = Covered(y);
            int gap = f > 0 ? 40 * f : 0;
            ASSERT_EQ(gap ? 2u : 1u, spans.size()) << "row " << y;
            EXPECT_LE(spans.front().first, 0.0f);
            EXPECT_GE(spans.back().second, (float)scrWidth);
            if (gap) {
                EXPECT_FLOAT_EQ((float)(scrCx - gap), spans[0].second);
                EXPECT_FLOAT_EQ((float)(scrCx + gap), spans[1].first);
            }
        }
        EXPECT_EQ(1u, SpritesOf(Records(), imgClear[21]).size()) << "the bottom frame under the curtain";
    }
    EngClearDisplayList();
    g_blindFrame = 8;
    DrawBlind(1);
    EXPECT_TRUE(Covered((float)scrCy).empty()) << "open: nothing";
}

// ==================================================================== menu frames
// Every page type's side buttons: 80 x 48 at both ends, by the table of the title
// bar; the world map's start only while the selected stage is open, else the
// locked plate; a type of no page draws the bar alone.
TEST_F(DialogMapTest, EachPageTypeOffersItsSideButtons) {
    SetData_StageClearStar(1, 2, 0);
    struct Case {
        int type, stage, left, right, lockedPlate;
    } cases[] = {
        {MENU_PAGE_SKILLS, 1, TITLE_PREV_KEY, TITLE_NEXT_KEY, 0}, {MENU_PAGE_TROOPS, 1, TITLE_PREV_KEY, TITLE_NEXT_KEY, 0},
        {MENU_PAGE_FLAGS, 1, TITLE_PREV_KEY, TITLE_NEXT_KEY, 0},  {MENU_PAGE_SHOP, 1, TITLE_BACK_KEY, 0, 0},
        {MENU_PAGE_WORLDMAP, 1, TITLE_BACK_KEY, TITLE_START_KEY, 0}, {MENU_PAGE_WORLDMAP, 2, TITLE_BACK_KEY, 0, 1},
        {MENU_PAGE_DAILY, 1, 0, 0, 0}, {MENU_PAGE_FORTUNE, 1, 0, 0, 0}, {4, 1, 0, 0, 0}, {-1, 1, 0, 0, 0}, {99, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("page type " + std::to_string(c.type) + ", stage " + std::to_string(c.stage));
        g.selectStage = c.stage;
        InitMBtn();
        EngClearDisplayList();
        DrawMenuTitle(0, 0, c.type);
        EXPECT_EQ((c.left != 0) + (c.right != 0), ButtonCount());
        if (c.left) {
            const MBtnRegion* b = Button(c.left);
            ASSERT_NE(nullptr, b);
            EXPECT_EQ(0, b->x);
            EXPECT_EQ(0, b->y);
            EXPECT_EQ(TITLE_BUTTON_W, b->w);
            EXPECT_EQ(TITLE_BUTTON_H, b->h);
        }
        if (c.right) {
            const MBtnRegion* b = Button(c.right);
            ASSERT_NE(nullptr, b);
            EXPECT_EQ(scrWidth - TITLE_BUTTON_W, b->x);
            EXPECT_EQ(TITLE_BUTTON_H, b->h);
        }
        std::vector<EngRecord> recs = Records();
        EXPECT_EQ((size_t)c.lockedPlate, SpritesOf(recs, imgMenu[194]).size());
        // The bar: both halves 17 points above y, and their mirrored copies.
        std::vector<EngRecord> left = SpritesOf(recs, imgMenu[43]);
        ASSERT_EQ(2u, left.size());
        EXPECT_FLOAT_EQ((float)(scrCx - 240), left[0].sprite.x);
        EXPECT_FLOAT_EQ((float)(scrHeight + TITLE_BAR_RISE), left[0].sprite.y);
        EXPECT_EQ(2u, SpritesOf(recs, imgMenu[44]).size());
    }
    // The whole bar follows x and y.
    InitMBtn();
    DrawMenuTitle(12, 5, MENU_PAGE_SKILLS);
    ASSERT_NE(nullptr, Button(TITLE_PREV_KEY));
    EXPECT_EQ(12, Button(TITLE_PREV_KEY)->x);
    EXPECT_EQ(5, Button(TITLE_PREV_KEY)->y);
    EXPECT_EQ(12 + scrWidth - TITLE_BUTTON_W, Button(TITLE_NEXT_KEY)->x);
}

// The centred title: the page's emblem with its name over it, or the name alone
// for the daily bonus and the fortune chest, in the title ink, at (centre x, y + 20).
TEST_F(DialogMapTest, EachPageTypeShowsItsTitle) {
    struct Case {
        int type, picture;
        const char* name;
    } cases[] = {{MENU_PAGE_SKILLS, 78, "Skills"},   {MENU_PAGE_TROOPS, 79, "Troops"},
                 {MENU_PAGE_FLAGS, 80, "Flags"},     {MENU_PAGE_SHOP, 81, "Shop"},
                 {MENU_PAGE_WORLDMAP, 169, "World Map"}, {MENU_PAGE_DAILY, 0, "Daily Bonus"},
                 {MENU_PAGE_FORTUNE, 0, "Fortune Chest"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngClearDisplayList();
        DrawMenuTitle(0, 0, c.type);
        std::vector<EngRecord> recs = Records();
        const EngLabel* l = FindLabel(recs, c.name);
        ASSERT_NE(nullptr, l);
        EXPECT_FLOAT_EQ((float)scrCx, l->x);
        EXPECT_FLOAT_EQ((float)(scrHeight - 20), l->y);
        EXPECT_EQ(78, l->color.r);
        EXPECT_EQ(63, l->color.g);
        EXPECT_EQ(30, l->color.b);
        for (int pic : {78, 79, 80, 81, 169}) EXPECT_EQ(pic == c.picture ? 1u : 0u, SpritesOf(recs, imgMenu[pic]).size()) << pic;
    }
}

// The bottom bar: the halves upside down along the bottom edge, the stage plate at
// (x + 240, y + 10) with "Stage %d" of the current stage, the gold ending at x + 402.
TEST_F(DialogMapTest, TheBottomBarShowsTheStageAndTheGold) {
    dtm.stageIndex = 4;
    AddData_TotalGold(1234);
    EngClearDisplayList();
    DrawMenuTail(scrCx - 240, 200);
    std::vector<EngRecord> recs = Records();
    std::vector<EngRecord> plate = SpritesOf(recs, imgMenu[58]);
    ASSERT_EQ(1u, plate.size());
    EXPECT_FLOAT_EQ((float)(scrCx - 240 + 240), plate[0].sprite.x);
    EXPECT_FLOAT_EQ((float)(scrHeight - 210), plate[0].sprite.y);
    ASSERT_NE(nullptr, FindLabel(recs, "Stage 4"));
    // The gold's digits in the number painter's font 5: its last digit ends at x + 402.
    ASSERT_EQ(1234, GetData_TotalGold());
    std::vector<EngRecord> last = SpritesOf(recs, imgNum[numFont[5] + 4]);
    ASSERT_EQ(1u, last.size());
    const EngSprite& d = last[0].sprite;
    EXPECT_NEAR((float)(scrCx - 240 + 402), d.x + (1 - d.anchorX) * d.srcW * d.scaleX, 2.0f)
        << "right-aligned at x + 402 (its last pixel column overlaps)";
    EXPECT_EQ(1u, SpritesOf(recs, imgNum[numFont[5] + 1]).size());
    std::vector<EngRecord> half = SpritesOf(recs, imgMenu[43]);
    ASSERT_FALSE(half.empty());
    EXPECT_TRUE(half[0].sprite.flipY) << "upside down";
    EXPECT_FLOAT_EQ(0.0f, half[0].sprite.y) << "along the bottom edge";
}

// ==================================================================== content
// The generated pictures of the frames, the dialog and the curtain, with the pivot
// their painters place them by: bars, plates and buttons from their top left, the
// titles and the No and Yes marks about their centre, sized for what goes on them.
TEST_F(DialogMapTest, TheFramesPicturesAreGeneratedWithTheirPivots) {
    M_LoadImageAllFromMotFile("clear.mot", 0, imgClear);
    enum Pivot { TOP_LEFT, CENTRE };
    struct Pic {
        const _IMAGE* table;
        int n, w, h;
        Pivot pivot;
        const char* texture;
    } pics[] = {
        {imgMenu, 43, 240, 64, TOP_LEFT, "menu.png"},   {imgMenu, 44, 240, 64, TOP_LEFT, "menu.png"},
        {imgMenu, 47, 99, 53, TOP_LEFT, "menu.png"},    {imgMenu, 58, 0, 0, TOP_LEFT, "menu.png"},
        {imgMenu, 78, 0, 40, CENTRE, "menu.png"},       {imgMenu, 79, 0, 40, CENTRE, "menu.png"},
        {imgMenu, 80, 0, 40, CENTRE, "menu.png"},       {imgMenu, 81, 0, 40, CENTRE, "menu.png"},
        {imgMenu, 169, 0, 40, CENTRE, "menu.png"},      {imgMenu, 146, 40, 30, CENTRE, "menu.png"},
        {imgMenu, 147, 44, 30, CENTRE, "menu.png"},     {imgMenu, 194, 80, 48, TOP_LEFT, "menu.png"},
        {imgMenu, 230, 80, 48, TOP_LEFT, "menu.png"},   {imgClear, 21, 240, 0, TOP_LEFT, "clear.png"},
        {imgClear, 22, 240, 0, TOP_LEFT, "clear.png"},
    };
    std::vector<Pic> all(std::begin(pics), std::end(pics));
    for (int n = 20; n < 24; n++) all.push_back({imgEvent, n, 240, 160, TOP_LEFT, "event.png"});
    for (int n = 24; n < 32; n++) all.push_back({imgEvent, n, 120, 160, TOP_LEFT, "event.png"});
    for (const Pic& p : all) {
        const _IMAGE& img = p.table[p.n];
        SCOPED_TRACE(std::string(p.texture) + " " + std::to_string(p.n));
        ASSERT_NE(0, img.texture) << "missing";
        EXPECT_STREQ(p.texture, g_Texture[img.texture].name);
        if (p.w) {
            EXPECT_EQ(p.w, img.w);
        }
        if (p.h) {
            EXPECT_EQ(p.h, img.h);
        }
        if (p.pivot == CENTRE) {
            EXPECT_FLOAT_EQ(0.5f, img.anchorX);
            EXPECT_FLOAT_EQ(0.5f, img.anchorY);
        } else if (p.table != imgClear) {  // the bottom frame stands on its lower edge
            EXPECT_FLOAT_EQ(0.0f, img.anchorX);
            EXPECT_FLOAT_EQ(1.0f, img.anchorY);
        }
    }
    // Titles fit between the shop's tabs on the narrowest screen; the stage plate
    // holds its text 15 points in.
    for (int pic : {78, 79, 80, 81, 169}) EXPECT_LE(imgMenu[pic].w, 2 * (304 - 240)) << pic;
    EXPECT_GE(imgMenu[58].w, 80);
    EXPECT_GE(imgMenu[58].h, 26);
}
}  // namespace
