#include "content/floors.h"

#include <cstring>
#include <initializer_list>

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
        // 4: B3, where the mist and the forest begin. The old sentries still walk here.
        records[4] = Map(4, 52, 25, kMidiFloorB3, kMidiBattle3);
        records[4].nBattleBackgroundY = kBattleBandUpperLabyrinth;
        Group(records[4], 0, 1, {109, 122, 111, 107, 122, 109});
        Group(records[4], 1, 10, {122, 119, 109, 113, 111});
        // 5: B4, the old tree's garden in the mist.
        records[5] = Map(5, 48, 26, kMidiFloorB3, kMidiBattle3);
        records[5].nBattleBackgroundY = kRegionBattleFaeForest.rect.top;
        // 6: B5, the dwarves' hall and their lift.
        records[6] = Map(6, 44, 23, kMidiFloorB2, kMidiBattle2);
        records[6].nBattleBackgroundY = kRegionBattleOldWorks.rect.top;
        // 7: B10, the old workshop.
        records[7] = Map(7, 50, 22, kMidiFloorB1, kMidiBattle1);
        records[7].nBattleBackgroundY = kRegionBattleOldWorks.rect.top;
        // 32: B21, the sealed crypt; 33: B24, the crypt's long way.
        records[32] = Map(32, 56, 31, kMidiFloorB2, kMidiBattle3);
        records[32].nBattleBackgroundY = kRegionBattleSealed.rect.top;
        records[33] = Map(33, 58, 32, kMidiLetter, kMidiBattle3);
        records[33].nBattleBackgroundY = kRegionBattleSealed.rect.top;
        // 34: B27, the sister's camp; 35: B31, the mouth of the deep.
        records[34] = Map(34, 54, 30, kMidiFloorB3, kMidiBattle3);
        records[34].nBattleBackgroundY = kRegionBattleDeep.rect.top;
        for (int map : {32, 33, 34}) records[map].nBackgroundY = kRegionSealedRock.rect.top;
        records[35] = Map(35, 60, 32, kMidiFloorB1, kMidiBattle3);
        records[35].nBattleBackgroundY = kRegionBattleDeep.rect.top;
        // 36: B35, the great stairs; 37: B40, the shifting corridor; 38: B44, the mansion's gate.
        records[36] = Map(36, 50, 40, kMidiFloorB1, kMidiBattle3);
        records[36].nBattleBackgroundY = kRegionBattleDeep.rect.top;
        records[37] = Map(37, 56, 33, kMidiFloorB2, kMidiBattle3);
        records[37].nBattleBackgroundY = kRegionBattleShifting.rect.top;
        records[38] = Map(38, 52, 30, kMidiFloorB3, kMidiBattle3);
        records[38].nBattleBackgroundY = kRegionBattleDeep.rect.top;
        for (int map : {35, 36, 37, 38}) records[map].nBackgroundY = kRegionDeepRock.rect.top;
        // 39, 40: the Mirage Mansion; 41: the sealed king's hall.
        records[39] = Map(39, 50, 30, kMidiLetter, kMidiBattle2);
        records[39].nBattleBackgroundY = kRegionBattleMansion.rect.top;
        records[40] = Map(40, 50, 30, kMidiLetter, kMidiBattle2);
        records[40].nBattleBackgroundY = kRegionBattleMansion.rect.top;
        records[41] = Map(41, 40, 24, kMidiGuardian, kMidiBattle1);
        records[41].nBattleBackgroundY = kRegionBattleThrone.rect.top;
        for (int map : {39, 40, 41}) records[map].nBackgroundY = kRegionMansionRock.rect.top;
        // The monsters of the story's deeper floors.
        Group(records[5], 0, 1, {119, 122, 106, 113, 119, 122});
        Group(records[5], 1, 12, {120, 123, 113, 114, 119});
        Group(records[6], 0, 1, {111, 120, 123, 113, 114});
        Group(records[6], 1, 15, {117, 121, 124, 114});
        Group(records[7], 0, 1, {117, 111, 124, 121});
        Group(records[7], 1, 20, {118, 117, 121, 124});
        // The crypt (第五章): its dead at the level of the party the machine's workshop sends
        // down (content/units.cpp, BuildGuardians), growing with it.
        Group(records[32], 0, 1, {174, 175, 174, 176});
        Group(records[32], 1, 21, {177, 178, 174});
        Group(records[33], 0, 1, {177, 175, 178});
        Group(records[33], 1, 24, {179, 178, 177});
        Group(records[34], 0, 1, {128, 129, 126});
        Group(records[34], 1, 30, {182, 181, 129});  // the deep gate's own, as the party nears it
        // The deep's gate and the great stairs (第七章, 第八章): the demons, dead and shades at the
        // level of the party the road brings there (content/units.cpp, BuildGuardians).
        Group(records[35], 0, 1, {180, 181, 182});
        Group(records[35], 1, 31, {183, 180, 182});
        Group(records[36], 0, 1, {183, 180, 184});
        Group(records[36], 1, 34, {185, 184, 183});
        // The shades come in as the party nears their level: the floors before the mansion
        // hold the demons and the least of the shades, the mansion the greater ones.
        Group(records[37], 0, 1, {186, 185, 183});
        Group(records[37], 1, 37, {187, 185, 186});
        Group(records[38], 0, 1, {134, 133, 132});
        Group(records[38], 1, 42, {135, 133, 136});
        for (int map : {39, 40}) {
            Group(records[map], 0, 1, {134, 133, 135});
            Group(records[map], 1, 46, {136, 135, 133});
        }
        // The king's hall: the shades he keeps, for a party that must still grow before him.
        Group(records[41], 0, 1, {135, 134, 136});
        // 42, 43, 44: 王の中の王への道, over the starlit void; the throne has no wanderers.
        for (int map : {42, 43, 44}) {
            records[map] = Map(map, 44, 15, kMidiKingsRoad, kMidiBattle1 + 16);
            records[map].nBackgroundY = kRegionKingsRoadVoid.rect.top;
            records[map].nBattleBackgroundY = kRegionBattleKingsRoad.rect.top;
        }
        records[43].nHeight = 16;
        records[44].nWidth = 36;
        records[44].nHeight = 13;
        Group(records[42], 0, 1, {135, 136, 133, 135});
        Group(records[42], 1, 56, {136, 133, 136});
        Group(records[43], 0, 1, {136, 133, 135});
        Group(records[43], 1, 58, {136, 136, 133});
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
