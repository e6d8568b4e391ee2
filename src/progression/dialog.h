// dialog.h - the yes/no dialog, the alarm box and the screen blind.
//
// The yes/no dialog holds one message and two actions; while it is open every key
// goes to it (KeySelect): key 5 runs the "no" action, key 6 the "yes" action. The
// alarm box shows a message over everything until a full touch after its first 16
// frames closes it. The blind is the curtain closed and opened around screen
// changes: DrawBlind(0) closes it a step per call and DrawBlind(1) opens it; each
// returns 1 once its movement is complete.
//
// Small version of the boxes: the message is drawn in a plain framed box until the
// tutorial's guide figure arrives; the menu title and bottom bars come with the
// menus.
#ifndef HALVORAN_PROGRESSION_DIALOG_H
#define HALVORAN_PROGRESSION_DIALOG_H

#include <stdint.h>

typedef void (*SelectFn)();

enum { SELECT_TEXT_LEN = 259, ALARM_TEXT_LEN = 136, SELECT_NO_KEY = 5, SELECT_YES_KEY = 6 };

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
void DrawSelect();

// ------------------------------------------------------------------ alarm
void InitAlarm();
void OpenAlarm(const char* text);     // ignored while an alarm is open
void OpenAlarmRed(const char* text);
int  IsAlarm();
void CloseAlarm();
void RenderAlarm();
void KeyAlarm();                 // the touch event while an alarm is open

// ------------------------------------------------------------------ buttons
// A framed text button with its touch region: the plain form of the menus' buttons
// until their pictures arrive.
void DrawTextButton(int x, int y, int w, int h, int key, const char* label);

// ------------------------------------------------------------------ blind
void InitBlind();                // closed at the centre
void SetBlind(int open);         // 8 open, -4 closed
int  IsBlindOpen();
int  DrawBlind(int opening);

#endif
