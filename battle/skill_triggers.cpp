/*
 * Decides by dice which skills take part in an attack, announces them and applies their lasting
 * results. RollAttackSkills sets flags in g_skillTriggered and enters the banner phase;
 * UpdateSkillBanner then walks the flags by rising id and shows one name after another, and
 * EndBanner leads on to the swing or to a revival. A first strike, a revival and a counter-attack
 * enter the same banner at their own id. Who strikes whom is held only in g_nActor and g_nTarget,
 * so the moment of each swap matters. The remaining functions keep the counters for ailments,
 * regeneration, stagger and stun.
 */
#include "battle/skill_triggers.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "battle/battle_draw.h"
#include "battle/battle_phases.h"
#include "battle/battle_state.h"
#include "battle/combat.h"
#include "battle/commands.h"
#include "battle/motion.h"
#include "battle/specials.h"
#include "data/inventory.h"
#include "data/stats.h"
#include "frame/draw.h"
#include "frame/effect_animations.h"
#include "frame/sound.h"
#include "frame/sound_ids.h"

// Written on the first frame of each announced skill and read by DrawSkillBanner, which draws
// nothing while the first character is zero.
char g_szBannerText[kBannerTextSize];

void ResetSkillTriggerState() { std::memset(g_szBannerText, 0, sizeof g_szBannerText); }

