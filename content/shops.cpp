// The shops of モルヴェンハル. Each sells up to ten goods priced for the first hours of play:
// a herb costs what two slimes carry, a new armour a few floors' earnings, a tome the gold of
// the first chapter. The weapon shop does not sell weapons (a member's weapon grows with its
// owner and is reforged, not bought): it sells what the reforging takes, shields, gauntlets and
// the proficiency book. The two fruits that are said to lift the condition are not sold: using
// one changes nothing yet.
#include "content/shops.h"

#include <cstring>
#include <initializer_list>

#include "content/content_text.h"
#include "content/items.h"
#include "frame/sheet_regions.h"
#include "frame/sound_ids.h"

namespace {

ShopRecord g_table[kShopCount];

void Blank(int id) {
    ShopRecord& s = g_table[id];
    std::memset(&s, 0, sizeof s);
    s.nId = id;
    for (int& good : s.nGoods) good = -1;
    s.nMidi = s.nMp3 = -1;
}

template <size_t N>
void Shop(int id, const char (&name)[N], const SheetRegion& band, int midi, std::initializer_list<int> goods) {
    Blank(id);
    ShopRecord& s = g_table[id];
    SetText(s.szName, name);
    int place = 0;
    for (int item : goods)
        if (place < kShopGoods) s.nGoods[place++] = item;
    s.nBackgroundY = band.rect.top;
    s.nMidi = midi;
    // Each greeting shows one message: -1, m, -99.
    for (int g = 0; g < 3; ++g) {
        s.nGreetings[g][0] = -1;
        s.nGreetings[g][1] = kShopGreetingMessages + 10 * id + g;
        s.nGreetings[g][2] = -99;
    }
}

void Build() {
    Blank(0);
    std::memset(g_table[0].szName, 0, sizeof g_table[0].szName);
    for (int id = 1; id < kShopCount; ++id) {
        Blank(id);
        SetText(g_table[id].szName, "ＮＯＤＡＴＡ");
    }
    Shop(kShopWeapons, "鉄槌堂", kRegionShopWeapons, kMidiShop,
         {kItemSteelIngot, kItemRubyShard, kItemGaleFeather, kItemWoodenShield, kItemLeatherGauntlets,
          kItemIronShield, kItemMightBracelet, kItemProficiencyBook});
    Shop(kShopArmour, "鱗と革", kRegionShopArmour, kMidiShop,
         {kItemClothHood, kItemTravellersClothes, kItemLeatherBoots, kItemLeatherCap, kItemLeatherArmour,
          kItemIronLegguards, kItemIronHelm, kItemMageRobe, kItemChainMail, kItemWardRing});
    Shop(kShopItems, "灯り屋", kRegionShopItems, kMidiShop,
         {kItemHerb, kItemAntidote, kItemNumbCure, kItemWarmStone, kItemSealBell, kItemWakeIncense,
          kItemManaDrop, kItemFineHerb, kItemSoftenPowder, kItemSmellingSalts});
    Shop(kShopBooks, "月読文庫", kRegionShopBooks, kMidiBookShop,
         {kItemFirstElementTome + 0, kItemFirstElementTome + 1, kItemFirstElementTome + 2,
          kItemFirstElementTome + 3, kItemFirstElementTome + 4, kItemFirstElementTome + 5,
          kItemFirstElementTome + 6, kItemFirstElementTome + 7, kItemManaDrop, kItemManaSpring});
    Shop(kShopMarket, "露店市場", kRegionShopMarket, kMidiMarket,
         {kItemElixir, kItemManaSpring, kItemPanacea, kItemSmellingSalts, kItemPoisonCharm, kItemWatchBell,
          kItemFlameAmulet, kItemTrainingBand, kItemConditionCharm, kItemCounterCharm});
    Shop(kShopDeepTrader, "深層帰りの商人", kRegionShopDeepTrader, kMidiMarket,
         {kItemMithrilHelm, kItemSageCrown, kItemDragonHelm, kItemMithrilMail, kItemDragonMail, kItemShadowCloak,
          kItemMithrilGreaves, kItemBulwarkBangle, kItemSpiritAmulet, kItemBarrierNecklace});
    Shop(kShopOutfitter, "旅の装具商", kRegionShopOutfitter, kMidiShop,
         {kItemFeatheredHat, kItemPriestHood, kItemHunterJerkin, kItemPriestVestment, kItemTravelBoots,
          kItemFeatherShoes, kItemIronBoots, kItemWisdomEarring, kItemSwiftAnklet, kItemMarksmanRing});
    Shop(kShopSmithy, "ドワーフの鍛冶場", kRegionShopSmithy, kMidiShop,
         {kItemMoonstone, kItemMithrilShard, kItemDragonScale, kItemEagleFeather, kItemIceCrystal,
          kItemThunderbirdPlume, kItemObsidian, kItemHolySilver, kItemMermaidTear, kItemStarFragment});
}

}  // namespace

const ShopRecord (&ShopTable())[kShopCount] {
    static const bool built = (Build(), true);
    (void)built;
    return g_table;
}
