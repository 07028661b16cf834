// The event-script interpreter. A script is a run of 32-bit words in page 0 (words 0..74) of
// an EventRecord; a command is a negative opcode followed by its operands. The dispatch finds
// the command's row in the table of event/script_commands.cpp. Every operand that names a
// table entry is checked before it is used: a command with a bad operand is treated as a word
// the interpreter does not know, and is reported in debug builds. This file holds the control,
// condition and world-state commands; staging.cpp and party_commands.cpp hold the others.
#include "event/script.h"

#include <cstdio>
#include <cstring>

#include "data/general_block.h"
#include "data/inventory.h"
#include "data/record_files.h"
#include "data/unit.h"
#include "content/floors.h"
#include "dungeon/dungeon.h"
#include "dungeon/floor_select.h"
#include "dungeon/generated_floor.h"
#include "dungeon/map_model.h"
#include "dungeon/touch_script.h"
#include "event/event_record.h"
#include "event/event_scene.h"
#include "event/party_commands.h"
#include "event/script_commands.h"
#include "event/script_hosts.h"
#include "event/staging.h"
#include "event/story_window.h"
#include "frame/frame_step.h"
#include "frame/sound.h"
#include "menu/shop.h"
#include "menu/camp_menu.h"
#include "menu/scenario_hub.h"

// Runs event scripts for dungeon talks and event scenes, one command per call. RunEventScript
// checks the cursor, plays a sound prefix if one stands there, and lets Dispatch find the row of
// the word and call its run function with the place. The run functions read operands through Op,
// relative to the shared cursor, so operands must be read before g_nEventPc moves or ResetCursor
// is called. A bad operand goes through Fault, whose kScriptNotCommand ends a talk but leaves a
// scene on the same word. Slot 0 is the working record: scene events and continued scripts are
// copied into it and start at word 0.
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

// Only page 0 can run, so a cursor on another page is as invalid as a slot or word outside its
// range. RunEventScript asks twice, because a sound prefix can move the position off the page.
bool CursorValid() {
    return InRange(g_nEventSlot, 0, kObjectSlots - 1) && g_nEventPage == 0 &&
           InRange(g_nEventPc, 0, kLastScriptWord);
}

// Forward search from the command's own word; the position moves past the label when found
// and stays (the command tests again next frame) when not.
void JumpToLabel(int label) {
    const int* script = g_objects[g_nEventSlot].nScript;
    for (int i = g_nEventPc; i <= kLastScriptWord; ++i) {
        if (script[i] == label) {
            g_nEventPc = i + 1;
            return;
        }
    }
}

// Moves back to word 0 of the working slot. The page and g_nTouchSlot keep their values, so
// callers that end a touch clear that slot themselves.
void ResetCursor() {
    g_nEventPc = 0;
    g_nEventSlot = 0;
}

// Overwrites the finished script in slot 0 with object 0 of bank 0, so the old scene event does
// not stay behind in the object table.
void ClearScratchSlot() { g_objects[0] = g_objectBanks[0][0]; }

GeneralBlock& Block() { return g_generalBlock; }

// g_floorStates is indexed by map and then object, so both numbers must pass before either is
// used.
bool FloorStateValid(int map, int object) {
    return InRange(map, 0, kMapCount - 1) && InRange(object, 0, kFloorStateCount - 1);
}

// The touched object goes: gone from the map and, for a floor-state slot, from its saved state.
// The touch ends whatever the object was.
int RemoveTouchedObject() {
    int slot = g_nTouchSlot;
    EventRecord& live = g_objects[slot];
    live.nPresent = 0;
    // Negative coordinates are refused before the division, because integer division rounds toward
    // zero: -5 / 16 is 0 and would pass for column 0. An object outside the map is still marked
    // absent and still ends the touch.
    if (live.nX >= 0 && live.nY >= 0) {
        int column = live.nX / 16, row = live.nY / 16;
        if (InRange(column, 0, kMapCols - 1) && InRange(row, 0, kMapRows - 1)) {
            if (slot >= kFloorStateSlot && slot < kFloorStateSlot + kFloorStateCount &&
                InRange(g_nMapId, 0, kMapCount - 1)) {
                // Live slots from kFloorStateSlot on mirror the saved states of the current map,
                // so subtracting that base gives the saved index. Lower slots have no saved state
                // and change only in the live table.
                EventRecord& saved = g_floorStates[g_nMapId][slot - kFloorStateSlot];
                saved.nPresent = 0;
                // With the object gone, the cell takes the attribute of the terrain under it.
                saved.nWalkOnto = static_cast<int>(TileAttribute(g_terrain[g_nMapId][row][column]));
            }
            g_occupancy[row][column] = 0;
        }
    }
    g_nEventPc += 1;
    EndTouch();
    return kScriptRan;
}

