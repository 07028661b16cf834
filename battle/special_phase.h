// Phase 30000: a party member uses a special. The status screen's 特異 list picks it (the battle
// waits with its screen off), a target cursor picks its target, the cost is paid from the
// element pool, its animation plays with the hit or miss shown on the targets, and its effect
// is carried out by type. UpdateSpecialPhase (battle/specials.h) runs one frame of it.
#pragma once

// Sub-states of phase 30000 (g_nSpecialState).
enum SpecialPhaseState {
    kSpecialStateStart = 0,
    kSpecialStateChoosing = 1,   // the status screen is open
    kSpecialStateCursor = 2,
    kSpecialStateBegin = 3,
    kSpecialStateAnimation = 4,
    kSpecialStateFirstTarget = 25,
    kSpecialStateExecute = 100,
    kSpecialStateCancelled = 999,
};

// ---- Special phase state -------------------------------------------------------------------------
extern int g_nSpecialChosen;        // the special being used (written by the status screen)
extern int g_nSpecialState;
extern int g_nSpecialHit;           // the single target was hit
extern int g_specialSlotHit[13];    // the hits of a special on many slots
extern int g_nSpecialAnimation;     // the effect animation now playing for the special, -1 none
extern int g_nSpecialLastAllyTarget;
extern int g_nSpecialFrame2;        // frames since the animation stopped
void ResetSpecialPhaseState();

// The target cursors of targeting 6 (anyone), 0 (a foe), 5 (an ally) and 8 (another ally).
void UpdateSpecialTargetAny();
void UpdateSpecialTargetFoe();
void UpdateSpecialTargetAlly();
void UpdateSpecialTargetOtherAlly();
// Pays, starts the animation and the effects of the start, rolls the hits.
void BeginSpecialSkill();
// Carries out the effect by type and leaves the phase.
void ExecuteSpecialSkill();
// 0..100: the chance of the chosen special to hit the slot.
int CalcSpecialHitChance(int special, int slot);
int RollUnderPercent(int p);
void RollSpecialHit(int slot);
// A healing HP change of `amount` on the target (phase 10).
void StartSpecialHpChange(int amount);
// Stuns a slot that is not stunned yet.
void StunUnit(int slot);
// A battle effect animation from its first cell, with its sound; nothing for ids outside the table.
void RestartEffectAnimation(int id);
// The playing flag of a battle effect animation; 0 for -1 and ids outside the table.
int IsEffectAnimationPlaying(int animation);
// The hue rotation of the tinted background by element (fire .. none).
extern const int g_specialHues[8];
