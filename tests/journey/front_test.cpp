// The front desk through the real frame loop and keys: an adventurer is made at the guild with a
// Japanese name typed into the text entry, joins, is put first in the formation, and rudu
// explains a topic in the help.
#include "tests/menu/front_fixture.h"

#include "data/new_game.h"
#include "event/script.h"
#include "event/story_window.h"
#include "menu/camp_menu.h"
#include "menu/character_creation.h"
#include "menu/creation_pools.h"
#include "menu/formation.h"
#include "menu/help_screen.h"
#include "menu/scenario_hub.h"

namespace {

class FrontJourney : public FrontTest {
protected:
    bool WindowOpen() const { return g_nScreenActive[kScreenStoryWindow] != 0; }
    // Reads the open message to its end (a question: with the cursor on はい).
    void ReadWindow() {
        for (int i = 0; i < 40 && WindowOpen(); ++i) harness::Tap(kKeyZ, 25);
        ASSERT_FALSE(WindowOpen());
    }
    // Types into the open text entry and ends it with Enter; the question is answered yes.
    void TypeAndConfirm(const char* utf8) {
        ASSERT_GE(g_nCreationTextInput, 0);
        KitTestTypeText(utf8);
        harness::RunFrames(5);
        KitTestPressTextKey(1);
        harness::RunFrames(5);
        ASSERT_TRUE(WindowOpen());
        harness::RunFrames(40);
        ReadWindow();
        harness::RunFrames(5);
    }
};

TEST_F(FrontJourney, MakeAnAdventurerPutItFirstAndReadAHelpTopic) {
    InitNewGame();
    SetSceneReturnScreen(10);
    ActivateScreen(g_nNextScreen);
    harness::RunFrames(40);
    ASSERT_EQ(g_nHubShowCreation, 1);
    for (int i = 0; i < 4; ++i) harness::Tap(kKeyDown);
    harness::Tap(kKeyZ, 90);  // キャラメイク
    ASSERT_EQ(g_nScreenActive[kScreenCharacterCreation], 1);
    ASSERT_EQ(g_nCreationState, kCreationAppearance);
    harness::RunFrames(10);
    harness::SaveShot("creation_appearance");

    harness::Tap(kKeyRight);
    harness::Tap(kKeyZ, 30);  // the second look
    ASSERT_EQ(g_nCreationState, kCreationRace);
    harness::Tap(kKeyDown);
    harness::RunFrames(5);
    harness::SaveShot("creation_race");
    harness::Tap(kKeyZ, 30);  // 妖魔
    ASSERT_EQ(g_nCreationState, kCreationName);

    KitTestTypeText(u8"アリ");
    KitTestComposeText(u8"しゃ");
    harness::RunFrames(3);
    harness::SaveShot("creation_name_typing");
    KitTestComposeText(u8"");
    KitTestTypeText(u8"シャ");
    harness::RunFrames(3);
    harness::SaveShot("creation_name_typed");
    KitTestPressTextKey(1);
    harness::RunFrames(45);
    harness::SaveShot("creation_name_question");
    ReadWindow();
    harness::RunFrames(5);
    ASSERT_EQ(g_nCreationState, kCreationJob);
    TypeAndConfirm(u8"風読みの射手");
    ASSERT_EQ(g_nCreationState, kCreationRoll);

    harness::RunFrames(30);
    harness::SaveShot("creation_roll");
    harness::Tap(kKeyZ, 30);
    harness::Tap(kKeyZ, 30);
    ASSERT_EQ(g_nCreationState, kCreationStatusPage);
    const int statusPool = g_nStatusPoint;
    harness::Tap(kKeyRight);
    harness::Tap(kKeyRight);
    EXPECT_EQ(g_nStatusPoint, statusPool - 2);
    harness::SaveShot("creation_status_page");
    harness::Tap(kKeyZ, 30);
    harness::Tap(kKeyDown);
    harness::Tap(kKeyRight);
    harness::SaveShot("creation_growth_page");
    harness::Tap(kKeyZ, 30);
    harness::Tap(kKeyDown);
    harness::Tap(kKeyRight);
    harness::SaveShot("creation_attribute_page");
    harness::Tap(kKeyZ, 30);
    ASSERT_EQ(g_nCreationState, kCreationSkillPage);
    harness::Tap(kKeyRight);
    harness::SaveShot("creation_skill_page");
    harness::Tap(kKeyZ, 30);
    ASSERT_EQ(g_nCreationState, kCreationConfirm);
    harness::RunFrames(20);
    harness::SaveShot("creation_confirm");
    ReadWindow();
    harness::RunFrames(60);

    // Registered: the fourth slot after the hero, the partner and the knight... whoever stands.
    int slot = -1;
    for (int s = 0; s < kRosterCount; ++s)
        if (g_roster[s].nId == kHeroTemplateUnitId && g_roster[s].nPresent == 1) slot = s;
    ASSERT_GE(slot, 1);
    EXPECT_EQ(harness::ToUtf8(g_roster[slot].szName), u8"アリシャ");
    EXPECT_EQ(harness::ToUtf8(g_roster[slot].szJob), u8"風読みの射手");
    EXPECT_EQ(g_roster[slot].nRace, 1);
    EXPECT_EQ(g_nScreenActive[kScreenScenarioHub], 1);
    EXPECT_FALSE(harness::Drew(u8"キャラメイク"));
    harness::SaveShot("hub_after_creation");

    // The formation, from the camp menu's 隊列: the new member goes first.
    g_nFromHub = 1;
    FadeToScreen(kScreenScenarioHub, kScreenCampMenu);
    harness::RunFrames(40);
    ASSERT_EQ(g_nScreenActive[kScreenCampMenu], 1);
    g_nCampMenuCursor = kCampItems;
    for (int i = kCampItems; i < kCampFormation; ++i) harness::Tap(kKeyDown);
    harness::Tap(kKeyZ, 40);
    ASSERT_EQ(g_nScreenActive[kScreenFormation], 1);
    EXPECT_TRUE(harness::Drew(u8"アリシャ"));
    harness::Tap(kKeyZ);  // the member in slot 0
    for (int i = 0; i < slot; ++i) harness::Tap(kKeyDown);
    harness::SaveShot("formation_choosing");
    harness::Tap(kKeyZ);
    EXPECT_EQ(g_roster[0].nId, kHeroTemplateUnitId);
    harness::SaveShot("formation_swapped");
    harness::Tap(kKeyX, 40);
    EXPECT_EQ(g_nScreenActive[kScreenFormation], 0);
    ASSERT_EQ(g_nScreenActive[kScreenCampMenu], 1);
    harness::SaveShot("camp_after_formation");

    // The help, from the camp menu's ヘルプ: rudu's greeting, a topic's message and its page.
    for (int i = g_nCampMenuCursor; i < kCampHelp; ++i) harness::Tap(kKeyDown);
    ASSERT_EQ(g_nCampMenuCursor, kCampHelp);
    harness::Tap(kKeyZ, 60);
    ASSERT_EQ(g_nScreenActive[kScreenHelp], 1);
    harness::SaveShot("help_greeting");
    ReadWindow();
    harness::RunFrames(5);
    harness::SaveShot("help_list");
    harness::Tap(kKeyDown);
    harness::Tap(kKeyZ, 60);
    harness::SaveShot("help_topic_message");
    ReadWindow();
    harness::RunFrames(5);
    EXPECT_EQ(g_nHelpState, kHelpPage);
    EXPECT_TRUE(harness::Drew(u8"武器改造について"));
    harness::SaveShot("help_page");

    // Leaving the help goes back to the camp menu after rudu's farewell.
    harness::Tap(kKeyX, 30);
    EXPECT_EQ(g_nHelpState, kHelpList);
    harness::Tap(kKeyX, 60);
    EXPECT_EQ(g_nHelpState, kHelpFarewell);
    ReadWindow();
    harness::RunFrames(60);
    EXPECT_EQ(g_nScreenActive[kScreenHelp], 0);
    EXPECT_EQ(g_nScreenActive[kScreenCampMenu], 1);
}

}  // namespace
