// tutorial_test.cpp - the lessons on the generated content: each lesson's trigger,
// the blocking rules (a waiting message page holds the battle and every button; a
// hand page lets only its own button through, which then does its work), the
// delayed first page, lessons that never come back and come back after a save
// without them, the order of lessons 2, 7 and 10, and whole lessons through taps:
// the first battle's, the skills page's, the potions of lesson 10, the shop list
// of lesson 12. The guide's balloon is also the alarm's and the dialog's.
#include <string.h>

#include <string>
#include <vector>

#include "support/scenario.h"

#include "battle/flow.h"
#include "host/bridge.h"
#include "host/screens.h"
#include "progression/champmenu.h"
#include "progression/shop.h"
#include "progression/tutorial.h"
#include "progression/worldmap.h"
#include "resources/save.h"

namespace {

int64_t NoClock() { return 0; }

class TutorialTest : public HalvoranTest {
protected:
    void SetUp() override {
        HalvoranTest::SetUp();
        StartGame();
        LoadCommonSheets();
        InitSave();
        services.getCurrentTime1970 = NoClock;
        SetShellServices(&services);
    }

    // Every lesson done except the given ones.
    static void OpenLessons(std::initializer_list<int> open) {
        SkipLessons();
        for (int n : open) dtm.tutorialDone[n] = 0;
    }

    // The battle of world 1's `stage` with a new game's progress and every lesson
    // done, fought: the start banners over and the objective read.
    void Fight(int stage) {
        EnterStage(stage);
        SetData_StageClearStar(1, stage, 1);  // the stage is open
        Frames(1);
        ASSERT_EQ(GS_PLAY, g.gameState);
        ASSERT_TRUE(RunUntilFight());
        Frames(1);
        ASSERT_TRUE(TapAlarmAway()) << "the objective";
        ASSERT_TRUE(pm.champion);
    }

    // The champion menu of stage 1 entered from the world map's start button,
    // settled on the skills page.
    void EnterMenu() {
        InitGameData();
        SkipLessons();
        SetData_StageClearStar(1, 0, 250);
        SetData_StageClearStar(1, 1, 1);
        dtm.stageIndex = 1;
        SetGameState(GS_WORLDMAP);
        Frames(12);
        PressGameKey(WORLDMAP_START_KEY);
        ASSERT_TRUE(RunUntilState(GS_HEROMENU, 10));
        Frames(MENU_SLIDE_FRAMES + 2);
        ASSERT_EQ(0, g_MenuScrollFrame);
    }

    // Lesson `lesson` opened, all others done, in the fight of `stage` (or, for -1,
    // in the champion menu of stage 1).
    void StartLessonAt(int lesson, int stage) {
        stTuto = TutoRecord{};
        if (stage >= 0)
            Fight(stage);
        else
            EnterMenu();
        if (HasFatalFailure()) return;
        OpenLessons({lesson});
    }

    static const MBtnRegion* Region(int key) {
        for (int i = MBTN_COUNT - 1; i >= 0; i--)
            if (MBtn[i].used && MBtn[i].key == key) return &MBtn[i];
        return nullptr;
    }
    // A tap on a button as the player sees it; false when the last frame drew none.
    bool TapKey(int key) {
        float x, y;
        if (!KeyRegionCentre(key, &x, &y)) return false;
        Tap(x, y);
        return true;
    }
    void TapScreen() { Tap((float)scrCx, (float)scrCy); }

    // The sprites of picture n of the tutorial sheet in the last frame.
    std::vector<EngSprite> Pictures(int n) {
        std::vector<EngSprite> out;
        const _IMAGE& img = imgTuto[n];
        for (const EngSprite& s : Sprites())
            if (img.texture && s.texture == g_Texture[img.texture].engineTexture && s.srcX == (float)img.x &&
                s.srcY == (float)img.y)
                out.push_back(s);
        return out;
    }
    bool Drawn(const std::string& text) {
        for (const EngLabel& l : Labels())
            if (l.text && text == l.text) return true;
        return false;
    }

    // The pointing hand of the last frame points into the button of `key`: its
    // fingertip (the picture's pivot) inside the button's region.
    void ExpectHandAt(int key) {
        SCOPED_TRACE(key);
        std::vector<EngSprite> hands = Pictures(TUTO_HAND);
        const MBtnRegion* r = Region(key);
        ASSERT_EQ(1u, hands.size());
        ASSERT_NE(nullptr, r);
        float x = hands[0].x, y = (float)scrHeight - hands[0].y;
        EXPECT_GE(x, (float)r->x);
        EXPECT_LE(x, (float)(r->x + r->w));
        EXPECT_GE(y, (float)r->y);
        EXPECT_LE(y, (float)(r->y + r->h));
    }

