// The end of the story through the real frame loop and keys: the last scene starts the ending
// theme and switches to the staff roll without a fade; the whole roll plays the first time, the
// closing scene (after the true ending) dates the finished game and returns to the hub; the
// next time decide cuts the roll short.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/story_content.h"
#include "data/general_block.h"
#include "data/record_files.h"
#include "event/event_record.h"
#include "event/event_scene.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "frame/sound.h"
#include "frame/sound_ids.h"
#include "menu/scenario_hub.h"
#include "menu/staff_roll.h"
#include "platform/kit.h"
#include "tests/harness/harness.h"
#include "tests/harness/scratch_dir.h"

namespace {

class EndingJourney : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness::StartGame());
        scratch_ = std::make_unique<harness::ScratchWorkingDir>("ending");
        ASSERT_TRUE(scratch_->ok());
        ResetRecordState();
        harness::ResetToTitle();  // a new game in this folder: the first start is dated here
        g_nScreenActive[kScreenTitleMenu] = 0;
    }
    void TearDown() override {
        harness::ReleaseAll();
        StopMusic();
        scratch_.reset();
        ResetRecordState();
    }

    // The last scene from its start until it hands over to the staff roll, decide held to page
    // through its messages.
    void PlayLastScene() {
        g_nSceneBank = kClosingSceneBank;
        g_nSceneIndex = kLastSceneIndex;
        g_nScreenActive[kScreenEventScene] = 1;
        mp3Started_ = false;
        ASSERT_TRUE(harness::HoldUntil(kKeyZ, [this] {
            for (const KitTraceEntry& e : KitTraceEntries())
                mp3Started_ = mp3Started_ || (e.kind == kTraceSound && e.handle == g_mp3Handles[kMp3StaffRoll]);
            return g_nScreenActive[kScreenStaffRoll] == 1;
        }, 3000));
    }

    std::unique_ptr<harness::ScratchWorkingDir> scratch_;
    bool mp3Started_ = false;
};

TEST_F(EndingJourney, TheRollPlaysWholeTheFirstTimeAndMayBeCutShortAfter) {
    ASSERT_GT(g_mp3Handles[kMp3StaffRoll], 0);
    g_floorStates[kTrueEndingMarkMap][kTrueEndingMark].nDone = 1;  // the true ending was told
    PlayLastScene();
    EXPECT_TRUE(mp3Started_) << "the scene starts the ending theme";
    EXPECT_EQ(g_nScreenActive[kScreenEventScene], 0);
    EXPECT_EQ(g_nFadeOutRequest, 0) << "no fade into the roll";
    EXPECT_EQ(g_nBrightness, 255);
    EXPECT_EQ(g_timeRecords[kTimeTrueEnding].nYear, 0);

    // The first time nothing cuts it short: decide now and then does nothing.
    int frames = 0, lastCue = -1;
    while (g_nScreenActive[kScreenStaffRoll] == 1 && frames < 12000) {
        if (frames % 500 == 250) {
            harness::Tap(kKeyZ, 0);
            ++frames;
        } else if (g_staffRoll.nStage == kRollLastCue && g_staffRoll.nEndPictureY == kStaffRollEndPictureStop) {
            harness::SaveShot("staff_roll_last");
            harness::Tap(kKeyZ, 0);  // the key after the logo has stopped
            break;
        } else {
            harness::RunFrame();
            ++frames;
        }
        if (g_staffRoll.nCue != lastCue && g_nFadeInRequest == 0 && g_staffRoll.nCueTimer == 150) {
            lastCue = g_staffRoll.nCue;
            harness::SaveShot("staff_roll_cue" + std::to_string(lastCue));
        }
    }
    // The credits scrolled off the top, then the logo rose 236 pixels.
    EXPECT_GE(frames, (g_staffRoll.nCreditsHeight + 240) * 2 + 2 * (240 - kStaffRollEndPictureStop) - 10);
    EXPECT_EQ(lastCue, kStaffRollCueCount - 1);
    EXPECT_EQ(g_nScreenActive[kScreenStaffRoll], 0);
    EXPECT_EQ(g_nNextScreen, kScreenEventScene);

    // The closing scene dates the true ending and returns to the hub's main-story list.
    ASSERT_TRUE(harness::HoldUntil(kKeyZ, [] { return g_nScreenActive[kScreenScenarioHub] == 1; }, 4000, 60));
    EXPECT_NE(g_timeRecords[kTimeTrueEnding].nYear, 0);
    ResetRecordState();
    SetRecordPaths();
    ASSERT_EQ(LoadTimeRecords(), 1);
    EXPECT_NE(g_timeRecords[kTimeTrueEnding].nYear, 0) << "on the disk";
    EXPECT_EQ(g_nHubState, kHubMainList);

    // The second time: decide once the credits pass the top leads straight to the closing scene.
    g_nScreenActive[kScreenScenarioHub] = 0;
    ResetHubState();
    PlayLastScene();
    harness::RunFrames(500);
    EXPECT_EQ(g_nScreenActive[kScreenStaffRoll], 1);
    harness::Tap(kKeyZ, 0);
    EXPECT_EQ(g_nScreenActive[kScreenStaffRoll], 0);
    EXPECT_EQ(g_nSceneIndex, kClosingSceneIndex);
    ASSERT_TRUE(harness::RunUntil([] { return g_nScreenActive[kScreenEventScene] == 1; }, 60));
}

}  // namespace
