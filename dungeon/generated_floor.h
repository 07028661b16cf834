// Entering a floor of a generated dungeon: the map request 10000 + d at floor g_nFloor carves a
// new maze into map slot d (its terrain page and live floor record are borrowed), tiles it and
// puts the goal stairs, the chest and the shop door on its marks. A maze without a place for
// its chest is carved again on the next frame. Leaving for a fixed map gives the slot back.
#pragma once

#include <cstdint>

#include "dungeon/map_model.h"

// After this many failed generations of one floor entry the floor is played without a chest.
const int kMaxFailedGenerations = 21;

// ---- Generated floor state ---------------------------------------------------------------------
extern int g_nBorrowedSlot;                          // the slot a generated floor overwrote, -1 none
extern int32_t g_borrowedPage[kMapRows][kMapCols];   // that slot's terrain page as it was before

// Nothing borrowed (a new game reads every page from the map file again).
void ResetGeneratedFloorState();

// One frame of floor entry for a generated floor (the dungeon's state 0 with g_nMapId 10000 + d).
// Ends in state 100 (the floor banner) with g_nMapId = d, or in state 0 with the request put back
// (the next frame carves again).
void EnterGeneratedFloor();

// The maze of a floor record carved into slot d: a size the grid cannot hold and a tileset the
// sheet cannot draw fall back to ones that fit; the page is borrowed, the maze carved and tiled
// into it and the objects put on its marks. Returns the chests placed; *width and *height get
// the size carved.
int CarveFloor(int d, int floor, const FloorRecord& record, int* width, int* height);

// Puts the borrowed terrain page back and the live floor records from the edition's table.
void RestoreBorrowedSlot();

// A tileset base the maze can be carved with: inside the tile sheet and told apart from the
// generator's own cell values.
bool IsUsableMazeTileset(int tileset);
