// screens_tour.cpp - a picture of every screen of the game in English, Korean and
// Japanese: the desktop backend on a hidden window, the generated package, the
// screens entered the way the screenshot tests enter them.
//
//   screens_tour --out DIR [--lang en|ko|ja|all] [--tests NAME,NAME] [--jobs N]
//
// Each tour case below (a group of screens) runs in a process of its own for each
// language, several at a time, and writes DIR/<lang>/<screen>.png with the frame's
// labels beside it (<screen>.labels: size, box, alignment, font and text of each,
// tab-separated). A picture of one flat colour is not kept (<screen>.why says so);
// a case that fails leaves its reason in <case>.why and its output in <case>.log.
// DIR/index.html then shows the screens side by side, one row a screen and one
// column a language, naming what is missing and why. The exit code is 0 when every
// screen of the run was written.
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/scenario.h"
#include "support/sdl_screen.h"

#include "actors/player.h"
#include "battle/flow.h"
#include "battle/troops.h"
#include "progression/champmenu.h"
#include "progression/dialog.h"
#include "progression/reward.h"
#include "progression/shop.h"
#include "progression/troopmenu.h"
#include "progression/worldmap.h"
#include "resources/save.h"

namespace {

// ------------------------------------------------------------------ what the tour shows
struct TourLanguage {
    // Also the folder part of the links in index.html, so it has to stay a plain path name.
    const char* name;  // the folder and the --lang value
    int code;          // the shell's language code
    const char* title;
};
// The order here is the order of the index's columns and of the jobs; the codes are looked up by
// field, so they need not follow it.
const TourLanguage kLanguages[] = {{"en", 1, "English"}, {"ko", 0, "Korean"}, {"ja", 2, "Japanese"}};

// One row of the index: the picture's file name (without .png), the tour case that
// writes it, and what it shows.
struct TourScreen {
    const char* file;
    // Has to equal the name of a TEST_F below. It is compared as text, both to clear old files and
    // to tell whether the row's case ran; a misspelt one would show the row as not part of the
    // run.
    const char* tourCase;
    const char* title;
};
// The order is that of the index's rows, not of the play: eagle_eyes and battle_store come after
// battle_endless although BattleDefense writes them. Each `file` must match the string a case
// passes to Keep.
const TourScreen kScreens[] = {
    {"logo", "FirstScreens", "Logo"},
    {"agreement", "FirstScreens", "Logo: the play record's agreement"},
    {"title", "FirstScreens", "Title"},
    {"options", "FirstScreens", "Title: options panel"},
    {"intro_1", "FirstScreens", "Intro page 1: the threat"},
    {"intro_2", "FirstScreens", "Intro page 2: its panels"},
    {"intro_3", "FirstScreens", "Intro page 3: the allies"},
    {"intro_4", "FirstScreens", "Intro page 4: their panels"},
    {"intro_5", "FirstScreens", "Intro page 5: the title letters"},
    {"worldmap", "WorldMap", "World map"},
    {"worldmap_enemy", "WorldMap", "World map: enemy panel"},
    {"daily_bonus", "WorldMap", "Daily bonus"},
    {"reward", "WorldMap", "Reward window (the daily prize)"},
    {"fortune_dialog", "WorldMap", "Fortune chest: the 50 gold question"},
    {"chest", "WorldMap", "Fortune chest: shut, with its candidates"},
    {"chest_opening", "WorldMap", "Fortune chest: opening"},
    {"chest_prize", "WorldMap", "Fortune chest: the prize"},
    {"shop_all", "Shop", "Shop: All"},
    {"shop_potions", "Shop", "Shop: Potions"},
    {"shop_troops", "Shop", "Shop: Troops"},
    {"skills", "ChampionMenu", "Champion menu: skills page"},
    {"skill_levelup", "ChampionMenu", "Champion menu: skill level-up"},
    {"troops", "ChampionMenu", "Champion menu: troops page"},
    {"troops_info", "ChampionMenu", "Champion menu: troops page, info panel raised"},
    {"troop_levelup", "ChampionMenu", "Champion menu: troop level-up"},
    {"battle_defense", "BattleDefense", "Battle: defense"},
    {"battle_champion", "BattleChampion", "Battle: champion"},
    {"battle_attack", "BattleAttack", "Battle: attack"},
    {"battle_endless", "BattleEndless", "Battle: endless"},
    {"eagle_eyes", "BattleDefense", "Battle: Eagle Eyes overview"},
    {"battle_store", "BattleDefense", "Battle: the store"},
    {"pause", "Pause", "Pause menu"},
    {"revival", "Revival", "Revival (champion down)"},
    {"clear_title", "Clear", "Stage clear: title"},
    {"clear", "Clear", "Stage clear: result"},
    {"gameover", "GameOver", "Game over"},
    {"ending", "Ending", "Ending"},
    {"tutorial_guide", "Tutorial", "Tutorial: the guide in the training battle"},
    {"tutorial_labels", "Tutorial", "Tutorial: the HUD's labels"},
    {"tutorial_hand", "TutorialHand", "Tutorial: the hand on the skills page"},
};

// Set by main for the tour case's process.
std::string tourDir;  // DIR/<lang>/
// A plain global is enough, because each case has a process of its own and RunCase sets the value
// there before the tests start.
int tourLanguage = 1;
int TourLanguageCode() { return tourLanguage; }

// Stage indices, item rows and limits together. BUSY_LIMIT counts frames, HUD_TOP is a screen
// height in the units of Tap, and BLANK_COLOURS is the lowest colour count that is kept: 7 is
// blank, 8 is a picture.
enum { STAGE_TRAINING = 0, STAGE_DEFENSE = 1, STAGE_CHAMPION = 5, STAGE_ATTACK = 9, STAGE_ENDLESS = 31,
       MAP_STAGE = 3, ROW_HEAL = 1, ROW_SPIRIT = 4, BUSY_ENEMIES = 4, BUSY_LIMIT = 1500, HUD_TOP = 44, BLANK_COLOURS = 8 };

// The helpers check with ASSERT_ macros, which return from the helper alone and not from the case.
// Where going on would be pointless the call is wrapped in ASSERT_NO_FATAL_FAILURE; Keep is called
// bare, so one lost picture doesn't stop the case from taking the next.
class ScreensTour : public SdlScreenTest {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the language callback and the
    // steady clock are in place by then.
    ScreensTour() {
        services.getLanguageCode = TourLanguageCode;
        steadyClock = 1;
    }
    void TearDown() override {
        SetShellServices(nullptr);
        SdlScreenTest::TearDown();
    }

