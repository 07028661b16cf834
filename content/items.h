// The items of this edition's content, by name (the ids the game's code itself names are in
// data/inventory.h). Weapons, shops, chests and scripts name items through these.
#pragma once

#include "data/inventory.h"

enum ContentItem : int {
    // Medicines (kind 4).
    kItemHerb = 1,             // 薬草
    kItemFineHerb = 2,         // 上薬草
    kItemElixir = 3,           // 霊薬
    kItemManaDrop = 4,         // 魔力の雫
    kItemManaSpring = 5,       // 魔力の泉水
    kItemAntidote = 6,         // 毒消し草
    kItemNumbCure = 7,         // しびれ取り
    kItemSoftenPowder = 8,     // やわらぎの粉
    kItemWarmStone = 9,        // ぬくもり石
    kItemSealBell = 10,        // 清めの鈴
    kItemWakeIncense = 11,     // 目覚めの香
    kItemSmellingSalts = 12,   // 気付け薬
    kItemPanacea = 13,         // 万能薬
    kItemVigourFruit = 41,     // 元気の実
    kItemSunFruit = 42,        // 陽光の果実
    kItemSilverPouch = 14,     // 銀貨の小袋: the guild's parting gift, sold for its coins
    // Gear (kinds 0..3).
    kItemClothHood = 100,      // 布の頭巾
    kItemLeatherCap = 101,     // 革の帽子
    kItemIronHelm = 102,       // 鉄の兜
    kItemTravellersClothes = 120,  // 旅人の服
    kItemLeatherArmour = 121,  // 革の鎧
    kItemChainMail = 122,      // 鎖かたびら
    kItemMageRobe = 123,       // 魔導士のローブ
    kItemLeatherBoots = 140,   // 革の靴
    kItemIronLegguards = 141,  // 鉄の脚当て
    kItemWardRing = 160,       // 守りの指輪
    kItemMightBracelet = 161,  // 力の腕輪
    kItemPoisonCharm = 162,    // 毒よけの護符
    kItemWatchBell = 163,      // 見張りの鈴
    kItemFlameAmulet = 164,    // 炎よけの首飾り
    kItemTrainingBand = 165,   // 修練の鉢巻
    kItemWoodenShield = 166,   // 木の盾
    kItemIronShield = 167,     // 鉄の盾
    kItemLeatherGauntlets = 168,  // 革の籠手
    // Gear added for the later floors (kinds 0..3).
    kItemFeatheredHat = 103,      // 羽根飾りの帽子
    kItemPriestHood = 104,        // 僧侶の頭巾
    kItemMithrilHelm = 105,       // ミスリルの兜
    kItemSageCrown = 106,         // 賢者の冠
    kItemDragonHelm = 107,        // 竜鱗の兜
    kItemHunterJerkin = 124,      // 狩人の革衣
    kItemPriestVestment = 125,    // 聖職者の法衣
    kItemMithrilMail = 126,       // ミスリルの鎧
    kItemDragonMail = 127,        // 竜鱗の鎧
    kItemShadowCloak = 128,       // 影織りの外套
    kItemTravelBoots = 142,       // 旅人の長靴
    kItemFeatherShoes = 143,      // 羽根の靴
    kItemIronBoots = 144,         // 鉄靴
    kItemMithrilGreaves = 145,    // ミスリルの脚甲
    kItemWisdomEarring = 169,     // 知恵の耳飾り
    kItemSwiftAnklet = 170,       // 俊足の足輪
    kItemWaterMirror = 171,       // 水鏡の首飾り
    kItemThunderCharm = 172,      // 雷よけの護符
    kItemEarthRing = 173,         // 大地の指輪
    kItemHolySeal = 174,          // 聖印の首飾り
    kItemDarkBeads = 175,         // 闇除けの数珠
    kItemMarksmanRing = 176,      // 狙撃手の指輪
    kItemFourLeaf = 177,          // 四つ葉のお守り
    kItemBreakfallSash = 178,     // 受身の帯
    kItemBulwarkBangle = 179,     // 鉄壁の腕輪
    kItemSpiritAmulet = 180,      // 精霊の護符
    kItemBarrierNecklace = 181,   // 障壁の首飾り
    // Materials for reforging weapons (kind 5).
    kItemSteelIngot = 530,     // 鋼の地金
    kItemRubyShard = 531,      // 紅玉の欠片
    kItemGaleFeather = 532,    // 風切り羽
    kItemMoonstone = 533,         // 月光石
    kItemMithrilShard = 534,      // ミスリル片
    kItemDragonScale = 535,       // 火竜の鱗
    kItemEagleFeather = 536,      // 大鷲の羽根
    kItemIceCrystal = 537,        // 氷の結晶
    kItemThunderbirdPlume = 538,  // 雷鳥の尾羽
    kItemObsidian = 539,          // 黒曜石
    kItemSpiritBranch = 548,      // 精霊樹の枝
    kItemHolySilver = 549,        // 聖銀の粒
    kItemMermaidTear = 550,       // 人魚の涙
    kItemStarFragment = 551,      // 星のかけら
    kItemGiantCore = 552,         // 巨兵の核
    kItemSmithsPlans = 553,       // 名工の図面
    // Keys of the story (kind 6).
    kItemKingsCrest = 404,        // 王の紋章: while the party holds it, the road to the king of kings is open
};
