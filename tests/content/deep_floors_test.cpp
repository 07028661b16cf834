// The shifting floors as this edition ships them: every floor can be carved, drawn, walked,
// rewarded and left; its tilesets join floor to wall; its objects' scripts are sound.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "content/content_set.h"
#include "content/floors.h"
#include "content/script_check.h"
#include "data/inventory.h"
#include "data/unit.h"
#include "dungeon/auto_tile.h"
#include "dungeon/generated_floor.h"
#include "dungeon/map_model.h"
#include "dungeon/maze.h"
#include "frame/sound_ids.h"
#include "tests/content/content_checks.h"

namespace {

// Reads row 0 of the bank, so the tests below cover that one generated dungeon. The index is not
// checked: keep f in 0..kGeneratedFloors - 1.
const FloorRecord& Floor(int f) { return GeneratedFloorBank()[0][f]; }

// The range test comes first so that -1 or an id past the table is refused before g_itemTable is
// indexed. Id 0 is refused too, as are rows with a blank or dummy name.
bool IsItem(int id) { return id >= 1 && id < kItemCount && g_itemTable[id].szName[0] != '\0' && !IsNoData(g_itemTable[id].szName); }

TEST(DeepFloors, EveryFloorCanBeCarvedDrawnAndRewarded) {
    for (int f = 0; f < kGeneratedFloors; ++f) {
        SCOPED_TRACE(testing::Message() << "floor " << f);
        const FloorRecord& r = Floor(f);
        EXPECT_EQ(r.nId, f);
        EXPECT_GE(r.nWidth, 9);
        EXPECT_LE(r.nWidth, kMapCols);
        EXPECT_GE(r.nHeight, 11);
        EXPECT_LE(r.nHeight, kMapRows);
        EXPECT_TRUE(IsAutoTileset(r.nTileset) || IsSimpleTileset(r.nTileset));
        EXPECT_TRUE(IsUsableMazeTileset(r.nTileset));
        EXPECT_GE(r.nObjectCount, kGeneratedFloorObjects) << "the goal, chest and door slots are drawn";
        EXPECT_EQ(r.nStateEnd, 0);
        EXPECT_NE(r.nChestItem, -1) << "every floor has a chest";
        for (int item : {r.nChestItem, r.nGoldBoxItem, r.nFirstClearReward, r.nClearReward}) EXPECT_TRUE(IsItem(item)) << item;
        // -1 stands for no drop here, while the four items above must exist on every floor.
        for (int item : {r.nFloorBossDrop, r.nChaserDrop}) EXPECT_TRUE(item == -1 || IsItem(item)) << item;
        EXPECT_GE(r.nFierceTotal, 0) << "the remaining fierce count is shown on every floor";
        EXPECT_TRUE(r.nFieldMidi > 0 && r.nFieldMidi < kMidiCount);
        EXPECT_TRUE(r.nBattleMidi >= kMidiBattle1 && r.nBattleMidi < kMidiBattle1 + kMidiBattleTracks);
        EXPECT_EQ(r.nBackgroundMode, 1);
        // The remainder must be zero: 0, 240 and 480 pass, 250 leaves 10 and fails.
        EXPECT_EQ(r.nBackgroundY % 240, 0);
        EXPECT_NE(r.groups[0].nUnits[0], -1) << "random encounters come on every floor";
        EXPECT_EQ(r.groups[0].nMinLevel, 1);
        for (const auto& g : r.groups)
            for (int u : g.nUnits) EXPECT_TRUE(u == -1 || (u > 0 && u < kUnitDefinitionCount)) << u;
        // This is a range check alone. The next test also refuses dummy names for bosses and
        // chasers, so a stranger gets no more than this one.
        for (int u : {r.nFloorBoss, r.nChaser, r.nStranger}) EXPECT_TRUE(u == -1 || (u > 0 && u < kUnitDefinitionCount)) << u;
    }
    EXPECT_EQ(Floor(0).nFierceTotal, 0) << "the first floor can be entered again at once";
}

// The monsters, bosses and chasers of the floors are units the game defines. The secret
// strangers (293..295) are named by the floors for the encounters to place.
TEST(DeepFloors, TheFloorsMonstersAreDefinedUnits) {
    // Short-circuiting keeps -1 and ids past the end from reaching the table lookup.
    auto defined = [](int u) { return u > 0 && u < kUnitDefinitionCount && !IsNoData(g_unitDefinitions[u].szName); };
    for (int f = 0; f < kGeneratedFloors; ++f) {
        const FloorRecord& r = Floor(f);
        for (const auto& g : r.groups)
            for (int u : g.nUnits) EXPECT_TRUE(u == -1 || defined(u)) << "floor " << f << " unit " << u;
        for (int u : {r.nFloorBoss, r.nChaser}) EXPECT_TRUE(u == -1 || defined(u)) << "floor " << f << " unit " << u;
    }
}

TEST(DeepFloors, EachReachEndsWithABossAndHasAChaserAndTheStrangersWander) {
    int bosses = 0, chasers = 0;
    std::set<int> strangers;
    for (int f = 0; f < kGeneratedFloors; ++f) {
        // The comparison adds 1 for any value but -1, so a 0 would count as a boss. The first test
        // rules 0 out.
        bosses += Floor(f).nFloorBoss != -1;
        chasers += Floor(f).nChaser != -1;
        if (Floor(f).nStranger != -1) strangers.insert(Floor(f).nStranger);
    }
    // These are totals over all floors, so two bosses in one reach count twice. Their place within
    // a reach is checked in coverage_test.cpp.
    EXPECT_GE(bosses, 5);
    EXPECT_GE(chasers, 5);
    EXPECT_NE(Floor(kGeneratedFloors - 1).nFloorBoss, -1) << "the last floor has its boss";
    EXPECT_EQ(strangers, (std::set<int>{293, 294, 295}));
}

// Every floor tile a maze carves is walkable, every wall piece the auto-tiler derives from it
// blocks the way, and no two tilesets share a cell of the sheet.
TEST(DeepFloors, TilesetsAreFloorsWhosePiecesAreWalls) {
    // A set, because many floors may use one tileset: visiting it twice would make the shared-cell
    // check below fail against itself.
    std::set<int> tilesets;
    for (int f = 0; f < kGeneratedFloors; ++f) tilesets.insert(Floor(f).nTileset);
    tilesets.insert(kSafeMazeTileset);
    // Declared outside the loop so that cells of different tilesets are compared with each other.
    std::set<int> cells;
    for (int b : tilesets) {
        SCOPED_TRACE(b);
        EXPECT_EQ(TileAttribute(b), static_cast<uint32_t>(kTileFloor));
        // Offsets from the floor tile b to its wall pieces. With b = 500, a simple tileset has
        // walls at 660 and 700, an auto tileset at 14 cells from 380 to 462. Auto tilesets at 500
        // and 520 would clash: 500 - 100 and 520 - 120 are both 400.
        std::vector<int> pieces = IsSimpleTileset(b)
                                      ? std::vector<int>{160, 200}
                                      : std::vector<int>{-120, -119, -118, -103, -101, -100, -98, -80, -79, -78, -63, -61, -58, -38};
        for (int p : pieces) EXPECT_EQ(TileAttribute(b + p), static_cast<uint32_t>(kTileWall)) << p;
        // The floor cell itself joins after the wall check, which it would fail, and before the
        // sharing check, which must count it.
        pieces.push_back(0);
        for (int p : pieces) EXPECT_TRUE(cells.insert(b + p).second) << "cell " << b + p << " is shared";
    }
}

TEST(DeepFloors, TheTemplatesScriptsAreSound) {
    const auto& t = GeneratedFloorTemplates();
    std::vector<char> error(128, '\0');
    for (int slot : {kGoalSlot, kChestSlot, kDoorLowerSlot}) {
        // The templates are const, so each is copied before its item or shop word is filled in for
        // the check.
        EventRecord r = t[slot];
        if (slot == kChestSlot) r.nScript[kChestItemWord] = Floor(0).nGoldBoxItem;
        if (slot == kDoorLowerSlot) r.nScript[kDoorShopWord] = 3;
        EXPECT_TRUE(CheckScript(r.nScript, kScriptHostMap, error.data(), error.size())) << slot << ": " << error.data();
        EXPECT_EQ(r.nPresent, 1);
        EXPECT_EQ(r.nMoveType, 0) << "a still object, whose done word shows its opened sprite";
    }
    EXPECT_EQ(t[kGoalSlot].nWalkOnto, 1);
    EXPECT_EQ(t[kChestSlot].nWalkOnto, 0);
    // The command must sit just before the word that receives the item. If the script's layout
    // moves without kChestItemWord, the item would be written over some other word. The door's
    // shop word below follows the same rule.
    EXPECT_EQ(t[kChestSlot].nScript[kChestItemWord - 1], kGiveItemOnce);
    EXPECT_EQ(t[kDoorLowerSlot].nScript[kDoorShopWord - 1], kOpenShop);
    for (int blank = 0; blank < kGoalSlot; ++blank) EXPECT_EQ(t[blank].nPresent, 0);
}

}  // namespace
