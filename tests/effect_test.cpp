// effect_test.cpp - the effect, particle and UI effect pools: fill and free rules,
// one pass of an effect's animation, particle flight, floor bounce and lifetime,
// body-part debris and the floating markers, read from the headless display list.
#include <stdint.h>
#include <string.h>

#include <filesystem>
#include <string>
#include <vector>

#include "actors/motion.h"
#include "battle/effect.h"
#include "graphics/draw.h"
#include "progression/dialog.h"
#include "host/host.h"
#include "resources/motfile.h"
#include "support/bytes.h"
#include "support/test_support.h"
#include "world/camera.h"
#include "world/map.h"
#include "world/sort.h"

namespace {

// Image k of group g has picture x = 100 g + k.
Bytes Group(int g, int n) {
    // The x is split into low and high byte because it passes 255 from group 3 on. It serves as a
    // label: the tests read image.x back, and 306 means group 3, image 6.
    std::vector<Bytes> images;
    for (int k = 0; k < n; k++) {
        int x = 100 * g + k;
        images.push_back({0, 0, 10, (uint8_t)(x & 0xFF), (uint8_t)(x >> 8), 0, 0, 8, 8, 4, 4});
    }
    return MixOf(images);
}

struct Part {
    int group, index, x, y;
};

// A frame with no boxes and the given parts.
Bytes Frame(const std::vector<Part>& parts) {
    // A three-byte header ends with the part count, then each part takes six bytes. The offsets
    // are stored in one byte each, so -6 is written as 250 and must be read back as signed.
    Bytes b = {0, 0, (uint8_t)parts.size()};
    for (const Part& p : parts)
        b.insert(b.end(), {(uint8_t)p.group, (uint8_t)p.index, (uint8_t)p.x, (uint8_t)p.y, 0, 0});
    return b;
}

// Kind-0 animation of `frames` entries showing frame 0.
Bytes Anim(int frames) {
    // The first byte is the frame count; each entry is two zero bytes. With 0 frames only the
    // header remains, which is the empty animation that EffectSet() uses as filler.
    Bytes b = {(uint8_t)frames, 0, 0};
    for (int i = 0; i < frames; i++) b.insert(b.end(), {0, 0});
    return b;
}

// The effect set: animation 0 has three frames, 57 one, the rest none; frame 0 is
// one picture of group 0.
Bytes EffectSet() {
    // 58 entries are needed for index 57 to exist. The filler entries are present but have no
    // frames, so asking for animation 40 is valid and shows nothing.
    std::vector<Bytes> anims(58, Anim(0));
    anims[0] = Anim(3);
    anims[57] = Anim(1);
    // The order of the sections matters: frames, animations, picture groups, then two left empty.
    return MixOf({OffsetTable({Frame({{0, 0, 0, 0}})}), OffsetTable(anims), MixOf({Group(0, 1)}), {}, {}});
}

// Only the address is used, to make pDrawLayer non-null; with a null layer the draw calls record
// nothing.
int drawLayerStandIn;
const _IMAGE kPiece = {0, 0, 16, 16, 0.5f, 0.5f, 1};

}  // namespace

