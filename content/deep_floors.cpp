// The shifting floors below 月蝕の迷宮, called 虹の迷宮: generated dungeon 0, fifty floors
// that are carved anew at every visit, and the objects every such floor places on its maze
// (the goal stairs, the chest, the two halves of a shop door).
//
// The floors go down in five reaches of ten, each with its own stone, palette, music and
// monsters (tools/pictures/art_mazes.cpp draws the tilesets):
//   floors  1-10  揺らぐ石の回廊   blue stone that shifts, glowing seams      tileset 1260
//   floors 11-20  古の工房         the dwarves' old works, brass and iron     tileset 1400
//   floors 21-30  封印の階         carved grey stone, violet wards           tileset 1540
//   floors 31-40  深層             red rock, embers in the cracks            tileset 1680
//   floors 41-45  蜃気楼の館       pale marble halls with gilt trim          tileset 1840
//   floors 46-50  王の中の王への道  stone causeways over a starlit void       tileset 6085
// The last reach is of the simple group: its walkways float, with no walls beside them.
#include "content/floors.h"

#include <cstring>

#include "content/script_words.h"
#include "content/shops.h"
#include "event/script_commands.h"
#include "frame/sheet_regions.h"
#include "frame/sound_ids.h"

namespace {

// Items of the rewards (content/items.cpp).
enum Item : int {
    kHerb = 1, kGoodHerb = 2, kElixir = 3, kManaDrop = 4, kManaSpring = 5, kAntidote = 6,
    kSmellingSalts = 12, kPanacea = 13, kVigourFruit = 41, kSunFruit = 42,
    kIronHelm = 102, kChainMail = 122, kMageRobe = 123, kIronGreaves = 141,
    kGuardRing = 160, kPowerBangle = 161, kPoisonCharm = 162, kWatchBell = 163, kFireNecklace = 164,
    kTrainingBand = 165,
};

// Monsters of the reaches (unit definitions), their floor bosses, the chasers and strangers.
enum Unit : int {
    kMoonBat = 113, kSilverWolf = 114, kBanditChief = 116, kWorksSentry = 117, kSteelSentry = 118,
    kPrankFae = 119, kBewitchFae = 120, kDuskFae = 121, kDancingCap = 122, kPoisonCap = 123,
    kNumbCap = 124, kBoneSoldier = 125, kCursedBones = 126, kIronSkeleton = 127, kWanderingGhost = 128,
    kWailingGhost = 129, kGrudgeGhost = 130, kHornedImp = 131, kFlameImp = 132, kAbyssFiend = 133,
    kWaveringShade = 134, kLostShade = 135, kHollowShade = 136,
    kDemonGeneral = 137, kSealedKing = 138, kShadowChaser = 139, kAbyssChaser = 140,
    kForestEater = 141, kAncientColossus = 142, kSealedBoneDragon = 143,
    // The labyrinth's echoes of the old road's guardians and chasers, each at its reach's level
    // (content/units.cpp, BuildGuardians).
    kFirstReachChaser = 164, kThirdReachChaser = 165, kFourthReachChaser = 166, kFifthReachChaser = 167,
    kFirstReachBoss = 168, kSecondReachBoss = 169, kThirdReachBoss = 170, kFourthReachBoss = 171,
    kFifthReachBoss = 172, kSixthReachBoss = 173,
    kStrangerFirst = 293, kStrangerSecond = 294, kStrangerThird = 295,
};

struct Reach {
    int tileset;
    int backgroundY;   // the band behind the walls (scrolled with the map)
    int battleBand;    // band of the battle background sheet
    int fieldMidi;
    int battleMidi;
    int groups[2][6];  // encounter groups 0 and 1
    int boss;          // the floor boss on the reach's last floor
    int bossDrop;
    int chaser;        // the chaser on the reach's middle floor
    int chaserDrop;
    int chestItems[2];   // the ordinary chest, shallow and deep half of the reach
    int goldBoxItems[2];
    int firstClear, clearReward;
};

const Reach kReaches[6] = {
    {1260, kRegionShiftingRock.rect.top, kRegionBattleShifting.rect.top, kMidiShiftingStone, kMidiBattle1 + 3,
     {{kMoonBat, kSilverWolf, kPrankFae, kDancingCap, kMoonBat, kBanditChief},
      {kSilverWolf, kBewitchFae, kPoisonCap, kBanditChief, kDuskFae, kSilverWolf}},
     kFirstReachBoss, kPowerBangle, kFirstReachChaser, kWatchBell, {kGoodHerb, kManaDrop}, {kGuardRing, kPoisonCharm},
     kVigourFruit, kHerb},
    {1400, kRegionOldWorksRock.rect.top, kRegionBattleOldWorks.rect.top, kMidiOldWorks, kMidiBattle1 + 4,
     {{kWorksSentry, kNumbCap, kDuskFae, kWorksSentry, kPoisonCap, kBewitchFae},
      {kSteelSentry, kWorksSentry, kNumbCap, kSteelSentry, kDuskFae, kBanditChief}},
     kSecondReachBoss, kIronGreaves, kShadowChaser, kFireNecklace, {kGoodHerb, kManaSpring}, {kIronHelm, kChainMail},
     kSunFruit, kGoodHerb},
    {1540, kRegionSealedRock.rect.top, kRegionBattleSealed.rect.top, kMidiSealedFloors, kMidiBattle1 + 5,
     {{kBoneSoldier, kWanderingGhost, kCursedBones, kBoneSoldier, kWailingGhost, kWanderingGhost},
      {kCursedBones, kIronSkeleton, kWailingGhost, kGrudgeGhost, kIronSkeleton, kCursedBones}},
     kThirdReachBoss, kMageRobe, kThirdReachChaser, kTrainingBand, {kManaSpring, kSmellingSalts}, {kMageRobe, kFireNecklace},
     kVigourFruit, kManaSpring},
    {1680, kRegionDeepRock.rect.top, kRegionBattleDeep.rect.top, kMidiDeepFloors, kMidiBattle1 + 6,
     {{kHornedImp, kFlameImp, kIronSkeleton, kHornedImp, kGrudgeGhost, kFlameImp},
      {kFlameImp, kAbyssFiend, kHornedImp, kAbyssFiend, kWaveringShade, kFlameImp}},
     kFourthReachBoss, kTrainingBand, kFourthReachChaser, kPowerBangle, {kElixir, kSmellingSalts}, {kPowerBangle, kTrainingBand},
     kSunFruit, kElixir},
    {1840, kRegionMansionRock.rect.top, kRegionBattleMansion.rect.top, kMidiMansionHalls, kMidiBattle1 + 7,
     {{kWaveringShade, kLostShade, kAbyssFiend, kWaveringShade, kFlameImp, kLostShade},
      {kLostShade, kHollowShade, kAbyssFiend, kHollowShade, kLostShade, kWaveringShade}},
     kFifthReachBoss, kGuardRing, kFifthReachChaser, kTrainingBand, {kElixir, kPanacea}, {kWatchBell, kGuardRing},
     kSunFruit, kElixir},
    {6085, kRegionKingsRoadVoid.rect.top, kRegionBattleKingsRoad.rect.top, kMidiKingsRoad, kMidiBattle1 + 16,
     {{kHollowShade, kLostShade, kAbyssFiend, kHollowShade, kHollowShade, kLostShade},
      {kHollowShade, kAbyssFiend, kHollowShade, kLostShade, kAbyssFiend, kHollowShade}},
     kSixthReachBoss, kPanacea, kAbyssChaser, kPanacea, {kPanacea, kElixir}, {kTrainingBand, kPowerBangle},
     kSunFruit, kPanacea},
};

// The reach of a floor: ten floors each, the last reach only five (floors 46-50).
int ReachOf(int floor) { return floor >= 45 ? 5 : floor / 10; }

// A generated floor starts from the blank record; its fierce count is shown, so it starts at 0.
FloorRecord Blank(int nId) {
    FloorRecord f = BlankFloorRecord(nId);
    f.nFierceTotal = 0;
    return f;
}

FloorRecord DeepFloor(int floor) {
    const Reach& r = kReaches[ReachOf(floor)];
    FloorRecord f = Blank(floor);
    // The floors grow from 22 x 21 cells on the first to the whole 80 x 60 grid on the last.
    f.nWidth = 22 + (58 * floor) / 49;
    f.nHeight = 21 + (39 * floor) / 49;
    f.nObjectCount = kGeneratedFloorObjects;
    f.nStateEnd = 0;
    f.nBackgroundMode = 1;
    f.nBackgroundY = r.backgroundY;
    f.nBattleBackgroundY = r.battleBand;
    f.nFieldMidi = r.fieldMidi;
    f.nBattleMidi = r.battleMidi;
    f.nTileset = r.tileset;
    int inReach = floor - (ReachOf(floor) == 5 ? 45 : 10 * ReachOf(floor));
    bool deepHalf = inReach >= 5;
    f.nChestItem = r.chestItems[deepHalf];
    f.nGoldBoxItem = r.goldBoxItems[deepHalf];
    f.nFirstClearReward = r.firstClear;
    f.nClearReward = r.clearReward;
    for (int k = 0; k < 2; ++k) {
        for (int i = 0; i < 6; ++i) f.groups[k].nUnits[i] = r.groups[k][i];
        f.groups[k].nMinLevel = k == 0 ? 1 : 12 + 8 * ReachOf(floor);
    }
    // Fierce individuals: none on the very first floor, then two to five, more further down.
    f.nFierceTotal = floor == 0 ? 0 : 2 + inReach / 3;
    // The boss waits at the stairs of each reach's last floor, and reaching them counts twice.
    bool last = floor == 9 || floor == 19 || floor == 29 || floor == 39 || floor == 44 || floor == 49;
    if (last) {
        f.nFloorBoss = r.boss;
        f.nFloorBossDrop = r.bossDrop;
        f.nSpecialClear = 1;
    }
    // The chaser walks each reach's middle floor (the last two reaches have five floors).
    if (inReach == 5 || floor == 42 || floor == 47) {
        f.nChaser = r.chaser;
        f.nChaserDrop = r.chaserDrop;
    }
    if (floor == 19) f.nStranger = kStrangerFirst;
    if (floor == 33) f.nStranger = kStrangerSecond;
    if (floor == 48) f.nStranger = kStrangerThird;
    if (inReach == 4) f.nShopDoor = kShopItems;  // 灯り屋 keeps a door on some floors
    return f;
}

struct GeneratedFloors {
    FloorRecord records[kMapSlots][kGeneratedFloors];
    GeneratedFloors() {
        for (int f = 0; f < kGeneratedFloors; ++f) records[0][f] = DeepFloor(f);
        // Only dungeon 0 is reached; every other dungeon repeats one quiet floor.
        for (int d = 1; d < kMapSlots; ++d) {
            for (int f = 0; f < kGeneratedFloors; ++f) {
                FloorRecord r = Blank(f);
                r.nWidth = 40;
                r.nHeight = 30;
                r.nTileset = kSafeMazeTileset;
                r.nObjectCount = kGeneratedFloorObjects;
                r.nBackgroundMode = 1;
                r.nBackgroundY = kRegionShiftingRock.rect.top;
                records[d][f] = r;
            }
        }
    }
};

// The objects of a generated floor; the floor entry puts them on the maze's marks.
EventRecord Template(const char* name, int col, int row, int walkOnto, int kind, std::initializer_list<int> script) {
    EventRecord r;
    std::memset(&r, 0, sizeof r);
    std::strncpy(r.szName, name, sizeof r.szName - 1);
    r.nSpriteColumn = col;
    r.nSpriteRow = row;
    r.nWalkOnto = walkOnto;
    r.nKind = kind;
    r.nPresent = 1;
    SetScript(r, script);
    return r;
}

struct Templates {
    EventRecord records[kGeneratedTemplateCount];
    Templates() {
        for (int i = 0; i < 3; ++i) {
            std::memset(&records[i], 0, sizeof records[i]);
            records[i].nWalkOnto = 1;
        }
        records[kGoalSlot] = Template("3：ゴール=3", 0, 28, 1, 1, {kSound, kSeWarp, kMissionClear});
        // Word 7 holds the chest's item: the floor entry writes it.
        records[kChestSlot] = Template("4：宝箱=4", 2, 28, 0, 2,
                                       {kSound, kSeChest, kWait, 30, kSound, kSeCoin,
                                        kGiveItemOnce, 0, kMessage, 48, kMessageEnd, kEnd,
                                        kMessage, 290, kMessageEnd, kGoldBoxTaken, kEnd, 0});
        records[kDoorUpperSlot] = Template("5：扉上", 12, 27, 0, 0, {});
        // Word 3 holds the shop behind the door: the floor entry writes it.
        records[kDoorLowerSlot] = Template("6：扉下", 12, 28, 0, 2, {kSound, kSeDoor, kOpenShop, 0});
    }
};

}  // namespace

const FloorRecord (&GeneratedFloorBank())[kMapSlots][kGeneratedFloors] {
    static const GeneratedFloors floors;
    return floors.records;
}

const EventRecord (&GeneratedFloorTemplates())[kGeneratedTemplateCount] {
    static const Templates templates;
    return templates.records;
}
