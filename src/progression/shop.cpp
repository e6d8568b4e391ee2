// shop.cpp - the shop overlay (list, info, buy and use) and the three item slots.
#include "progression/shop.h"

#include "battle/item.h"
#include "battle/stage.h"
#include "graphics/draw.h"
#include "graphics/number.h"
#include "graphics/sound.h"
#include "graphics/text.h"
#include "host/gamestate.h"
#include "host/host.h"
#include "host/touch.h"
#include "progression/dialog.h"
#include "progression/progress.h"
#include "progression/reward.h"
#include "progression/tutorial.h"
#include "resources/motfile.h"
#include "resources/strings.h"
#include "resources/save.h"
#include "world/camera.h"

int32_t g_ShopList;
int32_t g_ShopSelect;
float g_itemListScrollX, g_itemListMoveScrollX, g_itemListMoveX;
uint8_t g_isItemListCenter;

namespace {
enum { SOUND_BUY = 22, SOUND_KEY = 32 };
enum { SHOP_IMAGE_LAYER = 2, SHOP_TEXT_LAYER = 3, SHOP_VEIL = 128 };
// An entry's picture and button, 100 x 174: the icon 70 down, the count badge at
// the top right, the price 130 down, where the info panel does not cover it.
enum { ENTRY_W = 100, ENTRY_H = 174, ENTRY_TOP = 40, LIST_LEFT = 189, ICON_DOWN = 70, PRICE_DOWN = 130 };
enum { BADGE_RIGHT = 34, BADGE_DOWN = 14, COIN_LEFT = 24, PRICE_RIGHT = 6 };
enum { TAB_W = 48, TAB_H = 30, TAB_TOP = 3, TAB_LEFT = 304, TAB_PITCH = 52, TAB_MARK_DOWN = 10 };
enum { TAIL_RISE = 36 };  // the bottom bar's top above the bottom
// The shop's slot frame stands at (screen centre x - 186, screen height - 54), its
// 40-point slots 41 apart from (8, 7) inside; the battle's 44-point slots 54 apart
// down the left edge from (4, 66).
enum { SHOP_SLOTS_LEFT = 186, SHOP_SLOTS_RISE = 54, SHOP_SLOT = 40, SHOP_SLOT_PITCH = 41, SHOP_SLOT_X = 8,
       SHOP_SLOT_Y = 7 };
enum { BATTLE_SLOT = 44, BATTLE_SLOT_X = 4, BATTLE_SLOT_Y = 66, BATTLE_SLOT_PITCH = 54 };
enum { IMG_MENU_DISABLED = 119, IMG_MENU_SLOT_FRAME = 168 };
// Battle slots: wells at half opacity, icons and counts at 62 %; the hint blinks
// every 8 frames, the arrow bobs over 5.
enum { BATTLE_WELL_ALPHA = 128, BATTLE_ICON_ALPHA = 158, DARKER = 150, HINT_BLINK = 8, BOB = 5, ARROW_GAP = 2 };
// Number fonts: prices (drawn at 65 %), owned counts.
enum { PRICE_FONT = 5, COUNT_FONT = 6, NUM_CENTRED = 1 };
const float kPriceScale = 0.65f, kCoinScale = 0.5f, kTabMarkScale = 0.4f;
const char kLocked[] = "Can be used from stage %d";
const char* const kTabName[SHOP_TABS] = {"All", "Potions", "Troops"};
// First row and entry count of each tab's list.
const int kTabFirst[SHOP_TABS] = {1, 1, 11};
const int kTabCount[SHOP_TABS] = {17, 10, 8};

int SelectedRow() { return GetShopListRow(g_ShopList, g_ShopSelect); }

void PictureAt(int n, float x, float y, float scale) {
    if (n > 0 && n < IMAGE_TABLE_LEN && imgMenu[n].texture) M_CopyImageEx(x, y, imgMenu[n], 0, 0, scale, scale);
}

// A number of `font` centred on (x, y) at `scale`.
void Number(float x, float y, int value, int font, float scale) {
    DrawNumEx((int)x, (int)(y - imgNum[numFont[font]].h * scale / 2), value, font, NUM_CENTRED, scale);
}

// Where slot i stands: the shop's row inside its frame at (x, y), or the battle's
// column at the left edge.
void SlotPlace(int i, int shopMode, int x, int y, int* sx, int* sy, int* size) {
    *size = shopMode ? (int)SHOP_SLOT : (int)BATTLE_SLOT;
    *sx = shopMode ? x + SHOP_SLOT_X + SHOP_SLOT_PITCH * i : (int)BATTLE_SLOT_X;
    *sy = shopMode ? y + SHOP_SLOT_Y : BATTLE_SLOT_Y + BATTLE_SLOT_PITCH * i;
}

// A menu picture from its top left stretched over a size x size square.
void Well(int n, int x, int y, int size) {
    const _IMAGE& img = imgMenu[n];
    if (img.w > 0 && img.h > 0)
        M_CopyImageEx((float)x, (float)y, img, 0, 0, (float)size / (float)img.w, (float)size / (float)img.h);
}

// A re-centre puts the selected entry mid-screen; the list follows a moving touch.
void ScrollList(int n) {
    ScrollInertia(&g_itemListScrollX, &g_itemListMoveScrollX, &g_itemListMoveX, mTouch.touchPhase == TOUCH_MOVED,
                  (float)(scrWidth / 2 - n * SHOP_ENTRY_PITCH - 109), &g_isItemListCenter,
                  (float)(scrWidth / 2 - g_ShopSelect * SHOP_ENTRY_PITCH - 239));
}

// The Use (in battle) and Buy buttons of the selected row, or the stage that
// unlocks a locked row.
void DrawRowButtons(int row) {
    int y = scrHeight - 123, useX = scrCx + 20, buyX = useX + 106;
    if (row < 0) return;
    if (IsLockItem(row)) {
        char text[48];
        FormatLocal(text, (int)sizeof text, kLocked, GetLockItemStage(row));
        SetFontColorRGB(255, 128, 64);
        DrawText((float)useX, (float)y - 22, 2 * PLATE_W + 7, 20, text, 14, 2);
        PictureAt(IMG_MENU_DISABLED, (float)buyX, (float)y, 1);
        return;
    }
    if (g.gameState == GS_PLAY) {
        if (CanUseItem(row)) DrawPictureButton(useX, y, PLATE_W, PLATE_H, SHOP_USE_KEY, MENU_PIC_PLATE, "Use");
        else PictureAt(IMG_MENU_DISABLED, (float)useX, (float)y, 1);
    }
    DrawPictureButton(buyX, y, PLATE_W, PLATE_H, SHOP_BUY_KEY, MENU_PIC_PLATE, "Buy");
}

// The tabs, the current one marked by the small pointer under it (bobbing under
// "Troops").
void DrawTabs(int x) {
    for (int t = 0; t < SHOP_TABS; t++) {
        int tx = x + TAB_LEFT + TAB_PITCH * t;
        DrawPictureButton(tx, TAB_TOP, TAB_W, TAB_H, SHOP_TAB_KEY + t, MENU_PIC_TAB, kTabName[t]);
        if (t != g_ShopList) continue;
        int bob = t == SHOP_TABS - 1 ? swFrame % BOB : 0;
        PictureAt(MENU_PIC_POINTER, (float)(tx + TAB_W / 2), (float)(TAB_TOP + TAB_H + TAB_MARK_DOWN - bob), kTabMarkScale);
    }
}
}  // namespace

