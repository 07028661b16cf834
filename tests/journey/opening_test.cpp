// A new game plays the opening scene through the real frame loop: captions, window text with
// portraits, the ruby page, the choice, and the request for the scenario hub's story list.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "content/facilities.h"
#include "content/items.h"
#include "content/story_content.h"
#include "data/general_block.h"
#include "data/inventory.h"
#include "data/unit.h"
#include "data/new_game.h"
#include "event/event_scene.h"
#include "event/script.h"
#include "event/script_hosts.h"
#include "event/staging.h"
#include "event/story_window.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "menu/scenario_hub.h"
#include "menu/title_menu.h"
#include "tests/harness/harness.h"

namespace {

// Pictures of the pages for a person to look at, when HORTENSIO_SHOTS names a folder.
// The street (band 20) and the guild hall (band 21) are shown behind the pictures.
void Shot(const char* name, int band = -1) {
    if (!std::getenv("HORTENSIO_SHOTS")) return;
    if (band >= 0) {
        int kept = g_nSceneBgY;
        g_nSceneBgY = band * 240;
        harness::RunFrame();
        g_nSceneBgY = kept;
    }
    harness::SaveShot(name);
}

bool DrewContaining(const std::string& part) {
    for (const std::string& t : harness::DrawnTexts())
        if (t.find(part) != std::string::npos) return true;
    return false;
}

struct Journey {
    std::vector<int> messages;  // each message shown, in order
    std::set<std::string> pagesSeen;
    bool ended = false;
    bool partnerNamed = false;  // the join message showed リゼル's name
};

// Plays the opening from the title's new-game request, answering the choice with `answer`.
Journey PlayOpening(int answer) {
    Journey j;
    harness::ResetToTitle();
    g_nScreenActive[kScreenTitleMenu] = 0;
    InitNewGame();
    // As the title's new game does it: every facility closed, the opening requested.
    g_nSceneState = 0;
    RouteNewGame();
    g_nFadeOutRequest = 1;
    int idle = 0;
    for (int frame = 0; frame < 8000 && !j.ended; ++frame) {
        bool window = g_nScreenActive[kScreenStoryWindow] == 1;
        if (window && (j.messages.empty() || j.messages.back() != g_nStoryMessage))
            j.messages.push_back(g_nStoryMessage);
        if (g_nEventOverlay == 1 && g_nNameStage == 1) {
            // The register asks for the partner's name: two right spellings, one wrong name.
            const char* kNames[3] = {u8"リゼル", "rizel", u8"ガルデン"};
            KitTestTypeText(kNames[answer]);
            KitTestPressTextKey(1);
            harness::RunFrame();
            continue;
        }
        if (window && g_nStoryState == 2) {
            for (int i = 0; i < answer; ++i) harness::Tap(kKeyPad2, 12);
            if (!j.pagesSeen.count("choice")) {
                j.pagesSeen.insert("choice");
                harness::RunFrame();
                Shot("choice", 21);
            }
            harness::Tap(kKeyZ, 20);
            continue;
        }
        if (window && g_nStoryState == 1 && g_nStoryPageDone == 0 &&
            g_storyVisible[g_nStoryPageLine + g_nStoryLine] == kStoryLineText) {
            harness::Tap(kKeyZ, 20);  // a line that waits at its sentence end
            continue;
        }
        if (window && g_nStoryPageDone == 1) {
            harness::RunFrame();
            std::string page = std::to_string(g_nStoryMessage) + ":" + std::to_string(g_nStoryPageLine);
            if (!j.pagesSeen.count(page)) {
                j.pagesSeen.insert(page);
                if (g_nStoryMessage == 1) {
                    EXPECT_TRUE(harness::Drew(u8"月蝕の迷宮の町　モルヴェンハル"));
                    Shot("caption");
                } else if (g_nStoryMessage == 2) {
                    EXPECT_TRUE(harness::Drew(u8"「ここがモルヴェンハル……。"));
                    Shot("window_portrait", 20);
                } else if (g_nStoryMessage == 4) {
                    EXPECT_TRUE(harness::Drew(u8"　石と灯の町。"));
                    EXPECT_TRUE(harness::Drew(u8"ひ")) << "the ruby over 灯";
                    EXPECT_FALSE(DrewContaining(u8"(")) << "parentheses are never drawn";
                    Shot("ruby_page");
                } else if (g_nStoryMessage == 24) {
                    j.partnerNamed = harness::Drew(u8"リゼルが仲間に加わった！");
                } else if (g_nStoryMessage == 8) {
                    Shot("two_speakers", 21);
                }
            }
            harness::Tap(kKeyZ, 20);
            continue;
        }
        harness::RunFrame();
        if (g_nScreenActive[kScreenScenarioHub] == 1) j.ended = true;
        if (!window && g_nScreenActive[kScreenEventScene] == 1 && g_nFadeInRequest == 0 && ++idle > 600) break;
    }
    if (!j.ended && std::getenv("STORY_DEBUG"))
        std::fprintf(stderr, "pc %d slot %d word %d window %d state %d msg %d scene %d fadein %d next %d\n", g_nEventPc, g_nEventSlot,
                     g_objects[0].nScript[g_nEventPc], g_nScreenActive[kScreenStoryWindow], g_nStoryState, g_nStoryMessage,
                     g_nScreenActive[kScreenEventScene], g_nFadeInRequest, g_nNextScreen);
    return j;
}

TEST(Opening, NewGamePlaysTheOpeningToTheHubsStoryList) {
    ASSERT_TRUE(harness::StartGame());
    const int kAnswers[3] = {12, 13, 14};
    for (int answer = 0; answer < 3; ++answer) {
        SCOPED_TRACE(answer);
        Journey j = PlayOpening(answer);
        ASSERT_TRUE(j.ended) << "the opening reached the hub";
        EXPECT_EQ(g_nHubEntryMode, 1) << "the main-story list";
        EXPECT_EQ(g_nScreenActive[kScreenEventScene], 0);
        EXPECT_EQ(g_nSceneState, 0);
        EXPECT_EQ(g_generalBlock.nResumeHubList1, 1);
        EXPECT_EQ(g_generalBlock.nFacilityFlags[kFacilityFirstChapter], 1);
        EXPECT_EQ(g_generalBlock.nFacilityFlags[kFacilityTownReturn], 1);
        // The places a new game starts with are open again: guild, weapon and item shops,
        // labyrinth, the square, the free scenarios; nothing else.
        for (int id = 0; id < 200; ++id) {
            bool open = id == 1 || id == kFacilityWeaponShop || id == kFacilityItemShop || id == 19 || id == 20 ||
                        (id >= 51 && id <= 54) || id == 61 ||
                        id == 62 || id == kFacilityFirstChapter || id == kFacilityTownReturn;
            EXPECT_EQ(g_generalBlock.nFacilityFlags[id], open ? 1 : 0) << "facility " << id;
        }
        std::vector<int> expected = {1, 2, 3, 19, 4, 5, 6, 7, 8, 9, 10, 11, kAnswers[answer], 15, 20,
                                     answer == 2 ? 22 : 23, 16, 17, 24, 25, 26, 18};
        EXPECT_EQ(j.messages, expected);
        EXPECT_TRUE(j.pagesSeen.count("choice"));
        // リゼル agreed to come: she stands in the party behind the hero, and "＃＃＃" names her.
        EXPECT_EQ(g_roster[0].nId, 32);
        EXPECT_EQ(g_roster[1].nId, kPartnerUnitId);
        EXPECT_EQ(g_roster[1].nPresent, 1);
        EXPECT_EQ(g_roster[2].nPresent, 0);
        EXPECT_TRUE(j.partnerNamed);
        // The knight's parting gift: three herbs and a pouch of coins for the shops; no gold yet.
        EXPECT_EQ(CountItem(kItemHerb), 3);
        EXPECT_EQ(CountItem(kItemSilverPouch), 1);
        EXPECT_EQ(g_generalBlock.nGold, 0);
    }
}

}  // namespace
