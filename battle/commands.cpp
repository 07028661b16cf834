/*
 * Runs the choices of a turn: the command menu, the target cursor for attacks and heals, and the
 * enemy's choice of target. ResetCommandMenu must run first, as it decides which commands are
 * enabled; UpdateCommandInput then moves the cursor and hands a decided command to
 * CarryOutCommand. The outcome travels through globals: g_nTarget, the pending values and
 * g_nBattlePhase, which picks what runs next. The target functions settle g_nTarget or the target
 * flags before moving on. The searches and counters at the end serve these choices and the SP test
 * of weapon magic.
 */
#include "battle/commands.h"

#include <cstdlib>
#include <cstring>

#include "battle/battle_end.h"
#include "battle/battle_phases.h"
#include "battle/battle_state.h"
#include "battle/combat.h"
#include "battle/motion.h"
#include "battle/special_phase.h"
#include "battle/specials.h"
#include "data/stats.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "frame/sound.h"
#include "frame/sound_ids.h"
#include "menu/items_screen.h"

namespace {

// Direction vectors of the direction digits 0..9, as on a numeric keypad (y grows downward).
const int kDigitDx[10] = {0, -1, 0, 1, -1, 0, 1, -1, 0, 1};
const int kDigitDy[10] = {0, 1, 1, 1, 0, 0, 0, -1, -1, -1};
// The heal cursor's party slot for each held digit: slot 1 stands top, 2 bottom, 0 front,
// 3 back.
const int kHealCursorSlot[10] = {-1, 2, 2, 2, 0, 0, 3, 1, 1, 1};

const int kGatherWait = 1190;
const int kGuardWait = 1200;
const int kEvadeWait = 1250;
const int kRetreatWait = 1700;
// Unlike the waits above, this one is not given to the wait owner at the command; it is left in
// g_nPendingWait while the attack still has to run.
const int kSacrificePendingWait = 3000;
const int kRetreatChance = 60;   // a roll of 60..99 gets away
const int kReviveHealLevel = 9;  // 回復 from this level on also raises the fallen
const int kHealPerLevel = 25;
const int kNoSpMessage = 0;
const int kAnimHeal = 18;

bool InGrid(int v) { return v >= 0 && v <= 2; }

// Works on g_nWaitOwner, not g_nActor, and does nothing when there is no owner. The bar is redrawn
// from the new wait, so both change together.
void SetOwnerWait(int wait) {
    if (BattleStatusRecord* s = SlotStatus(g_nWaitOwner)) {
        s->nWait = wait;
        RecomputeWaitBar(g_nWaitOwner);
    }
}

// The cursor moved to (x, y): the highlight follows and a new command sounds.
void PlaceCursor(int x, int y, bool sound) {
    // Clearing the whole grid first keeps exactly one cell set. The caller must pass x and y in
    // 0..2, as nothing is checked here.
    std::memset(g_commandGrid, 0, sizeof g_commandGrid);
    g_nCommandX = x;
    g_nCommandY = y;
    g_commandGrid[y][x] = 1;
    g_nCommand = CommandAtCell(x, y);
    // Compares commands, not cells, so a cursor put back on the same command stays silent.
    if (sound && g_nCommand != g_nLastCommand) PlaySe(kSeCursor);
    g_nLastCommand = g_nCommand;
}

void MoveCommandCursor(int digit) {
    // 0 means no direction; the test also keeps the digit inside the two tables.
    if (digit <= 0 || digit > 9) return;
    const int dx = kDigitDx[digit], dy = kDigitDy[digit];
    int x = g_nCommandX, y = g_nCommandY;
    if (InGrid(x + dx) && InGrid(y + dy)) {
        PlaceCursor(x + dx, y + dy, true);
        return;
    }
    // A diagonal at an edge slides along it.
    if (InGrid(x + dx)) {
        // At most one of the two slides can apply, since a move valid on both axes has returned
        // above. Digit 9 at x = 2, y = 1 cannot go right, so it goes up to y = 0; in the corner x
        // = 2, y = 0 nothing moves.
        x += dx;
        PlaceCursor(x, y, true);
    }
    if (InGrid(y + dy)) {
        y += dy;
        PlaceCursor(x, y, true);
    }
}

// 防御 and 回避: a stance that raises one buff until the unit's next turn starts.
void TakeStance(int& buff, int amount, int& stance, int wait) {
    PlaySe(kSeDecide);
    buff += amount;
    stance = 1;
    SetOwnerWait(wait);
    g_nBattlePhase = kPhaseCountdown;
}

void Retreat() {
    // Outside random encounters the attempt fails without a roll and without a new wait.
    if (g_nBattleKind != 0) {
        g_nBattlePhase = kPhaseEscapeFailed;
        return;
    }
    const int r = std::rand() % 100;
    // Set before the roll is judged, so a failed attempt costs the same wait as a successful one.
    SetOwnerWait(kRetreatWait);
    // Rolls 60..99 succeed, 40 in 100.
    if (r >= kRetreatChance) {
        g_nBattlePhase = kPhaseEscaped;
        // The battle screen comes back after the fade for the escape's own sequence.
        FadeToScreen(kScreenBattle, kScreenBattle);
        PlaySe(kSeEscape);
    } else {
        g_nBattlePhase = kPhaseEscapeFailed;
    }
}

void StartHealCommand() {
    const int actor = g_nActor;
    UnitRecord* a = Combatant(actor);
    if (!a) return;
    // The cost is one SP per skill level. It is only tested here; UpdateHealTarget takes it once a
    // target is confirmed.
    if (SkillLevel(actor, kSkillHeal) > a->nSp) {
        PlaySe(kSeBuzzer);
        // After the message the battle returns to the command phase, so the player can choose
        // something else.
        g_nMessageReturnPhase = kPhaseCommand;
        g_nMessageKind = kNoSpMessage;
        g_nBattlePhaseFrame = 0;
        g_nBattlePhase = kPhaseMessage;
        return;
    }
    PlaySe(kSeDecide);
    g_nTarget = FirstPresentAlly(actor);
    // Attacks go on to the same target phase; of the commands here only this one sets the heal
    // mode.
    g_nHealMode = 1;
    g_nBattlePhase = kPhaseTarget;
}

}  // namespace

