// The engine layer: scheduler, display list, files, textures and input routing.
#include "support/test_support.h"

#include <string.h>
#include <sys/stat.h>

#include <algorithm>
#include <vector>

namespace {

// Runs the engine frame by frame and checks the result through counters, the display list and
// return values. The probe layer's init schedules the three Tick functions, its draw and touch
// handlers count their own calls, and the tests compare both with the frames they ran. The tick
// counters are globals because the callbacks are plain functions, so the fixture zeroes them
// before each test. Sprites, files and textures are tested without the probe, by calling the
// engine directly.
int ticks[3];
void TickFrame(EngLayer*, float) { ticks[0]++; }
void TickFifth(EngLayer*, float) { ticks[1]++; }
void TickSecond(EngLayer*, float) { ticks[2]++; }

struct ProbeLayer : EngLayer {
    int draws = 0, began = 0, moved = 0, ended = 0;
    bool init() override {
        setTouchEnabled(1);
        // An interval of 0 has passed on any frame, so this callback counts the frames in which
        // the scheduler ran.
        schedule(TickFrame, 0);
        schedule(TickFifth, 0.2);
        schedule(TickSecond, 1.0);
        return true;
    }
    void draw() override {
        draws++;
        removeAllChildren();
    }
    void onTouchesBegan(const EngTouch*, int) override { began++; }
    void onTouchesMoved(const EngTouch*, int) override { moved++; }
    void onTouchesEnded(const EngTouch*, int) override { ended++; }
};

class EngineTest : public HalvoranTest {
protected:
    void SetUp() override {
        HalvoranTest::SetUp();
        memset(ticks, 0, sizeof ticks);
    }
    // GoogleTest builds a new fixture for each test, so the layer's counters start at zero without
    // a reset.
    ProbeLayer layer;
};

// Each callback runs when at least its interval has passed since its last run,
// at most once per frame; the draw follows.
TEST_F(EngineTest, SchedulerRunsEachCallbackAtMostOncePerFrame) {
    EngRunLayer(&layer);
    EngSetFrameInterval(0.3);  // longer than the 0.2 s interval
    // At 0.3 s a frame the 0.2 s callback is due on each of the 5 frames, and the spare 0.1 s
    // never adds up to a second call. The 1.0 s callback stands at 0.9 s after frame 3 and runs at
    // 1.2 s on frame 4; frame 5 brings it only 0.3 s further.
    for (int i = 0; i < 5; i++) EngRunFrame();
    EXPECT_EQ(5, ticks[0]);
    EXPECT_EQ(5, ticks[1]);
    EXPECT_EQ(1, ticks[2]);  // 1.2 s passed at frame 4
    EXPECT_EQ(5, layer.draws);
    EXPECT_NEAR(1.5, EngGetTime(), 1e-9);
    EXPECT_EQ(5, EngGetFrameCount());
}

TEST_F(EngineTest, PauseStopsCallbacksButNotDrawing) {
    EngRunLayer(&layer);
    // A paused frame still reaches draw, so draws goes to 1 while the tick count stays at 0.
    EngPause();
    EngRunFrame();
    EXPECT_EQ(0, ticks[0]);
    EXPECT_EQ(1, layer.draws);
    EngResume();
    EngRunFrame();
    EXPECT_EQ(1, ticks[0]);
}

TEST_F(EngineTest, BackgroundStopsTheLoop) {
    EngRunLayer(&layer);
    // Unlike a pause, the background stops drawing as well.
    EngEnterBackground();
    EngRunFrame();
    EXPECT_EQ(0, layer.draws);
    EngEnterForeground();
    EngRunFrame();
    EXPECT_EQ(1, layer.draws);
}

TEST_F(EngineTest, DisplayListSortsStablyByZ) {
    const int zs[] = {2, 0, 1, 0, 2, -1};
    for (int i = 0; i < 6; i++) {
        EngSprite* s = EngAddSprite(zs[i]);
        ASSERT_NE(nullptr, s);
        // x carries the index of the call, so the sorted list shows where each record came from.
        s->x = (float)i;
    }
    EngRunFrame();  // no layer: the list is presented as it is, sorted
    int n = 0;
    const EngRecord* r = EngGetDisplayList(&n);
    ASSERT_EQ(6, n);
    // z -1 comes first (call 5), then the two zeros in call order (1, 3), z 1 (call 2) and the two
    // twos (0, 4).
    const float order[] = {5, 1, 3, 2, 0, 4};
    for (int i = 0; i < 6; i++) EXPECT_FLOAT_EQ(order[i], r[i].sprite.x) << i;
}

// Whatever the shape of the list, it is presented in (z, call order): z-orders in
// runs, one z-order, more z-orders than the sort keeps groups for, a list already
// in order, and a full list.
TEST_F(EngineTest, DisplayListOrderIsZThenCallOrderForEveryShape) {
    struct Shape {
        // zRange is how many z-orders are drawn from and run is how many records in a row share
        // one. With ascending set, z never falls, so the list arrives sorted.
        int count, zRange, run, ascending;
    };
    const Shape shapes[] = {
        {300, 6, 20, 0}, {100, 1, 1, 0},  {500, 64, 3, 0},  {500, 65, 3, 0},
        {2000, 400, 1, 0}, {400, 30, 7, 1}, {ENG_MAX_RECORDS, 9, 50, 0},
    };
    for (const Shape& sh : shapes) {
        EngClearDisplayList();
        std::vector<int> zs(sh.count);
        // The seed depends on the count alone, so a failing shape builds the same list again on
        // the next run.
        uint32_t seed = 12345u + (uint32_t)sh.count;
        int z = 0;
        for (int i = 0; i < sh.count; i++) {
            if (i % sh.run == 0) {
                seed = seed * 1103515245u + 12345u;
                // The low bits of this kind of generator repeat after a few steps, so they are
                // shifted out before the remainder is taken.
                int step = (int)((seed >> 8) % (uint32_t)sh.zRange);
                // For zRange 6, step is 0 to 5 and z runs from -3 to 2, so negative z-orders are
                // covered. An ascending list goes up by 0 or 1 at each new run.
                z = sh.ascending ? z + step % 2 : step - sh.zRange / 2;
            }
            zs[i] = z;
            EngSprite* s = EngAddSprite(z);
            ASSERT_NE(nullptr, s);
            s->x = (float)i;
        }
        EngRunFrame();
        std::vector<int> order(sh.count);
        for (int i = 0; i < sh.count; i++) order[i] = i;
        // Sorting the indices with the standard stable sort gives the expected order, as equal
        // z-orders keep their call order.
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return zs[a] < zs[b]; });
        int n = 0;
        const EngRecord* r = EngGetDisplayList(&n);
        ASSERT_EQ(sh.count, n);
        int wrong = 0;
        // Mismatches are summed so that a broken sort gives one message per shape, not one per
        // record.
        for (int i = 0; i < n; i++) wrong += r[i].sprite.x != (float)order[i] || r[i].z != zs[order[i]];
        EXPECT_EQ(0, wrong) << sh.count << " records, " << sh.zRange << " z-orders";
    }
}

