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
enum { SOUND_BUY = 22, SOUND_KEY = 32 };
enum { REWARD_IMAGE_LAYER = 4, REWARD_TEXT_LAYER = 5, VEIL = 128, BUTTON_W = 99, BUTTON_H = 53 };
enum { CANDIDATE_PITCH = 70, DAILY_PITCH = 130, DAILY_ENTRY_W = 100, DAILY_ENTRY_H = 120, DAILY_TOP = 44 };
enum { TWO_DAYS = 2 * DAY_SECONDS };
enum { CLEAR_BANNER_LEFT = 33, CLEAR_BANNER_RIGHT = 34, CLEAR_RAY = 35 };
enum { PLAY_CHEST_FRONT = 124, PLAY_CHEST_BODY = 125 };
enum { MENU_DAILY_FRAME = 8, MENU_TODAY = 35, MENU_BADGE = 107, MENU_DAILY_VIEWED = 196, MENU_CLAIMED = 218 };
// Number fonts: prize counts (small gold on their badges), the day numbers.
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

// ---- The closed chest over its twelve candidates, and the open button.
void DrawChest() {
    int alpha = GetAlpha();
    SetColorRGB(0, 0, 0);
    SetAlpha(128);
    FillRect(0, (float)scrCy + 40, (float)scrWidth, 60);
    SetAlpha(255 - alpha);
    Picture(imgPlay, PLAY_CHEST_BODY, (float)scrCx, (float)scrCy, 0, 1);
    Picture(imgPlay, PLAY_CHEST_FRONT, (float)scrCx, (float)scrCy, 0, 1);
    ScrollInertia(&g_rewardScrollX, &g_rewardMoveScrollX, &g_rewardMoveX, mTouch.gesture == GESTURE_HDRAG,
                  (float)(scrWidth / 2 - 900), &g_isRewardListCenter,
                  (float)(scrWidth / 2 - g_itemMenuPointer * CANDIDATE_PITCH - 130));
    for (int k = 0; k < REWARD_CANDIDATES; k++) {
        int cx = scrCx - 30 + (int)g_rewardScrollX + CANDIDATE_PITCH * k, cy = scrCy + 60;
        DrawItemIcon(g_RandBoxItem[k].item, cx, cy, 1, 0.65f);
        if (g_RandBoxItem[k].count > 1)
            Number((float)cx + 14, (float)cy + 14, g_RandBoxItem[k].count, COUNT_FONT, kCandidateScale);
    }
    DrawTextButton(scrCx - 50, scrHeight - 57, 100, 54, REWARD_OPEN_CHEST_KEY, "Open");
}

// ---- The prize: banner, turning rays, the icon zooming in, its count, the info
// panel and the OK button.
void DrawPrize(int x, int y) {
    Picture(imgClear, CLEAR_BANNER_LEFT, (float)scrCx - 144, 4, 0, 1);
    Picture(imgClear, CLEAR_BANNER_RIGHT, (float)scrCx, 4, 0, 1);
    float px = (float)(x + scrCx - 1), py = (float)(y + 148);
    for (int k = 0; k < 8; k++) Picture(imgClear, CLEAR_RAY, px, py, (float)(45 * k + g_RewardFrame / 2), 1);
    float scale = g_RewardFrame < 4 ? kZoomIn[g_RewardFrame] : 1;
    DrawItemIcon(g_RewardItem, (int)px, (int)py, 0, scale);
    if (GetItemType(g_RewardItem) != ITEM_GOLD) {
        Picture(imgMenu, MENU_BADGE, px + 30, py - 30, 0, 0.7f);
        Number(px + 30, py - 30, g_RewardItemNum, COUNT_FONT, 1);
    }
    DrawItemInfoPanel(g_RewardItem, g_RewardItemNum, x + scrCx - 240, y + scrHeight - 88);
    DrawTextButton(scrCx + 126, scrHeight - 73, BUTTON_W, BUTTON_H, REWARD_CLOSE_KEY, "OK");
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

// ---- KeyReward: OK closes; the open key opens the chest straight onto the prize.
int KeyReward() {
    if (!g.rewardOpen) return 0;
    if (swKey == REWARD_CLOSE_KEY) {
        CloseReward();
        PlayFXSound(SOUND_BUY, 0);
    } else if (swKey == REWARD_OPEN_CHEST_KEY && g_isRewardRandomBox && g_RandomBoxState == CHEST_CLOSED) {
        g_RandomBoxState = CHEST_OPEN;
        g_isRewardRandomBox = 0;
        g_RewardFrame = 0;
        PlayFXSound(SOUND_BUY, 0);
    }
    return 1;
}

void DrawReward(int x, int y) {
    if (!g.rewardOpen) return;
    Overlay o = BeginOverlay();
    if (g_isRewardRandomBox) {
        DrawMenuTitle(0, 0, MENU_PAGE_FORTUNE);
        DrawChest();
    } else {
        DrawPrize(x, y);
        if (g_RewardFrame < INT32_MAX) g_RewardFrame++;
    }
    EndOverlay(o);
    DrawSelect();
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
    DrawTextButton(scrCx + 126, scrHeight - 67, BUTTON_W, BUTTON_H, DAILY_CLAIM_KEY, "OK");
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
        SetColorRGB(today ? 230 : 120, today ? 190 : 96, today ? 90 : 56);
        FillRect(left, DAILY_TOP, DAILY_ENTRY_W, DAILY_ENTRY_H);
        SetColorRGB(viewed ? 74 : 34, viewed ? 58 : 26, viewed ? 36 : 20);
        FillRect(left + 3, DAILY_TOP + 3, DAILY_ENTRY_W - 6, DAILY_ENTRY_H - 6);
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
            SetColorRGB(20, 120, 40);
            FillRect(left + 8, DAILY_TOP + DAILY_ENTRY_H - 22, DAILY_ENTRY_W - 16, 14);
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
