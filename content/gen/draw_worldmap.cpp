// draw_worldmap.cpp - worldmap_00.mot, the world map, and its pictures on the menu
// and battle sheets: the spot base, flags and markers of the stages, the cleared
// and locked spots, the glows of the selected stage, and the fortune chest.
//
// The map is one 1020 x 320 drawing cut into 8 tiles of 255 x 160: the coast in
// the west, green hills, a forest, the ruined city towards the east and the dark
// fortress at the end, with one road from spot to spot in stage order (the
// endless stage's arena branches off before the fortress). Map y 0 is the top; the
// game keeps the top 17 rows above the screen at rest.
#include <math.h>

#include <algorithm>
#include <vector>

#include "gen/castart.h"
#include "gen/draws.h"
#include "gen/paint.h"
#include "progression/worldmap.h"

namespace {
const double MAP_W = 1020, MAP_H = 320;
const uint32_t SEA = 0x3F86B0, SAND = 0xE8D29A, SAND_SHADE = 0xC9AE70;
const uint32_t GRASS_HI = 0xA9C26A, GRASS = 0x88A24E, GRASS_SHADE = 0x627C36;
const uint32_t DRY = 0xB5A66E, ASHLAND = 0x7A6E66, DARKLAND = 0x4C4450;
const uint32_t LEAF_HI = 0x6E9E48, LEAF = 0x4C7A34, LEAF_SHADE = 0x33592A;
const uint32_t ROAD_HI = 0xEAD3A0, ROAD = 0xD2B274, ROAD_SHADE = 0xA88450;
const uint32_t STONE_HI = 0xDCD3BE, STONE = 0xB8AD94, STONE_SHADE = 0x857B68;
const uint32_t KEEP_HI = 0x5E5068, KEEP = 0x3E3446, KEEP_SHADE = 0x28202E;

// ------------------------------------------------------------------ the road
struct Pt {
    double x, y;
};

// A Catmull-Rom curve through the points, sampled every few pixels.
void Sample(const std::vector<Pt>& p, std::vector<Pt>* out) {
    for (size_t i = 0; i + 1 < p.size(); i++) {
        Pt a = p[i ? i - 1 : 0], b = p[i], c = p[i + 1], d = p[i + 2 < p.size() ? i + 2 : i + 1];
        int n = (int)(hypot(c.x - b.x, c.y - b.y) / 2) + 2;
        for (int k = 0; k < n; k++) {
            double t = (double)k / n, t2 = t * t, t3 = t2 * t;
            double x = 0.5 * (2 * b.x + (-a.x + c.x) * t + (2 * a.x - 5 * b.x + 4 * c.x - d.x) * t2 +
                              (-a.x + 3 * b.x - 3 * c.x + d.x) * t3);
            double y = 0.5 * (2 * b.y + (-a.y + c.y) * t + (2 * a.y - 5 * b.y + 4 * c.y - d.y) * t2 +
                              (-a.y + 3 * b.y - 3 * c.y + d.y) * t3);
            out->push_back(Pt{x, y});
        }
    }
    out->push_back(p.back());
}

struct Road {
    std::vector<Pt> main, branch;  // sampled
    double Distance(double x, double y) const {
        double best = 1e9;
        for (const std::vector<Pt>* v : {&main, &branch})
            for (const Pt& p : *v) best = fmin(best, hypot(p.x - x, p.y - y));
        return best;
    }
};

Road MakeRoad() {
    Road r;
    std::vector<Pt> way;
    way.push_back(Pt{-10, 70});  // in from the harbour at the map's west edge
    for (int s = 0; s < 30; s++) way.push_back(Pt{(double)WorldMapSpot[s].x, (double)WorldMapSpot[s].y});
    way.push_back(Pt{988, 66});  // on into the fortress gate
    Sample(way, &r.main);
    // The endless stage's arena: a branch from the road just before stage 30.
    std::vector<Pt> branch = {{950, 98}, {948, 92}, {915, 74}, {875, 72}, {(double)WorldMapSpot[30].x, (double)WorldMapSpot[30].y}};
    Sample(branch, &r.branch);
    return r;
}

void PathCurve(cairo_t* cr, const std::vector<Pt>& v) {
    cairo_move_to(cr, v[0].x, v[0].y);
    for (size_t i = 1; i < v.size(); i++) cairo_line_to(cr, v[i].x, v[i].y);
}

void PaintRoad(cairo_t* cr, const Road& r) {
    for (const std::vector<Pt>* v : {&r.main, &r.branch}) {
        cairo_save(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        PathCurve(cr, *v);
        StrokeLine(cr, INK, 9.5);
        PathCurve(cr, *v);
        StrokeLine(cr, ROAD_SHADE, 7);
        cairo_translate(cr, -0.6, -0.8);
        PathCurve(cr, *v);
        StrokeLine(cr, ROAD, 5);
        cairo_restore(cr);
    }
    // paving stones along the way
    for (const std::vector<Pt>* v : {&r.main, &r.branch}) {
        for (size_t i = 3; i < v->size(); i += 5) {
            const Pt& p = (*v)[i];
            Dot(cr, p.x - 0.5, p.y - 0.8, 0.9, ROAD_HI);
        }
    }
}

// ------------------------------------------------------------------ the land
// Periodic-free but smooth outlines: sums of sines.
double Wave(double x, double a, double f, double ph) {
    return a * sin(x * f + ph);
}

double CoastX(double y) {
    return 26 + Wave(y, 7, 0.045, 1.0) + Wave(y, 3, 0.13, 2.2);
}

// The ground's colour across the map: green in the west, dry towards the city, ash
// and darkness around the fortress.
uint32_t GroundAt(double x) {
    if (x < 560) return GRASS;
    if (x < 760) return MixRgb(GRASS, DRY, (x - 560) / 200);
    if (x < 900) return MixRgb(DRY, ASHLAND, (x - 760) / 140);
    return MixRgb(ASHLAND, DARKLAND, (x - 900) / 120);
}

void PaintGround(cairo_t* cr) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, MAP_W, 0);
    for (double x = 0; x <= MAP_W; x += 60) {
        uint32_t c = GroundAt(x);
        cairo_pattern_add_color_stop_rgb(g, x / MAP_W, ((c >> 16) & 255) / 255.0, ((c >> 8) & 255) / 255.0,
                                         (c & 255) / 255.0);
    }
    cairo_rectangle(cr, 0, 0, MAP_W, MAP_H);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // soft patches of light and shade
    Dice d = {7};
    for (int i = 0; i < 90; i++) {
        double x = d.Range(0, MAP_W), y = d.Range(0, MAP_H), rx = d.Range(20, 60), ry = rx * d.Range(0.35, 0.6);
        uint32_t c = GroundAt(x);
        PathEllipse(cr, x, y, rx, ry);
        SetRgb(cr, d.Next() < 0.5 ? ShadeRgb(c, 1.12) : ShadeRgb(c, 0.88), 0.45);
        cairo_fill(cr);
    }
    // the red glow of the fortress over the east
    cairo_pattern_t* e = cairo_pattern_create_radial(1000, 30, 10, 1000, 30, 200);
    cairo_pattern_add_color_stop_rgba(e, 0, 0.55, 0.12, 0.16, 0.55);
    cairo_pattern_add_color_stop_rgba(e, 1, 0.55, 0.12, 0.16, 0);
    cairo_rectangle(cr, 780, 0, MAP_W - 780, MAP_H);
    cairo_set_source(cr, e);
    cairo_fill(cr);
    cairo_pattern_destroy(e);
}

