// scenario.h - headless battle scenarios.
//
// Stage records and tables built in the test (StageRecordBytes, StageTableBytes);
// a private package that overlays test files on the generated one
// (MakeOverlayPackage, with TileSetWithStages for a stage table inside the real
// tile set); and RunStage, which starts a stage's battle the way the load-stage
// state does and runs it on the engine's clock; EnterStage does the same with the
// progress of a new game, for battles that the player then plays by touch and
// keys (UnitScreenPoint, NearestEnemy, PressGameKey); both mark the lessons of the
// tutorial done (SkipLessons), and TapLessonPage / RunLessons read through lessons
// as a player does. BattleTest is the fixture of the battle-rule tests: a small
// package of its own (a one-frame motion set, a one-map field), every battle pool
// cleared, enemy rows made on demand.
// Header only: every test links it without a change to the test build.
#ifndef HALVORAN_TESTS_SCENARIO_H
#define HALVORAN_TESTS_SCENARIO_H

#include <dirent.h>
#include <errno.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "actors/motion.h"
#include "actors/player.h"
#include "actors/tables.h"
#include "actors/unit.h"
#include "battle/troops.h"
#include "battle/effect.h"
#include "battle/fog.h"
#include "battle/hud.h"
#include "battle/item.h"
#include "battle/magic.h"
#include "battle/stage.h"
#include "battle/tower.h"
#include "battle/wave.h"
#include "engine/engine.h"
#include "graphics/draw.h"
#include "host/host.h"
#include "host/gamestate.h"
#include "host/touch.h"
#include "progression/dialog.h"
#include "progression/progress.h"
#include "progression/reward.h"
#include "progression/shop.h"
#include "progression/tutorial.h"
#include "support/bytes.h"
#include "support/test_support.h"
#include "world/camera.h"
#include "world/map.h"
#include "world/sort.h"
#include "writer/avtwriter.h"
#include "writer/mapwriter.h"
#include "writer/motwriter.h"

// ------------------------------------------------------------------ stage records
// The record's 168 bytes, field by field at the table's offsets.
inline Bytes StageRecordBytes(const StageInfo& s) {
    Bytes b(s.reserved, s.reserved + sizeof s.reserved);
    for (int v : {s.battleType, s.mapWidth, s.towerRange, s.gateLife, s.championBase, s.timeLimit,
                  s.waveTotal, s.list0Waves, s.championStep, s.list0Count})
        Put32(&b, (uint32_t)v);
    b.insert(b.end(), s.list0, s.list0 + sizeof s.list0);
    Put32(&b, (uint32_t)s.list1Interval);
    Put32(&b, (uint32_t)s.list1Count);
    b.insert(b.end(), s.list1, s.list1 + sizeof s.list1);
    for (int v : {s.rushMode, s.rushMark, s.rushInterval, s.list2Count}) Put32(&b, (uint32_t)v);
    b.insert(b.end(), s.list2, s.list2 + sizeof s.list2);
    for (int v : {s.bossKind, s.goldDrop, s.clearReward}) Put32(&b, (uint32_t)v);
    return b;
}

inline Bytes StageTableBytes(const std::vector<StageInfo>& stages) {
    Bytes out;
    for (const StageInfo& s : stages) PutBytes(&out, StageRecordBytes(s));
    return out;
}

// A stage record: a type, a map width, waves, list 0.
inline StageInfo MakeStage(int type, int mapWidth, int waveTotal, std::vector<int> list0 = {}) {
    StageInfo s = {};
    s.battleType = type;
    s.mapWidth = mapWidth;
    s.waveTotal = waveTotal;
    s.gateLife = 1000;
    s.list0Count = (int)list0.size();
    for (size_t i = 0; i < list0.size() && i < sizeof s.list0; i++) s.list0[i] = (uint8_t)list0[i];
    return s;
}

