// The auto-tiler on small hand-made mazes: the expected tiles were worked out by hand from the
// edge rules, the block patterns (some only in the second pass) and the corner patterns.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

#include "dungeon/auto_tile.h"
#include "dungeon/maze.h"

namespace {

const int kAuto = 1840;
const int kSimple = 6085;

// Lays out a map of '.' floor and '#' solid cells at (x0, y0) of an empty maze.
void Lay(int base, int x0, int y0, std::initializer_list<const char*> rows) {
    ResetMazeState();
    int y = y0;
    for (const char* row : rows) {
        for (int x = 0; row[x]; ++x)
            if (row[x] == '.') SetMazeCell(x0 + x, y, base);
        ++y;
    }
}

int Tile(int x, int y) { return g_tileLayer[y][x]; }

// A solid cell that stays empty (tile 0).
const int kNothing = 9999;

struct Expect {
    int x, y, offset;  // the tile's id minus the base, or kNothing
};

void Check(int base, std::initializer_list<Expect> cells) {
    for (const Expect& e : cells) {
        int want = e.offset == kNothing ? 0 : base + e.offset;
        EXPECT_EQ(Tile(e.x, e.y), want) << "cell " << e.x << "," << e.y;
    }
}

// An L: a corridor down column 2 from row 4, turning right along row 8 to column 6.
//
//     x 0 1 2 3 4 5 6 7
//   y 4 # # . # # # # #
//     5 # # . # # # # #
//     6 # # . # # # # #
//     7 # # . # # # # #
//     8 # # . . . . . #
TEST(AutoTileTest, AnLShapedCorridorGetsItsEdgesFacesAndCorners) {
    Lay(kAuto, 0, 4, {"##.#####", "##.#####", "##.#####", "##.#####", "##.....#"});
    AutoTileMaze(kAuto);
    Check(kAuto, {
        // The wall face above the corridor's top end: cap, upper face, lower face.
        {2, 1, -79}, {2, 2, -58}, {2, 3, -38},
        // Sides of the corridor going down.
        {1, 4, -98}, {1, 8, -98}, {3, 4, -100},
        // The wall right of it faces the corridor along row 8: a cap that turns the corner
        // (pattern 2), then the faces.
        {3, 5, -80}, {3, 6, -58}, {3, 7, -38}, {4, 5, -79}, {6, 5, -79}, {6, 7, -38},
        // Under the corridor, and its right end.
        {2, 9, -119}, {6, 9, -119}, {7, 8, -100},
        // Beside the top face: pattern 9 in the first pass, pattern 13 only in the second.
        {1, 3, -98}, {1, 2, -98},
        // Pattern 8, and pattern 12 in the second pass.
        {3, 3, -100}, {3, 2, -100},
        // The cap's outer corners (corner patterns 0 and 8) and the bottom corners (4 and 12).
        {1, 1, -103}, {3, 1, -101}, {1, 9, -63}, {7, 9, -61},
        // Far from the floor nothing is drawn.
        {0, 0, kNothing}, {5, 2, kNothing}, {0, 6, kNothing},
    });
}

// A T: the corridor down column 2 goes on past row 8, so the wall right of it meets the
// corridor's corner from below-left (pattern 0); the mirrored T gives pattern 1.
TEST(AutoTileTest, ACorridorGoingOnPastAJunctionGetsTheInnerCorners) {
    Lay(kAuto, 0, 4, {"##.#####", "##.#####", "##.#####", "##.#####", "##.....#", "##.#####", "##.#####"});
    AutoTileMaze(kAuto);
    Check(kAuto, {{3, 9, -120}, {1, 9, -98}, {3, 10, -100}});

    Lay(kAuto, 0, 4, {"#####.##", "#####.##", "#####.##", "#####.##", "#.....##", "#####.##", "#####.##"});
    AutoTileMaze(kAuto);
    Check(kAuto, {{4, 9, -118}, {6, 9, -100}, {4, 10, -98}});
}

TEST(AutoTileTest, TheEdgeRuleForTheFloorBelowWinsOverTheOthers) {
    // A solid cell with floor directly below and to its right: rule 5 overrides rule 0.
    Lay(kAuto, 10, 10, {"#.", ".."});
    AutoTileMaze(kAuto);
    EXPECT_EQ(Tile(10, 10), kAuto - 38);
}

TEST(AutoTileTest, PositionsOutsideTheGridReadAsSolid) {
    // Floor at the end of a row must not be read as the left neighbour of the next row's first
    // cell, nor a floor in the last row as anything below it.
    ResetMazeState();
    SetMazeCell(kMapCols - 1, 29, kAuto);
    SetMazeCell(20, kMapRows - 1, kAuto);
    SetMazeCell(40, 0, kAuto);
    AutoTileMaze(kAuto);
    EXPECT_EQ(Tile(0, 30), 0);
    EXPECT_EQ(Tile(kMapCols - 2, 29), kAuto - 98);
    EXPECT_EQ(Tile(kMapCols - 1, 28), kAuto - 38);
    EXPECT_EQ(Tile(20, kMapRows - 2), kAuto - 38);
    EXPECT_EQ(Tile(40, 1), kAuto - 119);
    EXPECT_EQ(Tile(41, 0), kAuto - 100);
}

TEST(AutoTileTest, TheSimpleGroupDrawsAWallUnderTheFloorAndAFaceAboveIt) {
    //   row 10: solid with floor below          -> face
    //   row 11: floor
    //   row 12: solid with floor above and below -> face (the floor below wins)
    //   row 13: floor
    //   row 14: solid with floor above           -> wall under the floor
    Lay(kSimple, 5, 10, {"###", "#.#", "#.#", "#.#", "###"});
    SetMazeCell(6, 12, 0);
    AutoTileMaze(kSimple);
    EXPECT_EQ(Tile(6, 10), kSimple + 200);
    EXPECT_EQ(Tile(6, 11), kSimple);
    EXPECT_EQ(Tile(6, 12), kSimple + 200);
    EXPECT_EQ(Tile(6, 14), kSimple + 160);
    // Nothing beside the floor: the simple group has no side pieces.
    EXPECT_EQ(Tile(5, 11), 0);
    EXPECT_EQ(Tile(7, 13), 0);
}

TEST(AutoTileTest, ABaseInNeitherGroupKeepsOnlyItsFloor) {
    const int other = 2000;
    ASSERT_FALSE(IsAutoTileset(other));
    ASSERT_FALSE(IsSimpleTileset(other));
    Lay(other, 0, 4, {"##.#####", "##.....#"});
    AutoTileMaze(other);
    EXPECT_EQ(std::memcmp(g_tileLayer, g_mazeCells, sizeof g_tileLayer), 0);
}

TEST(AutoTileTest, TheGroupsHoldTheirBases) {
    for (int b : {140, 1260, 1680, 1840, 2720, 4480}) EXPECT_TRUE(IsAutoTileset(b)) << b;
    for (int b : {5280, 5299, 6080, 6099}) EXPECT_TRUE(IsSimpleTileset(b)) << b;
    for (int b : {0, 141, 5300, 6100, 7499}) {
        EXPECT_FALSE(IsAutoTileset(b)) << b;
        EXPECT_FALSE(IsSimpleTileset(b)) << b;
    }
}

TEST(AutoTileTest, AGeneratedMazeHoldsOnlyFloorAndTheWallPiecesOfItsTileset) {
    const int pieces[] = {0, -120, -119, -118, -103, -101, -100, -98, -80, -79, -78, -63, -61, -58, -38};
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::srand(seed);
        GenerateMaze(kAuto, 80, 60);
        AutoTileMaze(kAuto);
        for (int y = 0; y < kMapRows; ++y)
            for (int x = 0; x < kMapCols; ++x) {
                int v = Tile(x, y);
                bool known = v == 0;
                for (int p : pieces) known = known || v == kAuto + p;
                ASSERT_TRUE(known) << "seed " << seed << " cell " << x << "," << y << " holds " << v - kAuto;
                // Floor stays where the maze carved it.
                ASSERT_EQ(v == kAuto, g_mazeCells[y][x] == kAuto);
            }
    }
}

}  // namespace
