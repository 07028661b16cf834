/*
 * Decides when a dungeon step turns into a battle and keeps the books on fierce individuals, the
 * stranger, the chaser and the floor boss. Counters and a boss flag mark what belongs to the
 * current fight; the Record functions carry them into the progress tables of the map and floor,
 * and the checks read those tables so that a beaten enemy is not offered again. Recording has to
 * come before ResetFloorSpecialState, which clears the marks without saving them.
 */
#include "dungeon/encounters.h"

#include <cstdlib>

#include "battle/battle_state.h"
#include "content/floors.h"
#include "data/stats.h"
#include "data/unit.h"
#include "dungeon/dungeon.h"
#include "dungeon/floor_select.h"
#include "dungeon/map_model.h"
#include "event/event_scene.h"
#include "frame/draw.h"
#include "frame/effects.h"
#include "frame/frame_step.h"
#include "frame/in_range.h"

int g_nChaserGauge = 0;
int g_nChaserGaugeBar = 0;
int g_nFierceInBattle = 0;
int g_nStrangerInBattle = 0;
int g_nFloorBossBattle = 0;

namespace {

const int kLargeSpriteHeight = 64;
const int kLargeEnemySlot = 5;   // where a 64-pixel-tall chaser or boss stands
const int kOtherBossSlot = 12;
const int kFierceHpFactor = 4;
const int kStrangerChanceOver = 98;  // rand() % 100 above this: 1 in 100

bool OnMapSlot() { return InRange(g_nMapId, 0, kMapSlots - 1); }
bool OnFloorIndex() { return OnMapSlot() && InRange(g_nFloor, 0, kGeneratedFloors - 1); }

// The live floor record of the current map.
const FloorRecord* LiveFloor() { return OnMapSlot() ? &g_floorRecords[g_nMapId] : nullptr; }
// The generated-floor bank's record of the current dungeon and floor.
const FloorRecord* BankFloor() { return OnFloorIndex() ? &GeneratedFloorBank()[g_nMapId][g_nFloor] : nullptr; }

// The progress entry [map][floor]; nullptr outside the tables.
uint32_t* Progress(int table) {
    // The table number is not checked, so callers must pass one of the progress constants.
    return OnFloorIndex() ? &g_progressTables.tables[table][g_nMapId][g_nFloor] : nullptr;
}
// Outside the tables this reads 0, the same as nothing beaten yet.
uint32_t ProgressValue(int table) {
    const uint32_t* p = Progress(table);
    return p ? *p : 0;
}

bool IsPlaceableUnit(int id) { return InRange(id, 1, kUnitDefinitionCount - 1); }

void PlaceEnemy(int slot, int unitId) {
    CopyUnitDefinition(&g_combatants[slot], unitId);
    g_combatants[slot].nPresent = 1;
    g_combatants[slot].nSequence = 0;
}

// The dungeon hands over to the encounter transition; the battle comes after it.
void LeaveDungeonForBattle() {
    g_nDungeonState = 1;
    // Starts the quiet steps before the next random encounter over again.
    g_nStepsSinceBattle = 0;
    StartEncounterTransition(kScreenDungeon);
}

}  // namespace

void ResetEncounterState() {
    g_nChaserGauge = 0;
    g_nChaserGaugeBar = 0;
    g_nFierceInBattle = 0;
    g_nStrangerInBattle = 0;
    g_nFloorBossBattle = 0;
}

// ---- The step ---------------------------------------------------------------------------------

int RollEncounter() {
    // The number is drawn before the step tests, so each call uses up one rand() value whatever
    // the outcome.
    const int r = std::rand() % 100;
    if (g_nCarefulWalk) {
        // The careful step counts for one roll only; the next roll uses the normal step minimum
        // unless the flag is set again.
        g_nCarefulWalk = 0;
        return g_nStepsSinceBattle >= kCarefulEncounterSteps && r < kEncounterChance;
    }
    return g_nStepsSinceBattle >= kEncounterSteps && r < kEncounterChance;
}