// ------------------------------------------------------------------ packages
// The entries of a MixFile held in memory; empty when any offset or size leaves it.
inline std::vector<Bytes> MixEntries(const Bytes& file) {
    std::vector<Bytes> out;
    if (file.size() < 2) return out;
    int count = file[0] | (file[1] << 8);
    size_t data = 2 + (size_t)count * 8;
    if (data > file.size()) return out;
    for (int i = 0; i < count; i++) {
        const uint8_t* p = &file[2 + (size_t)i * 8];
        uint32_t off = p[0] | (p[1] << 8) | (p[2] << 16) | ((uint32_t)p[3] << 24);
        uint32_t size = p[4] | (p[5] << 8) | (p[6] << 16) | ((uint32_t)p[7] << 24);
        if (data + off > file.size() || size > file.size() - data - off) return {};
        out.emplace_back(file.begin() + (long)(data + off), file.begin() + (long)(data + off + size));
    }
    return out;
}

// A package at root/resources-small: every file of the current package linked in,
// except the given ones, written from their bytes; root becomes the resource root
// (the application start sets its own: make the overlay after StartGame).
inline bool MakeOverlayPackage(const std::string& root, const std::map<std::string, Bytes>& files) {
    char real[PATH_MAX];
    std::string from = std::string(EngGetResourceRoot()) + "/resources-small";
    if (realpath(from.c_str(), real)) from = real;  // links must not depend on the directory
    std::string to = root + "/resources-small";
    mkdir(root.c_str(), 0755);
    if (mkdir(to.c_str(), 0755) != 0 && errno != EEXIST) return false;
    if (DIR* d = opendir(from.c_str())) {
        while (dirent* e = readdir(d)) {
            std::string name = e->d_name;
            if (name == "." || name == ".." || files.count(name)) continue;
            if (symlink((from + "/" + name).c_str(), (to + "/" + name).c_str()) != 0) {
                closedir(d);
                return false;
            }
        }
        closedir(d);
    }
    for (const auto& f : files)
        if (!WriteFileBytes(to + "/" + f.first, f.second.data(), f.second.size())) return false;
    EngSetResourceRoot(root.c_str());
    EngSetSearchPath("resources-small");
    return true;
}

// The current package's "world1_1.mot" (the regular tile set) with its entry 4
// replaced by a stage table, so that a battle keeps its field pictures.
inline Bytes TileSetWithStages(const Bytes& table) {
    int size = 0;
    unsigned char* data = EngGetFileData("world1_1.mot", &size);
    Bytes file;
    if (data) file.assign(data, data + size);
    free(data);
    std::vector<Bytes> entries = MixEntries(file);
    entries.resize(MOT_WRITE_ENTRIES);
    entries[MOT_ENTRY_TABLE] = table;
    return MixOf(entries);
}

// ------------------------------------------------------------------ the tutorial
// A player who has seen every lesson: the fixtures of the tests that are not about
// the tutorial mark them done, so that no lesson holds their battles and menus.
inline void SkipLessons() {
    for (int n = 1; n < TUTORIAL_COUNT; n++) dtm.tutorialDone[n] = 1;
}

// A touch event posted the way the engine delivers it (taken before the next frame).
inline void PostTouch(int type, float x, float y) {
    EngInputEvent ev = {};
    ev.type = type;
    ev.count = 1;
    ev.touches[0] = EngTouch{0, x, y};
    EngPostInput(&ev);
}

// The middle of the region the last frame registered for a key; false when none.
inline bool KeyRegionCentre(int key, float* x, float* y) {
    for (int i = MBTN_COUNT - 1; i >= 0; i--)
        if (MBtn[i].used && MBtn[i].key == key) {
            *x = (float)MBtn[i].x + (float)MBtn[i].w / 2;
            *y = (float)MBtn[i].y + (float)MBtn[i].h / 2;
            return true;
        }
    return false;
}

