// Specials in battle: the dominant element and its ties, the pool gathered and paid, the
// mana-rate roll by affinity sums, learning in battle and with a tome, each special type on a
// small field, the timers and their ends.
#include "tests/battle/battle_fixture.h"

#include "battle/combat.h"
#include "battle/special_phase.h"
#include "battle/specials.h"
#include "data/inventory.h"
#include "frame/sound.h"

namespace {

// Hands out a reference into the global combatant array, so what a test writes through it is what
// the battle code reads. Slots below kFirstEnemySlot are the party, the rest the foes.
UnitRecord& C(int slot) { return g_combatants[slot]; }

// Works on whichever copy it is given. A combatant and its row in g_roster are separate records,
// so a special learned by one is not thereby known to the other.
void Learn(UnitRecord& u, int id) { RaiseSpecialLevel(id, &u); }

// Each test starts from the same four plain units and drives the real special phase through its
// globals, either with Cast or one UpdateSpecialPhase call at a time. With affinities, bonuses and
// ailments at a known start, the expected numbers can be worked out by hand from what the test
// itself sets.
class SpecialsTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        ResetInventory();
        // Every slot is overwritten, not just the four in use, because the array is global and
        // would otherwise carry affinities and stats over from an earlier test.
        for (UnitRecord& u : g_combatants) CopyUnitDefinition(&u, 0);
        // Party in slots 0 and 1, foes in 4 and 5: plain units, level 10, 500 HP.
        for (int s : {0, 1, 4, 5}) {
            UnitRecord& u = C(s);
            u.nId = 1 + s;
            u.nPresent = 1;
            u.nWeapon = -1;
            u.nLevel = 10;
            u.nHp = 500;
            u.nBase[kStatHp] = 500;
            u.nSide = s < kFirstEnemySlot ? 0 : 1;
            g_battleStatus[s] = g_battleStatusTemplates[s];
            // Set after the template is copied, since the copy would overwrite it. The waits
            // expected further down (0, 2000, 5000, 6000) are to be read against this 1000.
            g_battleStatus[s].nWait = 1000;
        }
        g_nBattlePhase = kPhaseSpecial;
        g_nActor = g_nWaitOwner = 0;
    }

    // The special is chosen (as the status screen hands it back) and runs to its end.
    static void Cast(int id, int target = -1) {
        g_nSpecialChosen = id;
        // Entering at the first-target state skips the choosing screen. The first update then
        // either opens a cursor or, for a special that needs no target, goes past it.
        g_nSpecialState = kSpecialStateFirstTarget;
        g_nBattlePhase = kPhaseSpecial;
        UpdateSpecialPhase();
        if (g_nSpecialState == kSpecialStateCursor) {
            // Without an explicit target the cursor's own starting place is kept.
            if (target != -1) g_nTarget = target;
            g_nButtonPressed[kButtonDecide] = 1;
            UpdateSpecialPhase();
            // The press must not outlive the update that consumes it, or a later state would read
            // it as a second decision.
            ClearButtonPresses();
        }
        UpdateSpecialPhase();  // begin
        // The animation state waits for its effect to stop playing, and no frames are drawn here
        // to end it, so the flag is cleared by hand on each pass. The index can be negative when
        // no effect was started. The cap of 200 turns a phase that never finishes into a failed
        // expectation instead of a hang.
        for (int i = 0; i < 200 && g_nSpecialState == kSpecialStateAnimation; ++i) {
            if (g_nSpecialAnimation >= 0) g_effectAnimations[g_nSpecialAnimation].playing = 0;
            UpdateSpecialPhase();
        }
        UpdateSpecialPhase();  // carry out
    }
};

