// The shop: buying at the price, short of gold and with a full stack; the goods cursor; the
// greetings between the steps; selling through the items screen and its refusals; leaving to
// the town or back into the dungeon.
#include "tests/menu/shop_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "dungeon/map_model.h"
#include "event/script.h"
#include "frame/draw.h"
#include "frame/images.h"
#include "platform/kit.h"

namespace {

const int kHerbPrice = 10;

TEST_F(ShopTest, TheShopStartsWithItsWelcomeInTheStoryWindow) {
    g_nShopId = kShopItems;
    g_nShopState = kShopEnter;
    g_nScreenActive[kScreenShop] = 1;
    Step(UpdateShop, -1);
    EXPECT_EQ(g_nFadeInRequest, 1);
    EXPECT_EQ(g_nShopState, kShopGreet);
    const ShopRecord& shop = ShopTable()[kShopItems];
    for (int g = 0; g < 3; ++g) {
        EXPECT_EQ(g_objects[g].nScript[0], -1);
        EXPECT_EQ(g_objects[g].nScript[1], shop.nGreetings[g][1]);
        EXPECT_EQ(g_objects[g].nScript[2], -99);
    }
    Step(UpdateShop, kButtonDecide);
    EXPECT_EQ(g_nShopState, kShopGreet) << "nothing happens while the fade-in runs";
    g_nFadeInRequest = 0;
    Step(UpdateShop, -1);
    EXPECT_EQ(g_nScreenActive[kScreenStoryWindow], 1);
    EXPECT_EQ(g_nEventSlot, kGreetWelcome);
    EXPECT_EQ(g_nEventPc, 0);
    g_nScreenActive[kScreenStoryWindow] = 0;
    g_nEventPc = 3;
    Step(UpdateShop, -1);
    EXPECT_EQ(g_nShopState, kShopMenu);
    EXPECT_EQ(g_nEventPc, 0);
}

// Where the buy list puts a good's row on the screen (screen pixels): from the left of its name
// to the right of its "held" column, over the letters of its 10-point line and their shadows;
// empty when the good's name is not drawn.
struct DrawnRow {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool Empty() const { return right <= left; }
};

DrawnRow RowOfGood(const char* name) {
    const int kLine = 2 * 11;  // a 10-point line and its shadow, one pixel down
    DrawnRow row;
    const KitTraceEntry* named = nullptr;
    for (const KitTraceEntry& e : KitTraceEntries())
        if (e.kind == kTraceText && e.text == name && (!named || e.y < named->y)) named = &e;  // the letters, over their shadow
    if (!named) return row;
    row = {named->x, named->y, named->x, named->y + kLine};
    for (const KitTraceEntry& e : KitTraceEntries()) {
        if (e.kind != kTraceText || e.y < named->y || e.y > named->y + 2) continue;
        row.left = std::min(row.left, e.x);
        row.right = std::max(row.right, e.x + KitGetStringWidth(e.text.c_str(), e.handle));
    }
    return row;
}

// Every shop lists its goods over a dark, even board of its own: behind the letters of every row
// (from the name to the "held" column), down to the last of the most goods a shop can hold, no
// light thing of the shop shows through (a lamp, a bottle, the counter's edge), so every name and
// price reads at a glance. The rows are measured where the buy list draws them, over the shop's
// picture alone; a shop with fewer goods is measured for the rest at the same pitch.
TEST_F(ShopTest, EveryShopsGoodsLieOnADarkEvenGround) {
    harness::Pictures pictures;
    // Behind each row every board measures a brightest pixel of 18-39 and a spread of 3.1-5.4; a
    // board made lighter, a light thing on it, or a row off it goes over these.
    const int kBrightest = 45;
    const double kSpread = 6.5;
    for (int shop = 1; shop < kShopCount; ++shop) {
        if (!IsOpenableShop(shop)) continue;
        const ShopRecord& record = ShopTable()[shop];
        SCOPED_TRACE("shop " + std::to_string(shop) + ", band " + std::to_string(record.nBackgroundY / 240));
        OpenShop(shop);
        int filled = 0;
        while (filled < kShopGoods && record.nGoods[filled] >= 0) ++filled;
        ASSERT_GE(filled, 2);
        OpenBuyList(filled - 1);
        KitTraceClear();
        DrawShop();
        harness::SaveShot("shop_" + std::to_string(shop) + "_goods");
        DrawnRow rows[kShopGoods];
        for (int place = 0; place < filled; ++place) {
            rows[place] = RowOfGood(g_itemTable[record.nGoods[place]].szName);
            ASSERT_FALSE(rows[place].Empty()) << "place " << place << " is not drawn";
            rows[place].left = std::min(rows[place].left, rows[0].left);
            rows[place].right = std::max(rows[place].right, rows[0].right);
        }
        const int pitch = rows[1].top - rows[0].top;
        for (int place = filled; place < kShopGoods; ++place) {
            rows[place] = rows[place - 1];
            rows[place].top += pitch;
            rows[place].bottom += pitch;
        }
        KitSetBlendMode(0, 0);
        KitSetBrightness(255, 255, 255);
        g_spriteDrawer.DrawRect(0, 0, g_nBackgroundSheet, {0, record.nBackgroundY, 320, record.nBackgroundY + 240});
        std::vector<uint32_t> px;
        ASSERT_EQ(KitReadPixels(px), 0);
        for (int place = 0; place < kShopGoods; ++place) {
            const DrawnRow& row = rows[place];
            double sum = 0, squares = 0;
            int count = 0, brightest = 0;
            for (int y = std::max(row.top, 0); y < std::min(row.bottom, 480); ++y)
                for (int x = std::max(row.left, 0); x < std::min(row.right, 640); ++x) {
                    const uint32_t p = px[static_cast<size_t>(y) * 640 + x];
                    const int light = static_cast<int>(((p >> 16 & 0xFF) * 3 + (p >> 8 & 0xFF) * 6 + (p & 0xFF)) / 10);
                    brightest = std::max(brightest, light);
                    sum += light;
                    squares += static_cast<double>(light) * light;
                    ++count;
                }
            ASSERT_GT(count, 0);
            const double mean = sum / count, spread = std::sqrt(squares / count - mean * mean);
            EXPECT_LE(brightest, kBrightest) << "something light behind the letters of place " << place;
            EXPECT_LE(spread, kSpread) << "an uneven ground behind the letters of place " << place;
        }
    }
}

TEST_F(ShopTest, BuyingWithExactlyThePriceLeavesNoGold) {
    OpenShop(kShopItems);
    OpenBuyList(0);
    ASSERT_EQ(ShopTable()[kShopItems].nGoods[0], kItemHerb);
    ASSERT_EQ(g_itemTable[kItemHerb].nBuyPrice, kHerbPrice);
    g_generalBlock.nGold = kHerbPrice;
    Step(UpdateShop, kButtonDecide);
    EXPECT_TRUE(Played(kSeTrade));
    EXPECT_EQ(g_generalBlock.nGold, 0);
    EXPECT_EQ(CountItem(kItemHerb), 1);
    EXPECT_EQ(g_nShopState, kShopBuy) << "the list stays open";
}

TEST_F(ShopTest, TooLittleGoldIsRefusedUntilAKeyIsPressed) {
    OpenShop(kShopItems);
    OpenBuyList(0);
    g_generalBlock.nGold = kHerbPrice - 1;
    Step(UpdateShop, kButtonDecide);
    EXPECT_TRUE(Played(kSeBuzzer));
    EXPECT_EQ(g_nShopState, kShopRefusal);
    EXPECT_STREQ(g_shopMessage, "ＧＯＬＤが足りません");
    EXPECT_EQ(g_generalBlock.nGold, kHerbPrice - 1);
    EXPECT_EQ(CountItem(kItemHerb), 0);
    KitTraceClear();
    DrawShop();
    EXPECT_TRUE(harness::Drew(u8"ＧＯＬＤが足りません"));
    Step(UpdateShop, -1, 2);
    EXPECT_EQ(g_nShopState, kShopRefusal);
    Step(UpdateShop, kButtonCancel);
    EXPECT_TRUE(Played(kSeCancel));
    EXPECT_EQ(g_nShopState, kShopBuy);
}

TEST_F(ShopTest, AFullStackTakesNoGold) {
    OpenShop(kShopItems);
    OpenBuyList(0);
    for (int i = 0; i < g_nStackLimit; ++i) ASSERT_TRUE(AddItem(kItemHerb));
    g_generalBlock.nGold = 100;
    Step(UpdateShop, kButtonDecide);
    EXPECT_TRUE(Played(kSeBuzzer));
    EXPECT_STREQ(g_shopMessage, "これ以上アイテムを持ちきれません");
    EXPECT_EQ(g_generalBlock.nGold, 100);
    EXPECT_EQ(CountItem(kItemHerb), g_nStackLimit);
    Step(UpdateShop, kButtonDecide);
    EXPECT_EQ(g_nShopState, kShopBuy);
}

// The weapon shop has eight goods: the cursor walks them and stops on the last, silently.
TEST_F(ShopTest, TheGoodsCursorStaysOnFilledPlaces) {
    OpenShop(kShopWeapons);
    const ShopRecord& shop = ShopTable()[kShopWeapons];
    int last = 0;
    while (last + 1 < kShopGoods && shop.nGoods[last + 1] != -1) ++last;
    ASSERT_LT(last, kShopGoods - 1) << "a shop with empty places";
    OpenBuyList(0);
    for (int i = 1; i <= last; ++i) {
        Step(UpdateShop, -1, 2);
        EXPECT_EQ(g_nShopGoodsCursor, i);
        EXPECT_TRUE(Played(kSeTick));
    }
    Step(UpdateShop, -1, 2);
    EXPECT_EQ(g_nShopGoodsCursor, last);
    EXPECT_FALSE(Played(kSeTick));
    g_nShopGoodsCursor = 0;
    Step(UpdateShop, -1, 8);
    EXPECT_EQ(g_nShopGoodsCursor, 0);
    EXPECT_FALSE(Played(kSeTick));
}

TEST_F(ShopTest, LeavingTheListPlaysTheAgainGreetingThenTheMenu) {
    OpenShop(kShopArmour);
    OpenBuyList(0);
    Step(UpdateShop, kButtonCancel);
    EXPECT_TRUE(Played(kSeCancel));
    EXPECT_EQ(g_nShopState, kShopGreet);
    EXPECT_EQ(g_nShopGreeting, kGreetAgain);
    ReadGreeting();
    EXPECT_EQ(g_nShopState, kShopMenu);
}

// Leaving from the town: the farewell, then the resume words choose the next screen.
TEST_F(ShopTest, LeavingFromTheTownReturnsWhereTheResumeWordsSay) {
    g_generalBlock.nResumeHub = 1;
    OpenShop(kShopWeapons);
    g_nShopMenuCursor = kShopMenuLeave;
    Step(UpdateShop, kButtonDecide);
    EXPECT_EQ(g_nShopGreeting, kGreetFarewell);
    ReadGreeting();
    EXPECT_EQ(g_nShopState, kShopLeave);
    Step(UpdateShop, -1);
    EXPECT_EQ(g_nScreenActive[kScreenShop], 0);
    EXPECT_EQ(g_nFadeOutRequest, 1);
    EXPECT_EQ(g_nNextScreen, kScreenTownSelect);
    EXPECT_EQ(g_nShopState, kShopEnter);
}

// A shop opened by a script in the dungeon goes back there with the floor's music; the map's
// objects in the slots the greetings used are there again.
TEST_F(ShopTest, LeavingAShopOpenedInTheDungeonReturnsThereWithItsObjects) {
    g_nMapId = 2;
    ASSERT_NE(g_floorRecords[2].nFieldMidi, -1);
    g_objects[1].nId = 41;
    std::strcpy(g_objects[1].szName, "stairs");
    g_objects[2].nId = 42;
    g_nShopFromEvent = 1;
    OpenShop(kShopItems);
    EXPECT_NE(g_objects[1].nId, 41) << "the greetings borrow the slot";
    Step(UpdateShop, kButtonCancel);
    ReadGreeting();
    Step(UpdateShop, -1);
    EXPECT_EQ(g_nNextScreen, kScreenDungeon);
    EXPECT_EQ(g_nShopFromEvent, 0);
    EXPECT_EQ(g_nCurrentFieldMusic, g_floorRecords[2].nFieldMidi);
    EXPECT_EQ(g_objects[1].nId, 41);
    EXPECT_STREQ(g_objects[1].szName, "stairs");
    EXPECT_EQ(g_objects[2].nId, 42);
    EXPECT_EQ(g_objects[0].nScript[0], 0) << "the scratch slot is blank";
    StopAllMidi();
}

TEST_F(ShopTest, OnlyShopsWithGoodsCanBeOpened) {
    EXPECT_FALSE(IsOpenableShop(0));
    for (int shop = kShopWeapons; shop <= kShopSmithy; ++shop) EXPECT_TRUE(IsOpenableShop(shop)) << shop;
    EXPECT_FALSE(IsOpenableShop(kShopSmithy + 1)) << "an empty record";
    EXPECT_FALSE(IsOpenableShop(kShopCount));
}

// ---- Selling through the items screen ------------------------------------------------------------

class SellTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        OpenShop(kShopArmour);
        g_nShopMenuCursor = kShopMenuSell;
        Step(UpdateShop, kButtonDecide);
    }
};

