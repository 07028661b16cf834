/*
 * Runs a shop visit as a state machine that UpdateShop advances and DrawShop paints. Entering sets
 * aside the map objects of slots 1 and 2 and turns slots 0 to 2 into greeting scripts, which the
 * story window plays; after a greeting, control goes to the menu, or out of the shop after the
 * farewell. Buying stays in the goods list, while selling hands over to the items screen and comes
 * back through the sale state with the chosen entry. Each entry must be matched by a leave, which
 * puts the displaced map objects back.
 */
#include "menu/shop.h"

#include <cstdio>
#include <cstring>

#include "content/shops.h"
#include "data/general_block.h"
#include "data/inventory.h"
#include "dungeon/map_model.h"
#include "event/script.h"
#include "event/story_window.h"
#include "frame/draw.h"
#include "frame/frame_step.h"
#include "frame/images.h"
#include "frame/input.h"
#include "frame/sound.h"
#include "menu/items_screen.h"

int g_nShopState = kShopEnter;
int g_nShopGreeting = kGreetWelcome;
int g_nShopMenuCursor = 0;
int g_nShopGoodsCursor = 0;
int g_nShopSaleEntry = -1;
char g_shopMessage[kShopMessageBytes];
int g_nShopId = -1;
int g_nShopFromEvent = 0;
EventRecord g_shopSavedSlots[2];

const char* const g_shopMenuLabels[3] = {"買う", "売る", "店を出る"};

