// item_test.cpp - the item table in use: when an item may be used in battle and
// outside it, what each type does to the champion and the army, gold rows, the
// random tables and their bag, rows outside the table, drops collected by kind
// (a reward drop opens the reward window and credits once), and in the generated
// game a battle slot used up through a touch on its button, the store button and
// a gold prize's whole amount on the reward window.
#include <limits.h>
#include <string.h>

#include <set>
#include <string>
#include <vector>

#include "actors/behaviour.h"
#include "battle/flow.h"
#include "battle/hud.h"
#include "host/touch.h"
#include "progression/reward.h"
#include "progression/shop.h"
#include "support/scenario.h"

namespace {

// Life and spirit are picked so the sums in the tests come out whole: a heal of 100 from 250 gives
// 350, and a second one runs into the 400.
enum { TOP = 266, LANE_H = 240, CHAMPION_LIFE = 400, CHAMPION_SPIRIT = 200 };
// Row numbers of the item table. A count given to a gold row is multiplied by the row's own
// amount: ROW_GOLD_UNIT pays 1 per count, ROW_GOLD_100 pays 100.
enum { ROW_REVIVAL = 0, ROW_HEAL = 1, ROW_SPIRIT = 4, ROW_ANTIDOTE = 7, ROW_RECALL = 10, ROW_CALL = 11,
       ROW_HERO_CALL = 15, ROW_GOLD_UNIT = 32, ROW_GOLD_100 = 38 };

// A battle set up by hand, with no generated stage behind it: one living champion, one line troop
// kind and one hero kind. Each test changes the fields it needs and calls the item functions
// directly, so no button or screen takes part.
class ItemTest : public BattleTest {
protected:
    // The champion's life and spirit go into dbHeros before MakePlayer, because the tests count on
    // his maximums being those numbers. Kind 4 is the troop that row 11 calls and kind 8 the hero
    // of row 15, so both need table rows as well.
    void SetUp() override {
        BattleTest::SetUp();
        SetFightLane(BATTLE_DEFENSE, 30);
        swMapW = 1600;
        dtm.worldIndex = 1;
        Hero(KIND_CHAMPION, 1);
        dbHeros[KIND_CHAMPION].life = CHAMPION_LIFE;
        dbHeros[KIND_CHAMPION].spirit = CHAMPION_SPIRIT;
        for (int kind : {4, 8}) Hero(kind, kind == 8 ? TROOP_HERO : TROOP_LINE);
        // Room for a troop call. With both values at 0 the call is refused, as the "no room" case
        // shows.
        stBattle.troopCapacity = 10;
        stBattle.troopPoints = 10;
        pm.champion = MakePlayer();
        ASSERT_TRUE(pm.champion);
        pm.champion->live = 1;
    }
    static Avatar& Champ() { return pm.champion->avt; }
    // Each unit adds 1 or 0, so only active units of team 0 and of this kind count.
    static int OwnUnits(int kind) {
        int n = 0;
        for (Unit& u : stUnit) n += u.active && u.avt.team == 0 && u.avt.kind == kind;
        return n;
    }
    // A drop of the kind lying at the champion's feet, run until it is gone.
    static DropRec* DropAtChampion(int kind, int value, int item = 0) {
        // Returns null when no drop could be made. Otherwise the record stays readable after its
        // pickup, and a caller tells by a cleared used flag that it was collected. The loop stops
        // after 40 frames, so a drop that is never picked up comes back with used still set.
        GameObj& o = Champ().obj;
        DropRec* d = MakeDropItem(kind, value, (int)o.x, TOP, (int)o.z);
        if (!d) return nullptr;
        d->item = item;
        // Without its starting speed the drop stays where the champion stands.
        d->obj.vx = d->obj.vy = d->obj.vz = 0;
        for (int f = 0; f < 40 && d->used; f++) MoveDropItemAll();
        return d;
    }
};

// ==================================================================== may it be used
TEST_F(ItemTest, CanUseItemFollowsTheStateTheCountAndTheType) {
    // Each case is a full setup, so none depends on the one before. The map cases repeat battle
    // cases with only the state changed: a heal at full life is refused in GS_PLAY and allowed in
    // GS_WORLDMAP, and so is a hero call while the hero stands.
    struct Case {
        const char* what;
        int row, owned, state;
        float life;              // the champion's life; its maximum is CHAMPION_LIFE
        int down, heroOut, capacity, want;
    } cases[] = {
        {"none owned", ROW_HEAL, 0, GS_PLAY, 10, 0, 0, 10, 0},
        {"heal, full life, battle", ROW_HEAL, 1, GS_PLAY, CHAMPION_LIFE, 0, 0, 10, 0},
        {"heal, full life, map", ROW_HEAL, 1, GS_WORLDMAP, CHAMPION_LIFE, 0, 0, 10, 1},
        {"heal, hurt", ROW_HEAL, 1, GS_PLAY, 10, 0, 0, 10, 1},
        {"spirit, full", ROW_SPIRIT, 1, GS_PLAY, 10, 0, 0, 10, 0},
        {"revival, alive", ROW_REVIVAL, 1, GS_PLAY, 10, 0, 0, 10, 0},
        {"revival, down", ROW_REVIVAL, 1, GS_PLAY, 0, 1, 0, 10, 1},
        {"recall", ROW_RECALL, 1, GS_PLAY, 10, 0, 0, 10, 1},
        {"troop call, room", ROW_CALL, 1, GS_PLAY, 10, 0, 0, 10, 1},
        {"troop call, no room", ROW_CALL, 1, GS_PLAY, 10, 0, 0, 0, 0},
        {"hero call, hero away", ROW_HERO_CALL, 1, GS_PLAY, 10, 0, 0, 10, 1},
        {"hero call, hero stands", ROW_HERO_CALL, 1, GS_PLAY, 10, 0, 1, 10, 0},
        {"hero call, hero stands, map", ROW_HERO_CALL, 1, GS_WORLDMAP, 10, 0, 1, 10, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetData_ItemInven(c.row, c.owned);
        g.gameState = c.state;
        Champ().hp = c.life;
        // Spirit is full in every case, which is what makes the spirit row unusable.
        Champ().mp = Champ().maxMp;
        stBattle.championDown = (uint8_t)c.down;
        stBattle.troopCapacity = c.capacity;
        stBattle.troopPoints = (float)c.capacity;
        // A standing hero is a live unit of kind 8 on team 0. It is freed at the end of its case,
        // or it would still stand in the next one.
        Unit* hero = c.heroOut ? MakeUnit(0, 8, 300, TOP, 100, 1, 0) : nullptr;
        if (hero) hero->live = 1;
        EXPECT_EQ(c.want, CanUseItem(c.row));
        if (hero) FreeUnit(hero);
    }
}

// ==================================================================== effects
TEST_F(ItemTest, EachTypeSpendsOnePieceAndActsOnTheChampionOrTheArmy) {
    // Two pieces, to see both the plain sum and the limit: 250 + 100 = 350, then 350 + 100 is cut
    // to 400.
    SetData_ItemInven(ROW_HEAL, 2);
    Champ().hp = CHAMPION_LIFE - 150;
    EXPECT_EQ(1, UseItem(ROW_HEAL));
    EXPECT_FLOAT_EQ(CHAMPION_LIFE - 50, Champ().hp);
    EXPECT_EQ(1, GetData_ItemInven(ROW_HEAL));
    bool sparkles = false;
    for (const UIFxRec& u : UIFX) sparkles |= u.live && u.type == 8 && u.follow == &Champ().obj && u.y == -32;
    EXPECT_TRUE(sparkles) << "UI effect 8 above the head";
    UseItem(ROW_HEAL);
    EXPECT_FLOAT_EQ(CHAMPION_LIFE, Champ().hp) << "life stays within its maximum";

    SetData_ItemInven(ROW_SPIRIT, 1);
    Champ().mp = 0;
    UseItem(ROW_SPIRIT);
    EXPECT_FLOAT_EQ(50, Champ().mp);

    // The antidote does two things: it ends the poison at once and sets a shield of 5 seconds. The
    // burn tried afterwards must therefore not take hold.
    SetData_ItemInven(ROW_ANTIDOTE, 1);
    SetAdnormal(&Champ(), ABNORMAL_POISON, 10, 1, 0);
    ASSERT_EQ(ABNORMAL_POISON, Champ().abnormal);
    UseItem(ROW_ANTIDOTE);
    EXPECT_EQ(0, Champ().abnormal);
    EXPECT_EQ(5, Champ().shieldSeconds);
    SetAdnormal(&Champ(), ABNORMAL_BURN, 10, 1, 0);
    EXPECT_EQ(0, Champ().abnormal) << "protected for the row's seconds";
}

// The champion is first given a place, a speed, a walk target and an enemy that all differ from
// the expected result, so every reset shows. The gate is at x 104 and z 120, with y back on the
// ground line.
TEST_F(ItemTest, RecallPutsTheChampionAtTheGateWithoutTargets) {
    GameObj& o = Champ().obj;
    o.x = 900;
    o.y = TOP - 40;
    o.z = 10;
    o.vx = 6;
    o.vz = 3;
    SetAction(&Champ(), ACT_WALK);
    pm.hasMoveTarget = 1;
    pm.walkX = 1200;
    pm.targetUnit = FakeUnit(1);
    SetData_ItemInven(ROW_RECALL, 1);
    UseItem(ROW_RECALL);
    EXPECT_FLOAT_EQ(104, o.x);
    EXPECT_FLOAT_EQ(TOP, o.y);
    EXPECT_FLOAT_EQ(120, o.z);
    EXPECT_FLOAT_EQ(0, o.vx);
    EXPECT_FLOAT_EQ(0, o.vz);
    EXPECT_EQ(ACT_STAND, Champ().action);
    EXPECT_FALSE(pm.hasMoveTarget);
    EXPECT_EQ(nullptr, pm.targetUnit);
    // Animation and layer are packed into one number, so animation 58 on the under layer is 580
    // plus the layer. A multiset keeps duplicates, so an effect started twice fails the comparison
    // too.
    std::multiset<int> fx;
    for (const FxRec& f : FX)
        if (f.live) fx.insert(f.anim * 10 + f.layer);
    EXPECT_EQ((std::multiset<int>{580 + FXLAYER_UNDER, 590 + FXLAYER_OVER, 600 + FXLAYER_OVER}), fx);
}

// The fallen state is written straight into the fields, with 12 seconds left on the counter. The
// revival has to clear both the flag and the counter.
TEST_F(ItemTest, RevivalAndTroopCallsBringUnitsBack) {
    stBattle.championDown = 1;
    pm.champion->reviveSeconds = 12;
    SetData_ItemInven(ROW_REVIVAL, 1);
    UseItem(ROW_REVIVAL);
    EXPECT_EQ(0, stBattle.championDown);
    ASSERT_TRUE(pm.champion);
    EXPECT_EQ(0, pm.champion->reviveSeconds);
    EXPECT_EQ(48, pm.champion->avt.flashA) << "it blinks";

    SetData_ItemInven(ROW_CALL, 1);
    UseItem(ROW_CALL);
    EXPECT_GT(OwnUnits(4), 0) << "row 11 calls troop kind 4";
    EXPECT_EQ(0, GetData_ItemInven(ROW_CALL));
}

// Counts the active units of both teams before and after drawing, so a unit made for the picture
// and not released would show up.
TEST_F(ItemTest, ATroopCallsPictureLeavesNoUnitBehind) {
    int before = 0, after = 0;
    for (Unit& u : stUnit) before += u.active;
    DrawItemIcon(ROW_CALL, 100, 100, 0, 1);
    DrawItemIcon(ROW_HERO_CALL, 100, 100, 0, 0.5f);
    for (Unit& u : stUnit) after += u.active;
    EXPECT_EQ(before, after);
}

// ==================================================================== gold and tables
TEST_F(ItemTest, GoldRowsPayCountTimesTheirAmount) {
    // Traced: 7 + 150 x 1 = 157, then 157 + 1 x 100 = 257.
    AddData_TotalGold(7);
    AddItem(ROW_GOLD_UNIT, 150);
    EXPECT_EQ(157, GetData_TotalGold());
    AddItem(ROW_GOLD_100, 1);
    EXPECT_EQ(257, GetData_TotalGold());
    EXPECT_EQ(0, GetData_ItemInven(ROW_GOLD_UNIT)) << "gold is no piece";
    AddItem(ROW_HEAL, 3);
    EXPECT_EQ(3, GetData_ItemInven(ROW_HEAL));
    // INT_MAX x 100 does not fit in an int. The total must still grow instead of wrapping round,
    // and the matching negative count must stop at 0.
    AddItem(ROW_GOLD_100, INT_MAX);
    EXPECT_GT(GetData_TotalGold(), 257) << "a huge count stays a number";
    AddItem(ROW_GOLD_100, INT_MIN);
    EXPECT_EQ(0, GetData_TotalGold()) << "and the gold never goes below 0";
}

// The table numbers 9 and -1 do not exist and must draw from table 3, like number 3 itself.
TEST_F(ItemTest, RandomDrawsStayInTheirTablesAndReachEveryRow) {
    struct Table {
        int number;
        const RandItem* rows;
        int n;
    } tables[] = {{0, g_dbRandItem0, RAND_ITEM0_ROWS}, {1, g_dbRandItem1, RAND_ITEM1_ROWS},
                  {2, g_dbRandItem2, RAND_ITEM2_ROWS}, {3, g_dbRandItem3, RAND_ITEM3_ROWS},
                  {9, g_dbRandItem3, RAND_ITEM3_ROWS}, {-1, g_dbRandItem3, RAND_ITEM3_ROWS}};
    for (const Table& t : tables) {
        SCOPED_TRACE(t.number);
        std::set<int> seen;
        for (int i = 0; i < 4000; i++) {
            // Starting at -1 means that a draw which writes nothing fails the checks below.
            RandItem got = {-1, -1};
            GetRandomItem(&got, t.number);
            const RandItem* row = nullptr;
            for (int r = 0; r < t.n; r++)
                if (t.rows[r].item == got.item) row = &t.rows[r];
            ASSERT_TRUE(row) << "item " << got.item;
            ASSERT_GE(got.count, 1);
            ASSERT_LE(got.count, row->count);
            // The set can only reach the table's size if every row holds a different item and each
            // was drawn at least once in the 4000 tries.
            seen.insert(got.item);
        }
        EXPECT_EQ((size_t)t.n, seen.size());
    }
    // The last row of table 3 is gold with a count of 200. As a draw gives from 1 up to the row's
    // count, this prize is between 1 and 200 gold.
    EXPECT_EQ(ROW_GOLD_UNIT, g_dbRandItem3[RAND_ITEM3_ROWS - 1].item);
    EXPECT_EQ(200, g_dbRandItem3[RAND_ITEM3_ROWS - 1].count);
}

// With a count of 0 or 100 the draw sets the count to 0 and the entries to -1; entry 99 is read
// because it is the last. With 37 the bag is left as it was, so the draw itself takes nothing out
// and puts nothing in.
TEST_F(ItemTest, ADrawEmptiesItsTablesBagWhenItHoldsNothingOrIsFull) {
    RandItem got;
    for (int count : {0, 100, 37}) {
        SCOPED_TRACE(count);
        RandBag& bag = playRec.randBag[1];
        bag.count = count;
        for (int& e : bag.entry) e = 5;
        GetRandomItem(&got, 1);
        EXPECT_EQ(count == 37 ? 37 : 0, bag.count);
        EXPECT_EQ(count == 37 ? 5 : -1, bag.entry[99]);
        // Bag 2 still holds its 0, not the -1 of an emptied bag.
        EXPECT_EQ(0, playRec.randBag[2].entry[0]) << "other tables' bags stay";
    }
}

TEST_F(ItemTest, RowsOutsideTheTableAreEmptyRows) {
    AddData_TotalGold(500);
    // Three pieces are stored under row 100 on purpose. They must not make the row usable, and
    // adding 4 more must not change the 3.
    SetData_ItemInven(100, 3);
    InitMBtn();
    // The values cover both sides of the table, the edge of a byte at 255 and 256, and the ends of
    // int.
    for (int row : {-1, (int)ITEM_ROWS, 100, 255, 256, 5000, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(0, GetItemType(row));
        EXPECT_EQ(0, GetItemArg(row));
        EXPECT_EQ(0, GetItemGold(row));
        EXPECT_STREQ("", GetItemInfo(row));
        EXPECT_EQ(0, CanBuyItem(row));
        EXPECT_EQ(0, CanUseItem(row));
        EXPECT_EQ(0, IsLockItem(row));
        BuyItem(row);
        AddItem(row, 4);
        EXPECT_EQ(0, UseItem(row));
        DrawItemIcon(row, 10, 10, 0, 1);
        DrawItemInfo(row, 2, 10, 10);
        // Opened and closed in each pass, so no reward window is left open for the next row.
        OpenReward(row, 2, 1, 0);
        CloseReward();
    }
    EXPECT_EQ(500, GetData_TotalGold());
    EXPECT_EQ(3, GetData_ItemInven(100));
    // An empty row inside the table is a row like any other.
    EXPECT_EQ(0, GetItemType(25));
    // Row 25 lies inside the table but has type 0 and costs nothing, so a type of 0 does not prove
    // that a row is out of range.
    EXPECT_EQ(0, GetItemGold(25));
}

// Each text takes its number from its row. The hero's name is read from dbHeros when the text is
// asked for: row 16 belongs to kind 9, one after row 15 and kind 8.
TEST_F(ItemTest, TextsFillTheirAmountAndNameTheHeroOfAHeroCall) {
    EXPECT_STREQ("Heal champion. HP + 250", GetItemInfo(2));
    EXPECT_STREQ("The antidote. Can block fire, poison, ice magic for 900 seconds.", GetItemInfo(9));
    strcpy(dbHeros[9].name, "Asterion");
    dbHeros[9].valid = 1;
    EXPECT_STREQ("Call Hero Asterion.", GetItemInfo(16));
    EXPECT_STREQ("1 gold", GetItemInfo(ROW_GOLD_UNIT));
}

// ==================================================================== drops
TEST_F(ItemTest, DropsTakeEffectByKindWhenTheyReachTheChampion) {
    // The coin raises two totals: the player's gold, 10 + 25 = 35, and the battle's own tally,
    // which holds just the 25.
    AddData_TotalGold(10);
    DropRec* coin = DropAtChampion(DROP_GOLD, 25);
    ASSERT_TRUE(coin);
    EXPECT_FALSE(coin->used);
    EXPECT_EQ(35, GetData_TotalGold());
    EXPECT_EQ(25, stBattle.goldCollected);
    EXPECT_EQ(24, g.goldDisplay) << "the HUD shows the gold for 24 frames";

    Champ().hp = 100;
    ASSERT_TRUE(DropAtChampion(DROP_HEALTH, 40));
    // A health drop of 40 gives at least 10 but less than its full value, so a range is checked.
    // The spirit drop gives exactly its 30.
    EXPECT_GE(Champ().hp, 110);
    EXPECT_LT(Champ().hp, 140);

    Champ().mp = 0;
    ASSERT_TRUE(DropAtChampion(DROP_SPIRIT, 30));
    EXPECT_FLOAT_EQ(30, Champ().mp);
    EXPECT_EQ(30, stBattle.mpCollected);
    EXPECT_FALSE(g.rewardOpen);
}

// The pieces are credited when the window opens, so the count is 3 before the close key and must
// still be 3 after it.
TEST_F(ItemTest, ARewardDropOpensTheRewardWindowAndCreditsOnce) {
    DropRec* d = DropAtChampion(DROP_REWARD, 3, ROW_ANTIDOTE);
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->used);
    ASSERT_TRUE(g.rewardOpen);
    EXPECT_EQ(ROW_ANTIDOTE, g_RewardItem);
    EXPECT_EQ(3, g_RewardItemNum);
    EXPECT_FALSE(g_isRewardRandomBox);
    EXPECT_EQ(3, GetData_ItemInven(ROW_ANTIDOTE));
    EXPECT_FALSE(IsPlayGame()) << "the battle waits for the window";
    // The pause key would normally leave GS_PLAY. Here KeyGame has to swallow it, and only the
    // close key has an effect.
    swKey = KEY_PAUSE;
    KeyGame();
    EXPECT_EQ(GS_PLAY, g.gameState) << "the window takes every key";
    swKey = REWARD_CLOSE_KEY;
    KeyGame();
    EXPECT_FALSE(g.rewardOpen);
    EXPECT_EQ(3, GetData_ItemInven(ROW_ANTIDOTE));
}

// ==================================================================== the battle's slot keys
class ItemPlayTest : public HalvoranTest {
protected:
    // Stage 1 of the generated game, fighting, its objective read.
    void EnterFight() {
        // Gets past the banners first, then taps the objective away. The loop needs both
        // conditions, no alarm and PHASE_FIGHT, and gives up after 200 frames so that a stuck
        // battle cannot hang the test.
        StartGame();
        EnterStage(1);
        Frames(2);
        ASSERT_EQ(GS_PLAY, g.gameState);
        ASSERT_TRUE(RunUntilFight());
        Frames(1);
        for (int i = 0; i < 200 && (IsAlarm() || stBattle.battlePhase != PHASE_FIGHT); i++) {
            TapOpenAlarm();
            EngRunFrame();
        }
    }
};

// Half life keeps the heal usable, since a full champion would refuse it in battle. The frame
// before the tap lets the HUD register the slot's button where the tap will land.
TEST_F(ItemPlayTest, TheLastPotionUsedFromItsSlotEmptiesTheSlot) {
    EnterFight();
    ASSERT_TRUE(pm.champion);
    SetData_ItemInven(ROW_HEAL, 1);
    InsertItemSlot(1, ROW_HEAL);
    pm.champion->avt.hp = pm.champion->avt.maxHp / 2;
    Frames(1);
    float before = pm.champion->avt.hp;
    // The slot's corner is at 4, 120, and 22 further each way is inside it.
    Tap(4 + 22, 120 + 22);  // slot 1
    Frames(1);
    EXPECT_EQ(0, GetData_ItemInven(ROW_HEAL));
    EXPECT_EQ(0, GetData_ItemSlot(1)) << "the slot empties with its last piece";
    EXPECT_GT(pm.champion->avt.hp, before);

    // Life is lowered again, so that a second heal would be visible if the empty slot still
    // worked.
    pm.champion->avt.hp = pm.champion->avt.maxHp / 2;
    before = pm.champion->avt.hp;
    Tap(4 + 22, 120 + 22);
    Frames(1);
    EXPECT_FLOAT_EQ(before, pm.champion->avt.hp) << "an empty slot uses nothing";
}

TEST_F(ItemPlayTest, TheStoreButtonOpensTheShopWhileTheChampionLives) {
    EnterFight();
    Frames(1);
    Tap((float)(scrCx + 185 + 27), (float)(scrHeight - 54 + 27));
    Frames(1);
    ASSERT_TRUE(stBattle.storeOpen);
    EXPECT_FALSE(IsPlayGame());
    // One more frame with the shop open, so the regions read below are those made under it.
    Frames(1);
    for (const MBtnRegion& b : MBtn)
        EXPECT_FALSE(b.used && (b.key == KEY_STORE || b.key == KEY_TROOP_SLOT)) << "no HUD button under the shop";
    Tap(4 + 30, 3 + 15);  // close
    Frames(1);
    EXPECT_FALSE(stBattle.storeOpen);
    EXPECT_EQ(GS_PLAY, g.gameState);
}

// The counter drops by one a frame: 24 - 10 = 14. The next 20 frames are more than it has left, so
// it must stop at 0 and not run below.
TEST_F(ItemPlayTest, TheHudShowsTheGoldFor24FramesAfterACoin) {
    EnterFight();
    stBattle.towerBarOpen = 0;
    g.goldDisplay = 24;
    Frames(10);
    EXPECT_EQ(14, g.goldDisplay);
    Frames(20);
    EXPECT_EQ(0, g.goldDisplay);
}

// The amount shown is the count times the row's worth, 150 x 1. The gold is paid on opening, and
// the OK button only closes the window, so the total is the same 150 before and after.
TEST_F(ItemPlayTest, AGoldPrizeShowsItsWholeAmount) {
    EnterFight();
    OpenReward(ROW_GOLD_UNIT, 150, 0, 0);
    EXPECT_EQ(150, GetData_TotalGold());
    Frames(2);
    bool shown = false;
    for (const EngLabel& l : Labels()) shown |= std::string(l.text) == "150 gold";
    EXPECT_TRUE(shown);
    Tap((float)(scrCx + 126 + 49), (float)(scrHeight - 73 + 26));  // OK
    Frames(1);
    EXPECT_FALSE(g.rewardOpen);
    EXPECT_EQ(GS_PLAY, g.gameState);
    EXPECT_EQ(150, GetData_TotalGold());
}

}  // namespace
