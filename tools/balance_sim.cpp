// Prints the balance table in Markdown: every floor's encounter groups and every guardian,
// reach boss and chaser, fought headless by the party of its chapter at the level the floors
// give, with plain attacks only, over seeded fights; before it, the pace of each chapter (the
// EXP it climbs and the fights that takes).
// Usage, from the build folder: tools/balance_sim [fights per row, default 40]
#include <cstdio>
#include <cstdlib>

#include "battle/balance_sim.h"

int main(int argc, char** argv) {
    int seeds = argc > 1 ? std::atoi(argv[1]) : 40;
    if (seeds < 1 || seeds > 10000) {
        std::fprintf(stderr, "usage: balance_sim [fights per row, 1..10000]\n");
        return 2;
    }
    std::fputs(BalancePaceMarkdown().c_str(), stdout);
    std::fputs("\n", stdout);
    std::fputs(BalanceTableMarkdown(seeds).c_str(), stdout);
    return 0;
}
