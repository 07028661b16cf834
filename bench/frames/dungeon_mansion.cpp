// The Mirage Mansion's first floor (carpets, pools, pillars and its townsfolk) while the party
// walks along its foyer.
#include "bench/frame_scenes.h"
#include "dungeon/dungeon.h"
#include "dungeon/map_model.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "platform/kit.h"

namespace {

void Enter() {
    BenchNewGame();
    g_nMapId = 39;
    g_nDungeonState = 0;
    g_nPartyBaseX = -4;
    g_nPartyBaseY = -3;
    g_nScreenActive[kScreenDungeon] = 1;
    for (int i = 0; i < 60; ++i) RunGameFrame();
}

void Step(int frame) {
    int phase = (frame / 48) % 2;
    KitTestSetKey(kKeyRight, phase == 0);
    KitTestSetKey(kKeyLeft, phase == 1);
}

}  // namespace

FRAME_SCENE(dungeon_mansion, "the mansion's first floor while walking", 4.0, nullptr, Enter, Step);
