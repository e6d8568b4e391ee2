// reward.cpp - the reward window, the daily bonus and the fortune draw.
#include "progression/reward.h"

#include <stdio.h>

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
#include "progression/shop.h"
#include "resources/motfile.h"
#include "resources/save.h"
#include "world/camera.h"

int32_t g_RewardItem, g_RewardItemNum;
int32_t g_RewardFrame;
uint8_t g_isRewardRandomBox;
uint8_t g_isOpenDailyBonus;
int32_t g_RandomBoxState, g_RandomBoxFrame;
RandItem g_RandBoxItem[REWARD_CANDIDATES];
float g_rewardScrollX, g_rewardMoveScrollX, g_rewardMoveX;
uint8_t g_isRewardListCenter;
int32_t g_itemMenuPointer;
int32_t g_itemIndex;
float g_dailyListScrollX, g_dailyMoveScrollX, g_dailyMoveX;
uint8_t g_isDailyListCenter;

namespace {
enum { SOUND_BUY = 22, SOUND_KEY = 32, SOUND_CHEST_SHAKE = 610, SOUND_CHEST_BAR = 618, SOUND_CHEST_LAND = 622,
       SOUND_CHEST_BURST = 623 };
enum { REWARD_IMAGE_LAYER = 4, REWARD_TEXT_LAYER = 5, VEIL = 128 };
enum { CANDIDATE_PITCH = 70, DAILY_PITCH = 130, DAILY_ENTRY_W = 100, DAILY_ENTRY_H = 120, DAILY_TOP = 44 };
enum { TWO_DAYS = 2 * DAY_SECONDS };
enum { CLEAR_BANNER_LEFT = 33, CLEAR_BANNER_RIGHT = 34, CLEAR_RAY = 35 };
enum { PLAY_CHEST_FRONT = 124, PLAY_CHEST_BODY = 125, PLAY_CHEST_LOCK = 126 };
enum { MENU_DAILY_FRAME = 8, MENU_TODAY = 35, MENU_DAILY_VIEWED = 196, MENU_CLAIMED = 218 };
// The opening: candidates 60 below the chest reach its middle (24 up) in 12
// frames, fading 12 steps a frame; the lock rises 12 a frame from 266 below to 22 above the chest's
// foot and turns 15 degrees a frame there; the bar frame 100 x 10, 72 above; the
// sounds of states 3 and 4 every 12 frames, on the fourth.
enum { CANDIDATE_DROP = 60, GATHER_STEPS = 12, GATHER_FADE = 12, CHEST_MIDDLE = 24 };
enum { LOCK_START = 266, LOCK_RISE = 12, LOCK_SEAT = 22, LOCK_TURN = 15 };
enum { BAR_W = 100, BAR_H = 10, BAR_RISE = 72, BAR_EDGE = 2, SOUND_EVERY = 12, SOUND_PHASE = 4 };
enum { SHAKE_TILT = 20, OPEN_W = 100, OPEN_H = 54, OPEN_RISE = 57 };
const float kLockScale = 1.2f, kLockShrink = 0.05f, kShakeGrow = 0.02f;
// Number fonts: candidate counts, the day numbers.
enum { COUNT_FONT = 6, DAY_FONT = 10, NUM_CENTRED = 1 };
const float kCandidateScale = 0.65f, kOtherDayScale = 0.7f;
const float kZoomIn[] = {0.2f, 0.65f, 1.1f, 1.55f};

// The windows draw over everything but the dialog, in screen space; the
// hosting screen's buttons are dropped.
struct Overlay {
    int imageLayer, textLayer;
};
Overlay BeginOverlay() {
    Overlay o = {M_GetImageLayer(), g_TextLayer};
    InitMBtn();
    M_SetImageLayer(REWARD_IMAGE_LAYER);
    SetTextLayer(REWARD_TEXT_LAYER);
    SetLookAt(1);
    ClearFrame(VEIL);
    return o;
}
void EndOverlay(const Overlay& o) {
    M_SetImageLayer(o.imageLayer);
    SetTextLayer(o.textLayer);
}

void Picture(const _IMAGE* table, int n, float x, float y, float angle, float scale) {
    if (table[n].texture) M_CopyImageEx(x, y, table[n], 0, angle, scale, scale);
}

// A number of `font` centred on (x, y) at `scale`.
void Number(float x, float y, int value, int font, float scale) {
    DrawNumEx((int)x, (int)(y - imgNum[numFont[font]].h * scale / 2), value, font, NUM_CENTRED, scale);
}

// A day's prize row, day 1..7 (others: day 1).
int DailyRow(int day) { return DAILY_ROW_BASE + (day >= 1 && day <= DAILY_DAYS ? day : 1); }

// ---- The prize: banner, turning rays, the icon zooming in, its count, the info
// panel and the OK button.
void DrawPrize(int x, int y) {
    Picture(imgClear, CLEAR_BANNER_LEFT, (float)scrCx - 144, 4, 0, 1);
    Picture(imgClear, CLEAR_BANNER_RIGHT, (float)scrCx, 4, 0, 1);
    float px = (float)(x + scrCx - 1), py = (float)(y + 148);
    for (int k = 0; k < 8; k++) Picture(imgClear, CLEAR_RAY, px, py, (float)(45 * k + g_RewardFrame / 2), 1);
    float scale = g_RewardFrame < 4 ? kZoomIn[g_RewardFrame] : 1;
    DrawItemIcon(g_RewardItem, (int)px, (int)py, 0, scale);
    if (GetItemType(g_RewardItem) != ITEM_GOLD) DrawCountBadge((int)px + 30, (int)py - 30, g_RewardItemNum);
    DrawItemInfoPanel(g_RewardItem, g_RewardItemNum, x + scrCx - 240, y + scrHeight - 88);
    DrawPictureButton(scrCx + 126, scrHeight - 73, PLATE_W, PLATE_H, REWARD_CLOSE_KEY, MENU_PIC_PLATE, "OK");
}

// The chest's next state after its last frame, with its sound (0: none).
void NextBoxState(int state, int sound) {
    g_RandomBoxState = state;
    g_RandomBoxFrame = 0;
    if (sound) PlayFXSound(sound, 0);
}

// ---- One frame of the opening done: the sounds on their frames and the move to
// the next state; the last one hands the window to the prize.
void StepRandomBox() {
    int f = g_RandomBoxFrame;
    int onBeat = f % SOUND_EVERY == SOUND_PHASE;
    switch (g_RandomBoxState) {
    case CHEST_GATHER:
        if (++g_RandomBoxFrame >= CHEST_GATHER_FRAMES) NextBoxState(CHEST_LOCK_IN, SOUND_CHEST_LAND);
        break;
    case CHEST_LOCK_IN:
        if (++g_RandomBoxFrame >= CHEST_LOCK_IN_FRAMES) NextBoxState(CHEST_UNLOCK, SOUND_CHEST_LAND);
        break;
    case CHEST_UNLOCK:
        if (onBeat) PlayFXSound(SOUND_CHEST_BAR, 0);
        if (++g_RandomBoxFrame >= CHEST_UNLOCK_FRAMES) NextBoxState(CHEST_SHAKE, 0);
        break;
    case CHEST_SHAKE:
        if (onBeat) PlayFXSound(SOUND_CHEST_SHAKE, 0);
        if (++g_RandomBoxFrame >= CHEST_SHAKE_FRAMES) {
            NextBoxState(CHEST_OPEN, SOUND_CHEST_BURST);
            g_isRewardRandomBox = 0;
            g_RewardFrame = 0;
        }
        break;
    default:
        break;
    }
}

// The bar of state 3: 96 x 6 inside its black frame, full after the state's frames.
void DrawOpeningBar(int x, int y, int frame) {
    float left = (float)(x - BAR_W / 2), top = (float)(y - BAR_RISE);
    float inner = (float)(BAR_W - 2 * BAR_EDGE);
    SetColorRGB(0, 0, 0);
    FillRect(left, top, BAR_W, BAR_H);
    SetColorRGB(255, 214, 64);
    FillRect(left + BAR_EDGE, top + BAR_EDGE, inner * (float)(frame + 1) / CHEST_UNLOCK_FRAMES, BAR_H - 2 * BAR_EDGE);
}
}  // namespace

