// content_world_test.cpp - the generated world content as the game loads it: the
// battlefield map and its floor band, the two tile sets and their seams, the
// champion's motion set, the shared effect set and the battle sheet's shadow and
// debris; and the map and motion-set writers against the readers.
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <cairo.h>

#include "actors/motion.h"
#include "graphics/draw.h"
#include "resources/motfile.h"
#include "support/test_support.h"
#include "world/map.h"
#include "writer/avtwriter.h"
#include "writer/mapwriter.h"

namespace {

int drawLayerStandIn;
AvtMot testSet;

// The animations the action logic plays on every avatar (the champion has them all).
const int kChampionAnims[] = {0, 1, 3, 6, 7, 8, 9, 10, 11, 17, 18, 19, 20, 24, 25, 27, 28, 29, 30, 31};
// The effect numbers the battle starts.
const int kEffects[] = {10, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 28,
                        32, 54, 57, 58, 59, 60, 66, 67, 68, 69, 70, 71, 73, 74};

std::string PackagePath(const char* name) {
    char path[ENG_PATH_MAX];
    if (!EngFullPathForFile(name, path, sizeof path)) return "";
    return path;
}

// Every part of frame f names an image the set holds.
void ExpectPartsLoaded(const AvtMot* set, int f, const std::string& where) {
    const uint8_t* parts = nullptr;
    int n = GetAvtMotParts(set, f, &parts);
    for (int i = 0; i < n; i++) {
        int slot = 16 * parts[6 * i] + parts[6 * i + 1];
        ASSERT_LT(slot, AVTMOT_IMAGES) << where;
        EXPECT_NE(set->images[slot].texture, 0) << where << ", part " << i << " (group " << (int)parts[6 * i]
                                                 << ", image " << (int)parts[6 * i + 1] << ")";
    }
}

// Mean channel difference between two pixel lines of a texture (rows or columns).
double LineDiff(cairo_surface_t* s, int x0, int y0, int x1, int y1, int dx, int dy, int n) {
    const uint8_t* px = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    double sum = 0;
    for (int k = 0; k < n; k++) {
        const uint8_t* a = px + (y0 + k * dy) * stride + 4 * (x0 + k * dx);
        const uint8_t* b = px + (y1 + k * dy) * stride + 4 * (x1 + k * dx);
        for (int c = 0; c < 4; c++) sum += abs((int)a[c] - (int)b[c]);
    }
    return sum / (4.0 * n);
}

}  // namespace

class ContentWorld : public HalvoranTest {
protected:
    void SetUp() override {
        HalvoranTest::SetUp();
        InitTextureRegistry();
        pDrawLayer = reinterpret_cast<HostLayer*>(&drawLayerStandIn);
        memset(imgTile, 0, sizeof imgTile);
        memset(imgPlay, 0, sizeof imgPlay);
        memset(imgNum, 0, sizeof imgNum);
        InitAvtMotDB();
        InitAvtMot(&FXMot);
        InitAvtMot(&testSet);
    }
    void TearDown() override {
        FreeMap();
        ResetAvtMotDB();
        FreeAvtMot(&FXMot);
        FreeAvtMot(&testSet);
        pDrawLayer = nullptr;
        HalvoranTest::TearDown();
    }
};

