// The floor select on dungeon 0: the reached floors in groups of ten with the cursor kept on
// them, the missions of the selected floor, the help pages, the refusal, entering a floor and
// going back to the scene.
#include <gtest/gtest.h>

#include "content/floors.h"
#include "content/missions.h"
#include "data/new_game.h"
#include "dungeon/dungeon.h"
#include "dungeon/floor_select.h"
#include "dungeon/map_model.h"
#include "event/event_scene.h"
#include "event/script.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "frame/sound_ids.h"
#include "platform/kit.h"
#include "tests/harness/harness.h"

namespace {

// Checks the floor select by calling UpdateFloorSelect directly and reading its state, step, group
// and position globals. Reach and Clear write the progress tables first, because Open builds the
// floor list from them; Open then runs the screen to step 22, where it takes input. Frame feeds it
// one direction or button at a time, with 2, 4, 6 and 8 for down, left, right and up. Leaving the
// screen only sets requests and the next screen, so the tests call UpdateDungeon or
// UpdateEventScene themselves to see what follows. The last test presses real keys in the game
// loop.
const int kDungeon = 0;

// Expected counts are read from the floor bank instead of being written out, so the tests hold
// when the content is rebalanced.
const FloorRecord& Bank(int floor) { return GeneratedFloorBank()[kDungeon][floor]; }

class FloorSelectTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitNewGame();
        ResetInputState();
        ResetScreenState();
    }

    // The floors 0..last have their stairs reached; `cleared` ones have lost every fierce one.
    void Reach(int last) {
        // Table 2 holds one flag for each floor. Setting them from 0 without a gap matches a party
        // that went down floor by floor.
        for (int f = 0; f <= last; ++f) g_progressTables.tables[2][kDungeon][f] = 1;
    }
    // Table 7 counts the fierce individuals beaten on a floor. The floor is cleared when the count
    // equals the bank's total, and the difference is what the remaining text shows.
    void Clear(int floor) { g_progressTables.tables[7][kDungeon][floor] = static_cast<uint32_t>(Bank(floor).nFierceTotal); }

    // Opens the screen as -750 10000 leaves it, and runs it until it takes input.
    void Open() {
        g_nMapId = kDungeon;
        // The request carries the generated map number, while g_nMapId is the plain slot; entering
        // a floor later writes the generated number into g_nMapId.
        g_nFloorSelectMapRequest = kGeneratedMapBase + kDungeon;
        g_nScreenActive[kScreenFloorSelect] = 1;
        UpdateFloorSelect();      // state 0: list, fade-in
        // No frame step runs here to carry out the fade, so the request is taken back by hand
        // before the next update.
        g_nFadeInRequest = 0;
        UpdateFloorSelect();      // state 10 -> 20
        UpdateFloorSelect();      // step 21 -> 22
        // A failed ASSERT in a helper returns from the helper only; the test that called Open goes
        // on and reports its own failures after this one.
        ASSERT_EQ(g_nFloorSelectStep, 22);
    }

    void Frame(int direction = 0, int button = -1) {
        g_nDirection = direction;
        // The default of -1 presses nothing. A press is cleared after the update, so it counts for
        // a single frame and cannot also answer the next step.
        if (button >= 0) g_nButtonPressed[button] = 1;
        UpdateFloorSelect();
        ClearButtonPresses();
        g_nDirection = 0;
    }
};

