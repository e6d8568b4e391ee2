// lineup.cpp - preview sheets of the cast for the art department: every kind of
// the hero and enemy tables standing, walking, striking, staggered and dying, side
// by side (`--lineup`), or every frame of one motion set (`--frames`); the kinds'
// portraits the icon drawings use; and the previews of the world map and the menu
// icons (`--worldmap`, `--icons`). Frames are painted from the set's own texture
// the way the game paints them: each part's picture with its pivot on the part's
// place, its quarter turns and flips, its additive blend, and a kind's skin offset
// on image indices 0..15.
#include <math.h>
#include <stdio.h>

#include <algorithm>
#include <map>

#include "gen/draws.h"
#include "gen/gen.h"
#include "progression/worldmap.h"
#include "writer/sheet.h"

namespace {

// Paints stored animation frames into grids and writes them as PNG sheets. Both entry points ask a
// Painter for a motion number's sheet and painted texture, pick frame numbers from its animations,
// and let PaintFrame assemble each frame's parts over a Cell background. A frame number of -1
// passes through as an empty cell. SCALE and the cell sizes are shared: WriteFrameSheet overwrites
// them and leaves them so, which is why a lineup must be written before a frame sheet in one run
// to get the sizes given here.
double SCALE = 1.5;
int CELL_W = 96, CELL_H = 118;
const int LABEL_W = 150, HEAD_H = 20;

struct PaintedSet {
    // Points into content->sheets, so that vector must not grow or move while a Painter lives.
    SheetDef* sheet;
    cairo_surface_t* texture;
    std::vector<SheetPic> pics;
    std::map<std::pair<int, int>, int> byImage;  // (group, index) -> picture
};

struct Painter {
    ContentDef* content;
    std::map<std::string, PaintedSet> sets;  // by file name
    ~Painter() {
        for (auto& s : sets) cairo_surface_destroy(s.second.texture);
    }
    PaintedSet* Load(SheetDef& s) {
        auto it = sets.find(s.mot);
        if (it != sets.end()) return &it->second;
        PaintedSet p = PaintedSet();
        p.sheet = &s;
        p.texture = PaintSheet(&s, &p.pics);
        if (!p.texture) return nullptr;
        for (size_t i = 0; i < s.pictures.size(); i++)
            p.byImage[std::make_pair(s.pictures[i].group, s.pictures[i].index)] = (int)i;
        return &(sets[s.mot] = p);
    }
    PaintedSet* Get(int motion) {  // a figure by its motion number
        for (SheetDef& s : content->sheets)
            if (s.kind == "figure" && s.motionNumber == motion) return Load(s);
        return nullptr;
    }
    PaintedSet* Get(const char* mot) {  // a sheet by its file name
        for (SheetDef& s : content->sheets)
            if (s.kind == "sheet" && s.mot == mot) return Load(s);
        return nullptr;
    }
};

const AvtAnim* AnimOf(const SheetDef& s, int a) {
    if (a < 0 || a >= (int)s.motion.anims.size() || !s.motion.anims[a].present) return nullptr;
    return &s.motion.anims[a];
}

// One frame at (x, y) (the feet), as DrawAvtFrame paints it, unmirrored.
void PaintFrame(cairo_t* cr, PaintedSet* set, int frame, double x, double y, int skin, double scale) {
    const SheetDef& s = *set->sheet;
    if (frame < 0 || frame >= (int)s.motion.frames.size()) return;
    static const double kTurn[4] = {0, 270, 180, 90};  // clockwise degrees per quarter-turn code
    for (const AvtPart& p : s.motion.frames[frame].parts) {
        // The skin shifts only indices up to 15, and only for motion numbers from 11000: index 3
        // with skin 16 looks up picture 19, while index 20 stays 20.
        int index = p.index + (s.motionNumber > 10999 && p.index <= 15 ? skin : 0);
        auto it = set->byImage.find(std::make_pair(p.group, index));
        if (it == set->byImage.end()) continue;
        const PictureDef& pic = s.pictures[it->second];
        const SheetPic& at = set->pics[it->second];
        // The low two bits are the quarter-turn code and the bits above them the flip: transform 6
        // gives q = 2 (180 degrees) and flip = 1 (left-right).
        int flip = p.transform >> 2, q = p.transform & 3;
        cairo_save(cr);
        // Cairo applies the last transform first: a point is flipped, turned, scaled and then
        // moved, so turns and flips happen about the pivot, which lies at the origin.
        cairo_translate(cr, x + p.x * scale, y + p.y * scale);
        cairo_scale(cr, scale, scale);
        cairo_rotate(cr, kTurn[q] * M_PI / 180);
        cairo_scale(cr, flip == 1 || flip == 3 ? -1 : 1, flip == 2 || flip == 3 ? -1 : 1);
        // Shifts the whole texture so that the picture's top-left corner, at (at.x, at.y), lands
        // on (-pivotX, -pivotY).
        cairo_set_source_surface(cr, set->texture, -at.x - pic.pivotX, -at.y - pic.pivotY);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
        // Clipping to the picture's own rectangle keeps its neighbours on the texture out of the
        // paint.
        cairo_rectangle(cr, -pic.pivotX, -pic.pivotY, pic.w, pic.h);
        if (p.effect >> 4) cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
        cairo_clip(cr);
        // The low two bits of effect fade the part in quarters: 0 paints at 1.0, 3 at 0.25.
        cairo_paint_with_alpha(cr, 1.0 - 0.25 * (p.effect & 3));
        cairo_restore(cr);
    }
}

void Label(cairo_t* cr, double x, double y, double size, const std::string& text) {
    cairo_select_font_face(cr, "sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_set_source_rgb(cr, 0.92, 0.9, 0.85);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
}

// The cell background: a dusky floor band with the ground line and the body box.
void Cell(cairo_t* cr, double x, double y, double w, double h, int odd) {
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source_rgb(cr, odd ? 0.33 : 0.3, odd ? 0.36 : 0.33, odd ? 0.3 : 0.28);
    cairo_fill(cr);
    cairo_rectangle(cr, x, y + h - 16, w, 16);
    cairo_set_source_rgb(cr, 0.25, 0.27, 0.2);
    cairo_fill(cr);
}

struct Row {
    std::string title;
    int motion, skin, skill;
};

// The frame of animation a at time t (t < 0 counts from the end).
int FrameAt(const SheetDef& s, int a, int t) {
    const AvtAnim* an = AnimOf(s, a);
    if (!an || an->frames.empty()) return -1;
    int n = (int)an->frames.size();
    // With 8 frames, t = -1 becomes 7 and t = 10 wraps to 2; the second modulo keeps a t below -n
    // from giving a negative index.
    t = t < 0 ? n + t : t;
    return an->frames[(t % n + n) % n].frame;
}

int SkillField(const SheetDef& s, int n, int offset, int size) {
    if (n < 0 || n >= (int)s.motion.skills.size()) return 0;
    int v = 0;
    // Bytes are stored low first: 0x2C 0x01 reads as 300. A two-byte field is signed, so 0xFF 0xFF
    // reads as -1.
    for (int i = 0; i < size; i++) v |= s.motion.skills[n].data[offset + i] << (8 * i);
    return size == 2 ? (int16_t)v : v;
}

}  // namespace

// ==================================================================== portraits
// The icons of the kinds are painted from their motion sets: the standing pose at
// natural size into a scratch surface, cropped to head and shoulders (the whole
// figure when it is wider than tall), fitted into the icon's square.
static ContentDef* portraitCast = nullptr;

void SetPortraitCast(ContentDef* content) {
    portraitCast = content;
}

void PaintKindPortrait(cairo_t* cr, double x, double y, double side, const char* table, int kind) {
    static Painter painter{nullptr, {}};  // the cast's textures, painted once
    if (!portraitCast) return;
    if (painter.content != portraitCast) {
        for (auto& s : painter.sets) cairo_surface_destroy(s.second.texture);
        painter.sets.clear();
        painter.content = portraitCast;
    }
    const TableRow* row = nullptr;
    const TableDef* def = nullptr;
    for (const TableDef& t : portraitCast->tables)
        for (const TableRow& r : t.rows)
            if (t.kind == table && r.kind == kind) row = &r, def = &t;
    if (!row) return;
    PaintedSet* set = painter.Get(TableValue(*def, *row, "motion"));
    if (!set) return;
    const int S = 320, FOOT_X = 160, FOOT_Y = 280;
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, S, S);
    cairo_t* sc = cairo_create(scratch);
    PaintFrame(sc, set, FrameAt(*set->sheet, 0, 0), FOOT_X, FOOT_Y, TableValue(*def, *row, "skin"), 1.0);
    cairo_destroy(sc);
    cairo_surface_flush(scratch);
    const uint8_t* px = cairo_image_surface_get_data(scratch);
    int stride = cairo_image_surface_get_stride(scratch), x0 = S, y0 = S, x1 = -1, y1 = -1;
    for (int py = 0; py < S; py++)
        for (int pxi = 0; pxi < S; pxi++)
            if (px[py * stride + 4 * pxi + 3] > 40) {
                x0 = std::min(x0, pxi), x1 = std::max(x1, pxi);
                y0 = std::min(y0, py), y1 = std::max(y1, py);
            }
    if (x1 >= 0) {
        double bw = x1 - x0 + 1, bh = y1 - y0 + 1, crop, left, top;
        if (bw >= bh * 0.8) {  // beasts and barricades: the whole figure
            crop = fmax(bw, bh) * 1.04;
            left = (x0 + x1) / 2.0 - crop / 2;
            top = y0 - (crop - bh) / 2;
        } else {
            // The head: the highest body pixel near the feet's column (weapons held
            // up or out are passed by), then head and shoulders below it.
            int head = FOOT_Y;
            for (int py = 0; py < S && head == FOOT_Y; py++)
                for (int pxi = FOOT_X - 12; pxi <= FOOT_X + 12; pxi++)
                    if (px[py * stride + 4 * pxi + 3] > 40) head = py;
            crop = fmax((FOOT_Y - head) * 0.62, 24);
            double sum = 0, n = 0;
            for (int py = head; py < head + crop * 0.5 && py < S; py++)
                for (int pxi = FOOT_X - 30; pxi <= FOOT_X + 30; pxi++)
                    if (px[py * stride + 4 * pxi + 3] > 40) sum += pxi, n++;
            left = (n > 0 ? sum / n : FOOT_X) - crop / 2;
            top = head - crop * 0.08;
        }
        double f = side / crop;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, f, f);
        cairo_set_source_surface(cr, scratch, -left, -top);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    cairo_surface_destroy(scratch);
}