// ==================================================================== the map
TEST_F(ContentWorld, BattleMapLoadsWithItsFloorBand) {
    ASSERT_EQ(LoadMapFreeSize("world1", 1, 0, 1920, 0), 1);
    EXPECT_NE(swMapType, 0) << "the battle runs its waves only on a non-zero map type";
    EXPECT_EQ(swMapW, 1920);
    EXPECT_EQ(swTY, 266);
    EXPECT_EQ(swTH, 240);
    EXPECT_STREQ(mm.tileSetName, "world1_1.mot");

    // Points of the floor band, far and near, at both ends and past 960 (x wraps).
    const int points[][2] = {{0, 266}, {264, 270}, {480, 380}, {959, 505}, {1440, 300}, {1900, 495}};
    for (const auto& p : points) {
        int floorY = -1, depth = -1;
        EXPECT_EQ(GetMapCol(p[0], p[1], &floorY, &depth), MAPCOL_FLOOR) << p[0] << "," << p[1];
        EXPECT_GE(floorY, 256) << p[0] << "," << p[1];
        EXPECT_LE(floorY, 266) << p[0] << "," << p[1];
        // A flag spot placed at picture row y stands at floorY + depth: the same row
        // rounded down to its cell.
        EXPECT_LE(floorY + depth, p[1]);
        EXPECT_GT(floorY + depth + 16, p[1]);
        EXPECT_GE(depth, 0);
        EXPECT_LE(depth, 240);
    }
    int floorY, depth;
    EXPECT_EQ(GetMapCol(300, 200, &floorY, &depth), MAPCOL_NONE) << "above the band is no floor";

    // Every group the index lists, and a group past the count, land on a battle map.
    for (int group : {0, 1, 7}) {
        FreeMap();
        ASSERT_EQ(LoadMapFreeSize("world1", group, 0, 960, 0), 1) << group;
        EXPECT_NE(swMapType, 0) << group;
        EXPECT_EQ(GetMapCol(100, 300, &floorY, &depth), MAPCOL_FLOOR) << group;
    }
}

// ==================================================================== tile sets
TEST_F(ContentWorld, TileSetsHoldSixteenFieldPicturesAndFourStrips) {
    for (const char* name : {"world1_1.mot", "world1_2.mot"}) {
        memset(imgTile, 0, sizeof imgTile);
        mm.tileSetName[0] = 0;
        LoadMapTile(name);
        std::string png = std::string(name).substr(0, strlen(name) - 3) + "png";
        for (int i = 0; i < 20; i++) {
            const _IMAGE& t = imgTile[i];
            ASSERT_NE(t.texture, 0) << name << " picture " << i;
            EXPECT_EQ(g_Texture[t.texture].name, png);
            EXPECT_EQ(t.w, 240) << name << " " << i;
            EXPECT_EQ(t.h, i < 16 ? 180 : 140) << name << " " << i;
            // Drawn with the top-left corner on the pitch.
            EXPECT_FLOAT_EQ(t.anchorX, 0.0f) << name << " " << i;
            EXPECT_FLOAT_EQ(t.anchorY, 1.0f) << name << " " << i;
        }
        EXPECT_EQ(imgTile[20].texture, 0) << name;
    }
}

TEST_F(ContentWorld, FieldPicturesJoinWithoutSeams) {
    // The four columns repeat every 960 pixels: the step from column 3's right edge
    // into column 0's left edge is no rougher than 98 % of the steps between
    // neighbouring pixel columns inside the same band.
    for (const char* name : {"world1_1.mot", "world1_2.mot"}) {
        memset(imgTile, 0, sizeof imgTile);
        mm.tileSetName[0] = 0;
        LoadMapTile(name);
        std::string png = PackagePath((std::string(name).substr(0, strlen(name) - 3) + "png").c_str());
        cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
        ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS) << png;
        for (int row = 0; row < 5; row++) {  // row 4: the strips
            const _IMAGE* pics[4];
            for (int c = 0; c < 4; c++) pics[c] = &imgTile[row < 4 ? 4 * row + c : 16 + c];
            std::vector<double> steps;
            for (const _IMAGE* p : pics)
                for (int x = p->x; x + 1 < p->x + p->w; x++) steps.push_back(LineDiff(s, x, p->y, x + 1, p->y, 0, 1, p->h));
            std::sort(steps.begin(), steps.end());
            double usual = steps[steps.size() * 98 / 100];
            const _IMAGE& a = *pics[3];
            const _IMAGE& b = *pics[0];
            EXPECT_LE(LineDiff(s, a.x + a.w - 1, a.y, b.x, b.y, 0, 1, a.h), usual + 0.05)
                << name << (row < 4 ? " band " : " strips ") << row;
        }

        // The bands stack without a step: a band's last row against the next band's
        // first is no rougher than two neighbouring rows inside a picture.
        for (int c = 0; c < 4; c++) {
            for (int row = 0; row < 4; row++) {
                const _IMAGE& a = imgTile[row == 0 ? 16 + c : 4 * (row - 1) + c];
                const _IMAGE& b = imgTile[4 * row + c];
                double seam = LineDiff(s, a.x, a.y + a.h - 1, b.x, b.y, 1, 0, a.w);
                double inside = LineDiff(s, b.x, b.y, b.x, b.y + 1, 1, 0, b.w);
                EXPECT_LE(seam, 2 * inside + 4) << name << " above band " << row << " column " << c;
            }
        }
        cairo_surface_destroy(s);
    }
}

