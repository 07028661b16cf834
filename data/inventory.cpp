/*
 * Keeps the party's items in one fixed array whose used entries are meant to stay packed at the
 * front. Adding relies on that, because it stops at the first empty entry, and removal restores it
 * by compacting. Worn items stay in the array, and entry and wearer refer to each other, so code
 * that moves an entry must renew its own index first and then the wearer's equipment word.
 */
#include "data/inventory.h"

#include <cstring>

#include "data/unit.h"

const int g_nInventoryCapacity = kInventoryCapacity;
const int g_nStackLimit = 99;

InventoryEntry g_inventory[kInventoryCapacity];

namespace {

void ClearEntry(InventoryEntry& e, int nIndex) {
    e.nItem = -1;
    e.nHolder = -1;
    e.nHolderSlot = -1;
    e.nCount = 0;
    e.nSpare = -1;
    e.nIndex = nIndex;
}

int ClampCount(int nCount) {
    if (nCount < 0) return 0;
    if (nCount > g_nInventoryCapacity) return g_nInventoryCapacity;
    return nCount;
}

// Points the wearer's equipment word at the entry's (new) index.
void RelinkWearer(const InventoryEntry& e) {
    // Unworn entries hold -1 here and stop at this check, so their stale slot is never used.
    if (e.nHolder < 0 || e.nHolder >= kRosterCount) return;
    if (e.nHolderSlot < 0 || e.nHolderSlot >= kEquipSlotCount) return;
    g_roster[e.nHolder].nEquip[e.nHolderSlot] = e.nIndex;
}

}  // namespace

int GetItemKind(int nItem) {
    if (nItem < 0 || nItem >= kItemCount) return kItemKindNone;
    return g_itemTable[nItem].nKind;
}

int GetInventoryCapacity() { return g_nInventoryCapacity; }

void ResetInventory() {
    for (int i = 0; i < g_nInventoryCapacity; ++i) ClearEntry(g_inventory[i], i);
}

int AddItem(int nItem) {
    if (nItem < 1 || nItem >= kItemCount) return 0;
    const int nKind = GetItemKind(nItem);
    if (nKind == kItemKindNone) return 0;
    for (int i = 0; i < g_nInventoryCapacity; ++i) {
        InventoryEntry& e = g_inventory[i];
        if (e.nItem == nItem && nKind == kItemKindConsumable) {
            // A full stack refuses the item instead of letting the scan go on and start a second
            // stack.
            if (e.nCount >= g_nStackLimit) return 0;
            ++e.nCount;
            return 1;
        }
        // The scan ends at the first empty entry, so a consumable opens a new stack only when none
        // stands before it.
        if (e.nItem == -1) {
            e.nItem = nItem;
            e.nCount = nKind == kItemKindConsumable ? 1 : 0;
            return 1;
        }
    }
    return 0;
}

int RemoveItem(int nEntry) {
    if (nEntry < 0 || nEntry >= g_nInventoryCapacity) return 0;
    InventoryEntry& e = g_inventory[nEntry];
    if (e.nItem == -1 || e.nHolder != -1) return 0;
    if (e.nCount >= 2 && GetItemKind(e.nItem) == kItemKindConsumable) {
        --e.nCount;
        return 1;
    }
    // The entry must be emptied first, because compacting looks for an item of -1.
    ClearEntry(e, nEntry);
    CompactInventory(g_nInventoryCapacity);
    return 1;
}

int HasItem(int nItem) { return FindItem(nItem) >= 0 ? 1 : 0; }

int CountItem(int nItem) {
    if (nItem < 0 || nItem >= kItemCount) return 0;
    const bool bStack = GetItemKind(nItem) == kItemKindConsumable;
    int nTotal = 0;
    for (int i = 0; i < g_nInventoryCapacity; ++i) {
        if (g_inventory[i].nItem != nItem) continue;
        nTotal += bStack ? g_inventory[i].nCount : 1;
    }
    return nTotal;
}

int FindItem(int nItem) {
    if (nItem < 0 || nItem >= kItemCount) return -1;
    for (int i = 0; i < g_nInventoryCapacity; ++i) {
        if (g_inventory[i].nItem == nItem) return i;
    }
    return -1;
}

void CompactInventory(int nCount) {
    nCount = ClampCount(nCount);
    int nHole = -1;
    for (int i = 0; i < nCount; ++i) {
        if (g_inventory[i].nItem == -1) {
            nHole = i;
            break;
        }
    }
    if (nHole < 0) return;
    int nLast = -1;
    for (int j = nHole + 1; j < nCount; ++j) {
        // A second empty entry ends the shift. With ids 7, empty, 9, 4, empty, the 9 and 4 move to
        // entries 1 and 2, and entry 3, now a duplicate, is cleared below.
        if (g_inventory[j].nItem == -1) break;
        InventoryEntry& dest = g_inventory[j - 1];
        dest = g_inventory[j];
        dest.nIndex = j - 1;
        RelinkWearer(dest);
        nLast = j;
    }
    if (nLast >= 0) ClearEntry(g_inventory[nLast], nLast);
}

void SortInventory(int nCount) {
    nCount = ClampCount(nCount);
    for (int i = 0; i < nCount; ++i) {
        if (g_inventory[i].nItem == -1) continue;
        for (int j = nCount - 1; j > i; --j) {
            if (g_inventory[j].nItem == -1) continue;
            // Equal ids are not swapped. Ids 5, 3, 4 become 4, 3, 5 after the first comparison and
            // 3, 4, 5 after the second; empty entries keep their places.
            if (g_inventory[i].nItem <= g_inventory[j].nItem) continue;
            const InventoryEntry tmp = g_inventory[i];
            g_inventory[i] = g_inventory[j];
            g_inventory[j] = tmp;
            g_inventory[i].nIndex = i;
            g_inventory[j].nIndex = j;
            RelinkWearer(g_inventory[i]);
            RelinkWearer(g_inventory[j]);
        }
    }
}
