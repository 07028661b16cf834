// Words of the screens that scripts hand over to and that are not written yet: the shop, the
// camp menu, the save screen and the battle. Each word says which screen will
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
// Owned by the battle, set by whoever starts one:
extern int g_nChaserInBattle;          // >= 1: the battle is against the floor's chaser
extern int g_nBattleKind;              // 1 event, boss or floor-boss battle; 0 random encounter
// The enemies of an event battle: unit ids for battle slots 4..12, -1 leaves a place empty.
const int kEventEnemyCount = 9;
extern int g_eventEnemyIds[kEventEnemyCount];
// What the next battle does differently (script command -10005); the battle's end clears them.
extern int g_nReviveOption;            // 1: the member g_nReviveUnitId is revived by an event
extern int g_nReviveUnitId;
extern int g_nAutoBattle;              // 1: the party acts on its own, no rewards
extern int g_nForcedParty;             // 1: the party places are copies of g_forcedPartyIds
extern int g_forcedPartyIds[4];        //    unit definitions, -1 leaves a place empty
extern int g_nForcedMusic;             // 1: g_nForcedMusicId instead of the floor's battle music
extern int g_nForcedMusicKind;         //    0 MIDI, 1 MP3, -1 none
extern int g_nForcedMusicId;
extern int g_nBattleBgYOverride;       // band of the battle background sheet, -1 the floor's

// Back to an ordinary next battle: flags 0, music and background -1, no revive unit.
void ClearNextBattleOptions();
// Every word above back to its start value (no shop, no came-from flag, an
// ordinary next battle without enemies).
void ResetScriptHostState();
