// Skills in battle: the trigger roll and its limited uses, the order and conditions of the
// rolls before a blow, the banner, ailment thresholds and resistances, the turn-start damage,
// stagger and stun, revival and counter-attacks.
#include "tests/battle/battle_fixture.h"

#include <string>

#include "battle/combat.h"
#include "battle/skill_triggers.h"
#include "data/inventory.h"

namespace {

// Checks the skill rules at two levels. Most tests put two plain fighters in kA and kD, set stats,
// packed skill levels and flags directly, call one battle function and read the globals it leaves:
// g_skillTriggered, the banner, the phase, the roles and the use counters. Chance is controlled
// either by stats so high that a roll cannot fail or by seeding rand() for a chosen draw. The last
// group runs whole battles frame by frame, to show that the phases join these rules in the right
// order.
const int kBlankWeapon = 100;  // an unused weapon record, shaped by each test
const int kA = 0;              // the attacker's slot
const int kD = 4;              // the defender's slot

UnitRecord& A() { return g_combatants[kA]; }
UnitRecord& D() { return g_combatants[kD]; }
BattleStatusRecord& As() { return g_battleStatus[kA]; }
BattleStatusRecord& Ds() { return g_battleStatus[kD]; }

// Levels are packed inside nSkillLevels, so they are written through SetPackedValue and not by
// plain indexing.
void Skill(UnitRecord& u, int skill, int level) { SetPackedValue(u.nSkillLevels, skill, level); }

// A seed whose first rand() % 100 is r.
unsigned SeedWithRoll(int r) {
    // r has to lie in 0 to 99, or the search never ends. The search uses up the draw it tests,
    // which is why NextRoll seeds again with the result: that rewinds the generator so that r
    // comes next.
    for (unsigned seed = 1;; ++seed) {
        std::srand(seed);
        if (std::rand() % 100 == r) return seed;
    }
}
// The next draw made to be r.
void NextRoll(int r) { std::srand(SeedWithRoll(r)); }

class SkillTriggerTest : public BattleTest {
protected:
    // Tests that loop over cases call this again to start each case afresh. saved_ is then taken
    // anew, so such a loop must not have shaped the blank weapon before, or the shaped record
    // would be the one restored.
    void SetUp() override {
        BattleTest::SetUp();
        saved_ = g_weaponTable[kBlankWeapon];
        // Two plain fighters.
        for (int s : {kA, kD}) PlainFighter(s);
        g_nActor = kA;
        g_nTarget = kD;
        g_nBattleKind = 0;
    }
    // The weapon table is global, so a shaped record would otherwise reach later tests.
    void TearDown() override { g_weaponTable[kBlankWeapon] = saved_; }

    // A weapon for slot s: means 0 physical, 1 magic.
    static WeaponRecord& Weapon(int s, int means, int spCost = 0, int reach = 0) {
        // There is only one blank record: a second call reshapes the weapon for whoever already
        // holds it. Stagger and stun are cleared so that nothing stays from an earlier shape, and
        // the reference returned lets a test set them afterwards.
        WeaponRecord& w = g_weaponTable[kBlankWeapon];
        w.nAttackMeans = means;
        w.nSpCost = spCost;
        w.nReach = reach;
        w.nStagger = 0;
        w.nStun = 0;
        g_combatants[s].nWeapon = kBlankWeapon;
        return w;
    }
    // Every roll of slot s against a plain opponent triggers (a chance far above 100).
    static void Sure(int s) { g_combatants[s].nBase[kStatTechnique] = g_combatants[s].nBase[kStatKnowledge] = 400; }

