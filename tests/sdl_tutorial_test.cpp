// sdl_tutorial_test.cpp - the tutorial painted by the desktop backend on a hidden
// window: the training battle's first lesson, the guide at the lower left speaking
// from the one-part balloon over the dimmed battle, then its labels pointing at the
// HUD; and the skills page's lesson pointing at the new skill. With
// HALVORAN_SHOT_DIR set, the pictures are kept there as shot_tutorial.png,
// shot_tutorial_labels.png and shot_tutorial_hand.png.
#include "support/sdl_screen.h"

#include "support/scenario.h"

#include "progression/champmenu.h"
#include "progression/tutorial.h"
#include "progression/worldmap.h"

namespace {

class SdlTutorialTest : public SdlScreenTest {
protected:
    // Parchment pixels of a box of design points: the balloon's cream.
    static int Cream(const SdlPicture& p, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0 * SCALE; y < y1 * SCALE; y += 2)
            for (int x = x0 * SCALE; x < x1 * SCALE; x += 2) {
                SDL_Color c = p.At(x, y);
                n += c.r > 220 && c.g > 190 && c.b > 130 && c.b < 225 && c.r > c.b + 20;
            }
        return n;
    }
};

TEST_F(SdlTutorialTest, TheGuideSpeaksInTheTrainingBattle) {
    EnterStage(0);
    dtm.tutorialDone[1] = 0;
    Frames(1);
    ASSERT_TRUE(RunUntilFight());
    Frames(1);
    ASSERT_EQ(1, stTuto.tutorialId);
    Frames(12);  // the delayed page takes taps now: the next mark shows
    SdlPicture guide(Shot("shot_tutorial.png"));
    ASSERT_NE(nullptr, guide.img);
    // The balloon's body round the text box, the guide below its tail.
    EXPECT_GT(Cream(guide, scrCx - 110, scrCy - 112, scrCx + 100, scrCy + 14), 4000) << "the balloon";
    EXPECT_GT(Colours(guide, 0, scrCy + 20, scrCx - 140, scrHeight), 40u) << "the guide is painted";

    // The labels page, all six shown.
    Tap((float)scrCx, (float)scrCy);
    Frames(1);
    Tap((float)scrCx, (float)scrCy);
    Frames(28);
    ASSERT_EQ(3, stTuto.tutorialPage);
    SdlPicture labels(Shot("shot_tutorial_labels.png"));
    ASSERT_NE(nullptr, labels.img);
    EXPECT_GT(Changed(guide, labels, scrCx - 110, scrCy - 112, scrCx + 100, scrCy + 14), 4000)
        << "the balloon is gone";
    EXPECT_GT(Cream(labels, 60, 50, 170, 72), 200) << "the life bar's label";
}

// The hand of the skills page's lesson over the grid: the new skill's entry is
// covered by the gauntlet's finger.
TEST_F(SdlTutorialTest, TheHandPointsAtTheNewSkill) {
    InitGameData();
    SkipLessons();
    dtm.tutorialDone[5] = 0;
    SetData_StageClearStar(1, 0, 250);
    SetData_StageClearStar(1, 1, 1);
    dtm.stageIndex = 1;
    SetGameState(GS_WORLDMAP);
    Frames(12);
    PressGameKey(WORLDMAP_START_KEY);
    ASSERT_TRUE(RunUntilState(GS_HEROMENU, 10));
    Frames(MENU_SLIDE_FRAMES + 2);
    ASSERT_EQ(5, stTuto.tutorialId);
    SdlPicture before(Screenshot("before_hand.png"));
    for (int i = 0; i < 2; i++) {
        Tap((float)scrCx, (float)scrCy);
        Frames(1);
    }
    ASSERT_EQ(CHAMP_KEY_GRID + 5, stTuto.requiredKey);
    Frames(3);
    SdlPicture hand(Shot("shot_tutorial_hand.png"));
    ASSERT_NE(nullptr, hand.img);
    float x, y;
    ASSERT_TRUE(KeyRegionCentre(CHAMP_KEY_GRID + 5, &x, &y));
    EXPECT_GT(Changed(before, hand, (int)x - 10, (int)y - 60, (int)x + 10, (int)y - 8), 200) << "the gauntlet over the entry";
}

}  // namespace
