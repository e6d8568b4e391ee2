// screens.h - the logo, title, intro and options screens.
//
// The logo state loads the common sheets and sounds in small portions while the
// maker's logo shows (and, on a device whose player has not yet agreed to the play
// record, asks once); the title waits for its start label behind a small options
// panel (sound switch, data reset); a new player then reads the intro's story
// pages before the first game.
#ifndef HALVORAN_HOST_SCREENS_H
#define HALVORAN_HOST_SCREENS_H

#include <stdint.h>

struct _IMAGE;

// Steps of the logo state: 1 loading, 2 closing the curtain, 5 the agreement.
enum { LOGO_STEP_LOAD = 1, LOGO_STEP_LEAVE = 2, LOGO_STEP_AGREE = 5 };
enum { TITLE_KEY_START = 29 };
enum { OPTION_KEY_GEAR = 40, OPTION_KEY_RESET = 41, OPTION_KEY_SOUND = 42 };
enum { OPTION_SLIDE_MAX = 6, OPTION_SLIDE_STEP = 20, OPTION_CONFIRM = 5 };
// The intro's pages: 0 the threat, 1 its panels, 2 the allies, 3 their panels,
// 4 the title letters, 5 loading. Key 2 is the full-screen tap, 3 the back key.
enum { INTRO_KEY_NEXT = 2, INTRO_KEY_SKIP = 3 };
enum { INTRO_PANEL_FIRST = 60, INTRO_PANEL_STEP = 12, INTRO_PANEL_END = 100, INTRO_SLIDE_FRAMES = 8,
       INTRO_LETTERS_END = 32 };
// The backdrops' mirrored right quarters: their right edge from the screen centre.
enum { TITLE_MIRROR_X = 481, INTRO_MIRROR_X = 479 };

extern int32_t g_logoState;      // loading portion 0..5 of the logo state
extern int32_t g_logoStep;       // 0: the portion's loading is still to do
extern int32_t introStep;        // the intro's page 0..5
extern int32_t introFrame;       // frames on the current page

struct OptionRecord {
    int8_t option;               // the panel is open
    int32_t confirmStep;         // OPTION_CONFIRM while the reset confirmation shows
    int32_t slide;               // 0..OPTION_SLIDE_MAX: how far the panel is pulled out
    int8_t saveShown;            // a save file existed when the panel last looked
};
extern OptionRecord gsOp;

void Gp_Logo();
void Gp_Logo_KeyPress();
void Gp_Title();
void Gp_Title_KeyPress();
void Gp_IntroEvent();
void Gp_IntroEvent_KeyPress();
void DrawLogo_Vantrel();         // white background, the logo's four quarters at half size
void DrawTitle();                // the title's backdrop, decorations and notice
// A 480 x 320 picture from the four quarters table[first..first + 3] about the
// screen centre, with q0 and q2 mirrored left of it and q1 and q3 mirrored with
// their right edge at scrCx + mirrorX, filling the margins of wider screens.
void DrawBackdrop(const _IMAGE* table, int first, int mirrorX);
void LoadCommonSheets();         // the logo sequence's sheets at once (entries that skip it)
void InitOption();
int  IsOption();
void SwitchOption();
void PlayOption();               // the title's panel: gear, reset and sound, its keys
void KeyOption();                // the panel's keys (title) and the sound switch (battle menu)
void PlayOptionSound();          // the sound switch alone, for the battle menu

#endif
