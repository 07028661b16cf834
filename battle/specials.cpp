// The element pool, the element rules, learning specials, and the effects specials leave on the
// field and on units with their timers.
#include "battle/specials.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "battle/battle_state.h"
#include "battle/special_phase.h"
#include "data/inventory.h"
#include "data/packed_digits.h"
#include "data/stats.h"
#include "frame/effect_animations.h"
#include "frame/input.h"
#include "frame/sound.h"
#include "frame/sound_ids.h"

// Indexed through GetDarkMatterElement, whose result is below 7, so the last entry is not reached
// by the gains here.
int g_nDarkMatter[8];
int g_nTimeStopOwner = -1;
int g_nTimeStopMidi = -1;
int g_nTimeStopMp3 = -1;
int g_nSpecialMultiTarget = 0;
int g_nSpecialLearnState = 0;
int g_nSpecialLearnFrame = 0;
int g_nSpecialLearnPick = -1;
char g_szSpecialLearnMessage[81];

namespace {

const int kNoElement = 7;
// The search accepts a sum equal to this floor, so exactly -9999 still counts as an element.
const int kDominantFloor = -9999;
const int kTimerStep = 30;          // wait units a timer loses per count-down frame
const int kLearnMessageFrames = 240;
const int kLearnedDigitStep = 1000000;

// Types whose run-time state is the single AlTm and AlFg pair. A type found neither here nor in
// IsSlotType is ignored by ExpireSpecialEffect.
bool IsFieldType(int type) {
    switch (type) {
        case 0: case 8: case 9: case 12: case 16: case kSpecialTypeForceElement: case kSpecialTypeDoubleGold:
            return true;
        default:
            return false;
    }
}

// Types that keep a timer and flag per slot. This list must contain all of IsBuffType, or
// ExpireSpecialEffect would return before undoing a buff.
bool IsSlotType(int type) {
    switch (type) {
        case 5: case 6: case 26: case 28: case 37: case kSpecialTypeBuff: case kSpecialTypeDebuff:
            return true;
        default:
            return false;
    }
}

bool IsBuffType(int type) {
    return type == kSpecialTypeBuff || type == kSpecialTypeDebuff || type == 26 || type == 37;
}

// Zeroes the words of all 148 records, not just those in use. Stat changes already added to
// g_battleStatus are left as they are.
void ClearRunTimeWords() {
    for (SpecialRecord& r : g_specialTable) {
        r.AlTm = r.AlFg = 0;
        for (int s = 0; s < kCombatantCount; ++s) r.UTm[s] = r.UFg[s] = 0;
    }
}

// Ends the time stop's field: its owner is forgotten and the music it stopped plays again.
void EndTimeStop() {
    g_nTimeStopOwner = -1;
    // A stored MIDI id wins over an MP3 id. Both are forgotten afterwards, so a second call starts
    // no music.
    if (g_nTimeStopMidi != -1) {
        PlayMidi(g_nTimeStopMidi);
    } else if (g_nTimeStopMp3 != -1) {
        PlayMp3(g_nTimeStopMp3);
    }
    g_nTimeStopMidi = -1;
    g_nTimeStopMp3 = -1;
}

// The stat change of one buff kind on one slot, signed by `sign` (+1 on, -1 off), computed
// from the unit's base and bonus stats.
void ChangeBuffStats(const SpecialRecord& r, int slot, int sign) {
    UnitRecord& u = g_combatants[slot];
    int* buff = g_battleStatus[slot].p_enchant;
    const int p = r.nPower;
    // Integer division drops the fraction: a stat of 55 with power 30 gives 1650 / 100 = 16. The
    // undo recomputes the amount instead of remembering it, so on and off cancel as long as
    // GetEffectiveStat gives the same value both times.
    auto percent = [&](int stat) { buff[stat] += sign * (GetEffectiveStat(&u, stat) * p / 100); };
    switch (r.nBuffKind) {
        case 1: percent(kStatVitality); break;
        case 103:
            percent(kStatVitality);
            percent(kStatMagicDefence);
            break;
        case 1300:
            percent(kStatPower);
            percent(kStatMagic);
            // Halved once when the buff goes on, 101 becoming 50. Taking the buff off gives no HP
            // back.
            if (sign > 0) u.nHp /= 2;
            break;
        case 200:
            percent(kStatPower);
            percent(kStatMagic);
            break;
        case 5: percent(kStatSpeed); break;
        // Evasion and hit change by nPower itself, not by a percentage of the unit's stat.
        case 7: buff[kStatEvasion] += sign * p; break;
        case 607:
            buff[kStatHit] += sign * p;
            buff[kStatEvasion] += sign * p;
            break;
        default: break;
    }
    int* zp = g_battleStatus[slot].zp;
    // Runs for every buff kind, even one the switch does not know. The range test skips records
    // that hold -1 here.
    if (r.nPointElement1 >= 0 && r.nPointElement1 < kElementCount) zp[r.nPointElement1] += sign * r.nPointAmount1;
    if (r.nPointElement2 >= 0 && r.nPointElement2 < kElementCount) zp[r.nPointElement2] += sign * r.nPointAmount2;
}

// The undo of a slot effect on one slot whose flag was just cleared.
void UndoSlotEffect(int special, int slot) {
    const SpecialRecord& r = g_specialTable[special];
    BattleStatusRecord& s = g_battleStatus[slot];
    if (IsBuffType(r.nType)) {
        ChangeBuffStats(r, slot, -1);
    } else if (r.nType == 6) {
        // The saved value is written back over the current one, so any change made to that entry
        // in the meantime is lost. The range test skips a slot with no valid saved element.
        if (s.nReversedElement >= 0 && s.nReversedElement < kElementCount) s.zp[s.nReversedElement] = s.nReversedPoints;
    } else if (r.nType == 28) {
        s.nRegenInterval += r.nPower;
    }
}

}  // namespace

