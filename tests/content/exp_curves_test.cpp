// The experience curves: each row names its unit and rises level by level.
#include <gtest/gtest.h>

#include <cstring>

#include "data/unit.h"
#include "tests/content/content_checks.h"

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

}  // namespace
