// flow.cpp - the battle states: start, play, pause menu, clear, game over, ending.
#include "battle/flow.h"

#include <stdio.h>
#include <string.h>

#include "actors/motion.h"
#include "actors/player.h"
#include "actors/tables.h"
#include "actors/unit.h"
#include "actors/unitlane.h"
#include "battle/bullet.h"
#include "battle/effect.h"
#include "battle/fog.h"
#include "battle/hud.h"
#include "battle/item.h"
#include "battle/magic.h"
#include "battle/stage.h"
#include "battle/tower.h"
#include "battle/troops.h"
#include "battle/wave.h"
#include "graphics/draw.h"
#include "graphics/number.h"
#include "graphics/sound.h"
#include "graphics/text.h"
#include "host/bridge.h"
#include "host/gamestate.h"
#include "host/host.h"
#include "host/screens.h"
#include "host/touch.h"
#include "progression/dialog.h"
#include "progression/progress.h"
#include "progression/reward.h"
#include "progression/shop.h"
#include "progression/tutorial.h"
#include "resources/motfile.h"
#include "resources/save.h"
#include "world/camera.h"
#include "world/map.h"
#include "world/sort.h"

// Runs a battle from setup to its end, one frame per call, by way of two shared step fields.
// SetGame builds the stage and enters GS_PLAY, where PlayGame moves the battle, RenderGame draws
// it, and KeyGame and TouchGame take the input. The pause, clear, game-over and ending states
// count on g.stateStep: a first pass at 0 sets things up, 1 shows the screen, and the key handlers
// only raise the step. The matching drawing function then does the leaving, in part after a
// closing blind. The clear screen keeps its animation in g.clearStep and g.clearFrame, game over
// and ending keep theirs in g_scene, so each start resets these.
int32_t g_RewardGold;
int32_t g_totalScore;
// Set while the result shown beat the stored score; BeginClear decides it and DrawClear_Result
// turns it into the "New record!" line.
uint8_t g_isNewSore;
int32_t g_gameOverType;
// A third of the frames an ending scene is held before the next one fades in: 24 means 72 frames.
// RenderEnding changes it from scene to scene, so both users reset it on entry.
int32_t waitFrame = 24;
// Shared by game over and ending. step is -1 for the game-over banner and 0 to 3 for the ending
// scenes; touchOk stays 0 until the last screen is up, which keeps early touches from skipping
// ahead.
SceneRecord g_scene;

