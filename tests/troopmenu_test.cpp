// troopmenu_test.cpp - the troops page: prices of hiring and of every level-up,
// the prerequisite alarm, the level-up dialog (buys only at rest, never past level
// 20, short of gold only the funds dialog), the slot and list keys, the page and
// battle keys, and the buttons the page registers while it draws.
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "graphics/sound.h"
#include "host/bridge.h"
#include "host/touch.h"
#include "progression/champmenu.h"
#include "progression/troopmenu.h"
#include "resources/save.h"
#include "support/scenario.h"

namespace {

// Drives the troops page without a running game: the fixture fills hero rows with one common
// price, starts a new game's progress and places the menu on this page. Key feeds one key to the
// page's handler and Frame draws one frame, so a test decides how far the level-up dialog has slid
// between two keys. Tests then read shared globals: gold, levels, slots, the button table, the
// audio log and the last log record. The dialog takes purchases only after its slide, so most
// purchases of a further level go through OpenDialogAtRest first.
enum { BASE_PRICE = 100, ARCHERS = 0, PELTASTS = 4, HERO = 9 };

std::string logTag, logText;
int logKind;
// Stands in for the shell's log service and keeps just the latest record. Of the numbers only the
// second is kept; the hero test expects the troop kind there.
void RecordLog(int, int v1, int, int, int, int, const char* tag, const char* text) {
    logTag = tag;
    logText = text;
    logKind = v1;
}

class TroopMenuTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        scrWidth = 480;
        scrHeight = 320;
        scrCx = 240;
        scrCy = 160;
        // One price for all kinds makes an expected sum depend on the level alone, while the
        // numbered names show which row a message was built from.
        for (int k = 0; k < TROOP_MENU_KINDS; k++) {
            Hero(k, k >= HERO_TROOP_FIRST ? 1 : 0);
            dbHeros[k].price = BASE_PRICE;
            dbHeros[k].spirit = 10 + k;
            snprintf(dbHeros[k].name, sizeof dbHeros[k].name, "Troop name %d", k);
        }
        strcpy(dbHeros[ARCHERS].name, "Archers");
        InitGameData();
        g.gameState = GS_HEROMENU;
        g.stateStep = CHAMPMENU_RUN;
        g.menuTab = MENU_PAGE_TROOP;
        g.selectTroop = ARCHERS;
        isAvableSave = 1;
        services.playLog = RecordLog;
        SetShellServices(&services);
        logTag = logText = "";
        // No kind has the number -1, so a test that finds a kind here knows that a record arrived.
        logKind = -1;
    }
    void TearDown() override {
        // The shell holds the address of a member of this fixture, so it is detached before the
        // fixture goes away.
        SetShellServices(nullptr);
        BattleTest::TearDown();
    }
    // A key as a button region delivers it, at the start of a frame's sounds.
    static void Key(int key) {
        InitPlayFXFrame();
        swKey = key;
        KeyTroopsMenu();
    }
    // One frame of the page and its dialog.
    static void Frame() {
        InitMBtn();
        PlayTroopsMenu(0);
    }
    // Opens the level-up dialog of the selected kind and lets it come to rest.
    static void OpenDialogAtRest() {
        Key(TROOP_KEY_BUY);
        ASSERT_TRUE(g_isTroopLevelInfo);
        Frame();
        Frame();
        ASSERT_EQ(0, g_TroopLevelInfoFrame);
    }
    // Bounded at three frames, so a dialog that fails to close makes the test fail instead of
    // looping forever.
    static void FinishClosing() {
        for (int i = 0; i < 3 && g_isTroopLevelInfo; i++) Frame();
        ASSERT_FALSE(g_isTroopLevelInfo);
    }
    // Draws a frame of its own, so each call also moves a sliding dialog one step on. Keys
    // registered twice stay twice in the result, which lets tests count a page button and a dialog
    // button with the same key.
    static std::vector<int> Buttons() {
        Frame();
        std::vector<int> keys;
        for (const MBtnRegion& b : MBtn)
            if (b.used) keys.push_back(b.key);
        return keys;
    }
    static int Count(const std::vector<int>& keys, int key) { return (int)std::count(keys.begin(), keys.end(), key); }
    // Lists the slots in order, with -1 for an empty one.
    static std::vector<int> Slots() {
        std::vector<int> s;
        for (int i = 0; i < TROOP_SLOTS_USED; i++) s.push_back(GetData_TroopSlot(i));
        return s;
    }
    // Read before and after a key: an unchanged count shows that the key was silent.
    static long Effects() { return EngAudioGetLog()->effectStarts; }
    static std::string LastEffect() { return EngAudioGetLog()->lastEffect; }
    bool SaveFileExists() const { return access((writableDir + "M300.svd").c_str(), F_OK) == 0; }

    ShellServices services = {};
};

