// Commands whose operands point outside their tables do nothing: the word counts as one the
// interpreter does not know (the talk ends; a scene stands on it) and a fault is counted.
#include "script_fixture.h"

#include <vector>

namespace {

struct FaultCase {
    // Becomes part of the test's name through the generator below, so it must be unique within the
    // table and use only letters, digits, spaces and hyphens.
    const char* name;
    // The list refers to its words without owning them. The rows live in a table of static
    // lifetime, so the copies GoogleTest makes of a row still point at valid words; a row built
    // inside a function would not give that.
    std::initializer_list<int> words;
    // Word where the command is placed and the cursor starts. A start of 74 puts kEnd on the last
    // word of the page, so its operand would have to come from word 75.
    int startPc;
    int modes = 3;  // 1 the dungeon, 2 a scene, 3 both
};

// The condition rows carry a matching label further on, so a test wrongly taken as true would have
// somewhere to jump and the moved position would show.
const FaultCase kFaultCases[] = {
    {"done test map 50", {kIfSavedDone, 50, 0, 0, kEnd, 0, kLabelIfSavedDone}, 0},
    {"done test object 15", {kIfSavedDone, 3, 15, 0, kEnd, 0, kLabelIfSavedDone}, 0},
    {"present test map -1", {kIfSavedPresent, -1, 0, 0, kEnd, 0, kLabelIfSavedPresent}, 0},
    {"state map 50", {kSetState, 50, 0, 0, 1, kStateDone, kEnd, 0}, 0},
    {"state object -1", {kSetState, 3, -1, 0, 1, kStateHide, kEnd, 0}, 0},
    {"state script word 75", {kSetState, 3, 0, 75, 1, kStateScriptWord, kEnd, 0}, 0},
    {"state scene bank 30", {kSetState, 30, 0, 0, 1, kStateSceneWord, kEnd, 0}, 0},
    {"state live slot 70", {kSetState, 3, 70, 0, 1, kStateLiveObject, kEnd, 0}, 0},
    {"progress word 10", {kProgressWord, kProgressWordsB, 10, 1, kEnd, 0}, 0},
    {"script flag word 1", {kProgressWord, kProgressScriptFlag, 1, 1, kEnd, 0}, 0},
    {"facility 200", {kProgressWord, kProgressFacility, 200, 1, kEnd, 0}, 0},
    {"leave to no screen", {kLeave, 8, 0, 0, 0, kEnd, 0}, 0},
    {"leave to scene bank 30", {kLeave, kScreenEventScene, 30, 0, 0, kEnd, 0}, 0},
    {"leave to map 60", {kLeave, kScreenDungeon, 60, 0, 0, kEnd, 0}, 0},
    {"continue scene index 50", {kContinue, kContinueScene, 0, 50}, 0},
    {"continue object map 50", {kContinue, kContinueObject, 50, 0}, 0},
    {"sound 200", {kSound, 200, kEnd, 0}, 0},
    {"bonus facility 200", {kBonusFacility, 200, 1, 0, 0, 0, 0, kEnd, 0}, 0},
    {"shop 20", {kOpenShop, 20, kEnd, 0}, 0, 1},  // waits in a scene
    {"message 3000", {kMessage, 3000, kMessageEnd, kEnd, 0}, 0},
    {"time record 50", {kStampTime, 50, kEnd, 0}, 0},
    {"item test item 742", {kIfHasItem, 742, kEnd, 0, kLabelIfHasItem}, 0},
    {"end operand past the page", {kEnd}, 74, 2},  // the dungeon never reads it
    {"test operands past the page", {kIfSavedDone, 3, 0, 0}, 72},
};

class FaultTest : public ScriptTest, public ::testing::WithParamInterface<FaultCase> {
protected:
    // Writes the row's words by hand because they may start anywhere in the page. The page is
    // cleared first, so the words around the command are zeros and not leftovers from another
    // script.
    void Place() {
        const FaultCase& c = GetParam();
        std::memset(g_objects[0].nScript, 0, sizeof g_objects[0].nScript);
        int i = c.startPc;
        for (int w : c.words) g_objects[0].nScript[i++] = w;
        g_nEventSlot = 0;
        g_nEventPc = c.startPc;
    }
    // Copies the saved state, the live objects and the occupancy grid as raw bytes, so one
    // comparison before and after Run shows a write to any of them, whichever table the bad
    // operand was aimed at. Object 0 is left out because it is the one holding the script.
    std::vector<char> Snapshot() {
        std::vector<char> bytes;
        auto add = [&](const void* p, size_t n) {
            const char* b = static_cast<const char*>(p);
            bytes.insert(bytes.end(), b, b + n);
        };
        add(&g_generalBlock, sizeof g_generalBlock);
        add(g_floorStates, sizeof g_floorStates);
        add(g_sceneEvents, sizeof g_sceneEvents);
        // Starts at the second object and drops one element from the size, which covers object 1
        // up to the last.
        add(&g_objects[1], sizeof g_objects - sizeof g_objects[0]);
        add(g_occupancy, sizeof g_occupancy);
        return bytes;
    }
};

TEST_P(FaultTest, EndsATalk) {
    // Bit 1 selects the dungeon: a row with modes 2 is skipped here, one with 1 or 3 runs.
    if (!(GetParam().modes & 1)) GTEST_SKIP();
    Place();
    std::vector<char> before = Snapshot();
    Run(g_nRunModeMap);
    ExpectMapEventEnded();
    EXPECT_EQ(g_nScriptFaultCount, 1);
    EXPECT_EQ(g_nNextScreen, -1);
    EXPECT_TRUE(Snapshot() == before);
}

TEST_P(FaultTest, HoldsAScene) {
    if (!(GetParam().modes & 2)) GTEST_SKIP();
    Place();
    std::vector<char> before = Snapshot();
    // Two calls show that the scene stays on the bad word: the position does not move, so the
    // second call meets the same word and the fault count reaches 2.
    Run(g_nRunModeScene, 2);
    EXPECT_EQ(g_nEventPc, GetParam().startPc);
    EXPECT_EQ(g_nScriptFaultCount, 2);
    EXPECT_EQ(g_nNextScreen, -1);
    EXPECT_TRUE(Snapshot() == before);
}

INSTANTIATE_TEST_SUITE_P(Script, FaultTest, ::testing::ValuesIn(kFaultCases),
                         [](const ::testing::TestParamInfo<FaultCase>& param) {
                             // GoogleTest accepts only letters, digits and underscores here, so
                             // "present test map -1" becomes "present_test_map__1".
                             std::string name;
                             for (const char* p = param.param.name; *p; ++p)
                                 name += (*p == ' ' || *p == '-') ? '_' : *p;
                             return name;
                         });

TEST_F(ScriptTest, CursorOutsideTheTableDoesNothing) {
    struct Case { int slot, pc, page; };
    for (Case c : {Case{70, 0, 0}, Case{-1, 0, 0}, Case{0, 75, 0}, Case{0, -1, 0}, Case{0, 0, 1}}) {
        // One part of the cursor is wrong in each case: the slot, the word or the page. A scene
        // must leave the bad cursor as it is, while a talk must end.
        g_nEventSlot = c.slot;
        g_nEventPc = c.pc;
        g_nEventPage = c.page;
        Run(g_nRunModeScene);
        EXPECT_EQ(g_nEventSlot, c.slot);
        EXPECT_EQ(g_nEventPc, c.pc);
        // The map run of the previous case ended the talk, so it has to be marked pending again.
        g_nTalkPending = 1;
        Run(g_nRunModeMap);
        ExpectMapEventEnded();
        // The last case leaves page 1 behind, and the cursor is global.
        g_nEventPage = 0;
    }
}

}  // namespace

#ifndef NDEBUG
namespace {

TEST_F(ScriptTest, DebugBuildsReportTheFaultOnStandardError) {
    g_nScriptFaultReport = 1;
    // The command is loaded at word 0 of slot 4, and its map operand 50 is out of range; the text
    // checked below has to name that slot and word.
    Load(4, {kIfSavedDone, 50, 0, 0, kEnd, 0});
    ::testing::internal::CaptureStderr();
    Run(g_nRunModeMap);
    std::string text = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(text.find("slot 4 word 0"), std::string::npos) << text;
    EXPECT_NE(text.find("floor state out of range"), std::string::npos) << text;
}

}  // namespace
#endif
