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
    const int open[] = {1, 5, 20, 51, 52, 53, 54, 61, 62, 100, 199};
    int nOpen = 0;
    for (int i = 0; i < 200; ++i) nOpen += b.nFacilityFlags[i] == 1;
    EXPECT_EQ(nOpen, 11);
    for (int i : open) EXPECT_EQ(b.nFacilityFlags[i], 1) << i;
    EXPECT_STREQ(b.szEditionTag, "0.70.");
    // Every byte outside the named words is 0, padding included.
    const unsigned char* p = reinterpret_cast<const unsigned char*>(&b);
    for (size_t k = 1181; k < sizeof(GeneralBlock); ++k) EXPECT_EQ(p[k], 0) << k;
    for (int w : b.nSpare) EXPECT_EQ(w, 0);
}

}  // namespace
