// shop_test.cpp - the shop's keys and buttons: the three tabs' lists, buying with
// and without gold, locked troop calls, the Use button only in a battle, list
// entries selected and slotted (tall entries that keep their keys), the item slots'
// moves and clean-up, and the tutorial's arrow at the slots.
#include <algorithm>
#include <vector>

#include "battle/hud.h"
#include "host/touch.h"
#include "progression/reward.h"
#include "progression/shop.h"
#include "support/scenario.h"

namespace {

// Drives the shop through the same two entry points for every case: Key hands a key code to
// KeyStoreMenu, and Buttons redraws the menu and reads which touch regions the drawing registered.
// The tests then compare the globals both sides share: gold, owned items, the three slots,
// g_ShopList and g_ShopSelect. SetUp leaves the shop open on the world map with a champion in
// place, so a test that needs a battle switches g.gameState itself. Region and TapKey see only
// what the latest draw left in MBtn, so a draw has to come before them.
int drawLayerStandIn;

// Item row numbers. A slot stores row + 1 so that 0 can mean empty: ROW_HEAL in a slot reads 2,
// ROW_SPIRIT reads 5.
enum { ROW_HEAL = 1, ROW_SPIRIT = 4, ROW_CALL = 11, ROW_HERO_CALL = 18 };

class ShopTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        stBattle.laneTop = 266;
        stBattle.laneHeight = 240;
        stBattle.cellWidth = 48;
        stBattle.gateZoneWidth = 128;
        dtm.worldIndex = 1;
        Hero(KIND_CHAMPION, 1);
        pm.champion = MakePlayer();
        // The Use test writes hp through this pointer, so a failed creation has to stop the test
        // here.
        ASSERT_TRUE(pm.champion);
        g.gameState = GS_WORLDMAP;
        scrWidth = 480;
        scrHeight = 320;
        scrCx = 240;
        scrCy = 160;
        // Tests press Buy at once and rely on the first entry, row 1, being selected from here on.
        OpenShopMenu();
    }
    void TearDown() override {
        // The arrow test points this at an int; clearing it keeps that pointer from reaching a
        // later test.
        pDrawLayer = nullptr;
        BattleTest::TearDown();
    }
    // Skips the touch regions, so a test can send a key whose button is not drawn and check that
    // the handler itself refuses it.
    static void Key(int key) {
        swKey = key;
        KeyStoreMenu();
    }
    // The keys of the buttons the shop made while drawing.
    static std::vector<int> Buttons() {
        // Regions of an earlier draw would otherwise be counted as buttons of this one. The new
        // ones stay in MBtn after the return.
        InitMBtn();
        DrawStoreMenu(0, 0);
        std::vector<int> keys;
        for (const MBtnRegion& b : MBtn)
            if (b.used) keys.push_back(b.key);
        return keys;
    }
    static bool Has(const std::vector<int>& keys, int key) {
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    }
    // The result points into MBtn itself and describes a button only until the regions are reset;
    // null when no used region has the key.
    static const MBtnRegion* Region(int key) {
        for (const MBtnRegion& b : MBtn)
            if (b.used && b.key == key) return &b;
        return nullptr;
    }
    // A tap at a point: the key of the region it fires, 0 none.
    static int TapKey(int x, int y) {
        // Press and release at the same point; the key is taken from the release, and the press's
        // own result is ignored.
        CheckMBtn(x, y, TOUCH_BEGAN);
        int key = CheckMBtn(x, y, TOUCH_ENDED);
        return key > 0 ? key : 0;
    }
    static std::vector<int> Slots() { return {GetData_ItemSlot(0), GetData_ItemSlot(1), GetData_ItemSlot(2)}; }
};

