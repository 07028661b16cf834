// The items screen: the party's items by kind on seven tabs and a tab that sorts the bag; a
// medicine used on a member; the list the shop buys from; and the battle's item command.
// Opened from the camp menu (fading), from the shop's 売る and from the battle (directly).
#pragma once

#include "battle/combat.h"
#include "data/inventory.h"
#include "data/unit.h"

const int kItemTabCount = 8;
const int kItemSortTab = 7;        // 整頓: sorts the bag, shows no list
const int kItemListRows = 10;      // rows of a column
const int kItemListPageSize = 20;  // two columns
const int kItemMessageBytes = 81;
const int kItemUseFrames = 240;    // the "used" message stays at most this long
const int kItemBattleWait = 1450;  // the wait of a member who used an item in battle

enum ItemsState {
    kItemsEnter = 0,
    kItemsTab = 1,
    kItemsList = 2,
    kItemsMember = 3,
    kItemsUsing = 4,
    kItemsChoice = 5,  // a two-way choice that no path enters
    kItemsRefusal = 100,
};

// One row of the working list: an inventory entry of the tab's kind.
struct ItemListEntry {
    int nItem;       // -1: an empty row
    int nHolder;
    int nCount;
    int nInventoryIndex;
    int nIndex;      // own position
    int nSpare;
};
static_assert(sizeof(ItemListEntry) == 24, "a list entry is 24 bytes");

// ---- Items screen state -----------------------------------------------------------------------
extern int g_nItemsState;
extern int g_nItemsTab;          // 0..7, kept between visits
extern int g_nItemsRow;          // 0..9, kept
extern int g_nItemsColumn;       // 0..1, kept
extern int g_nItemsPage;         // kept
extern int g_nItemsMemberRow;    // reset when the screen starts
extern int g_nItemsMemberColumn;
extern int g_nItemsPageLimit;    // capacity / 20 + 1
extern ItemListEntry g_itemList[kInventoryCapacity];
extern RecoveryProgress g_itemGauges[kRosterCount];   // each member's HP and SP bars
extern int g_nItemsFromBattle;   // 1: opened by the battle's item command
extern int g_nItemsSellMode;     // 1: opened by the shop's 売る
extern char g_itemsMessage[kItemMessageBytes];
extern int g_nItemsUseCounter;
extern int g_nItemsUseHp;        // the member's HP and SP when the use began
extern int g_nItemsUseSp;

extern const int g_itemTabKinds[kItemTabCount - 1];
extern const char* const g_itemTabNames[kItemTabCount];

// State 0, every cursor 0, an empty list, no mode, no message.
void ResetItemsState();

void UpdateItems();
void DrawItems();

// The list of the inventory's entries of one kind, in inventory order, empty rows after.
void BuildItemList(int kind);
void ClearItemList();
// The list position under the cursor: page x 20 + column x 10 + row.
int ItemCursorIndex();
// The entry under the cursor, or nullptr for an empty row or a position outside the list.
const ItemListEntry* ItemUnderCursor();

// Back to the battle after a use or a cancel: the party's records go back into the battle.
void ReturnToBattleFromItems();
// Back to the shop (no fade).
void ReturnToShopFromItems();

void DrawItemCountLeft(int row);
void DrawItemCountRight(int row);
void DrawSellPriceLeft(int row);
void DrawSellPriceRight(int row);
void HandleItemChoice0(int word);
void HandleItemChoice1(int word);

// The one-line refusal of the items screen and the shop: a dark strip across the middle and the
// message centred on it in red.
void DrawRefusalMessage(const char* text);
