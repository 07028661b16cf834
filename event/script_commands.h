// The script commands: their words, and one table that says for each command how many words it
// takes, where it may run, the function that runs it and the function that checks its operands.
// The interpreter (event/script.cpp), the touch runner (dungeon/touch_script.cpp), the content's
// script check (content/script_check.cpp) and the script fuzzer all read this table.
//
// Adding a command: a word in ScriptWord, one row in g_scriptCommands (event/script_commands.cpp)
// and its run function (next to the commands of its family: script.cpp, staging.cpp,
// party_commands.cpp) with, when its operands name table entries, a check function.
//
// A script, written with these words, reads as a list of steps:
//
//   SetScript(record, {kMessage, 120, 121, kMessageEnd,
//                      kIfHasItem, 600, kMessage, 122, kMessageEnd, kEnd, 0,
//                      kLabelIfHasItem, kMessage, 123, kMessageEnd, kEnd, 0});
#pragma once

#include "event/event_record.h"
#include "frame/in_range.h"

enum ScriptWord : int {
    // Message steps: the window shows the ids up to kMessageEnd.
    kMessage = -1,
    kChoice2 = -8,             // message id, then kChoiceFirst ..., kChoiceSecond ...
    kChoice3 = -9,             // ... and kChoiceThird ...
    kMessageEnd = -99,
    kChoiceFirst = -10,
    kChoiceSecond = -11,
    kChoiceThird = -12,

    // Control.
    kSound = -30,              // se: played before the next command, in the same frame
    kEnd = -999,               // k: where a scene returns (1, 2 hub lists; 10 hub; else town)
    kStaffRoll = -9999,
    kLeave = -2,               // screen, a, b, c
    kContinue = -16,           // sel, a, b
    kContinueScene = -4,       //   sel: scene event [a][b]
    kContinueObject = -1,      //   sel: object bank record [a][b] (or live slot b >= 50)

    // Conditions and their labels.
    kIfSavedDone = -80,        // map, object, v: jump when the floor state's done == v
    kLabelIfSavedDone = -81,
    kIfSavedPresent = -90,     // map, object, v (0 removed, 1 present)
    kLabelIfSavedPresent = -91,
    kIfHasItem = -10080,       // item
    kLabelIfHasItem = -10081,
    kIfCondition = -40000,     // kind, a, b, c, d
    kLabelIfCondition = -40001,
    kConditionRosterHas = 7,
    kConditionAllFloors = 10000,
    kConditionAllFloorsAndStrangers = 10001,

    // World state.
    kSetState = -51,           // map, object, word, value, kind
    kStateDone = 1,
    kStateHide = 2,
    kStateShow = 3,
    kStateWalkOnto = 4,
    kStateScriptWord = 5,
    kStateLiveObject = 100,
    kStateSceneWord = 0,
    kProgressWord = -6,        // sel, i, v
    kProgressFacility = -4,
    kProgressWordsB = -1,
    kProgressWordsA = -2,
    kProgressScriptFlag = -3,
    kRemoveObject = -13,
    kLeaveGenerated = -701,
    kGoldBoxTaken = -702,
    kEncountersOff = -10050,
    kBonusFacility = -140,     // v, m, four reserved words
    kStampTime = -800,         // n
    kSavePoint = -500,
    kMissionClear = -700,
    kFloorSelect = -750,       // 10000 + dungeon
    kOpenShop = -790,          // shop
    kStepCountTalk = -10000,
    kMoveRoamer = -10001,

    // Party, items and battles.
    kGiveItem = -3,            // item, then the failure block -1, 48, -99, -999
    kGiveItemOnce = -4,
    kTakeItem = -1003,
    kLockedChest = -104,
    kJoin = -7,                // template, four reserved words
    kMembersLeave = -10007,
    kMembersReturn = -10077,
    kReturnOrJoin = -10777,
    kRaiseStat = -10700,
    kHealParty = -70,
    kTrapPopup = -21,          // k, popup, kind, amount, five words, f
    kTouchTrap = -20,          // k, popup, kind, amount, a, b (k 4: a battle, the enemies from word 3)
    kTrapHp = 18,              //   kind (k 2): the HP changes by amount
    kTrapSp = 19,              //   kind (k 2): the SP changes by amount
    kBattle = -5,
    kFloorBattle = -10004,
    kBattleOptions = -10005,

