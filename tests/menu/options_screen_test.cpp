// The options screen: the menu of three volumes, each editor with its sample and its fine and
// coarse steps, the way back to the title or the camp menu, and the settings file written on
// leaving and read back at the next start.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "event/script_hosts.h"
#include "menu/camp_menu.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "frame/settings.h"
#include "frame/sound.h"
#include "frame/sound_ids.h"
#include "menu/options_screen.h"
#include "platform/kit.h"
#include "tests/harness/harness.h"
#include "tests/harness/scratch_dir.h"

namespace {

// Drives the options screen by hand: Step feeds one input to one UpdateOptions call, and Enter and
// OpenEditor are built from such steps. The volumes, the settings path and the screen state are
// globals shared with the other tests, so SetUp saves or resets them and points the settings path
// into a scratch directory. TearDown puts them back before that directory goes.
class OptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness::StartGame());
        harness::ResetToTitle();
        // ResetToTitle leaves the title menu to be switched off here, so that the options screen
        // is the one in use.
        g_nScreenActive[kScreenTitleMenu] = 0;
        scratch_ = std::make_unique<harness::ScratchWorkingDir>("options");
        ASSERT_TRUE(scratch_->ok());
        // The path has to be copied before BuildIniPath overwrites it, or TearDown would have
        // nothing to restore.
        std::memcpy(savedIni_, g_iniPath, sizeof savedIni_);
        BuildIniPath(scratch_->path().c_str());
        saved_[0] = g_nMusicMidVolume;
        saved_[1] = g_nMusicMp3Volume;
        saved_[2] = g_nSoundVolume;
        ResetOptionsState();
        g_nFromCampMenu = 0;
    }
    void TearDown() override {
        StopMusic();
        std::memcpy(g_iniPath, savedIni_, sizeof savedIni_);
        g_nMusicMidVolume = saved_[0];
        g_nMusicMp3Volume = saved_[1];
        g_nSoundVolume = saved_[2];
        // The volumes are applied only after all three globals hold their saved values again.
        ApplyVolumes();
        g_nFromCampMenu = 0;
        ResetOptionsState();
        scratch_.reset();
    }

    // One update with a button pressed (kButtonDecide, kButtonCancel, -1 none) and a direction.
    void Step(int button, int direction = 0) {
        ResetInputState();
        if (button >= 0) g_nButtonPressed[button] = 1;
        g_nDirection = direction;
        // Clearing the trace just before the update means that the sound and music checks after a
        // Step see that one update and nothing earlier.
        KitTraceClear();
        UpdateOptions();
        ClearButtonPresses();
        g_nDirection = 0;
    }
    // The screen switched on and its fade-in over.
    void Enter() {
        g_nScreenActive[kScreenOptions] = 1;
        Step(-1);
        ASSERT_EQ(g_nFadeInRequest, 1);
        // Step runs no whole frame, so the request is cleared by hand to stand for a finished
        // fade-in.
        g_nFadeInRequest = 0;
    }
    // Opens the editor of a row from the menu; its sample starts on the next frame.
    void OpenEditor(int row) {
        while (g_nOptionsCursor < row) Step(-1, 2);
        // The loop only moves down. A cursor already below the wanted row fails here, so a test
        // must open its editors from top to bottom.
        ASSERT_EQ(g_nOptionsCursor, row);
        Step(kButtonDecide);
        ASSERT_EQ(g_nOptionsState, kOptionsEditing);
        // Checked before the next Step, which clears the trace and with it the decide sound.
        EXPECT_EQ(harness::SoundsPlayed(kSeDecide), 1);
        Step(-1);
    }
    // Finds only entries of the music kind. The MP3 sample is traced as a sound, so its test
    // searches the trace itself.
    static bool MusicStarted(int handle) {
        for (const KitTraceEntry& e : KitTraceEntries())
            if (e.kind == kTraceMusic && e.handle == handle) return true;
        return false;
    }

    std::unique_ptr<harness::ScratchWorkingDir> scratch_;
    // Same size as g_iniPath, so both copies move the whole buffer.
    char savedIni_[sizeof g_iniPath];
    // MIDI, MP3 and sound effects, in that order in both SetUp and TearDown.
    int saved_[3];
};