namespace {
enum { TRAINING_STAGE = 0, FIRST_STAGE = 1, TRAINING_SKILL = 4, FIRST_TROOP = 0, FIRST_WORLD = 1 };
enum { SOUND_NEXT = 1, SOUND_REVIVE = 22, SOUND_KEY = 32, SOUND_GAMEOVER = 34, SOUND_CALL = 103,
       SOUND_HALF_LIFE = 503, SOUND_QUARTER_LIFE = 504, SOUND_RESULT = 618 };
enum { MUSIC_RUSH = 1, MUSIC_FIELD = 3, MUSIC_BATTLE = 4, MUSIC_FANFARE = 5 };
enum { ACT_STAND = 0, ACT_VICTORY = 24 };
enum { CLEAR_TITLE_FRAMES = 48, CLEAR_SLIDE_FRAMES = 8, CLEAR_SLIDE_STEP = 48, CLEAR_SLIDE_FROM = 502,
       CLEAR_STORED_BEFORE = 99, CLEAR_PANEL_TOP = 34, RESULT_LAYER = 3, RESULT_BUTTON = 64 };
// The result rows' numbers (cream on the leather rows, red on the gold total row),
// right-aligned this far right of the centre.
enum { RESULT_ROW_FONT = 0, RESULT_TOTAL_FONT = 1, RESULT_NUM_RIGHT = 100, NUM_RIGHT = 2 };
enum { BANNER_CHAMPION_FRAMES = 49, BANNER_OTHER_FRAMES = 48, GAMEOVER_FINAL = 2 };
enum { ENDING_PICTURES = 32, ENDING_LAST_STEP = 3, ENDING_FADE = 15 };
enum { MENU_BUTTON_W = 192, MENU_BUTTON_H = 54, BOTTOM_FRAME_H = 54 };
enum { RATING_EVERY = 3 };

// The price is plain text here, while SelectRevival charges REVIVAL_GOLD, so the two must be
// changed together.
const char kReviveAsk[] = "Instant resurrection costs 200 Gold. Resurrect?";
const char kRestartAsk[] = "Do you want to restart this stage?";
const char kExitAsk[] = "Do you want to exit this stage?";
const char kNoEagleEyes[] = "Cannot use Eagle Eyes mode due to the fog of war.";
const char kTouchScreen[] = "Touch the screen.";

// Clear-sheet pictures.
enum { CLEAR_TITLE = 0, CLEAR_PANEL = 1, CLEAR_LABEL = 3, CLEAR_RING = 8, CLEAR_MENU_ICON = 9,
       CLEAR_ARROW = 10, CLEAR_FRAME_LEFT = 21, CLEAR_FRAME_RIGHT = 22 };
// Game-over-sheet pictures: a banner per type, the title halves, decorations.
enum { OVER_BANNER = 0, OVER_TITLE_LEFT = 3, OVER_TITLE_RIGHT = 4, OVER_DECOR_TOP = 5,
       OVER_DECOR_BOTTOM = 6 };
enum { PLAY_SHADOW = 9 };
// The loading picture's and the blood frame's first quarters.
enum { EVENT_LOADING = 20, TITLE_BLOOD = 4 };

// Sends the tag twice, bare and with the stage number in front: "StartStage" in stage 12 also goes
// out as "[12]StartStage". snprintf cuts the joined text at 31 characters, so keep tags short.
void Log(const char* tag, int v1, int v2, int v3, int v4, int v5) {
    char text[32];
    snprintf(text, sizeof text, "[%d]%s", dtm.stageIndex, tag);
    AMC_doPlayLog_NonStatic(0, v1, v2, v3, v4, v5, tag, text);
}

// A picture whose texture is null is skipped, so a sheet that is not loaded leaves a gap on the
// screen. n is not checked against the table's length.
void DrawPicture(_IMAGE* table, int n, float x, float y) {
    if (table[n].texture) M_CopyImage(x, y, table[n]);
}

void DrawPictureEx(_IMAGE* table, int n, float x, float y, float angle, float scale) {
    if (table[n].texture) M_CopyImageEx(x, y, table[n], 0, angle, scale, scale);
}

// Every own unit on the field takes an action (the victory pose, then back).
void SetOwnUnitsAction(int action) {
    UnitWalk w;
    StartUnitWalk(&w, 0, 1);
    while (Unit* u = NextUnitWalk(&w))
        if (u->avt.hp > 0) SetAction(&u->avt, action);
}

// The units keep moving their frames while the result is shown.
void AnimateUnits() {
    UnitWalk w;
    StartUnitWalk(&w, WALK_ANY_TEAM, 1);
    while (Unit* u = NextUnitWalk(&w)) UpdateAvtAni(&u->avt);
}

// Touch scrolling and the half-size zoom are switched as a pair. KeyGame reads the mode back
// through IsTouchScroll, so setting one without the other would make its toggle wrong.
void SetEagleEyes(int on) {
    SetTouchScroll(on);
    SetZoomOut(on ? 0.5f : 1.0f);
}

int ChampionAlive() { return pm.champion && pm.champion->avt.hp > 0; }

// The first two stages hand out the first skill and the first troop. The troop's
// own level decides (skills 0..3 are the passive ones, at level 1 from the start).
void GiveStageStartGifts() {
    if (dtm.stageIndex == TRAINING_STAGE && GetData_SkillLevel(TRAINING_SKILL) <= 0) {
        SetData_SkillLevel(TRAINING_SKILL, 1);
        InsertSkillSlot(TRAINING_SKILL);
    } else if (dtm.stageIndex == FIRST_STAGE && GetData_TroopLevel(FIRST_TROOP) <= 0) {
        AddData_TroopLevel(FIRST_TROOP, 1);
        InsertTroopSlot(FIRST_TROOP);
    }
}

// The red overlay of the pause menu by the champion's state.
void DrawPauseOverlay() {
    if (stBattle.championDown) {
        DrawBloodScreen(64);
        return;
    }
    // Guards the division below as well as the pointer.
    if (!pm.champion || pm.champion->avt.maxHp <= 0) return;
    float life = pm.champion->avt.hp / pm.champion->avt.maxHp;
    if (life < 0.25f) {
        DrawBloodScreen(128 + 4 * (swFrame % 4));
        if (swFrame % 96 == 0) PlayFXSound(SOUND_QUARTER_LIFE, 0);
    } else if (life < 0.5f) {
        DrawBloodScreen(198 + 4 * (swFrame % 8));
        if (swFrame % 72 == 0) PlayFXSound(SOUND_HALF_LIFE, 0);
    }
}

void DrawMenuButton(int x, int y, int key, const char* label) {
    DrawTextButton(x, y, MENU_BUTTON_W, MENU_BUTTON_H, key, label);
}

// The blinking "Touch the screen." prompt and the full-screen button behind it.
void DrawTouchPrompt() {
    MakeMBtn(0, 0, scrWidth, scrHeight, KEY_SCREEN, nullptr, nullptr);
    if ((swFrame / 12) % 2 == 0) {
        SetFontColorRGB(255, 255, 255);
        DrawStr((float)scrCx, (float)scrHeight - 40, kTouchScreen, 1);
    }
}

void FreeTable(_IMAGE* table, int count) {
    for (int i = 0; i < count; i++) FreeImage(&table[i]);
}
}  // namespace

