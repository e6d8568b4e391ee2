// strings_coverage_test.cpp - every text the game draws has a translation: each
// generated strings file in turn, the game is played headless through its screens
// (logo with the agreement, title with its options panel, the intro, the training
// battle with its pause menu and result, the world map
// with its daily bonus, gift, enemy panel, shop, fortune draw and reward window,
// the champion menu's skills and troops pages with their dialogs and alarms, a battle of each type with the pause menu's dialogs, a
// cleared stage's result, game overs), and every text that found no key in the
// file is listed. With HALVORAN_MISSED_KEYS_DIR set, the missed texts of each
// language are also written there, one a line, as missed_keys_<language>.txt.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/scenario.h"

#include "battle/flow.h"
#include "battle/hud.h"
#include "host/bridge.h"
#include "host/screens.h"
#include "progression/champmenu.h"
#include "progression/reward.h"
#include "progression/shop.h"
#include "progression/troopmenu.h"
#include "progression/tutorial.h"
#include "progression/worldmap.h"
#include "resources/save.h"
#include "resources/strings.h"

namespace {
enum { THINK_EVERY = 6, GATE_GUARD = 64, HUD_TOP = 44, EDGE = 8, BATTLE_LIMIT = 12000, ENDLESS_LIMIT = 100000,
       LOOK = 8 };
enum { STAGE_DEFENSE = 1, STAGE_CHAMPION = 5, STAGE_ATTACK = 9, STAGE_ENDLESS = 31 };

const char kGiftMessage[] = "A present of 300 gold";  // a text from the Java side, no key

struct Language {
    const char* file;
    int code;                    // the language code the shell reports
};
const Language kLanguages[] = {{"Localizable_english.txt", 1},
                               {"Localizable_korean.txt", 0},
                               {"Localizable_korean_google.txt", 0},
                               {"Localizable_japan.txt", 2}};

void PrintTo(const Language& l, std::ostream* os) { *os << l.file; }

// "Localizable_korean_google.txt" -> "korean_google".
std::string LanguageName(const Language& l) {
    std::string name = l.file;
    size_t from = strlen("Localizable_"), to = name.rfind(".txt");
    return to != std::string::npos && to > from ? name.substr(from, to - from) : name;
}

// Whether `text` is `format` with its %d filled by a whole number and its %s by
// any text (a format translated and filled before drawing).
bool FillsFormat(const char* format, const char* text) {
    if (!*format) return !*text;
    if (format[0] == '%' && format[1] == 'd') {
        const char* t = text;
        if (*t == '-') t++;
        if (*t < '0' || *t > '9') return false;
        while (*t >= '0' && *t <= '9') t++;
        for (const char* end = t; end > text && end[-1] >= '0' && end[-1] <= '9'; end--)
            if (FillsFormat(format + 2, end)) return true;
        return false;
    }
    if (format[0] == '%' && format[1] == 's') {
        for (const char* t = text;; t++) {
            if (FillsFormat(format + 2, t)) return true;
            if (!*t) return false;
        }
    }
    if (format[0] == '%' && format[1] == '%') return *text == '%' && FillsFormat(format + 2, text + 1);
    return *format == *text && FillsFormat(format + 1, text + 1);
}

// A missed text that is no key of its own: a value of the table drawn again (a
// text translated before it was drawn), a filled key or value of the table, or a
// text that came from the Java side.
bool DrawnFromTable(const char* text, const std::vector<std::string>& runtime) {
    for (const std::string& r : runtime)
        if (r == text) return true;
    for (int i = 0; i < g_localTextNum; i++) {
        const char* t = g_localString[i];
        if (!t) continue;
        if ((i % 2 == 1 && strcmp(t, text) == 0) || (strchr(t, '%') && FillsFormat(t, text))) return true;
    }
    return false;
}

int languageCode;
int ReportedLanguage() { return languageCode; }

// A text as one line of a list: line breaks and backslashes written as escapes.
std::string OneLine(const char* text) {
    std::string out;
    for (const char* p = text; *p; p++) {
        if (*p == '\n') out += "\\n";
        else if (*p == '\\') out += "\\\\";
        else out += *p;
    }
    return out;
}

class StringsCoverageTest : public HalvoranTest, public ::testing::WithParamInterface<Language> {
protected:
    // A key as a button region posts it, then a few frames to look at the result.
    void Press(int key, int frames = LOOK) {
        PressGameKey(key);
        Frames(frames);
    }
    // A key that leads to another state, and a look at it once there.
    bool Into(int key, int state) {
        PressGameKey(key);
        if (!RunUntilState(state, 200)) return false;
        Frames(LOOK);
        return true;
    }

