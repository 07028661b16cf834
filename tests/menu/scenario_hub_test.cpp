// The scenario hub: which facilities are listed, where each kind of entry leads and with which
// resume words, the cancel paths, the menu rows and the bonus announcement.
#include "tests/menu/hub_fixture.h"

#include <vector>

#include "content/floors.h"
#include "data/unit.h"
#include "dungeon/map_model.h"
#include "event/event_scene.h"

namespace {

TEST_F(HubTest, UnlockFlagsDecideWhatIsListed) {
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
        ASSERT_EQ(count, static_cast<int>(c.ids.size())) << c.category;
        for (int i = 0; i < count; ++i) EXPECT_EQ(list[i].nId, c.ids[static_cast<size_t>(i)]);
        for (int i = count; i < kFacilityCount; ++i) {
            EXPECT_EQ(list[i].nDestScreen, -1);
            EXPECT_EQ(list[i].szName[0], '\0');
        }
    }
    EXPECT_TRUE(IsScenarioUnlocked(110));
    EXPECT_FALSE(IsScenario110Locked());
    EXPECT_FALSE(IsScenarioUnlocked(2));
}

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
        if (c.hero) g_roster[3].nId = 80;
        b.nResumeHubList1 = b.nResumeHubList2 = b.nResumeHub = 1;
        EnterHub(c.mode);
        EXPECT_EQ(g_nHubState, c.state) << c.mode;
        EXPECT_EQ(g_nHubMenuMax, c.menuMax) << c.mode;
        EXPECT_EQ(g_nHubShowCreation, c.menuMax == 4 ? 1 : 0);
        EXPECT_EQ(b.nResumeHub, c.resumeKept ? 1 : 0) << c.mode;
        EXPECT_EQ(g_nHubEntryMode, 0);
    }
}

// Holding down walks the cursor to the last row and no further; decide there takes that row.
TEST_F(HubTest, TheCursorStopsOnTheLastRowWhichCanBeChosen) {
    struct Case {
        const char* name;
        bool hero;  // with the hero made, the creation row is not offered
        int mode, last, next;
    };
    const Case cases[] = {
        {"menu with the creation row", false, 0, 4, kScreenCharacterCreation},
        {"menu without it", true, 0, 3, kScreenSave},
        {"main-story list", false, 1, 2, kScreenEventScene},  // 100, 103, 104: 104 is a scene
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Open({100, 103, 104});
        if (c.hero) g_roster[3].nId = 80;
        EnterHub(c.mode);
        for (int i = 0; i < c.last + 3; ++i) Step(UpdateScenarioHub, -1, 2);
        EXPECT_EQ(g_nHubCursor, c.last);
        Step(UpdateScenarioHub, kButtonDecide);
        EXPECT_EQ(g_nNextScreen, c.next);
        EXPECT_EQ(g_nFadeOutRequest, 1);
    }
}

