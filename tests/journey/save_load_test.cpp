// Saving and loading as a player does it, through the real frame loop and keys: a save at the
// scenario hub, the game started again and the book loaded from the title; a save at the memory
// stone of the labyrinth's first floor, loaded back onto the same cell.
// HORTENSIO_SHOTS=<dir> keeps a picture of each screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "data/general_block.h"
#include "data/inventory.h"
#include "data/new_game.h"
#include "data/save_files.h"
#include "data/unit.h"
#include "dungeon/dungeon.h"
#include "dungeon/map_model.h"
#include "event/script.h"
#include "event/script_hosts.h"
#include "menu/camp_menu.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "menu/save_screens.h"
#include "menu/scenario_hub.h"
#include "menu/title_menu.h"
#include "tests/harness/harness.h"
#include "tests/harness/scratch_dir.h"

namespace {

void Shot(const char* name) {
    const char* dir = std::getenv("HORTENSIO_SHOTS");
    if (!dir) return;
    KitSavePng((std::string(dir) + "/" + name + ".png").c_str());
}

std::vector<unsigned char> Bytes(const void* p, size_t n) {
    const unsigned char* b = static_cast<const unsigned char*>(p);
    return std::vector<unsigned char>(b, b + n);
}

class SaveLoadJourney : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness::StartGame());
        scratch_ = std::make_unique<harness::ScratchWorkingDir>("save-journey");
        ASSERT_TRUE(scratch_->ok());
        StartTheGameAgain();
    }
    void TearDown() override {
        harness::ReleaseAll();
        scratch_.reset();
    }

    // What a fresh start of the program leaves: the title, a new game's state in memory and the
    // screens' words at their first values. Only the files stay.
    void StartTheGameAgain() {
        harness::ResetToTitle();
        g_nFromDungeon = g_nFromHub = 0;
    }

    // From the title through its load entry into book `book`, until the game it holds is on.
    void LoadFromTheTitle(int book, int destination) {
        harness::RunFrames(40);
        harness::Tap(kKeyZ);      // the prompt opens the menu
        harness::Tap(kKeyDown);   // つづきから
        harness::Tap(kKeyZ, 1);
        ASSERT_TRUE(harness::RunUntil([] { return g_nLoadScreenState == 1 && g_nFadeInRequest == 0; }, 120));
        harness::RunFrames(20);
        for (int k = 0; k < book; ++k) harness::Tap(kKeyDown);
        harness::RunFrame();
        Shot(book == 0 ? "load_list_hub_book" : "load_list_dungeon_book");
        harness::Tap(kKeyZ, 2);
        ASSERT_EQ(g_nLoadScreenState, 3) << "the book loads";
        Shot("load_done");
        ASSERT_TRUE(harness::RunUntil([=] { return g_nScreenActive[destination] == 1 && g_nBrightness == 255; },
                                      400));
        harness::RunFrame();
        EXPECT_EQ(g_nScreenActive[kScreenLoad], 0);
    }

    std::unique_ptr<harness::ScratchWorkingDir> scratch_;
};

TEST_F(SaveLoadJourney, SaveAtTheHubQuitAndLoadFromTheTitle) {
    // A game some way in: the partner along, gold, a key found, the first chapter open.
    g_nScreenActive[kScreenTitleMenu] = 0;
    CopyUnitDefinition(&g_roster[1], kPartnerUnitId);
    g_roster[1].nPresent = 1;
    g_roster[0].nLevel = 4;
    g_generalBlock.nGold = 350;
    g_generalBlock.nFacilityFlags[100] = 1;
    AddItem(kItemBronzeKey);
    SetSceneReturnScreen(10);
    ActivateScreen(g_nNextScreen);
    harness::RunFrames(40);

    // ここまでの出来事を記憶する: the fourth row of the hub's menu.
    for (int k = 0; k < 3; ++k) harness::Tap(kKeyDown);
    ASSERT_EQ(g_nHubCursor, 3);
    harness::Tap(kKeyZ, 1);
    ASSERT_TRUE(harness::RunUntil([] { return g_nSaveScreenState == 1 && g_nFadeInRequest == 0; }, 120));
    harness::RunFrames(20);
    Shot("save_list_empty");
    EXPECT_TRUE(harness::Drew(u8"記憶する書を選んでください"));
    harness::Tap(kKeyZ, 2);
    ASSERT_EQ(g_nSaveScreenState, 3);
    EXPECT_TRUE(harness::Drew(u8"セーブしました"));
    Shot("save_done");
    const std::vector<unsigned char> roster = Bytes(g_roster, sizeof g_roster);
    const std::vector<unsigned char> inventory = Bytes(g_inventory, sizeof g_inventory);
    const std::vector<unsigned char> flags =
        Bytes(g_generalBlock.nFacilityFlags, sizeof g_generalBlock.nFacilityFlags);
    ASSERT_TRUE(harness::RunUntil([] { return g_nSaveScreenState == 1; }, 130));
    harness::RunFrame();
    EXPECT_TRUE(harness::Drew(u8"第一章　迷宮の入口"));
    EXPECT_TRUE(harness::Drew(u8"Lv  4 ホルテンシオ"));
    Shot("save_list_after");
    harness::Tap(kKeyX, 1);
    ASSERT_TRUE(harness::RunUntil([] { return g_nScreenActive[kScreenScenarioHub] == 1 && g_nBrightness == 255; },
                                  120));
    harness::RunFrame();
    EXPECT_TRUE(harness::Drew(u8"ここまでの出来事を記憶する")) << "back on the hub's menu";

    // The player quits; the next start begins at the title with nothing in memory.
    StartTheGameAgain();
    ASSERT_EQ(g_generalBlock.nGold, 0);
    LoadFromTheTitle(0, kScreenScenarioHub);
    EXPECT_EQ(g_generalBlock.nGold, 350);
    EXPECT_TRUE(Bytes(g_roster, sizeof g_roster) == roster);
    EXPECT_TRUE(Bytes(g_inventory, sizeof g_inventory) == inventory);
    EXPECT_TRUE(Bytes(g_generalBlock.nFacilityFlags, sizeof g_generalBlock.nFacilityFlags) == flags);
    EXPECT_TRUE(harness::Drew(u8"ここまでの出来事を記憶する"));
    Shot("hub_after_load");
}