    // ---------------------------------------------------------------- battles
    // Plays until the battle leaves the play state: alarms and reward windows are
    // read and tapped away; a fighting player calls the first troop when it is
    // ready and taps the nearest enemy (the foremost one once it nears the gate),
    // else the enemy gate or a floor's reward chest, else the ground ahead.
    void Play(bool fight, int limit = BATTLE_LIMIT) {
        for (int f = 0; f < limit && g.gameState == GS_PLAY; f++) {
            TapOpenAlarm();
            TapOpenReward();
            if (IsTutorial()) TapLessonPage();  // the lessons of the first battles, read
            else if (fight && f % THINK_EVERY == 0) Think();
            EngRunFrame();
        }
    }
    void Think() {
        if (!pm.champion || stBattle.championDown) return;
        const GameObj& c = pm.champion->avt.obj;
        if (IsTroopSlotReady(0)) Tap((float)(6 + HUD_SLOT / 2), (float)(scrHeight - HUD_SLOT / 2 - 5));
        Unit* e = NearestEnemy(c.x, c.z);
        Unit* front = NearestEnemy(0, c.z);
        if (front && front->avt.obj.x < stBattle.gateZoneWidth + GATE_GUARD) e = front;
        if (e) {
            float sx = 0, sy = 0;
            if (e == pm.targetUnit) return;
            if (UnitTapPoint(e, &sx, &sy)) Tap(sx, sy < HUD_TOP ? (float)HUD_TOP : sy);
            else TapWorld(e->avt.obj.x, e->avt.obj.y + e->avt.obj.z - 30, c.x);
            return;
        }
        for (Tower& t : stTower)
            if (t.live && t.team == 1 && t.life > 0 && (t.isBase || t.kind == TOWER_KIND_CHEST)) {
                if (pm.targetTower != &t) TapWorld(t.obj.x, t.obj.y + t.obj.z - 30, c.x);
                return;
            }
        TapWorld(c.x + 200, c.y + c.z - 10, c.x);
    }
    // Where a unit is tapped: the middle of its body, or its upper part when the
    // middle is under the bottom bar.
    static bool UnitTapPoint(const Unit* u, float* sx, float* sy) {
        if (UnitScreenPoint(u, sx, sy)) return true;
        const GameObj& o = u->avt.obj;
        float zoom = GetZoom() > 0 ? GetZoom() : 1.0f;
        *sy = (o.y + o.body.y1 + o.z + o.body.z1 + 8 - (float)GetCamY()) * zoom;
        return *sx >= 0 && *sx < (float)scrWidth && *sy >= HUD_TOP && *sy < (float)(scrHeight - 60);
    }
    // Taps a world point, or the screen's edge on its side when it is out of view.
    void TapWorld(float x, float y, float championX) {
        float zoom = GetZoom() > 0 ? GetZoom() : 1.0f;
        float sx = (x - (float)GetCamX()) * zoom, sy = (y - (float)GetCamY()) * zoom;
        if (sx < EDGE || sx >= (float)scrWidth - EDGE || sy < EDGE || sy >= (float)(scrHeight - 60)) {
            sx = x < championX ? 56.0f : (float)(scrWidth - EDGE);
            sy = (float)scrHeight / 2;
        }
        Tap(sx, sy < HUD_TOP ? (float)HUD_TOP : sy);
    }

