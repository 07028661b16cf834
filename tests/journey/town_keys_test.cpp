// The town half of the game as a new player reaches it with the keys alone, on the real frame
// loop: the title's new game and the opening, the hub's main menu and its エキストラダンジョン into
// the town select, each of the town's shops with a buy, a sale and a refusal, the guild's desk
// and a floor of 虹の迷宮 and back, a free scenario and back, a book written at the hub and
// loaded from the title, キャラメイク to the register, and the town again after the load. Also
// the first chapter's guardian as a player meets it who fights only what the road brings.
//
// Nothing of the game's state is written after the title appears: the plays only read it to
// decide which key a player would press next. With HORTENSIO_SHOTS set, each place is kept as a
// picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/chapters.h"
#include "content/facilities.h"
#include "content/items.h"
#include "content/shops.h"
#include "content/story_content.h"
#include "data/inventory.h"
#include "dungeon/mission_clear.h"
#include "menu/character_creation.h"
#include "menu/creation_pools.h"
#include "menu/items_screen.h"
#include "tests/harness/scratch_dir.h"
#include "tests/journey/keyed_play.h"

namespace {

using keyed::On;
using keyed::PlayTheOpening;
using keyed::Press;

const unsigned kSeed = 2037;

class TownKeys : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness::StartGame());
        scratch_ = std::make_unique<harness::ScratchWorkingDir>("town-keys");
        ASSERT_TRUE(scratch_->ok());
        harness::ResetToTitle(kSeed);
        keyed::Quiet();
        keyed::TheDiary() = keyed::Diary{};
        keyed::SeenScreens().clear();
        started_ = std::chrono::steady_clock::now();
    }
    void TearDown() override {
        harness::ReleaseAll();
        keyed::Loud();
        scratch_.reset();
    }
    double Seconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    }
    std::unique_ptr<harness::ScratchWorkingDir> scratch_;
    std::chrono::steady_clock::time_point started_;
};


// ---- places ---------------------------------------------------------------------------------

const int kFacilityGuild = 1;
const int kFacilityRumours = 53;    // 小話　灯火亭のうわさ
const int kFacilityKnightTale = 89;  // 外伝　古株の騎士
const int kFacilityLetter = 85;      // 外伝　姉の手紙
const int kHubRowStory = 0, kHubRowFree = 1, kHubRowTown = 2, kHubRowSave = 3, kHubRowCreation = 4;
const int kDeskDown = 1, kDeskRecord = 2, kDeskGoodbye = 4;
const int kBetweenRecord = 2, kBetweenHome = 3;

// Cancel until the hub's main menu.
bool CancelToHubMenu() {
    for (int press = 0; press < 4 && !keyed::AtHubMenu(); ++press) {
        Press(kKeyX);
        keyed::Arrive();
    }
    return keyed::AtHubMenu();
}

bool Shows(const std::string& part) { return keyed::Shows(keyed::Read(), part); }

// The screens of keyed::kScreensOfTheTownJourneys a journey is the proof of (the tour of every
// screen leaves them to these journeys).
void ExpectReached(std::initializer_list<int> screens) {
    for (int id : screens) EXPECT_EQ(keyed::SeenScreens().count(id), 1u) << "screen " << id << " was reached";
}

// How much of one more frame is lit: the mean of its pixels' brightest channel, and how many of
// them are near white (the texts).
struct Light {
    double mean = 0;
    int white = 0;
};
Light LightOfAFrame() {
    Light light;
    std::vector<uint32_t> pixels;
    {
        harness::Pictures pictures;
        harness::RunFrame();
        EXPECT_EQ(KitReadPixels(pixels), 0);
    }
    KitSetDrawingOff(1);  // the play goes on without drawing
    for (uint32_t p : pixels) {
        const uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        light.mean += std::max({r, g, b});
        if (r > 220 && g > 220 && b > 220) ++light.white;
    }
    if (!pixels.empty()) light.mean /= static_cast<double>(pixels.size());
    return light;
}

// ---- shops ----------------------------------------------------------------------------------

bool AtShopMenu() { return On(kScreenShop) && g_nShopState == kShopMenu && keyed::Standing(); }
const ShopRecord& Shop() { return ShopTable()[g_nShopId]; }
int Price(int item) { return g_itemTable[item].nBuyPrice; }

