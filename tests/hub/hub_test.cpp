// The scenario hub and the town select: which facilities are listed, where each kind of entry
// leads and with which resume words, the cancel paths, the bonus announcement, and a journey
// from a new game's hub to the town and back.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "content/facilities.h"
#include "content/floors.h"
#include "content/script_check.h"
#include "data/general_block.h"
#include "data/new_game.h"
#include "data/unit.h"
#include "dungeon/map_model.h"
#include "event/event_record.h"
#include "event/event_scene.h"
#include "event/script.h"
#include "event/script_hosts.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "frame/sound.h"
#include "tests/harness/harness.h"
#include "menu/scenario_hub.h"
#include "menu/town_select.h"

namespace {

// Most tests call the screens' update functions directly through Step, one update at a time, and
// set the fade words by hand where the frame loop would run the fade. Only the journey at the end
// runs whole frames with held keys.
class HubTest : public ::testing::Test {
protected:
    // Tests that loop over a table call this again for each case, so that no case sees the words
    // the one before it left.
    void SetUp() override {
        ASSERT_TRUE(harness::StartGame());
        harness::ResetToTitle();  // a new game: the hub, the town and the hand-over words reset
        // ResetToTitle leaves the title menu active, and these tests want no other screen running.
        g_nScreenActive[kScreenTitleMenu] = 0;
        // Closes the facilities that the new game's template opened; each test then opens just the
        // ones it needs.
        Open({});
    }

    // Exactly these facilities open.
    void Open(std::initializer_list<int> ids) {
        std::memset(g_generalBlock.nFacilityFlags, 0, sizeof g_generalBlock.nFacilityFlags);
        for (int id : ids) g_generalBlock.nFacilityFlags[id] = 1;
    }

    // One update of a screen with a button (0 decide, 1 cancel, -1 none) or a direction.
    void Step(void (*update)(), int button, int direction = 0) {
        // Clearing the input words before and after the update keeps one step's press from
        // reaching the next.
        ResetInputState();
        if (button >= 0) g_nButtonPressed[button] = 1;
        g_nDirection = direction;
        KitTraceClear();
        update();
        ClearButtonPresses();
        g_nDirection = 0;
    }

    // Step clears the trace first, so this answers for the last Step only.
    bool Played(int se) const {
        for (const KitTraceEntry& e : KitTraceEntries())
            if (e.kind == kTraceSound && e.handle == g_seHandles[se]) return true;
        return false;
    }

    // Enters the hub in an entry mode and finishes its fade-in; for the main menu's lists,
    // also their own fade-in.
    void EnterHub(int mode) {
        g_nScreenActive[kScreenScenarioHub] = 1;
        g_nHubState = kHubEnter;  // as after every hand-over
        g_nFadeOutRequest = 0;
        g_nHubEntryMode = mode;
        // This update reads the entry mode and chooses the state; the tests expect the mode word
        // to be 0 afterwards.
        Step(UpdateScenarioHub, -1);
        // Stands in for the frame loop finishing the fade, so that the next Step meets a screen
        // ready for input.
        g_nFadeInRequest = 0;
        if (g_nHubState == kHubMainList || g_nHubState == kHubFreeList) {
            Step(UpdateScenarioHub, -1);  // the list's own fade-in
            g_nFadeInRequest = 0;
        }
    }

    void EnterTown() {
        g_nScreenActive[kScreenTownSelect] = 1;
        g_nFadeOutRequest = 0;
        Step(UpdateTownSelect, -1);
        g_nFadeInRequest = 0;
    }

