// The road a new player takes, through the real screens and keys only: the title, a new game,
// the opening, the scenario hub, the first chapter's opening and the great hall under the town.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "data/general_block.h"
#include "data/unit.h"
#include "dungeon/dungeon.h"
#include "dungeon/map_model.h"
#include "event/staging.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "menu/title_menu.h"
#include "tests/harness/harness.h"

namespace {

// Taps decide every so often until the condition holds; false after `limit` frames. When the
// story asks for a name, the player types リゼル.
bool PressOnUntil(const std::function<bool()>& done, int limit) {
    for (int frame = 0; frame < limit; frame += 30) {
        if (done()) return true;
        if (g_nEventOverlay == 1 && g_nNameStage == 1) {
            harness::SaveShot("02b_name_entry");
            KitTestTypeText(u8"リゼル");
            KitTestPressTextKey(1);
            harness::RunFrames(30);
            continue;
        }
        harness::Tap(kKeyZ, 29);
    }
    return done();
}

TEST(Road, FromTheTitleIntoTheGreatHallOfTheLabyrinth) {
    harness::ResetToTitle();
    g_nTitleMenuState = 0;
    harness::RunFrames(40);
    harness::SaveShot("01_title");
    harness::Tap(kKeyZ);  // the prompt opens the menu
    ASSERT_EQ(g_nTitleMenuState, 2);
    harness::Tap(kKeyZ);  // はじめから
    ASSERT_TRUE(harness::RunUntil([] { return g_nScreenActive[kScreenEventScene] == 1; }, 60));
    harness::RunFrames(60);
    harness::SaveShot("02_opening");

    // Read the opening through to the hub; decide also picks the choice's first answer.
    ASSERT_TRUE(PressOnUntil([] { return g_nScreenActive[kScreenScenarioHub] == 1; }, 12000));
    EXPECT_EQ(g_nScreenActive[kScreenEventScene], 0);
    harness::RunFrames(40);
    harness::SaveShot("03_hub");
    EXPECT_EQ(g_generalBlock.nFacilityFlags[100], 1);
    EXPECT_EQ(g_roster[1].nId, 35) << "the partner joined in the opening";

    // The main-story list is open; its first entry tells the chapter's opening and leads down
    // into the great hall under the town.
    ASSERT_TRUE(PressOnUntil([] { return g_nScreenActive[kScreenDungeon] == 1; }, 3000));
    ASSERT_TRUE(harness::RunUntil([] { return g_nDungeonState == 2; }, 120));
    harness::RunFrames(10);
    harness::SaveShot("04_great_hall");
    EXPECT_EQ(g_nMapId, 1);
    EXPECT_EQ(TileAttribute(g_terrain[1][PartyRow()][PartyColumn()]), static_cast<uint32_t>(kTileFloor));

    // A few steps up the hall, towards the stairs down.
    int startRow = PartyRow();
    harness::Hold(kKeyUp);
    harness::RunFrames(40);
    harness::Release(kKeyUp);
    harness::RunFrames(20);
    EXPECT_LT(PartyRow(), startRow);
    harness::SaveShot("05_walked");
}

}  // namespace
