// The end of a battle: the party's copies between the roster and the battle slots, the kill
// rewards, victory, escape, the wipe and defeat, and the scripted revive event.
#pragma once

#include "data/unit.h"

const int kReviveUnitId = 11;       // the one member the revive event raises
const int kRevivedFormUnitId = 12;  // and the form it rises in
// Where a defeated party wakes: the labyrinth's mouth.
const int kDefeatMap = 1;
const int kDefeatColumn = 23;
const int kDefeatRow = 4;

// ---- Battle end state -------------------------------------------------------------------------
extern UnitRecord g_reviveBackup[kPartySize];  // each revived member as it fell
extern int g_reviveUsed[kPartySize];           // 1: the member has risen in this battle
extern int g_nReviveState;                     // 0 the change, 1 the rising
extern int g_nReviveFrame;
extern int g_nReviveReturnPhase;
// The auto-battle option of the battle just won, kept for the result screen (the battle's own
// options are cleared as it is left).
extern int g_nResultAutoBattle;
// Every word above back to none.
void ResetBattleEndState();

// Roster slots 0..3 that are present become whole copies of their battle slots. Under a fixed
// party the battle slots hold other units, so the roster is left as it is.
void WriteBackParty();
// Roster slots 0..3 that are present become the copies taken at the battle's start.
void RestorePartyFromBackup();
// The roster after a battle: written back, or restored under a fixed party.
void ReturnPartyToRoster();
// amount / (present, living party slots), whole numbers, at least 1 (0 stays 0).
int SplitAmongLivingMembers(int amount);
// 1 when a party slot 0..3 is present and not knocked out.
int IsAnyPartyMemberAlive();

// Phase 11: an enemy killed by the actor (or by an ailment, actor -1) adds its rewards.
void CountKillRewards(int actor, int target);
// Phase 13 when no enemy is left: the victory starts (phase 14).
void StartVictory();
// Phases 14, 15, 19, 20 and 30.
void UpdateVictoryCountUp();
void UpdateLeaveAfterVictory();
void UpdateEscape();
void UpdateEscapeFailed();
void UpdatePartyWiped();
// No party member is left standing: the revive event or the defeat (phase 30).
void HandlePartyWiped(int returnPhase);
// The revive event: 1 when it starts for the member in `slot`.
int StartReviveEvent(int slot, int returnPhase);
void UpdateReviveEvent(int slot);
// Every revived member goes back to the roster as it fell; the revive option ends.
void UndoReviveEvent();
// The defeat: half the gold, a tenth of the Skill Points, and the party wakes healed at the
// labyrinth's mouth.
void ExitBattleDefeated();
// The current floor's own music again (its MIDI, else its MP3, when it has one).
void ResumeFloorMusic();
