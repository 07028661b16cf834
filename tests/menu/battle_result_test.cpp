// The battle result: the purse and the EXP count up (decide skips, stopping at each level's
// threshold), levels are gained with their stat gains and growth rolls, dead members earn
// nothing, and the screen leaves for the dungeon, the event scene or the mission clear.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>

#include "battle/battle_end.h"
#include "battle/battle_state.h"
#include "content/floors.h"
#include "data/inventory.h"
#include "data/general_block.h"
#include "data/stats.h"
#include "data/unit.h"
#include "dungeon/encounters.h"
#include "dungeon/map_model.h"
#include "event/event_record.h"
#include "event/event_scene.h"
#include "event/script.h"
#include "event/story_window.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "frame/sound_ids.h"
#include "menu/battle_result.h"
#include "platform/kit.h"
#include "tests/harness/harness.h"

namespace {

// The tests call the screen's update directly and share its state through globals, so SetUp must
// put back what a test relies on: the two-member party, map 2 and the active flag.
class BattleResultTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness::StartGame());
        harness::ResetToTitle(5);
        // The result should be the only screen running when a test goes through the real frame
        // loop, as the golden frame test does.
        g_nScreenActive[kScreenTitleMenu] = 0;
        // Slot 0 holds unit 32, which is why the tests ask GetLevelExp for unit 32 when they work
        // out the hero's thresholds.
        Member(0, 32);
        Member(1, 35);
        g_nMapId = 2;
        g_nBattleMusic = -1;
        g_nScreenActive[kScreenBattleResult] = 1;
        KitTraceEnable(1);
        KitTraceClear();
    }
    void TearDown() override { KitTraceEnable(0); }

    // The definition is copied in first because the steps after it write into the same record. The
    // reference returned is to the live roster slot, not a copy.
    static UnitRecord& Member(int slot, int unitId) {
        CopyUnitDefinition(&g_roster[slot], unitId);
        g_roster[slot].nPresent = 1;
        ApplyWeaponBonus(&g_roster[slot]);
        ApplyExpCurve(&g_roster[slot]);
        return g_roster[slot];
    }
    // What the battle leaves for the result: the party's battle copies and the winnings.
    static void Won(int gold, int exp, int points) {
        // The copies are taken at the moment of the call. Roster changes meant to reach the battle
        // copies go before Won, and a difference between the two is made by writing g_combatants
        // after it.
        for (int s = 0; s < kPartySize; ++s) g_combatants[s] = g_roster[s];
        g_nWonGold = gold;
        g_nWonExp = exp;
        g_nWonSkillPoints = points;
    }
    // One frame of the screen, with the fade-in taken as done.
    static void Frame(bool decide = false) {
        // The press is put straight into the button table and cleared after the update, so it
        // lasts exactly one frame.
        g_nButtonPressed[kButtonDecide] = decide ? 1 : 0;
        UpdateBattleResult();
        ClearButtonPresses();
        g_nFadeInRequest = 0;
    }
    // Frames (pressing decide on each when asked) until the state is reached.
    static bool RunTo(int state, bool decide, int maxFrames = 20000) {
        // The state is tested before each frame, so a state already reached costs no frame and
        // gets no press. The frame limit turns a screen that is stuck into a false result instead
        // of an endless loop.
        for (int i = 0; i < maxFrames; ++i) {
            if (g_nResultState == state) return true;
            Frame(decide);
        }
        return g_nResultState == state;
    }
    // Reading also clears the trace, so each call reports only the ticks since the trace was last
    // cleared.
    static int Tallies() {
        int n = harness::SoundsPlayed(kSeTally);
        KitTraceClear();
        return n;
    }
};

