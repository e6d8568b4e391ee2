// dialog.cpp - the yes/no dialog, the alarm box and the screen blind.
#include "progression/dialog.h"

#include <string.h>

#include "graphics/draw.h"
#include "graphics/sound.h"
#include "graphics/text.h"
#include "host/gamestate.h"
#include "host/host.h"
#include "host/touch.h"
#include "resources/motfile.h"
#include "resources/strings.h"

// Shows modal boxes and the curtain between screens from a few global records. A caller opens a
// box once; each frame the draw functions show it, and the key functions act on swKey or the touch
// phase until it closes. Drawing is not passive: RenderAlarm counts the alarm's frames and
// DrawBlind moves the curtain, so each should run once per frame. The drawing code that changes
// layers saves the current ones and puts them back.
SelectRecord SelMenu;
AlarmRecord Alarm;
int32_t g_blindFrame;
uint8_t g_isBlindOpen;

namespace {
enum { DIALOG_IMAGE_LAYER = 99, DIALOG_TEXT_LAYER = 100, BLIND_LAYER = 2 };
enum { ALARM_QUIET_FRAMES = 16, ALARM_HINT_FRAME = 7, BLIND_OPEN = 8, BLIND_CLOSED = -4,
       BLIND_STEP = 40, SOUND_KEY = 32 };
enum { BOX_W = 320, BOX_H = 96 };

// Null becomes an empty text. strncpy writes no terminator when the text fills the buffer, so the
// last byte is set by hand: a size of 136 keeps at most 135 bytes.
void CopyText(char* to, int size, const char* text) {
    if (!text) text = "";
    strncpy(to, text, (size_t)size - 1);
    to[size - 1] = 0;
}

// The framed message box at the screen centre; raises the image and text layers
// and sets them back.
void DrawMessageBox(const char* text, int tapHint) {
    int imageLayer = M_GetImageLayer(), textLayer = g_TextLayer;
    M_SetImageLayer(DIALOG_IMAGE_LAYER);
    SetTextLayer(DIALOG_TEXT_LAYER);
    // Centred across the screen, and 30 units above the middle to leave room for the answer
    // buttons.
    float x = (float)scrCx - BOX_W / 2, y = (float)scrCy - BOX_H / 2 - 30;
    SetColorRGB(120, 96, 56);
    // The larger rectangle goes first; the inner one then covers all but a rim 3 units wide.
    FillRect(x - 3, y - 3, BOX_W + 6, BOX_H + 6);
    SetColorRGB(34, 26, 20);
    FillRect(x, y, BOX_W, BOX_H);
    SetFontColorRGB(240, 226, 190);
    DrawText(x + 12, y + 6, BOX_W - 24, BOX_H - 12, text, 14, 1);
    // The mark blinks: swFrame 0 to 7 shows it, 8 to 15 hides it, and so on.
    if (tapHint && (swFrame / 8) % 2 == 0) DrawStr(x + BOX_W - 14, y + BOX_H - 10, ">", 1);
    M_SetImageLayer(imageLayer);
    SetTextLayer(textLayer);
}

// One picture of the event sheet when it is loaded.
void DrawEventImage(float x, float y, int n, int dir) {
    if (imgEvent[n].texture) M_CopyImageDir(x, y, imgEvent[n], dir);
}

// A 2 x 2 block of event pictures first, first + 1 (top) and first + 2, first + 3
// (bottom) from `left` on, the screen's middle line between the rows.
void DrawCurtainBlock(int first, float left) {
    // The first picture's height lifts the top row so that it ends on the middle line. Each row
    // places its second picture by the width of its own first one.
    float wTop = (float)imgEvent[first].w, hTop = (float)imgEvent[first].h;
    DrawEventImage(left, (float)scrCy - hTop, first, 0);
    DrawEventImage(left + wTop, (float)scrCy - hTop, first + 1, 0);
    DrawEventImage(left, (float)scrCy, first + 2, 0);
    DrawEventImage(left + (float)imgEvent[first + 2].w, (float)scrCy, first + 3, 0);
}

void DrawBottomFrame(float y) {
    if (imgClear[21].texture) M_CopyImage(0, y, imgClear[21]);
    if (imgClear[22].texture) M_CopyImage(240, y, imgClear[22]);
}
}  // namespace

