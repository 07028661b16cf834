/*
 * Shows the bag filtered by kind and lets the player browse it, use a medicine on a member, sort
 * it, or pick something to sell. UpdateItems dispatches on g_nItemsState: tabs lead to the list,
 * and the list to the member choice, a refusal or the shop. BuildItemList copies matching
 * inventory entries into g_itemList, and cursor moves, drawing, use and sale all work on that
 * copy, so it must be rebuilt after the bag changes. The battle and sell flags decide where the
 * screen returns to, and the functions that return there clear them.
 */
#include "menu/items_screen.h"

#include <cstdio>
#include <cstring>

#include "battle/battle_state.h"
#include "data/stats.h"
#include "frame/draw.h"
#include "frame/frame_step.h"
#include "frame/images.h"
#include "frame/input.h"
#include "frame/sound.h"
#include "menu/camp_menu.h"
#include "menu/shop.h"

int g_nItemsState = kItemsEnter;
int g_nItemsTab = 0;
int g_nItemsRow = 0;
int g_nItemsColumn = 0;
int g_nItemsPage = 0;
int g_nItemsMemberRow = 0;
int g_nItemsMemberColumn = 0;
// The whole pages plus one, so this limit alone would admit a page past the end; IsListPage also
// checks that the page fits the capacity.
int g_nItemsPageLimit = kInventoryCapacity / kItemListPageSize + 1;
ItemListEntry g_itemList[kInventoryCapacity];
RecoveryProgress g_itemGauges[kRosterCount];
int g_nItemsFromBattle = 0;
int g_nItemsSellMode = 0;
char g_itemsMessage[kItemMessageBytes];
int g_nItemsUseCounter = 0;
int g_nItemsUseHp = 0;
int g_nItemsUseSp = 0;

const int g_itemTabKinds[kItemTabCount - 1] = {
    kItemKindConsumable, kItemKindRare, kItemKindImportant, kItemKindHead,
    kItemKindBody, kItemKindFoot, kItemKindAccessory,
};
const char* const g_itemTabNames[kItemTabCount] = {
    "回復", "レア", "重要", "頭装", "体装", "足装", "装飾", "整頓",
};

