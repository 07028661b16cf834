// The road to the king of kings on the real game loop: the sealed king leaves his crest and the
// hub opens the road; the road's opening leads onto its first hall; the king of kings, talked
// to on his throne, starts his battle, and his fall is ending B (dated as such, the king waits
// again) or, with every shifting floor walked and the strangers laid to rest, the true ending,
// whose closing dates the finished game so that the next staff roll may be cut short.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

#include "battle/battle_state.h"
#include "content/chapters.h"
#include "content/facilities.h"
#include "content/floors.h"
#include "content/items.h"
#include "content/kings_road.h"
#include "content/story_content.h"
#include "data/general_block.h"
#include "data/inventory.h"
#include "data/record_files.h"
#include "data/unit.h"
#include "dungeon/dungeon.h"
#include "dungeon/map_model.h"
#include "event/event_record.h"
#include "event/event_scene.h"
#include "event/script.h"
#include "event/story_window.h"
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

bool Walking() { return g_nScreenActive[kScreenDungeon] == 1 && g_nDungeonState == 2 && g_nFadeInRequest == 0; }
bool AtTheHub() { return g_nScreenActive[kScreenScenarioHub] == 1; }
bool InTheRoll() { return g_nScreenActive[kScreenStaffRoll] == 1; }

// A frame of the story window once its page is told whole, saved under the name.
void ShotOfTheWholePage(const char* name) {
    harness::RunUntil([] { return g_nStoryPageDone == 1; }, 600);
    harness::SaveShot(name);
}

bool PressOnUntil(const std::function<bool()>& done, int limit) {
    for (int frame = 0; frame < limit; frame += 30) {
        if (done()) return true;
        harness::Tap(kKeyZ, 29);
    }
    return done();
}

class KingsRoad : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness::StartGame());
        scratch_ = std::make_unique<harness::ScratchWorkingDir>("kings_road");
        ASSERT_TRUE(scratch_->ok());
        ResetRecordState();
        harness::ResetToTitle(31);
        g_nScreenActive[kScreenTitleMenu] = 0;
        g_generalBlock.nResumeHub = 1;
        CopyUnitDefinition(&g_roster[1], kPartnerUnitId);
        g_roster[1].nPresent = 1;
    }
    void TearDown() override {
        harness::ReleaseAll();
        StopMusic();
        scratch_.reset();
        ResetRecordState();
    }

    // The party on a hall, on the cell below someone, facing them.
    void StandBelow(int map, int column, int row) { StandBeside(map, column, row, 0, 1); }

    // On the cell (dx, dy) from the given one, facing it.
    void StandBeside(int map, int column, int row, int dx, int dy) {
        g_nMapId = map;
        PlaceParty(column + dx, row + dy);
        g_nDungeonState = 0;
        ActivateScreen(kScreenDungeon);
        ASSERT_TRUE(harness::RunUntil(Walking, 400));
        for (int s = kFirstEnemySlot; s < kCombatantCount; ++s) g_combatants[s].nId = 0;
        harness::Tap(dy > 0 ? kKeyUp : dy < 0 ? kKeyDown : dx > 0 ? kKeyLeft : kKeyRight);
    }

    // Talks until the battle is set up, then lets the party win it on its own: the foes are left
    // with one hit point each and without their skills, and the party never misses nor falls.
    void TalkAndWin() {
        ASSERT_TRUE(PressOnUntil([] { return g_nScreenActive[kScreenBattle] == 1; }, 3000)) << "the battle";
        ASSERT_TRUE(harness::RunUntil([] { return g_nBattlePhase == kPhaseCountdown && g_nFadeInRequest == 0; }, 300));
        WinTheBattle();
    }
    void WinTheBattle() {
        for (int s = kFirstEnemySlot; s < kCombatantCount; ++s) {
            if (g_combatants[s].nPresent != 1) continue;
            g_combatants[s].nHp = 1;
            std::memset(g_combatants[s].nSkillLevels, 0, sizeof g_combatants[s].nSkillLevels);  // no rising again
        }
        for (int s = 0; s < kFirstEnemySlot; ++s) {
            g_battleStatus[s].p_enchant[kStatHit] = 500;
            if (g_combatants[s].nPresent == 1) g_combatants[s].nHp = g_combatants[s].nBase[kStatHp] = 99999;
        }
        g_nAutoBattle = 1;
        ASSERT_TRUE(harness::HoldUntil(kKeyZ, [] { return g_nBattlePhase == kPhaseVictory; }, 20000))
            << "won; phase " << g_nBattlePhase << " hp " << g_combatants[0].nHp << "/" << g_combatants[1].nHp << " foe "
            << g_combatants[5].nHp << " present " << g_combatants[5].nPresent << " battle " << g_nScreenActive[kScreenBattle];
    }

    // Every shifting floor walked (its chaser beaten or its fierce ones all met) and the three
    // strangers laid to rest.
    void WalkEveryShiftingFloor() {
        for (int f = 0; f < kGeneratedFloors; ++f) {
            g_progressTables.tables[5][0][f] = 1;
            g_progressTables.tables[6][0][f] = 1;
            g_progressTables.tables[7][0][f] = 999;
        }
        ASSERT_EQ(AreAllFloorsCompleted(), 1);
        ASSERT_EQ(AreStrangersDefeated(), 1);
    }

    // The staff roll played through to its end, then the closing scene back to the hub.
    void PlayTheRollAndTheClosing() {
        ASSERT_TRUE(InTheRoll());
        int frames = 0;
        while (InTheRoll() && frames < 14000) {
            if (g_staffRoll.nStage == kRollLastCue && g_staffRoll.nEndPictureY == kStaffRollEndPictureStop) {
                harness::Tap(kKeyZ, 0);
                break;
            }
            harness::RunFrame();
            ++frames;
        }
        ASSERT_FALSE(InTheRoll());
        ASSERT_TRUE(PressOnUntil(AtTheHub, 6000)) << "the closing scene returns to the hub";
    }

    std::unique_ptr<harness::ScratchWorkingDir> scratch_;
};

