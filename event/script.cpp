// The event-script interpreter. A script is a run of 32-bit words in page 0 (words 0..74) of
// an EventRecord; a command is a negative opcode followed by its operands. Every operand that
// names a table entry is checked before it is used: a command with a bad operand is treated as
// a word the interpreter does not know, and is reported in debug builds.
#include "event/script.h"

#include <cstdio>
#include <cstring>

#include "data/general_block.h"
#include "data/inventory.h"
#include "data/unit.h"
#include "content/floors.h"
#include "dungeon/dungeon.h"
#include "event/event_record.h"
#include "event/event_scene.h"
#include "event/party_commands.h"
#include "event/script_hosts.h"
#include "event/script_pending.h"
#include "event/staging.h"
#include "event/story_window.h"
#include "frame/frame_step.h"
#include "frame/sound.h"
#include "menu/scenario_hub.h"

int g_nEventSlot = 0;
int g_nEventPc = 0;
int g_nEventPage = 0;
int g_nTouchSlot = 0;
int g_nSavedFacing = 0;
int g_nPendingBonusFacility = -1;
int g_nRoamerRotation = 0;
int g_nScriptFaultCount = 0;
int g_nScriptFaultReport = 1;

namespace {

const int kLastWord = kScriptPageWords - 1;
const int kItemCount = 742;
const int kFacilityCount = 200;
const int kTimeRecordCount = 50;

enum Result { kRan, kNotCommand };

// Targets of the condition commands: each is its command's opcode minus 1.
const int kLabelSavedDone = -81;
const int kLabelSavedPresent = -91;
const int kLabelHasItem = -10081;
const int kLabelCondition = -40001;

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

bool IsMapNumber(int v) { return InRange(v, 0, kMapCount - 1) || InRange(v, 10000, 10000 + kMapCount - 1); }

bool CursorValid() {
    return InRange(g_nEventSlot, 0, kObjectSlots - 1) && g_nEventPage == 0 &&
           InRange(g_nEventPc, 0, kLastWord);
}

int* Script() { return g_objects[g_nEventSlot].nScript; }

// Word i after the current position, 0 past the page (only called with a valid cursor).
int Op(int i) {
    int index = g_nEventPc + i;
    return InRange(index, 0, kLastWord) ? Script()[index] : 0;
}

// True when a command of len words lies inside page 0.
bool Fits(int len) { return g_nEventPc + len - 1 <= kLastWord; }

Result Fault(const char* what) {
    ReportScriptFault(what, g_nEventSlot, g_nEventPc, Script()[g_nEventPc]);
    return kNotCommand;
}

// Forward search from the command's own word; the position moves past the label when found
// and stays (the command tests again next frame) when not.
void JumpToLabel(int label) {
    const int* script = Script();
    for (int i = g_nEventPc; i <= kLastWord; ++i) {
        if (script[i] == label) {
            g_nEventPc = i + 1;
            return;
        }
    }
}

void ResetCursor() {
    g_nEventPc = 0;
    g_nEventSlot = 0;
}

void ClearScratchSlot() { g_objects[0] = g_objectBanks[0][0]; }

GeneralBlock& Block() { return g_generalBlock; }

bool FloorStateValid(int map, int object) {
    return InRange(map, 0, kMapCount - 1) && InRange(object, 0, kFloorStateCount - 1);
}

// ---- control ---------------------------------------------------------------------------------

Result RunEnd(int mode) {
    if (mode == g_nRunModeMap) {
        g_nDungeonState = 2;
        g_nTalkPending = 0;
    } else {
        if (!Fits(2)) return Fault("end without its return word");
        SetSceneReturnScreen(Op(1));
        g_nSceneState = 0;
        FadeToScreen(kScreenEventScene, g_nNextScreen);
        ClearScratchSlot();
    }
    ResetCursor();
    return kRan;
}

Result RunStaffRoll(int mode) {
    if (mode == g_nRunModeScene) {
        g_nSceneState = 0;
        g_nNextScreen = kScreenStaffRoll;
        SwitchToScreen(kScreenEventScene, kScreenStaffRoll);
        ClearScratchSlot();
    }
    ResetCursor();
    return kRan;
}

Result RunLeave(int mode) {
    if (!Fits(5)) return Fault("leave: operands past the page");
    int screen = Op(1), a = Op(2), b = Op(3), c = Op(4);
    if (!IsScreenId(screen)) return Fault("leave: no such screen");
    if (screen == kScreenEventScene) {
        if (!InRange(a, 0, kSceneBanks - 1) || !InRange(b, 0, kSceneIndices - 1))
            return Fault("leave: scene out of range");
    } else if (!IsMapNumber(a)) {
        return Fault("leave: map out of range");
    }
    if (mode == g_nRunModeMap) {
        g_nDungeonState = 0;
        g_nTalkPending = 0;
    } else {
        g_nSceneState = 0;
    }
    FadeToScreen(mode == g_nRunModeMap ? kScreenDungeon : kScreenEventScene, screen);
    if (screen == kScreenEventScene) {
        g_nSceneBank = a;
        g_nSceneIndex = b;
        g_nMapId = 0;
        g_nPartyBaseX = 0;
        g_nPartyBaseY = 0;
    } else {
        g_nMapId = a;
        g_nPartyBaseX = b;
        g_nPartyBaseY = c;
    }
    g_nScrollX = 0;
    g_nScrollY = 0;
    g_nTouchSlot = 0;
    g_nEventPc = 0;
    return kRan;
}

Result RunContinue(int mode) {
    if (!Fits(4)) return Fault("continue: operands past the page");
    int sel = Op(1), a = Op(2), b = Op(3);
    if (sel == -4) {
        if (!InRange(a, 0, kSceneBanks - 1) || !InRange(b, 0, kSceneIndices - 1))
            return Fault("continue: scene out of range");
        LoadSceneEvent(Block().nSceneEventsEnabled, a, b);
    } else if (sel == -1) {
        if (!InRange(a, 0, kMapCount - 1)) return Fault("continue: map out of range");
        if (mode == g_nRunModeMap && b >= kFloorStateSlot) {
            if (b >= kFloorStateSlot + kFloorStateCount) return Fault("continue: slot out of range");
            g_objects[0] = g_objects[b];
        } else {
            if (!InRange(b, 0, kBankObjects - 1)) return Fault("continue: object out of range");
            g_objects[0] = g_objectBanks[a][b];
        }
    }
    ResetCursor();
    return kRan;
}

Result RunMessageStep(int mode) {
    if (!Fits(2)) return Fault("message step without its message");
    if (!InRange(Op(1), 0, kMessageCount - 1)) return Fault("message out of range");
    if (mode == g_nRunModeMap) TurnEventToPlayer();
    OpenStoryWindow();
    return kRan;
}

// ---- conditions ------------------------------------------------------------------------------

Result RunTestDone() {
    if (!Fits(4)) return Fault("test: operands past the page");
    int map = Op(1), object = Op(2), v = Op(3);
    if (!FloorStateValid(map, object)) return Fault("test: floor state out of range");
    if (g_floorStates[map][object].nDone == v)
        JumpToLabel(kLabelSavedDone);
    else
        g_nEventPc += 4;
    return kRan;
}

Result RunTestPresent() {
    if (!Fits(4)) return Fault("test: operands past the page");
    if (!FloorStateValid(Op(1), Op(2))) return Fault("test: floor state out of range");
    if (TestSavedEventPresent())
        JumpToLabel(kLabelSavedPresent);
    else
        g_nEventPc += 4;
    return kRan;
}

Result RunTestItem() {
    if (!Fits(2)) return Fault("item test: operand past the page");
    int item = Op(1);
    if (!InRange(item, 0, kItemCount - 1)) return Fault("item test: item out of range");
    if (HasItem(item))
        JumpToLabel(kLabelHasItem);
    else
        g_nEventPc += 2;
    return kRan;
}

Result RunTestCondition() {
    if (!Fits(6)) return Fault("condition: operands past the page");
    if (TestEventCondition(Op(1), Op(2), Op(3), Op(4), Op(5)))
        JumpToLabel(kLabelCondition);
    else
        g_nEventPc += 6;
    return kRan;
}

// ---- world state -----------------------------------------------------------------------------

Result RunSetState() {
    if (!Fits(6)) return Fault("state change: operands past the page");
    if (!SetEventState(Block().nSceneEventsEnabled, Op(1), Op(2), Op(3), 0, Op(4), Op(5)))
        return Fault("state change: operand out of range");
    g_nEventPc += 6;
    return kRan;
}

Result RunBlockWord() {
    if (!Fits(4)) return Fault("progress word: operands past the page");
    int sel = Op(1), i = Op(2), v = Op(3);
    GeneralBlock& block = Block();
    switch (sel) {
        case -4:
            if (!InRange(i, 0, kFacilityCount - 1)) return Fault("facility out of range");
            block.nFacilityFlags[i] = v;
            break;
        case -1:
            if (!InRange(i, 0, 9)) return Fault("progress word out of range");
            block.nScriptWordsB[i] = v;
            break;
        case -2:
            if (!InRange(i, 0, 9)) return Fault("progress word out of range");
            block.nScriptWordsA[i] = v;
            break;
        case -3:
            // The array at +956 is a single word.
            if (i != 0) return Fault("script flag out of range");
            block.nScriptFlag = 1;
            break;
        default:
            break;
    }
    g_nEventPc += 4;
    return kRan;
}

Result RunRemoveObject(int mode) {
    if (mode != g_nRunModeMap) return kRan;  // waits: there is no object to remove in a scene
    int slot = g_nEventSlot;
    EventRecord& live = g_objects[slot];
    int column = live.nX / 16 + live.nStepDx;
    int row = live.nY / 16 + live.nStepDy;
    if (live.nX < 0 || live.nY < 0 || !InRange(column, 0, kMapCols - 1) ||
        !InRange(row, 0, kMapRows - 1))
        return Fault("remove: cell outside the map");
    if (slot >= kFloorStateSlot) {
        if (slot >= kFloorStateSlot + kFloorStateCount) return Fault("remove: slot has no floor state");
        if (!InRange(g_nMapId, 0, kMapCount - 1)) return Fault("remove: no fixed map");
    }
    live.nPresent = 0;
    g_occupancy[row][column] = 0;
    if (slot >= kFloorStateSlot) {
        EventRecord& saved = g_floorStates[g_nMapId][slot - kFloorStateSlot];
        saved.nPresent = 0;
        saved.nWalkOnto = static_cast<int>(TileAttribute(g_terrain[g_nMapId][row][column]));
    }
    g_nEventPc += 1;
    return kRan;
}

Result RunGoldBoxTaken() {
    if (!InRange(g_nMapId, 0, kMapCount - 1) || !InRange(g_nFloor, 0, kGeneratedFloors - 1))
        return Fault("gold box: map or floor out of range");
    g_progressTables.tables[1][g_nMapId][g_nFloor] = 1;
    g_nEventPc += 1;
    return kRan;
}

Result RunBonusFacility() {
    if (!Fits(7)) return Fault("bonus facility: operands past the page");
    if (Op(2) == 1) {
        if (!InRange(Op(1), 0, kFacilityCount - 1)) return Fault("bonus facility out of range");
        g_nPendingBonusFacility = Op(1);
    }
    g_nEventPc += 7;
    return kRan;
}

Result RunTimeRecord() {
    if (!Fits(2)) return Fault("time record: operand past the page");
    if (!InRange(Op(1), 0, kTimeRecordCount - 1)) return Fault("time record out of range");
    if (!RunTimeRecordCommand(Op(1))) return kNotCommand;
    g_nEventPc += 2;
    return kRan;
}

Result RunSavePoint(int mode) {
    if (mode != g_nRunModeMap) return kRan;  // only from a dungeon object
    PlaySe(kSeSavePoint);
    FadeToScreen(kScreenDungeon, kScreenSave);
    g_nFromDungeon = 1;
    g_nEventPc = 0;
    g_nDungeonState = 2;
    g_nTalkPending = 0;
    return kRan;
}

Result RunMissionClear(int mode) {
    if (mode != g_nRunModeMap) return kRan;
    GoToMissionClear();
    return kRan;
}

Result RunFloorSelect(int mode) {
    if (mode != g_nRunModeScene) return Fault("floor select outside a scene");
    if (!Fits(2)) return Fault("floor select: operand past the page");
    if (!InRange(Op(1), 10000, 10000 + kMapCount - 1)) return Fault("floor select: dungeon out of range");
    GoToFloorSelect(g_nEventSlot, g_nEventPc);
    return kRan;
}

Result RunShop(int mode) {
    if (mode != g_nRunModeMap) return kRan;
    if (!Fits(2)) return Fault("shop: operand past the page");
    int shop = Op(1);
    if (!InRange(shop, 0, kShopCount - 1)) return Fault("shop out of range");
    g_nShopId = shop;
    FadeToScreen(kScreenDungeon, kScreenShop);
    g_nShopFromEvent = 1;
    g_nTouchSlot = 0;
    ResetCursor();
    g_nDungeonState = 1;
    return kRan;
}

Result RunStepCountDialogue() {
    int steps = Block().nStepCounter;
    if (HasItem(600)) {
        g_nEventPc = 32;
    } else if (steps >= 200) {
        g_nEventPc = 22;
        g_nFastWalk = 1;
    } else if (steps >= 180) {
        g_nEventPc = 13;
    }
    OpenStoryWindow();
    return kRan;
}

Result RunRoamer() {
    static const int kShown[6][3] = {
        {37, 34, 33}, {34, 33, 35}, {33, 35, 36}, {35, 36, 32}, {36, 32, 37}, {32, 37, 34},
    };
    int enabled = Block().nSceneEventsEnabled;
    g_nRoamerRotation += 1;
    for (int map = 32; map <= 37; ++map)
        for (int object = 0; object < 3; ++object) SetEventState(enabled, map, object, 0, 0, 0, 2);
    if (InRange(g_nRoamerRotation, 1, 6)) {
        const int* maps = kShown[g_nRoamerRotation - 1];
        for (int object = 0; object < 3; ++object) SetEventState(enabled, maps[object], object, 0, 0, 0, 3);
        if (g_nRoamerRotation == 6) g_nRoamerRotation = 0;
    }
    ResetCursor();
    return kRan;
}

// ---- families built elsewhere ----------------------------------------------------------------

bool IsStagingOpcode(int op) {
    switch (op) {
        case -31: case -32: case -33: case -34: case -29: case -15: case -115: case -50:
        case -150: case -151: case -160: case -170: case -180: case -190: case -200: case -130:
        case -230: case -600: case -20000: case -30000:
            return true;
        default:
            return false;
    }
}

bool IsPartyOpcode(int op) {
    switch (op) {
        case -3: case -4: case -1003: case -104: case -7: case -10007: case -10077: case -10777:
        case -10700: case -70: case -21: case -5: case -10004: case -10005:
            return true;
        default:
            return false;
    }
}

Result RunStaging(int op, int mode) {
    // Background changes and the destination menu belong to the scene.
    if (mode == g_nRunModeMap && (op == -15 || op == -115 || op == -50)) return kRan;
    return RunStagingCommand(op, mode) ? kRan : kNotCommand;
}

Result RunParty(int op, int mode) {
    // Chests and the floor's battles belong to the dungeon.
    if (mode == g_nRunModeScene && (op == -4 || op == -104 || op == -10004)) return kRan;
    return RunPartyCommand(op, mode) ? kRan : kNotCommand;
}

Result Dispatch(int mode) {
    int op = Script()[g_nEventPc];
    switch (op) {
        case -999: return RunEnd(mode);
        case -9999: return RunStaffRoll(mode);
        case -2: return RunLeave(mode);
        case -16: return RunContinue(mode);
        case -1: case -8: case -9: return RunMessageStep(mode);
        case -80: return RunTestDone();
        case -90: return RunTestPresent();
        case -10080: return RunTestItem();
        case -40000: return RunTestCondition();
        case -51: return RunSetState();
        case -6: return RunBlockWord();
        case -13: return RunRemoveObject(mode);
        case -701:
            g_nFloor = 0;
            g_nGeneratedDungeon = -1;
            g_nEventPc += 1;
            return kRan;
        case -702: return RunGoldBoxTaken();
        case -10050:
            g_nEncountersOn = 0;
            g_nEventPc += 1;
            return kRan;
        case -140: return RunBonusFacility();
        case -800: return RunTimeRecord();
        case -500: return RunSavePoint(mode);
        case -700: return RunMissionClear(mode);
        case -750: return RunFloorSelect(mode);
        case -790: return RunShop(mode);
        case -10000: return RunStepCountDialogue();
        case -10001: return RunRoamer();
        default:
            if (IsStagingOpcode(op)) return RunStaging(op, mode);
            if (IsPartyOpcode(op)) return RunParty(op, mode);
            return kNotCommand;
    }
}

}  // namespace

