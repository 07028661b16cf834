// The party's inventory: one array of entries holding every item carried, worn ones
// included, over the compiled-in item table. Saved raw, so its layout is a file format.
#pragma once

#include <cstddef>

enum {
    kItemCount = 742,
    kItemKindNone = -1,
    kItemKindHead = 0,
    kItemKindBody = 1,
    kItemKindFoot = 2,
    kItemKindAccessory = 3,
    kItemKindConsumable = 4,
    kItemKindRare = 5,
    kItemKindImportant = 6,
    kItemCounterCharm = 228,
    kItemConditionCharm = 369,
    kItemProficiencyBook = 525,
    kItemFirstElementTome = 540,
    kItemFastWalking = 600,
    kItemNotUsable = 601,
    kItemBronzeKey = 610,       // opens the locked chest of the labyrinth's first floor
};

struct InventoryEntry {
    int nItem;         // +0  item id; -1 empty
    int nHolder;       // +4  roster slot of the wearer; -1 not worn
    int nHolderSlot;   // +8  equipment slot 0..6; stale while nHolder is -1
    int nCount;        // +12 stack count (consumables 1..99), else 0
    int nSpare;        // +16 always -1
    int nIndex;        // +20 own index in the array
};
static_assert(sizeof(InventoryEntry) == 24, "InventoryEntry is saved raw");

struct ItemRecord {
    int nId;                  // +0
    char szName[21];          // +4
    char szDesc[3][81];       // +25
    char reserved[164];       // +268
    int nKind;                // +432
    int nBuyPrice;            // +436
    int nSellPrice;           // +440
    int nNotUsable;           // +444
    int nHp;                  // +448
    int nSp;                  // +452
    int nCures[7];            // +456
    int nEighthCure;          // +484
    int nStats[13];           // +488
    int nElements[8];         // +540
    int nSkills[37];          // +572  packed, added word by word to the wearer's skill levels
    int nResistances[8];      // +720
    int nSpare;               // +752
};
static_assert(sizeof(ItemRecord) == 756, "ItemRecord");
static_assert(offsetof(ItemRecord, szDesc) == 25, "layout");
static_assert(offsetof(ItemRecord, nKind) == 432, "layout");
static_assert(offsetof(ItemRecord, nCures) == 456, "layout");
static_assert(offsetof(ItemRecord, nEighthCure) == 484, "layout");
static_assert(offsetof(ItemRecord, nStats) == 488, "layout");
static_assert(offsetof(ItemRecord, nElements) == 540, "layout");
static_assert(offsetof(ItemRecord, nSkills) == 572, "layout");
static_assert(offsetof(ItemRecord, nResistances) == 720, "layout");
static_assert(offsetof(ItemRecord, nSpare) == 752, "layout");

// Data words: the capacity and the stack limit.
extern const int g_nInventoryCapacity;   // 5000
extern const int g_nStackLimit;          // 99
enum { kInventoryCapacity = 5000 };

extern InventoryEntry g_inventory[kInventoryCapacity];
// The item table (content/items.cpp), index = item id.
extern ItemRecord g_itemTable[kItemCount];

// The kind of item nItem, -1 for an id outside the table.
int GetItemKind(int nItem);

int GetInventoryCapacity();
// Every entry empty with its own index (a new game).
void ResetInventory();
// Adds one item: onto its stack for a consumable, else into the first empty entry.
// Returns 0 and changes nothing when the stack or the inventory is full, or the id is not
// an item (outside 1..741 or an unused record).
int AddItem(int nItem);
// Removes one item from entry nEntry. Refuses (0) an empty, worn or out-of-range entry.
int RemoveItem(int nEntry);
int HasItem(int nItem);
// A consumable counts its stack; any other item one per entry.
int CountItem(int nItem);
// First entry holding nItem, -1 if none.
int FindItem(int nItem);
// Closes the one hole among the first nCount entries, keeping order and wearer links.
void CompactInventory(int nCount);
// Orders the used entries among the first nCount by item id, keeping wearer links.
void SortInventory(int nCount);
