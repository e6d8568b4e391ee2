// sdl_worldmap_test.cpp - the world map painted by the desktop backend on a hidden
// (offscreen) window: a continued game opens it on its saved stage, the tiles fill
// the screen with the map's colours and the selected stage's spot carries its
// glows and arrow. With HALVORAN_SHOT_DIR set, the picture is kept there as
// shot_worldmap.png.
#include <stdlib.h>

#include <set>
#include <string>

#include "engine/sdl/backend_sdl.h"
#include "support/sdl_picture.h"
#include "support/test_support.h"

#include "host/bridge.h"
#include "host/gamestate.h"
#include "host/host.h"
#include "host/screens.h"
#include "progression/progress.h"
#include "progression/worldmap.h"
#include "resources/save.h"

namespace {

enum { SAVED_STAGE = 12, SCALE = 2, MAP_TOP = 8 * WORLDMAP_SLIDE_FRAMES - 17, NEAR = 24 };

int64_t NoClock() { return 0; }

class SdlWorldMapTest : public HalvoranTest {
protected:
    void SetUp() override {
        HalvoranTest::SetUp();
        ASSERT_EQ(1, EngInit(EngSdlBackend(), frameW, frameH, ENG_FLAG_HIDDEN)) << SDL_GetError();
        EngSetWritablePath(writableDir.c_str());
        EngSetSearchPath("resources-small");
        services.getCurrentTime1970 = NoClock;
        SetShellServices(&services);
        StartGame();
        LoadCommonSheets();
    }

    std::string Screenshot(const std::string& name) {
        std::string path = writableDir + name;
        EXPECT_EQ(1, EngSaveScreenshot(path.c_str()));
        return path;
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

    ShellServices services = {};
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

}  // namespace