int WriteLineup(ContentDef* content, const std::string& png) {
    std::vector<Row> rows;
    for (const TableDef& t : content->tables) {
        for (const TableRow& r : t.rows) {
            char title[160];
            snprintf(title, sizeof title, "%s %d  %s", t.kind == "heroes" ? "hero" : "enemy", r.kind,
                     t.kind == "heroes" ? r.key.c_str() : r.what.substr(0, 22).c_str());
            rows.push_back(Row{title, TableValue(t, r, "motion"), TableValue(t, r, "skin"), TableValue(t, r, "skill")});
        }
    }
    const char* heads[] = {"stand", "engaged", "walk", "strike", "strike hit", "magic", "staggered", "falling",
                           "dying", "victory"};
    const int columns = 10, perPage = 13;
    Painter painter{content, {}};
    // Pages of 13 kinds: the file itself, then <name>_2.png, <name>_3.png ...
    std::string base = png.size() > 4 ? png.substr(0, png.size() - 4) : png;
    for (size_t first = 0, page = 1; first < rows.size(); first += perPage, page++) {
        size_t n = std::min(rows.size() - first, (size_t)perPage);
        int W = LABEL_W + columns * CELL_W, H = HEAD_H + (int)n * CELL_H;
        cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
        cairo_t* cr = cairo_create(out);
        cairo_set_source_rgb(cr, 0.16, 0.15, 0.14);
        cairo_paint(cr);
        for (int c = 0; c < columns; c++) Label(cr, LABEL_W + c * CELL_W + 6, 14, 11, heads[c]);
        for (size_t i = 0; i < n; i++) {
            const Row& r = rows[first + i];
            double y0 = HEAD_H + i * CELL_H;
            Label(cr, 6, y0 + CELL_H / 2, 11, r.title);
            PaintedSet* set = painter.Get(r.motion);
            if (!set) continue;
            const SheetDef& s = *set->sheet;
            // Kinds without a skill strike with animation 27; the others take the number from
            // bytes 32 and 33 of their skill record.
            int anim = r.skill >= 0 ? SkillField(s, r.skill, 32, 2) : 27;
            const AvtAnim* strike = AnimOf(s, anim);
            // 0 doubles as "no documented hit", and the strike hit column then shows the middle
            // frame: index 6 of 12.
            int hitAt = 0;
            for (const AnimDoc& d : s.anims)
                if (d.number == anim && !d.hitAt.empty()) hitAt = d.hitAt[0];
            int magicType = r.skill >= 0 ? s.motion.skills[r.skill].data[77] : 0;
            int magicAnim = r.skill >= 0 ? s.motion.skills[r.skill].data[78] : 0;
            int strikeAt = strike ? (int)strike->frames.size() / 2 : 0;
            // Same order as heads. A kind whose strike animation is absent gets two empty cells,
            // one whose magicType is 0 an empty magic cell.
            int frames[columns] = {FrameAt(s, 0, 0), FrameAt(s, 1, 0), FrameAt(s, 3, 2),
                                   strike ? FrameAt(s, anim, 1) : -1,
                                   strike ? FrameAt(s, anim, hitAt ? hitAt : strikeAt) : -1,
                                   magicType ? FrameAt(s, magicAnim, 0) : -1, FrameAt(s, 6, 0), FrameAt(s, 9, 1),
                                   FrameAt(s, 10, -1), FrameAt(s, 24, 3)};
            for (int c = 0; c < columns; c++) {
                double x0 = LABEL_W + c * CELL_W;
                Cell(cr, x0, y0, CELL_W, CELL_H - 2, (int)(i + c) % 2);
                // The game draws magic without the kind's skin.
                PaintFrame(cr, set, frames[c], x0 + CELL_W / 2, y0 + CELL_H - 12, c == 5 ? 0 : r.skin, SCALE);
            }
        }
        cairo_destroy(cr);
        std::string name = page == 1 ? png : base + "_" + std::to_string(page) + ".png";
        int ok = WriteSheetPng(out, name);
        cairo_surface_destroy(out);
        if (!ok) return 0;
    }
    return 1;
}

