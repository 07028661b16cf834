// The mission clear screen after the stairs of a generated floor: the banner and how decide
// hurries it, the first and the repeat reward, a full pack, the records, and the scene after.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "content/floors.h"
#include "data/general_block.h"
#include "data/inventory.h"
#include "data/new_game.h"
#include "data/record_files.h"
#include "dungeon/encounters.h"
#include "dungeon/map_model.h"
#include "dungeon/mission_clear.h"
#include "event/event_record.h"
#include "event/event_scene.h"
#include "event/script.h"
#include "event/script_commands.h"
#include "event/story_window.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "tests/harness/harness.h"
#include "tests/harness/scratch_dir.h"

namespace {

const int kDungeon = 0;

const FloorRecord& Bank(int floor) { return GeneratedFloorBank()[kDungeon][floor]; }

// The screen writes the score file: each test writes into a scratch folder of its own.
class MissionClearTest : public ::testing::Test {
protected:
    void SetUp() override {
        scratch_.reset();  // a test that starts afresh leaves the last folder first
        scratch_ = std::make_unique<harness::ScratchWorkingDir>("mission-clear");
        ASSERT_TRUE(scratch_->ok());
        ResetRecordState();
        InitNewGame();
        ResetInputState();
        ResetScreenState();
    }
    void TearDown() override {
        scratch_.reset();
        ResetRecordState();
    }
    std::unique_ptr<harness::ScratchWorkingDir> scratch_;

    void Start(int floor) {
        g_nMapId = kDungeon;
        g_nFloor = floor;
        g_progressTables.tables[kProgressFloorBoss][kDungeon][floor] = 1;  // a boss there is beaten
        g_nScreenActive[kScreenMissionClear] = 1;
        UpdateMissionClear();  // state 0: the jingle and the fade-in
        ASSERT_EQ(g_nMissionClearState, 1);
        g_nFadeInRequest = 0;
        UpdateMissionClear();  // state 1 -> 2
        ASSERT_EQ(g_nMissionClearState, 2);
    }

    void Frame(bool decide = false) {
        g_nButtonPressed[kButtonDecide] = decide ? 1 : 0;
        UpdateMissionClear();
        g_nButtonPressed[kButtonDecide] = 0;
    }

    // Runs until the state changes from `state`; returns the frames it took.
    int RunWhile(int state, int limit = 2000) {
        int n = 0;
        while (g_nMissionClearState == state && n < limit) {
            Frame();
            ++n;
        }
        return n;
    }