// ==================================================================== prices
TEST_F(TroopMenuTest, HiringCostsTheBasePriceAndEachLevelAQuarterMore) {
    AddData_TotalGold(100000);
    EXPECT_EQ(BASE_PRICE, GetTroopGold(ARCHERS));
    Key(TROOP_KEY_BUY);
    EXPECT_FALSE(g_isTroopLevelInfo) << "an unhired kind is hired at once";
    EXPECT_EQ(1, GetTroopLevel(ARCHERS));
    EXPECT_EQ(100000 - BASE_PRICE, GetData_TotalGold());
    EXPECT_EQ("22.ogg", LastEffect());
    EXPECT_TRUE(SaveFileExists()) << "every purchase is saved";

    int paid = BASE_PRICE;
    for (int level = 1; level < TROOP_MAX_LEVEL; level++) {
        SCOPED_TRACE(level);
        // The step is a quarter of the base price, not of the previous price: level 1 to 2 costs
        // 100 + 25 = 125, level 2 to 3 costs 150.
        int price = BASE_PRICE + BASE_PRICE / 4 * level;
        ASSERT_EQ(price, GetTroopGold(ARCHERS));
        int gold = GetData_TotalGold();
        OpenDialogAtRest();
        Key(TROOP_KEY_BUY);
        ASSERT_EQ(gold - price, GetData_TotalGold());
        ASSERT_EQ(level + 1, GetTroopLevel(ARCHERS));
        FinishClosing();
        paid += price;
    }
    EXPECT_EQ(575, BASE_PRICE + BASE_PRICE / 4 * 19) << "the last level-up";
    // Hiring 100, plus 19 level-ups: 19 * 100 + 25 * (1 + ... + 19) = 1900 + 4750, together 6750.
    EXPECT_EQ(6750, paid);
    EXPECT_EQ(100000 - 6750, GetData_TotalGold());

    long before = Effects();
    Key(TROOP_KEY_BUY);
    EXPECT_FALSE(g_isTroopLevelInfo) << "no dialog at level 20";
    EXPECT_EQ(TROOP_MAX_LEVEL, GetTroopLevel(ARCHERS));
    EXPECT_EQ(100000 - 6750, GetData_TotalGold());
    EXPECT_EQ(before, Effects()) << "and no sound";
}

// ==================================================================== prerequisites
TEST_F(TroopMenuTest, AKindWaitsForTheKindFourBelowAtLevelSix) {
    AddData_TotalGold(1000);
    // Level 5 is one short of the requirement: kind 4 looks at kind 4 - 4 = 0.
    SetData_TroopLevel(ARCHERS, 5);
    g.selectTroop = PELTASTS;
    Key(TROOP_KEY_BUY);
    ASSERT_TRUE(IsAlarm());
    EXPECT_STREQ("You must first upgrade Archers to level 6.", Alarm.message);
    EXPECT_EQ(0, GetTroopLevel(PELTASTS));
    EXPECT_EQ(1000, GetData_TotalGold());
    EXPECT_EQ("32.ogg", LastEffect());
    CloseAlarm();

    SetData_TroopLevel(ARCHERS, 6);
    Key(TROOP_KEY_BUY);
    EXPECT_FALSE(IsAlarm());
    EXPECT_EQ(1, GetTroopLevel(PELTASTS));
    EXPECT_EQ(1000 - BASE_PRICE, GetData_TotalGold());
}

