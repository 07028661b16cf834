// The shifting floors through the real screens and keys: from the town's guild down into the
// first generated floor, walking its maze to the stairs, the mission clear with its banner and
// reward, the scene between floors, the floor select and the next floor; a trap on B1; and the
// look of every reach.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <queue>
#include <vector>

#include "content/floors.h"
#include "data/general_block.h"
#include "data/inventory.h"
#include "data/new_game.h"
#include "data/record_files.h"
#include "data/unit.h"
#include "dungeon/dungeon.h"
#include "dungeon/event_popup.h"
#include "dungeon/floor_select.h"
#include "dungeon/map_model.h"
#include "dungeon/mission_clear.h"
#include "event/event_scene.h"
#include "event/script.h"
#include "event/staging.h"
#include "frame/frame_step.h"
#include "frame/images.h"
#include "frame/input.h"
#include "menu/town_select.h"
#include "platform/kit.h"
#include "tests/harness/harness.h"
#include "tests/harness/scratch_dir.h"

namespace {

bool Walkable(int column, int row) {
    const FloorRecord& f = g_floorRecords[g_nMapId];
    if (column < 0 || row < 0 || column >= f.nWidth || row >= f.nHeight) return false;
    uint32_t occupant = g_occupancy[row][column];
    if (occupant != 0 && occupant != 99 && occupant < static_cast<uint32_t>(kObjectSlots)) {
        const EventRecord& o = g_objects[occupant];
        if (o.nPresent == 1) return o.nWalkOnto == 1;
    }
    return TileAttribute(g_terrain[g_nMapId][row][column]) == kTileFloor;
}

// The keys that walk from the party's cell to the target along the shortest way.
std::vector<int> PathTo(int tx, int ty) {
    int sx = PartyColumn(), sy = PartyRow();
    static int from[kMapRows][kMapCols];
    for (auto& row : from)
        for (int& v : row) v = -1;
    std::queue<std::pair<int, int>> open;
    open.push({sx, sy});
    from[sy][sx] = 4;
    const int dx[4] = {0, 0, -1, 1}, dy[4] = {-1, 1, 0, 0};
    const int keys[4] = {kKeyUp, kKeyDown, kKeyLeft, kKeyRight};
    while (!open.empty()) {
        auto [x, y] = open.front();
        open.pop();
        if (x == tx && y == ty) break;
        for (int d = 0; d < 4; ++d) {
            int nx = x + dx[d], ny = y + dy[d];
            if (nx < 0 || ny < 0 || nx >= kMapCols || ny >= kMapRows || from[ny][nx] != -1) continue;
            if (!Walkable(nx, ny)) continue;
            from[ny][nx] = d;
            open.push({nx, ny});
        }
    }
    std::vector<int> path;
    if (from[ty][tx] == -1) return path;
    for (int x = tx, y = ty; x != sx || y != sy;) {
        int d = from[y][x];
        path.insert(path.begin(), keys[d]);
        x -= dx[d];
        y -= dy[d];
    }
    return path;
}

// Walks there with the arrow keys, a cell at a time; false when a step does not move.
bool WalkTo(int tx, int ty) {
    std::vector<int> path = PathTo(tx, ty);
    if (path.empty()) return false;
    for (int key : path) {
        int x = PartyColumn(), y = PartyRow();
        if (!harness::HoldUntil(key, [x, y] { return g_nDungeonState != 3 && (PartyColumn() != x || PartyRow() != y); }, 60))
            return false;
        if (g_nScreenActive[kScreenDungeon] == 0) return true;  // the last step left the floor
    }
    return true;
}

// A destination menu of so many rows waits for its choice.
bool MenuShown(int rows) {
    return g_nEventOverlay == 1 && g_nBackgroundStage == 1 && g_nMenuLines == rows &&
           g_nScreenActive[kScreenStoryWindow] == 0;
}

bool TapUntil(int key, const std::function<bool()>& done, int limit) {
    for (int frame = 0; frame < limit; frame += 20) {
        if (done()) return true;
        harness::Tap(key, 19);
    }
    return done();
}

// The mission clear writes the score file: the journeys run in a scratch folder of their own.
class ShiftingFloors : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness::StartGame());
        scratch_ = std::make_unique<harness::ScratchWorkingDir>("shifting-floors");
        ASSERT_TRUE(scratch_->ok());
        ResetRecordState();
        harness::ResetToTitle();
        g_nScreenActive[kScreenTitleMenu] = 0;
        InitNewGame();
    }
    void TearDown() override {
        scratch_.reset();
        ResetRecordState();
    }
    std::unique_ptr<harness::ScratchWorkingDir> scratch_;

    void EnterFloor(int floor) {
        g_nMapId = kGeneratedMapBase;
        g_nFloor = floor;
        g_nDungeonState = 0;
        ActivateScreen(kScreenDungeon);
        ASSERT_TRUE(harness::RunUntil([] { return g_nDungeonState == 2 && g_nFadeInRequest == 0; }, 400));
        harness::RunFrames(5);
    }
};

