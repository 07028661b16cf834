// World-state commands: floor states, live objects, scene events, the progress block, the
// object removal, the roamer rotation.
#include "script_fixture.h"

#include "dungeon/map_model.h"

namespace {

// The object number indexes the floor states. The live copy of the same object is g_objects[50 +
// object], so object 2 is live slot 52.
struct StateCase {
    const char* name;
    int map, object, word, value, kind;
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
        // Both records get the same start, so a difference afterwards comes from the command
        // alone.
        for (EventRecord* r : {&g_floorStates[c.map][c.object], &g_objects[50 + c.object]}) {
            r->nDone = 0;
            r->nPresent = 1;
            r->nWalkOnto = 0;
            r->nScript[5] = 0;
        }
        Load(0, {kSetState, c.map, c.object, c.word, c.value, c.kind, kEnd, 0});
        Run(g_nRunModeMap);
        // The command is six words long, opcode included, so the position stops on kEnd.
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
            // Map 4 is not the current one: its floor state gets 9, but live slot 52 belongs to
            // map 3 and keeps its 0.
            EXPECT_EQ(live.nDone, 0);
        }
    }
}

TEST_F(ScriptTest, ShowAfterHideRestoresPresence) {
    g_floorStates[3][4].nPresent = 0;
    Load(0, {kSetState, 3, 4, 0, 0, kStateShow, kEnd, 0});
    Run(g_nRunModeScene);
    EXPECT_EQ(g_floorStates[3][4].nPresent, 1);
    EXPECT_EQ(g_objects[54].nPresent, 1);
}

// For this kind just the sign of the value counts: negative hides, positive shows and 0 does
// nothing. Group one uses the object number as the live slot itself, without the 50 added for
// floor objects.
TEST_F(ScriptTest, LiveObjectKindHidesAndShowsGroupOne) {
    EventRecord& object = g_objects[9];
    object.nX = 5 * 16;
    object.nY = 7 * 16;
    object.nPresent = 1;
    // The grid is indexed row first, in cells of 16 pixels, so the position 80, 112 is [7][5]. The
    // cell holds the number of the object's slot.
    g_occupancy[7][5] = 9;
    EXPECT_TRUE(SetEventState(1, 3, 9, 0, 0, 0, kStateLiveObject));
    EXPECT_EQ(object.nPresent, 1) << "value 0 changes nothing";
    EXPECT_TRUE(SetEventState(1, 3, 9, 0, 0, -1, kStateLiveObject));
    EXPECT_EQ(object.nPresent, 0);
    EXPECT_EQ(g_occupancy[7][5], 9u) << "hiding leaves the occupancy cell";
    // Hiding left the 9 in place, so the cell is emptied by hand to prove that showing writes it
    // again.
    g_occupancy[7][5] = 0;
    EXPECT_TRUE(SetEventState(1, 3, 9, 0, 0, 1, kStateLiveObject));
    EXPECT_EQ(object.nPresent, 1);
    EXPECT_EQ(g_occupancy[7][5], 9u);
    EXPECT_TRUE(SetEventState(1, 4, 9, 0, 0, -1, kStateLiveObject));
    EXPECT_EQ(object.nPresent, 1) << "another map is not touched";
}

TEST_F(ScriptTest, SceneWordChangesOnlyWhileSceneEventsAreOn) {
    Load(0, {kSetState, 2, 7, 3, 444, kStateSceneWord, kEnd, 0});
    Run(g_nRunModeScene);
    EXPECT_EQ(g_sceneEvents[2][7].nScript[3], 444);
    // With scene events off the call still returns true, but the word keeps the 444 written
    // before.
    g_generalBlock.nSceneEventsEnabled = 0;
    EXPECT_TRUE(SetEventState(0, 2, 7, 3, 0, 555, kStateSceneWord));
    EXPECT_EQ(g_sceneEvents[2][7].nScript[3], 444);
}

// Each command is four words, so five of them end at position 20. The script flag stores 77 as 1,
// and the unknown array 5 is passed over without counting a fault.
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

// The object stands at column 5 with a step of 1 to the right, so the cell it holds is column 6.
// Slot 52 is object 2 of the floor, whose saved state becomes absent and, as the tile is floor,
// open to walk onto.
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

// The order matters: the gold box is marked under map 7 and floor 12, and leaving the dungeon then
// sets the floor to 0. Three one-word commands and one of seven words end at position 10.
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

TEST_F(ScriptTest, RoamerRotatesThroughSixArrangements) {
    // Each row gives the map on which objects 0, 1 and 2 are present; on the other maps they are
    // absent.
    const int kShown[6][3] = {{37, 34, 33}, {34, 33, 35}, {33, 35, 36}, {35, 36, 32}, {36, 32, 37}, {32, 37, 34}};
    for (int run = 0; run < 7; ++run) {
        Load(5, {kMoveRoamer, 0});
        g_nEventPc = 0;
        Run(g_nRunModeMap);
        EXPECT_EQ(g_nEventSlot, 0);
        EXPECT_EQ(g_nEventPc, 0);
        const int* shown = kShown[run % 6];
        for (int map = 32; map <= 37; ++map)
            for (int object = 0; object < 3; ++object)
                EXPECT_EQ(g_floorStates[map][object].nPresent, shown[object] == map ? 1 : 0)
                    << "run " << run << " map " << map << " object " << object;
    }
    // The counter wraps after six, so the seventh run shows the first row again and leaves it at
    // 1.
    EXPECT_EQ(g_nRoamerRotation, 1);
}

}  // namespace
