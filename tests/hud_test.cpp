// hud_test.cpp - the battle HUD over a battle of the generated game: the start
// banners that hold the fight, the buttons that exist in each state, the flag info
// box's slide, the objective panels and the warnings, read from the button regions
// and the frame's display list.
#include <algorithm>
#include <vector>

#include "battle/flow.h"
#include "host/screens.h"
#include "host/touch.h"
#include "progression/shop.h"
#include "support/scenario.h"

namespace {
enum { FIRST_DEFENSE = 1, MENU_TIME_PANEL = 138, MENU_RUSH_MARK = 139, CLEAR_RUSH_LEFT = 15 };

class HudTest : public HalvoranTest {
protected:
    // Stage `stage` of world 1 entered as a new game would, up to its first frame.
    void Enter(int stage) {
        StartGame();
        LoadCommonSheets();
        EnterStage(stage);
        ASSERT_TRUE(RunUntilState(GS_PLAY, 10));
        ASSERT_TRUE(pm.champion);
    }
    // The same, the banners over and the objective read.
    void Fight(int stage) {
        Enter(stage);
        ASSERT_TRUE(RunUntilFight());
        for (int i = 0; i < 60 && !IsAlarm(); i++) Frames(1);
        ASSERT_TRUE(TapAlarmAway());
    }
    // One HUD frame drawn on its own: the regions and sprites it makes.
    static void Draw() {
        InitMBtn();
        EngClearDisplayList();
        SetLookAt(1);
        DrawBattleUI();
    }
    // The keys of the regions registered, in the order they were made.
    static std::vector<int> Keys() {
        std::vector<int> out;
        for (const MBtnRegion& b : MBtn)
            if (b.used) out.push_back(b.key);
        return out;
    }
    static bool Has(int key) {
        std::vector<int> k = Keys();
        return std::find(k.begin(), k.end(), key) != k.end();
    }
    // Sprites of the frame cut from a picture's rectangle.
    static int Drawn(const _IMAGE& img) {
        int n = 0, count = 0;
        const EngRecord* r = EngGetDisplayList(&n);
        for (int i = 0; i < n; i++)
            if (r[i].kind == ENG_REC_SPRITE && img.texture && r[i].sprite.srcX == (float)img.x &&
                r[i].sprite.srcY == (float)img.y && r[i].sprite.srcW == (float)img.w &&
                r[i].sprite.srcH == (float)img.h)
                count++;
        return count;
    }
    static Tower* FreeSpot() {
        for (Tower& t : stTower)
            if (t.live && t.db.type == TOWER_SPOT && t.builtTower < 0) return &t;
        return nullptr;
    }
};

// ==================================================================== start banners
// READY for 17 frames, FIGHT! for 26: the panels wait 96 points away and slide in
// 4 a frame over the last 8; the last banner frame starts the fight, whose first
// frame shows the objective.
TEST_F(HudTest, TheBannersHoldTheFightAndSlideThePanelsIn) {
    Enter(FIRST_DEFENSE);
    std::vector<int> slide;
    int frames = 0;
    for (; frames < 60 && stBattle.battlePhase == PHASE_READY; frames++) {
        EXPECT_FALSE(IsAlarm()) << "no objective before the fight, frame " << frames;
        EXPECT_EQ(frames < READY_STEP0_FRAMES ? 0 : 1, stBattle.readyStep) << frames;
        Frames(1);
        slide.push_back(g_uy);
        EXPECT_EQ(g_ux, g_uy);
    }
    EXPECT_EQ(READY_FRAMES, frames);
    ASSERT_EQ(43, (int)slide.size());
    for (int f = 0; f < 34; f++) EXPECT_EQ(96, slide[f]) << f;
    EXPECT_EQ((std::vector<int>{28, 24, 20, 16, 12, 8, 4, 0, -4}), std::vector<int>(slide.begin() + 34, slide.end()));
    EXPECT_EQ(0, stBattle.readyFrame);
    EXPECT_EQ(PHASE_FIGHT, stBattle.battlePhase);
    Frames(1);
    EXPECT_TRUE(IsAlarm()) << "the objective on the first fight frame";
    EXPECT_EQ(0, g_uy) << "the panels rest in place once fighting";
}

// ==================================================================== buttons by state
TEST_F(HudTest, TheButtonsThatExistInEachState) {
    Fight(FIRST_DEFENSE);
    Draw();
    for (int key : {KEY_PAUSE, KEY_STORE, KEY_EAGLE_EYES})
        EXPECT_TRUE(Has(key)) << key;
    for (int k = 0; k < HUD_SLOTS; k++) {
        EXPECT_TRUE(Has(KEY_TROOP_SLOT + k));
        EXPECT_TRUE(Has(KEY_SKILL_SLOT + k));
    }

    // The store or the reward window: no HUD button at all.
    stBattle.storeOpen = 1;
    Draw();
    EXPECT_TRUE(Keys().empty());
    stBattle.storeOpen = 0;
    g.rewardOpen = 1;
    Draw();
    EXPECT_TRUE(Keys().empty());
    g.rewardOpen = 0;

    // Down with the counter running: the full-screen revival, then the pause button.
    stBattle.championDown = 1;
    pm.champion->reviveSeconds = 10;
    Draw();
    EXPECT_EQ((std::vector<int>{KEY_REVIVE, KEY_PAUSE}), Keys());
    stBattle.championDown = 0;
    pm.champion->reviveSeconds = 0;

    // The flag button beside a free spot, except on the training stage.
    Tower* spot = FreeSpot();
    ASSERT_TRUE(spot);
    pm.standSpot = spot;
    Draw();
    EXPECT_TRUE(Has(KEY_FLAG_BAR));
    dtm.stageIndex = 0;
    Draw();
    EXPECT_FALSE(Has(KEY_FLAG_BAR)) << "the training stage has no flag button";
}

// The buttons sit where the battle's taps land: the store at the bottom right, a
// troop slot at the bottom left, a skill slot right of the middle.
TEST_F(HudTest, TapsOnTheBottomBarReachTheirButtons) {
    Fight(FIRST_DEFENSE);
    pm.champion->avt.mp = pm.champion->avt.maxMp;
    Frames(1);
    ASSERT_TRUE(IsTroopSlotReady(0));
    Tap((float)(scrCx - 240 + HUD_SLOT / 2), (float)(scrHeight - HUD_BOTTOM_BAR + 7 + HUD_SLOT / 2));
    Frames(1);
    EXPECT_GT(stBattle.troopCooldown[0], 0) << "troop slot 0 called its troop";
    Tap((float)(scrCx + 185 + 27), (float)(scrHeight - HUD_BOTTOM_BAR + 27));
    Frames(1);
    EXPECT_TRUE(stBattle.storeOpen);
}

// ==================================================================== flag info box
// Opening takes a step a frame up to 8; closing two, and clears the pick.
TEST_F(HudTest, TheFlagInfoBoxClosesTwiceAsFastAsItOpensAndClearsThePick) {
    Fight(FIRST_DEFENSE);
    pm.standSpot = FreeSpot();
    ASSERT_TRUE(pm.standSpot);
    stBattle.towerPickActive = 1;
    stBattle.towerPickKind = 3;
    std::vector<int> opening;
    for (int f = 0; f < 9; f++) {
        Draw();
        opening.push_back(stBattle.towerInfoFrames);
    }
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 8}), opening);
    EXPECT_TRUE(Has(KEY_FLAG_BUILD));
    EXPECT_TRUE(Has(KEY_FLAG_INFO_CLOSE));

    stBattle.towerPickActive = 0;
    std::vector<int> closing;
    for (int f = 0; f < 4; f++) {
        Draw();
        closing.push_back(stBattle.towerInfoFrames);
        if (f < 3) {
            EXPECT_EQ(3, stBattle.towerPickKind) << "the pick stays while the box slides out";
        }
    }
    EXPECT_EQ((std::vector<int>{6, 4, 2, 0}), closing);
    EXPECT_EQ(-1, stBattle.towerPickKind);
    EXPECT_EQ(0, stBattle.towerPickActive);
    EXPECT_FALSE(Has(KEY_FLAG_BUILD));

    // A champion who leaves the spot or goes down closes it as well.
    stBattle.towerPickActive = 1;
    stBattle.towerPickKind = 2;
    Draw();
    pm.standSpot = nullptr;
    Draw();
    EXPECT_EQ(0, stBattle.towerInfoFrames);
    EXPECT_EQ(-1, stBattle.towerPickKind);
}

