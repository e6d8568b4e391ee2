// build.cpp - turns a sheet's picture list into its MotFile and texture.
#include <stdio.h>

#include <algorithm>

#include "gen/gen.h"
#include "writer/motwriter.h"
#include "writer/sheet.h"

static int PackPictures(SheetDef* sheet, std::vector<SheetPic>* pics) {
    pics->clear();
    for (const PictureDef& p : sheet->pictures) pics->push_back(SheetPic{p.w, p.h, 0, 0});
    if (!PackSheet(pics, sheet->textureW, &sheet->textureH)) {
        fprintf(stderr, "halvoran_gen: %s: a picture does not fit the %d-pixel texture\n",
                sheet->list.c_str(), sheet->textureW);
        return 0;
    }
    if (sheet->textureH > 65535) return 0;
    return 1;
}

static void DrawPicture(cairo_t* cr, int index, void* user) {
    const PictureDef& p = static_cast<const SheetDef*>(user)->pictures[index];
    const DrawingDef* d = FindDrawing(p.drawing);
    if (p.partW > 0) {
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
    std::vector<std::vector<ImageDesc>> out(groups);
    for (size_t i = 0; i < sheet.pictures.size(); i++) {
        const PictureDef& p = sheet.pictures[i];
        std::vector<ImageDesc>& g = out[p.group];
        if ((int)g.size() <= p.index) g.resize(p.index + 1, ImageDesc());
        g[p.index] = MakeImageDesc(pics[i].x, pics[i].y, p.w, p.h, p.pivotX, p.pivotY);
    }
    return out;
}

static std::string TextureName(const std::string& mot) {
    return mot.substr(0, mot.size() - 3) + "png";
}

int BuildSheet(SheetDef* sheet, const std::string& outDir) {
    std::vector<SheetPic> pics;
    if (!PackPictures(sheet, &pics)) return 0;

    Bytes mot;
    if (!MakeImageMotFile(GroupDescs(*sheet, pics), &mot)) {
        fprintf(stderr, "halvoran_gen: %s: cannot encode the image directory\n", sheet->mot.c_str());
        return 0;
    }
    cairo_surface_t* s = DrawSheet(pics, sheet->textureW, sheet->textureH, DrawPicture, sheet);
    if (!s) {
        fprintf(stderr, "halvoran_gen: %s: drawing failed\n", sheet->mot.c_str());
        return 0;
    }
    std::string png = outDir + "/" + TextureName(sheet->mot);
    int ok = WriteSheetPng(s, png);
    cairo_surface_destroy(s);
    if (!ok || !WriteBytesFile(outDir + "/" + sheet->mot, mot)) {
        fprintf(stderr, "halvoran_gen: cannot write %s into %s\n", sheet->mot.c_str(), outDir.c_str());
        return 0;
    }
    return 1;
}

// ------------------------------------------------------------------ manifest
std::string ManifestMarkdown(const std::vector<SheetDef>& sheets) {
    std::string md =
        "# Content manifest\n\n"
        "Every picture the game draws, sheet by sheet and group by group. Sizes and pivots are\n"
        "texture pixels; the pivot is measured from the picture's top-left corner. Written by\n"
        "`halvoran_gen --manifest content/MANIFEST.md` from the picture lists in content/data/;\n"
        "edit those, not this file.\n";
    char buf[512];
    for (SheetDef s : sheets) {
        std::vector<SheetPic> pics;
        PackPictures(&s, &pics);
        snprintf(buf, sizeof buf, "\n## %s (texture %s, %d x %d)\n\n%s.\n", s.mot.c_str(),
                 TextureName(s.mot).c_str(), s.textureW, s.textureH, s.what.c_str());
        md += buf;
        for (const GroupDef& g : s.groups) {
            snprintf(buf, sizeof buf, "\n### Group %d: `%s`\n\n%s.\n\n", g.group, g.table.c_str(),
                     g.what.c_str());
            md += buf;
            md += "| No. | What it shows | Size | Pivot |\n|---|---|---|---|\n";
            for (const PictureDef& p : s.pictures) {
                if (p.group != g.group) continue;
                snprintf(buf, sizeof buf, "| %d | %s | %d x %d | %d, %d |\n", p.index, p.what.c_str(),
                         p.w, p.h, p.pivotX, p.pivotY);
                md += buf;
            }
        }
    }
    return md;
}
