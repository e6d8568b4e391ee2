// item.cpp - the item table and its random tables, buying, owning and using
// items, and the drop pool: flight, bounce, lying, homing and collection.
#include "battle/item.h"

#include <stdio.h>
#include <string.h>

#include "actors/avatar.h"
#include "actors/behaviour.h"
#include "actors/motion.h"
#include "actors/player.h"
#include "actors/tables.h"
#include "actors/unit.h"
#include "battle/effect.h"
#include "battle/stage.h"
#include "battle/troops.h"
#include "graphics/text.h"
#include "host/bridge.h"
#include "graphics/draw.h"
#include "graphics/number.h"
#include "graphics/sound.h"
#include "host/gamestate.h"
#include "host/host.h"
#include "progression/progress.h"
#include "progression/reward.h"
#include "resources/motfile.h"
#include "resources/strings.h"
#include "world/camera.h"
#include "world/map.h"
#include "world/sort.h"

// ==================================================================== item table
const ItemRec g_dbItem[ITEM_ROWS] = {
    {ITEM_REVIVAL, 0, 200, 9, "Revival my champion."},
    {ITEM_HEAL, 100, 25, 179, "Heal champion. HP + %d"},
    {ITEM_HEAL, 250, 50, 178, "Heal champion. HP + %d"},
    {ITEM_HEAL, 600, 100, 10, "Heal champion. HP + %d"},
    {ITEM_SPIRIT, 50, 25, 181, "Charge spirit power. SP +%d"},
    {ITEM_SPIRIT, 125, 50, 180, "Charge spirit power. SP +%d"},
    {ITEM_SPIRIT, 300, 100, 177, "Charge spirit power. SP +%d"},
    {ITEM_ANTIDOTE, 5, 25, 183, "The antidote. Can block fire, poison, ice magic for %d seconds."},
    {ITEM_ANTIDOTE, 180, 50, 182, "The antidote. Can block fire, poison, ice magic for %d seconds."},
    {ITEM_ANTIDOTE, 900, 100, 12, "The antidote. Can block fire, poison, ice magic for %d seconds."},
    {ITEM_RECALL, 10, 25, 204, "Recall to the player's gate."},
    {ITEM_TROOP, 4, 100, 184, "Call Peltasts."},
    {ITEM_TROOP, 5, 100, 185, "Call Phalanx."},
    {ITEM_TROOP, 6, 100, 186, "Call Heavy Bodyguard."},
    {ITEM_TROOP, 7, 200, 187, "Call Elite Epibatai."},
    // The hero calls name the hero troop: "Call Hero " with its name and a full stop.
    {ITEM_TROOP, 8, 650, 188, "Call Hero %s."},
    {ITEM_TROOP, 9, 650, 189, "Call Hero %s."},
    {ITEM_TROOP, 10, 650, 190, "Call Hero %s."},
    {ITEM_TROOP, 11, 650, 191, "Call Hero %s."},
    {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},  // rows 19..31
    {ITEM_GOLD, 1, 0, 161, "%d gold"},
    {ITEM_GOLD, 30, 0, 161, "%d gold"},
    {ITEM_CHEST, 0, 0, 217, "Small Fortune Chest."},
    {ITEM_GOLD, 50, 0, 161, "%d gold"},
    {ITEM_CHEST, 1, 0, 216, "Medium Fortune Chest."},
    {ITEM_GOLD, 70, 0, 161, "%d gold"},
    {ITEM_GOLD, 100, 0, 161, "%d gold"},
    {ITEM_CHEST, 2, 0, 215, "Large Fortune Chest."},
};

// The second number of a pair is the largest count a draw may give, not a weight: GetRandomItem
// picks a row evenly and then a count from 1 up to that number. The first number indexes g_dbItem,
// so reordering the item table changes what these draws give.
const RandItem g_dbRandItem0[RAND_ITEM0_ROWS] = {{1, 1}, {4, 1}, {7, 1}, {10, 1}, {11, 1}, {15, 1}};
// {1, 4} gives 1 to 4 pieces of item row 1 and comes up no more often than {14, 1}, which gives a
// single piece.
const RandItem g_dbRandItem1[RAND_ITEM1_ROWS] = {{1, 4}, {2, 2}, {4, 2}, {5, 1}, {7, 4}, {8, 2},
                                                 {10, 4}, {11, 2}, {12, 2}, {14, 1}, {15, 1}, {17, 1}};