    // The frame on the screen kept as the screen `file`, with its labels' texts; a
    // picture of (almost) one colour is a failure and is not kept.
    void Keep(const char* file) {
        // tourDir ends in a slash, so the names are simply joined.
        std::string png = tourDir + file + ".png";
        ASSERT_EQ(1, EngSaveScreenshot(png.c_str())) << file;
        std::ofstream labels(tourDir + file + ".labels");
        for (const EngLabel& l : Labels()) {
            std::string text = l.text;
            // Keeps each label on one line, as IndexCell reads the file line by line. The search
            // resumes two characters on, past the backslash and the n just written: a break at 1
            // is replaced and the next search starts at 3.
            for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
                text.replace(at, 1, "\\n");
            // LabelText skips five tabs to reach the text, so the five fields before it must stay
            // five; a null font still leaves its empty field. The text goes last.
            labels << l.size << '\t' << l.boxW << '\t' << l.boxH << '\t' << l.hAlign << '\t'
                   << (l.font ? l.font : "") << '\t' << text << '\n';
        }
        // The picture is loaded back from the file, so the check is on what was really saved.
        SdlPicture p(png);
        ASSERT_NE(nullptr, p.img) << file << ": " << IMG_GetError();
        size_t colours = Colours(p, 0, 0, scrWidth, scrHeight);
        if (colours < BLANK_COLOURS) {
            // The .labels file stays; the .why written here is what IndexCell shows first for this
            // screen. ADD_FAILURE lets the case go on but makes its process exit with a failure.
            unlink(png.c_str());
            std::ofstream(tourDir + file + ".why") << "the picture came out blank (" << colours << " colours)\n";
            ADD_FAILURE() << file << ": the picture is blank (" << colours << " colours)";
        }
    }

    // A player who has cleared the stages before `stage`, which is open and selected,
    // with gold to spend; saving is on.
    void Progress(int stage) {
        InitSave();
        InitGameData();
        SkipLessons();
        // For stage 3, stages 0, 1 and 2 get 300 and stage 3 itself gets 1.
        for (int s = 0; s < stage; s++) SetData_StageClearStar(1, s, 300);
        SetData_StageClearStar(1, stage, 1);
        dtm.stageIndex = stage;
        AddData_TotalGold(5000);
    }

    // The battle of a stage in the fight, its objective read, with four troops and
    // five skills in the slots and two items.
    void EnterBattle(int stage) {
        InitSave();
        EnterStage(stage);
        SetData_StageClearStar(1, stage, 1);
        for (int s = 0; s < 4; s++) SetData_SkillLevel(s, 4);
        for (int k = 1; k < 4; k++) InsertTroopSlot(k);
        for (int s : {4, 5, 6, 8, 13}) {
            // The level is set before the skill goes into a slot, for each of the five.
            SetPlayerSkillLevel(s, 1);
            InsertSkillSlot(s);
        }
        SetData_ItemInven(ROW_HEAL, 3);
        SetData_ItemInven(ROW_SPIRIT, 2);
        InsertItemSlot(0, ROW_HEAL);
        InsertItemSlot(1, ROW_SPIRIT);
        Frames(1);
        ASSERT_EQ(GS_PLAY, g.gameState);
        ASSERT_TRUE(RunUntilFight());
        UpdatePlayerSlots();
        Frames(1);
        // Alarms can follow one another, so one is tapped per frame. The limit of 40 keeps an
        // alarm that won't close from hanging the case; the assertion after the loop reports it.
        for (int i = 0; i < 40 && IsAlarm(); i++) {
            TapOpenAlarm();
            Frames(1);
        }
        ASSERT_FALSE(IsAlarm());
        ASSERT_TRUE(pm.champion);
        pm.champion->avt.mp = pm.champion->avt.maxMp;  // spirit for the troops
    }