// What is compared is affinity plus extra for each element, and an equal sum moves the choice to
// the higher index. In the fourth row 10 + 25 = 35 at index 2 beats the 30 at index 0; in the
// third row 30 meets 30 and index 2 wins over 0. The row of -20000 demands that the search start
// below any such sum, since 7 is still expected there.
TEST_F(SpecialsTest, DominantElementTakesTheHighestSumAndTiesGoLater) {
    struct Case {
        std::vector<int> affinity, bonus;
        int expected;
    } cases[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}, 7},
        {{30, 0, 0, 0, 0, 0, 0, -10}, {0, 0, 0, 0, 0, 0, 0, 0}, 0},
        {{30, 0, 30, 0, 0, 0, 0, -10}, {0, 0, 0, 0, 0, 0, 0, 0}, 2},
        {{30, 0, 10, 0, 0, 0, 0, -10}, {0, 0, 25, 0, 0, 0, 0, 0}, 2},
        {{-20000, -20000, -20000, -20000, -20000, -20000, -20000, -20000}, {0, 0, 0, 0, 0, 0, 0, 0}, 7},
        {{-50, -20, -50, -50, -50, -50, -50, -50}, {0, 0, 0, 0, 0, 0, 0, 0}, 1},
    };
    for (const Case& c : cases) {
        UnitRecord u{};
        for (int e = 0; e < 8; ++e) {
            u.nElement[e] = c.affinity[e];
            u.nElementExtra[e] = c.bonus[e];
        }
        EXPECT_EQ(GetDominantElement(&u), c.expected);
    }
    // No element at all: the gathered point goes to fire.
    UnitRecord none{};
    // The same all-zero unit gives 7 from GetDominantElement, so the gathering has a rule of its
    // own for a unit without affinity and cannot simply reuse that result.
    EXPECT_EQ(GetDarkMatterElement(&none), 0);
}

TEST_F(SpecialsTest, GatheringFollowsTheUnitOrTheForcingSpecial) {
    C(0).nElement[3] = 40;  // earth
    GainDarkMatter(0);
    GainDarkMatter(0);
    EXPECT_EQ(g_nDarkMatter[3], 2);
    // 火吹き蜥蜴 on: every gathering goes to fire.
    g_specialTable[1].AlTm = 500;
    g_specialTable[1].AlFg = 1;
    GainDarkMatter(0);
    EXPECT_EQ(g_nDarkMatter[0], 1);
    // The actor's earth affinity is unchanged, yet earth stays at 2: the forced element replaces
    // the actor's own and does not add a second point.
    EXPECT_EQ(g_nDarkMatter[3], 2);
    EXPECT_EQ(IsSpecialBackgroundOn(), 1);
}

TEST_F(SpecialsTest, BattleStartBringsPointsAndFirstStrikes) {
    for (int s = 0; s < 2; ++s) {
        Member(s, 32);
        // Both members get the same thunder affinity but only member 0 learns 35 and 36. The
        // single thunder point and the one zero wait therefore come from the specials and not from
        // the affinity.
        for (int e = 0; e < kElementCount; ++e) g_roster[s].nElement[e] = e == 4 ? 60 : 0;
    }
    Learn(g_roster[0], 35);
    Learn(g_roster[0], 36);
    Enemies({100});
    SetUpBattle();
    EXPECT_EQ(g_nDarkMatter[4], 1);  // 水仙の花 of member 0, thunder
    EXPECT_EQ(g_battleStatus[0].nWait, 0);  // 水仙の花弁: acts first
    EXPECT_GT(g_battleStatus[1].nWait, 0);
}

TEST_F(SpecialsTest, ManaRateTeachesBelowTheAffinitySum) {
    // Σ = (party affinities - enemy affinities) / 100 in the actor's element; r = rand() % 100.
    struct Case {
        int party0, party1, enemy4;
        int learnsOutOf1000Low, learnsOutOf1000High;
    } cases[] = {
        {100, 0, 0, 0, 30},          // Σ = 1: about one in a hundred
        {3000, 2000, 0, 450, 550},   // Σ = 50
        {100, 0, 500, 0, 0},         // Σ < 0: never
        {30, -80, 0, 0, 0},          // the actor's dominant element is fire, Σ = -0.5
        {10000, 0, 0, 1000, 1000},   // Σ = 100: always
    };
    for (const Case& c : cases) {
        C(0).nElement[0] = c.party0;
        C(1).nElement[0] = c.party1;
        C(4).nElement[0] = c.enemy4;
        int learned = 0;
        // Each call adds 0 or 1, so the total over 1000 rolls is about ten times the sum. For a
        // sum of 50 that is 500, and the band of 450 to 550 is a little over three standard
        // deviations (about 16) on either side. The sums of 100 and below 0 leave nothing to
        // chance and are checked exactly.
        for (int i = 0; i < 1000; ++i) learned += RollManaRate(0, 4);
        EXPECT_GE(learned, c.learnsOutOf1000Low) << c.party0 << " " << c.party1 << " " << c.enemy4;
        EXPECT_LE(learned, c.learnsOutOf1000High) << c.party0 << " " << c.party1 << " " << c.enemy4;
    }
    // No roll for an enemy actor, without a target, or after this battle's one special.
    C(0).nElement[0] = 10000;
    EXPECT_EQ(RollManaRate(4, 0), 0);
    // Fire now stands at 10000 against 0, a sum of 100, so a permitted roll by slot 0 would
    // succeed every time. The zeros for slot 0 come from the refusal and not from luck.
    EXPECT_EQ(RollManaRate(0, -1), 0);
    g_battleStatus[0].M = g_battleStatus[0].Mx;
    EXPECT_EQ(RollManaRate(0, 4), 0);
}

