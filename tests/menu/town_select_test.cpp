// The town select: the cancel path to the camp menu and an empty list.
#include "tests/menu/hub_fixture.h"

namespace {

class TownSelectTest : public HubTest {};

TEST_F(TownSelectTest, CancelOpensTheCampMenuRememberingTheWayIn) {
    // Back from the dungeon: the camp menu, remembering where it came from.
    Open({100, 51, 1});
    g_nFromDungeon = 1;
    EnterTown();
    Step(UpdateTownSelect, 1);
    EXPECT_TRUE(Played(32));
    EXPECT_EQ(g_nNextScreen, kScreenCampMenu);
    EXPECT_EQ(g_nFromTownSelect, 1);
    EXPECT_EQ(g_nFromDungeon, 0);
    EXPECT_EQ(g_nTownState, 0);
}

TEST_F(TownSelectTest, AnEmptyListOnlyCancels) {
    // An empty town list: the cursor stays on row 0 and decide does nothing.
    Open({});
    EnterTown();
    Step(UpdateTownSelect, -1, 2);
    EXPECT_EQ(g_nTownCursor, 0);
    Step(UpdateTownSelect, 0);
    EXPECT_EQ(g_nFadeOutRequest, 0);
    EXPECT_EQ(g_nTownState, 1);
}

}  // namespace
