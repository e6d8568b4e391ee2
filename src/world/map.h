// map.h - the battlefield map and its collision cells.
//
// Small version: the map size globals the zoom and camera read. The map loader
// with its cells and tiles arrives with the world module.
#ifndef HALVORAN_WORLD_MAP_H
#define HALVORAN_WORLD_MAP_H

extern int swMapW;               // map width in world pixels
extern int swMapH;               // map height in world pixels
extern int swTY;                 // ground line
extern int swTH;                 // depth of the floor band

void InitMap();                  // no map: a one-screen field

#endif
