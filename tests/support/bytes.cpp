// bytes.cpp - byte builders for test fixtures.
#include "support/bytes.h"

void Put16(Bytes* b, int v) { PutU16(b, v); }
void Put32(Bytes* b, uint32_t v) { PutU32(b, v); }

Bytes MixOf(const std::vector<Bytes>& entries) {
    Bytes out;
    if (MakeMixFile(entries, &out)) return out;
    // A count the writer refuses (0 or over 255) is written as it is: fixtures use
    // such containers to show that the readers refuse them.
    Bytes data;
    Put16(&out, (int)entries.size());
    for (const Bytes& e : entries) {
        Put32(&out, (uint32_t)data.size());
        Put32(&out, (uint32_t)e.size());
        data.insert(data.end(), e.begin(), e.end());
    }
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

Bytes OffsetTable(const std::vector<Bytes>& records) {
    Bytes b = {0};
    int at = 1 + 2 * (int)records.size();
    for (const Bytes& r : records) {
        Put16(&b, at);
        at += (int)r.size();
    }
    for (const Bytes& r : records) b.insert(b.end(), r.begin(), r.end());
    return b;
}
