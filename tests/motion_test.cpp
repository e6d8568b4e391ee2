// motion_test.cpp - motion sets built byte by byte in the test: table reading, boxes,
// the avatar's animation step, root motion, painting, loading rules and damaged files.
#include <math.h>
#include <stdint.h>
#include <string.h>

#include <filesystem>
#include <string>
#include <vector>

#include "actors/motion.h"
#include "graphics/draw.h"
#include "host/host.h"
#include "resources/motfile.h"
#include "support/bytes.h"
#include "support/test_support.h"

namespace {

// Long-form image description; the picture's x tells images apart in the sprites.
Bytes Image(int x) {
    return {0, 0, 10, (uint8_t)(x & 0xFF), (uint8_t)(x >> 8), 0, 0, 8, 8, 4, 4};
}

struct Box {
    int x, y, w, h, z, d;
};
struct Part {
    int group, index, x, y, transform, fx;
};

Bytes Frame(const std::vector<Box>& body, const std::vector<Box>& hit,
            const std::vector<Part>& parts) {
    Bytes b;
    for (const auto* boxes : {&body, &hit}) {
        b.push_back((uint8_t)boxes->size());
        for (const Box& x : *boxes)
            b.insert(b.end(), {(uint8_t)x.x, (uint8_t)x.y, (uint8_t)x.w, (uint8_t)x.h,
                               (uint8_t)x.z, (uint8_t)x.d});
    }
    b.push_back((uint8_t)parts.size());
    for (const Part& p : parts)
        b.insert(b.end(), {(uint8_t)p.group, (uint8_t)p.index, (uint8_t)p.x, (uint8_t)p.y,
                           (uint8_t)p.transform, (uint8_t)p.fx});
    return b;
}

struct Entry {
    int frame, mirror, dx, dy, fx;
};

Bytes Anim(int kind, int next, const std::vector<Entry>& entries) {
    Bytes b = {(uint8_t)entries.size(), (uint8_t)kind, (uint8_t)next};
    for (const Entry& e : entries) {
        b.push_back((uint8_t)e.frame);
        b.push_back((uint8_t)e.mirror);
        if (kind == 2) {
            b.push_back((uint8_t)e.dx);
            b.push_back((uint8_t)e.dy);
        }
        if (kind >= 1) b.push_back((uint8_t)e.fx);
    }
    return b;
}

// A group of n images; image k of group g has picture x = 100 g + k.
Bytes Group(int g, int n) {
    std::vector<Bytes> images;
    for (int k = 0; k < n; k++) images.push_back(Image(100 * g + k));
    return MixOf(images);
}

Bytes MotionSet(const std::vector<Bytes>& frames, const std::vector<Bytes>& anims,
                const std::vector<Bytes>& groups, const Bytes& skills = {}) {
    return MixOf({OffsetTable(frames), OffsetTable(anims), MixOf(groups), {}, skills});
}

// The set most tests use.
//   frame 0: a narrow body, one hit box, parts in groups 2 and 3 (group 3 blended)
//   frame 1: two body boxes (the wide one last), two hit boxes
//   frame 2: no boxes; one part of group 0 (only DrawAvtMotion paints it)
//   anim 0: kind 0, frames 0 1 2, next 3     anim 1: kind 2 root motion, next 0
//   anim 2: kind 1 with frame effects        anim 3: kind 0, no frames, next 5
Bytes StandardSet() {
    std::vector<Bytes> frames = {
        Frame({{-10, -40, 20, 40, -4, 8}}, {{-30, -20, 10, 10, -2, 4}},
              {{2, 0, 5, -10, 0, 0}, {3, 1, -6, 3, (1 << 2) | 1, 0x12}}),
        Frame({{0, 0, 10, 10, 0, 2}, {-40, -50, 80, 50, -12, 24}},
              {{0, 0, 4, 4, 0, 4}, {0, 0, 4, 4, 0, 4}}, {}),
        Frame({}, {}, {{0, 0, 7, 9, 0, 0}}),
    };
    std::vector<Bytes> anims = {
        Anim(0, 3, {{0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {2, 0, 0, 0, 0}}),
        Anim(2, 0, {{0, 0, 0, 0, 0}, {0, 0, -4, 0, 0}, {0, 0, -10, -2, 0}, {0, 1, -10, -2, 0}}),
        Anim(1, 2, {{0, 1, 0, 0, 0x28}, {2, 0, 0, 0, 0}}),
        Anim(0, 5, {}),
    };
    std::vector<Bytes> groups;
    for (int g = 0; g < 13; g++) groups.push_back(Group(g, 2));
    return MotionSet(frames, anims, groups);
}

int drawLayerStandIn;

}  // namespace

class MotionTest : public HalvoranTest {
protected:
    void SetUp() override {
        HalvoranTest::SetUp();
        root = UsePrivatePackage();
        InitTextureRegistry();
        pDrawLayer = reinterpret_cast<HostLayer*>(&drawLayerStandIn);
        SetZoom(1);
        SetImageAlpha(0);  // opaque, as the frame normally leaves it
        mg.screenH = 320;
        InitAvtMotDB();
        EngClearDisplayList();
    }
    void TearDown() override {
        ResetAvtMotDB();
        FreeAvtMot(&set);
        pDrawLayer = nullptr;
        HalvoranTest::TearDown();
    }
    void Package(const std::string& name, const Bytes& b) {
        ASSERT_TRUE(PutPackageFile(name, b));
    }
    void LoadStandard(int mode = 0) {
        Bytes b = StandardSet();
        ASSERT_EQ(1, LoadAvtMotFromMem(&set, "avt_1.mot", b.data(), (int)b.size(), mode));
        avt = Avatar{};
        avt.motSet = &set;
    }
    static std::vector<EngSprite> Drawn() {
        int n = 0;
        const EngRecord* r = EngGetDisplayList(&n);
        std::vector<EngSprite> out;
        for (int i = 0; i < n; i++)
            if (r[i].kind == ENG_REC_SPRITE) out.push_back(r[i].sprite);
        return out;
    }
    std::string root;
    AvtMot set = {};
    Avatar avt = {};
};

// ==================================================================== queries
TEST_F(MotionTest, AnimationQueriesWrapTimeAndReadMissingAsEmpty) {
    LoadStandard();
    struct Case {
        int anim, t, frame;
    };
    const Case cases[] = {
        {0, 0, 0}, {0, 2, 2}, {0, 7, 1}, {0, -1, 2}, {2, 3, 2},
        {3, 0, 0}, {3, 9, 0},            // no frames: entry 0, which the file lacks
        {4, 0, 0}, {-1, 0, 0}, {255, 1, 0},  // not in the table
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.frame, GetAvtMotSprite(&set, c.anim, c.t)) << c.anim << " t " << c.t;
    EXPECT_EQ(3, GetAvtMotMaxAniFrame(&set, 0));
    EXPECT_EQ(3, GetAvtMotNextAni(&set, 0));
    EXPECT_EQ(0, GetAvtMotMaxAniFrame(&set, 3));
    EXPECT_EQ(5, GetAvtMotNextAni(&set, 3));
    EXPECT_EQ(0, GetAvtMotMaxAniFrame(&set, 9));

    // An empty animation draws nothing; an unloaded set answers 0 everywhere.
    EXPECT_EQ(0, DrawAvtMotion(&set, 100, 100, 3, 0, 0, 0, 1, 1));
    EXPECT_TRUE(Drawn().empty());
    AvtMot none = {};
    EXPECT_EQ(0, GetAvtMotSprite(&none, 0, 1));
    EXPECT_EQ(0, GetAvtMotMaxAniFrame(&none, 0));
    EXPECT_EQ(0, DrawAvtMotion(&none, 0, 0, 0, 0, 0, 0, 1, 1));
}

TEST_F(MotionTest, BoxesAreWidenedAndMoreThanOneHitBoxDisablesHits) {
    LoadStandard();
    GameObj obj = {};
    GetAvtMotCol(&set, 0, &obj);
    // x -10..10 widened to -28..28, z -4..4 to -8..8; y untouched.
    EXPECT_EQ((std::vector<int>{-28, -40, -8, 28, 0, 8}),
              (std::vector<int>{obj.body.x1, obj.body.y1, obj.body.z1, obj.body.x2,
                                obj.body.y2, obj.body.z2}));
    ASSERT_EQ(1, obj.hitCount);
    EXPECT_EQ((std::vector<int>{-30, -20, -2, -20, -10, 2}),
              (std::vector<int>{obj.hit[0].x1, obj.hit[0].y1, obj.hit[0].z1, obj.hit[0].x2,
                                obj.hit[0].y2, obj.hit[0].z2}));

    GetAvtMotCol(&set, 1, &obj);  // the last (wide) body box wins; two hit boxes: none
    EXPECT_EQ(-40, obj.body.x1);
    EXPECT_EQ(40, obj.body.x2);
    EXPECT_EQ(-12, obj.body.z1);
    EXPECT_EQ(12, obj.body.z2);
    EXPECT_EQ(0, obj.hitCount);

    obj.hitCount = 1;
    GetAvtMotCol(&set, 2, &obj);  // no body boxes: the body box stays
    EXPECT_EQ(-40, obj.body.x1);
    EXPECT_EQ(0, obj.hitCount);

    AvtMot none = {};
    obj.hitCount = 1;
    GetAvtMotCol(&none, 0, &obj);
    EXPECT_EQ(1, obj.hitCount);
}

// ==================================================================== avatar steps
TEST_F(MotionTest, AnimationAdvancesIntoTheNextAnimation) {
    LoadStandard();
    SetAction(&avt, 0);
    std::vector<int> frames;
    for (int i = 0; i < 4; i++) {
        UpdateAvtAni(&avt);
        frames.push_back(avt.frameId);
        if (i == 2) {
            EXPECT_EQ(3, avt.frameCount);
            EXPECT_EQ(3, avt.anim);
            EXPECT_EQ(0, avt.animFrame);
        }
    }
    EXPECT_EQ((std::vector<int>{0, 1, 2, 0}), frames);
    // After its third frame anim 0 handed over to anim 3, which has no frames and
    // moved on to its own next animation at once.
    EXPECT_EQ(0, avt.frameCount);
    EXPECT_EQ(5, avt.anim);
    EXPECT_EQ(0, avt.animFrame);

    SetAction(&avt, 2);
    UpdateAvtAni(&avt);
    EXPECT_EQ(1, avt.frameMirror);
    EXPECT_EQ(0x28, avt.frameFx);
    EXPECT_EQ(1, avt.animFrame);

    Avatar bare = {};
    bare.anim = 4;
    UpdateAvtAni(&bare);  // no set: nothing moves
    EXPECT_EQ(4, bare.anim);
    EXPECT_EQ(0, bare.animFrame);
}

TEST_F(MotionTest, HitStopHoldsOneFrameFewerThanItsValue) {
    LoadStandard();
    struct Case {
        int hitStop, held;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{2, 1}, Case{4, 3}}) {
        SetAction(&avt, 1);
        avt.hitStop = (int8_t)c.hitStop;
        int held = 0;
        for (int i = 0; i < 6 && avt.animFrame == 0; i++) {
            UpdateAvtAni(&avt);
            if (avt.frozen) {
                held++;
                UpdateAvtCol(&avt);  // the held frame: no hits, no root motion
                EXPECT_EQ(0, avt.frozen);
                EXPECT_EQ(0, avt.obj.hitCount);
                EXPECT_EQ(0, avt.obj.stepX);
            }
        }
        EXPECT_EQ(c.held, held) << "hitStop " << c.hitStop;
        EXPECT_EQ(1, avt.animFrame) << "hitStop " << c.hitStop;
        EXPECT_EQ(0, avt.hitStop);
    }
}

