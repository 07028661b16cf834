#include "event/script_hosts.h"

int g_nTalkPending = 0;
int g_nEncountersOn = 1;
int g_nFastWalk = 0;
int g_nPlayerFacing = 0;

FloorRecord g_generatedFloors[kMapSlots][kGeneratedFloors];

int g_nShopId = -1;
int g_nShopFromEvent = 0;
int g_nFloorSelectMapRequest = 0;
int g_nFromDungeon = 0;
int g_nFromTownSelect = 0;
int g_nFromHub = 0;
