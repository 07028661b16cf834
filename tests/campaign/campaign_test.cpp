// The campaign played with the keys from a new game to ending A, as a plain player plays it (the
// campaign player, tests/campaign/campaign_player.h): every guardian falls at its first or second
// try at the level the road brings; the player grinds nowhere the game has not named a level, and
// no such grind takes more than about a quarter of an hour of the game's time.
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/campaign/campaign_player.h"
#include "tests/harness/harness.h"

namespace {

const int kGrindSecondsAtMost = 16 * 60;  // "about fifteen minutes" of the game's clock

TEST(Campaign, ANewGamePlayedWithTheKeysReachesEndingAWithEveryGuardianFair) {
    ASSERT_TRUE(harness::StartGame());
    const campaign::Report report = campaign::Play(campaign::Goal::kEndingA, 2037, false);
    std::fputs(campaign::FormatReport(report).c_str(), stdout);
    EXPECT_EQ(report.stoppedAt, "");
    EXPECT_TRUE(report.endingA);
    ASSERT_EQ(report.stretches.size(), 12u) << "ten chapters, the mansion and the last chapter";
    for (const campaign::Stretch& s : report.stretches) {
        SCOPED_TRACE(s.name);
        EXPECT_TRUE(s.won) << s.guardian;
        EXPECT_GE(s.tries, 1);
        EXPECT_LE(s.tries, 2) << s.guardian << " at level " << s.guardianLevel;
        if (s.grindBattles > 0) {
            EXPECT_GT(s.namedLevel, 0) << "a grind nobody in the game asked for";
        }
        EXPECT_LE(s.grindSeconds, kGrindSecondsAtMost);
    }
}

}  // namespace
