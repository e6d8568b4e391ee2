// flow_test.cpp - the battle states' rules: keys by state, revival, the pause
// menu's restart and exit, the clear's reward and score, the rating prompt, the
// game over's way back and the ending's pictures.
#include <string.h>

#include <string>

#include "actors/player.h"
#include "battle/flow.h"
#include "host/bridge.h"
#include "resources/motfile.h"
#include "host/host.h"
#include "graphics/draw.h"
#include "host/touch.h"
#include "progression/dialog.h"
#include "resources/save.h"
#include "support/scenario.h"

#include "progression/champmenu.h"
#include "progression/troopmenu.h"

namespace {
// Plays battles through the game's own keys and frames and checks the states they lead to. Enter
// brings a new save to the fight of a stage; other helpers force an outcome by writing to the
// game's globals, such as a tower's life, and run frames until the state machine reacts. The tests
// then press keys and read the state, gold, score, dialogs and buttons. The rating prompt arrives
// through a callback that is a plain function, so its counter is a global that SetUp zeroes.
int rateCalls;
void CountRate(int) { rateCalls++; }

class FlowTest : public HalvoranTest {
protected:
    void SetUp() override {
        HalvoranTest::SetUp();
        rateCalls = 0;
        services = ShellServices{};
        services.showRate = CountRate;
        // The address of a fixture member is handed over here, so TearDown passes null before that
        // member is destroyed.
        SetShellServices(&services);
    }
    void TearDown() override {
        SetShellServices(nullptr);
        HalvoranTest::TearDown();
    }

    // The battle of a stage, its objective read.
    void Enter(int stage) {
        StartGame();
        InitSave();
        EnterStage(stage);
        Frames(1);
        // A fatal assertion returns from the function it stands in and needs that function to be
        // void, which is why these helpers return nothing.
        ASSERT_EQ(GS_PLAY, g.gameState);
        ASSERT_TRUE(RunUntilFight());
        Frames(1);
        // An open alarm is tapped away first, so that the test's first key meets the battle
        // itself.
        if (IsAlarm()) {
            ASSERT_TRUE(TapAlarmAway());
        }
    }

    // The player's gate towers fall.
    void BreakGate() {
        // Only live base towers of team 0 are set to no life; the game itself has to notice and
        // end the battle.
        for (Tower& t : stTower)
            if (t.live && t.isBase && t.team == 0) t.life = 0;
        // The loop stops on the frame that leaves GS_PLAY, so the caller sees the new state at its
        // start. Nothing is asserted here; the callers check for GS_GAMEOVER.
        for (int i = 0; i < 3 && g.gameState == GS_PLAY; i++) Frames(1);
    }

    void KnockOutChampion() {
        // Only the hit points are written. championDown has to be set by the game within 3 frames,
        // so its own handling of a fallen champion has run when this returns.
        pm.champion->avt.hp = 0;
        for (int i = 0; i < 3 && !stBattle.championDown; i++) Frames(1);
        ASSERT_TRUE(stBattle.championDown);
    }

    // Frames until the curtain has closed and the state has moved on.
    bool RunUntilLeft(int state, int limit = 40) {
        // Returns true at once if the state has already changed, and false if it still holds after
        // limit frames. It does not say which state came next, so callers check that separately.
        for (int i = 0; i < limit && g.gameState == state; i++) Frames(1);
        return g.gameState != state;
    }

    bool HasButton(int key) {
        for (const MBtnRegion& b : MBtn)
            if (b.used && b.key == key) return true;
        return false;
    }

    // The clear of the current stage with the given pick-ups, through its first frame.
    void ClearWith(int mp, int gold, int bosses) {
        // The pick-ups must be in place before the frame runs, because the first frame of GS_CLEAR
        // works out the reward and the score from them.
        stBattle.mpCollected = mp;
        stBattle.goldCollected = gold;
        stBattle.bossKills = bosses;
        SetGameState(GS_CLEAR);
        Frames(1);
    }