void PaintSea(cairo_t* cr) {
    // the western sea and a bay in the south-west
    cairo_move_to(cr, -5, -5);
    for (double y = -5; y <= MAP_H + 5; y += 4) {
        double x = CoastX(y);
        if (y > 236) x += (y - 236) * (y - 236) * 0.035;  // the bay opens to the south
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, -5, MAP_H + 5);
    cairo_close_path(cr);
    cairo_path_t* sea = cairo_copy_path(cr);
    // the beach: the same shape stroked wide in sand
    cairo_save(cr);
    SetRgb(cr, SAND_SHADE);
    cairo_set_line_width(cr, 16);
    cairo_stroke_preserve(cr);
    SetRgb(cr, SAND);
    cairo_set_line_width(cr, 12);
    cairo_stroke_preserve(cr);
    cairo_restore(cr);
    InkOutline(cr, 1.4);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 60, 0);
    cairo_pattern_add_color_stop_rgb(g, 0, 0x2A / 255.0, 0x5F / 255.0, 0x8C / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 1, 0x3F / 255.0, 0x86 / 255.0, 0xB0 / 255.0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // wave strokes
    cairo_save(cr);
    cairo_append_path(cr, sea);
    cairo_clip(cr);
    Dice d = {11};
    for (int i = 0; i < 70; i++) {
        double x = d.Range(-4, 200), y = d.Range(0, MAP_H), len = d.Range(4, 8);
        cairo_move_to(cr, x - len, y);
        cairo_curve_to(cr, x - len / 2, y - 2, x, y - 2, x, y);
        cairo_curve_to(cr, x, y - 2, x + len / 2, y - 2, x + len, y);
        StrokeLine(cr, MixRgb(SEA, WHITE, 0.45), 0.9, 0.8);
    }
    // a ship off the coast
    double sx = 12, sy = 230;
    cairo_move_to(cr, sx - 8, sy);
    cairo_line_to(cr, sx + 8, sy);
    cairo_line_to(cr, sx + 5, sy + 4);
    cairo_line_to(cr, sx - 6, sy + 4);
    cairo_close_path(cr);
    PaintFlat(cr, 0.8, LEATHER);
    double sail[] = {sx - 1, sy - 13, sx + 6, sy - 3, sx - 1, sy - 2};
    PathPolygon(cr, sail, 3);
    PaintFlat(cr, 0.7, CREAM);
    cairo_restore(cr);
    cairo_path_destroy(sea);
}

