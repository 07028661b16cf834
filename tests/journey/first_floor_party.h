// A new game's hero and partner put on the labyrinth's first floor, for the journeys that start
// there and for the switch bench (no test framework here).
#pragma once

#include "data/general_block.h"
#include "data/stats.h"
#include "data/unit.h"
#include "dungeon/dungeon.h"
#include "dungeon/map_model.h"
#include "frame/frame_step.h"

namespace journey {

inline bool Walking() { return g_nScreenActive[kScreenDungeon] == 1 && g_nDungeonState == 2 && g_nFadeInRequest == 0; }

// The hero and リゼル, with a sure hand for the sword, enter the first floor at (column, row);
// the floor's fade-in is still to come.
inline void EnterTheFirstFloor(int column, int row) {
    g_generalBlock.nResumeHub = 1;
    CopyUnitDefinition(&g_roster[1], 35);
    g_roster[1].nPresent = 1;
    ApplyWeaponBonus(&g_roster[1]);
    for (int s : {0, 1}) g_roster[s].nBase[kStatHit] = 95;
    g_nMapId = 2;
    PlaceParty(column, row);
    g_nDungeonState = 0;
    ActivateScreen(kScreenDungeon);
}

}  // namespace journey
