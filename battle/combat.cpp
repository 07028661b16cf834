/*
 * Turns one blow into a pending HP change, and refills HP and SP a little per call when a recovery
 * item is used. ResolveAttack takes actor and target from the shared battle state, rolls the hit,
 * lets CalcDamage work out the amount, and leaves amount, number style and next phase in globals.
 * CalcDamage keeps a fixed order because some steps replace the running damage while others scale
 * it, so moving one changes the result. Its skill steps read g_skillTriggered, which must be
 * filled before the blow is resolved. UseRecoveryItem stands apart and is meant to be called again
 * until it returns 0.
 */
#include "battle/combat.h"

#include <cmath>
#include <cstdlib>

#include "battle/battle_state.h"
#include "battle/commands.h"
#include "battle/motion.h"
#include "battle/skill_triggers.h"
#include "battle/specials.h"
#include "data/stats.h"
#include "frame/draw.h"
#include "frame/sound.h"
#include "frame/sound_ids.h"

namespace {

// Reach classes of the weapon reach values 0..6: 4 reaches all foes.
const int kReachClass[7] = {1, 1, 4, 4, 4, 4, 4};
const int kThunder = 4;

bool IsMagicWeapon(const WeaponRecord* w) { return w && w->nAttackMeans == 1; }

// The flags carry no slot: attacker and target share one array, and the caller decides whose skill
// level goes with a flag.
bool Triggered(int skill) { return g_skillTriggered[skill] != 0; }

// Does no range check, so the slot must already have passed IsSlot.
int Base(int slot, int stat) { return g_combatants[slot].nBase[stat]; }

}  // namespace

int WeaponReachesAll(int slot) {
    const WeaponRecord* w = WeaponOf(slot);
    // A reach outside 0..6 counts as reaching one foe, which also keeps the table index in range.
    if (!w || w->nReach < 0 || w->nReach > 6) return 0;
    return kReachClass[w->nReach] == 4 ? 1 : 0;
}

// Single-reach magic stays usable once it has been paid for, even if the SP left no longer covers
// another cast. All-reach magic needs the cost once per target: at cost 5 against three living
// foes, 15 SP. With a mode other than 1 or 2 an all-reach weapon is not usable.
int CanCastWeaponMagic(int slot, int mode) {
    int usable = 0;
    const WeaponRecord* w = WeaponOf(slot);
    if (IsMagicWeapon(w) && !HasAilment(slot, kAilmentSeal)) {
        const int sp = g_combatants[slot].nSp;
        if (!WeaponReachesAll(slot)) {
            usable = g_nWeaponMagicUsed == 1 || sp >= w->nSpCost;
        } else if (mode == 1) {
            usable = sp >= w->nSpCost * CountLivingFoes(slot);
        } else if (mode == 2) {
            usable = sp >= w->nSpCost * CountTargetFlags();
        }
    }
    g_nWeaponMagicReady = usable ? 1 : 0;
    return g_nWeaponMagicReady;
}

// ---- Modifier steps ---------------------------------------------------------------------------

double CalcStatDifference(int a1, int a2, int a3, int a4, int d1, int d2, int d3, int d4) {
    // Stronger defence gives a negative result. CalcDamage carries it through its factors and
    // catches it only at the scratch step.
    return static_cast<double>((a1 + a2 + a3 + a4) - (d1 + d2 + d3 + d4));
}

// A positive sum resists and a negative one adds damage. With affinity -30, points 5 and bReason,
// s goes from -25 to -27 (the fraction is cut), so 200 damage becomes 254. A sum above 100 makes
// the damage negative.
double ApplyElementAffinity(int affinity, int points, double damage, bool bReason) {
    int s = affinity + points;
    if (bReason && s < 0) s = static_cast<int>(s * 1.1);
    return damage - damage * s / 100;
}

double ApplyFrozenTargetBonus(int slot, int element, double damage) {
    if (element != kThunder || !HasSpecialFlag(kSpecialFreeze, slot)) return damage;
    // Cleared before returning, so the next thunder blow is back to normal damage.
    ClearSpecialOnSlot(kSpecialFreeze, slot);
    return damage * 3;
}

double ApplyDoubleDamageField(double damage) { return IsSpecialFieldOn(kSpecialFireField) ? damage * 2 : damage; }

