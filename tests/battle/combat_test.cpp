// The numbers of a blow: damage ranges for attacker and defender pairs, the hit chance and
// its clamps, weapon magic with and without SP, and recovery items.
#include <algorithm>
#include <climits>

#include "tests/battle/battle_fixture.h"

#include "battle/combat.h"
#include "data/inventory.h"
#include "tests/harness/harness.h"

namespace {

// Record 100 of the global weapon table. Weapon() overwrites it, so CombatTest saves it before
// each test and puts it back afterwards.
const int kBlankWeapon = 100;  // an unused weapon record, shaped by each test

// The attacker (slot 0) and the defender (slot 4).
UnitRecord& A() { return g_combatants[0]; }
// Slot 4 is the first enemy place, and the tests pass the same numbers, 0 and 4, to CalcDamage and
// the hit functions.
UnitRecord& D() { return g_combatants[4]; }

// A weapon for the attacker: means 0 physical, 1 magic.
WeaponRecord& Weapon(int means, int element, int spCost, int reach = 0) {
    // There is one scratch record, so a second call reshapes the weapon already in hand. Fields
    // not set here keep what the record held before.
    WeaponRecord& w = g_weaponTable[kBlankWeapon];
    w.nAttackMeans = means;
    w.nElement = element;
    w.nSpCost = spCost;
    w.nReach = reach;
    // Equipping is part of the helper: a test that calls Weapon() needs no further step for the
    // attacker to fight with it.
    A().nWeapon = kBlankWeapon;
    return w;
}

// Levels sit in a packed array, so they are written through SetPackedValue and not by plain
// indexing.
void Skill(UnitRecord& u, int skill, int level) { SetPackedValue(u.nSkillLevels, skill, level); }

// Gives each test two bare fighters, so that the numbers it expects follow from the few values it
// sets itself.
class CombatTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        saved_ = g_weaponTable[kBlankWeapon];
        // Every slot gets definition 0 first, so no other combatant adds to the blow; then only
        // slots 0 and 4 are made fighters.
        for (UnitRecord& u : g_combatants) CopyUnitDefinition(&u, 0);
        // Two plain fighters in slots 0 and 4: every stat 0, condition 100, no weapon.
        for (int s : {0, 4}) PlainFighter(s);
        // The defender is luckier: no critical hits unless a test wants them.
        g_combatants[4].nBase[kStatLuck] = 1;
    }
    // The weapon table is global, so a record left reshaped would reach whichever test runs next.
    void TearDown() override { g_weaponTable[kBlankWeapon] = saved_; }

    // The lowest and highest damage over many seeds.
    static std::pair<int, int> Range(int seeds = 400) {
        // Starting from the opposite extremes lets the first damage value replace both.
        int lo = INT_MAX, hi = INT_MIN;
        // A cast spends SP, so the starting amount is kept and given back for each seed. With SP
        // 10 and a cost of 10, the second blow would otherwise already fall back to a physical
        // strike.
        const int sp = A().nSp;
        for (int seed = 1; seed <= seeds; ++seed) {
            std::srand(static_cast<unsigned>(seed));
            A().nSp = sp;
            // Cleared before each blow so that a critical hit from one seed does not carry into
            // the next.
            g_nCritical = 0;
            int d = CalcDamage(0, 4);
            lo = std::min(lo, d);
            hi = std::max(hi, d);
        }
        return {lo, hi};
    }

    WeaponRecord saved_;
};

// ---- damage ranges ------------------------------------------------------------------------------

struct DamageCase {
    const char* name;
    // A plain function pointer. The unary plus in the table turns each lambda into one, which
    // works only while the lambdas capture nothing; they reach the fighters through A(), D() and
    // the globals.
    void (*arrange)();
    int lo, hi;
};

