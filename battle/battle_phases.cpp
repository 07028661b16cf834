/*
 * Runs a battle one frame at a time as a state machine: UpdateBattle calls RunPhase, which passes
 * the frame to the handler for g_nBattlePhase, and a handler moves on by storing the next phase.
 * An ordinary blow goes from count-down and turn start through skill rolls, swing, strike,
 * resolve, shake, HP change and kill check to UpdateAfterAction, which picks another blow, the
 * victory or EndAction. The handlers share g_nActor, g_nTarget and g_nBattlePhaseFrame, so one
 * that counts frames must leave the counter at 0. g_nWaitOwner keeps the unit whose turn it is
 * while actor and target are swapped.
 */
#include "battle/battle_phases.h"

#include <initializer_list>

#include "battle/battle_end.h"
#include "battle/battle_setup.h"
#include "battle/battle_state.h"
#include "battle/combat.h"
#include "battle/commands.h"
#include "battle/motion.h"
#include "battle/skill_triggers.h"
#include "battle/specials.h"
#include "data/stats.h"
#include "dungeon/encounters.h"
#include "frame/draw.h"
#include "frame/effect_animations.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "frame/sound.h"
#include "frame/sound_ids.h"

namespace {

// Swing sounds by weapon type 0..6 (sword, staff, dagger, bow, mace, fist, claw); -1 none.
const int kMagicSwingSe[7] = {kSeSwing1, kSeSwing1, kSeSwing3, -1, kSeSwing4, -1, kSeSwing5};
// No entry is -1, and UpdateSwing relies on that: it plays this table without a test.
const int kPhysicalSwingSe[7] = {kSeSwing1, kSeSwing1, kSeSwing3, kSeSwing3, kSeSwing4, kSeSwing2, kSeSwing5};
// Direction of each command's cell from the centre of the menu, for its slide-in.
const int kCommandDx[kCommandCount] = {0, -1, 0, 1, -1, 0, 1, -1, 0, 1};
// Indexes lie as on a numeric keypad: 7 is (-1, -1), the upper left, 3 is (1, 1), the lower right,
// and 5 is the centre, which does not slide.
const int kCommandDy[kCommandCount] = {0, 1, 1, 1, 0, 0, 0, -1, -1, -1};
// Phase 9 is the shake, so ailment damage takes the same way as a blow: shake, HP change, kill
// check.
const int kEffectAilmentTick = 9;   // the return phase of a turn-start ailment effect
const int kAnimPoison = 15;
const int kAnimFrostbite = 16;
const int kAnimQigong = 17;
const int kAnimHeal = 18;
const int kSkillClearedAfterAction = 32;  // skill flags 0..31 end with the action
const int kShakeFrames = 30;
const int kHpChangeFrames = 60;
// Holding decide jumps to frame 40 rather than 60, which keeps the frames 45 to 54 where the quake
// is stopped.
const int kFastForwardFrame = 40;
const int kMessageFrames = 1000;
const int kMessageMinFrames = 60;
const int kQigongPerLevel = 5;
const int kHealWait = 1800;
const int kHealWaitPerLevel = 30;
const int kSacrificeWait = 3000;
const int kAllFoeMagicWait = 2500;
const int kAttackWait = 1450;
const int kChaserGaugePerTurn = 8;

// An id outside the table counts as not playing, so whoever waits for it goes straight on.
bool EffectPlaying(int id) { return id >= 0 && id < kEffectAnimationCount && g_effectAnimations[id].playing != 0; }

// Starts a set-B effect animation and plays its sound; an id outside the table is skipped.
void StartEffectAnimation(int id) {
    if (id < 0 || id >= kEffectAnimationCount) return;
    g_effectAnimations[id].playing = 1;
    if (g_effectAnimations[id].soundEffect != -1) PlaySe(g_effectAnimations[id].soundEffect);
}

bool AttackSequencesStopped(const UnitRecord& u) {
    return u.nPlaying[1] == 0 && u.nPlaying[2] == 0 && u.nPlaying[3] == 0;
}

// The strike cell of the actor's current sequence s: the word at +2016 + 4s of its record.
int StrikeCell(const UnitRecord& u) {
    int s = u.nSequence;
    if (s == 0) return u.nPreviousSequence;
    if (s >= 1 && s <= kSequenceCount) return u.nStrikeCells[s - 1];
    return -1;
}

void RunMotions() {
    UpdateActorApproach();
    FinishActorReturn();
}

// ---- Phase 1: the count-down ---------------------------------------------------------------

// The turn of slot i begins.
void StartTurn(int i) {
    UnitRecord& u = g_combatants[i];
    BattleStatusRecord& s = g_battleStatus[i];
    // Only the trigger is set here; UpdateTurnStart heals by it and UpdateHealing clears it.
    if (SkillLevel(i, kSkillQigong) >= 1 && !HasAilment(i, kAilmentSeal)) g_skillTriggered[kSkillQigong] = 1;
    // g_nActor changes during counters and ailment damage, while g_nWaitOwner stays with this
    // unit, so that SetActorNextWait charges the right one.
    g_nActor = g_nWaitOwner = i;
    g_nBattlePhase = kPhaseTurnStart;
    g_nPendingHpChange = 0;
    g_nSacrifice = 0;
    if (s.nGuard) {
        // The amount taken off is worked out from the present stats: vitality 20 with a bonus of 5
        // takes off 25.
        p_enchant_vit(s) -= u.nBase[kStatVitality] + u.nBonus[kStatVitality];
        s.nGuard = 0;
    }
    if (s.nEvade) {
        p_enchant_flee(s) -= u.nBase[kStatEvasion] / 4;
        s.nEvade = 0;
    }
    g_nWeaponMagicUsed = -1;
    ClearTargetFlags();
    if (s.nStunned) {
        // The stunned unit only recovers; it takes its real turn in the next frame.
        s.nStunGauge = 0;
        // Its wait stays 0 and g_nActor keeps its slot, so the next count-down starts its scan
        // here and finds it due at once.
        s.nStunned = 0;
        RecomputeWaitBar(i);
        g_nBattlePhase = kPhaseCountdown;
    }
    s.nStaggerTime = 0;
    s.nStaggered = 0;
    ExpireSpecialsForUnit(i);
    s.T += 1;
    AddChaserGauge(kChaserGaugePerTurn);
}

// ---- Phase 21: the turn start ----------------------------------------------------------------

// The actor's choice: an enemy chooses for itself; a member of an auto battle attacks the first
// living enemy by itself (itself when charmed); any other member waits for its command.
void StartActorChoice() {
    const int actor = g_nActor;
    if (SideOf(actor) == 1) {
        g_nBattlePhase = kPhaseEnemyChoice;
    } else if (g_nAutoBattle) {
        g_nTarget = -1;
        for (int s = kFirstEnemySlot; s < kCombatantCount && g_nTarget == -1; ++s)
            if (IsPresentAlive(s) && SideOf(s) != SideOf(actor)) g_nTarget = s;
        if (HasAilment(actor, kAilmentCharm)) g_nTarget = actor;
        // An all-foe weapon marks its targets now; UpdateAfterAction later takes the flagged slots
        // one by one.
        if (CanCastWeaponMagic(actor, 1) && WeaponReachesAll(actor)) FlagAllLivingFoes();
        g_nBattlePhase = kPhaseSkillRolls;
    } else {
        ResetCommandMenu();
        g_nBattlePhase = kPhaseCommand;
    }
}

void UpdateTurnStart() {
    g_nPendingHpChange = 0;
    const int actor = g_nActor;
    UnitRecord* u = Combatant(actor);
    if (!u) {
        g_nBattlePhase = kPhaseCountdown;
        return;
    }
    // The healing comes first and alone. It returns to this phase with the trigger cleared, so the
    // ailments below are handled on the second pass of the same turn.
    if (g_skillTriggered[kSkillQigong]) {
        g_nPendingHpChange = SkillLevel(actor, kSkillQigong) * kQigongPerLevel;
        g_nHpBefore = u->nHp;
        g_nNumberStyle = kNumberHeal;
        g_nTarget = actor;
        g_nActor = -1;
        StartBattleEffect(kPhaseHpChange, g_nTarget, kAnimQigong);
        return;
    }
    // Poison and frostbite hurt at the turn start, in one HP change.
    if (HasAilment(actor, kAilmentPoison)) {
        // A share of the maximum HP, rounded down but at least 1: a loss of 5 percent from 330 is
        // 16.
        int loss = static_cast<int>(GetMaxHp(u) * (g_statusTable[kAilmentPoison].nHpLoss / 100.0));
        g_nPendingHpChange += loss < 1 ? 1 : loss;
        g_nStatusDamageTurn = 1;
        StartBattleEffect(kEffectAilmentTick, actor, kAnimPoison);
    }
    if (HasAilment(actor, kAilmentFrostbite)) {
        // Frostbite takes a fixed number of points, added to the poison's. With both ailments the
        // second StartBattleEffect replaces the first, so the frostbite animation is the one
        // shown.
        g_nPendingHpChange += g_statusTable[kAilmentFrostbite].nHpLoss;
        if (g_nPendingHpChange < 1) g_nPendingHpChange = 1;
        g_nStatusDamageTurn = 1;
        StartBattleEffect(kEffectAilmentTick, actor, kAnimFrostbite);
    }
    // The loss is already fixed, so a duration that runs out in this tick still hurts once more.
    TickStatusDurations(actor);
    if (g_nStatusDamageTurn) {
        // A hit result of 1 makes the shake move the unit. g_nStatusDamageTurn lets
        // UpdateAfterAction give the turn back to it if it survives.
        g_nHitResult = 1;
        g_nHpBefore = u->nHp;
        g_nNumberStyle = kNumberAilment;
        g_nTarget = actor;
        g_nActor = -1;
        return;
    }
    StartActorChoice();
}

// ---- Phases 2 and 3: the command menu and the target ------------------------------------------

void UpdateCommandMenu() {
    switch (g_nCommandMenuState) {
        case 0:
            PlaySe(kSeBattleMenu);
            // Each icon starts 64 pixels out on its own side of the grid and comes in from there:
            // 特異 from the upper left, 退却 from the lower right.
            for (int k = 0; k < kCommandCount; ++k) {
                g_commandSlideX[k] = 64 * kCommandDx[k];
                g_commandSlideY[k] = 64 * kCommandDy[k];
            }
            g_nCommandMenuFrame = 0;
            g_nCommandMenuState = 1;
            break;
        case 1:
            if (++g_nCommandMenuFrame >= 8) {
                g_nCommandMenuFrame = 0;
                g_nCommandMenuState = 2;
            }
            break;
        default:
            UpdateCommandInput();
            break;
    }
}

void UpdateTargetChoice() {
    if (g_nButtonPressed[kButtonCancel]) {
        PlaySe(kSeCancel);
        g_nBattlePhase = kPhaseCommand;
        g_nTarget = -1;
        g_nHealMode = 0;
    } else if (g_nHealMode == 1) {
        UpdateHealTarget();
    } else {
        UpdateAttackTarget();
    }
}

// ---- Phases 6 and 7: the swing and the strike --------------------------------------------------

void UpdateSwing() {
    UpdateActorApproach();
    UnitRecord* a = Combatant(g_nActor);
    if (!a) {
        g_nBattlePhase = kPhaseAfterAction;
        return;
    }
    BattleStatusRecord& as = g_battleStatus[g_nActor];
    const int s = a->nSequence;
    // The blow lands on the strike cell of the attack; a unit whose attack never shows that
    // cell strikes when its attack motion has ended.
    const bool ended = s >= 1 && s <= 3 && a->nPlaying[s] == 0;
    if (a->nCell != StrikeCell(*a) && !ended) return;
    // An enemy leans 2 pixels to the right for its blow and UpdateStrike takes them back. The
    // phase changes below, so the step is made once.
    if (as.nSide == 1) as.nX += 2;
    const WeaponRecord* w = WeaponOf(g_nActor);
    const bool sequenceOk = s >= 1 && s <= 3;
    // Weapon magic needs its SP and an actor without the seal. Without them the effect stays 0,
    // while the swing still goes ahead.
    const bool magicWorks = w && w->nAttackMeans != 0 && !HasAilment(g_nActor, kAilmentSeal) && a->nSp >= w->nSpCost;
    int e = 0;
    if (sequenceOk && w && (magicWorks || (w->nAttackMeans == 0 && w->nEffects[s - 1] != -1))) e = w->nEffects[s - 1];
    // UpdateStrike waits on these slots, so the effect is stored under its sequence; a first and a
    // charged second swing each keep their own.
    if (sequenceOk) g_weaponEffects[s] = e;
    if (w) {
        const int type = w->nWeaponType;
        // A second effect replaces the swing sound. A magic weapon short of SP makes no swing
        // sound.
        if (sequenceOk && w->nSecondEffects[s - 1] != -1) {
            StartEffectAnimation(w->nSecondEffects[s - 1]);
        } else if (type >= 0 && type < 7) {
            if (w->nAttackMeans != 0) {
                if (a->nSp >= w->nSpCost && kMagicSwingSe[type] != -1) PlaySe(kMagicSwingSe[type]);
            } else {
                PlaySe(kPhysicalSwingSe[type]);
            }
        }
    }
    StartEffectAnimation(e);
    g_nBattlePhase = kPhaseStrike;
}

bool CanCharge(const UnitRecord& a) {
    if (SideOf(g_nActor) != 0) return false;
    // Units 11 and 31 can charge at will, unit 36 only while its special is unleashed.
    return a.nId == 11 || a.nId == 31 || (a.nId == 36 && IsSpecialUnleashed(g_nActor));
}

void UpdateStrike() {
    UnitRecord* a = Combatant(g_nActor);
    if (!a) {
        g_nBattlePhase = kPhaseAfterAction;
        return;
    }
    // Testing g_nCharge and sequence 1 limits this to one extra swing. Both swings are shown
    // before the first blow is resolved; UpdateKillCheck then uses the flag to send the second one
    // to resolve.
    if (g_nButtonPressed[kButtonThird] && a->nSequence == 1 && g_nCharge == 0 && CanCharge(*a)) {
        // A second, charged swing; it strikes after the first.
        a->nSequence = 2;
        a->nPlaying[2] = 1;
        g_nCharge = 1;
        g_nBattlePhase = kPhaseSwing;
        return;
    }
    RunMotions();
    for (int s = 1; s <= 3; ++s)
        if (EffectPlaying(g_weaponEffects[s])) return;
    if (SideOf(g_nActor) == 1) g_battleStatus[g_nActor].nX -= 2;
    g_nBattlePhase = kPhaseResolve;
}

// ---- Phase 9: the shake ----------------------------------------------------------------------

void UpdateShake() {
    RunMotions();
    int f = ++g_nBattlePhaseFrame;
    if (BattleStatusRecord* t = SlotStatus(g_nTarget)) {
        if (g_nHitResult) {
            // These steps do not cancel out: over 30 frames they come to 45 pixels right and 39
            // left. The reset to the home position below removes the rest.
            if (f % 3 == 0) t->nX += 3;
            if (f % 4 == 0) t->nX -= 3;
            if (f % 6 == 0) t->nX += 3;
            if (f % 5 == 0) t->nX -= 3;
            if (g_nCritical) t->nY += f % 2 == 0 ? 2 : -2;
        } else {
            if (f == 1) t->nX += 3;
            if (f == kShakeFrames - 1) t->nX -= 3;
        }
    }
    // Holding decide can end the shake between a step and its return, so the position is reset
    // from nHomeX and nHomeY rather than counted back.
    if (IsDecideHeld()) g_nBattlePhaseFrame = kShakeFrames;
    if (g_nBattlePhaseFrame < kShakeFrames) return;
    if (BattleStatusRecord* t = SlotStatus(g_nTarget)) {
        if (g_nHitResult) RaiseConditionOnDamage(&g_combatants[g_nTarget]);
        t->nX = t->nHomeX;
        t->nY = t->nHomeY;
    }
    // g_nHitResult is kept, because UpdateDamage still passes it to ApplyHitStun.
    g_nCritical = 0;
    g_nIntuition = 0;
    g_nBattlePhaseFrame = 0;
    g_nBattlePhase = kPhaseHpChange;
}

// ---- Phase 10: the HP change -----------------------------------------------------------------

void FinishHpChangeFrame() {
    RecomputeSpBar(g_nActor);
    g_nHpChangeStarted = 0;
    g_nHealGrown = 0;
    g_nBattlePhaseFrame = 0;
}

void UpdateHealing(UnitRecord& t) {
    const int target = g_nTarget;
    const int maxHp = GetMaxHp(&t);
    const bool regenerate = g_skillTriggered[kSkillRegenerate] != 0;
    const bool revive = g_skillTriggered[kSkillRevive] != 0;
    // Frame 0 marks the first call, so the sound plays once. The counter then stays put while the
    // bar grows, unless decide is held.
    if (g_nBattlePhaseFrame == 0) {
        PlaySe(kSeHeal);
        g_nBattlePhaseFrame = 1;
    }
    BattleStatusRecord& ts = g_battleStatus[target];
    bool reached;
    // The goal depends on the skill: regenerate grows to 1 HP, revive to the pending amount, and
    // plain healing to the pending gain or the maximum, whichever comes first.
    if (regenerate) {
        reached = t.nHp >= 1;
    } else if (revive) {
        reached = t.nHp >= g_nPendingHpChange;
    } else {
        reached = t.nHp >= maxHp || t.nHp >= g_nHpBefore + g_nPendingHpChange;
    }
    // A full bar ends the growth even for a unit whose HP cannot follow it; once ended, the
    // growth does not start again.
    if (!g_nHealGrown && !reached && ts.nHpBar < kHpBarLength) {
        ts.nHpBar += 1;
        t.nHp = ScaleGauge(kHpBarLength, ts.nHpBar, maxHp);
        if (IsDecideHeld() && g_nBattlePhaseFrame < kFastForwardFrame) g_nBattlePhaseFrame = kFastForwardFrame;
        return;
    }
    g_nHealGrown = 1;
    g_nBattlePhaseFrame += 1;
    // Settles the exact figure: 80 HP healed by 30 with a maximum of 100 ends at 100. Regenerate
    // leaves 1 and revive fills up.
    int hp = regenerate ? 1 : revive ? maxHp : g_nHpBefore + g_nPendingHpChange;
    t.nHp = hp > maxHp ? maxHp : hp;
    RecomputeHpBar(target);
    if (g_nBattlePhaseFrame >= 45 && g_nBattlePhaseFrame <= 54) {
        StopBattleQuake();
        return;
    }
    if (g_nBattlePhaseFrame < kHpChangeFrames) return;
    FinishHpChangeFrame();
    // The turn has only begun, so the unit becomes the actor again. Clearing the trigger is what
    // keeps UpdateTurnStart from healing a second time.
    if (g_skillTriggered[kSkillQigong]) {
        g_nBattlePhase = kPhaseTurnStart;
        g_nActor = target;
        g_nTarget = -1;
        g_skillTriggered[kSkillQigong] = 0;
    } else if (g_nHealMode) {
        // A heal command skips EndAction and sets its own wait: level 5 gives 1800 + 150 = 1950.
        if (BattleStatusRecord* owner = SlotStatus(g_nWaitOwner))
            owner->nWait = kHealWait + kHealWaitPerLevel * SkillLevel(g_nWaitOwner, kSkillHeal);
        g_nHealMode = 0;
        g_nTarget = -1;
        g_nBattlePhase = kPhaseCountdown;
    } else {
        g_nBattlePhase = kPhaseAfterAction;
    }
}

void UpdateDamage(UnitRecord& t) {
    const int target = g_nTarget;
    BattleStatusRecord& ts = g_battleStatus[target];
    if (g_nBattlePhaseFrame == 0) g_nBattlePhaseFrame = 1;
    RunMotions();
    // Party members alone drain, one bar step per frame with the frame counter standing still
    // unless decide is held; an enemy gets its final HP at once. The tests on HP and bar end the
    // drain when either is empty.
    const bool drains = ts.nSide == 0 && t.nHp > g_nHpBefore - g_nPendingHpChange && t.nHp > 0 && ts.nHpBar > 0 &&
                        g_nPendingHpChange != 0;
    if (drains) {
        // A member's HP runs down along its bar.
        ts.nHpBar -= 1;
        t.nHp = ScaleGauge(kHpBarLength, ts.nHpBar, GetMaxHp(&t));
    } else {
        g_nBattlePhaseFrame += 1;
        // Also corrects the rounding of the drain: 20 HP less 35 ends at 0, not -15.
        int hp = g_nPendingHpChange == 0 ? g_nHpBefore : g_nHpBefore - g_nPendingHpChange;
        t.nHp = hp < 0 ? 0 : hp;
        RecomputeHpBar(target);
        if (g_nBattlePhaseFrame >= 45 && g_nBattlePhaseFrame <= 54) {
            StopBattleQuake();
            return;
        }
        if (g_nBattlePhaseFrame >= kHpChangeFrames) {
            FinishHpChangeFrame();
            g_nBattlePhase = kPhaseKillCheck;
            StopBattleQuake();
            ApplyHitStun(g_nActor, g_nTarget, g_nHitResult);
            g_nHitResult = 0;
            return;
        }
    }
    if (IsDecideHeld() && g_nBattlePhaseFrame < kFastForwardFrame) g_nBattlePhaseFrame = kFastForwardFrame;
}

void UpdateHpChange() {
    UnitRecord* t = Combatant(g_nTarget);
    if (!t) {
        g_nHpChangeStarted = 0;
        g_nHealGrown = 0;
        g_nBattlePhaseFrame = 0;
        g_nBattlePhase = kPhaseAfterAction;
        return;
    }
    if (!g_nHpChangeStarted) {
        StartBattleQuake();
        PrepareDamageNumber();
        g_nHpChangeStarted = 1;
    }
    if (g_skillTriggered[kSkillRegenerate] || g_skillTriggered[kSkillRevive] || g_nHealMode ||
        g_skillTriggered[kSkillQigong]) {
        UpdateHealing(*t);
    } else {
        UpdateDamage(*t);
    }
}

// ---- Phases 11 and 12: the kill check and the death -----------------------------------------

void UpdateKillCheck() {
    // The attack motions must have ended before the phase moves on. With no actor, as in ailment
    // damage, there is nothing to wait for.
    if (const UnitRecord* a = Combatant(g_nActor))
        if (!AttackSequencesStopped(*a)) return;
    // The second blow of a charge is resolved before the target's death is looked at, even if the
    // first took its last HP.
    if (g_nCharge) {
        g_nCharge = 0;
        g_nBattlePhase = kPhaseResolve;
        return;
    }
    RunMotions();
    UnitRecord* t = Combatant(g_nTarget);
    if (!t || t->nHp > 0) {
        g_nBattlePhase = kPhaseAfterAction;
        return;
    }
    if (RollRevivalSkills()) return;
    // Counted here and not in UpdateDeath, which can run for many frames: the phase changes below,
    // so a kill is rewarded once.
    if (SideOf(g_nTarget) == 1) CountKillRewards(g_nActor, g_nTarget);
    PlaySe(kSeDeath);
    g_nBattlePhase = kPhaseDeath;
}

void UpdateDeath() {
    RunMotions();
    UnitRecord* t = Combatant(g_nTarget);
    if (!t) {
        g_nBattlePhase = kPhaseAfterAction;
        return;
    }
    BattleStatusRecord& ts = g_battleStatus[g_nTarget];
    // A fallen member is marked at once and stays present. An enemy fades for as many frames as
    // its cell is high and then loses nPresent, which is how UpdateAfterAction knows that an enemy
    // died.
    if (ts.nSide == 0) {
        ResetActorToHome();
        t->nAilment[kAilmentDeath] = 1;
        SetConditionLow(t);
        ts.nDeathFade = 0;
        g_nBattlePhase = kPhaseAfterAction;
        return;
    }
    ts.nDeathFade += 1;
    if (IsDecideHeld()) ts.nDeathFade = t->nCellHeight;
    if (ts.nDeathFade < t->nCellHeight) return;
    ResetActorToHome();
    t->nAilment[kAilmentDeath] = 1;
    t->nPresent = 0;
    ts.nDeathFade = 0;
    g_nBattlePhase = kPhaseAfterAction;
}

// ---- Phase 13: after the action --------------------------------------------------------------

int FirstLivingEnemy() {
    for (int s = kFirstEnemySlot; s < kCombatantCount; ++s)
        if (IsPresentAlive(s)) return s;
    return -1;
}

void StartExtraAttack() {
    g_nExtraAttacks -= 1;
    if (UnitRecord* a = Combatant(g_nActor)) {
        a->nSequence = 1;
        a->nPlaying[1] = 1;
    }
    // Going to the swing and not to the skill rolls spares an extra attack a new round of rolls.
    g_nBattlePhase = kPhaseSwing;
}

void UpdateAfterAction() {
    ResetActorToHome();
    // Cleared before any follow-up starts, so a skill from this blow does not act on the next.
    for (int s = 0; s < kSkillClearedAfterAction; ++s) g_skillTriggered[s] = 0;
    // The party is checked before the enemies: if both sides fell together, it is a defeat unless
    // the revive event steps in.
    if (!IsAnyPartyMemberAlive()) {
        HandlePartyWiped(kPhaseAfterAction);
        return;
    }
    const int target = g_nTarget;
    const bool targetAlive = IsPresentAlive(target);
    if (targetAlive && g_nStatusDamageTurn) {
        // The ailment damage of a turn start is over: the unit now takes its turn (a member
        // of an auto battle still acts by itself).
        g_nStatusDamageTurn = 0;
        g_nActor = target;
        g_nTarget = -1;
        ResetCommandMenu();
        StartActorChoice();
        return;
    }
    // A fallen actor strikes no more: a charmed foe that felled itself with the first blow of
    // 双牙 has left the field, and its pending blows go with it (the action ends below).
    const bool actorStands = IsPresentAlive(g_nActor);
    if (IsSlot(target) && !IsPresent(target)) {
        // An enemy died: an extra attack goes on to the next one, when one is left.
        int next = FirstLivingEnemy();
        if (g_nExtraAttacks >= 1 && next != -1 && actorStands) {
            g_nTarget = next;
            StartExtraAttack();
            return;
        }
    }
    if (targetAlive) {
        // The target strikes back by swapping roles. Lowering the state to 1 keeps the same value
        // from swapping them again after the counter.
        if (g_nCounterState == 2) {
            g_nCounterState = 1;
            g_nTarget = g_nActor;
            g_nActor = target;
            g_nBattlePhase = kPhaseSkillRolls;
            return;
        }
        if (g_nExtraAttacks >= 1 && actorStands) {
            StartExtraAttack();
            return;
        }
        if (TryCounterAttack()) return;
    }
    bool enemyLeft = false;
    for (int s = kFirstEnemySlot; s < kCombatantCount; ++s) enemyLeft = enemyLeft || IsPresent(s);
    if (!enemyLeft) {
        StartVictory();
        return;
    }
    // The target just dealt with leaves the list, so the scan below finds the next one.
    if (IsSlot(target)) g_targetFlags[target] = 0;
    const bool allFoeMagic = CanCastWeaponMagic(g_nActor, 2) && WeaponReachesAll(g_nActor);
    if (!allFoeMagic && !g_nSpecialMultiTarget) {
        EndAction();
        return;
    }
    // The next flagged target of an all-foe attack.
    for (int s = 0; s < kCombatantCount; ++s) {
        if (g_targetFlags[s] == 0) continue;
        g_nTarget = s;
        g_nBattlePhase = kPhaseResolve;
        // Only a special has its damage worked out here, anew for each target it moves on to.
        if (!allFoeMagic) CalcSpecialDamage(s);
        return;
    }
    g_nSpecialMultiTarget = 0;
    EndAction();
}

// ---- Phases 100 and 500 ---------------------------------------------------------------------

void UpdateBattleMessage() {
    g_nBattlePhaseFrame += 1;
    if (g_nBattlePhaseFrame >= kMessageFrames || (g_nButtonPressed[kButtonDecide] && g_nBattlePhaseFrame >= kMessageMinFrames)) {
        PlaySe(kSeCancel);
        g_nBattlePhaseFrame = 0;
        g_nBattlePhase = g_nMessageReturnPhase;
    }
}

void UpdateBattleEffect() {
    // The start and the wait are split over two frames. StartBattleEffect does not reset
    // g_nEffectState, so it must be back at 0 when the phase is left.
    if (g_nEffectState == 0) {
        StartEffectAnimation(g_nEffectAnimation);
        g_nEffectState = 1;
        return;
    }
    // The heal of 回復 always plays to its end.
    if (!EffectPlaying(g_nEffectAnimation) || (IsDecideHeld() && g_nEffectAnimation != kAnimHeal)) {
        g_nBattlePhase = g_nEffectReturnPhase;
        g_nEffectState = 0;
        g_nEffectReturnPhase = 0;
    }
}

void RunPhase() {
    switch (g_nBattlePhase) {
        case kPhaseCountdown: AdvanceWaitTimes(); break;
        case kPhaseTurnStart: UpdateTurnStart(); break;
        case kPhaseCommand: UpdateCommandMenu(); break;
        case kPhaseTarget: UpdateTargetChoice(); break;
        case kPhaseSkillRolls: RollAttackSkills(); break;
        case kPhaseSkillBanner: UpdateSkillBanner(); break;
        case kPhaseSwing: UpdateSwing(); break;
        case kPhaseStrike: UpdateStrike(); break;
        case kPhaseResolve: ResolveAttack(); break;
        case kPhaseShake: UpdateShake(); break;
        case kPhaseHpChange: UpdateHpChange(); break;
        case kPhaseKillCheck: UpdateKillCheck(); break;
        case kPhaseDeath: UpdateDeath(); break;
        case kPhaseAfterAction: UpdateAfterAction(); break;
        case kPhaseVictory: UpdateVictoryCountUp(); break;
        case kPhaseLeaveVictory: UpdateLeaveAfterVictory(); break;
        case kPhaseEnemyChoice: UpdateEnemyChoice(); break;
        case kPhaseEscaped: UpdateEscape(); break;
        case kPhaseEscapeFailed: UpdateEscapeFailed(); break;
        case kPhaseWiped: UpdatePartyWiped(); break;
        case kPhaseMessage: UpdateBattleMessage(); break;
        case kPhaseEffect: UpdateBattleEffect(); break;
        case kPhaseReviveEvent: UpdateReviveEvent(g_nReviveSlot); break;
        case kPhaseSpecial: UpdateSpecialPhase(); break;
        case kPhaseSpecialLearned: UpdateSpecialLearned(g_nActor); break;
        default: break;
    }
}

}  // namespace

