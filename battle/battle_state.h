// The battle's shared state: every word the set-up, the phase machine, the formulas, the
// commands and the motions read and write, in the one game thread.
#pragma once

#include "battle/battle_records.h"
#include "data/unit.h"

// Battle phases (g_nBattlePhase).
enum BattlePhase {
    kPhaseSetup = 0,
    kPhaseCountdown = 1,
    kPhaseCommand = 2,
    kPhaseTarget = 3,
    kPhaseSkillRolls = 4,
    kPhaseSkillBanner = 5,
    kPhaseSwing = 6,
    kPhaseStrike = 7,
    kPhaseResolve = 8,
    kPhaseShake = 9,
    kPhaseHpChange = 10,
    kPhaseKillCheck = 11,
    kPhaseDeath = 12,
    kPhaseAfterAction = 13,
    kPhaseVictory = 14,
    kPhaseLeaveVictory = 15,
    kPhaseEnemyChoice = 18,
    kPhaseEscaped = 19,
    kPhaseEscapeFailed = 20,
    kPhaseTurnStart = 21,
    kPhaseWiped = 30,
    kPhaseMessage = 100,
    kPhaseEffect = 500,
    kPhaseReviveEvent = 20000,
    kPhaseSpecial = 30000,
    kPhaseSpecialLearned = 30001,
};

enum {
    kTargetFlagCount = kCombatantCount,
    kHpBarLength = 60,
    kSpBarLength = 52,
    kWaitBarLength = 24,
    kWaitBarFull = 5000,
    kEventEnemyStunMax = 400,
    kEncounterGroupCount = 3,
    kEncounterGroupUnits = 38,
    // Digit styles of the HP-change number (rows of the digit sheet).
    kNumberDamage = 0,
    kNumberHeal = 72,
    kNumberAilment = 144,
    kNumberCritical = 216,
};

// ---- Battle requests ---------------------------------------------------------------------
// Set by whoever starts a battle (a script, a touch script, the floor's encounters) before the
// battle screen comes on; the end of the battle clears the options.
extern int g_nChaserInBattle;          // >= 1: the battle is against the floor's chaser
extern int g_nBattleKind;              // 1 event, boss or floor-boss battle; 0 random encounter
// The enemies of an event battle: unit ids for battle slots 4..12, -1 leaves a place empty.
const int kEventEnemyCount = 9;
extern int g_eventEnemyIds[kEventEnemyCount];
// What the next battle does differently (script command -10005).
extern int g_nReviveOption;            // 1: the member g_nReviveUnitId is revived by an event
extern int g_nReviveUnitId;
extern int g_nAutoBattle;              // 1: the party acts on its own, no rewards
extern int g_nForcedParty;             // 1: the party places are copies of g_forcedPartyIds
extern int g_forcedPartyIds[kPartySize];   // unit definitions, -1 leaves a place empty
extern int g_nForcedMusic;             // 1: g_nForcedMusicId instead of the floor's battle music
extern int g_nForcedMusicKind;         //    0 MIDI, 1 MP3, -1 none
extern int g_nForcedMusicId;
extern int g_nBattleBgYOverride;       // top row of the battle band, -1 the floor's

// The options of the next battle back to none: flags 0, music and background -1, no revive
// unit.
void ClearBattleEventSettings();

