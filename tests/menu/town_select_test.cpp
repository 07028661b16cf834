// The town select: the cancel path to the camp menu and an empty list.
#include "tests/menu/hub_fixture.h"

namespace {

class TownSelectTest : public HubTest {};

// Holding down walks the cursor to the last entry and no further; decide there takes it.
TEST_F(TownSelectTest, TheCursorStopsOnTheLastEntryWhichCanBeChosen) {
    Open({1, 5, 20, 199});
    EnterTown();
    ASSERT_EQ(g_nTownCount, 4);
    for (int i = 0; i < g_nTownCount + 2; ++i) Step(UpdateTownSelect, -1, 2);
    EXPECT_EQ(g_nTownCursor, 3);
    EXPECT_EQ(g_townList[g_nTownCursor].nId, 199);
    Step(UpdateTownSelect, kButtonDecide);
    EXPECT_EQ(g_nNextScreen, kScreenScenarioHub) << "the way back is the last entry";
    EXPECT_EQ(g_nFadeOutRequest, 1);
}

TEST_F(TownSelectTest, CancelOpensTheCampMenuRememberingTheWayIn) {
    // Back from the dungeon: the camp menu, remembering where it came from.
    Open({100, 51, 1});
    g_nFromDungeon = 1;
    EnterTown();
    Step(UpdateTownSelect, kButtonCancel);
    EXPECT_TRUE(Played(kSeToCamp));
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
    Step(UpdateTownSelect, kButtonDecide);
    EXPECT_EQ(g_nFadeOutRequest, 0);
    EXPECT_EQ(g_nTownState, 1);
}

}  // namespace