TEST_F(MotionTest, SetActionCapsTheActionButPlaysTheAnimation) {
    struct Case {
        int action, storedAction, anim, actionFrameAfter;
        float vy;
    };
    const Case cases[] = {
        {5, 5, 5, 0, 3},
        {7, 7, 7, 0, -24},    // the jump impulse
        {27, 27, 27, 0, 3},
        {30, 27, 30, 9, 3},   // 28 and up: action 27, frames kept, animation 30
    };
    for (const Case& c : cases) {
        Avatar a = {};
        a.actionFrame = 9;
        a.animFrame = 2;
        a.obj.vy = 3;
        SetAction(&a, c.action);
        EXPECT_EQ(c.storedAction, a.action) << c.action;
        EXPECT_EQ(c.anim, a.anim) << c.action;
        EXPECT_EQ(c.actionFrameAfter, a.actionFrame) << c.action;
        EXPECT_EQ(0, a.animFrame) << c.action;
        EXPECT_FLOAT_EQ(c.vy, a.obj.vy) << c.action;
    }
}

TEST_F(MotionTest, RootMotionStepsAndHitReach) {
    LoadStandard();
    // Anim 1 places the body at dx 0, -4, -10, -10 and dy 0, 0, -2, -2.
    struct Step {
        int stepX, stepY, stepOn;
    };
    const Step expect[] = {{0, 0, 0}, {-4, 0, 1}, {-6, -2, 1}, {0, 0, 1}};
    for (int flip = 0; flip <= 1; flip++) {
        SetAction(&avt, 1);
        avt.obj.flip = flip;
        for (int i = 0; i < 4; i++) {
            avt.obj.vx = 2;
            UpdateAvtCol(&avt);
            EXPECT_EQ(flip ? -expect[i].stepX : expect[i].stepX, avt.obj.stepX) << i;
            EXPECT_EQ(expect[i].stepY, avt.obj.stepY) << i;
            EXPECT_EQ(expect[i].stepOn, avt.obj.stepOn) << i;
            EXPECT_FLOAT_EQ(expect[i].stepX ? 0 : 2, avt.obj.vx) << i;
            UpdateAvtAni(&avt);
        }
    }

    // Frame 0's hit box (x -30..-20, z -2..2) reaches `range` in front of the body.
    SetAction(&avt, 0);
    avt.range = 41;
    avt.frameId = 0;
    avt.frameMirror = 0;
    UpdateAvtCol(&avt);
    ASSERT_EQ(1, avt.obj.hitCount);
    EXPECT_EQ(-41, avt.obj.hit[0].x1);
    EXPECT_EQ(-20, avt.obj.hit[0].x2);
    EXPECT_EQ(-20, avt.obj.hit[0].z1);  // -20.5 truncated
    EXPECT_EQ(20, avt.obj.hit[0].z2);
    avt.frameMirror = 1;
    UpdateAvtCol(&avt);
    EXPECT_EQ(20, avt.obj.hit[0].x1);
    EXPECT_EQ(41, avt.obj.hit[0].x2);
}

