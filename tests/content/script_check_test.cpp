// The content check of scripts, and the check run over the live tables of a new game.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "content/script_check.h"
#include "content/script_words.h"
#include "data/new_game.h"
#include "event/event_record.h"
#include "frame/frame_step.h"
#include "tests/harness/harness.h"

namespace {

// Feeds hand-built scripts to CheckScript and whole event tables to CheckEventTables, then
// compares the verdict and the reported text with what is expected. Each CheckCase row goes
// through FindsTheFault as its own test. The page-end and step-count tests lay out their pages
// word by word instead. The last three tests work on the global event tables, so each clears them
// before filling them, and one of them checks the tables that InitNewGame sets up.
struct CheckCase {
    const char* name;
    int host;
    std::initializer_list<int> words;
    bool sound;
    const char* fault;  // expected in the reported problem
};

// Many rows come in pairs that differ in one point, so a changed rule shows up on one side only.
// The same three message words pass on a map, where the zero after them ends the talk, but run off
// in a scene. Limits are pinned from both sides: cell -79 passes and -80 fails, an amount of
// -99999 passes and 100000 fails. Keep both halves when a limit moves.
const CheckCase kCheckCases[] = {
    {"empty", kScriptHostScene, {}, true, ""},
    {"talk ending in zero", kScriptHostMap, {kMessage, 5, kMessageEnd}, true, ""},
    {"scene ending in zero", kScriptHostScene, {kMessage, 5, kMessageEnd}, false, "runs off"},
    {"condition with its label", kScriptHostScene,
     {kIfHasItem, 600, kMessage, 5, kMessageEnd, kEnd, 1, kLabelIfHasItem, kEnd, 2}, true, ""},
    {"condition without its label", kScriptHostScene, {kIfHasItem, 600, kEnd, 1}, false, "label missing"},
    {"running into a label", kScriptHostScene,
     {kIfHasItem, 600, kLeaveGenerated, kLabelIfHasItem, kEnd, 1}, false, "runs into a label"},
    {"choice with both labels", kScriptHostMap,
     {kChoice2, 7, kChoiceFirst, kMessage, 8, kMessageEnd, kEnd, 0, kChoiceSecond, kEnd, 0}, true, ""},
    {"choice without its second label", kScriptHostMap, {kChoice2, 7, kChoiceFirst, kEnd, 0}, false, "second label"},
    {"message out of range", kScriptHostMap, {kMessage, 3000, kMessageEnd}, false, "message id"},
    {"floor state out of range", kScriptHostMap, {kSetState, 3, 15, 0, 1, kStateDone}, false, "floor state"},
    {"scene command in the dungeon", kScriptHostMap, {kBackground, 240, 1}, false, "scene command"},
    {"dungeon command in a scene", kScriptHostScene, {kRemoveObject, kEnd, 0}, false, "dungeon command"},
    {"unknown word", kScriptHostMap, {kLeaveGenerated, -12345}, false, "not a command"},
    {"give item with its failure block", kScriptHostMap,
     {kGiveItemOnce, 40, kMessage, 48, kMessageEnd, kEnd, kMessage, 290, kMessageEnd, kEnd, 0}, true, ""},
    {"give item without its failure block", kScriptHostMap, {kGiveItem, 40, kEnd, 0}, false, "failure block"},
    {"two sound prefixes", kScriptHostMap, {kSound, 4, kSound, 5, kEnd, 0}, false, "two sound"},
    {"leave onto a cell of the map", kScriptHostMap, {kLeave, kScreenDungeon, 3, -79, -59}, true, ""},
    {"leave off the map", kScriptHostMap, {kLeave, kScreenDungeon, 3, -80, 0}, false, "party cell"},
    {"raise by a sane amount", kScriptHostMap, {kRaiseStat, 32, 11, -99999, 0, kEnd, 0}, true, ""},
    {"raise by too much", kScriptHostMap, {kRaiseStat, 32, 11, 100000, 0, kEnd, 0}, false, "raise amount"},
    {"trap by too much", kScriptHostMap, {kTrapPopup, 2, 1, 18, -100000, 0, 0, 0, 0, 0, 0}, false, "trap amount"},
    {"scene battle reads its map", kScriptHostScene,
     {kBattle, 5, -1, -1, -1, -1, -1, -1, -1, 9, 2, kEnd, 1}, true, ""},
};

// Adds nothing to the base class; it is there to give TEST_P its parameter type.
class ScriptCheckTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(ScriptCheckTest, FindsTheFault) {
    const CheckCase& c = GetParam();
    // Words a row leaves out stay zero, which is what the rows about a script ending in zero
    // depend on.
    std::vector<int> script(kScriptWords, 0);
    int i = 0;
    for (int w : c.words) script[i++] = w;
    std::vector<char> error(128, '\0');
    EXPECT_EQ(CheckScript(script.data(), c.host, error.data(), error.size()), c.sound) << error.data();
    // A sound row has an empty fault, which strstr finds in any text. For a faulty row this makes
    // sure the script was refused for the expected reason and not for some other one.
    EXPECT_NE(std::strstr(error.data(), c.fault), nullptr) << error.data();
}

INSTANTIATE_TEST_SUITE_P(Content, ScriptCheckTest, ::testing::ValuesIn(kCheckCases),
                         harness::CaseName());

// A command may end on the page's last word (74), never past it; the word on 74 is checked
// like any other. Each case pads the page with one-word commands up to its words.
TEST(ScriptCheck, ACommandMayEndOnThePagesLastWordButNotPastIt) {
    struct Case {
        const char* name;
        std::initializer_list<int> words;
        int end;  // the word the last one lands on
        bool sound;
    };
    const int last = kScriptPageWords - 1;
    const Case cases[] = {
        {"message step ending on the last word", {kMessage, 5, kMessageEnd}, last, true},
        {"message step whose end is past the page", {kMessage, 5, kMessageEnd}, last + 1, false},
        {"six words ending on the last word", {kSetState, 3, 1, 0, 1, kStateDone}, last, true},
        {"six words ending past the page", {kSetState, 3, 1, 0, 1, kStateDone}, last + 1, false},
        {"five words ending past the page", {kRaiseStat, 1, 4, 1, 0}, last + 2, false},
        {"a command on the last word", {kHealParty}, last, true},
        {"an unknown word on the last word", {-12345}, last, false},
    };
    for (const Case& c : cases) {
        std::vector<int> script(kScriptWords, 0);
        // Works back from the end word: three words ending on 74 start at 72, and five words
        // ending on 76 also start at 72. The words past the page go into the same buffer, so
        // kScriptWords must leave room for index 76.
        const int first = c.end - static_cast<int>(c.words.size()) + 1;
        // The padding must not be zero, since a zero ends a map script and the words under test
        // would never be reached.
        for (int i = 0; i < first; ++i) script[i] = kEncountersOff;
        int at = first;
        for (int w : c.words) script[at++] = w;
        std::vector<char> error(128, '\0');
        EXPECT_EQ(CheckScript(script.data(), kScriptHostMap, error.data(), error.size()), c.sound) << c.name << ": " << error.data();
    }
}

// A script that opens with kStepCountTalk has its four talks at fixed words, with zeros allowed in
// the gaps between them.
TEST(ScriptCheck, StepCountDialogueLayout) {
    std::vector<int> script(kScriptWords, 0);
    const int kSteps[][5] = {{kStepCountTalk, 300, kMessageEnd, kEnd, 0},
                             {kMessage, 301, kMessageEnd, kEnd, 0},
                             {kMessage, 302, kMessageEnd, kEnd, 0},
                             {kMessage, 303, kMessageEnd, kEnd, 0}};
    // Each talk takes five words, so the first fills 0 to 4 and words 5 to 12 stay zero before the
    // second starts at 13.
    const int kAt[] = {0, 13, 22, 32};
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 5; ++i) script[kAt[k] + i] = kSteps[k][i];
    std::vector<char> error(128, '\0');
    EXPECT_TRUE(CheckScript(script.data(), kScriptHostMap, error.data(), error.size())) << error.data();
    // Takes kMessage and 302 away from the third talk, so word 22 no longer starts one, and the
    // whole script must be refused.
    script[22] = 0;
    script[23] = 0;
    EXPECT_FALSE(CheckScript(script.data(), kScriptHostMap, error.data(), error.size()));
}