// Only blows on side 0 are softened: with a power of 30, 200 damage becomes 140.
double ApplyPartyGuardField(double damage, int side) {
    if (!IsSpecialFieldOn(kSpecialPartyGuard) || side != 0) return damage;
    return damage - damage * GetSpecialPower(kSpecialPartyGuard) / 100;
}

double ApplyZeroDamageField(double damage) { return IsSpecialFieldOn(kSpecialZeroField) ? 0.0 : damage; }

// ---- Hit ----------------------------------------------------------------------------------------

int CalcHitChance(int hit, int hitBonus, int hitBuff, int evasion, int evasionBonus, int evasionBuff,
                  int targetSlot) {
    const BattleStatusRecord* t = SlotStatus(targetSlot);
    int turns = t ? t->T : 0;
    int chance = (hit + hitBonus + hitBuff) - (evasion + evasionBonus + evasionBuff + turns / 10);
    // Stun is tested before the clamp, so it gives a full 100 that the 1..99 range would not
    // allow.
    if (t && t->nStunned) return 100;
    return chance < 1 ? 1 : chance > 99 ? 99 : chance;
}

int GetHitChance(int attacker, int target) {
    if (!IsSlot(attacker) || !IsSlot(target)) return 0;
    const UnitRecord& a = g_combatants[attacker];
    const UnitRecord& d = g_combatants[target];
    return CalcHitChance(a.nBase[kStatHit], a.nBonus[kStatHit], g_battleStatus[attacker].p_enchant[kStatHit],
                         d.nBase[kStatEvasion], d.nBonus[kStatEvasion], g_battleStatus[target].p_enchant[kStatEvasion],
                         target);
}

int RollHit(int attacker, int target) {
    int r = std::rand() % 100;
    int hit = GetHitChance(attacker, target) >= r ? 1 : 0;
    g_nMissed = hit ? 0 : 1;
    return hit;
}

// For p = 30 the rolls 31..99 get through; a resistance of 99 or more lets nothing through.
int RollOverPercent(int p) { return p < std::rand() % 100 ? 1 : 0; }

// ---- Damage -------------------------------------------------------------------------------------