// Runs the pools without StartGame(): the fixture builds its own small effect file and resets each
// pool, the object list, the camera and the picture tables. Positions and draw counts can then be
// worked out by hand from what a test sets.
class EffectTest : public HalvoranTest {
protected:
    void SetUp() override {
        HalvoranTest::SetUp();
        UsePrivatePackage();
        InitTextureRegistry();
        pDrawLayer = reinterpret_cast<HostLayer*>(&drawLayerStandIn);
        SetZoom(1);
        SetImageAlpha(0);  // opaque, as the frame normally leaves it
        // A fixed height lets the expected engine y be written as 320 minus the game y.
        mg.screenH = 320;
        Bytes fx = EffectSet();
        // The file has to be in the package before InitFXDB() runs, because that call loads it
        // into FXMot.
        ASSERT_TRUE(PutPackageFile("FX.mot", fx));
        InitFXDB();
        ASSERT_EQ(1, FXMot.loaded);
        InitFXAll();
        InitParticleAll();
        InitUIFX();
        InitObjPtr();
        InitCam();
        swTY = 266;  // the floor line a loaded field sets
        // With the tables empty, only pictures a test fills in can be drawn, which keeps the
        // sprite counts exact.
        memset(imgPlay, 0, sizeof imgPlay);
        memset(imgNum, 0, sizeof imgNum);
        memset(imgMenu, 0, sizeof imgMenu);
        memset(imgUICombo, 0, sizeof imgUICombo);
        EngClearDisplayList();
    }
    void TearDown() override {
        // Both sets are freed after each test, though set is still all zero in tests that load
        // nothing into it.
        FreeAvtMot(&FXMot);
        FreeAvtMot(&set);
        pDrawLayer = nullptr;
        HalvoranTest::TearDown();
    }
    // Returns copies, so the result stays usable after the display list is cleared.
    static std::vector<EngSprite> Drawn() {
        int n = 0;
        const EngRecord* r = EngGetDisplayList(&n);
        std::vector<EngSprite> out;
        for (int i = 0; i < n; i++)
            if (r[i].kind == ENG_REC_SPRITE) out.push_back(r[i].sprite);
        return out;
    }
    static int LiveParticles() {
        int n = 0;
        for (const ParticleRec& p : stParticle) n += p.live;
        return n;
    }
    static bool Registered(const GameObj* obj) {
        for (GameObj* o : pObject)
            if (o == obj) return true;
        return false;
    }
    // One particle from pPartObj at rest at (x, y, z).
    ParticleRec* OneParticle(float x, float y, float z) {
        // The source is a fixture member because pPartObj keeps pointing at it after this function
        // returns. All its speeds are zero, so the new particle is at rest.
        source = GameObj{};
        source.x = x;
        source.y = y;
        source.z = z;
        pPartObj = &source;
        // SetImageEx() returns only 1 or 0, not the record it used. The first free one is
        // therefore looked up beforehand, which relies on the pool being filled from the front.
        int i = 0;
        while (i < PARTICLE_COUNT && stParticle[i].live) i++;
        if (SetImageEx(0, 0, kPiece, 0, 0, 0, 0, 0, 0) != 1) return nullptr;
        return &stParticle[i];
    }
    GameObj source = {};
    AvtMot set = {};
};

// ==================================================================== effects
TEST_F(EffectTest, FullEffectPoolMakesNothing) {
    // SetFX() returns the index of the record it took. Each effect stores its own index as x, so
    // FX[511].x below shows that the refused calls did not overwrite a record.
    for (int i = 0; i < FX_COUNT; i++) ASSERT_EQ(i, SetFX(0, 0, i, 0, 0, nullptr));
    EXPECT_EQ(-1, SetFX(0, 0, 0, 0, 0, nullptr));
    EXPECT_EQ(-1, SetFXEx(0, 0, 0, 0, 0, nullptr, 2, 2));
    EXPECT_EQ(-1, SetAvtMotFX(&FXMot, 0, 0, 0, 0, 0));
    EXPECT_EQ(511, FX[511].x);

    // Record 7 is now the only free one, so both kinds of effect have to reuse it. Each must
    // overwrite what the last user left: SetAvtMotFX() stores its own set, scale 0 and no followed
    // object, while SetFX() goes back to FXMot, scale 1 and the given object.
    SetFXLive(7, 0);
    EXPECT_EQ(0, GetFXLive(7));
    EXPECT_EQ(7, SetAvtMotFX(&set, 4, 3, 1, 2, 1));
    EXPECT_EQ(&set, FX[7].motSet);
    EXPECT_EQ(0, FX[7].scaleX);
    EXPECT_EQ(nullptr, FX[7].follow);
    SetFXLive(7, 0);
    EXPECT_EQ(7, SetFX(4, 3, 1, 2, 1, &source));
    EXPECT_EQ(&FXMot, FX[7].motSet);
    EXPECT_FLOAT_EQ(1, FX[7].scaleX);
    EXPECT_EQ(&source, FX[7].follow);
    EXPECT_EQ(0, GetFXLive(FX_COUNT));
    EXPECT_EQ(0, GetFXLive(-1));
    SetFXLive(FX_COUNT, 1);  // out of the pool: ignored
}