    // Staging.
    kWait = -31,               // frames
    kPlayMidi = -32,           // track, m
    kStopMusic = -33,          // m
    kPlayMp3 = -34,            // track, m
    kStopSound = -29,          // se
    kBackground = -15,         // y, m
    kBackgroundHigh = -115,
    kDestinationMenu = -50,
    kDarken = -150,
    kBrighten = -151,
    kCrossFade = -160,
    kQuake = -170,
    kEffectAnimation = -180,
    kOverlayPicture = -190,
    kFlashes = -200,
    kTimedSounds = -130,
    kHits = -230,
    kNameEntry = -600,         // message; jumps to kLabelNameEntry on a match
    kLabelNameEntry = -601,
    kEvaluation = -20000,
    kRoulette = -30000,
};

// True for the words that only mark where a jump or a choice goes on.
bool IsScriptLabel(int word);

// ---- The command table --------------------------------------------------------------------------
// Where a command may run: the event scene, a dungeon object talked to, the touch runner.
enum ScriptPlace : int {
    kInScene = 1,
    kInMap = 2,
    kInTouch = 4,
    kInScript = kInScene | kInMap,
    kAnywhere = kInScene | kInMap | kInTouch,
};

// What a run function answers.
enum ScriptResult : int {
    kScriptNotCommand = 0,  // the word counts as one the runner does not know (an operand outside
                            // its table, a refused word): a talk or a touch ends, a scene stands
    kScriptRan = 1,         // the command ran, or waits and runs again on the next call
    kScriptGoesOn = 2,      // ran at once: the touch runner goes on with the next word in this call
};

struct ScriptCheck;

struct ScriptCommand {
    int word;                      // the command's ScriptWord
    int length;                    // words with the opcode; 0 when the operands say (the check sets it)
    int where;                     // ScriptPlace bits
    int (*run)(int place);         // a ScriptResult; null: never dispatched (the sound prefix)
    bool (*check)(ScriptCheck& c); // the content check of its operands; null: nothing to check
};

extern const ScriptCommand g_scriptCommands[];
extern const int g_nScriptCommandCount;

// The row of a word, or nullptr when the word is not a command.
const ScriptCommand* FindScriptCommand(int word);

// ---- Position helpers for run functions ---------------------------------------------------------
// They read the running slot g_nEventSlot at g_nEventPc (page 0); the touch runner points
// g_nEventSlot at its slot before it runs a command.
const int kLastScriptWord = kScriptPageWords - 1;  // the last word of page 0

// Word i after the command's own word of the running slot; 0 outside the page or the table.
int Op(int i);
// True when a command of len words starting at the position lies inside page 0.
bool Fits(int len);
// Reports the command at the position as faulty (debug builds) and answers kScriptNotCommand.
int Fault(const char* what);
// The run mode of a place: the scene's, or the dungeon's for a talk and a touch.
int RunModeOf(int place);

// ---- The content check of one command -----------------------------------------------------------
enum ScriptHost {
    kScriptHostMap,    // map objects and floor states (talked to or touched): a trailing 0 ends
    kScriptHostScene,  // scene events: the script must end with a command that leaves
};

struct ScriptCheck {
    const int* s;      // the script (page 0)
    int host;          // ScriptHost
    int p;             // the command's word
    int len;           // its length: the row's, or set by the check
    bool terminal;     // the command leaves the script: the next word is only reached by a label
    const char* fault; // the first problem found
};

// Word i after the command's word, 0 outside the page.
int W(const ScriptCheck& c, int i);
// Records the fault and answers false.
bool Fail(ScriptCheck& c, const char* fault);
// Checks the command at c.p against its row: that it is a command, that it may run in the host
// and that its operands are sound; sets c.len and c.terminal. False with c.fault set otherwise.
bool CheckScriptCommand(ScriptCheck& c);
