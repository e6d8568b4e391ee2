// avtwriter.cpp - the motion-set writer.
#include "writer/avtwriter.h"

#include <string.h>

// Encodes frames, animations and skills as bytes and joins them with an image directory into one
// motion set. MakeAvtMotFile first checks that parts name present images and that animations name
// existing frames, then has each entry encoded. Frames and animations become one record each,
// which MakeTable puts behind a list of offsets. Values are range-checked before they are written,
// because PutU8 keeps just the low eight bits. The output counts only when the result is 1, as
// some failures leave it partly filled.
static int InRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// AvtSkill has no initialiser for its bytes, so a record should start here before SetSkillField
// fills in single fields.
AvtSkill MakeEmptySkill() {
    AvtSkill s;
    memset(s.data, 0, sizeof s.data);
    return s;
}

int SetSkillField(AvtSkill* skill, int offset, int size, long value) {
    // The field must end inside the record: with size 2, offset 134 is the last one accepted.
    if (!(size == 1 || size == 2 || size == 4) || offset < 0 || offset + size > AVT_SKILL_SIZE)
        return 0;
    // The low byte goes first: 300 in two bytes is stored as 44, 1. The unsigned cast makes a
    // negative value shift as its bit pattern, so -1 fills the field with 255. Bits beyond the
    // size are dropped without an error.
    for (int i = 0; i < size; i++) skill->data[offset + i] = (uint8_t)((unsigned long)value >> (8 * i));
    return 1;
}

static int PutBox(Bytes* out, const AvtBox& b) {
    // Positions are signed bytes and sizes unsigned ones. All six are tested before the first is
    // written, so a refused box adds nothing.
    if (!InRange(b.x, -128, 127) || !InRange(b.y, -128, 127) || !InRange(b.z, -128, 127) ||
        !InRange(b.w, 0, 255) || !InRange(b.h, 0, 255) || !InRange(b.d, 0, 255))
        return 0;
    PutU8(out, b.x);
    PutU8(out, b.y);
    PutU8(out, b.w);
    PutU8(out, b.h);
    PutU8(out, b.z);
    PutU8(out, b.d);
    return 1;
}

static int PutPart(Bytes* out, const AvtPart& p) {
    // Only the byte ranges are tested here; whether the image exists can be told only in
    // MakeAvtMotFile, which has the groups.
    if (!InRange(p.group, 0, 255) || !InRange(p.index, 0, 255) || !InRange(p.x, -128, 127) ||
        !InRange(p.y, -128, 127) || !InRange(p.transform, 0, 255) || !InRange(p.effect, 0, 255))
        return 0;
    PutU8(out, p.group);
    PutU8(out, p.index);
    PutU8(out, p.x);
    PutU8(out, p.y);
    PutU8(out, p.transform);
    PutU8(out, p.effect);
    return 1;
}

static int EncodeFrame(const AvtFrame& f, Bytes* out) {
    out->clear();
    if (f.body.size() > 127 || f.hit.size() > 127 || f.parts.size() > 127) return 0;
    PutU8(out, (int)f.body.size());
    for (const AvtBox& b : f.body)
        if (!PutBox(out, b)) return 0;
    PutU8(out, (int)f.hit.size());
    for (const AvtBox& b : f.hit)
        if (!PutBox(out, b)) return 0;
    PutU8(out, (int)f.parts.size());
    for (const AvtPart& p : f.parts)
        if (!PutPart(out, p)) return 0;
    return 1;
}

static int EncodeAnim(const AvtAnim& a, Bytes* out) {
    out->clear();
    // The other fields of an unused animation are ignored, so all of them give the same three
    // bytes and MakeTable stores those once.
    if (!a.present) {
        PutU8(out, 0);
        PutU8(out, AVT_KIND_PLAIN);
        PutU8(out, 0);
        return 1;
    }
    if (!InRange(a.kind, AVT_KIND_PLAIN, AVT_KIND_MOVE) || !InRange(a.next, -128, 127) ||
        a.frames.size() > AVT_MAX_ANIM_FRAMES)
        return 0;
    PutU8(out, (int)a.frames.size());
    PutU8(out, a.kind);
    PutU8(out, a.next);
    for (const AvtAnimFrame& e : a.frames) {
        if (!InRange(e.frame, 0, AVT_MAX_FRAMES - 1) || !InRange(e.mirror, 0, 255) ||
            !InRange(e.dx, -128, 127) || !InRange(e.dy, -128, 127) || !InRange(e.fx, 0, 255))
            return 0;
        PutU8(out, e.frame);
        PutU8(out, e.mirror);
        // The kind sets the length of a frame entry: two bytes when plain, three with the effect,
        // five with movement as well. The bytes carry no length of their own, so a reader must go
        // by the kind.
        if (a.kind == AVT_KIND_MOVE) {
            PutU8(out, e.dx);
            PutU8(out, e.dy);
        }
        if (a.kind != AVT_KIND_PLAIN) PutU8(out, e.fx);
    }
    return 1;
}

