/*
 * Runs the equipment part of the status screen: choosing a slot, listing the items that fit it,
 * wearing and taking off, and the comparison shown meanwhile. UpdateEquipTab acts on
 * g_nStatusState, which the handlers set to move between slots, list and message. BuildEquipList
 * packs the inventory entries of the slot's kind into g_equipList; page and cursor then point at a
 * row, and PreviewEquipItem copies its modifiers into g_equipPreview. The draw functions only read
 * this state, so a cursor move in the list must refresh the preview, and wearing or removing must
 * rebuild the list, whose rows hold copies of the wearer.
 */
#include "menu/status_equip.h"

#include <cstdio>
#include <cstring>

#include "data/packed_digits.h"
#include "data/stats.h"
#include "frame/draw.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "frame/sheet_regions.h"
#include "frame/sound.h"
#include "frame/sound_ids.h"
#include "menu/status_screen.h"

// The three tables are read by the same slot number, so their rows must stay in step: slot 3 is
// labelled 足, takes kItemKindFoot and uses nEquip[2].
const char* const g_equipSlotLabels[kEquipSlots] = {"腕", "頭", "体", "足", "飾", "飾", "飾", "飾"};
const int g_equipSlotKinds[kEquipSlots] = {kItemKindNone, kItemKindHead, kItemKindBody, kItemKindFoot,
                                           kItemKindAccessory, kItemKindAccessory, kItemKindAccessory,
                                           kItemKindAccessory};
// The weapon's -1 is no index into nEquip; SlotEntry and DrawSlots both turn it aside before they
// read that array.
const int g_equipSlotIndices[kEquipSlots] = {-1, 0, 1, 2, 3, 4, 5, 6};

int g_nEquipSlot = 0;
int g_nEquipListCursor = 0;
int g_nEquipListPage = 0;
// The page limit was made for a 500-entry inventory (500 / 12 + 1); the list holds every entry.
const int g_nEquipListPageCount = 500 / kEquipListRows + 1;
int g_nEquipListKind = kItemKindNone;
int g_nEquipListLastKind = kItemKindNone;
EquipListEntry g_equipList[kInventoryCapacity];
EquipPreview g_equipPreview;