// The goods place of the cheapest item on sale, or of the dearest.
int GoodsPlace(bool cheapest) {
    int best = -1;
    for (int k = 0; k < kShopGoods; ++k) {
        const int item = Shop().nGoods[k];
        if (item <= 0) continue;
        if (best < 0 || (cheapest ? Price(item) < Price(Shop().nGoods[best]) : Price(item) > Price(Shop().nGoods[best])))
            best = k;
    }
    return best;
}

// From the shop's menu into the buy list, decide on a place, and back to the list (through the
// refusal when there is one).
bool BuyAt(int place, bool* refused, const char* shot = nullptr) {
    if (!AtShopMenu() || !keyed::MoveTo(g_nShopMenuCursor, kShopMenuBuy)) return false;
    Press(kKeyZ);
    if (!keyed::Arrive() || g_nShopState != kShopBuy || !keyed::MoveTo(g_nShopGoodsCursor, place)) return false;
    if (shot) keyed::Look(shot);
    Press(kKeyZ);
    keyed::Arrive();
    *refused = g_nShopState == kShopRefusal;
    if (*refused) {
        EXPECT_TRUE(Shows(u8"ＧＯＬＤが足りません")) << "the refusal says why";
        keyed::Look(std::string(shot ? shot : "town_keys_shop") + "_refused");
        Press(kKeyZ);
        keyed::Arrive();
    }
    if (g_nShopState != kShopBuy) return false;
    Press(kKeyX);  // out of the list: the "again" greeting, then the menu
    return keyed::Arrive() && AtShopMenu();
}

// From the shop's menu through 売る into the items screen, the item found on its tab and sold.
bool Sell(int item, const char* shot) {
    if (!AtShopMenu() || !keyed::MoveTo(g_nShopMenuCursor, kShopMenuSell)) return false;
    Press(kKeyZ);
    if (!keyed::Arrive() || !On(kScreenItems) || g_nItemsState != kItemsTab) return false;
    int index = -1;
    for (int turn = 0; turn < 2 * kItemTabCount && index < 0; ++turn) {
        for (int k = 0; k < kInventoryCapacity && g_itemList[k].nItem != -1; ++k)
            if (g_itemList[k].nItem == item) index = k;
        if (index < 0) Press(g_nItemsTab < kItemSortTab - 1 && turn < kItemTabCount ? kKeyRight : kKeyLeft);
    }
    if (index < 0) return false;
    Press(kKeyZ);
    keyed::Arrive();
    for (int k = 0; k < index % 10; ++k) Press(kKeyDown);
    if (index % 20 >= 10) Press(kKeyRight);
    if (g_nItemsRow != index % 10 || g_nItemsColumn != (index % 20) / 10 || g_nItemsPage != index / 20) return false;
    keyed::Look(shot);
    Press(kKeyZ);
    return keyed::Arrive() && AtShopMenu();
}

// In a shop from the town select: a sale, a buy of the cheapest goods and a refusal of the
// dearest when the purse cannot pay it; then out again to the town select.
void ShopInTown(int facility, int sell, const std::string& name) {
    ASSERT_TRUE(keyed::AtTownSelect());
    ASSERT_TRUE(keyed::ChooseFacility(facility));
    ASSERT_TRUE(keyed::Arrive() && AtShopMenu()) << name << ": " << keyed::Where();
    keyed::Look("town_keys_" + name + "_menu");
    if (sell > 0) {
        const int gold = g_generalBlock.nGold, had = CountItem(sell);
        ASSERT_TRUE(Sell(sell, ("town_keys_" + name + "_sell").c_str())) << name << ": " << keyed::Where();
        EXPECT_EQ(CountItem(sell), had - 1) << name << ": sold";
        EXPECT_EQ(g_generalBlock.nGold, gold + g_itemTable[sell].nSellPrice) << name << ": paid for it";
    }
    const int cheap = GoodsPlace(true), dear = GoodsPlace(false);
    ASSERT_GE(cheap, 0);
    const int item = Shop().nGoods[cheap];
    ASSERT_LE(Price(item), g_generalBlock.nGold) << name << ": the purse pays for the cheapest";
    const int gold = g_generalBlock.nGold, had = CountItem(item);
    bool refused = false;
    ASSERT_TRUE(BuyAt(cheap, &refused, ("town_keys_" + name + "_buy").c_str())) << name << ": " << keyed::Where();
    EXPECT_FALSE(refused);
    EXPECT_EQ(CountItem(item), had + 1) << name << ": bought";
    EXPECT_EQ(g_generalBlock.nGold, gold - Price(item));
    ASSERT_GT(Price(Shop().nGoods[dear]), g_generalBlock.nGold) << name << ": the dearest goods are beyond the purse";
    const int left = g_generalBlock.nGold;
    ASSERT_TRUE(BuyAt(dear, &refused, ("town_keys_" + name + "_dear").c_str())) << name << ": " << keyed::Where();
    EXPECT_TRUE(refused) << name << ": too dear";
    EXPECT_EQ(g_generalBlock.nGold, left) << name << ": nothing paid";
    // 店を出る: the farewell, and back where the shop was entered from.
    ASSERT_TRUE(keyed::MoveTo(g_nShopMenuCursor, kShopMenuLeave));
    Press(kKeyZ);
    ASSERT_TRUE(keyed::Arrive());
    EXPECT_TRUE(keyed::AtTownSelect()) << name << ": out of the shop into " << keyed::Where();
}

