// Starts the game in a battle instead of at the title, to play a battle by hand: the hero and
// リゼル (and whoever else is named) against up to nine enemies, on the first floor's field, as a
// script's battle starts it.
// Usage, from the build folder: tools/battle_try <enemy id>... [-p <member id>...] [-r]
//   -p: the members in party places 0..3 (default 32 35); -r: an ordinary encounter drawn
//   from the first floor's groups (退却 allowed) instead of an event battle against the named
//   enemies.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "battle/battle_state.h"
#include "data/new_game.h"
#include "data/stats.h"
#include "data/unit.h"
#include "dungeon/map_model.h"
#include "frame/frame_step.h"
#include "frame/startup.h"

int main(int argc, char** argv) {
    int enemies[kEventEnemyCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
    int party[kPartySize] = {kHeroUnitId, kPartnerUnitId, -1, -1};
    int nEnemies = 0, nParty = 0;
    bool members = false, random = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-p") == 0) {
            members = true;
            for (int& p : party) p = -1;
            continue;
        }
        if (std::strcmp(argv[i], "-r") == 0) {
            random = true;
            continue;
        }
        const int id = std::atoi(argv[i]);
        if (id < 1 || id >= kUnitDefinitionCount) {
            std::fprintf(stderr, "battle_try: no unit %s\n", argv[i]);
            return 2;
        }
        if (members && nParty < kPartySize) party[nParty++] = id;
        if (!members && nEnemies < kEventEnemyCount) enemies[nEnemies++] = id;
    }
    if (nEnemies == 0 && !random) {
        std::fprintf(stderr, "usage: battle_try <enemy id>... [-p <member id>...] [-r]\n");
        return 2;
    }
    if (StartUp() != 0) return -1;
    g_nScreenActive[kScreenTitleMenu] = 0;
    InitNewGame();
    for (int s = 0; s < kPartySize; ++s) {
        g_roster[s].nPresent = 0;
        if (party[s] < 1) continue;
        CopyUnitDefinition(&g_roster[s], party[s]);
        g_roster[s].nPresent = 1;
        ApplyWeaponBonus(&g_roster[s]);
    }
    g_nMapId = 2;
    for (int i = 0; i < kEventEnemyCount; ++i) g_eventEnemyIds[i] = enemies[i];
    g_nBattleKind = random ? 0 : 1;
    g_nBattlePhase = kPhaseSetup;
    ActivateScreen(kScreenBattle);
    RunFrameLoop();
    ShutDown();
    return 0;
}