// A rounded hill: a hump w wide, h high standing on (x, y).
void Hill(cairo_t* cr, double x, double y, double w, double h, uint32_t lit, uint32_t shade) {
    cairo_move_to(cr, x - w / 2, y);
    cairo_curve_to(cr, x - w / 3, y - h * 1.2, x + w / 3, y - h * 1.2, x + w / 2, y);
    cairo_close_path(cr);
    PaintPart(cr, 1.1, lit, shade, x + w / 4, y, x - w / 4, y - h);
}

// A rocky mountain with a snowy peak; in the ashlands a bare dark crag whose
// peak glows with the fortress's red.
void Mountain(cairo_t* cr, double x, double y, double w, double h) {
    int ash = x > 760;
    double p[] = {x - w / 2, y, x - w * 0.1, y - h, x + w * 0.05, y - h * 0.85, x + w * 0.18, y - h * 0.95,
                  x + w / 2, y};
    PathPolygon(cr, p, 5);
    PaintPart(cr, 1.1, ash ? 0x6E6268 : 0xB2A890, ash ? 0x463C44 : 0x7E7462, x, y, x - w * 0.1, y - h);
    if (ash) {
        double ridge[] = {x - w * 0.1, y - h, x + w * 0.05, y - h * 0.85, x + w * 0.18, y - h * 0.95,
                          x + w * 0.1, y - h * 0.7};
        PathPolygon(cr, ridge, 4);
        SetRgb(cr, 0xB0484A, 0.8);
        cairo_fill(cr);
        return;
    }
    double s[] = {x - w * 0.22, y - h * 0.62, x - w * 0.1, y - h, x + w * 0.05, y - h * 0.85,
                  x + w * 0.18, y - h * 0.95, x + w * 0.26, y - h * 0.66, x + w * 0.08, y - h * 0.7};
    PathPolygon(cr, s, 6);
    PaintFlat(cr, 0.6, CREAM);
}

// A tree seen from the side: a trunk and a round crown (or a cone for firs).
void Tree(cairo_t* cr, double x, double y, double r, int fir, uint32_t hi, uint32_t mid, uint32_t sh) {
    cairo_rectangle(cr, x - r * 0.16, y - r * 0.6, r * 0.32, r * 0.6);
    PaintFlat(cr, 0.7, LEATHER);
    if (fir) {
        double p[] = {x - r * 0.8, y - r * 0.45, x, y - r * 2.4, x + r * 0.8, y - r * 0.45};
        PathPolygon(cr, p, 3);
        PaintPart(cr, 0.9, hi, sh, x, y, x, y - r * 2.4);
    } else {
        cairo_arc(cr, x, y - r * 1.2, r, 0, 2 * M_PI);
        PaintPart(cr, 0.9, hi, sh, x + r, y, x - r, y - 2 * r);
        Dot(cr, x - r * 0.35, y - r * 1.55, r * 0.28, MixRgb(hi, WHITE, 0.25));
    }
    (void)mid;
}

// A dead tree of the ashlands: a bare trunk with two crooked branches.
void DeadTree(cairo_t* cr, double x, double y, double h) {
    for (int pass = 0; pass < 2; pass++) {
        uint32_t c = pass ? 0x5A4A40u : (uint32_t)INK;
        double w = pass ? 1.4 : 2.8;
        Line(cr, x, y, x + 1, y - h, c, w + 0.6);
        Line(cr, x + 0.6, y - h * 0.55, x - h * 0.35, y - h * 0.85, c, w);
        Line(cr, x + 0.8, y - h * 0.75, x + h * 0.3, y - h, c, w * 0.8);
    }
}

