// build.cpp - turns the design data into package files: a sheet's MotFile (with
// the motion tables of figures and effects) and texture, a map file, and the
// content manifest (the strings files are strings.cpp's).
#include <math.h>
#include <stdio.h>

#include <algorithm>

#include "gen/gen.h"
#include "writer/motwriter.h"
#include "writer/sheet.h"
#include "writer/stagewriter.h"

// Fills pics with one entry per picture, in the order of sheet->pictures, so index i means the
// same picture in both lists; DrawPicture and GroupDescs rely on that. The width is given and the
// packing writes the height back into the sheet, so textureH is only meaningful after this call.
// Returns 0 on failure.
static int PackPictures(SheetDef* sheet, std::vector<SheetPic>* pics) {
    pics->clear();
    for (const PictureDef& p : sheet->pictures) pics->push_back(SheetPic{p.w, p.h, 0, 0});
    if (!PackSheet(pics, sheet->textureW, &sheet->textureH)) {
        fprintf(stderr, "halvoran_gen: %s: a picture does not fit the %d-pixel texture\n",
                sheet->list.c_str(), sheet->textureW);
        return 0;
    }
    // A packing that worked is still refused when the texture is taller than this, and the callers
    // that check the result then stop before drawing or writing.
    if (sheet->textureH > 65535) return 0;
    return 1;
}

// Callback for DrawSheet, which hands back the sheet as user. A picture comes from its drawing in
// one of three ways: turned about a pivot when srcW is set, shifted to show a part when partW is
// set, otherwise drawn at its own size. srcW wins if both are set.
static void DrawPicture(cairo_t* cr, int index, void* user) {
    const PictureDef& p = static_cast<const SheetDef*>(user)->pictures[index];
    const DrawingDef* d = FindDrawing(p.drawing);
    if (p.srcW > 0) {
        // Cairo turns clockwise on screen for positive angles.
        cairo_translate(cr, p.pivotX, p.pivotY);
        // Cairo applies the latest transform to the points first: the source pivot moves to the
        // origin, the turn happens there, then the result lands on the picture's pivot. With
        // source pivot (10, 20), pivot (5, 8) and turn 90, source point (20, 20) becomes (10, 0),
        // then (0, -10), then (5, -2), so a positive turn is counterclockwise on screen.
        cairo_rotate(cr, -p.turn * M_PI / 180);
        cairo_translate(cr, -p.srcPivotX, -p.srcPivotY);
        d->fn(cr, p.srcW, p.srcH, p.arg);
    } else if (p.partW > 0) {
        // The drawing is laid out at the full part size and shifted, so that its point (partX,
        // partY) falls on the picture's top-left corner.
        cairo_translate(cr, -p.partX, -p.partY);
        d->fn(cr, p.partW, p.partH, p.arg);
    } else {
        d->fn(cr, p.w, p.h, p.arg);
    }
}

// Every group of the directory, each as long as its highest picture number + 1;
// numbers without a picture are empty slots.
static std::vector<std::vector<ImageDesc>> GroupDescs(const SheetDef& sheet,
                                                      const std::vector<SheetPic>& pics) {
    int groups = 0;
    for (const PictureDef& p : sheet.pictures) groups = std::max(groups, p.group + 1);
    // Declared groups count too, so a group that has no pictures yet still gets its empty place in
    // the directory.
    for (const GroupDef& g : sheet.groups) groups = std::max(groups, g.group + 1);
    std::vector<std::vector<ImageDesc>> out(groups);
    for (size_t i = 0; i < sheet.pictures.size(); i++) {
        const PictureDef& p = sheet.pictures[i];
        std::vector<ImageDesc>& g = out[p.group];
        // Pictures may come in any order, so the group only ever grows: index 3 arriving first
        // makes four slots, and a later index 1 fills one of them. If two pictures share a group
        // and index, the later one wins.
        if ((int)g.size() <= p.index) g.resize(p.index + 1, ImageDesc());
        g[p.index] = MakeImageDesc(pics[i].x, pics[i].y, p.w, p.h, p.pivotX, p.pivotY);
    }
    return out;
}

static std::string TextureName(const std::string& mot) {
    // Expects a name ending in a three-letter extension: "avt_1.mot" gives "avt_1.png".
    return mot.substr(0, mot.size() - 3) + "png";
}