void ReportScriptFault(const char* what, int slot, int pc, int word) {
    ++g_nScriptFaultCount;
#ifndef NDEBUG
    if (g_nScriptFaultReport)
        std::fprintf(stderr, "script: slot %d word %d (%d): %s\n", slot, pc, word, what);
#else
    (void)what, (void)slot, (void)pc, (void)word;
#endif
}

void ResetScriptState() {
    g_nEventSlot = 0;
    g_nEventPc = 0;
    g_nEventPage = 0;
    g_nTouchSlot = 0;
    g_nSavedFacing = 0;
    g_nPendingBonusFacility = -1;
    g_nRoamerRotation = 0;
    g_nScriptFaultCount = 0;
}

void EndMapEvent() {
    ResetCursor();
    g_nDungeonState = 2;
    g_nTalkPending = 0;
}

void RunSoundCommand(int slot, int page, int pc, int mode) {
    if (!InRange(slot, 0, kObjectSlots - 1) || page != 0 || !InRange(pc, 0, kLastWord)) return;
    const int* script = g_objects[slot].nScript;
    if (script[pc] != -30) return;
    if (pc + 1 > kLastWord || !InRange(script[pc + 1], 0, kSeCount - 1)) {
        // Left in place: the dispatch then meets the -30 as a word it does not know.
        ReportScriptFault("sound out of range", slot, pc, -30);
        return;
    }
    PlaySe(script[pc + 1]);
    g_nEventPc += 2;
}