    WeaponRecord saved_;
};

// ---- the trigger roll -------------------------------------------------------------------------

struct TriggerCase {
    // Becomes part of the test's name, so it has to be unique in its table and use only letters,
    // digits and underscores.
    const char* name;
    int skill;
    int ownTech, oppTech, ownKnow, oppKnow, ownLevel, oppLevel;
    // The percentage before it meets the roll; it may exceed 100 or be negative. The rows fit (own
    // stats - opposing stats + 2 * own level - opposing level + base) / 2. The first gives (40 -
    // 30 + 6 - 0 + 150) / 2 = 83, the third (10 - 60 + 2 - 5 + 150) / 2 = 48, with the half
    // dropped.
    int chance;
};

// 強打 rolls with 技, 暴魔 with 知識, 毒撃 with both, 素質 with neither; the base chances are
// 150, 150, 150 and 0.
const TriggerCase kTriggerCases[] = {
    {"power_blow_level_3_tech_40_against_30", kSkillPowerBlow, 40, 30, 0, 0, 3, 0, 83},
    {"power_blow_knowledge_does_not_count", kSkillPowerBlow, 40, 30, 90, 0, 3, 0, 83},
    {"power_blow_against_a_higher_level", kSkillPowerBlow, 10, 60, 0, 0, 1, 5, 48},
    {"magic_burst_reads_knowledge", kSkillMagicBurst, 90, 0, 20, 40, 2, 1, 66},
    {"poison_adds_both_stats", kSkillPoison, 10, 20, 30, 40, 1, 0, 66},
    {"an_odd_sum_rounds_towards_zero", kSkillPoison, 11, 20, 30, 40, 1, 0, 66},
    {"a_negative_chance_never_triggers", kSkillPowerBlow, 0, 400, 0, 0, 1, 9, -128},
    {"aptitude_reads_no_stat", kSkillAptitude, 300, 0, 300, 0, 10, 2, 9},
};

class TriggerChance : public SkillTriggerTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(TriggerChance, TriggersExactlyWhenTheChanceIsAboveTheRoll) {
    const TriggerCase& c = GetParam();
    // The rolls sit on both sides of the chances in the table: 8 and 9 around 9, 47 and 48 around
    // 48, 65 and 66 around 66, 82 and 83 around 83. A roll equal to the chance fails, so a chance
    // of 83 triggers on exactly the 83 rolls from 0 to 82.
    for (int r : {0, 8, 9, 47, 48, 65, 66, 82, 83, 99}) {
        NextRoll(r);
        EXPECT_EQ(RollSkillTrigger(c.ownTech, c.oppTech, c.ownKnow, c.oppKnow, c.ownLevel, c.oppLevel, c.skill, kA),
                  c.chance > r ? 1 : 0)
            << "roll " << r;
    }
}

INSTANTIATE_TEST_SUITE_P(Skills, TriggerChance, ::testing::ValuesIn(kTriggerCases),
                         [](const ::testing::TestParamInfo<TriggerCase>& i) { return std::string(i.param.name); });

TEST_F(SkillTriggerTest, ALimitedSkillTriggersAtMostItsLevelTimesPerBattleAndThenDrawsNothing) {
    Sure(kA);
    Skill(A(), kSkillOneBlow, 2);
    int triggers = 0;
    // The arguments are the roller, its opponent, the skill and the slot whose counter records the
    // use. All five rolls would succeed by chance, so only the level of 2 can stop the last three.
    for (int i = 0; i < 5; ++i) triggers += RollSkillOf(kA, kD, kSkillOneBlow, kA);
    EXPECT_EQ(triggers, 2);
    EXPECT_EQ(As().nSkillCounters[kSkillOneBlow], 2);
    // Used up: no draw is made.
    std::srand(7);
    // Remembers the first number after seed 7. If the refused roll drew anything, the next rand()
    // would be the second number and the comparison would fail.
    const int expected = std::rand();
    std::srand(7);
    EXPECT_EQ(RollSkillOf(kA, kD, kSkillOneBlow, kA), 0);
    EXPECT_EQ(std::rand(), expected);
    // The count lives in the counter slot given, not in the roller's.
    EXPECT_EQ(RollSkillOf(kA, kD, kSkillOneBlow, kD), 1);
    EXPECT_EQ(Ds().nSkillCounters[kSkillOneBlow], 1);
}

TEST_F(SkillTriggerTest, AnUnlimitedSkillCountsNothing) {
    Sure(kA);
    Skill(A(), kSkillPowerBlow, 1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(RollSkillOf(kA, kD, kSkillPowerBlow, kA), 1);
    EXPECT_EQ(As().nSkillCounters[kSkillPowerBlow], 0);
}

// ---- the rolls before a blow ------------------------------------------------------------------

TEST_F(SkillTriggerTest, AFirstStrikeOfTheTargetStopsEveryOtherRoll) {
    Sure(kD);
    Skill(A(), kSkillPowerBlow, 3);
    Skill(D(), kSkillFirstStrike, 1);
    Skill(D(), kSkillBreakfall, 1);
    RollAttackSkills();
    EXPECT_EQ(g_skillTriggered[kSkillFirstStrike], 1);
    // State 2 means a first strike or revival is waiting behind its banner, and 1 that the first
    // strike has been made and the actor's own blow is due.
    EXPECT_EQ(g_nCounterState, 2);
    EXPECT_EQ(g_nBannerSkill, kSkillFirstStrike);
    EXPECT_EQ(g_nBattlePhase, kPhaseSkillBanner);
    EXPECT_EQ(g_skillTriggered[kSkillPowerBlow], 0);
    EXPECT_EQ(g_skillTriggered[kSkillBreakfall], 0);
    EXPECT_EQ(Ds().nSkillCounters[kSkillFirstStrike], 1);
    // After the first strike (state 1) the same target cannot strike first again.
    g_skillTriggered[kSkillFirstStrike] = 0;
    g_nCounterState = 1;
    Sure(kA);
    // Left at 400 it would cancel the attacker's 400, and 強打 would have only (0 + 6 + 150) / 2 =
    // 78. At 0 the chance is 278 and the check below cannot fail by luck.
    D().nBase[kStatTechnique] = 0;
    RollAttackSkills();
    EXPECT_EQ(g_skillTriggered[kSkillFirstStrike], 0);
    EXPECT_EQ(Ds().nSkillCounters[kSkillFirstStrike], 1);
    EXPECT_EQ(g_skillTriggered[kSkillPowerBlow], 1);
    EXPECT_EQ(g_nBannerSkill, 0);
}

// Reach 2 with the magic ready makes the attack hit every foe. The target's first strike would be
// certain if it were rolled, so the empty flags show that rolling is skipped altogether; the phase
// still moves on to the banner.
TEST_F(SkillTriggerTest, MagicOverEveryFoeRollsNoSkill) {
    Sure(kD);
    Weapon(kA, 1, 5, 2);
    A().nSp = 100;
    Skill(A(), kSkillMagicBurst, 2);
    Skill(D(), kSkillFirstStrike, 1);
    g_nWeaponMagicReady = 1;
    RollAttackSkills();
    for (int s = 0; s < kSkillCount; ++s) EXPECT_EQ(g_skillTriggered[s], 0) << "skill " << s;
    EXPECT_EQ(g_nBattlePhase, kPhaseSkillBanner);
}

struct ClearCase {
    const char* name;
    int skill;
    bool defence;         // rolled by the target
    int means;            // the attacker's weapon: -1 none, 0 physical, 1 magic
    int sp;               // the attacker's SP (the magic costs 5)
    int sealed;           // the attacker is sealed
    int race;             // the target's race
    // Whether the trigger flag is still set once RollAttackSkills has checked the skill against
    // the attack. Each row makes the roll itself certain, so a cleared flag comes from that check.
    bool stays;
    int extraAttacks;
};

// For most skills a magic weapon counts as magic only while the wielder can cast: SP of at least
// the cost of 5 and no seal. With 4 SP 暴魔 is cleared, and a sealed caster's blow is treated as
// physical, so the one-blow skill stays. The two null skills for physical and magic look at the
// weapon's kind alone: without SP a magic weapon still clears the physical one and keeps the magic
// one.
const ClearCase kClearCases[] = {
    {"power_blow_with_a_sword", kSkillPowerBlow, false, 0, 0, 0, 0, true, 0},
    {"one_blow_with_a_magic_weapon", kSkillOneBlow, false, 1, 50, 0, 0, false, 0},
    {"one_blow_with_a_magic_weapon_while_sealed", kSkillOneBlow, false, 1, 50, 1, 0, true, 0},
    {"twin_fang_gives_one_more_attack", kSkillTwinFang, false, 0, 0, 0, 0, true, 1},
    {"trident_gives_two_more_attacks", kSkillTrident, false, -1, 0, 0, 0, true, 2},
    {"twin_fang_cleared_gives_no_attack", kSkillTwinFang, false, 1, 50, 0, 0, false, 0},
    {"magic_burst_with_working_magic", kSkillMagicBurst, false, 1, 50, 0, 0, true, 0},
    {"magic_burst_without_sp", kSkillMagicBurst, false, 1, 4, 0, 0, false, 0},
    {"chain_magic_gives_one_more_attack", kSkillChainMagic, false, 1, 50, 0, 0, true, 1},
    {"chain_magic_with_a_sword", kSkillChainMagic, false, 0, 0, 0, 0, false, 0},
    {"fae_slayer_on_the_fae", kSkillFirstSlayer + 1, false, 0, 0, 0, 1, true, 0},
    {"fae_slayer_on_a_human", kSkillFirstSlayer + 1, false, 0, 0, 0, 0, false, 0},
    {"breakfall_against_a_sword", kSkillBreakfall, true, 0, 0, 0, 0, true, 0},
    {"breakfall_against_magic", kSkillBreakfall, true, 1, 50, 0, 0, false, 0},
    {"iron_wall_against_magic_without_sp", kSkillIronWall, true, 1, 0, 0, 0, true, 0},
    {"barrier_against_magic", kSkillBarrier, true, 1, 50, 0, 0, true, 0},
    {"barrier_against_a_sealed_caster", kSkillBarrier, true, 1, 50, 1, 0, false, 0},
    {"null_physical_against_bare_hands", kSkillNullPhysical, true, -1, 0, 0, 0, true, 0},
    {"null_physical_against_a_magic_weapon", kSkillNullPhysical, true, 1, 0, 0, 0, false, 0},
    {"null_magic_against_a_magic_weapon_without_sp", kSkillNullMagic, true, 1, 0, 0, 0, true, 0},
    {"null_magic_against_a_sword", kSkillNullMagic, true, 0, 0, 0, 0, false, 0},
    {"null_spirit_without_a_status_skill", kSkillNullSpirit, true, 0, 0, 0, 0, false, 0},
    {"foresight_always_stands", kSkillForesight, true, 1, 50, 0, 0, true, 0},
};

class ClearAfterTrigger : public SkillTriggerTest, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(ClearAfterTrigger, KeepsOrClearsTheSkillAndAClearedUseComesBack) {
    const ClearCase& c = GetParam();
    // With -1 the weapon PlainFighter left in place is kept, which stands for bare hands in these
    // rows.
    if (c.means >= 0) Weapon(kA, c.means, 5);
    A().nSp = c.sp;
    A().nAilment[kAilmentSeal] = c.sealed;
    D().nRace = c.race;
    const int roller = c.defence ? kD : kA;
    Sure(roller);
    Skill(g_combatants[roller], c.skill, 1);
    RollAttackSkills();
    EXPECT_EQ(g_skillTriggered[c.skill], c.stays ? 1 : 0);
    EXPECT_EQ(g_nExtraAttacks, c.extraAttacks);
    // A limited skill that is cleared gets its use back, so its counter is 0 again and not 1. An
    // unlimited one stays at 0 in either case.
    const bool limited = g_skillTable[c.skill].nUseKind == kSkillUseLimited;
    EXPECT_EQ(g_battleStatus[roller].nSkillCounters[c.skill], limited && c.stays ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Skills, ClearAfterTrigger, ::testing::ValuesIn(kClearCases),
                         [](const ::testing::TestParamInfo<ClearCase>& i) { return std::string(i.param.name); });

TEST_F(SkillTriggerTest, NullSpiritStandsWhenAStatusSkillOfTheAttackerTriggered) {
    // 毒撃 rolls with 技 + 知識 (1000 against 600), 精無 with 知識 alone (600 against 0).
    A().nBase[kStatTechnique] = 1000;
    // Sure() on both would not do: 800 against 800 leaves 毒撃 at (0 + 2 + 150) / 2 = 76. With these
    // stats it has (1000 - 600 + 2 + 150) / 2 = 276, and the defender's 600 is read against no
    // knowledge at all.
    D().nBase[kStatKnowledge] = 600;
    Skill(A(), kSkillPoison, 1);
    Skill(D(), kSkillNullSpirit, 1);
    RollAttackSkills();
    EXPECT_EQ(AnyStatusSkillTriggered(), 1);
    EXPECT_EQ(g_skillTriggered[kSkillNullSpirit], 1);
}

TEST_F(SkillTriggerTest, OneBlowDoesNotKillABossOrTheChaserButSpendsItsUse) {
    struct Case {
        int battleKind, chaser, attacker;
        bool stays;
    };
    // The last case turns the roles round: in a boss battle the enemy's own blow on a member keeps
    // the skill, so the protection covers the enemy side only. The use is counted in every case,
    // unlike that of a skill cleared because of the weapon.
    for (const Case& c : {Case{0, 0, kA, true}, Case{1, 0, kA, false}, Case{0, 1, kA, false}, Case{1, 0, kD, true}}) {
        SetUp();
        g_nBattleKind = c.battleKind;
        g_nChaserInBattle = c.chaser;
        const int d = c.attacker == kA ? kD : kA;
        g_nActor = c.attacker;
        g_nTarget = d;
        Sure(c.attacker);
        Skill(g_combatants[c.attacker], kSkillOneBlow, 1);
        RollAttackSkills();
        EXPECT_EQ(g_skillTriggered[kSkillOneBlow], c.stays ? 1 : 0) << c.battleKind << c.chaser << c.attacker;
        EXPECT_EQ(g_battleStatus[c.attacker].nSkillCounters[kSkillOneBlow], 1);
    }
    // A global that would make later tests fight the chaser.
    g_nChaserInBattle = 0;
}

// ---- the banner -------------------------------------------------------------------------------

TEST_F(SkillTriggerTest, TheBannerShowsEachTriggeredSkillForSixtyFramesThenTheSwingStarts) {
    g_skillTriggered[kSkillPowerBlow] = 1;
    g_skillTriggered[kSkillForesight] = 1;
    g_nBannerSkill = 0;
    g_nBattlePhase = kPhaseSkillBanner;
    g_nBattlePhaseFrame = 0;
    std::vector<std::string> shown;
    int frames = 0;
    while (g_nBattlePhase == kPhaseSkillBanner && frames < 500) {
        UpdateSkillBanner();
        // Records a text only when it changes, so each banner appears once however many frames it
        // lasts. The text is left in place at the end, so the closing call adds no empty entry.
        if (shown.empty() || shown.back() != g_szBannerText) shown.push_back(g_szBannerText);
        frames += 1;
    }
    EXPECT_EQ(shown, (std::vector<std::string>{g_skillTable[kSkillPowerBlow].szName, g_skillTable[kSkillForesight].szName}));
    // Two banners of 60 frames, and one more call that finds no further skill and starts the
    // swing.
    EXPECT_EQ(frames, 121);
    EXPECT_EQ(g_nBattlePhase, kPhaseSwing);
    EXPECT_EQ(g_nBannerSkill, 0);
    EXPECT_STREQ(g_szBannerText, g_skillTable[kSkillForesight].szName);
    EXPECT_EQ(A().nSequence, 1);
    EXPECT_EQ(A().nPlaying[1], 1);
}

TEST_F(SkillTriggerTest, DecideHeldEarlyCutsABannerToItsLastTwoFrames) {
    g_skillTriggered[kSkillPowerBlow] = 1;
    g_nBannerSkill = 0;
    g_nBattlePhase = kPhaseSkillBanner;
    // Held from the first call, so the banner never runs its normal length; one banner left alone
    // would take 60 calls and the closing one.
    g_nZHeld = 1;
    int frames = 0;
    while (g_nBattlePhase == kPhaseSkillBanner && frames < 500) {
        UpdateSkillBanner();
        frames += 1;
    }
    g_nZHeld = 0;
    // Frames 58 and 59 after the first, then the banner ends in the frame after.
    EXPECT_EQ(frames, 4);
}

TEST_F(SkillTriggerTest, DecideHeldEarlyPutsTheBannerAtRestForItsLastFrames) {
    g_skillTriggered[kSkillPowerBlow] = 1;
    g_nBannerSkill = 0;
    g_nBattlePhase = kPhaseSkillBanner;
    // Whole frames are run here, not just UpdateSkillBanner, because the distance is what is being
    // watched. The two ASSERTs make sure the banner is still on its way in; otherwise the jump to
    // rest would prove nothing.
    Frame();
    Frame();
    const int flying = g_nBannerDistance;
    ASSERT_GT(flying, 0);
    ASSERT_LT(flying, kBannerRestDistance);
    g_nZHeld = 1;
    Frame();
    g_nZHeld = 0;
    EXPECT_EQ(g_nBattlePhaseFrame, kBannerSkipFrame);
    EXPECT_EQ(g_nBannerDistance, kBannerRestDistance) << "no flying in once cut short";
    EXPECT_TRUE(RunUntil([] { return g_nBattlePhase != kPhaseSkillBanner; }, 3));
}

TEST_F(SkillTriggerTest, ABannerRunsItsCourseInFromTheSideAndSettles) {
    g_skillTriggered[kSkillPowerBlow] = 1;
    g_nBannerSkill = 0;
    g_nBattlePhase = kPhaseSkillBanner;
    int widest = 0;
    // Forty frames are fewer than the sixty a banner lives, so it is still up when its resting
    // place is read. The widest distance is tracked apart, as the final value would not show how
    // far it came in on the way.
    for (int f = 1; f <= 40; ++f) {
        Frame();
        if (g_nBannerDistance > widest) widest = g_nBannerDistance;
    }
    EXPECT_EQ(widest, 136);
    EXPECT_EQ(g_nBannerDistance, kBannerRestDistance);
}

struct BannerSideCase {
    const char* name;
    int actor, target, skill;
    bool partySide;  // 348 - d on the right, else d - 43 on the left
};

// The party stands on the right, the enemies on the left.
const BannerSideCase kBannerSideCases[] = {
    {"party_attack_skill", kA, kD, kSkillPowerBlow, true},
    {"party_attacked_enemy_defends", kA, kD, kSkillForesight, false},
    {"enemy_attack_skill", kD, kA, kSkillPowerBlow, false},
    {"enemy_attacks_party_defends", kD, kA, kSkillForesight, true},
    {"party_counter_attack", kA, kD, kSkillCounter, true},
    {"enemy_felled_by_poison_rises", -1, kD, kSkillRegenerate, false},
    {"member_felled_by_poison_rises", -1, kA, kSkillRevive, true},
    {"enemy_struck_down_rises", kA, kD, kSkillRevive, false},
};

// An attack skill belongs to the actor and a defence skill to the target. A counter also goes by
// the actor, because the roles have been swapped by then. A revival goes by the target, the one
// who fell, and has to work with an actor of -1. At distance 100 the party's side gives 348 - 100
// = 248 and the enemies' 100 - 43 = 57.
TEST_F(SkillTriggerTest, EachBannerComesInOnTheSideOfTheUnitThatShowsIt) {
    for (const BannerSideCase& c : kBannerSideCases) {
        g_nActor = c.actor;
        g_nTarget = c.target;
        EXPECT_EQ(SkillBannerX(c.skill, 100), c.partySide ? 248 : 57) << c.name;
    }
}

TEST_F(SkillTriggerTest, AfterAFirstStrikeBannerTheTargetSwingsFirst) {
    g_skillTriggered[kSkillFirstStrike] = 1;
    g_nCounterState = 2;
    g_nBannerSkill = kSkillFirstStrike;
    g_nBattlePhase = kPhaseSkillBanner;
    // State 2 with this banner swaps actor and target when the banner ends, so the swing that
    // follows is the target's.
    for (int i = 0; i < 100 && g_nBattlePhase == kPhaseSkillBanner; ++i) UpdateSkillBanner();
    EXPECT_EQ(g_nBattlePhase, kPhaseSwing);
    EXPECT_EQ(g_nActor, kD);
    EXPECT_EQ(g_nTarget, kA);
}

TEST_F(SkillTriggerTest, ARevivalBannerGlowsOverTheFallenUnitThenResolvesWithoutSwapping) {
    g_skillTriggered[kSkillRegenerate] = 1;
    g_nCounterState = 2;
    g_nBannerSkill = kSkillRegenerate;
    g_nBattlePhase = kPhaseSkillBanner;
    // The same state 2 as for a first strike, but the banner's skill decides what follows: a
    // revival keeps the roles and goes through the effect phase, which then hands over to
    // kPhaseResolve.
    for (int i = 0; i < 100 && g_nBattlePhase == kPhaseSkillBanner; ++i) UpdateSkillBanner();
    EXPECT_EQ(g_nBattlePhase, kPhaseEffect);
    EXPECT_EQ(g_nEffectSlot, kD);
    EXPECT_EQ(g_nEffectReturnPhase, kPhaseResolve);
    EXPECT_EQ(g_nActor, kA);
}

TEST_F(SkillTriggerTest, APartyActorsWeaponSenseAwakensOncePerBattle) {
    A().nWeapon = 1;
    A().nWeaponLevel = 0;
    D().nLevel = 400;  // far above: the sense always awakens
    // At its maximum level the weapon could not gain one, and the checks below would fail for the
    // wrong reason.
    ASSERT_LT(A().nWeaponLevel, g_weaponTable[1].nMaxLevel);
    g_nBattlePhase = kPhaseSkillBanner;
    UpdateSkillBanner();
    EXPECT_EQ(g_nIntuition, 1);
    EXPECT_EQ(A().nWeaponLevel, 1);
    EXPECT_EQ(As().H, 1);
    EXPECT_EQ(g_menuAnimations[kMenuIntuitionBurst].playing, 1);
    // A second action in the same battle: the chance is as high as before, so only the earlier
    // awakening can keep the level at 1.
    g_nBattlePhase = kPhaseSkillBanner;
    UpdateSkillBanner();
    EXPECT_EQ(g_nIntuition, 0);
    EXPECT_EQ(A().nWeaponLevel, 1);
}

// ---- ailments ---------------------------------------------------------------------------------

struct ThresholdCase {
    // firstHit is threshold - level + 1, but at least 1. 毒撃 at level 1 needs a count above 5 - 1 =
    // 4, so the fifth hit; at level 4 the second; at levels 5 and 9 nothing is left to pass and
    // the first hit is enough.
    int skill, level, firstHit;
};
// 毒撃 5, 痺撃 8, 石眼 9, 凍撃 4, 封魔 6, 魅眼 9: the hit that passes threshold - level.
const ThresholdCase kThresholds[] = {
    {kSkillPoison, 1, 5}, {kSkillPoison, 4, 2}, {kSkillPoison, 5, 1}, {kSkillPoison, 9, 1},
    {kSkillNumb, 1, 8},   {kSkillStoneEye, 3, 7}, {kSkillFrost, 2, 3}, {kSkillSeal, 1, 6},
    {kSkillCharmEye, 8, 2},
};

TEST_F(SkillTriggerTest, AnAilmentTakesHoldOnTheHitThatPassesThresholdLessTheAttackersLevel) {
    for (const ThresholdCase& c : kThresholds) {
        SetUp();
        // Status skills and ailments are listed in the same order, so the distance from the first
        // status skill is the ailment's index. The hits are counted on the target, under the
        // skill's number, and go back to 0 when the ailment takes hold.
        const int k = c.skill - kSkillFirstStatus;
        Skill(A(), c.skill, c.level);
        D().nResistance[k] = 0;
        g_skillTriggered[c.skill] = 1;
        for (int hit = 1; hit <= c.firstHit; ++hit) {
            NextRoll(50);  // gets through a resistance of 0
            InflictAilments(kA, kD);
            if (hit < c.firstHit) {
                ASSERT_EQ(D().nAilment[k], 0) << "skill " << c.skill << " level " << c.level << " hit " << hit;
                ASSERT_EQ(Ds().nSkillCounters[c.skill], hit);
            }
        }
        EXPECT_EQ(D().nAilment[k], g_statusTable[k].nTurns) << "skill " << c.skill << " level " << c.level;
        EXPECT_EQ(Ds().nSkillCounters[c.skill], 0);
    }
}

TEST_F(SkillTriggerTest, TheResistanceIsAPercentThatTheRollMustBeat) {
    struct Case {
        int resistance, roll;
        bool takes;
    };
    // The roll has to be strictly greater. Resistance 0 therefore still stops a roll of 0, while
    // 99 stops every roll, since 99 is the highest; only a negative resistance lets a 0 through.
    // Level 9 passes the hit threshold at once, so the resistance alone decides.
    const Case cases[] = {{0, 0, false}, {0, 1, true}, {0, 99, true}, {99, 98, false},
                          {99, 99, false}, {50, 51, true}, {100, 99, false}, {-20, 0, true}};
    for (const Case& c : cases) {
        SetUp();
        Skill(A(), kSkillPoison, 9);
        D().nResistance[kAilmentPoison] = c.resistance;
        g_skillTriggered[kSkillPoison] = 1;
        NextRoll(c.roll);
        InflictAilments(kA, kD);
        EXPECT_EQ(D().nAilment[kAilmentPoison] > 0, c.takes) << c.resistance << " against " << c.roll;
        // A failed roll keeps the count for the next hit.
        EXPECT_EQ(Ds().nSkillCounters[kSkillPoison], c.takes ? 0 : 1);
    }
}

TEST_F(SkillTriggerTest, AnAilingUnitKeepsCountingButIsNotAfflictedAgain) {
    Skill(A(), kSkillPoison, 5);
    // Two turns are left. A fresh poisoning would set 7, so the value staying at 2 shows that a
    // hit does not renew the ailment.
    D().nAilment[kAilmentPoison] = 2;
    g_skillTriggered[kSkillPoison] = 1;
    for (int i = 0; i < 3; ++i) {
        NextRoll(99);
        InflictAilments(kA, kD);
    }
    EXPECT_EQ(D().nAilment[kAilmentPoison], 2);
    EXPECT_EQ(Ds().nSkillCounters[kSkillPoison], 3);
    // Once it wears off, the next hit poisons at once.
    D().nAilment[kAilmentPoison] = 0;
    NextRoll(99);
    InflictAilments(kA, kD);
    EXPECT_EQ(D().nAilment[kAilmentPoison], 7);
}

TEST_F(SkillTriggerTest, ATurnTakesOneTurnOffEachAilmentButNotOffDeath) {
    // Each ailment starts with its own index as its turns: stone goes from 2 to 1, frostbite from
    // 3 to 2, and poison, which starts at 0, must not go below it. Death and charm are then set
    // apart.
    for (int k = 0; k < kAilmentCount; ++k) D().nAilment[k] = k;
    D().nAilment[kAilmentDeath] = 0;
    D().nAilment[kAilmentCharm] = 20;
    TickStatusDurations(kD);
    EXPECT_EQ(D().nAilment[kAilmentPoison], 0);
    EXPECT_EQ(D().nAilment[kAilmentParalysis], 0);
    EXPECT_EQ(D().nAilment[kAilmentStone], 1);
    EXPECT_EQ(D().nAilment[kAilmentFrostbite], 2);
    EXPECT_EQ(D().nAilment[kAilmentSeal], 3);
    EXPECT_EQ(D().nAilment[kAilmentCharm], 19);
    // A knocked-out or absent unit keeps its turns.
    D().nAilment[kAilmentDeath] = 1;
    TickStatusDurations(kD);
    EXPECT_EQ(D().nAilment[kAilmentCharm], 19);
}

TEST_F(SkillTriggerTest, WithoutThePrayerOnTheUnitNoHpComesBack) {
    // The prayer heals only while its special is on the unit; none is here.
    A().nHp = 10;
    As().nRegenInterval = 10;
    // Fifty calls are five times the interval. The count staying at 0 shows that the interval is
    // not even being counted, not just that no healing came due.
    for (int i = 0; i < 50; ++i) TickPrayerRegen(kA);
    EXPECT_EQ(A().nHp, 10);
    EXPECT_EQ(As().nRegenCount, 0);
}

// ---- stagger and stun -------------------------------------------------------------------------

TEST_F(SkillTriggerTest, TheStunGainIsTheWeaponsStunAndTheSpiritGapAtLeastOne) {
    struct Case {
        int weaponStun, spiritA, spiritD, gain;
    };
    // The gain is weapon stun + attacker's spirit - defender's spirit: 10 + 30 - 10 = 30, and 50 +
    // 10 - 30 = 30. The sums 0 and 5 - 40 = -35 are both raised to 1, so a hit by a weaker spirit
    // still adds something.
    for (const Case& c : {Case{10, 30, 10, 30}, Case{0, 5, 5, 1}, Case{5, 0, 40, 1}, Case{50, 10, 30, 30}}) {
        Weapon(kA, 0).nStun = c.weaponStun;
        A().nBase[kStatSpirit] = c.spiritA;
        D().nBase[kStatSpirit] = c.spiritD;
        EXPECT_EQ(CalcStunGain(kA, kD), c.gain);
    }
    // Bare hands: the spirit gap only.
    A().nWeapon = -1;
    A().nBase[kStatSpirit] = 12;
    D().nBase[kStatSpirit] = 2;
    EXPECT_EQ(CalcStunGain(kA, kD), 10);
}

TEST_F(SkillTriggerTest, TheFirstHitOnlyStaggersAndTheFifthStunsAtAGainOf30) {
    WeaponRecord& w = Weapon(kA, 0);
    w.nStagger = 600;
    w.nStun = 30;
    Ds().nStunMax = 100;
    Ds().nWait = 500;
    ApplyHitStun(kA, kD, 1);
    EXPECT_EQ(Ds().nStaggerTime, 600);
    EXPECT_EQ(Ds().nStaggered, 1);
    EXPECT_EQ(Ds().nStunGauge, 0);
    // Hits 2, 3 and 4 bring the gauge to 30, 60 and 90. The fifth would make 120, past the maximum
    // of 100, so it stuns, empties the gauge and adds kStunWait to the wait. Stagger time grows by
    // 600 with each hit that lands.
    for (int hit = 2; hit <= 4; ++hit) {
        ApplyHitStun(kA, kD, 1);
        EXPECT_EQ(Ds().nStunGauge, 30 * (hit - 1));
        EXPECT_EQ(Ds().nStunned, 0);
    }
    ApplyHitStun(kA, kD, 0);  // a miss changes nothing
    EXPECT_EQ(Ds().nStunGauge, 90);
    EXPECT_EQ(Ds().nStaggerTime, 2400);
    ApplyHitStun(kA, kD, 1);
    EXPECT_EQ(Ds().nStunned, 1);
    EXPECT_EQ(Ds().nStunGauge, 0);
    EXPECT_EQ(Ds().nWait, 500 + kStunWait);
    // While stunned the gauge does not fill.
    ApplyHitStun(kA, kD, 1);
    EXPECT_EQ(Ds().nStunGauge, 0);
    EXPECT_EQ(Ds().nWait, 500 + kStunWait);
    // No attacker (an ailment) staggers nobody.
    Ds() = g_battleStatusTemplates[kD];
    ApplyHitStun(-1, kD, 1);
    EXPECT_EQ(Ds().nStaggerTime, 0);
}

TEST_F(SkillTriggerTest, AWeaponWithoutStaggerNeverFillsTheGauge) {
    Weapon(kA, 0).nStun = 90;
    // The gauge fills only on a foe already staggered. With no stagger on the weapon that never
    // happens, so ten hits with a stun of 90 add nothing.
    for (int i = 0; i < 10; ++i) ApplyHitStun(kA, kD, 1);
    EXPECT_EQ(Ds().nStaggered, 0);
    EXPECT_EQ(Ds().nStunGauge, 0);
    EXPECT_EQ(Ds().nStunned, 0);
}

// ---- revival ----------------------------------------------------------------------------------

TEST_F(SkillTriggerTest, ReviveIsRolledBeforeRegenerateAndRegenerateOnlyWhenReviveFails) {
    Sure(kD);
    Skill(D(), kSkillRevive, 1);
    Skill(D(), kSkillRegenerate, 1);
    D().nHp = 0;
    EXPECT_EQ(RollRevivalSkills(), 1);
    EXPECT_EQ(g_skillTriggered[kSkillRevive], 1);
    EXPECT_EQ(g_skillTriggered[kSkillRegenerate], 0);
    EXPECT_EQ(g_nBannerSkill, kSkillRevive);
    EXPECT_EQ(g_nBattlePhase, kPhaseSkillBanner);
    // Its one use spent, the next fall rolls 再生.
    g_skillTriggered[kSkillRevive] = 0;
    // The trigger flag is cleared by hand between falls, but the use counter is kept, and that is
    // what rules 蘇生 out here. By the third fall both skills have spent their one use.
    EXPECT_EQ(RollRevivalSkills(), 1);
    EXPECT_EQ(g_skillTriggered[kSkillRegenerate], 1);
    EXPECT_EQ(g_nBannerSkill, kSkillRegenerate);
    g_skillTriggered[kSkillRegenerate] = 0;
    EXPECT_EQ(RollRevivalSkills(), 0);
}

TEST_F(SkillTriggerTest, ASealedUnitDoesNotReviveThoughItsRollIsSpent) {
    Sure(kD);
    Skill(D(), kSkillRevive, 1);
    D().nAilment[kAilmentSeal] = 2;
    // The roll comes before the seal is looked at, so the use is counted although nobody rises.
    // Unlike an attack skill that does not fit the weapon, it is not given back.
    EXPECT_EQ(RollRevivalSkills(), 0);
    EXPECT_EQ(g_skillTriggered[kSkillRevive], 0);
    EXPECT_EQ(Ds().nSkillCounters[kSkillRevive], 1);
}

TEST_F(SkillTriggerTest, WithoutAnActorTheRevivalRollsAgainstNothing) {
    // 再生 at level 1 with 技 + 知識 20: (20 + 2 + 250) / 2 = 136 against no one.
    D().nBase[kStatTechnique] = 20;
    Skill(D(), kSkillRegenerate, 1);
    // Counted in, kA's two stats would bring the chance down to (20 - 800 + 2 + 250) / 2 = -264.
    // The roll of 99 passes only against an absent opponent.
    Sure(kA);  // would matter if the absent actor were counted
    g_nActor = -1;
    NextRoll(99);
    EXPECT_EQ(RollRevivalSkills(), 1);
}

// ---- counter-attacks --------------------------------------------------------------------------

TEST_F(SkillTriggerTest, ACounterAttackSwapsTheRolesAndShowsItsBanner) {
    Sure(kD);
    Skill(D(), kSkillCounter, 1);
    EXPECT_EQ(TryCounterAttack(), 1);
    EXPECT_EQ(g_nActor, kD);
    EXPECT_EQ(g_nTarget, kA);
    EXPECT_EQ(g_nCountering, 1);
    EXPECT_EQ(g_skillTriggered[kSkillCounter], 1);
    EXPECT_EQ(g_nBannerSkill, kSkillCounter);
    EXPECT_EQ(g_nBattlePhase, kPhaseSkillBanner);
    // No counter to a counter.
    Skill(A(), kSkillCounter, 1);
    Sure(kA);
    // The attacker, now the target, has the skill and a certain roll; g_nCountering, set by the
    // first counter, is what stops an endless exchange.
    EXPECT_EQ(TryCounterAttack(), 0);
}

TEST_F(SkillTriggerTest, TheCharmOfReturnedBladesBlocksTheSkillButNotTheStances) {
    Sure(kD);
    Skill(D(), kSkillCounter, 3);
    g_inventory[5].nItem = kItemCounterCharm;
    // The equipment slot holds an index into the inventory, not an item number, so the charm has
    // to be put in entry 5 first.
    A().nEquip[3] = 5;
    EXPECT_EQ(CanCounterAttack(kSkillCounter, kA), 0);
    EXPECT_EQ(CanCounterAttack(kSkillFirstStrike, kA), 1);
    EXPECT_EQ(TryCounterAttack(), 0);
    EXPECT_EQ(Ds().nSkillCounters[kSkillCounter], 0) << "no roll is made";
    // A miss on a unit in the evade stance is answered all the same.
    Ds().nEvade = 1;
    g_nMissed = 1;
    EXPECT_EQ(TryCounterAttack(), 1);
    // A counter from the stance uses the same flag as the skill, although the skill itself was not
    // rolled.
    EXPECT_EQ(g_skillTriggered[kSkillCounter], 1);
    g_inventory[5].nItem = -1;
}

TEST_F(SkillTriggerTest, EvadeAndSacrificeBringCountersWithoutTheSkill) {
    struct Case {
        int evade, missed, sacrifice;
        int counters;
    };
    // The evade stance needs both the stance and a miss, while the sacrifice answers on its own.
    // SetUp runs for each case because a successful counter leaves the roles swapped and
    // g_nCountering set.
    for (const Case& c : {Case{1, 1, 0, 1}, Case{1, 0, 0, 0}, Case{0, 1, 0, 0}, Case{0, 0, 1, 1}}) {
        SetUp();
        Ds().nEvade = c.evade;
        g_nMissed = c.missed;
        g_nSacrifice = c.sacrifice;
        EXPECT_EQ(TryCounterAttack(), c.counters) << c.evade << c.missed << c.sacrifice;
    }
    g_nSacrifice = 0;
}

TEST_F(SkillTriggerTest, MagicOverEveryFoeCannotBeAnsweredAndTheSacrificeEnds) {
    Weapon(kA, 1, 5, 2);
    g_nWeaponMagicReady = 1;
    g_nSacrifice = 1;
    EXPECT_EQ(TryCounterAttack(), 0);
    EXPECT_EQ(g_nSacrifice, 0);
    EXPECT_EQ(g_nActor, kA);
}

// Charm turns the counter on its owner: kD ends as both actor and target. All 12 turns of the
// charm go at once, not one as at a turn's end.
TEST_F(SkillTriggerTest, ACharmedCounterAttackerStrikesItselfAndComesTo) {
    Sure(kD);
    Skill(D(), kSkillCounter, 1);
    D().nAilment[kAilmentCharm] = 12;
    EXPECT_EQ(TryCounterAttack(), 1);
    EXPECT_EQ(g_nActor, kD);
    EXPECT_EQ(g_nTarget, kD);
    EXPECT_EQ(D().nAilment[kAilmentCharm], 0);
}

// ---- whole actions ----------------------------------------------------------------------------

class SkillBattleTest : public BattleTest {
protected:
    // Makes a fight whose course does not depend on luck: both sides hit with 500, and the hero
    // attacks by auto battle and survives whatever comes back. Tests change the enemy afterwards,
    // so their values replace those set here.
    void StartFight(int enemy) {
        Member(0, 32);
        g_nAutoBattle = 1;
        Enemies({enemy});
        SetUpBattle();
        UnitRecord& hero = g_combatants[0];
        hero.nBase[kStatHit] = 500;
        hero.nBase[kStatPower] = 500;
        hero.nBonus[kStatHp] = 5000;
        // Read after the bonus is added, or the hero would start with the old maximum.
        hero.nHp = GetMaxHp(&hero);
        g_combatants[4].nBase[kStatHit] = 500;
    }
};

TEST_F(SkillBattleTest, TheTargetsFirstStrikeLandsBeforeTheActorsBlow) {
    StartFight(104);  // a rat that strikes first
    g_combatants[4].nBase[kStatTechnique] = 400;
    g_combatants[4].nHp = g_combatants[4].nBase[kStatHp] = 9999;
    // So long a wait keeps the rat from taking a turn of its own; any blow it lands is its first
    // strike. Its 9999 HP let it outlive the hero's.
    g_battleStatus[4].nWait = 99999;
    const int heroHp = g_combatants[0].nHp;
    ASSERT_TRUE(RunUntil([] { return g_nBattlePhase == kPhaseSkillBanner; }, 500));
    EXPECT_EQ(g_nBannerSkill, kSkillFirstStrike);
    ASSERT_TRUE(RunUntil([] { return g_nBattlePhase == kPhaseShake; }, 500));
    EXPECT_EQ(g_nActor, 4);
    EXPECT_EQ(g_nTarget, 0);
    // The return to the skill rolls is the moment between the two blows: the rat's damage is in,
    // the roles are back and state 1 keeps it from striking first again. The next shake is
    // therefore the hero's blow.
    ASSERT_TRUE(RunUntil([] { return g_nBattlePhase == kPhaseSkillRolls; }, 500));
    EXPECT_LT(g_combatants[0].nHp, heroHp);
    EXPECT_EQ(g_nActor, 0);
    EXPECT_EQ(g_nCounterState, 1);
    ASSERT_TRUE(RunUntil([] { return g_nBattlePhase == kPhaseShake; }, 500));
    EXPECT_EQ(g_nActor, 0);
    EXPECT_EQ(g_nTarget, 4);
    ASSERT_TRUE(RunUntil([] { return g_nBattlePhase == kPhaseCountdown; }, 2000));
    EXPECT_EQ(g_nCounterState, 0);
    // A plain attack's wait: the hero's iron sword adds no delay.
    ASSERT_EQ(g_weaponTable[g_combatants[0].nWeapon].nDelay, 0);
    EXPECT_EQ(g_battleStatus[0].nWait, 1450);
}

TEST_F(SkillBattleTest, AKilledEnemyWithRegenerateStandsUpWithOneHp) {
    StartFight(102);  // a slime that regenerates
    g_combatants[4].nBase[kStatTechnique] = 400;
    // One HP makes the hero's first hit a kill, and the technique of 400 makes the regenerate roll
    // certain.
    g_combatants[4].nHp = 1;
    g_battleStatus[4].nWait = 99999;
    ASSERT_TRUE(RunUntil([] { return g_nBattlePhase == kPhaseKillCheck; }, 1000));
    ASSERT_TRUE(RunUntil([] { return g_nBattlePhase == kPhaseSkillBanner; }, 300));
    EXPECT_EQ(g_nBannerSkill, kSkillRegenerate);
    ASSERT_TRUE(RunUntil([] { return g_nBattlePhase == kPhaseCountdown; }, 2000));
    EXPECT_EQ(g_combatants[4].nHp, 1);
    EXPECT_EQ(g_combatants[4].nPresent, 1);
    EXPECT_EQ(g_combatants[4].nAilment[kAilmentDeath], 0);
    EXPECT_EQ(g_skillTriggered[kSkillRegenerate], 0);
}

TEST_F(SkillBattleTest, ACounterAttackHitsBackAndTheActorStillGetsItsOwnWait) {
    StartFight(116);  // the bandit chief counters
    UnitRecord& chief = g_combatants[4];
    chief.nBase[kStatTechnique] = 400;
    chief.nHp = chief.nBase[kStatHp] = 9999;
    g_battleStatus[4].nWait = 99999;
    const int heroHp = g_combatants[0].nHp;
    ASSERT_TRUE(RunUntil([] { return g_nCountering == 1; }, 1000));
    // Read after the hero's blow but before the counter lands, so the comparison at the end shows
    // that countering costs the chief no wait.
    const int chiefWait = g_battleStatus[4].nWait;
    EXPECT_EQ(g_nActor, 4);
    EXPECT_EQ(g_nBannerSkill, kSkillCounter);
    ASSERT_TRUE(RunUntil([] { return g_nBattlePhase == kPhaseCountdown; }, 2000));
    EXPECT_LT(g_combatants[0].nHp, heroHp);
    EXPECT_EQ(g_nCountering, 0);
    ASSERT_EQ(g_weaponTable[g_combatants[0].nWeapon].nDelay, 0);
    EXPECT_EQ(g_battleStatus[0].nWait, 1450) << "a plain attack's wait";
    EXPECT_EQ(g_battleStatus[4].nWait, chiefWait);
}

struct TickCase {
    // poison and frost are 0 or 1 and say whether the hero has the ailment; the test turns them
    // into three turns.
    int maxHp, poison, frost, loss;
};

TEST_F(SkillBattleTest, PoisonTakesTwoPercentOfMaximumHpAndFrostbiteTen) {
    // Poison takes maxHp * 2 / 100 rounded down, but at least 1: 10 and 49 give 1, 999 gives 19.
    // Frostbite takes ten points whatever the maximum, as the last row shows: 250 loses 5 + 10 =
    // 15.
    const TickCase cases[] = {{10, 1, 0, 1}, {49, 1, 0, 1}, {100, 1, 0, 2}, {999, 1, 0, 19},
                              {100, 0, 1, 10}, {250, 1, 1, 15}};
    for (const TickCase& c : cases) {
        SetUp();
        StartFight(100);
        g_nAutoBattle = 0;
        g_battleStatus[4].nWait = 99999;
        UnitRecord& hero = g_combatants[0];
        // Sets the bonus to the difference, so the maximum comes to c.maxHp whatever the hero's
        // base is, and replaces the 5000 from StartFight.
        hero.nBonus[kStatHp] = c.maxHp - hero.nBase[kStatHp];
        hero.nBase[kStatPower] = 0;
        hero.nHp = c.maxHp;
        hero.nAilment[kAilmentPoison] = c.poison * 3;
        hero.nAilment[kAilmentFrostbite] = c.frost * 3;
        // The loss is pending while the effect plays and is taken from the HP only afterwards.
        // Auto battle is off so that the turn then stops at the command phase, before any action
        // can change the HP. One of the three turns is already used.
        ASSERT_TRUE(RunUntil([] { return g_nBattlePhase == kPhaseEffect; }, 200));
        EXPECT_EQ(g_nPendingHpChange, c.loss) << "max HP " << c.maxHp;
        EXPECT_EQ(hero.nAilment[kAilmentPoison], c.poison * 2);
        ASSERT_TRUE(RunUntil([] { return g_nBattlePhase == kPhaseCommand; }, 500));
        EXPECT_EQ(hero.nHp, c.maxHp - c.loss);
    }
}

// With the weapons the companions bring, three members striking one foe keep it staggered
// and stun it within a few rounds.
TEST_F(SkillBattleTest, ThreeMembersOnOneFoeStunItWithTheirOwnWeapons) {
    Member(0, 32);
    Member(1, 11);
    Member(2, 5);
    g_nAutoBattle = 1;
    Enemies({103});
    SetUpBattle();
    UnitRecord& rat = g_combatants[4];
    // The rat must neither die nor act before it is stunned, so its HP and its wait are far beyond
    // what the run needs. The weapons are left as they come, since their own stagger and stun are
    // what is tested.
    rat.nHp = rat.nBase[kStatHp] = 99999;
    for (int s = 0; s < 3; ++s) g_combatants[s].nBase[kStatHit] = 500;
    g_battleStatus[4].nWait = 1000000;
    int staggeredHits = 0;
    bool stunned = false;
    for (int f = 0; f < 6000 && !stunned; ++f) {
        Frame();
        // Counts frames of the kill check with a partly filled gauge, to show that it built up
        // over several blows before the stun emptied it.
        if (g_battleStatus[4].nStunGauge > 0 && g_nBattlePhase == kPhaseKillCheck) staggeredHits += 1;
        stunned = g_battleStatus[4].nStunned != 0;
    }
    EXPECT_TRUE(stunned);
    EXPECT_GT(staggeredHits, 0);
    EXPECT_GT(g_battleStatus[4].nWait, kStunWait);
}

}  // namespace