// ==================================================================== shop state
void OpenShopMenu() {
    stBattle.storeOpen = 1;
    g_ShopList = 0;
    g_ShopSelect = 0;
    g_isItemListCenter = 1;
}

void CloseStoreMenu() {
    stBattle.storeOpen = 0;
    g_ShopList = 0;
    SetCamLock(0);
}

int GetShopListCount(int tab) { return tab >= 0 && tab < SHOP_TABS ? kTabCount[tab] : 0; }

int GetShopListRow(int tab, int entry) {
    if (entry < 0 || entry >= GetShopListCount(tab)) return -1;
    return kTabFirst[tab] + entry;
}

// ==================================================================== keys
// ---- KeyStoreMenu: every key goes to the shop while it is open; the dialog and
// the reward window come first.
int KeyStoreMenu() {
    if (!stBattle.storeOpen) return 0;
    if (KeySelect() || KeyReward()) return 1;
    int key = swKey, row = SelectedRow();
    if (key == SHOP_CLOSE_KEY) {
        CloseStoreMenu();
        PlayFXSound(SOUND_KEY, 0);
    } else if (key == SHOP_BUY_KEY) {
        if (row < 0 || IsLockItem(row)) return 1;
        if (CanBuyItem(row)) {
            BuyItem(row);
            if (!IsTutorial()) Save();
            PlayFXSound(SOUND_BUY, 0);
        } else {
            OpenNoFunds();
            PlayFXSound(SOUND_KEY, 0);
        }
    } else if (key == SHOP_USE_KEY) {
        if (g.gameState != GS_PLAY || row < 0 || !CanUseItem(row)) return 1;
        UseItem(row);
        stBattle.towerBarOpen = 0;
        CloseStoreMenu();
        PlayFXSound(SOUND_BUY, 0);
    } else if (key >= SHOP_TAB_KEY && key < SHOP_TAB_KEY + SHOP_TABS) {
        g_ShopList = key - SHOP_TAB_KEY;
        g_ShopSelect = 0;
        g_isItemListCenter = 1;
        PlayFXSound(SOUND_KEY, 0);
    } else if (key >= ITEM_SLOT_KEY && key < ITEM_SLOT_KEY + ITEM_SLOTS_USED) {
        int slot = key - ITEM_SLOT_KEY;
        if (GetData_ItemSlot(slot) > 0) DelItemSlot(slot);
        else if (row >= 0 && GetData_ItemInven(row) > 0) InsertItemSlot(slot, row);
        PlayFXSound(SOUND_KEY, 0);
    } else if (key >= SHOP_LIST_KEY && key < SHOP_LIST_KEY + ITEM_ICON_ROWS) {
        int entry = key - SHOP_LIST_KEY, entryRow = GetShopListRow(g_ShopList, entry);
        if (entryRow < 0) return 1;
        if (entry != g_ShopSelect) g_ShopSelect = entry;
        else if (GetData_ItemInven(entryRow) > 0) InsertItemSlotBlank(entryRow);
        PlayFXSound(SOUND_KEY, 0);
    }
    return 1;
}