// ---- the journeys ---------------------------------------------------------------------------

// From a new game to the hub's main menu and through エキストラダンジョン to the town select.
void ToTheTown() {
    ASSERT_TRUE(PlayTheOpening());
    ASSERT_EQ(g_nHubState, kHubMainList) << "the opening ends on the main story's list";
    keyed::Look("town_keys_01_story_list");
    ASSERT_TRUE(CancelToHubMenu()) << "cancel leads to the main menu; stopped at " << keyed::Where();
    const std::vector<std::string> menu = keyed::Read();
    EXPECT_TRUE(keyed::Shows(menu, u8"エキストラダンジョン") && keyed::Shows(menu, u8"ここまでの出来事を記憶する"));
    keyed::Look("town_keys_02_hub_menu");
    ASSERT_TRUE(keyed::ChooseMenuRow(kHubRowTown));
    ASSERT_TRUE(keyed::AtTownSelect()) << keyed::Where();
    const std::vector<std::string> town = keyed::Read();
    EXPECT_TRUE(keyed::Shows(town, u8"冒険者ギルド") && keyed::Shows(town, u8"武器屋「鉄槌堂」") &&
                keyed::Shows(town, u8"道具屋「灯り屋」") && keyed::Shows(town, u8"メインメニューに戻る"));
    keyed::Look("town_keys_03_town_select");
}

TEST_F(TownKeys, ANewPlayerReachesTheTownAndBuysAndSellsInItsFirstShops) {
    ToTheTown();
    if (HasFatalFailure()) return;
    // The guild's pouch of silver sold at the weapon shop pays for what the shops sell.
    ShopInTown(kFacilityWeaponShop, kItemSilverPouch, "weapon_shop");
    if (HasFatalFailure()) return;
    ShopInTown(kFacilityItemShop, kItemHerb, "item_shop");
    if (HasFatalFailure()) return;
    // The town's way back to the hub.
    ASSERT_TRUE(keyed::ChooseFacility(kFacilityTownReturn));
    ASSERT_TRUE(keyed::Arrive() && keyed::AtHubMenu()) << keyed::Where();
    ExpectReached({kScreenTownSelect, kScreenShop});
    std::printf("town and first shops: %.1f s\n", Seconds());
}

