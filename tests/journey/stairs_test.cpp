// A journey on the real game loop: in through a facility's start cell on the labyrinth's mouth,
// up the hall to the stairs, down to the first floor, back up and out to the town's square and
// the hub's main menu.
#include <gtest/gtest.h>

#include <functional>

#include "content/facilities.h"
#include "data/general_block.h"
#include "dungeon/dungeon.h"
#include "dungeon/map_model.h"
#include "event/event_scene.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "menu/scenario_hub.h"
#include "tests/harness/harness.h"

namespace {

bool WalkingOn(int map) {
    return g_nMapId == map && g_nScreenActive[kScreenDungeon] == 1 && g_nDungeonState == 2 &&
           g_nFadeInRequest == 0;
}

TEST(DungeonJourney, DownTheStairsAndBackOutToTown) {
    ASSERT_TRUE(harness::StartGame());
    harness::ResetToTitle(99);
    g_nScreenActive[kScreenTitleMenu] = 0;
    g_generalBlock.nResumeHub = 1;  // the party set out from the town select
    // What a facility does: the map, the start cell, a fresh floor entry.
    g_nMapId = 1;
    PlaceParty(23, 21);
    g_nDungeonState = 0;
    ActivateScreen(kScreenDungeon);

    ASSERT_TRUE(harness::HoldUntil(kKeyUp, [] { return WalkingOn(2); }, 3000)) << "reach the stairs down";
    EXPECT_EQ(PartyColumn(), 3);
    EXPECT_EQ(PartyRow(), 2);
    harness::SaveShot("first_floor_stairs");

    ASSERT_TRUE(harness::HoldUntil(kKeyUp, [] { return WalkingOn(1); }, 3000)) << "back up the stairs";
    EXPECT_EQ(PartyColumn(), 23);
    EXPECT_EQ(PartyRow(), 2);
    harness::SaveShot("labyrinth_mouth_stairs");

    ASSERT_TRUE(harness::HoldUntil(kKeyDown, [] { return g_nScreenActive[kScreenEventScene] == 1; }, 3000))
        << "out through the way to the town";
    EXPECT_EQ(g_nScreenActive[kScreenDungeon], 0);
    EXPECT_EQ(g_nDungeonState, 0) << "the next facility enters its floor anew";
    EXPECT_EQ(g_nSceneBank, kHubSceneBankTown);
    EXPECT_EQ(g_nSceneIndex, kTownWayUpScene) << "up into the town's square";
    // The square's message read, the hub's main menu: the town is one choice away from it.
    bool home = false;
    for (int i = 0; i < 100 && !home; ++i) {
        harness::Tap(kKeyZ, 21);
        home = g_nScreenActive[kScreenScenarioHub] == 1 && g_nHubState == kHubMenu && g_nFadeInRequest == 0;
    }
    ASSERT_TRUE(home);
    EXPECT_EQ(g_generalBlock.nResumeHub, 0) << "the main menu starts afresh";
}

}  // namespace