// Runs the command at the position; kScriptNotCommand for a word the table does not run here.
int Dispatch(int place) {
    const ScriptCommand* command = FindScriptCommand(Op(0));
    // The sound prefix has a row without a run function, since RunSoundCommand plays it before the
    // dispatch. A second prefix directly after the first therefore arrives here and counts as no
    // command.
    if (!command || !command->run) return kScriptNotCommand;
    if ((command->where & place) == 0) return kScriptRan;  // a command used in the wrong place waits
    return command->run(place);
}

}  // namespace

// ---- control ---------------------------------------------------------------------------------

int RunEnd(int place) {
    // The three places end differently: a touch leaves everything to EndTouch, a talk returns the
    // dungeon to walking, and a scene fades to the screen its operand selects. Only the scene
    // reads word 1, so only the scene needs Fits(2).
    if (place == kInTouch) {
        EndTouch();
        return kScriptRan;
    }
    if (place == kInMap) {
        g_nDungeonState = 2;
        g_nTalkPending = 0;
    } else {
        if (!Fits(2)) return Fault("end without its return word");
        // Must come before the fade, because it sets g_nNextScreen, which the fade takes as its
        // target.
        SetSceneReturnScreen(Op(1));
        g_nSceneState = 0;
        FadeToScreen(kScreenEventScene, g_nNextScreen);
        ClearScratchSlot();
    }
    // Stands after the read of Op(1), which is relative to the cursor.
    ResetCursor();
    return kScriptRan;
}

// Only a scene changes the screen. Anywhere else the command just sends the cursor back to slot 0,
// word 0, and leaves the dungeon state alone.
int RunStaffRoll(int place) {
    if (place == kInScene) {
        g_nSceneState = 0;
        g_nNextScreen = kScreenStaffRoll;
        SwitchToScreen(kScreenEventScene, kScreenStaffRoll);
        ClearScratchSlot();
    }
    ResetCursor();
    return kScriptRan;
}

// Leaving for another screen, from a talk, a scene or a touch. A touch hands every screen but the
// dungeon and the scene over to ResumeAfterScreen, so it reads the words of those two only.
int RunLeave(int place) {
    if (!Fits(5)) return Fault("leave: operands past the page");
    int screen = Op(1), a = Op(2), b = Op(3), c = Op(4);
    // For example, a touch that leaves for the shop sets this: the map and cell words are then
    // neither checked nor used, and ResumeAfterScreen supplies the position.
    bool resumes = place == kInTouch && screen != kScreenDungeon && screen != kScreenEventScene;
    if (screen == kScreenEventScene) {
        if (!IsSceneEvent(a, b)) return Fault("leave: scene out of range");
    } else if (!resumes) {
        if (!IsScreenId(screen)) return Fault("leave: no such screen");
        if (!IsMapRequest(a)) return Fault("leave: map out of range");
        if (!IsPartyBase(b, c)) return Fault("leave: party cell outside the map");
    }
    // Every check stands above this point, so a fault leaves screen, map and cursor untouched.
    if (place == kInScene) {
        g_nSceneState = 0;
        FadeToScreen(kScreenEventScene, screen);
    } else {
        g_nDungeonState = 0;
        g_nTalkPending = 0;
        FadeToScreen(kScreenDungeon, screen);
    }
    if (screen == kScreenEventScene) {
        // A scene is found by bank and index, so the map and party cell are zeroed instead of
        // being read from the operands.
        g_nSceneBank = a;
        g_nSceneIndex = b;
        g_nMapId = 0;
        g_nPartyBaseX = 0;
        g_nPartyBaseY = 0;
    } else if (resumes) {
        ResumeAfterScreen();
    } else {
        g_nMapId = a;
        g_nPartyBaseX = b;
        g_nPartyBaseY = c;
    }
    g_nScrollX = 0;
    g_nScrollY = 0;
    g_nTouchSlot = 0;
    g_nEventPc = 0;
    return kScriptRan;
}

