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

void AddLoopAnims(AvtMotion* m, std::initializer_list<int> anims, int frames) {
    for (int n : anims) {
        if (n < 0) continue;
        if ((int)m->anims.size() <= n) m->anims.resize(n + 1);
        AvtAnim a;
        a.present = 1;
        a.next = n;
        for (int f = 0; f < frames; f++) a.frames.push_back({0, 0, 0, 0, 0});
        m->anims[n] = a;
    }
}

Bytes OnePictureSet(const AvtMotion& m) {
    std::vector<std::vector<ImageDesc>> groups(3);
    groups[2].push_back(MakeImageDesc(0, 0, 8, 8, 4, 4));
    Bytes out;
    if (!MakeAvtMotFile(m, groups, &out)) out.clear();
    return out;
}
