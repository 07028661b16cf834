// The first labyrinth floor while the party walks up and down its first corridor, the Mirage
// Mansion's first floor (carpets, pools, pillars and its townsfolk) while the party walks along
// its foyer, and a generated maze floor of the rainbow labyrinth while the party walks to and
// fro in it.
#include "bench/frame_scenes.h"
#include <cstdlib>

#include "dungeon/dungeon.h"
#include "event/event_record.h"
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

// The rainbow labyrinth's fourth floor as one seed carves it, once its banner has gone.
void EnterMaze() {
    BenchNewGame();
    std::srand(11);
    g_nMapId = kGeneratedMapBase;
    g_nFloor = 3;
    g_nDungeonState = 0;
    g_nScreenActive[kScreenDungeon] = 1;
    for (int i = 0; i < 400 && (i < 60 || g_nDungeonState == 100); ++i) RunGameFrame();
}
void StepMaze(int frame) {
    g_nStepsSinceBattle = 0;  // no random battle cuts the walk short
    WalkToAndFro(frame, kKeyRight, kKeyLeft);
}

}  // namespace

FRAME_SCENE(dungeon, "the first floor while walking", 4.0, nullptr, Enter, Step);
FRAME_SCENE(dungeon_maze, "a generated maze floor while walking", 4.0, nullptr, EnterMaze, StepMaze);
FRAME_SCENE(dungeon_mansion, "the mansion's first floor while walking", 4.0, nullptr, EnterMansion, StepMansion);