TEST_F(KingsRoad, TheSealedKingLeavesHisCrestAndTheHubOpensTheRoad) {
    EXPECT_EQ(HasItem(kItemKingsCrest), 0);
    StandBelow(kMapSealedThrone, 27, 3);
    TalkAndWin();
    ASSERT_TRUE(PressOnUntil(InTheRoll, 12000)) << "ending A runs into the staff roll";
    EXPECT_EQ(HasItem(kItemKingsCrest), 1) << "the crest is in the pack";
    EXPECT_NE(g_timeRecords[kTimeEndingA].nYear, 0);
    EXPECT_EQ(g_floorStates[kMapSealedThrone][kStateKing].nPresent, 0);

    // The hub, entered, lists the road among the free scenarios.
    g_nScreenActive[kScreenStaffRoll] = 0;
    ResetHubState();
    EXPECT_EQ(g_generalBlock.nFacilityFlags[kFacilityKingsRoad], 0);
    ActivateScreen(kScreenScenarioHub);
    harness::RunFrames(5);
    EXPECT_EQ(g_generalBlock.nFacilityFlags[kFacilityKingsRoad], 1);
}

// A pack too full for the crest keeps it waiting: the king is beaten once, and his crest is
// offered again at the next word, without a second battle.
TEST_F(KingsRoad, AFullPackLeavesTheCrestWaitingWithoutASecondBattle) {
    for (int i = 0; i < GetInventoryCapacity(); ++i) {
        g_inventory[i].nItem = kItemHerb;
        g_inventory[i].nCount = 1;
    }
    StandBelow(kMapSealedThrone, 27, 3);
    TalkAndWin();
    ASSERT_TRUE(PressOnUntil(Walking, 3000)) << "back on the floor, the talk ended";
    EXPECT_EQ(HasItem(kItemKingsCrest), 0);
    EXPECT_EQ(g_floorStates[kMapSealedThrone][kStateKing].nPresent, 1);
    EXPECT_EQ(g_floorStates[kMapSealedThrone][kStateKing].nDone, 1) << "the battle is won for good";

    for (int i = 0; i < GetInventoryCapacity(); ++i) g_inventory[i].nItem = -1;
    harness::Tap(kKeyZ);
    ASSERT_TRUE(PressOnUntil([] { return InTheRoll() || g_nScreenActive[kScreenBattle] == 1; }, 12000));
    EXPECT_TRUE(InTheRoll()) << "no second battle";
    EXPECT_EQ(HasItem(kItemKingsCrest), 1);
}

