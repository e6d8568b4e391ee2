// figure.cpp - an animated figure's motion set from its design data.
//
// A figure is built from parts (head, torso, limbs, weapon, shield), each a
// drawing that is stored turned in steps of 90 / angles degrees; the quarter-turn
// bits of a frame part supply the rest of the circle. A skeleton of bones joins
// the parts; a pose gives every bone its angle, and the generator places each part
// by walking the skeleton from the root and picks the stored turn nearest to the
// bone's angle. Animations are key poses with in-between frames. Figures of one
// build share a rig file (skeleton, poses, common animations) through `include`.
// Data lines:
//
//   motion N "what"                     the motion number ("avt_N.mot")
//   include FILE                        the lines of FILE, read in place
//   group G "what"                      a part-image group (manifest)
//   skin OFFSET NAME "what"             a colouring: every part is drawn once per
//                                       skin, skin k's images at index + OFFSET (the
//                                       game adds a kind's skin offset to image
//                                       indices 0..15 of sets numbered above 10999)
//   part NAME G FIRST ANGLES WxH PX,PY DRAWING [arg=A] [unskinned] "what"
//                                       images FIRST .. FIRST + ANGLES - 1 of group G;
//                                       unskinned: a group-1 missile picture stored
//                                       once, not once per skin
//   blank NAME "what"                   a part that draws nothing (a bone of the rig
//                                       this figure does not show)
//   alias NAME PART "what"              a part drawn with another part's images (a
//                                       far limb like the near one)
//   bone NAME PARENT|- JX,JY PART LAYER [keep] [tip=X,Y]
//                                       joint at (JX, JY) from the parent's joint in
//                                       the parent's upright frame; keep: the bone
//                                       does not turn with its parent; tip: a sole
//                                       point for poses that stand on the ground
//   body X,Y,W,H,Z,D                    the default body box
//   pose NAME [like=POSE] [root=X,Y|X,ground] [BONE=ANGLE] [BONE=!X,Y,ANGLE]
//        [body=...] [over=PART@X,Y[,ANGLE]] [with=PART@X,Y[,ANGLE]] [swap=BONE:PART|-]
//        [bones=none]
//                                       angles in degrees, clockwise on screen (the
//                                       figure faces left: arms and legs swing
//                                       forward, torso and head lean back); !X,Y
//                                       places a bone freely (a dropped sword); over
//                                       adds a part drawn additively on top, with a
//                                       plain one; swap shows another part (or none)
//                                       on a bone; bones=none draws only the over and
//                                       with parts (the frames of a magic)
//   override NAME [options as for pose] changes a pose already defined (a rig's
//                                       pose that this figure holds differently)
//   turn BONE ANGLE                     turns BONE by ANGLE in every pose defined so
//                                       far (a weapon that rests another way)
//   anim N NAME next=M [hit=X,Y,W,H,Z,D] "what"
//   reanim N NAME ...                   as anim, replacing a rig's animation N
//   key POSE FRAMES [hold] [hit] [mirror] [fx=N] [move=DX,DY]
//                                       FRAMES frames from POSE towards the next key
//                                       (hold: POSE throughout); mirror: the frames
//                                       are shown mirrored; fx: the frame effect byte;
//                                       move: root motion
//   loop                                the last key leads back to the first
#include <math.h>
#include <stdio.h>

#include <algorithm>
#include <map>
#include <set>

#include "gen/gen.h"
#include "gen/textdata.h"

