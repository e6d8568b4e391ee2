// dialog.h - the yes/no dialog, the alarm box, the screen blind and the frames of
// the menu pages.
//
// The yes/no dialog holds one message and two actions; while it is open every key
// goes to it (KeySelect): key 5 runs the "no" action, key 6 the "yes" action. The
// alarm box shows a message over everything until a full touch after its first 16
// frames closes it. Both speak through the guide box: the screen dimmed and the
// message in the guide's balloon, with the dialog's No and Yes buttons under the
// text. The blind is the curtain closed and opened around screen changes:
// DrawBlind(0) closes it a step per call and DrawBlind(1) opens it; each returns 1
// once its movement is complete.
//
// The menu pages are framed by a title bar across the top (the page's title and
// the side buttons of its page type) and a bottom bar with the stage and the gold.
#ifndef HALVORAN_PROGRESSION_DIALOG_H
#define HALVORAN_PROGRESSION_DIALOG_H

#include <stdint.h>

typedef void (*SelectFn)();

enum { SELECT_TEXT_LEN = 259, ALARM_TEXT_LEN = 136, SELECT_NO_KEY = 5, SELECT_YES_KEY = 6 };

// Page types of the title bar and the keys of its side buttons.
enum { MENU_PAGE_SKILLS = 0, MENU_PAGE_TROOPS = 1, MENU_PAGE_FLAGS = 2, MENU_PAGE_SHOP = 3,
       MENU_PAGE_WORLDMAP = 5, MENU_PAGE_DAILY = 7, MENU_PAGE_FORTUNE = 8 };
enum { TITLE_START_KEY = 2, TITLE_BACK_KEY = 3, TITLE_PREV_KEY = 31, TITLE_NEXT_KEY = 32 };
enum { TITLE_BUTTON_W = 80, TITLE_BUTTON_H = 48, TITLE_BAR_RISE = 17 };
// Guide box styles: 0 the wide balloon (alarms), 1 the single balloon, 2 the same
// with a lower text box (the dialog, its buttons below the text).
enum { GUIDE_WIDE = 0, GUIDE_SINGLE = 1, GUIDE_SELECT = 2 };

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
void DrawSelect();               // guide box style 2, No (key 5) and Yes (key 6) on layers 99/100

// ------------------------------------------------------------------ alarm
void InitAlarm();
void OpenAlarm(const char* text);     // ignored while an alarm is open
void OpenAlarmRed(const char* text);
int  IsAlarm();
void CloseAlarm();
void RenderAlarm();              // buttons cleared, frame + 1, guide box style 0
void KeyAlarm();                 // the touch event while an alarm is open

// ------------------------------------------------------------------ guide box
// The screen dimmed and the text in the guide's balloon of `style`, on layers
// 99/100; `next` shows the bobbing mark that asks for a tap.
void DrawGuideBox(const char* text, int style, int next);

// ------------------------------------------------------------------ buttons
// A framed text button with its touch region.
void DrawTextButton(int x, int y, int w, int h, int key, const char* label);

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
// The bottom bar (x 0: screen centre x - 240): the halves upside down along the
// bottom edge, the stage plate (58) at (x + 240, y + 10) with "Stage %d", the gold
// right-aligned at x + 402 beside the coin icon.
void DrawMenuTail(int x, int y);
void DrawMenuTail2(int x, int y);  // DrawMenuTail with the champion's spirit (the flag menu)
void DrawScreenFrame();          // draws nothing
void DrawNewLightFX();           // draws nothing

#endif
