// The compiled map file: fifty full pages, the authored maps closed and covered by their floor
// records, start cells and the defeat exit on floor.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include <set>
#include <string>

#include "content/chapters.h"
#include "content/floors.h"
#include "dungeon/map_model.h"
#include "tools/maps/tile_looks.h"

namespace {

const int kPageWords = 60 * 80;

std::vector<int32_t> ReadMapFile() {
    std::vector<int32_t> words;
    FILE* f = std::fopen("material/etc/Map/MapDataYKT", "rb");
    if (!f) return words;
    unsigned char b[4];
    while (std::fread(b, 1, 4, f) == 4) {
        words.push_back(static_cast<int32_t>(b[0] | (b[1] << 8) | (b[2] << 16) |
                                             (static_cast<uint32_t>(b[3]) << 24)));
    }
    std::fclose(f);
    return words;
}

int32_t Cell(const std::vector<int32_t>& m, int page, int col, int row) {
    return m[static_cast<size_t>(page * kPageWords + row * 80 + col)];
}

bool IsFloor(int32_t code) { return TileAttribute(code) == kTileFloor; }

// The authored pages: the great hall, the first floors and the story's later halls.
std::vector<int> AuthoredPages() {
    std::set<int> pages{1, 2, 3, 4};
    for (int map : kStoryMaps) pages.insert(map);
    return {pages.begin(), pages.end()};
}

const TileLook& LookNamed(const std::string& name) {
    for (const TileLook& look : kTileLooks)
        if (name == look.name) return look;
    ADD_FAILURE() << "no look " << name;
    return kTileLooks[0];
}

TEST(MapFile, HasFiftyFullPages) {
    std::vector<int32_t> m = ReadMapFile();
    EXPECT_EQ(m.size(), 50u * kPageWords);
}

TEST(MapFile, DefeatExitCellOfMapOneIsFloor) {
    std::vector<int32_t> m = ReadMapFile();
    ASSERT_EQ(m.size(), 50u * kPageWords);
    EXPECT_TRUE(IsFloor(Cell(m, 1, 23, 4)));
}

// Every floor cell of an authored page has no floor neighbour outside the page's drawn area,
// so nobody walks off a map: the outermost ring of each authored map is never floor.
TEST(MapFile, AuthoredMapsAreClosed) {
    std::vector<int32_t> m = ReadMapFile();
    ASSERT_EQ(m.size(), 50u * kPageWords);
    for (int page : AuthoredPages()) {
        int floors = 0;
        for (int row = 0; row < 60; ++row) {
            for (int col = 0; col < 80; ++col) {
                if (!IsFloor(Cell(m, page, col, row))) continue;
                ++floors;
                ASSERT_GT(row, 0);
                ASSERT_GT(col, 0);
                EXPECT_NE(Cell(m, page, col, row + 1), 0) << page << ":" << col << "," << row;
                EXPECT_NE(Cell(m, page, col + 1, row), 0) << page << ":" << col << "," << row;
            }
        }
        EXPECT_GT(floors, 100) << "page " << page;
    }
}

TEST(MapFile, StartCellsAreFloorInsideTheirMaps) {
    std::vector<int32_t> m = ReadMapFile();
    ASSERT_EQ(m.size(), 50u * kPageWords);
    for (int i = 0; i < g_nMapStartCellCount; ++i) {
        const MapStartCell& c = g_mapStartCells[i];
        const FloorRecord& f = FixedFloorRecords()[c.nMap];
        EXPECT_LT(c.nColumn, f.nWidth) << "map " << c.nMap;
        EXPECT_LT(c.nRow, f.nHeight) << "map " << c.nMap;
        EXPECT_TRUE(IsFloor(Cell(m, c.nMap, c.nColumn, c.nRow))) << "map " << c.nMap;
    }
}

// The floor records' sizes match the authored pages: nothing walkable lies outside them.
TEST(MapFile, FloorRecordsCoverTheirPages) {
    std::vector<int32_t> m = ReadMapFile();
    ASSERT_EQ(m.size(), 50u * kPageWords);
    for (int page : AuthoredPages()) {
        const FloorRecord& f = FixedFloorRecords()[page];
        ASSERT_GT(f.nWidth, 0);
        for (int row = 0; row < 60; ++row) {
            for (int col = 0; col < 80; ++col) {
                if (col < f.nWidth && row < f.nHeight) continue;
                EXPECT_FALSE(IsFloor(Cell(m, page, col, row))) << page << ":" << col << "," << row;
            }
        }
    }
}

// Each look's floors walk as floors and everything else it draws (walls, water, pillars) stops
// the party; no two looks share a cell, and none takes a wall piece that the maze tiler makes
// for the tilesets of the generated floors.
TEST(TileLooks, FloorsWalkAndWallsStop) {
    std::set<int> seen;
    const int kPieces[] = {-120, -119, -118, -103, -101, -100, -98, -80, -79, -78, -63, -61, -58, -38};
    std::set<int> pieces;
    for (int base : {140, 280, 1540, 1680, 1840, 2720})
        for (int d : kPieces) pieces.insert(base + d);
    for (const TileLook& look : kTileLooks) {
        SCOPED_TRACE(look.name);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(TileAttribute(look.floors[k]), static_cast<uint32_t>(kTileFloor)) << look.floors[k];
            EXPECT_EQ(TileAttribute(look.shadows[k]), static_cast<uint32_t>(kTileFloor)) << look.shadows[k];
            EXPECT_TRUE(seen.insert(look.floors[k]).second) << look.floors[k];
            EXPECT_TRUE(seen.insert(look.shadows[k]).second) << look.shadows[k];
        }
        for (int offset = 0; offset < kLookCells; ++offset) {
            int id = LookCell(look, offset);
            EXPECT_EQ(TileAttribute(id), static_cast<uint32_t>(kTileWall)) << id;
            EXPECT_TRUE(seen.insert(id).second) << id;
            EXPECT_EQ(pieces.count(id), 0u) << id;
        }
        for (int k = 0; look.carpet != 0 && k < kCarpetCells; ++k) {
            EXPECT_EQ(TileAttribute(look.carpet + k), static_cast<uint32_t>(kTileFloor)) << look.carpet + k;
            EXPECT_TRUE(seen.insert(look.carpet + k).second) << look.carpet + k;
        }
    }
}