    // Lets the banner pass and the reward be given; closes the story window if it opened.
    bool PassBannerAndReward() {
        RunWhile(2);
        Frame();  // reward step 0
        bool shown = g_nScreenActive[kScreenStoryWindow] == 1;
        g_nScreenActive[kScreenStoryWindow] = 0;
        RunWhile(3);
        return shown;
    }
};

TEST_F(MissionClearTest, TheBannerSlidesInHoldsAndSlidesOutAndDecideHurriesEachPart) {
    Start(2);
    EXPECT_EQ(g_nMissionBannerX, -320);
    Frame();  // sub-step 0
    Frame();
    EXPECT_EQ(g_nMissionBannerX, -304);
    Frame(true);
    EXPECT_EQ(g_nMissionBannerX, 0) << "decide puts the banner in place at once";
    EXPECT_EQ(g_nMissionClearStep, 2);
    Frame();
    Frame();
    EXPECT_EQ(g_nMissionHoldTimer, 2);
    Frame(true);
    EXPECT_EQ(g_nMissionClearStep, 3);
    Frame();
    EXPECT_EQ(g_nMissionBannerX, 16);
    Frame(true);
    EXPECT_EQ(g_nMissionBannerX, 320);
    Frame();
    EXPECT_EQ(g_nMissionClearState, 3);

    // Undisturbed, the banner takes 20 frames in, 120 held and 20 out.
    SetUp();
    Start(2);
    Frame();
    int in = 0;
    while (g_nMissionClearStep == 1) Frame(), ++in;
    int held = 0;
    while (g_nMissionClearStep == 2) Frame(), ++held;
    int out = 0;
    while (g_nMissionClearStep == 3) Frame(), ++out;
    EXPECT_EQ(in, 20);
    EXPECT_EQ(held, 120);
    EXPECT_EQ(out, 20);
}

TEST_F(MissionClearTest, TheFirstArrivalGivesTheFirstRewardAndLaterOnesTheOther) {
    const int floor = 6;
    Start(floor);
    ASSERT_TRUE(PassBannerAndReward());
    EXPECT_EQ(CountItem(Bank(floor).nFirstClearReward), 1);
    EXPECT_STREQ(g_itemNameText, g_itemTable[Bank(floor).nFirstClearReward].szName);
    EXPECT_EQ(g_nMissionClearState, 100);
    EXPECT_EQ(g_objects[0].nScript[1], 0) << "the message's words leave the scratch slot";
    Frame(true);
    EXPECT_EQ(g_progressTables.tables[2][kDungeon][floor], 1u);
    EXPECT_EQ(g_nFloor, floor + 1);

    int before = CountItem(Bank(floor).nClearReward);
    g_nScreenActive[kScreenMissionClear] = 1;
    Start(floor);
    ASSERT_TRUE(PassBannerAndReward());
    EXPECT_EQ(CountItem(Bank(floor).nClearReward), before + 1);
    EXPECT_EQ(CountItem(Bank(floor).nFirstClearReward), Bank(floor).nFirstClearReward == Bank(floor).nClearReward ? 2 : 1);
}

TEST_F(MissionClearTest, AFullPackGetsNothingAndNoMessageButTheStairsCount) {
    const int floor = 6;
    int item = Bank(floor).nFirstClearReward;
    while (AddItem(item)) {
    }
    int held = CountItem(item);
    Start(floor);
    EXPECT_FALSE(PassBannerAndReward());
    EXPECT_EQ(CountItem(item), held);
    Frame(true);
    EXPECT_EQ(g_progressTables.tables[2][kDungeon][floor], 1u);
}

TEST_F(MissionClearTest, LeavingRecordsTheFloorAndHandsOverToTheNextScene) {
    struct Case {
        int floor, bank, index;
    };
    for (Case c : {Case{0, kNextFloorSceneBank, kNextFloorSceneIndex}, Case{9, kNextFloorSceneBank, kNextFloorSceneIndex},
                   Case{kGeneratedFloors - 1, kLastFloorSceneBank, kLastFloorSceneIndex}}) {
        SetUp();
        SCOPED_TRACE(c.floor);
        Start(c.floor);
        PassBannerAndReward();
        int waited = RunWhile(100);
        EXPECT_EQ(g_nMissionClearTimer, 0);
        EXPECT_GT(waited, 300) << "the screen waits for the rest of its time";
        EXPECT_EQ(g_nFloor, c.floor + 1);
        EXPECT_EQ(g_progressTables.tables[2][kDungeon][c.floor], 1u);
        EXPECT_EQ(g_progressTables.tables[0][kDungeon][c.floor], Bank(c.floor).nSpecialClear == 1 ? 1u : 0u);
        EXPECT_EQ(g_scoreBlock.words[kDungeon], c.floor) << "the best floor is the index just cleared";
        EXPECT_EQ(g_nSceneBank, c.bank);
        EXPECT_EQ(g_nSceneIndex, c.index);
        EXPECT_EQ(g_nSceneState, 0);
        EXPECT_EQ(g_generalBlock.nResumeHubList1, 1);
        EXPECT_EQ(g_nNextScreen, kScreenEventScene);
        EXPECT_EQ(g_nScreenActive[kScreenMissionClear], 0);
    }
}

TEST_F(MissionClearTest, TheScreenWaitsSevenHundredAndSeventyFramesInAll) {
    Start(1);
    int frames = 2;
    while (g_nMissionClearState != 0 && frames < 2000) {
        Frame();
        if (g_nScreenActive[kScreenStoryWindow]) g_nScreenActive[kScreenStoryWindow] = 0;
        ++frames;
    }
    EXPECT_EQ(frames, kMissionClearFrames);
}

TEST_F(MissionClearTest, ALowerFloorDoesNotLowerTheBestFloor) {
    g_scoreBlock.words[kDungeon] = 20;
    Start(4);
    PassBannerAndReward();
    Frame(true);
    EXPECT_EQ(g_scoreBlock.words[kDungeon], 20);
}

// In the real loop: the sky, then the banner in the middle of its slide.
TEST(MissionClearScreen, ShowsItsBannerOverTheSky) {
    ASSERT_TRUE(harness::StartGame());
    harness::ScratchWorkingDir scratch("mission-clear-screen");
    ASSERT_TRUE(scratch.ok());
    harness::ResetToTitle();
    g_nScreenActive[kScreenTitleMenu] = 0;
    g_nMapId = kDungeon;
    g_nFloor = 0;
    ActivateScreen(kScreenMissionClear);
    ASSERT_TRUE(harness::RunUntil([] { return g_nMissionClearStep == 2; }, 200));
    harness::RunFrames(30);
    harness::SaveShot("mission_clear");
    EXPECT_EQ(g_nMissionBannerX, 0);
    g_nScreenActive[kScreenMissionClear] = 0;
    ResetRecordState();
}

}  // namespace

// A won floor boss battle brings the party back: the result screen fades out into the mission
// clear, which starts over at its first state with the time it had counted before the battle.
TEST_F(MissionClearTest, AWonBossBattleComesBackToTheBannerWithTheTimerKept) {
    g_nMapId = kDungeon;
    g_nFloor = 9;
    g_progressTables.tables[kProgressFloorBoss][kDungeon][9] = 1;  // the result recorded the boss beaten
    g_nMissionClearTimer = 40;  // the frames before the battle
    g_nMissionClearState = 0;
    g_nMissionBannerX = 0;
    g_nScreenActive[kScreenBattleResult] = 1;
    ReturnToMissionClear(kScreenBattleResult);
    EXPECT_EQ(g_nScreenActive[kScreenBattleResult], 0);
    EXPECT_EQ(g_nNextScreen, kScreenMissionClear);
    EXPECT_EQ(g_nFadeOutRequest, 1);
    EXPECT_EQ(g_nMissionClearState, 0);
    EXPECT_EQ(g_nMissionClearTimer, 40);

    ActivateScreen(kScreenMissionClear);
    ASSERT_EQ(g_nScreenActive[kScreenMissionClear], 1);
    Frame();
    EXPECT_EQ(g_nMissionClearState, 1) << "the boss is beaten: the jingle and the fade-in";
    EXPECT_EQ(g_nMissionBannerX, -320);
    EXPECT_EQ(g_nMissionClearTimer, 41);
    g_nFadeInRequest = 0;
    Frame();
    EXPECT_EQ(g_nMissionClearState, 2);
    PassBannerAndReward();
    EXPECT_EQ(g_nMissionClearState, 100);
    RunWhile(100);
    EXPECT_EQ(g_nFloor, 10);
    EXPECT_EQ(g_progressTables.tables[2][kDungeon][9], 1u);
}
