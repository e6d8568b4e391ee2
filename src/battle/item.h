// item.h - items and drops: the item table, its random tables, buying, owning and
// using items, and the pick-ups that fall out of killed units, boxes and chests.
//
// g_dbItem is the fixed table of the 40 item rows (rows 19..31 empty); the player
// owns items as counts in the progress record (progression/progress.h), buys them
// in the shop (progression/shop.h), wins them from chests and the daily bonus
// (progression/reward.h) and uses them from the item slots in battle. A row number
// outside the table reads as an empty row everywhere: getters 0, nothing bought,
// added, used or drawn. The four random tables feed chests and the fortune draw.
//
// Drops live in the 32-record pool DropItem. They jump out, bounce on the ground,
// lie for 128 frames and fly to the champion (or a collecting hero) when it comes
// near; on arrival they take effect (a reward drop opens the reward window).
#ifndef HALVORAN_BATTLE_ITEM_H
#define HALVORAN_BATTLE_ITEM_H

#include <stdint.h>

#include "world/object.h"

// ------------------------------------------------------------------ item table
enum { ITEM_ROWS = 40, ITEM_INFO_LEN = 128, ITEM_ICON_ROWS = 256 };
// Item types.
enum {
    ITEM_HEAL = 1,               // arg life points
    ITEM_SPIRIT = 2,             // arg spirit points
    ITEM_ANTIDOTE = 3,           // clears the abnormal state; arg seconds of protection
    ITEM_RECALL = 4,             // back to the gate
    ITEM_REVIVAL = 6,
    ITEM_CAPACITY = 7,           // troop capacity + 5 (no row has it)
    ITEM_TROOP = 8,              // calls a troop of kind arg
    ITEM_GOLD = 11,              // arg gold per unit counted
    ITEM_CHEST = 12,             // fortune chest of random table arg
};
enum { ITEM_GOLD_UNIT = 32 };    // one gold a piece: gold prizes of any amount

struct ItemRec {
    int32_t type;                // ITEM_*
    int32_t arg;                 // amount or target of the effect
    int32_t gold;                // shop price; 0 not sold
    int32_t icon;                // picture of imgMenu
    char info[ITEM_INFO_LEN];    // text key, a format with one %d for arg (a hero call: %s, its name)
};
extern const ItemRec g_dbItem[ITEM_ROWS];

// A row of a random table (item row, largest count), or a draw (item row, count).
struct RandItem {
    int32_t item;
    int32_t count;
};
enum { RAND_ITEM0_ROWS = 6, RAND_ITEM1_ROWS = 12, RAND_ITEM2_ROWS = 18, RAND_ITEM3_ROWS = 19 };
extern const RandItem g_dbRandItem0[RAND_ITEM0_ROWS];  // Small Fortune Chest
extern const RandItem g_dbRandItem1[RAND_ITEM1_ROWS];  // Medium Fortune Chest
extern const RandItem g_dbRandItem2[RAND_ITEM2_ROWS];  // Large Fortune Chest
extern const RandItem g_dbRandItem3[RAND_ITEM3_ROWS];  // the fortune draw: table 2 and 1..200 gold

int  GetItemType(int row);       // ITEM_*, 0 for an empty row
int  GetItemArg(int row);
int  GetItemGold(int row);       // shop price
const char* GetItemInfo(int row);  // the raw info text filled with arg (the play log)

// ------------------------------------------------------------------ owning and using
int  CanBuyItem(int row);        // 1 when the gold covers the price
void BuyItem(int row);           // pay and deliver; a revival is used at once
void AddItem(int row, int count);  // gold rows add count x arg gold, others count pieces
int  CanUseItem(int row);        // 1 when owned and of use now (anywhere outside a battle)
int  UseItem(int row);           // spend one piece and apply it; 1 when applied
int  IsLockItem(int row);        // troop calls before stage 5 (rows 11..14) or 10 (15..18) opens
int  GetLockItemStage(int row);  // the stage that unlocks a row: 5 below row 15, else 10

// ------------------------------------------------------------------ drawing
// The icon at (x, y) at scale (0 means 1); a troop call not drawn icon-only shows
// the troop itself, a gold row with arg above 1 its amount.
void DrawItemIcon(int row, int x, int y, int iconOnly, float scale);
void DrawItemInfo(int row, int count, int x, int y);  // description panel text at (x, y)
void DrawItemInfoPanel(int row, int count, int x, int y);  // the panel at (x, y), the text 20 inside

// ------------------------------------------------------------------ random draws
void GetRandomItem(RandItem* out, int table);  // a row of table 0..2 (others: 3) and a count
int  GetRandItemDB(int table, const RandItem* rows, int rowCount);  // the row chosen

enum { DROP_COUNT = 32, DROP_LIFE = 128, DROP_HOMING = 14 };
enum { DROP_HEALTH = 1, DROP_SPIRIT = 2, DROP_REWARD = 10, DROP_GOLD = 11 };

struct DropRec {
    int32_t used;
    int32_t index;               // own number in the pool (the object's owner)
    int32_t kind;                // DROP_*
    int32_t item;                // item row of a reward
    int32_t value;               // life, spirit, count or gold
    int32_t life;                // frames left lying on the ground
    int32_t homing;              // 0 lying or bouncing, 14 flying to its collector
    int32_t homingFrames;
    int32_t animFrame;
    GameObj obj;
    GameObj* target;             // the collector while homing
};
extern DropRec DropItem[DROP_COUNT];

// ------------------------------------------------------------------ drops
void     InitDropItemAll();       // zero the pool
DropRec* MakeDropItem(int kind, int value, int x, int y, int z);  // only while fighting
void     FreeDropItem(DropRec* drop);
int      IsAnyDropItem();         // first used drop, or -1
int      IsDropItem(int kind);    // used drops of that kind
void     GetDropItem(GameObj* collector, int radius);  // lying drops within radius fly to it
void     MoveDropItemAll();       // one frame of every drop: bounce, lie, home, collect
void     DrawDropItem(int index); // draw callback of a drop's object

#endif