TEST_F(BattleResultTest, ThePurseCountsUpOneByOneAndDecideFillsIt) {
    g_generalBlock.nGold = 100;
    g_generalBlock.nSkillPoints = 10;
    Won(50, 0, 5);
    Frame();
    EXPECT_EQ(g_nResultState, kResultFirstPause);
    EXPECT_EQ(g_nFadeInRequest, 0);
    // This press only ends the pause. Counting starts on the next frame, which is why the gold is
    // then 101 and not 102.
    Frame(true);
    ASSERT_EQ(g_nResultState, kResultPurse);
    Frame();
    EXPECT_EQ(g_generalBlock.nGold, 101);
    EXPECT_EQ(g_generalBlock.nSkillPoints, 11);
    // Gold and skill points both moved in that frame, yet they share a single tick.
    EXPECT_EQ(Tallies(), 1);
    // From 101 and 11 one press adds the remaining 49 gold and 4 points, and the state moves on in
    // the same frame.
    Frame(true);
    EXPECT_EQ(g_generalBlock.nGold, 150);
    EXPECT_EQ(g_generalBlock.nSkillPoints, 15);
    EXPECT_EQ(g_nResultState, kResultExp);
}

TEST_F(BattleResultTest, TheFirstPauseEndsByItselfAfter360Frames) {
    Won(0, 0, 0);
    // The entry step has a frame of its own, which is not among the 360 counted below.
    Frame();
    int frames = 0;
    while (g_nResultState == kResultFirstPause && frames < 1000) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 360);
}

struct LevelCase {
    const char* name;
    int levels;     // thresholds the won EXP crosses
    // The cases use only 0 and 100, so the growth roll has a fixed outcome and the expected stats
    // are exact.
    int growth;     // every stat's growth chance
    // 1 when the roll cannot succeed, 2 when it must: the plain gain and the same amount again
    // from growth.
    int gainTimes;  // each level adds the gain this many times
};

