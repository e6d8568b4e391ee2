// motion.cpp - avatar motion sets (small version).
#include "actors/motion.h"

void InitAvtMotDB() {}
