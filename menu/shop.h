// The shop: up to ten goods for gold, the party's own items bought back through the items
// screen, and the shopkeeper's greetings played by the story window. Opened by a place of the
// town or the hub, or by a script in the dungeon.
#pragma once

#include <cstddef>

#include "event/event_record.h"

const int kShopCount = 20;       // shops 0..19; 1..5 are the town's, the rest empty
const int kShopGoods = 10;
const int kShopGreetingWords = 5;
const int kShopMessageBytes = 81;

// One shop of the compiled-in table (index = shop number). Texts are CP932.
struct ShopRecord {
    int nId;                                 // +0
    char szName[44];                         // +4   not shown
    int nGoods[kShopGoods];                  // +48  item ids, -1 an empty place
    int nSpare88[5];                         // +88  not read
    int nBackgroundY;                        // +108 the shop's band of the background sheet
    int nMidi;                               // +112 -1 none
    int nMp3;                                // +116 played when there is no MIDI track; -1 none
    int nGreetings[3][kShopGreetingWords];   // +120 welcome, again, farewell: -1, m, -99, 0, 0
    int nSpare180[90];                       // +180 0
};
static_assert(sizeof(ShopRecord) == 540, "ShopRecord is a fixed record");
static_assert(offsetof(ShopRecord, nGoods) == 48, "layout");
static_assert(offsetof(ShopRecord, nBackgroundY) == 108, "layout");
static_assert(offsetof(ShopRecord, nMp3) == 116, "layout");
static_assert(offsetof(ShopRecord, nGreetings) == 120, "layout");
static_assert(offsetof(ShopRecord, nSpare180) == 180, "layout");

enum ShopGreeting {
    kGreetWelcome = 0,
    kGreetAgain = 1,
    kGreetFarewell = 2,
};

enum ShopState {
    kShopEnter = 0,
    kShopGreet = 1,
    kShopGreeting = 2,
    kShopMenu = 3,
    kShopBuy = 4,
    kShopSale = 5,
    kShopLeave = 7,
    kShopRefusal = 100,
};

enum ShopMenuEntry {
    kShopMenuBuy = 0,
    kShopMenuSell = 1,
    kShopMenuLeave = 2,
};

// ---- Shop state -------------------------------------------------------------------------------
extern int g_nShopState;
extern int g_nShopGreeting;     // the greeting to play next, 0..2
extern int g_nShopMenuCursor;   // 0..2
extern int g_nShopGoodsCursor;  // 0..9
extern int g_nShopSaleEntry;    // the inventory entry the items screen chose to sell
extern char g_shopMessage[kShopMessageBytes];
extern int g_nShopId;           // the shop to open, set by whoever opens it
extern int g_nShopFromEvent;    // 1: opened by a script in the dungeon, returns there
// The map objects in slots 1 and 2, kept while the greetings use those slots.
extern EventRecord g_shopSavedSlots[2];

extern const char* const g_shopMenuLabels[3];

// State 0, cursors 0, no shop, no message.
void ResetShopState();

// A shop that can be opened: 1..19 with at least one good.
bool IsOpenableShop(int shop);
// The shop being shown (record 0 when the id is out of range).
const ShopRecord& CurrentShop();

void UpdateShop();
void DrawShop();
// Slots 0..2 of the live objects become the blank record with greeting 0..2 as their script;
// the map objects in slots 1 and 2 are kept aside.
void LoadShopGreetings();
// Slot 0 becomes the blank record again and slots 1 and 2 get their map objects back.
void ResetShopEventSlots();