// ==================================================================== reward window
// ---- OpenReward: the prize is credited at once; a chest shows twelve candidates
// from the same table, the prize among them.
void OpenReward(int item, int count, int chest, int table) {
    AddItem(item, count);
    g.rewardOpen = 1;
    g_RewardItem = item;
    g_RewardItemNum = count;
    g_RewardFrame = 0;
    g_isRewardRandomBox = chest ? 1 : 0;
    g_RandomBoxState = CHEST_CLOSED;
    g_RandomBoxFrame = 0;
    g_rewardScrollX = g_rewardMoveScrollX = g_rewardMoveX = 0;
    g_itemMenuPointer = 0;
    g_isRewardListCenter = 1;
    if (!chest) return;
    for (int k = 0; k < REWARD_CANDIDATES; k++) GetRandomItem(&g_RandBoxItem[k], table);
    g_RandBoxItem[Rand(0, REWARD_CANDIDATES)] = RandItem{item, count};
    g_itemMenuPointer = 3;
}

void CloseReward() {
    g.rewardOpen = 0;
    SetCamLock(0);
}

// ---- KeyReward: OK closes; the open key starts the opening of a shut chest.
int KeyReward() {
    if (!g.rewardOpen) return 0;
    if (swKey == REWARD_CLOSE_KEY) {
        CloseReward();
        PlayFXSound(SOUND_BUY, 0);
    } else if (swKey == REWARD_OPEN_CHEST_KEY && g_isRewardRandomBox && g_RandomBoxState == CHEST_CLOSED) {
        NextBoxState(CHEST_GATHER, SOUND_BUY);
    }
    return 1;
}

