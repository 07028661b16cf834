// The event-script interpreter: one command of the running slot's script per call.
#pragma once

// Run modes.
const int g_nRunModeMap = 0;    // the dungeon, while the player talks to an object
const int g_nRunModeScene = 1;  // the event scene

// ---- Interpreter state ------------------------------------------------------------------------
// The cursor: which slot runs and its current word (page 0 only).
extern int g_nEventSlot;
extern int g_nEventPc;
extern int g_nEventPage;
extern int g_nTouchSlot;             // slot of a pending step-on script
extern int g_nSavedFacing;           // facing of the speaking object, restored by the story window
extern int g_nPendingBonusFacility;  // facility the hub announces next, -1 none
extern int g_nRoamerRotation;        // 0..6, the rotation of command -10001
// Number of faults reported so far, and whether they go to standard error (debug builds).
extern int g_nScriptFaultCount;
extern int g_nScriptFaultReport;

// Cursor at slot 0 word 0, no touch, no pending bonus, rotation 0, no faults counted. The
// report switch stays as it is.
void ResetScriptState();

void RunEventScript(int mode);
void RunSoundCommand(int slot, int page, int pc, int mode);
void LoadSceneEvent(int enabled, int bank, int index);
// Returns false (and changes nothing) when an operand is outside its table.
bool SetEventState(int enabled, int map, int object, int word, int page, int value, int kind);
int TestEventCondition(int kind, int a, int b, int c, int d);
// 1 when any roster slot holds the unit id, present or not (RosterHasCharacter and
// IsUnitInRoster ask the same).
int RosterHasUnit(int unitId);
int AreAllFloorsCompleted();
int AreStrangersDefeated();
int TestSavedEventPresent();
void TurnEventToPlayer();
void SetSceneReturnScreen(int kind);
void ResumeAfterScreen();
void GoToMissionClear();
void GoToFloorSelect(int slot, int pc);

// Ends a talk in the dungeon: cursor 0, walking again, talk off.
void EndMapEvent();

// The control, condition and world-state commands (rows of event/script_commands.cpp): each runs
// the command at the position in a ScriptPlace and answers a ScriptResult.
int RunEnd(int place);
int RunStaffRoll(int place);
int RunLeave(int place);
int RunContinue(int place);
int RunMessageStep(int place);
int RunTestDone(int place);
int RunTestPresent(int place);
int RunTestItem(int place);
int RunTestCondition(int place);
int RunSetState(int place);
int RunProgressWord(int place);
int RunRemoveObject(int place);
int RunLeaveGenerated(int place);
int RunGoldBoxTaken(int place);
int RunEncountersOff(int place);
int RunBonusFacility(int place);
int RunStampTime(int place);
int RunSavePoint(int place);
int RunMissionClear(int place);
int RunFloorSelect(int place);
int RunOpenShop(int place);
int RunStepCountTalk(int place);
int RunMoveRoamer(int place);
// Reports a command with an operand outside its table on standard error (debug builds only).
void ReportScriptFault(const char* what, int slot, int pc, int word);
// 1 in a debug build, whose faults go to standard error; 0 otherwise.
int ScriptFaultReportsBuiltIn();
