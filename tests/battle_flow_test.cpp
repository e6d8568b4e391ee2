// battle_flow_test.cpp - whole battles of the generated content from the stage's
// start to its result screen and on, played headless through touches only: taps
// on enemies, towers and the ground, on the HUD's slots, on alarms, dialogs and the
// result and game-over screens.
#include <sys/stat.h>

#include "actors/player.h"
#include "battle/flow.h"
#include "battle/hud.h"
#include "host/bridge.h"
#include "progression/reward.h"
#include "resources/save.h"
#include "support/scenario.h"

namespace {
enum { THINK_EVERY = 6, EDGE = 8, ITEM_SLOTS_RIGHT = 56, GATE_GUARD = 64, BATTLE_LIMIT = 12000, HUD_TOP = 44, HOLD_LINE = 640,
       ENDLESS_LEVEL = 4, ENDLESS_LIMIT = 100000 };
enum { STAGE_DEFENSE = 1, STAGE_CHAMPION = 5, STAGE_ATTACK = 9, STAGE_ENDLESS = 31 };

class BattleFlowTest : public HalvoranTest {
protected:
    // A player who has come this far: the stage open, the passive skills and the
    // first troops trained. Saving is on, as after the title screen.
    void Enter(int stage, int statLevel = 1) {
        StartGame();
        InitSave();
        EnterStage(stage);
        for (int s = 0; s < 4; s++) SetData_SkillLevel(s, statLevel);
        SetData_StageClearStar(1, stage, 1);
        Frames(1);
        ASSERT_EQ(GS_PLAY, g.gameState);
        ASSERT_TRUE(pm.champion);
    }

    // How the player plays: reads the alarms only, fights everything, holds the
    // ground near the gate, or only walks on without choosing a target.
    enum Style { IDLE, FIGHT, HOLD, WALK };

    // Plays until the battle leaves the play state (or `limit` frames).
    int Play(Style style, int limit = BATTLE_LIMIT) {
        int f = 0;
        for (; f < limit && g.gameState == GS_PLAY; f++) {
            TapOpenAlarm();
            TapOpenReward();
            if (IsTutorial()) TapLessonPage();  // a new player's lessons, read
            else if (style != IDLE && f % THINK_EVERY == 0) Think(style);
            EngRunFrame();
        }
        return f;
    }

    // A tap on the field, kept off the HUD's top row of buttons.
    void TapField(float x, float y) { Tap(x, y < HUD_TOP ? (float)HUD_TOP : y); }

    // Taps the screen where a HUD slot's button is.
    void TapTroopSlot(int slot) {
        Tap((float)(scrCx - 240 + HUD_SLOT_PITCH * slot + HUD_SLOT / 2),
            (float)(scrHeight - HUD_BOTTOM_BAR + 7 + HUD_SLOT / 2));
    }

    // Taps a world point, or the screen's edge on its side when it is out of view.
    void TapWorld(float x, float y, const GameObj& champion) {
        float zoom = GetZoom() > 0 ? GetZoom() : 1.0f;
        float sx = (x - (float)GetCamX()) * zoom, sy = (y - (float)GetCamY()) * zoom;
        if (sx >= EDGE && sx < (float)scrWidth - EDGE && sy >= EDGE && sy < (float)(scrHeight - 60)) {
            TapField(sx, sy);
            return;
        }
        // The left edge's taps pass right of the item slots.
        float ex = x < champion.x ? (float)ITEM_SLOTS_RIGHT : (float)(scrWidth - EDGE);
        TapField(ex, (float)scrHeight / 2);
    }

    // Where a player taps a unit: the middle of its body, or its upper part when the
    // middle is under the bottom bar.
    static bool UnitTapPoint(const Unit* u, float* sx, float* sy) {
        if (UnitScreenPoint(u, sx, sy)) return true;
        const GameObj& o = u->avt.obj;
        float zoom = GetZoom() > 0 ? GetZoom() : 1.0f;
        float top = o.y + o.body.y1 + o.z + o.body.z1 + 8;
        *sy = (top - (float)GetCamY()) * zoom;
        return *sx >= 0 && *sx < (float)scrWidth && *sy >= HUD_TOP && *sy < (float)(scrHeight - 60);
    }

