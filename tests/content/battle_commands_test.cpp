// The battle commands and the ailments: names, help lines and the values the battle reads.
#include <gtest/gtest.h>

#include <cstring>

#include "battle/battle_records.h"
#include "tests/content/content_checks.h"
#include "tests/harness/harness.h"

namespace {

TEST(BattleCommands, EveryCommandHasANameAndAHelpLine) {
    for (int id = 0; id < kCommandCount; ++id) {
        SCOPED_TRACE(id);
        const CommandRecord& c = g_commandTable[id];
        EXPECT_TRUE(Terminated(c.szName));
        EXPECT_TRUE(Terminated(c.szHelp));
        EXPECT_GT(std::strlen(c.szName), 0u);
        EXPECT_GT(std::strlen(c.szHelp), 0u);
    }
    // The grid cell (x, y) shows command x + 7 - 3y: the centre is 攻撃, the top right 回復.
    EXPECT_EQ(harness::ToUtf8(g_commandTable[1 + 7 - 3 * 1].szName), u8"攻撃");
    EXPECT_EQ(harness::ToUtf8(g_commandTable[2 + 7 - 3 * 0].szName), u8"回復");
    EXPECT_EQ(harness::ToUtf8(g_commandTable[kCommandGather].szHelp), u8"特異技能に使用する属性を蓄積します");
}

TEST(Statuses, SevenAilmentsThenTheEndMark) {
    for (int id = 0; id < kStatusCount; ++id) {
        SCOPED_TRACE(id);
        const StatusRecord& s = g_statusTable[id];
        EXPECT_EQ(s.nId, id);
        EXPECT_GE(s.nSpeedReduction, 0);
        EXPECT_LT(s.nSpeedReduction, 100);
        EXPECT_TRUE(s.nTurns >= 1 || (id == 6 && s.nTurns == -1));
        EXPECT_EQ(s.nIconX % 16, 0);
        EXPECT_EQ(s.nIconY % 16, 0);
        EXPECT_TRUE(Terminated(g_szStatusNames[id]));
    }
    EXPECT_EQ(g_statusTable[kStatusCount].nId, -1);
    EXPECT_EQ(harness::ToUtf8(g_szStatusNames[0]), u8"猛毒");
    EXPECT_EQ(harness::ToUtf8(g_szStatusNames[6]), u8"死亡");
}

}  // namespace