void ResetSpecialState() {
    InitDarkMatterPool();
    // Flags are dropped without any undo and without restarting music, as this bypasses
    // ExpireSpecialEffect.
    ClearRunTimeWords();
    g_nTimeStopOwner = -1;
    g_nTimeStopMidi = -1;
    g_nTimeStopMp3 = -1;
    g_nSpecialMultiTarget = 0;
    g_nSpecialLearnState = 0;
    g_nSpecialLearnFrame = 0;
    g_nSpecialLearnPick = -1;
    g_szSpecialLearnMessage[0] = '\0';
    ResetSpecialPhaseState();
}

// ---- Element rules -------------------------------------------------------------------------------

int GetDominantElement(const UnitRecord* u) {
    if (!u) return kNoElement;
    int best = kDominantFloor;
    int element = kNoElement;
    for (int e = 0; e < kElementCount; ++e) {
        const int sum = u->nElement[e] + u->nElementExtra[e];
        // With sums 10, 30, 30 the third element wins, because an equal sum replaces the earlier
        // one.
        if (sum >= best) {
            best = sum;
            element = e;
        }
    }
    return element;
}

int GetForcedDarkMatterElement() {
    int element = kNoElement;
    int most = 0;
    for (int id = 0; id < kLearnableSpecialCount; ++id) {
        const SpecialRecord& r = g_specialTable[id];
        // Tests the timer and not the flag, so forcing stops as soon as the time reaches 0, even
        // before the expiry clears AlFg.
        if (r.nType != kSpecialTypeForceElement || r.AlTm < 1) continue;
        // Strictly greater, so of two specials with equal time left the lower id keeps its place.
        if (r.AlTm > most) {
            most = r.AlTm;
            element = r.nElement;
        }
    }
    return element;
}

int GetDarkMatterElement(const UnitRecord* u) {
    int e = GetForcedDarkMatterElement();
    if (e == kNoElement) e = GetDominantElement(u);
    // Turns "none" (7) into 0, which lets callers index the pool without a check of their own.
    return e < 0 || e >= kNoElement ? 0 : e;
}

// ---- The pool ------------------------------------------------------------------------------------

void InitDarkMatterPool() { std::memset(g_nDarkMatter, 0, sizeof g_nDarkMatter); }

