// The touch runner: the commands it runs from the table, the words that end a touch, and the
// leave that hands the screens other than the dungeon and the scene to ResumeAfterScreen.
#include "tests/event/script_fixture.h"

#include "data/stats.h"
#include "data/unit.h"
#include "dungeon/touch_script.h"
#include "event/party_commands.h"
#include "event/story_window.h"
#include "frame/sound_ids.h"

namespace {

// Puts a short word list on one map object, runs the touch runner on it once, and checks the
// globals it leaves behind. A touch either stays pending, with g_nTouchSlot still naming the
// object while a window is open, or ends with slot, program counter and event slot at zero. The
// cases cover healing, messages, leaving, traps and removal, and they share global state, so a
// test with several scripts sets up again or resets what the last one changed.
const int kTouched = 55;  // a floor-state slot

class TouchTest : public ScriptTest {
protected:
    void SetUp() override {
        ScriptTest::SetUp();
        ResetEventPopupState();
        ResetStoryWindowState();
        ClearRoster();
        // The roster is cleared first, so this unit is the one in g_roster[0] that the healing
        // tests wound and read back.
        AddUnitFromTemplate(32);
        g_nTalkPending = 0;
        // Differs from the 2 that an ended touch leaves, so ExpectTouchEnded can see the change.
        g_nDungeonState = 3;
        g_nScreenActive[kScreenDungeon] = 1;
        g_objects[kTouched].nX = 16 * 5;
        g_objects[kTouched].nY = 16 * 7;
        g_objects[kTouched].nPresent = 1;
        // Occupancy is indexed row first: at 16 units a cell, position (80, 112) is column 5, row
        // 7.
        g_occupancy[7][5] = kTouched;
    }

    void Touch(std::initializer_list<int> words) {
        // A failed assertion returns from this helper only; the calling test carries on with its
        // own checks.
        ASSERT_TRUE(SetScript(g_objects[kTouched], words));
        g_nTouchSlot = kTouched;
        g_nEventPc = 0;
        RunTouchScript(g_nRunModeMap);
    }