// ---- Battle state -------------------------------------------------------------------------
// Set-up, phases and results.
extern BattleStatusRecord g_battleStatus[kCombatantCount];
extern int g_nBattlePhase;
extern int g_nBattlePhaseFrame;
extern int g_nActor;                 // slot acting, -1 none
extern int g_nTarget;                // slot attacked, -1 none
extern int g_nWaitOwner;             // slot whose wait counter gets the next wait, -1 none
extern int g_targetFlags[kTargetFlagCount];   // targets of an all-foe attack or special
extern int g_skillTriggered[kSkillCount];     // skills triggered in the current action
extern int g_nBannerSkill;
extern int g_nCounterState;          // 0 none, 2 a first strike swapped the roles, 1 after it
extern int g_nCountering;            // 1 while a counter-attack runs
extern int g_nExtraAttacks;
extern int g_nSacrifice;             // 1 for a 捨身 attack
extern int g_nPendingWait;           // 3000 after 捨身, else 0
extern int g_nPendingHpChange;
extern int g_nHpBefore;
extern int g_nNumberStyle;           // kNumberDamage, kNumberHeal, kNumberAilment, kNumberCritical
extern int g_nHealMode;
extern int g_nHitResult;
extern int g_nMissed;
extern int g_nCritical;
extern int g_nIntuition;
extern int g_nWeaponMagicReady;
extern int g_nWeaponMagicUsed;       // 0 physical, 1 magic paid, -1 not yet this turn
extern int g_nStatusDamageTurn;      // the turn-start ailment damage is being shown
extern int g_nCharge;                // a charged second strike is pending
extern int g_nChargeCount;
extern int g_nWonGold, g_nWonExp, g_nWonSkillPoints;
extern int g_nShownGold, g_nShownExp, g_nShownSkillPoints;
extern int g_nBattleMusic;           // the battle music the set-up started, -1 none
extern int g_nBattleBgY;             // top row of the band of the battle background sheet
extern UnitRecord g_partyBackup[kPartySize];
extern int g_nEventBattleMarker;     // 1 when the set-up placed an event line-up
extern int g_nFixedPartyInBattle;    // 1 when the party slots hold a fixed party, not the roster
extern int g_nEncounterGroup;        // the group of the last random encounter
// The action chain.
extern int g_weaponEffects[4];       // [1..3]: the effect animation of attack sequences 1..3
extern int g_nEffectState;           // phase 500: 0 start, 1 playing
extern int g_nEffectReturnPhase;
extern int g_nEffectSlot;            // only read by the draw
extern int g_nEffectAnimation;
extern int g_nMessageReturnPhase;
extern int g_nMessageKind;
extern int g_nHpChangeStarted;
extern int g_nHealGrown;             // the HP of a heal has stopped growing along its bar
extern int g_nEscapeFadeStarted;
extern int g_nReviveSlot;            // the party slot of the revive event, -1 none
// The command menu.
extern int g_nCommandMenuState;      // 0 start, 1 slide-in, 2 input
extern int g_nCommandMenuFrame;
extern int g_commandSlideX[kCommandCount];
extern int g_commandSlideY[kCommandCount];
extern int g_nCommandX, g_nCommandY; // cursor cell 0..2
extern int g_nCommand;               // command under the cursor
extern int g_nLastCommand;
extern int g_commandGrid[3][3];      // 1 at the cursor's cell, [y][x]
extern int g_nLastHealTarget;
// Motions and the HP-change number.
extern int g_nActorSavedX, g_nActorSavedY;
extern int g_nNumberBounce;          // offset of the number, negative = up
extern double g_dBounceFall, g_dBounceRise, g_dBounceNextRise;
extern int g_nBounceActive;
extern int g_damageDigits[10];       // digit of each place, 10^9 first
extern int g_damageDigitShown[10];
extern int g_nDamageNumberX;
// The filtered copy of the battle background: the band, its window and the filtered image.
extern int g_nBattleBgBand, g_nBattleBgWindow, g_nBattleBgFiltered;

// Every word of both blocks above back to its value before any battle: no battle requested,
// phase 0, no actor, no target, no options. The filtered background images are freed.
void ResetBattleState();

// ---- Slot helpers ---------------------------------------------------------------------------
inline bool IsSlot(int slot) { return slot >= 0 && slot < kCombatantCount; }
// The combatant and its battle status, or nullptr for -1 and anything outside 0..12.
UnitRecord* Combatant(int slot);
BattleStatusRecord* SlotStatus(int slot);
bool IsPresent(int slot);
bool IsKnockedOut(int slot);
bool IsPresentAlive(int slot);
int SideOf(int slot);                // 0 party, 1 enemy; -1 for no slot
bool HasAilment(int slot, int ailment);   // at least one turn left
int SkillLevel(int slot, int skill); // 0 for no slot
// The unit's weapon record, nullptr without a weapon (or with a number outside the table).
struct WeaponRecord;
const WeaponRecord* WeaponOf(int slot);
// The stat in total: base + bonus + battle buff.
int TotalStat(int slot, int stat);
void RecomputeWaitBar(int slot);
void RecomputeHpBar(int slot);
void RecomputeSpBar(int slot);
// Decide held: the pad's decide bit, Z or Space; the phases jump ahead while it is.
bool IsDecideHeld();
