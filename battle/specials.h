// Specials (特異) in battle: the party's element pool (ダークマター), the element rules, learning
// a special after an action (the mana-rate roll and phase 30001), the learning rules the status
// screen uses, and the effects that specials leave on the field and on units with their timers.
// The special phase itself (phase 30000: choosing, paying and carrying out) is in
// battle/special_phase.h.
#pragma once

#include "battle/special_records.h"

// Specials the battle core asks about.
enum {
    kSpecialFireField = 0,      // 引火する炎: damage doubled while on
    kSpecialFreeze = 5,         // 神力暴風雪: a frozen unit takes triple thunder damage once
    kSpecialReversal = 6,       // 水面に映る未来
    kSpecialIntuitionField = 8, // 偉人のひらめき: weapon intuition comes more easily
    kSpecialTimeStop = 9,       // 氷結した砂時計
    kSpecialArmourDecay = 10,   // 風化破鎧
    kSpecialZeroField = 12,     // 隔離された空: damage 0 while on
    kSpecialArmourStorm = 13,   // 粉砕の暴風雨
    kSpecialWings = 14,         // 大気の翼: the unit floats
    kSpecialGravity = 15,       // 盤古幡
    kSpecialPartyGuard = 16,    // 起伏した大地: the party takes nPower percent less
    kSpecialConversion = 26,    // 改心の光
    kSpecialPrayer = 28,        // 束縛された祈り: the other members regenerate
    kSpecialDoubleGold = 29,    // 高潔なる寄進
    kSpecialTerror = 30,        // 深淵の恐怖
    kSpecialPlague = 31,        // 病魔の感染
    kSpecialFirstStrike = 35,   // 水仙の花弁: the unit starts with wait 0
    kSpecialStartPoint = 36,    // 水仙の花: the member brings a point of the pool in
    kSpecialFirstHeat = 37,     // ディス・ヒート 37..41
    kSpecialLastHeat = 41,
    kElementTomeFirst = 540,    // the tome of element e is item 540 + e
};

// ---- Special state ---------------------------------------------------------------------------
extern int g_nDarkMatter[8];      // the party's element pool, one signed count per element
extern int g_nTimeStopOwner;      // slot of the time stop's caster, -1 none
extern int g_nTimeStopMidi;       // music the time stop stopped, -1 none
extern int g_nTimeStopMp3;
extern int g_nSpecialMultiTarget; // a whole-field special works through its flagged targets
extern int g_nSpecialLearnState;  // phase 30001: 0 pick, 1 effect, 2 wait, 3 message, 4 leave
extern int g_nSpecialLearnFrame;
extern int g_nSpecialLearnPick;   // the special being learned, -1 none
extern char g_szSpecialLearnMessage[81];  // "特異『name』会得!!"
// Back to no special in effect (and every run-time word of the table cleared).
void ResetSpecialState();

// ---- Element rules -----------------------------------------------------------------------------
// The element with the highest affinity + element bonus; ties go to the later element; 7 when
// every sum is below -9999.
int GetDominantElement(const UnitRecord* u);
// The element that a running 火吹き蜥蜴-like special forces every gathering into (the one with
// the most time left), 7 for none.
int GetForcedDarkMatterElement();
// Where a unit's gathered point goes: the forced element, else its dominant element; "none"
// becomes fire.
int GetDarkMatterElement(const UnitRecord* u);

// ---- The pool ---------------------------------------------------------------------------------
// The element pool: all elements 0 (battle start).
void InitDarkMatterPool();
// Battle start: members who learned 水仙の花 bring element points in.
void GainStartDarkMatter();
// 蓄積: one point into the pool of the slot's dark-matter element.
void GainDarkMatter(int slot);
// A unit that learned 水仙の花弁 starts with wait 0.
void ApplyFirstStrike(int slot);

// ---- Learning -----------------------------------------------------------------------------------
// 1 when the actor learns a special after its action (phase 30001 follows).
int RollManaRate(int actor, int target);
// The lowest special of the unit's dominant element it has not learned, -1 when none is left.
int PickSpecialToLearn(const UnitRecord* u);
// The special's learned digit + 1 (ids 0..36).
void RaiseSpecialLevel(int id, UnitRecord* u);
// 1 when the unit has learned the special (its digit is at least 1).
int IsSpecialLearned(const UnitRecord* u, int id);
// Phase 30001, one frame.
void UpdateSpecialLearned(int actor);
// The tome of the unit's dominant element (item 540 + element).
int GetElementTomeItem(const UnitRecord* u);
// 1 when the unit may learn the special with a tome now.
int CanLearnSpecial(const UnitRecord* u, int id);
// The learned message of a special: "特異『name』会得!!" into g_szSpecialLearnMessage.
void SetSpecialLearnMessage(int id);

// ---- Effects and their timers ---------------------------------------------------------------------
// 1 while a ディス・ヒート is on the slot.
int IsSpecialUnleashed(int slot);
// Every effect ended by force (battle start and end).
void DisableAllSpecials();
// The battle's end: the time stop's music is forgotten, no whole-field chain is left, every
// effect ends.
void EndAllSpecialEffects();
// A unit's turn begins: the effects on it whose time ran out end (and are undone).
void ExpireSpecialsForUnit(int slot);
// Ends special s on a slot (-1: all slots, and its field effect) when its time ran out or when
// forced; slot effects on one slot are undone.
void ExpireSpecialEffect(int special, int slot, int force);
// One frame of the count-down: every running timer loses 30.
void TickSpecialTimers();
// The time stop: while it is on only its caster's wait runs.
bool IsTimeStopOn();
void RunTimeStopTimer();
// The stat change of a buff special on one slot, and its undoing.
void ApplySpecialBuff(int special, int slot);
void RemoveSpecialBuff(int special, int slot);

// The field flag of a special, its per-slot flag (0 for slot -1), its power.
int IsSpecialFieldOn(int special);
int HasSpecialFlag(int special, int slot);
int GetSpecialPower(int special);
// Ends a special's effect on one slot (flag and timer 0, nothing undone).
void ClearSpecialOnSlot(int special, int slot);
// 1 while a special that doubles the gold of each kill is on.
int IsDoubleGoldOn();
// 1 while the battle background shows its tinted copy (a forced element, a time stop or the
// zero-damage field).
int IsSpecialBackgroundOn();

// The special phase (battle/special_phase.cpp).
void UpdateSpecialPhase();
// The damage of a damage special on its target (starts the HP change).
void CalcSpecialDamage(int target);
