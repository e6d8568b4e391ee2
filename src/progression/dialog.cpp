// dialog.cpp - the yes/no dialog, the alarm box, the screen blind and the menu
// title and bottom bars.
#include "progression/dialog.h"

#include <stdio.h>
#include <string.h>

#include "actors/player.h"
#include "actors/unit.h"
#include "battle/hud.h"
#include "battle/flow.h"
#include "graphics/draw.h"
#include "graphics/number.h"
#include "graphics/sound.h"
#include "graphics/text.h"
#include "host/gamestate.h"
#include "host/host.h"
#include "host/touch.h"
#include "progression/progress.h"
#include "progression/tutorial.h"
#include "progression/worldmap.h"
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
enum { DIALOG_IMAGE_LAYER = TUTORIAL_IMAGE_LAYER, DIALOG_TEXT_LAYER = TUTORIAL_TEXT_LAYER, BLIND_LAYER = 2 };
enum { ALARM_QUIET_FRAMES = 16, ALARM_HINT_FRAME = 7, BLIND_OPEN = 8, BLIND_CLOSED = -4,
       BLIND_STEP = 40, SOUND_KEY = 32 };
// Pictures: the event sheet's curtain, the clear sheet's bottom frame, the menu
// sheet's bars, plates and titles.
enum { EVENT_CURTAIN_LEFT = 24, EVENT_CURTAIN_RIGHT = 28, CLEAR_FRAME_LEFT = 21, CLEAR_FRAME_RIGHT = 22,
       BOTTOM_FRAME_RISE = 24 };
enum { MENU_BAR_LEFT = 43, MENU_BAR_RIGHT = 44, MENU_STAGE_PLATE = 58,
       MENU_SPIRIT = 11, MENU_NO = 146, MENU_YES = 147, MENU_START_LOCKED = 194, MENU_SIDE_BUTTON = 230 };
enum { FLIP_X = 1, FLIP_Y = 2, HALF_W = 240 };
// Number fonts of the bottom bar: the gold in bronze, the spirit in pale blue.
enum { GOLD_FONT = 5, SPIRIT_FONT = 4, LEVEL_FONT = 6, NUM_LEFT = 0, NUM_CENTRED = 1, NUM_RIGHT = 2 };
const float kGoldScale = 0.8f, kSpiritScale = 1.2f;
const int kTitleInk[3] = {78, 63, 30};

// ---- The side buttons and title of each page type: a key of 0 is no button.
struct TitlePage {
    int type, leftKey, rightKey, picture;
    const char* name;            // the page's name over its emblem, or the title text
};
const TitlePage kTitlePages[] = {
    {MENU_PAGE_SKILLS, TITLE_PREV_KEY, TITLE_NEXT_KEY, 78, "Skills"},
    {MENU_PAGE_TROOPS, TITLE_PREV_KEY, TITLE_NEXT_KEY, 79, "Troops"},
    {MENU_PAGE_FLAGS, TITLE_PREV_KEY, TITLE_NEXT_KEY, 80, "Flags"},
    {MENU_PAGE_SHOP, TITLE_BACK_KEY, 0, 81, "Shop"},
    {MENU_PAGE_WORLDMAP, TITLE_BACK_KEY, TITLE_START_KEY, 169, "World Map"},
    {MENU_PAGE_DAILY, 0, 0, 0, "Daily Bonus"},
    {MENU_PAGE_FORTUNE, 0, 0, 0, "Fortune Chest"},
};

// Null becomes an empty text. strncpy writes no terminator when the text fills the buffer, so the
// last byte is set by hand: a size of 136 keeps at most 135 bytes.
void CopyText(char* to, int size, const char* text) {
    if (!text) text = "";
    strncpy(to, text, (size_t)size - 1);
    to[size - 1] = 0;
}

// Image and text layers raised for an overlay and set back after it.
struct Layers {
    int image, text;
};
Layers RaiseLayers(int image, int text) {
    Layers old = {M_GetImageLayer(), g_TextLayer};
    M_SetImageLayer(image);
    SetTextLayer(text);
    return old;
}
void RestoreLayers(const Layers& old) {
    M_SetImageLayer(old.image);
    SetTextLayer(old.text);
}

// A triangle wave 0..3..0 for the bobbing arrows and marks.
int Bob() {
    int t = swFrame % 6;
    return t <= 3 ? t : 6 - t;
}