void DrawReward(int x, int y) {
    if (!g.rewardOpen) return;
    Overlay o = BeginOverlay();
    if (g_isRewardRandomBox) {
        DrawMenuTitle(0, 0, MENU_PAGE_FORTUNE);
        int alpha = GetAlpha();
        SetColorRGB(0, 0, 0);
        SetAlpha(VEIL);
        FillRect(0, (float)scrCy + 40, (float)scrWidth, 60);
        SetAlpha(255 - alpha);
        DrawRandomBox(scrCx, scrCy);
    } else {
        DrawPrize(x, y);
        if (g_RewardFrame < INT32_MAX) g_RewardFrame++;
    }
    EndOverlay(o);
    DrawSelect();
}

// ---- DrawRandomBox: the chest (shaking in state 4: a tilt of -20..19 degrees and a
// growing scale), the candidates going in between its body and front, the lock and
// in state 3 the bar; then the frame is counted.
void DrawRandomBox(int x, int y) {
    float angle = 0, scale = 1;
    if (g_RandomBoxState == CHEST_SHAKE) {
        angle = (float)Rand(-SHAKE_TILT, SHAKE_TILT);
        scale = 1 + (float)Rand(0, g_RandomBoxFrame) * kShakeGrow;
    }
    Picture(imgPlay, PLAY_CHEST_BODY, (float)x, (float)y, angle, scale);
    DrawRandomBoxList(x, y);
    Picture(imgPlay, PLAY_CHEST_FRONT, (float)x, (float)y, angle, scale);
    DrawRandomBoxLock(x, y);
    if (g_RandomBoxState == CHEST_UNLOCK) DrawOpeningBar(x, y, g_RandomBoxFrame);
    StepRandomBox();
}

// ---- DrawRandomBoxList: candidate k at (x - 30 + scroll + 70 k, y + 60); while the
// chest is shut a horizontal drag scrolls the row, re-centred on the pointer; in
// state 1 each has gone frame / 12 of the way to the chest.
void DrawRandomBoxList(int x, int y) {
    float t = 0;
    int alpha = GetAlpha();
    if (g_RandomBoxState == CHEST_CLOSED) {
        ScrollInertia(&g_rewardScrollX, &g_rewardMoveScrollX, &g_rewardMoveX, mTouch.gesture == GESTURE_HDRAG,
                      (float)(scrWidth / 2 - 900), &g_isRewardListCenter,
                      (float)(scrWidth / 2 - g_itemMenuPointer * CANDIDATE_PITCH - 130));
    } else if (g_RandomBoxState == CHEST_GATHER) {
        int f = g_RandomBoxFrame;
        t = (float)(f < GATHER_STEPS ? f : GATHER_STEPS) / GATHER_STEPS;
        int fade = GATHER_FADE * f;
        SetAlpha(fade < alpha ? 255 - alpha + fade : 255);
    } else {
        return;
    }
    float toX = (float)x, toY = (float)(y - CHEST_MIDDLE);
    for (int k = 0; k < REWARD_CANDIDATES; k++) {
        float fromX = (float)(x - 30 + CANDIDATE_PITCH * k) + g_rewardScrollX, fromY = (float)(y + CANDIDATE_DROP);
        float cx = fromX + (toX - fromX) * t, cy = fromY + (toY - fromY) * t;
        DrawItemIcon(g_RandBoxItem[k].item, (int)cx, (int)cy, 1, kCandidateScale);
        if (g_RandBoxItem[k].count > 1)
            Number(cx + 14, cy + 14, g_RandBoxItem[k].count, COUNT_FONT, kCandidateScale);
    }
    SetAlpha(255 - alpha);
}

