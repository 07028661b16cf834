// Entering the floors of generated dungeon 0: the maze in the borrowed slot, the objects on its
// marks, the chest's gold box, the shop door, carving again for a chest, and the slot given back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "content/content_set.h"
#include "content/floors.h"
#include "data/inventory.h"
#include "data/new_game.h"
#include "dungeon/auto_tile.h"
#include "dungeon/dungeon.h"
#include "dungeon/generated_floor.h"
#include "dungeon/map_model.h"
#include "dungeon/maze.h"
#include "event/script.h"
#include "event/script_commands.h"
#include "event/story_window.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "menu/shop.h"

namespace {

// Enters generated floors through UpdateDungeon and compares the result with the floor bank and
// with the marks the maze left behind. A generated floor has no page of its own: entry saves a
// fixed map's page and record, carves over them, and gives them back when the party goes
// elsewhere. Carving draws on std::rand, so Enter seeds it just before the call, and FindSeed
// looks up seeds whose first maze has or lacks a given mark. g_mazeMarks, g_occupancy and
// g_objects must agree cell by cell, which is what many of the checks compare.
const int kDungeon = 0;

const FloorRecord& Bank(int floor) { return GeneratedFloorBank()[kDungeon][floor]; }

// The first cell holding a mark of the last maze; false when there is none.
bool FindMark(int mark, int* column, int* row) {
    // Scans row by row and stops at the first match. When the mark is missing, the outputs are
    // left as they were, so callers must look at the result first.
    for (int y = 0; y < kMapRows; ++y)
        for (int x = 0; x < kMapCols; ++x)
            if (g_mazeMarks[y][x] == mark) {
                *column = x;
                *row = y;
                return true;
            }
    return false;
}

// The maze that the seed carves first on a floor.
bool FirstMazeHas(unsigned seed, int floor, int mark) {
    // Seeding and then carving with the bank's own tileset and size repeats what Enter does, so
    // the answer holds for the real entry with that seed. The maze stays in the shared globals
    // afterwards.
    std::srand(seed);
    GenerateMaze(Bank(floor).nTileset, Bank(floor).nWidth, Bank(floor).nHeight);
    int x, y;
    return FindMark(mark, &x, &y);
}

// Seeds are tried from 1, which leaves 0 free to mean that none was found; callers assert on that
// before they use the seed.
unsigned FindSeed(int floor, int mark, bool wanted) {
    for (unsigned seed = 1; seed < 20000; ++seed)
        if (FirstMazeHas(seed, floor, mark) == wanted) return seed;
    return 0;
}

class GeneratedFloorTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitNewGame();
        ResetInputState();
        ResetScreenState();
        g_nScreenActive[kScreenDungeon] = 1;
    }

    // One frame of floor entry for dungeon 0 at the floor.
    void Enter(int floor, unsigned seed) {
        // Nothing may draw a random number between this and the update, or the maze would differ
        // from the one FindSeed tried.
        std::srand(seed);
        // A map number from kGeneratedMapBase up asks for a generated floor. When entry succeeds
        // it is replaced by the plain slot number, so a number still at the high value means that
        // entry has not finished.
        g_nMapId = kGeneratedMapBase + kDungeon;
        g_nFloor = floor;
        g_nDungeonState = 0;
        UpdateDungeon();
    }
};

TEST_F(GeneratedFloorTest, TheMazeFillsTheBorrowedSlotAndItsObjectsStandOnTheMarks) {
    const int floor = 3;
    Enter(floor, 11);
    ASSERT_EQ(g_nDungeonState, 100) << "the floor banner comes first";
    EXPECT_EQ(g_nMapId, kDungeon);
    EXPECT_EQ(g_nGeneratedDungeon, kDungeon);
    // The whole bank record is copied into the slot, so code that reads the current map's record
    // sees the generated floor.
    EXPECT_EQ(std::memcmp(&g_floorRecords[kDungeon], &Bank(floor), sizeof(FloorRecord)), 0);
    EXPECT_EQ(std::memcmp(g_terrain[kDungeon], g_tileLayer, sizeof g_tileLayer), 0);

    // The party stands on the start, on floor, its cell marked.
    int column = PartyColumn(), row = PartyRow();
    // The tileset base is itself the plain floor tile, which is why comparing with nTileset is
    // enough to tell open floor.
    EXPECT_EQ(g_terrain[kDungeon][row][column], Bank(floor).nTileset);
    EXPECT_EQ(TileAttribute(g_terrain[kDungeon][row][column]), static_cast<uint32_t>(kTileFloor));
    // 99 is the party's own mark in the occupancy grid; the objects below are entered there by
    // their slot number.
    EXPECT_EQ(g_occupancy[row][column], 99u);

    int x, y;
    ASSERT_TRUE(FindMark(kMazeMarkGoal, &x, &y));
    EXPECT_EQ(g_occupancy[y][x], static_cast<uint32_t>(kGoalSlot));
    const EventRecord& goal = g_objects[kGoalSlot];
    EXPECT_EQ(goal.nX, 16 * x);
    EXPECT_EQ(goal.nY, 16 * y);
    EXPECT_EQ(goal.nWalkOnto, 1);
    // The goal is walked onto, not talked to, and its script reaches the mission-clear command at
    // word 2.
    EXPECT_EQ(goal.nScript[2], kMissionClear);

    ASSERT_TRUE(FindMark(kMazeMarkChest, &x, &y));
    EXPECT_EQ(g_occupancy[y][x], static_cast<uint32_t>(kChestSlot));
    const EventRecord& chest = g_objects[kChestSlot];
    EXPECT_EQ(chest.nX, 16 * x);
    EXPECT_EQ(chest.nSpriteColumn, 6) << "the gold box until it is taken";
    EXPECT_EQ(chest.nScript[kChestItemWord], Bank(floor).nGoldBoxItem);
    EXPECT_EQ(g_nChestCount, 1);
}

