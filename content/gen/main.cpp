// main.cpp - halvoran_gen <outdir> [--data DIR] [--manifest FILE] [--lineup PNG]
//                       [--frames MOTION[:SKIN[:SCALE[:ANIM]]] PNG]
//                       [--worldmap PNG] [--icons PNG]
//
// Writes every package file into <outdir> (created when missing) from the design
// data in DIR (the source tree's content/data by default); --manifest also writes
// the content manifest; --lineup and --frames write preview sheets of the cast,
// --worldmap the assembled world map with its spots, --icons the menu sheet's item
// and map icons.
// Returns 0 on success, 1 on any error.
#include <stdio.h>
#include <string.h>

#include <filesystem>
#include <system_error>

#include "gen/gen.h"
#include "writer/mixwriter.h"

#ifndef HALVORAN_CONTENT_DATA
#define HALVORAN_CONTENT_DATA "content/data"
#endif

static int Usage() {
    fprintf(stderr, "usage: halvoran_gen <outdir> [--data DIR] [--manifest FILE] [--lineup PNG] "
                    "[--frames MOTION[:SKIN[:SCALE[:ANIM]]] PNG] [--worldmap PNG] [--icons PNG]\n");
    return 1;
}

int main(int argc, char** argv) {
    std::string outDir, dataDir = HALVORAN_CONTENT_DATA, manifest, lineup, frames, worldmap, icons;
    int framesMotion = -1, framesSkin = 0, framesAnim = -1;
    double framesScale = 1.5;
    for (int i = 1; i < argc; i++) {
        if (!strcmp(argv[i], "--data") && i + 1 < argc) {
            dataDir = argv[++i];
        } else if (!strcmp(argv[i], "--manifest") && i + 1 < argc) {
            manifest = argv[++i];
        } else if (!strcmp(argv[i], "--lineup") && i + 1 < argc) {
            lineup = argv[++i];
        } else if (!strcmp(argv[i], "--worldmap") && i + 1 < argc) {
            worldmap = argv[++i];
        } else if (!strcmp(argv[i], "--icons") && i + 1 < argc) {
            icons = argv[++i];
        } else if (!strcmp(argv[i], "--frames") && i + 2 < argc) {
            if (sscanf(argv[++i], "%d:%d:%lf:%d", &framesMotion, &framesSkin, &framesScale, &framesAnim) < 1)
                return Usage();
            frames = argv[++i];
        } else if (argv[i][0] == '-' || !outDir.empty()) {
            return Usage();
        } else {
            outDir = argv[i];
        }
    }
    if (outDir.empty() && manifest.empty() && lineup.empty() && frames.empty() && worldmap.empty() && icons.empty())
        return Usage();

    ContentDef content;
    if (!LoadManifest(dataDir, &content)) return 1;
    SetPortraitCast(&content);

    if (!outDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(outDir, ec);
        if (ec) {
            fprintf(stderr, "halvoran_gen: cannot create %s: %s\n", outDir.c_str(), ec.message().c_str());
            return 1;
        }
        for (SheetDef& s : content.sheets)
            if (!BuildSheet(&s, outDir)) return 1;
        for (const MapFileDef& m : content.maps)
            if (!BuildMapFile(m, outDir)) return 1;
        for (const StringsFileDef& f : content.stringsFiles)
            if (!BuildStringsFile(f, outDir)) return 1;
        if (!BuildSounds(&content, outDir)) return 1;
    }
    if (!lineup.empty() && !WriteLineup(&content, lineup)) return 1;
    if (!frames.empty() && !WriteFrameSheet(&content, framesMotion, framesSkin, framesScale, framesAnim, frames)) return 1;
    if (!worldmap.empty() && !WriteWorldPreview(&content, worldmap)) return 1;
    if (!icons.empty() && !WriteIconPreview(&content, icons)) return 1;
    if (!manifest.empty()) {
        std::string md = ManifestMarkdown(content);
        if (!WriteBytesFile(manifest, Bytes(md.begin(), md.end()))) {
            fprintf(stderr, "halvoran_gen: cannot write %s\n", manifest.c_str());
            return 1;
        }
    }
    return 0;
}
