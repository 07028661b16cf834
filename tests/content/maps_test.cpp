// The compiled map file: fifty full pages, the authored maps closed and covered by their floor
// records, start cells and the defeat exit on floor.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "content/floors.h"
#include "dungeon/map_model.h"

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
    for (int page = 1; page <= 4; ++page) {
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
    for (int page = 1; page <= 4; ++page) {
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

}  // namespace