void GainStartDarkMatter() {
    for (int s = 0; s < kPartySize; ++s) {
        const UnitRecord& u = g_combatants[s];
        if (u.nPresent != 1 || !IsSpecialLearned(&u, kSpecialStartPoint)) continue;
        // Adds to the pool, so InitDarkMatterPool has to run first or it would wipe these points.
        // A running forced element redirects them as well.
        g_nDarkMatter[GetDarkMatterElement(&u)] += g_specialTable[kSpecialStartPoint].nPower;
    }
}

void GainDarkMatter(int slot) {
    if (UnitRecord* u = Combatant(slot)) g_nDarkMatter[GetDarkMatterElement(u)] += 1;
}

void ApplyFirstStrike(int slot) {
    UnitRecord* u = Combatant(slot);
    if (u && IsSpecialLearned(u, kSpecialFirstStrike)) g_battleStatus[slot].nWait = 0;
}

// ---- Learning ---------------------------------------------------------------------------------------

int IsSpecialLearned(const UnitRecord* u, int id) {
    return u && GetPackedDigit(u->nSkillLevels, id) >= 1 ? 1 : 0;
}

int RollManaRate(int actor, int target) {
    // The target must be a valid slot but has no other influence on the roll. Actors outside side
    // 0 get 0.
    if (!IsSlot(actor) || !IsSlot(target) || SideOf(actor) != 0) return 0;
    const BattleStatusRecord& as = g_battleStatus[actor];
    if (as.M >= as.Mx) return 0;
    const int e = GetDominantElement(&g_combatants[actor]);
    double sum = 0.0;
    for (int s = 0; s < kCombatantCount; ++s) {
        if (!IsPresentAlive(s)) continue;
        const double a = g_combatants[s].nElement[e] / 100.0;
        // Living units on side 0 add a hundredth of their affinity for the actor's element, and
        // living foes subtract theirs. Allies with 120 and 80 against a foe with 50 give 1.2 + 0.8
        // - 0.5 = 1.5.
        sum += SideOf(s) == 0 ? a : -a;
    }
    const int r = std::rand() % 100;
    // A sum of 1.5 passes for rolls 0 and 1, a chance of 2 in 100. A sum of 0 or less cannot pass.
    return r < sum ? 1 : 0;
}

int PickSpecialToLearn(const UnitRecord* u) {
    if (!u) return -1;
    const int e = GetDominantElement(u);
    // Prerequisites are not looked at here, unlike in CanLearnSpecial, so a special can be picked
    // before the one it depends on.
    for (int id = 0; id < kLearnableSpecialCount; ++id)
        if (g_specialTable[id].nElement == e && !IsSpecialLearned(u, id)) return id;
    return -1;
}

void RaiseSpecialLevel(int id, UnitRecord* u) {
    if (!u || id < 0 || id >= kLearnableSpecialCount) return;
    // The digit stops at 9 rather than carrying into the next one.
    if (GetPackedDigit(u->nSkillLevels, id) < 9) u->nSkillLevels[id] += kLearnedDigitStep;
}

void SetSpecialLearnMessage(int id) {
    const SpecialRecord* r = SpecialOf(id);
    std::snprintf(g_szSpecialLearnMessage, sizeof g_szSpecialLearnMessage, "%s%s%s%s%s", "特異", "『",
                  r ? r->szName : "", "』", "会得!!");
}

