// The staging commands one by one through the interpreter: how many calls each takes, and what
// it does to the brightness, the overlay, the background and the script position.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "data/general_block.h"
#include "event/event_record.h"
#include "event/event_scene.h"
#include "event/script.h"
#include "event/staging.h"
#include "event/story_window.h"
#include "frame/effect_animations.h"
#include "frame/effects.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "frame/sound.h"
#include "platform/kit.h"
#include "tests/harness/harness.h"

namespace {

class Staging : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness::StartGame());
        harness::ResetToTitle();  // a new game: staging, script cursor and scene words reset
        ResetScreenState();
        g_nScriptFaultReport = 0;
        g_generalBlock.nSceneEventsEnabled = 1;
        KitTestReleaseAllKeys();
    }
    void TearDown() override {
        ResetStagingState();
        ResetScreenState();
        g_nScriptFaultReport = 1;
    }
    // Puts the words at the start of the scratch slot's script.
    void Script(std::initializer_list<int> words) {
        std::memset(g_objects[0].nScript, 0, sizeof g_objects[0].nScript);
        int i = 0;
        for (int w : words) g_objects[0].nScript[i++] = w;
        g_nEventPc = 0;
        g_nEventSlot = 0;
    }
    // What the open name entry holds, as UTF-8.
    static std::string TypedSoFar() {
        std::vector<char> text(64, '\0');
        if (KitGetTextInputString(text.data(), g_nNameInput) != 0) return "?";
        return harness::ToUtf8(text.data());
    }
    static void PumpQuietly(int pumps) {
        for (int i = 0; i < pumps; ++i) KitProcessMessages();
    }
    // Calls the interpreter until the position leaves `pc`; the number of calls, or -1.
    int CallsUntilMoved(int limit, int pc = 0) {
        for (int n = 1; n <= limit; ++n) {
            RunEventScript(g_nRunModeScene);
            if (g_nEventPc != pc) return n;
        }
        return -1;
    }
    void SetMessage(int id, std::initializer_list<const char*> lines) {
        MessageRecord& m = g_messages[id];
        std::memset(m.szLines, 0, sizeof m.szLines);
        int i = 0;
        for (const char* l : lines) std::strncpy(m.szLines[i++], l, kMessageLineBytes - 1);
        m.nLineCount = i;
    }
    int SoundsPlayed(int se) {
        int n = 0;
        for (const KitTraceEntry& e : KitTraceEntries())
            if (e.kind == kTraceSound && e.handle == g_seHandles[se]) ++n;
        return n;
    }
};

TEST_F(Staging, WaitEndsOnItsCallAfterTheCountOrAtOnceWhenSkipped) {
    Script({-31, 180});
    EXPECT_EQ(CallsUntilMoved(400), 182);
    EXPECT_EQ(g_nEventPc, 2);
    Script({-31, 180});
    g_nSkipHeld = 1;
    EXPECT_EQ(CallsUntilMoved(400), 1);
    g_nSkipHeld = 0;
    Script({-31, 0});
    EXPECT_EQ(CallsUntilMoved(10), 2);
}

TEST_F(Staging, BrightnessStepsToBlackAndBackAndZeroSpeedsEnd) {
    Script({-150, 5, -151, 5});
    EXPECT_EQ(CallsUntilMoved(100), 51);
    EXPECT_EQ(g_nStageBrightness, 0);
    EXPECT_EQ(CallsUntilMoved(100, 2), 51);
    EXPECT_EQ(g_nStageBrightness, 255);
    // A speed of 0 would never arrive: it goes there in one call.
    Script({-150, 0, -151, -3});
    EXPECT_EQ(CallsUntilMoved(3), 1);
    EXPECT_EQ(g_nStageBrightness, 0);
    EXPECT_EQ(CallsUntilMoved(3, 2), 1);
    EXPECT_EQ(g_nStageBrightness, 255);
}

