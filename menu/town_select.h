// The town select: the unlocked places of the town over its map; each starts a scene, a
// dungeon, a shop, or leads back to the scenario hub. Cancel opens the camp menu.
#pragma once

#include "menu/scenario_hub.h"

// ---- Town select state ------------------------------------------------------------------------
extern int g_nTownState;   // 0 entering, 1 choosing
extern int g_nTownCursor;
extern int g_nTownCount;
extern FacilityRecord g_townList[kFacilityCount];
extern const int g_nTownCategory;  // 3

// State 0, cursor 0, an empty list.
void ResetTownSelectState();

void UpdateTownSelect();
void DrawTownSelect();
