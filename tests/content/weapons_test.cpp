// The weapon table: ids equal indices, descriptions end inside their lines, and every weapon
// or item a weapon develops into or with exists.
#include <gtest/gtest.h>

#include <cstring>

#include "data/inventory.h"
#include "data/stats.h"
#include "data/unit.h"
#include "tests/content/content_checks.h"

namespace {

TEST(Weapons, Table) {
    for (int id = 0; id < kWeaponCount; ++id) {
        SCOPED_TRACE(id);
        const WeaponRecord& w = g_weaponTable[id];
        EXPECT_EQ(w.nId, id);
        EXPECT_TRUE(Terminated(w.szName));
        EXPECT_GT(std::strlen(w.szName), 0u);
        for (int line = 0; line < 3; ++line) {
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
            // A target slot of -1 names no weapon and is skipped, so later slots are still
            // checked. The two asserts then stop the test before a bad id can index the table.
            if (t == -1) continue;
            ASSERT_GE(t, 0);
            ASSERT_LT(t, kWeaponCount);
            EXPECT_FALSE(IsNoData(g_weaponTable[t].szName)) << "target " << t;
        }
        if (w.nDevelopItem != -1) {
            ASSERT_GE(w.nDevelopItem, 1);
            ASSERT_LT(w.nDevelopItem, kItemCount);
            // Being in range is not enough: the record must also be one in use.
            EXPECT_NE(g_itemTable[w.nDevelopItem].nKind, kItemKindNone);
        }
    }
    EXPECT_FALSE(IsNoData(g_weaponTable[kWeaponNatural].szName));
    EXPECT_STREQ(g_weaponTable[0].szName, "ＮＯＤＡＴＡ");
}

}  // namespace
