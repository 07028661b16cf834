// The maze generator: what every maze keeps to on many seeds and sizes, the order of its random
// draws, and the helpers' bounds on small hand-made grids.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <queue>
#include <vector>

#include "dungeon/dungeon.h"
#include "dungeon/maze.h"

namespace {

const int kBase = 1840;

int StartColumn() { return -g_nPartyBaseX; }
int StartRow() { return -g_nPartyBaseY; }

int CountMarks(int mark) {
    int n = 0;
    for (auto& row : g_mazeMarks)
        for (int v : row) n += v == mark;
    return n;
}

struct Size {
    int width, height;
};

const Size kSizes[] = {{80, 60}, {25, 25}, {40, 30}, {20, 20}, {9, 11}, {13, 8}, {4, 6}, {79, 59}};

// Every floor cell of the maze, found from the start through floor neighbours.
int CountReachable() {
    static bool seen[kMapRows][kMapCols];
    std::memset(seen, 0, sizeof seen);
    std::queue<std::pair<int, int>> open;
    open.push({StartColumn(), StartRow()});
    seen[StartRow()][StartColumn()] = true;
    int n = 0;
    while (!open.empty()) {
        auto [x, y] = open.front();
        open.pop();
        ++n;
        const int dx[4] = {0, 0, -1, 1}, dy[4] = {-1, 1, 0, 0};
        for (int d = 0; d < 4; ++d) {
            int nx = x + dx[d], ny = y + dy[d];
            if (GetMazeCell(nx, ny) == kBase && !seen[ny][nx]) {
                seen[ny][nx] = true;
                open.push({nx, ny});
            }
        }
    }
    return n;
}

TEST(MazeTest, EveryMazeKeepsItsShape) {
    for (const Size& size : kSizes) {
        for (unsigned seed = 1; seed <= 60; ++seed) {
            SCOPED_TRACE(testing::Message() << size.width << "x" << size.height << " seed " << seed);
            std::srand(seed);
            GenerateMaze(kBase, size.width, size.height);
            int sx = StartColumn(), sy = StartRow();
            ASSERT_GE(sx, 1);
            ASSERT_LE(sx, size.width - 2);
            ASSERT_GE(sy, 3);
            ASSERT_LE(sy, size.height - 2);
            EXPECT_EQ(g_nScrollX, 0);
            EXPECT_EQ(g_nScrollY, 0);
            EXPECT_EQ(GetMazeCell(sx, sy), kBase);

            int floors = 0;
            for (int y = 0; y < kMapRows; ++y) {
                for (int x = 0; x < kMapCols; ++x) {
                    int v = g_mazeCells[y][x];
                    ASSERT_TRUE(v == 0 || v == kBase) << "cell " << x << "," << y << " holds " << v;
                    if (v != kBase) continue;
                    ++floors;
                    // Carved only inside the border: never the three top rows, column 0, the
                    // last column or the last row of the floor.
                    ASSERT_GE(y, 3);
                    ASSERT_LE(y, size.height - 2);
                    ASSERT_GE(x, 1);
                    ASSERT_LE(x, size.width - 2);
                    // Junctions lie three columns and five rows apart through the start, joined
                    // by straight corridors.
                    ASSERT_TRUE((x - sx) % 3 == 0 || (y - sy) % 5 == 0) << x << "," << y;
                }
            }
            EXPECT_EQ(CountReachable(), floors) << "every floor cell is reached from the start";

            EXPECT_EQ(CountMarks(kMazeMarkGoal), 1);
            EXPECT_LE(CountMarks(kMazeMarkChest), 1);
            EXPECT_LE(CountMarks(kMazeMarkDoor), 1);
            EXPECT_LE(CountMarks(kMazeMarkStart), 1);
            for (int y = 0; y < kMapRows; ++y) {
                for (int x = 0; x < kMapCols; ++x) {
                    int m = g_mazeMarks[y][x];
                    ASSERT_TRUE(m == 0 || m == 2 || m == 3 || m == 4 || m == 6) << m;
                    if (m == kMazeMarkGoal || m == kMazeMarkChest) {
                        // A dead end on a junction.
                        EXPECT_EQ(GetMazeCell(x, y), kBase);
                        EXPECT_TRUE((x - sx) % 3 == 0 && (y - sy) % 5 == 0);
                    }
                    if (m == kMazeMarkChest) {
                        EXPECT_TRUE(x != sx || y != sy) << "the start never holds the chest";
                        int open = GetMazeCell(x, y - 1) == kBase;
                        open += GetMazeCell(x, y + 1) == kBase;
                        open += GetMazeCell(x - 1, y) == kBase;
                        open += GetMazeCell(x + 1, y) == kBase;
                        EXPECT_EQ(open, 1) << "the chest stands at a true dead end";
                    }
                    if (m == kMazeMarkDoor) {
                        // The door stands in the solid wall above a dead end open only downwards.
                        EXPECT_EQ(GetMazeCell(x, y), 0);
                        EXPECT_EQ(GetMazeCell(x, y + 1), kBase);
                        EXPECT_EQ(GetMazeCell(x - 1, y + 1), 0);
                        EXPECT_EQ(GetMazeCell(x + 1, y + 1), 0);
                        EXPECT_EQ(GetMazeCell(x, y + 2), kBase);
                        EXPECT_TRUE(x != sx || y + 1 != sy);
                    }
                }
            }
        }
    }
}

TEST(MazeTest, DrawsTheStartColumnFirstThenTheRowThenTheFirstDirection) {
    const unsigned seed = 77;
    std::srand(seed);
    int r1 = std::rand(), r2 = std::rand(), r3 = std::rand();
    const int width = 40, height = 30;
    int x = 1 + r1 % (width - 2), y = 3 + r2 % (height - 4);
    std::srand(seed);
    GenerateMaze(kBase, width, height);
    ASSERT_EQ(StartColumn(), x);
    ASSERT_EQ(StartRow(), y);
    // The first carving move takes direction list[r3 % n] of the start's open directions.
    std::vector<int> list(4);
    std::memset(g_mazeCells, 0, sizeof g_mazeCells);
    SetMazeCell(x, y, kMazeOpenPath);
    int n = CollectCarveDirections(list.data(), x, y, width, height);
    ASSERT_GT(n, 0);
    int d = list[r3 % n];
    std::srand(seed);
    GenerateMaze(kBase, width, height);
    const int dx[4] = {0, 0, -1, 1}, dy[4] = {-1, 1, 0, 0};
    int stride = dx[d] != 0 ? 3 : 5;
    for (int i = 1; i <= stride; ++i) EXPECT_EQ(GetMazeCell(x + i * dx[d], y + i * dy[d]), kBase) << i;
}

TEST(MazeTest, StartCellsCoverTheWholeRangeOfTheFloor) {
    struct Case {
        int width, height;
    } cases[] = {{20, 20}, {80, 60}};
    for (const Case& c : cases) {
        int minX = 99, maxX = -1, minY = 99, maxY = -1;
        for (unsigned seed = 1; seed <= 3000; ++seed) {
            std::srand(seed);
            GenerateMaze(kBase, c.width, c.height);
            minX = std::min(minX, StartColumn());
            maxX = std::max(maxX, StartColumn());
            minY = std::min(minY, StartRow());
            maxY = std::max(maxY, StartRow());
        }
        EXPECT_EQ(minX, 1);
        EXPECT_EQ(maxX, c.width - 2);
        EXPECT_EQ(minY, 3);
        EXPECT_EQ(maxY, c.height - 2);
    }
}

TEST(MazeTest, AFloorTooSmallToCarvePutsTheGoalOnTheStart) {
    std::srand(5);
    GenerateMaze(kBase, 3, 5);
    EXPECT_EQ(StartColumn(), 1);
    EXPECT_EQ(StartRow(), 3);
    EXPECT_EQ(GetMazeMark(1, 3), kMazeMarkGoal);
    EXPECT_EQ(GetMazeCell(1, 3), kBase);
    EXPECT_EQ(CountMarks(kMazeMarkStart), 0);
    EXPECT_EQ(CountMarks(kMazeMarkChest), 0);
}

// Sizes the grid cannot hold are brought inside it; nothing is written outside the floor.
TEST(MazeTest, ASizeOutsideTheGridFallsBackToOneThatFits) {
    const Size bad[] = {{0, 0}, {-5, 3}, {2, 4}, {500, 900}, {81, 61}, {80, 200}};
    for (const Size& size : bad) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        std::srand(9);
        GenerateMaze(kBase, size.width, size.height);
        int w = std::max(3, std::min(size.width, kMapCols)), h = std::max(5, std::min(size.height, kMapRows));
        for (int y = 0; y < kMapRows; ++y)
            for (int x = 0; x < kMapCols; ++x)
                if (g_mazeCells[y][x] != 0) {
                    ASSERT_LT(x, w - 1);
                    ASSERT_LT(y, h - 1);
                }
        EXPECT_EQ(CountMarks(kMazeMarkGoal), 1);
    }
}

