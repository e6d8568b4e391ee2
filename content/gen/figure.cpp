// figure.cpp - an animated figure's motion set from its design data.
//
// A figure is built from parts (head, torso, limbs, weapon, shield), each a
// drawing that is stored turned in steps of 90 / angles degrees; the quarter-turn
// bits of a frame part supply the rest of the circle. A skeleton of bones joins
// the parts; a pose gives every bone its angle, and the generator places each part
// by walking the skeleton from the root and picks the stored turn nearest to the
// bone's angle. Animations are key poses with in-between frames. Data lines:
//
//   motion N "what"                     the motion number ("avt_N.mot")
//   group G "what"                      a part-image group (manifest)
//   part NAME G FIRST ANGLES WxH PX,PY DRAWING [arg=A] "what"
//                                       images FIRST .. FIRST + ANGLES - 1 of group G
//   bone NAME PARENT|- JX,JY PART LAYER [keep] [tip=X,Y]
//                                       joint at (JX, JY) from the parent's joint in
//                                       the parent's upright frame; keep: the bone
//                                       does not turn with its parent; tip: a sole
//                                       point for poses that stand on the ground
//   body X,Y,W,H,Z,D                    the default body box
//   pose NAME [like=POSE] [root=X,Y|X,ground] [BONE=ANGLE] [BONE=!X,Y,ANGLE]
//        [body=...] [over=PART@X,Y[,ANGLE]]
//                                       angles in degrees, clockwise on screen (the
//                                       figure faces left: arms and legs swing
//                                       forward, torso and head lean back); !X,Y
//                                       places a bone freely (a dropped sword)
//   anim N NAME next=M [hit=X,Y,W,H,Z,D] "what"
//   key POSE FRAMES [hold] [hit] [move=DX,DY]
//                                       FRAMES frames from POSE towards the next key
//                                       (hold: POSE throughout); move: root motion
//   loop                                the last key leads back to the first
//   skill N FIELD=VALUE ...             a skill record (fields named below)
#include <math.h>
#include <stdio.h>

#include <algorithm>
#include <map>
#include <set>

#include "gen/gen.h"
#include "gen/textdata.h"

