#include "content/script_check.h"

#include <cstdio>
#include <cstring>

#include "content/script_words.h"
#include "dungeon/map_model.h"
#include "event/event_record.h"
#include "frame/frame_step.h"

namespace {

const int kLastWord = kScriptPageWords - 1;

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }
bool IsMap(int v) { return InRange(v, 0, kMapCount - 1); }
bool IsMapNumber(int v) { return IsMap(v) || InRange(v, 10000, 10000 + kMapCount - 1); }
bool IsFloorState(int v) { return InRange(v, 0, kFloorStateCount - 1); }
bool IsSceneBank(int v) { return InRange(v, 0, kSceneBanks - 1); }
bool IsSceneIndex(int v) { return InRange(v, 0, kSceneIndices - 1); }
bool IsMessage(int v) { return InRange(v, 0, kMessageCount - 1); }
bool IsItem(int v) { return InRange(v, 0, 741); }
bool IsUnit(int v) { return InRange(v, 0, 308); }
bool IsSound(int v) { return InRange(v, 0, 199); }
bool IsTrack(int v) { return InRange(v, 0, 89); }

bool IsLabel(int w) {
    switch (w) {
        case kLabelIfSavedDone: case kLabelIfSavedPresent: case kLabelIfHasItem:
        case kLabelNameEntry: case kLabelIfCondition:
        case kChoiceFirst: case kChoiceSecond: case kChoiceThird:
            return true;
        default:
            return false;
    }
}

struct Walk {
    const int* s;
    int host;
    int p;            // the command's word
    int len;          // its length, set by the command's check
    bool terminal;    // the command leaves the script (the next word is only reached by a label)
    const char* fault;
};

int W(const Walk& w, int i) { return InRange(w.p + i, 0, kLastWord) ? w.s[w.p + i] : 0; }

bool HasLabelAfter(const Walk& w, int label) {
    for (int i = w.p; i <= kLastWord; ++i)
        if (w.s[i] == label) return true;
    return false;
}

bool Fail(Walk& w, const char* fault) {
    w.fault = fault;
    return false;
}

bool MapOnly(Walk& w) { return w.host == kScriptHostMap || Fail(w, "a dungeon command in a scene"); }
bool SceneOnly(Walk& w) { return w.host == kScriptHostScene || Fail(w, "a scene command in the dungeon"); }

// A message step from word 1: ids up to -99 or 0.
bool MessageStep(Walk& w) {
    int i = 1;
    if (!IsMessage(W(w, i))) return Fail(w, "message id out of range");
    for (++i; w.p + i <= kLastWord; ++i) {
        int word = W(w, i);
        if (word == kMessageEnd || word == 0) {
            w.len = i + 1;
            return true;
        }
        if (!IsMessage(word)) return Fail(w, "message id out of range");
    }
    return Fail(w, "message step without its end");
}

bool StateChange(Walk& w) {
    int map = W(w, 1), object = W(w, 2), word = W(w, 3), kind = W(w, 5);
    bool wordOk = InRange(word, 0, kScriptPageWords - 1);
    if (kind >= 1 && kind <= 5) {
        if (!IsMap(map) || !IsFloorState(object)) return Fail(w, "floor state out of range");
        if (kind == 5 && !wordOk) return Fail(w, "script word out of range");
        return true;
    }
    if (kind == 100) return InRange(object, 0, kObjectSlots - 1) || Fail(w, "object slot out of range");
    if (!IsSceneBank(map) || !IsSceneIndex(object) || !wordOk) return Fail(w, "scene event word out of range");
    return true;
}

int MenuLines(int message) {
    int lines = 0;
    while (lines < kMessageLines && g_messages[message].szLines[lines][0] != '\0') ++lines;
    return lines;
}

