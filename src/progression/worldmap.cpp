// worldmap.cpp - the world map: scroll, stage spots, the bottom bar, the enemy
// panel, the fortune chest and the gifts.
#include "progression/worldmap.h"

#include <math.h>
#include <stdio.h>

#include "actors/behaviour.h"
#include "actors/motion.h"
#include "actors/tables.h"
#include "actors/unit.h"
#include "battle/stage.h"
#include "graphics/draw.h"
#include "graphics/sound.h"
#include "graphics/text.h"
#include "host/bridge.h"
#include "host/gamestate.h"
#include "host/host.h"
#include "host/touch.h"
#include "progression/champmenu.h"
#include "progression/dialog.h"
#include "progression/progress.h"
#include "progression/reward.h"
#include "progression/shop.h"
#include "progression/tutorial.h"
#include "resources/motfile.h"
#include "resources/save.h"
#include "resources/strings.h"
#include "world/camera.h"

float g_worldMapScollX, g_worldMapScollY;
float g_worldMapMoveScrollX, g_worldMapMoveScrollY;
float g_worldMapMoveX, g_worldMapMoveY;
int32_t g_SelectStageFrame;
uint8_t g_isSelectEnemySlot;
int32_t g_SelectEnemySlot;
int32_t g_SelectEnemySlotFrame;
Unit* pPreUnit;
int32_t sortEnemy[WORLDMAP_ENEMY_LIST];