TEST_F(ShiftingFloors, FromTheGuildDownToTheStairsAndOnThroughTheFloorSelect) {
    // The guild of the town list, and its desk.
    ActivateScreen(kScreenTownSelect);
    harness::RunFrames(40);
    ASSERT_EQ(g_townList[g_nTownCursor].nId, 1) << "the guild heads the town list";
    harness::Tap(kKeyZ, 60);
    ASSERT_TRUE(TapUntil(kKeyZ, [] { return MenuShown(4); }, 1200));
    EXPECT_TRUE(harness::Drew(u8"虹の迷宮へ向かう"));
    harness::SaveShot("shifting_01_guild_desk");
    harness::Tap(kKeyZ, 30);  // 虹の迷宮へ向かう
    ASSERT_TRUE(TapUntil(kKeyZ, [] { return g_nScreenActive[kScreenDungeon] == 1 && g_nDungeonState == 100; }, 1200));
    harness::RunFrames(30);
    EXPECT_TRUE(harness::Drew(u8"地下 1 階"));
    harness::SaveShot("shifting_02_banner");
    ASSERT_TRUE(harness::RunUntil([] { return g_nDungeonState == 2 && g_nFadeInRequest == 0; }, 400));
    harness::RunFrames(5);
    EXPECT_EQ(g_nMapId, 0);
    EXPECT_EQ(g_nFloor, 0);
    harness::SaveShot("shifting_03_first_floor");

    // Through the maze to the stairs.
    const EventRecord& goal = g_objects[kGoalSlot];
    ASSERT_EQ(goal.nPresent, 1);
    int gx = goal.nX / 16, gy = goal.nY / 16;
    std::vector<int> path = PathTo(gx, gy);
    ASSERT_FALSE(path.empty()) << "the stairs can be reached";
    ASSERT_GT(path.size(), 1u);
    // Two steps short of the stairs, for a picture of the maze around them.
    for (size_t i = 0; i + 2 < path.size(); ++i) {
        int x = PartyColumn(), y = PartyRow();
        ASSERT_TRUE(harness::HoldUntil(path[i], [x, y] { return g_nDungeonState == 2 && (PartyColumn() != x || PartyRow() != y); }, 60));
    }
    harness::RunFrames(5);
    harness::SaveShot("shifting_04_near_the_stairs");
    ASSERT_TRUE(WalkTo(gx, gy));
    ASSERT_TRUE(harness::RunUntil([] { return g_nScreenActive[kScreenMissionClear] == 1; }, 200));

    // The mission clear: the banner, the first reward, the hand-over to the scene.
    ASSERT_TRUE(harness::RunUntil([] { return g_nMissionClearStep == 2; }, 200));
    harness::RunFrames(20);
    harness::SaveShot("shifting_05_mission_clear");
    int reward = GeneratedFloorBank()[0][0].nFirstClearReward;
    ASSERT_TRUE(harness::RunUntil([] { return g_nScreenActive[kScreenStoryWindow] == 1; }, 400));
    harness::RunFrames(40);
    harness::SaveShot("shifting_06_reward");
    EXPECT_EQ(CountItem(reward), 1);
    ASSERT_TRUE(TapUntil(kKeyZ, [] { return g_nScreenActive[kScreenEventScene] == 1 && MenuShown(3); }, 2000));
    EXPECT_EQ(g_nFloor, 1);
    EXPECT_EQ(g_progressTables.tables[2][0][0], 1u);
    harness::RunFrames(20);
    harness::SaveShot("shifting_07_between_floors");

    // The floor select from the scene, and back.
    harness::Tap(kKeyDown);
    harness::Tap(kKeyZ);  // 虹の迷宮の記録を見る
    ASSERT_TRUE(harness::RunUntil([] { return g_nScreenActive[kScreenFloorSelect] == 1 && g_nFloorSelectStep == 22; }, 300));
    harness::RunFrames(10);
    EXPECT_TRUE(harness::Drew(u8"地下  1 階"));
    EXPECT_TRUE(harness::Drew(u8"到達済み"));
    harness::SaveShot("shifting_08_floor_select");
    harness::Tap(kKeyX);
    ASSERT_TRUE(harness::RunUntil([] { return g_nScreenActive[kScreenEventScene] == 1 && MenuShown(3); }, 300));

    // On down to the second floor (the menu kept its cursor on the record).
    harness::Tap(kKeyUp);
    harness::Tap(kKeyZ);  // さらに下の階へ進む
    ASSERT_TRUE(harness::RunUntil([] { return g_nScreenActive[kScreenDungeon] == 1 && g_nDungeonState == 2; }, 600));
    EXPECT_EQ(g_nFloor, 1);
    EXPECT_EQ(g_floorRecords[0].nId, 1);
}