TEST_F(FloorSelectTest, GroupsOfTenKeepTheCursorOnReachedFloors) {
    Reach(12);
    Open();
    EXPECT_EQ(g_nHighestReachedFloor, 12);
    // Groups are counted from 0: floor 12 lies in group 12 / 10 = 1.
    EXPECT_EQ(g_nFloorSelectMaxGroup, 1);
    for (int i = 0; i < 7; ++i) Frame(2);
    EXPECT_EQ(g_nFloorSelectPos, 7);
    // Twelve presses in all stop at position 9, because down does not run over into the next
    // group.
    for (int i = 0; i < 5; ++i) Frame(2);
    EXPECT_EQ(g_nFloorSelectPos, 9) << "the first group is full";
    // Position 9 in the second group would be floor 19, which is not reached; it is pulled back to
    // 2, giving 1 * 10 + 2 = 12.
    Frame(6);
    EXPECT_EQ(g_nFloorSelectGroup, 1);
    EXPECT_EQ(g_nFloorSelectPos, 2) << "the second group offers floors 10..12 only";
    EXPECT_EQ(g_nFloorSelectIndex, 12);
    EXPECT_EQ(g_nLastFloorSelectIndex, 12) << "the missions shown are those of the floor the cursor is on";
    Frame(2);
    EXPECT_EQ(g_nFloorSelectPos, 2);
    Frame(4);
    EXPECT_EQ(g_nFloorSelectGroup, 0);
    EXPECT_EQ(g_nFloorSelectPos, 2) << "the position is kept going back";
}

TEST_F(FloorSelectTest, RightOnTheLastGroupOpensTheMissionHelp) {
    Reach(3);
    Open();
    // With floors 0..3 there is only group 0, so right has no group to turn to and leads to the
    // help.
    Frame(6);
    EXPECT_EQ(g_nFloorSelectState, 40);
    EXPECT_EQ(g_nMissionHelpOpen, 1);
    // The help needs one frame to reach step 42 before it takes input; a direction given now would
    // be lost to the count below.
    Frame();
    EXPECT_EQ(g_nMissionHelpStep, 42);
    Frame(2);
    Frame(2);
    EXPECT_EQ(g_nMissionHelpCursor, 2);
    Frame(0, kButtonDecide);
    EXPECT_EQ(g_nMissionHelpStep, 43) << "the help page of the fierce individuals";
    // Cancel on a page goes back to the list of help entries, and left on that list returns to the
    // floors.
    Frame(0, kButtonCancel);
    EXPECT_EQ(g_nMissionHelpStep, 42);
    Frame(4);
    EXPECT_EQ(g_nFloorSelectState, 20);
    EXPECT_EQ(g_nMissionHelpOpen, 0);
    EXPECT_EQ(g_nMissionHelpCursor, 2) << "the help cursor is kept";
}

TEST_F(FloorSelectTest, AFloorWithFierceIndividualsLeftIsRefused) {
    Reach(5);
    // The refusal needs a floor with fierce ones. A total of 0 would count as cleared and let the
    // party in.
    ASSERT_GT(Bank(3).nFierceTotal, 0);
    Open();
    for (int i = 0; i < 3; ++i) Frame(2);
    Frame(0, kButtonDecide);
    EXPECT_EQ(g_nFloorSelectStep, 24);
    EXPECT_EQ(harness::ToUtf8(g_floorSelectMessage), u8"階層の凶暴個体を全て倒すことで直接移動が可能となります");
    // The same button closes the message; the screen stays open and returns to taking input.
    Frame(0, kButtonDecide);
    EXPECT_EQ(g_nFloorSelectStep, 22);
    EXPECT_EQ(g_nScreenActive[kScreenFloorSelect], 1);
}

TEST_F(FloorSelectTest, AClearedFloorIsEnteredAgainAsThatVeryFloor) {
    Reach(5);
    Clear(3);
    Open();
    EXPECT_EQ(g_floorSelectList[3][1], 1);
    for (int i = 0; i < 3; ++i) Frame(2);
    // Floor 6 differs from the chosen floor 3, so the check below shows that the selection
    // replaces the floor the party stood on.
    g_nFloor = 6;  // the party stands on the floor after the last it reached
    g_nSceneState = 1;
    Frame(0, kButtonDecide);
    EXPECT_EQ(g_nFloorSelectStep, 25);
    // Decide only sets step 25; the screen hands over to the dungeon on this next frame.
    Frame();
    EXPECT_EQ(g_nFloor, 3);
    EXPECT_EQ(g_nMapId, kGeneratedMapBase + kDungeon);
    EXPECT_EQ(g_nDungeonState, 0);
    EXPECT_EQ(g_nNextScreen, kScreenDungeon);
    EXPECT_EQ(g_nScreenActive[kScreenFloorSelect], 0);
    EXPECT_EQ(g_nSceneState, 0) << "the scene that opened the screen starts afresh next time";
    EXPECT_EQ(g_nFloorSelectState, 0);

    // The floor entry that follows carves floor 3.
    g_nScreenActive[kScreenDungeon] = 1;
    // Run by hand in place of the loop. State 100 shows that entry got as far as the banner, and
    // the record's nId shows which floor was carved.
    UpdateDungeon();
    EXPECT_EQ(g_nDungeonState, 100);
    EXPECT_EQ(g_floorRecords[kDungeon].nId, 3);
}