    // Frames until the fight has begun with no message up.
    void WaitForFight() {
        for (int i = 0; i < 600 && g.gameState == GS_PLAY && (stBattle.battlePhase != PHASE_FIGHT || IsAlarm()); i++) {
            TapOpenAlarm();
            EngRunFrame();
        }
    }
    // Losing focus and coming back: the pause menu opens.
    bool OpenPauseMenu() {
        GamePause();
        Frames(2);
        GameResume();
        Frames(LOOK);
        return g.gameState == GS_PLAYMENU;
    }
    // The pause menu looked through (unless a lesson holds it back): its exit and
    // restart questions answered no, then back to the fight.
    void PauseMenu() {
        WaitForFight();
        if (IsTutorial()) return;
        ASSERT_TRUE(OpenPauseMenu());
        for (int ask : {KEY_EXIT, KEY_CHAMP_MENU}) {
            Press(ask);
            if (IsSelect()) Press(SELECT_NO_KEY);
        }
        Press(KEY_PAUSE);
        EXPECT_EQ(GS_PLAY, g.gameState);
    }

    // A stage entered with a new game's progress, its champion trained to `level`.
    void Enter(int stage, int level) {
        InitSave();
        EnterStage(stage);
        for (int s = 0; s < 4; s++) SetData_SkillLevel(s, level);
        SetData_StageClearStar(1, stage, 1);
        Frames(1);
        ASSERT_EQ(GS_PLAY, g.gameState);
    }

    // The result screen read to its buttons, then "next"; the game-over screen
    // read until it takes a touch, then tapped.
    void LeaveResult() {
        for (int i = 0; i < 400 && !(g.stateStep == 1 && g.clearStep == 2); i++) Frames(1);
        Frames(LOOK);
        Press(KEY_NEXT);
    }
    void LeaveGameOver() {
        for (int i = 0; i < 2000 && g.gameState == GS_GAMEOVER; i++) {
            if (g_scene.touchOk && g.stateStep == 1 && i % LOOK == 0) PressGameKey(KEY_SCREEN);
            EngRunFrame();
        }
    }
    // A battle still running is left through the pause menu's exit.
    void QuitBattle() {
        WaitForFight();
        if (!OpenPauseMenu()) return;
        Press(KEY_EXIT);
        Press(SELECT_YES_KEY);
        RunUntilState(GS_TITLE, 200);
    }
    // Whatever the battle ended in, its closing screen and back to the world map.
    void LeaveBattle() {
        if (g.gameState == GS_PLAY) {
            QuitBattle();
            return;
        }
        if (g.gameState == GS_CLEAR) LeaveResult();
        else if (g.gameState == GS_GAMEOVER) LeaveGameOver();
        RunUntilState(GS_WORLDMAP, 200);
        Frames(20);
    }

