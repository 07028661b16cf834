// The item table: ids equal indices, texts end inside their fields, prices, kinds and the
// items the game names by id.
#include <gtest/gtest.h>

#include <cstring>

#include "data/inventory.h"
#include "data/stats.h"
#include "tests/content/content_checks.h"

namespace {

// Checks each item row on its own, then the few ids with a fixed role. A row of kind none needs
// only a matching id, ended texts, an unset spare word and the no-data name; the price, skill and
// resistance rules apply to used rows alone.
TEST(Items, Table) {
    int nUsed = 0;
    for (int id = 0; id < kItemCount; ++id) {
        SCOPED_TRACE(id);
        const ItemRecord& it = g_itemTable[id];
        EXPECT_EQ(it.nId, id);
        EXPECT_TRUE(Terminated(it.szName));
        for (const auto& line : it.szDesc) EXPECT_TRUE(Terminated(line));
        EXPECT_GE(it.nKind, -1);
        EXPECT_LE(it.nKind, 6);
        EXPECT_EQ(it.nSpare, -1);
        if (it.nKind == kItemKindNone) {
            EXPECT_TRUE(IsNoData(it.szName));
            continue;
        }
        // Counts only rows that have a kind, since empty ones left the loop above; the total is
        // capped after the loop.
        ++nUsed;
        EXPECT_FALSE(IsNoData(it.szName));
        EXPECT_GE(it.nBuyPrice, it.nSellPrice);
        // Gear raises only skills 0..36 and resists only the seven named ailments.
        for (int s : it.nSkills) {
            EXPECT_GE(s, 0);
            EXPECT_LT(s, 1000);
        }
        EXPECT_EQ(it.nResistances[7], 0);
        // Empty rows are already gone, so this picks the gear kinds, numbered up to the accessory;
        // their HP and SP must sum to 0.
        if (it.nKind <= kItemKindAccessory) {
            EXPECT_EQ(it.nHp + it.nSp, 0);
        }
    }
    EXPECT_LE(nUsed, 260);
    EXPECT_EQ(g_itemTable[0].nKind, kItemKindNone);
    EXPECT_STREQ(g_itemTable[0].szName, "ＮＯＤＡＴＡ");
    struct Named {
        int nId, nKind;
    };
    const Named named[] = {{41, kItemKindConsumable}, {42, kItemKindConsumable},
                           {kItemCounterCharm, kItemKindAccessory},
                           {kItemConditionCharm, kItemKindAccessory},
                           {kItemProficiencyBook, kItemKindRare},
                           {kItemFastWalking, kItemKindImportant},
                           {kItemNotUsable, kItemKindImportant}};
    for (const Named& n : named) EXPECT_EQ(g_itemTable[n.nId].nKind, n.nKind) << n.nId;
    // The tomes take eight ids in a row from the first, and none of them may be an empty row.
    for (int e = 0; e < 8; ++e) EXPECT_NE(g_itemTable[kItemFirstElementTome + e].nKind, kItemKindNone);
    EXPECT_EQ(g_itemTable[41].nEighthCure, 7);
    EXPECT_EQ(g_itemTable[42].nEighthCure, 13);
    EXPECT_EQ(g_itemTable[kItemNotUsable].nNotUsable, 1);
    // Items 41 and 42 alone carry an eighth cure, 7 and 13; a value on another row fails.
    for (int id = 0; id < kItemCount; ++id) {
        if (id != 41 && id != 42) {
            EXPECT_EQ(g_itemTable[id].nEighthCure, 0) << id;
        }
    }
}

// For each ailment, searches the whole table for a consumable whose cure entry is at least 1. One
// item may cover several ailments, and a cure on another kind of item does not count.
TEST(Items, EveryAilmentHasAConsumableThatCuresIt) {
    for (int k = 0; k < kAilmentCount; ++k) {
        bool cured = false;
        for (const ItemRecord& it : g_itemTable)
            cured = cured || (it.nKind == kItemKindConsumable && it.nCures[k] >= 1);
        EXPECT_TRUE(cured) << "ailment " << k;
    }
}

}  // namespace