const RandItem g_dbRandItem2[RAND_ITEM2_ROWS] = {{1, 8}, {2, 4}, {3, 2}, {4, 4}, {5, 2}, {6, 1},
                                                 {7, 8}, {8, 4}, {9, 2}, {10, 8}, {11, 2}, {12, 2},
                                                 {13, 2}, {14, 2}, {15, 1}, {16, 1}, {17, 1}, {18, 1}};
// Table 3 is table 2 with one gold row added. That row is as likely as any other, and its 200 is a
// count that AddItem multiplies by the gold row's arg.
const RandItem g_dbRandItem3[RAND_ITEM3_ROWS] = {{1, 8}, {2, 4}, {3, 2}, {4, 4}, {5, 2}, {6, 1},
                                                 {7, 8}, {8, 4}, {9, 2}, {10, 8}, {11, 2}, {12, 2},
                                                 {13, 2}, {14, 2}, {15, 1}, {16, 1}, {17, 1}, {18, 1},
                                                 {ITEM_GOLD_UNIT, 200}};

namespace {
enum { TEAM_OWN = 0, SOUND_CALL = 103, UIFX_ITEM = 8, UIFX_ITEM_UP = 32, CAPACITY_MAX = 20, CAPACITY_STEP = 5 };
enum { FX_RECALL_A = 58, FX_RECALL_B = 59, FX_RECALL_C = 60 };
// These row numbers follow the order of g_dbItem: rows 11 to 14 call troops 4 to 7, rows 15 to 18
// call hero troops 8 to 11. Rows moved there must be moved here too, or IsLockItem locks the wrong
// items.
enum { LOCK_STAGE_CALL = 5, LOCK_STAGE_HERO = 10, ROW_CALL_FIRST = 11, ROW_HERO_FIRST = 15,
       ROW_HERO_LAST = 18 };
enum { ITEM_TEXT = 14, TROOP_TEXT = 12, INFO_W = 240 };
enum { METER_FONT = 3, COUNT_FONT = 6, COUNTDOWN_FONT = 10 };  // number fonts of the info and icons
enum { IMG_MENU_INFO_PANEL = 22, IMG_MENU_LIFE = 96, IMG_MENU_MP = 97, IMG_MENU_REVIVE_A = 134, IMG_MENU_REVIVE_B = 135 };
enum { ICON_TROOP_DROP = 27 };   // a troop drawn for its call stands this far below the point

// Stands in for a row outside the table, so the getters can read type, arg and gold without a null
// check; its price is 0.
const ItemRec kNoItem = {};

// Every read of the table goes through here: a row outside it is an empty row.
const ItemRec* ItemRow(int row) { return row >= 0 && row < ITEM_ROWS ? &g_dbItem[row] : &kNoItem; }
// Code that buys, spends or stores must ask this first, because ItemRow turns a bad row into a
// free empty one and the same number would then index the inventory.
int IsItemRow(int row) { return row >= 0 && row < ITEM_ROWS; }
int IsHeroCall(const ItemRec* r) { return r->type == ITEM_TROOP && r->arg >= HERO_TROOP_FIRST && r->arg <= HERO_TROOP_LAST; }

// ---- ItemText: a row's text into out, filled with value (and a hero call with
// the hero troop's name), localised or raw.
void ItemText(int row, int value, int localise, char* out, int size) {
    const ItemRec* r = ItemRow(row);
    const char* name = "";
    // The name stays an empty string except for a hero call, the only kind of row whose text has a
    // %s. A missing hero row also leaves it empty rather than null.
    if (IsHeroCall(r)) {
        const HeroRow* h = GetHeroRow(r->arg);
        name = localise ? GetTroopName(r->arg) : (h ? h->name : "");
    }
    FillFormat(out, size, localise ? GetLocalFormat(r->info) : r->info, &value, 1, name);
}

// count x arg of a gold row, held to the int range (counts come from outside).
int GoldAmount(const ItemRec* r, int count) {
    // The product is made in 64 bits because it can leave the int range before the clamp sees it:
    // 100,000,000 pieces of a 30-gold row are 3,000,000,000, which is returned as 2,147,483,647.
    int64_t v = (int64_t)count * r->arg;
    return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : (int)v;
}

// Null while there is no champion, so the callers here test the result before touching life,
// spirit or position.
Avatar* ChampionAvt() { return pm.champion ? &pm.champion->avt : nullptr; }

// ---- Recall: the champion stands on the ground at the gate, half-way into the
// lane, with no targets; the appearance effects play at its feet.
void RecallChampion(Avatar* a) {
    GameObj* o = &a->obj;
    SetAction(a, ACT_STAND);
    o->vx = o->vz = 0;
    // Half a cell back from the edge of the gate zone: with cells 64 wide, the champion stands 32
    // short of gateZoneWidth. Height (y) is the ground line and depth (z) is separate, so both are
    // set.
    o->x = (float)(stBattle.gateZoneWidth - stBattle.cellWidth / 2);
    o->y = (float)swTY;
    o->z = (float)(swTH / 2);
    // All three targets are dropped because they were chosen from the place the champion has just
    // left.
    DelPlayerTar();
    DelPlayerMovTar();
    a->target = nullptr;
    // The first effect is placed at fixed coordinates read from the object, so it must come after
    // the move above; the other two are given the object itself with no offset.
    SetFX(FX_RECALL_A, FXLAYER_UNDER, (int)o->x, (int)(o->y + o->z), 0, nullptr);
    SetFX(FX_RECALL_B, FXLAYER_OVER, 0, 0, 0, o);
    SetFX(FX_RECALL_C, FXLAYER_OVER, 0, 0, 0, o);
}

// A troop call drawn as the troop: a unit of the kind made for the picture, drawn
// standing and freed at once.
void DrawTroopIcon(int kind, float x, float y, float scale) {
    Unit* u = MakeUnit(TEAM_OWN, kind, 0, swTY, 1, 1, 0);  // a depth given: no map lookup
    // When no unit can be made, the icon is simply left out for this frame.
    if (!u) return;
    Avatar* a = &u->avt;
    float s = 0.7f * scale;
    // At scale 1 the troop is drawn at 0.7 of its size, 27 below the given point. Both figures
    // follow the scale, so the picture keeps its proportions in a larger or smaller slot.
    DrawAvtFrame(a, x, y + ICON_TROOP_DROP * scale, GetAvtMotSprite(a->motSet, 0, 0), 0, a->obj.flip, 0, s, s);
    FreeUnit(u);
}

// "current/maximum" beside a life or spirit icon.
void DrawMeter(int x, int y, int icon, float value, float max) {
    if (imgMenu[icon].texture) M_CopyImage((float)x, (float)y, imgMenu[icon]);
    DrawNumSlot(x + 20, y - 5, Trunc(value), Trunc(max), NUM_SIGN_SLASH, METER_FONT, 0);
}
}  // namespace

