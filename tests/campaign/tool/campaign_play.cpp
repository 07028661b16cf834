// The whole campaign played with the keys, from a new game, printed as a table of its stretches.
// Usage, from the build folder:
//     tests/campaign_play [A|B|true] [seed] [road] [-v]
// A: to ending A (the sealed king), B: on by the king's road to ending B, true: on through the
// fifty floors of 虹の迷宮 and their strangers to the true ending. With road, the player keeps to
// the shortest road and speaks only to the people beside it. It plays in a scratch folder of
// its own (the player's saves, records and settings are left alone) and exits 1 when it stops
// short of its goal.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/campaign/campaign_player.h"
#include "tests/harness/harness.h"
#include "tests/harness/scratch_dir.h"

int main(int argc, char** argv) {
    campaign::Goal goal = campaign::Goal::kTrueEnding;
    unsigned seed = 2037;
    bool verbose = false;
    campaign::Style style = campaign::Style::kPlain;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "A") {
            goal = campaign::Goal::kEndingA;
        } else if (a == "B") {
            goal = campaign::Goal::kEndingB;
        } else if (a == "true") {
            goal = campaign::Goal::kTrueEnding;
        } else if (a == "road") {
            style = campaign::Style::kRoad;
        } else if (a == "-v") {
            verbose = true;
        } else if (!a.empty() && a.find_first_not_of("0123456789") == std::string::npos) {
            seed = static_cast<unsigned>(std::strtoul(a.c_str(), nullptr, 10));
        } else {
            std::fprintf(stderr, "usage: campaign_play [A|B|true] [seed] [road] [-v]\n");
            return 2;
        }
    }
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    harness::ScratchWorkingDir scratch("campaign-play");
    if (!scratch.ok() || !harness::StartGame(seed)) {
        std::fprintf(stderr, "campaign_play: the game did not start\n");
        return 1;
    }
    campaign::Report report = campaign::Play(goal, seed, verbose, style);
    // Each guardian fought again by the balance table's simulator with the party the play
    // brought to it.
    campaign::AddSimulatorOdds(report, 40);
    std::fputs(campaign::FormatReport(report).c_str(), stdout);
    return report.stoppedAt.empty() ? 0 : 1;
}
