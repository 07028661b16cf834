// Shared set-up for the interpreter tests: empty tables, a fresh progress block, no screen
// active, the cursor at slot 0 word 0, and the dungeon on map 3.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

#include "battle/battle_state.h"
#include "content/script_words.h"
#include "content/floors.h"
#include "data/general_block.h"
#include "dungeon/dungeon.h"
#include "event/event_record.h"
#include "event/event_scene.h"
#include "event/script.h"
#include "menu/camp_menu.h"
#include "menu/shop.h"
#include "event/script_hosts.h"
#include "frame/frame_step.h"
#include "menu/scenario_hub.h"

class ScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearEventTables();
        ResetGeneralBlock();
        g_generalBlock.nSceneEventsEnabled = 1;
        ResetScreenState();
        ResetScriptState();
        ResetScriptHostState();
        ResetCampMenuState();
        ResetShopState();
        ResetBattleState();
        ResetMapState();
        ResetDungeonState();
        ResetEventSceneState();
        ResetHubState();
        g_nScriptFaultReport = 0;
        g_nDungeonState = 2;
        g_nTalkPending = 1;
        g_nMapId = 3;
        g_nSceneState = 1;
    }

    // Puts the words at the start of a slot and points the cursor at it.
    void Load(int slot, std::initializer_list<int> words) {
        ASSERT_TRUE(SetScript(g_objects[slot], words));
        g_nEventSlot = slot;
        g_nEventPc = 0;
    }

    void Run(int mode, int calls = 1) {
        for (int i = 0; i < calls; ++i) RunEventScript(mode);
    }

    // The map-mode end of an event: cursor 0, walking, talk off.
    void ExpectMapEventEnded() {
        EXPECT_EQ(g_nEventPc, 0);
        EXPECT_EQ(g_nEventSlot, 0);
        EXPECT_EQ(g_nDungeonState, 2);
        EXPECT_EQ(g_nTalkPending, 0);
    }
};