// ==================================================================== painting
TEST_F(MotionTest, DrawAvtMotionPlacesEveryGroupWithRootMotionAndMirroring) {
    LoadStandard();
    // Anim 2 time 1 is frame 2: one group-0 part at (7, 9), picture x 0.
    EXPECT_EQ(2, DrawAvtMotion(&set, 100, 50, 2, 1, 0, 0, 2, 0));
    std::vector<EngSprite> s = Drawn();
    ASSERT_EQ(1u, s.size());
    EXPECT_FLOAT_EQ(107, s[0].x);  // offsets unscaled without an angle
    EXPECT_FLOAT_EQ(320 - 59, s[0].y);
    EXPECT_FLOAT_EQ(2, s[0].scaleX);
    EXPECT_FLOAT_EQ(1, s[0].scaleY);  // a scale of 0 means 1
    EXPECT_EQ(0, s[0].srcX);

    // Anim 1 time 2 is frame 0 moved by (-10, -2); mirrored negates x and dx.
    EngClearDisplayList();
    DrawAvtMotion(&set, 100, 50, 1, 2, 1, 0, 1, 1);
    s = Drawn();
    ASSERT_EQ(2u, s.size());
    EXPECT_FLOAT_EQ(100 + 10 - 5, s[0].x);
    EXPECT_FLOAT_EQ(320 - (50 - 2 - 10), s[0].y);
    EXPECT_EQ(1, s[0].flipX);  // flip code 0 becomes 1 when mirrored
    EXPECT_EQ(200, s[0].srcX);
    EXPECT_EQ(0, s[1].flipX);  // flip code 1 becomes 0
    EXPECT_EQ(301, s[1].srcX);

    // With an angle the offsets turn: (sin a * x * sx, cos a * y * sy).
    EngClearDisplayList();
    DrawAvtMotion(&set, 100, 50, 2, 1, 0, 30, 2, 3);
    s = Drawn();
    ASSERT_EQ(1u, s.size());
    EXPECT_NEAR(100 + sin(M_PI / 6) * 7 * 2, s[0].x, 1e-3);
    EXPECT_NEAR(320 - (50 + cos(M_PI / 6) * 9 * 3), s[0].y, 1e-3);
    EXPECT_FLOAT_EQ(-30, s[0].rotation);
}

