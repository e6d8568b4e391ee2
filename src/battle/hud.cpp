// hud.cpp - the battle HUD: banners, warnings, panels, slots, prompts and buttons.
#include "battle/hud.h"

#include "actors/avatar.h"
#include "actors/player.h"
#include "actors/tables.h"
#include "actors/unit.h"
#include "battle/flow.h"
#include "battle/magic.h"
#include "battle/stage.h"
#include "battle/tower.h"
#include "battle/troops.h"
#include "graphics/draw.h"
#include "graphics/number.h"
#include "graphics/sound.h"
#include "graphics/text.h"
#include "host/gamestate.h"
#include "host/host.h"
#include "host/touch.h"
#include "progression/dialog.h"
#include "progression/progress.h"
#include "progression/shop.h"
#include "progression/tutorial.h"
#include "resources/motfile.h"
#include "world/camera.h"
#include "world/map.h"

int g_ux, g_uy;

namespace {
// Pictures of imgMenu.
enum {
    MENU_PAUSE = 33, MENU_EAGLE_ON = 39, MENU_BOSS_FRAME = 48,
    MENU_SPIRIT_ICON = 97, MENU_CHAMP_PANEL = 100, MENU_BAR_FRAME = 101,
    MENU_FLAG_BUTTON = 103, MENU_EAGLE_OFF = 108, MENU_ENEMY_GATE = 110, MENU_GATE = 112,
    MENU_SKILL_ROW = 114, MENU_LIFE_BAR = 115, MENU_WAVE_BAR = 116, MENU_GATE_BAR = 117,
    MENU_BOTTOM_BAR = 126, MENU_SPIRIT_BAR = 127, MENU_TIME_PANEL = 138, MENU_RUSH_MARK = 139,
    MENU_SPIRIT_ICON_FULL = 140, MENU_SPIRIT_BAR_FULL = 141, MENU_STORE = 165,
};
// Pictures of imgClear and imgPlay.
enum {
    CLEAR_RUSH_LEFT = 15, CLEAR_RUSH_RIGHT = 16, CLEAR_DOWN = 17, CLEAR_READY = 23, CLEAR_FIGHT = 24,
    CLEAR_WARNING = 25, CLEAR_WING = 26, CLEAR_FLASH = 27, PLAY_FLOOR_LABEL = 22,
};
enum { SOUND_READY = 501, SOUND_FIGHT = 502, SOUND_LOW_LIFE = 503, SOUND_VERY_LOW_LIFE = 504 };
enum { FONT_HUD = 3, FONT_SPIRIT = 4, FONT_SECONDS = 2, FONT_FLOOR = 9 };
enum { READY_SLIDE = 96, FLAG_BAR_STEPS = 8, INFO_BOX_STEPS = 8, EAGLE_FLICKER = 82 };
enum { SKILL_STUN = ABNORMAL_STUN, SKILL_FREEZE = ABNORMAL_FREEZE, TRAINING_WORLD = 1, TEAM_PLAYER = 0 };

const int DARK_R = 83, DARK_G = 71, DARK_B = 65;  // the missing part of a bar

// ---- Picture: one picture of a table, at its scale (0 natural); nothing outside it.
void Picture(const _IMAGE* table, int n, int x, int y, float scale = 0) {
    if (n < 0 || n > 255) return;
    M_CopyImageEx((float)x, (float)y, table[n], 0, 0, scale, scale);
}

// ---- Cover: a rectangle in a colour at transparency t; the opacity is restored.
void Cover(int x, int y, int w, int h, int t, int r, int g, int b) {
    int alpha = GetAlpha();
    SetAlpha(t);
    SetColorRGB(r, g, b);
    FillRect((float)x, (float)y, (float)w, (float)h);
    SetAlpha(255 - alpha);
}

// ---- MissingBar: the dark part of a bar: what is missing of `value` out of `max`.
void MissingBar(int x, int y, int w, int h, float value, float max, int fromRight) {
    SetColorRGB(DARK_R, DARK_G, DARK_B);
    DrawBattleUIBar(x, y, w, h, Trunc(max - value), Trunc(max), fromRight);
}

int IsTrainingStage() { return dtm.worldIndex == TRAINING_WORLD && dtm.stageIndex == 0; }

int ChampionDead() {
    return !pm.champion || stBattle.championDown || pm.champion->avt.hp <= 0;
}

// ---- ReadyFloorLabel: the endless floor's label and number beside the banner.
void ReadyFloorLabel() {
    if (stBattle.battleType != BATTLE_INFINITY) return;
    Picture(imgPlay, PLAY_FLOOR_LABEL, scrCx + 40, scrCy - scrCy / 2 - 17);
    DrawNum(scrCx + 48, scrCy - scrCy / 2 - 15, stBattle.infinityFloor, FONT_FLOOR, 0);
}

// ---- SlotAt: slot i of a bottom-bar row at (x, y): its button (firstKey + i) and
// its place; an empty slot (content < 0) shows its well alone. 1 when filled.
int SlotAt(int x, int y, int i, int firstKey, int content, int* sx, int* sy) {
    *sx = x + HUD_SLOT_PITCH * i;
    *sy = y + 7;
    MakeMBtn(*sx, *sy, HUD_SLOT, HUD_SLOT, firstKey + i, nullptr, nullptr);
    if (content >= 0) return 1;
    Picture(imgMenu, MENU_PIC_SLOT, *sx, *sy);
    return 0;
}

// ---- BossPanel: the life of the boss (or the sum of the floor's bosses) under
// the top edge, with the boss kind's portrait.
void BossPanel(int t, int life, int lifeMax) {
    int top = t + 6;
    Picture(imgMenu, MENU_GATE_BAR, scrWidth - 136, top + 7);
    MissingBar(scrWidth - 134, top + 9, 94, 12, (float)life, (float)lifeMax, 0);
    Picture(imgMenu, MENU_BAR_FRAME, scrWidth - 143, top);
    Picture(imgMenu, MENU_BOSS_FRAME, scrWidth - 38, top - 8);
    // The portrait is laid by its top-left corner, whatever its pivot.
    const EnemyRow* row = GetEnemyRow(stBattle.bossKind);
    if (row && row->icon >= 0 && row->icon <= 255) {
        const _IMAGE& p = imgEnemyIcon[row->icon];
        M_CopyImage((float)(scrWidth - 40) + (float)p.w * p.anchorX,
                    (float)(top - 8) + (float)p.h * (1 - p.anchorY), p);
    }
}

// ---- WavePanel / EnemyGatePanel: the objective of a defense or attack battle at
// the top right, sliding in with the panels.
void WavePanel(int sy) {
    int L = scrWidth + sy - 143, T = scrY + 4 - sy;
    const StageInfo& s = stBattle.stage;
    Picture(imgMenu, MENU_WAVE_BAR, L + 10, T + 7);
    MissingBar(L + 10, T + 7, 94, 12, (float)stBattle.wavesMade, (float)s.waveTotal, 0);
    Picture(imgMenu, MENU_BAR_FRAME, L, T);
    if (s.rushMode > 0) {
        int span = s.rushMark + s.waveTotal;
        int step = span != 0 ? 94 / span : 0;
        Picture(imgMenu, MENU_RUSH_MARK, L + 10 + s.rushMark * step, T);
        if (s.rushMode == 2) Picture(imgMenu, MENU_RUSH_MARK, L + 57, T);
    }
    Picture(imgMenu, MENU_GATE, scrWidth - 34, T - 2);
}

void EnemyGatePanel(int sy) {
    int L = scrWidth + sy - 143, T = scrY + 4 - sy;
    Picture(imgMenu, MENU_GATE_BAR, L + 7, T + 7);
    SetColorRGB(DARK_R, DARK_G, DARK_B);
    if (stBattle.enemyGateLife <= 0) FillRect((float)(L + 9), (float)(T + 9), 94, 12);
    else MissingBar(L + 9, T + 9, 94, 12, stBattle.enemyGateLife, stBattle.enemyGateLifeMax, 0);
    Picture(imgMenu, MENU_BAR_FRAME, L, T);
    Picture(imgMenu, MENU_ENEMY_GATE, scrWidth - 34, T - 2);
}

// ---- BottomBar: the bar's background and troop counter (raised with the flag
// bar), the troop slots on the left and the skill slots in the middle.
void BottomBar(int b) {
    int s = pm.flagBarStep;
    Picture(imgMenu, MENU_BOTTOM_BAR, 19, b - 14 - 7 * s);
    DrawNumSlot(36, b - 7 * s - 20, GetTroopLimit(), stBattle.troopCapacity, NUM_SIGN_SLASH, FONT_HUD, 0);
    DrawBattleSkillSlot(scrCx - 28, b);
    DrawBattleTroopSlot(scrCx - 240, b);
    Picture(imgMenu, MENU_SKILL_ROW, scrCx - 28, b);
}

// ---- ChampionPanels: what the champion battle shows while its boss lives: the
// enemies still to come (an arrow onwards once none is left) until the last zone,
// then the boss panel; and the time left.
void ChampionPanels(int t) {
    if (stBattle.bossLife <= 0) return;
    if (stBattle.frontLineX < swMapW) {
        int w = DrawNum(scrWidth - 52, t + 9, stBattle.championLeft, FONT_HUD, 2);
        Picture(imgMenu, MENU_RUSH_MARK, scrWidth - 78 - w, t + 6);
        if (stBattle.championLeft == 0) Picture(imgMenu, MENU_PIC_ARROW, scrWidth - 72 - swFrame % 6, scrCy - 42);
    } else {
        BossPanel(t, stBattle.bossLife, stBattle.bossLifeMax);
        stBattle.rushMusic = 1;
    }
    Picture(imgMenu, MENU_TIME_PANEL, scrCx, t + 38);
    DrawTimeEx(scrCx, t + 60, stBattle.timeLeft, FONT_HUD, 1, 0);
}

// ---- ObjectiveAndBottom: the objective panel and the bottom bar by battle type.
void ObjectiveAndBottom(int sy) {
    int b = scrHeight + sy - scrY - HUD_BOTTOM_BAR, t = scrY - sy;
    switch (stBattle.battleType) {
    case BATTLE_DEFENSE:
        WavePanel(sy);
        BottomBar(b);
        break;
    case BATTLE_ATTACK:
        EnemyGatePanel(sy);
        BottomBar(b);
        break;
    case BATTLE_CHAMPION:
        if (IsTrainingStage()) DrawBattleSkillSlot(scrCx - 90, b);
        else BottomBar(b);
        ChampionPanels(t);
        break;
    case BATTLE_INFINITY:
        DrawBattleSkillSlot(scrCx - 90, b);
        if (stBattle.bossLifeSum > 0) BossPanel(t, stBattle.bossLifeSum, stBattle.bossLifeMaxSum);
        stBattle.rushMusic = 1;
        break;
    default:
        break;
    }
}

// ---- ChampionDownOrLowLife: while the champion is down the blood frame pulses
// and, while its counter runs, the down picture, the counter and the prompt take
// the screen: every button so far is dropped for one full-screen revival button.
// A living champion low on life gets the blood frame and a heartbeat sound.
void ChampionDownOrLowLife(int sy) {
    Unit* c = pm.champion;
    if (stBattle.championDown) {
        DrawBloodScreen(100 + 8 * (swFrame % 4));
        if (!c || c->reviveSeconds <= 0) return;
        Picture(imgClear, CLEAR_DOWN, scrCx, scrCy - 4 * sy - 72);
        DrawNumEx(scrCx, scrCy - 4 * sy - 24, c->reviveSeconds, FONT_HUD, 1, 1.5f);
        InitMBtn();
        MakeMBtn(0, 0, scrWidth, scrHeight, KEY_REVIVE, nullptr, nullptr);
        // Labels take no image opacity: the blink dims the white by the level.
        float v = (float)(255 - 64 * (swFrame % 4));
        SetFontColorRGB(v, v, v);
        DrawStr((float)scrCx, (float)(scrHeight - 24), "Touch Screen!", 1);
        return;
    }
    if (!c) return;
    float hp = c->avt.hp, max = c->avt.maxHp;
    if (hp < max / 4) {
        DrawBloodScreen(164 - 8 * (swFrame % 8));
        if (swFrame % 96 == 0) PlayFXSound(SOUND_VERY_LOW_LIFE, 0);
    } else if (hp < max / 2) {
        DrawBloodScreen(8 * (30 - swFrame % 12));
        if (swFrame % 72 == 0) PlayFXSound(SOUND_LOW_LIFE, 0);
    }
}

// ---- FlagInfoBox: slides in from the right edge by one step a frame while a flag
// kind is picked at a spot, out by two; closing clears the pick.
void FlagInfoBox() {
    int o;
    if (stBattle.towerPickActive && pm.standSpot && !stBattle.championDown) {
        if (stBattle.towerInfoFrames < INFO_BOX_STEPS) {
            o = 32 * stBattle.towerInfoFrames - 228;
            stBattle.towerInfoFrames++;
        } else {
            o = -4;
        }
    } else {
        stBattle.towerInfoFrames -= 2;
        if (stBattle.towerInfoFrames <= 0) {
            stBattle.towerInfoFrames = 0;
            stBattle.towerPickActive = 0;
            stBattle.towerPickKind = -1;
        }
        o = 32 * stBattle.towerInfoFrames - 260;
    }
    if (stBattle.towerInfoFrames > 0)
        DrawTowerInfoBox(stBattle.towerPickKind + TOWER_KIND_FLAG_FIRST, scrWidth - 252 - o, -16 - scrY);
}

// ---- GoldCounter: the total gold, for 24 frames after a coin and while the flag
// bar shows or the champion is down; it moves aside for the info box.
void GoldCounter() {
    int s = pm.flagBarStep;
    if (g.goldDisplay <= 0 && s <= 0 && !stBattle.championDown) return;
    if (g.goldDisplay > 0) g.goldDisplay--;
    int x = scrWidth - 2 - 32 * stBattle.towerInfoFrames, y = scrHeight - scrY - 7 * s - 74;
    int w = DrawNum(x, y, GetData_TotalGold(), FONT_HUD, 2);
    Picture(imgMenu, MENU_PIC_COIN, x - w - 12, y + 9, 0.7f);
}
}  // namespace

