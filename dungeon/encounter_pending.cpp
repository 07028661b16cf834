// Waiting for the encounters; see encounter_pending.h.
#include "dungeon/encounter_pending.h"

int g_nChaserGauge = 0;

void ResetChaserGauge() { g_nChaserGauge = 0; }
void FeedChaserGauge(int, int) { g_nChaserGauge = 1; }
int IsChaserDue() { return 0; }
int RollEncounter() { return 0; }
void StartChaserBattle() {}
void StartRandomBattle() {}

bool CanMeetChaser() { return false; }
int CountRemainingFierce() { return -1; }

bool IsFloorBossPending() { return false; }
void StartFloorBossBattle() {}