// ==================================================================== objective panels
TEST_F(HudTest, TheWaveBarShowsOneRushMarkPerRushOfTheStage) {
    Fight(FIRST_DEFENSE);
    ASSERT_EQ(BATTLE_DEFENSE, stBattle.battleType);
    stBattle.stage.rushMark = 3;
    for (auto [mode, marks] : {std::pair{0, 0}, {1, 1}, {2, 2}}) {
        stBattle.stage.rushMode = mode;
        Draw();
        EXPECT_EQ(marks, Drawn(imgMenu[MENU_RUSH_MARK])) << "rush mode " << mode;
    }
    // A stage whose wave total and mark are both 0 draws its mark without dividing by 0.
    stBattle.stage.rushMark = 0;
    stBattle.stage.waveTotal = 0;
    Draw();
    EXPECT_EQ(2, Drawn(imgMenu[MENU_RUSH_MARK]));
}

// The enemies still to come and the clock need a boss seen by the unit update;
// once the front line reaches the map's end the boss panel takes the counter's
// place and the rush music plays.
TEST_F(HudTest, AChampionBattleShowsCounterAndClockOnlyOnceItsBossIsSeen) {
    Fight(FIRST_DEFENSE);
    stBattle.battleType = BATTLE_CHAMPION;
    stBattle.frontLineX = swMapW / 2;
    stBattle.championLeft = 4;
    stBattle.timeLeft = 125;
    stBattle.bossLife = 0;
    Draw();
    EXPECT_EQ(0, Drawn(imgMenu[MENU_TIME_PANEL]));
    EXPECT_EQ(0, Drawn(imgMenu[MENU_RUSH_MARK]));

    stBattle.bossLife = stBattle.bossLifeMax = 500;
    Draw();
    EXPECT_EQ(1, Drawn(imgMenu[MENU_TIME_PANEL]));
    EXPECT_EQ(1, Drawn(imgMenu[MENU_RUSH_MARK])) << "the counter's icon";
    EXPECT_EQ(0, stBattle.rushMusic);

    stBattle.frontLineX = swMapW;
    Draw();
    EXPECT_EQ(1, Drawn(imgMenu[MENU_TIME_PANEL]));
    EXPECT_EQ(0, Drawn(imgMenu[MENU_RUSH_MARK])) << "the boss panel instead of the counter";
    EXPECT_EQ(1, stBattle.rushMusic);
}

