// Once running, the frame loop allocates nothing: every allocation of the process
// is counted while the game runs frames in several states, and through a real
// battle with both sides, magic, flags, drops, waves and the full HUD, its pools
// kept full.
#include "support/test_support.h"

#include <stdlib.h>

#include "battle/flow.h"
#include "battle/troops.h"
#include "host/gamestate.h"
#include "host/host.h"
#include "progression/dialog.h"
#include "support/alloc_count.h"
#include "support/battle_fill.h"
#include "support/scenario.h"

namespace {

enum { FIRST_DEFENSE = 1, THINK_EVERY = 6, REFILL_EVERY = 50, WARM_FRAMES = 150 };

// Every pool of the battle full, and a long fight's load after it.
const BattleFill kFullPools = {UNIT_COUNT, UNIT_COUNT, MAGIC_COUNT, FX_COUNT, PARTICLE_COUNT, DROP_COUNT, 1};
const BattleFill kLongFight = {100, 60, 32, 64, 256, 12, 1};

class FrameAllocTest : public HalvoranTest {
protected:
    void SetUp() override {
        HalvoranTest::SetUp();
#ifdef HALVORAN_SANITIZED
        GTEST_SKIP() << "allocations are not counted under a sanitizer";
#endif
        StartGame();
        // The logo sequence loads the common sheets and sounds; the title then runs.
        ASSERT_TRUE(RunToTitle(200));
    }

    // The first defense entered by an outfitted player, played until the fight runs
    // with a long fight's load: the frames that load pictures and motion sets.
    void EnterFullBattle() {
        EnterStage(FIRST_DEFENSE);
        OutfitPlayer();
        EngRunFrame();
        for (int i = 0; i < 120 && (stBattle.battlePhase == PHASE_READY || IsAlarm()); i++) {
            TapOpenAlarm();
            EngRunFrame();
        }
        for (int f = 0; f < WARM_FRAMES; f++) PlayFrame(f, kLongFight);
    }

    // One frame of the player: alarms read, troops called, skills cast, the nearest
    // enemy targeted, the pools topped up now and then.
    void PlayFrame(int f, const BattleFill& fill) {
        TapOpenAlarm();
        if (f % THINK_EVERY == 0 && pm.champion && !stBattle.championDown) {
            for (int slot = 0; slot < TROOP_SLOTS_USED; slot++)
                if (IsTroopSlotReady(slot)) PressGameKey(KEY_TROOP_SLOT + slot);
            if (f % (THINK_EVERY * 5) == 0) UsePlayerSlotSkill(f / (THINK_EVERY * 5) % SKILL_SLOTS_USED);
            Unit* e = NearestEnemy(pm.champion->avt.obj.x, pm.champion->avt.obj.z);
            if (e && e != pm.targetUnit) SetPlayerTar((int)e->avt.obj.x, (int)(e->avt.obj.y + e->avt.obj.z - 30));
        }
        if (f % REFILL_EVERY == 0) FillBattle(fill);
        EngRunFrame();
    }

    // `frames` battle frames counted, the pools kept full in the first `full` of
    // them; a battle that ends is entered again with the counter off. Returns the
    // allocations counted.
    long CountBattleFrames(int frames, int full) {
        long counted = 0;
        EnterFullBattle();
        for (int f = 0; f < frames; f++) {
            if (g.gameState != GS_PLAY) EnterFullBattle();
            g_allocations = 0;
            g_countAllocations = true;
            PlayFrame(f, f < full ? kFullPools : kLongFight);
            g_countAllocations = false;
            counted += g_allocations.load();
            fullFrames += CountUnits(0) + CountUnits(1) == UNIT_COUNT;
            flagFrames += CountFlags() > 0;
        }
        return counted;
    }

    int fullFrames = 0;  // frames that ended with the unit pool full
    int flagFrames = 0;  // frames that ended with a flag planted
};

TEST_F(FrameAllocTest, FramesAllocateNothingOnceRunning) {
    Frames(3);
    g_allocations = 0;
    g_countAllocations = true;
    Frames(200);
    EngInputEvent down = {ENG_IN_TOUCH_BEGAN, 1, {{0, 10, 10}}};
    EngInputEvent up = {ENG_IN_TOUCH_ENDED, 1, {{0, 10, 10}}};
    for (int i = 0; i < 20; i++) {
        EngPostInput(&down);
        EngPostInput(&up);
        Frames(1);
    }
    g_countAllocations = false;
    EXPECT_EQ(0, g_allocations.load());

    // A battle frame with the pause and the menu.
    SetGameState(GS_PLAY);
    Frames(3);
    g_allocations = 0;
    g_countAllocations = true;
    Frames(100);
    GamePause();
    Frames(3);
    GameResume();
    TouchCLR();
    Frames(50);
    g_countAllocations = false;
    EXPECT_EQ(0, g_allocations.load());

    // The result screen and the game over, each through its sequence.
    for (int state : {GS_CLEAR, GS_GAMEOVER}) {
        SetGameState(GS_PLAY);
        Frames(2);
        SetGameState(state);
        Frames(1);  // the first frame saves the game and may load pictures
        g_allocations = 0;
        g_countAllocations = true;
        Frames(120);
        g_countAllocations = false;
        EXPECT_EQ(0, g_allocations.load()) << "state " << state;
    }
}

// Thousands of frames of a real battle, the whole HUD up: every pool full, then a
// long fight's load.
TEST_F(FrameAllocTest, AFullBattleAllocatesNothing) {
    EXPECT_EQ(0, CountBattleFrames(3000, 500));
    EXPECT_GT(fullFrames, 100) << "the unit pool was full in too few frames";
    EXPECT_GT(flagFrames, 1000) << "flags stood in too few frames";
}

// The same run sees one allocation made by a callback of the frame loop in the
// 300th counted frame.
void* volatile frameBlock;
int countedFramesLeft;
void AllocateOnce(EngLayer*, float) {
    if (!g_countAllocations || --countedFramesLeft != 0) return;
    frameBlock = malloc(64);
    free(frameBlock);
}

TEST_F(FrameAllocTest, TheBattleRunCountsAnAllocationInAFrame) {
    countedFramesLeft = 300;
    EngGetRunningLayer()->schedule(AllocateOnce, 0);
    EXPECT_EQ(1, CountBattleFrames(400, 100));
}

}  // namespace
