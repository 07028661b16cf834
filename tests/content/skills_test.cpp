// The skill table: every skill has a name and its three lines, the values that the battle's
// rolls read are consistent, and the equip messages name skills from it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "battle/battle_records.h"
#include "data/stats.h"
#include "tests/content/content_checks.h"
#include "tests/harness/harness.h"

namespace {

TEST(Skills, EverySkillHasANameAndThreeLines) {
    for (int id = 0; id < kSkillCount; ++id) {
        SCOPED_TRACE(id);
        const SkillRecord& s = g_skillTable[id];
        EXPECT_EQ(s.nId, id);
        EXPECT_TRUE(Terminated(s.szName));
        EXPECT_EQ(std::strlen(s.szName), 4u) << "two full-width characters";
        for (const auto& line : s.szText) {
            EXPECT_TRUE(Terminated(line));
            EXPECT_GT(std::strlen(line), 0u);
        }
        EXPECT_EQ(harness::ToUtf8(s.szText[0]).rfind(u8"【発動条件】", 0), 0u);
        EXPECT_EQ(harness::ToUtf8(s.szText[1]).rfind(u8"【効　　果】", 0), 0u);
        EXPECT_GE(s.nLevelUpCost, 1);
    }
}

TEST(Skills, TheRolledValuesFitTheirKinds) {
    for (int id = 0; id < kSkillCount; ++id) {
        SCOPED_TRACE(id);
        const SkillRecord& s = g_skillTable[id];
        EXPECT_TRUE(s.nUseKind == 0 || s.nUseKind == 10 || s.nUseKind == 100);
        EXPECT_TRUE(s.nStatKind == 0 || s.nStatKind == 1 || s.nStatKind == 9 || s.nStatKind == -1);
        if (s.nUseKind == 10) {
            EXPECT_GE(s.nUsesPerLevel, 1) << "a limited skill that can never trigger";
        }
        if (s.nUseKind == 100) {
            EXPECT_GE(s.nStatusThreshold, 1);
        }
        // Only the battle skills roll.
        if (id > kSkillHeal) {
            EXPECT_EQ(s.nBaseChance, 0);
        }
    }
    // The defence skills add their level times their power.
    EXPECT_EQ(g_skillTable[kSkillIronWall].nPower, 3);
    EXPECT_EQ(g_skillTable[kSkillBreakfall].nPower, 1);
    EXPECT_EQ(g_skillTable[kSkillRevive].nBaseChance, 250);
}

TEST(Skills, EquipMessagesNameSkillsFromTheTable) {
    ASSERT_NE(g_pfnGetSkillName, nullptr);
    EXPECT_EQ(harness::ToUtf8(g_pfnGetSkillName(kSkillHeal)), u8"回復");
    EXPECT_STREQ(g_pfnGetSkillName(-1), "");
    EXPECT_STREQ(g_pfnGetSkillName(kSkillCount), "");
}

}  // namespace
