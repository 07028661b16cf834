#include "event/script_hosts.h"

int g_nShopId = -1;
int g_nShopFromEvent = 0;
int g_nFloorSelectMapRequest = 0;
int g_nFromDungeon = 0;
int g_nFromTownSelect = 0;
int g_nFromHub = 0;
int g_nChaserInBattle = 0;
int g_nBattleKind = 0;