int WriteFrameSheet(ContentDef* content, int motion, int skin, double scale, int only, const std::string& png) {
    SCALE = scale;
    CELL_W = (int)(64 * scale);
    CELL_H = (int)(78 * scale);
    Painter painter{content, {}};
    PaintedSet* set = painter.Get(motion);
    if (!set) {
        fprintf(stderr, "halvoran_gen: no figure has motion number %d\n", motion);
        return 0;
    }
    const SheetDef& s = *set->sheet;
    int longest = 1;
    for (const AnimDoc& a : s.anims)
        if (only < 0 || a.number == only) longest = std::max(longest, a.frames);
    // Longer animations show just their first 24 frames.
    longest = std::min(longest, 24);
    int W = LABEL_W + longest * CELL_W, H = HEAD_H + (int)s.anims.size() * CELL_H;
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
    cairo_t* cr = cairo_create(out);
    cairo_set_source_rgb(cr, 0.16, 0.15, 0.14);
    cairo_paint(cr);
    char buf[96];
    snprintf(buf, sizeof buf, "avt_%d.mot, skin %d", motion, skin);
    Label(cr, 6, 14, 12, buf);
    std::vector<AnimDoc> anims;
    for (const AnimDoc& d : s.anims)
        if (only < 0 || d.number == only) anims.push_back(d);
    H = HEAD_H + (int)anims.size() * CELL_H;
    cairo_destroy(cr);
    cairo_surface_destroy(out);
    out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
    cr = cairo_create(out);
    cairo_set_source_rgb(cr, 0.16, 0.15, 0.14);
    cairo_paint(cr);
    Label(cr, 6, 14, 12, buf);
    for (size_t i = 0; i < anims.size(); i++) {
        const AnimDoc& d = anims[i];
        double y0 = HEAD_H + i * CELL_H;
        snprintf(buf, sizeof buf, "%d %s (%d)", d.number, d.name.c_str(), d.frames);
        Label(cr, 6, y0 + CELL_H / 2, 11, buf);
        const AvtAnim* a = AnimOf(s, d.number);
        for (int t = 0; t < longest && t < (int)a->frames.size(); t++) {
            double x0 = LABEL_W + t * CELL_W;
            int hit = 0;
            // A hit frame gets a red bar along the top of its cell; an animation may have several.
            for (int h : d.hitAt) hit |= h == t;
            Cell(cr, x0, y0, CELL_W, CELL_H - 2, t % 2);
            if (hit) {
                cairo_rectangle(cr, x0, y0, CELL_W, 3);
                cairo_set_source_rgb(cr, 0.9, 0.3, 0.2);
                cairo_fill(cr);
            }
            // The frame's own offset moves the feet, in unscaled units. At scale 1.5 the resting
            // line is 12 pixels above the row's end, as in the lineup.
            double fx = x0 + CELL_W / 2 + a->frames[t].dx * SCALE, fy = y0 + CELL_H - 8 * SCALE + a->frames[t].dy * SCALE;
            cairo_save(cr);
            if (a->frames[t].mirror) {  // mirrored about the feet
                // Maps x to 2 * fx - x: with fx = 100, a point at 90 lands at 110 and the feet
                // stay put. The frame's dx is already in fx and is not mirrored.
                cairo_translate(cr, 2 * fx, 0);
                cairo_scale(cr, -1, 1);
            }
            PaintFrame(cr, set, a->frames[t].frame, fx, fy, skin, SCALE);
            cairo_restore(cr);
        }
    }
    cairo_destroy(cr);
    int ok = WriteSheetPng(out, png);
    cairo_surface_destroy(out);
    return ok;
}