// ==================================================================== the champion
TEST_F(ContentWorld, ChampionMotionSetHasEveryAnimationTheLogicPlays) {
    AvtMot* set = LoadAvMot(1000);
    ASSERT_NE(set, nullptr);
    ASSERT_TRUE(set->loaded) << "avt_1000.mot is not in the package";
    for (int a : kChampionAnims) {
        int n = GetAvtMotMaxAniFrame(set, a);
        EXPECT_GT(n, 0) << "animation " << a;
        EXPECT_GT(GetAvtMotMaxAniFrame(set, GetAvtMotNextAni(set, a)), 0) << "next of animation " << a;
        for (int t = 0; t < n; t++)
            ExpectPartsLoaded(set, GetAvtMotSprite(set, a, t), "animation " + std::to_string(a));
    }
    EXPECT_EQ(GetAvtMotNextAni(set, 0), 0) << "standing loops";
    for (int a = 27; a <= 31; a++) {
        int next = GetAvtMotNextAni(set, a);
        EXPECT_TRUE(next == 0 || next == 1) << "strike " << a << " returns to a stand";
    }
    EXPECT_EQ(GetAvtMotMaxAniFrame(set, 17), 16) << "getting up takes 16 frames";

    // A real walk cycle: many different poses.
    std::set<int> walk;
    for (int t = 0; t < GetAvtMotMaxAniFrame(set, 3); t++) walk.insert(GetAvtMotSprite(set, 3, t));
    EXPECT_GE(walk.size(), 6u);

    // Standing: the body box about the feet (widened by the reader to 56 wide).
    GameObj obj = {};
    GetAvtMotCol(set, GetAvtMotSprite(set, 0, 0), &obj);
    EXPECT_EQ(obj.body.y1, -60);
    EXPECT_EQ(obj.body.y2, 0);
    EXPECT_EQ(obj.body.x1, -28);
    EXPECT_EQ(obj.body.x2, 28);
    EXPECT_EQ(obj.hitCount, 0);

    // Every strike has frames with exactly one hit box, reaching from the body's front.
    for (int a = 27; a <= 31; a++) {
        int hits = 0;
        for (int t = 0; t < GetAvtMotMaxAniFrame(set, a); t++) {
            GameObj o = {};
            GetAvtMotCol(set, GetAvtMotSprite(set, a, t), &o);
            if (o.hitCount != 1) continue;
            hits++;
            EXPECT_LT(o.hit[0].y1, -20) << a;
            EXPECT_GT(o.hit[0].x2, 0) << a;
        }
        EXPECT_GE(hits, 1) << "strike " << a;
    }

    // Death cuts frame 0 of animation 6 into debris: it needs body parts.
    const uint8_t* parts = nullptr;
    int n = GetAvtMotParts(set, GetAvtMotSprite(set, 6, 0), &parts);
    EXPECT_GE(n, 8);
    for (int i = 0; i < n; i++) {
        EXPECT_GE(parts[6 * i], 2) << "parts are drawn from groups 2..12";
        EXPECT_LE(parts[6 * i], 11) << "avatars load groups 1..11";
    }

    // The combo strikes' skill records name their caster animations.
    for (int i = 0; i < 4; i++) {
        SkillRec rec;
        ASSERT_EQ(GetAvtMotSkill(set, i, &rec), 1) << i;
        EXPECT_EQ(rec.data[32] | rec.data[33] << 8, 28 + i) << i;
    }
    SkillRec rec;
    EXPECT_EQ(GetAvtMotSkill(set, 15, &rec), 1) << "sixteen champion records";
}

