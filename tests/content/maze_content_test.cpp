// The traps of the fixed floors and the exam's tokens stand where the party can walk; traps are
// hidden and only stepped on; the scenes of the shifting floors are there for the mission clear.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <vector>

#include "content/chapters.h"
#include "content/objectives.h"
#include "data/new_game.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_popup.h"
#include "dungeon/map_model.h"
#include "dungeon/mission_clear.h"
#include "event/event_record.h"
#include "event/script_commands.h"
#include "frame/frame_step.h"
#include "tests/content/content_checks.h"

namespace {

TEST(MazeContent, TrapsAreHiddenStoodOnFloorAndWarpOntoFloor) {
    InitNewGame();
    int traps = 0, warps = 0, losses = 0;
    for (int map = 1; map < kMapCount; ++map) {
        for (int i = 0; i < g_floorRecords[map].nObjectCount; ++i) {
            const EventRecord& o = g_objectBanks[map][i];
            if (o.nScript[0] != kTouchTrap) continue;
            ++traps;
            SCOPED_TRACE(testing::Message() << "map " << map << " trap " << i);
            EXPECT_TRUE(FloorCell(map, o.nX / 16, o.nY / 16));
            EXPECT_EQ(o.nPresent, 1) << "a trap must be present to be stepped on";
            EXPECT_EQ(o.nWalkOnto, 1);
            EXPECT_LT(o.nMoveType, 0) << "hidden";
            EXPECT_TRUE(o.nScript[2] >= 0 && o.nScript[2] < kTrapPopupCount);
            if (o.nScript[1] == 1) {
                ++warps;
                EXPECT_EQ(o.nScript[3], kScreenDungeon);
                EXPECT_TRUE(FloorCell(o.nScript[4], -o.nScript[5], -o.nScript[6]));
            }
            if (o.nScript[1] == 2) ++losses;
        }
    }
    EXPECT_GE(traps, 6);
    EXPECT_GE(warps, 1);
    EXPECT_GE(losses, 3);
}

// Steps from (column, row) to every cell of the map the party can stand on, four ways; -1 where
// it cannot go.
std::vector<int> StepsFrom(int map, int column, int row) {
    const int width = g_floorRecords[map].nWidth, height = g_floorRecords[map].nHeight;
    std::vector<int> steps(static_cast<size_t>(width * height), -1);
    std::deque<int> queue{row * width + column};
    steps[static_cast<size_t>(queue.front())] = 0;
    while (!queue.empty()) {
        const int cell = queue.front();
        queue.pop_front();
        const int x = cell % width, y = cell / width;
        const int next[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
        for (const auto& n : next) {
            if (n[0] < 0 || n[1] < 0 || n[0] >= width || n[1] >= height) continue;
            const size_t index = static_cast<size_t>(n[1] * width + n[0]);
            if (steps[index] >= 0 || !PartyCanStandAt(map, n[0], n[1])) continue;
            steps[index] = steps[static_cast<size_t>(cell)] + 1;
            queue.push_back(n[1] * width + n[0]);
        }
    }
    return steps;
}

// The first floor is where a new party trains, up and down the corridors between its stairs, its
// memory stone, the adventurer the bandits beat (who sends it to train) and the bandits. A trap
// there would spring again and again; the floor's traps lie off every shortest way between those
// places, where one who looks into a side way finds them, and can be reached from the stairs.
TEST(MazeContent, TheFirstFloorsTrapsLieOffItsMainCorridors) {
    InitNewGame();
    const int map = kMapB1;
    const int width = g_floorRecords[map].nWidth;
    const char* const kPlaces[] = {"地上への階段", "地下２階への階段", "地下１階・記憶の石碑", "傷ついた冒険者", "野盗の用心棒"};
    const char* const kLabels[] = {"the stairs up", "the stairs down", "the memory stone", "the beaten adventurer",
                                   "the bandits"};
    const int kCount = sizeof kPlaces / sizeof kPlaces[0];
    size_t cells[kCount];
    std::vector<int> from[kCount];
    for (int p = 0; p < kCount; ++p) {
        const EventRecord* place = nullptr;
        for (int i = 0; i < g_floorRecords[map].nObjectCount; ++i)
            if (std::strcmp(g_objectBanks[map][i].szName, kPlaces[p]) == 0) place = &g_objectBanks[map][i];
        for (const EventRecord& r : g_floorStates[map])
            if (std::strcmp(r.szName, kPlaces[p]) == 0) place = &r;
        ASSERT_NE(place, nullptr) << kLabels[p] << " on the floor";
        cells[p] = static_cast<size_t>(place->nY / 16 * width + place->nX / 16);
        from[p] = StepsFrom(map, place->nX / 16, place->nY / 16);
    }
    for (int p = 1; p < kCount; ++p) ASSERT_GT(from[0][cells[p]], 0) << kLabels[p] << " reached from the stairs up";
    int traps = 0;
    for (int i = 0; i < g_floorRecords[map].nObjectCount; ++i) {
        const EventRecord& o = g_objectBanks[map][i];
        if (o.nScript[0] != kTouchTrap) continue;
        ++traps;
        SCOPED_TRACE(testing::Message() << "the trap at (" << o.nX / 16 << ", " << o.nY / 16 << ")");
        const size_t trap = static_cast<size_t>(o.nY / 16 * width + o.nX / 16);
        EXPECT_GT(from[0][trap], 0) << "reached from the stairs up";
        for (int a = 0; a < kCount; ++a)
            for (int b = a + 1; b < kCount; ++b)
                EXPECT_NE(from[a][trap] + from[b][trap], from[a][cells[b]])
                    << "on a shortest way between " << kLabels[a] << " and " << kLabels[b];
    }
    EXPECT_GE(traps, 2);
}

TEST(MazeContent, TheExamTokensLieOnFloorAndTheExamIsHeardOfAtTheGuild) {
    InitNewGame();
    for (const ExamToken& t : kExamTokens) {
        const EventRecord& r = g_floorStates[t.nMap][t.nState];
        EXPECT_EQ(r.nPresent, 1);
        EXPECT_LT(t.nState, g_floorRecords[t.nMap].nStateEnd - kFloorStateSlot) << "placed on its floor";
        EXPECT_TRUE(FloorCell(t.nMap, r.nX / 16, r.nY / 16));
    }
    // The guild's desk tells of the exam and opens its free scenario.
    bool opens = false;
    for (int index = 0; index < kSceneIndices; ++index) {
        const int* w = g_sceneEvents[1][index].nScript;
        for (int i = 0; i + 3 < kScriptPageWords; ++i)
            opens = opens || (w[i] == kProgressWord && w[i + 1] == kProgressFacility && w[i + 2] == 55 && w[i + 3] == 1);
    }
    EXPECT_TRUE(opens);
    // The exam's scene runs the sheet of its set.
    const EventRecord& exam = g_sceneEvents[21][5];
    bool evaluates = false;
    for (int i = 0; i + 1 < kScriptPageWords; ++i)
        evaluates = evaluates || (exam.nScript[i] == kEvaluation && exam.nScript[i + 1] == kExamObjectiveSet);
    EXPECT_TRUE(evaluates);
}

TEST(MazeContent, TheMissionClearHandsOverToScenesThatExist) {
    InitNewGame();
    EXPECT_EQ(g_sceneEvents[kNextFloorSceneBank][kNextFloorSceneIndex].nPresent, 1);
    EXPECT_EQ(g_sceneEvents[kLastFloorSceneBank][kLastFloorSceneIndex].nPresent, 1);
    // The last floor's scene never enters the dungeon again.
    const int* s = g_sceneEvents[kLastFloorSceneBank][kLastFloorSceneIndex].nScript;
    for (int i = 0; i < kScriptPageWords; ++i) EXPECT_NE(s[i], kLeave) << i;
}

}  // namespace