TEST_F(Staging, BrightnessWithTheLargestSpeedArrivesAtOnce) {
    // 255 plus the largest word a script can hold must not overflow: it is simply there.
    g_nStageBrightness = 250;
    Script({-151, 2147483647});
    EXPECT_EQ(CallsUntilMoved(3), 1);
    EXPECT_EQ(g_nStageBrightness, 255);
    Script({-150, 2147483647});
    EXPECT_EQ(CallsUntilMoved(3), 1);
    EXPECT_EQ(g_nStageBrightness, 0);
}

// The background change runs in the event scene with the real fades.
TEST_F(Staging, BackgroundChangeFadesOutAndInUnlessAlreadyShown) {
    struct Case { int shown, band, mode, frames_min, frames_max; bool fades; };
    const Case cases[] = {
        {4800, 4800, 2, 1, 2, false},    // already shown, m 2: no fade
        {4800, 4800, 1, 40, 70, true},   // m 1 always fades
        {0, 5040, 2, 40, 70, true},      // a new band
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        SetUp();
        g_nScreenActive[kScreenEventScene] = 1;
        g_nSceneState = 1;
        g_nSceneBgY = c.shown;
        g_nNextScreen = kScreenSave;  // left over from an earlier screen
        Script({-15, c.band, c.mode, -31, 1000});
        int frames = 0, darkest = 255;
        while (g_nEventPc == 0 && frames < 200) {
            harness::RunFrame();
            ++frames;
            if (g_nBrightness < darkest) darkest = g_nBrightness;
        }
        EXPECT_EQ(g_nEventPc, 3);
        EXPECT_GE(frames, c.frames_min);
        EXPECT_LE(frames, c.frames_max);
        EXPECT_EQ(g_nSceneBgY, c.band);
        EXPECT_EQ(darkest, c.fades ? 0 : 255);
        EXPECT_EQ(g_nBrightness, 255);
        EXPECT_EQ(g_nScreenActive[kScreenSave], 0) << "the fade did not reopen a stale screen";
        EXPECT_EQ(g_nBackgroundStage, 0);
    }
    // Any other mode waits.
    SetUp();
    Script({-15, 4800, 3});
    EXPECT_EQ(CallsUntilMoved(30), -1);
    EXPECT_EQ(g_nFadeOutRequest, 0);
}

TEST_F(Staging, QuakeStartsAndTheScriptGoesOnMalformedWordsAreNoCommands) {
    Script({-170, 1, 12, 0, 0, -31, 1000});
    EXPECT_EQ(CallsUntilMoved(1), 1);
    EXPECT_EQ(g_nEventPc, 5);
    EXPECT_EQ(g_nQuakeActive, 1);
    EXPECT_EQ(g_nQuakeFrames, 12);
    g_nScreenActive[kScreenEventScene] = 1;
    g_nSceneState = 1;
    harness::RunFrame();
    EXPECT_NE(g_nQuakeX, 0) << "the picture shakes";
    harness::RunFrames(14);
    EXPECT_EQ(g_nQuakeActive, 0);
    // Operands outside their tables leave the word as a non-command word (the scene stands).
    const int bad[][6] = {
        {-170, 2, 10, 0, 0, 0},       // quake's first operand
        {-160, 3, 10, 0, 0, 0},       // cross-fade's first operand
        {-32, 90, 1, 0, 0, 0},        // track
        {-29, 200, 0, 0, 0, 0},       // sound
        {-180, 1, 1, 210, 0, 0},      // effect animation
        {-30000, 5, -1, 0, 0, 0},     // a roulette without a pair
        {-50, 3000, 0, 0, 0, 0},      // message
        {-15, -240, 1, 0, 0, 0},      // band
    };
    for (const auto& w : bad) {
        SCOPED_TRACE(w[0]);
        Script({w[0], w[1], w[2], w[3], w[4], w[5]});
        int faults = g_nScriptFaultCount;
        RunEventScript(g_nRunModeScene);
        EXPECT_EQ(g_nEventPc, 0);
        EXPECT_GT(g_nScriptFaultCount, faults);
        EXPECT_EQ(g_nEventOverlay, 0);
    }
}

