/*
 * Runs the global inventory and roster through adding, wearing, removing and sorting, and checks
 * that the two tables stay in step. Used entries must form an unbroken run from entry 0, and a
 * worn entry and its wearer must point at each other. Items() checks the first rule while it
 * collects the ids, and ExpectLinked() checks the second. Both tables outlive a test, so the
 * fixture empties them before each one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/inventory.h"
#include "data/stats.h"
#include "data/unit.h"

namespace {

const int kHerb = 1;          // consumable
const int kAntidote = 6;      // consumable
const int kCap = 101;         // head gear
const int kRing = 160;        // accessory
const int kBook = 525;        // rare

class Inventory : public ::testing::Test {
protected:
    void SetUp() override {
        ResetInventory();
        ClearRoster();
        // The tests below rest on these kinds: consumables share a stack, while gear takes an
        // entry apiece. If the item table changes, the failure appears here and not as a puzzling
        // count later.
        ASSERT_EQ(GetItemKind(kHerb), kItemKindConsumable);
        ASSERT_EQ(GetItemKind(kAntidote), kItemKindConsumable);
        ASSERT_EQ(GetItemKind(kCap), kItemKindHead);
        ASSERT_EQ(GetItemKind(kRing), kItemKindAccessory);
    }
    // The item ids of the used entries, front to back; also checks there is no hole.
    std::vector<int> Items() {
        std::vector<int> ids;
        // Set at the first free entry; a used entry after that is a hole. The checks are EXPECT
        // because an ASSERT cannot be used in a function that returns a value.
        bool bEnded = false;
        for (int i = 0; i < GetInventoryCapacity(); ++i) {
            EXPECT_EQ(g_inventory[i].nIndex, i);
            if (g_inventory[i].nItem == -1) {
                bEnded = true;
                continue;
            }
            EXPECT_FALSE(bEnded) << "hole before entry " << i;
            ids.push_back(g_inventory[i].nItem);
        }
        return ids;
    }
    // Puts entry nEntry on roster slot nMember in equipment slot nSlot.
    void Wear(int nMember, int nEntry, int nSlot) {
        g_roster[nMember].nPresent = 1;
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_EQ(EquipItem(&g_roster[nMember], &g_inventory[nEntry], g_itemTable, nMember, nSlot), 1);
    }
    void ExpectLinked(int nMember, int nSlot, int nItem) {
        // Follows the link from the wearer to the entry, then compares the entry's holder and slot
        // with where it started. A slot with nothing worn holds -1, so the assert must come before
        // the lookup.
        const int nEntry = g_roster[nMember].nEquip[nSlot];
        ASSERT_GE(nEntry, 0);
        EXPECT_EQ(g_inventory[nEntry].nItem, nItem);
        EXPECT_EQ(g_inventory[nEntry].nHolder, nMember);
        EXPECT_EQ(g_inventory[nEntry].nHolderSlot, nSlot);
    }
};

TEST_F(Inventory, FreshInventoryIsEmpty) {
    EXPECT_EQ(GetInventoryCapacity(), 5000);
    EXPECT_TRUE(Items().empty());
    EXPECT_EQ(g_inventory[4999].nSpare, -1);
    EXPECT_EQ(g_inventory[4999].nHolderSlot, -1);
    EXPECT_EQ(FindItem(kHerb), -1);
    EXPECT_EQ(CountItem(kHerb), 0);
    EXPECT_EQ(HasItem(kHerb), 0);
}

TEST_F(Inventory, AddStacksConsumablesAndGivesGearItsOwnEntries) {
    const int adds[] = {kHerb, kCap, kHerb, kCap, kBook, kHerb, kAntidote};
    for (int id : adds) ASSERT_EQ(AddItem(id), 1);
    // Seven adds give five entries: the three herbs share entry 0, while each cap gets its own.
    EXPECT_EQ(Items(), (std::vector<int>{kHerb, kCap, kCap, kBook, kAntidote}));
    EXPECT_EQ(g_inventory[0].nCount, 3);
    // Gear keeps an nCount of 0, so CountItem has to count entries for it: two caps give 2
    // although both counts are 0.
    EXPECT_EQ(g_inventory[1].nCount, 0);
    EXPECT_EQ(CountItem(kHerb), 3);
    EXPECT_EQ(CountItem(kCap), 2);
    EXPECT_EQ(FindItem(kCap), 1);
    EXPECT_EQ(HasItem(kBook), 1);
}

TEST_F(Inventory, BadIdsAddNothing) {
    // The id -1 is also the mark of a free entry. Looking it up in an empty inventory must find
    // nothing, not match entry 0.
    for (int id : {0, -1, 742, 100000, 700 /* unused record */}) {
        EXPECT_EQ(AddItem(id), 0) << id;
        EXPECT_EQ(CountItem(id), 0);
        EXPECT_EQ(FindItem(id), -1);
    }
    EXPECT_TRUE(Items().empty());
}

