// The maze auto-tiler: turns a carved maze (solid cells 0, floor cells the tileset base b) into
// drawable terrain of the same tileset. Solid cells next to the floor become wall pieces chosen
// by fixed neighbourhood rules: edges, wall faces three rows high above a corridor, the inner
// and outer corners where they meet. Solid cells far from the floor stay 0 and are not drawn.
//
// Tile ids are cells of the map tile sheet, 20 to a sheet row, so b - 20 is the cell one sheet
// row above b. A tileset is the block of sheet cells around its base (see tools/pictures).
#pragma once

#include "dungeon/maze.h"

// The two groups of tileset bases. The simple group draws a wall under the floor (b + 160)
// and a wall face above it (b + 200); the auto group draws edges, faces and corners.
const int kSimpleTilesetCount = 40;
const int kAutoTilesetCount = 19;
extern const int g_simpleTilesets[kSimpleTilesetCount];
extern const int g_autoTilesets[kAutoTilesetCount];

// ---- Auto-tiler state ----------------------------------------------------------------------------
extern MazeGrid g_tileLayer;  // the tiles being built
extern MazeGrid g_tileWork;   // the results of one pass, copied back after it
extern int g_nAutoTileset;    // the base b of the current run

// Both grids empty, no base.
void ResetAutoTileState();

// Copies the maze cells into g_tileLayer and applies the rules of the base's group. A base in
// neither group keeps its floor cells and draws no walls.
void AutoTileMaze(int tileset);

bool IsSimpleTileset(int b);
bool IsAutoTileset(int b);

// The passes. Every position outside the 60 x 80 grid reads as 0.
void AutoTileSimple();   // one pass: walls under and above the floor
void AutoTilePass();     // edge rules, then block patterns, each read from the layer before it
void AutoTileCorners();  // corner patterns, in place, column by column from the top

// Corner pattern k (0..15) fits the 3 x 3 block around (row, column) of g_tileLayer.
bool MatchCornerPattern(int k, int row, int column);
// The 3 x 3 block around (row, column) holds nine 0 values.
bool IsSolidBlock(int row, int column);