// Checks the command at w.p and sets its length; false with w.fault set on a fault.
bool CheckCommand(Walk& w) {
    int op = W(w, 0);
    w.terminal = false;
    w.len = 1;
    switch (op) {
        case kSound:
            w.len = 2;
            if (!IsSound(W(w, 1))) return Fail(w, "sound out of range");
            if (W(w, 2) == kSound) return Fail(w, "two sound prefixes in a row");
            return true;
        case kEnd: w.len = 2; w.terminal = true; return true;
        case kStaffRoll: w.terminal = true; return true;
        case kLeave:
            w.len = 5;
            w.terminal = true;
            if (!IsScreenId(W(w, 1))) return Fail(w, "no such screen");
            if (W(w, 1) == kScreenEventScene)
                return (IsSceneBank(W(w, 2)) && IsSceneIndex(W(w, 3))) || Fail(w, "scene out of range");
            if (!IsMapNumber(W(w, 2))) return Fail(w, "map out of range");
            return IsPartyBase(W(w, 3), W(w, 4)) || Fail(w, "party cell outside the map");
        case kContinue:
            w.len = 4;
            w.terminal = true;
            if (W(w, 1) == kContinueScene)
                return (IsSceneBank(W(w, 2)) && IsSceneIndex(W(w, 3))) || Fail(w, "scene out of range");
            if (W(w, 1) == kContinueObject) {
                bool live = w.host == kScriptHostMap && InRange(W(w, 3), kFloorStateSlot, kFloorStateSlot + kFloorStateCount - 1);
                return (IsMap(W(w, 2)) && (live || InRange(W(w, 3), 0, kBankObjects - 1))) ||
                       Fail(w, "object out of range");
            }
            return true;
        case kMessage:
            return MessageStep(w);
        case kStepCountTalk:
            // The dialogue jumps to message steps at these absolute words.
            for (int target : {13, 22, 32})
                if (w.s[target] != kMessage) return Fail(w, "step-count dialogue without its message steps");
            return MessageStep(w);
        case kChoice2:
        case kChoice3:
            w.len = 2;
            if (!IsMessage(W(w, 1))) return Fail(w, "message id out of range");
            if (W(w, 2) != kChoiceFirst) return Fail(w, "choice without its first label");
            if (!HasLabelAfter(w, kChoiceSecond)) return Fail(w, "choice without its second label");
            if (op == kChoice3 && !HasLabelAfter(w, kChoiceThird)) return Fail(w, "choice without its third label");
            return true;
        case kIfSavedDone:
        case kIfSavedPresent:
            w.len = 4;
            if (!IsMap(W(w, 1)) || !IsFloorState(W(w, 2))) return Fail(w, "floor state out of range");
            return HasLabelAfter(w, op - 1) || Fail(w, "label missing");
        case kIfHasItem:
            w.len = 2;
            if (!IsItem(W(w, 1))) return Fail(w, "item out of range");
            return HasLabelAfter(w, kLabelIfHasItem) || Fail(w, "label missing");
        case kIfCondition:
            w.len = 6;
            if (W(w, 1) != kConditionRosterHas && W(w, 1) != kConditionAllFloors &&
                W(w, 1) != kConditionAllFloorsAndStrangers)
                return Fail(w, "unknown condition");
            return HasLabelAfter(w, kLabelIfCondition) || Fail(w, "label missing");
        case kSetState: w.len = 6; return StateChange(w);
        case kProgressWord:
            w.len = 4;
            switch (W(w, 1)) {
                case kProgressFacility: return InRange(W(w, 2), 0, 199) || Fail(w, "facility out of range");
                case kProgressWordsA:
                case kProgressWordsB: return InRange(W(w, 2), 0, 9) || Fail(w, "progress word out of range");
                case kProgressScriptFlag: return W(w, 2) == 0 || Fail(w, "script flag out of range");
                default: return true;
            }
        case kRemoveObject: return MapOnly(w);
        case kLeaveGenerated: case kGoldBoxTaken: case kEncountersOff: case kHealParty: return true;
        case kBonusFacility:
            w.len = 7;
            return W(w, 2) != 1 || InRange(W(w, 1), 0, 199) || Fail(w, "facility out of range");
        case kStampTime: w.len = 2; return InRange(W(w, 1), 0, 49) || Fail(w, "time record out of range");
        case kSavePoint: case kMissionClear: case kFloorBattle: w.terminal = true; return MapOnly(w);
        case kFloorSelect:
            w.len = 2;
            if (!SceneOnly(w)) return false;
            return InRange(W(w, 1), 10000, 10049) || Fail(w, "dungeon out of range");
        case kOpenShop:
            w.len = 2;
            w.terminal = true;
            if (!MapOnly(w)) return false;
            return InRange(W(w, 1), 0, 19) || Fail(w, "shop out of range");
        case kMoveRoamer: w.terminal = true; return true;
        case kGiveItem:
        case kGiveItemOnce:
            w.len = 6;
            if (op == kGiveItemOnce && !MapOnly(w)) return false;
            if (!IsItem(W(w, 1))) return Fail(w, "item out of range");
            if (W(w, 2) != kMessage || !IsMessage(W(w, 3)) || W(w, 4) != kMessageEnd || W(w, 5) != kEnd)
                return Fail(w, "item without its failure block");
            return true;
        case kTakeItem: w.len = 2; return IsItem(W(w, 1)) || Fail(w, "item out of range");
        case kLockedChest:
            w.len = 10;
            if (!MapOnly(w)) return false;
            if (!IsItem(W(w, 1))) return Fail(w, "key out of range");
            for (int i : {3, 6, 7, 8, 9})
                if (!IsMessage(W(w, i))) return Fail(w, "message id out of range");
            return true;
        case kJoin: w.len = 6; return IsUnit(W(w, 1)) || Fail(w, "unit out of range");
        case kMembersLeave:
        case kMembersReturn:
            w.len = 2;
            return IsUnit(W(w, 1)) || W(w, 1) == -9999 || Fail(w, "unit out of range");
        case kReturnOrJoin: w.len = 2; return IsUnit(W(w, 1)) || Fail(w, "unit out of range");
        case kRaiseStat: w.len = 5; return true;
        case kTrapPopup: w.len = 11; w.terminal = true; return true;
        case kBattle:
            w.len = w.host == kScriptHostMap ? 10 : 11;
            for (int i = 1; i <= 9; ++i)
                if (W(w, i) != -1 && !IsUnit(W(w, i))) return Fail(w, "enemy out of range");
            return w.host == kScriptHostMap || IsMap(W(w, 10)) || Fail(w, "battle map out of range");
        case kBattleOptions: w.len = 7; return true;
        case kWait: w.len = 2; return W(w, 1) >= 0 || Fail(w, "negative wait");
        case kPlayMidi:
        case kPlayMp3: w.len = 3; return IsTrack(W(w, 1)) || Fail(w, "track out of range");
        case kStopMusic: w.len = 2; return true;
        case kStopSound: w.len = 2; return IsSound(W(w, 1)) || Fail(w, "sound out of range");
        case kBackground:
        case kBackgroundHigh:
            w.len = 3;
            if (!SceneOnly(w)) return false;
            return W(w, 2) == 1 || W(w, 2) == 2 || Fail(w, "background mode must be 1 or 2");
        case kDestinationMenu: {
            if (!SceneOnly(w)) return false;
            if (!IsMessage(W(w, 1))) return Fail(w, "message id out of range");
            int lines = MenuLines(W(w, 1));
            if (lines == 0) return Fail(w, "menu message without lines");
            w.len = 2 + 2 * lines;
            w.terminal = true;
            if (w.p + w.len - 1 > kLastWord) return Fail(w, "menu pairs past the page");
            for (int k = 0; k < lines; ++k)
                if (!IsSceneBank(W(w, 2 + 2 * k)) || !IsSceneIndex(W(w, 3 + 2 * k)))
                    return Fail(w, "menu scene out of range");
            return true;
        }
        case kDarken: case kBrighten: w.len = 2; return W(w, 1) > 0 || Fail(w, "step must be positive");
        case kCrossFade: w.len = 9; return (W(w, 1) == 1 && W(w, 2) == 10) || Fail(w, "cross-fade needs 1, 10");
        case kQuake: w.len = 5; return W(w, 1) == 1 || Fail(w, "quake needs 1");
        case kEffectAnimation:
            w.len = 6;
            if (W(w, 1) != 1 || W(w, 2) != 1) return Fail(w, "effect animation needs 1, 1");
            return InRange(W(w, 3), 0, 209) || Fail(w, "animation out of range");
        case kOverlayPicture: w.len = 3; return W(w, 1) == 1 || W(w, 1) == 2 || Fail(w, "overlay mode must be 1 or 2");
        case kFlashes:
        case kTimedSounds:
        case kHits: {
            int n = W(w, 2);
            if (!IsSound(W(w, 1))) return Fail(w, "sound out of range");
            if (n < 1 || n > kScriptPageWords) return Fail(w, "count out of range");
            w.len = op == kFlashes ? 2 * n + 3 : n + 3;
            return true;
        }
        case kNameEntry:
            w.len = 2;
            if (!IsMessage(W(w, 1))) return Fail(w, "message id out of range");
            return HasLabelAfter(w, kLabelNameEntry) || Fail(w, "label missing");
        case kEvaluation: w.len = 2; return true;
        case kRoulette: {
            if (!IsMessage(W(w, 1))) return Fail(w, "message id out of range");
            int pairs = 0;
            while (pairs < 10 && W(w, 2 + 2 * pairs) != -1) {
                if (!IsSceneBank(W(w, 2 + 2 * pairs)) || !IsSceneIndex(W(w, 3 + 2 * pairs)))
                    return Fail(w, "roulette scene out of range");
                ++pairs;
            }
            if (pairs == 0) return Fail(w, "roulette without a pair");
            if (W(w, 2 + 2 * pairs) != -1) return Fail(w, "roulette without its -1");
            w.len = 3 + 2 * pairs;
            w.terminal = true;
            return true;
        }
        default:
            return Fail(w, "not a command");
    }
}

