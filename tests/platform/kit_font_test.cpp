// The rendered-string cache: a string drawn frame after frame stays rendered, the steps of a line
// being typed are let go within a few frames instead of piling up for seconds.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "frame/draw.h"
#include "platform/kit.h"
#include "tests/harness/harness.h"

namespace {

TEST(KitFontCache, TypedStepsGoSoonAndSteadyStringsStay) {
    ASSERT_TRUE(harness::StartGame());
    for (int i = 0; i < 400; ++i) KitFlipScreen();  // whatever start-up drew has gone
    ASSERT_EQ(KitTestCachedTextCount(), 0);
    const std::string line = "霧の向こうで、古い鐘がひとつ鳴った、石畳は";
    for (int frame = 0; frame < 200; ++frame) {
        DrawText(g_nFontFace14, 8, 8, "見出し", 255, 255, 255);
        // A line typed two bytes a frame, over and over, with its shadow.
        size_t shown = 2 + (2 * static_cast<size_t>(frame)) % line.size();
        std::string typed = line.substr(0, shown);
        DrawText(g_nFontFace14, 9, 41, typed.c_str(), 0, 0, 0);
        DrawText(g_nFontFace14, 8, 40, typed.c_str(), 255, 255, 255);
        KitFlipScreen();
        EXPECT_LE(KitTestCachedTextCount(), 1 + 2 * 12) << "frame " << frame;
    }
    // The typing stops; within a few frames only the heading is left, still rendered.
    for (int frame = 0; frame < 16; ++frame) {
        DrawText(g_nFontFace14, 8, 8, "見出し", 255, 255, 255);
        KitFlipScreen();
    }
    EXPECT_EQ(KitTestCachedTextCount(), 1);
    for (int i = 0; i < 400; ++i) KitFlipScreen();
    EXPECT_EQ(KitTestCachedTextCount(), 0) << "strings not drawn for seconds are let go";
}

}  // namespace