void ResetCommandMenu() {
    // Everything goes off first, so a command past kCommandItem stays off unless it is enabled by
    // name below. The exceptions must follow the loop, which would otherwise switch them on again.
    for (CommandRecord& c : g_commandTable) c.nEnabled = 0;
    int actor = g_nActor;
    for (int k = 0; k <= kCommandItem; ++k) g_commandTable[k].nEnabled = 1;
    if (g_nBattleKind != 0) g_commandTable[kCommandRetreat].nEnabled = 0;
    // The items screen works on the roster: a fixed party's places are other units.
    if (g_nFixedPartyInBattle) g_commandTable[kCommandItem].nEnabled = 0;
    // Only skill level and seal count here. Too little SP leaves the command selectable, and
    // StartHealCommand answers it with the buzzer.
    g_commandTable[kCommandHeal].nEnabled =
        SkillLevel(actor, kSkillHeal) >= 1 && !HasAilment(actor, kAilmentSeal) ? 1 : 0;
    std::memset(g_commandGrid, 0, sizeof g_commandGrid);
    g_commandGrid[1][1] = 1;
    g_nCommandX = g_nCommandY = 1;
    // Both are set alike, so the cursor sound waits for a move to a different command.
    g_nCommand = g_nLastCommand = kCommandAttack;
}

void UpdateCommandInput() {
    MoveCommandCursor(g_nDirection);
    // A disabled command never keeps the cursor: back to 攻撃, quietly.
    if (g_nCommand < 0 || g_nCommand >= kCommandCount || g_commandTable[g_nCommand].nEnabled == 0)
        PlaceCursor(1, 1, false);
    // Read after the move and the fallback, so a press in the same frame carries out the command
    // the cursor ends on.
    if (g_nButtonPressed[kButtonDecide]) CarryOutCommand(g_nCommand);
}