namespace {

// Stat kinds of the trigger roll.
enum { kRollTech = 0, kRollKnowledge = 1, kRollBoth = 9 };
const int kBannerLastSkill = 28;   // the banner ends on any id above this
const int kAttackSkillLast = 17;
const int kDefenceSkillFirst = 19;
const int kDefenceSkillLast = 25;

// There is no range check, so callers must pass a valid skill id.
bool Triggered(int skill) { return g_skillTriggered[skill] != 0; }

int Base(int slot, int stat) { return IsSlot(slot) ? g_combatants[slot].nBase[stat] : 0; }

bool IsMagicWeapon(int slot) {
    const WeaponRecord* w = WeaponOf(slot);
    return w && w->nAttackMeans == 1;
}

// A triggered skill is taken back; a limited one returns its use to the counter slot.
void Untrigger(int skill, int counterSlot, bool giveBack) {
    g_skillTriggered[skill] = 0;
    // RollSkillTrigger has already counted the use of a limited skill, so taking the skill back
    // has to lower the same slot's counter again.
    if (giveBack && g_skillTable[skill].nUseKind == kSkillUseLimited)
        if (BattleStatusRecord* s = SlotStatus(counterSlot)) s->nSkillCounters[skill] -= 1;
}

void EnterBanner(int skill) {
    // The banner scan starts at this id and only goes upwards. Passing 0 shows every triggered
    // skill, while a higher id skips flags still set below it.
    g_nBannerSkill = skill;
    // Frame 0 is what makes UpdateSkillBanner load the name and play the sound.
    g_nBattlePhaseFrame = 0;
    g_nBattlePhase = kPhaseSkillBanner;
}

void SwapActorAndTarget() {
    const int a = g_nActor;
    g_nActor = g_nTarget;
    g_nTarget = a;
}

// The attack skills 0..17 of the actor against the target, each checked after its trigger.
void RollActorSkills(int a, int d) {
    const bool magicWeapon = IsMagicWeapon(a);
    // A seal stops the weapon's magic, so a sealed magic weapon keeps the physical skills that it
    // would otherwise lose.
    const bool sealed = HasAilment(a, kAilmentSeal);
    for (int s = 0; s <= kAttackSkillLast; ++s) {
        if (SkillLevel(a, s) < 1) continue;
        if (!RollSkillOf(a, d, s, a)) continue;
        g_skillTriggered[s] = 1;
        // The skill id gives the race directly: skill 9 works on race 9 - 7 = 2. The status skills
        // 12 to 17 match none of these branches and stand as rolled.
        if (s >= kSkillFirstSlayer && s <= kSkillLastSlayer) {
            // A slayer works only on its own race.
            if (g_combatants[d].nRace != s - kSkillFirstSlayer) Untrigger(s, a, true);
        } else if (s <= kSkillTrident) {
            // The physical skills do nothing for a weapon that strikes with magic.
            if (magicWeapon && !sealed) Untrigger(s, a, true);
        } else if (s == kSkillMagicBurst || s == kSkillChainMagic) {
            if (!(magicWeapon && g_nWeaponMagicReady)) Untrigger(s, a, true);
        }
        // Extra attacks are added only after the checks above, so a skill that was taken back
        // leaves none behind. They add up: both physical ones together give three.
        if (Triggered(s)) {
            if (s == kSkillTwinFang) g_nExtraAttacks += 1;
            if (s == kSkillTrident) g_nExtraAttacks += 2;
            if (s == kSkillChainMagic) g_nExtraAttacks += 1;
        }
        // No one-blow kill of a boss or the chaser by the party; the use is spent all the same.
        if (s == kSkillOneBlow && Triggered(s) && (g_nBattleKind == 1 || g_nChaserInBattle >= 1) && SideOf(a) == 0)
            g_skillTriggered[s] = 0;
    }
}

// The defence skills 19..25 of the target against the actor.
void RollTargetSkills(int a, int d) {
    const WeaponRecord* w = WeaponOf(a);
    // This asks whether magic can really be cast now, while magicWeapon below looks only at the
    // weapon. With a cost of 5 and 3 SP left, 障壁 is taken back but 鉄壁 and 魔無 stand.
    const bool magicAttack = w && w->nAttackMeans == 1 && g_combatants[a].nSp >= w->nSpCost &&
                             !HasAilment(a, kAilmentSeal);
    const bool physicalWeapon = !w || w->nAttackMeans == 0;
    const bool magicWeapon = w && w->nAttackMeans == 1;
    for (int s = kDefenceSkillFirst; s <= kDefenceSkillLast; ++s) {
        if (SkillLevel(d, s) < 1) continue;
        if (!RollSkillOf(d, a, s, d)) continue;
        g_skillTriggered[s] = 1;
        switch (s) {
            case kSkillBarrier:
                if (!magicAttack) Untrigger(s, d, true);
                break;
            case kSkillBreakfall:
            case kSkillIronWall:
                if (magicAttack) Untrigger(s, d, true);
                break;
            case kSkillNullPhysical:
                if (!physicalWeapon) Untrigger(s, d, true);
                break;
            case kSkillNullMagic:
                if (!magicWeapon) Untrigger(s, d, true);
                break;
            case kSkillNullSpirit:
                // This reads flags set by RollActorSkills, so the attacker's skills must be rolled
                // first.
                if (!AnyStatusSkillTriggered()) Untrigger(s, d, true);
                break;
            default:  // 見切 always stands
                break;
        }
    }
}

int DeadPartySlots() {
    int n = 0;
    for (int s = 0; s < kPartySize; ++s)
        if (g_combatants[s].nAilment[kAilmentDeath] != 0) n += 1;
    return n;
}

// The weapon-sense roll of a party actor as its swing starts.
void RollIntuition(int actor) {
    // Cleared before the early returns, so an enemy's swing or a failed roll cannot keep the
    // result of an earlier swing.
    g_nIntuition = 0;
    if (SideOf(actor) != 0) return;
    UnitRecord* target = Combatant(g_nTarget);
    if (!target) return;
    BattleStatusRecord& bs = g_battleStatus[actor];
    IntuitionRollInput in{};
    in.nIntuitionCount = bs.H;
    in.nIntuitionLimit = bs.HM;
    in.nTurnsTaken = bs.T;
    in.nEventBattle = g_nBattleKind == 1 ? 1 : 0;
    in.nDeadPartySlots = DeadPartySlots();
    in.nSpecialPower = 0;
    if (!RollWeaponIntuition(&g_combatants[actor], target, &in)) return;
    bs.H += 1;
    LevelUpWeapon(&g_combatants[actor]);
    g_nIntuition = 1;
    PlaySe(kSeWeaponUp);
    // Only starts the burst; DrawIntuitionEffect steps and draws it.
    g_menuAnimations[kMenuIntuitionBurst].playing = 1;
}

// The banner is over: the roles swap after a first strike, a revival resolves, or the swing
// starts.
void EndBanner() {
    g_nBannerSkill = 0;
    g_nBattlePhaseFrame = 0;
    const bool revival = Triggered(kSkillRegenerate) || Triggered(kSkillRevive);
    // After a first strike the defender becomes the actor. A revival must not swap, because the
    // glow below is placed on g_nTarget, the fallen unit.
    if (g_nCounterState == 2 && !revival) SwapActorAndTarget();
    if (revival) {
        // The fallen unit gathers its breath in a glow, then rises (the revival resolves).
        StartBattleEffect(kPhaseResolve, g_nTarget, kFxKikou);
        return;
    }
    if (UnitRecord* a = Combatant(g_nActor)) {
        a->nSequence = 1;
        a->nPlaying[1] = 1;
    }
    g_nBattlePhase = kPhaseSwing;
    // This and SaveActorPosition have to come after the swap, since both work on whoever is the
    // actor now.
    RollIntuition(g_nActor);
    g_weaponEffects[1] = g_weaponEffects[2] = g_weaponEffects[3] = 0;
    SaveActorPosition();
}

}  // namespace

