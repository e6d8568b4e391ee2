// champmenu.h - the champion menu (state 11).
//
// Small version until the skill and troop pages arrive: the champion's gold and
// the stage to come, a start button (key 2) that enters it and a back button
// (key 3) to the world map.
#ifndef HALVORAN_PROGRESSION_CHAMPMENU_H
#define HALVORAN_PROGRESSION_CHAMPMENU_H

void PlayChampMenu();
void KeyChampMenu();

#endif
