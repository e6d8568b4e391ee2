// sdl_menus_test.cpp - the shop and the fortune chest painted by the desktop backend
// on a hidden (offscreen) window over the world map: the shop's list entries and
// tabs stand out of the dimmed map, and the opening chest in its third state shows
// its lock and progress bar above the chest, where the shut chest showed none.
// With HALVORAN_SHOT_DIR set, the pictures are kept there as shot_shop.png and
// shot_chest.png.
#include <stdlib.h>

#include <string>

#include "support/sdl_screen.h"

#include "battle/stage.h"
#include "host/gamestate.h"
#include "host/host.h"
#include "progression/progress.h"
#include "progression/reward.h"
#include "progression/shop.h"
#include "progression/worldmap.h"
#include "resources/save.h"

namespace {

enum { STAGE = 3, CHEST_ROW = 5, BAR_FRAME = 48 };

class SdlMenusTest : public SdlScreenTest {
protected:
    void SetUp() override {
        SdlScreenTest::SetUp();
        InitSave();
        InitGameData();
        for (int s = 0; s < STAGE; s++) SetData_StageClearStar(1, s, 300);
        SetData_StageClearStar(1, STAGE, 1);
        dtm.stageIndex = STAGE;
        SetGameState(GS_WORLDMAP);
        Frames(20);
    }

    static void Press(int key) {
        swKey = key;
        GameKeyPress();
    }

    // Sampled pixels of a box of design points that differ from the other picture's
    // by more than `far` (sum over the channels) from `dimmed` times the other's.
    static double Differing(const SdlPicture& a, const SdlPicture& b, int x0, int y0, int x1, int y1,
                            double dimmed, int far) {
        int n = 0, differ = 0;
        for (int y = y0 * SCALE; y < y1 * SCALE; y += 2)
            for (int x = x0 * SCALE; x < x1 * SCALE; x += 2) {
                SDL_Color p = a.At(x, y), q = b.At(x, y);
                double d = abs(p.r - q.r * dimmed) + abs(p.g - q.g * dimmed) + abs(p.b - q.b * dimmed);
                differ += d > far;
                n++;
            }
        return n ? (double)differ / n : 0;
    }
};

// The shop opens over the map from its button: the map is dimmed, but the list's
// entries (with their icons and prices) and the tabs are drawn over it.
TEST_F(SdlMenusTest, TheShopShowsItsEntriesAndTabsOverTheDimmedMap) {
    ASSERT_EQ(GS_WORLDMAP, g.gameState);
    SdlPicture map(Screenshot("map.png"));
    ASSERT_NE(nullptr, map.img) << IMG_GetError();
    Press(WORLDMAP_SHOP_KEY);
    Frames(2);
    ASSERT_TRUE(stBattle.storeOpen);
    SdlPicture shop(Shot("shot_shop.png"));
    ASSERT_NE(nullptr, shop.img);

    // Against the map at half brightness: the first entries' column and the tabs.
    double list = Differing(shop, map, 190, 44, 440, 176, 0.5, 60);
    EXPECT_GT(list, 0.3) << "entries over the dimmed map";
    double tabs = Differing(shop, map, scrCx + 64, 4, scrCx + 216, 32, 0.5, 60);
    EXPECT_GT(tabs, 0.3) << "the tabs over the title bar";
    // The map left of the list is only dimmed.
    double beside = Differing(shop, map, 0, 60, 40, 170, 0.5, 60);
    EXPECT_LT(beside, 0.1);
}

// The chest opening, shut and then in its third state: above the chest the lock
// turns and the progress bar fills in its black frame.
TEST_F(SdlMenusTest, TheOpeningChestShowsItsLockAndBarAboveTheChest) {
    OpenReward(CHEST_ROW, 1, 1, FORTUNE_TABLE);
    Frames(2);
    ASSERT_EQ(CHEST_CLOSED, g_RandomBoxState);
    SdlPicture shut(Screenshot("chest_shut.png"));
    ASSERT_NE(nullptr, shut.img) << IMG_GetError();

    Press(REWARD_OPEN_CHEST_KEY);
    for (int i = 0; i < 400 && !(g_RandomBoxState == CHEST_UNLOCK && g_RandomBoxFrame >= BAR_FRAME); i++) Frames(1);
    ASSERT_EQ(CHEST_UNLOCK, g_RandomBoxState);
    SdlPicture opening(Shot("shot_chest.png"));
    ASSERT_NE(nullptr, opening.img);

    // The bar's box, 72 above the chest, and the lock on the chest.
    EXPECT_GT(Differing(opening, shut, scrCx - 50, scrCy - 72, scrCx + 50, scrCy - 62, 1, 60), 0.5)
        << "the bar";
    EXPECT_GT(Differing(opening, shut, scrCx - 14, scrCy - 36, scrCx + 14, scrCy - 8, 1, 60), 0.2)
        << "the lock on the chest";
    SDL_Color edge = opening.At((scrCx + 49) * SCALE, (scrCy - 71) * SCALE);
    EXPECT_LT(edge.r + edge.g + edge.b, 60) << "the black frame";
    SDL_Color filled = opening.At((scrCx - 40) * SCALE, (scrCy - 67) * SCALE);
    EXPECT_GT(filled.r, 180) << "the filled part";
    EXPECT_GT(filled.r, filled.b + 80);
}

}  // namespace