// Replaces the script in slot 0 and restarts there at word 0. An unknown selector copies nothing
// and simply restarts slot 0, as does the scene selector while scene events are not enabled.
int RunContinue(int place) {
    if (!Fits(4)) return Fault("continue: operands past the page");
    int sel = Op(1), a = Op(2), b = Op(3);
    if (sel == kContinueScene) {
        if (!IsSceneEvent(a, b)) return Fault("continue: scene out of range");
        LoadSceneEvent(Block().nSceneEventsEnabled, a, b);
    } else if (sel == kContinueObject) {
        if (!InRange(a, 0, kMapCount - 1)) return Fault("continue: map out of range");
        // In a talk, b from kFloorStateSlot on names a live slot of the object table, so the copy
        // carries the changes made to that object so far. In that case a is only range-checked.
        // Other numbers name an object in bank a.
        if (place == kInMap && b >= kFloorStateSlot) {
            if (b >= kFloorStateSlot + kFloorStateCount) return Fault("continue: slot out of range");
            g_objects[0] = g_objects[b];
        } else {
            if (!InRange(b, 0, kBankObjects - 1)) return Fault("continue: object out of range");
            g_objects[0] = g_objectBanks[a][b];
        }
    }
    ResetCursor();
    return kScriptRan;
}

// Serves plain messages and both choice commands, and checks only the first message id. It does
// not move the position itself. Outside a scene the speaker is turned first, so its old facing is
// saved before the window opens.
int RunMessageStep(int place) {
    if (!Fits(2)) return Fault("message step without its message");
    if (!InRange(Op(1), 0, kMessageCount - 1)) return Fault("message out of range");
    if (place != kInScene) TurnEventToPlayer();
    OpenStoryWindow();
    return kScriptRan;
}

// ---- conditions ------------------------------------------------------------------------------

int RunTestDone(int) {
    // Compares the saved done value with word 3. A match continues after the label; a mismatch
    // steps over the command and its three operands, so from word 10 it goes on at word 14.
    if (!Fits(4)) return Fault("test: operands past the page");
    int map = Op(1), object = Op(2), v = Op(3);
    if (!FloorStateValid(map, object)) return Fault("test: floor state out of range");
    if (g_floorStates[map][object].nDone == v)
        JumpToLabel(kLabelIfSavedDone);
    else
        g_nEventPc += 4;
    return kScriptRan;
}

int RunTestPresent(int) {
    if (!Fits(4)) return Fault("test: operands past the page");
    if (!FloorStateValid(Op(1), Op(2))) return Fault("test: floor state out of range");
    // TestSavedEventPresent reads the same operands again from the cursor, so the position must
    // not move before this call.
    if (TestSavedEventPresent())
        JumpToLabel(kLabelIfSavedPresent);
    else
        g_nEventPc += 4;
    return kScriptRan;
}

// Having the item jumps behind the label; lacking it continues with the word after the operand.
// The range check comes first because the item number goes straight to HasItem.
int RunTestItem(int) {
    if (!Fits(2)) return Fault("item test: operand past the page");
    int item = Op(1);
    if (!InRange(item, 0, kItemCount - 1)) return Fault("item test: item out of range");
    if (HasItem(item))
        JumpToLabel(kLabelIfHasItem);
    else
        g_nEventPc += 2;
    return kScriptRan;
}

// All five operands must fit on the page, although TestEventCondition looks only at the kind and,
// for the roster test, the first value after it.
int RunTestCondition(int) {
    if (!Fits(6)) return Fault("condition: operands past the page");
    if (TestEventCondition(Op(1), Op(2), Op(3), Op(4), Op(5)))
        JumpToLabel(kLabelIfCondition);
    else
        g_nEventPc += 6;
    return kScriptRan;
}

