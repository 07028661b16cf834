// Phase 30000: choosing a special and its target, paying, the animation with its hit and miss
// motions, and the effect of each special type.
#include "battle/special_phase.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "battle/battle_setup.h"
#include "battle/battle_state.h"
#include "battle/combat.h"
#include "battle/commands.h"
#include "battle/motion.h"
#include "battle/skill_triggers.h"
#include "battle/specials.h"
#include "data/stats.h"
#include "frame/effect_animations.h"
#include "frame/effects.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "frame/sound.h"
#include "frame/sound_ids.h"
#include "menu/status_specials.h"

// The id that Chosen and ChosenW look up at each step. It has to stay the same from the choice to
// the effect, or the later steps would work on another special's record.
int g_nSpecialChosen = -1;
// UpdateSpecialPhase handles one state per call: start, choosing, first target, cursor, begin,
// animation, execute. Specials with no target to pick skip the cursor.
int g_nSpecialState = kSpecialStateStart;
// The roll for a single target, or 1 for types that take effect without a roll. BeginSpecialSkill
// sets it and ExecuteSpecialSkill reads it after the animation, so nothing in between may change
// it.
int g_nSpecialHit = 0;
// The rolls of specials on several units, indexed by slot. They are kept apart from g_nSpecialHit,
// which stays 0 for those specials.
int g_specialSlotHit[13];
int g_nSpecialAnimation = -1;
// The ally place chosen last. A held direction is seen again on later frames, and comparing with
// this keeps it from replaying the cursor sound.
int g_nSpecialLastAllyTarget = -1;
// Frames since the animation ended; g_nBattlePhaseFrame keeps counting beside it for the hit and
// miss motions.
int g_nSpecialFrame2 = 0;

// Indexed by element. The last entry, 0, also serves an element outside 0..7.
const int g_specialHues[8] = {-30, -60, -50, -35, -40, -20, -120, 0};