    Tower* EnemyTowerToHit() {
        for (Tower& t : stTower)
            if (t.live && t.team == 1 && t.life > 0 && (t.isBase || t.kind == TOWER_KIND_CHEST)) return &t;
        return nullptr;
    }

    // A simple player: a troop when the slot is ready, the enemy nearest to the
    // champion (the foremost one once it nears the gate), else the enemy gate or
    // the reward chest, else on to the right. Holding, it fights only near the
    // gate; walking, it only taps the ground ahead.
    void Think(Style style) {
        if (!pm.champion || stBattle.championDown) return;
        const GameObj& c = pm.champion->avt.obj;
        if (style == WALK) {
            TapWorld(c.x + 200, c.y + c.z - 10, c);
            return;
        }
        if (IsTroopSlotReady(0)) TapTroopSlot(0);
        Unit* e = NearestEnemy(c.x, c.z);
        Unit* front = NearestEnemy(0, c.z);
        if (front && front->avt.obj.x < stBattle.gateZoneWidth + GATE_GUARD) e = front;
        if (style == HOLD) {
            if (front && front->avt.obj.x < HOLD_LINE && front != pm.targetUnit)
                TapWorld(front->avt.obj.x, front->avt.obj.y + front->avt.obj.z - 30, c);
            else if (!front || front->avt.obj.x >= HOLD_LINE)
                if (c.x > HOLD_LINE / 2) TapWorld((float)HOLD_LINE / 4, c.y + c.z - 10, c);
            return;
        }
        if (e) {
            if (e == pm.targetUnit) return;
            float sx = 0, sy = 0;
            if (UnitTapPoint(e, &sx, &sy)) TapField(sx, sy);
            else TapWorld(e->avt.obj.x, e->avt.obj.y + e->avt.obj.z - 30, c);
            return;
        }
        if (Tower* t = EnemyTowerToHit()) {
            if (pm.targetTower == t) return;
            TapWorld(t->obj.x, t->obj.y + t->obj.z - 30, c);
            return;
        }
        if (stBattle.battleType == BATTLE_CHAMPION || stBattle.battleType == BATTLE_INFINITY)
            TapWorld(c.x + 200, c.y + c.z - 10, c);
    }

    // On the result screen: waits for the buttons and taps "next".
    void TapResultNext() {
        for (int i = 0; i < 200 && !(g.stateStep == 1 && g.clearStep == 2); i++) Frames(1);
        ASSERT_EQ(2, g.clearStep);
        Frames(1);
        Tap((float)(scrWidth - 8 - 32), (float)(scrHeight - 8 - 32));
    }

    // On the game-over screen: waits until a touch is taken and taps the screen.
    void TapGameOverScreen() {
        for (int i = 0; i < 200 && !g_scene.touchOk; i++) Frames(1);
        ASSERT_TRUE(g_scene.touchOk);
        Frames(1);
        Tap((float)scrCx, (float)scrCy);
    }

