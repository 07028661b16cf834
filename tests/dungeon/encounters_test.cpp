// Encounters: the random roll at its step thresholds, the chaser gauge over the steps, the
// fierce and stranger rolls, the placing of chasers and floor bosses, and the floor's records.
#include <gtest/gtest.h>

#include <cstdlib>

#include "battle/battle_records.h"
#include "battle/battle_state.h"
#include "content/floors.h"
#include "data/new_game.h"
#include "data/stats.h"
#include "data/unit.h"
#include "dungeon/dungeon.h"
#include "dungeon/encounters.h"
#include "dungeon/map_model.h"
#include "frame/frame_step.h"
#include "tests/harness/harness.h"

namespace {

// Checks the encounter rules by setting their globals directly and calling them, without walking
// the party. Rolls are made predictable through the C library's generator: a test seeds it, reads
// the first number, seeds it again and lets the rule draw that same number. The fixture prepares a
// floor with no special enemies, and each test switches on what it needs. Floor holds the floor's
// settings, Table the progress that outlasts a battle, and the InBattle counters what is under way
// until it is recorded or dropped.
const int kSlot = 41;  // a spare map slot for a made-up floor

class EncounterTest : public ::testing::Test {
protected:
    // The value -1 means that the floor has no chaser, no stranger and no count of fierce
    // individuals. Combatants are refilled from the templates and from definition 0, so changes
    // made to them by one test do not reach the next.
    void SetUp() override {
        InitNewGame();
        ResetScreenState();
        g_nMapId = kSlot;
        g_nFloor = 0;
        FloorRecord& f = g_floorRecords[kSlot];
        f.nChaser = -1;
        f.nStranger = -1;
        f.nFierceTotal = -1;
        for (int s = 0; s < kCombatantCount; ++s) {
            g_battleStatus[s] = g_battleStatusTemplates[s];
            CopyUnitDefinition(&g_combatants[s], 0);
        }
    }
    static FloorRecord& Floor() { return g_floorRecords[kSlot]; }
    // Returns a reference, so tests can both set and read progress. The last index is floor 0 and
    // matches g_nFloor from SetUp; a test that changes the map or floor cannot use it for the new
    // place.
    static uint32_t& Table(int t) { return g_progressTables.tables[t][kSlot][0]; }

