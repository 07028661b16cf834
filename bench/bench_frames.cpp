// Frame costs as multiples of an empty frame (clear and present) under the same renderer, in
// one run. For each scene (bench/frames/*.cpp) the rounds alternate a block of empty frames
// and a block of the scene's frames, and the ratio is taken round by round, so a machine whose
// speed drifts moves both sides together; the median round is printed.
//
// Headless with SDL's software renderer unless SDL_VIDEODRIVER / SDL_RENDER_DRIVER say
// otherwise (an X display with the opengl renderer, say). Run it from the build directory.
//
//   bench_frames [--rounds R] [--frames N] [--only NAME]
//   bench_frames --list        (the scenes' names)
//
// With HORTENSIO_SHOTS naming a folder, each scene's last frame is saved there.
//
// Instruction counts, which a busy machine does not move: bench/frames_instructions.sh runs each
// scene under callgrind and prints the same multiples counted in instructions.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/frame_scenes.h"
#include "data/new_game.h"
#include "data/stats.h"
#include "data/unit.h"
#include "frame/draw.h"
#include "frame/frame_step.h"
#include "frame/images.h"
#include "frame/input.h"
#include "platform/kit.h"
#include "tests/harness/scratch_dir.h"

namespace {

std::vector<FrameScene>& Scenes() {
    static std::vector<FrameScene> scenes;
    return scenes;
}

using Clock = std::chrono::steady_clock;

void EmptyFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        KitClearScreen(nullptr);
        KitFlipScreen();
    }
}

void SceneFrames(const FrameScene& scene, int frames, int& counter) {
    for (int i = 0; i < frames; ++i) {
        if (scene.step) scene.step(counter++);
        KitClearScreen(nullptr);
        RunGameFrame();
        KitFlipScreen();
    }
}

// The measured blocks, each a function of its own that the warm-up never calls, so that a
// profiler counting inside them counts the measured frames only.
__attribute__((noinline)) void RunEmptyFrames(int frames) { EmptyFrames(frames); }
__attribute__((noinline)) void RunSceneFrames(const FrameScene& scene, int frames, int& counter) {
    SceneFrames(scene, frames, counter);
}

template <typename F>
double MillisecondsPerFrame(int frames, F&& run) {
    Clock::time_point start = Clock::now();
    run();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / frames;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Figures {
    double empty = 0, scene = 0, ratio = 0;
};

}  // namespace

int AddFrameScene(const FrameScene& scene) {
    Scenes().push_back(scene);
    return static_cast<int>(Scenes().size());
}

void BenchNewGame() {
    ResetScreenState();
    KitSetBlendMode(0, 0);
    KitTestReleaseAllKeys();
    ResetInputState();
    InitNewGame();
    std::srand(1234);
}

void BenchParty() {
    const int party[kPartySize] = {32, 35, 11, 1};
    for (int s = 0; s < kPartySize; ++s) {
        CopyUnitDefinition(&g_roster[s], party[s]);
        g_roster[s].nPresent = 1;
        ApplyWeaponBonus(&g_roster[s]);
        ApplyExpCurve(&g_roster[s]);
    }
}

int main(int argc, char** argv) {
    int rounds = 15, frames = 40;
    const char* only = nullptr;
    if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
        for (const FrameScene& scene : Scenes()) std::printf("%s\n", scene.name);
        return 0;
    }
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--rounds") == 0) rounds = std::max(1, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--frames") == 0) frames = std::max(1, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--only") == 0) only = argv[i + 1];
    }
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    // The scenes start new games, which stamp the records: in a folder of its own, not the player's.
    harness::ScratchWorkingDir scratch("bench-frames");
    if (!scratch.ok()) return 1;
    KitSetScreenMode(640, 480, 32, 60);
    if (KitInit() != 0 || KitSetDrawTarget(-2) != 0) {
        std::fprintf(stderr, "bench_frames: no display\n");
        return 1;
    }
    KitDeleteAllImages(0);
    LoadAllImages();
    CreateFonts();
    KitTraceEnable(0);
    if (g_nBackgroundSheet < 0) {
        std::fprintf(stderr, "bench_frames: no material (run it from the build directory)\n");
        return 1;
    }
    std::printf("renderer: SDL_VIDEODRIVER=%s SDL_RENDER_DRIVER=%s; %d rounds of %d frames\n",
                std::getenv("SDL_VIDEODRIVER"), std::getenv("SDL_RENDER_DRIVER"), rounds, frames);

    std::vector<FrameScene> scenes = Scenes();
    std::sort(scenes.begin(), scenes.end(),
              [](const FrameScene& a, const FrameScene& b) { return std::strcmp(a.name, b.name) < 0; });
    std::vector<std::pair<std::string, Figures>> results;
    for (const FrameScene& scene : scenes) {
        if (only && std::strcmp(only, scene.name) != 0) continue;
        scene.enter();
        int counter = 0;
        SceneFrames(scene, frames, counter);  // warm caches and textures
        EmptyFrames(frames);
        std::vector<double> empty, drawn, ratio;
        for (int r = 0; r < rounds; ++r) {
            double e = MillisecondsPerFrame(frames, [&] { RunEmptyFrames(frames); });
            double s = MillisecondsPerFrame(frames, [&] { RunSceneFrames(scene, frames, counter); });
            empty.push_back(e);
            drawn.push_back(s);
            ratio.push_back(s / e);
        }
        KitTestReleaseAllKeys();
        if (const char* dir = std::getenv("HORTENSIO_SHOTS")) {
            std::string path = std::string(dir) + "/bench_" + scene.name + ".png";
            KitSavePng(path.c_str());
        }
        Figures f{Median(empty), Median(drawn), Median(ratio)};
        results.push_back({scene.name, f});
        std::printf("%-14s %.3f ms a frame = %.2f x an empty frame (%.3f ms)", scene.name, f.scene,
                    f.ratio, f.empty);
        if (scene.target > 0) std::printf(", target %.1f x", scene.target);
        std::printf("; %.1f %% of the 16 ms budget: %s\n", f.scene / 16.0 * 100.0, scene.what);
    }
    for (const FrameScene& scene : scenes) {
        if (!scene.baseline) continue;
        const Figures* a = nullptr;
        const Figures* b = nullptr;
        for (const auto& r : results) {
            if (r.first == scene.name) a = &r.second;
            if (r.first == scene.baseline) b = &r.second;
        }
        if (a && b) {
            std::printf("%s / %s = %.2f (each against the empty frames of its own rounds)\n", scene.name,
                        scene.baseline, a->ratio / b->ratio);
        }
    }
    KitShutdown();
    return 0;
}
