// dialog_test.cpp - the alarm box, the yes/no dialog and the blind.
#include "support/test_support.h"

#include "host/gamestate.h"
#include "host/host.h"
#include "host/touch.h"
#include "progression/dialog.h"

namespace {
int yesCalls, noCalls;
// Each answer closes the dialog itself, which is why IsSelect() is false right after an answer
// key.
void Yes() { yesCalls++; CloseSelect(); }
void No() { noCalls++; CloseSelect(); }

class DialogTest : public HalvoranTest {
protected:
    void SetUp() override {
        HalvoranTest::SetUp();
        StartGame();
        InitAlarm();
        yesCalls = noCalls = 0;
    }
};

TEST_F(DialogTest, AnAlarmKeepsItsFirstTextAndClosesOnlyAfterItsQuietFrames) {
    OpenAlarm("first");
    // The box is still open, so this text is dropped, not queued; the same call works once the box
    // has closed.
    OpenAlarm("second");
    EXPECT_STREQ("first", Alarm.message);
    Frames(5);
    Tap(100, 100);
    EXPECT_TRUE(IsAlarm()) << "a touch in the first 16 frames is ignored";
    // A touch that began early and ends late does not close it either.
    TouchDown(100, 100);
    Frames(16);
    TouchUp(100, 100);
    EXPECT_TRUE(IsAlarm());
    Tap(100, 100);
    EXPECT_FALSE(IsAlarm());
    OpenAlarm("second");
    EXPECT_STREQ("second", Alarm.message);
}

TEST_F(DialogTest, TheDialogTakesEveryKeyAndRunsItsAnswers) {
    OpenSelect("Resurrect?", Yes, No);
    ASSERT_TRUE(IsSelect());
    swKey = 3;
    EXPECT_EQ(1, KeySelect()) << "other keys are swallowed";
    EXPECT_TRUE(IsSelect());
    swKey = SELECT_NO_KEY;
    EXPECT_EQ(1, KeySelect());
    EXPECT_EQ(1, noCalls);
    EXPECT_FALSE(IsSelect());
    swKey = SELECT_YES_KEY;
    // KeySelect() returns 1 when it takes the key and 0 when the key may pass on. The yes key
    // stays in swKey, so the next call after reopening answers with it.
    EXPECT_EQ(0, KeySelect()) << "closed: the key goes on";
    OpenSelect("Resurrect?", Yes, No);
    EXPECT_EQ(1, KeySelect());
    EXPECT_EQ(1, yesCalls);
}

TEST_F(DialogTest, TheBlindTakesTwelveFramesEachWay) {
    SetBlind(1);
    // The count starts at 1 because the call that returns true is not added by the loop: 12 false
    // returns and one true give 13. g_blindFrame runs from 8 down to -4 and back, 12 steps each
    // way. The cap of 40 stops an endless loop.
    int calls = 1;
    while (!DrawBlind(0) && calls < 40) calls++;
    EXPECT_EQ(13, calls) << "8 of movement, 4 closed, then done";
    EXPECT_EQ(-4, g_blindFrame);
    EXPECT_FALSE(IsBlindOpen());
    calls = 1;
    while (!DrawBlind(1) && calls < 40) calls++;
    EXPECT_EQ(13, calls);
    EXPECT_EQ(8, g_blindFrame);
    EXPECT_TRUE(IsBlindOpen());
}
}  // namespace
