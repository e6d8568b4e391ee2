// reward_test.cpp - the reward window (credited once, chest candidates, keys), the
// chest opening's states, frames and sounds up to the prize, the daily bonus's day
// rules against the platform clock, the claim of today's prize whatever day is
// viewed, and the fortune draw with and without 50 gold.
#include <stdint.h>
#include <stdlib.h>

#include <utility>
#include <vector>

#include "graphics/sound.h"
#include "host/bridge.h"
#include "progression/reward.h"
#include "support/scenario.h"

namespace {

// Plays the reward, daily bonus and selection windows the way the game loop would: a test puts a
// key into swKey, calls the window's key function, draws frame by frame and reads the globals that
// result. Sounds are seen through the audio log's start counter. The platform clock is replaced by
// clockMs, so days pass by assignment; it counts milliseconds, while these constants and the saved
// claim time count seconds. Opening or claiming credits the prize at once, and the chest animation
// afterwards only shows it.
enum : int64_t { HOUR = 3600, DAY = 24 * HOUR, T0 = 1700000000 };
enum { ROW_GOLD_UNIT = 32 };

int64_t clockMs;
// A plain function, because the service table holds a function pointer that cannot carry the
// fixture; hence the file-level clockMs.
int64_t ClockNow() { return clockMs; }

class RewardTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        services.getCurrentTime1970 = ClockNow;
        // The table is a member of the fixture and must stay alive while registered, so TearDown
        // unregisters it first.
        SetShellServices(&services);
        clockMs = T0 * 1000;
        g.gameState = GS_WORLDMAP;
    }
    void TearDown() override {
        SetShellServices(nullptr);
        BattleTest::TearDown();
    }
    static void Key(int key) { swKey = key; }
    // The window opened and drawn once, as the world map shows it.
    static void ShowDailyBonus() {
        OpenDailyBonus();
        // Keys are refused until the window has been drawn once, so opening alone would not be
        // enough.
        DrawDailyBonus();
    }
    static bool IsCandidate(int item, int count) {
        for (const RandItem& c : g_RandBoxItem)
            if (c.item == item && c.count == count) return true;
        return false;
    }
    // One frame of the window as the world map draws it; the effect it started, 0 none.
    static int DrawFrame() {
        InitPlayFXFrame();
        // The log keeps the last name even when nothing new played, so a new sound is told by the
        // counter.
        long before = EngAudioGetLog()->effectStarts;
        DrawReward(0, 0);
        long started = EngAudioGetLog()->effectStarts - before;
        EXPECT_LE(started, 1);
        return started ? atoi(EngAudioGetLog()->lastEffect) : 0;
    }
    // The open key pressed on a shut chest: the sound it started.
    static int PressOpen() {
        InitPlayFXFrame();
        long before = EngAudioGetLog()->effectStarts;
        Key(REWARD_OPEN_CHEST_KEY);
        EXPECT_EQ(1, KeyReward());
        return EngAudioGetLog()->effectStarts > before ? atoi(EngAudioGetLog()->lastEffect) : 0;
    }
    ShellServices services = {};
};

// ==================================================================== reward window
TEST_F(RewardTest, ThePrizeIsCreditedWhenTheWindowOpensAndOnlyThen) {
    OpenReward(ROW_GOLD_UNIT, 150, 0, 0);
    EXPECT_EQ(150, GetData_TotalGold());
    ASSERT_TRUE(g.rewardOpen);
    Key(5);
    EXPECT_EQ(1, KeyReward()) << "every key is taken";
    EXPECT_TRUE(g.rewardOpen);
    Key(REWARD_CLOSE_KEY);
    EXPECT_EQ(1, KeyReward());
    EXPECT_FALSE(g.rewardOpen);
    EXPECT_EQ(0, KeyReward());
    EXPECT_EQ(150, GetData_TotalGold());
}

TEST_F(RewardTest, AChestShowsTwelveCandidatesWithThePrizeAndOpensOntoIt) {
    // Item 5, two of it, shown in a chest whose other candidates come from random table 2.
    OpenReward(5, 2, 1, 2);
    EXPECT_EQ(2, GetData_ItemInven(5));
    EXPECT_TRUE(g_isRewardRandomBox);
    EXPECT_EQ(3, g_itemMenuPointer);
    EXPECT_TRUE(IsCandidate(5, 2));
    for (const RandItem& c : g_RandBoxItem) {
        bool inTable = false;
        // A candidate may show fewer than its row allows, from 1 up to the row's count. The prize
        // itself is exempt, as the caller may pass an item from outside the table.
        for (const RandItem& r : g_dbRandItem2) inTable |= r.item == c.item && c.count >= 1 && c.count <= r.count;
        EXPECT_TRUE(inTable || (c.item == 5 && c.count == 2)) << c.item << " x " << c.count;
    }
    EXPECT_EQ(22, PressOpen());
    EXPECT_TRUE(g_isRewardRandomBox) << "the opening plays first";
    EXPECT_EQ(CHEST_GATHER, g_RandomBoxState);
    EXPECT_EQ(0, g_RandomBoxFrame);
    EXPECT_TRUE(g.rewardOpen);
    EXPECT_EQ(2, GetData_ItemInven(5));
}