namespace {

// Avatars load groups 1..11 and draw parts of groups 2..12: parts live in 2..11.
enum { MIN_GROUP = 2, MAX_GROUP = 11, MAX_ANGLES = 12, OVER_EFFECT = 0x10 };

struct FigPart {
    std::string name;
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
};

struct FigPose {
    std::string name;
    double rootX, rootY;
    int ground;
    std::vector<BonePose> bones;
    int hasBody;
    AvtBox body;
    std::vector<OverPart> over;
};

struct FigKey {
    int pose, frames, hold, hit;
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

struct SkillField {
    const char* name;
    int offset, size;
};

const SkillField kSkillFields[] = {
    {"sound", 16, 4},        {"level", 20, 1},       {"prerequisite", 22, 1},
    {"prerequisiteLevel", 23, 1}, {"topLevel", 24, 2}, {"use", 26, 2},
    {"hostile", 28, 2},      {"radius", 30, 2},      {"casterAnim", 32, 2},
    {"buffSeconds", 34, 2},  {"effect", 36, 4},      {"baseValue", 40, 4},
    {"valueStep", 44, 4},    {"cooldown", 56, 4},    {"hitLimit", 64, 4},
    {"state", 68, 4},        {"stateValue", 72, 4},  {"delay", 76, 1},
    {"magicAnim", 78, 1},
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
        const FigBone& b = fig.bones[i];
        if (b.part < 0) continue;
        if (!addPart(fig.parts[b.part], placed[i].x, placed[i].y, placed[i].angle, 0)) return 0;
    }
    for (const OverPart& o : pose.over)
        if (!addPart(fig.parts[o.part], o.x, o.y, o.angle, OVER_EFFECT)) return 0;
    return 1;
}

// ------------------------------------------------------------------ reading
struct Reader {
    const std::string& file;
    Figure* fig;
    SheetDef* sheet;
    std::set<std::pair<int, int>> images;
    std::set<int> animNumbers;
};

int ReadPart(Reader* r, const DataLine& l) {
    const std::vector<std::string>& f = l.f;
    FigPart p = FigPart();
    if (f.size() < 9 || !IsText(f.back()) || !ParseInt(f[2], &p.group) || !ParseInt(f[3], &p.first) ||
        !ParseInt(f[4], &p.angles) || !ParsePair(f[5], 'x', &p.w, &p.h) || !ParsePair(f[6], ',', &p.px, &p.py))
        return DataFail(r->file, l.line, "expected: part NAME G FIRST ANGLES WxH PX,PY DRAWING [arg=A] \"what\"");
    p.name = f[1];
    p.drawing = f[7];
    p.what = TextOf(f.back());
    for (size_t k = 8; k + 1 < f.size(); k++) {
        if (f[k].compare(0, 4, "arg=") != 0) return DataFail(r->file, l.line, "unknown option: " + f[k]);
        p.arg = f[k].substr(4);
    }
    if (FindByName(r->fig->parts, p.name) >= 0) return DataFail(r->file, l.line, "part named twice");
    if (!FindDrawing(p.drawing)) return DataFail(r->file, l.line, "unknown drawing: " + p.drawing);
    if (p.group < MIN_GROUP || p.group > MAX_GROUP || p.angles < 1 || p.angles > MAX_ANGLES || p.first < 0 ||
        p.first + p.angles > AVT_GROUP_IMAGES)
        return DataFail(r->file, l.line, "a part needs group 2..11 and images FIRST..FIRST+ANGLES-1 within 0..15");
    if (p.w < 1 || p.h < 1 || p.w > 255 || p.h > 255) return DataFail(r->file, l.line, "bad size");

    // One picture per stored turn, just large enough for the turned drawing.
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
        pic.index = p.first + k;
        int x0 = (int)floor(minX + 1e-6), y0 = (int)floor(minY + 1e-6);
        pic.w = (int)ceil(maxX - 1e-6) - x0;
        pic.h = (int)ceil(maxY - 1e-6) - y0;
        pic.pivotX = -x0;
        pic.pivotY = -y0;
        pic.drawing = p.drawing;
        pic.arg = p.arg;
        pic.srcW = p.w;
        pic.srcH = p.h;
        pic.srcPivotX = p.px;
        pic.srcPivotY = p.py;
        pic.turn = turn;
        pic.line = l.line;
        char buf[48];
        snprintf(buf, sizeof buf, k ? ", turned %g degrees" : ", upright", turn);
        pic.what = p.what + buf;
        if (pic.w > 255 || pic.h > 255 || pic.pivotX > 127 || pic.pivotY > 127 || pic.pivotX < -128 ||
            pic.pivotY < -128)
            return DataFail(r->file, l.line, "a turned picture outgrows 255 pixels or its pivot 127");
        if (!r->images.insert(std::make_pair(pic.group, pic.index)).second)
            return DataFail(r->file, l.line, "image number used twice in this group");
        r->sheet->pictures.push_back(pic);
    }
    r->fig->parts.push_back(p);
    return 1;
}