void CarryOutCommand(int command) {
    const int actor = g_nActor;
    UnitRecord* a = Combatant(actor);
    // Repeats the enabled test for callers that do not come through the menu, and keeps the table
    // index in range.
    if (!a || command < 0 || command >= kCommandCount || g_commandTable[command].nEnabled == 0) return;
    BattleStatusRecord& s = g_battleStatus[actor];
    g_nCommandMenuState = 0;  // the menu slides in again at the next command input
    switch (command) {
        case kCommandGather:
            PlaySe(kSeCharge);
            GainDarkMatter(actor);
            SetOwnerWait(kGatherWait);
            g_nBattlePhase = kPhaseCountdown;
            break;
        case kCommandGuard:
            // The amount is the unit's own vitality without buffs: base 40 and bonus 10 add 50, so
            // an unbuffed unit defends with 100.
            TakeStance(p_enchant_vit(s), a->nBase[kStatVitality] + a->nBonus[kStatVitality], s.nGuard, kGuardWait);
            break;
        case kCommandRetreat:
            PlaySe(kSeDecide);
            Retreat();
            break;
        case kCommandSacrifice:
            PlaySe(kSeDecide);
            // May be -1 when no foe is present; UpdateAttackTarget accepts a decision only on a
            // present unit of the other side.
            g_nTarget = FirstPresentFoe(actor);
            g_nSacrifice = 1;
            g_nPendingWait = kSacrificePendingWait;
            g_nBattlePhase = kPhaseTarget;
            break;
        case kCommandAttackPlain:
        case kCommandAttack:
            PlaySe(kSeDecide);
            g_nTarget = FirstPresentFoe(actor);
            g_nBattlePhase = kPhaseTarget;
            break;
        case kCommandEvade:
            // A quarter of base evasion in whole numbers, bonus left out: 30 adds 7.
            TakeStance(p_enchant_flee(s), a->nBase[kStatEvasion] / 4, s.nEvade, kEvadeWait);
            break;
        case kCommandSpecial:
            PlaySe(kSeToCamp);
            g_nSpecialState = kSpecialStateStart;
            g_nBattlePhase = kPhaseSpecial;
            break;
        case kCommandItem:
            // The items screen in its battle mode; it hands the battle back when it is done.
            PlaySe(kSeToCamp);
            // The items screen works on the roster, so the party has to be written back before the
            // switch.
            WriteBackParty();
            g_nItemsFromBattle = 1;
            // The battle phase and the wait are left untouched, so choosing the item command does
            // not itself end the turn.
            SwitchToScreen(kScreenBattle, kScreenItems);
            break;
        case kCommandHeal:
            StartHealCommand();
            break;
        default:
            break;
    }
}

int HealCursorSlot(int digit) { return digit >= 0 && digit <= 9 ? kHealCursorSlot[digit] : -1; }

// Returns k when it fits and current when it does not. The callers take any other value than
// current as success, which works because they never offer current itself.
int TryTargetCandidate(int current, int healMode, int actorSide, int k) {
    if (!IsPresent(k)) return current;
    const bool ownSide = SideOf(k) == actorSide;
    // Heal mode 1 accepts only the actor's own side, any other mode only the opposite side.
    if (healMode == 1 ? !ownSide : ownSide) return current;
    PlaySe(kSeCursor);
    return k;
}

// Searches upward and wraps round once. With foes at 4, 5 and 8, 5 leads to 8 and 8 leads back to
// 4. From -1 the first loop covers all slots; with no other candidate the target stays.
int SelectNextTarget(int current, int healMode, int actorSide) {
    for (int k = current + 1; k < kCombatantCount; ++k) {
        int t = TryTargetCandidate(current, healMode, actorSide, k);
        if (t != current) return t;
    }
    for (int k = 0; k < current; ++k) {
        int t = TryTargetCandidate(current, healMode, actorSide, k);
        if (t != current) return t;
    }
    return current;
}

// The mirror image: 8 leads to 5, and 4 passes the party slots and wraps from 12 down to 8.
int SelectPrevTarget(int current, int healMode, int actorSide) {
    for (int k = current - 1; k >= 0; --k) {
        int t = TryTargetCandidate(current, healMode, actorSide, k);
        if (t != current) return t;
    }
    for (int k = kCombatantCount - 1; k > current; --k) {
        int t = TryTargetCandidate(current, healMode, actorSide, k);
        if (t != current) return t;
    }
    return current;
}

void UpdateAttackTarget() {
    const int actor = g_nActor;
    const int side = SideOf(actor);
    // The decision comes before the direction, so a press takes the target already marked, not one
    // reached in this frame.
    if (IsPresent(g_nTarget) && SideOf(g_nTarget) != side && g_nButtonPressed[kButtonDecide]) {
        PlaySe(kSeDecide);
        // A charmed unit strikes itself, whichever foe was confirmed.
        if (HasAilment(actor, kAilmentCharm)) g_nTarget = actor;
        g_nBattlePhase = kPhaseSkillRolls;
        return;
    }
    // Needs the SP for all living foes at once; with less, the cursor picks a single target as
    // usual.
    if (CanCastWeaponMagic(actor, 1) && WeaponReachesAll(actor)) {
        // Every living foe is a target: the cursor stays.
        FlagAllLivingFoes();
        return;
    }
    const int d = g_nDirection;
    if (IsDirRight(d) || IsDirDown(d)) {
        g_nTarget = SelectNextTarget(g_nTarget, 0, side);
    } else if (IsDirLeft(d) || IsDirUp(d)) {
        g_nTarget = SelectPrevTarget(g_nTarget, 0, side);
    }
}

