// screens.cpp - logo and loading, title, intro (small versions of the latter two).
#include "host/screens.h"

#include <string.h>

#include "battle/effect.h"
#include "battle/flow.h"
#include "graphics/draw.h"
#include "graphics/sound.h"
#include "graphics/text.h"
#include "host/bridge.h"
#include "host/gamestate.h"
#include "host/host.h"
#include "host/touch.h"
#include "progression/dialog.h"
#include "progression/progress.h"
#include "resources/motfile.h"
#include "resources/save.h"

int32_t g_logoState;
int32_t g_logoStep;
OptionRecord gsOp;

namespace {
// The logo timer is the seconds field of the total play clock, which RunSec
// advances; the logo state zeroes it whenever it moves on.
int32_t& LogoTimer() { return playRec.playTime.seconds; }

// The common sheets, loaded a portion per second while the logo shows.
void LoadLogoPortion(int portion) {
    switch (portion) {
    case 1:
        M_LoadImageAllFromMotFile("play.mot", 0, imgNum);
        M_LoadImageAllFromMotFile("play.mot", 1, imgNumIcon);
        M_LoadImageAllFromMotFile("play.mot", 2, imgPlay);
        // The hit markers of blows that did no harm: group 3 of the battle sheet.
        M_LoadImageTableFromMotFile("play.mot", 3, imgUICombo, UIFX_COMBO_IMAGES);
        M_LoadImageAllFromMotFile("menu.mot", 0, imgMenu);
        M_LoadImageAllFromMotFile("menu.mot", 1, imgMenuIcon);
        break;
    case 2:
        M_LoadImageAllFromMotFile("menu.mot", 2, imgMenuIcon2);
        M_LoadImageAllFromMotFile("iconui.mot", 0, imgEnemyIcon);
        M_LoadImageAllFromMotFile("iconui.mot", 1, imgItemIcon);
        M_LoadImageAllFromMotFile("title.mot", 0, imgTitle);
        break;
    case 3:
        M_LoadImageAllFromMotFile("clear.mot", 0, imgClear);
        M_LoadImageAllFromMotFile("tutorial.mot", 0, imgTuto);
        M_LoadImageAllFromMotFile("worldmap_00.mot", 0, imgWorld);
        M_LoadImageAllFromMotFile("gameover.mot", 0, imgOver);
        break;
    default:
        break;
    }
}

void NextLogoPortion() {
    g_logoState++;
    g_logoStep = 0;
    LogoTimer() = 0;
}
}  // namespace

void LoadCommonSheets() {
    M_LoadImageAllFromMotFile("event.mot", 0, imgEvent);
    for (int portion = 1; portion <= 3; portion++) LoadLogoPortion(portion);
}

// ==================================================================== logo (state 0)
void DrawLogo_Vantrel() {
    SetColorRGB(255, 255, 255);
    Clear();
    M_CopyImageEx((float)(scrCx - 127), (float)(scrCy - 77), imgLogo[4], 0, 0, 0.5f, 0.5f);
    M_CopyImageEx((float)scrCx, (float)(scrCy - 77), imgLogo[5], 0, 0, 0.5f, 0.5f);
    M_CopyImageEx((float)(scrCx - 127), (float)scrCy, imgLogo[6], 0, 0, 0.5f, 0.5f);
    M_CopyImageEx((float)scrCx, (float)scrCy, imgLogo[7], 0, 0, 0.5f, 0.5f);
}

// ---- Gp_Logo: each loading portion takes its loading frame plus up to a second;
// the first, a two-second pause on the logo, is skipped outside Korea.
void Gp_Logo() {
    if (g.stateStep == 0) {
        GameStart();
        M_LoadImageTableFromMotFile("logo.mot", 0, imgLogo, 32);
        M_LoadImageAllFromMotFile("event.mot", 0, imgEvent);
        g_logoState = 0;
        g_logoStep = 0;
        g.stateStep = 1;
        LogoTimer() = 0;
        LoadSoundRes();
        if (mg.languageCode != 0) g_logoState = 1;
    }
    if (g.stateStep == 1) {
        DrawLogo_Vantrel();
        switch (g_logoState) {
        case 0:
            if (LogoTimer() > 1) {
                g_logoState = 1;
                LogoTimer() = 0;
            }
            break;
        case 1:
        case 2:
        case 3:
            if (g_logoStep == 0) {
                LoadLogoPortion(g_logoState);
                g_logoStep = 1;
            } else if (LogoTimer() != 0) {
                NextLogoPortion();
            }
            break;
        case 4:
            g_logoState = 5;
            SetBlind(1);
            g.stateStep = 2;
            break;
        default:
            break;
        }
        return;
    }
    if (g.stateStep == 2) {
        DrawLogo_Vantrel();
        if (DrawBlind(0)) {
            for (_IMAGE& img : imgLogo) FreeImage(&img);
            SetGameState(GS_TITLE);
        }
    }
}

void Gp_Logo_KeyPress() {}

// ==================================================================== title (state 2)
void Gp_Title() {
    if (g.stateStep == 0) {
        LoadGame();
        SetGameState(GS_TITLE);
        InitSave();
        CBST_Load(0);
        g.stateStep = 1;
        SetColorRGB(0, 0, 0);
        ClearFrame(120);
        SetZoom(1);
        M_News_Show();
    }
    if (g.stateStep == 1) {
        PlayBGM(2);
        SetZoomLock(1);
        SetZoom(1);
        ClearRGB(0, 0, 0);
        // Until the title's pictures arrive: the game's name and a framed start
        // button over the start region.
        SetFontColorRGB(240, 226, 190);
        DrawStr((float)scrCx, (float)scrCy - 40, "Halvoran", 1);
        DrawTextButton(scrCx + 61, scrCy + 57, 94, 36, 29, "Start");
        DrawSelect();
        DrawBlind(1);
        return;
    }
    if (g.stateStep == 2) {
        SetZoomLock(0);
        M_News_Hide();
        if (DrawBlind(0) && CBST_GetState(0) == 0) {
            CBST_Hide(0);
            SetGameState(IsSaveFile() ? GS_START : GS_INTRO);
        }
    }
}

void Gp_Title_KeyPress() {
    if (g.stateStep != 1) return;
    if (KeySelect()) return;
    KeyOption();
    if (swKey == 29) {
        g.stateStep = 2;
        PlayFXSound(623, 0);
        CBST_Show(0);
    }
}

// ==================================================================== intro (state 3)
void Gp_IntroEvent() {
    DrawLoading();
    SetGameState(GS_START);
}

void Gp_IntroEvent_KeyPress() {}

// ==================================================================== options panel
void InitOption() {
    memset(&gsOp, 0, sizeof gsOp);
    M_LoadImageAllFromMotFile("menu.mot", 3, imgOpUI);
}
int IsOption() { return gsOp.option; }
void SwitchOption() { gsOp.option = !gsOp.option; }
void KeyOption() {}
