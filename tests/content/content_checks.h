// Checks shared by the content table tests: a text ends inside its field, a record is the
// "NODATA" dummy, a cell is walkable floor.
#pragma once

#include <cstddef>
#include <cstring>

#include "dungeon/map_model.h"

template <size_t N>
bool Terminated(const char (&field)[N]) {
    return std::memchr(field, 0, N) != nullptr;
}

inline bool IsNoData(const char* sz) { return std::strcmp(sz, "NODATA") == 0 || std::strcmp(sz, "ＮＯＤＡＴＡ") == 0; }

// A cell of a map's terrain, inside the map, that the party may walk on.
inline bool FloorCell(int map, int column, int row) {
    const FloorRecord& f = g_floorRecords[map];
    if (column < 0 || row < 0 || column >= f.nWidth || row >= f.nHeight) return false;
    return TileAttribute(g_terrain[map][row][column]) == kTileFloor;
}
