// The command table, the position helpers of the run functions and the operand checks of the
// content check.
#include "event/script_commands.h"

#include <initializer_list>

#include "battle/battle_state.h"
#include "data/inventory.h"
#include "data/record_files.h"
#include "data/unit.h"
#include "dungeon/map_model.h"
#include "dungeon/touch_script.h"
#include "event/operand_math.h"
#include "event/party_commands.h"
#include "event/script.h"
#include "event/script_hosts.h"
#include "event/staging.h"
#include "frame/effect_animations.h"
#include "frame/frame_step.h"
#include "frame/sound_ids.h"
#include "menu/shop.h"
#include "menu/scenario_hub.h"

// Describes each script command in a table and judges script content before it runs. The table
// ties a command word to its length, the places it may run, its run function and its check. The
// interpreter looks a word up with FindScriptCommand, and its run functions read the script
// through Op, Fits and Fault at the shared cursor. CheckScriptCommand works on a ScriptCheck
// instead and leaves the cursor alone: it settles the place and length, then calls the row's
// check, which may correct the length, mark the command as terminal or record a fault. The checks
// follow the run functions, so a changed operand rule needs changing in both.
bool IsScriptLabel(int word) {
    switch (word) {
        case kLabelIfSavedDone: case kLabelIfSavedPresent: case kLabelIfHasItem:
        case kLabelNameEntry: case kLabelIfCondition:
        case kChoiceFirst: case kChoiceSecond: case kChoiceThird:
            return true;
        default:
            return false;
    }
}

// ---- Position helpers ---------------------------------------------------------------------------

int Op(int i) {
    // A word outside the page reads as 0, which is also a valid operand, so run functions ask Fits
    // first to tell the two apart.
    int index = g_nEventPc + i;
    if (!InRange(g_nEventSlot, 0, kObjectSlots - 1) || !InRange(index, 0, kLastScriptWord)) return 0;
    return g_objects[g_nEventSlot].nScript[index];
}

// The length includes the command word: at position 70 a length of 5 ends on word 74 and fits,
// while 6 would need word 75.
bool Fits(int len) { return g_nEventPc + len - 1 <= kLastScriptWord; }

// Answers kScriptNotCommand so that a run function can return it directly. Call it before moving
// the position, since the report names the current word.
int Fault(const char* what) {
    ReportScriptFault(what, g_nEventSlot, g_nEventPc, Op(0));
    return kScriptNotCommand;
}

// A touch counts as the map mode, as there is no run mode of its own for it.
int RunModeOf(int place) { return place == kInScene ? g_nRunModeScene : g_nRunModeMap; }

// ---- Operand checks -------------------------------------------------------------------------------

int W(const ScriptCheck& c, int i) { return InRange(c.p + i, 0, kLastScriptWord) ? c.s[c.p + i] : 0; }

// Always false, so a check can be written as condition || Fail(...): the fault text is stored only
// when the condition does not hold.
bool Fail(ScriptCheck& c, const char* fault) {
    c.fault = fault;
    return false;
}