    // Plays on until the fight is busy: the slots' troops called when ready, the
    // champion sent at the nearest enemy (walking right while none is in view),
    // alarms and rewards tapped away; until BUSY_ENEMIES enemies are in view, out
    // of the fog as the champion is.
    void PlayToBusyMoment() {
        int f = 0;
        for (; f < BUSY_LIMIT && g.gameState == GS_PLAY; f++) {
            // Done each frame, before the orders below, because those are held back while an alarm
            // or a reward is open.
            TapOpenAlarm();
            TapOpenReward();
            // Orders go out on every sixth frame, and not while the champion is missing or down.
            if (f % 6 == 0 && pm.champion && !stBattle.championDown && !IsAlarm() && !g.rewardOpen) {
                for (int slot = 0; slot < 4; slot++)
                    if (IsTroopSlotReady(slot)) {
                        PressGameKey(KEY_TROOP_SLOT + slot);
                        // One troop per turn at most; the lowest ready slot wins, and the others
                        // wait for a later turn.
                        break;
                    }
                float x, y;
                Unit* e = NearestEnemy(pm.champion->avt.obj.x, pm.champion->avt.obj.z);
                // An enemy whose point lies at HUD_TOP or above is treated like one off the
                // screen, since a tap there would land on the HUD's strip.
                if (e && UnitScreenPoint(e, &x, &y) && y > HUD_TOP) {
                    // An enemy that is already the target is not tapped again.
                    if (e != pm.targetUnit) Tap(x, y);
                } else if (e || stBattle.battleType == BATTLE_CHAMPION || stBattle.battleType == BATTLE_INFINITY) {
                    // A tap near the right edge at mid height makes the champion walk right.
                    // Without an enemy at all this happens just in champion and endless battles;
                    // in the others he stays where he is.
                    Tap((float)scrWidth - 60, (float)scrCy);
                }
            }
            Frames(1);
            // The earliest stop is at f = 151, after 152 frames, even if four enemies are in view
            // sooner.
            if (f > 150 && EnemiesInView() >= BUSY_ENEMIES && !IsAlarm() && pm.champion &&
                !CheckFog(&pm.champion->avt))
                break;
        }
        // Reaching BUSY_LIMIT is not a failure in itself: four enemies are the aim, but one in
        // view is enough for the picture, provided the battle still runs.
        ASSERT_EQ(GS_PLAY, g.gameState) << "the battle ended after " << f << " frames";
        ASSERT_GE(EnemiesInView(), 1) << "no enemy in view after " << f << " frames";
        Frames(2);
        // The two frames just played may have raised an alarm, which would cover the picture.
        ASSERT_FALSE(IsAlarm());
    }
    // A unit counts when it is active, alive, of team 1, on the screen and out of the fog. The
    // tests run left to right, so the screen point is worked out just for living enemies; x and y
    // are needed for the call and then dropped.
    static int EnemiesInView() {
        int n = 0;
        float x, y;
        for (Unit& u : stUnit)
            n += u.active && u.live && u.avt.team == 1 && u.avt.hp > 0 && UnitScreenPoint(&u, &x, &y) &&
                 !CheckFog(&u.avt);
        return n;
    }

