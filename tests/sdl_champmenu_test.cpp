// sdl_champmenu_test.cpp - the champion menu painted by the desktop backend on a
// hidden window: the skills page with a learned active skill playing on its preview
// stage (the champion and the dummies drawn in the panel's window, the grid's icons
// painted), a stat skill's level-up dialog, and the troops page beside it after the page key. With
// HALVORAN_SHOT_DIR set, the pictures are kept there as shot_skills.png,
// shot_levelup.png and shot_troops.png.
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
#include "progression/champmenu.h"
#include "progression/progress.h"
#include "progression/troopmenu.h"
#include "progression/worldmap.h"

namespace {

enum { SCALE = 2, SKILL = 5 };

int64_t NoClock() { return 0; }

class SdlChampMenuTest : public HalvoranTest {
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

    // A screenshot, also kept in the shot directory when one is given.
    std::string Shot(const std::string& name) {
        if (const char* dir = getenv("HALVORAN_SHOT_DIR")) {
            EXPECT_EQ(1, EngSaveScreenshot((std::string(dir) + "/" + name).c_str()));
        }
        std::string path = writableDir + name;
        EXPECT_EQ(1, EngSaveScreenshot(path.c_str()));
        return path;
    }

    // Distinct colours (4 bits a channel) in a box of design points.
    static size_t Colours(const SdlPicture& p, int x0, int y0, int x1, int y1) {
        std::set<int> seen;
        for (int y = y0 * SCALE; y < y1 * SCALE; y += 2)
            for (int x = x0 * SCALE; x < x1 * SCALE; x += 2) {
                SDL_Color c = p.At(x, y);
                seen.insert((c.r >> 4) << 8 | (c.g >> 4) << 4 | c.b >> 4);
            }
        return seen.size();
    }

    // Pixels of a box that differ clearly between two shots.
    static int Changed(const SdlPicture& a, const SdlPicture& b, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0 * SCALE; y < y1 * SCALE; y++)
            for (int x = x0 * SCALE; x < x1 * SCALE; x++) {
                SDL_Color p = a.At(x, y), q = b.At(x, y);
                n += abs(p.r - q.r) + abs(p.g - q.g) + abs(p.b - q.b) > 60;
            }
        return n;
    }

    ShellServices services = {};
};

TEST_F(SdlChampMenuTest, TheSkillsPagePlaysItsPreviewAndTheTroopsPageFollows) {
    InitGameData();
    SetData_StageClearStar(1, 1, 1);
    dtm.stageIndex = 1;
    SetData_SkillLevel(SKILL, 1);
    AddData_TotalGold(5000);
    SetGameState(GS_WORLDMAP);
    Frames(10);
    swKey = WORLDMAP_START_KEY;
    GameKeyPress();
    ASSERT_TRUE(RunUntilState(GS_HEROMENU, 10));
    Frames(10);
    swKey = CHAMP_KEY_GRID + SKILL;
    GameKeyPress();
    Frames(2);
    SdlPicture early(Shot("skills_early.png"));
    Frames(12);
    SdlPicture skills(Shot("shot_skills.png"));
    ASSERT_NE(nullptr, skills.img);
    EXPECT_GT(Colours(skills, 30, 44, 220, 230), 30u) << "the grid's icons are painted";
    EXPECT_GT(Changed(early, skills, 240, 150, 470, 262), 100) << "the preview stage moves";

    // The level-up dialog of a stat skill: the panel over the dimmed page.
    swKey = CHAMP_KEY_GRID + 0;
    GameKeyPress();
    swKey = CHAMP_KEY_BUY;
    GameKeyPress();
    Frames(4);
    ASSERT_TRUE(g_isSkillLevelUp);
    SdlPicture dialog(Shot("shot_levelup.png"));
    ASSERT_NE(nullptr, dialog.img);
    EXPECT_GT(Changed(skills, dialog, scrCx - 100, scrCy - 80, scrCx + 100, scrCy + 80), 3000) << "the dialog's panel";
    swKey = CHAMP_KEY_CLOSE;
    GameKeyPress();
    Frames(4);
    ASSERT_FALSE(g_isSkillLevelUp);

    swKey = CHAMP_KEY_NEXT;
    GameKeyPress();
    Frames(8);
    ASSERT_EQ(MENU_PAGE_TROOP, g.menuTab);
    SdlPicture troops(Shot("shot_troops.png"));
    ASSERT_NE(nullptr, troops.img);
    EXPECT_GT(Changed(skills, troops, 30, 44, 220, 230), 1000) << "the troop list replaced the grid";
}

}  // namespace