// The adventurer of the first floor passes on the knight's word: the hub announces the knight's
// tale, which opens the armour shop and the sister's letter, which opens the bookshop.
TEST_F(TownKeys, TheKnightsTaleOpensTheArmourShopAndTheBookshop) {
    ASSERT_TRUE(PlayTheOpening());
    ASSERT_TRUE(keyed::ChooseFacility(kFacilityChapter1));
    ASSERT_TRUE(keyed::Arrive() && keyed::Walking() && g_nMapId == kMapMouth);
    ASSERT_TRUE(keyed::WalkOut({23, 1}, [] { return g_nMapId == kMapB1 && keyed::Walking(); }));
    const keyed::Cell adventurer{34, 13};
    ASSERT_TRUE(keyed::WalkUpTo(adventurer, {adventurer.first - 1, adventurer.second}));
    Press(kKeyZ);
    ASSERT_TRUE(keyed::Arrive() && keyed::Walking());
    EXPECT_TRUE(keyed::Saw(412)) << "the knight is looking for the hero";
    // Back up to the great hall and out through its way up: the square, then the hub.
    ASSERT_TRUE(keyed::WalkOut({3, 1}, [] { return g_nMapId == kMapMouth && keyed::Walking(); }));
    keyed::Look("town_keys_04_great_hall");
    ASSERT_TRUE(keyed::WalkOut({23, 23}, [] { return On(kScreenStoryWindow) || On(kScreenScenarioHub); }));
    if (On(kScreenStoryWindow)) {
        harness::RunFrames(30);
        EXPECT_TRUE(Shows(u8"町の広場に出た。"));
        keyed::Look("town_keys_05_square");
    }
    ASSERT_TRUE(keyed::ReadOn([] { return On(kScreenScenarioHub) && g_nHubState == kHubBonus && g_nHubBonusState == 1; }, 3000))
        << keyed::Where();
    harness::RunFrames(3);
    EXPECT_TRUE(Shows(u8"特典『外伝　古株の騎士』が開放されました。"));
    keyed::Look("town_keys_06_bonus");
    Press(kKeyZ);
    ASSERT_TRUE(keyed::Arrive() && keyed::AtHubMenu()) << keyed::Where();
    // The knight's tale: ガルヴァン joins and sends the party to the armour shop; the letter.
    ASSERT_TRUE(keyed::ChooseMenuRow(kHubRowStory));
    ASSERT_TRUE(keyed::ChooseFacility(kFacilityKnightTale));
    ASSERT_TRUE(keyed::Arrive(30000) && On(kScreenScenarioHub)) << keyed::Where();
    EXPECT_EQ(g_generalBlock.nFacilityFlags[kFacilityArmourShop], 1);
    ASSERT_TRUE(keyed::ChooseFacility(kFacilityLetter));
    ASSERT_TRUE(keyed::Arrive(30000) && On(kScreenScenarioHub)) << keyed::Where();
    EXPECT_EQ(g_generalBlock.nFacilityFlags[kFacilityBookShop], 1);
    ASSERT_TRUE(CancelToHubMenu()) << keyed::Where();
    ASSERT_TRUE(keyed::ChooseMenuRow(kHubRowTown) && keyed::AtTownSelect()) << keyed::Where();
    ShopInTown(kFacilityWeaponShop, kItemSilverPouch, "weapon_shop_again");
    if (HasFatalFailure()) return;
    ShopInTown(kFacilityArmourShop, kItemHerb, "armour_shop");
    if (HasFatalFailure()) return;
    ShopInTown(kFacilityBookShop, kItemHerb, "bookshop");
    if (HasFatalFailure()) return;
    std::printf("the knight's tale and the armour shop and bookshop: %.1f s\n", Seconds());
}

