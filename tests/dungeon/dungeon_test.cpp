// Walking, talking, touch cells and wanderers on a small hand-made map in a spare slot.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "content/script_words.h"
#include "data/general_block.h"
#include "data/inventory.h"
#include "data/new_game.h"
#include "data/unit.h"
#include "dungeon/dungeon.h"
#include "dungeon/map_model.h"
#include "dungeon/touch_script.h"
#include "event/event_record.h"
#include "event/script.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "tests/dungeon/open_map.h"

namespace {

// Drives the dungeon's update one frame at a time and checks where the party ends up and which
// globals change. A typical test lays out the map in the slot's bank, adds objects, calls Enter
// and then feeds input through Step and Press. Object fields are set before Enter, because the
// entry builds the live objects and the occupancy grid that walking and talking then use.
// g_nDungeonState carries the control: 0 enters the floor, 1 asks for the fade-in, 2 waits for
// input and 3 runs a step.
const int kSlot = 40;
const int kFloorTile = 140;
const int kWallTile = 120;

//   0 1 2 3 4 5 6 7
// 0 . . . . . . . .
// 1 . . . # . x . .     # wall, x no entry (-1)
// 2 . . . . . . . .
// 3 . . . . . . . .
// 4 . . . . . . . .
// 5 . . . . . . . .
// Every cell outside the 8 x 6 map is floor too, so only the map's own edge stops a step.
class DungeonTest : public ::testing::Test {
protected:
    // Tests that loop over cases call this again for each one, so the object added next is the
    // map's first again and takes slot 1.
    void SetUp() override {
        InitNewGame();
        ResetInputState();
        ResetScreenState();
        MakeOpenMap(kSlot, 8, 6, kFloorTile);
        g_terrain[kSlot][1][3] = kWallTile;
        g_terrain[kSlot][1][5] = -1;
    }

    // Bank object i at a cell; returns it for more fields.
    EventRecord& AddObject(int column, int row, std::initializer_list<int> script) {
        // The bank counts from 0 and the live slots from 1: bank object 0 becomes g_objects[1] and
        // marks its cell in g_occupancy with 1.
        int i = g_floorRecords[kSlot].nObjectCount++;
        EventRecord& o = g_objectBanks[kSlot][i];
        // Copying an existing record gives the fields not set below a definite value; the position
        // is in pixels, 16 to a cell.
        o = g_objectBanks[0][0];
        o.nX = 16 * column;
        o.nY = 16 * row;
        o.nPresent = 1;
        o.nWalkOnto = 0;
        o.nKind = 2;
        SetScript(o, script);
        return o;
    }

    // Two updates take the state from 0 through 1 to 2. The fade-in request is cleared by hand, as
    // no frame loop runs here to serve it. A failed ASSERT leaves only this helper, and the
    // calling test goes on.
    void Enter(int column, int row) {
        g_nMapId = kSlot;
        PlaceParty(column, row);
        g_nDungeonState = 0;
        g_nScreenActive[kScreenDungeon] = 1;
        UpdateDungeon();  // floor entry
        UpdateDungeon();  // fade-in request
        g_nFadeInRequest = 0;
        ASSERT_EQ(g_nDungeonState, 2);
    }

    // Holds a direction for one frame, then lets the step finish.
    void Step(int direction) {
        // Directions follow the number keys (2 down, 4 left, 6 right, 8 up), while g_nPlayerFacing
        // uses 0 down, 2 up, 4 left, 6 right.
        g_nDirectionHeld = direction;
        UpdateDungeon();
        g_nDirectionHeld = 0;
        // A refused step never reaches state 3, so the loop is skipped and only the facing has
        // changed. The limit of 40 keeps a step that does not end from hanging the test.
        for (int i = 0; i < 40 && g_nDungeonState == 3; ++i) UpdateDungeon();
    }

