// Commands that leave the script for another screen, and the return-screen rules.
#include "script_fixture.h"

#include "dungeon/map_model.h"

namespace {

// The operand of the end word picks the screen: 1 and 2 open the hub and become its entry mode, 10
// opens the hub without writing a mode, 0 and 5 go to town select. A mode still at 77 therefore
// means that nobody wrote it.
TEST_F(ScriptTest, EndInASceneChoosesTheReturnScreen) {
    struct Case { int k, next, hubMode; };
    for (Case c : {Case{1, kScreenScenarioHub, 1}, Case{2, kScreenScenarioHub, 2},
                   Case{10, kScreenScenarioHub, 77}, Case{0, kScreenTownSelect, 77},
                   Case{5, kScreenTownSelect, 77}}) {
        SCOPED_TRACE(c.k);
        g_nHubEntryMode = 77;
        g_nScreenActive[kScreenEventScene] = 1;
        g_nSceneState = 1;
        g_nFadeOutRequest = 0;
        Load(0, {kLeaveGenerated, kEnd, c.k});
        // Word 40 lies behind the loaded script, so it can turn 0 only if the whole record in slot
        // 0 is replaced.
        g_objects[0].nScript[40] = 5;
        // Starting on the end word at position 1 makes the later check for position 0 a real
        // reset.
        g_nEventPc = 1;
        Run(g_nRunModeScene);
        EXPECT_EQ(g_nNextScreen, c.next);
        EXPECT_EQ(g_nHubEntryMode, c.hubMode);
        EXPECT_EQ(g_nSceneState, 0);
        EXPECT_EQ(g_nScreenActive[kScreenEventScene], 0);
        EXPECT_EQ(g_nFadeOutRequest, 1);
        EXPECT_EQ(g_objects[0].nScript[40], 0) << "the blank record is in slot 0";
        EXPECT_EQ(g_nEventPc, 0);
        EXPECT_EQ(g_nEventSlot, 0);
    }
}

TEST_F(ScriptTest, EndInTheDungeonEndsTheTalk) {
    g_nScreenActive[kScreenDungeon] = 1;
    Load(12, {kEnd, 0});
    Run(g_nRunModeMap);
    ExpectMapEventEnded();
    EXPECT_EQ(g_nFadeOutRequest, 0);
    EXPECT_EQ(g_nScreenActive[kScreenDungeon], 1);
}

// The staff roll becomes active within the same call and asks for no fade, unlike the leave words,
// which only name the next screen and set the fade request.
TEST_F(ScriptTest, StaffRollSwitchesAtOnce) {
    g_nScreenActive[kScreenEventScene] = 1;
    Load(0, {kStaffRoll});
    Run(g_nRunModeScene);
    EXPECT_EQ(g_nScreenActive[kScreenStaffRoll], 1);
    EXPECT_EQ(g_nScreenActive[kScreenEventScene], 0);
    EXPECT_EQ(g_nNextScreen, kScreenStaffRoll);
    EXPECT_EQ(g_nFadeOutRequest, 0);
    EXPECT_EQ(g_nSceneState, 0);
}

// Scroll and touch slot start away from 0 so that their clearing shows. The operands after the
// screen are map 1 and the party base (-26, -28); they replace map 3 from the fixture.
TEST_F(ScriptTest, LeaveForTheDungeonFromATalk) {
    g_nScreenActive[kScreenDungeon] = 1;
    g_nScrollX = -32;
    g_nTouchSlot = 6;
    Load(14, {kLeave, kScreenDungeon, 1, -26, -28});
    Run(g_nRunModeMap);
    EXPECT_EQ(g_nNextScreen, kScreenDungeon);
    EXPECT_EQ(g_nFadeOutRequest, 1);
    EXPECT_EQ(g_nScreenActive[kScreenDungeon], 0);
    EXPECT_EQ(g_nDungeonState, 0);
    EXPECT_EQ(g_nTalkPending, 0);
    EXPECT_EQ(g_nMapId, 1);
    EXPECT_EQ(g_nPartyBaseX, -26);
    EXPECT_EQ(g_nPartyBaseY, -28);
    EXPECT_EQ(g_nScrollX, 0);
    EXPECT_EQ(g_nTouchSlot, 0);
    EXPECT_EQ(g_nEventPc, 0);
    EXPECT_EQ(g_nEventSlot, 14) << "the slot stays";
}

// For a scene the same operand places mean bank 4 and index 9. The map goes from 3 to 0 and the
// party base from 5 to 0, so no dungeon position is carried into the scene.
TEST_F(ScriptTest, LeaveForAnotherScene) {
    g_nScreenActive[kScreenEventScene] = 1;
    g_nPartyBaseX = 5;
    Load(0, {kLeave, kScreenEventScene, 4, 9, 123});
    Run(g_nRunModeScene);
    EXPECT_EQ(g_nNextScreen, kScreenEventScene);
    EXPECT_EQ(g_nScreenActive[kScreenEventScene], 0);
    EXPECT_EQ(g_nSceneState, 0);
    EXPECT_EQ(g_nSceneBank, 4);
    EXPECT_EQ(g_nSceneIndex, 9);
    EXPECT_EQ(g_nMapId, 0);
    EXPECT_EQ(g_nPartyBaseX, 0);
    EXPECT_EQ(g_nTalkPending, 1) << "a scene does not touch the talk";
}

// Four different marks tell which table was copied. Object 55 in the dungeon gives 444, the live
// record, and not 333 from place 5 of the bank.
TEST_F(ScriptTest, ContinueCopiesTheChosenRecordIntoSlotZero) {
    g_sceneEvents[3][4].nScript[0] = 111;
    g_objectBanks[3][4].nScript[0] = 222;
    g_objectBanks[3][55 - 50].nScript[0] = 333;
    g_objects[55].nScript[0] = 444;
    struct Case { int mode, sel, a, b, expected; };
    for (Case c : {Case{g_nRunModeScene, kContinueScene, 3, 4, 111}, Case{g_nRunModeMap, kContinueObject, 3, 4, 222},
                   Case{g_nRunModeMap, kContinueObject, 3, 55, 444}, Case{g_nRunModeScene, -7, 3, 4, -16}}) {
        SCOPED_TRACE(c.sel);
        Load(0, {kContinue, c.sel, c.a, c.b});
        g_nEventSlot = 0;
        Run(c.mode);
        EXPECT_EQ(g_objects[0].nScript[0], c.expected);
        EXPECT_EQ(g_nEventSlot, 0);
        EXPECT_EQ(g_nEventPc, 0);
    }
    // In a scene an index of 50 or more names no object-bank record.
    Load(0, {kContinue, kContinueObject, 3, 55});
    Run(g_nRunModeScene);
    EXPECT_EQ(g_objects[0].nScript[0], kContinue);
    // The count is not set back between the rows, so a total of 1 also shows that none of the four
    // rows before, the unknown selector -7 included, counted a fault.
    EXPECT_EQ(g_nScriptFaultCount, 1);
}

TEST_F(ScriptTest, SavePointOpensTheSaveScreenFromTheDungeonOnly) {
    Load(0, {kSavePoint, 0});
    Run(g_nRunModeScene, 3);
    EXPECT_EQ(g_nNextScreen, -1) << "waits in a scene";
    g_nScreenActive[kScreenDungeon] = 1;
    Load(21, {kSavePoint, 0});
    Run(g_nRunModeMap);
    EXPECT_EQ(g_nNextScreen, kScreenSave);
    EXPECT_EQ(g_nFadeOutRequest, 1);
    EXPECT_EQ(g_nFromDungeon, 1);
    EXPECT_EQ(g_nScreenActive[kScreenDungeon], 0);
    EXPECT_EQ(g_nEventSlot, 21) << "the save screen names the object that opened it";
    EXPECT_EQ(g_nEventPc, 0);
    EXPECT_EQ(g_nDungeonState, 2);
    EXPECT_EQ(g_nTalkPending, 0);
}

// The sound prefix and the command behind it run in one call, which is why a single Run reaches
// the mission clear screen.
TEST_F(ScriptTest, MissionClearFromTheDungeon) {
    g_nScreenActive[kScreenDungeon] = 1;
    g_nTouchSlot = 4;
    g_nScrollY = -16;
    Load(3, {kSound, 121, kMissionClear});
    Run(g_nRunModeMap);
    EXPECT_EQ(g_nNextScreen, kScreenMissionClear);
    EXPECT_EQ(g_nScreenActive[kScreenDungeon], 0);
    EXPECT_EQ(g_nTouchSlot, 0);
    EXPECT_EQ(g_nScrollY, 0);
    EXPECT_EQ(g_nDungeonState, 0);
    EXPECT_EQ(g_nEventPc, 0);
}

// The word at position 1 takes one operand, so the position moves to 3, the end word. With the
// scene state still 1, the script stands ready behind the command.
TEST_F(ScriptTest, FloorSelectFromASceneKeepsTheScene) {
    g_nScreenActive[kScreenEventScene] = 1;
    Load(0, {kLeaveGenerated, kFloorSelect, 10000, kEnd, 0});
    g_nEventPc = 1;
    Run(g_nRunModeScene);
    EXPECT_EQ(g_nNextScreen, kScreenFloorSelect);
    EXPECT_EQ(g_nFloorSelectMapRequest, 10000);
    EXPECT_EQ(g_nMapId, 0);
    EXPECT_EQ(g_nScreenActive[kScreenEventScene], 0);
    EXPECT_EQ(g_nSceneState, 1);
    EXPECT_EQ(g_nEventPc, 3);
    // In the dungeon the word ends the talk.
    Load(8, {kFloorSelect, 10000, kEnd, 0});
    // The scene half left the floor select screen here; without this line the last check could not
    // show that the dungeon opens nothing.
    g_nNextScreen = -1;
    Run(g_nRunModeMap);
    ExpectMapEventEnded();
    EXPECT_EQ(g_nNextScreen, -1);
}

// Opening a shop sets the slot back from 30 to 0, while the save point above keeps its slot. The
// dungeon state becomes 1 here, not 0 as after a mission clear.
TEST_F(ScriptTest, ShopFromTheDungeon) {
    g_nScreenActive[kScreenDungeon] = 1;
    Load(30, {kSound, 159, kOpenShop, 3});
    Run(g_nRunModeMap);
    EXPECT_EQ(g_nShopId, 3);
    EXPECT_EQ(g_nNextScreen, kScreenShop);
    EXPECT_EQ(g_nShopFromEvent, 1);
    EXPECT_EQ(g_nScreenActive[kScreenDungeon], 0);
    EXPECT_EQ(g_nDungeonState, 1);
    EXPECT_EQ(g_nEventSlot, 0);
    EXPECT_EQ(g_nEventPc, 0);
}

struct ResumeCase {
    const char* name;
    // The first line of numbers is the input in order of precedence, the second the expected
    // result. The last input works the other way round: 0 opens the hub with mode 10, 1 falls
    // through to town select.
    int savedInDungeon, hubList1, hubList2, hub;
    int next, hubMode, fade;
};

const ResumeCase kResumeCases[] = {
    {"dungeon", 1, 1, 1, 1, kScreenDungeon, 77, 1},
    {"hub list 1", 0, 1, 1, 1, kScreenScenarioHub, 1, 0},
    {"hub list 2", 0, 0, 1, 1, kScreenScenarioHub, 2, 0},
    {"hub", 0, 0, 0, 0, kScreenScenarioHub, 10, 0},
    {"town select", 0, 0, 0, 1, kScreenTownSelect, 77, 0},
};

TEST_F(ScriptTest, ResumeAfterScreenFollowsTheResumeWords) {
    for (const ResumeCase& c : kResumeCases) {
        SCOPED_TRACE(c.name);
        GeneralBlock& block = g_generalBlock;
        block.nSavedInDungeon = c.savedInDungeon;
        block.nResumeHubList1 = c.hubList1;
        block.nResumeHubList2 = c.hubList2;
        block.nResumeHub = c.hub;
        block.nSavedMap = 6;
        block.nSavedX = -12;
        block.nSavedY = -9;
        g_nMapId = 3;
        g_nHubEntryMode = 77;
        g_nFadeOutRequest = 0;
        ResumeAfterScreen();
        EXPECT_EQ(g_nNextScreen, c.next);
        EXPECT_EQ(g_nHubEntryMode, c.hubMode);
        EXPECT_EQ(g_nFadeOutRequest, c.fade);
        // The dungeon word is used up by the call, so a second resume would not return to the
        // saved map.
        EXPECT_EQ(block.nSavedInDungeon, 0);
        if (c.savedInDungeon) {
            EXPECT_EQ(g_nMapId, 6);
            EXPECT_EQ(g_nPartyBaseX, -12);
            EXPECT_EQ(g_nPartyBaseY, -9);
        } else {
            EXPECT_EQ(g_nMapId, 3);
        }
    }
}

}  // namespace