namespace {

const int kCursorAnimation = 2;
const int kGreetingSlotWords = 2 * kShopGreetingWords;

// An empty place is recognised by its item's kind, not by comparing with -1. The range test comes
// first so that a place of -1 or 10 never indexes nGoods.
bool IsFilled(const ShopRecord& shop, int place) {
    return place >= 0 && place < kShopGoods && GetItemKind(shop.nGoods[place]) != kItemKindNone;
}

// The nearest filled place from `from` in steps of `step`, or -1.
int NextFilled(const ShopRecord& shop, int from, int step) {
    // The place `from` itself is not tested and there is no wrap: with goods only at 0 and 3, a
    // step of 1 from 0 gives 3, and from 3 gives -1. The step must not be 0, or the loop would
    // stay on one empty place forever.
    for (int place = from + step; place >= 0 && place < kShopGoods; place += step)
        if (IsFilled(shop, place)) return place;
    return -1;
}

// The text is cut to fit the shared buffer, and DrawShop shows it while the refusal state lasts.
// Decide or Cancel then leads back to the goods list.
void Refuse(const char* message) {
    PlaySe(kSeBuzzer);
    std::snprintf(g_shopMessage, sizeof g_shopMessage, "%s", message);
    g_nShopState = kShopRefusal;
}

// Only queues the greeting; a later UpdateShop call opens the story window for it. The greeting
// chosen also decides where control goes afterwards: out of the shop for the farewell, otherwise
// to the menu.
void Greet(int greeting) {
    g_nShopGreeting = greeting;
    g_nShopState = kShopGreet;
}

void Enter() {
    const ShopRecord& shop = CurrentShop();
    LoadShopGreetings();
    g_nShopGreeting = kGreetWelcome;
    g_nFadeInRequest = 1;
    g_nShopMenuCursor = 0;
    StopMusic();
    // A MIDI track wins over an MP3. With both at -1 the shop is silent, because the earlier music
    // has already been stopped.
    if (shop.nMidi != -1) {
        PlayMidi(shop.nMidi);
    } else if (shop.nMp3 != -1) {
        PlayMp3(shop.nMp3);
    }
    g_nShopState = kShopGreet;
    g_nEventSlot = 0;
    g_nEventPc = 0;
    // The cursor starts on the first good; a shop whose first places are empty starts lower.
    g_nShopGoodsCursor = IsFilled(shop, 0) ? 0 : NextFilled(shop, 0, 1);
    // With no goods at all the search gives -1. Falling back to 0 keeps the cursor a valid place,
    // and the IsFilled tests in Buy and DrawBuyList cope with it being empty.
    if (g_nShopGoodsCursor < 0) g_nShopGoodsCursor = 0;
}

void UpdateMenu() {
    g_nShopMenuCursor = MoveCursorVertical(g_nShopMenuCursor, kShopMenuBuy, kShopMenuLeave, kSeTick);
    if (g_nButtonPressed[kButtonDecide]) {
        switch (g_nShopMenuCursor) {
            case kShopMenuBuy:
                PlaySe(kSeTalk);
                g_nShopState = kShopBuy;
                break;
            case kShopMenuSell:
                // The items screen lists the party's items with their prices; it keeps its tab
                // and cursor from the last visit.
                PlaySe(kSeTalk);
                g_nItemsSellMode = 1;
                // The shop state stays kShopMenu here, so the menu simply continues afterwards
                // unless the state has been set to kShopSale in the meantime.
                SwitchToScreen(kScreenShop, kScreenItems);
                break;
            default:
                PlaySe(kSeCancel);
                Greet(kGreetFarewell);
                break;
        }
    } else if (g_nButtonPressed[kButtonCancel]) {
        PlaySe(kSeCancel);
        Greet(kGreetFarewell);
    }
}

void Buy() {
    const ShopRecord& shop = CurrentShop();
    if (!IsFilled(shop, g_nShopGoodsCursor)) return;  // an empty list only leaves
    const int item = shop.nGoods[g_nShopGoodsCursor];
    const int price = g_itemTable[item].nBuyPrice;
    // Gold is compared before AddItem so that an item too dear never enters the bag, and it is
    // deducted only after AddItem succeeds, so a full bag costs nothing. Exactly the price is
    // enough: 100 gold buys an item at 100. The state stays kShopBuy, so several can be bought in
    // a row.
    if (g_generalBlock.nGold < price) {
        Refuse("ＧＯＬＤが足りません");
    } else if (AddItem(item)) {
        PlaySe(kSeTrade);
        g_generalBlock.nGold -= price;
    } else {
        Refuse("これ以上アイテムを持ちきれません");
    }
}

void UpdateBuyList() {
    const ShopRecord& shop = CurrentShop();
    int step = IsDirDown(g_nDirection) ? 1 : IsDirUp(g_nDirection) ? -1 : 0;
    if (step != 0) {
        // With no further good in that direction the cursor stays put and no tick sounds.
        int place = NextFilled(shop, g_nShopGoodsCursor, step);
        if (place >= 0) {
            g_nShopGoodsCursor = place;
            PlaySe(kSeTick);
        }
    }
    if (g_nButtonPressed[kButtonDecide]) {
        Buy();
    } else if (g_nButtonPressed[kButtonCancel]) {
        PlaySe(kSeCancel);
        Greet(kGreetAgain);
    }
}

// The items screen chose an unworn item of a kind that can be sold.
void Sell() {
    const int entry = g_nShopSaleEntry;
    // The price is looked up before RemoveItem, while the entry still holds the item. An entry out
    // of range or without an item leaves it at 0.
    int price = 0;
    if (entry >= 0 && entry < GetInventoryCapacity()) {
        const int kind = GetItemKind(g_inventory[entry].nItem);
        if (kind != kItemKindNone) price = g_itemTable[g_inventory[entry].nItem].nSellPrice;
    }
    // Paid only for an item that actually left the bag.
    if (RemoveItem(entry)) {
        PlaySe(kSeTrade);
        g_generalBlock.nGold += price;
    }
    g_nShopSaleEntry = -1;
    Greet(kGreetAgain);
}

void Leave() {
    // The map objects must be back in their slots before the dungeon can run again. Returning the
    // state to kShopEnter makes the next visit load its own greetings.
    ResetShopEventSlots();
    g_nFadeOutRequest = 1;
    g_nShopState = kShopEnter;
    g_nScreenActive[kScreenShop] = 0;
    if (g_nShopFromEvent == 1) {
        StopMusic();
        // Cleared so that a later visit not opened by a script does not end in the dungeon too.
        g_nShopFromEvent = 0;
        FadeToScreen(kScreenShop, kScreenDungeon);
        if (g_nMapId >= 0 && g_nMapId < kMapSlots) {
            const FloorRecord& floor = g_floorRecords[g_nMapId];
            // Same preference as on entry, MIDI before MP3. A floor with neither stays silent and
            // g_nCurrentFieldMusic keeps its old value.
            if (floor.nFieldMidi != -1) {
                PlayMidi(floor.nFieldMidi);
                g_nCurrentFieldMusic = floor.nFieldMidi;
            } else if (floor.nFieldMp3 != -1) {
                PlayMp3(floor.nFieldMp3);
                g_nCurrentFieldMusic = floor.nFieldMp3;
            }
        }
    } else {
        ResumeAfterScreen();
    }
}

void ShopText(int font, int x, int y, const char* text) { DrawShadowedText(font, x, y, text, 255, 255, 255); }

// Each animation cell lies 6 pixels further right on the sheet, so cell 2 is taken 12 pixels from
// the first arrow.
void DrawCursor(int x, int y) {
    DrawRegion(x, y, Shifted(kRegionRowArrow, 6 * g_menuAnimations[kCursorAnimation].cell, 0));
}

void DrawBuyList() {
    const ShopRecord& shop = CurrentShop();
    DrawRegionBlend(216, 2, kRegionShopGoldPanel, 1, 200);
    char text[64];
    for (int k = 0; k < kShopGoods; ++k) {
        if (!IsFilled(shop, k)) continue;
        const ItemRecord& item = g_itemTable[shop.nGoods[k]];
        // Rows follow the place number, not a running count, so an empty place leaves a gap and
        // the cursor can use the same formula: place 2 has its text at 60 and its arrow at 63.
        const int y = 32 + 14 * k;
        ShopText(g_nFont10b, 16, y, item.szName);
        std::snprintf(text, sizeof text, "%5d Gold", item.nBuyPrice);
        ShopText(g_nFont10b, 136, y, text);
        std::snprintf(text, sizeof text, ": %2d 個持っている", CountItem(shop.nGoods[k]));
        ShopText(g_nFont10b, 196, y, text);
    }
    if (IsFilled(shop, g_nShopGoodsCursor)) {
        const ItemRecord& item = g_itemTable[shop.nGoods[g_nShopGoodsCursor]];
        for (int k = 0; k < 3; ++k) ShopText(g_nFont10, 18, 196 + 14 * k, item.szDesc[k]);
    }
    DrawCursor(6, 35 + 14 * g_nShopGoodsCursor);
}

void DrawMenu() {
    DrawRegionBlend(2, 2, kRegionShopPanelFill, 1, 128);
    DrawRegion(2, 2, kRegionShopPanelFrame);
    for (int k = 0; k < 3; ++k) ShopText(g_nFont10, 16, 8 + 14 * k, g_shopMenuLabels[k]);
    DrawCursor(6, 11 + 14 * g_nShopMenuCursor);
}

}  // namespace

