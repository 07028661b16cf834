// The story window: typing, pages, sentence waits, skip, placeholders, ruby and portraits;
// choices at the end of a message step, the chest questions and the direct question.
// Texts here are CP932 like the game's (the test sources are compiled that way).
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "content/script_words.h"
#include "data/unit.h"
#include "event/event_record.h"
#include "event/script.h"
#include "event/story_window.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "frame/settings.h"
#include "frame/draw.h"
#include "platform/kit.h"
#include "tests/harness/harness.h"

namespace {

// Empty tables, a closed window, no input, and helpers that write messages and run the window
// frame by frame.
class StoryTest : public ::testing::Test {
protected:
    // The window, script and input live in globals that outlast a test, so they are reset before
    // each one. The roster is zeroed too, because the placeholder test starts from a roster that
    // does not hold the partner.
    void SetUp() override {
        ClearEventTables();
        ResetInputState();
        ResetScreenState();
        ResetScriptState();
        ResetStoryWindowState();
        // The typing test leaves this setting at 1, so it has to be put back here.
        g_nAutoMessage = 0;
        for (UnitRecord& u : g_roster) std::memset(&u, 0, sizeof u);
    }

    // Writes the record straight into g_messages under its own id. A faceX of -1 means no
    // portrait, and kind 2 selects the ten-line page, which types a byte a frame and shows ruby.
    // The caller keeps the id and the number of lines within the tables, as the helper takes both
    // as given.
    static void Msg(int id, int faceX, int faceY, int kind, std::initializer_list<const char*> lines) {
        MessageRecord& m = g_messages[id];
        std::memset(&m, 0, sizeof m);
        m.nId = id;
        m.nFaceX = faceX;
        m.nFaceY = faceY;
        m.nKind = kind;
        // The copy stops one byte short of the line, so the zero left by memset still ends a text
        // that fills it.
        for (const char* line : lines) std::strncpy(m.szLines[m.nLineCount++], line, kMessageLineBytes - 1);
    }

