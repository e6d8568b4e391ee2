// strings.h - localised strings.
//
// Small version: remembers which strings file the language chose; every lookup
// returns its key until the strings module reads the file.
#ifndef HALVORAN_RESOURCES_STRINGS_H
#define HALVORAN_RESOURCES_STRINGS_H

int M_OpenLocalString(const char* file);  // 1 when the file is in the package
const char* GetLocalStringFile();         // the file last opened, "" before
const char* GetLocalString(const char* key);
// The translation of a format key when its conversions (%d and %s, in order) are
// the key's own, else the key: a translated format never asks for an argument the
// caller does not pass.
const char* GetLocalFormat(const char* key);
// `format` with each %d replaced by the next of `count` values (one with no value
// left stays as it is), %s by name and %% by %, cut to size.
void FillFormat(char* out, int size, const char* format, const int* values, int count, const char* name);

#endif
