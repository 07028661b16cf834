// The command menu and the targets: the grid cursor with its edges and disabled commands,
// every command's effect and wait, the foe and heal cursors, and the enemies' choice.
#include "tests/battle/battle_fixture.h"

#include <cstdlib>

#include "battle/combat.h"
#include "battle/commands.h"
#include "battle/specials.h"
#include "menu/items_screen.h"

namespace {

// Unit ids: the first two are given to Member() for the party, the next two to Enemies().
const int kHero = 32;
const int kPartner = 35;
const int kSlime = 100;
const int kRat = 103;
const int kFireStaff = 11;  // magic that reaches every foe

// Drives the command phase by setting globals as the input code would and calling one update at a
// time, so a test sees the state straight after a single step.
class CommandTest : public BattleTest {
protected:
    // Hero and partner against enemies in slots 4.. (an empty id leaves a place empty), with
    // the hero's turn started and its menu taking input.
    void HerosTurn(std::initializer_list<int> enemies, int battleKind = 1) {
        Member(0, kHero);
        Member(1, kPartner);
        g_nBattleKind = battleKind;
        g_nScreenActive[kScreenBattle] = 1;
        g_nFadeOutRequest = 0;
        Enemies(enemies);
        // The party, the battle kind and the enemies have to be in place before this call.
        SetUpBattle();
        // Set once more after the setup, because ResetCommandMenu, reached through StartTurnOf,
        // decides from it whether 退却 is enabled.
        g_nBattleKind = battleKind;
        StartTurnOf(0);
    }
    static void StartTurnOf(int slot) {
        // The actor comes first: the menu reset looks at the actor's skills and ailments to enable
        // the commands.
        g_nActor = g_nWaitOwner = slot;
        ResetCommandMenu();
        g_nBattlePhase = kPhaseCommand;
        // State 2 is the menu at rest and taking input; a menu that still has to slide in is at 0.
        g_nCommandMenuState = 2;
    }
    static void Press(int button) { g_nButtonPressed[button] = 1; }
    // Clears the held direction as well as the pressed one, since the heal cursor reads the held
    // one.
    static void Release() { ClearButtonPresses(); g_nDirection = g_nDirectionHeld = 0; }
    static void Place(int x, int y) {
        // Exactly one cell may be lit, so the old one is wiped before the new one is set. The grid
        // is indexed by row first, [y][x].
        std::memset(g_commandGrid, 0, sizeof g_commandGrid);
        g_nCommandX = x;
        g_nCommandY = y;
        g_commandGrid[y][x] = 1;
        g_nCommand = g_nLastCommand = CommandAtCell(x, y);
    }
    // 回復 chosen and confirmed on the member in the slot.
    static void HealSlot(int slot) {
        // Tests change the skill level after the turn has begun, and only this reset enables 回復
        // for the new level.
        ResetCommandMenu();
        Choose(kCommandHeal);
        // The target is set directly, past the cursor. Choose() has already released its button,
        // so the press below is a separate one that confirms the member.
        g_nTarget = slot;
        Press(kButtonDecide);
        UpdateHealTarget();
        Release();
    }
    static void Choose(int command) {
        // Sets the command without moving the grid cursor, so tests of a command's effect do not
        // depend on cursor movement.
        g_nCommand = command;
        Press(kButtonDecide);
        UpdateCommandInput();
        Release();
    }
};

// ---- the grid ------------------------------------------------------------------------------------

TEST_F(CommandTest, TheCursorMovesLikeAKeypadSlidesAlongEdgesAndLeavesDisabledCommands) {
    struct Case {
        const char* what;
        // The digit is a keypad direction: 8 is up, 2 is down, 9 is up-right. Rows count downward,
        // so up lowers y.
        int x, y, digit;
        bool healEnabled;
        int battleKind;
        int endX, endY;
    };
    // A diagonal that runs over one edge keeps its other half: 7 from (1, 0) ends at (0, 0).
    // Landing on a disabled command sends the cursor to the centre, (1, 1), and not back to the
    // cell it left.
    const Case cases[] = {
        {"up from the centre", 1, 1, 8, false, 1, 1, 0},
        {"down-left from the centre", 1, 1, 1, false, 1, 0, 2},
        {"up-right from 道具 to 回復", 1, 0, 9, true, 1, 2, 0},
        {"up-right onto a disabled 回復 snaps back", 1, 0, 9, false, 1, 1, 1},
        {"up-left at the top slides left", 1, 0, 7, false, 1, 0, 0},
        {"down-right at the right edge slides down", 2, 0, 3, false, 0, 2, 1},
        {"down-right onto 退却 in a random battle", 2, 1, 3, false, 0, 2, 2},
        {"down-right onto 退却 in an event battle snaps back", 2, 1, 3, false, 1, 1, 1},
        {"a corner's outward diagonal stays", 0, 0, 7, false, 1, 0, 0},
        {"no digit stays", 0, 2, 0, false, 1, 0, 2},
    };
    for (const Case& c : cases) {
        HerosTurn({kSlime}, c.battleKind);
        // Level 0 leaves 回復 disabled. The menu is reset after the change, because HerosTurn has
        // already enabled commands from the old level.
        SetSkill(g_combatants[0], kSkillHeal, c.healEnabled ? 2 : 0);
        ResetCommandMenu();
        Place(c.x, c.y);
        g_nDirection = c.digit;
        UpdateCommandInput();
        EXPECT_EQ(g_nCommandX, c.endX) << c.what;
        EXPECT_EQ(g_nCommandY, c.endY) << c.what;
        EXPECT_EQ(g_nCommand, CommandAtCell(c.endX, c.endY)) << c.what;
        EXPECT_EQ(g_nLastCommand, g_nCommand) << c.what;
        // The sum over the grid proves that the cell left behind went dark, which checking the end
        // cell alone would miss.
        int lit = 0;
        for (auto& row : g_commandGrid)
            for (int f : row) lit += f;
        EXPECT_EQ(lit, 1) << c.what;
        EXPECT_EQ(g_commandGrid[c.endY][c.endX], 1) << c.what;
        Release();
    }
}

TEST_F(CommandTest, TurnStartEnablesHealOnlyForAnUnsealedHealerAndRetreatOnlyInRandomBattles) {
    HerosTurn({kSlime}, 0);
    SetSkill(g_combatants[0], kSkillHeal, 1);
    ResetCommandMenu();
    EXPECT_EQ(g_commandTable[kCommandHeal].nEnabled, 1);
    EXPECT_EQ(g_commandTable[kCommandRetreat].nEnabled, 1);
    // Seal and battle kind change together, since each governs a different command: the skill is
    // still there, so only the seal can disable 回復.
    g_combatants[0].nAilment[kAilmentSeal] = 2;
    g_nBattleKind = 1;
    ResetCommandMenu();
    EXPECT_EQ(g_commandTable[kCommandHeal].nEnabled, 0);
    EXPECT_EQ(g_commandTable[kCommandRetreat].nEnabled, 0);
    EXPECT_EQ(g_nCommand, kCommandAttack);
    EXPECT_EQ(g_commandGrid[1][1], 1);
}

// ---- the commands ----------------------------------------------------------------------------

TEST_F(CommandTest, EachStanceCommandGivesItsWaitAndEffect) {
    struct Case {
        const char* what;
        int command;
        int wait;
    };
    const Case cases[] = {{"蓄積", kCommandGather, 1190}, {"防御", kCommandGuard, 1200}, {"回避", kCommandEvade, 1250}};
    for (const Case& c : cases) {
        // A fresh battle for each command, so the buffs and wait of one stance are not counted in
        // the next.
        HerosTurn({kSlime});
        UnitRecord& u = g_combatants[0];
        u.nBase[kStatVitality] = 20;
        u.nBonus[kStatVitality] = 5;
        u.nBase[kStatEvasion] = 30;
        int pool = 0;
        // The pool is summed over all its entries because only the total is checked: 蓄積 adds one,
        // whichever entry receives it.
        for (int e : g_nDarkMatter) pool += e;
        Choose(c.command);
        const BattleStatusRecord& s = g_battleStatus[0];
        EXPECT_EQ(s.nWait, c.wait) << c.what;
        EXPECT_EQ(g_nBattlePhase, kPhaseCountdown) << c.what;
        EXPECT_EQ(g_nCommandMenuState, 0) << c.what << ": the menu slides in again next time";
        int after = 0;
        for (int e : g_nDarkMatter) after += e;
        EXPECT_EQ(after - pool, c.command == kCommandGather ? 1 : 0) << c.what;
        // 防御 adds the whole of base and bonus, 20 plus 5, as a buff.
        EXPECT_EQ(s.p_enchant[kStatVitality], c.command == kCommandGuard ? 25 : 0) << c.what;
        EXPECT_EQ(s.nGuard, c.command == kCommandGuard ? 1 : 0) << c.what;
        // 7 fits a quarter of the evasion of 30 with the fraction cut off.
        EXPECT_EQ(s.p_enchant[kStatEvasion], c.command == kCommandEvade ? 7 : 0) << c.what;
        EXPECT_EQ(s.nEvade, c.command == kCommandEvade ? 1 : 0) << c.what;
    }
}

TEST_F(CommandTest, AttackAndSacrificeStartOnTheLowestPresentEnemy) {
    for (int command : {kCommandAttack, kCommandSacrifice}) {
        // The two empty ids leave slots 4 and 5 without a foe, so the cursor has to search and not
        // just start at 4.
        HerosTurn({-1, -1, kSlime, kRat});  // slots 6 and 7
        Choose(command);
        EXPECT_EQ(g_nBattlePhase, kPhaseTarget);
        EXPECT_EQ(g_nTarget, 6);
        EXPECT_EQ(g_nSacrifice, command == kCommandSacrifice ? 1 : 0);
        // The sacrifice's long wait is only pending here, as the blow has not been struck yet.
        EXPECT_EQ(g_nPendingWait, command == kCommandSacrifice ? 3000 : 0);
    }
}

// The seed whose first roll of 0..99 is `roll`.
unsigned SeedRolling(int roll) {
    // The loop has no end of its own: a roll outside 0 to 99 would never be found. The generator
    // is left past the roll, so the caller has to seed it again.
    for (unsigned seed = 1;; ++seed) {
        std::srand(seed);
        if (std::rand() % 100 == roll) return seed;
    }
}

TEST_F(CommandTest, RetreatGetsAwayOnARollOfSixtyOrMore) {
    // 59 and 60 are the two sides of the limit, 0 and 99 the ends of the roll.
    for (int roll : {0, 59, 60, 99}) {
        HerosTurn({kSlime}, 0);
        std::srand(SeedRolling(roll));
        Choose(kCommandRetreat);
        // The wait is charged before the outcome matters: a failed attempt costs the same 1700.
        EXPECT_EQ(g_battleStatus[0].nWait, 1700) << roll;
        if (roll >= 60) {
            EXPECT_EQ(g_nBattlePhase, kPhaseEscaped) << roll;
            EXPECT_EQ(g_nScreenActive[kScreenBattle], 0) << roll;
            EXPECT_EQ(g_nNextScreen, kScreenBattle) << "the battle comes back for the escape";
            EXPECT_EQ(g_nFadeOutRequest, 1) << roll;
        } else {
            EXPECT_EQ(g_nBattlePhase, kPhaseEscapeFailed) << roll;
            EXPECT_EQ(g_nScreenActive[kScreenBattle], 1) << roll;
        }
    }
}

TEST_F(CommandTest, RetreatInAnEventBattleFailsWithoutARoll) {
    HerosTurn({kSlime}, 1);
    g_commandTable[kCommandRetreat].nEnabled = 1;  // as if it could be chosen
    std::srand(5);
    // The first number of seed 5 is noted, then the seed is set again. If the command drew
    // anything, the later std::rand() would return the second number.
    const int next = std::rand();
    std::srand(5);
    Choose(kCommandRetreat);
    EXPECT_EQ(g_nBattlePhase, kPhaseEscapeFailed);
    EXPECT_EQ(std::rand(), next) << "no number was drawn";
}

TEST_F(CommandTest, SpecialGoesToTheSpecialPhase) {
    HerosTurn({kSlime});
    Choose(kCommandSpecial);
    EXPECT_EQ(g_nBattlePhase, kPhaseSpecial);
}

TEST_F(CommandTest, ItemsOpenTheItemsScreenWithThePartyWrittenBackAndCancelComesBack) {
    HerosTurn({kSlime});
    g_combatants[0].nHp = 7;
    Choose(kCommandItem);
    EXPECT_EQ(g_roster[0].nHp, 7) << "the battle's HP goes to the items screen";
    EXPECT_EQ(g_nScreenActive[kScreenBattle], 0);
    EXPECT_EQ(g_nScreenActive[kScreenItems], 1);
    EXPECT_EQ(g_nItemsFromBattle, 1);
    // A value different from the 7 written out shows that the return really reads the roster.
    g_roster[0].nHp = 9;  // as a potion on the items screen leaves it
    ReturnToBattleFromItems();
    EXPECT_EQ(g_nScreenActive[kScreenBattle], 1);
    EXPECT_EQ(g_combatants[0].nHp, 9);
    EXPECT_EQ(g_nBattlePhase, kPhaseCommand);
    EXPECT_EQ(g_nCommandMenuState, 0) << "the menu slides in again";
}

TEST_F(CommandTest, AFixedPartyCannotOpenTheItemsScreen) {
    // The items screen would write the roster's members over the fixed party's places.
    HerosTurn({kSlime});
    EXPECT_EQ(g_commandTable[kCommandItem].nEnabled, 1);
    g_nFixedPartyInBattle = 1;
    // The flag takes effect when the menu is reset, not at the moment it is set.
    ResetCommandMenu();
    EXPECT_EQ(g_commandTable[kCommandItem].nEnabled, 0);
    // The cursor is put on the disabled 道具 cell with no direction pressed; the update alone moves
    // it back to the centre.
    Place(1, 0);
    UpdateCommandInput();
    EXPECT_EQ(g_nCommand, kCommandAttack);
}

TEST_F(CommandTest, HealWithoutTheSpForItShowsTheMessageAndComesBackToTheMenu) {
    HerosTurn({kSlime});
    SetSkill(g_combatants[0], kSkillHeal, 4);
    ResetCommandMenu();
    // A level 4 heal costs 4 SP, so 3 is one short and 4 just enough.
    g_combatants[0].nSp = 3;
    Choose(kCommandHeal);
    EXPECT_EQ(g_nBattlePhase, kPhaseMessage);
    EXPECT_EQ(g_nMessageKind, 0);
    EXPECT_EQ(g_nMessageReturnPhase, kPhaseCommand);
    g_combatants[0].nSp = 4;
    // The first try left the battle in the message phase, so the turn is started again before the
    // second.
    StartTurnOf(0);
    Choose(kCommandHeal);
    EXPECT_EQ(g_nBattlePhase, kPhaseTarget);
    EXPECT_EQ(g_nHealMode, 1);
    EXPECT_EQ(g_nTarget, 0);
}

// ---- the foe cursor ------------------------------------------------------------------------------

TEST_F(CommandTest, TheFoeCursorSkipsAbsentSlotsAndWraps) {
    HerosTurn({kSlime, -1, kRat, -1, -1, -1, -1, -1, kSlime});  // slots 4, 6, 12
    struct Case {
        int from, digit, to;
    };
    // Digits 1, 2, 3, 6 and 9 go to the next foe and 4, 7 and 8 to the one before. Both ways pass
    // over the gaps and wrap between slots 12 and 4.
    const Case cases[] = {{4, 6, 6}, {6, 2, 12}, {12, 3, 4}, {4, 4, 12}, {12, 8, 6}, {6, 7, 4}, {4, 9, 6}, {4, 1, 6}};
    for (const Case& c : cases) {
        g_nBattlePhase = kPhaseTarget;
        g_nTarget = c.from;
        g_nDirection = c.digit;
        UpdateAttackTarget();
        EXPECT_EQ(g_nTarget, c.to) << c.from << " digit " << c.digit;
        EXPECT_EQ(g_nBattlePhase, kPhaseTarget);
    }
    // A foe that fell (no longer present) is passed over.
    g_combatants[6].nPresent = 0;
    EXPECT_EQ(SelectNextTarget(4, 0, 0), 12);
    EXPECT_EQ(SelectPrevTarget(12, 0, 0), 4);
    // With nobody else to go to, the cursor stays.
    g_combatants[12].nPresent = 0;
    // The search comes round to where it began and gives back the same slot, so the caller still
    // holds a valid target.
    EXPECT_EQ(SelectNextTarget(4, 0, 0), 4);
}

TEST_F(CommandTest, DecideStrikesTheTargetAndACharmedMemberStrikesItself) {
    for (bool charmed : {false, true}) {
        HerosTurn({kSlime, kRat});
        // The ailment is set after HerosTurn, which builds the combatants afresh on each pass.
        g_combatants[0].nAilment[kAilmentCharm] = charmed ? 3 : 0;
        Choose(kCommandAttack);
        g_nDirection = 6;
        UpdateAttackTarget();
        // The direction is let go before the button is pressed, or the second update could move
        // the cursor on from slot 5.
        Release();
        Press(kButtonDecide);
        UpdateAttackTarget();
        EXPECT_EQ(g_nBattlePhase, kPhaseSkillRolls);
        // The cursor had moved to slot 5 in both passes; charm replaces that choice with the
        // member's own slot 0.
        EXPECT_EQ(g_nTarget, charmed ? 0 : 5);
        Release();
    }
}

TEST_F(CommandTest, AnAllFoeMagicWeaponFlagsEveryLivingFoeAndHoldsTheCursor) {
    HerosTurn({kSlime, kRat, kSlime});
    UnitRecord& u = g_combatants[0];
    u.nWeapon = kFireStaff;
    // SP for three foes, so that the fallen one cannot be left out merely for want of SP.
    u.nSp = g_weaponTable[kFireStaff].nSpCost * 3;
    g_combatants[6].nAilment[kAilmentDeath] = 1;  // fallen, not yet gone
    Choose(kCommandAttack);
    g_nDirection = 6;
    UpdateAttackTarget();
    // Direction 6 would lead to slot 5. With all foes flagged there is nothing to choose, and the
    // cursor stays.
    EXPECT_EQ(g_nTarget, 4);
    EXPECT_EQ(CountTargetFlags(), 2);
    EXPECT_EQ(g_targetFlags[4], 1);
    EXPECT_EQ(g_targetFlags[5], 1);
    EXPECT_EQ(g_targetFlags[6], 0);
    Release();
    // Without the SP for every foe the cursor moves as usual.
    ClearTargetFlags();
    u.nSp = 0;
    g_nDirection = 6;
    UpdateAttackTarget();
    EXPECT_EQ(g_nTarget, 5);
    EXPECT_EQ(CountTargetFlags(), 0);
}

// ---- the heal cursor ------------------------------------------------------------------------------

TEST_F(CommandTest, TheHealCursorGoesToTheSlotOfTheHeldDirection) {
    EXPECT_EQ(HealCursorSlot(0), -1);
    // Indexed by digit: the bottom row gives slot 2, the top row slot 1, left and centre slot 0,
    // right slot 3. Entry 0, no direction, is checked on its own above.
    const int expected[10] = {-1, 2, 2, 2, 0, 0, 3, 1, 1, 1};
    for (int d = 1; d <= 9; ++d) EXPECT_EQ(HealCursorSlot(d), expected[d]) << d;

    HerosTurn({kSlime});  // members in slots 0 and 1
    SetSkill(g_combatants[0], kSkillHeal, 3);
    ResetCommandMenu();
    Choose(kCommandHeal);
    g_nLastHealTarget = 0;
    // This cursor follows the held direction, unlike the foe cursor, which steps on a press.
    g_nDirectionHeld = 8;
    UpdateHealTarget();
    EXPECT_EQ(g_nTarget, 1);
    EXPECT_EQ(g_nLastHealTarget, 1);
    g_nDirectionHeld = 2;  // slot 2 is empty: refused
    UpdateHealTarget();
    EXPECT_EQ(g_nTarget, 1);
    EXPECT_EQ(g_nLastHealTarget, 1);
    // The refused direction is also dropped, so holding it does not repeat the attempt on the next
    // update.
    EXPECT_EQ(g_nDirectionHeld, 0);
}

TEST_F(CommandTest, HealConfirmsALivingMemberAndFromLevelNineRevivesAFallenOne) {
    struct Case {
        int level;
        bool fallen;
        bool confirmed;
    };
    // Levels 8 and 9 on a fallen member are the two sides of the limit for revival; a living one
    // needs no such level.
    const Case cases[] = {{3, false, true}, {8, true, false}, {9, true, true}};
    for (const Case& c : cases) {
        HerosTurn({kSlime});
        UnitRecord& healer = g_combatants[0];
        SetSkill(healer, kSkillHeal, c.level);
        healer.nSp = 20;
        healer.nBase[kStatKnowledge] = 10;
        healer.nBonus[kStatKnowledge] = 2;
        UnitRecord& t = g_combatants[1];
        t.nHp = c.fallen ? 0 : 5;
        // HP 0 and the death ailment are set together, as both mark a fallen member.
        t.nAilment[kAilmentDeath] = c.fallen ? 1 : 0;
        g_battleStatus[1].nDeathFade = 0;
        HealSlot(1);
        // A refusal keeps the cursor phase and costs no SP, so the player can pick someone else.
        if (!c.confirmed) {
            EXPECT_EQ(g_nBattlePhase, kPhaseTarget) << c.level;
            EXPECT_EQ(healer.nSp, 20);
            continue;
        }
        EXPECT_EQ(g_nBattlePhase, kPhaseEffect) << c.level;
        EXPECT_EQ(g_nEffectReturnPhase, kPhaseHpChange);
        EXPECT_EQ(g_nEffectAnimation, kFxHealSkill);
        EXPECT_EQ(g_nEffectSlot, 1);
        // 25 for each level plus knowledge, 10 and 2: level 3 heals 87 and level 9 heals 237.
        EXPECT_EQ(g_nPendingHpChange, 25 * c.level + 12);
        // The amount is still pending: the member's HP has not moved yet, and the effect plays
        // before the HP change phase.
        EXPECT_EQ(g_nHpBefore, t.nHp);
        EXPECT_EQ(g_nNumberStyle, kNumberHeal);
        EXPECT_EQ(healer.nSp, 20 - c.level);
        EXPECT_EQ(t.nAilment[kAilmentDeath], 0) << "standing again";
    }
}

TEST_F(CommandTest, AHealFoughtThroughEndsWithTheHealersWait) {
    HerosTurn({kSlime});
    SetSkill(g_combatants[0], kSkillHeal, 2);
    g_combatants[0].nSp = 10;
    UnitRecord& t = g_combatants[1];
    t.nHp = 1;
    HealSlot(1);
    // Runs the effect and the HP change through to the countdown. ASSERT stops the test if 600
    // steps are not enough, as the checks below would then look at a half-finished heal.
    ASSERT_TRUE(RunUntil([] { return g_nBattlePhase == kPhaseCountdown; }, 600));
    EXPECT_EQ(g_battleStatus[0].nWait, 1800 + 30 * 2);
    // Starts from 1 HP and adds 25 for each of 2 levels plus the healer's knowledge, cut at the
    // member's maximum.
    EXPECT_EQ(t.nHp, std::min(GetMaxHp(&t), 1 + 50 + GetEffectiveStat(&g_combatants[0], kStatKnowledge)));
    EXPECT_EQ(g_nHealMode, 0);
}

// ---- the enemies' choice -----------------------------------------------------------------------

TEST_F(CommandTest, AnEnemyPicksAMemberByItsRollAndDrawsAgainOnAFallenOne) {
    Member(0, kHero);
    Member(1, kPartner);
    Member(2, kHero);
    Enemies({kSlime});
    SetUpBattle();
    // The fallen member is the one in slot 0, which takes 75 rolls in a hundred, so lost draws are
    // common.
    g_combatants[0].nAilment[kAilmentDeath] = 1;  // the front member has fallen
    int lost = 0, draws = 0;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        std::srand(seed);
        const int r = std::rand() % 100;
        // The expected slot worked out from the roll: 0 to 74 is slot 0, 75 to 84 slot 1, 85 to 94
        // slot 2, and the last five slot 3, which is empty here.
        const int slot = r < 75 ? 0 : r < 85 ? 1 : r < 95 ? 2 : 3;
        // Seeded again so that UpdateEnemyChoice draws the same number that was just looked at.
        std::srand(seed);
        g_nActor = 4;
        g_nBattlePhase = kPhaseEnemyChoice;
        UpdateEnemyChoice();
        ++draws;
        if (slot == 1 || slot == 2) {
            EXPECT_EQ(g_nTarget, slot) << "roll " << r;
            EXPECT_EQ(g_nBattlePhase, kPhaseSkillRolls);
        } else {
            ++lost;
            // A lost draw clears the target and stays in the choice phase, so the enemy draws
            // again on the next update and does not lose its turn.
            EXPECT_EQ(g_nTarget, -1) << "roll " << r;
            EXPECT_EQ(g_nBattlePhase, kPhaseEnemyChoice);
        }
    }
    // Slots 0 and 3 together take 80 rolls in a hundred, about 48 of the 60 draws, so more than
    // half leaves a wide margin.
    EXPECT_GT(lost, draws / 2) << "most draws land on the fallen front member";
}

}  // namespace