// ==================================================================== drawing
// ---- DrawStoreMenu: over a darkened screen the tab's list, the selected row's
// info and buttons, the item slots and the tabs; the hosting screen's buttons
// are dropped.
void DrawStoreMenu(int x, int y) {
    SetCamLock(1);
    InitMBtn();
    int imageLayer = M_GetImageLayer(), textLayer = g_TextLayer;
    M_SetImageLayer(SHOP_IMAGE_LAYER);
    SetTextLayer(SHOP_TEXT_LAYER);
    SetLookAt(1);
    ClearFrame(SHOP_VEIL);
    DrawMenuTitle(x, y, MENU_PAGE_SHOP);
    DrawMenuTail(scrCx - 240, y + scrHeight - TAIL_RISE);

    DrawStoreList(g_ShopList, x);
    int row = SelectedRow();
    DrawItemInfoPanel(row, 1, x + scrCx - 240, y + scrHeight - 138);
    DrawItemSlot(scrCx - SHOP_SLOTS_LEFT, scrHeight - SHOP_SLOTS_RISE, 1);
    DrawRowButtons(row);
    DrawTabs(x);
    if (g.gameState != GS_HEROMENU) DrawSelect();
    M_SetImageLayer(imageLayer);
    SetTextLayer(textLayer);
}

// ---- DrawStoreList: entry i, 130 points from the next, a button of key 64 + i on
// its frame (lit when selected, the others darker) with the item (a troop call
// shows the troop), the owned count and the price beside the coin.
void DrawStoreList(int tab, int x) {
    int n = GetShopListCount(tab);
    ScrollList(n);
    for (int i = 0; i < n; i++) {
        int row = GetShopListRow(tab, i);
        int ex = x + LIST_LEFT + (int)g_itemListScrollX + SHOP_ENTRY_PITCH * i;
        if (ex + ENTRY_W < 0 || ex > scrWidth) continue;
        int selected = i == g_ShopSelect;
        if (!selected) SetImageColor(DARKER);
        DrawPictureButton(ex, ENTRY_TOP, ENTRY_W, ENTRY_H, SHOP_LIST_KEY + i,
                          selected ? MENU_PIC_ENTRY_LIT : MENU_PIC_ENTRY, nullptr);
        int cx = ex + ENTRY_W / 2;
        DrawItemIcon(row, cx, ENTRY_TOP + ICON_DOWN, 0, 1);
        SetImageColor(0);
        DrawCountBadge(cx + BADGE_RIGHT, ENTRY_TOP + BADGE_DOWN, GetData_ItemInven(row));
        PictureAt(MENU_PIC_COIN, (float)(cx - COIN_LEFT), ENTRY_TOP + PRICE_DOWN, kCoinScale);
        Number((float)(cx + PRICE_RIGHT), ENTRY_TOP + PRICE_DOWN, GetItemGold(row), PRICE_FONT, kPriceScale);
    }
}

