// shop.cpp - shop (small version).
#include "progression/shop.h"

void DrawStoreMenu(int, int) {}
