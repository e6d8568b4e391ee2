// screens.h - the logo, title, intro and options screens.
//
// The logo state loads the common sheets and sounds in small portions while the
// maker's logo shows, then the title waits for the start button. Small version of
// the title and intro: the title's backdrop, options panel and texts, and the
// intro's story pages arrive with their screens' sheets; the intro goes straight
// on to the start state.
#ifndef HALVORAN_HOST_SCREENS_H
#define HALVORAN_HOST_SCREENS_H

#include <stdint.h>

extern int32_t g_logoState;      // loading portion 0..5 of the logo state
extern int32_t g_logoStep;       // 0: the portion's loading is still to do

struct OptionRecord {
    int8_t option;               // the panel is open
    int32_t confirmStep;         // 5 while the reset confirmation shows
    int32_t slide;               // 0..6: how far the panel is pulled out
};
extern OptionRecord gsOp;

void Gp_Logo();
void Gp_Logo_KeyPress();
void Gp_Title();
void Gp_Title_KeyPress();
void Gp_IntroEvent();
void Gp_IntroEvent_KeyPress();
void DrawLogo_Vantrel();         // white background, the logo's four quarters at half size
void LoadCommonSheets();         // the logo sequence's sheets at once (entries that skip it)
void InitOption();
int  IsOption();
void SwitchOption();
void KeyOption();

#endif