TEST_F(Inventory, FullStackAndFullInventoryRefuse) {
    for (int k = 0; k < 99; ++k) ASSERT_EQ(AddItem(kHerb), 1);
    // A stack holds 99. The hundredth herb is refused and does not open a second stack, although
    // entries are free.
    EXPECT_EQ(AddItem(kHerb), 0);
    EXPECT_EQ(CountItem(kHerb), 99);
    // Starts at 1 because the herbs hold entry 0, so 4999 rings fill the rest.
    for (int k = 1; k < GetInventoryCapacity(); ++k) ASSERT_EQ(AddItem(kRing), 1);
    EXPECT_EQ(AddItem(kRing), 0);
    EXPECT_EQ(AddItem(kAntidote), 0);
    EXPECT_EQ(CountItem(kRing), 4999);
    // The stack drops from 99 to 98 but keeps its entry. An antidote would need an entry of its
    // own and is refused, while a herb fits on the stack again.
    ASSERT_EQ(RemoveItem(0), 1);                 // one herb off the stack
    EXPECT_EQ(AddItem(kAntidote), 0);            // still no free entry
    EXPECT_EQ(AddItem(kHerb), 1);
}

// Every entry in use: the entries after the removed one move up to the very last, which is
// freed; nothing is written past the table's end (the sanitizer build watches that).
TEST_F(Inventory, RemovingFromAFullInventoryMovesTheRestUpAndFreesTheLastEntry) {
    // Odd entries get rings, so the last one, 4999, is a ring that accessory slot 4 can take.
    for (int k = 0; k < GetInventoryCapacity(); ++k) ASSERT_EQ(AddItem(k % 2 ? kRing : kCap), 1);
    const int last = GetInventoryCapacity() - 1;
    Wear(1, last, 4);  // the last entry, a ring, is worn
    for (int at : {0, 2500, -2}) {  // -2: the entry before the worn ring, itself the last
        const int before = static_cast<int>(Items().size());
        // A negative value counts back from the number of used entries. On the third pass 4998 are
        // used, so -2 gives entry 4996, and the worn ring sits at 4997.
        const int entry = at >= 0 ? at : before + at;
        SCOPED_TRACE(entry);
        // Read before the removal, which overwrites the entry with its follower.
        const int nextItem = g_inventory[entry + 1].nItem;
        ASSERT_EQ(RemoveItem(entry), 1);
        std::vector<int> ids = Items();
        ASSERT_EQ(static_cast<int>(ids.size()), before - 1);
        EXPECT_EQ(ids[static_cast<size_t>(entry)], nextItem) << "the next entry moved up";
        EXPECT_EQ(g_inventory[before - 1].nItem, -1) << "the last used entry is freed";
        EXPECT_EQ(g_inventory[before - 1].nHolder, -1);
        ExpectLinked(1, 4, kRing);
        EXPECT_EQ(g_roster[1].nEquip[4], before - 2) << "the worn ring moved up with its wearer's link";
    }
    // Three entries were freed by the three removals, so three caps fit and a fourth does not.
    ASSERT_EQ(AddItem(kCap), 1);
    ASSERT_EQ(AddItem(kCap), 1);
    ASSERT_EQ(AddItem(kCap), 1);
    EXPECT_EQ(AddItem(kCap), 0) << "full again";
}

