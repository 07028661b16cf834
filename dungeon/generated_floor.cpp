#include "dungeon/generated_floor.h"

#include <cstring>

#include "content/floors.h"
#include "data/new_game.h"
#include "dungeon/auto_tile.h"
#include "dungeon/dungeon.h"
#include "dungeon/maze.h"
#include "event/event_record.h"
#include "frame/in_range.h"

int g_nBorrowedSlot = -1;
int32_t g_borrowedPage[kMapRows][kMapCols];

namespace {

const int kTableGoldBoxTaken = 1;
const int kGoldBoxSpriteColumn = 6;

int Clamp(int v, int low, int high) { return v < low ? low : v > high ? high : v; }

// Keeps the page of slot d as the map file left it, the first time a maze overwrites it.
void BorrowSlot(int d) {
    if (g_nBorrowedSlot == d) return;
    RestoreBorrowedSlot();
    std::memcpy(g_borrowedPage, g_terrain[d], sizeof g_borrowedPage);
    g_nBorrowedSlot = d;
}

void PutObject(int slot, int column, int row) {
    if (!InRange(column, 0, kMapCols - 1) || !InRange(row, 0, kMapRows - 1)) return;
    g_objects[slot] = GeneratedFloorTemplates()[slot];
    g_objects[slot].nX = 16 * column;
    g_objects[slot].nY = 16 * row;
    g_occupancy[row][column] = static_cast<uint32_t>(slot);
}

// Copies the tiles into the page and places the objects on the marks; returns the chests placed.
int PlaceMaze(int d, int floor, const FloorRecord& bank) {
    int chests = 0;
    for (int row = 0; row < kMapRows; ++row) {
        for (int column = 0; column < kMapCols; ++column) {
            g_terrain[d][row][column] = g_tileLayer[row][column];
            switch (g_mazeMarks[row][column]) {
                case kMazeMarkGoal:
                    PutObject(kGoalSlot, column, row);
                    break;
                case kMazeMarkChest:
                    if (bank.nChestItem == -1) {
                        g_occupancy[row][column] = 0;
                        break;
                    }
                    PutObject(kChestSlot, column, row);
                    // The floor's gold box until it has been taken once, then an ordinary chest.
                    if (g_progressTables.tables[kTableGoldBoxTaken][d][floor] == 0) {
                        g_objects[kChestSlot].nScript[kChestItemWord] = bank.nGoldBoxItem;
                        g_objects[kChestSlot].nSpriteColumn = kGoldBoxSpriteColumn;
                    } else {
                        g_objects[kChestSlot].nScript[kChestItemWord] = bank.nChestItem;
                    }
                    ++chests;
                    break;
                case kMazeMarkDoor:
                    if (bank.nShopDoor == -1 || row < 1) {
                        g_occupancy[row][column] = 0;
                        break;
                    }
                    PutObject(kDoorLowerSlot, column, row);
                    g_objects[kDoorLowerSlot].nScript[kDoorShopWord] = bank.nShopDoor;
                    PutObject(kDoorUpperSlot, column, row - 1);
                    break;
                default:
                    break;
            }
        }
    }
    return chests;
}

}  // namespace

void ResetGeneratedFloorState() {
    g_nBorrowedSlot = -1;
    std::memset(g_borrowedPage, 0, sizeof g_borrowedPage);
}

bool IsUsableMazeTileset(int tileset) { return InRange(tileset, 1, kTileCount - 1) && tileset != kMazeOpenPath; }

void RestoreBorrowedSlot() {
    if (g_nBorrowedSlot == -1) return;
    if (InRange(g_nBorrowedSlot, 0, kMapSlots - 1))
        std::memcpy(g_terrain[g_nBorrowedSlot], g_borrowedPage, sizeof g_borrowedPage);
    g_nBorrowedSlot = -1;
    LoadFloorInfo(-1, -1);
}

int CarveFloor(int d, int floor, const FloorRecord& record, int* width, int* height) {
    // A record whose size or tileset the grid and the tile sheet cannot hold falls back to a
    // size that fits and to a tileset that is drawn.
    int tileset = IsUsableMazeTileset(record.nTileset) ? record.nTileset : kSafeMazeTileset;
    *width = Clamp(record.nWidth, kMazeMinWidth, kMapCols);
    *height = Clamp(record.nHeight, kMazeMinHeight, kMapRows);
    if (!InRange(d, 0, kMapSlots - 1) || !InRange(floor, 0, kGeneratedFloors - 1)) return 0;
    BorrowSlot(d);
    GenerateMaze(tileset, *width, *height);
    AutoTileMaze(tileset);
    return PlaceMaze(d, floor, record);
}

void EnterGeneratedFloor() {
    if (g_nGeneratedDungeon == -1) g_nGeneratedDungeon = g_nMapId % kGeneratedMapBase;
    int d = g_nGeneratedDungeon;
    if (!InRange(d, 0, kMapSlots - 1)) {
        g_nGeneratedDungeon = -1;
        return;
    }
    // Past the last floor (a script that enters again after the dungeon's end) the last floor
    // is entered again.
    g_nFloor = Clamp(g_nFloor, 0, kGeneratedFloors - 1);
    const FloorRecord& bank = GeneratedFloorBank()[d][g_nFloor];
    g_nMapId = d;
    int width, height;
    g_nChestCount = CarveFloor(d, g_nFloor, bank, &width, &height);

    // A maze without a dead end for the floor's chest is carved again next frame. A floor that
    // has no chest needs none.
    if (g_nChestCount == 0 && bank.nChestItem != -1) {
        g_nRegenerationCount += 1;
        if (g_nRegenerationCount < kMaxFailedGenerations) {
            g_nDungeonState = 0;
            g_nMapId = g_nPreviousMapId;
            return;
        }
        // The last try: the floor is played as it is, without a chest, and set up in full.
    }
    g_nRegenerationCount = 0;
    g_nDungeonState = 100;
    LoadFloorInfo(g_nMapId, g_nFloor);
    // Walking keeps to the size the maze was carved in.
    g_floorRecords[d].nWidth = width;
    g_floorRecords[d].nHeight = height;
}