// A picture and its mirror image on the far side of the pivot, so a row of pictures
// drawn from `x` carries on beyond it (screens wider than the pictures).
void DrawWithMirror(const _IMAGE& img, float x, float y, int flipY) {
    M_CopyImageDir(x, y, img, flipY ? FLIP_Y : 0);
    M_CopyImageDir(x, y, img, flipY ? FLIP_X | FLIP_Y : FLIP_X);
}

// ---- A curtain half: the 2 x 2 block of event pictures first .. first + 3 (top
// row first), its rows meeting on the screen's middle line, and its mirror image
// beyond its outer edge. Unmirrored the block's right edge is at `edge`; mirrored
// (the right half) its mirror image is the half, with its left edge at `edge`.
void DrawCurtainHalf(int first, float edge, int mirrored) {
    for (int row = 0; row < 2; row++) {
        const _IMAGE& a = imgEvent[first + 2 * row];
        const _IMAGE& b = imgEvent[first + 2 * row + 1];
        float y = row == 0 ? (float)(scrCy - a.h) : (float)scrCy;
        float w = (float)(a.w + b.w);
        float outer = mirrored ? edge + w : edge - w;  // where the block and its mirror meet
        M_CopyImage(outer, y, a);
        M_CopyImage(outer + (float)a.w, y, b);
        M_CopyImageDir(outer, y, a, FLIP_X);
        M_CopyImageDir(outer - (float)a.w, y, b, FLIP_X);
    }
}

void DrawBottomFrame() {
    float y = (float)(scrHeight - BOTTOM_FRAME_RISE);
    M_CopyImage(0, y, imgClear[CLEAR_FRAME_LEFT]);
    M_CopyImage(HALF_W, y, imgClear[CLEAR_FRAME_RIGHT]);
}

// ---- The two bar halves from `left` on at `y`, their mirror images beyond both
// ends; flipped upside down for the bottom bar (then y is the bar's lower edge).
void DrawBarHalves(float left, float y, int upsideDown) {
    DrawWithMirror(imgMenu[MENU_BAR_LEFT], left, y, upsideDown);
    int dir = upsideDown ? FLIP_Y : 0;
    M_CopyImageDir(left + HALF_W, y, imgMenu[MENU_BAR_RIGHT], dir);
    M_CopyImageDir(left + 2 * HALF_W, y, imgMenu[MENU_BAR_RIGHT], dir | FLIP_X);
}

// ---- A side button of the title bar: the plate with its touch region and an
// arrow bobbing the way it points (left for back and previous).
void DrawTitleButton(int x, int y, int key) {
    int pressed = MakeMBtn(x, y, TITLE_BUTTON_W, TITLE_BUTTON_H, key, &imgMenu[MENU_SIDE_BUTTON], nullptr);
    int left = key == TITLE_BACK_KEY || key == TITLE_PREV_KEY;
    float cx = (float)(x + TITLE_BUTTON_W / 2), cy = (float)(y + TITLE_BUTTON_H / 2 + pressed / 2);
    // The pointer points down from its tip; turned a quarter it points sideways.
    float tip = left ? cx - 14 - (float)Bob() : cx + 14 + (float)Bob();
    M_CopyImageEx(tip, cy, imgMenu[MENU_PIC_POINTER], 0, left ? -90.0f : 90.0f, 1, 1);
}

const TitlePage* FindTitlePage(int type) {
    for (const TitlePage& p : kTitlePages)
        if (p.type == type) return &p;
    return nullptr;
}

void SetTitleInk() { SetFontColorRGB((float)kTitleInk[0], (float)kTitleInk[1], (float)kTitleInk[2]); }