// A player reading the tutorial, once a frame: a page that takes a tap gets one in
// the screen's middle; a hand gets a tap on the button it points at; a hand at a
// shop entry off the screen gets a drag of the list towards it. False while the page
// waits for nothing the player can do (a pause, the first frames of a delayed page).
inline bool TapLessonPage() {
    static bool dragging = false;
    if (dragging) {  // the drag's release, a frame after its move scrolled the list
        dragging = false;
        PostTouch(ENG_IN_TOUCH_ENDED, (float)scrCx - 40, 130);
        return true;
    }
    if (!IsTutorial() || IsAlarm()) return false;
    if (stTuto.tapToContinue) {
        PostTouch(ENG_IN_TOUCH_BEGAN, (float)scrCx, (float)scrCy);
        PostTouch(ENG_IN_TOUCH_ENDED, (float)scrCx, (float)scrCy);
        return true;
    }
    if (!stTuto.requiredKey) return false;
    float x, y;
    if (KeyRegionCentre(stTuto.requiredKey, &x, &y) && x > 8 && x < (float)scrWidth - 8) {
        PostTouch(ENG_IN_TOUCH_BEGAN, x, y);
        PostTouch(ENG_IN_TOUCH_ENDED, x, y);
        return true;
    }
    if (!stBattle.storeOpen || stTuto.requiredKey < SHOP_LIST_KEY) return false;
    // An entry of the shop's list: drag the list the way the entry lies.
    int shown = -1;
    for (int i = 0; i < MBTN_COUNT && shown < 0; i++)
        if (MBtn[i].used && MBtn[i].key >= SHOP_LIST_KEY && MBtn[i].key < SHOP_LIST_KEY + ITEM_ICON_ROWS)
            shown = MBtn[i].key;
    if (shown < 0) return false;
    float dx = stTuto.requiredKey > shown ? -40.0f : 40.0f;
    PostTouch(ENG_IN_TOUCH_BEGAN, (float)scrCx, 130);
    PostTouch(ENG_IN_TOUCH_MOVED, (float)scrCx + dx, 130);
    dragging = true;
    return true;
}

// Runs frames, reading the lessons as TapLessonPage does, until no lesson runs;
// true when none runs at the end (at most `limit` frames).
inline bool RunLessons(int limit = 1000) {
    for (int i = 0; i < limit && IsTutorial(); i++) {
        TapLessonPage();
        EngRunFrame();
    }
    return !IsTutorial();
}

// ------------------------------------------------------------------ running a stage
// A tap on an alarm box that has been up long enough to take it (the objective of a
// battle, a message): the player reads it and touches the screen.
inline void TapOpenAlarm() {
    if (!IsAlarm() || Alarm.frame < 16) return;
    EngInputEvent ev = {};
    ev.count = 1;
    ev.touches[0] = EngTouch{0, 240, 160};
    ev.type = ENG_IN_TOUCH_BEGAN;
    EngPostInput(&ev);
    ev.type = ENG_IN_TOUCH_ENDED;
    EngPostInput(&ev);
}

// A tap on the reward window once it has been drawn: the chest's open button while
// a chest is still closed, else the OK button under the prize.
inline void TapOpenReward() {
    if (!g.rewardOpen || g_RewardFrame < 1) return;
    EngInputEvent ev = {};
    ev.count = 1;
    ev.touches[0] = g_isRewardRandomBox ? EngTouch{0, (float)scrCx, (float)scrHeight - 30}
                                        : EngTouch{0, (float)scrCx + 175, (float)scrHeight - 47};
    ev.type = ENG_IN_TOUCH_BEGAN;
    EngPostInput(&ev);
    ev.type = ENG_IN_TOUCH_ENDED;
    EngPostInput(&ev);
}

