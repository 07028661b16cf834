// The end of a battle: the party's copies between the roster and the battle slots, the kill
// rewards, victory, escape, the wipe and defeat, and the scripted revive event.
#pragma once

// Roster slots 0..3 that are present become whole copies of their battle slots. Under a fixed
// party the battle slots hold other units, so the roster is left as it is.
void WriteBackParty();
// Roster slots 0..3 that are present become the copies taken at the battle's start.
void RestorePartyFromBackup();
// amount / (present, living party slots), whole numbers, at least 1.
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
void UpdateReviveEvent(int slot);