// The guild's desk: the party is registered, goes down to the first floor of 虹の迷宮, reaches its
// stairs, looks at the record between floors and comes home through the circle.
TEST_F(TownKeys, TheGuildDeskSendsThePartyDownTheRainbowLabyrinthAndHome) {
    ToTheTown();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(keyed::ChooseFacility(kFacilityGuild));
    // ミレイユ's greeting, the registration and her question each show her face beside them.
    keyed::TheDiary().shots = {{740, "town_keys_07_guild_greeting"}, {1107, "town_keys_09_desk_levels"}};
    std::map<int, bool> herFace;
    int still = 0;
    ASSERT_TRUE(keyed::ReadOn(
        [&] {
            if (keyed::StoryOpen())
                for (const PortraitSlot& slot : g_portraitSlots)
                    herFace[g_nStoryMessage] |= slot.nOccupied && slot.nLit && slot.nFaceY == kFaceMireille;
            still = keyed::Standing() ? still + 1 : 0;
            return still >= 3;
        },
        20000, [] { harness::RunFrame(); }))
        << keyed::Where();
    for (int line : {740, 1106, 1100}) EXPECT_TRUE(herFace[line]) << "her face at message " << line;
    EXPECT_TRUE(keyed::Saw(1106)) << "registered on the first visit";
    EXPECT_EQ(CountItem(kItemNotUsable), 1) << "the guild's card";
    ASSERT_EQ(keyed::ScriptWord(), kDestinationMenu) << keyed::Where();
    EXPECT_TRUE(Shows(u8"虹の迷宮へ向かう"));
    keyed::Look("town_keys_07_guild_desk");
    // The record first (no floor reached yet), and back to the desk with cancel: the desk and its
    // menu, the cursor still on the record, as bright as they were.
    ASSERT_TRUE(keyed::MoveTo(g_nMenuCursor, kDeskRecord));
    const Light desk = LightOfAFrame();
    ASSERT_GT(desk.white, 500) << "the menu's texts";
    ASSERT_TRUE(keyed::Answer(kDeskRecord) && On(kScreenFloorSelect)) << keyed::Where();
    keyed::Look("town_keys_08_floor_record");
    Press(kKeyX);
    ASSERT_TRUE(keyed::Arrive() && keyed::ScriptWord() == kDestinationMenu && On(kScreenEventScene)) << keyed::Where();
    EXPECT_EQ(g_nMenuCursor, kDeskRecord);
    EXPECT_EQ(g_nBrightness, 255);
    const Light back = LightOfAFrame();
    EXPECT_GT(back.mean, 0.95 * desk.mean) << "the desk is lit again";
    EXPECT_GT(back.white, desk.white * 9 / 10) << "its menu shows";
    keyed::Look("town_keys_08_desk_after_the_record");
    ASSERT_TRUE(keyed::Answer(kDeskDown)) << keyed::Where();
    ASSERT_TRUE(keyed::Walking() && g_nGeneratedDungeon == 0 && g_nFloor == 0) << keyed::Where();
    keyed::Look("town_keys_09_rainbow_floor");
    const keyed::Cell stairs = keyed::CellOf(kMissionClear);
    ASSERT_GE(stairs.first, 0) << "the floor's stairs";
    bool banner = false;
    ASSERT_TRUE(keyed::WalkOut(stairs, [&] {
        if (On(kScreenMissionClear) && g_nMissionClearState == 2 && g_nMissionClearStep == 2 && !banner) {
            banner = true;
            keyed::Look("town_keys_10_mission_clear");
        }
        return On(kScreenEventScene) && keyed::Standing();
    }, 60000)) << keyed::Where();
    EXPECT_TRUE(banner) << "the mission clear";
    EXPECT_EQ(g_progressTables.tables[2][0][0], 1) << "the first floor's stairs are reached";
    EXPECT_TRUE(Shows(u8"転移陣で町へ戻る"));
    keyed::Look("town_keys_11_between_floors");
    ASSERT_TRUE(keyed::Answer(kBetweenRecord) && On(kScreenFloorSelect)) << keyed::Where();
    EXPECT_TRUE(Shows(u8"地下  1 階")) << "the record lists the floor reached";
    keyed::Look("town_keys_12_floor_record_after");
    Press(kKeyX);
    ASSERT_TRUE(keyed::Arrive() && keyed::ScriptWord() == kDestinationMenu) << keyed::Where();
    ASSERT_TRUE(keyed::Answer(kBetweenHome)) << keyed::Where();
    EXPECT_TRUE(keyed::AtHubMenu()) << "home through the guild's circle: " << keyed::Where();
    EXPECT_EQ(g_generalBlock.nResumeHubList1, 0) << "the main menu starts afresh";
    // And the town again from there, with the way out of a shop leading back to it.
    ASSERT_TRUE(keyed::ChooseMenuRow(kHubRowTown) && keyed::AtTownSelect()) << keyed::Where();
    ExpectReached({kScreenFloorSelect, kScreenMissionClear});
    std::printf("the guild desk and a floor of the rainbow labyrinth: %.1f s\n", Seconds());
}

