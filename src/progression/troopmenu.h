// troopmenu.h - small version: the screen draws nothing and ignores its keys until its
// module arrives.
#ifndef HALVORAN_PROGRESSION_TROOPMENU_H
#define HALVORAN_PROGRESSION_TROOPMENU_H

void PlayTroopsMenu(int page);
void KeyTroopsMenu();

#endif
