// The save and load screens through the frame loop and the keys: the slot list and summary,
// the messages and their waits, where each screen leaves to, and that refused or failed
// attempts leave the game and the old saves as they were.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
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
#include "event/event_record.h"
#include "event/script.h"
#include "event/script_hosts.h"
#include "menu/camp_menu.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "frame/sound.h"
#include "frame/sound_ids.h"
#include "frame/message_window.h"
#include "menu/save_screens.h"
#include "menu/scenario_hub.h"
#include "menu/title_menu.h"
#include "tests/harness/harness.h"
#include "tests/harness/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

class SaveScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness::StartGame());
        harness::ResetToTitle();
        scratch_ = std::make_unique<harness::ScratchWorkingDir>("save-screens");
        ASSERT_TRUE(scratch_->ok());
        g_nScreenActive[kScreenTitleMenu] = 0;
        g_nFromDungeon = g_nFromHub = 0;
        SetSavePaths();
        g_roster[0].nLevel = 12;
        g_generalBlock.nGold = 4321;
        g_generalBlock.nPlayHours = 3;
        g_generalBlock.nPlayMinutes = 25;
        g_generalBlock.nPlaySeconds = 9;
        g_generalBlock.nFacilityFlags[100] = 1;  // the first chapter names the place
    }
    void TearDown() override {
        harness::ReleaseAll();
        g_nFromDungeon = g_nFromHub = 0;
        scratch_.reset();
    }

    // Opens a screen as the fade's end does and runs until its list is up.
    void Open(int screen) {
        g_nScreenActive[screen] = 1;
        ASSERT_TRUE(harness::RunUntil([&] { return g_nFadeInRequest == 0 && StateOf(screen) == 1; }, 100));
        harness::RunFrame();
    }
    static int StateOf(int screen) { return screen == kScreenSave ? g_nSaveScreenState : g_nLoadScreenState; }

    static bool Played(int se) {
        for (const KitTraceEntry& e : KitTraceEntries())
            if (e.kind == kTraceSound && e.handle == g_seHandles[se]) return true;
        return false;
    }
    // Taps a key and tells whether the frame of the press played the sound.
    static bool TapPlays(int key, int se) {
        harness::Hold(key);
        harness::RunFrame();
        bool played = Played(se);
        harness::Release(key);
        harness::RunFrames(20);  // past the buttons' repeat wait
        return played;
    }
    // The text drawn in a colour at a logical position, if any.
    static const KitTraceEntry* TextAt(const std::string& utf8, unsigned color) {
        for (const KitTraceEntry& e : KitTraceEntries())
            if (e.kind == kTraceText && harness::ToUtf8(e.text.c_str()) == utf8 && e.color == color) return &e;
        return nullptr;
    }

    // Saves into book `slot` from the save screen as the player does; the screen is open.
    void SaveInto(int slot) {
        while (g_nSaveScreenCursor != slot) harness::Tap(g_nSaveScreenCursor < slot ? kKeyDown : kKeyUp);
        harness::Tap(kKeyZ, 1);
        ASSERT_EQ(g_nSaveScreenState, 3);
        harness::RunFrames(20);  // past the buttons' repeat wait
    }

    std::unique_ptr<harness::ScratchWorkingDir> scratch_;
};

TEST_F(SaveScreensTest, TheListShowsTheBooksThePromptAndTheSummaryOfTheBookUnderTheCursor) {
    g_nFromHub = 1;
    Open(kScreenSave);
    EXPECT_TRUE(harness::Drew(u8"記憶の書Ⅰ"));
    EXPECT_TRUE(harness::Drew(u8"記憶の書Ⅲ"));
    EXPECT_TRUE(harness::Drew(u8"戻る"));
    EXPECT_TRUE(harness::Drew(u8"記憶する書を選んでください"));
    const unsigned cyan = KitMakeColor(0, 255, 255), white = KitMakeColor(255, 255, 255);
    EXPECT_NE(TextAt(u8"記憶の書Ⅰ", cyan), nullptr) << "the cursor's book in cyan";
    EXPECT_NE(TextAt(u8"記憶の書Ⅱ", white), nullptr);
    EXPECT_FALSE(harness::Drew(u8"Play Time   3:25:09")) << "an empty book shows no summary";

    SaveInto(0);
    harness::RunFrames(130);  // the message goes by itself
    ASSERT_EQ(g_nSaveScreenState, 1);
    harness::RunFrame();
    EXPECT_TRUE(harness::Drew(u8"第一章　迷宮の入口"));
    EXPECT_TRUE(harness::Drew(u8"Play Time   3:25:09"));
    EXPECT_TRUE(harness::Drew(u8"Lv 12 ホルテンシオ"));
    const KitTraceEntry* place = TextAt(u8"第一章　迷宮の入口", white);
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->x, 320);
    EXPECT_EQ(place->y, 16);
    harness::Tap(kKeyDown);
    EXPECT_FALSE(harness::Drew(u8"Play Time   3:25:09")) << "book II is empty";
}