void UpdateHealTarget() {
    const int actor = g_nActor;
    const int level = SkillLevel(actor, kSkillHeal);
    const int target = g_nTarget;
    // A fallen ally can be confirmed only from the level at which the heal also revives.
    const bool canConfirm = IsPresent(target) && SideOf(target) == SideOf(actor) &&
                            (level >= kReviveHealLevel || !IsKnockedOut(target));
    if (canConfirm && g_nButtonPressed[kButtonDecide]) {
        UnitRecord& t = g_combatants[target];
        if (level >= kReviveHealLevel) {
            // The death ailment and its fade must go before the HP change is shown, or the healed
            // member would still count as knocked out.
            t.nAilment[kAilmentDeath] = 0;
            g_battleStatus[target].nDeathFade = 0;
        }
        g_nHpBefore = t.nHp;
        // Level 4 with an effective knowledge of 30 heals 4 * 25 + 30 = 130. The sum is left
        // pending, with no limit at maximum HP applied here.
        g_nPendingHpChange = kHealPerLevel * level + GetEffectiveStat(&g_combatants[actor], kStatKnowledge);
        if (UnitRecord* owner = Combatant(g_nWaitOwner)) owner->nSp -= level;
        g_nNumberStyle = kNumberHeal;
        StartBattleEffect(kPhaseHpChange, target, kAnimHeal);
        SaveActorPosition();
        return;
    }
    // The held direction names a party place directly instead of stepping through the members.
    const int slot = HealCursorSlot(g_nDirectionHeld);
    if (slot < 0) return;
    g_nTarget = slot;
    // Holding the key on one place would otherwise repeat the cursor sound in every frame.
    if (slot == g_nLastHealTarget) return;
    if (IsPresent(slot)) {
        PlaySe(kSeCursor);
        g_nLastHealTarget = slot;
    } else {
        // An empty place sends the cursor back to where it last stood, and the held digit is
        // dropped so the same place is not tried again straight away.
        g_nTarget = g_nLastHealTarget;
        g_nDirectionHeld = 0;
    }
}

void UpdateEnemyChoice() {
    int r = std::rand() % 100;
    // Slot 0 draws 75 in 100, slots 1 and 2 get 10 each and slot 3 gets 5. Rejected draws are
    // repeated, so the others keep their proportions: with only slot 0 down they come to 40, 40
    // and 20 percent.
    int slot = r < 75 ? 0 : r < 85 ? 1 : r < 95 ? 2 : 3;
    if (SideOf(slot) == SideOf(g_nActor) || !IsPresentAlive(slot)) {
        g_nTarget = -1;  // drawn again in the next frame
        // The phase is not changed, which is what brings the next draw.
        return;
    }
    g_nTarget = HasAilment(g_nActor, kAilmentCharm) ? g_nActor : slot;
    if (CanCastWeaponMagic(g_nActor, 1) && WeaponReachesAll(g_nActor)) FlagAllLivingFoes();
    g_nBattlePhase = kPhaseSkillRolls;
}

void ClearTargetFlags() { std::memset(g_targetFlags, 0, sizeof g_targetFlags); }

int CountTargetFlags() {
    int n = 0;
    for (int f : g_targetFlags) n += f != 0 ? 1 : 0;
    return n;
}

// For a slot outside the table SideOf gives -1, which matches no unit, so all living units are
// counted.
int CountLivingFoes(int slot) {
    int n = 0;
    for (int s = 0; s < kCombatantCount; ++s)
        if (IsPresentAlive(s) && SideOf(s) != SideOf(slot)) ++n;
    return n;
}

void FlagAllLivingFoes() {
    // Cleared first, so a unit that fell since the last flagging drops out.
    ClearTargetFlags();
    for (int s = 0; s < kCombatantCount; ++s)
        if (IsPresentAlive(s) && SideOf(s) != SideOf(g_nActor)) g_targetFlags[s] = 1;
}

// Takes both sides, the actor included.
void FlagAllLivingUnits() {
    ClearTargetFlags();
    for (int s = 0; s < kCombatantCount; ++s)
        if (IsPresentAlive(s)) g_targetFlags[s] = 1;
}

// Asks for presence only, so a knocked-out unit can be returned; callers must also expect -1.
int FirstPresentFoe(int slot) {
    for (int s = 0; s < kCombatantCount; ++s)
        if (IsPresent(s) && SideOf(s) != SideOf(slot)) return s;
    return -1;
}

// The lowest slot wins, which may be the asking unit itself: slot 2 gets 0 when slot 0 is present.
int FirstPresentAlly(int slot) {
    for (int s = 0; s < kCombatantCount; ++s)
        if (IsPresent(s) && SideOf(s) == SideOf(slot)) return s;
    return -1;
}
