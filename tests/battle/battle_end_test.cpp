// The end of a battle: kill rewards, the victory count-up and its hand-over, escape, the wipe
// and the defeat, the revive event, and the roster's copies.
#include "tests/battle/battle_fixture.h"

#include "battle/battle_end.h"
#include "battle/skill_ids.h"
#include "data/general_block.h"
#include "dungeon/encounters.h"
#include "event/event_scene.h"
#include "event/script.h"
#include "frame/sound_ids.h"
#include "tests/harness/harness.h"

namespace {

// Brings battles to their end and reads the globals they leave behind. Fight fills the roster with
// copies of one unit and sets up a battle against a single slime; the tests then call an ending
// function directly, or write an ending phase into g_nBattlePhase and let Frame run it. Rewards
// pile up in the g_nWon counters, StartVictory turns the exp into one member's share, and the
// leaving phases choose the next screen. Falls are written into g_combatants by hand, after
// SetUpBattle has filled those slots, so no attack has to be played out.
class BattleEndTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        ResetEncounterState();
        // The general block is a global that kills and defeats write to; without a fresh copy, the
        // gold, skill points and race counters of one test would reach the next.
        g_generalBlock = g_generalBlockTemplate;
    }

    // A party of `members` (hero copies) against one slime, set up.
    void Fight(int members) {
        // The roster and the enemy list have to be filled before SetUpBattle, which builds the
        // battle's own copies from them.
        for (int s = 0; s < members; ++s) Member(s, 32);
        Enemies({100});
        SetUpBattle();
    }
    // The enemy in slot 4 falls to the actor.
    static void Kill(int actor) {
        // The rewards are counted by a direct call, so the death phase never runs: the enemy stays
        // in its slot and the same one can be counted again.
        g_combatants[4].nHp = 0;
        CountKillRewards(actor, 4);
    }
};

// One skill level and the exp a kill worth 100 must then give, so exp also reads as a percentage
// of the enemy's own.
struct AptitudeCase {
    const char* name;
    int level;
    int exp;
};

class AptitudeTest : public BattleEndTest, public ::testing::WithParamInterface<AptitudeCase> {};

TEST_P(AptitudeTest, AptitudeAddsAShareOfTheEnemysExp) {
    Fight(1);
    SetSkill(g_combatants[0], kSkillAptitude, GetParam().level);
    g_combatants[4].nExp = 100;
    Kill(0);
    EXPECT_EQ(g_nWonExp, GetParam().exp);
}

// The bonus is not a fixed step per level: 6 at level 1, 20 at level 3, 50 at level 6, and level
// 12 doubles the enemy's 100.
INSTANTIATE_TEST_SUITE_P(Levels, AptitudeTest,
                         ::testing::Values(AptitudeCase{"none", 0, 100}, AptitudeCase{"level 1", 1, 106},
                                           AptitudeCase{"level 3", 3, 120}, AptitudeCase{"level 6", 6, 150},
                                           AptitudeCase{"level 12", 12, 200}),
                         harness::CaseName());

TEST_F(BattleEndTest, AKillAddsGoldPointsFortuneAndTheRaceCounter) {
    Fight(1);
    // Level 4 adds a quarter to the gold: 40 becomes 50. The 7 skill points below stay as they
    // are.
    SetSkill(g_combatants[0], kSkillFortune, 4);
    UnitRecord& d = g_combatants[4];
    d.nGoldReward = 40;
    d.nSpReward = 7;
    d.nRace = 1;
    const int condition = g_combatants[0].nCondition;
    Kill(0);
    EXPECT_EQ(g_nWonGold, 50);
    EXPECT_EQ(g_nWonSkillPoints, 7);
    EXPECT_EQ(g_generalBlock.nDefeatsByRace[1], 1);
    EXPECT_GT(g_combatants[0].nCondition, condition) << "the actor's condition rises";
    // An ailment's kill has no actor: no bonus.
    CountKillRewards(-1, 4);
    // The same enemy counted again without an actor adds its plain 40 to the 50 already won.
    EXPECT_EQ(g_nWonGold, 90);
}