class LevelUpTest : public BattleResultTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelUpTest, EachThresholdIsAnotherLevelWithItsGains) {
    const LevelCase& c = GetParam();
    UnitRecord& hero = g_roster[0];
    for (int k = 0; k < kStatCount; ++k) {
        // A different gain for each stat makes a mix-up between two stats show as a wrong number.
        hero.nGain[k] = k + 1;
        hero.nGrowth[k] = c.growth;
    }
    // A copy by value, because hero refers to the live record that the level-ups change.
    const UnitRecord before = hero;
    // GetLevelExp gives the total EXP at which a level begins. With two levels to gain, the hero
    // wins the threshold of level 3 plus 3.
    const int won = GetLevelExp(32, 1 + c.levels) + 3;  // a little past the last threshold
    Won(0, won, 0);
    ASSERT_TRUE(RunTo(kResultExp, true));
    // Each press stops at the next threshold, so every level's full bar is seen.
    std::vector<int> stops;
    while (g_nResultState == kResultExp) {
        Frame(true);
        stops.push_back(hero.nExp);
    }
    // For two levels the first press stops at the threshold of level 2 and the second at that of
    // level 3, leaving the last 3 EXP for after that.
    for (int l = 0; l < c.levels; ++l) EXPECT_EQ(stops[static_cast<size_t>(l)], GetLevelExp(32, 2 + l)) << l;
    EXPECT_EQ(hero.nExp, won);
    // The count keeps its own level for the bars, while the record's level waits for the level-up
    // state.
    EXPECT_EQ(g_resultCountedLevel[0], 1 + c.levels);
    EXPECT_EQ(hero.nLevel, 1) << "levels are gained one at a time on the level-up screen";
    // No decide is pressed here: the level-ups must go by on their own within 50 frames.
    ASSERT_TRUE(RunTo(kResultItemFind, false, 50));
    EXPECT_EQ(hero.nLevel, 1 + c.levels);
    EXPECT_EQ(hero.nNextExp, GetLevelExp(32, 2 + c.levels));
    EXPECT_EQ(hero.nLevelExp, GetLevelExp(32, 1 + c.levels));
    for (int k = 0; k < kStatCount; ++k) {
        // With two levels and sure growth, the stat at k = 2 rises by 2 * 2 * 3 = 12.
        EXPECT_EQ(hero.nBase[k], before.nBase[k] + c.levels * c.gainTimes * (k + 1)) << k;
        // The gains shown are replaced at each level and not summed, so the same stat reads 6
        // here, not 12.
        EXPECT_EQ(g_levelUpGains[0][k], c.gainTimes * (k + 1)) << "the last level's gains " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Thresholds, LevelUpTest,
                         ::testing::Values(LevelCase{"one level", 1, 0, 1}, LevelCase{"two levels", 2, 0, 1},
                                           LevelCase{"two levels with sure growth", 2, 100, 2}),
                         harness::CaseName());

TEST_F(BattleResultTest, NoExpWonCountsNothingAndPlaysNoTick) {
    Won(0, 0, 0);
    ASSERT_TRUE(RunTo(kResultExp, true));
    // Called only to throw away ticks recorded on the way here, so that the check below covers the
    // EXP step alone.
    Tallies();
    Frame();
    EXPECT_EQ(g_nResultState, kResultLevelUps);
    EXPECT_EQ(Tallies(), 0);
}

TEST_F(BattleResultTest, ADeadMemberEarnsNothingAndAMemberAtTheTopLevelOnlyCounts) {
    g_roster[1].nAilment[kAilmentDeath] = 1;
    const int partnerExp = g_roster[1].nExp;
    g_roster[0].nLevel = kMaxLevel;
    // The record is shaped by hand as a member standing exactly on the last threshold, so the 500
    // EXP won lies wholly beyond it and must not raise the level.
    g_roster[0].nExp = g_roster[0].nNextExp = GetLevelExp(32, kMaxLevel);
    g_roster[0].nLevelExp = GetLevelExp(32, kMaxLevel - 1);
    Won(0, 500, 0);
    ASSERT_TRUE(RunTo(kResultItemFind, true));
    EXPECT_EQ(g_roster[1].nExp, partnerExp);
    EXPECT_EQ(g_roster[1].nLevel, 1);
    EXPECT_EQ(g_roster[0].nExp, GetLevelExp(32, kMaxLevel) + 500);
    EXPECT_EQ(g_roster[0].nLevel, kMaxLevel);
}

TEST_F(BattleResultTest, AnAutoBattleNeitherCountsNorKeeps) {
    g_generalBlock.nGold = 7;
    g_roster[0].nHp = 20;
    Won(100, 100, 100);
    // Set after Won, so the battle copy has 1 HP against the roster's 20 and a write-back would be
    // noticed.
    g_combatants[0].nHp = 1;
    g_nResultAutoBattle = 1;
    Frame();
    Frame(true);
    // The press goes directly to the leaving state, without passing through the purse, EXP or
    // level-up states.
    EXPECT_EQ(g_nResultState, kResultLeave);
    Frame(true);
    EXPECT_EQ(g_generalBlock.nGold, 7);
    EXPECT_EQ(g_roster[0].nHp, 20) << "the party is not written back";
    // All three winnings were 100, and leaving clears them even though they were not paid out.
    EXPECT_EQ(g_nWonGold + g_nWonExp + g_nWonSkillPoints, 0);
}

struct LeaveCase {
    const char* name;
    // This alone separates the destinations in the cases: an event marker without it still leads
    // to the dungeon.
    int sceneResume;
    int eventMarker;
    int destination;
};

class LeaveTest : public BattleResultTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveTest, TheResultLeavesForTheRightScreenAndRecordsTheBattle) {
    const LeaveCase& c = GetParam();
    g_nSceneResume = c.sceneResume;
    g_nEventBattleMarker = c.eventMarker;
    g_nFierceInBattle = 1;
    g_nFloor = 0;
    Won(0, 0, 0);
    ASSERT_TRUE(RunTo(kResultItemFind, true));
    ASSERT_TRUE(RunTo(kResultLeave, false, 3)) << "no item outside boss and chaser battles";
    EXPECT_EQ(g_nScreenActive[kScreenStoryWindow], 0);
    Frame(true);
    // The state goes back to its start so that the next battle's result begins with the entry
    // step.
    EXPECT_EQ(g_nResultState, kResultStart);
    EXPECT_EQ(g_nScreenActive[kScreenBattleResult], 0);
    EXPECT_EQ(g_nNextScreen, c.destination);
    EXPECT_EQ(g_nFadeOutRequest, 1);
    // The table is indexed by map and floor: map 2 comes from SetUp, floor 0 from this test.
    EXPECT_EQ(g_progressTables.tables[kProgressFierce][2][0], 1u);
    EXPECT_EQ(g_nFierceInBattle, 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, LeaveTest,
                         ::testing::Values(LeaveCase{"random battle", 0, 0, kScreenDungeon},
                                           LeaveCase{"map event battle", 0, 1, kScreenDungeon},
                                           LeaveCase{"scene battle", 1, 1, kScreenEventScene}),
                         harness::CaseName());

TEST_F(BattleResultTest, TheWrittenBackPartyKeepsItsWounds) {
    g_roster[0].nHp = 30;
    Won(0, 0, 0);
    g_combatants[0].nHp = 12;
    // A single frame is enough, because the entry step writes the party back before anything is
    // counted.
    Frame();
    EXPECT_EQ(g_roster[0].nHp, 12);
}

}  // namespace

