// sdl_worldmap_test.cpp - the world map painted by the desktop backend on a hidden
// (offscreen) window: a continued game opens it on its saved stage, the tiles fill
// the screen with the map's colours and the selected stage's spot carries its
// glows and arrow; the title bar is the painted band with its side buttons and
// emblem, and the fortune dialog dims the map under its balloon and its No and Yes
// marks. With HALVORAN_SHOT_DIR set, the pictures are kept there as
// shot_worldmap.png, shot_frames_worldmap.png and shot_frames_dialog.png.
#include <stdlib.h>

#include <set>
#include <string>

#include "support/sdl_screen.h"

#include "host/gamestate.h"
#include "host/host.h"
#include "progression/dialog.h"
#include "progression/progress.h"
#include "progression/worldmap.h"
#include "resources/save.h"

namespace {

enum { SAVED_STAGE = 12, FRAMES_STAGE = 3, MAP_TOP = 8 * WORLDMAP_SLIDE_FRAMES - 17, NEAR = 24 };

class SdlWorldMapTest : public SdlScreenTest {
protected:
    // Distinct colours (4 bits a channel) and the mean brightness of a box of
    // design points.
    static void Measure(const SdlPicture& p, int x0, int y0, int x1, int y1, size_t* colours, double* bright) {
        std::set<int> seen;
        double sum = 0;
        int n = 0;
        for (int y = y0 * SCALE; y < y1 * SCALE; y += 2)
            for (int x = x0 * SCALE; x < x1 * SCALE; x += 2) {
                SDL_Color c = p.At(x, y);
                seen.insert((c.r >> 4) << 8 | (c.g >> 4) << 4 | c.b >> 4);
                sum += (c.r + c.g + c.b) / 3.0;
                n++;
            }
        *colours = seen.size();
        *bright = n ? sum / n : 0;
    }