namespace {
enum { MAP_WORLD = 1, TILES = 8, TILE_W = 255, TILE_H = 160, MAP_TOP_REST = 17 };
enum { SPOT_W = 38, SPOT_H = 32, CHEST_W = 52, CHEST_H = 84, ARROW_W = 45, ARROW_H = 76,
       SHOP_W = 55, SHOP_H = 54, ICON_SIZE = 30, TAIL_H = 44, PANEL_CLOSE_SIZE = 48 };
enum { PIC_CHAMPION_MARK = 2, PIC_ATTACK_MARK = 3, PIC_SPOT = 13, PIC_FLAG = 14, PIC_LOCKED = 16,
       PIC_CLEARED = 152, PIC_GLOW_FRONT = 155,
       PIC_GLOW_BACK = 156, PIC_PANEL_TEXT = 158, PIC_SHOP = 165, PIC_CHEST = 127, PIC_HALO = 128 };
enum { SOUND_KEY = 32, SOUND_SELECT = 615, SOUND_START = 618 };
enum { ENEMY_TEAM = 1, PANEL_IMAGE_LAYER = 40, PANEL_TEXT_LAYER = 41 };
enum { SCROLL_KEY_STEP = 60 };

int g_preUnitKind = -1;          // the kind pPreUnit was made for

// ==================================================================== helpers
int StageValue(int stage) { return GetData_StageClearStar(MAP_WORLD, stage); }

int SelectedStage() { return g.selectStage; }

// Stage 31 is the endless mode whatever its record says; a record of no known type
// is drawn as a defense.
int SpotBattleType(int stage) {
    if (stage == WORLDMAP_ENDLESS_STAGE) return BATTLE_INFINITY;
    int type = GetStageBattleType(stage);
    return type >= BATTLE_DEFENSE && type <= BATTLE_INFINITY ? type : BATTLE_DEFENSE;
}

float ScrollMin() { return (float)(scrWidth - WORLDMAP_W); }

float ClampScroll(float x) {
    if (x < ScrollMin()) x = ScrollMin();
    if (x > 0) x = 0;
    return x;
}

// A triangle wave 0..3..0 for the bobbing pictures.
int Bob() {
    int t = swFrame % 6;
    return t <= 3 ? t : 6 - t;
}

int IsEnemyKindShown(int kind) { return kind >= 0 && kind < WORLDMAP_ENEMY_KINDS && GetEnemyRow(kind); }

// The last gift of the bridge's list, or -1 when none waits.
int WaitingGift() {
    int last = M_Gift_GetLast();
    return last >= 0 && last < GIFT_COUNT && g_Gift[last].id > 0 ? last : -1;
}

// ---- PayGift: the last gift's gold into the gold once, the gift acknowledged and
// removed, the game saved. A negative amount takes nothing away; the gold's own
// limit holds the sum.
void PayGift(int gift) {
    if (g_Gift[gift].amount > 0) AddData_TotalGold(g_Gift[gift].amount);
    M_Gift_RemoveLast();
    Save();
}

void StartSelectedStage() {
    if (!IsWorldMapStageOpen(SelectedStage())) return;
    g.stateStep = WORLDMAP_LEAVE_START;
    dtm.stageIndex = SelectedStage();
    PlayFXSound(SOUND_START, 0);
}

void OpenEnemyPanel(int entry) {
    g_isSelectEnemySlot = 1;
    g_SelectEnemySlot = entry;
    g_SelectEnemySlotFrame = -2;
}

// ---- One stage's spot pictures: glow behind, the state's pictures, glow in front.
void DrawStageSpot(int stage, float sx, float sy) {
    int selected = stage == SelectedStage();
    if (selected) {
        SetImageAlpha(1);
        M_CopyImageDir(sx, sy, imgMenu[PIC_GLOW_BACK], (swFrame / 2) % 2);
        SetImageAlpha(0);
    }
    int value = StageValue(stage), type = SpotBattleType(stage);
    if (value > 1) {
        M_CopyImage(sx, sy, imgMenu[PIC_CLEARED + type]);
    } else {
        if (value < 1) M_CopyImage(sx, sy, imgMenu[PIC_LOCKED]);
        if (type == BATTLE_CHAMPION) M_CopyImage(sx, sy - (float)Bob(), imgMenu[PIC_CHAMPION_MARK]);
        if (type == BATTLE_ATTACK) M_CopyImage(sx, sy, imgMenu[PIC_ATTACK_MARK]);
        if (value == 1) {
            float flagY = type == BATTLE_CHAMPION ? sy - 25 : type == BATTLE_ATTACK ? sy - 45 : sy + 6;
            M_CopyImage(sx, flagY - (float)Bob(), imgMenu[PIC_FLAG]);
        }
    }
    if (selected) M_CopyImage(sx, sy, imgMenu[PIC_GLOW_FRONT]);
}

// ---- The fortune chest: its button, the turning halo, the chest (larger while held).
void DrawFortuneChest(float scrollX, float mapTop) {
    MakeMBtn((int)scrollX + 92, (int)mapTop + 42, CHEST_W, CHEST_H, WORLDMAP_FORTUNE_KEY, nullptr, nullptr);
    float x = scrollX + 126, y = mapTop + 79;
    M_CopyImageEx(x, y, imgPlay[PIC_HALO], 0, (float)((swFrame / 2) % 360), 1, 1);
    float s = ClickMBtnKey == WORLDMAP_FORTUNE_KEY ? 1.2f : 1.0f;
    M_CopyImageEx(x, y, imgPlay[PIC_CHEST], 0, 0, s, s);
}

// A scroll arrow at 62 % opacity: a dark plate with its sign.
void DrawScrollArrow(int x, int y, int key, const char* sign) {
    MakeMBtn(x, y, ARROW_W, ARROW_H, key, nullptr, nullptr);
    SetAlpha(97);
    SetColorRGB(34, 26, 20);
    FillRect((float)x, (float)y, ARROW_W, ARROW_H);
    SetAlpha(0);
    SetFontColorRGB(240, 226, 190);
    DrawStr((float)x + ARROW_W / 2, (float)y + ARROW_H / 2, sign, 1);
}

// ---- The enemy panel's place: sliding down while opening, up while closing.
void DrawEnemyPanel() {
    if (!g_isSelectEnemySlot) return;
    int c = g_SelectEnemySlotFrame;
    int y = c < 0 ? 96 * c + 136 : c > 0 ? 96 * c - 248 : 40;
    int entry = g_SelectEnemySlot >= 0 && g_SelectEnemySlot < WORLDMAP_ENEMY_LIST ? g_SelectEnemySlot : 0;
    DrawEnemyInfo(scrCx - 128, y, sortEnemy[entry]);
    if (c < 0) {
        g_SelectEnemySlotFrame++;
    } else if (c > 0 && --g_SelectEnemySlotFrame == 0) {
        g_isSelectEnemySlot = 0;
    }
}

// The panel's enemy: a unit of the kind, made again when the kind changes.
Unit* PreviewUnit(int kind) {
    if (pPreUnit && pPreUnit->active && g_preUnitKind == kind) return pPreUnit;
    FreeWorldMap();
    pPreUnit = MakeUnit(ENEMY_TEAM, kind, 0, 0, 1, 1, 0);
    g_preUnitKind = pPreUnit ? kind : -1;
    return pPreUnit;
}

// ---- Entering: the stage table, stage 1 and (after stage 30) stage 31 opened, the
// selected stage and the scroll centred on it, the panel closed, the platform asked.
void EnterWorldMap() {
    if (dtm.worldIndex < 1) dtm.worldIndex = 1;
    LoadStageInfo(dtm.worldIndex);
    // The pause menu's exit frees the map's pictures; they come back here.
    if (!imgWorld[0].texture) M_LoadImageAllFromMotFile("worldmap_00.mot", 0, imgWorld);
    g_worldMapScollX = g_worldMapScollY = 0;
    g_worldMapMoveScrollX = g_worldMapMoveScrollY = 0;
    g_worldMapMoveX = g_worldMapMoveY = 0;
    // Stage values only grow: a damaged negative value counts as locked.
    if (StageValue(1) < 1) SetData_StageClearStar(MAP_WORLD, 1, 1);
    if (StageValue(30) > 1 && StageValue(WORLDMAP_ENDLESS_STAGE) < 1)
        SetData_StageClearStar(MAP_WORLD, WORLDMAP_ENDLESS_STAGE, 1);
    int stage = dtm.stageIndex;
    if (stage < 1 || stage > WORLDMAP_SPOTS) stage = 1;
    g.selectWorld = dtm.worldIndex;
    g.selectStage = stage;
    const WorldMapPoint& spot = WorldMapSpot[stage - 1];
    g_worldMapScollX = ClampScroll((float)(scrCx - spot.x));
    g_SelectStageFrame = 0;
    g_isSelectEnemySlot = 0;
    g_SelectEnemySlot = 0;
    g_SelectEnemySlotFrame = 0;
    FreeWorldMap();
    g_isOpenDailyBonus = 0;
    M_AD_Hide();
    M_Rank_Show();
    M_Gift_RequestGift();
    g.stateStep = WORLDMAP_RUN;
}

// ---- The daily bonus: checked once a visit while the game asks for it.
void CheckWorldMapDailyBonus() {
    if (g_isOpenDailyBonus || !g.dailyBonusOpen) return;
    if (ChekcDailyBonus()) {
        OpenDailyBonus();
        g_isOpenDailyBonus = 1;
    } else {
        g.dailyBonusOpen = 0;
    }
}
}  // namespace

