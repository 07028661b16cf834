// Shared set-up for the scenario hub and town select tests: a new game on no screen, every
// facility closed, and helpers that enter a screen and run one update with a chosen input.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

#include "content/facilities.h"
#include "data/general_block.h"
#include "dungeon/map_model.h"
#include "event/event_scene.h"
#include "event/script.h"
#include "event/script_hosts.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "frame/sound.h"
#include "menu/scenario_hub.h"
#include "menu/shop.h"
#include "menu/camp_menu.h"
#include "menu/town_select.h"
#include "platform/kit.h"
#include "tests/harness/harness.h"

class HubTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness::StartGame());
        harness::ResetToTitle();  // a new game: the hub, the town and the hand-over words reset
        g_nScreenActive[kScreenTitleMenu] = 0;
        Open({});
    }

    // Exactly these facilities open.
    void Open(std::initializer_list<int> ids) {
        std::memset(g_generalBlock.nFacilityFlags, 0, sizeof g_generalBlock.nFacilityFlags);
        for (int id : ids) g_generalBlock.nFacilityFlags[id] = 1;
    }

    // One update of a screen with a button (kButtonDecide, kButtonCancel, -1 none) or a direction.
    void Step(void (*update)(), int button, int direction = 0) { harness::StepScreen(update, button, direction); }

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
        Step(UpdateScenarioHub, -1);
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

    int CursorTo(const FacilityRecord* list, int id) {
        for (int i = 0; i < kFacilityCount; ++i)
            if (list[i].nId == id) return i;
        return -1;
    }
};