void ResetChaserGauge() {
    g_nChaserGauge = 0;
    g_nChaserGaugeBar = 0;
}

// Strictly greater: a step count equal to the limit still feeds nothing.
bool IsPastGaugeThreshold(int steps) { return steps > kChaserGaugeQuietSteps; }

void FeedChaserGauge(int steps, int amount) {
    if (IsPastGaugeThreshold(steps)) AddChaserGauge(amount);
}

void AddChaserGauge(int amount) {
    // The last addition may carry the gauge past full, which is why IsChaserDue tests with >=.
    // Once full, it takes no more.
    if (g_nChaserGauge < kChaserGaugeFull) g_nChaserGauge += amount;
    g_nChaserGaugeBar = ScaleGauge(kChaserGaugeFull, g_nChaserGauge, kChaserGaugeBarLength);
}

bool CanMeetChaser() {
    const FloorRecord* floor = LiveFloor();
    // The floor pointer is tested before its chaser is read. While a chaser is counted as in
    // battle this is false, which also hides the gauge on the map.
    return g_nChaserInBattle < 1 && floor && floor->nChaser >= 1 && ProgressValue(kProgressChaser) == 0;
}

int IsChaserDue() { return g_nChaserGauge >= kChaserGaugeFull && CanMeetChaser(); }

void StartChaserBattle() {
    // Counted here, before any enemy is placed, because RecordChaserDefeat acts only on this
    // counter.
    g_nChaserInBattle += 1;
    ResetChaserGauge();
    LeaveDungeonForBattle();
}

void StartRandomBattle() { LeaveDungeonForBattle(); }

// ---- Fierce individuals and the stranger ------------------------------------------------------

int CountRemainingFierce() {
    const FloorRecord* floor = LiveFloor();
    if (!floor) return -1;
    // Those in the current battle are taken off before they are recorded: 5 in total, 1 in battle
    // and 2 recorded leave 2.
    return floor->nFierceTotal - g_nFierceInBattle - static_cast<int>(ProgressValue(kProgressFierce));
}

int RollFierce() {
    const int n = CountRemainingFierce();
    if (n <= 0) return 0;
    // Each one left adds 3 points to the chance: with 1 left, 63 to 99 succeed (37 in 100); with 5
    // left, 51 to 99 (49 in 100).
    return std::rand() % 100 > 65 - 3 * n;
}

// Call it once for an enemy already placed in the slot; a second call would double the rewards
// again and count it twice.
void MakeFierceEnemy(int slot) {
    if (!InRange(slot, kFirstEnemySlot, kCombatantCount - 1)) return;
    UnitRecord& u = g_combatants[slot];
    g_battleStatus[slot].nFierce = 1;
    u.nBase[kStatHp] = GetMaxHp(&u) * kFierceHpFactor;
    u.nHp = u.nBase[kStatHp];
    u.nExp *= 2;
    // The level is added before doubling: 30 gold at level 5 becomes 70.
    u.nGoldReward = 2 * (u.nGoldReward + u.nLevel);
    u.nSpReward *= 2;
    g_nFierceInBattle += 1;
}

int RollStranger() {
    const FloorRecord* floor = LiveFloor();
    if (g_nStrangerInBattle >= 1 || !floor || floor->nStranger < 1) return 0;
    // The stranger waits until no fierce individual is left on the floor and comes only while its
    // progress entry is 0.
    if (ProgressValue(kProgressStranger) != 0 || CountRemainingFierce() >= 1) return 0;
    return std::rand() % 100 > kStrangerChanceOver;
}

