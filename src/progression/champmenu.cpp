// champmenu.cpp - the champion menu's small version.
#include "progression/champmenu.h"

#include <stdio.h>

#include "battle/flow.h"
#include "graphics/draw.h"
#include "graphics/sound.h"
#include "graphics/text.h"
#include "host/gamestate.h"
#include "host/host.h"
#include "host/touch.h"
#include "progression/dialog.h"
#include "progression/progress.h"

namespace {
// Draws the menu and answers its keys: PlayChampMenu registers each button under a key number, and
// KeyChampMenu compares swKey with those same numbers.
enum { KEY_START = 2, KEY_BACK = 3, SOUND_KEY = 32 };
}  // namespace

void PlayChampMenu() {
    SetLookAt(1);
    SetColorRGB(40, 34, 28);
    FillRect(0, 0, (float)scrWidth, (float)scrHeight);
    char text[48];
    SetFontColorRGB(240, 226, 190);
    DrawStr((float)scrCx, 30, "Champion", 1);
    snprintf(text, sizeof text, "Gold %d", GetData_TotalGold());
    DrawStr((float)scrCx, (float)scrCy - 40, text, 1);
    // Index 0 picks a format without %d, so the extra argument is ignored; index 3 gives "Next:
    // Stage 3".
    snprintf(text, sizeof text, dtm.stageIndex == 0 ? "Next: Training" : "Next: Stage %d", dtm.stageIndex);
    DrawStr((float)scrCx, (float)scrCy - 14, text, 1);
    DrawTextButton(scrCx - 80, scrCy + 30, 160, 48, KEY_START, "Start");
    DrawTextButton(8, 8, 64, 32, KEY_BACK, "Back");
    // Drawn after the menu, and the blind opens one step with each call.
    DrawSelect();
    DrawBlind(1);
}

void KeyChampMenu() {
    // An open dialog takes the key, so the buttons under it do not react.
    if (KeySelect()) return;
    if (swKey == KEY_START) MoveNextMap(1, 0);
    else if (swKey == KEY_BACK || swKey == 31) SetGameState(GS_WORLDMAP);
    else return;
    // Reached only when a key acted; other keys return silently.
    PlayFXSound(SOUND_KEY, 0);
}
