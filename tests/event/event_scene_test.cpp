// The event scene's picture: its band at the top left, and while a quake runs the same band
// once more at the shaken offset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "event/event_scene.h"
#include "frame/effects.h"
#include "frame/frame_step.h"
#include "frame/images.h"
#include "platform/kit.h"
#include "tests/harness/harness.h"

namespace {

std::vector<std::string> BandDraws() {
    std::vector<std::string> draws;
    for (const KitTraceEntry& e : KitTraceEntries())
        if (e.kind == kTraceImage && e.handle == g_nBackgroundSheet)
            draws.push_back(e.text + "@" + std::to_string(e.x) + "," + std::to_string(e.y));
    return draws;
}

TEST(EventScene, AQuakeDrawsThePictureTwiceSoNoEdgeShowsBlack) {
    ASSERT_TRUE(harness::StartGame());
    harness::ResetToTitle();
    g_nSceneHighRes = 0;
    g_nSceneBgY = 21 * 240;
    g_nQuakeActive = 0;
    g_nQuakeX = g_nQuakeY = 0;
    KitTraceClear();
    DrawEventScene();
    EXPECT_EQ(BandDraws(), std::vector<std::string>({"0,5040,320,240@0,0"}));

    g_nQuakeActive = 1;
    g_nQuakeX = g_nQuakeY = -4;
    KitTraceClear();
    DrawEventScene();
    EXPECT_EQ(BandDraws(), std::vector<std::string>({"0,5040,320,240@0,0", "0,5040,320,240@-8,-8"}));
    g_nQuakeActive = 0;
    g_nQuakeX = g_nQuakeY = 0;
}

}  // namespace
