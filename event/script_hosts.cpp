#include "event/script_hosts.h"

int g_nShopId = -1;
int g_nShopFromEvent = 0;
int g_nFromDungeon = 0;
int g_nFromTownSelect = 0;
int g_nFromHub = 0;
int g_nFromCampMenu = 0;
int g_nChaserInBattle = 0;
int g_nBattleKind = 0;
int g_eventEnemyIds[kEventEnemyCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
int g_nReviveOption = 0;
int g_nReviveUnitId = -1;
int g_nAutoBattle = 0;
int g_nForcedParty = 0;
int g_forcedPartyIds[4] = {-1, -1, -1, -1};
int g_nForcedMusic = 0;
int g_nForcedMusicKind = -1;
int g_nForcedMusicId = -1;
int g_nBattleBgYOverride = -1;

void ClearNextBattleOptions() {
    g_nReviveOption = 0;
    g_nReviveUnitId = -1;
    g_nAutoBattle = 0;
    g_nForcedParty = 0;
    for (int& id : g_forcedPartyIds) id = -1;
    g_nForcedMusic = 0;
    g_nForcedMusicKind = -1;
    g_nForcedMusicId = -1;
    g_nBattleBgYOverride = -1;
}

void ResetScriptHostState() {
    g_nShopId = -1;
    g_nShopFromEvent = 0;
    g_nFromDungeon = 0;
    g_nFromTownSelect = 0;
    g_nFromHub = 0;
    g_nFromCampMenu = 0;
    g_nChaserInBattle = 0;
    g_nBattleKind = 0;
    for (int& id : g_eventEnemyIds) id = -1;
    ClearNextBattleOptions();
}