// ==================================================================== previews
namespace {
// Picture (group, index) of a sheet with its pivot on (x, y), as the game draws it.
void PaintPicture(cairo_t* cr, PaintedSet* set, int group, int index, double x, double y, double scale,
                  double alpha = 1, int mirror = 0) {
    auto it = set->byImage.find(std::make_pair(group, index));
    if (it == set->byImage.end()) return;
    const PictureDef& pic = set->sheet->pictures[it->second];
    const SheetPic& at = set->pics[it->second];
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, mirror ? -scale : scale, scale);
    cairo_set_source_surface(cr, set->texture, -at.x - pic.pivotX, -at.y - pic.pivotY);
    cairo_rectangle(cr, -pic.pivotX, -pic.pivotY, pic.w, pic.h);
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

// Diagonal stripes over a box: what shows through the see-through panels of the preview.
void PaintStripes(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 0.55, 0.62, 0.78);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.8, 0.66, 0.42);
    for (double k = -h; k < w; k += 24) {
        cairo_move_to(cr, x + k, y + h);
        cairo_line_to(cr, x + k + h, y);
        cairo_line_to(cr, x + k + h + 10, y);
        cairo_line_to(cr, x + k + 10, y + h);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    cairo_restore(cr);
}

// The pieces of the skills, troops and shop pages, put together as the pages lay
// them out, at natural size from (x0, y0).
void PaintPagePieces(cairo_t* cr, PaintedSet* menu, double x0, double y0) {
    // the grid over the battlefield: sixteen skills, links, badges, marks
    PaintStripes(cr, x0, y0, 480, 230);
    PaintPicture(cr, menu, 0, 221, x0 + 6, y0 + 8, 1);
    for (int k = 0; k < 16; k++) {
        double ex = x0 + 6 + 12 + (k % 4) * 48, ey = y0 + 8 + 8 + (k / 4) * 49;
        PaintPicture(cr, menu, 1, k, ex + 20, ey + 20, 1, k >= 12 ? 0.6 : 1);
        PaintPicture(cr, menu, 0, 206, ex + 20, ey + 38, 1);
        if (k >= 4) PaintPicture(cr, menu, 0, k < 10 ? 203 : 202, ex + 20, ey - 4.5, 1);
        if (k >= 12) PaintPicture(cr, menu, 0, 133, ex + 20, ey + 20, 1);
        if (k == 5) PaintPicture(cr, menu, 0, 205, ex + 20, ey + 20, 1);
    }
    // the info panel beside it, its buy button and the other buttons
    PaintPicture(cr, menu, 0, 220, x0 + 232, y0 + 2, 1);
    PaintPicture(cr, menu, 0, 144, x0 + 244, y0 + 16, 1);
    PaintPicture(cr, menu, 0, 160, x0 + 244, y0 + 32, 1);
    PaintPicture(cr, menu, 0, 74, x0 + 244, y0 + 48, 1);
    PaintPicture(cr, menu, 0, 209, x0 + 420, y0 + 6, 1);
    double by = y0 + 240;
    for (int b = 0; b < 3; b++) {
        double bx = x0 + 6 + 110 * b;
        PaintPicture(cr, menu, 0, b == 2 ? 62 : 47, bx, by, 1);
        if (b < 2) PaintPicture(cr, menu, 0, 60 + b, bx + 49.5, by + 18, 1);
        if (b == 0) PaintPicture(cr, menu, 0, 67, bx + 40, by + 38, 0.7);
        if (b == 1) PaintPicture(cr, menu, 0, 133, bx + 49.5, by + 38, 1);
    }
    PaintPicture(cr, menu, 0, 222, x0 + 340, by + 6, 1);
    // troop icons: hired, unhired with the purchase mark, a slot with the remove mark
    PaintPicture(cr, menu, 2, 0, x0 + 406, by + 26, 1);
    PaintPicture(cr, menu, 2, 1, x0 + 452, by + 26, 1, 0.5);
    PaintPicture(cr, menu, 0, 132, x0 + 452, by + 26, 1);
    double sy = by + 64;
    PaintPicture(cr, menu, 0, 240, x0 + 6, sy, 1);
    PaintPicture(cr, menu, 0, 214, x0 + 6, sy, 1);
    PaintPicture(cr, menu, 0, 240, x0 + 52, sy, 1);
    PaintPicture(cr, menu, 2, 2, x0 + 72, sy + 20, 1);
    PaintPicture(cr, menu, 0, 207, x0 + 52 + 36, sy + 4, 1);
    // the shop's tabs and two list cards, the second selected
    double tx = x0 + 520;
    for (int t = 0; t < 3; t++) PaintPicture(cr, menu, 0, 211, tx + 52 * t, y0, 1);
    for (int c = 0; c < 2; c++) {
        double cx = tx + 110 * c, cy = y0 + 34;
        PaintPicture(cr, menu, 0, c ? 213 : 212, cx, cy, 1);
        PaintPicture(cr, menu, 0, c ? 184 : 10, cx + 50, cy + 66, 1);
        PaintPicture(cr, menu, 0, 67, cx + 26, cy + 158, 0.5);
    }
    // the small ones at three times their size
    const int small[] = {60, 61, 132, 133, 144, 160, 202, 203, 205, 206, 207, 214};
    for (int i = 0; i < 12; i++) {
        double cx = tx + 250 + (i % 3) * 96, cy = y0 + 40 + (i / 3) * 86;
        int topLeft = i == 4 || i == 5 || i == 11;
        const double sc = i == 8 || i == 11 ? 1.5 : 3;
        double dx = topLeft ? -(i == 11 ? 30 : 18) : 0;
        PaintPicture(cr, menu, 0, small[i], cx + dx, cy + dx, sc);
        Label(cr, cx - 40, cy + 42, 10, std::to_string(small[i]));
    }
}

}  // namespace

