// tables.cpp - the hero and enemy tables, their getters, text keys and panel.
//
// Rows are decoded field by field from the little-endian bytes of the table
// entry; only whole rows are read, and rows beyond the table's size are ignored.
#include "actors/tables.h"

#include <string.h>

#include "actors/motion.h"
#include "battle/stage.h"
#include "graphics/draw.h"
#include "graphics/number.h"
#include "host/host.h"
#include "resources/memfile.h"
#include "resources/motfile.h"

// Both tables are filled by InitHeroInfo and read through the getters below, which test only the
// kind's range and not the valid flag, so a row that was never loaded answers with zeros.
HeroRow dbHeros[HERO_ROWS];
EnemyRow dbEnemy[ENEMY_ROWS];

// One use yields two neighbouring strings, so kind k has its name at index 2k and its info at 2k +
// 1. GetEnemyName and GetEnemyString rely on this pairing; kind 36, for instance, owns entries 72
// and 73.
#define ENEMY_KEYS(k) "Enemy name " #k, "Enemy info " #k
const char* const strEnemyInfo[ENEMY_INFO_KEYS] = {
    ENEMY_KEYS(0),  ENEMY_KEYS(1),  ENEMY_KEYS(2),  ENEMY_KEYS(3),  ENEMY_KEYS(4),
    ENEMY_KEYS(5),  ENEMY_KEYS(6),  ENEMY_KEYS(7),  ENEMY_KEYS(8),  ENEMY_KEYS(9),
    ENEMY_KEYS(10), ENEMY_KEYS(11), ENEMY_KEYS(12), ENEMY_KEYS(13), ENEMY_KEYS(14),
    ENEMY_KEYS(15), ENEMY_KEYS(16), ENEMY_KEYS(17), ENEMY_KEYS(18), ENEMY_KEYS(19),
    ENEMY_KEYS(20), ENEMY_KEYS(21), ENEMY_KEYS(22), ENEMY_KEYS(23), ENEMY_KEYS(24),
    ENEMY_KEYS(25), ENEMY_KEYS(26), ENEMY_KEYS(27), ENEMY_KEYS(28), ENEMY_KEYS(29),
    ENEMY_KEYS(30), ENEMY_KEYS(31), ENEMY_KEYS(32), ENEMY_KEYS(33), ENEMY_KEYS(34),
    ENEMY_KEYS(35), ENEMY_KEYS(36),
};
#undef ENEMY_KEYS

const char* const strHeroInfo[HERO_INFO_KEYS] = {
    "Troop0", "Troop1", "Troop2", "Troop3", "Troop4",  "Troop5",
    "Troop6", "Troop7", "Troop8", "Troop9", "Troop10", "Troop11",
};

