// Encounter dispatch points of the walking dungeon. The encounter roll, the chaser gauge and
// the battle starts are built with the encounters; until then no step starts a battle.
#pragma once

extern int g_nChaserGauge;

void ResetChaserGauge();
// Feeds the chaser gauge from the steps walked since the last battle.
void FeedChaserGauge(int steps, int amount);
// 1 when the floor's chaser comes for the party now.
int IsChaserDue();
// 1 when this step meets a random battle.
int RollEncounter();
void StartChaserBattle();
void StartRandomBattle();
// The chaser gauge is drawn while the floor's chaser can come.
bool CanMeetChaser();
// Fierce monsters left on a generated floor; -1 on floors that have none.
int CountRemainingFierce();

// ENCOUNTER HAND-OVER (floor bosses): the mission clear asks whether the floor's boss still
// waits at the stairs and, if so, sends the party into that battle (the battle result brings it
// back to the mission clear). Until the battle exists no boss is pending, so the stairs always
// clear the floor.
bool IsFloorBossPending();
void StartFloorBossBattle();