TEST_F(TroopMenuTest, AHeroIsLevelledAtOnceAndTheLevelUpIsLogged) {
    AddData_TotalGold(1000);
    g.selectTroop = HERO;
    ASSERT_EQ(1, GetTroopLevel(HERO)) << "hired from a new game";
    // The kind four below the hero is not even hired, yet the level-up succeeds: the prerequisite
    // of the soldiers does not hold heroes back.
    ASSERT_EQ(0, GetTroopLevel(HERO - 4));
    OpenDialogAtRest();
    Key(TROOP_KEY_BUY);
    EXPECT_EQ(2, GetTroopLevel(HERO));
    EXPECT_EQ(1000 - 125, GetData_TotalGold());
    EXPECT_EQ(LEVELUP_SLIDE_FRAMES, g_TroopLevelInfoFrame) << "the dialog closes";
    EXPECT_EQ("Troops Up.", logTag);
    EXPECT_EQ(HERO, logKind);
    EXPECT_EQ("[9]Troop name 9", logText);
}

// ==================================================================== level-up dialog
TEST_F(TroopMenuTest, TheDialogBuysOnlyAtRestAndTakesEveryKey) {
    AddData_TotalGold(1000);
    SetData_TroopLevel(ARCHERS, 3);
    Key(TROOP_KEY_BUY);
    ASSERT_TRUE(g_isTroopLevelInfo);
    // The first key comes before any frame and the second after one frame; both fall within the
    // slide. The second Frame brings the dialog to rest.
    for (int step = 0; step < 2; step++) {
        SCOPED_TRACE(step);
        Key(TROOP_KEY_BUY);
        EXPECT_EQ(3, GetTroopLevel(ARCHERS)) << "still sliding in";
        Frame();
    }
    // The dialog is now at rest and swallows the page's keys: no slot is filled, the selection
    // stays and the menu does not leave.
    Key(TROOP_KEY_SLOT);
    Key(TROOP_KEY_LIST + 5);
    Key(TROOP_KEY_START);
    EXPECT_EQ(-1, GetData_TroopSlot(0));
    EXPECT_EQ(ARCHERS, g.selectTroop);
    EXPECT_EQ(CHAMPMENU_RUN, g.stateStep);

    Key(TROOP_KEY_BUY);
    EXPECT_EQ(4, GetTroopLevel(ARCHERS));
    // Level 3 to 4 costs 100 + 3 * 25 = 175. Only one such sum may go, although the buy key is
    // pressed again during the closing slide.
    EXPECT_EQ(1000 - 175, GetData_TotalGold());
    Key(TROOP_KEY_BUY);
    EXPECT_EQ(4, GetTroopLevel(ARCHERS)) << "closing: no second purchase";
    FinishClosing();

    OpenDialogAtRest();
    Key(TROOP_KEY_CLOSE);
    EXPECT_EQ("32.ogg", LastEffect());
    FinishClosing();
    EXPECT_EQ(4, GetTroopLevel(ARCHERS));
}

TEST_F(TroopMenuTest, ShortOfGoldOnlyTheFundsDialogOpens) {
    // 99 gold against a price of 100, the closest case that must still be refused.
    AddData_TotalGold(BASE_PRICE - 1);
    Key(TROOP_KEY_BUY);
    EXPECT_TRUE(IsSelect());
    EXPECT_EQ(0, GetTroopLevel(ARCHERS));
    EXPECT_EQ(BASE_PRICE - 1, GetData_TotalGold());
    EXPECT_EQ("32.ogg", LastEffect());
    EXPECT_FALSE(SaveFileExists());
    // The funds dialog is dismissed here so that the IsSelect check further down can only be met
    // by a newly opened one.
    swKey = SELECT_YES_KEY;
    KeySelect();
    EXPECT_FALSE(IsSelect());

    g.selectTroop = HERO;  // level 1: the next level costs 125
    OpenDialogAtRest();
    Key(TROOP_KEY_BUY);
    EXPECT_TRUE(IsSelect());
    EXPECT_EQ(1, GetTroopLevel(HERO));
    EXPECT_EQ(BASE_PRICE - 1, GetData_TotalGold());
    EXPECT_TRUE(g_isTroopLevelInfo) << "the level-up dialog stays";
}

