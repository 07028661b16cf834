// The experience curves: each row names its unit and rises level by level, and a few words of
// the cast's rows are pinned to the values the game is balanced on.
#include <gtest/gtest.h>

#include "data/unit.h"

namespace {

TEST(ExpCurves, RiseAndFit) {
    EXPECT_EQ(g_expCurves[0][0], 0);
    for (int id = 1; id < kExpCurveRowCount; ++id) {
        SCOPED_TRACE(id);
        const int* row = g_expCurves[id];
        EXPECT_EQ(row[0], id);
        EXPECT_GT(row[2], 0);
        for (int L = 3; L < kExpCurveWordCount; ++L) ASSERT_GT(row[L], row[L - 1]) << L;
    }
}

// Total experience for a level, written out by hand: level 2 costs 28, level 10 costs 7524 and
// the cap about a thousand million on the plain curve (100); slower curves scale it by their
// value in percent, rounded down.
TEST(ExpCurves, PinnedWordsOfTheCastsRows) {
    struct Pin {
        int unit, level, exp;
    };
    const Pin pins[] = {
        {kHeroUnitId, 1, 100},          // word 1 holds the curve value
        {kHeroUnitId, 2, 28},           {kHeroUnitId, 3, 90},           {kHeroUnitId, 5, 484},
        {kHeroUnitId, 10, 7524},        {kHeroUnitId, 100, 96159294},   {kHeroUnitId, 181, 1050087060},
        {kPartnerUnitId, 1, 104},       {kPartnerUnitId, 2, 29},        {kPartnerUnitId, 10, 7824},
        {kPartnerUnitId, 181, 1092090542},
        {11, 1, 108},                   {11, 181, 1134094024},
    };
    for (const Pin& p : pins) EXPECT_EQ(g_expCurves[p.unit][p.level], p.exp) << p.unit << " word " << p.level;
}

}  // namespace