int ReadBone(Reader* r, const DataLine& l) {
    const std::vector<std::string>& f = l.f;
    FigBone b = FigBone();
    int jx, jy;
    if (f.size() < 6 || !ParsePair(f[3], ',', &jx, &jy) || !ParseInt(f[5], &b.layer))
        return DataFail(r->file, l.line, "expected: bone NAME PARENT|- JX,JY PART LAYER [keep] [tip=X,Y]");
    b.name = f[1];
    b.jx = jx;
    b.jy = jy;
    if (FindByName(r->fig->bones, b.name) >= 0) return DataFail(r->file, l.line, "bone named twice");
    b.parent = f[2] == "-" ? -1 : FindByName(r->fig->bones, f[2]);
    if (f[2] != "-" && b.parent < 0) return DataFail(r->file, l.line, "the parent must be named before: " + f[2]);
    if ((b.parent < 0) != r->fig->bones.empty()) return DataFail(r->file, l.line, "exactly the first bone is the root");
    b.part = f[4] == "-" ? -1 : FindByName(r->fig->parts, f[4]);
    if (f[4] != "-" && b.part < 0) return DataFail(r->file, l.line, "unknown part: " + f[4]);
    for (size_t k = 6; k < f.size(); k++) {
        int tx, ty;
        if (f[k] == "keep") {
            b.keep = 1;
        } else if (f[k].compare(0, 4, "tip=") == 0 && ParsePair(f[k].substr(4), ',', &tx, &ty)) {
            b.hasTip = 1;
            b.tipX = tx;
            b.tipY = ty;
        } else {
            return DataFail(r->file, l.line, "unknown option: " + f[k]);
        }
    }
    r->fig->bones.push_back(b);
    return 1;
}

int ReadPose(Reader* r, const DataLine& l) {
    const std::vector<std::string>& f = l.f;
    Figure* fig = r->fig;
    if (f.size() < 2) return DataFail(r->file, l.line, "expected: pose NAME ...");
    if (fig->bones.empty()) return DataFail(r->file, l.line, "poses come after the bones");
    FigPose p = FigPose();
    p.name = f[1];
    p.bones.assign(fig->bones.size(), BonePose{0, 0, 0, 0});
    if (FindByName(fig->poses, p.name) >= 0) return DataFail(r->file, l.line, "pose named twice");
    for (size_t k = 2; k < f.size(); k++) {
        std::string name, value;
        if (!SplitOption(f[k], &name, &value)) return DataFail(r->file, l.line, "expected NAME=VALUE: " + f[k]);
        std::vector<double> v;
        if (name == "like") {
            int from = FindByName(fig->poses, value);
            if (from < 0) return DataFail(r->file, l.line, "unknown pose: " + value);
            std::string keep = p.name;
            p = fig->poses[from];
            p.name = keep;
        } else if (name == "root") {
            size_t comma = value.find(',');
            if (comma != std::string::npos && value.substr(comma + 1) == "ground") {
                if (!ParseNumber(value.substr(0, comma), &p.rootX))
                    return DataFail(r->file, l.line, "root must be X,Y or X,ground");
                p.ground = 1;
                p.rootY = 0;
            } else if (ParseNumbers(value, &v) && v.size() == 2) {
                p.rootX = v[0];
                p.rootY = v[1];
                p.ground = 0;
            } else {
                return DataFail(r->file, l.line, "root must be X,Y or X,ground");
            }
        } else if (name == "body") {
            if (!ParseBox(value, &p.body)) return DataFail(r->file, l.line, "body must be X,Y,W,H,Z,D");
            p.hasBody = 1;
        } else if (name == "over") {
            size_t at = value.find('@');
            OverPart o = OverPart();
            o.part = at == std::string::npos ? -1 : FindByName(fig->parts, value.substr(0, at));
            if (o.part < 0 || !ParseNumbers(value.substr(at + 1), &v) || v.size() < 2 || v.size() > 3)
                return DataFail(r->file, l.line, "over must be PART@X,Y[,ANGLE]");
            o.x = v[0];
            o.y = v[1];
            o.angle = v.size() == 3 ? v[2] : 0;
            p.over.push_back(o);
        } else {
            int b = FindByName(fig->bones, name);
            if (b < 0) return DataFail(r->file, l.line, "unknown bone: " + name);
            BonePose& bp = p.bones[b];
            if (value[0] == '!') {
                if (!ParseNumbers(value.substr(1), &v) || v.size() != 3)
                    return DataFail(r->file, l.line, "a free bone is !X,Y,ANGLE");
                bp = BonePose{1, v[2], v[0], v[1]};
            } else {
                double a;
                if (!ParseNumber(value, &a)) return DataFail(r->file, l.line, "bad angle: " + value);
                bp = BonePose{0, a, 0, 0};
            }
        }
    }
    fig->poses.push_back(p);
    return 1;
}