// The expected ends fit a random factor from 0.90 to 1.09 with the fraction cut off. A base of 20
// gives 18 and 21.8, so 18 to 21; a base of 30 gives 27 and 32.7, so 27 to 32. When a case
// changes, work out its base first and then these two ends.
const DamageCase kDamageCases[] = {
    {"physical power 40 against vitality 25",
     +[] {
         // Base and bonus add up: 40 less 25 is 15, which gives 13.5 and 16.35, cut to 13 and 16.
         A().nBase[kStatPower] = 30;
         A().nBonus[kStatPower] = 10;
         D().nBase[kStatVitality] = 20;
         D().nBonus[kStatVitality] = 5;
     },
     13, 16},
    {"buffs count on both sides",
     +[] {
         // The same 40 against 25 as the case before, with buffs in place of bonuses, so the range
         // must not move.
         A().nBase[kStatPower] = 30;
         g_battleStatus[0].p_enchant[kStatPower] = 10;
         D().nBase[kStatVitality] = 20;
         g_battleStatus[4].p_enchant[kStatVitality] = 5;
     },
     13, 16},
    {"magic costing 10 multiplies by 2 point 6",
     +[] {
         Weapon(1, kElementNone, 10);
         // SP equal to the cost is enough. Magic 30 less defence 10 is 20, times 2.6 is 52, which
         // gives 46.8 and 56.68, cut to 46 and 56.
         A().nSp = 10;
         A().nBase[kStatMagic] = 30;
         D().nBase[kStatMagicDefence] = 10;
     },
     46, 56},
    {"magic short of SP strikes physically without its element",
     +[] {
         Weapon(1, 0, 10);
         // One SP short. The range is that of power 20, so neither magic 30 nor the weakness of
         // minus 100, which would raise the damage, has counted.
         A().nSp = 9;
         A().nBase[kStatMagic] = 30;
         A().nBase[kStatPower] = 20;
         D().nElement[0] = -100;
     },
     18, 21},
    {"a sealed caster strikes physically",
     +[] {
         Weapon(1, kElementNone, 10);
         // SP is ample here, which leaves the seal as the only reason for the fall back to power
         // 20.
         A().nSp = 50;
         A().nAilment[kAilmentSeal] = 2;
         A().nBase[kStatMagic] = 30;
         A().nBase[kStatPower] = 20;
     },
     18, 21},
    {"a weakness of minus 50 takes half as much again",
     +[] {
         // Minus 50 makes the factor 1.5, so 20 becomes 30.
         Weapon(0, 0, 0);
         A().nBase[kStatPower] = 20;
         D().nElement[0] = -50;
     },
     27, 32},
    {"reason makes a weakness of minus 50 into minus 55",
     +[] {
         Weapon(0, 0, 0);
         A().nBase[kStatPower] = 20;
         D().nElement[0] = -50;
         // At minus 55 the base is 20 times 1.55, or 31, giving 27.9 and 33.79. Only the upper
         // end, 33 and not 32, tells this case from the one before.
         Skill(A(), kSkillReason, 1);
     },
     27, 33},
    {"element points add to the affinity",
     +[] {
         Weapon(0, 0, 0);
         A().nBase[kStatPower] = 20;
         // Minus 30 and minus 20 sum to minus 50, so the range equals that of the single weakness
         // of minus 50.
         D().nElement[0] = -30;
         g_battleStatus[4].zp[0] = -20;
     },
     27, 32},
    {"a full resistance leaves a scratch",
     +[] {
         Weapon(0, 0, 0);
         A().nBase[kStatPower] = 20;
         D().nElement[0] = 100;
     },
     0, 2},
    {"a wall of defence leaves a scratch",
     +[] {
         // Power 5 less 900 is far below zero, yet the result stays between 0 and 2 and does not
         // turn into healing.
         A().nBase[kStatPower] = 5;
         D().nBase[kStatVitality] = 900;
     },
     0, 2},
    {"a sacrifice doubles",
     +[] {
         // 20 doubled is 40, giving 36 and 43.6.
         A().nBase[kStatPower] = 20;
         g_nSacrifice = 1;
     },
     36, 43},
    {"condition 150 gives half as much again",
     +[] {
         A().nBase[kStatPower] = 20;
         A().nCondition = 150;
     },
     27, 32},
    {"harmony with three others standing adds 15 percent",
     +[] {
         // 20 with 15 percent added is 23, giving 20.7 and 25.07. The three companions must be
         // marked present as well as defined.
         A().nBase[kStatPower] = 20;
         Skill(A(), kSkillHarmony, 1);
         for (int s : {1, 2, 3}) {
             CopyUnitDefinition(&g_combatants[s], 32);
             g_combatants[s].nPresent = 1;
         }
     },
     20, 25},
    {"one blow takes the targets HP",
     +[] {
         // Power is next to nothing, and both ends equal the defender's 500 HP, so neither power
         // nor the random factor takes part.
         A().nBase[kStatPower] = 1;
         g_skillTriggered[kSkillOneBlow] = 1;
     },
     500, 500},
    {"one blow then condition 120",
     +[] {
         // Condition still multiplies after the skill has set the damage: 500 times 1.2 is 600.
         A().nCondition = 120;
         g_skillTriggered[kSkillOneBlow] = 1;
     },
     600, 600},
    {"one blow is capped",
     +[] {
         // HP far above the limit shows the cut at 99999.
         D().nHp = 200000;
         g_skillTriggered[kSkillOneBlow] = 1;
     },
     99999, 99999},
    {"pierce ignores defence and the random factor",
     +[] {
         A().nBase[kStatPower] = 20;
         D().nBase[kStatVitality] = 900;
         g_skillTriggered[kSkillPierce] = 1;
     },
     20, 20},
    {"power blow adds its level and iron wall three times its level",
     +[] {
         // Both skills change the base before the random factor: 20 plus 4 less 3 times 2 is 18,
         // giving 16.2 and 19.62.
         A().nBase[kStatPower] = 20;
         Skill(A(), kSkillPowerBlow, 4);
         Skill(D(), kSkillIronWall, 2);
         g_skillTriggered[kSkillPowerBlow] = 1;
         g_skillTriggered[kSkillIronWall] = 1;
     },
     16, 19},
    {"a slayer at level 6 gives half as much again",
     +[] {
         A().nBase[kStatPower] = 20;
         Skill(A(), 8, 6);
         g_skillTriggered[8] = 1;
     },
     27, 32},
    {"a sacrifice against null physical still deals 1",
     +[] {
         // Without the sacrifice doubling to 40 being visible at all, both ends are 1: the
         // nullified blow keeps a minimum.
         A().nBase[kStatPower] = 20;
         g_nSacrifice = 1;
         g_skillTriggered[kSkillNullPhysical] = 1;
     },
     1, 1},
    {"foresight nullifies",
     +[] {
         A().nBase[kStatPower] = 20;
         g_skillTriggered[kSkillForesight] = 1;
     },
     0, 0},
};

