// effect.cpp - effects (small version).
#include "battle/effect.h"

void InitFXDB() {}