// ==================================================================== item slots
int IsItemSlot(int row) {
    for (int i = 0; i < ITEM_SLOTS_USED; i++)
        if (GetData_ItemSlot(i) == row + 1) return 1;
    return 0;
}

int GetEmptyItemSlot() {
    for (int i = 0; i < ITEM_SLOTS_USED; i++)
        if (GetData_ItemSlot(i) == 0) return i;
    return -1;
}

void InsertItemSlot(int slot, int row) {
    if (slot < 0 || slot >= ITEM_SLOTS_USED) return;
    for (int i = 0; i < ITEM_SLOTS_USED; i++)
        if (GetData_ItemSlot(i) == row + 1) DelItemSlot(i);
    SetData_ItemSlot(slot, row + 1);
}

int InsertItemSlotBlank(int row) {
    if (IsItemSlot(row)) return 1;
    int slot = GetEmptyItemSlot();
    if (slot < 0) return 0;
    InsertItemSlot(slot, row);
    return 1;
}

void DelItemSlot(int slot) { SetData_ItemSlot(slot, 0); }

int UseItemSlot(int slot) {
    if (slot < 0 || slot >= ITEM_SLOTS_USED) return 0;
    int row = GetData_ItemSlot(slot) - 1;
    if (row < 0 || !CanUseItem(row)) return 0;
    UseItem(row);
    if (GetData_ItemInven(row) < 1) DelItemSlot(slot);
    return 1;
}

// ---- DrawItemSlot: a slot whose row has no piece left (or is no item row) is
// emptied first. Shop mode: the slot frame at (x, y) with three 40-point wells and
// a blinking hint on the empty ones while the selected row could go there. Battle
// mode: three 44-point wells down the left edge at half opacity, the icons and
// counts at 62 %.
void DrawItemSlot(int x, int y, int shopMode) {
    for (int i = 0; i < ITEM_SLOTS_USED; i++) {
        int row = GetData_ItemSlot(i) - 1;
        if (GetData_ItemSlot(i) != 0 && (row < 0 || row >= ITEM_ROWS || GetData_ItemInven(row) < 1))
            DelItemSlot(i);
    }
    int selected = SelectedRow();
    int hint = shopMode && selected >= 0 && GetData_ItemInven(selected) > 0 && !IsItemSlot(selected);
    if (shopMode) PictureAt(IMG_MENU_SLOT_FRAME, (float)x, (float)y, 1);
    int alpha = GetAlpha();
    for (int i = 0; i < ITEM_SLOTS_USED; i++) {
        int sx, sy, size;
        SlotPlace(i, shopMode, x, y, &sx, &sy, &size);
        int row = GetData_ItemSlot(i) - 1;
        MakeMBtn(sx, sy, size, size, ITEM_SLOT_KEY + i, nullptr, nullptr);
        if (!shopMode) SetAlpha(255 - BATTLE_WELL_ALPHA);
        Well(MENU_PIC_SLOT, sx, sy, size);
        if (row < 0 && hint && swFrame % HINT_BLINK < HINT_BLINK / 2) Well(MENU_PIC_SLOT_HINT, sx, sy, size);
        if (!shopMode) SetAlpha(255 - BATTLE_ICON_ALPHA);
        if (row >= 0) {
            DrawItemIcon(row, sx + size / 2, sy + size / 2, 1, shopMode ? 0.8f : 1);
            Number((float)(sx + size - 8), (float)(sy + size - 8), GetData_ItemInven(row), COUNT_FONT, 1);
        }
        SetAlpha(255 - alpha);
    }
}

// ---- DrawItemSlotArrow: the pointer's tip (it points down) just above the shop's
// slot, or turned to point left just right of the battle's slot, bobbing towards it.
void DrawItemSlotArrow(int slot, int mode) {
    if (slot < 0 || slot >= ITEM_SLOTS_USED) return;
    int sx, sy, size;
    SlotPlace(slot, mode, scrCx - SHOP_SLOTS_LEFT, scrHeight - SHOP_SLOTS_RISE, &sx, &sy, &size);
    int bob = swFrame % BOB;
    const _IMAGE& img = imgMenu[MENU_PIC_POINTER];
    if (mode) M_CopyImageEx((float)(sx + size / 2), (float)(sy - ARROW_GAP - bob), img, 0, 0, 1, 1);
    else M_CopyImageEx((float)(sx + size + ARROW_GAP + bob), (float)(sy + size / 2), img, 0, -90, 1, 1);
}