TEST_F(BattleEndTest, ExpIsSharedAmongTheLivingMembers) {
    Fight(3);
    // The division drops the remainder: 100 / 3 is 33. A share of 2 / 3 would be 0 and is raised
    // to 1, but only when something was won.
    EXPECT_EQ(SplitAmongLivingMembers(100), 33);
    EXPECT_EQ(SplitAmongLivingMembers(2), 1) << "at least 1";
    EXPECT_EQ(SplitAmongLivingMembers(0), 0) << "nothing won stays nothing";
    // The death ailment alone takes a member out of the count, whatever HP it has, so 100 is now
    // split in two.
    g_combatants[2].nAilment[kAilmentDeath] = 1;
    EXPECT_EQ(SplitAmongLivingMembers(100), 50);
}

TEST_F(BattleEndTest, TheVictoryCountsUpAndDecideSkipsIt) {
    Fight(2);
    g_nWonGold = 30;
    g_nWonExp = 80;
    // StartVictory replaces the exp total with the share, 80 / 2 = 40, while the gold is left
    // whole for the party.
    StartVictory();
    EXPECT_EQ(g_nBattlePhase, kPhaseVictory);
    EXPECT_EQ(g_nWonExp, 40) << "each of two members gets half";
    Frame();
    EXPECT_EQ(g_nShownGold, 1);
    EXPECT_EQ(g_nShownExp, 1);
    // Frame clears the button presses after its update, so a press has to be set again before each
    // frame that should see it.
    g_nButtonPressed[kButtonDecide] = 1;
    Frame();
    EXPECT_EQ(g_nShownGold, 30);
    EXPECT_EQ(g_nShownExp, 40);
    // The banner stays 10 frames at least, then decide leaves it.
    for (int i = 0; i < 8; ++i) {
        // Two frames have already run, so these eight end with the tenth, and the press in the
        // eleventh is the first that leaves.
        g_nButtonPressed[kButtonDecide] = 1;
        Frame();
    }
    EXPECT_EQ(g_nBattlePhase, kPhaseVictory);
    g_nButtonPressed[kButtonDecide] = 1;
    Frame();
    EXPECT_EQ(g_nBattlePhase, kPhaseLeaveVictory);
}

TEST_F(BattleEndTest, AVictoryWithNothingWonLeavesAfter600Frames) {
    Fight(1);
    StartVictory();
    EXPECT_EQ(g_nWonExp, 0) << "no share of nothing";
    int frames = 0;
    // The limit of 1000 only keeps a victory that never ends from hanging the test; the exact
    // count is checked below.
    while (g_nBattlePhase == kPhaseVictory && frames < 1000) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 600);
}

TEST_F(BattleEndTest, LeavingTheVictoryHandsOverToTheResultScreenWithTheAutoBattleKept) {
    Fight(1);
    g_nAutoBattle = 1;
    g_nBattlePhase = kPhaseLeaveVictory;
    Frame();
    EXPECT_EQ(g_nScreenActive[kScreenBattle], 0);
    EXPECT_EQ(g_nScreenActive[kScreenBattleResult], 1);
    EXPECT_EQ(g_nFadeOutRequest, 0) << "no fade";
    // The auto battle setting is passed on in a variable of its own, because the battle clears
    // g_nAutoBattle as it ends.
    EXPECT_EQ(g_nResultAutoBattle, 1);
    EXPECT_EQ(g_nAutoBattle, 0) << "the battle's options end";
    EXPECT_EQ(g_nBattleKind, 0);
    EXPECT_EQ(g_nBattlePhase, kPhaseSetup);
}

TEST_F(BattleEndTest, AnAutoBattleOfASceneGoesBackToTheSceneWithThePartyAsItWas) {
    Fight(1);
    // Two different HP values tell the sources apart: 33 in the backup, 1 in the battle's copy.
    // Ending at 33 shows that the battle's losses were not written back.
    g_roster[0].nHp = 33;
    g_partyBackup[0] = g_roster[0];
    g_combatants[0].nHp = 1;
    g_nAutoBattle = 1;
    // With a scene waiting, the same leaving phase skips the result screen, drops the exp and asks
    // for a fade to the scene.
    g_nSceneResume = 1;
    g_nWonExp = 50;
    g_nBattlePhase = kPhaseLeaveVictory;
    Frame();
    EXPECT_EQ(g_roster[0].nHp, 33);
    EXPECT_EQ(g_nWonExp, 0);
    EXPECT_EQ(g_nNextScreen, kScreenEventScene);
    EXPECT_EQ(g_nFadeOutRequest, 1);
    EXPECT_EQ(g_nScreenActive[kScreenBattleResult], 0);
}

