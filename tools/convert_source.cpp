// Writes a save folder of the previous edition for trying the save conversion: two saves of
// the previous tale and one of another edition, which the conversion refuses.
// Usage: convert_source <folder>   (the game reads material/Convert below its working directory)
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "data/inventory.h"
#include "data/unit.h"
#include "tools/previous_edition.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: convert_source <folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    mkdir(folder.c_str(), 0755);
    using previous_edition::Save;
    Save harbour;
    harbour.place = "ヨルカの港町　灯台通り";
    harbour.members = {{11, 24, true}, {1, 22, true}, {5, 21, true}, {31, 23, true}};
    harbour.items = {{1, 12}, {2, 5}, {4, 8}, {6, 3}, {122, 1}, {141, 1}, {160, 1}};
    harbour.gold = 18420;
    harbour.skillPoints = 960;
    harbour.hours = 14;
    harbour.minutes = 37;

    Save castle;
    castle.place = "ザルメリア古城　玉座の間";
    castle.members = {{11, 38, true}, {1, 36, true}, {kHeroUnitId, 12, false}, {31, 37, true}, {5, 35, true}};
    castle.items = {{3, 4}, {2, 20}, {5, 9}, {13, 2}, {102, 1}, {123, 1}, {161, 1}};
    castle.gold = 52300;
    castle.skillPoints = 4410;
    castle.hours = 31;
    castle.minutes = 5;

    Save foreign;
    foreign.place = "見知らぬ国の記録";
    foreign.members = {{5, 9, true}};
    foreign.tag = "JRB";
    foreign.hours = 2;
    foreign.minutes = 48;

    if (!previous_edition::WriteFolder(folder, {harbour, castle, foreign})) {
        std::fprintf(stderr, "convert_source: could not write into %s\n", folder.c_str());
        return 1;
    }
    std::printf("convert_source: previous edition's saves written into %s\n", folder.c_str());
    return 0;
}
