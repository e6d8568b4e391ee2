// save.h - the save and statistics files.
//
// Small version: whether a save file exists, and a statistics write that keeps
// nothing yet. The save module completes both files.
#ifndef HALVORAN_RESOURCES_SAVE_H
#define HALVORAN_RESOURCES_SAVE_H

int  IsSaveFile();               // 1 when "M300.svd" exists in the writable directory
void InitSave();                 // saving allowed from now on
void SaveResearch();             // writes the statistics file

#endif