TEST_F(GeneratedFloorTest, AFloorWhoseGoldBoxWasTakenShowsTheOrdinaryChest) {
    const int floor = 3;
    // Set before entry, since the flag picks both the chest's picture and its item while the
    // objects are being placed.
    g_progressTables.tables[1][kDungeon][floor] = 1;
    Enter(floor, 11);
    EXPECT_EQ(g_objects[kChestSlot].nSpriteColumn, 2);
    EXPECT_EQ(g_objects[kChestSlot].nScript[kChestItemWord], Bank(floor).nChestItem);
}

TEST_F(GeneratedFloorTest, TheShopDoorStandsInTheWallAboveItsDeadEnd) {
    const int floor = 4;
    ASSERT_NE(Bank(floor).nShopDoor, -1);
    EXPECT_TRUE(IsOpenableShop(Bank(floor).nShopDoor)) << "the door leads into a shop with goods";
    // Not each maze has room for a door, so a seed that yields one is looked up instead of being
    // fixed in the test.
    unsigned seed = FindSeed(floor, kMazeMarkDoor, true);
    ASSERT_NE(seed, 0u);
    // A first maze without a chest would be thrown away and carved again with other random
    // numbers, and the door found for this seed would be lost with it.
    ASSERT_TRUE(FirstMazeHas(seed, floor, kMazeMarkChest)) << "this seed carves no second time";
    Enter(floor, seed);
    int x, y;
    ASSERT_TRUE(FindMark(kMazeMarkDoor, &x, &y));
    EXPECT_EQ(g_occupancy[y][x], static_cast<uint32_t>(kDoorLowerSlot));
    // The door takes two slots: the lower half on the marked dead end and the upper half one row
    // above it. Row 0 could not hold such a mark.
    EXPECT_EQ(g_occupancy[y - 1][x], static_cast<uint32_t>(kDoorUpperSlot));
    EXPECT_EQ(g_objects[kDoorLowerSlot].nScript[kDoorShopWord], Bank(floor).nShopDoor);
    EXPECT_EQ(g_objects[kDoorUpperSlot].nY, 16 * (y - 1));
    EXPECT_EQ(g_objects[kDoorLowerSlot].nY, 16 * y);
}

TEST_F(GeneratedFloorTest, AMazeWithoutAPlaceForTheChestIsCarvedAgain) {
    const int floor = 0;
    unsigned seed = FindSeed(floor, kMazeMarkChest, false);
    ASSERT_NE(seed, 0u);
    Enter(floor, seed);
    // State 0 together with the unchanged map number makes the next update run the entry again
    // from the start.
    EXPECT_EQ(g_nDungeonState, 0) << "the next frame carves again";
    EXPECT_EQ(g_nMapId, kGeneratedMapBase + kDungeon) << "the request stands";
    EXPECT_EQ(g_nRegenerationCount, 1);

    // The 21st failure of one entry plays the floor without a chest, set up in full.
    g_nRegenerationCount = kMaxFailedGenerations - 1;
    Enter(floor, seed);
    EXPECT_EQ(g_nDungeonState, 100);
    EXPECT_EQ(g_nMapId, kDungeon);
    EXPECT_EQ(g_nRegenerationCount, 0) << "the next entry starts counting afresh";
    // The fallback must not skip the setup that comes after a good maze; a record still belonging
    // to the fixed map would show that it did.
    EXPECT_EQ(std::memcmp(&g_floorRecords[kDungeon], &Bank(floor), sizeof(FloorRecord)), 0);
    EXPECT_EQ(g_objects[kChestSlot].nPresent, 0);
}