TEST_F(BattleEndTest, AnEscapeLosesTheWinningsAndTheFloorsSpecialEnemies) {
    // Index 2 is the map the fixture puts the party on; the progress tables below are read at the
    // same index.
    g_floorRecords[2].nChaser = 100;
    g_nChaserInBattle = 1;
    Fight(1);
    g_nFierceInBattle = 1;
    g_nStrangerInBattle = 1;
    g_nChaserGauge = 120;
    g_nWonGold = 10;
    g_nWonExp = 10;
    g_combatants[0].nHp = 5;
    g_nBattlePhase = kPhaseEscaped;
    // With the fade marked as started, only the wait is left: 119 frames stay in the phase and the
    // 120th leaves.
    g_nEscapeFadeStarted = 1;
    for (int i = 0; i < 119; ++i) Frame();
    EXPECT_EQ(g_nBattlePhase, kPhaseEscaped);
    Frame();
    EXPECT_EQ(g_nBattlePhase, kPhaseSetup);
    EXPECT_EQ(g_nScreenActive[kScreenBattle], 0);
    EXPECT_EQ(g_nNextScreen, kScreenDungeon);
    EXPECT_EQ(g_nFadeOutRequest, 1);
    EXPECT_EQ(g_roster[0].nHp, 5) << "the party is written back";
    EXPECT_EQ(g_nWonGold + g_nWonExp, 0);
    EXPECT_EQ(g_nChaserInBattle + g_nFierceInBattle + g_nStrangerInBattle, 0);
    EXPECT_EQ(g_nChaserGauge, 0);
    EXPECT_EQ(g_nEscapeFadeStarted, 0);
    EXPECT_EQ(g_progressTables.tables[kProgressFierce][2][0], 0u) << "escaped fierce individuals count for nothing";
}

TEST_F(BattleEndTest, AFailedEscapeGoesBackToTheCountdownAfter120Frames) {
    Fight(1);
    g_nBattlePhase = kPhaseEscapeFailed;
    for (int i = 0; i < 119; ++i) Frame();
    EXPECT_EQ(g_nBattlePhase, kPhaseEscapeFailed);
    Frame();
    EXPECT_EQ(g_nBattlePhase, kPhaseCountdown);
}

TEST_F(BattleEndTest, ADefeatHalvesTheGoldAndWakesThePartyHealedAtTheMouth) {
    Fight(2);
    // The odd amounts show the rounding. Gold is halved downwards, 1001 to 500; skill points lose
    // a tenth rounded down, 95 - 9 = 86, where nine tenths of 95 would give 85.
    g_generalBlock.nGold = 1001;
    g_generalBlock.nSkillPoints = 95;
    for (int s : {0, 1}) {
        g_combatants[s].nHp = 0;
        // The wipe handler is called directly, so the test sets the death ailment itself; the
        // roster check below then shows that waking up removes it.
        g_combatants[s].nAilment[kAilmentDeath] = 1;
    }
    // A non-zero value, so that the check for 0 below proves the defeat resets it.
    g_nEventPc = 7;
    HandlePartyWiped(kPhaseAfterAction);
    EXPECT_EQ(g_nBattlePhase, kPhaseWiped);
    EXPECT_EQ(g_nBrightness, 100) << "the screen darkens, and the fade starts from there";
    // Decide is refused for the first 120 frames.
    for (int i = 0; i < 119; ++i) {
        g_nButtonPressed[kButtonDecide] = 1;
        Frame();
    }
    EXPECT_EQ(g_nBattlePhase, kPhaseWiped);
    g_nButtonPressed[kButtonDecide] = 1;
    Frame();
    EXPECT_EQ(g_generalBlock.nGold, 500);
    EXPECT_EQ(g_generalBlock.nSkillPoints, 86);
    EXPECT_EQ(g_nMapId, kDefeatMap);
    EXPECT_EQ(g_nPartyBaseX, -23);
    EXPECT_EQ(g_nPartyBaseY, -4);
    EXPECT_EQ(g_nDungeonState, 0);
    EXPECT_EQ(g_nNextScreen, kScreenDungeon);
    EXPECT_EQ(g_nScreenActive[kScreenBattle], 0);
    EXPECT_EQ(g_nEventPc, 0);
    for (int s : {0, 1}) {
        EXPECT_EQ(g_roster[s].nAilment[kAilmentDeath], 0) << s;
        EXPECT_EQ(g_roster[s].nHp, GetMaxHp(&g_roster[s])) << s;
    }
}