TEST_F(SpecialsTest, LearningInBattleSetsTheDigitInTheBattleAndTheRoster) {
    Member(0, 32);
    // The combatant is copied from the roster row so that the two share an id. That match is what
    // lets the learning reach the roster; the next test breaks it on purpose.
    C(0) = g_roster[0];
    C(0).nElement[1] = 50;  // water
    Learn(C(0), 5);
    g_nBattlePhase = kPhaseSpecialLearned;
    UpdateSpecialLearned(0);
    // Water owns ids 5 to 9. With the root 5 known, both 6 and 7 have their prerequisite, and the
    // lower id is taken.
    EXPECT_EQ(g_nSpecialLearnPick, 6);
    UpdateSpecialLearned(0);
    EXPECT_EQ(g_effectAnimations[kFxSpecialLearned].playing, 1);
    // The sequence takes one step per call: pick, start the effect, wait for it, then record the
    // special. Nothing may be recorded while the effect plays, which is why the state must still
    // be 2 here.
    UpdateSpecialLearned(0);  // still playing
    EXPECT_EQ(g_nSpecialLearnState, 2);
    g_effectAnimations[kFxSpecialLearned].playing = 0;
    UpdateSpecialLearned(0);
    EXPECT_EQ(IsSpecialLearned(&C(0), 6), 1);
    EXPECT_EQ(IsSpecialLearned(&g_roster[0], 6), 1);
    EXPECT_EQ(g_battleStatus[0].M, 1);
    EXPECT_STREQ(g_szSpecialLearnMessage, "特異『水面に映る未来』会得!!");
    g_nButtonPressed[kButtonDecide] = 1;
    UpdateSpecialLearned(0);
    ClearButtonPresses();
    UpdateSpecialLearned(0);
    EXPECT_EQ(g_nBattlePhase, kPhaseCountdown);
    // All five known: no message, straight back to the count-down.
    for (int id = 5; id < 10; ++id) Learn(C(0), id);
    g_nBattlePhase = kPhaseSpecialLearned;
    UpdateSpecialLearned(0);
    UpdateSpecialLearned(0);
    EXPECT_EQ(g_nBattlePhase, kPhaseCountdown);
}

TEST_F(SpecialsTest, AFixedPartyMemberLearnsOnlyInBattle) {
    Member(0, 32);
    C(0) = g_roster[0];
    C(0).nId = 11;  // another unit stands in the place
    C(0).nElement[1] = 50;
    // Starts in the middle of the sequence, at the state where the effect is awaited, with the
    // pick already made. As no effect is playing, one update is enough to record the special.
    g_nSpecialLearnState = 2;
    g_nSpecialLearnPick = 5;
    UpdateSpecialLearned(0);
    EXPECT_EQ(IsSpecialLearned(&C(0), 5), 1);
    EXPECT_EQ(IsSpecialLearned(&g_roster[0], 5), 0);
}

// Three conditions must hold together: the tome of the unit's dominant element is in the bag, the
// special belongs to that element, and its prerequisite is known. For wind the tree is 10 at the
// root, 11 and 12 above it, 13 after 11 and 14 after 12, so learning 11 opens 13 but leaves 14
// shut.
TEST_F(SpecialsTest, TomesTeachAlongTheTree) {
    UnitRecord& u = C(0);
    u.nElement[2] = 40;  // wind
    EXPECT_EQ(GetElementTomeItem(&u), 542);
    EXPECT_EQ(CanLearnSpecial(&u, 10), 0);  // no tome
    AddItem(542);
    AddItem(540);
    EXPECT_EQ(CanLearnSpecial(&u, 10), 1);
    EXPECT_EQ(CanLearnSpecial(&u, 11), 0);  // its root is not learned
    EXPECT_EQ(CanLearnSpecial(&u, 0), 0);   // another element
    EXPECT_EQ(CanLearnSpecial(&u, 37), 0);  // never learned
    Learn(u, 10);
    EXPECT_EQ(CanLearnSpecial(&u, 10), 0);  // already known
    EXPECT_EQ(CanLearnSpecial(&u, 11), 1);
    EXPECT_EQ(CanLearnSpecial(&u, 12), 1);
    EXPECT_EQ(CanLearnSpecial(&u, 13), 0);
    Learn(u, 11);
    EXPECT_EQ(CanLearnSpecial(&u, 13), 1);
    EXPECT_EQ(CanLearnSpecial(&u, 14), 0);  // its branch (12) is not learned
}