// ==================================================================== effects
TEST_F(ContentWorld, EffectSetHoldsEveryEffectTheBattleStarts) {
    ASSERT_EQ(LoadAvtMotFromFile(&FXMot, "FX.mot", 0), 1);
    for (int a : kEffects) {
        int n = GetAvtMotMaxAniFrame(&FXMot, a);
        EXPECT_GE(n, 4) << "effect " << a;
        EXPECT_LE(n, 12) << "effect " << a;
        int bullet = a == 19 || a == 70 || a == 71 || a == 74;
        for (int t = 0; t < n; t++) {
            int f = GetAvtMotSprite(&FXMot, a, t);
            EXPECT_GT(GetAvtMotParts(&FXMot, f, nullptr), 0) << "effect " << a << " frame " << t;
            ExpectPartsLoaded(&FXMot, f, "effect " + std::to_string(a));
            GameObj o = {};
            GetAvtMotCol(&FXMot, f, &o);
            if (bullet) {
                EXPECT_EQ(o.hitCount, 1) << "bullet effect " << a << " frame " << t;
                EXPECT_LT(o.hit[0].x1, o.hit[0].x2);
            }
        }
    }
}

// ==================================================================== the battle sheet
TEST_F(ContentWorld, BattleSheetHasTheShadowAndBarricadeDebris) {
    M_LoadImageAllFromMotFile("play.mot", 2, imgPlay);
    M_LoadImageAllFromMotFile("play.mot", 0, imgNum);  // the digit fonts, from font 0 on
    EXPECT_NE(imgNum[0].texture, 0);
    const _IMAGE& shadow = imgPlay[9];
    ASSERT_NE(shadow.texture, 0);
    EXPECT_STREQ(g_Texture[shadow.texture].name, "play.png");
    EXPECT_NEAR(shadow.w, 40, 8);
    EXPECT_NEAR(shadow.h, 12, 4);
    EXPECT_FLOAT_EQ(shadow.anchorX, 0.5f);
    EXPECT_FLOAT_EQ(shadow.anchorY, 0.5f);
    for (int i = 90; i <= 95; i++) {
        ASSERT_NE(imgPlay[i].texture, 0) << i;
        EXPECT_NEAR(imgPlay[i].w, 24, 8) << i;
        EXPECT_NEAR(imgPlay[i].h, 24, 8) << i;
        // Debris is cut in 24 x 24 pieces: the whole picture must make one piece.
        EXPECT_GE(imgPlay[i].w, 24) << i;
        EXPECT_GE(imgPlay[i].h, 24) << i;
    }
}

