// How each chapter's first scene looks on the real game loop: the hub's entry for the chapter
// starts its scene, and the first pages of the story window stand over a picture of the
// place, never over a black screen, with the words of the page drawn. With HORTENSIO_SHOTS
// set, the first two pages of every opening are saved for a person to look at.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "content/chapters.h"
#include "content/facilities.h"
#include "data/general_block.h"
#include "event/event_record.h"
#include "event/event_scene.h"
#include "menu/scenario_hub.h"
#include "platform/kit.h"
#include "event/story_window.h"
#include "frame/frame_step.h"
#include "frame/input.h"
#include "tests/harness/harness.h"

namespace {

struct OpeningLook {
    const char* name;
    int facility;
};

const OpeningLook kOpeningLooks[] = {
    {"chapter01", kFacilityChapter1},  {"chapter02", kFacilityChapter2}, {"chapter03", kFacilityChapter3},
    {"chapter04", kFacilityChapter4},  {"chapter05", kFacilityChapter5}, {"chapter06", kFacilityChapter6},
    {"chapter07", kFacilityChapter7},  {"chapter08", kFacilityChapter8}, {"chapter09", kFacilityChapter9},
    {"chapter10", kFacilityChapter10}, {"mansion", kFacilityMansion},    {"last_chapter", kFacilityLastChapter},
};

bool PageShown() {
    return g_nScreenActive[kScreenStoryWindow] == 1 && g_nStoryState == 1 && g_nStoryPageDone == 1 &&
           g_nFadeInRequest == 0 && g_nFadeOutRequest == 0;
}

// Screen pixels above the story window (the top 200 rows) that are not black, in hundredths.
int LitShare() {
    std::vector<uint32_t> px;
    if (KitReadPixels(px) != 0 || px.size() < 640u * 480u) {
        ADD_FAILURE() << "the frame was not rendered";
        return 0;
    }
    int lit = 0, all = 0;
    for (int y = 8; y < 200; y += 8)
        for (int x = 4; x < 640; x += 8) {
            all += 1;
            lit += (px[static_cast<size_t>(y) * 640 + x] & 0xFFFFFFu) != 0 ? 1 : 0;
        }
    return lit * 100 / all;
}

TEST(ChapterOpeningsLook, EachOpeningTellsItsFirstPagesOverAPictureOfThePlace) {
    ASSERT_TRUE(harness::StartGame());
    for (const OpeningLook& o : kOpeningLooks) {
        SCOPED_TRACE(o.name);
        harness::ResetToTitle(11);
        const FacilityRecord& f = FacilityTable()[o.facility];
        ASSERT_EQ(f.nDestScreen, kScreenEventScene) << "the hub's entry starts a scene";
        g_nScreenActive[kScreenTitleMenu] = 0;
        g_generalBlock.nResumeHub = 1;
        g_nSceneBank = f.nEventScene;
        g_nSceneIndex = f.nEventStep;
        ActivateScreen(kScreenEventScene);
        for (int page = 1; page <= 2; ++page) {
            // A line that ends a sentence waits for decide: held, it types the page through.
            ASSERT_TRUE(harness::HoldUntil(kKeyZ, PageShown, 300))
                << "page " << page;
            {
                harness::Pictures pictures;
                harness::RunFrame();
                EXPECT_GE(LitShare(), 60) << "page " << page << ": a picture stands behind the window";
            }
            bool words = false;
            for (int line = 0; line < kMessageLines; ++line) {
                const std::string shown = harness::ToUtf8(g_storyShown[line]);
                if (!shown.empty() && shown.find_first_not_of("　 ") != std::string::npos)
                    words = words || harness::Drew(shown);
            }
            EXPECT_TRUE(words) << "page " << page << ": its words are drawn";
            harness::SaveShot("opening_" + std::string(o.name) + "_page" + std::to_string(page));
            // On to the next page.
            const int message = g_nStoryMessage;
            ASSERT_TRUE(harness::HoldUntil(kKeyZ, [message] { return g_nStoryMessage != message || !PageShown(); }, 120))
                << "page " << page << " turns";
        }
    }
}

}  // namespace