    long SaveFileSize() {
        struct stat st;
        std::string path = std::string(EngGetWritablePath()) + "M300.svd";
        return stat(path.c_str(), &st) == 0 ? (long)st.st_size : -1;
    }
};

// A new player's way, touches only: the agreement, the title's start button, the
// intro, the training battle, its result, the world map on the next stage, its
// start button and the champion menu's.
TEST_F(BattleFlowTest, FromTheTitleThroughTheTrainingIntoTheFirstStage) {
    StartGame();
    ASSERT_TRUE(RunToTitle(300));
    Frames(3);
    Tap((float)(scrCx + 100), (float)(scrCy + 70));
    ASSERT_TRUE(TapThroughIntro(200));
    ASSERT_TRUE(RunUntilState(GS_PLAY, 100));
    EXPECT_EQ(0, dtm.stageIndex);
    int frames = Play(FIGHT);
    ASSERT_EQ(GS_CLEAR, g.gameState) << "after " << frames << " frames: waves " << stBattle.wavesMade << "/"
                                     << stBattle.stage.waveTotal << ", gate " << stBattle.gateLife
                                     << ", deaths " << stBattle.deathCount << ", kills " << stBattle.championKills
                                     << ", enemies " << stBattle.enemiesAlive << ", phase " << stBattle.battlePhase;
    TapResultNext();
    ASSERT_TRUE(RunUntilState(GS_WORLDMAP, 40));
    EXPECT_EQ(1, dtm.stageIndex);
    EXPECT_EQ(3830, SaveFileSize()) << "the title turned saving on";
    Frames(20);
    Tap((float)(scrWidth - 54), 19);  // the map's start button
    ASSERT_TRUE(RunUntilState(GS_HEROMENU, 10));
    // The title bar's right button: to the troops page, and there the start; each
    // page's lesson read first.
    for (int page = 0; page < 2; page++) {
        Frames(6);
        ASSERT_TRUE(RunLessons());
        Tap((float)(scrWidth - 40), 24);
    }
    ASSERT_TRUE(RunUntilState(GS_PLAY, 40));
    EXPECT_EQ(1, dtm.stageIndex);
    EXPECT_TRUE(IsTroopSlot(0)) << "the first stage hands out the first troop";
}

// A player coming back: the saved game is continued from the title, the world
// map opens on it and offers the day's bonus, whose claim pays and is saved.
TEST_F(BattleFlowTest, AContinuedGameOpensTheDailyBonusOnTheWorldMap) {
    static ShellServices services = {};
    services.getCurrentTime1970 = [] { return (int64_t)1767225600000; };
    SetShellServices(&services);
    StartGame();
    ASSERT_TRUE(RunToTitle(300));
    Frames(1);  // the title loads the (missing) save and turns saving on
    InitGameData();
    SetData_StageClearStar(1, 0, 250);
    SetData_StageClearStar(1, 1, 1);
    dtm.stageIndex = 1;
    Save();
    Frames(3);
    Tap((float)(scrCx + 100), (float)(scrCy + 70));  // the title's start
    ASSERT_TRUE(RunUntilState(GS_WORLDMAP, 100)) << "a save: no intro, straight on";
    Frames(20);
    ASSERT_TRUE(IsDailyBonus());
    int gold = GetData_TotalGold();
    swKey = DAILY_CLAIM_KEY;
    GameKeyPress();
    EXPECT_EQ(1, dtm.dailyClaimedDay);
    EXPECT_EQ(gold + 30, GetData_TotalGold()) << "day 1: 30 gold";
    EXPECT_TRUE(g.rewardOpen) << "shown in the reward window";
    dtm = ProgressRecord{};
    Load();
    EXPECT_EQ(1, dtm.dailyClaimedDay) << "saved";
}

// Defense: cleared, paid, scored, the next stage opened and saved; "next" leads
// to the world map on the next stage.
TEST_F(BattleFlowTest, ADefenseIsClearedPaidAndSaved) {
    Enter(STAGE_DEFENSE);
    int gold = GetData_TotalGold();
    int frames = Play(FIGHT);
    ASSERT_EQ(GS_CLEAR, g.gameState) << "after " << frames << " frames";
    Frames(2);
    EXPECT_EQ(stBattle.stage.clearReward, g_RewardGold);
    EXPECT_GE(GetData_TotalGold(), gold + g_RewardGold);
    EXPECT_EQ(stBattle.mpCollected + stBattle.goldCollected + stBattle.bossKills * 100 + g_RewardGold,
              g_totalScore);
    EXPECT_EQ(g_totalScore, GetData_StageClearStar(1, STAGE_DEFENSE));
    EXPECT_EQ(1, GetData_StageClearStar(1, STAGE_DEFENSE + 1)) << "the next stage opens";
    EXPECT_EQ(3830, SaveFileSize());
    TapResultNext();
    ASSERT_TRUE(RunUntilState(GS_WORLDMAP, 40));
    EXPECT_EQ(STAGE_DEFENSE + 1, dtm.stageIndex);
}

// Defense lost: the gate falls, no reward, the game over leads to the world map.
TEST_F(BattleFlowTest, ADefenseLostEndsOnTheWorldMap) {
    Enter(STAGE_DEFENSE);
    int gold = GetData_TotalGold();
    Play(IDLE);
    ASSERT_EQ(GS_GAMEOVER, g.gameState);
    Frames(1);
    EXPECT_LE(stBattle.gateLife, 0);
    // A champion who went down first makes it his fall; otherwise the gate's.
    EXPECT_EQ(pm.champion->avt.hp <= 0 ? GAMEOVER_DEAD : GAMEOVER_GATE, g_gameOverType);
    EXPECT_EQ(gold + stBattle.goldCollected, GetData_TotalGold());
    TapGameOverScreen();
    ASSERT_TRUE(RunUntilState(GS_WORLDMAP, 10));
    EXPECT_EQ(STAGE_DEFENSE, dtm.stageIndex);
    EXPECT_EQ(1, playRec.stageStats[1][STAGE_DEFENSE].failCount);
}

// Champion battle: the leader falls to the champion; left alone, the clock runs out.
TEST_F(BattleFlowTest, AChampionBattleIsWonByBeatingItsLeader) {
    Enter(STAGE_CHAMPION, 8);
    int frames = Play(FIGHT);
    ASSERT_EQ(GS_CLEAR, g.gameState) << "after " << frames << " frames, time left " << stBattle.timeLeft;
    EXPECT_GT(stBattle.bossKills, 0);
}

TEST_F(BattleFlowTest, AChampionBattleIsLostWhenTheClockRunsOut) {
    Enter(STAGE_CHAMPION, 8);
    Play(HOLD);
    ASSERT_EQ(GS_GAMEOVER, g.gameState);
    Frames(1);
    EXPECT_EQ(GAMEOVER_TIMEOUT, g_gameOverType);
    EXPECT_EQ(0, pm.champion->avt.hp) << "time out counts as the champion's fall";
    TapGameOverScreen();
    ASSERT_TRUE(RunUntilState(GS_WORLDMAP, 10));
}

// Attack: the enemy gate falls; left alone, the player's own gate does.
TEST_F(BattleFlowTest, AnAttackIsWonWhenTheEnemyGateFalls) {
    Enter(STAGE_ATTACK, 8);
    int frames = Play(FIGHT);
    ASSERT_EQ(GS_CLEAR, g.gameState) << "after " << frames << " frames, enemy gate " << stBattle.enemyGateLife;
    EXPECT_LE(stBattle.enemyGateLife, 0);
}

TEST_F(BattleFlowTest, AnAttackIsLostWhenTheOwnGateFalls) {
    Enter(STAGE_ATTACK, 8);
    Play(IDLE);
    ASSERT_EQ(GS_GAMEOVER, g.gameState);
    Frames(1);
    EXPECT_EQ(GAMEOVER_GATE, g_gameOverType);
}

// Endless: floor after floor, each cleared floor's chest opened and the exit at
// the right end taken, until the champion falls for good.
TEST_F(BattleFlowTest, AnEndlessRunClimbsFloorsUntilTheChampionFalls) {
    Enter(STAGE_ENDLESS, ENDLESS_LEVEL);
    int frames = Play(FIGHT, ENDLESS_LIMIT);
    ASSERT_EQ(GS_GAMEOVER, g.gameState) << "floor " << stBattle.infinityFloor << " state "
                                        << stBattle.infinityState << " after " << frames << " frames";
    EXPECT_GE(dtm.lastFloor, 2) << "floors cleared";
    RecordProperty("floorsCleared", dtm.lastFloor);
    Frames(1);
    EXPECT_EQ(GAMEOVER_DEAD, g_gameOverType);
    TapGameOverScreen();
    ASSERT_TRUE(RunUntilState(GS_WORLDMAP, 10));
}

}  // namespace