void RunEventScript(int mode) {
    if (mode != g_nRunModeMap && mode != g_nRunModeScene) return;
    Result result = kNotCommand;
    if (CursorValid()) {
        RunSoundCommand(g_nEventSlot, g_nEventPage, g_nEventPc, mode);
        if (CursorValid())
            result = Dispatch(mode);
        else
            ReportScriptFault("position past the page", g_nEventSlot, g_nEventPc, 0);
    } else {
        ReportScriptFault("cursor outside the table", g_nEventSlot, g_nEventPc, 0);
    }
    if (result == kNotCommand && mode == g_nRunModeMap) EndMapEvent();
}

void LoadSceneEvent(int enabled, int bank, int index) {
    if (enabled != 1) return;
    if (!InRange(bank, 0, kSceneBanks - 1) || !InRange(index, 0, kSceneIndices - 1)) {
        ReportScriptFault("scene event out of range", 0, 0, bank);
        return;
    }
    g_objects[0] = g_sceneEvents[bank][index];
}

bool SetEventState(int enabled, int map, int object, int word, int page, int value, int kind) {
    int index = page * kScriptPageWords + word;
    bool wordValid = InRange(page, 0, 1) && InRange(word, 0, kScriptPageWords - 1);
    if (kind >= 1 && kind <= 5) {
        if (!FloorStateValid(map, object)) return false;
        if (kind == 5 && !wordValid) return false;
        EventRecord* records[2] = {&g_floorStates[map][object],
                                   map == g_nMapId ? &g_objects[kFloorStateSlot + object] : nullptr};
        for (EventRecord* record : records) {
            if (!record) continue;
            switch (kind) {
                case 1: record->nDone = value; break;
                case 2: record->nPresent = 0; break;
                case 3: record->nPresent = 1; break;
                case 4: record->nWalkOnto = value; break;
                default: record->nScript[index] = value; break;
            }
        }
        return true;
    }
    if (kind == 100) {
        if (map != g_nMapId) return true;
        if (!InRange(object, 0, kObjectSlots - 1)) return false;
        EventRecord& live = g_objects[object];
        if (value == -1) {
            live.nPresent = 0;
        } else if (value == 1) {
            int column = live.nX / 16, row = live.nY / 16;
            if (live.nX < 0 || live.nY < 0 || column >= kMapCols || row >= kMapRows) return false;
            live.nPresent = 1;
            g_occupancy[row][column] = static_cast<unsigned int>(object);
        }
        return true;
    }
    // Any other kind edits a scene event's script: map is the bank, object the index.
    if (!InRange(map, 0, kSceneBanks - 1) || !InRange(object, 0, kSceneIndices - 1) || !wordValid)
        return false;
    if (enabled == 1) g_sceneEvents[map][object].nScript[index] = value;
    return true;
}

