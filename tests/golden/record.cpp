// record.cpp - golden_record: plays one golden session by its script and writes
// its input recording and its expected per-frame hashes.
//
//   golden_record --list                 the session names, one a line
//   golden_record NAME OUTDIR            writes OUTDIR/NAME.rec and OUTDIR/NAME.hash
//
// One session a process: every session starts from the zeroed records and the
// untouched random state of a fresh process, as each golden test does.
#include <stdio.h>
#include <string.h>

#include <string>

#include "golden/session.h"

int main(int argc, char** argv) {
    if (argc == 2 && strcmp(argv[1], "--list") == 0) {
        for (const GoldenSession& s : kGoldenSessions) printf("%s\n", s.name);
        return 0;
    }
    const GoldenSession* s = argc == 3 ? FindGoldenSession(argv[1]) : nullptr;
    if (!s) {
        fprintf(stderr, "usage: golden_record --list | golden_record NAME OUTDIR\n");
        return 2;
    }
    std::string base = std::string(argv[2]) + "/" + s->name;
    std::string recPath = base + ".rec", hashPath = base + ".hash";
    FILE* out = fopen(hashPath.c_str(), "w");
    if (!out || !OpenRecord(recPath.c_str())) {
        fprintf(stderr, "golden_record: cannot write %s\n", base.c_str());
        return 1;
    }
    if (!StartSession(*s)) {
        fprintf(stderr, "golden_record: the session %s does not start\n", s->name);
        return 1;
    }
    EngSetInputHook(RecordInput);
    uint64_t hashes[HASH_POOLS];
    uint32_t last[HASH_POOLS];
    memset(last, 0xff, sizeof last);
    fputs(HashFileHeader(*s).c_str(), out);
    GetStateHashes(hashes);
    fprintf(out, "%s\n", HashLine(0, hashes, last).c_str());
    int states[GS_COUNT] = {};
    for (long f = 0; f < s->frames; f++) {
        PlaySessionFrame(*s, f);
        EngRunFrame();
        GetStateHashes(hashes);
        fprintf(out, "%s\n", HashLine(f + 1, hashes, last).c_str());
        if (g.gameState >= 0 && g.gameState < GS_COUNT) states[g.gameState]++;
    }
    // What the session went through, for the one who re-records it.
    int flags = 0;
    for (const Tower& t : stTower)
        flags += t.live && t.kind >= TOWER_KIND_FLAG_FIRST && t.kind <= TOWER_KIND_FLAG_LAST;
    printf("%s: %d frames, gold %d, kills %d, flags %d, states", s->name, s->frames, GetData_TotalGold(),
           playRec.totalKills, flags);
    for (int i = 0; i < GS_COUNT; i++)
        if (states[i]) printf(" %d:%d", i, states[i]);
    printf("\n");
    EndSession();
    CloseRecord(s->frames);
    int bad = fclose(out) != 0;
    if (bad) fprintf(stderr, "golden_record: %s could not be written\n", hashPath.c_str());
    return bad;
}