namespace {

const int kMissStep = 8;
const int kShakeFromFrame = 21;
const int kShakeStep = 4;
const int kAfterAnimationFrames = 30;
const int kQuakeFrames = 120;
const int kTintCb = -60;
const int kTintCr = 7;
const int kGainSoundCount = 3;

// With no valid choice this gives a record of zeros, so readers need no null test. Type 0 is also
// a real type, so code that must tell the two apart, or that writes to the record, uses ChosenW.
const SpecialRecord& Chosen() {
    static SpecialRecord none{};
    const SpecialRecord* r = SpecialOf(g_nSpecialChosen);
    return r ? *r : none;
}
SpecialRecord* ChosenW() { return SpecialOf(g_nSpecialChosen); }

// The actor's wait after the special, and its gauge.
void SetCasterWait() {
    if (BattleStatusRecord* s = SlotStatus(g_nActor)) {
        // The wait is replaced and not added to, so whatever was left of the old one is gone; the
        // bar is recomputed from the new value.
        s->nWait = Chosen().nCasterWait;
        RecomputeWaitBar(g_nActor);
    }
}

// The common end: the caster waits its special's wait, back to the count-down.
void CommonEnd() {
    SetCasterWait();
    g_nBattlePhase = kPhaseCountdown;
}

// Unlike RestartEffectAnimation, this leaves position, tick and cell alone, so the animation goes
// on from where it stood.
void ContinueAnimation(int id) {
    if (id < 0 || id >= kEffectAnimationCount) return;
    g_effectAnimations[id].playing = 1;
    if (g_effectAnimations[id].soundEffect != -1) PlaySe(g_effectAnimations[id].soundEffect);
}

// A type listed here gets a restarted animation and a hit roll in BeginSpecialSkill. One that
// neither this list nor another branch there covers keeps g_nSpecialHit at 0 and has no animation.
bool RollsHits(int type) {
    switch (type) {
        case 5: case 6: case 7: case 17: case 26: case 28: case 30: case 31: case 33: case 37:
        case kSpecialTypeElementDamage: case kSpecialTypePoolDamage: case kSpecialTypeBuff:
        case kSpecialTypeDebuff: case kSpecialTypeHeal: case kSpecialTypeStun: case kSpecialTypeDoubleGold:
            return true;
        default:
            return false;
    }
}

void RollHitsOn(int first, int last, int except) {
    for (int s = first; s <= last; ++s) {
        // Cleared before the test, so that an excepted, absent or dead slot counts as a miss. The
        // range includes `last`.
        g_specialSlotHit[s] = 0;
        if (s == except || !IsPresentAlive(s)) continue;
        g_specialSlotHit[s] = RollUnderPercent(CalcSpecialHitChance(g_nSpecialChosen, s));
    }
}

void RemakeBackground(int type, int element) {
    FreeBattleBackground();
    if (type == kSpecialTypeForceElement) {
        LoadBattleBackground(g_specialHues[element >= 0 && element < 8 ? element : 7]);
        PlaySe(kSeElementShift);
        return;
    }
    LoadTintedBattleBackground(kTintCb, kTintCr);
    if (type == 9) {
        // The results of both stop calls and the caster's slot go into globals because they must
        // outlive this function; another time stop overwrites them.
        g_nTimeStopMidi = StopAllMidi();
        g_nTimeStopMp3 = StopAllMp3();
        StopMusic();
        PlaySe(kSeTimeStop);
        g_nTimeStopOwner = g_nActor;
    } else {
        PlaySe(kSeSkyWall);
    }
}

// The damage steps of a special after its amount: element, frozen target, the fields.
double SpecialDamageSteps(double amount, int target) {
    const SpecialRecord& r = Chosen();
    const int e = r.nElement;
    if (e >= 0 && e < kElementCount)
        amount = ApplyElementAffinity(g_combatants[target].nElement[e], g_battleStatus[target].zp[e], amount, false);
    // Each step works on the result of the one before, with the zero-damage field last. An element
    // outside the table skips the affinity, but these later steps still run.
    amount = ApplyFrozenTargetBonus(target, e, amount);
    amount = ApplyDoubleDamageField(amount);
    amount = ApplyPartyGuardField(amount, SideOf(target));
    return ApplyZeroDamageField(amount);
}

void StartDamageChange(int amount) {
    g_nPendingHpChange = amount;
    g_nNumberStyle = kNumberDamage;
    SaveActorPosition();
    // The HP is noted before the HP change phase takes over. g_nTarget must be a valid slot here,
    // which CalcSpecialDamage has checked.
    g_nHpBefore = g_combatants[g_nTarget].nHp;
    g_nBattlePhase = kPhaseHpChange;
    PlaySe(kSeHit);
}

// The slot a held direction points at among the party places, -1 for none.
int AllySlotOfDirection(int d) {
    // Directions are numbered as on a numeric keypad: the row 1..3 points down to slot 2, the row
    // 7..9 up to slot 1, 4 left to slot 0 and 6 right to slot 3.
    switch (d) {
        case 1: case 2: case 3: return 2;
        case 4: return 0;
        case 6: return 3;
        case 7: case 8: case 9: return 1;
        default: return -1;
    }
}

bool IsOtherSide(int slot) { return IsPresent(slot) && SideOf(slot) != SideOf(g_nActor); }
bool IsLivingAlly(int slot) { return IsPresentAlive(slot) && SideOf(slot) == SideOf(g_nActor); }

// Moves the target to the next (step 1) or previous (step -1) slot that `ok` accepts.
template <typename Ok>
void StepTarget(int step, Ok ok) {
    int t = g_nTarget;
    for (int n = 0; n < kCombatantCount; ++n) {
        // Adding kCombatantCount keeps the remainder from going negative, so a step of -1 from
        // slot 0 lands on the last slot. The loop can come round to the starting slot, which then
        // stays the target without a sound; if `ok` accepts no slot, the target is unchanged.
        t = (t + step + kCombatantCount) % kCombatantCount;
        if (ok(t)) {
            if (t != g_nTarget) PlaySe(kSeCursor);
            g_nTarget = t;
            return;
        }
    }
}

template <typename Ok>
void MoveTargetByDirection(Ok ok) {
    // Right and down go to higher slots, left and up to lower ones; this also settles diagonals,
    // since the first test wins.
    if (IsDirRight(g_nDirection) || IsDirDown(g_nDirection)) StepTarget(1, ok);
    else if (IsDirLeft(g_nDirection) || IsDirUp(g_nDirection)) StepTarget(-1, ok);
}

void BackToChoice() {
    g_nSpecialState = kSpecialStateChoosing;
    PlaySe(kSeCancel);
}

void UpdateAllyCursor(bool refuseSelf) {
    if (g_nButtonPressed[kButtonCancel]) {
        // ChooseFirstTarget turns heal mode on for a healing special, so a cancel has to turn it
        // off again before another special is chosen.
        g_nHealMode = 0;
        BackToChoice();
        return;
    }
    if (g_nButtonPressed[kButtonDecide]) {
        // The cursor may rest on a fallen ally, since moving asks only for presence, but the
        // decision needs a living one. Otherwise the press is ignored and the cursor stays open.
        if (IsLivingAlly(g_nTarget) && !(refuseSelf && g_nTarget == g_nActor)) {
            PlaySe(kSeDecide);
            g_nSpecialState = kSpecialStateBegin;
        }
        return;
    }
    const int slot = AllySlotOfDirection(g_nDirectionHeld);
    if (slot == -1 || slot == g_nSpecialLastAllyTarget) return;
    if (!IsPresent(slot) || (refuseSelf && slot == g_nActor)) {
        // Forgets the refused direction, so that it is not tried again; target and last choice
        // stay as they were.
        g_nDirectionHeld = 0;
        return;
    }
    PlaySe(kSeCursor);
    g_nSpecialLastAllyTarget = slot;
    g_nTarget = slot;
}

// The first target by targeting, then the cursor or straight to the start.
void ChooseFirstTarget() {
    const SpecialRecord& r = Chosen();
    // Stays -1 for specials on several units, which have no single target.
    g_nTarget = -1;
    const int side = SideOf(g_nActor);
    // Finds the lowest present slot on the wanted side, or -1 when there is none. It does not ask
    // whether the unit is alive.
    auto first = [&](bool sameSide, bool notActor) {
        for (int s = 0; s < kCombatantCount; ++s) {
            if (!IsPresent(s) || (SideOf(s) == side) != sameSide || (notActor && s == g_nActor)) continue;
            return s;
        }
        return -1;
    };
    switch (r.nTargeting) {
        case kSpecialTargetFoe:
        case kSpecialTargetAny:
            // A special that may hit anyone also starts on the other side; its cursor can then
            // reach both.
            g_nTarget = first(false, false);
            g_nSpecialState = kSpecialStateCursor;
            break;
        case kSpecialTargetAlly:
            g_nTarget = first(true, false);
            if (r.nType == kSpecialTypeHeal) g_nHealMode = 1;
            g_nSpecialState = kSpecialStateCursor;
            break;
        case kSpecialTargetOtherAlly:
            g_nTarget = first(true, true);
            g_nSpecialState = kSpecialStateCursor;
            break;
        case kSpecialTargetSelf:
            g_nTarget = g_nActor;
            g_nSpecialState = kSpecialStateBegin;
            break;
        default:
            g_nSpecialState = kSpecialStateBegin;
            break;
    }
    // Counts the first target as already chosen, so a direction still held towards it does
    // nothing.
    g_nSpecialLastAllyTarget = g_nTarget;
}

void UpdateCursor() {
    switch (Chosen().nTargeting) {
        case kSpecialTargetFoe: UpdateSpecialTargetFoe(); break;
        case kSpecialTargetAlly: UpdateSpecialTargetAlly(); break;
        case kSpecialTargetAny: UpdateSpecialTargetAny(); break;
        case kSpecialTargetOtherAlly: UpdateSpecialTargetOtherAlly(); break;
        default: g_nSpecialState = kSpecialStateBegin; break;
    }
}

// The hit or miss motion of one slot on frame `f` of the animation.
void MoveByHit(int slot, int hit, int f) {
    BattleStatusRecord* s = SlotStatus(slot);
    if (!s) return;
    if (!hit) {
        // A missed unit steps 8 pixels aside once, on frame 1, and stays there until
        // ResetMovedUnits.
        if (f == 1) s->nX = s->nHomeX + kMissStep;
    } else if (f >= kShakeFromFrame) {
        // Measured from nHomeX and not from nX, so the shake cannot drift: frame 21 puts the unit
        // at +4, frame 22 at -4, and so on.
        s->nX = s->nHomeX + (f % 2 == 0 ? -kShakeStep : kShakeStep);
    }
}

void ResetMovedUnits() {
    for (int s = 0; s < kCombatantCount; ++s) {
        g_battleStatus[s].nX = g_battleStatus[s].nHomeX;
        g_battleStatus[s].nY = g_battleStatus[s].nHomeY;
    }
}

void UpdateAnimationState() {
    const int targeting = Chosen().nTargeting;
    const bool oneFoe = targeting == kSpecialTargetFoe || targeting == kSpecialTargetAny;
    if (oneFoe || targeting == kSpecialTargetAllFoes) {
        g_nBattlePhaseFrame += 1;
        if (oneFoe) {
            MoveByHit(g_nTarget, g_nSpecialHit, g_nBattlePhaseFrame);
        } else {
            for (int s = kFirstEnemySlot; s < kCombatantCount; ++s)
                if (IsPresentAlive(s)) MoveByHit(s, g_specialSlotHit[s], g_nBattlePhaseFrame);
        }
        // The drawing code steps the animation, and this code only watches its playing flag. The
        // motions above run before the test, so a hit unit keeps shaking through the 30 frames
        // after the animation; on the 31st the units go home and the effect follows.
        if (IsEffectAnimationPlaying(g_nSpecialAnimation)) return;
        g_nSpecialFrame2 += 1;
        if (g_nSpecialFrame2 <= kAfterAnimationFrames) return;
        g_nBattlePhaseFrame = 0;
        g_nSpecialFrame2 = 0;
        ResetMovedUnits();
        g_nSpecialState = kSpecialStateExecute;
        return;
    }
    // The other targetings have no motion and no pause. With g_nSpecialAnimation at -1 the effect
    // is due on the next call.
    if (!IsEffectAnimationPlaying(g_nSpecialAnimation)) g_nSpecialState = kSpecialStateExecute;
}

void ApplyBuffByTargeting() {
    const SpecialRecord& r = Chosen();
    if (r.nTargeting == kSpecialTargetEveryone) {
        for (int s = 0; s < kCombatantCount; ++s) ApplySpecialBuff(g_nSpecialChosen, s);
    } else if (r.nTargeting == kSpecialTargetAllAllies) {
        for (int s = 0; s < kPartySize; ++s) ApplySpecialBuff(g_nSpecialChosen, s);
    } else if (g_nSpecialHit) {
        // Only a buff on one unit depends on g_nSpecialHit. The group branches above cannot test
        // it, since RollHitsOn fills g_specialSlotHit instead.
        ApplySpecialBuff(g_nSpecialChosen, r.nTargeting == kSpecialTargetSelf ? g_nActor : g_nTarget);
    }
}

void RunEscape() {
    // Escape works in battle kind 0 alone. In the others the caster still pays with its wait
    // before the failure phase.
    if (g_nBattleKind == 0) {
        g_nBattlePhase = kPhaseEscaped;
        FadeToScreen(kScreenBattle, kScreenBattle);
        PlaySe(kSeEscape);
        return;
    }
    SetCasterWait();
    g_nBattlePhase = kPhaseEscapeFailed;
}

void RunPrayer() {
    const SpecialRecord& r = Chosen();
    SetCasterWait();
    g_nBattlePhase = kPhaseCountdown;
    SpecialRecord* w = ChosenW();
    if (w && r.nTargeting == kSpecialTargetOtherAllies) {
        for (int s = 0; s < kPartySize; ++s) {
            if (s == g_nActor) continue;
            // The interval is shortened only when the flag was off, so praying again renews the
            // duration without shortening it twice: an interval of 50 with power 20 becomes 30 and
            // stays there.
            if (w->UFg[s] == 0) g_battleStatus[s].nRegenInterval -= r.nPower;
            w->UFg[s] = 1;
            w->UTm[s] = r.nDuration;
        }
    }
    if (BattleStatusRecord* s = SlotStatus(g_nActor)) {
        // Replaces the wait set above, so the caster waits as long as the prayer lasts.
        s->nWait = r.nDuration;
        RecomputeWaitBar(g_nActor);
    }
}

void RunReversal() {
    SpecialRecord* w = ChosenW();
    const int t = g_nTarget;
    if (w && g_nSpecialHit && IsSlot(t)) {
        BattleStatusRecord& s = g_battleStatus[t];
        // Only the first use changes the points. A second one while the flag is on would save the
        // reversed value over the true one and subtract again, so it just renews the time.
        if (w->UFg[t] == 0) {
            const UnitRecord& u = g_combatants[t];
            const int e = GetDominantElement(&u);
            if (e >= 0 && e < kElementCount) {
                s.nReversedPoints = s.zp[e];
                s.nReversedElement = e;
                // Taking off twice the base and extra points turns their share negative: with 30 +
                // 10 and zp 5, zp becomes -75 and the sum goes from 45 to -35. The old zp and the
                // element were saved just before, as zp alone no longer shows them.
                s.zp[e] -= 2 * (u.nElement[e] + u.nElementExtra[e]);
            }
        }
        w->UFg[t] = 1;
        w->UTm[t] = w->nDuration;
    }
    CommonEnd();
}

}  // namespace