// ==================================================================== the whole HUD
void DrawBattleUI() {
    if (stBattle.storeOpen || g.rewardOpen) return;
    int layer = M_GetImageLayer();
    M_SetImageLayer(1);
    DrawBattleUI_Ready();
    SetAlpha(0);
    SetImageFX(0);
    SetImageGamma(0);
    int sx = g_ux, sy = g_uy;
    DrawBattleUI_Warning();
    DrawBattleUI_Player(sx, sy);
    if (!IsTrainingStage() && !(stBattle.battleType == BATTLE_INFINITY && stBattle.infinityState > 1))
        DrawBattleUI_TowerMenu(sy);
    ObjectiveAndBottom(sy);
    DrawItemSlot(scrCx - 236, 42, 0);
    int b = scrHeight + sy - scrY - HUD_BOTTOM_BAR;
    MakeMBtn(scrCx + 185, b, 55, 54, KEY_STORE, nullptr, nullptr);
    Picture(imgMenu, MENU_STORE, scrCx + 185, b);
    ChampionDownOrLowLife(sy);
    FlagInfoBox();
    GoldCounter();
    MakeMBtn(2, scrY - sy + 2, 38, 38, KEY_PAUSE, nullptr, nullptr);
    Picture(imgMenu, MENU_PAUSE, 2, scrY - sy + 2);
    M_SetImageLayer(layer);
}

