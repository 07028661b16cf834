#include "event/script_hosts.h"

int g_nFloorSelectMapRequest = 0;

void ResetScriptHostState() {
    g_nFloorSelectMapRequest = 0;
}