int CalcDamage(int a, int d) {
    // Leaves before any SP is paid or random number drawn.
    if (!IsSlot(a) || !IsSlot(d)) return 0;
    UnitRecord& A = g_combatants[a];
    const UnitRecord& D = g_combatants[d];
    const BattleStatusRecord& As = g_battleStatus[a];
    const BattleStatusRecord& Ds = g_battleStatus[d];
    const WeaponRecord* w = WeaponOf(a);

    // 1. The skill terms that triggered.
    g_nWeaponMagicUsed = 0;
    // A skill that did not trigger adds nothing, whatever its level. Level 3 with power 5 adds 15
    // to its side of the difference.
    auto term = [](int slot, int skill) {
        return Triggered(skill) ? SkillLevel(slot, skill) * g_skillTable[skill].nPower : 0;
    };
    int strong = term(a, kSkillPowerBlow);
    int magicStrong = term(a, kSkillMagicBurst);
    int guard = term(d, kSkillBreakfall) + term(d, kSkillIronWall);
    int barrier = term(d, kSkillBarrier);

    // 2. The base: magic when the weapon's magic works, else physical.
    double damage;
    bool element = false;
    // SP is tested afresh and paid here, once per call. A magic weapon whose owner is sealed or
    // short of SP falls through to the physical formula.
    if (IsMagicWeapon(w) && !HasAilment(a, kAilmentSeal) && A.nSp >= w->nSpCost) {
        A.nSp -= w->nSpCost;
        // The SP cost also sets the strength: a cost of 4 multiplies the difference by 0.4 + 1.6 =
        // 2. Dividing by 10.0 keeps the fraction.
        damage = CalcStatDifference(Base(a, kStatMagic), A.nBonus[kStatMagic], As.p_enchant[kStatMagic], magicStrong,
                                    Base(d, kStatMagicDefence), D.nBonus[kStatMagicDefence],
                                    Ds.p_enchant[kStatMagicDefence], barrier) *
                 (w->nSpCost / 10.0 + 1.6);
        g_nWeaponMagicUsed = 1;
        element = true;
    } else {
        damage = CalcStatDifference(Base(a, kStatPower), A.nBonus[kStatPower], As.p_enchant[kStatPower], strong,
                                    Base(d, kStatVitality), D.nBonus[kStatVitality], Ds.p_enchant[kStatVitality],
                                    guard);
        // A magic weapon that fell back to a physical blow loses its element, since its
        // nAttackMeans is 1.
        element = w && w->nAttackMeans == 0;
    }

    // 3. The weapon's element against the target's affinity and element points.
    if (element && w->nElement >= 0 && w->nElement < kElementCount) {
        int e = w->nElement;
        damage = ApplyElementAffinity(D.nElement[e], Ds.zp[e], damage, SkillLevel(a, kSkillReason) >= 1);
        damage = ApplyFrozenTargetBonus(d, e, damage);
    }

    // 4. The random factor, 90 .. 109 percent.
    damage = damage * (90 + std::rand() % 20) / 100;

    // 5..7. 一撃, 貫通, the slayers.
    if (Triggered(kSkillOneBlow)) damage = D.nHp;
    // Replaces everything so far, a triggered 一撃 included, so defence, affinity and the random
    // factor drop out. The steps below still scale the new value.
    if (Triggered(kSkillPierce)) damage = TotalStat(a, kStatPower);
    // Slayers multiply one another when several triggered; one at level 3 gives 3 / 12 + 1 = 1.25
    // times.
    for (int s = kSkillFirstSlayer; s <= kSkillLastSlayer; ++s)
        if (Triggered(s)) damage = damage * (SkillLevel(a, s) / 12.0 + 1.0);

    // 8. Ailment counters, unless the blow was seen through or the mind is guarded.
    if (!Triggered(kSkillForesight) && !Triggered(kSkillNullSpirit)) InflictAilments(a, d);

    // 9. 協調: 5 percent for every other member of the actor's side still standing.
    if (SkillLevel(a, kSkillHarmony) >= 1) {
        int b = 0;
        for (int s = 0; s < kCombatantCount; ++s)
            if (s != a && SideOf(s) == SideOf(a) && IsPresentAlive(s)) b += 5;
        // Three others standing make b = 15, so the blow does 115 percent.
        damage = (100 + b) * damage / 100;
    }

    // 10. Critical.
    int r = std::rand() % 100;
    // Only base stats count. Technique 40 against 30 and luck 12 against 9 give 5 + 3 = 8, so
    // rolls 0..8 are critical; a negative value rules a critical out.
    int critical = (Base(a, kStatTechnique) - Base(d, kStatTechnique)) / 2 + (Base(a, kStatLuck) - Base(d, kStatLuck));
    if (r <= critical && !Triggered(kSkillForesight)) {
        g_nCritical = 1;
        damage = damage * 1.25;
    }

    // 11..14. Condition, intuition, 捨身 and the charged second strike.
    damage = A.nCondition * damage / 100;
    // Comes on top of a rolled critical: 1.25 * 3 makes 3.75 times.
    if (g_nIntuition) {
        g_nCritical = 1;
        damage = damage * 3;
    }
    if (g_nSacrifice == 1) damage = damage * 2;
    // For this unit id, a blow made while g_nCharge is set is only counted. The first one after it
    // is cleared gets 1.8 times once, however many were counted, and the count starts over.
    if (A.nId == 36) {
        if (g_nCharge) {
            g_nChargeCount += 1;
        } else if (g_nChargeCount >= 1) {
            damage = damage * 1.8;
            g_nChargeCount = 0;
        }
    }

    // 15..17. A blow that did nothing still scratches; the nullifying skills.
    if (damage <= 0) damage = std::rand() % 3;
    // Placed after the scratch step so that the zero stays zero. Clearing g_nHitResult silences
    // the hit sound in ResolveAttack, and clearing g_nCritical keeps the number out of the
    // critical style.
    if (Triggered(kSkillForesight)) {
        damage = 0;
        g_nHitResult = 0;
        g_nCritical = 0;
    }
    if (Triggered(kSkillNullPhysical)) damage = 0;
    if (Triggered(kSkillNullMagic)) damage = 0;

    // 18..20. Field effects, truncation and the cap.
    damage = ApplyDoubleDamageField(damage);
    damage = ApplyPartyGuardField(damage, SideOf(d));
    double whole = std::trunc(damage);
    int n;
    // Compared while still a double, so a huge value is capped before the conversion to int could
    // overflow.
    if (whole >= kDamageCap) {
        n = kDamageCap;
    } else if (whole < 1) {
        // A 捨身 blow keeps at least 1 point even when a skill above nullified it; only the
        // zero-damage field below can still remove it.
        n = g_nSacrifice == 1 ? 1 : 0;
    } else {
        n = static_cast<int>(whole);
    }
    return static_cast<int>(ApplyZeroDamageField(n));
}

