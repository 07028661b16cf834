#include "event/script_hosts.h"

int g_nDungeonState = 0;
int g_nTalkPending = 0;
int g_nPartyBaseX = 0;
int g_nPartyBaseY = 0;
int g_nScrollX = 0;
int g_nScrollY = 0;
int g_nMapId = 0;
int g_nFloor = 0;
int g_nGeneratedDungeon = -1;
int g_nEncountersOn = 1;
int g_nFastWalk = 0;
int g_nPlayerFacing = 0;

unsigned int g_occupancy[kMapRows][kMapColumns];
int g_terrain[50][kMapRows][kMapColumns];
unsigned int g_tileAttributes[kTileCount];
ProgressTables g_progressTables;
FloorRecord g_generatedFloors[50][kGeneratedFloors];

int g_nHubEntryMode = 0;
int g_nShopId = -1;
int g_nShopFromEvent = 0;
int g_nFloorSelectMapRequest = 0;
int g_nFromDungeon = 0;