void ResetShopState() {
    g_nShopState = kShopEnter;
    g_nShopGreeting = kGreetWelcome;
    g_nShopMenuCursor = 0;
    g_nShopGoodsCursor = 0;
    g_nShopSaleEntry = -1;
    g_shopMessage[0] = '\0';
    g_nShopId = -1;
    g_nShopFromEvent = 0;
    std::memset(g_shopSavedSlots, 0, sizeof g_shopSavedSlots);
}

// Shop 0 is refused whatever it holds; CurrentShop uses that record as its fallback for a bad id.
bool IsOpenableShop(int shop) {
    if (shop < 1 || shop >= kShopCount) return false;
    const ShopRecord& record = ShopTable()[shop];
    for (int place = 0; place < kShopGoods; ++place)
        if (IsFilled(record, place)) return true;
    return false;
}

const ShopRecord& CurrentShop() {
    const int shop = g_nShopId >= 0 && g_nShopId < kShopCount ? g_nShopId : 0;
    return ShopTable()[shop];
}

void LoadShopGreetings() {
    const ShopRecord& shop = CurrentShop();
    // Saved before the loop overwrites these slots. A second call without ResetShopEventSlots in
    // between would save greetings here and lose the map objects.
    g_shopSavedSlots[0] = g_objects[1];
    g_shopSavedSlots[1] = g_objects[2];
    for (int g = 0; g < 3; ++g) {
        EventRecord& slot = g_objects[g];
        // Starting from the blank record clears whatever the map object left in the other fields;
        // only the first ten script words are then replaced.
        slot = g_objectBanks[0][0];
        // Ten words from the greeting on: the greeting and the five words after it (the next
        // greeting, or the spare words after the last one).
        for (int k = 0; k < kGreetingSlotWords; ++k) {
            int word;
            // For example, greeting 1 at k = 7 takes nGreetings[2][2], and greeting 2 at k = 7
            // takes nSpare180[2].
            if (k < kShopGreetingWords) {
                word = shop.nGreetings[g][k];
            } else if (g + 1 < 3) {
                word = shop.nGreetings[g + 1][k - kShopGreetingWords];
            } else {
                word = shop.nSpare180[k - kShopGreetingWords];
            }
            slot.nScript[k] = word;
        }
    }
}