TEST_F(Staging, OverlayPictureFadesAndFlashesPlayTheirSound) {
    g_nNextScreen = kScreenSave;
    Script({-190, 1, 0, -190, 2, 0});
    int in = CallsUntilMoved(30);
    EXPECT_EQ(g_nOverlayFadeIn, 1);
    // The frame step runs the fades; run the script once per step.
    in = 0;
    while (g_nEventPc == 0 && in < 30) {
        StepOverlayFadeIn(g_nOverlayFadeStep);
        RunEventScript(g_nRunModeScene);
        ++in;
    }
    EXPECT_EQ(g_nEventPc, 3);
    EXPECT_EQ(g_nOverlayAlpha, 255);
    EXPECT_EQ(g_nOverlayVisible, 1);
    int out = 0;
    while (g_nEventPc == 3 && out < 30) {
        RunEventScript(g_nRunModeScene);
        StepOverlayFadeOut(g_nOverlayFadeStep);
        if (g_nFadeDone) ActivateScreen(g_nNextScreen);
        ++out;
    }
    EXPECT_EQ(g_nEventPc, 6);
    EXPECT_EQ(g_nOverlayVisible, 0);
    EXPECT_EQ(g_nScreenActive[kScreenSave], 0) << "the fade-out did not reopen a stale screen";

    // Two flashes with their waits, one sound each.
    KitTraceEnable(1);
    KitTraceClear();
    Script({-200, 17, 2, 10, 20, 10, 20, -31, 1000});
    int frames = 0;
    while (g_nEventPc == 0 && frames < 300) {
        RunEventScript(g_nRunModeScene);
        StepOverlayFadeIn(g_nOverlayFadeStep);
        StepOverlayFadeOut(g_nOverlayFadeStep);
        ++frames;
    }
    EXPECT_EQ(g_nEventPc, 7);
    EXPECT_EQ(SoundsPlayed(17), 2);
    EXPECT_GT(frames, 2 * (10 + 20));
    EXPECT_LT(frames, 2 * (10 + 20 + 20));
    // A count that runs past the page ends at the page's last word.
    Script({-200, 17, 1000});
    g_nEventPc = 0;
    for (int i = 0; i < 20000 && g_nEventPc == 0; ++i) {
        RunEventScript(g_nRunModeScene);
        StepOverlayFadeIn(g_nOverlayFadeStep);
        StepOverlayFadeOut(g_nOverlayFadeStep);
    }
    EXPECT_LE(g_nEventPc, kScriptPageWords);
    EXPECT_GT(g_nEventPc, 0);
    KitTraceEnable(0);
}

TEST_F(Staging, TimedSoundsAndHitsPlayEachSoundOnItsFrame) {
    KitTraceEnable(1);
    struct Case { int op, waits[3], calls; };
    // -130: wait w, sound, next: w + 3 calls each. -230: sound, wait w, next.
    const Case cases[] = {{-130, {5, 0, 10}, (5 + 3) + (0 + 3) + (10 + 3)}, {-230, {5, 0, 10}, (5 + 3) + (0 + 3) + (10 + 3)}};
    for (const Case& c : cases) {
        KitTraceClear();
        Script({c.op, 17, 3, c.waits[0], c.waits[1], c.waits[2], -31, 1000});
        EXPECT_EQ(CallsUntilMoved(200), c.calls) << c.op;
        EXPECT_EQ(g_nEventPc, 6);
        EXPECT_EQ(SoundsPlayed(17), 3);
    }
    KitTraceEnable(0);
}

TEST_F(Staging, EffectAnimationShowsOnTheOverlayUntilItEnds) {
    Script({-180, 1, 1, 4, 100, 80, -31, 1000});
    RunEventScript(g_nRunModeScene);
    EXPECT_EQ(g_nEventOverlay, 1);
    EXPECT_EQ(g_nScriptEffectAnimation, 4);
    int frames = 1;
    while (g_nEventPc == 0 && frames < 200) {
        DrawEventOverlay();
        RunEventScript(g_nRunModeScene);
        ++frames;
    }
    EXPECT_EQ(g_nEventPc, 6);
    EXPECT_EQ(g_nEventOverlay, 0);
    EXPECT_EQ(g_nScriptEffectAnimation, -1);
    EXPECT_GT(frames, 20);
    // Another first operand waits.
    Script({-180, 2, 1, 4, 0, 0});
    EXPECT_EQ(CallsUntilMoved(10), -1);
    EXPECT_EQ(g_nEventOverlay, 0);
}

