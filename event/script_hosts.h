// Words of the screens that run scripts or that scripts hand over to (the dungeon, the scenario
// hub, the shop, the floor select, the save screen) and the dungeon's map model that the
// commands read and write. Those screens are not written yet; when one of them is, it takes
// its words over into its own header and they leave this file.
#pragma once

#include <cstddef>

// ---- dungeon: state, position, map number ----------------------------------------------------
extern int g_nDungeonState;      // 0 floor entry, 1 fade-in request, 2 input, 3 stepping
extern int g_nTalkPending;       // 1 while a talked-to object's script runs
extern int g_nPartyBaseX;        // minus the column / row of the cell where the scroll was 0
extern int g_nPartyBaseY;
extern int g_nScrollX;           // pixel scroll of the map
extern int g_nScrollY;
extern int g_nMapId;             // map slot 0..49, or 10000 + d: enter generated dungeon d
extern int g_nFloor;             // floor of a generated dungeon 0..49
extern int g_nGeneratedDungeon;  // -1 when every slot holds its fixed map
extern int g_nEncountersOn;
extern int g_nFastWalk;
extern int g_nPlayerFacing;      // 0 down, 2 up, 4 left, 6 right

// ---- dungeon: map model ------------------------------------------------------------------------
const int kMapRows = 60;
const int kMapColumns = 80;
const int kTileCount = 7500;
const int kGeneratedFloors = 50;

extern unsigned int g_occupancy[kMapRows][kMapColumns];  // 0 none, 1..69 slot, 99 party
extern int g_terrain[50][kMapRows][kMapColumns];         // tile ids per map page
extern unsigned int g_tileAttributes[kTileCount];        // 99 wall, 1 floor

struct ProgressTables {
    // 0 special clear, 1 gold box taken, 2 stairs reached, 3 floor boss, 5 chaser,
    // 6 stranger, 7 fierce kills; [dungeon][floor]
    int nTables[10][50][50];
    char reserved[12];
};
static_assert(sizeof(ProgressTables) == 100012, "ProgressTables is saved raw");
extern ProgressTables g_progressTables;

struct FloorRecord {
    int nId;                      // +0
    int nWidth;                   // +4
    int nHeight;                  // +8
    int nObjectCount;             // +12
    int nStateEnd;                // +16
    int nBackgroundY;             // +20
    int nBackgroundMode;          // +24
    int nBattleBackgroundY;       // +28
    int nBattleMidi;              // +32
    int nBattleMp3;               // +36
    int nFieldMidi;               // +40
    int nFieldMp3;                // +44
    int nTileset;                 // +48
    int nChestItem;               // +52
    int nClearReward;             // +56
    int nGoldBoxItem;             // +60
    int nFirstClearReward;        // +64
    int nFloorBoss;               // +68
    int nFloorBossDrop;           // +72
    int nReserved76;              // +76
    int nSpecialClear;            // +80
    int nChaser;                  // +84
    int nChaserDrop;              // +88
    int nStranger;                // +92
    int nReserved96;              // +96
    int nFierceTotal;             // +100
    int nShopDoor;                // +104
    int nEncounterGroups[3][40];  // +108: 38 ids, a reserved word, the minimum level
};
static_assert(sizeof(FloorRecord) == 588, "FloorRecord layout");
static_assert(offsetof(FloorRecord, nChaser) == 84, "layout");
static_assert(offsetof(FloorRecord, nStranger) == 92, "layout");
static_assert(offsetof(FloorRecord, nFierceTotal) == 100, "layout");
static_assert(offsetof(FloorRecord, nEncounterGroups) == 108, "layout");

// The generated-floor bank: [dungeon][floor].
extern FloorRecord g_generatedFloors[50][kGeneratedFloors];

// ---- other screens -----------------------------------------------------------------------------
extern int g_nHubEntryMode;            // scenario hub: 0 main menu, 1/2 open that list, 10 main menu
extern int g_nShopId;                  // the shop to open
extern int g_nShopFromEvent;           // 1: the shop was opened by a script, it returns to the dungeon
extern int g_nFloorSelectMapRequest;   // 10000 + dungeon
extern int g_nFromDungeon;             // the save screen returns to the dungeon