namespace {

bool IsMap(int v) { return InRange(v, 0, kMapCount - 1); }
bool IsFloorState(int v) { return InRange(v, 0, kFloorStateCount - 1); }
bool IsMessage(int v) { return InRange(v, 0, kMessageCount - 1); }
bool IsItem(int v) { return InRange(v, 0, kItemCount - 1); }
bool IsUnit(int v) { return InRange(v, 0, kUnitDefinitionCount - 1); }
bool IsSound(int v) { return InRange(v, 0, kSeCount - 1); }
bool IsFacility(int v) { return InRange(v, 0, kFacilityCount - 1); }
bool IsScriptAmount(int v) { return InRange(v, -kMaxScriptAmount, kMaxScriptAmount); }

// Searches the same stretch as JumpToLabel, from the command's own word to the end of the page, so
// a label that stands before the command does not count.
bool HasLabelAfter(const ScriptCheck& c, int label) {
    for (int i = c.p; i <= kLastScriptWord; ++i)
        if (c.s[i] == label) return true;
    return false;
}

// The check for rows that end the run of words and have no operand to judge.
bool Terminal(ScriptCheck& c) {
    c.terminal = true;
    return true;
}

// A message step from word 1: ids up to -99 or 0.
bool CheckMessageStep(ScriptCheck& c) {
    // The length comes from the position of the end word: command, 12, 15, end gives i = 3 and a
    // length of 4. Since 0 also ends the list, message 0 can only stand first.
    int i = 1;
    if (!IsMessage(W(c, i))) return Fail(c, "message id out of range");
    for (++i; c.p + i <= kLastScriptWord; ++i) {
        int word = W(c, i);
        if (word == kMessageEnd || word == 0) {
            c.len = i + 1;
            return true;
        }
        if (!IsMessage(word)) return Fail(c, "message id out of range");
    }
    return Fail(c, "message step without its end");
}

bool CheckSound(ScriptCheck& c) {
    if (!IsSound(W(c, 1))) return Fail(c, "sound out of range");
    // One call plays a single prefix, and the dispatch would then meet the second as a word it
    // cannot run.
    return W(c, 2) != kSound || Fail(c, "two sound prefixes in a row");
}

// Stricter than RunLeave in a touch, which ignores the map and cell words for most screens; here
// they must be valid for every screen except the scene, which uses bank and index.
bool CheckLeave(ScriptCheck& c) {
    c.terminal = true;
    if (!IsScreenId(W(c, 1))) return Fail(c, "no such screen");
    if (W(c, 1) == kScreenEventScene) return IsSceneEvent(W(c, 2), W(c, 3)) || Fail(c, "scene out of range");
    if (!IsMapRequest(W(c, 2))) return Fail(c, "map out of range");
    return IsPartyBase(W(c, 3), W(c, 4)) || Fail(c, "party cell outside the map");
}

// Terminal because the position returns to word 0 of slot 0. A selector that is neither scene nor
// object passes, as RunContinue accepts it and only restarts the script.
bool CheckContinue(ScriptCheck& c) {
    c.terminal = true;
    if (W(c, 1) == kContinueScene) return IsSceneEvent(W(c, 2), W(c, 3)) || Fail(c, "scene out of range");
    if (W(c, 1) == kContinueObject) {
        // Live slots are allowed only for a script hosted by the map, matching the talk branch of
        // RunContinue; a scene can name bank objects only.
        bool live = c.host == kScriptHostMap &&
                    InRange(W(c, 3), kFloorStateSlot, kFloorStateSlot + kFloorStateCount - 1);
        return (IsMap(W(c, 2)) && (live || InRange(W(c, 3), 0, kBankObjects - 1))) || Fail(c, "object out of range");
    }
    return true;
}

bool CheckStepCountTalk(ScriptCheck& c) {
    // The dialogue jumps to message steps at these absolute words.
    for (int target : {13, 22, 32})
        if (c.s[target] != kMessage) return Fail(c, "step-count dialogue without its message steps");
    // Below 180 steps the window opens on the command's own words, so these must form a message
    // step too.
    return CheckMessageStep(c);
}

// The first label must follow the message directly, at word 2. The second and third may stand
// anywhere later on the page, and the third is required only for the three-way choice.
bool CheckChoice(ScriptCheck& c) {
    if (!IsMessage(W(c, 1))) return Fail(c, "message id out of range");
    if (W(c, 2) != kChoiceFirst) return Fail(c, "choice without its first label");
    if (!HasLabelAfter(c, kChoiceSecond)) return Fail(c, "choice without its second label");
    if (W(c, 0) == kChoice3 && !HasLabelAfter(c, kChoiceThird)) return Fail(c, "choice without its third label");
    return true;
}

bool CheckIfSaved(ScriptCheck& c) {
    if (!IsMap(W(c, 1)) || !IsFloorState(W(c, 2))) return Fail(c, "floor state out of range");
    // One check serves both commands because the label of each is numbered one below its command
    // word. Renumbering either of them breaks this line.
    return HasLabelAfter(c, W(c, 0) - 1) || Fail(c, "label missing");
}

bool CheckIfHasItem(ScriptCheck& c) {
    if (!IsItem(W(c, 1))) return Fail(c, "item out of range");
    return HasLabelAfter(c, kLabelIfHasItem) || Fail(c, "label missing");
}

// At run time an unknown kind is just false; here it is refused, so a mistyped kind shows up
// before the script runs.
bool CheckIfCondition(ScriptCheck& c) {
    int kind = W(c, 1);
    if (kind != kConditionRosterHas && kind != kConditionAllFloors && kind != kConditionAllFloorsAndStrangers)
        return Fail(c, "unknown condition");
    return HasLabelAfter(c, kLabelIfCondition) || Fail(c, "label missing");
}

// Follows the branches of SetEventState. The script word matters only to the kinds that write one,
// so the others pass with any value there. No page is checked, because the command always uses
// page 0.
bool CheckSetState(ScriptCheck& c) {
    int map = W(c, 1), object = W(c, 2), word = W(c, 3), kind = W(c, 5);
    bool wordOk = InRange(word, 0, kScriptPageWords - 1);
    if (kind >= kStateDone && kind <= kStateScriptWord) {
        if (!IsMap(map) || !IsFloorState(object)) return Fail(c, "floor state out of range");
        if (kind == kStateScriptWord && !wordOk) return Fail(c, "script word out of range");
        return true;
    }
    if (kind == kStateLiveObject) return InRange(object, 0, kObjectSlots - 1) || Fail(c, "object slot out of range");
    if (!IsSceneEvent(map, object) || !wordOk) return Fail(c, "scene event word out of range");
    return true;
}

// The index limit depends on the table selected by word 1, and the script flag accepts only index
// 0. An unknown selector passes, since the run function steps over it.
bool CheckProgressWord(ScriptCheck& c) {
    switch (W(c, 1)) {
        case kProgressFacility: return IsFacility(W(c, 2)) || Fail(c, "facility out of range");
        case kProgressWordsA:
        case kProgressWordsB: return InRange(W(c, 2), 0, 9) || Fail(c, "progress word out of range");
        case kProgressScriptFlag: return W(c, 2) == 0 || Fail(c, "script flag out of range");
        default: return true;
    }
}

// The facility is judged only when word 2 is 1, the one case in which RunBonusFacility reads it.
bool CheckBonusFacility(ScriptCheck& c) { return W(c, 2) != 1 || IsFacility(W(c, 1)) || Fail(c, "facility out of range"); }

bool CheckStampTime(ScriptCheck& c) {
    return InRange(W(c, 1), 0, kTimeRecordCount - 1) || Fail(c, "time record out of range");
}

bool CheckFloorSelect(ScriptCheck& c) {
    // The touch runner runs it too, but a talk refuses it: content keeps it to scenes.
    if (c.host != kScriptHostScene) return Fail(c, "a scene command in the dungeon");
    return IsGeneratedMapRequest(W(c, 1)) || Fail(c, "dungeon out of range");
}

// Terminal because opening the shop sends the cursor back to slot 0, word 0.
bool CheckOpenShop(ScriptCheck& c) {
    c.terminal = true;
    return IsOpenableShop(W(c, 1)) || Fail(c, "shop: no such shop");
}

// Words 2 to 5 must be a complete small script: a message, its id, the end of the message and the
// end command. A refused item moves the position there, so it has to run by itself. The table's
// length of 6 covers it, and checking goes on behind the block.
bool CheckGiveItem(ScriptCheck& c) {
    if (!IsItem(W(c, 1))) return Fail(c, "item out of range");
    if (W(c, 2) != kMessage || !IsMessage(W(c, 3)) || W(c, 4) != kMessageEnd || W(c, 5) != kEnd)
        return Fail(c, "item without its failure block");
    return true;
}

bool CheckTakeItem(ScriptCheck& c) { return IsItem(W(c, 1)) || Fail(c, "item out of range"); }

// Words 3 and 6 to 9 are all message ids, and each is checked whichever of them a given opening
// would show.
bool CheckLockedChest(ScriptCheck& c) {
    if (!IsItem(W(c, 1))) return Fail(c, "key out of range");
    for (int i : {3, 6, 7, 8, 9})
        if (!IsMessage(W(c, i))) return Fail(c, "message id out of range");
    return true;
}

bool CheckUnit(ScriptCheck& c) { return IsUnit(W(c, 1)) || Fail(c, "unit out of range"); }

bool CheckRaiseStat(ScriptCheck& c) { return IsScriptAmount(W(c, 3)) || Fail(c, "raise amount out of range"); }

bool CheckTrapPopup(ScriptCheck& c) {
    c.terminal = true;
    if (!InRange(W(c, 2), 0, kTrapPopupCount - 1)) return Fail(c, "trap animation out of range");
    // Word 4 is an amount only when word 1 is 2; for the other kinds it is not judged.
    return W(c, 1) != 2 || IsScriptAmount(W(c, 4)) || Fail(c, "trap amount out of range");
}

// Besides a unit definition, -9999 is the one other value accepted.
bool CheckMembers(ScriptCheck& c) { return IsUnit(W(c, 1)) || W(c, 1) == -9999 || Fail(c, "unit out of range"); }

// Word 1 decides what the later words mean: for 1 they hold a screen and a map request, for 2 an
// amount in word 4, and for 4 a list of enemies. Other kinds need only a valid animation.
bool CheckTouchTrap(ScriptCheck& c) {
    c.terminal = true;
    if (!InRange(W(c, 2), 0, kTrapPopupCount - 1)) return Fail(c, "trap animation out of range");
    if (W(c, 1) == 1 && (!IsScreenId(W(c, 3)) || !IsMapRequest(W(c, 4)))) return Fail(c, "warp out of range");
    if (W(c, 1) == 2) return IsScriptAmount(W(c, 4)) || Fail(c, "trap amount out of range");
    if (W(c, 1) != 4) return true;
    c.len = 12;  // a trap battle: nine enemies from word 3
    for (int i = 3; i <= 11; ++i)
        if (W(c, i) != -1 && !IsUnit(W(c, i))) return Fail(c, "enemy out of range");
    return true;
}

// The scene form is one word longer, because it names the battle map in word 10; the dungeon form
// has no such word. An enemy word of -1 is accepted without a lookup.
bool CheckBattle(ScriptCheck& c) {
    c.len = c.host == kScriptHostMap ? 10 : 11;
    for (int i = 1; i <= kEventEnemyCount; ++i)
        if (W(c, i) != -1 && !IsUnit(W(c, i))) return Fail(c, "enemy out of range");
    return c.host == kScriptHostMap || IsMap(W(c, 10)) || Fail(c, "battle map out of range");
}

bool CheckWait(ScriptCheck& c) { return W(c, 1) >= 0 || Fail(c, "negative wait"); }

// The two play commands share this check, and the command word chooses which track count applies.
bool CheckTrack(ScriptCheck& c) {
    int tracks = W(c, 0) == kPlayMidi ? kMidiCount : kMp3Count;
    return InRange(W(c, 1), 0, tracks - 1) || Fail(c, "track out of range");
}

bool CheckStopSound(ScriptCheck& c) { return IsSound(W(c, 1)) || Fail(c, "sound out of range"); }

bool CheckBackground(ScriptCheck& c) { return W(c, 2) == 1 || W(c, 2) == 2 || Fail(c, "background mode must be 1 or 2"); }

bool CheckDestinationMenu(ScriptCheck& c) {
    if (!IsMessage(W(c, 1))) return Fail(c, "message id out of range");
    int lines = CountMessageLines(W(c, 1));
    if (lines == 0) return Fail(c, "menu message without lines");
    // The length follows from the menu text, with one bank and index pair for each line: three
    // lines give 2 + 6 = 8 words, with pairs at words 2, 4 and 6. Editing the message's line count
    // therefore changes how the script is read.
    c.len = 2 + 2 * lines;
    c.terminal = true;
    // Tested before the pairs are read, because W answers 0 past the page and missing pairs would
    // look like bank 0, index 0.
    if (c.p + c.len - 1 > kLastScriptWord) return Fail(c, "menu pairs past the page");
    for (int k = 0; k < lines; ++k)
        if (!IsSceneEvent(W(c, 2 + 2 * k), W(c, 3 + 2 * k))) return Fail(c, "menu scene out of range");
    return true;
}

bool CheckBrightness(ScriptCheck& c) { return W(c, 1) > 0 || Fail(c, "step must be positive"); }

bool CheckCrossFade(ScriptCheck& c) { return (W(c, 1) == 1 && W(c, 2) == 10) || Fail(c, "cross-fade needs 1, 10"); }

bool CheckQuake(ScriptCheck& c) { return W(c, 1) == 1 || Fail(c, "quake needs 1"); }

bool CheckEffectAnimation(ScriptCheck& c) {
    if (W(c, 1) != 1 || W(c, 2) != 1) return Fail(c, "effect animation needs 1, 1");
    return InRange(W(c, 3), 0, kEffectAnimationCount - 1) || Fail(c, "animation out of range");
}

bool CheckOverlayPicture(ScriptCheck& c) { return W(c, 1) == 1 || W(c, 1) == 2 || Fail(c, "overlay mode must be 1 or 2"); }

bool CheckTimedSounds(ScriptCheck& c) {
    int n = W(c, 2);
    if (!IsSound(W(c, 1))) return Fail(c, "sound out of range");
    if (n < 1 || n > kScriptPageWords) return Fail(c, "count out of range");
    // Flashes carry two words for each count and the other commands one: a count of 4 gives 11
    // words for flashes and 7 otherwise.
    c.len = W(c, 0) == kFlashes ? 2 * n + 3 : n + 3;
    return true;
}

bool CheckNameEntry(ScriptCheck& c) {
    if (!IsMessage(W(c, 1))) return Fail(c, "message id out of range");
    return HasLabelAfter(c, kLabelNameEntry) || Fail(c, "label missing");
}

bool CheckRoulette(ScriptCheck& c) {
    if (!IsMessage(W(c, 1))) return Fail(c, "message id out of range");
    int pairs = 0;
    // Reads bank and index pairs up to the -1, at most ten. Three pairs fill words 2 to 7, the -1
    // stands at word 8 and the length is 9.
    while (pairs < 10 && W(c, 2 + 2 * pairs) != -1) {
        if (!IsSceneEvent(W(c, 2 + 2 * pairs), W(c, 3 + 2 * pairs))) return Fail(c, "roulette scene out of range");
        ++pairs;
    }
    if (pairs == 0) return Fail(c, "roulette without a pair");
    // After ten pairs the loop stops by count without having seen the -1, so word 22 is tested
    // here. Past the page W gives 0, so a list cut off by the page end fails as well.
    if (W(c, 2 + 2 * pairs) != -1) return Fail(c, "roulette without its -1");
    c.len = 3 + 2 * pairs;
    c.terminal = true;
    return true;
}

}  // namespace

