// Journeys of the labyrinth's encounters on the real game loop: walking the first floor until a
// random battle comes, winning it with the keys, counting the result in with a level gained and
// walking on; and a party that falls wakes healed at the labyrinth's mouth, poorer.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <initializer_list>

#include "battle/battle_end.h"
#include "battle/battle_state.h"
#include "content/chapters.h"
#include "content/script_words.h"
#include "data/general_block.h"
#include "data/stats.h"
#include "data/unit.h"
#include "dungeon/dungeon.h"
#include "dungeon/encounters.h"
#include "dungeon/map_model.h"
#include "event/event_record.h"
#include "event/script.h"
#include "event/story_window.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "frame/sound_ids.h"
#include "menu/battle_result.h"
#include "platform/kit.h"
#include "tests/harness/harness.h"
#include "tests/journey/first_floor.h"

namespace {

const int kScriptSlot = 60;  // a live object slot the first floor leaves unused

using journey::Walking;

// The first floor with a stronger sword arm.
void WalkOnTheFirstFloor(unsigned seed, int column = 3, int row = 2) {
    journey::WalkOnTheFirstFloor(seed, column, row);
    for (int s : {0, 1}) g_roster[s].nBase[kStatPower] += 20;
}

// Walks back and forth along the first room's second row (the memory stone stands at its east end) until `done`; false when it never is.
bool PaceUntil(const std::function<bool()>& done, int maxFrames) {
    int key = kKeyRight;
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) {
            harness::ReleaseAll();
            return true;
        }
        if (PartyColumn() >= 5) key = kKeyLeft;
        if (PartyColumn() <= 1) key = kKeyRight;
        harness::ReleaseAll();
        if (Walking() || g_nPlayerMoving) harness::Hold(key);
        harness::RunFrame();
    }
    harness::ReleaseAll();
    std::printf("pace: column %d row %d steps %d state %d since %d\n", PartyColumn(), PartyRow(), g_generalBlock.nStepCounter,
                g_nDungeonState, g_nStepsSinceBattle);
    return done();
}

// Fights with the keys: decide on every command and target until the condition holds. A member
// whose command the menu does not take within 30 frames attacks the first monster standing.
bool FightUntil(const std::function<bool()>& done, int maxFrames) {
    int waited = 0;
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) return true;
        const bool choosing = g_nBattlePhase == kPhaseCommand || g_nBattlePhase == kPhaseTarget;
        waited = choosing ? waited + 1 : 0;
        if (choosing && waited > 30) {
            for (int s = kFirstEnemySlot; s < kCombatantCount; ++s) {
                if (!IsPresentAlive(s)) continue;
                g_nTarget = s;
                g_nBattlePhase = kPhaseSkillRolls;
                break;
            }
            waited = 0;
        }
        if (choosing && g_nCommandMenuState == 2 && frame % 4 == 0) {
            harness::Tap(kKeyZ, 2);
        } else {
            harness::RunFrame();
        }
    }
    return done();
}

// Decide every 20 frames until the condition holds (messages, banners, pauses).
bool PressOnUntil(const std::function<bool()>& done, int maxFrames) {
    for (int frame = 0; frame < maxFrames; frame += 20) {
        if (done()) return true;
        harness::Tap(kKeyZ, 19);
    }
    return done();
}