int GetItemType(int row) { return ItemRow(row)->type; }
int GetItemArg(int row) { return ItemRow(row)->arg; }
int GetItemGold(int row) { return ItemRow(row)->gold; }

const char* GetItemInfo(int row) {
    // One buffer serves every call, so the returned text lasts only until the next call; copy it
    // before asking for a second row. It has room for the info text with a hero name filled in.
    static char text[ITEM_INFO_LEN + HERO_NAME_LEN + 2];
    ItemText(row, ItemRow(row)->arg, 0, text, (int)sizeof text);
    return text;
}

// ==================================================================== owning and using
int CanBuyItem(int row) { return IsItemRow(row) && GetData_TotalGold() >= GetItemGold(row); }

// ---- BuyItem: a revival is used at once and closes the store into the battle;
// anything else goes into the inventory.
void BuyItem(int row) {
    if (!IsItemRow(row)) return;
    int price = GetItemGold(row);
    // The gold is taken without checking that there is enough; the caller asks CanBuyItem first.
    AddData_TotalGold(-price);
    if (GetItemType(row) == ITEM_REVIVAL) {
        // UseItem takes one piece from the inventory, so one is put in before it; the count ends
        // where it began.
        AddData_ItemInven(row, 1);
        UseItem(row);
        stBattle.storeOpen = 0;
        SetCamLock(0);
        if (g.gameState != GS_PLAY) SetGameState(GS_PLAY);
    } else {
        AddItem(row, 1);
    }
    AMC_doPlayLog_NonStatic(0, price, 0, 0, 0, 0, "BuyItem.", GetItemInfo(row));
}

void AddItem(int row, int count) {
    if (!IsItemRow(row)) return;
    // Gold never enters the inventory: it is added to the total as count times the row's arg, so 3
    // pieces of a 30-gold row add 90.
    if (GetItemType(row) == ITEM_GOLD) AddData_TotalGold(GoldAmount(ItemRow(row), count));
    else AddData_ItemInven(row, count);
}