// A ruined building of the old city: a stone block with a broken top, arched
// window holes and rubble at its foot.
void Ruin(cairo_t* cr, double x, double y, double w, double h, Dice* d) {
    cairo_move_to(cr, x - w / 2, y);
    cairo_line_to(cr, x - w / 2, y - h * d->Range(0.75, 1.0));
    int steps = 5;
    for (int i = 1; i <= steps; i++) {
        double t = (double)i / steps;
        cairo_line_to(cr, x - w / 2 + w * (t - 0.1), y - h * d->Range(0.45, 1.0));
        cairo_line_to(cr, x - w / 2 + w * t, y - h * d->Range(0.45, 1.0));
    }
    cairo_line_to(cr, x + w / 2, y);
    cairo_close_path(cr);
    PaintPart(cr, 1, STONE_HI, STONE_SHADE, x + w / 2, y, x - w / 2, y - h);
    // a course line and the arched holes
    Line(cr, x - w / 2 + 1, y - h * 0.28, x + w / 2 - 1, y - h * 0.28, STONE_SHADE, 0.8);
    int holes = w > 16 ? 3 : 2;
    for (int i = 0; i < holes; i++) {
        double hx = x - w / 2 + w * (i + 0.5) / holes, hw = w / holes * 0.42, top = y - h * 0.42;
        PathArch(cr, hx, y - h * 0.12, top, hw / 2);
        SetRgb(cr, 0x3A3228, 0.9);
        cairo_fill(cr);
    }
    // rubble
    for (int i = 0; i < 3; i++) {
        double rx = x + d->Range(-w * 0.6, w * 0.6), r = d->Range(1.5, 3);
        PathEllipse(cr, rx, y + 0.5, r, r * 0.7);
        PaintFlat(cr, 0.6, STONE);
    }
}

// A broken column.
void Column(cairo_t* cr, double x, double y, double h) {
    cairo_rectangle(cr, x - 2, y - h, 4, h);
    PaintPart(cr, 0.8, STONE_HI, STONE_SHADE, x + 2, y, x - 2, y);
    cairo_rectangle(cr, x - 3, y - 1.5, 6, 2);
    PaintFlat(cr, 0.6, STONE);
}

// The old arena of the endless stage: a broken ring of arches behind its spot.
void Arena(cairo_t* cr, double x, double y) {
    PathEllipse(cr, x, y, 30, 12);
    PaintPart(cr, 1.2, STONE, STONE_SHADE, x, y + 12, x, y - 12);
    PathEllipse(cr, x, y + 1, 22, 7.5);
    FillTwoTone(cr, 0xA09270, 0x8A7C5C, x, y + 8, x, y - 8);
    // the back wall with arches, broken on the right
    cairo_move_to(cr, x - 30, y);
    cairo_line_to(cr, x - 30, y - 16);
    cairo_curve_to(cr, x - 20, y - 24, x + 4, y - 24, x + 12, y - 20);
    cairo_line_to(cr, x + 16, y - 12);
    cairo_line_to(cr, x + 22, y - 15);
    cairo_line_to(cr, x + 30, y - 8);
    cairo_line_to(cr, x + 30, y);
    cairo_curve_to(cr, x + 10, y - 10, x - 10, y - 10, x - 30, y);
    cairo_close_path(cr);
    PaintPart(cr, 1.1, STONE_HI, STONE_SHADE, x + 30, y, x - 30, y - 22);
    for (int i = 0; i < 6; i++) {
        double ax = x - 25 + i * 7.5, top = y - 17 + fabs(i - 2.0) * 0.8;
        if (i == 5) top += 6;
        PathArch(cr, ax, top + 8, top + 2, 2.2);
        SetRgb(cr, 0x4A3E30, 0.9);
        cairo_fill(cr);
    }
}

// The dark fortress at the road's end: black towers with red windows and green
// flames on their spires, on a crag, its gate where the road ends.
void Fortress(cairo_t* cr, double x, double y) {
    PaintGlow(cr, x, y - 24, 56, 0xC03030, 0.4);
    double crag[] = {x - 36, y + 8, x - 28, y - 4, x - 10, y - 9, x + 16, y - 10, x + 34, y - 2, x + 40, y + 10};
    PathPolygon(cr, crag, 6);
    PaintPart(cr, 1.2, 0x5A5058, 0x3A3238, x + 20, y + 8, x - 20, y - 10);
    struct T {
        double dx, w, h;
    } towers[] = {{-22, 10, 26}, {-8, 12, 40}, {9, 13, 50}, {23, 10, 32}};
    cairo_rectangle(cr, x - 26, y - 24, 52, 17);
    PaintPart(cr, 1.2, KEEP_HI, KEEP_SHADE, x + 26, y - 7, x - 26, y - 24);
    for (int i = 0; i < 6; i++) {  // battlements
        cairo_rectangle(cr, x - 26 + i * 9.4, y - 27, 4.6, 3.5);
        PaintFlat(cr, 0.8, KEEP);
    }
    for (const T& t : towers) {
        double tx = x + t.dx, top = y - 7 - t.h;
        cairo_rectangle(cr, tx - t.w / 2, top, t.w, t.h);
        PaintPart(cr, 1.2, KEEP_HI, KEEP_SHADE, tx + t.w / 2, y - 7, tx - t.w / 2, top);
        double roof[] = {tx - t.w / 2 - 2, top, tx, top - t.w * 1.05, tx + t.w / 2 + 2, top};
        PathPolygon(cr, roof, 3);
        PaintPart(cr, 1.1, KEEP, KEEP_SHADE, tx + t.w / 2, top, tx - t.w / 2, top - t.w);
        PaintGlow(cr, tx, top - t.w * 1.05 - 2, 5, SICK_GREEN, 0.9);
        for (double wy = top + 5; wy < y - 12; wy += 9) {
            cairo_rectangle(cr, tx - 1.1, wy, 2.2, 3.6);
            SetRgb(cr, 0xFF5A3A);
            cairo_fill(cr);
        }
    }
    // the gate where the road ends
    PathArch(cr, x, y - 7, y - 15, 6);
    PaintFlat(cr, 1, 0x1A1218);
    PaintGlow(cr, x, y - 12, 6, SICK_GREEN, 0.5);
}

