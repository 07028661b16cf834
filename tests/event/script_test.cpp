// The script interpreter in both modes: labels, jumps and condition tests, the world-state
// commands, the commands that leave for another screen, the roster and item tests, and the
// operands outside their tables.
#include "script_fixture.h"

#include <cstring>
#include <vector>

#include "data/inventory.h"
#include "data/unit.h"
#include "dungeon/floor_select.h"
#include "dungeon/map_model.h"
#include "event/staging.h"
#include "frame/input.h"
#include "tests/harness/harness.h"

namespace {

// ---- Labels, jumps, condition tests and the one-command-per-call rule ----------------------

struct FlowCase {
    // Shown by the trace when a row fails and meant to be read with its mode, since the same words
    // can wait in a scene and end a talk in the dungeon.
    const char* name;
    int mode;
    // An initializer_list does not own its words. The copies that ValuesIn makes still point at
    // the arrays behind kFlowCases, which live as long as the program because the table has static
    // storage; rows built in a function would leave them dangling.
    std::initializer_list<int> words;
    int calls;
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

// The fixture supplies the state and the interface the row. GoogleTest builds a new object and
// runs SetUp for every row, so no row sees the position or the fault count of the one before.
class FlowTest : public ScriptTest, public ::testing::WithParamInterface<FlowCase> {};

// A true test goes to the word behind its label: label at 6, position 7. A false one steps over
// its own four words to 4. A sound prefix shares the call with the next command, so two sound
// words and one command end at 3.
TEST_P(FlowTest, MovesThePosition) {
    const FlowCase& c = GetParam();
    // The value 7 rather than 1 separates an equality test from a plain non-zero test: the row
    // that asks for 6 must come out false although the field is set.
    g_floorStates[3][1].nDone = 7;
    g_floorStates[3][1].nPresent = 1;
    Load(0, c.words);
    Run(c.mode, c.calls);
    if (c.expectedPc < 0) {
        ExpectMapEventEnded();
    } else {
        EXPECT_EQ(g_nEventPc, c.expectedPc);
        // Position 0 alone would not tell a waiting command from an ended talk, as both leave it
        // at 0. The talk flag decides: still 1 means waiting.
        EXPECT_EQ(g_nTalkPending, 1);
    }
    // Waiting, an unknown word and a trailing zero are ordinary results and count no fault. The
    // count is kept for operands outside their tables and for cursors or commands off the page.
    EXPECT_EQ(g_nScriptFaultCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Script, FlowTest, ::testing::ValuesIn(kFlowCases),
                         harness::CaseName());

// A true test without a label neither jumps nor falls through; it stands at 0 and is tested again
// on the next call. Once the floor state changes from 1 to 0 the test is false, and the script
// steps over its four words to 4.
TEST_F(ScriptTest, MissingLabelRetestsUntilTheTestTurnsFalse) {
    g_floorStates[3][1].nDone = 1;
    Load(0, {kIfSavedDone, 3, 1, 1, kLeaveGenerated, kEnd, 0});
    Run(g_nRunModeMap, 3);
    EXPECT_EQ(g_nEventPc, 0);
    g_floorStates[3][1].nDone = 0;
    Run(g_nRunModeMap);
    EXPECT_EQ(g_nEventPc, 4);
}

// One label stands at word 2, before the test at 3, and one at word 9, behind it. The first run
// must pick the later one and land on 10. With word 9 blanked, three more calls stay at 3, so the
// search does not wrap round to word 2.
TEST_F(ScriptTest, LabelSearchLooksOnlyForward) {
    g_floorStates[3][1].nDone = 7;
    Load(0, {kEnd, 0, kLabelIfSavedDone, kIfSavedDone, 3, 1, 7, kEnd, 0, kLabelIfSavedDone, kEnd, 0});
    g_nEventPc = 3;
    Run(g_nRunModeScene);
    EXPECT_EQ(g_nEventPc, 10);
    g_objects[0].nScript[9] = 0;  // only the label behind the command is left
    g_nEventPc = 3;
    Run(g_nRunModeScene, 3);
    EXPECT_EQ(g_nEventPc, 3);
}

// The floors of generated dungeon 0 as this edition ships them: each is passed by killing its
// fierce individuals, or by defeating its chaser where it has one.
TEST_F(ScriptTest, AllFloorsCompletedFollowsTheFloorBank) {
    // The expected progress is taken from the bank itself, so the test follows the shipped floors
    // without numbers of its own. Table 7 holds the kills of fierce individuals and table 5 the
    // defeated chasers, both indexed by dungeon and floor.
    const auto& bank = GeneratedFloorBank()[0];
    for (int f = 0; f < kGeneratedFloors; ++f) {
        g_progressTables.tables[7][0][f] = bank[f].nFierceTotal > 0 ? bank[f].nFierceTotal : 0;
        g_progressTables.tables[5][0][f] = bank[f].nChaser >= 1 ? 1 : 0;
    }
    Load(0, {kIfCondition, kConditionAllFloors, 0, 0, 0, 0, kEnd, 0, kLabelIfCondition});
    Run(g_nRunModeScene);
    // The condition takes six words, so a false answer would give 6; 9 is the word behind the
    // label at 8.
    EXPECT_EQ(g_nEventPc, 9);
    // One floor at a time is made incomplete and then put back, so each 0 can be blamed on that
    // floor alone. A floor with a chaser is checked by its chaser only, and a floor with neither
    // is passed over because it has nothing to undo.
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

// Setting the defeated flag on all floors must not be enough: the answer is 1 only if the bank
// also places all three numbers 293, 294 and 295 somewhere. Subtracting 293 turns them into places
// 0 to 2, for example 294 into 1.
TEST_F(ScriptTest, StrangersCountOnlyWhereTheBankPlacesThem) {
    const auto& bank = GeneratedFloorBank()[0];
    bool placed[3] = {false, false, false};
    for (int f = 0; f < kGeneratedFloors; ++f) {
        g_progressTables.tables[6][0][f] = 1;  // every floor's stranger defeated
        int s = bank[f].nStranger;
        if (s >= 293 && s <= 295) placed[s - 293] = true;
    }
    EXPECT_EQ(AreStrangersDefeated(), placed[0] && placed[1] && placed[2] ? 1 : 0);
    for (int f = 0; f < kGeneratedFloors; ++f) g_progressTables.tables[6][0][f] = 0;
    EXPECT_EQ(AreStrangersDefeated(), 0);
    EXPECT_EQ(TestEventCondition(kConditionAllFloorsAndStrangers, 0, 0, 0, 0), 0);
}

// The object whose slot runs the script is the one that turns. Facings pair up as 0 with 2 and 4
// with 6, so the speaker looks back at the player. In a scene the facing stays 0 whatever the
// player's is.
TEST_F(ScriptTest, MessageStepTurnsTheSpeakerOnlyInTheDungeon) {
    struct Case { int mode, playerFacing, expectedFacing; };
    for (Case c : {Case{g_nRunModeMap, 0, 2}, Case{g_nRunModeMap, 2, 0}, Case{g_nRunModeMap, 4, 6},
                   Case{g_nRunModeMap, 6, 4}, Case{g_nRunModeScene, 4, 0}}) {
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

// A command may end on the page's last word (74), never past it: the commands of each family
// placed to end there run, and one word later they fault and leave the position alone.
TEST_F(ScriptTest, ACommandMayEndOnThePagesLastWordButNotPastIt) {
    struct Case {
        const char* name;
        std::initializer_list<int> words;
        // A lambda without captures converts to this plain function pointer, so the check can read
        // globals only. It answers whether the command had its effect, which is then compared with
        // whether it fitted on the page.
        bool (*ran)();
    };
    const Case cases[] = {
        {"message step", {kMessage, 12}, [] { return g_nScreenActive[kScreenStoryWindow] == 1; }},
        {"state change", {kSetState, 3, 1, 0, 1, kStateDone}, [] { return g_floorStates[3][1].nDone == 1; }},
        {"take item", {kTakeItem, 1}, [] { return CountItem(1) == 0; }},
        {"wait", {kWait, 1000}, [] { return g_nWaitCounter == 0; }},
    };
    for (const Case& c : cases) {
        const int length = static_cast<int>(c.words.size());
        // The first end is word 74, the second 75. The six-word state change thus starts at 69 and
        // runs, then starts at 70 and faults; the two-word wait starts at 73, then at 74.
        for (int end : {kScriptPageWords - 1, kScriptPageWords}) {
            SCOPED_TRACE(testing::Message() << c.name << " ending on word " << end);
            // All placements share one test, so GoogleTest would set up just once. Calling SetUp
            // by hand clears the fault count and the tables, and it must come before the lines
            // that prepare the item, the wait counter and the skip flag.
            SetUp();
            ResetInventory();
            ASSERT_EQ(AddItem(1), 1);
            // A value other than 0 is needed: the wait that runs brings it to 0, while the one
            // that faults has to leave it at 5.
            g_nWaitCounter = 5;
            g_nSkipHeld = 1;  // the wait ends at once
            std::memset(g_objects[0].nScript, 0, sizeof g_objects[0].nScript);
            int at = end - length + 1;
            for (int w : c.words) g_objects[0].nScript[at++] = w;
            g_nEventPc = end - length + 1;
            Run(g_nRunModeScene);
            // The flag is a global and is dropped right after the run, so that a held skip does
            // not reach a later case.
            g_nSkipHeld = 0;
            const bool fits = end < kScriptPageWords;
            EXPECT_EQ(g_nScriptFaultCount, fits ? 0 : 1);
            // Both directions are checked at once: a command that fits must have its effect, and
            // one that runs past the page must have none.
            EXPECT_EQ(c.ran(), fits);
            if (!fits) {
                EXPECT_EQ(g_nEventPc, end - length + 1);
            }
        }
    }
}

// ---- World state: floor states, live objects, scene events, the progress block, the roamer --

struct StateCase {
    // The inputs follow in the order of the command's operands; the same five numbers are loaded
    // behind the state word.
    const char* name;
    int map, object, word, value, kind;
    // These are full expected values, not changes, so a row also shows that the other three fields
    // were left alone.
    int floorDone, floorPresent, floorWalk, floorWord;  // floor state [map][object] afterwards
    bool liveChanges;                                    // map 3 is the current map
};

// Before each case: floor state and live copy have done 0, present 1, walkOnto 0, word 5 = 0.
const StateCase kStateCases[] = {
    {"done", 3, 2, 0, 9, 1, 9, 1, 0, 0, true},
    {"hide", 3, 2, 0, 0, 2, 0, 0, 0, 0, true},
    {"walk onto", 3, 2, 0, 1, 4, 0, 1, 1, 0, true},
    {"script word", 3, 2, 5, -999, 5, 0, 1, 0, -999, true},
    {"other map changes only the floor state", 4, 2, 0, 9, 1, 9, 1, 0, 0, false},
};

TEST_F(ScriptTest, SetStateChangesFloorStateAndLiveCopy) {
    for (const StateCase& c : kStateCases) {
        SCOPED_TRACE(c.name);
        // Object n of the current map lives in slot 50 + n, so object 2 is found in floor state
        // [map][2] and in slot 52. Both start equal, which makes a change to just one of them
        // visible.
        for (EventRecord* r : {&g_floorStates[c.map][c.object], &g_objects[50 + c.object]}) {
            r->nDone = 0;
            r->nPresent = 1;
            r->nWalkOnto = 0;
            r->nScript[5] = 0;
        }
        Load(0, {kSetState, c.map, c.object, c.word, c.value, c.kind, kEnd, 0});
        Run(g_nRunModeMap);
        EXPECT_EQ(g_nEventPc, 6);
        const EventRecord& saved = g_floorStates[c.map][c.object];
        EXPECT_EQ(saved.nDone, c.floorDone);
        EXPECT_EQ(saved.nPresent, c.floorPresent);
        EXPECT_EQ(saved.nWalkOnto, c.floorWalk);
        EXPECT_EQ(saved.nScript[5], c.floorWord);
        const EventRecord& live = g_objects[50 + c.object];
        if (c.liveChanges) {
            EXPECT_EQ(live.nDone, saved.nDone);
            EXPECT_EQ(live.nPresent, saved.nPresent);
            EXPECT_EQ(live.nWalkOnto, saved.nWalkOnto);
        } else {
            // Slot 52 belongs to map 3. The row for map 4 sets done to 9 in the floor state of map
            // 4, and the live object with the same number must keep 0.
            EXPECT_EQ(live.nDone, 0);
        }
    }
}

// Object 4 of the current map has two records, the floor state and slot 54. Showing has to write
// both, or the object would differ between the live map and its saved state.
TEST_F(ScriptTest, ShowAfterHideRestoresPresence) {
    g_floorStates[3][4].nPresent = 0;
    Load(0, {kSetState, 3, 4, 0, 0, kStateShow, kEnd, 0});
    Run(g_nRunModeScene);
    EXPECT_EQ(g_floorStates[3][4].nPresent, 1);
    EXPECT_EQ(g_objects[54].nPresent, 1);
}

// The sign of the value decides: -1 hides, 1 shows, 0 does nothing. Pixel position (80, 112)
// divided by 16 gives column 5 and row 7, and the occupancy table is indexed row first.
TEST_F(ScriptTest, LiveObjectKindHidesAndShowsGroupOne) {
    EventRecord& object = g_objects[9];
    object.nX = 5 * 16;
    object.nY = 7 * 16;
    object.nPresent = 1;
    g_occupancy[7][5] = 9;
    EXPECT_TRUE(SetEventState(1, 3, 9, 0, 0, 0, kStateLiveObject));
    EXPECT_EQ(object.nPresent, 1) << "value 0 changes nothing";
    EXPECT_TRUE(SetEventState(1, 3, 9, 0, 0, -1, kStateLiveObject));
    EXPECT_EQ(object.nPresent, 0);
    EXPECT_EQ(g_occupancy[7][5], 9u) << "hiding leaves the occupancy cell";
    // The cell is emptied by hand because hiding left the 9 in it. Only then does a 9 found
    // afterwards prove that showing wrote the slot number.
    g_occupancy[7][5] = 0;
    EXPECT_TRUE(SetEventState(1, 3, 9, 0, 0, 1, kStateLiveObject));
    EXPECT_EQ(object.nPresent, 1);
    EXPECT_EQ(g_occupancy[7][5], 9u);
    EXPECT_TRUE(SetEventState(1, 4, 9, 0, 0, -1, kStateLiveObject));
    EXPECT_EQ(object.nPresent, 1) << "another map is not touched";
}

// The switch is 1 from the fixture. With it at 0 the call still returns true, so the command is
// accepted and counts no fault, but the word keeps 444 instead of taking 555.
TEST_F(ScriptTest, SceneWordChangesOnlyWhileSceneEventsAreOn) {
    Load(0, {kSetState, 2, 7, 3, 444, kStateSceneWord, kEnd, 0});
    Run(g_nRunModeScene);
    EXPECT_EQ(g_sceneEvents[2][7].nScript[3], 444);
    g_generalBlock.nSceneEventsEnabled = 0;
    EXPECT_TRUE(SetEventState(0, 2, 7, 3, 0, 555, kStateSceneWord));
    EXPECT_EQ(g_sceneEvents[2][7].nScript[3], 444);
}

// Five commands of four words bring the position to 20. Indexes 199 and 9 are accepted while the
// fault table below rejects 200 and 10. The script flag turns 77 into 1, and the unknown kind 5 is
// stepped over without a fault.
TEST_F(ScriptTest, ProgressWordsGoToTheirArrays) {
    Load(0, {kProgressWord, kProgressFacility, 199, 1, kProgressWord, kProgressWordsB, 9, 31,
             kProgressWord, kProgressWordsA, 0, 32, kProgressWord, kProgressScriptFlag, 0, 77,
             kProgressWord, 5, 0, 1, kEnd, 0});
    Run(g_nRunModeMap, 5);
    EXPECT_EQ(g_nEventPc, 20);
    EXPECT_EQ(g_generalBlock.nFacilityFlags[199], 1);
    EXPECT_EQ(g_generalBlock.nScriptWordsB[9], 31);
    EXPECT_EQ(g_generalBlock.nScriptWordsA[0], 32);
    EXPECT_EQ(g_generalBlock.nScriptFlag, 1);
    EXPECT_EQ(g_nScriptFaultCount, 0);
}

// The step offset counts: pixel column 80 / 16 = 5, plus 1, gives cell [4][6], and that one must
// be emptied. Slot 52 leads back to floor state 52 - 50 = 2, which becomes absent and open to
// walking because the terrain there is floor.
TEST_F(ScriptTest, RemoveObjectClearsItsCellAndSavesTheFloorUnderIt) {
    g_terrain[3][4][6] = 140;  // a floor tile
    EventRecord& object = g_objects[52];
    object.nX = 5 * 16;
    object.nY = 4 * 16;
    object.nStepDx = 1;  // half-way into the next cell
    object.nPresent = 1;
    g_floorStates[3][2].nPresent = 1;
    g_occupancy[4][6] = 52;
    Load(52, {kRemoveObject, kEnd, 0});
    Run(g_nRunModeMap);
    EXPECT_EQ(g_nEventPc, 1);
    EXPECT_EQ(object.nPresent, 0);
    EXPECT_EQ(g_occupancy[4][6], 0u);
    EXPECT_EQ(g_floorStates[3][2].nPresent, 0);
    EXPECT_EQ(g_floorStates[3][2].nWalkOnto, 1);
}

// An offset of 1 is accepted in the test before, yet 2 is a fault here although 5 + 2 = 7 looks
// like an ordinary column. The last value is written as a subtraction because 2147483648 does not
// fit an int literal.
TEST_F(ScriptTest, RemoveObjectWithAStrayStepOffsetIsAFault) {
    // The offset is added to the column before the column is checked: it must not overflow.
    for (int stray : {2, -2, 2147483647, -2147483647 - 1}) {
        SCOPED_TRACE(stray);
        EventRecord& object = g_objects[52];
        object.nX = 5 * 16;
        object.nY = 4 * 16;
        object.nStepDx = stray;
        object.nPresent = 1;
        g_occupancy[4][5] = 52;
        // The round before ended the talk and counted a fault. Both are set back so that each
        // offset is judged alone and a count of 1 means exactly one fault.
        g_nScriptFaultCount = 0;
        g_nTalkPending = 1;
        Load(52, {kRemoveObject, kEnd, 0});
        Run(g_nRunModeMap);
        ExpectMapEventEnded();
        EXPECT_EQ(g_nScriptFaultCount, 1);
        EXPECT_EQ(object.nPresent, 1);
        EXPECT_EQ(g_occupancy[4][5], 52u);
    }
}

// The order matters: the gold box is recorded under floor 12 before the third command sets the
// floor to 0 and the dungeon to -1. Lengths of 1, 1, 1 and 7 words add up to position 10. The
// bonus facility is noted because its second operand is 1.
TEST_F(ScriptTest, SmallWorldCommands) {
    g_nMapId = 7;
    g_nFloor = 12;
    g_nGeneratedDungeon = 7;
    Load(0, {kGoldBoxTaken, kEncountersOff, kLeaveGenerated, kBonusFacility, 42, 1, 0, 0, 0, 0, kEnd, 0});
    Run(g_nRunModeScene, 4);
    EXPECT_EQ(g_progressTables.tables[1][7][12], 1u);
    EXPECT_EQ(g_nEncountersOn, 0);
    EXPECT_EQ(g_nFloor, 0);
    EXPECT_EQ(g_nGeneratedDungeon, -1);
    EXPECT_EQ(g_nPendingBonusFacility, 42);
    EXPECT_EQ(g_nEventPc, 10);
}

// Each run of the roamer word moves the three roamers (object 0, 1, 2 of maps 32 to 37): each
// stands on one map, never two on the same map, every one somewhere new, and the walk comes
// round again after six runs.
TEST_F(ScriptTest, RoamersMoveToNewMapsEachRunAndComeRoundAfterSix) {
    std::vector<std::vector<int>> seen;  // the map of each roamer, per run
    for (int run = 0; run < 7; ++run) {
        SCOPED_TRACE(run);
        Load(5, {kMoveRoamer, 0});
        Run(g_nRunModeMap);
        EXPECT_EQ(g_nEventSlot, 0);
        EXPECT_EQ(g_nEventPc, 0);
        // The value -1 means not found yet. It lets the scan notice a roamer on a second map and
        // the loop below notice one on no map.
        std::vector<int> at(3, -1);
        for (int map = 32; map <= 37; ++map)
            for (int object = 0; object < 3; ++object) {
                if (g_floorStates[map][object].nPresent != 1) continue;
                EXPECT_EQ(at[object], -1) << "roamer " << object << " on two maps";
                at[object] = map;
            }
        for (int object = 0; object < 3; ++object) {
            EXPECT_NE(at[object], -1) << "roamer " << object << " on no map";
            // Comparing with lower numbers only covers each pair once: 1 with 0, then 2 with 0 and
            // 2 with 1.
            for (int other = 0; other < object; ++other) EXPECT_NE(at[object], at[other]);
            if (!seen.empty()) {
                EXPECT_NE(at[object], seen.back()[object]) << "roamer " << object << " stayed";
            }
        }
        seen.push_back(at);
    }
    // Runs 1 to 5 must differ from run 0, otherwise a shorter cycle, for example of three, would
    // also pass the check on run 6.
    for (int run = 1; run < 6; ++run) EXPECT_NE(seen[run], seen[0]) << run;
    EXPECT_EQ(seen[6], seen[0]);
    // Seven runs are one full round of six and one more, so the counter stands at 1 rather than 7.
    EXPECT_EQ(g_nRoamerRotation, 1);
}

// ---- Leaving for another screen, and the return-screen rules ------------------------------

TEST_F(ScriptTest, EndInASceneChoosesTheReturnScreen) {
    struct Case { int k, next, hubMode; };
    for (Case c : {Case{1, kScreenScenarioHub, 1}, Case{2, kScreenScenarioHub, 2},
                   Case{10, kScreenScenarioHub, 77}, Case{0, kScreenTownSelect, 77},
                   Case{5, kScreenTownSelect, 77}}) {
        SCOPED_TRACE(c.k);
        g_nHubEntryMode = 77;
        g_nScreenActive[kScreenEventScene] = 1;
        g_nSceneState = 1;
        g_nFadeOutRequest = 0;
        Load(0, {kLeaveGenerated, kEnd, c.k});
        // The mark sits well behind the three loaded words. Finding 0 there shows that the record
        // was replaced as a whole and not just its first words.
        g_objects[0].nScript[40] = 5;
        g_nEventPc = 1;
        Run(g_nRunModeScene);
        EXPECT_EQ(g_nNextScreen, c.next);
        EXPECT_EQ(g_nHubEntryMode, c.hubMode);
        EXPECT_EQ(g_nSceneState, 0);
        EXPECT_EQ(g_nScreenActive[kScreenEventScene], 0);
        EXPECT_EQ(g_nFadeOutRequest, 1);
        EXPECT_EQ(g_objects[0].nScript[40], 0) << "the blank record is in slot 0";
        EXPECT_EQ(g_nEventPc, 0);
        EXPECT_EQ(g_nEventSlot, 0);
    }
}

// The same end word that leaves a scene merely closes a talk in the dungeon: the dungeon screen
// stays active and no fade is asked for.
TEST_F(ScriptTest, EndInTheDungeonEndsTheTalk) {
    g_nScreenActive[kScreenDungeon] = 1;
    Load(12, {kEnd, 0});
    Run(g_nRunModeMap);
    ExpectMapEventEnded();
    EXPECT_EQ(g_nFadeOutRequest, 0);
    EXPECT_EQ(g_nScreenActive[kScreenDungeon], 1);
}

// The target is switched on directly here, so the fade request stays 0 and the scene is switched
// off in the same call.
TEST_F(ScriptTest, StaffRollSwitchesAtOnce) {
    g_nScreenActive[kScreenEventScene] = 1;
    Load(0, {kStaffRoll});
    Run(g_nRunModeScene);
    EXPECT_EQ(g_nScreenActive[kScreenStaffRoll], 1);
    EXPECT_EQ(g_nScreenActive[kScreenEventScene], 0);
    EXPECT_EQ(g_nNextScreen, kScreenStaffRoll);
    EXPECT_EQ(g_nFadeOutRequest, 0);
    EXPECT_EQ(g_nSceneState, 0);
}

// Slot 14 survives the leave although the position is set to 0. Scroll, touch slot and dungeon
// state start at -32, 6 and 2, so the zeros afterwards are real resets.
TEST_F(ScriptTest, LeaveForTheDungeonFromATalk) {
    g_nScreenActive[kScreenDungeon] = 1;
    g_nScrollX = -32;
    g_nTouchSlot = 6;
    Load(14, {kLeave, kScreenDungeon, 1, -26, -28});
    Run(g_nRunModeMap);
    EXPECT_EQ(g_nNextScreen, kScreenDungeon);
    EXPECT_EQ(g_nFadeOutRequest, 1);
    EXPECT_EQ(g_nScreenActive[kScreenDungeon], 0);
    EXPECT_EQ(g_nDungeonState, 0);
    EXPECT_EQ(g_nTalkPending, 0);
    EXPECT_EQ(g_nMapId, 1);
    EXPECT_EQ(g_nPartyBaseX, -26);
    EXPECT_EQ(g_nPartyBaseY, -28);
    EXPECT_EQ(g_nScrollX, 0);
    EXPECT_EQ(g_nTouchSlot, 0);
    EXPECT_EQ(g_nEventPc, 0);
    EXPECT_EQ(g_nEventSlot, 14) << "the slot stays";
}

// With the scene screen as target, 4 and 9 become bank and index instead of map and column. The
// old party base 5 must not survive, and neither must map 3.
TEST_F(ScriptTest, LeaveForAnotherScene) {
    g_nScreenActive[kScreenEventScene] = 1;
    g_nPartyBaseX = 5;
    Load(0, {kLeave, kScreenEventScene, 4, 9, 123});
    Run(g_nRunModeScene);
    EXPECT_EQ(g_nNextScreen, kScreenEventScene);
    EXPECT_EQ(g_nScreenActive[kScreenEventScene], 0);
    EXPECT_EQ(g_nSceneState, 0);
    EXPECT_EQ(g_nSceneBank, 4);
    EXPECT_EQ(g_nSceneIndex, 9);
    EXPECT_EQ(g_nMapId, 0);
    EXPECT_EQ(g_nPartyBaseX, 0);
    EXPECT_EQ(g_nTalkPending, 1) << "a scene does not touch the talk";
}

// Objects below 50 come from the bank of the named map, those from 50 up from the live table, so
// 55 yields 444 while 333 in the bank stays unread. An unknown selector copies neither.
TEST_F(ScriptTest, ContinueCopiesTheChosenRecordIntoSlotZero) {
    g_sceneEvents[3][4].nScript[0] = 111;
    g_objectBanks[3][4].nScript[0] = 222;
    g_objectBanks[3][55 - 50].nScript[0] = 333;
    g_objects[55].nScript[0] = 444;
    struct Case { int mode, sel, a, b, expected; };
    for (Case c : {Case{g_nRunModeScene, kContinueScene, 3, 4, 111}, Case{g_nRunModeMap, kContinueObject, 3, 4, 222},
                   Case{g_nRunModeMap, kContinueObject, 3, 55, 444}, Case{g_nRunModeScene, -7, 3, 4, -16}}) {
        SCOPED_TRACE(c.sel);
        Load(0, {kContinue, c.sel, c.a, c.b});
        g_nEventSlot = 0;
        Run(c.mode);
        EXPECT_EQ(g_objects[0].nScript[0], c.expected);
        EXPECT_EQ(g_nEventSlot, 0);
        EXPECT_EQ(g_nEventPc, 0);
    }
    // In a scene an index of 50 or more names no object-bank record.
    Load(0, {kContinue, kContinueObject, 3, 55});
    Run(g_nRunModeScene);
    // The command word is still in place, so the refused copy left slot 0 as it was and the scene
    // goes on standing there.
    EXPECT_EQ(g_objects[0].nScript[0], kContinue);
    EXPECT_EQ(g_nScriptFaultCount, 1);
}

// Three calls in a scene change nothing, so the word waits there. In the dungeon one call is
// enough; the slot is kept at 21 while the position goes to 0 and the dungeon state stays 2.
TEST_F(ScriptTest, SavePointOpensTheSaveScreenFromTheDungeonOnly) {
    Load(0, {kSavePoint, 0});
    Run(g_nRunModeScene, 3);
    EXPECT_EQ(g_nNextScreen, -1) << "waits in a scene";
    g_nScreenActive[kScreenDungeon] = 1;
    Load(21, {kSavePoint, 0});
    Run(g_nRunModeMap);
    EXPECT_EQ(g_nNextScreen, kScreenSave);
    EXPECT_EQ(g_nFadeOutRequest, 1);
    EXPECT_EQ(g_nFromDungeon, 1);
    EXPECT_EQ(g_nScreenActive[kScreenDungeon], 0);
    EXPECT_EQ(g_nEventSlot, 21) << "the save screen names the object that opened it";
    EXPECT_EQ(g_nEventPc, 0);
    EXPECT_EQ(g_nDungeonState, 2);
    EXPECT_EQ(g_nTalkPending, 0);
}

TEST_F(ScriptTest, MissionClearFromTheDungeon) {
    g_nScreenActive[kScreenDungeon] = 1;
    g_nTouchSlot = 4;
    g_nScrollY = -16;
    Load(3, {kSound, 121, kMissionClear});
    Run(g_nRunModeMap);
    EXPECT_EQ(g_nNextScreen, kScreenMissionClear);
    EXPECT_EQ(g_nScreenActive[kScreenDungeon], 0);
    EXPECT_EQ(g_nTouchSlot, 0);
    EXPECT_EQ(g_nScrollY, 0);
    EXPECT_EQ(g_nDungeonState, 0);
    EXPECT_EQ(g_nEventPc, 0);
}

// The scene state stays 1 and the position 3 points behind the command, so the script is not
// restarted from word 0. Other ways out of a scene set the state to 0.
TEST_F(ScriptTest, FloorSelectFromASceneKeepsTheScene) {
    g_nScreenActive[kScreenEventScene] = 1;
    Load(0, {kLeaveGenerated, kFloorSelect, 10000, kEnd, 0});
    g_nEventPc = 1;
    Run(g_nRunModeScene);
    EXPECT_EQ(g_nNextScreen, kScreenFloorSelect);
    EXPECT_EQ(g_nFloorSelectMapRequest, 10000);
    EXPECT_EQ(g_nMapId, 0);
    EXPECT_EQ(g_nScreenActive[kScreenEventScene], 0);
    EXPECT_EQ(g_nSceneState, 1);
    EXPECT_EQ(g_nEventPc, 3);
    // In the dungeon the word ends the talk.
    Load(8, {kFloorSelect, 10000, kEnd, 0});
    g_nNextScreen = -1;
    Run(g_nRunModeMap);
    ExpectMapEventEnded();
    EXPECT_EQ(g_nNextScreen, -1);
}

// The shop number is the operand behind the sound prefix, and one call handles both. A flag
// records that an event opened the shop, and the cursor is set back to slot 0, word 0.
TEST_F(ScriptTest, ShopFromTheDungeon) {
    g_nScreenActive[kScreenDungeon] = 1;
    Load(30, {kSound, 159, kOpenShop, 3});
    Run(g_nRunModeMap);
    EXPECT_EQ(g_nShopId, 3);
    EXPECT_EQ(g_nNextScreen, kScreenShop);
    EXPECT_EQ(g_nShopFromEvent, 1);
    EXPECT_EQ(g_nScreenActive[kScreenDungeon], 0);
    EXPECT_EQ(g_nDungeonState, 1);
    EXPECT_EQ(g_nEventSlot, 0);
    EXPECT_EQ(g_nEventPc, 0);
}

// A shop number whose record sells nothing opens nothing: the dungeon goes on.
TEST_F(ScriptTest, AShopWithoutGoodsIsNotOpened) {
    g_nScreenActive[kScreenDungeon] = 1;
    // Guards the premise. If shop 12 were given goods the test would stop here instead of failing
    // further down for an unrelated reason.
    ASSERT_FALSE(IsOpenableShop(12));
    Load(30, {kOpenShop, 12});
    g_nNextScreen = kScreenNone;
    Run(g_nRunModeMap);
    EXPECT_EQ(g_nNextScreen, kScreenNone);
    EXPECT_EQ(g_nShopFromEvent, 0);
    EXPECT_EQ(g_nScreenActive[kScreenDungeon], 1);
}

struct ResumeCase {
    const char* name;
    // Several of these may be set at once and the first one wins: with all four at 1 the dungeon
    // is chosen. The last is read in reverse, since 0 is what leads to the hub.
    int savedInDungeon, hubList1, hubList2, hub;
    int next, hubMode, fade;
};

const ResumeCase kResumeCases[] = {
    {"dungeon", 1, 1, 1, 1, kScreenDungeon, 77, 1},
    {"hub list 1", 0, 1, 1, 1, kScreenScenarioHub, 1, 0},
    {"hub list 2", 0, 0, 1, 1, kScreenScenarioHub, 2, 0},
    {"hub", 0, 0, 0, 0, kScreenScenarioHub, 10, 0},
    {"town select", 0, 0, 0, 1, kScreenTownSelect, 77, 0},
};

TEST_F(ScriptTest, ResumeAfterScreenFollowsTheResumeWords) {
    for (const ResumeCase& c : kResumeCases) {
        SCOPED_TRACE(c.name);
        GeneralBlock& block = g_generalBlock;
        block.nSavedInDungeon = c.savedInDungeon;
        block.nResumeHubList1 = c.hubList1;
        block.nResumeHubList2 = c.hubList2;
        block.nResumeHub = c.hub;
        block.nSavedMap = 6;
        block.nSavedX = -12;
        block.nSavedY = -9;
        // Map 3 differs from the saved map 6, so the checks at the end can tell a restored
        // position from an untouched one.
        g_nMapId = 3;
        g_nHubEntryMode = 77;
        g_nFadeOutRequest = 0;
        ResumeAfterScreen();
        EXPECT_EQ(g_nNextScreen, c.next);
        EXPECT_EQ(g_nHubEntryMode, c.hubMode);
        EXPECT_EQ(g_nFadeOutRequest, c.fade);
        EXPECT_EQ(block.nSavedInDungeon, 0);
        if (c.savedInDungeon) {
            EXPECT_EQ(g_nMapId, 6);
            EXPECT_EQ(g_nPartyBaseX, -12);
            EXPECT_EQ(g_nPartyBaseY, -9);
        } else {
            EXPECT_EQ(g_nMapId, 3);
        }
    }
}

// ---- Roster and inventory tests ----------------------------------------------------------

class PartyScriptTest : public ScriptTest {
protected:
    // The base set-up has to run as well, because the override replaces it. Without the clearing,
    // units or items from an earlier test could turn a roster or item condition true.
    void SetUp() override {
        ScriptTest::SetUp();
        ResetInventory();
        for (UnitRecord& unit : g_roster) {
            unit.nId = 0;
            unit.nPresent = 0;
        }
    }
};

// Both outcomes of both tests occur in one script. The path is word 0 to 13, 17, 19, 23, 28, 32
// and then the end, which makes seven calls. Facility 11 staying 0 proves that the skipped part
// did not run.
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

// At 180 steps the talk moves to word 13; at 200 without the item it moves to 22 and switches fast
// walking on; at 500 with the item it moves to 32 and leaves it off. Below 180 the position stays
// 0.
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

// ---- Operands outside their tables ---------------------------------------------------------
// Such a command does nothing: the word counts as one the interpreter does not know (the talk
// ends; a scene stands on it) and a fault is counted.

struct FaultCase {
    const char* name;
    // The rows sit at or beyond a table's edge, such as map 50 or -1. A party base is the negated
    // cell, so -80 means column 80 and 1 means a column left of the map. The lowest int has no
    // positive counterpart, so it must be refused before it is negated.
    std::initializer_list<int> words;
    int startPc;
    // A bit mask with a default, so a row that leaves it out runs in both modes. The two tests
    // below check bits 1 and 2 and skip the rows that are not theirs.
    int modes = 3;  // 1 the dungeon, 2 a scene, 3 both
};

const FaultCase kFaultCases[] = {
    {"done test map 50", {kIfSavedDone, 50, 0, 0, kEnd, 0, kLabelIfSavedDone}, 0},
    {"done test object 15", {kIfSavedDone, 3, 15, 0, kEnd, 0, kLabelIfSavedDone}, 0},
    {"present test map -1", {kIfSavedPresent, -1, 0, 0, kEnd, 0, kLabelIfSavedPresent}, 0},
    {"state map 50", {kSetState, 50, 0, 0, 1, kStateDone, kEnd, 0}, 0},
    {"state object -1", {kSetState, 3, -1, 0, 1, kStateHide, kEnd, 0}, 0},
    {"state script word 75", {kSetState, 3, 0, 75, 1, kStateScriptWord, kEnd, 0}, 0},
    {"state scene bank 30", {kSetState, 30, 0, 0, 1, kStateSceneWord, kEnd, 0}, 0},
    {"state live slot 70", {kSetState, 3, 70, 0, 1, kStateLiveObject, kEnd, 0}, 0},
    {"progress word 10", {kProgressWord, kProgressWordsB, 10, 1, kEnd, 0}, 0},
    {"script flag word 1", {kProgressWord, kProgressScriptFlag, 1, 1, kEnd, 0}, 0},
    {"facility 200", {kProgressWord, kProgressFacility, 200, 1, kEnd, 0}, 0},
    {"leave to no screen", {kLeave, 8, 0, 0, 0, kEnd, 0}, 0},
    {"leave to scene bank 30", {kLeave, kScreenEventScene, 30, 0, 0, kEnd, 0}, 0},
    {"leave to map 60", {kLeave, kScreenDungeon, 60, 0, 0, kEnd, 0}, 0},
    {"leave to column 80", {kLeave, kScreenDungeon, 3, -80, 0, kEnd, 0}, 0},
    {"leave to a column left of the map", {kLeave, kScreenDungeon, 3, 1, 0, kEnd, 0}, 0},
    {"leave to the lowest row a word holds", {kLeave, kScreenDungeon, 3, 0, -2147483647 - 1, kEnd, 0}, 0},
    {"continue scene index 50", {kContinue, kContinueScene, 0, 50}, 0},
    {"continue object map 50", {kContinue, kContinueObject, 50, 0}, 0},
    {"sound 200", {kSound, 200, kEnd, 0}, 0},
    {"bonus facility 200", {kBonusFacility, 200, 1, 0, 0, 0, 0, kEnd, 0}, 0},
    {"shop 20", {kOpenShop, 20, kEnd, 0}, 0, 1},  // waits in a scene
    {"message 3000", {kMessage, 3000, kMessageEnd, kEnd, 0}, 0},
    {"time record 50", {kStampTime, 50, kEnd, 0}, 0},
    {"item test item 742", {kIfHasItem, 742, kEnd, 0, kLabelIfHasItem}, 0},
    {"end operand past the page", {kEnd}, 74, 2},  // the dungeon never reads it
    {"test operands past the page", {kIfSavedDone, 3, 0, 0}, 72},
};

class FaultTest : public ScriptTest, public ::testing::WithParamInterface<FaultCase> {
protected:
    // Load always starts at word 0, but some rows have to begin near the end of the page, at 72 or
    // 74. The rest of the record is zeroed so that no older word can be read as an operand.
    void Place() {
        const FaultCase& c = GetParam();
        std::memset(g_objects[0].nScript, 0, sizeof g_objects[0].nScript);
        int i = c.startPc;
        for (int w : c.words) g_objects[0].nScript[i++] = w;
        g_nEventSlot = 0;
        g_nEventPc = c.startPc;
    }
    // Copies the tables a faulty command might have written to, byte for byte, so that a stray
    // write shows even in a field that no check names.
    std::vector<char> Snapshot() {
        std::vector<char> bytes;
        auto add = [&](const void* p, size_t n) {
            const char* b = static_cast<const char*>(p);
            bytes.insert(bytes.end(), b, b + n);
        };
        add(&g_generalBlock, sizeof g_generalBlock);
        add(g_floorStates, sizeof g_floorStates);
        add(g_sceneEvents, sizeof g_sceneEvents);
        // Slot 0 holds the script under test and is left out; the length is the whole table less
        // that one record.
        add(&g_objects[1], sizeof g_objects - sizeof g_objects[0]);
        add(g_occupancy, sizeof g_occupancy);
        return bytes;
    }
};

TEST_P(FaultTest, EndsATalk) {
    if (!(GetParam().modes & 1)) GTEST_SKIP();
    Place();
    // Taken after the script is placed and before it runs, so a difference can come from the
    // command alone.
    std::vector<char> before = Snapshot();
    Run(g_nRunModeMap);
    ExpectMapEventEnded();
    EXPECT_EQ(g_nScriptFaultCount, 1);
    EXPECT_EQ(g_nNextScreen, -1);
    // Comparing inside EXPECT_TRUE keeps a failure to one line; EXPECT_EQ would print the contents
    // of both large vectors.
    EXPECT_TRUE(Snapshot() == before);
}

// A scene does not leave the faulty word, so two calls meet it twice and count two faults, while
// the position stays at the row's start.
TEST_P(FaultTest, HoldsAScene) {
    if (!(GetParam().modes & 2)) GTEST_SKIP();
    Place();
    std::vector<char> before = Snapshot();
    Run(g_nRunModeScene, 2);
    EXPECT_EQ(g_nEventPc, GetParam().startPc);
    EXPECT_EQ(g_nScriptFaultCount, 2);
    EXPECT_EQ(g_nNextScreen, -1);
    EXPECT_TRUE(Snapshot() == before);
}

INSTANTIATE_TEST_SUITE_P(Script, FaultTest, ::testing::ValuesIn(kFaultCases),
                         harness::CaseName());

// The rows step just outside each bound: slot 70 or -1, word 75 or -1, page 1. The scene run comes
// first because it leaves the cursor as it is, whereas the dungeon run resets slot and position to
// 0.
TEST_F(ScriptTest, CursorOutsideTheTableDoesNothing) {
    struct Case { int slot, pc, page; };
    for (Case c : {Case{70, 0, 0}, Case{-1, 0, 0}, Case{0, 75, 0}, Case{0, -1, 0}, Case{0, 0, 1}}) {
        g_nEventSlot = c.slot;
        g_nEventPc = c.pc;
        g_nEventPage = c.page;
        Run(g_nRunModeScene);
        EXPECT_EQ(g_nEventSlot, c.slot);
        EXPECT_EQ(g_nEventPc, c.pc);
        // The round before ended its talk, so the flag is raised again; otherwise the check that
        // the talk was ended would pass without anything happening.
        g_nTalkPending = 1;
        Run(g_nRunModeMap);
        ExpectMapEventEnded();
        // The check for an ended event does not cover the page, so it is put back by hand and page
        // 1 from the last row does not outlast the loop.
        g_nEventPage = 0;
    }
}

// A debug build names the fault on standard error; any other says nothing.
TEST_F(ScriptTest, OnlyDebugBuildsReportTheFaultOnStandardError) {
    // The fixture switches the report off, which keeps the fault tests above quiet; here it is
    // needed. The bad operand is map 50.
    g_nScriptFaultReport = 1;
    Load(4, {kIfSavedDone, 50, 0, 0, kEnd, 0});
    ::testing::internal::CaptureStderr();
    Run(g_nRunModeMap);
    // Ends the capture as well as returning the text, so it has to follow the run and come before
    // the checks.
    std::string text = ::testing::internal::GetCapturedStderr();
    if (ScriptFaultReportsBuiltIn()) {
        EXPECT_NE(text.find("slot 4 word 0"), std::string::npos) << text;
        EXPECT_NE(text.find("floor state out of range"), std::string::npos) << text;
    } else {
        EXPECT_EQ(text, "");
    }
}

}  // namespace