namespace {
enum { PRELOAD_TROOPS = 5 };
// IMG_PANEL_ICON is the first of four consecutive pictures, 74 to 77, one for each statistic in
// the order GetEnemyState numbers them.
enum { IMG_PANEL = 73, IMG_PANEL_ICON = 74, PANEL_ICON_X = 56, PANEL_NUM_X = 76, PANEL_ROW = 14,
       PANEL_FONT = 4 };

// Reads fixed offsets up to byte 163, so the caller must pass a whole row. Each number is read
// together with the limits allowed for its field. Bytes 108 to 111 are skipped.
void DecodeHero(const uint8_t* b, HeroRow* r) {
    const int V = TABLE_VALUE_MAX;
    r->valid = b[0];
    memcpy(r->name, b + 1, HERO_NAME_LEN);
    // The stored name may fill all its bytes without a terminator, so one is added past the copied
    // part.
    r->name[HERO_NAME_LEN] = 0;
    r->motion = M_GetI32In(b + 96, 0, TABLE_MOTION_MAX);
    r->skin = M_GetI32In(b + 100, 0, TABLE_SKIN_MAX);
    r->troopType = M_GetI32In(b + 104, 0, TABLE_CLASS_MAX);
    r->life = M_GetI32In(b + 112, -V, V);
    r->lifeStep = M_GetI32In(b + 116, -V, V);
    r->att = M_GetI32In(b + 120, -V, V);
    r->attStep = M_GetI32In(b + 124, -V, V);
    r->def = M_GetI32In(b + 128, -V, V);
    // Kept in map units here; GetHeroRange divides it by 40 for its callers.
    r->range = M_GetI32In(b + 132, 0, STAGE_MAX_MAP_WIDTH);
    r->attSpd = M_GetI32In(b + 136, 0, TABLE_ATTSPD_MAX);
    r->speed = M_GetI32In(b + 140, 0, TABLE_SPEED_MAX);
    r->price = M_GetI32In(b + 144, 0, V);
    r->spirit = M_GetI32In(b + 148, 0, V);
    r->callDelay = M_GetI32In(b + 152, 0, TABLE_DELAY_MAX);
    r->skillNo = M_GetI32In(b + 156, -1, TABLE_SKILL_MAX);
    r->tableB = M_GetI32In(b + 160, -V, V);
}

// Works like DecodeHero but with its own layout: bytes 1 to 47 are not read, and the last field
// ends at byte 111. Icon, formation and skillNo may be -1, while the other numbers that cannot go
// negative start at 0.
void DecodeEnemy(const uint8_t* b, EnemyRow* r) {
    const int V = TABLE_VALUE_MAX;
    r->valid = b[0];
    r->icon = M_GetI32In(b + 48, -1, TABLE_ICON_MAX);
    r->motion = M_GetI32In(b + 52, 0, TABLE_MOTION_MAX);
    r->skin = M_GetI32In(b + 56, 0, TABLE_SKIN_MAX);
    r->formation = M_GetI32In(b + 60, -1, TABLE_FORMATION_MAX);
    r->spiritDrop = M_GetI32In(b + 64, 0, V);
    r->unitClass = M_GetI32In(b + 68, 0, TABLE_CLASS_MAX);
    r->life = M_GetI32In(b + 72, -V, V);
    r->range = M_GetI32In(b + 76, 0, STAGE_MAX_MAP_WIDTH);
    r->att = M_GetI32In(b + 80, -V, V);
    r->attSpd = M_GetI32In(b + 84, 0, TABLE_ATTSPD_MAX);
    r->speed = M_GetI32In(b + 88, 0, TABLE_SPEED_MAX);
    r->skillNo = M_GetI32In(b + 92, -1, TABLE_SKILL_MAX);
    r->tableB = M_GetI32In(b + 96, -V, V);
    r->rank = M_GetI32In(b + 100, 0, TABLE_RANK_MAX);
    r->deathSound = M_GetI32In(b + 104, 0, TABLE_SOUND_MAX);
    r->hitSound = M_GetI32In(b + 108, 0, TABLE_SOUND_MAX);
}

// ---- LoadTable: entry 4 of a MotFile handed to the row reader; nothing when the
// file or the entry is missing.
void LoadTable(const char* name, int (*reader)(const void*, int)) {
    MotFile mot;
    // Initialised before loading because FreeMotFile below runs even when the load fails.
    InitMotFile(&mot);
    if (LoadTableMotFile(&mot, name) == 0) {
        const MotEntry& e = mot.entry[4];
        // The entry's bytes belong to mot, which is freed just after, so the reader has to copy
        // what it needs, as both decoders do. The row count it returns is not used.
        if (e.data && e.size > 0) reader(e.data, e.size);
    }
    FreeMotFile(&mot);
}

// Limits the count to the list's real length, since it comes from the stage data. Kind 0 counts as
// an empty place, and a kind outside the table gets motion 0 from GetEnemyUnitID, so both are
// passed over.
void PreloadEnemies(const uint8_t* kinds, int count, int capacity) {
    if (count > capacity) count = capacity;
    for (int i = 0; i < count; i++) {
        int motion = GetEnemyUnitID(kinds[i]);
        if (kinds[i] != 0 && motion != 0) LoadAvMot(motion);
    }
}

// Life at a level, in 64 bits so that hostile table values cannot overflow.
int HeroLevelLife(const HeroRow* r, int lv) {
    // Level 1 is the base value, so the step counts from level 2: life 500 with step 40 gives 580
    // at level 3.
    return (int)((int64_t)r->life + (int64_t)(lv - 1) * r->lifeStep);
}

}  // namespace

// ==================================================================== loading
int LoadHeroTable(const void* bytes, int size) {
    if (!bytes || size <= 0) return 0;
    // Integer division drops an incomplete row at the end. Rows of dbHeros past the count read
    // keep what they held before.
    int rows = size / HERO_ROW_SIZE;
    if (rows > HERO_ROWS) rows = HERO_ROWS;
    for (int k = 0; k < rows; k++)
        DecodeHero((const uint8_t*)bytes + (size_t)k * HERO_ROW_SIZE, &dbHeros[k]);
    return rows;
}

int LoadEnemyTable(const void* bytes, int size) {
    if (!bytes || size <= 0) return 0;
    int rows = size / ENEMY_ROW_SIZE;
    if (rows > ENEMY_ROWS) rows = ENEMY_ROWS;
    for (int k = 0; k < rows; k++)
        DecodeEnemy((const uint8_t*)bytes + (size_t)k * ENEMY_ROW_SIZE, &dbEnemy[k]);
    return rows;
}

