// The 装備 tab of the status screen: the member's eight slots (the weapon, head, body, feet and
// four accessories), the list of carried items that fit the slot under the cursor with a
// "はずす" row above them, wearing and removing, and the before/after comparison of the stats
// and element grades while the cursor moves through the list. The weapon slot opens the weapon
// mode (menu/status_weapon.h) instead of a list.
#pragma once

#include "data/inventory.h"
#include "data/unit.h"

const int kEquipSlots = 8;            // the tab's slots: the weapon and the seven gear words
const int kEquipWeaponSlot = 0;
const int kEquipListRows = 12;        // items per page
const int kEquipRemoveRow = -1;       // the "はずす" row above every page

// The slot table, by tab slot 0..7: its label, the item kind it takes (-1: the weapon, which is
// not an item) and the unit's equipment word (-1: the weapon word +928).
extern const char* const g_equipSlotLabels[kEquipSlots];
extern const int g_equipSlotKinds[kEquipSlots];
extern const int g_equipSlotIndices[kEquipSlots];

// One row of the item list: an inventory entry of the slot's kind.
struct EquipListEntry {
    int nItem;            // -1: no row here
    int nHolder;          // roster row of the wearer, -1 none
    int nSpare;           // -1
    int nCount;
    int nInventoryIndex;
    int nPosition;        // own place in the list
};

// The modifiers of the item under the list cursor (all 0 on the "はずす" row).
struct EquipPreview {
    int nStats[kStatCount];
    int nElements[kElementCount];
    int nSkills[37];
    int nResistances[kResistanceCount];
};

// ---- Equipment tab state ----------------------------------------------------------------------
// The slot, the row, the page and the list survive leaving the tab and the screen.
extern int g_nEquipSlot;            // 0..7
extern int g_nEquipListCursor;      // -1 (はずす) .. 11
extern int g_nEquipListPage;
extern const int g_nEquipListPageCount;  // 42: the last page index the cursor may turn to
extern int g_nEquipListKind;        // item kind of the slot under the cursor
extern int g_nEquipListLastKind;    // kind the list was last built for
extern EquipListEntry g_equipList[kInventoryCapacity];
extern EquipPreview g_equipPreview;
// (The message under the list is g_szEquipMessage of data/stats.h, which the equip operations
// also write.)
void ResetEquipTabState();

// Rebuilds the list for the slot's kind; with always 0 only when the kind changed, and then the
// page goes back to 0 (the row stays).
void BuildEquipList(int always);
// The preview of the list entry at listIndex; the "はずす" row and empty rows give all 0.
void PreviewEquipItem(int row, int listIndex, const ItemRecord* items);
// 1 when the previewed item instead of the slot's item would change an element value.
int HasAttributePreviewChange();
// 1 refuses the entry's item: one of its skill bonuses would lift the member's skill to 9 or
// more (the message names the skill).
int CheckSkillCap(UnitRecord* unit, InventoryEntry* entry, const ItemRecord* items, int member, int equipIndex);
void UnequipSelectedSlot();
void PlayEquipSound();

// Status states 10 (slot), 11 (list) and 12 (message).
void UpdateEquipTab();
void DrawEquipPanel();
void DrawItemCompareList();
void DrawItemAttributeCompare();