TEST_F(SaveLoadJourney, SaveAtTheMemoryStoneAndResumeOnItsCell) {
    // Down the first chapter's way: B1, the start cell in the first room.
    g_nScreenActive[kScreenTitleMenu] = 0;
    g_generalBlock.nResumeHubList1 = 1;
    g_nMapId = 2;
    PlaceParty(3, 4);
    g_nDungeonState = 0;
    ActivateScreen(kScreenDungeon);
    ASSERT_TRUE(harness::RunUntil([] { return g_nDungeonState == 2 && g_nFadeInRequest == 0; }, 200));

    // Three cells right and one up: the stone stands just above.
    ASSERT_TRUE(harness::HoldUntil(kKeyRight, [] { return PartyColumn() == 6 && !g_nPlayerMoving; }, 200, 5));
    ASSERT_TRUE(harness::HoldUntil(kKeyUp, [] { return PartyRow() == 3 && !g_nPlayerMoving; }, 200, 5));
    ASSERT_EQ(g_nPlayerFacing, 2);
    Shot("stone");
    harness::Tap(kKeyZ);
    EXPECT_TRUE(harness::Drew(u8"記憶の石碑が青く光っている。")) << "the stone speaks first";
    // Read the question, then take the first answer (記憶する).
    for (int i = 0; i < 8 && g_nScreenActive[kScreenSave] == 0; ++i) harness::Tap(kKeyZ, 30);
    ASSERT_TRUE(harness::RunUntil([] { return g_nSaveScreenState == 1 && g_nFadeInRequest == 0; }, 120));
    EXPECT_EQ(g_nFromDungeon, 1);
    harness::RunFrames(20);
    harness::Tap(kKeyDown);
    harness::Tap(kKeyZ, 2);
    ASSERT_EQ(g_nSaveScreenState, 3);
    ASSERT_TRUE(harness::RunUntil([] { return g_nSaveScreenState == 1; }, 130));
    harness::RunFrame();
    EXPECT_TRUE(harness::Drew(u8"地下１階・記憶の石碑")) << "the book names the stone";
    Shot("save_list_dungeon");

    harness::Tap(kKeyX, 1);
    EXPECT_EQ(g_nScreenActive[kScreenDungeon], 1) << "straight back into the labyrinth";
    EXPECT_EQ(PartyColumn(), 6);
    EXPECT_EQ(PartyRow(), 3);
    EXPECT_EQ(g_generalBlock.nSavedInDungeon, 0);
    harness::RunFrames(5);
    Shot("back_at_the_stone");
    // Walk away before quitting, so that the load has somewhere to bring the party back from.
    ASSERT_TRUE(harness::HoldUntil(kKeyDown, [] { return PartyRow() == 5 && !g_nPlayerMoving; }, 200, 5));

    StartTheGameAgain();
    LoadFromTheTitle(1, kScreenDungeon);
    ASSERT_TRUE(harness::RunUntil([] { return g_nDungeonState == 2 && g_nFadeInRequest == 0; }, 200));
    EXPECT_EQ(g_nMapId, 2);
    EXPECT_EQ(PartyColumn(), 6);
    EXPECT_EQ(PartyRow(), 3);
    EXPECT_EQ(g_generalBlock.nSavedInDungeon, 0) << "taken back once resumed";
    harness::RunFrames(10);
    Shot("resumed_at_the_stone");
    // And the party walks on from there.
    ASSERT_TRUE(harness::HoldUntil(kKeyLeft, [] { return PartyColumn() == 5 && !g_nPlayerMoving; }, 200, 5));
}

}  // namespace
