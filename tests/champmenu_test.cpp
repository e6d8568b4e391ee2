// champmenu_test.cpp - the champion menu on the generated content: prices by
// skill group, prerequisites and their alarm, learning and the level-up dialog
// (buying only at rest, nothing past the limit), the slot keys, the info texts,
// the preview stage's casts and restarts, and a whole trip from the world map into
// a battle through touches only.
#include <string.h>

#include <string>
#include <vector>

#include "support/scenario.h"

#include "battle/flow.h"
#include "host/bridge.h"
#include "host/screens.h"
#include "host/touch.h"
#include "progression/champmenu.h"
#include "progression/troopmenu.h"
#include "progression/worldmap.h"
#include "resources/save.h"

namespace {

int64_t NoClock() { return 0; }

class ChampMenuTest : public HalvoranTest {
protected:
    void SetUp() override {
        HalvoranTest::SetUp();
        StartGame();
        LoadCommonSheets();
        InitSave();
        services = ShellServices{};
        services.getCurrentTime1970 = NoClock;
        SetShellServices(&services);
        InitGameData();
        SkipLessons();
        SetData_StageClearStar(1, 0, 250);
        SetData_StageClearStar(1, 1, 1);
        dtm.stageIndex = 1;
    }

    // Into the champion menu from the world map's start key; the page at rest.
    void EnterMenu() {
        SetGameState(GS_WORLDMAP);
        Frames(4);
        swKey = WORLDMAP_START_KEY;
        GameKeyPress();
        ASSERT_TRUE(RunUntilState(GS_HEROMENU, 10));
        Frames(MENU_SLIDE_FRAMES + 2);
        ASSERT_EQ(CHAMPMENU_RUN, g.stateStep);
        ASSERT_EQ(0, g_MenuScrollFrame);
    }

    static void Key(int key) {
        swKey = key;
        GameKeyPress();
    }

    // The centre of the region the last frame registered for a key; false when none.
    static bool KeyPoint(int key, float* x, float* y) {
        for (const MBtnRegion& b : MBtn)
            if (b.used && b.key == key) {
                *x = (float)b.x + (float)b.w / 2;
                *y = (float)b.y + (float)b.h / 2;
                return true;
            }
        return false;
    }

    // A tap on a button as the player sees it, then a frame.
    bool TapKey(int key) {
        float x, y;
        if (!KeyPoint(key, &x, &y)) return false;
        Tap(x, y);
        Frames(1);
        return true;
    }

