// Walks the unit, curve, item and weapon tables: ids equal indices, texts end inside their
// fields, and every id a record names exists.
#include <gtest/gtest.h>

#include <cstring>

#include "data/inventory.h"
#include "data/stats.h"
#include "data/unit.h"

namespace {

// N is deduced from the array itself, so the search cannot run past the field. A field with a
// nonzero character in each of its N places gives false. A plain pointer does not compile here, as
// its size would be lost.
template <size_t N>
bool Terminated(const char (&field)[N]) {
    return std::memchr(field, 0, N) != nullptr;
}

// Both spellings are needed: unit 0 uses the plain letters, while weapon 0 and item 0 use the
// full-width ones.
bool IsNoData(const char* sz) { return std::strcmp(sz, "NODATA") == 0 || std::strcmp(sz, "ＮＯＤＡＴＡ") == 0; }

// The value -1 ends a cell list. A list that fills all kSequenceLength places without one has no
// end for a player to stop at, and gives false.
bool ListEnds(const int (&list)[kSequenceLength]) {
    for (int c : list) {
        if (c == -1) return true;
    }
    return false;
}

TEST(Content, UnitDefinitions) {
    for (int id = 0; id < kUnitDefinitionCount; ++id) {
        SCOPED_TRACE(id);
        const UnitRecord& u = g_unitDefinitions[id];
        EXPECT_EQ(u.nId, id);
        EXPECT_TRUE(Terminated(u.szName));
        EXPECT_TRUE(Terminated(u.szJob));
        EXPECT_TRUE(Terminated(u.szNote));
        EXPECT_GT(std::strlen(u.szName), 0u);
        EXPECT_EQ(u.nSide, id >= kFirstMonsterId ? 1 : 0);
        EXPECT_GE(u.nRace, 0);
        EXPECT_LT(u.nRace, kRaceCount);
        EXPECT_GE(u.nLevel, 1);
        EXPECT_LE(u.nLevel, kLevelCap);
        EXPECT_GE(u.nWeapon, 0);
        EXPECT_LT(u.nWeapon, kWeaponCount);
        // A failed EXPECT does not leave the test, so the range is tested again here before
        // nWeapon is used as an index.
        if (u.nWeapon >= 0 && u.nWeapon < kWeaponCount) {
            EXPECT_FALSE(IsNoData(g_weaponTable[u.nWeapon].szName));
            EXPECT_LE(u.nWeaponLevel, g_weaponTable[u.nWeapon].nMaxLevel);
        }
        EXPECT_EQ(u.nCondition, 100);
        EXPECT_EQ(u.nPresent, 0);
        EXPECT_EQ(u.nSpare2080, 1);
        for (int e : u.nEquip) EXPECT_EQ(e, -1);
        for (int s : u.nSpareSlots) EXPECT_EQ(s, -1);
        EXPECT_TRUE(u.nCellWidth == 32 || u.nCellWidth == 64 || u.nCellWidth == 96 || u.nCellWidth == 144);
        EXPECT_TRUE(u.nCellHeight == 48 || u.nCellHeight == 64 || u.nCellHeight == 96);
        for (int s = 0; s < kSequenceCount; ++s) {
            EXPECT_TRUE(ListEnds(u.nCells[s])) << "sequence " << s;
            // A list with cells must start at tick 0. For an empty list the tick is compared with
            // itself, so its value does not matter.
            EXPECT_EQ(u.nTicks[s][0], u.nCells[s][0] == -1 ? u.nTicks[s][0] : 0);
            // The condition looks at the cell before k, so the tick beside the closing -1 is
            // checked as well. With cells 4, 5, -1 the loop compares tick 1 with 0 and tick 2 with
            // 1, then stops at k = 3 because cell 2 is -1.
            for (int k = 1; k < kSequenceLength && u.nCells[s][k - 1] != -1; ++k) {
                EXPECT_GT(u.nTicks[s][k], u.nTicks[s][k - 1]) << s << "/" << k;
            }
        }
        if (u.nSide == 1) {
            EXPECT_EQ(u.nCurveValue, 0);
            for (int p : u.nPoseCells) EXPECT_EQ(p, -1);
        } else if (id < kExpCurveRowCount && id > 0) {
            // Word 1 of a curve row is not an EXP amount but the unit's own curve value, so the
            // two tables must be changed together.
            EXPECT_EQ(u.nCurveValue, g_expCurves[id][1]);
            EXPECT_GE(u.nCurveValue, 100);
            EXPECT_LE(u.nCurveValue, 110);
        }
        if (id < kFirstMonsterId && !IsNoData(u.szName)) {
            EXPECT_EQ(u.nHp, u.nBase[kStatHp]);
            EXPECT_GT(u.nBase[kStatHp], 0);
            EXPECT_EQ(u.nNextExp, g_expCurves[id][2]);
        }
        if (id >= kFirstMonsterId && !IsNoData(u.szName)) {
            EXPECT_GT(u.nBase[kStatHp], 0);
            EXPECT_GT(u.nExp, 0);
        }
    }
    EXPECT_STREQ(g_unitDefinitions[0].szName, "NODATA");
    EXPECT_STREQ(g_unitDefinitions[0].szJob, "NODATA");
    EXPECT_EQ(g_unitDefinitions[0].nWeapon, kWeaponNatural);
    const int cast[] = {1, 2, 5, 11, 12, 31, kHeroUnitId, kPartnerUnitId, kHeroTemplateUnitId, 100, 112};
    for (int id : cast) {
        EXPECT_FALSE(IsNoData(g_unitDefinitions[id].szName)) << id;
    }
    EXPECT_STREQ(g_unitDefinitions[kHeroUnitId].szName, "ホルテンシオ");
}

// Word 0 of a row is its unit id and word 1 the curve value, so the EXP amounts start at word 2.
// That one must be above 0 and each later one above the one before it, which makes them all
// positive. Equal neighbours fail too.
TEST(Content, ExpCurvesRiseAndFit) {
    EXPECT_EQ(g_expCurves[0][0], 0);
    for (int id = 1; id < kExpCurveRowCount; ++id) {
        SCOPED_TRACE(id);
        const int* row = g_expCurves[id];
        EXPECT_EQ(row[0], id);
        EXPECT_GT(row[2], 0);
        for (int L = 3; L < kExpCurveWordCount; ++L) ASSERT_GT(row[L], row[L - 1]) << L;
    }
}

TEST(Content, Weapons) {
    for (int id = 0; id < kWeaponCount; ++id) {
        SCOPED_TRACE(id);
        const WeaponRecord& w = g_weaponTable[id];
        EXPECT_EQ(w.nId, id);
        EXPECT_TRUE(Terminated(w.szName));
        EXPECT_GT(std::strlen(w.szName), 0u);
        for (int line = 0; line < 3; ++line) {
            // The search is limited to the 41 bytes of this line, so a zero in the next line
            // cannot hide a text that runs over.
            EXPECT_NE(std::memchr(w.szDesc + 41 * line, 0, 41), nullptr) << "line " << line;
        }
        EXPECT_GE(w.nMaxLevel, 2);
        EXPECT_LE(w.nMaxLevel, 13);
        EXPECT_TRUE(w.nAttackMeans == 0 || w.nAttackMeans == 1);
        EXPECT_GE(w.nElement, 0);
        EXPECT_LE(w.nElement, 7);
        EXPECT_GE(w.nWeaponType, 0);
        EXPECT_LE(w.nWeaponType, 6);
        EXPECT_GE(w.nReach, 0);
        EXPECT_LE(w.nReach, 6);
        for (int v : w.nSequenceValues) EXPECT_EQ(v, 1);
        for (int t : w.nDevelopTargets) {
            if (t == -1) continue;
            ASSERT_GE(t, 0);
            ASSERT_LT(t, kWeaponCount);
            EXPECT_FALSE(IsNoData(g_weaponTable[t].szName)) << "target " << t;
        }
        if (w.nDevelopItem != -1) {
            ASSERT_GE(w.nDevelopItem, 1);
            ASSERT_LT(w.nDevelopItem, kItemCount);
            // A weapon may not ask for an item whose record is an unused placeholder.
            EXPECT_NE(g_itemTable[w.nDevelopItem].nKind, kItemKindNone);
        }
    }
    EXPECT_FALSE(IsNoData(g_weaponTable[kWeaponNatural].szName));
    EXPECT_STREQ(g_weaponTable[0].szName, "ＮＯＤＡＴＡ");
}

TEST(Content, Items) {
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
        // An unused record must still carry its own id, ended texts and the placeholder name. The
        // checks below are for real items, so it leaves the loop here and is not counted in nUsed.
        if (it.nKind == kItemKindNone) {
            EXPECT_TRUE(IsNoData(it.szName));
            continue;
        }
        ++nUsed;
        EXPECT_FALSE(IsNoData(it.szName));
        // An item may sell for what it cost but not for more, or buying and selling it would make
        // gold without end.
        EXPECT_GE(it.nBuyPrice, it.nSellPrice);
        // Gear raises only skills 0..36 and resists only the seven named ailments.
        for (int s : it.nSkills) {
            EXPECT_GE(s, 0);
            EXPECT_LT(s, 1000);
        }
        EXPECT_EQ(it.nResistances[7], 0);
        // This relies on the order of the kind numbers: those up to kItemKindAccessory are held to
        // a sum of 0 for nHp and nSp. Inserting a kind before it changes which items the rule
        // covers.
        if (it.nKind <= kItemKindAccessory) {
            EXPECT_EQ(it.nHp + it.nSp, 0);
        }
    }
    EXPECT_LE(nUsed, 260);
    EXPECT_EQ(g_itemTable[0].nKind, kItemKindNone);
    EXPECT_STREQ(g_itemTable[0].szName, "ＮＯＤＡＴＡ");
    // Pairs an item id with the kind it must have. These ids are named one by one, so moving such
    // an item in the table has to fail here.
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
    // The tomes are found by adding 0 to 7 to the first id, so the eight records must stay next to
    // each other and in use.
    for (int e = 0; e < 8; ++e) EXPECT_NE(g_itemTable[kItemFirstElementTome + e].nKind, kItemKindNone);
    EXPECT_EQ(g_itemTable[41].nEighthCure, 7);
    EXPECT_EQ(g_itemTable[42].nEighthCure, 13);
    EXPECT_EQ(g_itemTable[kItemNotUsable].nNotUsable, 1);
    // The reverse of the checks above: apart from items 41 and 42, no record may have a value in
    // nEighthCure, unused ones included.
    for (int id = 0; id < kItemCount; ++id) {
        if (id != 41 && id != 42) {
            EXPECT_EQ(g_itemTable[id].nEighthCure, 0) << id;
        }
    }
}

}  // namespace
