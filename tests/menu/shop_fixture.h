// Shared set-up for the shop and items screen tests: a new game on no screen, and helpers that
// run a screen's updates with a chosen input, open a shop and close the story window's
// greetings as if the player read them.
#pragma once

#include "tests/menu/hub_fixture.h"

#include "content/items.h"
#include "content/shops.h"
#include "data/inventory.h"
#include "event/story_window.h"
#include "menu/items_screen.h"
#include "menu/shop.h"

class ShopTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        g_generalBlock.nGold = 0;
    }

    // Opens shop `shop` as a town place does and runs it to its menu: the welcome is shown and
    // read.
    void OpenShop(int shop) {
        g_nShopId = shop;
        g_nShopState = kShopEnter;
        g_nScreenActive[kScreenShop] = 1;
        g_nFadeOutRequest = 0;
        Step(UpdateShop, -1);
        g_nFadeInRequest = 0;
        ReadGreeting();
        ASSERT_EQ(g_nShopState, kShopMenu);
    }

    // The greeting opens the story window; the player reads it and it closes.
    void ReadGreeting() {
        Step(UpdateShop, -1);
        ASSERT_EQ(g_nShopState, kShopGreeting);
        ASSERT_EQ(g_nScreenActive[kScreenStoryWindow], 1);
        g_nScreenActive[kScreenStoryWindow] = 0;
        Step(UpdateShop, -1);
    }

    // Up to the buy list with the cursor on place `place`.
    void OpenBuyList(int place) {
        g_nShopMenuCursor = kShopMenuBuy;
        Step(UpdateShop, kButtonDecide);
        ASSERT_EQ(g_nShopState, kShopBuy);
        g_nShopGoodsCursor = place;
    }

    // The items screen's first update and its fade-in done, on a tab.
    void EnterItems(int tab) {
        g_nItemsTab = tab;
        g_nItemsState = kItemsEnter;
        g_nScreenActive[kScreenItems] = 1;
        Step(UpdateItems, -1);
        g_nFadeInRequest = 0;
    }

    void Items(int button, int direction = 0) { Step(UpdateItems, button, direction); }
};