// A harbour town at the road's start: small houses with red roofs.
void House(cairo_t* cr, double x, double y, double w) {
    cairo_rectangle(cr, x - w / 2, y - w * 0.7, w, w * 0.7);
    PaintPart(cr, 0.9, CREAM, CREAM_SHADE, x + w / 2, y, x - w / 2, y - w);
    double roof[] = {x - w / 2 - 1.5, y - w * 0.7, x, y - w * 1.3, x + w / 2 + 1.5, y - w * 0.7};
    PathPolygon(cr, roof, 3);
    PaintPart(cr, 0.9, RED_HI, RED_SHADE, x + w / 2, y - w * 0.7, x - w / 2, y - w * 1.3);
}

// Is (x, y) free for a decoration: off the road, away from the spots, the fortune
// chest's corner, the fortress, the arena and the sea?
int Free(const Road& r, double x, double y, double room) {
    if (r.Distance(x, y) < room + 6) return 0;
    for (int s = 0; s < WORLDMAP_SPOTS; s++)
        if (hypot(x - WorldMapSpot[s].x, (y - WorldMapSpot[s].y) * 1.3) < room + 22) return 0;
    if (x > 90 && x < 162 && y > 38 && y < 130) return 0;  // the fortune chest stands here
    if (x > 945 && y < 96) return 0;                       // the fortress
    if (hypot(x - 842, (y - 62) * 1.6) < 40) return 0;     // the arena
    return x > CoastX(y) + 14 + (y > 236 ? (y - 236) * (y - 236) * 0.035 : 0);
}

struct Deco {
    double x, y;
    int kind;  // 0 hill, 1 tree, 2 fir, 3 mountain, 4 ruin, 5 column, 6 dead tree
    double size;
};

void PaintDeco(cairo_t* cr, const Deco& o, Dice* d) {
    switch (o.kind) {
    case 0: Hill(cr, o.x, o.y, o.size * 2.6, o.size, GRASS_HI, GRASS_SHADE); break;
    case 1: Tree(cr, o.x, o.y, o.size, 0, LEAF_HI, LEAF, LEAF_SHADE); break;
    case 2: Tree(cr, o.x, o.y, o.size, 1, 0x5E8E44, LEAF, 0x2C4E26); break;
    case 3: Mountain(cr, o.x, o.y, o.size * 2, o.size); break;
    case 4: Ruin(cr, o.x, o.y, o.size, o.size * 0.9, d); break;
    case 5: Column(cr, o.x, o.y, o.size); break;
    default: DeadTree(cr, o.x, o.y, o.size); break;
    }
}
}  // namespace