    ShellServices services = {};
};

// ==================================================================== triggers
// Each lesson starts on the first frame its situation holds (every other lesson
// done), and not one frame earlier.
struct TriggerCase {
    int lesson, stage;           // stage -1: the champion menu of stage 1
    void (*situation)();
};

Unit* EnemyBesideTheChampion() {
    const GameObj& c = pm.champion->avt.obj;
    return MakeUnit(1, 0, (int)c.x + 30, stBattle.laneTop, (int)c.z, 0, 0);
}

const TriggerCase kTriggers[] = {
    {1, 0, nullptr},
    {2, 0, [] {
         pm.targetUnit = EnemyBesideTheChampion();
         pm.champion->avt.mp = 10;
     }},
    {3, 1, nullptr},
    {4, 1, [] {
         for (Tower& t : stTower)
             if (t.live && t.kind == TOWER_KIND_SPOT && !pm.standSpot) pm.standSpot = &t;
         pm.hasMoveTarget = 1;
         pm.walkX = 600;
     }},
    {5, -1, nullptr},
    {6, -1, [] {
         g.menuTab = MENU_PAGE_TROOP;
         g.selectTroop = 3;
     }},
    {7, 1, [] { MakeDropItem(DROP_SPIRIT, 5, (int)pm.champion->avt.obj.x + 60, stBattle.laneTop, 100); }},
    {8, 2, nullptr},
    {9, 1, [] { pm.champion->avt.mp = 20; }},
    {10, 1, [] { pm.champion->avt.hp = pm.champion->avt.maxHp / 2; }},
    {11, 10, nullptr},
    {12, 1, [] { pm.champion->avt.abnormal = ABNORMAL_BURN; }},
    {13, 5, nullptr},
    {14, 15, [] {
         stBattle.gateLife = stBattle.gateLifeMax / 4;
         pm.champion->avt.obj.x = 600;
     }},
};

TEST_F(TutorialTest, EachLessonStartsWhenItsSituationHolds) {
    for (const TriggerCase& c : kTriggers) {
        SCOPED_TRACE(c.lesson);
        StartLessonAt(c.lesson, c.stage);
        if (HasFatalFailure()) return;
        // Lessons 1 and 3 start with the fight: the battle above was fought with them
        // done, so here the stage itself is the situation.
        if (c.situation) {
            Frames(3);
            EXPECT_FALSE(IsTutorial()) << "not before its situation";
            c.situation();
        }
        Frames(1);
        EXPECT_TRUE(IsTutorial());
        EXPECT_EQ(c.lesson, stTuto.tutorialId);
        EXPECT_EQ(1, stTuto.tutorialPage);
        if (c.lesson == 4) {
            EXPECT_FALSE(pm.hasMoveTarget) << "the champion stops on the spot";
        }
        if (c.lesson == 6) {
            EXPECT_EQ(0, g.selectTroop) << "the first troop is selected";
        }
    }
}

// Every lesson, started as above, can be read to its end by a player who taps what
// it asks for, and leaves what it taught: the planted flag, the hired and slotted
// troop, Eagle Eyes off again, the called troop, the calls of the hero and of the
// soldiers bought and used, the recall to the gate.
TEST_F(TutorialTest, EveryLessonCanBeReadToItsEnd) {
    for (const TriggerCase& c : kTriggers) {
        SCOPED_TRACE(c.lesson);
        StartLessonAt(c.lesson, c.stage);
        if (HasFatalFailure()) return;
        if (c.situation) c.situation();
        int gold = GetData_TotalGold();
        Frames(1);
        ASSERT_EQ(c.lesson, stTuto.tutorialId);
        ASSERT_TRUE(RunLessons(3000)) << "stuck on page " << stTuto.tutorialPage;
        EXPECT_EQ(1, IsTutorialFinish(c.lesson));
        EXPECT_GE(GetData_TotalGold(), gold) << "what the lesson buys, it pays for";
        switch (c.lesson) {
        case 4:
            ASSERT_TRUE(pm.standSpot);
            EXPECT_GE(pm.standSpot->builtTower, 0) << "a flag on the spot";
            break;
        case 6:
            EXPECT_EQ(1, GetData_TroopLevel(0));
            EXPECT_TRUE(IsTroopSlot(0));
            break;
        case 8: EXPECT_FALSE(IsTouchScroll()) << "Eagle Eyes on and off again"; break;
        case 9: EXPECT_GT(stBattle.troopCooldownMax[GetTroopSlotIndex(0)], 0) << "the troop was called"; break;
        case 11: EXPECT_EQ(0, GetData_ItemInven(15)) << "the hero's call bought and used"; break;
        case 13: EXPECT_EQ(0, GetData_ItemInven(11)) << "the soldiers' call bought and used"; break;
        case 14: EXPECT_LT(pm.champion->avt.obj.x, 480) << "back at the gate"; break;
        default: break;
        }
    }
}

// ---- Lessons 7 and 10 wait for the lesson before them; a done lesson never starts
// again, but a save that lacks its flag brings it back.
TEST_F(TutorialTest, LessonsKeepTheirOrderAndNeverRepeat) {
    Fight(1);
    OpenLessons({2, 7});
    MakeDropItem(DROP_SPIRIT, 5, (int)pm.champion->avt.obj.x + 60, stBattle.laneTop, 100);
    Frames(2);
    EXPECT_FALSE(IsTutorial()) << "no blue spirit lesson before the skills lesson";
    OpenLessons({7, 10});
    pm.champion->avt.hp = pm.champion->avt.maxHp / 2;
    dtm.tutorialDone[7] = 0;
    stBattle.storeOpen = 0;
    for (DropRec& d : DropItem) d = DropRec{};
    Frames(2);
    EXPECT_FALSE(IsTutorial()) << "no potions lesson before the blue spirit lesson";

    // Lesson 3, read to its end, is done for good; the save made before it still
    // lacks it.
    Fight(1);
    OpenLessons({3});
    Save();
    Frames(1);
    ASSERT_EQ(3, stTuto.tutorialId);
    ASSERT_TRUE(RunLessons());
    EXPECT_EQ(1, IsTutorialFinish(3));
    dtm.worldIndex = 1;
    dtm.stageIndex = 1;
    SetGameState(GS_LOADSTAGE);
    Frames(1);
    ASSERT_TRUE(RunUntilFight());
    Frames(3);
    EXPECT_FALSE(IsTutorial()) << "the stage again: the lesson does not come back";
    ASSERT_TRUE(TapAlarmAway()) << "the objective instead";
    LoadGame();
    EXPECT_EQ(0, IsTutorialFinish(3));
    dtm.worldIndex = 1;
    dtm.stageIndex = 1;
    SetGameState(GS_LOADSTAGE);
    Frames(1);
    ASSERT_TRUE(RunUntilFight());
    Frames(1);
    EXPECT_EQ(3, stTuto.tutorialId) << "the loaded game has not seen it";
}

// ==================================================================== blocking
// A message page: the battle's seconds, waves and champion stand still, and a
// button's tap only turns the page. The first page is delayed: a tap in its first
// 8 frames is not taken.
TEST_F(TutorialTest, AWaitingMessageHoldsTheBattleAndEveryButton) {
    Fight(1);
    OpenLessons({3});
    Frames(1);
    ASSERT_EQ(3, stTuto.tutorialId);
    for (int f = 1; f < 8; f++) {
        TapScreen();
        Frames(1);
        ASSERT_EQ(1, stTuto.tutorialPage) << "frame " << f << " of the delayed page";
    }
    EXPECT_TRUE(stTuto.tapToContinue);

    GameObj& c = pm.champion->avt.obj;
    int seconds = stBattle.battleSeconds, waves = stBattle.wavesMade, made = stBattle.enemiesMade;
    float x = c.x;
    pm.hasMoveTarget = 1;
    pm.walkX = c.x + 300;
    pm.walkZ = c.z;
    pm.champion->avt.mp = pm.champion->avt.maxMp;
    Frames(60);
    EXPECT_EQ(seconds, stBattle.battleSeconds);
    EXPECT_EQ(waves, stBattle.wavesMade);
    EXPECT_EQ(made, stBattle.enemiesMade);
    EXPECT_EQ(x, c.x) << "the champion stands still";
    EXPECT_EQ(1, stTuto.tutorialPage) << "a waiting page goes on only when tapped";

    // The skill slot, the troop slot and the Eagle Eyes button only turn the pages.
    float mp = pm.champion->avt.mp;
    for (int key : {KEY_SKILL_SLOT, KEY_TROOP_SLOT, KEY_EAGLE_EYES}) {
        int page = stTuto.tutorialPage;
        ASSERT_TRUE(TapKey(key)) << key;
        EXPECT_EQ(page + 1, stTuto.tutorialPage) << key;
        Frames(1);
    }
    EXPECT_EQ(mp, pm.champion->avt.mp);
    EXPECT_EQ(0, stBattle.skillCooldown[0]);
    EXPECT_EQ(0, stBattle.troopCooldownMax[0]) << "no troop was called";
    EXPECT_FALSE(IsTouchScroll()) << "no Eagle Eyes";
    TapScreen();
    Frames(1);
    EXPECT_FALSE(IsTutorial());
    EXPECT_EQ(1, IsTutorialFinish(3));
    Frames(40);
    EXPECT_GT(stBattle.battleSeconds, seconds) << "the battle runs again";
}

// A hand page: another button and the field do nothing; the pointed button turns
// the page and does its work. Lesson 2's pause after it lets the battle run.
TEST_F(TutorialTest, AHandLetsOnlyItsButtonThroughAndThatButtonWorks) {
    Fight(0);
    OpenLessons({2});
    pm.targetUnit = EnemyBesideTheChampion();
    pm.champion->avt.mp = pm.champion->avt.maxMp;
    Frames(8);
    ASSERT_EQ(2, stTuto.tutorialId);
    TapScreen();
    Frames(1);
    ASSERT_EQ(2, stTuto.tutorialPage);
    ASSERT_EQ(KEY_SKILL_SLOT, stTuto.requiredKey);
    ExpectHandAt(KEY_SKILL_SLOT);
    EXPECT_TRUE(IsTutorialWait());

    float mp = pm.champion->avt.mp;
    Unit* target = pm.targetUnit;
    ASSERT_TRUE(TapKey(KEY_TROOP_SLOT));
    TapScreen();
    ASSERT_TRUE(TapKey(KEY_EAGLE_EYES));
    Frames(1);
    EXPECT_EQ(2, stTuto.tutorialPage);
    EXPECT_EQ(0, stBattle.troopCooldownMax[0]);
    EXPECT_EQ(target, pm.targetUnit) << "the field's tap set no target";
    EXPECT_FALSE(IsTouchScroll());

    ASSERT_TRUE(TapKey(KEY_SKILL_SLOT));
    EXPECT_EQ(3, stTuto.tutorialPage);
    EXPECT_LT(pm.champion->avt.mp, mp) << "the skill was cast";
    EXPECT_GT(stBattle.skillCooldown[0], 0);
    Frames(1);
    EXPECT_FALSE(IsTutorialWait()) << "the pause lets the battle run";
    EXPECT_TRUE(IsPlayGame());
    Frames(13);
    EXPECT_EQ(4, stTuto.tutorialPage);
    EXPECT_TRUE(IsTutorialWait());
}

// ==================================================================== whole lessons
// Lesson 1 through taps only: the call to arms, the battle cry, the labels
// appearing one by one, the two lessons of moving; then the objective.
TEST_F(TutorialTest, TheFirstBattlesLessonThroughTapsOnly) {
    EnterStage(0);
    OpenLessons({1});
    Frames(1);
    ASSERT_TRUE(RunUntilFight());
    Frames(1);
    ASSERT_EQ(1, stTuto.tutorialId);
    EXPECT_FALSE(IsAlarm()) << "the lesson comes before the objective";
    EXPECT_TRUE(Drawn("No creature of darkness shall pass this land!"));
    EXPECT_EQ(1u, Pictures(TUTO_GUIDE).size());
    EXPECT_EQ(1u, Pictures(TUTO_BALLOON).size()) << "the one-part balloon";
    Frames(7);
    TapScreen();
    Frames(1);
    EXPECT_TRUE(Drawn("For Drevan!"));
    EXPECT_EQ(1u, Pictures(TUTO_BALLOON_RIGHT).size()) << "the wide balloon";
    EXPECT_EQ(1u, Pictures(TUTO_BALLOON_LEFT).size());
    TapScreen();
    ASSERT_EQ(3, stTuto.tutorialPage);

    // The labels: one more every 4 frames; a tap counts once all are shown.
    Frames(10);
    TapScreen();
    EXPECT_EQ(3, stTuto.tutorialPage);
    EXPECT_TRUE(Drawn("Eye mode"));
    EXPECT_TRUE(Drawn("Spirit Power"));
    EXPECT_FALSE(Drawn("Shop"));
    Frames(15);
    for (const char* label : {"Eye mode", "Health", "Spirit Power", "Object", "Skill Slot", "Shop"})
        EXPECT_TRUE(Drawn(label)) << label;
    EXPECT_EQ(1u, Pictures(TUTO_HAND).size());
    EXPECT_EQ(5u, Pictures(TUTO_LABEL).size());
    TapScreen();
    Frames(1);
    EXPECT_TRUE(Drawn("Good! Touch the ground to move. Touch the screen and hold it down to move in the direction you "
                      "touched."));
    TapScreen();
    Frames(1);
    EXPECT_TRUE(Drawn("Touch an enemy to attack. Let's give it a try."));
    TapScreen();
    Frames(1);
    EXPECT_FALSE(IsTutorial());
    EXPECT_EQ(1, IsTutorialFinish(1));
    Frames(1);
    EXPECT_TRUE(IsAlarm()) << "then the objective";
}

// Lesson 5 through taps only: the skills page's messages (its back button only
// turns the page), the new skill selected, bought with the gold the lesson grants
// and put into the second slot, each hand at its button.
TEST_F(TutorialTest, TheSkillsPagesLessonThroughTapsOnly) {
    EnterMenu();
    OpenLessons({5});
    SetData_SkillLevel(4, 1);  // the training stage's skill in the first slot
    InsertSkillSlot(4);
    AddData_TotalGold(-GetData_TotalGold());
    Frames(1);
    ASSERT_EQ(5, stTuto.tutorialId);
    ASSERT_TRUE(TapKey(CHAMP_KEY_BACK));
    EXPECT_EQ(2, stTuto.tutorialPage);
    Frames(1);
    EXPECT_EQ(GS_HEROMENU, g.gameState) << "the back button only turned the page";
    TapScreen();
    Frames(1);
    ExpectHandAt(CHAMP_KEY_GRID + 5);
    ASSERT_TRUE(TapKey(CHAMP_KEY_GRID + 6));
    EXPECT_EQ(0, g.selectSkill) << "another skill's entry does nothing";
    ASSERT_TRUE(TapKey(CHAMP_KEY_GRID + 5));
    EXPECT_EQ(5, g.selectSkill);
    Frames(1);
    TapScreen();
    Frames(1);
    EXPECT_EQ(GetChampSkillPrice(5), GetData_TotalGold()) << "the price of the skill granted";
    ExpectHandAt(CHAMP_KEY_BUY);
    ASSERT_TRUE(TapKey(CHAMP_KEY_BUY));
    EXPECT_EQ(1, GetData_SkillLevel(5));
    EXPECT_EQ(0, GetData_TotalGold());
    Frames(1);
    TapScreen();
    Frames(1);
    ExpectHandAt(CHAMP_KEY_SLOT + 1);
    ASSERT_TRUE(TapKey(CHAMP_KEY_SLOT + 1));
    EXPECT_EQ(5, GetData_SkillSlot(1));
    Frames(1);
    EXPECT_TRUE(Drawn("Fantastic. You can now use the skill Throw Spear. I can’t wait to see you use it."));
    TapScreen();
    Frames(1);
    EXPECT_FALSE(IsTutorial());
    EXPECT_EQ(1, IsTutorialFinish(5));
    ASSERT_TRUE(TapKey(CHAMP_KEY_NEXT));
    Frames(1);
    EXPECT_EQ(MENU_PAGE_TROOP, g.menuTab) << "the page's keys work again";
}

// Lesson 10 read as a player reads it: into the shop, five potions bought with the
// granted gold, one slotted, the shop left and the potion drunk from the battle's
// slot.
TEST_F(TutorialTest, ThePotionsLessonBuysSlotsAndUsesThem) {
    Fight(1);
    OpenLessons({10});
    Avatar& a = pm.champion->avt;
    a.hp = a.maxHp / 2;
    float hurt = a.hp;
    int gold = GetData_TotalGold();
    Frames(1);
    ASSERT_EQ(10, stTuto.tutorialId);
    int slot = stTuto.markedSlot;
    ASSERT_EQ(0, slot);
    ASSERT_TRUE(RunLessons());
    EXPECT_EQ(1, IsTutorialFinish(10));
    EXPECT_EQ(gold, GetData_TotalGold()) << "every potion paid with granted gold";
    EXPECT_EQ(4, GetData_ItemInven(1)) << "five bought, one drunk";
    EXPECT_EQ(2, GetData_ItemSlot(slot)) << "row 1 in the free slot";
    EXPECT_FALSE(stBattle.storeOpen);
    EXPECT_GT(a.hp, hurt);
}

// Lesson 12: the burn's text; the hand at the shop list's edge while the antidote
// lies beyond it, the list dragged until the hand points at the antidote; bought
// with the granted gold and used.
TEST_F(TutorialTest, TheAntidoteLessonPointsAlongTheShopList) {
    Fight(1);
    OpenLessons({12});
    pm.champion->avt.abnormal = ABNORMAL_BURN;
    int gold = GetData_TotalGold();
    Frames(1);
    ASSERT_EQ(12, stTuto.tutorialId);
    EXPECT_TRUE(Drawn("Ouch! It's hot! There’s no other solution. We have to use the antidote, the medicine of the "
                      "Oracle!"));
    for (int i = 0; i < 40 && stTuto.tutorialPage < 5; i++) {
        TapLessonPage();
        Frames(1);
    }
    ASSERT_EQ(5, stTuto.tutorialPage);
    ASSERT_TRUE(stBattle.storeOpen);
    std::vector<EngSprite> hands = Pictures(TUTO_HAND);
    ASSERT_EQ(1u, hands.size());
    EXPECT_EQ(90, (int)hands[0].rotation) << "pointing right, where the list goes on";
    EXPECT_GT(hands[0].x, (float)scrWidth - 8);
    // Dragged until the antidote's entry is on the screen, then left to settle.
    auto shown = [] {
        const MBtnRegion* r = Region(SHOP_LIST_KEY + 6);
        return r && r->x + r->w / 2 > 8 && r->x + r->w / 2 < scrWidth - 8;
    };
    for (int i = 0; i < 60 && !shown(); i++) {
        TapLessonPage();
        Frames(1);
    }
    TouchUp((float)scrCx, 130);
    Frames(10);
    hands = Pictures(TUTO_HAND);
    ASSERT_EQ(1u, hands.size());
    const MBtnRegion* entry = Region(SHOP_LIST_KEY + 6);
    ASSERT_NE(nullptr, entry);
    EXPECT_EQ(180, (int)hands[0].rotation) << "pointing down at the antidote";
    EXPECT_NEAR(entry->x + entry->w / 2, hands[0].x, 2);
    ASSERT_TRUE(RunLessons());
    EXPECT_EQ(6, g_ShopSelect) << "the antidote's entry was selected";
    EXPECT_EQ(gold, GetData_TotalGold());
    EXPECT_EQ(0, GetData_ItemInven(7)) << "bought and used";
    EXPECT_FALSE(stBattle.storeOpen);
}

// ==================================================================== the guide
// The alarm and the dialog speak through the guide: the wide balloon and the next
// mark once the alarm takes a tap; the dialog's one-part balloon.
TEST_F(TutorialTest, TheAlarmAndTheDialogSpeakThroughTheGuide) {
    Fight(1);
    OpenAlarm("Defense Object");
    Frames(1);
    EXPECT_EQ(1u, Pictures(TUTO_GUIDE).size());
    EXPECT_EQ(1u, Pictures(TUTO_BALLOON_RIGHT).size());
    EXPECT_EQ(1u, Pictures(TUTO_BALLOON_LEFT).size());
    ASSERT_EQ(1u, Pictures(TUTO_GUIDE).size());
    EXPECT_TRUE(Pictures(TUTO_GUIDE)[0].flipX) << "the guide faces the balloon";
    EXPECT_TRUE(Pictures(TUTO_NEXT).empty());
    Frames(8);
    EXPECT_EQ(1u, Pictures(TUTO_NEXT).size()) << "the next mark once a tap is taken";
    ASSERT_TRUE(TapAlarmAway());
    OpenSelect("Instant resurrection costs 200 Gold. Resurrect?", CloseSelect, CloseSelect);
    Frames(1);
    EXPECT_EQ(1u, Pictures(TUTO_BALLOON).size());
    EXPECT_TRUE(Pictures(TUTO_BALLOON_RIGHT).empty());
    EXPECT_TRUE(Drawn("Instant resurrection costs 200 Gold. Resurrect?"));
}

}  // namespace