// ==================================================================== writers
TEST_F(ContentWorld, MotionSetWriterRoundTripsThroughTheReader) {
    AvtMotion m;
    AvtFrame stand;
    stand.body.push_back(AvtBox{-14, -60, 28, 60, -6, 12});
    stand.parts.push_back(AvtPart{2, 1, -3, -40, 1, 0});
    stand.parts.push_back(AvtPart{3, 0, 5, -20, 1 << 2, 0x12});
    AvtFrame strike = stand;
    strike.hit.push_back(AvtBox{-40, -50, 44, 40, -10, 20});
    m.frames = {stand, strike};
    m.anims.resize(31);
    m.anims[0] = AvtAnim{1, AVT_KIND_PLAIN, 0, {{0, 0, 0, 0, 0}, {0, 1, 0, 0, 0}}};
    m.anims[19] = AvtAnim{1, AVT_KIND_FX, 19, {{0, 0, 0, 0, 0x0B}}};
    m.anims[30] = AvtAnim{1, AVT_KIND_MOVE, 1, {{0, 0, 0, 0, 0}, {1, 0, -8, -2, 0}, {1, 0, -12, 0, 0}}};
    AvtSkill sk = MakeEmptySkill();
    ASSERT_EQ(SetSkillField(&sk, 32, 2, 30), 1);
    ASSERT_EQ(SetSkillField(&sk, 36, 4, -5), 1);
    m.skills = {MakeEmptySkill(), sk};
    std::vector<std::vector<ImageDesc>> groups(4);
    groups[0] = {MakeImageDesc(0, 0, 8, 8, 4, 4)};  // mode 1 skips group 0
    groups[2] = {MakeImageDesc(8, 0, 8, 8, 4, 4), MakeImageDesc(16, 0, 10, 12, 5, 6)};
    groups[3] = {MakeImageDesc(32, 0, 6, 6, 3, 3)};
    Bytes file;
    ASSERT_EQ(MakeAvtMotFile(m, groups, &file), 1);
    ASSERT_EQ(LoadAvtMotFromMem(&testSet, "avt_77.mot", file.data(), (int)file.size(), 1), 1);

    EXPECT_EQ(GetAvtMotMaxAniFrame(&testSet, 0), 2);
    EXPECT_EQ(GetAvtMotMaxAniFrame(&testSet, 5), 0) << "an unused number reads as empty";
    EXPECT_EQ(GetAvtMotNextAni(&testSet, 30), 1);
    EXPECT_EQ(GetAvtMotSprite(&testSet, 30, 4), 1);
    GameObj o = {};
    GetAvtMotCol(&testSet, 1, &o);
    EXPECT_EQ(o.hitCount, 1);
    EXPECT_EQ(o.hit[0].x1, -40);
    EXPECT_EQ(o.hit[0].y2, -10);
    EXPECT_EQ(o.hit[0].z2, 10);
    EXPECT_EQ(o.body.y1, -60);
    const uint8_t* parts = nullptr;
    ASSERT_EQ(GetAvtMotParts(&testSet, 0, &parts), 2);
    EXPECT_EQ((int8_t)parts[3], -40);
    EXPECT_EQ(parts[10], 1 << 2);
    EXPECT_EQ(parts[11], 0x12);
    EXPECT_EQ(testSet.images[16 * 2 + 1].w, 10);
    EXPECT_NE(testSet.images[16 * 3].texture, 0);
    EXPECT_EQ(testSet.images[0].texture, 0);
    SkillRec rec;
    ASSERT_EQ(GetAvtMotSkill(&testSet, 1, &rec), 1);
    EXPECT_EQ(rec.data[32], 30);
    EXPECT_EQ(rec.data[39], 0xFF);

    // Root motion of kind 2: the body moves by the change of dx, and the frame
    // effect of kind 1 reaches the avatar.
    Avatar avt = {};
    avt.motSet = &testSet;
    avt.range = 40;
    SetAction(&avt, 30);
    UpdateAvtAni(&avt);  // frame 0 shown, advances to 1
    UpdateAvtCol(&avt);
    EXPECT_EQ(avt.obj.stepX, -8);
    EXPECT_EQ(avt.obj.stepY, -2);
    SetAction(&avt, 19);
    UpdateAvtAni(&avt);
    EXPECT_EQ(avt.frameFx, 0x0B);
}

TEST_F(ContentWorld, WritersRefuseWhatTheReadersCannotHold) {
    std::vector<std::vector<ImageDesc>> groups(3);
    groups[2] = {MakeImageDesc(0, 0, 8, 8, 4, 4)};
    AvtFrame f;
    f.parts.push_back(AvtPart{2, 0, 0, 0, 0, 0});
    struct Case {
        const char* what;
        AvtMotion m;
        std::vector<std::vector<ImageDesc>> groups;
    };
    std::vector<Case> cases;
    Case missingImage = {"a part names a missing image", {}, groups};
    missingImage.m.frames = {f};
    missingImage.m.frames[0].parts[0].index = 1;
    cases.push_back(missingImage);
    Case bigGroup = {"a group of 17 images", {}, groups};
    bigGroup.m.frames = {f};
    bigGroup.groups[2].assign(17, MakeImageDesc(0, 0, 8, 8, 4, 4));
    cases.push_back(bigGroup);
    Case farPart = {"a part beyond 127 pixels", {}, groups};
    farPart.m.frames = {f};
    farPart.m.frames[0].parts[0].x = 128;
    cases.push_back(farPart);
    Case badFrame = {"an animation naming a missing frame", {}, groups};
    badFrame.m.frames = {f};
    badFrame.m.anims = {AvtAnim{1, AVT_KIND_PLAIN, 0, {{1, 0, 0, 0, 0}}}};
    cases.push_back(badFrame);
    Case longTable = {"a frame table past 64 KiB", {}, groups};
    AvtFrame heavy = f;
    heavy.parts.assign(100, AvtPart{2, 0, 0, 0, 0, 0});
    for (int i = 0; i < 120; i++) {
        heavy.parts[0].x = i;  // distinct frames are stored apart
        longTable.m.frames.push_back(heavy);
    }
    cases.push_back(longTable);
    for (const Case& c : cases) {
        Bytes out;
        EXPECT_EQ(MakeAvtMotFile(c.m, c.groups, &out), 0) << c.what;
        EXPECT_TRUE(out.empty()) << c.what;
    }

    // A map index naming a map the file does not hold, and a zone value past a byte.
    MapDef map = {2, 2, std::vector<uint8_t>(4, 0), {}};
    Bytes out;
    EXPECT_EQ(MakeMapFile({0, 1}, {map}, &out), 0);
    map.zones.push_back(MapZone{MAP_ZONE_FLOOR, 0, 0, 256, 1, {}});
    EXPECT_EQ(MakeMapFile({0}, {map}, &out), 0);
}

