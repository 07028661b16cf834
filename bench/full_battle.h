// The battle the benchmarks time: every one of the thirteen places filled (four members, eight
// enemies and the large one), an event battle that the party fights on its own, everyone made
// hardy enough that it goes on for the whole measurement and sure enough of aim that blows land.
#pragma once

#include "battle/battle_phases.h"
#include "battle/battle_state.h"
#include "data/stats.h"
#include "data/unit.h"
#include "dungeon/map_model.h"
#include "frame/frame_step.h"

inline void StartFullBattle() {
    const int party[kPartySize] = {32, 35, 11, 1};
    for (int s = 0; s < kPartySize; ++s) {
        CopyUnitDefinition(&g_roster[s], party[s]);
        g_roster[s].nPresent = 1;
        ApplyWeaponBonus(&g_roster[s]);
    }
    const int enemies[kEventEnemyCount] = {100, 103, 106, 101, 104, 107, 102, 105, 112};
    for (int i = 0; i < kEventEnemyCount; ++i) g_eventEnemyIds[i] = enemies[i];
    g_nBattleKind = 1;
    g_nAutoBattle = 1;
    g_nMapId = 2;
    g_nBattlePhase = kPhaseSetup;
    UpdateBattle();
    for (int s = 0; s < kCombatantCount; ++s) {
        g_combatants[s].nBase[kStatHp] = 999999;
        g_combatants[s].nHp = 999999;
        g_battleStatus[s].p_enchant[kStatHit] = 50;
    }
    g_nFadeInRequest = 0;
    g_nScreenActive[kScreenBattle] = 1;
}

// A battle that has ended starts again.
inline void KeepFullBattleGoing() {
    if (g_nBattlePhase == kPhaseVictory || g_nBattlePhase == kPhaseWiped) StartFullBattle();
}
