// sdl_backend_test.cpp - the desktop backend draws what the display list says: a
// frame is presented on a hidden (offscreen) window, read back as a screenshot and
// probed at known pixels; window input is pushed as SDL events and read as touches.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <stdlib.h>
#include <unistd.h>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/sdl/backend_sdl.h"

namespace {

struct Rgb {
    int r, g, b;
};

// A layer that keeps the touches it receives.
struct TouchLog : EngLayer {
    struct Entry {
        int type;
        std::vector<EngTouch> touches;
    };
    std::vector<Entry> log;
    void Add(int type, const EngTouch* t, int n) { log.push_back({type, std::vector<EngTouch>(t, t + n)}); }
    void onTouchesBegan(const EngTouch* t, int n) override { Add(ENG_IN_TOUCH_BEGAN, t, n); }
    void onTouchesMoved(const EngTouch* t, int n) override { Add(ENG_IN_TOUCH_MOVED, t, n); }
    void onTouchesEnded(const EngTouch* t, int n) override { Add(ENG_IN_TOUCH_ENDED, t, n); }
};

class SdlBackendTest : public ::testing::Test {
protected:
    // The atlas: a 16 x 8 picture. Left 8 x 8 cell in quadrants: top-left red,
    // top-right green, bottom-left blue, bottom-right white. Right cell: white.
    void SetUp() override {
        ASSERT_EQ(1, EngInit(EngSdlBackend(), 64, 64, ENG_FLAG_HIDDEN)) << SDL_GetError();
        char tmpl[] = "/tmp/halvoran-sdl-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(tmpl));
        dir = tmpl;
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(nullptr, s);
        for (int y = 0; y < 8; y++)
            for (int x = 0; x < 16; x++) {
                Uint32 c = 0xFFFFFFFFu;
                if (x < 4 && y < 4) c = SDL_MapRGBA(s->format, 255, 0, 0, 255);
                else if (x < 8 && y < 4) c = SDL_MapRGBA(s->format, 0, 255, 0, 255);
                else if (x < 4) c = SDL_MapRGBA(s->format, 0, 0, 255, 255);
                ((Uint32*)((Uint8*)s->pixels + y * s->pitch))[x] = c;
            }
        ASSERT_EQ(0, IMG_SavePNG(s, (dir + "/atlas.png").c_str()));
        SDL_FreeSurface(s);
        FILE* f = fopen((dir + "/broken.png").c_str(), "wb");
        ASSERT_NE(nullptr, f);
        fputs("\x89PNG\r\n\x1a\n not really", f);
        fclose(f);
        // Labels find the generated package's fonts in this package too.
        EngSetSearchPath("resources-small");
        std::string fonts = std::string(EngGetResourceRoot()) + "/resources-small/fonts";
        char* real = realpath(fonts.c_str(), nullptr);
        ASSERT_NE(nullptr, real) << fonts;
        ASSERT_EQ(0, symlink(real, (dir + "/fonts").c_str()));
        free(real);
        EngSetResourceRoot(dir.c_str());
        EngSetSearchPath("");
        tex = EngLoadTexture("atlas.png");
        ASSERT_GT(tex, 0);
        EngSetTextureParams(tex, 0, 1);
    }

    void TearDown() override {
        if (shot) SDL_FreeSurface(shot);
        shot = nullptr;
        EngShutdown();
        std::string cmd = "rm -rf '" + dir + "'";
        if (!dir.empty() && system(cmd.c_str()) != 0) ADD_FAILURE() << "could not remove " << dir;
    }

    // A sprite of one 8 x 8 cell (0 quadrants, 1 white), anchored at its bottom-left.
    EngSprite* Cell(int cell, float x, float y, int z = 0) {
        EngSprite* s = EngAddSprite(z);
        s->texture = tex;
        s->srcX = cell * 8.0f;
        s->srcW = s->srcH = 8;
        s->x = x;
        s->y = y;
        s->scaleX = s->scaleY = 1;
        s->opacity = 255;
        s->color = EngColor{255, 255, 255, 255};
        return s;
    }

    // Presents the records added so far and reads the frame back.
    void Present() {
        ASSERT_EQ(1, EngRunFrame());
        std::string path = dir + "/shot.png";
        ASSERT_EQ(1, EngSaveScreenshot(path.c_str()));
        SDL_Surface* raw = IMG_Load(path.c_str());
        ASSERT_NE(nullptr, raw);
        if (shot) SDL_FreeSurface(shot);
        shot = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        ASSERT_NE(nullptr, shot);
        EngClearDisplayList();
    }