namespace {

const int kCursorAnimation = 2;
const int kRightColumnDx = 164;
const int kMemberColumns = 2;

// The sorting tab has no entry in the kinds table, so it and any tab out of range answer
// kItemKindNone, for which BuildItemList gives an empty list.
int TabKind(int tab) { return tab >= 0 && tab < kItemSortTab ? g_itemTabKinds[tab] : kItemKindNone; }

// The list position of a place on the current page.
int ListIndex(int page, int column, int row) { return page * kItemListPageSize + column * kItemListRows + row; }

// The range is tested before the row is read, so callers may pass a position past the end and
// simply get false.
bool IsFilledAt(int index) { return index >= 0 && index < kInventoryCapacity && g_itemList[index].nItem != -1; }

// A page that holds list positions (the page count shown goes one further).
bool IsListPage(int page) { return page >= 0 && page < g_nItemsPageLimit && (page + 1) * kItemListPageSize <= kInventoryCapacity; }

// The row is not checked against its column: row 10 of column 0 would be slot 10, the top of
// column 1. Callers keep the row within 0..9.
bool IsMemberPresent(int column, int row) {
    const int slot = column * kItemListRows + row;
    return slot >= 0 && slot < kRosterCount && g_roster[slot].nPresent == 1;
}

int MemberSlot() { return g_nItemsMemberColumn * kItemListRows + g_nItemsMemberRow; }

// The pages the page line counts: those that hold a row of the list.
int ShownItemPages() {
    // BuildItemList fills rows from the front without gaps, so the first empty row is also the
    // number of filled ones.
    int filled = 0;
    while (IsFilledAt(filled)) ++filled;
    return CountShownPages(filled, kItemListPageSize, g_nItemsPage);
}

// The member columns that hold someone: the second opens only with a member in its first row.
int ShownMemberColumns() { return IsMemberPresent(1, 0) ? kMemberColumns : 1; }

// "name" + tail into the message, cut on a whole character when it does not fit.
void SetMessage(const char* name, const char* tail) {
    std::snprintf(g_itemsMessage, sizeof g_itemsMessage, "%s%s", name, tail);
}

// Absent members keep their old bar widths, which does no harm because DrawMembers skips them too.
void ComputeGauges() {
    for (int i = 0; i < kRosterCount; ++i) {
        const UnitRecord& u = g_roster[i];
        if (u.nPresent != 1) continue;
        g_itemGauges[i].nHpBar = ScaleGauge(GetMaxHp(&u), u.nHp, kCampHpGaugeLength);
        g_itemGauges[i].nSpBar = ScaleGauge(GetMaxSp(&u), u.nSp, kCampSpGaugeLength);
    }
}

// Tab, row, column and page survive from the last visit, but the list is built anew because the
// bag may have changed since. Only the member cursor starts over. The kept cursor may then lie on
// an empty row, which ItemUnderCursor reports as nullptr.
void Enter() {
    g_nItemsMemberRow = 0;
    g_nItemsMemberColumn = 0;
    ComputeGauges();
    g_nItemsState = kItemsTab;
    g_nFadeInRequest = 1;
    if (g_nItemsTab == kItemSortTab) {
        ClearItemList();
    } else {
        BuildItemList(TabKind(g_nItemsTab));
    }
}

// The battle flag is tested before the sell flag. Those two routes switch screens at once and
// clear their own flag; with neither set, the screen fades to the camp menu.
void Leave() {
    PlaySe(kSeCancel);
    g_nScreenActive[kScreenItems] = 0;
    g_nItemsState = kItemsEnter;
    if (g_nItemsFromBattle == 1) {
        ReturnToBattleFromItems();
    } else if (g_nItemsSellMode == 1) {
        ReturnToShopFromItems();
    } else {
        FadeToScreen(kScreenItems, kScreenCampMenu);
    }
}

void ChangeTab(int tab) {
    // The new kind's list may be shorter, so the old place could be an empty row.
    g_nItemsRow = g_nItemsColumn = g_nItemsPage = 0;
    g_nItemsTab = tab;
    PlaySe(kSeTick);
    if (tab == kItemSortTab) {
        ClearItemList();
    } else {
        BuildItemList(TabKind(tab));
    }
}

// The direction is handled before the buttons, so a decide in the same step acts on the tab just
// moved to.
void UpdateTabs() {
    if (IsDirRight(g_nDirection) && g_nItemsTab < kItemSortTab) {
        ChangeTab(g_nItemsTab + 1);
    } else if (IsDirLeft(g_nDirection) && g_nItemsTab > 0) {
        ChangeTab(g_nItemsTab - 1);
    }
    if (g_nButtonPressed[kButtonDecide]) {
        if (g_nItemsTab == kItemSortTab) {
            PlaySe(kSePageTurn);
            // The state stays on the tabs: this tab has no list to enter, and changing to another
            // tab rebuilds its list from the sorted bag.
            SortInventory(GetInventoryCapacity());
        } else {
            PlaySe(kSeDecide);
            // An empty list can be entered as well; decide then finds no entry, and cancel leads
            // back.
            g_nItemsState = kItemsList;
        }
    }
    if (g_nButtonPressed[kButtonCancel]) Leave();
}

// Moves of the list cursor. A move that lands on an empty row is undone without a sound.
void MoveListCursor() {
    const int d = g_nDirection;
    if (IsDirDown(d) && g_nItemsRow < kItemListRows - 1) {
        if (IsFilledAt(ListIndex(g_nItemsPage, g_nItemsColumn, g_nItemsRow + 1))) {
            ++g_nItemsRow;
            PlaySe(kSeTick);
        }
    } else if (IsDirUp(d) && g_nItemsRow > 0) {
        if (IsFilledAt(ListIndex(g_nItemsPage, g_nItemsColumn, g_nItemsRow - 1))) {
            --g_nItemsRow;
            PlaySe(kSeTick);
        }
    } else if (IsDirRight(d)) {
        if (g_nItemsColumn == 0) {
            // Up and down stay inside a column, so only this sideways move reaches the other one.
            // It needs a filled place in the same row.
            if (IsFilledAt(ListIndex(g_nItemsPage, 1, g_nItemsRow))) {
                g_nItemsColumn = 1;
                PlaySe(kSeTick);
            }
        } else if (IsListPage(g_nItemsPage + 1)) {
            const int page = g_nItemsPage + 1;
            // The same row of the next page is tried first, then its top. From position 14 (page
            // 0, right column, row 4) the move goes to 24 if that is filled, otherwise to 20.
            if (IsFilledAt(ListIndex(page, 0, g_nItemsRow))) {
                g_nItemsPage = page;
                g_nItemsColumn = 0;
                PlaySe(kSePageTurn);
            } else if (IsFilledAt(ListIndex(page, 0, 0))) {
                g_nItemsPage = page;
                g_nItemsColumn = 0;
                g_nItemsRow = 0;
                PlaySe(kSePageTurn);
            }
        }
    } else if (IsDirLeft(d)) {
        if (g_nItemsColumn == 1) {
            if (IsFilledAt(ListIndex(g_nItemsPage, 0, g_nItemsRow))) {
                g_nItemsColumn = 0;
                PlaySe(kSeTick);
            }
        } else if (g_nItemsPage > 0 && IsFilledAt(ListIndex(g_nItemsPage - 1, 1, g_nItemsRow))) {
            // No second try at row 0 is needed in this direction: rows fill from the front, so
            // when the current page holds anything the page before it is full.
            --g_nItemsPage;
            g_nItemsColumn = 1;
            PlaySe(kSePageTurn);
        }
    }
}

void Refuse(const char* name, const char* tail) {
    PlaySe(kSeBuzzer);
    SetMessage(name, tail);
    g_nItemsState = kItemsRefusal;
}

// The order of the tests picks the message: a rare or important item is refused for its kind even
// when somebody wears it. Only an unworn item of the remaining sellable kinds reaches the shop.
void ChooseToSell(const ItemListEntry& entry) {
    const ItemRecord& item = g_itemTable[entry.nItem];
    const int i = entry.nInventoryIndex;
    if (item.nKind == kItemKindRare) {
        Refuse(item.szName, "はレアアイテムのため売却できません");
    } else if (item.nKind == kItemKindImportant) {
        Refuse(item.szName, "は重要アイテムのため売却できません");
    } else if (entry.nHolder != -1) {
        char tail[kItemMessageBytes];
        // A holder outside the roster still blocks the sale, only with an empty name in the
        // message, so the roster is not read out of range.
        const char* wearer = entry.nHolder >= 0 && entry.nHolder < kRosterCount ? g_roster[entry.nHolder].szName : "";
        std::snprintf(tail, sizeof tail, "は%sが装備中のため売却できません", wearer);
        Refuse(item.szName, tail);
    } else if (item.nKind >= kItemKindHead && item.nKind <= kItemKindConsumable) {
        // This clears the sell mode and reactivates the shop; the shop's own state is then set to
        // the sale. It receives the inventory index, not the list position, because the list holds
        // just one kind.
        ReturnToShopFromItems();
        g_nShopState = kShopSale;
        g_nShopSaleEntry = i;
        g_nItemsRow = 0;
    }
}

void UpdateList() {
    // Moving comes first, so a decide in the same step takes the row the cursor has just reached.
    MoveListCursor();
    if (g_nButtonPressed[kButtonCancel]) {
        PlaySe(kSeCancel);
        g_nItemsState = kItemsTab;
        return;
    }
    if (!g_nButtonPressed[kButtonDecide]) return;
    const ItemListEntry* entry = ItemUnderCursor();
    if (!entry) return;
    if (g_nItemsSellMode == 1) {
        ChooseToSell(*entry);
        return;
    }
    const ItemRecord& item = g_itemTable[entry->nItem];
    // Outside sell mode, decide on any other item does nothing and makes no sound.
    if (item.nKind == kItemKindConsumable && item.nNotUsable != 1) {
        PlaySe(kSeDecide);
        g_nItemsState = kItemsMember;
        SetMessage(item.szName, "を使用します。");
    }
}

void UpdateMember() {
    const int d = g_nDirection;
    // Stops at row 9, since one further would count as the first slot of the next column.
    if (IsDirDown(d) && g_nItemsMemberRow <= kItemListRows - 2) {
        if (IsMemberPresent(g_nItemsMemberColumn, g_nItemsMemberRow + 1)) {
            ++g_nItemsMemberRow;
            PlaySe(kSeTick);
        }
    } else if (IsDirUp(d) && g_nItemsMemberRow >= 1) {
        if (IsMemberPresent(g_nItemsMemberColumn, g_nItemsMemberRow - 1)) {
            --g_nItemsMemberRow;
            PlaySe(kSeTick);
        }
    } else if ((IsDirRight(d) && g_nItemsMemberColumn == 0) || (IsDirLeft(d) && g_nItemsMemberColumn == 1)) {
        const int column = 1 - g_nItemsMemberColumn;
        // A column opens only if its first row is occupied, which makes row 0 a valid fallback.
        // Going right from row 6 when slot 16 is empty lands on slot 10.
        if (IsMemberPresent(column, 0)) {
            if (!IsMemberPresent(column, g_nItemsMemberRow)) g_nItemsMemberRow = 0;
            g_nItemsMemberColumn = column;
            PlaySe(kSePageTurn);
        }
    }
    if (g_nButtonPressed[kButtonCancel]) {
        PlaySe(kSeCancel);
        g_nItemsState = kItemsList;
        return;
    }
    if (g_nButtonPressed[kButtonDecide] && IsMemberPresent(g_nItemsMemberColumn, g_nItemsMemberRow)) {
        PlaySe(kSeItemUsed);
        const UnitRecord& u = g_roster[MemberSlot()];
        // Taken once, before the medicine acts: UpdateUsing hands these same starting values to
        // UseRecoveryItem on every step, whatever the member's record holds by then.
        g_nItemsUseHp = u.nHp;
        g_nItemsUseSp = u.nSp;
        g_nItemsState = kItemsUsing;
    }
}

// The medicine works on the member while its bars fill; then the "used" message stays until a
// key or until it has been shown long enough, and the item leaves the bag.
void UpdateUsing() {
    const ItemListEntry* entry = ItemUnderCursor();
    const int slot = MemberSlot();
    if (!entry || slot < 0 || slot >= kRosterCount) {  // nothing to use: back to the list
        g_nItemsState = kItemsList;
        g_nItemsUseCounter = 0;
        return;
    }
    const ItemRecord& item = g_itemTable[entry->nItem];
    // Any result but 0 means the work goes on, and the step ends here. The call is repeated while
    // the message is shown, so it has to keep answering 0 for the counter to advance.
    if (UseRecoveryItem(&g_roster[slot], &item, g_nItemsUseHp, g_nItemsUseSp, &g_itemGauges[slot]) != 0) return;
    // The counter is 0 only on the first step after the medicine has finished, so the message is
    // set and the condition raised once, not on each step of the wait.
    if (g_nItemsUseCounter == 0) {
        SetMessage(item.szName, "を使用しました。");
        // A fruit that lifts the spirits raises the condition of a member who can still eat it.
        UnitRecord& member = g_roster[slot];
        if (item.nEighthCure > 0 && member.nAilment[kAilmentDeath] == 0) AddCondition(&member, item.nEighthCure);
    }
    ++g_nItemsUseCounter;
    // The counter was raised just before, so values 1 to 240 wait and 241 goes on without a key.
    if (g_nItemsUseCounter <= kItemUseFrames && !g_nButtonPressed[kButtonDecide] && !g_nButtonPressed[kButtonCancel])
        return;
    // The entry points into g_itemList, so its inventory index must be used before the rebuild
    // overwrites that row.
    RemoveItem(entry->nInventoryIndex);
    // The cursor stays where it was; if the list has become shorter it may now rest on an empty
    // row.
    BuildItemList(TabKind(g_nItemsTab));
    g_nItemsState = kItemsList;
    g_nItemsUseCounter = 0;
    if (g_nItemsFromBattle != 1) return;
    // In battle one use ends the turn of the member who used it.
    g_nItemsRow = g_nItemsColumn = g_nItemsPage = 0;
    g_nScreenActive[kScreenItems] = 0;
    g_nItemsState = kItemsEnter;
    // Copies the roster, with the HP and SP just restored, over the battle's records. The wait and
    // the phase are set after that, and the wait is skipped when SlotStatus finds no record.
    ReturnToBattleFromItems();
    if (BattleStatusRecord* status = SlotStatus(g_nWaitOwner)) status->nWait = kItemBattleWait;
    g_nBattlePhase = kPhaseCountdown;
}

// ---- Drawing ------------------------------------------------------------------------------------

void ItemText(int font, int x, int y, const char* text, int r = 255, int g = 255, int b = 255) {
    DrawShadowedText(font, x, y, text, r, g, b);
}

// A gauge's fill cut to the bar's width; widths of 1 or less draw nothing.
void DrawFill(int x, int y, const SheetRegion& fill, int width) {
    if (width <= 1) return;
    DrawRegion(x, y, SheetRegion{fill.sheet, {fill.rect.left, fill.rect.top, width, fill.rect.bottom}});
}

// The arrow's animation cells lie side by side, 6 pixels apart.
SheetRegion RowArrow(int cell) { return Shifted(kRegionRowArrow, 6 * cell, 0); }

void DrawDescription(int y, int step) {
    const ItemListEntry* entry = ItemUnderCursor();
    if (!entry) return;
    for (int k = 0; k < 3; ++k) ItemText(g_nFont10, 18, y + step * k, g_itemTable[entry->nItem].szDesc[k]);
}

void DrawCount(int column, int row) {
    const int index = ListIndex(g_nItemsPage, column, row);
    if (!IsFilledAt(index)) return;
    char text[16];
    std::snprintf(text, sizeof text, "%3d個", g_itemList[index].nCount);
    ItemText(g_nFont10, 126 + kRightColumnDx * column, 26 + 15 * row, text);
}

void DrawSellPrice(int column, int row) {
    const int index = ListIndex(g_nItemsPage, column, row);
    if (!IsFilledAt(index)) return;
    char text[16];
    std::snprintf(text, sizeof text, "%5dG", g_itemTable[g_itemList[index].nItem].nSellPrice);
    ItemText(g_nFont10, 94 + kRightColumnDx * column, 26 + 15 * row, text, 255, 255, 0);
}

void DrawList() {
    char line[64];
    std::snprintf(line, sizeof line, "%s　%s　%s　%s　%s　%s　%s　%s", g_itemTabNames[0], g_itemTabNames[1],
                  g_itemTabNames[2], g_itemTabNames[3], g_itemTabNames[4], g_itemTabNames[5], g_itemTabNames[6],
                  g_itemTabNames[7]);
    ItemText(g_nFont10b, 8, 4, line);
    const int kind = TabKind(g_nItemsTab);
    // The same range of kinds that ChooseToSell lets through, so a price appears only on tabs
    // whose items can be sold.
    const bool priced = g_nItemsSellMode == 1 && kind >= kItemKindHead && kind <= kItemKindConsumable;
    for (int column = 0; column < 2; ++column) {
        for (int r = 0; r < kItemListRows; ++r) {
            const int index = ListIndex(g_nItemsPage, column, r);
            if (!IsFilledAt(index)) continue;
            ItemText(g_nFont10b, 12 + kRightColumnDx * column, 26 + 15 * r, g_itemTable[g_itemList[index].nItem].szName);
            // Only the first tab, the consumables, shows how many there are.
            if (g_nItemsTab == 0) {
                if (column == 0) DrawItemCountLeft(r); else DrawItemCountRight(r);
            }
            if (priced) {
                if (column == 0) DrawSellPriceLeft(r); else DrawSellPriceRight(r);
            }
        }
    }
    std::snprintf(line, sizeof line, "%2d / %2d", g_nItemsPage + 1, ShownItemPages());
    ItemText(g_nFont10, 138, 180, line);
    // On the tabs no row is chosen yet, so there is no description to show.
    if (g_nItemsState == kItemsList) DrawDescription(196, 14);
}

void DrawMembers() {
    char line[64];
    for (int r = 0; r < kItemListRows; ++r) {
        // Only the cursor's column is drawn: row 3 of column 1 is slot 13. Slots run up to 19
        // without a range test, so the roster needs at least 20 records.
        const int slot = g_nItemsMemberColumn * kItemListRows + r;
        const UnitRecord& u = g_roster[slot];
        if (u.nPresent != 1) continue;
        const int y = 16 * r;
        ItemText(g_nFont10, 18, 6 + y, u.szName);
        std::snprintf(line, sizeof line, "%s %2d　%s %4d%s%4d　%s %3d%s%3d", "Lv", u.nLevel, "HP", u.nHp, "/",
                      GetMaxHp(&u), "SP", u.nSp, "/", GetMaxSp(&u));
        ItemText(g_nFont10, 158, 6 + y, line);
        DrawRegion(193, 16 + y, kRegionHpGaugeFrame);
        DrawRegion(194, 17 + y, kRegionHpGaugeEmpty);
        DrawFill(194, 17 + y, kRegionHpGaugeFill, g_itemGauges[slot].nHpBar);
        DrawRegion(262, 16 + y, kRegionSpGaugeFrame);
        DrawFill(263, 17 + y, kRegionSpGaugeFill, g_itemGauges[slot].nSpBar);
        // Counts the icons drawn, so they close up from the left. With ailments 1 and 4 set, the
        // icons stand at x 94 and 102, taken from 8 and 32 pixels along the sheet.
        int shown = 0;
        for (int a = 0; a < kAilmentCount; ++a) {
            if (u.nAilment[a] != 1) continue;
            DrawRegion(94 + 8 * shown, 8 + y, Shifted(kRegionAilmentPip, 8 * a, 0));
            ++shown;
        }
    }
    std::snprintf(line, sizeof line, "%2d / %2d", g_nItemsMemberColumn + 1, ShownMemberColumns());
    ItemText(g_nFont10, 138, 168, line);
    ItemText(g_nFont10, 18, 182, g_itemsMessage);
    DrawDescription(200, 12);
    DrawRegion(6, 9 + 16 * g_nItemsMemberRow, RowArrow(g_menuAnimations[kCursorAnimation].cell));
}

}  // namespace

