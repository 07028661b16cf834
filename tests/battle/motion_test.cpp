// A party attacker's way back home (a leap from far, a walk from near, the landing pose), the
// bounce of the HP-change number and where the number stands.
#include "tests/battle/battle_fixture.h"

#include "battle/motion.h"

namespace {

// Drives the motion functions by hand, one call per frame, in a battle with a member in slot 0 and
// an enemy in slot 4. SetUp leaves the member as an attacker whose blow is over: home position
// saved, phase kPhaseStrike, nSequence 1. From there UpdateActorApproach and FinishActorReturn
// bring it home, and nSequence falling to 0 marks the arrival. Tests shift nX, the phase or an
// animation flag and read the shared battle globals back. The step lists are zeroed so that
// movement comes from what a test sets.
class MotionTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Member(0, 32);
        Enemies({100});
        SetUpBattle();
        g_nActor = 0;
        g_nTarget = 4;
        SaveActorPosition();
        g_nBattlePhase = kPhaseStrike;
        g_combatants[0].nSequence = 1;  // the attack has been shown and has ended
        // No steps towards the target unless a test gives them.
        for (auto& list : g_combatants[0].nStepX)
            for (int& step : list) step = 0;
        for (auto& list : g_combatants[0].nStepY)
            for (int& step : list) step = 0;
    }

    // Slot 0 whatever g_nActor says, so a test in which the enemy acts has to use
    // g_battleStatus[4] itself.
    static BattleStatusRecord& Actor() { return g_battleStatus[0]; }
};

TEST_F(MotionTest, FromFarAwayTheAttackerLeapsLandsAndWalksTheRestOfTheWay) {
    Actor().nX = g_nActorSavedX - 100;
    Actor().nY = Actor().nHomeY;
    UpdateActorApproach();
    EXPECT_EQ(Actor().nLeaping, 1);
    // Y grows downwards, so the top of the leap is the smallest nY. leapFrames starts at 1 because
    // the call above already began the leap outside the loop.
    int highest = Actor().nY, leapFrames = 1, landingFrames = 0, frames = 0;
    bool pose2At14 = false, pose3At15 = false;
    while (g_combatants[0].nSequence != 0 && frames < 300) {
        UpdateActorApproach();
        FinishActorReturn();
        ++frames;
        if (Actor().nLeaping) {
            ++leapFrames;
            highest = std::min(highest, Actor().nY);
        }
        if (Actor().nLanding) {
            ++landingFrames;
            if (landingFrames == 14) pose2At14 = g_combatants[0].nCell == g_combatants[0].nPoseCells[2];
            if (landingFrames == 15) pose3At15 = g_combatants[0].nCell == g_combatants[0].nPoseCells[3];
        }
    }
    EXPECT_LT(highest, Actor().nHomeY) << "the leap rises before it falls";
    EXPECT_GT(leapFrames, 5);
    // The landing pose counts 1 in the frame that lands and ends at 20.
    EXPECT_EQ(landingFrames, 19);
    EXPECT_TRUE(pose2At14);
    EXPECT_TRUE(pose3At15);
    EXPECT_EQ(Actor().nX, g_nActorSavedX);
    EXPECT_EQ(Actor().nY, g_nActorSavedY);
    EXPECT_EQ(g_combatants[0].nPlaying[0], 1);
}

TEST_F(MotionTest, FromFortyPixelsAwayTheLeapReachesHomeInTheAir) {
    Actor().nX = g_nActorSavedX - 40;
    UpdateActorApproach();
    EXPECT_EQ(Actor().nLeaping, 1);
    // The leap itself covers the 40 pixels, so arrival has to clear nLeaping as well as nSequence.
    for (int i = 0; i < 30 && g_combatants[0].nSequence != 0; ++i) {
        UpdateActorApproach();
        FinishActorReturn();
    }
    EXPECT_EQ(g_combatants[0].nSequence, 0);
    EXPECT_EQ(Actor().nX, g_nActorSavedX);
    EXPECT_EQ(Actor().nLeaping, 0);
}

TEST_F(MotionTest, FromTwentyPixelsAwayTheAttackerWalksBackTwoPixelsAFrame) {
    Actor().nX = g_nActorSavedX - 20;
    UpdateActorApproach();
    EXPECT_EQ(Actor().nLeaping, 0);
    EXPECT_EQ(Actor().nX, g_nActorSavedX - 18);
    EXPECT_EQ(g_combatants[0].nCell, g_combatants[0].nPoseCells[1]);
    // The first call went from 20 pixels to 18. Nine more at 2 pixels each cover the rest, so the
    // tenth frame is the one that arrives.
    for (int i = 0; i < 9; ++i) {
        UpdateActorApproach();
        FinishActorReturn();
    }
    EXPECT_EQ(Actor().nX, g_nActorSavedX);
    EXPECT_EQ(g_combatants[0].nSequence, 0) << "home: back to standing";
}

