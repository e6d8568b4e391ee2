// hud.cpp - the battle HUD's small version: bars, slots and buttons.
#include "battle/hud.h"

#include <stdio.h>
#include <string.h>

#include "actors/player.h"
#include "actors/tables.h"
#include "actors/unit.h"
#include "battle/flow.h"
#include "battle/magic.h"
#include "battle/stage.h"
#include "battle/tower.h"
#include "battle/troops.h"
#include "graphics/draw.h"
#include "graphics/text.h"
#include "host/gamestate.h"
#include "host/host.h"
#include "host/touch.h"
#include "progression/progress.h"
#include "progression/shop.h"
#include "resources/motfile.h"
#include "resources/strings.h"
#include "world/camera.h"
#include "world/map.h"

namespace {
enum { BAR_W = 120, BAR_H = 8, TOP_BUTTON = 36, BOTTOM_ROW = 54 };
enum { STORE_W = 55, STORE_H = 54, IMG_MENU_STORE = 165, IMG_MENU_GOLD = 67, GOLD_FONT = 3 };

void Bar(float x, float y, float value, float max, int r, int g, int b) {
    SetColorRGB(20, 16, 12);
    FillRect(x - 1, y - 1, BAR_W + 2, BAR_H + 2);
    float part = max > 0 ? value / max : 0;
    if (part < 0) part = 0;
    if (part > 1) part = 1;
    SetColorRGB(r, g, b);
    if (part > 0) FillRect(x, y, BAR_W * part, BAR_H);
}

// A slot button: its frame, a label, its cost and the part of its cooldown left.
void Slot(int x, int y, int key, const char* label, int cost, float cooldownLeft, int ready) {
    MakeMBtn(x, y, HUD_SLOT, HUD_SLOT, key, nullptr, nullptr);
    SetColorRGB(96, 74, 44);
    FillRect((float)x, (float)y, HUD_SLOT, HUD_SLOT);
    if (ready) SetColorRGB(52, 62, 40);
    else SetColorRGB(40, 34, 30);
    FillRect((float)x + 2, (float)y + 2, HUD_SLOT - 4, HUD_SLOT - 4);
    if (cooldownLeft > 0) {
        SetColorRGB(10, 10, 10);
        FillRect((float)x + 2, (float)y + 2, HUD_SLOT - 4, (HUD_SLOT - 4) * (cooldownLeft > 1 ? 1 : cooldownLeft));
    }
    SetFontColorRGB(240, 226, 190);
    DrawText((float)x + 2, (float)y + 2, HUD_SLOT - 4, 24, label, 10, 1);
    char text[16];
    snprintf(text, sizeof text, "%d", cost);
    SetFontColorRGB(150, 200, 255);
    DrawText((float)x + 2, (float)y + 26, HUD_SLOT - 4, 16, text, 10, 1);
}

void TopButton(int x, int key, const char* label) {
    MakeMBtn(x, 4, TOP_BUTTON, 28, key, nullptr, nullptr);
    SetColorRGB(70, 54, 36);
    FillRect((float)x, 4, TOP_BUTTON, 28);
    SetFontColorRGB(240, 226, 190);
    DrawStr((float)(x + TOP_BUTTON / 2), 18, label, 1);
}

void DrawSlots() {
    int y = scrHeight - HUD_SLOT - 5;
    // An endless run is the champion's alone: no troop slots.
    for (int i = 0; i < HUD_SLOTS && stBattle.battleType != BATTLE_INFINITY; i++) {
        int kind = GetTroopSlot(i);
        if (kind < 0) continue;
        char name[8];
        snprintf(name, sizeof name, "%.6s", GetTroopName(kind));
        float left = stBattle.troopCooldownMax[i] > 0
                         ? (float)stBattle.troopCooldown[i] / (float)stBattle.troopCooldownMax[i] : 0;
        Slot(6 + HUD_SLOT_PITCH * i, y, KEY_TROOP_SLOT + i, name, GetTroopUseMP(kind), left,
             IsTroopSlotReady(i));
    }
    for (int i = 0; i < HUD_SLOTS; i++) {
        int skill = GetPlayerSlotSkill(i);
        if (skill < 0) continue;
        char name[24];
        snprintf(name, sizeof name, "%.12s", GetLocalString(GetChamSkillName(skill)));
        float left = stBattle.skillCooldown[i] > 0 ? 1.0f : 0.0f;
        int cost = GetSkillSlotMP(i);
        int ready = pm.champion && pm.champion->avt.mp >= (float)cost && !left;
        Slot(scrCx - 24 + HUD_SLOT_PITCH * i, y, KEY_SKILL_SLOT + i, name, cost, left, ready);
    }
}

void DrawStatus() {
    char text[48];
    if (pm.champion) {
        const Avatar& a = pm.champion->avt;
        Bar(8, 6, a.hp, a.maxHp, 200, 50, 40);
        Bar(8, 18, a.mp, a.maxMp, 60, 120, 220);
    }
    SetFontColorRGB(240, 226, 190);
    if (stBattle.battleType == BATTLE_CHAMPION) {
        snprintf(text, sizeof text, "Time %d:%02d", stBattle.timeLeft / 60, stBattle.timeLeft % 60);
        DrawStr((float)scrCx + 20, 12, text, 1);
    } else if (stBattle.battleType == BATTLE_INFINITY) {
        snprintf(text, sizeof text, "Floor %d", stBattle.infinityFloor);
        DrawStr((float)scrCx + 20, 12, text, 1);
    } else {
        snprintf(text, sizeof text, "Wave %d/%d", stBattle.wavesMade, stBattle.stage.waveTotal);
        DrawStr((float)scrCx + 20, 12, text, 1);
        Bar((float)scrCx - 40, 26, stBattle.gateLife, stBattle.gateLifeMax, 200, 170, 90);
        if (stBattle.battleType == BATTLE_ATTACK)
            Bar((float)scrCx + 90, 26, stBattle.enemyGateLife, stBattle.enemyGateLifeMax, 170, 60, 60);
    }
    TopButton(scrWidth - TOP_BUTTON - 4, KEY_PAUSE, "II");
    TopButton(scrWidth - 2 * TOP_BUTTON - 8, KEY_SPEED, GetGameFrame() == PACE_DOUBLE ? ">>" : ">");
    TopButton(scrWidth - 3 * TOP_BUTTON - 12, KEY_EAGLE_EYES, IsTouchScroll() ? "[-]" : "[+]");
}

// The store button at the right end of the bottom row.
void DrawStoreButton() {
    int x = scrCx + 185, y = scrHeight - scrY - BOTTOM_ROW;
    MakeMBtn(x, y, STORE_W, STORE_H, KEY_STORE, nullptr, nullptr);
    if (imgMenu[IMG_MENU_STORE].texture) {
        M_CopyImage((float)x, (float)y, imgMenu[IMG_MENU_STORE]);
        return;
    }
    SetColorRGB(96, 74, 44);
    FillRect((float)x, (float)y, STORE_W, STORE_H);
    SetFontColorRGB(240, 226, 190);
    DrawStr((float)x + STORE_W / 2, (float)y + STORE_H / 2, "Shop", 1);
}

// The gold total, for 24 frames after a coin and while the flag bar shows or the
// champion is down.
void DrawGoldCounter() {
    int step = pm.flagBarStep;
    if (g.goldDisplay <= 0 && step <= 0 && !stBattle.championDown) return;
    if (g.goldDisplay > 0) g.goldDisplay--;
    int x = scrWidth - 2 - 32 * stBattle.towerInfoFrames, y = scrHeight - scrY - 7 * step - 74;
    int w = DrawTableNum(x, y, GetData_TotalGold(), GOLD_FONT, 2);
    if (imgMenu[IMG_MENU_GOLD].texture)
        M_CopyImageEx((float)(x - w - 12), (float)(y + 9), imgMenu[IMG_MENU_GOLD], 0, 0, 0.7f, 0.7f);
}

// While the champion is down only the revival and giving up take touches: every
// button registered so far this frame is dropped for one full-screen region.
void DrawChampionDown() {
    InitMBtn();
    MakeMBtn(0, 0, scrWidth, scrHeight, KEY_REVIVE, nullptr, nullptr);
    ClearFrame(160);
    char text[64];
    SetFontColorRGB(255, 210, 190);
    DrawStr((float)scrCx, (float)scrCy - 40, "The champion is down.", 1);
    int seconds = pm.champion ? pm.champion->reviveSeconds : 0;
    snprintf(text, sizeof text, "Rises again in %d", seconds);
    DrawStr((float)scrCx, (float)scrCy - 16, text, 1);
    DrawStr((float)scrCx, (float)scrCy + 8, "Touch to revive now for 200 Gold", 1);
    int x = scrCx - 60, y = scrCy + 36;
    MakeMBtn(x, y, 120, 32, KEY_CHAMP_MENU, nullptr, nullptr);
    SetColorRGB(96, 74, 44);
    FillRect((float)x, (float)y, 120, 32);
    SetFontColorRGB(240, 226, 190);
    DrawStr((float)scrCx, (float)y + 16, "Give up", 1);
}
}  // namespace

void DrawBattleUI() {
    if (stBattle.storeOpen || g.rewardOpen) return;
    // The rush music also plays through a champion battle's boss fight and a whole
    // endless run.
    if (stBattle.battleType == BATTLE_INFINITY ||
        (stBattle.battleType == BATTLE_CHAMPION && stBattle.bossLife > 0 && stBattle.frontLineX >= swMapW))
        stBattle.rushMusic = 1;
    int layer = M_GetImageLayer();
    M_SetImageLayer(1);
    DrawStatus();
    DrawSlots();
    DrawBattleUI_TowerMenu(0);
    DrawItemSlot(scrCx - 236, 42, 0);
    DrawStoreButton();
    if (stBattle.championDown) DrawChampionDown();
    DrawGoldCounter();
    M_SetImageLayer(layer);
}