void ResetSpecialPhaseState() {
    g_nSpecialChosen = -1;
    g_nSpecialState = kSpecialStateStart;
    g_nSpecialHit = 0;
    std::memset(g_specialSlotHit, 0, sizeof g_specialSlotHit);
    g_nSpecialAnimation = -1;
    g_nSpecialLastAllyTarget = -1;
    g_nSpecialFrame2 = 0;
}

void RestartEffectAnimation(int id) {
    if (id < 0 || id >= kEffectAnimationCount) return;
    AnimationRecord& a = g_effectAnimations[id];
    a.position = 0;
    a.tick = -1;
    // DrawSpecialInUse draws before it steps, so the first cell has to be in place already, or a
    // frame of the previous run would show.
    a.cell = a.cells[0];
    a.playing = 1;
    if (a.soundEffect != -1) PlaySe(a.soundEffect);
}

int IsEffectAnimationPlaying(int animation) {
    return animation >= 0 && animation < kEffectAnimationCount && g_effectAnimations[animation].playing ? 1 : 0;
}

// The remainder is 0..99, so 0 never succeeds, 99 fails on one value in a hundred, and 100 always
// succeeds.
int RollUnderPercent(int p) { return p > std::rand() % 100 ? 1 : 0; }

int CalcSpecialHitChance(int special, int slot) {
    const SpecialRecord* r = SpecialOf(special);
    if (!r || !IsSlot(slot)) return 0;
    // Terror cannot hit outside battle kind 0, whatever its record says.
    if (special == kSpecialTerror && g_nBattleKind != 0) return 0;
    if (r->nHitValue != -1) {
        const int evasion = TotalStat(slot, kStatEvasion);
        const int chance = r->nHitValue - evasion;
        // The target's evasion is taken off and the result held to 0..99: a value of 120 against
        // evasion 30 gives 90, and 150 against 20 gives 99 instead of 130. So this way of hitting
        // always keeps a small chance to miss.
        return chance < 0 ? 0 : chance > 99 ? 99 : chance;
    }
    // Used when nHitValue is -1: a fixed percentage that ignores evasion and is not clamped, so
    // 100 is a certain hit. With both at -1 the chance is 0.
    return r->nHitPercent != -1 ? r->nHitPercent : 0;
}

