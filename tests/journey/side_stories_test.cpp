// The free list's side stories and training on the real game loop, read through with the decide
// key from the hub's list to the hub again: each gives what it promises, a told-once story
// closes its own row (and opens the next where there is one), and a story that needs a
// companion or an item waits for it. With HORTENSIO_SHOTS set, every step is saved as a frame
// (side_<case>_<n>.png) for a person to read the texts in their windows.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/chapters.h"
#include "content/facilities.h"
#include "content/items.h"
#include "data/general_block.h"
#include "data/inventory.h"
#include "data/unit.h"
#include "event/event_scene.h"
#include "event/party_commands.h"
#include "event/script.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "menu/scenario_hub.h"
#include "tests/harness/harness.h"

namespace {

struct SideStory {
    const char* name;
    int facility;
    int member;    // a companion the story needs in the party, or 0
    int held;      // an item the party holds before, or 0
    int gives;     // an item it gives, or 0
    bool closes;   // its row closes at the end
    int opens;     // a row it opens, or 0
    int skillPoints;  // Skill Points it adds
    bool heals;
};

const SideStory kStories[] = {
    {"sword lesson", 51, 0, 0, kItemBreakfallSash, true, 0, 30, false},
    {"magic lesson", 52, 0, 0, kItemWaterMirror, true, 0, 0, false},
    {"tavern rumours", 53, 0, 0, 0, false, 0, 0, true},
    {"chapel bell", 54, 0, 0, kItemHolySeal, true, 0, 0, true},
    {"forest home", 56, kUnitErne, 0, kItemSpiritBranch, true, 57, 0, false},
    {"machine mended", 57, kUnitGold, 0, kItemGiantCore, true, 58, 0, false},
    {"machine still asleep", 57, 0, 0, 0, false, 0, 0, false},
    {"plans without a star", 58, 0, 0, 0, false, 0, 0, false},
    {"smiths plans", 58, 0, kItemStarFragment, kItemSmithsPlans, true, 0, 0, false},
    {"lost kitten", 61, 0, 0, kItemFourLeaf, true, 0, 0, false},
    {"moonlit tower", 62, 0, 0, kItemFastWalking, true, 0, 0, false},
};

class SideStories : public ::testing::TestWithParam<SideStory> {};

TEST_P(SideStories, GiveWhatTheyPromiseAndCloseWhenTold) {
    const SideStory& s = GetParam();
    ASSERT_TRUE(harness::StartGame());
    harness::ResetToTitle(11);
    g_generalBlock.nFacilityFlags[s.facility] = 1;
    if (s.member) {
        ASSERT_NE(AddUnitFromTemplate(s.member), 0);
    }
    if (s.held) {
        ASSERT_EQ(AddItem(s.held), 1);
    }
    g_roster[0].nHp = 1;
    const int skillPoints = g_generalBlock.nSkillPoints;

    // As the hub's free list starts it.
    const FacilityRecord& f = FacilityTable()[s.facility];
    g_nScreenActive[kScreenTitleMenu] = 0;
    g_generalBlock.nResumeHub = 1;
    g_nSceneBank = f.nEventScene;
    g_nSceneIndex = f.nEventStep;
    ActivateScreen(kScreenEventScene);
    std::string shot = std::string("side_") + s.name;
    for (char& c : shot)
        if (c == ' ') c = '_';
    int step = 0;
    bool back = false;
    for (int frame = 0; frame < 9000 && !back; frame += 40) {
        harness::SaveShot(shot + "_" + std::to_string(step++));
        harness::Tap(kKeyZ, 39);
        back = g_nScreenActive[kScreenScenarioHub] == 1;
    }
    ASSERT_TRUE(back) << "the story returns to the hub";
    EXPECT_EQ(g_generalBlock.nFacilityFlags[s.facility], s.closes ? 0 : 1);
    if (s.opens) {
        EXPECT_EQ(g_generalBlock.nFacilityFlags[s.opens], 1);
    }
    if (s.gives) {
        EXPECT_EQ(HasItem(s.gives), 1) << s.gives;
    }
    if (s.held) {
        EXPECT_EQ(HasItem(s.held), s.gives ? 0 : 1) << "the item is handed over only for the reward";
    }
    if (s.member) {
        EXPECT_EQ(RosterHasUnit(s.member), 1);
        for (const UnitRecord& u : g_roster) {
            if (u.nId == s.member) {
                EXPECT_EQ(u.nPresent, 1) << "the companion is back in the party";
            }
        }
    }
    EXPECT_EQ(g_generalBlock.nSkillPoints - skillPoints, s.skillPoints);
    EXPECT_EQ(g_roster[0].nHp > 1, s.heals);
}

INSTANTIATE_TEST_SUITE_P(FreeList, SideStories, ::testing::ValuesIn(kStories), harness::CaseName());

}  // namespace
