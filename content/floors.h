// The floor records of this edition's fixed maps and of the generated dungeons.
#pragma once

#include "dungeon/map_model.h"

// Fixed maps, one per map slot.
const FloorRecord (&FixedFloorRecords())[kMapSlots];
// Generated floors: 50 dungeons x 50 floors.
extern const FloorRecord (&GeneratedFloorBank())[kMapSlots][50];

// The start cell of each authored fixed map (where a facility puts the party), -1 when none.
struct MapStartCell {
    int nMap;
    int nColumn;
    int nRow;
};
extern const MapStartCell g_mapStartCells[];
extern const int g_nMapStartCellCount;
