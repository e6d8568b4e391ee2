// bytes.h - byte builders for test fixtures: little-endian values and MixFile
// containers written with the content generator's own writer, so that fixtures have
// exactly the layout the game's files have.
#ifndef HALVORAN_TESTS_BYTES_H
#define HALVORAN_TESTS_BYTES_H

#include <stdint.h>

#include <vector>

#include <initializer_list>

#include "writer/avtwriter.h"
#include "writer/mixwriter.h"
#include "writer/motwriter.h"

void Put16(Bytes* b, int v);       // little-endian 16 bits
void Put32(Bytes* b, uint32_t v);  // little-endian 32 bits
// A MixFile of the entries; a count the writer refuses (0, over 255) is written raw.
Bytes MixOf(const std::vector<Bytes>& entries);
// The motion sets' record table: byte 0 unused, a 16-bit offset per record, the records.
Bytes OffsetTable(const std::vector<Bytes>& records);

// The stand-in body of battle tests: each of the animations `anims` loops on itself
// over `frames` copies of frame 0 (the table grows to hold them).
void AddLoopAnims(AvtMotion* m, std::initializer_list<int> anims, int frames);
// The motion file of m with one 8 x 8 picture in group 2; empty when the writer refuses.
Bytes OnePictureSet(const AvtMotion& m);

#endif