TEST_F(EffectTest, EffectShowsEachFrameOnceAtItsPlace) {
    Cam.x = 20;
    Cam.y = 10;
    GameObj body = {};
    body.x = 50;
    body.y = 200;
    body.z = 30;
    // The three effects differ in how they are placed: fixed in the world, relative to a body, and
    // relative to the screen.
    int world = SetFX(0, FXLAYER_UNDER, 100, 60, 0, nullptr);
    int follow = SetFX(0, FXLAYER_OVER, 5, -8, 0, &body);
    int screen = SetFX(0, FXLAYER_SCREEN, 100, 60, 0, nullptr);
    int missing = SetFX(40, FXLAYER_UNDER, 0, 0, 0, nullptr);

    DrawFXAll(FXLAYER_UNDER);  // the world effect and the missing one
    std::vector<EngSprite> s = Drawn();
    ASSERT_EQ(1u, s.size());
    // World position minus camera: 100 - 20 = 80 across and 60 - 10 = 50 in y.
    EXPECT_FLOAT_EQ(80, s[0].x);
    EXPECT_FLOAT_EQ(320 - 50, s[0].y);
    EXPECT_EQ(0, GetFXLive(missing));  // an empty animation ends after one call
    EXPECT_EQ(1, FX[world].frame);

    EngClearDisplayList();
    DrawFX(follow);
    DrawFX(screen);
    s = Drawn();
    ASSERT_EQ(2u, s.size());
    EXPECT_FLOAT_EQ(55 - 20, s[0].x);
    // The followed body's z is added to its y, as for other objects on the field: -8 + 200 + 30 -
    // 10 = 212.
    EXPECT_FLOAT_EQ(320 - (-8 + 200 + 30 - 10), s[0].y);
    EXPECT_FLOAT_EQ(100, s[1].x);  // screen coordinates: no camera

    // One of the three draws was already made above. The effect is live before each of the
    // remaining two and ends within the third.
    for (int i = 0; i < 2; i++) {
        EXPECT_EQ(1, GetFXLive(world));
        DrawFXAll(FXLAYER_UNDER);
    }
    EXPECT_EQ(0, GetFXLive(world));  // three frames, three draws
    EXPECT_EQ(3, FX[world].frame);
    EngClearDisplayList();
    // Drawing a finished effect or an index outside the pool is ignored.
    DrawFX(world);
    DrawFX(FX_COUNT);
    EXPECT_TRUE(Drawn().empty());
}

// The passes stop above the highest live record: a record high in the pool is
// still drawn while those below it end, and one taken again after the pool
// emptied is drawn too.
TEST_F(EffectTest, AnEffectHighInThePoolIsDrawnWhileThoseBelowEnd) {
    for (int i = 0; i <= 40; i++) ASSERT_EQ(i, SetFX(0, FXLAYER_UNDER, 100 + i, 60, 0, nullptr));
    for (int i = 0; i < 40; i++) SetFXLive(i, 0);
    for (int frame = 0; frame < 3; frame++) {
        EngClearDisplayList();
        DrawFXAll(FXLAYER_UNDER);
        std::vector<EngSprite> s = Drawn();
        ASSERT_EQ(1u, s.size()) << "frame " << frame;
        EXPECT_FLOAT_EQ(140, s[0].x);
    }
    EXPECT_EQ(0, GetFXLive(40));
    SetFXLive(60, 1);  // raised by hand: the pass reaches it
    FX[60].x = 7;
    EngClearDisplayList();
    DrawFXAll(FXLAYER_UNDER);
    ASSERT_EQ(1u, Drawn().size());
    EXPECT_FLOAT_EQ(7, Drawn()[0].x);
}

