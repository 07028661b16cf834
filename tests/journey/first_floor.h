// Shared start of the journeys that begin on the labyrinth's first floor.
#pragma once

#include <gtest/gtest.h>

#include "frame/frame_step.h"
#include "tests/harness/harness.h"
#include "tests/journey/first_floor_party.h"

namespace journey {

// A new game's hero and partner walking on the first floor from (column, row), with a sure
// hand for the sword.
inline void WalkOnTheFirstFloor(unsigned seed, int column = 3, int row = 2) {
    ASSERT_TRUE(harness::StartGame());
    harness::ResetToTitle(seed);
    g_nScreenActive[kScreenTitleMenu] = 0;
    EnterTheFirstFloor(column, row);
    ASSERT_TRUE(harness::RunUntil(Walking, 300));
}

}  // namespace journey