    // A battle of the stage at a busy moment.
    void KeepBattle(int stage, const char* file) {
        // Without the wrapper a failed start would merely return from EnterBattle, and the next
        // steps would play and photograph a battle that never began.
        ASSERT_NO_FATAL_FAILURE(EnterBattle(stage));
        ASSERT_NO_FATAL_FAILURE(PlayToBusyMoment());
        Keep(file);
    }
};

// ------------------------------------------------------------------ the tour's cases
TEST_F(ScreensTour, FirstScreens) {
    Frames(6);
    ASSERT_EQ(GS_LOGO, g.gameState);
    Keep("logo");
    // The state is tested with the step because other states count in stateStep too, as the Clear
    // case shows. If the 400 frames run out, the assertion after the loop fails the case.
    for (int i = 0; i < 400 && !(g.gameState == GS_LOGO && g.stateStep == LOGO_STEP_AGREE); i++) Frames(1);
    ASSERT_EQ(LOGO_STEP_AGREE, g.stateStep) << "the agreement is asked";
    Frames(2);
    Keep("agreement");
    ASSERT_TRUE(RunToTitle());
    Frames(16);  // the curtain opens
    Keep("title");
    Tap(27, (float)(scrHeight - 27));
    // Two frames more than the slide's length; the assertion then makes sure that the panel is
    // fully out.
    Frames(OPTION_SLIDE_MAX + 2);
    ASSERT_EQ(OPTION_SLIDE_MAX, gsOp.slide);
    Keep("options");

    // The state is set directly, so the intro doesn't depend on the options panel left open on the
    // title.
    SetGameState(GS_INTRO);
    Frames(3);
    Keep("intro_1");
    // One tap leads to each page. The step is the introStep expected after the tap, and the frames
    // are the wait before the picture: 30 for the two pages that show panels, fewer for the
    // others.
    const struct {
        int step, frames;
        const char* file;
    } pages[] = {{1, 30, "intro_2"}, {2, 2, "intro_3"}, {3, 30, "intro_4"}, {4, 12, "intro_5"}};
    for (const auto& page : pages) {
        Tap(100, 100);
        Frames(page.frames);
        ASSERT_EQ(page.step, introStep) << page.file;
        Keep(page.file);
    }
}

TEST_F(ScreensTour, WorldMap) {
    Progress(MAP_STAGE);
    SetGameState(GS_WORLDMAP);
    Frames(20);
    ASSERT_EQ(GS_WORLDMAP, g.gameState);
    Keep("worldmap");
    PressGameKey(WORLDMAP_ENEMY_KEY);
    Frames(8);
    Keep("worldmap_enemy");
    PressGameKey(WORLDMAP_PANEL_CLOSE_KEY);
    Frames(8);

    // The claimed day is one behind the current day, so day 3's prize is still open and the claim
    // key below leads to the reward window.
    dtm.dailyDay = 3;
    dtm.dailyClaimedDay = 2;
    OpenDailyBonus();
    Frames(6);
    ASSERT_TRUE(IsDailyBonus());
    Keep("daily_bonus");
    PressGameKey(DAILY_CLAIM_KEY);
    Frames(6);
    ASSERT_TRUE(g.rewardOpen);
    Keep("reward");
    PressGameKey(REWARD_CLOSE_KEY);
    Frames(4);
    ASSERT_FALSE(g.rewardOpen);

    PressGameKey(WORLDMAP_FORTUNE_KEY);
    Frames(2);
    ASSERT_TRUE(IsSelect());
    Keep("fortune_dialog");
    // The yes key answers the 50 gold question; Progress has added 5000 gold, so the chest can be
    // paid for.
    PressGameKey(SELECT_YES_KEY);
    Frames(2);
    ASSERT_TRUE(g.rewardOpen);
    ASSERT_EQ(CHEST_CLOSED, g_RandomBoxState);
    Keep("chest");
    PressGameKey(REWARD_OPEN_CHEST_KEY);
    // Waits for frame 48 of the unlocking, so that the picture shows the chest in the middle of
    // opening and not at its start.
    for (int i = 0; i < 400 && !(g_RandomBoxState == CHEST_UNLOCK && g_RandomBoxFrame >= 48); i++) Frames(1);
    ASSERT_EQ(CHEST_UNLOCK, g_RandomBoxState);
    Keep("chest_opening");
    // The flag drops when the chest gives way to its prize; six more frames then pass before the
    // picture.
    for (int i = 0; i < 400 && g_isRewardRandomBox; i++) Frames(1);
    ASSERT_FALSE(g_isRewardRandomBox) << "the prize shows";
    Frames(6);
    Keep("chest_prize");
}

TEST_F(ScreensTour, Shop) {
    Progress(MAP_STAGE);
    SetData_ItemInven(ROW_HEAL, 2);
    InsertItemSlot(0, ROW_HEAL);
    SetGameState(GS_WORLDMAP);
    Frames(20);
    PressGameKey(WORLDMAP_SHOP_KEY);
    Frames(4);
    ASSERT_TRUE(stBattle.storeOpen);
    // Indexed by the tab's number, so the names must be in the order of g_ShopList, with one for
    // each of the SHOP_TABS tabs.
    const char* tabs[SHOP_TABS] = {"shop_all", "shop_potions", "shop_troops"};
    for (int t = 0; t < SHOP_TABS; t++) {
        PressGameKey(SHOP_TAB_KEY + t);
        Frames(4);
        ASSERT_EQ(t, g_ShopList);
        Keep(tabs[t]);
    }
}

TEST_F(ScreensTour, ChampionMenu) {
    // Offsets added to the first key of the skill grid and of the troop list, and also the index
    // of the skill that Progress is followed by raising to level 1.
    enum { SKILL = 5, TROOP = 8 };
    Progress(MAP_STAGE);
    SetData_SkillLevel(SKILL, 1);
    SetGameState(GS_WORLDMAP);
    Frames(10);
    PressGameKey(WORLDMAP_START_KEY);
    ASSERT_TRUE(RunUntilState(GS_HEROMENU, 10));
    Frames(10);
    PressGameKey(CHAMP_KEY_GRID + SKILL);
    Frames(14);  // the preview stage plays the skill
    Keep("skills");
    // Moves the choice from skill 5 to skill 0 before buying, so the level-up window is that of
    // the first cell.
    PressGameKey(CHAMP_KEY_GRID + 0);
    PressGameKey(CHAMP_KEY_BUY);
    Frames(4);
    ASSERT_TRUE(g_isSkillLevelUp);
    Keep("skill_levelup");
    PressGameKey(CHAMP_KEY_CLOSE);
    Frames(4);
    ASSERT_FALSE(g_isSkillLevelUp);

    PressGameKey(CHAMP_KEY_NEXT);
    Frames(8);
    ASSERT_EQ(MENU_PAGE_TROOP, g.menuTab);
    Keep("troops");
    PressGameKey(TROOP_KEY_INFO);
    Frames(6);
    ASSERT_TRUE(g.infoSwitch);
    Keep("troops_info");
    // The info key is a switch: this second press lowers the panel again before the level-up
    // picture.
    PressGameKey(TROOP_KEY_INFO);
    Frames(6);
    PressGameKey(TROOP_KEY_LIST + TROOP);
    PressGameKey(TROOP_KEY_BUY);
    Frames(4);
    ASSERT_TRUE(g_isTroopLevelInfo) << "kind " << TROOP << " is hired from the start";
    Keep("troop_levelup");
}

TEST_F(ScreensTour, BattleDefense) {
    // Has to come first: the overview and the store are taken in the battle it leaves running.
    KeepBattle(STAGE_DEFENSE, "battle_defense");
    PressGameKey(KEY_EAGLE_EYES);
    Frames(6);
    ASSERT_TRUE(IsTouchScroll());
    Keep("eagle_eyes");
    // Leaves the Eagle Eyes overview before the store is opened.
    PressGameKey(KEY_EAGLE_EYES);
    PressGameKey(KEY_STORE);
    Frames(4);
    ASSERT_TRUE(stBattle.storeOpen);
    Keep("battle_store");
}

TEST_F(ScreensTour, BattleChampion) { KeepBattle(STAGE_CHAMPION, "battle_champion"); }
TEST_F(ScreensTour, BattleAttack) { KeepBattle(STAGE_ATTACK, "battle_attack"); }
TEST_F(ScreensTour, BattleEndless) { KeepBattle(STAGE_ENDLESS, "battle_endless"); }

TEST_F(ScreensTour, Pause) {
    ASSERT_NO_FATAL_FAILURE(EnterBattle(STAGE_DEFENSE));
    Frames(60);
    PressGameKey(KEY_PAUSE);
    Frames(20);
    ASSERT_EQ(GS_PLAYMENU, g.gameState);
    Keep("pause");
}

TEST_F(ScreensTour, Revival) {
    ASSERT_NO_FATAL_FAILURE(EnterBattle(STAGE_DEFENSE));
    Frames(60);
    // The life is set to 0 by hand and the game is left to notice it, within three frames, so the
    // screen is reached by the game's own path.
    pm.champion->avt.hp = 0;
    for (int i = 0; i < 3 && !stBattle.championDown; i++) Frames(1);
    ASSERT_TRUE(stBattle.championDown);
    // Waits until the revival countdown has a value to show. The check after it makes sure that
    // the champion has not already risen.
    for (int i = 0; i < 60 && pm.champion->reviveSeconds <= 0; i++) Frames(1);
    Frames(10);
    ASSERT_TRUE(stBattle.championDown);
    Keep("revival");
}

TEST_F(ScreensTour, Clear) {
    ASSERT_NO_FATAL_FAILURE(EnterBattle(STAGE_DEFENSE));
    Frames(60);
    // The fight lasted just 60 frames after its start, so the amounts for the result are put in by
    // hand before the state changes.
    stBattle.mpCollected = 120;
    stBattle.goldCollected = 85;
    stBattle.bossKills = 1;
    SetGameState(GS_CLEAR);
    Frames(6);
    ASSERT_EQ(0, g.clearStep) << "the title shows";
    Keep("clear_title");
    // The title comes at clearStep 0 and the result at 2; both counters must match before the wait
    // ends.
    for (int i = 0; i < 300 && !(g.stateStep == 1 && g.clearStep == 2); i++) Frames(1);
    ASSERT_EQ(2, g.clearStep);
    Frames(20);
    Keep("clear");
}

TEST_F(ScreensTour, GameOver) {
    ASSERT_NO_FATAL_FAILURE(EnterBattle(STAGE_DEFENSE));
    Frames(60);
    // Breaks the player's own base, team 0, and leaves the change to GS_GAMEOVER to the game,
    // which has three frames for it.
    for (Tower& t : stTower)
        if (t.live && t.isBase && t.team == 0) t.life = 0;
    for (int i = 0; i < 3 && g.gameState == GS_PLAY; i++) Frames(1);
    ASSERT_EQ(GS_GAMEOVER, g.gameState);
    // touchOk serves as the sign that the scene has finished coming in.
    for (int i = 0; i < 300 && !g_scene.touchOk; i++) Frames(1);
    ASSERT_TRUE(g_scene.touchOk);
    Frames(2);
    Keep("gameover");
}

TEST_F(ScreensTour, Ending) {
    Progress(LAST_STAGE);
    SetGameState(GS_ENDING);
    for (int i = 0; i < 400 && g_scene.step < 1; i++) Frames(1);
    ASSERT_GE(g_scene.step, 1) << "the first picture has shown";
    Keep("ending");
}

TEST_F(ScreensTour, Tutorial) {
    EnterStage(STAGE_TRAINING);
    // Lesson 1 is marked as not done before the first frame, so that it starts in the training
    // battle; the check on tutorialId confirms it.
    dtm.tutorialDone[1] = 0;
    Frames(1);
    ASSERT_TRUE(RunUntilFight());
    Frames(1);
    ASSERT_EQ(1, stTuto.tutorialId);
    Frames(12);
    Keep("tutorial_guide");
    Tap((float)scrCx, (float)scrCy);
    // A frame between the two taps, so that they count as two and turn two pages; page 3 is
    // checked below.
    Frames(1);
    Tap((float)scrCx, (float)scrCy);
    Frames(28);
    ASSERT_EQ(3, stTuto.tutorialPage);
    Keep("tutorial_labels");
}

TEST_F(ScreensTour, TutorialHand) {
    Progress(1);
    // Progress skips the lessons, so lesson 5 is set back to not done before the menu that starts
    // it opens.
    dtm.tutorialDone[5] = 0;
    SetGameState(GS_WORLDMAP);
    Frames(12);
    PressGameKey(WORLDMAP_START_KEY);
    ASSERT_TRUE(RunUntilState(GS_HEROMENU, 10));
    Frames(MENU_SLIDE_FRAMES + 2);
    ASSERT_EQ(5, stTuto.tutorialId);
    for (int i = 0; i < 2; i++) {
        Tap((float)scrCx, (float)scrCy);
        Frames(1);
    }
    // The lesson now waits for grid cell 5 and accepts that key as the next step, which is where
    // the hand belongs.
    ASSERT_EQ(CHAMP_KEY_GRID + 5, stTuto.requiredKey);
    Frames(3);
    Keep("tutorial_hand");
}

// ------------------------------------------------------------------ running the tour
// Writes the reason of the case's first failure into <case>.why.
class WhyListener : public ::testing::EmptyTestEventListener {
public:
    explicit WhyListener(std::string path) : path_(std::move(path)) {}
    // Called by GoogleTest for each assertion result, including successes, which are ignored.
    // Later failures are appended too, but the index shows just the first line of the file, hence
    // one line per failure with its breaks turned into spaces.
    void OnTestPartResult(const ::testing::TestPartResult& r) override {
        if (!r.failed()) return;
        std::string summary = r.summary();
        for (char& c : summary)
            if (c == '\n') c = ' ';
        const char* file = r.file_name() ? r.file_name() : "?";
        const char* slash = strrchr(file, '/');
        // Opened and closed for each failure, so the reason is on disk even if the process dies
        // right after.
        if (FILE* f = fopen(path_.c_str(), "a")) {
            fprintf(f, "%s:%d: %s\n", slash ? slash + 1 : file, r.line_number(), summary.c_str());
            fclose(f);
        }
    }

private:
    std::string path_;
};

// A file that is absent or can't be read gives an empty string, which IndexCell takes as no reason
// given.
std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Quotes are escaped as well because the result is also used inside an attribute. It works in a
// single pass, so the ampersands it writes are not escaped again.
std::string Html(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '&') out += "&amp;";
        else if (c == '"') out += "&quot;";
        else out += c;
    }
    return out;
}