TEST_F(MotionTest, DrawAvtFrameScalesOffsetsAppliesEffectsAndRestoresState) {
    LoadStandard();
    SetImageAlpha(1);
    SetImageFX(0);
    // Frame 0 with frame effect 0x28: alpha level 1 (bits 3-4), blend 1 (bits 5-7).
    DrawAvtFrame(&avt, 100, 50, 0, 0x28, 0, 0, 2, 0);
    std::vector<EngSprite> s = Drawn();
    ASSERT_EQ(2u, s.size());
    EXPECT_FLOAT_EQ(110, s[0].x);  // offset x 5 scaled by 2
    EXPECT_FLOAT_EQ(320 - 40, s[0].y);  // y -10 unscaled (scaleY 0)
    EXPECT_EQ(1, s[0].additive);
    EXPECT_EQ(191, s[0].opacity);  // the frame's level 1
    EXPECT_EQ(127, s[1].opacity);  // the part's own level 2 wins over the frame's
    EXPECT_FLOAT_EQ(90, s[1].rotation);  // quarter turn 1, mirrored picture
    EXPECT_EQ(1, GetImageAlpha());
    EXPECT_EQ(191, GetAlpha());
    EXPECT_EQ(0, mg.imageFx);

    // Only groups 2..12 are painted: frame 2 (group 0) draws nothing.
    EngClearDisplayList();
    DrawAvtFrame(&avt, 0, 0, 2, 0, 0, 0, 1, 1);
    EXPECT_TRUE(Drawn().empty());
}

