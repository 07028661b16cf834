// The campaign played with the keys from a new game to ending A: every guardian falls at its
// first or second try, and the player grinds nowhere the game has not named a level.
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/campaign/campaign_player.h"
#include "tests/harness/harness.h"

namespace {

TEST(Campaign, ANewGamePlayedWithTheKeysReachesEndingA) {
    ASSERT_TRUE(harness::StartGame());
    const campaign::Report report = campaign::Play(campaign::Goal::kEndingA, 2037, false);
    std::fputs(campaign::FormatReport(report).c_str(), stdout);
    EXPECT_EQ(report.stoppedAt, "");
    EXPECT_TRUE(report.endingA);
}

}  // namespace
