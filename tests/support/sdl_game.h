// sdl_game.h - the fixture of the tests that run the generated game on the desktop
// backend (sdl_*_test.cpp): a hidden 960 x 640 window whose frame clock steps one
// frame interval per frame like the headless one, the generated package, and a
// writable directory of its own, removed afterwards. RedrawLayer draws the battle
// of the current frame again without advancing it.
// Header only: the common test library does not link SDL.
#ifndef HALVORAN_TESTS_SDL_GAME_H
#define HALVORAN_TESTS_SDL_GAME_H

#include <gtest/gtest.h>

#include <SDL.h>

#include <stdlib.h>

#include <string>

#include "battle/flow.h"
#include "engine/backend.h"
#include "graphics/draw.h"
#include "host/gamestate.h"
#include "host/host.h"

class SdlGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        desktop = *EngSdlBackend();
        desktop.realTime = 0;  // one frame interval per frame, as the headless clock
        ASSERT_EQ(1, EngInit(&desktop, 960, 640, ENG_FLAG_HIDDEN)) << SDL_GetError();
        char tmpl[] = "/tmp/halvoran-sdl-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(tmpl));
        dir = tmpl;
        EngSetWritablePath((dir + "/").c_str());
        EngSetSearchPath("resources-small");
        BeforeStart();
        ASSERT_EQ(1, EngRunApplication(&app));
    }
    virtual void BeforeStart() {}  // the shell's services, set before the game starts
    void TearDown() override {
        EngShutdown();
        std::string cmd = "rm -rf '" + dir + "'";
        if (!dir.empty() && system(cmd.c_str()) != 0) ADD_FAILURE() << "could not remove " << dir;
    }
    AppDelegate app;
    EngBackend desktop;
    std::string dir;
};

// The battle's frame drawn again; with `hud` 0 without the HUD (it is drawn only
// in the play state).
class RedrawLayer : public EngLayer {
public:
    int hud = 1;
    bool init() override {
        initWithColor(pMainLayer->color());
        return true;
    }
    void draw() override {
        removeAllChildren();
        int state = g.gameState;
        if (!hud) g.gameState = GS_PLAYMENU;
        SetLookAt(0);
        RenderGame();
        g.gameState = state;
    }
};

#endif
