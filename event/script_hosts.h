// Words of the screens that run scripts or that scripts hand over to (the dungeon, the shop,
// the floor select, the save screen, the camp menu). Those screens are not written yet; when one
// of them is, it takes its words over into its own header and they leave this file.
#pragma once

#include "dungeon/map_model.h"

// ---- dungeon ----------------------------------------------------------------------------------
// (the map model, the map number, the floor, the state word, the scroll and base words are in
// dungeon/map_model.h)
extern int g_nTalkPending;       // 1 while a talked-to object's script runs
extern int g_nEncountersOn;
extern int g_nFastWalk;
extern int g_nPlayerFacing;      // 0 down, 2 up, 4 left, 6 right

// The generated-floor bank: [dungeon][floor].
const int kGeneratedFloors = 50;
extern FloorRecord g_generatedFloors[kMapSlots][kGeneratedFloors];

// ---- other screens -----------------------------------------------------------------------------
extern int g_nShopId;                  // the shop to open
extern int g_nShopFromEvent;           // 1: the shop was opened by a script, it returns to the dungeon
extern int g_nFloorSelectMapRequest;   // 10000 + dungeon
extern int g_nFromDungeon;             // the save screen returns to the dungeon
// The camp menu's came-from flags: it returns to the town select or the scenario hub.
extern int g_nFromTownSelect;
extern int g_nFromHub;