    ShellServices services = {};
};

// ---- Prices: each group's rule, the worked examples, and learning priced as
// the first level-up.
TEST_F(ChampMenuTest, PricesFollowEachSkillGroupsRule) {
    struct Case {
        int skill, level, price;
    } cases[] = {
        {0, 1, 100}, {0, 2, 250}, {0, 3, 400}, {4, 2, 205}, {7, 2, 315}, {10, 3, 694}, {11, 3, 982},
        {3, 2, 550}, {12, 2, 1041}, {15, 2, 1223},
    };
    for (const Case& c : cases) {
        SetData_SkillLevel(c.skill, c.level);
        EXPECT_EQ(c.price, GetChampSkillPrice(c.skill)) << "skill " << c.skill << " level " << c.level;
    }
    for (int s = 0; s < CHAMP_SKILLS; s++) {
        SetData_SkillLevel(s, 0);
        int learn = GetChampSkillPrice(s);
        SetData_SkillLevel(s, 1);
        EXPECT_EQ(learn, GetChampSkillPrice(s)) << "skill " << s;
        EXPECT_EQ(GetChamSkillBasePrice(s), learn);
    }
    // A hostile level from a damaged save gives a huge price, never a negative one.
    SetData_SkillLevel(15, 9999999);
    EXPECT_GT(GetChampSkillPrice(15), 0);
}

// ---- Learning through the buy key: gold charged and saved; short of gold the
// dialog opens and nothing is charged; a locked skill shows its prerequisite.
TEST_F(ChampMenuTest, LearningChargesGoldAndLockedSkillsNameTheirPrerequisite) {
    EnterMenu();
    Key(CHAMP_KEY_GRID + 8);
    ASSERT_EQ(8, g.selectSkill);
    SetData_SkillLevel(4, 2);
    AddData_TotalGold(10000);
    ASSERT_TRUE(IsChampSkillLock(8));
    Key(CHAMP_KEY_BUY);
    EXPECT_EQ(0, GetData_SkillLevel(8));
    EXPECT_EQ(10000, GetData_TotalGold());
    ASSERT_TRUE(IsAlarm());
    EXPECT_STREQ("You must first upgrade Sword Blast to level 3.", Alarm.message);
    CloseAlarm();

    SetData_SkillLevel(4, 3);
    EXPECT_FALSE(IsChampSkillLock(8));
    Key(CHAMP_KEY_BUY);
    EXPECT_EQ(1, GetData_SkillLevel(8));
    EXPECT_EQ(10000 - 550, GetData_TotalGold());
    EXPECT_FALSE(g_isSkillLevelUp) << "learning buys at once";
    ProgressRecord saved = dtm;
    dtm = ProgressRecord{};
    Load();
    EXPECT_EQ(1, GetData_SkillLevel(8)) << "saved at once";
    dtm = saved;

    Key(CHAMP_KEY_GRID + 9);
    SetData_SkillLevel(5, 3);
    AddData_TotalGold(-GetData_TotalGold() + 100);
    Key(CHAMP_KEY_BUY);
    EXPECT_TRUE(IsSelect()) << "the insufficient-funds dialog";
    EXPECT_EQ(0, GetData_SkillLevel(9));
    EXPECT_EQ(100, GetData_TotalGold());
    Key(SELECT_YES_KEY);
    EXPECT_FALSE(IsSelect());
    EXPECT_EQ(100, GetData_TotalGold());
}

// ---- The level-up dialog buys only at rest, and never past the level limit.
TEST_F(ChampMenuTest, TheLevelUpDialogBuysAtRestAndStopsAtTheLimit) {
    EnterMenu();
    AddData_TotalGold(100000);
    Key(CHAMP_KEY_GRID + 4);
    SetData_SkillLevel(4, 1);
    Key(CHAMP_KEY_BUY);
    ASSERT_TRUE(g_isSkillLevelUp);
    ASSERT_NE(0, g_SkillLevelUpFrame) << "still sliding in";
    Key(CHAMP_KEY_BUY);
    EXPECT_EQ(1, GetData_SkillLevel(4)) << "ignored while sliding";
    Frames(LEVELUP_SLIDE_FRAMES + 1);
    ASSERT_EQ(0, g_SkillLevelUpFrame);
    int gold = GetData_TotalGold(), price = GetChampSkillPrice(4);
    Key(CHAMP_KEY_BUY);
    EXPECT_EQ(2, GetData_SkillLevel(4));
    EXPECT_EQ(gold - price, GetData_TotalGold());
    Frames(LEVELUP_SLIDE_FRAMES + 2);
    EXPECT_FALSE(g_isSkillLevelUp) << "closed after the purchase";

    int top = GetChampSkillMaxLevel(4);
    ASSERT_GT(top, 2);
    SetData_SkillLevel(4, top);
    gold = GetData_TotalGold();
    EXPECT_EQ(0, LevelUpChampSkill(4));
    Key(CHAMP_KEY_BUY);
    EXPECT_FALSE(g_isSkillLevelUp) << "no dialog at the limit";
    EXPECT_EQ(top, GetData_SkillLevel(4));
    EXPECT_EQ(gold, GetData_TotalGold());
}

// ---- Slots: stat skills and the champion never go in, a filled slot empties and
// the others close up, pressing the selected entry again slots it.
TEST_F(ChampMenuTest, SlotKeysTakeLearnedActiveSkillsAndPackToTheLeft) {
    EnterMenu();
    for (int s : {4, 5, 6}) SetData_SkillLevel(s, 1);
    Key(CHAMP_KEY_CHAMPION);
    EXPECT_EQ(-1, g.selectSkill);
    Key(CHAMP_KEY_SLOT);
    Key(CHAMP_KEY_GRID + 1);
    Key(CHAMP_KEY_SLOT);
    Key(CHAMP_KEY_GRID + 9);  // not learned
    Key(CHAMP_KEY_SLOT);
    EXPECT_TRUE(IsEmptySkillSlot());

    for (int s : {4, 5, 6}) {
        Key(CHAMP_KEY_GRID + s);
        Key(CHAMP_KEY_GRID + s);
    }
    Key(CHAMP_KEY_GRID + 6);  // already slotted
    EXPECT_EQ(4, GetData_SkillSlot(0));
    EXPECT_EQ(5, GetData_SkillSlot(1));
    EXPECT_EQ(6, GetData_SkillSlot(2));
    EXPECT_EQ(-1, GetData_SkillSlot(3));
    Key(CHAMP_KEY_SLOT + 1);
    EXPECT_EQ(4, GetData_SkillSlot(0));
    EXPECT_EQ(6, GetData_SkillSlot(1));
    EXPECT_EQ(-1, GetData_SkillSlot(2));
}

// ---- Info texts: what one more level adds for the stat skills, the record's
// value at the level for the others, a second number for the buff skills.
TEST_F(ChampMenuTest, InfoTextsShowTheValuesOfTheirLevel) {
    EnterMenu();
    char text[320];
    int hero = GetData_PlayerHeroIndex();
    SetData_SkillLevel(0, 2);
    GetChampSkillInfo(0, text, (int)sizeof text);
    std::string want = "Increases health.\n+" +
                       std::to_string(GetChampState(hero, 0, 3) - GetChampState(hero, 0, 2)) + " HP";
    EXPECT_EQ(want, text);
    SetData_SkillLevel(5, 3);
    GetChampSkillInfo(5, text, (int)sizeof text);
    EXPECT_STREQ("Throws a spear at the target.\nAttack 42", text);  // 30 + 6 x 2
    GetChampNextSkillInfo(5, text, (int)sizeof text);
    EXPECT_STREQ("Next Level: Attack 48", text);
    SetData_SkillLevel(7, 0);
    GetChampSkillInfo(7, text, (int)sizeof text);
    EXPECT_NE(nullptr, strstr(text, "Speed +2, ")) << text;
    EXPECT_EQ(nullptr, strstr(text, "%d")) << "both numbers filled: " << text;
    GetChampPreSkillInfo(9, text, (int)sizeof text);
    EXPECT_STREQ("Throw Spear level 3", text);
    GetChampPreSkillInfo(7, text, (int)sizeof text);
    EXPECT_STREQ("", text);
}

// ---- The preview: a timed skill casts on its frame and restarts after 65; a
// strike skill casts when the champion strikes; the dummies are the skill's.
TEST_F(ChampMenuTest, ThePreviewCastsItsSkillAndStartsAgain) {
    EnterMenu();
    auto enemies = [] {
        int n = 0;
        for (const Unit& u : stUnit) n += u.active && u.avt.team == 1;
        return n;
    };
    Key(CHAMP_KEY_GRID + 13);
    Frames(1);
    EXPECT_EQ(6, enemies()) << "six dummies for the fire spear";
    Key(CHAMP_KEY_GRID + 5);
    Frames(1);
    EXPECT_EQ(1, enemies());
    EXPECT_EQ(PREVIEW_RUN, pskDepth);
    EXPECT_EQ(5, GetPreviewSkillPointer());
    Frames(6);
    EXPECT_EQ(PREVIEW_RUN, pskDepth);
    Frames(1);
    EXPECT_EQ(PREVIEW_CAST, pskDepth) << "cast on the 8th frame";
    int restarts = 0, last = pskFrame;
    for (int i = 0; i < 70; i++) {
        Frames(1);
        if (pskFrame < last) restarts++;
        last = pskFrame;
    }
    EXPECT_GE(restarts, 1) << "the preview starts again";

    Key(CHAMP_KEY_GRID + 4);
    int cast = 0;
    for (int i = 0; i < 120 && !cast; i++) {
        Frames(1);
        cast = pskDepth == PREVIEW_CAST;
    }
    EXPECT_TRUE(cast) << "the sword blast is cast when the champion strikes";
    EXPECT_EQ(0, playRec.totalKills) << "the dummies' deaths are not kills";
}

// ---- The trip a player makes: from the world map into the menu, learn skill 5
// and slot it, hire troop 0 and slot it, start stage 1, then cast the skill and
// call the troop in the battle, all by touches.
TEST_F(ChampMenuTest, FromTheMapIntoABattleWithNewSkillAndTroopByTouchesOnly) {
    AddData_TotalGold(2000);
    SetGameState(GS_WORLDMAP);
    Frames(12);
    ASSERT_TRUE(TapKey(WORLDMAP_START_KEY));
    ASSERT_TRUE(RunUntilState(GS_HEROMENU, 10));
    Frames(MENU_SLIDE_FRAMES + 2);

    ASSERT_TRUE(TapKey(CHAMP_KEY_GRID + 5));
    ASSERT_EQ(5, g.selectSkill);
    ASSERT_TRUE(TapKey(CHAMP_KEY_BUY));
    ASSERT_EQ(1, GetData_SkillLevel(5));
    ASSERT_TRUE(TapKey(CHAMP_KEY_SLOT));
    ASSERT_EQ(5, GetData_SkillSlot(0));

    ASSERT_TRUE(TapKey(CHAMP_KEY_NEXT));
    Frames(MENU_SLIDE_FRAMES + 2);
    ASSERT_EQ(MENU_PAGE_TROOP, g.menuTab);
    ASSERT_TRUE(TapKey(TROOP_KEY_LIST + 0));
    ASSERT_EQ(0, g.selectTroop);
    if (GetData_TroopLevel(0) == 0) {
        ASSERT_TRUE(TapKey(TROOP_KEY_BUY));
    }
    ASSERT_EQ(1, GetData_TroopLevel(0));
    ASSERT_TRUE(TapKey(TROOP_KEY_SLOT));
    ASSERT_EQ(0, GetData_TroopSlot(0));

    ASSERT_TRUE(TapKey(TROOP_KEY_START));
    ASSERT_TRUE(RunUntilState(GS_PLAY, 40));
    ASSERT_EQ(1, dtm.stageIndex);
    ASSERT_TRUE(RunUntilFight());
    for (int i = 0; i < 4; i++) {  // the objective's alarms, read and tapped away
        Frames(2);
        if (IsAlarm()) TapAlarmAway();
    }
    ASSERT_FALSE(IsAlarm());
    Frames(1);
    ASSERT_TRUE(pm.champion);
    pm.champion->avt.mp = pm.champion->avt.maxMp;
    stBattle.troopPoints = (float)stBattle.troopCapacity;

    auto troops = [] {
        int n = 0;
        for (const Unit& u : stUnit) n += u.active && u.avt.team == 0 && &u != pm.champion;
        return n;
    };
    int before = troops();
    ASSERT_TRUE(TapKey(KEY_TROOP_SLOT));
    Frames(30);
    EXPECT_GT(troops(), before) << "the troop came";

    pm.champion->avt.mp = pm.champion->avt.maxMp;
    float mp = pm.champion->avt.mp;
    ASSERT_TRUE(TapKey(KEY_SKILL_SLOT));
    // The spear is thrown at a tapped point of the field.
    if (pm.aimingSlot) {
        Tap((float)scrCx + 60, (float)scrCy + 20);
        Frames(1);
    }
    Frames(4);
    EXPECT_LT(pm.champion->avt.mp, mp) << "the skill was cast for its spirit";
    EXPECT_GT(stBattle.skillCooldown[0], 0) << "and its slot cools down";
}

}  // namespace