TEST_F(Staging, DestinationMenuWindowWidthCursorAndChoice) {
    SetMessage(900, {"北の門", "南の門", "酒場"});
    SetMessage(901, {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"});
    SetMessage(902, {"あいうえおかきくけこさX", "b"});  // 23 bytes
    struct Case { int message, lines, wide; };
    for (const Case& c : {Case{900, 3, 0}, Case{901, 10, 1}, Case{902, 2, 1}}) {
        ResetStagingState();
        Script({-50, c.message, 0, 11, 0, 12, 0, 13});
        RunEventScript(g_nRunModeScene);
        EXPECT_EQ(g_nMenuLines, c.lines) << c.message;
        EXPECT_EQ(g_nMenuWide, c.wide) << c.message;
        EXPECT_EQ(g_nEventOverlay, 1);
    }
    // Down twice, decide: the third pair is loaded and the script starts over in slot 0.
    g_sceneEvents[0][13].nScript[0] = -31;
    g_sceneEvents[0][13].nScript[1] = 4242;
    g_sceneEvents[0][11] = g_sceneEvents[0][13];
    ResetStagingState();
    Script({-50, 900, 0, 11, 0, 12, 0, 13});
    RunEventScript(g_nRunModeScene);
    for (int i = 0; i < 2; ++i) {
        g_nDirection = 2;
        RunEventScript(g_nRunModeScene);
        g_nDirection = 0;
        RunEventScript(g_nRunModeScene);
    }
    EXPECT_EQ(g_nMenuCursor, 3);
    harness::RunFrame();
    g_nButtonPressed[kButtonDecide] = 1;
    RunEventScript(g_nRunModeScene);
    g_nButtonPressed[0] = 0;
    EXPECT_EQ(g_objects[0].nScript[1], 4242);
    EXPECT_EQ(g_nEventPc, 0);
    EXPECT_EQ(g_nEventOverlay, 0);
    // The same message again keeps the cursor; another starts at 1.
    Script({-50, 900, 0, 11, 0, 12, 0, 13});
    RunEventScript(g_nRunModeScene);
    EXPECT_EQ(g_nMenuCursor, 3);
    ResetStagingState();
    g_nMenuMessage = 900;
    g_nMenuCursor = 3;
    Script({-50, 902, 0, 11, 0, 12});
    RunEventScript(g_nRunModeScene);
    EXPECT_EQ(g_nMenuCursor, 1);
    // At the page's end, a line without its pair takes no decide.
    Script({});
    const int at = kScriptPageWords - 4;
    int* words = g_objects[0].nScript;
    words[at] = -50, words[at + 1] = 900, words[at + 2] = 0, words[at + 3] = 11;
    g_nEventPc = at;
    ResetStagingState();
    RunEventScript(g_nRunModeScene);
    g_nMenuCursor = 2;
    g_nButtonPressed[kButtonDecide] = 1;
    RunEventScript(g_nRunModeScene);
    g_nButtonPressed[0] = 0;
    EXPECT_EQ(g_nEventOverlay, 1);
    EXPECT_EQ(g_nEventPc, at);
    g_nMenuCursor = 1;
    g_nButtonPressed[kButtonDecide] = 1;
    RunEventScript(g_nRunModeScene);
    g_nButtonPressed[0] = 0;
    EXPECT_EQ(g_nEventOverlay, 0);
    EXPECT_EQ(g_objects[0].nScript[1], 4242);
}

TEST_F(Staging, NameEntryComparesTheTypedNameWithTheMessagesLines) {
    SetMessage(717, {"acw", "りぜる", "月蝕", "リゼル"});
    struct Case { const char* typed; int pc; const char* kept; };
    const Case cases[] = {
        {"acw", 5, "acw"},                          // ASCII match: after the label
        {u8"りぜる", 5, "りぜる"},                  // kana
        {u8"月蝕", 5, "月蝕"},                      // kanji
        {"acx", 2, "acx"},                          // another name steps on
        {u8"月蝕の迷宮の町モルヴェンハル", 2, "月蝕の迷宮の町モ"},  // cut at 16 bytes, whole characters
        {"abcdefghijklmnopqrstuvwxyz", 2, "abcdefghijklmnop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ResetStagingState();
        Script({-600, 717, -31, 1000, -601, -31, 1000});
        RunEventScript(g_nRunModeScene);
        ASSERT_EQ(g_nNameStage, 1);
        EXPECT_EQ(g_nEventOverlay, 1);
        KitTestTypeText(c.typed);
        RunEventScript(g_nRunModeScene);
        EXPECT_EQ(g_nEventPc, 0) << "still typing";
        KitTestPressTextKey(1);
        RunEventScript(g_nRunModeScene);
        RunEventScript(g_nRunModeScene);
        EXPECT_EQ(g_nEventPc, c.pc);
        EXPECT_STREQ(g_szTypedName, c.kept);
        EXPECT_EQ(g_nEventOverlay, 0);
        EXPECT_EQ(g_nNameInput, -1);
    }
    // Backspace takes a whole character; Escape does not end the entry; an empty name asks again.
    ResetStagingState();
    Script({-600, 717, -31, 1000, -601, -31, 1000});
    RunEventScript(g_nRunModeScene);
    KitTestTypeText(u8"月蝕x");
    KitTestPressTextKey(2);
    KitTestPressTextKey(2);
    KitTestPressTextKey(3);
    RunEventScript(g_nRunModeScene);
    EXPECT_EQ(g_nNameStage, 1);
    KitTestPressTextKey(2);
    KitTestPressTextKey(1);
    RunEventScript(g_nRunModeScene);
    EXPECT_EQ(g_nNameStage, 0) << "an empty name starts again";
    RunEventScript(g_nRunModeScene);
    EXPECT_EQ(g_nNameStage, 1);
    EXPECT_GE(g_nNameInput, 0);
    EXPECT_EQ(g_nEventPc, 0);
    // An IME composition is not text until committed; Enter inside it does not end the entry.
    KitTestComposeText(u8"りぜ");
    KitTestPressTextKey(1);
    RunEventScript(g_nRunModeScene);
    EXPECT_EQ(g_nNameStage, 1);
    KitTestTypeText(u8"リゼル");
    KitTestPressTextKey(1);
    RunEventScript(g_nRunModeScene);
    RunEventScript(g_nRunModeScene);
    EXPECT_EQ(g_nEventPc, 5);
}

// A player who holds Z through the last message: the keyboard's repeats of that Z type nothing
// into the entry; once Z is let go and the keyboard has been quiet a moment, a press types.
TEST_F(Staging, NameEntryOpenedWhileZIsHeldStartsEmpty) {
    SetMessage(717, {"zz", "リゼル"});
    KitProcessMessages();
    KitTestSetKey(kKeyZ, 1);
    Script({-600, 717, -31, 1000, -601, -31, 1000});
    RunEventScript(g_nRunModeScene);
    ASSERT_EQ(g_nNameStage, 1);
    // The keyboard waits a moment before it repeats the held Z, then repeats it about every
    // other frame, for two seconds.
    PumpQuietly(50);
    for (int pump = 0; pump < 240; ++pump) {
        if (pump % 4 == 0) KitTestQueueKeyEvent(kKeyZ, 2, "z");
        KitProcessMessages();
    }
    EXPECT_EQ(TypedSoFar(), "");
    KitTestSetKey(kKeyZ, 0);
    KitTestQueueKeyEvent(kKeyZ, 0, nullptr);
    PumpQuietly(60);
    KitTestQueueKeyEvent(kKeyZ, 1, "z");
    KitProcessMessages();
    EXPECT_EQ(TypedSoFar(), "z");
}

// A player hammering Z through the opening goes on for a moment after the entry appears: those
// presses type nothing; after a third of a second of quiet the entry listens.
TEST_F(Staging, NameEntryIgnoresKeysHammeredAsItOpens) {
    SetMessage(717, {"リゼル"});
    KitProcessMessages();
    Script({-600, 717, -31, 1000, -601, -31, 1000});
    RunEventScript(g_nRunModeScene);
    ASSERT_EQ(g_nNameStage, 1);
    for (int pump = 0; pump < 120; ++pump) {  // a press every five frames for a second
        if (pump % 10 == 0) KitTestQueueKeyEvent(kKeyZ, 1, "z");
        if (pump % 10 == 4) KitTestQueueKeyEvent(kKeyZ, 0, nullptr);
        if (pump == 60) KitTestQueueKeyEvent(kKeyEnter, 1, nullptr);
        KitProcessMessages();
    }
    RunEventScript(g_nRunModeScene);
    EXPECT_EQ(g_nNameStage, 1) << "Enter hammered with the rest confirmed nothing";
    EXPECT_EQ(TypedSoFar(), "");
    PumpQuietly(40);
    for (const char* letter : {"r", "i", "z", "e", "l"}) {
        KitTestQueueKeyEvent(kKeyZ, 1, letter);
        KitTestQueueKeyEvent(kKeyZ, 0, nullptr);
        KitProcessMessages();
    }
    EXPECT_EQ(TypedSoFar(), "rizel");
}

TEST_F(Staging, NameEntryHeldEnterDoesNotEndItAndSpacesAreNoName) {
    SetMessage(717, {"リゼル"});
    KitProcessMessages();
    KitTestSetKey(kKeyEnter, 1);
    Script({-600, 717, -31, 1000, -601, -31, 1000});
    RunEventScript(g_nRunModeScene);
    PumpQuietly(50);
    KitTestQueueKeyEvent(kKeyEnter, 2, nullptr);
    KitProcessMessages();
    RunEventScript(g_nRunModeScene);
    EXPECT_EQ(g_nNameStage, 1) << "the repeat of an Enter held from before does not confirm";
    KitTestSetKey(kKeyEnter, 0);
    for (const char* blank : {" ", "   ", u8"　", u8" 　 "}) {
        SCOPED_TRACE(blank);
        KitTestTypeText(blank);
        KitTestPressTextKey(1);
        RunEventScript(g_nRunModeScene);
        EXPECT_EQ(g_nNameStage, 0) << "only spaces: asked again";
        EXPECT_EQ(g_nEventPc, 0);
        RunEventScript(g_nRunModeScene);
        ASSERT_EQ(g_nNameStage, 1);
    }
}

// The entry keeps the question that came before it in view, and says how to confirm.
TEST_F(Staging, NameEntryShowsTheQuestionAndHowToConfirm) {
    SetMessage(716, {"「組む相手の名を", "　書いておけ」"});
    g_messages[716].nKind = 0;
    g_messages[716].nFaceX = -1;
    SetMessage(717, {"リゼル"});
    Script({-1, 716, -99, -600, 717, -31, 1000, -601, -31, 1000});
    g_nScreenActive[kScreenStoryWindow] = 1;
    for (int i = 0; i < 200 && g_nEventPc != 3; ++i) {
        g_nButtonPressed[kButtonDecide] = 1;
        UpdateStoryWindow();
        if (g_nScreenActive[kScreenStoryWindow] == 0) break;
    }
    ASSERT_EQ(g_nEventPc, 3);
    RunEventScript(g_nRunModeScene);
    ASSERT_EQ(g_nNameStage, 1);
    KitTraceClear();
    DrawEventOverlay();
    std::vector<std::string> texts;
    for (const KitTraceEntry& e : KitTraceEntries())
        if (e.kind == kTraceText) texts.push_back(harness::ToUtf8(e.text.c_str()));
    auto drew = [&](const char* t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
    EXPECT_TRUE(drew(u8"「組む相手の名を"));
    EXPECT_TRUE(drew(u8"　書いておけ」"));
    EXPECT_TRUE(drew(u8"名前を入力して、Enterキーで決定"));
    EXPECT_TRUE(drew(u8"※キーボード入力"));
}

TEST_F(Staging, RouletteLandsOnTheSeededPickAndLoadsItsPair) {
    SetMessage(910, {"一", "二", "三", "四", "五", "六"});
    for (int i = 0; i < 6; ++i) {
        g_sceneEvents[1][i].nScript[0] = -31;
        g_sceneEvents[1][i].nScript[1] = 5000 + i;
    }
    for (unsigned seed : {1u, 7u, 99u}) {
        SCOPED_TRACE(seed);
        ResetStagingState();
        Script({-30000, 910, 1, 0, 1, 1, 1, 2, 1, 3, 1, 4, 1, 5, -1});
        RunEventScript(g_nRunModeScene);
        EXPECT_EQ(g_nRoulettePairs, 6);
        EXPECT_EQ(g_nEventOverlay, 1);
        KitTraceEnable(1);
        KitTraceClear();
        std::srand(seed);
        int expected = 0;
        for (int i = 0; i < 10; ++i) {
            RunEventScript(g_nRunModeScene);
        }
        EXPECT_EQ(SoundsPlayed(9), 10) << "a tick every frame";
        std::srand(seed);
        for (int i = 0; i < 11; ++i) expected = std::rand() % 6;
        std::srand(seed);
        for (int i = 0; i < 10; ++i) std::rand();
        g_nButtonPressed[kButtonDecide] = 1;
        RunEventScript(g_nRunModeScene);
        EXPECT_EQ(g_nRoulettePick, expected);
        EXPECT_EQ(g_nRouletteStage, 2);
        RunEventScript(g_nRunModeScene);  // the second decide
        g_nButtonPressed[0] = 0;
        RunEventScript(g_nRunModeScene);
        EXPECT_EQ(g_nRoulettePick, expected);
        EXPECT_EQ(g_objects[0].nScript[1], 5000 + expected);
        EXPECT_EQ(g_nEventPc, 0);
        EXPECT_EQ(g_nEventOverlay, 0);
        KitTraceEnable(0);
    }
}

// The destination menu and the roulette on the overlay, for a person to look at.
TEST(StagedOverlay, MenuAndRouletteDrawTheirLines) {
    ASSERT_TRUE(harness::StartGame());
    harness::ResetToTitle();
    ResetStagingState();
    for (int& f : g_nScreenActive) f = 0;
    g_nScreenActive[kScreenEventScene] = 1;
    g_nSceneState = 1;
    g_nSceneBgY = 21 * 240;
    MessageRecord& m = g_messages[950];
    std::memset(m.szLines, 0, sizeof m.szLines);
    std::strcpy(m.szLines[0], "ギルドの掲示板");
    std::strcpy(m.szLines[1], "礼拝堂");
    std::strcpy(m.szLines[2], "迷宮の入口");
    m.nLineCount = 3;
    int* w = g_objects[0].nScript;
    std::memset(w, 0, sizeof g_objects[0].nScript);
    const int words[] = {-50, 950, 0, 11, 0, 12, 0, 13};
    std::memcpy(w, words, sizeof words);
    g_nEventPc = g_nEventSlot = 0;
    harness::RunFrames(3);
    harness::Tap(kKeyPad2, 3);
    harness::RunFrame();
    EXPECT_TRUE(harness::Drew(u8"迷宮の入口"));
    EXPECT_EQ(g_nMenuCursor, 2);
    harness::SaveShot("destination_menu");

    const int roulette[] = {-30000, 950, 0, 11, 0, 12, 0, 13, -1};
    std::memset(w, 0, sizeof g_objects[0].nScript);
    std::memcpy(w, roulette, sizeof roulette);
    g_nEventPc = 0;
    g_nEventOverlay = 0;
    harness::RunFrames(5);
    EXPECT_EQ(g_nEventOverlay, 1);
    harness::SaveShot("roulette");
    g_nEventOverlay = 0;
    for (int& f : g_nScreenActive) f = 0;
    ResetStagingState();
}

}  // namespace