// Looks for ASCII letters alone. Digits and punctuation don't count, nor do the bytes of a
// multi-byte UTF-8 character, which lie outside both ranges.
bool HasLatinLetters(const std::string& text) {
    for (char c : text)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    return false;
}

// The text of a line of a .labels file: size, box width and height, alignment,
// font and text, separated by tabs (a line break in the text written as \n).
std::string LabelText(const std::string& line) {
    // Steps past five tabs: of a line with 24, 200, 40, 1, sans and OK, what is left is OK. A line
    // with fewer tabs is returned whole, and an empty text gives an empty string.
    size_t at = 0;
    for (int field = 0; field < 5 && at != std::string::npos; field++) {
        at = line.find('\t', at);
        if (at != std::string::npos) at++;
    }
    return at == std::string::npos ? line : line.substr(at);
}

// One cell of the index: the picture and its name, or why it is missing.
std::string IndexCell(const std::string& out, const TourLanguage& lang, const TourScreen& s, bool ran) {
    // Links are relative, since index.html lies in the output folder itself; the files are opened
    // with `out` in front.
    std::string folder = std::string(lang.name) + "/";
    std::string png = folder + s.file + ".png";
    std::ostringstream cell;
    // The picture decides before `ran` does. main removed the pictures of the cases it was about
    // to run, so one found for such a case is new, and one found for another case is marked as
    // from an earlier run.
    if (std::filesystem::exists(out + png)) {
        cell << "<td><a href=\"" << png << "\"><img src=\"" << png << "\" width=\"480\" alt=\"" << Html(s.title)
             << "\"></a><br>" << Html(s.title) << " (" << lang.title << ")" << (ran ? "" : " (an earlier run)");
        // Texts in Latin letters on a Korean or Japanese screen.
        if (lang.code != 1) {
            std::istringstream labels(ReadText(out + folder + s.file + ".labels"));
            std::string line, latin;
            while (std::getline(labels, line)) {
                std::string text = LabelText(line);
                if (HasLatinLetters(text)) latin += (latin.empty() ? "" : " | ") + text;
            }
            if (!latin.empty()) cell << "<br><span class=\"latin\">Latin text: " << Html(latin) << "</span>";
        }
        cell << "</td>";
        return cell.str();
    }
    std::string why;
    if (!ran) {
        why = "not part of this run";
    } else {
        // The screen's own reason, a blank picture, is more exact than the case's and goes first.
        // `log` holds the case's .why, not its .log. Some of the names differ in capitals alone,
        // such as pause and Pause.
        std::string own = ReadText(out + folder + s.file + ".why");
        std::string log = ReadText(out + folder + s.tourCase + ".why");
        if (!own.empty()) why = own.substr(0, own.find('\n'));
        else if (!log.empty()) why = "the tour case " + std::string(s.tourCase) + " stopped: " + log.substr(0, log.find('\n'));
        else why = "the tour case " + std::string(s.tourCase) + " did not write it";
    }
    cell << "<td class=\"missing\">missing: " << Html(s.title) << " (" << lang.title << ")<br>" << Html(why) << "</td>";
    return cell.str();
}