// ==================================================================== loading
TEST_F(MotionTest, ImageGroupsFillSlotsByModeUpToSlot319) {
    std::vector<Bytes> groups;
    for (int g = 0; g < 20; g++) groups.push_back(Group(g, g == 19 ? 17 : 1));
    groups[3] = Group(3, 18);  // images 16 and 17 spill into group 4's slots
    Bytes b = MotionSet({Frame({}, {}, {})}, {Anim(0, 0, {})}, groups);
    struct Case {
        int mode;
        int slot;
        int loaded, pictureX;
    };
    const Case cases[] = {
        {0, 0, 1, 0},     {0, 12 * 16, 1, 1200},  {0, 19 * 16 + 15, 1, 1915},
        {1, 0, 0, 0},     {1, 16, 1, 100},        {1, 11 * 16, 1, 1100},
        {1, 12 * 16, 0, 0}, {1, 4 * 16, 1, 400},  {1, 3 * 16 + 17, 1, 317},
        {2, 16, 0, 0},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(1, LoadAvtMotFromMem(&set, "avt_9.mot", b.data(), (int)b.size(), c.mode));
        const _IMAGE& img = set.images[c.slot];
        if (!c.loaded) {
            EXPECT_EQ(0, img.texture) << "mode " << c.mode << " slot " << c.slot;
        } else {
            EXPECT_EQ(c.pictureX, img.x) << "mode " << c.mode << " slot " << c.slot;
            ASSERT_NE(0, img.texture) << "slot " << c.slot;
            EXPECT_STREQ("avt_9.png", g_Texture[img.texture].name);
        }
        EXPECT_EQ(nullptr, set.mot.entry[2].data);  // the images' bytes are released
        EXPECT_NE(nullptr, set.mot.entry[0].data);
    }
}