int TestEventCondition(int kind, int a, int, int, int) {
    switch (kind) {
        case 7: return RosterHasUnit(a);
        case 10000: return AreAllFloorsCompleted();
        case 10001: return AreAllFloorsCompleted() && AreStrangersDefeated() ? 1 : 0;
        default: return 0;
    }
}

int RosterHasUnit(int unitId) {
    for (const UnitRecord& unit : g_roster)
        if (unit.nId == unitId) return 1;
    return 0;
}

int AreAllFloorsCompleted() {
    for (int f = 0; f < kGeneratedFloors; ++f) {
        const FloorRecord& floor = GeneratedFloorBank()[0][f];
        bool passed = floor.nChaser >= 1 ? g_progressTables.tables[5][0][f] != 0
                                         : static_cast<int>(g_progressTables.tables[7][0][f]) >= floor.nFierceTotal;
        if (!passed) return 0;
    }
    return 1;
}

int AreStrangersDefeated() {
    bool seen[3] = {false, false, false};
    for (int f = 0; f < kGeneratedFloors; ++f) {
        if (static_cast<int>(g_progressTables.tables[6][0][f]) < 1) continue;
        int stranger = GeneratedFloorBank()[0][f].nStranger;
        if (InRange(stranger, 293, 295)) seen[stranger - 293] = true;
    }
    return seen[0] && seen[1] && seen[2] ? 1 : 0;
}

