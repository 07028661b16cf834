// The help screen: rudu's greeting, the list, each topic's message before its page, the
// farewell back to the camp menu, and the one-message steps it writes into slot 0.
#include "menu/help_screen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/content_set.h"
#include "event/event_record.h"
#include "event/event_scene.h"
#include "event/script.h"
#include "event/script_commands.h"
#include "event/story_window.h"
#include "frame/sheet_regions.h"
#include "tests/menu/front_fixture.h"

namespace {

// Some tests run whole frames, because a message is read in the story window, a screen of its own
// that the help screen waits for. Others set g_nHelpState directly and run a single update.
class HelpTest : public FrontTest {
protected:
    void SetUp() override {
        FrontTest::SetUp();
        g_nScreenActive[kScreenHelp] = 1;
    }

    bool WindowOpen() const { return g_nScreenActive[kScreenStoryWindow] != 0; }

    // Runs frames until the help screen waits in the state (pressing nothing).
    bool RunTo(int state) {
        // After 400 frames it gives up and returns false, so the caller's ASSERT_TRUE fails
        // instead of the test hanging.
        return harness::RunUntil([state] { return g_nHelpState == state; }, 400);
    }
    // Reads the open message to its end with decide.
    bool CloseWindow() {
        for (int i = 0; i < 40 && WindowOpen(); ++i) harness::Tap(kKeyZ, 25);
        return !WindowOpen();
    }
    // One press (the keyboard takes a new press only some frames after the last).
    void Press(int key) {
        harness::Hold(key);
        harness::RunFrame();
        harness::Release(key);
        // The copy is taken before the 25 idle frames, whose own trace would replace that of the
        // press. PressPlayed searches this copy, where Played would see a later frame.
        const std::vector<KitTraceEntry> trace = KitTraceEntries();
        harness::RunFrames(25);
        m_pressTrace = trace;
    }
    bool PressPlayed(int se) const {
        for (const KitTraceEntry& e : m_pressTrace)
            if (e.kind == kTraceSound && e.handle == g_seHandles[se]) return true;
        return false;
    }
    std::vector<KitTraceEntry> m_pressTrace;
    // The help screen writes its message step into the script of object 0, so a zero in word 0
    // means that no step is left there.
    const int* Slot0() const { return g_objects[0].nScript; }
};

TEST_F(HelpTest, AVisitGreetsListsShowsATopicAndSaysGoodbye) {
    ASSERT_TRUE(RunTo(kHelpGreeting));
    EXPECT_TRUE(Mp3Playing(kMp3Help));
    EXPECT_TRUE(WindowOpen());
    EXPECT_EQ(g_nStoryMessage, kHelpGreetingMessage);
    ASSERT_TRUE(CloseWindow());
    ASSERT_TRUE(RunTo(kHelpList));
    EXPECT_EQ(g_nEventPc, 0);
    EXPECT_EQ(Slot0()[0], 0);

    Press(kKeyDown);
    Press(kKeyDown);
    EXPECT_EQ(g_nHelpTopic, 2);
    Press(kKeyZ);
    EXPECT_EQ(g_nHelpState, kHelpTopicMessage);
    EXPECT_EQ(g_nStoryMessage, g_helpTopics[2].nMessage);
    ASSERT_TRUE(CloseWindow());
    EXPECT_EQ(g_nHelpState, kHelpPage);
    EXPECT_TRUE(harness::Drew(u8"気絶について"));
    EXPECT_TRUE(harness::Drew(u8"【条件】"));
    EXPECT_EQ(g_nEventPc, 0);

    Press(kKeyX);
    EXPECT_TRUE(PressPlayed(kSePageClose));
    EXPECT_EQ(g_nHelpState, kHelpList);
    EXPECT_EQ(g_nHelpTopic, 2);

    Press(kKeyX);
    EXPECT_EQ(g_nHelpState, kHelpFarewell);
    EXPECT_EQ(g_nStoryMessage, kHelpFarewellMessage);
    // Set to a non-zero value so that the zero expected after the farewell proves a reset.
    g_nSceneState = 1;
    ASSERT_TRUE(CloseWindow());
    EXPECT_EQ(g_nScreenActive[kScreenHelp], 0);
    EXPECT_EQ(g_nNextScreen, kScreenCampMenu);
    EXPECT_EQ(g_nSceneState, 0);
    EXPECT_EQ(g_nHelpState, kHelpEnter);
    EXPECT_FALSE(Mp3Playing(kMp3Help));
    EXPECT_EQ(g_nEventPc, 0);
}

TEST_F(HelpTest, ThePageOpensOnlyAfterTheTopicsMessage) {
    ASSERT_TRUE(RunTo(kHelpGreeting));
    ASSERT_TRUE(CloseWindow());
    ASSERT_TRUE(RunTo(kHelpList));
    Press(kKeyZ);
    // Thirty frames without a key leave the message open, so the page does not open on a timer
    // within them.
    harness::RunFrames(30);
    EXPECT_EQ(g_nHelpState, kHelpTopicMessage);  // still reading
    for (int i = 0; i < 40 && WindowOpen(); ++i) {
        harness::Hold(kKeyZ);
        harness::RunFrame();
        harness::Release(kKeyZ);
        // Asked right after the frame of the press; the 25 frames that follow would replace the
        // trace and lose the sound.
        const bool pageOpened = Played(kSePageOpen);
        harness::RunFrames(25);
        if (pageOpened) break;
    }
    EXPECT_FALSE(WindowOpen());
    EXPECT_EQ(g_nHelpState, kHelpPage);
}

TEST_F(HelpTest, DecideWinsOverCancelInTheList) {
    g_nHelpState = kHelpList;
    g_nHelpTopic = 5;
    ResetInputState();
    // Step passes one button at most, so both presses are set by hand for a single update and
    // cleared after it.
    g_nButtonPressed[kButtonDecide] = 1;
    g_nButtonPressed[kButtonCancel] = 1;
    UpdateHelp();
    ClearButtonPresses();
    EXPECT_EQ(g_nHelpState, kHelpTopicMessage);
    // Word 1 of the step is the message number, 214 for topic 5.
    EXPECT_EQ(Slot0()[1], g_helpTopics[5].nMessage);
}

TEST_F(HelpTest, TheListCursorStopsAtBothEnds) {
    g_nHelpState = kHelpList;
    g_nHelpTopic = 0;
    // At topic 0 a step up is refused, and at the last topic a step down; the cursor does not wrap
    // round.
    Step(UpdateHelp, -1, 8);
    EXPECT_EQ(g_nHelpTopic, 0);
    g_nHelpTopic = kHelpLastTopic;
    Step(UpdateHelp, -1, 2);
    EXPECT_EQ(g_nHelpTopic, kHelpLastTopic);
}

TEST_F(HelpTest, AMessageStepStartsAtWordZeroWhereverTheCursorWas) {
    g_nEventSlot = 7;
    // Two words before kScriptWords there is no room for the step's three words (command, message,
    // end), so writing has to start again from word 0.
    g_nEventPc = kScriptWords - 2;
    StartMessageEvent(209);
    EXPECT_EQ(g_nEventSlot, 0);
    EXPECT_EQ(g_nEventPc, 0);
    EXPECT_EQ(Slot0()[0], kMessage);
    EXPECT_EQ(Slot0()[1], 209);
    EXPECT_EQ(Slot0()[2], kMessageEnd);
    EXPECT_TRUE(WindowOpen());
    // Moved as if the step had been read, to show that clearing also resets the position.
    g_nEventPc = 3;
    ClearMessageEvent();
    EXPECT_EQ(g_nEventPc, 0);
    EXPECT_EQ(Slot0()[0], 0);
    EXPECT_EQ(Slot0()[1], 0);
    EXPECT_EQ(Slot0()[2], 0);
}

// Uses no fixture: it reads content tables, for which no game has to be started.
TEST(HelpContent, EveryTopicHasItsTitleItsMessageAndItsPage) {
    const char* const titles[kHelpTopicCount] = {u8"直感について",     u8"武器改造について", u8"気絶について",
                                                 u8"技術について",     u8"特異について",     u8"体調について",
                                                 u8"連続攻撃について", u8"ruduについて"};
    const int messages[kHelpTopicCount] = {209, 210, 211, 212, 213, 214, 215, 208};
    const MessageRecord* table = GetContentSet().messages;
    for (int t = 0; t < kHelpTopicCount; ++t) {
        const HelpTopicRecord& topic = g_helpTopics[t];
        EXPECT_EQ(harness::ToUtf8(topic.szTitle), titles[t]);
        EXPECT_EQ(topic.nMessage, messages[t]);
        int filled = 0;
        // The comparison adds 1 for a line with text and 0 for an empty one, so each page must
        // fill at least eight lines.
        for (const char* line : topic.szLines) filled += line[0] != '\0';
        EXPECT_GE(filled, 8) << titles[t];
    }
    // 215 is the highest topic message in the list above; a topic with a higher number needs this
    // bound raised too.
    for (int id = kHelpGreetingMessage; id <= 215; ++id) {
        EXPECT_GT(table[id].nLineCount, 0) << id;
        EXPECT_EQ(table[id].nFaceY, kRegionGuideFace.rect.top) << id;  // rudu speaks
    }
}

}  // namespace