// ==================================================================== yes/no dialog
void InitSelect() { SelMenu = SelectRecord{}; }

// Unlike OpenAlarm, this replaces a dialog that is already open, message and actions included.
void OpenSelect(const char* message, SelectFn yes, SelectFn no) {
    SelMenu.open = 1;
    CopyText(SelMenu.message, SELECT_TEXT_LEN, message);
    SelMenu.yes = yes;
    SelMenu.no = no;
}

int IsSelect() { return SelMenu.open; }

void OpenNoFunds() {
    OpenSelect(GetLocalString("Insufficient war funds. I should get more funds."), CloseSelect, CloseSelect);
}

void CloseSelect() {
    InitSelect();
    PlayFXSound(SOUND_KEY, 0);
}

int KeySelect() {
    if (!SelMenu.open) return 0;
    // The action is copied out first because running it may clear or refill SelMenu.
    SelectFn action = swKey == SELECT_NO_KEY ? SelMenu.no : swKey == SELECT_YES_KEY ? SelMenu.yes : nullptr;
    if (swKey == SELECT_NO_KEY || swKey == SELECT_YES_KEY) {
        // A non-null action must close the dialog itself, as CloseSelect does; only a null one is
        // closed here.
        if (action) action();
        else InitSelect();
        PlayFXSound(SOUND_KEY, 0);
    }
    // Other keys are taken as well, so nothing behind the dialog reacts.
    return 1;
}

void DrawSelect() {
    if (!SelMenu.open) return;
    DrawMessageBox(SelMenu.message, 0);
    // DrawMessageBox has already restored the layers, so they are raised again for the buttons.
    int imageLayer = M_GetImageLayer(), textLayer = g_TextLayer;
    M_SetImageLayer(DIALOG_IMAGE_LAYER);
    SetTextLayer(DIALOG_TEXT_LAYER);
    // The buttons start 15 below the screen's middle and the box fill ends 18 below it, so they
    // overlap its lower edge and must be drawn after it.
    DrawTextButton(scrCx - 68, scrCy - 25 + 40, 40, 30, SELECT_NO_KEY, "No");
    DrawTextButton(scrCx + 28, scrCy - 25 + 40, 44, 30, SELECT_YES_KEY, "Yes");
    M_SetImageLayer(imageLayer);
    SetTextLayer(textLayer);
}

// ==================================================================== alarm
void InitAlarm() {
    // Resetting the alarm also drops an open yes/no dialog.
    Alarm = AlarmRecord{};
    InitSelect();
}

void OpenAlarm(const char* text) {
    if (Alarm.open) return;
    Alarm.open = 1;
    Alarm.red = 0;
    Alarm.frame = 0;
    Alarm.armed = 0;
    CopyText(Alarm.message, ALARM_TEXT_LEN, text);
}

void OpenAlarmRed(const char* text) {
    // OpenAlarm would ignore the new text anyway; without this test the alarm already showing
    // would be marked red.
    if (Alarm.open) return;
    OpenAlarm(text);
    Alarm.red = 1;
}

int IsAlarm() { return Alarm.open; }

void CloseAlarm() {
    Alarm.open = 0;
    Alarm.armed = 0;
}

void RenderAlarm() {
    if (!Alarm.open) return;
    InitMBtn();
    // The quiet period counts drawn frames, so an alarm that is not rendered never becomes
    // closable.
    Alarm.frame++;
    DrawMessageBox(Alarm.message, Alarm.frame > ALARM_HINT_FRAME);
}

