// The first track of a session and the memory every track leaves behind. The game starts as a
// player starts it (window, staged loading, an audio device, the MIDI tracks synthesized) and
// the real frame loop runs to the title; then:
//
//   1. The first track: a new game is chosen at the first frame the title takes keys (two
//      presses, as fast as the menu allows), and the frames run on until the synthesizer is
//      heard. Printed: from the track's play call to its first sound, and the title's time up
//      to that play. With --at-once the track is played at the title's first frame instead,
//      the earliest any track can be asked for.
//   2. Every track twice: each compressed track and each MIDI track that the start-up loaded,
//      in turn, played looping for a moment with the frame loop running, and stopped; the whole
//      list twice. A compressed track plays for one frame (--moment MS: longer), so that its
//      decoding is still under way when the next track is asked for, as when a player hurries
//      through the screens; a MIDI track for a quarter of a second. Printed: the resident memory
//      after start-up and after each round, the decoded tracks the kit keeps, and the worst frame
//      of the main thread while the tracks played.
//
// Effects and compressed tracks play at volume 0 while the first track is timed, so what the
// mix's peak meter hears is the synthesizer alone.
//
//   bench_tracks [--at-once] [--skip-tracks] [--moment MS]   (run it from the build directory)
//
// As the figures are quoted: DISPLAY=:0 SDL_AUDIODRIVER=dummy taskset -c 0,1 ./bench/bench_tracks
// (SDL_VIDEODRIVER=dummy runs it without a display).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "frame/frame_step.h"
#include "frame/input.h"
#include "frame/sound.h"
#include "frame/sound_ids.h"
#include "frame/startup.h"
#include "menu/title_menu.h"
#include "bench/process_status.h"
#include "platform/kit.h"
#include "tests/harness/scratch_dir.h"

namespace {

using Clock = std::chrono::steady_clock;
int s_mp3Ms = 16;          // how long each compressed track plays (--moment)
const int kMidiMs = 250;   // and each MIDI track

double Ms(Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double, std::milli>(to - from).count(); }

bool TitleTakesKeys() {
    return g_nScreenActive[kScreenTitleMenu] == 1 && g_nTitleMenuState == 1 && g_nFadeInRequest == 0;
}

// A MIDI track started since the trace was last cleared, synthesized.
bool MusicStarted() {
    for (const KitTraceEntry& e : KitTraceEntries())
        if (e.kind == kTraceMusic && e.w == 1) return true;
    return false;
}

// The synthesizer is heard: the mix, before its limiter, above -50 dB of full scale.
bool Heard() { return KitTestMixPeak(0) > 100; }

// Frames until `done` after a frame, at most `limit`; the time of the end of that frame.
template <typename Done>
bool FramesUntil(Done done, int limit, Clock::time_point* when, void (*keys)(int) = nullptr) {
    for (int frame = 0; frame < limit; ++frame) {
        if (keys) keys(frame);
        const bool more = RunOneFrame();
        if (done()) {
            *when = Clock::now();
            return true;
        }
        if (!more) return false;
        WaitFrame();
    }
    return false;
}

// Two presses of the decide key: the first opens the menu, the second chooses a new game.
void NewGameKeys(int frame) { KitTestSetKey(kKeyZ, frame < 2 || (frame >= 30 && frame < 32)); }

// The frames run while the tracks play: the worst one's work and how many overran a period.
double s_worstFrameMs = 0;
int s_lateFrames = 0;

// Plays each loaded track in turn for a moment, with the frame loop running.
void EveryTrack() {
    auto listen = [](int ms) {
        for (const auto end = Clock::now() + std::chrono::milliseconds(ms); Clock::now() < end;) {
            const Clock::time_point start = Clock::now();
            RunOneFrame();
            const double frameMs = Ms(start, Clock::now());
            s_worstFrameMs = std::max(s_worstFrameMs, frameMs);
            if (frameMs > 1000.0 / 60) ++s_lateFrames;
            WaitFrame();
        }
    };
    for (int id = 0; id < kMp3Count; ++id) {
        if (g_mp3Handles[id] <= 0) continue;
        StopAllMp3();
        PlayMp3(id);
        listen(s_mp3Ms);
    }
    StopAllMp3();
    for (int id = 0; id < kMidiCount; ++id) {
        if (g_midiHandles[id] <= 0) continue;
        KitStopMusic();
        PlayMidi(id);
        listen(kMidiMs);
    }
    KitStopMusic();
    listen(100);
}

}  // namespace

int main(int argc, char** argv) {
    bool atOnce = false, skipTracks = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--at-once") == 0) {
            atOnce = true;
        } else if (std::strcmp(argv[i], "--skip-tracks") == 0) {
            skipTracks = true;
        } else if (std::strcmp(argv[i], "--moment") == 0 && i + 1 < argc && std::atoi(argv[i + 1]) > 0) {
            s_mp3Ms = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: bench_tracks [--at-once] [--skip-tracks] [--moment MS]\n");
            return 2;
        }
    }
    // The game writes its records where it runs: a folder of its own, not the player's.
    harness::ScratchWorkingDir scratch("bench-tracks");
    if (!scratch.ok() || StartUp() != 0) {
        std::fprintf(stderr, "bench_tracks: the game did not start\n");
        return 1;
    }
    KitTraceEnable(1);
    SetSeVolume(0);
    SetMp3Volume(0);

    // 1. The first track of the session.
    Clock::time_point titleShown, played, heard;
    bool ok = FramesUntil([] { return true; }, 1, &titleShown);
    if (atOnce) {
        KitTraceClear();
        PlayMidi(kMidiFloorSelect);
        played = Clock::now();
        KitTestResetMixPeaks();
    } else {
        ok = ok && FramesUntil(TitleTakesKeys, 600, &played);
        KitTraceClear();
        ok = ok && FramesUntil(MusicStarted, 1200, &played, NewGameKeys);
        KitTestResetMixPeaks();  // (the frame that played the track mixed nothing of it yet)
    }
    ok = ok && FramesUntil(Heard, 600, &heard);
    if (!ok) {
        std::fprintf(stderr, "bench_tracks: the first track was not heard\n");
        return 1;
    }
    KitTestSetKey(kKeyZ, 0);
    std::printf("first track (%s): heard %.0f ms after its play call, which came %.0f ms after the title's first frame\n",
                atOnce ? "played at the title's first frame" : "a new game chosen at once", Ms(played, heard),
                Ms(titleShown, played));
    KitTraceEnable(0);

    // 2. Every track twice.
    if (!skipTracks) {
        ApplyVolumes();
        std::printf("resident memory before the tracks: %.1f MiB\n", bench::ResidentKilobytes() / 1024.0);
        for (int round = 1; round <= 2; ++round) {
            const Clock::time_point start = Clock::now();
            EveryTrack();
            std::printf("resident memory after every track played %s: %.1f MiB (%.1f s); decoded tracks kept: %.1f MiB\n",
                        round == 1 ? "once" : "twice", bench::ResidentKilobytes() / 1024.0, Ms(start, Clock::now()) / 1000,
                        KitTestDecodedTrackBytes() / 1048576.0);
        }
        std::printf("frames while the tracks played: the worst %.1f ms, %d over a 60 Hz period\n", s_worstFrameMs, s_lateFrames);
    }
    std::fflush(stdout);
    ShutDown();
    return 0;
}