TEST_F(SaveScreensTest, TheBooksLieOverADarkenedPictureOfWhereTheScreenWasOpened) {
    harness::Pictures pictures;  // the screens keep a copy of the picture they opened over
    struct Case {
        const char* name;
        int screen;
    };
    for (const Case& c : {Case{"save_screen", kScreenSave}, Case{"load_screen", kScreenLoad}}) {
        g_nFromHub = c.screen == kScreenSave ? 1 : 0;
        Open(c.screen);
        harness::RunFrame();
        // Right of the books' panel and above the prompt: the picture, darkened.
        int lit = 0;
        std::vector<uint32_t> px;
        ASSERT_EQ(KitReadPixels(px), 0);
        for (int x = 300; x < 640; x += 20)
            for (int y = 40; y < 360; y += 20) {
                const uint32_t p = px[static_cast<size_t>(y) * 640 + x];
                lit += p != 0 ? 1 : 0;
                EXPECT_LT((p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF), 3u * 160u) << c.name << " darkened at " << x << "," << y;
            }
        EXPECT_GT(lit, 100) << c.name << ": not a black screen";
        // No empty strip: no row across the top is lit from the books' panel to the edge, as a
        // ribbon's trim would be.
        for (int y = 0; y < 80; ++y) {
            int bright = 0;
            for (int x = 300; x < 640; ++x) {
                const uint32_t p = px[static_cast<size_t>(y) * 640 + x];
                bright += (p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF) > 90u ? 1 : 0;
            }
            EXPECT_LT(bright, 170) << c.name << ": a line across the top at " << y;
        }
        EXPECT_TRUE(harness::Drew(u8"記憶の書Ⅰ")) << c.name;
        harness::SaveShot(c.name);
        g_nScreenActive[c.screen] = 0;
        g_nSaveScreenState = g_nLoadScreenState = 0;
    }
}

TEST_F(SaveScreensTest, SavingFromTheHubWritesTheBookAndCancelFadesBackToTheHub) {
    g_nFromHub = 1;
    Open(kScreenSave);
    harness::Tap(kKeyDown);
    harness::Hold(kKeyZ);
    harness::RunFrame();
    harness::Release(kKeyZ);
    EXPECT_EQ(g_nSaveScreenState, 2);
    EXPECT_TRUE(harness::Drew(u8"セーブ中です..."));
    harness::RunFrame();
    EXPECT_EQ(g_nSaveScreenState, 3);
    EXPECT_TRUE(Played(kSeSaved));
    EXPECT_TRUE(fs::exists("material/Data/YKT_MorvenhalSaveData2"));
    EXPECT_FALSE(fs::exists("material/Data/YKT_MorvenhalSaveData1"));
    EXPECT_EQ(fs::file_size("material/Data/YKT_MorvenhalSystemData"), 3920u);
    EXPECT_EQ(g_slotHeaders[1].nLevels[0], 12);
    harness::RunFrame();
    // The message, centred in green: x = (64 - 14) / 2 * 5 = 125, doubled on the screen.
    const KitTraceEntry* message = TextAt(u8"セーブしました", KitMakeColor(0, 255, 0));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->x, 250);
    EXPECT_EQ(message->y, 224);
    EXPECT_FALSE(harness::Drew(u8"記憶の書Ⅰ")) << "the list is away while the message shows";

    harness::RunFrames(125);
    ASSERT_EQ(g_nSaveScreenState, 1);
    EXPECT_TRUE(TapPlays(kKeyX, kSeCancel));
    EXPECT_EQ(g_nScreenActive[kScreenSave], 0);
    EXPECT_EQ(g_nFromHub, 0);
    ASSERT_TRUE(harness::RunUntil([] { return g_nScreenActive[kScreenScenarioHub] == 1; }, 60));
}

TEST_F(SaveScreensTest, TheSavedMessageCannotBeSkippedInItsFirstSixtyFrames) {
    g_nFromHub = 1;
    Open(kScreenSave);
    SaveInto(0);
    harness::RunFrames(30);
    harness::Tap(kKeyZ, 1);
    EXPECT_EQ(g_nSaveScreenState, 3) << "too early";
    harness::RunFrames(30);
    harness::Tap(kKeyZ, 1);
    EXPECT_EQ(g_nSaveScreenState, 1) << "after 60 frames decide ends it";
    EXPECT_EQ(g_nSaveScreenWait, 0);
}