void KeyAlarm() {
    if (!Alarm.open || Alarm.frame < ALARM_QUIET_FRAMES) return;
    // A touch must begin after the quiet period before its end counts; lifting a finger that was
    // down earlier does not close the alarm.
    if (mTouch.touchPhase == TOUCH_BEGAN) {
        Alarm.armed = 1;
    } else if (mTouch.touchPhase == TOUCH_ENDED && Alarm.armed) {
        CloseAlarm();
        PlayFXSound(SOUND_KEY, 0);
    }
}

// ==================================================================== buttons
void DrawTextButton(int x, int y, int w, int h, int key, const char* label) {
    // The touch region is registered as part of drawing, with the same rectangle, so the two
    // cannot drift apart.
    MakeMBtn(x, y, w, h, key, nullptr, nullptr);
    SetColorRGB(120, 96, 56);
    FillRect((float)x, (float)y, (float)w, (float)h);
    SetColorRGB(40, 30, 22);
    FillRect((float)x + 3, (float)y + 3, (float)w - 6, (float)h - 6);
    SetFontColorRGB(240, 226, 190);
    DrawStr((float)(x + w / 2), (float)(y + h / 2), label, 1);
}

// ==================================================================== blind
void InitBlind() {
    g_blindFrame = 0;
    g_isBlindOpen = 0;
}

// Moves the curtain at once, but g_isBlindOpen keeps its old value until DrawBlind updates it.
void SetBlind(int open) { g_blindFrame = open ? BLIND_OPEN : BLIND_CLOSED; }

int IsBlindOpen() { return g_isBlindOpen; }

// Drawn on image layer 2: the two halves apart while 0 <= frame < 8, the closed
// curtain (the loading picture) while the frame is negative, nothing when open.
int DrawBlind(int opening) {
    // The current position is drawn before the step is taken. From -4, opening takes twelve steps
    // to reach 8, and the thirteenth call returns 1.
    int layer = M_GetImageLayer(), lookAt = mg.lookAt;
    SetLookAt(1);
    M_SetImageLayer(BLIND_LAYER);
    if (g_blindFrame >= 0 && g_blindFrame < BLIND_OPEN) {
        // Each half moves 40 units per frame from the centre: frame 3 leaves 120 on either side.
        float gap = (float)(BLIND_STEP * g_blindFrame);
        float leftW = (float)(imgEvent[24].w + imgEvent[25].w);
        // The left half's width is subtracted so that its right edge, not its left, meets the gap.
        DrawCurtainBlock(24, (float)scrCx - gap - leftW);
        DrawCurtainBlock(28, (float)scrCx + gap);
        DrawBottomFrame((float)scrHeight - 24);
    } else if (g_blindFrame < 0) {
        for (int n = 20; n < 24; n++) {
            // Four pictures fill a 2 x 2 grid of 240 x 160 cells around the centre: n = 22 has
            // column 0 and row 1, so it lands at scrCx - 240, scrCy.
            float x = (float)scrCx - 240 + 240 * ((n - 20) % 2);
            float y = (float)scrCy - 160 + 160 * ((n - 20) / 2);
            DrawEventImage(x, y, n, 0);
        }
        DrawBottomFrame((float)scrHeight - 24);
    }
    M_SetImageLayer(layer);
    SetLookAt(lookAt);
    if (!opening) {
        // True once the frame is at -4; the frame is held there, so further calls keep returning
        // 1.
        if (g_blindFrame - 1 <= BLIND_CLOSED - 1) {
            g_blindFrame = BLIND_CLOSED;
            return 1;
        }
        g_blindFrame--;
        g_isBlindOpen = 0;
        return 0;
    }
    // The open flag is set only by a call that finds the frame already at 8, not by the step that
    // reaches it.
    if (g_blindFrame + 1 > BLIND_OPEN) {
        g_blindFrame = BLIND_OPEN;
        g_isBlindOpen = 1;
        return 1;
    }
    g_blindFrame++;
    g_isBlindOpen = 0;
    return 0;
}