// Each table entry runs as a test of its own, with a fresh SetUp, so a case cannot inherit the
// fighters of the one before.
class DamageRangeTest : public CombatTest, public ::testing::WithParamInterface<DamageCase> {};

// The lowest and highest damage over 400 seeds: the random factor's ends and every modifier
// after it, for an attacker and a defender arranged by the case.
TEST_P(DamageRangeTest, StaysWithinItsRange) {
    // The arrangement must come before Range(), which reads the attacker's SP as the amount to
    // restore for each seed.
    GetParam().arrange();
    std::pair<int, int> range = Range();
    EXPECT_EQ(range.first, GetParam().lo);
    EXPECT_EQ(range.second, GetParam().hi);
}

INSTANTIATE_TEST_SUITE_P(Combat, DamageRangeTest, ::testing::ValuesIn(kDamageCases), harness::CaseName());

TEST_F(CombatTest, MagicPaysItsCostAndSaysSo) {
    Weapon(1, kElementNone, 10);
    A().nSp = 25;
    A().nBase[kStatMagic] = 30;
    CalcDamage(0, 4);
    EXPECT_EQ(A().nSp, 15);
    EXPECT_EQ(g_nWeaponMagicUsed, 1);
    // 9 is below the cost of 10: nothing is deducted, and the flag goes back to 0 although the
    // blow before had set it.
    A().nSp = 9;
    CalcDamage(0, 4);
    EXPECT_EQ(A().nSp, 9);
    EXPECT_EQ(g_nWeaponMagicUsed, 0);
}