// ==================================================================== start banners
// ---- DrawBattleUI_Ready: READY grows and fades in for 17 frames, then FIGHT!
// lands with a flash and fades out over 26; the panels slide in over the last 8,
// and the last frame starts the fight. After the start only the endless floor's
// number remains.
void DrawBattleUI_Ready() {
    g_ux = g_uy = 0;
    if (stBattle.battlePhase != PHASE_READY) {
        if (stBattle.battleType != BATTLE_INFINITY) return;
        Picture(imgPlay, PLAY_FLOOR_LABEL, scrCx + 28, 40, 0.5f);
        DrawNumEx(scrCx + 36, 41, stBattle.infinityFloor, FONT_FLOOR, 0, 0.5f);
        return;
    }
    int a = stBattle.readyFrame++;
    int alpha = GetAlpha();
    if (stBattle.readyStep == 0) {
        if (a == 1) PlayFXSound(SOUND_READY, 0);
        if (a <= 6) SetAlpha(255 - 24 * a);
        Picture(imgClear, CLEAR_READY, scrCx, scrCy, 0.5f + 0.02f * a);
        ReadyFloorLabel();
        SetAlpha(255 - alpha);
        if (stBattle.readyFrame > READY_STEP0_FRAMES - 1) {
            stBattle.readyStep = 1;
            stBattle.readyFrame = 0;
        }
        g_ux = g_uy = READY_SLIDE;
        return;
    }
    if (a == 3) PlayFXSound(SOUND_FIGHT, 0);
    if (a > 16) SetAlpha(24 * (a - 16));
    ReadyFloorLabel();
    Picture(imgClear, CLEAR_FIGHT, scrCx, scrCy, a <= 3 ? 2.0f * (3 - a) : 0);
    SetAlpha(255 - alpha);
    if (a >= 5 && a <= 8) {
        SetAlpha(64 * (a - 5));
        Picture(imgClear, CLEAR_FLASH, scrCx, scrCy - 4, 1.2f + 0.1f * (a - 5));
        SetAlpha(255 - alpha);
        g_ux = g_uy = READY_SLIDE;
    } else {
        g_ux = g_uy = a < 17 ? READY_SLIDE : 4 * (24 - a);
    }
    if (a > READY_STEP1_FRAMES - 2) {
        stBattle.battlePhase = PHASE_FIGHT;
        stBattle.readyFrame = 0;
    }
}