// ==================================================================== game records
void InitGame() {
    int state = g.gameState, step = g.stateStep;
    g = GameRecord{};
    g.gameState = state;  // the state machine's own fields stay with it
    g.stateStep = step;
    dtm = ProgressRecord{};
    stBattle = BattleRecord{};
    InitPlayer();
    InitHeroSlotAll();
    InitTowerAll();
    InitFogAll();
    g_curMapNumber = g_reqMapNumber = 1;
    InitGameData();
}

void NewGame() {
    InitGame();
    SetGame();
}

// Resets before loading, so nothing of the abandoned battle remains underneath the saved progress.
void LoadGame() {
    InitGame();
    Load();
}

void FreeGame() {
    InitGame();
    InitField();
    FreeMap();
    swMapTile = -1;
}

// ---- SetGame: the battle of the current stage, from the stage table to the
// champion, towers and troops.
void SetGame() {
    InitBattle();
    LoadStageInfo(dtm.worldIndex);
    LoadField(0, stBattle.stage.mapWidth);
    LoadHeroAvtMot();
    SetBattleType(stBattle.stage.battleType, PHASE_READY);

    SetCamLock(0);
    SetCam(nullptr, scrWidth, scrHeight, 0, 0, swMapW, swMapH);
    pm = PlayerRecord{};
    SetPlayer();
    SetTower();
    SetTroops();
    InitBulletAll();

    SetGameState(GS_PLAY);
    Log("StartStage", dtm.worldIndex, dtm.stageIndex, GetData_TotalGold(), 0, 0);
    GiveStageStartGifts();

    // Undoes an eagle-eyes view left on by the battle before, so the new one starts at natural
    // size.
    SetTouchScroll(0);
    SetZoom(1.0f);
    StopZoomInOut();
}

// Only records the target and asks for GS_LOADSTAGE; a caller may still replace that state
// afterwards, as RenderGameOver does.
void MoveNextMap(int map, int index) {
    SetMapIndex(map, index);
    SetGameState(GS_LOADSTAGE);
}

// False while a waiting tutorial page, the store, a reward, an alert or a question is up. PlayGame
// then moves nothing, though RenderGame can go on drawing.
int IsPlayGame() {
    return !IsTutorialWait() && !stBattle.storeOpen && !g.rewardOpen && !IsAlarm() && !IsSelect();
}

// Rush music wins over the stage's own track; otherwise a stageLevel of 0 gives the field music
// and other levels the battle music.
void ManagerPlayBGM() {
    PlayBGM(stBattle.rushMusic ? MUSIC_RUSH : dtm.stageLevel ? MUSIC_BATTLE : MUSIC_FIELD);
}

// ==================================================================== state 8: play
// ---- PlayGame: the champion, army, magic, towers, bullets, units, drops and particles, in
// that order, after the tutorial, which holds the frame while its page waits. The
// HUD's start banners end the ready phase; the first fight frame outside a lesson
// shows the objective.
void PlayGame() {
    M_AD_Hide();
    if (PlayTutorial()) return;
    if (!IsPlayGame()) return;
    if (stBattle.battlePhase == PHASE_FIGHT && !IsTutorial()) SetObjectiveAlarm();
    DoPlayer();
    RunArmy();
    MoveMagicAll();
    DoTowerAll();
    DoBulletAll();
    DoUnitAll();
    MoveDropItemAll();
    DoParticleAll();
    // RenderGameOver also calls PlayGame, after BeginGameOver has stopped the music; without this
    // test the battle track would start again under the banner.
    if (g.gameState == GS_PLAY) ManagerPlayBGM();
}

// Back to front: ground, under-effects, the depth-sorted objects with the particles among them,
// over-effects, fog, then markers. Effects and markers age as they are drawn, so they run on under
// the pause menu, and two calls in one frame would double their speed. Sparkles that DrawUIFXAll
// starts land in the over layer after it was drawn and first appear in the next frame.
void RenderGame() {
    SetLookAt(0);
    DrawField();
    DrawTowerSpot();
    DrawPlayerUI();
    DrawMagicAurora();
    DrawFXAll(FXLAYER_UNDER);
    DarwObjPtr();
    DrawTowerFront();
    DrawFXAll(FXLAYER_OVER);
    DrawFogAll();
    DrawUIFXAll();
    SetLookAt(1);
    DrawPicture(imgClear, CLEAR_FRAME_LEFT, 0, (float)scrHeight);
    DrawPicture(imgClear, CLEAR_FRAME_RIGHT, 240, (float)scrHeight);
    // The clear, pause and game-over screens reuse this function but must not show the battle's
    // buttons.
    if (g.gameState == GS_PLAY) DrawBattleUI();
    DrawReward(0, 0);
}

