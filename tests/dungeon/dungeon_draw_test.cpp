// The dungeon's picture: which cells, objects and party frames are drawn where, and a golden
// frame of a small room with the party beside a chest.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "battle/battle_state.h"
#include "dungeon/dungeon_draw.h"
#include "dungeon/dungeon.h"
#include "dungeon/encounters.h"
#include "dungeon/map_model.h"
#include "event/event_record.h"
#include "event/script.h"
#include "frame/draw.h"
#include "frame/effects.h"
#include "frame/frame_step.h"
#include "frame/images.h"
#include "platform/kit.h"
#include "tests/harness/harness.h"

namespace {

const int kSlot = 7;  // a map slot the test fills itself

// A 12x9 room walled in stone, with a pool and floor variants; the party stands at (5, 4).
void BuildRoom() {
    ASSERT_TRUE(harness::StartGame());
    harness::ResetToTitle();
    g_nScreenActive[kScreenTitleMenu] = 0;
    for (auto& row : g_terrain[kSlot])
        for (int& t : row) t = -1;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 12; ++c) {
            bool wall = r == 0 || r == 8 || c == 0 || c == 11;
            int t = wall ? 120 : 140;
            if (!wall && (r * 7 + c * 3) % 11 == 0) t = 142;
            if (!wall && r == 2 && c >= 3 && c <= 5) t = 143;
            if (r >= 5 && r <= 6 && c >= 8 && c <= 9) t = 121;
            g_terrain[kSlot][r][c] = t;
        }
    FloorRecord& f = g_floorRecords[kSlot];
    std::memset(&f, 0, sizeof(f));
    f.nWidth = 12;
    f.nHeight = 9;
    f.nObjectCount = 1;
    f.nStateEnd = 0;
    f.nBackgroundMode = 0;
    f.nBattleMidi = f.nBattleMp3 = -1;
    std::memset(g_objects, 0, sizeof(g_objects));
    EventRecord& chest = g_objects[1];
    chest.nX = 16 * 6;
    chest.nY = 16 * 4;
    chest.nSpriteColumn = 2;
    chest.nSpriteRow = 28;
    chest.nPresent = 1;
    g_nMapId = kSlot;
    g_nDungeonState = 2;
    g_nScrollX = g_nScrollY = 0;
    g_nPartyBaseX = -5;
    g_nPartyBaseY = -4;
    g_nPlayerFacing = 6;
    g_nTouchSlot = 0;
    g_nEventPc = 0;
    g_menuAnimations[0].cell = 1;
    g_menuAnimations[0].tick = -1;
    g_menuAnimations[0].position = 0;
    g_menuAnimations[0].initialised = 0;
}

std::vector<std::string> MiniChrCells() {
    std::vector<std::string> cells;
    for (const KitTraceEntry& e : KitTraceEntries())
        if (e.kind == kTraceImage && e.handle == g_nMiniChrSheet)
            cells.push_back(e.text + "@" + std::to_string(e.x / 2) + "," + std::to_string(e.y / 2));
    return cells;
}

void DrawOnce() {
    KitTraceClear();
    KitClearScreen(nullptr);
    DrawDungeon();
}

TEST(DungeonDraw, TilesPartyAndChestWhereTheyBelong) {
    BuildRoom();
    DrawOnce();
    int tiles = 0;
    for (const KitTraceEntry& e : KitTraceEntries())
        if (e.kind == kTraceImage && e.w == 32 && e.h == 32 && e.handle != g_nMiniChrSheet) ++tiles;
    EXPECT_EQ(tiles, 12 * 9);  // the whole room lies in the 22x17 cells around the party; -1 is not drawn
    std::vector<std::string> cells = MiniChrCells();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0], "32,448,16,16@176,112");  // the chest, shut, right of the party
    EXPECT_EQ(cells[1], "112,800,16,16@160,110");  // the party facing right, first step
    g_objects[1].nDone = 1;
    DrawOnce();
    EXPECT_EQ(MiniChrCells()[0], "48,448,16,16@176,112");
}