int CanUseItem(int row) {
    if (!IsItemRow(row) || GetData_ItemInven(row) < 1) return 0;
    // Outside a running battle owning a piece is enough; the tests below look at battle state.
    if (g.gameState != GS_PLAY) return 1;
    const ItemRec* r = ItemRow(row);
    Avatar* a = ChampionAvt();
    switch (r->type) {
    // Refused at full life, and likewise for spirit below, so that no piece is spent for nothing.
    case ITEM_HEAL: return a && a->hp < a->maxHp;
    case ITEM_SPIRIT: return a && a->mp < a->maxMp;
    case ITEM_REVIVAL: return stBattle.championDown != 0;
    case ITEM_CAPACITY: return stBattle.troopCapacity < CAPACITY_MAX;
    case ITEM_TROOP:
        // A hero troop already in the battle cannot be called again. A hero call that passes this
        // must still meet the troop limit on the next line, like an ordinary call.
        if (IsHeroCall(r) && IsUnitInBattle(TEAM_OWN, r->arg)) return 0;
        return GetTroopLimit() < stBattle.troopCapacity;
    default: return 1;
    }
}

// ---- UseItem: one piece spent (the caller checked CanUseItem), then the effect
// of the row's type on the champion or the army.
int UseItem(int row) {
    if (!IsItemRow(row)) return 0;
    const ItemRec* r = ItemRow(row);
    // The piece is gone before the effect is tried. With no champion the heal, spirit, antidote
    // and recall cases do nothing, yet the piece stays spent and the result is still 1: the return
    // value only tells that the row exists.
    AddData_ItemInven(row, -1);
    Avatar* a = ChampionAvt();
    switch (r->type) {
    case ITEM_HEAL:
        if (!a) break;
        AddAvtHP(a, (float)r->arg);
        SetAvtUIFX(UIFX_ITEM, &a->obj, 0, -UIFX_ITEM_UP, 0, 0);
        break;
    case ITEM_SPIRIT:
        if (a) AddAvtMP(a, (float)r->arg);
        break;
    case ITEM_ANTIDOTE:
        if (!a) break;
        // This must run before the state is cleared, as the test reads it. Only stun and freeze
        // put the champion back to standing; with other states its current action goes on.
        if (a->abnormal == ABNORMAL_STUN || a->abnormal == ABNORMAL_FREEZE) SetAction(a, ACT_STAND);
        a->abnormal = 0;
        a->abnormalValue = 0;
        a->abnormalEnd = a->abnormalFrames = 0;
        // The time is set, not added: a 5-second antidote used while 180 seconds remain leaves 5.
        a->shieldSeconds = r->arg;
        break;
    case ITEM_RECALL:
        if (a) RecallChampion(a);
        break;
    case ITEM_REVIVAL:
        RevivalPlayer();
        break;
    case ITEM_CAPACITY:
        // At the maximum neither number changes. Below it both rise by 5 and each is then held to
        // 20 by itself, so a capacity of 18 becomes 23 and then 20.
        if (stBattle.troopCapacity >= CAPACITY_MAX) break;
        stBattle.troopCapacity += CAPACITY_STEP;
        stBattle.troopPoints += CAPACITY_STEP;
        if (stBattle.troopCapacity > CAPACITY_MAX) stBattle.troopCapacity = CAPACITY_MAX;
        if (stBattle.troopPoints > CAPACITY_MAX) stBattle.troopPoints = CAPACITY_MAX;
        break;
    case ITEM_TROOP:
        StartTroops(r->arg, -1);
        PlayFXSound(SOUND_CALL, 0);
        break;
    default:
        break;
    }
    return 1;
}

// Any row below 15 answers 5, even one that is never locked, so the stage means something only for
// rows that IsLockItem covers.
int GetLockItemStage(int row) { return row < ROW_HERO_FIRST ? LOCK_STAGE_CALL : LOCK_STAGE_HERO; }

// Calls stay locked until the current world's stage 5 (rows 11 to 14) or stage 10 (rows 15 to 18)
// has at least one star. CanBuyItem and CanUseItem do not include this test, so a caller that
// needs it asks separately.
int IsLockItem(int row) {
    if (row < ROW_CALL_FIRST || row > ROW_HERO_LAST) return 0;
    return GetData_StageClearStar(dtm.worldIndex, GetLockItemStage(row)) <= 0;
}