    // ---------------------------------------------------------------- the world map
    void DailyBonus() {
        if (!IsDailyBonus()) return;
        Frames(LOOK);
        Press(DAILY_VIEW_KEY + 1);
        Press(DAILY_CLAIM_KEY);
        CloseRewardWindow();
        if (IsDailyBonus()) Press(DAILY_CLOSE_KEY);
    }
    // The reward window: its chest opened, the prize looked at, closed.
    void CloseRewardWindow() {
        for (int i = 0; i < 12 && g.rewardOpen; i++)
            Press(g_isRewardRandomBox ? REWARD_OPEN_CHEST_KEY : REWARD_CLOSE_KEY, 3 * LOOK);
    }
    void Shop() {
        AddData_TotalGold(-GetData_TotalGold());
        Press(WORLDMAP_SHOP_KEY);
        ASSERT_TRUE(stBattle.storeOpen);
        for (int tab = 0; tab < SHOP_TABS; tab++) {
            Press(SHOP_TAB_KEY + tab);
            Press(SHOP_LIST_KEY + 1);
            Press(SHOP_BUY_KEY);             // no gold yet: the insufficient-funds dialog
            if (IsSelect()) Press(SELECT_YES_KEY);
        }
        AddData_TotalGold(5000);
        Press(SHOP_TAB_KEY);
        Press(SHOP_BUY_KEY);
        Press(SHOP_LIST_KEY + 1);
        Press(SHOP_BUY_KEY);
        CloseRewardWindow();
        Press(SHOP_CLOSE_KEY);
    }
    void Fortune() {
        AddData_TotalGold(FORTUNE_PRICE - 1 - GetData_TotalGold());
        Press(WORLDMAP_FORTUNE_KEY);
        Press(SELECT_YES_KEY);                // too little gold
        if (IsSelect()) Press(SELECT_YES_KEY);
        AddData_TotalGold(FORTUNE_PRICE);
        Press(WORLDMAP_FORTUNE_KEY);
        Press(SELECT_YES_KEY);
        Frames(LOOK);
        CloseRewardWindow();
    }
    // Both pages of the champion menu: the champion's panel, a stat skill's
    // level-up dialog short of gold, a locked skill's alarm, an active skill on its
    // preview; the troops page with a locked kind's alarm and a hero's dialog.
    void ChampionMenu() {
        AddData_TotalGold(-GetData_TotalGold());
        Frames(LOOK);
        Press(CHAMP_KEY_CHAMPION);
        Press(CHAMP_KEY_GRID + 1);
        Press(CHAMP_KEY_BUY);
        Press(CHAMP_KEY_BUY);
        if (IsSelect()) Press(SELECT_YES_KEY);
        Press(CHAMP_KEY_CLOSE);
        Press(CHAMP_KEY_GRID + 8);
        Press(CHAMP_KEY_BUY);
        TapAlarmAway();
        Press(CHAMP_KEY_GRID + 4, 3 * LOOK);
        Press(CHAMP_KEY_NEXT);
        ASSERT_TRUE(RunLessons());  // the troops page's lesson
        Press(TROOP_KEY_LIST + 4);
        Press(TROOP_KEY_BUY);
        TapAlarmAway();
        Press(TROOP_KEY_LIST + 9);
        Press(TROOP_KEY_BUY);
        Press(TROOP_KEY_CLOSE);
        Press(TROOP_KEY_LIST + 0);
    }
    void EnemyPanel() {
        for (int k = 0; k < WORLDMAP_ENEMY_ICONS && !g_isSelectEnemySlot; k++) Press(WORLDMAP_ENEMY_KEY + k);
        Frames(LOOK);
        Press(WORLDMAP_PANEL_CLOSE_KEY);
    }

