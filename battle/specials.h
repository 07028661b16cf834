// Specials (特異) as the battle core sees them: the element pool, the effects that specials
// leave on the field and on units, and the special phases. The special records and their
// effects come with the specials; until then no special is ever in effect, nothing is learned
// in battle, and the calls below take their "nothing is on" paths.
#pragma once

// Specials the battle core asks about.
enum {
    kSpecialFireField = 0,      // 引火する炎: damage doubled while on
    kSpecialFreeze = 5,         // 神力暴風雪: a frozen unit takes triple thunder damage once
    kSpecialZeroField = 12,     // 隔離された空: damage 0 while on
    kSpecialPartyGuard = 16,    // 起伏した大地: the party takes nPower percent less
    kSpecialFirstStrike = 35,   // 水仙の花弁: the unit starts with wait 0
};

// ---- Special state ---------------------------------------------------------------------------
extern int g_nDarkMatter[8];      // the party's element pool
extern int g_nTimeStopOwner;      // slot of the time stop's caster, -1 none
extern int g_nTimeStopMidi;       // music the time stop stopped, -1 none
extern int g_nSpecialMultiTarget; // a whole-field special works through its flagged targets
// Back to no special in effect.
void ResetSpecialState();

// The element pool: all elements 0 (battle start).
void InitDarkMatterPool();
// Battle start: members who learned 水仙の花 bring element points in.
void GainStartDarkMatter();
// The command 蓄積: one point in the pool word of the unit's element.
void GainDarkMatter(int slot);
// A unit that learned 水仙の花弁 starts with wait 0.
void ApplyFirstStrike(int slot);
// 1 when the actor learns a special after its action (phase 30001 follows).
int RollManaRate(int actor, int target);
void UpdateSpecialLearned(int actor);
// 1 while a ディス・ヒート is on the slot.
int IsSpecialUnleashed(int slot);

void DisableAllSpecials();
void ExpireSpecialsForUnit(int slot);
void TickSpecialTimers();
// The time stop: while it is on only its caster's wait runs.
bool IsTimeStopOn();
void RunTimeStopTimer();
void UpdateSpecialPhase();
// The damage of a whole-field special on its next target (starts the HP change).
void CalcSpecialDamage(int target);

// The field flag of a special, its per-slot flag (0 for slot -1), its power.
int IsSpecialFieldOn(int special);
int HasSpecialFlag(int special, int slot);
int GetSpecialPower(int special);
// Ends a special's effect on one slot (flag and timer 0, nothing undone).
void ClearSpecialOnSlot(int special, int slot);
