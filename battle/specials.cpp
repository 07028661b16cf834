// The battle core's side of the specials. The special records, the pool's element rules and
// every special effect are built with the specials; the functions marked "until the specials"
// keep their "nothing is on" behaviour until then.
#include "battle/specials.h"

#include <cstring>

#include "battle/battle_state.h"
#include "data/packed_digits.h"

int g_nDarkMatter[8];
int g_nTimeStopOwner = -1;
int g_nTimeStopMidi = -1;
int g_nSpecialMultiTarget = 0;

void ResetSpecialState() {
    InitDarkMatterPool();
    g_nTimeStopOwner = -1;
    g_nTimeStopMidi = -1;
    g_nSpecialMultiTarget = 0;
}

void InitDarkMatterPool() { std::memset(g_nDarkMatter, 0, sizeof g_nDarkMatter); }

void ApplyFirstStrike(int slot) {
    UnitRecord* u = Combatant(slot);
    if (u && GetPackedDigit(u->nSkillLevels, kSpecialFirstStrike) >= 1) g_battleStatus[slot].nWait = 0;
}

// Until the specials: nobody brings element points in.
void GainStartDarkMatter() {}

// Until the specials (no special forces an element): the unit's strongest element, affinity
// with its bonus, the later element on a tie; no element at all gathers as fire.
void GainDarkMatter(int slot) {
    const UnitRecord* u = Combatant(slot);
    if (!u) return;
    int element = kElementCount - 1;
    int best = -9999;
    for (int e = 0; e < kElementCount; ++e) {
        int v = u->nElement[e] + u->nElementExtra[e];
        if (v >= best) {
            best = v;
            element = e;
        }
    }
    if (element == kElementCount - 1) element = 0;
    g_nDarkMatter[element] += 1;
}
// Until the specials: nothing is learned in battle.
int RollManaRate(int, int) { return 0; }
void UpdateSpecialLearned(int) { g_nBattlePhase = kPhaseCountdown; }
// Until the specials: no special is ever on.
int IsSpecialUnleashed(int) { return 0; }
void DisableAllSpecials() {}
void ExpireSpecialsForUnit(int) {}
void TickSpecialTimers() {}
bool IsTimeStopOn() { return false; }
void RunTimeStopTimer() {}
// Until the specials: the special command goes back to the command menu.
void UpdateSpecialPhase() { g_nBattlePhase = kPhaseCommand; }
void CalcSpecialDamage(int) { g_nSpecialMultiTarget = 0; }
int IsSpecialFieldOn(int) { return 0; }
int HasSpecialFlag(int, int) { return 0; }
int GetSpecialPower(int) { return 0; }
void ClearSpecialOnSlot(int, int) {}
