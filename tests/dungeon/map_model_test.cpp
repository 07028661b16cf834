// The tile attribute table: which tile ids are floor and which are wall.
#include <gtest/gtest.h>

#include <cstdint>

#include "dungeon/map_model.h"

namespace {

// Checks that every tile id below kTileCount maps to one of the two attributes and counts the
// floors, then spot-checks single ids.
TEST(TileAttributes, FloorTableHas477FloorsAndWallsElsewhere) {
    int floors = 0;
    for (int id = 0; id < kTileCount; ++id) {
        uint32_t a = TileAttribute(id);
        ASSERT_TRUE(a == kTileFloor || a == kTileWall) << id;
        floors += a == kTileFloor;
    }
    EXPECT_EQ(floors, 477);
    struct Case {
        int id;
        uint32_t attribute;
    };
    // Ids 140 and 141 differ although adjacent; -1 and 7500 expect 99, as id 0 does.
    for (const Case& c : {Case{140, 1}, Case{141, 99}, Case{143, 1}, Case{1840, 1}, Case{6119, 1},
                          Case{6327, 1}, Case{6328, 99}, Case{0, 99}, Case{-1, 99}, Case{7500, 99}}) {
        EXPECT_EQ(TileAttribute(c.id), c.attribute) << c.id;
    }
}

}  // namespace
