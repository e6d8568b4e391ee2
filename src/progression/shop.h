// shop.h - the shop and item slots.
//
// Small version: the in-battle store draws nothing.
#ifndef HALVORAN_PROGRESSION_SHOP_H
#define HALVORAN_PROGRESSION_SHOP_H

void DrawStoreMenu(int x, int y);

#endif
