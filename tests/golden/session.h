// session.h - the golden sessions: how each starts, the scripted player that makes
// its recording, and the per-frame hash lines it is checked by.
//
// A session starts from a fresh process the same way every time (StartSession):
// the headless engine at 960 x 640, a private writable directory, a shell whose
// clock is fixed to the engine's, the game started and, for a battle, the
// progress of a player who has the first troop and two slotted skills, entering
// the first stage of the battle type; for the menus, the world map. Recording
// (tests/golden/record.cpp) runs the session's script once a frame before the
// frame and writes every input it posts; replaying (golden_test.cpp) posts the
// recorded input instead. Either way HashLine describes the state after each
// frame. Header only, shared by both programs; the player's taps are the
// scenario helpers' (support/scenario.h).
#ifndef HALVORAN_TESTS_GOLDEN_SESSION_H
#define HALVORAN_TESTS_GOLDEN_SESSION_H

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>

#include "app/replay.h"
#include "battle/flow.h"
#include "host/bridge.h"
#include "host/statehash.h"
#include "progression/champmenu.h"
#include "progression/troopmenu.h"
#include "progression/worldmap.h"
#include "support/scenario.h"

enum { SESSION_MENUS = -1 };

struct GoldenSession {
    const char* name;            // file names: <name>.rec and <name>.hash
    int battleType;              // BATTLE_*, or SESSION_MENUS
    int doubleSpeed;             // the speed key is pressed once the fight begins
    int frames;
};

inline constexpr GoldenSession kGoldenSessions[] = {
    {"defense", BATTLE_DEFENSE, 0, 700},      {"defense-fast", BATTLE_DEFENSE, 1, 700},
    {"champion", BATTLE_CHAMPION, 0, 700},    {"champion-fast", BATTLE_CHAMPION, 1, 700},
    {"attack", BATTLE_ATTACK, 0, 700},        {"attack-fast", BATTLE_ATTACK, 1, 700},
    {"endless", BATTLE_INFINITY, 0, 700},     {"endless-fast", BATTLE_INFINITY, 1, 700},
    {"menus", SESSION_MENUS, 0, 600},
};

inline const GoldenSession* FindGoldenSession(const char* name) {
    for (const GoldenSession& s : kGoldenSessions)
        if (strcmp(s.name, name) == 0) return &s;
    return nullptr;
}

// ------------------------------------------------------------------ start
// The shell's clock follows the engine's, from a fixed day: the daily bonus and
// anything else that reads the time see the same times in every run.
inline int64_t GoldenClockMs() { return 1767225600000LL + (int64_t)(EngGetTime() * 1000); }
inline int GoldenLanguage() { return 1; }
inline ShellServices GoldenShell() {
    ShellServices s = {};
    s.getLanguageCode = GoldenLanguage;
    s.getCurrentTime1970 = GoldenClockMs;
    return s;
}
inline const ShellServices kGoldenShell = GoldenShell();

struct GoldenRun {
    AppDelegate app;
    char dir[64];
};
inline GoldenRun goldenRun;

// The first stage of the type in the stage table (world 1), 0 when none.
inline int FirstStageOfType(int type) {
    LoadStageInfo(1);
    for (int s = 1; s <= g_maxStage && s < DTM_STAGES; s++)
        if (g_dbStage[s].battleType == type) return s;
    return 0;
}

// 0 when the engine or the game does not start (the reason on stderr).
inline int StartSession(const GoldenSession& s) {
    if (!EngInit(EngHeadlessBackend(), 960, 640, 0)) return 0;
    strcpy(goldenRun.dir, "/tmp/halvoran-golden-XXXXXX");
    if (!mkdtemp(goldenRun.dir)) return 0;
    std::string writable = std::string(goldenRun.dir) + "/";
    EngSetWritablePath(writable.c_str());
    EngSetSearchPath("resources-small");
    SetShellServices(&kGoldenShell);
    if (!EngRunApplication(&goldenRun.app)) return 0;
    InitGameData();
    SkipLessons();
    AddData_TotalGold(3000);
    InsertTroopSlot(0);
    for (int k : {4, 5}) {
        SetData_SkillLevel(k, 1);
        InsertSkillSlot(k);
    }
    dtm.worldIndex = 1;
    if (s.battleType == SESSION_MENUS) {
        SetData_StageClearStar(1, 1, 1);
        SetGameState(GS_WORLDMAP);
        return 1;
    }
    int stage = FirstStageOfType(s.battleType);
    if (!stage) {
        fprintf(stderr, "golden: no stage of battle type %d in the table\n", s.battleType);
        return 0;
    }
    dtm.stageIndex = stage;
    SetGameState(GS_LOADSTAGE);
    return 1;
}

