// The main thread's frames where the music changes, and at the first battle of a session: the
// game starts as it does for a player (window, staged loading, an audio device with the MIDI
// tracks synthesized), then the real frame loop (pump, clear, game frame, present, wait) runs
// through one visit of each kind, driven by keys where a player presses them:
//
//   field         the first floor entered, its field music starting
//   first_battle  a random encounter there: the flash, the fade, the battle's first frames with
//                 its music (the first battle of the session: nothing of a battle drawn before)
//   battle_end    the party wins: the victory tune, the result screen, the field music again
//   later_battle  a second encounter on the same floor
//   shop          the weapon shop chosen in the town, its music starting
//   chapter       the first chapter's opening scene (its own music) from the hub
//   help          the help screen: its compressed track, played for the first time, decoded
//
// Each frame's work (from the top of the loop to the present, the wait left out) is timed; a
// frame over one 60 Hz period (16.7 ms) is late by as many periods as it overran. For each visit
// the worst frame, the frames late and the main thread's page faults in its frames (all of them,
// and the most in one frame) are printed: a fault's cost is the kernel's, which a busy machine
// moves and callgrind does not count.
//
//   bench_switches [--quiet]   (run it from the build directory)
//
// On two cores, as the figures are quoted: taskset -c 0,1 ./bench/bench_switches. Under callgrind
// each measured frame is counted apart, so bench/switches_instructions.sh can give each one's
// instructions on the main thread.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "battle/battle_state.h"
#include "content/chapters.h"
#include "content/facilities.h"
#include "data/general_block.h"
#include "data/new_game.h"
#include "data/stats.h"
#include "data/unit.h"
#include "dungeon/dungeon.h"
#include "dungeon/encounters.h"
#include "dungeon/map_model.h"
#include "event/event_scene.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "frame/startup.h"
#include "menu/battle_result.h"
#include "menu/help_screen.h"
#include "menu/scenario_hub.h"
#include "menu/shop.h"
#include "menu/town_select.h"
#include "platform/kit.h"
#include "tests/harness/scratch_dir.h"
#include "tests/journey/first_floor_party.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(what)
#endif

