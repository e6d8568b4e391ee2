// troopmenu.cpp - the troops page: hiring and levelling troop kinds, the troop
// slots, the page's keys and drawing, and its level-up dialog.
#include "progression/troopmenu.h"

#include <stdio.h>

#include "actors/tables.h"
#include "actors/unit.h"
#include "battle/hud.h"
#include "graphics/draw.h"
#include "graphics/number.h"
#include "graphics/sound.h"
#include "graphics/text.h"
#include "host/bridge.h"
#include "host/gamestate.h"
#include "host/host.h"
#include "host/touch.h"
#include "progression/champmenu.h"
#include "progression/dialog.h"
#include "progression/progress.h"
#include "resources/motfile.h"
#include "resources/save.h"
#include "resources/strings.h"

uint8_t g_isTroopLevelInfo;
int32_t g_TroopLevelInfoFrame;

namespace {
enum { STAT_ROWS = 4 };
enum { LIST_LEFT = 27, LIST_TOP = 38, LIST_PITCH_X = 53, LIST_PITCH_Y = 62, LIST_GAP = LIST_PITCH_Y - MENU_ICON };
// The info panel (240 x 226): the parchment text field above, the window below.
enum { INFO_RAISED_Y = -124, INFO_W = 240, WINDOW_TOP = 108, WINDOW_H = 112 };
enum { BUY_X = 133, BUY_Y = 48, TEXT_W = 124 };
enum { DIALOG_TEXT_LAYER = 3 };
// Number fonts: spirit costs and stat values, next-level values.
enum { COST_FONT = 4, NEXT_FONT = 8, NUM_CENTRED = 1, NUM_RIGHT = 2 };
enum { SOUND_TROOP_PAID = 103, SOUND_SELECT_TROOP = 120, SOUND_SELECT_HERO = 121, MUSIC_MENU = 2 };
enum { DIM = 110, FADED = 150, TEXT_SIZE = 13, TEAM_PLAYER = 0 };
const float kInk[3] = {78, 63, 30};  // ink on the parchment
const char kLogTag[] = "Troops Up.";

int IsKind(int kind) { return kind >= 0 && kind < TROOP_MENU_KINDS; }
int IsHired(int kind) { return GetTroopLevel(kind) > 0; }

// A kind below the hero kinds waits for the kind four below at the required level.
int IsTroopLock(int kind) {
    return kind < HERO_TROOP_FIRST && GetTroopLevel(kind - TROOP_LIST_COLUMNS) < GetPreTroopLevel(kind);
}

// The name key of the kind's row: drawing it looks it up once.
const char* TroopNameKey(int kind) {
    const HeroRow* r = GetHeroRow(kind);
    return r ? r->name : "";
}

void Picture(const _IMAGE* table, int n, float x, float y) {
    if (n >= 0 && n < IMAGE_TABLE_LEN && table[n].texture) M_CopyImage(x, y, table[n]);
}

void SetInk() { SetFontColorRGB(kInk[0], kInk[1], kInk[2]); }

// ---- BuyTroop: the price at the current level paid, one level more, saved.
void BuyTroop(int kind) {
    AddData_TotalGold(-GetTroopGold(kind));
    LevelUpTroop(kind);
    Save();
    PlayFXSound(SOUND_TROOP_PAID, 0);
}

void LogTroopUp(int kind) {
    char text[64];
    snprintf(text, sizeof text, "[%d]%s", kind, GetTroopName(kind));
    AMC_doPlayLog_NonStatic(0, kind, 0, 0, 0, 0, kLogTag, text);
}

// ---- The dialog's keys: close, or buy one level at rest.
void KeyLevelUpDialog(int kind) {
    if (swKey == TROOP_KEY_CLOSE) {
        CloseTroopLevelUp();
        PlayFXSound(SOUND_MENU_KEY, 0);
    } else if (swKey == TROOP_KEY_BUY) {
        if (!IsKind(kind) || GetTroopLevel(kind) >= GetTroopMaxLevel(kind)) return;
        if (GetData_TotalGold() < GetTroopGold(kind)) {
            OpenNoFunds();
            PlayFXSound(SOUND_MENU_KEY, 0);
        } else if (g_TroopLevelInfoFrame == 0) {
            BuyTroop(kind);
            PlayFXSound(SOUND_MENU_BUY, 0);
            CloseTroopLevelUp();
            LogTroopUp(kind);
        }
    }
}

// ---- Key 12 on the page: the prerequisite alarm, the dialog of a hired kind, or
// the hire of a new one.
void KeyBuy(int kind) {
    if (!IsKind(kind)) return;
    int level = GetTroopLevel(kind);
    if (IsTroopLock(kind)) {
        OpenLockAlarm(GetPreTroopName(kind), GetPreTroopLevel(kind));
        PlayFXSound(SOUND_MENU_KEY, 0);
    } else if (level > 0) {
        if (level >= GetTroopMaxLevel(kind)) return;
        OpenTroopLevelUp();
        PlayFXSound(SOUND_MENU_KEY, 0);
    } else if (GetData_TotalGold() >= GetTroopGold(kind)) {
        BuyTroop(kind);
        PlayFXSound(SOUND_MENU_BUY, 0);
    } else {
        OpenNoFunds();
        PlayFXSound(SOUND_MENU_KEY, 0);
    }
}

// ---- One stat row of a troop, dimmed on request.
void StatRow(int x, int y, int stat, int value, int font, int dim) {
    if (dim) SetImageColor(FADED);
    DrawStatRow(x, y, stat, MENU_PIC_STAT_LIFE + stat, value, font);
    SetImageColor(0);
}
}  // namespace