// The first three floors are drawn in looks of their own: no floor tile of one is used by
// another, and each uses walls with tops and lit fronts.
TEST(MapFile, TheFirstFloorsLookDifferent) {
    std::vector<int32_t> m = ReadMapFile();
    ASSERT_EQ(m.size(), 50u * kPageWords);
    std::set<int32_t> floors[5];
    for (int page = 2; page <= 4; ++page) {
        const TileLook& look = kTileLooks[page - 1];
        bool top = false, face = false;
        for (int row = 0; row < 60; ++row)
            for (int col = 0; col < 80; ++col) {
                int32_t t = Cell(m, page, col, row);
                if (IsFloor(t)) floors[page].insert(t);
                int offset = t - LookCell(look, 0);
                top = top || (offset >= kLookTop && offset < kLookFace);
                face = face || (offset >= kLookFace && offset < kLookWater);
            }
        EXPECT_TRUE(top && face) << "page " << page;
        EXPECT_GE(floors[page].size(), 4u) << "page " << page;
        for (int other = 2; other < page; ++other)
            for (int32_t t : floors[page]) EXPECT_EQ(floors[other].count(t), 0u) << page << " shares " << t;
    }
}

// The deep halls are drawn in the looks of their reaches: every floor cell of such a page is one
// of its look's floors, shadows or carpet cells, its walls have tops and lit fronts, and the
// four deep looks share no floor with the upper floors' looks.
TEST(MapFile, TheDeepHallsWearTheLooksOfTheirReaches) {
    std::vector<int32_t> m = ReadMapFile();
    ASSERT_EQ(m.size(), 50u * kPageWords);
    const std::pair<int, const char*> kPages[] = {
        {kMapCrypt, "sealed"},       {kMapCryptWay, "sealed"},    {kMapCamp, "sealed"},
        {kMapDeepGate, "deep"},      {kMapGreatStairs, "deep"},   {kMapShiftingWay, "deep"},
        {kMapMansionGate, "deep"},   {kMapMansion1, "mansion"},   {kMapMansion2, "mansion"},
        {kMapSealedThrone, "throne"},
    };
    std::set<int32_t> upper;
    for (const char* name : {"hall", "b1", "b2", "b3"})
        for (int k = 0; k < 3; ++k) {
            upper.insert(LookNamed(name).floors[k]);
            upper.insert(LookNamed(name).shadows[k]);
        }
    std::set<std::string> worn;
    for (const auto& [page, name] : kPages) {
        SCOPED_TRACE(page);
        const TileLook& look = LookNamed(name);
        std::set<int32_t> own(std::begin(look.floors), std::end(look.floors));
        own.insert(std::begin(look.shadows), std::end(look.shadows));
        for (int k = 0; look.carpet != 0 && k < kCarpetCells; ++k) own.insert(look.carpet + k);
        bool top = false, face = false;
        int floors = 0;
        for (int row = 0; row < 60; ++row)
            for (int col = 0; col < 80; ++col) {
                int32_t t = Cell(m, page, col, row);
                if (IsFloor(t)) {
                    ++floors;
                    EXPECT_EQ(own.count(t), 1u) << col << "," << row << " tile " << t;
                    EXPECT_EQ(upper.count(t), 0u) << col << "," << row;
                }
                int offset = t - LookCell(look, 0);
                top = top || (offset >= kLookTop && offset < kLookFace);
                face = face || (offset >= kLookFace && offset < kLookWater);
            }
        EXPECT_TRUE(top && face);
        EXPECT_GT(floors, 400) << "a hall with room to explore";
        worn.insert(name);
    }
    EXPECT_EQ(worn.size(), 4u);
}

}  // namespace