void RollSpecialHit(int slot) {
    g_nSpecialHit = 0;
    if (IsPresentAlive(slot)) g_nSpecialHit = RollUnderPercent(CalcSpecialHitChance(g_nSpecialChosen, slot));
}

void UpdateSpecialPhase() {
    switch (g_nSpecialState) {
        case kSpecialStateStart:
            g_nSpecialMultiTarget = 0;
            g_nSpecialState = kSpecialStateChoosing;
            break;
        case kSpecialStateChoosing:
            // The status screen's list chooses; it hands back with a first target or a cancel.
            OpenSpecialChoice(g_nActor);
            break;
        case kSpecialStateFirstTarget: ChooseFirstTarget(); break;
        case kSpecialStateCursor: UpdateCursor(); break;
        case kSpecialStateBegin:
            BeginSpecialSkill();
            g_nSpecialState = kSpecialStateAnimation;
            break;
        case kSpecialStateAnimation: UpdateAnimationState(); break;
        case kSpecialStateExecute: ExecuteSpecialSkill(); break;
        case kSpecialStateCancelled:
        default:
            // A cancel returns to the command menu with the state rewound for the next use. The
            // cost is taken only in BeginSpecialSkill, so backing out of the choice is free.
            g_nBattlePhase = kPhaseCommand;
            g_nSpecialState = kSpecialStateStart;
            break;
    }
}

