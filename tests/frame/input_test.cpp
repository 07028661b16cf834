/*
 * Polls the keyboard and pad readers once per simulated frame and checks which frames report a
 * press or a direction. Keys and pad bits are set through the KitTest functions, the readers turn
 * them into g_nButtonPressed and a numpad-style direction digit, and ResetInputState clears the
 * repeat counters between cases. A poll has a fixed order: clear the presses, read the direction,
 * read the buttons. LatchedTaps sends queued events through the message pump instead, and the last
 * tests feed g_nDirection straight to the cursor helpers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "frame/input.h"
#include "platform/kit.h"
#include "tests/harness/harness.h"

namespace {

// Starts each test with no key down and fresh repeat counters, since a gap left running by an
// earlier test would swallow the first press.
class KeyboardInput : public ::testing::Test {
protected:
    void SetUp() override {
        KitTestReleaseAllKeys();
        ResetInputState();
    }
    void TearDown() override { KitTestReleaseAllKeys(); }
    // One poll as the frame step does it in keyboard mode; returns the direction.
    int Poll() {
        // Presses are cleared first, so a button found set after the poll was reported by this
        // poll and not by an earlier one.
        ClearButtonPresses();
        int d = ReadKeyDirection();
        ReadKeyButtons();
        return d;
    }
};

// A held key reports at once, then again after its repeat gap: 10 frames for a direction, 20
// for a button.
TEST_F(KeyboardInput, HeldKeysRepeatAfterTheirGap) {
    struct Case {
        const char* name;
        int key;
        std::vector<int> frames;
    };
    const Case cases[] = {
        {"direction", kKeyDown, {1, 11, 21, 31, 41}},
        {"decide", kKeyEnter, {1, 21, 41}},
        {"cancel", kKeyX, {1, 21, 41}},
    };
    for (const Case& c : cases) {
        // Called again for each case: the gap left by the previous key would otherwise delay the
        // first report past frame 1.
        SetUp();
        KitTestSetKey(c.key, 1);
        std::vector<int> reported;
        // 45 frames take in the report at 41 for both gaps and stop before the next ones, 51 for a
        // direction and 61 for a button.
        for (int frame = 1; frame <= 45; ++frame) {
            int direction = Poll();
            if (direction == 2 || g_nButtonPressed[kButtonDecide] || g_nButtonPressed[kButtonCancel]) reported.push_back(frame);
        }
        EXPECT_EQ(reported, c.frames) << c.name;
        KitTestReleaseAllKeys();
    }
}

// Decide is reported on poll 1, released on poll 2, and cancel goes down on poll 3. The gap that
// decide opened covers cancel as well, so a different button does not get through early.
TEST_F(KeyboardInput, CancelTwoFramesAfterDecideIsSwallowed) {
    KitTestSetKey(kKeyZ, 1);
    Poll();
    EXPECT_EQ(g_nButtonPressed[kButtonDecide], 1);
    KitTestSetKey(kKeyZ, 0);
    Poll();
    KitTestSetKey(kKeyX, 1);
    Poll();
    EXPECT_EQ(g_nButtonPressed[kButtonCancel], 0);
}

TEST_F(KeyboardInput, RetapInsideTheRepeatGapIsNotReported) {
    KitTestSetKey(kKeyRight, 1);
    EXPECT_EQ(Poll(), 6);
    KitTestSetKey(kKeyRight, 0);
    Poll();
    Poll();
    // This is the fourth poll, still inside the 10-frame gap opened by the first; letting go of
    // the key does not end the gap.
    KitTestSetKey(kKeyRight, 1);
    EXPECT_EQ(Poll(), 0);
}

// Digits follow the numeric keypad: 8 up, 2 down, 4 left, 6 right, 9 up-right. Opposite keys give
// 0 for the whole direction, so up, down and left together are 0 and not 4.
TEST_F(KeyboardInput, DirectionCombinations) {
    struct Case {
        std::vector<int> keys;
        int digit;
    };
    const Case cases[] = {
        {{kKeyUp}, 8},           {{kKeyPad2}, 2},         {{kKeyA}, 4},
        {{kKeyD}, 6},            {{kKeyUp, kKeyRight}, 9}, {{kKeyDown, kKeyLeft}, 1},
        {{kKeyUp, kKeyDown}, 0}, {{kKeyLeft, kKeyRight}, 0}, {{kKeyUp, kKeyDown, kKeyLeft}, 0},
    };
    for (const Case& c : cases) {
        KitTestReleaseAllKeys();
        ResetInputState();
        for (int k : c.keys) KitTestSetKey(k, 1);
        EXPECT_EQ(Poll(), c.digit);
        // Asked right after Poll has reported the digit, the held reader still returns it: it does
        // not wait for the repeat gap.
        EXPECT_EQ(ReadKeyDirectionHeld(), c.digit);
    }
}

TEST_F(KeyboardInput, SpaceAndZHeldWords) {
    KitTestSetKey(kKeySpace, 1);
    KitTestSetKey(kKeyZ, 1);
    Poll();
    EXPECT_EQ(g_nSkipHeld, 1);
    EXPECT_EQ(g_nZHeld, 1);
    KitTestReleaseAllKeys();
    Poll();
    EXPECT_EQ(g_nSkipHeld, 0);
    EXPECT_EQ(g_nZHeld, 0);
}

// Decide held down, as the battle result asks it: the decide keys in keyboard mode, the pad's
// button 1 in pad mode; never Space (the fast-forward) or cancel.
TEST_F(KeyboardInput, DecideHeldIsTheDecideKeysOrThePadsFirstButton) {
    struct Case {
        const char* what;
        int padMode;
        int key;   // held on the keyboard, -1 none
        int bits;  // held on the pad
        bool held;
    };
    const Case cases[] = {
        {"Z", 0, kKeyZ, 0, true},
        {"Enter", 0, kKeyEnter, 0, true},
        {"numpad Enter", 0, kKeyPadEnter, 0, true},
        {"Space", 0, kKeySpace, 0, false},
        {"X", 0, kKeyX, 0, false},
        {"nothing", 0, -1, 0, false},
        {"the pad's first button", 1, -1, kPadDecide, true},
        {"the pad's second button", 1, -1, kPadDecide << 1, false},
    };
    for (const Case& c : cases) {
        KitTestReleaseAllKeys();
        KitTestSetPadBits(0);
        ResetInputState();
        // The two modes are set as opposites, so exactly one input path applies in each case.
        g_nPadMode = c.padMode;
        g_nKeyboardMode = 1 - c.padMode;
        if (c.key != -1) KitTestSetKey(c.key, 1);
        KitTestSetPadBits(c.bits);
        if (c.padMode) {
            ReadPadDirection();
            // The pad path keeps the returned button word in g_nPadButtons before the held
            // question is asked; the keyboard path needs only Poll.
            g_nPadButtons = ReadPadButtons();
        } else {
            Poll();
        }
        EXPECT_EQ(IsDecideButtonHeld(), c.held) << c.what;
    }
    // The pad bits and mode words are globals that TearDown does not set back itself, so later
    // tests would otherwise start in pad mode.
    KitTestSetPadBits(0);
    g_nPadMode = 0;
    g_nKeyboardMode = 1;
}

// Taps shorter than a frame: the key goes down and up again between two polls, as a fast
// typist, a key-repeat tool or a remote desktop sends it. The events go through the real
// message pump.
class LatchedTaps : public KeyboardInput {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness::StartGame());
        // Events still waiting in the queue are handled before the keys are released, so they
        // cannot turn up as presses inside the test.
        KitProcessMessages();
        KeyboardInput::SetUp();
    }
    // Both events are handled in one pump call, so the key is already up when the next poll looks.
    // Only a press remembered by the pump can reach that poll.
    static void TapBetweenFrames(int code) {
        KitTestQueueKeyEvent(code, 1, nullptr);
        KitTestQueueKeyEvent(code, 0, nullptr);
        KitProcessMessages();
    }
};

TEST_F(LatchedTaps, APressAndReleaseBetweenFramesIsAPressInTheNextFrame) {
    struct Case {
        int code, button, direction;
    };
    // A button of -1 marks a direction key, for which only the digit is checked.
    const Case cases[] = {{kKeyZ, kButtonDecide, 0}, {kKeyEnter, kButtonDecide, 0}, {kKeyX, kButtonCancel, 0},
                          {kKeyC, kButtonThird, 0},  {kKeyLeft, -1, 4},            {kKeyW, -1, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ResetInputState();
        TapBetweenFrames(c.code);
        EXPECT_EQ(Poll(), c.direction);
        if (c.button >= 0) {
            EXPECT_EQ(g_nButtonPressed[c.button], 1);
        }
        // Seen once: the frame after has nothing, even with the repeat counters cleared.
        ResetInputState();
        EXPECT_EQ(Poll(), 0);
        for (int b = kButtonDecide; b <= kButtonFourth; ++b) EXPECT_EQ(g_nButtonPressed[b], 0);
    }
}

TEST_F(LatchedTaps, HeldKeysStillRepeatOnTheirFrames) {
    KitTestQueueKeyEvent(kKeyEnter, 1, nullptr);
    KitProcessMessages();
    // The queued event delivers the press and this keeps the key down afterwards. Both count as
    // one press: the frames are 1, 21 and 41, as for a key that was simply held.
    KitTestSetKey(kKeyEnter, 1);
    std::vector<int> pressed;
    for (int frame = 1; frame <= 45; ++frame) {
        Poll();
        if (g_nButtonPressed[kButtonDecide]) pressed.push_back(frame);
    }
    EXPECT_EQ(pressed, (std::vector<int>{1, 21, 41}));
}

TEST_F(LatchedTaps, ATapInsideTheRepeatGapIsStillSwallowed) {
    TapBetweenFrames(kKeyZ);
    Poll();
    EXPECT_EQ(g_nButtonPressed[kButtonDecide], 1);
    Poll();
    TapBetweenFrames(kKeyX);
    Poll();
    EXPECT_EQ(g_nButtonPressed[kButtonCancel], 0);
}

// Taps come at frames 0 and 2 and both are reported, although they lie closer together than the
// keyboard's 20-frame gap. In pad mode a button needs only a frame without it to be ready again,
// here frame 1.
TEST_F(LatchedTaps, PadModeSeesTheTapThroughTheMergedKeyboard) {
    std::vector<int> pressed;
    for (int frame = 0; frame < 4; ++frame) {
        if (frame == 0 || frame == 2) TapBetweenFrames(kKeyZ);
        ClearButtonPresses();
        ReadPadDirection();
        ReadPadButtons();
        if (g_nButtonPressed[kButtonDecide]) pressed.push_back(frame);
    }
    EXPECT_EQ(pressed, (std::vector<int>{0, 2}));
}

TEST(PadInput, ButtonIsOneShotUntilReleased) {
    KitTestReleaseAllKeys();
    ResetInputState();
    std::vector<int> pressed;
    // The press at index 0 is reported and its hold at 1 and 2 is not. The 0 at index 3 arms the
    // button again, so index 4 reports and index 5 is a hold once more.
    const int held[] = {1, 1, 1, 0, 1, 1};
    for (int frame = 0; frame < 6; ++frame) {
        KitTestSetPadBits(held[frame] ? 0x10 : 0);
        ClearButtonPresses();
        ReadPadDirection();
        ReadPadButtons();
        if (g_nButtonPressed[kButtonDecide]) pressed.push_back(frame);
    }
    EXPECT_EQ(pressed, (std::vector<int>{0, 4}));
    KitTestReleaseAllKeys();
}

TEST(PadInput, DirectionReportsAtOnceThenEveryTenFrames) {
    KitTestReleaseAllKeys();
    ResetInputState();
    KitTestSetPadBits(0x08 | 0x04);  // up + right
    std::vector<int> frames;
    for (int frame = 1; frame <= 25; ++frame) {
        int d = ReadPadDirection();
        if (d != 0) {
            EXPECT_EQ(d, 9);
            frames.push_back(frame);
        }
        // The held reader gives 9 on each of the 25 frames, also on those where ReadPadDirection
        // returns 0 between repeats.
        EXPECT_EQ(ReadPadDirectionHeld(), 9);
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 11, 21}));
    KitTestReleaseAllKeys();
}

// The result is kept within min and max even when the starting value lies outside: 9 moved down
// with a max of 5 gives 5, and -2 moved up with a min of 0 gives 0.
TEST(Cursor, MovesWithinBoundsWithoutWrapping) {
    struct Case {
        int direction, value, min, max, expected;
    };
    const Case cases[] = {
        {8, 0, 0, 5, 0},  // at the top, stays
        {8, 3, 0, 5, 2},  {2, 3, 0, 5, 4}, {2, 5, 0, 5, 5},  // at the bottom, stays
        {8, -2, 0, 5, 0},  // below min: set to min
        {9, 3, 0, 5, 2},   // up-right moves a vertical cursor up
        {0, 3, 0, 5, 3},  {5, 3, 0, 5, 3}, {4, 3, 0, 5, 3},  // left does not move it
        {2, 9, 0, 5, 5},   // beyond max comes back to max
    };
    for (const Case& c : cases) {
        g_nDirection = c.direction;
        EXPECT_EQ(MoveCursorVertical(c.value, c.min, c.max, 18), c.expected)
            << "direction " << c.direction << " value " << c.value;
    }
    g_nDirection = 4;
    EXPECT_EQ(MoveCursorHorizontal(2, 0, 5, 18), 1);
    g_nDirection = 6;
    EXPECT_EQ(MoveCursorHorizontal(5, 0, 5, 18), 5);
    g_nDirection = 8;
    // Here up raises the value, 2 to 3, the reverse of the vertical cursor, where up lowers the
    // index.
    EXPECT_EQ(MoveValueUpDown(2, 0, 5, 18), 3);
    g_nDirection = 2;
    EXPECT_EQ(MoveValueUpDown(0, 0, 5, 18), 0);
    // g_nDirection is a global, so it is put back to no direction for whatever runs next.
    g_nDirection = 0;
}

// The selected row gets 0 and the others 255. PickIfSelected returns its last argument when the
// first two are equal, otherwise the third.
TEST(Cursor, SelectColourAndPick) {
    EXPECT_EQ(GetSelectColor(2, 2), 0);
    EXPECT_EQ(GetSelectColor(1, 2), 255);
    EXPECT_EQ(PickIfSelected(2, 2, 10, 20), 20);
    EXPECT_EQ(PickIfSelected(3, 2, 10, 20), 10);
}

}  // namespace
