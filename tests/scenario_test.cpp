// scenario_test.cpp - whole battles of the generated content, played headless
// through the game's own paths: the load-stage state, the engine's clock, touches
// on the screen and the troop-slot keys.
#include "support/scenario.h"

namespace {
enum { FIRST_DEFENSE = 1, TROOP_SLOT_KEY = 54 };
enum { LOSE_LIMIT = 2400, CLEAR_LIMIT = 4000, THINK_EVERY = 6, EDGE = 8, GATE_GUARD = 64,
       ITEM_SLOTS_RIGHT = 56, BOTTOM_BAR = 54 };

class ScenarioTest : public HalvoranTest {
protected:
    // The stage of the generated table entered as a new game's progress would.
    void Enter(int stage) {
        StartGame();
        EnterStage(stage);
        Frames(1);
        ASSERT_EQ(GS_PLAY, g.gameState);
        ASSERT_EQ(0, memcmp(&g_dbStage[stage], &stBattle.stage, sizeof(StageInfo)));
        ASSERT_TRUE(pm.champion);
    }

    // Runs frames until the battle leaves the play state; the frames it took.
    int RunBattle(int limit, bool scripted) {
        int f = 0;
        for (; f < limit && g.gameState == GS_PLAY; f++) {
            TapOpenAlarm();
            if (scripted && f % THINK_EVERY == 0) Think();
            EngRunFrame();
        }
        return f;
    }

    // A simple player: a troop whenever the slot is ready, and a tap on the enemy
    // nearest to the champion, or on the foremost one once it nears the gate zone;
    // one off the screen is walked to by a tap on the ground at the screen's edge
    // on its side.
    void Think() {
        if (tapped && pm.targetUnit == tapped) targetsTaken++;
        tapped = nullptr;
        if (!pm.champion || stBattle.championDown) return;
        if (IsTroopSlotReady(0)) {
            PressGameKey(TROOP_SLOT_KEY);
            troopCalls++;
        }
        const GameObj& c = pm.champion->avt.obj;
        Unit* e = NearestEnemy(c.x, c.z);
        Unit* front = NearestEnemy(0, c.z);
        if (front && front->avt.obj.x < stBattle.gateZoneWidth + GATE_GUARD) e = front;
        if (!e || e == pm.targetUnit) return;
        float sx = 0, sy = 0;
        if (UnitScreenPoint(e, &sx, &sy)) {
            Tap(sx, sy);
            tapped = e;
            return;
        }
        // One below the field part of the screen: a walk to the lowest point above
        // the bottom bar, where the champion takes it on by itself.
        if (sx >= ITEM_SLOTS_RIGHT && sx < scrWidth - EDGE && sy >= scrHeight - BOTTOM_BAR) {
            Tap(sx, (float)(scrHeight - BOTTOM_BAR - EDGE));
            return;
        }
        // The left edge's taps pass right of the item slots.
        float x = e->avt.obj.x < c.x ? (float)ITEM_SLOTS_RIGHT : (float)(scrWidth - EDGE);
        float y = sy < EDGE ? (float)EDGE : sy > scrHeight / 2 ? (float)(scrHeight / 2) : sy;
        Tap(x, y);
    }

    Unit* tapped = nullptr;
    int targetsTaken = 0, troopCalls = 0;
};

// Nobody defends: the waves walk through the gate and the battle is lost.
TEST_F(ScenarioTest, AnUndefendedGateFallsAndTheBattleIsLost) {
    Enter(FIRST_DEFENSE);
    int frames = RunBattle(LOSE_LIMIT, false);
    RecordProperty("framesToLose", frames);
    EXPECT_EQ(GS_GAMEOVER, g.gameState) << "after " << frames << " frames";
    EXPECT_LE(stBattle.gateLife, 0);
    EXPECT_GT(stBattle.wavesMade, 0);
    EXPECT_TRUE(pm.champion && pm.champion->avt.hp > 0) << "the gate fell, not the champion";
}

// Tapping enemies and calling troops holds the gate through every wave.
TEST_F(ScenarioTest, AScriptedPlayerClearsTheFirstDefense) {
    Enter(FIRST_DEFENSE);
    int frames = RunBattle(CLEAR_LIMIT, true);
    RecordProperty("framesToClear", frames);
    RecordProperty("championDeaths", stBattle.deathCount);
    ASSERT_EQ(GS_CLEAR, g.gameState) << "after " << frames << " frames: waves " << stBattle.wavesMade
                                     << "/" << stBattle.stage.waveTotal << ", gate " << stBattle.gateLife
                                     << ", champion deaths " << stBattle.deathCount;
    EXPECT_EQ(stBattle.stage.waveTotal, stBattle.wavesMade);
    EXPECT_GT(stBattle.gateLife, 0);
    EXPECT_GT(targetsTaken, 0) << "no tap on an enemy's body made it the target";
    EXPECT_GT(troopCalls, 0);
    EXPECT_GT(stBattle.championKills, 0);
}

}  // namespace
