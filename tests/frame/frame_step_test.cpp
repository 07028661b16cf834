/*
 * Checks the frame step through the shared screen flags, fade words and pass tables: how long a
 * faded switch lasts, in what order active screens update and draw, and how long a button press
 * stays visible. Tests raise flags in g_nScreenActive, run frames through the harness and compare
 * the results. Where order matters, Plug swaps recording functions into g_updatePass or
 * g_drawPass; these append to g_log and copy the press they saw. Flags and log are globals shared
 * between tests, so the FrameStep fixture resets them before each of its tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/general_block.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "frame/screen_table.h"
#include "tests/harness/harness.h"

namespace {

// Fake screens that record what they saw.
std::vector<std::string> g_log;
// -1 means the update has not run; 0 and 1 are what it read when it did.
int g_firstSawPress = -1;
int g_secondSawPress = -1;

void FirstUpdate() { g_log.push_back("u-first"); g_firstSawPress = g_nButtonPressed[0]; }
void SecondUpdate() { g_log.push_back("u-second"); g_secondSawPress = g_nButtonPressed[0]; }
void FirstDraw() { g_log.push_back("d-first"); }
void SecondDraw() { g_log.push_back("d-second"); }

// Plugs a function into the pass entry of a flag for the length of a test.
class Plug {
public:
    // Entries are matched by the address of their flag, and the walk ends at the entry whose pFlag
    // is null. Without a match entry_ stays null and the destructor has nothing to restore.
    Plug(PassEntry* pass, int* flag, ScreenFunc fn) {
        for (PassEntry* e = pass; e->pFlag; ++e) {
            if (e->pFlag == flag) {
                entry_ = e;
                saved_ = e->fn;
                e->fn = fn;
                return;
            }
        }
    }
    ~Plug() {
        // Plugs in one scope are destroyed in reverse order, so even two on the same entry would
        // end with the original function back in place.
        if (entry_) entry_->fn = saved_;
    }

private:
    PassEntry* entry_ = nullptr;
    ScreenFunc saved_ = nullptr;
};

class FrameStep : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness::StartGame());
        harness::ResetToTitle();
        // With the title menu off no screen is active, so only the flags a test raises itself
        // decide what runs.
        g_nScreenActive[kScreenTitleMenu] = 0;
        g_log.clear();
        g_firstSawPress = g_secondSawPress = -1;
    }
};

// Runs a faded switch and returns the frame (1-based) on which the destination was activated.
int FramesUntilActive(int destination) {
    // Returns -1 if the flag is still down after 100 frames, which keeps a stuck fade from hanging
    // the test. The flag is read after each frame, so a screen switched on during the very first
    // frame gives 1.
    FadeToScreen(kScreenNone, destination);
    for (int frame = 1; frame <= 100; ++frame) {
        harness::RunFrame();
        if (g_nScreenActive[destination]) return frame;
    }
    return -1;
}

TEST_F(FrameStep, FadeOutTakes26FramesAnd6TowardsCampMenus) {
    struct Case {
        int destination;
        int frames;
    };
    const Case cases[] = {{kScreenScenarioHub, 26}, {kScreenCampMenu, 6}, {kScreenItems, 6},
                          {kScreenStatus, 6},       {kScreenFormation, 6}, {kScreenDungeon, 26}};
    // The previous case leaves its destination active and the brightness at 0, so each case starts
    // again from the title state.
    for (const Case& c : cases) {
        harness::ResetToTitle();
        g_nScreenActive[kScreenTitleMenu] = 0;
        EXPECT_EQ(FramesUntilActive(c.destination), c.frames) << "to " << c.destination;
        // On the frame that activates the destination the picture is fully dark and both fade
        // words are already back at 0. Brightening up again needs a request of its own.
        EXPECT_EQ(g_nBrightness, 0);
        EXPECT_EQ(g_nFadeDone, 0);
        EXPECT_EQ(g_nFadeOutRequest, 0);
    }
}

TEST_F(FrameStep, FadeInTakesTheSameNumberOfFrames) {
    for (int destination : {kScreenScenarioHub, kScreenCampMenu}) {
        harness::ResetToTitle();
        g_nScreenActive[kScreenTitleMenu] = 0;
        int expected = FramesUntilActive(destination);
        g_nFadeInRequest = 1;
        int frames = 0;
        // The request word leaves 1 on the frame that finishes the fade, and that frame is counted
        // too: 26 for the scenario hub, 6 for the camp menu.
        while (g_nFadeInRequest == 1 && frames < 100) {
            harness::RunFrame();
            ++frames;
        }
        EXPECT_EQ(frames, expected);
        EXPECT_EQ(g_nBrightness, 255);
    }
}

TEST_F(FrameStep, FadeTowardsNoScreenActivatesNothing) {
    int before[kScreenIdLimit];
    std::copy(g_nScreenActive, g_nScreenActive + kScreenIdLimit, before);
    FadeToScreen(kScreenNone, kScreenNone);
    // 30 frames outlast the longer fade of 26, so an activation at its end would show.
    harness::RunFrames(30);
    EXPECT_TRUE(std::equal(before, before + kScreenIdLimit, g_nScreenActive));
    EXPECT_EQ(g_nFadeDone, 0);
}

TEST_F(FrameStep, ActivateScreenIgnoresIdsOutsideTheTable) {
    for (int id : {8, 10, 11, 103, 108, 200, -5}) {
        // Raised before each call, so the 0 afterwards shows that even an ignored id ends the
        // fade.
        g_nFadeDone = 1;
        ActivateScreen(id);
        EXPECT_EQ(g_nFadeDone, 0);
        for (int i = 0; i < kScreenIdLimit; ++i) EXPECT_EQ(g_nScreenActive[i], 0) << i;
    }
    // A valid id still works, so the zeros above do not come from a call that does nothing at all.
    ActivateScreen(kScreenShop);
    EXPECT_EQ(g_nScreenActive[kScreenShop], 1);
}

TEST_F(FrameStep, UpdatesRunInOrderThenDrawsBackToFront) {
    // Title menu updates before the staff roll but is drawn... also before; the camp menu
    // updates before the title menu and is drawn after it.
    Plug u1(g_updatePass, &g_nScreenActive[kScreenCampMenu], FirstUpdate);
    Plug u2(g_updatePass, &g_nScreenActive[kScreenTitleMenu], SecondUpdate);
    Plug d1(g_drawPass, &g_nScreenActive[kScreenCampMenu], FirstDraw);
    Plug d2(g_drawPass, &g_nScreenActive[kScreenTitleMenu], SecondDraw);
    g_nScreenActive[kScreenCampMenu] = 1;
    g_nScreenActive[kScreenTitleMenu] = 1;
    harness::RunFrame();
    EXPECT_EQ(g_log, (std::vector<std::string>{"u-first", "u-second", "d-second", "d-first"}));
}

// A direct hand-over: the scenario hub switches itself off and the town select on.
void HubHandsOverToTownSelect() {
    g_log.push_back("u-hub");
    SwitchToScreen(kScreenScenarioHub, kScreenTownSelect);
}
// The town select hands over to the battle result, which updates later in the same pass.
void TownHandsOverToResult() {
    g_log.push_back("u-town");
    // Read before the switch, so it holds the press as the town select found it.
    g_firstSawPress = g_nButtonPressed[kButtonDecide];
    SwitchToScreen(kScreenTownSelect, kScreenBattleResult);
}
void ResultUpdate() {
    g_log.push_back("u-result");
    g_secondSawPress = g_nButtonPressed[0];
}

TEST_F(FrameStep, DirectHandOverSeesThePressOnlyWhenLaterInTheOrder) {
    Plug hub(g_updatePass, &g_nScreenActive[kScreenScenarioHub], HubHandsOverToTownSelect);
    Plug town(g_updatePass, &g_nScreenActive[kScreenTownSelect], TownHandsOverToResult);
    Plug result(g_updatePass, &g_nScreenActive[kScreenBattleResult], ResultUpdate);

    // Town select (order 1) comes before the hub (order 13): it runs only next frame, after
    // the press was cleared.
    g_nScreenActive[kScreenScenarioHub] = 1;
    // The key is down for exactly one frame, so a press seen in the next frame could only be a
    // leftover.
    harness::Hold(kKeyEnter);
    harness::RunFrame();
    harness::Release(kKeyEnter);
    EXPECT_EQ(g_log, (std::vector<std::string>{"u-hub"}));
    harness::RunFrame();
    // 0 and not -1: the town select did run in the second frame, but found no press.
    EXPECT_EQ(g_firstSawPress, 0);

    // Battle result (order 11) comes after the town select (order 1): same frame, same press.
    g_log.clear();
    g_nScreenActive[kScreenBattleResult] = 0;
    g_nScreenActive[kScreenTownSelect] = 1;
    harness::ResetToTitle();
    g_nScreenActive[kScreenTitleMenu] = 0;
    g_nScreenActive[kScreenTownSelect] = 1;
    harness::Hold(kKeyEnter);
    harness::RunFrame();
    harness::Release(kKeyEnter);
    EXPECT_EQ(g_log, (std::vector<std::string>{"u-town", "u-result"}));
    EXPECT_EQ(g_firstSawPress, 1);
    EXPECT_EQ(g_secondSawPress, 1);
}

TEST_F(FrameStep, OneShotWordsAreClearedBeforeTheDraws) {
    // A static can be written by a lambda without captures. Starting at -1, it also shows whether
    // the draw ran at all.
    static int seenInDraw = -1;
    Plug draw(g_drawPass, &g_nScreenActive[kScreenTitleMenu], [] { seenInDraw = g_nButtonPressed[0]; });
    g_nScreenActive[kScreenTitleMenu] = 1;
    harness::Hold(kKeyZ);
    harness::RunFrame();
    harness::Release(kKeyZ);
    EXPECT_EQ(seenInDraw, 0);
}

// 7:59:59 with 59 frames plus one tick gives 8:00:00 with 0 frames: each counter wraps at 60 and
// carries into the next within the same call.
TEST(PlayTime, RollsOverFramesSecondsMinutesIntoHours) {
    g_generalBlock.nPlayFrames = 59;
    g_generalBlock.nPlaySeconds = 59;
    g_generalBlock.nPlayMinutes = 59;
    g_generalBlock.nPlayHours = 7;
    TickPlayTime();
    EXPECT_EQ(g_generalBlock.nPlayFrames, 0);
    EXPECT_EQ(g_generalBlock.nPlaySeconds, 0);
    EXPECT_EQ(g_generalBlock.nPlayMinutes, 0);
    EXPECT_EQ(g_generalBlock.nPlayHours, 8);
    // 58 becomes 59 without a carry, so the wrap comes at 60 and not one frame early.
    g_generalBlock.nPlayFrames = 58;
    g_generalBlock.nPlaySeconds = 3;
    TickPlayTime();
    EXPECT_EQ(g_generalBlock.nPlayFrames, 59);
    EXPECT_EQ(g_generalBlock.nPlaySeconds, 3);
}

TEST(FrameLoop, PlayTimeRunsOnTheTitleMenu) {
    harness::ResetToTitle();
    // 61 frames cross at least one second boundary from any start. Minutes are left out, so the
    // sum holds only while the seconds do not wrap.
    int before = g_generalBlock.nPlaySeconds * 60 + g_generalBlock.nPlayFrames;
    harness::RunFrames(61);
    EXPECT_EQ(g_generalBlock.nPlaySeconds * 60 + g_generalBlock.nPlayFrames, before + 61);
}

}  // namespace