// ---- KeyGame: the tutorial, the reward window and the dialog first, then the
// store while it is open, then the codes of the battle's buttons.
void KeyGame() {
    if (IsTutorial() && KeyTutorial()) return;
    if (KeyReward()) return;
    if (KeySelect()) return;
    int key = swKey;
    if (stBattle.towerInfoFrames > 0 && key == KEY_FLAG_INFO_CLOSE) stBattle.towerPickActive = 0;
    if (stBattle.storeOpen) {
        KeyStoreMenu();
        return;
    }
    if (key == KEY_PAUSE) {
        if (IsTutorial()) return;
        SetGameState(GS_PLAYMENU);
        PlayFXSound(SOUND_KEY, 0);
        return;
    }
    if (key == KEY_STORE) {
        if (!ChampionAlive()) return;
        OpenShopMenu();
        PlayFXSound(SOUND_KEY, 0);
        return;
    }
    if (stBattle.championDown) {
        if (key == KEY_REVIVE) {
            OpenSelect(kReviveAsk, SelectRevival, CloseSelect);
        } else if (key == KEY_CHAMP_MENU) {
            LoadGame();
            SetGameState(GS_HEROMENU);
        } else {
            return;
        }
        PlayFXSound(SOUND_KEY, 0);
        return;
    }
    if (key == KEY_SPEED) {
        // Switches between the two paces; PlayMenu, BeginClear and BeginGameOver put the normal
        // one back when the battle is left.
        SetGameFrame(GetGameFrame() == PACE_DOUBLE ? PACE_NORMAL : PACE_DOUBLE);
    } else if (key == KEY_FLAG_BAR && ChampionAlive()) {
        stBattle.towerBarOpen = 1;
    } else if (key == KEY_EAGLE_EYES) {
        if (stBattle.battleType == BATTLE_CHAMPION) OpenAlarm(kNoEagleEyes);
        else SetEagleEyes(!IsTouchScroll());
    } else if (key >= KEY_TROOP_SLOT && key < KEY_TROOP_SLOT + 5) {
        CallTroopSlot(key - KEY_TROOP_SLOT);
    } else if (key >= KEY_SKILL_SLOT && key < KEY_SKILL_SLOT + 5) {
        int slot = key - KEY_SKILL_SLOT;
        DelPlayerMovTar();
        if (pm.champion && GetPlayerSlotSkill(slot) >= 0) UsePlayerSlotSkill(slot);
    } else if (key >= KEY_FLAG_KIND && key < KEY_FLAG_KIND + 12) {
        // Pressing the kind already picked drops the pick, while another kind replaces it.
        int i = key - KEY_FLAG_KIND;
        if (stBattle.towerPickActive && stBattle.towerPickKind == i) {
            stBattle.towerPickActive = 0;
        } else {
            stBattle.towerPickKind = i;
            stBattle.towerPickActive = 1;
        }
    } else if (key == KEY_FLAG_BUILD) {
        // The pick and the bar stay open when BuildTower returns 0, so the player can try again.
        if (BuildTower(stBattle.towerPickKind)) {
            stBattle.towerPickActive = 0;
            stBattle.towerBarOpen = 0;
        }
    } else if (key >= KEY_ITEM_SLOT && key < KEY_ITEM_SLOT + 4) {
        UseItemSlot(key - KEY_ITEM_SLOT);
        DelPlayerMovTar();
    } else {
        return;
    }
    PlayFXSound(SOUND_KEY, 0);
}

void TouchGame() {
    if (stBattle.battlePhase == PHASE_READY) return;
    TouchPlayer();
}

// ---- SelectRevival: 200 gold brings the champion back at full strength.
void SelectRevival() {
    // The question closes first, so it is gone whether or not the gold suffices. A purse of
    // exactly REVIVAL_GOLD is enough and ends at 0.
    CloseSelect();
    if (GetData_TotalGold() < REVIVAL_GOLD) {
        OpenNoFunds();
        return;
    }
    AddData_TotalGold(-REVIVAL_GOLD);
    PlayFXSound(SOUND_REVIVE, 0);
    PlayFXSound(SOUND_CALL, 0);
    RevivalPlayer();
}