void UpdateBattle() {
    if (g_nBattlePhase == kPhaseSetup) {
        SetupBattle();
        return;
    }
    // The first frame of an escape only asks for the fade; UpdateEscape starts counting once the
    // request is back at 0, and lowers the flag at its end.
    if (g_nBattlePhase == kPhaseEscaped && !g_nEscapeFadeStarted) {
        g_nFadeInRequest = 1;
        g_nEscapeFadeStarted = 1;
        return;
    }
    if (g_nFadeInRequest != 0) return;
    // Idle units keep animating.
    for (int s = 0; s < kCombatantCount; ++s)
        if (s != g_nActor && s != g_nTarget) g_combatants[s].nPlaying[0] = 1;
    RunPhase();
}

void AdvanceWaitTimes() {
    if (IsTimeStopOn()) {
        RunTimeStopTimer();
    } else {
        TickSpecialTimers();
    }
    // A turn breaks the pass off at its slot. Resuming from g_nActor lets the later slots have
    // their step before the earlier ones get another.
    const int first = g_nActor < 0 ? 0 : g_nActor;
    for (int i = first; i < kCombatantCount; ++i) {
        if (!IsPresentAlive(i)) continue;
        // Under time stop the owner alone is counted; the rest keep their waits but have their
        // bars refreshed.
        if (IsTimeStopOn() && i != g_nTimeStopOwner) {
            RecomputeWaitBar(i);
            RecomputeHpBar(i);
            continue;
        }
        TickPrayerRegen(i);
        BattleStatusRecord& s = g_battleStatus[i];
        // Speed with its battle buff; each slowing ailment takes its percentage in turn.
        int speed = GetEffectiveStat(&g_combatants[i], kStatSpeed) + s.p_enchant[kStatSpeed] + 30;
        // Each cut is taken from what is left: 90 with two cuts of 50 percent goes to 45, then 45
        // - 22 = 23.
        for (int k : {kAilmentParalysis, kAilmentStone, kAilmentFrostbite})
            if (HasAilment(i, k)) speed -= speed * g_statusTable[k].nSpeedReduction / 100;
        if (speed < 1) speed = 1;
        // A wait of 1450 at speed 90 runs out on the 17th step, since 16 steps take 1440.
        s.nWait -= speed;
        s.nStaggerTime -= speed;
        if (s.nWait < 1) s.nWait = 0;
        s.nStaggered = UpdateStagger(i);
        g_nActor = g_nTarget = -1;
        if (s.nWait == 0) {
            StartTurn(i);
            return;
        }
        RecomputeWaitBar(i);
        RecomputeHpBar(i);
    }
    // No slot from the last actor on is counted (they are all gone): scan all of them next time.
    g_nActor = g_nTarget = -1;
}