TEST_F(BattleEndTest, AWipeInAChaserBattleLeavesTheChaserUndefeated) {
    g_floorRecords[2].nChaser = 100;
    g_nChaserInBattle = 1;
    Fight(1);
    g_nChaserGauge = 50;
    g_combatants[0].nHp = 0;
    g_combatants[0].nAilment[kAilmentDeath] = 1;
    HandlePartyWiped(kPhaseAfterAction);
    // Calling the exit directly skips the wait on the wiped screen.
    ExitBattleDefeated();
    EXPECT_EQ(g_nChaserGauge, 0);
    EXPECT_EQ(g_nChaserInBattle, 0);
    EXPECT_EQ(g_progressTables.tables[kProgressChaser][2][0], 0u);
}

TEST_F(BattleEndTest, AFixedPartyNeverOverwritesTheRoster) {
    Member(0, 32);
    g_nForcedParty = 1;
    g_forcedPartyIds[0] = 34;
    Enemies({100});
    SetUpBattle();
    // Had the fixed member not replaced the roster's 32, the checks below would pass without
    // proving anything.
    ASSERT_EQ(g_combatants[0].nId, 34);
    g_nBattlePhase = kPhaseEscaped;
    g_nEscapeFadeStarted = 1;
    // Puts the escape on the last frame of its wait, so a single Frame leaves the battle. Escape
    // and defeat are both tried, as either could write the battle's copies back.
    g_nBattlePhaseFrame = 119;
    Frame();
    EXPECT_EQ(g_roster[0].nId, 32);
    g_combatants[0].nHp = 0;
    g_combatants[0].nAilment[kAilmentDeath] = 1;
    ExitBattleDefeated();
    EXPECT_EQ(g_roster[0].nId, 32);
}

TEST_F(BattleEndTest, TheReviveEventRaisesTheKnightOnceAndTheRosterGetsHimBackAsHeFell) {
    Member(0, kReviveUnitId);
    Enemies({100});
    g_nReviveOption = 1;
    g_nReviveUnitId = kReviveUnitId;
    SetUpBattle();
    g_combatants[0].nHp = 0;
    g_combatants[0].nAilment[kAilmentDeath] = 1;
    HandlePartyWiped(kPhaseAfterAction);
    ASSERT_EQ(g_nBattlePhase, kPhaseReviveEvent);
    // The first frame of the event already swaps the unit and keeps the fallen member in
    // g_reviveBackup; the remaining frames only have to run out.
    Frame();
    EXPECT_EQ(g_combatants[0].nId, kRevivedFormUnitId);
    EXPECT_EQ(g_combatants[0].nAilment[kAilmentDeath], 0);
    EXPECT_GT(g_combatants[0].nHp, 0);
    EXPECT_EQ(g_reviveBackup[0].nId, kReviveUnitId);
    ASSERT_TRUE(RunUntil([] { return g_nBattlePhase != kPhaseReviveEvent; }, 2000));
    EXPECT_GE(g_nReviveFrame, 0);
    // The battle goes on; a second fall is a defeat.
    g_combatants[0].nHp = 0;
    g_combatants[0].nAilment[kAilmentDeath] = 1;
    HandlePartyWiped(kPhaseAfterAction);
    EXPECT_EQ(g_nBattlePhase, kPhaseWiped);
    // The roster is restored from the fallen member, not the raised one, so the death ailment is 1
    // again, and the option, unit and slot are reset.
    UndoReviveEvent();
    EXPECT_EQ(g_roster[0].nId, kReviveUnitId);
    EXPECT_EQ(g_roster[0].nAilment[kAilmentDeath], 1) << "the member as he fell";
    EXPECT_EQ(g_nReviveOption, 0);
    EXPECT_EQ(g_nReviveUnitId, -1);
    EXPECT_EQ(g_nReviveSlot, -1);
}

TEST_F(BattleEndTest, AReviveOptionNamingSomeoneElseIsAPlainDefeat) {
    Member(0, 32);
    Enemies({100});
    // The option is on and names the very member who falls, but 32 is not the unit the event is
    // made for, so the wipe goes straight to defeat.
    g_nReviveOption = 1;
    g_nReviveUnitId = 32;
    SetUpBattle();
    g_combatants[0].nHp = 0;
    HandlePartyWiped(kPhaseAfterAction);
    EXPECT_EQ(g_nBattlePhase, kPhaseWiped);
}

}  // namespace