// ==================================================================== particles
TEST_F(EffectTest, ParticlesBounceOnTheFloorOnlyWhenFastEnough) {
    // Columns ending in 2 are expected after one update. The position moves by the old speed, then
    // 4 is added to the fall. At floor 266 the sideways speed halves and the angle returns to 0. A
    // fall of more than 8 bounces at half speed and halves the spin; 10 becomes 14, then -7. A
    // fall of exactly 8 stops, while 9 still bounces at -4.5.
    struct Case {
        const char* what;
        float y, vy;
        float y2, vy2, vx2;
        int spin2, angle2;
    };
    const Case cases[] = {
        {"airborne", 100, 0, 100, 4, 4, 7, 7},
        {"fast fall bounces", 256, 10, 266, -7, 2, 3, 0},
        {"slow fall stops", 262, 4, 266, 0, 2, 7, 0},
        {"just fast enough", 261, 5, 266, -4.5f, 2, 3, 0},
        {"resting halves again", 266, 0, 266, 0, 2, 7, 0},
    };
    for (const Case& c : cases) {
        InitParticleAll();
        ParticleRec* p = OneParticle(0, c.y, 0);
        ASSERT_NE(nullptr, p);
        p->obj.vy = c.vy;
        p->obj.vx = 4;
        p->obj.vz = 4;
        p->spin = 7;
        DoParticleAll();
        EXPECT_FLOAT_EQ(c.y2, p->obj.y) << c.what;
        EXPECT_FLOAT_EQ(c.vy2, p->obj.vy) << c.what;
        // vx and vz start equal and slow down alike, so vx2 serves as the expected value for vz.
        EXPECT_FLOAT_EQ(c.vx2, p->obj.vz) << c.what;
        EXPECT_EQ(c.spin2, p->spin) << c.what;
        EXPECT_EQ(c.angle2, p->angle) << c.what;
    }
}

TEST_F(EffectTest, ParticleLivesFor33UpdatesAndLeavesTheDrawList) {
    ParticleRec* p = OneParticle(10, 100, 5);
    ASSERT_NE(nullptr, p);
    EXPECT_TRUE(Registered(&p->obj));
    EXPECT_EQ(DrawParticle, p->obj.drawFn);
    // The owner field holds the record index, which is the argument DrawParticle() takes.
    EXPECT_EQ((int)(p - stParticle), p->obj.owner);
    // While an alarm box is open the debris hangs still: no flight, no ageing.
    OpenAlarm("Defense Object");
    float x = p->obj.x, y = p->obj.y;
    int age = p->age;
    for (int i = 0; i < 40; i++) DoParticleAll();
    // The age is turned into a float so that position and age can be compared in one go.
    EXPECT_EQ((std::vector<float>{x, y, (float)age}), (std::vector<float>{p->obj.x, p->obj.y, (float)p->age}));
    EXPECT_TRUE(Registered(&p->obj)) << "and is still drawn";
    // This closes the alarm box, so the updates below count again. After 32 the particle is still
    // live, and the 33rd frees it and takes it off the object list.
    InitAlarm();
    for (int i = 0; i < 32; i++) DoParticleAll();
    EXPECT_EQ(1, p->live);
    EXPECT_EQ(1, IsParticle(0));
    EXPECT_EQ(0, IsParticle(1));
    DoParticleAll();
    EXPECT_EQ(0, p->live);
    EXPECT_EQ(0, IsParticle(0));
    EXPECT_FALSE(Registered(&p->obj));
}

