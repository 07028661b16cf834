// The labyrinth's authored objects stand on floor inside their maps, and every stair or circle
// lands the party on a floor cell of the map it names.
#include <gtest/gtest.h>

#include "content/content_set.h"
#include "content/script_words.h"
#include "data/new_game.h"
#include "dungeon/map_model.h"
#include "event/event_record.h"
#include "frame/frame_step.h"
#include "tests/content/content_checks.h"

namespace {

TEST(MapContent, ObjectsStandOnFloorAndWarpsLandOnFloor) {
    InitNewGame();
    int warps = 0;
    for (int map = 1; map <= 4; ++map) {
        const FloorRecord& f = g_floorRecords[map];
        auto check = [&](const EventRecord& o) {
            // An empty record kept only for its flags (a floor state before a later one) is
            // never drawn nor met.
            if (o.nPresent == 0 && o.nScript[0] == 0) return;
            EXPECT_TRUE(FloorCell(map, o.nX / 16, o.nY / 16)) << map << " " << o.nX / 16 << "," << o.nY / 16;
            const int* s = o.nScript;
            int pc = s[0] == kSound ? 2 : 0;
            if (s[pc] == kLeave && s[pc + 1] == kScreenDungeon) {
                ++warps;
                EXPECT_TRUE(FloorCell(s[pc + 2], -s[pc + 3], -s[pc + 4]))
                    << "warp from map " << map << " to " << s[pc + 2];
            }
        };
        for (int i = 0; i < f.nObjectCount; ++i) check(g_objectBanks[map][i]);
        for (int j = 0; j < f.nStateEnd - kFloorStateSlot; ++j) check(g_floorStates[map][j]);
    }
    EXPECT_GE(warps, 6);
    EXPECT_TRUE(FloorCell(1, 23, 4)) << "the defeat exit's cell";
}

}  // namespace