void PlaceStrangerEnemy(int slot) {
    const FloorRecord* floor = LiveFloor();
    // Leaves before the counter is raised, so a stranger that was not placed cannot be recorded as
    // beaten.
    if (!floor || !IsPlaceableUnit(floor->nStranger) || !InRange(slot, kFirstEnemySlot, kCombatantCount - 1)) return;
    PlaceEnemy(slot, floor->nStranger);
    g_nStrangerInBattle += 1;
}

void PlaceChaserEnemy(int slot) {
    const FloorRecord* floor = LiveFloor();
    if (!floor || !IsPlaceableUnit(floor->nChaser)) return;
    const bool large = g_unitDefinitions[floor->nChaser].nCellHeight == kLargeSpriteHeight;
    // Only the slot that fits the sprite's size is filled, 5 for a large chaser and 12 for others;
    // a call with another slot does nothing.
    if (slot != (large ? kLargeEnemySlot : kOtherBossSlot)) return;
    PlaceEnemy(slot, floor->nChaser);
    g_battleStatus[slot].nStunMax = kChaserStunMax;
}

// ---- The floor boss ---------------------------------------------------------------------------

bool IsFloorBossPending() {
    const FloorRecord* bank = BankFloor();
    return bank && bank->nFloorBoss != -1 && ProgressValue(kProgressFloorBoss) == 0;
}

void StartFloorBossBattle() {
    // Empties the whole list first, so enemies set by an earlier event do not join the boss.
    for (int& id : g_eventEnemyIds) id = -1;
    const FloorRecord* bank = BankFloor();
    if (bank && IsPlaceableUnit(bank->nFloorBoss)) {
        const bool large = g_unitDefinitions[bank->nFloorBoss].nCellHeight == kLargeSpriteHeight;
        // The list starts at the first enemy slot, so the combatant slot is turned into an offset.
        g_eventEnemyIds[(large ? kLargeEnemySlot : kOtherBossSlot) - kFirstEnemySlot] = bank->nFloorBoss;
    }
    // State 0 is floor entry, unlike the state 1 that other encounters leave behind.
    g_nDungeonState = 0;
    g_nScreenActive[kScreenDungeon] = 0;
    g_nScreenActive[kScreenEventScene] = 0;
    g_nSceneResume = 0;
    g_nSceneState = 0;
    StartEncounterTransition(kScreenMissionClear);
    g_nBattleKind = 1;
    // RecordFloorBossDefeat writes progress only while this is set.
    g_nFloorBossBattle = 1;
}

// ---- After a battle ---------------------------------------------------------------------------

void RecordFierceKills() {
    if (g_nFierceInBattle <= 0) return;
    if (uint32_t* p = Progress(kProgressFierce)) *p += static_cast<uint32_t>(g_nFierceInBattle);
    // Cleared even when there is no progress entry, so the same kills cannot be added twice.
    g_nFierceInBattle = 0;
}

void RecordStrangerDefeat() {
    if (g_nStrangerInBattle <= 0) return;
    // A flag, not a running total like the fierce kills.
    if (uint32_t* p = Progress(kProgressStranger)) *p = 1;
    g_nStrangerInBattle = 0;
}

void RecordChaserDefeat() {
    if (g_nChaserInBattle <= 0) return;
    if (uint32_t* p = Progress(kProgressChaser)) *p = 1;
    g_nChaserInBattle = 0;
}

void RecordFloorBossDefeat() {
    const FloorRecord* bank = BankFloor();
    if (g_nFloorBossBattle && bank && bank->nFloorBoss != -1)
        if (uint32_t* p = Progress(kProgressFloorBoss)) *p = 1;
    // Dropped whether or not a defeat was written, so a later battle is not taken for the boss's.
    g_nFloorBossBattle = 0;
}

void ResetFloorSpecialState() {
    g_nSceneState = 0;
    ResetFloorSelectState();
    g_nFierceInBattle = 0;
    g_nStrangerInBattle = 0;
    g_nChaserInBattle = 0;
    ResetChaserGauge();
    g_nFloorBossBattle = 0;
}
