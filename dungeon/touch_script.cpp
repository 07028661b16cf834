// The touch runner knows a small part of the script language: sounds, leaving the map, traps,
// healing, message steps, battles, removing the touched object, the mission clear and the
// floor select. Any other word ends the touch.
#include "dungeon/touch_script.h"

#include "battle/battle_state.h"
#include "data/stats.h"
#include "data/unit.h"
#include "dungeon/dungeon.h"
#include "dungeon/map_model.h"
#include "event/event_record.h"
#include "event/event_scene.h"
#include "event/script.h"
#include "event/party_commands.h"
#include "event/story_window.h"
#include "frame/effects.h"
#include "frame/frame_step.h"

int g_nEventPopupId = 0;
int g_nEventPopupLock = 0;
int g_nEventPopupPhase = 0;
int g_nEventPopupSlot = 0;

namespace {

const int kLastWord = kScriptPageWords - 1;

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

int Word(int index) {
    return InRange(index, 0, kLastWord) ? g_objects[g_nTouchSlot].nScript[index] : 0;
}

bool Fits(int len) { return g_nEventPc + len - 1 <= kLastWord; }

void Leave(int mode) {
    (void)mode;
    if (!Fits(5)) {
        EndTouch();
        return;
    }
    int screen = Word(g_nEventPc + 1), a = Word(g_nEventPc + 2), b = Word(g_nEventPc + 3),
        c = Word(g_nEventPc + 4);
    bool mapOk = InRange(a, 0, kMapCount - 1) || InRange(a, 10000, 10000 + kMapCount - 1);
    if ((screen == kScreenDungeon && !mapOk) ||
        (screen == kScreenEventScene && (!InRange(a, 0, kSceneBanks - 1) || !InRange(b, 0, kSceneIndices - 1)))) {
        EndTouch();
        return;
    }
    g_nDungeonState = 0;
    FadeToScreen(kScreenDungeon, screen);
    if (screen == kScreenDungeon) {
        g_nMapId = a;
        g_nPartyBaseX = b;
        g_nPartyBaseY = c;
    } else if (screen == kScreenEventScene) {
        g_nSceneBank = a;
        g_nSceneIndex = b;
        g_nMapId = 0;
        g_nPartyBaseX = 0;
        g_nPartyBaseY = 0;
    } else {
        ResumeAfterScreen();
    }
    g_nScrollX = 0;
    g_nScrollY = 0;
    g_nTouchSlot = 0;
    g_nEventPc = 0;
}

void Trap() {
    if (!Fits(7)) {
        EndTouch();
        return;
    }
    int k = Word(g_nEventPc + 1);
    int popup = Word(g_nEventPc + 2);
    int kind = Word(g_nEventPc + 3);
    if (k == 2) ApplyTrapHpSp(g_nTouchSlot);
    if (k == 3 && InRange(kind, 0, kAilmentCount - 1)) {
        for (int i = 0; i < 4; ++i) {
            UnitRecord& unit = g_roster[i];
            if (unit.nPresent == 1 && unit.nAilment[kAilmentDeath] == 0) unit.nAilment[kind] = 1;
        }
    }
    if (k == 4) {
        // A trap battle: -20 4 popup e1 .. e9, the enemies in words 3..11.
        if (!Fits(12)) {
            EndTouch();
            return;
        }
        int enemies[kEventEnemyCount];
        for (int i = 0; i < kEventEnemyCount; ++i) {
            enemies[i] = Word(g_nEventPc + 3 + i);
            bool known = enemies[i] == -1 ||
                         (InRange(enemies[i], 1, kUnitDefinitionCount - 1) && g_unitDefinitions[enemies[i]].nId != 0);
            if (!known) {
                EndTouch();
                return;
            }
        }
        for (int i = 0; i < kEventEnemyCount; ++i) g_eventEnemyIds[i] = enemies[i];
        StartEncounterTransition(kScreenDungeon);
        g_nDungeonState = 1;
        g_nBattleKind = 1;
    }
    g_nEventPopupId = popup;
    g_nEventPopupActive = 1;
    g_nEventPopupLock = 1;
    g_nEventPopupPhase = 0;
    g_nEventPopupSlot = g_nTouchSlot;
}

void RemoveTouched(int mode) {
    int slot = g_nTouchSlot;
    if (mode == g_nRunModeMap) {
        EventRecord& live = g_objects[slot];
        live.nPresent = 0;
        if (live.nX >= 0 && live.nY >= 0) {
            int column = live.nX / 16, row = live.nY / 16;
            if (InRange(column, 0, kMapCols - 1) && InRange(row, 0, kMapRows - 1)) {
                if (slot >= kFloorStateSlot && slot < kFloorStateSlot + kFloorStateCount &&
                    InRange(g_nMapId, 0, kMapCount - 1)) {
                    EventRecord& saved = g_floorStates[g_nMapId][slot - kFloorStateSlot];
                    saved.nPresent = 0;
                    saved.nWalkOnto = static_cast<int>(TileAttribute(g_terrain[g_nMapId][row][column]));
                }
                g_occupancy[row][column] = 0;
            }
        }
        g_nEventPc += 1;
    }
    EndTouch();
}

}  // namespace

void ResetEventPopupState() {
    g_nEventPopupId = 0;
    g_nEventPopupLock = 0;
    g_nEventPopupPhase = 0;
    g_nEventPopupSlot = 0;
}

void EndTouch() {
    g_nEventPc = 0;
    g_nTouchSlot = 0;
    g_nEventSlot = 0;
    g_nDungeonState = 2;
    g_nTalkPending = 0;
}

void RunTouchScript(int mode) {
    if (!InRange(g_nTouchSlot, 1, kObjectSlots - 1) || g_nEventPage != 0 || !InRange(g_nEventPc, 0, kLastWord)) {
        EndTouch();
        return;
    }
    if (g_objects[g_nTouchSlot].nScript[0] == 0) return;
    g_nStepDone = 0;
    for (;;) {
        if (!InRange(g_nEventPc, 0, kLastWord)) {
            EndTouch();
            return;
        }
        int word = Word(g_nEventPc);
        if (word == -999) {
            EndTouch();
            return;
        }
        if (word == -30) {
            RunSoundCommand(g_nTouchSlot, g_nEventPage, g_nEventPc, mode);
            if (!InRange(g_nEventPc, 0, kLastWord)) {
                EndTouch();
                return;
            }
            word = Word(g_nEventPc);
        }
        switch (word) {
            case -2:
                Leave(mode);
                return;
            case -20:
                Trap();
                return;
            case -70:
                HealParty();
                g_nEventPc += 1;
                continue;
            case -1:
                g_nEventSlot = g_nTouchSlot;
                if (mode == g_nRunModeMap) TurnEventToPlayer();
                OpenStoryWindow();
                return;
            case -5:
            case -10004:
                g_nEventSlot = g_nTouchSlot;
                if (!RunPartyCommand(word, mode)) EndTouch();
                return;
            case -13:
                RemoveTouched(mode);
                return;
            case -700:
                GoToMissionClear();
                return;
            case -750:
                GoToFloorSelect(g_nTouchSlot, g_nEventPc);
                return;
            default:
                EndTouch();
                return;
        }
    }
}