// ==================================================================== lists
TEST_F(ShopTest, EachTabListsItsRows) {
    // Tab 0 holds rows 1 to 17, tab 1 rows 1 to 10 and tab 2 rows 11 to 18, so row 18 is missing
    // from tab 0.
    struct Case {
        int tab, first, count;
    } cases[] = {{0, 1, 17}, {1, 1, 10}, {2, 11, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        ASSERT_EQ(c.count, GetShopListCount(c.tab));
        for (int i = 0; i < c.count; i++) EXPECT_EQ(c.first + i, GetShopListRow(c.tab, i));
        EXPECT_EQ(-1, GetShopListRow(c.tab, c.count));
        EXPECT_EQ(-1, GetShopListRow(c.tab, -1));
    }
    EXPECT_EQ(ROW_HERO_CALL, GetShopListRow(2, 7)) << "the last hero call only under Troops";
    EXPECT_EQ(0, GetShopListCount(3));

    Key(SHOP_TAB_KEY + 2);
    EXPECT_EQ(2, g_ShopList);
    Key(SHOP_LIST_KEY + 3);
    EXPECT_EQ(3, g_ShopSelect);
    Key(SHOP_TAB_KEY + 1);
    EXPECT_EQ(0, g_ShopSelect) << "a new tab starts at its first entry";
    // Ten entries have indexes 0 to 9, so 10 is the first one out of range; the selection stays as
    // it was.
    Key(SHOP_LIST_KEY + 10);
    EXPECT_EQ(0, g_ShopSelect) << "Potions has no entry 10";
    Key(SHOP_LIST_KEY + 300);
    EXPECT_EQ(0, g_ShopSelect);
}

TEST_F(ShopTest, TheListShowsOneButtonPerEntryOnScreen) {
    std::vector<int> keys = Buttons();
    EXPECT_TRUE(Has(keys, SHOP_LIST_KEY));
    // Entry 16 is the tab's last; at 130 points an entry it starts 2080 points right of the first,
    // on a screen 480 wide.
    EXPECT_FALSE(Has(keys, SHOP_LIST_KEY + 16)) << "far off the screen";
    for (int k : {(int)SHOP_CLOSE_KEY, (int)SHOP_BUY_KEY, (int)SHOP_TAB_KEY, SHOP_TAB_KEY + 1, SHOP_TAB_KEY + 2, (int)ITEM_SLOT_KEY,
                  (int)ITEM_SLOT_KEY + 2})
        EXPECT_TRUE(Has(keys, k)) << k;
    EXPECT_FALSE(Has(keys, SHOP_USE_KEY)) << "no Use outside a battle";
}

// The entries stand 174 high (their lower part under the info panel) and 130
// apart; a touch low in an entry, clear of the buttons over the list, is its key.
TEST_F(ShopTest, TheTallListEntriesKeepTheirKeys) {
    Buttons();
    const MBtnRegion* first = Region(SHOP_LIST_KEY);
    const MBtnRegion* second = Region(SHOP_LIST_KEY + 1);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(100, first->w);
    EXPECT_EQ(174, first->h);
    EXPECT_EQ(130, second->x - first->x);
    EXPECT_EQ(first->y, second->y);
    // Four points above the bottom edge, to show that the full height of the entry answers.
    EXPECT_EQ(SHOP_LIST_KEY + 1, TapKey(second->x + 10, second->y + second->h - 4));
    Key(TapKey(second->x + 50, second->y + 20));
    EXPECT_EQ(1, g_ShopSelect);
}

// ==================================================================== buying
TEST_F(ShopTest, BuyingPaysTheRowsPriceOrOpensTheFundsDialog) {
    // One short of the price, the closest amount that must still be refused.
    AddData_TotalGold(24);
    Key(SHOP_BUY_KEY);  // row 1 costs 25
    EXPECT_TRUE(IsSelect());
    EXPECT_EQ(24, GetData_TotalGold()) << "nothing charged";
    EXPECT_EQ(0, GetData_ItemInven(ROW_HEAL));
    Key(SELECT_YES_KEY);
    EXPECT_FALSE(IsSelect()) << "both answers only close it";
    EXPECT_TRUE(stBattle.storeOpen);

    // 24 + 30 = 54, less the price of 25 leaves 29.
    AddData_TotalGold(30);
    Key(SHOP_BUY_KEY);
    EXPECT_FALSE(IsSelect());
    EXPECT_EQ(29, GetData_TotalGold());
    EXPECT_EQ(1, GetData_ItemInven(ROW_HEAL));
}

TEST_F(ShopTest, ALockedTroopCallHasNoBuyButtonAndCannotBeBought) {
    // More than the price of 100, so only the lock can stop the purchase.
    AddData_TotalGold(1000);
    Key(SHOP_TAB_KEY + 2);  // row 11 first
    ASSERT_TRUE(IsLockItem(ROW_CALL));
    EXPECT_FALSE(Has(Buttons(), SHOP_BUY_KEY));
    // Sent although no button offers it: the handler has to check the lock too, not just the
    // drawing.
    Key(SHOP_BUY_KEY);
    EXPECT_EQ(1000, GetData_TotalGold());
    EXPECT_EQ(0, GetData_ItemInven(ROW_CALL));
    SetData_StageClearStar(1, 5, 1);
    EXPECT_FALSE(IsLockItem(ROW_CALL));
    EXPECT_TRUE(IsLockItem(15)) << "hero calls wait for stage 10";
    Key(SHOP_BUY_KEY);
    EXPECT_EQ(900, GetData_TotalGold());
    EXPECT_EQ(1, GetData_ItemInven(ROW_CALL));
}

// ==================================================================== using
TEST_F(ShopTest, UseIsOfferedAndTakenOnlyInABattle) {
    // Two owned and low life, so the game state is the only reason left for the refusal.
    SetData_ItemInven(ROW_HEAL, 2);
    pm.champion->avt.hp = 10;
    Key(SHOP_USE_KEY);
    EXPECT_EQ(2, GetData_ItemInven(ROW_HEAL)) << "not on the world map";
    EXPECT_TRUE(stBattle.storeOpen);

    g.gameState = GS_PLAY;
    EXPECT_TRUE(Has(Buttons(), SHOP_USE_KEY));
    stBattle.towerBarOpen = 1;
    Key(SHOP_USE_KEY);
    EXPECT_EQ(1, GetData_ItemInven(ROW_HEAL));
    EXPECT_GT(pm.champion->avt.hp, 10);
    EXPECT_FALSE(stBattle.storeOpen) << "a use closes the shop";
    EXPECT_FALSE(stBattle.towerBarOpen);

    // The use closed the shop, so it is opened again. One item is still owned, which leaves full
    // life as the reason for the missing button.
    OpenShopMenu();
    pm.champion->avt.hp = pm.champion->avt.maxHp;
    EXPECT_FALSE(Has(Buttons(), SHOP_USE_KEY)) << "full life: the disabled picture";
}

// ==================================================================== item slots
TEST_F(ShopTest, ARowLivesInOneSlotAtATime) {
    InsertItemSlot(2, ROW_HEAL);
    // Slotting a row again moves it: slot 2 is emptied as slot 0 is filled.
    InsertItemSlot(0, ROW_HEAL);
    EXPECT_EQ((std::vector<int>{ROW_HEAL + 1, 0, 0}), Slots());
    EXPECT_EQ(1, IsItemSlot(ROW_HEAL));
    EXPECT_EQ(1, GetEmptyItemSlot());
    // Returns 1 without taking a second slot; the two calls after it fill slots 1 and 2, the
    // lowest empty ones.
    EXPECT_EQ(1, InsertItemSlotBlank(ROW_HEAL)) << "already slotted";
    EXPECT_EQ(1, InsertItemSlotBlank(ROW_SPIRIT));
    EXPECT_EQ(1, InsertItemSlotBlank(7));
    EXPECT_EQ((std::vector<int>{ROW_HEAL + 1, ROW_SPIRIT + 1, 8}), Slots());
    EXPECT_EQ(0, InsertItemSlotBlank(9)) << "all three full";
    EXPECT_EQ(-1, GetEmptyItemSlot());
    // Takes a slot index, not a row. Row 4 is then in no slot, so the out-of-range inserts below
    // would show if they landed.
    DelItemSlot(1);
    EXPECT_EQ((std::vector<int>{ROW_HEAL + 1, 0, 8}), Slots());
    InsertItemSlot(3, ROW_SPIRIT);
    InsertItemSlot(-1, ROW_SPIRIT);
    EXPECT_EQ((std::vector<int>{ROW_HEAL + 1, 0, 8}), Slots()) << "only slots 0..2";
}

TEST_F(ShopTest, SlotKeysEmptyAFilledSlotOrFillAnEmptyOneWithAnOwnedRow) {
    Key(ITEM_SLOT_KEY + 1);
    EXPECT_EQ(0, GetData_ItemSlot(1)) << "row 1 is not owned";
    SetData_ItemInven(ROW_HEAL, 1);
    // An empty slot takes the selected row, still row 1; the next press of the same key finds the
    // slot filled and empties it.
    Key(ITEM_SLOT_KEY + 1);
    EXPECT_EQ(ROW_HEAL + 1, GetData_ItemSlot(1));
    Key(ITEM_SLOT_KEY + 1);
    EXPECT_EQ(0, GetData_ItemSlot(1));

    Key(SHOP_LIST_KEY + 3);  // row 4, not owned: only selected
    EXPECT_EQ(3, g_ShopSelect);
    // The first press moved the selection here, so this second one asks for slotting, which
    // ownership decides.
    Key(SHOP_LIST_KEY + 3);
    EXPECT_FALSE(IsItemSlot(ROW_SPIRIT)) << "a row not owned stays out";
    SetData_ItemInven(ROW_SPIRIT, 2);
    Key(SHOP_LIST_KEY + 3);
    EXPECT_EQ(ROW_SPIRIT + 1, GetData_ItemSlot(0)) << "the selected entry pressed again";
}

TEST_F(ShopTest, DrawingTheSlotsEmptiesSlotsWithNothingLeft) {
    SetData_ItemInven(ROW_HEAL, 1);
    InsertItemSlot(0, ROW_HEAL);
    InsertItemSlot(1, ROW_SPIRIT);  // none owned
    SetData_ItemSlot(2, 77);        // no item row
    // Drawing has a side effect on the stored slots: it writes 0 over those whose row has no items
    // left or does not exist.
    DrawItemSlot(0, 0, 0);
    EXPECT_EQ((std::vector<int>{ROW_HEAL + 1, 0, 0}), Slots());
}

// The tutorial's arrow: its tip just above the centre of a shop slot's button,
// pointing down, or just right of a battle slot's, turned to point left; bobbing
// by a few points; nothing for a slot outside 0..2.
TEST_F(ShopTest, TheSlotArrowPointsAtTheShopsAndTheBattlesSlots) {
    pDrawLayer = reinterpret_cast<HostLayer*>(&drawLayerStandIn);
    mg.screenH = (float)scrHeight;
    mg.alpha = 255;
    SetZoom(1);
    SetLookAt(1);
    imgMenu[MENU_PIC_POINTER] = _IMAGE{3, 5, 20, 24, 0.5f, 0.04f, 1};
    // Draws one arrow into a cleared display list and succeeds only if exactly one sprite was
    // recorded, so an arrow that is not drawn gives false.
    auto tip = [](int slot, int mode, EngSprite* out) {
        EngClearDisplayList();
        DrawItemSlotArrow(slot, mode);
        int n = 0;
        const EngRecord* r = EngGetDisplayList(&n);
        if (n != 1 || r[0].kind != ENG_REC_SPRITE) return false;
        *out = r[0].sprite;
        out->y = (float)scrHeight - out->y;  // back to design points, y down
        return true;
    };
    // Mode 1 is the shop's slots, 0 the battle's. Both use the same slot keys, so the regions are
    // reset before each draw or Region could find the other layout's button.
    for (int mode : {1, 0}) {
        InitMBtn();
        if (mode) DrawStoreMenu(0, 0);
        else DrawItemSlot(0, 0, 0);
        // Two frames sample the bobbing, which is why the distance from the button is checked as a
        // range of up to 8 points.
        for (int frame : {0, 3}) {
            swFrame = frame;
            for (int slot = 0; slot < 3; slot++) {
                SCOPED_TRACE(testing::Message() << "mode " << mode << " slot " << slot << " frame " << frame);
                const MBtnRegion* b = Region(ITEM_SLOT_KEY + slot);
                ASSERT_TRUE(b);
                EngSprite s = {};
                ASSERT_TRUE(tip(slot, mode, &s));
                if (mode) {
                    EXPECT_FLOAT_EQ((float)(b->x + b->w / 2), s.x);
                    EXPECT_LT(s.y, b->y);
                    EXPECT_GE(s.y, b->y - 8);
                    EXPECT_FLOAT_EQ(0, s.rotation);
                } else {
                    EXPECT_FLOAT_EQ((float)(b->y + b->h / 2), s.y);
                    EXPECT_GT(s.x, b->x + b->w);
                    EXPECT_LE(s.x, b->x + b->w + 8);
                    EXPECT_FLOAT_EQ(90, s.rotation) << "turned clockwise: pointing left";
                }
            }
        }
    }
    EngSprite s = {};
    EXPECT_FALSE(tip(3, 1, &s));
    EXPECT_FALSE(tip(-1, 0, &s));
}

TEST_F(ShopTest, TheCloseKeyClosesTheShopAndTheDialogComesFirst) {
    // With the dialog open the close key does not reach the shop; No closes the dialog first, and
    // the same key then works.
    OpenNoFunds();
    Key(SHOP_CLOSE_KEY);
    EXPECT_TRUE(stBattle.storeOpen) << "the dialog took the key";
    Key(SELECT_NO_KEY);
    Key(SHOP_CLOSE_KEY);
    EXPECT_FALSE(stBattle.storeOpen);
}

}  // namespace