// ---- world state -----------------------------------------------------------------------------

int RunSetState(int) {
    if (!Fits(6)) return Fault("state change: operands past the page");
    // Word 3 is the script word, word 4 the value and word 5 the kind; the page is fixed at 0.
    // SetEventState refuses a bad operand before writing, so a fault here means nothing was
    // changed.
    if (!SetEventState(Block().nSceneEventsEnabled, Op(1), Op(2), Op(3), 0, Op(4), Op(5)))
        return Fault("state change: operand out of range");
    g_nEventPc += 6;
    return kScriptRan;
}

// Word 1 selects the table, word 2 the index and word 3 the value. An unknown selector writes
// nothing and is passed over like a finished command, without a fault.
int RunProgressWord(int) {
    if (!Fits(4)) return Fault("progress word: operands past the page");
    int sel = Op(1), i = Op(2), v = Op(3);
    GeneralBlock& block = Block();
    switch (sel) {
        case kProgressFacility:
            if (!InRange(i, 0, kFacilityCount - 1)) return Fault("facility out of range");
            block.nFacilityFlags[i] = v;
            break;
        case kProgressWordsB:
            if (!InRange(i, 0, 9)) return Fault("progress word out of range");
            block.nScriptWordsB[i] = v;
            break;
        case kProgressWordsA:
            if (!InRange(i, 0, 9)) return Fault("progress word out of range");
            block.nScriptWordsA[i] = v;
            break;
        case kProgressScriptFlag:
            // The array at +956 is a single word.
            if (i != 0) return Fault("script flag out of range");
            // The flag becomes 1 whatever value word 3 holds.
            block.nScriptFlag = 1;
            break;
        default:
            break;
    }
    g_nEventPc += 4;
    return kScriptRan;
}

// A touch goes to RemoveTouchedObject, which works on g_nTouchSlot and ends the touch. A talk
// removes the speaking object and goes on with the next word, and it faults on a cell outside the
// map instead of passing over it.
int RunRemoveObject(int place) {
    if (place == kInTouch) return RemoveTouchedObject();
    int slot = g_nEventSlot;
    EventRecord& live = g_objects[slot];
    // A step offset is -1, 0 or 1; anything else is no cell of the map.
    if (live.nX < 0 || live.nY < 0 || !InRange(live.nStepDx, -1, 1) || !InRange(live.nStepDy, -1, 1))
        return Fault("remove: cell outside the map");
    // The occupied cell is the object's own cell plus its step offset: nX 80 with nStepDx 1 gives
    // column 5 + 1 = 6.
    int column = live.nX / 16 + live.nStepDx;
    int row = live.nY / 16 + live.nStepDy;
    if (!InRange(column, 0, kMapCols - 1) || !InRange(row, 0, kMapRows - 1))
        return Fault("remove: cell outside the map");
    // The saved-state checks come before the first write, so a fault cannot leave the object gone
    // from the map but still present in its saved state.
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
    return kScriptRan;
}

int RunLeaveGenerated(int) {
    g_nFloor = 0;
    g_nGeneratedDungeon = -1;
    // The slot the dungeon's floors borrowed gets its own page and record back.
    RestoreBorrowedSlot();
    g_nEventPc += 1;
    return kScriptRan;
}

// Takes no operands: the entry comes from the map and floor the party is on, so both are checked
// before they index the table.
int RunGoldBoxTaken(int) {
    if (!InRange(g_nMapId, 0, kMapCount - 1) || !InRange(g_nFloor, 0, kGeneratedFloors - 1))
        return Fault("gold box: map or floor out of range");
    g_progressTables.tables[1][g_nMapId][g_nFloor] = 1;
    g_nEventPc += 1;
    return kScriptRan;
}

int RunEncountersOff(int) {
    g_nEncountersOn = 0;
    g_nEventPc += 1;
    return kScriptRan;
}

