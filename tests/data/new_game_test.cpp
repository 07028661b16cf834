/*
 * Checks how a game's global state is set up: that a new game wipes what the last one left, that
 * the map file fills whole pages of g_terrain, and that floor records can be swapped and put back.
 * The tests follow one pattern: spoil or mark the globals, make the call, then compare. A marker
 * planted in g_terrain tells a page that was read from one left alone. One test plays the real
 * game from the title through the harness. The message window is global too, so tests that may
 * open it reset it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/battle_state.h"
#include "content/content_set.h"
#include "content/floors.h"
#include "data/general_block.h"
#include "data/inventory.h"
#include "data/new_game.h"
#include "data/unit.h"
#include "dungeon/map_model.h"
#include "event/event_record.h"
#include "dungeon/dungeon.h"
#include "dungeon/touch_script.h"
#include "event/event_scene.h"
#include "event/script.h"
#include "event/script_hosts.h"
#include "event/staging.h"
#include "event/story_window.h"
#include "frame/effects.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "frame/message_window.h"
#include "frame/startup.h"
#include "menu/scenario_hub.h"
#include "menu/shop.h"
#include "menu/camp_menu.h"
#include "menu/town_select.h"
#include "tests/harness/harness.h"
#include "tests/harness/scratch_dir.h"
#include "tests/harness/temp_files.h"

namespace {

TEST(NewGame, LeavesNoTraceOfAPlayedGame) {
    InitNewGame();
    // Play a little: gold, a companion, items, flags, a changed map and message.
    g_generalBlock.nGold = 5000;
    g_generalBlock.nFacilityFlags[7] = 1;
    g_generalBlock.nFacilityFlags[1] = 0;
    CopyUnitDefinition(&g_roster[1], 35);
    g_roster[1].nPresent = 1;
    AddItem(1);
    g_terrain[2][5][5] = 7;
    // Flipping the shipped value between 0 and 1 makes the change visible whichever of the two the
    // content holds.
    const int shipped = GetContentSet().mapPoints[2][1].nPresent;
    g_objectBanks[2][1].nPresent = 1 - shipped;
    g_messages[1200].szLines[0][0] = 'X';
    g_progressTables.tables[2][0][3] = 1;
    g_nSceneBank = 3;

    InitNewGame();
    EXPECT_EQ(g_generalBlock.nGold, 0);
    // Comparing the whole block with its template also covers the two facility flags changed
    // above.
    EXPECT_EQ(std::memcmp(&g_generalBlock, &g_generalBlockTemplate, sizeof(GeneralBlock)), 0);
    EXPECT_EQ(g_roster[0].nPresent, 1);
    // A new game starts with one member, unit 32, in slot 0; the companion put in slot 1 must be
    // gone.
    EXPECT_EQ(g_roster[0].nId, 32);
    for (int i = 1; i < kRosterCount; ++i) EXPECT_EQ(g_roster[i].nPresent, 0) << i;
    for (int i = 0; i < 5000; ++i) {
        ASSERT_EQ(g_inventory[i].nItem, -1) << i;
        ASSERT_EQ(g_inventory[i].nCount, 0) << i;
    }
    EXPECT_NE(g_terrain[2][5][5], 7);
    EXPECT_EQ(g_objectBanks[2][1].nPresent, shipped);
    EXPECT_NE(g_messages[1200].szLines[0][0], 'X');
    EXPECT_EQ(g_progressTables.tables[2][0][3], 0u);
    EXPECT_EQ(g_nSceneBank, -1);
    EXPECT_EQ(g_nSceneIndex, -1);
    EXPECT_EQ(g_nGeneratedDungeon, -1);
}

TEST(NewGame, ForgetsTheWordsOfTheLastGamesScreensButNotTheScreenFlags) {
    InitNewGame();
    // A row holds a name for the failure text, the global's address and the value to spoil it
    // with. That value must differ from the one a new game gives, or the row proves nothing. A new
    // global that a new game must clear gets a row here.
    struct Word {
        const char* name;
        int* word;
        int dirty;
    } words[] = {
        {"talk", &g_nTalkPending, 1},           {"fast walk", &g_nFastWalk, 1},
        {"battle quota", &g_nFloorBattleQuota, 2}, {"script word", &g_nEventPc, 12},
        {"script slot", &g_nEventSlot, 5},       {"bonus", &g_nPendingBonusFacility, 7},
        {"from dungeon", &g_nFromDungeon, 1},    {"shop", &g_nShopId, 3},
        {"auto battle", &g_nAutoBattle, 1},      {"story state", &g_nStoryState, 2},
        {"chest question", &g_nItemMessageMode, 1}, {"hub state", &g_nHubState, kHubMenu},
        {"town cursor", &g_nTownCursor, 4},      {"popup lock", &g_nEventPopupLock, 1},
        {"quake", &g_nQuakeX, 4},                {"field music", &g_nCurrentFieldMusic, 10},
        {"map", &g_nMapId, 3},                   {"wait", &g_nWaitCounter, 9},
        {"scene resume", &g_nSceneResume, 1},
    };
    // The expected values are read after the first call and not written down, so the test asks
    // that a second new game gives the same start as the first.
    std::vector<int> fresh;
    for (const Word& w : words) fresh.push_back(*w.word);
    for (const Word& w : words) *w.word = w.dirty;
    g_nScreenActive[kScreenTitleMenu] = 1;
    g_nFadeOutRequest = 1;

    InitNewGame();
    for (size_t i = 0; i < sizeof words / sizeof words[0]; ++i) EXPECT_EQ(*words[i].word, fresh[i]) << words[i].name;
    // The screen that starts the new game goes on with its own hand-over.
    EXPECT_EQ(g_nScreenActive[kScreenTitleMenu], 1);
    EXPECT_EQ(g_nFadeOutRequest, 1);
    // InitNewGame() leaves these two alone, so they are cleared by hand; otherwise a later test
    // would start with them set.
    g_nScreenActive[kScreenTitleMenu] = 0;
    g_nFadeOutRequest = 0;
}

TEST(NewGame, LoadingTipsAreCopiedAndFitTheirLines) {
    InitNewGame();
    for (int id = 1200; id <= 1207; ++id) {
        const MessageRecord& m = g_messages[id];
        EXPECT_EQ(m.nId, id);
        EXPECT_GT(m.nLineCount, 0) << id;
        EXPECT_NE(m.szLines[0][0], '\0') << id;
        // The limit counts bytes, not characters: at most 48 before the closing zero.
        for (int i = 0; i < kMessageLines; ++i) EXPECT_LT(std::strlen(m.szLines[i]), 49u);
    }
}

class MapFileReading : public ::testing::Test {
protected:
    std::string path = "/tmp/hortensio-mapfile-test";
    // Runs even when an ASSERT has ended the test early, so no map file is left for the next one.
    // Removing a file that was never written does no harm.
    void TearDown() override { std::remove(path.c_str()); }
};

TEST_F(MapFileReading, ShortFileFillsThePagesItHoldsAndKeepsTheRest) {
    // A page is 19200 bytes, or 4800 cells of four bytes. The file holds two pages and 100 bytes
    // of a third.
    std::vector<unsigned char> bytes(2 * 19200 + 100, 0);
    bytes[0] = 0x2A;                // page 0, cell (0,0) = 42
    // Four bytes of 0xFF make the cell -1. Byte 4 of the page is its second cell, which g_terrain
    // reaches as page 1, row 0, column 1.
    bytes[19200 + 4] = 0xFF;        // page 1, cell (1,0) = -1
    bytes[19200 + 5] = 0xFF;
    bytes[19200 + 6] = 0xFF;
    bytes[19200 + 7] = 0xFF;
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    // Marks the third page, so that reading the 100 spare bytes as zeros would show.
    g_terrain[2][0][0] = 1234;
    EXPECT_EQ(LoadDungeonMapFile(path.c_str()), 2);
    EXPECT_EQ(g_terrain[0][0][0], 42);
    EXPECT_EQ(g_terrain[1][0][1], -1);
    EXPECT_EQ(g_terrain[2][0][0], 1234);  // the partial third page is not read
}

TEST_F(MapFileReading, MissingFileReadsNothingAndGoesOn) {
    g_terrain[3][1][1] = 77;
    // Clears an older message, so the caption and text read below come from this load.
    ResetMessageWindowState();
    testing::internal::CaptureStderr();
    EXPECT_EQ(LoadDungeonMapFile("/nonexistent/MapDataYKT"), 0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("hortensio: /nonexistent/MapDataYKT: No such file"), std::string::npos) << err;
    // The message of old, in the game's own window rather than a box of the system.
    EXPECT_EQ(harness::ToUtf8(MessageWindowCaption()), u8"CreateFileエラー");
    EXPECT_EQ(harness::ToUtf8(MessageWindowText()),
              u8"ダンジョン情報のファイルオープンに失敗。配置先のディレクトリが削除された可能性があります。");
    ResetMessageWindowState();
    EXPECT_EQ(g_terrain[3][1][1], 77);
}

// Started where the map file is missing, a new game from the title says so in the game's own
// window; it waits for the player to close it, then the game goes on into the opening.
TEST(NewGame, WithoutTheMapFileANewGameSaysSoInTheGamesOwnWindowAndGoesOn) {
    namespace fs = std::filesystem;
    ASSERT_TRUE(harness::StartGame());
    harness::ResetToTitle();
    harness::ScratchWorkingDir scratch("no-map");
    ASSERT_TRUE(scratch.ok());
    // The material as it is, but for its map file.
    const fs::path realEtc = fs::read_symlink("material/etc");
    fs::remove("material/etc");
    fs::create_directory("material/etc");
    for (const fs::directory_entry& e : fs::directory_iterator(realEtc))
        if (e.path().filename() != "Map") fs::create_directory_symlink(e.path(), "material/etc" / e.path().filename());
    ASSERT_FALSE(fs::exists(kDungeonMapPath));

    // Capturing starts before the key presses, because the map file is read when the new game
    // begins.
    testing::internal::CaptureStderr();
    harness::RunFrames(40);
    harness::Tap(kKeyZ);     // the prompt opens the menu
    harness::Tap(kKeyZ, 1);  // はじめから
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_EQ(IsMessageWindowOpen(), 1);
    EXPECT_NE(err.find("MapDataYKT"), std::string::npos) << err;
    harness::RunFrame();
    EXPECT_TRUE(harness::Drew(u8"CreateFileエラー"));
    EXPECT_TRUE(harness::Drew(u8"ダンジョン情報のファイルオープンに失敗。"));
    EXPECT_TRUE(harness::Drew(u8"配置先のディレクトリが削除された可能性があります。"));
    harness::SaveShot("message_window_map_missing");
    // Sixty frames without a key show that the window does not close by itself and that the
    // opening does not start behind it.
    harness::RunFrames(60);
    EXPECT_EQ(IsMessageWindowOpen(), 1) << "it waits for the player";
    EXPECT_EQ(g_nScreenActive[kScreenEventScene], 0);
    harness::Tap(kKeyZ, 1);
    EXPECT_EQ(IsMessageWindowOpen(), 0);
    EXPECT_TRUE(harness::RunUntil([] { return g_nScreenActive[kScreenEventScene] == 1; }, 120));
    harness::ReleaseAll();
    // The game keeps running between tests, so it is taken back to the title and does not leave
    // the next test in the opening.
    harness::ResetToTitle();
}

// Hostile map files: whole pages are used, the rest keep what they held, and anything short of
// fifty pages is one line naming the file.
TEST(MapFile, HostileFilesFillWholePagesOnlyAndSaySo) {
    harness::TempDir dir;
    std::vector<uint8_t> random = harness::RandomBytes(19200 + 777, 11);
    ASSERT_EQ(mkdir(dir.Path("folder").c_str(), 0755), 0);
    // The field said is the text stderr must contain; an empty one means that nothing may be
    // printed.
    struct Case {
        const char* name;
        std::string path;
        int pages;
        const char* said;
    };
    const Case cases[] = {
        {"missing", dir.Path("MapDataYKT"), 0, "No such file"},
        {"empty", dir.Write("empty", std::vector<uint8_t>()), 0, "holds 0 of the 50 map pages"},
        {"random, a page and a bit", dir.Write("random", random), 1, "holds 1 of the 50 map pages"},
        {"a folder", dir.Path("folder"), 0, "cannot be read"},
        {"a file of 10 GB", dir.Sparse("huge", 10LL << 30), 50, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetMessageWindowState();
        // One cell in each page gets a value that tells a kept page from one that was read.
        for (int p = 0; p < kMapSlots; ++p) g_terrain[p][5][5] = 4321;
        testing::internal::CaptureStderr();
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(LoadDungeonMapFile(c.path.c_str()), c.pages);
        // Fifty pages are 960000 bytes. The time limit catches a loader that reads all of the 10
        // GB file.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        const std::string said = testing::internal::GetCapturedStderr();
        if (*c.said) {
            EXPECT_NE(said.find("hortensio: " + c.path + ": "), std::string::npos) << said;
            EXPECT_NE(said.find(c.said), std::string::npos) << said;
        } else {
            EXPECT_EQ(said, "");
        }
        // The pages read hold the file's words; the others keep theirs.
        for (int p = 0; p < kMapSlots; ++p) {
            int32_t expected = 4321;
            if (p < c.pages) {
                expected = 0;  // the hole of the huge file reads as zeros
                // Cell (5,5) is word 5 * kMapCols + 5 of the page, at four bytes a word. The bytes
                // are copied out because the buffer is a plain byte array.
                if (c.pages == 1) std::memcpy(&expected, random.data() + 4 * (5 * kMapCols + 5), 4);
            }
            ASSERT_EQ(g_terrain[p][5][5], expected) << "page " << p;
        }
    }
    ResetMessageWindowState();
}

TEST(FloorInfo, RestoresFixedRecordsAndBorrowsASlotForAGeneratedFloor) {
    InitNewGame();
    FloorRecord fixed0 = g_floorRecords[0];
    // Floor 5 of generated dungeon 0 takes over fixed record 0 whole, its id included.
    LoadFloorInfo(0, 5);
    EXPECT_EQ(g_floorRecords[0].nId, 5);
    EXPECT_EQ(std::memcmp(&g_floorRecords[0], &GeneratedFloorBank()[0][5], sizeof(FloorRecord)), 0);
    // The pair -1, -1 is the call that puts the fixed records back.
    LoadFloorInfo(-1, -1);
    EXPECT_EQ(std::memcmp(&g_floorRecords[0], &fixed0, sizeof(FloorRecord)), 0);
    FloorRecord before = g_floorRecords[3];
    // Each pair has an index out of range: dungeon 50, floor 50, dungeon -2 and floor -1. Such a
    // call must leave record 3 as it was.
    for (auto args : {std::pair<int, int>{50, 0}, {3, 50}, {-2, 0}, {3, -1}}) {
        LoadFloorInfo(args.first, args.second);
        EXPECT_EQ(std::memcmp(&g_floorRecords[3], &before, sizeof(FloorRecord)), 0);
    }
}

}  // namespace
