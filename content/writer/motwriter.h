// motwriter.h - writes MotFile sprite sheets, the layout src/resources/motfile.h
// reads: a MixFile of five entries (0 motion frames, 1 motion sequences, 2 the
// image directory, 3 an information block, 4 a table of fixed-size records). The
// directory is a MixFile of groups, each group a MixFile of image descriptions.
// The sheet's texture is the file of the same name ending in "png".
#ifndef HALVORAN_CONTENT_MOTWRITER_H
#define HALVORAN_CONTENT_MOTWRITER_H

#include <vector>

#include "writer/mixwriter.h"

enum {
    MOT_WRITE_ENTRIES = 5,
    MOT_ENTRY_FRAMES = 0, MOT_ENTRY_SEQUENCES = 1, MOT_ENTRY_IMAGES = 2,
    MOT_ENTRY_INFO = 3, MOT_ENTRY_TABLE = 4,
    IMAGE_FORM_SHORT = 0,        // 9 or less: w, h and pivot only
    IMAGE_FORM_LONG = 10,        // 10 or more: with the rectangle's x, y
    IMAGE_LONG_SIZE = 11, IMAGE_SHORT_SIZE = 7,
};

// One image description: a texture rectangle and its pivot, in texture pixels
// from the rectangle's top-left corner. `present` 0 marks an empty slot of a
// group, written as a zero-length entry (the reader leaves that image empty).
struct ImageDesc {
    int present;
    int form;                    // IMAGE_FORM_SHORT or IMAGE_FORM_LONG (any -128..127)
    int x, y;                    // 0..65535 (long form only)
    int w, h;                    // 0..255
    int pivotX, pivotY;          // -128..127
};

// ------------------------------------------------------------------ encoding
ImageDesc MakeImageDesc(int x, int y, int w, int h, int pivotX, int pivotY);  // long form
int  EncodeImageDesc(const ImageDesc& d, Bytes* out);   // 1 ok, 0 when a field is out of range
// A group: one description per image index. Groups with no images are written as
// zero-length entries of the directory.
int  MakeImageGroup(const std::vector<ImageDesc>& images, Bytes* out);
int  MakeImageDirectory(const std::vector<std::vector<ImageDesc>>& groups, Bytes* out);
// The whole MotFile from its five entries (missing ones as empty Bytes).
int  MakeMotFile(const Bytes entries[MOT_WRITE_ENTRIES], Bytes* out);
// A MotFile holding only an image directory.
int  MakeImageMotFile(const std::vector<std::vector<ImageDesc>>& groups, Bytes* out);
// A MotFile holding an image directory and, in entry 4, a table of fixed-size
// records (the hero table of "play.mot", the enemy table of "menu.mot").
int  MakeImageTableMotFile(const std::vector<std::vector<ImageDesc>>& groups, const Bytes& table,
                           Bytes* out);

#endif
