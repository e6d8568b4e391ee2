// unit.cpp - unit pool (small version).
#include "actors/unit.h"

void InitUnitAll() {}
