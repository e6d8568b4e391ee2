// troopmenu.cpp - small version.
#include "progression/troopmenu.h"

void PlayTroopsMenu(int) {}
void KeyTroopsMenu() {}