// A folder in the way of the save: the screen says it failed and why, the book keeps the save it
// held, and the list shows that save, whichever of the two files could not be written.
TEST_F(SaveScreensTest, AFailedSaveSaysSoAndKeepsThePreviousSave) {
    struct Case {
        const char* name;
        std::string inTheWay;
    };
    const std::string book = g_slotPaths[0], summary = g_systemDataPath;
    for (const Case& c : {Case{"the new book's temporary name", book + ".tmp"}, Case{"the summary's own name", summary}}) {
        fs::remove_all("material/Data");
        g_roster[0].nLevel = 12;
        g_nFromHub = 1;
        Open(kScreenSave);
        SaveInto(0);
        harness::RunFrames(125);
        const std::vector<unsigned char> before = harness::FileBytes(book);
        g_roster[0].nLevel = 40;
        fs::remove(c.inTheWay);
        fs::create_directories(c.inTheWay + "/inside");
        harness::Hold(kKeyZ);
        harness::RunFrame();
        harness::Release(kKeyZ);
        harness::RunFrame();
        EXPECT_TRUE(Played(kSeBuzzer)) << c.name;
        harness::RunFrame();
        EXPECT_TRUE(harness::Drew(u8"セーブに失敗しました")) << c.name;
        // Why, under it: a folder holds the name a file is written under.
        const KitTraceEntry* reason = harness::TextDrawn(u8"同じ名前のフォルダがあって書き込めません", KitMakeColor(255, 255, 255));
        ASSERT_NE(reason, nullptr) << c.name;
        EXPECT_EQ(reason->y, 2 * 128) << c.name;
        if (c.inTheWay == book + ".tmp") harness::SaveShot("save_failed_reason");
        // The summary's failure is also told in the game's own window: closed with decide.
        EXPECT_EQ(IsMessageWindowOpen(), c.inTheWay == summary ? 1 : 0) << c.name;
        if (IsMessageWindowOpen()) {
            EXPECT_EQ(harness::ToUtf8(MessageWindowText()), u8"システムデータの保存に失敗");
            harness::RunFrames(20);  // past the buttons' repeat wait
            harness::Tap(kKeyZ, 20);
        }
        EXPECT_EQ(IsMessageWindowOpen(), 0) << c.name;
        harness::RunFrames(125);
        harness::RunFrame();
        EXPECT_TRUE(harness::Drew(u8"Lv 12 ホルテンシオ")) << c.name << ": book I still shows the save it holds";
        EXPECT_FALSE(harness::Drew(u8"Lv 40 ホルテンシオ")) << c.name;
        EXPECT_EQ(harness::FileBytes(book), before) << c.name << ": the book on the disk holds it too";
        fs::remove_all(c.inTheWay);
        g_nScreenActive[kScreenSave] = 0;
        g_nSaveScreenState = 0;
        harness::RunFrames(20);  // past the buttons' repeat wait
    }
}

TEST_F(SaveScreensTest, CancelIntoTheDungeonIsImmediateAndForgetsTheSavePoint) {
    g_nMapId = 2;
    PlaceParty(6, 3);
    g_nDungeonState = 2;
    g_nFromDungeon = 1;
    g_nEventSlot = 4;
    std::strcpy(g_objects[4].szName, "石碑");
    Open(kScreenSave);
    SaveInto(2);
    EXPECT_STREQ(g_slotHeaders[2].szPlace, "石碑");
    EXPECT_EQ(g_generalBlock.nSavedInDungeon, 1);
    harness::RunFrames(125);
    harness::Tap(kKeyUp);  // 戻る is below the books: from book III up is book II
    harness::Hold(kKeyX);
    harness::RunFrame();
    harness::Release(kKeyX);
    EXPECT_EQ(g_nScreenActive[kScreenSave], 0);
    EXPECT_EQ(g_nScreenActive[kScreenDungeon], 1) << "no fade";
    EXPECT_EQ(g_nFadeOutRequest, 0);
    EXPECT_EQ(g_generalBlock.nSavedInDungeon, 0);
    EXPECT_EQ(g_nEventSlot, 0);
    EXPECT_EQ(g_nFromDungeon, 0);
    EXPECT_EQ(PartyColumn(), 6);
    EXPECT_EQ(PartyRow(), 3);
}

