// mixwriter.h - writes MixFile containers, the byte layout the resource readers
// (src/resources/mixfile.h) parse: an int16 count, count pairs of (uint32 offset
// counted from the start of the data area, int32 size), then the data area. All
// integers little-endian, written byte by byte. Entries are laid out in order, one
// after another; a zero-length entry gets the offset where it would begin.
#ifndef HALVORAN_CONTENT_MIXWRITER_H
#define HALVORAN_CONTENT_MIXWRITER_H

#include <stdint.h>

#include <string>
#include <vector>

typedef std::vector<uint8_t> Bytes;

enum { MIX_WRITE_MAX_COUNT = 255 };

// ------------------------------------------------------------------ little-endian bytes
void PutU8(Bytes* out, int v);
void PutU16(Bytes* out, int v);
void PutU32(Bytes* out, uint32_t v);
void PutBytes(Bytes* out, const Bytes& b);

// ------------------------------------------------------------------ containers
// Builds a MixFile of `entries`; 1 ok, 0 when the count is not 1..255 or the data
// area would not fit in 32 bits (`out` is then left empty).
int  MakeMixFile(const std::vector<Bytes>& entries, Bytes* out);
int  WriteBytesFile(const std::string& path, const Bytes& bytes);  // 1 ok

#endif
