// champmenu.h - small version: the screen draws nothing and ignores its keys until its
// module arrives.
#ifndef HALVORAN_PROGRESSION_CHAMPMENU_H
#define HALVORAN_PROGRESSION_CHAMPMENU_H

void PlayChampMenu();
void KeyChampMenu();

#endif