    ShellServices services = {};
};

TEST_P(StringsCoverageTest, EveryDrawnTextHasATranslation) {
    const Language lang = GetParam();
    languageCode = lang.code;
    services.getLanguageCode = ReportedLanguage;
    SetShellServices(&services);
    char path[ENG_PATH_MAX];
    EXPECT_TRUE(EngFullPathForFile(lang.file, path, sizeof path)) << lang.file << " is not in the package";

    // Logo and title; the Korean market's file is not the language code's choice.
    StartGame();
    if (strcmp(GetLocalStringFile(), lang.file) != 0) M_OpenLocalString(lang.file);
    ASSERT_STREQ(lang.file, GetLocalStringFile());
    ASSERT_TRUE(RunToTitle(300));
    Frames(LOOK);
    // The options panel's reset without a save.
    Press(OPTION_KEY_GEAR);
    Press(OPTION_KEY_RESET);
    TapAlarmAway();

    // A new game: the intro, the training battle, its pause menu and result.
    PressGameKey(TITLE_KEY_START);
    ASSERT_TRUE(TapThroughIntro());
    ASSERT_TRUE(RunUntilState(GS_PLAY, 200));
    Frames(LOOK);
    PauseMenu();
    Play(true);
    LeaveBattle();
    ASSERT_EQ(GS_WORLDMAP, g.gameState);

    // The world map with everything that opens over it.
    ASSERT_EQ(1, M_Gift_Add(7, "Present", 0, 300, kGiftMessage));
    Frames(LOOK);
    Press(WORLDMAP_SPOT_KEY);                // the next key takes the gift
    EnemyPanel();
    Shop();
    Fortune();
    Press(WORLDMAP_SPOT_KEY + 4);            // a locked stage
    Press(WORLDMAP_SPOT_KEY);

    // The champion menu, back to the map, and again into the first stage: a
    // defense fought to its result, with the pause menu's questions.
    ASSERT_TRUE(Into(WORLDMAP_START_KEY, GS_HEROMENU));
    ASSERT_TRUE(RunLessons());  // the skills page's lesson
    ASSERT_TRUE(Into(CHAMP_KEY_BACK, GS_WORLDMAP));
    Frames(20);
    ASSERT_TRUE(Into(WORLDMAP_START_KEY, GS_HEROMENU));
    ChampionMenu();
    ASSERT_TRUE(Into(TROOP_KEY_START, GS_PLAY));
    PauseMenu();
    Play(true);
    LeaveBattle();

    // Back to the title and on with the saved game: the daily bonus.
    ASSERT_TRUE(Into(WORLDMAP_BACK_KEY, GS_TITLE));
    Press(OPTION_KEY_GEAR);      // the reset's warning, answered no
    Press(OPTION_KEY_RESET);
    Press(SELECT_NO_KEY);
    ASSERT_TRUE(Into(TITLE_KEY_START, GS_WORLDMAP));
    Frames(20);
    EXPECT_TRUE(IsDailyBonus());
    DailyBonus();

    // A cleared map: a stage's best score and the endless stage opened.
    for (int s = 1; s <= 30; s++) SetData_StageClearStar(1, s, 300 + s);
    SetGameState(GS_WORLDMAP);
    Frames(20);
    Press(WORLDMAP_SPOT_KEY + 5);
    Press(WORLDMAP_SPOT_KEY + WORLDMAP_ENDLESS_STAGE - 1);

    // A battle of each type, fought, and the ways a battle is lost.
    struct Battle {
        int stage, level;
        bool fight;
    } battles[] = {{STAGE_CHAMPION, 8, true}, {STAGE_ATTACK, 8, true}, {STAGE_ENDLESS, 4, true},
                   {STAGE_DEFENSE, 1, false}, {STAGE_CHAMPION, 1, false}, {STAGE_ATTACK, 1, false}};
    for (const Battle& b : battles) {
        SCOPED_TRACE(b.stage);
        Enter(b.stage, b.level);
        Frames(LOOK);
        PauseMenu();
        Play(b.fight, b.stage == STAGE_ENDLESS ? ENDLESS_LIMIT : BATTLE_LIMIT);
        LeaveBattle();
    }

    // Last, the data reset answered yes on the title.
    SetGameState(GS_TITLE);
    Frames(20);
    Press(OPTION_KEY_GEAR);
    Press(OPTION_KEY_RESET);
    Press(SELECT_YES_KEY);
    EXPECT_TRUE(TapAlarmAway());

    std::vector<std::string> missed;
    for (int i = 0; i < GetLocalMissCount(); i++)
        if (!DrawnFromTable(GetLocalMiss(i), {kGiftMessage})) missed.push_back(GetLocalMiss(i));
    std::string list;
    for (const std::string& m : missed) list += "  \"" + OneLine(m.c_str()) + "\"\n";
    if (const char* dir = getenv("HALVORAN_MISSED_KEYS_DIR")) {
        if (FILE* f = fopen((std::string(dir) + "/missed_keys_" + LanguageName(lang) + ".txt").c_str(), "w")) {
            for (const std::string& m : missed) fprintf(f, "%s\n", OneLine(m.c_str()).c_str());
            fclose(f);
        }
    }
    EXPECT_EQ(0, GetLocalMissDropped()) << "more missed texts than the list holds";
    EXPECT_TRUE(missed.empty()) << lang.file << " has no entry for:\n" << list;
}

std::string LanguageTestName(const ::testing::TestParamInfo<Language>& p) { return LanguageName(p.param); }
INSTANTIATE_TEST_SUITE_P(Languages, StringsCoverageTest, ::testing::ValuesIn(kLanguages), LanguageTestName);

}  // namespace
