// The weapon mode: entering and leaving through the fades, raising the proficiency with a
// 秘伝の書, developing the weapon into an improved form with its refusals in their order, the
// waits, and the panel's numbers.
#include <gtest/gtest.h>

#include <cstring>

#include "event/story_window.h"
#include "frame/sound_ids.h"
#include "menu/status_equip.h"
#include "menu/status_weapon.h"
#include "tests/menu/status_fixture.h"

namespace {

const int kIronSword = 1;

// Walks the weapon mode from the equipment tab through its questions, waits and messages. Wield
// and Mastered prepare the member's weapon, EnterWeaponMode opens the mode, and the tests then
// compare level, bonus, gold and items with what the weapon table says. The fades are not run: the
// helpers clear the requests and switch the screen back on themselves.
class StatusWeapon : public StatusTest {
protected:
    void SetUp() override {
        StatusTest::SetUp();
        // Two members, because the worn material needs a second one to wear it.
        Party({32, 35});
        // With no gold at the start, a test that develops a weapon has to grant the amount it
        // wants to see spent.
        g_generalBlock.nGold = 0;
    }

    // The weapon mode of the shown member, as the fade brings the screen back.
    static void EnterWeaponMode(int member = 0) {
        // The first decision goes into the equipment slots, Up leads to slot 0, and the second
        // decision opens the weapon mode. The member is set after opening the tab and before any
        // button.
        Open(kStatusTabEquipment);
        g_nStatusMember = static_cast<short>(member);
        Decide();
        while (g_nEquipSlot > 0) Up();
        Decide();
        ASSERT_EQ(g_nStatusState, kStatusWeapon);
        g_nWeaponState = kWeaponEnter;  // as every visit leaves it
        // Stands in for the finished fade-out: the request is taken and the status screen is
        // active again, so the next step runs the entry.
        g_nFadeOutRequest = 0;
        g_nScreenActive[kScreenStatus] = 1;
        Step(-1);
        ASSERT_EQ(g_nFadeInRequest, 1);
        // Cleared so that a later check for a fade-in sees a new request and not this one.
        g_nFadeInRequest = 0;
        ASSERT_EQ(g_nWeaponState, kWeaponBrowse);
    }
    // Gives the member weapon w at level, with its bonus.
    static void Wield(int member, int w, int level) {
        UnitRecord& u = g_roster[member];
        // The old bonus must come off while the record still names the old weapon and level.
        // Changing those first would subtract the wrong amounts and leave the member's bonuses
        // shifted.
        RemoveWeaponBonus(&u);
        u.nWeapon = w;
        u.nWeaponLevel = level;
        ApplyWeaponBonus(&u);
    }
    static void Mastered(int member, int w) { Wield(member, w, g_weaponTable[w].nMaxLevel); }
    static std::string Message() { return harness::ToUtf8(g_szWeaponMessage); }
    // A weapon of the content whose first improved form needs a material of the given kind
    // (-1: gold only); -1 when there is none.
    static int WeaponWhoseFormNeeds(bool (*wanted)(int item)) {
        // The material belongs to the improved form, so the condition is asked of the target's
        // record and not of the weapon's own. The range check comes first, since a target of -1
        // must not index the table.
        for (int w = 1; w < kWeaponCount; ++w) {
            const int t = g_weaponTable[w].nDevelopTargets[0];
            if (t >= 0 && t < kWeaponCount && wanted(g_weaponTable[t].nDevelopItem)) return w;
        }
        return -1;
    }
};

TEST_F(StatusWeapon, EntryAndCancelPassThroughTheFadesBackToTheEquipmentTab) {
    EnterWeaponMode();
    EXPECT_EQ(g_nWeaponOnProficiencyRow, 1);
    Cancel();
    EXPECT_TRUE(Played(kSeCancel));
    EXPECT_EQ(g_nStatusState, kStatusWeaponReturn);
    EXPECT_EQ(g_nScreenActive[kScreenStatus], 0);
    // The next screen is the status screen itself: leaving the mode fades out and comes back to
    // the same screen, and the return state tells it to show the equipment tab.
    EXPECT_EQ(g_nNextScreen, kScreenStatus);
    EXPECT_EQ(g_nFadeOutRequest, 1);
    g_nFadeOutRequest = 0;
    g_nScreenActive[kScreenStatus] = 1;
    Step(-1);
    EXPECT_EQ(g_nStatusState, kStatusBrowse);
    EXPECT_EQ(g_nStatusTab, kStatusTabEquipment);
    EXPECT_EQ(g_nFadeInRequest, 1);
}

TEST_F(StatusWeapon, TheProficiencyRowAnswersByTheBooksHeldAndTheLevel) {
    struct Case {
        const char* name;
        int books, level;
        const char* message;
        int state;
    };
    const int max = g_weaponTable[kIronSword].nMaxLevel;
    // Without a book the row just names the weapon as equipped, even at level 0 with room to grow.
    // With a book the maximum is tested, and one level below it the question appears.
    for (const Case c : {Case{"no book", 0, 0, u8"現在装備している武器です", kWeaponMessage},
                         Case{"at the maximum", 1, max, u8"既に武器の熟練度は最大値です", kWeaponMessage},
                         Case{"room to grow", 1, max - 1, u8"武器の熟練度が 1 上昇しました", kWeaponStudy}}) {
        ResetInventory();
        for (int i = 0; i < c.books; ++i) AddItem(kItemProficiencyBook);
        Wield(0, kIronSword, c.level);
        EnterWeaponMode();
        Decide();
        // The text about the risen level is already in place while the question is still open, so
        // the message alone does not prove that anything was raised.
        EXPECT_EQ(Message(), c.message) << c.name;
        EXPECT_EQ(g_nWeaponState, c.state) << c.name;
        EXPECT_EQ(Played(kSeBuzzer), c.state == kWeaponMessage) << c.name;
        if (c.state == kWeaponStudy) {
            EXPECT_EQ(g_nDirectMessageId, kWeaponStudyQuestion);
            // Answering no must leave the level and the book count as they were, which the checks
            // after the branch confirm for all three cases.
            Answer(1);
            Step(-1);
        } else {
            Cancel();
        }
        EXPECT_EQ(g_nWeaponState, kWeaponBrowse) << c.name;
        EXPECT_EQ(g_roster[0].nWeaponLevel, c.level) << c.name;
        EXPECT_EQ(CountItem(kItemProficiencyBook), c.books) << c.name;
    }
}

TEST_F(StatusWeapon, ReadingABookRaisesTheLevelAndItsBonusAfterAWaitThatDecideShortens) {
    AddItem(kItemProficiencyBook);
    AddItem(kItemProficiencyBook);
    Wield(0, kIronSword, 2);
    const WeaponRecord& w = g_weaponTable[kIronSword];
    // Taken after Wield, so it already contains the level 2 bonus, and reading one book should add
    // exactly one level step.
    const int power = g_roster[0].nBonus[kStatPower];
    EnterWeaponMode();
    Decide();
    Answer(0);
    Step(-1);
    EXPECT_TRUE(Played(kSeWeaponStudy));
    // Level and bonus change when the wait ends, not when the question is answered, so the level
    // is still 2 here.
    Step(-1);  // the first frame of the wait
    EXPECT_EQ(g_roster[0].nWeaponLevel, 2);
    Decide();
    EXPECT_TRUE(Played(kSeWeaponUp));
    EXPECT_EQ(g_nWeaponState, kWeaponMessage);
    EXPECT_EQ(g_roster[0].nWeaponLevel, 3);
    EXPECT_EQ(g_roster[0].nBonus[kStatPower], power + w.nLevelStep[0]);
    EXPECT_EQ(CountItem(kItemProficiencyBook), 1);
    // Without decide the wait runs out by itself.
    Decide();
    // The first decision closes the message, the second asks about the remaining book.
    Decide();
    Answer(0);
    int frames = 0;
    // The limit of 400 keeps a wait that never ends from hanging the test. The count includes the
    // frame that takes the answer, so it comes out above kWeaponWaitEnd.
    while (g_nWeaponState == kWeaponStudy && frames < 400) {
        Step(-1);
        ++frames;
    }
    EXPECT_EQ(g_roster[0].nWeaponLevel, 4);
    EXPECT_GT(frames, kWeaponWaitEnd);
    EXPECT_EQ(CountItem(kItemProficiencyBook), 0);
}

TEST_F(StatusWeapon, AWeaponWithoutFormsKeepsTheCursorOnItsProficiency) {
    int bare = -1;
    for (int w = 1; w < kWeaponCount && bare < 0; ++w)
        if (g_weaponTable[w].nDevelopTargets[0] == -1 && g_weaponTable[w].nMaxLevel > 0) bare = w;
    ASSERT_GE(bare, 0);
    Wield(0, bare, 0);
    EnterWeaponMode();
    Down();
    EXPECT_EQ(g_nWeaponOnProficiencyRow, 1);
    EXPECT_FALSE(Played(kSeTick));
    // A target index left over from another weapon refuses by its tree.
    g_nWeaponOnProficiencyRow = 0;
    g_nWeaponTarget = 3;
    Decide();
    EXPECT_EQ(Message(), u8"改良ツリーが存在しないため改良できません");
    EXPECT_TRUE(Played(kSeBuzzer));
}

TEST_F(StatusWeapon, DevelopmentRefusalsComeInTheirOrder) {
    const int w = WeaponWhoseFormNeeds([](int item) { return item >= 0 && GetItemKind(item) != kItemKindImportant; });
    ASSERT_GE(w, 0);
    const int t = g_weaponTable[w].nDevelopTargets[0];
    const int price = g_weaponTable[t].nDevelopPrice;
    const int material = g_weaponTable[t].nDevelopItem;
    // The second case holds price - 1 gold, which needs a price of at least 1. The check on the
    // maximum level below serves max - 1 in the same way.
    ASSERT_GT(price, 0);
    struct Case {
        const char* name;
        int levelsShort;  // short of mastery
        int gold;
        bool material;
        const char* message;
    };
    // Kept in a named string because the last case stores its c_str(), which has to stay valid for
    // the whole loop.
    const std::string missing = harness::ToUtf8(g_itemTable[material].szName) + u8"を所持していません";
    const int max = g_weaponTable[w].nMaxLevel;
    ASSERT_GT(max, 0);
    // Each case passes the checks before the one it aims at. The second lacks both gold and
    // material and must complain about the gold, which shows that gold is tested first.
    for (const Case c : {Case{"one level short of mastery, all else there", 1, price, true,
                              u8"熟練度が最大では無いため改造できません"},
                         Case{"poor, no material", 0, price - 1, false, u8"必要Goldが不足しています"},
                         Case{"no material", 0, price, false, missing.c_str()}}) {
        ResetInventory();
        if (c.material) AddItem(material);
        Wield(0, w, max - c.levelsShort);
        g_generalBlock.nGold = c.gold;
        EnterWeaponMode();
        Down();
        ASSERT_EQ(g_nWeaponOnProficiencyRow, 0);
        Decide();
        EXPECT_EQ(Message(), c.message) << c.name;
        EXPECT_EQ(g_nWeaponState, kWeaponMessage) << c.name;
        EXPECT_TRUE(Played(kSeBuzzer)) << c.name;
        // A refusal must not take anything: weapon and gold are as before.
        EXPECT_EQ(g_roster[0].nWeapon, w) << c.name;
        EXPECT_EQ(g_generalBlock.nGold, c.gold) << c.name;
    }
}

TEST_F(StatusWeapon, DevelopmentTakesTheGoldAndTheMaterialAndStartsTheNewWeaponAtZero) {
    const int w = WeaponWhoseFormNeeds([](int item) { return item >= 0 && GetItemKind(item) != kItemKindImportant; });
    ASSERT_GE(w, 0);
    const int t = g_weaponTable[w].nDevelopTargets[0];
    const WeaponRecord& form = g_weaponTable[t];
    Mastered(0, w);
    g_generalBlock.nGold = form.nDevelopPrice;  // exactly enough
    AddItem(form.nDevelopItem);
    // A copy of the member with the old weapon's bonus removed, the base from which the expected
    // bonuses are built at the end.
    UnitRecord bare = g_roster[0];
    RemoveWeaponBonus(&bare);
    EnterWeaponMode();
    Down();
    Decide();
    EXPECT_EQ(g_nDirectMessageId, kWeaponDevelopQuestion);
    EXPECT_EQ(g_nWeaponState, kWeaponDevelop);
    Answer(0);
    Step(-1);
    EXPECT_TRUE(Played(kSeDevelopStart));
    // The step above took the answer. After kWeaponWaitEnd - 1 more the old weapon is still held,
    // and the next step completes the exchange.
    for (int i = 0; i < kWeaponWaitEnd - 1; ++i) Step(kButtonDecide);  // decide does not hurry it
    EXPECT_EQ(g_roster[0].nWeapon, w);
    Step(-1);
    EXPECT_TRUE(Played(kSeDevelopEnd));
    EXPECT_EQ(g_roster[0].nWeapon, t);
    EXPECT_EQ(g_roster[0].nWeaponLevel, 0);
    EXPECT_EQ(g_generalBlock.nGold, 0);
    EXPECT_EQ(CountItem(form.nDevelopItem), 0);
    EXPECT_EQ(Message(), harness::ToUtf8(form.szName) + u8"の開発に成功しました！！");
    EXPECT_EQ(g_nWeaponState, kWeaponMessage);
    EXPECT_EQ(g_nWeaponOnProficiencyRow, 1);
    EXPECT_EQ(g_nWeaponTarget, 0);
    bare.nWeapon = t;  // the new weapon's level-0 bonus on the member without a weapon
    bare.nWeaponLevel = 0;
    ApplyWeaponBonus(&bare);
    // Comparing the whole array also catches a remainder of the old weapon's bonus in a stat the
    // new one does not touch.
    EXPECT_EQ(std::memcmp(bare.nBonus, g_roster[0].nBonus, sizeof bare.nBonus), 0);
}

// A material that someone wears cannot be handed over: it does not count as held, and the
// development is refused rather than given for nothing.
TEST_F(StatusWeapon, AWornMaterialDoesNotCount) {
    const int w = WeaponWhoseFormNeeds([](int item) { return item >= 0 && GetItemKind(item) != kItemKindImportant; });
    ASSERT_GE(w, 0);
    WeaponRecord& form = g_weaponTable[g_weaponTable[w].nDevelopTargets[0]];
    // Puts the table's word back when the test ends, also when a failed ASSERT returns early. The
    // weapon table is shared, so a changed material would reach the tests that follow. The value
    // is copied before the word is overwritten.
    struct Restore {
        int& word;
        const int value;
        ~Restore() { word = value; }
    } restore{form.nDevelopItem, form.nDevelopItem};
    const int ring = 160;
    form.nDevelopItem = ring;
    // Mastery and the exact price are granted so that the material is the one thing left to
    // refuse.
    Mastered(0, w);
    g_generalBlock.nGold = form.nDevelopPrice;
    AddItem(ring);
    ASSERT_EQ(EquipItem(&g_roster[1], &g_inventory[0], g_itemTable, 1, 3), 1);
    EnterWeaponMode();
    Down();
    Decide();
    EXPECT_EQ(Message(), harness::ToUtf8(g_itemTable[ring].szName) + u8"を所持していません");
    EXPECT_EQ(g_nWeaponState, kWeaponMessage);
}

TEST_F(StatusWeapon, AnImportantMaterialIsNeededButKept) {
    const int w = WeaponWhoseFormNeeds([](int item) { return item >= 0 && GetItemKind(item) == kItemKindImportant; });
    ASSERT_GE(w, 0);
    const int t = g_weaponTable[w].nDevelopTargets[0];
    Mastered(0, w);
    g_generalBlock.nGold = g_weaponTable[t].nDevelopPrice;
    AddItem(g_weaponTable[t].nDevelopItem);
    EnterWeaponMode();
    Down();
    Decide();
    Answer(0);
    // One step for the answer and kWeaponWaitEnd for the wait, the same total as in the test that
    // counts the frames one by one.
    for (int i = 0; i <= kWeaponWaitEnd; ++i) Step(-1);
    EXPECT_EQ(g_roster[0].nWeapon, t);
    EXPECT_EQ(CountItem(g_weaponTable[t].nDevelopItem), 1);
}

TEST_F(StatusWeapon, AFormOfGoldOnlyNeedsNoMaterial) {
    const int w = WeaponWhoseFormNeeds([](int item) { return item == -1; });
    ASSERT_GE(w, 0);
    const int t = g_weaponTable[w].nDevelopTargets[0];
    Mastered(0, w);
    // The 5 gold on top must remain, which shows that the price is subtracted and the purse is not
    // simply emptied.
    g_generalBlock.nGold = g_weaponTable[t].nDevelopPrice + 5;
    EnterWeaponMode();
    Down();
    Decide();
    Answer(0);
    for (int i = 0; i <= kWeaponWaitEnd; ++i) Step(-1);
    EXPECT_EQ(g_roster[0].nWeapon, t);
    EXPECT_EQ(g_generalBlock.nGold, 5);
}

TEST_F(StatusWeapon, AnsweringNoChangesNothing) {
    const int w = WeaponWhoseFormNeeds([](int item) { return item == -1; });
    ASSERT_GE(w, 0);
    Mastered(0, w);
    g_generalBlock.nGold = 99999;
    // The whole record is compared afterwards, so a change to any field of the member would show,
    // not just to weapon and level.
    const UnitRecord before = g_roster[0];
    EnterWeaponMode();
    Down();
    Decide();
    Answer(1);
    Step(-1);
    EXPECT_TRUE(Played(kSeCancel));
    EXPECT_EQ(g_nWeaponState, kWeaponBrowse);
    EXPECT_EQ(std::memcmp(&before, &g_roster[0], sizeof before), 0);
    EXPECT_EQ(g_generalBlock.nGold, 99999);
}

TEST_F(StatusWeapon, TheProficiencyPipsAndTheColoursOfTheGrowingNumbers) {
    Wield(0, kIronSword, 3);
    EnterWeaponMode();
    harness::RunFrames(1);
    harness::SaveShot("status_weapon");
    Down();
    harness::RunFrames(1);
    harness::SaveShot("status_weapon_form");
    // The picture of the form moved the cursor down, so it goes back to the proficiency row before
    // anything is measured.
    Up();
    Draw();
    const WeaponRecord& w = g_weaponTable[kIronSword];
    // Pips stand 3 pixels apart from x 66. At level 3 those at 66, 69 and 72 are filled, the ones
    // from 75 up to the maximum level are empty, and beyond the maximum neither picture is drawn.
    for (int k = 0; k < kWeaponPips; ++k) {
        EXPECT_EQ(DrewRegion(kRegionPipWeapon, 66 + 3 * k, 40), k < 3) << k;
        EXPECT_EQ(DrewRegion(kRegionPipEmpty, 66 + 3 * k, 40), k >= 3 && k < w.nMaxLevel) << k;
    }
    for (int row = 0; row < 5; ++row) EXPECT_EQ(GetWeaponStatColor(row), w.nLevelStep[row] > 0 ? 0 : 255) << row;
    char power[8];
    // Padded to four characters because the trace is searched for the text exactly as the panel
    // writes it: base bonus plus three level steps.
    std::snprintf(power, sizeof power, "%4d", w.nBaseBonus[0] + 3 * w.nLevelStep[0]);
    EXPECT_EQ(ColorAt(power, 172, 5), KitMakeColor(0, 255, 255));
    // At level 0 nothing has grown yet, so the same stat goes back to 255 although its level step
    // is above 0.
    Wield(0, kIronSword, 0);
    EXPECT_EQ(GetWeaponStatColor(0), 255);
}

}  // namespace

namespace {

// The names the status screen writes fit its columns (five pixels a byte): an item in the
// list (from x 230) and a material in the gold box (from x 240, after a space, ten wide), a
// weapon or an improved form in the weapon panel (from x 10, after two spaces).
TEST(StatusNames, FitTheirColumns) {
    for (int id = 1; id < kItemCount; ++id) {
        const ItemRecord& it = g_itemTable[id];
        if (it.nKind >= kItemKindHead && it.nKind <= kItemKindAccessory) {
            // strlen counts bytes, which is what the columns are measured in: 17 bytes of 5 pixels
            // from x 230 end at 315.
            EXPECT_LE(std::strlen(it.szName), 17u) << id;
        }
    }
    for (int id = 1; id < kWeaponCount; ++id) {
        const WeaponRecord& w = g_weaponTable[id];
        EXPECT_LE(std::strlen(w.szName), 19u) << id;
        // Forms that cost gold alone have -1 here, which must not be used as an index into the
        // item table.
        if (w.nDevelopItem >= 0) {
            EXPECT_LE(std::strlen(g_itemTable[w.nDevelopItem].szName), 13u) << id;
        }
    }
}

}  // namespace