int WriteWorldPreview(ContentDef* content, const std::string& png) {
    Painter sheets{content, {}};
    PaintedSet *world = sheets.Get("worldmap_00.mot"), *menu = sheets.Get("menu.mot"), *play = sheets.Get("play.mot");
    if (!world || !menu || !play) return 0;
    const int W = 1020, H = 320;
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
    cairo_t* cr = cairo_create(out);
    for (int i = 0; i < 8; i++) PaintPicture(cr, world, 0, i, 255 * (i / 2), 160 * (i % 2), 1);
    // A game in progress: stages 1..9 cleared, stage 10 open and selected, the rest
    // locked; the markers of champion and attack battles shown on every fifth and
    // seventh stage.
    const int selected = 10;
    PaintPicture(cr, play, 2, 128, 126, 79 + 17, 1);
    PaintPicture(cr, play, 2, 127, 126, 79 + 17, 1);
    for (int n = 0; n < WORLDMAP_SPOTS; n++) {
        double x = WorldMapSpot[n].x, y = WorldMapSpot[n].y;
        int stage = n + 1, type = stage == 31 ? 3 : stage % 5 == 0 ? 1 : stage % 7 == 0 ? 2 : 0;
        PaintPicture(cr, menu, 0, 13, x, y, 1);
        if (stage == selected) PaintPicture(cr, menu, 0, 156, x, y, 1, 0.75);
        if (stage < selected) {
            PaintPicture(cr, menu, 0, 152 + type, x, y, 1);
        } else {
            if (stage > selected) PaintPicture(cr, menu, 0, 16, x, y, 1);
            if (type == 1) PaintPicture(cr, menu, 0, 2, x, y, 1);
            if (type == 2) PaintPicture(cr, menu, 0, 3, x, y, 1);
            if (stage == selected) PaintPicture(cr, menu, 0, 14, x, y + (type == 1 ? -25 : type == 2 ? -45 : 6), 1);
        }
        if (stage == selected) {
            PaintPicture(cr, menu, 0, 155, x, y, 1);
            PaintPicture(cr, menu, 0, 66, x, y - 24, 1);
        }
    }
    // the rows the screen hides at rest
    cairo_rectangle(cr, 0, 0, W, 17);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_fill(cr);
    cairo_destroy(cr);
    int ok = WriteSheetPng(out, png);
    cairo_surface_destroy(out);
    return ok;
}

