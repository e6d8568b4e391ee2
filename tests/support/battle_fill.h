// battle_fill.h - a running battle loaded the way a long fight loads it: units of
// both sides along the lane, the champion's magic, effects, particles, drops and a
// flag planted on every free spot, and a player whose every HUD slot is in use
// (OutfitPlayer). FillBattle tops the pools up to the numbers asked (a number above
// a pool's size fills the pool). Shared by the frame allocation test and the battle
// benchmarks; header only.
#ifndef HALVORAN_TESTS_BATTLE_FILL_H
#define HALVORAN_TESTS_BATTLE_FILL_H

#include "actors/avatar.h"
#include "actors/motion.h"
#include "actors/player.h"
#include "actors/unit.h"
#include "battle/effect.h"
#include "battle/item.h"
#include "battle/magic.h"
#include "battle/stage.h"
#include "battle/tower.h"
#include "progression/progress.h"
#include "world/map.h"

struct BattleFill {
    int enemies, troops;  // living units of each side
    int magic, effects, particles, drops;
    int flags;            // 1: a flag on every free spot of the player's side
};

inline int CountUnits(int team) {
    int n = 0;
    for (const Unit& u : stUnit) n += u.active && u.avt.team == team;
    return n;
}

inline int CountMagic() {
    int n = 0;
    for (const MagicRec& m : Magic) n += m.live != 0;
    return n;
}

inline int CountEffects() {
    int n = 0;
    for (const FxRec& f : FX) n += f.live != 0;
    return n;
}

inline int CountParticles() {
    int n = 0;
    for (const ParticleRec& p : stParticle) n += p.live != 0;
    return n;
}

inline int CountDrops() {
    int n = 0;
    for (const DropRec& d : DropItem) n += d.used != 0;
    return n;
}

inline int CountFlags() {
    int n = 0;
    for (const Tower& t : stTower)
        n += t.live && t.kind >= TOWER_KIND_FLAG_FIRST && t.kind <= TOWER_KIND_FLAG_LAST;
    return n;
}

// Units of one side across its half of the field, kinds taken in turn.
inline void FillUnits(int team, int wanted, int kinds) {
    for (int i = 0, n = CountUnits(team); n < wanted && i < UNIT_COUNT; i++, n++) {
        int x = team ? swMapW - 200 - (i * 37) % (swMapW / 2) : 200 + (i * 37) % (swMapW / 2);
        if (!MakeUnit(team, i % kinds, x, stBattle.laneTop, (i * 13) % 200, 1, 0)) break;
    }
}

// The champion's skills that make magic, cast from where it stands.
inline void FillMagic(int wanted) {
    if (!pm.champion) return;
    SkillRec rec;
    for (int s = 0, n = CountMagic(); n < wanted && s < 64; s++) {
        if (!GetSkill(&rec, pm.champion->avt.motSet, s % 16 + 4)) continue;
        if (GetSkillU8(&rec, SKILL_DELAY) == 0 || GetSkillU8(&rec, SKILL_MAGIC_TYPE) == 0) continue;
        for (int k = 0; k < 32 && n < wanted; k++, n++)
            if (!MakeMagicSkill(0, &pm.champion->avt.obj, pm.champion->avt.motSet, &rec, 1, nullptr, 1.0f))
                return;
    }
}

// A flag of each kind in turn on every spot of the player's side still free, as the
// champion standing on it plants one (the gold is given).
inline void PlantFlags() {
    Tower* stand = pm.standSpot;
    for (int i = 0, b = 0; i < TOWER_COUNT; i++) {
        Tower* spot = &stTower[i];
        if (!spot->live || spot->kind != TOWER_KIND_SPOT || spot->builtTower >= 0) continue;
        pm.standSpot = spot;
        int kind = TOWER_KIND_FLAG_FIRST + b++ % (TOWER_KIND_FLAG_LAST - TOWER_KIND_FLAG_FIRST + 1);
        AddData_TotalGold(GetTowerDBGold(kind));
        BuildTower(kind - TOWER_KIND_FLAG_FIRST);
    }
    pm.standSpot = stand;
}

// A player with every slot of the HUD in use: five troops, five skills, three
// items, and gold for the store and the flags. Before the battle is set up.
inline void OutfitPlayer() {
    for (int kind = 0; kind < TROOP_SLOTS_USED; kind++) InsertTroopSlot(kind);
    for (int skill = 4; skill < 4 + SKILL_SLOTS_USED; skill++) {
        SetPlayerSkillLevel(skill, 1);
        InsertSkillSlot(skill);
    }
    for (int i = 0; i < ITEM_SLOTS_USED; i++) {
        AddItem(1 + i, 3);
        SetData_ItemSlot(i, 2 + i);
    }
    AddData_TotalGold(100000);
}

inline void FillBattle(const BattleFill& f) {
    FillUnits(1, f.enemies, 9);
    FillUnits(0, f.troops, 4);
    FillMagic(f.magic);
    for (int i = 0, n = CountEffects(); n < f.effects && i < FX_COUNT; i++, n++)
        if (SetFX(i % 8, i % 2, 100 + (i * 3) % 800, 300, i % 2, nullptr) < 0) break;
    for (int n = CountParticles(); n < f.particles && pm.champion; n += 16)
        MakeAvtParicle(&pm.champion->avt, 0, n % 2, 1, 1, 16, 8, 16);
    for (int i = 0, n = CountDrops(); n < f.drops && i < DROP_COUNT; i++, n++)
        if (!MakeDropItem(i % 3, 1, 200 + 10 * i, stBattle.laneTop, 50)) break;
    if (f.flags) PlantFlags();
}

#endif