// The command is seven words long, but only words 1 and 2 are read. With word 2 other than 1 the
// facility is not checked and a facility already pending stays.
int RunBonusFacility(int) {
    if (!Fits(7)) return Fault("bonus facility: operands past the page");
    if (Op(2) == 1) {
        if (!InRange(Op(1), 0, kFacilityCount - 1)) return Fault("bonus facility out of range");
        g_nPendingBonusFacility = Op(1);
    }
    g_nEventPc += 7;
    return kScriptRan;
}

int RunStampTime(int) {
    if (!Fits(2)) return Fault("time record: operand past the page");
    if (!InRange(Op(1), 0, kTimeRecordCount - 1)) return Fault("time record out of range");
    StampTimeRecordIfEmpty(Op(1));
    g_nEventPc += 2;
    return kScriptRan;
}

// Returns the dungeon to walking before the save screen comes up, and sets the position to 0 so
// that the script starts from its first word again. The slot is left as it is.
int RunSavePoint(int) {
    PlaySe(kSeSavePoint);
    FadeToScreen(kScreenDungeon, kScreenSave);
    g_nFromDungeon = 1;
    g_nEventPc = 0;
    g_nDungeonState = 2;
    g_nTalkPending = 0;
    return kScriptRan;
}

int RunMissionClear(int) {
    GoToMissionClear();
    return kScriptRan;
}

// The table lets this command run anywhere, so the refusal of talks is made here. The operand is
// checked here as well because GoToFloorSelect returns silently on a bad one, and the fault would
// go unreported.
int RunFloorSelect(int place) {
    if (place == kInMap) return Fault("floor select outside a scene");
    if (!Fits(2)) return Fault("floor select: operand past the page");
    if (!IsGeneratedMapRequest(Op(1))) return Fault("floor select: dungeon out of range");
    GoToFloorSelect(g_nEventSlot, g_nEventPc);
    return kScriptRan;
}

// The shop number is read into a local before ResetCursor, after which Op would read from slot 0.
int RunOpenShop(int) {
    if (!Fits(2)) return Fault("shop: operand past the page");
    int shop = Op(1);
    if (!IsOpenableShop(shop)) return Fault("shop: no such shop");
    g_nShopId = shop;
    FadeToScreen(kScreenDungeon, kScreenShop);
    g_nShopFromEvent = 1;
    g_nTouchSlot = 0;
    ResetCursor();
    g_nDungeonState = 1;
    return kScriptRan;
}

// Jumps to fixed words of the page instead of searching for a label. The item is tested first and
// wins over any step count. Without it, 185 steps open word 13, 200 steps open word 22 and turn on
// fast walk, and fewer than 180 open the window on the command itself.
int RunStepCountTalk(int) {
    int steps = Block().nStepCounter;
    if (HasItem(kFastWalkItem)) {
        g_nEventPc = 32;
    } else if (steps >= 200) {
        g_nEventPc = 22;
        g_nFastWalk = 1;
    } else if (steps >= 180) {
        g_nEventPc = 13;
    }
    OpenStoryWindow();
    return kScriptRan;
}

int RunMoveRoamer(int) {
    // Each row lists the maps on which objects 0, 1 and 2 appear at one step of the rotation. At
    // rotation 3 the row is {33, 35, 36}: object 0 shows on map 33, object 1 on 35 and object 2 on
    // 36.
    static const int kShown[6][3] = {
        {37, 34, 33}, {34, 33, 35}, {33, 35, 36}, {35, 36, 32}, {36, 32, 37}, {32, 37, 34},
    };
    int enabled = Block().nSceneEventsEnabled;
    g_nRoamerRotation += 1;
    // Hides all eighteen map and object pairs before showing three, so nothing from the previous
    // step remains visible.
    for (int map = 32; map <= 37; ++map)
        for (int object = 0; object < 3; ++object) SetEventState(enabled, map, object, 0, 0, 0, kStateHide);
    if (InRange(g_nRoamerRotation, 1, 6)) {
        const int* maps = kShown[g_nRoamerRotation - 1];
        for (int object = 0; object < 3; ++object) SetEventState(enabled, maps[object], object, 0, 0, 0, kStateShow);
        if (g_nRoamerRotation == 6) g_nRoamerRotation = 0;
    }
    ResetCursor();
    return kScriptRan;
}