TEST_F(KingsRoad, TheRoadsOpeningIsToldOnceAndLeadsOntoItsFirstHall) {
    const FacilityRecord& f = FacilityTable()[kFacilityKingsRoad];
    ASSERT_EQ(f.nDestScreen, kScreenEventScene);
    g_nSceneBank = f.nEventScene;
    g_nSceneIndex = f.nEventStep;
    ActivateScreen(kScreenEventScene);
    ASSERT_TRUE(harness::RunUntil([] { return harness::Drew(u8"――迷宮の底の、さらに下"); }, 600));
    ShotOfTheWholePage("kings_road_opening");
    ASSERT_TRUE(PressOnUntil(Walking, 6000)) << "onto the starlit gallery";
    harness::SaveShot("kings_road_gallery");
    EXPECT_EQ(g_nMapId, kMapKingsRoad);
    EXPECT_EQ(PartyColumn(), 4);
    EXPECT_EQ(PartyRow(), 3);

    g_nScreenActive[kScreenDungeon] = 0;
    g_nDungeonState = 0;
    g_nSceneBank = f.nEventScene;
    g_nSceneIndex = f.nEventStep;
    ActivateScreen(kScreenEventScene);
    ASSERT_TRUE(harness::RunUntil(Walking, 600)) << "straight down the second time";
    EXPECT_EQ(g_nMapId, kMapKingsRoad);

    // Further down, in the old kings' tomb, the labyrinth's echoes still talk.
    g_nScreenActive[kScreenDungeon] = 0;
    StandBeside(kMapKingsTomb, 18, 9, 1, 0);  // on the way down, beside the tomb keeper's echo
    harness::SaveShot("kings_road_tomb");
    ASSERT_TRUE(PressOnUntil([] { return harness::Drew(u8"墓守の残響"); }, 600)) << "the tomb keeper's echo";
    harness::RunFrames(60);
    harness::Tap(kKeyZ, 90);  // on to the talk's last line
    harness::SaveShot("kings_road_tomb_echo");
}

// Without the shifting floors walked, the king's fall is ending B: its date, Clear!!, the last
// scene's roll and the closing, which does not date the finished game; the king waits again.
TEST_F(KingsRoad, TheKingOfKingsFallsIntoEndingB) {
    ASSERT_EQ(AreAllFloorsCompleted(), 0);
    StandBelow(kMapKingsThrone, 22, 3);
    harness::SaveShot("kings_road_throne");
    ASSERT_TRUE(PressOnUntil([] { return g_nScreenActive[kScreenBattle] == 1; }, 3000));
    ASSERT_TRUE(harness::RunUntil([] { return g_nBattlePhase == kPhaseCountdown && g_nFadeInRequest == 0; }, 300));
    harness::SaveShot("kings_road_king_battle");
    EXPECT_EQ(g_combatants[5].nId, kUnitKingOfKings);
    EXPECT_EQ(g_combatants[4].nPresent, 0);
    EXPECT_EQ(g_nBattleMusic, kMidiBattle1 + 16) << "his own battle track";
    EXPECT_GT(g_combatants[5].nLevel, g_unitDefinitions[kUnitSealedKing].nLevel) << "stronger than the sealed king";
    WinTheBattle();

    ASSERT_TRUE(PressOnUntil([] { return harness::Drew(u8"王の中の王は膝をつき、"); }, 3000)) << "ending B";
    ShotOfTheWholePage("kings_road_ending_b");
    ASSERT_TRUE(PressOnUntil(InTheRoll, 12000)) << "on into the last scene and the roll";
    EXPECT_NE(g_timeRecords[kTimeEndingB].nYear, 0);
    EXPECT_EQ(g_timeRecords[kTimeEndingA].nYear, 0);
    EXPECT_EQ(g_generalBlock.nFacilityFlags[kFacilityCleared], 1);
    EXPECT_EQ(g_floorStates[kMapKingsThrone][kStateKingOfKings].nPresent, 1) << "he waits again";

    PlayTheRollAndTheClosing();
    EXPECT_EQ(g_timeRecords[kTimeTrueEnding].nYear, 0) << "the game is not finished yet";
    ResetRecordState();
    SetRecordPaths();
    ASSERT_EQ(LoadTimeRecords(), 1);
    EXPECT_NE(g_timeRecords[kTimeEndingB].nYear, 0) << "on the disk";
    EXPECT_EQ(g_timeRecords[kTimeTrueEnding].nYear, 0);
}

