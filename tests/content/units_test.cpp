// The unit definitions: ids equal indices, texts end inside their fields, animation lists end
// and rise, and every weapon and curve a unit names exists.
#include <gtest/gtest.h>

#include <cstring>

#include "data/stats.h"
#include "data/unit.h"
#include "tests/content/content_checks.h"

namespace {

bool ListEnds(const int (&list)[kSequenceLength]) {
    for (int c : list) {
        if (c == -1) return true;
    }
    return false;
}

TEST(Units, Definitions) {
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
            EXPECT_EQ(u.nTicks[s][0], u.nCells[s][0] == -1 ? u.nTicks[s][0] : 0);
            for (int k = 1; k < kSequenceLength && u.nCells[s][k - 1] != -1; ++k) {
                EXPECT_GT(u.nTicks[s][k], u.nTicks[s][k - 1]) << s << "/" << k;
            }
        }
        if (u.nSide == 1) {
            EXPECT_EQ(u.nCurveValue, 0);
            for (int p : u.nPoseCells) EXPECT_EQ(p, -1);
        } else if (id < kExpCurveRowCount && id > 0) {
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

}  // namespace