// Writes a row for each screen of kScreens, even those whose case was not chosen, but columns just
// for the chosen languages. Must run after the cases have ended, as it reads their files.
void WriteIndex(const std::string& out, const std::vector<const TourLanguage*>& langs,
                const std::vector<std::string>& cases) {
    std::ofstream html(out + "index.html");
    html << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Halvoran: every screen</title>\n"
            "<style>body{font-family:sans-serif}table{border-collapse:collapse}"
            "td,th{border:1px solid #999;padding:4px;vertical-align:top}"
            ".missing{background:#fdd;width:480px}.latin{color:#a40}</style></head><body>\n"
            "<h1>Every screen</h1>\n<table>\n<tr><th>Screen</th>";
    for (const TourLanguage* l : langs) html << "<th>" << l->title << "</th>";
    html << "</tr>\n";
    for (const TourScreen& s : kScreens) {
        bool ran = false;
        for (const std::string& c : cases) ran = ran || c == s.tourCase;
        html << "<tr><th>" << Html(s.title) << "<br><code>" << s.file << "</code></th>";
        for (const TourLanguage* l : langs) html << IndexCell(out, *l, s, ran);
        html << "</tr>\n";
    }
    html << "</table>\n</body></html>\n";
}

// The tour case in this (forked) process: output into <case>.log, failures into
// <case>.why. Returns the process's exit code.
int RunCase(const TourLanguage& lang, const std::string& dir, const std::string& name) {
    tourDir = dir;
    tourLanguage = lang.code;
    // Both streams share this one open file, so their lines follow each other instead of
    // overwriting. If it can't be opened, the output stays on the parent's streams.
    int log = open((dir + name + ".log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (log >= 0) {
        dup2(log, 1);
        dup2(log, 2);
        close(log);
    }
    // Set before the tests start, since SDL reads them when it is initialised, and with 1 as the
    // last argument to replace values from the caller's environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::testing::GTEST_FLAG(filter) = "ScreensTour." + name;
    ::testing::UnitTest::GetInstance()->listeners().Append(new WhyListener(dir + name + ".why"));
    return RUN_ALL_TESTS();
}

// Exit code 2 tells a wrong command line from a failed run, which gives 1.
int Usage() {
    fprintf(stderr, "usage: screens_tour --out DIR [--lang en|ko|ja|all] [--tests NAME,NAME] [--jobs N]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // The engine finds the package beside the program by the program's path: run
    // by a relative one, start again by the absolute one.
    if (argv[0][0] != '/') {
        char self[PATH_MAX];
        // readlink writes no terminating zero, so a byte is kept free for it. After the restart
        // argv[0] begins with a slash and this block is passed over.
        ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
        if (n > 0) {
            self[n] = 0;
            argv[0] = self;
            execv(self, argv);
        }
    }
    ::testing::InitGoogleTest(&argc, argv);
    // GoogleTest has taken its own flags out of argv by now, so what is left should be pairs of
    // the tour's options.
    std::string out, langArg = "all", testsArg;
    long jobs = sysconf(_SC_NPROCESSORS_ONLN);
    for (int i = 1; i < argc; i += 2) {  // options and their values
        std::string a = argv[i];
        const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
        // An option at the end without its value leads to the usage text.
        if (!v) return Usage();
        if (a == "--out") out = v;
        else if (a == "--lang") langArg = v;
        else if (a == "--tests") testsArg = v;
        else if (a == "--jobs") jobs = atol(v);
        else return Usage();
    }
    if (out.empty()) return Usage();
    if (out.back() != '/') out += '/';
    // Also catches a --jobs value that is no number, which atol turns into 0, and a processor
    // count that sysconf could not give, which is -1.
    if (jobs < 1) jobs = 1;
    if (jobs > 15) jobs = 15;

    std::vector<const TourLanguage*> langs;
    for (const TourLanguage& l : kLanguages)
        if (langArg == "all" || langArg == l.name) langs.push_back(&l);
    if (langs.empty()) return Usage();

    // The tour's cases, as registered; --tests picks some by name.
    std::vector<std::string> cases;
    const ::testing::UnitTest* unit = ::testing::UnitTest::GetInstance();
    // Taken from the registry, so a new TEST_F joins the run by itself; it needs rows in kScreens
    // to show in the index. RunCase puts the fixture's name in front, so the cases have to belong
    // to ScreensTour.
    for (int i = 0; i < unit->total_test_suite_count(); i++) {
        const ::testing::TestSuite* suite = unit->GetTestSuite(i);
        for (int j = 0; j < suite->total_test_count(); j++) {
            std::string name = suite->GetTestInfo(j)->name();
            // The commas around both sides make it match whole names: Tutorial does not pick
            // TutorialHand as well. A name that matches nothing is passed over unless no case is
            // left.
            if (testsArg.empty() || ("," + testsArg + ",").find("," + name + ",") != std::string::npos)
                cases.push_back(name);
        }
    }
    if (cases.empty()) return Usage();

    // Old pictures never stand in for new ones: the files of the cases to run go first.
    std::error_code err;
    for (const TourLanguage* l : langs) {
        std::string dir = out + l->name + "/";
        // create_directories also returns false when the folder already exists, so the error code
        // has to be looked at too.
        if (!std::filesystem::create_directories(dir, err) && err) {
            fprintf(stderr, "screens_tour: cannot make %s: %s\n", dir.c_str(), err.message().c_str());
            return 1;
        }
        for (const std::string& c : cases) {
            // The .why files are appended to during the run, so an old one left here would give
            // its stale first line as the reason.
            for (const char* ext : {".why", ".log"}) std::filesystem::remove(dir + c + ext, err);
            for (const TourScreen& s : kScreens)
                if (c == s.tourCase)
                    for (const char* ext : {".png", ".labels", ".why"}) std::filesystem::remove(dir + s.file + ext, err);
        }
    }

    struct Job {
        const TourLanguage* lang;
        std::string name;
    };
    std::vector<Job> todo;
    for (const TourLanguage* l : langs)
        for (const std::string& c : cases) todo.push_back(Job{l, c});
    // Children that have not been collected yet, by process id; its size is what --jobs limits.
    std::map<pid_t, Job> running;
    int failed = 0;
    size_t next = 0;
    // A child inherits the text still in the buffers and could print it a second time, so they are
    // emptied before the first fork.
    fflush(stdout);
    fflush(stderr);
    while (next < todo.size() || !running.empty()) {
        while (next < todo.size() && (long)running.size() < jobs) {
            const Job& job = todo[next++];
            std::string dir = out + job.lang->name + "/";
            pid_t pid = fork();
            // _exit ends the child without the exit handlers and static destructors it inherited
            // from the parent.
            if (pid == 0) _exit(RunCase(*job.lang, dir, job.name));
            if (pid < 0) {
                perror("screens_tour: fork");
                return 1;
            }
            running[pid] = job;
        }
        int status = 0;
        // Waits for whichever child ends first, which frees a place for the next job. With --jobs
        // 2 and three jobs, the third starts as soon as one of the first two is done.
        pid_t done = wait(&status);
        if (done < 0) break;
        auto it = running.find(done);
        if (it == running.end()) continue;
        bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!ok) {
            failed++;
            // A process ended by a signal can't report through its listener, so the parent writes
            // the reason, after whatever failures the child had noted.
            if (WIFSIGNALED(status)) {
                std::string why = out + it->second.lang->name + "/" + it->second.name + ".why";
                if (FILE* f = fopen(why.c_str(), "a")) {
                    fprintf(f, "the process was ended by signal %d (%s)\n", WTERMSIG(status), strsignal(WTERMSIG(status)));
                    fclose(f);
                }
            }
            fprintf(stderr, "screens_tour: %s %s failed, see %s%s/%s.log\n", it->second.lang->name,
                    it->second.name.c_str(), out.c_str(), it->second.lang->name, it->second.name.c_str());
        }
        running.erase(it);
    }
    // Written after failures too, since naming what is missing is part of its purpose.
    WriteIndex(out, langs, cases);
    printf("%sindex.html\n", out.c_str());
    return failed ? 1 : 0;
}
