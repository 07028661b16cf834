// The dungeon's map model: map slots, floor records, terrain pages, tile attributes, the
// occupancy grid and the progress tables.
#pragma once

#include <cstddef>
#include <cstdint>

const int kMapSlots = 50;
const int kMapRows = 60;
const int kMapCols = 80;
const int kTileCount = 7500;
const int kTileWall = 99;
const int kTileFloor = 1;
const int kGeneratedFloors = 50;  // floors of one generated dungeon

// Floor information of one map slot (or of one generated floor). -1 means none in every id field.
struct FloorRecord {
    int nId;                  // +0
    int nWidth;               // +4   cells, at most 80
    int nHeight;              // +8   cells, at most 60
    int nObjectCount;         // +12  group-1 objects in slots 1..n
    int nStateEnd;            // +16  50 + number of floor-state records (0 or 50: none)
    int nBackgroundY;         // +20
    int nBackgroundMode;      // +24  0 fixed top-left picture, 1 band tiled and scrolled, 2 band fixed
    int nBattleBackgroundY;   // +28
    int nBattleMidi;          // +32
    int nBattleMp3;           // +36
    int nFieldMidi;           // +40
    int nFieldMp3;            // +44
    int nTileset;             // +48  generated floors: the maze's floor tile
    int nChestItem;           // +52
    int nClearReward;         // +56
    int nGoldBoxItem;         // +60
    int nFirstClearReward;    // +64
    int nFloorBoss;           // +68
    int nFloorBossDrop;       // +72
    int nReserved76;          // +76
    int nSpecialClear;        // +80
    int nChaser;              // +84
    int nChaserDrop;          // +88
    int nStranger;            // +92
    int nReserved96;          // +96
    int nFierceTotal;         // +100
    int nShopDoor;            // +104
    struct EncounterGroup {
        int nUnits[38];       // unit definition ids, -1 empty
        int nReserved;
        int nMinLevel;        // roster slot 0's level from which the group applies
    } groups[3];              // +108, +268, +428
};

static_assert(sizeof(FloorRecord) == 588, "FloorRecord is a fixed record");
static_assert(offsetof(FloorRecord, nShopDoor) == 104, "layout");
static_assert(offsetof(FloorRecord, groups) == 108, "layout");
static_assert(offsetof(FloorRecord, groups[1]) == 268, "layout");
static_assert(offsetof(FloorRecord, groups[0].nMinLevel) == 264, "layout");

// Ten tables of 50 dungeons x 50 floors, then 12 reserved bytes; saved raw.
struct ProgressTables {
    uint32_t tables[10][50][50];
    unsigned char reserved[12];
};
static_assert(sizeof(ProgressTables) == 100012, "ProgressTables is saved raw");

// The live floor records and terrain pages: the content set and the map file fill them.
extern FloorRecord g_floorRecords[kMapSlots];        // live, one per map slot
extern int32_t g_terrain[kMapSlots][kMapRows][kMapCols];

// ---- Map state --------------------------------------------------------------------------------
extern uint32_t g_occupancy[kMapRows][kMapCols];
extern ProgressTables g_progressTables;
extern int g_nMapId;
extern int g_nFloor;
extern int g_nGeneratedDungeon;
extern int g_nDungeonState;
extern int g_nScrollX;
extern int g_nScrollY;
extern int g_nPartyBaseX;
extern int g_nPartyBaseY;
extern int g_nCurrentFieldMusic;

// Empty occupancy and progress tables, map 0, floor 0, no generated dungeon, dungeon state 0,
// scroll and party base 0, no field music. The floor records and terrain pages stay.
void ResetMapState();

// 1 floor, 99 wall; ids outside 0..7499 count as walls.
uint32_t TileAttribute(int tileId);
// The party's base words hold its cell negated: true when (-baseX, -baseY) lies on the map.
bool IsPartyBase(int baseX, int baseY);
