// The 技術 tab: the list of a member's skills, the cost of the next level, raising a skill for
// Skill Points after the question with its refusals, the packed fields beyond the first 37
// skills, and the list's scrolling and panel.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/packed_digits.h"
#include "frame/sound_ids.h"
#include "menu/status_skills.h"
#include "tests/menu/status_fixture.h"

namespace {

class StatusSkills : public StatusTest {
protected:
    void SetUp() override {
        StatusTest::SetUp();
        for (int m = 0; m < 3; ++m) {
            for (int k = 0; k < kPackedWordCount; ++k) {
                g_roster[m].nSkillLevels[k] = 0;
                g_roster[m].nSkillCaps[k] = 0;
            }
        }
        g_generalBlock.nSkillPoints = 0;
    }
    static void Give(int member, int skill, int level, int cap) {
        SetPackedValue(g_roster[member].nSkillLevels, skill, level);
        SetPackedValue(g_roster[member].nSkillCaps, skill, cap);
    }
    static int Level(int member, int skill) { return GetPackedValue(g_roster[member].nSkillLevels, skill); }
    static int Cost(int skill, int level, int cap) {
        return ComputeSkillCost(g_skillTable[skill].nLevelUpCost, level, cap);
    }
    // The 技術 tab of member 0, its list entered.
    static void EnterList() {
        Open(kStatusTabAbility);
        Right();
        Decide();
        ASSERT_EQ(g_nStatusState, kStatusSkills);
        Step(-1);
        ASSERT_EQ(g_nSkillListState, kSkillListBrowse);
    }
    static std::string Message() { return harness::ToUtf8(g_szSkillMessage); }
};

TEST(SkillCost, GrowsWithTheLevelAndFallsWithTheCap) {
    struct Case {
        int base, level, cap, cost;
    } cases[] = {{3, 0, 9, 21}, {3, 8, 9, 45}, {3, 4, 5, 45}, {10, 0, 16, 0}, {0, 5, 9, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(ComputeSkillCost(c.base, c.level, c.cap), c.cost) << c.base << " " << c.level << " " << c.cap;
}

TEST_F(StatusSkills, TheListHoldsSkillsWithACapOrALevelInIdOrder) {
    Give(0, 40, 2, 0);  // a level without a cap still shows
    Give(0, 5, 0, 3);
    Give(0, 0, 1, 4);
    BuildSkillList(0);
    EXPECT_EQ(GetSkillListId(0), 0);
    EXPECT_EQ(GetSkillListId(1), 5);
    EXPECT_EQ(GetSkillListId(2), 40);
    EXPECT_EQ(g_skillList[2].nLevel, 2);
    EXPECT_EQ(g_skillList[1].nCap, 3);
    EXPECT_EQ(GetSkillListId(3), -1);
    EXPECT_EQ(GetSkillListId(-1), -1);
    EXPECT_EQ(g_skillList[3].nUsed, 0);
}

TEST_F(StatusSkills, AnEmptyListRefusesAndDoesNotMove) {
    EnterList();
    Down();
    Up();
    EXPECT_EQ(g_nSkillListCursor, 0);
    EXPECT_FALSE(PlayedAny());
    Decide();
    EXPECT_TRUE(Played(kSeBuzzer));
    EXPECT_EQ(g_nSkillListState, kSkillListMessage);
    EXPECT_EQ(Message(), u8"既に技術のＬＶは最大値です");
    Cancel();
    EXPECT_EQ(g_nSkillListState, kSkillListBrowse);
}

TEST_F(StatusSkills, ExactlyEnoughPointsRaiseTheSkillAndLeaveNone) {
    Give(0, 0, 2, 5);
    const int cost = Cost(0, 2, 5);
    ASSERT_GT(cost, 0);
    g_generalBlock.nSkillPoints = cost - 1;
    EnterList();
    Decide();
    EXPECT_EQ(Message(), u8"技術習得に必要なSkill Pointが不足しています");
    EXPECT_EQ(Level(0, 0), 2);
    Cancel();

    g_generalBlock.nSkillPoints = cost;
    Decide();
    ASSERT_EQ(g_nSkillListState, kSkillListQuestion);
    EXPECT_EQ(Message(), harness::ToUtf8(g_skillTable[0].szName) + u8"のＬＶが 1 上昇しました");
    EXPECT_EQ(g_nDirectMessageId, kSkillQuestion);
    Step(-1);  // the question is still open
    EXPECT_EQ(g_nSkillListState, kSkillListQuestion);
    Answer(0);
    Step(-1);
    EXPECT_EQ(Level(0, 0), 2);  // the level rises one frame after the answer
    Step(-1);
    EXPECT_EQ(Level(0, 0), 3);
    EXPECT_EQ(g_generalBlock.nSkillPoints, 0);
    EXPECT_TRUE(Played(kSeSkillUp));
    EXPECT_EQ(g_nSkillListState, kSkillListMessage);
    EXPECT_EQ(g_skillList[0].nLevel, 3);
    EXPECT_EQ(GetPackedValue(g_roster[0].nSkillCaps, 0), 5);
}

TEST_F(StatusSkills, AnsweringNoChangesNothingAndAFullSkillIsRefused) {
    Give(0, 1, 3, 3);
    Give(0, 2, 0, 2);
    g_generalBlock.nSkillPoints = 1000;
    EnterList();
    Decide();
    EXPECT_EQ(Message(), u8"既に技術のＬＶは最大値です");
    Cancel();
    Down();
    Decide();
    Answer(1);
    Step(-1);
    EXPECT_TRUE(Played(kSeCancel));
    EXPECT_EQ(g_nSkillListState, kSkillListBrowse);
    EXPECT_EQ(Level(0, 2), 0);
    EXPECT_EQ(g_generalBlock.nSkillPoints, 1000);
}

// Skills 37 and beyond live in the middle field of word id - 37, beside the low field of
// skill id - 37: raising one leaves the other skill's level and cap alone.
TEST_F(StatusSkills, ASkillBeyondTheFirst37RisesInItsOwnField) {
    Give(0, 3, 4, 6);
    Give(0, 40, 1, 2);
    g_generalBlock.nSkillPoints = Cost(40, 1, 2);
    EnterList();
    Down();
    ASSERT_EQ(GetSkillListId(g_nSkillListCursor), 40);
    Decide();
    Answer(0);
    Step(-1);
    Step(-1);
    EXPECT_EQ(Level(0, 40), 2);
    EXPECT_EQ(Level(0, 3), 4);
    EXPECT_EQ(GetPackedValue(g_roster[0].nSkillCaps, 3), 6);
    EXPECT_EQ(g_roster[0].nSkillLevels[3], 4 + 2 * 1000);
}

TEST_F(StatusSkills, ALongListScrollsAndShowsItsArrows) {
    for (int s = 0; s < 14; ++s) Give(0, s, 1, 3);
    EnterList();
    Draw();
    EXPECT_TRUE(DrewAt(u8"↓", 144, 164));
    EXPECT_FALSE(DrewAt(u8"↑", 144, 20));
    for (int i = 0; i < 12; ++i) Down();
    EXPECT_EQ(g_nSkillListCursor, 12);
    EXPECT_EQ(g_nSkillListScroll, 1);
    Down();
    Down();  // no row 14
    EXPECT_EQ(g_nSkillListCursor, 13);
    EXPECT_EQ(g_nSkillListScroll, 2);
    Draw();
    EXPECT_TRUE(DrewAt(u8"↑", 144, 20));
    EXPECT_FALSE(DrewAt(u8"↓", 144, 164));
    for (int i = 0; i < 13; ++i) Up();
    EXPECT_EQ(g_nSkillListScroll, 0);
    Cancel();
    EXPECT_EQ(g_nStatusState, kStatusBrowse);
    EXPECT_EQ(g_nSkillListState, kSkillListOutside);
    EXPECT_EQ(g_nSkillListCursor, 0);
}

TEST_F(StatusSkills, ThePanelShowsTheCostUntilTheCapAndTheCursorRowsText) {
    Give(0, 0, 2, 4);
    Give(0, 1, 3, 3);
    g_generalBlock.nSkillPoints = 77;
    EnterList();
    harness::RunFrames(1);
    harness::SaveShot("status_skill_list");
    Draw();
    char next[16];
    std::snprintf(next, sizeof next, "NEXT%6d", Cost(0, 2, 4));
    EXPECT_TRUE(DrewAt(next, 170, 26));
    EXPECT_EQ(ColorAt(harness::ToUtf8(g_skillTable[0].szName), 80, 26), KitMakeColor(0, 255, 255));
    EXPECT_EQ(ColorAt(harness::ToUtf8(g_skillTable[1].szName), 80, 37), KitMakeColor(255, 255, 255));
    EXPECT_TRUE(DrewAt(harness::ToUtf8(g_skillTable[0].szText[0]), 4, 184));
    EXPECT_TRUE(DrewAt("        77", 4, 116));
    EXPECT_TRUE(DrewRegion(kRegionPipSkill, 112 + 3, 29));
    EXPECT_TRUE(DrewRegion(kRegionPipEmpty, 112 + 9, 29));
    EXPECT_FALSE(DrewRegion(kRegionPipEmpty, 112 + 12, 29));
    // At its cap the row has no cost.
    for (int x = 0; x < 200; ++x) EXPECT_FALSE(DrewAt("NEXT     0", x, 37));
    for (const KitTraceEntry& e : KitTraceEntries())
        EXPECT_FALSE(e.kind == kTraceText && e.y == 2 * 37 && harness::ToUtf8(e.text.c_str()).rfind("NEXT", 0) == 0);
}

// A refusal in the middle of a full list: the message stands in the panel at the foot of the
// screen, and every row of the list is drawn whole above it (no strip across the rows).
TEST_F(StatusSkills, ARefusalStandsInThePanelBelowTheWholeList) {
    for (int s = 0; s < 14; ++s) Give(0, s, 1, 3);
    g_generalBlock.nSkillPoints = 0;
    EnterList();
    for (int i = 0; i < 7; ++i) Down();
    Decide();
    ASSERT_EQ(g_nSkillListState, kSkillListMessage);
    ASSERT_EQ(Message(), u8"技術習得に必要なSkill Pointが不足しています");
    harness::RunFrames(1);
    harness::SaveShot("status_skill_refusal");
    Draw();
    const int length = static_cast<int>(std::strlen(g_szSkillMessage));
    const int x = (64 - length) / 2 * 5;
    EXPECT_EQ(ColorAt(Message(), x, 202), KitMakeColor(255, 100, 100)) << "on the panel's middle line";
    EXPECT_TRUE(DrewRegion(kRegionMessagePanelFill, 0, 176));
    EXPECT_TRUE(DrewRegion(kRegionMessagePanelFrame, 0, 176));
    EXPECT_FALSE(DrewRegion(kRegionMessageStrip, 0, 110)) << "no strip over the list";
    // The twelve rows shown, each whole and above the panel.
    for (int r = 0; r < kSkillListRows; ++r) {
        const int y = 26 + 11 * r;
        EXPECT_EQ(ColorAt(harness::ToUtf8(g_skillTable[r].szName), 80, y), KitMakeColor(255, 255, 255)) << r;
        EXPECT_LE(y + 11, 176) << r;
    }
    for (const KitTraceEntry& e : KitTraceEntries()) {
        const bool acrossTheList = e.kind == kTraceImage && e.y >= 2 * 26 && e.y < 2 * 176 && e.w >= 2 * 300;
        EXPECT_FALSE(acrossTheList) << "a band at y " << e.y / 2;
    }
    Cancel();
    EXPECT_EQ(g_nSkillListState, kSkillListBrowse);
}

TEST_F(StatusSkills, TheListFollowsTheMemberAndTheTab) {
    Give(0, 0, 1, 2);
    Give(1, 7, 1, 2);
    Open(kStatusTabAbility);
    Right();
    ASSERT_EQ(g_nStatusTab, kStatusTabSkills);
    EXPECT_EQ(GetSkillListId(0), 0);
    Down();
    EXPECT_EQ(GetSkillListId(0), 7);
    Give(1, 3, 1, 2);
    Right();
    Left();  // back onto the tab: built again
    EXPECT_EQ(GetSkillListId(0), 3);
}

}  // namespace
