// The trap popup on a small map: the animation holds the dungeon, then a warp trap carries the
// party off through floor entry or a loss trap shows what it cost while the party walks on.
// Every trap animation ends, so no trap freezes the dungeon.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

#include "content/script_words.h"
#include "data/new_game.h"
#include "data/unit.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_popup.h"
#include "dungeon/map_model.h"
#include "event/event_record.h"
#include "event/script.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "tests/dungeon/open_map.h"
#include "tests/harness/harness.h"

namespace {

const int kSlot = 40;
const int kFloorTile = 140;

class EventPopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitNewGame();
        ResetInputState();
        ResetScreenState();
        MakeOpenMap(kSlot, 10, 8, kFloorTile);
        g_roster[0].nHp = 50;
    }

    void AddTrap(int column, int row, std::initializer_list<int> script) {
        int i = g_floorRecords[kSlot].nObjectCount++;
        EventRecord& o = g_objectBanks[kSlot][i];
        o = g_objectBanks[0][0];
        o.nX = 16 * column;
        o.nY = 16 * row;
        o.nPresent = 1;
        o.nWalkOnto = 1;
        SetScript(o, script);
    }

    void Enter(int column, int row) {
        g_nMapId = kSlot;
        PlaceParty(column, row);
        g_nDungeonState = 0;
        g_nScreenActive[kScreenDungeon] = 1;
        UpdateDungeon();
        UpdateDungeon();
        g_nFadeInRequest = 0;
    }

    // One frame of the dungeon and the popup, in the frame step's order.
    void Frame(int direction = 0) {
        g_nDirectionHeld = direction;
        if (g_nScreenActive[kScreenDungeon]) UpdateDungeon();
        if (g_nEventPopupActive) UpdateEventPopup();
        g_nDirectionHeld = 0;
    }

    // Steps right onto the trap; returns the frames until the popup's animation is over.
    int StepOntoTrapAndPlay() {
        Frame(6);
        for (int i = 0; i < 40 && g_nDungeonState == 3; ++i) Frame();
        EXPECT_EQ(g_nEventPopupActive, 1);
        EXPECT_EQ(g_nEventPopupLock, 1);
        int frames = 0;
        while (g_nEventPopupActive && g_nEventPopupPhase == 0 && frames < 1000) {
            Frame(6);  // held the whole time: the dungeon takes no step while the lock is held
            ++frames;
            if (g_nEventPopupLock == 1) {
                EXPECT_EQ(g_nDungeonState, 2);
            }
        }
        return frames;
    }
};

TEST_F(EventPopupTest, AWarpTrapCarriesThePartyOffThroughFloorEntry) {
    AddTrap(3, 2, {kTouchTrap, 1, 1, kScreenDungeon, kSlot, -8, -6});
    Enter(2, 2);
    StepOntoTrapAndPlay();
    EXPECT_EQ(g_nEventPopupActive, 0);
    EXPECT_EQ(g_nEventPopupLock, 0);
    EXPECT_EQ(g_nScreenActive[kScreenDungeon], 0);
    EXPECT_EQ(g_nFadeOutRequest, 1);
    EXPECT_EQ(g_nNextScreen, kScreenDungeon);
    EXPECT_EQ(g_nDungeonState, 0) << "the destination is entered anew";
    EXPECT_EQ(g_nMapId, kSlot);
    EXPECT_EQ(g_nPartyBaseX, -8);
    EXPECT_EQ(g_nPartyBaseY, -6);
    EXPECT_EQ(g_nTouchSlot, 0);
    EXPECT_EQ(g_nEventPc, 0);
    // After the fade the floor is entered on the warp's cell.
    g_nScreenActive[kScreenDungeon] = 1;
    UpdateDungeon();
    EXPECT_EQ(PartyColumn(), 8);
    EXPECT_EQ(PartyRow(), 6);
}

TEST_F(EventPopupTest, ALossTrapShowsItsMessageForThreeSecondsWhileThePartyWalksOn) {
    AddTrap(3, 2, {kTouchTrap, 2, 0, kTrapHp, -30, 0, 0});
    Enter(2, 2);
    StepOntoTrapAndPlay();
    EXPECT_EQ(g_roster[0].nHp, 20);
    ASSERT_EQ(g_nEventPopupActive, 1);
    EXPECT_EQ(g_nEventPopupPhase, 1);
    EXPECT_EQ(g_nEventPopupLock, 0) << "the dungeon takes input while the message shows";
    EXPECT_EQ(harness::ToUtf8(g_eventPopupText), u8"30 のダメージを受けた");
    // The party walks on; the message stays 180 frames in all.
    int frames = 0;
    while (g_nEventPopupActive && frames < 400) {
        Frame(frames == 0 ? 6 : 0);
        ++frames;
    }
    EXPECT_EQ(PartyColumn(), 4);
    EXPECT_EQ(frames, kTrapMessageFrames);
    EXPECT_EQ(g_nEventPopupActive, 0);
}

// A few steps after the trap a battle begins (or the camp menu opens): the loss message ends
// with the walk instead of standing over the next screen.
class EventPopupLeaving : public EventPopupTest, public ::testing::WithParamInterface<int> {};