// ==================================================================== warnings
// ---- DrawBattleUI_Warning: while the gate is hit and out of view, a warning sign
// at the left edge beats its wings; the gate's life bar shows while it is hit or
// the champion stands at the gate. A rush shakes its banner for 32 frames.
void DrawBattleUI_Warning() {
    int hit = stBattle.warningFrames > 0;
    if (hit) {
        stBattle.warningFrames--;
        if (GetCamX() > 96 && GetMapScrX(0) > 96) {
            int alpha = GetAlpha();
            int j = (swFrame / 2) % 4, f = swFrame % 12;
            int k = f < 4 ? 4 - f : (f - 4) / 2;
            float angle = f < 4 ? (float)(20 * k - 55) : (float)(8 * k - 45);
            SetAlpha(96);
            Picture(imgClear, CLEAR_WARNING, 70 - j, scrCy - 20, 0.7f);
            M_CopyImageEx((float)(58 - j - 6 * k), (float)(scrCy - 12), imgClear[CLEAR_WING], 0, angle, 0.6f, 0.6f);
            M_CopyImageEx((float)(82 - j + 6 * k), (float)(scrCy - 12), imgClear[CLEAR_WING], 1, -angle, 0.6f,
                          0.6f);
            if (f >= 3 && f <= 6) {
                SetAlpha(64 * (f - 3));
                Picture(imgClear, CLEAR_FLASH, 70 - j, scrCy - 16, 0.7f + 0.1f * (f - 3));
            }
            SetAlpha(255 - alpha);
        }
    }
    if (hit || stBattle.championAtGate) DrawTowerHP(16, 42);
    if (stBattle.rushBannerFrames != 0) {
        stBattle.rushBannerFrames--;
        int d = Rand(0, 8), y = scrCy + Rand(0, 8) - 120;
        Picture(imgClear, CLEAR_RUSH_LEFT, scrCx + d - 200, y);
        Picture(imgClear, CLEAR_RUSH_RIGHT, scrCx + d, y);
    }
}