    static void ExpectTouchEnded() {
        EXPECT_EQ(g_nTouchSlot, 0);
        EXPECT_EQ(g_nEventPc, 0);
        EXPECT_EQ(g_nEventSlot, 0);
        EXPECT_EQ(g_nDungeonState, 2);
    }
};

TEST_F(TouchTest, HealingGoesOnToTheMessageInTheSameCallAndTheTouchWaitsForTheWindow) {
    g_roster[0].nHp = 1;
    Touch({kHealParty, kMessage, 5, kMessageEnd, kEnd, 0});
    EXPECT_EQ(g_roster[0].nHp, GetMaxHp(&g_roster[0]));
    EXPECT_EQ(g_nScreenActive[kScreenStoryWindow], 1);
    EXPECT_EQ(g_nEventSlot, kTouched) << "the window reads the touched object's step";
    EXPECT_EQ(g_nEventPc, 1);
    EXPECT_EQ(g_nTouchSlot, kTouched) << "the rest runs at the end of the next step";
}

// Healing runs on into whatever word follows it, after a sound prefix or another heal too.
TEST_F(TouchTest, HealingRunsOnIntoTheNextWord) {
    struct Case {
        const char* name;
        std::initializer_list<int> words;
        int messageAt;  // -1: the touch ends
    };
    const Case cases[] = {
        {"a sound, a heal, a message", {kSound, kSeTalk, kHealParty, kMessage, 5, kMessageEnd, kEnd, 0}, 3},
        {"two heals, a message", {kHealParty, kHealParty, kMessage, 5, kMessageEnd, kEnd, 0}, 2},
        {"a heal, the end", {kHealParty, kEnd, 0}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A message case leaves its window open and its touch pending, so each case needs a new
        // setup.
        SetUp();
        g_roster[0].nHp = 1;
        Touch(c.words);
        EXPECT_EQ(g_roster[0].nHp, GetMaxHp(&g_roster[0]));
        EXPECT_EQ(g_nScreenActive[kScreenStoryWindow], c.messageAt >= 0 ? 1 : 0);
        if (c.messageAt >= 0) {
            // The counter stops on the message word itself: the sound prefix takes words 0 and 1
            // and the heal word 2, which gives 3.
            EXPECT_EQ(g_nEventPc, c.messageAt);
            EXPECT_EQ(g_nTouchSlot, kTouched);
        } else {
            ExpectTouchEnded();
        }
    }
}

TEST_F(TouchTest, WordsOfTalksAndScenesEndTheTouch) {
    struct Case {
        const char* name;
        std::initializer_list<int> words;
    } cases[] = {
        {"a wait", {kWait, 5, kEnd, 0}},
        {"a condition", {kIfHasItem, 3, kEnd, 0, kLabelIfHasItem}},
        {"a choice", {kChoice2, 5, kChoiceFirst, kEnd, 0, kChoiceSecond, kEnd, 0}},
        {"a second sound prefix", {kSound, 1, kSound, 1, kEnd, 0}},
        {"a plain number", {42}},
        {"the end", {kEnd, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case left this at 2; without the reset the end check would pass even if the
        // runner did nothing.
        g_nDungeonState = 3;
        Touch(c.words);
        ExpectTouchEnded();
        EXPECT_EQ(g_nNextScreen, kScreenNone);
        EXPECT_EQ(g_nScreenActive[kScreenStoryWindow], 0);
    }
}

TEST_F(TouchTest, LeavingForTheDungeonTakesItsCellOtherScreensResume) {
    Touch({kSound, kSeDoor, kLeave, kScreenDungeon, 1, -26, -28});
    EXPECT_EQ(g_nNextScreen, kScreenDungeon);
    EXPECT_EQ(g_nMapId, 1);
    EXPECT_EQ(g_nPartyBaseX, -26);
    EXPECT_EQ(g_nPartyBaseY, -28);
    EXPECT_EQ(g_nScreenActive[kScreenDungeon], 0);
    EXPECT_EQ(g_nFadeOutRequest, 1);
    EXPECT_EQ(g_nTouchSlot, 0);

    // The way back to town: the resume words choose, the map words are not read.
    for (int resumeHub : {1, 0}) {
        SetUp();
        g_generalBlock.nResumeHub = resumeHub;
        // The script names the town both times, yet nResumeHub 0 leads to the scenario hub. Map
        // 99999 would show up in g_nMapId if it were read.
        Touch({kLeave, kScreenTownSelect, 99999, 7, 7});
        EXPECT_EQ(g_nNextScreen, resumeHub ? kScreenTownSelect : kScreenScenarioHub);
        EXPECT_EQ(g_nMapId, 3) << "the map stays";
        EXPECT_EQ(g_nScriptFaultCount, 0);
    }

    // A talk takes the words as a map and a cell whatever the screen.
    SetUp();
    // With a talk pending, the script goes through the fixture's Load and Run instead of Touch,
    // and the same leave command now sets map 4.
    g_nTalkPending = 1;
    Load(kTouched, {kLeave, kScreenTownSelect, 4, -2, -3});
    Run(g_nRunModeMap);
    EXPECT_EQ(g_nNextScreen, kScreenTownSelect);
    EXPECT_EQ(g_nMapId, 4);
    EXPECT_EQ(g_nPartyBaseX, -2);
}

TEST_F(TouchTest, ATrapOpensItsPopupAndATrapBattleHandsOverToTheTransition) {
    Touch({kTouchTrap, 2, 6, kTrapHp, -5, 0, 0});
    EXPECT_EQ(g_nEventPopupActive, 1);
    EXPECT_EQ(g_nEventPopupId, 6);
    EXPECT_EQ(g_nEventPopupLock, 1);
    EXPECT_EQ(g_nEventPopupSlot, kTouched);

    SetUp();
    g_nEventPopupActive = 0;
    // The word after the 4 is the popup id, then come nine enemy ids: 100 lands in entry 0, seven
    // -1 fill entries 1 to 7, and 101 lands in entry 8.
    Touch({kTouchTrap, 4, 3, 100, -1, -1, -1, -1, -1, -1, -1, 101});
    EXPECT_EQ(g_nEncounterTransition, 1);
    EXPECT_EQ(g_nNextScreen, kScreenBattle);
    EXPECT_EQ(g_nScreenActive[kScreenDungeon], 0);
    EXPECT_EQ(g_eventEnemyIds[0], 100);
    EXPECT_EQ(g_eventEnemyIds[8], 101);
    EXPECT_EQ(g_nEventPopupId, 3);

    // An enemy that does not exist: no battle, no popup, the touch ends.
    SetUp();
    g_nEventPopupActive = 0;
    g_nEncounterTransition = 0;
    // Only the ninth id is bad, but that cancels the whole battle even though the first, 100, was
    // accepted above.
    Touch({kTouchTrap, 4, 3, 100, -1, -1, -1, -1, -1, -1, -1, 5000});
    EXPECT_EQ(g_nEncounterTransition, 0);
    EXPECT_EQ(g_nEventPopupActive, 0);
    ExpectTouchEnded();
}

TEST_F(TouchTest, RemovingTheTouchedObjectEndsTheTouch) {
    Touch({kSound, kSeChest, kRemoveObject, kEnd, 0});
    EXPECT_EQ(g_objects[kTouched].nPresent, 0);
    EXPECT_EQ(g_occupancy[7][5], 0u);
    // The removal must reach the floor state as well as the live object and its cell; the state
    // index is the object slot less kFloorStateSlot.
    EXPECT_EQ(g_floorStates[3][kTouched - kFloorStateSlot].nPresent, 0);
    ExpectTouchEnded();
}

TEST_F(TouchTest, AScriptThatStartsWithZeroDoesNothing) {
    g_nStepDone = 1;
    // Unlike kEnd, a leading zero leaves the touch slot set, so this is not the same as an ended
    // touch.
    Touch({0, kHealParty});
    EXPECT_EQ(g_nTouchSlot, kTouched);
    EXPECT_EQ(g_nStepDone, 1) << "the step still counts";
}

}  // namespace