    // Pixels within NEAR design points of a stage's spot that differ between two shots.
    static int ChangedNear(const SdlPicture& a, const SdlPicture& b, int stage) {
        int cx = (int)(g_worldMapScollX + (float)WorldMapSpot[stage - 1].x) * SCALE;
        int cy = (MAP_TOP + WorldMapSpot[stage - 1].y) * SCALE;
        int n = 0;
        for (int y = cy - NEAR * SCALE; y < cy + NEAR * SCALE; y++)
            for (int x = cx - NEAR * SCALE; x < cx + NEAR * SCALE; x++) {
                SDL_Color p = a.At(x, y), q = b.At(x, y);
                n += abs(p.r - q.r) + abs(p.g - q.g) + abs(p.b - q.b) > 60;
            }
        return n;
    }
};

TEST_F(SdlWorldMapTest, AContinuedGameShowsThePaintedMapOnItsStage) {
    InitSave();
    InitGameData();
    for (int s = 0; s < SAVED_STAGE; s++) SetData_StageClearStar(1, s, 300);
    SetData_StageClearStar(1, SAVED_STAGE, 1);
    dtm.stageIndex = SAVED_STAGE;
    Save();
    dtm = ProgressRecord{};
    SetGameState(GS_START);
    ASSERT_TRUE(RunUntilState(GS_WORLDMAP, 20));
    Frames(20);
    ASSERT_EQ(SAVED_STAGE, g.selectStage);
    SdlPicture first(Screenshot("map.png"));
    ASSERT_NE(nullptr, first.img) << IMG_GetError();
    ASSERT_EQ(frameW, first.img->w);

    if (const char* dir = getenv("HALVORAN_SHOT_DIR")) {
        std::string to = std::string(dir) + "/shot_worldmap.png";
        EXPECT_EQ(1, EngSaveScreenshot(to.c_str()));
    }

    // The map's band between the title bar and the bottom bar is painted, in many
    // colours, not one flat fill.
    std::set<int> colours;
    int dark = 0, samples = 0;
    for (int y = 50 * SCALE; y < 270 * SCALE; y += 3)
        for (int x = 0; x < frameW; x += 3) {
            SDL_Color p = first.At(x, y);
            colours.insert((p.r >> 4) << 8 | (p.g >> 4) << 4 | p.b >> 4);
            dark += p.r + p.g + p.b < 30;
            samples++;
        }
    EXPECT_GT(colours.size(), 40u) << "the tiles' pixels vary";
    EXPECT_LT(dark, samples / 4) << "not a black screen";

    // Select the next stage with a touch; a whole animation cycle later only the
    // pictures that follow the selection have moved: both spots' areas change.
    Tap(g_worldMapScollX + (float)WorldMapSpot[SAVED_STAGE].x, (float)(MAP_TOP + WorldMapSpot[SAVED_STAGE].y));
    Frames(60);
    ASSERT_EQ(SAVED_STAGE + 1, g.selectStage);
    SdlPicture second(Screenshot("map2.png"));
    ASSERT_NE(nullptr, second.img);
    EXPECT_GT(ChangedNear(first, second, SAVED_STAGE), 40) << "the selected spot was drawn with its glows";
    EXPECT_GT(ChangedNear(first, second, SAVED_STAGE + 1), 40) << "the glows followed the selection";
}

TEST_F(SdlWorldMapTest, TheWorldMapWearsItsTitleBarAndTheDialogDimsIt) {
    InitSave();
    InitGameData();
    for (int s = 0; s < FRAMES_STAGE; s++) SetData_StageClearStar(1, s, 300);
    SetData_StageClearStar(1, FRAMES_STAGE, 1);
    dtm.stageIndex = FRAMES_STAGE;
    SetGameState(GS_WORLDMAP);
    Frames(20);
    ASSERT_EQ(GS_WORLDMAP, g.gameState);
    SdlPicture map(Shot("shot_frames_worldmap.png"));
    ASSERT_NE(nullptr, map.img) << IMG_GetError();

    // The bar's band: a light parchment under the title, painted (many colours),
    // and dark side buttons at both ends.
    size_t colours;
    double band, button, rightButton;
    Measure(map, scrCx - 100, 2, scrCx + 100, 40, &colours, &band);
    EXPECT_GT(colours, 12u) << "the band and the emblem are painted";
    EXPECT_GT(band, 140) << "a light band under the dark ink of the title";
    Measure(map, 10, 8, 70, 40, &colours, &button);
    Measure(map, scrWidth - 70, 8, scrWidth - 10, 40, &colours, &rightButton);
    EXPECT_LT(button, band - 40) << "the back button's dark plate";
    EXPECT_LT(rightButton, band - 40) << "the start button's dark plate";

    swKey = WORLDMAP_FORTUNE_KEY;
    GameKeyPress();
    Frames(2);
    ASSERT_TRUE(IsSelect());
    SdlPicture dialog(Shot("shot_frames_dialog.png"));
    ASSERT_NE(nullptr, dialog.img);
    double mapLit, dimmed, balloon;
    Measure(map, 0, 60, 40, 260, &colours, &mapLit);
    Measure(dialog, 0, 60, 40, 260, &colours, &dimmed);
    EXPECT_LT(dimmed, mapLit * 0.75) << "the map is dimmed under the guide box";
    Measure(dialog, scrCx - 90, scrCy - 100, scrCx + 90, scrCy - 40, &colours, &balloon);
    EXPECT_GT(balloon, 170) << "the cream balloon behind the message";
    // The No and Yes marks: red and green under the message.
    SDL_Color no = dialog.At((scrCx - 48 - 12) * SCALE, scrCy * SCALE);
    SDL_Color yes = dialog.At((scrCx + 50 - 14) * SCALE, scrCy * SCALE);
    EXPECT_GT(no.r, no.g + 30) << "the No mark's red plate";
    EXPECT_GT(yes.g, yes.r + 20) << "the Yes mark's green plate";
}

}  // namespace
