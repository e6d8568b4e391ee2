// mixwriter.cpp - the MixFile writer.
#include "writer/mixwriter.h"

#include <stdio.h>

// Builds byte strings with the low byte first, packs them into a container and writes the result
// to disk. The wider Put functions go through PutU8, which masks its value, so range checks are up
// to the callers.
void PutU8(Bytes* out, int v) {
    out->push_back((uint8_t)(v & 0xFF));
}

void PutU16(Bytes* out, int v) {
    PutU8(out, v);
    PutU8(out, v >> 8);
}

void PutU32(Bytes* out, uint32_t v) {
    for (int i = 0; i < 4; i++) PutU8(out, (int)(v >> (8 * i)));
}

void PutBytes(Bytes* out, const Bytes& b) {
    out->insert(out->end(), b.begin(), b.end());
}

int MakeMixFile(const std::vector<Bytes>& entries, Bytes* out) {
    out->clear();
    int count = (int)entries.size();
    if (count < 1 || count > MIX_WRITE_MAX_COUNT) return 0;
    uint64_t total = 0;
    for (const Bytes& e : entries) total += e.size();
    // Leaves room for the count and the 8-byte pairs, so the whole file stays within 31 bits.
    if (total > 0x7FFFFFFFu - 2 - 8u * count) return 0;

    out->reserve(2 + 8 * count + (size_t)total);
    PutU16(out, count);
    uint32_t offset = 0;
    for (const Bytes& e : entries) {
        PutU32(out, offset);
        PutU32(out, (uint32_t)e.size());
        // Entries of 10, 0 and 4 bytes get the offsets 0, 10 and 10.
        offset += (uint32_t)e.size();
    }
    for (const Bytes& e : entries) PutBytes(out, e);
    return 1;
}

int WriteBytesFile(const std::string& path, const Bytes& bytes) {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return 0;
    size_t n = bytes.empty() ? 0 : fwrite(bytes.data(), 1, bytes.size(), f);
    int ok = n == bytes.size();
    // Buffered bytes may reach the disk only on closing, so a failure here also counts.
    if (fclose(f) != 0) ok = 0;
    return ok;
}
