// Encounters in the labyrinth: the random battle roll of each counted step, the chaser gauge
// and the chaser's battle, the fierce individuals and the secret stranger that random battles
// may hold, the floor boss at the stairs, and the floor's records of what the party defeated.
#pragma once

// Steps after the last battle before a random battle may come: walking, and careful walking
// (the fast-walk item held back with decide or Space).
const int kEncounterSteps = 60;
const int kCarefulEncounterSteps = 200;
const int kEncounterChance = 6;        // percent per step once the steps are reached
const int kChaserGaugeFull = 400;
const int kChaserGaugeBarLength = 96;  // pixels of the drawn gauge
const int kChaserGaugeQuietSteps = 15; // steps after a battle that feed nothing
const int kChaserStunMax = 500;

// Progress tables of each [dungeon][floor].
enum ProgressTable {
    kProgressFloorBoss = 3,  // 1: the floor boss is defeated
    kProgressChaser = 5,     // 1: the chaser is defeated
    kProgressStranger = 6,   // 1: the secret stranger is defeated
    kProgressFierce = 7,     // fierce individuals killed
};

// ---- Encounter state ------------------------------------------------------------------------
extern int g_nChaserGauge;       // 0..400 and the last addition
extern int g_nChaserGaugeBar;    // the drawn length, 0..96
extern int g_nFierceInBattle;    // fierce individuals made in this battle
extern int g_nStrangerInBattle;  // 1 while the secret stranger stands in this battle
extern int g_nFloorBossBattle;   // 1 while this battle is the floor boss's
// (g_nChaserInBattle, the chaser's own battle flag, is one of the battle requests.)

// Every word above back to 0.
void ResetEncounterState();

// ---- The step ---------------------------------------------------------------------------------
// The random battle roll of a counted step: always draws rand() % 100 first; a battle comes on
// 6 in 100 once 60 steps (200 after a careful step, which the roll forgets) have passed.
int RollEncounter();
// The floor entry empties the gauge (and feeds it once with 21 steps).
void ResetChaserGauge();
// Adds `amount` to the gauge once more than 15 steps have passed since the last battle.
void FeedChaserGauge(int steps, int amount);
bool IsPastGaugeThreshold(int steps);
// Adds `amount` while the gauge is below 400; the bar follows in every case.
void AddChaserGauge(int amount);
// The floor's chaser may still come: none in this battle, the floor has one and it is not
// defeated. The gauge is drawn while it may.
bool CanMeetChaser();
// The gauge is full and the chaser may come.
int IsChaserDue();
// The dungeon hands over to the encounter transition and the battle.
void StartChaserBattle();
void StartRandomBattle();

// ---- Fierce individuals and the stranger ------------------------------------------------------
// Fierce individuals still roaming the floor; negative on floors that have none.
int CountRemainingFierce();
// The set-up asks after placing each random enemy; draws rand() % 100 only while some remain.
int RollFierce();
// The enemy in `slot` turns fierce: four times its HP, doubled rewards.
void MakeFierceEnemy(int slot);
// The set-up asks once per empty enemy slot: 1 in 100 once the floor's fierce individuals are
// all gone, while the stranger is neither defeated nor already here.
int RollStranger();
void PlaceStrangerEnemy(int slot);
// A chaser 64 pixels tall is placed only in slot 5, any other only in slot 12.
void PlaceChaserEnemy(int slot);

// ---- The floor boss ---------------------------------------------------------------------------
// The generated floor's boss waits at the stairs: it has one and it is not defeated.
bool IsFloorBossPending();
// The mission clear sends the party into the boss's battle (an event battle).
void StartFloorBossBattle();

// ---- After a battle ---------------------------------------------------------------------------
// A won battle's bookkeeping into the progress tables, in this order, when the result screen
// is left; then the floor boss's after a boss battle.
void RecordFierceKills();
void RecordStrangerDefeat();
void RecordChaserDefeat();
void RecordFloorBossDefeat();
// A wiped party forgets the floor's special enemies in flight and the floor select's state.
void ResetFloorSpecialState();
