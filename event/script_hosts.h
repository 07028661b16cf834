// Words of the screens that scripts hand over to and that are not written yet. Each word says
// which screen will own it; when that screen is written, it takes its words over into its own
// header and state block, and they leave this file. None is parked here now: the shop's words
// are in menu/shop.h, the came-from flags in menu/camp_menu.h, the battle's in
// battle/battle_state.h and the floor select's in dungeon/floor_select.h.
#pragma once

#include "dungeon/map_model.h"

// ---- Hand-over state --------------------------------------------------------------------------
// Every word parked above back to its start value.
void ResetScriptHostState();
