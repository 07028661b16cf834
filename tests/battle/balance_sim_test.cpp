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
    // The first chapter's bandits are met at the level the beaten adventurer names.
    auto bandits = std::find_if(cases.begin(), cases.end(), [](const BalanceCase& c) {
        return c.map == kMapB1 && c.kind == BalanceCase::kGuardian;
    });
    ASSERT_NE(bandits, cases.end());
    EXPECT_EQ(bandits->level, 5) << "the level the beaten adventurer names";
    EXPECT_EQ(bandits->stage, 0);
    // Each guardian of the story is one (the cage's guards are not), 星影の番人 among them.
    auto guardianOf = [&](int map) {
        return std::count_if(cases.begin(), cases.end(),
                             [map](const BalanceCase& c) { return c.map == map && c.guardian; });
    };
    for (const NamedLevel& n : kNamedLevels) EXPECT_EQ(guardianOf(n.nMap), 1) << "map " << n.nMap;
    EXPECT_EQ(guardianOf(kMapB2), 1) << "the centipede, not ピコ's guards";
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
// tools/balance_sim's): each floor's groups over a few fights, by the party the road brings onto
// the floor; every guardian of the story with the party the road brings to it, a fight it wins
// most of the time, and with that party's make-up at the mean level named before it, a fight it
// wins more often than not and that costs it (a loss now and then, or well under two thirds of its
// HP left), and a real fight three levels under; every reach boss, chaser and stranger of 虹の迷宮
// won more often than not at the level the guild's desk names, and a real fight three under. A guardian tuned too strong or too weak for the road falls
// out of the band. The battles here are fought by the automatic battle, which neither heals by
// medicine nor rests between fights, so a floor's group may cost it a fight in a few.
TEST(BalanceTable, GroupsAreWonAndGuardiansAreRealFights) {
    const int kGroupSeeds = 6, kGuardianSeeds = 12;
    const auto start = std::chrono::steady_clock::now();
    for (const BalanceCase& c : BalanceCases()) {
        const BalanceStage& stage = BalanceStages()[static_cast<size_t>(c.stage)];
        switch (c.kind) {
            case BalanceCase::kEncounter: {
                // The story's floors against the party the road brings onto them; 虹の迷宮's at
                // the level the desk names. A floor's deeper group only comes once the leader has
                // its level, and the party has grown with him by then.
                const BalanceOutcome o = RunBalanceCaseWithParty(c, PartyMeetingGroup(c), kGroupSeeds);
                EXPECT_GE(o.WinPercent(), 80) << Name(c) << (stage.arriving.empty() ? " at its level" : " with the road's party");
                break;
            }
            case BalanceCase::kGuardian: {
                if (!c.guardian) {
                    // A skirmish on the way (the cage's guards) only has to be won.
                    EXPECT_GE(RunBalanceCase(c, c.level, kGuardianSeeds).WinPercent(), 60) << Name(c);
                    break;
                }
                ASSERT_FALSE(stage.road.empty()) << Name(c) << ": the road's party is in the table";
                BalanceOutcome o = RunBalanceCaseOnRoad(c, kGuardianSeeds);
                EXPECT_GE(o.WinPercent(), 55) << Name(c) << " with the road's party";
                // The level named before it, as the party's mean: a party of the road's make-up at
                // that mean wins more often than not, and it costs it; three levels under, it is
                // a real fight. (The road's party trains up to the named level where it falls
                // short, so it may meet the guardian stronger than that.)
                const int named = NamedLevelOfCase(c);
                ASSERT_GT(named, 0) << Name(c) << ": someone names its level";
                const BalanceOutcome at = RunBalanceCaseAtMean(c, named, kGuardianSeeds);
                EXPECT_GE(at.WinPercent(), 50) << Name(c) << " at the named mean level " << named;
                EXPECT_TRUE(at.wins < at.fights || at.hpLeft < 60)
                    << Name(c) << " at the named mean level " << named << ": a walk-over, " << at.hpLeft << "% HP left";
                const BalanceOutcome under = RunBalanceCaseAtMean(c, named - 3, kGuardianSeeds);
                EXPECT_TRUE(under.wins < under.fights || under.hpLeft < 60)
                    << Name(c) << " three levels under the named one: " << under.WinPercent() << "% won, "
                    << under.hpLeft << "% HP left";
                break;
            }
            case BalanceCase::kReachBoss:
            case BalanceCase::kChaser:
            case BalanceCase::kStranger: {
                // Every member at the level the desk names for the reach wins more often than not.
                const int named = NamedLevelOfCase(c);
                ASSERT_EQ(c.level, named) << Name(c);
                BalanceOutcome o = RunBalanceCase(c, named, kGuardianSeeds);
                EXPECT_GE(o.WinPercent(), 50) << Name(c) << " at the desk's level " << named;
                if (c.kind == BalanceCase::kStranger) break;  // met by the strongest, long after
                BalanceOutcome under = RunBalanceCase(c, named - 3, kGuardianSeeds);
                EXPECT_TRUE(under.wins < under.fights || under.hpLeft < 60)
                    << Name(c) << " three levels under: " << under.WinPercent() << "% won, " << under.hpLeft << "% HP left";
                break;
            }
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