int ReadAnim(Reader* r, const DataLine& l) {
    const std::vector<std::string>& f = l.f;
    FigAnim a = FigAnim();
    a.line = l.line;
    if (f.size() < 5 || !IsText(f.back()) || !ParseInt(f[1], &a.number) || a.number < 0 ||
        a.number >= AVT_MAX_ANIMS)
        return DataFail(r->file, l.line, "expected: anim N NAME next=M [hit=X,Y,W,H,Z,D] \"what\"");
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
            return DataFail(r->file, l.line, "unknown option: " + f[k]);
        }
    }
    if (!hasNext || a.next < 0 || a.next >= AVT_MAX_ANIMS) return DataFail(r->file, l.line, "next=0..127 is required");
    if (!r->animNumbers.insert(a.number).second) return DataFail(r->file, l.line, "animation number used twice");
    r->fig->anims.push_back(a);
    return 1;
}

int ReadKey(Reader* r, const DataLine& l) {
    const std::vector<std::string>& f = l.f;
    if (r->fig->anims.empty()) return DataFail(r->file, l.line, "key before the first anim");
    FigAnim& a = r->fig->anims.back();
    FigKey k = FigKey();
    if (f.size() < 3 || !ParseInt(f[2], &k.frames) || k.frames < 1)
        return DataFail(r->file, l.line, "expected: key POSE FRAMES [hold] [hit] [move=DX,DY]");
    k.pose = FindByName(r->fig->poses, f[1]);
    if (k.pose < 0) return DataFail(r->file, l.line, "unknown pose: " + f[1]);
    for (size_t i = 3; i < f.size(); i++) {
        std::vector<double> v;
        if (f[i] == "hold") {
            k.hold = 1;
        } else if (f[i] == "hit") {
            k.hit = 1;
            if (!a.hasHit) return DataFail(r->file, l.line, "a hit key needs the anim's hit box");
        } else if (f[i].compare(0, 5, "move=") == 0 && ParseNumbers(f[i].substr(5), &v) && v.size() == 2) {
            k.hasMove = 1;
            k.dx = v[0];
            k.dy = v[1];
        } else {
            return DataFail(r->file, l.line, "unknown option: " + f[i]);
        }
    }
    a.keys.push_back(k);
    return 1;
}

