// dialog.cpp - dialogs (small version: nothing is ever open).
#include "progression/dialog.h"

namespace {
int alarmOpen;
int selectOpen;
}

void InitAlarm() { alarmOpen = 0; selectOpen = 0; }
int IsAlarm() { return alarmOpen; }
void KeyAlarm() {}
void RenderAlarm() {}
int IsSelect() { return selectOpen; }
int KeySelect() { return 0; }
void DrawSelect() {}
void SetBlind(int) {}
int DrawBlind(int) { return 1; }