void DrawRandomBoxLock(int x, int y) {
    int f = g_RandomBoxFrame;
    if (g_RandomBoxState == CHEST_CLOSED) {
        DrawPictureButton(scrCx - OPEN_W / 2, scrHeight - OPEN_RISE, OPEN_W, OPEN_H, REWARD_OPEN_CHEST_KEY,
                          MENU_PIC_PLATE, "Open");
    } else if (g_RandomBoxState == CHEST_LOCK_IN) {
        Picture(imgPlay, PLAY_CHEST_LOCK, (float)x, (float)(y + LOCK_START - LOCK_RISE * f), 0,
                kLockScale + (float)(CHEST_LOCK_IN_FRAMES - f) * kLockShrink);
    } else if (g_RandomBoxState == CHEST_UNLOCK) {
        Picture(imgPlay, PLAY_CHEST_LOCK, (float)x, (float)(y - LOCK_SEAT), (float)(LOCK_TURN * f), kLockScale);
    }
}

// ==================================================================== daily bonus
// ---- ChekcDailyBonus: the day moves on from the last claim's moment: one day
// after it to the next day of the cycle, two days after it back to day 1. A day
// offered but not yet claimed stays the day offered.
int ChekcDailyBonus() {
    int64_t ms = GetCurrentTime1970();
    mg.timeMs = ms;
    if (ms <= 0) return 0;
    int64_t now = ms / 1000, last = dtm.dailyClaimTime;
    if (last == 0 || dtm.dailyDay < 0 || dtm.dailyDay > DAILY_DAYS) {
        dtm.dailyDay = 1;
        dtm.dailyClaimedDay = 0;
        return 1;
    }
    if (dtm.dailyDay == 0) {
        dtm.dailyDay = 1;
    } else {
        int64_t e = now - last;
        if (e >= TWO_DAYS) {
            dtm.dailyDay = 1;
            dtm.dailyClaimedDay = 0;
        } else if (e >= DAY_SECONDS && dtm.dailyClaimedDay == dtm.dailyDay) {
            dtm.dailyDay++;
            if (dtm.dailyDay > DAILY_DAYS) {
                dtm.dailyDay = 1;
                dtm.dailyClaimedDay = 0;
            }
        }
    }
    return dtm.dailyDay != dtm.dailyClaimedDay;
}

void OpenDailyBonus() {
    g.dailyBonusWindow = 1;
    g_dailyListScrollX = g_dailyMoveScrollX = g_dailyMoveX = 0;
    int day = dtm.dailyDay >= 1 && dtm.dailyDay <= DAILY_DAYS ? dtm.dailyDay : 1;
    g_itemMenuPointer = day - 1;
    g_itemIndex = DailyRow(day);
    g_isDailyListCenter = 1;
}

void CloseDailyBonus() { g.dailyBonusWindow = 0; }

int IsDailyBonus() { return g.dailyBonusWindow; }

