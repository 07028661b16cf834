// The balance table held to what a first-time player should feel: every floor's groups are
// won at the level the party arrives with; every guardian that stands up to the party is won
// most of the time at the level the floors give, and is a real fight three levels under it.
#include "battle/balance_sim.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "battle/battle_state.h"
#include "content/chapters.h"
#include "data/unit.h"
#include "platform/kit.h"

namespace {

std::string Name(const BalanceCase& c) { return KitCp932ToUtf8(c.label.c_str()) + ": " + KitCp932ToUtf8(c.foes.c_str()); }

TEST(BalanceTable, TheRowsComeFromTheContent) {
    std::vector<BalanceCase> cases = BalanceCases();
    auto count = [&](BalanceCase::Kind k) {
        return std::count_if(cases.begin(), cases.end(), [k](const BalanceCase& c) { return c.kind == k; });
    };
    // Every story map with monsters has its groups, every chapter its guardian, every reach its boss.
    EXPECT_GE(count(BalanceCase::kEncounter), 30);
    EXPECT_GE(count(BalanceCase::kGuardian), 12);
    EXPECT_EQ(count(BalanceCase::kReachBoss), 6);
    for (int boss : {kUnitCentipede, kUnitOldTree, kUnitColossus, kUnitBoneDragon, kUnitGrudgeGhost, kUnitAbyssDemon,
                     kUnitShadowChaser, kUnitAbyssChaser, kUnitDemonGeneral, kUnitSealedKing}) {
        bool found = std::any_of(cases.begin(), cases.end(), [boss](const BalanceCase& c) {
            return c.kind == BalanceCase::kGuardian && std::find(c.enemies.begin(), c.enemies.end(), boss) != c.enemies.end();
        });
        EXPECT_TRUE(found) << "guardian " << boss;
    }
    // The first chapter's bandits are met at the level the first chapter ends with.
    auto bandits = std::find_if(cases.begin(), cases.end(), [](const BalanceCase& c) {
        return c.map == kMapB1 && c.kind == BalanceCase::kGuardian;
    });
    ASSERT_NE(bandits, cases.end());
    EXPECT_EQ(bandits->level, 4);
    EXPECT_EQ(bandits->stage, 0);
}

TEST(BalanceTable, FightsAreSeededAndLeaveTheBattleClean) {
    std::vector<BalanceCase> cases = BalanceCases();
    const BalanceCase& c = cases.front();
    BalanceOutcome a = RunBalanceCase(c, c.level, 6, 7), b = RunBalanceCase(c, c.level, 6, 7);
    EXPECT_EQ(a.wins, b.wins);
    EXPECT_DOUBLE_EQ(a.turns, b.turns);
    EXPECT_DOUBLE_EQ(a.hpLeft, b.hpLeft);
    EXPECT_EQ(a.fights, 6);
    EXPECT_GT(a.turns, 0);
    EXPECT_EQ(g_nAutoBattle, 0);
    EXPECT_EQ(g_roster[0].nPresent, 0);
}

// A seeded sample of the balance table (the whole of it, forty fights a row, is
// tools/balance_sim's): every guardian and reach boss at the level the floors give and three
// levels under it, and each floor's groups over a few fights. A guardian tuned too strong wins
// most of its fights at that level; one tuned too weak is still beaten easily three levels under.
TEST(BalanceTable, GroupsAreWonAndGuardiansAreRealFights) {
    const int kGroupSeeds = 3, kGuardianSeeds = 12;
    const auto start = std::chrono::steady_clock::now();
    for (const BalanceCase& c : BalanceCases()) {
        switch (c.kind) {
            case BalanceCase::kEncounter: {
                BalanceOutcome o = RunBalanceCase(c, c.level, kGroupSeeds);
                EXPECT_GE(o.WinPercent(), 85) << Name(c) << " at level " << c.level;
                break;
            }
            case BalanceCase::kGuardian:
            case BalanceCase::kReachBoss: {
                BalanceOutcome o = RunBalanceCase(c, c.level, kGuardianSeeds);
                EXPECT_GE(o.WinPercent(), 60) << Name(c) << " at level " << c.level;
                // A guardian the party has outgrown (or a scripted skirmish) only has to be won.
                if (c.strongest < c.level - 2) break;
                BalanceOutcome under = RunBalanceCase(c, c.level - 3, kGuardianSeeds);
                EXPECT_TRUE(under.wins < under.fights || under.hpLeft < 60)
                    << Name(c) << " three levels under: " << under.WinPercent() << "% won, " << under.hpLeft << "% HP left";
                break;
            }
            default:
                break;  // the chasers are hunters to flee; the strangers wait for the strongest
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("the balance sample took %.1f s\n", seconds);
}

// A member of an auto battle hurt by poison at its turn start goes on acting by itself.
TEST(BalanceTable, APoisonedMemberOfAnAutoBattleStillActsByItself) {
    std::vector<BalanceCase> cases = BalanceCases();
    // The centipede poisons; a party that could not act on after it would never win.
    auto centipede = std::find_if(cases.begin(), cases.end(), [](const BalanceCase& c) {
        return std::find(c.enemies.begin(), c.enemies.end(), kUnitCentipede) != c.enemies.end();
    });
    ASSERT_NE(centipede, cases.end());
    BalanceOutcome o = RunBalanceCase(*centipede, 12, 6);
    EXPECT_EQ(o.wins, 6);
    EXPECT_LT(o.turns, 40);
}

}  // namespace