// A table entry: the unread byte, one u16 offset per record, then the records.
// Identical records are stored once (every unused animation shares one).
static int MakeTable(const std::vector<Bytes>& records, Bytes* out) {
    out->clear();
    PutU8(out, 0);
    // Offsets count from the start of the entry, so the first record begins behind the unread byte
    // and the offset list. Three records give a head of 7; if they are 3, 3 and 10 bytes long and
    // the first two are equal, the offsets are 7, 7 and 10.
    size_t head = 1 + 2 * records.size();
    Bytes body;
    std::vector<size_t> offsets;
    std::vector<size_t> starts;  // of distinct records in body
    std::vector<const Bytes*> distinct;
    for (const Bytes& r : records) {
        size_t at = body.size();
        for (size_t k = 0; k < distinct.size(); k++) {
            if (*distinct[k] == r) {
                at = starts[k];
                break;
            }
        }
        // Still being at the end of body means that no equal record was found. This works because
        // each record has at least three bytes, so a stored one always starts before the end.
        if (at == body.size()) {
            // Keeps a pointer into records, which stays valid because that vector is not changed
            // here.
            distinct.push_back(&r);
            starts.push_back(at);
            PutBytes(&body, r);
        }
        offsets.push_back(head + at);
    }
    for (size_t off : offsets) {
        // Clearing removes the bytes already written, so a table that is too large leaves out
        // empty.
        if (off > 0xFFFF) {
            out->clear();
            return 0;
        }
        PutU16(out, (int)off);
    }
    PutBytes(out, body);
    return 1;
}

int EncodeAvtFrames(const std::vector<AvtFrame>& frames, Bytes* out) {
    out->clear();
    if (frames.size() > AVT_MAX_FRAMES) return 0;
    std::vector<Bytes> records(frames.size());
    for (size_t i = 0; i < frames.size(); i++)
        if (!EncodeFrame(frames[i], &records[i])) return 0;
    return MakeTable(records, out);
}

int EncodeAvtAnims(const std::vector<AvtAnim>& anims, Bytes* out) {
    out->clear();
    if (anims.size() > AVT_MAX_ANIMS) return 0;
    std::vector<Bytes> records(anims.size());
    for (size_t i = 0; i < anims.size(); i++)
        if (!EncodeAnim(anims[i], &records[i])) return 0;
    return MakeTable(records, out);
}

void EncodeAvtSkills(const std::vector<AvtSkill>& skills, Bytes* out) {
    out->clear();
    // Skills get no offset list: record k starts at byte 136 * k, so skill 3 starts at 408.
    for (const AvtSkill& s : skills) out->insert(out->end(), s.data, s.data + AVT_SKILL_SIZE);
}

int MakeAvtMotFile(const AvtMotion& motion, const std::vector<std::vector<ImageDesc>>& groups,
                   Bytes* out) {
    out->clear();
    for (const std::vector<ImageDesc>& g : groups)
        if (g.size() > AVT_GROUP_IMAGES) return 0;
    for (const AvtFrame& f : motion.frames) {
        for (const AvtPart& p : f.parts) {
            // The order matters: the group is compared with the count before it is used as a
            // subscript, and the index before its image is looked at.
            if (p.group >= (int)groups.size() || p.index >= (int)groups[p.group].size() ||
                !groups[p.group][p.index].present)
                return 0;
        }
    }
    // Looks at the frames of every animation, even one marked as not present.
    for (const AvtAnim& a : motion.anims)
        for (const AvtAnimFrame& e : a.frames)
            if (e.frame >= (int)motion.frames.size()) return 0;
    // Each entry is addressed by its MOT_ENTRY_ number, and one that is not filled below stays
    // empty.
    Bytes entries[MOT_WRITE_ENTRIES];
    if (!EncodeAvtFrames(motion.frames, &entries[MOT_ENTRY_FRAMES]) ||
        !EncodeAvtAnims(motion.anims, &entries[MOT_ENTRY_SEQUENCES]) ||
        !MakeImageDirectory(groups, &entries[MOT_ENTRY_IMAGES]))
        return 0;
    EncodeAvtSkills(motion.skills, &entries[MOT_ENTRY_TABLE]);
    return MakeMotFile(entries, out);
}