// ==================================================================== state 15
void PlayWorldMap() {
    SetLookAt(1);
    ClearRGB(0, 0, 0);
    if (g.stateStep == WORLDMAP_ENTER) EnterWorldMap();
    switch (g.stateStep) {
    case WORLDMAP_RUN:
        SetZoomLock(1);
        SetZoom(1);
        DrawWorldMap(g_SelectStageFrame, 1);
        if (g_SelectStageFrame < WORLDMAP_SLIDE_FRAMES) g_SelectStageFrame++;
        // Back from the champion menu: its page slides away to the right and down.
        if (g_MenuScrollFrame > 0) {
            int elapsed = MENU_SLIDE_FRAMES - g_MenuScrollFrame + 1;
            DrawChampMenu(MENU_SLIDE_STEP * elapsed, MENU_SLIDE_DROP * elapsed);
            g_MenuScrollFrame--;
        }
        DrawDailyBonus();
        DrawReward(0, 0);
        DrawSelect();
        DrawBlind(1);
        CheckWorldMapDailyBonus();
        if (int gift = WaitingGift(); gift >= 0) {
            InitMBtn();
            MakeMBtn(0, 0, scrWidth, scrHeight, WORLDMAP_START_KEY, nullptr, nullptr);
            DrawTutorialGuide(g_Gift[gift].message, GUIDE_WIDE, 0);
        }
        PlayBGM(2);
        break;
    case WORLDMAP_LEAVE_TITLE:
        SetZoomLock(0);
        DrawWorldMap(g_SelectStageFrame, 0);
        M_Rank_Hide();
        if (DrawBlind(0)) {
            FreeWorldMap();
            SetGameState(GS_TITLE);
        }
        break;
    case WORLDMAP_LEAVE_START:
        M_Rank_Hide();
        SetZoomLock(0);
        DrawWorldMap(g_SelectStageFrame, 0);
        FreeWorldMap();
        SetGameState(GS_HEROMENU);
        break;
    default:
        break;
    }
}

