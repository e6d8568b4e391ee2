// worldmap_test.cpp - the world map on the generated content, driven through
// touches on its buttons: entering (stages opened, selection, scroll), the drag,
// the bottom bar's texts, the enemy list and panel, starting a stage, the fortune
// draw and the gifts.
#include <limits.h>
#include <math.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/scenario.h"

#include "host/bridge.h"
#include "host/screens.h"
#include "host/touch.h"
#include "progression/reward.h"
#include "progression/worldmap.h"
#include "resources/save.h"
#include "resources/strings.h"

namespace {

// MAP_TOP is the screen y that spot and chest offsets are added to once the map has slid in, so
// the tap helpers hold only for a settled map. SETTLE is the number of frames EnterMap grants for
// that.
enum { MAP_TOP = 8 * WORLDMAP_SLIDE_FRAMES - 17, SETTLE = 12 };

// The recorders sit at namespace scope so that callbacks without captures can reach them. They
// outlive each test's fixture, so SetUp has to clear them.
std::vector<int> sentGifts;
int adHides, rankShows, rankHides, giftRequests;
void RecordGift(int id) { sentGifts.push_back(id); }
// A clock that reads 0 stands for a platform without one, which keeps the daily bonus from opening
// over the map in these tests.
int64_t NoClock() { return 0; }

class WorldMapTest : public HalvoranTest {
protected:
    void SetUp() override {
        HalvoranTest::SetUp();
        StartGame();
        LoadCommonSheets();
        InitSave();
        InitGameData();
        SkipLessons();
        sentGifts.clear();
        // The struct is emptied before the hooks are filled in, so a service not named below stays
        // unset.
        services = ShellServices{};
        services.giftSendLog = RecordGift;
        adHides = rankShows = rankHides = giftRequests = 0;
        services.adHide = [] { adHides++; };
        services.rankShow = [] { rankShows++; };
        services.rankHide = [] { rankHides++; };
        services.giftRequestGift = [] { giftRequests++; };
        services.getCurrentTime1970 = NoClock;
        SetShellServices(&services);
    }

    // The champion menu's way into the battle: the title bar's right button to the
    // troops page, and there the start.
    void StartFromChampionMenu() {
        // Both pages carry their forward button at the same place, so one tap position serves
        // twice. The wait comes before each tap and nothing runs after the last one, so callers
        // still have to run frames until the battle state arrives.
        for (int page = 0; page < 2; page++) {
            Frames(6);
            Tap((float)(scrWidth - 40), 24);
        }
    }

    // A new game that cleared the training stage, on stage `stage`.
    void Progress(int stage) {
        // The whole record is replaced first, so a test can call this once per loop case without
        // stars, gold or items leaking from the case before. The stage number is stored unchecked,
        // which lets tests plant values such as 77 or -5.
        dtm = ProgressRecord{};
        InitGameData();
        SkipLessons();
        SetData_StageClearStar(1, 0, 250);
        dtm.stageIndex = stage;
    }

    // The map entered and settled: the bottom bar up, the blind open.
    void EnterMap() {
        // A failed ASSERT in this helper returns from the helper only; the calling test carries
        // on.
        SetGameState(GS_WORLDMAP);
        Frames(SETTLE);
        ASSERT_EQ(GS_WORLDMAP, g.gameState);
        ASSERT_EQ(WORLDMAP_RUN, g.stateStep);
    }

    // Screen points of the map's buttons, as the last frame drew them.
    static float SpotX(int stage) { return g_worldMapScollX + (float)WorldMapSpot[stage - 1].x; }
    // Only x moves with the scroll; y is fixed once the map has settled. Spots are stored from
    // index 0, so stage 1 reads entry 0.
    static float SpotY(int stage) { return (float)(MAP_TOP + WorldMapSpot[stage - 1].y); }
    void TapSpot(int stage) {
        Tap(SpotX(stage), SpotY(stage));
        Frames(1);
    }
    // Icons stand 30 apart from x 180 and the added 15 aims at the middle: icon 2 is tapped at 180
    // + 60 + 15 = 255.
    void TapEnemyIcon(int k) {
        Tap((float)(180 + 30 * k + 15), (float)(scrHeight - 44 + 8 + 15));
        Frames(1);
    }
    void TapStart() {
        Tap((float)(scrWidth - 6 - 48), 19);
        Frames(1);
    }
    // The chest scrolls with the map. At scroll 0 it is tapped at x 118, but at stage 12's scroll
    // of -100 that becomes 18, so the tests using it start on stage 1.
    void TapChest() {
        Tap(g_worldMapScollX + 92 + 26, (float)(MAP_TOP + 42 + 42));
        Frames(1);
    }
    // The same button also dismisses the plain notice about missing gold, so one helper serves
    // both dialogs.
    void TapYes() {
        Tap((float)(scrCx + 50), (float)(scrCy - 10));
        Frames(1);
    }