int WriteIconPreview(ContentDef* content, const std::string& png) {
    Painter sheets{content, {}};
    PaintedSet *menu = sheets.Get("menu.mot"), *icons = sheets.Get("iconui.mot"), *play = sheets.Get("play.mot");
    if (!menu || !icons || !play) return 0;
    // Row 1..3: the item icons and map pictures at twice their size; then the
    // frames at natural size; then every enemy portrait, and as the stage bar
    // draws them (70 % in their icon frames).
    const int small[] = {9, 10, 12, 161, 177, 178, 179, 180, 181, 182, 183, 184, 185, 186, 187, 188, 189, 190, 191,
                         204, 215, 216, 217, 2, 3, 13, 14, 16, 152, 153, 154, 155, 156, 107, 134, 135, 218};
    const int W = 1100, H = 1460, CELL = 88;
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
    cairo_t* cr = cairo_create(out);
    cairo_set_source_rgb(cr, 0.42, 0.5, 0.36);
    cairo_paint(cr);
    int i = 0;
    for (int n : small) {
        double x = 10 + (i % 12) * CELL, y = 10 + (i / 12) * (CELL + 10);
        cairo_rectangle(cr, x, y, CELL - 4, CELL - 4);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.15);
        cairo_fill(cr);
        PaintPicture(cr, menu, 0, n, x + CELL / 2 - 2, y + CELL / 2 - 2 + (n == 14 ? 28 : 0), 2);
        Label(cr, x + 3, y + CELL + 6, 10, std::to_string(n));
        i++;
    }
    double y0 = 10 + 4 * (CELL + 10);
    PaintPicture(cr, menu, 0, 45, 10, y0, 1);
    PaintPicture(cr, menu, 0, 158, 31, y0 + 162, 1);
    PaintPicture(cr, menu, 0, 22, 280, y0, 1);
    PaintPicture(cr, menu, 0, 22, 760, y0, 1, 1, 1);
    PaintPicture(cr, menu, 0, 168, 280, y0 + 130, 1);
    for (int k = 0; k < 3; k++) PaintPicture(cr, menu, 0, 179 + k, 280 + 8 + 41 * k + 20, y0 + 130 + 7 + 20, 1);
    PaintPicture(cr, menu, 0, 119, 430, y0 + 130, 1);
    PaintPicture(cr, menu, 0, 165, 540, y0 + 130, 1);
    PaintPicture(cr, play, 2, 125, 650, y0 + 180, 1);
    PaintPicture(cr, play, 2, 124, 720, y0 + 180, 1);
    PaintPicture(cr, play, 2, 128, 820, y0 + 160, 1);
    PaintPicture(cr, play, 2, 127, 820, y0 + 160, 1);
    PaintPicture(cr, play, 2, 126, 900, y0 + 160, 1);
    double dy = y0 + 330;
    PaintPicture(cr, menu, 0, 35, 70, dy, 1);
    PaintPicture(cr, menu, 0, 196, 70, dy, 1);
    PaintPicture(cr, menu, 0, 161, 70, dy + 12, 1);
    for (int k = 1; k < 4; k++) {
        PaintPicture(cr, menu, 0, 8, 70 + 130 * k, dy, 0.9);
        PaintPicture(cr, menu, 0, 161, 70 + 130 * k, dy + 12, 0.9);
        if (k < 2) PaintPicture(cr, menu, 0, 218, 70 + 130 * k, dy + 12, 1, 0.87);
    }
    double py = dy + 90;
    for (int k = 0; k < 39; k++) {
        double x = 560 + (k % 8) * 66, y = y0 + 240 + (k / 8) * 68;
        PaintPicture(cr, icons, 0, k, x + 32, y + 32, 1.6);
        PaintPicture(cr, menu, 0, 107, 20 + 30 * (k % 17), py + 30 + 34 * (k / 17), 0.7);
        PaintPicture(cr, icons, 0, k, 20 + 30 * (k % 17), py + 30 + 34 * (k / 17), 0.7);
    }
    PaintPagePieces(cr, menu, 10, 1010);
    cairo_destroy(cr);
    int ok = WriteSheetPng(out, png);
    cairo_surface_destroy(out);
    return ok;
}