TEST_F(SpecialsTest, TheRecordsFollowTheirTrees) {
    for (int e = 0; e < 7; ++e) {
        // Every element owns five consecutive ids. For water r is 5: 6 and 7 hang from 5, 8 from 6
        // and 9 from 7. Seven elements use up 0 to 34, which leaves 35 and 36 as a separate pair.
        const int r = 5 * e;
        EXPECT_EQ(g_specialTable[r].nPrerequisite, -1);
        EXPECT_EQ(g_specialTable[r + 1].nPrerequisite, r);
        EXPECT_EQ(g_specialTable[r + 2].nPrerequisite, r);
        EXPECT_EQ(g_specialTable[r + 3].nPrerequisite, r + 1);
        EXPECT_EQ(g_specialTable[r + 4].nPrerequisite, r + 2);
        for (int k = 0; k < 5; ++k) EXPECT_EQ(g_specialTable[r + k].nElement, e);
    }
    EXPECT_EQ(g_specialTable[36].nPrerequisite, 35);
    for (int id = 0; id < kLearnableSpecialCount; ++id) {
        const SpecialRecord& s = g_specialTable[id];
        EXPECT_EQ(s.nId, id);
        EXPECT_GE(s.nTreeX, 1) << id;
        // Together with the line above this keeps x within 1 to 212; the same pair of checks for y
        // gives 19 to 184. A record moved in the tree has to stay inside these bounds with its ten
        // added.
        EXPECT_LE(s.nTreeX + 10, 222) << id;
        EXPECT_GE(s.nTreeY, 19) << id;
        EXPECT_LE(s.nTreeY + 10, 194) << id;
        EXPECT_NE(s.szText[0][0], '\0') << id;
    }
    // Records from 37 on cannot be learned and have no place in the tree, which -1 marks.
    for (int id = 37; id < kSpecialRecordCount; ++id) EXPECT_EQ(g_specialTable[id].nTreeX, -1) << id;
    EXPECT_STREQ(g_specialTable[43].szName, "ＮＯＤＡＴＡ");
    EXPECT_EQ(g_specialTable[100].nType, 100);
    EXPECT_EQ(g_specialTable[100].nCasterWait, 1000);
}

// ---- The special phase -------------------------------------------------------------------------

TEST_F(SpecialsTest, ThePoolPaysAndAPoolSpecialEmptiesItsWord) {
    g_nDarkMatter[0] = 7;  // 噴射する灼熱溶岩: 25 x fire pool, costs 3 fire
    Cast(3, 4);
    EXPECT_EQ(g_nBattlePhase, kPhaseHpChange);
    // The cost comes off before the damage is worked out: 7 - 3 = 4 points remain, and 25 x 4 =
    // 100. The remainder is then spent as well. A pool of exactly 3 pays the cost and leaves
    // nothing to strike with, hence the 0 of the second cast.
    EXPECT_EQ(g_nPendingHpChange, 25 * 4);
    EXPECT_EQ(g_nDarkMatter[0], 0);
    EXPECT_EQ(g_battleStatus[0].nWait, 1000);
    // An empty pool word deals 0.
    g_nDarkMatter[0] = 3;
    Cast(3, 4);
    EXPECT_EQ(g_nPendingHpChange, 0);
}