namespace {

// The screen as the player sees it while the EXP counts: the purse, two members with their
// levels, bars and what remains to their next level.
TEST_F(BattleResultTest, TheCountingScreenMatchesTheGoldenFrame) {
    harness::Pictures pictures;
    g_generalBlock.nGold = 1250;
    g_generalBlock.nSkillPoints = 37;
    g_roster[0].nExp = 20;
    g_roster[1].nExp = 7;
    Won(40, 30, 6);
    Frame();
    ASSERT_EQ(g_nResultState, kResultFirstPause);
    g_nResultState = kResultLeave;  // the last pause: nothing moves until decide
    g_nResultFrame = 0;
    g_nScreenActive[kScreenBattleResult] = 1;
    g_nFadeInRequest = 0;
    // Full brightness with no fade request keeps the picture from being taken partway through a
    // fade.
    g_nBrightness = 255;
    harness::RunFrame();
    // Still 1250 and not 1290, since the 40 gold won is never counted in the pinned state.
    EXPECT_TRUE(harness::Drew(u8"Gold:        1250"));
    EXPECT_TRUE(harness::Drew(u8"LV:  1"));
    harness::SaveShot("battle_result");
    EXPECT_TRUE(harness::MatchesGolden("battle_result.png"));
}

}  // namespace

namespace {

TEST_F(BattleResultTest, AFixedPartyLeavesTheRosterAsItWasAndEarnsNoExp) {
    g_partyBackup[0] = g_roster[0];
    g_partyBackup[1] = g_roster[1];
    Won(5, 500, 0);
    // In an ordinary battle the copy would be written over the roster. Here slot 0 must still be
    // unit 32 afterwards, with none of the 500 EXP.
    CopyUnitDefinition(&g_combatants[0], 34);  // the fixed party's own member
    g_nFixedPartyInBattle = 1;
    const int exp = g_roster[0].nExp;
    ASSERT_TRUE(RunTo(kResultItemFind, true));
    EXPECT_EQ(g_roster[0].nId, 32);
    EXPECT_EQ(g_roster[0].nExp, exp);
    g_nFixedPartyInBattle = 0;
}

TEST_F(BattleResultTest, APurseNearTheTopStopsAtIt) {
    // Only 3 of the 100 gold fit. Adding the whole sum would overflow the int, so the fill has to
    // stop at INT_MAX.
    g_generalBlock.nGold = INT_MAX - 3;
    Won(100, 0, 0);
    ASSERT_TRUE(RunTo(kResultExp, true));
    EXPECT_EQ(g_generalBlock.nGold, INT_MAX);
}

TEST_F(BattleResultTest, ALevelChangedElsewhereDoesNotStopTheLevelUps) {
    g_roster[1].nAilment[kAilmentDeath] = 1;  // the partner earns nothing, so has no level-up of its own
    Won(0, GetLevelExp(32, 2) + 1, 0);
    ASSERT_TRUE(RunTo(kResultLevelUps, true));
    // The partner's level now differs from the one on show without any EXP behind it. The screen
    // must take over the new value and not wait for a level-up that never comes, hence the short
    // limit of 10 frames.
    g_roster[1].nLevel = 5;  // changed while the result waited
    ASSERT_TRUE(RunTo(kResultItemFind, false, 10));
    EXPECT_EQ(g_roster[0].nLevel, 2);
    EXPECT_EQ(g_resultShownLevel[1], 5);
}

}  // namespace