// ---- The trigger roll ---------------------------------------------------------------------------

int RollSkillTrigger(int ownTech, int oppTech, int ownKnow, int oppKnow, int ownLevel, int oppLevel, int skill,
                     int counterSlot) {
    if (skill < 0 || skill >= kSkillCount) return 0;
    const SkillRecord& rec = g_skillTable[skill];
    // A skill with any other stat kind is rolled on levels and base chance alone.
    int a = 0, b = 0;
    switch (rec.nStatKind) {
        case kRollTech: a = ownTech; b = oppTech; break;
        case kRollKnowledge: a = ownKnow; b = oppKnow; break;
        case kRollBoth: a = ownTech + ownKnow; b = oppTech + oppKnow; break;
        default: break;
    }
    BattleStatusRecord* counter = SlotStatus(counterSlot);
    const bool limited = rec.nUseKind == kSkillUseLimited;
    // The limit grows with the level: level 2 with 3 uses per level allows six. A limited skill
    // without a valid counter slot fails here, which is why the counter can be used below without
    // a test.
    if (limited && (!counter || counter->nSkillCounters[skill] >= ownLevel * rec.nUsesPerLevel)) return 0;
    // The own level counts twice, the opponent's once. Stat 30, level 5 and base 20 against stat
    // 18 and level 2 give (30 + 10 + 20 - 20) / 2 = 20, which succeeds on rolls 0 to 19. Zero or
    // less cannot succeed, and 100 or more cannot fail.
    const int chance = (a + 2 * ownLevel + rec.nBaseChance - (oppLevel + b)) / 2;
    if (chance <= std::rand() % 100) return 0;
    // Only a success uses up one of the limited uses.
    if (limited) counter->nSkillCounters[skill] += 1;
    return 1;
}

int RollSkillOf(int own, int opp, int skill, int counterSlot) {
    // The opponent's level in the same skill works against the roll, so two units that both know
    // it partly cancel out.
    return RollSkillTrigger(Base(own, kStatTechnique), Base(opp, kStatTechnique), Base(own, kStatKnowledge),
                            Base(opp, kStatKnowledge), SkillLevel(own, skill), SkillLevel(opp, skill), skill,
                            counterSlot);
}

// ---- Phase 4 --------------------------------------------------------------------------------------

void RollAttackSkills() {
    const int a = g_nActor;
    const int d = g_nTarget;
    // A single-target magic weapon: whether its magic works now.
    if (IsSlot(a) && !WeaponReachesAll(a)) CanCastWeaponMagic(a, 1);
    if (!IsSlot(a) || !IsSlot(d) || (g_nWeaponMagicReady && WeaponReachesAll(a))) {
        // Magic over every foe rolls no skills.
        EnterBanner(0);
        return;
    }
    // A first strike ends the phase before any attack or defence skill is rolled. The test of
    // g_nCounterState keeps a second one from triggering while the state is set.
    if (!(g_nWeaponMagicReady && WeaponReachesAll(d)) && SkillLevel(d, kSkillFirstStrike) >= 1 &&
        g_nCounterState == 0 && RollSkillOf(d, a, kSkillFirstStrike, d)) {
        g_skillTriggered[kSkillFirstStrike] = 1;
        // State 2 tells EndBanner to exchange actor and target once the name has been shown.
        g_nCounterState = 2;
        EnterBanner(kSkillFirstStrike);
        return;
    }
    RollActorSkills(a, d);
    RollTargetSkills(a, d);
    EnterBanner(0);
}

int AnyStatusSkillTriggered() {
    for (int s = kSkillFirstStatus; s <= kSkillLastStatus; ++s)
        if (Triggered(s)) return 1;
    return 0;
}

// ---- Phase 5 --------------------------------------------------------------------------------------