TEST_F(CombatTest, WeaponMagicWorksWithEnoughSpForItsTargets) {
    // A second living foe in slot 5, so that a cost counted per foe differs from the cost counted
    // once.
    CopyUnitDefinition(&g_combatants[5], 100);
    g_combatants[5].nPresent = 1;
    g_battleStatus[5] = g_battleStatusTemplates[5];
    // One target: the cost once, or magic already paid this action.
    Weapon(1, 0, 6, 0);
    A().nSp = 6;
    EXPECT_EQ(CanCastWeaponMagic(0, 1), 1);
    A().nSp = 5;
    EXPECT_EQ(CanCastWeaponMagic(0, 1), 0);
    // Still at SP 5, which was just refused: magic already paid for in this action needs no second
    // payment.
    g_nWeaponMagicUsed = 1;
    EXPECT_EQ(CanCastWeaponMagic(0, 1), 1);
    g_nWeaponMagicUsed = -1;
    // All foes: the cost for each living foe (mode 1) or each flagged target (mode 2).
    Weapon(1, 0, 6, 3);
    // Two living foes at 6 SP each need 12, so 11 fails and 12 passes.
    A().nSp = 11;
    EXPECT_EQ(CanCastWeaponMagic(0, 1), 0);
    A().nSp = 12;
    EXPECT_EQ(CanCastWeaponMagic(0, 1), 1);
    EXPECT_EQ(g_nWeaponMagicReady, 1);
    // Mode 2 counts flags, and only slot 4 has one, so 6 SP is enough although two foes stand.
    g_targetFlags[4] = 1;
    A().nSp = 6;
    EXPECT_EQ(CanCastWeaponMagic(0, 2), 1);
    // Sealed, or a physical weapon: never.
    A().nAilment[kAilmentSeal] = 1;
    EXPECT_EQ(CanCastWeaponMagic(0, 2), 0);
    EXPECT_EQ(g_nWeaponMagicReady, 0);
    // The seal is lifted first, so that the refusal below comes from the physical weapon.
    A().nAilment[kAilmentSeal] = 0;
    Weapon(0, 0, 0);
    EXPECT_EQ(CanCastWeaponMagic(0, 1), 0);
    // An actor of -1 stands for no slot and has to be answered with 0.
    EXPECT_EQ(CanCastWeaponMagic(-1, 1), 0);
}

TEST_F(CombatTest, AThunderBlowOnAFrozenTargetIsNotTripledWhileNoSpecialIsOn) {
    Weapon(0, 4, 0);
    A().nBase[kStatPower] = 20;
    // 18 to 21 is the plain spread of power 20; a tripled blow would start at 54.
    std::pair<int, int> range = Range();
    EXPECT_EQ(range.first, 18);
    EXPECT_EQ(range.second, 21);
}

TEST_F(CombatTest, HitChanceClampsAndAStunnedTargetIsAlwaysHit) {
    struct Case {
        int hit, evasion, turns, stunned, chance;
    };
    // Hit less evasion, less one for each full ten turns: 50 - 10 - 2 is 38 at 25 turns, while 9
    // turns cost nothing. The result is held within 1 and 99, and only a stunned target gives 100.
    const Case cases[] = {
        {50, 10, 0, 0, 40}, {50, 10, 25, 0, 38}, {0, 100, 0, 0, 1}, {200, 0, 0, 0, 99},
        {0, 100, 0, 1, 100}, {60, 10, 9, 0, 50},
    };
    for (const Case& c : cases) {
        g_battleStatus[4].T = c.turns;
        g_battleStatus[4].nStunned = c.stunned;
        // Hit is split over two arguments to show that the parts are summed before evasion is
        // taken off.
        EXPECT_EQ(CalcHitChance(c.hit / 2, c.hit - c.hit / 2, 0, c.evasion, 0, 0, 4), c.chance)
            << c.hit << " against " << c.evasion;
    }
    // The buffs count: the evade stance's 回避 is part of the target's total.
    A().nBase[kStatHit] = 50;
    D().nBase[kStatEvasion] = 10;
    g_battleStatus[4].p_enchant[kStatEvasion] = 20;
    g_battleStatus[4].T = 0;
    g_battleStatus[4].nStunned = 0;
    // 50 less the sum of 10 and 20.
    EXPECT_EQ(GetHitChance(0, 4), 20);
}

