// save.cpp - save files (small version: existence only).
#include "resources/save.h"

#include "resources/memfile.h"

int IsSaveFile() { return IsFile("M300.svd"); }
void InitSave() {}
void SaveResearch() {}
