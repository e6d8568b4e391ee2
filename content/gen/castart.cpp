// castart.cpp - the cast's argument, palettes and shared shapes.
#include "gen/castart.h"

#include <math.h>

#include "gen/paint.h"

// Turns the argument string of a part drawing into a Look, finds the colours that go with it, and
// paints shapes in them. ParseLook splits the string, Word picks the alternative that fits the
// skin's rank, and PaletteOf looks the skin up in a constant table, deepening the tones when "far"
// is among the words. The shape helpers take plain coordinates and colours and keep no state of
// their own, so what links one call to the next is the cairo context, above all its current path.
int Look::Has(const char* word) const {
    for (const std::string& w : words)
        if (w == word) return 1;
    return 0;
}

// The column in which the skin is found is the rank, so "venom" gives 1 and "thorn" gives 2. Only
// the skin is looked at: a colouring named among the words does not count, and an empty or unknown
// skin ranks 0.
int Look::Rank() const {
    static const char* const kRanks[][3] = {
        {"bone", "ash", "rot"},     {"basic", "elite", "hero"}, {"poison", "ice", "fire"},
        {"wood", "banded", "steel"}, {"grey", "dusk", "thorn"}, {"blast", "venom", "flame"},
    };
    for (const auto& r : kRanks)
        for (int i = 0; i < 3; i++)
            if (skin == r[i]) return i;
    return 0;
}