TEST_F(EngineTest, AFullListDropsFurtherRecords) {
    for (int i = 0; i < ENG_MAX_RECORDS; i++) ASSERT_NE(nullptr, EngAddSprite(0));
    EXPECT_EQ(nullptr, EngAddSprite(0));
    // Sprites and labels share one limit: a list filled with sprites refuses a label too, which
    // makes the dropped count 2.
    EXPECT_EQ(nullptr, EngAddLabel(0));
    EXPECT_EQ(2, EngDisplayListDropped());
    EngClearDisplayList();
    EXPECT_NE(nullptr, EngAddLabel(1));
    const char* t = EngPushText("hello");
    ASSERT_NE(nullptr, t);
    EXPECT_STREQ("hello", t);
}

// A sprite filled in place leaves the record as EngAddSprite and filling it in do,
// byte for byte, over slots a frame of labels left dirty.
TEST_F(EngineTest, ASpriteFilledInPlaceMatchesAnAddedOne) {
    // The labels dirty the slots that the two sprites take next, so a byte left unset by
    // EngAddSpriteToFill would still hold label data.
    for (int i = 0; i < 4; i++) {
        EngLabel* l = EngAddLabel(7);
        ASSERT_NE(nullptr, l);
        l->text = l->font = "x";
        l->clip = 1;
        l->clipX = l->clipY = l->clipW = l->clipH = 123.5f;
    }
    EngClearDisplayList();
    EngSprite want = {};
    want.texture = 3;
    want.srcX = 1, want.srcY = 2, want.srcW = 30, want.srcH = 40;
    want.anchorX = 0.25f, want.anchorY = 0.75f;
    want.x = 100, want.y = 200, want.rotation = 90, want.scaleX = 2, want.scaleY = 0.5f;
    want.flipX = 1, want.opacity = 200, want.additive = 1;
    want.color = EngColor{10, 20, 30, 255};
    for (int i = 0; i < 2; i++) {
        // Record 0 goes through EngAddSprite and record 1 through EngAddSpriteToFill, with the
        // same z and the same assignment.
        EngSprite* s = i ? EngAddSpriteToFill(5) : EngAddSprite(5);
        ASSERT_NE(nullptr, s);
        *s = want;
    }
    int n = 0;
    const EngRecord* r = EngGetDisplayList(&n);
    ASSERT_EQ(2, n);
    EngRecord filled;
    memcpy(&filled, &r[1], sizeof filled);
    // Each record has its own sequence number, so it is made equal on a copy before memcmp
    // compares the rest.
    filled.seq = r[0].seq;
    EXPECT_EQ(0, memcmp(&r[0], &filled, sizeof filled));
}

