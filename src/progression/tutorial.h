// tutorial.h - the tutorial lessons.
//
// Small version: no lesson ever runs.
#ifndef HALVORAN_PROGRESSION_TUTORIAL_H
#define HALVORAN_PROGRESSION_TUTORIAL_H

void InitTutorial();
int  IsTutorial();               // a lesson is running
int  KeyTutorial();              // a lesson takes the touch; 1 when consumed
void DrawTutorial();

#endif
