// Drawing off: the game's logic runs frames headless (the balance check fights thousands of
// battles this way), so images, boxes and texts must leave the screen and the trace untouched,
// and drawing must come back whole when it is turned on again.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/kit.h"
#include "tests/harness/bmp.h"
#include "tests/harness/harness.h"

namespace {

uint32_t At(const std::vector<uint32_t>& px, int x, int y) { return px[static_cast<size_t>(y) * 640 + x]; }

TEST(KitDrawingOff, NothingReachesTheScreenOrTheTraceUntilDrawingIsOnAgain) {
    harness::Pictures pictures;  // and the harness's own drawing back when done
    ASSERT_TRUE(harness::StartGame());
    KitSetBlendMode(0, 0);
    KitSetBrightness(255, 255, 255);
    KitClearScreen(nullptr);
    auto bytes = harness::Bmp(4, 4, [](int, int) { return 0x0AC81Eu; });
    const int image = KitLoadImageFromMemory(bytes.data(), static_cast<int>(bytes.size()), 0, 0, 0, 0);
    ASSERT_GE(image, 0);
    const int font = KitCreateFont(nullptr, 20, 5, 0, 0, 0, 0, 0);
    KitTraceEnable(1);  // as the harness keeps it

    KitSetDrawingOff(1);
    KitTraceClear();
    EXPECT_EQ(KitDrawBox(0, 0, 40, 40, KitMakeColor(200, 0, 0), 1), 0);
    EXPECT_EQ(KitDrawImageStretched(50, 0, 90, 40, image, 0), 0);
    KitDrawStringWithFont(100, 0, "ABC", KitMakeColor(255, 255, 255), font, 0, 0);
    EXPECT_TRUE(KitTraceEntries().empty()) << "nothing was drawn, so nothing is traced";
    std::vector<uint32_t> px;
    EXPECT_EQ(KitReadPixels(px), -1) << "the screen is not what was drawn";

    KitSetDrawingOff(0);
    ASSERT_EQ(KitReadPixels(px), 0);
    EXPECT_EQ(At(px, 20, 20), 0u) << "the box";
    EXPECT_EQ(At(px, 70, 20), 0u) << "the image";
    KitTraceClear();
    KitDrawBox(0, 0, 40, 40, KitMakeColor(200, 0, 0), 1);
    KitDrawImageStretched(50, 0, 90, 40, image, 0);
    EXPECT_EQ(KitTraceEntries().size(), 2u);
    ASSERT_EQ(KitReadPixels(px), 0);
    EXPECT_EQ(At(px, 20, 20), 0xC80000u);
    EXPECT_EQ(At(px, 70, 20), 0x0AC81Eu);

    // A frame's clear and present while drawing is off leave the last picture alone.
    KitSetDrawingOff(1);
    EXPECT_EQ(KitClearScreen(nullptr), 0);
    EXPECT_EQ(KitFlipScreen(), 0);
    KitSetDrawingOff(0);
    ASSERT_EQ(KitReadPixels(px), 0);
    EXPECT_EQ(At(px, 20, 20), 0xC80000u) << "the box is still there";
    KitClearScreen(nullptr);
    ASSERT_EQ(KitReadPixels(px), 0);
    EXPECT_EQ(At(px, 20, 20), 0u) << "cleared once drawing is on again";

    KitTraceClear();
    KitDeleteFont(font);
    KitDeleteImage(image, 0);
    KitClearScreen(nullptr);
}

}  // namespace