// The whole map, 1020 x 320 (the tiles are cut from it).
void DrawWorldMapPicture(cairo_t* cr, double w, double h, const std::string&) {
    (void)w;
    (void)h;
    Road road = MakeRoad();
    PaintGround(cr);
    PaintSea(cr);
    // a river from the northern mountains to the bay, bridged between stages 9 and 10
    const double river[2][8] = {{312, -5, 300, 50, 262, 110, 282, 170}, {282, 170, 294, 220, 230, 270, 160, 330}};
    for (int pass = 0; pass < 2; pass++) {
        cairo_move_to(cr, river[0][0], river[0][1]);
        for (const auto& b : river) cairo_curve_to(cr, b[2], b[3], b[4], b[5], b[6], b[7]);
        StrokeLine(cr, pass ? SEA : INK, pass ? 5.5 : 8);
    }

    // bridges where the road crosses the river
    {
        double lastX = -100, lastY = -100;
        for (const auto& b : river) {
            for (double t = 0; t <= 1; t += 0.005) {
                double u = 1 - t, k0 = u * u * u, k1 = 3 * u * u * t, k2 = 3 * u * t * t, k3 = t * t * t;
                double x = k0 * b[0] + k1 * b[2] + k2 * b[4] + k3 * b[6], y = k0 * b[1] + k1 * b[3] + k2 * b[5] + k3 * b[7];
                if (road.Distance(x, y) > 1.5 || hypot(x - lastX, y - lastY) < 20) continue;
                lastX = x, lastY = y;
                PathEllipse(cr, x, y, 9, 7);
                PaintPart(cr, 1.2, 0xB8844E, LEATHER, x, y + 7, x, y - 7);
            }
        }
    }

    // Decorations, placed region by region and painted from the back (top) to the
    // front (bottom) so lower ones overlap higher ones.
    std::vector<Deco> decos;
    Dice d = {23};
    auto scatter = [&](double x0, double x1, double y0, double y1, int n, int kind, double s0, double s1) {
        for (int i = 0, tries = 0; i < n && tries < n * 30; tries++) {
            double x = d.Range(x0, x1), y = d.Range(y0, y1), s = d.Range(s0, s1);
            if (!Free(road, x, y - s * 0.5, s * 0.7)) continue;
            decos.push_back(Deco{x, y, kind, s});
            i++;
        }
    };
    scatter(140, 330, 10, 50, 5, 3, 20, 30);      // mountains in the north
    scatter(60, 340, 20, 320, 38, 0, 8, 15);      // green hills
    scatter(40, 330, 20, 320, 40, 1, 3.5, 5);     // woods among the hills
    scatter(350, 600, 0, 320, 150, 2, 4, 6.5);    // the great forest
    scatter(360, 590, 0, 320, 60, 1, 4, 6);
    scatter(600, 830, 0, 320, 34, 4, 14, 24);     // the ruined city
    scatter(600, 830, 0, 320, 30, 5, 7, 12);
    scatter(740, 1020, 100, 320, 34, 6, 8, 13);   // the ashlands
    scatter(860, 1020, 120, 320, 10, 3, 16, 24);
    std::sort(decos.begin(), decos.end(), [](const Deco& a, const Deco& b) { return a.y < b.y; });

    // the city's broken wall, drawn before its buildings
    for (int pass = 0; pass < 2; pass++) {
        cairo_move_to(cr, 600, 236);
        cairo_curve_to(cr, 680, 250, 770, 246, 830, 232);
        StrokeLine(cr, pass ? STONE : INK, pass ? 4 : 6.5);
    }
    for (int k = 0; k < 5; k++) {  // the wall's towers, every other one broken
        double t = (k + 0.5) / 5, u = 1 - t;
        double x = u * u * u * 600 + 3 * u * u * t * 680 + 3 * u * t * t * 770 + t * t * t * 830;
        double y = u * u * u * 236 + 3 * u * u * t * 250 + 3 * u * t * t * 246 + t * t * t * 232;
        double th = k % 2 ? 7 : 12;
        cairo_rectangle(cr, x - 4, y - th, 8, th + 2);
        PaintPart(cr, 1, STONE_HI, STONE_SHADE, x + 4, y, x - 4, y - th);
    }
    Dice rd = {5};
    for (const Deco& o : decos) PaintDeco(cr, o, &rd);

    // the harbour town where the road starts, the arena and the fortress
    House(cr, 40, 62, 9);
    House(cr, 52, 70, 8);
    House(cr, 30, 78, 8);
    Arena(cr, 842, 62);
    PaintRoad(cr, road);
    Fortress(cr, 990, 76);
}

// ------------------------------------------------------------------ spot pictures
namespace {
// A round stone base, flat on the ground, about (cx, cy).
void SpotBase(cairo_t* cr, double cx, double cy, double rx, double ry) {
    PathEllipse(cr, cx, cy + 1.5, rx, ry);
    SetRgb(cr, INK, 0.35);
    cairo_fill(cr);
    PathEllipse(cr, cx, cy, rx, ry);
    PaintPart(cr, 1.2, STONE_HI, STONE_SHADE, cx, cy + ry, cx, cy - ry);
    PathEllipse(cr, cx, cy - 0.5, rx * 0.68, ry * 0.62);
    FillTwoTone(cr, STONE, 0x9C917A, cx, cy + ry, cx, cy - ry);
}

// A pennant on a pole whose foot is at (x, foot).
void Pennant(cairo_t* cr, double x, double foot, double top, uint32_t hi, uint32_t lo) {
    cairo_rectangle(cr, x - 1, top, 2, foot - top);
    PaintFlat(cr, 0.8, 0x8A5A30);
    Dot(cr, x, top, 1.8, GOLD);
    double c0 = top + 2, c1 = top + (foot - top) * 0.55, right = x + (foot - top) * 0.62;
    cairo_move_to(cr, x + 1, c0);
    cairo_curve_to(cr, x + 6, c0 - 2, right - 5, c0 + 3, right, c0 + 1);
    cairo_line_to(cr, right - 4, (c0 + c1) / 2 + 1);
    cairo_line_to(cr, right, c1 + 1);
    cairo_curve_to(cr, right - 5, c1 + 3, x + 6, c1 - 2, x + 1, c1);
    cairo_close_path(cr);
    PaintPart(cr, 1, hi, lo, x, c1 + 3, right, c0 - 2);
}

// Crossed swords about (cx, cy), r long from the centre.
void CrossedSwords(cairo_t* cr, double cx, double cy, double r) {
    for (int s = -1; s <= 1; s += 2) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, s * M_PI / 4);
        double b[] = {-1.6, r * 0.45, -1.6, -r * 0.8, 0, -r, 1.6, -r * 0.8, 1.6, r * 0.45};
        PathPolygon(cr, b, 5);
        PaintPart(cr, 0.8, STEEL_HI, STEEL_SHADE, 0, r, 0, -r);
        cairo_rectangle(cr, -r * 0.32, r * 0.42, r * 0.64, 2);
        PaintFlat(cr, 0.7, GOLD);
        cairo_rectangle(cr, -1, r * 0.5, 2, r * 0.4);
        PaintFlat(cr, 0.6, LEATHER);
        cairo_restore(cr);
    }
}

