// screens_test.cpp - the screens before the game, driven headless by touch: the
// logo's loading portions by language and its agreement question, the title's
// start region with a box open, the options panel (its slide, the sound switch
// here and in the battle menu, the data reset with and without a save), the
// intro's pages (taps, the back key, the panels' and letters' timing) and the
// backdrops' mirrored copies on a wide screen.
#include <string.h>

#include <string>
#include <vector>

#include "support/scenario.h"

#include "graphics/sound.h"
#include "host/bridge.h"
#include "host/screens.h"
#include "resources/motfile.h"
#include "resources/save.h"

namespace {

int reportedLanguage = 1;
int exitWindows = 0;
int ReportedLanguage() { return reportedLanguage; }
void CountExitWindow(int) { exitWindows++; }

const char kAgreeText[] =
    "To improve the game, a record of your play (stages, clears, purchases) is kept.\nDo you agree?";
const char kNoSave[] = "There is no saved data.";
const char kResetDone[] = "The game has been initialized.\nEnjoy the new game.";
const char kResetWarning[] = "All game data will be deleted.\nDo you want to continue?";

class ScreensTest : public HalvoranTest {
protected:
    void SetUp() override {
        HalvoranTest::SetUp();
        reportedLanguage = 1;
        exitWindows = 0;
        services.getLanguageCode = ReportedLanguage;
        services.showExitWindow = CountExitWindow;
        SetShellServices(&services);
    }

    // The game started and the logo run until it leaves its loading step.
    void RunLogoLoading() {
        StartGame();
        for (int i = 0; i < 300 && g.gameState == GS_LOGO && g.stateStep <= LOGO_STEP_LOAD; i++) Frames(1);
    }
    // The title entered directly, its curtain open.
    void EnterTitle() {
        StartGame();
        LoadCommonSheets();
        SetGameState(GS_TITLE);
        Frames(14);
    }
    void EnterIntro() {
        StartGame();
        LoadCommonSheets();
        SetGameState(GS_INTRO);
        Frames(1);
    }
    void MakeSave() {
        InitSave();
        InitGameData();
        Save();
        ASSERT_EQ(1, IsSaveFile());
    }

    // Points of the screen's buttons.
    float GearY() { return (float)(scrHeight - 27); }
    void TapGear() { Tap(27, GearY()); }
    void TapReset() { Tap(27, GearY() - OPTION_SLIDE_MAX * OPTION_SLIDE_STEP); }
    void TapSpeaker() { Tap(27, GearY() - OPTION_SLIDE_MAX * OPTION_SLIDE_STEP / 2); }
    void TapNo() { Tap((float)(scrCx - 54), (float)(scrCy + 74)); }
    void TapYes() { Tap((float)(scrCx + 53), (float)(scrCy + 74)); }
    void TapStart() { Tap((float)(scrCx + 100), (float)(scrCy + 70)); }
    void OpenPanel() {
        TapGear();
        Frames(OPTION_SLIDE_MAX + 1);
        ASSERT_EQ(OPTION_SLIDE_MAX, gsOp.slide);
    }

    bool Shows(const char* text) {
        for (const EngLabel& l : Labels())
            if (l.text && strcmp(l.text, text) == 0) return true;
        return false;
    }
    // Sprites of this frame cut from the picture's rectangle.
    int Drawn(const _IMAGE& img) {
        int n = 0;
        for (const EngSprite& s : Sprites())
            n += img.texture && s.srcX == (float)img.x && s.srcY == (float)img.y && s.srcW == (float)img.w &&
                 s.srcH == (float)img.h;
        return n;
    }
    int StoredAgreement() {
        playRec = PlayRecord{};
        LoadResearch();
        return playRec.agreement;
    }

