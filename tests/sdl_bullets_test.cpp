// sdl_bullets_test.cpp - a battle of the generated content on the desktop backend
// (a hidden window, the frame clock stepped like the headless one): an enemy fire
// tower shoots at the champion, and the screenshot shows the ball in flight where
// the same frame drawn again without bullets shows the field.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "battle/bullet.h"
#include "battle/flow.h"
#include "engine/backend.h"
#include "host/screens.h"
#include "support/scenario.h"
#include "support/sdl_game.h"
#include "support/sdl_picture.h"

namespace {

enum { FIRST_DEFENSE = 1, FIRE_TOWER = 23, TOWER_AHEAD = 200, SETTLE_FRAMES = 60 + READY_FRAMES };

RedrawLayer redraw;

// The burning ball glows (additive): near white-yellow over the grass.
int Glowing(SDL_Color c) { return c.r > 220 && c.g > 190 && c.b < c.r; }

class SdlBulletsTest : public SdlGameTest {};

TEST_F(SdlBulletsTest, ABallInFlightShowsOnTheField) {
    LoadCommonSheets();
    EnterStage(FIRST_DEFENSE);
    for (int i = 0; i < SETTLE_FRAMES; i++) {
        TapOpenAlarm();
        EngRunFrame();
    }
    ASSERT_EQ(GS_PLAY, g.gameState);
    ASSERT_FALSE(IsAlarm());
    ASSERT_TRUE(pm.champion);
    const GameObj& c = pm.champion->avt.obj;
    Tower* t = MakeTower(1, FIRE_TOWER, (int)c.x + TOWER_AHEAD, stBattle.laneTop + (int)c.z, 0);
    ASSERT_TRUE(t);
    t->seconds = t->db.interval + 1;

    // Frames until the ball has flown clear of the tower.
    Bullet* ball = nullptr;
    for (int f = 0; f < 30; f++) {
        EngRunFrame();
        for (Bullet& b : stBullet)
            if (b.live && b.launched && b.age >= 10) ball = &b;
        if (ball) break;
    }
    ASSERT_TRUE(ball) << "the tower fired and the ball flies";
    float scale = 960.0f / (float)scrWidth * GetZoom();
    int bx = (int)((ball->obj.x - (float)GetCamX()) * scale);
    int by = (int)((ball->obj.y + ball->obj.z - (float)GetCamY()) * scale);
    ASSERT_GT(bx, 20);
    ASSERT_LT(bx, 940);
    ASSERT_GT(by, 20);
    ASSERT_LT(by, 620);
    std::string withBall = dir + "/bullets.png", without = dir + "/no_bullets.png";
    ASSERT_EQ(1, EngSaveScreenshot(withBall.c_str()));
    if (const char* keep = getenv("HALVORAN_TEST_SHOTS")) {
        std::string copy = std::string(keep) + "/shot_bullets.png";
        EXPECT_EQ(1, EngSaveScreenshot(copy.c_str()));
    }

    // The same frame again, the bullet pool cleared.
    InitBulletAll();
    EngRunLayer(&redraw);
    ASSERT_EQ(1, EngRunFrame());
    ASSERT_EQ(1, EngSaveScreenshot(without.c_str()));

    SdlPicture a(withBall), b(without);
    ASSERT_TRUE(a.img && b.img) << IMG_GetError();
    int glow = 0, glowBefore = 0, changed = 0;
    for (int y = by - 14; y <= by + 14; y++)
        for (int x = bx - 20; x <= bx + 20; x++) {
            SDL_Color p = a.At(x, y), q = b.At(x, y);
            glow += Glowing(p);
            glowBefore += Glowing(q);
            changed += abs(p.r - q.r) + abs(p.g - q.g) + abs(p.b - q.b) > 60;
        }
    EXPECT_GT(glow, 40) << "the burning ball at " << bx << "," << by;
    EXPECT_LT(glowBefore, glow / 4) << "the field there without it";
    EXPECT_GT(changed, 80);
    // Away from the ball the two frames agree.
    int far = 0;
    for (int x = 0; x < 960; x += 8) {
        SDL_Color p = a.At(x, 20), q = b.At(x, 20);
        far += abs(p.r - q.r) + abs(p.g - q.g) + abs(p.b - q.b) > 60;
    }
    EXPECT_LT(far, 10);
}

}  // namespace
