// dialog.h - the yes/no dialog, alarm banners, the curtain and menu frames.
//
// Small version: no dialog or alarm is ever open and the curtain is always done.
// The dialog module completes these in place.
#ifndef HALVORAN_PROGRESSION_DIALOG_H
#define HALVORAN_PROGRESSION_DIALOG_H

void InitAlarm();
int  IsAlarm();                  // an alarm box is open
void KeyAlarm();                 // an alarm box takes the touch event
void RenderAlarm();
int  IsSelect();                 // the yes/no box is open
int  KeySelect();                // the yes/no box takes the key; 1 when it did
void DrawSelect();
void SetBlind(int close);
int  DrawBlind(int open);        // 1 when the curtain has finished

#endif
