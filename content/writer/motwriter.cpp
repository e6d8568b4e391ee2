// motwriter.cpp - the MotFile writer.
#include "writer/motwriter.h"

// Encodes image descriptions and nests them into containers. Each description becomes a byte
// entry, MakeImageGroup packs one group's entries, MakeImageDirectory packs the groups, and the
// directory becomes entry MOT_ENTRY_IMAGES of the outer file. A field out of range makes
// EncodeImageDesc return 0, and the levels above clear their output and pass the 0 up.
ImageDesc MakeImageDesc(int x, int y, int w, int h, int pivotX, int pivotY) {
    ImageDesc d = {1, IMAGE_FORM_LONG, x, y, w, h, pivotX, pivotY};
    return d;
}

static int InRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// Bytes 0-1 are not read by the loader and stay zero; byte 2 is the form.
int EncodeImageDesc(const ImageDesc& d, Bytes* out) {
    out->clear();
    // An empty slot succeeds with zero bytes, so the images after it keep their index in the
    // group.
    if (!d.present) return 1;
    if (!InRange(d.form, -128, 127) || !InRange(d.w, 0, 255) || !InRange(d.h, 0, 255) ||
        !InRange(d.pivotX, -128, 127) || !InRange(d.pivotY, -128, 127))
        return 0;
    // Forms 10..127 take 2 + 1 + 4 + 4 = 11 bytes; lower ones, negative included, take 7. x and y
    // are checked only when they are written.
    int isLong = d.form >= IMAGE_FORM_LONG;
    if (isLong && (!InRange(d.x, 0, 65535) || !InRange(d.y, 0, 65535))) return 0;

    PutU16(out, 0);
    PutU8(out, d.form);
    if (isLong) {
        PutU16(out, d.x);
        PutU16(out, d.y);
    }
    PutU8(out, d.w);
    PutU8(out, d.h);
    PutU8(out, d.pivotX);
    PutU8(out, d.pivotY);
    return 1;
}

int MakeImageGroup(const std::vector<ImageDesc>& images, Bytes* out) {
    std::vector<Bytes> entries(images.size());
    for (size_t i = 0; i < images.size(); i++) {
        if (!EncodeImageDesc(images[i], &entries[i])) {
            out->clear();
            return 0;
        }
    }
    return MakeMixFile(entries, out);
}

int MakeImageDirectory(const std::vector<std::vector<ImageDesc>>& groups, Bytes* out) {
    std::vector<Bytes> entries(groups.size());
    for (size_t g = 0; g < groups.size(); g++) {
        // The skipped entry stays zero-length but still holds its place, so later groups keep
        // their numbers.
        if (groups[g].empty()) continue;
        if (!MakeImageGroup(groups[g], &entries[g])) {
            out->clear();
            return 0;
        }
    }
    return MakeMixFile(entries, out);
}

int MakeMotFile(const Bytes entries[MOT_WRITE_ENTRIES], Bytes* out) {
    std::vector<Bytes> all(entries, entries + MOT_WRITE_ENTRIES);
    return MakeMixFile(all, out);
}

int MakeImageMotFile(const std::vector<std::vector<ImageDesc>>& groups, Bytes* out) {
    return MakeImageTableMotFile(groups, Bytes(), out);
}

int MakeImageTableMotFile(const std::vector<std::vector<ImageDesc>>& groups, const Bytes& table,
                          Bytes* out) {
    Bytes entries[MOT_WRITE_ENTRIES];
    if (!MakeImageDirectory(groups, &entries[MOT_ENTRY_IMAGES])) {
        out->clear();
        return 0;
    }
    entries[MOT_ENTRY_TABLE] = table;
    return MakeMotFile(entries, out);
}
