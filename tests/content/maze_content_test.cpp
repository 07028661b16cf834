// The traps of the fixed floors and the exam's tokens stand where the party can walk; traps are
// hidden and only stepped on; the scenes of the shifting floors are there for the mission clear.
#include <gtest/gtest.h>

#include "content/objectives.h"
#include "data/new_game.h"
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