TEST(DungeonDraw, WalkersShareTheFortyOneFrameRhythm) {
    BuildRoom();
    g_objects[1].nMoveType = 2;  // a wanderer
    g_objects[1].nSpriteRow = 3;
    g_objects[1].nFacing = 4;
    g_objects[2] = g_objects[1];
    g_objects[2].nMoveType = 4;  // turns in place: its own column plus facing
    g_objects[2].nSpriteColumn = 1;
    g_floorRecords[kSlot].nObjectCount = 2;
    std::vector<int> partyCols;
    for (int frame = 0; frame < 82; ++frame) {
        DrawOnce();
        std::vector<std::string> cells = MiniChrCells();
        ASSERT_EQ(cells.size(), 3u);
        int wx, px;
        std::sscanf(cells[0].c_str(), "%d", &wx);
        std::sscanf(cells[2].c_str(), "%d", &px);
        EXPECT_EQ(wx / 16 - 4, px / 16 - 6);  // the same step as the party
        EXPECT_EQ(cells[1].substr(0, cells[1].find('@')), "80,48,16,16");
        partyCols.push_back(px / 16 - 6);
    }
    int ones = 0;
    for (int i = 0; i < 41; ++i) ones += partyCols[i] == 1 ? 1 : 0;
    EXPECT_EQ(ones, 21);
    for (int i = 0; i < 41; ++i) EXPECT_EQ(partyCols[i], partyCols[i + 41]);
}

TEST(DungeonDraw, ColumnsBeyondTheMapEdgeAreNotWrapped) {
    BuildRoom();
    g_terrain[kSlot][4][79] = 140;
    g_terrain[kSlot][4][0] = 140;
    g_nPartyBaseX = -78;  // the party at column 78: columns 67..88 are visited
    DrawOnce();
    int tiles = 0;
    for (const KitTraceEntry& e : KitTraceEntries())
        if (e.kind == kTraceImage && e.w == 32 && e.handle != g_nMiniChrSheet) ++tiles;
    EXPECT_EQ(tiles, 1);
}

TEST(DungeonDraw, PartyHiddenWhileAWarpTrapRuns) {
    BuildRoom();
    g_objects[3].nScript[4] = -20;
    g_objects[3].nScript[5] = 1;
    g_nTouchSlot = 3;
    g_nEventPc = 4;
    DrawOnce();
    EXPECT_EQ(MiniChrCells().size(), 1u);
}

TEST(DungeonDraw, BannerIsCentredOnItsBytes) {
    BuildRoom();
    g_nDungeonState = 100;
    std::snprintf(g_floorBannerText, sizeof(g_floorBannerText), "地下 10 階");
    ASSERT_EQ(std::strlen(g_floorBannerText), 10u);
    DrawOnce();
    std::vector<std::pair<int, int>> at;
    for (const KitTraceEntry& e : KitTraceEntries())
        if (e.kind == kTraceText) at.push_back({e.x / 2, e.y / 2});
    ASSERT_EQ(at.size(), 2u);
    EXPECT_EQ(at[0], std::make_pair(120, 101));
    EXPECT_EQ(at[1], std::make_pair(119, 100));
    g_floorBannerText[0] = 0;
}


// The first floor's north-east room, entered as the game enters it: its walls with their tops
// and lit fronts, a torch, the flagstones and their rune inlay, the stairs down and the locked
// chest. The party stands at (40, 3) facing down, on its first step.
void EnterFirstFloorRoom() {
    ASSERT_TRUE(harness::StartGame());
    harness::ResetToTitle();
    g_nScreenActive[kScreenTitleMenu] = 0;
    g_nMapId = 2;
    PlaceParty(40, 3);
    g_nDungeonState = 0;
    ActivateScreen(kScreenDungeon);
    ASSERT_TRUE(harness::RunUntil([] { return g_nDungeonState == 2 && g_nFadeInRequest == 0; }, 300));
    harness::RunFrames(10);
    g_nPlayerFacing = 0;
    g_menuAnimations[0].cell = 1;
    g_menuAnimations[0].tick = -1;
    g_menuAnimations[0].position = 0;
    g_menuAnimations[0].initialised = 0;
    KitSetBrightness(255, 255, 255);
    KitSetBlendMode(0, 0);
}

