// reward_test.cpp - the reward window (credited once, chest candidates, keys), the
// daily bonus's day rules against the platform clock, the claim of today's prize
// whatever day is viewed, and the fortune draw with and without 50 gold.
#include <stdint.h>

#include "host/bridge.h"
#include "progression/reward.h"
#include "support/scenario.h"

namespace {

enum : int64_t { HOUR = 3600, DAY = 24 * HOUR, T0 = 1700000000 };
enum { ROW_GOLD_UNIT = 32 };

int64_t clockMs;
int64_t ClockNow() { return clockMs; }

class RewardTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        services.getCurrentTime1970 = ClockNow;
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
        DrawDailyBonus();
    }
    static bool IsCandidate(int item, int count) {
        for (const RandItem& c : g_RandBoxItem)
            if (c.item == item && c.count == count) return true;
        return false;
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
    OpenReward(5, 2, 1, 2);
    EXPECT_EQ(2, GetData_ItemInven(5));
    EXPECT_TRUE(g_isRewardRandomBox);
    EXPECT_EQ(3, g_itemMenuPointer);
    EXPECT_TRUE(IsCandidate(5, 2));
    for (const RandItem& c : g_RandBoxItem) {
        bool inTable = false;
        for (const RandItem& r : g_dbRandItem2) inTable |= r.item == c.item && c.count >= 1 && c.count <= r.count;
        EXPECT_TRUE(inTable || (c.item == 5 && c.count == 2)) << c.item << " x " << c.count;
    }
    Key(REWARD_OPEN_CHEST_KEY);
    KeyReward();
    EXPECT_FALSE(g_isRewardRandomBox);
    EXPECT_EQ(CHEST_OPEN, g_RandomBoxState);
    EXPECT_TRUE(g.rewardOpen) << "the prize is shown next";
    EXPECT_EQ(2, GetData_ItemInven(5));
}

// ==================================================================== daily bonus
TEST_F(RewardTest, TheDayFollowsTheTimeSinceTheLastClaim) {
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
    ASSERT_EQ(1, ChekcDailyBonus());
    ShowDailyBonus();
    ASSERT_TRUE(IsDailyBonus());
    EXPECT_EQ(0, g_itemMenuPointer);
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

TEST_F(RewardTest, KeysReachTheDailyBonusOnlyOnceItWasShown) {
    OpenDailyBonus();
    Key(DAILY_CLOSE_KEY);
    EXPECT_EQ(0, KeyDailyBonus());
    DrawDailyBonus();
    EXPECT_EQ(1, KeyDailyBonus());
    EXPECT_FALSE(IsDailyBonus());
}

// ==================================================================== fortune draw
TEST_F(RewardTest, TheFortuneDrawTakes50GoldForAChestPrize) {
    AddData_TotalGold(50);
    OpenSelect("Get Fortune!!\nValue 50 Gold.", SelectYes_ValueBonus, CloseSelect);
    Key(SELECT_YES_KEY);
    KeySelect();
    EXPECT_FALSE(IsSelect());
    ASSERT_TRUE(g.rewardOpen);
    EXPECT_TRUE(g_isRewardRandomBox);
    EXPECT_TRUE(IsCandidate(g_RewardItem, g_RewardItemNum));
    int gold = GetItemType(g_RewardItem) == ITEM_GOLD ? g_RewardItemNum * GetItemArg(g_RewardItem) : 0;
    EXPECT_EQ(gold, GetData_TotalGold());
    if (!gold) {
        EXPECT_EQ(g_RewardItemNum, GetData_ItemInven(g_RewardItem));
    }
}

TEST_F(RewardTest, TheFortuneDrawWithoutTheGoldOpensTheFundsDialog) {
    AddData_TotalGold(49);
    OpenSelect("Get Fortune!!\nValue 50 Gold.", SelectYes_ValueBonus, CloseSelect);
    Key(SELECT_YES_KEY);
    KeySelect();
    EXPECT_TRUE(IsSelect());
    EXPECT_STREQ("Insufficient war funds. I should get more funds.", SelMenu.message);
    EXPECT_EQ(49, GetData_TotalGold());
    EXPECT_FALSE(g.rewardOpen);
}

}  // namespace
