// The first chapter's bandits (野盗の用心棒 and two まよいの野盗) against the hero and リゼル
// fighting on their own with plain attacks (a player does better, with herbs): at the level the
// beaten adventurer names they win most fights, but not every one; a party fresh from the town
// never does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "battle/balance_sim.h"
#include "content/chapters.h"

namespace {

TEST(FirstChapterBalance, TheBanditsAreWinnableButNotTrivial) {
    std::vector<BalanceCase> cases = BalanceCases();
    auto bandits = std::find_if(cases.begin(), cases.end(), [](const BalanceCase& c) {
        return c.map == kMapB1 && std::count(c.enemies.begin(), c.enemies.end(), kUnitBandit) == 2 &&
               std::count(c.enemies.begin(), c.enemies.end(), kUnitBanditGuard) == 1;
    });
    ASSERT_NE(bandits, cases.end());
    const int fights = 20;
    const int named = 5;  // the level the beaten adventurer and リゼル name
    ASSERT_EQ(NamedLevelOf(kMapB1), named);
    const int fresh = RunBalanceCase(*bandits, 1, fights, 100).wins;
    const int arrived = RunBalanceCase(*bandits, named, fights, 100).wins;
    const int strong = RunBalanceCase(*bandits, named + 3, fights, 100).wins;
    std::printf("the bandits beaten by plain attacks: level 1 %d, level %d %d, level %d %d of %d\n", fresh, named,
                arrived, named + 3, strong, fights);
    EXPECT_EQ(fresh, 0) << "fresh from the town";
    EXPECT_GE(arrived, fights / 2) << "at the named level, even without herbs or commands";
    EXPECT_LT(arrived, fights) << "not every fight";
    EXPECT_EQ(strong, fights) << "a party that has grown";
}

}  // namespace