bool RestIsZero(const int* s, int from) {
    for (int i = from; i <= kLastWord; ++i)
        if (s[i] != 0) return false;
    return true;
}

void Write(char* error, int size, int word, int value, const char* fault) {
    if (error && size > 0) std::snprintf(error, static_cast<size_t>(size), "word %d (%d): %s", word, value, fault);
}

// Objects run at floor entry do one command from word 0 (after a sound prefix): it must not
// be a message step, an end or a word that ends the talk. Kind 4 names an item in word 74.
bool CheckObjectKind(const EventRecord& record, char* error, int size) {
    if (record.nKind == 3) {
        int first = record.nScript[0] == kSound ? 2 : 0;
        int op = record.nScript[first];
        if (op >= 0 || op == kMessage || op == kChoice2 || op == kChoice3 || op == kEnd || IsLabel(op)) {
            Write(error, size, first, op, "floor-entry object without a one-frame command");
            return false;
        }
    }
    if (record.nKind == 4 && !IsItem(record.nScript[kLastWord])) {
        Write(error, size, kLastWord, record.nScript[kLastWord], "kind-4 item out of range");
        return false;
    }
    return true;
}

}  // namespace

bool CheckScript(const int* script, int host, char* error, int errorSize) {
    Walk w{script, host, 0, 1, false, nullptr};
    bool afterJump = true;  // a label may stand where execution cannot fall in
    bool afterChoice = false;
    while (w.p <= kLastWord) {
        int word = script[w.p];
        if (word == 0 && RestIsZero(script, w.p)) break;
        if (word == 0 && afterJump) {
            ++w.p;  // padding that execution never reaches
            continue;
        }
        if (IsLabel(word)) {
            if (!afterJump && !afterChoice) {
                Write(error, errorSize, w.p, word, "execution runs into a label");
                return false;
            }
            afterJump = false;
            afterChoice = false;
            ++w.p;
            continue;
        }
        afterChoice = false;
        if (!CheckCommand(w)) {
            Write(error, errorSize, w.p, word, w.fault);
            return false;
        }
        if (w.p + w.len - 1 > kLastWord) {
            Write(error, errorSize, w.p, word, "operands past the page");
            return false;
        }
        afterJump = w.terminal;
        afterChoice = word == kChoice2 || word == kChoice3;
        w.p += w.len;
    }
    if (!afterJump && host == kScriptHostScene && w.p > 0) {
        Write(error, errorSize, w.p, 0, "the scene runs off its end");
        return false;
    }
    return true;
}