// The opening's frames from the open key: 13 gathering the candidates, 24 bringing
// the lock, 96 filling the bar, 24 shaking; the prize shows after frame 157. The
// landings sound 622, the bar 618 and the shaking 610 on every twelfth frame from
// the fourth, the burst 623.
TEST_F(RewardTest, TheChestOpensThroughItsStatesInto157FramesWithTheirSounds) {
    OpenReward(5, 1, 1, 1);
    for (int i = 0; i < 5; i++) EXPECT_EQ(0, DrawFrame());
    EXPECT_EQ(CHEST_CLOSED, g_RandomBoxState) << "a shut chest waits for its key";
    ASSERT_EQ(22, PressOpen());

    struct Span {
        int state, frames, beat, endSound;  // beat: the sound on frames 4, 16, ... (0 none)
    } spans[] = {{CHEST_GATHER, 13, 0, 622}, {CHEST_LOCK_IN, 24, 0, 622}, {CHEST_UNLOCK, 96, 618, 0},
                 {CHEST_SHAKE, 24, 610, 623}};
    // Frames are paired with sounds so that a right sound at a wrong time fails too.
    std::vector<std::pair<int, int>> want, heard;  // (frame after the key, sound)
    int frame = 0;
    for (const Span& s : spans) {
        SCOPED_TRACE(s.state);
        // f restarts with each state while frame runs on: the bar starts at 13 + 24 = 37, ticks
        // from 41 and ends at 132; the shaking sounds at 137 and 149 and the burst falls on 156.
        for (int f = 0; f < s.frames; f++, frame++) {
            ASSERT_TRUE(g_isRewardRandomBox) << "frame " << frame;
            ASSERT_EQ(s.state, g_RandomBoxState) << "frame " << frame;
            ASSERT_EQ(f, g_RandomBoxFrame);
            int beat = s.beat && f % 12 == 4 ? s.beat : 0;
            // An end sound replaces the beat in this list, since a frame starts at most one
            // effect. The two do not meet here: the shaking ends on f 23, and 23 % 12 is 11.
            int end = f == s.frames - 1 ? s.endSound : 0;
            if (beat || end) want.push_back({frame, end ? end : beat});
            // Drawing advances the state, so the checks above must come before it.
            if (int sound = DrawFrame()) heard.push_back({frame, sound});
        }
    }
    EXPECT_EQ(157, frame);
    EXPECT_EQ(want, heard);
    EXPECT_EQ(8 + 2 + 3, (int)heard.size()) << "eight bar ticks, two shakes, two landings and the burst";
    EXPECT_FALSE(g_isRewardRandomBox) << "the prize display follows";
    EXPECT_EQ(CHEST_OPEN, g_RandomBoxState);
    EXPECT_EQ(0, g_RewardFrame);
    EXPECT_EQ(0, DrawFrame());
    EXPECT_EQ(1, g_RewardFrame) << "the prize zooms in";
    EXPECT_TRUE(g.rewardOpen);
}

// While the window is open every key is taken; the open key counts only on a shut
// chest, so pressing it again neither restarts the opening nor skips it.
TEST_F(RewardTest, TheOpenKeyStartsTheOpeningOnceAndEveryOtherKeyIsSwallowed) {
    OpenReward(5, 1, 1, 1);
    for (int key : {3, 5, 11, 17, 48, 64, 300}) {
        Key(key);
        EXPECT_EQ(1, KeyReward()) << key;
    }
    EXPECT_EQ(CHEST_CLOSED, g_RandomBoxState);
    EXPECT_TRUE(g.rewardOpen);
    ASSERT_EQ(22, PressOpen());
    // 13 gathering frames and 7 of the next state.
    for (int i = 0; i < 20; i++) DrawFrame();
    ASSERT_EQ(CHEST_LOCK_IN, g_RandomBoxState);
    ASSERT_EQ(7, g_RandomBoxFrame);
    EXPECT_EQ(0, PressOpen()) << "no sound, no restart";
    EXPECT_EQ(CHEST_LOCK_IN, g_RandomBoxState);
    EXPECT_EQ(7, g_RandomBoxFrame);
    EXPECT_TRUE(g_isRewardRandomBox);
    while (g_isRewardRandomBox) DrawFrame();
    EXPECT_EQ(0, PressOpen()) << "the prize display has no open key";
    EXPECT_FALSE(g_isRewardRandomBox);
    EXPECT_EQ(CHEST_OPEN, g_RandomBoxState);
    EXPECT_TRUE(g.rewardOpen);
}

