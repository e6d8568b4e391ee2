// sheetdata.cpp - reads the design data: the sheet manifest and picture lists.
//
// Both are line-based text: '#' starts a comment, fields are separated by blanks,
// and a field in double quotes may hold blanks (the "what it shows" text).
#include <stdio.h>
#include <stdlib.h>

#include <fstream>
#include <set>
#include <utility>

#include "gen/gen.h"

static std::vector<std::string> SplitFields(const std::string& line, int* ok) {
    std::vector<std::string> out;
    *ok = 1;
    size_t i = 0, n = line.size();
    while (i < n) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            i++;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            size_t end = line.find('"', i + 1);
            if (end == std::string::npos) {
                *ok = 0;
                return out;
            }
            out.push_back(line.substr(i, end + 1 - i));  // keeps the quotes: marks a text
            i = end + 1;
        } else {
            size_t j = i;
            while (j < n && line[j] != ' ' && line[j] != '\t' && line[j] != '\r' && line[j] != '#')
                j++;
            out.push_back(line.substr(i, j - i));
            i = j;
        }
    }
    return out;
}

static int IsText(const std::string& f) {
    return f.size() >= 2 && f[0] == '"';
}

static std::string TextOf(const std::string& f) {
    return f.substr(1, f.size() - 2);
}

// A whole decimal number, optionally signed.
static int ParseInt(const std::string& s, int* v) {
    if (s.empty() || s.size() > 9) return 0;
    char* end = nullptr;
    long n = strtol(s.c_str(), &end, 10);
    if (*end != 0) return 0;
    *v = (int)n;
    return 1;
}

// "AxB" (a size) or "A,B" (a pivot); `sep` says which.
static int ParsePair(const std::string& s, char sep, int* a, int* b) {
    size_t p = s.find(sep);
    if (p == std::string::npos) return 0;
    return ParseInt(s.substr(0, p), a) && ParseInt(s.substr(p + 1), b);
}

// "WxH+X+Y": a piece of a larger drawing.
static int ParsePart(const std::string& s, PictureDef* pic) {
    size_t p1 = s.find('+');
    if (p1 == std::string::npos) return 0;
    size_t p2 = s.find('+', p1 + 1);
    if (p2 == std::string::npos) return 0;
    return ParsePair(s.substr(0, p1), 'x', &pic->partW, &pic->partH) &&
           ParseInt(s.substr(p1 + 1, p2 - p1 - 1), &pic->partX) &&
           ParseInt(s.substr(p2 + 1), &pic->partY);
}

static int Fail(const std::string& file, int line, const std::string& msg) {
    fprintf(stderr, "halvoran_gen: %s:%d: %s\n", file.c_str(), line, msg.c_str());
    return 0;
}

// Reads a file's lines; 0 when it cannot be opened.
static int ReadLines(const std::string& path, std::vector<std::string>* lines) {
    std::ifstream in(path);
    if (!in) {
        fprintf(stderr, "halvoran_gen: cannot read %s\n", path.c_str());
        return 0;
    }
    std::string line;
    while (std::getline(in, line)) lines->push_back(line);
    return 1;
}

// ------------------------------------------------------------------ manifest.txt
// sheet file, texture width, picture list, "what the sheet holds"
int LoadManifest(const std::string& dataDir, std::vector<SheetDef>* sheets) {
    const std::string file = "manifest.txt";
    std::vector<std::string> lines;
    if (!ReadLines(dataDir + "/" + file, &lines)) return 0;
    std::set<std::string> seen;
    for (size_t ln = 0; ln < lines.size(); ln++) {
        int line = (int)ln + 1, ok;
        std::vector<std::string> f = SplitFields(lines[ln], &ok);
        if (!ok) return Fail(file, line, "unterminated quote");
        if (f.empty()) continue;
        SheetDef s = SheetDef();
        if (f.size() != 4 || !IsText(f[3])) return Fail(file, line, "expected: sheet width list \"what\"");
        s.mot = f[0];
        if (s.mot.size() <= 4 || s.mot.compare(s.mot.size() - 4, 4, ".mot") != 0 ||
            s.mot.find('/') != std::string::npos)
            return Fail(file, line, "sheet name must be a plain file name ending in .mot");
        if (!seen.insert(s.mot).second) return Fail(file, line, "sheet listed twice: " + s.mot);
        if (!ParseInt(f[1], &s.textureW) || s.textureW < 16 || s.textureW > 4096)
            return Fail(file, line, "texture width must be 16..4096");
        s.list = f[2];
        if (s.list.find('/') != std::string::npos) return Fail(file, line, "picture list must be a plain file name");
        s.what = TextOf(f[3]);
        if (!LoadPictureList(dataDir, &s)) return 0;
        sheets->push_back(s);
    }
    return 1;
}