// ==================================================================== troop rules
void LevelUpTroop(int kind) { AddData_TroopLevel(kind, 1); }

int GetTroopState(int kind, int stat, int level) {
    switch (stat) {
    case TROOP_STAT_LIFE: return Trunc(GetHeroMaxHP(kind, level));
    case TROOP_STAT_ATTACK: return Trunc(GetHeroAtt(kind, level));
    case TROOP_STAT_RANGE: return Trunc(GetHeroRange(kind));
    case TROOP_STAT_SPEED: return Trunc(GetHeroSpd(kind, level));
    default: return 0;
    }
}

void OpenTroopLevelUp() { OpenMenuSlide(&g_TroopLevelInfoFrame, &g_isTroopLevelInfo); }
void CloseTroopLevelUp() { CloseMenuSlide(&g_TroopLevelInfoFrame, &g_isTroopLevelInfo); }

// ==================================================================== keys
// ---- KeyTroopsMenu: with the level-up dialog open only its keys count; otherwise
// buying, the info switch, the page and battle keys, the slots and the list.
void KeyTroopsMenu() {
    int key = swKey, kind = g.selectTroop;
    if (g_isTroopLevelInfo) {
        KeyLevelUpDialog(kind);
        return;
    }
    if (key == TROOP_KEY_BUY) {
        KeyBuy(kind);
    } else if (key == TROOP_KEY_INFO) {
        g.infoSwitch = !g.infoSwitch;
        PlayFXSound(SOUND_MENU_KEY, 0);
    } else if (key == TROOP_KEY_BACK) {
        g.menuTab = MENU_PAGE_SKILL;
        g_MenuScrollFrame = -MENU_SLIDE_FRAMES;
        g.infoSwitch = 0;
        InitPreviewSkill();
        PlayFXSound(SOUND_MENU_PAGE, 0);
    } else if (key == TROOP_KEY_START) {
        g.stateStep = CHAMPMENU_LEAVE_BATTLE;
        PlayFXSound(SOUND_MENU_START, 0);
    } else if (key >= TROOP_KEY_SLOT && key < TROOP_KEY_SLOT + TROOP_SLOTS_USED) {
        int slot = key - TROOP_KEY_SLOT;
        if (GetTroopSlot(slot) >= 0) DelTroopSlot(slot);
        else if (IsKind(kind) && IsHired(kind)) InsertTroopSlot(kind);
        PlayFXSound(SOUND_MENU_KEY, 0);
    } else if (key >= TROOP_KEY_LIST && key < TROOP_KEY_LIST + TROOP_MENU_KINDS) {
        int pressed = key - TROOP_KEY_LIST;
        if (pressed == kind) {
            if (!IsHired(kind)) return;
            InsertTroopSlot(kind);
            PlayFXSound(SOUND_MENU_KEY, 0);
            return;
        }
        g.selectTroop = pressed;
        InitPreviewSkill();
        if (mTouch.touchPhase == TOUCH_ENDED)
            PlayFXSound(pressed < HERO_TROOP_FIRST ? SOUND_SELECT_TROOP : SOUND_SELECT_HERO, 0);
    }
}