void UpdateSkillBanner() {
    // Ids whose flag is not set are passed over at once.
    while (g_nBannerSkill <= kBannerLastSkill && !Triggered(g_nBannerSkill)) {
        g_nBannerSkill += 1;
        g_nBattlePhaseFrame = 0;
    }
    // Also reached at once when no flag is set, so an attack without skills goes on in the same
    // call.
    if (g_nBannerSkill > kBannerLastSkill) {
        EndBanner();
        return;
    }
    const int id = g_nBannerSkill;
    if (g_nBattlePhaseFrame == 0) {
        PlaySe(kSeSkillUp);
        // Clearing first removes what is left of the previous skill's name.
        std::memset(g_szBannerText, 0, sizeof g_szBannerText);
        std::memcpy(g_szBannerText, g_skillTable[id].szName, kSkillNameSize);
    }
    g_nBattlePhaseFrame += 1;
    if (IsDecideHeld() && g_nBattlePhaseFrame <= kBannerSkipWindow) {
        // Held decide cuts the banner short: its name stands at rest for the last two frames.
        g_nBattlePhaseFrame = kBannerSkipFrame;
        SettleSkillBanner(kBannerRestDistance, kBannerSkipFrame);
    }
    if (g_nBattlePhaseFrame >= kBannerFrames) {
        // Moving past this id lets the next call look for the next triggered skill, so several
        // names play one after another.
        g_nBannerSkill = id + 1;
        g_nBattlePhaseFrame = 0;
    }
}

// ---- Ailments and regeneration --------------------------------------------------------------------

void InflictAilments(int attacker, int target) {
    UnitRecord* d = Combatant(target);
    if (!d || !IsSlot(attacker)) return;
    BattleStatusRecord& ds = g_battleStatus[target];
    for (int s = kSkillFirstStatus; s <= kSkillLastStatus; ++s) {
        if (!Triggered(s)) continue;
        const int k = s - kSkillFirstStatus;
        // The count is kept on the target and rises with each triggered hit, whoever dealt it,
        // even while the ailment is already active.
        ds.nSkillCounters[s] += 1;
        // The level lowers the number of hits needed: threshold 5 at level 2 takes effect from the
        // fourth hit. If the resistance roll fails, the count stays and the next hit tries again.
        if (ds.nSkillCounters[s] > g_skillTable[s].nStatusThreshold - SkillLevel(attacker, s) && d->nAilment[k] < 1 &&
            RollOverPercent(d->nResistance[k])) {
            d->nAilment[k] = g_statusTable[k].nTurns;
            ds.nSkillCounters[s] = 0;
        }
    }
}

void TickStatusDurations(int slot) {
    if (!IsPresentAlive(slot)) return;
    UnitRecord& u = g_combatants[slot];
    // The loop stops before death, which does not wear off with time.
    for (int k = 0; k < kAilmentDeath; ++k)
        if (u.nAilment[k] >= 1) u.nAilment[k] -= 1;
}

void TickPrayerRegen(int slot) {
    if (!HasSpecialFlag(kSpecialPrayer, slot)) return;
    UnitRecord& u = g_combatants[slot];
    BattleStatusRecord& s = g_battleStatus[slot];
    // The floor keeps a very short interval from healing too often.
    const int interval = s.nRegenInterval < kPrayerRegenFloor ? kPrayerRegenFloor : s.nRegenInterval;
    s.nRegenCount += kPrayerRegenStep;
    if (s.nRegenCount < interval) return;
    // The count restarts from zero without carrying over the excess, and it does so even when HP
    // is already full.
    s.nRegenCount = 0;
    // The limit includes the enchantment bonus, so a unit can regenerate above its plain maximum.
    if (u.nHp < GetMaxHp(&u) + s.p_enchant[kStatHp]) {
        u.nHp += 1;
        RecomputeHpBar(slot);
    }
}

// ---- Stagger and stun -----------------------------------------------------------------------------

int CalcStunGain(int attacker, int target) {
    const WeaponRecord* w = WeaponOf(attacker);
    int gain = (w ? w->nStun : 0) + Base(attacker, kStatSpirit) - Base(target, kStatSpirit);
    // A hit adds at least 1, even against a much stronger spirit: stun 4 with spirit 10 against 20
    // gives -6, which becomes 1.
    return gain < 1 ? 1 : gain;
}

int IsStunGaugeFull(int slot) {
    const BattleStatusRecord* s = SlotStatus(slot);
    return s && s->nStunGauge >= s->nStunMax ? 1 : 0;
}

