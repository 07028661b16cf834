// The items screen: its three ways out, the tabs, the list cursor over empty rows and pages, the
// sorting tab, what decide does with each kind of item and the member cursor.
#include "tests/menu/shop_fixture.h"

#include <cstring>
#include <vector>

#include "battle/battle_state.h"
#include "data/stats.h"
#include "frame/draw.h"

namespace {

class ItemsTest : public ShopTest {};

struct OpenerCase {
    const char* name;
    int fromBattle, sellMode;
    int screenOn;   // the screen that is on afterwards, or kScreenNone for a fade
    int next;       // the fade's destination
};

class ItemsCancel : public ItemsTest, public ::testing::WithParamInterface<OpenerCase> {};

// Cancel on the tabs goes back to the opener: the battle and the shop directly, the camp menu by
// the quick fade.
TEST_P(ItemsCancel, ReturnsToItsOpener) {
    const OpenerCase& c = GetParam();
    g_nItemsFromBattle = c.fromBattle;
    g_nItemsSellMode = c.sellMode;
    g_nNextScreen = kScreenNone;
    EnterItems(0);
    Items(kButtonCancel);
    EXPECT_TRUE(Played(kSeCancel));
    EXPECT_EQ(g_nScreenActive[kScreenItems], 0);
    EXPECT_EQ(g_nItemsState, kItemsEnter);
    EXPECT_EQ(g_nItemsFromBattle, 0);
    EXPECT_EQ(g_nItemsSellMode, 0);
    if (c.screenOn != kScreenNone) {
        EXPECT_EQ(g_nScreenActive[c.screenOn], 1);
        EXPECT_EQ(g_nFadeOutRequest, 0);
    } else {
        EXPECT_EQ(g_nFadeOutRequest, 1);
        EXPECT_EQ(g_nNextScreen, c.next);
        EXPECT_EQ(FadeStepFor(c.next), 50);
    }
    g_nScreenActive[kScreenBattle] = g_nScreenActive[kScreenShop] = 0;
}

INSTANTIATE_TEST_SUITE_P(Openers, ItemsCancel,
                         ::testing::Values(OpenerCase{"camp menu", 0, 0, kScreenNone, kScreenCampMenu},
                                           OpenerCase{"shop", 0, 1, kScreenShop, kScreenNone},
                                           OpenerCase{"battle", 1, 0, kScreenBattle, kScreenNone}),
                         harness::CaseName());

TEST_F(ItemsTest, TheStartResetsTheMemberCursorButKeepsTheTabAndList) {
    g_nItemsMemberRow = 4;
    g_nItemsMemberColumn = 1;
    g_nItemsRow = 2;
    EnterItems(3);
    EXPECT_EQ(g_nItemsMemberRow, 0);
    EXPECT_EQ(g_nItemsMemberColumn, 0);
    EXPECT_EQ(g_nItemsTab, 3);
    EXPECT_EQ(g_nItemsRow, 2);
    EXPECT_EQ(g_nItemsState, kItemsTab);
    EXPECT_EQ(g_nFadeInRequest, 0);
}

TEST_F(ItemsTest, TabsStepWithinTheirEndsAndListTheirKind) {
    ASSERT_TRUE(AddItem(kItemHerb));
    ASSERT_TRUE(AddItem(kItemIronHelm));
    ASSERT_TRUE(AddItem(kItemWoodenShield));
    ASSERT_TRUE(AddItem(kItemLeatherCap));
    EnterItems(0);
    Items(-1, 4);
    EXPECT_EQ(g_nItemsTab, 0);
    EXPECT_FALSE(Played(kSeTick));
    const int kinds[] = {kItemKindConsumable, kItemKindRare, kItemKindImportant, kItemKindHead,
                         kItemKindBody, kItemKindFoot, kItemKindAccessory};
    for (int tab = 0; tab < kItemSortTab; ++tab) {
        SCOPED_TRACE(tab);
        EXPECT_EQ(g_nItemsTab, tab);
        int rows = 0;
        for (int i = 0; i < kInventoryCapacity && g_itemList[i].nItem != -1; ++i) {
            EXPECT_EQ(GetItemKind(g_itemList[i].nItem), kinds[tab]);
            EXPECT_EQ(g_inventory[g_itemList[i].nInventoryIndex].nItem, g_itemList[i].nItem);
            ++rows;
        }
        EXPECT_EQ(rows, tab == 0 ? 1 : tab == 3 ? 2 : tab == 6 ? 1 : 0);
        g_nItemsRow = 3;
        Items(-1, 6);
        EXPECT_TRUE(Played(kSeTick));
        EXPECT_EQ(g_nItemsRow, 0) << "a new tab starts at its top";
    }
    EXPECT_EQ(g_nItemsTab, kItemSortTab);
    EXPECT_EQ(g_itemList[0].nItem, -1) << "the sorting tab shows no list";
    Items(-1, 6);
    EXPECT_EQ(g_nItemsTab, kItemSortTab);
    EXPECT_FALSE(Played(kSeTick));
}

TEST_F(ItemsTest, TheSortingTabOrdersTheBagByItemId) {
    for (int item : {kItemIronHelm, kItemHerb, kItemWoodenShield, kItemAntidote, kItemClothHood}) ASSERT_TRUE(AddItem(item));
    EnterItems(kItemSortTab);
    Items(kButtonDecide);
    EXPECT_TRUE(Played(kSePageTurn));
    EXPECT_EQ(g_nItemsState, kItemsTab);
    std::vector<int> order;
    for (int i = 0; g_inventory[i].nItem != -1; ++i) order.push_back(g_inventory[i].nItem);
    EXPECT_EQ(order, (std::vector<int>{kItemHerb, kItemAntidote, kItemClothHood, kItemIronHelm, kItemWoodenShield}));
}

TEST_F(ItemsTest, AnEmptyTabKeepsTheCursorOnItsFirstRow) {
    EnterItems(1);
    Items(kButtonDecide);
    ASSERT_EQ(g_nItemsState, kItemsList);
    for (int d : {2, 6, 8, 4}) {
        Items(-1, d);
        EXPECT_EQ(ItemCursorIndex(), 0);
    }
    Items(kButtonDecide);
    EXPECT_EQ(g_nItemsState, kItemsList);
    EXPECT_FALSE(Played(kSeBuzzer));
    Items(kButtonCancel);
    EXPECT_EQ(g_nItemsState, kItemsTab);
}

// Twenty-five shields fill page 0 and five rows of page 1: the cursor turns pages and never rests
// on an empty row.
TEST_F(ItemsTest, TheListCursorTurnsPagesAndAvoidsEmptyRows) {
    for (int i = 0; i < 25; ++i) ASSERT_TRUE(AddItem(kItemWoodenShield));
    EnterItems(6);
    Items(kButtonDecide);
    struct Move {
        int direction;
        int page, column, row;
        int sound;  // -1 none
    } moves[] = {
        {6, 0, 1, 0, kSeTick},       // to the right column
        {6, 1, 0, 0, kSePageTurn},   // the next page, same row
        {6, 1, 0, 0, -1},            // its right column is empty: undone
        {2, 1, 0, 1, kSeTick},
        {2, 1, 0, 2, kSeTick},
        {2, 1, 0, 3, kSeTick},
        {2, 1, 0, 4, kSeTick},
        {2, 1, 0, 4, -1},            // row 5 of page 1 is empty
        {4, 0, 1, 4, kSePageTurn},   // back to page 0's right column
        {2, 0, 1, 5, kSeTick},
        {2, 0, 1, 6, kSeTick},
        {2, 0, 1, 7, kSeTick},
        {6, 1, 0, 0, kSePageTurn},   // row 7 of page 1 is empty: its first row
        {8, 1, 0, 0, -1},
        {4, 0, 1, 0, kSePageTurn},
        {4, 0, 0, 0, kSeTick},
        {4, 0, 0, 0, -1},            // nothing before page 0
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(m.direction);
        SCOPED_TRACE(m.row);
        Items(-1, m.direction);
        EXPECT_EQ(g_nItemsPage, m.page);
        EXPECT_EQ(g_nItemsColumn, m.column);
        EXPECT_EQ(g_nItemsRow, m.row);
        if (m.sound >= 0) {
            EXPECT_TRUE(Played(m.sound));
        } else {
            EXPECT_FALSE(Played(kSeTick) || Played(kSePageTurn));
        }
    }
}

TEST_F(ItemsTest, TheLastPageHoldsTheLastEntriesOfTheBag) {
    for (int i = 0; i < kInventoryCapacity; ++i) g_inventory[i] = InventoryEntry{kItemWoodenShield, -1, 0, 0, -1, i};
    EnterItems(6);
    Items(kButtonDecide);
    const int lastPage = kInventoryCapacity / kItemListPageSize - 1;
    g_nItemsPage = lastPage;
    g_nItemsColumn = 1;
    Items(-1, 6);
    EXPECT_EQ(g_nItemsPage, lastPage) << "no page past the bag";
    EXPECT_EQ(g_nItemsColumn, 1);
    ResetInventory();
}

struct DecideCase {
    const char* name;
    int item, tab;
    bool uses;
};

class ItemsDecide : public ItemsTest, public ::testing::WithParamInterface<DecideCase> {};

// Only a medicine that can be used goes on to the choice of a member.
TEST_P(ItemsDecide, OnlyUsableMedicinesChooseAMember) {
    const DecideCase& c = GetParam();
    ASSERT_TRUE(AddItem(c.item));
    EnterItems(c.tab);
    Items(kButtonDecide);
    Items(kButtonDecide);
    if (c.uses) {
        EXPECT_TRUE(Played(kSeDecide));
        EXPECT_EQ(g_nItemsState, kItemsMember);
        EXPECT_EQ(std::string(g_itemsMessage), std::string(g_itemTable[c.item].szName) + "を使用します。");
    } else {
        EXPECT_EQ(g_nItemsState, kItemsList);
        EXPECT_FALSE(Played(kSeDecide) || Played(kSeBuzzer));
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ItemsDecide,
                         ::testing::Values(DecideCase{"herb", kItemHerb, 0, true},
                                           DecideCase{"not usable", kItemNotUsable, 2, false},
                                           DecideCase{"gear", kItemIronHelm, 3, false},
                                           DecideCase{"rare", kItemSteelIngot, 1, false}),
                         harness::CaseName());

TEST_F(ItemsTest, TheMemberCursorOnlyReachesPresentMembers) {
    CopyUnitDefinition(&g_roster[1], kPartnerUnitId);
    g_roster[1].nPresent = 1;
    ASSERT_TRUE(AddItem(kItemHerb));
    EnterItems(0);
    Items(kButtonDecide);
    Items(kButtonDecide);
    ASSERT_EQ(g_nItemsState, kItemsMember);
    Items(-1, 2);
    EXPECT_EQ(g_nItemsMemberRow, 1);
    EXPECT_TRUE(Played(kSeTick));
    Items(-1, 2);
    EXPECT_EQ(g_nItemsMemberRow, 1);
    EXPECT_FALSE(Played(kSeTick));
    Items(-1, 6);
    EXPECT_EQ(g_nItemsMemberColumn, 0) << "no one in the second column";
    // With a member in slot 10 the second column opens; its row 1 is empty, so row 0.
    CopyUnitDefinition(&g_roster[10], kPartnerUnitId);
    g_roster[10].nPresent = 1;
    Items(-1, 6);
    EXPECT_EQ(g_nItemsMemberColumn, 1);
    EXPECT_EQ(g_nItemsMemberRow, 0);
    EXPECT_TRUE(Played(kSePageTurn));
    Items(kButtonCancel);
    EXPECT_EQ(g_nItemsState, kItemsList);
    g_roster[10].nPresent = 0;
}

TEST_F(ItemsTest, TheListShowsCountsAndInSellModePrices) {
    ASSERT_TRUE(AddItem(kItemHerb));
    ASSERT_TRUE(AddItem(kItemHerb));
    EnterItems(0);
    KitTraceClear();
    DrawItems();
    EXPECT_TRUE(harness::Drew(u8"薬草"));
    EXPECT_TRUE(harness::Drew(u8"  2個"));
    EXPECT_FALSE(harness::Drew(u8"    5G"));
    g_nItemsSellMode = 1;
    KitTraceClear();
    DrawItems();
    EXPECT_TRUE(harness::Drew(u8"    5G"));
    g_nItemsSellMode = 0;
}

// Whether the last draw showed a text at logical (x, y), in white.
bool DrewWhiteAt(const std::string& utf8, int x, int y) {
    for (const KitTraceEntry& e : KitTraceEntries())
        if (e.kind == kTraceText && harness::ToUtf8(e.text.c_str()) == utf8 && e.x == 2 * x && e.y == 2 * y &&
            e.color == KitMakeColor(255, 255, 255))
            return true;
    return false;
}

// The page line counts the pages that hold something, not the bag's capacity of 251 pages.
struct PageLineCase {
    const char* name;
    int shields;   // wooden shields in the bag (the 装飾 tab)
    int tab;
    int turns;     // pages turned to the right from the list's first row
    const char* shown;
};

class ItemsPageLine : public ItemsTest, public ::testing::WithParamInterface<PageLineCase> {};

TEST_P(ItemsPageLine, CountsThePagesThatHoldItems) {
    const PageLineCase& c = GetParam();
    for (int i = 0; i < c.shields; ++i) ASSERT_TRUE(AddItem(kItemWoodenShield));
    ASSERT_TRUE(AddItem(kItemHerb));
    EnterItems(c.tab);
    if (c.tab != kItemSortTab) Items(kButtonDecide);
    for (int t = 0; t < c.turns; ++t) {
        Items(-1, 6);  // to the right column
        Items(-1, 6);  // the next page
    }
    ASSERT_EQ(g_nItemsPage, c.turns);
    KitClearScreen(nullptr);
    KitTraceClear();
    DrawItems();
    harness::SaveShot(std::string("items_page_line_") + c.name);
    EXPECT_TRUE(DrewWhiteAt(c.shown, 138, 180));
}

INSTANTIATE_TEST_SUITE_P(Bags, ItemsPageLine,
                         ::testing::Values(PageLineCase{"one herb", 0, 0, 0, u8" 1 /  1"},
                                           PageLineCase{"an empty tab", 0, 1, 0, u8" 1 /  1"},
                                           PageLineCase{"the sorting tab", 25, kItemSortTab, 0, u8" 1 /  1"},
                                           PageLineCase{"one full page", 20, 6, 0, u8" 1 /  1"},
                                           PageLineCase{"one row more", 21, 6, 0, u8" 1 /  2"},
                                           PageLineCase{"on the second page", 21, 6, 1, u8" 2 /  2"},
                                           PageLineCase{"three pages", 41, 6, 2, u8" 3 /  3"}),
                         harness::CaseName());

// The member line counts the columns that hold someone: two members stand in one column.
TEST_F(ItemsTest, TheMemberLineCountsTheColumnsThatHoldMembers) {
    CopyUnitDefinition(&g_roster[1], kPartnerUnitId);
    g_roster[1].nPresent = 1;
    ASSERT_TRUE(AddItem(kItemHerb));
    EnterItems(0);
    Items(kButtonDecide);
    Items(kButtonDecide);
    Items(-1, 2);
    ASSERT_EQ(g_nItemsMemberRow, 1);
    KitClearScreen(nullptr);
    KitTraceClear();
    DrawItems();
    harness::SaveShot("items_member_line");
    EXPECT_TRUE(DrewWhiteAt(u8" 1 /  1", 138, 168)) << "the second member is in the first column";
    CopyUnitDefinition(&g_roster[10], kPartnerUnitId);
    g_roster[10].nPresent = 1;
    KitTraceClear();
    DrawItems();
    EXPECT_TRUE(DrewWhiteAt(u8" 1 /  2", 138, 168));
    Items(-1, 6);
    ASSERT_EQ(g_nItemsMemberColumn, 1);
    KitTraceClear();
    DrawItems();
    EXPECT_TRUE(DrewWhiteAt(u8" 2 /  2", 138, 168));
    g_roster[10].nPresent = 0;
}

// A refusal longer than the line (a long name worn by a long name) starts at the left edge.
TEST_F(ItemsTest, ALongRefusalStartsAtTheLeftEdge) {
    const char* text = "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめも";
    ASSERT_GT(std::strlen(text), 64u);
    KitTraceClear();
    DrawRefusalMessage(text);
    int x = -1;
    for (const KitTraceEntry& e : KitTraceEntries())
        if (e.kind == kTraceText && e.color == KitMakeColor(255, 100, 100)) x = e.x;
    EXPECT_EQ(x, 0);
    KitTraceClear();
    DrawRefusalMessage("ＧＯＬＤが足りません");
    for (const KitTraceEntry& e : KitTraceEntries())
        if (e.kind == kTraceText && e.color == KitMakeColor(255, 100, 100)) x = e.x;
    EXPECT_EQ(x, 2 * ((64 - 20) / 2 * 5)) << "centred by its bytes";
}

// A medicine on the hero, from the choice of the member to the row it leaves behind.
struct UseCase {
    const char* name;
    int item;
    int hp, sp;          // the hero's HP and SP before (-1: the maximum)
    bool knockedOut;
    int hpAfter, spAfter;   // -1: the maximum
    bool standsUp;       // the hero is no longer knocked out
    int conditionGain;
};

class ItemsUse : public ItemsTest, public ::testing::WithParamInterface<UseCase> {};

TEST_P(ItemsUse, WorksOnTheMemberAndLeavesTheBag) {
    const UseCase& c = GetParam();
    UnitRecord& hero = g_roster[0];
    const int maxHp = GetMaxHp(&hero), maxSp = GetMaxSp(&hero);
    hero.nHp = c.hp < 0 ? maxHp : c.hp;
    hero.nSp = c.sp < 0 ? maxSp : c.sp;
    hero.nAilment[kAilmentDeath] = c.knockedOut ? 1 : 0;
    const int condition = hero.nCondition;
    ASSERT_TRUE(AddItem(c.item));
    ASSERT_TRUE(AddItem(kItemAntidote));
    EnterItems(0);
    Items(kButtonDecide);
    Items(kButtonDecide);
    Items(kButtonDecide);
    // The bars fill frame by frame; the message waits for them.
    int frames = 0;
    while (g_nItemsUseCounter == 0 && frames < 200) {
        Items(-1);
        ++frames;
        ASSERT_EQ(g_nItemsState, kItemsUsing);
    }
    ASSERT_GT(g_nItemsUseCounter, 0) << "the bars never stopped filling";
    EXPECT_EQ(std::string(g_itemsMessage), std::string(g_itemTable[c.item].szName) + "を使用しました。");
    EXPECT_EQ(hero.nHp, c.hpAfter < 0 ? maxHp : c.hpAfter);
    EXPECT_EQ(hero.nSp, c.spAfter < 0 ? maxSp : c.spAfter);
    EXPECT_EQ(hero.nAilment[kAilmentDeath] == 0, c.knockedOut ? c.standsUp : true);
    EXPECT_EQ(hero.nCondition, condition + c.conditionGain);
    EXPECT_NEAR(g_itemGauges[0].nHpBar, ScaleGauge(maxHp, hero.nHp, kCampHpGaugeLength), 1) << "the bar shows the HP";
    // The message stays until its time runs out; then the item is gone and the list is back.
    for (int f = 0; f < kItemUseFrames - 1; ++f) Items(-1);
    EXPECT_EQ(g_nItemsState, kItemsUsing);
    Items(-1);
    Items(-1);
    EXPECT_EQ(g_nItemsState, kItemsList);
    EXPECT_EQ(g_nItemsUseCounter, 0);
    EXPECT_EQ(CountItem(c.item), 0);
    EXPECT_EQ(g_itemList[0].nItem, kItemAntidote) << "the list is rebuilt without the used item";
    EXPECT_EQ(g_nScreenActive[kScreenItems], 1);
}

INSTANTIATE_TEST_SUITE_P(
    Medicines, ItemsUse,
    ::testing::Values(UseCase{"herb heals thirty", kItemHerb, 5, -1, false, 35, -1, false, 0},
                      UseCase{"herb stops at the maximum", kItemHerb, 30, -1, false, -1, -1, false, 0},
                      UseCase{"herb on a full member is spent", kItemHerb, -1, -1, false, -1, -1, false, 0},
                      UseCase{"herb does not wake the fallen", kItemHerb, 0, -1, true, 0, -1, false, 0},
                      UseCase{"smelling salts wake the fallen", kItemSmellingSalts, 0, -1, true, 20, -1, true, 0},
                      UseCase{"mana drop fills SP", kItemManaDrop, -1, 0, false, -1, 10, false, 0},
                      UseCase{"a fruit lifts the condition", kItemVigourFruit, -1, -1, false, -1, -1, false, 7},
                      UseCase{"a fruit is lost on the fallen", kItemVigourFruit, 0, -1, true, 0, -1, false, 0}),
    harness::CaseName());

// Decide or cancel cuts the "used" message short.
TEST_F(ItemsTest, AKeyEndsTheUsedMessage) {
    for (int button : {kButtonDecide, kButtonCancel}) {
        g_roster[0].nHp = 1;
        ASSERT_TRUE(AddItem(kItemHerb));
        EnterItems(0);
        Items(kButtonDecide);
        Items(kButtonDecide);
        Items(kButtonDecide);
        for (int f = 0; f < 200 && g_nItemsUseCounter == 0; ++f) Items(-1);
        ASSERT_GT(g_nItemsUseCounter, 0);
        Items(button);
        EXPECT_EQ(g_nItemsState, kItemsList);
        EXPECT_EQ(CountItem(kItemHerb), 0);
    }
}

// In battle one use ends the items screen: the party's records go back into the battle, the
// member who used the item waits, and the count-down goes on.
TEST_F(ItemsTest, AUseInBattleReturnsToTheBattleWithAWait) {
    ResetBattleState();
    g_roster[0].nHp = 1;
    g_combatants[0] = g_roster[0];
    g_nWaitOwner = 0;
    g_nBattlePhase = kPhaseCommand;
    g_nItemsFromBattle = 1;
    g_nItemsRow = 0;
    ASSERT_TRUE(AddItem(kItemHerb));
    ASSERT_TRUE(AddItem(kItemAntidote));
    g_nItemsPage = 0;
    EnterItems(0);
    Items(kButtonDecide);
    Items(kButtonDecide);
    Items(kButtonDecide);
    for (int f = 0; f < 200 && g_nItemsUseCounter == 0; ++f) Items(-1);
    Items(kButtonDecide);
    EXPECT_EQ(g_nScreenActive[kScreenItems], 0);
    EXPECT_EQ(g_nScreenActive[kScreenBattle], 1);
    EXPECT_EQ(g_nItemsState, kItemsEnter);
    EXPECT_EQ(g_nItemsFromBattle, 0);
    EXPECT_EQ(g_combatants[0].nHp, 31) << "the healed record is the battle's";
    EXPECT_EQ(g_battleStatus[0].nHpBar, ScaleGauge(GetMaxHp(&g_combatants[0]), 31, kHpBarLength));
    EXPECT_EQ(g_battleStatus[0].nWait, kItemBattleWait);
    EXPECT_EQ(g_nBattlePhase, kPhaseCountdown);
    EXPECT_EQ(CountItem(kItemHerb), 0);
    g_nScreenActive[kScreenBattle] = 0;
    ResetBattleState();
}

}  // namespace