// The coarse step alone: left and right digits by 15 to the ends, with the cursor sound even
// when the value is already at its end; other directions do nothing.
TEST_F(OptionsTest, StepVolumeMovesByFifteenToTheEnds) {
    struct Case {
        int direction, volume, expected;
        bool sound;
    };
    // 240 lands exactly on 255, while 241 would give 256 and is held at 255; likewise 10 less 15
    // is held at 0. Diagonals count by their sideways part: 3 raises 0 to 15 and 7 lowers 16 to 1.
    const Case cases[] = {
        {6, 100, 115, true}, {6, 240, 255, true}, {6, 241, 255, true}, {6, 245, 255, true}, {6, 255, 255, true},
        {3, 0, 15, true},    {4, 100, 85, true},  {4, 15, 0, true},    {4, 10, 0, true},    {4, 0, 0, true},
        {7, 16, 1, true},    {8, 100, 100, false}, {2, 100, 100, false}, {0, 100, 100, false}, {5, 9, 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "direction " << c.direction << " at " << c.volume);
        KitTraceClear();
        EXPECT_EQ(StepVolume(c.direction, c.volume), c.expected);
        EXPECT_EQ(harness::SoundsPlayed(kSeCursor), c.sound ? 1 : 0);
    }
}

// A frame of the editor: up and down by one (silent at the ends), then the coarse step; a
// diagonal does both. Each value is heard at once.
TEST_F(OptionsTest, EditorStepsAtBothEndsAndOnDiagonals) {
    struct Case {
        int direction, volume, expected, ticks, cursorSounds;
    };
    // The fine step comes first. Direction 9 at 250 gives 251 with a tick, then 266 held at 255
    // with the cursor sound. Direction 3 at 0 cannot go lower, so it makes no tick, and then rises
    // to 15.
    const Case cases[] = {
        {8, 100, 101, 1, 0}, {8, 255, 255, 0, 0}, {2, 0, 0, 0, 0},   {2, 1, 0, 1, 0},
        {9, 100, 116, 1, 1}, {9, 250, 255, 1, 1}, {9, 255, 255, 0, 1}, {7, 100, 86, 1, 1},
        {3, 0, 15, 0, 1},    {1, 5, 0, 1, 1},     {6, 245, 255, 0, 1}, {4, 10, 0, 0, 1},
    };
    Enter();
    OpenEditor(kOptionsSoundRow);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "direction " << c.direction << " at " << c.volume);
        // The value is set behind the open editor, so one visit serves all the cases.
        g_nSoundVolume = c.volume;
        Step(-1, c.direction);
        EXPECT_EQ(g_nSoundVolume, c.expected);
        EXPECT_EQ(harness::SoundsPlayed(kSeTick), c.ticks);
        EXPECT_EQ(harness::SoundsPlayed(kSeCursor), c.cursorSounds);
        EXPECT_EQ(g_nOptionsState, kOptionsEditing);
    }
}

TEST_F(OptionsTest, EachEditorPlaysItsSampleAndCancelReturnsToTheMenu) {
    Enter();
    OpenEditor(kOptionsMidiRow);
    ASSERT_GT(g_midiHandles[kMidiOptionsSample], 0);
    EXPECT_TRUE(MusicStarted(g_midiHandles[kMidiOptionsSample]));
    EXPECT_EQ(g_nEditMidiState, kEditorEditing);
    // A fixed start makes the expected value independent of the volume in force before the test.
    g_nMusicMidVolume = 100;
    Step(-1, 6);
    EXPECT_EQ(g_nMusicMidVolume, 115);
    Step(kButtonCancel);
    EXPECT_EQ(g_nOptionsState, kOptionsMenu) << "cancel while editing stays on the screen";
    EXPECT_EQ(g_nEditMidiState, kEditorIdle);
    EXPECT_EQ(g_nScreenActive[kScreenOptions], 1);
    EXPECT_EQ(g_nFadeOutRequest, 0);
    // Closing an editor by cancel makes the decide sound; the cancel sound belongs to leaving the
    // screen, as the settings test below checks.
    EXPECT_EQ(harness::SoundsPlayed(kSeDecide), 1);

    OpenEditor(kOptionsMp3Row);
    ASSERT_GT(g_mp3Handles[kMp3OptionsSample], 0);
    EXPECT_EQ(g_nEditMp3State, kEditorEditing);
    EXPECT_EQ(g_nEditMidiState, kEditorIdle);
    bool sample = false;
    for (const KitTraceEntry& e : KitTraceEntries())
        sample = sample || (e.kind == kTraceSound && e.handle == g_mp3Handles[kMp3OptionsSample]);
    EXPECT_TRUE(sample);
    Step(kButtonDecide);
    EXPECT_EQ(g_nOptionsState, kOptionsMenu);
    EXPECT_EQ(KitIsSoundPlaying(g_mp3Handles[kMp3OptionsSample]), 0) << "leaving the editor stops its sample";
}