namespace {

const int kSkillCapLevel = 9;         // a skill bonus may not lift a level to this
const int kGearSkillWords = 37;       // items raise only skills 0..36
const int kSlotX = 4, kSlotY = 135, kSlotStep = 13;
const int kSlotCursorX = 1, kSlotCursorY = 134;
const int kListX = 230, kListY = 26, kListStep = 16;
const int kRowCursorX = 227, kRowCursorY = 25;
const int kPageX = 256, kPageY = 229;
const int kCompareLabelX = 128, kCompareValueX = 168, kCompareDeltaX = 190, kCompareY = 26, kCompareStep = 16;
const int kGradeX = 97, kArrowX = 102, kNewGradeX = 112, kIconX = 82, kGradeY = 35, kGradeStep = 10;
const int kMessageX = 108;

bool Pressed(int button) { return g_nButtonPressed[button] != 0; }

// Page 2, row 3 gives 2 * 12 + 3 = 27. The はずす row is -1, so on page 1 it gives 11, a real entry
// of the page before; code that wants an item must rule that row out first.
int ListIndex(int row) { return g_nEquipListPage * kEquipListRows + row; }

// The bound is GetInventoryCapacity(), not the size of g_equipList, because BuildEquipList clears
// and fills no further than that.
bool InList(int index) { return index >= 0 && index < GetInventoryCapacity(); }

// The range test must come first, as it guards the array read after it.
bool ListHas(int index) { return InList(index) && g_equipList[index].nItem != -1; }

int SlotEquipIndex() {
    return g_nEquipSlot >= 0 && g_nEquipSlot < kEquipSlots ? g_equipSlotIndices[g_nEquipSlot] : -1;
}

// The inventory entry worn in the slot under the cursor, or nullptr.
InventoryEntry* SlotEntry() {
    const int k = SlotEquipIndex();
    if (k < 0 || k >= kEquipSlotCount) return nullptr;
    const int entry = StatusMember().nEquip[k];
    if (entry < 0 || entry >= GetInventoryCapacity()) return nullptr;
    // An entry without a known item counts as an empty slot, so SlotItem can index g_itemTable
    // with no test of its own.
    if (g_inventory[entry].nItem < 0 || g_inventory[entry].nItem >= kItemCount) return nullptr;
    return &g_inventory[entry];
}

// The item worn in the slot under the cursor; an empty slot counts as an item of no modifiers.
const ItemRecord& SlotItem() {
    // Static, because the function returns a reference that must outlive the call; the empty
    // braces set the whole record to zero.
    static const ItemRecord kNothing{};
    const InventoryEntry* e = SlotEntry();
    return e ? g_itemTable[e->nItem] : kNothing;
}

const char* ItemName(int item) { return item >= 0 && item < kItemCount ? g_itemTable[item].szName : ""; }

// On the はずす row the index passed may belong to another entry, but PreviewEquipItem looks at the
// row first and leaves the preview at 0.
void PreviewRow() { PreviewEquipItem(g_nEquipListCursor, ListIndex(g_nEquipListCursor), g_itemTable); }

// ---- State 10: the slots ----------------------------------------------------------------------

void ChooseSlot() {
    PlaySe(kSeDecide);
    if (g_nEquipSlot == kEquipWeaponSlot) {
        // The screen fades out and comes back in the weapon mode.
        g_nStatusState = kStatusWeapon;
        FadeToScreen(kScreenStatus, kScreenStatus);
        return;
    }
    // The はずす row is always there; a row the list no longer reaches goes back to it.
    if (g_nEquipListCursor != kEquipRemoveRow && !ListHas(ListIndex(g_nEquipListCursor))) {
        g_nEquipListCursor = kEquipRemoveRow;
        g_nEquipListPage = 0;
    }
    g_nStatusState = kStatusEquipList;
    // The preview may still describe the last visit to the list, so it is filled again on entry.
    PreviewRow();
}

void UpdateSlots() {
    if (Pressed(kButtonDecide)) {
        ChooseSlot();
    } else if (Pressed(kButtonCancel)) {
        PlaySe(kSeCancel);
        g_nStatusState = kStatusBrowse;
    } else if (IsDirUp(g_nDirection) || IsDirDown(g_nDirection)) {
        // The ends do not wrap: up on slot 0 and down on slot 7 change nothing and make no sound.
        if (IsDirUp(g_nDirection) && g_nEquipSlot >= 1) {
            --g_nEquipSlot;
            PlaySe(kSeTick);
        } else if (IsDirDown(g_nDirection) && g_nEquipSlot <= kEquipSlots - 2) {
            ++g_nEquipSlot;
            PlaySe(kSeTick);
        }
        // With 0 the list is rebuilt only when the kind changes. A move among the four accessory
        // slots keeps list and page, while one from 足 to the first accessory rebuilds the list
        // from page 0.
        BuildEquipList(0);
    }
}

// ---- State 11: the list -----------------------------------------------------------------------

void SetWornMessage(int holder) {
    // A holder outside the roster gives an empty name instead of a read past g_roster.
    const char* name = holder >= 0 && holder < kRosterCount ? g_roster[holder].szName : "";
    std::snprintf(g_szEquipMessage, sizeof g_szEquipMessage, "既に%sが装備中です", name);
}

// The buffer doubles as the result of an equip operation: text found in it after the call means
// there is something to show.
void ShowMessageIfAny() {
    if (g_szEquipMessage[0] != '\0') g_nStatusState = kStatusEquipMessage;
}

// Decide on a row: take the slot's item off, or put the row's item on.
void DecideRow() {
    // Emptied first, or ShowMessageIfAny would take the text of an earlier refusal for a new one.
    std::memset(g_szEquipMessage, 0, sizeof g_szEquipMessage);
    UnitRecord& member = StatusMember();
    if (g_nEquipListCursor == kEquipRemoveRow) {
        if (SlotEntry() != nullptr) {
            UnequipSelectedSlot();
            PlayEquipSound();
            ShowMessageIfAny();
        }
    } else {
        const int index = ListIndex(g_nEquipListCursor);
        if (!ListHas(index)) return;
        const EquipListEntry& row = g_equipList[index];
        // A wearer of any kind blocks the item, the current member included, so it must be taken
        // off before it can go into another slot.
        if (row.nHolder != -1) {
            PlaySe(kSeBuzzer);
            SetWornMessage(row.nHolder);
            g_nStatusState = kStatusEquipMessage;
            return;
        }
        InventoryEntry* entry = &g_inventory[row.nInventoryIndex];
        // The cap is checked before anything is taken off, so a refused item leaves the slot as it
        // was.
        if (CheckSkillCap(&member, entry, g_itemTable, g_nStatusMember, SlotEquipIndex())) {
            g_nStatusState = kStatusEquipMessage;
        } else {
            if (SlotEntry() != nullptr) UnequipSelectedSlot();
            EquipItem(&member, entry, g_itemTable, g_nStatusMember, SlotEquipIndex());
            PlayEquipSound();
            ShowMessageIfAny();
        }
    }
    PreviewRow();
    // Forced, because the kind is the same but the rows' copies of holder and count may be out of
    // date; page and cursor stay where they are.
    BuildEquipList(1);
}

// There are two ways to turn. If the same row exists on the next page, the cursor stays on it; if
// only the start of that page is filled, the cursor goes to row 0. With 15 items and the cursor on
// row 5 of page 0, index 17 is empty but 12 is filled, so it lands on the first of the three items
// there.
void PageRight() {
    if (g_nEquipListPage >= g_nEquipListPageCount) return;
    // From the はずす row this is the last row of the current page (-1 + 12 = 11 on page 0), so a
    // full page lets that row turn on.
    const int sameRow = ListIndex(g_nEquipListCursor) + kEquipListRows;
    if (!InList(sameRow)) return;
    if (g_equipList[sameRow].nItem != -1) {
        ++g_nEquipListPage;
    } else if (ListHas((g_nEquipListPage + 1) * kEquipListRows)) {
        ++g_nEquipListPage;
        g_nEquipListCursor = 0;
    } else {
        return;
    }
    PlaySe(kSePageTurn);
    PreviewRow();
}

void UpdateList() {
    if (Pressed(kButtonDecide)) {
        DecideRow();
    } else if (Pressed(kButtonCancel)) {
        PlaySe(kSeCancel);
        g_nStatusState = kStatusEquipSlot;
    } else if (IsDirUp(g_nDirection)) {
        // Row 0 may still go up, to -1, the はずす row.
        if (g_nEquipListCursor >= 0) {
            --g_nEquipListCursor;
            PlaySe(kSeTick);
            PreviewRow();
        }
    } else if (IsDirDown(g_nDirection)) {
        // The first test stops the cursor at row 11, the second at the last listed item; the list
        // is packed from the front, so there are no gaps to step over.
        if (g_nEquipListCursor <= kEquipListRows - 2 && ListHas(ListIndex(g_nEquipListCursor + 1))) {
            ++g_nEquipListCursor;
            PlaySe(kSeTick);
            PreviewRow();
        }
    } else if (IsDirLeft(g_nDirection)) {
        // PageRight leaves a page only when it is full, so going back needs no test of the row.
        if (g_nEquipListPage >= 1) {
            --g_nEquipListPage;
            PlaySe(kSePageTurn);
            PreviewRow();
        }
    } else if (IsDirRight(g_nDirection)) {
        PageRight();
    }
}

// ---- Draw -------------------------------------------------------------------------------------

TextColor DeltaColor(int d) { return d < 0 ? kTextRed : d > 0 ? kTextCyan : kTextWhite; }

void DrawSlots() {
    const UnitRecord& u = StatusMember();
    for (int k = 0; k < kEquipSlots; ++k) {
        const int y = kSlotY + kSlotStep * k;
        // Slot 0 must be dealt with here: its index is -1 and would read in front of nEquip.
        if (k == kEquipWeaponSlot) {
            const char* name = u.nWeapon >= 0 && u.nWeapon < kWeaponCount ? g_weaponTable[u.nWeapon].szName : "";
            StatusText(kSlotX, y, kTextWhite, "%s：%s", g_equipSlotLabels[k], name);
            continue;
        }
        const int entry = u.nEquip[g_equipSlotIndices[k]];
        if (entry >= 0 && entry < GetInventoryCapacity() && g_inventory[entry].nItem >= 0) {
            StatusText(kSlotX, y, kTextWhite, "%s：%s", g_equipSlotLabels[k], ItemName(g_inventory[entry].nItem));
        } else {
            StatusText(kSlotX, y, kTextWhite, "%s：", g_equipSlotLabels[k]);
        }
    }
}

// The pages the page line counts: those that hold a listed item (a full last page lets the
// cursor turn on to an empty one, which is then counted too).
int ShownEquipPages() {
    // Stopping at the first empty row suits a packed list, and ListHas ends the count at the
    // capacity when every row is filled.
    int listed = 0;
    while (ListHas(listed)) ++listed;
    return CountShownPages(listed, kEquipListRows, g_nEquipListPage);
}

void DrawItemList() {
    StatusText(kListX, kListY, kTextWhite, "%s", "はずす");
    for (int i = 0; i < kEquipListRows; ++i) {
        const int index = ListIndex(i);
        if (!ListHas(index)) break;
        const EquipListEntry& row = g_equipList[index];
        // The i + 1 leaves the first line to はずす. Grey marks the rows DecideRow refuses because
        // someone wears the item.
        StatusText(kListX, kListY + kListStep * (i + 1), row.nHolder != -1 ? kTextGrey : kTextWhite, "%s",
                   ItemName(row.nItem));
    }
    StatusText(kPageX, kPageY, kTextWhite, "%2d / %2d", g_nEquipListPage + 1, ShownEquipPages());
}

}  // namespace

