// tables.cpp - hero and enemy tables (small version).
#include "actors/tables.h"

void InitHeroInfo() {}
