// Shared set-up for the formation, help and character creation tests: a new game on no screen,
// the hero template as the unit table defines it, and helpers that run one update with a
// chosen input or whole frames of the game.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

#include "data/inventory.h"
#include "data/unit.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "frame/sound.h"
#include "platform/kit.h"
#include "tests/harness/harness.h"

class FrontTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness::StartGame());
        harness::ResetToTitle();
        g_nScreenActive[kScreenTitleMenu] = 0;
        m_template = g_unitDefinitions[kHeroTemplateUnitId];
    }
    // Creation writes into the template; the next test starts from the table's own.
    void TearDown() override { g_unitDefinitions[kHeroTemplateUnitId] = m_template; }

    // Exactly these units stand in slots 0, 1, ... (present); the other slots are empty.
    void SetRoster(std::initializer_list<int> ids) {
        ClearRoster();
        int slot = 0;
        for (int id : ids) {
            CopyUnitDefinition(&g_roster[slot], id);
            g_roster[slot].nPresent = 1;
            ++slot;
        }
    }

    // One update of a screen with a button (kButtonDecide, kButtonCancel, -1 none) and a
    // direction (a numpad digit, 0 none).
    void Step(void (*update)(), int button, int direction = 0) { harness::StepScreen(update, button, direction); }

    // Whether the last Step or frame played the sound effect.
    bool Played(int se) const { return PlayCount(se) > 0; }
    int PlayCount(int se) const {
        int n = 0;
        for (const KitTraceEntry& e : KitTraceEntries())
            if (e.kind == kTraceSound && e.handle == g_seHandles[se]) ++n;
        return n;
    }
    bool Mp3Playing(int id) const { return KitIsSoundPlaying(g_mp3Handles[id]) == 1; }

    UnitRecord m_template;
};