TEST_F(HubTest, EachKindOfRecordRoutesWithItsResumeWord) {
    GeneralBlock& b = g_generalBlock;
    struct Case {
        const char* name;
        int mode;  // 1, 2 hub lists, 0 town select
        int id;
        int next, se;
        int* resume;
        bool asDungeon = false;  // the listed record is made a direct entry onto map 2
    } cases[] = {
        {"chapter 1 opening", 1, 100, kScreenEventScene, kSeStart, &b.nResumeHubList1},
        {"main-story dungeon", 1, 100, kScreenDungeon, kSeStart, &b.nResumeHubList1, true},
        {"chapter scene", 1, 103, kScreenEventScene, kSeStart, &b.nResumeHubList1},
        {"free scenario", 2, 51, kScreenEventScene, kSeStart, &b.nResumeHubList2},
        {"town shop", 0, 5, kScreenShop, 17, nullptr},
        {"town labyrinth", 0, 20, kScreenDungeon, 17, nullptr},
        {"town scene", 0, 1, kScreenEventScene, 17, nullptr},
        {"way back", 0, 199, kScreenScenarioHub, kSeDecide, nullptr},
    };
    for (const Case& c : cases) {
        SetUp();
        Open({1, 5, 20, 51, 52, 100, 103, 199});
        g_nScrollX = g_nScrollY = 7;
        void (*update)() = c.mode ? UpdateScenarioHub : UpdateTownSelect;
        int* flag = &g_nScreenActive[c.mode ? kScreenScenarioHub : kScreenTownSelect];
        FacilityRecord* list = c.mode ? g_hubList : g_townList;
        if (c.mode) EnterHub(c.mode); else EnterTown();
        int& cursor = c.mode ? g_nHubCursor : g_nTownCursor;
        cursor = CursorTo(list, c.id);
        ASSERT_GE(cursor, 0) << c.name;
        if (c.asDungeon) {
            FacilityRecord& listed = list[cursor];
            listed.nDestScreen = kScreenDungeon;
            listed.nDungeon = 2;
            listed.nStartX = -3;
            listed.nStartY = -4;
        }
        const FacilityRecord& r = list[cursor];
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
}

TEST_F(HubTest, CancelPaths) {
    GeneralBlock& b = g_generalBlock;
    Open({100, 51, 1});
    // Main-story list opened from the menu: back to the hub's menu.
    EnterHub(1);
    b.nResumeHubList1 = 0;
    Step(UpdateScenarioHub, kButtonCancel);
    EXPECT_TRUE(Played(kSeCancel));
    EXPECT_EQ(g_nNextScreen, kScreenScenarioHub);
    EXPECT_EQ(g_nHubState, kHubEnter);
    // Opened on return from an adventure: on to the camp menu, the list kept for its return.
    EnterHub(1);
    b.nResumeHubList1 = 1;
    Step(UpdateScenarioHub, kButtonCancel);
    EXPECT_EQ(g_nNextScreen, kScreenCampMenu);
    EXPECT_EQ(g_nFromHub, 1);
    EXPECT_EQ(g_nHubState, kHubMainList);
    EXPECT_EQ(g_nScreenActive[kScreenScenarioHub], 0);
    // The camp menu's cancel reopens the list; its cancel now leads to the main menu, not round
    // the camp menu again.
    EXPECT_EQ(b.nResumeHubList1, 0);
    g_nScreenActive[kScreenScenarioHub] = 1;
    g_nFadeOutRequest = 0;
    Step(UpdateScenarioHub, -1);  // the reopened list fades in
    g_nFadeInRequest = 0;
    Step(UpdateScenarioHub, kButtonCancel);
    EXPECT_EQ(g_nNextScreen, kScreenScenarioHub);
    EXPECT_EQ(g_nHubState, kHubEnter);
    // Free list: the resume word is cleared and the menu comes back.
    EnterHub(2);
    b.nResumeHubList2 = 1;
    Step(UpdateScenarioHub, kButtonCancel);
    EXPECT_EQ(b.nResumeHubList2, 0);
    EXPECT_EQ(g_nNextScreen, kScreenScenarioHub);
}

TEST_F(HubTest, APlaceholderListOnlyCancels) {
    // A list whose first entry is a placeholder neither scrolls nor starts.
    Open({124, 100});
    EnterHub(1);
    ASSERT_EQ(g_hubList[0].nId, 100);
    Open({124});
    EnterHub(1);
    Step(UpdateScenarioHub, -1, 2);
    Step(UpdateScenarioHub, kButtonDecide);
    EXPECT_EQ(g_nHubCursor, 0);
    EXPECT_EQ(g_nFadeOutRequest, 0);
    EXPECT_EQ(g_nHubState, kHubMainList);
    Step(UpdateScenarioHub, kButtonCancel);
    EXPECT_EQ(g_nFadeOutRequest, 1);
}

// While the mirage mansion (110) is open, the free-scenario and extra rows are refused with a
// buzz; every other row, and every row while it is closed, routes.
TEST_F(HubTest, MenuRowsRouteUnlessTheMirageMansionRefusesThem) {
    struct Case {
        int row;
        bool mirage, refused;
        int next, state;
    };
    const Case cases[] = {
        {0, false, false, kScreenScenarioHub, kHubWaitFade},
        {1, false, false, kScreenScenarioHub, kHubWaitFade},
        {2, false, false, kScreenScenarioHub, kHubWaitFade},
        {3, false, false, kScreenSave, kHubEnter},
        {4, false, false, kScreenCharacterCreation, kHubEnter},
        {0, true, false, kScreenScenarioHub, kHubWaitFade},
        {1, true, true, -1, kHubMenu},
        {2, true, true, -1, kHubMenu},
        {3, true, false, kScreenSave, kHubEnter},
        {4, true, false, kScreenCharacterCreation, kHubEnter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << (c.mirage ? " with" : " without") << " the mansion");
        SetUp();
        if (c.mirage) Open({110});
        EnterHub(0);
        g_nNextScreen = -1;
        g_nHubCursor = c.row;
        Step(UpdateScenarioHub, kButtonDecide);
        EXPECT_EQ(Played(kSeBuzzer), c.refused);
        EXPECT_EQ(Played(kSeDecide), !c.refused);
        EXPECT_EQ(g_nNextScreen, c.next);
        EXPECT_EQ(g_nFadeOutRequest, c.refused ? 0 : 1);
        EXPECT_EQ(g_nHubState, c.state);
        EXPECT_EQ(g_nFromHub, c.row == 3 ? 1 : 0);
    }
}

TEST_F(HubTest, BonusAnnouncementOpensItsFacility) {
    g_nPendingBonusFacility = 61;
    EnterHub(0);
    ASSERT_EQ(g_nHubState, kHubBonus);
    Step(UpdateScenarioHub, -1);
    EXPECT_EQ(g_generalBlock.nFacilityFlags[61], 1);
    EXPECT_TRUE(Played(kSeBonus));
    EXPECT_EQ(harness::ToUtf8(g_hubBonusText), u8"特典『小話　迷子の子猫』が開放されました。");
    Step(UpdateScenarioHub, kButtonDecide);
    EXPECT_EQ(g_nPendingBonusFacility, -1);
    EnterHub(0);
    EXPECT_EQ(g_nHubState, kHubMenu);
    // A facility outside the table is not announced.
    g_nPendingBonusFacility = 500;
    EnterHub(0);
    EXPECT_EQ(g_nHubState, kHubMenu);
    EXPECT_EQ(g_nPendingBonusFacility, -1);
}

}  // namespace