// With every shifting floor walked and the strangers laid to rest, the same fall is the true
// ending: the king's last words, the sister and the hero, the town, the theme and a roll that
// plays whole; the closing dates the finished game, and the throne stays empty.
TEST_F(KingsRoad, WithEveryShiftingFloorWalkedItIsTheTrueEnding) {
    WalkEveryShiftingFloor();
    StandBelow(kMapKingsThrone, 22, 3);
    TalkAndWin();
    ASSERT_TRUE(PressOnUntil([] { return harness::Drew(u8"王の中の王は剣をおさめ、"); }, 3000)) << "the true ending";
    ShotOfTheWholePage("kings_road_true_king");
    ASSERT_TRUE(PressOnUntil([] { return harness::Drew(u8"――それから、ひと月"); }, 3000)) << "a month later";
    ShotOfTheWholePage("kings_road_true_town");
    ASSERT_TRUE(PressOnUntil([] { return harness::Drew(u8"セレスタ「ホルテンシオ、見て。"); }, 3000)) << "by the river";
    ShotOfTheWholePage("kings_road_true_sister");
    ASSERT_TRUE(PressOnUntil([] { return harness::Drew(u8"その夜、灯火亭の明かりは"); }, 3000)) << "the tavern";
    ShotOfTheWholePage("kings_road_true_tavern");
    bool themeStarted = false;
    ASSERT_TRUE(harness::HoldUntil(kKeyZ, [&] {
        for (const KitTraceEntry& e : KitTraceEntries())
            themeStarted = themeStarted || (e.kind == kTraceSound && e.handle == g_mp3Handles[kMp3StaffRoll]);
        return InTheRoll();
    }, 3000));
    EXPECT_TRUE(themeStarted) << "the ending theme";
    EXPECT_EQ(g_timeRecords[kTimeEndingB].nYear, 0) << "not ending B";
    EXPECT_EQ(g_timeRecords[kTimeTrueEnding].nYear, 0) << "dated only after the roll";
    EXPECT_EQ(g_floorStates[kMapKingsThrone][kStateKingOfKings].nPresent, 0) << "the throne stays empty";
    EXPECT_EQ(g_generalBlock.nFacilityFlags[kFacilityCleared], 1);

    // The first time, decide does not cut the roll short.
    harness::RunFrames(600);
    harness::Tap(kKeyZ, 0);
    EXPECT_TRUE(InTheRoll());
    PlayTheRollAndTheClosing();
    EXPECT_NE(g_timeRecords[kTimeTrueEnding].nYear, 0);
    ResetRecordState();
    SetRecordPaths();
    ASSERT_EQ(LoadTimeRecords(), 1);
    EXPECT_NE(g_timeRecords[kTimeTrueEnding].nYear, 0) << "on the disk";
}

}  // namespace