int UpdateStagger(int slot) {
    BattleStatusRecord* s = SlotStatus(slot);
    if (!s) return 0;
    // Only reports whether stagger time is left and lifts a negative rest to zero; it neither
    // counts the time down nor changes nStaggered.
    if (s->nStaggerTime > 0) return 1;
    s->nStaggerTime = 0;
    return 0;
}

void ApplyHitStun(int attacker, int target, int hit) {
    if (!IsSlot(attacker) || !IsSlot(target) || !hit) return;
    BattleStatusRecord& d = g_battleStatus[target];
    // nStaggered still holds the state from before this hit, because it is updated at the end. The
    // first hit on a steady unit therefore only staggers it, and a later one begins to fill the
    // gauge. A stunned unit gathers nothing.
    if (d.nStaggered && !d.nStunned) {
        d.nStunGauge += CalcStunGain(attacker, target);
        if (IsStunGaugeFull(target)) {
            d.nStunned = 1;
            d.nStunGauge = 0;
            d.nWait += kStunWait;
            PlaySe(kSeStunned);
        }
    }
    const WeaponRecord* w = WeaponOf(attacker);
    // Stagger time adds up over hits. A hit without a weapon adds none but leaves the remaining
    // time running.
    d.nStaggerTime += w ? w->nStagger : 0;
    d.nStaggered = d.nStaggerTime > 0 ? 1 : 0;
}

// ---- Revival and counter-attacks ------------------------------------------------------------------

int RollRevivalSkills() {
    const int d = g_nTarget;
    const int a = g_nActor;
    if (!IsSlot(d)) return 0;
    // 復活 is tried before 再生 and the first success ends the search, so at most one of them is set
    // here.
    for (int s : {kSkillRevive, kSkillRegenerate}) {
        if (SkillLevel(d, s) < 1) continue;
        if (!RollSkillOf(d, a, s, d) || HasAilment(d, kAilmentSeal)) continue;
        // The attacker is put back at its saved place before the banner, since EndBanner leads a
        // revival away from the swing that would bring it home.
        ResetActorToHome();
        g_skillTriggered[s] = 1;
        EnterBanner(s);
        return 1;
    }
    return 0;
}

int CanCounterAttack(int skill, int attacker) {
    if (skill != kSkillCounter) return 1;
    const UnitRecord* a = Combatant(attacker);
    // It is the charm worn by the attacker that stops the counter; a missing attacker also
    // prevents it.
    return a && HasItemEquipped(a->nEquip, kItemCounterCharm) ? 0 : 1;
}

int TryCounterAttack() {
    const int a = g_nActor;
    const int d = g_nTarget;
    // g_nCountering keeps a counter-attack from being answered by another one.
    if (!IsSlot(a) || !IsPresentAlive(d) || g_nCountering) return 0;
    const bool hasCounter = SkillLevel(d, kSkillCounter) >= 1;
    const bool evading = g_battleStatus[d].nEvade != 0;
    if (!hasCounter && !g_nSacrifice && !evading) return 0;
    // There are three ways to strike back: a successful roll of the skill, a miss against an
    // evading target, or a sacrifice, which needs no roll.
    const bool happens = (hasCounter && CanCounterAttack(kSkillCounter, a) && RollSkillOf(d, a, kSkillCounter, d)) ||
                         (evading && g_nMissed) || g_nSacrifice;
    if (!happens) return 0;
    if (IsTimeStopOn() || (g_nWeaponMagicReady && WeaponReachesAll(a))) {
        g_nSacrifice = 0;
        return 0;
    }
    // Set for evasion and sacrifice as well, because the banner shows only skills whose flag is
    // set.
    g_skillTriggered[kSkillCounter] = 1;
    g_nCountering = 1;
    // The swap comes before the banner, unlike that of a first strike, so the name appears on the
    // side of the unit striking back.
    SwapActorAndTarget();
    UnitRecord& actor = g_combatants[g_nActor];
    if (actor.nAilment[kAilmentCharm] >= 1) {
        // A charmed counter-attacker strikes itself, and that wakes it.
        if (g_nTarget != g_nActor) actor.nAilment[kAilmentCharm] = 0;
        g_nTarget = g_nActor;
    }
    EnterBanner(kSkillCounter);
    // The counter goes from the banner straight to the swing without passing RollAttackSkills, so
    // the magic check for the new actor's weapon is made here, after the swap.
    if (CanCastWeaponMagic(g_nActor, 1) && WeaponReachesAll(g_nActor)) FlagAllLivingFoes();
    return 1;
}
