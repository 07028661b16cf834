// The formation screen: two roster slots change places with the equipment their members wear;
// the cursors only stand on members; the screen's ways back.
#include "menu/formation.h"

#include <algorithm>
#include <vector>

#include "tests/menu/front_fixture.h"

namespace {

// The tests drive the screen one update at a time through Step and read its state from globals.
// Each cursor is a row and a column: the first picks a member, the second the slot to change
// places with. Tests that press a button call Enter first.
class FormationTest : public FrontTest {
protected:
    void SetUp() override {
        FrontTest::SetUp();
        SetRoster({32, 35, 11});
        g_nScreenActive[kScreenFormation] = 1;
    }

    // The screen's first frame and the end of its fade-in.
    void Enter() {
        Step(UpdateFormation, -1);
        g_nFadeInRequest = 0;
    }

    // A column holds ten slots: row 1 of column 1 is slot 11, and row 5 of it is slot 15.
    int Slot() const { return FormationSlot(g_nFormationRow, g_nFormationColumn); }
    int Slot2() const { return FormationSlot(g_nFormationRow2, g_nFormationColumn2); }
};

// The holder is a roster slot, not a unit id, with -1 for an item nobody wears; that is why a swap
// has to rewrite it.
void HoldItem(int entry, int item, int holder) {
    g_inventory[entry].nItem = item;
    g_inventory[entry].nHolder = holder;
}

std::vector<unsigned char> Bytes(const void* p, size_t n) {
    const unsigned char* b = static_cast<const unsigned char*>(p);
    return std::vector<unsigned char>(b, b + n);
}

// Slots 1 and 11 each wear two items. A swap that rewrote the holders in two passes, first 1 to 11
// and then 11 to 1, would put all four on slot 1, and this test would catch it.
TEST_F(FormationTest, SwapExchangesTheRecordsAndTheirHoldersAndNothingElse) {
    SetRoster({32, 35, 11, 1, 5, 31, 2, 80, 12, 100, 101, 102});  // slot 11 is a reserve
    HoldItem(0, 300, 1);
    HoldItem(1, 301, 11);
    HoldItem(2, 302, 3);
    HoldItem(3, 303, -1);
    HoldItem(4, 304, 1);
    // Far from the other entries, so that a pass over the inventory that stops early is noticed.
    HoldItem(4999, 305, 11);
    const UnitRecord before1 = g_roster[1], before11 = g_roster[11];
    std::vector<unsigned char> rosterBefore = Bytes(g_roster, sizeof g_roster);

    SwapFormationSlots(1, 11);

    EXPECT_EQ(0, std::memcmp(&g_roster[1], &before11, sizeof(UnitRecord)));
    EXPECT_EQ(0, std::memcmp(&g_roster[11], &before1, sizeof(UnitRecord)));
    for (int s = 0; s < kRosterCount; ++s) {
        if (s == 1 || s == 11) continue;
        EXPECT_EQ(0, std::memcmp(&g_roster[s], rosterBefore.data() + s * sizeof(UnitRecord), sizeof(UnitRecord)))
            << "slot " << s;
    }
    EXPECT_EQ(g_inventory[0].nHolder, 11);
    EXPECT_EQ(g_inventory[4].nHolder, 11);
    EXPECT_EQ(g_inventory[1].nHolder, 1);
    EXPECT_EQ(g_inventory[4999].nHolder, 1);
    EXPECT_EQ(g_inventory[2].nHolder, 3);
    EXPECT_EQ(g_inventory[3].nHolder, -1);
    EXPECT_EQ(g_inventory[0].nItem, 300);  // the entries themselves stay where they are
}

// The second choice may be the slot already chosen. It counts as a normal decision, with its sound
// and the return to the first choice, but roster and inventory must stay the same byte for byte.
TEST_F(FormationTest, TheSameSlotTwiceChangesNothing) {
    HoldItem(0, 300, 2);
    HoldItem(1, 301, 0);
    std::vector<unsigned char> roster = Bytes(g_roster, sizeof g_roster);
    std::vector<unsigned char> inventory = Bytes(g_inventory, sizeof g_inventory);
    Enter();
    g_nFormationRow = 2;
    Step(UpdateFormation, kButtonDecide);
    g_nFormationRow2 = 2;
    g_nFormationColumn2 = 0;
    Step(UpdateFormation, kButtonDecide);
    EXPECT_TRUE(Played(kSeDecide));
    EXPECT_EQ(g_nFormationState, kFormationFirst);
    EXPECT_EQ(roster, Bytes(g_roster, sizeof g_roster));
    EXPECT_EQ(inventory, Bytes(g_inventory, sizeof g_inventory));
}

TEST_F(FormationTest, ChoosingTwoMembersSwapsThem) {
    Enter();
    EXPECT_EQ(g_nFormationState, kFormationFirst);
    Step(UpdateFormation, kButtonDecide);  // ホルテンシオ in slot 0
    EXPECT_EQ(g_nFormationState, kFormationSecond);
    Step(UpdateFormation, -1, 2);
    Step(UpdateFormation, -1, 2);
    EXPECT_EQ(Slot2(), 2);
    EXPECT_EQ(Slot(), 0);  // the first cursor stays on its choice
    Step(UpdateFormation, kButtonDecide);
    EXPECT_EQ(g_roster[0].nId, 11);
    EXPECT_EQ(g_roster[2].nId, 32);
    EXPECT_EQ(g_nFormationState, kFormationFirst);
}

TEST_F(FormationTest, CursorsStepOnlyOntoMembers) {
    Enter();
    Step(UpdateFormation, -1, 2);
    Step(UpdateFormation, -1, 2);
    EXPECT_EQ(Slot(), 2);
    // Played looks at the latest Step, so this tick cannot hide the silence expected below.
    EXPECT_TRUE(Played(kSeTick));
    Step(UpdateFormation, -1, 2);  // slot 3 is empty: taken back, silently
    EXPECT_EQ(Slot(), 2);
    EXPECT_FALSE(Played(kSeTick));
    Step(UpdateFormation, -1, 6);  // slot 12 is empty too
    EXPECT_EQ(Slot(), 2);
    EXPECT_FALSE(Played(kSeTick));
    Step(UpdateFormation, -1, 9);  // a diagonal moves only up
    EXPECT_EQ(Slot(), 1);
}

TEST_F(FormationTest, AColumnIsReachedSideways) {
    // Twelve members fill slots 0 to 11, so only rows 0 and 1 of the second column are occupied.
    // From row 1 the step right lands on slot 11 and the step left returns to slot 1.
    SetRoster({32, 35, 11, 1, 5, 31, 2, 12, 100, 101, 102, 103});
    Enter();
    Step(UpdateFormation, -1, 2);
    Step(UpdateFormation, -1, 6);
    EXPECT_EQ(Slot(), 11);
    Step(UpdateFormation, -1, 2);  // slot 12 is empty
    EXPECT_EQ(Slot(), 11);
    Step(UpdateFormation, -1, 4);
    EXPECT_EQ(Slot(), 1);
}

TEST_F(FormationTest, CancelStepsBackThenLeavesForTheCampMenu) {
    Enter();
    Step(UpdateFormation, -1, 2);
    Step(UpdateFormation, kButtonDecide);
    // Moves the second cursor, so the first one is still on slot 1 after the cancel.
    Step(UpdateFormation, -1, 8);
    Step(UpdateFormation, kButtonCancel);
    EXPECT_TRUE(Played(kSeCancel));
    EXPECT_EQ(g_nFormationState, kFormationFirst);
    EXPECT_EQ(Slot(), 1);
    EXPECT_EQ(g_roster[0].nId, 32);  // nothing swapped
    Step(UpdateFormation, kButtonCancel);
    EXPECT_EQ(g_nScreenActive[kScreenFormation], 0);
    EXPECT_EQ(g_nNextScreen, kScreenCampMenu);
    EXPECT_EQ(g_nFadeOutRequest, 1);
    // The state goes back to its start as the screen closes, so the next visit runs its entry step
    // again.
    EXPECT_EQ(g_nFormationState, kFormationEnter);
}

TEST_F(FormationTest, RememberedCursorsComeBackOntoTheParty) {
    // Left on slot 15 and 4 by a larger party.
    g_nFormationRow = 5;
    g_nFormationColumn = 1;
    g_nFormationRow2 = 4;
    g_nFormationColumn2 = 0;
    // Both cursors point past the three members, so entering moves them to slot 2, the last one.
    Enter();
    EXPECT_EQ(Slot(), 2);
    EXPECT_EQ(Slot2(), 2);
    // A member who leaves behind the cursor cannot be chosen.
    g_roster[2].nPresent = 0;
    // Presence is checked again on decide, not just when a cursor moves: the press makes no sound
    // and the state stays.
    Step(UpdateFormation, kButtonDecide);
    EXPECT_EQ(g_nFormationState, kFormationFirst);
    EXPECT_FALSE(Played(kSeDecide));
}

TEST_F(FormationTest, DrawShowsPositionsNamesAndTheChosenSlotsLines) {
    Enter();
    Step(UpdateFormation, -1, 2);
    // Cleared after the cursor step, so the texts collected below come from one DrawFormation
    // call.
    KitTraceClear();
    DrawFormation();
    std::vector<std::string> texts = harness::DrawnTexts();
    auto drew = [&](const char* utf8) { return std::find(texts.begin(), texts.end(), utf8) != texts.end(); };
    EXPECT_TRUE(drew(u8"前衛"));
    EXPECT_TRUE(drew(u8"後衛"));
    EXPECT_TRUE(drew(u8"リゼル"));
    EXPECT_TRUE(drew(u8"戦闘時に上部に陣取る"));  // slot 1, under the cursor
    EXPECT_TRUE(drew(u8"配置変更するメンバーを選択してください"));
    harness::SaveShot("formation");
}

}  // namespace
