// screens.cpp - logo and loading, the agreement, title, options panel and intro.
#include "host/screens.h"

#include <string.h>

#include "battle/effect.h"
#include "battle/flow.h"
#include "graphics/draw.h"
#include "graphics/number.h"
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

// Runs the screens between application start and the first game, each as a state function that
// draws one frame and a key function that reacts to swKey. The two halves of a state share
// g.stateStep: the state function sets itself up in step 0, goes on to the next step in the same
// call, and leaves through SetGameState once its curtain or loading frame is done. The logo loads
// the sheets that the title and intro draw from, so it, or LoadCommonSheets in its place, has to
// come first. The title also runs the options panel, whose record gsOp is shared by its drawing
// and its keys.
int32_t g_logoState;
int32_t g_logoStep;
int32_t introStep;
int32_t introFrame;
OptionRecord gsOp;

namespace {
enum { SOUND_KEY = 32, SOUND_START = 623, SOUND_PANEL = 1, SOUND_LETTERS = 34, MUSIC_TITLE = 2, MUSIC_INTRO = 1 };
// g_logoState is 1 to 3 while the portions load, so 4 is what NextLogoPortion leaves after the
// last of them. A further portion needs both of these numbers moved up.
enum { LOGO_IMAGES = 32, LOGO_PORTIONS_DONE = 4, LOGO_LOADED = 5 };
enum { FLIP_X = 1, TEXT_CENTRED = 1, ALIGN_LEFT = 0, CAPTION_SIZE = 14, SELECT_SIZE = 14 };
// Pictures of the title sheet, the menu sheet's arrows and the options panel.
enum { TITLE_BACKDROP = 0, TITLE_START = 8, TITLE_RIBBON_LEFT = 9, TITLE_RIBBON_RIGHT = 10, TITLE_BANNER = 11,
       TITLE_NAME = 12, TITLE_GROUND = 13 };
enum { MENU_TITLE_ARROW_RIGHT = 92, MENU_TITLE_ARROW_LEFT = 93 };
enum { OPUI_GEAR_BASE = 0, OPUI_GEAR = 1, OPUI_PANEL_TOP = 2, OPUI_RESET = 4, OPUI_SPEAKER = 5, OPUI_SAVED = 6,
       OPUI_MUTED = 7 };
// These figures fit together: the 50-point button starts at x 2 and 52 points above the bottom
// edge, so its centre is 2 + 25 = 27 across and 52 - 25 = 27 up, the point where the icons are
// drawn.
enum { OPTION_X = 2, OPTION_CX = 27, OPTION_TOP_X = 28, OPTION_SIZE = 50, OPTION_RISE = 52, OPTION_BASE = 27,
       OPTION_FILL_X = 3, OPTION_FILL_W = 49, OPTION_GEAR_TURN = 12, HALF_OPACITY = 2 };
// Pictures of the event sheet: the backdrop, the two story pictures, the panels of
// pages 1 and 3, the title letters of page 4.
enum { EVENT_BACKDROP = 0, EVENT_THREAT = 7, EVENT_ALLIES = 8, EVENT_LETTERS = 12, EVENT_LETTER_ROWS = 8,
       EVENT_LETTER_PITCH = 40 };

const char kNotice[] = "Your progress is saved on this device.";
const char kResetWarning[] = "All game data will be deleted.\nDo you want to continue?";
const char kResetDone[] = "The game has been initialized.\nEnjoy the new game.";
const char kNoSave[] = "There is no saved data.";
const char kAgree[] = "_Agree";
const char kStoryThreat[] =
    "The legions of darkness have risen from the dead lands beyond the eastern hills. Their skeleton hosts "
    "march on the gate of Drevan, burning every village in their path, and no army of the living has stood "
    "against them and survived.";
const char kStoryAllies[] =
    "But the free cities have answered the call. Hoplites, archers and marines gather under one banner, and "
    "a champion stands at their head. Together they will hold the gate of Drevan and drive the darkness back "
    "to where it came from, or fall trying.";
const char kTapPrompt[] = "[Tap the screen]";
const int kCaptionInk[3] = {127, 59, 64};
const int kWarningInk[3] = {128, 0, 0};

// The panels of pages 1 and 3, in the order they appear, 12 frames apart.
struct IntroPanel {
    // picture is an index into imgEvent; dx and dy lead from the screen centre to the point given
    // to CopyAt.
    int picture, dx, dy;
};
const IntroPanel kThreatPanels[3] = {{6, -47, -128}, {5, -130, -128}, {4, -212, -128}};
const IntroPanel kAlliesPanels[3] = {{9, -6, -120}, {10, 72, -120}, {11, 154, -120}};

// The logo timer is the seconds field of the total play clock, which RunSec
// advances; the logo state zeroes it whenever it moves on.
int32_t& LogoTimer() { return playRec.playTime.seconds; }

// The common sheets, loaded a portion per second while the logo shows.
void LoadLogoPortion(int portion) {
    // Portions outside 1 to 3 load nothing. The logo and event sheets belong to no portion:
    // Gp_Logo loads both before the first one.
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
    // The step returns to 0 so that the next portion gets loaded, and the timer to 0 so that the
    // wait after it starts afresh. With an old nonzero timer the portions would follow each other
    // without a pause.
    g_logoState++;
    g_logoStep = 0;
    LogoTimer() = 0;
}

void SetFontInk(const int* rgb) { SetFontColorRGB((float)rgb[0], (float)rgb[1], (float)rgb[2]); }

// A picture at a point of whole design points.
void CopyAt(const _IMAGE& img, int x, int y) { M_CopyImage((float)x, (float)y, img); }
}  // namespace

