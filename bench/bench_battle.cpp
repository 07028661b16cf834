// One battle frame with all thirteen places filled (four members, eight enemies and a large
// one), headless with the software renderer: the battle's update and its draw timed apart,
// the whole frame (clear, update, draw, present) as a share of the 16 ms budget.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "battle/battle_draw.h"
#include "battle/battle_phases.h"
#include "battle/battle_state.h"
#include "bench/full_battle.h"
#include "data/new_game.h"
#include "frame/draw.h"
#include "frame/frame_step.h"
#include "frame/images.h"
#include "frame/input.h"
#include "platform/kit.h"
#include "tests/harness/scratch_dir.h"

namespace {

using Clock = std::chrono::steady_clock;

void BM_BattleFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    // A new game stamps the records: in a folder of its own, not the player's.
    harness::ScratchWorkingDir scratch("bench-battle");
    if (!scratch.ok()) {
        state.SkipWithError("no scratch folder");
        return;
    }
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
    std::srand(2024);
    StartFullBattle();
    Clock::duration update{}, draw{}, whole{};
    for (auto _ : state) {
        KeepFullBattleGoing();
        Clock::time_point start = Clock::now();
        KitClearScreen(nullptr);
        Clock::time_point t0 = Clock::now();
        UpdateBattle();
        ClearButtonPresses();
        Clock::time_point t1 = Clock::now();
        DrawBattle();
        Clock::time_point t2 = Clock::now();
        KitFlipScreen();
        update += t1 - t0;
        draw += t2 - t1;
        whole += Clock::now() - start;
    }
    const double frames = static_cast<double>(state.iterations());
    const double updateMs = std::chrono::duration<double, std::milli>(update).count() / frames;
    const double drawMs = std::chrono::duration<double, std::milli>(draw).count() / frames;
    const double frameMs = std::chrono::duration<double, std::milli>(whole).count() / frames;
    state.counters["update_ms"] = updateMs;
    state.counters["draw_ms"] = drawMs;
    std::printf("battle frame over %.0f frames: update %.4f ms, draw %.3f ms, whole frame %.3f ms = %.1f %% of the 16 ms budget\n",
                frames, updateMs, drawMs, frameMs, frameMs / 16.0 * 100.0);
    // seconds per frame / 0.016 s: the share of the frame budget one battle frame takes
    state.counters["budget_share"] =
        benchmark::Counter(frames * 16e-3, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