namespace {

using Clock = std::chrono::steady_clock;
const double kPeriodMs = 1000.0 / 60.0;

struct Visit {
    std::string name;
    std::vector<double> ms;   // each measured frame's work
    std::vector<long> faults;  // and the main thread's page faults in it
};
std::vector<Visit> s_visits;

// The main thread's page faults so far (minor ones: memory touched for the first time).
long ThreadFaults() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

// A frame of a visit, timed, and the page faults the main thread took in it (the kernel's work
// for them is in the time, and callgrind does not count it). Under callgrind its instructions are
// counted apart: the counts are zeroed before it and written out after it (one file a thread).
double MeasuredFrame(long* faults) {
    CALLGRIND_ZERO_STATS;
    const long faultsBefore = ThreadFaults();
    const Clock::time_point start = Clock::now();
    RunOneFrame();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    *faults = ThreadFaults() - faultsBefore;
    CALLGRIND_DUMP_STATS_AT("measured frame");
    return ms;
}

// Frames outside the visits, with the loop's wait.
void Frames(int count) {
    for (int i = 0; i < count; ++i) {
        RunOneFrame();
        WaitFrame();
    }
}

// Runs measured frames for the visit until `done` has held for `after` frames (at most `limit`
// frames); `keys` is called before each frame. False when `done` never held.
const unsigned kVisitSeed = 2037;

bool Measure(const char* name, const std::function<bool()>& done, int after, int limit,
             const std::function<void(int)>& keys = nullptr) {
    // Each visit plays out the same way from run to run and build to build: the synthesizer's
    // set-up, on a thread of its own, draws on the C library's random numbers too, at a moment
    // that depends on the threads' timing, and a fight that went otherwise would take other frames.
    std::srand(kVisitSeed);
    s_visits.push_back(Visit{name, {}, {}});
    Visit& v = s_visits.back();
    int since = -1;
    for (int frame = 0; frame < limit; ++frame) {
        if (keys) keys(frame);
        long faults = 0;
        v.ms.push_back(MeasuredFrame(&faults));
        v.faults.push_back(faults);
        WaitFrame();
        if (since < 0 && done()) since = 0;
        if (since >= 0 && ++since > after) return true;
    }
    std::fprintf(stderr, "bench_switches: %s did not come to its end in %d frames\n", name, limit);
    return false;
}

// Runs unmeasured frames until `done` (at most `limit`).
bool RunUntil(const std::function<bool()>& done, int limit) {
    for (int frame = 0; frame < limit && !done(); ++frame) Frames(1);
    return done();
}

// Holds a key on every other stretch of frames, as a player taps it.
void TapEvery(int frame, int code, int every) { KitTestSetKey(code, frame % every < 2); }

bool BattleUnderway() {
    return g_nScreenActive[kScreenBattle] == 1 && g_nBattlePhase != kPhaseSetup && g_nFadeInRequest == 0;
}

// A new game's hero and partner, sure of hand, on the first floor.
bool Field() {
    ResetScreenState();
    KitTestReleaseAllKeys();
    ResetInputState();
    InitNewGame();
    std::srand(4242);
    journey::EnterTheFirstFloor(3, 2);
    return Measure("field", journey::Walking, 30, 600);
}

bool Battle(const char* name) {
    StartRandomBattle();
    return Measure(name, BattleUnderway, 60, 600);
}

// The party wins at once: the foes are left with one hit point and the party fights on its own.
bool BattleEnd() {
    for (int s = kPartySize; s < kCombatantCount; ++s) {
        if (g_combatants[s].nPresent != 1) continue;
        g_combatants[s].nHp = 1;
        g_battleStatus[s].p_enchant[kStatHit] = 0;
    }
    for (int s = 0; s < kPartySize; ++s) g_battleStatus[s].p_enchant[kStatHit] = 500;
    g_nAutoBattle = 1;
    const bool ended = Measure("battle_end", journey::Walking, 30, 6000, [](int frame) {
        KitTestSetKey(kKeySpace, 1);
        TapEvery(frame, kKeyZ, 8);
    });
    KitTestReleaseAllKeys();
    return ended;
}

// Back in the town: the weapon shop chosen from its list.
bool Shop() {
    ResetScreenState();
    KitTestReleaseAllKeys();
    g_nTownState = 0;
    g_nScreenActive[kScreenTownSelect] = 1;
    if (!RunUntil([] { return g_nTownState == 1 && g_nFadeInRequest == 0; }, 300)) return false;
    Frames(30);
    int entry = -1;
    for (int i = 0; i < g_nTownCount && entry < 0; ++i)
        if (g_townList[i].nDestScreen == kScreenShop) entry = i;
    if (entry < 0) return false;
    g_nTownCursor = entry;
    return Measure(
        "shop", [] { return g_nScreenActive[kScreenShop] == 1 && g_nFadeInRequest == 0; }, 60, 600,
        [](int frame) { KitTestSetKey(kKeyZ, frame < 2); });
}

// The hub's first chapter, told from its start.
bool Chapter() {
    ResetScreenState();
    KitTestReleaseAllKeys();
    g_nSceneBank = kHubSceneBankStory;
    g_nSceneIndex = HubSceneIndex(kFacilityChapter1);
    g_nSceneState = 0;
    ActivateScreen(kScreenEventScene);
    return Measure("chapter", [] { return g_nSceneState == 1 && g_nFadeInRequest == 0; }, 90, 600);
}

// The help screen: the first play of a compressed track, which has to be decoded.
bool Help() {
    ResetScreenState();
    KitTestReleaseAllKeys();
    ResetHelpState();
    ActivateScreen(kScreenHelp);
    return Measure("help", [] { return g_nHelpState != kHelpEnter && g_nFadeInRequest == 0; }, 60, 600);
}

}  // namespace

int main(int argc, char** argv) {
    const bool quiet = argc > 1 && std::strcmp(argv[1], "--quiet") == 0;
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The game writes its records where it runs: a folder of its own, not the player's.
    harness::ScratchWorkingDir scratch("bench-switches");
    if (!scratch.ok() || StartUp() != 0) {
        std::fprintf(stderr, "bench_switches: the game did not start\n");
        return 1;
    }
    KitTraceEnable(0);
    // A moment at the title, as a player takes one.
    Frames(60);
    bool ok = Field() && Battle("first_battle") && BattleEnd() && Battle("later_battle");
    ok = ok && Shop() && Chapter() && Help();
    if (!quiet) {
        std::printf("%-13s %6s %9s %7s %11s %7s %12s\n", "visit", "frames", "worst ms", "late", "median ms", "faults",
                    "most faults");
    }
    for (const Visit& v : s_visits) {
        int late = 0;
        for (double ms : v.ms) late += static_cast<int>(ms / kPeriodMs);
        std::vector<double> sorted = v.ms;
        std::sort(sorted.begin(), sorted.end());
        const double worst = sorted.empty() ? 0 : sorted.back();
        const double median = sorted.empty() ? 0 : sorted[sorted.size() / 2];
        long faults = 0, most = 0;
        for (long f : v.faults) {
            faults += f;
            most = std::max(most, f);
        }
        if (quiet) {
            std::printf("visit %s %zu %.2f %d %.3f %ld %ld\n", v.name.c_str(), v.ms.size(), worst, late, median, faults, most);
        } else {
            std::printf("%-13s %6zu %9.2f %7d %11.3f %7ld %12ld\n", v.name.c_str(), v.ms.size(), worst, late, median, faults,
                        most);
        }
    }
    std::fflush(stdout);
    ShutDown();
    return ok ? 0 : 1;
}
