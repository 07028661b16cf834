// The labyrinth's authored objects stand on floor inside their maps, and every stair or circle
// lands the party on a floor cell of the map it names.
#include <gtest/gtest.h>

#include <vector>

#include "content/chapters.h"
#include "content/content_set.h"
#include "content/script_check.h"
#include "content/script_words.h"
#include "data/new_game.h"
#include "dungeon/map_model.h"
#include "event/event_record.h"
#include "frame/frame_step.h"

namespace {

// Every way onto a floor in a script: its leave commands to the dungeon.
void CollectLeave(const int* command, void* context) {
    if (command[0] == kLeave && command[1] == kScreenDungeon)
        static_cast<std::vector<const int*>*>(context)->push_back(command);
}

bool FloorCell(int map, int column, int row) {
    const FloorRecord& f = g_floorRecords[map];
    if (column < 0 || row < 0 || column >= f.nWidth || row >= f.nHeight) return false;
    return TileAttribute(g_terrain[map][row][column]) == kTileFloor;
}

TEST(MapContent, ObjectsStandOnFloorAndWarpsLandOnFloor) {
    InitNewGame();
    int warps = 0;
    for (int map : kStoryMaps) {
        const FloorRecord& f = g_floorRecords[map];
        auto check = [&](const EventRecord& o) {
            if (o.nPresent == 0 && o.nScript[0] == 0) return;  // a saved mark, never placed
            if (o.nKind == 3) return;                           // runs at floor entry, never met
            EXPECT_TRUE(FloorCell(map, o.nX / 16, o.nY / 16)) << map << " " << o.nX / 16 << "," << o.nY / 16;
            std::vector<const int*> leaves;
            VisitScriptCommands(o.nScript, kScriptHostMap, CollectLeave, &leaves);
            for (const int* s : leaves) {
                ++warps;
                EXPECT_TRUE(FloorCell(s[2], -s[3], -s[4])) << "warp from map " << map << " to " << s[2];
            }
        };
        for (int i = 0; i < f.nObjectCount; ++i) check(g_objectBanks[map][i]);
        for (int j = 0; j < f.nStateEnd - kFloorStateSlot; ++j) check(g_floorStates[map][j]);
    }
    EXPECT_GE(warps, 17);
    EXPECT_TRUE(FloorCell(1, 23, 4)) << "the defeat exit's cell";
}

}  // namespace