void InitHeroInfo() {
    // Cleared first so that a missing or short table leaves zero rows rather than those of an
    // earlier load.
    memset(dbHeros, 0, sizeof dbHeros);
    memset(dbEnemy, 0, sizeof dbEnemy);
    LoadTable("play.mot", LoadHeroTable);
    LoadTable("menu.mot", LoadEnemyTable);
}

// ---- LoadHeroAvtMot: every slot released first (a new battle), then the first
// troop kinds and the enemy kinds of the stage's three wave lists.
void LoadHeroAvtMot() {
    ResetAvtMotDB();
    // Needs InitHeroInfo to have run and the stage to be filled in, because motions come from the
    // tables and kinds from stBattle.stage. Motion 0 means there is nothing to load.
    for (int k = 0; k < PRELOAD_TROOPS; k++)
        if (dbHeros[k].motion != 0) LoadAvMot(dbHeros[k].motion);
    const StageInfo& s = stBattle.stage;
    PreloadEnemies(s.list0, s.list0Count, (int)sizeof s.list0);
    PreloadEnemies(s.list1, s.list1Count, (int)sizeof s.list1);
    PreloadEnemies(s.list2, s.list2Count, (int)sizeof s.list2);
}

// ==================================================================== rows
const HeroRow* GetHeroRow(int kind) {
    // The null for a kind outside the table is what lets each hero getter fall back to 0.
    return kind >= 0 && kind < HERO_ROWS ? &dbHeros[kind] : nullptr;
}

const EnemyRow* GetEnemyRow(int kind) {
    return kind >= 0 && kind < ENEMY_ROWS ? &dbEnemy[kind] : nullptr;
}

// Team 0 looks in the hero table and any other team in the enemy table, so the same kind number
// means different units on the two sides.
int GetKindSkinOffset(int team, int kind) {
    if (team == 0) {
        const HeroRow* r = GetHeroRow(kind);
        return r ? r->skin : 0;
    }
    const EnemyRow* r = GetEnemyRow(kind);
    return r ? r->skin : 0;
}

// ==================================================================== hero getters
float GetHeroMaxHP(int kind, int lv) {
    const HeroRow* r = GetHeroRow(kind);
    if (!r) return 0;
    return (float)(lv < 1 ? r->life : HeroLevelLife(r, lv));
}

// The row only proves that the kind exists; the amount depends on level alone, 0 at level 1 and
// 1.0 at level 6.
float GetHeroAddHP(int kind, int lv) {
    if (!GetHeroRow(kind) || lv <= 0) return 0;
    return (float)((lv - 1) * 0.2);
}

// Each level after the first adds 13.2 before the fraction is cut: spirit 100 at level 3 is 126.4,
// returned as 126.
float GetHeroMaxMP(int kind, int lv) {
    const HeroRow* r = GetHeroRow(kind);
    if (!r) return 0;
    if (lv <= 0) return (float)r->spirit;
    return (float)Trunc(r->spirit + (lv - 1) * 13.2);
}

// Unlike the maximum, this grows from level 1 on: 0.5 at level 0, 0.6 at level 1, 1.0 at level 5.
// SetPlayer stores it as the champion's mpRegen.
float GetHeroAddMP(int kind, int lv) {
    if (!GetHeroRow(kind)) return 0;
    if (lv <= 0) return 0.5f;
    return (float)(lv * 0.1 + 0.5);
}

float GetHeroAtt(int kind, int lv) {
    const HeroRow* r = GetHeroRow(kind);
    if (!r) return 0;
    if (lv <= 0) return (float)r->att;
    // attStep is in tenths of a point per level: att 50 with step 15 at level 5 gives 50 + 6 = 56.
    return (float)Trunc(r->att + r->attStep * 0.1 * (lv - 1));
}

float GetHeroDef(int kind, int lv) {
    const HeroRow* r = GetHeroRow(kind);
    if (!r) return 0;
    if (lv <= 0) return (float)r->def;
    // A whole point is gained only every ten levels: def 20 stays 20 up to level 10 and becomes 21
    // at level 11.
    return (float)Trunc(r->def + (lv - 1) * 0.1);
}

float GetHeroAttSpd(int kind, int lv) {
    const HeroRow* r = GetHeroRow(kind);
    if (!r) return 0;
    if (lv <= 0) return (float)r->attSpd;
    // A lower value means faster strikes, as AI_Player counts frames up to it. The cut fraction
    // makes level 1 already cost a full step: 20 becomes 19.9 and then 19, which holds until level
    // 11 gives 18.
    return (float)Trunc(r->attSpd - lv * 0.1);
}

float GetHeroAttCri(int kind, int lv) {
    if (!GetHeroRow(kind) || lv < 1) return 0;
    return (float)(2 * lv);
}

