// One dungeon frame (the frame step with the dungeon's update and draw, then the flip) on the
// first labyrinth floor, headless with the software renderer, as a share of the 16 ms budget.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "data/new_game.h"
#include "dungeon/map_model.h"
#include "event/script_hosts.h"
#include "frame/draw.h"
#include "frame/frame_step.h"
#include "frame/images.h"
#include "frame/input.h"
#include "platform/kit.h"

namespace {

void BM_DungeonFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    KitSetScreenMode(640, 480, 32, 60);
    if (KitInit() != 0 || KitSetDrawTarget(-2) != 0) {
        state.SkipWithError("no headless display");
        return;
    }
    KitDeleteAllImages(0);
    LoadAllImages();
    CreateFonts();
    KitTraceEnable(0);
    InitNewGame();
    // Enter the first floor as a chapter does (floor entry, objects, fade-in), then walk up and
    // down its first corridor while the frames are timed.
    g_nMapId = 2;
    g_nDungeonState = 0;
    g_nPartyBaseX = -3;
    g_nPartyBaseY = -4;
    g_nScreenActive[kScreenDungeon] = 1;
    for (int i = 0; i < 60; ++i) RunGameFrame();
    int frame = 0;
    for (auto _ : state) {
        int phase = (frame++ / 48) % 2;
        KitTestSetKey(208, phase == 0);  // down
        KitTestSetKey(200, phase == 1);  // up
        KitClearScreen(nullptr);
        RunGameFrame();
        KitFlipScreen();
    }
    KitTestReleaseAllKeys();
    // seconds per frame / 0.016 s: the share of the frame budget one dungeon frame takes
    state.counters["budget_share"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * 16e-3, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DungeonFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