    // Looks among the regions in use for the key, so the answer tells what the map last offered,
    // not what a stage's value would allow.
    static bool HasButton(int key) {
        for (const MBtnRegion& b : MBtn)
            if (b.used && b.key == key) return true;
        return false;
    }

    // The match is on the whole text, so "Stage 1" is not found in "Stage 12". Labels without text
    // are skipped before the comparison, which could not take a null pointer.
    bool HasLabel(const std::string& text) {
        for (const EngLabel& l : Labels())
            if (l.text && text == l.text) return true;
        return false;
    }

    std::string SavePath() { return std::string(EngGetWritablePath()) + "M300.svd"; }
    // An empty file counts as no save.
    bool SaveExists() {
        struct stat st;
        return stat(SavePath().c_str(), &st) == 0 && st.st_size > 0;
    }

    // Adds up the flags themselves, which gives a count as long as active is 0 or 1.
    static int ActiveUnits() {
        int n = 0;
        for (const Unit& u : stUnit) n += u.active;
        return n;
    }

    // SetUp hands out this member's address, so it belongs to the fixture and lives through the
    // whole test body.
    ShellServices services;
};

// ------------------------------------------------------------------ entering
TEST_F(WorldMapTest, ANewGameAfterTrainingSelectsTheOpenFirstStage) {
    // A stage's value is 0 while locked, 1 once open, and its score after clearing. Progress gives
    // the training stage 250 but leaves stage 1 at 0, so the 1 read below was written by entering
    // the map.
    Progress(1);
    EnterMap();
    EXPECT_EQ(1, g.selectStage);
    EXPECT_EQ(1, GetData_StageClearStar(1, 1));
    for (int s = 2; s <= WORLDMAP_SPOTS; s++) EXPECT_EQ(0, GetData_StageClearStar(1, s)) << s;
    EXPECT_TRUE(HasLabel("Stage 1"));
    EXPECT_TRUE(HasLabel("High Score: 0"));
    EXPECT_TRUE(HasButton(WORLDMAP_START_KEY)) << "the open stage offers the start button";
    EXPECT_EQ(1, adHides);
    EXPECT_EQ(1, rankShows);
    EXPECT_EQ(1, giftRequests) << "the platform is asked for gifts once on entering";
    // Every spot and the chest register a region; a locked stage shows no start.
    TapSpot(2);
    EXPECT_EQ(2, g.selectStage);
    EXPECT_FALSE(HasButton(WORLDMAP_START_KEY)) << "the title bar shows the locked plate";
}

TEST_F(WorldMapTest, TheEndlessStageOpensOnceStageThirtyIsCleared) {
    Progress(30);
    // Value 1 means that stage 30 is open but not cleared, so the endless stage has to stay at 0.
    SetData_StageClearStar(1, 30, 1);
    EnterMap();
    EXPECT_EQ(0, GetData_StageClearStar(1, WORLDMAP_ENDLESS_STAGE)) << "open is not cleared";
    SetData_StageClearStar(1, 30, 640);
    // Stages are opened on entering the map, so the new score takes effect only when the state is
    // entered again.
    SetGameState(GS_WORLDMAP);
    Frames(SETTLE);
    EXPECT_EQ(1, GetData_StageClearStar(1, WORLDMAP_ENDLESS_STAGE));
    TapSpot(WORLDMAP_ENDLESS_STAGE);
    EXPECT_EQ(WORLDMAP_ENDLESS_STAGE, g.selectStage);
    Frames(1);
    EXPECT_TRUE(HasLabel("Last Floor: 0"));
}

// The selection from the progress record (a damaged one falls back to stage 1), the
// scroll centred on it and held to the map's ends.
TEST_F(WorldMapTest, TheSelectionAndScrollFollowTheProgressRecord) {
    // The scroll is the screen centre less the spot's x: stage 12 gives 240 - 340 = -100. Stage 1
    // would leave a gap on the left and is held at 0; stage 30 is held at the right end, 480 -
    // 1020 = -540. The numbers 0, 77 and -5 name no stage and select stage 1.
    struct Case {
        int stage, selected;
        float scroll;
    } cases[] = {{12, 12, 240 - 340}, {1, 1, 0}, {30, 30, 480 - 1020}, {0, 1, 0}, {77, 1, 0}, {-5, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        Progress(c.stage);
        EnterMap();
        EXPECT_EQ(c.selected, g.selectStage);
        EXPECT_FLOAT_EQ(c.scroll, g_worldMapScollX);
    }
}

TEST_F(WorldMapTest, AContinuedGameOpensTheMapOnItsSavedStage) {
    Progress(12);
    // Stages 1 to 11 are cleared with 300 and stage 12 is merely open, as in a game played up to
    // there.
    for (int s = 1; s <= 12; s++) SetData_StageClearStar(1, s, s < 12 ? 300 : 1);
    Save();
    ASSERT_TRUE(SaveExists());
    // The record in memory is wiped so that stage 12 can come back only from the save file.
    dtm = ProgressRecord{};
    SetGameState(GS_START);
    ASSERT_TRUE(RunUntilState(GS_WORLDMAP, 20));
    Frames(SETTLE);
    EXPECT_EQ(12, g.selectStage);
    EXPECT_FLOAT_EQ(240 - 340, g_worldMapScollX);
    EXPECT_EQ(0, g.dailyBonusOpen) << "no platform clock: no daily bonus, the request cleared";
}

// A damaged save and stage record: a negative first stage opens, a cleared stage of
// no known battle type is still drawn.
TEST_F(WorldMapTest, DamagedValuesAndRecordsStayOnTheMap) {
    Progress(3);
    SetData_StageClearStar(1, 1, -40);
    SetData_StageClearStar(1, 3, 900);
    EnterMap();
    EXPECT_EQ(1, GetData_StageClearStar(1, 1));
    // The bad values go in while the map is running, so the two frames that follow have to draw
    // stage 3 with them. Its score label shows that the drawing got through.
    for (int type : {1000000, -3, INT_MIN}) {
        g_dbStage[3].battleType = type;
        g_dbStage[3].bossKind = -7;
        Frames(2);
        EXPECT_TRUE(HasLabel("High Score: 900"));
    }
}

// ------------------------------------------------------------------ the drag
TEST_F(WorldMapTest, ADragCarriesOnSlowingAndStopsAtBothEnds) {
    Progress(1);
    EnterMap();
    ASSERT_FLOAT_EQ(0, g_worldMapScollX);
    // While the finger is down the map follows it one to one: two moves of 40 to the left give -40
    // and then -80.
    TouchDown(420, 130);
    Frames(1);
    TouchMove(380, 130);
    Frames(1);
    EXPECT_FLOAT_EQ(-40, g_worldMapScollX);
    TouchMove(340, 130);
    Frames(1);
    EXPECT_FLOAT_EQ(-80, g_worldMapScollX);
    TouchUp(340, 130);
    // The expected glide is worked out alongside: the last step of -40 is divided by 1.4 each
    // frame, giving -28.57 and x = -108.57, then -20.41 and x = -128.98. In the eleventh frame the
    // step falls below 1 and becomes 0, well inside the 20 frames.
    float v = -40, x = -80;
    for (int i = 0; i < 20; i++) {
        v /= 1.4f;
        if (fabsf(v) < 1) v = 0;
        x += v;
        Frames(1);
        EXPECT_NEAR(x, g_worldMapScollX, 0.01) << "frame " << i;
    }
    EXPECT_EQ(0, g_worldMapMoveScrollX) << "the motion has stopped";
    EXPECT_EQ(1, g.selectStage) << "the drag pressed no spot";

    // Far to the left and far to the right: the map's ends hold.
    for (float to : {-2000.0f, 2000.0f}) {
        // Dragging left ends where the map's right edge meets the screen's, a negative scroll;
        // dragging right ends at 0.
        float edge = to < 0 ? (float)(scrWidth - WORLDMAP_W) : 0;
        TouchDown(240, 130);
        Frames(1);
        TouchMove(240 + to, 130);
        Frames(1);
        TouchUp(240 + to, 130);
        // The limits are checked in every frame after the release, since the carried motion goes
        // on pushing against the edge.
        for (int i = 0; i < 20; i++) {
            Frames(1);
            EXPECT_LE(g_worldMapScollX, 0);
            EXPECT_GE(g_worldMapScollX, scrWidth - WORLDMAP_W);
        }
        EXPECT_FLOAT_EQ(edge, g_worldMapScollX);
    }
}

TEST_F(WorldMapTest, TheScrollArrowsPushTheMap) {
    // Stage 12 starts the map at -100. From stage 1 it would stand at 0, where the left arrow has
    // no room to move it.
    Progress(12);
    EnterMap();
    float before = g_worldMapScollX;
    Tap(20, (float)scrCy);       // left arrow: the map moves right
    Frames(1);
    EXPECT_GT(g_worldMapScollX, before);
}

// ------------------------------------------------------------------ the bottom bar
TEST_F(WorldMapTest, TheBarShowsTheScoreByStageKind) {
    // Values up to 100 show as a score of 0, and 101 is the first shown as it is. The endless
    // stage ignores its value here and shows lastFloor from the record.
    struct Case {
        int stage, value, floor;
        const char* text;
    } cases[] = {{5, 1, 0, "High Score: 0"},     {5, 100, 0, "High Score: 0"},
                 {5, 101, 0, "High Score: 101"}, {5, 4321, 0, "High Score: 4321"},
                 {31, 1, 0, "Last Floor: 0"},    {31, 1, 17, "Last Floor: 17"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Progress(c.stage);
        SetData_StageClearStar(1, c.stage, c.value);
        dtm.lastFloor = c.floor;
        EnterMap();
        EXPECT_TRUE(HasLabel(c.text));
        EXPECT_TRUE(HasLabel("Stage " + std::to_string(c.stage)));
    }
}

// ------------------------------------------------------------------ the enemy list
class EnemyListTest : public HalvoranTest {
protected:
    // Both tables are zeroed, so a kind is invalid until Kind() enables it and a stage lists
    // nothing until a test fills it. No map is started; the tests call the sorting directly.
    void SetUp() override {
        HalvoranTest::SetUp();
        memset(dbEnemy, 0, sizeof dbEnemy);
        memset(g_dbStage, 0, sizeof g_dbStage);
    }
    static void Kind(int kind, int rank) {
        dbEnemy[kind].valid = 1;
        dbEnemy[kind].rank = rank;
    }
    // Negative entries in sortEnemy mark empty places and are left out; the order of the others is
    // kept, as the tests compare it.
    static std::vector<int> List() {
        std::vector<int> out;
        for (int e : sortEnemy)
            if (e >= 0) out.push_back(e);
        return out;
    }
};

TEST_F(EnemyListTest, FamiliesSortingTheBossAndBadKinds) {
    // All rows become valid with rank 0, then kinds 3 to 5 and 6 to 7 get rising ranks and form
    // two families. Of a family only the highest rank found is listed, so 5, 3, 4 comes down to 5.
    for (int k = 0; k < ENEMY_ROWS; k++) Kind(k, 0);
    Kind(3, 1);
    Kind(4, 2);
    Kind(5, 3);
    Kind(6, 1);
    Kind(7, 2);
    // Kinds come out ascending with the boss appended unsorted, hence 2, 9, 20, 14. Boss 0 means
    // none, although kind 0 in a list is a real entry. With ten places taken, the remaining kinds
    // and the boss are dropped.
    struct Case {
        const char* what;
        std::vector<int> list0, list1, list2;
        int boss;
        std::vector<int> want;
    } cases[] = {
        {"one family, its strongest", {5, 3, 4}, {}, {}, 0, {5}},
        {"the strongest found later", {3}, {4}, {}, 0, {4}},
        {"sorted, then the boss", {20, 9, 2}, {}, {}, 14, {2, 9, 20, 14}},
        {"a boss already listed", {14, 2}, {}, {}, 14, {2, 14}},
        {"all three lists", {20}, {11, 20}, {1}, 0, {1, 11, 20}},
        {"ten at most", {0, 1, 2, 8, 9, 10, 11, 12, 13, 14, 15, 16}, {17}, {}, 18,
         {0, 1, 2, 8, 9, 10, 11, 12, 13, 14}},
        {"kinds outside the table's shown range", {50, 200, 39, 6}, {119}, {255}, 120, {6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StageInfo s = {};
        s.list0Count = (int)c.list0.size();
        // Nothing checks the bounds here, so a case's list has to fit the array in StageInfo; the
        // longest one fills all twelve entries of list0.
        for (size_t i = 0; i < c.list0.size(); i++) s.list0[i] = (uint8_t)c.list0[i];
        s.list1Count = (int)c.list1.size();
        for (size_t i = 0; i < c.list1.size(); i++) s.list1[i] = (uint8_t)c.list1[i];
        s.list2Count = (int)c.list2.size();
        for (size_t i = 0; i < c.list2.size(); i++) s.list2[i] = (uint8_t)c.list2[i];
        s.bossKind = c.boss;
        g_dbStage[3] = s;
        SortStageEnemyInfo(3);
        EXPECT_EQ(c.want, List());
    }
    // Counts beyond the lists and stages outside the table list nothing they do not hold.
    g_dbStage[3] = StageInfo{};
    // A count of 1000 is cut to the array's size and a count of -4 reads as an empty list.
    g_dbStage[3].list0Count = 1000;
    g_dbStage[3].list1Count = -4;
    SortStageEnemyInfo(3);
    EXPECT_EQ(std::vector<int>{0}, List()) << "twelve zero bytes: kind 0 once";
    // The list still holds kind 0 from the call above, so finding it empty shows that a bad stage
    // number clears the old result too.
    for (int stage : {-1, (int)STAGE_COUNT, INT_MAX}) {
        SortStageEnemyInfo(stage);
        EXPECT_TRUE(List().empty()) << stage;
    }
}

// The icons open the panel for listed kinds only; the panel shows the enemy as a
// unit of its kind, made again for another kind and freed when the map is left.
TEST_F(WorldMapTest, EnemyIconsOpenThePanelForListedKinds) {
    Progress(1);
    EnterMap();
    StageInfo s = {};
    s.list0Count = 2;
    s.list0[0] = 9;
    s.list0[1] = 2;
    // The stage's record is swapped under the running map; one frame is enough for sortEnemy to be
    // built again from it, sorted to 2, 9.
    g_dbStage[1] = s;
    Frames(1);
    ASSERT_EQ(2, sortEnemy[0]);
    ASSERT_EQ(9, sortEnemy[1]);

    TapEnemyIcon(2);             // an empty frame: no region
    EXPECT_FALSE(g_isSelectEnemySlot);
    sortEnemy[3] = 45;           // not a kind the panel shows
    // The key is sent straight to the handler, with no frame in between, because the next frame
    // would rebuild the list and wipe the planted 45.
    swKey = WORLDMAP_ENEMY_KEY + 3;
    GameKeyPress();
    EXPECT_FALSE(g_isSelectEnemySlot);

    TapEnemyIcon(0);
    EXPECT_TRUE(g_isSelectEnemySlot);
    Frames(3);
    EXPECT_EQ(0, g_SelectEnemySlotFrame);
    EXPECT_TRUE(HasLabel(GetLocalString(GetEnemyName(2)))) << "the kind's name as the strings file gives it";
    ASSERT_NE(nullptr, pPreUnit);
    EXPECT_EQ(2, pPreUnit->avt.kind);
    // This count includes the panel's own unit. It is the yardstick for the later checks: equal
    // after switching kinds, one less after leaving the map.
    int units = ActiveUnits();
    float scroll = g_worldMapScollX;
    TouchDown(420, 130);
    Frames(1);
    TouchMove(300, 130);
    Frames(1);
    TouchUp(300, 130);
    Frames(1);
    EXPECT_FLOAT_EQ(scroll, g_worldMapScollX) << "the open panel holds the map still";

    Tap((float)(scrCx - 128 + 24 + 24), 40 + 26 + 24);  // its close button
    Frames(3);
    EXPECT_FALSE(g_isSelectEnemySlot);
    TapEnemyIcon(1);
    Frames(3);
    ASSERT_NE(nullptr, pPreUnit);
    EXPECT_EQ(9, pPreUnit->avt.kind);
    EXPECT_EQ(units, ActiveUnits()) << "the first kind's unit was freed";

    Tap(20, 19);                 // back: the blind closes, the title follows
    ASSERT_TRUE(RunUntilState(GS_TITLE, 40));
    EXPECT_GT(rankHides, 0);
    EXPECT_EQ(nullptr, pPreUnit);
    EXPECT_EQ(units - 1, ActiveUnits());
}

// DrawEnemyInfo is called directly, past the checks on the icons. No panel was opened before, so
// pPreUnit stays null unless one of these calls creates a unit.
TEST_F(WorldMapTest, ThePanelDrawsNothingForKindsItDoesNotShow) {
    Progress(1);
    EnterMap();
    for (int kind : {-1, 39, 119, 120, INT_MAX, INT_MIN}) {
        DrawEnemyInfo(0, 0, kind);
        EXPECT_EQ(nullptr, pPreUnit) << kind;
    }
}

// ------------------------------------------------------------------ starting a stage
TEST_F(WorldMapTest, OnlyAnOpenStageStarts) {
    Progress(1);
    // Stage 1 is cleared, stage 2 is open and stage 5 keeps its 0, so it is locked.
    SetData_StageClearStar(1, 1, 200);
    SetData_StageClearStar(1, 2, 1);
    EnterMap();
    TapSpot(5);                  // locked: selected, but it does not start
    EXPECT_EQ(5, g.selectStage);
    TapSpot(5);
    TapStart();
    // A locked stage registers no start button, so the tap above meets no region. Sending the key
    // by hand checks that the handler refuses it as well.
    swKey = WORLDMAP_START_KEY;
    GameKeyPress();
    Frames(1);
    EXPECT_EQ(GS_WORLDMAP, g.gameState);
    EXPECT_EQ(1, dtm.stageIndex);

    TapSpot(2);
    EXPECT_EQ(2, g.selectStage);
    TapSpot(2);                  // the selected spot again: start
    EXPECT_EQ(GS_HEROMENU, g.gameState);
    EXPECT_EQ(2, dtm.stageIndex);
}

TEST_F(WorldMapTest, TheStartButtonLeadsThroughTheChampionMenuIntoBattle) {
    Progress(1);
    EnterMap();
    TapStart();
    ASSERT_EQ(GS_HEROMENU, g.gameState);
    StartFromChampionMenu();
    ASSERT_TRUE(RunUntilState(GS_PLAY, 40));
    EXPECT_EQ(1, dtm.stageIndex);
}

// From the map into stage 2 through the champion menu, touches only; in the battle
// the potion in item slot 0 (put there through the progress record) heals the
// hurt champion from its button until the last piece empties the slot.
TEST_F(WorldMapTest, AStageStartedFromTheMapUsesAPotionFromItsItemSlot) {
    // POTION_ROW is the potion's index in the inventory. An item slot stores that index plus one,
    // here 2, so that 0 can mean an empty slot.
    enum { POTION_ROW = 1, SLOT_X = 4 + 22, SLOT_Y = 66 + 22 };
    Progress(2);
    SetData_StageClearStar(1, 1, 300);
    SetData_StageClearStar(1, 2, 1);
    InsertTroopSlot(0);
    SetData_ItemInven(POTION_ROW, 2);
    SetData_ItemSlot(0, POTION_ROW + 1);
    EnterMap();
    ASSERT_EQ(2, g.selectStage);
    TapStart();
    ASSERT_TRUE(RunUntilState(GS_HEROMENU, 5));
    StartFromChampionMenu();
    ASSERT_TRUE(RunUntilState(GS_PLAY, 40));
    EXPECT_EQ(2, dtm.stageIndex);
    // Opening messages are tapped away frame by frame until fighting begins. The limit of 400
    // frames keeps a stuck battle from hanging the test; the ASSERT below reports it instead.
    for (int i = 0; i < 400 && stBattle.battlePhase != PHASE_FIGHT; i++) {
        TapOpenAlarm();
        EngRunFrame();
    }
    ASSERT_EQ(PHASE_FIGHT, stBattle.battlePhase);
    Frames(20);
    TapAlarmAway();
    ASSERT_TRUE(pm.champion);
    Avatar& champ = pm.champion->avt;

    // left is the number of potions expected after each use. The slot keeps its 2 while one piece
    // remains and drops to 0 with the last.
    for (int left : {1, 0}) {
        SCOPED_TRACE(left);
        champ.hp = 50;
        Frames(1);
        // Read after a frame of battle, since hp may move on its own. The potion has to add at
        // least 90 or fill the champion up: from 50 to 140, or to maxHp if that is lower.
        float before = champ.hp;
        Tap(SLOT_X, SLOT_Y);
        Frames(1);
        EXPECT_GE(champ.hp, std::min(before + 90, champ.maxHp)) << "the potion healed";
        EXPECT_EQ(left, GetData_ItemInven(POTION_ROW));
        EXPECT_EQ(left ? POTION_ROW + 1 : 0, GetData_ItemSlot(0));
    }
    champ.hp = 50;
    Frames(1);
    Tap(SLOT_X, SLOT_Y);         // the slot is empty now: nothing to use
    Frames(1);
    // The margin up to 60 allows for small changes during the battle, yet stays far below the 140
    // that a potion would give.
    EXPECT_LT(champ.hp, 60);
}

// ------------------------------------------------------------------ fortune
TEST_F(WorldMapTest, TheFortuneDrawWithoutGoldChargesNothing) {
    Progress(1);
    // One gold short of the price of 50.
    AddData_TotalGold(49);
    EnterMap();
    TapChest();
    ASSERT_TRUE(IsSelect());
    EXPECT_STREQ("Get Fortune!!\nValue 50 Gold.", SelMenu.message);
    TapYes();
    ASSERT_TRUE(IsSelect());
    EXPECT_STREQ("Insufficient war funds. I should get more funds.", SelMenu.message);
    EXPECT_EQ(49, GetData_TotalGold());
    EXPECT_FALSE(g.rewardOpen);
    TapYes();
    EXPECT_FALSE(IsSelect());

    // 49 + 51 makes 100, enough for the draw.
    AddData_TotalGold(51);
    TapChest();
    TapYes();
    EXPECT_FALSE(IsSelect());
    EXPECT_TRUE(g.rewardOpen) << "the chest opens on the prize";
    EXPECT_TRUE(SaveExists());
}

// ------------------------------------------------------------------ gifts
TEST_F(WorldMapTest, AGiftIsPaidOnceAndSaved) {
    Progress(1);
    AddData_TotalGold(1000);
    ASSERT_EQ(1, M_Gift_Add(7, "Present", 0, 300, "A present of 300 gold"));
    EnterMap();
    EXPECT_TRUE(HasLabel("A present of 300 gold"));
    // Entering the map writes no save, so the file found after the tap comes from paying the gift.
    ASSERT_FALSE(SaveExists());
    TapSpot(2);                  // the spots are gone: one full-screen button
    EXPECT_EQ(1300, GetData_TotalGold());
    EXPECT_EQ(0, M_Gift_Count());
    EXPECT_EQ(std::vector<int>{7}, sentGifts);
    EXPECT_EQ(1, g.selectStage) << "the key went to the gift alone";
    EXPECT_FALSE(HasLabel("A present of 300 gold"));
    ASSERT_TRUE(SaveExists());
    // Wiping the record before loading proves that the 1300 gold was in the file, not just in
    // memory.
    dtm = ProgressRecord{};
    Load();
    EXPECT_EQ(1300, GetData_TotalGold());
    SetGameState(GS_WORLDMAP);
    Frames(SETTLE);
    // With no gift waiting there is no full-screen button, so the same kind of tap must leave the
    // gold alone.
    Tap(30, 300);
    Frames(1);
    EXPECT_EQ(1300, GetData_TotalGold()) << "paid once";
}

TEST_F(WorldMapTest, AbsurdGiftsKeepTheGoldInRange) {
    // The sum stops at INT_MAX instead of wrapping, and a negative amount takes nothing away.
    // Whatever the amount, zero included, the gift is used up and leaves the list.
    struct Case {
        int start, amount, want;
    } cases[] = {{1000, INT_MAX, INT_MAX}, {INT_MAX, INT_MAX, INT_MAX}, {1000, -500, 1000},
                 {1000, INT_MIN, 1000},    {0, 0, 0}};
    // Each case takes a new id, so no gift can be mistaken for one already paid.
    int id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        Progress(1);
        AddData_TotalGold(c.start);
        ASSERT_EQ(1, M_Gift_Add(id++, "", 0, c.amount, ""));
        EnterMap();
        Tap(30, 300);
        Frames(1);
        EXPECT_EQ(c.want, GetData_TotalGold());
        EXPECT_EQ(0, M_Gift_Count());
    }
}

}  // namespace