// A free scenario and back, a book written at the hub, the title reached through the town's camp
// menu, the book loaded; then, after the load, the town and a shop again, キャラメイク to the
// register, and the guild's desk.
TEST_F(TownKeys, AFreeScenarioABookAtTheHubItsLoadAndCharacterCreation) {
    ToTheTown();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(keyed::ChooseFacility(kFacilityTownReturn) && keyed::Arrive() && keyed::AtHubMenu());
    ASSERT_TRUE(keyed::ChooseMenuRow(kHubRowFree) && On(kScreenScenarioHub) && g_nHubState == kHubFreeList);
    keyed::Look("town_keys_13_free_list");
    ASSERT_TRUE(keyed::ChooseFacility(kFacilityRumours));
    ASSERT_TRUE(keyed::Arrive(30000)) << keyed::Where();
    // The tavern's tale: the soup, the healing, and one of the four rumours the roulette picks.
    EXPECT_TRUE(keyed::Saw(820) && keyed::Saw(821)) << "the soup and the healing";
    EXPECT_TRUE(keyed::Saw(824) || keyed::Saw(825) || keyed::Saw(826) || keyed::Saw(827)) << "a rumour";
    ASSERT_EQ(g_nHubState, kHubFreeList) << "back on the free list: " << keyed::Where();
    ASSERT_TRUE(CancelToHubMenu());
    // The book.
    ASSERT_TRUE(keyed::ChooseMenuRow(kHubRowSave) && On(kScreenSave)) << keyed::Where();
    keyed::Look("town_keys_14_save");
    ASSERT_TRUE(keyed::SaveInBook(1));
    EXPECT_TRUE(Shows(u8"Play Time")) << "the book shows what it holds";
    Press(kKeyX);
    ASSERT_TRUE(keyed::Arrive() && keyed::AtHubMenu()) << keyed::Where();
    const int gold = g_generalBlock.nGold;
    // To the title through the town's camp menu, and the book loaded.
    ASSERT_TRUE(keyed::ChooseMenuRow(kHubRowTown) && keyed::AtTownSelect());
    Press(kKeyX);
    ASSERT_TRUE(keyed::Arrive() && On(kScreenCampMenu));
    keyed::Look("town_keys_15_camp_menu");
    ASSERT_TRUE(keyed::CampToTitle()) << keyed::Where();
    ASSERT_TRUE(keyed::LoadBook(1)) << keyed::Where();
    ASSERT_TRUE(keyed::AtHubMenu()) << "a book written at the hub opens on its main menu: " << keyed::Where();
    EXPECT_EQ(g_generalBlock.nGold, gold);
    keyed::Look("town_keys_16_loaded");
    // After the load: the town, a shop, and back.
    ASSERT_TRUE(keyed::ChooseMenuRow(kHubRowTown) && keyed::AtTownSelect()) << keyed::Where();
    ShopInTown(kFacilityWeaponShop, kItemSilverPouch, "weapon_shop_after_load");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(keyed::ChooseFacility(kFacilityTownReturn) && keyed::Arrive() && keyed::AtHubMenu());
    // キャラメイク: a face, a race, a name and an epithet typed, the pools rolled and kept, the
    // four pages passed, and the register.
    ASSERT_EQ(g_nHubMenuMax, kHubRowCreation) << "キャラメイク is offered";
    ASSERT_TRUE(keyed::ChooseMenuRow(kHubRowCreation) && On(kScreenCharacterCreation)) << keyed::Where();
    keyed::Look("town_keys_17_creation_face");
    Press(kKeyRight);
    Press(kKeyZ);  // the second face
    ASSERT_TRUE(keyed::Arrive() && g_nCreationState == kCreationRace);
    Press(kKeyDown);
    keyed::Look("town_keys_18_creation_race");
    Press(kKeyZ);  // 妖魔
    ASSERT_TRUE(keyed::Arrive() && g_nCreationState == kCreationName);
    for (const char* typed : {u8"アルド", u8"流れの剣士"}) {
        const int step = g_nCreationState;
        harness::RunFrames(2);
        KitTestTypeText(typed);
        keyed::Look(step == kCreationName ? "town_keys_19_creation_name" : "town_keys_20_creation_job");
        KitTestPressTextKey(1);
        ASSERT_TRUE(keyed::Arrive()) << keyed::Where();
        ASSERT_TRUE(keyed::Answer(0)) << "これでよろしいですか？";
        ASSERT_NE(g_nCreationState, step) << typed;
    }
    ASSERT_EQ(g_nCreationState, kCreationRoll);
    Press(kKeyZ);  // the pools stand still
    Press(kKeyZ);  // and are kept
    for (int page = kCreationStatusPage; page <= kCreationSkillPage; ++page) {
        ASSERT_TRUE(keyed::Arrive() && g_nCreationState == page) << page << " " << keyed::Where();
        if (page == kCreationStatusPage) keyed::Look("town_keys_21_creation_status");
        Press(kKeyZ);
    }
    ASSERT_TRUE(keyed::Arrive() && g_nCreationState == kCreationConfirm) << keyed::Where();
    keyed::Look("town_keys_22_creation_confirm");
    ASSERT_TRUE(keyed::Answer(0));
    ASSERT_TRUE(keyed::AtHubMenu()) << "registered, back at the hub: " << keyed::Where();
    bool joined = false;
    for (int s = 0; s < kRosterCount; ++s)
        if (g_roster[s].nPresent == 1 && g_roster[s].nId == g_nCreationTemplate) joined = harness::ToUtf8(g_roster[s].szName) == u8"アルド";
    EXPECT_TRUE(joined) << "アルド is in the party";
    EXPECT_EQ(g_nHubMenuMax, kHubRowSave) << "キャラメイク is offered no more";
    keyed::Look("town_keys_23_hub_after_creation");
    // And the guild's desk after the load: its goodbye leads back to the town.
    ASSERT_TRUE(keyed::ChooseMenuRow(kHubRowTown) && keyed::ChooseFacility(kFacilityGuild) && keyed::Arrive());
    ASSERT_TRUE(keyed::Answer(kDeskGoodbye));
    EXPECT_TRUE(keyed::AtTownSelect()) << keyed::Where();
    ExpectReached({kScreenSave, kScreenCharacterCreation});
    std::printf("a free scenario, a book, its load and character creation: %.1f s\n", Seconds());
}

