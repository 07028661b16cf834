// The status screen as a player meets it, through the real frame loop and keys: the level-up
// display that a battle's result hands over to, and back.
// HORTENSIO_SHOTS=<dir> keeps a picture of each screen.
#include <gtest/gtest.h>

#include <cstdio>

#include "data/general_block.h"
#include "data/inventory.h"
#include "data/stats.h"
#include "data/unit.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "menu/status_screen.h"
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
    EXPECT_EQ(g_nResultState, kResultStateLevelUps);
    EXPECT_EQ(g_nBrightness, 255);
}

}  // namespace
