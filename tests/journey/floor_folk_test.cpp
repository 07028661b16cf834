// The people and things of the upper floors on the real game loop, talked to as a player does:
// the courier who teaches the quick step once the party has walked enough, the monsters' nest
// that starts a fight, the incense burner that keeps the monsters away, the chest that is a trap,
// and the three traders of the tenth floor, each opening their own shop. With HORTENSIO_SHOTS
// set, each is saved as a frame (folk_*.png).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/chapters.h"
#include "content/items.h"
#include "content/shops.h"
#include "data/general_block.h"
#include "data/inventory.h"
#include "data/new_game.h"
#include "data/unit.h"
#include "dungeon/dungeon.h"
#include "dungeon/map_model.h"
#include "event/event_record.h"
#include "event/script.h"
#include "event/story_window.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "menu/shop.h"
#include "tests/harness/harness.h"
#include "tests/journey/talk.h"

namespace {

bool Walking() {
    return g_nScreenActive[kScreenDungeon] == 1 && g_nDungeonState == 2 && g_nFadeInRequest == 0 &&
           !g_nPlayerMoving;
}

// A new game's party standing on the map at the cell, turned towards the key's direction.
void StandAt(int map, int column, int row, int key, int facing) {
    ASSERT_TRUE(harness::StartGame());
    harness::ResetToTitle(5);
    g_nScreenActive[kScreenTitleMenu] = 0;
    InitNewGame();
    g_generalBlock.nResumeHub = 1;
    g_nMapId = map;
    PlaceParty(column, row);
    g_nDungeonState = 0;
    ActivateScreen(kScreenDungeon);
    ASSERT_TRUE(harness::RunUntil(Walking, 300));
    g_nEncountersOn = 0;  // no random battle while turning
    ASSERT_TRUE(harness::HoldUntil(key, [facing] { return Walking() && g_nPlayerFacing == facing; }, 300, 2));
    ASSERT_EQ(PartyColumn(), column) << "turned on the spot";
    ASSERT_EQ(PartyRow(), row);
}

// A shot's file name: spaces become underscores.
std::string ShotName(std::string name) {
    for (char& c : name)
        if (c == ' ') c = '_';
    return name;
}

using journey::Contains;
using journey::TalkThrough;

struct Steps {
    const char* name;
    int steps;
    bool feather;
    const char* says;
    bool quickStep;
};

class Courier : public ::testing::TestWithParam<Steps> {};

TEST_P(Courier, TeachesTheQuickStepToThoseWhoWalkedEnough) {
    const Steps& c = GetParam();
    StandAt(kMapB2, 44, 3, kKeyUp, 2);
    g_generalBlock.nStepCounter = c.steps;
    if (c.feather) {
        ASSERT_EQ(AddItem(kItemFastWalking), 1);
    }
    g_nFastWalk = c.feather ? 1 : 0;
    std::vector<std::string> said = TalkThrough(ShotName(std::string("folk_courier_") + c.name));
    EXPECT_TRUE(Contains(said, c.says)) << c.says;
    EXPECT_EQ(g_nFastWalk, c.quickStep ? 1 : 0);
}

const Steps kSteps[] = {
    {"few steps", 40, false, u8"もっと歩いて", false},
    {"nearly there", 185, false, u8"あと少しだ", false},
    {"walked enough", 260, false, u8"コツを教えよう", true},
    {"with the feather", 10, true, u8"ボルクじいさん", true},
};

INSTANTIATE_TEST_SUITE_P(FloorFolk, Courier, ::testing::ValuesIn(kSteps), harness::CaseName());

TEST(FloorFolk, TheNestStartsAFightWithTheFloorsMonsters) {
    StandAt(kMapB3, 27, 21, kKeyLeft, 4);
    std::vector<std::string> said = TalkThrough("folk_nest");
    EXPECT_TRUE(Contains(said, u8"魔物の巣"));
    EXPECT_TRUE(harness::RunUntil([] { return g_nScreenActive[kScreenBattle] == 1; }, 400)) << "a battle starts";
}

TEST(FloorFolk, TheIncenseKeepsTheMonstersOffTheFloor) {
    StandAt(kMapLift, 3, 4, kKeyLeft, 4);
    g_nEncountersOn = 1;
    std::vector<std::string> said = TalkThrough("folk_incense");
    EXPECT_TRUE(Contains(said, u8"魔物は寄ってこない"));
    EXPECT_EQ(g_nEncountersOn, 0);
}

TEST(FloorFolk, TheChestWithAHoleIsATrapThatSpringsOnce) {
    StandAt(kMapGrove, 44, 2, kKeyRight, 6);
    const int hp = g_roster[0].nHp;
    std::vector<std::string> said = TalkThrough("folk_trap_chest");
    EXPECT_TRUE(Contains(said, u8"妙な穴"));
    harness::RunFrames(200);
    harness::SaveShot("folk_trap_chest_sprung");
    for (int i = 0; i < 20 && !Walking(); ++i) harness::Tap(kKeyZ, 20);
    EXPECT_EQ(g_roster[0].nHp, hp - 15);
    EXPECT_EQ(g_floorStates[kMapGrove][9].nDone, 1);
}

struct Trader {
    const char* name;
    int column, row, key, facing;
    int shop;
};

class Traders : public ::testing::TestWithParam<Trader> {};

TEST_P(Traders, OpenTheirOwnShop) {
    const Trader& t = GetParam();
    StandAt(kMapWorks, t.column, t.row, t.key, t.facing);
    TalkThrough(ShotName(std::string("folk_") + t.name + "_talk"));
    ASSERT_TRUE(harness::RunUntil([] { return g_nScreenActive[kScreenShop] == 1 && g_nFadeInRequest == 0; }, 400));
    EXPECT_EQ(g_nShopId, t.shop);
    harness::RunFrames(120);
    harness::SaveShot(ShotName(std::string("folk_") + t.name + "_shop"));
}

const Trader kTraders[] = {
    {"smith", 8, 1, kKeyRight, 6, kShopSmithy},
    {"outfitter", 2, 4, kKeyLeft, 4, kShopOutfitter},
    {"deep trader", 5, 18, kKeyLeft, 4, kShopDeepTrader},
};

INSTANTIATE_TEST_SUITE_P(TenthFloor, Traders, ::testing::ValuesIn(kTraders), harness::CaseName());

}  // namespace
