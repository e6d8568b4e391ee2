// sdl_hud_test.cpp - the battle HUD of the generated content on the desktop backend
// (a hidden window, the frame clock stepped like the headless one): a defense in
// full swing with every panel up, compared with the same frame drawn without the
// HUD. With HALVORAN_TEST_SHOTS set the shot is kept there as shot_hud.png.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <stdlib.h>

#include <string>

#include "battle/flow.h"
#include "host/screens.h"
#include "progression/shop.h"
#include "support/scenario.h"
#include "support/sdl_game.h"
#include "support/sdl_picture.h"

namespace {

enum { FIRST_DEFENSE = 1, ROW_HEAL = 1, ROW_SPIRIT = 4 };

RedrawLayer noHud;

class SdlHudTest : public SdlGameTest {};

// Each region of the screen's HUD differs from the bare field under it.
TEST_F(SdlHudTest, TheWholeHudShowsOverTheBattle) {
    LoadCommonSheets();
    EnterStage(FIRST_DEFENSE);
    for (int k = 1; k < 5; k++) InsertTroopSlot(k);
    for (int s : {4, 5, 6, 8, 13}) {
        SetPlayerSkillLevel(s, 1);
        InsertSkillSlot(s);
    }
    SetData_ItemInven(ROW_HEAL, 3);
    SetData_ItemInven(ROW_SPIRIT, 2);
    InsertItemSlot(0, ROW_HEAL);
    InsertItemSlot(1, ROW_SPIRIT);
    for (int i = 0; i < 10 && g.gameState != GS_PLAY; i++) EngRunFrame();
    ASSERT_TRUE(RunUntilFight());
    for (int i = 0; i < 60; i++) {
        TapOpenAlarm();
        EngRunFrame();
    }
    ASSERT_EQ(GS_PLAY, g.gameState);
    ASSERT_FALSE(IsAlarm());
    ASSERT_TRUE(pm.champion);
    UpdatePlayerSlots();

    // A moment of the fight: the champion on a free flag spot under Eagle Eyes,
    // spirit half full, life low, a cooldown running, a rush on the way, a coin
    // just picked up.
    Avatar& a = pm.champion->avt;
    for (const Tower& t : stTower)
        if (t.live && t.db.type == TOWER_SPOT && t.builtTower < 0) {
            a.obj.x = t.obj.x;
            a.obj.z = t.obj.z;
            break;
        }
    SetTouchScroll(1);
    EngRunFrame();
    ASSERT_TRUE(pm.standSpot) << "the champion stands on the spot";
    a.mp = a.maxMp / 2;
    a.hp = a.maxHp * 0.3f;
    stBattle.skillCooldown[1] = 2;
    stBattle.stage.rushMode = 2;
    stBattle.rushBannerFrames = 32;
    g.goldDisplay = 24;
    EngRunFrame();
    std::string with = dir + "/hud.png", without = dir + "/no_hud.png";
    ASSERT_EQ(1, EngSaveScreenshot(with.c_str()));
    if (const char* keep = getenv("HALVORAN_TEST_SHOTS")) {
        std::string copy = std::string(keep) + "/shot_hud.png";
        EXPECT_EQ(1, EngSaveScreenshot(copy.c_str()));
    }
    noHud.hud = 0;
    EngRunLayer(&noHud);
    ASSERT_EQ(1, EngRunFrame());
    ASSERT_EQ(1, EngSaveScreenshot(without.c_str()));

    SdlPicture p(with), q(without);
    ASSERT_TRUE(p.img && q.img) << IMG_GetError();
    // Screen rectangles in design points (the window is twice the design size).
    struct Area {
        const char* name;
        int x, y, w, h;
    } areas[] = {
        {"pause button", 2, 2, 38, 38},
        {"champion panel", 64, 4, 80, 24},
        {"spirit bar", scrCx - 52, 10, 104, 16},
        {"wave panel", scrWidth - 143, 4, 140, 26},
        {"item slots", 4, 66, 44, 98},
        {"troop slots", 0, scrHeight - 47, 204, 40},
        {"skill slots", scrCx - 28, scrHeight - 47, 204, 40},
        {"store button", scrCx + 185, scrHeight - 54, 55, 54},
        {"flag button", scrWidth - 55, 36, 50, 50},
        {"minimap", scrCx - swMapW / 20, 38, swMapW / 10, 8},
    };
    for (const Area& r : areas) {
        int changed = 0, total = 0;
        for (int y = r.y * 2; y < (r.y + r.h) * 2; y += 2)
            for (int x = r.x * 2; x < (r.x + r.w) * 2; x += 2) {
                SDL_Color c = p.At(x, y), d = q.At(x, y);
                changed += abs(c.r - d.r) + abs(c.g - d.g) + abs(c.b - d.b) > 40;
                total++;
            }
        EXPECT_GT(changed, total / 4) << r.name;
    }
}

}  // namespace
