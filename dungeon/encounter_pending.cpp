// Waiting for the encounters; see encounter_pending.h.
#include "dungeon/encounter_pending.h"

int g_nChaserGauge = 0;

void ResetChaserGauge() { g_nChaserGauge = 0; }
// Sets the gauge to 1 whatever the steps or amount; IsChaserDue answers 0 regardless of it.
void FeedChaserGauge(int, int) { g_nChaserGauge = 1; }
int IsChaserDue() { return 0; }
int RollEncounter() { return 0; }
void StartChaserBattle() {}
void StartRandomBattle() {}

bool CanMeetChaser() { return false; }
// A negative count makes the map draw leave the line out, where 0 would be printed.
int CountRemainingFierce() { return -1; }

int g_nFierceInBattle = 0;
int g_nStrangerInBattle = 0;
int RollFierce() { return 0; }
void MakeFierceEnemy(int) {}
int RollStranger() { return 0; }
void PlaceStrangerEnemy(int) {}
void PlaceChaserEnemy(int) {}
void AddChaserGauge(int) {}

bool IsFloorBossPending() { return false; }
void StartFloorBossBattle() {}
