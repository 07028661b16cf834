// Start-up figures and a listening run: starts the game with every sound and tune loaded,
// prints the start-up time and the resident memory after loading, then plays an effect, an
// "MP3" track and a MIDI track for a few seconds each (run it with SDL_AUDIODRIVER=disk to
// capture what was played).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

#include "frame/sound.h"
#include "frame/startup.h"
#include "bench/process_status.h"
#include "platform/kit.h"
#include "tests/harness/scratch_dir.h"

namespace {

void Listen(int milliseconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < end) {
        KitProcessMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
}

}  // namespace

int main(int argc, char** argv) {
    int seconds = argc > 1 ? std::atoi(argv[1]) : 3;
    // The game writes its records where it runs: a folder of its own, not the player's.
    harness::ScratchWorkingDir scratch("bench-sound");
    if (!scratch.ok()) return 1;
    auto start = std::chrono::steady_clock::now();
    if (StartUp() != 0) return 1;
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("start-up with all sounds loaded: %.0f ms\n", ms);
    std::printf("resident memory after loading: %ld MB\n", bench::ResidentKilobytes() / 1024);
    if (seconds > 0) {
        for (int id : {kSeDecide, kSeLevelUp, kSeMagicIce, kSeExplosion1}) {
            PlaySe(id);
            Listen(400);
        }
        PlayMp3(kMp3OptionsSample);
        Listen(seconds * 1000);
        StopMusic();
        auto before = std::chrono::steady_clock::now();
        PlayMidi(kMidiFloorSelect);
        std::printf("starting a MIDI track: %.1f ms\n",
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count());
        Listen(seconds * 1000);
        StopMusic();
        before = std::chrono::steady_clock::now();
        PlayMidi(kMidiBattle3);
        std::printf("starting the next MIDI track: %.1f ms\n",
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count());
        Listen(1000);
        StopMusic();
        std::printf("resident memory after playing: %ld MB\n", bench::ResidentKilobytes() / 1024);
    }
    ShutDown();
    return 0;
}
