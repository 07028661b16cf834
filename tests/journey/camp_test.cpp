// Journeys through the camp menu and the shops on the real game loop, with real keys only: in the
// labyrinth the party opens the camp menu, looks at itself and uses a herb on the hurt hero,
// then walks on; in town it buys at the weapon shop and sells a herb at the counter.
#include <gtest/gtest.h>

#include <functional>

#include "content/facilities.h"
#include "content/items.h"
#include "data/general_block.h"
#include "data/inventory.h"
#include "data/stats.h"
#include "data/unit.h"
#include "dungeon/dungeon.h"
#include "dungeon/map_model.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "menu/camp_menu.h"
#include "menu/items_screen.h"
#include "menu/shop.h"
#include "menu/town_select.h"
#include "tests/harness/harness.h"

namespace {

bool Settled() { return g_nFadeInRequest == 0 && g_nFadeOutRequest == 0; }

// Taps decide until the story window has closed.
bool ReadStoryWindow(int limit = 900) {
    for (int frame = 0; frame < limit; frame += 20) {
        if (g_nScreenActive[kScreenStoryWindow] == 0) return true;
        harness::Tap(kKeyZ, 19);
    }
    return g_nScreenActive[kScreenStoryWindow] == 0;
}

// Waits for a greeting to be on the window with its text typed out.
bool GreetingShown() {
    return harness::RunUntil([] { return g_nScreenActive[kScreenStoryWindow] == 1; }, 200) &&
           (harness::RunFrames(60), true);
}

TEST(CampJourney, FromTheDungeonTheCampMenuUsesAHerbAndTheWalkGoesOn) {
    ASSERT_TRUE(harness::StartGame());
    harness::ResetToTitle(7);
    g_nScreenActive[kScreenTitleMenu] = 0;
    g_generalBlock.nResumeHub = 1;
    CopyUnitDefinition(&g_roster[1], kPartnerUnitId);
    g_roster[1].nPresent = 1;
    UnitRecord& hero = g_roster[0];
    const int maxHp = GetMaxHp(&hero);
    hero.nHp = maxHp - 25;
    ASSERT_TRUE(AddItem(kItemHerb));
    ASSERT_TRUE(AddItem(kItemHerb));
    ASSERT_TRUE(AddItem(kItemAntidote));
    g_generalBlock.nGold = 320;
    g_nMapId = 1;
    PlaceParty(23, 21);
    g_nDungeonState = 0;
    ActivateScreen(kScreenDungeon);
    ASSERT_TRUE(harness::RunUntil([] { return g_nDungeonState == 2 && Settled(); }, 300));
    const int column = PartyColumn(), row = PartyRow();

    harness::Tap(kKeyX);
    ASSERT_TRUE(harness::RunUntil(
        [] { return g_nScreenActive[kScreenCampMenu] == 1 && g_nCampMenuState == kCampMenu && Settled(); }, 120));
    EXPECT_EQ(g_nFromDungeon, 1);
    harness::RunFrames(5);
    harness::SaveShot("camp_menu");
    EXPECT_TRUE(harness::Drew(harness::ToUtf8(hero.szName)));
    EXPECT_TRUE(harness::Drew(harness::ToUtf8(g_roster[1].szName)));
    EXPECT_TRUE(harness::Drew(u8"       320"));

    // 道具: the medicine tab, the herb, the hero.
    ASSERT_EQ(g_nCampMenuCursor, kCampItems);
    harness::Tap(kKeyZ);
    ASSERT_TRUE(harness::RunUntil([] { return g_nScreenActive[kScreenItems] == 1 && g_nItemsState == kItemsTab && Settled(); }, 120));
    harness::Tap(kKeyZ);
    ASSERT_EQ(g_nItemsState, kItemsList);
    harness::SaveShot("items_list");
    EXPECT_TRUE(harness::Drew(u8"薬草"));
    EXPECT_TRUE(harness::Drew(u8"  2個"));
    harness::Tap(kKeyZ);
    ASSERT_EQ(g_nItemsState, kItemsMember);
    harness::SaveShot("items_member");
    EXPECT_TRUE(harness::Drew(u8"薬草を使用します。"));
    harness::Tap(kKeyZ, 5);
    ASSERT_EQ(g_nItemsState, kItemsUsing);
    ASSERT_TRUE(harness::RunUntil([] { return g_nItemsUseCounter > 0; }, 300)) << "the bars fill, then the message";
    harness::SaveShot("items_used");
    EXPECT_TRUE(harness::Drew(u8"薬草を使用しました。"));
    EXPECT_EQ(hero.nHp, maxHp - 25 + g_itemTable[kItemHerb].nHp > maxHp ? maxHp : maxHp - 25 + g_itemTable[kItemHerb].nHp);
    harness::Tap(kKeyZ);
    EXPECT_EQ(g_nItemsState, kItemsList);
    EXPECT_EQ(CountItem(kItemHerb), 1);

    // Back out: the tabs, the camp menu, the walk.
    harness::Tap(kKeyX);
    harness::Tap(kKeyX);
    ASSERT_TRUE(harness::RunUntil([] { return g_nScreenActive[kScreenCampMenu] == 1 && g_nCampMenuState == kCampMenu && Settled(); }, 120));
    EXPECT_EQ(g_nCampMenuCursor, kCampItems) << "the cursor kept its place";
    harness::Tap(kKeyX);
    ASSERT_TRUE(harness::RunUntil([] { return g_nScreenActive[kScreenDungeon] == 1 && g_nDungeonState == 2 && Settled(); }, 120));
    EXPECT_EQ(g_nFromDungeon, 0);
    EXPECT_EQ(PartyColumn(), column);
    EXPECT_EQ(PartyRow(), row);
    harness::Hold(kKeyUp);
    harness::RunFrames(40);
    harness::Release(kKeyUp);
    harness::RunFrames(20);
    EXPECT_LT(PartyRow(), row) << "the party walks on";
}

TEST(CampJourney, InTownAShieldIsBoughtAtTheWeaponShopAndAHerbSold) {
    ASSERT_TRUE(harness::StartGame());
    harness::ResetToTitle(8);
    g_nScreenActive[kScreenTitleMenu] = 0;
    g_generalBlock.nFacilityFlags[kFacilityWeaponShop] = 1;
    g_generalBlock.nFacilityFlags[199] = 1;
    g_generalBlock.nResumeHub = 1;  // in town: leaving a shop goes back to the town select
    g_generalBlock.nGold = 120;
    ASSERT_TRUE(AddItem(kItemHerb));
    ASSERT_TRUE(AddItem(kItemHerb));
    ActivateScreen(kScreenTownSelect);
    ASSERT_TRUE(harness::RunUntil([] { return g_nTownState == 1 && Settled(); }, 120));
    while (g_townList[g_nTownCursor].nId != kFacilityWeaponShop) {
        harness::Tap(kKeyDown, 12);
        ASSERT_LT(g_nTownCursor, g_nTownCount - 1);
    }
    harness::SaveShot("town_select");

    harness::Tap(kKeyZ);
    ASSERT_TRUE(harness::RunUntil([] { return g_nScreenActive[kScreenShop] == 1; }, 120));
    ASSERT_TRUE(GreetingShown());
    harness::SaveShot("shop_welcome");
    ASSERT_TRUE(ReadStoryWindow());
    ASSERT_TRUE(harness::RunUntil([] { return g_nShopState == kShopMenu; }, 30));
    harness::SaveShot("shop_menu");

    // 買う: down to the wooden shield, buy it.
    harness::Tap(kKeyZ);
    ASSERT_EQ(g_nShopState, kShopBuy);
    int place = 0;
    while (CurrentShop().nGoods[place] != kItemWoodenShield) {
        harness::Tap(kKeyDown, 12);
        ASSERT_LT(++place, kShopGoods);
    }
    EXPECT_EQ(g_nShopGoodsCursor, place);
    harness::SaveShot("shop_buy");
    harness::Tap(kKeyZ);
    EXPECT_EQ(g_generalBlock.nGold, 120 - g_itemTable[kItemWoodenShield].nBuyPrice);
    EXPECT_EQ(CountItem(kItemWoodenShield), 1);
    harness::SaveShot("shop_bought");
    EXPECT_TRUE(harness::Drew(u8":  1 個持っている"));
    // Gold for the steel ingot runs short.
    while (CurrentShop().nGoods[g_nShopGoodsCursor] != kItemSteelIngot) harness::Tap(kKeyUp, 12);
    harness::Tap(kKeyZ);
    EXPECT_EQ(g_nShopState, kShopRefusal);
    harness::SaveShot("shop_short_of_gold");
    harness::Tap(kKeyZ);
    EXPECT_EQ(g_nShopState, kShopBuy);

    // Back to the menu through the "again" greeting, then 売る a herb.
    harness::Tap(kKeyX);
    ASSERT_TRUE(GreetingShown());
    ASSERT_TRUE(ReadStoryWindow());
    ASSERT_TRUE(harness::RunUntil([] { return g_nShopState == kShopMenu; }, 30));
    harness::Tap(kKeyDown);
    harness::Tap(kKeyZ);
    ASSERT_TRUE(harness::RunUntil([] { return g_nScreenActive[kScreenItems] == 1 && g_nItemsState == kItemsTab; }, 30));
    harness::Tap(kKeyZ);
    harness::SaveShot("shop_sell_list");
    EXPECT_TRUE(harness::Drew(u8"    5G"));
    const int gold = g_generalBlock.nGold;
    harness::Tap(kKeyZ);
    ASSERT_TRUE(harness::RunUntil([] { return g_nScreenActive[kScreenStoryWindow] == 1; }, 30));
    EXPECT_EQ(g_generalBlock.nGold, gold + g_itemTable[kItemHerb].nSellPrice);
    EXPECT_EQ(CountItem(kItemHerb), 1);
    ASSERT_TRUE(ReadStoryWindow());

    // 店を出る: the farewell, then the town again.
    ASSERT_TRUE(harness::RunUntil([] { return g_nShopState == kShopMenu; }, 30));
    harness::Tap(kKeyX);
    ASSERT_TRUE(GreetingShown());
    ASSERT_TRUE(ReadStoryWindow());
    ASSERT_TRUE(harness::RunUntil([] { return g_nScreenActive[kScreenTownSelect] == 1 && Settled(); }, 200));
    EXPECT_EQ(g_nScreenActive[kScreenShop], 0);
}

}  // namespace