// Starts the battle of world 1, stage `stage` as the load-stage state does and runs
// `frames` engine frames (the per-second and 0.2 s ticks come due on the engine's
// clock); alarms are tapped away. The game must be running (HalvoranTest::StartGame).
inline void RunStage(int stage, int frames) {
    SkipLessons();
    dtm.worldIndex = 1;
    dtm.stageIndex = stage;
    SetGameState(GS_LOADSTAGE);
    for (int i = 0; i < frames; i++) {
        TapOpenAlarm();
        EngRunFrame();
    }
}

// Enters world 1, stage `stage` with the progress of a new game (the passive
// skills and hero troops at level 1) holding the first troop in slot 0, through
// the load-stage state: the battle is set up on the next frame. The game must be
// running (HalvoranTest::StartGame).
inline void EnterStage(int stage) {
    InitGameData();
    SkipLessons();
    InsertTroopSlot(0);
    dtm.worldIndex = 1;
    dtm.stageIndex = stage;
    SetGameState(GS_LOADSTAGE);
}

// The start banners hold the fight for READY_FRAMES frames after the battle is set
// up. RunUntilFight runs frames until the fight has begun; false when it has not
// within `limit` frames.
enum { READY_FRAMES = READY_STEP0_FRAMES + READY_STEP1_FRAMES };
inline bool RunUntilFight(int limit = 60) {
    for (int i = 0; i < limit && stBattle.battlePhase == PHASE_READY; i++) EngRunFrame();
    return stBattle.battlePhase != PHASE_READY;
}

// A key of the battle's buttons, posted the way a button region posts it.
inline void PressGameKey(int key) {
    swKey = key;
    GameKeyPress();
}

// The centre of a unit's body box on the screen (design points), as drawn with
// the camera and the zoom; true when it lies on the field part of the screen,
// where a tap targets (not under the bottom bar).
inline bool UnitScreenPoint(const Unit* u, float* sx, float* sy) {
    enum { BOTTOM_BAR = 54 };
    const GameObj& o = u->avt.obj;
    const ObjBox& b = o.body;
    float l = o.flip ? o.x - b.x2 : o.x + b.x1;
    float r = o.flip ? o.x - b.x1 : o.x + b.x2;
    float top = o.y + b.y1 + o.z + b.z1, bottom = o.y + b.y2 + o.z + b.z2;
    float zoom = GetZoom() > 0 ? GetZoom() : 1.0f;
    *sx = ((l + r) / 2 - (float)GetCamX()) * zoom;
    *sy = ((top + bottom) / 2 - (float)GetCamY()) * zoom;
    return *sx >= 0 && *sx < (float)scrWidth && *sy >= 0 && *sy < (float)(scrHeight - BOTTOM_BAR);
}

// The living enemy unit nearest to a world point (x, depth z); null when none.
inline Unit* NearestEnemy(float x, float z) {
    Unit* best = nullptr;
    float bestD = 0;
    for (Unit& u : stUnit) {
        if (!u.active || !u.live || u.avt.team != 1 || u.avt.hp <= 0) continue;
        float dx = u.avt.obj.x - x, dz = u.avt.obj.z - z;
        float d = dx * dx + dz * dz;
        if (!best || d < bestD) {
            best = &u;
            bestD = d;
        }
    }
    return best;
}

// ------------------------------------------------------------------ the fixture
// The battle record as the battle set-up leaves it on the usual lane: a battle of
// `type` in the fight, its lane at y 266, 240 deep in 4 rows of 48 x 60 cells,
// `columns` of them beyond the 128-pixel gate zone.
inline void SetFightLane(int type, int columns) {
    stBattle = BattleRecord{};
    stBattle.battleType = type;
    stBattle.battlePhase = PHASE_FIGHT;
    stBattle.laneTop = 266;
    stBattle.laneHeight = 240;
    stBattle.laneRows = 4;
    stBattle.cellWidth = 48;
    stBattle.cellHeight = 60;
    stBattle.gateZoneWidth = 128;
    stBattle.laneColumns = columns;
    stBattle.laneWidth = 48 * columns;
}

class BattleTest : public HalvoranTest {
protected:
    enum { MOTION = 1, MAP_TYPE = 1 };