// ---- The table ------------------------------------------------------------------------------------
// A command met where it may not run waits (the interpreter) or ends the touch (the touch runner).

const ScriptCommand g_scriptCommands[] = {
    // control
    {kSound, 2, kAnywhere, nullptr, CheckSound},  // the prefix: played before the dispatch
    {kEnd, 2, kAnywhere, RunEnd, Terminal},
    {kStaffRoll, 1, kInScript, RunStaffRoll, Terminal},
    {kLeave, 5, kAnywhere, RunLeave, CheckLeave},
    {kContinue, 4, kInScript, RunContinue, CheckContinue},
    {kMessage, 0, kAnywhere, RunMessageStep, CheckMessageStep},
    {kChoice2, 2, kInScript, RunMessageStep, CheckChoice},
    {kChoice3, 2, kInScript, RunMessageStep, CheckChoice},
    // conditions
    {kIfSavedDone, 4, kInScript, RunTestDone, CheckIfSaved},
    {kIfSavedPresent, 4, kInScript, RunTestPresent, CheckIfSaved},
    {kIfHasItem, 2, kInScript, RunTestItem, CheckIfHasItem},
    {kIfCondition, 6, kInScript, RunTestCondition, CheckIfCondition},
    // world state
    {kSetState, 6, kInScript, RunSetState, CheckSetState},
    {kProgressWord, 4, kInScript, RunProgressWord, CheckProgressWord},
    {kRemoveObject, 1, kInMap | kInTouch, RunRemoveObject, nullptr},
    {kLeaveGenerated, 1, kInScript, RunLeaveGenerated, nullptr},
    {kGoldBoxTaken, 1, kInScript, RunGoldBoxTaken, nullptr},
    {kEncountersOff, 1, kInScript, RunEncountersOff, nullptr},
    {kBonusFacility, 7, kInScript, RunBonusFacility, CheckBonusFacility},
    {kStampTime, 2, kInScript, RunStampTime, CheckStampTime},
    {kSavePoint, 1, kInMap, RunSavePoint, Terminal},
    {kMissionClear, 1, kInMap | kInTouch, RunMissionClear, Terminal},
    {kFloorSelect, 2, kAnywhere, RunFloorSelect, CheckFloorSelect},
    {kOpenShop, 2, kInMap, RunOpenShop, CheckOpenShop},
    {kStepCountTalk, 0, kInScript, RunStepCountTalk, CheckStepCountTalk},
    {kMoveRoamer, 1, kInScript, RunMoveRoamer, Terminal},
    // party, items and battles
    {kGiveItem, 6, kInScript, RunGiveItem, CheckGiveItem},
    {kGiveItemOnce, 6, kInMap, RunGiveItemOnce, CheckGiveItem},
    {kTakeItem, 2, kInScript, RunTakeItem, CheckTakeItem},
    {kLockedChest, 10, kInMap, RunLockedChest, CheckLockedChest},
    {kJoin, 6, kInScript, RunJoin, CheckUnit},
    {kMembersLeave, 2, kInScript, RunMembersLeave, CheckMembers},
    {kMembersReturn, 2, kInScript, RunMembersReturn, CheckMembers},
    {kReturnOrJoin, 2, kInScript, RunReturnOrJoin, CheckUnit},
    {kRaiseStat, 5, kInScript, RunRaiseStat, CheckRaiseStat},
    {kHealParty, 1, kAnywhere, RunHealParty, nullptr},
    {kTrapPopup, 11, kInScript, RunTrapPopup, CheckTrapPopup},
    {kTouchTrap, 7, kInTouch, RunTouchTrap, CheckTouchTrap},
    {kBattle, 0, kAnywhere, RunBattle, CheckBattle},
    {kFloorBattle, 1, kInMap | kInTouch, RunFloorBattle, Terminal},
    {kBattleOptions, 7, kInScript, RunBattleOptions, nullptr},
    // staging
    {kWait, 2, kInScript, RunWait, CheckWait},
    {kPlayMidi, 3, kInScript, RunMusic, CheckTrack},
    {kStopMusic, 2, kInScript, RunMusic, nullptr},
    {kPlayMp3, 3, kInScript, RunMusic, CheckTrack},
    {kStopSound, 2, kInScript, RunStopSound, CheckStopSound},
    {kBackground, 3, kInScene, RunBackground, CheckBackground},
    {kBackgroundHigh, 3, kInScene, RunBackground, CheckBackground},
    {kDestinationMenu, 0, kInScene, RunDestinationMenu, CheckDestinationMenu},
    {kDarken, 2, kInScript, RunBrightness, CheckBrightness},
    {kBrighten, 2, kInScript, RunBrightness, CheckBrightness},
    {kCrossFade, 9, kInScript, RunCrossFade, CheckCrossFade},
    {kQuake, 5, kInScript, RunQuake, CheckQuake},
    {kEffectAnimation, 6, kInScript, RunEffectAnimation, CheckEffectAnimation},
    {kOverlayPicture, 3, kInScript, RunOverlayPicture, CheckOverlayPicture},
    {kFlashes, 0, kInScript, RunFlashes, CheckTimedSounds},
    {kTimedSounds, 0, kInScript, RunTimedSounds, CheckTimedSounds},
    {kHits, 0, kInScript, RunTimedSounds, CheckTimedSounds},
    {kNameEntry, 2, kInScript, RunNameEntry, CheckNameEntry},
    {kEvaluation, 2, kInScript, RunEvaluation, nullptr},
    {kRoulette, 0, kInScript, RunRoulette, CheckRoulette},
};