TEST(MazeTest, ABaseThatLooksLikeACarvingCellCarvesNothing) {
    for (int base : {0, kMazeOpenPath}) {
        g_nPartyBaseX = -7;
        GenerateMaze(base, 40, 30);
        EXPECT_EQ(CountMarks(kMazeMarkGoal), 0);
        EXPECT_EQ(g_nPartyBaseX, -7);
        for (auto& row : g_mazeCells)
            for (int v : row) ASSERT_EQ(v, 0);
    }
}

// ---- the helpers on hand-made grids --------------------------------------------------------

class MazeHelperTest : public ::testing::Test {
protected:
    void SetUp() override { ResetMazeState(); }
};

TEST_F(MazeHelperTest, CarveDirectionsStayInsideTheBoundsAndBelowRowTwo) {
    std::vector<int> list(4);
    // From (4, 8) on a 10 x 14 floor: up reaches row 3, down row 13 (the last row: refused),
    // left column 1, right column 7.
    EXPECT_EQ(CollectCarveDirections(list.data(), 4, 8, 10, 14), 3);
    EXPECT_EQ(list[0], kMazeUp);
    EXPECT_EQ(list[1], kMazeLeft);
    EXPECT_EQ(list[2], kMazeRight);
    // From row 7 up would reach row 2: refused. A carved target is refused too.
    SetMazeCell(1, 7, kBase);
    EXPECT_EQ(CollectCarveDirections(list.data(), 4, 7, 10, 14), 2);
    EXPECT_EQ(list[0], kMazeDown);
    EXPECT_EQ(list[1], kMazeRight);
}