void UpdateSpecialTargetFoe() {
    if (g_nButtonPressed[kButtonCancel]) {
        BackToChoice();
        return;
    }
    if (g_nButtonPressed[kButtonDecide]) {
        // A target that is absent or on the caster's own side is refused without a sound, and the
        // cursor stays. The return below keeps one press from deciding and moving in the same
        // call.
        if (IsOtherSide(g_nTarget)) {
            PlaySe(kSeDecide);
            g_nSpecialState = kSpecialStateBegin;
        }
        return;
    }
    MoveTargetByDirection(IsOtherSide);
}

void UpdateSpecialTargetAny() {
    if (g_nButtonPressed[kButtonCancel]) {
        BackToChoice();
        return;
    }
    if (g_nButtonPressed[kButtonDecide]) {
        // Unlike the foe cursor, this one takes either side but insists on a living unit, both
        // here and when moving.
        if (IsPresentAlive(g_nTarget)) {
            PlaySe(kSeDecide);
            g_nSpecialState = kSpecialStateBegin;
        }
        return;
    }
    MoveTargetByDirection(IsPresentAlive);
}

void UpdateSpecialTargetAlly() { UpdateAllyCursor(false); }
void UpdateSpecialTargetOtherAlly() { UpdateAllyCursor(true); }

