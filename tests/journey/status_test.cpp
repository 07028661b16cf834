// The status screen as a player meets it, through the real frame loop and keys: the level-up
// display that a battle's result hands over to, and back; from the camp menu, putting on a
// piece of armour just bought and raising a skill with Skill Points.
// HORTENSIO_SHOTS=<dir> keeps a picture of each screen.
#include <gtest/gtest.h>

#include <cstdio>

#include "data/general_block.h"
#include "content/items.h"
#include "data/inventory.h"
#include "data/packed_digits.h"
#include "data/stats.h"
#include "data/unit.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "menu/status_equip.h"
#include "menu/status_screen.h"
#include "menu/status_skills.h"
#include "tests/harness/harness.h"

namespace {

class StatusJourney : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness::StartGame());
        harness::ResetToTitle();
        g_nScreenActive[kScreenTitleMenu] = 0;
        ClearRoster();
        const int cast[3] = {32, 35, 11};
        for (int row = 0; row < 3; ++row) {
            CopyUnitDefinition(&g_roster[row], cast[row]);
            g_roster[row].nPresent = 1;
            ApplyWeaponBonus(&g_roster[row]);
        }
    }
    void TearDown() override { harness::ReleaseAll(); }
};

// The battle result hands a member's level-up to the status screen: its abilities with the
// gains blink until decide, which only counts after a short while, and the result runs again.
TEST_F(StatusJourney, ALevelUpIsShownAndHandsBackToTheBattleResult) {
    UnitRecord& rizel = g_roster[1];
    rizel.nLevel = 5;
    const int gains[kStatCount] = {1, 1, 3, 2, 1, 1, 1, 1, 2, 1, 1, 6, 5};
    for (int i = 0; i < kStatCount; ++i) g_levelUpGains[1][i] = gains[i];
    g_nScreenActive[kScreenBattleResult] = 1;
    g_nResultState = 2;
    OpenLevelUpDisplay(1);
    harness::RunFrames(30);
    EXPECT_EQ(g_nScreenActive[kScreenStatus], 1);
    EXPECT_EQ(g_nScreenActive[kScreenBattleResult], 0);
    EXPECT_TRUE(harness::Drew(u8"リゼル"));
    EXPECT_TRUE(harness::Drew(u8"LVUP    5"));
    char magic[16];
    std::snprintf(magic, sizeof magic, "%4d ( 3UP)", rizel.nBase[kStatMagic] + rizel.nBonus[kStatMagic]);
    EXPECT_TRUE(harness::Drew(magic));
    harness::SaveShot("status_level_up");
    harness::Tap(kKeyZ);  // too early: the display stays
    EXPECT_EQ(g_nScreenActive[kScreenStatus], 1);
    ASSERT_TRUE(harness::RunUntil([] { return g_nStatusCounter >= kLevelUpDecideFrom; }, 200));
    harness::Tap(kKeyZ, 1);
    EXPECT_EQ(g_nScreenActive[kScreenStatus], 0);
    EXPECT_EQ(g_nScreenActive[kScreenBattleResult], 1);
    EXPECT_EQ(g_nResultState, kResultLevelUps);
    EXPECT_EQ(g_nBrightness, 255);
}

// From the camp menu's 装備 entry: the jerkin bought at the shop goes on the body, then the
// 技術 tab raises a skill for exactly the points it costs, the question answered in the
// story window.
TEST_F(StatusJourney, FromTheCampMenuGearGoesOnAndASkillIsRaised) {
    ASSERT_EQ(AddItem(kItemHunterJerkin), 1);  // bought at the shop
    const int entry = FindItem(kItemHunterJerkin);
    ASSERT_GE(entry, 0);
    UnitRecord& hero = g_roster[0];
    for (int k = 0; k < kPackedWordCount; ++k) hero.nSkillLevels[k] = hero.nSkillCaps[k] = 0;
    SetPackedValue(hero.nSkillCaps, 0, 5);
    SetPackedValue(hero.nSkillLevels, 0, 1);
    const int cost = ComputeSkillCost(g_skillTable[0].nLevelUpCost, 1, 5);
    g_generalBlock.nSkillPoints = cost;
    int bonusBefore[kStatCount];
    for (int i = 0; i < kStatCount; ++i) bonusBefore[i] = hero.nBonus[i];

    g_nStatusTab = kStatusTabEquipment;  // as the camp menu's 装備 entry leaves it
    FadeToScreen(kScreenNone, kScreenStatus);
    ASSERT_TRUE(harness::RunUntil([] { return g_nScreenActive[kScreenStatus] && g_nBrightness == 255; }, 200));
    EXPECT_EQ(g_nStatusTab, kStatusTabEquipment);
    harness::Tap(kKeyZ);     // the slots
    harness::Tap(kKeyDown);  // 頭
    harness::Tap(kKeyDown);  // 体
    harness::Tap(kKeyZ);     // the list, on はずす
    // Down the list to the jerkin, below what the party already carries.
    for (int i = 0; i < 12 && g_equipList[g_nEquipListPage * kEquipListRows + g_nEquipListCursor].nInventoryIndex != entry; ++i)
        harness::Tap(kKeyDown);
    ASSERT_EQ(g_nStatusState, kStatusEquipList);
    harness::SaveShot("status_equip_preview");
    harness::Tap(kKeyZ);
    EXPECT_EQ(hero.nEquip[kItemKindBody], entry);
    EXPECT_EQ(g_inventory[entry].nHolder, 0);
    int changed = 0;
    for (int i = 0; i < kStatCount; ++i) changed += hero.nBonus[i] != bonusBefore[i];
    EXPECT_GT(changed, 0);
    while (g_nStatusState != kStatusBrowse && g_nStatusState > 0) harness::Tap(kKeyX);
    ASSERT_EQ(g_nStatusState, kStatusBrowse);

    harness::Tap(kKeyLeft);
    harness::Tap(kKeyLeft);
    ASSERT_EQ(g_nStatusTab, kStatusTabSkills);
    harness::Tap(kKeyZ);  // into the list
    harness::Tap(kKeyZ);  // the first skill: the question opens
    ASSERT_EQ(g_nSkillListState, kSkillListQuestion);
    for (int i = 0; i < 20 && g_nScreenActive[kScreenStoryWindow]; ++i) harness::Tap(kKeyZ);  // yes comes first
    ASSERT_TRUE(harness::RunUntil([] { return g_nSkillListState == kSkillListMessage; }, 10));
    EXPECT_EQ(GetPackedValue(hero.nSkillLevels, 0), 2);
    EXPECT_EQ(g_generalBlock.nSkillPoints, 0);
    harness::SaveShot("status_skill_raised");
    harness::Tap(kKeyZ);
    EXPECT_EQ(g_nSkillListState, kSkillListBrowse);
}

}  // namespace