// The event sheet needs its own call because no portion holds it. The logo pictures and the sounds
// are not loaded here.
void LoadCommonSheets() {
    M_LoadImageAllFromMotFile("event.mot", 0, imgEvent);
    for (int portion = 1; portion <= 3; portion++) LoadLogoPortion(portion);
}

void DrawBackdrop(const _IMAGE* table, int first, int mirrorX) {
    // i % 2 is the column and i / 2 the row, so quarters 0 to 3 go top left, top right, bottom
    // left and bottom right, the last one starting exactly at the screen centre.
    for (int i = 0; i < 4; i++)
        CopyAt(table[first + i], scrCx - 240 + 240 * (i % 2), scrCy - 160 + 160 * (i / 2));
    // With the pivot mirrored, the left copies end where their quarters begin.
    for (int row = 0; row < 2; row++) {
        float y = (float)(scrCy - 160 + 160 * row);
        M_CopyImageDir((float)(scrCx - 240), y, table[first + 2 * row], FLIP_X);
        // The x given here is the copy's right edge. On a screen 568 points wide scrCx is 284, so
        // the title's right copies end at 284 + 481 = 765, well past the screen, and the left ones
        // at 284 - 240 = 44.
        M_CopyImageDir((float)(scrCx + mirrorX), y, table[first + 2 * row + 1], FLIP_X);
    }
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
// the first, a two-second pause on the logo, is skipped outside Korea. A player
// who has not agreed to the play record is asked once the loading is done.
void Gp_Logo() {
    // After the set-up the call goes on into the loading step, so the logo already shows in this
    // frame; with a nonzero languageCode the first portion is loaded in it too.
    if (g.stateStep == 0) {
        GameStart();
        M_LoadImageTableFromMotFile("logo.mot", 0, imgLogo, LOGO_IMAGES);
        M_LoadImageAllFromMotFile("event.mot", 0, imgEvent);
        g_logoState = 0;
        g_logoStep = 0;
        g.stateStep = LOGO_STEP_LOAD;
        LogoTimer() = 0;
        LoadSoundRes();
        if (mg.languageCode != 0) g_logoState = 1;
    }
    if (g.stateStep == LOGO_STEP_LOAD) {
        DrawLogo_Vantrel();
        switch (g_logoState) {
        case 0:
            // The seconds count up from 0, so a value above 1 means that the second tick has come.
            if (LogoTimer() > 1) {
                g_logoState = 1;
                LogoTimer() = 0;
            }
            break;
        case 1:
        case 2:
        case 3:
            // g_logoStep makes the load happen once per portion. The frames after it just redraw
            // the logo until the clock has ticked.
            if (g_logoStep == 0) {
                LoadLogoPortion(g_logoState);
                g_logoStep = 1;
            } else if (LogoTimer() != 0) {
                NextLogoPortion();
            }
            break;
        case LOGO_PORTIONS_DONE:
            g_logoState = LOGO_LOADED;
            // The curtain is set up here, one frame before the next step starts drawing it with
            // DrawBlind(0), whichever of the two steps follows.
            SetBlind(1);
            g.stateStep = playRec.agreement ? LOGO_STEP_LEAVE : LOGO_STEP_AGREE;
            break;
        default:
            break;
        }
        return;
    }
    if (g.stateStep == LOGO_STEP_AGREE) {
        // The curtain closes behind the question; only its two answers respond.
        DrawLogo_Vantrel();
        DrawBlind(0);
        SetFontInk(kWarningInk);
        DrawSelectMenu(kAgree, SELECT_SIZE);
        return;
    }
    if (g.stateStep == LOGO_STEP_LEAVE) {
        DrawLogo_Vantrel();
        if (DrawBlind(0)) {
            // The pictures may go only now: each earlier step, and this one up to the curtain's
            // last frame, still draws them.
            for (_IMAGE& img : imgLogo) FreeImage(&img);
            SetGameState(GS_TITLE);
        }
    }
}

// The agreement's answers: yes is kept in the statistics file; no leaves the game
// the way the title's back key does, and the question comes again next launch.
void Gp_Logo_KeyPress() {
    if (g.stateStep != LOGO_STEP_AGREE) return;
    // The step stays as it is, so the question is still there if the player does not leave after
    // all.
    if (swKey == SELECT_NO_KEY) {
        ShowExitWindow(0);
    } else if (swKey == SELECT_YES_KEY) {
        // Set before SaveResearch so that the file receives the new answer.
        playRec.agreement = 1;
        SaveResearch();
        PlayFXSound(SOUND_KEY, 0);
        g.stateStep = LOGO_STEP_LEAVE;
    }
}

// ==================================================================== title (state 2)
void DrawTitle() {
    DrawBackdrop(imgTitle, TITLE_BACKDROP, TITLE_MIRROR_X);
    CopyAt(imgTitle[TITLE_BANNER], scrCx - 248, scrCy - 160);
    CopyAt(imgTitle[TITLE_NAME], scrCx - 26, scrCy - 160);
    CopyAt(imgTitle[TITLE_GROUND], scrCx - 248, scrCy + 95);
    CopyAt(imgTitle[TITLE_RIBBON_LEFT], scrCx - 30, scrCy - 88);
    CopyAt(imgTitle[TITLE_RIBBON_RIGHT], scrCx + 111, scrCy - 88);
    SetFontColorRGB(255, 255, 255);
    DrawStr((float)scrCx, (float)(scrHeight - 38), kNotice, TEXT_CENTRED);
}

// Step 0 prepares, step 1 runs the title until the start label is hit, and step 2 closes the
// curtain and picks the next state. Steps 0 and 1 share the first call.
void Gp_Title() {
    if (g.stateStep == 0) {
        LoadGame();
        SetGameState(GS_TITLE);
        InitSave();
        CBST_Load(0);
        // Assigned after SetGameState, so the title goes on from step 1 whatever the state change
        // leaves in stateStep.
        g.stateStep = 1;
        SetColorRGB(0, 0, 0);
        ClearFrame(120);
        SetZoom(1);
        M_News_Show();
        gsOp.saveShown = (int8_t)IsSaveFile();
    }
    if (g.stateStep == 1) {
        PlayBGM(MUSIC_TITLE);
        SetZoomLock(1);
        SetZoom(1);
        ClearRGB(0, 0, 0);
        DrawTitle();
        // The button gets no picture; the label drawn next marks it. Its 94 points from scrCx + 61
        // have their middle at scrCx + 108, the label's x.
        MakeMBtn(scrCx + 61, scrCy + 57, 94, 36, TITLE_KEY_START, nullptr, nullptr);
        // The label grows through 1, 1.02, 1.04 and 1.06 and starts again every four frames, while
        // the arrows below move 0 to 3 points outward in the same rhythm.
        float pulse = 1 + 0.02f * (float)(swFrame % 4);
        M_CopyImageEx((float)(scrCx + 108), (float)(scrCy + 74), imgTitle[TITLE_START], 0, 0, pulse, pulse);
        CopyAt(imgMenu[MENU_TITLE_ARROW_LEFT], scrCx + 29 - swFrame % 4, scrCy + 63);
        CopyAt(imgMenu[MENU_TITLE_ARROW_RIGHT], scrCx + 160 + swFrame % 4, scrCy + 63);
        PlayOption();
        DrawSelect();
        // Last, so that the curtain lies over everything else drawn in this frame.
        DrawBlind(1);
        return;
    }
    if (g.stateStep == 2) {
        SetZoomLock(0);
        M_News_Hide();
        DrawTitle();
        // CBST_GetState is asked only once the curtain reports that it is done. The save file is
        // looked up at this late point, so a player who has just reset the data gets the intro.
        if (DrawBlind(0) && CBST_GetState(0) == 0) {
            CBST_Hide(0);
            SetGameState(IsSaveFile() ? GS_START : GS_INTRO);
        }
    }
}

void Gp_Title_KeyPress() {
    if (g.stateStep != 1) return;
    // KeySelect has first claim: a key it takes reaches neither the options panel nor the start
    // label.
    if (KeySelect()) return;
    KeyOption();
    if (swKey == TITLE_KEY_START) {
        g.stateStep = 2;
        PlayFXSound(SOUND_START, 0);
        CBST_Show(0);
    }
}

// ==================================================================== options panel
void InitOption() {
    // Clearing the record closes the panel, pushes it fully in and drops a pending reset question.
    memset(&gsOp, 0, sizeof gsOp);
    M_LoadImageAllFromMotFile("menu.mot", 3, imgOpUI);
}
int IsOption() { return gsOp.option; }
void SwitchOption() { gsOp.option = !gsOp.option; }

// ---- PlayOption: the panel rises from behind the gear button, the reset icon at
// its top and the sound switch halfway; both answer only while it is open.
void PlayOption() {
    // slide runs from 0 to 6, so s runs from 0 to 120 points. Fully out, the reset icon stands 120
    // above the gear, the speaker 60, and the gear is turned by 6 * 12 = 72.
    int s = gsOp.slide * OPTION_SLIDE_STEP, base = scrHeight - OPTION_BASE;
    SetImageAlpha(HALF_OPACITY);
    CopyAt(imgOpUI[OPUI_PANEL_TOP], OPTION_TOP_X, base - s);
    SetColorRGB(0, 0, 0);
    if (s > 0) FillRect((float)OPTION_FILL_X, (float)(base - s), (float)OPTION_FILL_W, (float)s);
    // Back to 0 before the icons, which would otherwise be drawn with the panel's half opacity.
    SetImageAlpha(0);
    CopyAt(imgOpUI[OPUI_RESET], OPTION_CX, base - s);
    if (gsOp.saveShown) CopyAt(imgOpUI[OPUI_SAVED], OPTION_CX, base - s);
    CopyAt(imgOpUI[OPUI_SPEAKER], OPTION_CX, base - s / 2);
    if (GetBGMVolume() == 0) CopyAt(imgOpUI[OPUI_MUTED], OPTION_CX, base - s / 2);
    int top = scrHeight - OPTION_RISE;
    MakeMBtn(OPTION_X, top, OPTION_SIZE, OPTION_SIZE, OPTION_KEY_GEAR, &imgOpUI[OPUI_GEAR_BASE], nullptr);
    M_CopyImageEx((float)OPTION_CX, (float)base, imgOpUI[OPUI_GEAR], 0, (float)(gsOp.slide * OPTION_GEAR_TURN), 1,
                  1);
    if (gsOp.option) {
        // The touch areas use the same s as the icons above, so they move together. slide changes
        // after them by one per frame, which makes opening or closing take six frames.
        MakeMBtn(OPTION_X, top - s, OPTION_SIZE, OPTION_SIZE, OPTION_KEY_RESET, nullptr, nullptr);
        MakeMBtn(OPTION_X, top - s / 2, OPTION_SIZE, OPTION_SIZE, OPTION_KEY_SOUND, nullptr, nullptr);
        if (gsOp.slide < OPTION_SLIDE_MAX) gsOp.slide++;
    } else if (gsOp.slide > 0) {
        gsOp.slide--;
    }
    if (gsOp.confirmStep == OPTION_CONFIRM) {
        SetFontInk(kWarningInk);
        DrawSelectMenu(kResetWarning, SELECT_SIZE);
    }
}

void KeyOption() {
    if (gsOp.confirmStep == OPTION_CONFIRM) {
        if (swKey == SELECT_NO_KEY) {
            gsOp.confirmStep = 0;
        } else if (swKey == SELECT_YES_KEY) {
            DelSaveFile();
            gsOp.confirmStep = 0;
            // The file has just been deleted; without this the saved mark would stay until the
            // next tap on the gear.
            gsOp.saveShown = 0;
            OpenAlarm(kResetDone);
        } else {
            // While the question stands, other keys end here without a sound, so the gear and the
            // sound switch do nothing until it is answered.
            return;
        }
        PlayFXSound(SOUND_KEY, 0);
        return;
    }
    switch (swKey) {
    case OPTION_KEY_GEAR:
        SwitchOption();
        gsOp.saveShown = (int8_t)IsSaveFile();
        break;
    case OPTION_KEY_RESET:
        // The file is looked up again instead of relying on saveShown. The panel closes in both
        // cases: this key is made only while it is open, so SwitchOption turns option from 1 to 0.
        if (IsSaveFile()) gsOp.confirmStep = OPTION_CONFIRM;
        else OpenAlarm(kNoSave);
        SwitchOption();
        break;
    case OPTION_KEY_SOUND:
        // The music volume is itself the state of the switch: the muted mark is drawn whenever it
        // is 0.
        SetBGMVolume(GetBGMVolume() == 0 ? 1.0f : 0.0f);
        SetFXVolume(0);
        break;
    default:
        return;
    }
    PlayFXSound(SOUND_KEY, 0);
}

// Takes the gear's place on the screen but uses the same key number as the title's panel, so
// KeyOption serves both. The panel's slide plays no part here.
void PlayOptionSound() {
    int base = scrHeight - OPTION_BASE;
    CopyAt(imgOpUI[OPUI_SPEAKER], OPTION_CX, base);
    if (GetBGMVolume() == 0) CopyAt(imgOpUI[OPUI_MUTED], OPTION_CX, base);
    MakeMBtn(OPTION_X, scrHeight - OPTION_RISE, OPTION_SIZE, OPTION_SIZE, OPTION_KEY_SOUND, nullptr, nullptr);
}

// ==================================================================== intro (state 3)
namespace {
void NextIntroPage() {
    introStep++;
    // Panels, slides and page ends are measured in frames from the start of the page, so the count
    // must restart with it.
    introFrame = 0;
}

void DrawCaption(int x, int w, const char* text) {
    SetFontInk(kCaptionInk);
    DrawText((float)(scrCx + x), (float)(scrCy - 120), (float)w, 240, text, CAPTION_SIZE, ALIGN_LEFT);
    DrawStr((float)scrCx, (float)(scrCy + 110), kTapPrompt, TEXT_CENTRED);
}

// Pages 1 and 3: the panels appear one by one from frame 60, each with a sound.
void DrawPanels(const IntroPanel* panels) {
    // A page begins with introFrame 0 and jumps to 60 at once, so the first panel stands from its
    // first frame and the others follow at 72 and 84. Left alone, the page ends after frame 100,
    // 41 frames in all.
    if (introFrame < INTRO_PANEL_FIRST) introFrame = INTRO_PANEL_FIRST;
    for (int k = 0; k < 3; k++) {
        int from = INTRO_PANEL_FIRST + INTRO_PANEL_STEP * k;
        if (introFrame < from) break;
        // introFrame grows by one per frame, so equality holds for a single frame and each panel
        // sounds once.
        if (introFrame == from) PlayFXSound(SOUND_PANEL, 0);
        CopyAt(imgEvent[panels[k].picture], scrCx + panels[k].dx, scrCy + panels[k].dy);
    }
}

// Page 4: the two pictures slide in from the sides, then the title letters stand
// between them.
void DrawLetterPage() {
    int f = introFrame;
    if (f < INTRO_SLIDE_FRAMES) {
        // At 48 points a frame both pictures arrive exactly at frame 8: 415 - 384 = 31 and -600 +
        // 384 = -216, the resting offsets used below. Changing the speed or INTRO_SLIDE_FRAMES
        // alone would make them jump.
        CopyAt(imgEvent[EVENT_THREAT], scrCx + 415 - 48 * f, scrCy - 120);
        CopyAt(imgEvent[EVENT_ALLIES], scrCx - 600 + 48 * f, scrCy - 110);
        return;
    }
    CopyAt(imgEvent[EVENT_THREAT], scrCx + 31, scrCy - 120);
    CopyAt(imgEvent[EVENT_ALLIES], scrCx - 216, scrCy - 110);
    for (int k = 0; k < EVENT_LETTER_ROWS; k++)
        CopyAt(imgEvent[EVENT_LETTERS + k], scrCx - 91, scrCy - 160 + EVENT_LETTER_PITCH * k);
    if (f == INTRO_SLIDE_FRAMES) PlayFXSound(SOUND_LETTERS, 0);
}
}  // namespace

void Gp_IntroEvent() {
    if (g.stateStep == 0) {
        introStep = 0;
        introFrame = 0;
        g.stateStep = 1;
    }
    if (g.stateStep == 1) {
        ClearRGB(0, 0, 0);
        // A tap anywhere turns the page. The text pages 0 and 2 have no time limit and wait for
        // it.
        MakeMBtn(0, 0, scrWidth, scrHeight, INTRO_KEY_NEXT, nullptr, nullptr);
        DrawBackdrop(imgEvent, EVENT_BACKDROP, INTRO_MIRROR_X);
        switch (introStep) {
        case 0:
            CopyAt(imgEvent[EVENT_THREAT], scrCx + 31, scrCy - 120);
            DrawCaption(-220, 210, kStoryThreat);
            break;
        case 1:
            CopyAt(imgEvent[EVENT_THREAT], scrCx + 31, scrCy - 120);
            DrawPanels(kThreatPanels);
            break;
        case 2:
            CopyAt(imgEvent[EVENT_ALLIES], scrCx - 212, scrCy - 110);
            DrawCaption(10, 215, kStoryAllies);
            break;
        case 3:
            CopyAt(imgEvent[EVENT_ALLIES], scrCx - 212, scrCy - 110);
            DrawPanels(kAlliesPanels);
            break;
        case 4:
            DrawLetterPage();
            break;
        default:
            // The loading picture is drawn in this frame and again in step 2, so it is already
            // showing when the state changes.
            DrawLoading();
            g.stateStep = 2;
            break;
        }
        PlayBGM(MUSIC_INTRO);
        introFrame++;
        int panels = introStep == 1 || introStep == 3;
        // introFrame has just been counted up, so the letter page is drawn for frames 0 to 32
        // before it turns, with the letters standing for the last 25 of them.
        if ((panels && introFrame > INTRO_PANEL_END) || (introStep == 4 && introFrame > INTRO_LETTERS_END))
            NextIntroPage();
        return;
    }
    if (g.stateStep == 2) {
        DrawLoading();
        SetGameState(GS_START);
    }
}

void Gp_IntroEvent_KeyPress() {
    if (g.stateStep != 1) return;
    if (swKey == INTRO_KEY_NEXT) {
        NextIntroPage();
    } else if (swKey == INTRO_KEY_SKIP) {
        // Step 2 leaves for the game from whatever page was showing.
        g.stateStep = 2;
    } else {
        return;
    }
    PlayFXSound(SOUND_KEY, 0);
}
