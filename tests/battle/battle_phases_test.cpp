// The phase machine: the wait count-down and its tie-break, turn starts, whole actions frame
// by frame (a kill ending in victory, a miss, a defeat), the next-wait rule and the
// fast-forward on decide held.
#include "tests/battle/battle_fixture.h"

#include "battle/battle_end.h"
#include "battle/combat.h"

namespace {

// Runs the battle's phase machine and checks which phase follows which, for how many frames, and
// what each leaves in the shared globals. A unit's wait counts down until it reaches zero; its
// turn then passes through skill rolls, swing, strike, HP change and kill check, and the end of
// the action gives it a new wait. The tests steer this by writing waits, HP and buffs after
// StartFight, then call a single step such as AdvanceWaitTimes or run whole frames. RecordPhases
// turns a run into spans that can be compared with an expected path.
const int kHero = 32;
const int kPartner = 35;
const int kSlime = 100;
const int kRat = 103;

// The helpers decide who acts and whether the blow lands, so that a test can foretell the path.
// They write to the battle's copies and therefore belong after StartFight.
class BattlePhaseTest : public BattleTest {
protected:
    // The hero against `enemies` in an event battle, fought by the party on its own.
    void StartFight(std::initializer_list<int> enemies) {
        // The party acts by itself here. Tests that need the command phase clear g_nAutoBattle
        // again after this call; further members have to be in the roster before it.
        Member(0, kHero);
        g_nAutoBattle = 1;
        Enemies(enemies);
        SetUpBattle();
    }

    // Slot `slot` never misses and the enemies wait far behind.
    static void SureHit(int slot) { g_battleStatus[slot].p_enchant[kStatHit] = 500; }
    // Covers the empty enemy slots too. At 80 a frame, a wait of 99999 would last 1250 frames, so
    // the hero gets the first turn.
    static void EnemiesWait() {
        for (int s = kFirstEnemySlot; s < kCombatantCount; ++s) g_battleStatus[s].nWait = 99999;
    }

    // The hero kills the enemy in slot 4 with one extra attack still to come (as a triggered
    // 双牙 leaves it), up to the frame after the action.
    void KillTheFirstEnemyWithAnExtraAttackLeft() {
        // One HP and a sure hit make the first blow deadly. The extra attack is planted in the
        // swing, when the phase of the skill rolls has passed. The last Frame runs the
        // after-action phase once, so callers see the phase it chose. A failed ASSERT leaves only
        // this helper, not the calling test.
        SureHit(0);
        EnemiesWait();
        g_combatants[4].nHp = 1;
        ASSERT_TRUE(RunUntil([] { return g_nBattlePhase == kPhaseSwing; }, 500));
        g_nExtraAttacks = 1;
        ASSERT_TRUE(RunUntil([] { return g_nBattlePhase == kPhaseAfterAction; }, 1000));
        Frame();
    }

