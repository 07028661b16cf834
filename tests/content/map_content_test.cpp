// The labyrinth's authored objects stand on floor inside their maps, every stair or circle
// lands the party on a floor cell of the map it names, and on foot from where the party arrives
// every object of a floor can be reached.
#include <gtest/gtest.h>

#include <queue>
#include <set>
#include <utility>
#include <vector>

#include "content/chapters.h"
#include "content/content_set.h"
#include "content/facilities.h"
#include "content/script_check.h"
#include "content/script_words.h"
#include "data/new_game.h"
#include "dungeon/map_model.h"
#include "event/event_record.h"
#include "frame/frame_step.h"
#include "tests/content/content_checks.h"

namespace {

// Every way onto a floor in a script: its leave commands to the dungeon.
void CollectLeave(const int* command, void* context) {
    if (command[0] == kLeave && command[1] == kScreenDungeon)
        static_cast<std::vector<const int*>*>(context)->push_back(command);
}

TEST(MapContent, ObjectsStandOnFloorAndWarpsLandOnFloor) {
    InitNewGame();
    int warps = 0;
    for (int map : kStoryMaps) {
        const FloorRecord& f = g_floorRecords[map];
        auto check = [&](const EventRecord& o) {
            // An empty record kept only for its flags (a floor state before a later one) is
            // never drawn nor met.
            if (o.nPresent == 0 && o.nScript[0] == 0) return;
            if (o.nKind == 3) return;  // runs at floor entry, never met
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

bool HasBattle(const EventRecord& o) {
    for (int w = 0; w < kScriptPageWords; ++w)
        if (o.nScript[w] == kBattle) return true;
    return false;
}

// The cells a party arrives on, per map: every leave onto a floor, and the facilities' starts.
std::vector<std::set<std::pair<int, int>>> ArrivalCells() {
    std::vector<std::set<std::pair<int, int>>> arrivals(kMapCount);
    auto add = [&](const EventRecord& o, int host) {
        std::vector<const int*> leaves;
        VisitScriptCommands(o.nScript, host, CollectLeave, &leaves);
        for (const int* s : leaves)
            if (s[2] >= 0 && s[2] < kMapCount) arrivals[static_cast<size_t>(s[2])].insert({-s[3], -s[4]});
    };
    for (int m = 0; m < kMapCount; ++m) {
        for (int i = 0; i < kBankObjects; ++i) add(g_objectBanks[m][i], kScriptHostMap);
        for (int j = 0; j < kFloorStateCount; ++j) add(g_floorStates[m][j], kScriptHostMap);
    }
    for (int b = 0; b < kSceneBanks; ++b)
        for (int i = 0; i < kSceneIndices; ++i) add(g_sceneEvents[b][i], kScriptHostScene);
    for (const FacilityRecord& f : FacilityTable())
        if (f.nDestScreen == kScreenDungeon && f.nDungeon >= 0 && f.nDungeon < kMapCount)
            arrivals[static_cast<size_t>(f.nDungeon)].insert({-f.nStartX, -f.nStartY});
    return arrivals;
}

// Walking from the arrival cells, every object is reached: a thing to talk to from a cell
// beside it, a stair or circle on its own cell. People who never move block their cell; the
// floor's guardians block it only until they fall.
TEST(MapContent, EveryObjectCanBeReachedOnFoot) {
    InitNewGame();
    auto arrivals = ArrivalCells();
    for (int map : kStoryMaps) {
        SCOPED_TRACE(map);
        const FloorRecord& f = g_floorRecords[map];
        std::vector<const EventRecord*> objects;
        for (int i = 0; i < f.nObjectCount; ++i) objects.push_back(&g_objectBanks[map][i]);
        for (int j = 0; j < f.nStateEnd - kFloorStateSlot; ++j) objects.push_back(&g_floorStates[map][j]);
        std::set<std::pair<int, int>> blocked;
        for (const EventRecord* o : objects)
            if (o->nPresent == 1 && o->nWalkOnto == 0 && o->nKind != 3 && o->nMoveType != 2 && !HasBattle(*o))
                blocked.insert({o->nX / 16, o->nY / 16});
        ASSERT_FALSE(arrivals[static_cast<size_t>(map)].empty()) << "nothing leads onto the floor";
        std::set<std::pair<int, int>> reached;
        std::queue<std::pair<int, int>> open;
        for (auto cell : arrivals[static_cast<size_t>(map)]) {
            reached.insert(cell);
            open.push(cell);
        }
        const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
        while (!open.empty()) {
            auto cell = open.front();
            open.pop();
            for (int k = 0; k < 4; ++k) {
                std::pair<int, int> next{cell.first + dx[k], cell.second + dy[k]};
                if (!FloorCell(map, next.first, next.second) || blocked.count(next) || reached.count(next)) continue;
                reached.insert(next);
                open.push(next);
            }
        }
        for (const EventRecord* o : objects) {
            if (o->nScript[0] == 0 || o->nKind == 3) continue;
            int c = o->nX / 16, r = o->nY / 16;
            bool ok = o->nWalkOnto == 1 && reached.count({c, r});
            for (int k = 0; k < 4 && !ok; ++k) ok = reached.count({c + dx[k], r + dy[k]}) > 0;
            EXPECT_TRUE(ok) << o->nX / 16 << "," << o->nY / 16 << " cannot be reached";
        }
    }
}

}  // namespace