TEST_F(SellTest, SellOpensTheItemsScreenInPlaceOfTheShop) {
    EXPECT_TRUE(Played(kSeTalk));
    EXPECT_EQ(g_nItemsSellMode, 1);
    EXPECT_EQ(g_nScreenActive[kScreenItems], 1);
    EXPECT_EQ(g_nScreenActive[kScreenShop], 0);
    EXPECT_EQ(g_nShopState, kShopMenu);
    EXPECT_EQ(g_nFadeOutRequest, 0) << "no fade";
}

TEST_F(SellTest, ASaleIsPaidAndTheAgainGreetingFollows) {
    ASSERT_TRUE(AddItem(kItemHerb));
    ASSERT_TRUE(AddItem(kItemLeatherArmour));
    EnterItems(4);  // 体装
    Items(kButtonDecide);
    ASSERT_EQ(g_nItemsState, kItemsList);
    g_nItemsRow = 0;
    Items(kButtonDecide);
    EXPECT_EQ(g_nScreenActive[kScreenShop], 1);
    EXPECT_EQ(g_nScreenActive[kScreenItems], 0);
    EXPECT_EQ(g_nItemsSellMode, 0);
    EXPECT_EQ(g_nItemsState, kItemsEnter);
    EXPECT_EQ(g_nShopState, kShopSale);
    Step(UpdateShop, -1);
    EXPECT_TRUE(Played(kSeTrade));
    EXPECT_EQ(g_generalBlock.nGold, g_itemTable[kItemLeatherArmour].nSellPrice);
    EXPECT_EQ(CountItem(kItemLeatherArmour), 0);
    EXPECT_EQ(CountItem(kItemHerb), 1);
    EXPECT_EQ(g_nShopState, kShopGreet);
    EXPECT_EQ(g_nShopGreeting, kGreetAgain);
}