// Packs and paints without writing files. The caller gets the placements in pics and owns the
// returned surface; null means failure.
cairo_surface_t* PaintSheet(SheetDef* sheet, std::vector<SheetPic>* pics) {
    if (!PackPictures(sheet, pics)) return nullptr;
    return DrawSheet(*pics, sheet->textureW, sheet->textureH, DrawPicture, sheet);
}

// Packing comes first because the image descriptions need the positions, and encoding comes before
// painting so that a sheet that cannot be encoded writes nothing.
int BuildSheet(SheetDef* sheet, const std::string& outDir) {
    std::vector<SheetPic> pics;
    if (!PackPictures(sheet, &pics)) return 0;

    Bytes mot;
    int encoded = sheet->hasMotion ? MakeAvtMotFile(sheet->motion, GroupDescs(*sheet, pics), &mot)
                                   : MakeImageTableMotFile(GroupDescs(*sheet, pics), sheet->table, &mot);
    if (!encoded) {
        fprintf(stderr, "halvoran_gen: %s: cannot encode the sheet\n", sheet->mot.c_str());
        return 0;
    }
    // Painted from the same pics that the descriptions were made from, which keeps the rectangles
    // in the motion file in step with the texture.
    cairo_surface_t* s = DrawSheet(pics, sheet->textureW, sheet->textureH, DrawPicture, sheet);
    if (!s) {
        fprintf(stderr, "halvoran_gen: %s: drawing failed\n", sheet->mot.c_str());
        return 0;
    }
    std::string png = outDir + "/" + TextureName(sheet->mot);
    int ok = WriteSheetPng(s, png);
    // Released before the result is checked, so the success and failure paths both free it.
    cairo_surface_destroy(s);
    if (!ok || !WriteBytesFile(outDir + "/" + sheet->mot, mot)) {
        fprintf(stderr, "halvoran_gen: cannot write %s into %s\n", sheet->mot.c_str(), outDir.c_str());
        return 0;
    }
    return 1;
}

// The map file is encoded in memory first, so an encoding failure leaves a file already in outDir
// untouched.
int BuildMapFile(const MapFileDef& map, const std::string& outDir) {
    Bytes bytes;
    if (!MakeMapFile(map.firstMaps, map.maps, &bytes)) {
        fprintf(stderr, "halvoran_gen: %s: cannot encode the map file\n", map.file.c_str());
        return 0;
    }
    if (!WriteBytesFile(outDir + "/" + map.file, bytes)) {
        fprintf(stderr, "halvoran_gen: cannot write %s into %s\n", map.file.c_str(), outDir.c_str());
        return 0;
    }
    return 1;
}

// ------------------------------------------------------------------ manifest
static const char* KindName(int kind) {
    return kind == AVT_KIND_MOVE ? "2 (moves)" : kind == AVT_KIND_FX ? "1" : "0";
}

// Appends to md. Each piece goes through a fixed buffer, so a row has to fit in 639 characters;
// snprintf cuts the rest, line break included.
static void AddMotion(const SheetDef& s, std::string* md) {
    char buf[640];
    if (s.motionNumber >= 0)
        snprintf(buf, sizeof buf, "\n### Motion number %d: animations\n\n%s.\n\n", s.motionNumber,
                 s.motionWhat.c_str());
    else
        snprintf(buf, sizeof buf, "\n### Animations\n\n%s.\n\n", s.motionWhat.c_str());
    *md += buf;
    snprintf(buf, sizeof buf, "%d frames in the frame table, %d skill records.\n\n",
             (int)s.motion.frames.size(), (int)s.motion.skills.size());
    *md += buf;
    // A single skin needs no offset list.
    if (s.skins.size() > 1) {
        *md += "Skins (a kind's skin offset shifts image indices 0..15 of every group):\n\n";
        for (const SkinDef& k : s.skins) {
            snprintf(buf, sizeof buf, "- offset %d, %s: %s\n", k.offset, k.name.c_str(), k.what.c_str());
            *md += buf;
        }
        *md += "\n";
    }
    *md += "| No. | Name | Frames | Hit frames | Kind | Next | What it shows |\n"
           "|---|---|---|---|---|---|---|\n";
    for (const AnimDoc& a : s.anims) {
        snprintf(buf, sizeof buf, "| %d | %s | %d | %d | %s | %d | %s |\n", a.number, a.name.c_str(),
                 a.frames, a.hitFrames, KindName(a.kind), a.next, a.what.c_str());
        *md += buf;
    }
    SkillManifest(s, md);
}