TEST_F(EngineTest, PackageNamesStayInsideTheSearchPath) {
    std::string root = writableDir + "pkg";
    mkdir(root.c_str(), 0700);
    mkdir((root + "/resources-small").c_str(), 0700);
    mkdir((root + "/resources-small/fonts").c_str(), 0700);
    ASSERT_TRUE(WriteFileBytes(root + "/resources-small/a.bin", "abc", 3));
    ASSERT_TRUE(WriteFileBytes(root + "/resources-small/fonts/f.ttf", "f", 1));
    // This file exists one level above resources-small, so names that lead to it are refused for
    // their path and not because nothing is there.
    ASSERT_TRUE(WriteFileBytes(root + "/secret.txt", "s", 1));
    EngSetResourceRoot(root.c_str());

    int size = 0;
    unsigned char* data = EngGetFileData("a.bin", &size);
    ASSERT_NE(nullptr, data);
    EXPECT_EQ(3, size);
    EXPECT_EQ(0, memcmp(data, "abc", 3));
    // The buffer belongs to the caller, who releases it with free.
    free(data);
    char path[ENG_PATH_MAX];
    EXPECT_EQ(1, EngFullPathForFile("fonts/f.ttf", path, sizeof path));
    for (const char* bad : {"../secret.txt", "/etc/passwd", "fonts/../../secret.txt", "", "fonts/",
                            "missing.bin", "fonts"}) {
        EXPECT_EQ(0, EngFullPathForFile(bad, path, sizeof path)) << bad;
        EXPECT_EQ(nullptr, EngGetFileData(bad, &size)) << bad;
    }
}

TEST_F(EngineTest, WritableNamesNeverLeaveTheDirectory) {
    char path[ENG_PATH_MAX];
    ASSERT_EQ(1, EngWritableFilePath("M300.svd", path, sizeof path));
    EXPECT_EQ(writableDir + "M300.svd", path);
    // A writable name is a single component: a/b is refused although it stays below the directory.
    for (const char* bad : {"../x", "a/b", "/tmp/x", "", ".", ".."})
        EXPECT_EQ(0, EngWritableFilePath(bad, path, sizeof path)) << bad;
}

// A minimal valid PNG header is all the headless backend decodes.
std::vector<unsigned char> PngHeader(uint32_t w, uint32_t h) {
    std::vector<unsigned char> p = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13,
                                    'I',  'H', 'D', 'R'};
    // PNG stores numbers high byte first, so a width of 64 is pushed as 0, 0, 0, 64.
    for (uint32_t v : {w, h})
        for (int s = 24; s >= 0; s -= 8) p.push_back((unsigned char)(v >> s));
    p.insert(p.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
    return p;
}

TEST_F(EngineTest, TexturesAreCachedByNameAndSurviveAReload) {
    std::string root = writableDir + "pkg";
    mkdir(root.c_str(), 0700);
    mkdir((root + "/resources-small").c_str(), 0700);
    auto png = PngHeader(64, 32);
    ASSERT_TRUE(WriteFileBytes(root + "/resources-small/t.png", png.data(), png.size()));
    ASSERT_TRUE(WriteFileBytes(root + "/resources-small/bad.png", "notapng", 7));
    EngSetResourceRoot(root.c_str());

    int id = EngLoadTexture("t.png");
    ASSERT_GT(id, 0);
    EXPECT_EQ(id, EngLoadTexture("t.png"));
    int w = 0, h = 0;
    EXPECT_EQ(1, EngGetTextureSize(id, &w, &h));
    EXPECT_EQ(64, w);
    EXPECT_EQ(32, h);
    // Set before the reload, so that the check after it can tell whether the parameters were kept.
    EngSetTextureParams(id, 0, 1);
    EXPECT_EQ(0, EngGetTextureFilter(id));
    EXPECT_EQ(0, EngLoadTexture("bad.png"));
    EXPECT_EQ(0, EngLoadTexture("none.png"));

    EngReloadAllTextures();
    EXPECT_EQ(1, EngTextureReloadCount());
    EXPECT_EQ(id, EngLoadTexture("t.png"));
    EXPECT_EQ(0, EngGetTextureFilter(id)) << "parameters survive the reload";
    EXPECT_EQ(1, EngGetTextureSize(id, &w, &h));
}

TEST_F(EngineTest, CancelledTouchesNeverReachTheLayer) {
    EngRunLayer(&layer);
    Touches(ENG_IN_TOUCH_BEGAN, {{0, 1, 1}});
    // ended would reach 2 if the cancel were passed on as an end. The move and the end sent after
    // it still arrive, once each.
    Touches(ENG_IN_TOUCH_CANCELLED, {{0, 1, 1}});
    Touches(ENG_IN_TOUCH_MOVED, {{0, 2, 2}});
    Touches(ENG_IN_TOUCH_ENDED, {{0, 2, 2}});
    EXPECT_EQ(1, layer.began);
    EXPECT_EQ(1, layer.moved);
    EXPECT_EQ(1, layer.ended);
}

}  // namespace
