/*
 * Fills the global block with the byte 0x5a before resetting it, so that a word the reset forgets
 * shows up as junk instead of passing on a zero left from before.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "data/general_block.h"

namespace {

TEST(GeneralBlock, ResetGivesTheTemplateWords) {
    std::memset(&g_generalBlock, 0x5a, sizeof(g_generalBlock));
    ResetGeneralBlock();
    const GeneralBlock& b = g_generalBlock;
    EXPECT_EQ(b.nGold, 0);
    EXPECT_EQ(b.nSkillPoints, 0);
    EXPECT_EQ(b.nChoiceWord, 199);
    EXPECT_EQ(b.nSceneEventsEnabled, 1);
    EXPECT_EQ(b.nPlayFrames + b.nPlaySeconds + b.nPlayMinutes + b.nPlayHours, 0);
    EXPECT_EQ(b.nFixUpDone, 0);
    EXPECT_EQ(b.nSavedInDungeon, 0);
    EXPECT_STREQ(b.szEditionTag, "0.70.");
    // Every byte outside the named words is 0, padding included.
    const unsigned char* p = reinterpret_cast<const unsigned char*>(&b);
    // Reading raw bytes reaches the padding between members, which no check by member name can
    // see.
    for (size_t k = 1181; k < sizeof(GeneralBlock); ++k) EXPECT_EQ(p[k], 0) << k;
    for (int w : b.nSpare) EXPECT_EQ(w, 0);
    EXPECT_EQ(b.nBookCheck, 0u);
    for (char c : b.szBookPlace) EXPECT_EQ(c, 0);
}

}  // namespace