void KeyWorldMap() {
    if (int gift = WaitingGift(); gift >= 0) {
        PayGift(gift);
        return;
    }
    if (KeySelect() || KeyReward() || KeyDailyBonus()) return;
    if (stBattle.storeOpen) {
        KeyStoreMenu();
        return;
    }
    if (g.stateStep != WORLDMAP_RUN) return;
    int key = swKey;
    switch (key) {
    case WORLDMAP_START_KEY:
        StartSelectedStage();
        return;
    case WORLDMAP_BACK_KEY:
        g.stateStep = WORLDMAP_LEAVE_TITLE;
        if (mTouch.touchPhase == TOUCH_ENDED) PlayFXSound(SOUND_KEY, 0);
        return;
    case WORLDMAP_PANEL_CLOSE_KEY:
        if (g_isSelectEnemySlot && g_SelectEnemySlotFrame <= 0) g_SelectEnemySlotFrame = 2;
        PlayFXSound(SOUND_KEY, 0);
        return;
    case WORLDMAP_SCROLL_LEFT_KEY:
        g_worldMapMoveScrollX += SCROLL_KEY_STEP;
        return;
    case WORLDMAP_SCROLL_RIGHT_KEY:
        g_worldMapMoveScrollX -= SCROLL_KEY_STEP;
        return;
    case WORLDMAP_SHOP_KEY:
        dtm.stageIndex = SelectedStage();
        OpenShopMenu();
        PlayFXSound(SOUND_KEY, 0);
        M_Rank_Hide();
        return;
    case WORLDMAP_FORTUNE_KEY:
        OpenSelect(GetLocalString("Get Fortune!!\nValue 50 Gold."), SelectYes_ValueBonus, nullptr);
        PlayFXSound(SOUND_KEY, 0);
        return;
    default:
        break;
    }
    if (key >= WORLDMAP_ENEMY_KEY && key < WORLDMAP_ENEMY_KEY + WORLDMAP_ENEMY_ICONS) {
        int entry = key - WORLDMAP_ENEMY_KEY;
        if (!IsEnemyKindShown(sortEnemy[entry])) return;
        OpenEnemyPanel(entry);
        PlayFXSound(SOUND_KEY, 0);
        return;
    }
    if (key >= WORLDMAP_SPOT_KEY && key < WORLDMAP_SPOT_KEY + WORLDMAP_SPOTS) {
        // A drag that ends over a spot scrolled the map; it does not press the spot.
        if (mTouch.gesture == GESTURE_HDRAG) return;
        int stage = key - (WORLDMAP_SPOT_KEY - 1);
        if (stage == SelectedStage()) {
            StartSelectedStage();
            return;
        }
        g.selectStage = stage;
        PlayFXSound(SOUND_SELECT, 0);
    }
}

int IsWorldMapStageOpen(int stage) { return StageValue(stage) >= 1; }

void FreeWorldMap() {
    if (pPreUnit && pPreUnit->active) FreeUnit(pPreUnit);
    pPreUnit = nullptr;
    g_preUnitKind = -1;
}

