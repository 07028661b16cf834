// Shared start of the journeys that begin on the labyrinth's first floor.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "data/general_block.h"
#include "data/stats.h"
#include "data/unit.h"
#include "dungeon/dungeon.h"
#include "dungeon/map_model.h"
#include "frame/frame_step.h"
#include "tests/harness/harness.h"

namespace journey {

inline bool Walking() { return g_nScreenActive[kScreenDungeon] == 1 && g_nDungeonState == 2 && g_nFadeInRequest == 0; }

// A new game's hero and partner walking on the first floor from (column, row), with a sure
// hand for the sword.
inline void WalkOnTheFirstFloor(unsigned seed, int column = 3, int row = 2) {
    ASSERT_TRUE(harness::StartGame());
    harness::ResetToTitle(seed);
    g_nScreenActive[kScreenTitleMenu] = 0;
    g_generalBlock.nResumeHub = 1;
    CopyUnitDefinition(&g_roster[1], 35);
    g_roster[1].nPresent = 1;
    ApplyWeaponBonus(&g_roster[1]);
    for (int s : {0, 1}) g_roster[s].nBase[kStatHit] = 95;
    g_nMapId = 2;
    PlaceParty(column, row);
    g_nDungeonState = 0;
    ActivateScreen(kScreenDungeon);
    ASSERT_TRUE(harness::RunUntil(Walking, 300));
}

}  // namespace journey