TEST_F(MotionTest, LoadAvMotSharesSlotsAndReusesFailedOnes) {
    Bytes b = StandardSet();
    for (int n = 0; n < 100; n++) Package("avt_" + std::to_string(n) + ".mot", b);

    AvtMot* a = LoadAvMot(3);
    ASSERT_EQ(&AvtMotDB[0], a);
    EXPECT_EQ(1, a->loaded);
    EXPECT_EQ(3, a->motId);
    EXPECT_STREQ("avt_3.mot", a->fileName);
    EXPECT_EQ(a, LoadAvMot(3));
    EXPECT_EQ(0, a->images[0].texture);  // mode 1: group 0 is not loaded
    EXPECT_NE(0, a->images[16].texture);

    AvtMot* missing = LoadAvMot(5000);  // no such file: a slot, left unloaded
    ASSERT_EQ(&AvtMotDB[1], missing);
    EXPECT_EQ(0, missing->loaded);
    EXPECT_EQ(5000, missing->motId);
    EXPECT_EQ(missing, LoadAvMot(4));  // reused by the next request
    EXPECT_EQ(1, missing->loaded);

    for (int n = 5; n < 5 + AVTMOT_SLOTS - 2; n++) LoadAvMot(n);
    EXPECT_EQ(nullptr, LoadAvMot(99));  // 96 loaded sets: no slot
    EXPECT_EQ(&AvtMotDB[AVTMOT_SLOTS - 1], LoadAvMot(5 + AVTMOT_SLOTS - 3));

    ResetAvtMotDB();
    EXPECT_EQ(0, AvtMotDB[0].loaded);
    EXPECT_EQ(nullptr, AvtMotDB[0].mot.entry[0].data);
}

TEST_F(MotionTest, SkillRecordsAreReadWhole) {
    Bytes skills(136 * 2 + 100, 0);
    skills[136] = 7;
    Bytes b = MotionSet({Frame({}, {}, {})}, {Anim(0, 0, {})}, {}, skills);
    ASSERT_EQ(1, LoadAvtMotFromMem(&set, "avt_2.mot", b.data(), (int)b.size(), 1));
    SkillRec rec = {};
    EXPECT_EQ(1, GetAvtMotSkill(&set, 1, &rec));
    EXPECT_EQ(7, rec.data[0]);
    EXPECT_EQ(0, GetAvtMotSkill(&set, 2, &rec));  // only 100 bytes of it
    EXPECT_EQ(0, GetAvtMotSkill(&set, -1, &rec));
}