// ==================================================================== page
void PlayTroopsMenu(int x) {
    int lookAt = mg.lookAt;
    SetLookAt(1);
    DrawTroopMenu(x);
    DrawTroopLevelUp();
    SetLookAt(lookAt);
    PlayBGM(MUSIC_MENU);
}

// ---- DrawTroopMenu: x is the page's offset (0 at rest); on a wider screen the
// page's 480 points stand in the middle.
void DrawTroopMenu(int x) {
    int left = x + scrCx - MENU_PAGE_W / 2;
    DrawTroopInfo(left + MENU_INFO_X, g.infoSwitch ? (int)INFO_RAISED_Y : (int)MENU_INFO_Y, g.selectTroop);
    DrawTroopsList(left + MENU_LIST_X, MENU_LIST_Y);
    DrawMenuTitle(x, 0, MENU_PAGE_TROOPS);
    DrawMenuTail(left, scrHeight - MENU_TAIL_RISE);
    int sx = left + MENU_SLOT_LEFT, sy = scrHeight - MENU_SLOT_RISE;
    DrawTroopSlot(sx, sy, 1);
    DrawTroopSlotCancel(sx, sy);
}

// ---- DrawTroopInfo: the panel at (x, y); a touch on its window raises or lowers
// it (key 13). Name and description wait while a page slides.
void DrawTroopInfo(int x, int y, int kind) {
    M_CopyImage((float)x, (float)y, imgMenu[MENU_PIC_INFO_PANEL]);
    MakeMBtn(x, y + WINDOW_TOP, INFO_W, WINDOW_H, TROOP_KEY_INFO, nullptr, nullptr);
    if (!IsKind(kind)) return;
    int level = GetTroopLevel(kind);
    if (Unit* u = MakeUnit(TEAM_PLAYER, kind, 0, 0, 1, 1, 0)) {
        DrawUnitStand(u, x + 60, y + 206, 1);
        FreeUnit(u);
    }
    Picture(imgMenu, MENU_PIC_STAT_PANEL, (float)(x + 110), (float)(y + 128));
    DrawTroopState(x + 110, y + 128, kind, level < 1 ? 1 : level);
    if (g_MenuScrollFrame == 0) {
        SetInk();
        DrawStr((float)(x + INFO_W / 2), (float)(y + 20), TroopNameKey(kind), 1);
        DrawTextView((float)(x + 8), (float)(y + 36), TEXT_W, 66, GetHeroString(kind), TEXT_SIZE, 0);
    }
    int bx = x + BUY_X, by = y + BUY_Y;
    if (level >= GetTroopMaxLevel(kind)) DrawLevelLimitButton(bx, by);
    else DrawPriceButton(bx, by, level > 0 ? MENU_PIC_LEVEL_UP : MENU_PIC_LEARN, GetTroopGold(kind), IsTroopLock(kind));
}

// ---- DrawTroopsList: four kinds a row. Kinds that ask a level of the kind four
// places higher show the link between them; an unhired kind is dimmed under its
// lock or purchase mark.
void DrawTroopsList(int x, int y) {
    M_CopyImage((float)(x + 20), (float)(y + 26), imgMenu[MENU_PIC_GRID_PANEL]);
    for (int i = 0; i < TROOP_MENU_KINDS; i++) {
        int ex = x + LIST_LEFT + (i % TROOP_LIST_COLUMNS) * LIST_PITCH_X;
        int ey = y + LIST_TOP + (i / TROOP_LIST_COLUMNS) * LIST_PITCH_Y;
        float cx = (float)(ex + MENU_ICON / 2), cy = (float)(ey + MENU_ICON / 2);
        int level = GetTroopLevel(i), need = GetPreTroopLevel(i), selected = i == g.selectTroop;
        MakeMBtn(ex, ey, MENU_ICON, MENU_ICON, TROOP_KEY_LIST + i, nullptr, nullptr);
        if (need > 0) DrawPrereqLink((int)cx, ey - LIST_GAP / 2, GetTroopLevel(i - TROOP_LIST_COLUMNS) >= need);
        Picture(imgMenu, MENU_PIC_SLOT, (float)ex, (float)ey);
        if (level <= 0) SetImageColor(DIM);
        Picture(imgMenuIcon2, i, cx, cy);
        SetImageColor(0);
        DrawNum(ex + MENU_ICON - 3, ey + MENU_ICON - 11, GetTroopUseMP(i), COST_FONT, NUM_RIGHT);
        if (selected) Picture(imgMenu, MENU_PIC_SELECTED, cx, cy);
        if (level <= 0) Picture(imgMenu, IsTroopLock(i) ? MENU_PIC_LOCK : MENU_PIC_PURCHASE, cx, cy);
        DrawLevelBadge((int)cx, ey + MENU_ICON + (selected && level > 0 ? 4 : 0), level);
    }
}

