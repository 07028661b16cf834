// Words of the screens that scripts hand over to and that are not written yet: the floor select.
// Each word says which screen will own it; when that screen is written, it takes its words over
// into its own header and state block, and they leave this file. (The shop's words are in
// menu/shop.h, the came-from flags in menu/camp_menu.h, the battle's in battle/battle_state.h.)
#pragma once

#include "dungeon/map_model.h"

// ---- Hand-over state --------------------------------------------------------------------------
// Owned by the floor select:
extern int g_nFloorSelectMapRequest;   // 10000 + dungeon
// Every word above back to its start value (no request).
void ResetScriptHostState();
