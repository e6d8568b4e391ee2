// effects.cpp - the shared effect set from its design data. Each effect animation
// is a short flip-book: frame k of an animation of n frames is one picture, drawn
// by the named drawing with the argument "k/n" (and ":ARG" when the line gives
// one), placed with its pivot on the effect's position. Pictures fill the groups
// in order, 16 to a group. Data lines:
//
//   effects "what"
//   effect N FRAMES WxH PX,PY DRAWING add|plain HIT|- [arg=A] "what"
//                                       HIT is a box X,Y,W,H,Z,D carried by every
//                                       frame (bullets take their hit box from it)
#include <stdio.h>

#include <algorithm>
#include <set>

#include "gen/gen.h"
#include "gen/textdata.h"

// Effect sets load every group into 320 image slots, 16 to a group.
enum { FX_MAX_GROUPS = 20, ADDITIVE_EFFECT = 0x10 };

int LoadEffects(const std::string& dataDir, SheetDef* sheet) {
    const std::string& file = sheet->list;
    std::vector<DataLine> lines;
    if (!ReadDataLines(dataDir, file, &lines)) return 0;
    sheet->hasMotion = 1;
    sheet->motionNumber = -1;
    std::set<int> numbers;
    std::vector<std::string> groupNames;
    for (const DataLine& l : lines) {
        const std::vector<std::string>& f = l.f;
        if (f[0] == "effects") {
            if (f.size() != 2 || !IsText(f[1])) return DataFail(file, l.line, "expected: effects \"what\"");
            sheet->motionWhat = TextOf(f[1]);
            continue;
        }
        if (f[0] != "effect") return DataFail(file, l.line, "unknown line: " + f[0]);
        int n, frames, w, h, px, py;
        AvtBox hit = AvtBox();
        if (f.size() < 9 || !IsText(f.back()) || !ParseInt(f[1], &n) || !ParseInt(f[2], &frames) ||
            !ParsePair(f[3], 'x', &w, &h) || !ParsePair(f[4], ',', &px, &py) ||
            (f[6] != "add" && f[6] != "plain") || (f[7] != "-" && !ParseBox(f[7], &hit)))
            return DataFail(file, l.line,
                            "expected: effect N FRAMES WxH PX,PY DRAWING add|plain HIT|- [arg=A] \"what\"");
        if (n < 0 || n >= AVT_MAX_ANIMS || !numbers.insert(n).second)
            return DataFail(file, l.line, "effect numbers are 0..127, each once");
        if (frames < 1 || frames > AVT_MAX_ANIM_FRAMES || w < 1 || h < 1 || w > 255 || h > 255 ||
            px < -128 || px > 127 || py < -128 || py > 127)
            return DataFail(file, l.line, "bad frame count, size or pivot");
        if (!FindDrawing(f[5])) return DataFail(file, l.line, "unknown drawing: " + f[5]);
        std::string arg;
        for (size_t k = 8; k + 1 < f.size(); k++) {
            if (f[k].compare(0, 4, "arg=") != 0) return DataFail(file, l.line, "unknown option: " + f[k]);
            arg = f[k].substr(4);
        }
        std::string what = TextOf(f.back());

        if ((int)sheet->motion.anims.size() <= n) sheet->motion.anims.resize(n + 1, AvtAnim());
        AvtAnim& anim = sheet->motion.anims[n];
        anim.present = 1;
        anim.kind = AVT_KIND_PLAIN;
        anim.next = n;
        for (int k = 0; k < frames; k++) {
            int pic = (int)sheet->pictures.size();
            if (pic >= FX_MAX_GROUPS * AVT_GROUP_IMAGES || (int)sheet->motion.frames.size() >= AVT_MAX_FRAMES)
                return DataFail(file, l.line, "more pictures than the effect set holds (320, 256 frames)");
            PictureDef p = PictureDef();
            p.group = pic / AVT_GROUP_IMAGES;
            p.index = pic % AVT_GROUP_IMAGES;
            p.w = w;
            p.h = h;
            p.pivotX = px;
            p.pivotY = py;
            p.drawing = f[5];
            p.arg = std::to_string(k) + "/" + std::to_string(frames) + (arg.empty() ? "" : ":" + arg);
            p.what = "effect " + std::to_string(n) + ", frame " + std::to_string(k) + ": " + what;
            p.line = l.line;
            sheet->pictures.push_back(p);
            if ((int)groupNames.size() <= p.group) groupNames.resize(p.group + 1);
            std::string& g = groupNames[p.group];
            std::string tag = std::to_string(n);
            if (g.empty()) g = "frames of effects " + tag;
            else if (k == 0) g += ", " + tag;

            AvtFrame frame = AvtFrame();
            if (f[7] != "-") frame.hit.push_back(hit);
            frame.parts.push_back(AvtPart{p.group, p.index, 0, 0, 0, f[6] == "add" ? ADDITIVE_EFFECT : 0});
            anim.frames.push_back(AvtAnimFrame{(int)sheet->motion.frames.size(), 0, 0, 0, 0});
            sheet->motion.frames.push_back(frame);
        }
        sheet->anims.push_back(AnimDoc{n, f[5], frames, n, AVT_KIND_PLAIN, f[7] != "-" ? frames : 0, what, {}});
    }
    for (size_t g = 0; g < groupNames.size(); g++) {
        char table[64];
        snprintf(table, sizeof table, "images %d..%d", 16 * (int)g, 16 * (int)g + 15);
        sheet->groups.push_back(GroupDef{(int)g, table, groupNames[g]});
    }
    std::sort(sheet->anims.begin(), sheet->anims.end(),
              [](const AnimDoc& x, const AnimDoc& y) { return x.number < y.number; });
    return 1;
}
