// Figures for the packed images: the unpacker's speed against memcpy of the same bytes, the
// time to load every sheet at start-up, and the picture generator's run time (read from
// its own report in the build log, so run the generator to see it).
#include <benchmark/benchmark.h>

#include <chrono>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "frame/draw.h"
#include "frame/enc.h"
#include "frame/images.h"
#include "platform/kit.h"

namespace {

std::vector<unsigned char> ReadFile(const char* path) {
    std::vector<unsigned char> bytes;
    std::FILE* f = std::fopen(path, "rb");
    if (!f) return bytes;
    unsigned char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof(buf), f)) > 0) bytes.insert(bytes.end(), buf, buf + n);
    std::fclose(f);
    return bytes;
}

const char* const kSheet = "material/picture/enc/zengamenhaikeiExYKT.enc";

void BM_Unpack(benchmark::State& state) {
    std::vector<unsigned char> packed = ReadFile(kSheet);
    if (packed.empty()) {
        state.SkipWithError("run from the build directory after the material is generated");
        return;
    }
    int size = DecompressEnc(packed.data(), static_cast<int>(packed.size()), nullptr);
    std::vector<unsigned char> out(static_cast<size_t>(size));
    for (auto _ : state) {
        benchmark::DoNotOptimize(DecompressEnc(packed.data(), static_cast<int>(packed.size()), out.data()));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * size);
    // The same bytes through memcpy, timed here so the ratio comes out in one line.
    std::vector<unsigned char> in(out.size(), 1), copy(out.size());
    auto t0 = std::chrono::steady_clock::now();
    const int reps = 50;
    for (int r = 0; r < reps; ++r) {
        std::memcpy(copy.data(), in.data(), in.size());
        benchmark::ClobberMemory();
    }
    double memcpySeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / reps;
    auto t1 = std::chrono::steady_clock::now();
    for (int r = 0; r < reps; ++r) {
        benchmark::DoNotOptimize(DecompressEnc(packed.data(), static_cast<int>(packed.size()), out.data()));
        benchmark::ClobberMemory();
    }
    double unpackSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t1).count() / reps;
    state.counters["speed_vs_memcpy"] = memcpySeconds / unpackSeconds;
}
BENCHMARK(BM_Unpack)->Unit(benchmark::kMillisecond);

void BM_MemcpySameBytes(benchmark::State& state) {
    std::vector<unsigned char> packed = ReadFile(kSheet);
    if (packed.empty()) {
        state.SkipWithError("no material");
        return;
    }
    int size = DecompressEnc(packed.data(), static_cast<int>(packed.size()), nullptr);
    std::vector<unsigned char> in(static_cast<size_t>(size), 1), out(static_cast<size_t>(size));
    for (auto _ : state) {
        std::memcpy(out.data(), in.data(), in.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * size);
}
BENCHMARK(BM_MemcpySameBytes)->Unit(benchmark::kMillisecond);

void BM_LoadAllSheets(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    KitSetScreenMode(640, 480, 32, 60);
    if (KitInit() != 0 || KitSetDrawTarget(-2) != 0) {
        state.SkipWithError("no display");
        return;
    }
    for (auto _ : state) {
        LoadAllImages();
        state.PauseTiming();
        if (g_nBackgroundSheet < 0) state.SkipWithError("sheets missing");
        KitDeleteAllImages(0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadAllSheets)->Unit(benchmark::kMillisecond)->Iterations(3);

// A busy menu frame: 300 sprite draws, each making and dropping a view of the sheet, then
// the frame is presented (the renderer batches draws until then).
void BM_SpriteDraws(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    KitSetScreenMode(640, 480, 32, 60);
    if (KitInit() != 0 || KitSetDrawTarget(-2) != 0) {
        state.SkipWithError("no display");
        return;
    }
    KitDeleteAllImages(0);
    LoadAllImages();
    KitTraceEnable(0);
    for (auto _ : state) {
        for (int i = 0; i < 300; ++i) {
            GetSpriteDrawer()->DrawRect((i * 7) % 300, (i * 13) % 220, g_nWindowSheet, {96, 480, 187, 494});
        }
        KitFlipScreen();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 300);
}
BENCHMARK(BM_SpriteDraws)->Unit(benchmark::kMicrosecond);

// The whole picture generator, writing into a scratch folder.
void BM_PictureGenerator(benchmark::State& state) {
    std::FILE* f = std::fopen("tools/pictures", "rb");
    if (!f) {
        state.SkipWithError("run from the build directory");
        return;
    }
    std::fclose(f);
    for (auto _ : state) {
        int rc = std::system("SDL_VIDEODRIVER=dummy ./tools/pictures bench-material bench-contact > /dev/null");
        if (rc != 0) state.SkipWithError("generator failed");
    }
    std::system("rm -rf bench-material bench-contact");
}
BENCHMARK(BM_PictureGenerator)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