// Only builds the text and returns it; no file is written here.
std::string ManifestMarkdown(const ContentDef& content) {
    std::string md =
        "# Content manifest\n\n"
        "Every package file the generator writes: sheet by sheet and group by group every\n"
        "picture, every animation of the motion sets, the maps, the strings files, the effects and the music.\n"
        "Sizes and pivots are texture pixels; the pivot is measured from the picture's top-left corner. Written by\n"
        "`halvoran_gen --manifest content/MANIFEST.md` from the design data in content/data/;\n"
        "edit those, not this file.\n";
    char buf[640];
    // Taken by copy because PackPictures stores the texture height in the sheet, while content is
    // const. The heading below needs that height, so each sheet is packed here but not painted.
    for (SheetDef s : content.sheets) {
        std::vector<SheetPic> pics;
        PackPictures(&s, &pics);
        snprintf(buf, sizeof buf, "\n## %s (texture %s, %d x %d)\n\n%s.\n", s.mot.c_str(),
                 TextureName(s.mot).c_str(), s.textureW, s.textureH, s.what.c_str());
        md += buf;
        // The walk follows the declared groups, so a picture whose group is not declared gets no
        // row here, although GroupDescs still gives it a slot.
        for (const GroupDef& g : s.groups) {
            snprintf(buf, sizeof buf, "\n### Group %d: `%s`\n\n%s.\n\n", g.group, g.table.c_str(),
                     g.what.c_str());
            md += buf;
            int any = 0;
            for (const PictureDef& p : s.pictures) any |= p.group == g.group;
            if (!any) {
                md += "No pictures yet.\n";
                continue;
            }
            md += "| No. | What it shows | Size | Pivot |\n|---|---|---|---|\n";
            // Rows keep the order of the design data; they are not sorted by index.
            for (const PictureDef& p : s.pictures) {
                if (p.group != g.group) continue;
                snprintf(buf, sizeof buf, "| %d | %s | %d x %d | %d, %d |\n", p.index, p.what.c_str(),
                         p.w, p.h, p.pivotX, p.pivotY);
                md += buf;
            }
        }
        if (s.tableKind == "stages") {
            snprintf(buf, sizeof buf, "\n### Entry 4: the stage table\n\n%s. %d records of %d bytes; the lists "
                     "are enemy kinds.\n\n", s.tableWhat.c_str(), (int)(s.table.size() / STAGE_WRITE_RECORD),
                     STAGE_WRITE_RECORD);
            md += buf;
            md += StageTableMarkdown(s.table);
        }
        if (s.hasMotion) AddMotion(s, &md);
    }
    for (const MapFileDef& m : content.maps) {
        snprintf(buf, sizeof buf, "\n## %s (map file)\n\n%s.\n\n", m.file.c_str(), m.what.c_str());
        md += buf;
        md += "| Group | First map | What it is |\n|---|---|---|\n";
        for (size_t g = 0; g < m.firstMaps.size(); g++) {
            // groupWhat runs parallel to firstMaps, as docs does to maps below, so each pair needs
            // matching lengths.
            snprintf(buf, sizeof buf, "| %d | %d | %s |\n", (int)g, m.firstMaps[g],
                     m.groupWhat[g].c_str());
            md += buf;
        }
        for (size_t n = 0; n < m.maps.size(); n++) {
            // Each map takes two entries, starting at 1: map 0 has entries 1 and 2, map 3 has 7
            // and 8.
            snprintf(buf, sizeof buf, "\n### Map %d: %d x %d cells (entries %d and %d)\n\n%s.\n\n",
                     (int)n, m.maps[n].w, m.maps[n].h, (int)(2 * n + 1), (int)(2 * n + 2),
                     m.docs[n].what.c_str());
            md += buf;
            for (const std::string& z : m.docs[n].zones) md += "- " + z + "\n";
        }
    }
    md += CastManifest(content);
    md += StringsManifest(content);
    md += SoundManifest(content);
    return md;
}