TEST_F(MotionTest, NothingMovesHomeWhileTheAttackOrItsEffectsStillPlay) {
    Actor().nX = g_nActorSavedX - 20;
    g_combatants[0].nPlaying[1] = 1;
    UpdateActorApproach();
    EXPECT_EQ(Actor().nX, g_nActorSavedX - 20);
    g_combatants[0].nPlaying[1] = 0;
    // The weapon effect is found indirectly: g_weaponEffects holds an index into
    // g_effectAnimations. Each obstacle is removed before the next is set, so that each one alone
    // is shown to hold the attacker.
    g_weaponEffects[1] = 3;
    g_effectAnimations[3].playing = 1;
    UpdateActorApproach();
    EXPECT_EQ(Actor().nX, g_nActorSavedX - 20);
    // Before the strike the attacker does not turn back.
    g_effectAnimations[3].playing = 0;
    g_nBattlePhase = kPhaseSwing;
    UpdateActorApproach();
    EXPECT_EQ(Actor().nX, g_nActorSavedX - 20);
}

TEST_F(MotionTest, TheAttackerWalksToItsTargetByItsStepList) {
    g_nBattlePhase = kPhaseSwing;
    UnitRecord& hero = g_combatants[0];
    hero.nSequence = 1;
    // nSequence and nPosition are set so that the entry [1][2] is the step taken: 6 pixels left
    // and 4 down, from 20 above the target's line to 16 above it.
    hero.nPosition = 2;
    hero.nStepX[1][2] = -6;
    hero.nStepY[1][2] = 4;
    Actor().nY = g_battleStatus[4].nY - 20;  // above the slime's line
    UpdateActorApproach();
    EXPECT_EQ(Actor().nX, g_nActorSavedX - 6);
    EXPECT_EQ(Actor().nY, g_battleStatus[4].nY - 16);
    // Close enough to the target: it stops.
    Actor().nX = g_battleStatus[4].nX + g_combatants[4].nCellWidth + hero.nAnchorX - 1;
    // One pixel inside the limit (target x, plus its cell width, plus the attacker's anchor), the
    // step of -6 is no longer applied.
    int x = Actor().nX;
    UpdateActorApproach();
    EXPECT_EQ(Actor().nX, x);
}

TEST_F(MotionTest, EnemiesAndAbsentActorsAreNotMovedByTheseMotions) {
    g_nActor = 4;
    g_nTarget = 0;
    g_battleStatus[4].nX = 10;
    g_battleStatus[4].nLeaping = 1;
    UpdateActorApproach();
    UpdateActorLeap();
    ResetActorToHome();
    EXPECT_EQ(g_battleStatus[4].nX, 10);
    // -1 stands for no actor. No value is compared here: the calls have to return before they use
    // it as an index.
    g_nActor = -1;
    UpdateActorApproach();
    ResetActorToHome();
    FinishActorReturn();
}

TEST_F(MotionTest, TheNumberBouncesLowerEachTimeAndSettles) {
    StartBattleQuake();
    std::vector<int> peaks;
    int peak = 0, frames = 0;
    while (g_nBounceActive && frames < 300) {
        UpdateBattleQuake();
        ++frames;
        // The bounce is negative upwards, so a peak is the smallest value between two returns to
        // 0, and a lower later jump has the greater value.
        if (g_nNumberBounce < peak) peak = g_nNumberBounce;
        if (g_nNumberBounce == 0 && peak < 0) {
            peaks.push_back(peak);
            peak = 0;
        }
    }
    EXPECT_FALSE(g_nBounceActive);
    EXPECT_EQ(g_nNumberBounce, 0);
    ASSERT_GE(peaks.size(), 2u);
    EXPECT_LT(peaks[0], peaks[1]) << "the first jump is the highest";
    StartBattleQuake();
    UpdateBattleQuake();
    EXPECT_LT(g_nNumberBounce, 0);
    StopBattleQuake();
    EXPECT_EQ(g_nNumberBounce, 0);
    EXPECT_FALSE(g_nBounceActive);
}

TEST_F(MotionTest, TheNumberIsCentredByItsDigits) {
    const UnitRecord& slime = g_combatants[4];
    // One digit stands at base + 32 and four digits start 8 pixels further left. Digits are
    // right-aligned in the array: index 9 holds the units and unused places before it are not
    // shown.
    const int base = (slime.nNumberMargin - slime.nCellWidth + 80) / 2;
    g_nPendingHpChange = 7;
    PrepareDamageNumber();
    EXPECT_EQ(g_nDamageNumberX, base + 32);
    EXPECT_EQ(g_damageDigits[9], 7);
    EXPECT_EQ(g_damageDigitShown[8], 0);
    g_nPendingHpChange = 1234;
    PrepareDamageNumber();
    EXPECT_EQ(g_nDamageNumberX, base + 24);
    g_nPendingHpChange = 0;
    PrepareDamageNumber();
    EXPECT_EQ(g_nDamageNumberX, base + 32) << "0 shows one digit";
}

}  // namespace