    ShellServices services;
};

// ---- keys by state
TEST_F(FlowTest, TheBattleKeysActByState) {
    Enter(1);
    struct Case {
        bool down;
        int key;
        int state;           // the state after the key
        const char* dialog;  // the dialog opened, or null
    } cases[] = {
        {false, KEY_PAUSE, GS_PLAYMENU, nullptr},
        {false, 99, GS_PLAY, nullptr},
        {false, KEY_REVIVE, GS_PLAY, nullptr},
        {true, KEY_SPEED, GS_PLAY, nullptr},
        {true, KEY_REVIVE, GS_PLAY, "Instant resurrection costs 200 Gold. Resurrect?"},
        {true, KEY_CHAMP_MENU, GS_HEROMENU, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        SetGameState(GS_PLAY);
        // Each case starts from the battle with no dialog open. Without this, the dialog opened by
        // KEY_REVIVE would still be there in the KEY_CHAMP_MENU case, which expects none.
        InitSelect();
        stBattle.championDown = c.down;
        SetGameFrame(PACE_NORMAL);
        PressGameKey(c.key);
        EXPECT_EQ(c.state, g.gameState);
        EXPECT_EQ(c.dialog != nullptr, IsSelect() != 0);
        if (c.dialog) {
            EXPECT_STREQ(c.dialog, SelMenu.message);
        }
        EXPECT_EQ(PACE_NORMAL, GetGameFrame()) << "no pace change while the champion is down";
    }
    // With the champion up again, the same key switches between the two paces.
    SetGameState(GS_PLAY);
    stBattle.championDown = 0;
    PressGameKey(KEY_SPEED);
    EXPECT_EQ(PACE_DOUBLE, GetGameFrame());
    PressGameKey(KEY_SPEED);
    EXPECT_EQ(PACE_NORMAL, GetGameFrame());
}

TEST_F(FlowTest, EagleEyesIsRefusedInAChampionBattle) {
    Enter(1);
    PressGameKey(KEY_EAGLE_EYES);
    EXPECT_TRUE(IsTouchScroll());
    PressGameKey(KEY_EAGLE_EYES);
    EXPECT_FALSE(IsTouchScroll());
    // The mode is off again at this point, so the next key press would turn it on if the battle
    // type did not forbid it.
    stBattle.battleType = BATTLE_CHAMPION;
    PressGameKey(KEY_EAGLE_EYES);
    EXPECT_FALSE(IsTouchScroll());
    ASSERT_TRUE(IsAlarm());
    EXPECT_STREQ("Cannot use Eagle Eyes mode due to the fog of war.", Alarm.message);
}

// ---- revival
TEST_F(FlowTest, RevivalCosts200GoldAndIsRefusedWithout) {
    Enter(1);
    KnockOutChampion();
    // The call adds to the balance, so adding the difference sets it to exactly 150, which is 50
    // short of the price.
    AddData_TotalGold(150 - GetData_TotalGold());
    PressGameKey(KEY_REVIVE);
    PressGameKey(SELECT_YES_KEY);
    EXPECT_TRUE(stBattle.championDown) << "not enough gold";
    EXPECT_EQ(150, GetData_TotalGold());
    // The refused yes leaves a dialog open with a new message, which the no key then closes.
    ASSERT_TRUE(IsSelect());
    EXPECT_STREQ("Insufficient war funds. I should get more funds.", SelMenu.message);
    PressGameKey(SELECT_NO_KEY);
    EXPECT_FALSE(IsSelect());

    // 150 + 100 makes 250, and the revival takes 200 of it, which leaves the 50 checked below.
    AddData_TotalGold(100);
    PressGameKey(KEY_REVIVE);
    PressGameKey(SELECT_YES_KEY);
    EXPECT_FALSE(IsSelect());
    EXPECT_FALSE(stBattle.championDown);
    EXPECT_EQ(50, GetData_TotalGold());
    ASSERT_TRUE(pm.champion);
    EXPECT_EQ(pm.champion->avt.maxHp, pm.champion->avt.hp);
}

// Giving up while down: the save is reloaded and the champion menu opens; its
// start button enters the stage again.
TEST_F(FlowTest, GivingUpWhileDownLeadsToTheChampionMenuAndBack) {
    Enter(1);
    KnockOutChampion();
    // The revival button comes with the countdown, once the champion lies down.
    for (int i = 0; i < 60 && pm.champion->reviveSeconds <= 0; i++) Frames(1);
    EXPECT_TRUE(HasButton(KEY_REVIVE));
    EXPECT_TRUE(HasButton(KEY_PAUSE));
    EXPECT_FALSE(HasButton(KEY_STORE)) << "the screen's other buttons are dropped while down";
    PressGameKey(KEY_CHAMP_MENU);
    ASSERT_EQ(GS_HEROMENU, g.gameState);
    // A second long wait shows that the menu stays open until a key is pressed.
    Frames(60);
    EXPECT_EQ(GS_HEROMENU, g.gameState);
    PressGameKey(CHAMP_KEY_NEXT);  // to the troops page
    Frames(6);
    PressGameKey(TROOP_KEY_START);
    EXPECT_TRUE(RunUntilState(GS_PLAY, 40));
    ASSERT_TRUE(pm.champion);
    // The stage is entered anew, so the knock-out of the earlier battle must not carry over.
    EXPECT_FALSE(stBattle.championDown);
}

// ---- pause menu
TEST_F(FlowTest, ThePauseMenuOffersRestartFromTheFirstStageOn) {
    for (int stage : {0, 1}) {
        SCOPED_TRACE(stage);
        Enter(stage);
        PressGameKey(KEY_PAUSE);
        Frames(2);
        ASSERT_EQ(GS_PLAYMENU, g.gameState);
        EXPECT_TRUE(HasButton(KEY_PAUSE));
        EXPECT_TRUE(HasButton(KEY_EXIT));
        // Stage 0 has no restart: the button is missing, and the key pressed directly opens no
        // dialog either.
        EXPECT_EQ(stage >= 1, HasButton(KEY_CHAMP_MENU));
        PressGameKey(KEY_CHAMP_MENU);
        EXPECT_EQ(stage >= 1, IsSelect() != 0);
        // Resets the game between the rounds of the loop. The order matters: GoogleTest ran SetUp
        // before the test and will run TearDown after it, so each round has to end with the
        // fixture set up.
        TearDown();
        SetUp();
    }
}

TEST_F(FlowTest, RestartReloadsTheSaveAndOpensTheChampionMenu) {
    Enter(1);
    AddData_TotalGold(500 - GetData_TotalGold());
    Save();
    // The save holds 500 while the running game now has 821, so the 500 found after the restart
    // can only come from the save.
    AddData_TotalGold(321);
    PressGameKey(KEY_PAUSE);
    Frames(1);
    PressGameKey(KEY_CHAMP_MENU);
    EXPECT_STREQ("Do you want to restart this stage?", SelMenu.message);
    PressGameKey(SELECT_YES_KEY);
    ASSERT_TRUE(RunUntilLeft(GS_PLAYMENU));
    EXPECT_EQ(GS_HEROMENU, g.gameState);
    EXPECT_EQ(500, GetData_TotalGold()) << "the gold of the save";
    EXPECT_EQ(1, dtm.stageIndex);
}

TEST_F(FlowTest, ExitAsksThenLeavesForTheTitle) {
    Enter(1);
    PressGameKey(KEY_PAUSE);
    Frames(1);
    PressGameKey(KEY_EXIT);
    EXPECT_STREQ("Do you want to exit this stage?", SelMenu.message);
    PressGameKey(SELECT_NO_KEY);
    EXPECT_FALSE(IsSelect());
    // 20 frames give a wrongly started exit time to show before the state is checked.
    Frames(20);
    EXPECT_EQ(GS_PLAYMENU, g.gameState) << "a no only closes the dialog";
    PressGameKey(KEY_EXIT);
    PressGameKey(SELECT_YES_KEY);
    ASSERT_TRUE(RunUntilLeft(GS_PLAYMENU));
    EXPECT_EQ(GS_TITLE, g.gameState);
}

// ---- clear
TEST_F(FlowTest, AClearPaysItsRewardOnceAndKeepsTheBetterScore) {
    Enter(2);
    // Read before the clear, together with the gold, so that the payment can be checked as a
    // difference.
    int reward = stBattle.stage.clearReward;
    ASSERT_GT(reward, 0);
    int gold = GetData_TotalGold();
    ClearWith(30, 40, 1);
    EXPECT_EQ(reward, g_RewardGold);
    EXPECT_EQ(gold + reward, GetData_TotalGold());
    // The score adds mana, gold, 100 for the one boss and the reward.
    EXPECT_EQ(30 + 40 + 100 + reward, g_totalScore);
    EXPECT_TRUE(g_isNewSore);
    EXPECT_EQ(g_totalScore, GetData_StageClearStar(1, 2));
    EXPECT_EQ(1, GetData_StageClearStar(1, 3));
    EXPECT_EQ(reward, playRec.rewardGoldSum);
    int best = g_totalScore;

    // Played again: no reward; a lower score leaves the stored one.
    gold = GetData_TotalGold();
    // The stage is cleared again without a new battle. The score is 5 + 5 with no boss and no
    // reward, so 10, and the stored best stays.
    ClearWith(5, 5, 0);
    EXPECT_EQ(0, g_RewardGold);
    EXPECT_EQ(10, g_totalScore);
    EXPECT_FALSE(g_isNewSore);
    EXPECT_EQ(gold, GetData_TotalGold());
    EXPECT_EQ(best, GetData_StageClearStar(1, 2));
    // A higher one replaces it, still without a reward.
    ClearWith(500, 500, 0);
    EXPECT_EQ(1000, GetData_StageClearStar(1, 2));
}

TEST_F(FlowTest, TheRatingPromptOpensEveryThirdStageUntilAnswered) {
    struct Case {
        int stage;
        int rated;
        int calls;
    } cases[] = {{3, 0, 1}, {4, 0, 0}, {6, 0, 1}, {6, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        Enter(c.stage);
        // Set after Enter, which starts a new save through InitSave.
        playRec.rateDone = (uint8_t)c.rated;
        rateCalls = 0;
        ClearWith(0, 0, 0);
        // Puts the clear straight at step 2, where the next key is accepted, instead of running
        // the frames that lead there.
        g.clearStep = 2;
        PressGameKey(KEY_NEXT);
        ASSERT_TRUE(RunUntilLeft(GS_CLEAR));
        EXPECT_EQ(GS_WORLDMAP, g.gameState);
        EXPECT_EQ(c.calls, rateCalls);
        EXPECT_EQ(c.stage + 1, dtm.stageIndex);
        TearDown();
        SetUp();
    }
}

TEST_F(FlowTest, TheLastStageLeadsToTheEndingAndBackToTheMap) {
    Enter(LAST_STAGE);
    ClearWith(0, 0, 0);
    g.clearStep = 2;
    PressGameKey(KEY_NEXT);
    ASSERT_TRUE(RunUntilLeft(GS_CLEAR));
    ASSERT_EQ(GS_ENDING, g.gameState);
    // Three pictures of 3 x waitFrame + 15 frames with waits of 24, 24 and 20.
    int frames = 0;
    // The limit of 400 frames ends the loop if the pictures never finish. The screen key is
    // pressed before each frame to show that it cannot cut the sequence short.
    while (g_scene.step < 3 && frames < 400) {
        PressGameKey(KEY_SCREEN);
        EXPECT_NE(2, g.stateStep) << "no touch before the last picture";
        Frames(1);
        frames++;
    }
    // 88 + 88 + 76 frames, 252 in all.
    EXPECT_EQ(3 * 24 + 16 + 3 * 24 + 16 + 3 * 20 + 16, frames);
    EXPECT_EQ(24, waitFrame);
    Frames(1);
    PressGameKey(KEY_SCREEN);
    Frames(1);
    EXPECT_EQ(GS_WORLDMAP, g.gameState);
}

// ---- game over
TEST_F(FlowTest, TheTrainingStageLostStartsItAgain) {
    Enter(0);
    BreakGate();
    ASSERT_EQ(GS_GAMEOVER, g.gameState);
    // The touch is accepted only once stateStep is 1 and touchOk is set, so the test waits for
    // both, for at most 80 frames.
    for (int i = 0; i < 80 && !(g.stateStep == 1 && g_scene.touchOk); i++) Frames(1);
    ASSERT_TRUE(g_scene.touchOk);
    PressGameKey(KEY_NEXT);
    Frames(1);
    // The reload takes two frames, one to reach GS_LOADSTAGE and one to be back in play.
    EXPECT_EQ(GS_LOADSTAGE, g.gameState);
    Frames(1);
    EXPECT_EQ(GS_PLAY, g.gameState);
    EXPECT_EQ(0, dtm.stageIndex);
    EXPECT_EQ(1, playRec.stageStats[1][0].failCount);
}

TEST_F(FlowTest, TheGameOverBannerRunsOverTheBattleBeforeTheTouch) {
    Enter(1);
    BreakGate();
    ASSERT_EQ(GS_GAMEOVER, g.gameState);
    Frames(1);
    EXPECT_EQ(-1, g_scene.step);
    int seconds = stBattle.battleSeconds;
    PressGameKey(KEY_SCREEN);
    EXPECT_EQ(1, g.stateStep) << "no touch during the banner";
    // With the one frame before, 47 frames pass with the step still at -1; the 48th moves it to 2.
    Frames(46);
    EXPECT_EQ(-1, g_scene.step);
    Frames(1);
    EXPECT_EQ(2, g_scene.step);
    EXPECT_GT(stBattle.battleSeconds, seconds) << "the battle went on under the banner";
    Frames(1);
    EXPECT_TRUE(HasButton(KEY_SCREEN));
}

// The red frame's level is a transparency: the game over's 24 is almost opaque and the
// pause menu's overlay for a champion who is down (64) is stronger than for half life (198).
TEST_F(FlowTest, TheBloodFrameLevelIsATransparency) {
    HostLayer layer;
    pDrawLayer = &layer;
    mg.screenH = 320;
    for (int i = 4; i < 8; i++) imgTitle[i] = _IMAGE{100 + i, 0, 240, 160, 0, 1, 1};
    // Starting from 0 shows that the 255 found after the first draw was set by DrawBloodScreen and
    // not merely left alone.
    SetAlpha(0);
    // Each pair is a transparency and the opacity expected from it, 255 minus the first number: 24
    // gives 231 and 198 gives 57. The -1 marks the case where nothing is drawn at all.
    for (auto c : {std::pair<int, int>{0, 255}, {24, 231}, {64, 191}, {198, 57}, {255, -1}}) {
        EngClearDisplayList();
        DrawBloodScreen(c.first);
        std::vector<EngSprite> s = Sprites();
        if (c.second < 0) {
            EXPECT_TRUE(s.empty()) << "transparency 255 draws nothing";
            continue;
        }
        ASSERT_EQ(8u, s.size()) << "four quarters and their mirrored copies, transparency " << c.first;
        for (const EngSprite& q : s) EXPECT_EQ(c.second, q.opacity) << "transparency " << c.first;
        EXPECT_EQ(255, GetAlpha()) << "the opacity is restored";
    }
    // The layer is local to this test, so the global pointer to it is cleared before it goes out
    // of scope.
    pDrawLayer = nullptr;
}

}  // namespace