void SetActorNextWait() {
    BattleStatusRecord* owner = SlotStatus(g_nWaitOwner);
    if (owner) {
        owner->nWait = CalcNextWait(g_nPendingWait, g_nWaitOwner);
        RecomputeWaitBar(g_nWaitOwner);
    }
    g_nPendingWait = 0;
}

int CalcNextWait(int pendingWait, int slot) {
    UnitRecord* u = Combatant(slot);
    if (!u) return 0;
    // Charm goes before the other cases, and a wait of 0 makes the unit due again at its next
    // count.
    if (u->nAilment[kAilmentCharm] >= 1) {
        u->nAilment[kAilmentCharm] = 0;  // the charm ends with the action
        return 0;
    }
    const WeaponRecord* w = WeaponOf(slot);
    const int delay = w ? w->nDelay : 0;
    // With a weapon delay of 200, all-foe magic costs 2700 and a plain attack 1650. A sacrifice
    // costs a flat 3000, without the delay.
    if (g_nWeaponMagicReady && WeaponReachesAll(slot)) return delay + kAllFoeMagicWait;
    if (pendingWait == kSacrificeWait) return kSacrificeWait;
    return delay + kAttackWait;
}

void EndAction() {
    g_nStatusDamageTurn = 0;
    g_nCounterState = 0;
    g_nExtraAttacks = 0;
    g_nCountering = 0;
    g_nChargeCount = 0;  // a charged strike that missed leaves nothing for the next attack
    SetActorNextWait();
    g_nBattlePhase = RollManaRate(g_nActor, g_nTarget) ? kPhaseSpecialLearned : kPhaseCountdown;
}

void StartBattleEffect(int returnPhase, int slot, int animation) {
    g_nEffectReturnPhase = returnPhase;
    g_nEffectSlot = slot;
    g_nEffectAnimation = animation;
    g_nBattlePhase = kPhaseEffect;
}