// The count rises in every build, while the text is printed only in debug builds with the switch
// on. A scene stuck on a bad word reports it again on each call.
void ReportScriptFault(const char* what, int slot, int pc, int word) {
    ++g_nScriptFaultCount;
#ifndef NDEBUG
    if (g_nScriptFaultReport)
        std::fprintf(stderr, "script: slot %d word %d (%d): %s\n", slot, pc, word, what);
#else
    (void)what, (void)slot, (void)pc, (void)word;
#endif
}

int ScriptFaultReportsBuiltIn() {
#ifndef NDEBUG
    return 1;
#else
    return 0;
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

// Plays the prefix and moves to the command it belongs to, so both run in the same call. The words
// are read from the arguments but the shared position is what moves, so a caller must pass the
// current cursor.
void RunSoundCommand(int slot, int page, int pc, int mode) {
    if (!InRange(slot, 0, kObjectSlots - 1) || page != 0 || !InRange(pc, 0, kLastScriptWord)) return;
    const int* script = g_objects[slot].nScript;
    if (script[pc] != kSound) return;
    if (pc + 1 > kLastScriptWord || !InRange(script[pc + 1], 0, kSeCount - 1)) {
        // Left in place: the dispatch then meets the -30 as a word it does not know.
        ReportScriptFault("sound out of range", slot, pc, kSound);
        return;
    }
    PlaySe(script[pc + 1]);
    g_nEventPc += 2;
}

void RunEventScript(int mode) {
    if (mode != g_nRunModeMap && mode != g_nRunModeScene) return;
    int result = kScriptNotCommand;
    if (CursorValid()) {
        RunSoundCommand(g_nEventSlot, g_nEventPage, g_nEventPc, mode);
        // The prefix may have been the last thing on the page: with kSound at word 73 and its
        // sound at 74, the position is now 75 and there is nothing to dispatch.
        if (CursorValid())
            result = Dispatch(mode == g_nRunModeMap ? kInMap : kInScene);
        else
            ReportScriptFault("position past the page", g_nEventSlot, g_nEventPc, 0);
    } else {
        ReportScriptFault("cursor outside the table", g_nEventSlot, g_nEventPc, 0);
    }
    // In a talk, a word that cannot run ends the event and gives the player control again. In a
    // scene the position stays, and the same word is tried on the next call.
    if (result == kScriptNotCommand && mode == g_nRunModeMap) EndMapEvent();
}

// With scene events not enabled, slot 0 keeps its present script and no fault is reported.
void LoadSceneEvent(int enabled, int bank, int index) {
    if (enabled != 1) return;
    if (!IsSceneEvent(bank, index)) {
        ReportScriptFault("scene event out of range", 0, 0, bank);
        return;
    }
    g_objects[0] = g_sceneEvents[bank][index];
}

bool SetEventState(int enabled, int map, int object, int word, int page, int value, int kind) {
    bool wordValid = InRange(page, 0, 1) && InRange(word, 0, kScriptPageWords - 1);
    // Flattens page and word into one index: with 75 words to a page, word 3 of page 1 is 78. An
    // invalid pair gives 0, and the branches that use the index refuse such a pair first.
    int index = wordValid ? page * kScriptPageWords + word : 0;
    if (kind >= kStateDone && kind <= kStateScriptWord) {
        if (!FloorStateValid(map, object)) return false;
        if (kind == kStateScriptWord && !wordValid) return false;
        // A change goes to the saved state and, when the map is the current one, to the live
        // object too, so the two stay in step. On any other map the second entry is null and is
        // skipped.
        EventRecord* records[2] = {&g_floorStates[map][object],
                                   map == g_nMapId ? &g_objects[kFloorStateSlot + object] : nullptr};
        for (EventRecord* record : records) {
            if (!record) continue;
            switch (kind) {
                case kStateDone: record->nDone = value; break;
                case kStateHide: record->nPresent = 0; break;
                case kStateShow: record->nPresent = 1; break;
                case kStateWalkOnto: record->nWalkOnto = value; break;
                default: record->nScript[index] = value; break;
            }
        }
        return true;
    }
    if (kind == kStateLiveObject) {
        // An object of a map that is not loaded has no live record, so this counts as success and
        // not as a bad operand.
        if (map != g_nMapId) return true;
        if (!InRange(object, 0, kObjectSlots - 1)) return false;
        EventRecord& live = g_objects[object];
        if (value == -1) {
            live.nPresent = 0;
        } else if (value == 1) {
            int column = live.nX / 16, row = live.nY / 16;
            if (live.nX < 0 || live.nY < 0 || column >= kMapCols || row >= kMapRows) return false;
            live.nPresent = 1;
            // The occupancy cell holds the number of the slot standing on it; the remove commands
            // put it back to 0.
            g_occupancy[row][column] = static_cast<unsigned int>(object);
        }
        return true;
    }
    // Any other kind edits a scene event's script: map is the bank, object the index.
    if (!IsSceneEvent(map, object) || !wordValid) return false;
    // While scene events are not enabled, a valid edit is accepted but not stored, so the script
    // goes on without a fault.
    if (enabled == 1) g_sceneEvents[map][object].nScript[index] = value;
    return true;
}

// An unknown kind is simply false, so the command steps on to the word after its operands.
int TestEventCondition(int kind, int a, int, int, int) {
    switch (kind) {
        case kConditionRosterHas: return RosterHasUnit(a);
        case kConditionAllFloors: return AreAllFloorsCompleted();
        case kConditionAllFloorsAndStrangers: return AreAllFloorsCompleted() && AreStrangersDefeated() ? 1 : 0;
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
        // A floor with a chaser passes when its entry in table 5 is set. Any other floor needs a
        // count in table 7 of at least nFierceTotal: 2 of 3 fails, and a total of 0 passes at
        // once. One failing floor settles the answer.
        bool passed = floor.nChaser >= 1 ? g_progressTables.tables[5][0][f] != 0
                                         : static_cast<int>(g_progressTables.tables[7][0][f]) >= floor.nFierceTotal;
        if (!passed) return 0;
    }
    return 1;
}

// Collects the strangers of the floors with an entry in table 6. Ids 293 to 295 map to seen[0] to
// seen[2], so 294 marks seen[1]. The same stranger on two floors counts once, and all three are
// needed.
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
    // Only 0 and 1 can be asked for; any other wanted value is never a match.
    if (v == 0) return present == 0 ? 1 : 0;
    if (v == 1) return present == 1 ? 1 : 0;
    return 0;
}