// ==================================================================== champion panel
// ---- DrawBattleUI_Player: life at the top left beside the Eagle Eyes button,
// spirit in the middle with its numbers; the minimap while Eagle Eyes is on.
void DrawBattleUI_Player(int px, int py) {
    Unit* c = pm.champion;
    if (!c) return;
    const Avatar& a = c->avt;
    int r = scrY + 4 - py;
    Picture(imgMenu, MENU_CHAMP_PANEL, 64 - px, r - 1);
    Picture(imgMenu, MENU_LIFE_BAR, 73 - px, r + 8);
    if (stBattle.championDown) {
        SetColorRGB(1, 1, 1);
        FillRect((float)(73 - px), (float)(r + 8), 62, 11);
    } else {
        MissingBar(73 - px, r + 8, 62, 11, a.hp, a.maxHp, 1);
    }

    MakeMBtn(42 - px, r - 2, 38, 35, KEY_EAGLE_EYES, nullptr, nullptr);
    int eagle = MENU_EAGLE_OFF;
    if (IsTouchScroll()) {
        int f = swFrame % EAGLE_FLICKER;
        eagle = MENU_EAGLE_ON + (f < 4 ? f : 0);
    }
    Picture(imgMenu, eagle, 42 - px, r - 2);

    int r2 = scrY + 10 - py;
    int full = a.mp >= a.maxMp;
    Picture(imgMenu, full ? MENU_SPIRIT_BAR_FULL : MENU_SPIRIT_BAR, scrCx - 52, r2);
    Picture(imgMenu, full ? MENU_SPIRIT_ICON_FULL : MENU_SPIRIT_ICON, scrCx - 58, r2 + 8);
    MissingBar(scrCx - 50, r2 + 2, 100, 12, a.mp, a.maxMp, 1);
    DrawNumSlot(scrCx, r2 + 3, Trunc(a.mp), Trunc(a.maxMp), NUM_SIGN_SLASH, FONT_SPIRIT, 1);

    if (IsTouchScroll()) DrawBattleUI_MiniMap();
}

