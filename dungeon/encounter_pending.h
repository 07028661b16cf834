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

// What the battle set-up asks of the floor's special enemies. Until the encounters are built
// no fierce individual, stranger or chaser appears and these draw no random numbers.
extern int g_nFierceInBattle;    // fierce individuals placed in this battle
extern int g_nStrangerInBattle;  // the secret stranger stands in this battle
int RollFierce();
void MakeFierceEnemy(int slot);
int RollStranger();
void PlaceStrangerEnemy(int slot);
void PlaceChaserEnemy(int slot);
// The chaser gauge grows at every turn start of a battle.
void AddChaserGauge(int amount);

// ENCOUNTER HAND-OVER (floor bosses): the mission clear asks whether the floor's boss still
// waits at the stairs and, if so, sends the party into that battle (the mission clear has let go
// of its flag by then). Once the boss is beaten, the battle's end brings the party back with
// ReturnToMissionClear(from) (dungeon/mission_clear.h). Until the boss battle exists no boss is
// pending, so the stairs always clear the floor.
bool IsFloorBossPending();
void StartFloorBossBattle();