void TurnEventToPlayer() {
    if (!InRange(g_nEventSlot, 0, kObjectSlots - 1)) return;
    EventRecord& object = g_objects[g_nEventSlot];
    // Saved before the turn and for every player facing, even one that turns nobody, because the
    // story window restores this value later.
    g_nSavedFacing = object.nFacing;
    switch (g_nPlayerFacing) {
        case 0: object.nFacing = 2; break;
        case 2: object.nFacing = 0; break;
        case 4: object.nFacing = 6; break;
        case 6: object.nFacing = 4; break;
        default: break;
    }
}

// Kinds 1 and 2 also become the hub's entry mode, while 10 leaves the entry mode at its earlier
// value. Any other kind leads to the town.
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

// The order is a priority: a saved dungeon position wins over the hub lists, and the town is
// chosen only when nResumeHub is set and nothing before it applied. The dungeon flag is cleared on
// use, so one saved position is resumed once. Only the dungeon branch starts a fade itself.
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

// The last allowed position is one before the end of the page, because the request stands in the
// next word.
void GoToFloorSelect(int slot, int pc) {
    if (!InRange(slot, 0, kObjectSlots - 1) || !InRange(pc, 0, kLastScriptWord - 1)) return;
    int request = g_objects[slot].nScript[pc + 1];
    if (!IsGeneratedMapRequest(request)) return;
    StopMusic();
    FadeToScreen(kScreenEventScene, kScreenFloorSelect);
    g_nFloorSelectMapRequest = request;
    // The full request is kept for the floor select, while the map id is the remainder after
    // kGeneratedMapBase.
    g_nMapId = request % kGeneratedMapBase;
    g_nScrollX = 0;
    g_nScrollY = 0;
    g_nDungeonState = 0;
    g_nEventPc += 2;
}