// ==================================================================== drawing
void DrawWorldMap(int f, int scrollable) {
    if (f < 0) f = 0;
    if (f > WORLDMAP_SLIDE_FRAMES) f = WORLDMAP_SLIDE_FRAMES;
    if (scrollable && !g_isSelectEnemySlot && !stBattle.storeOpen && !g.rewardOpen && !IsDailyBonus())
        ScrollInertia(&g_worldMapScollX, &g_worldMapMoveScrollX, &g_worldMapMoveX, mTouch.touchPhase == TOUCH_MOVED,
                      (float)(scrWidth - WORLDMAP_W), nullptr, 0);
    g_worldMapScollX = ClampScroll(g_worldMapScollX);
    float sx = g_worldMapScollX;
    float mapTop = (float)(8 * f - MAP_TOP_REST);

    for (int i = 0; i < TILES; i++) M_CopyImage(sx + (float)((i / 2) * TILE_W), mapTop + (float)((i % 2) * TILE_H), imgWorld[i]);
    for (int n = 0; n < WORLDMAP_SPOTS; n++) {
        float x = sx + (float)WorldMapSpot[n].x, y = mapTop + (float)WorldMapSpot[n].y;
        MakeMBtn((int)x - SPOT_W / 2, (int)y - SPOT_H / 2, SPOT_W, SPOT_H, WORLDMAP_SPOT_KEY + n, nullptr, nullptr);
        M_CopyImage(x, y, imgMenu[PIC_SPOT]);
    }
    for (int stage = 1; stage <= WORLDMAP_SPOTS; stage++)
        DrawStageSpot(stage, sx + (float)WorldMapSpot[stage - 1].x, mapTop + (float)WorldMapSpot[stage - 1].y);
    DrawFortuneChest(sx, mapTop);
    int selected = SelectedStage();
    if (selected >= 1 && selected <= WORLDMAP_SPOTS) {
        const WorldMapPoint& spot = WorldMapSpot[selected - 1];
        M_CopyImage(sx + (float)spot.x, mapTop + (float)spot.y - 24 - (float)Bob(), imgMenu[MENU_PIC_POINTER]);
    }
    if (g_worldMapScollX < 0) DrawScrollArrow(4 - swFrame % 5, scrCy - ARROW_H / 2, WORLDMAP_SCROLL_LEFT_KEY, "<");
    if (g_worldMapScollX > ScrollMin())
        DrawScrollArrow(scrWidth - 49 + swFrame % 5, scrCy - ARROW_H / 2, WORLDMAP_SCROLL_RIGHT_KEY, ">");

    DrawStageTail(0, scrHeight - 6 * f + 4, selected);
    DrawMenuTitle(0, 0, MENU_PAGE_WORLDMAP);
    MakeMBtn(scrWidth - 7 - 6 * f, scrHeight - 6 - 6 * f, SHOP_W, SHOP_H, WORLDMAP_SHOP_KEY, &imgMenu[PIC_SHOP], nullptr);
    DrawEnemyPanel();
    if (stBattle.storeOpen) DrawStoreMenu(0, 0);
}

// ---- The bottom bar: stage number, best score (the endless floor for stage 31)
// and the icons of the stage's enemies, each a key 48 + k.
void DrawStageTail(int x, int y, int stage) {
    SetAlpha(128);
    SetColorRGB(0, 0, 0);
    FillRect(0, (float)y, (float)scrWidth, TAIL_H);
    SetAlpha(0);
    char text[48];
    SetFontColorRGB(255, 255, 255);
    FormatLocal(text, (int)sizeof text, "Stage %d", stage);
    DrawStr((float)x + 8, (float)y + 12, text, 0);
    int value = StageValue(stage);
    if (stage == WORLDMAP_ENDLESS_STAGE) FormatLocal(text, (int)sizeof text, "Last Floor: %d", dtm.lastFloor);
    else if (value < 101) FormatLocal(text, (int)sizeof text, "High Score: 0", 0);
    else FormatLocal(text, (int)sizeof text, "High Score: %d", value);
    DrawStr((float)x + 12, (float)y + 30, text, 0);

    SortStageEnemyInfo(stage);
    for (int k = 0; k < WORLDMAP_ENEMY_ICONS; k++) {
        int ix = x + 180 + ICON_SIZE * k, iy = y + 8;
        M_CopyImageEx((float)ix, (float)iy, imgMenu[MENU_PIC_BADGE], 0, 0, 0.7f, 0.7f);
        int kind = sortEnemy[k];
        if (!IsEnemyKindShown(kind)) continue;
        MakeMBtn(ix, iy, ICON_SIZE, ICON_SIZE, WORLDMAP_ENEMY_KEY + k, nullptr, nullptr);
        int icon = GetEnemyIcon(kind);
        if (icon >= 0 && icon < IMAGE_TABLE_LEN) M_CopyImageEx((float)ix, (float)iy, imgEnemyIcon[icon], 0, 0, 0.7f, 0.7f);
    }
}