TEST_F(CombatTest, TheHitRollHitsOnAChanceAtLeastTheRoll) {
    int hits = 0;
    A().nBase[kStatHit] = 99;  // chance 99: every roll 0..99 hits
    for (unsigned seed = 1; seed <= 300; ++seed) {
        std::srand(seed);
        hits += RollHit(0, 4);
    }
    EXPECT_EQ(hits, 300);
    A().nBase[kStatHit] = 0;  // chance 1: rolls 0 and 1 hit
    for (unsigned seed = 1; seed <= 300; ++seed) {
        std::srand(seed);
        // The same seed is set twice: once to look at the roll, once for RollHit to draw it
        // itself. This holds only while the roll is the first number RollHit draws.
        int r = std::rand() % 100;
        std::srand(seed);
        EXPECT_EQ(RollHit(0, 4), r <= 1 ? 1 : 0);
        EXPECT_EQ(g_nMissed, r <= 1 ? 0 : 1);
    }
}

TEST_F(CombatTest, WithEqualSkillAndLuckOneBlowInAHundredIsCritical) {
    // Undoes the luck of 1 from SetUp, which is there to keep critical hits away.
    D().nBase[kStatLuck] = 0;
    A().nBase[kStatPower] = 20;
    int critical = 0;
    const int blows = 20000;
    // One fixed seed makes the count repeatable. The tolerance accepts 140 to 260 critical hits in
    // 20000 blows, about four standard deviations to either side of 200.
    std::srand(3);
    for (int i = 0; i < blows; ++i) {
        g_nCritical = 0;
        CalcDamage(0, 4);
        critical += g_nCritical;
    }
    EXPECT_NEAR(static_cast<double>(critical) / blows, 0.01, 0.003);
    // Far more skill and luck: always critical, x 1.25.
    A().nBase[kStatTechnique] = 60;
    A().nBase[kStatLuck] = 80;
    // 20 times 1.25 is 25, giving 22.5 and 27.25.
    std::pair<int, int> range = Range();
    EXPECT_EQ(range.first, 22);
    EXPECT_EQ(range.second, 27);
}

TEST_F(CombatTest, ResolvingABlowSetsTheHpChangeAndItsDigitStyle) {
    g_nActor = 0;
    g_nTarget = 4;
    A().nBase[kStatPower] = 30;
    // 200 is clamped to a chance of 99, which every roll from 0 to 99 meets, so no seed is needed
    // for a sure hit.
    A().nBase[kStatHit] = 200;
    ResolveAttack();
    EXPECT_EQ(g_nBattlePhase, kPhaseShake);
    EXPECT_EQ(g_nHitResult, 1);
    // 27 is the low end for power 30. Only the lower bound is checked, since a critical hit would
    // raise the amount.
    EXPECT_GE(g_nPendingHpChange, 27);
    EXPECT_EQ(g_nHpBefore, 500);
    EXPECT_EQ(g_nNumberStyle, g_nCritical ? kNumberCritical : kNumberDamage);
    // A revival resolves without a roll: 復活 to full HP, 再生 to 1.
    g_skillTriggered[kSkillRevive] = 1;
    ResolveAttack();
    EXPECT_EQ(g_nBattlePhase, kPhaseHpChange);
    EXPECT_EQ(g_nHpBefore, 0);
    EXPECT_EQ(g_nPendingHpChange, 500);
    EXPECT_EQ(g_nNumberStyle, kNumberHeal);
    // The first revival is switched off so that the second one alone decides the amount.
    g_skillTriggered[kSkillRevive] = 0;
    g_skillTriggered[kSkillRegenerate] = 1;
    ResolveAttack();
    EXPECT_EQ(g_nPendingHpChange, 1);
}