void ResetEquipTabState() {
    g_nEquipSlot = 0;
    g_nEquipListCursor = 0;
    g_nEquipListPage = 0;
    g_nEquipListKind = kItemKindNone;
    g_nEquipListLastKind = kItemKindNone;
    for (int i = 0; i < kInventoryCapacity; ++i) g_equipList[i] = {-1, -1, -1, -1, -1, i};
    g_equipPreview = {};
}

void BuildEquipList(int always) {
    const int kind = g_nEquipSlot >= 0 && g_nEquipSlot < kEquipSlots ? g_equipSlotKinds[g_nEquipSlot] : kItemKindNone;
    // Stored before the early return, because DrawEquipPanel uses it to decide whether there is a
    // list to draw.
    g_nEquipListKind = kind;
    if (kind == g_nEquipListLastKind && always == 0) return;
    g_nEquipListLastKind = kind;
    const int capacity = GetInventoryCapacity();
    // Without this a shorter list would end in leftovers of a longer one, and ListHas would accept
    // them.
    for (int i = 0; i < capacity; ++i) g_equipList[i] = {-1, -1, -1, -1, -1, i};
    if (always == 0) g_nEquipListPage = 0;
    int n = 0;
    for (int i = 0; i < capacity; ++i) {
        const InventoryEntry& e = g_inventory[i];
        if (e.nItem == -1 || GetItemKind(e.nItem) != kind) continue;
        // n never passes i, so the rows fit. Fitting entries 4, 9 and 10 become rows 0, 1 and 2,
        // and nInventoryIndex keeps the way back to g_inventory.
        g_equipList[n] = {e.nItem, e.nHolder, -1, e.nCount, i, n};
        ++n;
    }
}