TEST_F(SpecialsTest, ElementDamageReadsAffinityPointsAndFields) {
    C(4).nElement[4] = 50;  // thunder-resistant foe
    g_nDarkMatter[4] = 5;
    Cast(20, 4);            // 天空の雷: 10 x level 10
    // The base is 10 x 10 = 100, and the foe's thunder affinity of 50 takes half of it away.
    EXPECT_EQ(g_nPendingHpChange, 50);
    EXPECT_EQ(g_nDarkMatter[4], 4);
    g_specialTable[kSpecialFreeze].UFg[4] = 1;
    g_specialTable[kSpecialFireField].AlFg = 1;
    Cast(20, 4);            // frozen x3, fire field x2
    // The multipliers act on the already reduced damage: 50 x 3 x 2 = 300. The strike also uses up
    // the freeze on its target, so a frozen foe takes the tripled damage once.
    EXPECT_EQ(g_nPendingHpChange, 300);
    EXPECT_EQ(g_specialTable[kSpecialFreeze].UFg[4], 0);
    g_specialTable[kSpecialZeroField].AlFg = 1;
    Cast(20, 4);
    // The fire field is still on here, so the zero field overrides the other multipliers as well
    // as the base damage.
    EXPECT_EQ(g_nPendingHpChange, 0);
}

TEST_F(SpecialsTest, AWholeFieldSpecialStrikesEveryoneInTurn) {
    g_nDarkMatter[0] = 3;
    Cast(4);  // 荒れ狂う溶岩口
    EXPECT_EQ(g_nSpecialMultiTarget, 1);
    EXPECT_EQ(g_nTarget, 0);  // the caster first
    EXPECT_EQ(g_nPendingHpChange, 100);
    // Cast has already brought the first target up, so the list is seeded with it and the loop
    // only records changes.
    std::vector<int> struck{g_nTarget};
    for (int i = 0; i < 4000 && g_nBattlePhase != kPhaseCountdown; ++i) {
        const int before = g_nTarget;
        UpdateBattle();
        ClearButtonPresses();
        // Stopping every effect on each pass keeps the battle from waiting on animations. The loop
        // is bounded, so a strike that never moves on shows up as a wrong list and not as a hang.
        for (AnimationRecord& a : g_effectAnimations) a.playing = 0;
        if (g_nTarget != before && g_nTarget != -1) struck.push_back(g_nTarget);
    }
    EXPECT_EQ(struck, (std::vector<int>{0, 1, 4, 5}));
    EXPECT_EQ(g_nSpecialMultiTarget, 0);
    for (int s : {0, 1, 4, 5}) EXPECT_EQ(C(s).nHp, 400) << s;
}

TEST_F(SpecialsTest, HealingGrowsWithKnowledgeLevelAndLight) {
    C(0).nBase[kStatKnowledge] = 6;
    C(0).nBonus[kStatKnowledge] = 1;
    C(0).nElement[5] = 100;  // (100 + 100) / 100 = 2
    g_nDarkMatter[5] = 1;
    Cast(25, 1);
    EXPECT_EQ(g_nBattlePhase, kPhaseHpChange);
    EXPECT_EQ(g_nHealMode, 1);
    EXPECT_EQ(g_nNumberStyle, kNumberHeal);
    EXPECT_EQ(g_nTarget, 1);
    // Knowledge counts base and bonus together, 6 + 1 = 7, then times level 10 and the light
    // factor 2 gives 140. All three are the caster's values, not those of the healed member.
    EXPECT_EQ(g_nPendingHpChange, 7 * 10 * 2);
}

TEST_F(SpecialsTest, BuffsRefreshAndNeverStackAndComeOffFromCurrentStats) {
    C(0).nBase[kStatVitality] = 20;
    g_nDarkMatter[3] = 9;
    Cast(18);  // 地脈の力: 体力 +50 % on the caster
    // Half of the vitality of 20 is 10.
    EXPECT_EQ(g_battleStatus[0].p_enchant[kStatVitality], 10);
    EXPECT_EQ(g_specialTable[18].UTm[0], 5000);
    TickSpecialTimers();
    // One tick takes 30 off the time.
    EXPECT_EQ(g_specialTable[18].UTm[0], 4970);
    Cast(18);  // again: the time is refreshed, the stat stays
    EXPECT_EQ(g_battleStatus[0].p_enchant[kStatVitality], 10);
    EXPECT_EQ(g_specialTable[18].UTm[0], 5000);
    // Its time runs out; the undo is computed from the stats as they are now.
    C(0).nBonus[kStatVitality] = 20;
    g_specialTable[18].UTm[0] = 0;
    ExpireSpecialsForUnit(0);
    EXPECT_EQ(g_specialTable[18].UFg[0], 0);
    // Vitality is now 20 + 20 = 40, so the undo removes 20 where the buff had added 10, and 10 -
    // 20 = -10 remains. The buff's own 10 is not counted in the stat the half is taken from, or
    // the result would differ.
    EXPECT_EQ(g_battleStatus[0].p_enchant[kStatVitality], -10);
}