// ==================================================================== slots and list
TEST_F(TroopMenuTest, SlotKeysEmptyAFilledSlotOrTakeAHiredSelection) {
    g.selectTroop = 1;  // not hired
    Key(TROOP_KEY_SLOT + 2);
    EXPECT_EQ((std::vector<int>{-1, -1, -1, -1, -1}), Slots());

    for (int k : {0, 4, 5}) SetData_TroopLevel(k, 6);
    for (int k : {0, 4, 5}) InsertTroopSlot(k);
    ASSERT_EQ((std::vector<int>{0, 4, 5, -1, -1}), Slots());
    // Slot 1 is filled, so the key removes its kind 4 and the later entry moves up, leaving no
    // gap.
    Key(TROOP_KEY_SLOT + 1);
    EXPECT_EQ((std::vector<int>{0, 5, -1, -1, -1}), Slots());
    EXPECT_EQ("32.ogg", LastEffect());

    g.selectTroop = HERO;
    // The pressed slot 4 is empty, but its number does not decide the place: the hero lands in
    // slot 2, the first free one.
    Key(TROOP_KEY_SLOT + 4);
    EXPECT_EQ((std::vector<int>{0, 5, HERO, -1, -1}), Slots()) << "into the first free slot";
    Key(TROOP_KEY_SLOT + 3);
    EXPECT_EQ((std::vector<int>{0, 5, HERO, -1, -1}), Slots()) << "never twice";
}

TEST_F(TroopMenuTest, ListKeysSelectAKindOrSlotTheSelectedOne) {
    // A running preview is set up so that the return to PREVIEW_SETUP is visibly the work of the
    // list key.
    pskDepth = PREVIEW_RUN;
    long before = Effects();
    Key(TROOP_KEY_LIST + 2);
    EXPECT_EQ(2, g.selectTroop);
    EXPECT_EQ(PREVIEW_SETUP, pskDepth) << "the preview restarts";
    EXPECT_EQ(before, Effects()) << "the selection sound waits for a touch release";
    Key(TROOP_KEY_LIST + 2);
    EXPECT_FALSE(IsTroopSlot(2)) << "not hired";

    // With the touch released the selection is heard, and the sound differs between a soldier
    // (kind 3) and a hero (kind 10).
    mTouch.touchPhase = TOUCH_ENDED;
    Key(TROOP_KEY_LIST + 3);
    EXPECT_EQ("120.ogg", LastEffect());
    Key(TROOP_KEY_LIST + 10);
    EXPECT_EQ(10, g.selectTroop);
    EXPECT_EQ("121.ogg", LastEffect());
    Key(TROOP_KEY_LIST + 10);
    EXPECT_EQ(10, GetData_TroopSlot(0)) << "the selected hero pressed again";
    Key(TROOP_KEY_LIST + TROOP_MENU_KINDS);
    EXPECT_EQ(10, g.selectTroop) << "no kind 12";
}