// ==================================================================== state 9: pause menu
void PlayMenu() {
    if (g.stateStep == 0) {
        CloseAlarm();
        g.stateStep = 1;
    }
    // Set again on each frame; the resume key releases it, and SetGame does so for the next
    // battle.
    SetCamLock(1);
    RenderGame();
    DrawPauseOverlay();
    ClearFrame(120);
    int x = scrCx - MENU_BUTTON_W / 2, y = scrCy - 96;
    SetColorRGB(70, 54, 36);
    // Rows are 62 pixels apart (54 plus a gap of 8), so the box is 3 * 62 + 24 = 210 high and
    // leaves a border around three buttons. In the training stage the middle row stays empty.
    FillRect((float)x - 16, (float)y - 16, MENU_BUTTON_W + 32, 3 * (MENU_BUTTON_H + 8) + 24);
    DrawMenuButton(x, y, KEY_PAUSE, "Resume");
    if (dtm.stageIndex >= FIRST_STAGE) DrawMenuButton(x, y + MENU_BUTTON_H + 8, KEY_CHAMP_MENU, "Restart");
    DrawMenuButton(x, y + 2 * (MENU_BUTTON_H + 8), KEY_EXIT, "Exit");
    PlayOptionSound();
    ManagerPlayBGM();
    // Drawn after the buttons so that an open question lies over them.
    DrawSelect();
    if (g.stateStep == 1) {
        DrawBlind(1);
        return;
    }
    // DrawBlind(0) returns 0 until the blind has closed; loading any earlier would change the
    // records while the battle is still being drawn.
    if (!DrawBlind(0)) return;
    if (g.stateStep == 3) {
        SetGameFrame(PACE_NORMAL);
        LoadGame();
        SetGameState(GS_HEROMENU);
    } else if (g.stateStep == 2) {
        LoadGame();
        FreeTable(imgWorld, IMAGE_TABLE_LEN);
        SetGameState(GS_TITLE);
    }
}

void PlayMenu_KeyPress() {
    if (KeySelect()) return;
    if (g.stateStep != 1) return;
    if (swKey == KEY_PAUSE) {
        SetCamLock(0);
        SetGameState(GS_PLAY);
    } else if (swKey == KEY_CHAMP_MENU && dtm.stageIndex >= FIRST_STAGE) {
        OpenSelect(kRestartAsk, SelectYes_Restart, SelectNo_Restart);
    } else if (swKey == KEY_EXIT) {
        OpenSelect(kExitAsk, SelectYes_Exit, SelectNo_Exit);
    } else if (swKey == OPTION_KEY_SOUND) {
        KeyOption();  // plays its own key sound
        return;
    } else {
        return;
    }
    PlayFXSound(SOUND_KEY, 0);
}

void SelectYes_Restart() {
    CloseSelect();
    // Restart goes by way of the champion menu: step 3 reloads the saved progress in PlayMenu and
    // does not set the battle up directly.
    g.stateStep = 3;
}
void SelectNo_Restart() { CloseSelect(); }
void SelectYes_Exit() {
    CloseSelect();
    g.stateStep = 2;
}
void SelectNo_Exit() { CloseSelect(); }

// ==================================================================== state 10: clear
namespace {
// Sub-state 0: the reward, the score, the save.
void BeginClear() {
    SetGameFrame(PACE_NORMAL);
    int world = dtm.worldIndex, stage = dtm.stageIndex;
    // A 1 marks the next stage as reached without a real score; a value already there is kept.
    if (GetData_StageClearStar(world, stage + 1) == 0) SetData_StageClearStar(world, stage + 1, 1);
    int stored = GetData_StageClearStar(world, stage);
    // A stored score above 99 means the reward was already paid. With 1 stored, a reward of 300,
    // 50 mp, 120 gold and one boss, the total is 570. The same battle replayed pays 0 and totals
    // 270, so 570 stays.
    g_RewardGold = stored > CLEAR_STORED_BEFORE ? 0 : stBattle.stage.clearReward;
    AddData_TotalGold(g_RewardGold);
    playRec.rewardGoldSum += g_RewardGold;
    g_totalScore = stBattle.mpCollected + stBattle.goldCollected + stBattle.bossKills * 100 + g_RewardGold;
    g_isNewSore = 0;
    if (stored < g_totalScore) {
        SetData_StageClearStar(world, stage, g_totalScore);
        g_isNewSore = 1;
        // Read after the new score is stored, so that the world's total includes it.
        playRec.worldScore = GetData_StageTotalScore(world);
    }
    SetOwnUnitsAction(ACT_VICTORY);
    // Saves before the result is shown, so gold and score are kept even if the player quits on
    // this screen.
    Save();
    StopBGM();
    PlayBGMOnce(MUSIC_FANFARE);
    g.clearStep = 0;
    g.clearFrame = 0;
    Log("Clear", world, stage, stBattle.battleSeconds, GetData_TotalGold(), g_totalScore);
    CloseAlarm();
    SetEagleEyes(0);
    CBST_Show(0);
    g.stateStep = 1;
}

// Sub-state 3, once the blind is closed: the next stage or the ending.
void LeaveClearForward() {
    DelPlayerMovTar();
    SetOwnUnitsAction(ACT_STAND);
    if (dtm.worldIndex == FIRST_WORLD && dtm.stageIndex >= LAST_STAGE) {
        SetGameState(GS_ENDING);
    } else {
        // Asks after stages 3, 6, 9 and so on, until rateDone is set.
        if (dtm.stageIndex > 0 && dtm.stageIndex % RATING_EVERY == 0 && !playRec.rateDone) ShowRate(0);
        GoNextStage();
    }
    Save();
}
}  // namespace

