// map.cpp - battlefield map state (small version: sizes only).
#include "world/map.h"

#include "host/host.h"

int swMapW, swMapH, swTY, swTH;

// ---- InitMap: no map loaded; the field is one screen wide.
void InitMap() {
    swMapW = scrWidth;
    swMapH = scrHeight;
    swTY = 266;
    swTH = 240;
}