// ==================================================================== drawing
void DrawItemIcon(int row, int x, int y, int iconOnly, float scale) {
    if (!IsItemRow(row)) return;
    const ItemRec* r = ItemRow(row);
    // A scale of 0 counts as full size.
    if (scale == 0) scale = 1;
    // A troop call is drawn as the standing troop unless the caller asks for the flat icon. The
    // troop picture needs a unit made and freed on each draw, which the icon does not.
    if (r->type == ITEM_TROOP && !iconOnly) {
        DrawTroopIcon(r->arg, (float)x, (float)y, scale);
        return;
    }
    // Icon 0 means the row has no picture; the upper bound keeps the index inside the icon rows,
    // and a picture that is not loaded is skipped.
    if (r->icon > 0 && r->icon < ITEM_ICON_ROWS && imgMenu[r->icon].texture)
        M_CopyImageEx((float)x, (float)y, imgMenu[r->icon], 0, 0, scale, scale);
    // The amount is written under the coin only above 1, so the 1-gold row shows the bare coin.
    if (r->type == ITEM_GOLD && r->arg > 1) DrawNumEx(x, (int)(y + 22 * scale), r->arg, COUNT_FONT, 1, scale);
}

// ---- DrawItemInfo: the row's text (a gold row counts count x arg); in battle
// also the champion's life or spirit, the revival countdown, or the troop's
// description.
void DrawItemInfo(int row, int count, int x, int y) {
    if (!IsItemRow(row)) return;
    const ItemRec* r = ItemRow(row);
    char text[ITEM_INFO_LEN + HERO_NAME_LEN + 2];
    // Only gold rows use count: 3 pieces of a 30-gold row read as 90 gold. For the other types the
    // text shows arg, however many pieces there are.
    ItemText(row, r->type == ITEM_GOLD ? GoldAmount(r, count) : r->arg, 1, text, (int)sizeof text);
    float fx = (float)x, fy = (float)y;
    Avatar* a = ChampionAvt();
    if (r->type == ITEM_TROOP) {
        int inPlay = g.gameState == GS_PLAY;
        DrawText(fx, fy, INFO_W, inPlay ? 16 : 20, text, ITEM_TEXT, 0);
        // A locked call shows its name line but not the troop's description.
        if (IsLockItem(row)) return;
        if (!inPlay) SetFontColorRGB(255, 200, 10);
        DrawText(fx, fy + (inPlay ? 18 : 22), INFO_W, 44, GetHeroString(r->arg), TROOP_TEXT, 10);
        return;
    }
    // Outside battle the text gets the whole box, and the function returns before the meters and
    // the countdown, which belong to a running battle.
    if (g.gameState != GS_PLAY) {
        DrawTextView(fx, fy, INFO_W, 64, text, ITEM_TEXT, 10);
        return;
    }
    if (r->type == ITEM_HEAL || r->type == ITEM_SPIRIT) {
        DrawText(fx, fy, INFO_W, 32, text, ITEM_TEXT, 10);
        if (!a) return;
        if (r->type == ITEM_HEAL) DrawMeter(x + 8, y + 44, IMG_MENU_LIFE, a->hp, a->maxHp);
        else DrawMeter(x + 8, y + 44, IMG_MENU_MP, a->mp, a->maxMp);
    } else if (r->type == ITEM_REVIVAL) {
        DrawText(fx, fy, INFO_W, 32, text, ITEM_TEXT, 10);
        // The countdown appears only while the champion is down; otherwise the text stands alone.
        if (!stBattle.championDown || !pm.champion) return;
        if (imgMenu[IMG_MENU_REVIVE_A].texture) M_CopyImage(fx + 8, fy + 44, imgMenu[IMG_MENU_REVIVE_A]);
        if (imgMenu[IMG_MENU_REVIVE_B].texture) M_CopyImage(fx + 40, fy + 44, imgMenu[IMG_MENU_REVIVE_B]);
        DrawNum(x + 60, y + 38, pm.champion->reviveSeconds, COUNTDOWN_FONT, 0);
    } else {
        DrawText(fx, fy, INFO_W, 64, text, ITEM_TEXT, 10);
    }
}

