// A plain map for the dungeon's tests, in a spare slot: every cell of the page is floor, the map
// is `width` x `height` cells, with no objects, no floor states, no music of its own and no
// random encounters.
#pragma once

#include "dungeon/map_model.h"
#include "event/event_record.h"

inline void MakeOpenMap(int slot, int width, int height, int floorTile) {
    for (auto& row : g_terrain[slot])
        for (int& cell : row) cell = floorTile;
    FloorRecord& f = g_floorRecords[slot];
    f.nWidth = width;
    f.nHeight = height;
    f.nObjectCount = 0;
    f.nStateEnd = 0;
    f.nFieldMidi = f.nFieldMp3 = -1;
    f.groups[0].nUnits[0] = -1;
    for (auto& o : g_objectBanks[slot]) o = g_objectBanks[0][0];
}
