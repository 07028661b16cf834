// The shop table: the town's five shops and the tenth floor's three traders sell real items at a price, greet with messages that
// exist, show their own picture and play a track that is loaded; the tomes are for sale and
// every good can be sold back or is kept for what it is.
#include <gtest/gtest.h>

#include <set>

#include "content/items.h"
#include "content/shops.h"
#include "data/inventory.h"
#include "event/event_record.h"
#include "frame/sheet_regions.h"
#include "frame/sound_files.h"
#include "tests/content/content_checks.h"
#include "tests/harness/harness.h"

namespace {

TEST(Shops, TheTownsShopsSellRealItemsAndGreetWithRealMessages) {
    harness::ResetToTitle();  // a new game's messages
    const ShopRecord(&table)[kShopCount] = ShopTable();
    const SheetRegion bands[] = {kRegionShopWeapons, kRegionShopArmour, kRegionShopItems, kRegionShopBooks,
                                 kRegionShopMarket, kRegionShopDeepTrader, kRegionShopOutfitter, kRegionShopSmithy};
    for (int id = 0; id < kShopCount; ++id) {
        SCOPED_TRACE(id);
        const ShopRecord& s = table[id];
        EXPECT_EQ(s.nId, id);
        EXPECT_TRUE(Terminated(s.szName));
        const bool open = id >= kShopWeapons && id <= kShopSmithy;
        if (!open) {
            for (int good : s.nGoods) EXPECT_EQ(good, -1);
            continue;
        }
        std::set<int> goods;
        for (int place = 0; place < kShopGoods; ++place) {
            const int item = s.nGoods[place];
            if (item == -1) continue;
            EXPECT_NE(s.nGoods[place > 0 ? place - 1 : 0], -1) << "goods start at place 0 without gaps";
            ASSERT_NE(GetItemKind(item), kItemKindNone) << item;
            EXPECT_GT(g_itemTable[item].nBuyPrice, 0) << item;
            EXPECT_NE(g_itemTable[item].nKind, kItemKindImportant) << "important items are given, not sold";
            EXPECT_TRUE(goods.insert(item).second) << "sold twice: " << item;
        }
        EXPECT_GE(goods.size(), 8u);
        EXPECT_EQ(s.nBackgroundY, bands[id - kShopWeapons].rect.top);
        EXPECT_NE(s.nMidi, -1);
        EXPECT_NE(MidiFilePath(s.nMidi), nullptr);
        for (int g = 0; g < 3; ++g) {
            EXPECT_EQ(s.nGreetings[g][0], -1);
            EXPECT_EQ(s.nGreetings[g][2], -99);
            EXPECT_EQ(s.nGreetings[g][3], 0);
            const int m = s.nGreetings[g][1];
            ASSERT_TRUE(m > 0 && m < kMessageCount) << m;
            EXPECT_GT(g_messages[m].nLineCount, 1) << "the speaker and what they say";
        }
    }
}

TEST(Shops, TheEightTomesAreForSale) {
    std::set<int> sold;
    for (const ShopRecord& s : ShopTable())
        for (int good : s.nGoods) sold.insert(good);
    for (int e = 0; e < 8; ++e) EXPECT_TRUE(sold.count(kItemFirstElementTome + e)) << e;
    EXPECT_TRUE(sold.count(kItemProficiencyBook));
    for (int material : {kItemSteelIngot, kItemRubyShard, kItemGaleFeather}) EXPECT_TRUE(sold.count(material));
}

}  // namespace