    // Drops the frame counts, so that a path can be compared without fixing how long each phase
    // lasts.
    static std::vector<int> Phases(const std::vector<PhaseSpan>& spans) {
        std::vector<int> phases;
        for (const PhaseSpan& s : spans) phases.push_back(s.phase);
        return phases;
    }
    // Gives the first visit only, if a phase occurs more than once, and -1 for a phase never
    // entered, which no expected length can match.
    static int FramesIn(const std::vector<PhaseSpan>& spans, int phase) {
        for (const PhaseSpan& s : spans)
            if (s.phase == phase) return s.frames;
        return -1;
    }
};

// ---- the count-down ---------------------------------------------------------------------------

TEST_F(BattlePhaseTest, EachLivingUnitCountsDownByItsSpeed) {
    // The count per frame is 30 plus base speed, bonus and buff: 20 + 5 + 10 gives 65. Ailments
    // then slow it, and each loss is rounded down. Paralysis takes a tenth and stone a quarter of
    // what is left, so 100 goes to 90 and then 68; taking both from the full 100 would give 65.
    struct Case {
        int speed, bonus, buff;
        std::vector<int> ailments;
        int perFrame;
    };
    const Case cases[] = {
        {50, 0, 0, {}, 80},
        {50, 0, 0, {kAilmentParalysis}, 72},                   // 80 - 8
        {70, 0, 0, {kAilmentParalysis, kAilmentStone}, 68},    // 100 - 10 = 90, 90 - 22 = 68
        {70, 0, 0, {kAilmentFrostbite}, 97},                   // 100 - 3
        {20, 5, 10, {}, 65},                                   // the speed buff counts
        {-100, 0, 0, {}, 1},                                   // never below 1
        {-29, 0, 0, {kAilmentStone}, 1},
    };
    StartFight({kSlime});
    for (const Case& c : cases) {
        UnitRecord& u = g_combatants[0];
        u.nBase[kStatSpeed] = c.speed;
        u.nBonus[kStatSpeed] = c.bonus;
        g_battleStatus[0].p_enchant[kStatSpeed] = c.buff;
        // The same hero serves all the cases, so the ailments of the one before have to go first.
        for (int& a : u.nAilment) a = 0;
        for (int a : c.ailments) u.nAilment[a] = 3;
        // 5000 is far above one frame's count, so nobody reaches zero and the difference is
        // exactly what was counted.
        g_battleStatus[0].nWait = 5000;
        EnemiesWait();
        // With no last actor the scan starts at the first slot, which is the one measured.
        g_nActor = -1;
        AdvanceWaitTimes();
        EXPECT_EQ(5000 - g_battleStatus[0].nWait, c.perFrame) << "speed " << c.speed;
    }
}

TEST_F(BattlePhaseTest, OfTwoUnitsReachingZeroTogetherTheFirstScannedActs) {
    StartFight({kSlime});
    EnemiesWait();
    // Both waits are below a single frame's count, so either unit could act now. The scan goes up
    // the slots and stops at the first to reach zero, which puts the party before the enemies in a
    // tie.
    g_battleStatus[0].nWait = 10;
    g_battleStatus[4].nWait = 10;
    AdvanceWaitTimes();
    EXPECT_EQ(g_nActor, 0);
    EXPECT_EQ(g_nBattlePhase, kPhaseTurnStart);
    EXPECT_EQ(g_battleStatus[4].nWait, 10) << "not counted in the frame the other acted";
}

TEST_F(BattlePhaseTest, TheFrameAfterAnActionScansFromTheActorOnly) {
    StartFight({kSlime, kRat, kSlime});
    for (int s : {0, 4, 5, 6}) g_battleStatus[s].nWait = 5000;
    // Slot 5 counts as the last actor: slots 0 and 4 lie before it and lose one frame of counting,
    // while 5 and 6 go on. The scan then resets the actor to -1, so the next call reaches all of
    // them.
    g_nActor = 5;
    AdvanceWaitTimes();
    EXPECT_EQ(g_battleStatus[0].nWait, 5000);
    EXPECT_EQ(g_battleStatus[4].nWait, 5000);
    EXPECT_LT(g_battleStatus[5].nWait, 5000);
    EXPECT_LT(g_battleStatus[6].nWait, 5000);
    EXPECT_EQ(g_nActor, -1);
    AdvanceWaitTimes();
    EXPECT_LT(g_battleStatus[0].nWait, 5000);
    EXPECT_LT(g_battleStatus[4].nWait, 5000);
}

TEST_F(BattlePhaseTest, WhenNobodyFromTheLastActorOnIsLeftTheNextFrameScansEveryone) {
    StartFight({kSlime, kRat});
    g_combatants[5].nPresent = 0;  // the last actor is gone and nobody stands after it
    g_combatants[5].nAilment[kAilmentDeath] = 1;
    g_battleStatus[0].nWait = 5000;
    g_battleStatus[4].nWait = 5000;
    g_nActor = 5;
    // The first call starts at slot 5 and finds nobody to count. It still has to let go of the
    // last actor, or the scan would start there again each time and slots 0 and 4 would wait
    // forever.
    AdvanceWaitTimes();
    AdvanceWaitTimes();
    EXPECT_LT(g_battleStatus[0].nWait, 5000);
    EXPECT_LT(g_battleStatus[4].nWait, 5000);
}

TEST_F(BattlePhaseTest, AStunnedUnitsTurnOnlyClearsTheStunAndItActsInTheNextFrame) {
    StartFight({kSlime});
    EnemiesWait();
    g_battleStatus[0].nWait = 1;
    g_battleStatus[0].nStunned = 1;
    g_battleStatus[0].nStunGauge = 30;
    // The stunned unit reaches zero, but the turn is spent on clearing the stun and its gauge, and
    // the phase stays in the count-down. No new wait is given, so the very next call starts its
    // real turn.
    AdvanceWaitTimes();
    EXPECT_EQ(g_nBattlePhase, kPhaseCountdown);
    EXPECT_EQ(g_battleStatus[0].nStunned, 0);
    EXPECT_EQ(g_battleStatus[0].nStunGauge, 0);
    EXPECT_EQ(g_battleStatus[0].T, 1);
    AdvanceWaitTimes();
    EXPECT_EQ(g_nBattlePhase, kPhaseTurnStart);
    EXPECT_EQ(g_nActor, 0);
    EXPECT_EQ(g_battleStatus[0].T, 2);
}

TEST_F(BattlePhaseTest, ATurnStartEndsTheGuardAndEvadeStances) {
    StartFight({kSlime});
    EnemiesWait();
    BattleStatusRecord& s = g_battleStatus[0];
    const UnitRecord& u = g_combatants[0];
    s.nGuard = 1;
    s.nEvade = 1;
    // The stances live as buffs: the guard's is the whole vitality, base plus bonus, the evasion's
    // a quarter of the base. The turn start has to remove them along with the flags, or they would
    // outlast the stance.
    s.p_enchant[kStatVitality] = u.nBase[kStatVitality] + u.nBonus[kStatVitality];
    s.p_enchant[kStatEvasion] = u.nBase[kStatEvasion] / 4;
    s.nWait = 1;
    AdvanceWaitTimes();
    EXPECT_EQ(s.nGuard, 0);
    EXPECT_EQ(s.nEvade, 0);
    EXPECT_EQ(s.p_enchant[kStatVitality], 0);
    EXPECT_EQ(s.p_enchant[kStatEvasion], 0);
}

// ---- the next wait -----------------------------------------------------------------------------

TEST_F(BattlePhaseTest, TheNextWaitFollowsTheKindOfAttack) {
    StartFight({kSlime});
    UnitRecord& u = g_combatants[0];
    // Three rules in order of strength. A charmed unit gets 0 whatever else holds; a pending wait
    // replaces the sum; otherwise it is the weapon's delay plus 1450, or plus 2500 when all-foe
    // magic is ready. The sword gives 200 + 1450 = 1650, the fire staff 2600 with its magic and
    // 1550 without.
    struct Case {
        const char* what;
        int weapon;  // -1 none
        int magicReady, pending, charmed, expected;
    };
    const int guildSword = 4, staff = 10, fireStaff = 11;
    const Case cases[] = {
        {"a sword with delay 200", guildSword, 0, 0, 0, 200 + 1450},
        {"no weapon", -1, 0, 0, 0, 1450},
        {"捨身 whatever the delay", guildSword, 0, 3000, 0, 3000},
        {"single-target magic", staff, 1, 0, 0, 1450},
        {"all-foe magic", fireStaff, 1, 0, 0, 100 + 2500},
        {"all-foe weapon without its magic", fireStaff, 0, 0, 0, 100 + 1450},
        {"charmed", guildSword, 0, 0, 1, 0},
        {"charmed after 捨身", guildSword, 0, 3000, 1, 0},
        {"charmed after all-foe magic", fireStaff, 1, 0, 1, 0},
    };
    for (const Case& c : cases) {
        u.nWeapon = c.weapon;
        g_nWeaponMagicReady = c.magicReady;
        // CalcNextWait also clears the charm, so it may run only once per action: a second call
        // would no longer see it and return the ordinary wait. Each case sets the ailment anew.
        u.nAilment[kAilmentCharm] = c.charmed ? 5 : 0;
        EXPECT_EQ(CalcNextWait(c.pending, 0), c.expected) << c.what;
        EXPECT_EQ(u.nAilment[kAilmentCharm], 0) << c.what << ": the charm ends with the action";
    }
}

TEST_F(BattlePhaseTest, EndingAnActionGivesTheWaitOwnerItsWaitAndForgetsAChargedStrike) {
    StartFight({kSlime});
    // The wait goes to g_nWaitOwner, which is kept apart from the actor; here both are the hero.
    g_nActor = g_nWaitOwner = 0;
    g_nPendingWait = 3000;
    g_nChargeCount = 1;
    g_nExtraAttacks = 2;
    g_nCounterState = 1;
    EndAction();
    EXPECT_EQ(g_battleStatus[0].nWait, 3000);
    // 3000 * 24 / 5000 is 14.4, cut to 14.
    EXPECT_EQ(g_battleStatus[0].nWaitBar, 14) << "a wait of 3000 fills 14 of the bar's 24 (5000)";
    EXPECT_EQ(g_nPendingWait, 0);
    EXPECT_EQ(g_nChargeCount, 0);
    EXPECT_EQ(g_nExtraAttacks, 0);
    EXPECT_EQ(g_nCounterState, 0);
    EXPECT_EQ(g_nBattlePhase, kPhaseCountdown);
}

TEST_F(BattlePhaseTest, AHealEndsWithTheHealersWaitOf1800And30PerLevel) {
    // The partner joins before StartFight, so that the set-up brings both members into battle.
    Member(1, kPartner);
    StartFight({kSlime});
    SetSkill(g_combatants[0], kSkillHeal, 3);
    g_combatants[1].nHp = 10;
    // HP written by hand leaves the bar behind. It has to be recomputed, because the HP change
    // phase moves the bar and the HP together.
    RecomputeHpBar(1);
    g_nActor = g_nWaitOwner = 0;
    g_nTarget = 1;
    g_nHealMode = 1;
    g_nHpBefore = 10;
    g_nPendingHpChange = 15;
    g_nBattlePhase = kPhaseHpChange;
    // RunUntil stops as soon as the phase changes, before a count-down frame can take anything off
    // the new wait.
    ASSERT_TRUE(RunUntil([] { return g_nBattlePhase != kPhaseHpChange; }, 400));
    EXPECT_EQ(g_nBattlePhase, kPhaseCountdown);
    EXPECT_EQ(g_combatants[1].nHp, 25);
    // Level 3 gives 1800 + 90 = 1890, and it goes to the healer in slot 0, not to the healed
    // member.
    EXPECT_EQ(g_battleStatus[0].nWait, 1800 + 30 * 3);
    EXPECT_EQ(g_nHealMode, 0);
    EXPECT_EQ(g_nTarget, -1);
}

// ---- whole actions -----------------------------------------------------------------------------

TEST_F(BattlePhaseTest, AKillingBlowRunsThroughEveryPhaseToVictory) {
    StartFight({kSlime});
    SureHit(0);
    EnemiesWait();
    // Few enough HP that one hit kills, but more than 1, so that the HP before the blow can be
    // checked below.
    g_combatants[4].nHp = 5;
    // The run stops once the phase is victory, so victory has no span of its own and the path ends
    // with the after-action phase.
    std::vector<PhaseSpan> spans = RecordPhases([] { return g_nBattlePhase == kPhaseVictory; }, 2000);
    const std::vector<int> expected = {kPhaseCountdown,   kPhaseTurnStart, kPhaseSkillRolls, kPhaseSkillBanner,
                                       kPhaseSwing,       kPhaseStrike,    kPhaseResolve,    kPhaseShake,
                                       kPhaseHpChange,    kPhaseKillCheck, kPhaseDeath,      kPhaseAfterAction};
    EXPECT_EQ(Phases(spans), expected);
    EXPECT_EQ(g_nBattlePhase, kPhaseVictory);
    // The hero's speed is 8 + 30: 1000 runs out in the 27th frame.
    EXPECT_EQ(FramesIn(spans, kPhaseCountdown), 27);
    EXPECT_EQ(FramesIn(spans, kPhaseShake), 30);
    // The counter starts at 1 and counts in the same frame: 59 frames to 60.
    EXPECT_EQ(FramesIn(spans, kPhaseHpChange), 59);
    // The slime's fade runs its cell height.
    EXPECT_EQ(FramesIn(spans, kPhaseDeath), g_combatants[4].nCellHeight);
    EXPECT_EQ(g_nHpBefore, 5);
    // The damage is not cut to the 5 HP that were left; only the HP stops at 0.
    EXPECT_GE(g_nPendingHpChange, 5);
    EXPECT_EQ(g_combatants[4].nHp, 0);
    EXPECT_EQ(g_combatants[4].nAilment[kAilmentDeath], 1);
    // A fallen enemy gives up its place, unlike a party member, who stays present.
    EXPECT_EQ(g_combatants[4].nPresent, 0);
    // The digits are aligned to the right: index 9 holds the ones.
    EXPECT_EQ(g_damageDigits[9], g_nPendingHpChange % 10);
    EXPECT_EQ(g_battleStatus[0].T, 1);
}

TEST_F(BattlePhaseTest, AMissShakesTheTargetBackToItsPlaceAndEndsTheTurnWithTheWeaponsWait) {
    // The roll comes after the set-up's two music draws; pick a seed whose roll misses.
    unsigned seed = 1;
    // Replays the draws for each seed: two are thrown away for the set-up and the third is the hit
    // roll. Searching keeps the test independent of the values a platform's rand gives, but one
    // more draw before the roll would shift it and break the choice.
    for (;; ++seed) {
        std::srand(seed);
        std::rand();
        std::rand();
        if (std::rand() % 100 > 1) break;
    }
    // The search has used up the sequence, so the seed is set again, and before StartFight, whose
    // set-up takes the first two draws.
    std::srand(seed);
    StartFight({kSlime});
    g_battleStatus[0].p_enchant[kStatHit] = -500;  // hit chance 1
    EnemiesWait();
    const int hp = g_combatants[4].nHp;
    std::vector<int> xs;
    std::vector<PhaseSpan> spans = RecordPhases(
        [&] {
            // RecordPhases asks this once before each frame, so the list holds the position before
            // every shake frame: xs[0] is the place at rest and xs[1] the result of the first
            // frame.
            if (g_nBattlePhase == kPhaseShake) xs.push_back(g_battleStatus[4].nX);
            // The phase alone would stop the run at once, as the battle starts in the count-down.
            // The hero stays g_nActor after acting, which marks the count-down that follows the
            // action.
            return g_nBattlePhase == kPhaseCountdown && g_nActor == 0;
        },
        2000);
    // The path of a kill without the death phase: a miss still passes through the HP change, with
    // a change of 0.
    const std::vector<int> expected = {kPhaseCountdown, kPhaseTurnStart, kPhaseSkillRolls, kPhaseSkillBanner,
                                       kPhaseSwing,     kPhaseStrike,    kPhaseResolve,    kPhaseShake,
                                       kPhaseHpChange,  kPhaseKillCheck, kPhaseAfterAction};
    EXPECT_EQ(Phases(spans), expected);
    EXPECT_EQ(g_nMissed, 1);
    EXPECT_EQ(g_combatants[4].nHp, hp);
    EXPECT_EQ(g_nPendingHpChange, 0);
    // A miss sways the target 3 pixels on the first frame and back on the 29th.
    ASSERT_EQ(xs.size(), 30u);
    EXPECT_EQ(xs[0], 33);
    EXPECT_EQ(xs[1], 36);
    EXPECT_EQ(xs[29], 33);
    EXPECT_EQ(g_battleStatus[4].nX, g_battleStatus[4].nHomeX);
    EXPECT_EQ(g_battleStatus[0].nWait, g_weaponTable[g_combatants[0].nWeapon].nDelay + 1450);
}

TEST_F(BattlePhaseTest, AnEnemyThatKillsTheLastMemberWipesTheParty) {
    StartFight({kSlime});
    g_nAutoBattle = 0;
    g_combatants[0].nHp = 1;
    RecomputeHpBar(0);
    // The roles are turned round: the hero waits far behind and the slime acts in the first frame.
    // The sure hit and the extra power make its blow enough for the single HP.
    g_battleStatus[0].nWait = 99999;
    g_battleStatus[4].nWait = 1;
    SureHit(4);
    g_battleStatus[4].p_enchant[kStatPower] = 100;
    std::vector<PhaseSpan> spans = RecordPhases([] { return g_nBattlePhase == kPhaseWiped; }, 3000);
    EXPECT_EQ(g_nBattlePhase, kPhaseWiped);
    std::vector<int> phases = Phases(spans);
    // Guards the indexing below; the middle of the path is left open and only its start and end
    // are checked.
    ASSERT_GE(phases.size(), 3u);
    EXPECT_EQ(phases[1], kPhaseTurnStart);
    EXPECT_EQ(phases[2], kPhaseEnemyChoice);
    EXPECT_EQ(phases.back(), kPhaseAfterAction);
    EXPECT_EQ(FramesIn(spans, kPhaseDeath), 1) << "a member falls at once";
    EXPECT_EQ(g_combatants[0].nHp, 0);
    EXPECT_EQ(g_combatants[0].nAilment[kAilmentDeath], 1);
    EXPECT_EQ(g_combatants[0].nPresent, 1) << "a fallen member stays in its place";
}

TEST_F(BattlePhaseTest, AnExtraAttackAfterTheLastKillGoesToTheVictory) {
    StartFight({kSlime});
    // The only enemy is dead while an attack is still owed. With no target left, the victory has
    // to win over the extra attack.
    KillTheFirstEnemyWithAnExtraAttackLeft();
    EXPECT_EQ(g_nBattlePhase, kPhaseVictory);
}

TEST_F(BattlePhaseTest, AnExtraAttackGoesOnToTheNextEnemyStillStanding) {
    StartFight({kSlime, kRat});
    KillTheFirstEnemyWithAnExtraAttackLeft();
    // The extra attack returns straight to the swing, without a new turn start or new skill rolls.
    // The target moves from the empty slot 4 to 5, and the attack owed is used up.
    EXPECT_EQ(g_nBattlePhase, kPhaseSwing);
    EXPECT_EQ(g_nTarget, 5);
    EXPECT_EQ(g_nExtraAttacks, 0);
}

TEST_F(BattlePhaseTest, ACharmedFoeThatFellsItselfWithTheFirstOfTwoBlowsStrikesNoMore) {
    // The charmed slime strikes itself (1 HP left) with 双牙's second blow still to come,
    // while a rat stands beside it.
    StartFight({kSlime, kRat});
    g_nAutoBattle = 0;
    g_battleStatus[0].nWait = 99999;
    g_battleStatus[5].nWait = 99999;
    g_battleStatus[4].nWait = 1;
    UnitRecord& slime = g_combatants[4];
    slime.nAilment[kAilmentCharm] = 5;
    slime.nHp = 1;
    SureHit(4);
    const int ratHp = g_combatants[5].nHp;
    const int heroHp = g_combatants[0].nHp;
    ASSERT_TRUE(RunUntil([] { return g_nBattlePhase == kPhaseSwing; }, 500));
    ASSERT_EQ(g_nActor, 4);
    ASSERT_EQ(g_nTarget, 4) << "a charmed foe strikes itself";
    // Planted in the swing, as in the helper above, so the first blow lands with one more still
    // owed.
    g_nExtraAttacks = 1;
    // The action ends and the count-down goes on: the fallen slime is gone, nobody else was hit.
    ASSERT_TRUE(RunUntil([] { return g_nBattlePhase == kPhaseCountdown; }, 2000))
        << "stuck in phase " << g_nBattlePhase << " with actor " << g_nActor;
    EXPECT_EQ(slime.nPresent, 0);
    EXPECT_EQ(g_nExtraAttacks, 0);
    EXPECT_EQ(g_combatants[5].nHp, ratHp);
    EXPECT_EQ(g_combatants[0].nHp, heroHp);
    // The battle goes on: the rat and the hero still get their turns.
    g_battleStatus[5].nWait = 1;
    // The last actor's slot is empty now, so the rat reaching its swing shows that the count-down
    // was not left stuck on it.
    EXPECT_TRUE(RunUntil([] { return g_nActor == 5 && g_nBattlePhase == kPhaseSwing; }, 500));
}

TEST_F(BattlePhaseTest, AnAttackThatNeverShowsItsStrikeCellStrikesWhenItEnds) {
    StartFight({kSlime});
    SureHit(0);
    EnemiesWait();
    // The swing normally hands over when the attack shows its strike cell. With a cell that never
    // comes up, the end of the animation has to start the strike instead.
    g_combatants[0].nStrikeCells[0] = -7;  // no cell of the attack is this one
    ASSERT_TRUE(RunUntil([] { return g_nBattlePhase == kPhaseSwing; }, 500));
    ASSERT_TRUE(RunUntil([] { return g_nBattlePhase != kPhaseSwing; }, 500)) << "the swing does not hang";
    EXPECT_EQ(g_nBattlePhase, kPhaseStrike);
    EXPECT_EQ(g_combatants[0].nPlaying[1], 0);
}

TEST_F(BattlePhaseTest, AHealOnAUnitWhoseHpCannotFollowItsBarEndsWithTheFullBar) {
    StartFight({kSlime});
    UnitRecord& t = g_combatants[4];
    t.nBase[kStatHp] = 0;  // a maximum HP of 0: the bar can grow, the HP cannot
    t.nHp = 0;
    g_battleStatus[4].nHpBar = 0;
    g_nActor = -1;
    g_nTarget = 4;
    // Marks the HP change as healing, although no unit is acting and no heal command was given.
    g_skillTriggered[kSkillRegenerate] = 1;
    g_nHpBefore = 0;
    g_nPendingHpChange = 1;
    g_nBattlePhase = kPhaseHpChange;
    // The HP can never reach the 1 it is meant to rise to, so waiting for it alone would never
    // end; the bar being full has to finish the phase as well.
    ASSERT_TRUE(RunUntil([] { return g_nBattlePhase != kPhaseHpChange; }, 400)) << "the heal does not hang";
    EXPECT_EQ(g_nBattlePhase, kPhaseAfterAction);
}

TEST_F(BattlePhaseTest, HoldingDecideShortensTheShakeTheHpChangeAndTheFade) {
    StartFight({kSlime});
    SureHit(0);
    EnemiesWait();
    g_combatants[4].nHp = 5;
    // Unlike g_nButtonPressed, the held state is not cleared by Frame, so setting it once lasts
    // for the whole run.
    g_nZHeld = 1;
    std::vector<PhaseSpan> spans = RecordPhases([] { return g_nBattlePhase == kPhaseVictory; }, 2000);
    EXPECT_EQ(FramesIn(spans, kPhaseShake), 1);
    // The number appears and the counter jumps to 40: 20 frames to 60 after the first.
    EXPECT_EQ(FramesIn(spans, kPhaseHpChange), 21);
    EXPECT_EQ(FramesIn(spans, kPhaseDeath), 1);
}

TEST_F(BattlePhaseTest, PoisonAndFrostbiteHurtAtTheTurnStartThenTheMemberGetsItsCommands) {
    StartFight({kSlime});
    g_nAutoBattle = 0;
    EnemiesWait();
    UnitRecord& hero = g_combatants[0];
    const int hp = hero.nHp;
    hero.nAilment[kAilmentPoison] = 3;
    hero.nAilment[kAilmentFrostbite] = 2;
    // Both ailments share one effect and one number, so the phase is entered once for the pair.
    ASSERT_TRUE(RunUntil([] { return g_nBattlePhase == kPhaseEffect; }, 200));
    EXPECT_EQ(g_nEffectAnimation, 16) << "the later ailment's animation plays";
    EXPECT_EQ(g_nNumberStyle, kNumberAilment);
    EXPECT_EQ(g_nTarget, 0);
    EXPECT_EQ(g_nActor, -1);
    int loss = GetMaxHp(&hero) * 2 / 100;
    // Two percent of the maximum HP, at least 1, plus a flat 10, as one sum: a maximum of 120
    // would lose 2 + 10 = 12.
    EXPECT_EQ(g_nPendingHpChange, (loss < 1 ? 1 : loss) + 10);
    ASSERT_TRUE(RunUntil([] { return g_nBattlePhase == kPhaseCommand; }, 500));
    EXPECT_EQ(hero.nHp, hp - g_nPendingHpChange);
    // The actor was -1 while the damage was shown and has to be set again, or the commands would
    // belong to nobody.
    EXPECT_EQ(g_nActor, 0);
    EXPECT_EQ(g_nStatusDamageTurn, 0);
}

TEST_F(BattlePhaseTest, QigongHealsAtTheTurnStartBeforeTheTurnGoesOn) {
    StartFight({kSlime});
    g_nAutoBattle = 0;
    EnemiesWait();
    UnitRecord& hero = g_combatants[0];
    SetSkill(hero, kSkillQigong, 2);
    hero.nHp = 10;
    // The bar has to match the 10 HP written above, since the healing moves both.
    RecomputeHpBar(0);
    ASSERT_TRUE(RunUntil([] { return g_nBattlePhase == kPhaseEffect; }, 200));
    EXPECT_EQ(g_nEffectAnimation, 17);
    EXPECT_EQ(g_nNumberStyle, kNumberHeal);
    ASSERT_TRUE(RunUntil([] { return g_nBattlePhase == kPhaseCommand; }, 500));
    // Level 2 gives back 10 here, and the turn then goes on to the commands with the same actor.
    EXPECT_EQ(hero.nHp, 20);
    EXPECT_EQ(g_skillTriggered[kSkillQigong], 0);
    EXPECT_EQ(g_nActor, 0);
}

TEST_F(BattlePhaseTest, IdleUnitsKeepAnimatingAndTheCommandMenuSlidesIn) {
    StartFight({kSlime});
    g_nAutoBattle = 0;
    EnemiesWait();
    // An idle animation that has run out has to be started again by the frame, even though this
    // unit is not acting.
    g_combatants[4].nPlaying[0] = 0;
    Frame();
    EXPECT_EQ(g_combatants[4].nPlaying[0], 1);
    ASSERT_TRUE(RunUntil([] { return g_nBattlePhase == kPhaseCommand; }, 200));
    // Update and draw are called separately here, because each draw moves the icons: after a whole
    // Frame, the starting offsets of 64 would already be gone.
    UpdateBattle();
    EXPECT_EQ(g_nCommandMenuState, 1);
    // Each icon's slide starts 64 pixels out on its own cell's side of the centre (蓄積 lower
    // left, 回復 upper right); each draw moves it 8 pixels in.
    EXPECT_EQ(g_commandSlideX[kCommandGather], -64);
    EXPECT_EQ(g_commandSlideY[kCommandGather], 64);
    EXPECT_EQ(g_commandSlideX[kCommandHeal], 64);
    EXPECT_EQ(g_commandSlideY[kCommandHeal], -64);
    DrawBattle();
    EXPECT_EQ(g_commandSlideX[kCommandGather], -56);
    EXPECT_EQ(g_commandSlideY[kCommandHeal], -56);
    // One draw has been made, so 56 / 8 = 7 more bring the icons home; the eighth shows that they
    // stop there and do not slide past.
    for (int i = 0; i < 8; ++i) Frame();
    EXPECT_EQ(g_nCommandMenuState, 2);
    EXPECT_EQ(g_commandSlideX[kCommandGather], 0);
    EXPECT_EQ(g_commandSlideY[kCommandHeal], 0);
    // The cancel button in the target choice goes back to the menu.
    g_nBattlePhase = kPhaseTarget;
    // The target choice is entered by hand, so it needs a target of its own; cancelling has to
    // clear it again as well as change the phase.
    g_nTarget = 4;
    g_nButtonPressed[kButtonCancel] = 1;
    Frame();
    EXPECT_EQ(g_nBattlePhase, kPhaseCommand);
    EXPECT_EQ(g_nTarget, -1);
}

TEST_F(BattlePhaseTest, AMessageWaitsAtLeast60FramesForDecide) {
    StartFight({kSlime});
    g_nBattlePhase = kPhaseMessage;
    g_nMessageReturnPhase = kPhaseCommand;
    // The presses of the first 58 frames have to be ignored. Two more follow, and by the second
    // the phase has to be the one kept in g_nMessageReturnPhase; which of the two is accepted is
    // left open.
    for (int i = 0; i < 58; ++i) {
        g_nButtonPressed[kButtonDecide] = 1;
        Frame();
    }
    EXPECT_EQ(g_nBattlePhase, kPhaseMessage);
    g_nButtonPressed[kButtonDecide] = 1;
    Frame();
    g_nButtonPressed[kButtonDecide] = 1;
    Frame();
    EXPECT_EQ(g_nBattlePhase, kPhaseCommand);
}

TEST_F(BattlePhaseTest, DecideHeldCutsAnEffectShortExceptTheHealOf回復) {
    StartFight({kSlime});
    g_nZHeld = 1;
    // The first argument is the phase to enter once the effect is over. Animation 17 is cut short,
    // so two frames are enough to get there.
    StartBattleEffect(kPhaseHpChange, 0, 17);
    Frame();
    Frame();
    EXPECT_EQ(g_nBattlePhase, kPhaseHpChange);
    // Stops the first animation by hand, so that only 18 is running in the second half.
    g_effectAnimations[17].playing = 0;
    StartBattleEffect(kPhaseHpChange, 0, 18);
    Frame();
    Frame();
    EXPECT_EQ(g_nBattlePhase, kPhaseEffect);
    // With decide still held, the effect has to play to its own end and then reach the same next
    // phase.
    ASSERT_TRUE(RunUntil([] { return g_nBattlePhase != kPhaseEffect; }, 200));
    EXPECT_EQ(g_nBattlePhase, kPhaseHpChange);
}

}  // namespace