inline void EndSession() {
    EngShutdown();
    std::string cmd = std::string("rm -rf '") + goldenRun.dir + "'";
    if (system(cmd.c_str()) != 0) fprintf(stderr, "golden: could not remove %s\n", goldenRun.dir);
}

// ------------------------------------------------------------------ the scripted player
inline void PostTap(float x, float y) {
    PostTouch(ENG_IN_TOUCH_BEGAN, x, y);
    PostTouch(ENG_IN_TOUCH_ENDED, x, y);
}

// A tap on the middle of the region the last frame registered for a key.
inline bool TapKey(int key) {
    float x, y;
    if (!KeyRegionCentre(key, &x, &y)) return false;
    PostTap(x, y);
    return true;
}

// A key of a button the screen draws without a touch region (the battle's speed
// key): pressed as a region would press it, and written into the recording.
inline void PressSessionKey(int key) {
    RecordKey(EngGetFrameCount(), key);
    swKey = key;
    GameKeyPress();
}

enum { SCRIPT_THINK = 6, SCRIPT_HUD_TOP = 44, SCRIPT_FIELD_BOTTOM = 60, SCRIPT_EDGE = 8 };

// A world point tapped where it shows, or the screen's edge on its side.
inline void TapWorldPoint(float x, float y, float fromX) {
    float zoom = GetZoom() > 0 ? GetZoom() : 1.0f;
    float sx = (x - (float)GetCamX()) * zoom, sy = (y - (float)GetCamY()) * zoom;
    if (sy < SCRIPT_HUD_TOP) sy = SCRIPT_HUD_TOP;
    if (sx >= SCRIPT_EDGE + 48 && sx < (float)scrWidth - SCRIPT_EDGE && sy < (float)(scrHeight - SCRIPT_FIELD_BOTTOM)) {
        PostTap(sx, sy);
        return;
    }
    PostTap(x < fromX ? 56.0f : (float)(scrWidth - SCRIPT_EDGE), (float)scrHeight / 2);
}

// In battle: alarms read, the speed key once the fight starts (fast sessions), the
// champion revived when down, a flag planted on a spot it stands on, the first
// troop called and the two skills cast now
// and then, the nearest enemy attacked, else the enemy gate or chest, else on to
// the right.
inline void PlayBattleFrame(const GoldenSession& s, long frame) {
    static int spedUp = 0;
    if (IsAlarm() || g.rewardOpen) {
        TapOpenAlarm();
        TapOpenReward();
        return;
    }
    if (g.gameState != GS_PLAY || stBattle.battlePhase == PHASE_READY) return;
    if (s.doubleSpeed && !spedUp) {
        PressSessionKey(KEY_SPEED);
        spedUp = 1;
    }
    if (frame % SCRIPT_THINK != 0) return;
    if (stBattle.championDown) {
        if (frame % 60 == 0) TapKey(KEY_REVIVE);
        return;
    }
    if (!pm.champion) return;
    // On a flag spot: the flag bar, its first flag, then the build button.
    if (stBattle.towerPickActive && TapKey(KEY_FLAG_BUILD)) return;
    if (stBattle.towerBarOpen && TapKey(KEY_FLAG_KIND)) return;
    if (frame % 30 == 0 && TapKey(KEY_FLAG_BAR)) return;
    if (frame % 48 == 0 && TapKey(KEY_TROOP_SLOT)) return;
    if (frame % 90 == 0 && TapKey(KEY_SKILL_SLOT + (int)(frame / 90) % 2)) return;
    const GameObj& c = pm.champion->avt.obj;
    if (Unit* e = NearestEnemy(c.x, c.z)) {
        if (e != pm.targetUnit) TapWorldPoint(e->avt.obj.x, e->avt.obj.y + e->avt.obj.z - 30, c.x);
        return;
    }
    for (Tower& t : stTower)
        if (t.live && t.team == 1 && t.life > 0 && (t.isBase || t.kind == TOWER_KIND_CHEST)) {
            if (pm.targetTower != &t) TapWorldPoint(t.obj.x, t.obj.y + t.obj.z - 30, c.x);
            return;
        }
    TapWorldPoint(c.x + 200, c.y + c.z - 10, c.x);
}

