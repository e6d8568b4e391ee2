// worldmap.h - small version: the screen draws nothing and ignores its keys until its
// module arrives.
#ifndef HALVORAN_PROGRESSION_WORLDMAP_H
#define HALVORAN_PROGRESSION_WORLDMAP_H

void PlayWorldMap();
void KeyWorldMap();

#endif