TEST_F(SpecialsTest, BuffKindsChangeTheirStats) {
    struct Case {
        int id, stat;
        int expected;
    } cases[] = {
        {22, kStatSpeed, 8},      // 電光石火: speed +100 %
        {24, kStatEvasion, 30},   // 雷虫の電撃走: evasion +30
        {34, kStatPower, 8},      // 血塗られた力: power and magic +100 %, HP halved
        {34, kStatMagic, 8},
    };
    for (const Case& c : cases) {
        // Fixes the start of each case anew. Without it the buffs of the earlier rows would still
        // be running, and the second cast of 34 would halve HP that was halved already.
        SetUp();
        for (int st : {kStatSpeed, kStatPower, kStatMagic}) C(0).nBase[st] = 8;
        g_nDarkMatter[g_specialTable[c.id].nElement] = 9;
        Cast(c.id);
        EXPECT_EQ(g_battleStatus[0].p_enchant[c.stat], c.expected) << c.id;
    }
    // Special 34 was cast in the last row on a unit restored to 500 HP, so this shows exactly one
    // halving.
    EXPECT_EQ(C(0).nHp, 250);
    // 大気の翼 changes no stat: only the earth points of every ally.
    SetUp();
    g_nDarkMatter[2] = 3;
    Cast(14);
    for (int s : {0, 1}) EXPECT_EQ(g_battleStatus[s].zp[3], 180);
    EXPECT_EQ(g_battleStatus[4].zp[3], 0);
    // The time is kept per slot, so ending it for slot 1 concerns that unit alone.
    g_specialTable[14].UTm[1] = 0;
    ExpireSpecialsForUnit(1);
    EXPECT_EQ(g_battleStatus[1].zp[3], 0);
}

TEST_F(SpecialsTest, ArmourDecayHitsOnlyUnderItsHitValue) {
    struct Case {
        int evasion, chance;
    } cases[] = {{0, 10}, {9, 1}, {10, 0}, {40, 0}};
    for (const Case& c : cases) {
        C(4).nBase[kStatEvasion] = c.evasion;
        // The chance drops by one for each point of evasion, 10 - 9 = 1, and stops at 0 instead of
        // going negative.
        EXPECT_EQ(CalcSpecialHitChance(10, 4), c.chance) << c.evasion;
    }
    g_nBattleKind = 0;
    // The foe still has the evasion of 40 from the last case, so this 50 does not depend on
    // evasion at all.
    EXPECT_EQ(CalcSpecialHitChance(30, 4), 50);
    g_nBattleKind = 1;
    EXPECT_EQ(CalcSpecialHitChance(30, 4), 0);  // outside random encounters, never
    g_nBattleKind = 0;
}

TEST_F(SpecialsTest, FieldSpecialsSetTheirFlagsAndRunOut) {
    g_nDarkMatter[2] = 2;
    Cast(12);  // 隔離された空
    EXPECT_EQ(IsSpecialFieldOn(kSpecialZeroField), 1);
    EXPECT_EQ(g_specialTable[12].AlTm, 5000);
    EXPECT_EQ(g_nBattlePhase, kPhaseCountdown);
    EXPECT_EQ(IsSpecialBackgroundOn(), 1);
    // 166 ticks of 30 take off 4980 and leave 20. The next tick would pass zero and has to stop
    // there.
    for (int i = 0; i < 166; ++i) TickSpecialTimers();
    EXPECT_EQ(g_specialTable[12].AlTm, 20);
    TickSpecialTimers();
    EXPECT_EQ(g_specialTable[12].AlTm, 0);  // never below 0
    EXPECT_EQ(IsSpecialFieldOn(kSpecialZeroField), 1);  // until a turn starts
    // Slot 4 is a foe while the caster is slot 0: a field that has run out ends at the next unit's
    // turn, whichever side it is on.
    ExpireSpecialsForUnit(4);
    EXPECT_EQ(IsSpecialFieldOn(kSpecialZeroField), 0);
}

