/*
 * Carries a party attacker from its place to the target and back home, and computes the hop of the
 * HP number. SaveActorPosition records the point that the later distance tests measure against.
 * UpdateActorApproach then runs frame by frame and itself calls the leap and landing steps, which
 * hand over to each other through nLeaping, nLanding and the shared nMotionCount, until
 * FinishActorReturn puts the actor back exactly. The number's bounce is separate and lives in a
 * few globals that are started, stepped and stopped here.
 */
#include "battle/motion.h"

#include <cmath>

#include "battle/battle_state.h"
#include "frame/draw.h"
#include "frame/effect_animations.h"

namespace {

// The actor when it is a party member; the motions leave enemies alone.
bool PartyActor(UnitRecord** unit, BattleStatusRecord** status) {
    *unit = Combatant(g_nActor);
    *status = SlotStatus(g_nActor);
    // Both pointers are filled in even when the answer is no; testing the unit first keeps the
    // status from being read for a missing actor.
    return *unit && (*status)->nSide == 0;
}

bool AttackSequencesStopped(const UnitRecord& u) {
    // Sequence 0 is left out on purpose of the test: ResetActorToHome sets it playing, and it must
    // not count as an attack.
    return u.nPlaying[1] == 0 && u.nPlaying[2] == 0 && u.nPlaying[3] == 0;
}

bool WeaponEffectsStopped() {
    for (int s = 1; s <= 3; ++s) {
        // An id outside the animation table counts as stopped, so an unused entry cannot hold the
        // actor at the target.
        int e = g_weaponEffects[s];
        if (e >= 0 && e < kEffectAnimationCount && g_effectAnimations[e].playing != 0) return false;
    }
    return true;
}

// Step of the step lists for the unit's current sequence and list position.
int Step(const int (&steps)[kSequenceCount][kSequenceLength], const UnitRecord& u) {
    if (u.nSequence < 0 || u.nSequence >= kSequenceCount) return 0;
    if (u.nPosition < 0 || u.nPosition >= kSequenceLength) return 0;
    return steps[u.nSequence][u.nPosition];
}

}  // namespace

void SaveActorPosition() {
    BattleStatusRecord* s = SlotStatus(g_nActor);
    if (!s) return;
    g_nActorSavedX = s->nX;
    g_nActorSavedY = s->nY;
    s->nLeaping = 0;
    s->nLanding = 0;
}

void UpdateActorApproach() {
    UnitRecord* a;
    BattleStatusRecord* as;
    if (!PartyActor(&a, &as) || g_nActor == g_nTarget) return;
    if (UnitRecord* t = Combatant(g_nTarget)) {
        const BattleStatusRecord& ts = g_battleStatus[g_nTarget];
        // Towards the target while it is still out of reach.
        if (ts.nX + t->nCellWidth <= as->nX - a->nAnchorX && g_nActorSavedX >= as->nX) as->nX += Step(a->nStepX, *a);
        // During the swing, line up with the target's feet.
        if (g_nBattlePhase == kPhaseSwing) {
            // The feet are compared as frame bottom less nAnchorY. With anchors of 8, a target
            // foot of 200 against an actor foot of 190 gives 192 against 182, so the step is added
            // to y; with the feet exchanged it is subtracted.
            int targetFoot = ts.nY + t->nCellHeight;
            int actorFoot = as->nY + a->nCellHeight;
            if (targetFoot - t->nAnchorY >= actorFoot - a->nAnchorY && targetFoot + t->nAnchorY > actorFoot - a->nAnchorY) {
                as->nY += Step(a->nStepY, *a);
            } else if (targetFoot - t->nAnchorY < actorFoot - a->nAnchorY) {
                as->nY -= Step(a->nStepY, *a);
            }
        }
    }
    if (g_nBattlePhase < kPhaseStrike) return;
    // From the strike on: once the blow and its effects are over, back home by a leap from far
    // away or a short walk from near.
    if (AttackSequencesStopped(*a) && WeaponEffectsStopped() && !as->nLeaping && !as->nLanding) {
        int distance = g_nActorSavedX - as->nX;
        // Home lies at a larger x. From 32 pixels on the actor leaps; from 1 to 31 it walks 2
        // pixels a frame, which can overshoot by one when the distance is odd.
        if (distance >= 32) {
            as->dLeapSpeed = 2.0;
            as->nLeaping = 1;
            as->nMotionCount = 0;
        } else if (distance > 0) {
            as->nX += 2;
            a->nCell = a->nPoseCells[1];
            as->nMotionCount = 0;
        }
    }
    UpdateActorLeap();
    UpdateActorPose();
}

