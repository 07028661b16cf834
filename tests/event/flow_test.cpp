// Labels, jumps, condition tests and the one-command-per-call rule, in both modes.
#include "script_fixture.h"

namespace {

struct FlowCase {
    const char* name;
    int mode;
    // Refers to words owned by the static table, so rows have to be written there and not built in
    // a function.
    std::initializer_list<int> words;
    // Number of interpreter calls to make. Rows where the script should wait use several, since a
    // single call could not tell a command that waits from one that is merely slow to move.
    int calls;
    // Positions count words from 0. In the first row the test takes words 0 to 3 and its label is
    // word 6: true lands just past the label, on 7, and false steps over the test, to 4.
    int expectedPc;  // -1: the map-mode event has ended
};

// Floor state [3][1] has done = 7 and present = 1 in every case.
const FlowCase kFlowCases[] = {
    {"done test true jumps past its label", g_nRunModeMap,
     {kIfSavedDone, 3, 1, 7, kEnd, 0, kLabelIfSavedDone, kLeaveGenerated}, 1, 7},
    {"done test false steps four", g_nRunModeScene,
     {kIfSavedDone, 3, 1, 6, kEnd, 0, kLabelIfSavedDone, kLeaveGenerated}, 1, 4},
    {"done test compares any value", g_nRunModeScene,
     {kIfSavedDone, 3, 1, 7, kEnd, 0, kLabelIfSavedDone}, 1, 7},
    {"true test without its label waits", g_nRunModeMap, {kIfSavedDone, 3, 1, 7, kEnd, 0}, 5, 0},
    {"present test v 1 true", g_nRunModeMap,
     {kIfSavedPresent, 3, 1, 1, kEnd, 0, kLabelIfSavedPresent, kLeaveGenerated}, 1, 7},
    {"present test v 0 false", g_nRunModeScene,
     {kIfSavedPresent, 3, 1, 0, kEnd, 0, kLabelIfSavedPresent}, 1, 4},
    {"present test v 2 is never true", g_nRunModeScene,
     {kIfSavedPresent, 3, 1, 2, kEnd, 0, kLabelIfSavedPresent}, 1, 4},
    {"unknown condition kind is false", g_nRunModeScene,
     {kIfCondition, 5, 0, 0, 0, 0, kEnd, 0, kLabelIfCondition}, 1, 6},
    {"one command per call", g_nRunModeScene,
     {kLeaveGenerated, kEncountersOff, kLeaveGenerated, kEnd, 0}, 2, 2},
    {"sound prefix costs no call", g_nRunModeScene, {kSound, 4, kLeaveGenerated, kEnd, 0}, 1, 3},
    {"second sound prefix waits a call in a scene", g_nRunModeScene,
     {kSound, 4, kSound, 5, kLeaveGenerated, kEnd, 0}, 1, 2},
    {"second sound prefix is played on the next call", g_nRunModeScene,
     {kSound, 4, kSound, 5, kLeaveGenerated, kEnd, 0}, 2, 5},
    {"second sound prefix ends a talk", g_nRunModeMap, {kSound, 4, kSound, 5, kLeaveGenerated}, 1, -1},
    {"trailing zero ends a talk", g_nRunModeMap, {kLeaveGenerated}, 2, -1},
    {"trailing zero holds a scene", g_nRunModeScene, {kLeaveGenerated}, 5, 1},
    {"label word is not a command", g_nRunModeScene, {kLabelIfHasItem, kEnd, 0}, 3, 0},
    {"positive word ends a talk", g_nRunModeMap, {12, kEnd, 0}, 1, -1},
    {"dungeon-only command waits in a scene", g_nRunModeScene, {kRemoveObject, kEnd, 0}, 4, 0},
    {"scene-only background waits in the dungeon", g_nRunModeMap, {kBackground, 0, 1, kEnd, 0}, 4, 0},
    {"bonus facility with m other than 1 skips seven", g_nRunModeMap,
     {kBonusFacility, 4, 2, 0, 0, 0, 0, kEnd, 0}, 1, 7},
};

class FlowTest : public ScriptTest, public ::testing::WithParamInterface<FlowCase> {};

// Both outcomes are checked through the cursor: an ended talk has its own check, and otherwise the
// position must match with the talk still pending, which also covers the rows that wait.
TEST_P(FlowTest, MovesThePosition) {
    const FlowCase& c = GetParam();
    g_floorStates[3][1].nDone = 7;
    g_floorStates[3][1].nPresent = 1;
    Load(0, c.words);
    Run(c.mode, c.calls);
    if (c.expectedPc < 0) {
        ExpectMapEventEnded();
    } else {
        EXPECT_EQ(g_nEventPc, c.expectedPc);
        EXPECT_EQ(g_nTalkPending, 1);
    }
    // Waiting, ending and unknown words are ordinary flow, so they must not be counted as faults.
    EXPECT_EQ(g_nScriptFaultCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Script, FlowTest, ::testing::ValuesIn(kFlowCases),
                         [](const ::testing::TestParamInfo<FlowCase>& param) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the names must also stay unique after the replacement.
                             std::string name;
                             for (const char* p = param.param.name; *p; ++p)
                                 name += (*p == ' ' || *p == '-') ? '_' : *p;
                             return name;
                         });

TEST_F(ScriptTest, MissingLabelRetestsUntilTheTestTurnsFalse) {
    g_floorStates[3][1].nDone = 1;
    // The script has no kLabelIfSavedDone. While the test is true there is nowhere to jump, so the
    // position stays at 0 and the test runs again on the next call. Once nDone no longer equals 1,
    // the false path steps four words, to 4.
    Load(0, {kIfSavedDone, 3, 1, 1, kLeaveGenerated, kEnd, 0});
    Run(g_nRunModeMap, 3);
    EXPECT_EQ(g_nEventPc, 0);
    g_floorStates[3][1].nDone = 0;
    Run(g_nRunModeMap);
    EXPECT_EQ(g_nEventPc, 4);
}

TEST_F(ScriptTest, LabelSearchLooksOnlyForward) {
    g_floorStates[3][1].nDone = 7;
    // Labels stand at word 2, behind the test at word 3, and at word 9, ahead of it. Finding the
    // one ahead gives 10; finding the one behind would give 3.
    Load(0, {kEnd, 0, kLabelIfSavedDone, kIfSavedDone, 3, 1, 7, kEnd, 0, kLabelIfSavedDone, kEnd, 0});
    g_nEventPc = 3;
    Run(g_nRunModeScene);
    EXPECT_EQ(g_nEventPc, 10);
    g_objects[0].nScript[9] = 0;  // only the label behind the command is left
    g_nEventPc = 3;
    // Three calls make sure that the search does not wrap round to word 2 on a later try.
    Run(g_nRunModeScene, 3);
    EXPECT_EQ(g_nEventPc, 3);
}

// The floors of generated dungeon 0 as this edition ships them: each is passed by killing its
// fierce individuals, or by defeating its chaser where it has one.
TEST_F(ScriptTest, AllFloorsCompletedFollowsTheFloorBank) {
    const auto& bank = GeneratedFloorBank()[0];
    for (int f = 0; f < kGeneratedFloors; ++f) {
        // Table 7 holds kills and table 5 the defeated chasers. Filling both with exactly what the
        // bank asks for makes all floors complete, with nothing to spare.
        g_progressTables.tables[7][0][f] = bank[f].nFierceTotal > 0 ? bank[f].nFierceTotal : 0;
        g_progressTables.tables[5][0][f] = bank[f].nChaser >= 1 ? 1 : 0;
    }
    Load(0, {kIfCondition, kConditionAllFloors, 0, 0, 0, 0, kEnd, 0, kLabelIfCondition});
    Run(g_nRunModeScene);
    // The condition takes six words and its label is word 8, so true ends on 9.
    EXPECT_EQ(g_nEventPc, 9);
    // Spoils one floor at a time and restores it before the next, so a result of 0 can only come
    // from the floor named in the message. Where a floor has a chaser, that requirement is the one
    // tested; floors with neither requirement are passed over.
    for (int f = 0; f < kGeneratedFloors; ++f) {
        if (bank[f].nChaser >= 1) {
            g_progressTables.tables[5][0][f] = 0;
            EXPECT_EQ(AreAllFloorsCompleted(), 0) << "chaser of floor " << f << " not defeated";
            g_progressTables.tables[5][0][f] = 1;
        } else if (bank[f].nFierceTotal > 0) {
            g_progressTables.tables[7][0][f] -= 1;
            EXPECT_EQ(AreAllFloorsCompleted(), 0) << "fierce of floor " << f << " not all killed";
            g_progressTables.tables[7][0][f] += 1;
        }
    }
}

TEST_F(ScriptTest, StrangersCountOnlyWhereTheBankPlacesThem) {
    const auto& bank = GeneratedFloorBank()[0];
    bool placed[3] = {false, false, false};
    for (int f = 0; f < kGeneratedFloors; ++f) {
        g_progressTables.tables[6][0][f] = 1;  // every floor's stranger defeated
        int s = bank[f].nStranger;
        // The three strangers are 293, 294 and 295, so 294 marks placed[1]. The expected answer is
        // worked out from the bank, and is 1 only if all three turn up on some floor.
        if (s >= 293 && s <= 295) placed[s - 293] = true;
    }
    EXPECT_EQ(AreStrangersDefeated(), placed[0] && placed[1] && placed[2] ? 1 : 0);
    // With no stranger defeated the answer is 0 whatever the bank places, and the combined
    // condition must fail with it.
    for (int f = 0; f < kGeneratedFloors; ++f) g_progressTables.tables[6][0][f] = 0;
    EXPECT_EQ(AreStrangersDefeated(), 0);
    EXPECT_EQ(TestEventCondition(kConditionAllFloorsAndStrangers, 0, 0, 0, 0), 0);
}

TEST_F(ScriptTest, MessageStepTurnsTheSpeakerOnlyInTheDungeon) {
    struct Case { int mode, playerFacing, expectedFacing; };
    // The speaker turns to the opposite of the player's facing: 0 pairs with 2 and 4 with 6. In a
    // scene the facing stays at the 0 set below.
    for (Case c : {Case{g_nRunModeMap, 0, 2}, Case{g_nRunModeMap, 2, 0}, Case{g_nRunModeMap, 4, 6},
                   Case{g_nRunModeMap, 6, 4}, Case{g_nRunModeScene, 4, 0}}) {
        // The previous case opened the window, so it is closed again to make the check for 1 mean
        // something.
        g_nScreenActive[kScreenStoryWindow] = 0;
        g_objects[7].nFacing = 0;
        g_nPlayerFacing = c.playerFacing;
        Load(7, {kMessage, 12, 13, kMessageEnd, kEnd, 0});
        Run(c.mode);
        EXPECT_EQ(g_objects[7].nFacing, c.expectedFacing);
        EXPECT_EQ(g_nSavedFacing, 0);
        EXPECT_EQ(g_nScreenActive[kScreenStoryWindow], 1);
        EXPECT_EQ(g_nEventPc, 0) << "the story window moves the position";
    }
}

}  // namespace