TEST_F(SaveScreensTest, LoadingRefusesAnEmptyBookAndAnotherGamesSave) {
    g_generalBlock.nGold = 777;
    // Book II holds a save of another edition (which keeps no check value of ours).
    ASSERT_EQ(SaveGameToSlot(g_slotPaths[1]), 1);
    {
        std::fstream f(g_slotPaths[1], std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(161680 + 1176);
        const char other[4] = {'Z', 'Q', 'V', 0};
        for (char c : other) f.put(static_cast<char>(c ^ static_cast<char>(kSaveMask)));
        f.seekp(kBookCheckOffset);
        for (int i = 0; i < 4; ++i) f.put(static_cast<char>(kSaveMask));
    }
    Open(kScreenLoad);
    EXPECT_TRUE(harness::Drew(u8"思い出す書を選んでください"));
    struct Case {
        int book;
        const char* message;
    } cases[] = {{0, u8"ロードする情報がありません"}, {1, u8"「ホルテンシオ」のセーブデータではありません"}};
    for (const Case& c : cases) {
        while (g_nLoadScreenCursor != c.book) harness::Tap(kKeyDown);
        EXPECT_TRUE(TapPlays(kKeyZ, kSeBuzzer)) << c.book;
        EXPECT_EQ(g_nLoadScreenState, 4);
        EXPECT_TRUE(harness::Drew(c.message)) << c.book;
        harness::Tap(kKeyZ, 1);  // the refusal can be skipped at once
        EXPECT_EQ(g_nLoadScreenState, 1);
        EXPECT_EQ(g_generalBlock.nGold, 777) << "the game in memory is untouched";
    }
}

TEST_F(SaveScreensTest, ABookDamagedPastWhatTheCheckReadsIsRefusedWithoutTouchingTheGame) {
    ASSERT_EQ(SaveGameToSlot(g_slotPaths[0]), 1);
    {
        // A floor state far off any map, sealed with a matching check value as a faulty build
        // could have written it: the roster, items and progress block are sound.
        std::vector<unsigned char> file = harness::FileBytes(g_slotPaths[0]);
        const int far = 0x7fffff00;
        const unsigned char* b = reinterpret_cast<const unsigned char*>(&far);
        for (int i = 0; i < 4; ++i) file[162868 + 68 + i] = b[i] ^ kSaveMask;
        SealSlotFile(file.data(), file.size());
        harness::WriteBytes(g_slotPaths[0], file);
    }
    g_generalBlock.nGold = 555;
    Open(kScreenLoad);
    EXPECT_TRUE(TapPlays(kKeyZ, kSeLoaded)) << "the check reads only the first blocks";
    EXPECT_EQ(g_nLoadScreenState, 4);
    EXPECT_TRUE(harness::Drew(u8"この書は傷んでいて読めません"));
    EXPECT_EQ(g_generalBlock.nGold, 555) << "the game in memory was not replaced";
    harness::Tap(kKeyZ, 1);
    EXPECT_EQ(g_nLoadScreenState, 1);
    EXPECT_EQ(g_nScreenActive[kScreenLoad], 1);
}

TEST_F(SaveScreensTest, LoadingTheBookResumesWhereItWasSavedAndCancelGoesToTheTitle) {
    g_generalBlock.nResumeHubList1 = 0;
    g_generalBlock.nResumeHubList2 = 0;
    g_generalBlock.nResumeHub = 1;  // saved on the way to the town select
    ASSERT_EQ(SaveGameToSlot(g_slotPaths[2]), 1);
    InitNewGame();
    ASSERT_EQ(g_generalBlock.nGold, 0);

    Open(kScreenLoad);
    harness::Tap(kKeyDown);
    harness::Tap(kKeyDown);
    EXPECT_TRUE(TapPlays(kKeyZ, kSeLoaded));
    EXPECT_EQ(g_nLoadScreenState, 3);
    harness::RunFrame();
    EXPECT_TRUE(harness::Drew(u8"ロードしました"));
    EXPECT_EQ(g_generalBlock.nGold, 4321);
    EXPECT_EQ(g_generalBlock.nFixUpDone, 1);
    harness::Tap(kKeyZ, 1);  // skipped at once
    EXPECT_EQ(g_nScreenActive[kScreenLoad], 0);
    ASSERT_TRUE(harness::RunUntil([] { return g_nScreenActive[kScreenTownSelect] == 1; }, 60));

    g_nScreenActive[kScreenTownSelect] = 0;
    g_nFromHub = 1;
    Open(kScreenLoad);
    EXPECT_EQ(g_nLoadScreenCursor, 2) << "the cursor stays where it was";
    EXPECT_TRUE(TapPlays(kKeyX, kSeCancel));
    EXPECT_EQ(g_nFromHub, 0);
    ASSERT_TRUE(harness::RunUntil([] { return g_nScreenActive[kScreenTitleMenu] == 1; }, 60));
}

// A cell of map 2 the party may stand on, and a wall cell of it.
struct MapCells {
    int openColumn = -1, openRow = -1, wallColumn = -1, wallRow = -1;
};
MapCells CellsOfMapTwo() {
    MapCells c;
    const FloorRecord& floor = g_floorRecords[2];
    for (int r = 0; r < floor.nHeight; ++r)
        for (int col = 0; col < floor.nWidth; ++col) {
            const int tile = g_terrain[2][r][col];
            if (tile == -1) continue;
            if (TileAttribute(tile) == kTileWall && c.wallColumn < 0 && !PartyCanStandAt(2, col, r)) {
                c.wallColumn = col;
                c.wallRow = r;
            } else if (TileAttribute(tile) != kTileWall && c.openColumn < 0) {
                c.openColumn = col;
                c.openRow = r;
            }
        }
    return c;
}

TEST_F(SaveScreensTest, AGameSavedOnACellThePartyCannotReachResumesOutsideTheDungeon) {
    const MapCells cells = CellsOfMapTwo();
    ASSERT_GE(cells.openColumn, 0);
    ASSERT_GE(cells.wallColumn, 0);
    struct Case {
        const char* name;
        int column, row;
        bool inDungeon;
    };
    const Case cases[] = {
        {"open ground", cells.openColumn, cells.openRow, true},
        {"in a wall", cells.wallColumn, cells.wallRow, false},
        {"on the grid but off the map", g_floorRecords[2].nWidth, 0, false},
    };
    ASSERT_LT(g_floorRecords[2].nWidth, kMapCols);
    for (const Case& c : cases) {
        InitNewGame();
        SetSavePaths();
        g_generalBlock.nGold = 4321;
        g_generalBlock.nResumeHub = 1;  // outside the dungeon the game resumes at the town select
        g_generalBlock.nSavedInDungeon = 1;
        g_generalBlock.nSavedMap = 2;
        g_generalBlock.nSavedX = -c.column;
        g_generalBlock.nSavedY = -c.row;
        ASSERT_EQ(SaveGameToSlot(g_slotPaths[0]), 1) << c.name;
        InitNewGame();
        g_nScreenActive[kScreenDungeon] = g_nScreenActive[kScreenTownSelect] = 0;
        Open(kScreenLoad);
        harness::Tap(kKeyZ, 1);
        harness::RunFrames(20);  // past the buttons' repeat wait
        ASSERT_EQ(g_nLoadScreenState, 3) << c.name << ": the book itself loads";
        EXPECT_EQ(g_generalBlock.nGold, 4321) << c.name;
        harness::Tap(kKeyZ, 1);
        const int destination = c.inDungeon ? kScreenDungeon : kScreenTownSelect;
        ASSERT_TRUE(harness::RunUntil([&] { return g_nScreenActive[destination] == 1; }, 60)) << c.name;
        if (c.inDungeon) {
            EXPECT_EQ(g_nMapId, 2) << c.name;
            EXPECT_EQ(g_nPartyBaseX, -c.column) << c.name;
            EXPECT_EQ(g_nPartyBaseY, -c.row) << c.name;
        }
        EXPECT_EQ(g_generalBlock.nSavedInDungeon, 0) << c.name;
        g_nScreenActive[destination] = 0;
    }
}

TEST_F(SaveScreensTest, TheTitlesLoadEntryOpensTheLoadScreen) {
    harness::Pictures pictures;
    g_nScreenActive[kScreenTitleMenu] = 1;
    g_nTitleMenuState = 0;
    harness::RunFrames(40);
    harness::Tap(kKeyZ);
    harness::Tap(kKeyDown);
    harness::Tap(kKeyZ, 1);
    ASSERT_TRUE(harness::RunUntil([] { return g_nLoadScreenState == 1 && g_nFadeInRequest == 0; }, 80));
    EXPECT_EQ(g_nScreenActive[kScreenLoad], 1);
    harness::RunFrame();
    EXPECT_TRUE(harness::Drew(u8"思い出す書を選んでください"));
    EXPECT_GT(harness::PixelAt(60, 200) & 0xffffff, 0u) << "the list's panel is drawn";
    const uint32_t beside = harness::PixelAt(400, 200);
    EXPECT_LT((beside >> 16 & 0xFF) + (beside >> 8 & 0xFF) + (beside & 0xFF), 3u * 160u)
        << "beside it the picture behind is darkened";
}

// ---- damaged books, their previous copies and the summaries ---------------------------------

// The load screen's list from the top, with book I under the cursor.
void OpenLoadListAtBookOne() {
    g_nScreenActive[kScreenLoad] = 1;
    ASSERT_TRUE(harness::RunUntil([] { return g_nFadeInRequest == 0 && g_nLoadScreenState == 1; }, 100));
    while (g_nLoadScreenCursor != 0) harness::Tap(kKeyUp);
    harness::RunFrame();
}

TEST_F(SaveScreensTest, ADamagedBookOffersItsPreviousCopyAndLoadingItSaysSo) {
    g_nFromHub = 1;
    Open(kScreenSave);
    SaveInto(0);  // 4321 gold, 3:25:09
    harness::RunFrames(125);
    g_generalBlock.nGold = 9999;
    g_generalBlock.nPlayHours = 4;
    SaveInto(0);  // the first save becomes the previous copy
    harness::RunFrames(125);
    g_nScreenActive[kScreenSave] = 0;
    g_nSaveScreenState = 0;
    g_nFromHub = 0;
    // The book is cut short, as by a copy interrupted between two folders.
    std::vector<unsigned char> book = harness::FileBytes(g_slotPaths[0]);
    book.resize(300000);
    harness::WriteBytes(g_slotPaths[0], book);
    g_generalBlock.nGold = 1;

    ::testing::internal::CaptureStderr();
    // The save screen's list says so too.
    g_nFromHub = 1;
    Open(kScreenSave);
    while (g_nSaveScreenCursor != 0) harness::Tap(kKeyUp);
    harness::RunFrame();
    EXPECT_TRUE(harness::Drew(u8"この書は傷んでいて読めません"));
    EXPECT_TRUE(harness::Drew(u8"ひとつ前の記録が残っています"));
    harness::SaveShot("save_list_damaged_book");
    g_nScreenActive[kScreenSave] = 0;
    g_nSaveScreenState = 0;
    g_nFromHub = 0;

    OpenLoadListAtBookOne();
    EXPECT_TRUE(harness::Drew(u8"この書は傷んでいて読めません")) << "the list says so in its own words";
    EXPECT_TRUE(harness::Drew(u8"ひとつ前の記録が残っています"));
    // The copy's own place and time, not what the summary says of the book that cannot be read.
    EXPECT_TRUE(harness::Drew(u8"第一章　迷宮の入口"));
    EXPECT_TRUE(harness::Drew(u8"Play Time   3:25:09"));
    EXPECT_FALSE(harness::Drew(u8"Play Time   4:25:09"));
    harness::SaveShot("load_list_damaged_book");

    EXPECT_TRUE(TapPlays(kKeyZ, kSeBuzzer));
    ASSERT_EQ(g_nLoadScreenState, 5) << "the previous copy is offered";
    harness::RunFrame();
    EXPECT_TRUE(harness::Drew(u8"この書は傷んでいて読めません"));
    EXPECT_TRUE(harness::Drew(u8"ひとつ前の記録をロードしますか？"));
    EXPECT_TRUE(harness::Drew(u8"決定：ロードする　　取消：やめる"));
    EXPECT_FALSE(harness::Drew(u8"ロードする情報がありません"));
    harness::SaveShot("load_previous_copy_offered");
    EXPECT_TRUE(TapPlays(kKeyX, kSeCancel));
    EXPECT_EQ(g_nLoadScreenState, 1) << "cancel goes back to the books";
    EXPECT_EQ(g_generalBlock.nGold, 1);

    harness::Tap(kKeyZ);
    ASSERT_EQ(g_nLoadScreenState, 5);
    EXPECT_TRUE(TapPlays(kKeyZ, kSeLoaded));
    harness::RunFrame();
    ASSERT_EQ(g_nLoadScreenState, 3);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(harness::Drew(u8"ひとつ前の記録をロードしました"));
    EXPECT_EQ(g_generalBlock.nGold, 4321) << "the game of the previous copy";
    harness::SaveShot("load_previous_copy_loaded");
    EXPECT_NE(err.find("material/Data/YKT_MorvenhalSaveData1 is damaged"), std::string::npos) << err;
    EXPECT_NE(err.find("loaded the previous copy material/Data/YKT_MorvenhalSaveData1.bak"), std::string::npos) << err;
}

// The book is saved, but its previous copy (the one offered should the book be damaged) cannot
// be renewed: the screen says so under セーブしました, with why; the load list, offering that copy
// for a damaged book, shows the copy's own place and time, and loading it gives its game.
TEST_F(SaveScreensTest, APreviousCopyThatCouldNotBeRenewedIsToldAndShownAsItIs) {
    struct Case {
        const char* name;
        const char* inTheWay;  // beside the book
        const char* note;
        bool copyOffered;
    };
    const std::string book = g_slotPaths[0], copy = g_previousSlotPaths[0];
    for (const Case& c : {Case{"the copy's temporary name", ".bak.tmp", u8"ひとつ前の記録を更新できず、古いままです", true},
                          Case{"the copy's own name", ".bak", u8"ひとつ前の記録を残せませんでした", false}}) {
        fs::remove_all("material/Data");
        InitNewGame();
        SetSavePaths();
        g_roster[0].nLevel = 12;
        g_generalBlock.nFacilityFlags[100] = 1;
        // The first save at a stone of the labyrinth, the second at the hub an hour later: the
        // first becomes the previous copy.
        g_nFromDungeon = 1;
        g_nEventSlot = 4;
        std::strcpy(g_objects[4].szName, "記憶の石碑");
        g_generalBlock.nGold = 100;
        g_generalBlock.nPlayHours = 3;
        g_generalBlock.nPlayMinutes = 25;
        g_generalBlock.nPlaySeconds = 9;
        ClearSlotHeaders();
        BuildSlotHeader(0);
        ASSERT_EQ(SaveSlotAndSystemData(0), 1) << c.name;
        g_nFromDungeon = 0;
        g_generalBlock.nGold = 200;
        g_generalBlock.nPlayHours = 4;
        BuildSlotHeader(0);
        ASSERT_EQ(SaveSlotAndSystemData(0), 1) << c.name;
        fs::remove_all(book + c.inTheWay);
        fs::create_directories(book + c.inTheWay + "/inside");

        // The third save, from the hub's save screen, two hours on.
        g_generalBlock.nGold = 300;
        g_generalBlock.nPlayHours = 5;
        g_nFromHub = 1;
        ::testing::internal::CaptureStderr();
        Open(kScreenSave);
        SaveInto(0);
        const std::string err = ::testing::internal::GetCapturedStderr();
        harness::RunFrame();
        const KitTraceEntry* saved = harness::TextDrawn(u8"セーブしました", KitMakeColor(0, 255, 0));
        const KitTraceEntry* note = harness::TextDrawn(c.note, KitMakeColor(255, 160, 96));
        const KitTraceEntry* reason = harness::TextDrawn(u8"同じ名前のフォルダがあって書き込めません", KitMakeColor(255, 255, 255));
        ASSERT_NE(saved, nullptr) << c.name;
        ASSERT_NE(note, nullptr) << c.name;
        ASSERT_NE(reason, nullptr) << c.name;
        EXPECT_EQ(saved->y, 2 * 112) << c.name;
        EXPECT_EQ(note->y, 2 * 128) << c.name;
        EXPECT_EQ(reason->y, 2 * 144) << c.name;
        EXPECT_NE(err.find("the previous copy " + copy + " could not be kept"), std::string::npos) << err;
        harness::SaveShot(std::string("save_previous_copy_not_renewed") + (c.copyOffered ? "" : "_lost"));
        harness::RunFrames(125);
        g_nScreenActive[kScreenSave] = 0;
        g_nSaveScreenState = 0;
        g_nFromHub = 0;
        fs::remove_all(book + c.inTheWay);

        // The book is damaged later; the load list offers what the copy holds.
        std::vector<unsigned char> damaged = harness::FileBytes(book);
        damaged.resize(300000);
        harness::WriteBytes(book, damaged);
        ::testing::internal::CaptureStderr();
        OpenLoadListAtBookOne();
        EXPECT_TRUE(harness::Drew(u8"この書は傷んでいて読めません")) << c.name;
        EXPECT_EQ(harness::Drew(u8"ひとつ前の記録が残っています"), c.copyOffered) << c.name;
        EXPECT_EQ(harness::Drew(u8"記憶の石碑"), c.copyOffered) << c.name << ": the copy's own place";
        EXPECT_EQ(harness::Drew(u8"Play Time   3:25:09"), c.copyOffered) << c.name << ": the copy's own time";
        EXPECT_FALSE(harness::Drew(u8"Play Time   4:25:09")) << c.name << ": not the save before the last";
        EXPECT_FALSE(harness::Drew(u8"Play Time   5:25:09")) << c.name << ": not the damaged book's";
        if (c.copyOffered) {
            harness::SaveShot("load_list_old_previous_copy");
            EXPECT_TRUE(TapPlays(kKeyZ, kSeBuzzer));
            ASSERT_EQ(g_nLoadScreenState, 5);
            harness::RunFrame();
            EXPECT_TRUE(harness::Drew(u8"記憶の石碑")) << "the copy offered, in the question";
            EXPECT_TRUE(harness::Drew(u8"Play Time   3:25:09"));
            harness::SaveShot("load_old_previous_copy_offered");
            EXPECT_TRUE(TapPlays(kKeyZ, kSeLoaded));
            harness::RunFrame();
            EXPECT_EQ(g_nLoadScreenState, 3);
            EXPECT_EQ(g_generalBlock.nGold, 100) << "the game of the copy shown";
        }
        ::testing::internal::GetCapturedStderr();
        g_nScreenActive[kScreenLoad] = 0;
        g_nLoadScreenState = 0;
        g_nScreenActive[kScreenDungeon] = g_nScreenActive[kScreenScenarioHub] = 0;
        g_nFadeOutRequest = 0;
        harness::RunFrames(20);  // past the buttons' repeat wait
    }
}

TEST_F(SaveScreensTest, ADamagedBookWithoutAPreviousCopyIsRefusedAsDamagedNotEmpty) {
    ASSERT_EQ(SaveGameToSlot(g_slotPaths[0]), 1);
    const std::vector<unsigned char> good = harness::FileBytes(g_slotPaths[0]);
    struct Case {
        const char* name;
        size_t size;
    };
    for (const Case& c : {Case{"cut short", 808000}, Case{"empty", 0}, Case{"one byte too long", 808881}}) {
        std::vector<unsigned char> bad = good;
        bad.resize(c.size, 0);
        harness::WriteBytes(g_slotPaths[0], bad);
        g_generalBlock.nGold = 555;
        OpenLoadListAtBookOne();
        EXPECT_TRUE(harness::Drew(u8"この書は傷んでいて読めません")) << c.name;
        EXPECT_FALSE(harness::Drew(u8"ひとつ前の記録が残っています")) << c.name;
        EXPECT_TRUE(TapPlays(kKeyZ, kSeBuzzer)) << c.name;
        EXPECT_EQ(g_nLoadScreenState, 4) << c.name;
        harness::RunFrame();
        EXPECT_TRUE(harness::Drew(u8"この書は傷んでいて読めません")) << c.name;
        EXPECT_FALSE(harness::Drew(u8"ロードする情報がありません")) << c.name;
        EXPECT_EQ(g_generalBlock.nGold, 555) << c.name;
        harness::Tap(kKeyZ, 1);
        EXPECT_EQ(g_nLoadScreenState, 1) << c.name;
        harness::RunFrames(20);  // past the buttons' repeat wait
        g_nScreenActive[kScreenLoad] = 0;
        g_nLoadScreenState = 0;
    }
}

// Whatever the summary file holds, the list shows what the books hold.
TEST_F(SaveScreensTest, TheListShowsWhatTheBookHoldsWhateverTheSummarySays) {
    struct Case {
        const char* name;
        bool killedBetweenTheRenames;  // else a summary of the right length full of garbage
    };
    for (const Case& c : {Case{"garbage summary", false}, Case{"summary one save behind", true}}) {
        fs::remove_all("material/Data");
        InitNewGame();
        SetSavePaths();
        g_roster[0].nLevel = 12;
        g_generalBlock.nFacilityFlags[100] = 1;
        g_generalBlock.nPlayHours = 3;
        g_generalBlock.nPlayMinutes = 25;
        g_generalBlock.nPlaySeconds = 9;
        g_nFromDungeon = 0;
        ClearSlotHeaders();
        BuildSlotHeader(0);
        ASSERT_EQ(SaveSlotAndSystemData(0), 1) << c.name;
        std::vector<unsigned char> summary = harness::FileBytes(g_systemDataPath);
        if (c.killedBetweenTheRenames) {
            // A later save at a stone of the labyrinth, two hours on; its summary never lands.
            g_nFromDungeon = 1;
            g_nEventSlot = 4;
            std::strcpy(g_objects[4].szName, "記憶の石碑");
            g_generalBlock.nPlayHours = 5;
            BuildSlotHeader(0);
            ASSERT_EQ(SaveSlotAndSystemData(0), 1) << c.name;
            g_nFromDungeon = 0;
        } else {
            std::srand(39);
            for (unsigned char& b : summary) b = static_cast<unsigned char>(std::rand());
        }
        harness::WriteBytes(g_systemDataPath, summary);
        InitNewGame();

        OpenLoadListAtBookOne();
        const char* place = c.killedBetweenTheRenames ? u8"記憶の石碑" : u8"第一章　迷宮の入口";
        const char* time = c.killedBetweenTheRenames ? u8"Play Time   5:25:09" : u8"Play Time   3:25:09";
        EXPECT_TRUE(harness::Drew(place)) << c.name;
        EXPECT_TRUE(harness::Drew(time)) << c.name;
        EXPECT_TRUE(harness::Drew(u8"Lv 12 ホルテンシオ")) << c.name;
        if (c.killedBetweenTheRenames) {
            EXPECT_FALSE(harness::Drew(u8"第一章　迷宮の入口")) << "a stale place";
        }
        for (const std::string& text : harness::DrawnTexts())
            EXPECT_EQ(text.find('?'), std::string::npos) << c.name << ": garbage drawn: " << text;
        harness::SaveShot(c.killedBetweenTheRenames ? "load_list_summary_rebuilt" : "load_list_garbage_summary");
        for (int book = 1; book < 3; ++book) {
            harness::Tap(kKeyDown);
            EXPECT_FALSE(harness::Drew(u8"Play Time")) << c.name << ": book " << book + 1 << " is empty";
        }
        harness::Tap(kKeyUp);
        harness::Tap(kKeyUp);
        EXPECT_TRUE(TapPlays(kKeyZ, kSeLoaded)) << c.name;
        harness::RunFrame();
        EXPECT_EQ(g_nLoadScreenState, 3) << c.name;
        EXPECT_EQ(g_generalBlock.nPlayHours, c.killedBetweenTheRenames ? 5 : 3) << "the game the list showed";
        g_nScreenActive[kScreenLoad] = 0;
        g_nLoadScreenState = 0;
        g_nScreenActive[kScreenDungeon] = g_nScreenActive[kScreenScenarioHub] = 0;
        g_nFadeOutRequest = 0;
    }
}

// A summary file of the wrong length: the Windows message box of old is the game's own window
// over the load screen; it closes with decide, and the list shows the books as they are.
TEST_F(SaveScreensTest, ASummaryOfTheWrongLengthIsReportedInTheGamesOwnWindow) {
    BuildSlotHeader(0);
    ASSERT_EQ(SaveSlotAndSystemData(0), 1);
    harness::WriteBytes(g_systemDataPath, std::vector<unsigned char>(1000, 0));
    g_nScreenActive[kScreenLoad] = 1;
    harness::RunFrames(5);
    ASSERT_EQ(IsMessageWindowOpen(), 1);
    EXPECT_TRUE(harness::Drew(u8"システムデータロードに失敗"));
    EXPECT_TRUE(harness::Drew(u8"ReadFileエラー"));
    harness::SaveShot("message_window_system_data");
    EXPECT_TRUE(TapPlays(kKeyZ, kSeTalk));
    EXPECT_EQ(IsMessageWindowOpen(), 0);
    ASSERT_TRUE(harness::RunUntil([] { return g_nFadeInRequest == 0 && g_nLoadScreenState == 1; }, 100));
    harness::RunFrame();
    EXPECT_FALSE(harness::Drew(u8"システムデータロードに失敗"));
    EXPECT_TRUE(harness::Drew(u8"Lv 12 ホルテンシオ")) << "the summary taken from the book";
}

}  // namespace