// ---- DrawTroopState: life, attack, range and speed at a level, rows 14 apart
// from (x, y), the stats panel's corner.
void DrawTroopState(int x, int y, int kind, int level) {
    for (int stat = 0; stat < STAT_ROWS; stat++) StatRow(x, y, stat, GetTroopState(kind, stat, level), COST_FONT, 0);
}

// ---- DrawTroopNextState: the rows at `level` (the next one): life and attack in
// the next-level font, range and speed, which no level changes, dimmed.
void DrawTroopNextState(int x, int y, int kind, int level) {
    for (int stat = 0; stat < STAT_ROWS; stat++) {
        int grows = stat == TROOP_STAT_LIFE || stat == TROOP_STAT_ATTACK;
        StatRow(x, y, stat, GetTroopState(kind, stat, level), grows ? NEXT_FONT : COST_FONT, !grows);
    }
}

// ---- DrawTroopSlot: the battle draws its own slots; in the menu an empty slot
// blinks while the selected kind is hired and not yet slotted.
void DrawTroopSlot(int x, int y, int menuMode) {
    if (!menuMode) {
        DrawBattleTroopSlot(x, y - 7);  // the battle's row takes its bar's top, 7 above the slots
        return;
    }
    int kind = g.selectTroop;
    int hint = IsKind(kind) && IsHired(kind) && !IsTroopSlot(kind);
    for (int i = 0; i < TROOP_SLOTS_USED; i++) {
        int slotted = GetTroopSlot(i);
        DrawMenuSlot(x + HUD_SLOT_PITCH * i, y, TROOP_KEY_SLOT + i, imgMenuIcon2, slotted,
                     slotted >= 0 ? GetTroopUseMP(slotted) : 0, hint);
    }
}

void DrawTroopSlotCancel(int x, int y) {
    for (int i = 0; i < TROOP_SLOTS_USED; i++)
        if (GetTroopSlot(i) >= 0) DrawMenuSlotCancel(x + HUD_SLOT_PITCH * i, y);
}

// ==================================================================== level-up dialog
// ---- DrawTroopLevelUp: the panel sliding in or out on image layer 2; on its
// parchment the level now and its stats beside the next level's, an arrow between;
// the buy button only at rest.
void DrawTroopLevelUp() {
    if (!g_isTroopLevelInfo) return;
    int kind = g.selectTroop;
    int atRest = g_TroopLevelInfoFrame == 0;
    int dx = StepMenuSlide(&g_TroopLevelInfoFrame, &g_isTroopLevelInfo);
    int layer = M_GetImageLayer(), textLayer = g_TextLayer;
    SetTextLayer(DIALOG_TEXT_LAYER);
    int px, py;
    DrawLevelUpFrame(dx, TroopNameKey(kind), &px, &py);
    int level = GetTroopLevel(kind);
    // Two columns on the parchment (px + 27 .. px + 227), the arrow between them.
    DrawLevelBadge(px + 77, py + 56, level);
    DrawLevelBadge(px + 177, py + 56, level + 1);
    DrawTroopState(px + 42, py + 72, kind, level < 1 ? 1 : level);
    Picture(imgMenu, MENU_PIC_ARROW, (float)(px + 127), (float)(py + 100));
    DrawTroopNextState(px + 142, py + 72, kind, level + 1);
    if (atRest) DrawPriceButton(px + 78, py + 168, MENU_PIC_LEVEL_UP, GetTroopGold(kind), 0);
    M_SetImageLayer(layer);
    SetTextLayer(textLayer);
}