void ResolveAttack() {
    UpdateActorApproach();
    FinishActorReturn();
    UnitRecord* target = Combatant(g_nTarget);
    if (!target) {
        g_nBattlePhase = kPhaseAfterAction;
        return;
    }
    // Both recoveries come before the actor check and the hit roll: they need only a target,
    // cannot miss, and skip the shake phase.
    if (Triggered(kSkillRevive)) {
        g_nHpBefore = 0;
        g_nPendingHpChange = GetMaxHp(target);
        g_nNumberStyle = kNumberHeal;
        g_nBattlePhase = kPhaseHpChange;
        return;
    }
    if (Triggered(kSkillRegenerate)) {
        g_nHpBefore = 0;
        g_nPendingHpChange = 1;
        g_nNumberStyle = kNumberHeal;
        g_nBattlePhase = kPhaseHpChange;
        return;
    }
    if (!IsSlot(g_nActor)) {
        g_nBattlePhase = kPhaseAfterAction;
        return;
    }
    g_nHitResult = RollHit(g_nActor, g_nTarget);
    if (g_nHitResult) {
        g_nPendingHpChange = CalcDamage(g_nActor, g_nTarget);
        // CalcDamage may have paid SP for magic, so the actor's bar has to be brought up to date.
        RecomputeSpBar(g_nActor);
        // Tested again because CalcDamage sets the result to 0 when the blow was seen through.
        if (g_nHitResult == 1) PlaySe(kSeHit);
    } else {
        g_nPendingHpChange = 0;
    }
    // The damage is left pending with the HP it starts from; a miss takes the same road with a
    // change of 0.
    g_nHpBefore = target->nHp;
    g_nNumberStyle = g_nCritical ? kNumberCritical : kNumberDamage;
    g_nBattlePhase = kPhaseShake;
}

// ---- Recovery items -------------------------------------------------------------------------------

namespace {

// One frame of a value (HP or SP) growing along its bar towards start + amount: the bar grows
// by one and the value follows it, stopping at start + amount or at the maximum. 1 when it grew.
int GrowAlongBar(int* value, int start, int amount, int max, int* bar, int barLength) {
    // Done when the whole amount is gained or the maximum reached; an amount of 0 ends it at once.
    if (amount <= *value - start || *value >= max) return 0;
    *bar += 1;
    *value = ScaleGauge(barLength, *bar, max);
    // One bar step can be worth several points, so the value may overshoot: from 100 with an
    // amount of 30, a computed 135 is cut back to 130.
    if (*value - start >= amount) {
        *value = start + amount;
    } else if (*value >= max) {
        *value = max;
    }
    return 1;
}

}  // namespace

// hpStart and spStart must stay the values from before the item was used, and the same progress
// must be passed on every call, or the amount gained is measured wrongly.
int UseRecoveryItem(UnitRecord* u, const ItemRecord* item, int hpStart, int spStart, RecoveryProgress* progress) {
    if (!u || !item || !progress) return 0;
    for (int k = 0; k < kAilmentCount; ++k)
        if (item->nCures[k] >= 1) u->nAilment[k] = 0;
    // A knocked-out member gains nothing (a cure of 死亡 above has already revived it).
    if (u->nAilment[kAilmentDeath] != 0) return 0;
    int changed = GrowAlongBar(&u->nHp, hpStart, item->nHp, GetMaxHp(u), &progress->nHpBar, kHpBarLength);
    // The plain | lets SP grow in the same frame as HP; a short-circuit || would hold SP back
    // until HP had finished.
    changed |= GrowAlongBar(&u->nSp, spStart, item->nSp, GetMaxSp(u), &progress->nSpBar, kSpBarLength);
    return changed;
}
