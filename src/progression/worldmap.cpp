// worldmap.cpp - small version.
#include "progression/worldmap.h"

void PlayWorldMap() {}
void KeyWorldMap() {}