TEST_P(EventPopupLeaving, TheLossMessageEndsWhenTheDungeonGivesWayToAnotherScreen) {
    AddTrap(3, 2, {kTouchTrap, 2, 0, kTrapHp, -30, 0, 0});
    Enter(2, 2);
    StepOntoTrapAndPlay();
    ASSERT_EQ(g_nEventPopupPhase, 1);
    for (int f = 0; f < 20; ++f) Frame();
    ASSERT_EQ(g_nEventPopupActive, 1) << "the message shows while the party walks";
    FadeToScreen(kScreenDungeon, GetParam());
    Frame();
    EXPECT_EQ(g_nEventPopupActive, 0);
    EXPECT_EQ(g_nEventPopupPhase, 0);
    EXPECT_EQ(g_nEventPopupTimer, 0);
    EXPECT_EQ(g_nEventPopupLock, 0);
    g_nFadeOutRequest = 0;
}

INSTANTIATE_TEST_SUITE_P(Screens, EventPopupLeaving, ::testing::Values(kScreenBattle, kScreenCampMenu));

// The party walks on while the loss shows; a talk started then (one that runs into a battle and
// goes on after it) is not cut off when the message goes.
TEST_F(EventPopupTest, ATalkStartedWhileTheLossShowsGoesOnWhenTheMessageCloses) {
    AddTrap(3, 2, {kTouchTrap, 2, 0, kTrapHp, -30, 0, 0});
    Enter(2, 2);
    StepOntoTrapAndPlay();
    ASSERT_EQ(g_nEventPopupPhase, 1);
    // As a talk stands while its battle is fought: running slot and position held.
    g_nTalkPending = 1;
    g_nEventSlot = 51;
    g_nEventPc = 14;
    g_nDungeonState = 1;
    for (int i = 0; i < 400 && g_nEventPopupActive; ++i) UpdateEventPopup();
    EXPECT_EQ(g_nEventPopupActive, 0);
    EXPECT_EQ(g_nEventPopupLock, 0);
    EXPECT_EQ(g_nTalkPending, 1);
    EXPECT_EQ(g_nEventSlot, 51);
    EXPECT_EQ(g_nEventPc, 14);
}

TEST_F(EventPopupTest, TheLossLineShowsTheAmountNegated) {
    struct Case {
        int kind, amount;
        const char* text;
    };
    for (Case c : {Case{kTrapHp, -30, u8"30 のダメージを受けた"}, Case{kTrapHp, 30, u8"-30 のダメージを受けた"},
                   Case{kTrapSp, -12, u8"12 のＳＰを失った"}, Case{7, -5, u8"5"}}) {
        ShowDamagePopup(c.kind, c.amount);
        EXPECT_EQ(harness::ToUtf8(g_eventPopupText), c.text);
    }
}

TEST_F(EventPopupTest, ATalkedToTrapShowsItsLossAndEndsTheTalk) {
    EventRecord& o = g_objectBanks[kSlot][0];
    o = g_objectBanks[0][0];
    o.nX = 16 * 3;
    o.nY = 16 * 2;
    o.nPresent = 1;
    o.nKind = 2;
    SetScript(o, {kMessage, 400, kMessageEnd, kTrapPopup, 2, 4, kTrapSp, -7, 0, 0, 0, 0, 0, 2});
    g_floorRecords[kSlot].nObjectCount = 1;
    Enter(2, 2);
    g_nPlayerFacing = 6;
    g_nEventSlot = 1;
    g_nEventPc = 3;  // the message is over: the popup command is next
    g_nTalkPending = 1;
    Frame();
    ASSERT_EQ(g_nEventPopupActive, 1);
    EXPECT_EQ(g_objects[1].nDone, 1);
    for (int i = 0; i < 200 && g_nEventPopupPhase == 0; ++i) Frame();
    EXPECT_EQ(g_nEventPopupPhase, 1);
    EXPECT_EQ(harness::ToUtf8(g_eventPopupText), u8"7 のＳＰを失った");
    EXPECT_EQ(g_nTalkPending, 0);
    EXPECT_EQ(g_nEventSlot, 0);
}

// Every trap animation ends, and a trap that does nothing more closes its popup with it.
TEST_F(EventPopupTest, EveryTrapAnimationEndsAndGivesTheDungeonBack) {
    for (int popup = 0; popup < kTrapPopupCount; ++popup) {
        SetUp();
        AddTrap(3, 2, {kTouchTrap, 0, popup, 0, 0, 0, 0});
        Enter(2, 2);
        int frames = StepOntoTrapAndPlay();
        EXPECT_LT(frames, 120) << popup;
        EXPECT_GT(frames, 20) << popup << ": the animation is seen";
        EXPECT_EQ(g_nEventPopupActive, 0) << popup;
        EXPECT_EQ(g_nEventPopupLock, 0) << popup;
        Frame(6);
        EXPECT_EQ(g_nDungeonState, 3) << popup << ": the party walks again";
    }
}

TEST_F(EventPopupTest, APopupWithoutAnAnimationClosesAtOnce) {
    OpenEventPopup(kTrapPopupCount + 3, 0);
    UpdateEventPopup();
    EXPECT_EQ(g_nEventPopupActive, 0);
    EXPECT_EQ(g_nEventPopupLock, 0);
}

TEST_F(EventPopupTest, AWarpToNowhereOnlyClosesThePopup) {
    AddTrap(3, 2, {kTouchTrap, 1, 1, kScreenDungeon, 70000, 0, 0});
    Enter(2, 2);
    StepOntoTrapAndPlay();
    EXPECT_EQ(g_nEventPopupActive, 0);
    EXPECT_EQ(g_nScreenActive[kScreenDungeon], 1);
    EXPECT_EQ(g_nMapId, kSlot);
}

}  // namespace