    ShellServices services = {};
};

// ------------------------------------------------------------------ logo
struct LanguageCase {
    int code;
    int firstPortion;            // the loading portion of the first frame
};

class LogoLanguageTest : public ScreensTest, public ::testing::WithParamInterface<LanguageCase> {};

// A Korean device shows the logo alone for two whole seconds before the loading;
// elsewhere the loading starts on the first frame.
TEST_P(LogoLanguageTest, TheFirstPortionWaitsOnlyOnAKoreanDevice) {
    reportedLanguage = GetParam().code;
    StartGame();
    Frames(1);
    ASSERT_EQ(LOGO_STEP_LOAD, g.stateStep);
    EXPECT_EQ(GetParam().firstPortion, g_logoState);
    if (GetParam().firstPortion == 0) {
        Frames(28);  // a second and a half
        EXPECT_EQ(0, g_logoState);
        for (int i = 0; i < 60 && g_logoState == 0; i++) Frames(1);
        EXPECT_EQ(1, g_logoState);
        EXPECT_GE(EngGetTime(), 2.0);
    }
    // Every portion loads and the agreement is asked on a new device.
    for (int i = 0; i < 300 && g.stateStep == LOGO_STEP_LOAD; i++) Frames(1);
    EXPECT_EQ(LOGO_STEP_AGREE, g.stateStep);
    EXPECT_NE(0, imgTitle[0].texture) << "the title sheet was loaded";
}

std::string LanguageCaseName(const ::testing::TestParamInfo<LanguageCase>& p) {
    return "code" + std::to_string(p.param.code);
}
INSTANTIATE_TEST_SUITE_P(Languages, LogoLanguageTest,
                         ::testing::Values(LanguageCase{0, 0}, LanguageCase{1, 1}, LanguageCase{2, 1},
                                           LanguageCase{7, 1}),
                         LanguageCaseName);

// A new device is asked once the loading is done and waits for the answer; yes is
// kept in the statistics file and the title follows.
TEST_F(ScreensTest, TheAgreementWaitsForYesAndIsKept) {
    RunLogoLoading();
    ASSERT_EQ(LOGO_STEP_AGREE, g.stateStep);
    EXPECT_EQ(5, g_logoState);
    Frames(100);
    EXPECT_EQ(GS_LOGO, g.gameState) << "the question waits";
    EXPECT_TRUE(Shows(kAgreeText));
    EXPECT_EQ(1, Drawn(imgMenu[146])) << "No";
    EXPECT_EQ(1, Drawn(imgMenu[147])) << "Yes";
    TouchCLR();  // the back key is no answer
    Frames(2);
    EXPECT_EQ(LOGO_STEP_AGREE, g.stateStep);
    EXPECT_EQ(0, exitWindows);

    TapYes();
    EXPECT_EQ(1, playRec.agreement);
    EXPECT_EQ(1, StoredAgreement()) << "written to the statistics file";
    EXPECT_TRUE(RunUntilState(GS_TITLE, 3)) << "the curtain was already closed";
    EXPECT_EQ(0, imgLogo[4].texture) << "the logo's pictures were released";
}

// No asks the shell to end the game, as the title's back key does; the question
// stays up and is asked again on the next launch.
TEST_F(ScreensTest, NoLeavesTheGameUnagreed) {
    RunLogoLoading();
    ASSERT_EQ(LOGO_STEP_AGREE, g.stateStep);
    Frames(2);
    TapNo();
    EXPECT_EQ(1, exitWindows);
    Frames(20);
    EXPECT_EQ(GS_LOGO, g.gameState);
    EXPECT_EQ(LOGO_STEP_AGREE, g.stateStep);
    EXPECT_EQ(0, StoredAgreement());
}

TEST_F(ScreensTest, AnAgreedDeviceGoesStraightToTheTitle) {
    playRec.agreement = 1;
    SaveResearch();
    StartGame();
    bool asked = false;
    for (int i = 0; i < 300 && g.gameState != GS_TITLE; i++) {
        Frames(1);
        asked |= g.gameState == GS_LOGO && g.stateStep == LOGO_STEP_AGREE;
    }
    EXPECT_EQ(GS_TITLE, g.gameState);
    EXPECT_FALSE(asked);
    EXPECT_EQ(0, exitWindows);
}

// ------------------------------------------------------------------ title
// While the yes/no box is open it takes the start key; once closed, start leads a
// player without a save into the intro.
TEST_F(ScreensTest, StartWaitsWhileTheYesNoBoxIsOpen) {
    EnterTitle();
    OpenSelect("Quit?", CloseSelect, CloseSelect);
    Frames(2);
    TapStart();
    Frames(20);
    EXPECT_EQ(GS_TITLE, g.gameState);
    EXPECT_EQ(1, g.stateStep);
    EXPECT_EQ(1, IsSelect()) << "the box took the key and stays";
    CloseSelect();
    Frames(2);
    TapStart();
    EXPECT_EQ(2, g.stateStep);
    EXPECT_TRUE(RunUntilState(GS_INTRO, 30));
}

// The reset's warning box answers only no and yes: the start region's part beside
// its Yes button and the gear do nothing.
TEST_F(ScreensTest, StartWaitsWhileTheResetWarningIsUp) {
    MakeSave();
    EnterTitle();
    OpenPanel();
    TapReset();
    Frames(2);
    ASSERT_EQ(OPTION_CONFIRM, gsOp.confirmStep);
    EXPECT_TRUE(Shows(kResetWarning));
    Tap((float)(scrCx + 140), (float)(scrCy + 70));
    TapGear();
    Frames(10);
    EXPECT_EQ(1, g.stateStep);
    EXPECT_EQ(OPTION_CONFIRM, gsOp.confirmStep);
    EXPECT_EQ(0, gsOp.option);
}

// ------------------------------------------------------------------ options panel
// The gear pulls the panel out a step a frame and pushes it back; its two buttons
// answer only while it is open.
TEST_F(ScreensTest, TheGearSlidesThePanelOutAndBack) {
    EnterTitle();
    TapReset();  // the panel is closed: nothing there
    Frames(2);
    EXPECT_FALSE(IsAlarm());
    TapGear();
    EXPECT_EQ(1, IsOption());
    Frames(3);
    EXPECT_EQ(3, gsOp.slide);
    Frames(10);
    EXPECT_EQ(OPTION_SLIDE_MAX, gsOp.slide);
    TapGear();
    EXPECT_EQ(0, IsOption());
    Frames(2);
    EXPECT_EQ(OPTION_SLIDE_MAX - 2, gsOp.slide);
    TapSpeaker();  // the regions went with the panel
    EXPECT_EQ(1.0f, GetBGMVolume());
    Frames(10);
    EXPECT_EQ(0, gsOp.slide);
}

// The speaker switches the master volume off and on; the muted mark shows while off.
TEST_F(ScreensTest, TheSpeakerMutesAndUnmutes) {
    EnterTitle();
    OpenPanel();
    EXPECT_EQ(0, Drawn(imgOpUI[7]));
    TapSpeaker();
    EXPECT_EQ(0.0f, GetBGMVolume());
    Frames(1);
    EXPECT_EQ(1, Drawn(imgOpUI[7])) << "the muted mark";
    TapSpeaker();
    EXPECT_EQ(1.0f, GetBGMVolume());
    Frames(1);
    EXPECT_EQ(0, Drawn(imgOpUI[7]));
    EXPECT_EQ(1, IsOption()) << "the sound switch leaves the panel open";
}

// The battle menu has the sound switch alone, in the gear's place.
TEST_F(ScreensTest, TheBattleMenuHasTheSoundSwitch) {
    StartGame();
    LoadCommonSheets();
    EnterStage(1);
    ASSERT_TRUE(RunUntilFight(80));
    SetGameState(GS_PLAYMENU);
    Frames(3);
    EXPECT_EQ(1, Drawn(imgOpUI[5])) << "the speaker";
    TapGear();
    EXPECT_EQ(0.0f, GetBGMVolume());
    Frames(1);
    EXPECT_EQ(1, Drawn(imgOpUI[7]));
    TapGear();
    EXPECT_EQ(1.0f, GetBGMVolume());
    EXPECT_EQ(GS_PLAYMENU, g.gameState);
}

// The data reset: without a save an alarm says so; with one the warning asks
// first, no keeps the save and yes deletes it. The panel closes in every case.
struct ResetCase {
    bool save;
    int answer;                  // 0 none, SELECT_NO_KEY or SELECT_YES_KEY
    const char* alarm;           // the alarm's text, null for none
    int saveAfter;
};

class ResetTest : public ScreensTest, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(ResetTest, TheResetAsksWhenThereIsSomethingToDelete) {
    const ResetCase& c = GetParam();
    if (c.save) MakeSave();
    EnterTitle();
    OpenPanel();
    EXPECT_EQ(c.save ? 1 : 0, Drawn(imgOpUI[6])) << "the saved mark";
    TapReset();
    EXPECT_EQ(0, IsOption());
    EXPECT_EQ(c.save ? OPTION_CONFIRM : 0, gsOp.confirmStep);
    Frames(2);
    if (c.answer == SELECT_NO_KEY) TapNo();
    if (c.answer == SELECT_YES_KEY) TapYes();
    EXPECT_EQ(0, gsOp.confirmStep);
    EXPECT_EQ(c.alarm != nullptr, IsAlarm() != 0);
    if (c.alarm) {
        EXPECT_STREQ(c.alarm, Alarm.message);
    }
    EXPECT_EQ(c.saveAfter, IsSaveFile());
    Frames(2);
    EXPECT_EQ(c.saveAfter, Drawn(imgOpUI[6]));
}

std::string ResetCaseName(const ::testing::TestParamInfo<ResetCase>& p) {
    if (!p.param.save) return "NoSave";
    return p.param.answer == SELECT_YES_KEY ? "SaveYes" : "SaveNo";
}
INSTANTIATE_TEST_SUITE_P(Answers, ResetTest,
                         ::testing::Values(ResetCase{false, 0, kNoSave, 0}, ResetCase{true, SELECT_NO_KEY, nullptr, 1},
                                           ResetCase{true, SELECT_YES_KEY, kResetDone, 0}),
                         ResetCaseName);

// ------------------------------------------------------------------ intro
// The caption pages wait for a tap; the panel pages go on by themselves after their
// panels have shown, or at once at a tap; the letters page after 33 frames.
TEST_F(ScreensTest, TheIntroPagesGoOnByTapsAndByThemselves) {
    EnterIntro();
    Frames(200);
    EXPECT_EQ(0, introStep) << "the first caption waits";
    EXPECT_EQ(1, g_PlayBGM) << "the intro's music";
    Tap(100, 100);
    EXPECT_EQ(1, introStep);
    Frames(1);
    EXPECT_EQ(INTRO_PANEL_FIRST + 1, introFrame) << "the panel page starts at frame 60";
    Frames(10);
    Tap(100, 100);
    EXPECT_EQ(2, introStep) << "a tap skips the rest of the panels";
    Frames(100);
    EXPECT_EQ(2, introStep);
    Tap(400, 300);
    Frames(1);
    int frames = 1;
    for (; frames < 100 && introStep == 3; frames++) Frames(1);
    EXPECT_EQ(4, introStep);
    EXPECT_EQ(INTRO_PANEL_END - INTRO_PANEL_FIRST + 1, frames) << "frames 60..100 of page 3";
    for (frames = 0; frames < 100 && introStep == 4; frames++) Frames(1);
    EXPECT_EQ(INTRO_LETTERS_END + 1, frames) << "frames 0..32 of page 4";
    EXPECT_TRUE(RunUntilState(GS_START, 2)) << "the loading picture, then the start state";
}

TEST_F(ScreensTest, TheBackKeySkipsTheIntro) {
    EnterIntro();
    Tap(100, 100);
    Frames(5);
    ASSERT_EQ(1, introStep);
    TouchCLR();
    Frames(1);
    EXPECT_EQ(GS_START, g.gameState) << "skipped to the loading picture in the same frame";
}

// The panels appear 12 frames apart in their order; the letters stand once the
// pictures have slid in.
TEST_F(ScreensTest, PanelsAndLettersAppearOnTime) {
    EnterIntro();
    Tap(100, 100);
    Frames(1);
    EXPECT_EQ(1, Drawn(imgEvent[6]));
    EXPECT_EQ(0, Drawn(imgEvent[5]));
    Frames(INTRO_PANEL_STEP);
    EXPECT_EQ(1, Drawn(imgEvent[5]));
    EXPECT_EQ(0, Drawn(imgEvent[4]));
    Frames(INTRO_PANEL_STEP);
    EXPECT_EQ(1, Drawn(imgEvent[4]));
    EXPECT_EQ(1, Drawn(imgEvent[7]));
    introStep = 4;
    introFrame = 0;
    Frames(INTRO_SLIDE_FRAMES);
    EXPECT_EQ(0, Drawn(imgEvent[12])) << "frame 7: still sliding";
    Frames(1);
    for (int k = 0; k < 8; k++) EXPECT_EQ(1, Drawn(imgEvent[12 + k])) << k;
}

// ------------------------------------------------------------------ wide screens
// On a 568-point wide screen the backdrops' mirrored copies fill the margins: the
// quarters and their copies cover every column of both rows.
class WideScreensTest : public ScreensTest {
protected:
    WideScreensTest() { frameW = 1136; }