void BeginSpecialSkill() {
    const SpecialRecord& r = Chosen();
    g_nSpecialHit = 0;
    g_nSpecialAnimation = -1;
    std::memset(g_specialSlotHit, 0, sizeof g_specialSlotHit);
    // Paid before the hit is rolled, so a miss costs as much as a hit. An element outside the
    // table pays nothing.
    if (r.nElement >= 0 && r.nElement < kElementCount) g_nDarkMatter[r.nElement] -= r.nCost;
    const int type = r.nType;
    if (type == 0 || type == 8) {
        ContinueAnimation(r.nAnimation);
        g_nSpecialAnimation = r.nAnimation;
        if (type == 0) {
            PlaySe(kSeExplosion5);
            PlaySe(kSeFlameRise);
        }
        g_nSpecialHit = 1;
    } else if (RollsHits(type)) {
        RestartEffectAnimation(r.nAnimation);
        g_nSpecialAnimation = r.nAnimation;
        switch (r.nTargeting) {
            case kSpecialTargetEveryone: RollHitsOn(0, kCombatantCount - 1, -1); break;
            case kSpecialTargetAllFoes: RollHitsOn(kFirstEnemySlot, kCombatantCount - 1, -1); break;
            case kSpecialTargetAllAllies: RollHitsOn(0, kPartySize - 1, -1); break;
            case kSpecialTargetOtherAllies: RollHitsOn(0, kPartySize - 1, g_nActor); break;
            case kSpecialTargetSelf: RollSpecialHit(g_nActor); break;
            default: RollSpecialHit(g_nTarget); break;
        }
    } else if (type == kSpecialTypeForceElement || type == 9 || type == 12) {
        // No animation is set for these, so g_nSpecialAnimation stays -1 and the animation state
        // has nothing to wait for.
        RemakeBackground(type, r.nElement);
        g_nSpecialHit = 1;
    } else if (type == 16) {
        g_nQuakeFrames = kQuakeFrames;
        // Count and offsets start from 0 so that nothing of an earlier quake carries over.
        g_nQuakeCount = 0;
        g_nQuakeX = g_nQuakeY = 0;
        g_nQuakeActive = 1;
        PlaySe(kSeQuakeRumble);
        PlaySe(kSeQuakeCrack);
        g_nSpecialHit = 1;
    }
}