void ResetItemsState() {
    g_nItemsState = kItemsEnter;
    g_nItemsTab = 0;
    g_nItemsRow = g_nItemsColumn = g_nItemsPage = 0;
    g_nItemsMemberRow = g_nItemsMemberColumn = 0;
    ClearItemList();
    for (RecoveryProgress& g : g_itemGauges) g = RecoveryProgress{0, 0};
    g_nItemsFromBattle = 0;
    g_nItemsSellMode = 0;
    g_itemsMessage[0] = '\0';
    g_nItemsUseCounter = 0;
    g_nItemsUseHp = g_nItemsUseSp = 0;
}

void ClearItemList() {
    // The -1 in nItem is what marks a row as empty for IsFilledAt; the row's own position is
    // filled in even then.
    for (int i = 0; i < kInventoryCapacity; ++i) g_itemList[i] = ItemListEntry{-1, -1, -1, -1, i, -1};
}

void BuildItemList(int kind) {
    ClearItemList();
    int n = 0;
    const int capacity = GetInventoryCapacity();
    // Stops at the first empty entry, so it relies on the bag having no gaps: anything behind a
    // gap would not be listed.
    for (int i = 0; i < capacity && g_inventory[i].nItem != -1; ++i) {
        const InventoryEntry& e = g_inventory[i];
        if (GetItemKind(e.nItem) != kind || kind == kItemKindNone) continue;
        ItemListEntry& row = g_itemList[n++];
        row.nItem = e.nItem;
        row.nHolder = e.nHolder;
        row.nCount = e.nCount;
        // The way back from a row to the bag, used for removal and for sale. It holds only until
        // entries of the bag move.
        row.nInventoryIndex = i;
    }
}