// The locked chest of the room (a floor-state object).
EventRecord* LockedChestInTheRoom() {
    for (EventRecord& r : g_objects)
        if (r.nPresent == 1 && r.nSpriteColumn == 4 && r.nSpriteRow == 28) return &r;
    return nullptr;
}

TEST(DungeonDraw, RoomOfTheFirstFloorMatchesTheGoldenFrame) {
    harness::Pictures pictures;
    EnterFirstFloorRoom();
    ASSERT_NE(LockedChestInTheRoom(), nullptr);
    DrawOnce();
    EXPECT_TRUE(harness::MatchesGolden("dungeon_room.png"));
}

// The golden frame tells a wrong picture from the right one: each of these faults of the room
// changes far more pixels than the comparison allows.
TEST(DungeonDraw, TheGoldenFrameRefusesAWrongRoom) {
    if (std::getenv("HORTENSIO_UPDATE_GOLDEN")) GTEST_SKIP() << "the golden frames are being rewritten";
    harness::Pictures pictures;
    struct Fault {
        const char* name;
        void (*apply)();
    };
    const Fault faults[] = {
        {"the party is not drawn",  // as while a warp trap runs
         [] {
             g_objects[3].nScript[4] = -20;
             g_objects[3].nScript[5] = 1;
             g_nTouchSlot = 3;
             g_nEventPc = 4;
         }},
        {"the chest is not drawn", [] { LockedChestInTheRoom()->nPresent = 0; }},
        {"the party faces left", [] { g_nPlayerFacing = 4; }},
        {"the party faces up", [] { g_nPlayerFacing = 2; }},
        {"the party stands one cell lower", [] { g_nPartyBaseY -= 1; }},
        {"the chest stands one cell lower", [] { LockedChestInTheRoom()->nY += 16; }},
        {"the chest is open", [] { LockedChestInTheRoom()->nDone = 1; }},
    };
    for (const Fault& f : faults) {
        EnterFirstFloorRoom();
        ASSERT_NE(LockedChestInTheRoom(), nullptr);
        f.apply();
        DrawOnce();
        EXPECT_GT(harness::DifferenceFromGolden("dungeon_room.png"), harness::kGoldenPixelsAllowed) << f.name;
    }
    g_nTouchSlot = 0;
    g_nEventPc = 0;
}

}  // namespace

// The first shifting floor as a seed carves it: its walls, rims, corners and faces join, the
// rock shows past the outer walls, the stairs and the gold box stand on their dead ends.
TEST(DungeonDraw, AShiftingFloorMatchesTheGoldenFrame) {
    harness::Pictures pictures;
    BuildRoom();
    g_nScreenActive[kScreenDungeon] = 1;
    std::srand(21);
    g_nMapId = kGeneratedMapBase;
    g_nFloor = 0;
    g_nDungeonState = 0;
    UpdateDungeon();
    ASSERT_EQ(g_nDungeonState, 100);
    g_nDungeonState = 2;  // past the banner
    g_nScreenActive[kScreenDungeon] = 0;
    KitSetBrightness(255, 255, 255);
    KitSetBlendMode(0, 0);
    DrawOnce();
    int tiles = 0;
    for (const KitTraceEntry& e : KitTraceEntries())
        if (e.kind == kTraceImage && e.w == 32 && e.h == 32 && e.handle != g_nMiniChrSheet) ++tiles;
    EXPECT_GT(tiles, 200) << "the maze fills the view";
    EXPECT_TRUE(harness::MatchesGolden("shifting_floor.png"));
    harness::SaveShot("shifting_floor");
}