// ------------------------------------------------------------------ picture lists
//   group G table "what"
//   index WxH pivotX,pivotY drawing [part=WxH+X+Y] [arg=TEXT] "what it shows"
int LoadPictureList(const std::string& dataDir, SheetDef* sheet) {
    const std::string& file = sheet->list;
    std::vector<std::string> lines;
    if (!ReadLines(dataDir + "/" + file, &lines)) return 0;
    std::set<std::pair<int, int>> seen;
    std::set<int> groupsSeen;
    int group = -1;
    for (size_t ln = 0; ln < lines.size(); ln++) {
        int line = (int)ln + 1, ok;
        std::vector<std::string> f = SplitFields(lines[ln], &ok);
        if (!ok) return Fail(file, line, "unterminated quote");
        if (f.empty()) continue;

        if (f[0] == "group") {
            GroupDef g = GroupDef();
            if (f.size() != 4 || !IsText(f[3]) || !ParseInt(f[1], &g.group) || g.group < 0 ||
                g.group > 254)
                return Fail(file, line, "expected: group 0..254 table \"what\"");
            if (!groupsSeen.insert(g.group).second) return Fail(file, line, "group listed twice");
            g.table = f[2];
            g.what = TextOf(f[3]);
            sheet->groups.push_back(g);
            group = g.group;
            continue;
        }
        if (group < 0) return Fail(file, line, "picture before the first group line");

        PictureDef p = PictureDef();
        p.group = group;
        p.line = line;
        if (f.size() < 5 || !IsText(f.back()))
            return Fail(file, line, "expected: index WxH pivotX,pivotY drawing [options] \"what\"");
        if (!ParseInt(f[0], &p.index) || p.index < 0 || p.index > 254)
            return Fail(file, line, "index must be 0..254");
        if (!ParsePair(f[1], 'x', &p.w, &p.h) || p.w < 1 || p.h < 1 || p.w > 255 || p.h > 255)
            return Fail(file, line, "size must be WxH with each 1..255");
        if (!ParsePair(f[2], ',', &p.pivotX, &p.pivotY) || p.pivotX < -128 || p.pivotX > 127 ||
            p.pivotY < -128 || p.pivotY > 127)
            return Fail(file, line, "pivot must be X,Y with each -128..127");
        p.drawing = f[3];
        if (!FindDrawing(p.drawing)) return Fail(file, line, "unknown drawing: " + p.drawing);
        for (size_t k = 4; k + 1 < f.size(); k++) {
            const std::string& o = f[k];
            if (o.compare(0, 5, "part=") == 0) {
                if (!ParsePart(o.substr(5), &p) || p.partW < 1 || p.partH < 1 || p.partX < 0 ||
                    p.partY < 0 || p.partX + p.w > p.partW || p.partY + p.h > p.partH)
                    return Fail(file, line, "part must be WxH+X+Y and hold the picture");
            } else if (o.compare(0, 4, "arg=") == 0) {
                p.arg = o.substr(4);
            } else {
                return Fail(file, line, "unknown option: " + o);
            }
        }
        p.what = TextOf(f.back());
        if (!seen.insert(std::make_pair(p.group, p.index)).second)
            return Fail(file, line, "picture number used twice in this group");
        sheet->pictures.push_back(p);
    }
    if (sheet->pictures.empty()) return Fail(file, (int)lines.size(), "no pictures");
    return 1;
}