    // Searches the whole array rather than the listed count, and gives -1 when the id is not
    // listed. Callers must check for that before they use it as a cursor.
    int CursorTo(const FacilityRecord* list, int id) {
        for (int i = 0; i < kFacilityCount; ++i)
            if (list[i].nId == id) return i;
        return -1;
    }
};

TEST_F(HubTest, UnlockFlagsDecideWhatIsListed) {
    // The ids are out of order on purpose: they only set flags, and the lists below are expected
    // in rising order, 50 before 61.
    Open({1, 50, 100, 110, 199, 61});
    struct Case {
        int category;
        std::vector<int> ids;
    } cases[] = {
        {kFacilityMainStory, {100, 110}},
        {kFacilityFreeScenario, {50, 61}},
        {kFacilityTown, {1, 199}},
    };
    for (const Case& c : cases) {
        FacilityRecord list[kFacilityCount];
        int count = CollectScenarios(c.category, list);
        // Stops the test on a wrong count, because the loop below indexes c.ids up to count.
        ASSERT_EQ(count, static_cast<int>(c.ids.size())) << c.category;
        for (int i = 0; i < count; ++i) EXPECT_EQ(list[i].nId, c.ids[static_cast<size_t>(i)]);
        // Rows past the count must be blanked, with no destination and an empty name. The array
        // starts uninitialised, so this shows that CollectScenarios fills them in itself.
        for (int i = count; i < kFacilityCount; ++i) {
            EXPECT_EQ(list[i].nDestScreen, -1);
            EXPECT_EQ(list[i].szName[0], '\0');
        }
    }
    EXPECT_TRUE(IsScenarioUnlocked(110));
    EXPECT_FALSE(IsScenario110Locked());
    EXPECT_FALSE(IsScenarioUnlocked(2));
}

TEST_F(HubTest, EveryUsableFacilityLeadsSomewhereReal) {
    const FacilityRecord(&table)[kFacilityCount] = FacilityTable();
    // Reads record 0 as plain ints, words 57 to 62, so this check depends on the record's layout.
    // Inserting a field before them moves the words it looks at.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(reinterpret_cast<const int*>(&table[0])[57 + i], -1);
    // The facilities a new game's template opens all exist.
    for (int id : {1, 5, 20, 51, 52, 53, 54, 61, 62, 100, 199}) EXPECT_NE(table[id].nCategory, 0) << id;
    EXPECT_STREQ(harness::ToUtf8(table[199].szName).c_str(), u8"メインメニューに戻る");
    EXPECT_EQ(table[199].nDestScreen, kScreenScenarioHub);
    for (int id = 1; id < kFacilityCount; ++id) {
        const FacilityRecord& r = table[id];
        // Each record sits at the index of its own id, which lets the other tests write
        // FacilityTable()[id].
        EXPECT_EQ(r.nId, id);
        // Unused records and those without a destination have nothing to follow.
        if (r.nCategory == 0 || r.nDestScreen == -1) continue;
        char error[128] = "";
        switch (r.nDestScreen) {
            case kScreenEventScene:
                // The range checks are ASSERTs because the values index g_sceneEvents next; an
                // EXPECT would go on and read outside the table.
                ASSERT_TRUE(r.nEventScene >= 0 && r.nEventScene < kSceneBanks) << id;
                ASSERT_TRUE(r.nEventStep >= 0 && r.nEventStep < kSceneIndices) << id;
                EXPECT_TRUE(CheckScript(g_sceneEvents[r.nEventScene][r.nEventStep].nScript,
                                        kScriptHostScene, error, sizeof error))
                    << id << " " << error;
                break;
            case kScreenDungeon:
                ASSERT_TRUE(r.nDungeon >= 0 && r.nDungeon < kMapSlots) << id;
                // Start cells are stored negated: nStartX = -5 means column 5. The checks and the
                // terrain lookup therefore turn the sign round, and a positive start value fails
                // here.
                ASSERT_TRUE(-r.nStartX >= 0 && -r.nStartX < kMapCols && -r.nStartY >= 0 && -r.nStartY < kMapRows) << id;
                EXPECT_EQ(TileAttribute(g_terrain[r.nDungeon][-r.nStartY][-r.nStartX]), 1u) << id;
                break;
            case kScreenShop:
                EXPECT_TRUE(r.nShopId >= 1 && r.nShopId <= 5) << id;
                break;
            default:
                EXPECT_EQ(r.nDestScreen, kScreenScenarioHub) << id;
        }
        // The other way round: a free scenario that has a destination must lead to an event scene.
        if (r.nDestScreen != kScreenEventScene) {
            EXPECT_NE(r.nCategory, kFacilityFreeScenario) << id;
        }
    }
}

// Mode 0 is a fresh entry and clears nResumeHub, while modes 1, 2 and 10 keep it. The menu's last
// row is 4 with the creation row and 3 without it.
TEST_F(HubTest, EntryModesAndTheCreationRow) {
    GeneralBlock& b = g_generalBlock;
    struct Case {
        int mode;
        bool hero;
        int state, menuMax;
        bool resumeKept;
    } cases[] = {
        {0, false, kHubMenu, 4, false},
        {0, true, kHubMenu, 3, false},
        {10, false, kHubMenu, 4, true},
        {1, false, kHubMainList, 4, true},
        {2, true, kHubFreeList, 3, true},
    };
    for (const Case& c : cases) {
        SetUp();
        // Id 80 in roster slot 3 is what takes the creation row away, in the menu and in the lists
        // alike.
        if (c.hero) g_roster[3].nId = 80;
        // Set to 1 beforehand, so that a cleared word can be told from one that was never touched.
        b.nResumeHubList1 = b.nResumeHubList2 = b.nResumeHub = 1;
        EnterHub(c.mode);
        EXPECT_EQ(g_nHubState, c.state) << c.mode;
        EXPECT_EQ(g_nHubMenuMax, c.menuMax) << c.mode;
        EXPECT_EQ(g_nHubShowCreation, c.menuMax == 4 ? 1 : 0);
        EXPECT_EQ(b.nResumeHub, c.resumeKept ? 1 : 0) << c.mode;
        // The mode is used up by the entry, so it cannot steer the next one.
        EXPECT_EQ(g_nHubEntryMode, 0);
    }
}

// Puts the cursor on one record, presses decide once, and checks the words handed to the next
// screen: map and start cell, scene bank and index, or shop. A null resume pointer in a row means
// that no resume word is checked.
TEST_F(HubTest, EachKindOfRecordRoutesWithItsResumeWord) {
    GeneralBlock& b = g_generalBlock;
    struct Case {
        const char* name;
        int mode;  // 1, 2 hub lists, 0 town select
        int id;
        int next, se;
        int* resume;
    } cases[] = {
        {"chapter 1 dungeon", 1, 100, kScreenDungeon, 17, &b.nResumeHubList1},
        {"chapter scene", 1, 103, kScreenEventScene, 17, &b.nResumeHubList1},
        {"free scenario", 2, 51, kScreenEventScene, 17, &b.nResumeHubList2},
        {"town shop", 0, 5, kScreenShop, 17, nullptr},
        {"town labyrinth", 0, 20, kScreenDungeon, 17, nullptr},
        {"town scene", 0, 1, kScreenEventScene, 17, nullptr},
        {"way back", 0, 199, kScreenScenarioHub, 0, nullptr},
    };
    for (const Case& c : cases) {
        SetUp();
        Open({1, 5, 20, 51, 52, 100, 103, 199});
        // Any value but 0 would do; the dungeon cases must see both words go back to 0.
        g_nScrollX = g_nScrollY = 7;
        const FacilityRecord& r = FacilityTable()[c.id];
        void (*update)() = c.mode ? UpdateScenarioHub : UpdateTownSelect;
        int* flag = &g_nScreenActive[c.mode ? kScreenScenarioHub : kScreenTownSelect];
        const FacilityRecord* list = c.mode ? g_hubList : g_townList;
        if (c.mode) EnterHub(c.mode); else EnterTown();
        // A reference, so that the assignment below moves the real cursor of whichever screen is
        // being tested.
        int& cursor = c.mode ? g_nHubCursor : g_nTownCursor;
        cursor = CursorTo(list, c.id);
        // An id missing from the list gives -1, which must not reach the update as a cursor.
        ASSERT_GE(cursor, 0) << c.name;
        Step(update, 0);
        EXPECT_EQ(g_nNextScreen, c.next) << c.name;
        EXPECT_EQ(g_nFadeOutRequest, 1) << c.name;
        EXPECT_EQ(*flag, 0) << c.name;
        EXPECT_TRUE(Played(c.se)) << c.name;
        if (c.resume) {
            EXPECT_EQ(*c.resume, 1) << c.name;
        }
        if (c.next == kScreenDungeon) {
            EXPECT_EQ(g_nMapId, r.nDungeon) << c.name;
            EXPECT_EQ(g_nPartyBaseX, r.nStartX) << c.name;
            EXPECT_EQ(g_nPartyBaseY, r.nStartY) << c.name;
            EXPECT_EQ(g_nScrollX, 0);
            EXPECT_EQ(g_nScrollY, 0);
        }
        if (c.next == kScreenEventScene) {
            EXPECT_EQ(g_nSceneBank, r.nEventScene) << c.name;
            EXPECT_EQ(g_nSceneIndex, r.nEventStep) << c.name;
        }
        if (c.next == kScreenShop) {
            EXPECT_EQ(g_nShopId, r.nShopId) << c.name;
        }
    }
    // Chapter 1 starts at map 2's start cell.
    const FacilityRecord& chapter1 = FacilityTable()[100];
    EXPECT_EQ(chapter1.nDungeon, 2);
    for (int i = 0; i < g_nMapStartCellCount; ++i)
        if (g_mapStartCells[i].nMap == 2) {
            // The start-cell table holds plain column and row numbers, the facility record the
            // negated ones: column 12 there is nStartX = -12 here.
            EXPECT_EQ(chapter1.nStartX, -g_mapStartCells[i].nColumn);
            EXPECT_EQ(chapter1.nStartY, -g_mapStartCells[i].nRow);
        }
}

TEST_F(HubTest, CancelPaths) {
    GeneralBlock& b = g_generalBlock;
    Open({100, 51, 1});
    // Main-story list opened from the menu: back to the hub's menu.
    EnterHub(1);
    // Set after the entry, because this word decides where cancel leads: 0 goes back to the hub's
    // menu, 1 on to the camp menu.
    b.nResumeHubList1 = 0;
    Step(UpdateScenarioHub, 1);
    EXPECT_TRUE(Played(7));
    EXPECT_EQ(g_nNextScreen, kScreenScenarioHub);
    EXPECT_EQ(g_nHubState, kHubEnter);
    // Opened on return from an adventure: on to the camp menu, the list kept for its return.
    EnterHub(1);
    b.nResumeHubList1 = 1;
    Step(UpdateScenarioHub, 1);
    EXPECT_EQ(g_nNextScreen, kScreenCampMenu);
    EXPECT_EQ(g_nFromHub, 1);
    // The state stays on the list instead of going back to kHubEnter, although the hub's screen
    // flag is cleared.
    EXPECT_EQ(g_nHubState, kHubMainList);
    EXPECT_EQ(g_nScreenActive[kScreenScenarioHub], 0);
    // Free list: the resume word is cleared and the menu comes back.
    EnterHub(2);
    b.nResumeHubList2 = 1;
    Step(UpdateScenarioHub, 1);
    EXPECT_EQ(b.nResumeHubList2, 0);
    EXPECT_EQ(g_nNextScreen, kScreenScenarioHub);
    // Town select: the camp menu, remembering where it came from.
    g_nFromDungeon = 1;
    EnterTown();
    Step(UpdateTownSelect, 1);
    EXPECT_TRUE(Played(32));
    EXPECT_EQ(g_nNextScreen, kScreenCampMenu);
    EXPECT_EQ(g_nFromTownSelect, 1);
    EXPECT_EQ(g_nFromDungeon, 0);
    // The town select was at state 1 while open; 0 lets the next visit enter afresh.
    EXPECT_EQ(g_nTownState, 0);
}

TEST_F(HubTest, PlaceholdersAndEmptyListsOnlyCancel) {
    // A list whose first entry is a placeholder neither scrolls nor starts.
    Open({124, 100});
    EnterHub(1);
    // 124 was named first but 100 heads the list, so the placeholder has to be the only open entry
    // before it comes first.
    ASSERT_EQ(g_hubList[0].nId, 100);
    Open({124});
    EnterHub(1);
    // Direction 2 is down on the numpad. With the decide after it, neither may move the cursor or
    // ask for a fade.
    Step(UpdateScenarioHub, -1, 2);
    Step(UpdateScenarioHub, 0);
    EXPECT_EQ(g_nHubCursor, 0);
    EXPECT_EQ(g_nFadeOutRequest, 0);
    EXPECT_EQ(g_nHubState, kHubMainList);
    // Cancel still works, which shows that the list was taking input and had ignored the two steps
    // before.
    Step(UpdateScenarioHub, 1);
    EXPECT_EQ(g_nFadeOutRequest, 1);
    // An empty town list: the cursor stays on row 0 and decide does nothing.
    Open({});
    EnterTown();
    Step(UpdateTownSelect, -1, 2);
    EXPECT_EQ(g_nTownCursor, 0);
    Step(UpdateTownSelect, 0);
    EXPECT_EQ(g_nFadeOutRequest, 0);
    EXPECT_EQ(g_nTownState, 1);
}

// With 110 the only facility open, decide on row 1 plays sound 102 and stays in the menu. The
// table then checks the rows that do lead on.
TEST_F(HubTest, MirageMansionClosesTheListsAndTheMenuRowsRoute) {
    Open({110});
    EnterHub(0);
    g_nHubCursor = 1;
    Step(UpdateScenarioHub, 0);
    EXPECT_TRUE(Played(102));
    EXPECT_EQ(g_nHubState, kHubMenu);
    EXPECT_EQ(g_nFadeOutRequest, 0);
    struct Case {
        int row, next, state;
    } cases[] = {{0, kScreenScenarioHub, kHubWaitFade}, {3, kScreenSave, kHubEnter},
                 {4, kScreenCharacterCreation, kHubEnter}};
    for (const Case& c : cases) {
        SetUp();
        EnterHub(0);
        g_nHubCursor = c.row;
        Step(UpdateScenarioHub, 0);
        EXPECT_TRUE(Played(0)) << c.row;
        EXPECT_EQ(g_nNextScreen, c.next) << c.row;
        EXPECT_EQ(g_nHubState, c.state) << c.row;
        // Only the save row marks the hub as the place it was opened from.
        EXPECT_EQ(g_nFromHub, c.row == 3 ? 1 : 0) << c.row;
    }
}

TEST_F(HubTest, BonusAnnouncementOpensItsFacility) {
    // A pending facility takes the place of the menu on entry. The first update opens it, plays
    // the sound and builds the text; decide then sets the word back to -1, so the next entry shows
    // the menu.
    g_nPendingBonusFacility = 61;
    EnterHub(0);
    ASSERT_EQ(g_nHubState, kHubBonus);
    Step(UpdateScenarioHub, -1);
    EXPECT_EQ(g_generalBlock.nFacilityFlags[61], 1);
    EXPECT_TRUE(Played(162));
    EXPECT_EQ(harness::ToUtf8(g_hubBonusText), u8"特典『小話　迷子の子猫』が開放されました。");
    Step(UpdateScenarioHub, 0);
    EXPECT_EQ(g_nPendingBonusFacility, -1);
    EnterHub(0);
    EXPECT_EQ(g_nHubState, kHubMenu);
    // A facility outside the table is not announced.
    g_nPendingBonusFacility = 500;
    EnterHub(0);
    EXPECT_EQ(g_nHubState, kHubMenu);
    // The number is dropped as well as ignored, so it does not come up again on a later entry.
    EXPECT_EQ(g_nPendingBonusFacility, -1);
}

// A new game as the opening leaves it: the hub's menu, the town select, and back.
TEST_F(HubTest, JourneyFromTheHubToTheTownAndBack) {
    // Needed again because SetUp closed every facility.
    InitNewGame();  // the template's facilities are open
    SetSceneReturnScreen(10);
    ActivateScreen(g_nNextScreen);
    // Long enough for the fade-in to end. Drew looks at the last frame only, so the menu must be
    // on screen by then.
    harness::RunFrames(40);
    EXPECT_TRUE(harness::Drew(u8"メインストーリー"));
    EXPECT_TRUE(harness::Drew(u8"キャラメイク"));
    std::filesystem::create_directories("screens");
    KitSavePng("screens/hub_menu.png");

    // The gap of 90 frames leaves room for the fade-out, the change of screen and the fade-in; the
    // cursor moves below do with the default 25.
    harness::Tap(kKeyZ, 90);  // メインストーリー
    EXPECT_EQ(g_nHubState, kHubMainList);
    EXPECT_TRUE(harness::Drew(u8"第一章　迷宮の入口"));
    KitSavePng("screens/hub_main_story.png");
    harness::Tap(kKeyX, 90);
    // The list was opened from the menu, not on return from an adventure, so cancel comes back
    // here and not to the camp menu.
    EXPECT_EQ(g_nHubState, kHubMenu);

    // Two steps down from row 0 reach row 2, the entry for the town select.
    harness::Tap(kKeyDown);
    harness::Tap(kKeyDown);
    harness::Tap(kKeyZ, 90);  // エキストラダンジョン
    ASSERT_EQ(g_nScreenActive[kScreenTownSelect], 1);
    EXPECT_EQ(g_nScreenActive[kScreenScenarioHub], 0);
    EXPECT_EQ(g_generalBlock.nResumeHub, 1);
    EXPECT_TRUE(harness::Drew(u8"冒険者ギルド"));
    EXPECT_TRUE(harness::Drew(u8"メインメニューに戻る"));
    KitSavePng("screens/town_select.png");

    // The way back, 199, is the last row: with 5 entries, 4 taps take the cursor from row 0 to row
    // 4.
    for (int i = 0; i < g_nTownCount - 1; ++i) harness::Tap(kKeyDown);
    ASSERT_EQ(g_townList[g_nTownCursor].nId, 199);
    harness::Tap(kKeyZ, 90);
    EXPECT_EQ(g_nScreenActive[kScreenTownSelect], 0);
    EXPECT_EQ(g_nScreenActive[kScreenScenarioHub], 1);
    EXPECT_EQ(g_nHubState, kHubMenu);
    EXPECT_TRUE(harness::Drew(u8"エキストラダンジョン"));
}

}  // namespace