TEST_F(EffectTest, SetImageExTakesItsSpeedsFromTheSourceObject) {
    source = GameObj{};
    source.x = 40;
    source.y = 200;
    source.z = 12;
    source.vy = -48;  // a rise: the random range is empty, Rand gives its lower bound
    pPartObj = &source;
    ASSERT_EQ(1, SetImageEx(-5, 3, _IMAGE{1, 2, 16, 8, 0, 1, 1}, 0, 0, 2, 3, 1.5f, 3));
    const ParticleRec& p = stParticle[0];
    // Half the source's rise plus the last argument: -48 / 2 + 3 = -21.
    EXPECT_FLOAT_EQ(-24 + 3, p.obj.vy);
    EXPECT_FLOAT_EQ(1.5f, p.obj.vx);
    EXPECT_FLOAT_EQ(0, p.obj.vz);
    EXPECT_FLOAT_EQ(35, p.obj.x);
    EXPECT_FLOAT_EQ(203, p.obj.y);
    EXPECT_FLOAT_EQ(12, p.obj.z);
    // The picture came in with anchors 0 and 1; they are replaced by the centre so that the piece
    // spins about its middle.
    EXPECT_FLOAT_EQ(0.5f, p.image.anchorX);
    EXPECT_FLOAT_EQ(0.5f, p.image.anchorY);
    EXPECT_FLOAT_EQ(3, p.scaleY);
    EXPECT_GE(p.spin, -36);
    EXPECT_LT(p.spin, 36);

    // A picture without a texture is refused and takes no record. That is why exactly
    // PARTICLE_COUNT - 1 more particles fit in the loop below.
    EXPECT_EQ(0, SetImageEx(0, 0, _IMAGE{1, 2, 16, 8, 0, 1, 0}, 0, 0, 0, 0, 0, 0));
    for (int i = 1; i < PARTICLE_COUNT; i++) ASSERT_EQ(1, SetImageEx(0, 0, kPiece, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(0, SetImageEx(0, 0, kPiece, 0, 0, 0, 0, 0, 0));  // pool full
}

TEST_F(EffectTest, ImageDebrisIsCutRowByRowIntoFreeRecords) {
    // 50 / 24 gives 2 whole columns, so the last 2 pixels of the width are left out.
    const _IMAGE flag = {10, 20, 50, 24, 0.2f, 0.7f, 1};  // 2 x 2 pieces of 24 x 12
    MakeImageParticle(flag, 24, 12, 300, 250, 40, 8, -32, 4, 0, 1);
    ASSERT_EQ(4, LiveParticles());
    for (int i = 0; i < 4; i++) {
        const ParticleRec& p = stParticle[i];
        int c = i % 2, r = i / 2;
        EXPECT_EQ(10 + 24 * c, p.image.x) << i;
        EXPECT_EQ(20 + 12 * r, p.image.y) << i;
        EXPECT_EQ(24, p.image.w);
        EXPECT_EQ(12, p.image.h);
        EXPECT_FLOAT_EQ(0.5f, p.image.anchorX);
        // The first piece is centred half a piece before the given point, and the others follow at
        // full piece steps: x is 288 and 312, y is 244 and 256.
        EXPECT_FLOAT_EQ(300 - 12 + 24 * c, p.obj.x) << i;
        EXPECT_FLOAT_EQ(250 - 6 + 12 * r, p.obj.y) << i;
        EXPECT_FLOAT_EQ(40, p.obj.z);
        // The rise is random between the full and the half value, then the last argument is added:
        // from -32 + 1 to -16 + 1.
        EXPECT_GE(p.obj.vy, -32 + 1) << i;
        EXPECT_LE(p.obj.vy, -16 + 1) << i;
        EXPECT_GE(p.obj.vx, -8) << i;
        EXPECT_LT(p.obj.vx, 8) << i;
    }

    // The pool ends: only the free records are used; an empty picture makes nothing.
    InitParticleAll();
    // Only records 0 and 2 stay free. The first two pieces take them, with x 10 and 10 + 24 = 34,
    // and the other two are dropped.
    stParticle[1].live = 1;
    for (int i = 3; i < PARTICLE_COUNT; i++) stParticle[i].live = 1;
    MakeImageParticle(flag, 24, 12, 300, 250, 40, 8, -32, 4, 0, 0);
    EXPECT_EQ(stParticle[0].image.x, 10);
    EXPECT_EQ(stParticle[2].image.x, 34);
    InitParticleAll();
    MakeImageParticle(_IMAGE{10, 20, 50, 24, 0, 0, 0}, 24, 12, 0, 0, 0, 8, -32, 4, 0, 0);
    EXPECT_EQ(0, LiveParticles());
}

TEST_F(EffectTest, BodyPartDebrisSkipsHeldAndReplacedParts) {
    // Frame 0: a part per skip rule and parts that break off.
    const std::vector<Part> parts = {
        {2, 3, 0, 0},    // group 12 holds image 0: replaced, skipped
        {2, 5, 0, 0},    // group 12 has no image 2: breaks off
        {3, 1, 0, 0},    // group 3 other than 6: kept by the player's side
        {3, 6, 0, 0},    // breaks off
        {2, 200, 0, 0},  // index 128 and up: skipped
        {13, 0, 0, 0},   // outside groups 2..12
        {1, 0, 0, 0},
        {4, 0, 10, -6},  // breaks off, placed by the part offset
    };
    std::vector<Bytes> groups;
    // Group 12 replaces pictures of group 2 with an index shift of 3: image 3 is looked up as
    // image 0, image 5 as image 2. With a single image in group 12, only the first of those is
    // replaced.
    for (int g = 0; g < 13; g++) groups.push_back(Group(g, g == 12 ? 1 : 7));
    Bytes b = MixOf({OffsetTable({Frame(parts)}), OffsetTable({Anim(1)}), MixOf(groups), {}, {}});
    ASSERT_EQ(1, LoadAvtMotFromMem(&set, "avt_3.mot", b.data(), (int)b.size(), 0));
    // These two pictures give the extra pieces of kind 24 in the last case. The other cases do not
    // use them, though they are loaded there too.
    imgPlay[95] = _IMAGE{950, 0, 8, 8, 0, 0, 1};
    imgPlay[94] = _IMAGE{940, 0, 8, 8, 0, 0, 1};

    struct Case {
        int team, kind, action;
        std::vector<int> pictures;  // picture x of each piece, in order
        float vy;                   // rise -40: half the rise plus the push
    };
    const Case cases[] = {
        {0, 1, 0, {205, 306, 400}, -20 + 2},
        {1, 1, 0, {205, 301, 306, 400}, -20 + 2},
        {0, 24, 6, {205, 306, 400, 950, 940}, -20},  // action 6: no push
    };
    for (const Case& c : cases) {
        InitParticleAll();
        Avatar avt = {};
        avt.motSet = &set;
        avt.team = c.team;
        avt.kind = c.kind;
        avt.action = (int8_t)c.action;
        avt.obj.x = 100;
        avt.obj.y = 200;
        // The frame is drawn mirrored at scale 2 with a rise of -40. As the next checks show, the
        // call leaves pPartObj on this avatar and writes the sideways speed 8 into it, so it
        // changes the avatar as well as making pieces.
        MakeAvtParicle(&avt, 0, 1, 2, 0, 8, -40, 2);
        EXPECT_EQ(&avt.obj, pPartObj);
        EXPECT_FLOAT_EQ(8, avt.obj.vx);
        std::vector<int> pictures;
        for (const ParticleRec& p : stParticle)
            if (p.live) {
                pictures.push_back(p.image.x);
                // A rise leaves no random spread, so every piece has the same speed: -40 / 2 + 2 =
                // -18, or -20 where no push is added.
                EXPECT_FLOAT_EQ(c.vy, p.obj.vy) << c.kind;
            }
        EXPECT_EQ(c.pictures, pictures) << "team " << c.team << " kind " << c.kind;
        // The group-4 part at (10, -6), mirrored and scaled 2 in x only.
        const ParticleRec& limb = stParticle[2];
        // The part offset 10 is doubled and mirrored to -20, while the y offset -6 stays as it is.
        // The piece is third for team 0 and fourth for team 1, because of the extra 301.
        EXPECT_FLOAT_EQ(100 - 20, c.team ? stParticle[3].obj.x : limb.obj.x);
        EXPECT_FLOAT_EQ(200 - 6, c.team ? stParticle[3].obj.y : limb.obj.y);
        // The first extra piece, picture 950, starts 24 to the left of the avatar. It is in record
        // 3, after the three body parts.
        if (c.kind == 24) {
            EXPECT_FLOAT_EQ(100 - 24, stParticle[3].obj.x);
        }
    }

    InitParticleAll();
    // An avatar without a motion set makes no debris and must not crash.
    Avatar unloaded = {};
    MakeAvtParicle(&unloaded, 0, 0, 0, 0, 8, -40, 2);
    EXPECT_EQ(0, LiveParticles());
}

TEST_F(EffectTest, ParticleDrawsShadowAndPieceThenResetsOpacity) {
    imgPlay[9] = _IMAGE{90, 0, 20, 6, 0.5f, 0.5f, 1};
    Cam.x = 30;
    Cam.y = 4;
    ParticleRec* p = OneParticle(130, 180, 20);
    ASSERT_NE(nullptr, p);
    p->angle = 25;
    // Starting from a level other than 0 makes the reset after drawing visible.
    SetImageAlpha(1);
    DrawParticle((int)(p - stParticle));
    std::vector<EngSprite> s = Drawn();
    ASSERT_EQ(2u, s.size());
    EXPECT_FLOAT_EQ(100, s[0].x);
    EXPECT_FLOAT_EQ(320 - (266 + 20 - 4), s[0].y);
    EXPECT_EQ(63, s[0].opacity);
    EXPECT_FLOAT_EQ(100, s[1].x);
    // The piece is raised by a quarter of its height: 180 + 20 - 4 - 4 = 192. The rotation has the
    // opposite sign to the stored angle.
    EXPECT_FLOAT_EQ(320 - (180 + 20 - 4 - 16 / 4), s[1].y);
    EXPECT_FLOAT_EQ(-25, s[1].rotation);
    EXPECT_EQ(127, s[1].opacity);
    EXPECT_EQ(0, GetImageAlpha());
    // An index outside the pool is ignored, so the count stays at the two sprites drawn above.
    DrawParticle(PARTICLE_COUNT);
    DrawParticle(-1);
    EXPECT_EQ(2u, Drawn().size());
}

// ==================================================================== UI effects
TEST_F(EffectTest, UIEffectPoolHoldsSixteen) {
    for (int i = 0; i < UIFX_COUNT; i++) SetUIFX(4, i, 0, 0, i);
    // The pool is full, so both calls are dropped without a result. The value 99 marks them, and
    // it must not turn up in a record.
    SetUIFX(4, 99, 0, 0, 99);
    SetAvtUIFX(1, nullptr, 99, 0, 1, 99);
    for (const UIFxRec& u : UIFX) EXPECT_NE(99, u.x);
    EXPECT_EQ(24, UIFX[0].life);
    EXPECT_EQ(-2, UIFX[0].vy);

    InitUIFX();
    SetAvtUIFX(1, &source, 3, 4, 1, 7);
    // The life depends on the kind: 24 for kind 4, 8 for kind 1 and 32 for kind 8. The speeds are
    // random, so only their range is checked; vx takes even values from 2 to 8.
    EXPECT_EQ(8, UIFX[0].life);
    EXPECT_TRUE(UIFX[0].vx >= 2 && UIFX[0].vx <= 8 && UIFX[0].vx % 2 == 0) << UIFX[0].vx;
    EXPECT_TRUE(UIFX[0].vy <= -4 && UIFX[0].vy >= -7) << UIFX[0].vy;
    SetAvtUIFX(8, &source, 0, -32, 0, 0);
    EXPECT_EQ(32, UIFX[1].life);
    EXPECT_LT(UIFX[1].vx, 0);
}

TEST_F(EffectTest, StatusNumberFadesOutLongBeforeItsRecordEnds) {
    // Digits are stored in tens by font, so digit 5 of font 2 is 2 * 10 + 5 = 25.
    imgNum[25] = _IMAGE{250, 0, 9, 12, 0, 0, 1};  // digit 5 of font 2
    SetUIFX(4, 100, 80, 0, 5);
    std::vector<int> opacity, ys;
    for (int a = 0; a < 24; a++) {
        // The record must be live before each of the 24 draws and free after the last one.
        ASSERT_EQ(1, UIFX[0].live) << a;
        EngClearDisplayList();
        DrawUIFXAll();
        std::vector<EngSprite> s = Drawn();
        ASSERT_EQ(1u, s.size());
        opacity.push_back(s[0].opacity);
        ys.push_back((int)(320 - s[0].y));
        EXPECT_FLOAT_EQ(100 - 4, s[0].x);  // centred: width 9 - 1
    }
    EXPECT_EQ(0, UIFX[0].live);
    // Full opacity for four frames, then 64 less each frame down to 0, where it stays. The
    // invisible number is still drawn until the record ends, which is why the loop finds one
    // sprite each time.
    EXPECT_EQ((std::vector<int>{255, 255, 255, 255, 191, 127, 63, 0, 0}),
              std::vector<int>(opacity.begin(), opacity.begin() + 9));
    // y moves up 4 a frame and the drawing rises 2 more: 80, 74, 68, ...
    EXPECT_EQ(80, ys[0]);
    EXPECT_EQ(74, ys[1]);
    // The fade must not leak into whatever is drawn next.
    EXPECT_EQ(255, GetAlpha());
}

TEST_F(EffectTest, MarkersLandFromLargeAndItemSparklesFollow) {
    // Kind 6 draws picture 8 of this table and is the only one with a picture here.
    imgUICombo[8] = _IMAGE{80, 0, 10, 10, 0.5f, 0.5f, 1};
    SetUIFX(6, 60, 100, 0, 0);
    std::vector<float> scales;
    for (int a = 0; a < 6; a++) {
        EngClearDisplayList();
        DrawUIFXAll();
        std::vector<EngSprite> s = Drawn();
        ASSERT_EQ(1u, s.size());
        scales.push_back(s[0].scaleX);
        if (a == 5) {
            EXPECT_EQ(127, s[0].opacity);
        }
    }
    // The scale drops by 1 a frame for four frames, then jumps from 5 to 1 and stays there.
    EXPECT_EQ((std::vector<float>{8, 7, 6, 5, 1, 1}), scales);
    InitUIFX();
    SetUIFX(7, 60, 100, 0, 0);  // picture 10 is empty: nothing drawn
    EngClearDisplayList();
    DrawUIFXAll();
    EXPECT_TRUE(Drawn().empty());

    // An item's sparkle: effect 57 over the followed body on every 4th frame.
    InitUIFX();
    // Empties the effect pool, so that the count below finds sparkles and nothing else.
    InitFXAll();
    GameObj body = {};
    body.x = 300;
    body.y = 266;
    body.z = 50;
    SetAvtUIFX(8, &body, 0, -32, 1, 0);
    // DrawFXAll() is not called here. Animation 57 has one frame and would end at its first draw,
    // so the sparkles stay live and can be counted.
    for (int a = 0; a < 10; a++) DrawUIFXAll();
    int sparkles = 0;
    for (const FxRec& f : FX) {
        if (!f.live) continue;
        sparkles++;
        EXPECT_EQ(57, f.anim);
        EXPECT_EQ(FXLAYER_OVER, f.layer);
        // Each sparkle is scattered at random over a 32 x 32 square that begins at the body's x
        // and ends at its y plus z.
        EXPECT_TRUE(f.x >= 300 && f.x < 332) << f.x;
        EXPECT_TRUE(f.y >= 266 + 50 - 32 && f.y < 266 + 50) << f.y;
    }
    EXPECT_EQ(3, sparkles);  // ages 0, 4 and 8
}

TEST_F(EffectTest, SpiritGainRisesWithItsIcon) {
    imgNum[43] = _IMAGE{430, 0, 7, 10, 0, 0, 1};  // digit 3 of font 4
    imgMenu[11] = _IMAGE{110, 0, 20, 20, 0, 0, 1};
    SetUIFX(0, 200, 150, 0, 3);
    DrawUIFXAll();
    DrawUIFXAll();
    // Each frame draws the number and then its icon, so two frames give four sprites, and indexes
    // 2 and 3 belong to the second frame.
    std::vector<EngSprite> s = Drawn();
    ASSERT_EQ(4u, s.size());
    // Second frame: moved to y 146 before drawing; transparency 8.
    EXPECT_FLOAT_EQ(202 - 3, s[2].x);
    EXPECT_FLOAT_EQ(320 - 146, s[2].y);
    EXPECT_EQ(255 - 8, s[2].opacity);
    EXPECT_FLOAT_EQ(200 - 3 - 2, s[3].x);  // left of the number's width
    // The icon sits 5 further along y than the number: 146 + 5 = 151.
    EXPECT_FLOAT_EQ(320 - 151, s[3].y);
    EXPECT_FLOAT_EQ(0.4f, s[3].scaleX);
    EXPECT_EQ(255, GetAlpha());
}