TEST_F(SpecialsTest, TimeStopSilencesTheMusicAndGivesItBack) {
    g_nDarkMatter[1] = 3;
    Cast(9);
    EXPECT_TRUE(IsTimeStopOn());
    EXPECT_EQ(g_nTimeStopOwner, 0);
    // The tracks it stopped (whatever played before) are remembered to be played again.
    g_nTimeStopMidi = kMidiBattle1;
    g_nTimeStopMp3 = kMp3Battle1;
    EXPECT_EQ(g_battleStatus[0].nWait, 0);  // the caster acts again at once
    // Only the time stop's own timer runs; the others stand.
    g_specialTable[18].UFg[1] = 1;
    // A witness for the ordinary timers: were they still ticking, this 900 would shrink during the
    // calls below.
    g_specialTable[18].UTm[1] = 900;
    for (int i = 0; i < 66; ++i) RunTimeStopTimer();
    EXPECT_TRUE(IsTimeStopOn());
    EXPECT_EQ(g_specialTable[18].UTm[1], 900);
    RunTimeStopTimer();
    EXPECT_FALSE(IsTimeStopOn());
    EXPECT_EQ(g_nTimeStopOwner, -1);
    EXPECT_EQ(g_nTimeStopMidi, -1);
    EXPECT_EQ(g_nTimeStopMp3, -1);
    // Ending everything later gives nothing back a second time.
    EndAllSpecialEffects();
    EXPECT_EQ(g_nTimeStopMidi, -1);
}

TEST_F(SpecialsTest, SlotEffectsOfTheirOwn) {
    // 神力暴風雪 freezes, 精神停滞 delays every foe, 深淵の迫害 empties HP, 病魔の感染 poisons both.
    g_nDarkMatter[1] = 9;
    Cast(5, 4);
    EXPECT_EQ(HasSpecialFlag(kSpecialFreeze, 4), 1);
    Cast(7);
    EXPECT_EQ(g_battleStatus[4].nWait, 2000);
    EXPECT_EQ(g_battleStatus[5].nWait, 2000);
    g_nDarkMatter[6] = 9;
    g_nBattleKind = 0;
    // This special can miss, so seeds are tried until the phase shows a hit. Fixed seeds keep the
    // run repeatable. The pending change then equals the foe's whole 500 HP.
    for (int seed = 1; seed < 50; ++seed) {
        std::srand(seed);
        Cast(33, 4);
        if (g_nBattlePhase == kPhaseHpChange) break;
    }
    EXPECT_EQ(g_nPendingHpChange, 500);
    // Raising the hit value to 100 takes chance out of the poison, so one cast is enough to check
    // both the target and the caster.
    g_specialTable[31].nHitPercent = 100;
    Cast(31, 5);
    EXPECT_EQ(C(0).nAilment[kAilmentPoison], g_statusTable[kAilmentPoison].nTurns);
    EXPECT_EQ(C(5).nAilment[kAilmentPoison], g_statusTable[kAilmentPoison].nTurns);
}

TEST_F(SpecialsTest, ReversalTurnsTheStrongElementIntoAWeakness) {
    // The reversal has to take off twice the affinity: 60 - 120 = -60, a weakness as large as the
    // resistance was.
    C(4).nElement[0] = 60;
    g_nDarkMatter[1] = 2;
    Cast(6, 4);
    EXPECT_EQ(g_battleStatus[4].zp[0], -120);
    EXPECT_EQ(g_battleStatus[4].nReversedElement, 0);
    g_specialTable[6].UTm[4] = 0;
    ExpireSpecialsForUnit(4);
    EXPECT_EQ(g_battleStatus[4].zp[0], 0);
}

TEST_F(SpecialsTest, StunsGainAndPrayer) {
    g_nDarkMatter[4] = 3;
    Cast(23);  // 神経を突く豪雷: every foe stunned
    for (int s : {4, 5}) {
        EXPECT_EQ(g_battleStatus[s].nStunned, 1);
        EXPECT_EQ(g_battleStatus[s].nWait, 5000);
    }
    // The caster's own wait is longer than the 5000 of the stunned foes, so the stun does not
    // simply win it free turns.
    EXPECT_EQ(g_battleStatus[0].nWait, 6000);
    g_nDarkMatter[6] = 2;
    Cast(32);  // 悪魔の儀式
    EXPECT_EQ(g_nDarkMatter[6], 5);
    g_nDarkMatter[5] = 3;
    Cast(28);  // 束縛された祈り
    EXPECT_EQ(g_battleStatus[0].nWait, kSpecialForever);
    EXPECT_EQ(g_battleStatus[1].nRegenInterval, 200);
    EXPECT_EQ(HasSpecialFlag(kSpecialPrayer, 1), 1);
    // The caster waits without end and gets no flag itself; only its ally carries the prayer and
    // regenerates.
    EXPECT_EQ(HasSpecialFlag(kSpecialPrayer, 0), 0);
    Cast(28);  // once only
    EXPECT_EQ(g_battleStatus[1].nRegenInterval, 200);
}