// ---- DrawItemInfoPanel: menu picture 22 and its mirror side by side (a plain
// box while the sheet lacks it), the row's text 20 points inside.
void DrawItemInfoPanel(int row, int count, int x, int y) {
    const _IMAGE& half = imgMenu[IMG_MENU_INFO_PANEL];
    if (half.texture) {
        M_CopyImage((float)x, (float)y, half);
        // The mirrored half is placed from x plus two widths, the right edge of the pair: with a
        // half 140 wide and x at 100, that is 380.
        M_CopyImageDir((float)(x + 2 * half.w), (float)y, half, 1);
    } else {
        SetColorRGB(52, 40, 28);
        FillRect((float)x + 4, (float)y, 2 * INFO_W - 8, 120);
    }
    // This colour holds for everything DrawItemInfo writes except an unlocked troop's description
    // outside battle, for which it sets its own.
    SetFontColorRGB(240, 226, 190);
    DrawItemInfo(row, count, x + 20, y + 20);
}

// ==================================================================== random draws
void GetRandomItem(RandItem* out, int table) {
    if (!out) return;
    // Table 3 is the default, so any number outside 0..2 draws from it, in step with the bag
    // GetRandItemDB picks for such a number.
    const RandItem* rows = g_dbRandItem3;
    int n = RAND_ITEM3_ROWS;
    if (table == 0) rows = g_dbRandItem0, n = RAND_ITEM0_ROWS;
    else if (table == 1) rows = g_dbRandItem1, n = RAND_ITEM1_ROWS;
    else if (table == 2) rows = g_dbRandItem2, n = RAND_ITEM2_ROWS;
    int r = GetRandItemDB(table, rows, n);
    out->item = rows[r].item;
    // The + 1 is there because Rand leaves out its upper bound, as the index draw Rand(0,
    // rowCount) also relies on: a row with count 4 gives 1 to 4.
    out->count = Rand(1, rows[r].count + 1);
}

// ---- GetRandItemDB: one row, every row alike. The table's bag in the statistics
// record is emptied when it holds nothing or is full (a table number outside 0..3
// uses the bag of table 3, whose rows it draws from).
int GetRandItemDB(int table, const RandItem* rows, int rowCount) {
    RandBag* bag = &playRec.randBag[table >= 0 && table < RAND_BAGS ? table : RAND_BAGS - 1];
    if (bag->count == 0 || bag->count >= RAND_BAG_ENTRIES) {
        bag->count = 0;
        for (int i = 0; i < RAND_BAG_ENTRIES; i++) bag->entry[i] = -1;
    }
    // An empty table also answers 0, so a caller must be sure that its table has a row before
    // using the result as an index.
    if (!rows || rowCount <= 0) return 0;
    return Rand(0, rowCount);
}

// ==================================================================== drops
DropRec DropItem[DROP_COUNT];

