// champmenu.h - the champion menu (state 11): the skills page and its preview.
//
// Between the world map and a battle the player passes two pages side by side:
// the champion's sixteen skills (page 0) and the troops (page 1, troopmenu.h),
// from which the battle starts. Skills are learned and levelled with gold (the
// price grows by the skill's group), active skills (4 and up) go into the five
// skill slots, and the selected active skill plays on a small preview stage: the
// champion casts it at dummies on the battle map, again and again. Skills 8 and up
// need their prerequisite (named by the champion's skill record) at a level; the
// grid shows that as a link above the skill.
//
// Entering from the world map the page slides in from the right over the map; page
// changes slide both pages by 120 points a frame (g_MenuScrollFrame: +4 sliding in
// from the right, -4 from the left, 0 at rest). A learned skill's key opens the
// level-up dialog, which buys only at rest. Every purchase is saved at once.
#ifndef HALVORAN_PROGRESSION_CHAMPMENU_H
#define HALVORAN_PROGRESSION_CHAMPMENU_H

#include <stdint.h>

struct Unit;

enum { CHAMP_SKILLS = 16, CHAMP_STAT_SKILLS = 4, CHAMP_GRID_COLUMNS = 4, CHAMP_LOCK_FIRST = 8 };
enum { MENU_PAGE_SKILL = 0, MENU_PAGE_TROOP = 1 };  // g.menuTab
enum { MENU_SLIDE_FRAMES = 4, MENU_SLIDE_STEP = 120, MENU_SLIDE_DROP = 16 };
// The layout both pages share: a page is 480 wide (its left at x + screen centre x
// - 240), the info panel at (left + 230, 40), the grid or list from (left - 4, 12),
// the slots at (left + 32, screen height - 47) over the bottom bar.
enum { MENU_PAGE_W = 480, MENU_INFO_X = 230, MENU_INFO_Y = 40, MENU_LIST_X = -4, MENU_LIST_Y = 12,
       MENU_SLOT_LEFT = 32, MENU_SLOT_RISE = 47, MENU_TAIL_RISE = 36 };
// Sub-states of state 11.
enum { CHAMPMENU_ENTER = 0, CHAMPMENU_RUN = 1, CHAMPMENU_LEAVE_BATTLE = 3 };
// Keys of the skills page.
enum { CHAMP_KEY_CLOSE = 4, CHAMP_KEY_BUY = 12, CHAMP_KEY_INFO = 13, CHAMP_KEY_CHAMPION = 15,
       CHAMP_KEY_BACK = 31, CHAMP_KEY_NEXT = 32, CHAMP_KEY_SLOT = 59, CHAMP_KEY_GRID = 64 };
enum { SOUND_MENU_KEY = 32, SOUND_MENU_BUY = 22, SOUND_MENU_PAGE = 618, SOUND_MENU_START = 623 };
// Preview phases (pskDepth).
enum { PREVIEW_SETUP = 0, PREVIEW_RUN = 1, PREVIEW_CAST = 2 };

extern int32_t g_MenuScrollFrame;     // page slide: +4 in from the right, -4 from the left, 0 at rest
extern uint8_t g_isSkillLevelUp;      // the level-up dialog is open
extern int32_t g_SkillLevelUpFrame;   // its slide: -2 opening, 0 open, +2 closing
extern int32_t pskDepth, pskFrame;    // preview phase and frames
extern int32_t HeroPointerX, HeroPointerY;  // grid place of the selected skill (the pointer)

// ------------------------------------------------------------------ skill queries
const char* GetChampSkillName(int s);     // the localised name of row s
int  GetChampSkillLevel(int s);           // 0 not learned
int  GetChampSkillMaxLevel(int s);        // level limit from the champion's skill record
int  GetChampSkillMp(int s);              // spirit cost from the record
const char* GetChampPreSkillName(int s);  // the prerequisite's localised name
int  GetChampPreSkillLevel(int s);        // the level required of it
int  GetChampPreSkill(int s);             // the prerequisite skill named by the record
// For s > 7 "%s level %d" (prerequisite, level) into out; otherwise empty.
void GetChampPreSkillInfo(int s, char* out, int size);
int  IsChampSkillLock(int s);             // s >= 8 and the prerequisite below its level
int  GetChampSkillPrice(int s);           // the next level's price by the skill's group
int  LevelUpChampSkill(int s);            // buys a level: 1, or 0 at the limit or short of gold
int  GetChampState(int hero, int stat, int level);  // 0 life, 1 attack, 2 spirit, 3 command
void GetChampSkillInfo(int s, char* out, int size);      // the info text of the current level
void GetChampNextSkillInfo(int s, char* out, int size);  // the info text of the next level

// ------------------------------------------------------------------ state 11
void PlayChampMenu();            // per frame: enter, run (pages, dialogs, slides), leave for battle
void KeyChampMenu();             // tutorial, dialog, then the page's keys
void DrawChampMenu(int x, int yShift);  // the skills page moved by (x, yShift)
void DrawChampSkillList(int x, int y);  // the 4 x 4 grid (keys 64..79)
void DrawChampSkillInfo(int x, int y);  // the info panel of the selection
void DrawChampState(int x, int y);      // the champion's four stats at their levels
void DrawChampSkillSlot(int x, int y, int menuMode);  // skill slots 59..63
void DrawChampSkillSlotCancel(int x, int y);          // remove marks on the filled slots
void OpenChampSkillLevelUp();
void CloseChampSkillLevelUp();
void DrawChampSkillLevelUp();

// ------------------------------------------------------------------ preview stage
void SetPreviewScreen();         // zoom 1, battle map 1, camera locked, champion reset, preview restarted
void InitPreviewSkill();         // restart the preview: phase 0
// A unit of team and kind on the ground line at (x, depth) with its life, attack
// and drawing scale; null when the pool is full.
Unit* MakeUnitPos(int team, int kind, int x, int depth, int life, int attack, float scale);
void DrawPreviewSkill(int s);    // one frame of the preview of skill s
int  GetPreviewSkillPointer();   // the skill the preview casts (0 when none)

#endif