// ---- KeyDailyBonus: claim gives today's prize, whichever day is viewed; a chest
// day draws from its table and opens the chest.
int KeyDailyBonus() {
    if (!g.dailyBonusWindow || !g_isOpenDailyBonus) return 0;
    int key = swKey, day = dtm.dailyDay;
    if (key == DAILY_CLAIM_KEY) {
        CloseDailyBonus();
        if (day >= 1 && day <= DAILY_DAYS && dtm.dailyClaimedDay < day) {
            int row = DailyRow(day);
            if (GetItemType(row) == ITEM_CHEST) {
                RandItem prize = {};
                GetRandomItem(&prize, GetItemArg(row));
                OpenReward(prize.item, prize.count, 1, GetItemArg(row));
            } else {
                OpenReward(row, 1, 0, 0);
            }
            dtm.dailyClaimedDay = day;
            dtm.dailyClaimTime = (int32_t)(mg.timeMs / 1000);
            Save();
        }
        PlayFXSound(SOUND_KEY, 0);
    } else if (key == DAILY_CLOSE_KEY) {
        CloseDailyBonus();
        PlayFXSound(SOUND_KEY, 0);
    } else if (key >= DAILY_VIEW_KEY && key < DAILY_VIEW_KEY + DAILY_DAYS) {
        g_itemMenuPointer = key - DAILY_VIEW_KEY;
        g_itemIndex = DailyRow(g_itemMenuPointer + 1);
    }
    return 1;
}

void DrawDailyBonus() {
    if (!g.dailyBonusWindow) return;
    Overlay o = BeginOverlay();
    DrawMenuTitle(0, 0, MENU_PAGE_DAILY);
    DrawDailyBonusList();
    if (IsBlindOpen()) DrawItemInfoPanel(g_itemIndex, 1, scrCx - 240, scrHeight - 82);
    DrawPictureButton(scrCx + 126, scrHeight - 67, PLATE_W, PLATE_H, DAILY_CLAIM_KEY, MENU_PIC_PLATE, "OK");
    EndOverlay(o);
    g_isOpenDailyBonus = 1;
}

// ---- DrawDailyBonusList: seven entries, each a button showing its day; today's
// is highlighted, the others darker, claimed days carry the claimed mark.
void DrawDailyBonusList() {
    if (dtm.dailyDay == 0) dtm.dailyDay = 1;
    ScrollInertia(&g_dailyListScrollX, &g_dailyMoveScrollX, &g_dailyMoveX, mTouch.touchPhase == TOUCH_MOVED,
                  (float)(scrWidth / 2 - 1019), &g_isDailyListCenter,
                  (float)(scrWidth / 2 - g_itemMenuPointer * DAILY_PITCH - 239));
    for (int i = 0; i < DAILY_DAYS; i++) {
        int today = i == dtm.dailyDay - 1, viewed = i == g_itemMenuPointer;
        float cx = (float)scrCx + g_dailyListScrollX + (float)(DAILY_PITCH * i);
        float left = cx - DAILY_ENTRY_W / 2;
        MakeMBtn((int)left, DAILY_TOP, DAILY_ENTRY_W, DAILY_ENTRY_H, DAILY_VIEW_KEY + i, nullptr, nullptr);
        if (!today && !viewed) SetImageColor(150);
        if (today) Picture(imgMenu, MENU_TODAY, cx, DAILY_TOP + DAILY_ENTRY_H / 2, 0, 1);
        Picture(imgMenu, viewed ? MENU_DAILY_VIEWED : MENU_DAILY_FRAME, cx, DAILY_TOP + DAILY_ENTRY_H / 2, 0,
                today ? 1 : 0.9f);
        DrawItemIcon(DailyRow(i + 1), (int)cx, DAILY_TOP + 64, 0, 1);
        SetImageColor(0);
        Number(cx, DAILY_TOP + 14, i + 1, DAY_FONT, today ? 1 : kOtherDayScale);
        if (i < dtm.dailyClaimedDay) {
            int alpha = GetAlpha();
            SetAlpha(255 - 222);
            Picture(imgMenu, MENU_CLAIMED, cx, DAILY_TOP + 64, 0, 1);
            SetAlpha(255 - alpha);
        }
    }
}

// ==================================================================== fortune draw
// ---- SelectYes_ValueBonus: 50 gold for one prize of table 3, shown in the chest.
void SelectYes_ValueBonus() {
    if (GetData_TotalGold() < FORTUNE_PRICE) {
        OpenNoFunds();
        return;
    }
    AddData_TotalGold(-FORTUNE_PRICE);
    RandItem prize = {};
    GetRandomItem(&prize, FORTUNE_TABLE);
    OpenReward(prize.item, prize.count, 1, FORTUNE_TABLE);
    Save();
    CloseSelect();
}