    // Slot 0 holds the words; the cursor is on word 0 and the window is opened.
    void Open(std::initializer_list<int> words) {
        // A failed ASSERT here leaves Open but not the calling test. Open does not touch
        // g_nStoryState either, so a test that opens a window again sets the state to 0 or resets
        // the window first; otherwise the update would go on from the old state.
        ASSERT_TRUE(SetScript(g_objects[0], words));
        g_nEventSlot = 0;
        g_nEventPc = 0;
        g_nScreenActive[kScreenStoryWindow] = 1;
    }

public:
    // One frame of the window with the given input; the one-shot words are cleared after.
    static void Frame(bool decide = false, int direction = 0, bool skip = false) {
        // Input is written just before the update and cleared just after, so a press lasts exactly
        // one frame. Direction 2 moves a choice cursor down and 8 moves it up.
        g_nButtonPressed[kButtonDecide] = decide ? 1 : 0;
        g_nDirection = direction;
        g_nSkipHeld = skip ? 1 : 0;
        // A closed window gets no update, so frames run after the closing one change nothing and a
        // test may ask for more than it needs.
        if (g_nScreenActive[kScreenStoryWindow]) UpdateStoryWindow();
        g_nButtonPressed[kButtonDecide] = 0;
        g_nDirection = 0;
        g_nSkipHeld = 0;
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
protected:
    static bool IsOpen() { return g_nScreenActive[kScreenStoryWindow] == 1; }
    // The index counts lines through the whole message and not within the page: the fourth line is
    // Shown(3) even though it opens the second page.
    static std::string Shown(int line) { return g_storyShown[line]; }
    static std::string Ruby(int line) { return g_storyShownRuby[line]; }
};

// A kana is two bytes, so the 10 bytes of the first line are all shown after frame 5 and frame 6
// completes it. The second line shows か on frame 7 and completes on frame 10; the third shows さ on
// frame 11, and frame 12 finishes the page.
TEST_F(StoryTest, WindowTextTypesTwoBytesAFrameAndWaitsForDecideAtThePageEnd) {
    Msg(20, -1, 0, 0, {"あいうえお", "かきく", "さ"});
    Open({kMessage, 20, kMessageEnd});
    Frame();
    EXPECT_EQ(Shown(0), "あ");
    Frames(4);
    EXPECT_EQ(Shown(0), "あいうえお");
    EXPECT_EQ(g_nStoryLine, 0);
    Frame();  // the count passes the length: the line is complete
    EXPECT_EQ(g_nStoryLine, 1);
    Frame();
    EXPECT_EQ(Shown(1), "か");
    Frames(5);
    EXPECT_EQ(Shown(2), "さ");
    EXPECT_EQ(g_nStoryPageDone, 1);
    Frames(200);
    EXPECT_TRUE(IsOpen()) << "a finished page waits for decide";
    g_nAutoMessage = 1;
    Frames(200);
    EXPECT_TRUE(IsOpen()) << "the auto-message setting does not turn pages";
    Frame(true);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(g_nEventPc, 3) << "past the terminator";
    EXPECT_EQ(g_nStoryState, 0);
}

// Kind 2 adds one byte a frame. After frame 1 the count stands inside the two bytes of あ, so
// nothing is shown; frame 2 completes あ and frame 4 completes い.
TEST_F(StoryTest, TenLinePageTypesOneByteAFrameOnWholeCharacters) {
    Msg(21, -1, 0, 2, {"あい"});
    Open({kMessage, 21, kMessageEnd});
    Frame();
    EXPECT_EQ(Shown(0), "") << "half a character is not shown";
    Frame();
    EXPECT_EQ(Shown(0), "あ");
    Frames(2);
    EXPECT_EQ(Shown(0), "あい");
}

// Thirty frames are far more than the 6 bytes of the first line need, so it is the 。 that holds
// the line. The first press releases the line, the rest then types out by itself, and a second
// press is needed for the page.
TEST_F(StoryTest, SentenceEndWaitsForDecideInTheMiddleOfAPage) {
    Msg(22, -1, 0, 0, {"はい。", "つぎ", ""});
    Open({kMessage, 22, kMessageEnd});
    Frames(30);
    EXPECT_EQ(g_nStoryLine, 0) << "waits on the line with the sentence end";
    Frame(true);
    EXPECT_EQ(g_nStoryLine, 1);
    EXPECT_TRUE(IsOpen()) << "the press went to the line, not the page";
    Frames(10);
    EXPECT_EQ(g_nStoryPageDone, 1);
    Frame(true);
    EXPECT_FALSE(IsOpen());
}

// Here the waiting line is also the last of the page. The press that releases it turns the page in
// the same frame, so the player does not have to press twice in a row.
TEST_F(StoryTest, OneDecideOnAWaitingLastLineTurnsThePage) {
    Msg(23, -1, 0, 0, {"a", "b", "おわり。"});
    Open({kMessage, 23, kMessageEnd});
    Frames(30);
    EXPECT_EQ(g_nStoryLine, 2);
    EXPECT_EQ(g_nStoryPageDone, 0);
    Frame(true);
    EXPECT_FALSE(IsOpen());
}

// Each line is one byte, which the first two-byte step already passes, so a page of three lines is
// done in three frames. The first press moves to the fourth line, the second to message 31 and the
// third closes the window.
TEST_F(StoryTest, PagesOfThreeAndTheNextMessageOfTheStep) {
    Msg(30, -1, 0, 0, {"1", "2", "3", "4"});
    Msg(31, -1, 0, 0, {"y"});
    Open({kMessage, 30, 31, kMessageEnd});
    Frames(3);
    EXPECT_EQ(g_nStoryPageDone, 1);
    Frame(true);
    EXPECT_EQ(g_nStoryPageLine, 3);
    Frames(3);
    EXPECT_EQ(Shown(3), "4");
    Frame(true);
    EXPECT_EQ(g_nStoryMessage, 31);
    // The step index is the word's distance from the opcode: 30 stands at word 1 and 31 at word 2.
    EXPECT_EQ(g_nStoryStep, 2);
    EXPECT_EQ(g_nStoryPageLine, 0);
    Frames(3);
    Frame(true);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(g_nEventPc, 4);
}

// Six lines take six frames, so turning a page costs no frame of its own. Every line ends in 。,
// which would hold it without skip. After five frames the second page is showing, and the sixth
// frame ends its last line and closes the window.
TEST_F(StoryTest, SkipRunsALineAFrameAndTurnsPagesWithoutAPress) {
    Msg(24, -1, 0, 0, {"あ。", "い。", "う。", "え。", "お。", "か。"});
    Open({kMessage, 24, kMessageEnd});
    for (int i = 0; i < 5; ++i) Frame(false, 0, true);
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(g_nStoryPageLine, 3);
    Frame(false, 0, true);
    EXPECT_FALSE(IsOpen());
}

// With no lines the record has nLineCount 0. The page still runs through as if its lines were
// empty, and it still takes a press to close.
TEST_F(StoryTest, EmptyMessageFinishesAtTheFirstTurn) {
    Msg(25, -1, 0, 0, {});
    Open({kMessage, 25, kMessageEnd});
    Frames(3);
    Frame(true);
    EXPECT_FALSE(IsOpen());
}

// With a wait of 60, the presses of the first 59 frames are ignored and the one on frame 60 closes
// the window. The text is a single byte, so it is the count and not the typing that holds it.
TEST_F(StoryTest, InputWaitsAfterABattleResult) {
    Msg(290, -1, 0, 0, {"x"});
    g_nStoryShowWait = 60;
    nStoryShowWaitCount = 0;
    Open({kMessage, 290, kMessageEnd});
    for (int i = 0; i < 59; ++i) Frame(true);
    EXPECT_TRUE(IsOpen());
    Frame(true);
    EXPECT_FALSE(IsOpen());
}

// On a kind 0 page the parenthesised part is left out of the shown line instead of being set as
// ruby. The 10 bytes before it need 5 frames, so 20 frames would bring up the rest if it were not
// hidden.
TEST_F(StoryTest, ParenthesesAreHiddenOutsideTheRubyPage) {
    Msg(26, -1, 0, 0, {"「おやや？(Hello there)"});
    Open({kMessage, 26, kMessageEnd});
    Frames(20);
    EXPECT_EQ(Shown(0), "「おやや？");
}

TEST_F(StoryTest, RubySitsOverTheTextThatFollowsIt) {
    struct Case {
        const char* line;
        const char* base;
        const char* rubyStart;
        int hasRuby;
    };
    // The ruby row is padded by bytes so that a reading starts in the column of the text after it.
    // In the third case 石と takes 4 bytes, so 4 spaces come before ともしび. A line without parentheses
    // leaves a row of spaces and hasRuby 0.
    for (Case c : {Case{"AB(xyzw)CDEF", "ABCDEF", "  xyzw  ", 1},
                   Case{"(とも)灯火の町", "灯火の町", "とも    ", 1},
                   Case{"石と(ともしび)灯火", "石と灯火", "    ともしび  ", 1},
                   Case{"plain", "plain", "        ", 0}}) {
        SCOPED_TRACE(c.line);
        Msg(27, -1, 0, 2, {c.line});
        // SplitRubyLine takes just a line number and finds the message through g_nStoryMessage, so
        // that has to be set first. No window needs to be open.
        g_nStoryMessage = 27;
        SplitRubyLine(0);
        EXPECT_STREQ(g_storyBaseWork[0], c.base);
        std::string expected = c.rubyStart;
        // Only the start of the ruby row is compared, so the padding after it may have any length.
        EXPECT_EQ(std::string(g_storyRubyWork[0]).substr(0, expected.size()), expected);
        EXPECT_EQ(g_storyHasRuby[0], c.hasRuby);
    }
}

// On the ten-line page each reading stands over the word it reads, measured in the page's
// font: centred on the word and overhanging it by less than one ruby character on each side,
// however far along the line the word is and however long the reading.
TEST_F(StoryTest, RubyStandsCentredOverTheWordItReads) {
    // The positions are measured with the game's real fonts, whose handles are set up when the
    // game starts.
    ASSERT_TRUE(harness::StartGame());
    // The text before a word is given without earlier readings, since these are not part of the
    // base line. In the last case 岬 therefore comes after 海の双子 and not after 海の(ふたご)双子.
    struct Group {
        const char* before;  // the base text before the word
        const char* word;
        const char* reading;
    };
    struct Case {
        const char* line;
        std::vector<Group> groups;
    };
    const Case cases[] = {
        {"　五十の階を重ねる(げっしょく)月蝕の迷宮。", {{"　五十の階を重ねる", "月蝕", "げっしょく"}}},
        {"　石と(ひ)灯の町。", {{"　石と", "灯", "ひ"}}},
        {"(めいきゅう)迷宮の奥へ", {{"", "迷宮", "めいきゅう"}}},
        {"海の(ふたご)双子(みさき)岬へ", {{"海の", "双子", "ふたご"}, {"海の双子", "岬", "みさき"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(harness::ToUtf8(c.line));
        // No case presses decide, so the window of the case before is still open with its typing
        // state and has to be reset.
        ResetStoryWindowState();
        Msg(28, -1, 0, 2, {c.line});
        Open({kMessage, 28, kMessageEnd});
        // The longest line is 42 bytes with its reading, so 60 frames cover each case.
        Frames(60);  // one byte a frame: the line is typed out
        // Clearing here leaves the trace with nothing but the one draw that follows.
        KitTraceClear();
        DrawStoryWindow();
        std::vector<const KitTraceEntry*> ruby;
        for (const KitTraceEntry& e : KitTraceEntries())
            if (e.kind == kTraceText && e.handle == g_nFont10Edge && e.color == KitMakeColor(255, 255, 255))
                ruby.push_back(&e);
        // Widths and traced positions are both in window pixels, so they can be compared directly.
        const int rubyChar = KitGetStringWidth("あ", g_nFont10Edge);
        size_t next = 0;
        for (const Group& g : c.groups) {
            SCOPED_TRACE(harness::ToUtf8(g.reading));
            // The line starts at 6 in game units, which are doubled to 12 window pixels. The text
            // before the word is measured in the page's own font, so an error that grows along the
            // line would show in the first case, where nine characters come before the word.
            const int left = 2 * 6 + KitGetStringWidth(g.before, g_nFontFace14b);
            const int right = left + KitGetStringWidth(g.word, g_nFontFace14b);
            // The readings are all two-byte kana, and each character is drawn as a trace entry of
            // its own, so half the byte length is the number of entries to take.
            const size_t count = std::strlen(g.reading) / 2;
            // The loop and the two positions below index the list up to next + count - 1, so a
            // missing entry must end the test here.
            ASSERT_LE(next + count, ruby.size());
            std::string read;
            for (size_t k = next; k < next + count; ++k) read += ruby[k]->text;
            EXPECT_EQ(read, g.reading);
            // An entry's x is the left edge of its character, so one character width is added to
            // get the right edge of the reading.
            const int first = ruby[next]->x, last = ruby[next + count - 1]->x + rubyChar;
            EXPECT_GT(first, left - rubyChar) << "starts over the word";
            EXPECT_LT(last, right + rubyChar) << "ends over the word";
            // The tolerance of 4 pixels leaves room for whole-pixel rounding of the widths and of
            // the two halves.
            EXPECT_NEAR((first + last) / 2, (left + right) / 2, 4) << "centred on the word";
            next += count;
        }
        // Each drawn reading must belong to a group; a stray or repeated character would be left
        // over here.
        EXPECT_EQ(next, ruby.size());
    }
    // The last case also ends with its window open, so it is closed by hand.
    g_nScreenActive[kScreenStoryWindow] = 0;
}

TEST_F(StoryTest, ReplacementKeepsToTheLineOnWholeCharacters) {
    struct Case {
        const char* text;
        const char* token;
        const char* replacement;
        const char* expected;
    };
    const char* twentyOne = "あああああああああああああああああああああ";
    // Three placeholder characters and 21 kana make 48 bytes, a line that is already full before
    // the replacement makes it longer.
    std::string keyLine = std::string("＠＠＠") + twentyOne;
    // The name is 16 bytes in place of 6, so the whole result would be 58 bytes. It is cut to 48,
    // which is the name and 16 kana.
    std::string cut = std::string("ヒールメディカル") + "ああああああああああああああああ";
    // With 7 bytes in front, 21 kana would need 49 bytes. The cut must not split the last one, so
    // 20 kana stay and the line ends at 47 bytes.
    std::string odd = std::string("1234567") + "ああああああああああああああああああああ";
    // In the third case the replacement holds the token itself. The search has to go on after the
    // inserted text: ab becomes aab, while searching the new text again would not end.
    for (Case c : {Case{"＃＃＃さん", "＃＃＃", "リゼル", "リゼルさん"},
                   Case{"＃＃＃と＃＃＃", "＃＃＃", "リゼル", "リゼルとリゼル"},
                   Case{"ab", "a", "aa", "aab"},
                   Case{"なし", "＃＃＃", "リゼル", "なし"},
                   Case{keyLine.c_str(), "＠＠＠", "ヒールメディカル", cut.c_str()},
                   Case{keyLine.c_str(), "＠＠＠", "1234567", odd.c_str()}}) {
        SCOPED_TRACE(c.expected);
        std::vector<char> line(kMessageLineBytes, '\0');  // on the heap, where a write past it shows
        std::strncpy(line.data(), c.text, kMessageLineBytes - 1);
        ReplaceAllText(line.data(), c.token, c.replacement);
        EXPECT_STREQ(line.data(), c.expected);
    }
}

// Kind 9 asks for the partner's name. Without the partner the placeholder is typed as ordinary
// text, and the name is used once the roster holds the record with id 35.
TEST_F(StoryTest, PartnerNameFillsThePlaceholderWhenInTheRoster) {
    Msg(28, -1, 0, 9, {"＃＃＃は肩をすくめた。"});
    Open({kMessage, 28, kMessageEnd});
    Frames(20);
    EXPECT_EQ(Shown(0), "＃＃＃は肩をすくめた。") << "no partner yet: the line stays as written";
    g_roster[3].nId = 35;
    std::strcpy(g_roster[3].szName, "リゼル");
    Open({kMessage, 28, kMessageEnd});
    // The first window was not closed, so its finished page would simply stay. State 0 makes the
    // update start the message again and look up the name.
    g_nStoryState = 0;
    Frames(20);
    EXPECT_EQ(Shown(0), "リゼルは肩をすくめた。");
}

// Kind 10 puts g_itemNameText in front of the line. Name and text are 28 bytes together, typed in
// 14 frames.
TEST_F(StoryTest, ItemMessageFollowsTheItemName) {
    Msg(290, -1, 0, 10, {"を手に入れた"});
    std::strcpy(g_itemNameText, "ヒールメディカル");
    Open({kMessage, 290, kMessageEnd});
    Frames(30);
    EXPECT_EQ(Shown(0), "ヒールメディカルを手に入れた");
}

// nFaceY tells the speakers apart and nFaceX the expressions of one speaker. A speaker who already
// has a slot keeps it and is lit again there, while a new one takes the free or unlit slot. A
// faceX of -1 empties both.
TEST_F(StoryTest, SpeakersTakeThePortraitSlots) {
    Msg(60, 0, 0, 0, {"a"});
    Msg(61, 0, 64, 0, {"b"});
    Msg(62, 64, 0, 0, {"c"});
    Msg(63, 0, 128, 0, {"d"});
    Msg(64, -1, 0, 0, {"e"});
    struct Step {
        int message;
        int leftY, leftLit, rightY, rightLit, rightOccupied;
    };
    // The steps build on each other, so their order matters: 60 takes the left slot, 61 the right,
    // 62 has the nFaceY of 60 and lights the left again, and 63 replaces 61 on the right.
    for (Step s : {Step{60, 0, 1, 0, 0, 0}, Step{61, 0, 0, 64, 1, 1}, Step{62, 0, 1, 64, 0, 1},
                   Step{63, 0, 0, 128, 1, 1}}) {
        SCOPED_TRACE(s.message);
        g_nStoryMessage = s.message;
        SelectSpeakerPortraits();
        // 63: both slots hold other speakers and the left one is lit, so the unlit right one
        // takes the new face.
        EXPECT_EQ(g_portraitSlots[0].nLit, s.leftLit);
        EXPECT_EQ(g_portraitSlots[0].nFaceY, s.leftY);
        EXPECT_EQ(g_portraitSlots[1].nFaceY, s.rightY);
        EXPECT_EQ(g_portraitSlots[1].nLit, s.rightLit);
        EXPECT_EQ(g_portraitSlots[1].nOccupied, s.rightOccupied);
    }
    EXPECT_EQ(g_portraitSlots[0].nFaceX, 64) << "the same speaker's new expression";
    g_nStoryMessage = 64;
    SelectSpeakerPortraits();
    EXPECT_EQ(g_portraitSlots[0].nOccupied + g_portraitSlots[1].nOccupied, 0);
}

// The event slot is 0, so closing writes the saved facing back to g_objects[0], turning it from 6
// to 2.
TEST_F(StoryTest, ClosingRestoresTheSpeakersFacing) {
    Msg(20, -1, 0, 0, {"x"});
    Open({kMessage, 20, kMessageEnd});
    g_objects[0].nFacing = 6;
    g_nSavedFacing = 2;
    Frames(3);
    Frame(true);
    EXPECT_EQ(g_objects[0].nFacing, 2);
}

// ---- Choices, chest questions and the direct question ---------------------------------------

// Runs frames until the window reaches the state or closes; returns the frames run.
int RunUntilState(int state) {
    for (int i = 0; i < 200; ++i) {
        // The test comes before the frame, so a state already reached costs nothing and returns 0.
        // A result of 200 means that neither happened, which is why callers assert the state
        // afterwards.
        if (g_nStoryState == state || g_nScreenActive[kScreenStoryWindow] == 0) return i;
        StoryTest::Frame();
    }
    return 200;
}

// The position ends on the word after the chosen label, so 3, 6 or 9. The cursor stops at both
// ends: three downs with two options stay on the second, and one down with three ups returns to
// the first.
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
        g_nStoryState = 0;
        RunUntilState(2);
        ASSERT_EQ(g_nStoryState, 2);
        EXPECT_EQ(Shown(3), "") << "only the first page of a choice is shown";
        for (int i = 0; i < c.downs; ++i) Frame(false, 2);
        for (int i = 0; i < c.ups; ++i) Frame(false, 8);
        Frame(true);
        // State 2 takes the answer and state 3 seeks the label, so decide alone does not yet close
        // the window.
        EXPECT_EQ(g_nStoryState, 3);
        EXPECT_EQ(g_nEventPc, 0) << "the position moves only while the label is sought";
        // No state is -1, so this call runs until the window closes.
        RunUntilState(-1);
        EXPECT_FALSE(IsOpen());
        EXPECT_EQ(g_nEventPc, c.pcAfter);
        EXPECT_EQ(g_nStoryLabel, 0);
    }
}

// Message 293 turns a plain message step into a choice. The script holds no choice label, so the
// search runs on from the step and stops at word 74 instead of leaving the script.
TEST_F(StoryTest, KeyOptionsInAPlainStepStartAChoiceAndAMissingLabelStopsAtTheLastWord) {
    Msg(293, -1, 0, 0, {"はい", "いいえ"});
    Open({kMessage, 293, kMessageEnd, kEnd, 0});
    RunUntilState(2);
    ASSERT_EQ(g_nStoryState, 2);
    Frame(true);
    RunUntilState(-1);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(g_nEventPc, 74);
}

// The four messages stand at words 6 to 9. Yes goes past them to 10 and no goes back to 3,
// whichever question was asked. In the last case three downs still leave the cursor on 1, the
// second of two options.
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
        // The window reads its messages from the position onwards, question at +1 and options at
        // +2. From 5 that gives 292 and 293, from 7 it gives 294 and 295.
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
        // Unlike a labelled choice, this answer closes the window in the same frame, as there is
        // no label to seek.
        EXPECT_FALSE(IsOpen());
        EXPECT_EQ(g_nEventPc, c.pcAfter);
        EXPECT_EQ(g_nItemMessageMode, 0);
    }
}

// This question needs no script: the window takes its text from g_nDirectMessageId while
// g_nDirectMessage is 1. The answer is left in g_nYesNoCursor after closing, 0 for yes and 1 for
// no.
TEST_F(StoryTest, DirectQuestionAnswersYesOrNo) {
    for (int downs : {0, 1}) {
        SCOPED_TRACE(downs);
        Msg(285, 0, 0, 0, {"タイトルに戻りますか？", "二行目"});
        Msg(kYesNoMessage, -1, 0, 0, {"はい", "いいえ"});
        g_nDirectMessage = 1;
        g_nDirectMessageId = 285;
        // Starting from 1 shows that opening the question moves the cursor back to yes.
        g_nYesNoCursor = 1;
        g_nStoryState = 0;
        g_nScreenActive[kScreenStoryWindow] = 1;
        Frames(40);
        EXPECT_EQ(g_nStoryMessage, 285);
        EXPECT_EQ(g_nYesNoCursor, 0);
        // The first press swaps the question for the yes and no lines; the answer is then taken in
        // state 10.
        Frame(true);
        EXPECT_EQ(g_nStoryMessage, kYesNoMessage);
        RunUntilState(10);
        ASSERT_EQ(g_nStoryState, 10);
        for (int i = 0; i < downs; ++i) Frame(false, 2);
        Frame(true);
        EXPECT_FALSE(IsOpen());
        EXPECT_EQ(g_nYesNoCursor, downs);
        EXPECT_EQ(g_nDirectMessage, 0);
        EXPECT_EQ(g_nStoryState, 0);
    }
}

}  // namespace