    // The button counts as pressed for a single update; here 0 talks and 1 cancels.
    void Press(int button) {
        g_nButtonPressed[button] = 1;
        UpdateDungeon();
        g_nButtonPressed[button] = 0;
    }
};

// Each case starts on a fresh map and tries one step. A refusal still turns the party: from (3,
// 2), direction 8 meets the wall at (3, 1), so the cell stays and the facing becomes 2. A diagonal
// is reduced to its horizontal part, so 7 walks left like 4.
TEST_F(DungeonTest, StepsAreRefusedByWallsObjectsAndEdges) {
    struct Case { int column, row, direction, endColumn, endRow, facing; const char* what; };
    const Case cases[] = {
        {3, 2, 8, 3, 2, 2, "wall above"},
        {5, 2, 8, 5, 2, 2, "no-entry cell above"},
        {0, 0, 4, 0, 0, 4, "left edge"},
        {3, 0, 8, 3, 0, 2, "top edge"},
        {7, 2, 6, 7, 2, 6, "right edge"},
        {7, 5, 2, 7, 5, 0, "bottom edge"},
        {6, 5, 6, 7, 5, 6, "onto the last column"},
        {7, 4, 2, 7, 5, 0, "onto the last row"},
        {1, 4, 6, 1, 4, 6, "object on the right"},
        {2, 2, 6, 3, 2, 6, "free floor"},
        {2, 2, 7, 1, 2, 4, "up-left walks left"},
        {2, 2, 3, 3, 2, 6, "down-right walks right"},
    };
    for (const Case& c : cases) {
        SetUp();
        AddObject(2, 4, {kMessage, 400, kMessageEnd, kEnd, 0});
        Enter(c.column, c.row);
        Step(c.direction);
        EXPECT_EQ(PartyColumn(), c.endColumn) << c.what;
        EXPECT_EQ(PartyRow(), c.endRow) << c.what;
        EXPECT_EQ(g_nPlayerFacing, c.facing) << c.what;
        // 99 marks the party's cell in the occupancy grid, where objects are marked with their
        // slot numbers.
        EXPECT_EQ(g_occupancy[c.endRow][c.endColumn], 99u) << c.what;
        EXPECT_EQ(g_occupancy[4][2], 1u) << c.what << ": the object keeps its cell";
    }
}

TEST_F(DungeonTest, ObjectsDecideWhereTheyMayBeEntered) {
    // A present walk-onto object may be stood on even over a wall; an absent one only over floor.
    EventRecord& onWall = AddObject(3, 1, {kEnd, 0});
    onWall.nWalkOnto = 1;
    g_terrain[kSlot][1][3] = kWallTile;
    EventRecord& absent = AddObject(5, 1, {kEnd, 0});
    absent.nPresent = 0;
    Enter(3, 2);
    Step(8);
    EXPECT_EQ(PartyRow(), 1) << "onto the walk-onto object over a wall";
    Step(2);
    EXPECT_EQ(g_occupancy[1][3], 1u) << "the object gets its cell back";
    // From (3, 2) two steps right lead to (5, 2), just below the absent object, and the step up
    // then meets the -1 tile.
    Step(6);
    Step(6);
    Step(8);
    EXPECT_EQ(PartyColumn(), 5);
    EXPECT_EQ(PartyRow(), 2) << "an absent object over a no-entry cell still blocks";
}

// The question is put without entering the map, so the answer comes from the bank and the terrain.
// Columns, rows and map numbers outside their ranges have to be answered with false.
TEST_F(DungeonTest, ThePartyCanStandWhereItCouldWalk) {
    EventRecord& bridge = AddObject(3, 1, {kEnd, 0});
    bridge.nWalkOnto = 1;
    g_terrain[kSlot][3][6] = kWallTile;
    struct Case {
        int map, column, row;
        bool stands;
        const char* what;
    };
    const Case cases[] = {
        {kSlot, 2, 2, true, "floor"},
        {kSlot, 3, 1, true, "a walk-onto object over a wall"},
        {kSlot, 6, 3, false, "a wall"},
        {kSlot, 5, 1, false, "a no-entry cell"},
        {kSlot, 8, 0, false, "past the map's right edge (the page is floor there)"},
        {kSlot, 0, 6, false, "past the map's bottom edge"},
        {kSlot, -1, 0, false, "left of the grid"},
        {kSlot, 80, 0, false, "right of the grid"},
        {-1, 0, 0, false, "no map"},
        {kMapSlots, 0, 0, false, "past the last map"},
    };
    for (const Case& c : cases) EXPECT_EQ(PartyCanStandAt(c.map, c.column, c.row), c.stands) << c.what;
    // With its bridge absent the cell counts as the plain wall that SetUp put there.
    bridge.nPresent = 0;
    EXPECT_FALSE(PartyCanStandAt(kSlot, 3, 1)) << "an absent object bridges nothing";
}

TEST_F(DungeonTest, TalkingWorksInEveryFacing) {
    struct Case { int direction, column, row; };
    for (Case c : {Case{2, 3, 4}, Case{8, 3, 2}, Case{4, 2, 3}, Case{6, 4, 3}}) {
        SetUp();
        AddObject(c.column, c.row, {kMessage, 400, kMessageEnd, kEnd, 0});
        Enter(3, 3);
        Step(c.direction);  // turns toward the object without stepping
        ASSERT_EQ(PartyColumn(), 3);
        Press(0);
        EXPECT_EQ(g_nTalkPending, 1) << c.direction;
        EXPECT_EQ(g_nEventSlot, 1) << c.direction;
    }
}

// Whether an object talks depends on its first script word and its kind together: -2 is refused
// for kind 0 but accepted for kinds 2 and 4. The party enters facing down, so the object at (3, 4)
// is addressed without a turn.
TEST_F(DungeonTest, TalkIsGatedByTheFirstWordAndKind) {
    struct Case { int first, kind, talks; };
    for (Case c : {Case{-1, 0, 1}, Case{-30, 0, 1}, Case{-20, 2, 0}, Case{-2, 0, 0}, Case{-2, 2, 1},
                   Case{-2, 4, 1}}) {
        SetUp();
        EventRecord& o = AddObject(3, 4, {c.first, 0, 0, 0, 0, 0, 0, kEnd, 0});
        o.nKind = c.kind;
        Enter(3, 3);
        Press(0);
        EXPECT_EQ(g_nTalkPending, c.talks) << c.first << " kind " << c.kind;
    }
}

TEST_F(DungeonTest, TouchCellRunsItsScriptOnceAndCountsNoStep) {
    g_floorRecords[kSlot].groups[0].nUnits[0] = 100;  // a map with encounters
    g_floorRecords[kSlot].groups[0].nMinLevel = 1;
    EventRecord& spot = AddObject(4, 3, {kSound, 1, kHealParty, kEnd, 0});
    spot.nWalkOnto = 1;
    spot.nKind = 0;
    Enter(3, 3);
    // Lowered only after the entry, so that a rise can come from the touch script alone.
    g_roster[0].nHp = 1;
    int steps = g_generalBlock.nStepCounter;
    Step(6);
    EXPECT_EQ(PartyColumn(), 4);
    EXPECT_GT(g_roster[0].nHp, 1) << "healed on arrival";
    EXPECT_EQ(g_nTouchSlot, 0);
    EXPECT_EQ(g_nDungeonState, 2);
    EXPECT_EQ(g_generalBlock.nStepCounter, steps) << "a touch step is not counted";
    g_roster[0].nHp = 1;
    // Arrival triggers the script, not presence: the health set back to 1 must survive thirty idle
    // updates on the same cell.
    for (int i = 0; i < 30; ++i) UpdateDungeon();
    EXPECT_EQ(g_roster[0].nHp, 1) << "standing on the cell does not run it again";
    Step(4);
    EXPECT_EQ(g_generalBlock.nStepCounter, steps + 1) << "an ordinary step is counted";
}

// The words after kLeave are the screen, the map and the party's base, which is the negated cell:
// -3, -2 lands on column 3, row 2. State 0 makes the next update a full floor entry.
TEST_F(DungeonTest, WarpsLandOnTheStatedCell) {
    EventRecord& stairs = AddObject(4, 3, {kSound, 159, kLeave, kScreenDungeon, 2, -3, -2});
    stairs.nWalkOnto = 1;
    Enter(3, 3);
    Step(6);
    EXPECT_EQ(g_nScreenActive[kScreenDungeon], 0);
    EXPECT_EQ(g_nNextScreen, kScreenDungeon);
    EXPECT_EQ(g_nMapId, 2);
    EXPECT_EQ(g_nDungeonState, 0);
    // The test switches the requested screen on itself, and the update that follows enters map 2.
    g_nScreenActive[kScreenDungeon] = 1;
    UpdateDungeon();
    EXPECT_EQ(PartyColumn(), 3);
    EXPECT_EQ(PartyRow(), 2);
}

// The count includes the update that starts the step, hence frames = 1 before each loop. The
// direction stays held, so the second count measures the following step, with the skip key down:
// 16 frames instead of 8, and marked as careful.
TEST_F(DungeonTest, FastWalkHalvesTheStepUnlessHeldBack) {
    Enter(2, 2);
    g_nFastWalk = 1;
    g_nDirectionHeld = 6;
    int frames = 0;
    UpdateDungeon();
    for (frames = 1; g_nDungeonState == 3 && frames < 40; ++frames) UpdateDungeon();
    EXPECT_EQ(frames, 8);
    EXPECT_EQ(g_nCarefulWalk, 0);
    g_nSkipHeld = 1;
    UpdateDungeon();
    for (frames = 1; g_nDungeonState == 3 && frames < 40; ++frames) UpdateDungeon();
    EXPECT_EQ(frames, 16);
    EXPECT_EQ(g_nCarefulWalk, 1);
}

TEST_F(DungeonTest, CancelAsksForTheCampMenu) {
    Enter(2, 2);
    Press(1);
    EXPECT_EQ(g_nNextScreen, kScreenCampMenu);
    EXPECT_EQ(g_nScreenActive[kScreenDungeon], 0);
    EXPECT_EQ(g_nDungeonState, 1) << "the camp menu's return fades back in without a new entry";
}

// Three wanderers start at (1, 3), (3, 4) and (5, 3) and are watched for 3000 updates. The seed is
// fixed before the entry so that a run can be repeated.
TEST_F(DungeonTest, WanderersStayOnFreeFloorInsideTheMap) {
    for (int i = 0; i < 3; ++i) {
        EventRecord& w = AddObject(1 + 2 * i, 3 + i % 2, {kMessage, 400, kMessageEnd, kEnd, 0});
        w.nMoveType = 2;
        w.nFacing = 2 * i;
    }
    std::srand(7);
    Enter(6, 0);
    int moved = 0;
    for (int frame = 0; frame < 3000; ++frame) {
        UpdateDungeon();
        for (int i = 1; i <= 3; ++i) {
            const EventRecord& w = g_objects[i];
            // In the middle of a step the position lies between two cells, and dividing by 16
            // would not give a cell the wanderer rests on.
            if (w.nStepProgress != 0) continue;
            int c = w.nX / 16, r = w.nY / 16;
            ASSERT_TRUE(c >= 0 && c < 8 && r >= 0 && r < 6) << "wanderer " << i << " left the map";
            ASSERT_NE(g_terrain[kSlot][r][c], kWallTile);
            ASSERT_NE(g_terrain[kSlot][r][c], -1);
            ASSERT_FALSE(c == 6 && r == 0) << "entered the party's cell";
        }
    }
    // The bank still holds the starting positions, so a difference shows that a wanderer moved.
    // Without this, wanderers that stood still would pass the checks above.
    for (int i = 1; i <= 3; ++i)
        if (g_objects[i].nX != g_objectBanks[kSlot][i - 1].nX || g_objects[i].nY != g_objectBanks[kSlot][i - 1].nY)
            ++moved;
    EXPECT_GT(moved, 0);
}

// The walk from (3, 2) is refused on the right by tile 99999, goes down to (3, 3) and is refused
// on the left by -7. The object's position lies far off the grid, so the entry must not use it as
// an index.
TEST_F(DungeonTest, BadObjectFieldsAndTilesDoNothing) {
    EventRecord& far = AddObject(0, 0, {kMessage, 400, kMessageEnd, kEnd, 0});
    far.nX = -50;
    far.nY = 100000;
    g_terrain[kSlot][2][4] = 99999;   // no such tile: a wall
    g_terrain[kSlot][3][2] = -7;      // no such tile: a wall
    g_floorRecords[kSlot].nStateEnd = 900;
    Enter(3, 2);
    Step(6);
    EXPECT_EQ(PartyColumn(), 3);
    Step(2);
    Step(4);
    EXPECT_EQ(PartyColumn(), 3);
    EXPECT_EQ(PartyRow(), 3);
    g_occupancy[4][3] = 500;  // a value outside the slots blocks and cannot be talked to
    Step(2);
    EXPECT_EQ(PartyRow(), 3);
    Press(0);
    EXPECT_EQ(g_nTalkPending, 0);
}

// Enter is not used, as it would select the valid slot. The state still reaches 2, but a held
// direction starts no step: it stays 2 instead of turning 3.
TEST_F(DungeonTest, MapRequestOutsideTheSlotsEntersNothing) {
    g_nMapId = 77;
    g_nDungeonState = 0;
    g_nScreenActive[kScreenDungeon] = 1;
    UpdateDungeon();
    UpdateDungeon();
    g_nFadeInRequest = 0;
    g_nDirectionHeld = 6;
    UpdateDungeon();
    Press(0);
    EXPECT_EQ(g_nDungeonState, 2);
    EXPECT_EQ(g_nTalkPending, 0);
}

// Word 74 of a kind-4 object holds an item number. The item is added before Enter, because the
// entry decides whether the object appears.
TEST_F(DungeonTest, HiddenKindFourAndEntryScripts) {
    EventRecord& hidden = AddObject(4, 4, {kMessage, 400, kMessageEnd, kEnd, 0});
    hidden.nKind = 4;
    hidden.nScript[74] = 1;  // shown while the party lacks 薬草
    EventRecord& auto1 = AddObject(5, 5, {kEncountersOff, kEnd, 0});
    auto1.nKind = 3;
    AddItem(1);
    Enter(2, 2);
    EXPECT_EQ(g_occupancy[4][4], 0u);
    EXPECT_EQ(g_objects[1].nPresent, 0) << "the hidden object's slot stays blank";
    EXPECT_EQ(g_nEncountersOn, 0) << "the kind-3 object ran at entry";
}

}  // namespace