TEST_F(ShiftingFloors, AClearedFloorIsPickedInTheFloorSelect) {
    for (int f = 0; f <= 3; ++f) g_progressTables.tables[2][0][f] = 1;
    // The guild's record: the first floor has no fierce individuals and can be entered again.
    g_nMapId = 0;
    g_nFloorSelectMapRequest = kGeneratedMapBase;
    ActivateScreen(kScreenFloorSelect);
    ASSERT_TRUE(harness::RunUntil([] { return g_nFloorSelectStep == 22; }, 200));
    harness::Tap(kKeyDown);
    harness::Tap(kKeyZ);
    EXPECT_EQ(g_nFloorSelectStep, 24) << "the second floor still has its fierce individuals";
    harness::SaveShot("floor_select_refused");
    harness::Tap(kKeyZ);
    EXPECT_EQ(g_nFloorSelectStep, 22);
    harness::Tap(kKeyUp);
    harness::Tap(kKeyZ);
    ASSERT_TRUE(harness::RunUntil([] { return g_nScreenActive[kScreenDungeon] == 1 && g_nDungeonState == 2; }, 600));
    EXPECT_EQ(g_nFloor, 0);
    EXPECT_EQ(g_nMapId, 0);
}

TEST_F(ShiftingFloors, ATrapOnTheFirstFloorSpringsUnderTheParty) {
    // B1's spear trap lies in the pillared room north of the long corridor, at (19, 5).
    g_nMapId = 2;
    PlaceParty(17, 5);
    g_nDungeonState = 0;
    ActivateScreen(kScreenDungeon);
    ASSERT_TRUE(harness::RunUntil([] { return g_nDungeonState == 2; }, 300));
    int hp = g_roster[0].nHp;
    harness::HoldUntil(kKeyRight, [] { return PartyColumn() == 18 && g_nDungeonState == 2; }, 60);
    harness::HoldUntil(kKeyRight, [] { return g_nEventPopupActive == 1; }, 60);
    ASSERT_EQ(g_nEventPopupActive, 1);
    harness::RunFrames(10);
    harness::SaveShot("trap_01_spears");
    ASSERT_TRUE(harness::RunUntil([] { return g_nEventPopupPhase == 1; }, 200));
    harness::RunFrames(2);
    EXPECT_TRUE(harness::Drew(u8"12 のダメージを受けた"));
    EXPECT_EQ(g_roster[0].nHp, hp - 12 > 0 ? hp - 12 : 1);
    harness::SaveShot("trap_02_loss");
    // The loss message stays its three seconds at the foot of the screen while the party walks
    // on across the room.
    harness::Hold(kKeyRight);
    int shown = 3;  // the frame it began in and the two after
    for (int f = 0; f < 240; ++f) {
        harness::RunFrame();
        const KitTraceEntry* e = harness::TextDrawn(u8"12 のダメージを受けた", KitMakeColor(255, 255, 255));
        if (!e) continue;
        ++shown;
        EXPECT_EQ(e->x, 2 * 8);
        EXPECT_EQ(e->y, 2 * 224);
    }
    harness::Release(kKeyRight);
    EXPECT_EQ(PartyColumn(), 23) << "the party walked on while the message showed";
    EXPECT_EQ(shown, kTrapMessageFrames);

    // B2's warp trap throws the party back to the first room.
    g_nMapId = 3;
    PlaceParty(19, 18);
    g_nDungeonState = 0;
    ActivateScreen(kScreenDungeon);
    ASSERT_TRUE(harness::RunUntil([] { return g_nDungeonState == 2 && g_nEventPopupActive == 0; }, 300));
    harness::HoldUntil(kKeyRight, [] { return g_nEventPopupActive == 1; }, 60);
    harness::RunFrames(12);
    harness::SaveShot("trap_03_warp");
    ASSERT_TRUE(harness::RunUntil([] { return g_nScreenActive[kScreenDungeon] == 1 && g_nDungeonState == 2 && PartyColumn() == 4; }, 400));
    EXPECT_EQ(PartyRow(), 3);
}

// The look of each reach: its tileset carved and drawn around the party (a picture of each).
TEST_F(ShiftingFloors, EveryReachDrawsItsMaze) {
    const int floors[] = {0, 10, 20, 30, 40, 45};
    for (int floor : floors) {
        std::srand(100 + floor);
        EnterFloor(floor);
        int tiles = 0;
        for (const KitTraceEntry& e : KitTraceEntries())
            if (e.kind == kTraceImage && e.w == 32 && e.h == 32 && e.handle != g_nMiniChrSheet) ++tiles;
        EXPECT_GT(tiles, 100) << "floor " << floor << ": the maze fills the view";
        EXPECT_EQ(g_floorRecords[0].nTileset, GeneratedFloorBank()[0][floor].nTileset);
        harness::SaveShot("reach_" + std::to_string(floor));
    }
}

}  // namespace