// ---- The enemy panel: the figure standing in its pose, name and description
// (not while sliding) and the statistics.
void DrawEnemyInfo(int x, int y, int kind) {
    if (!IsEnemyKindShown(kind)) return;
    int imageLayer = M_GetImageLayer(), textLayer = g_TextLayer;
    M_SetImageLayer(PANEL_IMAGE_LAYER);
    SetTextLayer(PANEL_TEXT_LAYER);
    ClearFrame(128);
    M_CopyImage((float)x, (float)y, imgMenu[MENU_PIC_PANEL]);
    DrawPictureButton(x + 24, y + 26, PANEL_CLOSE_SIZE, PANEL_CLOSE_SIZE, WORLDMAP_PANEL_CLOSE_KEY, MENU_PIC_CLOSE, "");
    DrawUnitStand(PreviewUnit(kind), x + 60, y + 138, 1);
    if (g_SelectEnemySlotFrame == 0) {
        SetFontColorRGB(240, 226, 190);
        DrawStr((float)x + 128, (float)y + 34, GetEnemyName(kind), 1);
        SetFontColorRGB(78, 63, 30);  // ink on the panel's parchment
        DrawTextView((float)x + 29, (float)y + 166, 200, 60, GetEnemyString(kind), 14, 10);
    }
    M_CopyImage((float)x + 21, (float)y + 162, imgMenu[PIC_PANEL_TEXT]);
    DrawEnemyState(x + 124, y + 64, kind, 0);
    M_SetImageLayer(imageLayer);
    SetTextLayer(textLayer);
}

// ==================================================================== enemy list
// ---- SortStageEnemyInfo: the kinds of lists 0, 1 and 2 (one entry per family),
// sorted ascending, then the boss.
void SortStageEnemyInfo(int stage) {
    for (int& e : sortEnemy) e = -1;
    if (stage < 0 || stage >= STAGE_COUNT) return;
    const StageInfo& s = g_dbStage[stage];
    struct List {
        const uint8_t* kinds;
        int count, size;
    } lists[3] = {{s.list0, s.list0Count, STAGE_LIST0}, {s.list1, s.list1Count, STAGE_LIST1},
                  {s.list2, s.list2Count, STAGE_LIST2}};
    for (const List& l : lists)
        for (int i = 0; i < l.count && i < l.size; i++) InsertStageEnemyInfo(l.kinds[i]);
    int n = 0;
    while (n < WORLDMAP_ENEMY_LIST && sortEnemy[n] >= 0) n++;
    for (int i = 1; i < n; i++)
        for (int j = i; j > 0 && sortEnemy[j - 1] > sortEnemy[j]; j--) {
            int t = sortEnemy[j];
            sortEnemy[j] = sortEnemy[j - 1];
            sortEnemy[j - 1] = t;
        }
    if (s.bossKind > 0) InsertStageEnemyInfo(s.bossKind);
}

// ---- InsertStageEnemyInfo: a family of three (ranks 1..3) keeps one entry, its
// strongest kind; other kinds take the first free entry.
void InsertStageEnemyInfo(int kind) {
    if (!IsEnemyKindShown(kind)) return;
    for (int e : sortEnemy)
        if (e == kind) return;
    int r = GetEnemyRank(kind);
    if (r >= 1 && r <= 3) {
        int first = kind - r + 1, last = kind - r + 3;
        for (int& e : sortEnemy) {
            if (e < 0 || e < first || e > last) continue;
            if (kind >= e) e = kind;
            return;
        }
    }
    for (int& e : sortEnemy)
        if (e < 0) {
            e = kind;
            return;
        }
}