void UpdateSpecialLearned(int actor) {
    UnitRecord* u = Combatant(actor);
    // Each call handles one state, so every step takes at least one frame. The caller must keep
    // passing the same actor until the phase changes.
    switch (g_nSpecialLearnState) {
        case 0:
            g_nSpecialLearnPick = PickSpecialToLearn(u);
            // With nothing left to learn it goes to 4, which skips the animation and message and
            // leaves on the next frame.
            g_nSpecialLearnState = g_nSpecialLearnPick == -1 ? 4 : 1;
            break;
        case 1:
            RestartEffectAnimation(kFxSpecialLearned);
            g_nSpecialLearnState = 2;
            break;
        case 2:
            // Holds here until the animation started in state 1 has stopped. The special is
            // granted after that, once, because the state moves on in the same frame.
            if (g_effectAnimations[kFxSpecialLearned].playing) break;
            if (u) {
                g_battleStatus[actor].M += 1;
                RaiseSpecialLevel(g_nSpecialLearnPick, u);
                // The roster keeps it too, when the member in battle is that roster member.
                if (actor < kPartySize && !g_nFixedPartyInBattle && g_roster[actor].nId == u->nId)
                    RaiseSpecialLevel(g_nSpecialLearnPick, &g_roster[actor]);
            }
            SetSpecialLearnMessage(g_nSpecialLearnPick);
            PlaySe(kSeLevelUp);
            g_nSpecialLearnFrame = 0;
            g_nSpecialLearnState = 3;
            break;
        case 3:
            g_nSpecialLearnFrame += 1;
            // Either button closes the message early. Otherwise it closes on the 241st frame, the
            // first whose count exceeds 240.
            if (g_nButtonPressed[kButtonDecide] || g_nButtonPressed[kButtonCancel] ||
                g_nSpecialLearnFrame > kLearnMessageFrames) {
                g_nSpecialLearnFrame = 0;
                g_nSpecialLearnState = 4;
            }
            break;
        default:
            // State 4 lands here, as would any unexpected value. State and pick are reset so that
            // the next learning starts from the beginning.
            g_nSpecialLearnState = 0;
            g_nSpecialLearnPick = -1;
            g_nBattlePhase = kPhaseCountdown;
            break;
    }
}

int GetElementTomeItem(const UnitRecord* u) { return kElementTomeFirst + GetDominantElement(u); }

int CanLearnSpecial(const UnitRecord* u, int id) {
    if (!u || id < 0 || id >= kLearnableSpecialCount || IsSpecialLearned(u, id)) return 0;
    const int e = GetDominantElement(u);
    // The tome is only looked for, not used up, so this can be asked repeatedly. It must match the
    // unit's dominant element, and the special must be of that element too.
    if (!HasItem(GetElementTomeItem(u))) return 0;
    const SpecialRecord& r = g_specialTable[id];
    if (r.nElement != e) return 0;
    return r.nPrerequisite == -1 || IsSpecialLearned(u, r.nPrerequisite) ? 1 : 0;
}

// ---- Effects and timers -------------------------------------------------------------------------------

int IsSpecialUnleashed(int slot) {
    if (!IsSlot(slot)) return 0;
    for (int id = kSpecialFirstHeat; id <= kSpecialLastHeat; ++id)
        if (g_specialTable[id].UFg[slot]) return 1;
    return 0;
}

void ApplySpecialBuff(int special, int slot) {
    const SpecialRecord* r = SpecialOf(special);
    if (!r || !IsSlot(slot)) return;
    SpecialRecord& w = g_specialTable[special];
    // The stats change only when the flag was off. Using the buff again just refills the timer;
    // adding twice would leave a remainder, since the expiry undoes it once.
    if (w.UFg[slot] == 0) ChangeBuffStats(*r, slot, +1);
    w.UFg[slot] = 1;
    w.UTm[slot] = r->nDuration;
}

void RemoveSpecialBuff(int special, int slot) {
    const SpecialRecord* r = SpecialOf(special);
    // Leaves flag and timer alone and does not check that the buff is on. Call it once for a buff
    // that is on and clear the flag as well, or the later expiry subtracts the change again.
    if (r && IsSlot(slot)) ChangeBuffStats(*r, slot, -1);
}

void ExpireSpecialEffect(int special, int slot, int force) {
    SpecialRecord* r = SpecialOf(special);
    if (!r) return;
    // Field effects ignore the slot, so ExpireSpecialsForUnit also ends an expired field on
    // whichever unit's turn comes next.
    if (IsFieldType(r->nType)) {
        // A field that is not on has nothing to end (and no music to give back).
        if (r->AlFg && (force || r->AlTm < 1)) {
            r->AlTm = 0;
            r->AlFg = 0;
            if (r->nType == 9) EndTimeStop();
        }
        return;
    }
    if (!IsSlotType(r->nType)) return;
    // The sweep over all slots just zeroes the words; UndoSlotEffect is not called, so stat
    // changes stay in g_battleStatus.
    if (slot == -1) {
        for (int s = 0; s < kCombatantCount; ++s) {
            if (force || r->UTm[s] < 1 || !IsPresentAlive(s)) r->UTm[s] = r->UFg[s] = 0;
        }
        return;
    }
    if (!IsSlot(slot)) return;
    // Ends when forced, when an active effect has run out of time, or when its unit is no longer
    // present and alive.
    if (force || (r->UFg[slot] && r->UTm[slot] < 1) || (r->UFg[slot] && !IsPresentAlive(slot))) {
        // Remembered before the flag is cleared. Without it, forcing an end on a slot that had no
        // effect would subtract a buff that was not added.
        const bool wasOn = r->UFg[slot] != 0;
        r->UTm[slot] = 0;
        r->UFg[slot] = 0;
        if (wasOn) UndoSlotEffect(special, slot);
    }
}