TEST_F(FloorSelectTest, WithNoFloorReachedTheFirstFloorIsStillOffered) {
    Open();
    EXPECT_EQ(g_nHighestReachedFloor, 0);
    EXPECT_EQ(g_floorSelectList[0][0], 0);
    // No floor is marked as reached, yet floor 0 stands in the list as its only entry, so down has
    // nowhere to go.
    Frame(2);
    EXPECT_EQ(g_nFloorSelectPos, 0);
    // Nothing was beaten, so 0 of 0 is what makes this floor enterable; with a total above 0 the
    // decide would be refused.
    ASSERT_EQ(Bank(0).nFierceTotal, 0);
    Frame(0, kButtonDecide);
    EXPECT_EQ(g_nFloorSelectStep, 25) << "floor 0 has no fierce individuals: it counts as cleared";
}

// Cancel hands back to the scene that opened the screen: it goes on after its -750, where it
// stopped, and lights the screen again with a fade-in of its own.
TEST_F(FloorSelectTest, CancelGoesBackToTheScene) {
    Reach(2);
    Open();
    // These three values are how a scene stands while the screen it opened is up: running, in slot
    // 0, at the word to go on with.
    g_nSceneState = 1;
    g_nEventSlot = 0;
    g_nEventPc = 7;  // the word after the -750 and its operand
    Frame(0, kButtonCancel);
    EXPECT_EQ(g_nNextScreen, kScreenEventScene);
    EXPECT_EQ(g_nFadeOutRequest, 1);
    EXPECT_EQ(g_nScreenActive[kScreenFloorSelect], 0);
    EXPECT_EQ(g_nFloorSelectState, 0);
    // Both requests are cleared so that the fade-in seen after the update can only come from the
    // scene.
    g_nFadeOutRequest = 0;
    g_nFadeInRequest = 0;
    g_nScreenActive[kScreenEventScene] = 1;
    UpdateEventScene();
    EXPECT_EQ(g_nFadeInRequest, 1) << "the scene fades in again";
    EXPECT_EQ(g_nEventPc, 7) << "and goes on where it stopped";
    EXPECT_EQ(g_nSceneState, 1);
    // The resume mark is used up by this one update, so it does not act again on a later one.
    EXPECT_EQ(g_nSceneResume, 0);
}

TEST_F(FloorSelectTest, TheRemainingCountIsRebuiltOnlyWhenTheSelectedFloorChanges) {
    Reach(4);
    Open();
    Frame(2);
    EXPECT_EQ(harness::ToUtf8(g_remainingFierceText),
              u8"残り " + std::to_string(Bank(1).nFierceTotal) + u8" 体");
    // A kill while away does not show on the same floor next visit...
    g_progressTables.tables[7][kDungeon][1] = 1;
    g_nScreenActive[kScreenFloorSelect] = 0;
    Open();
    EXPECT_EQ(harness::ToUtf8(g_remainingFierceText),
              u8"残り " + std::to_string(Bank(1).nFierceTotal) + u8" 体");
    // ...until another floor has been shown.
    Frame(2);
    Frame(8);
    EXPECT_EQ(harness::ToUtf8(g_remainingFierceText),
              u8"残り " + std::to_string(Bank(1).nFierceTotal - 1) + u8" 体");
}