const int g_nScriptCommandCount = static_cast<int>(sizeof g_scriptCommands / sizeof g_scriptCommands[0]);

// Command words are negative, so ids, amounts and zero are turned away without a search. The first
// matching row wins, which means a second row for the same word would never be reached.
const ScriptCommand* FindScriptCommand(int word) {
    if (word >= 0) return nullptr;
    for (const ScriptCommand& c : g_scriptCommands)
        if (c.word == word) return &c;
    return nullptr;
}

// Judges the one command at c.p. The length starts at 1 so that it holds a usable value even when
// the word is refused.
bool CheckScriptCommand(ScriptCheck& c) {
    c.terminal = false;
    c.len = 1;
    const ScriptCommand* command = FindScriptCommand(W(c, 0));
    if (!command) return Fail(c, "not a command");
    // An object's script in the dungeon can be run by a talk or by a touch, so a command allowed
    // in either place is accepted there.
    int place = c.host == kScriptHostScene ? kInScene : kInMap | kInTouch;
    if ((command->where & place) == 0)
        return Fail(c, c.host == kScriptHostScene ? "a dungeon command in a scene" : "a scene command in the dungeon");
    // A table length of 0 marks a command whose length depends on its operands. This assignment
    // must precede the check, which replaces it with the real length, as the message steps and
    // battles do.
    c.len = command->length > 0 ? command->length : 1;
    return !command->check || command->check(c);
}
