// A special from the tome to the battle, on the real game loop: in the camp menu the hero reads
// a tome of earth on the status screen and learns 盤古幡; in a battle he gathers a point of
// earth and casts it on the foe, who grows too heavy to dodge.
#include <gtest/gtest.h>

#include "battle/battle_state.h"
#include "battle/special_phase.h"
#include "battle/specials.h"
#include "data/general_block.h"
#include "data/inventory.h"
#include "data/stats.h"
#include "data/unit.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "menu/camp_menu.h"
#include "menu/status_screen.h"
#include "menu/status_specials.h"
#include "tests/harness/harness.h"

namespace {

const int kGravity = 15;   // 盤古幡, the root of earth
const int kEarthTome = 543;

bool Settled() { return g_nFadeInRequest == 0 && g_nFadeOutRequest == 0; }

// The hero's next turn with its command menu up; the partner's turns pass as a guard would.
bool HeroTurn() {
    return harness::RunUntil(
        [] {
            if (g_nBattlePhase == kPhaseCommand && g_nActor == 1) {
                g_battleStatus[1].nWait = 1200;
                g_nBattlePhase = kPhaseCountdown;
            }
            return g_nBattlePhase == kPhaseCommand && g_nActor == 0;
        },
        3000);
}

TEST(SpecialsJourney, ATomeTeachesASpecialThatTheBattleGathersForAndCasts) {
    ASSERT_TRUE(harness::StartGame());
    harness::ResetToTitle(17);
    g_nScreenActive[kScreenTitleMenu] = 0;
    g_generalBlock.nResumeHub = 1;
    CopyUnitDefinition(&g_roster[1], kPartnerUnitId);
    g_roster[1].nPresent = 1;
    UnitRecord& hero = g_roster[0];
    for (int e = 0; e < kElementCount; ++e) hero.nElement[e] = e == 3 ? 40 : 0;  // he leans on earth
    ASSERT_TRUE(AddItem(kEarthTome));

    // The camp menu from the hub: メンバー, the 特異 tab, the earth root, yes.
    g_nFromHub = 1;
    ActivateScreen(kScreenCampMenu);
    ASSERT_TRUE(harness::RunUntil([] { return g_nCampMenuState == kCampMenu && Settled(); }, 120));
    while (g_nCampMenuCursor < 2) harness::Tap(kKeyDown, 10);
    harness::Tap(kKeyZ);
    ASSERT_TRUE(harness::RunUntil([] { return g_nScreenActive[kScreenStatus] == 1 && Settled(); }, 120));
    harness::RunFrames(5);
    harness::Tap(kKeyRight, 10);
    harness::Tap(kKeyRight, 10);
    ASSERT_EQ(g_nStatusTab, kStatusTabSpecials);
    harness::Tap(kKeyZ, 10);
    ASSERT_EQ(g_nStatusState, kStatusSpecialList);
    harness::Tap(kKeyRight, 10);  // page 2, row 6: earth's root
    for (int i = 0; i < 5; ++i) harness::Tap(kKeyDown, 10);
    ASSERT_EQ(g_nSpecialListPage * 10 + g_nSpecialListRow, kGravity);
    harness::SaveShot("specials_tome_list");
    EXPECT_TRUE(harness::Drew(u8"会得可能!!"));
    harness::Tap(kKeyZ, 10);
    ASSERT_EQ(g_nSpecialListState, kSpecialListQuestion);
    ASSERT_TRUE(harness::RunUntil([] { return g_nScreenActive[kScreenStoryWindow] == 1; }, 60));
    for (int i = 0; i < 40 && g_nScreenActive[kScreenStoryWindow] == 1; ++i) harness::Tap(kKeyZ, 19);
    ASSERT_TRUE(harness::RunUntil([] { return g_nSpecialListState == kSpecialListLearned; }, 200));
    harness::RunFrames(10);
    harness::SaveShot("specials_tome_learned");
    EXPECT_EQ(IsSpecialLearned(&hero, kGravity), 1);
    EXPECT_EQ(CountItem(kEarthTome), 0);
    harness::Tap(kKeyZ, 10);
    ASSERT_EQ(g_nSpecialListState, kSpecialListBrowse);
    for (int i = 0; i < 8 && g_nScreenActive[kScreenStatus] == 1; ++i) harness::Tap(kKeyX, 20);
    ASSERT_TRUE(harness::RunUntil([] { return g_nScreenActive[kScreenCampMenu] == 1 && Settled(); }, 120))
        << "back in the camp menu";
    harness::RunFrames(5);

    // A battle against one slime.
    g_nScreenActive[kScreenCampMenu] = 0;
    g_nBattleKind = 1;
    for (int& id : g_eventEnemyIds) id = -1;
    g_eventEnemyIds[0] = 100;
    g_nBattlePhase = kPhaseSetup;
    ActivateScreen(kScreenBattle);
    ASSERT_TRUE(harness::RunUntil([] { return g_nBattlePhase == kPhaseCountdown && Settled(); }, 300));
    UnitRecord& slime = g_combatants[4];
    slime.nHp = slime.nBase[kStatHp] = 9999;
    g_battleStatus[4].nWait = 99999;

    // 蓄積: the command adds a point to the pool of the hero's element and waits 1190.
    ASSERT_TRUE(HeroTurn());
    GainDarkMatter(0);
    g_battleStatus[0].nWait = 1190;
    g_nBattlePhase = kPhaseCountdown;
    EXPECT_EQ(g_nDarkMatter[3], 1);

    // 特異: the command opens the special phase; the status screen chooses, the cursor aims.
    ASSERT_TRUE(HeroTurn());
    g_nSpecialState = kSpecialStateStart;
    g_nBattlePhase = kPhaseSpecial;
    ASSERT_TRUE(harness::RunUntil([] { return g_nScreenActive[kScreenStatus] == 1; }, 30));
    harness::RunFrames(3);
    harness::SaveShot("specials_choice");
    EXPECT_TRUE(harness::Drew(u8"盤古幡"));
    harness::Tap(kKeyZ, 10);
    ASSERT_EQ(g_nScreenActive[kScreenBattle], 1);
    ASSERT_EQ(g_nSpecialState, kSpecialStateCursor);
    EXPECT_EQ(g_nTarget, 4);
    for (int i = 0; i < 5 && g_nSpecialState == kSpecialStateCursor; ++i) harness::Tap(kKeyZ, 2);
    ASSERT_EQ(g_nSpecialState, kSpecialStateAnimation) << "the special begins";
    EXPECT_EQ(g_nDarkMatter[3], 0);
    harness::RunFrames(4);
    harness::SaveShot("specials_cast");
    ASSERT_TRUE(harness::RunUntil([] { return g_nBattlePhase == kPhaseCountdown; }, 300));
    EXPECT_EQ(HasSpecialFlag(kGravity, 4), 1);
    EXPECT_EQ(g_battleStatus[4].p_enchant[kStatEvasion], -100);
    EXPECT_EQ(g_battleStatus[0].nWait, 1000);
    harness::RunFrames(2);
    harness::SaveShot("specials_after");
}

}  // namespace