// Through the menus: the map's second spot (locked) and first spot tapped, the
// first entered, a skill bought in
// the champion menu and slotted, the troops page with a troop hired, back to the
// skills page and the map, the shop opened, a tab, an entry bought, and closed.
// Each step taps its key once the screen has shown its region for a few frames.
struct MenuStep {
    int state;                   // the state the step waits for; -1 any
    int key;
};
inline constexpr MenuStep kMenuSteps[] = {
    {GS_WORLDMAP, WORLDMAP_SPOT_KEY + 1}, {GS_WORLDMAP, WORLDMAP_SPOT_KEY},
    {GS_WORLDMAP, WORLDMAP_SPOT_KEY},
    {GS_HEROMENU, CHAMP_KEY_GRID + 6},    {GS_HEROMENU, CHAMP_KEY_BUY},
    {GS_HEROMENU, CHAMP_KEY_BUY},         {GS_HEROMENU, CHAMP_KEY_CLOSE},
    {GS_HEROMENU, CHAMP_KEY_GRID + 6},    {GS_HEROMENU, CHAMP_KEY_NEXT},
    {GS_HEROMENU, TROOP_KEY_LIST + 1},    {GS_HEROMENU, TROOP_KEY_BUY},
    {GS_HEROMENU, TROOP_KEY_BUY},         {GS_HEROMENU, TROOP_KEY_CLOSE},
    {GS_HEROMENU, TROOP_KEY_BACK},        {GS_HEROMENU, CHAMP_KEY_BACK},
    {GS_WORLDMAP, WORLDMAP_SHOP_KEY},     {GS_WORLDMAP, SHOP_TAB_KEY + 1},
    {GS_WORLDMAP, SHOP_LIST_KEY},         {GS_WORLDMAP, SHOP_BUY_KEY},
    {GS_WORLDMAP, SHOP_CLOSE_KEY},
};
enum { MENU_STEP_PAUSE = 14, MENU_STEP_GIVE_UP = 80 };

struct MenuScript {
    int step, waited;
};
inline MenuScript menuScript;

inline void PlayMenuFrame(long frame) {
    (void)frame;
    MenuScript& m = menuScript;
    if (IsAlarm()) {
        TapOpenAlarm();
        return;
    }
    if (m.step >= (int)(sizeof kMenuSteps / sizeof kMenuSteps[0])) return;
    const MenuStep& st = kMenuSteps[m.step];
    if (++m.waited < MENU_STEP_PAUSE) return;
    bool inState = st.state < 0 || g.gameState == st.state ||
                   (st.state == GS_HEROMENU && g.gameState == GS_TROOPSMENU);
    if (inState && TapKey(st.key)) {
        m.step++;
        m.waited = 0;
    } else if (m.waited > MENU_STEP_GIVE_UP) {
        fprintf(stderr, "golden: menus: step %d (key %d) found no region in state %d; skipped\n", m.step,
                st.key, g.gameState);
        m.step++;
        m.waited = 0;
    }
}

inline void PlaySessionFrame(const GoldenSession& s, long frame) {
    if (s.battleType == SESSION_MENUS) PlayMenuFrame(frame);
    else PlayBattleFrame(s, frame);
}

// ------------------------------------------------------------------ hash lines
// The line of a frame (FormatStateHashLine); `last` carries the line before's.
inline std::string HashLine(long frame, const uint64_t hashes[HASH_POOLS], uint32_t last[HASH_POOLS]) {
    char buf[STATE_HASH_LINE];
    FormatStateHashLine(buf, sizeof buf, frame, hashes, last);
    return buf;
}

inline std::string HashFileHeader(const GoldenSession& s) {
    std::string h = "halvoran-hashes 1\nsession " + std::string(s.name) + "\npools";
    for (int i = 0; i < HASH_POOLS; i++) h += std::string(" ") + GetStatePoolName(i);
    return h + "\n";
}

#endif