// The level is accepted but ignored; speed is the same at all levels.
float GetHeroSpd(int kind, int) {
    const HeroRow* r = GetHeroRow(kind);
    return r ? (float)r->speed : 0;
}

float GetHeroRange(int kind) {
    const HeroRow* r = GetHeroRow(kind);
    // Whole-number division, so 100 gives 2 and anything under 40 gives 0; there is no minimum
    // here, unlike GetEnemyRange.
    return r ? (float)(r->range / 40) : 0;
}

int GetHeroUnitID(int kind) {
    const HeroRow* r = GetHeroRow(kind);
    return r ? r->motion : 0;
}

int GetHeroPrice(int kind) {
    const HeroRow* r = GetHeroRow(kind);
    return r ? r->price : 0;
}

int GetHeroSpirit(int kind) {
    const HeroRow* r = GetHeroRow(kind);
    return r ? r->spirit : 0;
}

int GetHeroCallDelay(int kind) {
    const HeroRow* r = GetHeroRow(kind);
    return r ? r->callDelay : 0;
}

// ==================================================================== enemy getters
float GetEnemyMaxHP(int kind, int lv) {
    const EnemyRow* r = GetEnemyRow(kind);
    if (!r) return 0;
    // Enemies gain from level 1, where heroes still have their base: life 200 is 225 at level 1
    // and 300 at level 4.
    return (float)(lv < 1 ? r->life : (int64_t)r->life + 25 * (int64_t)lv);
}

float GetEnemyAtt(int kind, int lv) {
    const EnemyRow* r = GetEnemyRow(kind);
    if (!r) return 0;
    return (float)(lv < 1 ? r->att : (int64_t)r->att + 2 * (int64_t)lv);
}

float GetEnemyRange(int kind) {
    const EnemyRow* r = GetEnemyRow(kind);
    if (!r) return 0;
    // A range under 40 would divide to 0, so a known enemy gets at least 1; 0 is left for an
    // unknown kind.
    int v = r->range / 40;
    return (float)(v < 1 ? 1 : v);
}

float GetEnemySpd(int kind) {
    const EnemyRow* r = GetEnemyRow(kind);
    return r ? (float)r->speed : 0;
}

int GetEnemyUnitID(int kind) {
    const EnemyRow* r = GetEnemyRow(kind);
    return r ? r->motion : 0;
}

// The stat numbers 0 to 3 are also the panel's row order in DrawEnemyState, so changing one means
// changing the other.
int GetEnemyState(int kind, int stat, int lv) {
    switch (stat) {
    case 0: return Trunc(GetEnemyMaxHP(kind, lv));
    case 1: return Trunc(GetEnemyAtt(kind, lv));
    case 2: return Trunc(GetEnemyRange(kind));
    case 3: return Trunc(GetEnemySpd(kind));
    default: return 0;
    }
}

int GetEnemyDeathSound(int kind) {
    const EnemyRow* r = GetEnemyRow(kind);
    return r ? r->deathSound : 0;
}

int GetEnemyHitSound(int kind) {
    const EnemyRow* r = GetEnemyRow(kind);
    return r ? r->hitSound : 0;
}

int GetEnemyIcon(int kind) {
    const EnemyRow* r = GetEnemyRow(kind);
    // An unknown kind gives 0, whereas a decoded row may hold -1, so the two results differ.
    return r ? r->icon : 0;
}

int GetEnemyRank(int kind) {
    const EnemyRow* r = GetEnemyRow(kind);
    return r ? r->rank : 0;
}

// ==================================================================== texts and panel
const char* GetHeroString(int kind) {
    return kind >= 0 && kind < HERO_INFO_KEYS ? strHeroInfo[kind] : "";
}

const char* GetEnemyName(int kind) {
    // Kinds without a key get an empty string, never null, so callers can use the result directly.
    return kind >= 0 && 2 * kind < ENEMY_INFO_KEYS ? strEnemyInfo[2 * kind] : "";
}

const char* GetEnemyString(int kind) {
    return kind >= 0 && 2 * kind + 1 < ENEMY_INFO_KEYS ? strEnemyInfo[2 * kind + 1] : "";
}

void DrawEnemyState(int x, int y, int kind, int lv) {
    if (lv < 0) lv = 0;
    M_CopyImage((float)x, (float)y, imgMenu[IMG_PANEL]);
    // i picks the statistic, its icon and its row at once, with rows 14 apart at offsets 0, 14, 28
    // and 42.
    for (int i = 0; i < 4; i++) {
        M_CopyImage((float)(x + PANEL_ICON_X), (float)(y + PANEL_ROW * i),
                    imgMenu[IMG_PANEL_ICON + i]);
        DrawNum(x + PANEL_NUM_X, y + PANEL_ROW * i, GetEnemyState(kind, i, lv), PANEL_FONT, 0);
    }
}
