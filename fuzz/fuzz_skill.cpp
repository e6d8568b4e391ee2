// fuzz_skill.cpp - arbitrary bytes as a motion set's skill table (entry 4, 136-byte
// records), used as the game uses it: the set loaded with the bytes as its entry 4,
// every record read by GetSkill and cast by a player and an enemy unit through
// UseAvtSkill and straight through MakeMagicSkill, then a few frames of play on a
// tiny defense stage, where the magics move and strike, and one that draws them.
//
// Input: byte 0 the skill level, the rest the skill table. The package is the tiny
// one of fuzz_battle.h; the stage is one defense stage of 960 pixels without waves.
//
// Besides the sanitizers, GetSkill is checked against the bytes (a record is the
// table's own 136 bytes, none past the table's end), and clearing the pools leaves
// no magic and no unit that could still point at the set.
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "actors/avatar.h"
#include "actors/motion.h"
#include "actors/player.h"
#include "actors/tables.h"
#include "actors/unit.h"
#include "battle/flow.h"
#include "battle/magic.h"
#include "battle/stage.h"
#include "fuzz_battle.h"
#include "host/gamestate.h"
#include "progression/progress.h"

namespace {
enum { HEADER = 1, CASTS = 16, FRAMES = 4, MOTION = 1000 };
AvtMot set;
Bytes frames, anims;

void UsableRow(int kind) {
    HeroRow& h = dbHeros[kind];
    h.valid = 1;
    h.motion = MOTION;
    h.troopType = 1;
    h.life = 100;
    h.range = 40;
    h.attSpd = 12;
    h.speed = 2;
}

// The field with one stage of 960 pixels; the battle set up once, as the load-stage
// state does.
bool SetUpStage() {
    memset(dbHeros, 0, sizeof dbHeros);
    memset(dbEnemy, 0, sizeof dbEnemy);
    UsableRow(0);
    UsableRow(12);
    EnemyRow& e = dbEnemy[0];
    e.valid = 1;
    e.motion = MOTION;
    e.formation = 1;
    e.life = 100;
    e.range = 40;
    e.attSpd = 12;
    e.speed = 2;
    StageInfo s = {};
    s.battleType = BATTLE_DEFENSE;
    s.mapWidth = 960;
    s.gateLife = 1000;
    if (!WriteFuzzPackageFile("world1_1.mot", FuzzTableFile((const uint8_t*)&s, sizeof s)))
        return false;
    InitGameData();
    for (int n = 1; n < DTM_TUTORIALS; n++) dtm.tutorialDone[n] = 1;
    dtm.worldIndex = 1;
    dtm.stageIndex = 0;
    SetGame();
    stBattle.battlePhase = PHASE_FIGHT;
    stBattle.objectiveShown = 1;
    FuzzMotionEntries(&frames, &anims);
    return GetGameState() == GS_PLAY;
}

int ActiveUnits() {
    int n = 0;
    for (const Unit& u : stUnit) n += u.active != 0;
    return n;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Require(StartFuzzGame() && SetUpStage());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < HEADER || size > 1 << 16) return 0;
    const int level = data[0];
    const uint8_t* table = data + HEADER;
    const size_t tableLen = size - HEADER;

    Bytes entries[MOT_WRITE_ENTRIES] = {frames, anims};
    entries[MOT_ENTRY_TABLE].assign(table, table + tableLen);
    Bytes file;
    if (!MakeMotFile(entries, &file)) return 0;
    Require(LoadAvtMotFromMem(&set, "avt_1000.mot", file.data(), (int)file.size(), 0) == 1);
    set.motId = MOTION;

    // Every record as the table holds it, none past its end.
    const int records = (int)(tableLen / SKILL_REC_SIZE);
    SkillRec rec;
    for (int i = 0; i < records && i < CASTS; i++) {
        Require(GetSkill(&rec, &set, i) == 1);
        Require(memcmp(rec.data, table + (size_t)i * SKILL_REC_SIZE, SKILL_REC_SIZE) == 0);
    }
    Require(GetSkill(&rec, &set, records) == 0 && GetSkill(&rec, &set, -1) == 0);

    // A caster on each side, each casting every record at the other.
    Unit* hero = MakeUnit(0, 0, 300, stBattle.laneTop + 60, 0, 0, 0);
    Unit* foe = MakeUnit(1, 0, 420, stBattle.laneTop + 60, 0, 0, 0);
    Require(hero && foe);
    hero->avt.motSet = &set;
    foe->avt.motSet = &set;
    for (int i = 0; i < records && i < CASTS; i++) {
        UseAvtSkill(0, &hero->avt, i, level, &foe->avt.obj);
        UseAvtSkill(1, &foe->avt, i, level, &hero->avt.obj);
        if (GetSkill(&rec, &set, i))
            MakeMagicSkill(i & 1, &hero->avt.obj, &set, &rec, i, &foe->avt.obj, (i & 2) ? 0.5f : 1.0f);
    }
    // Frames of play, the last one an engine frame that draws as well (drawing sorts
    // every magic and unit, the dearest part, so it is done once).
    for (int f = 0; f + 1 < FRAMES && GetGameState() == GS_PLAY; f++) {
        PlayGame();
        PlayBattle();
    }
    if (GetGameState() == GS_PLAY) EngRunFrame();

    // Nothing may keep the set once the input is done.
    DelMagicAll();
    FreeUnitAll();
    Require(IsNoMagic() == 1 && ActiveUnits() == 0);
    FreeAvtMot(&set);
    stBattle.battlePhase = PHASE_FIGHT;
    if (GetGameState() != GS_PLAY) SetUpStage();
    return 0;
}
