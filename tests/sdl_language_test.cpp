// sdl_language_test.cpp - the game in English, Korean and Japanese drawn by the
// desktop backend on a hidden (offscreen) window with the generated package: a
// battle, the yes/no dialog over it and the battle menu. Every label drawn is in its language's
// script and leaves ink on the screen. With HALVORAN_SHOT_DIR set, the pictures are
// kept there as shot_text_<language>_<battle, dialog, battlemenu>.png.
#include <stdlib.h>

#include <string>

#include "engine/backend.h"
#include "engine/sdl/backend_sdl.h"
#include "support/scenario.h"
#include "support/sdl_game.h"
#include "support/sdl_picture.h"

#include "host/bridge.h"
#include "host/screens.h"
#include "resources/strings.h"

namespace {

enum { FIRST_DEFENSE = 1, SCALE = 2, FIGHT_FRAMES = 200 };

int language;
int ShellLanguage() { return language; }
void Nothing() {}

// The scripts a text may use: plain ASCII, Hangul syllables, kana and kanji.
struct Script {
    int ascii, hangul, japanese;
};

Script ScriptOf(const char* text) {
    Script s = {0, 0, 0};
    for (const unsigned char* p = (const unsigned char*)text; *p;) {
        uint32_t c = *p;
        int n = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        uint32_t cp = n == 3 ? c & 7 : n == 2 ? c & 15 : n == 1 ? c & 31 : c;
        p++;
        for (int i = 0; i < n && (*p & 0xC0) == 0x80; i++, p++) cp = cp << 6 | (*p & 0x3F);
        if ((cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z')) s.ascii++;
        if (cp >= 0xAC00 && cp <= 0xD7A3) s.hangul++;
        if ((cp >= 0x3040 && cp <= 0x30FF) || (cp >= 0x4E00 && cp <= 0x9FFF)) s.japanese++;
    }
    return s;
}

struct Lang {
    const char* name;
    int code;  // the shell's language code
};

class SdlLanguageTest : public SdlGameTest, public ::testing::WithParamInterface<Lang> {
protected:
    void BeforeStart() override {
        language = GetParam().code;
        services.getLanguageCode = ShellLanguage;
        SetShellServices(&services);
    }
    void SetUp() override {
        SdlGameTest::SetUp();
        // The logo asks a new player's agreement: its Yes button.
        EngInputEvent yes[2] = {{ENG_IN_TOUCH_BEGAN, 1, {{0, (float)(scrCx + 53), (float)(scrCy + 74)}}},
                                {ENG_IN_TOUCH_ENDED, 1, {{0, (float)(scrCx + 53), (float)(scrCy + 74)}}}};
        for (int i = 0; i < 400 && g.gameState != GS_TITLE; i++) {
            EngRunFrame();
            if (g.gameState == GS_LOGO && g.stateStep == LOGO_STEP_AGREE)
                for (const EngInputEvent& ev : yes) EngPostInput(&ev);
        }
        ASSERT_EQ(GS_TITLE, g.gameState);
    }
    void TearDown() override {
        SetShellServices(nullptr);
        SdlGameTest::TearDown();
    }

    // The frame photographed; a copy kept for the record when asked.
    std::string Shot(const char* what) {
        std::string path = dir + "/" + what + ".png";
        EXPECT_EQ(1, EngSaveScreenshot(path.c_str()));
        if (const char* keep = getenv("HALVORAN_SHOT_DIR")) {
            std::string to = std::string(keep) + "/shot_text_" + GetParam().name + "_" + what + ".png";
            EXPECT_EQ(1, EngSaveScreenshot(to.c_str()));
        }
        return path;
    }

    // Every label of the frame: in the language's script, with ink in its place.
    // Returns the number of labels.
    int CheckLabels(const SdlPicture& pic) {
        int n = 0, labels = 0;
        const EngRecord* r = EngGetDisplayList(&n);
        for (int i = 0; i < n; i++) {
            if (r[i].kind != ENG_REC_LABEL) continue;
            const EngLabel& l = r[i].label;
            SCOPED_TRACE(l.text);
            labels++;
            Script s = ScriptOf(l.text);
            int code = GetParam().code;
            int own = code == 0 ? s.hangul : code == 2 ? s.japanese : s.ascii;
            int foreign = code == 0 ? s.japanese : code == 2 ? s.hangul : s.hangul + s.japanese;
            EXPECT_GT(own, 0) << "the text is in " << GetParam().name;
            EXPECT_EQ(0, foreign);
            EXPECT_GT(InkNear(pic, l), 20);
        }
        return labels;
    }

    // Pixels of the label's colour around its position (a 160 x 60 point window).
    static int InkNear(const SdlPicture& pic, const EngLabel& l) {
        int cx = (int)(l.x * SCALE), cy = (int)((mg.screenH - l.y) * SCALE), ink = 0;
        for (int y = cy - 60; y < cy + 60; y++)
            for (int x = cx - 160; x < cx + 160; x++) {
                if (x < 0 || y < 0 || x >= pic.img->w || y >= pic.img->h) continue;
                SDL_Color c = pic.At(x, y);
                ink += abs(c.r - l.color.r) + abs(c.g - l.color.g) + abs(c.b - l.color.b) < 40;
            }
        return ink;
    }

    ShellServices services = {};
};

TEST_P(SdlLanguageTest, TheBattleAndTheDialogShowTheirLanguage) {
    EXPECT_GT(g_localTextNum, 0) << "a strings file was read: " << GetLocalStringFile();
    // The battle with its HUD as the fight begins, the objective's message up.
    EnterStage(FIRST_DEFENSE);
    for (int i = 0; i < FIGHT_FRAMES && !IsAlarm(); i++) EngRunFrame();
    EngRunFrame();
    ASSERT_EQ(GS_PLAY, g.gameState);
    ASSERT_TRUE(IsAlarm()) << "the objective is shown once the banners end";
    SdlPicture battle(Shot("battle"));
    ASSERT_NE(nullptr, battle.img) << IMG_GetError();
    EXPECT_GE(CheckLabels(battle), 1) << "the objective's message is a label";

    OpenSelect(GetLocalString("Do you want to exit this stage?"), Nothing, Nothing);
    EngRunFrame();
    EngRunFrame();
    ASSERT_TRUE(IsSelect());
    SdlPicture dialog(Shot("dialog"));
    ASSERT_NE(nullptr, dialog.img);
    EXPECT_GE(CheckLabels(dialog), 1) << "the dialog's message is a label";

    // The battle menu over the paused battle: its buttons are texts.
    CloseSelect();
    SetGameState(GS_PLAYMENU);
    for (int i = 0; i < 20; i++) EngRunFrame();
    SdlPicture menu(Shot("battlemenu"));
    ASSERT_NE(nullptr, menu.img);
    EXPECT_GE(CheckLabels(menu), 2) << "the menu's buttons are labels";
}

INSTANTIATE_TEST_SUITE_P(Languages, SdlLanguageTest,
                         ::testing::Values(Lang{"english", 1}, Lang{"korean", 0}, Lang{"japanese", 2}),
                         [](const ::testing::TestParamInfo<Lang>& p) { return std::string(p.param.name); });

}  // namespace
