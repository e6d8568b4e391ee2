// avtwriter.h - writes motion sets ("avt_%d.mot" and the effect set "FX.mot"), the
// layout src/actors/motion.h reads. A motion set is a MotFile whose
//   entry 0 is the frame table: a byte that is not read, u16 offsets of frame f at
//     byte 1 + 2f, then the frame records: body boxes, hit boxes and parts, each
//     list a signed count byte and 6-byte records;
//   entry 1 is the animation table laid out the same way; an animation record is
//     frame count, kind (0, 1 or 2), next animation, then per frame the frame id,
//     mirror, and for kind 2 dx, dy (root motion), for kinds 1 and 2 the frame effect;
//   entry 2 is the image directory (groups of up to 16 images; avatars use 1..11);
//   entry 4 is the skill table, 136-byte records.
// Offsets are 16-bit, so each table must stay below 64 KiB. Every record starts
// zeroed (an unused animation, a box at the feet).
#ifndef HALVORAN_CONTENT_AVTWRITER_H
#define HALVORAN_CONTENT_AVTWRITER_H

#include <vector>

#include "writer/motwriter.h"

enum {
    AVT_GROUP_IMAGES = 16,       // images per group of a motion set
    AVT_MAX_FRAMES = 256,        // frame ids are bytes
    AVT_MAX_ANIMS = 128,         // next-animation numbers are signed bytes
    AVT_MAX_ANIM_FRAMES = 127,   // frame counts are signed bytes
    AVT_SKILL_SIZE = 136,
    AVT_KIND_PLAIN = 0, AVT_KIND_FX = 1, AVT_KIND_MOVE = 2,
};

// A box relative to the body's feet (y up is negative): x .. x + w, y .. y + h,
// z .. z + d.
struct AvtBox {
    int x = 0, y = 0, w = 0, h = 0, z = 0, d = 0;  // x, y, z -128..127; w, h, d 0..255
};

// One sprite part: image `index` of `group` with its pivot at (x, y).
struct AvtPart {
    int group = 0, index = 0;    // 0..255 each
    int x = 0, y = 0;            // -128..127
    int transform = 0;           // bits 0-1 quarter turns (counter-clockwise), 2-7 flip code
    int effect = 0;              // bits 0-1 alpha level, 4-7 additive-blend mode
};

struct AvtFrame {
    std::vector<AvtBox> body;
    std::vector<AvtBox> hit;     // the game uses at most one
    std::vector<AvtPart> parts;
};

struct AvtAnimFrame {
    int frame = 0;               // frame id 0..255
    int mirror = 0;              // non-zero mirrors the frame
    int dx = 0, dy = 0;          // kind 2: offset of the body from its position
    int fx = 0;                  // kinds 1, 2: bits 5-7 blend, 3-4 alpha, 0-2 gamma + 3
};

struct AvtAnim {
    int present = 0;             // 0: the number is unused (written as an empty record)
    int kind = AVT_KIND_PLAIN;   // AVT_KIND_*
    int next = 0;                // next animation, -128..127
    std::vector<AvtAnimFrame> frames;
};

struct AvtSkill {
    uint8_t data[AVT_SKILL_SIZE];
};

struct AvtMotion {
    std::vector<AvtFrame> frames;
    std::vector<AvtAnim> anims;  // index = animation number
    std::vector<AvtSkill> skills;
};

// ------------------------------------------------------------------ skill records
AvtSkill MakeEmptySkill();
// Stores `value` little-endian in `size` bytes (1, 2 or 4) at `offset`; 1 ok.
int  SetSkillField(AvtSkill* skill, int offset, int size, long value);

// ------------------------------------------------------------------ entries
int  EncodeAvtFrames(const std::vector<AvtFrame>& frames, Bytes* out);  // entry 0; 1 ok
int  EncodeAvtAnims(const std::vector<AvtAnim>& anims, Bytes* out);     // entry 1; 1 ok
void EncodeAvtSkills(const std::vector<AvtSkill>& skills, Bytes* out);  // entry 4
// The whole motion set with its image directory; 1 ok, 0 when a value is out of
// range, a group holds more than 16 images, a table outgrows its 16-bit offsets
// or a part names a missing image.
int  MakeAvtMotFile(const AvtMotion& motion, const std::vector<std::vector<ImageDesc>>& groups,
                    Bytes* out);

#endif