// Steps over one slash per rank and cuts at the next one. A word without slashes is thus the same
// for each rank, and an index past the end gives an empty string instead of failing.
std::string Look::Word(size_t i) const {
    if (i >= words.size()) return "";
    const std::string& w = words[i];
    int rank = Rank();
    size_t start = 0;
    for (int k = 0; k < rank; k++) {
        size_t slash = w.find('/', start);
        // With fewer alternatives than the rank asks for, the last one stands: "a/b" at rank 2
        // moves to b, finds no further slash and gives "b".
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    size_t end = w.find('/', start);
    return w.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

Look ParseLook(const std::string& arg) {
    Look l;
    // The first bar divides the argument. Without one, substr(0, npos) takes the whole string as
    // words and the skin stays empty, which PaletteOf treats as a cue to search the words.
    size_t bar = arg.find('|');
    std::string words = arg.substr(0, bar);
    if (bar != std::string::npos) l.skin = arg.substr(bar + 1);
    size_t start = 0;
    // The test is <= so that a start just past a trailing comma is still valid: "a," comes round
    // with start 2 and size 2, reads an empty word, and leaves through the break.
    while (start <= words.size()) {
        size_t comma = words.find(',', start);
        std::string w = words.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // Empty words are dropped, so the indexes that Word takes count the words kept: in "a,,b"
        // word 1 is "b".
        if (!w.empty()) l.words.push_back(w);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return l;
}

namespace {

struct NamedPalette {
    // The name that Look::skin, or a variant word, is compared with. PaletteOf takes the last row
    // that matches, so a name given twice would hide the earlier row.
    const char* name;
    Palette p;
};

// bone / metal / cloth / trim / accent, each lit, base, shade; eye glow.
const NamedPalette kPalettes[] = {
    // ---- the player's side: skin tones for "bone", bronze trim, red cloth.
    {"basic", {0xF0C39A, 0xE9B48C, 0xB97B58, 0xF2CF83, 0xCB8B3E, 0x8F5A26, 0xF4ECD8, 0xD9CBA6, 0xA8967A,
               0x8A5632, 0x6B3A22, 0x4A2616, 0xD8473A, 0xAE2621, 0x731618, 0}},
    {"elite", {0xF0C39A, 0xE9B48C, 0xB97B58, 0xFFE29A, 0xD9A040, 0x94641E, 0xD8473A, 0xAE2621, 0x731618,
               0xFFF1A8, 0xF4C542, 0xB8862A, 0xFFF1A8, 0xF4C542, 0xB8862A, 0}},
    {"hero", {0xF0C39A, 0xE9B48C, 0xB97B58, 0xF2CF83, 0xCB8B3E, 0x8F5A26, 0xD8473A, 0xAE2621, 0x731618,
              0xFFF1A8, 0xF4C542, 0xB8862A, 0xF8ECCB, 0xE2C68C, 0xA88C5A, 0}},
    // ---- skeletons: bone, ash, rot.
    {"bone", {0xF4EEDA, 0xE6DDC3, 0xB3A787, 0xBAB2A6, 0x8E867A, 0x5E5850, 0x8C8580, 0x77726E, 0x4E4A48,
              0x8A6A4A, 0x6B4E34, 0x4A3422, 0xB8342C, 0x8E2420, 0x5A1614, 0}},
    {"ash", {0xDCD6C4, 0xC8C0A8, 0x918872, 0xD6DCE0, 0xA9B3BA, 0x6C7780, 0x6E6862, 0x5C5650, 0x3C3834,
             0x9AA2A8, 0x747C84, 0x4C5258, 0x5A7AB0, 0x3E5A8A, 0x283C60, 0xF06A3A}},
    {"rot", {0xD6DCB2, 0xC2C994, 0x8C9660, 0x6A6A78, 0x4A4A56, 0x2E2E38, 0x5C6A3A, 0x44522A, 0x2C361A,
             0x7A8A44, 0x5E6C30, 0x3C4620, 0xB8E060, 0x8DB43A, 0x587A22, 0x9EF040}},
    // ---- shamans and bombers: an element each.
    {"poison", {0xE6E2C6, 0xD2CCAA, 0x9C9676, 0x8A8A6A, 0x6A6A4E, 0x484832, 0x7E9A3C, 0x5E7A26, 0x3C5218,
                0x9A7A4A, 0x74583A, 0x4E3A26, 0xD8F58A, 0x8DC23A, 0x4F7A22, 0xB8F060}},
    {"ice", {0xEEF2F0, 0xDCE2DE, 0xA2ACA8, 0xDCEEF6, 0xA8C8DA, 0x6890A8, 0x5A86B8, 0x3E6A9E, 0x284870,
             0xB8C8D8, 0x8898B0, 0x5A6A84, 0xEAFBFF, 0x9EDCF5, 0x5AA2D0, 0x9EE8FF}},
    {"fire", {0xF2E6D0, 0xE2D2B4, 0xAC9878, 0x9A6A4A, 0x7A4A30, 0x50301E, 0xC0482C, 0x9A3420, 0x682012,
              0xD0A050, 0xA87834, 0x74501E, 0xFFF3B0, 0xFFA43A, 0xD8482A, 0xFFB040}},
    // ---- bombers: blast (black powder), venom, flame.
    {"blast", {0xF4EEDA, 0xE6DDC3, 0xB3A787, 0xBAB2A6, 0x8E867A, 0x5E5850, 0xE8E0CC, 0xD0C6AC, 0xA89C80,
               0x8A6A4A, 0x6B4E34, 0x4A3422, 0xFFD27A, 0xFFA43A, 0xD8482A, 0xF06A3A}},
    {"venom", {0xE0E2C0, 0xCACCA4, 0x949670, 0x8A8A6A, 0x6A6A4E, 0x484832, 0xC8D0A0, 0xA8B07E, 0x7E8458,
               0x7A6A44, 0x5E5030, 0x3E3420, 0xD8F58A, 0x8DC23A, 0x4F7A22, 0xB8F060}},
    {"flame", {0xF2E6D0, 0xE2D2B4, 0xAC9878, 0x9A6A4A, 0x7A4A30, 0x50301E, 0xE8D4B4, 0xCCB08C, 0x9A7E5E,
               0xD0A050, 0xA87834, 0x74501E, 0xE8703A, 0xC0482C, 0x7A2614, 0xFFB040}},
    // ---- barricades: wood, banded, steel (bone = wood, metal = bands and plates).
    {"wood", {0xC8925A, 0xA8743E, 0x6E4A24, 0x9A9EA2, 0x7A7E84, 0x50545A, 0x8E6034, 0x6E4826, 0x4A2E16,
              0xB8844E, 0x8E6034, 0x5E3C1E, 0xC8925A, 0xA8743E, 0x6E4A24, 0}},
    {"banded", {0xBC8A56, 0x9C6C3A, 0x664422, 0xD6DCE0, 0xA9B3BA, 0x6C7780, 0x8E6034, 0x6E4826, 0x4A2E16,
                0xB8844E, 0x8E6034, 0x5E3C1E, 0xD6DCE0, 0xA9B3BA, 0x6C7780, 0}},
    {"steel", {0xC4CCD2, 0x9AA4AC, 0x5E6870, 0xE4E8EA, 0xA9B3BA, 0x6C7780, 0x6A6E74, 0x50545A, 0x34383E,
               0x8A9096, 0x6A7076, 0x44484E, 0xE4E8EA, 0xB8C0C6, 0x7A848C, 0}},
    // ---- wolves: grey, ash, thorn (bone = fur, metal = claws and teeth).
    {"grey", {0xA8A29A, 0x8A847C, 0x5C5852, 0xF4EEDA, 0xE6DDC3, 0xB3A787, 0x6E6860, 0x565048, 0x3A3632,
              0x4A4440, 0x36322E, 0x221E1C, 0xC83A2C, 0x8E2420, 0x5A1614, 0xF0C040}},
    {"dusk", {0x8A7A6E, 0x6E6056, 0x483E38, 0xF4EEDA, 0xE6DDC3, 0xB3A787, 0x5A4E46, 0x463C36, 0x2C2622,
              0x3E3430, 0x2C2422, 0x1C1614, 0xC83A2C, 0x8E2420, 0x5A1614, 0xF06A3A}},
    {"thorn", {0x7E8A64, 0x626E4A, 0x3E4830, 0xF4EEDA, 0xE6DDC3, 0xB3A787, 0x4E5A38, 0x3C4828, 0x26301A,
               0x3A3E2E, 0x2A2E20, 0x1A1E14, 0xD8F58A, 0x8DC23A, 0x4F7A22, 0x9EF040}},
};

}  // namespace

Palette PaletteOf(const Look& look) {
    std::string name = look.skin;
    // A skin outranks the words: they are searched only when the skin is empty. If several words
    // name palettes, the one latest in the table wins, whatever their order in the argument.
    if (name.empty() && !look.words.empty()) {
        // A figure of one colouring names its palette among the words.
        for (const NamedPalette& n : kPalettes)
            if (look.Has(n.name)) name = n.name;
    }
    // The first row, "basic", is the fallback for a name the table does not hold, so p is valid in
    // each case.
    const Palette* p = &kPalettes[0].p;
    for (const NamedPalette& n : kPalettes)
        if (name == n.name) p = &n.p;
    return look.Far() ? Deeper(*p, 0.76) : *p;
}

Palette Deeper(const Palette& p, double f) {
    Palette d = p;
    // Lists the fifteen body tones by hand and leaves out eye: a far figure's glow keeps its full
    // colour, and an eye of 0 still means none. A tone added to Palette has to be added here too,
    // or far limbs would keep it undarkened.
    uint32_t* c[] = {&d.boneHi, &d.bone, &d.boneShade, &d.metalHi, &d.metal, &d.metalShade,
                     &d.clothHi, &d.cloth, &d.clothShade, &d.trimHi, &d.trim, &d.trimShade,
                     &d.accentHi, &d.accent, &d.accentShade};
    for (uint32_t* v : c) *v = ShadeRgb(*v, f);
    return d;
}

void PathEllipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // The scaling applies only while the unit circle is laid down. Restoring before the caller
    // paints keeps a later stroke's width even, and the path survives because cairo does not save
    // it with the state. Neither radius may be 0, since cairo rejects a matrix that can't be
    // inverted.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void Dot(cairo_t* cr, double x, double y, double r, uint32_t rgb) {
    // This starts a new piece without clearing the path, so anything the caller left pending is
    // filled along with the dot. Begin with an empty path.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    SetRgb(cr, rgb);
    cairo_fill(cr);
}

void Line(cairo_t* cr, double x0, double y0, double x1, double y1, uint32_t rgb, double w) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    StrokeLine(cr, rgb, w);
}

void GlowEye(cairo_t* cr, double x, double y, double r, uint32_t rgb) {
    // The halo goes down first so that the core lies on top of it; for r = 2 it reaches 5.2. An
    // rgb of 0 is not treated as "no eye" here, so the caller tests the palette's eye first.
    PaintGlow(cr, x, y, r * 2.6, rgb, 0.8);
    Dot(cr, x, y, r, MixRgb(rgb, WHITE, 0.5));
}

void PaintBone(cairo_t* cr, double x0, double y0, double x1, double y1, double w, double knob,
               const Palette& p) {
    double dx = x1 - x0, dy = y1 - y0, len = sqrt(dx * dx + dy * dy);
    // The divisions by len below need a real length, so a bone whose ends coincide draws nothing.
    if (len <= 0) return;
    // The normal is scaled to half the width: a bone from (0, 0) to (10, 0) with w = 4 gets n =
    // (0, 2), which puts the shaft's corners at y = 2 and y = -2.
    double nx = -dy / len * w / 2, ny = dx / len * w / 2;
    // Outline first (shaft and knobs together), then the fills.
    cairo_new_path(cr);
    cairo_move_to(cr, x0 + nx, y0 + ny);
    cairo_line_to(cr, x1 + nx, y1 + ny);
    cairo_line_to(cr, x1 - nx, y1 - ny);
    cairo_line_to(cr, x0 - nx, y0 - ny);
    cairo_close_path(cr);
    double ux = dx / len, uy = dy / len;
    for (int end = 0; end < 2; end++) {
        double cx = end ? x1 : x0, cy = end ? y1 : y0;
        double s = end ? -1 : 1;  // the knob sits a little inside the end
        // Two circles side by side form each end. With that same bone and knob = 3, they are
        // centred at x = 0.9 and y = 1.1 or -1.1, and at x = 9.1 on the far end.
        for (int side = -1; side <= 1; side += 2) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx + s * ux * knob * 0.3 + side * nx * 0.55, cy + s * uy * knob * 0.3 + side * ny * 0.55,
                      knob, 0, 2 * M_PI);
        }
    }
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    PaintPart(cr, 0.8, p.bone, p.boneShade, x0 - nx, y0 - ny, x1 - nx, y1 - ny);
    // A lit stripe along the shaft.
    Line(cr, x0 + ux * knob + nx * 0.3, y0 + uy * knob + ny * 0.3, x1 - ux * knob + nx * 0.3,
         y1 - uy * knob + ny * 0.3, p.boneHi, w * 0.28);
}