// ---- DrawBattleUI_MiniMap: the field at a tenth of its length and an eighth of
// its depth under the top edge: flag marks, then a dot per live unit (cyan the
// champion, yellow the player's side, red the enemy).
void DrawBattleUI_MiniMap() {
    int W = swMapW / 10, H = stBattle.laneHeight / 8, L = scrCx - W / 2;
    int alpha = GetAlpha();
    SetAlpha(96);
    SetColorRGB(210, 210, 210);
    FillRect((float)(L - 3), 37, (float)(W + 8), (float)(H + 8));
    SetColorRGB(8, 8, 8);
    FillRect((float)(L - 2), 38, (float)(W + 6), (float)(H + 6));
    SetAlpha(255 - alpha);
    DrawTower_Mini(L, 40);
    for (int i = 0; i < UNIT_COUNT; i++) {
        const Unit* u = &stUnit[i];
        if (!u->active || !u->live) continue;
        int X = (int)((float)L + u->avt.obj.x / 10), Z = (int)(u->avt.obj.z / 8 + 40);
        if (X <= L || X >= L + W || Z <= 40 || Z >= H + 40) continue;
        if (u == pm.champion) SetColorRGB(0, 246, 255);
        else if (u->avt.team == TEAM_PLAYER) SetColorRGB(255, 252, 0);
        else SetColorRGB(255, 0, 0);
        FillRect((float)(X - 4), (float)(Z - 2), 4, 4);
    }
}