namespace {

struct FindCase {
    const char* name;
    int floor;
    int floorBoss;
    int chaser;
    int destination;
};

class ItemFindTest : public BattleResultTest, public ::testing::WithParamInterface<FindCase> {};

// The first shifting dungeon's floors: a boss's floor and a chaser's.
TEST_P(ItemFindTest, TheBossOrTheChaserLeavesItsItemWithAMessage) {
    const FindCase& c = GetParam();
    g_nMapId = 0;
    g_nFloor = c.floor;
    g_nFloorBossBattle = c.floorBoss;
    g_nChaserInBattle = c.chaser;
    const FloorRecord& bank = GeneratedFloorBank()[0][c.floor];
    const int item = c.floorBoss ? bank.nFloorBossDrop : bank.nChaserDrop;
    // Without a real item in the floor record, the checks below would say nothing about finding
    // one.
    ASSERT_GT(item, 0);
    const int held = CountItem(item);
    Won(0, 0, 0);
    // A value other than 0 proves that the message starts its script from the beginning.
    g_nEventPc = 40;  // wherever a script left it
    ASSERT_TRUE(RunTo(kResultItemFind, true));
    Frame();
    Frame();
    EXPECT_EQ(CountItem(item), held + 1);
    EXPECT_EQ(g_nScreenActive[kScreenStoryWindow], 1);
    EXPECT_EQ(g_nEventPc, 0);
    EXPECT_EQ(g_objects[0].nScript[1], kItemFoundMessage);
    EXPECT_EQ(harness::ToUtf8(g_itemNameText), harness::ToUtf8(g_itemTable[item].szName));
    // Frame runs only the result's update, so the story window has to be closed by hand for the
    // result to go on.
    g_nScreenActive[kScreenStoryWindow] = 0;  // the message read and closed
    Frame(true);
    EXPECT_EQ(g_nResultState, kResultLeave);
    EXPECT_EQ(g_objects[0].nScript[1], 0) << "the message's words leave the scratch slot";
    Frame(true);
    EXPECT_EQ(g_nNextScreen, c.destination);
    // Both tables are checked in each case, so a win recorded under the wrong kind fails too.
    EXPECT_EQ(g_progressTables.tables[kProgressFloorBoss][0][c.floor], c.floorBoss ? 1u : 0u);
    EXPECT_EQ(g_progressTables.tables[kProgressChaser][0][c.floor], c.chaser ? 1u : 0u);
    EXPECT_EQ(g_nFloorBossBattle + g_nChaserInBattle, 0);
}

INSTANTIATE_TEST_SUITE_P(Finds, ItemFindTest,
                         ::testing::Values(FindCase{"floor boss", 9, 1, 0, kScreenMissionClear},
                                           FindCase{"chaser", 5, 0, 1, kScreenDungeon}),
                         harness::CaseName());

TEST_F(BattleResultTest, AnItemThePackCannotTakeIsLostWithoutAMessage) {
    g_nMapId = 0;
    g_nFloor = 9;
    g_nFloorBossBattle = 1;
    const int item = GeneratedFloorBank()[0][9].nFloorBossDrop;
    // AddItem returns false once the pack takes no more, which ends the loop with the pack full
    // for this item.
    while (AddItem(item)) {
    }
    const int held = CountItem(item);
    Won(0, 0, 0);
    ASSERT_TRUE(RunTo(kResultItemFind, true));
    // Three frames without a press are enough, as there is no message to wait for.
    ASSERT_TRUE(RunTo(kResultLeave, false, 3));
    EXPECT_EQ(CountItem(item), held);
    EXPECT_EQ(g_nScreenActive[kScreenStoryWindow], 0);
    // The test stops before the leaving step, which is what clears this flag, so it is cleared
    // here.
    g_nFloorBossBattle = 0;
}

}  // namespace
