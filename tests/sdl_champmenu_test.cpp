// sdl_champmenu_test.cpp - the champion menu painted by the desktop backend on a
// hidden window: the skills page with a learned active skill playing on its preview
// stage (the champion and the dummies drawn in the panel's window, the grid's icons
// painted), a stat skill's level-up dialog, and the troops page beside it after
// the page key. With HALVORAN_SHOT_DIR set, the pictures are kept there as
// shot_skills.png, shot_levelup.png and shot_troops.png.
#include "support/sdl_screen.h"

#include "host/gamestate.h"
#include "host/host.h"
#include "progression/champmenu.h"
#include "progression/progress.h"
#include "progression/troopmenu.h"
#include "progression/worldmap.h"

namespace {

enum { SKILL = 5 };

class SdlChampMenuTest : public SdlScreenTest {};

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
    SdlPicture early(Screenshot("skills_early.png"));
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
