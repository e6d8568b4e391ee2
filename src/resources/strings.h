// strings.h - localised strings.
//
// Small version: remembers which strings file the language chose; every lookup
// returns its key until the strings module reads the file.
#ifndef HALVORAN_RESOURCES_STRINGS_H
#define HALVORAN_RESOURCES_STRINGS_H

int M_OpenLocalString(const char* file);  // 1 when the file is in the package
const char* GetLocalStringFile();         // the file last opened, "" before
const char* GetLocalString(const char* key);

#endif
