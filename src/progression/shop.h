// shop.h - the shop and the item slots.
//
// The shop is an overlay over the world map and the battle: it lists the item
// rows for sale, buys them with gold and puts owned rows into the three item
// slots the battle shows (and, in battle, uses them). While it is open the hosting
// state calls KeyStoreMenu first and draws it over its own screen.
#ifndef HALVORAN_PROGRESSION_SHOP_H
#define HALVORAN_PROGRESSION_SHOP_H

#include <stdint.h>

enum { SHOP_CLOSE_KEY = 3, SHOP_BUY_KEY = 11, SHOP_USE_KEY = 17, SHOP_TAB_KEY = 19,
       ITEM_SLOT_KEY = 48, SHOP_LIST_KEY = 64 };
enum { SHOP_TABS = 3, SHOP_ENTRY_PITCH = 130 };

extern int32_t g_ShopList;       // the tab: 0 "All", 1 "Potions", 2 "Troops"
extern int32_t g_ShopSelect;     // the selected entry of the tab's list
extern float g_itemListScrollX, g_itemListMoveScrollX, g_itemListMoveX;  // list scroll, velocity, last drag
extern uint8_t g_isItemListCenter;  // re-centre the list on the selected entry at the next draw

// ------------------------------------------------------------------ shop
void OpenShopMenu();             // storeOpen = 1, tab 0, entry 0
void CloseStoreMenu();           // storeOpen = 0, camera unlocked
void DrawStoreMenu(int x, int y);  // the shop over the hosting screen
int  KeyStoreMenu();             // the shop's key function; 1 when it took the key
int  GetShopListCount(int tab);  // entries of a tab's list (17, 10, 8; 0 outside)
int  GetShopListRow(int tab, int entry);  // item row of an entry, -1 outside the list
void DrawStoreList(int tab, int x);  // the tab's entries, scrolled

// ------------------------------------------------------------------ item slots
int  IsItemSlot(int row);        // 1 when slot 0..2 holds the row
int  GetEmptyItemSlot();         // first empty slot 0..2, or -1
void InsertItemSlot(int slot, int row);  // the row leaves other slots, goes into this one
int  InsertItemSlotBlank(int row);  // 1 when slotted already or put into the first empty slot
void DelItemSlot(int slot);
void DrawItemSlot(int x, int y, int shopMode);  // the three slots (battle: keys 48..50)
int  UseItemSlot(int slot);      // battle slot key: uses the slotted item when it may; 1 when used
// The tutorial's pointer at item slot `slot`: mode 1 pointing down at the shop's
// slot, mode 0 pointing left at the battle's; both bob.
void DrawItemSlotArrow(int slot, int mode);

#endif