void ExpireSpecialsForUnit(int slot) {
    for (int id = 0; id < g_nSpecialCount; ++id) ExpireSpecialEffect(id, slot, 0);
}

void DisableAllSpecials() {
    for (int id = 0; id < g_nSpecialCount; ++id) ExpireSpecialEffect(id, -1, 1);
}

void EndAllSpecialEffects() {
    // The music ids must go before DisableAllSpecials, because ending a time stop would otherwise
    // start the old music again.
    g_nTimeStopMidi = -1;
    g_nTimeStopMp3 = -1;
    g_nSpecialMultiTarget = 0;
    DisableAllSpecials();
}

void TickSpecialTimers() {
    for (int id = 0; id < g_nSpecialCount; ++id) {
        SpecialRecord& r = g_specialTable[id];
        // Stops at 0 instead of going negative: 45 becomes 15, then 0. Flags are untouched, so the
        // effect stays on until ExpireSpecialEffect sees the empty timer. Even kSpecialForever
        // counts down, lasting 33,334 such frames.
        if (r.AlFg) r.AlTm = r.AlTm > kTimerStep ? r.AlTm - kTimerStep : 0;
        for (int s = 0; s < kCombatantCount; ++s)
            if (r.UFg[s]) r.UTm[s] = r.UTm[s] > kTimerStep ? r.UTm[s] - kTimerStep : 0;
    }
}

bool IsTimeStopOn() { return g_specialTable[kSpecialTimeStop].AlFg != 0; }

void RunTimeStopTimer() {
    SpecialRecord& r = g_specialTable[kSpecialTimeStop];
    // Lowers the timer and ends the field in the same frame, without waiting for a unit's turn.
    // TickSpecialTimers lowers the same timer, so running both in one frame would cost 60.
    r.AlTm = r.AlTm > kTimerStep ? r.AlTm - kTimerStep : 0;
    ExpireSpecialEffect(kSpecialTimeStop, -1, 0);
}

int IsSpecialFieldOn(int special) {
    const SpecialRecord* r = SpecialOf(special);
    return r && r->AlFg ? 1 : 0;
}

int HasSpecialFlag(int special, int slot) {
    const SpecialRecord* r = SpecialOf(special);
    return r && IsSlot(slot) && r->UFg[slot] ? 1 : 0;
}

int GetSpecialPower(int special) {
    const SpecialRecord* r = SpecialOf(special);
    return r ? r->nPower : 0;
}

void ClearSpecialOnSlot(int special, int slot) {
    SpecialRecord* r = SpecialOf(special);
    if (!r || !IsSlot(slot)) return;
    // An expiry that comes later finds the flag off and undoes nothing, so any stat change must be
    // reversed separately with RemoveSpecialBuff.
    r->UFg[slot] = 0;
    r->UTm[slot] = 0;
}

int IsDoubleGoldOn() {
    for (int id = 0; id < g_nSpecialCount; ++id) {
        const SpecialRecord& r = g_specialTable[id];
        if (r.nType == kSpecialTypeDoubleGold && r.AlFg) return 1;
    }
    return 0;
}

int IsSpecialBackgroundOn() {
    // The forced element is judged by its remaining time, the other two by their flags, so those
    // two keep the tint until they are expired.
    return GetForcedDarkMatterElement() != kNoElement || IsTimeStopOn() || IsSpecialFieldOn(kSpecialZeroField) ? 1 : 0;
}