// A small gate tower: the mark of an attack battle (break the enemy's gate).
void GateTower(cairo_t* cr, double cx, double cy, double r) {
    double top = cy - r, foot = cy + r;
    cairo_move_to(cr, cx - r * 0.8, foot);
    cairo_line_to(cr, cx - r * 0.8, top + r * 0.3);
    for (int i = 0; i < 3; i++) {
        double x = cx - r * 0.8 + i * r * 0.6;
        cairo_line_to(cr, x, top);
        cairo_line_to(cr, x + r * 0.4, top);
        cairo_line_to(cr, x + r * 0.4, top + r * 0.3);
        cairo_line_to(cr, x + r * 0.6, top + r * 0.3);
    }
    cairo_line_to(cr, cx + r * 0.8, top + r * 0.3);
    cairo_line_to(cr, cx + r * 0.8, foot);
    cairo_close_path(cr);
    PaintPart(cr, 1.1, BONE, BONE_SHADE, cx + r, foot, cx - r, top);
    PathArch(cr, cx, foot, cy + r * 0.1, r * 0.32);
    PaintFlat(cr, 0.6, 0x2A2024);
    PaintGlow(cr, cx, cy + r * 0.5, r * 0.35, SICK_GREEN, 0.7);
    Dot(cr, cx, cy - r * 0.4, r * 0.16, 0x2A2024);
}

}  // namespace

// A gold laurel wreath round (cx, cy), r the radius its leaves sit on.
void PaintWreath(cairo_t* cr, double cx, double cy, double r) {
    for (int s = -1; s <= 1; s += 2) {
        for (int k = 0; k < 6; k++) {
            double a = M_PI / 2 + s * (0.45 + k * 0.42);
            double lx = cx + cos(a) * r, ly = cy + sin(a) * r;
            cairo_save(cr);
            cairo_translate(cr, lx, ly);
            cairo_rotate(cr, a + s * M_PI / 2 + s * 0.5);
            PathEllipse(cr, 0, 0, r * 0.26, r * 0.11);
            cairo_restore(cr);
            PaintPart(cr, 0.6, GOLD_HI, GOLD_SHADE, lx + 2, ly + 2, lx - 2, ly - 2);
        }
    }
}

