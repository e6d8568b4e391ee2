// fog.h - the fog of war.
//
// A grid of clouds (pool stFog, 512 cells) hides the enemies of a champion battle;
// a cloud clears when the champion walks up to it inside the opened part of the
// field. Defense and attack battles keep one permanent column at the right end.
// FogMap answers "is this place hidden" in constant time for every unit each
// frame (CheckFog).
#ifndef HALVORAN_BATTLE_FOG_H
#define HALVORAN_BATTLE_FOG_H

#include <stdint.h>

#include "actors/avatar.h"

enum { FOG_COUNT = 512, FOG_COLUMNS = 512, FOG_ROWS = 8, FOG_USED_ROWS = 6, FOG_PICTURE = 109 };

struct FogRec {
    int8_t live;
    int32_t index;               // own index, rewritten at every drawing pass
    uint8_t kind;                // 0 clears when reached, 1 permanent edge cloud
    uint8_t picture;             // picture in imgPlay
    uint8_t state;               // 0 standing, 1 clearing
    uint8_t fade;                // clearing counter 0..64
    float x, y;                  // centre: world x and height
    int32_t col, row;            // column counted from the right end, row 0..5
};
extern FogRec stFog[FOG_COUNT];
extern uint8_t FogMap[FOG_COLUMNS][FOG_ROWS];  // 1 while the cell hides units

void    InitFogAll();            // zero every cell and the map
FogRec* SetFog(int kind, int col, int row);  // lowest free cell, or null
void    SetFogAll(int mode);     // 1: the edge column; else the whole field of that kind
void    DrawFogAll();            // clear, fade and draw every live cell
void    DrawFog(const FogRec* cell);  // one cloud
int     CheckFog(const Avatar* avt);  // 1 when the avatar stands under a hiding cloud

#endif