TEST_F(OptionsTest, TheMenuShowsTheRowsAndTheEditorItsValue) {
    g_nSoundVolume = 77;
    Enter();
    // Step only updates, so a whole frame is run to get the text drawn.
    harness::RunFrame();
    // Cyan marks the row under the cursor, here the first one; the others are white.
    const unsigned cyan = KitMakeColor(0, 255, 255), white = KitMakeColor(255, 255, 255);
    const KitTraceEntry* first = harness::TextDrawn(u8"音楽の音量変更(.mid)", cyan);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->x, 16);
    EXPECT_EQ(first->y, 16);
    const KitTraceEntry* back = harness::TextDrawn(u8"戻る", white);
    ASSERT_NE(back, nullptr);
    // Positions in the trace are twice the logical ones: the first row is at 8 and each row is 14
    // further down, so the fourth is at 50 and is drawn at 100.
    EXPECT_EQ(back->y, 2 * (8 + 14 * 3));
    harness::SaveShot("options_menu");

    OpenEditor(kOptionsSoundRow);
    harness::RunFrame();
    // The number is padded with spaces to three places.
    const KitTraceEntry* value = harness::TextDrawn(u8"効果音の音量　 77", white);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->x, 128);
    EXPECT_EQ(value->y, 224);
    EXPECT_NE(harness::TextDrawn(u8"0～255の値で設定（↑↓←→で変更）", white), nullptr);
    // The steps in OpenEditor cleared the trace, so menu text from the earlier frame cannot be
    // found here.
    EXPECT_EQ(harness::TextDrawn(u8"戻る"), nullptr) << "the menu is not drawn while editing";
    harness::SaveShot("options_editing");
}

// Leaving writes the settings file; the next start reads the volumes back from it.
TEST_F(OptionsTest, LeavingWritesTheSettingsThatTheNextStartReads) {
    struct Case {
        const char* name;
        int fromCamp, key, expectedScreen;
    };
    const Case cases[] = {
        {"cancel, from the title", 0, kButtonCancel, kScreenTitleMenu},
        {"decide on back, from the camp menu", 1, kButtonDecide, kScreenCampMenu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case ended with the cursor low in the menu, and OpenEditor needs it at the
        // top again.
        ResetOptionsState();
        g_nFromCampMenu = c.fromCamp;
        Enter();
        OpenEditor(kOptionsMidiRow);
        g_nMusicMidVolume = 200;
        // One fine step up, 200 to 201; the sound volume below takes one coarse step down, 30 to
        // 15.
        Step(-1, 8);
        Step(kButtonDecide);
        OpenEditor(kOptionsSoundRow);
        g_nSoundVolume = 30;
        Step(-1, 4);
        Step(kButtonCancel);
        // Set without opening its editor, to show that leaving saves all three volumes and not
        // just the edited ones.
        g_nMusicMp3Volume = 123;
        // Cancel leaves from any row used here, but decide leaves only with the cursor on the back
        // row.
        if (c.key == kButtonDecide) {
            while (g_nOptionsCursor < kOptionsBackRow) Step(-1, 2);
        }
        Step(c.key);
        EXPECT_EQ(harness::SoundsPlayed(kSeCancel), 1);
        EXPECT_EQ(g_nScreenActive[kScreenOptions], 0);
        EXPECT_EQ(g_nFadeOutRequest, 1);
        EXPECT_EQ(g_nNextScreen, c.expectedScreen);
        EXPECT_EQ(g_nOptionsState, kOptionsEnter);
        EXPECT_EQ(g_nFromCampMenu, c.fromCamp) << "the camp menu clears its own flag";

        // No frame has run since the key, so the file must have been written in the same update
        // that asked for the fade-out.
        std::ifstream ini(g_iniPath);
        std::stringstream text;
        text << ini.rdbuf();
        EXPECT_NE(text.str().find("MusicMidVolume=201"), std::string::npos) << text.str();
        EXPECT_NE(text.str().find("SoundVolume=15"), std::string::npos) << text.str();
        // Overwritten with a value that none of the checks expect, so the numbers below can only
        // come from the file.
        g_nMusicMidVolume = g_nMusicMp3Volume = g_nSoundVolume = 1;
        LoadSettings();
        EXPECT_EQ(g_nMusicMidVolume, 201);
        EXPECT_EQ(g_nMusicMp3Volume, 123);
        EXPECT_EQ(g_nSoundVolume, 15);
        // No frame consumes these requests, so they are cleared before the next case.
        g_nFadeOutRequest = 0;
        g_nNextScreen = kScreenNone;
    }
}

// Nothing is written while the screen is in use.
TEST_F(OptionsTest, TheFileIsOnlyWrittenOnLeaving) {
    Enter();
    OpenEditor(kOptionsMp3Row);
    Step(-1, 6);
    Step(kButtonDecide);
    std::ifstream ini(g_iniPath);
    // A stream whose file does not exist fails to open, so this holds only if neither the volume
    // step nor closing the editor wrote the settings.
    EXPECT_FALSE(ini.good());
}

}  // namespace