void UpdateActorLeap() {
    UnitRecord* a;
    BattleStatusRecord* as;
    if (!PartyActor(&a, &as) || !as->nLeaping) return;
    as->nMotionCount += 1;
    // The first four frames only show the crouch; movement starts with the fifth.
    if (as->nMotionCount >= 5) {
        a->nCell = a->nPoseCells[1];
        // From 2.0 the speed drops to 1.75 on the first moving frame, which truncates to 1 pixel
        // up. Between 0.75 and -0.75 the height stays, and from -1.0 on the actor sinks.
        as->dLeapSpeed -= 0.25;
        as->nY -= static_cast<int>(std::trunc(as->dLeapSpeed));
        as->nX += 4;
    } else {
        a->nCell = a->nPoseCells[0];
    }
    // The speed test keeps the leap from ending during the rise, when the actor may be level with
    // its home line or below it.
    if (as->nY >= as->nHomeY && as->dLeapSpeed <= 0.0) {
        as->nMotionCount = 0;
        a->nCell = a->nPoseCells[2];
        as->nY = as->nHomeY;
        as->nLeaping = 0;
        as->nLanding = 1;
    }
}

void UpdateActorPose() {
    UnitRecord* a;
    BattleStatusRecord* as;
    if (!PartyActor(&a, &as) || !as->nLanding) return;
    as->nMotionCount += 1;
    a->nCell = as->nMotionCount >= 15 ? a->nPoseCells[3] : a->nPoseCells[2];
    if (as->nMotionCount >= 20) {
        as->nMotionCount = 0;
        as->nLanding = 0;
    }
}

void ResetActorToHome() {
    UnitRecord* a;
    BattleStatusRecord* as;
    if (!PartyActor(&a, &as)) return;
    a->nSequence = 0;
    a->nPlaying[0] = 1;
    as->nX = g_nActorSavedX;
    as->nY = g_nActorSavedY;
    as->nLeaping = 0;
    as->nLanding = 0;
}

void FinishActorReturn() {
    UnitRecord* a;
    BattleStatusRecord* as;
    if (!PartyActor(&a, &as) || !AttackSequencesStopped(*a)) return;
    // At or past the saved x counts as home, and the reset then removes any overshoot left by the
    // walk or the leap.
    if (g_nActorSavedX <= as->nX) ResetActorToHome();
}

// ---- The number's bounce ----------------------------------------------------------------------

void StartBattleQuake() {
    g_dBounceFall = 0.0;
    g_dBounceRise = 6.0;
    g_dBounceNextRise = 0.0;
    g_nNumberBounce = 0;
    g_nBounceActive = 1;
}

void UpdateBattleQuake() {
    if (!g_nBounceActive) return;
    // The offset is negative in the air. Starting with a rise of 6.0, the first three frames each
    // subtract 5 (5.7, 5.4 and 5.1 truncated) while the fall is still below 1, giving -5, -10 and
    // -15.
    g_dBounceFall += 0.3;
    g_nNumberBounce += static_cast<int>(std::trunc(g_dBounceFall));
    if (g_dBounceRise >= 0.0) {
        g_dBounceRise -= 0.3;
        g_nNumberBounce -= static_cast<int>(std::trunc(g_dBounceRise));
    }
    if (g_nNumberBounce >= 0) {
        // Back on the line: jump again with the speed gathered in the air, or stop.
        if (g_dBounceNextRise <= 1.8) g_nBounceActive = 0;
        g_dBounceRise = g_dBounceNextRise;
        g_dBounceNextRise = 0.0;
        g_dBounceFall = 0.0;
        g_nNumberBounce = 0;
    } else {
        // Each airborne frame stores 0.26 for the next jump, so a hop needs at least seven of them
        // (1.82) to pass the 1.8 limit and be followed by another.
        g_dBounceNextRise += 0.26;
    }
}

void StopBattleQuake() {
    g_nNumberBounce = 0;
    g_nBounceActive = 0;
}

void PrepareDamageNumber() {
    SplitDigits(g_nPendingHpChange);
    int shown = 0;
    for (int i = 0; i < 10; ++i) {
        g_damageDigits[i] = g_nDigits[i];
        g_damageDigitShown[i] = g_nDigitShown[i];
        shown += g_nDigitShown[i];
    }
    if (shown < 1) shown = 1;
    // Centres the shown digits in a field of ten, 8 pixels each: three digits give 7 / 2 * 8 = 24.
    // A number with no shown digit is placed like a single one.
    int offset = (10 - shown) / 2 * 8;
    const UnitRecord* t = Combatant(g_nTarget);
    g_nDamageNumberX = t ? (t->nNumberMargin - t->nCellWidth + 80) / 2 + offset : offset;
}