// ==================================================================== flag button and bar
// ---- DrawBattleUI_TowerMenu: the flag button (code 25) beside a free spot or one
// with a player flag while the bar is closed, pulsing, with a pointer outside the
// tutorial; the flag bar slides up one step a frame while open at a spot and down
// one step otherwise, closing when it is gone.
void DrawBattleUI_TowerMenu(int py) {
    Tower* spot = pm.standSpot;
    int wasShown = stBattle.towerButtonShown;
    stBattle.towerButtonShown = 0;
    Tower* flag = spot && spot->builtTower >= 0 ? GetTower(spot->builtTower) : nullptr;
    int usable = spot && (!flag || !flag->live || flag->team == TEAM_PLAYER);
    if (usable && !stBattle.towerBarOpen) {
        if (!wasShown) stBattle.towerButtonFrame = 0;
        stBattle.towerButtonShown = 1;
        int f = stBattle.towerButtonFrame;
        int pressed = MakeMBtn(scrWidth - 57, scrY + 35, 55, 54, KEY_FLAG_BAR, nullptr, nullptr);
        if (f % 48 < 4) SetImageGamma(f % 48);
        Picture(imgMenu, MENU_FLAG_BUTTON, scrWidth - 30, scrY + 62 + (pressed ? 4 : 0), 1 + 0.02f * (f % 5));
        SetImageGamma(0);
        if (!IsTutorial() && f % 128 < 64)
            M_CopyImageEx((float)(scrWidth - 57 - f % 5), (float)(scrY + 62), imgMenu[MENU_PIC_POINTER], 0, 90, 0, 0);
        stBattle.towerButtonFrame++;
    }
    int base = scrHeight + py - scrY - 108;
    if (stBattle.towerBarOpen && spot) {
        if (pm.flagBarStep < FLAG_BAR_STEPS) pm.flagBarStep++;
    } else if (--pm.flagBarStep <= 0) {
        pm.flagBarStep = 0;
        stBattle.towerBarOpen = 0;
    }
    if (pm.flagBarStep > 0) DrawTowerSlot(scrCx - 240, base + 56 - 7 * pm.flagBarStep + 4);
}

// ---- DrawBattleUIBar: w x min(value, max) / max pixels (max <= 0 counts as 1)
// from the left, or from the right end; from the right with max 0 the whole width.
void DrawBattleUIBar(int x, int y, int w, int h, int value, int max, int fromRight) {
    if (fromRight == 1 && max == 0) {
        FillRect((float)x, (float)y, (float)w, (float)h);
        return;
    }
    int m = max <= 0 ? 1 : max;
    int v = value < m ? value : m;
    if (v <= 0) return;
    int filled = (int)((long long)w * v / m);
    FillRect((float)(fromRight == 1 ? x + w - filled : x), (float)y, (float)filled, (float)h);
}

// ==================================================================== bottom-bar slots
// ---- DrawSlotFace: the well, the icon and the cost.
void DrawSlotFace(int x, int y, const _IMAGE* icons, int icon, int cost, int grey, int costRed) {
    if (grey) SetImageColor(96);
    Picture(imgMenu, MENU_PIC_SLOT, x, y);
    Picture(icons, icon, x + HUD_SLOT / 2, y + HUD_SLOT / 2);
    if (costRed) SetImageColorRGB(255, 70, 60);
    DrawNum(x + HUD_SLOT - 3, y + HUD_SLOT - 11, cost, FONT_SPIRIT, 2);
    SetImageColor(0);
}

