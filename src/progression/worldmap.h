// worldmap.h - the world map (state 15): choosing the next stage.
//
// A 1020-point wide picture of 31 stage spots on one road, scrolled sideways by
// dragging (the drag keeps moving after the finger lifts, slowing by 1.4 a frame)
// and by the two scroll arrows. Pressing a spot selects its stage; pressing the
// selected spot again, or the title bar's start button, starts it when it is open:
// the champion menu (state 11) follows, and the battle from there. The bottom bar
// shows the selected stage's best score and the enemy families it holds; an enemy
// icon opens the enemy panel with the enemy standing in its pose, its name,
// description and statistics. The shop, the fortune draw (50 gold), the daily
// bonus and the reward window open over the map. Gifts from the platform wait in
// the bridge's gift list (host/bridge.h): the map shows the last one's message
// over a full-screen button, and the next key pays its gold once and saves.
//
// Stage values come from the progress record, world 1: 0 locked, 1 open, above 1
// cleared with that best score. Spot n belongs to stage n + 1; stage 31 is the
// endless mode.
#ifndef HALVORAN_PROGRESSION_WORLDMAP_H
#define HALVORAN_PROGRESSION_WORLDMAP_H

#include <stdint.h>

struct Unit;

enum { WORLDMAP_SPOTS = 31, WORLDMAP_W = 1020, WORLDMAP_ENDLESS_STAGE = 31,
       WORLDMAP_ENEMY_LIST = 10, WORLDMAP_ENEMY_ICONS = 8, WORLDMAP_ENEMY_KINDS = 39,
       WORLDMAP_SLIDE_FRAMES = 8 };
enum { WORLDMAP_START_KEY = 2, WORLDMAP_BACK_KEY = 3, WORLDMAP_PANEL_CLOSE_KEY = 4,
       WORLDMAP_SCROLL_LEFT_KEY = 7, WORLDMAP_SCROLL_RIGHT_KEY = 8, WORLDMAP_SHOP_KEY = 16,
       WORLDMAP_FORTUNE_KEY = 18, WORLDMAP_ENEMY_KEY = 48, WORLDMAP_SPOT_KEY = 1000 };
// Sub-states of the map.
enum { WORLDMAP_ENTER = 0, WORLDMAP_RUN = 1, WORLDMAP_LEAVE_TITLE = 2, WORLDMAP_LEAVE_START = 3 };

struct WorldMapPoint {
    int32_t x, y;
};
// The centre of each stage's spot on the map picture, stage 1 first (the content
// generator paints the road through them).
inline constexpr WorldMapPoint WorldMapSpot[WORLDMAP_SPOTS] = {
    {62, 93},   {58, 133},  {70, 181},  {114, 206}, {165, 193}, {199, 160}, {206, 112}, {236, 76},
    {277, 49},  {327, 66},  {345, 107}, {340, 156}, {378, 192}, {434, 207}, {494, 201}, {543, 176},
    {553, 128}, {536, 84},  {574, 55},  {620, 52},  {668, 78},  {716, 72},  {750, 110}, {781, 156},
    {809, 198}, {854, 195}, {897, 182}, {934, 160}, {945, 117}, {961, 75},  {842, 82}};

// ------------------------------------------------------------------ map state
extern float g_worldMapScollX, g_worldMapScollY;          // scroll: screen width - 1020 .. 0
extern float g_worldMapMoveScrollX, g_worldMapMoveScrollY;  // scroll velocity
extern float g_worldMapMoveX, g_worldMapMoveY;            // the drag's displacement last frame
extern int32_t g_SelectStageFrame;     // 0..8: the bottom bar's slide-in
extern uint8_t g_isSelectEnemySlot;    // the enemy panel is open
extern int32_t g_SelectEnemySlot;      // 0..7: the list entry it shows
extern int32_t g_SelectEnemySlotFrame; // -2 opening, 0 open, +2 closing
extern Unit* pPreUnit;                 // the enemy standing in the panel
extern int32_t sortEnemy[WORLDMAP_ENEMY_LIST];  // the selected stage's enemy kinds, -1 free

// ------------------------------------------------------------------ state 15
void PlayWorldMap();             // per frame: enter, run, leave to the title or the champion menu
void KeyWorldMap();              // gift first, then the windows, the shop, the map's keys
void FreeWorldMap();             // before leaving: the panel's enemy is freed
int  IsWorldMapStageOpen(int stage);  // its value is at least 1: it can be started

// ------------------------------------------------------------------ drawing
void DrawWorldMap(int slideFrame, int scrollable);  // scroll, tiles, spots, chest, bars, panel, shop
void DrawStageTail(int x, int y, int stage);  // bottom bar: stage, score, enemy icons (keys 48..55)
void DrawEnemyInfo(int x, int y, int kind);   // the enemy panel: figure, name, description, stats

// ------------------------------------------------------------------ enemy list
void SortStageEnemyInfo(int stage);  // sortEnemy from the stage's lists, sorted, then the boss
void InsertStageEnemyInfo(int kind); // a kind of 0..38, or its family's strongest entry

#endif
