#include "dungeon/maze.h"

#include <cstdlib>
#include <cstring>

#include "dungeon/dungeon.h"
#include "frame/in_range.h"

MazeGrid g_mazeCells;
MazeGrid g_mazeMarks;
int g_nMazeTileset = 0;

namespace {

const int kDx[4] = {0, 0, -1, 1};
const int kDy[4] = {-1, 1, 0, 0};
// A carving move covers 3 columns or 5 rows.
const int kStrideX = 3;
const int kStrideY = 5;
// Carving targets stay below the three top rows, which the wall faces of a corridor need.
const int kTopMargin = 3;

bool InGrid(int x, int y) { return InRange(x, 0, kMapCols - 1) && InRange(y, 0, kMapRows - 1); }

int Clamp(int v, int low, int high) { return v < low ? low : v > high ? high : v; }

// Walks the carving move in direction d from (x, y), opening every cell passed.
void Carve(int* x, int* y, int d) {
    int steps = kDx[d] != 0 ? kStrideX : kStrideY;
    for (int i = 0; i < steps; ++i) {
        *x += kDx[d];
        *y += kDy[d];
        SetMazeCell(*x, *y, kMazeOpenPath);
    }
}

// Walks back along d from a finished dead end to the junction the corridor came from,
// finishing the corridor's cells; the junction itself stays open for the next pass.
void WalkBack(int* x, int* y, int d) {
    *x += kDx[d];
    *y += kDy[d];
    SetMazeCell(*x, *y, g_nMazeTileset);
    *x += kDx[d];
    *y += kDy[d];
    int more = kDy[d] != 0 ? 3 : 1;
    for (int i = 0; i < more; ++i) {
        SetMazeCell(*x, *y, g_nMazeTileset);
        *x += kDx[d];
        *y += kDy[d];
    }
}

}  // namespace

void ResetMazeState() {
    std::memset(g_mazeCells, 0, sizeof g_mazeCells);
    std::memset(g_mazeMarks, 0, sizeof g_mazeMarks);
    g_nMazeTileset = 0;
}

void SetMazeCell(int x, int y, int v) {
    if (InGrid(x, y)) g_mazeCells[y][x] = v;
}

int GetMazeCell(int x, int y) { return InGrid(x, y) ? g_mazeCells[y][x] : 0; }

void SetMazeMark(int x, int y, int v) {
    if (InGrid(x, y)) g_mazeMarks[y][x] = v;
}

int GetMazeMark(int x, int y) { return InGrid(x, y) ? g_mazeMarks[y][x] : 0; }

int CollectCarveDirections(int list[4], int x, int y, int width, int height) {
    int n = 0;
    for (int d = 0; d < 4; ++d) {
        int tx = x + kStrideX * kDx[d], ty = y + kStrideY * kDy[d];
        if (tx > 0 && tx < width - 1 && ty > 0 && ty < height - 1 && ty >= kTopMargin && GetMazeCell(tx, ty) == 0)
            list[n++] = d;
    }
    return n;
}

int FindBacktrackDirection(int x, int y, int width, int height) {
    for (int d = 0; d < 4; ++d) {
        int nx = x + kDx[d], ny = y + kDy[d];
        if (nx > 0 && nx < width - 1 && ny > 0 && ny < height - 1 && GetMazeCell(nx, ny) == kMazeOpenPath) return d;
    }
    return kMazeNoDirection;
}

bool IsWallInDirection(int x, int y, int width, int height, int d) {
    if (!InRange(d, 0, 3)) return false;
    int nx = x + kDx[d], ny = y + kDy[d];
    return nx < width - 1 && ny < height - 1 && GetMazeCell(nx, ny) == 0;
}

int CountWallNeighbours(int x, int y, int width, int height) {
    int n = 0;
    for (int d = 0; d < 4; ++d)
        if (IsWallInDirection(x, y, width, height, d)) ++n;
    return n;
}

void GenerateMaze(int tileset, int width, int height) {
    // A size the grid cannot hold is brought inside it: nothing is carved outside the grid
    // and the random draws below never divide by zero.
    width = Clamp(width, kMazeMinWidth, kMapCols);
    height = Clamp(height, kMazeMinHeight, kMapRows);
    g_nMazeTileset = tileset;
    std::memset(g_mazeCells, 0, sizeof g_mazeCells);
    std::memset(g_mazeMarks, 0, sizeof g_mazeMarks);
    // A base that reads as a solid or an open cell could never finish a corridor.
    if (tileset == 0 || tileset == kMazeOpenPath) return;

    int x = 1 + std::rand() % (width - 2);
    int y = kTopMargin + std::rand() % (height - 4);
    PlaceParty(x, y);
    SetMazeCell(x, y, kMazeOpenPath);
    SetMazeMark(x, y, kMazeMarkStart);
    bool goal = false, chest = false, door = false;

    for (;;) {
        int list[4];
        int n;
        while ((n = CollectCarveDirections(list, x, y, width, height)) > 0) Carve(&x, &y, list[std::rand() % n]);

        // A dead end: the first one is the goal; later true dead ends hold the chest and the
        // door (one opening downwards, the door in the wall above it).
        if (!goal) {
            SetMazeMark(x, y, kMazeMarkGoal);
            goal = true;
        } else if (!chest && CountWallNeighbours(x, y, width, height) == 3 && GetMazeMark(x, y) != kMazeMarkStart) {
            SetMazeMark(x, y, kMazeMarkChest);
            chest = true;
        } else if (!door && IsWallInDirection(x, y, width, height, kMazeUp) &&
                   IsWallInDirection(x, y, width, height, kMazeLeft) &&
                   IsWallInDirection(x, y, width, height, kMazeRight) && GetMazeMark(x, y) != kMazeMarkStart) {
            SetMazeMark(x, y - 1, kMazeMarkDoor);
            door = true;
        }
        SetMazeCell(x, y, tileset);

        int d = FindBacktrackDirection(x, y, width, height);
        if (d == kMazeNoDirection) break;
        WalkBack(&x, &y, d);
    }
}