namespace {

// Avatars load groups 1..11 and draw parts of groups 2..12: body parts live in
// 2..11; group 1 holds pictures only the figure's magic draws (missiles).
enum { MIN_GROUP = 1, MIN_BODY_GROUP = 2, MAX_GROUP = 11, MAX_ANGLES = 16, OVER_EFFECT = 0x10,
       MAX_INCLUDE_DEPTH = 4 };

struct FigPart {
    std::string name;
    int blank;
    int group, first, angles;
    int w, h, px, py;
    std::string drawing, arg, what;
};

struct FigBone {
    std::string name;
    int parent;                  // -1 for the root
    double jx, jy;
    int part;
    int layer;
    int keep;
    int hasTip;
    double tipX, tipY;
};

struct BonePose {
    int absolute;
    double angle, x, y;
};

struct OverPart {
    int part;
    double x, y, angle;
    int effect;
};

struct Swap {
    int bone, part;              // part -1: the bone shows nothing
};

struct FigPose {
    std::string name;
    double rootX, rootY;
    int ground;
    std::vector<BonePose> bones;
    int hasBody;
    AvtBox body;
    std::vector<OverPart> over;
    std::vector<Swap> swaps;
    int noBones;                 // only the over and with parts (a magic's frame)
};

struct FigKey {
    int pose, frames, hold, hit, mirror, fx;
    int hasMove;
    double dx, dy;
};

struct FigAnim {
    int number;
    std::string name, what;
    int next;
    int hasHit;
    AvtBox hit;
    std::vector<FigKey> keys;
    int loop;
    int line;
    std::string src;
};

struct Figure {
    std::vector<FigPart> parts;
    std::vector<FigBone> bones;
    std::vector<FigPose> poses;
    std::vector<FigAnim> anims;
    AvtBox body;
    int hasBody;
};

// Where a bone ends up in one frame.
struct Placed {
    double x, y, angle;          // joint in figure pixels, angle clockwise in degrees
};

template <class T> int FindByName(const std::vector<T>& v, const std::string& n) {
    for (size_t i = 0; i < v.size(); i++)
        if (v[i].name == n) return (int)i;
    return -1;
}

// ------------------------------------------------------------------ skeleton
void Rotate(double angle, double x, double y, double* ox, double* oy) {
    double r = angle * M_PI / 180, c = cos(r), s = sin(r);
    *ox = x * c - y * s;  // clockwise on screen (y down)
    *oy = x * s + y * c;
}

// Places every bone of a pose; bones come parent first.
void PlacePose(const Figure& fig, const FigPose& pose, std::vector<Placed>* out) {
    out->assign(fig.bones.size(), Placed{0, 0, 0});
    for (size_t i = 0; i < fig.bones.size(); i++) {
        const FigBone& b = fig.bones[i];
        const BonePose& bp = pose.bones[i];
        Placed& p = (*out)[i];
        if (bp.absolute) {
            p = Placed{bp.x, bp.y, bp.angle};
        } else if (b.parent < 0) {
            p = Placed{pose.rootX, pose.rootY, bp.angle};
        } else {
            const Placed& q = (*out)[b.parent];
            double ox, oy;
            Rotate(q.angle, b.jx, b.jy, &ox, &oy);
            p.x = q.x + ox;
            p.y = q.y + oy;
            p.angle = (b.keep ? 0 : q.angle) + bp.angle;
        }
    }
    if (!pose.ground) return;
    double lowest = -1e9;
    for (size_t i = 0; i < fig.bones.size(); i++) {
        const FigBone& b = fig.bones[i];
        if (!b.hasTip) continue;
        double ox, oy;
        Rotate((*out)[i].angle, b.tipX, b.tipY, &ox, &oy);
        lowest = std::max(lowest, (*out)[i].y + oy);
    }
    if (lowest > -1e9)
        for (Placed& p : *out) p.y -= lowest;
}

// The pose a fraction t of the way from a to b. A bone placed freely in either
// pose is blended in figure coordinates.
FigPose Blend(const Figure& fig, const FigPose& a, const FigPose& b, double t) {
    FigPose r = a;
    r.rootX = a.rootX + (b.rootX - a.rootX) * t;
    r.rootY = a.rootY + (b.rootY - a.rootY) * t;
    r.ground = a.ground && b.ground;
    std::vector<Placed> pa, pb;
    PlacePose(fig, a, &pa);
    PlacePose(fig, b, &pb);
    for (size_t i = 0; i < fig.bones.size(); i++) {
        const BonePose &ba = a.bones[i], &bb = b.bones[i];
        BonePose& o = r.bones[i];
        if (ba.absolute || bb.absolute) {
            o.absolute = 1;
            o.x = pa[i].x + (pb[i].x - pa[i].x) * t;
            o.y = pa[i].y + (pb[i].y - pa[i].y) * t;
            o.angle = pa[i].angle + (pb[i].angle - pa[i].angle) * t;
        } else {
            o.absolute = 0;
            o.angle = ba.angle + (bb.angle - ba.angle) * t;
        }
    }
    if (!a.ground && b.ground) r.rootY = a.rootY + (pb[0].y - a.rootY) * t;  // landing
    if (a.ground && !b.ground) r.rootY = pa[0].y + (b.rootY - pa[0].y) * t;
    r.over = t < 0.5 ? a.over : b.over;
    r.swaps = t < 0.5 ? a.swaps : b.swaps;
    if (!a.hasBody && b.hasBody && t >= 0.5) {
        r.hasBody = 1;
        r.body = b.body;
    } else if (a.hasBody && !b.hasBody && t >= 0.5) {
        r.hasBody = 0;
    }
    return r;
}

int Round(double v) {
    return (int)floor(v + 0.5);
}

// The stored turn and quarter-turn bits nearest to a clockwise angle.
void PickTurn(const FigPart& part, double clockwise, int* index, int* transform) {
    double step = 90.0 / part.angles;
    int steps = 4 * part.angles;
    int k = Round(-clockwise / step) % steps;  // stored turns are counter-clockwise
    if (k < 0) k += steps;
    *index = part.first + k % part.angles;
    *transform = k / part.angles;
}

int MakeFrame(const Figure& fig, const FigPose& pose, const AvtBox* hit, AvtFrame* out,
              std::string* err) {
    std::vector<Placed> placed;
    PlacePose(fig, pose, &placed);
    std::vector<int> order(fig.bones.size());
    for (size_t i = 0; i < order.size(); i++) order[i] = (int)i;
    std::stable_sort(order.begin(), order.end(),
                     [&fig](int a, int b) { return fig.bones[a].layer < fig.bones[b].layer; });
    *out = AvtFrame();
    out->body.push_back(pose.hasBody ? pose.body : fig.body);
    if (hit) out->hit.push_back(*hit);
    auto addPart = [&](const FigPart& part, double x, double y, double angle, int effect) {
        if (part.blank) return 1;
        AvtPart p = AvtPart();
        PickTurn(part, angle, &p.index, &p.transform);
        p.group = part.group;
        p.x = Round(x);
        p.y = Round(y);
        p.effect = effect;
        if (p.x < -128 || p.x > 127 || p.y < -128 || p.y > 127) {
            *err = "a part of pose " + pose.name + " lies beyond 127 pixels of the feet";
            return 0;
        }
        out->parts.push_back(p);
        return 1;
    };
    for (int i : order) {
        if (pose.noBones) break;
        int part = fig.bones[i].part;
        for (const Swap& s : pose.swaps)
            if (s.bone == i) part = s.part;
        if (part < 0) continue;
        if (!addPart(fig.parts[part], placed[i].x, placed[i].y, placed[i].angle, 0)) return 0;
    }
    for (const OverPart& o : pose.over)
        if (!addPart(fig.parts[o.part], o.x, o.y, o.angle, o.effect)) return 0;
    return 1;
}

// ------------------------------------------------------------------ reading
struct Reader {
    std::string file;            // of the line being read, for messages
    Figure* fig;
    SheetDef* sheet;
    std::set<std::pair<int, int>> images;
    std::set<int> animNumbers;
};

int Fail(Reader* r, const DataLine& l, const std::string& msg) {
    return DataFail(l.src.empty() ? r->file : l.src, l.line, msg);
}

// The lines of a file with its `include` lines replaced by the included lines.
int ReadExpanded(const std::string& dataDir, const std::string& file, int depth,
                 std::vector<DataLine>* out) {
    std::vector<DataLine> lines;
    if (!ReadDataLines(dataDir, file, &lines)) return 0;
    for (DataLine& l : lines) {
        if (l.src.empty() && depth > 0) l.src = file;
        if (l.f[0] != "include") {
            out->push_back(l);
            continue;
        }
        if (l.f.size() != 2 || l.f[1].find('/') != std::string::npos)
            return DataFail(file, l.line, "expected: include FILE (a file of the data directory)");
        if (depth >= MAX_INCLUDE_DEPTH) return DataFail(file, l.line, "includes nest too deep");
        if (!ReadExpanded(dataDir, l.f[1], depth + 1, out)) return 0;
    }
    return 1;
}

int ReadSkin(Reader* r, const DataLine& l) {
    const std::vector<std::string>& f = l.f;
    SkinDef s = SkinDef();
    if (f.size() != 4 || !IsText(f[3]) || !ParseInt(f[1], &s.offset) || s.offset < 0 || s.offset > 15)
        return Fail(r, l, "expected: skin OFFSET(0..15) NAME \"what\"");
    std::vector<SkinDef>& skins = r->sheet->skins;
    if (!r->fig->parts.empty()) return Fail(r, l, "skins come before the parts");
    if (skins.empty() && s.offset != 0) return Fail(r, l, "the first skin has offset 0");
    if (!skins.empty() && s.offset <= skins.back().offset) return Fail(r, l, "skin offsets must rise");
    s.name = f[2];
    s.what = TextOf(f[3]);
    skins.push_back(s);
    return 1;
}

int ReadPart(Reader* r, const DataLine& l) {
    const std::vector<std::string>& f = l.f;
    FigPart p = FigPart();
    if (f.size() < 9 || !IsText(f.back()) || !ParseInt(f[2], &p.group) || !ParseInt(f[3], &p.first) ||
        !ParseInt(f[4], &p.angles) || !ParsePair(f[5], 'x', &p.w, &p.h) || !ParsePair(f[6], ',', &p.px, &p.py))
        return Fail(r, l, "expected: part NAME G FIRST ANGLES WxH PX,PY DRAWING [arg=A] \"what\"");
    p.name = f[1];
    p.drawing = f[7];
    p.what = TextOf(f.back());
    int unskinned = 0;
    for (size_t k = 8; k + 1 < f.size(); k++) {
        if (f[k] == "unskinned") {
            unskinned = 1;
        } else if (f[k].compare(0, 4, "arg=") == 0) {
            p.arg = f[k].substr(4);
        } else {
            return Fail(r, l, "unknown option: " + f[k]);
        }
    }
    if (FindByName(r->fig->parts, p.name) >= 0) return Fail(r, l, "part named twice");
    if (!FindDrawing(p.drawing)) return Fail(r, l, "unknown drawing: " + p.drawing);
    if (p.group < MIN_GROUP || p.group > MAX_GROUP || p.angles < 1 || p.angles > MAX_ANGLES || p.first < 0 ||
        p.first + p.angles > AVT_GROUP_IMAGES)
        return Fail(r, l, "a part needs group 1..11 and images FIRST..FIRST+ANGLES-1 within 0..15");
    if (p.w < 1 || p.h < 1 || p.w > 255 || p.h > 255) return Fail(r, l, "bad size");

    // Every skin repeats the part's images at its offset; they must not overlap.
    // A missile picture (group 1, drawn only by the figure's magic, which the game
    // never shifts) may be stored once for all skins.
    std::vector<SkinDef> skins = r->sheet->skins;
    if (unskinned && p.group != MIN_GROUP) return Fail(r, l, "only group 1 parts may be unskinned");
    if (unskinned && !skins.empty()) skins.resize(1);
    if (skins.empty()) skins.push_back(SkinDef{0, "", ""});
    if (unskinned) skins[0].name.clear();
    int span = skins.size() > 1 ? skins[1].offset - skins[0].offset : AVT_GROUP_IMAGES;
    for (size_t k = 2; k < skins.size(); k++) span = std::min(span, skins[k].offset - skins[k - 1].offset);
    if (p.first + p.angles > span || skins.back().offset + p.first + p.angles > AVT_GROUP_IMAGES)
        return Fail(r, l, "the part's images run into the next skin's or past image 15");

    // One picture per stored turn and skin, just large enough for the turned drawing.
    for (const SkinDef& skin : skins) {
        for (int k = 0; k < p.angles; k++) {
            double turn = 90.0 * k / p.angles, rad = turn * M_PI / 180, c = cos(rad), s = sin(rad);
            double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
            const double cx[4] = {0, (double)p.w, 0, (double)p.w}, cy[4] = {0, 0, (double)p.h, (double)p.h};
            for (int i = 0; i < 4; i++) {
                double x = cx[i] - p.px, y = cy[i] - p.py;
                double tx = x * c + y * s, ty = -x * s + y * c;  // counter-clockwise on screen
                minX = std::min(minX, tx);
                maxX = std::max(maxX, tx);
                minY = std::min(minY, ty);
                maxY = std::max(maxY, ty);
            }
            PictureDef pic = PictureDef();
            pic.group = p.group;
            pic.index = skin.offset + p.first + k;
            int x0 = (int)floor(minX + 1e-6), y0 = (int)floor(minY + 1e-6);
            pic.w = (int)ceil(maxX - 1e-6) - x0;
            pic.h = (int)ceil(maxY - 1e-6) - y0;
            pic.pivotX = -x0;
            pic.pivotY = -y0;
            pic.drawing = p.drawing;
            pic.arg = skin.name.empty() ? p.arg : p.arg + "|" + skin.name;
            pic.srcW = p.w;
            pic.srcH = p.h;
            pic.srcPivotX = p.px;
            pic.srcPivotY = p.py;
            pic.turn = turn;
            pic.line = l.line;
            char buf[64];
            snprintf(buf, sizeof buf, k ? ", turned %g degrees" : ", upright", turn);
            pic.what = p.what + buf;
            if (skins.size() > 1) pic.what += " (" + skin.name + ")";
            if (pic.w > 255 || pic.h > 255 || pic.pivotX > 127 || pic.pivotY > 127 || pic.pivotX < -128 ||
                pic.pivotY < -128)
                return Fail(r, l, "a turned picture outgrows 255 pixels or its pivot 127");
            if (!r->images.insert(std::make_pair(pic.group, pic.index)).second)
                return Fail(r, l, "image number used twice in this group");
            r->sheet->pictures.push_back(pic);
        }
    }
    r->fig->parts.push_back(p);
    return 1;
}

int ReadBlank(Reader* r, const DataLine& l) {
    const std::vector<std::string>& f = l.f;
    if (f.size() != 3 || !IsText(f[2])) return Fail(r, l, "expected: blank NAME \"what\"");
    if (FindByName(r->fig->parts, f[1]) >= 0) return Fail(r, l, "part named twice");
    FigPart p = FigPart();
    p.name = f[1];
    p.blank = 1;
    p.what = TextOf(f[2]);
    r->fig->parts.push_back(p);
    return 1;
}

int ReadAlias(Reader* r, const DataLine& l) {
    const std::vector<std::string>& f = l.f;
    if (f.size() != 4 || !IsText(f[3])) return Fail(r, l, "expected: alias NAME PART \"what\"");
    if (FindByName(r->fig->parts, f[1]) >= 0) return Fail(r, l, "part named twice");
    int of = FindByName(r->fig->parts, f[2]);
    if (of < 0) return Fail(r, l, "unknown part: " + f[2]);
    FigPart p = r->fig->parts[of];
    p.name = f[1];
    p.what = TextOf(f[3]);
    r->fig->parts.push_back(p);
    return 1;
}

int ReadBone(Reader* r, const DataLine& l) {
    const std::vector<std::string>& f = l.f;
    FigBone b = FigBone();
    int jx, jy;
    if (f.size() < 6 || !ParsePair(f[3], ',', &jx, &jy) || !ParseInt(f[5], &b.layer))
        return Fail(r, l, "expected: bone NAME PARENT|- JX,JY PART LAYER [keep] [tip=X,Y]");
    b.name = f[1];
    b.jx = jx;
    b.jy = jy;
    if (!r->fig->poses.empty()) return Fail(r, l, "bones come before the poses");
    if (FindByName(r->fig->bones, b.name) >= 0) return Fail(r, l, "bone named twice");
    b.parent = f[2] == "-" ? -1 : FindByName(r->fig->bones, f[2]);
    if (f[2] != "-" && b.parent < 0) return Fail(r, l, "the parent must be named before: " + f[2]);
    if ((b.parent < 0) != r->fig->bones.empty()) return Fail(r, l, "exactly the first bone is the root");
    b.part = f[4] == "-" ? -1 : FindByName(r->fig->parts, f[4]);
    if (f[4] != "-" && b.part < 0) return Fail(r, l, "unknown part: " + f[4]);
    for (size_t k = 6; k < f.size(); k++) {
        int tx, ty;
        if (f[k] == "keep") {
            b.keep = 1;
        } else if (f[k].compare(0, 4, "tip=") == 0 && ParsePair(f[k].substr(4), ',', &tx, &ty)) {
            b.hasTip = 1;
            b.tipX = tx;
            b.tipY = ty;
        } else {
            return Fail(r, l, "unknown option: " + f[k]);
        }
    }
    r->fig->bones.push_back(b);
    return 1;
}

// The options of a pose or override line from field `from` on, applied to p.
int ReadPoseOptions(Reader* r, const DataLine& l, size_t from, FigPose* p) {
    const std::vector<std::string>& f = l.f;
    Figure* fig = r->fig;
    for (size_t k = from; k < f.size(); k++) {
        std::string name, value;
        if (!SplitOption(f[k], &name, &value)) return Fail(r, l, "expected NAME=VALUE: " + f[k]);
        std::vector<double> v;
        if (name == "like") {
            int src = FindByName(fig->poses, value);
            if (src < 0) return Fail(r, l, "unknown pose: " + value);
            std::string keep = p->name;
            *p = fig->poses[src];
            p->name = keep;
        } else if (name == "root") {
            size_t comma = value.find(',');
            if (comma != std::string::npos && value.substr(comma + 1) == "ground") {
                if (!ParseNumber(value.substr(0, comma), &p->rootX))
                    return Fail(r, l, "root must be X,Y or X,ground");
                p->ground = 1;
                p->rootY = 0;
            } else if (ParseNumbers(value, &v) && v.size() == 2) {
                p->rootX = v[0];
                p->rootY = v[1];
                p->ground = 0;
            } else {
                return Fail(r, l, "root must be X,Y or X,ground");
            }
        } else if (name == "body") {
            if (!ParseBox(value, &p->body)) return Fail(r, l, "body must be X,Y,W,H,Z,D");
            p->hasBody = 1;
        } else if (name == "over" || name == "with") {
            size_t at = value.find('@');
            OverPart o = OverPart();
            o.part = at == std::string::npos ? -1 : FindByName(fig->parts, value.substr(0, at));
            if (o.part < 0 || !ParseNumbers(value.substr(at + 1), &v) || v.size() < 2 || v.size() > 3)
                return Fail(r, l, name + " must be PART@X,Y[,ANGLE]");
            o.x = v[0];
            o.y = v[1];
            o.angle = v.size() == 3 ? v[2] : 0;
            o.effect = name == "over" ? OVER_EFFECT : 0;
            p->over.push_back(o);
        } else if (name == "bones" && value == "none") {
            p->noBones = 1;
        } else if (name == "swap") {
            size_t colon = value.find(':');
            Swap s = Swap();
            s.bone = colon == std::string::npos ? -1 : FindByName(fig->bones, value.substr(0, colon));
            std::string part = colon == std::string::npos ? "" : value.substr(colon + 1);
            s.part = part == "-" ? -1 : FindByName(fig->parts, part);
            if (s.bone < 0 || (part != "-" && s.part < 0)) return Fail(r, l, "swap must be BONE:PART or BONE:-");
            p->swaps.erase(std::remove_if(p->swaps.begin(), p->swaps.end(),
                                          [&s](const Swap& o) { return o.bone == s.bone; }),
                           p->swaps.end());
            p->swaps.push_back(s);
        } else {
            int b = FindByName(fig->bones, name);
            if (b < 0) return Fail(r, l, "unknown bone: " + name);
            BonePose& bp = p->bones[b];
            if (value[0] == '!') {
                if (!ParseNumbers(value.substr(1), &v) || v.size() != 3)
                    return Fail(r, l, "a free bone is !X,Y,ANGLE");
                bp = BonePose{1, v[2], v[0], v[1]};
            } else {
                double a;
                if (!ParseNumber(value, &a)) return Fail(r, l, "bad angle: " + value);
                bp = BonePose{0, a, 0, 0};
            }
        }
    }
    return 1;
}

int ReadPose(Reader* r, const DataLine& l) {
    const std::vector<std::string>& f = l.f;
    Figure* fig = r->fig;
    if (f.size() < 2) return Fail(r, l, "expected: " + f[0] + " NAME ...");
    if (fig->bones.empty()) return Fail(r, l, "poses come after the bones");
    int at = FindByName(fig->poses, f[1]);
    if (f[0] == "override") {
        if (at < 0) return Fail(r, l, "override names an unknown pose: " + f[1]);
        FigPose p = fig->poses[at];
        if (!ReadPoseOptions(r, l, 2, &p)) return 0;
        fig->poses[at] = p;
        return 1;
    }
    if (at >= 0) return Fail(r, l, "pose named twice (use override to change it)");
    FigPose p = FigPose();
    p.name = f[1];
    p.bones.assign(fig->bones.size(), BonePose{0, 0, 0, 0});
    if (!ReadPoseOptions(r, l, 2, &p)) return 0;
    fig->poses.push_back(p);
    return 1;
}

int ReadTurn(Reader* r, const DataLine& l) {
    const std::vector<std::string>& f = l.f;
    double a;
    int b = f.size() == 3 ? FindByName(r->fig->bones, f[1]) : -1;
    if (b < 0 || !ParseNumber(f[2], &a)) return Fail(r, l, "expected: turn BONE ANGLE");
    for (FigPose& p : r->fig->poses) p.bones[b].angle += a;
    return 1;
}

int ReadAnim(Reader* r, const DataLine& l) {
    const std::vector<std::string>& f = l.f;
    FigAnim a = FigAnim();
    a.line = l.line;
    a.src = l.src;
    if (f.size() < 5 || !IsText(f.back()) || !ParseInt(f[1], &a.number) || a.number < 0 ||
        a.number >= AVT_MAX_ANIMS)
        return Fail(r, l, "expected: " + f[0] + " N NAME next=M [hit=X,Y,W,H,Z,D] \"what\"");
    a.name = f[2];
    a.what = TextOf(f.back());
    int hasNext = 0;
    for (size_t k = 3; k + 1 < f.size(); k++) {
        std::string name, value;
        if (SplitOption(f[k], &name, &value) && name == "next" && ParseInt(value, &a.next)) {
            hasNext = 1;
        } else if (SplitOption(f[k], &name, &value) && name == "hit" && ParseBox(value, &a.hit)) {
            a.hasHit = 1;
        } else {
            return Fail(r, l, "unknown option: " + f[k]);
        }
    }
    // next=-1: no next animation (a sprung trap ends with it).
    if (!hasNext || a.next < -1 || a.next >= AVT_MAX_ANIMS) return Fail(r, l, "next=-1..127 is required");
    if (f[0] == "reanim") {
        // A rig's animation this figure plays its own way: the keys that follow
        // replace it, and it moves to the end so that they attach to it.
        std::vector<FigAnim>& anims = r->fig->anims;
        for (size_t i = 0; i < anims.size(); i++) {
            if (anims[i].number != a.number) continue;
            anims.erase(anims.begin() + i);
            anims.push_back(a);
            return 1;
        }
        return Fail(r, l, "reanim names an animation not defined before");
    }
    if (!r->animNumbers.insert(a.number).second) return Fail(r, l, "animation number used twice (use reanim)");
    r->fig->anims.push_back(a);
    return 1;
}

int ReadKey(Reader* r, const DataLine& l) {
    const std::vector<std::string>& f = l.f;
    if (r->fig->anims.empty()) return Fail(r, l, "key before the first anim");
    FigAnim& a = r->fig->anims.back();
    FigKey k = FigKey();
    if (f.size() < 3 || !ParseInt(f[2], &k.frames) || k.frames < 1)
        return Fail(r, l, "expected: key POSE FRAMES [hold] [hit] [mirror] [fx=N] [move=DX,DY]");
    k.pose = FindByName(r->fig->poses, f[1]);
    if (k.pose < 0) return Fail(r, l, "unknown pose: " + f[1]);
    for (size_t i = 3; i < f.size(); i++) {
        std::vector<double> v;
        if (f[i] == "hold") {
            k.hold = 1;
        } else if (f[i] == "mirror") {
            k.mirror = 1;
        } else if (f[i] == "hit") {
            k.hit = 1;
            if (!a.hasHit) return Fail(r, l, "a hit key needs the anim's hit box");
        } else if (f[i].compare(0, 3, "fx=") == 0 && ParseInt(f[i].substr(3), &k.fx) && k.fx >= 0 &&
                   k.fx <= 255) {
        } else if (f[i].compare(0, 5, "move=") == 0 && ParseNumbers(f[i].substr(5), &v) && v.size() == 2) {
            k.hasMove = 1;
            k.dx = v[0];
            k.dy = v[1];
        } else {
            return Fail(r, l, "unknown option: " + f[i]);
        }
    }
    a.keys.push_back(k);
    return 1;
}

// ------------------------------------------------------------------ building
struct FrameTable {
    std::map<Bytes, int> ids;
    std::vector<AvtFrame>* frames;
};

int FrameId(FrameTable* t, const AvtFrame& f) {
    std::vector<AvtFrame> one(1, f);
    Bytes key;
    EncodeAvtFrames(one, &key);
    auto it = t->ids.find(key);
    if (it != t->ids.end()) return it->second;
    int id = (int)t->frames->size();
    t->frames->push_back(f);
    t->ids[key] = id;
    return id;
}

int BuildAnims(const std::string& file, const Figure& fig, SheetDef* sheet) {
    FrameTable table = {{}, &sheet->motion.frames};
    int maxAnim = 0;
    for (const FigAnim& a : fig.anims) maxAnim = std::max(maxAnim, a.number);
    sheet->motion.anims.assign(maxAnim + 1, AvtAnim());
    for (const FigAnim& a : fig.anims) {
        const std::string& where = a.src.empty() ? file : a.src;
        if (a.keys.empty()) return DataFail(where, a.line, "an animation needs keys");
        AvtAnim out = AvtAnim();
        out.present = 1;
        out.next = a.next;
        int anyMove = 0, anyFx = 0, hitFrames = 0;
        for (const FigKey& k : a.keys) {
            anyMove |= k.hasMove;
            anyFx |= k.fx != 0;
        }
        out.kind = anyMove ? AVT_KIND_MOVE : anyFx ? AVT_KIND_FX : AVT_KIND_PLAIN;
        double dx = 0, dy = 0;
        AnimDoc doc = AnimDoc{a.number, a.name, 0, a.next, out.kind, 0, a.what, {}};
        for (size_t i = 0; i < a.keys.size(); i++) {
            const FigKey& k = a.keys[i];
            if (k.hasMove) {
                dx = k.dx;
                dy = k.dy;
            }
            int last = i + 1 == a.keys.size();
            const FigKey* next = last ? (a.loop ? &a.keys[0] : nullptr) : &a.keys[i + 1];
            double ndx = dx, ndy = dy;
            if (next && next->hasMove && !(last && a.loop)) {
                ndx = next->dx;
                ndy = next->dy;
            }
            for (int j = 0; j < k.frames; j++) {
                double t = (next && !k.hold) ? (double)j / k.frames : 0;
                FigPose pose = next ? Blend(fig, fig.poses[k.pose], fig.poses[next->pose], t)
                                    : fig.poses[k.pose];
                AvtFrame frame;
                std::string err;
                if (!MakeFrame(fig, pose, k.hit ? &a.hit : nullptr, &frame, &err))
                    return DataFail(where, a.line, err);
                AvtAnimFrame e = AvtAnimFrame();
                e.frame = FrameId(&table, frame);
                if (e.frame >= AVT_MAX_FRAMES) return DataFail(where, a.line, "more than 256 distinct frames");
                e.mirror = k.mirror;
                e.fx = k.fx;
                e.dx = Round(dx + (ndx - dx) * t);
                e.dy = Round(dy + (ndy - dy) * t);
                if (k.hit) doc.hitAt.push_back((int)out.frames.size());
                out.frames.push_back(e);
                hitFrames += k.hit;
            }
        }
        if (out.frames.size() > AVT_MAX_ANIM_FRAMES) return DataFail(where, a.line, "more than 127 frames");
        sheet->motion.anims[a.number] = out;
        doc.frames = (int)out.frames.size();
        doc.hitFrames = hitFrames;
        sheet->anims.push_back(doc);
    }
    std::sort(sheet->anims.begin(), sheet->anims.end(),
              [](const AnimDoc& x, const AnimDoc& y) { return x.number < y.number; });
    for (const FigAnim& a : fig.anims)
        if (a.next >= 0 && (a.next > maxAnim || !sheet->motion.anims[a.next].present))
            return DataFail(a.src.empty() ? file : a.src, a.line,
                            "next animation " + std::to_string(a.next) + " is not defined");
    return 1;
}

}  // namespace