TEST_F(Inventory, RemoveRefusesEmptyWornAndOutOfRangeEntries) {
    ASSERT_EQ(AddItem(kCap), 1);
    Wear(0, 0, 0);
    // Entry 0 is worn, entry 1 is free, and -1 and 5000 lie just outside the table.
    for (int e : {0, 1, -1, 5000}) EXPECT_EQ(RemoveItem(e), 0) << e;
    ExpectLinked(0, 0, kCap);
}

TEST_F(Inventory, RemovingAStackInTheMiddleMovesLaterEntriesAndTheirWearers) {
    for (int id : {kRing, kHerb, kCap, kRing, kAntidote}) ASSERT_EQ(AddItem(id), 1);
    Wear(0, 2, 0);   // cap on member 0
    Wear(1, 3, 4);   // second ring on member 1, accessory slot 4
    // The herb stack holds one, so its entry goes and entries 2, 3 and 4 become 1, 2 and 3. Both
    // wearers' links must drop by one with them.
    ASSERT_EQ(RemoveItem(1), 1);
    EXPECT_EQ(Items(), (std::vector<int>{kRing, kCap, kRing, kAntidote}));
    EXPECT_EQ(g_roster[0].nEquip[0], 1);
    EXPECT_EQ(g_roster[1].nEquip[4], 2);
    ExpectLinked(0, 0, kCap);
    ExpectLinked(1, 4, kRing);
    // The emptied stack comes back at the end of the list.
    ASSERT_EQ(AddItem(kHerb), 1);
    EXPECT_EQ(FindItem(kHerb), 4);
    EXPECT_EQ(g_inventory[4].nCount, 1);
}

TEST_F(Inventory, RemovingOneOfAStackKeepsTheEntry) {
    ASSERT_EQ(AddItem(kHerb), 1);
    ASSERT_EQ(AddItem(kHerb), 1);
    ASSERT_EQ(RemoveItem(0), 1);
    EXPECT_EQ(CountItem(kHerb), 1);
    ASSERT_EQ(RemoveItem(0), 1);
    EXPECT_EQ(CountItem(kHerb), 0);
    EXPECT_TRUE(Items().empty());
}

TEST_F(Inventory, SortOrdersByIdAndKeepsWornLinks) {
    for (int id : {kRing, kBook, kCap, kHerb, kRing, kCap}) ASSERT_EQ(AddItem(id), 1);
    Wear(2, 4, 3);   // the second ring
    Wear(0, 2, 0);   // the first cap
    SortInventory(GetInventoryCapacity());
    // Order is by item id: 1, 101, 101, 160, 160, 525. Which of two equal items comes first is not
    // checked.
    EXPECT_EQ(Items(), (std::vector<int>{kHerb, kCap, kCap, kRing, kRing, kBook}));
    ExpectLinked(2, 3, kRing);
    ExpectLinked(0, 0, kCap);
    // Goes the other way, from entry to wearer. The count of 2 shows that sorting neither lost a
    // holder mark nor left a stale one behind.
    int nWorn = 0;
    for (int i = 0; i < 6; ++i) {
        const InventoryEntry& e = g_inventory[i];
        if (e.nHolder < 0) continue;
        ++nWorn;
        EXPECT_EQ(g_roster[e.nHolder].nEquip[e.nHolderSlot], i);
    }
    EXPECT_EQ(nWorn, 2);
}

TEST_F(Inventory, CompactAndSortClampTheirCount) {
    ASSERT_EQ(AddItem(kRing), 1);
    ASSERT_EQ(AddItem(kCap), 1);
    // A negative count must do no harm, and 100000 must stop at the table's 5000 entries yet still
    // sort the two items.
    SortInventory(-3);
    CompactInventory(-3);
    SortInventory(100000);
    CompactInventory(100000);
    EXPECT_EQ(Items(), (std::vector<int>{kCap, kRing}));
}

}  // namespace
