// champmenu.cpp - small version.
#include "progression/champmenu.h"

void PlayChampMenu() {}
void KeyChampMenu() {}