    void SetUp() override {
        HalvoranTest::SetUp();
        root = writableDir + "pkg";
        ASSERT_TRUE(MakeOverlayPackage(root, {{"avt_1.mot", MotionSet()}, {"world1.mix", Field()}}));
        InitField();     // the battle pools, as a new field clears them
        InitTowerAll();
        InitFogAll();
        pm = PlayerRecord{};
        dtm = ProgressRecord{};
        SkipLessons();
        memset(dbHeros, 0, sizeof dbHeros);
        memset(dbEnemy, 0, sizeof dbEnemy);
        memset(stRegenSpot, 0, sizeof stRegenSpot);
        memset(g_dbStage, 0, sizeof g_dbStage);
        swTY = 266;
        swTH = 240;
        g.gameState = GS_PLAY;
    }
    void TearDown() override {
        ResetAvtMotDB();
        HalvoranTest::TearDown();
    }

    // Writes the stage table of world 1 into the package.
    void WriteStages(const std::vector<StageInfo>& stages) {
        Bytes table = StageTableBytes(stages);
        WriteStageFile(MixOf({{}, {}, {}, {}, table}));
    }
    void WriteStageFile(const Bytes& file) {
        std::string path = root + "/resources-small/world1_1.mot";
        unlink(path.c_str());
        ASSERT_TRUE(WriteFileBytes(path, file.data(), file.size()));
    }

    // A usable enemy row with the fixture's motion set.
    static void Enemy(int kind, int formation = 1) {
        EnemyRow& r = dbEnemy[kind];
        r.valid = 1;
        r.motion = MOTION;
        r.formation = formation;
        r.life = 100;
        r.range = 40;
        r.attSpd = 12;
        r.speed = 2;
    }
    static void Hero(int kind, int troopType) {
        HeroRow& r = dbHeros[kind];
        r.valid = 1;
        r.motion = MOTION;
        r.troopType = troopType;
        r.life = 100;
        r.range = 40;
        r.attSpd = 12;
        r.speed = 2;
    }
    // A unit record that the rules see as being on the field, without a motion set.
    static Unit* FakeUnit(int team, int boss = 0, float hp = 100) {
        for (Unit& u : stUnit) {
            if (u.active) continue;
            u = Unit{};
            u.active = u.live = 1;
            u.boss = (uint8_t)boss;
            u.avt.team = team;
            u.avt.hp = u.avt.maxHp = hp;
            return &u;
        }
        return nullptr;
    }
    // The enemy units made, in pool order.
    static std::vector<Unit*> Enemies() {
        std::vector<Unit*> out;
        for (Unit& u : stUnit)
            if (u.active && u.avt.team == 1) out.push_back(&u);
        return out;
    }

    std::string root;

private:
    // One standing frame with a body box; stand (0) and dying (10) animations.
    static Bytes MotionSet() {
        AvtMotion m;
        AvtBox body = {-10, -60, 20, 60, -6, 12};
        m.frames = {AvtFrame{{body}, {}, {}}};
        m.anims.resize(11);
        for (int n : {0, 10}) {
            m.anims[n].present = 1;
            m.anims[n].next = n;
            m.anims[n].frames = {AvtAnimFrame{}, AvtAnimFrame{}};
        }
        Bytes out;
        MakeAvtMotFile(m, {}, &out);
        return out;
    }
    // Map 0 of groups 0 and 1: a floor of 60 x 45 cells with map type 1.
    static Bytes Field() {
        MapDef map = {60, 45, std::vector<uint8_t>(60 * 45, 0),
                      {MapZone{MAP_ZONE_SETTINGS, 0, 0, 1, 1, {MAP_TYPE}},
                       MapZone{MAP_ZONE_FLOOR, 0, 16, 60, 15, {0}}}};
        Bytes out;
        MakeMapFile({0, 0}, {map}, &out);
        return out;
    }
};

#endif