TEST(EncounterJourney, ARandomBattleOnTheFirstFloorIsWonCountedInAndTheHeroGrows) {
    WalkOnTheFirstFloor(31);
    UnitRecord& hero = g_roster[0];
    hero.nExp = hero.nNextExp - 1;  // one slime from the next level
    g_generalBlock.nGold = 0;
    ASSERT_TRUE(PaceUntil([] { return g_nEncounterTransition == 1; }, 6000)) << "a random battle comes";
    EXPECT_GE(g_generalBlock.nStepCounter, kEncounterSteps) << "not within the first 60 steps";
    EXPECT_EQ(g_nStepsSinceBattle, 0);
    ASSERT_TRUE(harness::RunUntil([] { return g_nScreenActive[kScreenBattle] == 1 && g_nBattlePhase == kPhaseCountdown && g_nFadeInRequest == 0; }, 900));
    EXPECT_EQ(g_nBattleKind, 0);
    EXPECT_EQ(g_combatants[5].nPresent, 1) << "slot 5 always holds a monster";
    harness::SaveShot("encounter_01_battle");

    int tallies = 0;
    ASSERT_TRUE(FightUntil([&] {
        tallies += harness::SoundsPlayed(kSeTally);
        return g_nBattlePhase == kPhaseVictory && g_nShownExp == g_nWonExp;
    }, 20000)) << "the battle is won";
    EXPECT_GT(tallies, 0) << "the winnings count up with their tick";
    EXPECT_GT(g_nWonExp, 0);
    harness::SaveShot("encounter_02_victory");
    const int won = g_nWonGold;

    harness::RunFrames(12);  // the banner stays a moment before decide leaves it
    EXPECT_EQ(g_nBattlePhase, kPhaseVictory);
    harness::Tap(kKeyZ);
    ASSERT_TRUE(harness::RunUntil([] { return g_nScreenActive[kScreenBattleResult] == 1; }, 30));
    EXPECT_EQ(g_nScreenActive[kScreenBattle], 0);
    harness::RunFrames(30);
    harness::SaveShot("encounter_03_result");
    EXPECT_TRUE(harness::Drew(u8"LV:  1"));
    // Decide skips the pause and the counting; the hero crosses his threshold.
    ASSERT_TRUE(harness::RunUntil([] {
        if (g_nResultState != kResultLevelUps && g_nResultState != kResultItemFind) harness::Tap(kKeyZ, 1);
        return g_nResultState == kResultLevelUps || g_nResultState == kResultItemFind;
    }, 400));
    harness::SaveShot("encounter_04_level");
    EXPECT_EQ(g_generalBlock.nGold, won);
    EXPECT_EQ(g_resultCountedLevel[0], 2);
    // The level is shown on the status screen, which hands back to the result on decide.
    ASSERT_TRUE(harness::RunUntil([] { return g_nScreenActive[kScreenStatus] == 1; }, 10));
    EXPECT_EQ(g_nScreenActive[kScreenBattleResult], 0);
    EXPECT_EQ(hero.nLevel, 2);
    harness::RunFrames(40);
    harness::SaveShot("encounter_04b_level_up");
    ASSERT_TRUE(PressOnUntil([] { return g_nScreenActive[kScreenBattleResult] == 1; }, 400));
    ASSERT_TRUE(harness::RunUntil([] { return g_nResultState == kResultLeave; }, 60));
    ASSERT_TRUE(harness::RunUntil([] {
        if (g_nScreenActive[kScreenBattleResult] == 1) harness::Tap(kKeyZ, 4);
        return g_nScreenActive[kScreenBattleResult] == 0;
    }, 100)) << "decide leaves the result";
    ASSERT_TRUE(harness::RunUntil(Walking, 300))
        << "back on the floor: dungeon " << g_nScreenActive[kScreenDungeon] << " state " << g_nDungeonState << " result "
        << g_nScreenActive[kScreenBattleResult] << "/" << g_nResultState << " story " << g_nScreenActive[kScreenStoryWindow]
        << " fade " << g_nFadeOutRequest << g_nFadeInRequest << " next " << g_nNextScreen << " camp " << g_nScreenActive[kScreenCampMenu];
    EXPECT_EQ(g_nMapId, 2);

    // And on: a few steps more.
    const int steps = g_generalBlock.nStepCounter;
    ASSERT_TRUE(PaceUntil([&] { return g_generalBlock.nStepCounter >= steps + 3; }, 400));
    harness::SaveShot("encounter_05_walk_on");
}

TEST(EncounterJourney, AFallenPartyWakesHealedAtTheLabyrinthsMouth) {
    WalkOnTheFirstFloor(32);
    g_generalBlock.nGold = 1001;
    g_generalBlock.nSkillPoints = 95;
    for (int s : {0, 1}) g_roster[s].nHp = 1;
    ASSERT_TRUE(SetScript(g_objects[kScriptSlot], {kBattle, 112, -1, -1, -1, -1, -1, -1, -1, -1, kEnd, 0}));
    g_objects[kScriptSlot].nPresent = 1;
    g_nEventSlot = kScriptSlot;
    g_nEventPc = 0;
    g_nTalkPending = 1;
    ASSERT_TRUE(harness::RunUntil([] { return g_nScreenActive[kScreenBattle] == 1 && g_nBattlePhase == kPhaseCountdown && g_nFadeInRequest == 0; }, 900));
    g_battleStatus[4].p_enchant[kStatHit] = 500;
    harness::Hold(kKeyZ);
    ASSERT_TRUE(FightUntil([] { return g_nBattlePhase == kPhaseWiped; }, 20000));
    harness::Release(kKeyZ);
    harness::RunFrames(60);
    harness::SaveShot("encounter_06_wiped");
    ASSERT_TRUE(harness::RunUntil([] { return Walking() && g_nMapId == kDefeatMap; }, 2000)) << "the party wakes at the mouth";
    harness::RunFrames(10);
    harness::SaveShot("encounter_07_woken");
    EXPECT_EQ(PartyColumn(), kDefeatColumn);
    EXPECT_EQ(PartyRow(), kDefeatRow);
    EXPECT_EQ(g_generalBlock.nGold, 500);
    EXPECT_EQ(g_generalBlock.nSkillPoints, 86);
    for (int s : {0, 1}) EXPECT_EQ(g_roster[s].nHp, GetMaxHp(&g_roster[s])) << s;
    EXPECT_EQ(g_nTalkPending, 0);
}


