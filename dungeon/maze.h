// The maze generator of the shifting floors: a random depth-first maze carved on a lattice of
// junctions three columns and five rows apart, joined by straight corridors, with the marks of
// the start, the goal stairs, the chest and the shop door. Every floor entry carves a new maze
// (rand, seeded once at start-up); the auto-tiler (dungeon/auto_tile.h) turns its cells into
// tiles and floor entry places the objects on its marks.
#pragma once

#include "dungeon/map_model.h"

// A grid of the map's shape, row-major: [row][column].
typedef int MazeGrid[kMapRows][kMapCols];

// Marks of g_mazeMarks.
enum MazeMark : int {
    kMazeMarkNone = 0,
    kMazeMarkStart = 2,
    kMazeMarkGoal = 3,
    kMazeMarkChest = 4,
    kMazeMarkDoor = 6,  // the door's lower half; its upper half stands one row above
};

// The cell value of a carved cell still on the open path.
const int kMazeOpenPath = 5;

// Directions, tried in this order: 0 up, 1 down, 2 left, 3 right; 4 = none.
enum MazeDirection : int {
    kMazeUp = 0,
    kMazeDown = 1,
    kMazeLeft = 2,
    kMazeRight = 3,
    kMazeNoDirection = 4,
};

// The smallest and largest maze: a floor record's size outside these is brought inside them.
const int kMazeMinWidth = 3;
const int kMazeMinHeight = 5;

// ---- Maze state --------------------------------------------------------------------------------
extern MazeGrid g_mazeCells;  // 0 solid; kMazeOpenPath while carving; the tileset base once carved
extern MazeGrid g_mazeMarks;  // MazeMark
extern int g_nMazeTileset;    // the tileset base of the last generation

// Both grids empty, no tileset.
void ResetMazeState();

// Carves a new maze of the floor's size (brought inside 3..80 x 5..60) and puts the party on
// its start cell (base words = the negated cell, scroll 0). A base of 0 or kMazeOpenPath cannot
// be told from the carving's own cells: the grids stay empty and the party stays where it was.
void GenerateMaze(int tileset, int width, int height);

// Grid access by column x and row y; reads outside the grid give 0, writes outside do nothing.
void SetMazeCell(int x, int y, int v);
int GetMazeCell(int x, int y);
void SetMazeMark(int x, int y, int v);
int GetMazeMark(int x, int y);

// The directions (in order) whose junction three columns or five rows away lies inside the
// bounds (0 < tx < width - 1, 2 < ty < height - 1) and is still solid; returns their count.
int CollectCarveDirections(int list[4], int x, int y, int width, int height);
// The first direction whose neighbour inside the bounds is still on the open path; 4 = none.
int FindBacktrackDirection(int x, int y, int width, int height);
// Directions whose neighbour is solid and lies left of column width - 1 and above row
// height - 1 (there is no lower bound: a neighbour in column 0 counts).
int CountWallNeighbours(int x, int y, int width, int height);
// The neighbour in direction d is solid and left of column width - 1 and above row height - 1.
bool IsWallInDirection(int x, int y, int width, int height, int d);