TEST_F(SellTest, CancelOnTheItemsScreenReturnsToTheShopsMenu) {
    EnterItems(0);
    Items(kButtonCancel);
    EXPECT_TRUE(Played(kSeCancel));
    EXPECT_EQ(g_nScreenActive[kScreenShop], 1);
    EXPECT_EQ(g_nScreenActive[kScreenItems], 0);
    EXPECT_EQ(g_nItemsSellMode, 0);
    EXPECT_EQ(g_nShopState, kShopMenu);
    EXPECT_EQ(g_nFadeOutRequest, 0);
}

struct RefusalCase {
    const char* name;
    int item;
    int tab;
    bool worn;
    const char* message;  // after the item's name (a worn item names its wearer)
};

class SellRefusal : public SellTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(SellRefusal, IsShownUntilAKeyAndSellsNothing) {
    const RefusalCase& c = GetParam();
    ASSERT_TRUE(AddItem(c.item));
    const int entry = FindItem(c.item);
    if (c.worn) {
        g_inventory[entry].nHolder = 0;
        g_inventory[entry].nHolderSlot = 1;
        g_roster[0].nEquip[1] = entry;
    }
    EnterItems(c.tab);
    Items(kButtonDecide);
    Items(kButtonDecide);
    EXPECT_TRUE(Played(kSeBuzzer));
    EXPECT_EQ(g_nItemsState, kItemsRefusal);
    std::string expected = std::string(g_itemTable[c.item].szName) +
                           (c.worn ? std::string("は") + g_roster[0].szName + "が装備中のため売却できません" : c.message);
    EXPECT_EQ(std::string(g_itemsMessage), expected);
    KitTraceClear();
    DrawItems();
    EXPECT_TRUE(harness::Drew(harness::ToUtf8(expected.c_str())));
    Items(-1, 2);
    EXPECT_EQ(g_nItemsState, kItemsRefusal) << "stays until a key";
    Items(kButtonDecide);
    EXPECT_TRUE(Played(kSeCancel));
    EXPECT_EQ(g_nItemsState, kItemsList);
    EXPECT_EQ(CountItem(c.item), 1);
    EXPECT_EQ(g_nShopState, kShopMenu);
    EXPECT_EQ(g_generalBlock.nGold, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, SellRefusal,
    ::testing::Values(RefusalCase{"rare", kItemFirstElementTome, 1, false, "はレアアイテムのため売却できません"},
                      RefusalCase{"important", kItemBronzeKey, 2, false, "は重要アイテムのため売却できません"},
                      RefusalCase{"worn", kItemLeatherArmour, 4, true, ""}),
    harness::CaseName());

}  // namespace
