// Shared set-up for the battle tests: a clean battle state, an empty roster, no next-battle
// options, the fixed floors in place and the battle screen on. Frames run the battle's update
// and draw the way the frame step does, without the fades.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <vector>

#include "battle/battle_draw.h"
#include "battle/battle_phases.h"
#include "battle/battle_setup.h"
#include "battle/battle_state.h"
#include "content/floors.h"
#include "data/packed_digits.h"
#include "data/stats.h"
#include "data/unit.h"
#include "dungeon/map_model.h"
#include "frame/effect_animations.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "platform/kit.h"
#include "tests/harness/harness.h"

class BattleTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetScreenState();
        ResetInputState();
        ResetBattleState();
        ClearRoster();
        g_nBattleKind = 1;
        for (int i = 0; i < kMapSlots; ++i) g_floorRecords[i] = FixedFloorRecords()[i];
        g_nMapId = 2;
        for (AnimationRecord& a : g_effectAnimations) a.playing = 0;
        g_nScreenActive[kScreenBattle] = 1;
        std::srand(1);
    }

    // Roster slot `slot` becomes a present member made from a unit definition.
    static UnitRecord& Member(int slot, int unitId) {
        CopyUnitDefinition(&g_roster[slot], unitId);
        g_roster[slot].nPresent = 1;
        ApplyWeaponBonus(&g_roster[slot]);
        return g_roster[slot];
    }

    // The enemies of the next event battle, slots 4.. in order.
    static void Enemies(std::initializer_list<int> ids) {
        int i = 0;
        for (int id : ids) g_eventEnemyIds[i++] = id;
    }

    // Phase 0 (the set-up), with the fade-in taken as done.
    static void SetUpBattle() {
        g_nBattlePhase = kPhaseSetup;
        UpdateBattle();
        g_nFadeInRequest = 0;
    }

    // One frame of the battle screen: update, one-shot buttons cleared, draw. The draw steps
    // the animations the phases wait on; its picture is not wanted here and goes nowhere (no
    // frame is ever shown, so a renderer would keep every draw of thousands of frames queued).
    // The kit's trace holds one frame, as in the frame loop.
    static void Frame() {
        KitTraceClear();
        UpdateBattle();
        ClearButtonPresses();
        harness::Muted muted;
        DrawBattle();
    }

    // Runs frames until the condition holds; false when it never does within maxFrames.
    static bool RunUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    // The phases the machine went through, with the frames each lasted, until `done`.
    struct PhaseSpan {
        int phase;
        int frames;
    };
    static std::vector<PhaseSpan> RecordPhases(const std::function<bool()>& done, int maxFrames) {
        std::vector<PhaseSpan> spans;
        for (int i = 0; i < maxFrames && !done(); ++i) {
            int phase = g_nBattlePhase;
            Frame();
            if (spans.empty() || spans.back().phase != phase) spans.push_back({phase, 0});
            spans.back().frames += 1;
        }
        return spans;
    }

    // Battle slot `slot` becomes a plain fighter: every stat 0, no weapon, no skill, 500 HP,
    // its slot's template status.
    static UnitRecord& PlainFighter(int slot) {
        UnitRecord& u = g_combatants[slot];
        CopyUnitDefinition(&u, 0);
        u.nPresent = 1;
        u.nWeapon = -1;
        u.nHp = 500;
        u.nBase[kStatHp] = 500;
        g_battleStatus[slot] = g_battleStatusTemplates[slot];
        return u;
    }

    static int SetSkill(UnitRecord& u, int skill, int level) {
        return SetPackedValue(u.nSkillLevels, skill, level);
    }
};