int ItemCursorIndex() { return ListIndex(g_nItemsPage, g_nItemsColumn, g_nItemsRow); }

const ItemListEntry* ItemUnderCursor() {
    const int index = ItemCursorIndex();
    return IsFilledAt(index) ? &g_itemList[index] : nullptr;
}

void ReturnToBattleFromItems() {
    // The fighting slots are overwritten with whole roster records, so changes made on this screen
    // must be in the roster by now. The bars are recomputed after the copy because they depend on
    // it.
    for (int slot = 0; slot < kPartySize; ++slot) {
        g_combatants[slot] = g_roster[slot];
        RecomputeHpBar(slot);
        RecomputeSpBar(slot);
    }
    g_nItemsFromBattle = 0;
    SwitchToScreen(kScreenNone, kScreenBattle);
}

void ReturnToShopFromItems() {
    // Cleared here, or the next visit from the camp menu would still be selling.
    g_nItemsSellMode = 0;
    g_nScreenActive[kScreenShop] = 1;
    g_nScreenActive[kScreenItems] = 0;
    g_nItemsState = kItemsEnter;
}

void DrawItemCountLeft(int row) { DrawCount(0, row); }
void DrawItemCountRight(int row) { DrawCount(1, row); }
void DrawSellPriceLeft(int row) { DrawSellPrice(0, row); }
void DrawSellPriceRight(int row) { DrawSellPrice(1, row); }
void HandleItemChoice0(int) {}
void HandleItemChoice1(int) {}