    // The columns [0, scrWidth) not covered by a sprite of the table's quarters in
    // the row starting at y (engine y counts up from the bottom).
    int UncoveredColumns(const _IMAGE* table, int first) {
        int gaps = 0;
        for (int row = 0; row < 2; row++) {
            std::vector<int> covered(scrWidth, 0);
            for (const EngSprite& s : Sprites())
                for (int q = 0; q < 4; q++) {
                    const _IMAGE& img = table[first + q];
                    if (q / 2 != row || s.srcX != (float)img.x || s.srcY != (float)img.y || s.srcW != (float)img.w)
                        continue;
                    float left = s.x - s.anchorX * s.srcW * s.scaleX;
                    for (int x = 0; x < scrWidth; x++) covered[x] |= x >= left && x + 1 <= left + s.srcW * s.scaleX;
                }
            for (int x = 0; x < scrWidth; x++) gaps += !covered[x];
        }
        return gaps;
    }
};

TEST_F(WideScreensTest, TheMirroredBackdropsFillTheMargins) {
    EnterTitle();
    ASSERT_EQ(568, scrWidth);
    EXPECT_EQ(0, UncoveredColumns(imgTitle, 0)) << "title";
    SetGameState(GS_INTRO);
    Frames(2);
    EXPECT_EQ(0, UncoveredColumns(imgEvent, 0)) << "intro";
}

}  // namespace