int CheckEventTables(char* report, int reportSize) {
    int faults = 0;
    int used = 0;
    if (report && reportSize > 0) report[0] = '\0';
    auto check = [&](const EventRecord& record, int host, const char* table, int a, int b) {
        char error[128];
        if (CheckObjectKind(record, error, sizeof error)) {
            // A kind-4 object keeps its item in word 74, outside the steps.
            int script[kScriptWords];
            std::memcpy(script, record.nScript, sizeof script);
            if (host == kScriptHostMap && record.nKind == 4) script[kLastWord] = 0;
            if (CheckScript(script, host, error, sizeof error)) return;
        }
        ++faults;
        if (report && used < reportSize) {
            int n = std::snprintf(report + used, static_cast<size_t>(reportSize - used), "%s[%d][%d] %s\n",
                                  table, a, b, error);
            if (n > 0) used += n;
        }
    };
    for (int m = 0; m < kMapCount; ++m)
        for (int i = 0; i < kBankObjects; ++i) check(g_objectBanks[m][i], kScriptHostMap, "object", m, i);
    for (int m = 0; m < kMapCount; ++m)
        for (int i = 0; i < kFloorStateCount; ++i) check(g_floorStates[m][i], kScriptHostMap, "floor state", m, i);
    for (int b = 0; b < kSceneBanks; ++b)
        for (int i = 0; i < kSceneIndices; ++i) check(g_sceneEvents[b][i], kScriptHostScene, "scene", b, i);
    return faults;
}