TEST_F(ContentWorld, MapWriterZonesBuildTheCellsTheLoaderExpects) {
    MapDef map = {8, 40, std::vector<uint8_t>(8 * 40, 0), {}};
    map.zones.push_back(MapZone{MAP_ZONE_SETTINGS, 0, 0, 0, 0, {3}});
    map.zones.push_back(MapZone{MAP_ZONE_FLOOR, 0, 16, 8, 16, {0}});
    // Eleven parameters: the loader keeps ten and still skips them all.
    map.zones.push_back(MapZone{MAP_ZONE_WALL, 0, 16, 1, 4, {2, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}});
    map.zones.push_back(MapZone{MAP_ZONE_HOLE, 4, 20, 2, 2, {}});
    Bytes grid, zones;
    ASSERT_EQ(MakeTileGrid(map, &grid), 1);
    ASSERT_EQ(MakeZoneList(map.zones, &zones), 1);
    ASSERT_EQ(LoadMapFromEntries(grid.data(), (int)grid.size(), zones.data(), (int)zones.size()), 1);
    EXPECT_EQ(mm.mapType, 3);
    EXPECT_EQ(mm.tilesW, 8);
    EXPECT_EQ(mm.tilesH, 40);
    int floorY, depth;
    EXPECT_EQ(GetMapCol(40, 16 * 25 + 3, &floorY, &depth), MAPCOL_FLOOR);
    EXPECT_EQ(floorY, 256);
    EXPECT_EQ(depth, 9 * 16);
    EXPECT_EQ(GetMapCol(2, 16 * 17, &floorY, &depth), MAPCOL_WALL);
    EXPECT_EQ(depth, 3 * 16) << "a wall zone starting at depth row 2";
    EXPECT_EQ(GetMapCol(70, 16 * 20, &floorY, &depth), MAPCOL_HOLE);
    EXPECT_EQ(depth, 0) << "a zone without parameters starts at depth row 0";
    EXPECT_EQ(GetMapCol(40, 16 * 36, &floorY, &depth), MAPCOL_NONE);
}

TEST_F(ContentWorld, GeneratorWritesTheSameWorldFilesAgain) {
    std::string gen = std::string(EngGetResourceRoot()) + "/content/halvoran_gen";
    if (!std::filesystem::exists(gen)) GTEST_SKIP() << "no generator at " << gen;
    std::string out = writableDir + "again";
    std::string cmd = "'" + gen + "' '" + out + "'";
    ASSERT_EQ(system(cmd.c_str()), 0);
    for (const char* name : {"world1.mix", "world1_1.mot", "world1_1.png", "world1_2.mot", "world1_2.png",
                             "avt_1000.mot", "avt_1000.png", "FX.mot", "FX.png", "play.mot", "play.png"}) {
        std::vector<unsigned char> again = ReadFileBytes(out + "/" + name);
        EXPECT_FALSE(again.empty()) << name;
        EXPECT_EQ(again, ReadFileBytes(PackagePath(name))) << name;
    }
}