TEST(ScriptCheck, ObjectKindsThatRunOrHideThemselves) {
    ClearEventTables();
    EventRecord& hidden = g_objectBanks[2][3];
    hidden.nKind = 4;
    ASSERT_TRUE(SetScript(hidden, {kMessage, 20, kMessageEnd, kEnd, 0}));
    // Set after SetScript, so that nothing SetScript does to the page can undo it. For this kind
    // the check accepts 600 here and refuses 742 below.
    hidden.nScript[74] = 600;
    EventRecord& entry = g_floorStates[32][5];
    entry.nKind = 3;
    ASSERT_TRUE(SetScript(entry, {kMoveRoamer}));
    std::vector<char> report(512, '\0');
    EXPECT_EQ(CheckEventTables(report.data(), report.size()), 0) << report.data();
    hidden.nScript[74] = 742;
    // The same kind 3 entry passed with kMoveRoamer alone; with a sound and a message it must be
    // refused.
    ASSERT_TRUE(SetScript(entry, {kSound, 3, kMessage, 20, kMessageEnd}));
    // One fault from each of the two records, and both must be named in the one report.
    EXPECT_EQ(CheckEventTables(report.data(), report.size()), 2) << report.data();
    EXPECT_NE(std::strstr(report.data(), "object[2][3]"), nullptr) << report.data();
    EXPECT_NE(std::strstr(report.data(), "floor state[32][5]"), nullptr) << report.data();
    ClearEventTables();
}

TEST(ScriptCheck, EveryScriptOfANewGameIsSound) {
    ClearEventTables();
    InitNewGame();
    std::vector<char> report(4096, '\0');
    EXPECT_EQ(CheckEventTables(report.data(), report.size()), 0) << report.data();
}

TEST(ScriptCheck, TableWalkReportsWhereTheFaultIs) {
    ClearEventTables();
    // A scene without its kEnd, the same fault as in the case table, placed at bank 4, index 2 so
    // that the report has to give both numbers in that order.
    ASSERT_TRUE(SetScript(g_sceneEvents[4][2], {kMessage, 12, kMessageEnd}));
    std::vector<char> report(256, '\0');
    EXPECT_EQ(CheckEventTables(report.data(), report.size()), 1);
    EXPECT_NE(std::strstr(report.data(), "scene[4][2]"), nullptr) << report.data();
    ClearEventTables();
}

}  // namespace