void ExecuteSpecialSkill() {
    // Rewound before the effect runs, so the branches below only have to choose the next battle
    // phase.
    g_nSpecialState = kSpecialStateStart;
    SpecialRecord* w = ChosenW();
    if (!w) {
        g_nBattlePhase = kPhaseCountdown;
        return;
    }
    const SpecialRecord& r = *w;
    switch (r.nType) {
        case 0: case 8: case 9: case 12: case 16: case kSpecialTypeForceElement: case kSpecialTypeDoubleGold:
            // These effects lie on the whole field: one timer and one flag for the special,
            // instead of UTm and UFg for each slot.
            w->AlTm = r.nDuration;
            w->AlFg = 1;
            CommonEnd();
            break;
        case 5:
            if (g_nSpecialHit && IsSlot(g_nTarget)) {
                // Flag and time belong to the target's slot alone; using the special on it again
                // sets the time anew.
                w->UTm[g_nTarget] = r.nDuration;
                w->UFg[g_nTarget] = 1;
            }
            CommonEnd();
            break;
        case kSpecialTypeBuff: case kSpecialTypeDebuff: case 26: case 37:
            SetCasterWait();
            ApplyBuffByTargeting();
            // This kind also heals, by power times the caster's level, and goes on to the HP
            // change phase instead of the count-down: power 20 at level 6 gives 120.
            if (r.nBuffKind == 13) {
                StartSpecialHpChange(r.nPower * g_combatants[g_nActor].nLevel);
            } else {
                g_nBattlePhase = kPhaseCountdown;
            }
            break;
        case kSpecialTypeElementDamage:
            if (r.nTargeting == kSpecialTargetEveryone) {
                FlagAllLivingUnits();
                g_nSpecialMultiTarget = 1;
                // Only the first flagged slot is worked out here, since the HP change phase
                // handles one target at a time; the others stay flagged in g_targetFlags. With no
                // slot flagged, the multi-target mark is taken back and the turn ends normally.
                for (int s = 0; s < kCombatantCount; ++s) {
                    if (!g_targetFlags[s]) continue;
                    CalcSpecialDamage(s);
                    return;
                }
                g_nSpecialMultiTarget = 0;
                CommonEnd();
                return;
            }
            SetCasterWait();
            if (g_nSpecialHit) CalcSpecialDamage(g_nTarget);
            else g_nBattlePhase = kPhaseCountdown;
            break;
        case kSpecialTypePoolDamage:
            SetCasterWait();
            if (g_nSpecialHit) CalcSpecialDamage(g_nTarget);
            else g_nBattlePhase = kPhaseCountdown;
            break;
        case kSpecialTypeHeal: {
            SetCasterWait();
            if (!g_nSpecialHit) {
                g_nBattlePhase = kPhaseCountdown;
                break;
            }
            const UnitRecord& a = g_combatants[g_nActor];
            const int knowledge = GetEffectiveStat(&a, kStatKnowledge);
            StartSpecialHpChange(knowledge * a.nLevel * ((a.nElement[5] + 100) / 100));
            break;
        }
        case kSpecialTerror: case 33:
            SetCasterWait();
            if (!g_nSpecialHit || !IsSlot(g_nTarget)) {
                g_nBattlePhase = kPhaseCountdown;
                break;
            }
            // A share of the target's current HP, cut to a whole number: power 50 against 75 HP
            // gives 37. It does not pass through SpecialDamageSteps, so element and fields leave
            // it alone.
            g_nPendingHpChange = static_cast<int>(std::trunc(r.nPower / 100.0 * g_combatants[g_nTarget].nHp));
            g_nNumberStyle = kNumberDamage;
            SaveActorPosition();
            g_nHpBefore = g_combatants[g_nTarget].nHp;
            g_nBattlePhase = kPhaseHpChange;
            PlaySe(kSeHit);
            break;
        case 6: RunReversal(); break;
        case 7:
            for (int s = kFirstEnemySlot; s < kCombatantCount; ++s) {
                if (!IsPresentAlive(s)) continue;
                g_battleStatus[s].nWait += r.nPower;
                RecomputeWaitBar(s);
            }
            CommonEnd();
            break;
        case kSpecialTypeGain:
            for (int k = 0; k < kGainSoundCount; ++k) PlaySe(kSeCharge);
            g_nSpecialHit = 1;
            // Adds points to the pool of nPointElement2, which need not be the element that paid
            // the cost in BeginSpecialSkill.
            if (r.nPointElement2 >= 0 && r.nPointElement2 < kElementCount) g_nDarkMatter[r.nPointElement2] += r.nPointAmount2;
            CommonEnd();
            break;
        case 17:
            for (int s = kFirstEnemySlot; s < kCombatantCount; ++s) {
                if (!g_specialSlotHit[s]) continue;
                // Added to the stagger time still running, so repeated hits lengthen it; the flag
                // is then taken from the new time.
                g_battleStatus[s].nStaggerTime += r.nPower;
                g_battleStatus[s].nStaggered = UpdateStagger(s);
            }
            CommonEnd();
            break;
        case kSpecialTypeStun:
            if (r.nTargeting == kSpecialTargetAllFoes) {
                for (int s = kFirstEnemySlot; s < kCombatantCount; ++s)
                    if (IsPresentAlive(s)) StunUnit(s);
            } else if (g_nSpecialHit) {
                StunUnit(g_nTarget);
            }
            CommonEnd();
            break;
        case kSpecialPlague:
            if (g_nSpecialHit) {
                // Caster and target both fall ill for the table's number of turns. The count is
                // set and not added, so an earlier poisoning is overwritten.
                const int turns = g_statusTable[kAilmentPoison].nTurns;
                if (UnitRecord* a = Combatant(g_nActor)) a->nAilment[kAilmentPoison] = turns;
                if (UnitRecord* t = Combatant(g_nTarget)) t->nAilment[kAilmentPoison] = turns;
            }
            CommonEnd();
            break;
        case 27: RunEscape(); break;
        case kSpecialPrayer: RunPrayer(); break;
        default:
            CommonEnd();
            break;
    }
}

