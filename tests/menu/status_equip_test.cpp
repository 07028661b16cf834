// The 装備 tab: the slots, the item list and its pages, wearing and removing with their
// refusals and messages, and the comparison shown while the cursor moves through the list.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "data/packed_digits.h"
#include "frame/draw.h"
#include "frame/sound_ids.h"
#include "menu/status_equip.h"
#include "tests/menu/status_fixture.h"

namespace {

class StatusEquip : public StatusTest {
protected:
    void SetUp() override {
        StatusTest::SetUp();
        g_pfnGetSkillName = [](int skill) { return skill == 0 ? "強打" : "技術"; };
    }
    void TearDown() override {
        g_pfnGetSkillName = nullptr;
        StatusTest::TearDown();
    }

    // The 装備 tab's slot cursor on a slot, from the tab row.
    static void ToSlot(int slot) {
        Open(kStatusTabEquipment);
        Decide();
        while (g_nEquipSlot < slot) Down();
        while (g_nEquipSlot > slot) Up();
    }
    // The list cursor onto the row of a list index.
    static void MoveTo(int listIndex) {
        ASSERT_EQ(g_nStatusState, kStatusEquipList);
        while (g_nEquipListPage < listIndex / kEquipListRows) Right();
        while (g_nEquipListCursor < listIndex % kEquipListRows) Down();
        while (g_nEquipListCursor > listIndex % kEquipListRows) Up();
        ASSERT_EQ(g_nEquipListPage * kEquipListRows + g_nEquipListCursor, listIndex);
    }
    // From the slot cursor into the list, onto the row of a list index.
    static void ToRow(int listIndex) {
        Decide();
        MoveTo(listIndex);
    }
    // The list index of the first row holding an item, -1 none.
    static int RowOf(int item) {
        for (int i = 0; i < kInventoryCapacity; ++i)
            if (g_equipList[i].nItem == item) return i;
        return -1;
    }
    // Adds n items and returns the inventory index of the first.
    static int Carry(int item, int n = 1) {
        const int first = FindItem(-1);
        for (int i = 0; i < n; ++i) EXPECT_EQ(AddItem(item), 1);
        return first;
    }
    static std::string Message() { return harness::ToUtf8(g_szEquipMessage); }
};

// Every piece of gear, worn from the list and taken off with はずす, leaves the member exactly
// as before; while worn, its modifiers are on the member.
TEST_F(StatusEquip, WearingThenRemovingEveryGearItemRestoresTheMember) {
    const int slotOfKind[4] = {1, 2, 3, 4};
    bool kindTested[4] = {};
    for (int item = 1; item < kItemCount; ++item) {
        const int kind = GetItemKind(item);
        if (kind < kItemKindHead || kind > kItemKindAccessory) continue;
        ResetInventory();
        Party({32, 35});
        SetPackedValue(g_roster[0].nSkillLevels, 0, 2);
        const UnitRecord before = g_roster[0];
        Carry(item);
        ToSlot(slotOfKind[kind]);
        ToRow(RowOf(item));
        Decide();
        const UnitRecord& worn = g_roster[0];
        const ItemRecord& it = g_itemTable[item];
        for (int i = 0; i < kStatCount; ++i) EXPECT_EQ(worn.nBonus[i], before.nBonus[i] + it.nStats[i]) << item;
        for (int e = 0; e < kElementCount; ++e) EXPECT_EQ(worn.nElement[e], before.nElement[e] + it.nElements[e]) << item;
        for (int k = 0; k < kResistanceCount; ++k)
            EXPECT_EQ(worn.nResistance[k], before.nResistance[k] + it.nResistances[k]) << item;
        for (int s = 0; s < 37; ++s)
            EXPECT_EQ(GetPackedValue(worn.nSkillLevels, s), GetPackedValue(before.nSkillLevels, s) + it.nSkills[s])
                << item << " skill " << s;
        EXPECT_EQ(worn.nEquip[g_equipSlotIndices[slotOfKind[kind]]], 0) << item;
        if (g_nStatusState == kStatusEquipMessage) Decide();
        while (g_nEquipListCursor > kEquipRemoveRow) Up();
        Decide();
        const UnitRecord& after = g_roster[0];
        EXPECT_EQ(std::memcmp(after.nBonus, before.nBonus, sizeof before.nBonus), 0) << item;
        EXPECT_EQ(std::memcmp(after.nElement, before.nElement, sizeof before.nElement), 0) << item;
        EXPECT_EQ(std::memcmp(after.nResistance, before.nResistance, sizeof before.nResistance), 0) << item;
        EXPECT_EQ(std::memcmp(after.nSkillLevels, before.nSkillLevels, sizeof before.nSkillLevels), 0) << item;
        EXPECT_EQ(std::memcmp(after.nEquip, before.nEquip, sizeof before.nEquip), 0) << item;
        EXPECT_EQ(g_inventory[0].nHolder, -1) << item;
        kindTested[kind] = true;
    }
    for (bool tested : kindTested) EXPECT_TRUE(tested);
}

TEST_F(StatusEquip, TheWeaponSlotFadesIntoTheWeaponModeWithoutAList) {
    ToSlot(0);
    EXPECT_EQ(g_nEquipListKind, kItemKindNone);
    Decide();
    EXPECT_EQ(g_nStatusState, kStatusWeapon);
    EXPECT_EQ(g_nScreenActive[kScreenStatus], 0);
    EXPECT_EQ(g_nFadeOutRequest, 1);
    EXPECT_EQ(g_nNextScreen, kScreenStatus);
}

TEST_F(StatusEquip, MovingBetweenAccessorySlotsKeepsThePageAndAnotherKindResetsIt) {
    Carry(160, 15);  // accessories: two pages
    Carry(100, 2);   // heads
    Carry(120, 1);   // a body
    ToSlot(4);
    ToRow(13);
    Cancel();
    Down();  // slot 5, the same kind
    EXPECT_EQ(g_nEquipListPage, 1);
    EXPECT_EQ(g_nEquipListCursor, 1);
    for (int i = 0; i < 4; ++i) Up();  // back to the head slot
    EXPECT_EQ(g_nEquipSlot, 1);
    EXPECT_EQ(g_nEquipListPage, 0);
    EXPECT_EQ(g_nEquipListCursor, 1);  // the row stays
    Down();                            // the body: one item, row 1 is empty
    Decide();
    EXPECT_EQ(g_nEquipListCursor, kEquipRemoveRow);
    EXPECT_EQ(g_nEquipListPage, 0);
}

TEST_F(StatusEquip, ExactlyOneFullPageLetsHazusuTurnToAnEmptyPageAndBack) {
    Carry(160, 12);
    ToSlot(4);
    Decide();
    ASSERT_EQ(g_nEquipListCursor, 0);
    Up();
    ASSERT_EQ(g_nEquipListCursor, kEquipRemoveRow);
    Right();
    EXPECT_EQ(g_nEquipListPage, 1);
    EXPECT_TRUE(Played(kSePageTurn));
    Down();
    EXPECT_EQ(g_nEquipListCursor, kEquipRemoveRow);  // nothing below on the empty page
    Right();
    EXPECT_EQ(g_nEquipListPage, 1);
    Left();
    EXPECT_EQ(g_nEquipListPage, 0);
}

// The page line counts the pages that hold items (and the empty page a full one turns to), not
// the page limit of 42.
struct EquipPageCase {
    const char* name;
    int accessories;
    int row;       // the list row to stand on before turning (kEquipRemoveRow: はずす)
    int turns;     // pages turned to the right
    const char* shown;
};

class EquipPageLine : public StatusEquip, public ::testing::WithParamInterface<EquipPageCase> {};

TEST_P(EquipPageLine, CountsThePagesThatHoldItems) {
    const EquipPageCase& c = GetParam();
    if (c.accessories > 0) Carry(160, c.accessories);
    ToSlot(4);
    Decide();
    while (g_nEquipListCursor > c.row) Up();
    for (int t = 0; t < c.turns; ++t) Right();
    ASSERT_EQ(g_nEquipListPage, c.turns);
    KitClearScreen(nullptr);
    Draw();
    harness::SaveShot(std::string("equip_page_line_") + c.name);
    EXPECT_EQ(ColorAt(c.shown, 256, 229), KitMakeColor(255, 255, 255));
}

INSTANTIATE_TEST_SUITE_P(Lists, EquipPageLine,
                         ::testing::Values(EquipPageCase{"nothing to wear", 0, kEquipRemoveRow, 0, u8" 1 /  1"},
                                           EquipPageCase{"one ring", 1, 0, 0, u8" 1 /  1"},
                                           EquipPageCase{"thirteen rings", 13, 0, 0, u8" 1 /  2"},
                                           EquipPageCase{"thirteen rings on the second page", 13, 0, 1, u8" 2 /  2"},
                                           EquipPageCase{"a full page turned to the empty one", 12,
                                                         kEquipRemoveRow, 1, u8" 2 /  2"}),
                         harness::CaseName());

TEST_F(StatusEquip, PagingRightFromARowThatTheNextPageLacksGoesToItsFirstRow) {
    Carry(160, 14);
    ToSlot(4);
    ToRow(5);
    Right();
    EXPECT_EQ(g_nEquipListPage, 1);
    EXPECT_EQ(g_nEquipListCursor, 0);
    Right();  // no third page
    EXPECT_EQ(g_nEquipListPage, 1);
    EXPECT_FALSE(Played(kSePageTurn));
}

TEST_F(StatusEquip, AWornItemIsGreyAndRefusedWithItsWearersName) {
    Carry(160, 2);
    ToSlot(4);
    ToRow(0);
    Decide();
    ASSERT_EQ(g_roster[0].nEquip[3], 0);
    Cancel();
    Down();  // slot 5: the ring worn in slot 4 is listed, worn
    ToRow(0);
    Draw();
    EXPECT_EQ(ColorAt(u8"守りの指輪", 230, 42), KitMakeColor(155, 155, 155));
    EXPECT_EQ(ColorAt(u8"守りの指輪", 230, 58), KitMakeColor(255, 255, 255));
    const UnitRecord before = g_roster[0];
    Decide();
    EXPECT_TRUE(Played(kSeBuzzer));
    EXPECT_EQ(g_nStatusState, kStatusEquipMessage);
    EXPECT_EQ(Message(), u8"既にホルテンシオが装備中です");
    EXPECT_EQ(std::memcmp(&before, &g_roster[0], sizeof before), 0);
    Cancel();
    EXPECT_EQ(g_nStatusState, kStatusEquipList);
    // Another member's gear names that member.
    g_nStatusMember = 1;
    Decide();
    EXPECT_EQ(Message(), u8"既にホルテンシオが装備中です");
    EXPECT_EQ(g_roster[1].nEquip[4], -1);
}

TEST_F(StatusEquip, ASkillBonusMayNotLiftASkillToNine) {
    struct Case {
        int level;
        bool refused;
    };
    for (const Case c : {Case{7, false}, Case{8, true}}) {
        ResetInventory();
        Party({32});
        SetPackedValue(g_roster[0].nSkillLevels, 0, c.level);
        Carry(165);  // 修練の鉢巻: 強打 +1
        ASSERT_EQ(g_itemTable[165].nSkills[0], 1);
        ToSlot(4);
        ToRow(0);
        Decide();
        EXPECT_EQ(g_roster[0].nEquip[3] == -1, c.refused) << c.level;
        EXPECT_EQ(g_nStatusState, kStatusEquipMessage) << c.level;
        EXPECT_EQ(Message(), c.refused ? u8"既に強打の技術ＬＶは最大値です" : u8"強打のＬＶが上がりました");
        EXPECT_EQ(GetPackedValue(g_roster[0].nSkillLevels, 0), c.refused ? c.level : c.level + 1);
        EXPECT_FALSE(Played(kSeBuzzer));
    }
}

TEST_F(StatusEquip, MessagesFollowTheModifiersPutOnAndTakenOff) {
    Carry(162);  // 毒よけの護符: poison resistance
    Carry(160);  // 守りの指輪: stats only
    Carry(100);  // 布の頭巾: stats only
    ToSlot(4);
    ToRow(RowOf(162));
    Decide();
    EXPECT_EQ(Message(), u8"猛毒耐性が上がりました");
    EXPECT_EQ(g_nStatusState, kStatusEquipMessage);
    EXPECT_TRUE(Played(kSeEquipOther));
    Decide();
    MoveTo(RowOf(160));
    Decide();  // the charm comes off for the ring
    EXPECT_EQ(Message(), u8"猛毒耐性が下がりました");
    EXPECT_EQ(g_nStatusState, kStatusEquipMessage);
    Decide();
    Cancel();
    for (int i = 0; i < 3; ++i) Up();
    ASSERT_EQ(g_nEquipSlot, 1);
    ToRow(RowOf(100));
    Decide();  // a plain item in an empty slot says nothing and leaves the list open
    EXPECT_EQ(g_nStatusState, kStatusEquipList);
    EXPECT_EQ(Message(), "");
    EXPECT_TRUE(Played(kSeEquipArmour));
    EXPECT_NE(g_roster[0].nEquip[0], -1);
}

TEST_F(StatusEquip, RemovingFromAnEmptySlotIsSilent) {
    ToSlot(2);
    Decide();
    ASSERT_EQ(g_nEquipListCursor, kEquipRemoveRow);
    Decide();
    EXPECT_FALSE(PlayedAny());
    EXPECT_EQ(g_nStatusState, kStatusEquipList);
}

TEST_F(StatusEquip, TheComparisonShowsWhatTheItemUnderTheCursorWouldChange) {
    Carry(161);  // 力の腕輪: 力 +4
    Carry(164);  // 炎よけの首飾り: fire +20
    ToSlot(4);
    ToRow(RowOf(161));
    Draw();
    EXPECT_EQ(ColorAt("+(  4)", 190, 27), KitMakeColor(0, 255, 255));
    EXPECT_EQ(ColorAt("+(  0)", 190, 27 + 16), KitMakeColor(255, 255, 255));
    EXPECT_FALSE(HasAttributePreviewChange());
    Decide();  // wear the bracelet: the necklace would now take 4 away and add fire
    MoveTo(RowOf(164));
    EXPECT_TRUE(HasAttributePreviewChange());
    Draw();
    EXPECT_EQ(ColorAt("+( -4)", 190, 27), KitMakeColor(255, 0, 0));
    EXPECT_TRUE(DrewAt(u8"→", 102, 35));
    const GradeLetter next = AttributeGradeOf(g_roster[0].nElement[0] + 20);
    EXPECT_TRUE(DrewAt(next.letter, 112, 35));
    EXPECT_TRUE(DrewAt(AttributeGradeOf(g_roster[0].nElement[1]).letter, 97, 45));
    Up();
    Up();  // はずす: everything the bracelet gives goes
    ASSERT_EQ(g_nEquipListCursor, kEquipRemoveRow);
    Draw();
    EXPECT_EQ(ColorAt("+( -4)", 190, 27), KitMakeColor(255, 0, 0));
}

}  // namespace
