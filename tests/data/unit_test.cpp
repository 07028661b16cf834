/*
 * Exercises the lookup that turns a unit's id and level into experience bounds, and the copying
 * and clearing of unit records. A record needs its nId and nLevel first; ApplyExpCurve then fills
 * nLevelExp and nNextExp from the g_expCurves row for that id, and GetExpGauge scales nExp between
 * those two bounds. The refusal cases check the record as well as the return value.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "data/unit.h"

namespace {

TEST(Units, CurveAtLevelOneAndAtTheCap) {
    UnitRecord u;
    ASSERT_EQ(CopyUnitDefinition(&u, kHeroUnitId), 1);
    const int* row = g_expCurves[kHeroUnitId];

    u.nLevel = 1;
    ASSERT_EQ(ApplyExpCurve(&u), 1);
    EXPECT_EQ(u.nLevelExp, 0);
    EXPECT_EQ(u.nNextExp, row[2]);
    u.nExp = 0;
    EXPECT_EQ(GetExpGauge(&u, 60), 0);

    u.nLevel = 7;
    ASSERT_EQ(ApplyExpCurve(&u), 1);
    EXPECT_EQ(u.nLevelExp, row[7]);
    EXPECT_EQ(u.nNextExp, row[8]);
    u.nExp = row[7] + (row[8] - row[7]) / 2;
    EXPECT_EQ(GetExpGauge(&u, 60), 30);

    // The cap still has a next threshold, so the row must reach one entry past level 180.
    u.nLevel = kLevelCap;
    ASSERT_EQ(ApplyExpCurve(&u), 1);
    EXPECT_EQ(u.nLevelExp, row[180]);
    EXPECT_EQ(u.nNextExp, row[181]);
}

TEST(Units, CurveRefusesLevelsAndUnitsOutsideTheTable) {
    struct Case {
        int nId, nLevel;
    };
    const Case cases[] = {{kHeroUnitId, 0}, {kHeroUnitId, 181}, {kHeroUnitId, -5},
                          {0, 5}, {90, 5}, {150, 2}, {-1, 2}};
    for (const Case& c : cases) {
        UnitRecord u;
        std::memset(&u, 0, sizeof(u));
        u.nId = c.nId;
        u.nLevel = c.nLevel;
        // Marker values: a refused call must leave both bounds as they were.
        u.nLevelExp = 11;
        u.nNextExp = 22;
        EXPECT_EQ(ApplyExpCurve(&u), 0) << c.nId << " " << c.nLevel;
        EXPECT_EQ(u.nLevelExp, 11);
        EXPECT_EQ(u.nNextExp, 22);
    }
    EXPECT_EQ(GetLevelExp(kHeroUnitId, 1), 0);
    EXPECT_EQ(GetLevelExp(kHeroUnitId, 182), -1);
    EXPECT_EQ(ApplyExpCurve(nullptr), 0);
}

TEST(Units, CopyAndClearRoster) {
    UnitRecord u;
    // A refused copy must not touch the id, so the fill pattern has to survive in nId.
    std::memset(&u, 0x11, sizeof(u));
    EXPECT_EQ(CopyUnitDefinition(&u, -1), 0);
    EXPECT_EQ(CopyUnitDefinition(&u, kUnitDefinitionCount), 0);
    EXPECT_EQ(u.nId, 0x11111111);

    g_roster[3].nPresent = 1;
    g_roster[3].nId = 32;
    ClearRoster();
    for (const UnitRecord& r : g_roster) {
        EXPECT_EQ(r.nPresent, 0);
        EXPECT_EQ(r.nId, 0);
        EXPECT_STREQ(r.szName, "NODATA");
        EXPECT_EQ(r.nCondition, 100);
        EXPECT_EQ(r.nWeapon, 205);
        for (int e : r.nEquip) EXPECT_EQ(e, -1);
        EXPECT_EQ(r.nSpare2080, 1);
    }
}

}  // namespace