// ---- DrawSlotBlind: the cover grows with the seconds left.
void DrawSlotBlind(int x, int y, int left, int full) {
    if (left <= 0) return;
    int h = full > 0 && left < full ? (HUD_SLOT - 2) * left / full : HUD_SLOT - 2;
    Cover(x + 1, y + HUD_SLOT - 1 - h, HUD_SLOT - 2, h, 96, 0, 0, 0);
    DrawNum(x + HUD_SLOT / 2, y + 14, left, FONT_SECONDS, 1);
}

// ---- DrawBattleSkillSlot: five 40-point slots 41 apart. A filled slot shows the
// skill's icon and cost, greyed while the champion is dead; over it a half-dark
// cover while stunned or frozen, the cooldown with its seconds, a dark cover and a
// red cost while the spirit is short, the light cover of the global skill lock,
// and a bouncing arrow over the slot whose cast waits for a target.
void DrawBattleSkillSlot(int x, int y) {
    const Avatar* a = pm.champion ? &pm.champion->avt : nullptr;
    int dead = ChampionDead();
    for (int i = 0; i < HUD_SLOTS; i++) {
        int sx, sy, skill = GetPlayerSlotSkill(i);
        if (!SlotAt(x, y, i, KEY_SKILL_SLOT, skill, &sx, &sy)) continue;
        int cost = GetSkillSlotMP(i);
        int shortOf = !dead && a && a->mp < (float)cost;
        DrawSlotFace(sx, sy, imgMenuIcon, skill, cost, dead, shortOf);
        if (dead) continue;
        if (a && (a->abnormal == SKILL_STUN || a->abnormal == SKILL_FREEZE))
            Cover(sx + 1, sy + 1, HUD_SLOT - 2, HUD_SLOT - 2, 128, 0, 0, 0);
        if (stBattle.skillCooldown[i] > 0) {
            DrawSlotBlind(sx, sy, stBattle.skillCooldown[i], GetSkillI32(GetPlayerSlotRec(i), SKILL_COOLDOWN));
        } else if (shortOf) {
            Cover(sx + 1, sy + 1, HUD_SLOT - 2, HUD_SLOT - 2, 112, 0, 0, 0);
        }
        if (stBattle.skillLock > 0) Cover(sx + 1, sy + 1, HUD_SLOT - 2, HUD_SLOT - 2, 200, 0, 0, 0);
        if (pm.aimingSlot == i + 1)
            Picture(imgMenu, MENU_PIC_POINTER, sx + HUD_SLOT / 2, sy - 2 - swFrame % 5);
    }
}

// ---- DrawBattleTroopSlot: five 40-point slots 41 apart. A filled slot shows the
// kind's icon and cost; it is greyed while the champion is dead, the troops fill
// the capacity or one of the kind is out; otherwise it shows the call cooldown,
// or a dark cover and a red cost while the spirit is short.
void DrawBattleTroopSlot(int x, int y) {
    const Avatar* a = pm.champion ? &pm.champion->avt : nullptr;
    int full = GetTroopLimit() >= stBattle.troopCapacity;
    for (int i = 0; i < HUD_SLOTS; i++) {
        int sx, sy, kind = GetTroopSlot(i);
        if (!SlotAt(x, y, i, KEY_TROOP_SLOT, kind, &sx, &sy)) continue;
        int cost = GetTroopUseMP(kind);
        int out = kind < TROOP_KINDS_OUT && stBattle.troopKindOut[kind];
        int grey = ChampionDead() || full || out;
        int cooling = stBattle.troopCooldown[i] > 0;
        int shortOf = !grey && !cooling && a && a->mp < (float)cost;
        DrawSlotFace(sx, sy, imgMenuIcon2, kind, cost, grey, shortOf);
        if (grey) continue;
        if (cooling) DrawSlotBlind(sx, sy, stBattle.troopCooldown[i], stBattle.troopCooldownMax[i]);
        else if (shortOf) Cover(sx + 1, sy + 1, HUD_SLOT - 2, HUD_SLOT - 2, 112, 0, 0, 0);
    }
}
