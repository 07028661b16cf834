// The touch runner runs the commands whose rows in event/script_commands.cpp say kInTouch:
// sounds, leaving the map, traps, healing, message steps, battles, removing the touched object,
// the end, the mission clear and the floor select. Any other word ends the touch.
#include "dungeon/touch_script.h"

#include "battle/battle_state.h"
#include "data/stats.h"
#include "data/unit.h"
#include "dungeon/dungeon.h"
#include "dungeon/map_model.h"
#include "event/event_record.h"
#include "event/event_scene.h"
#include "event/operand_math.h"
#include "event/party_commands.h"
#include "event/script.h"
#include "event/script_commands.h"
#include "event/story_window.h"
#include "frame/effects.h"
#include "frame/frame_step.h"

// A trap: hurts, poisons or starts a battle, then the popup plays (the popup ends the touch).
int RunTouchTrap(int) {
    if (!Fits(7)) return Fault("trap: operands past the page");
    int k = Op(1);
    int popup = Op(2);
    int kind = Op(3);
    if (!InRange(popup, 0, kTrapPopupCount - 1)) return Fault("trap: popup out of range");
    if (k == 2 && !InRange(Op(4), -kMaxScriptAmount, kMaxScriptAmount)) return Fault("trap: amount out of range");
    if (k == 2) ApplyTrapHpSp(g_nTouchSlot);
    if (k == 3 && InRange(kind, 0, kAilmentCount - 1)) {
        for (int i = 0; i < 4; ++i) {
            UnitRecord& unit = g_roster[i];
            if (unit.nPresent == 1 && unit.nAilment[kAilmentDeath] == 0) unit.nAilment[kind] = 1;
        }
    }
    if (k == 4) {
        // A trap battle: -20 4 popup e1 .. e9, the enemies in words 3..11.
        if (!Fits(12)) return Fault("trap battle: enemies past the page");
        int enemies[kEventEnemyCount];
        for (int i = 0; i < kEventEnemyCount; ++i) {
            enemies[i] = Op(3 + i);
            bool known = enemies[i] == -1 ||
                         (InRange(enemies[i], 1, kUnitDefinitionCount - 1) && g_unitDefinitions[enemies[i]].nId != 0);
            if (!known) return Fault("trap battle: no such enemy");
        }
        for (int i = 0; i < kEventEnemyCount; ++i) g_eventEnemyIds[i] = enemies[i];
        StartEncounterTransition(kScreenDungeon);
        g_nDungeonState = 1;
        g_nBattleKind = 1;
    }
    OpenEventPopup(popup, g_nTouchSlot);
    return kScriptRan;
}

void EndTouch() {
    g_nEventPc = 0;
    g_nTouchSlot = 0;
    g_nEventSlot = 0;
    g_nDungeonState = 2;
    g_nTalkPending = 0;
}

void RunTouchScript(int mode) {
    if (!InRange(g_nTouchSlot, 1, kObjectSlots - 1) || g_nEventPage != 0 || !InRange(g_nEventPc, 0, kLastScriptWord)) {
        EndTouch();
        return;
    }
    if (g_objects[g_nTouchSlot].nScript[0] == 0) return;
    g_nStepDone = 0;
    for (;;) {
        RunSoundCommand(g_nTouchSlot, g_nEventPage, g_nEventPc, mode);
        if (!InRange(g_nEventPc, 0, kLastScriptWord)) {
            EndTouch();
            return;
        }
        // The commands read the touched object's script through the running slot.
        g_nEventSlot = g_nTouchSlot;
        const ScriptCommand* command = FindScriptCommand(Op(0));
        int result = command && command->run && (command->where & kInTouch) ? command->run(kInTouch)
                                                                            : kScriptNotCommand;
        if (result == kScriptNotCommand) EndTouch();
        if (result != kScriptGoesOn) return;
    }
}