void PreviewEquipItem(int row, int listIndex, const ItemRecord* items) {
    // Cleared before the tests, so each early return leaves all 0, which the comparison reads as
    // an item without modifiers.
    g_equipPreview = {};
    if (row == kEquipRemoveRow || items == nullptr || !ListHas(listIndex)) return;
    const int item = g_equipList[listIndex].nItem;
    if (item < 0 || item >= kItemCount) return;
    const ItemRecord& it = items[item];
    std::memcpy(g_equipPreview.nStats, it.nStats, sizeof g_equipPreview.nStats);
    std::memcpy(g_equipPreview.nElements, it.nElements, sizeof g_equipPreview.nElements);
    std::memcpy(g_equipPreview.nSkills, it.nSkills, sizeof g_equipPreview.nSkills);
    std::memcpy(g_equipPreview.nResistances, it.nResistances, sizeof g_equipPreview.nResistances);
}

int HasAttributePreviewChange() {
    const ItemRecord& worn = SlotItem();
    for (int e = 0; e < kElementCount; ++e) {
        // This compares modifiers, not the member's totals. On the はずす row the preview is 0, so a
        // worn item with +2 in one element counts as a change.
        if (g_equipPreview.nElements[e] != worn.nElements[e]) return 1;
    }
    return 0;
}

int CheckSkillCap(UnitRecord* unit, InventoryEntry* entry, const ItemRecord* items, int member, int equipIndex) {
    (void)member;
    (void)equipIndex;
    if (unit == nullptr || entry == nullptr || items == nullptr) return 0;
    if (entry->nItem < 0 || entry->nItem >= kItemCount) return 0;
    const ItemRecord& it = items[entry->nItem];
    int refused = 0;
    // The loop goes on after a refusal, so when several skills reach the cap the message names the
    // last of them.
    for (int k = 0; k < kGearSkillWords; ++k) {
        // Level 6 with a bonus of 2 gives 8 and passes; level 7 with 2 gives 9 and is refused. A
        // skill the item leaves alone or lowers cannot cause a refusal.
        const int bonus = it.nSkills[k];
        if (bonus < 1) continue;
        // The level already holds the bonuses of what is worn now, the replaced item's too.
        if (static_cast<long long>(GetPackedValue(unit->nSkillLevels, k)) + bonus < kSkillCapLevel) continue;
        const char* name = g_pfnGetSkillName ? g_pfnGetSkillName(k) : nullptr;
        std::snprintf(g_szEquipMessage, sizeof g_szEquipMessage, "既に%sの技術ＬＶは最大値です", name ? name : "");
        refused = 1;
    }
    return refused;
}

