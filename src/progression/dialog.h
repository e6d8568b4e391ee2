// dialog.h - the yes/no dialog, the alarm box, the screen blind and the frames of
// the menu pages.
//
// The yes/no dialog holds one message and two actions; while it is open every key
// goes to it (KeySelect): key 5 runs the "no" action, key 6 the "yes" action. The
// alarm box shows a message over everything until a full touch after its first 16
// frames closes it. Both speak through the tutorial's guide (DrawTutorialGuide,
// tutorial.h): the screen dimmed and the message in the guide's balloon, with the
// dialog's No and Yes buttons under the text. The blind is the curtain closed and
// opened around screen changes: DrawBlind(0) closes it a step per call and
// DrawBlind(1) opens it; each returns 1 once its movement is complete.
//
// The menu pages are framed by a title bar across the top (the page's title and
// the side buttons of its page type) and a bottom bar with the stage and the gold.
#ifndef HALVORAN_PROGRESSION_DIALOG_H
#define HALVORAN_PROGRESSION_DIALOG_H

#include <stdint.h>

struct _IMAGE;

typedef void (*SelectFn)();

enum { SELECT_TEXT_LEN = 259, ALARM_TEXT_LEN = 136, SELECT_NO_KEY = 5, SELECT_YES_KEY = 6 };

// Page types of the title bar and the keys of its side buttons.
enum { MENU_PAGE_SKILLS = 0, MENU_PAGE_TROOPS = 1, MENU_PAGE_FLAGS = 2, MENU_PAGE_SHOP = 3,
       MENU_PAGE_WORLDMAP = 5, MENU_PAGE_DAILY = 7, MENU_PAGE_FORTUNE = 8 };
enum { TITLE_START_KEY = 2, TITLE_BACK_KEY = 3, TITLE_PREV_KEY = 31, TITLE_NEXT_KEY = 32 };
enum { TITLE_BUTTON_W = 80, TITLE_BUTTON_H = 48, TITLE_BAR_RISE = 17 };

struct SelectRecord {
    uint8_t open;
    char message[SELECT_TEXT_LEN];
    SelectFn yes, no;
};
extern SelectRecord SelMenu;

struct AlarmRecord {
    int32_t open;
    int32_t red;                 // OpenAlarmRed; the box looks the same
    int32_t frame;
    char message[ALARM_TEXT_LEN];
    uint8_t armed;               // a touch began after the first 16 frames
};
extern AlarmRecord Alarm;

extern int32_t g_blindFrame;     // -4..8: 8 open, 0 just closed, below 0 closed and waiting
extern uint8_t g_isBlindOpen;

// ------------------------------------------------------------------ yes/no dialog
void InitSelect();
void OpenSelect(const char* message, SelectFn yes, SelectFn no);
int  IsSelect();
void CloseSelect();              // clears the record, sound 32
// The gold does not cover a purchase: "Insufficient war funds. I should get more
// funds.", both answers only closing it.
void OpenNoFunds();
int  KeySelect();                // 1 while open: the key was taken
void DrawSelect();               // the guide of type 2, No (key 5) and Yes (key 6) on layers 99/100

// ------------------------------------------------------------------ alarm
void InitAlarm();
void OpenAlarm(const char* text);     // ignored while an alarm is open
void OpenAlarmRed(const char* text);
// The alarm of a purchase whose prerequisite is missing: "You must first upgrade
// %s to level %d." with the prerequisite's name and level.
void OpenLockAlarm(const char* name, int level);
int  IsAlarm();
void CloseAlarm();
void RenderAlarm();              // buttons cleared, frame + 1, the guide of type 0
void KeyAlarm();                 // the touch event while an alarm is open

// ------------------------------------------------------------------ buttons
// A framed text button with its touch region.
void DrawTextButton(int x, int y, int w, int h, int key, const char* label);

// A button of a menu picture: the picture stretched over w x h from the top left
// (the plain frame while the sheet lacks it), the localised label centred on it.
void DrawPictureButton(int x, int y, int w, int h, int key, int picture, const char* label);

