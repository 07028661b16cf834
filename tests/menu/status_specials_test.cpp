// The 特異 tab: learning a special with a tome after the question, the grid cursor over eight
// pages, and the battle's choice with its refusals in their order and the hand-back.
#include <gtest/gtest.h>

#include <string>

#include "battle/battle_state.h"
#include "battle/special_phase.h"
#include "battle/specials.h"
#include "data/packed_digits.h"
#include "frame/sound_ids.h"
#include "menu/status_specials.h"
#include "tests/menu/status_fixture.h"

namespace {

class StatusSpecials : public StatusTest {
protected:
    void SetUp() override {
        StatusTest::SetUp();
        ResetInventory();
        for (int m = 0; m < 3; ++m)
            for (int w = 0; w < kPackedWordCount; ++w) g_roster[m].nSkillLevels[w] = 0;
        // Member 0 leans on wind.
        for (int e = 0; e < kElementCount; ++e) g_roster[0].nElement[e] = e == 2 ? 40 : 0;
        g_nSpecialListRow = 0;
        g_nSpecialListPage = 0;
        g_nSpecialListState = kSpecialListOutside;
    }
    static void Learn(int member, int id) { RaiseSpecialLevel(id, &g_roster[member]); }
    // The 特異 list of member 0 from the camp menu.
    static void EnterList() {
        Open(kStatusTabAbility);
        Right();
        Right();
        Decide();
        ASSERT_EQ(g_nStatusState, kStatusSpecialList);
        Step(-1);
        ASSERT_EQ(g_nSpecialListState, kSpecialListBrowse);
    }
    static void Cursor(int id) {
        g_nSpecialListPage = id / kSpecialsPerPage;
        g_nSpecialListRow = id % kSpecialsPerPage;
    }
    // The battle opens the choice for the member in slot 0, on a field copied from the roster.
    static void OpenFromBattle(int kind = 0) {
        for (int s = 0; s < kCombatantCount; ++s) CopyUnitDefinition(&g_combatants[s], 0);
        for (int s = 0; s < 3; ++s) g_combatants[s] = g_roster[s];
        g_nBattleKind = kind;
        g_nChaserInBattle = 0;
        g_nScreenActive[kScreenBattle] = 1;
        g_nSpecialState = kSpecialStateChoosing;
        OpenSpecialChoice(0);
        ASSERT_EQ(g_nScreenActive[kScreenStatus], 1);
        ASSERT_EQ(g_nScreenActive[kScreenBattle], 0);
        Step(-1);
        ASSERT_EQ(g_nStatusMember, 0);
    }
};

TEST_F(StatusSpecials, ATomeTeachesTheNextSpecialOfTheBranch) {
    AddItem(542);
    AddItem(542);
    EnterList();
    Cursor(11);
    Decide();  // its root is not known: nothing happens
    EXPECT_EQ(g_nSpecialListState, kSpecialListBrowse);
    EXPECT_FALSE(PlayedAny());
    Cursor(10);
    Decide();
    ASSERT_EQ(g_nSpecialListState, kSpecialListQuestion);
    Answer(0);
    Step(-1);
    EXPECT_TRUE(Played(kSeSpecialLearned));
    for (int i = 0; i < 89; ++i) Step(kButtonDecide);  // the wait cannot be cut short
    EXPECT_EQ(g_nSpecialListState, kSpecialListQuestion);
    Step(-1);
    EXPECT_TRUE(Played(kSeLevelUp));
    EXPECT_EQ(g_nSpecialListState, kSpecialListLearned);
    EXPECT_EQ(IsSpecialLearned(&g_roster[0], 10), 1);
    EXPECT_EQ(CountItem(542), 1);
    EXPECT_STREQ(g_szSpecialLearnMessage, "特異『風化破鎧』会得!!");
    harness::RunFrames(1);
    harness::SaveShot("status_special_learned");
    Decide();
    EXPECT_EQ(g_nSpecialListState, kSpecialListBrowse);
    // The branch opens: 11 and 12 can be learned now, 13 not yet.
    Draw();
    EXPECT_TRUE(DrewAt(u8"会得可能!!", 230, 26 + 16 * 1));
    EXPECT_TRUE(DrewAt(u8"会得可能!!", 230, 26 + 16 * 2));
    EXPECT_TRUE(DrewAt(u8"？？？", 230, 26 + 16 * 3));
    EXPECT_TRUE(DrewAt(u8"風化破鎧", 230, 26));
    Cursor(11);
    harness::RunFrames(1);
    harness::SaveShot("status_special_tree");
}

TEST_F(StatusSpecials, NoAnswersNoAndKeepsTheTome) {
    AddItem(542);
    EnterList();
    Cursor(10);
    Decide();
    Answer(1);
    Step(-1);
    EXPECT_EQ(g_nSpecialListState, kSpecialListBrowse);
    EXPECT_EQ(CountItem(542), 1);
    EXPECT_EQ(IsSpecialLearned(&g_roster[0], 10), 0);
}

TEST_F(StatusSpecials, TheGridWalksEightPages) {
    EnterList();
    Cursor(65);
    Right();
    EXPECT_EQ(g_nSpecialListPage, 7);
    EXPECT_EQ(g_nSpecialListRow, 0);
    Right();
    EXPECT_EQ(g_nSpecialListPage, 7);
    Down();
    Down();
    Down();
    Down();
    EXPECT_EQ(g_nSpecialListRow, 3);  // 73 is the last
    Left();
    EXPECT_EQ(g_nSpecialListPage, 6);
    Up();
    EXPECT_EQ(g_nSpecialListRow, 2);
    Cancel();
    EXPECT_EQ(g_nStatusState, kStatusBrowse);
}

TEST_F(StatusSpecials, EntryMovesToTheFirstLearnedSpecial) {
    Learn(0, 12);
    Cursor(3);
    EnterList();
    EXPECT_EQ(g_nSpecialListPage, 1);
    EXPECT_EQ(g_nSpecialListRow, 2);
}

TEST_F(StatusSpecials, TheBattleChoiceRefusesInOrder) {
    struct Case {
        const char* name;
        int id;
        int battleKind;
        int pool;
        int condition;
        int standing;  // present, living members
        const char* refusal;
    } cases[] = {
        {"not learned", 20, 0, 9, 100, 3, "会得していない特異技能です"},
        {"too little in the pool", 11, 0, 1, 100, 3, "コストが不足しています"},
        {"condition too low", 37, 0, 9, 100, 3, "この特異を発動できる体調ではありません"},
        {"alone", 37, 0, 9, 120, 1, "対象が存在しません"},
        {"passive", 35, 0, 9, 100, 3, "この特異は会得しているだけで効果があります"},
        {"event battle", 30, 1, 9, 100, 3, "この特異は特殊戦闘時は使用できません"},
        {"usable", 11, 0, 9, 100, 3, ""},
        {"usable in a random encounter", 30, 0, 9, 100, 3, ""},
    };
    for (const Case& c : cases) {
        SetUp();
        for (int id : {11, 30, 35, 37}) {
            if (id == 37) SetPackedDigit(g_roster[0].nSkillLevels, 37);
            else Learn(0, id);
        }
        g_roster[0].nCondition = c.condition;
        for (int m = 1; m < 3; ++m) g_roster[m].nPresent = m < c.standing ? 1 : 0;
        OpenFromBattle(c.battleKind);
        for (int& p : g_nDarkMatter) p = c.pool;
        Cursor(c.id);
        Decide();
        Step(-1);
        if (c.refusal[0] != '\0') {
            EXPECT_STREQ(g_szSpecialRefusal, c.refusal) << c.name;
            EXPECT_TRUE(Played(kSeBuzzer)) << c.name;
            EXPECT_EQ(g_nScreenActive[kScreenBattle], 0) << c.name;
            Cancel();
            EXPECT_EQ(g_nSpecialListState, kSpecialListBrowse) << c.name;
        } else {
            EXPECT_EQ(g_nSpecialChosen, c.id) << c.name;
            EXPECT_EQ(g_nSpecialState, kSpecialStateFirstTarget) << c.name;
            EXPECT_EQ(g_nScreenActive[kScreenBattle], 1) << c.name;
            EXPECT_EQ(g_nScreenActive[kScreenStatus], 0) << c.name;
            EXPECT_EQ(g_nStatusState, kStatusEnter) << c.name;
        }
    }
}

TEST_F(StatusSpecials, CancelHandsTheTurnBack) {
    Learn(0, 10);
    OpenFromBattle();
    Cancel();
    EXPECT_EQ(g_nSpecialState, kSpecialStateCancelled);
    EXPECT_EQ(g_nScreenActive[kScreenBattle], 1);
    EXPECT_EQ(g_nScreenActive[kScreenStatus], 0);
    EXPECT_EQ(g_nStatusState, kStatusEnter);
}

TEST_F(StatusSpecials, ThePanelShowsCostTreeAndGreysWhatCannotBeUsed) {
    Learn(0, 10);
    Learn(0, 11);
    OpenFromBattle();
    g_nDarkMatter[2] = 1;
    Cursor(11);
    Draw();
    EXPECT_EQ(ColorAt(u8"風化破鎧", 230, 26), KitMakeColor(255, 255, 255));
    EXPECT_EQ(ColorAt(u8"野火を煽る風", 230, 42), KitMakeColor(155, 155, 155));
    EXPECT_TRUE(DrewRegion(Shifted(kRegionElementPip, 0, 16), 154, 6));
    EXPECT_TRUE(DrewRegion(Shifted(kRegionElementPip, 0, 16), 163, 6));
    EXPECT_TRUE(DrewRegion(kRegionSpecialNodeHidden, g_specialTable[12].nTreeX, g_specialTable[12].nTreeY));
    harness::RunFrames(1);
    harness::SaveShot("status_special_choice");
    // A special without a tree dims the chart and says so.
    Cursor(40);
    Draw();
    EXPECT_TRUE(harness::Drew(u8"この特異はスキルツリーが存在しません"));
}


}  // namespace
