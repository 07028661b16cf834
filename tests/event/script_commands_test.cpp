// The command table itself: one row per word, a run function for every dispatched row, a place
// for every row, and no row for the words that are not commands.
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>

#include "event/script_commands.h"

namespace {

TEST(ScriptCommands, EachWordHasOneRowThatRunsSomewhere) {
    std::set<int> words;
    for (int i = 0; i < g_nScriptCommandCount; ++i) {
        const ScriptCommand& c = g_scriptCommands[i];
        SCOPED_TRACE(c.word);
        EXPECT_LT(c.word, 0);
        EXPECT_TRUE(words.insert(c.word).second) << "a second row would never be found";
        EXPECT_NE(c.where & kAnywhere, 0);
        EXPECT_EQ(c.where & ~kAnywhere, 0);
        EXPECT_GE(c.length, 0);
        if (c.word != kSound) {
            EXPECT_NE(c.run, nullptr);
        }
        EXPECT_EQ(FindScriptCommand(c.word), &c);
    }
}

TEST(ScriptCommands, LabelsEndsAndNumbersAreNotCommands) {
    for (int word : std::initializer_list<int>{0, 1, 42, kMessageEnd, kChoiceFirst, kChoiceSecond, kChoiceThird, kLabelIfSavedDone,
                     kLabelIfSavedPresent, kLabelIfHasItem, kLabelIfCondition, kLabelNameEntry, -12345}) {
        EXPECT_EQ(FindScriptCommand(word), nullptr) << word;
    }
    for (int word : std::initializer_list<int>{kMessageEnd, kMessage, 0, kEnd}) EXPECT_FALSE(IsScriptLabel(word)) << word;
    for (int word : std::initializer_list<int>{kChoiceFirst, kChoiceThird, kLabelIfHasItem, kLabelNameEntry}) EXPECT_TRUE(IsScriptLabel(word)) << word;
}

// The sound prefix has a row for its check, but only RunSoundCommand plays it: met by the
// dispatch it is a word the interpreter does not know.
TEST(ScriptCommands, TheSoundPrefixIsNeverDispatched) {
    const ScriptCommand* sound = FindScriptCommand(kSound);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->run, nullptr);
    EXPECT_NE(sound->check, nullptr);
}

}  // namespace
