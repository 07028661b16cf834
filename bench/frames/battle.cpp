// A battle of thirteen, fought by the party on its own: swings, hits, shakes and numbers.
#include "bench/frame_scenes.h"
#include "bench/full_battle.h"

namespace {

void Enter() {
    BenchNewGame();
    StartFullBattle();
}

void Step(int) { KeepFullBattleGoing(); }

}  // namespace

FRAME_SCENE(battle, "a battle of thirteen (the battle screen's draw is still its field)", 8.0, "dungeon", Enter,
            Step);