    Rgb At(int x, int y) {
        Uint8 r = 0, g = 0, b = 0, a = 0;
        SDL_GetRGBA(((Uint32*)((Uint8*)shot->pixels + y * shot->pitch))[x], shot->format, &r, &g, &b, &a);
        return Rgb{r, g, b};
    }

    void ExpectAt(int x, int y, Rgb want, int tolerance = 0) {
        Rgb got = At(x, y);
        EXPECT_NEAR(got.r, want.r, tolerance) << "at " << x << "," << y;
        EXPECT_NEAR(got.g, want.g, tolerance) << "at " << x << "," << y;
        EXPECT_NEAR(got.b, want.b, tolerance) << "at " << x << "," << y;
    }

    int BrightPixels(int x0, int x1) {
        int n = 0;
        for (int y = 0; y < shot->h; y++)
            for (int x = x0; x < x1; x++) n += At(x, y).r > 128;
        return n;
    }

    std::string dir;
    int tex = 0;
    SDL_Surface* shot = nullptr;
};

const Rgb kRed = {255, 0, 0}, kGreen = {0, 255, 0}, kBlue = {0, 0, 255}, kWhite = {255, 255, 255},
          kBlack = {0, 0, 0}, kYellow = {255, 255, 0};

// Engine (x, y) is the anchor, y up: a cell anchored bottom-left at (8, 8) covers
// window columns 8..15 and rows 48..55.
TEST_F(SdlBackendTest, PlacementFlipsRotationAndZOrder) {
    EXPECT_STRNE("", EngSdlRendererName());
    EXPECT_EQ(0, EngLoadTexture("broken.png"));  // a damaged picture loads as nothing

    Cell(0, 8, 8);
    Cell(0, 24, 8)->flipX = 1;
    Cell(0, 40, 8)->flipY = 1;
    EngSprite* turned = Cell(0, 48, 48);
    turned->anchorX = turned->anchorY = 0.5f;
    turned->rotation = 90;  // clockwise on screen about the centre
    // Higher z is drawn above whatever the call order.
    Cell(1, 8, 32, 1)->color = EngColor{0, 0, 255, 255};
    Cell(1, 10, 34, 0)->color = EngColor{255, 0, 0, 255};
    Present();

    struct Probe {
        int x, y;
        Rgb want;
    } probes[] = {
        {9, 49, kRed},    {13, 49, kGreen}, {9, 53, kBlue},   {13, 53, kWhite},  // as drawn
        {25, 49, kGreen}, {29, 49, kRed},   {25, 53, kWhite}, {29, 53, kBlue},   // flipX
        {41, 49, kBlue},  {45, 49, kWhite}, {41, 53, kRed},   {45, 53, kGreen},  // flipY
        {50, 14, kRed},   {46, 14, kBlue},  {50, 18, kGreen}, {46, 18, kWhite},  // turned
        {12, 26, kBlue},  {16, 26, kRed},                                         // z-order
        {2, 2, kBlack},
    };
    for (const Probe& p : probes) ExpectAt(p.x, p.y, p.want);
}

TEST_F(SdlBackendTest, TintOpacityAndAdditiveBlending) {
    Cell(1, 0, 0)->color = EngColor{255, 0, 0, 255};
    Cell(1, 16, 0)->opacity = 128;
    Cell(1, 32, 0)->opacity = 0;
    Cell(1, 48, 0)->color = EngColor{255, 0, 0, 255};
    EngSprite* add = Cell(1, 48, 0);
    add->color = EngColor{0, 255, 0, 255};
    add->additive = 1;
    Cell(1, 0, 16)->color = EngColor{255, 0, 0, 255};
    Cell(1, 0, 16)->color = EngColor{0, 255, 0, 255};  // plain blending covers it
    Present();

    ExpectAt(4, 60, kRed);
    ExpectAt(20, 60, {128, 128, 128}, 2);
    ExpectAt(36, 60, kBlack);
    ExpectAt(52, 60, kYellow);
    ExpectAt(4, 44, kGreen);
}

// Design 32 x 16 shown in a 64 x 64 window: scale 2, letterbox 16 pixels high.
TEST_F(SdlBackendTest, ViewScaleAndLetterbox) {
    EngSetDesignResolution(32, 16, ENG_POLICY_SHOW_ALL);
    Cell(1, 0, 0);
    EngSprite* wide = Cell(1, 16, 8);
    wide->scaleX = 2;
    wide->scaleY = 0.5f;
    Present();

    ExpectAt(1, 46, kWhite);
    ExpectAt(15, 33, kWhite);
    ExpectAt(17, 46, kBlack);
    ExpectAt(1, 50, kBlack);   // below the design area
    // 16 x 4 design points with their bottom-left at (16, 8): columns 32..63, rows 24..31.
    ExpectAt(33, 25, kWhite);
    ExpectAt(62, 30, kWhite);
    ExpectAt(33, 23, kBlack);
    ExpectAt(33, 32, kBlack);
}

TEST_F(SdlBackendTest, LabelsClipAndReuseTheirTexture) {
    auto label = [](int clip) {
        EngLabel* l = EngAddLabel(0);
        l->text = EngPushText("HHHHHH");
        l->font = "NoSuchFont";  // drawn with the package's default font
        l->size = 16;
        l->x = l->y = 32;
        l->hAlign = ENG_HALIGN_CENTER;
        l->vAlign = ENG_VALIGN_CENTER;
        l->color = EngColor{255, 255, 255, 255};
        l->clip = clip;
        l->clipX = 0;
        l->clipY = 0;
        l->clipW = 32;
        l->clipH = 64;
    };
    label(0);
    Present();
    EXPECT_GT(BrightPixels(0, 32), 10);
    EXPECT_GT(BrightPixels(32, 64), 10);

    label(1);
    Present();
    EXPECT_GT(BrightPixels(0, 32), 10);
    EXPECT_EQ(0, BrightPixels(32, 64));

    long rendered = 0, reused = 0;
    EngSdlTextStats(&rendered, &reused);
    EXPECT_EQ(1, rendered);  // the same text, font, size and box is rendered once
    EXPECT_GE(reused, 1);
}

// Window pixels become design points (here scale 2, 16 pixels of letterbox on top);
// the wheel is a two-finger pinch that a mouse press ends.
TEST_F(SdlBackendTest, MouseAndWheelArriveAsTouches) {
    EngSetDesignResolution(32, 16, ENG_POLICY_SHOW_ALL);
    TouchLog layer;
    layer.setTouchEnabled(1);
    EngRunLayer(&layer);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

    SDL_Event e = {};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 20;
    e.button.y = 30;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 24;
    e.motion.y = 30;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 24;
    e.button.y = 34;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = 3;
    e.wheel.mouseX = 8;
    e.wheel.mouseY = 20;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 8;
    e.button.y = 20;
    SDL_PushEvent(&e);
    EngRunFrame();

    struct Want {
        int type, count;
        float x, y, x2;  // first touch; second touch's x when count is 2
    } want[] = {
        {ENG_IN_TOUCH_BEGAN, 1, 10, 7, 0},
        {ENG_IN_TOUCH_MOVED, 1, 12, 7, 0},
        {ENG_IN_TOUCH_ENDED, 1, 12, 9, 0},
        {ENG_IN_TOUCH_BEGAN, 2, 4, 2, 4 + ENG_PINCH_START},
        {ENG_IN_TOUCH_MOVED, 2, 4, 2, 4 + ENG_PINCH_START + ENG_PINCH_STEP},
        {ENG_IN_TOUCH_MOVED, 2, 4, 2, 4 + ENG_PINCH_START + 2 * ENG_PINCH_STEP},
        {ENG_IN_TOUCH_MOVED, 2, 4, 2, 4 + ENG_PINCH_START + 3 * ENG_PINCH_STEP},
        {ENG_IN_TOUCH_ENDED, 2, 4, 2, 4 + ENG_PINCH_START + 3 * ENG_PINCH_STEP},
        {ENG_IN_TOUCH_BEGAN, 1, 4, 2, 0},
    };
    ASSERT_EQ(sizeof want / sizeof want[0], layer.log.size());
    for (size_t i = 0; i < layer.log.size(); i++) {
        const TouchLog::Entry& got = layer.log[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(want[i].type, got.type);
        ASSERT_EQ(want[i].count, (int)got.touches.size());
        EXPECT_FLOAT_EQ(want[i].x, got.touches[0].x);
        EXPECT_FLOAT_EQ(want[i].y, got.touches[0].y);
        if (want[i].count == 2) {
            EXPECT_FLOAT_EQ(want[i].x2, got.touches[1].x);
            EXPECT_FLOAT_EQ(want[i].y, got.touches[1].y);
        }
    }
    EngRunLayer(nullptr);
}

}  // namespace