TEST_F(MazeHelperTest, BacktrackFindsTheOpenPathInDirectionOrder) {
    SetMazeCell(5, 6, kMazeOpenPath);  // right
    SetMazeCell(4, 7, kMazeOpenPath);  // down
    EXPECT_EQ(FindBacktrackDirection(4, 6, 20, 20), kMazeDown);
    SetMazeCell(4, 7, kBase);
    EXPECT_EQ(FindBacktrackDirection(4, 6, 20, 20), kMazeRight);
    SetMazeCell(5, 6, kBase);
    EXPECT_EQ(FindBacktrackDirection(4, 6, 20, 20), kMazeNoDirection);
    // An open cell in the border column does not count.
    SetMazeCell(19, 6, kMazeOpenPath);
    EXPECT_EQ(FindBacktrackDirection(18, 6, 20, 20), kMazeNoDirection);
}

TEST_F(MazeHelperTest, WallNeighboursCountNothingInTheLastColumnOrRow) {
    // A dead end in the middle: three solid sides.
    SetMazeCell(5, 5, kBase);
    SetMazeCell(5, 6, kBase);
    EXPECT_EQ(CountWallNeighbours(5, 5, 20, 20), 3);
    // In column width - 2 its right neighbour lies in the border column and does not count,
    // so it can never hold the chest, nor the door (its right side is not a wall).
    SetMazeCell(18, 5, kBase);
    SetMazeCell(18, 6, kBase);
    EXPECT_EQ(CountWallNeighbours(18, 5, 20, 20), 2);
    EXPECT_FALSE(IsWallInDirection(18, 5, 20, 20, kMazeRight));
    // In row height - 2 the neighbour below does not count either.
    SetMazeCell(8, 18, kBase);
    SetMazeCell(8, 17, kBase);
    EXPECT_EQ(CountWallNeighbours(8, 18, 20, 20), 2);
    // There is no lower bound: column 0 counts as a wall.
    SetMazeCell(1, 10, kBase);
    SetMazeCell(2, 10, kBase);
    EXPECT_TRUE(IsWallInDirection(1, 10, 20, 20, kMazeLeft));
    EXPECT_EQ(CountWallNeighbours(1, 10, 20, 20), 3);
}

TEST_F(MazeHelperTest, GridAccessOutsideTheGridReadsZeroAndWritesNothing) {
    SetMazeCell(-1, 0, 9);
    SetMazeCell(kMapCols, 3, 9);
    SetMazeMark(0, kMapRows, 9);
    EXPECT_EQ(GetMazeCell(-1, 0), 0);
    EXPECT_EQ(GetMazeCell(kMapCols, 3), 0);
    EXPECT_EQ(GetMazeMark(0, kMapRows), 0);
    for (auto& row : g_mazeCells)
        for (int v : row) ASSERT_EQ(v, 0);
}

}  // namespace
