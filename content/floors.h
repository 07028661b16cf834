// The floor records of this edition's fixed maps and of the generated dungeons.
#pragma once

#include "dungeon/map_model.h"
#include "event/event_record.h"

// A record that names nothing: every id field -1, no fierce individuals counted (-1), every
// encounter group empty and out of reach.
FloorRecord BlankFloorRecord(int nId);

// Fixed maps, one per map slot.
const FloorRecord (&FixedFloorRecords())[kMapSlots];
// Generated floors: 50 dungeons x 50 floors (content/deep_floors.cpp).
const FloorRecord (&GeneratedFloorBank())[kMapSlots][kGeneratedFloors];

// The objects a generated floor puts on its maze, one per live slot: 0..2 blank, then the goal
// stairs, the chest (its item in script word 7) and the two halves of a shop door (the shop in
// the lower half's script word 3).
const int kGeneratedTemplateCount = 7;
const int kGoalSlot = 3;
const int kChestSlot = 4;
const int kDoorUpperSlot = 5;
const int kDoorLowerSlot = 6;
const int kChestItemWord = 7;
const int kDoorShopWord = 3;
// A generated floor's record names six objects, so that the draw shows slots 1..6.
const int kGeneratedFloorObjects = 6;
const EventRecord (&GeneratedFloorTemplates())[kGeneratedTemplateCount];
// The tileset a generated floor falls back to when its record names none that can be drawn.
const int kSafeMazeTileset = 1260;

// The start cell of each authored fixed map (where a facility puts the party), -1 when none.
struct MapStartCell {
    int nMap;
    int nColumn;
    int nRow;
};
extern const MapStartCell g_mapStartCells[];
extern const int g_nMapStartCellCount;

// The levels the guild's desk names for the reaches of 虹の迷宮 (floors 1-10, 11-20, 21-30,
// 31-40, 41-45, 46-50), as the party's mean: a party whose members all have it wins the reach's
// groups, and its boss, chaser and stranger more often than not.
inline constexpr int kReachLevels[6] = {14, 21, 28, 37, 43, 50};