int LoadFigure(const std::string& dataDir, SheetDef* sheet) {
    const std::string& file = sheet->list;
    std::vector<DataLine> lines;
    if (!ReadExpanded(dataDir, file, 0, &lines)) return 0;
    Figure fig = Figure();
    Reader r = {file, &fig, sheet, {}, {}};
    sheet->hasMotion = 1;
    std::set<int> groupsSeen;
    for (const DataLine& l : lines) {
        const std::vector<std::string>& f = l.f;
        const std::string& w = f[0];
        int ok = 1;
        if (w == "motion") {
            if (f.size() != 3 || !IsText(f[2]) || !ParseInt(f[1], &sheet->motionNumber) || sheet->motionNumber < 0)
                return Fail(&r, l, "expected: motion N \"what\"");
            sheet->motionWhat = TextOf(f[2]);
        } else if (w == "group") {
            GroupDef g = GroupDef();
            if (f.size() != 3 || !IsText(f[2]) || !ParseInt(f[1], &g.group) || g.group < MIN_GROUP || g.group > MAX_GROUP)
                return Fail(&r, l, "expected: group 1..11 \"what\"");
            if (!groupsSeen.insert(g.group).second) return Fail(&r, l, "group listed twice");
            char table[64];
            snprintf(table, sizeof table, "images %d..%d", 16 * g.group, 16 * g.group + 15);
            g.table = table;
            g.what = TextOf(f[2]);
            sheet->groups.push_back(g);
        } else if (w == "skin") {
            ok = ReadSkin(&r, l);
        } else if (w == "part") {
            ok = ReadPart(&r, l);
        } else if (w == "blank") {
            ok = ReadBlank(&r, l);
        } else if (w == "alias") {
            ok = ReadAlias(&r, l);
        } else if (w == "bone") {
            ok = ReadBone(&r, l);
        } else if (w == "body") {
            if (f.size() != 2 || !ParseBox(f[1], &fig.body)) return Fail(&r, l, "expected: body X,Y,W,H,Z,D");
            fig.hasBody = 1;
        } else if (w == "pose" || w == "override") {
            ok = ReadPose(&r, l);
        } else if (w == "turn") {
            ok = ReadTurn(&r, l);
        } else if (w == "anim" || w == "reanim") {
            ok = ReadAnim(&r, l);
        } else if (w == "key") {
            ok = ReadKey(&r, l);
        } else if (w == "loop") {
            if (fig.anims.empty()) return Fail(&r, l, "loop before the first anim");
            fig.anims.back().loop = 1;
        } else {
            return Fail(&r, l, "unknown line: " + w);
        }
        if (!ok) return 0;
    }
    if (sheet->motionNumber < 0) return DataFail(file, 1, "no motion line");
    if (sheet->skins.size() > 1 && sheet->motionNumber <= 10999)
        return DataFail(file, 1, "the game shifts skins only in sets numbered above 10999");
    if (!fig.hasBody || fig.anims.empty()) return DataFail(file, 1, "a figure needs a body box and animations");
    for (const FigPart& p : fig.parts)
        if (!p.blank && !groupsSeen.count(p.group))
            return DataFail(file, 1, "group " + std::to_string(p.group) + " has no group line");
    std::sort(sheet->groups.begin(), sheet->groups.end(),
              [](const GroupDef& a, const GroupDef& b) { return a.group < b.group; });
    return BuildAnims(file, fig, sheet);
}