TEST(EncounterJourney, TheBanditsBeforeTheStairsEndTheFirstChapter) {
    // The cell below the hired blade, across the way to the stairs down.
    WalkOnTheFirstFloor(33, 35, 7);
    // A party well past the chapter's levels: this journey walks the story, not the balance.
    for (int s : {0, 1}) {
        g_roster[s].nBase[kStatHp] += 400;
        g_roster[s].nBase[kStatPower] += 60;
        g_roster[s].nBase[kStatVitality] += 40;
    }
    HealParty();
    g_generalBlock.nFacilityFlags[kFacilityChapter1] = 1;
    // Face the hired blade and speak to him.
    harness::Hold(kKeyUp);
    harness::RunFrames(4);
    harness::Release(kKeyUp);
    harness::RunFrames(4);
    ASSERT_EQ(g_nPlayerFacing, 2);
    harness::SaveShot("chapter1_01_bandits");
    harness::Tap(kKeyZ);
    ASSERT_TRUE(harness::RunUntil([] { return g_nScreenActive[kScreenStoryWindow] == 1; }, 60));
    // They ask first, and the question starts on turning back: decide pressed on through their
    // talk is no fight. The player goes down to 戦う.
    ASSERT_TRUE(PressOnUntil([] { return g_nScreenActive[kScreenStoryWindow] == 1 && g_nStoryState == 2; }, 2000));
    harness::RunFrame();
    EXPECT_EQ(g_nStoryCursor, 0);
    const unsigned white = KitMakeColor(255, 255, 255);
    const KitTraceEntry* turnBack = harness::TextDrawn(u8"今は引き返す", white);
    const KitTraceEntry* fight = harness::TextDrawn(u8"戦う", white);
    ASSERT_NE(turnBack, nullptr);
    ASSERT_NE(fight, nullptr);
    EXPECT_EQ(turnBack->y, 2 * 184) << "the first line, where the cursor's bar starts";
    EXPECT_EQ(fight->y, 2 * (184 + 18)) << "the second line";
    harness::SaveShot("chapter1_01_bandits_question");
    harness::Tap(kKeyDown);
    EXPECT_EQ(g_nStoryCursor, 1);
    harness::Tap(kKeyZ);
    ASSERT_TRUE(PressOnUntil([] { return g_nScreenActive[kScreenBattle] == 1 && g_nBattlePhase == kPhaseCountdown; }, 2000));
    EXPECT_EQ(g_nBattleKind, 1);
    EXPECT_EQ(g_combatants[5].nId, kUnitBanditGuard) << "the hired blade";
    EXPECT_EQ(g_combatants[4].nId, kUnitBandit);
    EXPECT_EQ(g_combatants[6].nId, kUnitBandit);
    ASSERT_TRUE(FightUntil([] { return g_nBattlePhase == kPhaseVictory; }, 30000))
        << "the bandits are beaten: phase " << g_nBattlePhase << " hp " << g_combatants[0].nHp << "/" << g_combatants[1].nHp
        << " foes " << g_combatants[4].nHp << "/" << g_combatants[5].nHp << "/" << g_combatants[6].nHp << " screen "
        << g_nScreenActive[kScreenBattle] << g_nScreenActive[kScreenDungeon];
    ASSERT_TRUE(PressOnUntil([] { return g_nScreenActive[kScreenBattleResult] == 1; }, 400));
    ASSERT_TRUE(PressOnUntil([] { return g_nScreenActive[kScreenDungeon] == 1; }, 3000)) << "back on the floor";
    ASSERT_TRUE(PressOnUntil([] { return g_nScreenActive[kScreenEventScene] == 1; }, 3000)) << "the chapter's closing scene";
    EXPECT_EQ(g_floorStates[kMapB1][kStateBanditGuard].nPresent, 0) << "the hired blade is gone for good";
    EXPECT_EQ(g_floorStates[kMapB1][kStateBanditLeft].nPresent, 0);
    EXPECT_EQ(g_floorStates[kMapB1][kStateBanditRight].nPresent, 0);
    harness::RunFrames(60);
    harness::SaveShot("chapter1_02_guild");
    ASSERT_TRUE(PressOnUntil([] { return g_nScreenActive[kScreenScenarioHub] == 1; }, 6000)) << "back to the story list";
    EXPECT_EQ(g_generalBlock.nFacilityFlags[kFacilityChapel], 1) << "the chapel opens";
    EXPECT_EQ(g_generalBlock.nFacilityFlags[kFacilityChapter1], 0) << "the first chapter closes";
    EXPECT_EQ(g_generalBlock.nFacilityFlags[kFacilityChapter2], 1) << "the second chapter opens";
}

}  // namespace
