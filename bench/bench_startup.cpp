// Start-up to an interactive title, and the peak resident memory once loaded: the program
// starts as the game does (window, the staged loading with every picture, sound and tune),
// runs the frame loop until the title menu takes a key, prints both figures and ends there,
// without the shut-down, so that a whole-process timing is the start-up itself.
//
// The figures worth quoting are taken as the game is played: under an X display with audio
// open (without a sound device, SDL_AUDIODRIVER=dummy opens one all the same, so the sounds
// load as they do with a device), on two cores:
//   DISPLAY=:14 SDL_AUDIODRIVER=dummy taskset -c 0,1 ./bench/bench_startup
// Run it from the build directory. Whole-process figures come from /usr/bin/time -v.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>

#include "frame/frame_step.h"
#include "frame/startup.h"
#include "menu/title_menu.h"
#include "bench/process_status.h"
#include "platform/kit.h"
#include "tests/harness/scratch_dir.h"

namespace {

// Milliseconds since the process was started (the system counts its start in ticks of 10 ms),
// so the loading of the program's libraries counts too; -1 when unknown.
double MillisecondsSinceExec() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    size_t close = text.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    for (int i = 3; i <= 22 && fields >> field; ++i) {
        if (i < 22) continue;
        timespec now;
        clock_gettime(CLOCK_BOOTTIME, &now);
        double ticks = std::atof(field.c_str());
        return (now.tv_sec + now.tv_nsec / 1e9 - ticks / sysconf(_SC_CLK_TCK)) * 1000.0;
    }
    return -1;
}

bool TitleTakesKeys() {
    return g_nScreenActive[kScreenTitleMenu] == 1 && g_nTitleMenuState == 1 && g_nFadeInRequest == 0;
}

}  // namespace

int main() {
    // The game writes its records where it runs: a folder of its own, not the player's.
    std::optional<harness::ScratchWorkingDir> scratch;
    scratch.emplace("bench-startup");
    if (!scratch->ok()) return 1;
    using Clock = std::chrono::steady_clock;
    Clock::time_point start = Clock::now();
    const double beforeMain = MillisecondsSinceExec();
    if (StartUp() != 0) return 1;
    double loaded = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    // The frame loop as the game runs it, until the title menu would act on a key.
    int frames = 0;
    while (!TitleTakesKeys() && frames < 600) {
        if (!RunOneFrame()) break;
        WaitFrame();
        ++frames;
    }
    double interactive = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    double sinceExec = MillisecondsSinceExec();
    long peak = bench::StatusKilobytes("VmHWM");
    std::printf("program start to main: %.0f ms; loading done: %.0f ms after\n", beforeMain, loaded);
    std::printf("start-up to an interactive title: %.0f ms from main, %.0f ms from the program's start "
                "(%d frames after loading), target 1000 ms\n",
                interactive, sinceExec, frames);
    std::printf("peak resident memory after loading: %.1f MB, target 200 MB\n", peak / 1024.0);
    std::fflush(stdout);
    const int status = TitleTakesKeys() ? 0 : 1;
    scratch.reset();  // the scratch folder goes; nothing else is torn down
    std::_Exit(status);
}