TEST_F(SpecialsTest, EscapeWorksOnlyInRandomEncounters) {
    g_nDarkMatter[5] = 4;
    g_nBattleKind = 1;
    Cast(27);
    EXPECT_EQ(g_nBattlePhase, kPhaseEscapeFailed);
    g_nBattleKind = 0;
    Cast(27);
    EXPECT_EQ(g_nBattlePhase, kPhaseEscaped);
}

TEST_F(SpecialsTest, AMissShowsTheSideStepAndStillPays) {
    g_nDarkMatter[2] = 1;
    C(4).nBase[kStatEvasion] = 50;  // 風化破鎧 cannot hit
    // The phase is stepped by hand because Cast runs through to the end, and the side-step can
    // only be seen partway through the animation.
    g_nSpecialChosen = 10;
    g_nSpecialState = kSpecialStateFirstTarget;
    UpdateSpecialPhase();
    g_nTarget = 4;
    g_nButtonPressed[kButtonDecide] = 1;
    UpdateSpecialPhase();
    ClearButtonPresses();
    UpdateSpecialPhase();
    // Hit or miss is settled when the special begins, in the same update that pays the cost. The
    // later steps only act on that result.
    EXPECT_EQ(g_nSpecialHit, 0);
    EXPECT_EQ(g_nDarkMatter[2], 0);
    UpdateSpecialPhase();
    EXPECT_EQ(g_battleStatus[4].nX, g_battleStatus[4].nHomeX + 8);
    g_effectAnimations[g_nSpecialAnimation].playing = 0;
    for (int i = 0; i < 40 && g_nSpecialState == kSpecialStateAnimation; ++i) UpdateSpecialPhase();
    EXPECT_EQ(g_battleStatus[4].nX, g_battleStatus[4].nHomeX);
    UpdateSpecialPhase();
    EXPECT_EQ(g_nBattlePhase, kPhaseCountdown);
    // The effect played to its end, but a miss must leave the target's stats untouched.
    EXPECT_EQ(g_battleStatus[4].p_enchant[kStatVitality], 0);
    EXPECT_EQ(g_battleStatus[0].nWait, 1000);
}

TEST_F(SpecialsTest, TheAllyCursorFollowsTheHeldDirection) {
    C(1).nPresent = 1;
    g_nDarkMatter[5] = 1;
    g_nSpecialChosen = 25;
    g_nSpecialState = kSpecialStateFirstTarget;
    UpdateSpecialPhase();
    EXPECT_EQ(g_nTarget, 0);
    g_nDirectionHeld = 8;  // up: the member above
    UpdateSpecialPhase();
    EXPECT_EQ(g_nTarget, 1);
    g_nDirectionHeld = 2;  // down: place 2 is empty, the target stays
    UpdateSpecialPhase();
    EXPECT_EQ(g_nTarget, 1);
    // The held direction is consumed even when it leads nowhere, so one key press cannot be tried
    // again on the following frame.
    EXPECT_EQ(g_nDirectionHeld, 0);
    g_nButtonPressed[kButtonCancel] = 1;
    UpdateSpecialPhase();
    ClearButtonPresses();
    EXPECT_EQ(g_nSpecialState, kSpecialStateChoosing);
    EXPECT_EQ(g_nHealMode, 0);
}

TEST_F(SpecialsTest, DisableAllSpecialsClearsEveryRunTimeWord) {
    g_specialTable[0].AlFg = 1;
    g_specialTable[0].AlTm = 5;
    // Slot 3 holds none of the units placed by SetUp, so the clearing has to cover every slot and
    // not only the occupied ones.
    g_specialTable[18].UFg[3] = 1;
    g_specialTable[18].UTm[3] = 50;
    g_nSpecialMultiTarget = 1;
    EndAllSpecialEffects();
    for (int id = 0; id < g_nSpecialCount; ++id) {
        EXPECT_EQ(g_specialTable[id].AlFg, 0);
        for (int s = 0; s < kCombatantCount; ++s) EXPECT_EQ(g_specialTable[id].UFg[s], 0);
    }
    EXPECT_EQ(g_nSpecialMultiTarget, 0);
}

}  // namespace