int TestSavedEventPresent() {
    if (!CursorValid() || !Fits(4)) return 0;
    int map = Op(1), object = Op(2), v = Op(3);
    if (!FloorStateValid(map, object)) return 0;
    int present = g_floorStates[map][object].nPresent;
    if (v == 0) return present == 0 ? 1 : 0;
    if (v == 1) return present == 1 ? 1 : 0;
    return 0;
}

void TurnEventToPlayer() {
    if (!InRange(g_nEventSlot, 0, kObjectSlots - 1)) return;
    EventRecord& object = g_objects[g_nEventSlot];
    g_nSavedFacing = object.nFacing;
    switch (g_nPlayerFacing) {
        case 0: object.nFacing = 2; break;
        case 2: object.nFacing = 0; break;
        case 4: object.nFacing = 6; break;
        case 6: object.nFacing = 4; break;
        default: break;
    }
}

void SetSceneReturnScreen(int kind) {
    switch (kind) {
        case 1:
        case 2:
            g_nNextScreen = kScreenScenarioHub;
            g_nHubEntryMode = kind;
            break;
        case 10:
            g_nNextScreen = kScreenScenarioHub;
            break;
        default:
            g_nNextScreen = kScreenTownSelect;
            break;
    }
}

void ResumeAfterScreen() {
    GeneralBlock& block = Block();
    if (block.nSavedInDungeon) {
        FadeToScreen(kScreenNone, kScreenDungeon);
        g_nMapId = block.nSavedMap;
        g_nPartyBaseX = block.nSavedX;
        g_nPartyBaseY = block.nSavedY;
        block.nSavedInDungeon = 0;
    } else if (block.nResumeHubList1) {
        g_nNextScreen = kScreenScenarioHub;
        g_nHubEntryMode = 1;
    } else if (block.nResumeHubList2) {
        g_nNextScreen = kScreenScenarioHub;
        g_nHubEntryMode = 2;
    } else if (block.nResumeHub == 0) {
        g_nNextScreen = kScreenScenarioHub;
        g_nHubEntryMode = 10;
    } else {
        g_nNextScreen = kScreenTownSelect;
    }
}

void GoToMissionClear() {
    StopMusic();
    FadeToScreen(kScreenDungeon, kScreenMissionClear);
    g_nTouchSlot = 0;
    g_nScrollX = 0;
    g_nScrollY = 0;
    g_nEventPc = 0;
    g_nDungeonState = 0;
}

void GoToFloorSelect(int slot, int pc) {
    if (!InRange(slot, 0, kObjectSlots - 1) || !InRange(pc, 0, kLastWord - 1)) return;
    int request = g_objects[slot].nScript[pc + 1];
    if (!InRange(request, 10000, 10000 + kMapCount - 1)) return;
    StopMusic();
    FadeToScreen(kScreenEventScene, kScreenFloorSelect);
    g_nFloorSelectMapRequest = request;
    g_nMapId = request % 10000;
    g_nScrollX = 0;
    g_nScrollY = 0;
    g_nDungeonState = 0;
    g_nEventPc += 2;
}