void UnequipSelectedSlot() {
    InventoryEntry* entry = SlotEntry();
    if (entry == nullptr) return;
    UnequipItem(&StatusMember(), entry, g_itemTable, SlotEquipIndex());
}

void PlayEquipSound() {
    const int k = SlotEquipIndex();
    // Words 0..2 are head, body and feet; accessories, and the -1 of the weapon slot, take the
    // other sound.
    PlaySe(k >= 0 && k <= 2 ? kSeEquipArmour : kSeEquipOther);
}

void UpdateEquipTab() {
    switch (g_nStatusState) {
        case kStatusEquipSlot: UpdateSlots(); break;
        case kStatusEquipList: UpdateList(); break;
        case kStatusEquipMessage:
            // Only these two buttons are read while the message stands, and both lead back to the
            // list with its cursor unchanged.
            if (Pressed(kButtonDecide) || Pressed(kButtonCancel)) {
                PlaySe(kSeCancel);
                g_nStatusState = kStatusEquipList;
            }
            break;
        default: break;
    }
}

void DrawItemAttributeCompare() {
    DrawAttributeLabel();
    if (!HasAttributePreviewChange()) {
        DrawAttributeGauges();
        return;
    }
    const UnitRecord& u = StatusMember();
    const ItemRecord& worn = SlotItem();
    for (int e = 0; e < kElementCount; ++e) {
        const int y = kGradeY + kGradeStep * e;
        const int now = u.nElement[e];
        // The member's value already includes the worn item, so that share is taken out: 5 now,
        // with 3 from the new item and 2 from the worn one, makes 5 + 3 - 2 = 6.
        const int next = now + g_equipPreview.nElements[e] - worn.nElements[e];
        if (next != now) {
            StatusText(kArrowX, y, kTextWhite, "%s", "→");
            DrawAttributeGrade(next, kNewGradeX, y);
        } else {
            DrawAttributeGrade(now, kGradeX, y);
        }
        DrawRegion(kIconX, y + 1, Shifted(kRegionElementPip, 0, 8 * e));
    }
}

void DrawItemCompareList() {
    const UnitRecord& u = StatusMember();
    const ItemRecord& worn = SlotItem();
    for (int i = 0; i < kStatCount; ++i) {
        const int y = kCompareY + kCompareStep * i;
        StatusText(kCompareLabelX, y, kTextWhite, "%s", g_statLabels[i]);
        StatusText(kCompareValueX, y + 1, kTextWhite, "%4d", u.nBase[i] + u.nBonus[i]);
        // A new item of 5 against a worn one of 8 gives -3, printed as "+( -3)" in red; the plus
        // belongs to the format.
        const int d = g_equipPreview.nStats[i] - worn.nStats[i];
        StatusText(kCompareDeltaX, y + 1, DeltaColor(d), "+(%3d)", d);
    }
    DrawItemAttributeCompare();
}

void DrawEquipPanel() {
    DrawMemberName();
    DrawMemberFace();
    DrawLevelLine();
    DrawRaceLine();
    DrawConditionLine();
    DrawSlots();
    const int state = g_nStatusState;
    const int cell = MenuCell(2);
    // Member list and item list stand in the same place, so only one is drawn; with the weapon
    // slot chosen there is neither.
    if (state == kStatusBrowse) {
        DrawMemberList(cell);
    } else if (g_nEquipListKind != kItemKindNone) {
        DrawItemList();
    }
    if (state == kStatusEquipSlot || state == kStatusEquipList) {
        DrawRegion(kSlotCursorX, kSlotCursorY + kSlotStep * g_nEquipSlot,
                   Shifted(kRegionSlotCursor, 0, kRegionSlotCursor.Height() * cell));
    }
    if (state == kStatusEquipList) {
        // The + 1 puts the はずす row at y 25 and row 0 at y 41.
        DrawRegion(kRowCursorX, kRowCursorY + kListStep * (g_nEquipListCursor + 1), Shifted(kRegionRowCursor, 96 * cell, 0));
    }
    if (state == kStatusEquipList || state == kStatusEquipMessage) DrawItemCompareList();
    // Drawn last so that the message lies over the comparison.
    if (state == kStatusEquipMessage) DrawStatusMessage(g_szEquipMessage, kMessageX);
}
