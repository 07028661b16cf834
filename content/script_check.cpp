#include "content/script_check.h"

#include <cstdio>
#include <cstring>

#include "data/inventory.h"
#include "event/event_record.h"
#include "event/script_commands.h"

namespace {

bool RestIsZero(const int* s, int from) {
    for (int i = from; i <= kLastScriptWord; ++i)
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
        if (op >= 0 || op == kMessage || op == kChoice2 || op == kChoice3 || op == kEnd || IsScriptLabel(op)) {
            Write(error, size, first, op, "floor-entry object without a one-frame command");
            return false;
        }
    }
    if (record.nKind == 4 && !InRange(record.nScript[kLastScriptWord], 0, kItemCount - 1)) {
        Write(error, size, kLastScriptWord, record.nScript[kLastScriptWord], "kind-4 item out of range");
        return false;
    }
    return true;
}

}  // namespace

namespace {

// Walks the commands of page 0 in the order they stand; visit (when given) sees every sound
// command. Returns false at the first fault, described in error.
bool WalkScript(const int* script, int host, char* error, int errorSize, ScriptCommandVisitor visit,
                void* context) {
    ScriptCheck w{script, host, 0, 1, false, nullptr};
    bool afterJump = true;  // a label may stand where execution cannot fall in
    bool afterChoice = false;
    while (w.p <= kLastScriptWord) {
        int word = script[w.p];
        if (word == 0 && RestIsZero(script, w.p)) break;
        if (word == 0 && afterJump) {
            ++w.p;  // padding that execution never reaches
            continue;
        }
        if (IsScriptLabel(word)) {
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
        if (!CheckScriptCommand(w)) {
            Write(error, errorSize, w.p, word, w.fault);
            return false;
        }
        if (w.p + w.len - 1 > kLastScriptWord) {
            Write(error, errorSize, w.p, word, "operands past the page");
            return false;
        }
        if (visit) visit(script + w.p, context);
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

}  // namespace

bool CheckScript(const int* script, int host, char* error, int errorSize) {
    return WalkScript(script, host, error, errorSize, nullptr, nullptr);
}

void VisitScriptCommands(const int* script, int host, ScriptCommandVisitor visit, void* context) {
    char error[128];
    WalkScript(script, host, error, sizeof error, visit, context);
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
            if (host == kScriptHostMap && record.nKind == 4) script[kLastScriptWord] = 0;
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