// stateStep 1 runs the title, the slide and the waiting result in turn; 2 leads to the champion
// menu and 3 onward, both after the blind closes.
void PlayClear() {
    if (g.stateStep == 0) BeginClear();
    DelPlayerTar();
    AnimateUnits();
    RenderGame();
    SetLookAt(1);
    if (g.stateStep == 1) {
        if (g.clearStep == 0) {
            // The title shrinks into place: scale 4, 3, 2, then 1 from frame 3 on.
            float scale = g.clearFrame < 4 ? (float)(4 - g.clearFrame) : 1.0f;
            DrawPictureEx(imgClear, CLEAR_TITLE, (float)scrCx, (float)scrCy - 40, 0, scale);
            if (++g.clearFrame >= CLEAR_TITLE_FRAMES) {
                g.clearStep = 1;
                g.clearFrame = 0;
            }
        } else if (g.clearStep == 1) {
            if (g.clearFrame == 0) PlayFXSound(SOUND_RESULT, 0);
            float from = CLEAR_PANEL_TOP - CLEAR_SLIDE_FROM + CLEAR_SLIDE_STEP * g.clearFrame;
            // The black veil fades in with the slide, from nothing to the result's 120.
            int veil = 255 - (255 - RESULT_VEIL) * (g.clearFrame + 1) / CLEAR_SLIDE_FRAMES;
            // With a RESULT_VEIL of 120 the veil goes from 239 in frame 0 (255 - 135 * 1 / 8,
            // rounded down) to 120 in frame 7, which meets the value used from then on.
            DrawClear_Result(from < CLEAR_PANEL_TOP ? from : (float)CLEAR_PANEL_TOP, veil);
            if (++g.clearFrame >= CLEAR_SLIDE_FRAMES) {
                g.clearStep = 2;
                g.clearFrame = 0;
            }
        } else {
            DrawBlind(1);
            DrawClear_Result(CLEAR_PANEL_TOP, RESULT_VEIL);
            g.clearFrame++;
        }
        return;
    }
    DrawClear_Result(CLEAR_PANEL_TOP, RESULT_VEIL);
    if (!DrawBlind(0)) return;
    if (g.stateStep == 2) {
        SetGameState(GS_HEROMENU);
    } else {
        LeaveClearForward();
    }
    PlayFXSound(SOUND_KEY, 0);
    CBST_Hide(0);
}

void PlayClear_KeyPress() {
    // Once a choice has raised the step, further keys are ignored, so the target cannot change
    // while the blind closes.
    if (g.stateStep != 1) return;
    if (swKey == KEY_NEXT) g.stateStep = 3;
    else if (swKey == KEY_CHAMP_MENU && !(dtm.worldIndex == FIRST_WORLD && dtm.stageIndex == 0))
        g.stateStep = 2;
}

void DrawClear_Result(float panelY, int veil) {
    // Both layers are saved here and put back at the end, as the result is drawn above the battle
    // and its text one layer higher still.
    int layer = M_GetImageLayer(), textLayer = g_TextLayer;
    M_SetImageLayer(RESULT_LAYER);
    SetTextLayer(RESULT_LAYER + 1);
    ClearFrame(veil);
    DrawPicture(imgClear, CLEAR_PANEL, (float)scrCx, panelY);
    // The order must match the label pictures, which run from CLEAR_LABEL in the same sequence;
    // the last entry is the total and gets its own font.
    const int values[5] = {stBattle.mpCollected, stBattle.goldCollected, g_RewardGold,
                           stBattle.bossKills * 100, g_totalScore};
    SetFontColorRGB(250, 236, 200);
    for (int i = 0; i < 5; i++) {
        float y = panelY + 40 + 34 * i;
        DrawPicture(imgClear, CLEAR_LABEL + i, (float)scrCx - 124, y);
        int font = i == 4 ? RESULT_TOTAL_FONT : RESULT_ROW_FONT;
        DrawNum(scrCx + RESULT_NUM_RIGHT, (int)(y - imgNum[numFont[font]].h / 2), values[i], font, NUM_RIGHT);
    }
    if (g_isNewSore) DrawStr((float)scrCx, panelY + 214, "New record!", 1);
    // Buttons appear only when the slide is over, and not during the closing blind, when stateStep
    // is already 2 or 3.
    if (g.stateStep == 1 && g.clearStep == 2) {
        float bottom = (float)(scrHeight - RESULT_BUTTON / 2 - 8);
        if (!(dtm.worldIndex == FIRST_WORLD && dtm.stageIndex == 0)) {
            float x = 8 + RESULT_BUTTON / 2;
            MakeMBtn(8, (int)bottom - RESULT_BUTTON / 2, RESULT_BUTTON, RESULT_BUTTON, KEY_CHAMP_MENU, nullptr,
                     nullptr);
            DrawPictureEx(imgClear, CLEAR_RING, x, bottom, (float)(swFrame * 4 % 360), 1);
            DrawPicture(imgClear, CLEAR_MENU_ICON, x, bottom);
        }
        float x = (float)(scrWidth - 8 - RESULT_BUTTON / 2);
        MakeMBtn(scrWidth - 8 - RESULT_BUTTON, (int)bottom - RESULT_BUTTON / 2, RESULT_BUTTON, RESULT_BUTTON,
                 KEY_NEXT, nullptr, nullptr);
        float bounce = (float)((swFrame / 2) % 8);
        // The arrow swings 0, 1, 2, 3, 4, 3, 2, 1 pixels to the right, two frames for each place.
        DrawPicture(imgClear, CLEAR_ARROW, x + (bounce < 4 ? bounce : 8 - bounce), bottom);
    }
    M_SetImageLayer(layer);
    SetTextLayer(textLayer);
}

