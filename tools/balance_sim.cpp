// Prints the balance table in Markdown: every floor's encounter groups and every guardian,
// reach boss and chaser, fought headless by the party of its chapter at the level the floors
// give, with plain attacks only, over seeded fights; before it, the pace of each chapter (the
// EXP it climbs and the fights that takes).
// Usage, from the build folder:
//     tools/balance_sim [fights per row, default 40] [--bosses|--road|--named|--party unit:level:armour,... MAP]
// With --bosses only the guardians, reach bosses, chasers and strangers are fought (no pace);
// with --road only the guardians, with the party the road brings; with --named every fight whose
// level the game names, by the party at that level (the road's party moved to that mean for the
// story's guardians, every member at it for the reaches of 虹の迷宮) and at the levels around it; with
// --party 32:37:3,35:40:3,... MAP the guardian of a fixed map against that party (unit:level:armour).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "battle/balance_sim.h"

// "32:37:3,35:40:3" -> the members, each unit:level:armour; false (nothing kept) when the text
// is not such a list to its end.
bool ParseParty(const char* text, std::vector<RoadMember>* party) {
    party->clear();
    const char* p = text;
    for (;;) {
        int unit = 0, level = 0, armour = 0, used = 0;
        if (std::sscanf(p, "%d:%d:%d%n", &unit, &level, &armour, &used) != 3) break;
        party->push_back({unit, level, armour});
        p += used;
        if (*p == '\0') return true;
        if (*p++ != ',') break;
    }
    party->clear();
    return false;
}

int main(int argc, char** argv) {
    int seeds = 40;
    bool bosses = false, road = false, named = false;
    int map = -1;
    std::vector<RoadMember> party;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--party") == 0 && i + 2 < argc) {
            if (!ParseParty(argv[i + 1], &party)) {
                std::fprintf(stderr, "balance_sim: --party wants unit:level:armour,... (not \"%s\")\n", argv[i + 1]);
                return 2;
            }
            map = std::atoi(argv[i + 2]);
            i += 2;
        } else if (std::strcmp(argv[i], "--bosses") == 0) {
            bosses = true;
        } else if (std::strcmp(argv[i], "--named") == 0) {
            named = true;
        } else if (std::strcmp(argv[i], "--road") == 0) {
            bosses = road = true;
        } else {
            seeds = std::atoi(argv[i]);
        }
    }
    if (seeds < 1 || seeds > 10000) {
        std::fprintf(stderr, "usage: balance_sim [fights per row, 1..10000] [--bosses|--road|--named|--party unit:level:armour,... MAP]\n");
        return 2;
    }
    if (!party.empty()) {
        // One guardian (of a fixed map) against a party of one's own.
        for (const BalanceCase& c : BalanceCases()) {
            if (c.kind != BalanceCase::kGuardian || !c.guardian || c.map != map) continue;
            const BalanceOutcome o = RunBalanceCaseWithParty(c, party, seeds);
            std::printf("%d%% won, %.1f turns, %.0f%% HP left\n", o.WinPercent(), o.turns, o.hpLeft);
        }
        return 0;
    }
    if (named) {
        std::fputs(BalanceNamedLevelsMarkdown(seeds).c_str(), stdout);
        return 0;
    }
    if (!bosses) {
        std::fputs(BalancePaceMarkdown().c_str(), stdout);
        std::fputs("\n", stdout);
    }
    std::fputs(BalanceTableMarkdown(seeds, bosses, road).c_str(), stdout);
    return 0;
}
