#include "event/script_hosts.h"

int g_nShopId = -1;
int g_nShopFromEvent = 0;
int g_nFromDungeon = 0;
int g_nFromTownSelect = 0;
int g_nFromHub = 0;
int g_nFromCampMenu = 0;

void ResetScriptHostState() {
    g_nShopId = -1;
    g_nShopFromEvent = 0;
    g_nFromDungeon = 0;
    g_nFromTownSelect = 0;
    g_nFromHub = 0;
    g_nFromCampMenu = 0;
}