// ---- the first chapter's guardian ---------------------------------------------------------------

struct Member {
    int id, level, hp, maxHp;
};

std::vector<Member> Party() {
    std::vector<Member> party;
    for (int s = 0; s < 4; ++s) {
        const UnitRecord& u = g_roster[s];
        if (u.nPresent == 1) party.push_back({u.nId, u.nLevel, u.nHp, GetMaxHp(&u)});
    }
    return party;
}

std::string PartyText(const std::vector<Member>& party) {
    std::string text;
    for (const Member& m : party) {
        char line[80];
        std::snprintf(line, sizeof line, "%sunit %d L%d %d/%d HP", text.empty() ? "" : ", ", m.id, m.level, m.hp, m.maxHp);
        text += line;
    }
    return text;
}

int PlayFrames() {
    const GeneralBlock& b = g_generalBlock;
    return ((b.nPlayHours * 60 + b.nPlayMinutes) * 60 + b.nPlaySeconds) * 60 + b.nPlayFrames;
}

bool Hurt() {
    for (const Member& m : Party())
        if (m.hp * 2 < m.maxHp) return true;
    return false;
}

const keyed::Cell kHallStairs{23, 1}, kSister{25, 5}, kFloorStairsUp{3, 1}, kHiredBlade{35, 6}, kBeaten{32, 8};

// Down from the great hall to the first floor.
bool DownToTheFirstFloor() {
    return g_nMapId == kMapB1 || keyed::WalkOut(kHallStairs, [] { return g_nMapId == kMapB1 && keyed::Walking(); });
}

// Up to the sister in the great hall, healed, and back down.
bool HealInTheHall() {
    if (g_nMapId == kMapB1 && !keyed::WalkOut(kFloorStairsUp, [] { return g_nMapId == kMapMouth && keyed::Walking(); }))
        return false;
    if (!keyed::WalkUpTo(kSister, {kSister.first, kSister.second + 1})) return false;
    Press(kKeyZ);
    return keyed::Arrive() && !Hurt() && DownToTheFirstFloor();
}

// The answers of the bandits' question, in its order: it starts on turning back.
const int kTurnBack = 0, kFight = 1;

// Talks to the hired blade and answers the question before the fight: 今は引き返す (kTurnBack, decide
// on the line the question starts on) or 戦う (kFight). Returns whether the question was asked;
// `party` is the party as it stood before them.
bool FaceTheBandits(int answer, std::vector<Member>* party = nullptr) {
    if (!keyed::WalkUpTo(kHiredBlade, {kHiredBlade.first, kHiredBlade.second + 1})) return false;
    if (party) *party = Party();
    Press(kKeyZ);
    if (!keyed::Arrive() || !keyed::StoryOpen() || g_nStoryState != 2) return false;
    const bool asked = g_nStoryMessage == 407;
    EXPECT_EQ(g_nStoryCursor, kTurnBack) << "the question starts on 今は引き返す";
    if (answer == kFight) keyed::Look("town_keys_30_bandits_question");
    if (!keyed::MoveTo(g_nStoryCursor, answer)) return false;
    Press(kKeyZ);
    return asked;
}

// The fight started by 戦う, to its end; the seconds it lasted on the game's clock, and whether
// the bandits were beaten (the hired blade gone for good).
double FightTheBandits(bool* won) {
    keyed::ReadOn([] { return On(kScreenBattle); }, 3000);
    const int start = PlayFrames();
    keyed::ReadOn([] { return !On(kScreenBattle); }, 60000);
    const double seconds = (PlayFrames() - start) / 60.0;
    keyed::Arrive(60000);
    *won = g_floorStates[kMapB1][kStateBanditGuard].nPresent == 0;
    return seconds;
}