// ==================================================================== state 19: game over
namespace {
void BeginGameOver() {
    Record_Fail();
    SetGameFrame(PACE_NORMAL);
    SetGameState(GS_GAMEOVER);
    CloseAlarm();
    StopBGM();
    PlayFXSound(SOUND_GAMEOVER, 0);
    // Set after SetGameState, so the step is 1 whatever that call leaves in it, and this setup
    // does not run twice.
    g.stateStep = 1;
    g_scene = SceneRecord{-1, 0, 0};
    waitFrame = 24;
    // The sheet is loaded only if its first banner is absent; RenderGameOver frees it on the way
    // out.
    if (!imgOver[OVER_BANNER].texture) M_LoadImageAllFromMotFile("gameover.mot", 0, imgOver);
    const char* tag = "GameOver";
    // Death is tested first, so a champion who falls just as the time runs out counts as dead.
    // What is neither death nor timeout is put down to the gate.
    if (pm.champion && pm.champion->avt.hp <= 0) {
        g_gameOverType = GAMEOVER_DEAD;
        tag = "Dead";
    } else if (stBattle.battleType == BATTLE_CHAMPION && stBattle.timeLeft <= 0) {
        g_gameOverType = GAMEOVER_TIMEOUT;
        if (pm.champion) pm.champion->avt.hp = 0;
        tag = "TimeOut";
    } else {
        g_gameOverType = GAMEOVER_GATE;
    }
    Log(tag, dtm.worldIndex, dtm.stageIndex, stBattle.battleSeconds, GetData_TotalGold(), stBattle.goldCollected);
}

void DrawGameOverFinal() {
    DrawBloodScreen(24);
    DrawPicture(imgOver, OVER_DECOR_TOP, (float)scrCx, 0);
    DrawPicture(imgOver, OVER_DECOR_BOTTOM, (float)scrCx, (float)scrHeight);
    DrawPicture(imgOver, OVER_TITLE_LEFT, (float)scrCx, (float)scrCy - 20);
    DrawPicture(imgOver, OVER_TITLE_RIGHT, (float)scrCx, (float)scrCy - 20);
    DrawTouchPrompt();
}
}  // namespace

// While the banner stands, the battle really goes on through PlayGame; on the final screen it is
// just drawn. A touch there raises stateStep to 2, and the next call ends the battle and leaves.
void RenderGameOver() {
    if (g.stateStep == 0) BeginGameOver();
    if (g.stateStep == 1) {
        if (g_scene.step == -1) {
            PlayGame();
            RenderGame();
            SetLookAt(1);
            int champion = stBattle.battleType == BATTLE_CHAMPION;
            // In a champion battle the red flickers between 100 and 124, and the banner appears
            // for all three types; other battles show the gate's banner alone.
            if (champion) DrawBloodScreen(100 + 8 * (g_scene.frame % 4));
            else DrawBloodScreen(24);
            if (champion || g_gameOverType == GAMEOVER_GATE)
                DrawPicture(imgOver, OVER_BANNER + g_gameOverType, (float)scrCx, (float)scrCy);
            if (++g_scene.frame >= (champion ? BANNER_CHAMPION_FRAMES : BANNER_OTHER_FRAMES)) {
                g_scene.step = GAMEOVER_FINAL;
                g_scene.frame = 0;
            }
            return;
        }
        RenderGame();
        SetLookAt(1);
        DrawGameOverFinal();
        g_scene.touchOk = 1;
        g_scene.frame++;
        PlayBGM(MUSIC_BATTLE);
        return;
    }
    FinishBattle();
    MoveNextMap(1, 0);
    Save();
    FreeTable(imgOver, IMAGE_TABLE_LEN);
    // MoveNextMap has already asked for GS_LOADSTAGE. In world 1, stage 0 that request stands,
    // elsewhere the world map replaces it.
    if (!(dtm.worldIndex == FIRST_WORLD && dtm.stageIndex == 0)) SetGameState(GS_WORLDMAP);
}

