// A new game as the opening leaves it: the hub's menu, the town select, and back, through the
// real frame loop and keys.
#include "tests/menu/hub_fixture.h"

#include "data/new_game.h"
#include "event/script.h"

namespace {

TEST_F(HubTest, JourneyFromTheHubToTheTownAndBack) {
    InitNewGame();  // the template's facilities are open
    SetSceneReturnScreen(10);
    ActivateScreen(g_nNextScreen);
    harness::RunFrames(40);
    EXPECT_TRUE(harness::Drew(u8"メインストーリー"));
    EXPECT_TRUE(harness::Drew(u8"キャラメイク"));
    harness::SaveShot("hub_menu");

    harness::Tap(kKeyZ, 90);  // メインストーリー
    EXPECT_EQ(g_nHubState, kHubMainList);
    EXPECT_TRUE(harness::Drew(u8"第一章　迷宮の入口"));
    harness::SaveShot("hub_main_story");
    harness::Tap(kKeyX, 90);
    EXPECT_EQ(g_nHubState, kHubMenu);

    harness::Tap(kKeyDown);
    harness::Tap(kKeyDown);
    harness::Tap(kKeyZ, 90);  // エキストラダンジョン
    ASSERT_EQ(g_nScreenActive[kScreenTownSelect], 1);
    EXPECT_EQ(g_nScreenActive[kScreenScenarioHub], 0);
    EXPECT_EQ(g_generalBlock.nResumeHub, 1);
    EXPECT_TRUE(harness::Drew(u8"冒険者ギルド"));
    EXPECT_TRUE(harness::Drew(u8"メインメニューに戻る"));
    harness::SaveShot("town_select");

    for (int i = 0; i < g_nTownCount - 1; ++i) harness::Tap(kKeyDown);
    ASSERT_EQ(g_townList[g_nTownCursor].nId, 199);
    harness::Tap(kKeyZ, 90);
    EXPECT_EQ(g_nScreenActive[kScreenTownSelect], 0);
    EXPECT_EQ(g_nScreenActive[kScreenScenarioHub], 1);
    EXPECT_EQ(g_nHubState, kHubMenu);
    EXPECT_TRUE(harness::Drew(u8"エキストラダンジョン"));
}

}  // namespace