TEST_F(GeneratedFloorTest, EnteringAFixedMapOrLeavingTheDungeonGivesTheSlotBack) {
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way == 0 ? "a fixed map entered" : "-701");
        InitNewGame();
        // Each cell gets a value from its row and column, for example 205 at row 2, column 5, so a
        // page given back shifted or in part would be noticed.
        for (int r = 0; r < kMapRows; ++r)
            for (int c = 0; c < kMapCols; ++c) g_terrain[kDungeon][r][c] = r * 100 + c;
        Enter(7, 5);
        ASSERT_EQ(g_nMapId, kDungeon);
        // This cell held 1 before entry. If the maze had not changed it, the comparison after
        // leaving would prove nothing.
        ASSERT_NE(g_terrain[kDungeon][0][1], 1) << "the maze overwrote the page";
        if (way == 0) {
            // The first way out: a fixed map is entered with no leave command, and entry itself
            // has to notice that a slot is still borrowed.
            g_nMapId = 1;
            PlaceParty(23, 21);
            g_nDungeonState = 0;
            UpdateDungeon();
        } else {
            // The second way: the command is put at the start of object 0's script and run at
            // once, with slot and position both at 0.
            g_objects[0].nScript[0] = kLeaveGenerated;
            g_nEventSlot = 0;
            g_nEventPc = 0;
            RunEventScript(g_nRunModeScene);
            EXPECT_EQ(g_nFloor, 0);
        }
        // -1 marks that no dungeon is generated and no slot is borrowed; a value left here would
        // let a later entry take the page for a borrowed one.
        EXPECT_EQ(g_nGeneratedDungeon, -1);
        EXPECT_EQ(g_nBorrowedSlot, -1);
        for (int r = 0; r < kMapRows; ++r)
            for (int c = 0; c < kMapCols; ++c) ASSERT_EQ(g_terrain[kDungeon][r][c], r * 100 + c);
        // The record is borrowed along with the terrain, so it too must match the fixed map's
        // content again.
        EXPECT_EQ(std::memcmp(&g_floorRecords[kDungeon], &GetContentSet().floors[kDungeon], sizeof(FloorRecord)), 0);
    }
}

TEST_F(GeneratedFloorTest, TheNextFloorOfTheSameDungeonKeepsTheFirstBorrowedPage) {
    for (int r = 0; r < kMapRows; ++r) g_terrain[kDungeon][r][0] = 4242;
    Enter(0, 3);
    // Entered without leaving floor 0. Saving the page again here would replace the map's own page
    // with the first maze, and that maze would later be given back as the map.
    Enter(1, 4);
    EXPECT_EQ(g_borrowedPage[10][0], 4242) << "the page kept is the map file's, not the last maze";
}

TEST_F(GeneratedFloorTest, TheLastFloorUsesTheWholeGrid) {
    const int floor = kGeneratedFloors - 1;
    ASSERT_EQ(Bank(floor).nWidth, kMapCols);
    ASSERT_EQ(Bank(floor).nHeight, kMapRows);
    Enter(floor, 8);
    ASSERT_EQ(g_nDungeonState, 100);
    // The farthest floor cells show how much of the grid was carved; the margins of 4 columns and
    // 6 rows allow for walls and for corridors that stop short of the edge.
    int maxColumn = 0, maxRow = 0;
    for (int r = 0; r < kMapRows; ++r)
        for (int c = 0; c < kMapCols; ++c)
            if (g_terrain[kDungeon][r][c] == Bank(floor).nTileset) {
                maxColumn = std::max(maxColumn, c);
                maxRow = std::max(maxRow, r);
            }
    EXPECT_GE(maxColumn, kMapCols - 4);
    EXPECT_GE(maxRow, kMapRows - 6);
}

TEST_F(GeneratedFloorTest, AFloorPastTheLastIsEnteredAsTheLast) {
    // kGeneratedFloors is one past the last index; reading the bank there would run off its end,
    // so g_nFloor itself is lowered as well.
    Enter(kGeneratedFloors, 8);
    EXPECT_EQ(g_nFloor, kGeneratedFloors - 1);
    EXPECT_EQ(g_floorRecords[kDungeon].nTileset, Bank(kGeneratedFloors - 1).nTileset);
}

TEST(GeneratedFloorTilesetTest, OnlyBasesInsideTheSheetAndApartFromTheCarvingValuesAreUsable) {
    EXPECT_TRUE(IsUsableMazeTileset(1260));
    // The last tile number is still usable and kTileCount is not, which fixes the upper bound. 0
    // and kMazeOpenPath are refused because a floor drawn with them could not be told from the
    // values used while carving.
    EXPECT_TRUE(IsUsableMazeTileset(kTileCount - 1));
    for (int bad : {0, kMazeOpenPath, -1, kTileCount, 100000}) EXPECT_FALSE(IsUsableMazeTileset(bad)) << bad;
    // The fallback has to pass the same check that sends other tilesets to it, and it must be one
    // the auto-tiling knows.
    EXPECT_TRUE(IsUsableMazeTileset(kSafeMazeTileset));
    EXPECT_TRUE(IsAutoTileset(kSafeMazeTileset));
}

}  // namespace