void ResetShopEventSlots() {
    // Slot 0 was not saved on entry, so it gets the blank record rather than its former contents.
    g_objects[0] = g_objectBanks[0][0];
    g_objects[1] = g_shopSavedSlots[0];
    g_objects[2] = g_shopSavedSlots[1];
}

void UpdateShop() {
    if (g_nShopState == kShopEnter) {
        Enter();
        return;
    }
    // Holds the greeting and all input back until the fade-in requested by Enter is over.
    if (g_nFadeInRequest == 1) return;
    switch (g_nShopState) {
        case kShopGreet:
            g_nEventSlot = g_nShopGreeting;
            g_nEventPc = 0;
            OpenStoryWindow();
            g_nShopState = kShopGreeting;
            break;
        case kShopGreeting:
            // The greeting lasts as long as the story window is active; the shop itself reads no
            // buttons meanwhile.
            if (g_nScreenActive[kScreenStoryWindow] != 0) break;
            g_nEventPc = 0;
            g_nShopState = g_nShopGreeting == kGreetFarewell ? kShopLeave : kShopMenu;
            break;
        case kShopMenu: UpdateMenu(); break;
        case kShopBuy: UpdateBuyList(); break;
        case kShopSale: Sell(); break;
        case kShopLeave: Leave(); break;
        case kShopRefusal:
            if (g_nButtonPressed[kButtonDecide] || g_nButtonPressed[kButtonCancel]) {
                PlaySe(kSeCancel);
                g_nShopState = kShopBuy;
            }
            break;
        default: break;
    }
}

void DrawShop() {
    SpriteDrawer& d = g_spriteDrawer;
    const ShopRecord& shop = CurrentShop();
    AdvanceAnimation(&g_menuAnimations[kCursorAnimation]);
    d.DrawRect(0, 0, g_nBackgroundSheet, {0, shop.nBackgroundY, 320, shop.nBackgroundY + 240});
    // Goods and menu are drawn only in their own states, so both are hidden during greetings and
    // while a refusal message shows.
    if (g_nShopState == kShopBuy) DrawBuyList();
    if (g_nShopState == kShopMenu) DrawMenu();
    char gold[32];
    std::snprintf(gold, sizeof gold, "Gold%13d", g_generalBlock.nGold);
    ShopText(g_nFont10, 224, 4, gold);
    if (g_nShopState == kShopRefusal) DrawRefusalMessage(g_shopMessage);
}
