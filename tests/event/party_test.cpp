// Scripts that test the roster and the inventory and change the progress block.
#include "script_fixture.h"

#include "data/inventory.h"
#include "data/unit.h"

namespace {

class PartyScriptTest : public ScriptTest {
protected:
    // GoogleTest calls the most derived SetUp alone, so the base one must be called here. The
    // inventory and the roster are globals that outlive a test, hence the clearing.
    void SetUp() override {
        ScriptTest::SetUp();
        ResetInventory();
        for (UnitRecord& unit : g_roster) {
            unit.nId = 0;
            unit.nPresent = 0;
        }
    }
};

// Seven calls run seven commands. The roster test is true and goes to word 13, skipping facility
// 11 and its end. Facility 12 is set, item 4 is missing so the next word runs, item 3 is held so
// its label is taken, and end 10 opens the hub.
TEST_F(PartyScriptTest, RosterAndItemDecideWhichFacilitiesOpen) {
    // A member who left (present 0) still counts as in the roster.
    g_roster[3].nId = 35;
    ASSERT_EQ(AddItem(3), 1);
    Load(0, {kIfCondition, kConditionRosterHas, 35, 0, 0, 0,
             kProgressWord, kProgressFacility, 11, 1, kEnd, 1,
             kLabelIfCondition, kProgressWord, kProgressFacility, 12, 1,
             kIfHasItem, 4, kProgressWord, kProgressWordsB, 0, 5,
             kIfHasItem, 3, kEnd, 2,
             kLabelIfHasItem, kProgressWord, kProgressWordsA, 3, 6, kEnd, 10});
    Run(g_nRunModeScene, 7);
    EXPECT_EQ(g_generalBlock.nFacilityFlags[11], 0);
    EXPECT_EQ(g_generalBlock.nFacilityFlags[12], 1);
    EXPECT_EQ(g_generalBlock.nScriptWordsB[0], 5) << "item 4 is not held";
    EXPECT_EQ(g_generalBlock.nScriptWordsA[3], 6) << "item 3 is held";
    EXPECT_EQ(g_nNextScreen, kScreenScenarioHub);
    EXPECT_EQ(g_nScreenActive[kScreenEventScene], 0);
    EXPECT_EQ(g_nScriptFaultCount, 0);
}

TEST_F(PartyScriptTest, RosterTestIsFalseForAnAbsentUnit) {
    g_roster[0].nId = 32;
    EXPECT_EQ(RosterHasUnit(32), 1);
    EXPECT_EQ(RosterHasUnit(35), 0);
    EXPECT_EQ(TestEventCondition(kConditionRosterHas, 35, 0, 0, 0), 0);
}

// The row pair 179 and 180 pins the first limit: 179 stays at word 0, 180 goes to word 13. The
// positions 13, 22 and 32 lie behind the five loaded words, so they come from the command and not
// from the script. The story window opens in all five rows.
TEST_F(PartyScriptTest, StepCountDialogueChoosesItsMessage) {
    struct Case { int steps; bool fastWalkItem; int pc, fastWalk; };
    for (Case c : {Case{0, false, 0, 0}, Case{179, false, 0, 0}, Case{180, false, 13, 0},
                   Case{200, false, 22, 1}, Case{500, true, 32, 0}}) {
        SCOPED_TRACE(c.steps);
        ResetInventory();
        if (c.fastWalkItem) {
            ASSERT_EQ(AddItem(kItemFastWalking), 1);
        }
        g_generalBlock.nStepCounter = c.steps;
        g_nFastWalk = 0;
        g_nScreenActive[kScreenStoryWindow] = 0;
        Load(6, {kStepCountTalk, 100, kMessageEnd, kEnd, 0});
        Run(g_nRunModeMap);
        EXPECT_EQ(g_nEventPc, c.pc);
        EXPECT_EQ(g_nFastWalk, c.fastWalk);
        EXPECT_EQ(g_nScreenActive[kScreenStoryWindow], 1);
    }
}

}  // namespace
