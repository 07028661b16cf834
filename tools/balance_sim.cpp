// Prints the balance table in Markdown: every floor's encounter groups and every guardian,
// reach boss and chaser, fought headless by the party of its chapter at the level the floors
// give, with plain attacks only, over seeded fights; before it, the pace of each chapter (the
// EXP it climbs and the fights that takes).
// Usage, from the build folder: tools/balance_sim [fights per row, default 40] [--bosses|--road]
// With --bosses only the guardians, reach bosses, chasers and strangers are fought (no pace);
// with --road only the guardians, with the party the road brings.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "battle/balance_sim.h"

int main(int argc, char** argv) {
    int seeds = 40;
    bool bosses = false, road = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--bosses") == 0) {
            bosses = true;
        } else if (std::strcmp(argv[i], "--road") == 0) {
            bosses = road = true;
        } else {
            seeds = std::atoi(argv[i]);
        }
    }
    if (seeds < 1 || seeds > 10000) {
        std::fprintf(stderr, "usage: balance_sim [fights per row, 1..10000] [--bosses]\n");
        return 2;
    }
    if (!bosses) {
        std::fputs(BalancePaceMarkdown().c_str(), stdout);
        std::fputs("\n", stdout);
    }
    std::fputs(BalanceTableMarkdown(seeds, bosses, road).c_str(), stdout);
    return 0;
}