// ==================================================================== daily bonus
TEST_F(RewardTest, TheDayFollowsTheTimeSinceTheLastClaim) {
    // A claim 23 hours old blocks, one 30 hours old moves on by a day, and one 50 hours old falls
    // back to day 1 with the claim cleared. Day 7 also wraps to 1. A day offered but not yet
    // claimed stays on offer: day 2 is not pushed to 3. A clock behind the claim time or no time
    // at all gives nothing and leaves the record alone.
    struct Case {
        const char* what;
        int day, claimed;
        int64_t claimTime, nowSeconds;  // nowSeconds 0: no platform time
        int want, wantDay, wantClaimed;
    } cases[] = {
        {"first claim ever", 0, 0, 0, T0, 1, 1, 0},
        {"claimed, 23 h later", 1, 1, T0, T0 + 23 * HOUR, 0, 1, 1},
        {"claimed, 30 h later", 1, 1, T0, T0 + 30 * HOUR, 1, 2, 1},
        {"claimed, 50 h later", 3, 3, T0, T0 + 50 * HOUR, 1, 1, 0},
        {"day 7 claimed, 30 h later", 7, 7, T0, T0 + 30 * HOUR, 1, 1, 0},
        {"clock set back", 4, 4, T0, T0 - 5 * DAY, 0, 4, 4},
        {"offered, not claimed, 31 h", 2, 1, T0, T0 + 31 * HOUR, 1, 2, 1},
        {"no platform time", 3, 3, T0, 0, 0, 3, 3},
        {"day out of range", 12, 3, T0, T0 + 1, 1, 1, 0},
        {"day 0", 0, 0, T0, T0 + 1, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dtm.dailyDay = c.day;
        dtm.dailyClaimedDay = c.claimed;
        dtm.dailyClaimTime = (int32_t)c.claimTime;
        clockMs = c.nowSeconds * 1000;
        EXPECT_EQ(c.want, ChekcDailyBonus());
        EXPECT_EQ(c.wantDay, dtm.dailyDay);
        EXPECT_EQ(c.wantClaimed, dtm.dailyClaimedDay);
        EXPECT_EQ(clockMs, mg.timeMs) << "the time read is kept";
    }
}

TEST_F(RewardTest, ClaimingGivesTodaysPrizeWhicheverDayIsViewed) {
    // The check must run first: it makes day 1 current and stores the time in mg.
    ASSERT_EQ(1, ChekcDailyBonus());
    ShowDailyBonus();
    ASSERT_TRUE(IsDailyBonus());
    EXPECT_EQ(0, g_itemMenuPointer);
    // View positions count from 0, so this looks at the sixth day while day 1 is still the one to
    // claim.
    Key(DAILY_VIEW_KEY + 5);
    EXPECT_EQ(1, KeyDailyBonus());
    EXPECT_EQ(5, g_itemMenuPointer);
    EXPECT_EQ(38, g_itemIndex);
    Key(DAILY_CLAIM_KEY);
    EXPECT_EQ(1, KeyDailyBonus());
    EXPECT_FALSE(IsDailyBonus());
    EXPECT_EQ(30, GetData_TotalGold()) << "day 1: 30 gold";
    EXPECT_EQ(1, dtm.dailyClaimedDay);
    EXPECT_EQ(T0, dtm.dailyClaimTime);
    EXPECT_TRUE(g.rewardOpen);
    EXPECT_EQ(33, g_RewardItem);

    // The claim opened this window; left open, it would spoil the last check of this test.
    CloseReward();
    clockMs = (T0 + 2 * HOUR) * 1000;
    EXPECT_EQ(0, ChekcDailyBonus()) << "not again the same day";
    ShowDailyBonus();
    Key(DAILY_CLAIM_KEY);
    KeyDailyBonus();
    EXPECT_EQ(30, GetData_TotalGold()) << "a claimed day gives nothing more";
    EXPECT_FALSE(g.rewardOpen);
}

TEST_F(RewardTest, AChestDayDrawsFromItsTableAndOpensTheChest) {
    dtm.dailyDay = 2;
    dtm.dailyClaimedDay = 1;
    dtm.dailyClaimTime = (int32_t)(T0 - 30 * HOUR);
    ShowDailyBonus();
    // Normally ChekcDailyBonus keeps the time here; this test sets the day by hand and skips it.
    mg.timeMs = clockMs;
    Key(DAILY_CLAIM_KEY);
    KeyDailyBonus();
    ASSERT_TRUE(g.rewardOpen);
    EXPECT_TRUE(g_isRewardRandomBox);
    bool inSmallChest = false;
    for (const RandItem& r : g_dbRandItem0) inSmallChest |= r.item == g_RewardItem;
    EXPECT_TRUE(inSmallChest) << g_RewardItem;
    EXPECT_EQ(g_RewardItemNum, GetData_ItemInven(g_RewardItem));
    EXPECT_TRUE(IsCandidate(g_RewardItem, g_RewardItemNum));
    EXPECT_EQ(2, dtm.dailyClaimedDay);
}

// Day 7's Large Fortune Chest: a draw from random table 2 shown in the chest, the
// prize among the candidates, and on show 157 frames after the open key.
TEST_F(RewardTest, TheLargeFortuneChestOfDaySevenOpensOntoItsPrize) {
    dtm.dailyDay = 7;
    dtm.dailyClaimedDay = 6;
    dtm.dailyClaimTime = (int32_t)(T0 - 30 * HOUR);
    ShowDailyBonus();
    mg.timeMs = clockMs;
    Key(DAILY_CLAIM_KEY);
    KeyDailyBonus();
    ASSERT_TRUE(g.rewardOpen);
    ASSERT_TRUE(g_isRewardRandomBox);
    bool inLargeChest = false;
    for (const RandItem& r : g_dbRandItem2) inLargeChest |= r.item == g_RewardItem;
    EXPECT_TRUE(inLargeChest) << g_RewardItem;
    EXPECT_TRUE(IsCandidate(g_RewardItem, g_RewardItemNum));
    int item = g_RewardItem, count = g_RewardItemNum;

    DrawFrame();
    ASSERT_EQ(22, PressOpen());
    int frames = 0;
    // The limit ends the loop if the chest stops advancing, so the test fails on 157 instead of
    // hanging.
    while (g_isRewardRandomBox && frames < 1000) {
        DrawFrame();
        frames++;
    }
    EXPECT_EQ(157, frames);
    EXPECT_EQ(item, g_RewardItem) << "the prize shown is the one credited";
    EXPECT_EQ(count, g_RewardItemNum);
    EXPECT_EQ(7, dtm.dailyClaimedDay);
}

TEST_F(RewardTest, KeysReachTheDailyBonusOnlyOnceItWasShown) {
    OpenDailyBonus();
    // Set once for both calls: the same key is ignored before the first drawing and closes the
    // window after it.
    Key(DAILY_CLOSE_KEY);
    EXPECT_EQ(0, KeyDailyBonus());
    DrawDailyBonus();
    EXPECT_EQ(1, KeyDailyBonus());
    EXPECT_FALSE(IsDailyBonus());
}

// ==================================================================== fortune draw
TEST_F(RewardTest, TheFortuneDrawTakes50GoldForAChestPrize) {
    // Exactly the price, so the balance is 0 after paying and the gold below can come only from
    // the prize.
    AddData_TotalGold(50);
    OpenSelect("Get Fortune!!\nValue 50 Gold.", SelectYes_ValueBonus, CloseSelect);
    Key(SELECT_YES_KEY);
    KeySelect();
    EXPECT_FALSE(IsSelect());
    ASSERT_TRUE(g.rewardOpen);
    EXPECT_TRUE(g_isRewardRandomBox);
    EXPECT_TRUE(IsCandidate(g_RewardItem, g_RewardItemNum));
    // A gold prize credits its count times the row's unit, so 3 of a row worth 10 would give 30;
    // another kind goes to the inventory and leaves 0 gold.
    int gold = GetItemType(g_RewardItem) == ITEM_GOLD ? g_RewardItemNum * GetItemArg(g_RewardItem) : 0;
    EXPECT_EQ(gold, GetData_TotalGold());
    if (!gold) {
        EXPECT_EQ(g_RewardItemNum, GetData_ItemInven(g_RewardItem));
    }
}

TEST_F(RewardTest, TheFortuneDrawWithoutTheGoldOpensTheFundsDialog) {
    // One short of the price.
    AddData_TotalGold(49);
    OpenSelect("Get Fortune!!\nValue 50 Gold.", SelectYes_ValueBonus, CloseSelect);
    Key(SELECT_YES_KEY);
    KeySelect();
    // The yes handler puts the funds dialog in place of the first one, and no gold is taken.
    EXPECT_TRUE(IsSelect());
    EXPECT_STREQ("Insufficient war funds. I should get more funds.", SelMenu.message);
    EXPECT_EQ(49, GetData_TotalGold());
    EXPECT_FALSE(g.rewardOpen);
}

}  // namespace
