// Prints the balance table in Markdown: every floor's encounter groups and every guardian,
// reach boss and chaser, fought headless by the party of its chapter at the level the floors
// give, with plain attacks only, over seeded fights.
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
    std::fputs(BalanceTableMarkdown(seeds).c_str(), stdout);
    return 0;
}