    // The value rand() % 100 gives first after srand(seed).
    static int FirstRoll(unsigned seed) {
        // Leaves the generator one number further on, so callers seed again before calling the
        // rule under test.
        std::srand(seed);
        return std::rand() % 100;
    }
    // A seed whose first roll is below 6 (or not).
    static unsigned SeedWhere(bool low) {
        // Seeds are searched for instead of written down, because rand() gives different numbers
        // on different C libraries. The loop has no upper limit and ends at the first match.
        for (unsigned s = 1;; ++s)
            if ((FirstRoll(s) < kEncounterChance) == low) return s;
    }
};

struct RollCase {
    const char* name;
    int steps;
    int careful;
    bool lowRoll;
    int battle;
};

class EncounterRollTest : public EncounterTest, public ::testing::WithParamInterface<RollCase> {};

// The number that follows the first is noted beforehand. If the next draw after RollEncounter
// equals it, exactly one number was used, even when too few steps make a battle impossible.
TEST_P(EncounterRollTest, ABattleComesOnceTheStepsAreReachedAndTheRollIsLow) {
    const RollCase& c = GetParam();
    const unsigned seed = SeedWhere(c.lowRoll);
    std::srand(seed);
    std::rand();
    const int second = std::rand();
    g_nStepsSinceBattle = c.steps;
    g_nCarefulWalk = c.careful;
    std::srand(seed);
    EXPECT_EQ(RollEncounter(), c.battle);
    EXPECT_EQ(std::rand(), second) << "the roll always draws one number";
    EXPECT_EQ(g_nCarefulWalk, 0) << "a careful step counts once";
}

// The values sit on both sides of each threshold: 59 and 60 for ordinary walking, 199 and 200 for
// a careful step. At the threshold a high roll still gives no battle.
INSTANTIATE_TEST_SUITE_P(
    Steps, EncounterRollTest,
    ::testing::Values(RollCase{"59 steps", 59, 0, true, 0}, RollCase{"60 steps", 60, 0, true, 1},
                      RollCase{"60 steps high roll", 60, 0, false, 0}, RollCase{"500 steps", 500, 0, true, 1},
                      RollCase{"careful 60 steps", 60, 1, true, 0}, RollCase{"careful 199 steps", 199, 1, true, 0},
                      RollCase{"careful 200 steps", 200, 1, true, 1},
                      RollCase{"careful 200 steps high roll", 200, 1, false, 0}),
    harness::CaseName());

// The gauge stands at 1 through step 15 and then gains one a step: steps 16 to 414 add 399, which
// makes 400 and brings the chaser.
TEST_F(EncounterTest, TheChaserComesOnThe414thStepAfterTheLastBattle) {
    Floor().nChaser = 100;
    ResetChaserGauge();
    FeedChaserGauge(21, 1);
    EXPECT_EQ(g_nChaserGauge, 1) << "every floor entry starts the gauge at 1";
    int dueAt = -1;
    for (int step = 1; step <= 500 && dueAt < 0; ++step) {
        FeedChaserGauge(step, 1);
        if (step == 15) {
            EXPECT_EQ(g_nChaserGauge, 1) << "the first fifteen steps feed nothing";
        }
        if (IsChaserDue()) dueAt = step;
    }
    EXPECT_EQ(dueAt, 414);
    EXPECT_EQ(g_nChaserGaugeBar, kChaserGaugeBarLength);
    // Battle turns fill it past the top; then it stops growing.
    AddChaserGauge(8);
    EXPECT_EQ(g_nChaserGauge, 400);
    // 200 is half of the full 400, so this checks the bar partway and not just at its end.
    ResetChaserGauge();
    AddChaserGauge(200);
    EXPECT_EQ(g_nChaserGaugeBar, 48);
}

// The gauge is full from the start, so each refusal comes from another condition: no chaser on the
// floor, one already being fought, or one recorded as defeated.
TEST_F(EncounterTest, AChaserDefeatedOrAbsentNeverComes) {
    g_nChaserGauge = 400;
    EXPECT_FALSE(IsChaserDue()) << "a floor without a chaser";
    Floor().nChaser = 100;
    EXPECT_TRUE(IsChaserDue());
    g_nChaserInBattle = 1;
    EXPECT_FALSE(CanMeetChaser()) << "not while it is fought";
    g_nChaserInBattle = 0;
    Table(kProgressChaser) = 1;
    EXPECT_FALSE(CanMeetChaser()) << "not once defeated";
}

// Starting the battle empties the gauge and the step count together, so neither the chaser nor a
// random battle is due straight afterwards. State 1 lets the return fade in without entering the
// floor again.
TEST_F(EncounterTest, ADueChaserStartsBeforeTheRandomRoll) {
    Floor().nChaser = 100;
    g_nScreenActive[kScreenDungeon] = 1;
    g_nChaserGauge = 400;
    g_nStepsSinceBattle = 300;
    ASSERT_TRUE(IsChaserDue());
    StartChaserBattle();
    EXPECT_EQ(g_nChaserInBattle, 1);
    EXPECT_EQ(g_nChaserGauge, 0);
    EXPECT_EQ(g_nChaserGaugeBar, 0);
    EXPECT_EQ(g_nStepsSinceBattle, 0);
    EXPECT_EQ(g_nDungeonState, 1);
    EXPECT_EQ(g_nScreenActive[kScreenDungeon], 0);
    EXPECT_EQ(g_nEncounterTransition, 1);
    EXPECT_EQ(g_nNextScreen, kScreenBattle);
}

// The remaining number is the total less those killed and those already made in this battle: 30 -
// 8 - 0 = 22. A total of -1 stays negative and counts as none.
struct FierceCase {
    const char* name;
    int total;
    int killed;
    int inBattle;
    int remaining;
};

class FierceRollTest : public EncounterTest, public ::testing::WithParamInterface<FierceCase> {};

TEST_P(FierceRollTest, TheChanceGrowsWithTheFierceLeft) {
    const FierceCase& c = GetParam();
    Floor().nFierceTotal = c.total;
    Table(kProgressFierce) = static_cast<uint32_t>(c.killed);
    g_nFierceInBattle = c.inBattle;
    ASSERT_EQ(CountRemainingFierce(), c.remaining);
    for (unsigned seed = 1; seed <= 40; ++seed) {
        const int r = FirstRoll(seed);
        std::srand(seed);
        // With two left the roll must exceed 59, which 40 of the 100 values do. With 22 left the
        // bound is 65 - 66 = -1, so every roll succeeds.
        const int expected = c.remaining > 0 && r > 65 - 3 * c.remaining;
        EXPECT_EQ(RollFierce(), expected) << "roll " << r;
        if (c.remaining <= 0) {
            // The first number after seeding is still waiting, so RollFierce returned before
            // drawing.
            EXPECT_EQ(std::rand() % 100, r) << "no number is drawn when none remain";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fierce, FierceRollTest,
                         ::testing::Values(FierceCase{"two left", 2, 0, 0, 2}, FierceCase{"one made in this battle", 2, 0, 1, 1},
                                           FierceCase{"all killed", 2, 2, 0, 0}, FierceCase{"fixed map", -1, 0, 0, -1},
                                           FierceCase{"twenty two left", 30, 8, 0, 22}),
                         harness::CaseName());

TEST_F(EncounterTest, AFierceIndividualHasFourTimesTheHpAndDoubledRewards) {
    CopyUnitDefinition(&g_combatants[5], 100);
    UnitRecord& u = g_combatants[5];
    // Read before the call, because MakeFierceEnemy changes the record in place.
    const int hp = GetMaxHp(&u), exp = u.nExp, gold = u.nGoldReward, points = u.nSpReward, level = u.nLevel;
    MakeFierceEnemy(5);
    EXPECT_EQ(g_battleStatus[5].nFierce, 1);
    EXPECT_EQ(u.nBase[kStatHp], 4 * hp);
    EXPECT_EQ(u.nHp, 4 * hp);
    EXPECT_EQ(u.nExp, 2 * exp);
    // The level is added before the doubling: 10 gold at level 3 would become 26, not 23.
    EXPECT_EQ(u.nGoldReward, 2 * (gold + level));
    EXPECT_EQ(u.nSpReward, 2 * points);
    EXPECT_EQ(g_nFierceInBattle, 1);
}

struct StrangerCase {
    const char* name;
    int stranger;
    int fierceLeft;
    int defeated;
    int alreadyHere;
    bool rolls;
};

class StrangerRollTest : public EncounterTest, public ::testing::WithParamInterface<StrangerCase> {};

// Only a roll of 99 passes r > 98, one value in a hundred, so many seeds are needed to see a
// success. Each other case changes one condition and must refuse even that roll.
TEST_P(StrangerRollTest, OnlyOnAFloorClearedOfFierceIndividuals) {
    const StrangerCase& c = GetParam();
    Floor().nStranger = c.stranger;
    Floor().nFierceTotal = c.fierceLeft;
    Table(kProgressStranger) = static_cast<uint32_t>(c.defeated);
    g_nStrangerInBattle = c.alreadyHere;
    int met = 0;
    for (unsigned seed = 1; seed <= 3000; ++seed) {
        const int r = FirstRoll(seed);
        std::srand(seed);
        const int got = RollStranger();
        EXPECT_EQ(got, c.rolls && r > 98) << seed;
        met += got;
    }
    // Guards against a run in which no seed gave 99, when the comparison above would have shown
    // nothing about success.
    if (c.rolls) {
        EXPECT_GT(met, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Stranger, StrangerRollTest,
                         ::testing::Values(StrangerCase{"may come", 150, 0, 0, 0, true},
                                           StrangerCase{"fierce still roam", 150, 1, 0, 0, false},
                                           StrangerCase{"no stranger", -1, 0, 0, 0, false},
                                           StrangerCase{"defeated", 150, 0, 1, 0, false},
                                           StrangerCase{"already here", 150, 0, 0, 1, false}),
                         harness::CaseName());

// PlaceChaserEnemy is called for both slots, and the cell height decides which call takes effect:
// 64 fills slot 5, 96 fills slot 12, and the other slot must stay empty.
TEST_F(EncounterTest, ATallChaserStandsInSlotFiveAnyOtherInSlotTwelve) {
    for (int height : {64, 96}) {
        Floor().nChaser = 150;
        const int saved = g_unitDefinitions[150].nCellHeight;
        g_unitDefinitions[150].nCellHeight = height;
        for (int s = kFirstEnemySlot; s < kCombatantCount; ++s) g_combatants[s].nPresent = 0;
        PlaceChaserEnemy(5);
        PlaceChaserEnemy(12);
        // The definitions are shared by all tests, so the height is put back before the checks.
        g_unitDefinitions[150].nCellHeight = saved;
        const int slot = height == 64 ? 5 : 12, other = height == 64 ? 12 : 5;
        EXPECT_EQ(g_combatants[slot].nPresent, 1) << height;
        EXPECT_EQ(g_combatants[slot].nId, 150);
        EXPECT_EQ(g_battleStatus[slot].nStunMax, kChaserStunMax);
        EXPECT_EQ(g_combatants[other].nPresent, 0) << height;
    }
}

// Fierce kills add to the earlier total, 1 + 2 = 3, while the stranger and the chaser are marked
// with 1. Recording also clears the counters, which is why a second call adds nothing.
TEST_F(EncounterTest, TheWonBattleIsRecordedAndTheCountersEmptied) {
    Table(kProgressFierce) = 1;
    g_nFierceInBattle = 2;
    g_nStrangerInBattle = 1;
    g_nChaserInBattle = 1;
    RecordFierceKills();
    RecordStrangerDefeat();
    RecordChaserDefeat();
    EXPECT_EQ(Table(kProgressFierce), 3u);
    EXPECT_EQ(Table(kProgressStranger), 1u);
    EXPECT_EQ(Table(kProgressChaser), 1u);
    EXPECT_EQ(g_nFierceInBattle + g_nStrangerInBattle + g_nChaserInBattle, 0);
    // Nothing in the battle: nothing recorded.
    RecordFierceKills();
    EXPECT_EQ(Table(kProgressFierce), 3u);
}

// Unlike recording a win, the reset clears the battle's counters without writing progress, so the
// chaser can be met again.
TEST_F(EncounterTest, AWipeForgetsTheFloorsSpecialEnemiesInFlight) {
    Floor().nChaser = 100;
    g_nChaserInBattle = 1;
    g_nChaserGauge = 400;
    g_nFierceInBattle = 1;
    g_nStrangerInBattle = 1;
    g_nFloorBossBattle = 1;
    ResetFloorSpecialState();
    EXPECT_EQ(g_nChaserGauge, 0);
    EXPECT_EQ(g_nChaserInBattle + g_nFierceInBattle + g_nStrangerInBattle + g_nFloorBossBattle, 0);
    EXPECT_EQ(Table(kProgressChaser), 0u) << "the chaser stays undefeated";
}

// The generated floors of the first dungeon: a floor with a boss sends the party into its battle
// from the mission clear, once.
TEST_F(EncounterTest, AFloorBossIsFoughtOnceFromTheMissionClear) {
    // Map 0 takes the place of the made-up slot, and the floor records now come from
    // GeneratedFloorBank.
    g_nMapId = 0;
    for (int floor = 0; floor < kGeneratedFloors; ++floor) {
        g_nFloor = floor;
        const int boss = GeneratedFloorBank()[0][floor].nFloorBoss;
        if (boss == -1) {
            EXPECT_FALSE(IsFloorBossPending()) << floor;
            // Floors without a boss are only checked for not being pending; the search goes on to
            // the first one that has a boss.
            continue;
        }
        ASSERT_TRUE(IsFloorBossPending()) << floor;
        g_nScreenActive[kScreenMissionClear] = 1;
        StartFloorBossBattle();
        // The boss takes slot 5 or 12 by the same height rule as a chaser. g_eventEnemyIds counts
        // from the first enemy slot, and -1 leaves a place empty.
        const int slot = g_unitDefinitions[boss].nCellHeight == 64 ? 5 : 12;
        for (int s = kFirstEnemySlot; s < kCombatantCount; ++s)
            EXPECT_EQ(g_eventEnemyIds[s - kFirstEnemySlot], s == slot ? boss : -1) << s;
        EXPECT_EQ(g_nBattleKind, 1);
        EXPECT_EQ(g_nFloorBossBattle, 1);
        EXPECT_EQ(g_nScreenActive[kScreenMissionClear], 0);
        EXPECT_EQ(g_nNextScreen, kScreenBattle);
        RecordFloorBossDefeat();
        EXPECT_FALSE(IsFloorBossPending());
        EXPECT_EQ(g_nFloorBossBattle, 0);
        // One boss is enough, so later floors are not looked at; reaching the end of the loop
        // means that none was found.
        return;
    }
    FAIL() << "the first dungeon has a floor boss";
}

}  // namespace