TEST_F(CombatTest, RollOverPercentGetsThroughOnlyAboveTheResistance) {
    for (unsigned seed = 1; seed <= 200; ++seed) {
        std::srand(seed);
        int r = std::rand() % 100;
        std::srand(seed);
        // The comparison is strict: against 40, a roll of 40 fails and 41 gets through.
        EXPECT_EQ(RollOverPercent(40), 40 < r ? 1 : 0);
    }
    std::srand(9);
    // Rolls end at 99, so none can exceed 100.
    for (int i = 0; i < 200; ++i) EXPECT_EQ(RollOverPercent(100), 0) << "100 percent is immunity";
}

// ---- recovery items ---------------------------------------------------------------------------

class RecoveryTest : public ::testing::Test {
protected:
    void SetUp() override {
        CopyUnitDefinition(&unit_, 32);
        // Maxima chosen to suit the bars in Use(): 120 HP on a length of 60 and 52 SP on a length
        // of 52.
        unit_.nBase[kStatHp] = 120;
        unit_.nBase[kStatSp] = 52;
        // A zeroed item restores and cures nothing, so each test fills in just the fields it is
        // about.
        std::memset(&item_, 0, sizeof item_);
    }

    // Runs the item frame by frame until it reports no change; returns the frames.
    int Use() {
        // The starting HP and SP are kept apart from the unit, whose own values change while the
        // item runs; each call gets the same two.
        int hp0 = unit_.nHp, sp0 = unit_.nSp, frames = 0;
        RecoveryProgress progress{ScaleGauge(GetMaxHp(&unit_), unit_.nHp, 60),
                                  ScaleGauge(GetMaxSp(&unit_), unit_.nSp, 52)};
        while (UseRecoveryItem(&unit_, &item_, hp0, sp0, &progress) && frames < 1000) ++frames;
        return frames;
    }

    UnitRecord unit_;
    ItemRecord item_;
};

TEST_F(RecoveryTest, HpGrowsAlongItsBarByTheItemsAmountUpToTheMaximum) {
    unit_.nHp = 20;
    item_.nHp = 30;
    EXPECT_GT(Use(), 1) << "the HP follows the bar over several frames";
    EXPECT_EQ(unit_.nHp, 50);
    unit_.nHp = 110;
    Use();
    // 110 plus 30 would be 140; the maximum of 120 cuts it.
    EXPECT_EQ(unit_.nHp, 120);
    item_.nHp = 0;
    item_.nSp = 20;
    unit_.nSp = 10;
    Use();
    EXPECT_EQ(unit_.nSp, 30);
}

TEST_F(RecoveryTest, AKnockedOutMemberNeedsTheCureOfDeathFirst) {
    unit_.nHp = 0;
    unit_.nAilment[kAilmentDeath] = 1;
    item_.nHp = 50;
    // No frame reports a change: HP alone does nothing for a fallen member.
    EXPECT_EQ(Use(), 0);
    EXPECT_EQ(unit_.nHp, 0);
    // With the cure in the same item, its 1 HP now counts. Poison goes too, though its value is 3:
    // one use clears the ailment whatever its number.
    item_.nHp = 1;
    item_.nCures[kAilmentDeath] = 1;
    item_.nCures[kAilmentPoison] = 1;
    unit_.nAilment[kAilmentPoison] = 3;
    Use();
    EXPECT_EQ(unit_.nAilment[kAilmentDeath], 0);
    EXPECT_EQ(unit_.nAilment[kAilmentPoison], 0);
    EXPECT_EQ(unit_.nHp, 1);
}

}  // namespace