// The pictures of the stages on the world map, by arg: base (the stone under every
// spot), flag (the open stage's pennant, its foot on the pivot), locked (a
// padlock on a dim spot), champion (crossed swords: a champion battle), attack (a
// bone gate tower: an attack battle), cleared:defense|champion|attack|endless (a
// finished spot: a gold wreath round the battle type's sign; endless also the glow
// in front of the selected stage), glow (the soft light behind the selected stage).
void DrawWorldSpot(cairo_t* cr, double w, double h, const std::string& arg) {
    double cx = w / 2, cy = h / 2;
    size_t colon = arg.find(':');
    std::string what = arg.substr(0, colon), word = colon == std::string::npos ? "" : arg.substr(colon + 1);
    if (what == "base") {
        SpotBase(cr, cx, cy, w / 2 - 1.5, h / 2 - 2);
    } else if (what == "flag") {
        Pennant(cr, 6, h - 1.5, 3, RED_HI, RED_SHADE);
    } else if (what == "locked") {
        PathEllipse(cr, cx, cy + 4, w * 0.42, h * 0.2);
        SetRgb(cr, INK, 0.4);
        cairo_fill(cr);
        cairo_arc(cr, cx, cy - 3, w * 0.2, M_PI, 0);
        cairo_line_to(cr, cx + w * 0.2, cy);
        StrokeLine(cr, INK, 4.2);
        cairo_arc(cr, cx, cy - 3, w * 0.2, M_PI, 0);
        cairo_line_to(cr, cx + w * 0.2, cy);
        StrokeLine(cr, STEEL, 2.2);
        cairo_move_to(cr, cx - w * 0.2, cy - 3);
        cairo_line_to(cr, cx - w * 0.2, cy);
        StrokeLine(cr, STEEL, 2.2);
        PathRoundRect(cr, cx - w * 0.3, cy - 1, w * 0.6, h * 0.42, 2.5);
        PaintPart(cr, 1.1, 0x9A8E82, 0x5E5650, cx + w * 0.3, cy + h * 0.4, cx - w * 0.3, cy);
        Dot(cr, cx, cy + h * 0.16, 1.8, INK);
        cairo_rectangle(cr, cx - 0.7, cy + h * 0.16, 1.4, h * 0.12);
        SetRgb(cr, INK);
        cairo_fill(cr);
    } else if (what == "champion") {
        PaintGlow(cr, cx, cy, w / 2, RED, 0.35);
        CrossedSwords(cr, cx, cy, w * 0.4);
    } else if (what == "attack") {
        PaintGlow(cr, cx, cy, w / 2, SICK_GREEN, 0.3);
        GateTower(cr, cx, cy, w * 0.36);
    } else if (what == "cleared") {
        PaintGlow(cr, cx, cy, w / 2, GOLD, word == "endless" ? 0.8 : 0.45);
        PaintWreath(cr, cx, cy + 1, w * 0.34);
        if (word == "champion") {
            CrossedSwords(cr, cx, cy, w * 0.26);
        } else if (word == "attack") {
            GateTower(cr, cx, cy, w * 0.22);
        } else if (word == "endless") {
            PathTwinkle(cr, cx, cy, w * 0.3, w * 0.07);
            PaintFlat(cr, 0.8, GOLD_HI);
        } else {  // defense: a flag held
            Pennant(cr, cx - w * 0.1, cy + h * 0.24, cy - h * 0.28, GOLD_HI, GOLD_SHADE);
        }
    } else {  // glow
        PaintGlow(cr, cx, cy, fmin(w, h) / 2, GOLD_HI, 0.75);
        Dice d = {3};
        for (int i = 0; i < 9; i++) {
            double a = i * 2 * M_PI / 9 + d.Range(-0.15, 0.15), len = fmin(w, h) / 2 * d.Range(0.7, 1.0);
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, cx + cos(a - 0.08) * len, cy + sin(a - 0.08) * len * h / w);
            cairo_line_to(cr, cx + cos(a + 0.08) * len, cy + sin(a + 0.08) * len * h / w);
            cairo_close_path(cr);
            SetRgb(cr, GOLD_HI, 0.25);
            cairo_fill(cr);
        }
    }
}

// The fortune chest, by arg: front (the front board over the opening chest, its
// lock and bands), world (the whole chest that stands on the world map, pivot at
// its centre), halo (the turning burst behind the world-map chest).
void DrawFortuneChest(cairo_t* cr, double w, double h, const std::string& arg) {
    double cx = w / 2;
    if (arg == "halo") {
        double cy = h / 2, r = fmin(w, h) / 2;
        PaintGlow(cr, cx, cy, r, GOLD, 0.55);
        for (int i = 0; i < 12; i++) {
            double a = i * M_PI / 6;
            cairo_move_to(cr, cx + cos(a) * r * 0.2, cy + sin(a) * r * 0.2);
            cairo_line_to(cr, cx + cos(a - 0.12) * r, cy + sin(a - 0.12) * r);
            cairo_line_to(cr, cx + cos(a + 0.12) * r, cy + sin(a + 0.12) * r);
            cairo_close_path(cr);
            SetRgb(cr, GOLD_HI, i % 2 ? 0.25 : 0.45);
            cairo_fill(cr);
        }
        return;
    }
    // front: the front board of the battle sheet's chest body (same place and
    // size); world: the whole chest with its domed lid.
    if (arg == "front") {  // the battle sheet's chest body is 50 wide, 24 high on its foot
        PaintChest(cr, cx, h - 2, 50, 24, 0, RED_HI, RED, RED_SHADE, GOLD);
        return;
    }
    PaintGlow(cr, cx, h * 0.55, w / 2, GOLD, 0.35);
    PaintChest(cr, cx, h - 3, w - 8, h * 0.4, h * 0.3, RED_HI, RED, RED_SHADE, GOLD);
    PathTwinkle(cr, cx - w * 0.3, h * 0.35, 4.5, 1.1);
    PaintFlat(cr, 0.5, WHITE);
}