// ------------------------------------------------------------------ menu pieces
// Pictures of the menu sheet that several menus draw.
enum {
    MENU_PIC_ARROW = 4, MENU_PIC_PANEL = 45, MENU_PIC_BADGE = 107, MENU_PIC_STAT_PANEL = 73, MENU_PIC_STAT_LIFE = 74,
    MENU_PIC_STAT_ATTACK = 75, MENU_PIC_STAT_SPIRIT = 144, MENU_PIC_STAT_COMMAND = 160, MENU_PIC_PLATE = 47, MENU_PIC_LEVEL_UP = 60,
    MENU_PIC_LEARN = 61, MENU_PIC_LEVEL_LIMIT = 62, MENU_PIC_POINTER = 66, MENU_PIC_COIN = 67,
    MENU_PIC_PURCHASE = 132, MENU_PIC_LOCK = 133, MENU_PIC_LINK_CLOSED = 202, MENU_PIC_LINK_OPEN = 203,
    MENU_PIC_SELECTED = 205, MENU_PIC_LEVEL_BADGE = 206, MENU_PIC_REMOVE = 207, MENU_PIC_CLOSE = 209,
    MENU_PIC_TAB = 211, MENU_PIC_ENTRY = 212, MENU_PIC_ENTRY_LIT = 213, MENU_PIC_SLOT_HINT = 214,
    MENU_PIC_INFO_PANEL = 220, MENU_PIC_GRID_PANEL = 221, MENU_PIC_CHAMP_BUTTON = 222, MENU_PIC_SLOT = 240,
};
enum { PLATE_W = 99, PLATE_H = 53, MENU_ICON = 40 };
// Keys of the level-up dialogs.
enum { LEVELUP_CLOSE_KEY = 4, LEVELUP_BUY_KEY = 12 };
// Slide counter of the level-up dialogs: -2 opening, 0 open, +2 closing; each
// frame moves the panel 96 points.
enum { LEVELUP_SLIDE_FRAMES = 2, LEVELUP_SLIDE_STEP = 96 };

// The buy button of the skill and troop pages (key 12, 99 x 53 at x, y): the plate,
// the label picture (MENU_PIC_LEARN or MENU_PIC_LEVEL_UP) and the price beside the
// coin; locked, a lock in place of the price.
void DrawPriceButton(int x, int y, int labelPicture, int price, int locked);
void DrawLevelLimitButton(int x, int y);  // the level-limit picture in the button's place, no region

// The level-up dialogs share their slide and frame. OpenMenuSlide / CloseMenuSlide
// start the movement; StepMenuSlide advances it once a frame and returns the
// panel's horizontal offset (0 at rest), ending `open` when a close is done.
void OpenMenuSlide(int32_t* frame, uint8_t* open);
void CloseMenuSlide(int32_t* frame, uint8_t* open);
int  StepMenuSlide(int32_t* frame, uint8_t* open);
// The dialog's panel (image layer 2) centred on the screen moved by dx: a full-screen
// close region and the close button (key 4), the name on its header. The panel's
// top left is returned through px, py; the buy button belongs at (px + 78, py + 168).
void DrawLevelUpFrame(int dx, const char* name, int* px, int* py);

// A slot of the menus' slot rows, 40 x 40 at (x, y) with its key: content < 0 the
// empty well, blinking when `hint`; otherwise the icon and spirit cost.
void DrawMenuSlot(int x, int y, int key, const _IMAGE* icons, int content, int cost, int hint);
void DrawMenuSlotCancel(int x, int y);  // the remove mark on a filled slot's corner
// The link picture above a grid entry whose prerequisite asks a level: open once
// the prerequisite has reached it.
void DrawPrereqLink(int x, int y, int open);
// The gold count of a price: the number right of the coin at (x, y).
void DrawPrice(int x, int y, int price);
// Row `row` of a stats panel (picture 73) at (x, y): the icon and the value in
// `font`, 14 points a row.
void DrawStatRow(int x, int y, int row, int icon, int value, int font);
// The level badge with its number, centred on (cx, cy).
void DrawLevelBadge(int cx, int cy, int level);
// A piece count on its badge (picture 107 at 70 %) centred on (x, y).
void DrawCountBadge(int x, int y, int count);

// ------------------------------------------------------------------ blind
void InitBlind();                // closed at the centre
void SetBlind(int open);         // 8 open, -4 closed
int  IsBlindOpen();
int  DrawBlind(int opening);     // one step on image layer 2; 1 once the movement is done

// ------------------------------------------------------------------ menu frames
// The title bar: menu pictures 43 and 44 across the screen 17 points above y, the
// side buttons (80 x 48) of the page type at both ends and its title centred at
// (screen centre x, y + 20); x shifts the whole bar.
void DrawMenuTitle(int x, int y, int pageType);
// The bottom bar from its left end x (screen centre x - 240 at rest): the halves upside down along the
// bottom edge, the stage plate (58) at (x + 240, y + 10) with "Stage %d", the gold
// right-aligned at x + 402 beside the coin icon.
void DrawMenuTail(int x, int y);
void DrawMenuTail2(int x, int y);  // DrawMenuTail with the champion's spirit (the flag menu)
void DrawScreenFrame();          // draws nothing
void DrawNewLightFX();           // draws nothing

#endif