// ==================================================================== warnings
TEST_F(HudTest, TheGateWarningAndTheRushBannerRunOut) {
    Fight(FIRST_DEFENSE);
    stBattle.warningFrames = 5;
    stBattle.rushBannerFrames = 32;
    int banners = 0;
    for (int f = 0; f < 40; f++) {
        Draw();
        banners += Drawn(imgClear[CLEAR_RUSH_LEFT]);
    }
    EXPECT_EQ(0, stBattle.warningFrames);
    EXPECT_EQ(0, stBattle.rushBannerFrames);
    EXPECT_EQ(32, banners);
}

// ==================================================================== bars
TEST_F(HudTest, TheBarCoversItsShareFromEitherEnd) {
    StartGame();
    SetLookAt(1);
    struct Case {
        int value, max, fromRight;
        float x, w;  // the rectangle drawn; w 0: none
    } cases[] = {
        {5, 10, 0, 10, 40},   // 81 x 5 / 10, from the left
        {5, 10, 1, 51, 40},   // from the right end
        {30, 10, 0, 10, 81},  // more than the maximum fills it
        {30, 0, 1, 10, 81},   // from the right with no maximum: the whole width
        {30, 0, 0, 10, 81},   // a maximum of 0 counts as 1
        {-3, 10, 0, 10, 0},   // nothing below 0
    };
    for (const Case& c : cases) {
        EngClearDisplayList();
        DrawBattleUIBar(10, 20, 81, 12, c.value, c.max, c.fromRight);
        int n = 0;
        const EngRecord* r = EngGetDisplayList(&n);
        SCOPED_TRACE(c.value);
        if (c.w == 0) {
            EXPECT_EQ(0, n);
            continue;
        }
        ASSERT_EQ(1, n);
        EXPECT_FLOAT_EQ(c.w, r[0].sprite.srcW * r[0].sprite.scaleX);
        EXPECT_FLOAT_EQ(c.x, r[0].sprite.x);
    }
}

}  // namespace
