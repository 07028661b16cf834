// The items of this edition's content, by name (the ids the game's code itself names are in
// data/inventory.h). Shops, chests and scripts name items through these.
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
    // Materials for reforging weapons (kind 5).
    kItemSteelIngot = 530,     // 鋼の地金
    kItemRubyShard = 531,      // 紅玉の欠片
    kItemGaleFeather = 532,    // 風切り羽
};
