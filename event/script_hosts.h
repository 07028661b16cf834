// Words of the screens that scripts hand over to and that are not written yet: the shop, the
// camp menu and the save screen. Each word says which screen will
// own it; when that screen is written, it takes its words over into its own header and state
// block, and they leave this file.
#pragma once

#include "dungeon/map_model.h"

// ---- Hand-over state --------------------------------------------------------------------------
// Owned by the shop screen:
extern int g_nShopId;                  // the shop to open
extern int g_nShopFromEvent;           // 1: the shop was opened by a script, it returns to the dungeon
const int kShopCount = 20;             // shops 0..19
// Owned by the camp menu (where it returns to); the save screen reads g_nFromDungeon too:
extern int g_nFromDungeon;             // the save screen and the camp menu return to the dungeon
extern int g_nFromTownSelect;
extern int g_nFromHub;
// 1 while the options screen runs from the camp menu (it returns there); the camp menu clears it.
extern int g_nFromCampMenu;
// Every word above back to its start value (no shop, no came-from flag).
void ResetScriptHostState();