namespace {

// The gold box, talked to: it gives the floor's gold-box item, shows it opened and records
// that the gold box is taken, so that the next visit finds the ordinary chest.
TEST_F(GeneratedFloorTest, TheGoldBoxGivesItsItemAndIsTakenForGood) {
    const int floor = 3;
    Enter(floor, 11);
    // State 2 skips the floor banner and leaves the dungeon ready for the talk, which is then
    // started by hand at the first word of the chest's script.
    g_nDungeonState = 2;
    int item = Bank(floor).nGoldBoxItem;
    int before = CountItem(item);
    g_nEventSlot = kChestSlot;
    g_nEventPc = 0;
    g_nTalkPending = 1;
    for (int frame = 0; frame < 400 && g_nTalkPending == 1; ++frame) {
        // Pressed on odd frames and released on even ones, so that each press is a new one and the
        // message is carried on page by page.
        g_nButtonPressed[kButtonDecide] = frame % 2;
        UpdateDungeon();
        // UpdateDungeon does not run the window, so it is run here after the dungeon; without it
        // the message would not move on and the talk would last until the 400 frames are used up.
        if (g_nScreenActive[kScreenStoryWindow]) UpdateStoryWindow();
        g_nButtonPressed[kButtonDecide] = 0;
    }
    EXPECT_EQ(g_nTalkPending, 0);
    EXPECT_EQ(CountItem(item), before + 1);
    EXPECT_EQ(g_objects[kChestSlot].nDone, 1) << "the box shows opened";
    // This is the same flag that makes the next entry place the ordinary chest.
    EXPECT_EQ(g_progressTables.tables[1][kDungeon][floor], 1u);
}

}  // namespace

namespace {

// A record the grid cannot hold, or with a tileset the sheet cannot draw, is carved at a size
// that fits with the tileset every build draws; nothing is written outside the page.
TEST_F(GeneratedFloorTest, ARecordThatDoesNotFitFallsBackToOneThatDoes) {
    struct Case {
        const char* name;
        int width, height, tileset, wantWidth, wantHeight, wantTileset;
    };
    // Size and tileset are corrected apart from each other: 500 by 900 shrinks to the whole grid
    // and keeps tileset 1400, while a bad tileset leaves 30 by 20 alone. A size of 0 by -4 rises
    // to the minimum.
    const Case cases[] = {
        {"too wide and tall", 500, 900, 1400, kMapCols, kMapRows, 1400},
        {"no size", 0, -4, 1400, kMazeMinWidth, kMazeMinHeight, 1400},
        {"tileset past the sheet", 30, 20, 99999, 30, 20, kSafeMazeTileset},
        {"tileset 0", 30, 20, 0, 30, 20, kSafeMazeTileset},
        {"tileset like an open cell", 30, 20, kMazeOpenPath, 30, 20, kSafeMazeTileset},
        {"negative tileset", 30, 20, -140, 30, 20, kSafeMazeTileset},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InitNewGame();
        FloorRecord record = Bank(2);
        record.nWidth = c.width;
        record.nHeight = c.height;
        record.nTileset = c.tileset;
        static int32_t nextPage[kMapRows][kMapCols];
        // The pages lie one after another in g_terrain, so a write past the end of this page would
        // land in the next one. The copy taken before carving brings that to light.
        std::memcpy(nextPage, g_terrain[kDungeon + 1], sizeof nextPage);
        int width = 0, height = 0;
        std::srand(4);
        // The size really carved comes back through the two pointers, since the record's own
        // numbers may have been corrected.
        CarveFloor(kDungeon, 2, record, &width, &height);
        EXPECT_EQ(std::memcmp(nextPage, g_terrain[kDungeon + 1], sizeof nextPage), 0) << "the next page is not touched";
        EXPECT_EQ(width, c.wantWidth);
        EXPECT_EQ(height, c.wantHeight);
        EXPECT_EQ(g_nMazeTileset, c.wantTileset);
        EXPECT_LT(PartyColumn(), width);
        EXPECT_LT(PartyRow(), height);
        for (int r = 0; r < kMapRows; ++r)
            for (int col = 0; col < kMapCols; ++col)
                if (g_terrain[kDungeon][r][col] == c.wantTileset) {
                    // Floor tiles may stand only inside the corrected size; one beyond it would
                    // mean that carving still used the record's raw numbers.
                    ASSERT_LT(col, width) << r;
                    ASSERT_LT(r, height) << col;
                }
    }
}

}  // namespace
