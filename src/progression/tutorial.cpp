// tutorial.cpp - tutorial (small version: no lesson runs).
#include "progression/tutorial.h"

void InitTutorial() {}
int IsTutorial() { return 0; }
int KeyTutorial() { return 0; }
void DrawTutorial() {}
