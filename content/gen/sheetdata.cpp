// sheetdata.cpp - reads the manifest of package files and the picture lists of
// plain sheets.
#include <ctype.h>

#include <set>
#include <utility>

#include "gen/gen.h"
#include "writer/stagewriter.h"
#include "gen/textdata.h"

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

// The size test is strict, so the tail needs at least one character before it: "a.mot" ends in
// ".mot", a bare ".mot" does not. The same test keeps the subtraction below from wrapping when s
// is shorter than the tail.
static int EndsWith(const std::string& s, const char* tail) {
    std::string t(tail);
    return s.size() > t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

// Refuses an empty name and both slash styles, because data file names get joined to a directory
// and a separator would lead into another folder. A lone "-" passes, which the skills, sounds and
// music lines need for their unused column.
static int PlainName(const std::string& s) {
    return !s.empty() && s.find('/') == std::string::npos && s.find('\\') == std::string::npos;
}

// ------------------------------------------------------------------ manifest.txt
//   kind file texture-width data-file "what"   (texture width "-" for maps; the
//   language code in its place for strings files)
int LoadManifest(const std::string& dataDir, ContentDef* content) {
    // Lines are loaded as they are met, so a line can refer back but not ahead. The first bad one
    // ends the load with 0 and leaves in content whatever was read before it.
    const std::string file = "manifest.txt";
    std::vector<DataLine> lines;
    if (!ReadDataLines(dataDir, file, &lines)) return 0;
    // Names taken so far, shared by the strings, map and sheet lines, so a package file can be
    // listed once whatever its kind. Table lines stay out of it, as they repeat the name of a
    // sheet already listed.
    std::set<std::string> seen;
    for (const DataLine& l : lines) {
        const std::vector<std::string>& f = l.f;
        if (f.size() != 5 || !IsText(f[4]))
            return DataFail(file, l.line, "expected: kind file width data \"what\"");
        const std::string& kind = f[0];
        if (!PlainName(f[1]) || !PlainName(f[3]))
            return DataFail(file, l.line, "file names must be plain names");
        if (kind == "heroes" || kind == "enemies") {
            // The table of entry 4 of a sheet listed before.
            SheetDef* sheet = nullptr;
            // Searches the sheets loaded so far, which is why a table line must follow its sheet.
            // Figures and effects are passed over even if the file name matches, since their kind
            // is not "sheet".
            for (SheetDef& s : content->sheets)
                if (s.mot == f[1] && s.kind == "sheet") sheet = &s;
            if (!sheet || f[2] != "-") return DataFail(file, l.line, "a table names a sheet listed before, width -");
            // A non-empty tableKind marks the sheet's one table as taken, so an enemies line for a
            // sheet that already got its stages table is turned down.
            if (!sheet->tableKind.empty()) return DataFail(file, l.line, "the sheet has a table already");
            TableDef t = TableDef();
            t.list = f[3];
            t.what = TextOf(f[4]);
            t.mot = f[1];
            if (!LoadTable(dataDir, kind, sheet, &t)) return 0;
            content->tables.push_back(t);
            continue;
        }
        if (kind == "stages") {
            // The stage table of a world: entry 4 of its regular tile set.
            SheetDef* sheet = nullptr;
            for (SheetDef& s : content->sheets)
                if (s.mot == f[1] && s.kind == "sheet") sheet = &s;
            if (!sheet || f[2] != "-") return DataFail(file, l.line, "a table names a sheet listed before, width -");
            if (!sheet->tableKind.empty()) return DataFail(file, l.line, "the sheet has a table already");
            std::string error;
            // This loader hands its message back in error, so it is printed here instead of
            // through DataFail. The data goes straight into the sheet, and no entry is added to
            // content->tables as the heroes and enemies lines do.
            if (!LoadStageTableData(dataDir + "/" + f[3], &sheet->table, &error)) {
                fprintf(stderr, "halvoran_gen: %s\n", error.c_str());
                return 0;
            }
            sheet->tableKind = kind;
            sheet->tableWhat = TextOf(f[4]);
            continue;
        }
        if (kind == "skills") {
            if (f[1] != "-" || f[2] != "-") return DataFail(file, l.line, "skills lines read: skills - - file");
            if (!LoadSkills(dataDir, f[3], content)) return 0;
            continue;
        }
        if (kind == "strings") {
            // A strings file in one language; the English one, first, gives the keys.
            StringsFileDef s = StringsFileDef();
            s.file = f[1];
            s.language = f[2];
            s.list = f[3];
            s.what = TextOf(f[4]);
            if (!EndsWith(s.file, ".txt") || s.language.size() != 2 || !islower((unsigned char)s.language[0]) ||
                !islower((unsigned char)s.language[1]))
                return DataFail(file, l.line, "strings lines read: strings FILE.txt LANGUAGE data \"what\"");
            // Both sides are truth values that must agree. First line "en": empty and English,
            // accepted. First line "de": empty but not English, refused. A second "en": no longer
            // empty but English, refused. A later "de" passes.
            if (content->stringsFiles.empty() != (s.language == "en"))
                return DataFail(file, l.line, "the English strings file (en) comes first, and once");
            if (!seen.insert(s.file).second) return DataFail(file, l.line, "file listed twice: " + s.file);
            if (!LoadStrings(dataDir, &s)) return 0;
            if (s.language == "en") {
                content->strings = s.texts;
                content->stringsList = s.list;
                content->stringsWhat = s.what;
            }
            content->stringsFiles.push_back(s);
            continue;
        }
        if (kind == "sounds" || kind == "music") {
            // The effects or the music tracks, all from one data file at one rate.
            int rate;
            if (f[1] != "-" || !ParseInt(f[2], &rate))
                return DataFail(file, l.line, "sound lines read: sounds|music - RATE data \"what\"");
            int ok = kind == "sounds" ? LoadSoundSet(dataDir, f[3], rate, TextOf(f[4]), content)
                                      : LoadMusicSet(dataDir, f[3], rate, TextOf(f[4]), content);
            if (!ok) return 0;
            continue;
        }
        if (!seen.insert(f[1]).second) return DataFail(file, l.line, "file listed twice: " + f[1]);
        if (kind == "map") {
            MapFileDef m = MapFileDef();
            if (!EndsWith(f[1], ".mix") || f[2] != "-")
                return DataFail(file, l.line, "a map is a .mix file with texture width -");
            m.file = f[1];
            m.list = f[3];
            m.what = TextOf(f[4]);
            if (!LoadMapData(dataDir, &m)) return 0;
            content->maps.push_back(m);
            continue;
        }
        if (kind != "sheet" && kind != "figure" && kind != "effects")
            return DataFail(file, l.line, "kind must be sheet, figure, effects, map, heroes, enemies, skills, strings, sounds or music");
        SheetDef s = SheetDef();
        s.kind = kind;
        s.mot = f[1];
        // Set to -1 because 0 counts as a real motion number in the duplicate test further down.
        s.motionNumber = -1;
        if (!EndsWith(s.mot, ".mot")) return DataFail(file, l.line, "a sheet's file name ends in .mot");
        if (!ParseInt(f[2], &s.textureW) || s.textureW < 16 || s.textureW > 4096)
            return DataFail(file, l.line, "texture width must be 16..4096");
        s.list = f[3];
        s.what = TextOf(f[4]);
        // The list name must be in place before this call, since the loader gets just the
        // directory and the sheet; LoadPictureList opens sheet->list.
        int ok = kind == "sheet"    ? LoadPictureList(dataDir, &s)
                 : kind == "figure" ? LoadFigure(dataDir, &s)
                                    : LoadEffects(dataDir, &s);
        if (!ok) return 0;
        if (s.pictures.empty()) return DataFail(s.list, 1, "no pictures");
        // Runs before the push_back, so the new sheet is not compared with itself. Sheets without
        // motion or with a negative number are exempt, so several may share -1.
        for (const SheetDef& o : content->sheets)
            if (s.hasMotion && s.motionNumber >= 0 && o.motionNumber == s.motionNumber)
                return DataFail(file, l.line, "two figures with motion number " + std::to_string(s.motionNumber));
        content->sheets.push_back(s);
    }
    // These checks wait for the whole manifest because they compare data from different lines:
    // CheckSounds, for one, sets the enemy tables and skill records against the sound recipes,
    // which may be listed before or after them.
    return CheckCast(*content) && CheckStrings(*content) && CheckSounds(*content);
}

// ------------------------------------------------------------------ picture lists
//   group G table "what"
//   index WxH pivotX,pivotY drawing [part=WxH+X+Y] [arg=TEXT] "what it shows"
int LoadPictureList(const std::string& dataDir, SheetDef* sheet) {
    const std::string& file = sheet->list;
    std::vector<DataLine> lines;
    if (!ReadDataLines(dataDir, file, &lines)) return 0;
    // The key is the pair because a picture number has to be unique within its group, not across
    // the sheet: index 3 may occur in group 0 and again in group 1.
    std::set<std::pair<int, int>> seen;
    std::set<int> groupsSeen;
    // Holds the group that the following picture lines belong to. Valid groups start at 0, so -1
    // can stand for "no group line yet".
    int group = -1;
    for (const DataLine& l : lines) {
        const std::vector<std::string>& f = l.f;
        int line = l.line;
        if (f[0] == "group") {
            GroupDef g = GroupDef();
            if (f.size() != 4 || !IsText(f[3]) || !ParseInt(f[1], &g.group) || g.group < 0 ||
                g.group > 254)
                return DataFail(file, line, "expected: group 0..254 table \"what\"");
            if (!groupsSeen.insert(g.group).second) return DataFail(file, line, "group listed twice");
            g.table = f[2];
            g.what = TextOf(f[3]);
            sheet->groups.push_back(g);
            group = g.group;
            continue;
        }
        if (group < 0) return DataFail(file, line, "picture before the first group line");

        PictureDef p = PictureDef();
        p.group = group;
        p.line = line;
        // Five fields are the least: index, size, pivot, drawing and the closing text. The text is
        // taken from the back, so whatever lies between the drawing and the text is read as an
        // option.
        if (f.size() < 5 || !IsText(f.back()))
            return DataFail(file, line, "expected: index WxH pivotX,pivotY drawing [options] \"what\"");
        if (!ParseInt(f[0], &p.index) || p.index < 0 || p.index > 254)
            return DataFail(file, line, "index must be 0..254");
        // Each size fits an unsigned byte and each pivot coordinate below a signed one. Zero is
        // refused, so a picture covers at least one pixel.
        if (!ParsePair(f[1], 'x', &p.w, &p.h) || p.w < 1 || p.h < 1 || p.w > 255 || p.h > 255)
            return DataFail(file, line, "size must be WxH with each 1..255");
        if (!ParsePair(f[2], ',', &p.pivotX, &p.pivotY) || p.pivotX < -128 || p.pivotX > 127 ||
            p.pivotY < -128 || p.pivotY > 127)
            return DataFail(file, line, "pivot must be X,Y with each -128..127");
        p.drawing = f[3];
        // Looked up while reading, so that a misspelt drawing is reported with its file and line.
        if (!FindDrawing(p.drawing)) return DataFail(file, line, "unknown drawing: " + p.drawing);
        for (size_t k = 4; k + 1 < f.size(); k++) {
            const std::string& o = f[k];
            if (o.compare(0, 5, "part=") == 0) {
                // The picture is a window of w by h at (partX, partY) in a drawing of partW by
                // partH, and must lie wholly inside it. A 32x48 picture with part=128x48+96+0 just
                // fits, as 96 + 32 = 128; with +97 it is refused.
                if (!ParsePart(o.substr(5), &p) || p.partW < 1 || p.partH < 1 || p.partX < 0 ||
                    p.partY < 0 || p.partX + p.w > p.partW || p.partY + p.h > p.partH)
                    return DataFail(file, line, "part must be WxH+X+Y and hold the picture");
            } else if (o.compare(0, 4, "arg=") == 0) {
                p.arg = o.substr(4);
            } else {
                return DataFail(file, line, "unknown option: " + o);
            }
        }
        p.what = TextOf(f.back());
        if (!seen.insert(std::make_pair(p.group, p.index)).second)
            return DataFail(file, line, "picture number used twice in this group");
        sheet->pictures.push_back(p);
    }
    return 1;
}