TEST_F(FloorSelectTest, RowsOfEnemiesTheFloorDoesNotHaveAreGreyed) {
    Reach(19);
    Open();
    for (int f : {0, 5, 9, 19}) {
        // The cursor is set directly and the info refreshed by hand, which saves walking there:
        // floor 19 is group 1, position 9.
        g_nFloorSelectGroup = f / 10;
        g_nFloorSelectPos = f % 10;
        RefreshFloorSelectInfo();
        // -1 in the bank means that the floor has no such enemy; its row is drawn at 150 instead
        // of the full 255.
        EXPECT_EQ(g_missionRowColour[3], Bank(f).nFloorBoss == -1 ? 150 : 255) << f;
        EXPECT_EQ(g_missionRowColour[4], Bank(f).nChaser == -1 ? 150 : 255) << f;
        EXPECT_EQ(g_missionRowColour[5], Bank(f).nStranger == -1 ? 150 : 255) << f;
    }
}

TEST(FloorSelectHelpers, LastFloorOfAGroupAndTheIndex) {
    struct Case {
        int highest, group, last;
    };
    // With 12 as the highest floor, group 0 is full and ends at 9, and group 1 ends at 12 - 10 =
    // 2. Group 2 lies past the highest floor and gives 0, not a negative position. Highest 40 in
    // group 4 also gives 0, there because floor 40 itself is the last.
    for (Case c : {Case{12, 0, 9}, Case{12, 1, 2}, Case{12, 2, 0}, Case{49, 4, 9}, Case{0, 0, 0}, Case{40, 4, 0}})
        EXPECT_EQ(GetLastFloorInGroup(c.highest, c.group), c.last) << c.highest << " " << c.group;
    EXPECT_EQ(GetFloorIndex(3, 7), 37);
}

// The screen in the real game loop: its headings, the floors of the group and the missions.
TEST(FloorSelectScreen, DrawsTheFloorsAndTheMissionsOfTheSelectedFloor) {
    ASSERT_TRUE(harness::StartGame());
    harness::ResetToTitle();
    // Floors are stored from 0 and drawn from 1, so the stored floors 0..3 appear as 1 to 4, and
    // the party's floor 4 is drawn as 5.
    for (int f = 0; f <= 3; ++f) g_progressTables.tables[2][kDungeon][f] = 1;
    // Table 1 is the flag for a gold box taken; it puts the obtained label on the screen for floor
    // 0.
    g_progressTables.tables[1][kDungeon][0] = 1;
    g_nScreenActive[kScreenTitleMenu] = 0;
    g_nMapId = kDungeon;
    g_nFloor = 4;
    g_nFloorSelectMapRequest = kGeneratedMapBase + kDungeon;
    ActivateScreen(kScreenFloorSelect);
    harness::RunFrames(40);
    EXPECT_TRUE(harness::Drew(u8"現在地下 5 階"));
    EXPECT_TRUE(harness::Drew(u8"ノーマルミッション達成状況"));
    EXPECT_TRUE(harness::Drew(u8"ハイレベルミッション達成状況"));
    EXPECT_TRUE(harness::Drew(u8"地下  1 階"));
    EXPECT_TRUE(harness::Drew(u8"地下  4 階"));
    EXPECT_FALSE(harness::Drew(u8"地下  5 階")) << "floor 5 is not reached yet";
    EXPECT_TRUE(harness::Drew(u8"到達済み"));
    EXPECT_TRUE(harness::Drew(u8"獲得済み"));
    EXPECT_TRUE(harness::Drew(u8"決定ボタンで階層へ直接移動"));
    EXPECT_TRUE(harness::Drew(u8"Help"));
    harness::SaveShot("floor_select");
    // Only one group is reached, so right opens the help. Two steps down select entry 2, the
    // fierce individuals, and enter opens its page.
    harness::Tap(kKeyRight);
    harness::Tap(kKeyDown);
    harness::Tap(kKeyDown);
    harness::Tap(kKeyEnter);
    harness::RunFrames(5);
    EXPECT_TRUE(harness::Drew(u8"凶暴個体数"));
    EXPECT_TRUE(harness::Drew(u8"難易度 Ｂ"));
    EXPECT_TRUE(harness::Drew(u8"個体数を残り 0 体にすることで"));
    harness::SaveShot("floor_select_help");
}

}  // namespace