int ReadSkill(Reader* r, const DataLine& l) {
    const std::vector<std::string>& f = l.f;
    int n;
    if (f.size() < 2 || !ParseInt(f[1], &n) || n < 0 || n > 255)
        return DataFail(r->file, l.line, "expected: skill N FIELD=VALUE ...");
    std::vector<AvtSkill>& skills = r->sheet->motion.skills;
    if ((int)skills.size() <= n) skills.resize(n + 1, MakeEmptySkill());
    for (size_t k = 2; k < f.size(); k++) {
        std::string name, value;
        int v;
        if (!SplitOption(f[k], &name, &value) || !ParseInt(value, &v))
            return DataFail(r->file, l.line, "expected FIELD=NUMBER: " + f[k]);
        const SkillField* field = nullptr;
        for (const SkillField& s : kSkillFields)
            if (name == s.name) field = &s;
        if (!field) return DataFail(r->file, l.line, "unknown skill field: " + name);
        SetSkillField(&skills[n], field->offset, field->size, v);
    }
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
        if (a.keys.empty()) return DataFail(file, a.line, "an animation needs keys");
        AvtAnim out = AvtAnim();
        out.present = 1;
        out.next = a.next;
        int anyMove = 0, hitFrames = 0;
        for (const FigKey& k : a.keys) anyMove |= k.hasMove;
        out.kind = anyMove ? AVT_KIND_MOVE : AVT_KIND_PLAIN;
        double dx = 0, dy = 0;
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
                    return DataFail(file, a.line, err);
                AvtAnimFrame e = AvtAnimFrame();
                e.frame = FrameId(&table, frame);
                if (e.frame >= AVT_MAX_FRAMES) return DataFail(file, a.line, "more than 256 distinct frames");
                e.dx = Round(dx + (ndx - dx) * t);
                e.dy = Round(dy + (ndy - dy) * t);
                out.frames.push_back(e);
                hitFrames += k.hit;
            }
        }
        if (out.frames.size() > AVT_MAX_ANIM_FRAMES) return DataFail(file, a.line, "more than 127 frames");
        sheet->motion.anims[a.number] = out;
        sheet->anims.push_back(AnimDoc{a.number, a.name, (int)out.frames.size(), a.next, out.kind,
                                       hitFrames, a.what});
    }
    std::sort(sheet->anims.begin(), sheet->anims.end(),
              [](const AnimDoc& x, const AnimDoc& y) { return x.number < y.number; });
    for (const FigAnim& a : fig.anims)
        if (a.next > maxAnim || !sheet->motion.anims[a.next].present)
            return DataFail(file, a.line, "next animation " + std::to_string(a.next) + " is not defined");
    return 1;
}

}  // namespace

int LoadFigure(const std::string& dataDir, SheetDef* sheet) {
    const std::string& file = sheet->list;
    std::vector<DataLine> lines;
    if (!ReadDataLines(dataDir, file, &lines)) return 0;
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
                return DataFail(file, l.line, "expected: motion N \"what\"");
            sheet->motionWhat = TextOf(f[2]);
        } else if (w == "group") {
            GroupDef g = GroupDef();
            if (f.size() != 3 || !IsText(f[2]) || !ParseInt(f[1], &g.group) || g.group < MIN_GROUP || g.group > MAX_GROUP)
                return DataFail(file, l.line, "expected: group 2..11 \"what\"");
            if (!groupsSeen.insert(g.group).second) return DataFail(file, l.line, "group listed twice");
            char table[64];
            snprintf(table, sizeof table, "images %d..%d", 16 * g.group, 16 * g.group + 15);
            g.table = table;
            g.what = TextOf(f[2]);
            sheet->groups.push_back(g);
        } else if (w == "part") {
            ok = ReadPart(&r, l);
        } else if (w == "bone") {
            ok = ReadBone(&r, l);
        } else if (w == "body") {
            if (f.size() != 2 || !ParseBox(f[1], &fig.body)) return DataFail(file, l.line, "expected: body X,Y,W,H,Z,D");
            fig.hasBody = 1;
        } else if (w == "pose") {
            ok = ReadPose(&r, l);
        } else if (w == "anim") {
            ok = ReadAnim(&r, l);
        } else if (w == "key") {
            ok = ReadKey(&r, l);
        } else if (w == "loop") {
            if (fig.anims.empty()) return DataFail(file, l.line, "loop before the first anim");
            fig.anims.back().loop = 1;
        } else if (w == "skill") {
            ok = ReadSkill(&r, l);
        } else {
            return DataFail(file, l.line, "unknown line: " + w);
        }
        if (!ok) return 0;
    }
    if (sheet->motionNumber < 0) return DataFail(file, 1, "no motion line");
    if (!fig.hasBody || fig.anims.empty()) return DataFail(file, 1, "a figure needs a body box and animations");
    for (const FigPart& p : fig.parts)
        if (!groupsSeen.count(p.group)) return DataFail(file, 1, "group " + std::to_string(p.group) + " has no group line");
    std::sort(sheet->groups.begin(), sheet->groups.end(),
              [](const GroupDef& a, const GroupDef& b) { return a.group < b.group; });
    return BuildAnims(file, fig, sheet);
}