// ==================================================================== page keys
TEST_F(TroopMenuTest, BackGoesToTheSkillsPageAndStartLeavesForTheBattle) {
    Key(TROOP_KEY_INFO);
    EXPECT_TRUE(g.infoSwitch);
    Key(TROOP_KEY_INFO);
    EXPECT_FALSE(g.infoSwitch);
    // The third press leaves the info switch on, so the back key has something to clear.
    Key(TROOP_KEY_INFO);
    pskDepth = PREVIEW_RUN;
    Key(TROOP_KEY_BACK);
    EXPECT_EQ(MENU_PAGE_SKILL, g.menuTab);
    EXPECT_EQ(-MENU_SLIDE_FRAMES, g_MenuScrollFrame);
    EXPECT_FALSE(g.infoSwitch);
    EXPECT_EQ(PREVIEW_SETUP, pskDepth);
    EXPECT_EQ("618.ogg", LastEffect());

    // Key calls the troops page's handler directly, so the start key is still handled here
    // although menuTab already names the skills page.
    Key(TROOP_KEY_START);
    EXPECT_EQ(CHAMPMENU_LEAVE_BATTLE, g.stateStep);
    EXPECT_EQ("623.ogg", LastEffect());
}

// ==================================================================== drawing
TEST_F(TroopMenuTest, ThePageRegistersItsButtonsAndTheDialogCoversThem) {
    std::vector<int> keys = Buttons();
    for (int i = 0; i < TROOP_MENU_KINDS; i++) EXPECT_EQ(1, Count(keys, TROOP_KEY_LIST + i)) << i;
    for (int i = 0; i < TROOP_SLOTS_USED; i++) EXPECT_EQ(1, Count(keys, TROOP_KEY_SLOT + i)) << i;
    for (int k : {TROOP_KEY_BUY, TROOP_KEY_INFO, TROOP_KEY_BACK, TROOP_KEY_START}) EXPECT_EQ(1, Count(keys, k)) << k;
    EXPECT_EQ(0, Count(keys, TROOP_KEY_CLOSE));
    EXPECT_EQ(0, Count(keys, TROOP_KEY_LIST + TROOP_MENU_KINDS));

    g.selectTroop = HERO;
    Key(TROOP_KEY_BUY);
    keys = Buttons();
    EXPECT_EQ(1, Count(keys, TROOP_KEY_BUY)) << "sliding: no buy button in the dialog";
    EXPECT_EQ(2, Count(keys, TROOP_KEY_CLOSE)) << "the screen and the close button";
    // Two more frames for the slide; only the second result is used. Of the two buy regions then
    // found, one is the page's and one the dialog's.
    keys = Buttons();
    keys = Buttons();
    EXPECT_EQ(2, Count(keys, TROOP_KEY_BUY)) << "at rest";
    // The last region registered wins a touch: the dialog's come after the page's.
    int firstClose = MBTN_COUNT, lastPage = -1;
    // Compares table positions: the highest slot or list region must lie below the lowest close
    // region. This relies on the close key being numbered below TROOP_KEY_SLOT, as otherwise it
    // would count as a page key as well.
    for (int i = 0; i < MBTN_COUNT; i++) {
        if (!MBtn[i].used) continue;
        if (MBtn[i].key == TROOP_KEY_CLOSE) firstClose = std::min(firstClose, i);
        if (MBtn[i].key >= TROOP_KEY_SLOT) lastPage = i;
    }
    EXPECT_LT(lastPage, firstClose);

    // The level is raised behind the open dialog, which must be gone before counting, since its
    // own buy button would be counted too.
    SetData_TroopLevel(HERO, TROOP_MAX_LEVEL);
    Key(TROOP_KEY_CLOSE);
    FinishClosing();
    EXPECT_EQ(0, Count(Buttons(), TROOP_KEY_BUY)) << "level 20: the disabled picture";
}

TEST_F(TroopMenuTest, ThePageDrawsAtAnyOffsetWithoutLeavingUnitsBehind) {
    for (int kind = 0; kind < TROOP_MENU_KINDS; kind++) {
        g.selectTroop = kind;
        // Centred and shifted to either side, as the page is drawn during a slide between menu
        // pages.
        for (int x : {0, 120, -360}) {
            InitMBtn();
            PlayTroopsMenu(x);
        }
    }
    for (const Unit& u : stUnit) EXPECT_FALSE(u.active) << "the standing troop is freed in its frame";
    EXPECT_EQ(2, g_PlayBGM);
}

}  // namespace
