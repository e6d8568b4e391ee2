// champmenu.cpp - the champion menu's small version.
#include "progression/champmenu.h"

#include <stdio.h>

#include "battle/flow.h"
#include "graphics/draw.h"
#include "graphics/number.h"
#include "graphics/sound.h"
#include "graphics/text.h"
#include "host/gamestate.h"
#include "host/host.h"
#include "host/touch.h"
#include "progression/dialog.h"
#include "progression/progress.h"
#include "resources/motfile.h"
#include "resources/strings.h"

namespace {
enum { KEY_START = 2, KEY_BACK = 3, SOUND_KEY = 32 };
// The gold total: the word right-aligned a gap left of the centre, the number from
// the centre on.
enum { GOLD_FONT = 3, GOLD_WORD_W = 100, GOLD_GAP = 4 };
}  // namespace

void PlayChampMenu() {
    SetLookAt(1);
    SetColorRGB(40, 34, 28);
    FillRect(0, 0, (float)scrWidth, (float)scrHeight);
    char text[48];
    SetFontColorRGB(240, 226, 190);
    DrawStr((float)scrCx, 30, "Champion", 1);
    DrawText((float)(scrCx - GOLD_WORD_W - GOLD_GAP), (float)scrCy - 50, GOLD_WORD_W, 20, "Gold", 14, 2);
    DrawNum(scrCx, scrCy - 40 - imgNum[numFont[GOLD_FONT]].h / 2, GetData_TotalGold(), GOLD_FONT, 0);
    FormatLocal(text, (int)sizeof text, dtm.stageIndex == 0 ? "Next: Training" : "Next: Stage %d", dtm.stageIndex);
    DrawStr((float)scrCx, (float)scrCy - 14, text, 1);
    DrawTextButton(scrCx - 80, scrCy + 30, 160, 48, KEY_START, "Start");
    DrawTextButton(8, 8, 64, 32, KEY_BACK, "Back");
    DrawSelect();
    DrawBlind(1);
}

void KeyChampMenu() {
    if (KeySelect()) return;
    if (swKey == KEY_START) MoveNextMap(1, 0);
    else if (swKey == KEY_BACK || swKey == 31) SetGameState(GS_WORLDMAP);
    else return;
    PlayFXSound(SOUND_KEY, 0);
}