void UpdateItems() {
    // Entering requests the fade and ends the step. Later steps ignore all input while the request
    // is still 1.
    if (g_nItemsState == kItemsEnter) {
        Enter();
        return;
    }
    if (g_nFadeInRequest == 1) return;
    switch (g_nItemsState) {
        case kItemsTab: UpdateTabs(); break;
        case kItemsList: UpdateList(); break;
        case kItemsMember: UpdateMember(); break;
        case kItemsUsing: UpdateUsing(); break;
        case kItemsRefusal:
            if (g_nButtonPressed[kButtonDecide] || g_nButtonPressed[kButtonCancel]) {
                PlaySe(kSeCancel);
                g_nItemsState = kItemsList;
            }
            break;
        default: break;
    }
}

void DrawItems() {
    const bool members = g_nItemsState == kItemsMember || g_nItemsState == kItemsUsing;
    DrawRegion(0, 0, members ? kRegionItemsMembersBackground : kRegionItemsBackground);
    AnimationRecord* cursor = &g_menuAnimations[kCursorAnimation];
    AdvanceAnimation(cursor);
    const int c = cursor->cell;
    const bool listed = g_nItemsState == kItemsTab || g_nItemsState == kItemsList || g_nItemsState == kItemsRefusal;
    if (listed) {
        DrawList();
        // The tab cursor blinks only while tabs are being chosen; afterwards it rests on its first
        // cell and the row arrow moves instead.
        const int tabCell = g_nItemsState == kItemsTab ? c : 0;
        DrawRegion(3 + 30 * g_nItemsTab, 2, Shifted(kRegionTabCursor, 32 * tabCell, 0));
        if (g_nItemsState != kItemsTab)
            DrawRegion(4 + kRightColumnDx * g_nItemsColumn, 28 + 15 * g_nItemsRow, RowArrow(c));
    }
    if (members) DrawMembers();
    // Drawn last so that the strip covers the list.
    if (g_nItemsState == kItemsRefusal) DrawRefusalMessage(g_itemsMessage);
}

void DrawRefusalMessage(const char* text) {
    DrawRegion(0, 110, kRegionMessageStrip);
    const int length = static_cast<int>(std::strlen(text));
    // Centres by bytes on a line of 64, 5 pixels each: a 40-byte message starts at 12 * 5 = 60.
    int x = (64 - length) / 2 * 5;
    if (x < 0) x = 0;  // a message longer than the line starts at the left edge
    // The dark copy goes first so that the bright text lies over it.
    DrawText(g_nFont10, LayoutInt(x), LayoutInt(110), text, 100, 0, 0);
    DrawText(g_nFont10, x, 110, text, 255, 100, 100);
}