namespace {
enum { DROP_LAYER = 8, DROP_NEAR = 64, DROP_BLINK = 32, COIN_ANIM = 32 };
enum { SOUND_COIN = 22, SOUND_HEALTH = 100, SOUND_SPIRIT = 604 };
enum { IMG_PLAY_SHADOW = 9, IMG_MENU_HEALTH = 125, IMG_MENU_SPIRIT = 11, REWARD_UP = 16 };
enum { GOLD_DISPLAY_FRAMES = 24 };  // the HUD shows the gold total after a coin

void StartHoming(DropRec* d, GameObj* target) {
    // Any value but 0 marks the drop as homing; the number itself is also the largest step
    // MoveHoming takes.
    d->homing = DROP_HOMING;
    d->homingFrames = 0;
    // The pointer is kept until the drop arrives, so the collector's object has to stay valid that
    // long.
    d->target = target;
}

// The drop reached its collector: it takes effect and is freed.
void CollectDrop(DropRec* d) {
    switch (d->kind) {
    case DROP_GOLD:
        stBattle.goldCollected += d->value;
        AddData_TotalGold(d->value);
        g.goldDisplay = GOLD_DISPLAY_FRAMES;
        PlayFXSound(SOUND_COIN, 0);
        break;
    case DROP_HEALTH: {
        Avatar* a = GetAvtFromObj(d->target);
        // Heals whoever collected the drop, by a random amount from a quarter of its value upward:
        // a value of 100 gives at least 25 and stays below 100.
        if (a) AddAvtHP(a, (float)Rand(d->value / 4, d->value));
        PlayFXSound(SOUND_HEALTH, 0);
        break;
    }
    case DROP_SPIRIT:
        stBattle.mpCollected += d->value;
        AddPlayerMP((float)d->value);
        PlayFXSound(SOUND_SPIRIT, 0);
        break;
    case DROP_REWARD:
        OpenReward(d->item, d->value, 0, 0);
        break;
    default:
        break;
    }
    // The record may be handed out again from here on, so callers must not touch the drop after
    // this; MoveHoming collects as its very last step.
    FreeDropItem(d);
}

void MoveLying(DropRec* d) {
    GameObj* o = &d->obj;
    // The next step is tested before it is taken, so a drop turns round 32 short of the map's
    // sides. The sign of the speed is part of the test so that a drop already past the margin and
    // heading back is not turned again each frame.
    if ((o->vx > 0 && o->x + o->vx > swMapW - 32) || (o->vx < 0 && o->x + o->vx < 32)) o->vx = -o->vx;
    if ((o->vz > 0 && o->z + o->vz > stBattle.laneHeight - 16) || (o->vz < 0 && o->z + o->vz < 16))
        o->vz = -o->vz;
    o->x += o->vx;
    o->y += o->vy;
    o->z += o->vz;
    o->vy += 4;
    if (o->vy > 32) o->vy = 32;
    // Looking one step ahead lands the drop exactly on the ground instead of letting it sink for a
    // frame. Landing at speed 20 sends it up again at 10; at 8 or less it stops. At rest, gravity
    // brings the drop here every frame, so its slide keeps halving until it fades out.
    if (o->y + o->vy >= swTY) {
        o->y = (float)swTY;
        o->vy = o->vy > 8 ? -o->vy * 0.5f : 0;
        o->vx *= 0.5f;
        o->vz *= 0.5f;
    }
    // An exact comparison works because landing assigns this very value. Life therefore runs only
    // in frames on the ground, the instant of a bounce included, and not in flight.
    if (o->y != (float)swTY) return;
    if (--d->life < 0) {
        FreeDropItem(d);
        return;
    }
    Unit* ch = pm.champion;
    int near = ch && ch->active &&
               GetDistance(o->x, o->z, ch->avt.obj.x, ch->avt.obj.z) < DROP_NEAR;
    // In infinityState 2 a reward flies to the champion from any distance. Other drops wait until
    // an active champion is closer than 64.
    if (near || (d->kind == DROP_REWARD && stBattle.infinityState == 2 && ch)) {
        StartHoming(d, &ch->avt.obj);
        PlayFXSound(SOUND_COIN, 0);
    }
}

// Homing moves in whole pixels, depth first, by up to 14 a frame; it arrives once
// it started the frame within twice that step of the collector.
void MoveHoming(DropRec* d) {
    // Without a target the drop goes back to lying, and MoveLying handles it from the next frame.
    if (!d->target) {
        d->homing = 0;
        return;
    }
    GameObj* o = &d->obj;
    // Height and depth are added into one screen line, and only z is changed to close the gap, so
    // a collector above the ground is still reached while the drop keeps its own y.
    int x = (int)o->x, s = (int)(o->z + o->y);
    int tx = (int)d->target->x, ts = (int)(d->target->y + d->target->z);
    // The step grows by 1 a frame, from 8 on the first to 14 from the seventh on.
    int h = d->homingFrames + 8;
    if (h > DROP_HOMING) h = DROP_HOMING;
    if (s > ts + 2 * h) o->z -= h;
    else if (s < ts - 2 * h) o->z += h;
    if (x > tx + 2 * h) o->x -= h;
    else if (x < tx - 2 * h) o->x += h;
    d->homingFrames++;
    // The arrival window equals the zone in which the moves above stand still, so a drop cannot
    // stop short without being collected. In the first frame it is 16 to each side, later 28.
    if (x >= tx - 2 * h && x <= tx + 2 * h && s >= ts - 2 * h && s <= ts + 2 * h) CollectDrop(d);
}
}  // namespace

// Wipes the pool without the DelObjPtr call that FreeDropItem makes; a single drop is released
// with FreeDropItem.
void InitDropItemAll() { memset(DropItem, 0, sizeof DropItem); }

