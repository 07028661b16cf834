// Words of the screens that run scripts or that scripts hand over to (the dungeon, the shop,
// the floor select, the save screen, the camp menu). Those screens are not written yet; when one
// of them is, it takes its words over into its own header and they leave this file.
#pragma once

#include "dungeon/map_model.h"

// ---- other screens -----------------------------------------------------------------------------
extern int g_nShopId;                  // the shop to open
extern int g_nShopFromEvent;           // 1: the shop was opened by a script, it returns to the dungeon
extern int g_nFloorSelectMapRequest;   // 10000 + dungeon
extern int g_nFromDungeon;             // the save screen and the camp menu return to the dungeon
// The camp menu's came-from flags: it returns to the town select or the scenario hub.
extern int g_nFromTownSelect;
extern int g_nFromHub;
// battle: set by whoever starts a battle
extern int g_nChaserInBattle;          // >= 1: the battle is against the floor's chaser
extern int g_nBattleKind;              // 1 event, boss or floor-boss battle; 0 random encounter
