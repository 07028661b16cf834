// This edition's shops: the goods, pictures, music and greetings of the town's five shops.
#pragma once

#include "menu/shop.h"

// Shop numbers, as the town's places name them.
const int kShopWeapons = 1;  // 武器屋「鉄槌堂」
const int kShopArmour = 2;   // 防具屋「鱗と革」
const int kShopItems = 3;    // 道具屋「灯り屋」
const int kShopBooks = 4;    // 魔導書店「月読文庫」
const int kShopMarket = 5;   // 露店市場
// The traders of 地下10階 古の工房, opened by talking to them (content/side_stories.cpp).
const int kShopDeepTrader = 6;  // 深層帰りの商人: the gear of the deep floors
const int kShopOutfitter = 7;   // 旅の装具商: gear for the middle floors
const int kShopSmithy = 8;      // ドワーフの鍛冶場: what reforging takes

// The first of the greeting messages: shop s greets with kShopGreetingMessages + 10 s + g.
const int kShopGreetingMessages = 1000;

// The compiled-in table (built on first use, never changed afterwards).
const ShopRecord (&ShopTable())[kShopCount];
