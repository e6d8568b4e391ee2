// preview.h - previews of the game's world for the desktop shell: scenes built from
// the real modules, with no game rules, to look at the content and the engine.
#ifndef HALVORAN_APP_PREVIEW_H
#define HALVORAN_APP_PREVIEW_H

// The field preview: the battlefield at a stage's width with the camera following a
// walking champion (drag to scroll), figures cycling their animations in depth
// order, effects playing and pictures bursting into debris. Call after the game
// has started; it takes over the running layer.
int StartFieldPreview(int mapWidth);

// The skirmish preview: the game's own battle with the champion, a few troops at
// the gate and a stream of enemies of several kinds from the right. Tap an enemy
// and the champion walks to it and strikes; hold the finger and it follows.
int StartSkirmishPreview();

#endif