DropRec* MakeDropItem(int kind, int value, int x, int y, int z) {
    // No drops appear outside play or during the start banners. A full pool also gives null, so
    // callers must check the result.
    if (g.gameState != GS_PLAY || stBattle.battlePhase == PHASE_READY) return nullptr;
    for (int i = 0; i < DROP_COUNT; i++) {
        DropRec* d = &DropItem[i];
        if (d->used) continue;
        *d = DropRec{};
        // The item field is not filled in here. For DROP_REWARD the caller sets it on the returned
        // record, since both the picture and the reward are taken from it.
        d->value = value;
        d->life = DROP_LIFE;
        d->used = 1;
        d->index = i;
        d->kind = kind;
        // The slot number goes along with the draw function, and DrawDropItem uses it to find this
        // record again.
        SetObj(&d->obj, x, y, z, 0, 0, 0, 0, DROP_LAYER, i, DrawDropItem);
        if (kind == DROP_GOLD) {
            d->obj.vx = (float)(Rand(0, 24) - 12);
            // Negative is upward. Coins are thrown higher and spread wider than the other kinds.
            d->obj.vy = (float)-Rand(16, 32);
            d->obj.vz = (float)(Rand(0, 24) - 12);
        } else {
            d->obj.vx = (float)(Rand(0, 16) - 8);
            d->obj.vy = (float)-Rand(8, 24);
            d->obj.vz = (float)(Rand(0, 16) - 8);
        }
        d->obj.body.z1 = -48;
        d->obj.body.z2 = 48;
        return d;
    }
    return nullptr;
}

void FreeDropItem(DropRec* d) {
    if (!d) return;
    d->used = 0;
    DelObjPtr(&d->obj);
}

int IsAnyDropItem() {
    // The result is a slot number and 0 is a valid one, so test it against -1 and not as true or
    // false.
    for (int i = 0; i < DROP_COUNT; i++)
        if (DropItem[i].used) return i;
    return -1;
}

int IsDropItem(int kind) {
    int n = 0;
    for (int i = 0; i < DROP_COUNT; i++)
        if (DropItem[i].used && DropItem[i].kind == kind) n++;
    return n;
}

void GetDropItem(GameObj* collector, int radius) {
    if (!collector) return;
    for (int i = 0; i < DROP_COUNT; i++) {
        DropRec* d = &DropItem[i];
        // Drops in the air are left alone until they land, and one already homing keeps its first
        // collector.
        if (!d->used || d->homing || d->obj.y != (float)swTY) continue;
        if (GetDistance(d->obj.x, d->obj.z, collector->x, collector->z) <= radius)
            StartHoming(d, collector);
    }
}

void MoveDropItemAll() {
    for (int i = 0; i < DROP_COUNT; i++) {
        DropRec* d = &DropItem[i];
        if (!d->used) continue;
        // A drop that starts homing inside MoveLying takes its first homing step in the next
        // frame. Either call may free the drop, which is harmless to the loop because the records
        // stay in a fixed array.
        if (d->homing) MoveHoming(d);
        else MoveLying(d);
    }
}

// ---- DrawDropItem: shadow and picture; a drop about to vanish blinks.
void DrawDropItem(int index) {
    if (index < 0 || index >= DROP_COUNT) return;
    DropRec* d = &DropItem[index];
    if (!d->used) return;
    // In its last 32 counts a lying drop is hidden for two frames out of four: life 31 and 30 show
    // it, 29 and 28 do not. A homing drop never blinks, however little life it has left.
    if (!d->homing && d->obj.y == (float)swTY && d->life < DROP_BLINK && d->life % 4 < 2) return;
    float sx = d->obj.x - (float)GetCamX();
    float sy = d->obj.z + d->obj.y - (float)GetCamY();
    SetImageAlpha(2);
    // The shadow uses the ground line instead of the drop's own height, so it stays on the floor
    // while the drop bounces. The alpha is set back right after it, so the picture is not drawn
    // with the shadow's setting.
    M_CopyImage(sx, (float)swTY + d->obj.z - (float)GetCamY(), imgPlay[IMG_PLAY_SHADOW]);
    SetImageAlpha(0);
    if (d->kind == DROP_GOLD) {
        int n = DrawAvtMotion(&FXMot, sx, sy, COIN_ANIM, d->animFrame, 0, 0, 1, 1);
        // The coin's animation advances as it is drawn; the test on n avoids a division by zero
        // when the motion reports no frames.
        d->animFrame = n > 0 ? (d->animFrame + 1) % n : 0;
    } else if (d->kind == DROP_HEALTH) {
        M_CopyImage(sx, sy - 8, imgMenu[IMG_MENU_HEALTH]);
    } else if (d->kind == DROP_SPIRIT) {
        M_CopyImage(sx, sy - 8, imgMenu[IMG_MENU_SPIRIT]);
    } else if (d->kind == DROP_REWARD) {
        DrawItemIcon(d->item, (int)sx, (int)(sy - REWARD_UP), 1, 1);
    }
}
