// A journey on the real game loop over the labyrinth's first floor: down the west corridor to
// the key chest, then to the locked chest and the herb chest, opening each by talking to it.
#include <gtest/gtest.h>

#include <functional>

#include "data/general_block.h"
#include "data/inventory.h"
#include "data/new_game.h"
#include "dungeon/dungeon.h"
#include "dungeon/map_model.h"
#include "event/event_record.h"
#include "event/script.h"
#include "event/story_window.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "tests/harness/harness.h"
#include "tests/journey/talk.h"

namespace {

bool Walking() {
    return g_nScreenActive[kScreenDungeon] == 1 && g_nDungeonState == 2 && g_nFadeInRequest == 0 &&
           !g_nPlayerMoving;
}

bool At(int column, int row) { return Walking() && PartyColumn() == column && PartyRow() == row; }

void EnterAt(int column, int row) {
    g_nMapId = 2;
    PlaceParty(column, row);
    g_nDungeonState = 0;
    ActivateScreen(kScreenDungeon);
    for (int i = 0; i < 300 && !Walking(); ++i) harness::RunFrame();
}

using journey::Contains;
using journey::TalkThrough;

TEST(ChestJourney, TheFirstFloorsChestsOpenOnceAndTheKeyOpensTheLock) {
    ASSERT_TRUE(harness::StartGame());
    harness::ResetToTitle(7);
    g_nScreenActive[kScreenTitleMenu] = 0;
    InitNewGame();
    g_generalBlock.nResumeHub = 1;
    EnterAt(3, 2);
    ASSERT_TRUE(Walking()) << "on the first floor";

    // Without the key the locked chest only says that it is locked.
    EnterAt(38, 5);
    ASSERT_TRUE(harness::HoldUntil(kKeyUp, [] { return Walking() && g_nPlayerFacing == 2; }, 2000, 2));
    std::vector<std::string> locked = TalkThrough();
    EXPECT_TRUE(Contains(locked, u8"宝箱には鍵が掛かっている"));
    EXPECT_FALSE(Contains(locked, u8"開錠しますか"));
    EXPECT_EQ(g_floorStates[2][2].nDone, 0);

    // Down the west corridor to the key chest.
    EnterAt(3, 2);
    ASSERT_TRUE(harness::HoldUntil(kKeyDown, [] { return At(3, 9); }, 2000, 2)) << "down the corridor";
    ASSERT_TRUE(harness::HoldUntil(kKeyRight, [] { return At(9, 9); }, 2000, 2)) << "along the hall";
    ASSERT_TRUE(harness::HoldUntil(kKeyDown, [] { return At(9, 12); }, 2000, 2)) << "up to the chest";
    ASSERT_TRUE(harness::HoldUntil(kKeyDown, [] { return Walking() && g_nPlayerFacing == 0; }, 2000, 2));
    std::vector<std::string> got = TalkThrough();
    EXPECT_TRUE(Contains(got, u8"青銅の小鍵を手に入れた"));
    EXPECT_EQ(CountItem(kItemBronzeKey), 1);
    EXPECT_EQ(g_floorStates[2][0].nDone, 1);
    // Talking again gives nothing.
    TalkThrough();
    EXPECT_EQ(CountItem(kItemBronzeKey), 1);

    // The key opens the locked chest and is used up.
    EnterAt(38, 5);
    ASSERT_TRUE(harness::HoldUntil(kKeyUp, [] { return Walking() && g_nPlayerFacing == 2; }, 2000, 2));
    std::vector<std::string> opened = TalkThrough();
    EXPECT_TRUE(Contains(opened, u8"青銅の小鍵を使って開錠しますか？"));
    EXPECT_TRUE(Contains(opened, u8"革の鎧を手に入れた"));
    EXPECT_EQ(CountItem(kItemBronzeKey), 0);
    EXPECT_EQ(CountItem(121), 1);
    EXPECT_EQ(g_floorStates[2][2].nDone, 1);

    // The herb chest; its floor state keeps it open when the floor is entered again.
    EnterAt(15, 22);
    ASSERT_TRUE(harness::HoldUntil(kKeyDown, [] { return Walking() && g_nPlayerFacing == 0; }, 2000, 2));
    TalkThrough();
    EXPECT_EQ(CountItem(1), 1);
    EnterAt(15, 22);
    EXPECT_EQ(g_objects[kFloorStateSlot + 1].nDone, 1);
    ASSERT_TRUE(harness::HoldUntil(kKeyDown, [] { return Walking() && g_nPlayerFacing == 0; }, 2000, 2));
    TalkThrough();
    EXPECT_EQ(CountItem(1), 1) << "an opened chest stays empty";
}

}  // namespace