// ==================================================================== damaged files
TEST_F(MotionTest, DamagedTablesReadAsMissing) {
    Bytes goodFrame = Frame({{0, 0, 60, 10, 0, 20}}, {{0, 0, 4, 4, 0, 4}}, {{2, 0, 0, 0, 0, 0}});
    Bytes goodAnim = Anim(2, 1, {{0, 0, 3, 0, 0}, {0, 0, 6, 0, 0}});
    struct Case {
        const char* what;
        Bytes frames, anims;
    };
    auto withOffset = [](Bytes t, int off) {
        t[1] = (uint8_t)(off & 0xFF);
        t[2] = (uint8_t)(off >> 8);
        return t;
    };
    auto cut = [](Bytes t, size_t n) {
        t.resize(t.size() - n);
        return t;
    };
    Bytes frameTable = OffsetTable({goodFrame}), animTable = OffsetTable({goodAnim});
    Bytes unknownKind = animTable;
    unknownKind[3 + 1] = 7;
    Bytes hugeCount = OffsetTable({Frame({{0, 0, 1, 1, 0, 1}}, {}, {})});
    hugeCount[3] = 100;  // 100 body boxes announced, one present
    const Case cases[] = {
        {"offsets past the entries", withOffset(frameTable, 0xFFFF), withOffset(animTable, 500)},
        {"records cut short", cut(frameTable, 1), cut(animTable, 1)},
        {"only the offset table", Bytes{0, 3, 0}, Bytes{0, 3, 0}},
        {"half an offset", Bytes{0, 3}, Bytes{0}},
        {"empty entries", Bytes{}, Bytes{}},
        {"unknown kind, too many boxes", hugeCount, unknownKind},
    };
    for (const Case& c : cases) {
        Bytes b = MixOf({c.frames, c.anims, MixOf({{}, {}, Group(2, 1)}), {}, {}});
        ASSERT_EQ(1, LoadAvtMotFromMem(&set, "avt_1.mot", b.data(), (int)b.size(), 0)) << c.what;
        EXPECT_EQ(0, GetAvtMotMaxAniFrame(&set, 0)) << c.what;
        EXPECT_EQ(0, GetAvtMotSprite(&set, 0, 1)) << c.what;
        EXPECT_EQ(0, GetAvtMotNextAni(&set, 0)) << c.what;
        GameObj obj = {};
        obj.body.x2 = 5;
        obj.hitCount = 1;
        GetAvtMotCol(&set, 0, &obj);
        EXPECT_EQ(5, obj.body.x2) << c.what;
        EXPECT_EQ(0, obj.hitCount) << c.what;
        EXPECT_EQ(0, GetAvtMotParts(&set, 0, nullptr)) << c.what;
        EngClearDisplayList();
        EXPECT_EQ(0, DrawAvtMotion(&set, 0, 0, 0, 0, 0, 0, 1, 1)) << c.what;
        avt = Avatar{};
        avt.motSet = &set;
        DrawAvtFrame(&avt, 0, 0, 0, 0, 0, 0, 1, 1);
        EXPECT_TRUE(Drawn().empty()) << c.what;
        UpdateAvtAni(&avt);
        UpdateAvtCol(&avt);
        EXPECT_EQ(0, avt.obj.stepX) << c.what;
    }

    // Every prefix of a whole file loads as far as it goes and stays readable.
    Bytes whole = StandardSet();
    for (size_t n = 0; n <= whole.size(); n++) {
        LoadAvtMotFromMem(&set, "avt_1.mot", whole.data(), (int)n, 0);
        avt = Avatar{};
        avt.motSet = &set;
        for (int a = 0; a < 5; a++) {
            GetAvtMotSprite(&set, a, 1);
            DrawAvtMotion(&set, 0, 0, a, 1, 1, 15, 1, 1);
            SetAction(&avt, a);
            UpdateAvtAni(&avt);
            UpdateAvtCol(&avt);
            DrawAvtFrame(&avt, 0, 0, avt.frameId, avt.frameFx, 1, 0, 1, 1);
        }
    }
}