void KeyGameOver() {
    if (!g_scene.touchOk || g.stateStep != 1) return;
    if (swKey != KEY_SCREEN && swKey != KEY_NEXT) return;
    PlayFXSound(SOUND_NEXT, 0);
    g.stateStep = 2;
}

// Battle seconds go on counting under the banner, where PlayGame still runs, and stop on the final
// screen.
void PlayGameOverSec() {
    if (g.stateStep == 1 && g_scene.step == -1) PlayBattleSec();
}

// ==================================================================== state 4: ending
void DrawEnding(int index) {
    if (index < 0 || index + 3 >= ENDING_PICTURES) return;
    for (int i = 0; i < 4; i++) {
        float x = (float)scrCx - 240 + 240 * (i % 2), y = (float)scrCy - 160 + 160 * (i / 2);
        DrawPicture(imgEnding, index + i, x, y);
    }
}

void RenderEnding() {
    if (g.stateStep == 0) {
        M_LoadImageTableFromMotFile("ending.mot", 0, imgEnding, ENDING_PICTURES);
        SetGameFrame(PACE_NORMAL);
        StopSoundAll();
        g_scene = SceneRecord{0, 0, 0};
        waitFrame = 24;
        g.stateStep = 1;
    }
    if (g.stateStep == 2) {
        FreeTable(imgEnding, ENDING_PICTURES);
        Save();
        SetGameState(GS_WORLDMAP);
        return;
    }
    PlayBGM(MUSIC_RUSH);
    SetLookAt(1);
    ClearRGB(0, 0, 0);
    DrawEnding(4 * g_scene.step);
    if (g_scene.step >= ENDING_LAST_STEP) {
        DrawTouchPrompt();
        g_scene.touchOk = 1;
        return;
    }
    // With waitFrame 24 the next scene starts fading in at frame 72 and is fully there at 87; the
    // step changes after that frame, so the switch cannot be seen.
    int fadeFrom = 3 * waitFrame;
    if (g_scene.frame >= fadeFrom) {
        if (g_scene.frame == fadeFrom) PlayFXSound(SOUND_GAMEOVER, 0);
        int alpha = (g_scene.frame - fadeFrom) * 255 / ENDING_FADE;
        SetAlpha(255 - (alpha > 255 ? 255 : alpha));
        DrawEnding(4 * (g_scene.step + 1));
        SetAlpha(0);
    }
    if (++g_scene.frame > fadeFrom + ENDING_FADE) {
        static const int kWait[ENDING_LAST_STEP] = {24, 20, 24};
        // Indexed by the scene just left, giving the hold of the one that follows: after scene 1
        // the value 20 holds scene 2 for 60 frames. Read it before step is raised, as step 3 would
        // lie past the table.
        waitFrame = kWait[g_scene.step];
        g_scene.step++;
        g_scene.frame = 0;
    }
}

void KeyEnding() {
    if (g.stateStep != 1 || !g_scene.touchOk) return;
    if (swKey != KEY_SCREEN && swKey != KEY_NEXT) return;
    PlayFXSound(SOUND_NEXT, 0);
    g.stateStep = 2;
}

// ==================================================================== pictures
void DrawLoading() { DrawBackdrop(imgEvent, EVENT_LOADING, 480); }

// Placed from the floor line swTY and not from obj->y, so the shadow stays on the ground while its
// object is in the air.
void DrawShadow(const GameObj* obj) {
    if (!obj || !imgPlay[PLAY_SHADOW].texture) return;
    int alpha = GetAlpha();
    SetAlpha(128);
    M_CopyImage(obj->x - (float)GetCamX(), (float)swTY + obj->z - (float)GetCamY(), imgPlay[PLAY_SHADOW]);
    // GetAlpha gives opacity and SetAlpha takes transparency, hence the 255 minus when restoring;
    // passing the value straight back would invert it.
    SetAlpha(255 - alpha);
}

// t is transparency: from 255 up nothing would be seen and nothing is drawn, and negative values
// count as 0, the full red.
void DrawBloodScreen(int t) {
    if (t >= 255) return;
    int alpha = GetAlpha();
    SetAlpha(t < 0 ? 0 : t);
    DrawBackdrop(imgTitle, TITLE_BLOOD, 480);
    SetAlpha(255 - alpha);
}