// A first-time player: the first chapter from the list, the great hall, straight down its stairs
// and across the first floor to the bandits, fighting what comes on the way and nothing more. The
// bandits ask first; a player who fights anyway falls and wakes in the great hall. Beside the way
// to them, one they beat says what it takes; turning back, リゼル says it too. The player does as
// told, grows to that level on the floor, is healed in the hall, and wins.
TEST_F(TownKeys, AFirstTimePlayerIsToldWhatTheBanditsTake) {
    ASSERT_TRUE(PlayTheOpening());
    ASSERT_TRUE(keyed::ChooseFacility(kFacilityChapter1));
    ASSERT_TRUE(keyed::Arrive() && keyed::Walking() && g_nMapId == kMapMouth);
    ASSERT_TRUE(DownToTheFirstFloor());
    std::vector<Member> arrived;
    ASSERT_TRUE(FaceTheBandits(kFight, &arrived)) << "the bandits ask before they fight: " << keyed::Where();
    const int roadBattles = keyed::TheDiary().battles;
    bool won = false;
    const double firstFight = FightTheBandits(&won);
    std::printf("straight down the road: %d battles on the way; at the bandits %s; fought: %s after %.1f s of fight\n",
                roadBattles, PartyText(arrived).c_str(), won ? "won" : "lost", firstFight);
    if (won) {
        ExpectReached({kScreenBattle, kScreenBattleResult});
        return;  // the road was kind this time: nothing more to tell
    }
    ASSERT_TRUE(keyed::Walking() && g_nMapId == kMapMouth) << "the fallen wake in the great hall: " << keyed::Where();
    EXPECT_FALSE(Hurt()) << "healed";
    // Down again: the one they beat, beside the way, says what it takes.
    ASSERT_TRUE(DownToTheFirstFloor());
    ASSERT_TRUE(keyed::WalkUpTo(kBeaten, {kBeaten.first, kBeaten.second + 1}));
    keyed::TheDiary().shots = {{418, "town_keys_31_the_one_they_beat"}, {409, "town_keys_32_turning_back"}};
    Press(kKeyZ);
    ASSERT_TRUE(keyed::Arrive() && keyed::Walking());
    EXPECT_TRUE(keyed::Saw(418) && keyed::Saw(419)) << "the level to reach, and the sister who heals";
    // Turning back, decide on the line the question starts on: リゼル says it too.
    EXPECT_TRUE(FaceTheBandits(kTurnBack));
    ASSERT_TRUE(keyed::Arrive() && keyed::Walking()) << keyed::Where();
    EXPECT_TRUE(keyed::Saw(409)) << "リゼル's word on turning back";
    EXPECT_FALSE(On(kScreenBattle));
    // As told: the level on this floor's monsters, the sister's healing, and the bandits again.
    const int before = keyed::TheDiary().battles;
    const int kToldLevel = 5;
    const keyed::Cell room[2] = {{1, 3}, {5, 3}};
    for (int trip = 0; trip < 2000 && g_roster[0].nLevel < kToldLevel; ++trip) {
        if (g_nMapId != kMapB1) {
            ASSERT_TRUE(DownToTheFirstFloor()) << keyed::Where();
        }
        if (Hurt()) {
            ASSERT_TRUE(HealInTheHall()) << keyed::Where();
        }
        keyed::WalkTo(room[trip % 2]);
    }
    ASSERT_GE(g_roster[0].nLevel, kToldLevel);
    const int grind = keyed::TheDiary().battles - before;
    ASSERT_TRUE(HealInTheHall()) << keyed::Where();
    std::vector<Member> ready;
    ASSERT_TRUE(FaceTheBandits(kFight, &ready));
    const double lastFight = FightTheBandits(&won);
    std::printf("as told: %d battles on the first floor to level %d, healed in the hall; at the bandits %s; fought: %s "
                "after %.1f s of fight\n",
                grind, kToldLevel, PartyText(ready).c_str(), won ? "won" : "lost", lastFight);
    EXPECT_TRUE(won) << "at the level they were told, healed";
    ExpectReached({kScreenBattle, kScreenBattleResult});
    if (won) {
        EXPECT_TRUE(On(kScreenScenarioHub)) << "the chapter's closing scene leads to the hub: " << keyed::Where();
    }
}

}  // namespace
