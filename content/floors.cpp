#include "content/floors.h"

#include <cstring>

#include "frame/sheet_regions.h"
#include "frame/sound_ids.h"

namespace {

FloorRecord Blank(int nId) {
    FloorRecord f;
    std::memset(&f, 0, sizeof(f));
    f.nId = nId;
    f.nBattleMidi = f.nBattleMp3 = f.nFieldMidi = f.nFieldMp3 = -1;
    f.nChestItem = f.nClearReward = f.nGoldBoxItem = f.nFirstClearReward = -1;
    f.nFloorBoss = f.nFloorBossDrop = f.nChaser = f.nChaserDrop = f.nStranger = -1;
    f.nFierceTotal = -1;
    f.nShopDoor = -1;
    for (auto& g : f.groups) {
        for (int& u : g.nUnits) u = -1;
        g.nReserved = 0;
        g.nMinLevel = 999;  // an unused group never wins
    }
    return f;
}

// The battle field of the upper labyrinth (B1..B3): rough-hewn rock lit by lamps.
const int kBattleBandUpperLabyrinth = kRegionBattleUpperHalls.rect.top;

// A fixed map of the labyrinth.
FloorRecord Map(int nId, int nWidth, int nHeight, int nFieldMidi, int nBattleMidi) {
    FloorRecord f = Blank(nId);
    f.nWidth = nWidth;
    f.nHeight = nHeight;
    f.nFieldMidi = nFieldMidi;
    f.nBattleMidi = nBattleMidi;
    f.nBackgroundMode = 2;       // the dark rock band, fixed behind the map
    f.nBackgroundY = kRegionLabyrinthRock.rect.top;
    return f;
}

// Sets encounter group k: the monsters met from roster slot 0's level nMinLevel on.
template <size_t N>
void Group(FloorRecord& f, int k, int nMinLevel, const int (&units)[N]) {
    static_assert(N <= 38, "an encounter group holds 38 units");
    for (size_t i = 0; i < N; ++i) f.groups[k].nUnits[i] = units[i];
    f.groups[k].nMinLevel = nMinLevel;
}

struct FixedFloors {
    FloorRecord records[kMapSlots];
    FixedFloors() {
        for (int i = 0; i < kMapSlots; ++i) records[i] = Blank(i);
        // 1: the labyrinth's mouth below the town. No monsters come up this far.
        records[1] = Map(1, 40, 25, kMidiLabyrinthMouth, -1);
        // 2: B1. Slimes, rats and bats.
        records[2] = Map(2, 46, 26, kMidiFloorB1, kMidiBattle1);
        records[2].nBattleBackgroundY = kBattleBandUpperLabyrinth;
        Group(records[2], 0, 1, {100, 100, 103, 103, 106, 100, 103});
        Group(records[2], 1, 4, {101, 104, 106, 101, 104});
        // 3: B2. Wolves join; the odd lost bandit.
        records[3] = Map(3, 50, 26, kMidiFloorB2, kMidiBattle2);
        records[3].nBattleBackgroundY = kBattleBandUpperLabyrinth;
        Group(records[3], 0, 1, {101, 104, 106, 108, 101});
        Group(records[3], 1, 5, {102, 105, 107, 108, 110});
        // 4: B3. The old sentries still walk here.
        records[4] = Map(4, 52, 25, kMidiFloorB3, kMidiBattle3);
        records[4].nBattleBackgroundY = kBattleBandUpperLabyrinth;
        Group(records[4], 0, 1, {104, 107, 108, 110, 111});
        Group(records[4], 1, 6, {105, 107, 109, 111, 102});
    }
};

const FixedFloors& Fixed() {
    static const FixedFloors floors;
    return floors;
}

}  // namespace

const FloorRecord (&FixedFloorRecords())[kMapSlots] { return Fixed().records; }

FloorRecord BlankFloorRecord(int nId) { return Blank(nId); }

const MapStartCell g_mapStartCells[] = {
    {1, 23, 21},  // entering from the town: the foot of the great hall
    {2, 3, 4},
    {3, 5, 3},
    {4, 6, 3},
};
const int g_nMapStartCellCount = sizeof(g_mapStartCells) / sizeof(g_mapStartCells[0]);
