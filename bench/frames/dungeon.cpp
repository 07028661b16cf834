// The first labyrinth floor while the party walks up and down its first corridor, and the
// Mirage Mansion's first floor (carpets, pools, pillars and its townsfolk) while the party
// walks along its foyer.
#include "bench/frame_scenes.h"
#include "dungeon/dungeon.h"
#include "dungeon/map_model.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "platform/kit.h"

namespace {

// Enters a floor as a chapter does (floor entry, objects, fade-in).
void EnterFloor(int map, int column, int row) {
    BenchNewGame();
    g_nMapId = map;
    g_nDungeonState = 0;
    g_nPartyBaseX = -column;
    g_nPartyBaseY = -row;
    g_nScreenActive[kScreenDungeon] = 1;
    for (int i = 0; i < 60; ++i) RunGameFrame();
}

// Walks one way for 48 frames, then back.
void WalkToAndFro(int frame, int there, int back) {
    int phase = (frame / 48) % 2;
    KitTestSetKey(there, phase == 0);
    KitTestSetKey(back, phase == 1);
}

void Enter() { EnterFloor(2, 3, 4); }
void Step(int frame) { WalkToAndFro(frame, kKeyDown, kKeyUp); }

void EnterMansion() { EnterFloor(39, 4, 3); }
void StepMansion(int frame) { WalkToAndFro(frame, kKeyRight, kKeyLeft); }

}  // namespace

FRAME_SCENE(dungeon, "the first floor while walking", 4.0, nullptr, Enter, Step);
FRAME_SCENE(dungeon_mansion, "the mansion's first floor while walking", 4.0, nullptr, EnterMansion, StepMansion);