// A number of `font` at `scale`, vertically centred on y: ending at x (right) or
// from x on.
void DrawBarNumber(float x, float y, int value, int font, float scale, int right) {
    float top = y - (float)imgNum[numFont[font]].h * scale / 2;
    DrawNumEx((int)x, (int)top, value, font, right ? NUM_RIGHT : NUM_LEFT, scale);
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

// ---- KeySelect: No and Yes run their action (none given: the dialog closes);
// every other key is swallowed while the dialog is open.
int KeySelect() {
    if (!SelMenu.open) return 0;
    if (swKey == SELECT_NO_KEY || swKey == SELECT_YES_KEY) {
        SelectFn action = swKey == SELECT_NO_KEY ? SelMenu.no : SelMenu.yes;
        if (action) action();
        else InitSelect();
        PlayFXSound(SOUND_KEY, 0);
    }
    return 1;
}

// ---- DrawSelect: the message in the guide's balloon and, above everything, No (key 5)
// and Yes (key 6) under the text, each its picture over its region.
void DrawSelect() {
    if (!SelMenu.open) return;
    DrawTutorialGuide(SelMenu.message, GUIDE_SELECT, 0);
    Layers old = RaiseLayers(DIALOG_IMAGE_LAYER, DIALOG_TEXT_LAYER);
    // A held button's picture sits 2 points lower.
    MakeMBtn(scrCx - 68, scrCy - 25, 40, 30, SELECT_NO_KEY, nullptr, nullptr);
    M_CopyImage((float)(scrCx - 48), (float)(scrCy + (ClickMBtnKey == SELECT_NO_KEY ? 2 : 0)), imgMenu[MENU_NO]);
    MakeMBtn(scrCx + 28, scrCy - 25, 44, 30, SELECT_YES_KEY, nullptr, nullptr);
    M_CopyImage((float)(scrCx + 50), (float)(scrCy + (ClickMBtnKey == SELECT_YES_KEY ? 2 : 0)), imgMenu[MENU_YES]);
    RestoreLayers(old);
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

void OpenLockAlarm(const char* name, int level) {
    char text[ALARM_TEXT_LEN];
    FillFormat(text, (int)sizeof text, GetLocalFormat("You must first upgrade %s to level %d."), &level, 1, name);
    OpenAlarm(text);
}

int IsAlarm() { return Alarm.open; }

void CloseAlarm() {
    Alarm.open = 0;
    Alarm.armed = 0;
}

void RenderAlarm() {
    if (!Alarm.open) return;
    InitMBtn();
    Alarm.frame++;
    DrawTutorialGuide(Alarm.message, GUIDE_WIDE, Alarm.frame > ALARM_HINT_FRAME);
}

// ---- KeyAlarm: quiet for the first 16 frames; afterwards a touch that begins
// arms it and the end of that touch closes it, so a touch begun early never does.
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

// ---- DrawPictureButton: the picture stretched from its top left over the region.
void DrawPictureButton(int x, int y, int w, int h, int key, int picture, const char* label) {
    const _IMAGE* img = picture > 0 && picture < IMAGE_TABLE_LEN ? &imgMenu[picture] : nullptr;
    if (!img || !img->texture || img->w <= 0 || img->h <= 0) {
        DrawTextButton(x, y, w, h, key, label);
        return;
    }
    MakeMBtn(x, y, w, h, key, nullptr, nullptr);
    M_CopyImageEx((float)x, (float)y, *img, 0, 0, (float)w / (float)img->w, (float)h / (float)img->h);
    SetFontColorRGB(240, 226, 190);
    if (label && *label) DrawStr((float)(x + w / 2), (float)(y + h / 2), label, 1);
}

// ==================================================================== menu pieces
void DrawPrice(int x, int y, int price) {
    M_CopyImageEx((float)x, (float)y, imgMenu[MENU_PIC_COIN], 0, 0, 0.7f, 0.7f);
    DrawBarNumber((float)(x + 10), (float)y, price, GOLD_FONT, kGoldScale, 0);
}

// ---- DrawPriceButton: label picture on the upper half, the price (or the lock)
// on the lower half.
void DrawPriceButton(int x, int y, int labelPicture, int price, int locked) {
    MakeMBtn(x, y, PLATE_W, PLATE_H, LEVELUP_BUY_KEY, nullptr, nullptr);
    M_CopyImage((float)x, (float)y, imgMenu[MENU_PIC_PLATE]);
    M_CopyImage((float)(x + PLATE_W / 2), (float)(y + 18), imgMenu[labelPicture]);
    if (locked) M_CopyImage((float)(x + PLATE_W / 2), (float)(y + 38), imgMenu[MENU_PIC_LOCK]);
    else DrawPrice(x + PLATE_W / 2 - 4 - GetNumWidth(price, GOLD_FONT) * 2 / 5, y + 38, price);
}

void DrawLevelLimitButton(int x, int y) { M_CopyImage((float)x, (float)y, imgMenu[MENU_PIC_LEVEL_LIMIT]); }

// ---- The level-up slide: opening counts -2 up to 0, closing 2 down to 0, when
// the dialog ends. The offset is 96 points per frame still to go.
void OpenMenuSlide(int32_t* frame, uint8_t* open) {
    *open = 1;
    *frame = -LEVELUP_SLIDE_FRAMES;
}

void CloseMenuSlide(int32_t* frame, uint8_t* open) {
    if (*open) *frame = LEVELUP_SLIDE_FRAMES;
}

int StepMenuSlide(int32_t* frame, uint8_t* open) {
    if (!*open) return 0;
    int f = *frame;
    if (f < 0) {
        (*frame)++;
        return LEVELUP_SLIDE_STEP * f;
    }
    if (f > 0) {
        int dx = LEVELUP_SLIDE_STEP * (LEVELUP_SLIDE_FRAMES + 1 - f);
        if (--(*frame) == 0) *open = 0;
        return dx;
    }
    return 0;
}

// ---- DrawLevelUpFrame: the yes/no box's panel on image layer 2 over a dimmed
// screen; a touch anywhere outside the buttons closes the dialog.
void DrawLevelUpFrame(int dx, const char* name, int* px, int* py) {
    const _IMAGE& panel = imgMenu[MENU_PIC_PANEL];
    int w = panel.w > 0 ? panel.w : 254, h = panel.h > 0 ? panel.h : 244;
    int x = scrCx - w / 2 + dx, y = scrCy - h / 2;
    M_SetImageLayer(2);
    ClearFrame(128);
    MakeMBtn(0, 0, scrWidth, scrHeight, LEVELUP_CLOSE_KEY, nullptr, nullptr);
    M_CopyImage((float)x, (float)y, panel);
    MakeMBtn(x + w - 52, y + 4, 48, 48, LEVELUP_CLOSE_KEY, nullptr, nullptr);
    M_CopyImage((float)(x + w - 52), (float)(y + 4), imgMenu[MENU_PIC_CLOSE]);
    SetFontColorRGB(240, 226, 190);
    DrawStr((float)(x + w / 2), (float)(y + 28), name, 1);
    *px = x;
    *py = y;
}

// ---- DrawMenuSlot: the well alone (blinking hint over it), or the slot's face.
void DrawMenuSlot(int x, int y, int key, const _IMAGE* icons, int content, int cost, int hint) {
    MakeMBtn(x, y, MENU_ICON, MENU_ICON, key, nullptr, nullptr);
    if (content < 0) {
        M_CopyImage((float)x, (float)y, imgMenu[MENU_PIC_SLOT]);
        if (hint && swFrame % 8 < 4) M_CopyImage((float)x, (float)y, imgMenu[MENU_PIC_SLOT_HINT]);
        return;
    }
    DrawSlotFace(x, y, icons, content, cost, 0, 0);
}

void DrawMenuSlotCancel(int x, int y) {
    M_CopyImage((float)(x + MENU_ICON - 4), (float)(y + 4), imgMenu[MENU_PIC_REMOVE]);
}

void DrawStatRow(int x, int y, int row, int icon, int value, int font) {
    M_CopyImage((float)(x + 8), (float)(y + 6 + 14 * row), imgMenu[icon]);
    DrawNum(x + 26, y + 6 + 14 * row, value, font, NUM_LEFT);
}

void DrawLevelBadge(int cx, int cy, int level) {
    M_CopyImage((float)cx, (float)cy, imgMenu[MENU_PIC_LEVEL_BADGE]);
    DrawNum(cx, cy - imgNum[numFont[LEVEL_FONT]].h / 2, level, LEVEL_FONT, NUM_CENTRED);
}

void DrawCountBadge(int x, int y, int count) {
    M_CopyImageEx((float)x, (float)y, imgMenu[MENU_PIC_BADGE], 0, 0, 0.7f, 0.7f);
    DrawNum(x, y - imgNum[numFont[LEVEL_FONT]].h / 2, count, LEVEL_FONT, NUM_CENTRED);
}

void DrawPrereqLink(int x, int y, int open) {
    M_CopyImage((float)x, (float)y, imgMenu[open ? MENU_PIC_LINK_OPEN : MENU_PIC_LINK_CLOSED]);
}

// ==================================================================== blind
void InitBlind() {
    g_blindFrame = 0;
    g_isBlindOpen = 0;
}

// Moves the curtain at once, but g_isBlindOpen keeps its old value until DrawBlind updates it.
void SetBlind(int open) { g_blindFrame = open ? BLIND_OPEN : BLIND_CLOSED; }

int IsBlindOpen() { return g_isBlindOpen; }

// ---- DrawBlind on image layer 2: while 0 <= frame < 8 the halves stand 40 points
// a frame apart from the centre (the left half of pictures 24..27, the right half
// the mirrored block of 28..31); while the frame is negative the closed curtain
// (the loading picture); both over the bottom frame. Open (8): nothing.
int DrawBlind(int opening) {
    int layer = M_GetImageLayer(), lookAt = mg.lookAt;
    SetLookAt(1);
    M_SetImageLayer(BLIND_LAYER);
    if (g_blindFrame >= 0 && g_blindFrame < BLIND_OPEN) {
        float gap = (float)(BLIND_STEP * g_blindFrame);
        DrawCurtainHalf(EVENT_CURTAIN_LEFT, (float)scrCx - gap, 0);
        DrawCurtainHalf(EVENT_CURTAIN_RIGHT, (float)scrCx + gap, 1);
        DrawBottomFrame();
    } else if (g_blindFrame < 0) {
        DrawLoading();
        DrawBottomFrame();
    }
    M_SetImageLayer(layer);
    SetLookAt(lookAt);
    if (!opening) {
        if (g_blindFrame - 1 <= BLIND_CLOSED - 1) {
            g_blindFrame = BLIND_CLOSED;
            return 1;
        }
        g_blindFrame--;
        g_isBlindOpen = 0;
        return 0;
    }
    if (g_blindFrame + 1 > BLIND_OPEN) {
        g_blindFrame = BLIND_OPEN;
        g_isBlindOpen = 1;
        return 1;
    }
    g_blindFrame++;
    g_isBlindOpen = 0;
    return 0;
}

// ==================================================================== menu frames
// ---- DrawMenuTitle: the bar, the page's side buttons (the world map's start only
// for an open stage, else the locked plate) and its title: the emblem with the
// page's name over it, or the name alone.
void DrawMenuTitle(int x, int y, int pageType) {
    DrawBarHalves((float)(x + scrCx - HALF_W), (float)(y - TITLE_BAR_RISE), 0);
    const TitlePage* page = FindTitlePage(pageType);
    if (!page) return;
    if (page->leftKey) DrawTitleButton(x, y, page->leftKey);
    int right = x + scrWidth - TITLE_BUTTON_W;
    if (page->rightKey == TITLE_START_KEY && !IsWorldMapStageOpen(g.selectStage))
        M_CopyImage((float)right, (float)y, imgMenu[MENU_START_LOCKED]);
    else if (page->rightKey)
        DrawTitleButton(right, y, page->rightKey);
    float cx = (float)(x + scrCx), cy = (float)(y + 20);
    if (page->picture) M_CopyImage(cx, cy, imgMenu[page->picture]);
    SetTitleInk();
    DrawStr(cx, cy, page->name, 1);
}

// ---- DrawMenuTail: the bar upside down along the bottom edge, the stage plate
// with the stage number, the gold right-aligned at x + 402 and the coin after it.
void DrawMenuTail(int x, int y) {
    DrawBarHalves((float)x, (float)scrHeight, 1);
    M_CopyImage((float)(x + 240), (float)(y + 10), imgMenu[MENU_STAGE_PLATE]);
    char text[48];
    int stage = GetData_StageIndex();
    FormatLocal(text, (int)sizeof text, "Stage %d", stage);
    SetTitleInk();
    DrawStr((float)(x + 255), (float)(y + 26), text, 0);
    DrawBarNumber((float)(x + 402), (float)(y + 26), GetData_TotalGold(), GOLD_FONT, kGoldScale, 1);
    M_CopyImageEx((float)(x + 414), (float)(y + 26), imgMenu[MENU_PIC_COIN], 0, 0, 0.7f, 0.7f);
}

// ---- DrawMenuTail2: the bottom bar and the champion's spirit on its left.
void DrawMenuTail2(int x, int y) {
    DrawMenuTail(x, y);
    if (!pm.champion || !pm.champion->active) return;
    M_CopyImageEx((float)(x + 132), (float)(y + 26), imgMenu[MENU_SPIRIT], 0, 0, 0.7f, 0.7f);
    DrawBarNumber((float)(x + 146), (float)(y + 26), Trunc(pm.champion->avt.mp), SPIRIT_FONT, kSpiritScale, 0);
}

void DrawScreenFrame() {}
void DrawNewLightFX() {}