void CalcSpecialDamage(int target) {
    const SpecialRecord* r = SpecialOf(g_nSpecialChosen);
    if (!r || !IsSlot(target)) {
        g_nSpecialMultiTarget = 0;
        return;
    }
    g_nTarget = target;
    double amount = 0.0;
    if (r->nType == kSpecialTypePoolDamage) {
        const int e = r->nPointElement1;
        if (e >= 0 && e < kElementCount) {
            // The whole pool is spent: power 3 with 40 points left gives 120 and empties it. The
            // cost was already taken in BeginSpecialSkill, so when both name the same element only
            // the remainder counts here.
            amount = static_cast<double>(r->nPower) * g_nDarkMatter[e];
            g_nDarkMatter[e] = 0;
        }
    } else if (const UnitRecord* a = Combatant(g_nActor)) {
        // Other damage grows with the caster's level: power 12 at level 5 starts from 60, before
        // SpecialDamageSteps changes it.
        amount = static_cast<double>(r->nPower) * a->nLevel;
    }
    StartDamageChange(static_cast<int>(SpecialDamageSteps(amount, target)));
}

void StartSpecialHpChange(int amount) {
    g_nHealMode = 1;
    g_nPendingHpChange = amount;
    g_nNumberStyle = kNumberHeal;
    SaveActorPosition();
    // A special on a whole group leaves g_nTarget at -1, so the slot is tested before its HP is
    // read.
    g_nHpBefore = IsSlot(g_nTarget) ? g_combatants[g_nTarget].nHp : 0;
    g_nBattlePhase = kPhaseHpChange;
}

void StunUnit(int slot) {
    BattleStatusRecord* s = SlotStatus(slot);
    // A unit already stunned is left alone; otherwise each further stun would add another 4000 to
    // its wait.
    if (!s || s->nStunned) return;
    s->nStunned = 1;
    // The gauge starts again from empty, so the points that led up to this stun do not count
    // towards the next.
    s->nStunGauge = 0;
    s->nWait += kStunWait;
    RecomputeWaitBar(slot);
}
