// Choices at the end of a message step, the chest questions and the direct question.
#include "story_fixture.h"

namespace {

// Runs frames until the window reaches the state or closes; returns the frames run.
int RunUntilState(int state) {
    // The limit keeps a window that never gets there from hanging the test; callers check the
    // state or the closing themselves. The tests pass -1 to wait for the window to close.
    for (int i = 0; i < 200; ++i) {
        if (g_nStoryState == state || g_nScreenActive[kScreenStoryWindow] == 0) return i;
        StoryTest::Frame();
    }
    return 200;
}

TEST_F(StoryTest, ChoiceCursorLandsOnTheRightLabel) {
    struct Case {
        int opcode, downs, ups, pcAfter;
    };
    // Labels: first at word 2, second at word 5, third at word 8.
    for (Case c : {Case{kChoice2, 0, 0, 3}, Case{kChoice2, 1, 0, 6}, Case{kChoice2, 3, 0, 6},
                   Case{kChoice3, 2, 0, 9}, Case{kChoice3, 5, 0, 9}, Case{kChoice3, 1, 3, 3},
                   Case{kChoice3, 1, 0, 6}}) {
        SCOPED_TRACE(testing::Message() << c.opcode << " down " << c.downs << " up " << c.ups);
        Msg(40, 0, 0, 0, {"はい", "いいえ", "たぶん", "四行目"});
        Open({c.opcode, 40, kChoiceFirst, kEnd, 0, kChoiceSecond, kEnd, 0, kChoiceThird, kEnd, 0});
        // SetUp runs once for the test, not for each case, so the state is set back by hand.
        g_nStoryState = 0;
        RunUntilState(2);
        ASSERT_EQ(g_nStoryState, 2);
        EXPECT_EQ(Shown(3), "") << "only the first page of a choice is shown";
        for (int i = 0; i < c.downs; ++i) Frame(false, 2);
        for (int i = 0; i < c.ups; ++i) Frame(false, 8);
        Frame(true);
        EXPECT_EQ(g_nStoryState, 3);
        EXPECT_EQ(g_nEventPc, 0) << "the position moves only while the label is sought";
        RunUntilState(-1);
        EXPECT_FALSE(IsOpen());
        EXPECT_EQ(g_nEventPc, c.pcAfter);
        EXPECT_EQ(g_nStoryLabel, 0);
    }
}

TEST_F(StoryTest, KeyOptionsInAPlainStepStartAChoiceAndAMissingLabelStopsAtTheLastWord) {
    Msg(293, -1, 0, 0, {"はい", "いいえ"});
    Open({kMessage, 293, kMessageEnd, kEnd, 0});
    RunUntilState(2);
    ASSERT_EQ(g_nStoryState, 2);
    Frame(true);
    RunUntilState(-1);
    EXPECT_FALSE(IsOpen());
    // The script holds no choice label, so the search runs on beyond the five words given and
    // leaves the position at 74.
    EXPECT_EQ(g_nEventPc, 74);
}

TEST_F(StoryTest, ChestAnswersMoveThePositionAndEndTheMode) {
    struct Case {
        int mode, downs, pcAfter;
    };
    for (Case c : {Case{2, 0, 10}, Case{2, 1, 3}, Case{1, 0, 10}, Case{1, 3, 3}}) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " down " << c.downs);
        Msg(292, -1, 0, 0, {"＠＠＠を使って開けますか？"});
        Msg(293, -1, 0, 0, {"はい", "いいえ"});
        Msg(294, -1, 0, 0, {"技で開けますか？"});
        Msg(295, -1, 0, 0, {"はい", "いいえ"});
        g_nItemMessageMode = c.mode;
        g_nChestKeyItem = 0;
        g_nChestKeyCount = 1;
        Open({kLockedChest, 5, 1, 0, kMessageEnd, kEnd, 292, 293, 294, 295});
        // This has to follow Open, which puts the position on word 0. From 7 in mode 2 or 5 in
        // mode 1 the answers lead to the same places: yes to 10, just past the four message
        // numbers, and no to 3.
        g_nEventPc = c.mode == 2 ? 7 : 5;
        g_nStoryState = 0;
        Frames(30);
        EXPECT_EQ(g_nStoryState, 1) << "the question waits for decide";
        Frame(true);
        RunUntilState(2);
        ASSERT_EQ(g_nStoryState, 2);
        EXPECT_EQ(g_nStoryStep, 2);
        for (int i = 0; i < c.downs; ++i) Frame(false, 2);
        EXPECT_EQ(g_nStoryCursor, c.downs > 0 ? 1 : 0);
        Frame(true);
        EXPECT_FALSE(IsOpen());
        EXPECT_EQ(g_nEventPc, c.pcAfter);
        EXPECT_EQ(g_nItemMessageMode, 0);
    }
}

TEST_F(StoryTest, DirectQuestionAnswersYesOrNo) {
    for (int downs : {0, 1}) {
        SCOPED_TRACE(downs);
        Msg(285, 0, 0, 0, {"タイトルに戻りますか？", "二行目"});
        Msg(kYesNoMessage, -1, 0, 0, {"はい", "いいえ"});
        g_nDirectMessage = 1;
        g_nDirectMessageId = 285;
        // Starting on 1 shows that the window itself moves the cursor to 0 when the question
        // opens.
        g_nYesNoCursor = 1;
        g_nStoryState = 0;
        g_nScreenActive[kScreenStoryWindow] = 1;
        Frames(40);
        EXPECT_EQ(g_nStoryMessage, 285);
        EXPECT_EQ(g_nYesNoCursor, 0);
        Frame(true);
        EXPECT_EQ(g_nStoryMessage, kYesNoMessage);
        RunUntilState(10);
        ASSERT_EQ(g_nStoryState, 10);
        for (int i = 0; i < downs; ++i) Frame(false, 2);
        Frame(true);
        EXPECT_FALSE(IsOpen());
        // The cursor keeps its value after the window closes and so carries the answer: 0 for yes,
        // 1 for no.
        EXPECT_EQ(g_nYesNoCursor, downs);
        EXPECT_EQ(g_nDirectMessage, 0);
        EXPECT_EQ(g_nStoryState, 0);
    }
}

}  // namespace
