// The first labyrinth floor while the party walks up and down its first corridor.
#include "bench/frame_scenes.h"
#include "dungeon/dungeon.h"
#include "dungeon/map_model.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "platform/kit.h"

namespace {

void Enter() {
    BenchNewGame();
    // Enter the floor as a chapter does (floor entry, objects, fade-in).
    g_nMapId = 2;
    g_nDungeonState = 0;
    g_nPartyBaseX = -3;
    g_nPartyBaseY = -4;
    g_nScreenActive[kScreenDungeon] = 1;
    for (int i = 0; i < 60; ++i) RunGameFrame();
}

void Step(int frame) {
    int phase = (frame / 48) % 2;
    KitTestSetKey(kKeyDown, phase == 0);
    KitTestSetKey(kKeyUp, phase == 1);
}

}  // namespace

FRAME_SCENE(dungeon, "the first floor while walking", 4.0, nullptr, Enter, Step);
