// worldmap.h - the world map: choosing the next stage.
//
// Small version until the map picture and its stage spots arrive: a plain screen
// naming the selected stage with its battle type and best score, arrows (keys 31
// and 32) stepping through the open stages, a start button (key 2) that enters the
// selected stage and the back key (3) that returns to the title.
#ifndef HALVORAN_PROGRESSION_WORLDMAP_H
#define HALVORAN_PROGRESSION_WORLDMAP_H

enum { WORLDMAP_START_KEY = 2, WORLDMAP_BACK_KEY = 3, WORLDMAP_PREV_KEY = 31, WORLDMAP_NEXT_KEY = 32 };

void PlayWorldMap();
void KeyWorldMap();

#endif
